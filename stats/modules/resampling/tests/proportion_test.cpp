// Sampling for a proportion as plain code: the population's exact count at every clustering
// level, the typed secret proportion, samples with and without replacement against the binomial
// and hypergeometric laws, sorting, the results data set, the exact and normal intervals (held
// against Boost.Math's beta quantiles), the simulated margin, and the critical values of the test.
#include "stats/modules/resampling/proportion.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/modules/resampling/tests/proportionruns.h"

namespace stats {
namespace {

TEST(ProportionPopulation, HoldsExactlyRoundNpBlueBallsAtEveryLevel) {
    rtl::SetRandSeed(11);
    EXPECT_EQ(Population(10, 0.25L, 0).BlueCount(), 2);  // 2.5 to even
    EXPECT_EQ(Population(10, 0.35L, 0).BlueCount(), 4);  // 3.5 to even
    struct tcase {
        int N;
        extended p;
    };
    for (tcase c : {tcase{10, 0.25L}, tcase{10, 0.35L}, tcase{1000, 0.1L}, tcase{1000, 0.8L}, tcase{20000, 0.437L},
                    tcase{7, 0.5L}, tcase{0, 0.3L}})
        for (int level = 0; level <= 5; ++level) {
            const tproportionpopulation pop = Population(c.N, c.p, level);
            EXPECT_EQ(pop.BlueCount(), int(rtl::Round(c.N * c.p))) << c.N << " " << double(c.p) << " level " << level;
            EXPECT_EQ(pop.isblue.size(), size_t(c.N) + 100);
        }
}

TEST(ProportionPopulation, CompleteSeparationFillsTheFirstCellsAndClustersFollowTheBlocks) {
    rtl::SetRandSeed(3);
    const tproportionpopulation five = Population(100, 0.3L, 5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(five.Blue(i), i < 30) << i;
    // Level 4 at p 0.8: the odd blocks (high 1.2) are all blue; the count correction only removes
    // blue balls, so every cell of an odd block that stays blue... and the even blocks hold most of
    // the removed ones. At least the share of blue balls in odd blocks beats the even ones.
    const tproportionpopulation four = Population(60 * 40, 0.8L, 4, 60);
    int oddblue = 0, odd = 0, evenblue = 0, even = 0;
    for (int i = 0; i < four.ballcount; ++i) {
        const bool isodd = ((i / 60 / 10) + (i % 60 / 15)) % 2 != 0;
        (isodd ? odd : even) += 1;
        (isodd ? oddblue : evenblue) += four.Blue(i);
    }
    EXPECT_GT(double(oddblue) / odd, double(evenblue) / even + 0.15);
}

TEST(ProportionPopulation, TheTypedSecretProportionIsAProportionNotAPercentage) {
    struct tcase {
        const char* text;
        bool taken;
        double p;
    };
    for (tcase c : {tcase{"50", false, 0}, tcase{"0.5", true, 0.5}, tcase{"0,25", true, 0.25}, tcase{"0.0004", false, 0},
                    tcase{"0.9996", false, 0}, tcase{"1", false, 0}, tcase{"abc", false, 0}, tcase{"", false, 0},
                    tcase{"0.1234", true, 0.123}, tcase{"-0.3", false, 0}, tcase{"1e30", false, 0}}) {
        extended p = 0.7L;
        EXPECT_EQ(ParseSecretProportion(c.text, p), c.taken) << c.text;
        EXPECT_NEAR(double(p), c.taken ? c.p : 0.7, 1e-12) << c.text;
    }
    rtl::SetRandSeed(5);
    for (int i = 0; i < 50; ++i) {
        const extended p = InitialSecretProportion(-1);
        EXPECT_GE(p, 0.3L);
        EXPECT_LE(p, 0.7L);
        EXPECT_NEAR(double(p * 1000), std::round(double(p * 1000)), 1e-9);
    }
    EXPECT_EQ(InitialSecretProportion(250), 0.25L);
}

TEST(ProportionSamples, WithReplacementFitTheBinomial) {
    rtl::SetRandSeed(2024);
    tproportionpopulation pop = Population(1000, 0.3L, 0);
    tsample run(5000, 50);
    run.trueproportion = 0.3L;
    for (int k = 0; k < 5000; ++k) DrawSample(pop, run, false);
    ASSERT_EQ(run.samplestaken, 5000);
    std::vector<int> freq(51, 0);
    for (int i = 0; i < 5000; ++i) ++freq[size_t(run.bluecounts[size_t(i)])];
    // Chi-square over the counts 8 .. 22 with the tails pooled.
    boost::math::binomial_distribution<double> law(50, 0.3);
    double chi = 0, below = 0, above = 0;
    int lo = 0, hi = 0;
    for (int c = 0; c <= 50; ++c) {
        if (c < 8) {
            below += boost::math::pdf(law, c);
            lo += freq[size_t(c)];
        } else if (c > 22) {
            above += boost::math::pdf(law, c);
            hi += freq[size_t(c)];
        } else {
            const double e = 5000 * boost::math::pdf(law, c);
            chi += (freq[size_t(c)] - e) * (freq[size_t(c)] - e) / e;
        }
    }
    chi += (lo - 5000 * below) * (lo - 5000 * below) / (5000 * below);
    chi += (hi - 5000 * above) * (hi - 5000 * above) / (5000 * above);
    EXPECT_LT(chi, 36.1);  // 16 degrees of freedom at 0.3 %
    EXPECT_NEAR(double(run.Proportion(7)), run.bluecounts[7] / 50.0, 1e-15);
}

TEST(ProportionSamples, WithoutReplacementHaveTheHypergeometricVariance) {
    rtl::SetRandSeed(77);
    tproportionpopulation pop = Population(200, 0.4L, 0);
    tsample run(4000, 100);
    double sum = 0, squares = 0;
    for (int k = 0; k < 4000; ++k) {
        DrawSample(pop, run, true);
        int marked = 0;
        for (int i = 0; i < 200; ++i) marked += pop.InSample(i);
        EXPECT_EQ(marked, 100);  // no cell twice
        sum += run.bluedrawn;
        squares += double(run.bluedrawn) * run.bluedrawn;
    }
    const double mean = sum / 4000, variance = (squares - sum * sum / 4000) / 3999;
    const double expected = 100 * 0.4 * 0.6 * (200 - 100) / 199.0;
    EXPECT_NEAR(mean, 40, 0.3);
    EXPECT_NEAR(variance / expected, 1, 0.1);
    // With replacement a cell may be drawn twice and then counts twice.
    tproportionpopulation one = Population(1, 1, 5);
    EXPECT_EQ(one.BlueCount(), 1);
    tsample twice(1, 3);
    DrawSample(one, twice, false);
    EXPECT_EQ(twice.bluecounts[0], 3);
}

TEST(ProportionSamples, SortingMovesEachProportionWithItsCountAndTheDataSetFollows) {
    tsample run = Counts({7, 3, 5}, 10);
    SortSamples(run);
    EXPECT_EQ(std::vector<int>(run.bluecounts.begin(), run.bluecounts.begin() + 3), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(run.Proportion(0), 0.3L);
    EXPECT_EQ(run.Proportion(2), 0.7L);
    std::unique_ptr<tsetup> ds = maaksetup(run);
    ASSERT_EQ(ds->variables->Count(), 2);
    EXPECT_EQ((*ds->variables)[0].name, "Number blue");
    EXPECT_EQ((*ds->variables)[1].name, "Proportion blue");
    EXPECT_EQ((*ds->variables)[1].decimals, 3);
    EXPECT_EQ(ds->cases->Count(), 3);
    // The list grows past the samples asked for.
    tsample grow(1, 4);
    for (int k = 0; k < 1500; ++k) StoreSample(grow);
    EXPECT_EQ(grow.samplestaken, 1500);
    EXPECT_GE(grow.bluecounts.size(), 1500u);
    EXPECT_EQ(maaksetup(grow)->cases->Count(), 1500);
}

TEST(ProportionIntervals, ExactBoundsAreClopperPearson) {
    tproportionintervals iv;
    iv.confidencelevel = 0.95L;
    for (int n : {1, 10, 19}) {
        calculategrenzen(iv, n);
        for (int a = 0; a <= n; ++a) {
            const double lower = a == 0 ? 0 : boost::math::ibeta_inv(double(a), double(n - a + 1), 0.025);
            const double upper = a == n ? 1 : boost::math::ibeta_inv(double(a + 1), double(n - a), 0.975);
            EXPECT_NEAR(double(iv.exactlower[size_t(a)]), lower, 1e-4) << n << " " << a;
            EXPECT_NEAR(double(iv.exactupper[size_t(a)]), upper, 1e-4) << n << " " << a;
        }
    }
    calculategrenzen(iv, 10);
    EXPECT_NEAR(double(iv.exactupper[0]), 0.3085, 1e-4);
    EXPECT_NEAR(double(iv.exactlower[3]), 0.0667, 1e-4);
    EXPECT_NEAR(double(iv.exactupper[3]), 0.6525, 1e-4);
    EXPECT_EQ(iv.exactlower[0], 0);
    EXPECT_EQ(iv.exactupper[10], 1);
    // The search ends for targets it cannot reach.
    EXPECT_GE(BinomialBoundSearch(3, 10, 0), 0.9L);
    EXPECT_LE(BinomialBoundSearch(3, 10, 1.5L), 1e-9L);
    // A level of 1 or more prepares nothing (no quantile of 1).
    tproportionintervals whole;
    whole.confidencelevel = 1;
    calculategrenzen(whole, 30);
    EXPECT_EQ(whole.zvalue, 0);
}

TEST(ProportionIntervals, NineteenIsExactTwentyIsNormalAndWithoutReplacementShrinks) {
    tproportionintervals iv;
    calculategrenzen(iv, 19);
    tsample small = Counts({5}, 19, 0.3L);
    extended lo = 0, hi = 0;
    SampleInterval(iv, small, 0, true, lo, hi);
    EXPECT_EQ(lo, iv.exactlower[5]);
    EXPECT_EQ(hi, iv.exactupper[5]);
    calculategrenzen(iv, 20);
    EXPECT_NEAR(double(iv.zvalue), 1.959964, 1e-6);
    tsample twenty = Counts({6}, 20, 0.3L);
    SampleInterval(iv, twenty, 0, true, lo, hi);
    EXPECT_NEAR(double(hi - 0.3L), double(iv.zvalue * std::sqrt(0.3L * 0.7L / 20)), 1e-12);
    // Without replacement from N 1000 with n 200 the variance is 800 / 999 of it: 113 blue balls
    // (0.565) are 0.065 from p, inside the plain interval (0.0687) and outside the shrunk one (0.0615).
    calculategrenzen(iv, 200);
    tsample run = Counts({113}, 200, 0.5L);
    run.populationsize = 1000;
    berekencorrect(iv, run, 0, {true, false});
    EXPECT_EQ(run.correctcount, 1);
    berekencorrect(iv, run, 0, {true, true});
    EXPECT_EQ(run.correctcount, 1);
    run.populationsize = 0;  // no population size: no factor
    berekencorrect(iv, run, 0, {true, true});
    EXPECT_EQ(run.correctcount, 2);
}

TEST(ProportionIntervals, TheSimulatedMarginHoldsTheLevelAndEndsAtEveryLevel) {
    rtl::SetRandSeed(9);
    tsample run = Simulated(1000, 0.5L, 2000, 100);
    tproportionintervals iv;
    ASSERT_TRUE(bepalengrenzen(iv, run, 0.95L));
    EXPECT_GE(CountInRange(run, iv.simlow, iv.simhigh), 0.95 * 2000);
    EXPECT_EQ(run.correctcount, CountInRange(run, iv.simlow, iv.simhigh));
    EXPECT_NEAR(double(iv.simmargin), 0.1, 0.03);
    // Levels outside (0, 1) are refused; one just below 1 ends with every sample inside.
    EXPECT_FALSE(bepalengrenzen(iv, run, 1));
    EXPECT_FALSE(bepalengrenzen(iv, run, 0));
    EXPECT_FALSE(bepalengrenzen(iv, run, 2));
    ASSERT_TRUE(bepalengrenzen(iv, run, 0.999999L));
    EXPECT_EQ(run.correctcount, 2000);
    tsample same = Counts({4, 4, 4}, 10, 0.4L);
    ASSERT_TRUE(bepalengrenzen(iv, same, 0.9L));
    EXPECT_EQ(same.correctcount, 3);
}

TEST(ProportionTest, CriticalValuesWithTheory) {
    tproportionintervals iv;
    tsample run = Counts({100, 113, 112, 90, 88, 120}, 200, 0.5L);
    thypothesis right = tekenhypothese(iv, run, 110, ttestside::RightSide, "5", true);
    ASSERT_TRUE(right.hascritical);
    EXPECT_EQ(right.highcrit, 113);
    EXPECT_EQ(right.lowcrit, -1);
    EXPECT_EQ(right.cntGE, 3);
    EXPECT_EQ(right.sentence,
              "In this simulation is with 0.500 of the drawings larger or equal to the 110 of blue in the sample");
    thypothesis both = tekenhypothese(iv, run, 90, ttestside::BothSides, "5", true);
    EXPECT_EQ(both.kL, 90);
    EXPECT_EQ(both.kU, 110);
    EXPECT_EQ(both.cntTwo, 5);
    EXPECT_EQ(both.highcrit, 200 - both.lowcrit);  // symmetric at p 0.5
    thypothesis left = tekenhypothese(iv, run, 112, ttestside::LeftSide, "5", true);
    EXPECT_EQ(left.kU, 112);
    EXPECT_EQ(left.kL, 88);
    EXPECT_EQ(left.cntLE, 4);  // k above n p still counts the samples at or below it
    EXPECT_EQ(left.lowcrit, 200 - 113);
    EXPECT_EQ(left.sentence.rfind("In this simulation is with 66.7 %  of the drawings smaller", 0), 0u);
    // No level, no number, or one outside (0, 90) %: no critical values, so nothing is critical.
    for (const char* level : {"", "abc", "0", "90", "95"}) {
        const thypothesis none = tekenhypothese(iv, run, 110, ttestside::BothSides, level, true);
        EXPECT_FALSE(none.hascritical) << level;
        EXPECT_FALSE(none.Critical(0)) << level;
        EXPECT_TRUE(none.sentence.empty()) << level;
    }
}

TEST(ProportionTest, WithoutTheoryTheRegionHoldsAtMostAlphaOfTheSamples) {
    rtl::SetRandSeed(31);
    tsample run = Simulated(5000, 0.3L, 3000, 80);
    tproportionintervals iv;
    ASSERT_TRUE(bepalengrenzen(iv, run, 0.95L));
    const extended margin = iv.simmargin;
    const int32_t correct = run.correctcount;
    for (const char* level : {"10", "5", "1", ".5"}) {
        const extended alpha = std::stod(level) / 100;
        for (ttestside side : {ttestside::LeftSide, ttestside::RightSide, ttestside::BothSides}) {
            const thypothesis t = tekenhypothese(iv, run, 30, side, level, false);
            ASSERT_TRUE(t.hascritical);
            int critical = 0;
            for (int i = 0; i < run.samplestaken; ++i) critical += t.Critical(run.bluecounts[size_t(i)]);
            EXPECT_LE(critical, alpha * 3000 + 1e-9) << level << " " << int(side);
            EXPECT_GT(critical, 0) << level << " " << int(side);
        }
    }
    // The test's two-sided search leaves the intervals' own margin and count alone.
    EXPECT_EQ(iv.simmargin, margin);
    EXPECT_EQ(run.correctcount, correct);
    EXPECT_EQ(CompareCount(200, 0.5L), 107);
}

}  // namespace
}  // namespace stats
