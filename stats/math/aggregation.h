// Aggregation: the selected cases of a data set turned into a new data set with one row per value
// of an aggregation variable and, per row, the means, sums, counts, counts per category and
// percentages per category of chosen variables, each per class of the data set's division.
// The source data set is not changed (its division is brought up to date first).
#pragma once

#include <memory>
#include <vector>

#include "stats/data/dataset.h"

namespace stats {

// The statistics a variable can be aggregated by (bits of a set).
inline constexpr int AggregateMean = 1;
inline constexpr int AggregateSum = 2;
inline constexpr int AggregateCount = 4;
inline constexpr int AggregateCountCategory = 8;
inline constexpr int AggregatePercentCategory = 16;
inline constexpr int AggregateKinds = 5;  // the bits above, 1 << 0 .. 1 << 4

// Mean, Sum and Count apply to every variable but answer sets; the two per-category statistics
// to answer sets and label variables only.
bool AggregateApplies(const tvariabele& variable, int statistic);

struct taggregatechoice {
    const tvariabele* variable = nullptr;  // a variable of the source data set
    int statistics = 0;                    // the chosen bits; those that do not apply are ignored
};

// The aggregated data set. Its first variable is a copy of `by` with its labels shown; then,
// for every choice with statistics in the order given: name_Mean (real, decimals + 2), name_Sum
// (the variable's kind and decimals; rounded unless real), name_Count (integer), name_<category>
// (integer) and name%_<category> (real), each per class of the division, with the class suffix
// "_" + first title (+ "_" + second title) when the data set is divided. Blanks are taken out of
// the names, and a name that is then taken is made unique. Rows: one per value label first for a
// label variable `by`, then one per value in order of first occurrence (a missing value is a
// value too), found through a hash map; an answer-set `by` gives every selected case its own
// row. A case whose class is missing adds nothing. The result counts as unchanged.
std::unique_ptr<tsetup> AggregateDataSet(tsetup& source, const tvariabele& by,
                                         const std::vector<taggregatechoice>& choices);

}  // namespace stats
