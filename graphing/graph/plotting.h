// The graph drawing of every Curvello picture: one formula or data table (PlotFunctie) or one
// parametric curve (PlotKromme) on a canvas laid out by DrawAxesFull, with its pixel mapping.
//
// A formula is sampled at sub-pixel steps (its pointsmode is the density 0, 1 or 2), followed to
// the edges of its domain by bisection, its turns refined, and poles marked with a dashed red
// line instead of joining the branches. Its drawmode chooses line (0), dots (1), random points
// (2, from the process random generator) or binary refinement (3); integer-domain formulas are
// drawn as filled dots, tables as joined points with circles. Runs of segments go to the canvas
// as one polyline, and the samples of the walk are evaluated in blocks; nothing is allocated per
// sample. The canvas's pen colour, brush colour and clip region are as before afterwards.
#pragma once

#include <string>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// The message of a curve that cannot be plotted in the view.
inline constexpr const char* CannotPlotGraphMessage = "Cannot plot graph";

// The area and mapping a graph is drawn in: width x height pixels; the clip margins (left and
// bottom, in pixels: above 0 the drawing is clipped to the graph area); the axis ranges and
// their logarithmic flags as DrawAxesFull had them.
struct tplotarea {
    int width = 0, height = 0;
    int leftclip = 0, bottomclip = 0;
    extended xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool xlog = false, ylog = false;
    tpixelmapping mapping;
    // The samples of the walk take the evaluator's double road (EvaluatePixelBlock): they only
    // become pixels. Off, every sample is computed in extended precision; the pictures are
    // the same.
    bool doubleroad = true;
};

// The area DrawAxesFull laid out with that mapping, clipped to its graph area (the margins of
// the mapping).
tplotarea PlotAreaOf(const tpixelmapping& mapping, int width, int height, extended xmin, extended xmax, extended ymin,
                     extended ymax, bool xlog, bool ylog);

// Draws the formula in the colour for x in [from, to] within the axes' range and its own domain.
// Returns the number of evaluations made (the work the drawing cost). A shared budget bounds
// the work of the whole drawing.
long PlotFunctie(const tfunctie& f, const tplotarea& area, canvas::tcanvas& c, canvas::TColor colour, extended from,
                 extended to, tworkbudget* budget = nullptr);

// What PlotKromme did.
enum class tcurveplot {
    drawn,
    nothing,     // plot mode 2 or 3 of x(t): nothing is drawn for curves
    cannotplot,  // the horizontal range is below 1e-10 or beyond 1e100: nothing drawn
};

// Draws the curve in the colour for t in [from, to] (the curve's own interval sizes the step).
// It shows no message: a window that gets cannotplot shows CannotPlotGraphMessage once for the
// view (tcannotplotnotice). The evaluations made are added to `evaluations` when given.
tcurveplot PlotKromme(const tkromme& k, const tplotarea& area, canvas::tcanvas& c, canvas::TColor colour,
                      extended from, extended to, tworkbudget* budget = nullptr, long* evaluations = nullptr);

// Shows "Cannot plot graph" (an information message with an OK button) once for a view: again
// only after the horizontal range or its scale has changed. Painting may repeat as often as it
// likes without a message box opening at every repaint.
class tcannotplotnotice {
public:
    // True when the message was shown now.
    bool Report(extended xmin, extended xmax, bool xlog);

private:
    bool shown_ = false;
    extended xmin_ = 0, xmax_ = 0;
    bool xlog_ = false;
};

}  // namespace graphing
