// The gradient module's model (modules 2001 and 1008): on its first tab ten chords from a fixed
// point P of the graph to points Q ever nearer to it, with their widths, rises and quotients; on
// its second a sweep of about 1500 forward difference quotients (f(x + h) - f(x)) / h across the
// horizontal range, each a dot of the slope graph, with a table of the quotients at the ticks.
// Nothing here differentiates: every number is a chord slope of the function's own values. Also
// the clipping of a chord line to the drawing area, the equal-units rule and the zoom window's
// layout. No window: tests step it and draw it into images.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/programvalues.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctie;

inline constexpr int GradientModuleCode = 2001;
inline constexpr int GradientOldModuleCode = 1008;
inline constexpr int GradientHelpContext = 360;
// The steps of a full sweep of the slope graph.
inline constexpr int SweepSteps = 1500;
// In Fast mode a tick of the second tab makes this many sweep steps.
inline constexpr int FastSweepSteps = 11;
inline constexpr int ChordCount = 10;

inline constexpr const char* ChooseNonZeroMessage = "Choose a non-zero number";
inline constexpr const char* ChooseHNonZeroMessage = "Choose h non-zero";
// What the tables show where f has no value.
inline constexpr const char* MissingText = "****";

// One dot of the slope graph: the quotient at x, UnsetValue where f fails at x or x + h.
struct tpointobject {
    extended x = 0, y = UnsetValue;
};
// One row of the slope table: the tick's label, f there and the quotient there.
struct thelling {
    std::string x, fx, slope;
};

// The start point: the tick in the middle of the horizontal axis (its labelled neighbour when it
// has no label) and the tick spacing as width. With fewer than two ticks the middle of the range
// and a fifth of its width.
struct tstartpoint {
    extended x0 = 0, dx = 1;
};
tstartpoint ChooseStartPoint(const tticklist& ticks, extended xmin, extended xmax);

// f at x; ok false where it has no value there.
extended ValueAt(const tfunctie& f, extended x, bool& ok);

// The chord run of the first tab.
class tkoorden {
public:
    extended x0 = 0, fx0 = 0;
    // The x edit changed since the pupil last typed fx0 by hand.
    bool xchanged = true;
    extended dx = 1;
    int k = 0;  // the current chord has width k * dx / 10
    bool chordvalid = false;
    extended fx1 = 0;
    // Row r (1..10) at index r - 1; UnsetValue where f failed at Q.
    std::array<extended, ChordCount> dy{}, slope{};
    int rowsfilled = 0;

    // A new run: k = 10, no chord yet, the table empty.
    void Start(extended x, extended fx, extended width);
    // The chord of width k * dx / 10, then k one down. False when that was the tenth.
    bool Step(const tfunctie& f);
    // The chord just made: its x1, its width (k * dx of that chord, ten times its width).
    extended LastX1() const { return x0 + (k + 1) * dx / 10; }
    extended LastWidth10() const { return (k + 1) * dx; }
    void ClearChord() { chordvalid = false; }
    // The widths, rises and quotients (col 0..2) of row r >= 1; empty beyond the rows made.
    std::string CellText(int col, int row) const;
};

// The sweep of the second tab.
class thellingfunctie {
public:
    extended h = 0.1L;
    extended x = 0, sweepstep = 0, xmin = 0, xmax = 0;
    std::vector<tpointobject> points;
    std::vector<thelling> rows;
    tticklist ticks;
    size_t nexttick = 0;  // ticks.size(): none left
    // The moving lines of the last step: (x, f(x)) and (x + h, f(x + h)) when both exist.
    bool linesok = false;
    extended fx = 0, fxh = 0, linex = 0;

    void Start(extended from, extended to, const tticklist& axisticks);
    // One sweep step; false when x reached xmax (the run ends).
    bool Step(const tfunctie& f);
    void Clear() {
        points.clear();
        rows.clear();
        nexttick = 0;
    }
    // The row of tick t.
    thelling RowAt(const tfunctie& f, const tstreep& t) const;
    // The texts that size the slope table's columns: (col 0) the tick labels, (1) f at the ticks
    // where it exists, (2) the quotients where they exist.
    std::vector<std::string> ColumnTexts(const tfunctie& f, const tticklist& axisticks, int col) const;
};

// The chord line y = m x + c clipped to the drawing area as the window draws it: each end where
// the line leaves through the top or the bottom of the graph area, else at its left margin or
// right edge. A horizontal line is drawn across when its height lies in the y range, else not
// at all (false).
bool ChordLineEnds(extended m, extended c, const tpixelmapping& mp, int width, int height, extended xmin,
                   extended xmax, canvas::TPoint& a, canvas::TPoint& b);

// Equal units: the y range centred where it was, with the height that gives one unit of y as
// many inches as one of x (dpiratio is the horizontal over the vertical dots per inch).
void equalunits(double dpiratio, int width, int height, extended xmin, extended xmax, extended& ymin, extended& ymax);

// The pixel row where the vertical lines end: 0 above a negative range, the graph area's bottom
// above a positive one, else the row of y = 0.
int BaselineRow(const tpixelmapping& mp, int height, extended ymin, extended ymax);

// The zoom window's ranges around P: from just left of P to just beyond the widest chord (shrunk
// to the widest one f can reach), the y range with the gradient window's aspect, widened up to
// three times for a steep f.
struct tzoomlayout {
    extended xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    extended dx = 1, f1 = 0;
};
tzoomlayout ZoomLayout(const tfunctie* f, extended x0, extended dx, extended fx0, extended aspect, int width,
                       int height);

}  // namespace graphing
