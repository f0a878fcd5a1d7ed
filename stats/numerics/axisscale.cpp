/*
 * Turns a range of values into round axis ticks and holds the numeric helpers this rests on.
 * RangeExponent finds the size of the range, a multiplier times a power of ten gives the step, and
 * AlignStart puts the first tick on a multiple of that step before the steps are counted. The
 * standard deviations share SDFromSums, which leaves small negative differences to
 * NonNegativeDifference. Loops that add or drop steps carry a guard, so that extreme input still
 * ends.
 */
#include "stats/numerics/axisscale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/numerics/normaldraws.h"

namespace stats {

namespace {

constexpr std::array<extended, 41> Powers = {
    1e-20L, 1e-19L, 1e-18L, 1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L,
    1e-9L,  1e-8L,  1e-7L,  1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L,  1e0L,   1e1L,
    1e2L,   1e3L,   1e4L,   1e5L,   1e6L,   1e7L,   1e8L,   1e9L,   1e10L,  1e11L,  1e12L,
    1e13L,  1e14L,  1e15L,  1e16L,  1e17L,  1e18L,  1e19L,  1e20L};

// Kept in rising order, because ChooseAxisStepLimited takes the first one that fits.
constexpr std::array<extended, 12> StepMultipliers = {1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 300, 500};

// The exponent e of a range r > 0: 10^e < r <= 10^(e+1) for r > 1, else the largest e <= 0 with
// 10^e <= r. The loops stop at the ends of the extended range.
int RangeExponent(extended r) {
    if (!(r > 0) || !std::isfinite(r)) return 0;
    int e = 0;
    // A range of 37 gives 1, 100 also gives 1 because the comparison is strict, and 0.05 gives -2.
    if (r > 1) {
        while (e < 5000 && Power10(e + 1) < r) ++e;
    } else {
        while (e > -5000 && Power10(e) > r) --e;
    }
    return e;
}

// Round to the nearest whole number as an extended, ties to even, for the step counts.
extended RoundWhole(extended v) { return std::nearbyintl(v); }

// start := a multiple of step at or below min, and the last such multiple.
extended AlignStart(extended min, extended step) {
    extended start = step * RoundWhole(min / step);
    // Rounding to nearest may land above min: 38 with step 5 gives 40, which goes back to 35. The
    // loop below makes up for float error and stops when step is too small to change start.
    if (start > min) start -= step;
    for (int guard = 0; min > start + step && start + step > start && guard < 1000; ++guard) start += step;
    return start;
}

// The spread from running sums.
extended SDFromSums(extended n, extended sumSquares, extended sum, extended divisor) {
    extended v = sumSquares - sum * sum / n;
    if (!NonNegativeDifference(v, sumSquares)) return MissingReal;
    return std::sqrt(v / divisor);
}

}  // namespace

extended Power10(int e) {
    if (e >= -20 && e <= 20) return Powers[size_t(e + 20)];
    return std::pow(10.0L, extended(e));
}

extended RoundToDigits(int n, extended x) {
    if (n < 0 || !std::isfinite(x)) return x;
    std::string text = rtl::FloatToStrFixed(x, n);
    if (text.size() > 15) {
        // The cut drops decimals only; whole digits beyond 15 characters stay.
        size_t sep = text.find(rtl::DecimalSeparator());
        // The separator lies inside the first 15 characters, so 1234567890123.45 becomes
        // 1234567890123.4: the last digit is cut, not rounded. A separator left at the end is
        // removed before the text is read back.
        if (sep != std::string::npos && sep < 15) {
            text.resize(15);
            if (text.back() == rtl::DecimalSeparator()) text.pop_back();
        } else if (sep != std::string::npos) {
            text.resize(sep);
        }
    }
    extended v;
    return rtl::TryStrToFloat(text, v) ? v : x;
}

extended RoundDownUnit(int n, extended x) {
    extended v = n < 0 ? x : RoundToDigits(n, x);
    return v - Power10(-n);
}

extended RoundUpUnit(int n, extended x) {
    extended v = n < 0 ? x : RoundToDigits(n, x);
    return v + Power10(-n);
}

int DecimalsToFirstDigit(extended x) {
    if (x == 0) return -1;
    extended a = std::fabs(x);
    int count = 0;
    // Zero must be answered before this loop, as no multiplication lifts it to 1. NaN and infinity
    // fail the test and give 0.
    while (a < 1 && count < 5000) {
        a *= 10;
        ++count;
    }
    return count;
}

void ChooseAxisScale(int a, extended min, extended max, extended& start, extended& second, int& count) {
    extended r = max - min;
    extended step;
    if (r >= 5 * Power10(-a)) {
        int e = RangeExponent(r);
        extended unit = Power10(e - 1);
        extended s = r / unit;
        // s lies between 10 and 100, and these bounds give about 4 to 9 steps over the range. For
        // 0..37 with a = 0, unit is 1, s is 37 and the step is 5.
        extended m = s < 15 ? 2 : s < 20 ? 3 : s < 45 ? 5 : s < 80 ? 10 : 20;
        step = RoundToDigits(a, m * unit);
        // The 15-character cut can leave only zeros of a tiny step; the unrounded step then keeps
        // the divisions below valid.
        if (!(step > 0)) step = m * unit;
    } else {
        step = Power10(-a);
    }
    start = AlignStart(min, step);
    second = start + step;

    // Counted in 64 bits and held to a sane range, so that a range far beyond the step ends.
    constexpr extended Limit = 1e9L;
    extended q = (max - start) / step;
    // The quotient is clamped before the conversion, since converting a real outside the 64-bit
    // range is undefined.
    int64_t c = std::isfinite(q) ? int64_t(RoundWhole(std::fmax(-Limit, std::fmin(Limit, q)))) : 1;
    // A max that falls on a tick gets one more step: 0..37 with step 5 ends at 40, but 0..40 ends
    // at 45.
    for (int guard = 0; max >= start + extended(c) * step && guard < 1000; ++guard) ++c;
    for (int guard = 0; min > start + step && start + step > start && guard < 1000; ++guard) {
        start += step;
        // Start moved up one step, so the count drops by one and the end of the scale stays where
        // it was.
        --c;
    }
    for (int guard = 0; max < start + extended(c - 1) * step && c > 1 && guard < 1000; ++guard) --c;
    if (c < 1) c = 1;
    count = int(std::min<int64_t>(c, std::numeric_limits<int>::max()));
}

void ChooseAxisStepLimited(int a, extended min, extended max, int n, extended& start, extended& step) {
    extended r = max - min;
    if (r < n * Power10(-a)) {
        start = RoundToDigits(a, min);
        step = Power10(-a);
        return;
    }
    extended unit = Power10(RangeExponent(r) - 1);
    // Start is aligned anew for each step. For 0..37 with n = 5, step 5 reaches only 25 and step
    // 10 reaches 50, so 10 is taken. If none passes max, the last pair tried remains.
    for (extended k : StepMultipliers) {
        step = k * unit;
        start = AlignStart(min, step);
        if (max < start + n * step) return;
    }
}

extended RoundUpToAxisValue(extended x) {
    if (!(x > 0)) return x;
    extended start, second;
    int count;
    ChooseAxisScale(DecimalsToFirstDigit(x), 0, x, start, second, count);
    return start + count * (second - start);
}

int ClampToPixel(extended v) {
    // NaN fails both comparisons below and would reach the integer conversion, so it is answered
    // first.
    if (std::isnan(v)) return 0;
    if (v < -16000) return -16000;
    if (v > 16000) return 16000;
    return int(rtl::Round(v));
}

bool NonNegativeDifference(extended& value, extended scale) {
    if (!std::isfinite(value)) return false;
    if (value >= 0) return true;
    // With scale 1000 the limit is 1e-7: -5e-8 becomes 0 and -2e-7 is refused. The negated form
    // also refuses a NaN scale.
    if (!(-value <= RoundingTolerance * std::fabs(scale))) return false;
    value = 0;
    return true;
}

bool NonNegativeDifference(extended& value, std::initializer_list<extended> terms) {
    extended scale = 0;
    for (extended t : terms) scale = std::max(scale, std::fabs(t));
    return NonNegativeDifference(value, scale);
}

bool FitResidual(extended& residual, std::initializer_list<extended> terms, extended total) {
    if (!NonNegativeDifference(residual, terms)) return false;
    if (residual <= RoundingTolerance * std::fabs(total)) residual = 0;
    return true;
}

extended PopulationSD(extended n, extended sumSquares, extended sum) {
    if (n <= 0) return MissingReal;
    return SDFromSums(n, sumSquares, sum, n);
}

extended SampleSD(extended n, extended sumSquares, extended sum) {
    if (n < 2) return MissingReal;
    return SDFromSums(n, sumSquares, sum, n - 1);
}

extended StandardDeviationSetting(extended n, extended sumSquares, extended sum) {
    // Two values are required even when the setting selects the divisor n, unlike PopulationSD,
    // which accepts one.
    if (n < 2) return MissingReal;
    return SDFromSums(n, sumSquares, sum, ActiveProfile().selboL_sdn ? n : n - 1);
}

extended RandomNormal(bool& ok, extended mean, extended sd) {
    if (!(sd > 0)) {
        ok = false;
        return MissingReal;
    }
    extended u1 = rtl::Random();
    while (u1 == 0) u1 = rtl::Random();  // the logarithm needs u1 > 0
    const extended u2 = rtl::Random();
    return NormalFromFactors(mean, sd, NormalFactors(u1, u2));
}

}  // namespace stats
