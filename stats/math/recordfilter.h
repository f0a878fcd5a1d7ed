// The record filter by one variable: a case keeps its selection mark only when its value passes
// the test, by the value labels or answer options chosen or by a comparison with a number. A
// filter only narrows the selection: a case already excluded stays excluded. Each filter counts
// the excluded cases afresh into the data set's unselected count and returns that count; every
// variable's summary goes out of date.
#pragma once

#include <cstdint>
#include <vector>

#include "stats/data/dataset.h"

namespace stats {

// The comparisons of the value filter, in the order its list shows them: "<", "<=", "=", ">=",
// ">", "**" (the missing value).
enum class tcomparison { Less, LessEqual, Equal, GreaterEqual, Greater, Missing };
inline constexpr const char* ComparisonTexts[] = {"<", "<=", "=", ">=", ">", "**"};

// Answer-set variable: a case stays selected when its answers share an option with the chosen
// set. An empty set excludes every case.
int FilterByAnswers(tsetup& dataset, const tvariabele& variable, uint64_t chosen);
// Integer and labels variables: a case stays selected when its value is one of the chosen
// label values. No values excludes every case.
int FilterByLabelValues(tsetup& dataset, const tvariabele& variable, const std::vector<int32_t>& values);
// Integer, labels and real variables: a case without a value stays selected under every
// comparison but "**", which keeps exactly those cases; a case with one stays selected when
// value <op> bound holds.
int FilterByValue(tsetup& dataset, const tvariabele& variable, tcomparison comparison, extended bound);
// The unselected count made again from the cases' marks; returned.
int RecountUnselected(tsetup& dataset);

}  // namespace stats
