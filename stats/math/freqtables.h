// Frequency and cross tables: the selected cases of a data set counted into the classes of a
// grouping, one column per group of the data set (frequency tables) or one table of columns per
// group plus an overall table (cross tables). The class rule that puts a value into a class of a
// grouping lives here too; the group statistics and the charts use it as well.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "common/records/mylist.h"

namespace stats {

// A column counts at most this many classes (indices 0 .. 1000).
inline constexpr int MaxFrequencyClasses = 1001;

// An owning list of objects that are made by their holder (columns, tables). Items are never
// null and keep their addresses.
template <class T>
class tobjectlist {
public:
    int Count() const { return int(items_.size()); }
    bool Empty() const { return items_.empty(); }
    T& operator[](int index) { return *items_[Checked(index)]; }
    const T& operator[](int index) const { return *items_[Checked(index)]; }
    T& Add(std::unique_ptr<T> item) {
        if (!item) throw std::invalid_argument("a list item cannot be empty");
        items_.push_back(std::move(item));
        return *items_.back();
    }
    void Clear() { items_.clear(); }

private:
    size_t Checked(int index) const {
        if (index < 0 || index >= Count()) throw common::list_error(index);
        return size_t(index);
    }
    std::vector<std::unique_ptr<T>> items_;
};

// One column of counts over the k classes of a grouping.
class tfrekcolumn {
public:
    // k zero counts; k outside 0 .. 1001 is a range error.
    explicit tfrekcolumn(int k);
    static std::unique_ptr<tfrekcolumn> Create(int k) { return std::make_unique<tfrekcolumn>(k); }

    // cumulative[i] = counts[0] + .. + counts[i]; total = the sum of all counts.
    void MakeCumulative();
    // counts[index] + 1 when the index lies in the column; nothing otherwise.
    void AddCount(int32_t index) {
        if (index >= 0 && index < classcount) ++counts[size_t(index)];
    }

    std::vector<int32_t> counts;
    std::vector<int32_t> cumulative;
    int32_t classcount = 0;
    int32_t total = 0;
};

// A frequency table: one column per group of the data set (one when it is not grouped; column
// c1 * m2 + c2 for a pair of classes, m2 the class count of the second grouping).
class tfreklist : public tobjectlist<tfrekcolumn> {
public:
    tfreklist() = default;
    // `columns` columns of k zero counts each.
    tfreklist(int columns, int k);
    tfrekcolumn& AddColumn(int k) { return Add(tfrekcolumn::Create(k)); }
    // The target's counts become the sums of every column's counts over the target's classes;
    // then the target is made cumulative.
    void SumColumns(tfrekcolumn& target) const;
};

// A cross table: one column per class of the column grouping, each counting over the classes of
// the row grouping, and the row sums over all columns.
class tcross : public tobjectlist<tfrekcolumn> {
public:
    // `columns` columns and the total column, all of k zero counts.
    tcross(int k, int columns);
    static std::unique_ptr<tcross> Create(int k, int columns) { return std::make_unique<tcross>(k, columns); }

    // Every column cumulative; the total column the sum of the columns, cumulative.
    void ComputeTotals();

    tfrekcolumn totalcolumn;
};

// One cross table per group of the data set (index c1 * m + c2 with two groupings, c1 with one,
// 0 when not grouped) and the table of all groups together, which the caller makes (all zero)
// after construction.
class tcrosslist : public tobjectlist<tcross> {
public:
    tcross& AddTable(int k, int columns) { return Add(tcross::Create(k, columns)); }
    std::unique_ptr<tcross> totaltable;
};

// The class of a value in a grouping, or MissingInteger when it has none. Label variables: the
// position of the first value label with the value. Integer and real variables: i - 1 for the
// first bound b[i] (i = 1 .. k) with x < b[i] - 1e-15, for b[0] <= x < b[k]; so a value within
// 1e-15 below a bound counts in the class above it and the last bound is excluded. Answer sets,
// texts and a grouping without its variable give no class.
int32_t ClassOfValue(const tgegrecord& value, const tindeling& grouping);

// The class rule of one grouping made ready for many values: the same answers as ClassOfValue,
// with a binary search over ascending bounds and a sorted table of many labels. It refers to the
// grouping, which must outlive it and stay unchanged while it is used.
class tclassrule {
public:
    explicit tclassrule(const tindeling& grouping);

    int32_t ClassOf(const tgegrecord& value) const;
    // The class of the grouping variable's value in the case.
    int32_t ClassOfCase(const tpersoon& c) const;
    int kind() const { return kind_; }

private:
    int32_t ClassOfInteger(int32_t v) const;
    int32_t ClassOfReal(extended x) const;

    const tindeling& grouping_;
    int kind_ = KindNone;
    bool ascending_ = false;
    std::vector<extended> thresholds_;  // b[i] - 1e-15 for i = 1 .. k, when ascending
    // The same as integers that order as the reals do, with b[0] and b[k], when all have one.
    bool keyed_ = false;
    std::vector<unsigned __int128> thresholdkeys_;
    unsigned __int128 lowkey_ = 0, highkey_ = 0;
    // Integer values lo .. lo + size - 1 looked up directly (ascending bounds over a small range).
    bool usetable_ = false;
    int64_t tablelow_ = 0;
    std::vector<int32_t> table_;
    std::vector<std::pair<int32_t, int32_t>> labelindex_;  // (value, first position), by value
};

// Adds one value to a column: + 1 in its class (integer, real and label variables), or + 1 in
// every class whose answer option is among the chosen ones (answer sets); texts count nothing.
void CountValue(const tgegrecord& value, const tindeling& grouping, tfrekcolumn& column);

// Counts the selected cases into the prepared columns of the table (one per group, each with the
// grouping's class count, all zero). Cases with a missing class in the data set's groupings are
// passed over. The caller makes the columns cumulative.
void BuildFrequencyTable(tsetup& dataset, tfreklist& table, const tindeling& grouping);

// Counts the selected cases into the prepared tables (one per group, each with one column per
// class of the column grouping over the row grouping's classes) and computes every total; the
// overall table, when the caller made one, receives the sum of all tables.
void BuildCrossTables(tsetup& dataset, tcrosslist& tables, const tindeling& rowgrouping,
                      const tindeling& columngrouping);

// The bits of a real as a sign-and-exponent word and a mantissa, changed so that as unsigned
// numbers (word first) they order as the reals do; -0 comes just before +0 and every bit pattern
// has a place. The inverse gives back the very bits.
// Inline: the sorting and counting loops call them once per value.
inline void OrderedRealBits(extended x, uint16_t& se, uint64_t& mantissa) {
    static_assert(std::numeric_limits<extended>::digits == 64, "the ordered bits assume 80-bit reals");
    unsigned char bytes[sizeof(extended)];
    std::memcpy(bytes, &x, sizeof(extended));
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    if (se & 0x8000) {  // negative: larger magnitudes come first
        mantissa = ~mantissa;
        se = uint16_t(~se);
    } else {
        se |= 0x8000;
    }
}

inline extended RealFromOrderedBits(uint16_t se, uint64_t mantissa) {
    if (se & 0x8000) {
        se &= 0x7FFF;
    } else {
        mantissa = ~mantissa;
        se = uint16_t(~se);
    }
    unsigned char bytes[sizeof(extended)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &se, 2);
    extended x;
    std::memcpy(&x, bytes, sizeof(extended));
    return x;
}

// The bit mask of the answer-code letters equal to the character: an option with this code
// counts for an answer set that has any of these bits.
uint64_t AnswerCodeMask(char code);

}  // namespace stats
