// The two-group discriminant analysis held against values worked out here: the weights as
// S^-1 (m2 - m1) scaled to absolute sum 1, the groups from label values and from bounds, the
// running counts of the scores, and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/analysis/discriminant.h"
#include "stats/analysis/tests/numericset.h"

namespace {

using namespace analysistest;

TEST(DiscriminantAnalysis, WeightsScoresAndCounts)
{
    // Group 1 (g < 2) and group 2 (2 <= g <= 3) on x and y.
    const std::vector<double> x{1, 2, 3, 2, 4, 5, 6, 5, 7}, y{2, 1, 3, 3, 5, 4, 6, 7, 5}, g{1, 1, 1, 1, 2, 2, 2, 3, 3};
    auto ds = NumericSet({{"x", x}, {"y", y}, {"g", g}});
    (*ds->cases)[0].setselected(false);  // deselected cases take part
    tdiscriminant d;
    d.variables = {Var(*ds, "x"), Var(*ds, "y")};
    d.divider = Var(*ds, "g");
    d.low1 = 1;
    d.high1 = 2;
    d.low2 = 2;
    d.high2 = 3;  // the maximum is included
    ASSERT_TRUE(d.Compute(*ds));
    EXPECT_EQ(d.size1, 4);
    EXPECT_EQ(d.size2, 5);
    // By hand: means, pooled covariance with divisor N1 + N2 - 2, its inverse times the difference.
    double m1[2] = {0, 0}, m2[2] = {0, 0};
    for (size_t i = 0; i < 9; ++i) {
        double* m = g[i] < 2 ? m1 : m2;
        m[0] += x[i];
        m[1] += y[i];
    }
    for (int k = 0; k < 2; ++k) {
        m1[k] /= 4;
        m2[k] /= 5;
    }
    double s[2][2] = {{0, 0}, {0, 0}};
    for (size_t i = 0; i < 9; ++i) {
        const double* m = g[i] < 2 ? m1 : m2;
        const double v[2] = {x[i] - m[0], y[i] - m[1]};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) s[a][b] += v[a] * v[b] / 7;
    }
    const double det = s[0][0] * s[1][1] - s[0][1] * s[1][0];
    const double d0 = m2[0] - m1[0], d1 = m2[1] - m1[1];
    double w0 = (s[1][1] * d0 - s[0][1] * d1) / det, w1 = (-s[1][0] * d0 + s[0][0] * d1) / det;
    const double t = std::fabs(w0) + std::fabs(w1);
    w0 /= t;
    w1 /= t;
    EXPECT_NEAR(double((*d.mean2)[0]), w0, 1e-12);
    EXPECT_NEAR(double((*d.mean2)[1]), w1, 1e-12);
    EXPECT_NEAR(std::fabs(double((*d.mean2)[0])) + std::fabs(double((*d.mean2)[1])), 1, 1e-15);
    // Group 2 scores higher on average; the scores rise and the last row has N1 and N2.
    double s1 = 0, s2 = 0;
    for (const tweight& w : d.weights) (w.group == 1 ? s1 : s2) += double(w.score);
    EXPECT_GT(s2 / 5, s1 / 4);
    ASSERT_EQ(d.weights.size(), 9u);
    for (size_t i = 1; i < 9; ++i) EXPECT_LE(d.weights[i - 1].score, d.weights[i].score);
    EXPECT_EQ(d.weights.back().count1, 4);
    EXPECT_EQ(d.weights.back().count2, 5);
    EXPECT_EQ((*ds->cases)[4].groupindex(), 2);
    EXPECT_EQ((*ds->cases)[0].groupindex(), 1);
    EXPECT_EQ(d.ScoreCell(0, 0), "record");
    EXPECT_EQ(d.ScoreCell(3, 9), "5");
    ASSERT_EQ(d.memo.size(), 2u);
    EXPECT_EQ(d.memo[0].substr(0, 23), "x                      ");
    const std::vector<std::string> out = d.OutputLines(true);
    EXPECT_EQ(out[0], "The group is divided on variable  g");
    EXPECT_EQ(out[5], "Record\tWeight\tgroup 1\tgroup2");
    EXPECT_EQ(out.size(), 15u);
    EXPECT_EQ(d.OutputLines(false).size(), 4u);
}

TEST(DiscriminantAnalysis, LabelGroupsAndRefusals)
{
    auto ds = NumericSet({{"x", {1, 2, 3, 4, 5, 6}}, {"y", {2, 2, 2, 2, 2, 2}}});
    auto g = tvariabele::Create("g", KindLabels);
    for (int v : {1, 2}) {
        auto l = tlabelrec::Create();
        l->value = v;
        l->text = v == 1 ? "boy" : "girl";
        g->labels().Add(std::move(l));
    }
    tdiscriminant d;
    EXPECT_TRUE(d.TakeLabelGroups(*g));
    EXPECT_EQ(d.low1, 1);
    EXPECT_EQ(d.high1, 2);
    EXPECT_EQ(d.low2, 2);
    EXPECT_EQ(d.high2, 3);
    EXPECT_FALSE(d.TakeLabelGroups(*Var(*ds, "x")));

    // y is constant within the groups: the pooled matrix cannot be inverted.
    auto groups = NumericSet({{"x", {1, 2, 3, 4, 5, 7}}, {"y", {2, 2, 2, 2, 2, 2}}, {"g", {1, 1, 1, 2, 2, 2}}});
    d.variables = {Var(*groups, "x"), Var(*groups, "y")};
    d.divider = Var(*groups, "g");
    EXPECT_FALSE(d.Compute(*groups));
    EXPECT_FALSE(d.computed);
    EXPECT_EQ(d.memo, std::vector<std::string>{"Berekeningen niet gelukt"});
    // An empty group.
    d.variables = {Var(*groups, "x")};
    d.low2 = 5;
    d.high2 = 6;
    d.low1 = 10;
    d.high1 = 11;
    EXPECT_FALSE(d.Compute(*groups));
    EXPECT_TRUE(d.weights.empty());
}

}  // namespace
