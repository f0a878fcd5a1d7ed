// The set-up pictures of the game "What distribution is it?" (tekenvaas): the two number pools as
// boxes of numbered balls or as bar charts of relative frequencies, the two proportions as
// populations of Black and White balls or as two-bar charts, the two normal distributions as
// density curves on one pair of axes. Also the pool axes and the mean marker, which the sample
// pictures of a game use too.
//
// Sizes are in pixels; h, the unit of the margins, is the height of a letter "h" on the canvas.
// Each picture is drawn on its own bitmap of its paint box's size; the window shows the bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/samplestats.h"
#include "stats/modules/devices/gok.h"

namespace stats {

// The two colours of the game: everything of distribution (pool) 1 orange, of 2 blue.
inline constexpr canvas::TColor GokColour1 = canvas::RGB(255, 128, 0);
inline constexpr canvas::TColor GokColour2 = canvas::clBlue;

enum class tgokpage { pool = 0, proportions = 1, normal = 2 };

// Where the balls of both pools lie: slot i of pool 1 shows numbertexts1[order1[i]] at places1[i].
struct tgokballs {
    std::vector<tposition> places1, places2;
    std::vector<int32_t> order1, order2;
    int32_t radius = 10;
};

// A horizontal pixel is xscale * value + xoffset.
struct tgokscale {
    extended xscale = 1, xoffset = 0;
    int Pixel(extended value) const;
};

// What the window keeps of its set-up pictures between drawings.
struct tgokpictures {
    canvas::tbitmap pool1, pool2, dist1, dist2, curves;
    tgokballs balls;
    int poolwidth = -1, poolheight = -1;  // pool 1's picture at the last drawing of the balls
    // The pools the pictures read last and whether the ball radius was measured for them: a
    // redraw of the same pools (a new size, another view) neither reads nor measures them again.
    const tgok* readpair = nullptr;
    std::vector<std::string> readlines1, readlines2;
    bool radiusmeasured = false;
    // The normal curves' axes; the normal sample picture draws on their horizontal axis.
    t_assen axes;
    tgokscale scale;  // of the picture drawn last
};

struct tgoksizes {
    int pool1w = 0, pool1h = 0, pool2w = 0, pool2h = 0;
    int dist1w = 0, dist1h = 0, dist2w = 0, dist2h = 0;
    int curvesw = 0, curvesh = 0;
};

// The pictures of the page. On the pool page the pools are read first (ParseNumberList): when
// they do not read nothing is drawn and false comes back (the pictures keep what they showed).
// The balls are placed anew when `placeanew`, when pool 1's picture changed size and when the
// pools read other numbers than the places were made for. bars: "Bar chart" rather than "Balls".
bool tekenvaas(tgokpictures& p, tgok& g, tgokpage page, bool bars, bool placeanew, const tgoksizes& sizes);
// One distribution's picture of the proportions page (a track bar moved): 1 or 2.
void DrawProportionPicture(tgokpictures& p, const tgok& g, int distribution, bool bars, const tgoksizes& sizes);

// The ball places of both pools in pool 1's ball area of a w x h picture, for the radius of the
// widest number text on c (at least 10).
void PlaceBalls(tgokballs& balls, const tgok& g, canvas::tcanvas& c, int w, int h);
// The same with the radius the balls have (measured before for the same pools).
void PlaceBallsOfRadius(tgokballs& balls, const tgok& g, int w, int h);
// One pool's box of balls (pool 1 or 2) on the bitmap, already sized and white.
void DrawBallBox(canvas::tbitmap& b, const tgok& g, int pool, const tgokballs& balls, canvas::TColor colour);

// The pool axes on the bitmap sized w x h: the value axis of both pools at the bottom, the bare
// vertical line at the left; `axes` gets the vertical axis (x1, top y1, bottom y2, minimum 0) and
// the horizontal axis's ends, `scale` the value mapping. Every number of the pools lies between
// the ends.
void DrawPoolAxes(canvas::tbitmap& b, int w, int h, const tgok& g, t_assen& axes, tgokscale& scale);
// The bars of one pool's relative frequencies on pool axes just drawn; needs CountDistinctValues.
void DrawPoolBars(canvas::tbitmap& b, const tgok& g, int pool, t_assen& axes, const tgokscale& scale,
                  canvas::TColor colour);

// A proportion p of Black as two bars, White at the left and Black at the right, on a w x h bitmap.
void DrawTwoBarChart(canvas::tbitmap& b, int w, int h, extended p, canvas::TColor colour);

// Both normal curves on a w x h bitmap; `axes` keeps the axes, `scale` the value mapping. A
// curve whose SD is not above 0.001 (or whose parameters are not finite) is not drawn and takes
// no part in the range.
void DrawNormalCurves(canvas::tbitmap& b, int w, int h, const tgok& g, t_assen& axes, tgokscale& scale);

// The horizontal range of the normal curves, from the smaller mean - 3 SD to the larger mean +
// 3 SD of the curves that are drawn (0 .. 1 when neither is), and the top of the vertical axis,
// the larger 0.4 / SD (just above a normal density's peak).
void NormalCurveRange(const tgok& g, extended& lo, extended& hi, extended* top = nullptr);

// A small filled triangle under the axis at height y pointing up at the value; nothing for the
// missing value.
void DrawMeanMarker(canvas::tcanvas& c, int y, canvas::TColor colour, extended value, const tgokscale& scale);

// The verdict lights of the answer buttons on a 40 x 80 picture: the upper circle for button 1,
// the lower for button 2; lime for a right answer and red for a wrong one while the game is
// still on (answerstate 1 / 2 for button 1, 3 / 4 for button 2), silver otherwise.
void DrawVerdictLights(canvas::tcanvas& c, bool playing, int answerstate);

// The normal curve of one distribution can be drawn and played.
bool NormalUsable(extended mean, extended sd);

}  // namespace stats
