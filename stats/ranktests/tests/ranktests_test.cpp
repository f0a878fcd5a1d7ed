/*
 * Checks the paired, independent-samples and rank-correlation computations on small samples whose
 * expected figures are written out as arithmetic, then checks the texts built from the same
 * results. A result record goes from its Compute function to the text function and on to the
 * output lines, so a wrong figure and a wrong format fail at different checks. The larger samples
 * test agreement between two ways of counting and sums too large for 32 bits. The last test builds
 * a data set to check which cases reach the computations at all. The tests share no state; each
 * makes its own input.
 */
#include "stats/ranktests/ranktests.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "stats/app/globals.h"
#include "stats/data/dataset.h"

namespace stats {
namespace {

// Twice the upper tail beyond |z|, so the sign of z does not matter. The complement gives the tail
// directly; 1 - cdf would lose digits when the probability is small.
double TwoSidedNormal(double z) {
    return 2 * boost::math::cdf(boost::math::complement(boost::math::normal_distribution<double>(), std::fabs(z)));
}
// Same two-sided form for Student's t; the degrees of freedom come first.
double TwoSidedT(double df, double t) {
    return 2 * boost::math::cdf(boost::math::complement(boost::math::students_t_distribution<double>(df), std::fabs(t)));
}

// ---------------------------------------------------------------- paired comparison
// Differences 0, 0, 1, -2, 2, 3: two zeros take no rank, the others ranks 3, 4.5, 4.5, 6.
TEST(PairedTest, ZeroDifferencesAndTiesByHand) {
    const std::vector<tpaar> pairs{{10, 10}, {11, 11}, {13, 12}, {11, 13}, {16, 14}, {18, 15}};
    const tpairedresult r = ComputePaired(pairs);
    EXPECT_EQ(r.n, 6);
    EXPECT_EQ(r.zeros, 2);
    // Only positive differences add their rank: 1 has 3, 2 has 4.5 and 3 has 6, together 13.5. The
    // -2 shares the rank 4.5 but does not add it.
    EXPECT_DOUBLE_EQ(double(r.wplus), 3 + 4.5 + 6);
    // One run of two equal sizes, |-2| and |2|, gives 2^3 - 2 = 6. The two zeros are not counted
    // as a run here.
    EXPECT_DOUBLE_EQ(double(r.ties), 6);
    // The zeros keep ranks 1 and 2 occupied, so their share is taken off: 10.5 - 1.5 = 9. The
    // variance below is reduced the same way, 22.75 - 1.25 - 0.125 = 21.375.
    EXPECT_DOUBLE_EQ(double(r.e), 6 * 7 / 4.0 - 2 * 3 / 4.0);
    EXPECT_DOUBLE_EQ(double(r.v), (6 * 7 * 13 - 2 * 3 * 5) / 24.0 - 6 / 48.0);
    EXPECT_NEAR(double(r.z), 4.5 / std::sqrt(21.375), 1e-15);
    EXPECT_NEAR(double(r.PZ()), TwoSidedNormal(4.5 / std::sqrt(21.375)), 1e-12);
    // The differences sum to 4 and their squares to 18, over all six pairs: unlike the rank test,
    // the t-test gives the zeros their full part, hence 5 degrees of freedom.
    const double sd = std::sqrt((18 - 16 / 6.0) / 5);
    EXPECT_NEAR(double(r.sd), sd, 1e-15);
    EXPECT_NEAR(double(r.t), 4 / (std::sqrt(6.0) * sd), 1e-14);
    EXPECT_NEAR(double(r.PT()), TwoSidedT(5, 4 / (std::sqrt(6.0) * sd)), 1e-12);
    EXPECT_NEAR(double(r.Mean1()), 79 / 6.0, 1e-15);
    EXPECT_NEAR(double(r.s2), std::sqrt(3.5), 1e-15);
}

// A run holds the differences at most 1e-15 from its first one.
TEST(PairedTest, TieTolerance) {
    struct {
        extended second;
        bool shared;
    } cases[] = {{0.5L + 1e-16L, true}, {0.5L + 1e-14L, false}};
    for (const auto& c : cases) {
        // A positive 0.5, a negative one near it and a positive 3.
        const tpairedresult r = ComputePaired({{0.5L, 0}, {0, c.second}, {3, 0}});
        EXPECT_EQ(r.ties, c.shared ? 6 : 0) << double(c.second);
        EXPECT_DOUBLE_EQ(double(r.wplus), c.shared ? 1.5 + 3 : 1 + 3) << double(c.second);
    }
}

// With three zero differences the rank sum exists and is 0, but its variance and the spread of the
// differences are 0 too, so neither z nor t can be formed. With no pairs even the rank sum is not
// shown.
TEST(PairedTest, AllDifferencesZeroAndNoPairs) {
    const tpairedresult r = ComputePaired({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(r.wplus, 0);
    // The missing value is compared with ==, so it must be an ordinary value equal to itself; a
    // NaN would fail here.
    EXPECT_EQ(r.z, MissingReal);
    EXPECT_EQ(r.t, MissingReal);
    tpairedtexts x = PairedTexts(r);
    EXPECT_EQ(x.label14, "The sum of the ranks is 0");
    EXPECT_EQ(x.label15, "The calculations cannot be performed");
    const std::vector<std::string> out = PairedOutput(r, "a", "b");
    EXPECT_EQ(out[13], "Using the normal approximation the z-value is...");
    EXPECT_EQ(out[14], "P(|Z|>...)=...");
    // The degrees of freedom are still n - 1 = 2 although t itself is missing.
    EXPECT_EQ(out[17], "The t-statistic is: ... with 2 degrees of freedom.");

    x = PairedTexts(ComputePaired({}));
    EXPECT_EQ(x.label1, "The number of pairs is 0");
    EXPECT_EQ(x.label2, "Mean ...\nSpread ...");
    EXPECT_EQ(x.label14, "The calculations cannot be performed");
    EXPECT_EQ(x.label15, "The calculations cannot be performed");
}

// The label and the output lines are separate texts with their own spacing: the label has "is 4",
// the output line "is4". Both are compared to the character.
TEST(PairedTest, LabelsAndOutputLines) {
    // Differences 1, 2, -1.5: t = 1.5 / (sqrt 3 * s_d).
    const tpairedresult r = ComputePaired({{2, 1}, {4, 2}, {1, 2.5}});
    const tpairedtexts x = PairedTexts(r);
    EXPECT_EQ(x.label1, "The number of pairs is 3");
    // Sizes 1, 1.5, 2 rank the differences 1, -1.5, 2 as 1, 2, 3, so the sum is 1 + 3 = 4. The
    // expectation is 3 * 4 / 4 = 3, the variance 3 * 4 * 7 / 24 = 3.5, and z = 1 / sqrt(3.5) =
    // 0.53452.
    EXPECT_EQ(x.label14, "The sum of the ranks is 4\nThe expected sum under the null hypothesis is 3\n"
                         "Using the normal approximation the z-value is 0.53452\nP( |Z| > 0.53) = 0.593");
    EXPECT_EQ(x.label15.substr(0, 20), "The t-statistic is: ");
    EXPECT_NE(x.label15.find(" with  2 degrees of freedom.\nP( |T| >"), std::string::npos) << x.label15;
    const std::vector<std::string> out = PairedOutput(r, "first", "second");
    const std::vector<std::string> head{"Signed Rank Test and The t-test for matched pairs.", "", "Variablefirst",
                                        "Mean2.33333", "Spread1.52753", ""};
    // An assertion that stops the test, because the fixed indexes below would read past the end of
    // a shorter list.
    ASSERT_EQ(out.size(), 19u);
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 6), head);
    EXPECT_EQ(out[10], "Signed Rank Test");
    EXPECT_EQ(out[11], "The sum of the ranks is4");
    EXPECT_EQ(out[14], "P(|Z|>0.53)=0.593");
    EXPECT_EQ(out[16], "The t-test for matched pairs.");
    EXPECT_EQ(out[18], "P(|T|>" + rtl::Format("%4.2f", {std::fabs(r.t)}) + ")=" + rtl::Format("%5.3f", {r.PT()}));
}

// ---------------------------------------------------------------- independent samples
TEST(IndependentTest, GroupBounds) {
    // The ranges overlap on purpose. Group 1 is asked first, so 4 goes there although it also lies
    // in 3..8; 5 is shut out by the open upper end of group 1 and falls to group 2, whose upper
    // end 8 is included.
    const tgroupbounds b{1, 5, 3, 8};
    struct {
        extended s;
        int group;
    } cases[] = {{1, 1}, {4, 1}, {4.99L, 1}, {5, 2}, {8, 2}, {8.01L, 0}, {0.5L, 0}};
    for (const auto& c : cases) EXPECT_EQ(b.GroupOf(c.s), c.group) << double(c.s);
    // hi1 falls outside group 2's range: no group.
    EXPECT_EQ((tgroupbounds{1, 5, 6, 8}).GroupOf(5), 0);
}

// Group 1: 1, 2, 2; group 2: 2, 3, 4, 5, 5. Ranks 1, 3, 3 | 3, 5, 6, 7.5, 7.5.
TEST(IndependentTest, RankSumAndTTestsByHand) {
    // The points are neither sorted nor grouped, so the result rests on the ranking and the marks,
    // not on the input order.
    const std::vector<twilcpunt> points{{2, false}, {1, true}, {5, false}, {2, true}, {3, false},
                                        {4, false}, {2, true}, {5, false}};
    const tindependentresult r = ComputeIndependent(points);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.n1, 3);
    EXPECT_EQ(r.n2, 5);
    EXPECT_EQ(r.dfu, 2);
    EXPECT_DOUBLE_EQ(double(r.w), 7);
    // The three 2s give 27 - 3 = 24 and the two 5s give 8 - 2 = 6.
    EXPECT_DOUBLE_EQ(double(r.ties), 30);
    // Under the null hypothesis group 1 expects n1 * (N + 1) / 2 = 3 * 9 / 2 = 13.5.
    EXPECT_DOUBLE_EQ(double(r.e), 13.5);
    const double v = 15 * 9 / 12.0 - 15 * 30 / (12.0 * 8 * 7);
    EXPECT_NEAR(double(r.v), v, 1e-14);
    // z is negative because group 1 holds the low ranks, 7 against 13.5. The t values below are
    // positive for the same data, since they take the second mean minus the first.
    EXPECT_NEAR(double(r.z), -6.5 / std::sqrt(v), 1e-14);
    EXPECT_NEAR(double(r.PZ()), TwoSidedNormal(-6.5 / std::sqrt(v)), 1e-12);
    // The squared deviations within the groups are 2/3 and 6.8, pooled over N - 2 = 6.
    const double sp = std::sqrt((2.0 / 3 + 6.8) / 6);
    const double t = (3.8 - 5.0 / 3) / (std::sqrt(1.0 / 3 + 1.0 / 5) * sp);
    EXPECT_NEAR(double(r.sp), sp, 1e-15);
    EXPECT_NEAR(double(r.t), t, 1e-14);
    EXPECT_NEAR(double(r.PT()), TwoSidedT(6, t), 1e-12);
    const double s1 = std::sqrt(1.0 / 3), s2 = std::sqrt(1.7);
    // Each group keeps its own variance here, 1/3 and 1.7. The degrees of freedom are those of the
    // smaller group, 3 - 1 = 2, not the pooled 6.
    const double tu = (3.8 - 5.0 / 3) / std::sqrt(s1 * s1 / 3 + s2 * s2 / 5);
    EXPECT_NEAR(double(r.tu), tu, 1e-14);
    EXPECT_NEAR(double(r.PTU()), TwoSidedT(2, tu), 1e-12);

    const tindependenttexts x = IndependentTexts(r, "group", "score");
    EXPECT_EQ(x.label1, "The group is dived by up by the variable group. The test variable is score");
    EXPECT_EQ(x.label30, "3");
    EXPECT_EQ(x.label6, "3.8");
    EXPECT_EQ(x.label14, " The sum of the ranks of the first group is          7\n"
                         " The expected sum under the null hypothesis is 13.5\n"
                         " Using a normal approximation the z-value is     -1.99831\n"
                         " P( |Z| > 1.99831 ) = 0.046");
    // Only the text from " with " on is compared; the t value is still checked through the 3.18 in
    // the probability line.
    EXPECT_EQ(x.label12.substr(x.label12.find(" with ")), " with  2 degrees of freedom\nP( |T| > 3.18) = 0.09");
    const std::vector<std::string> out = IndependentOutput(x);
    // The first eleven lines show label14 cut at its line breaks into separate entries, with an
    // empty line between the parts.
    const std::vector<std::string> expected{IndependentHeading, "", x.label1, "Wilcoxon rank sum test",
        " The sum of the ranks of the first group is          7", " The expected sum under the null hypothesis is 13.5",
        " Using a normal approximation the z-value is     -1.99831", " P( |Z| > 1.99831 ) = 0.046", "",
        "The t-test for independent samples", "Equal variances"};
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 11), expected);
    EXPECT_EQ(out[out.size() - 3], "Unequal variances");
    EXPECT_EQ(out.back(), "P( |T| > 3.18) = 0.09");
}

// A failure of the whole result (ok false) differs from a single missing statistic, where ok stays
// true and only that figure shows as dots.
TEST(IndependentTest, TiesBelowToleranceAndFailures) {
    // A run takes the values closer than 1e-15 to its first one.
    const struct {
        extended gap;
        extended ties;
    } runs[] = {{1e-16L, 6}, {0.9e-15L, 6}, {2e-15L, 0}, {1e-14L, 0}};
    for (const auto& c : runs)
        EXPECT_EQ(ComputeIndependent({{1, true}, {1 + c.gap, false}, {4, false}}).ties, c.ties) << double(c.gap);
    EXPECT_FALSE(ComputeIndependent({{1, true}, {2, true}, {3, true}}).ok);  // a group without cases
    EXPECT_FALSE(ComputeIndependent({{1, true}, {2, false}}).ok);            // N = 2
    EXPECT_FALSE(ComputeIndependent({}).ok);
    // One case in group 1: no standard deviation, the unequal-variances line shows dots.
    const tindependentresult one = ComputeIndependent({{1, true}, {2, false}, {4, false}});
    // N = 3 leaves the pooled test one degree of freedom, so the result stands, while the
    // unequal-variances test has min(1, 2) - 1 = 0.
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.tu, MissingReal);
    EXPECT_EQ(IndependentTexts(one, "a", "b").label12,
              "The t-statistic is ... with  0 degrees of freedom\nP( |T| > ...) = ...");
    // All values equal: no Z, no pooled t; the label keeps its first line.
    const tindependenttexts same = IndependentTexts(ComputeIndependent({{2, true}, {2, false}, {2, false}}), "a", "b");
    EXPECT_EQ(same.label14.substr(0, same.label14.find('\n')), " The sum of the ranks of the first group is          2");
    EXPECT_NE(same.label14.find("z-value is     ...\n P( |Z| > ... ) = ..."), std::string::npos);
    EXPECT_NE(same.label15.find("The t-statistic is... with "), std::string::npos);
}

// ---------------------------------------------------------------- rank correlation
TEST(RankCorrelationTest, WithoutTies) {
    std::vector<tpaar> p{{3, 4}, {1, 2}, {5, 5}, {2, 1}, {4, 3}};
    const trankcorrelation r = ComputeRankCorrelation(p);
    // Ordered by the first value, the second ranks are 2, 1, 4, 3, 5: four differences of one. The
    // swaps 2, 1 and 4, 3 are the two discordant pairs out of ten.
    EXPECT_DOUBLE_EQ(double(r.dsum), 4);
    EXPECT_DOUBLE_EQ(double(r.rho), 1 - 6 * 4 / 120.0);
    EXPECT_EQ(r.concordant, 8);
    EXPECT_EQ(r.discordant, 2);
    EXPECT_DOUBLE_EQ(double(r.tau), 0.6);
    EXPECT_DOUBLE_EQ(double(r.dexpect), 20);
    EXPECT_DOUBLE_EQ(double(r.dvariance), 25 * 4 * 36 / 36.0);
    EXPECT_NEAR(double(r.tausd), std::sqrt(5 * 4 * 15 / 18.0) / 10, 1e-15);

    std::vector<tpaar> reversed{{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
    const trankcorrelation q = ComputeRankCorrelation(reversed);
    // The squared rank differences sum to 70, so rho is 1 - 6 * 70 / 210 = -1.
    EXPECT_DOUBLE_EQ(double(q.rho), -1);
    EXPECT_DOUBLE_EQ(double(q.tau), -1);
}

// First values 1 2 3 4 4 4 7 (ranks 1 2 3 5 5 5 7), second 1 1 2 3 4 5 5 (1.5 1.5 3 4 5 6.5 6.5).
TEST(RankCorrelationTest, TiesByHand) {
    std::vector<tpaar> p{{4, 3}, {1, 1}, {7, 5}, {2, 1}, {4, 4}, {3, 2}, {4, 5}};
    const trankcorrelation r = ComputeRankCorrelation(p);
    // The input vector is changed: the three 4s at places 4 to 6 now hold their mid-rank 5, in the
    // sorted order.
    for (int i = 3; i < 6; ++i) EXPECT_EQ(p[size_t(i)].first, 5);
    EXPECT_EQ(r.xties, 24);
    EXPECT_EQ(r.yties, 12);
    // The rank differences are 0.5, 0.5, 0, 1, 0, 1.5 and 0.5, whose squares sum to 4.
    EXPECT_DOUBLE_EQ(double(r.dsum), 4);
    EXPECT_DOUBLE_EQ(double(r.rho), 1 - 24 / 336.0);  // the untied formula
    EXPECT_DOUBLE_EQ(double(r.dexpect), 56 - 2 - 1);
    EXPECT_DOUBLE_EQ(double(r.dvariance), 49 * 6 * 64 / 36.0 * (1 - 24 / 336.0) * (1 - 12 / 336.0));
    EXPECT_EQ(r.xonlyties, 3);
    EXPECT_EQ(r.yonlyties, 2);
    EXPECT_EQ(r.bothties, 0);
    // Of the 21 pairs, 3 tie in the first variable and 2 in the second. Tau divides by sqrt((21 -
    // 3) * (21 - 2)).
    EXPECT_EQ(r.concordant, 16);
    EXPECT_EQ(r.discordant, 0);
    EXPECT_DOUBLE_EQ(double(r.tau), 16 / std::sqrt(18.0 * 19));
    // 66 is 3 * 2 * 11 for the run of three, 36 is twice 2 * 1 * 9 for the runs of two. The term
    // built on t(t - 1)(t - 2) drops out, as runs of two make it 0.
    const double vars = (7 * 6 * 19 - 66 - 36) / 18.0 + 6 * 4 / (2.0 * 42);
    EXPECT_NEAR(double(r.tausd), std::sqrt(vars) / std::sqrt(18.0 * 19), 1e-15);
}

// Ten possible first values among 600 cases force many ties. The fixed seed repeats the sample on
// one library, but the distribution's output may differ between libraries, so no count is written
// down.
TEST(RankCorrelationTest, FastPairCountsMatchTheDefinition) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> d(0, 9);
    std::vector<tpaar> p(600);
    for (tpaar& x : p) x = {extended(d(gen)), extended(d(gen) + d(gen))};
    // This call must come first: it leaves p ranked and ordered by the first rank, which the
    // quadratic count needs.
    const trankcorrelation fast = ComputeRankCorrelation(p);
    trankcorrelation slow;
    CountPairsQuadratic(p, slow);
    EXPECT_EQ(fast.concordant, slow.concordant);
    EXPECT_EQ(fast.discordant, slow.discordant);
    EXPECT_EQ(fast.xonlyties, slow.xonlyties);
    EXPECT_EQ(fast.yonlyties, slow.yonlyties);
    EXPECT_EQ(fast.bothties, slow.bothties);
    // Every pair falls into exactly one of the five classes, so they add up to 179700.
    EXPECT_EQ(fast.concordant + fast.discordant + fast.xonlyties + fast.yonlyties + fast.bothties, 600 * 599 / 2);
}

// A run of 2000 gives t^3 - t = 7999998000, beyond 32 bits, so the tie sums must not be formed in
// 32-bit integers.
TEST(RankCorrelationTest, LongRunOfEqualValues) {
    std::vector<tpaar> p(2003);
    for (size_t i = 0; i < p.size(); ++i) p[i] = {i < 2000 ? 1.0L : extended(i), extended(i)};
    const trankcorrelation r = ComputeRankCorrelation(p);
    const int64_t t = 2000;
    EXPECT_EQ(r.xties, extended(t * t * t - t));
    EXPECT_EQ(r.a3, extended(t * (t - 1) * (2 * t + 5)));
    EXPECT_EQ(r.a2, extended(t * (t - 1) * (t - 2)));
    // The mean of the ranks 1 to 2000.
    EXPECT_EQ(p[0].first, 1000.5L);
}

// Fixes the wording, the spacing and the number of decimals of each line. Below three pairs the
// report keeps its seventeen lines and shows the count, with dots for the statistics, so line
// positions hold for small samples too.
TEST(RankCorrelationTest, Report) {
    std::vector<tpaar> p{{3, 4}, {1, 2}, {5, 5}, {2, 1}, {4, 3}};
    const std::vector<std::string> lines = RankCorrelationReport(ComputeRankCorrelation(p), "x", "y");
    const std::vector<std::string> expected{"Kendall's tau and Spearman's rho",
                                            "",
                                            "The number of pairs is 5",
                                            "",
                                            "The variables are   x and y",
                                            "",
                                            "Spearman's rho is  0.8000",
                                            "",
                                            "The test statistic D** is   4.0",
                                            "Under the hypothesis of no difference, the expectation is 20.000",
                                            "The standard deviation is 10.000",
                                            "",
                                            "Kendall's tau is 0.600",
                                            "",
                                            "Under the hypothesis of no difference",
                                            "is the expectation of Kendall's tau 0",
                                            "The standard deviation is 0.408"};
    EXPECT_EQ(lines, expected);

    std::vector<tpaar> two{{1, 2}, {2, 1}};
    const std::vector<std::string> few = RankCorrelationReport(ComputeRankCorrelation(two), "x", "y");
    ASSERT_EQ(few.size(), 17u);
    EXPECT_EQ(few[2], "The number of pairs is 2");
    EXPECT_EQ(few[6], "Spearman's rho is ...");
    EXPECT_EQ(few[8], "The test statistic D** is ...");
    EXPECT_EQ(few[16], "The standard deviation is ...");
    std::vector<tpaar> none;
    EXPECT_EQ(RankCorrelationReport(ComputeRankCorrelation(none), "x", "y")[12], "Kendall's tau is ...");
}

// Every case takes part, selected or not; a case missing a value does not.
TEST(GatherTest, CasesOfTheDataSet) {
    // The order counts in this setup: the variables are added first, then the record is laid out
    // from them and the blank case reset, and only then are cases added.
    auto ds = NewDataSet();
    for (const char* name : {"a", "b", "g"}) ds->variables->Add(tvariabele::Create(name, KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const extended rows[][3] = {{1, 2, 1}, {3, MissingReal, 1}, {5, 6, 2}, {7, 8, 3}};
    for (const auto& row : rows) {
        tpersoon& c = AddCase(*ds);
        for (int v = 0; v < 3; ++v) {
            tgegrecord h;
            h.realvalue = row[v];
            SetCaseValue(*ds, (*ds->variables)[v], c, h);
        }
    }
    (*ds->cases)[2].setselected(false);
    const tvariabele& a = (*ds->variables)[0];
    const tvariabele& b = (*ds->variables)[1];
    const tvariabele& g = (*ds->variables)[2];
    const std::vector<tpaar> pairs = GatherPairs(*ds, a, b);
    // The second case has no value of b and drops out, so the 5 of the deselected case moves up to
    // index 1.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].first, 5);
    // Group 1 is 1 <= s < 2 and group 2 just s = 2. The case without b counts here, since b is not
    // asked for.
    const std::vector<twilcpunt> points = GatherGroups(*ds, g, a, {1, 2, 2, 2});
    ASSERT_EQ(points.size(), 3u);  // the case of group 3 takes no part
    EXPECT_TRUE(points[1].mark);
    EXPECT_FALSE(points[2].mark);
    EXPECT_EQ(points[2].value, 5);

    // An integer variable with the labels 1 and 2 splits at once; a third label stops that.
    auto s = tvariabele::Create("s", KindInteger);
    tgroupbounds bounds;
    // A variable without labels gives no split.
    EXPECT_FALSE(LabelSplit(*s, bounds));
    for (int value : {1, 2}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = "v" + std::to_string(value);
        s->labels().Add(std::move(l));
    }
    // Stops the test on failure, because the group checks below read the bounds filled in here.
    ASSERT_TRUE(LabelSplit(*s, bounds));
    EXPECT_EQ(bounds.GroupOf(1), 1);
    EXPECT_EQ(bounds.GroupOf(2), 2);
    EXPECT_EQ(bounds.GroupOf(3), 0);
    // Refused for its kind: this variable is real.
    EXPECT_FALSE(LabelSplit(*tvariabele::Create("r", KindReal), bounds));
    auto l = tlabelrec::Create();
    l->value = 3;
    s->labels().Add(std::move(l));
    EXPECT_FALSE(LabelSplit(*s, bounds));
}

}  // namespace
}  // namespace stats
