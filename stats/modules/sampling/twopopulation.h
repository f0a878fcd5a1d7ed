// The model of the two-population sampling window: two populations of one kind (normal,
// proportions or weighted classes with a buffer either side for shifting the second), pairs of
// samples drawn from them with their two-sample statistics, the sorted collection of the chosen
// statistic, its distribution under the null hypothesis, its default range and separators. Plain
// C++ on the program's random generator, so a test seeds it and draws without a window.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stats/math/blocklist.h"
#include "stats/math/packedreal.h"
#include "stats/math/samplestats.h"
#include "stats/modules/sampling/classpopulation.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/modules/sampling/statisticcollection.h"
#include "stats/numerics/distribution.h"
#include "stats/numerics/normaldraws.h"

namespace stats {

namespace twopopkind {
inline constexpr int Normal = 0;
inline constexpr int Proportions = 1;
inline constexpr int Uniform = 2;
inline constexpr int Exponential = 3;
inline constexpr int LeftSkewed = 4;
inline constexpr int RightSkewed = 5;
inline constexpr int TwoPeaks = 6;
inline constexpr int VShaped = 7;
inline constexpr int Own = 8;
inline constexpr int NormalTable = 9;  // the Classic edition's normal: a class table like the other shapes
}  // namespace twopopkind

// The model kind of a kind in the Classic edition's list ("Uniform", "'Normal'", "Proportions",
// then the shapes in Tabulon's order).
int ClassicTwoPopulationKind(int classic);

// The numeric tests and the proportion tests, by their index in the window's lists.
inline constexpr int TestPooledT = 0, TestRankSum = 1, TestVarianceRatio = 2, TestLevene = 3;
inline constexpr int TestProportionZ = 0, TestProportionChiSquare = 1;

// Classes -80 .. 160; only 0 .. 80 are the population, the rest keeps what a shift moves out.
inline constexpr int ShiftBuffer = 80;
inline constexpr int AllClasses = 241;
inline constexpr int PopulationClasses = 81;

struct tshiftedpopulation {
    std::array<extended, AllClasses> weights{};
    tclasspopulation classes;  // classes 0 .. 80 with their cumulative shares and moments

    extended& Weight(int cls) { return weights[size_t(cls + ShiftBuffer)]; }
    extended Weight(int cls) const { return weights[size_t(cls + ShiftBuffer)]; }
    void berekeningen();
    // One class to the right (+1) or the left (-1) over the whole range; what passes an end is lost.
    void Shift(int direction);
    void Clear() { weights.fill(0); }
};

// One pair's statistics besides the value: its z and chi-square of the proportions.
class tsamplepair : public tuitkomst2 {
public:
    extended proportionz = 0;
    extended proportionchisquare = 0;
    extended share1 = 0, share2 = 0;
    uint8_t shown = 0;  // the statistic is part of the shown distribution
    std::vector<tposition> values1, values2;  // kept by the current pair only
};

// A pair as the stock keeps it: what the statistic chart shows and a switch of test recomputes
// from, each real in its 10 bytes (41 bytes a pair where the whole record takes some 700). The
// statistics are those of the window's tests by their index in its list, of the kind the pair
// was drawn from: pooled t, rank sum, variance ratio and Levene, or z and chi-square.
class tstoredpair {
public:
    tstoredpair() = default;
    tstoredpair(const tsamplepair& p, bool proportions);

    // The statistic of the kind's test `test`; 0 for a test of the other kind, as a whole
    // record holds there.
    extended Statistic(bool proportionskind, int test) const;
    extended pooledt() const { return Statistic(false, TestPooledT); }
    extended ranksum() const { return Statistic(false, TestRankSum); }
    extended varianceratio() const { return Statistic(false, TestVarianceRatio); }
    extended levene() const { return Statistic(false, TestLevene); }
    extended proportionz() const { return Statistic(true, TestProportionZ); }
    extended proportionchisquare() const { return Statistic(true, TestProportionChiSquare); }
    // The chosen statistic: the one of the test chosen when it was last set, MissingReal when
    // undefined. Kept as that test, not as a fifth real.
    extended Value() const;
    void SetValue(bool proportionskind, int test) {
        valueasproportions = proportionskind ? 1 : 0;
        valuetest = uint8_t(test & 3);
    }

    std::array<tpackedreal, 4> statistics;
    uint8_t shown : 1 = 0;
    uint8_t drawnasproportions : 1 = 0;
    uint8_t valueasproportions : 1 = 0;
    uint8_t valuetest : 2 = 0;
};

// The pairs of a run in the order drawn: every pair's stored record, in blocks of a fixed size (no
// doubling, no room beyond the last block), and the whole records of the pairs from the current
// one on (drawn, not yet passed).
class tpairstock {
public:
    size_t size() const { return stored_.size(); }
    bool empty() const { return stored_.empty(); }
    const tstoredpair& operator[](size_t i) const { return stored_[i]; }
    tstoredpair& operator[](size_t i) { return stored_[i]; }
    auto begin() const { return stored_.begin(); }
    auto end() const { return stored_.end(); }
    auto begin() { return stored_.begin(); }
    auto end() { return stored_.end(); }
    // Pair i's whole record; nullptr once it has been passed.
    tsamplepair* Whole(size_t i) { return i >= firstwhole_ && i < size() ? whole_[i - firstwhole_].get() : nullptr; }
    const tsamplepair* Whole(size_t i) const {
        return i >= firstwhole_ && i < size() ? whole_[i - firstwhole_].get() : nullptr;
    }
    size_t WholeCount() const { return whole_.size(); }
    void push_back(std::unique_ptr<tsamplepair> p, bool proportions);
    void clear();
    // Gives back the whole records of the pairs before pair i.
    void PassBefore(size_t i);

private:
    tblocklist<tstoredpair> stored_;
    std::deque<std::unique_ptr<tsamplepair>> whole_;
    size_t firstwhole_ = 0;
};

class tsampling2run {
public:
    explicit tsampling2run(tdistsampling& setup);
    tsampling2run(const tsampling2run&) = delete;
    tsampling2run& operator=(const tsampling2run&) = delete;

    tdistsampling& setup() const { return *setup_; }
    void SetSetup(tdistsampling& setup) {
        setup_ = &setup;
        drawnahead_.clear();
    }

    // ---- the populations
    // The set-up's kinds are the Classic edition's list (its normal a class table, its tables'
    // scales at least 1.4 x 0.01).
    bool classickinds = false;
    int kind() const {
        return classickinds ? ClassicTwoPopulationKind(setup_->populationkind) : setup_->populationkind;
    }
    bool normal() const { return kind() == twopopkind::Normal; }
    bool proportions() const { return kind() == twopopkind::Proportions; }
    bool shaped() const { return kind() >= twopopkind::Uniform; }
    tshiftedpopulation pop1, pop2;

    // Fills population 1 for the kind. With `equal` population 2 becomes its copy (a kind
    // chosen); without, population 2 is what the set-up holds (an opened or kept set-up).
    void vulgmat(bool equal);
    void gelijken();  // population 2 := population 1 (normal: mean and SD only)
    void berekeningen() {
        drawnahead_.clear();
        pop1.berekeningen();
        pop2.berekeningen();
    }
    // A class drawn by the mouse (population 1 or 2): a built-in shape becomes the own
    // distribution; the set-up's own distribution follows. False when nothing changed.
    bool SetWeight(int population, int cls, extended weight);
    // The own distribution 2 of the set-up := population 2 (before a save).
    void KeepOwnDistribution2();
    // One value of population 1 or 2.
    extended DrawValue(int population) const;

    // ---- the run
    int n1 = 6, n2 = 15;  // the sizes of the run
    int showncount = 0;
    tpairstock samplestock;
    tsortlist list1, list2;  // the values of the pair being drawn
    // The statistics of the pairs taken, ascending, as their places in the stock.
    tstatisticcollection statlist{[this](int i) { return samplestock[size_t(i)].Value(); }};
    extended statmin = -3, statmax = 3;
    extended defaultlow = -3, defaulthigh = 3;
    tverdeling nulldist;
    std::array<extended, 2> separators{-1.96L, 1.96L};

    int test() const;  // the index in the list that shows (numeric or proportion)
    std::string TestName() const;
    // The pair's value of the chosen statistic; MissingReal when undefined.
    extended ChosenStatistic(const tsamplepair& p) const;

    // Draws `count` pairs into the stock, the ones already drawn towards the next batch first.
    void opvoorraad(int count);
    // Pairs drawn towards the next batch but not yet in the stock: nothing on screen depends on
    // them until a refill moves them in, so a step spreads the cost of a batch over the steps it
    // serves from the stock. Dropped whenever the populations or the sizes change.
    int DrawnAhead() const { return int(drawnahead_.size()); }
    void ForgetDrawnAhead() { drawnahead_.clear(); }
    // Idle time before a run of these sizes: one more pair of its first batch. False once the
    // batch is drawn.
    bool DrawAheadOfStart(int size1, int size2, int batch);
    struct ttaken {
        int count = 0;        // pairs taken
        bool refilled = false;
    };
    // Takes k pairs (drawing a batch ahead when the stock runs short); a step served from the
    // stock draws a share of the next batch.
    ttaken TakePairs(int k, bool fast, int batch);
    tsamplepair* Current() { return current_ >= 0 ? samplestock.Whole(size_t(current_)) : nullptr; }
    const tsamplepair* Current() const { return current_ >= 0 ? samplestock.Whole(size_t(current_)) : nullptr; }
    void MarkCurrentShown();
    int ShownPairs() const;
    // Start: forgets the stock and the collection and takes the sizes.
    void Start(int size1, int size2);
    void Clear();               // no pair, nothing collected, null distribution and range anew
    void aanpassenverdeling();  // null distribution and default separators
    void grenzenbepalen();      // default range
    // The test changed: every pair's value again from its stored statistics, no draws.
    void Recompute();

    // The shown statistics with a value, counted into `classes` classes of width `w` about
    // lo + i w (those outside lo .. hi left out); `shown` is how many are shown in all.
    const std::vector<int>& ClassCounts(extended lo, extended hi, extended w, int classes, int& shown) const;
    // The shown statistics at or below the first separator, between the two and at or above the
    // second.
    std::array<int, 3> SeparatorCounts(extended low, extended high) const;

private:
    tdistsampling* setup_;
    int current_ = -1;
    // The counts of the pictures, kept from one to the next with the same classes or separators:
    // those of the pairs before `upto` (shown for good), while the values are those of
    // `generation`; the current pair is added when it has landed.
    struct tclasstally {
        uint64_t generation = 0;
        extended lo = 0, hi = 0, w = 0;
        size_t upto = 0;
        int shown = 0;
        std::vector<int> counts, withcurrent;
    };
    struct tseparatortally {
        uint64_t generation = 0;
        extended low = 0, high = 0;
        size_t upto = 0;
        std::array<int, 3> counts{};
    };
    mutable tclasstally classtally_;
    mutable tseparatortally separatortally_;
    uint64_t generation_ = 1;  // one more whenever the stock is emptied or its values change
    // `count` over each pair shown for good with a value, from `upto` on; then the current pair
    // when it shows, into what `current` gives.
    template <class Count, class CountCurrent>
    void Tally(size_t& upto, const Count& count, const CountCurrent& current) const;
    std::deque<std::unique_ptr<tsamplepair>> drawnahead_;
    // What the pairs drawn ahead were drawn from; a pair from anything else is never used.
    struct tdrawsource {
        int kind = -1, n1 = 0, n2 = 0;
        extended mean1 = 0, sd1 = 0, mean2 = 0, sd2 = 0, p1 = 0, p2 = 0;
        std::array<extended, AllClasses> weights1{}, weights2{};
        bool operator==(const tdrawsource&) const = default;
    };
    tdrawsource drawnfrom_;
    tdrawsource Source(int size1, int size2) const;
    void KeepDrawnAheadFrom(const tdrawsource& source);
    void Widen(extended v);
    // The pair's statistics from its two lists of values (sorted here).
    static void FillStatistics(tsamplepair& p, tsortlist& first, tsortlist& second);
    // One pair drawn with the lists l1 and l2; a normal side with sd > 0 takes its values from
    // `factors` in turn.
    std::unique_ptr<tsamplepair> DrawPair(int size1, int size2, std::span<const tnormalfactors> factors,
                                          tsortlist& l1, tsortlist& l2) const;
    // `count` pairs drawn one after another, appended to `into`.
    void DrawPairs(int count, int size1, int size2, std::deque<std::unique_ptr<tsamplepair>>& into);
    void DrawTowardsBatch(int batch);
};

// z and chi-square of the two proportions of a pair whose counts are filled.
void PairProportionStatistics(tsamplepair& p);
// Levene's statistic from both sorted lists' summaries; MissingReal when W1 + W2 = 0.
extended LeveneStatistic(const tuitkomst& s1, const tuitkomst& s2);

}  // namespace stats
