// Operations on the variables of a data set: deleting, inserting and replacing a variable with
// every case converted, listing variables by type, checking a variable definition, turning a
// text variable into day numbers, marking summaries out of date; the shared text tables; and the
// count records with which the dancing-samples module counts a population per group and class.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"

namespace stats {

// ---------------------------------------------------------------- text tables
// Short date formats, index 0 .. 7.
extern const std::array<const char*, 8> DateFormats;
// Kind names shown by the variable design and import windows, index 0 .. 6.
extern const std::array<const char*, 7> VariableKindNames;
// The 40 squares of the property-trading board, from "Go" on, and the suffix of each name
// (" Avenue", " Railroad", " Place", or empty where the name stands alone).
extern const std::array<const char*, 40> BoardSquareNames;
extern const std::array<const char*, 40> BoardSquareSuffixes;

// ---------------------------------------------------------------- variables of a data set
// Removes the variable (one of the data set's own) and converts every case; nothing happens for
// a variable that is not in the data set.
void DeleteVariable(tsetup& dataset, const tvariabele* variable);
// With old given (one of the data set's own), the new variable takes old's place and its values
// are old's converted to the new kind. Without old, it is appended (position -2) or inserted
// after the variable at position (0-based; -1 puts it first), its values taken from the
// variable its `source` names (none: missing values). Returns the variable as it now stands in
// the data set.
tvariabele& InsertVariable(tsetup& dataset, const tvariabele* old, std::unique_ptr<tvariabele> added, int position);

// Makes a changed copy of the variable list (tvarlist::CreateCopy, laid out by the caller) the
// data set's list: with convertcases every case is converted to it first (needed whenever
// variables were added, removed, moved or changed kind); each copy takes its source's identity
// and place (formula variable, groupings of a split), and no source reference outlives the call.
void TakeOverVariables(tsetup& dataset, std::unique_ptr<tvarlist> list, bool convertcases);

// The names of the variables whose type shares a bit with mask, in data-set order, each with its
// variable. With onlywithvalues the summaries are brought up to date first and only variables
// with at least `minimum` values are listed.
using tvariablelist = std::vector<std::pair<std::string, tvariabele*>>;
void ListVariables(tsetup& dataset, tvariablelist& list, bool onlywithvalues, int mask, int minimum);

// True when the definition is usable; otherwise false and the message names the first fault.
// Only checks: the variable is left exactly as it was.
bool CheckVariableDefinition(const tvariabele& variable, std::string& message);

// Fills the target variable of every case with the day number of the source text variable's
// date read in DateFormats[formatindex]: round(date - offset) + 1, so the offset day is day 1; a
// text that is no date gives the missing value. A real target gets a real, others an integer.
void ConvertDateVariable(tsetup& dataset, const tvariabele& source, tvariabele& target, int formatindex,
                         rtl::TDateTime offset);

// Marks the summary of every variable out of date.
void InvalidateVariableSummaries(tsetup& dataset);

// ---------------------------------------------------------------- count records
// The cases of a count: references to cases of a data set (not owned).
using tcaselist = std::vector<tpersoon*>;

class ttelgeg {
public:
    explicit ttelgeg(int classes = 0) : counts(size_t(std::max(classes, 0)), 0) {}
    static ttelgeg Create(int classes) { return ttelgeg(classes); }
    // The five reals, count, first, last and the counts; no case list.
    static ttelgeg CreateCopy(const ttelgeg& other);

    // Counts the cases at positions first .. last of the list, which is sorted by work value,
    // into the classes of the grouping (a label grouping unless the edition counts every variable
    // by the equal classes, or equal classes), and computes the
    // range's minimum, maximum, median and quartiles; maxcount becomes at least every class count.
    void CountRange(tcaselist& list, int first, int last, const tindeling& grouping, int32_t& maxcount);
    // Shuffles the case list.
    void Shuffle();

    extended minimum = 0;
    extended maximum = 0;
    extended median = 0;
    extended lowerquartile = 0;
    extended upperquartile = 0;
    int32_t count = 0;
    int32_t first = 0;
    int32_t last = 0;
    std::vector<int32_t> counts;  // cases per class
    tcaselist cases;              // cases the module shuffles
};

// One count record per group number.
class ttelgegmat : public std::vector<ttelgeg> {
public:
    using std::vector<ttelgeg>::vector;
    static ttelgegmat CreateCopy(const ttelgegmat& other);
};

// Counts the selected cases whose group number (their integer work field, groupindex) is not
// missing into the records, one per group number (all into records[0] when the current data set
// is not split). The list receives those cases sorted by group number and work value; maxcount
// is the largest class count, maxfraction the largest share of one class in a group.
void CountPopulationByGroup(tsetup& dataset, ttelgegmat& records, const tindeling& grouping, int32_t& maxcount,
                            tcaselist& list, extended& maxfraction);

}  // namespace stats
