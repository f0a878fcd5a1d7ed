// A division of the data set into classes by one grouping variable, or by two: the groupings go
// into the data set, every case gets its class in each and its combined class, and the per-class
// statistics of both groupings are rebuilt. The divide dialog, the charts, the analyses and the
// aggregation all read the division from the data set.
#pragma once

#include <cstdint>
#include <memory>

#include "stats/data/dataset.h"

namespace stats {

// The combined class of a case: with a second grouping class1 * count2 + class2, or the missing
// integer when either class is missing; without one class1.
int32_t CombinedClass(int32_t class1, int32_t class2, int32_t count2, bool hassecond);

// Puts the division into the data set, replacing the one it had. A lone second grouping becomes
// the first. Without any grouping the data set is left undivided: classes 0, counts 1.
// Afterwards: grouped, firstclasscount, secondclasscount and groupcount as the groupings give
// them (their title counts, 1 without one), every case's firstclass, secondclass and groupindex
// (the combined class), and the per-class statistics of both groupings over the selected cases.
// A grouping must be bound to its variable. The older edition (caseclassesonly) builds no
// statistics: it only stores the cases' classes, and without a first grouping leaves their first
// classes as they were.
void ApplyDivision(tsetup& dataset, std::unique_ptr<tindeling> first, std::unique_ptr<tindeling> second);

}  // namespace stats
