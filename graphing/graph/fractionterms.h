// Exact fractions in formulas the modules build from numbers the pupil chose (the line module
// writes y = a·x + b from two points): Euclid's divisor, the reduced fraction with its sign in
// one place, and the nodes of one signed coefficient appended to a formula's edit tree.
#pragma once

#include <cstdint>

#include "graphing/formula/editnode.h"

namespace graphing {

// Euclid's algorithm on two non-zero whole numbers (callers pass absolute values).
int32_t Gcd(int32_t a, int32_t b);
// p = 0 makes q 1, q = 0 makes p 1; otherwise both are divided by their greatest common
// divisor. The sign ends in q: p >= 0 afterwards ((6, -4) and (-6, 4) both give (3, -2)).
void ReduceFraction(int32_t& p, int32_t& q);
// Appends the coefficient p / q to the parent: nothing for p = 0; otherwise "+ " (when withPlus
// and positive) or "- " (negative), then the digits of |p| (q = 1) or a fraction of |p| over q,
// reduced. A coefficient of 1 in size adds "1" only with showOne. With the profile's
// left_to_right off every digit text is stored reversed, for right-to-left display.
void AddFractionTerm(int32_t p, int32_t q, teditnode& parent, bool withPlus, bool showOne);

}  // namespace graphing
