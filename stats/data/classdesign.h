// The model side of the class-design dialog: the free class bounds as the user types them, the
// text that lists the classes of a fixed division, a new class count with a rounded start and
// width, and the step that turns the typed bounds into the grouping's free division.
#pragma once

#include <memory>
#include <string>

#include "stats/data/grouping.h"
#include "common/records/mylist.h"

namespace stats {

// One free bound: the text as typed, its value, and whether the text reads as a number.
struct tfreerecord {
    extended value = MissingReal;
    std::string text;
    bool valid = false;
    // Takes a typed text: the value and the valid flag from TextToReal.
    void SetText(const std::string& typed);
};

// The bounds the list grid edits. Every record may be left, so every record is valid for the
// grid and none counts as empty.
class tfreerecords : public common::townedlist<tfreerecord> {
public:
    bool IsEmptyItem(int) const override { return false; }
    bool IsValidItem(int) const override { return true; }
    std::unique_ptr<tfreerecord> NewItem() const override { return std::make_unique<tfreerecord>(); }
};

// Empties the records and gives them one per text of the free division.
void LoadFreeRecords(const tfreeindeling& free, tfreerecords& records);

// The free division from the records: invalid records go, the rest are sorted by value and the
// later of equal bounds go too; the division becomes 1 (free) when the unequal page is active and
// at least 3 bounds remain, else 0.
void StoreFreeRecords(tfreerecords& records, tindeling& grouping, bool unequalpage);

// "Boundaries classes:", two line breaks and the bounds of the fixed division (integer variables
// rounded, others with the variable's decimals, long lists shortened); empty without a start and a
// positive width, or when a bound is out of reach.
std::string ClassBoundariesText(const tindeling& grouping);

// A new class count (2 to 100): the fixed division takes it and, when the variable was copied
// from a source, a rounded start and width for the source's observed range (more than 5 values of
// the same kind) or else the variable's design range. False, and nothing changed, for other counts.
bool ChangeClassCount(tindeling& grouping, int count);

}  // namespace stats
