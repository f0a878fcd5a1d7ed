// The drawing side of the scatter-plot and regression window: the chart with its title and one
// panel or one per sub group, the points coloured by group, the curve of the current model with
// its confidence and prediction bands, the residual plot, the user's own line of "Find best
// line" with its squares and sum of squares, and the labels a click puts beside a point.
//
// The window owns a tregressionchart, sets its inputs from its controls and calls
// tekenregressie on every paint; the picture lands in `chart` and a copy in `labels`, which the
// window shows and on which PointLabel writes. Every case keeps where it was last drawn in its
// dot fields (dotoffset, dotheight; -1 when not drawn) and its residual in extra2.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/analysis/regression.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/pointmark.h"

namespace stats {

// The pixel mapping of one panel: px = x sx + ox, py = y sy + oy, and the plot rectangle.
struct tplotmapping {
    extended sx = 0, ox = 0, sy = 0, oy = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    extended Px(extended x) const { return x * sx + ox; }
    extended Py(extended y) const { return y * sy + oy; }
};

// A point mark (a circle or a diamond of radius 5 in a colour, black outline), made once per
// kind and colour.
const tpointmark& PointMark(bool diamond, canvas::TColor colour);

class tregressionchart {
public:
    // ---- inputs, kept in step with the window's controls
    tsetup* dataset = nullptr;
    const tvariabele* x = nullptr;
    const tvariabele* y = nullptr;
    tregressionset* fits = nullptr;
    int model = ModelLinear;
    bool searchtab = false;     // "Find best line" is the current tab
    bool residualplot = false;  // "Residual plot" chosen
    bool pergroup = false;      // the one-plot-per-group button is down
    bool curve = true;          // "Regression curve" checked
    bool bands = false;         // "Draw bands" checked
    bool showbestline = false;  // "Show best line"
    bool squares = false;       // "Squares"
    std::string bandprobability = "0.95";
    std::string title;
    // Observed ranges of x and y; the residual plot's ranges from maakresidu_uitvoer.
    extended xlow = 0, xhigh = 1, ylow = 0, yhigh = 1;
    extended residualxlow = 0, residualxhigh = 1, residuallow = -1.1L, residualhigh = 1.1L;

    // ---- the search line
    extended b0 = 0, y0 = 0, slopestep = 0, levelstep = 0;
    int sloperef = 0, levelref = 0;
    int slopeposition = 0, levelposition = 0;  // where the two scroll bars start
    extended slope = 0, constant = 0;

    // ---- results of the last drawing
    canvas::tbitmap chart;
    canvas::tbitmap labels;
    t_assen axes;
    int titleheight = 0;
    extended sumofsquares = 0;
    std::string sumtext;       // the sum of squares with "%f"
    std::string equationtext;  // y = the search line
    std::string bestlinetext;  // y = the best line of the total record

    // The whole chart on a width by height picture with the background colour; false when the
    // drawing failed (the picture is then left as it was drawn so far).
    bool tekenregressie(int width, int height, canvas::TColor background);
    // The axes' ranges and the panel layout for the picture.
    void prepareform();
    // Residuals of the current model and the residual plot's ranges.
    void maakresidu_uitvoer();
    // The search line's start (a random distance from the best line) for a chart of this size.
    void preparelijn(int width, int height);
    // The search line from the two scroll-bar positions.
    void bepaalzoeklijn(int slopebar, int levelbar);
    // A click at (px, py): the nearest drawn case within 40 pixels (|dx| + |dy|) gets its label
    // on `labels`; farther away the labels are wiped. Returns the case's index, or -1.
    int PointLabel(int px, int py);

    // The parts, for tests: panel -1 is the single plot.
    void tekenpuntenwolk(int panel, bool horizontallabels, bool verticallabels);
    void tekenresidu(int panel, bool horizontallabels, int residualmodel, bool verticallabels);

private:
    tplotmapping Mapping() const;
    // The panel's axes and grid lines, and its mapping.
    tplotmapping DrawPanel(int panel, bool horizontallabels, bool verticallabels);
    // Whether a case is drawn on the panel (selected, its group's panel, both values), with
    // its group and values.
    bool PanelCase(const tpersoon& p, int panel, int& group, extended& vx, extended& vy) const;
    void tekenlijn(const tregression& record, bool drawline, const tplotmapping& m);
    void tekencurve(const tregression& record, int curvemodel, const tplotmapping& m);
    void tekenbanden(const tregression& record, bool residualmode, int bandmodel, const tplotmapping& m);
    void tekenzoeklijn(const tplotmapping& m);
    void DrawModel(const tregression& record, const tplotmapping& m);
    // The band probability when it is a number (no message: the window reports a bad text once).
    bool BandProbability(extended& p) const;
};

// A segment in real pixel coordinates cut to the rows top .. bottom before it is rounded, so
// that a far-off end never leaves the integer range; nothing for a non-finite end.
void DrawRealSegment(canvas::tcanvas& c, extended x1, extended y1, extended x2, extended y2, int top, int bottom);

}  // namespace stats
