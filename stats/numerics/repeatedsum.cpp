#include "stats/numerics/repeatedsum.h"

#include <cfloat>
#include <cmath>

namespace stats {

namespace {

// Below this many additions the plain loop is the quickest way.
constexpr int64_t Direct = 8;

long double AddDirect(long double s, long double c, int64_t k) {
    for (int64_t i = 0; i < k; ++i) s += c;
    return s;
}

}  // namespace

long double AddRepeated(long double s, long double c, int64_t k) {
    if (k <= Direct || c == 0 || !std::isfinite(c) || !std::isfinite(s)) return AddDirect(s, c, k);
    // Sums whose unit in the last place would lie in the subnormal range are added directly.
    constexpr long double Smallest = LDBL_MIN * 0x1p64L;
    while (k > 0) {
        if (k <= Direct) return AddDirect(s, c, k);
        // Three additions: the step of the last of them is the step of every addition that starts
        // and ends in this binade. (With a tie the sum lands on an even multiple of the unit and
        // from there the step stays the same even multiple; without one it is the same anyway.)
        const long double s1 = s + c;
        const long double s2 = s1 + c;
        const long double s3 = s2 + c;
        k -= 3;
        s = s3;
        if (!std::isfinite(s)) return AddDirect(s, c, k);
        const long double d1 = s2 - s1, d2 = s3 - s2;  // exact: the sums share a binade below
        if (d2 == 0 && s3 == s2) return s;               // the additions no longer change the sum
        const long double a = std::fabs(s3);
        if (a < Smallest) continue;
        const int e = std::ilogb(s3);
        if (std::ilogb(s1) != e || std::ilogb(s2) != e || d1 != d2 || std::signbit(s1) != std::signbit(s3))
            continue;
        const long double low = std::ldexp(1.0L, e), high = 2 * low;
        const long double step = std::fabs(d2), size = std::fabs(c);
        // The stretch: additions whose exact sum stays inside [low, high), kept one addition short
        // of the edge so that rounding at the border is always done by a real addition.
        const bool growing = std::signbit(c) == std::signbit(s3);
        const long double room = growing ? high - a - size : a - size - low;
        if (!(room > 2 * step)) continue;
        long double stretch = std::floor(room / step) - 2;
        if (stretch < 1) continue;
        if (stretch > static_cast<long double>(k)) stretch = static_cast<long double>(k);
        const int64_t n = static_cast<int64_t>(stretch);
        // n · step is a multiple of the unit below the binade's width, so both operations are exact.
        s = s3 + static_cast<long double>(n) * d2;
        k -= n;
    }
    return s;
}

}  // namespace stats
