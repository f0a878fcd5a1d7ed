// The model of the sampling-distribution window: the population of a set-up (ten kinds, their
// characteristics and how one value is drawn), the stock of samples drawn ahead, the statistics
// of each sample and its test statistics, and the collection of sample statistics whose
// distribution the window shows. Plain C++ on the program's random generator, so a test seeds it
// with rtl::SetRandSeed and steps it without a window.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/math/blocklist.h"
#include "stats/math/narrowreals.h"
#include "stats/math/packedreal.h"
#include "stats/math/samplestats.h"
#include "stats/modules/sampling/classpopulation.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/modules/sampling/statisticcollection.h"
#include "stats/numerics/distribution.h"

namespace stats {

namespace samplingkind {
inline constexpr int Normal = 0;
inline constexpr int UniformDiscrete = 1;
inline constexpr int Uniform = 2;
inline constexpr int Exponential = 3;
inline constexpr int Proportions = 4;
inline constexpr int LeftSkewed = 5;
inline constexpr int RightSkewed = 6;
inline constexpr int TwoPeaks = 7;
inline constexpr int VShaped = 8;
inline constexpr int Own = 9;
}  // namespace samplingkind

inline constexpr int SamplingTooLarge = 10000;  // a sample of this size or more is refused
inline constexpr int SamplesKeepingValues = 14;
inline constexpr int TestZ = 0, TestT = 1, TestChiSquare = 2;

// The value records of a stock's samples: those of samples whose values went are kept as spares
// for the samples drawn next, so that a run of large samples does not allocate and free a record
// for every value it draws. At most SpareLimit spares are kept.
class tdotspares {
public:
    static constexpr size_t SpareLimit = size_t(1) << 18;
    // The records go to the spares (the vector is left empty, its room freed).
    void Keep(std::vector<std::unique_ptr<tposition>>& dots);
    // A record as a new one is: a spare or a new one.
    std::unique_ptr<tposition> Take();
    size_t Count() const { return spare_.size(); }

private:
    std::vector<std::unique_ptr<tposition>> spare_;
};

// A sample as a long run keeps it: the figures from which the window works out again every
// statistic it can choose and the test statistics, each real exactly in 10 bytes. Of the
// quartiles only their distance is kept: nothing reads the quartiles themselves of a sample
// whose full record went. The count of ones of a sample of zeros and ones is its mean times its
// size (see tsamplestock::CountOfOnes).
struct tsamplefigures {
    tsamplefigures() = default;
    explicit tsamplefigures(const tuitkomst& u);
    // By number: 0 mean, 1 sd, 2 median, 3 quartile range, 4 minimum, 5 maximum.
    extended Figure(int which) const;
    tpackedreal mean, sd, median, quartilerange, minimum, maximum;
};

// The samples drawn: the figures of every one in draw order, exactly in 52 bytes (tnarrowrows),
// in blocks of a fixed size (no doubling, no room beyond the last block), and the full record
// (every statistic, the values) of the newest ones only, so that a run of tens of thousands of
// samples keeps some 55 bytes a sample with its place in the collection. Every sample of a stock
// has the size of the first.
class tsamplestock {
public:
    int Size() const { return int(figures_.size()); }
    bool Empty() const { return figures_.empty(); }
    tsamplefigures operator[](int i) const;
    // One figure of sample i, by its number in tsamplefigures::Figure.
    extended Figure(int i, int which) const { return figures_.Get(size_t(i), size_t(which)); }
    int SampleSize() const { return samplesize_; }
    // The count of ones of a sample of this stock when its values are zeros and ones, as its full
    // record had it (the rounded sum): the mean k / n times n gives k back exactly, for every n a
    // sample can have.
    int32_t CountOfOnes(const tsamplefigures& f) const { return CountOfOnesOfMean(f.mean); }
    int32_t CountOfOnesOfMean(extended mean) const;
    // The full record of sample i; null once it went.
    tuitkomst* Full(int i);
    const tuitkomst* Full(int i) const;
    // The newest sample.
    void Append(std::unique_ptr<tuitkomst> u);
    // The full records of all but the newest `keep` samples go, their values' records to `spares`.
    void KeepNewest(int keep, tdotspares& spares);
    void Clear(tdotspares& spares);

private:
    tnarrowrows<6> figures_;  // mean, sd, median, quartile range, minimum, maximum
    std::deque<std::unique_ptr<tuitkomst>> full_;  // of the samples from Size() - full_.size() on
    int samplesize_ = 0;
};

// The test statistics of a sample of `size` values with this mean and SD.
struct ttestfigures {
    extended z = 0, t = 0, chisquare = 0;
};

// What the window shows of a population.
struct tpopulationfigures {
    bool drawable = false;  // the parameters give something to draw
    extended mean = 0, sd = 0, median = 0, firstquartile = 0, thirdquartile = 0;
    extended interquartilerange = MissingReal, skewness = MissingReal;
    extended lo = 0, hi = 1;  // the population chart's value range
};

class tsamplingrun {
public:
    // The set-up stays the caller's (the program-wide one); the run reads it at every draw.
    explicit tsamplingrun(tdistsampling& setup);
    tsamplingrun(const tsamplingrun&) = delete;
    tsamplingrun& operator=(const tsamplingrun&) = delete;

    tdistsampling& setup() const { return *setup_; }
    void SetSetup(tdistsampling& setup);

    // ---- the population
    int kind() const { return setup_->populationkind; }
    bool proportions() const { return kind() == samplingkind::Proportions; }
    bool shaped() const { return kind() >= samplingkind::LeftSkewed; }
    // Fills the shaped population from its table or the set-up's own heights (vulgmat).
    void vulgmat();
    const tclasspopulation& shape() const { return shape_; }
    extended vmax = 100;  // the top of the population chart's vertical axis
    // One class of the own distribution drawn by the mouse: a built-in shape becomes "Own
    // distribution" with its scale. False when the height did not change.
    bool SetOwnHeight(int cls, extended height);
    tpopulationfigures Figures() const;
    // One value of the population.
    extended DrawValue() const;

    // ---- the run
    int n = 6;  // the sample size of the run
    int taken = 0;
    tsamplestock samplestock;
    tsortlist work;        // the values of the sample being drawn
    tdotspares spares;     // records of values gone, for the values drawn next
    tstatisticcollection collection{[this](int i) { return Statistic(i); }};  // the statistics of the samples taken
    extended smallest = MissingReal, largest = -MissingReal;
    int smallestcount = 0, largestcount = 0;  // proportions: the counts of ones seen

    bool onTestPage() const { return setup_->testpageshown != 0; }
    int test() const { return setup_->test; }
    // The statistic a sample contributes now, by the page and the choosers; the window keeps no
    // copy of it, so it always follows the choosers and the test parameters.
    extended ChosenStatistic(const tsamplefigures& f) const;
    extended Statistic(int i) const;
    // Whether sample i has been shown whole: every sample before the current one, the current one
    // once it has landed.
    bool Shown(int i) const;
    // The sample size edit, the hypothesised p0 and sigma0 as the run uses them: n at least 1,
    // p0 within 0.01 .. 0.99 and sigma0 above 0, so no statistic divides by zero.
    extended p0() const;
    extended sigma0() const;
    ttestfigures TestStatistics(extended mean, extended sd, int size) const;
    void TestStatistics(tuitkomst& u) const;

    // Draws m samples into the stock (their values kept by the last 14 samples only).
    void opvoorraad(int m);
    // Takes k owed samples (refilling the stock by `batch` when it runs short and a run goes);
    // `fast` marks the last shown at once. Returns the index of the new current sample or -1.
    struct ttaken {
        int current = -1;
        bool refilled = false;
    };
    ttaken TakeSamples(int k, bool fast, bool running, int batch);
    // The current sample (its full record) and its place in the stock (-1 when there is none).
    tuitkomst* Current() { return current_ >= 0 ? samplestock.Full(current_) : nullptr; }
    const tuitkomst* Current() const { return current_ >= 0 ? samplestock.Full(current_) : nullptr; }
    int CurrentIndex() const { return current_; }
    void MarkCurrentShown();
    // Forgets every sample and statistic (schoonmaken's model part).
    void Clear();
    // The statistic changed: every sample's statistic again from its stored figures, no draws.
    void Recompute();
    // A test parameter changed: z, t and chi-square of every sample again (verschuiftest).
    void verschuiftest();
    // The range of the chart before any statistic widens it, then the statistics again.
    void grenzenbepalen();
    // The range before statistics: by page, test and kind.
    void TestRange(extended& lo, extended& hi) const;
    int ShownCount() const;  // samples fully shown

    // The reference distribution of the test page.
    struct treference {
        int kind = 0;  // distkind
        int df = 0;
    };
    treference Reference() const;
    // Critical values of the test page's separators.
    void CriticalValues(extended& lower, extended& upper) const;

private:
    tdistsampling* setup_;
    tclasspopulation shape_;
    int current_ = -1;

    void Widen(extended v);
    // The chosen statistic of the figures `figure` gives by number (as tsamplefigures::Figure).
    template <class F>
    extended StatisticOf(F figure) const;
    void Overwrite();  // the collection from the stock's statistics, sorted and summarised
};

// A stock of samples drawn ahead: a new sample of n values from `draw` with the figures of its
// values (`work` holds them sorted afterwards, the records come from `spares`), and the values of
// all but the last `keep` samples of the stock given back to `spares` (their figures stay).
std::unique_ptr<tuitkomst> DrawSampleRecord(tsortlist& work, int n, const std::function<extended()>& draw,
                                            tdotspares& spares);
void FreeOlderValues(std::vector<std::unique_ptr<tuitkomst>>& stock, int keep, tdotspares& spares);
// Every sample of the stock gone, its values' records given back to `spares`.
void ClearStock(std::vector<std::unique_ptr<tuitkomst>>& stock, tdotspares& spares);

// The texts of a statistics box of sample statistics: count, mean ("%.2f"), standard deviation,
// variance, skewness, interquartile range, minimum, maximum and median ("%2.2f", empty when
// missing), each ".." when the box shows nothing.
std::array<std::string, 9> CollectionTexts(const tuitkomst& summary, int count, bool show);

// The test page's reference distribution as a distribution object (name, description, curves).
tverdeling ReferenceDistribution(const tsamplingrun::treference& r);
// P(X <= x) of the test page's reference distribution.
extended ReferenceCumulative(const tsamplingrun::treference& r, extended x);
extended ReferenceDensity(const tsamplingrun::treference& r, extended x);

}  // namespace stats
