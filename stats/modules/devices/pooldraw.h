// The pictures of the ball-pool and spinner windows: the pool with its balls, the spinner's disc
// (sectors of the colours or numbers, or the scale of a distribution) and its pointer, and the
// sample view of one results variable (a dot plot below 50 experiments, else a histogram).
#pragma once

#include <QFont>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/devices/pool.h"

namespace stats {

class t_as;
class t_xas;
class t_yas;
class tindeling;
class tsetup;
class tvariabele;

// The pool's places: which ball each shows (-1 taken out) and where.
struct tpoolslots {
    std::vector<int32_t> ball;
    std::vector<int32_t> x, y;
    int radius = 20;
};

// The ball radius: 20, 10 or 5 for up to 29, 49 or more coloured balls; at least 10 and the
// widest number (pixels of the font given) for number balls.
int PoolBallRadius(const tball& pool, bool colourpage, const QFont& font);
// Places the n balls in the pool of a picture w x h (new places, shuffled when reshuffle or n
// changed) and returns the ball radius used.
void RandomPoolPositions(tpoolslots& places, const tball& pool, bool colourpage, int w, int h, bool reshuffle);
// The pool box and every ball still in it. False when the number list does not read (nothing
// drawn then).
bool DrawPool(QImage& picture, tball& pool, bool colourpage, const tpoolslots& places);

// The disc of the page (and the distribution shown on page 2). False when nothing but the disc
// could be drawn (a list or a text that does not read). labels: the scale's labels, in order.
bool DrawDisc(QImage& picture, tspinner& s, int page, bool distributiontexts_ok = true,
              std::vector<std::string>* labels = nullptr);
// The pointer at the fraction f of a turn clockwise from 12 o'clock, over the disc, with the
// outcome's text at the bottom right when given.
void DrawPointer(QImage& picture, const QImage& disc, double f, const std::string& text);

struct tsampleview {
    bool percentage = false;
    std::vector<uint32_t> colours;  // per pool colour (the run's window colours)
    int colourmode = 0;             // 0 plain, 1 the case's value picks the colour, 2 one colour
    uint32_t onecolour = 0xFFDDFF;
    std::shared_ptr<t_as> axis;     // the dot plot's value axis, kept between drawings
    // What the last drawing showed.
    bool histogram = false;
    int top = 0;
    std::vector<int> classcounts;
    std::vector<std::string> barlabels;
};

// The distribution of the variable over the first `cases` cases of the data set (a newest case
// left out is taken off the case list for the drawing and put back): below 50 a dot plot, each
// case's dot in the colour its group index holds, else a histogram. False when the variable has
// no values (the picture is left as it was).
bool DrawSample(QImage& picture, tsetup& results, tvariabele& v, int cases, tsampleview& view);
// The histogram over the classes the variable's grouping gives (the bar chart's when it gives
// none), its count axis topped by CountAxisTop; false without values.
bool tekenhist(QImage& picture, tsetup& results, tvariabele& v, tsampleview& view);
// The bars of the class counts on the class axis, up from the axis line, each in the view's colour
// for its class, its count (or percentage) over it where it fits; returns the total.
int DrawHistogramBars(canvas::tcanvas& c, const t_xas& x, int axisline, const std::vector<int>& counts, int top,
                      bool percentage, const tsampleview& view);
// The count axis up to top and the class axis of the grouping over a picture w x h, both drawn.
void DrawHistogramAxes(canvas::tcanvas& c, tindeling& grouping, int top, bool percent, int w, int h, t_xas& x,
                       t_yas& y);
// The variable's name in double size under the picture, its description below it.
void DrawHistogramCaption(canvas::tcanvas& c, int width, int height, const tvariabele& v);

}  // namespace stats
