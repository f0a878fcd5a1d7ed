// Engine-wide switches of the formula engine and the choice of how many decimals a number is
// shown with. The Symbol font the editor draws Greek letters with belongs to the editor control.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

// The value of an undefined formula result, and of a missing domain bound (as -1e100 / +1e100).
inline constexpr extended MissingValue = 1e100L;

// 1 / ln 10, the factor of decimal logarithms.
extern const extended ReciprocalLn10;
// The graph model's "many decimals" setting: AutoDecimals allows more digits.
extern bool ManyDecimals;
// Set by modules before they compile: a power with a non-exact exponent is compiled as the
// run-time tested power instead of e^(ln(base) * exponent).
extern bool PowerSwitch;

// 0 when |x| > 1 or |x| < 1e-30; otherwise -(log10 |x| rounded half to even).
int32_t LeadingZeros(extended x);
// The number of decimals to show x with.
int32_t AutoDecimals(extended x);

}  // namespace graphing
