// The graphical solution of a two-variable model on a canvas: axes named after the variables,
// the line of every condition, the feasible region filled silver and the objective's isoline
// through the optimum in red (with two thinner ones on each side on request).
#pragma once

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/lp/lpreport.h"
#include "platform/canvas/canvas.h"

namespace graphing::lp {

// The line b = a1*x + a2*y across the plotted range, in the canvas's pen; a vertical line when
// a2 is 0, a horizontal one when a1 is 0, nothing when both are.
void DrawConstraintLine(canvas::tcanvas& c, const tpixelmapping& m, const tlpgraphic& g, extended b, extended a1,
                        extended a2);

// The distance in objective units between neighbouring isolines, a tenth of the picture's height
// apart on screen; 0 when both coefficients are 0 (there is no isoline then).
extended IsolineSpacing(const tpixelmapping& m, int height, extended c1, extended c2);

// Fills the canvas's image white and draws the whole picture; the mapping comes back.
void DrawLpSolution(canvas::tcanvas& c, t_assen& axes, const tlpgraphic& g, bool isolines, tpixelmapping& m);

}  // namespace graphing::lp
