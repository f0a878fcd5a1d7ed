/*
 * Checks axis scaling, the decimal rounding around it and a group of statistics helpers against
 * hand-worked values, mostly held in tables. The table loops stream the failing input into the
 * message, so a broken row can be found at once. Extended results are often compared as doubles
 * with a small tolerance, because decimal steps such as 0.1 are inexact in binary; where the
 * result has to be exact the check is EXPECT_EQ. Two tests touch state outside themselves: one
 * points stats::CurrentProfile at a local object and clears it again, the other seeds the random
 * generator so that its draws repeat.
 */
#include "stats/numerics/axisscale.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "stats/app/globals.h"
#include "stats/app/settings.h"

namespace {

using rtl::extended;

// ChooseAxisScale hands back the first two axis values, not a step, so the step is checked as
// second - start. For 0 .. 37 that is 5 with a count of 8: 7 x 5 = 35 is still inside and 8 x 5 =
// 40 is past the end.
TEST(AxisScale, ChooseAxisScale) {
    struct Case {
        int a;
        extended min, max;
        extended start, step;
        int count;
    } cases[] = {
        {0, 0, 37, 0, 5, 8},        // 0 .. 40
        {0, 3, 97, 0, 20, 5},       // range 94: s >= 80 gives 20
        {1, 2, 2.3L, 2, 0.1L, -1},  // range below 5 units of the last decimal: one unit a step
        {0, 0, 40, 0, 5, 9},        // the steps pass beyond max
        {0, 0, 12, 0, 2, 7},        // s = 12 < 15: step 2
        {0, 0, 18, 0, 3, 7},        // s = 18 < 20: step 3
        {0, 0, 70, 0, 10, 8},       // s = 70 < 80: step 10
        {0, -37, 0, -40, 5, 9},
        {0, 1000, 5000, 1000, 500, 9},
        {0, 5, 5, 5, 1, 1},         // no range: one step
    };
    for (const auto& c : cases) {
        extended start, second;
        int count;
        stats::ChooseAxisScale(c.a, c.min, c.max, start, second, count);
        EXPECT_NEAR(double(start), double(c.start), 1e-12) << c.min << ".." << c.max;
        EXPECT_NEAR(double(second - start), double(c.step), 1e-12) << c.min << ".." << c.max;
        // A negative count skips the exact check. In the row 2 .. 2.3 the end falls on a step, so
        // the two inequalities below accept both 3 and 4.
        if (c.count >= 0) {
            EXPECT_EQ(count, c.count) << c.min << ".." << c.max;
        }
        // start at or below min; the count is the least that passes beyond max
        EXPECT_LE(start, c.min);
        EXPECT_GT(start + count * (second - start), c.max - 1e-12L);
        EXPECT_LE(start + (count - 1) * (second - start), c.max + 1e-12L);
    }
}

// n limits the number of steps: the step must carry start, its multiple at or below min, past max
// within n of them. For 13 .. 87 with n = 4 that is 25 from 0, since 4 x 25 = 100 while 4 x 20
// stops at 80.
TEST(AxisScale, ChooseAxisStepLimited) {
    struct Case {
        int a;
        extended min, max;
        int n;
        extended start, step;
    } cases[] = {
        {0, 0, 37, 5, 0, 10},      // 1, 2, 3, 5 are too small: 5 x 5 = 25 does not pass 37
        {0, 0, 37, 10, 0, 5},
        {0, 0, 37, 40, 0, 1},
        {0, 13, 87, 4, 0, 25},
        {0, 0, 37, 1, 0, 50},
        {2, 1.234L, 1.236L, 5, 1.23L, 0.01L},  // narrower than n units: start rounded, one unit
        {0, -120, 480, 6, -200, 200},  // 100 from -200 reaches only 400
    };
    for (const auto& c : cases) {
        extended start, step;
        stats::ChooseAxisStepLimited(c.a, c.min, c.max, c.n, start, step);
        EXPECT_NEAR(double(start), double(c.start), 1e-12) << c.min << ".." << c.max << " n " << c.n;
        EXPECT_NEAR(double(step), double(c.step), 1e-12) << c.min << ".." << c.max << " n " << c.n;
    }
}

TEST(AxisScale, Rounding) {
    EXPECT_EQ(stats::RoundUpToAxisValue(37), 40);
    EXPECT_EQ(stats::RoundUpToAxisValue(0), 0);
    EXPECT_EQ(stats::RoundUpToAxisValue(-3.5L), -3.5L);
    EXPECT_NEAR(double(stats::RoundUpToAxisValue(0.37L)), 0.4, 1e-15);

    struct Dec { extended x; int d; } decs[] = {{-0.05L, 2}, {0, -1}, {0.5L, 1}, {7, 0}, {0.05L, 2}, {123, 0}};
    for (const auto& c : decs) EXPECT_EQ(stats::DecimalsToFirstDigit(c.x), c.d) << c.x;

    // down and up lie one unit either side of the rounded value; they are not floor and ceiling.
    // With one decimal 2.26 rounds to 2.3, so they are 2.2 and 2.4.
    struct Round { int n; extended x, down, up, r; } rounds[] = {
        {0, 0, -1, 1, 0},
        {2, 0, -0.01L, 0.01L, 0},
        {1, 2.26L, 2.2L, 2.4L, 2.3L},
        {-1, 0, -10, 10, 0},        // a negative n takes x as it is
        {0, 7.4L, 6, 8, 7},
    };
    for (const auto& c : rounds) {
        EXPECT_NEAR(double(stats::RoundDownUnit(c.n, c.x)), double(c.down), 1e-15) << c.n << " " << c.x;
        EXPECT_NEAR(double(stats::RoundUpUnit(c.n, c.x)), double(c.up), 1e-15) << c.n << " " << c.x;
        EXPECT_NEAR(double(stats::RoundToDigits(c.n, c.x)), double(c.r), 1e-15) << c.n << " " << c.x;
    }
    // Float noise beyond 15 characters goes; whole digits never do.
    EXPECT_EQ(stats::RoundToDigits(20, extended(0.1 + 0.2)), 0.3L);
    EXPECT_EQ(stats::RoundToDigits(2, 12345678901234567.0L), 12345678901234567.0L);
    EXPECT_EQ(stats::Power10(-20), 1e-20L);
    EXPECT_EQ(stats::Power10(3), 1000);
}

TEST(AxisScale, ClampToPixel) {
    struct Case { extended v; int px; } cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {1e9L, 16000}, {-1e9L, -16000}, {16000.4L, 16000}, {-7.6L, -8}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(stats::ClampToPixel(c.v), c.px) << c.v;
}

// The arguments are the count, the sum of squares and the sum. Here the squared deviations add up
// to 30 - 10 x 10 / 4 = 5, giving a variance of 5 / 4 for the population and 5 / 3 for the sample.
TEST(StatisticsHelpers, StandardDeviations) {
    const extended M = stats::MissingReal;
    // Values 1, 2, 3, 4: n 4, sum 10, sum of squares 30.
    EXPECT_NEAR(double(stats::PopulationSD(4, 30, 10)), std::sqrt(1.25), 1e-15);
    EXPECT_NEAR(double(stats::SampleSD(4, 30, 10)), std::sqrt(5.0 / 3), 1e-15);
    EXPECT_EQ(stats::SampleSD(1, 4, 2), M);
    EXPECT_EQ(stats::SampleSD(2, 2, 2), 0);
    EXPECT_EQ(stats::PopulationSD(0, 0, 0), M);
    EXPECT_EQ(stats::PopulationSD(1, 4, 2), 0);
    EXPECT_EQ(stats::SampleSD(3, 3 - 1e-12L, 3), 0);  // rounding below zero gives 0
    EXPECT_EQ(stats::SampleSD(4, 20, 10), M);          // a variance of -5/3 is no spread at all
    EXPECT_EQ(stats::PopulationSD(4, 20, 10), M);

    stats::tinstelobject profile;
    stats::CurrentProfile = &profile;
    EXPECT_EQ(stats::StandardDeviationSetting(4, 30, 10), stats::SampleSD(4, 30, 10));
    profile.selboL_sdn = true;
    EXPECT_EQ(stats::StandardDeviationSetting(4, 30, 10), stats::PopulationSD(4, 30, 10));
    // One value has no spread under this setting even with the population formula chosen, whereas
    // PopulationSD itself gives 0 for the same input.
    EXPECT_EQ(stats::StandardDeviationSetting(1, 4, 2), M);
    // profile is a local, so the global pointer must be cleared before it goes out of scope.
    stats::CurrentProfile = nullptr;
}

TEST(StatisticsHelpers, RandomNormalFailsWithoutSpread) {
    for (extended sd : {0.0L, -1.0L}) {
        bool ok = true;
        EXPECT_EQ(stats::RandomNormal(ok, 5, sd), stats::MissingReal);
        EXPECT_FALSE(ok);
    }
    bool ok = false;  // a draw leaves the flag as it was
    stats::RandomNormal(ok, 0, 1);
    EXPECT_FALSE(ok);
}

TEST(StatisticsHelpers, RandomNormalFitsTheNormalDistribution) {
    rtl::SetRandSeed(20240611);
    const int draws = 100000, bins = 50;
    const double mean = 10, sd = 3;
    boost::math::normal_distribution<double> normal(mean, sd);
    std::vector<double> edges;
    // 49 quantiles cut the line into 50 equally likely bins, so 100000 draws should put about 2000
    // in each.
    for (int i = 1; i < bins; ++i) edges.push_back(boost::math::quantile(normal, double(i) / bins));
    std::vector<int> counts(bins, 0);
    double sum = 0, sumSquares = 0;
    bool ok = true;
    for (int i = 0; i < draws; ++i) {
        double x = double(stats::RandomNormal(ok, mean, sd));
        sum += x;
        sumSquares += x * x;
        // upper_bound counts the edges at or below x, which is the bin number: 0 below the first
        // edge, 49 from the last one up.
        counts[size_t(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin())]++;
    }
    EXPECT_TRUE(ok);
    double expected = double(draws) / bins, chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    boost::math::chi_squared_distribution<double> chi(bins - 1);
    // 50 counts with a fixed total leave 49 degrees of freedom. A correct generator would pass
    // this limit for about 999 seeds in 1000, and the fixed seed keeps the outcome the same from
    // run to run.
    EXPECT_LT(chi2, boost::math::quantile(chi, 0.999)) << "chi-square " << chi2;
    EXPECT_NEAR(sum / draws, mean, 0.05);
    EXPECT_NEAR(std::sqrt(sumSquares / draws - (sum / draws) * (sum / draws)), sd, 0.05);
}

}  // namespace

TEST(StatisticsHelpers, DifferencesThatCannotBeNegative) {
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended scale = 1234.5L;
    struct Case {
        const char* what;
        extended value, scale;
        bool ok;
        extended result;
    } cases[] = {
        {"positive stays", 2.5L, scale, true, 2.5L},
        {"zero stays", 0, scale, true, 0},
        {"tiny positive stays", 1e-30L, scale, true, 1e-30L},
        {"-1e-17 of the scale is rounding", -1e-17L * scale, scale, true, 0},
        {"one ulp of the scale below zero", -std::numeric_limits<extended>::epsilon() * scale, scale, true, 0},
        {"the tolerance itself", -stats::RoundingTolerance * scale, scale, true, 0},
        {"the sign of the scale does not count", -1e-17L * scale, -scale, true, 0},
        {"-1e-3 of the scale is refused", -1e-3L * scale, scale, false, -1e-3L * scale},
        {"just beyond the tolerance", -1e-9L * scale, scale, false, -1e-9L * scale},
        {"below zero with nothing subtracted", -1e-30L, 0, false, -1e-30L},
        {"infinite", inf, scale, false, inf},
        {"minus infinite", -inf, scale, false, -inf},
    };
    for (const Case& c : cases) {
        // The function rewrites its argument: a small negative rounding error becomes 0, while a
        // refused value stays as it was for the caller to see.
        extended v = c.value;
        EXPECT_EQ(stats::NonNegativeDifference(v, c.scale), c.ok) << c.what;
        EXPECT_EQ(v, c.result) << c.what;
    }
    extended v = nan;
    EXPECT_FALSE(stats::NonNegativeDifference(v, scale));
    EXPECT_TRUE(std::isnan(v));
    // Listed terms: the largest size among them, whatever its sign, is the scale.
    v = -1.5e-10L;
    // Divided by the largest size, -1.5e-10 is 7.5e-11 with the -2 in the list and 1.5e-10 without
    // it; the tolerance lies between the two.
    EXPECT_TRUE(stats::NonNegativeDifference(v, {1, -2, 0.5L}));
    EXPECT_EQ(v, 0);
    v = -1.5e-10L;
    EXPECT_FALSE(stats::NonNegativeDifference(v, {1, 1, 0.5L}));

    // A fit's residual: a hair of its total either side of zero is a perfect fit; what lies
    // beyond is kept, or refused when below zero.
    struct Fit {
        extended residual, total;
        bool ok;
        extended result;
    } fits[] = {{1e-18L, 10, true, 0}, {-1e-18L, 10, true, 0}, {1e-6L, 10, true, 1e-6L}, {-1e-2L, 10, false, -1e-2L}};
    for (const Fit& f : fits) {
        v = f.residual;
        // Unlike a plain difference, a tiny positive residual is also set to 0: 1e-18 is nothing
        // against a total of 10, while 1e-6 is kept.
        EXPECT_EQ(stats::FitResidual(v, {100, 100}, f.total), f.ok) << double(f.residual);
        EXPECT_EQ(v, f.result) << double(f.residual);
    }
}
