// The numbers a sampling simulation keeps, one per sample (its mean, median, test statistic ...),
// in a sorted list with the summary of the list (tuitkomst) and the previous summary beside it;
// the two-sample statistics of the two-population window (tuitkomst2); and the stacking of dots
// of dot plots, so that dots of equal value pile up without overlapping. Missing results are
// MissingReal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "stats/app/globals.h"

namespace stats {

// One value with its place on a chart; the base of the records here and the dots of dot plots.
class tposition {
public:
    extended value = 0;
    extended secondvalue = 0;  // for records that need a second number
    int32_t x = 0;             // horizontal pixel position
    int32_t y = 0;             // stacking height while stacking, screen position after
    uint8_t placed = 0;        // stacking has given the dot its height
    uint8_t landed = 0;        // a falling value has reached its place
    uint8_t taken = 0;         // a ball taken out of a pool (the resampling windows)
    int32_t group = 0;         // the group code of the value (the resampling windows)
};

// One sample statistic of a sorted list.
class tmysort {
public:
    tmysort() = default;
    explicit tmysort(extended v) : value(v) {}
    extended value = 0;
};

// The summary of a list of sample statistics.
class tuitkomst : public tposition {
public:
    tuitkomst() = default;  // every statistic and sum 0
    tuitkomst(const tuitkomst&) = delete;
    tuitkomst& operator=(const tuitkomst&) = delete;

    // Copies the statistics, the sums and the further values; not the has-previous byte, the
    // position fields or the dots.
    void CopySummaryFrom(const tuitkomst& other);

    uint8_t hasprevious = 0;  // set by the windows when the record is worth comparing with
    int32_t count = 0;
    extended minimum = 0;
    extended maximum = 0;
    extended mean = 0;
    extended median = 0;
    extended skewness = 0;  // adjusted: sqrt(n (n-1)) / (n-2) * g1
    extended kurtosis = 0;  // adjusted: (n-1) / ((n-2)(n-3)) * ((n+1) g2 + 6)
    extended sd = 0;        // divisor n - 1
    extended firstquartile = 0;
    extended thirdquartile = 0;
    extended sum = 0;
    extended sumsquareddeviations = 0;   // Σd², d = x - mean
    extended momentskewness = 0;         // Σd³ while summing, then g1
    extended momentkurtosis = 0;         // Σd⁴ while summing, then g2
    extended sumabsolutedeviations = 0;  // Σ|d|
    extended spreadabsolutedeviations = 0;  // Σd², then Σd² - (Σ|d|)² / n
    std::array<extended, 4> further{};      // filled and read by the windows
    int32_t roundedsum = 0;  // Round(sum) when 0 <= sum < 100000, else 0: the successes of 0/1 data
    // The test statistics of one sample and whether the sampling window has shown it whole.
    extended z = 0;
    extended t = 0;
    extended chisquare = 0;
    uint8_t shown = 0;
    std::vector<std::unique_ptr<tposition>> sampledots;  // filled and drawn by the windows
    std::vector<std::unique_ptr<tposition>> seconddots;
};

// Sample statistics kept in ascending order, with the current and the previous summary.
class tsortlist {
public:
    tsortlist() = default;
    tsortlist(const tsortlist&) = delete;
    tsortlist& operator=(const tsortlist&) = delete;

    int Count() const { return int(items_.size()); }
    bool Empty() const { return items_.empty(); }
    extended Value(int index) const { return items_.at(size_t(index)).value; }
    const tmysort& operator[](int index) const { return items_.at(size_t(index)); }
    const std::vector<tmysort>& Items() const { return items_; }

    // Appends without keeping the order (Sort afterwards).
    void Add(tmysort item) { items_.push_back(item); }
    // Puts the item at its sorted place, before an equal value already there.
    void InsertSorted(tmysort item);
    void Delete(int index);
    // Sorts the items by value.
    void Sort();
    // Summarises the sorted values into current.
    void ComputeStatistics();
    // Copies the current summary into previous.
    void KeepPrevious() { previous.CopySummaryFrom(current); }
    // Empties the list and clears the has-previous byte of previous.
    void ClearAll();

    tuitkomst current;
    tuitkomst previous;

private:
    std::vector<tmysort> items_;
};

// One outcome of the two-population window; its value is the statistic the window plots. The
// window fills the sample fields from the two lists' summaries and calls the operations.
class tuitkomst2 : public tposition {
public:
    // The chi-square of the 2 x 2 table of successes and failures of the two samples, without
    // continuity correction; stores the total successes and failures.
    extended ChiSquare();
    // (sd 1)² / (sd 2)².
    extended VarianceRatio() const;
    // The pooled-variance t; stores the pooled variance.
    extended PooledT();
    // The separate-variance t.
    extended WelchT() const;

    extended minimum1 = 0;
    extended maximum1 = 0;
    extended ranksum = 0;
    extended ranksumz = 0;  // the rank sum standardised
    extended varianceratio = 0;
    extended further1 = 0;
    extended levene = 0;
    extended pooledvariance = 0;
    extended further2 = 0;
    extended pooledt = 0;
    extended separatet = 0;
    int32_t N = 0;
    int32_t n1 = 0;
    int32_t n2 = 0;
    extended mean1 = 0;
    extended median1 = 0;
    extended skewness1 = 0;
    extended further3 = 0;
    extended sd1 = 0;
    extended firstquartile1 = 0;
    extended thirdquartile1 = 0;
    extended median2 = 0;
    extended firstquartile2 = 0;
    extended thirdquartile2 = 0;
    extended skewness2 = 0;
    extended minimum2 = 0;
    extended maximum2 = 0;
    extended sd2 = 0;
    extended mean2 = 0;
    extended further4 = 0;
    int32_t successes1 = 0;
    int32_t successes2 = 0;
    int32_t totalsuccesses = 0;
    int32_t totalfailures = 0;
};

// The rank sum of the first sorted list within both lists merged; a tie ranks the first list's
// value first (no averaged ranks).
extended RankSum(const tsortlist& list1, const tsortlist& list2);

// Stacks the dots first..last: each at the lowest height (from its radius up) where it overlaps
// none placed before it, placed in passes under a limit that grows by the radius, so that low
// places fill first. The heights are squeezed into `height` when the stack is taller, and become
// screen positions upward from basey.
void StackDotPositions(int basey, int height, int first, int last, int radius, std::span<tposition* const> dots);
void StackDotPositions(int basey, int height, int first, int last, int radius, std::span<tposition> dots);

// Dots of radius 4 at x = Round(offset + scale * value): the first stackedcount ones (up to
// position min(stackedcount, count - 1)) stacked in passes as StackDotPositions does, the rest
// each at the height its neighbours push it to; then squeezed into `height` and made screen
// positions upward from basey.
void PlaceDotsOnAxis(std::span<tposition* const> dots, int basey, int height, extended offset, extended scale,
                     int stackedcount);
void PlaceDotsOnAxis(std::span<tposition> dots, int basey, int height, extended offset, extended scale,
                     int stackedcount);

// The most dots a dot plot (or a box of balls) of width x height pixels shows with dots of radius
// r: as many as cover its area four times over, never fewer than 500 and never more than 5000.
// A plot of more values draws an even selection of them: its stacks keep their shape, and what
// stacking and drawing cost follows the picture, not the length of the data.
int MostShownDots(int width, int height, int radius);
// The step of an even selection of at most `most` of `count` dots: 1 when all fit.
int ShownDotStep(int count, int most);
// Marks every step-th of the dots first..last placed (from first on) and the others not, with the
// smallest step that leaves at most `most` marked (1 when all fit); the step comes back.
int MarkShownDots(int first, int last, int most, std::span<tposition* const> dots);
int MarkShownDots(int first, int last, int most, std::span<tposition> dots);
// StackDotPositions over the dots of first..last that MarkShownDots marks; the others stay
// unplaced, on the base line (y = basey - radius), and a drawing leaves them out. Up to `most`
// dots this is StackDotPositions itself.
void StackShownDotPositions(int basey, int height, int first, int last, int radius, int most,
                            std::span<tposition* const> dots);
void StackShownDotPositions(int basey, int height, int first, int last, int radius, int most,
                            std::span<tposition> dots);

}  // namespace stats
