// The double road of the evaluator, for points that only become pixels: a block of x values is
// run through the byte code one operation at a time over the whole block, in double precision.
// Values shown as numbers, value tables, roots and everything written to files keep to the
// extended evaluator (EvaluateFunctie); a pixel cannot tell the two apart.
#pragma once

#include "graphing/formula/evaluate.h"

namespace graphing {

// The most points one call takes; longer blocks go in pieces.
inline constexpr int PixelBlockSize = 64;

// True when the formula's code uses only the operations the double road runs: numbers, x, the
// four operations, squares, sqrt, abs, negation, sin, cos and exp, within a small stack.
bool RunsInDouble(const tfunctie& f);

// y[i] and ok[i] for x[i], i < n: in double where RunsInDouble holds, otherwise by the extended
// evaluator (EvaluateFunctieBlock). Undefined points are ok false with y 1e100, as there.
void EvaluatePixelBlock(const tfunctie& f, const extended* x, extended* y, bool* ok, int n,
                        tworkbudget* shared = nullptr);

}  // namespace graphing
