// The one-way analysis of variance and the Kruskal-Wallis test of Tabulon Classic. It reads the
// class that the data set keeps for each case (UpdateCaseGroups) rather than per-class summaries,
// sorts one list of observations and fills six per-class arrays from it.
//
//   classic::tclassicanova a;
//   bool ok = a.calculate(dataset, dependent);   // false: the observations could not be collected
//   if (a.anovavalid) ... a.SSB, a.MSW, a.F() ...
//   if (a.rankvalid)  ... a.K, a.KProbability() ...
//
// Classes without observations keep their entries (name, count 0) but do not count in the
// degrees of freedom: k is the number of classes that hold observations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace classic {

using extended = rtl::extended;

// One observation: its class and its value. The list ends with a closing point (class -1,
// value 1e100, beyond every observation) that the tie walk stops on.
struct tanovapoint {
    int32_t classindex = 0;
    extended value = 0;
};

// Sorts points[first .. last] ascending by value: quicksort on the middle element, both indices
// stepped after every exchange. The larger part is handled in the loop, so the stack stays small
// whatever the data.
void SortPoints(std::vector<tanovapoint>& points, int64_t first, int64_t last);

class tclassicanova {
public:
    // Class indices run from 0 to this; a grouping of more classes is refused.
    static constexpr int32_t MaxClassIndex = 1000;

    // Brings the data set's case classes up to date when they are not, allocates the arrays for
    // the classes of its first grouping, collects every case with a class and a value of the
    // dependent variable, then computes ranks and sums of squares. False when the observations
    // could not be collected (no grouping, more than 1001 classes, a class beyond the grouping);
    // the two valid flags then stay false.
    bool calculate(stats::tsetup& dataset, const stats::tvariabele& dependent);

    // The computation over the points already in `points` (no closing point yet) for the
    // number of classes: the arrays, N, ranks and sums of squares. Used by calculate; false when
    // a point's class lies outside the arrays.
    bool Compute(int32_t classes);

    // Classes with at least one observation.
    int32_t FilledClasses() const { return filled; }
    // Degrees of freedom between and within.
    int32_t DfBetween() const { return filled - 1; }
    int32_t DfWithin() const { return N - filled; }
    extended F() const { return MSB / MSW; }
    extended FProbability() const;
    extended KProbability() const;
    // rank sum / count, or false for an empty class or without a valid rank computation.
    bool MeanRank(int32_t classindex, extended& rank) const;

    std::vector<tanovapoint> points;
    int32_t classcount = 0;
    int32_t filled = 0;
    int32_t N = 0;
    extended grandsum = 0;
    extended SST = 0, SSB = 0, SSW = 0, MSB = 0, MSW = 0, K = 0;
    extended T = 0;  // tie sum of t³ - t over the runs of equal values
    bool anovavalid = false;
    bool rankvalid = false;
    // Per class.
    std::vector<extended> sumsquares, sums, ranksums;
    std::vector<int32_t> counts, drawn, meanrow;

private:
    void Ranks();
    void Squares();
};

}  // namespace classic
