/*
 * Changes the variable list of a data set, checks single definitions, turns date texts into day
 * numbers and counts cases into classes. A change of the list builds a complete new list whose
 * copies point back to the old variables through source; InstallVariables then converts the cases,
 * moves the references and swaps the lists. Counting gathers the selected cases in one list,
 * sorted by group and work value, and hands each group's stretch to CountRange, which relies on
 * that order for its median and quartiles.
 */
#include "stats/math/variableops.h"

#include <algorithm>
#include <unordered_map>

#include "stats/math/descriptives.h"
#include "stats/data/grouping.h"
#include "stats/app/edition.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"

namespace stats {

// ConvertDateVariable picks a format by its position here, so the order is part of its interface.
const std::array<const char*, 8> DateFormats{"d-m-yy",   "m-d-yy",   "d-m-yyyy", "m-d-yyyy",
                                             "yy-d-m",   "yy-m-d",   "yyyy-d-m", "yyyy-m-d"};

// The position is not the kind code: code 1 is an integer variable for KindName, while position 1
// here is Number.
const std::array<const char*, 7> VariableKindNames{"", "Number", "Label", "Text", "Multiple-response", "Integer", "Memo"};

const std::array<const char*, 40> BoardSquareNames{
    "Go",           "Mediterranean",  "Community Chest", "Baltic",         "Income Tax",
    "Reading",      "Oriental",       "Chance",          "Vermont",        "Connecticut",
    "Jail",         "St. Charles",    "Electric Company", "States",        "Virginia",
    "Pennsylvania", "St. James",      "Community Chest", "Tennessee",      "New York",
    "Free Parking", "Kentucky",       "Chance",          "Indiana",        "Illinois",
    "B. & O.",      "Atlantic",       "Ventnor",         "Water Works",    "Marvin Gardens",
    "Go To Jail",   "Pacific",        "North Carolina",  "Community Chest", "Pennsylvania",
    "Short Line",   "Chance",         "Park",            "Luxury Tax",     "Boardwalk"};

// Runs parallel to BoardSquareNames and each filled suffix brings its own leading space. The
// suffix also tells equal names apart: Pennsylvania is a Railroad at index 15 and an Avenue at
// index 34.
const std::array<const char*, 40> BoardSquareSuffixes{
    "",          " Avenue",   "",          " Avenue",   "",          " Railroad", " Avenue",   "",
    " Avenue",   " Avenue",   "",          " Place",    "",          " Avenue",   " Avenue",   " Railroad",
    " Place",    "",          " Avenue",   " Avenue",   "",          " Avenue",   "",          " Avenue",
    " Avenue",   " Railroad", " Avenue",   " Avenue",   "",          "",          "",          " Avenue",
    " Avenue",   "",          " Avenue",   " Railroad", "",          " Place",    "",          ""};

// ---------------------------------------------------------------- variables of a data set

namespace {

int IndexOfVariable(const tvarlist& list, const tvariabele* v) { return v ? list.IndexOf(v) : -1; }

// Converts every case to the new list and installs it. Each copy takes the place of the variable
// it copies: it gets that variable's identity, and references into the old list (the formula
// variable, the groupings of a split) are moved to it. `fresh` is a new variable that only takes
// its values from its source (a duplicate): it takes nobody's place, even when it stands first.
// A split whose variable is gone is removed. The copies' source references end here, with the
// list they pointed into.
void InstallVariables(tsetup& ds, std::unique_ptr<tvarlist> list, const tvariabele* fresh = nullptr,
                      bool convert = true) {
    // Has to come first, while ds.variables is still the old list and the copies still have their
    // source.
    if (convert) RebuildCases(ds, *list);
    std::unordered_map<const tvariabele*, tvariabele*> moved;
    // emplace succeeds only for the first copy of a source, so when two variables share one source
    // the earlier in the list inherits the serial and the references, and the later keeps its own
    // serial.
    for (tvariabele& v : *list)
        if (v.source && &v != fresh && moved.emplace(v.source, &v).second) v.serial = v.source->serial;
    auto follow = [&](const tvariabele* old) -> tvariabele* {
        auto it = moved.find(old);
        return it == moved.end() ? nullptr : it->second;
    };
    // Becomes null when the formula variable has no successor in the new list.
    if (ds.formulavariable) ds.formulavariable = follow(ds.formulavariable);
    bool splitlost = false;
    for (tindeling* g : {ds.firstgrouping.get(), ds.secondgrouping.get()}) {
        if (!g || !g->variable) continue;
        g->variable = follow(g->variable);
        if (!g->variable) splitlost = true;
    }
    // Losing one of the two grouping variables ends the whole split, also when the other variable
    // survives. The counts go to 1, not 0, because undivided data still form one class and one
    // group.
    if (splitlost) {
        ds.grouped = false;
        ds.firstgrouping.reset();
        ds.secondgrouping.reset();
        ds.firstclasscount = ds.secondclasscount = ds.groupcount = 1;
        ds.firststats.clear();
        ds.secondstats.clear();
    }
    // Done even when the split survives, since the statistics and classes were worked out with the
    // old list.
    ds.firststatsvalid = ds.secondstatsvalid = false;
    ds.firstclassesvalid = ds.secondclassesvalid = false;
    for (tvariabele& v : *list) v.source = nullptr;
    ds.variables = std::move(list);
    ResetBlankCase(ds);
}

}  // namespace

// The variable is recognised by its address, not its name; null or a variable from another list
// leaves the data set as it was. Having no copy in the new list, it also drops out as formula
// variable or split variable in InstallVariables.
void DeleteVariable(tsetup& ds, const tvariabele* variable) {
    if (IndexOfVariable(*ds.variables, variable) < 0) return;
    auto list = std::make_unique<tvarlist>();
    list->Reserve(ds.variables->Count());
    for (const tvariabele& v : *ds.variables)
        if (&v != variable) list->Add(tvariabele::CreateCopy(v));
    InstallVariables(ds, std::move(list));
}

// Without convertcases the cases stay as they are, so they must already fit the new list. A null
// list changes nothing.
void TakeOverVariables(tsetup& ds, std::unique_ptr<tvarlist> list, bool convertcases) {
    if (list) InstallVariables(ds, std::move(list), nullptr, convertcases);
}

// Works in two ways. When old is in the list, the new variable replaces it on the same spot,
// position is ignored, and it inherits the serial and references of old. Otherwise it is inserted
// as an extra variable and inherits neither, even if its source is set.
tvariabele& InsertVariable(tsetup& ds, const tvariabele* old, std::unique_ptr<tvariabele> added, int position) {
    if (!added) throw std::invalid_argument("no variable to insert");
    const int oldindex = IndexOfVariable(*ds.variables, old);
    auto list = std::make_unique<tvarlist>();
    list->Reserve(ds.variables->Count() + 1);
    // Taken before the move, because added is empty once the list owns the variable. The returned
    // reference points at that same object.
    tvariabele* placed = added.get();
    for (const tvariabele& v : *ds.variables) {
        if (&v == old && oldindex >= 0) {
            added->source = &v;
            list->Add(std::move(added));
        } else {
            list->Add(tvariabele::CreateCopy(v));
        }
    }
    // Still filled only when the loop found nothing to replace.
    if (added) {
        // The variable comes after index position: in a list of five, -1 puts it in front, 1 puts
        // it at index 2, and 9 is cut to the end. The value -2 asks for the end directly.
        int at = position == -2 ? list->Count() : std::clamp(position + 1, 0, list->Count());
        list->Insert(at, std::move(added));
        InstallVariables(ds, std::move(list), placed);
    } else {
        InstallVariables(ds, std::move(list));
    }
    return *placed;
}

// The mask combines kind codes as bits: 1 + 2 = 3 lists integer and real variables. The minimum
// counts only with onlywithvalues. The entries point into ds.variables, so they must not be used
// after a new list is installed.
void ListVariables(tsetup& ds, tvariablelist& list, bool onlywithvalues, int mask, int minimum) {
    list.clear();
    for (tvariabele& v : *ds.variables) {
        if ((v.kind & mask) == 0) continue;
        if (onlywithvalues) {
            // Brings valuecount up to date before it is compared.
            UpdateVariableSummary(ds, v);
            if (v.valuecount < minimum) continue;
        }
        list.emplace_back(v.name, &v);
    }
}

// Stops at the first fault and leaves message alone when there is none. The grouping must exist,
// whatever the kind.
bool CheckVariableDefinition(const tvariabele& v, std::string& message) {
    const tindeling& g = *v.grouping;
    if (v.kind == KindLabels) {
        // The values are checked on a sorted copy: the labels keep their order and every label.
        std::vector<int32_t> values;
        for (const tlabelrec& l : v.labels())
            if (l.value != MissingInteger) values.push_back(l.value);
        std::sort(values.begin(), values.end());
        // Sorting puts equal values side by side, and the lowest repeated one is reported: 7, 3,
        // 7, 3 gives 3.
        auto twice = std::adjacent_find(values.begin(), values.end());
        if (twice != values.end()) {
            message = rtl::Format(Edition().duplicatelabelformat, {*twice, v.name});
            return false;
        }
    }
    // The free division holds boundaries, not classes: 0, 10 and 20 are three boundaries around
    // two classes.
    if (v.kind == KindInteger && g.division == 1 && g.free.Count() < 3) {
        message = "At least two classes are needed for unequal classes of variable " + v.name + ".";
        return false;
    }
    // Equal bounds pass for an integer variable, where 5 to 5 still holds one value, but not for a
    // real one. The negated comparison also refuses a NaN bound.
    if ((v.kind == KindInteger && v.designminint > v.designmaxint) ||
        (v.kind == KindReal && !(v.designminreal < v.designmaxreal))) {
        message = "Lower bound >= upper bound for variable " + v.name + ".";
        return false;
    }
    // CountRange divides by this width. A fixed division without a start is not judged here.
    if ((v.kind == KindInteger || v.kind == KindReal) && g.division == 0 && g.fixed.width <= 0 &&
        g.fixed.start != MissingReal) {
        message = "Interval must be > 0 for variable " + v.name + ".";
        return false;
    }
    return true;
}

namespace {

// The short date format for the length of a conversion, put back however it ends.
class tdateformatguard {
public:
    // The old format is saved before the new one is set. Copying is barred because each copy would
    // restore the format again at its own end.
    explicit tdateformatguard(const std::string& format) : saved_(rtl::ShortDateFormat()) {
        rtl::SetShortDateFormat(format);
    }
    ~tdateformatguard() { rtl::SetShortDateFormat(saved_); }
    tdateformatguard(const tdateformatguard&) = delete;
    tdateformatguard& operator=(const tdateformatguard&) = delete;

private:
    std::string saved_;
};

}  // namespace

// Numbers the days from offset, which itself becomes day 1: with offset 1 March, 4 March gives 3 +
// 1 = 4. A missing or unreadable text gives a missing value. An index outside DateFormats throws
// before the date format or a case is touched.
void ConvertDateVariable(tsetup& ds, const tvariabele& source, tvariabele& target, int formatindex,
                         rtl::TDateTime offset) {
    tdateformatguard guard(DateFormats.at(size_t(formatindex)));
    const bool real = target.kind == KindReal;
    tgegrecord text, day;
    for (tpersoon& c : *ds.cases) {
        LoadCaseValue(&ds, source, &c, text);
        rtl::TDateTime date = 0;
        bool ok = text.textvalue && rtl::TryStrToDate(NormaliseDateText(*text.textvalue), date);
        if (real)
            day.realvalue = ok ? extended(rtl::Round(date - offset) + 1) : MissingReal;
        else
            day.intvalue = ok ? int32_t(rtl::Round(date - offset) + 1) : MissingInteger;
        SetCaseValue(ds, target, c, day);
    }
}

void InvalidateVariableSummaries(tsetup& ds) {
    for (tvariabele& v : *ds.variables) v.summaryvalid = false;
}

// ---------------------------------------------------------------- count records

ttelgeg ttelgeg::CreateCopy(const ttelgeg& o) {
    // The cases that Shuffle reorders are not carried over to the copy.
    ttelgeg copy;
    copy.minimum = o.minimum;
    copy.maximum = o.maximum;
    copy.median = o.median;
    copy.lowerquartile = o.lowerquartile;
    copy.upperquartile = o.upperquartile;
    copy.count = o.count;
    copy.first = o.first;
    copy.last = o.last;
    copy.counts = o.counts;
    return copy;
}

ttelgegmat ttelgegmat::CreateCopy(const ttelgegmat& other) {
    ttelgegmat copy;
    copy.reserve(other.size());
    for (const ttelgeg& r : other) copy.push_back(ttelgeg::CreateCopy(r));
    return copy;
}

namespace {

extended WorkValue(const tcaselist& list, int i) { return list[size_t(i)]->workvalue(); }

}  // namespace

// Both ends are included, so an empty stretch is passed as to = from - 1. The counts are zeroed
// but not resized: their length, set beforehand, fixes the number of classes. maxcount is only
// ever raised, which lets one maximum run over several groups.
void ttelgeg::CountRange(tcaselist& list, int from, int to, const tindeling& grouping, int32_t& maxcount) {
    first = from;
    last = to;
    count = to - from + 1;
    std::fill(counts.begin(), counts.end(), 0);
    const int n = std::max(count, 0);
    auto tally = [&](int cls) {
        if (cls < 0 || size_t(cls) >= counts.size()) return;
        maxcount = std::max(maxcount, ++counts[size_t(cls)]);
    };

    const tvariabele* v = grouping.variable;
    // Here the class is the index of the first label with the case's value: with labels 1, 2 and
    // 5, value 5 goes to class 2 and value 4 to -1, which is not tallied. The class then replaces
    // the case's work value, and minimum, maximum, median and quartiles are left untouched.
    if (v && v->kind == KindLabels && Edition().countlabelclasses) {
        for (int i = from; i <= to; ++i) {
            tpersoon& c = *list[size_t(i)];
            int32_t value = CaseInteger(*v, c);
            int cls = -1;
            for (int k = 0; k < grouping.labels.Count(); ++k)
                if (grouping.labels[k].value == value) {
                    cls = k;
                    break;
                }
            tally(cls);
            c.setworkvalue(cls);
        }
        return;
    }

    const extended s = grouping.fixed.start, w = grouping.fixed.width;
    for (int i = from; i <= to; ++i) {
        // The small addition keeps rounding from dropping a value on a boundary into the class
        // below: 2.99999999999 becomes class 3. With start 10, width 5 and three classes, 20 falls
        // in class 2, while 25 gives 3 and is not tallied, though it still counts in count and the
        // quartiles. Testing the range before Trunc keeps huge quotients out of the int.
        extended q = (WorkValue(list, i) - s) / w + 1e-10L;
        if (q >= 0 && q < extended(counts.size())) tally(int(rtl::Trunc(q)));
    }

    // Must precede the reads below, which would index outside the stretch.
    if (n == 0) {
        minimum = maximum = median = lowerquartile = upperquartile = MissingReal;
        return;
    }
    minimum = WorkValue(list, from);
    maximum = WorkValue(list, to);
    if (n == 1) {
        median = lowerquartile = upperquartile = minimum;
    } else if (n == 2) {
        // With two cases the quartiles are the values themselves: 4 and 10 give 4 and 10, with
        // median 7.
        lowerquartile = minimum;
        upperquartile = maximum;
        median = (minimum + maximum) / 2;
    } else {
        auto at = [&list](int i) { return WorkValue(list, i); };
        median = MedianOfSorted(at, from, to);
        QuartilesOfSorted(at, from, to, ActiveProfile().selbol_kwartned, lowerquartile, upperquartile);
    }
}

void ttelgeg::Shuffle() {
    // Swaps each place, from the last down, with a random one at or before it. The size is cast to
    // int first, so an empty list starts at -1 and skips the loop.
    for (int i = int(cases.size()) - 1; i >= 1; --i) std::swap(cases[size_t(i)], cases[size_t(rtl::Random(i + 1))]);
}

void CountPopulationByGroup(tsetup& ds, ttelgegmat& records, const tindeling& grouping, int32_t& maxcount,
                            tcaselist& list, extended& maxfraction) {
    list.clear();
    for (tpersoon& c : *ds.cases)
        if (c.selected() && c.groupindex() != MissingInteger) list.push_back(&c);
    // Group comes first so that each group is one unbroken stretch, work value second as
    // CountRange needs. Cases equal in both keep their order in the data set.
    std::stable_sort(list.begin(), list.end(), [](const tpersoon* a, const tpersoon* b) {
        if (a->groupindex() != b->groupindex()) return a->groupindex() < b->groupindex();
        return a->workvalue() < b->workvalue();
    });

    maxcount = 0;
    auto countinto = [&](int32_t group, int from, int to) {
        if (group >= 0 && size_t(group) < records.size()) records[size_t(group)].CountRange(list, from, to, grouping, maxcount);
    };
    const int n = int(list.size());
    // Whether the counts go per group follows the split of the current data set, whichever data
    // set the module counts.
    if (CurrentDataSet && CurrentDataSet->grouped) {
        int32_t group = 0;
        int start = 0;
        // A stretch is closed when the next group begins, so the last one is closed after the
        // loop. Groups 0, 0, 2 give stretch 0 to 1 for group 0 and 2 to 2 for group 2; record 1 is
        // not written. If the first case is in group 2, group 0 gets an empty stretch.
        for (int i = 0; i < n; ++i) {
            if (list[size_t(i)]->groupindex() == group) continue;
            countinto(group, start, i - 1);
            group = list[size_t(i)]->groupindex();
            start = i;
        }
        countinto(group, start, n - 1);
    } else {
        countinto(0, 0, n - 1);
    }

    maxfraction = 0;
    for (const ttelgeg& r : records) {
        // Avoids dividing by zero and taking the maximum of an empty range. The fraction is per
        // record, so 5 of 10 cases (0.5) outweighs 12 of 48 (0.25), although maxcount would be 12.
        if (r.count <= 0 || r.counts.empty()) continue;
        int32_t most = *std::max_element(r.counts.begin(), r.counts.end());
        maxfraction = std::max(maxfraction, extended(most) / r.count);
    }
}

}  // namespace stats
