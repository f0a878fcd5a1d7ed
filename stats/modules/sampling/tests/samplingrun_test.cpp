// The sampling-distribution model on a seeded generator: populations and their draws, the
// statistics of the samples and of their collection, recomputing without drawing, the ranges and
// the test statistics against what probability says.
#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/modules/sampling/samplingrun.h"
#include "stats/numerics/distribution.h"

namespace stats {
namespace {

tdistsampling Defaults() {
    rtl::SetRandSeed(7);
    return tdistsampling{};
}

// Samples taken the way a fast run takes them: drawn ahead in batches, each shown at once.
void Take(tsamplingrun& run, int count) {
    run.n = std::max(1, run.setup().samplesize1);
    for (int i = 0; i < count; ++i) run.TakeSamples(1, true, true, 25);
}

TEST(SamplingRun, SampleMeansOfTheDefaultsSpreadAsOneOverRootSix) {
    tdistsampling s = Defaults();
    tsamplingrun run(s);
    rtl::SetRandSeed(2004);
    Take(run, 2000);
    ASSERT_EQ(run.collection.Count(), 2000);
    EXPECT_NEAR(double(run.collection.current.sd), 0.408, 0.025);
    EXPECT_NEAR(double(run.collection.current.mean), 0, 0.03);
    // Only the last 14 samples keep their values (and their full records).
    int withvalues = 0;
    for (int i = 0; i < run.samplestock.Size(); ++i) {
        const tuitkomst* u = run.samplestock.Full(i);
        withvalues += u && !u->sampledots.empty() ? 1 : 0;
    }
    EXPECT_LE(withvalues, SamplesKeepingValues + 25);
    EXPECT_EQ(run.samplestock.Full(0), nullptr);
    ASSERT_NE(run.Current(), nullptr);
    EXPECT_EQ(run.Current()->sampledots.size(), 6u);
}

TEST(SamplingRun, PopulationDraws) {
    tdistsampling s = Defaults();
    s.populationkind = samplingkind::Proportions;
    s.proportion1 = 0.3L;
    tsamplingrun run(s);
    rtl::SetRandSeed(1);
    int green = 0;
    for (int i = 0; i < 10000; ++i) green += run.DrawValue() == 1 ? 1 : 0;
    EXPECT_NEAR(green / 100.0, 30, 1.5);

    // Two peaks against its 80 class weights: chi-square at the 1 % level.
    s.populationkind = samplingkind::TwoPeaks;
    run.vulgmat();
    std::vector<int> counts(80, 0);
    for (int i = 0; i < 100000; ++i) {
        const extended v = run.DrawValue();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 40);
        ++counts[size_t(std::floor(v * 2))];
    }
    extended total = 0;
    for (extended w : TwoPeaksShape) total += w;
    double chi = 0;
    for (int i = 0; i < 80; ++i) {
        const double expected = 100000.0 * double(TwoPeaksShape[size_t(i)] / total);
        chi += (counts[size_t(i)] - expected) * (counts[size_t(i)] - expected) / expected;
    }
    boost::math::chi_squared_distribution<double> reference(79);
    EXPECT_LT(chi, boost::math::quantile(reference, 0.99));

    // Edge populations: SD 0 draws its mean; an all-zero own shape draws 40.
    s.populationkind = samplingkind::Normal;
    s.normalmean = 12;
    s.normalsd = 0;
    EXPECT_EQ(run.DrawValue(), 12);
    s.populationkind = samplingkind::Own;
    s.ownshape1.fill(0);
    run.vulgmat();
    EXPECT_EQ(run.DrawValue(), 40);
}

TEST(SamplingRun, ShapesAndTheirFigures) {
    tdistsampling s = Defaults();
    s.populationkind = samplingkind::RightSkewed;
    tsamplingrun run(s);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(run.shape().heights[size_t(i)], LeftSkewedShape[size_t(79 - i)]) << i;
    EXPECT_EQ(run.shape().heights[80], 0);
    EXPECT_NEAR(double(run.vmax), 196 * 1.4, 1e-9);

    s.populationkind = samplingkind::LeftSkewed;
    run.vulgmat();
    const tclasspopulation& p = run.shape();
    EXPECT_EQ(p.geefrandom(0.5L), p.median);
    EXPECT_EQ(run.Figures().median, p.median);
    EXPECT_LT(p.skewness, 0);  // a long tail to the left
    // A class of height 0 is never drawn from.
    s.populationkind = samplingkind::Own;
    s.ownshape1.fill(1);
    s.ownshape1[10] = 0;
    run.vulgmat();
    rtl::SetRandSeed(3);
    for (int i = 0; i < 20000; ++i) {
        const extended v = run.DrawValue();
        EXPECT_FALSE(v >= 5 && v < 5.5L) << v;
    }

    s.populationkind = samplingkind::Exponential;
    s.exponentialparameter = 2;
    EXPECT_EQ(run.Figures().mean, 0.5L);
    EXPECT_EQ(run.Figures().sd, 0.5L);
    // V: 400 down to 10, then up with 320 twice.
    EXPECT_EQ(VShape[0], 400);
    EXPECT_EQ(VShape[39], 10);
    EXPECT_EQ(VShape[71], 320);
    EXPECT_EQ(VShape[72], 320);
    EXPECT_EQ(VShape[79], 390);
}

// A draw's class, looked for from the bucket of u, is the first whose cumulative share passes u,
// as a scan of every class finds it: at the ends of the buckets and of the classes, where a
// double rounds u up to the next bucket and where it does not.
TEST(SamplingRun, ADrawFindsTheFirstClassPastItsShare) {
    auto scanned = [](const tclasspopulation& p, extended u) {
        size_t i = 0;
        while (i < p.cumulative.size() && !(p.cumulative[i] > u)) ++i;
        if (i == p.cumulative.size()) return p.ClassStart(std::max(0, p.Count() - 1));
        if (p.density[i] <= 0) return p.ClassStart(int(i));
        return p.ClassStart(int(i) + 1) - (p.cumulative[i] - u) / p.density[i];
    };
    std::array<extended, OwnShapeBars> normal{}, gaps{}, one{}, none{};
    for (int i = 0; i < 80; ++i) {
        normal[size_t(i)] = std::exp(-(i - 40) * (i - 40) / 200.0L);
        gaps[size_t(i)] = i % 9 < 4 ? 0 : extended(i % 5 + 1);
    }
    one[37] = 2;
    rtl::SetRandSeed(17);
    for (const auto* h : {&normal, &gaps, &one, &none}) {
        tclasspopulation p;
        p.SetHeights(*h);
        std::vector<extended> us = {0, 0x1p-64L, 0.5L, 1 - 0x1p-64L};
        for (int b = 1; b < 256; ++b)
            for (extended d : {-0x1p-64L, 0.0L, 0x1p-64L}) us.push_back(b / 256.0L + d);
        for (extended c : p.cumulative)
            for (extended d : {-0x1p-64L, 0.0L, 0x1p-64L})
                if (c + d >= 0 && c + d < 1) us.push_back(c + d);
        for (int i = 0; i < 2000; ++i) us.push_back(rtl::Random());
        for (extended u : us) ASSERT_EQ(p.geefrandom(u), scanned(p, u)) << double(u);
    }
}

TEST(SamplingRun, ChangingTheStatisticRecomputesWithoutDrawing) {
    tdistsampling s = Defaults();
    tsamplingrun run(s);
    rtl::SetRandSeed(11);
    Take(run, 200);
    rtl::SetRandSeed(99);
    const extended next = rtl::Random();
    rtl::SetRandSeed(99);
    s.statistic = 6;  // Maximum
    run.Recompute();
    EXPECT_EQ(rtl::Random(), next);  // the generator was not touched
    ASSERT_EQ(run.collection.Count(), 200);
    extended largest = -MissingReal;
    for (int i = 0; i < 200; ++i) largest = std::max<extended>(largest, run.samplestock[i].maximum);
    EXPECT_EQ(run.collection.Value(199), largest);
    EXPECT_EQ(run.Statistic(5), extended(run.samplestock[5].maximum));
}

TEST(SamplingRun, IdenticalValuesAndRanges) {
    tdistsampling s = Defaults();
    s.populationkind = samplingkind::UniformDiscrete;
    s.discretefrom = s.discreteto = 1;
    tsamplingrun run(s);
    Take(run, 3);
    const tuitkomst& u = *run.Current();
    EXPECT_EQ(u.t, 6);
    EXPECT_EQ(u.sd, 0);
    EXPECT_EQ(u.skewness, MissingReal);

    // Proportions p = 0.3, n = 10, "Count Green".
    s.populationkind = samplingkind::Proportions;
    s.proportion1 = 0.3L;
    s.samplesize1 = 10;
    s.proportionstatistic = 1;
    run.n = 10;
    extended lo, hi;
    run.TestRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_NEAR(double(hi), 3 + 3 * std::sqrt(2.1), 1e-12);
    s.proportionstatistic = 0;
    run.TestRange(lo, hi);
    EXPECT_NEAR(double(hi), (3 + 3 * std::sqrt(2.1)) / 10, 1e-12);
}

TEST(SamplingRun, TestStatisticsFollowTheirReference) {
    tdistsampling s = Defaults();
    s.testpageshown = 1;
    tsamplingrun run(s);
    rtl::SetRandSeed(5);
    // The samples of a fast run, 25 a step: the run draws them ahead 25 at a time, so these are the
    // samples of 10 000 single steps, with the summary of all the statistics worked out 400 times
    // instead of 10 000.
    run.n = std::max(1, run.setup().samplesize1);
    for (int step = 0; step < 400; ++step) run.TakeSamples(25, true, true, 25);
    ASSERT_EQ(run.samplestock.Size(), 10000);
    int beyond = 0;
    for (int i = 0; i < run.samplestock.Size(); ++i) beyond += std::fabs(run.Statistic(i)) > 1.96L ? 1 : 0;
    EXPECT_NEAR(beyond / 100.0, 5, 0.7);
    extended lo, hi;
    run.CriticalValues(lo, hi);
    EXPECT_EQ(hi, 1.96L);

    s.test = TestT;
    run.CriticalValues(lo, hi);
    EXPECT_NEAR(double(hi), 2.5706, 1e-4);
    EXPECT_EQ(lo, -hi);
    EXPECT_EQ(run.Reference().kind, distkind::StudentT);
    EXPECT_EQ(run.Reference().df, 5);

    s.test = TestChiSquare;
    run.CriticalValues(lo, hi);
    EXPECT_EQ(lo, 1.5L);
    EXPECT_EQ(hi, 9);
    EXPECT_NEAR(double(ReferenceCumulative(run.Reference(), 1.5L)) * 100, 8.69, 0.005);
    EXPECT_NEAR(double(1 - ReferenceCumulative(run.Reference(), 9)) * 100, 10.91, 0.005);
    run.TestRange(lo, hi);
    EXPECT_EQ(lo, 0);  // 5 - 3 sqrt 10 is negative
    EXPECT_NEAR(double(hi), 5 + 3 * std::sqrt(10.0), 1e-12);

    // A parameter change recomputes the statistics of the same samples.
    s.test = TestZ;
    const extended mean = run.samplestock[0].mean;
    s.ztestmean = 1;
    run.verschuiftest();
    EXPECT_NEAR(double(run.Statistic(0)), double((mean - 1) * std::sqrt(6.0L)), 1e-12);
    // p0 and sigma0 at the ends of their edits divide by nothing.
    s.populationkind = samplingkind::Proportions;
    s.binomialproportion = 0;
    s.chisquarevalue = 0;
    EXPECT_EQ(run.p0(), 0.01L);
    EXPECT_GT(run.sigma0(), 0);
}

// The 80 bits of two reals agree (a long double's padding bytes are not compared).
bool SameBits(extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(SamplingRun, ASampleKeepsItsFiguresExactly) {
    const extended hard[] = {1.0L / 3,
                             -2.0L / 3,
                             1e4000L,
                             -1e-4000L,
                             1 + LDBL_EPSILON,
                             std::numeric_limits<extended>::denorm_min(),
                             std::numeric_limits<extended>::max(),
                             0.0L,
                             -0.0L,
                             MissingReal,
                             -MissingReal};
    for (const extended v : hard) {
        for (const extended w : {extended(0.1L), extended(-1e-300L), v, extended(7)}) {
            tuitkomst u;
            u.mean = v;
            u.sd = w;
            u.median = v / 7;
            u.firstquartile = w;
            u.thirdquartile = v;
            u.minimum = -v;
            u.maximum = w;
            const tsamplefigures f(u);
            EXPECT_TRUE(SameBits(f.mean, u.mean)) << double(v);
            EXPECT_TRUE(SameBits(f.sd, u.sd)) << double(w);
            EXPECT_TRUE(SameBits(f.median, u.median)) << double(v);
            EXPECT_TRUE(SameBits(f.quartilerange, u.thirdquartile - u.firstquartile)) << double(v) << " " << double(w);
            EXPECT_TRUE(SameBits(f.minimum, u.minimum)) << double(v);
            EXPECT_TRUE(SameBits(f.maximum, u.maximum)) << double(w);
        }
    }
    // A record of the stock is its six reals, 10 bytes each.
    EXPECT_EQ(sizeof(tsamplefigures), 60u);
}

// The statistic a sample contributes, worked out from its kept figures, is what the rule gives on
// its full record, for every chooser, page and test; the figures also outlive the full record.
TEST(SamplingRun, TheKeptFiguresGiveEveryStatisticOfTheFullRecord) {
    for (const int kind : {samplingkind::Normal, samplingkind::UniformDiscrete, samplingkind::Proportions}) {
        tdistsampling s = Defaults();
        s.populationkind = kind;
        s.samplesize1 = kind == samplingkind::UniformDiscrete ? 2 : 7;
        s.ztestsd = 1.3L;
        s.ztestmean = 0.1L;
        s.ttestmean = -0.2L;
        s.chisquarevalue = 0.7L;
        tsamplingrun run(s);
        rtl::SetRandSeed(180);
        Take(run, 60);
        const tuitkomst* first = run.samplestock.Full(run.samplestock.Size() - 1);
        ASSERT_NE(first, nullptr);
        for (int page = 0; page < 2; ++page) {
            s.testpageshown = uint8_t(page);
            for (int statistic = 0; statistic < 7; ++statistic) {
                for (int test = 0; test < 3; ++test) {
                    for (int proportion = 0; proportion < 2; ++proportion) {
                        s.statistic = statistic;
                        s.test = test;
                        s.proportionstatistic = proportion;
                        for (int i = 0; i < run.samplestock.Size(); ++i) {
                            tuitkomst* u = run.samplestock.Full(i);
                            if (!u) continue;
                            run.TestStatistics(*u);
                            extended want = 0;
                            const bool known = std::fabs(u->sd) < MissingReal;
                            if (page == 1) {
                                want = run.proportions() || test == TestZ ? u->z : test == TestT ? u->t : u->chisquare;
                            } else if (run.proportions()) {
                                want = proportion == 1 ? extended(u->roundedsum) : u->mean;
                            } else {
                                const extended bystatistic[] = {u->mean,
                                                                known ? u->sd : MissingReal,
                                                                known ? u->sd * u->sd : MissingReal,
                                                                u->median,
                                                                u->thirdquartile - u->firstquartile,
                                                                u->minimum,
                                                                u->maximum};
                                want = bystatistic[statistic];
                            }
                            ASSERT_TRUE(SameBits(run.Statistic(i), want))
                                << "kind " << kind << " page " << page << " statistic " << statistic << " test "
                                << test << " sample " << i;
                        }
                    }
                }
            }
        }
        // The full records of the older samples went; their figures stay.
        EXPECT_EQ(run.samplestock.Full(0), nullptr);
        EXPECT_EQ(run.samplestock.Size(), 75);
        EXPECT_EQ(run.samplestock.SampleSize(), s.samplesize1);
    }
}

// The count green of a proportions sample comes back from its mean for every sample size the
// window allows, as the full record's rounded sum had it.
TEST(SamplingRun, TheCountOfOnesComesBackFromTheMean) {
    std::vector<int> sizes;
    for (int n = 1; n <= 300; ++n) sizes.push_back(n);
    for (int n : {997, 1000, 1024, 3333, 4096, 6561, 9973, SamplingTooLarge - 1}) sizes.push_back(n);
    tdotspares spares;
    for (const int n : sizes) {
        tsamplestock stock;
        auto first = std::make_unique<tuitkomst>();
        first->count = n;
        stock.Append(std::move(first));
        for (int k = 0; k <= n; ++k) {
            tuitkomst u;
            u.mean = extended(k) / n;  // the sum of k ones over n, as the summary divides
            ASSERT_EQ(stock.CountOfOnes(tsamplefigures(u)), k) << k << " of " << n;
        }
        stock.Clear(spares);
    }
    // A real record: its rounded sum and its mean agree.
    tsortlist work;
    for (int i = 0; i < 7; ++i) work.Add(tmysort(i % 3 == 0 ? 1 : 0));
    work.Sort();
    work.ComputeStatistics();
    tsamplestock stock;
    auto u = std::make_unique<tuitkomst>();
    u->CopySummaryFrom(work.current);
    const tsamplefigures f(*u);
    stock.Append(std::move(u));
    EXPECT_EQ(stock.CountOfOnes(f), work.current.roundedsum);
    EXPECT_EQ(work.current.roundedsum, 3);
}

// The places take 3 bytes each up to 2^24; the first place beyond turns the list to 4 bytes a
// place with every place and its order kept, and inserting goes on anywhere.
TEST(SamplingRun, ThePlaceListKeepsItsOrderBeyondThreeBytes) {
    tplacelist list;
    for (uint32_t place : {5u, 0xFFFFFFu, 70000u}) list.push_back(place);
    list.insert(1, 0u);
    EXPECT_EQ(list[2], 0xFFFFFFu);
    list.insert(2, 1u << 24);
    list.insert(0, 0xFFFFFFFFu);
    const uint32_t want[] = {0xFFFFFFFFu, 5u, 0u, 1u << 24, 0xFFFFFFu, 70000u};
    ASSERT_EQ(list.size(), std::size(want));
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.at(i), want[i]) << i;
    EXPECT_THROW(list.at(list.size()), std::out_of_range);
    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back(3);
    EXPECT_EQ(list[0], 3u);
}

// The collection keeps only the places of the samples, yet summarises their statistics as a
// sorted list of the values does, bit for bit, before and after the statistic is changed.
TEST(SamplingRun, TheCollectionSummarisesAsASortedListOfItsValues) {
    for (const int kind : {samplingkind::Normal, samplingkind::Exponential, samplingkind::Proportions}) {
        tdistsampling s = Defaults();
        s.populationkind = kind;
        tsamplingrun run(s);
        rtl::SetRandSeed(1800 + kind);
        Take(run, 333);
        for (const int statistic : {0, 1, 3, 4, 6, 2}) {
            s.statistic = statistic;
            s.proportionstatistic = statistic % 2;
            run.Recompute();
            for (int more = 0; more < 2; ++more) {
                tsortlist values;
                for (int i = 0; i < run.taken; ++i)
                    if (std::fabs(run.Statistic(i)) < MissingReal) values.Add(tmysort(run.Statistic(i)));
                values.Sort();
                values.ComputeStatistics();
                ASSERT_EQ(run.collection.Count(), values.Count());
                for (int i = 0; i < values.Count(); ++i) ASSERT_TRUE(SameBits(run.collection.Value(i), values.Value(i)));
                const tuitkomst &a = run.collection.current, &b = values.current;
                EXPECT_EQ(a.count, b.count);
                EXPECT_EQ(a.roundedsum, b.roundedsum);
                for (auto field : {&tuitkomst::sum, &tuitkomst::mean, &tuitkomst::sd, &tuitkomst::median,
                                   &tuitkomst::firstquartile, &tuitkomst::thirdquartile, &tuitkomst::minimum,
                                   &tuitkomst::maximum, &tuitkomst::skewness, &tuitkomst::kurtosis,
                                   &tuitkomst::spreadabsolutedeviations})
                    EXPECT_TRUE(SameBits(a.*field, b.*field)) << "kind " << kind << " statistic " << statistic;
                Take(run, 17);  // inserted one by one at their places
            }
        }
    }
}

}  // namespace
}  // namespace stats
