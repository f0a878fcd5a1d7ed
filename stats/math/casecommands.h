// The data table's record and selection commands as operations on the data set: inserting,
// deleting and (de)selecting single cases, deleting a range of cases or every unselected one in
// one pass over the case list, undoing the selection and undoing a division.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "stats/data/dataset.h"

namespace stats {

// A copy of the blank case at the index (0 .. case count; past the end appends). The data set
// is not marked changed.
void InsertBlankCase(tsetup& dataset, int index);
// Flips the case's selection mark and keeps the unselected count; every summary goes out of
// date. Nothing for an index outside the cases.
void ToggleCaseSelection(tsetup& dataset, int index);
// Removes the case at the index (an unselected one lowers the count) and marks the data set
// changed; false for an index outside the cases.
bool DeleteCase(tsetup& dataset, int index);
// Removes the cases with record numbers first .. last (from 1; numbers outside 1 .. case count
// are skipped) in one pass; a first number above the last removes nothing. Unselected cases
// among them lower the count; the data set is marked changed when a case went. Returns the
// number removed.
int DeleteCaseRange(tsetup& dataset, int first, int last);
// Removes every unselected case in one pass; the count becomes 0 and the data set is marked
// changed. Returns the number removed.
int DeleteUnselectedCases(tsetup& dataset);
// Every case selected, the count 0, every summary out of date.
void UndoSelection(tsetup& dataset);
// The menu's "Undo division": the division flag cleared, both groupings freed, every case's
// combined class the missing integer; the selection is left as it is.
void UndoDivision(tsetup& dataset);
// The division undone after the variables changed: nothing when the data set is not divided;
// otherwise the flag cleared, both groupings freed, every case's combined class 0. The
// selection marks and the unselected count stay.
void CancelDivision(tsetup& dataset);

// While one lives the unselected cases are out of the case list (a window that takes every case
// of the list works on the cases the filter selects, and the unselected count is 0); when it
// ends they are back at their places, in the order they had, with the count as it was. The
// cases the list holds then must be the ones it held, in their order.
class tunselectedaside {
public:
    explicit tunselectedaside(tsetup& dataset);
    ~tunselectedaside();
    tunselectedaside(const tunselectedaside&) = delete;
    tunselectedaside& operator=(const tunselectedaside&) = delete;

    int Count() const { return int(aside_.size()); }

private:
    tsetup& dataset_;
    int32_t deselected_;
    std::vector<std::pair<int, std::unique_ptr<tpersoon>>> aside_;  // position, case; ascending
};

}  // namespace stats
