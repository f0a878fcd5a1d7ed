// Descriptive statistics of a numeric variable over the selected cases of a data set, for all
// cases together or for every group that the data set's groupings form, and the per-class
// running summaries of the data set's two groupings. The results are plain records; the windows
// that show them format them themselves (a missing statistic is MissingReal, shown as "-").
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

// The running summary of one class of a grouping; the group records of the analyses of
// variance derive from it.
class tstatistic {
public:
    tstatistic() { Reset(); }
    virtual ~tstatistic() = default;
    tstatistic(const tstatistic&) = default;
    tstatistic& operator=(const tstatistic&) = default;

    // Count and sums 0, mean, sd and median missing, deviation sums 0.
    void Reset();
    // count + 1, sum + x, sum of squares + x².
    void AddValue(extended x) {
        ++count;
        sum += x;
        sumofsquares += x * x;
    }

    int32_t count = 0;
    extended sum = 0;
    extended sumofsquares = 0;
    extended mean = MissingReal;  // sum / count
    extended sd = MissingReal;    // divisor n (PopulationSD)
    // Filled by the one-way analysis of variance only: the class median (median setting on),
    // and Levene's sums of the absolute deviations z: first the sum of z and of z², then the
    // class mean of z and the within-class sum of squares of z.
    extended median = MissingReal;
    extended deviationsum = 0;
    extended deviationsquares = 0;
};

// The collected values of a variable: one item per usable case with its classes in the data
// set's groupings, sorted (see CollectVariableValues).
using tvaluelist = std::vector<tsort>;

struct tvalueruns;  // runs of equal values still to be written as items

// The sorted value list a description owns, used as a pointer to it (null when the description has
// none). A list of whole numbers may be handed over as its runs of equal values: the items are
// written the first time the list is read. The statistics need only the runs, and the
// descriptive-statistics window no more than the statistics, so a million items are written only
// for the charts that read them.
class tdescriptionvalues {
public:
    tdescriptionvalues() noexcept;
    tdescriptionvalues(std::nullptr_t) noexcept;
    tdescriptionvalues(std::unique_ptr<tvaluelist> list) noexcept;
    tdescriptionvalues(tdescriptionvalues&&) noexcept;
    tdescriptionvalues& operator=(tdescriptionvalues&&) noexcept;
    tdescriptionvalues& operator=(std::unique_ptr<tvaluelist> list) noexcept;
    ~tdescriptionvalues();

    explicit operator bool() const noexcept { return bool(list_); }
    tvaluelist* get() const {
        if (runs_) WriteRuns();
        return list_.get();
    }
    tvaluelist& operator*() const { return *get(); }
    tvaluelist* operator->() const { return get(); }
    friend bool operator==(const tdescriptionvalues& v, std::nullptr_t) noexcept { return !v.list_; }

    // The list emptied, for another description to fill, and none left here.
    std::unique_ptr<tvaluelist> TakeEmptied() noexcept;
    // The list's items are to be these runs, in order; the list is emptied now and filled when
    // first read. Without a list nothing happens.
    void Defer(std::unique_ptr<tvalueruns> runs) noexcept;

private:
    void WriteRuns() const;
    std::unique_ptr<tvaluelist> list_;
    mutable std::unique_ptr<tvalueruns> runs_;
};

// The description of one variable over one group, or over all selected cases.
class tbesstat {
public:
    tbesstat() = default;
    tbesstat(const tbesstat&) = delete;
    tbesstat& operator=(const tbesstat&) = delete;
    static std::unique_ptr<tbesstat> Create() { return std::make_unique<tbesstat>(); }

    // Computes every statistic from the values first..last of the sorted list and the sums
    // gathered for them.
    void Compute(const tvaluelist& list);

    int32_t first = -1;  // position of the group's first value in the sorted list; -1 without values
    int32_t last = -2;   // position of its last value; -2 without values
    const tvariabele* variable = nullptr;        // not owned
    const tvariabele* secondvariable = nullptr;  // the second grouping's variable for a pair of classes
    extended mean = 0;
    extended lowerlimit = 0;   // confidence interval of the mean (ComputeMeanInterval)
    extended upperlimit = 0;
    extended sd = 0;           // divisor chosen by the profile's "selboL_sdn"
    extended samplesd = 0;     // divisor n - 1; the one shown, and used by interval, skewness, kurtosis
    extended populationsd = 0; // divisor n
    extended median = 0;
    extended lowerquartile = 0;
    extended upperquartile = 0;
    extended mode = 0;         // the value of the single longest run of equal values, else missing
    extended skewness = MissingReal;
    extended kurtosis = MissingReal;  // excess kurtosis
    int32_t count = 0;
    extended minimum = 0;
    extended maximum = 0;
    extended sum = 0;
    extended sumofsquares = 0;
    tdescriptionvalues values;  // its own sorted values, when described per variable
};

// A list of descriptions: each a group title (or variable name) with its record.
struct tstatisticsitem {
    std::string text;
    std::unique_ptr<tbesstat> object;
};
using tstatisticslist = std::vector<tstatisticsitem>;

// One value item for every selected case with a value of the variable, sorted ascending: by value
// when the data set is not grouped (every case's first class then becomes 0), by first class and
// value with one grouping, by second class, first class and value with two. Cases with a missing
// class are passed over. Answer sets and texts give no items. The items are appended to `values`.
// The sort is the only one the descriptions need: quantiles read the sorted list.
void CollectVariableValues(tsetup& dataset, tvaluelist& values, const tvariabele& variable);

// Collects the variable's values into `values`, distributes them over the descriptions and
// computes them. index -1 describes every group of a grouped data set (description c1, or
// c1 * m + c2 with m the second grouping's class count); otherwise it is the position of the
// one description to fill for a data set that is not grouped.
void CollectGroupValues(tsetup& dataset, tstatisticslist& descriptions, int index, const tvariabele& variable,
                        tvaluelist& values);

// Rebuilds the descriptions. Grouped: one per class (or pair of classes) describing `variable`,
// all indexing `values`; minimum and maximum become the variable's observed extremes. Not
// grouped: one per variable of `variables`, titled by its name, each with its own value list;
// minimum and maximum become the extremes over the descriptions that have values (a variable
// without values leaves them as they are: MissingReal and -MissingReal when none has any).
void CollectStatistics(tsetup& dataset, tstatisticslist& descriptions, const std::vector<const tvariabele*>& variables,
                       const tvariabele* variable, extended& minimum, extended& maximum, tvaluelist& values);

// While one lives, CollectStatistics describes the same variables of the same data set that is not
// grouped only once: the panes a variable change brings up to date share that description, each
// getting its own copy, instead of collecting and sorting a million values apiece. Nothing may
// change the data or the settings while it lives (an edit comes after it is gone); a share made
// while another lives leaves that one in charge.
class tdescriptionshare {
public:
    tdescriptionshare();
    ~tdescriptionshare();
    tdescriptionshare(const tdescriptionshare&) = delete;
    tdescriptionshare& operator=(const tdescriptionshare&) = delete;

private:
    bool owner_ = false;
};

// Empty descriptions for the groups of the data set, titled as CollectStatistics titles them (one
// titled by the variable's name when it is not grouped); the caller fills them.
void MakeGroupStatisticsList(const tsetup& dataset, tstatisticslist& descriptions, const tvariabele& variable);

// The confidence interval of the mean at the level (0 < level < 1): lowerlimit < upperlimit.
// Nothing happens without a sample standard deviation or with n <= 1.
void ComputeMeanInterval(tbesstat& description, extended level);

// Bring the data set's per-class summaries of its first (second) grouping up to date, and the
// cases' class indices in it, unless they are valid already.
void ComputeGroupStatistics(tsetup& dataset);
void ComputeSubgroupStatistics(tsetup& dataset);
// Only every case's class index in the first (second) grouping, selected or not, unless the
// indices are valid already (firstclassesvalid, secondclassesvalid): the windows that count the
// classes themselves need no summaries. Nothing happens without that grouping or its variable.
void UpdateCaseGroups(tsetup& dataset);
void UpdateCaseSubgroups(tsetup& dataset);

// The title of a group: the first grouping's class title, with two groupings followed by a blank
// and the second grouping's class title (group index = c1 * m + c2).
std::string GroupTitle(const tsetup& dataset, int groupindex);
// The name part for a group's values as a new variable (groupnumber from 1, in the order of
// MakeGroupStatisticsList): with two groupings the first grouping's title of class (g-1) div m,
// "_", the second's of class (g-1) mod m, m the second grouping's class count; with one the title
// of class g-1; not grouped the empty text.
std::string GroupVariableName(const tsetup& dataset, int groupnumber);

// ---------------------------------------------------------------- sorting values by their bits
// A value's sort key: its bits (OrderedRealBits) with a group above them, and a word carried
// along (the item's second class, or a position).
struct tvaluekey {
    uint64_t mantissa;  // the value's mantissa, changed so that it orders as the value does
    uint32_t high;      // group << 16 | the value's sign and exponent, changed likewise
    uint32_t second;    // carried along; no part of the order
};

// The key of x in a group, with -0 made the +0 it equals, so that the two sort as ties.
tvaluekey TieZerosKey(extended x, uint32_t group, uint32_t second);

// Sorts the keys stably by group, then by value; `room` becomes as long, to move them through.
void SortValueKeys(std::vector<tvaluekey>& keys, std::vector<tvaluekey>& room);

// ---------------------------------------------------------------- quantiles of a sorted range
// The median of the sorted values at first..last (first <= last): the middle one, or the mean of
// the two middle ones. `at` gives the value at a position.
template <class At>
extended MedianOfSorted(const At& at, int first, int last) {
    return (at((first + last) / 2) + at((first + last + 1) / 2)) / 2;
}

// The same median of the values at first..last (first <= last) as sorted, found by selection
// without sorting them all: the range is reordered.
inline extended MedianBySelection(std::vector<extended>& v, size_t first, size_t last) {
    const auto from = v.begin() + std::ptrdiff_t(first), to = v.begin() + std::ptrdiff_t(last) + 1;
    const auto lower = from + std::ptrdiff_t((last - first) / 2);
    std::nth_element(from, lower, to);
    const extended upper = (last - first) % 2 == 1 ? *std::min_element(lower + 1, to) : *lower;
    return (*lower + upper) / 2;
}

// The quartiles of at least three sorted values: the medians of the lower and upper half. For an
// odd count the middle value belongs to both halves when `middleinhalves` (the profile's
// "selbol_kwartned"), to neither otherwise.
template <class At>
void QuartilesOfSorted(const At& at, int first, int last, bool middleinhalves, extended& lower, extended& upper) {
    int n = last - first + 1;
    int mid = (first + last) / 2;
    if (n % 2 == 0) {
        lower = MedianOfSorted(at, first, mid);
        upper = MedianOfSorted(at, (first + last + 1) / 2, last);
    } else if (middleinhalves) {
        lower = MedianOfSorted(at, first, mid);
        upper = MedianOfSorted(at, mid, last);
    } else {
        lower = MedianOfSorted(at, first, mid - 1);
        upper = MedianOfSorted(at, mid + 1, last);
    }
}

// The five numbers of a boxplot.
struct tfivenumbers {
    extended minimum = 0, q1 = 0, median = 0, q3 = 0, maximum = 0;
};

// Sorts values[first..last] (first <= last) ascending in place and gives their five numbers: one
// value is all five; two give their mean as median and themselves as quartiles; from three on the
// quartiles are those of QuartilesOfSorted.
template <class Values>
tfivenumbers FiveNumberSummary(Values& values, int first, int last, bool middleinhalves) {
    std::sort(values.begin() + first, values.begin() + last + 1);
    auto at = [&](int i) { return extended(values[size_t(i)]); };
    tfivenumbers f;
    f.minimum = at(first);
    f.maximum = at(last);
    if (first == last) {
        f.q1 = f.median = f.q3 = at(first);
    } else if (last - first == 1) {
        f.q1 = at(first);
        f.q3 = at(last);
        f.median = (at(first) + at(last)) / 2;
    } else {
        f.median = MedianOfSorted(at, first, last);
        QuartilesOfSorted(at, first, last, middleinhalves, f.q1, f.q3);
    }
    return f;
}

}  // namespace stats
