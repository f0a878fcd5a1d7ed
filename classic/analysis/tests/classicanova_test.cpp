// The Classic one-way analysis of variance: degrees of freedom over the filled classes, ranks of
// ties, the failures of both parts, values held against closed forms and Boost's tails, and the
// sort on large and awkward inputs.
#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <algorithm>
#include <random>

#include "classic/analysis/classicanova.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/math/descriptives.h"
#include "stats/math/division.h"

using classic::tanovapoint;
using classic::tclassicanova;
using classic::extended;

namespace {

// Loads the points by hand and runs Compute alone, so these tests need no data set. The copy
// returned holds the sorted points and the results.
tclassicanova Analyse(const std::vector<std::pair<int32_t, double>>& observations, int32_t classes) {
    tclassicanova a;
    for (auto [c, v] : observations) a.points.push_back({c, v});
    EXPECT_TRUE(a.Compute(classes));
    return a;
}

TEST(ClassicAnova, AnEmptyClassKeepsItsEntryButNotItsDegreeOfFreedom) {
    std::vector<std::pair<int32_t, double>> obs;
    // The remainders 0, 1 and 2 go to the classes 0, 1 and 3, so class 2 stays empty. Adding the
    // remainder to the value sets the classes apart.
    for (int i = 0; i < 20; ++i) obs.push_back({i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 3, double(i % 7) + i % 3});
    tclassicanova a = Analyse(obs, 4);
    EXPECT_EQ(a.classcount, 4);
    EXPECT_EQ(a.FilledClasses(), 3);
    // Three filled classes out of four give 3 - 1 = 2, and 20 observations leave 20 - 3 = 17
    // within.
    EXPECT_EQ(a.DfBetween(), 2);
    EXPECT_EQ(a.DfWithin(), 17);
    EXPECT_EQ(a.N - 1, 19);
    EXPECT_EQ(a.counts[2], 0);
    extended r = 0;
    EXPECT_FALSE(a.MeanRank(2, r));
    EXPECT_TRUE(a.MeanRank(0, r));
    EXPECT_TRUE(a.anovavalid);
    EXPECT_TRUE(a.rankvalid);
    boost::math::chi_squared chi(2);
    // The complement asks Boost for the upper tail directly, which is what KProbability returns.
    EXPECT_NEAR(double(a.KProbability()), boost::math::cdf(boost::math::complement(chi, double(a.K))), 1e-9);
    boost::math::fisher_f f(2, 17);
    EXPECT_NEAR(double(a.FProbability()), boost::math::cdf(boost::math::complement(f, double(a.F()))), 1e-9);
}

TEST(ClassicAnova, TiesGetTheMeanOfTheirRanks) {
    // One class per value keeps each rank visible in its class's rank sum.
    tclassicanova a = Analyse({{2, 3}, {1, 2}, {0, 1}, {3, 2}}, 4);
    // Sorted, the values are 1 2 2 3. The twos take the places 2 and 3 and both get 2.5.
    EXPECT_EQ(a.ranksums[0], 1);
    EXPECT_EQ(a.ranksums[1], 2.5L);
    EXPECT_EQ(a.ranksums[3], 2.5L);
    EXPECT_EQ(a.ranksums[2], 4);
    // One run of two equal values: 8 - 2.
    EXPECT_EQ(a.T, 6);
    // The closing point stays last after the sort.
    EXPECT_EQ(a.points.back().classindex, -1);
    // Four observations and the closing point.
    EXPECT_EQ(a.points.size(), 5u);
}

TEST(ClassicAnova, AllValuesEqualGiveZeroSquaresAndNoRanks) {
    tclassicanova a = Analyse({{0, 5}, {0, 5}, {1, 5}, {1, 5}, {2, 5}}, 3);
    EXPECT_TRUE(a.anovavalid);
    // Exactly 0, not just near it: the raw squares, the class term and the grand term all come to
    // 125.
    EXPECT_EQ(a.SSB, 0);
    EXPECT_EQ(a.SSW, 0);
    EXPECT_EQ(a.SST, 0);
    EXPECT_EQ(a.MSW, 0);
    // With every value tied, T equals N³ - N = 120 and the tie correction would divide by zero.
    EXPECT_FALSE(a.rankvalid);
}

TEST(ClassicAnova, SumsOfSquaresAndKMatchTheirClosedForms) {
    // Classes {1, 2, 3}, {4, 6}, {7, 8, 9, 10}: no ties.
    tclassicanova a = Analyse({{0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}}, 3);
    // The class means are 2, 5 and 8.5; the squares within the classes are 2, 2 and 5.
    const double mean = 50.0 / 9, ssb = 3 * std::pow(2 - mean, 2) + 2 * std::pow(5 - mean, 2) + 4 * std::pow(8.5 - mean, 2);
    const double ssw = 2 + 2 + 5;
    EXPECT_NEAR(double(a.SSB), ssb, 1e-12);
    EXPECT_NEAR(double(a.SSW), ssw, 1e-12);
    EXPECT_NEAR(double(a.SST), ssb + ssw, 1e-12);
    EXPECT_NEAR(double(a.F()), (ssb / 2) / (ssw / 6), 1e-12);
    // Ranks equal the values' order: rank sums 6, 9, 30.
    const double K = 12.0 / (9 * 10) * (36.0 / 3 + 81.0 / 2 + 900.0 / 4) - 3 * 10;
    // The formula without ties comes to 12 / 90 * 277.5 - 30 = 7. The value 6 has rank 5, as no 5
    // occurs, which makes the second rank sum 4 + 5 = 9.
    EXPECT_NEAR(double(a.K), K, 1e-12);
    EXPECT_EQ(a.T, 0);
    boost::math::fisher_f f(2, 6);
    EXPECT_NEAR(double(a.FProbability()), boost::math::cdf(boost::math::complement(f, (ssb / 2) / (ssw / 6))), 1e-9);
    boost::math::chi_squared chi(2);
    EXPECT_NEAR(double(a.KProbability()), boost::math::cdf(boost::math::complement(chi, K)), 1e-9);
}

TEST(ClassicAnova, TooFewObservationsLeaveTheTablesInvalid) {
    // The flags are expected separately, because ranks need only some spread in the values, while
    // the F table also needs two filled classes and more observations than filled classes.
    struct tcase {
        std::vector<std::pair<int32_t, double>> obs;
        int32_t classes;
        bool anova, ranks;
    } cases[] = {
        {{}, 2, false, false},                          // nothing
        {{{0, 1}}, 2, false, false},                    // one observation
        {{{0, 1}, {0, 2}, {0, 4}}, 2, false, true},     // one filled class
        {{{0, 1}, {1, 2}}, 2, false, true},             // as many observations as classes
        {{{0, 1}, {1, 2}, {1, 3}}, 2, true, true},
    };
    for (const tcase& c : cases) {
        tclassicanova a = Analyse(c.obs, c.classes);
        EXPECT_EQ(a.anovavalid, c.anova) << c.obs.size();
        EXPECT_EQ(a.rankvalid, c.ranks) << c.obs.size();
    }
}

TEST(ClassicAnova, AClassOutsideTheArraysFailsTheCollection) {
    // One class below the arrays, the first one past three classes, and 1001.
    for (int32_t bad : {-2, 3, 1001}) {
        tclassicanova a;
        a.points = {{0, 1}, {bad, 2}};
        // With 1002 classes the index 1001 lies inside the arrays, so it is the limit
        // MaxClassIndex that refuses it.
        EXPECT_FALSE(a.Compute(bad == 1001 ? 1002 : 3)) << bad;
        EXPECT_FALSE(a.anovavalid);
        EXPECT_FALSE(a.rankvalid);
        EXPECT_EQ(a.N, 0);
    }
}

TEST(ClassicAnova, CalculateReadsTheStoredClassesOfTheDataSet) {
    using namespace analysistest;
    // Ten cases, but the last has no value for y and must drop out: N is 9 and class 1 counts 2,
    // not 3.
    auto ds = NumericSet({{"y", {1, 2, 3, 4, 6, 7, 8, 9, 10, NAN}}, {"g", {0, 0, 0, 1, 1, 2, 2, 2, 2, 1}}});
    ApplyDivision(*ds, UnitClasses(*ds, (*ds->variables)[1], 3), nullptr);
    // Classes marked out of date are stored again before they are read.
    for (stats::tpersoon& c : *ds->cases) c.setfirstclass(0);
    // If the zeros just stored were read as they are, class 0 would hold all nine observations.
    ds->firstclassesvalid = false;
    tclassicanova a;
    ASSERT_TRUE(a.calculate(*ds, *Var(*ds, "y")));
    EXPECT_EQ(a.N, 9);
    EXPECT_EQ(a.counts, (std::vector<int32_t>{3, 2, 4}));
    // The values and classes are those of the closed-form test, where the squares within add up to
    // 2 + 2 + 5.
    EXPECT_NEAR(double(a.SSW), 9, 1e-12);

    // A grouping of more than 1001 classes is refused.
    ds->firstgrouping->titles.resize(1002);
    EXPECT_FALSE(a.calculate(*ds, *Var(*ds, "y")));
    ds->firstgrouping.reset();
    EXPECT_FALSE(a.calculate(*ds, *Var(*ds, "y")));
}

TEST(ClassicAnova, TheSortOrdersLargeAndAwkwardInputs) {
    // A fixed seed, so the same input comes back in each run.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> d(0, 50);
    std::vector<std::vector<tanovapoint>> inputs(4);
    for (int i = 0; i < 200000; ++i) {
        inputs[0].push_back({0, extended(d(gen))});   // many ties
        inputs[1].push_back({0, extended(i)});        // sorted
        inputs[2].push_back({0, extended(-i)});       // reversed
        // Odd places rise while even places fall: 200000, 1, 199998, 3 and so on.
        inputs[3].push_back({0, extended(i % 2 ? i : 200000 - i)});  // organ pipe
    }
    for (auto& p : inputs) {
        classic::SortPoints(p, 0, int64_t(p.size()) - 1);
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.value < b.value; }));
    }
}

}  // namespace
