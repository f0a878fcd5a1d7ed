/*
 * Computes the F table and the Kruskal-Wallis K from one list of observations. calculate gathers
 * the cases that have both a class and a value, and Compute checks the classes, appends the
 * closing point and runs the ranks and then the squares. The ranks leave the list sorted, which
 * the graph later relies on for its smallest and largest value. Each of the two parts ends in its
 * own flag, so one can be valid while the other is not, and results are to be read only behind
 * their flag.
 */
#include "classic/analysis/classicanova.h"

#include <cmath>
#include <utility>

#include "stats/analysis/onewayanova.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/app/globals.h"
#include "stats/math/matrices.h"
#include "stats/numerics/gammanormal.h"

namespace classic {

namespace {

// The data set's missing real: the closing point lies beyond every observation.
constexpr extended ClosingValue = 1e100L;

}  // namespace

void SortPoints(std::vector<tanovapoint>& points, int64_t first, int64_t last) {
    while (first < last) {
        // A copy of the value, since the exchanges may move the middle element. The indices are
        // signed because j can end at first - 1, which is -1 for a range from 0.
        const extended pivot = points[size_t((first + last) / 2)].value;
        int64_t i = first, j = last;
        while (i <= j) {
            while (points[size_t(i)].value < pivot) ++i;
            while (points[size_t(j)].value > pivot) --j;
            // Equal values are exchanged too, so both indices keep moving: 2 2 2 2 ends with i = 2
            // and j = 1, an even split.
            if (i <= j) {
                std::swap(points[size_t(i)], points[size_t(j)]);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller part; the larger one goes round the loop.
        if (j - first < last - i) {
            SortPoints(points, first, j);
            first = i;
        } else {
            SortPoints(points, i, last);
            last = j;
        }
    }
}

bool tclassicanova::calculate(stats::tsetup& dataset, const stats::tvariabele& dependent) {
    // Cleared before the first return, so a refused call cannot leave the flags of an earlier one
    // standing.
    anovavalid = rankvalid = false;
    points.clear();
    N = 0;
    const stats::tindeling* grouping = dataset.firstgrouping.get();
    if (!grouping) return false;
    const size_t classes = grouping->titles.size();
    if (classes > size_t(MaxClassIndex) + 1) return false;
    // Case classes left behind by an earlier grouping would point into the wrong classes.
    stats::UpdateCaseGroups(dataset);
    if (!dataset.firstclassesvalid) return false;
    // One place more than the cases, for the closing point.
    points.reserve(size_t(dataset.cases->Count()) + 1);
    for (const stats::tpersoon& c : *dataset.cases) {
        const int32_t cls = c.firstclass();
        if (cls == stats::MissingInteger) continue;
        extended v = 0;
        if (!stats::GetCaseValue(dataset, dependent, c, v)) continue;
        points.push_back({cls, v});
    }
    return Compute(int32_t(classes));
}

bool tclassicanova::Compute(int32_t classes) {
    anovavalid = rankvalid = false;
    classcount = classes;
    sumsquares.assign(size_t(classes), 0);
    sums.assign(size_t(classes), 0);
    ranksums.assign(size_t(classes), 0);
    counts.assign(size_t(classes), 0);
    drawn.assign(size_t(classes), 0);
    meanrow.assign(size_t(classes), 0);
    // The classes are checked before Ranks and Squares use them as indices without a test.
    for (const tanovapoint& p : points) {
        if (p.classindex < 0 || p.classindex >= classes || p.classindex > MaxClassIndex) {
            points.clear();
            N = filled = 0;
            return false;
        }
        ++counts[size_t(p.classindex)];
    }
    N = int32_t(points.size());
    filled = 0;
    for (int32_t n : counts) filled += n > 0;
    // Its class -1 fits no array, so the sort and the sums stop at N - 1 and only the tie walk
    // looks at index N.
    points.push_back({-1, ClosingValue});
    Ranks();
    Squares();
    return true;
}

void tclassicanova::Ranks() {
    SortPoints(points, 0, int64_t(N) - 1);
    T = 0;
    if (N < 1) return;
    int64_t c = 0;
    extended open = points[0].value;
    for (int64_t i = 1; i <= N; ++i) {
        if (points[size_t(i)].value == open) continue;
        // The run c .. i-1 holds the ranks c + 1 to i, and its members share their mean. In 1 2 2
        // 3 the twos have c = 1 and i = 3, so rank 2.5, and add 8 - 2 = 6 to T.
        const extended rank = extended(c + 1 + i) / 2;
        for (int64_t j = c; j < i; ++j) ranksums[size_t(points[size_t(j)].classindex)] += rank;
        const extended t = extended(i - c);
        T += t * t * t - t;
        c = i;
        open = points[size_t(i)].value;
    }
    extended S = 0;
    for (int32_t i = 0; i < classcount; ++i)
        if (counts[size_t(i)] > 0) S += ranksums[size_t(i)] * ranksums[size_t(i)] / counts[size_t(i)];
    rankvalid = stats::KruskalWallisK(S, N, T, K);
}

void tclassicanova::Squares() {
    for (int32_t i = 0; i < N; ++i) {
        const tanovapoint& p = points[size_t(i)];
        sums[size_t(p.classindex)] += p.value;
        sumsquares[size_t(p.classindex)] += p.value * p.value;
    }
    // Q is the raw sum of squares, A the sum of squared class sums over their counts. For classes
    // {1, 2} and {6}, Q = 41, A = 40.5 and the grand term is 81 / 3 = 27, so SSB = 13.5 and SSW =
    // 0.5.
    extended Q = 0, A = 0;
    grandsum = 0;
    for (int32_t i = 0; i < classcount; ++i) {
        Q += sumsquares[size_t(i)];
        grandsum += sums[size_t(i)];
        if (counts[size_t(i)] > 0) A += sums[size_t(i)] * sums[size_t(i)] / counts[size_t(i)];
    }
    // One filled class, no observation, or as many observations as filled classes leave a mean
    // square without degrees of freedom.
    if (N < 1 || DfBetween() < 1 || DfWithin() < 1) return;
    SSB = A - grandsum * grandsum / N;
    SSW = Q - A;
    SST = Q - grandsum * grandsum / N;
    MSB = SSB / DfBetween();
    MSW = SSW / DfWithin();
    // Sums that overflowed are turned down here. An MSW of 0 still counts as valid.
    anovavalid = std::isfinite(SSB) && std::isfinite(SSW);
}

extended tclassicanova::FProbability() const { return stats::FisherUpperTail(DfBetween(), DfWithin(), F()); }

extended tclassicanova::KProbability() const { return stats::ChiSquareUpperTail(DfBetween(), K); }

// On false, rank keeps the value it had.
bool tclassicanova::MeanRank(int32_t classindex, extended& rank) const {
    if (!rankvalid || classindex < 0 || classindex >= classcount || counts[size_t(classindex)] < 1) return false;
    rank = ranksums[size_t(classindex)] / counts[size_t(classindex)];
    return true;
}

}  // namespace classic
