/*
 * Draws samples from the chosen population, keeps them in a stock and gathers their statistics for
 * the charts and tests. TakeSamples moves samples from the stock, which opvoorraad refills in
 * batches, into the collection, which holds sample indices instead of values. Statistics are
 * worked out on request from the stock's compact figures, so after a change of statistic, page or
 * test parameter Recompute or grenzenbepalen must rebuild the limits and the collection. Full
 * records exist just for the newer samples, and the dots of released ones are reused through the
 * spares.
 */
#include "stats/modules/sampling/samplingrun.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "stats/app/settings.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/distribution.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// MissingReal marks a figure that does not exist. A NaN or an infinity fails the comparison too
// and counts as unknown.
bool Known(extended v) { return std::fabs(v) < MissingReal; }

}  // namespace

// The standard normal needs its mean 0 and deviation 1 filled in; the t and chi-square
// distributions are fixed by the degrees of freedom in int1 alone.
tverdeling ReferenceDistribution(const tsamplingrun::treference& r) {
    tverdeling d;
    d.kind = r.kind;
    d.int1 = r.df;
    if (r.kind == distkind::Normal) {
        d.real1 = 0;
        d.real2 = 1;
    }
    return d;
}

// Keeps a pointer to the set-up without owning it, so the set-up must outlive the run or be
// replaced through SetSetup. A sample size below 1 is taken as 1.
tsamplingrun::tsamplingrun(tdistsampling& setup) : setup_(&setup) {
    n = std::max(1, setup.samplesize1);
    vulgmat();
}

// Changes the set-up, the size and the shape only. The stock, the collection and the limits still
// belong to the old set-up until Clear is called.
void tsamplingrun::SetSetup(tdistsampling& setup) {
    setup_ = &setup;
    n = std::max(1, setup.samplesize1);
    vulgmat();
}

// ------------------------------------------------------------------------------ population

void tsamplingrun::vulgmat() {
    const int k = kind();
    // Relies on the shaped kinds having consecutive codes from LeftSkewed to Own. For the other
    // kinds shape_ and vmax stay as they were.
    if (k < samplingkind::LeftSkewed || k > samplingkind::Own) return;
    std::array<extended, OwnShapeBars> h{};
    if (k == samplingkind::Own) {
        h = setup_->ownshape1;
        vmax = setup_->ownshapescale;
    } else {
        // Right-skewed has no table of its own: it reads the left-skewed one backwards, class 0
        // from entry 79.
        const std::array<extended, 80>& table = k == samplingkind::TwoPeaks ? TwoPeaksShape
                                                : k == samplingkind::VShaped ? VShape
                                                                             : LeftSkewedShape;
        vmax = 0.01L;
        for (int i = 0; i < 80; ++i) {
            const extended v = k == samplingkind::RightSkewed ? table[size_t(79 - i)] : table[size_t(i)];
            h[size_t(i)] = v;
            vmax = std::max(vmax, v);
        }
        h[80] = 0;
        // Leaves room above the tallest bar: a highest value of 10 gives a scale of 14, so that
        // bar fills about 71% of the height.
        vmax *= 1.4L;
    }
    if (!(vmax > 0)) vmax = 40;  // a scale of 0 from a damaged set-up would flatten the chart
    // Written back into the set-up, so building the shape alters the experiment that is saved and
    // compared.
    setup_->populationscale = vmax;
    shape_.SetHeights(h);
}

bool tsamplingrun::SetOwnHeight(int cls, extended height) {
    if (!shaped() || cls < 0 || cls >= shape_.Count()) return false;
    if (shape_.heights[size_t(cls)] == height) return false;
    // The first real change to a built-in shape turns it into the own shape. Its scale is carried
    // over, so the other bars keep their height in the picture.
    if (kind() != samplingkind::Own) {
        setup_->populationkind = samplingkind::Own;
        setup_->ownshapescale = vmax;
    }
    shape_.heights[size_t(cls)] = height;
    // All heights are copied, not just the changed one: after a switch from a built-in shape,
    // ownshape1 still holds an unrelated drawing. The figures are then recomputed, since heights
    // was changed directly.
    std::copy(shape_.heights.begin(), shape_.heights.end(), setup_->ownshape1.begin());
    shape_.berekeningen();
    return true;
}

tpopulationfigures tsamplingrun::Figures() const {
    tpopulationfigures f;
    const tdistsampling& s = *setup_;
    switch (kind()) {
        // The range is three deviations each way: mean 20 and sd 5 give 5 .. 35. Without a usable
        // sd it is one unit each way, so the axis never gets width 0.
        case samplingkind::Normal: {
            const extended m = s.normalmean, sd = s.normalsd;
            f.drawable = sd > 1e-8L;
            f.mean = m;
            f.sd = std::max<extended>(0, sd);
            f.median = m;
            f.firstquartile = m + NormalQuantile(0.25L) * f.sd;
            f.thirdquartile = m + NormalQuantile(0.75L) * f.sd;
            const extended w = f.drawable ? 3 * sd : 1;
            f.lo = m - w;
            f.hi = m + w;
            break;
        }
        // The variance of k equally likely whole numbers is (k² - 1) / 12: for 1 .. 6 that is 35 /
        // 12, an sd of about 1.71. The maximum with 0 guards the root when k is 0. Half a unit is
        // added at both ends, here 0.5 .. 6.5, to make room for the outer values.
        case samplingkind::UniformDiscrete: {
            const extended a = s.discretefrom, b = s.discreteto;
            f.drawable = b > a;
            f.mean = (a + b) / 2;
            f.sd = std::sqrt(std::max<extended>(0, ((b - a + 1) * (b - a + 1) - 1) / 12));
            f.median = f.mean;
            f.firstquartile = (3 * a + b) / 4;
            f.thirdquartile = (a + 3 * b) / 4;
            f.lo = a - 0.5L;
            f.hi = std::max(b, a) + 0.5L;
            break;
        }
        case samplingkind::Uniform: {
            const extended a = s.continuousfrom, b = s.continuousto;
            f.drawable = b > a;
            f.mean = (a + b) / 2;
            f.sd = std::fabs(b - a) / std::sqrt(12.0L);
            f.median = f.mean;
            f.firstquartile = (3 * a + b) / 4;
            f.thirdquartile = (a + 3 * b) / 4;
            // A tenth of the width is added on both sides: 0 .. 10 is shown as -1 .. 11. An empty
            // or reversed interval counts as width 10, which keeps hi above lo.
            const extended w = b > a ? b - a : 10;
            f.lo = a - 0.1L * w;
            f.hi = std::max(a, b) + 0.1L * w;
            break;
        }
        case samplingkind::Exponential: {
            const extended l = s.exponentialparameter;
            f.drawable = l >= 0.00001L;
            // A rate too small to draw is replaced by 1, so the divisions below stay finite. The
            // quartiles solve 1 - exp(-r x) = 0.25 and 0.75; for r = 1 they are about 0.29 and
            // 1.39.
            const extended r = f.drawable ? l : 1;
            f.mean = f.sd = 1 / r;
            f.median = std::log(2.0L) / r;
            f.firstquartile = -std::log(0.75L) / r;
            f.thirdquartile = -std::log(0.25L) / r;
            f.lo = 0;
            f.hi = 5 / r;
            break;
        }
        case samplingkind::Proportions: {
            const extended p = std::clamp<extended>(s.proportion1, 0, 1);
            f.drawable = true;
            f.mean = p;
            f.sd = std::sqrt((1 - p) * p);
            // The value in the middle is 0 while more than half of the population is 0, and 0.5
            // when the halves are exactly equal.
            f.median = 1 - p > 0.5L ? 0 : 1 - p == 0.5L ? 0.5L : 1;
            // The quartiles of a 0/1 population: 1 once fewer than a quarter (three quarters) are 0.
            f.firstquartile = p > 0.75L ? 1 : 0;
            f.thirdquartile = p >= 0.25L ? 1 : 0;
            f.interquartilerange = f.thirdquartile - f.firstquartile;
            f.lo = 0;
            f.hi = 1;
            break;
        }
        default:
            f.drawable = true;
            f.mean = shape_.mean;
            f.sd = shape_.sd;
            f.median = shape_.median;
            f.firstquartile = shape_.firstquartile;
            f.thirdquartile = shape_.thirdquartile;
            f.interquartilerange = shape_.interquartilerange;
            f.skewness = shape_.skewness;
            f.lo = 0;
            f.hi = 40;
            break;
    }
    return f;
}

extended tsamplingrun::DrawValue() const {
    const tdistsampling& s = *setup_;
    switch (kind()) {
        case samplingkind::Normal: {
            if (s.normalsd <= 0) return s.normalmean;  // no spread: every value is the mean
            bool ok = true;
            return RandomNormal(ok, s.normalmean, s.normalsd);
        }
        case samplingkind::UniformDiscrete:
            // Random(k) gives 0 .. k - 1, so the + 1 includes the upper bound: 1 .. 6 draws 1 +
            // Random(6). The difference is taken in extended, where it cannot overflow an int32.
            return s.discretefrom + rtl::Random(int32_t(rtl::Round(extended(s.discreteto) - s.discretefrom + 1)));
        case samplingkind::Uniform:
            return s.continuousfrom + rtl::Random() * (s.continuousto - s.continuousfrom);
        case samplingkind::Exponential:
            // Inverts the cumulative distribution. Subtracting from 1 means that a draw of 0 gives
            // log 1 = 0 instead of the logarithm of 0. The rate has the same lower limit as in
            // Figures.
            return -std::log(1 - rtl::Random()) / std::max<extended>(s.exponentialparameter, 0.00001L);
        case samplingkind::Proportions:
            return rtl::Random() <= s.proportion1 ? 1 : 0;
        default:
            return shape_.Draw();
    }
}

// ------------------------------------------------------------------------------ statistics

extended tsamplingrun::p0() const { return std::clamp<extended>(setup_->binomialproportion, 0.01L, 0.99L); }

// Divides in the chi-square statistic, so it must stay above 0.
extended tsamplingrun::sigma0() const { return setup_->chisquarevalue > 0 ? setup_->chisquarevalue : 0.01L; }

ttestfigures tsamplingrun::TestStatistics(extended m, extended s, int count) const {
    ttestfigures r;
    const extended size = std::max(1, count);
    if (proportions()) {
        const extended p = p0();
        // The standard error comes from the hypothesis, not from the sample: mean 0.5, p0 0.3 and
        // size 6 give 0.2 / sqrt(0.21 / 6), about 1.07. The other two statistics keep their
        // initial values.
        r.z = (m - p) / std::sqrt((1 - p) * p / size);
        return r;
    }
    const extended sigma = setup_->ztestsd;
    r.z = sigma <= 0 ? 0 : (m - setup_->ztestmean) / (sigma / std::sqrt(size));
    const extended mt = setup_->ttestmean;
    // Without spread, or with a single value, t has no finite value. It is set to 6 on the side of
    // the mean, outside the -3 .. 3 of the test axis; a mean equal to the hypothesis goes to -6.
    if (!Known(s) || s <= 1e-10L) {
        r.t = m <= mt ? -6 : 6;
    } else {
        r.t = (m - mt) / (s / std::sqrt(size));
    }
    const extended s0 = sigma0();
    // With s = 2, size 6 and sigma 1 this is 4 x 5 / 1 = 20.
    r.chisquare = Known(s) ? s * s * (size - 1) / (s0 * s0) : 0;
    return r;
}

void tsamplingrun::TestStatistics(tuitkomst& u) const {
    const ttestfigures r = TestStatistics(u.mean, u.sd, u.count);
    u.z = r.z;
    u.t = r.t;
    u.chisquare = r.chisquare;
}

// Shared by ChosenStatistic and Statistic, which differ only in where figure(which) reads: 0 mean,
// 1 sd, 2 median, 3 quartile range, 4 minimum, 5 maximum. The page comes first: on the test page
// the result is a test statistic, whatever statistic is chosen.
template <class F>
extended tsamplingrun::StatisticOf(F figure) const {
    if (onTestPage()) {
        const ttestfigures r = TestStatistics(figure(0), figure(1), samplestock.SampleSize());
        if (proportions()) return r.z;
        return test() == TestT ? r.t : test() == TestChiSquare ? r.chisquare : r.z;
    }
    if (proportions())
        return setup_->proportionstatistic == 1 ? extended(samplestock.CountOfOnesOfMean(figure(0))) : figure(0);
    auto known = [](extended v) { return Known(v) ? v : MissingReal; };
    switch (setup_->statistic) {
        case 1: return known(figure(1));
        case 2: {
            const extended sd = figure(1);
            // Squaring the missing mark would give a number that is no longer that mark, so it is
            // passed on as it is.
            return Known(sd) ? sd * sd : MissingReal;
        }
        case 3: return figure(2);
        case 4: return figure(3);
        case 5: return figure(4);
        case 6: return figure(5);
        default: return figure(0);
    }
}

extended tsamplingrun::ChosenStatistic(const tsamplefigures& f) const {
    return StatisticOf([&f](int which) { return f.Figure(which); });
}

extended tsamplingrun::Statistic(int i) const {
    // Only the figures the statistic needs are read out of the stock.
    return StatisticOf([this, i](int which) { return samplestock.Figure(i, which); });
}

// Samples before the current one count as shown and later ones, though perhaps already in the
// stock, do not. The current one follows its own flag, which is off while its values are still
// falling.
bool tsamplingrun::Shown(int i) const {
    if (i != current_) return i < current_;
    const tuitkomst* c = Current();
    return c && c->shown;
}

void tsamplingrun::Widen(extended v) {
    // One missing value would otherwise stretch the axis to MissingReal.
    if (!Known(v)) return;
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
}

// Moves as many dots as fit under SpareLimit and destroys the rest. The list is always empty
// afterwards, which FreeOlderValues and ClearStock use as the sign that a sample has been
// released.
void tdotspares::Keep(std::vector<std::unique_ptr<tposition>>& dots) {
    const size_t room = SpareLimit - std::min(SpareLimit, spare_.size());
    const size_t kept = std::min(room, dots.size());
    spare_.insert(spare_.end(), std::make_move_iterator(dots.begin()), std::make_move_iterator(dots.begin() + ptrdiff_t(kept)));
    dots.clear();
    dots.shrink_to_fit();
}

// A reused dot is reset to a fresh tposition, so no value, place or landed flag of its former
// sample comes along.
std::unique_ptr<tposition> tdotspares::Take() {
    if (spare_.empty()) return std::make_unique<tposition>();
    std::unique_ptr<tposition> p = std::move(spare_.back());
    spare_.pop_back();
    *p = tposition();
    return p;
}

tsamplefigures::tsamplefigures(const tuitkomst& u)
    : mean(u.mean),
      sd(u.sd),
      median(u.median),
      quartilerange(u.thirdquartile - u.firstquartile),
      minimum(u.minimum),
      maximum(u.maximum) {}

// The order of this table is the code used by StatisticOf and the column order in the stock; all
// three must change together. The index is not checked and must be 0 .. 5.
extended tsamplefigures::Figure(int which) const {
    const tpackedreal* const figures[6] = {&mean, &sd, &median, &quartilerange, &minimum, &maximum};
    return *figures[which];
}

tsamplefigures tsamplestock::operator[](int i) const {
    tsamplefigures f;
    const size_t at = size_t(i);
    f.mean = figures_.Get(at, 0);
    f.sd = figures_.Get(at, 1);
    f.median = figures_.Get(at, 2);
    f.quartilerange = figures_.Get(at, 3);
    f.minimum = figures_.Get(at, 4);
    f.maximum = figures_.Get(at, 5);
    return f;
}

// The mean is stored in packed form, so rounding recovers the whole count: 0.3333 x 6 gives 2.
int32_t tsamplestock::CountOfOnesOfMean(extended mean) const { return int32_t(rtl::Round(mean * samplesize_)); }

tuitkomst* tsamplestock::Full(int i) {
    // full_ lines up with the end of the stock: with 100 samples and 20 records, first is 80 and
    // sample 85 is full_[5]. An older or invalid index gives null, which callers must expect.
    const int first = Size() - int(full_.size());
    return i >= first && i < Size() ? full_[size_t(i - first)].get() : nullptr;
}

const tuitkomst* tsamplestock::Full(int i) const { return const_cast<tsamplestock*>(this)->Full(i); }

void tsamplestock::Append(std::unique_ptr<tuitkomst> u) {
    // The first sample fixes the size for the whole stock, so the stock must be cleared before
    // samples of another size are added.
    if (figures_.empty()) samplesize_ = u->count;
    const tsamplefigures f(*u);
    figures_.push_back({f.mean, f.sd, f.median, f.quartilerange, f.minimum, f.maximum});
    full_.push_back(std::move(u));
}

// Drops the oldest records and hands their dots to the spares. The compact figures stay, so
// Statistic still works for these samples.
void tsamplestock::KeepNewest(int keep, tdotspares& spares) {
    while (int(full_.size()) > std::max(0, keep)) {
        spares.Keep(full_.front()->sampledots);
        full_.pop_front();
    }
}

void tsamplestock::Clear(tdotspares& spares) {
    KeepNewest(0, spares);
    figures_.clear();
    samplesize_ = 0;
}

// The dots keep the order of drawing, while work holds the same values sorted for the median and
// quartiles. work is a scratch list that is emptied on each call.
std::unique_ptr<tuitkomst> DrawSampleRecord(tsortlist& work, int n, const std::function<extended()>& draw,
                                            tdotspares& spares) {
    auto u = std::make_unique<tuitkomst>();
    u->sampledots.reserve(size_t(std::max(0, n)));
    work.ClearAll();
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<tposition> p = spares.Take();
        p->value = draw();
        work.Add(tmysort(p->value));
        u->sampledots.push_back(std::move(p));
    }
    work.Sort();
    work.ComputeStatistics();
    u->CopySummaryFrom(work.current);
    return u;
}

void FreeOlderValues(std::vector<std::unique_ptr<tuitkomst>>& stock, int keep, tdotspares& spares) {
    // Starts just before the newest keep records: with 10 records and keep 3 at index 6. It stops
    // at the first one already released, so repeated calls do not walk the whole stock.
    for (int i = int(stock.size()) - keep - 1; i >= 0; --i) {
        auto& dots = stock[size_t(i)]->sampledots;
        if (dots.empty()) break;  // the older ones were freed before
        spares.Keep(dots);
    }
}

void ClearStock(std::vector<std::unique_ptr<tuitkomst>>& stock, tdotspares& spares) {
    // Only the last samples still hold values; the older ones gave theirs back before.
    for (auto it = stock.rbegin(); it != stock.rend() && !(*it)->sampledots.empty(); ++it) spares.Keep((*it)->sampledots);
    stock.clear();
}

void tsamplingrun::opvoorraad(int m) {
    // Done before drawing, so each sample of the new batch keeps its full record until the next
    // refill, and full_ can for a while exceed SamplesKeepingValues.
    samplestock.KeepNewest(SamplesKeepingValues, spares);
    for (int j = 0; j < m; ++j) {
        auto u = DrawSampleRecord(work, n, [this] { return DrawValue(); }, spares);
        TestStatistics(*u);
        if (proportions()) {
            smallestcount = std::min(smallestcount, u->roundedsum);
            largestcount = std::max(largestcount, u->roundedsum);
        }
        samplestock.Append(std::move(u));
        // Statistic reads by index, so the sample must be appended first. The limits thus already
        // cover samples that have been drawn but not yet taken.
        Widen(Statistic(samplestock.Size() - 1));
    }
}

tsamplingrun::ttaken tsamplingrun::TakeSamples(int k, bool fast, bool running, int batch) {
    ttaken r;
    if (k <= 0) return r;
    const int ahead = samplestock.Size() - taken;
    // True when more samples are asked for than lie ready. With 100 in stock, 98 taken and k = 5,
    // ahead is 2 and at least 3 are drawn. When not running nothing is drawn, and k is cut to 2
    // below.
    if (k - 1 >= ahead) {
        r.refilled = true;
        if (running) opvoorraad(std::max(batch, k - ahead));
    }
    k = std::min(k, samplestock.Size() - taken);
    if (k <= 0) return r;
    for (int i = 0; i < k; ++i) {
        const extended v = Statistic(taken + i);
        // A sample without a known statistic is still taken but stays out of the collection, so
        // the collection can be smaller than taken.
        if (Known(v)) collection.InsertSorted(taken + i);
        Widen(v);
    }
    // The order of the calls differs on purpose between the branches: a fast take keeps the
    // figures after recomputing them, a single step before, so that previous still lacks the new
    // samples.
    if (fast) {
        collection.ComputeStatistics();
        collection.KeepPrevious();
        collection.previous.hasprevious = 1;
    } else {
        collection.KeepPrevious();
        collection.previous.hasprevious = collection.Count() > 1 ? 1 : 0;
        collection.ComputeStatistics();
    }
    // Must come before current_ moves, as Current() follows it. After a fast take the new current
    // sample is complete at once; after a step its values have yet to land.
    if (tuitkomst* previous = Current()) previous->shown = 1;
    taken += k;
    current_ = taken - 1;
    if (tuitkomst* c = Current()) {
        c->shown = fast ? 1 : 0;
        for (auto& p : c->sampledots) p->landed = fast ? 1 : 0;
    }
    r.current = current_;
    return r;
}

// Brings a stepped sample into the state that a fast take gives at once.
void tsamplingrun::MarkCurrentShown() {
    tuitkomst* c = Current();
    if (!c) return;
    c->shown = 1;
    for (auto& p : c->sampledots) p->landed = 1;
}

void tsamplingrun::Clear() {
    current_ = -1;
    collection.ClearAll();
    collection.ComputeStatistics();
    samplestock.Clear(spares);
    taken = 0;
    // The limits start crossed over, so the first known value sets both. The counts do the same:
    // the smallest starts at the sample size, the highest count possible, and the largest at 0.
    smallest = MissingReal;
    largest = -MissingReal;
    smallestcount = std::max(1, setup_->samplesize1);
    largestcount = 0;
}

// Builds the collection anew from the taken samples, since another statistic changes both their
// order and which of them are known. Samples waiting in the stock are left out.
void tsamplingrun::Overwrite() {
    collection.ClearAll();
    std::vector<uint32_t> samples;
    for (int i = 0; i < taken && i < samplestock.Size(); ++i)
        if (Known(Statistic(i))) samples.push_back(uint32_t(i));
    collection.Assign(std::move(samples));
    collection.ComputeStatistics();
    collection.KeepPrevious();
    collection.previous.hasprevious = collection.Count() > 0 ? 1 : 0;
}

void tsamplingrun::Recompute() {
    // With an empty stock the limits are left alone, so a range set by grenzenbepalen survives.
    if (!samplestock.Empty()) {
        smallest = MissingReal;
        largest = -MissingReal;
    }
    for (int i = 0; i < samplestock.Size(); ++i) Widen(Statistic(i));
    Overwrite();
}

void tsamplingrun::verschuiftest() {
    // The test statistics of the stock follow the parameters by themselves; the full records
    // keep theirs for the boxes.
    for (int i = 0; i < samplestock.Size(); ++i)
        if (tuitkomst* u = samplestock.Full(i)) TestStatistics(*u);
    // Starts the limits afresh, as the old ones may stem from statistics under the former
    // parameters.
    grenzenbepalen();
}

void tsamplingrun::TestRange(extended& lo, extended& hi) const {
    const int size = std::max(1, n);
    const int df = std::max(1, size - 1);
    // A chi-square variable has mean df and variance 2 df, so this is three deviations. For size
    // 6, df is 5 and the spread about 9.5, giving 0 .. 14.5 after the cut at 0.
    const extended spread = 3 * std::sqrt(2.0L * df);
    if (onTestPage()) {
        if (proportions() || test() != TestChiSquare) {
            lo = -3;
            hi = 3;
        } else {
            lo = std::max<extended>(0, df - spread);
            hi = df + spread;
        }
        return;
    }
    if (proportions()) {
        const extended p = setup_->proportion1;
        const bool count = setup_->proportionstatistic == 1;
        if (p > 0 && p < 1) {
            // Worked out for the count and divided by the size afterwards for a proportion: p =
            // 0.3 and size 6 give 1.8 ± 3.37, cut to 0 .. 5.17, or 0 .. 0.86. For p = 0 or 1 the
            // deviation is 0, so the full range is used.
            const extended w = 3 * std::sqrt(size * p * (1 - p));
            lo = std::max<extended>(0, size * p - w);
            hi = std::min<extended>(size, size * p + w);
        } else {
            lo = 0;
            hi = size;
        }
        if (!count) {
            lo /= size;
            hi /= size;
        }
        return;
    }
    if (test() == TestChiSquare) {
        lo = 0;
        hi = 2.0L * df;
    } else {
        lo = -3;
        hi = 3;
    }
}

void tsamplingrun::grenzenbepalen() {
    // Sets both limits to the theoretical range, which the statistics can then only widen.
    // Recompute, in contrast, fits the limits to the statistics alone.
    TestRange(smallest, largest);
    // The statistic each page shows: the test statistic on the test page, the chosen one on the
    // distribution page, so a test parameter changed there leaves its statistics alone.
    for (int i = 0; i < samplestock.Size(); ++i) Widen(Statistic(i));
    Overwrite();
}

int tsamplingrun::ShownCount() const {
    int c = 0;
    for (int i = 0; i < samplestock.Size(); ++i) c += Shown(i) ? 1 : 0;
    return c;
}

// A size of 1 would leave 0 degrees of freedom, so df is at least 1. For the normal kind df keeps
// its initial value, as it is not used.
tsamplingrun::treference tsamplingrun::Reference() const {
    treference r;
    const int df = std::max(1, n - 1);
    if (proportions() || test() == TestZ) {
        r.kind = distkind::Normal;
    } else if (test() == TestT) {
        r.kind = distkind::StudentT;
        r.df = df;
    } else {
        r.kind = distkind::ChiSquare;
        r.df = df;
    }
    return r;
}

// The z and t bounds leave 2.5% in each tail; for n = 6 the t bound is about 2.57. The chi-square
// pair is a fixed fraction of the size, 1.5 and 9 for n = 6, with real constants so that no
// integer division cuts 1.5 to 1.
void tsamplingrun::CriticalValues(extended& lower, extended& upper) const {
    if (proportions() || test() == TestZ) {
        lower = -1.96L;
        upper = 1.96L;
    } else if (test() == TestT) {
        upper = StudentTUpperQuantile(std::max(1, n - 1), 0.025L);
        lower = -upper;
    } else {
        lower = n / 4.0L;
        upper = 3.0L * n / 2;
    }
}

// The nine texts are count, mean, sd, variance, skewness, quartile range, minimum, maximum and
// median. Hidden figures become "..", while an unknown one becomes an empty text.
std::array<std::string, 9> CollectionTexts(const tuitkomst& u, int count, bool show) {
    std::array<std::string, 9> t;
    if (!show) {
        t.fill("..");
        return t;
    }
    auto stat = [](extended v, const char* format) { return Known(v) ? rtl::Format(format, {v}) : std::string(); };
    const extended values[9] = {extended(count), u.mean, u.sd, Known(u.sd) ? u.sd * u.sd : MissingReal, u.skewness,
                                u.thirdquartile - u.firstquartile, u.minimum, u.maximum, u.median};
    t[0] = std::to_string(count);
    t[1] = stat(values[1], "%.2f");
    for (int i = 2; i < 9; ++i) t[size_t(i)] = stat(values[i], "%2.2f");
    return t;
}

// Goes through the same ReferenceDistribution as the density, so tail shares and drawn curve
// cannot disagree on the distribution.
extended ReferenceCumulative(const tsamplingrun::treference& r, extended x) {
    return ReferenceDistribution(r).Cumulative(x);
}

extended ReferenceDensity(const tsamplingrun::treference& r, extended x) { return ReferenceDistribution(r).Density(x); }

}  // namespace stats
