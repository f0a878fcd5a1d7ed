/*
 * Checks confidence intervals against independent references: Boost quantiles, closed formulas and
 * the share of seeded simulations that cover the true value. Two builders set up a simulation and
 * prepare its critical values, and a third helper computes one interval from a chosen mean and sd
 * without drawing a sample. Other tests simulate first and then look at the stored intervals, the
 * counters or the exported data set. A test that changes the level after the builder has run must
 * prepare or recalculate again.
 */
#include "stats/analysis/confidencesim.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/numerics/gammanormal.h"

namespace stats {
namespace {

// The critical values are prepared last, because the bound tables depend on the sample size and
// level assigned before that call.
ttrouwsim Proportion(int32_t n, extended p, extended level = 0.95) {
    ttrouwsim s;
    s.population.kind = distkind::Proportion;
    s.population.real1 = p;
    s.samplesize = n;
    s.level = level;
    s.PrepareCriticalValues();
    return s;
}

ttrouwsim Normal(int32_t n, bool sigmaknown, extended mu = 10, extended sigma = 2, extended level = 0.95) {
    ttrouwsim s;
    s.population.kind = distkind::Normal;
    s.population.real1 = mu;
    s.population.real2 = sigma;
    s.samplesize = n;
    s.sigmaknown = sigmaknown;
    s.level = level;
    s.PrepareCriticalValues();
    return s;
}

// Only mean and sd go in; ComputeInterval derives the rest. For a proportion the mean is k / n, so
// 9.0L / 20 stands for 9 successes in 20.
twaarde IntervalOf(ttrouwsim& s, extended mean, extended sd = 0) {
    twaarde w;
    w.mean = mean;
    w.sd = sd;
    s.ComputeInterval(w);
    return w;
}

// Clopper-Pearson from Boost's beta quantiles.
double ExactLower(int n, int k, double alpha) {
    // Zero successes would give the beta distribution a first parameter of 0, which Boost rejects,
    // so that bound is returned directly.
    return k == 0 ? 0.0 : boost::math::quantile(boost::math::beta_distribution<double>(k, n - k + 1), alpha / 2);
}
double ExactUpper(int n, int k, double alpha) {
    // At k = n the second parameter would be 0, hence the fixed 1. For n = 1, k = 0 the quantile
    // is that of beta(1, 1), the uniform distribution, so alpha 0.05 gives 0.975.
    return k == n ? 1.0 : boost::math::quantile(boost::math::beta_distribution<double>(k + 1, n - k), 1 - alpha / 2);
}

TEST(ConfidenceSim, ExactBoundsMatchClopperPearson) {
    for (int n : {1, 2, 5, 12, 19, 20, 50, 1000, 100000}) {
        for (double level : {0.90, 0.95, 0.99, 0.999}) {
            ttrouwsim s = Proportion(n, 0.5, level);
            // Up to n = 19 there is a bound for each k from 0 to n; from n = 20 the tables stop at
            // k = 10. So n = 19 has 20 entries to check and n = 20 has 11.
            const int last = n <= 19 ? n : 10;
            for (int k = 0; k <= last; ++k) {
                SCOPED_TRACE(testing::Message() << "n " << n << " level " << level << " k " << k);
                EXPECT_NEAR(double(s.lowerbound[size_t(k)]), ExactLower(n, k, 1 - level), 1e-5);
                EXPECT_NEAR(double(s.upperbound[size_t(k)]), ExactUpper(n, k, 1 - level), 1e-5);
            }
            // The tables hold only what the intervals use: nothing past the last entry.
            for (int k = last + 1; k < ttrouwsim::BoundCount; ++k) {
                EXPECT_EQ(s.lowerbound[size_t(k)], 0);
                EXPECT_EQ(s.upperbound[size_t(k)], 0);
            }
        }
    }
}

TEST(ConfidenceSim, ProportionIntervalsChooseExactOrWilson) {
    ttrouwsim s = Proportion(20, 0.5);
    const double alpha = 0.05;
    // k = 9: the exact bounds.
    twaarde w = IntervalOf(s, 9.0L / 20);
    EXPECT_NEAR(double(w.left), ExactLower(20, 9, alpha), 1e-5);
    EXPECT_NEAR(double(w.right), ExactUpper(20, 9, alpha), 1e-5);
    // k = 12 (8 failures): the mirrored exact bounds, which are the exact bounds of 12 again.
    w = IntervalOf(s, 12.0L / 20);
    // Left comes from 1 - upperbound[8] and right from 1 - lowerbound[8]; the symmetry of the
    // binomial makes these the direct bounds of 12 successes.
    EXPECT_NEAR(double(w.left), ExactLower(20, 12, alpha), 1e-5);
    EXPECT_NEAR(double(w.right), ExactUpper(20, 12, alpha), 1e-5);
    // k = 10: Wilson's score interval in closed form.
    w = IntervalOf(s, 0.5L);
    const double z = boost::math::quantile(boost::math::normal_distribution<double>(), 0.975);
    const double m = 0.5, n = 20;
    // With z = 1.96 the centre is (0.5 + 0.096) / 1.192 = 0.5 and the half width about 0.2007, so
    // the interval runs from 0.2993 to 0.7007. The exact bounds of k = 10 are wider, about 0.272
    // to 0.728, so the tolerance tells the two methods apart.
    const double centre = (m + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(m * (1 - m) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    EXPECT_NEAR(double(w.left), centre - half, 1e-12);
    EXPECT_NEAR(double(w.right), centre + half, 1e-12);
    EXPECT_TRUE(w.correct);
    EXPECT_EQ(w.estimate, 0.5L);
    // All ones with n >= 20: right = 1 - lowerbound[0] = 1.
    for (int32_t big : {20, 100, 1000000}) {
        ttrouwsim b = Proportion(big, 0.9);
        EXPECT_EQ(IntervalOf(b, 1).right, 1) << big;
    }
    // n = 1: (0, 0.975) for k = 0 and (0.025, 1) for k = 1.
    ttrouwsim one = Proportion(1, 0.5);
    w = IntervalOf(one, 0);
    EXPECT_EQ(w.left, 0);
    EXPECT_NEAR(double(w.right), 0.975, 1e-5);
    w = IntervalOf(one, 1);
    EXPECT_NEAR(double(w.left), 0.025, 1e-5);
    EXPECT_EQ(w.right, 1);
}

TEST(ConfidenceSim, MeanIntervalsUseZOrT) {
    const double z = boost::math::quantile(boost::math::normal_distribution<double>(), 0.975);
    ttrouwsim known = Normal(16, true);
    // The sign depends on the method: with a known sigma the critical value is the negative lower
    // normal quantile, while the t case below expects the positive upper one. Both must still give
    // left below right.
    EXPECT_NEAR(double(known.critical), -z, 1e-9);
    twaarde w = IntervalOf(known, 10.5L, 99);  // the sample's sd plays no part
    EXPECT_NEAR(double(w.left), 10.5 - z * 2 / 4, 1e-9);
    EXPECT_NEAR(double(w.right), 10.5 + z * 2 / 4, 1e-9);
    EXPECT_TRUE(w.correct);

    for (int n : {2, 5, 30}) {
        ttrouwsim t = Normal(n, false);
        const double tq = boost::math::quantile(boost::math::students_t_distribution<double>(n - 1), 0.975);
        EXPECT_NEAR(double(t.critical), tq, 1e-6) << n;
        w = IntervalOf(t, 9, 3);
        // The correct flag needs the true mean 10 inside the interval. The narrowest case is n =
        // 30, with a half width of about 2.045 * 3 / 5.477 = 1.12, so the right end is 10.12 and
        // still covers it.
        EXPECT_NEAR(double(w.left), 9 - tq * 3 / std::sqrt(double(n)), 1e-5);
        EXPECT_NEAR(double(w.right), 9 + tq * 3 / std::sqrt(double(n)), 1e-5);
        EXPECT_TRUE(w.correct);
    }
    EXPECT_NEAR(double(Normal(2, false).critical), 12.71, 0.005);
    // A level at 0 or 100 % has no quantile: the preparation refuses it.
    ttrouwsim bad = Normal(5, true);
    // The builder already prepared level 0.95 successfully, so the exception can only come from
    // the second preparation.
    bad.level = 1;
    EXPECT_THROW(bad.PrepareCriticalValues(), math_error);
}

TEST(ConfidenceSim, SampleSdHasDivisorNMinusOneAndSizesAreRaised) {
    rtl::SetRandSeed(7);
    ttrouwsim s = Normal(1, false);
    // An sd with divisor n - 1 needs two values, so a requested size of 1 counts as 2. For a
    // proportion, 0 is raised to 1.
    EXPECT_EQ(s.EffectiveSampleSize(), 2);
    twaarde& w = s.Simulate();
    ASSERT_EQ(s.values.size(), 2u);
    const extended a = s.values[0], b = s.values[1];
    EXPECT_NEAR(double(w.mean), double((a + b) / 2), 1e-12);
    // Two values each lie |a - b| / 2 from their mean, so the squares add up to (a - b)^2 / 2 and
    // the divisor is 1. A divisor of n would give |a - b| / 2 instead.
    EXPECT_NEAR(double(w.sd), double(std::fabs(a - b) / std::sqrt(2.0L)), 1e-9);
    ttrouwsim p = Proportion(0, 0.3);
    EXPECT_EQ(p.EffectiveSampleSize(), 1);
}

// Many intervals cover the true value about as often as the level says.
TEST(ConfidenceSim, CoverageMatchesTheLevel) {
    struct tcase {
        int n;
        bool known;
    };
    for (tcase c : {tcase{5, true}, tcase{5, false}, tcase{2, false}, tcase{40, true}}) {
        // Seeding inside the loop makes each case repeatable whatever the order or number of the
        // cases.
        rtl::SetRandSeed(20261217);
        ttrouwsim s = Normal(c.n, c.known, -3, 0.5);
        for (int i = 0; i < 10000; ++i) s.Simulate();
        // At 95 % and 10000 runs the standard error of this share is about 0.22 percentage points,
        // so the limits of 94.3 and 95.7 lie some three standard errors away.
        const double share = 100.0 * s.ncorrect / s.nsim;
        EXPECT_GE(share, 94.3) << c.n << " " << c.known;
        EXPECT_LE(share, 95.7) << c.n << " " << c.known;
    }
    // Proportion intervals are conservative near small counts, never far below the level.
    rtl::SetRandSeed(99);
    ttrouwsim p = Proportion(30, 0.2);
    for (int i = 0; i < 10000; ++i) p.Simulate();
    EXPECT_GE(100.0 * p.ncorrect / p.nsim, 93.5);
}

TEST(ConfidenceSim, ChangingTheLevelRecomputesWithoutNewSamples) {
    for (bool normal : {true, false}) {
        rtl::SetRandSeed(5);
        ttrouwsim s = normal ? Normal(10, true) : Proportion(50, 0.4);
        for (int i = 0; i < 100; ++i) s.Simulate();
        // A copy is needed because Recalculate rewrites the intervals in place.
        const std::vector<twaarde> before(s.intervals.begin(), s.intervals.end());
        const std::vector<extended> lastsample = s.values;
        s.level = 0.99;
        s.Recalculate();
        int correct = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(s.intervals[i].mean, before[i].mean);
            // Each end may stay where it is, but the width must grow strictly, so at least one end
            // has to move outwards.
            EXPECT_LE(s.intervals[i].left, before[i].left);
            EXPECT_GE(s.intervals[i].right, before[i].right);
            EXPECT_GT(s.intervals[i].right - s.intervals[i].left, before[i].right - before[i].left);
            correct += s.intervals[i].correct;
        }
        EXPECT_EQ(s.ncorrect, correct);
        EXPECT_EQ(s.nsim, 100);
        EXPECT_EQ(s.values, lastsample);
    }
}

TEST(ConfidenceSim, TextsKeepThePreviousValueWhenBad) {
    struct tlevel {
        const char* text;
        double expected;
    };
    // The text is read as a percentage with or without the sign, so "0.95" means 0.0095. A comma
    // serves as decimal point, and refused texts leave the starting 0.95.
    for (tlevel c : {tlevel{"99%", 0.99}, tlevel{"99,5%", 0.995}, tlevel{"0.95", 0.0095}, tlevel{"100%", 0.95},
                     tlevel{"0", 0.95}, tlevel{"-5", 0.95}, tlevel{"abc", 0.95}, tlevel{"", 0.95}}) {
        extended level = 0.95;
        ReadConfidenceLevel(c.text, level);
        EXPECT_NEAR(double(level), c.expected, 1e-15) << c.text;
    }
    extended mu = 3, sigma = 2;
    EXPECT_FALSE(ReadPopulationMean("", mu));
    EXPECT_FALSE(ReadPopulationMean("x", mu));
    EXPECT_TRUE(ReadPopulationMean("-1,5", mu));
    EXPECT_EQ(mu, -1.5L);
    // Unlike the mean, which accepts -1,5, the sd must be positive; the four refusals leave sigma
    // at 2.
    for (const char* bad : {"", "0", "-1", "zz"}) EXPECT_FALSE(ReadPopulationSD(bad, sigma)) << bad;
    EXPECT_EQ(sigma, 2);
    EXPECT_TRUE(ReadPopulationSD("0.5", sigma));
    EXPECT_EQ(sigma, 0.5L);
}

TEST(ConfidenceSim, ResultDataSetHoldsFiveVariables) {
    rtl::SetRandSeed(3);
    ttrouwsim s = Proportion(25, 0.5);
    for (int i = 0; i < 7; ++i) s.Simulate();
    auto ds = s.BuildResultDataSet();
    ASSERT_EQ(ds->variables->Count(), 5);
    const char* names[] = {"Mean", "SD", "Left", "Right", "Result"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((*ds->variables)[i].name, names[i]);
        EXPECT_EQ((*ds->variables)[i].kind, i < 4 ? KindReal : KindLabels);
    }
    const tvariabele& result = (*ds->variables)[4];
    EXPECT_EQ(LabelText(result.labels(), 0), "False");
    EXPECT_EQ(LabelText(result.labels(), 1), "Good");
    ASSERT_EQ(ds->cases->Count(), 7);
    for (int c = 0; c < 7; ++c) {
        tgegrecord v;
        // Case c belongs to interval c. Variable 2 is Left, and variable 4 holds the label value,
        // 0 for False and 1 for Good.
        LoadCaseValue(ds.get(), (*ds->variables)[2], &(*ds->cases)[c], v);
        EXPECT_EQ(v.realvalue, s.intervals[size_t(c)].left);
        LoadCaseValue(ds.get(), (*ds->variables)[4], &(*ds->cases)[c], v);
        EXPECT_EQ(v.intvalue, s.intervals[size_t(c)].correct ? 1 : 0);
    }
}

}  // namespace
}  // namespace stats
