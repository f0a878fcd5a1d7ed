// Round tick values for the axes the chart windows draw themselves, the rounding helpers they
// rest on, the clamp of real coordinates to the drawable range, the rounding rule of differences
// that cannot be negative, standard deviations from running sums and the normal random draw of
// the simulations. Plain functions without state.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// 10 to the power e, exact from the table for -20 <= e <= 20.
extended Power10(int e);

// x rounded to n decimals: the fixed text with n decimals, cut to 15 characters, read back, so
// that float noise beyond 15 characters goes. A negative n takes x as it is.
extended RoundToDigits(int n, extended x);
// x rounded to n decimals, less (plus) 10 to the power -n: RoundDownUnit(n, 0) is the smallest
// step n decimals can show, negated. A negative n takes x without rounding.
extended RoundDownUnit(int n, extended x);
extended RoundUpUnit(int n, extended x);
// How often abs(x) is multiplied by 10 to reach 1 or more (0.05 gives 2, 7 gives 0); -1 for 0.
int DecimalsToFirstDigit(extended x);

// A scale for the values min..max shown with a decimals: start at or below min, a step of 2, 3,
// 5, 10 or 20 times a power of ten (or one unit of the last decimal for a narrow range), and the
// least count of steps from start that passes beyond max (at least 1). second = start + step.
void ChooseAxisScale(int a, extended min, extended max, extended& start, extended& second, int& count);
// The smallest step of 1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 300, 500 times 10^(e-1) whose n
// steps from start pass beyond max.
void ChooseAxisStepLimited(int a, extended min, extended max, int n, extended& start, extended& step);
// The end of a rounded scale from 0 that passes x (37 gives 40); x itself for x <= 0.
extended RoundUpToAxisValue(extended x);

// A real coordinate as a pixel: rounded half to even and held within -16000..16000.
int ClampToPixel(extended v);

// The one rule for a sum of squares, a variance or a determinant that is formed by subtraction
// and cannot be negative: rounding leaves a perfect fit or a constant variable a hair below
// zero (which way the last bit of an 80-bit log, exp or product falls differs between
// processor makes), and that is 0; a value further below zero, or one not finite, is a fault
// the caller refuses. The hair is RoundingTolerance times scale, the size of the largest term
// subtracted: 1e-10 stays clear of the 1e-19 of one 80-bit rounding even when the cancellation
// of data far from zero has multiplied it a hundred million times, and far below what a real
// fault leaves.
inline constexpr extended RoundingTolerance = 1e-10L;
// True with value made 0 when it lies below zero by no more than the hair, true with value as
// it was when it is 0 or more; false, value untouched, when it is really negative or not finite.
bool NonNegativeDifference(extended& value, extended scale);
// The same with the scale taken as the largest of the terms' sizes.
bool NonNegativeDifference(extended& value, std::initializer_list<extended> terms);
// The residual sum of squares of a fit, formed from terms, by the same rule, and 0 as well when
// it is above zero by no more than the hair of total, the fit's corrected total sum of squares:
// what a perfect fit leaves is rounding of either sign, and the tests shown from it (a t of
// "..." or of ten digits) must not depend on which.
bool FitResidual(extended& residual, std::initializer_list<extended> terms, extended total);

// Standard deviations from a count n, a sum of squares and a sum; the missing real when the
// count is too small or the variance really negative, 0 when rounding leaves it below zero.
extended PopulationSD(extended n, extended sumSquares, extended sum);   // divisor n
extended SampleSD(extended n, extended sumSquares, extended sum);       // divisor n - 1
// As SampleSD, with the divisor n when the current profile's "selboL_sdn" is on.
extended StandardDeviationSetting(extended n, extended sumSquares, extended sum);

// A normal draw (Box-Muller, cosine branch) from the program's random generator. For sd <= 0
// the result is the missing real and ok becomes false; otherwise ok is left as it was.
extended RandomNormal(bool& ok, extended mean, extended sd);

}  // namespace stats
