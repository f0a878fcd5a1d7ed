/*
 * Fills the table of class heights that values are drawn from, draws samples ahead into a stock
 * and releases them to the running distribution as the window asks for them. Take moves on through
 * the stock, has opvoorraad draw more when too few samples are left, and enters each known
 * statistic in the distribution. A sample's statistic is worked out on demand from its stored
 * figures, under the rule that testrule_ holds for it, so testrule_ must stay as long as the
 * stock. When the chosen statistic or the test changes, the extremes and the distribution are
 * rebuilt from the same samples; nothing is drawn again.
 */
#include "classic/modules/sampling/samplingstock.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/modules/sampling/samplingrun.h"
#include "stats/numerics/gammanormal.h"

namespace classic {

using stats::MissingReal;
using stats::tuitkomst;

namespace {

// Starting at 0.01 keeps the vertical scale above zero even when all the heights are 0.
extended Largest(const std::array<extended, stats::OwnShapeBars>& h) {
    extended m = 0.01L;
    for (extended v : h) m = std::max(m, v);
    return m;
}

}  // namespace

// Only the address of the set-up is kept, so it must outlive this object, and vulgmat writes the
// population scale back into it.
tsamplingstock::tsamplingstock(stats::tdistsampling& setup) : setup_(&setup) {
    n = std::max(1, setup.samplesize1);
    vulgmat();
}

// ------------------------------------------------------------------------------ population

void tsamplingstock::vulgmat() {
    // The loops below fill classes 0 to 79, each half a unit wide, so anything beyond them stays 0
    // for the built-in shapes.
    std::array<extended, stats::OwnShapeBars> h{};
    extended& top = setup_->populationscale;
    top = 0.01L;
    switch (kind()) {
        case classickind::Uniform:
            for (int i = 0; i < 80; ++i) h[size_t(i)] = 0.0125L;
            top = 0.05L;
            break;
        case classickind::Normal:
            // A normal population with mean 20 and standard deviation 5, each height being the
            // probability of its class: class 40 runs from 20 to 20.5, or z from 0 to 0.1, which
            // gives about 0.040.
            for (int i = 0; i < 80; ++i)
                h[size_t(i)] = stats::NormalUpperTail((i / 2.0L - 20) / 5) - stats::NormalUpperTail(((i + 1) / 2.0L - 20) / 5);
            top = 1.2L * Largest(h);
            break;
        case classickind::Proportions:
            // The two bars drawn by the mouse stay; the draws follow the proportion green.
            for (int i = 0; i < 2 && i < table_.Count(); ++i) h[size_t(i)] = table_.heights[size_t(i)];
            top = 1;
            break;
        case classickind::Exponential:
            // An exponential with mean 10, since i / 20 is the class's lower bound i / 2 divided
            // by 10. The first class is the highest, about 0.049, so it sets the scale.
            for (int i = 0; i < 80; ++i) h[size_t(i)] = std::exp(-i / 20.0L) - std::exp(-(i + 1) / 20.0L);
            top = 1.4L * h[0];
            break;
        case classickind::LeftSkewed:
        case classickind::RightSkewed:
        case classickind::TwoPeaks:
        case classickind::VShaped: {
            const std::array<extended, 80>& t = kind() == classickind::TwoPeaks  ? stats::TwoPeaksShape
                                                : kind() == classickind::VShaped ? stats::VShape
                                                                                 : stats::LeftSkewedShape;
            // The right-skewed shape has no table of its own: it is the left-skewed one read
            // backwards.
            for (int i = 0; i < 80; ++i) h[size_t(i)] = kind() == classickind::RightSkewed ? t[size_t(79 - i)] : t[size_t(i)];
            top = 1.4L * Largest(h);
            break;
        }
        default:  // the own distribution, and any code a damaged set-up holds
            h = setup_->ownshape1;
            top = setup_->ownshapescale;
            break;
    }
    table_.SetHeights(h);
}

// Gives true only when a height really changed; a class outside the table or an equal height
// leaves everything alone.
bool tsamplingstock::DrawHeight(int cls, extended height, bool& becameown) {
    becameown = false;
    if (cls < 0 || cls >= table_.Count()) return false;
    std::vector<extended>& h = table_.heights;
    if (h[size_t(cls)] == height) return false;
    if (proportions()) {
        if (cls > 1) return false;
        // The two bars keep their sum, so the other bar is set first, while the old heights are
        // still there: with 0.4 and 0.6, drawing the first at 0.7 leaves 0.3 for the second.
        h[size_t(1 - cls)] = h[0] + h[1] - height;
        h[size_t(cls)] = height;
    } else if (kind() == classickind::Own) {
        h[size_t(cls)] = height;
        setup_->ownshape1[size_t(cls)] = height;
    } else {
        // Drawing on a built-in shape turns it into the own distribution. Its scale and all its
        // heights go along, because vulgmat later rebuilds the own shape from these two alone.
        setup_->populationkind = classickind::Own;
        setup_->ownshapescale = setup_->populationscale;
        h[size_t(cls)] = height;
        std::copy(h.begin(), h.end(), setup_->ownshape1.begin());
        becameown = true;
    }
    table_.berekeningen();
    return true;
}

extended tsamplingstock::DrawValue() const {
    if (proportions()) return rtl::Random() <= setup_->proportion1 ? 1 : 0;
    return table_.geefrandom(rtl::Random());
}

// ------------------------------------------------------------------------------ statistics

tsamplingstock::ttestparameters tsamplingstock::TestParameters() const {
    // A copy, not a reference: Statistic works with the copy in tested_, so an edited test value
    // has no effect on it until opvoorraad or verschuiftest takes a new one.
    const stats::tdistsampling& s = *setup_;
    return {proportions(), s.samplesize1, s.ztestsd, s.ztestmean, s.ttestmean, s.chisquarevalue, s.binomialproportion};
}

// With mean 21, hypothesised mean 20, sigma 5 and 25 values, z is 1 / (5 / 5) = 1. With a sample
// spread of 6 against a sigma of 5, chi-square is 36 * 24 / 25 = 34.56.
stats::ttestfigures tsamplingstock::TestStatistics(const ttestparameters& s, extended m, extended sd) const {
    stats::ttestfigures r;
    const extended N = s.samplesize;
    auto ratio = [](extended a, extended b) { return Known(a) && Known(b) && b > 0 ? a / b : MissingReal; };
    if (s.proportions) {
        const extended p = s.binomialproportion;
        r.z = p > 0 && p < 1 && N > 0 ? ratio(m - p, std::sqrt((1 - p) * p / N)) : MissingReal;
        r.t = r.chisquare = MissingReal;
        return r;
    }
    r.z = N > 0 ? ratio(m - s.ztestmean, s.ztestsd / std::sqrt(N)) : MissingReal;
    // The spread is checked before it is divided, because ratio sees only the quotient and could
    // no longer recognise a missing value.
    r.t = N > 0 && Known(sd) ? ratio(m - s.ttestmean, sd / std::sqrt(N)) : MissingReal;
    // A hypothesised sigma of 0 or below tests nothing, whatever its square.
    r.chisquare = Known(sd) && N > 1 && s.chisquarevalue > 0
                      ? ratio(sd * sd * (N - 1), s.chisquarevalue * s.chisquarevalue)
                      : MissingReal;
    return r;
}

void tsamplingstock::TestStatistics(tuitkomst& u) const {
    const stats::ttestfigures r = TestStatistics(TestParameters(), u.mean, u.sd);
    u.z = r.z;
    u.t = r.t;
    u.chisquare = r.chisquare;
}

// The figure function gives the mean for 0 and the spread for 1, so stocked samples and separate
// figures share one choice of test.
template <class F>
extended tsamplingstock::TestStatisticOf(F figure) const {
    const stats::ttestfigures r = TestStatistics(tested_, figure(0), figure(1));
    if (proportions()) return r.z;
    return setup_->test == 1 ? r.t : setup_->test == 2 ? r.chisquare : r.z;
}

template <class F>
extended tsamplingstock::DistributionStatisticOf(F figure) const {
    const stats::tdistsampling& s = *setup_;
    if (proportions()) return s.proportionstatistic == 1 ? extended(stock.CountOfOnesOfMean(figure(0))) : figure(0);
    // A missing spread is caught here, before case 2 would square the marker into an
    // ordinary-looking number.
    const extended sd = figure(1);
    const bool spread = Known(sd);
    switch (s.statistic) {
        case 1: return spread ? sd : MissingReal;
        case 2: return spread ? sd * sd : MissingReal;
        case 3: return figure(2);
        case 4: return figure(3);
        case 5: return figure(4);
        case 6: return figure(5);
        default: return figure(0);
    }
}

extended tsamplingstock::TestStatistic(const stats::tsamplefigures& f) const {
    return TestStatisticOf([&f](int which) { return f.Figure(which); });
}

extended tsamplingstock::DistributionStatistic(const stats::tsamplefigures& f) const {
    return DistributionStatisticOf([&f](int which) { return f.Figure(which); });
}

// Both rules read the stored figures, so this also works for samples whose values have been
// dropped.
extended tsamplingstock::Statistic(int i) const {
    auto figure = [this, i](int which) { return stock.Figure(i, which); };
    return testrule_[size_t(i)] ? TestStatisticOf(figure) : DistributionStatisticOf(figure);
}

// Samples past the current one are drawn ahead and not yet visible; with current_ at -1 nothing is
// shown.
bool tsamplingstock::Shown(int i) const {
    if (i != current_) return i < current_;
    const tuitkomst* c = Current();
    return c && c->shown;
}

void tsamplingstock::Widen(extended v) {
    if (!Known(v)) return;
    maximum = std::max(maximum, v);
    minimum = std::min(minimum, v);
}

// ------------------------------------------------------------------------------ the run

void tsamplingstock::StartRun(int size) {
    Clear();
    n = std::max(1, size);
    // The extremes start crossed, at opposite ends of the 0 .. 40 scale, so a first mean of 18
    // becomes both minimum and maximum. The counts below do the same between 0 and n.
    maximum = 0;
    minimum = 40;
    mincount = n;
    maxcount = 0;
}

void tsamplingstock::Clear() {
    // A new generation makes ClassCounts drop the counts it kept.
    ++generation_;
    current_ = -1;
    statistics.ClearAll();
    statistics.ComputeStatistics();
    stock.Clear(spares);
    testrule_.clear();
    taken = 0;
}

void tsamplingstock::opvoorraad(int count) {
    // Only the samples the pictures may still show keep their values; their figures stay.
    stock.KeepNewest(StockKeepingValues, spares);
    // A stock is drawn and its test statistics worked out again under one set of parameters.
    tested_ = TestParameters();
    // The extremes widen for the whole refill at once, so they already cover samples that Take has
    // yet to release. The rule must be pushed before Statistic reads it.
    for (int j = 0; j < count; ++j) {
        auto u = stats::DrawSampleRecord(work, n, [this] { return DrawValue(); }, spares);
        TestStatistics(*u);
        if (proportions()) {
            mincount = std::min(mincount, u->roundedsum);
            maxcount = std::max(maxcount, u->roundedsum);
        }
        stock.Append(std::move(u));
        testrule_.push_back(testpage());
        Widen(Statistic(stock.Size() - 1));
    }
}

bool tsamplingstock::Take(int owed, bool fast) {
    if (owed <= 0) return false;
    int k = owed - 1;
    bool refilled = false;
    if (k >= stock.Size() - taken) {
        // With 11 in stock, 10 taken and 3 owed, one is left and at least two more are needed;
        // refill is used when it is larger.
        opvoorraad(std::max(refill, k + 1 - (stock.Size() - taken)));
        refilled = true;
    }
    for (int i = taken; i <= taken + k; ++i) {
        // Set again because the page may have changed since the sample was drawn.
        testrule_[size_t(i)] = testpage();
        const extended v = Statistic(i);
        // A statistic that the sample leaves undefined (the spread of one value) is not counted.
        if (Known(v)) statistics.InsertSorted(i);
        Widen(v);
    }
    // From the sums kept as the statistics came in: a long run takes each sample as fast as its first.
    statistics.SummariseRunning();
    // Must come before current_ moves on, while Current still gives the previous sample.
    if (tuitkomst* previous = Current()) previous->shown = 1;
    taken += k + 1;
    current_ = taken - 1;
    if (tuitkomst* c = Current()) {
        c->shown = fast ? 1 : 0;
        for (auto& p : c->sampledots) p->landed = fast ? 1 : 0;
    }
    return refilled;
}

void tsamplingstock::MarkCurrentShown() {
    if (tuitkomst* c = Current()) {
        c->shown = 1;
        for (auto& p : c->sampledots) p->landed = 1;
    }
}

// Keeps the counts between calls and adds only newly settled samples; other classes or a new
// generation start them afresh. The result refers to a member that the next call overwrites.
const std::vector<int>& tsamplingstock::ClassCounts(extended lo, extended width, int classes, int& counted) {
    tclasscounts& c = classcounts_;
    if (c.generation != generation_ || c.lo != lo || c.width != width || int(c.counts.size()) != classes) {
        c.generation = generation_;
        c.lo = lo;
        c.width = width;
        c.counts.assign(size_t(classes), 0);
        c.upto = c.counted = 0;
    }
    const extended hi = lo + classes * width;
    auto count = [&](int i, std::vector<int>& counts, int& n) {
        const extended v = Statistic(i);
        if (!Known(v) || v < lo - width * 1e-9L || v > hi + width * 1e-9L) return;
        // The small addition puts a value that rounding left just under a border into the upper
        // class. The clamp keeps the top end in: over 0 .. 40 in 80 classes, 40 would give class
        // 80 and is counted in 79.
        const int k = std::clamp(int(std::floor(double((v - lo) / width + 1e-9L))), 0, classes - 1);
        ++counts[size_t(k)];
        ++n;
    };
    // Every sample before the current one is shown for good; the current one once it has landed.
    for (const int settled = std::min(current_, stock.Size()); c.upto < settled; ++c.upto)
        count(c.upto, c.counts, c.counted);
    // The current sample is counted in a copy, so it is not counted twice once it settles.
    c.shown = c.counts;
    counted = c.counted;
    for (int i = c.upto; i < stock.Size(); ++i)
        if (Shown(i)) count(i, c.shown, counted);
    return c.shown;
}

// Rebuilds the distribution from the taken samples alone; the callers set testrule_ and the
// extremes first, over the whole stock.
void tsamplingstock::Collect() {
    ++generation_;
    statistics.ClearAll();
    std::vector<uint32_t> samples;
    for (int i = 0; i < taken && i < stock.Size(); ++i)
        if (Known(Statistic(i))) samples.push_back(uint32_t(i));
    statistics.Assign(std::move(samples));
    statistics.ComputeStatistics();
}

void tsamplingstock::RecomputeStatistic() {
    if (!stock.Empty()) {
        minimum = 40;
        maximum = 0;
    }
    for (int i = 0; i < stock.Size(); ++i) {
        testrule_[size_t(i)] = false;
        Widen(Statistic(i));
    }
    Collect();
}

// For chi-square the upper bound is twice the degrees of freedom: a sample size of 10 gives 0 to
// 18.
void tsamplingstock::TestBounds(extended& lo, extended& hi) const {
    if (proportions() || setup_->test != 2) {
        lo = -3;
        hi = 3;
    } else {
        lo = 0;
        hi = 2.0L * std::max(1, setup_->samplesize1 - 1);
    }
}

void tsamplingstock::grenzenbepalen() {
    // Starting from the test's bounds means the statistics can only widen the axis, never narrow
    // it.
    TestBounds(minimum, maximum);
    for (int i = 0; i < stock.Size(); ++i) {
        testrule_[size_t(i)] = true;
        Widen(Statistic(i));
    }
    Collect();
}

void tsamplingstock::verschuiftest() {
    // Renewed first, since grenzenbepalen reads each statistic through tested_. The loop refreshes
    // the figures stored in the samples that are still complete.
    tested_ = TestParameters();
    for (int i = 0; i < stock.Size(); ++i)
        if (tuitkomst* u = stock.Full(i)) TestStatistics(*u);
    grenzenbepalen();
}

stats::tverdeling tsamplingstock::TestDistribution() const {
    stats::tsamplingrun::treference r;
    const int df = std::max(1, setup_->samplesize1 - 1);
    if (!proportions() && setup_->test == 1) {
        r.kind = stats::distkind::StudentT;
        r.df = df;
    } else if (!proportions() && setup_->test == 2) {
        r.kind = stats::distkind::ChiSquare;
        r.df = df;
    }
    return stats::ReferenceDistribution(r);
}

// For z and t the sliders cut off 2.5% in each tail: a size of 10 gives about 2.26 on either side
// for t. For chi-square they are plain fractions of the sample size, here 2.5 and 15, not
// quantiles.
void tsamplingstock::TestSliders(extended& lower, extended& upper) const {
    const int size = std::max(1, setup_->samplesize1);
    if (proportions() || setup_->test == 0) {
        lower = -1.96L;
        upper = 1.96L;
    } else if (setup_->test == 1) {
        upper = stats::StudentTUpperQuantile(std::max(1, size - 1), 0.025L);
        lower = -upper;
    } else {
        lower = size / 4.0L;
        upper = 3.0L * size / 2;
    }
}

}  // namespace classic
