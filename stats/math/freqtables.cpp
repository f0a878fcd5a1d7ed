/*
 * Turns values into class numbers and counts the cases of a data set into frequency columns and
 * cross tables. A tclassrule is prepared once per grouping and then asked for every selected case,
 * with faster lookups that follow the same rule as the plain scan. The case's group picks the
 * column or table, its class picks the cell, and cases without a group or class are left out.
 * Cross tables get their cumulative counts and totals after the counting pass.
 */
#include "stats/math/freqtables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "stats/app/globals.h"

namespace stats {

namespace {

// A value this close below a bound counts in the class above it.
constexpr extended BoundTolerance = 1e-15L;

// The class of x among the bounds b[0] .. b[k]: the first i in 1 .. k with x < b[i] - 1e-15.
int32_t ClassAmongBounds(extended x, const std::vector<extended>& b) {
    if (b.size() < 2) return MissingInteger;
    size_t k = b.size() - 1;
    // The range is half-open: with bounds 0, 10 and 20 the value 0 is in class 0, 10 is in class 1
    // and 20 has no class.
    if (x < b[0] || x >= b[k]) return MissingInteger;
    for (size_t i = 1; i <= k; ++i)
        if (x < b[i] - BoundTolerance) return int32_t(i - 1);
    // Reached by a NaN, for which every comparison is false, and by a value within the tolerance
    // below the last bound, which has no class above it.
    return MissingInteger;
}

// How many of the ascending thresholds lie at or below x, found without branches on the data.
template <class T>
size_t ThresholdsAtOrBelow(const T& x, const std::vector<T>& t) {
    // The list must not be empty, as the last step reads *base. Everything before base is at or
    // below x throughout. With thresholds 10, 20, 30 and x = 20, base moves to 20, stays there
    // because 30 is larger, and the result is 1 + 1 = 2.
    const T* base = t.data();
    size_t n = t.size();
    while (n > 1) {
        size_t half = n / 2;
        base = base[half] <= x ? base + half : base;
        n -= half;
    }
    return size_t(base - t.data()) + (*base <= x ? 1 : 0);
}

// The same rule for ascending bounds, given their thresholds b[i] - 1e-15: the test is then
// monotone in i, so the first i is one more than the number of thresholds at or below x.
int32_t ClassAmongThresholds(extended x, const std::vector<extended>& b, const std::vector<extended>& t) {
    const size_t k = t.size();
    // There is one threshold fewer than there are bounds, so b[k] is the last bound. Testing k
    // first also keeps an empty list away from the search.
    if (k == 0 || x < b[0] || x >= b[k]) return MissingInteger;
    size_t atorbelow = ThresholdsAtOrBelow(x, t);
    // x < t[atorbelow] holds by the search, except for a NaN, which has no class.
    return atorbelow < k && x < t[atorbelow] ? int32_t(atorbelow) : MissingInteger;
}

// A real as an integer that orders as the reals do: the searches compare integers, which is
// several times faster than comparing 80-bit reals. False for NaN and for the bit patterns that
// arithmetic never makes (unnormals, pseudo-denormals), which keep the comparison of reals.
using tkey = unsigned __int128;
bool OrderedKey(extended x, tkey& key) {
    // Otherwise -0 would get a lower key than a bound of 0 and fall outside a class that starts
    // there.
    if (x == 0) x = 0;  // -0 is the same value as +0
    uint16_t se;
    uint64_t mantissa;
    OrderedRealBits(x, se, mantissa);
    // A clear top bit marks a negative number here, with exponent and mantissa inverted; they are
    // turned back so that the pattern can be checked.
    const bool negative = !(se & 0x8000);
    const int exponent = (negative ? ~se : se) & 0x7FFF;
    const uint64_t raw = negative ? ~mantissa : mantissa;
    const bool integerbit = raw >> 63;
    // The three cases are a zero exponent, which must have a clear integer bit, the highest
    // exponent, where just infinity is accepted, and the exponents between, which need the integer
    // bit set.
    if (exponent == 0 ? integerbit : exponent == 0x7FFF ? raw != uint64_t(1) << 63 : !integerbit) return false;
    // Sign and exponent stand above the mantissa, so they decide the order first and the mantissa
    // settles ties.
    key = tkey(se) << 64 | mantissa;
    return true;
}

// The low and high keys belong to the first and last bounds. A NaN has no key and cannot get here,
// so a count equal to the size means a value within the tolerance below the last bound.
int32_t ClassAmongKeys(tkey x, tkey low, tkey high, const std::vector<tkey>& t) {
    if (t.empty() || x < low || x >= high) return MissingInteger;
    size_t atorbelow = ThresholdsAtOrBelow(x, t);
    return atorbelow < t.size() ? int32_t(atorbelow) : MissingInteger;
}

// Integer values over at most this many numbers are classed by a table.
constexpr int64_t MaxClassTable = 1 << 16;

// The position in the list is the class, and of labels with equal values the first one wins.
int32_t FirstLabelWithValue(const tlabellist& labels, int32_t v) {
    int i = 0;
    for (const tlabelrec& l : labels) {
        if (l.value == v) return i;
        ++i;
    }
    return MissingInteger;
}

// A grouping without a variable gets KindNone, which sends the switches below to their default
// branch before the variable is used.
int KindOf(const tindeling& grouping) { return grouping.variable ? grouping.variable->kind : KindNone; }

// The column (frequency table) or table (cross tables) of a case's group: c1 * m + c2 with two
// groupings, c1 with one, 0 when not grouped; MissingInteger when the case has a missing class.
int32_t GroupSlot(const tsetup& dataset, const tpersoon& c, int32_t m) {
    if (!dataset.grouped || !dataset.firstgrouping) return 0;
    if (c.firstclass() == MissingInteger) return MissingInteger;
    if (!dataset.secondgrouping) return c.firstclass();
    if (c.secondclass() == MissingInteger) return MissingInteger;
    // The parameter m is the number of second classes: first class 2, second class 1 and m = 3
    // give slot 7. The callers skip slots outside their table.
    return int32_t(int64_t(c.firstclass()) * m + c.secondclass());
}

// Adds one to the classes of the chosen answer options, or to the class of a non-answer value.
void AddToColumn(tfrekcolumn& column, bool answers, uint64_t chosen, const std::vector<uint64_t>& optionmasks,
                 int32_t index) {
    // One case can raise several classes: chosen bits 101 against option masks 001, 010 and 100
    // count in classes 0 and 2.
    if (answers) {
        for (size_t i = 0; i < optionmasks.size(); ++i)
            if (chosen & optionmasks[i]) column.AddCount(int32_t(i));
    } else {
        column.AddCount(index);
    }
}

// The masks keep the order of the options, so a mask's position is the class it counts in.
std::vector<uint64_t> OptionMasks(const tindeling& grouping) {
    std::vector<uint64_t> masks;
    masks.reserve(size_t(grouping.options.Count()));
    for (const tmultipunt& o : grouping.options) masks.push_back(AnswerCodeMask(o.code));
    return masks;
}

}  // namespace

uint64_t AnswerCodeMask(char code) {
    uint64_t mask = 0;
    // At most 63 codes are used, which keeps the shift within the 64-bit mask and its top bit
    // free. A code that is not found gives mask 0 and matches no answer.
    const size_t bits = std::min<size_t>(63, AnswerCodes.size());
    for (size_t k = 0; k < bits; ++k)
        if (AnswerCodes[k] == code) mask |= uint64_t(1) << k;
    return mask;
}

// ---------------------------------------------------------------- columns and tables

tfrekcolumn::tfrekcolumn(int k) {
    // The check comes before the conversions to size_t, where a negative count would become a huge
    // size. Zero classes are allowed.
    if (k < 0 || k > MaxFrequencyClasses) throw range_error("a frequency column holds at most 1001 classes");
    counts.assign(size_t(k), 0);
    cumulative.assign(size_t(k), 0);
    classcount = k;
}

void tfrekcolumn::MakeCumulative() {
    // Starting from zero makes a repeated call harmless. Counts 3, 0, 2 give cumulative 3, 3, 5
    // and a total of 5.
    total = 0;
    for (int32_t i = 0; i < classcount; ++i) {
        total += counts[size_t(i)];
        cumulative[size_t(i)] = total;
    }
}

tfreklist::tfreklist(int columns, int k) {
    for (int i = 0; i < columns; ++i) AddColumn(k);
}

void tfreklist::SumColumns(tfrekcolumn& target) const {
    std::fill(target.counts.begin(), target.counts.end(), 0);
    for (int c = 0; c < Count(); ++c) {
        const tfrekcolumn& column = (*this)[c];
        // Columns may differ in length; classes beyond the end of the target are left out of the
        // sum.
        int32_t n = std::min(target.classcount, column.classcount);
        for (int32_t i = 0; i < n; ++i) target.counts[size_t(i)] += column.counts[size_t(i)];
    }
    target.MakeCumulative();
}

tcross::tcross(int k, int columns) : totalcolumn(k) {
    for (int i = 0; i < columns; ++i) Add(tfrekcolumn::Create(k));
}

// Rebuilds everything from the columns' counts, so it has to run again after a count changes.
// Clearing the total column first keeps earlier sums from being added twice.
void tcross::ComputeTotals() {
    std::fill(totalcolumn.counts.begin(), totalcolumn.counts.end(), 0);
    for (int c = 0; c < Count(); ++c) {
        tfrekcolumn& column = (*this)[c];
        column.MakeCumulative();
        int32_t n = std::min(totalcolumn.classcount, column.classcount);
        for (int32_t i = 0; i < n; ++i) totalcolumn.counts[size_t(i)] += column.counts[size_t(i)];
    }
    totalcolumn.MakeCumulative();
}

// ---------------------------------------------------------------- the class rule

int32_t ClassOfValue(const tgegrecord& value, const tindeling& grouping) {
    // Works straight from the grouping without preparation, which suits a single value; for a
    // whole data set tclassrule gives the same class with less work per value.
    switch (KindOf(grouping)) {
        case KindLabels:
            if (value.intvalue == MissingInteger) return MissingInteger;
            return FirstLabelWithValue(grouping.labels, value.intvalue);
        case KindInteger:
            if (value.intvalue == MissingInteger) return MissingInteger;
            return ClassAmongBounds(extended(value.intvalue), grouping.bounds);
        case KindReal:
            if (value.realvalue == MissingReal) return MissingInteger;
            return ClassAmongBounds(value.realvalue, grouping.bounds);
        default:
            return MissingInteger;
    }
}

// Prepares the lookups from the grouping's bounds and labels as they are now. Bounds or labels
// changed afterwards would not reach these tables, so a changed grouping needs a new rule.
tclassrule::tclassrule(const tindeling& grouping) : grouping_(grouping), kind_(KindOf(grouping)) {
    const std::vector<extended>& b = grouping.bounds;
    ascending_ = b.size() >= 2;
    // The binary search needs thresholds that do not descend; equal ones are fine. The loop starts
    // at 2 because b[1] gives the first threshold. If the order is broken the plain scan is used,
    // which takes the first match.
    for (size_t i = 2; i < b.size(); ++i)
        if (b[i] - BoundTolerance < b[i - 1] - BoundTolerance) ascending_ = false;
    if (ascending_) {
        for (size_t i = 1; i < b.size(); ++i) thresholds_.push_back(b[i] - BoundTolerance);
        keyed_ = OrderedKey(b.front(), lowkey_) && OrderedKey(b.back(), highkey_);
        for (extended t : thresholds_) {
            tkey key = 0;
            // After one failure the remaining keys stay 0, but then keyed_ is false and the key
            // list is not consulted.
            keyed_ = keyed_ && OrderedKey(t, key);
            thresholdkeys_.push_back(key);
        }
        if (kind_ == KindInteger) {
            // Integers from ceil(b[0]) to below ceil(b[k]) can have a class; the table holds the
            // rule's own answer for each of them.
            extended lo = std::ceil(b.front()), hi = std::ceil(b.back());
            // The limits keep the conversion to int64_t valid and the table at 65536 entries or
            // fewer; a NaN bound fails them too. Bounds 0.5, 2.5 and 5 give lo 1 and hi 5, so the
            // table for 1 to 4 holds 0, 0, 1, 1.
            if (lo >= -2147483648.0L && hi <= 2147483648.0L && hi - lo <= MaxClassTable) {
                usetable_ = true;
                tablelow_ = int64_t(lo);
                for (int64_t v = tablelow_; v < int64_t(hi); ++v)
                    table_.push_back(ClassAmongBounds(extended(v), b));
            }
        }
    }
    if (kind_ == KindLabels && grouping.labels.Count() > 8) {
        int32_t i = 0;
        // Each value is stored with its list position, because sorting loses the position and that
        // is the class to return.
        for (const tlabelrec& l : grouping.labels) labelindex_.emplace_back(l.value, i++);
        // By value, and among equal values the first position first.
        std::stable_sort(labelindex_.begin(), labelindex_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
}

int32_t tclassrule::ClassOfInteger(int32_t v) const {
    if (v == MissingInteger) return MissingInteger;
    if (kind_ == KindLabels) {
        // An empty index means a list of at most 8 labels, which is scanned directly.
        if (labelindex_.empty()) return FirstLabelWithValue(grouping_.labels, v);
        // The search lands on the first of equal values, which the stable sort left as the
        // earliest label, so duplicates give the same class as the scan.
        auto it = std::lower_bound(labelindex_.begin(), labelindex_.end(), v,
                                   [](const auto& item, int32_t x) { return item.first < x; });
        return it != labelindex_.end() && it->first == v ? it->second : MissingInteger;
    }
    if (usetable_) {
        // The subtraction is done in 64 bits, since a value far from the table's start could
        // overflow 32.
        int64_t at = int64_t(v) - tablelow_;
        return at >= 0 && at < int64_t(table_.size()) ? table_[size_t(at)] : MissingInteger;
    }
    return ClassOfReal(extended(v));
}

int32_t tclassrule::ClassOfReal(extended x) const {
    if (x == MissingReal) return MissingInteger;
    tkey key;
    // Integer keys are tried first. A value without a key, such as a NaN, goes on to the
    // comparison of reals, and unordered bounds end at the scan. All three paths give the same
    // class.
    if (keyed_ && OrderedKey(x, key)) return ClassAmongKeys(key, lowkey_, highkey_, thresholdkeys_);
    if (ascending_) return ClassAmongThresholds(x, grouping_.bounds, thresholds_);
    return ClassAmongBounds(x, grouping_.bounds);
}

int32_t tclassrule::ClassOf(const tgegrecord& value) const {
    switch (kind_) {
        case KindLabels:
        case KindInteger: return ClassOfInteger(value.intvalue);
        case KindReal: return ClassOfReal(value.realvalue);
        default: return MissingInteger;
    }
}

int32_t tclassrule::ClassOfCase(const tpersoon& c) const {
    // A grouping without a variable has KindNone and takes the default branch, so the variable is
    // not dereferenced there.
    switch (kind_) {
        case KindLabels:
        case KindInteger: return ClassOfInteger(CaseInteger(*grouping_.variable, c));
        case KindReal: return ClassOfReal(CaseReal(*grouping_.variable, c));
        default: return MissingInteger;
    }
}

// ---------------------------------------------------------------- counting

void CountValue(const tgegrecord& value, const tindeling& grouping, tfrekcolumn& column) {
    switch (KindOf(grouping)) {
        case KindAnswerSet: {
            int i = 0;
            for (const tmultipunt& o : grouping.options) {
                // The options are tested one by one, so an answer set can count in several classes
                // or in none.
                if (value.answers & AnswerCodeMask(o.code)) column.AddCount(i);
                ++i;
            }
            break;
        }
        case KindInteger:
        case KindReal:
        case KindLabels: {
            int32_t c = ClassOfValue(value, grouping);
            if (c != MissingInteger) column.AddCount(c);
            break;
        }
        default:
            break;
    }
}

void BuildFrequencyTable(tsetup& dataset, tfreklist& table, const tindeling& grouping) {
    if (!grouping.variable) return;
    const tvariabele& variable = *grouping.variable;
    const int32_t m2 = dataset.secondgrouping ? int32_t(dataset.secondgrouping->titles.size()) : 1;
    // Rule and masks are built once before the loop, so their cost does not grow with the number
    // of cases.
    const tclassrule rule(grouping);
    const std::vector<uint64_t> masks = OptionMasks(grouping);
    const bool answers = variable.kind == KindAnswerSet;
    if (!answers && !IsNumericKind(variable.kind)) return;  // texts count nothing
    for (const tpersoon& c : *dataset.cases) {
        if (!c.selected()) continue;
        int32_t slot = GroupSlot(dataset, c, m2);
        // A case with a missing class in the division, or a group beyond the table's columns, is
        // skipped.
        if (slot == MissingInteger || slot < 0 || slot >= table.Count()) continue;
        tfrekcolumn& column = table[slot];
        if (answers)
            AddToColumn(column, true, CaseAnswers(variable, c), masks, 0);
        else
            column.AddCount(rule.ClassOfCase(c));
    }
}

void BuildCrossTables(tsetup& dataset, tcrosslist& tables, const tindeling& rowgrouping,
                      const tindeling& columngrouping) {
    // The rows and columns read their variables throughout, so without both nothing is counted and
    // the tables stay as they are.
    if (!rowgrouping.variable || !columngrouping.variable) return;
    const tvariabele& rowvariable = *rowgrouping.variable;
    const tvariabele& columnvariable = *columngrouping.variable;
    const bool rowanswers = rowvariable.kind == KindAnswerSet;
    const bool columnanswers = columnvariable.kind == KindAnswerSet;
    const tclassrule rowrule(rowgrouping);
    const tclassrule columnrule(columngrouping);
    const std::vector<uint64_t> rowmasks = OptionMasks(rowgrouping);
    const std::vector<uint64_t> columnmasks = OptionMasks(columngrouping);
    const int32_t m = dataset.secondclasscount;
    bool counted = false;

    for (const tpersoon& c : *dataset.cases) {
        if (!c.selected()) continue;
        int32_t slot = GroupSlot(dataset, c, m);
        if (slot == MissingInteger || slot < 0 || slot >= tables.Count()) continue;
        tcross& table = tables[slot];

        uint64_t rowchosen = 0;
        int32_t r = 0;
        if (rowanswers) {
            rowchosen = CaseAnswers(rowvariable, c);
        } else {
            r = rowrule.ClassOfCase(c);
            // Without a row class the case counts nowhere, whatever its column would be.
            if (r == MissingInteger) continue;
        }
        if (columnanswers) {
            uint64_t chosen = CaseAnswers(columnvariable, c);
            for (size_t i = 0; i < columnmasks.size() && int(i) < table.Count(); ++i) {
                if (!(chosen & columnmasks[i])) continue;
                // With answer sets on both sides a case counts in every pair of chosen options:
                // two row options and three column options raise six cells.
                AddToColumn(table[int(i)], rowanswers, rowchosen, rowmasks, r);
                counted = true;
            }
        } else {
            int32_t j = columnrule.ClassOfCase(c);
            if (j == MissingInteger || j < 0 || j >= table.Count()) continue;
            AddToColumn(table[j], rowanswers, rowchosen, rowmasks, r);
            counted = true;
        }
    }

    // Totals are computed for each table even when no case was counted; the early return below
    // concerns the total table alone.
    for (int t = 0; t < tables.Count(); ++t) tables[t].ComputeTotals();
    if (!counted || !tables.totaltable) return;
    tcross& all = *tables.totaltable;
    for (int t = 0; t < tables.Count(); ++t) {
        tcross& table = tables[t];
        for (int j = 0; j < table.Count() && j < all.Count(); ++j) {
            const tfrekcolumn& from = table[j];
            tfrekcolumn& to = all[j];
            int32_t n = std::min(from.classcount, to.classcount);
            // Counts are added to what the total table already holds, so it must start at zero for
            // the sums to cover just these tables. Cells outside its size are left out.
            for (int32_t i = 0; i < n; ++i) to.counts[size_t(i)] += from.counts[size_t(i)];
        }
    }
    // Comes last because cumulative counts and totals derive from the cells just summed.
    all.ComputeTotals();
}

}  // namespace stats
