// The two-population model on a seeded generator: the populations and their shift, the pair
// statistics against what probability says, undefined statistics, recomputing without drawing,
// the null distributions with their separators and ranges, and the histogram of many pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/modules/sampling/twopopulation.h"
#include "stats/modules/sampling/twopopulationdraw.h"
#include "stats/numerics/axisscale.h"

namespace stats {
namespace twopopulation_test {

tdistsampling Defaults() {
    rtl::SetRandSeed(7);
    return tdistsampling{};
}

// Pairs taken as a fast run takes them.
void Take(tsampling2run& run, int count) {
    run.Start(run.setup().samplesize1, run.setup().samplesize2);
    for (int i = 0; i < count; ++i) run.TakePairs(1, true, 25);
}

TEST(TwoPopulations, ShapesStartEqualAndRightSkewedMirrorsLeftSkewed) {
    tdistsampling s = Defaults();
    s.populationkind = twopopkind::LeftSkewed;
    tsampling2run left(s);
    left.vulgmat(true);
    tdistsampling r = Defaults();
    r.populationkind = twopopkind::RightSkewed;
    tsampling2run right(r);
    right.vulgmat(true);
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(right.pop1.Weight(i), left.pop1.Weight(79 - i)) << i;
        EXPECT_EQ(left.pop2.Weight(i), left.pop1.Weight(i));
        EXPECT_EQ(right.pop2.Weight(i), right.pop1.Weight(i));
    }
    EXPECT_EQ(right.pop1.Weight(80), 0);
    EXPECT_NEAR(double(right.pop1.classes.mean), double(40 - left.pop1.classes.mean), 1e-9);
    EXPECT_NEAR(double(right.pop1.classes.skewness), double(-left.pop1.classes.skewness), 1e-9);
}

TEST(TwoPopulations, ShiftingBackRestoresAndTheBufferKeepsWhatLeftTheRange) {
    tdistsampling s = Defaults();
    s.populationkind = twopopkind::TwoPeaks;
    tsampling2run run(s);
    run.vulgmat(true);
    const auto before = run.pop2.weights;
    for (int i = 0; i < 3; ++i) run.pop2.Shift(1);
    EXPECT_EQ(run.pop2.Weight(82), TwoPeaksShape[79]);  // past the drawn classes, kept
    EXPECT_EQ(run.pop2.Weight(0), 0);
    for (int i = 0; i < 3; ++i) run.pop2.Shift(-1);
    EXPECT_EQ(run.pop2.weights, before);
    // Weight that passes class 160 is gone.
    run.pop2.Weight(160) = 5;
    run.pop2.Shift(1);
    run.pop2.Shift(-1);
    EXPECT_EQ(run.pop2.Weight(160), 0);
}

TEST(TwoPopulations, MakingEqualCopiesOnlyTheKindsParameters) {
    tdistsampling s = Defaults();
    s.normalmean = 3;
    s.normalsd = 2;
    s.secondnormalmean = 7;
    s.secondnormalsd = 5;
    s.proportion2 = 0.8L;
    tsampling2run run(s);
    run.gelijken();
    EXPECT_EQ(s.secondnormalmean, 3);
    EXPECT_EQ(s.secondnormalsd, 2);
    EXPECT_EQ(s.proportion2, 0.8L);
}

TEST(TwoPopulations, AKeptSetUpKeepsPopulationTwo) {
    tdistsampling s = Defaults();
    s.populationkind = twopopkind::Own;
    for (int i = 0; i < 81; ++i) s.ownshape2[size_t(i)] = i == 30 ? 9 : 0;
    tsampling2run run(s);
    run.vulgmat(false);
    EXPECT_EQ(run.pop2.Weight(30), 9);
    EXPECT_EQ(run.pop2.Weight(10), 0);
    EXPECT_NEAR(double(run.pop2.classes.mean), 15.25, 1e-12);
    // A kind chosen makes them equal.
    run.vulgmat(true);
    EXPECT_EQ(run.pop2.Weight(10), run.pop1.Weight(10));
}

TEST(TwoPopulations, DraggingAShapeMakesItTheOwnDistributionWithoutNegativeWeights) {
    for (int kind : {twopopkind::Uniform, twopopkind::TwoPeaks}) {
        tdistsampling s = Defaults();
        s.populationkind = kind;
        tsampling2run run(s);
        run.vulgmat(true);
        ASSERT_TRUE(run.SetWeight(1, 40, 0.001L));
        EXPECT_EQ(s.populationkind, twopopkind::Own);
        EXPECT_EQ(s.ownshape1[40], 0.001L);
        EXPECT_EQ(s.ownshape1[3], run.pop1.Weight(3));
        for (int i = 0; i < 81; ++i) EXPECT_GE(run.pop1.Weight(i), 0);
        EXPECT_FALSE(run.SetWeight(1, 40, 0.001L));  // unchanged
    }
}

TEST(TwoPopulations, EqualNormalPopulationsGivePooledTWithNineteenDegrees) {
    tdistsampling s = Defaults();
    tsampling2run run(s);
    rtl::SetRandSeed(2010);
    Take(run, 10000);
    ASSERT_EQ(run.statlist.Count(), 10000);
    EXPECT_NEAR(double(run.statlist.current.mean), 0, 0.05);
    int outside = 0;
    extended ranks = 0;
    for (int i = 0; i < 10000; ++i) {
        const tstoredpair& p = run.samplestock[size_t(i)];
        outside += std::fabs(p.pooledt()) > 1.96L ? 1 : 0;
        ranks += p.ranksum();
    }
    EXPECT_NEAR(outside / 100.0, 6.48, 0.8);
    EXPECT_NEAR(double(ranks / 10000), 66, 1);
    // Only the current pair and those not yet taken keep their whole records with the values;
    // the others give them back.
    EXPECT_EQ(run.samplestock.Whole(100), nullptr);
    for (int i = 0; i < 9999; ++i) ASSERT_EQ(run.samplestock.Whole(size_t(i)), nullptr) << i;
    EXPECT_EQ(run.samplestock.WholeCount(), 1u);  // 10 000 pairs are 400 batches of 25
    EXPECT_EQ(run.Current()->values2.size(), 15u);
}

TEST(TwoPopulations, ProportionsAllGreenGiveZeroStatistics) {
    tdistsampling s = Defaults();
    s.populationkind = twopopkind::Proportions;
    s.proportion1 = s.proportion2 = 1;
    tsampling2run run(s);
    run.Start(s.samplesize1, s.samplesize2);
    for (int i = 0; i < 20; ++i) {
        run.TakePairs(1, true, 25);
        EXPECT_EQ(run.Current()->successes1, 6);
        EXPECT_EQ(run.Current()->proportionz, 0);
    }
    for (const tstoredpair& p : run.samplestock) {
        EXPECT_EQ(p.proportionz(), 0);
        EXPECT_EQ(p.proportionchisquare(), 0);
    }
    // No green at all: the table's green total and expected green counts are zero.
    s.proportion1 = s.proportion2 = 0;
    Take(run, 1);
    const tpairtable t = PairTableCells(run);
    ASSERT_TRUE(t.filled);
    EXPECT_EQ(t.columns[2][2], "0");
    EXPECT_EQ(t.columns[3][0], "0.0");
    EXPECT_EQ(t.columns[3][1], "0.0");
    EXPECT_EQ(t.columns[1][0], "6.0");
}

TEST(TwoPopulations, RankSumOfSinglesAndUndefinedStatisticsAreMissing) {
    tdistsampling s = Defaults();
    s.samplesize1 = s.samplesize2 = 1;
    tsampling2run run(s);
    run.Start(1, 1);
    for (int i = 0; i < 200; ++i) {
        run.TakePairs(1, true, 25);
        EXPECT_EQ(run.Current()->separatet, MissingReal);  // shown for the current pair only
    }
    for (const tstoredpair& p : run.samplestock) {
        EXPECT_TRUE(p.ranksum() == 1 || p.ranksum() == 2);
        EXPECT_EQ(p.pooledt(), MissingReal);
        EXPECT_EQ(p.varianceratio(), MissingReal);
        EXPECT_EQ(p.levene(), MissingReal);
        EXPECT_EQ(p.Value(), MissingReal);
    }
    // The undefined pooled t never enters the collection.
    EXPECT_EQ(run.statlist.Count(), 0);
    // A tie ranks sample 1 first.
    tsortlist a, b;
    a.Add(tmysort(2));
    b.Add(tmysort(2));
    EXPECT_EQ(RankSum(a, b), 1);
    // Samples of two have no spread of absolute deviations: Levene is undefined.
    s.samplesize1 = s.samplesize2 = 2;
    Take(run, 20);
    for (const tstoredpair& p : run.samplestock) EXPECT_EQ(p.levene(), MissingReal);
}

TEST(TwoPopulations, LeveneAgreesWithItsDefinition) {
    tsortlist a, b;
    for (extended v : {1.0L, 2.0L, 6.0L}) a.Add(tmysort(v));
    for (extended v : {0.0L, 4.0L, 5.0L, 11.0L}) b.Add(tmysort(v));
    a.Sort();
    b.Sort();
    a.ComputeStatistics();
    b.ComputeStatistics();
    // Absolute deviations: 2, 1, 3 (mean 2) and 5, 1, 0, 6 (mean 3).
    const extended zbar = (6.0L + 12.0L) / 7;
    const extended between = 5 * (3 * (2 - zbar) * (2 - zbar) + 4 * (3 - zbar) * (3 - zbar));
    const extended within = 2 + 26;  // Σ(z - z̄ᵢ)² per sample
    EXPECT_NEAR(double(LeveneStatistic(a.current, b.current)), double(between / within), 1e-15);
}

TEST(TwoPopulations, NullDistributionsSeparatorsAndRanges) {
    tdistsampling s = Defaults();
    s.samplesize1 = 15;
    s.samplesize2 = 6;
    s.statistic = TestRankSum;
    tsampling2run run(s);
    run.Clear();
    EXPECT_NEAR(double(run.defaultlow), 118.96, 0.005);
    EXPECT_NEAR(double(run.defaulthigh), 196.04, 0.005);
    EXPECT_EQ(run.nulldist.kind, distkind::Normal);
    EXPECT_NEAR(double(run.nulldist.real1), 165, 1e-12);

    s.samplesize1 = 6;
    s.samplesize2 = 15;
    s.statistic = TestLevene;
    run.Clear();
    EXPECT_EQ(run.nulldist.kind, distkind::F);
    EXPECT_EQ(run.nulldist.int2, 19);
    EXPECT_NEAR(double(run.separators[1]), 4.3807, 5e-5);
    EXPECT_EQ(run.TestName(), "Levene");

    s.statistic = TestVarianceRatio;
    run.Clear();
    EXPECT_EQ(run.nulldist.int1, 5);
    EXPECT_EQ(run.nulldist.int2, 14);
    EXPECT_NEAR(double(run.nulldist.Cumulative(run.separators[0])), 0.025, 1e-9);

    s.populationkind = twopopkind::Proportions;
    s.test = TestProportionChiSquare;
    run.Clear();
    EXPECT_NEAR(double(run.separators[0]), 0.000982, 5e-7);
    EXPECT_NEAR(double(run.separators[1]), 5.0239, 5e-5);
    EXPECT_EQ(run.defaulthigh, 4);
}

TEST(TwoPopulations, SwitchingTheTestRecomputesWithoutDrawing) {
    tdistsampling s = Defaults();
    tsampling2run run(s);
    Take(run, 300);
    const int count = run.statlist.Count();
    const int stock = int(run.samplestock.size());
    s.statistic = TestRankSum;
    run.Recompute();
    EXPECT_EQ(run.statlist.Count(), count);
    EXPECT_EQ(int(run.samplestock.size()), stock);
    for (const tstoredpair& p : run.samplestock) EXPECT_EQ(p.Value(), p.ranksum());
    EXPECT_GE(run.statlist.Value(0), 21);  // the smallest rank sum of six out of 21
}

// The collection keeps the taken pairs' places in the stock, not their values: its summary is the
// one a sorted list of the taken pairs' defined values gives, bit for bit, as pairs are taken in
// steps and in a turbo run, after the test changed, and with no defined value at all.
TEST(TwoPopulations, TheCollectionSummarisesTheTakenPairsAsASortedListOfTheirValues) {
    struct tcase {
        const char* name;
        int kind, size1, size2, test, switchto;  // switchto < 0: no switch
        int steps, turbo;
    };
    const tcase cases[] = {
        {"normal, pooled t", twopopkind::Normal, 6, 15, TestPooledT, -1, 120, 0},
        {"normal, then rank sum (ties)", twopopkind::Normal, 6, 15, TestPooledT, TestRankSum, 90, 0},
        {"a turbo run of Levene", twopopkind::TwoPeaks, 4, 3, TestLevene, -1, 10, 400},
        {"proportions, then chi-square", twopopkind::Proportions, 8, 5, TestProportionZ, TestProportionChiSquare, 70, 0},
        {"no variance ratio of samples of one", twopopkind::Uniform, 5, 1, TestVarianceRatio, -1, 40, 0},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        tdistsampling s = Defaults();
        s.populationkind = c.kind;
        s.samplesize1 = c.size1;
        s.samplesize2 = c.size2;
        (c.kind == twopopkind::Proportions ? s.test : s.statistic) = c.test;
        tsampling2run run(s);
        run.vulgmat(true);
        Take(run, c.steps);
        if (c.turbo > 0) run.TakePairs(c.turbo, true, c.turbo);
        if (c.switchto >= 0) {
            (c.kind == twopopkind::Proportions ? s.test : s.statistic) = c.switchto;
            run.Recompute();
        }
        tsortlist values;
        for (int i = 0; i < run.showncount; ++i) {
            const extended v = run.samplestock[size_t(i)].Value();
            if (v != MissingReal) values.Add(tmysort(v));
        }
        values.Sort();
        values.ComputeStatistics();
        ASSERT_EQ(run.statlist.Count(), values.Count());
        for (int i = 0; i < values.Count(); ++i) ASSERT_EQ(run.statlist.Value(i), values.Value(i)) << i;
        const tuitkomst &a = run.statlist.current, &b = values.current;
        EXPECT_EQ(a.count, b.count);
        for (auto field : {&tuitkomst::median, &tuitkomst::firstquartile, &tuitkomst::thirdquartile,
                           &tuitkomst::minimum, &tuitkomst::maximum})
            EXPECT_EQ(a.*field, b.*field);
        // The moments come from sums kept as the pairs came in: equal but for their last bits.
        for (auto field : {&tuitkomst::mean, &tuitkomst::sd, &tuitkomst::skewness})
            EXPECT_NEAR(double(a.*field), double(b.*field), 1e-12 * std::max(1.0, std::fabs(double(b.*field))));
        if (c.size2 == 1) {
            EXPECT_TRUE(run.statlist.Empty());
            EXPECT_EQ(run.showncount, c.steps);
        }
    }
}

// Steps served from the stock draw towards the next batch; the stock, its range and the values
// are those of batches drawn whole at the refill, from the same draws in the same order.
TEST(TwoPopulations, PairsDrawnAheadReachTheStockAsWholeBatches) {
    tdistsampling s = Defaults();
    s.samplesize1 = 5;
    s.samplesize2 = 8;
    tsampling2run stepped(s), whole(s);
    rtl::SetRandSeed(108);
    stepped.Start(5, 8);
    for (int i = 1; i <= 60; ++i) {
        // A switch of test in the middle: pairs drawn before it come in with the new statistic.
        if (i == 30) {
            s.statistic = TestRankSum;
            stepped.Recompute();
        }
        stepped.TakePairs(1, false, 25);
        ASSERT_EQ(int(stepped.samplestock.size()), 25 * ((i + 24) / 25)) << i;
        EXPECT_LE(stepped.DrawnAhead(), 25);
    }
    EXPECT_GT(stepped.DrawnAhead(), 0);
    rtl::SetRandSeed(108);
    whole.Recompute();  // the rank sum's defaults, as the switch gave the stepped run
    whole.Start(5, 8);
    whole.opvoorraad(75);
    ASSERT_EQ(stepped.samplestock.size(), whole.samplestock.size());
    for (size_t i = 0; i < whole.samplestock.size(); ++i) {
        const tstoredpair &a = stepped.samplestock[i], &b = whole.samplestock[i];
        EXPECT_EQ(a.pooledt(), b.pooledt()) << i;
        EXPECT_EQ(a.ranksum(), b.ranksum()) << i;
        EXPECT_EQ(a.varianceratio(), b.varianceratio()) << i;
        EXPECT_EQ(a.levene(), b.levene()) << i;
        EXPECT_EQ(a.Value(), b.ranksum()) << i;
    }
    EXPECT_EQ(stepped.statmin, whole.statmin);
    EXPECT_EQ(stepped.statmax, whole.statmax);
    EXPECT_EQ(stepped.Current()->mean1, whole.samplestock.Whole(59)->mean1);
    EXPECT_EQ(stepped.statlist.Count(), 60);

    // Pairs drawn ahead from a population that has since changed never reach a later run.
    stepped.Clear();
    EXPECT_EQ(stepped.DrawnAhead(), 0);
    s.normalmean = s.secondnormalmean = 1000;
    stepped.Start(5, 8);
    // Every pair is the current one once; those after the last one taken still have their records.
    auto wholemeans = [&](auto&& check) {
        for (size_t i = 0; i < stepped.samplestock.size(); ++i)
            if (const tsamplepair* p = stepped.samplestock.Whole(i)) check(p->mean1);
    };
    for (int i = 0; i < 30; ++i) {
        stepped.TakePairs(1, false, 25);
        EXPECT_GT(stepped.Current()->mean1, 500) << stepped.Current()->mean1;
    }
    wholemeans([](extended m) { EXPECT_GT(m, 500) << m; });
    s.normalmean = s.secondnormalmean = 0;
    stepped.Start(5, 8);
    stepped.TakePairs(1, false, 25);
    EXPECT_EQ(stepped.samplestock.WholeCount(), stepped.samplestock.size());
    wholemeans([](extended m) { EXPECT_LT(m, 500) << m; });
}

// A long batch is drawn in bulk (on several threads): every value bit for bit what one normal
// draw after another gives, a side with sd 0 its mean without a draw, and the generator left
// where those draws leave it.
TEST(TwoPopulations, ABatchOfNormalPairsHasTheValuesOfDrawsOneAfterAnother) {
    struct tcase {
        extended mean1, sd1, mean2, sd2;
        int n1, n2, pairs;
    };
    for (const tcase& c : {tcase{3, 2, -1e300L, 1e-3L, 1000, 700, 25}, tcase{5, 0, 1, 4, 300, 1000, 26},
                           tcase{0, 1, 7, 0, 1, 2, 3}, tcase{0, 1, 0, 1, 2000, 1, 9}}) {
        tdistsampling s = Defaults();
        s.normalmean = c.mean1;
        s.normalsd = c.sd1;
        s.secondnormalmean = c.mean2;
        s.secondnormalsd = c.sd2;
        tsampling2run run(s);
        rtl::SetRandSeed(4242);
        run.Start(c.n1, c.n2);
        run.opvoorraad(c.pairs);
        const extended next = rtl::Random();
        rtl::SetRandSeed(4242);
        ASSERT_EQ(int(run.samplestock.size()), c.pairs);
        ASSERT_EQ(run.samplestock.WholeCount(), size_t(c.pairs));  // none taken: all whole
        for (size_t i = 0; i < run.samplestock.size(); ++i) {
            const tsamplepair* p = run.samplestock.Whole(i);
            tsortlist one, two;
            for (int side = 1; side <= 2; ++side) {
                const auto& values = side == 1 ? p->values1 : p->values2;
                const extended mean = side == 1 ? c.mean1 : c.mean2, sd = side == 1 ? c.sd1 : c.sd2;
                ASSERT_EQ(int(values.size()), side == 1 ? c.n1 : c.n2);
                for (const tposition& v : values) {
                    bool ok = true;
                    const extended want = sd > 0 ? RandomNormal(ok, mean, sd) : mean;
                    ASSERT_EQ(0, std::memcmp(&v.value, &want, 10)) << double(v.value) << " " << double(want);
                    (side == 1 ? one : two).Add(tmysort(want));
                }
            }
            one.Sort();
            two.Sort();
            one.ComputeStatistics();
            two.ComputeStatistics();
            EXPECT_EQ(p->mean1, one.current.mean);
            EXPECT_EQ(p->sd2, two.current.sd);
            EXPECT_EQ(p->median2, two.current.median);
            EXPECT_EQ(p->ranksum, RankSum(one, two));
        }
        EXPECT_EQ(rtl::Random(), next);
    }
}

// The stock's record of a pair gives back every statistic of the whole record in all its 80 bits
// (what a double would round, the ends of the range, the signed zeros, the denormals), an
// undefined one as the window reads it, and the chosen value as the whole record's choice.
TEST(TwoPopulations, AStoredPairGivesBackEveryStatisticExactly) {
    const extended third = 1.0L / 3, denormal = std::numeric_limits<extended>::denorm_min();
    const extended hard[] = {third,
                             -2 * third,
                             std::nextafter(1.0L, 2.0L),
                             std::numeric_limits<extended>::max(),
                             -std::numeric_limits<extended>::max(),
                             1e4000L,
                             std::numeric_limits<extended>::min(),
                             denormal,
                             -denormal * 12345,
                             extended(0),
                             -extended(0),
                             MissingReal,
                             std::numeric_limits<extended>::infinity(),
                             -std::numeric_limits<extended>::infinity(),
                             std::numeric_limits<extended>::quiet_NaN()};
    EXPECT_NE(extended(double(third)), third);  // what 8 bytes would lose
    auto same = [](extended a, extended b) {
        return std::isnan(a) ? bool(std::isnan(b)) : std::memcmp(&a, &b, 10) == 0;
    };
    tdistsampling s = Defaults();
    tsampling2run run(s);
    for (size_t i = 0; i < std::size(hard); ++i) {
        tsamplepair whole;
        // Each statistic another hard case, so a mixed-up slot shows too.
        whole.pooledt = hard[i];
        whole.ranksum = hard[(i + 1) % std::size(hard)];
        whole.varianceratio = hard[(i + 2) % std::size(hard)];
        whole.levene = hard[(i + 3) % std::size(hard)];
        whole.proportionz = hard[(i + 4) % std::size(hard)];
        whole.proportionchisquare = hard[(i + 5) % std::size(hard)];
        const tstoredpair numeric(whole, false), props(whole, true);
        EXPECT_TRUE(same(numeric.pooledt(), whole.pooledt)) << i;
        EXPECT_TRUE(same(numeric.ranksum(), whole.ranksum)) << i;
        EXPECT_TRUE(same(numeric.varianceratio(), whole.varianceratio)) << i;
        EXPECT_TRUE(same(numeric.levene(), whole.levene)) << i;
        EXPECT_TRUE(same(props.proportionz(), whole.proportionz)) << i;
        EXPECT_TRUE(same(props.proportionchisquare(), whole.proportionchisquare)) << i;
        // The value of every test as the whole record chooses it, a numeric pair under the
        // proportions kind too (and the other way round).
        for (int kind : {twopopkind::Normal, twopopkind::Proportions}) {
            s.populationkind = kind;
            for (int test = 0; test < 4; ++test) {
                s.statistic = s.test = test;
                for (const tstoredpair* stored : {&numeric, &props}) {
                    tsamplepair drawn;
                    if (stored == &numeric) {
                        drawn.pooledt = whole.pooledt;
                        drawn.ranksum = whole.ranksum;
                        drawn.varianceratio = whole.varianceratio;
                        drawn.levene = whole.levene;
                    } else {
                        drawn.proportionz = whole.proportionz;
                        drawn.proportionchisquare = whole.proportionchisquare;
                    }
                    tstoredpair p = *stored;
                    p.SetValue(run.proportions(), run.test());
                    EXPECT_TRUE(same(p.Value(), run.ChosenStatistic(drawn))) << i << " " << kind << " " << test;
                }
            }
        }
    }
    EXPECT_LE(sizeof(tstoredpair), 41u);
}

// The statistic chart stacks every pair with a value, shown or not, so the dots already there
// keep their places when the current pair's statistic lands; only shown pairs come back.
TEST(TwoPopulations, TheStatisticDotsKeepTheirPlacesWhenTheCurrentPairLands) {
    tdistsampling s = Defaults();
    tsampling2run run(s);
    run.Start(6, 15);
    for (int i = 0; i < 60; ++i) run.TakePairs(1, false, 25);  // the current pair still falling
    tchartframe f;
    f.top = 10;
    f.baseline = 210;
    extended lo, hi;
    StatisticRange(run, lo, hi);
    f.Map(lo, hi, 20, 420);
    const std::vector<tposition> before = ShownStatisticDots(run, f);
    ASSERT_EQ(int(before.size()), run.ShownPairs());
    ASSERT_EQ(run.ShownPairs(), 59);
    run.MarkCurrentShown();
    const std::vector<tposition> after = ShownStatisticDots(run, f);
    ASSERT_EQ(after.size(), before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].value, before[i].value) << i;
        EXPECT_EQ(after[i].x, before[i].x) << i;
        EXPECT_EQ(after[i].y, before[i].y) << i;
    }
    EXPECT_EQ(after.back().value, run.Current()->value);
    EXPECT_EQ(after.back().x, int(rtl::Round(f.offset + f.scale * run.Current()->value)));
}

TEST(TwoPopulations, FromThe501stPairTheHistogramHasAreaOne) {
    tdistsampling s = Defaults();
    tsampling2run run(s);
    Take(run, 500);
    EXPECT_LE(int(run.samplestock.size()), PairsAsDots);
    run.TakePairs(1, true, 25);
    EXPECT_GT(int(run.samplestock.size()), PairsAsDots);
    extended lo, hi;
    StatisticRange(run, lo, hi);
    extended area = 0;
    for (const tstatbar& b : StatisticHistogram(run, lo, hi)) area += (b.right - b.left) * b.height;
    EXPECT_NEAR(double(area), 1, 1e-9);
}

}  // namespace twopopulation_test
}  // namespace stats

namespace stats {
namespace {

// The normal kind's axis labels are written with one decimal: each tick stands where its label
// says, whatever the range, and no two labels read alike (eighths of -3 .. 3 read -2.3 for -2.25,
// and of a deviation of 0.01 read 0.0 nine times).
TEST(TwoPopulations, NormalAxisTicksStandWhereTheirLabelsSay) {
    struct tcase {
        extended lo, hi;
        size_t fewest;
    };
    const tcase cases[] = {{-3, 3, 7}, {-0.15L, 0.15L, 3}, {-0.03L, 0.03L, 1}, {997, 1003, 7},
                           {-4000, 2000, 7}, {-1000.5L, -999.5L, 6}, {2.99L, 3.01L, 1}};
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::to_string(double(c.lo)) + " .. " + std::to_string(double(c.hi)));
        const std::vector<extended> ticks = PopulationAxisTicks(c.lo, c.hi);
        EXPECT_GE(ticks.size(), c.fewest);
        EXPECT_LE(ticks.size(), 11U);
        std::vector<std::string> labels;
        for (const extended v : ticks) {
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
            const std::string label = rtl::Format("%.1f", {v});
            EXPECT_NEAR(std::stod(label), double(v), 1e-9) << label;
            EXPECT_EQ(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
            labels.push_back(label);
        }
    }
    EXPECT_TRUE(PopulationAxisTicks(1, 1).empty());
}

}  // namespace
}  // namespace stats
