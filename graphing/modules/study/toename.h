// The diagram-of-change module's model: for x = x0, x0 + h, ... the increments f(x + h) - f(x)
// (or the average changes over h) drawn as bars, lamp posts or graph steps beside the graph of f,
// rises green and falls red, and the texts of its value table with the increments between the
// rows. No window: tests draw it into an image.
#pragma once

#include <string>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctie;

inline constexpr int ToenameModuleCode = 1004;
inline constexpr int ToenameHelpContext = 10;
// From this many steps over the horizontal range on, no increment is drawn.
inline constexpr long MaxToenameSteps = 100000;
// Above this many steps the drawing shows the busy cursor.
inline constexpr long BusyToenameSteps = 3000;
// The step field refuses a step at or below this.
inline constexpr extended MinToenameStep = 1e-4L;

enum class tdiagramtype { bars = 0, lampposts = 1, graphsteps = 2 };

struct ttoenamesettings {
    tdiagramtype type = tdiagramtype::bars;
    bool average = false;  // the change over h rather than the change
    extended h = 1;
    extended x0 = 0;
    bool manydecimals = false;
    int penwidth = 1;
};

// One step of the diagram: x, f(x), f(x + h) and the increment; ok when both values exist.
struct tincrement {
    extended x = 0, y0 = 0, y1 = 0, delta = 0;
    bool ok = false;
};

// round((xmax - xmin) / h).
long ToenameStepCount(extended xmin, extended xmax, extended h);
// The steps from x0 while x < xmax + h; none when the range holds MaxToenameSteps steps or more.
// Steps that end left of xmin are passed over, and the walk ends where x + h no longer moves x.
std::vector<tincrement> ToenameIncrements(const tfunctie& f, extended x0, extended h, extended xmin, extended xmax);
// The dot size for the step count over the range: the letter height div 4, 6, 8 or 10, at least 2.
int ToenameDotSize(int letterheight, extended xmin, extended xmax, extended h);
// The digits of the table: those of h and of the largest increment.
int ToenameDigits(extended h, extended largest, bool manydecimals);

struct ttoenamedrawing {
    tpixelmapping mapping;
    int digits = 2;
    int steps = 0;  // increments drawn
    bool busy = false;  // more than BusyToenameSteps steps: the caller shows the busy cursor
};

// The picture: white with a blue frame, the axes and grid of the ranges of axes, the diagram,
// the axes again over it without grid, and the graph of f in black on top. f may be null (only
// the axes).
ttoenamedrawing DrawToename(canvas::tbitmap& picture, t_assen& axes, const tfunctie* f, const ttoenamesettings& s);

// The table: the x of row r >= 1 from the table start, truncated to a multiple of h.
extended ToenameRowX(extended tablestart, extended h, int row);
// The text of cell (col 0..2, row >= 1) and, for the increments, its sign (-1, 0, 1; 0 also for
// "****"). Where f has no value the text is "****".
std::string ToenameCellText(const tfunctie& f, int col, int row, extended tablestart, const ttoenamesettings& s,
                            int digits, int& sign);
// The table start of a click at x: the multiple of h nearest to x (halves to even).
extended ToenameClickStart(extended x, extended h);

}  // namespace graphing
