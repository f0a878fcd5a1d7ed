// Decimal digits of an extended value, the way the runtime's number texts make them: first 18
// significant digits (correctly rounded from the 64-bit mantissa), then rounded half away from
// zero to the digits a format asks for. The two steps are what make 2.675 give 2.68 with two
// decimals although its binary value lies just below 2.675. Internal to platform/rtl.
#pragma once

#include <string>

#include "platform/rtl/rtl.h"

namespace rtl::detail {

struct Decimal {
    enum Kind { Finite, Nan, Inf } kind = Finite;
    bool negative = false;
    // Significant digits without trailing zeros; empty for zero. value = 0.d1d2d3... * 10^exponent
    std::string digits;
    int exponent = 0;
    bool IsZero() const { return kind == Finite && digits.empty(); }
};

// The 18-digit decimal image of v.
Decimal ToDecimal(extended v);
// Rounds half away from zero to at most n significant digits (n <= 0 gives zero, or one unit of
// the next higher power when n == 0 and the first digit is 5 or more).
void RoundDigits(Decimal& d, int n);
// Rounds to the given number of decimals after the point.
void RoundDecimals(Decimal& d, int decimals);

// Texts in the runtime's layouts; sep is the decimal separator.
std::string FixedText(extended v, int decimals, char sep);
// The fixed text by the two roundings of the digit core: the reference FixedText must match.
std::string DigitFixedText(extended v, int decimals, char sep);
// The fixed text straight from the binary value, by integer arithmetic, where that is certain to
// give the digit core's text: false (out untouched) for values it leaves to the digit core
// (near a halfway point of the decimals, 17 or more digits, denormals, infinities, NaNs).
bool QuickFixedText(extended v, int decimals, char sep, std::string& out);
std::string GeneralText(extended v, int precision, char sep);
std::string ScientificText(extended v, int precision, char sep);  // %e layout
std::string SpecialText(const Decimal& d);                         // NAN / INF / -INF

}  // namespace rtl::detail
