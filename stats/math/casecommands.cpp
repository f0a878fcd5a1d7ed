#include "stats/math/casecommands.h"

#include <algorithm>

#include "stats/math/variableops.h"

namespace stats {

void InsertBlankCase(tsetup& ds, int index) {
    index = std::clamp(index, 0, ds.cases->Count());
    ds.cases->Insert(index, ds.cases->NewItem());
}

void ToggleCaseSelection(tsetup& ds, int index) {
    if (index < 0 || index >= ds.cases->Count()) return;
    tpersoon& c = (*ds.cases)[index];
    c.setselected(!c.selected());
    ds.deselectedcount += c.selected() ? -1 : 1;
    InvalidateVariableSummaries(ds);
}

bool DeleteCase(tsetup& ds, int index) {
    if (index < 0 || index >= ds.cases->Count()) return false;
    if (!(*ds.cases)[index].selected()) --ds.deselectedcount;
    ds.cases->Delete(index);
    InvalidateVariableSummaries(ds);
    ds.changed = true;
    return true;
}

int DeleteCaseRange(tsetup& ds, int first, int last) {
    if (first > last) return 0;
    first = std::max(first, 1);
    last = std::min(last, ds.cases->Count());
    if (first > last) return 0;
    auto& items = ds.cases->Items();
    const auto from = items.begin() + (first - 1), to = items.begin() + last;
    const auto unselected = std::count_if(from, to, [](const auto& c) { return !c->selected(); });
    items.erase(from, to);
    ds.deselectedcount -= int32_t(unselected);
    InvalidateVariableSummaries(ds);
    ds.changed = true;
    return last - first + 1;
}

int DeleteUnselectedCases(tsetup& ds) {
    const auto removed = std::erase_if(ds.cases->Items(), [](const auto& c) { return !c->selected(); });
    ds.deselectedcount = 0;
    InvalidateVariableSummaries(ds);
    ds.changed = true;
    return int(removed);
}

void UndoSelection(tsetup& ds) {
    for (tpersoon& c : *ds.cases) c.setselected(true);
    InvalidateVariableSummaries(ds);
    ds.deselectedcount = 0;
}

void UndoDivision(tsetup& ds) {
    ds.grouped = false;
    for (tpersoon& c : *ds.cases) c.setgroupindex(MissingInteger);
    ds.firstgrouping.reset();
    ds.secondgrouping.reset();
}

void CancelDivision(tsetup& ds) {
    if (!ds.grouped) return;
    ds.grouped = false;
    ds.firstgrouping.reset();
    ds.secondgrouping.reset();
    for (tpersoon& c : *ds.cases) c.setgroupindex(0);
}

}  // namespace stats
