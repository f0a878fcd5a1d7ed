// The model of Tabulon Classic's sampling-distribution window: the population of the nine Classic
// shapes held as 81 class heights on 0 .. 40.5 (every shape but proportions is sampled from that
// table), the stock of samples drawn ahead in blocks, the chosen statistic of each sample with its
// test statistics, and the sorted statistics of the samples taken. Plain C++ on the program's
// random generator; the set-up is the program-wide one and stays the caller's.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "stats/math/samplestats.h"
#include "stats/modules/sampling/classpopulation.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/modules/sampling/samplingrun.h"
#include "stats/numerics/distribution.h"

namespace classic {

using stats::extended;

// Whether a value is a number (neither missing nor infinite), for the model, its pictures and windows.
inline bool Known(extended v) { return std::isfinite(double(v)) && std::fabs(v) < stats::MissingReal; }

// The Classic shape codes of the set-up's population kind.
namespace classickind {
inline constexpr int Uniform = 0;
inline constexpr int Normal = 1;
inline constexpr int Proportions = 2;
inline constexpr int Exponential = 3;
inline constexpr int LeftSkewed = 4;
inline constexpr int RightSkewed = 5;
inline constexpr int TwoPeaks = 6;
inline constexpr int VShaped = 7;
inline constexpr int Own = 8;
}  // namespace classickind

inline constexpr int StockRefill = 25;
inline constexpr int StockKeepingValues = 14;

class tsamplingstock {
public:
    explicit tsamplingstock(stats::tdistsampling& setup);
    tsamplingstock(const tsamplingstock&) = delete;
    tsamplingstock& operator=(const tsamplingstock&) = delete;

    stats::tdistsampling& setup() const { return *setup_; }
    void SetSetup(stats::tdistsampling& setup) { setup_ = &setup; }

    // ---- the population
    int kind() const { return setup_->populationkind; }
    bool proportions() const { return kind() == classickind::Proportions; }
    // The class heights of the shape (vulgmat) and the set-up's population scale maximum.
    void vulgmat();
    const stats::tclasspopulation& population() const { return table_; }
    extended scale() const { return setup_->populationscale; }
    // One class drawn by the mouse. Proportions: class 0 or 1, the other bar keeps the total; a
    // table shape becomes "Own distribution" with the current scale. Returns false when the
    // height was already there, and tells whether the shape became the own distribution.
    bool DrawHeight(int cls, extended height, bool& becameown);
    // One value of the population (proportions: 1 with the proportion green, else 0).
    extended DrawValue() const;

    // ---- the run
    int n = 6;  // the sample size of the run
    int taken = 0;
    int refill = StockRefill;
    stats::tsamplestock stock;
    stats::tsortlist work;     // the values of the sample being drawn
    stats::tdotspares spares;  // records of values gone, for the values drawn next
    // The chosen statistics of the samples taken, sorted.
    stats::tstatisticcollection statistics{[this](int i) { return Statistic(i); }};
    // Running extremes of the statistic and, for proportions, of the count green.
    extended maximum = 0, minimum = 40;
    int mincount = 0, maxcount = 0;

    bool testpage() const { return setup_->testpageshown != 0; }
    // The statistic sample i contributes: its test statistic or the distribution page's chosen
    // one, by the rule last applied to it (the page shown when it was drawn or taken; the
    // distribution page's after a new statistic; the test's after new bounds). The window keeps
    // no copy of it: it is worked out from the sample's figures when read.
    extended Statistic(int i) const;
    // Whether sample i has been shown whole: every sample before the current one, the current one
    // once it has landed.
    bool Shown(int i) const;
    // The distribution page's chosen statistic and the test's statistic of a sample.
    extended DistributionStatistic(const stats::tsamplefigures& f) const;
    extended TestStatistic(const stats::tsamplefigures& f) const;
    // z, t and chi-square from the set-up's test parameters; a statistic that the parameters or a
    // sample without spread leave undefined is missing. The stock's samples take the parameters
    // their test statistics were last worked out with (at the draw, or a new parameter).
    void TestStatistics(stats::tuitkomst& u) const;

    // A new run of samples of n: no results, the extremes at their starts.
    void StartRun(int size);
    // No results at all (schoonmaken).
    void Clear();
    // Draws `count` samples into the stock; the values of all but the last 14 earlier ones go.
    void opvoorraad(int count);
    // Takes `owed` samples from the stock (refilling it by `refill` when it cannot supply them):
    // all but the last are shown at once, the last becomes the current sample, landed at once in
    // fast mode. Returns whether the stock was refilled; nothing happens for owed <= 0.
    bool Take(int owed, bool fast);
    stats::tuitkomst* Current() { return current_ >= 0 ? stock.Full(current_) : nullptr; }
    const stats::tuitkomst* Current() const { return current_ >= 0 ? stock.Full(current_) : nullptr; }
    int CurrentIndex() const { return current_; }
    void MarkCurrentShown();
    // The shown statistics counted into `classes` classes of `width` from `lo` (values outside
    // lo .. lo + classes width left out, as is a value the sample leaves undefined); `counted` is
    // how many fell in a class. The counts of the samples shown for good are kept from one call to
    // the next with the same classes, so that a run's picture counts only the samples taken since.
    const std::vector<int>& ClassCounts(extended lo, extended width, int classes, int& counted);
    // A new statistic chosen: every sample's statistic again by the distribution page's rule.
    void RecomputeStatistic();
    // The test page's bounds become the extremes and every sample takes its test statistic.
    void grenzenbepalen();
    void TestBounds(extended& lo, extended& hi) const;
    // A test parameter changed: the test statistics of every sample again, then the bounds.
    void verschuiftest();
    // The test distribution (standard normal, t or chi-square with n - 1 df of the set-up's size)
    // and its two critical sliders.
    stats::tverdeling TestDistribution() const;
    void TestSliders(extended& lower, extended& upper) const;

private:
    // The set-up's fields the test statistics are worked out from.
    struct ttestparameters {
        bool proportions = false;
        int32_t samplesize = 0;
        extended ztestsd = 0, ztestmean = 0, ttestmean = 0, chisquarevalue = 0, binomialproportion = 0;
    };
    ttestparameters TestParameters() const;
    // The two statistics of the figures `figure` gives by number (as tsamplefigures::Figure), so
    // that a sample of the stock gives only those the statistic reads.
    template <class F>
    extended DistributionStatisticOf(F figure) const;
    template <class F>
    extended TestStatisticOf(F figure) const;
    stats::ttestfigures TestStatistics(const ttestparameters& p, extended mean, extended sd) const;

    stats::tdistsampling* setup_;
    stats::tclasspopulation table_;
    int current_ = -1;
    ttestparameters tested_;      // those of the stock's test statistics
    std::vector<bool> testrule_;  // sample i's statistic is its test statistic

    // The class counts kept: those of the samples before `upto`, while the statistics are those
    // of `generation`; `shown` adds the ones shown since (the current sample once it has landed).
    struct tclasscounts {
        extended lo = 0, width = 0;
        int upto = 0, counted = 0;
        uint64_t generation = 0;
        std::vector<int> counts, shown;
    };
    tclasscounts classcounts_;
    uint64_t generation_ = 1;  // one more at each change of the samples' statistics as a whole

    void Widen(extended v);
    void Collect();  // the sorted statistics again from the samples taken
};

}  // namespace classic
