// How the value-table windows move through x: the automatic start and step from the ticks the
// axes would get, the start and step rounded to their decimals, a step refined or coarsened
// around a clicked x value, and the starting-values memory of the dialog that sets them by hand.
// No window: the table windows and their dialog call these.
#pragma once

#include <string>

#include "graphing/graph/valuetable.h"

class QFont;

namespace graphing {

class t_assen;

// The width of table texts in the font, as the grid draws them: printable ASCII (digits, signs,
// names) by the advances of its characters, looked up once per character; other texts measured
// whole. A table refresh measures every cell, so this keeps a slider drag smooth.
ttextwidth TableTextWidth(const QFont& font);

// The step for a tick distance d: 1 for 1 <= d < 6, 0.1 for 0.1 < d < 1, else d itself.
extended TableStepForTickDistance(extended d);

// Start and step from the first two ticks of the horizontal axis laid out on a picture of
// width x height (the axes record itself is not touched); the decimals follow. A window with
// its own rule for the step from the tick distance gives it.
void ChooseTableStart(ttablerange& range, const t_assen& axes, int width, int height,
                      extended (*steprule)(extended) = TableStepForTickDistance);

// Start and step rounded to their decimals (written with them and read back); a value whose
// text does not read back stays as it was.
void RoundTableRange(ttablerange& range);

// A click on the x value of row r (the first data row is 1). Refine: ten times finer steps
// with the clicked value where it was; nothing when |step| <= 1e-10. Coarsen: ten times coarser
// steps on a whole multiple of the new step, the clicked row `rowsafter` steps past it (the list
// window's tables two, the finding-the-formula table one, so there the clicked row itself gets
// the multiple); nothing when |step| >= 1e10. True when the range changed (its decimals are
// chosen again).
bool RefineTableAt(ttablerange& range, int r);
bool CoarsenTableAt(ttablerange& range, int r, int rowsafter = 2);

// The table moved by n steps (its decimals chosen again).
void MoveTable(ttablerange& range, int steps);

// The starting-values memory, for formula tables and for curve tables apart.
struct tstartmemory {
    std::string starttext, steptext;
    extended start, step;
};
tstartmemory RememberedStartValues(bool curve);
void RememberStartValues(bool curve, const tstartmemory& m);

}  // namespace graphing
