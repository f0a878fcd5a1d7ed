// The one-way analysis of variance of a numeric dependent variable over the classes of the data
// set's first grouping: per-class sums, Levene's test for equal variances (deviations from the
// class means or medians), the Kruskal-Wallis test with its tie correction, the table of sums of
// squares, Tukey-Kramer comparisons of every pair of classes and the homogeneous subsets at
// alpha = .05. The window of the analysis shows what this object holds; it keeps nothing of the
// data set between runs but pointers to the cases of the last run.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/descriptives.h"

namespace stats {

// One class of the comparisons, in the order of means.
class tgroup : public tstatistic {
public:
    std::bitset<256> subsets;  // the homogeneous subsets the class belongs to
    std::string title;
    bool used = false;          // has been the anchor of a subset
    int32_t classindex = 0;     // its index in the grouping
};

// One pair of classes (first < second, positions in the list it belongs to).
struct tposthoc {
    std::string name;  // "first - second" by class titles (grouping order only)
    int32_t first = 0;
    int32_t second = 0;
    extended difference = 0;   // mean of first minus mean of second
    extended probability = 0;  // Tukey-Kramer probability
};

// A case that takes part, with its dependent value and class.
// The value comes first so that an entry takes 32 bytes, not 48.
struct tanovacase {
    extended value = 0;
    tpersoon* person = nullptr;  // owned by the data set
    int32_t classindex = 0;
};

// The Kruskal-Wallis statistic of N observations with the tie correction: S is the sum over the
// classes holding observations of (rank sum)² / count, T the tie sum of t³ - t. False when the
// correction leaves nothing (all values equal) or the result is not finite.
bool KruskalWallisK(extended S, int32_t N, extended T, extended& K);

class tonewayanova {
public:
    // Why Prepare gave no results.
    enum tstatus {
        notprepared,   // no grouping in force or no dependent variable
        emptyclass,    // the class `emptyclassindex` has no included case
        notavailable,  // fewer than two classes, N <= k, or the computation failed (see below why)
        ready,
    };

    // Gathers the included cases (selected, in a class of the data set's first grouping, with a
    // value of the dependent variable), refills the data set's class records (`firststats`) and
    // computes Levene's test with the class medians when `levenemedian`, else with the means;
    // then runs Calculate. Nothing is computed when the data set is not divided or `dependent`
    // is null. The cases' marks are cleared and set for the included ones.
    tstatus Prepare(tsetup& dataset, const tvariabele* dependent, bool levenemedian);

    // Kruskal-Wallis (its failure only clears kruskalready), the table of sums of squares and
    // the post hoc comparisons; false when the table or the comparisons cannot be computed (no
    // spread within the classes, more than 256 subsets).
    bool Calculate();

    // Everything absent, as before the first run.
    void Clear();

    // The table's derived values (only meaningful when anovaready).
    extended F() const { return MSB / MSW; }
    extended FProbability() const;
    // The Kruskal-Wallis probability P(chi-square > K) with k - 1 degrees of freedom.
    extended KProbability() const;
    // The mean rank of a class; MissingReal when Kruskal-Wallis is not ready or the class empty.
    extended MeanRank(int classindex) const;

    tstatus status = notprepared;
    int32_t emptyclassindex = -1;
    std::vector<tposthoc> pairs;        // grouping order
    std::vector<tposthoc> sortedpairs;  // positions in `sorted`
    std::vector<tgroup> sorted;         // the classes by ascending mean
    int32_t subsetcount = 0;
    int32_t k = 0;
    int32_t N = 0;
    extended SST = 0, SSB = 0, SSW = 0, MSB = 0, MSW = 0;
    extended K = MissingReal;
    extended T = 0;  // the tie sum of t³ - t over the runs of equal values
    bool anovaready = false;
    // Why an analysis was not available: too few cases for the classes (each case a class of
    // its own), or no value that differs from its class mean, which leaves nothing to divide by.
    bool TooFewCases() const { return k < 2 || N <= k; }
    bool withoutspread = false;
    // The homogeneous subsets ran past the 256 that can be numbered (many classes whose means
    // climb step by step chain a subset from almost every class).
    bool toomanysubsets = false;
    bool kruskalready = false;
    extended levene = MissingReal;             // W; MissingReal when its denominator is 0
    extended leveneprobability = MissingReal;
    std::vector<tanovacase> included;  // data-set order; by value after Calculate
    std::vector<extended> ranksums;    // R_i per class index
    extended grandsum = 0;             // G
    // The class records of this run (shared with the data set's `firststats`).
    std::vector<std::shared_ptr<tstatistic>> classes;
    std::vector<std::string> titles;
    const tvariabele* dependent = nullptr;

private:
    // A case's position (`second`) with an order-preserving integer form of its value: 16 bytes
    // to sort where an entry takes 32.
    using tsortkey = tvaluekey;
    // Fills keys_ for `included` and sorts them by value (ties in list order); false when the
    // keys cannot stand for the values.
    bool SortKeys();
    // Sorts `included` by value (ties in list order), unless it is so already.
    void SortIncludedByValue();
    // Each class's median, from `included` sorted by value.
    void MediansOfSortedClasses();
    bool KruskalWallis();
    bool FillPostHoc();

    std::vector<tsortkey> keys_, room_;  // room kept from one run to the next, as for `included`
    std::vector<tanovacase> byvalue_;    // room the sort gathers `included` into, kept likewise
    bool sortedbyvalue_ = false;         // `included` is in value order
};

}  // namespace stats
