// Number texts and scale helpers of Curvello's windows: the display text of a real with a
// number of significant digits or with at most a number of decimals, a quotient as a truncated
// decimal text, the decimals and rounding of scale steps, digit texts reversed for right-to-left
// display, and a point-in-rectangle test. They use the process-wide decimal separator.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

// The display text of a real with `digits` significant digits (negative: significantDigits, N).
// Its decimals follow the value's size in tiers of N div 2 + 1 and more decimals, so it shows
// one digit more than NumberToText (3.141593 against 3.14159). Below 5e-12 in size it is "0";
// below 5e-6 with more digits asked than the tiers reach, N div 2 significant digits in exponent
// form.
void FormatNumber(int digits, std::string& text, extended value);
// Fixed notation with at most that many decimals: trailing zeros and a separator left at the
// end removed, a blank after a leading minus.
void FormatDecimals(int decimals, std::string& text, extended value);
// numerator / denominator as a decimal text cut off (not rounded) after `decimals` decimals,
// followed by "..." when that is not the exact quotient: (2, 3, 2) gives "0.66...". The texts of
// reals hold at most 18 decimals, so more decimals than that are cut off at the eighteenth.
void FractionToText(int32_t numerator, int32_t denominator, int decimals, std::string& text);

// Decimals that show values a step apart: 2 for a step above 1, 3 for a step of 0 or less, else
// Trunc(|log10 step|) + 3.
int DecimalsForStep(extended step);
// The value rounded to one significant digit (halves to even): 3456 gives 3000, 9.6 gives 10;
// 0 below 1e-30 in size.
extended RoundToOneDigit(extended value);
// The range rounded up to n steps of a simple size (5, 10, 20, 25, 50 or 100 times a power of
// ten): (5, 730) gives 1000. A range of less than 0.1 a step is returned as it is.
extended RoundTickStep(int n, extended range);

// The characters of a number text in reverse order with a leading "-" kept in front ("-123"
// gives "-321"). An empty text leaves the result as it was.
void ReverseText(const std::string& text, std::string& result);
// True when (x, y) lies strictly inside the rectangle.
bool PointInsideRect(int x, int y, const rtl::TRect& r);

// The shared steps of the display texts. A fixed text with the decimals; a negative value keeps
// its minus sign also when its digits round to zero ("-0.0000000").
std::string SignedFixedText(extended value, int decimals);
// Trailing zeros and then a separator left at the end removed from a text that holds the
// separator (an exponent form stays whole); then a blank after a leading minus.
std::string TidyNumberText(std::string text);

}  // namespace graphing
