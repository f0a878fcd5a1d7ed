/*
 * Changes a data set's case list and selection marks in place. Removing or flipping cases adjusts
 * deselectedcount by hand, as nothing here recounts the list, and puts the variable summaries out
 * of date. tunselectedaside does the same for a limited time and reverses it in its destructor.
 */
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
    // Reads the mark after the flip: a case now selected takes one off the count.
    ds.deselectedcount += c.selected() ? -1 : 1;
    InvalidateVariableSummaries(ds);
}

bool DeleteCase(tsetup& ds, int index) {
    if (index < 0 || index >= ds.cases->Count()) return false;
    // Must come before the deletion, which takes the mark away with the case.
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
    // Catches a range wholly outside the list: 12 .. 15 of 10 cases is cut to 12 .. 10.
    if (first > last) return 0;
    auto& items = ds.cases->Items();
    // Record numbers become a half-open range of positions: 1 .. 3 covers positions 0, 1 and 2.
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

tunselectedaside::tunselectedaside(tsetup& dataset) : dataset_(dataset), deselected_(dataset.deselectedcount) {
    // One pass, so that a large filtered-out part costs no more than the list's length.
    std::vector<std::unique_ptr<tpersoon>>& items = dataset.cases->Items();
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Until an unselected case is met this moves a pointer onto itself, which leaves a
        // unique_ptr unchanged.
        if (items[i]->selected()) items[kept++] = std::move(items[i]);
        else aside_.emplace_back(int(i), std::move(items[i]));
    }
    items.resize(kept);
    dataset.deselectedcount = 0;
}

tunselectedaside::~tunselectedaside() {
    std::vector<std::unique_ptr<tpersoon>>& items = dataset_.cases->Items();
    std::vector<std::unique_ptr<tpersoon>> merged;
    merged.reserve(items.size() + aside_.size());
    size_t next = 0;
    // Each case returns once the merged list has reached its old length. With B and D aside from A
    // B C D, position 1 waits for A and position 3 for C.
    for (auto& [position, c] : aside_) {
        while (int(merged.size()) < position && next < items.size()) merged.push_back(std::move(items[next++]));
        merged.push_back(std::move(c));
    }
    while (next < items.size()) merged.push_back(std::move(items[next++]));
    items = std::move(merged);
    // Puts back the saved count without recounting, so it holds only if the selection marks were
    // left alone meanwhile.
    dataset_.deselectedcount = deselected_;
}

}  // namespace stats
