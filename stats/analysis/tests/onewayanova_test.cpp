#include "stats/analysis/onewayanova.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "stats/numerics/gammanormal.h"

namespace stats {
namespace {

using tclasses = std::vector<std::vector<extended>>;

// A data set with a real variable "x" and a label variable "g" divided by its labels: class i
// holds the values classes[i]; the classes are titled by `titles` (a, b, c, ... by default).
struct tfixture {
    explicit tfixture(const tclasses& classes, std::vector<std::string> titles = {}) {
        ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("x", KindReal));
        ds->variables->Add(tvariabele::Create("g", KindLabels));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        auto g = tindeling::Create();
        g->variable = &(*ds->variables)[1];
        for (size_t i = 0; i < classes.size(); ++i) {
            auto l = tlabelrec::Create();
            l->value = int32_t(i + 1);
            l->text = i < titles.size() ? titles[i] : std::string(1, char('a' + i));
            g->titles.push_back(l->text);
            g->labels.Add(std::move(l));
        }
        ds->firstgrouping = std::move(g);
        for (size_t i = 0; i < classes.size(); ++i)
            for (extended x : classes[i]) Add(x, int32_t(i + 1));
        ds->grouped = true;
    }
    tpersoon& Add(extended x, int32_t g) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        v.realvalue = x;
        SetCaseValue(*ds, (*ds->variables)[0], c, v);
        v.intvalue = g;
        SetCaseValue(*ds, (*ds->variables)[1], c, v);
        return c;
    }
    tonewayanova::tstatus Run(bool median = false) {
        ds->firststatsvalid = false;
        return anova.Prepare(*ds, &(*ds->variables)[0], median);
    }
    std::unique_ptr<tsetup> ds;
    tonewayanova anova;
};

// The textbook one-way F of the classes: between and within sums of squares about the means.
struct ttextbook {
    explicit ttextbook(const tclasses& classes) {
        extended total = 0;
        for (const auto& c : classes) {
            for (extended x : c) total += x;
            n += int(c.size());
        }
        extended grand = total / n;
        for (const auto& c : classes) {
            extended m = 0;
            for (extended x : c) m += x;
            m /= extended(c.size());
            ssb += extended(c.size()) * (m - grand) * (m - grand);
            for (extended x : c) ssw += (x - m) * (x - m);
        }
        k = int(classes.size());
        f = (ssb / (k - 1)) / (ssw / (n - k));
    }
    int n = 0, k = 0;
    extended ssb = 0, ssw = 0, f = 0;
};

double BoostUpperF(int df1, int df2, double f) {
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double>(df1, df2), f));
}

// Absolute deviations of every value from its class centre (mean, or median of the sorted class).
tclasses Deviations(tclasses classes, bool median) {
    for (auto& c : classes) {
        std::vector<extended> s = c;
        std::sort(s.begin(), s.end());
        extended centre = 0;
        if (median) {
            centre = (s[(s.size() - 1) / 2] + s[s.size() / 2]) / 2;
        } else {
            for (extended x : c) centre += x;
            centre /= extended(c.size());
        }
        for (extended& x : c) x = std::fabs(x - centre);
    }
    return classes;
}

const tclasses Distinct = {{2, 4, 3}, {5, 7, 6, 9}, {8, 12, 10, 11, 14}};

TEST(OneWayAnova, TableAndLeveneAgreeWithTheTextbookSums) {
    for (bool median : {false, true}) {
        SCOPED_TRACE(median);
        tfixture f(Distinct);
        ASSERT_EQ(f.Run(median), tonewayanova::ready);
        const tonewayanova& a = f.anova;
        ttextbook book(Distinct);
        EXPECT_EQ(a.k, 3);
        EXPECT_EQ(a.N, 12);
        EXPECT_NEAR(double(a.SSB), double(book.ssb), 1e-12);
        EXPECT_NEAR(double(a.SSW), double(book.ssw), 1e-12);
        EXPECT_NEAR(double(a.SSB + a.SSW), double(a.SST), 1e-12);
        EXPECT_NEAR(double(a.F()), double(book.f), 1e-12);
        // Degrees of freedom 2, 9 and 11; p from Boost's F distribution of (2, 9).
        EXPECT_EQ(a.k - 1, 2);
        EXPECT_EQ(a.N - a.k, 9);
        EXPECT_EQ(a.N - 1, 11);
        EXPECT_NEAR(double(a.FProbability()), BoostUpperF(2, 9, double(book.f)), 1e-10);
        // Levene's W is the one-way F of the absolute deviations.
        ttextbook dev(Deviations(Distinct, median));
        EXPECT_NEAR(double(a.levene), double(dev.f), 1e-12);
        EXPECT_NEAR(double(a.leveneprobability), BoostUpperF(2, 9, double(dev.f)), 1e-10);
        // The data set's class records are refilled.
        ASSERT_EQ(f.ds->firststats.size(), 3u);
        EXPECT_EQ(f.ds->firststats[1]->count, 4);
        EXPECT_NEAR(double(f.ds->firststats[1]->mean), 6.75, 1e-15);
        // The even class's median is the mean of its two middle values.
        if (median) {
            EXPECT_EQ(f.ds->firststats[1]->median, 6.5L);
        }
        // Every included case is marked, and the list ends sorted by value.
        for (size_t i = 1; i < a.included.size(); ++i) EXPECT_LE(a.included[i - 1].value, a.included[i].value);
        for (const tpersoon& c : *f.ds->cases) EXPECT_TRUE(c.mark());
    }
}

TEST(OneWayAnova, KruskalWallisAveragesTiedRanks) {
    // The three fives (one in a, two in b) share rank 6: R = 15, 31, 32 by hand.
    tfixture f({{1, 5, 6}, {5, 5, 8, 9}, {2, 3, 4, 10, 11}});
    ASSERT_EQ(f.Run(), tonewayanova::ready);
    const tonewayanova& a = f.anova;
    ASSERT_TRUE(a.kruskalready);
    EXPECT_EQ(a.T, 24);
    EXPECT_EQ(a.ranksums, (std::vector<extended>{15, 31, 32}));
    extended H = 225.0L / 3 + 961.0L / 4 + 1024.0L / 5;
    extended K = (12 * H / (12 * 13) - 3 * 13) / (1 - 24.0L / (12 * 12 * 12 - 12));
    EXPECT_NEAR(double(a.K), double(K), 1e-14);
    EXPECT_NEAR(double(a.MeanRank(1)), 31.0 / 4, 1e-15);
    EXPECT_NEAR(double(a.KProbability()), double(ChiSquareUpperTail(2, K)), 1e-15);
}

TEST(OneWayAnova, RanksAndMediansHoldAcrossSignsZerosAndMagnitudes) {
    // Negative values, both zeros (equal, so one run of three), far-apart exponents and runs of
    // equal values spread over the classes; ranks by counting: smaller values + (equal + 1) / 2.
    const tclasses classes = {{-2.5L, -0.0L, 1e-20L, 7}, {0.0L, -2.5L, 1e6L, -1e6L}, {0.0L, 7, 7, 0.5L, -1e-20L}};
    std::vector<extended> all;
    for (const auto& c : classes) all.insert(all.end(), c.begin(), c.end());
    std::vector<extended> ranksums;
    for (const auto& c : classes) {
        extended r = 0;
        for (extended x : c) {
            int less = 0, equal = 0;
            for (extended y : all) {
                less += y < x;
                equal += y == x;
            }
            r += less + extended(equal + 1) / 2;
        }
        ranksums.push_back(r);
    }
    for (bool median : {false, true}) {
        SCOPED_TRACE(median ? "medians" : "means");
        tfixture f(classes);
        ASSERT_EQ(f.Run(median), tonewayanova::ready);
        const tonewayanova& a = f.anova;
        ASSERT_TRUE(a.kruskalready);
        EXPECT_EQ(a.T, 6 + 24 + 24);  // -2.5 twice, 0 three times, 7 three times
        EXPECT_EQ(a.ranksums, ranksums);
        ASSERT_EQ(a.included.size(), all.size());
        for (size_t i = 1; i < a.included.size(); ++i) EXPECT_LE(a.included[i - 1].value, a.included[i].value) << i;
        if (median) {
            EXPECT_EQ(a.classes[0]->median, 0.5e-20L);
            EXPECT_EQ(a.classes[1]->median, -1.25L);
            EXPECT_EQ(a.classes[2]->median, 0.5L);
        }
    }
}

TEST(OneWayAnova, TukeyKramerProbabilitiesFromTheStudentizedRange) {
    // The tabled 5 % point of the range of 3 means with 9 degrees of freedom.
    EXPECT_NEAR(double(StudentizedRangeUpperTail(3.948L, 9, 3)), 0.050, 5e-4);
    tfixture f(Distinct);
    ASSERT_EQ(f.Run(), tonewayanova::ready);
    const tonewayanova& a = f.anova;
    ASSERT_EQ(a.pairs.size(), 3u);
    extended means[] = {3, 6.75L, 11};
    int sizes[] = {3, 4, 5};
    for (const tposthoc& p : a.pairs) {
        extended d = means[p.first] - means[p.second];
        extended q = std::fabs(d) / std::sqrt(a.MSW / 2 * (1.0L / sizes[p.first] + 1.0L / sizes[p.second]));
        EXPECT_NEAR(double(p.difference), double(d), 1e-15);
        EXPECT_NEAR(double(p.probability), double(StudentizedRangeUpperTail(q, 9, 3)), 1e-12);
    }
    EXPECT_EQ(a.pairs[0].name, "a - b");
    EXPECT_EQ(a.pairs[2].name, "b - c");
}

TEST(OneWayAnova, PairsByMeansHaveTheProbabilitiesOfTheirClasses) {
    // Five classes of other sizes whose order by means (d, b, e, a, c) is not the grouping order.
    tfixture f({{5, 6, 7.5L}, {1, 2, 2, 3}, {9, 10, 12, 11, 10.5L}, {-1, 0, 1}, {4, 3.5L, 2.5L, 3, 4, 5}});
    ASSERT_EQ(f.Run(), tonewayanova::ready);
    const tonewayanova& a = f.anova;
    const extended means[] = {18.5L / 3, 2, 10.5L, 0, 22.0L / 6};
    const int sizes[] = {3, 4, 5, 3, 6};
    const int bymeans[] = {3, 1, 4, 0, 2};
    ASSERT_EQ(a.sorted.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.sorted[size_t(i)].classindex, bymeans[i]) << i;
    ASSERT_EQ(a.sortedpairs.size(), 10u);
    for (const tposthoc& p : a.sortedpairs) {
        SCOPED_TRACE(std::to_string(p.first) + " " + std::to_string(p.second));
        const int x = bymeans[p.first], y = bymeans[p.second];
        const extended d = means[x] - means[y];
        const extended q = std::fabs(d) / std::sqrt(a.MSW / 2 * (1.0L / sizes[x] + 1.0L / sizes[y]));
        EXPECT_NEAR(double(p.difference), double(d), 1e-14);
        EXPECT_NEAR(double(p.probability), double(StudentizedRangeUpperTail(q, 21 - 5, 5)), 1e-12);
    }
}

TEST(OneWayAnova, HomogeneousSubsetsFollowTheOrderOfMeans) {
    // Two classes that do not differ: one subset holding both.
    {
        tfixture f({{1, 2, 3}, {2, 3, 4}});
        ASSERT_EQ(f.Run(), tonewayanova::ready);
        EXPECT_EQ(f.anova.subsetcount, 1);
        EXPECT_EQ(f.anova.sorted[0].subsets.to_ulong(), 1u);
        EXPECT_EQ(f.anova.sorted[1].subsets.to_ulong(), 1u);
    }
    // Means 4, 0 and 2 in grouping order: only the smallest and the largest differ.
    tfixture f({{2, 3, 4, 5, 6}, {-2, -1, 0, 1, 2}, {0, 1, 2, 3, 4}}, {"high", "low", "middle"});
    ASSERT_EQ(f.Run(), tonewayanova::ready);
    const tonewayanova& a = f.anova;
    ASSERT_EQ(a.subsetcount, 2);
    ASSERT_EQ(a.sorted.size(), 3u);
    EXPECT_EQ(a.sorted[0].title, "low");
    EXPECT_EQ(a.sorted[1].title, "middle");
    EXPECT_EQ(a.sorted[2].title, "high");
    EXPECT_EQ(a.sorted[0].subsets.to_ulong(), 0b01u);
    EXPECT_EQ(a.sorted[1].subsets.to_ulong(), 0b11u);
    EXPECT_EQ(a.sorted[2].subsets.to_ulong(), 0b10u);
    // The pair list keeps the grouping order.
    EXPECT_EQ(a.pairs[0].name, "high - low");
    EXPECT_EQ(a.pairs[1].name, "high - middle");
    EXPECT_EQ(a.pairs[2].name, "low - middle");
    EXPECT_NEAR(double(a.pairs[0].difference), 4, 1e-15);
    EXPECT_LT(a.pairs[0].probability, 0.05);
    EXPECT_GT(a.pairs[2].probability, 0.05);
}

// Values of 15 significant digits: their squares hold more digits than 64 bits, so the sums of
// squares are those of the small differences, as for the same classes moved to 0.
TEST(OneWayAnova, FifteenSignificantDigitsKeepTheirSpread) {
    const tclasses small = {{0, 2, 6}, {15, 32, 40}, {41, 44}};
    for (extended offset : {extended(0), 123456789012345.0L, -9.87654321098765e14L}) {
        SCOPED_TRACE(double(offset));
        tclasses moved = small;
        for (auto& c : moved)
            for (extended& x : c) x += offset;
        tfixture f(moved);
        ASSERT_EQ(f.Run(), tonewayanova::ready);
        ttextbook t(small);
        EXPECT_NEAR(double(f.anova.SSW), double(t.ssw), 1e-9 * double(t.ssw));
        EXPECT_NEAR(double(f.anova.SSB), double(t.ssb), 1e-9 * double(t.ssb));
        EXPECT_NEAR(double(f.anova.SST), double(t.ssb + t.ssw), 1e-9 * double(t.ssb + t.ssw));
    }
}

TEST(OneWayAnova, WithoutSpreadOrWithAnEmptyClassNothingIsAvailable) {
    {
        // All values equal: no Kruskal-Wallis, no table; Levene's denominator is 0.
        tfixture f({{5, 5}, {5, 5, 5}});
        EXPECT_EQ(f.Run(), tonewayanova::notavailable);
        EXPECT_FALSE(f.anova.kruskalready);
        EXPECT_FALSE(f.anova.anovaready);
        EXPECT_EQ(f.anova.levene, MissingReal);
    }
    {
        // Each class constant: Kruskal-Wallis works, the comparisons cannot.
        tfixture f({{1, 1}, {2, 2, 2}, {3, 3}});
        EXPECT_EQ(f.Run(), tonewayanova::notavailable);
        EXPECT_TRUE(f.anova.kruskalready);
        EXPECT_FALSE(f.anova.anovaready);
    }
    {
        // Two values per class at equal distance from its mean: Levene's denominator is 0, the
        // rest of the analysis stands.
        tfixture f({{1, 3}, {5, 7}, {8, 10}});
        EXPECT_EQ(f.Run(), tonewayanova::ready);
        EXPECT_EQ(f.anova.levene, MissingReal);
        EXPECT_EQ(f.anova.leveneprobability, MissingReal);
    }
    {
        // A class without an included case is named; a deselected case does not count.
        tfixture f({{1, 2}, {3}, {4, 5}});
        (*f.ds->cases)[2].setselected(false);
        EXPECT_EQ(f.Run(), tonewayanova::emptyclass);
        EXPECT_EQ(f.anova.emptyclassindex, 1);
    }
    {
        // N <= k, and a data set that is not divided.
        tfixture f(tclasses{{1}, {2}});
        EXPECT_EQ(f.Run(), tonewayanova::notavailable);
        f.ds->grouped = false;
        EXPECT_EQ(f.Run(), tonewayanova::notprepared);
        f.ds->grouped = true;
        EXPECT_EQ(f.anova.Prepare(*f.ds, nullptr, false), tonewayanova::notprepared);
    }
}

}  // namespace
}  // namespace stats
