// The summary of a list of values in ascending order (count, sums, mean, SD, extremes, median,
// quartiles, skewness and kurtosis), the values read through `at(i)`: a sorted list of values and
// a list that keeps only the places of its values compute it the same way, bit for bit.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/rtl/rtl.h"
#include "stats/math/descriptives.h"
#include "stats/math/samplestats.h"

namespace stats {

// The sums of the values' deviations from their mean: squared, cubed, to the fourth power and
// absolute.
struct tdeviationsums {
    extended d2 = 0, d3 = 0, d4 = 0, dabs = 0;
};

// The summary from the count, the sum and the deviation sums of the values, the order statistics
// read through `at(i)` (a few places only); `middleinhalves` is the quartile method of the
// settings profile.
template <class At>
void SummaryFromSums(tuitkomst& u, int n, extended sum, const tdeviationsums& sums, const At& at, bool middleinhalves) {
    u.count = n;
    u.sum = sum;
    u.roundedsum = sum >= 0 && sum < 100000 ? int32_t(rtl::Round(sum)) : 0;
    u.mean = n >= 1 ? sum / n : MissingReal;
    const extended d2 = sums.d2, d3 = sums.d3, d4 = sums.d4, dabs = sums.dabs;
    u.sumsquareddeviations = d2;
    u.momentskewness = d3;
    u.momentkurtosis = d4;
    u.sumabsolutedeviations = dabs;
    u.spreadabsolutedeviations = d2;

    if (n == 0) {
        u.minimum = u.maximum = u.median = u.firstquartile = u.thirdquartile = MissingReal;
        u.sd = u.skewness = u.kurtosis = u.sumabsolutedeviations = MissingReal;
        return;
    }
    u.sd = n > 1 ? std::sqrt(d2 / (n - 1)) : MissingReal;
    u.minimum = at(0);
    u.maximum = at(n - 1);
    if (n == 1) {
        u.median = u.firstquartile = u.thirdquartile = at(0);
        u.skewness = u.kurtosis = u.sumabsolutedeviations = MissingReal;
        return;
    }
    if (n == 2) {
        u.firstquartile = at(0);
        u.thirdquartile = at(1);
        u.median = (at(0) + at(1)) / 2;
        u.skewness = u.kurtosis = MissingReal;
        return;
    }
    u.median = MedianOfSorted(at, 0, n - 1);
    QuartilesOfSorted(at, 0, n - 1, middleinhalves, u.firstquartile, u.thirdquartile);
    const extended nn = n;
    if (d2 != 0) {
        extended g1 = std::sqrt(nn) * d3 / (std::sqrt(d2) * d2);
        u.momentskewness = g1;
        u.skewness = std::sqrt(nn * (nn - 1)) / (nn - 2) * g1;
        extended g2 = nn * d4 / (d2 * d2) - 3;
        u.momentkurtosis = g2;
        u.kurtosis = n > 3 ? (nn - 1) / ((nn - 2) * (nn - 3)) * ((nn + 1) * g2 + 6) : MissingReal;
    } else {
        u.skewness = u.kurtosis = MissingReal;
    }
    u.spreadabsolutedeviations = d2 - dabs * dabs / nn;
}

// The summary of all the values, in two passes over them.
template <class At>
void SummariseSorted(tuitkomst& u, int n, const At& at, bool middleinhalves) {
    extended sum = 0;
    for (int i = 0; i < n; ++i) sum += at(i);
    const extended mean = n >= 1 ? sum / n : MissingReal;
    tdeviationsums sums;
    for (int i = 0; i < n; ++i) {
        extended d = at(i) - mean;
        extended dd = d * d;
        sums.d2 += dd;
        sums.d3 += dd * d;
        sums.d4 += dd * dd;
        sums.dabs += std::fabs(d);
    }
    SummaryFromSums(u, n, sum, sums, at, middleinhalves);
}

}  // namespace stats
