/*
 * Installs one or two groupings in a data set and gives each case a single index that combines its
 * classes. The old division and its statistics are dropped first, then the first grouping is
 * processed, then the second. The indices come last because they read the classes and the second
 * class count those steps leave behind.
 */
#include "stats/math/division.h"

#include <utility>

#include "stats/app/edition.h"
#include "stats/math/descriptives.h"

namespace stats {

int32_t CombinedClass(int32_t class1, int32_t class2, int32_t count2, bool hassecond) {
    if (!hassecond) return class1;
    if (class1 == MissingInteger || class2 == MissingInteger) return MissingInteger;
    // With class1 2, count2 4 and class2 1 this gives 9. The 64-bit product cannot overflow, so
    // the range check sees the true value.
    const int64_t k = int64_t(class1) * count2 + class2;
    // Classes come from the groupings and stay far inside the range; anything else has no class.
    if (k < 0 || k >= MissingInteger) return MissingInteger;
    return int32_t(k);
}

void ApplyDivision(tsetup& dataset, std::unique_ptr<tindeling> first, std::unique_ptr<tindeling> second) {
    const bool classesonly = Edition().caseclassesonly;
    // The move leaves second null, so the code below takes the path for a single grouping.
    if (!first && second) first = std::move(second);
    dataset.secondgrouping.reset();
    dataset.firstgrouping = std::move(first);
    dataset.firststatsvalid = false;
    dataset.firstclassesvalid = false;
    dataset.secondstatsvalid = false;
    dataset.secondclassesvalid = false;
    dataset.grouped = dataset.firstgrouping != nullptr;
    dataset.firststats.clear();
    dataset.secondstats.clear();
    if (dataset.firstgrouping) {
        dataset.firstclasscount = int32_t(dataset.firstgrouping->titles.size());
        if (classesonly) UpdateCaseGroups(dataset);
        else ComputeGroupStatistics(dataset);
    } else {
        dataset.firstclasscount = 1;
        if (!classesonly)
            for (tpersoon& c : *dataset.cases) c.setfirstclass(0);
    }
    if (second) {
        dataset.secondgrouping = std::move(second);
        if (classesonly) UpdateCaseSubgroups(dataset);
        else ComputeSubgroupStatistics(dataset);
        dataset.secondclasscount = int32_t(dataset.secondgrouping->titles.size());
    } else {
        dataset.secondclasscount = 1;
        for (tpersoon& c : *dataset.cases) c.setsecondclass(0);
    }
    const bool hassecond = dataset.secondgrouping != nullptr;
    for (tpersoon& c : *dataset.cases)
        c.setgroupindex(CombinedClass(c.firstclass(), c.secondclass(), dataset.secondclasscount, hassecond));
    // Three first classes and four second ones give 12, matching combined indices 0 to 11; an
    // absent second grouping contributes a factor of 1.
    dataset.groupcount = dataset.firstclasscount * dataset.secondclasscount;
}

}  // namespace stats
