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

extended Largest(const std::array<extended, stats::OwnShapeBars>& h) {
    extended m = 0.01L;
    for (extended v : h) m = std::max(m, v);
    return m;
}

}  // namespace

tsamplingstock::tsamplingstock(stats::tdistsampling& setup) : setup_(&setup) {
    n = std::max(1, setup.samplesize1);
    vulgmat();
}

// ------------------------------------------------------------------------------ population

void tsamplingstock::vulgmat() {
    std::array<extended, stats::OwnShapeBars> h{};
    extended& top = setup_->populationscale;
    top = 0.01L;
    switch (kind()) {
        case classickind::Uniform:
            for (int i = 0; i < 80; ++i) h[size_t(i)] = 0.0125L;
            top = 0.05L;
            break;
        case classickind::Normal:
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

bool tsamplingstock::DrawHeight(int cls, extended height, bool& becameown) {
    becameown = false;
    if (cls < 0 || cls >= table_.Count()) return false;
    std::vector<extended>& h = table_.heights;
    if (h[size_t(cls)] == height) return false;
    if (proportions()) {
        if (cls > 1) return false;
        h[size_t(1 - cls)] = h[0] + h[1] - height;
        h[size_t(cls)] = height;
    } else if (kind() == classickind::Own) {
        h[size_t(cls)] = height;
        setup_->ownshape1[size_t(cls)] = height;
    } else {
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

void tsamplingstock::TestStatistics(tuitkomst& u) const {
    const stats::tdistsampling& s = *setup_;
    const extended N = s.samplesize1, m = u.mean, sd = u.sd;
    auto ratio = [](extended a, extended b) { return Known(a) && Known(b) && b > 0 ? a / b : MissingReal; };
    if (proportions()) {
        const extended p = s.binomialproportion;
        u.z = p > 0 && p < 1 && N > 0 ? ratio(m - p, std::sqrt((1 - p) * p / N)) : MissingReal;
        u.t = u.chisquare = MissingReal;
        return;
    }
    u.z = N > 0 ? ratio(m - s.ztestmean, s.ztestsd / std::sqrt(N)) : MissingReal;
    u.t = N > 0 && Known(sd) ? ratio(m - s.ttestmean, sd / std::sqrt(N)) : MissingReal;
    // A hypothesised sigma of 0 or below tests nothing, whatever its square.
    u.chisquare = Known(sd) && N > 1 && s.chisquarevalue > 0
                      ? ratio(sd * sd * (N - 1), s.chisquarevalue * s.chisquarevalue)
                      : MissingReal;
}

extended tsamplingstock::ChosenStatistic(const tuitkomst& u, bool bypage) const {
    const stats::tdistsampling& s = *setup_;
    if (bypage && testpage()) {
        if (proportions()) return u.z;
        return s.test == 1 ? u.t : s.test == 2 ? u.chisquare : u.z;
    }
    if (proportions()) return s.proportionstatistic == 1 ? extended(u.roundedsum) : u.mean;
    const bool spread = Known(u.sd);
    switch (s.statistic) {
        case 1: return spread ? u.sd : MissingReal;
        case 2: return spread ? u.sd * u.sd : MissingReal;
        case 3: return u.median;
        case 4: return u.thirdquartile - u.firstquartile;
        case 5: return u.minimum;
        case 6: return u.maximum;
        default: return u.mean;
    }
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
    maximum = 0;
    minimum = 40;
    mincount = n;
    maxcount = 0;
}

void tsamplingstock::Clear() {
    current_ = -1;
    statistics.ClearAll();
    statistics.ComputeStatistics();
    stats::ClearStock(stock, spares);
    taken = 0;
}

void tsamplingstock::opvoorraad(int count) {
    // Only the samples the pictures may still show keep their values; their figures stay.
    stats::FreeOlderValues(stock, StockKeepingValues, spares);
    for (int j = 0; j < count; ++j) {
        auto u = stats::DrawSampleRecord(work, n, [this] { return DrawValue(); }, spares);
        TestStatistics(*u);
        if (proportions()) {
            mincount = std::min(mincount, u->roundedsum);
            maxcount = std::max(maxcount, u->roundedsum);
        }
        u->value = ChosenStatistic(*u);
        Widen(u->value);
        stock.push_back(std::move(u));
    }
}

bool tsamplingstock::Take(int owed, bool fast) {
    if (owed <= 0) return false;
    int k = owed - 1;
    bool refilled = false;
    if (k >= int(stock.size()) - taken) {
        opvoorraad(std::max(refill, k + 1 - (int(stock.size()) - taken)));
        refilled = true;
    }
    for (int i = taken; i < taken + k; ++i) stock[size_t(i)]->shown = 1;
    for (int i = taken; i <= taken + k; ++i) {
        tuitkomst& u = *stock[size_t(i)];
        u.value = ChosenStatistic(u);
        // A statistic that the sample leaves undefined (the spread of one value) is not counted.
        if (Known(u.value)) statistics.InsertSorted(stats::tmysort(u.value));
        Widen(u.value);
    }
    statistics.ComputeStatistics();
    taken += k + 1;
    if (current_ >= 0) stock[size_t(current_)]->shown = 1;
    current_ = taken - 1;
    tuitkomst& c = *stock[size_t(current_)];
    c.shown = fast ? 1 : 0;
    for (auto& p : c.sampledots) p->landed = fast ? 1 : 0;
    return refilled;
}

void tsamplingstock::MarkCurrentShown() {
    if (tuitkomst* c = Current()) {
        c->shown = 1;
        for (auto& p : c->sampledots) p->landed = 1;
    }
}

void tsamplingstock::Collect() {
    statistics.ClearAll();
    for (int i = 0; i < taken && i < int(stock.size()); ++i)
        if (Known(stock[size_t(i)]->value)) statistics.Add(stats::tmysort(stock[size_t(i)]->value));
    statistics.Sort();
    statistics.ComputeStatistics();
}

void tsamplingstock::RecomputeStatistic() {
    if (!stock.empty()) {
        minimum = 40;
        maximum = 0;
    }
    for (auto& u : stock) {
        u->value = ChosenStatistic(*u, false);
        Widen(u->value);
    }
    Collect();
}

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
    TestBounds(minimum, maximum);
    for (auto& u : stock) {
        u->value = proportions() ? u->z : setup_->test == 1 ? u->t : setup_->test == 2 ? u->chisquare : u->z;
        Widen(u->value);
    }
    Collect();
}

void tsamplingstock::verschuiftest() {
    for (auto& u : stock) TestStatistics(*u);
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
