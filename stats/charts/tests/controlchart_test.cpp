// The control charts' model: the range constants against the normal distribution's range, the
// subgroups of the X-bar chart (dropped cases, order, refusals), the limits at two confidence
// levels, the p- and c-chart limits and clamps, and the drawn chart's lines and labels.
#include "stats/charts/controlchart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/gammanormal.h"

namespace stats {
namespace {

using namespace chartdata;

// The expected range of n standard normal observations and its standard deviation, by the
// midpoint rule over -8 .. 8: E R = integral of 1 - F^n - (1 - F)^n, and
// E R^2 = 2 double integral over x < y of 1 - F(y)^n - (1 - F(x))^n + (F(y) - F(x))^n.
void NormalRange(int n, double& mean, double& sd)
{
    constexpr int N = 500;
    constexpr double a = -8, b = 8, h = (b - a) / N;
    std::vector<double> F(N), Fn(N), Gn(N);
    for (int i = 0; i < N; ++i) {
        F[size_t(i)] = 0.5 * std::erfc(-(a + (i + 0.5) * h) / std::sqrt(2.0));
        Fn[size_t(i)] = std::pow(F[size_t(i)], n);
        Gn[size_t(i)] = std::pow(1 - F[size_t(i)], n);
    }
    double m = 0, s = 0;
    for (int i = 0; i < N; ++i) {
        m += 1 - Fn[size_t(i)] - Gn[size_t(i)];
        s += 0.5 * (1 - Fn[size_t(i)] - Gn[size_t(i)]);
        for (int j = i + 1; j < N; ++j)
            s += 1 - Fn[size_t(j)] - Gn[size_t(i)] + std::pow(F[size_t(j)] - F[size_t(i)], n);
    }
    mean = m * h;
    sd = std::sqrt(2 * s * h * h - mean * mean);
}

TEST(ControlChartConstants, MatchTheNormalRangeToThreeDecimals)
{
    for (int n = SmallestSubgroup; n <= LargestSubgroup; ++n) {
        extended d2 = 0, d3 = 0;
        ASSERT_TRUE(RangeConstants(n, d2, d3));
        double mean = 0, sd = 0;
        NormalRange(n, mean, sd);
        EXPECT_NEAR(double(d2), mean, 0.0011) << n;
        EXPECT_NEAR(double(d3), sd, 0.0011) << n;
    }
    const struct {
        int n;
        double d2, d3;
    } published[] = {{2, 1.128, 0.853}, {5, 2.326, 0.864}, {10, 3.078, 0.797}, {25, 3.931, 0.708}};
    for (const auto& p : published) {
        extended d2 = 0, d3 = 0;
        RangeConstants(p.n, d2, d3);
        EXPECT_DOUBLE_EQ(double(d2), p.d2);
        EXPECT_DOUBLE_EQ(double(d3), p.d3);
    }
    extended d2 = 7, d3 = 7;
    EXPECT_FALSE(RangeConstants(1, d2, d3));
    EXPECT_FALSE(RangeConstants(26, d2, d3));
    EXPECT_EQ(d2, 7);
}

class ControlChart : public ::testing::Test {
protected:
    void SetUp() override { ds = DataSet(); }
    std::vector<const tvariabele*> XN() { return {&Var(*ds, X), &Var(*ds, N)}; }
    std::unique_ptr<tsetup> ds;
};

TEST_F(ControlChart, SubgroupsSkipIncompleteDeselectedAndUnorderedCases)
{
    // Subgroups (x, n): the case with a missing n and the deselected case add none, and the
    // others get the same means as without them.
    AddCase(*ds, 1, 3);
    AddCase(*ds, 2, MissingInteger);
    AddCase(*ds, 5, 7);
    AddCase(*ds, 9, 9).setselected(false);
    AddCase(*ds, 4, 10);
    txbarchart chart;
    ASSERT_EQ(chart.Build(*ds, nullptr, XN()), txbarchart::Ready);
    ASSERT_EQ(chart.subgroups.size(), 3u);
    const extended means[] = {2, 6, 7};
    const extended orders[] = {1, 3, 5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.subgroups[i].mean, means[i]);
        EXPECT_EQ(chart.subgroups[i].order, orders[i]);
        EXPECT_EQ(chart.subgroups[i].count, 2);
    }
    EXPECT_EQ(chart.grandmean, 5);
    EXPECT_NEAR(double(chart.sd), std::sqrt(7.0), 1e-12);
    EXPECT_EQ(chart.meanrange, (2 + 2 + 6) / extended(3));
    EXPECT_EQ(chart.specifiedmean, chart.grandmean);
    EXPECT_EQ(chart.specifiedsd, chart.sd);
    EXPECT_EQ(chart.decimals, 2);
    EXPECT_EQ(chart.horizontalmin, 1);
    EXPECT_EQ(chart.horizontalmax, 5);

    // An order variable (h here) whose values fall: plotted rising; a case without an order
    // value adds no subgroup.
    auto order = DataSet();
    AddCase(*order, 1, 1, 1, 3);
    AddCase(*order, 2, 2, 1, 2);
    AddCase(*order, 4, 4, 1, MissingInteger);
    AddCase(*order, 8, 8, 1, 1);
    std::vector<const tvariabele*> xn = {&Var(*order, X), &Var(*order, N)};
    ASSERT_EQ(chart.Build(*order, &Var(*order, H), xn), txbarchart::Ready);
    ASSERT_EQ(chart.subgroups.size(), 3u);
    EXPECT_EQ(chart.subgroups[0].mean, 8);
    EXPECT_EQ(chart.subgroups[1].mean, 2);
    EXPECT_EQ(chart.subgroups[2].mean, 1);
    EXPECT_EQ(chart.subgroups[2].order, 3);
}

TEST_F(ControlChart, RefusesTooFewSubgroupsAndMeansWithoutSpread)
{
    AddCase(*ds, 1, 3);
    AddCase(*ds, 2, 4);
    txbarchart chart;
    EXPECT_EQ(chart.Build(*ds, nullptr, XN()), txbarchart::NotEnoughObservations);
    AddCase(*ds, 3, 5);
    EXPECT_EQ(chart.Build(*ds, nullptr, XN()), txbarchart::Ready);

    auto flat = DataSet();
    for (int i = 0; i < 4; ++i) AddCase(*flat, 2 + i, 4 - i);
    std::vector<const tvariabele*> xn = {&Var(*flat, X), &Var(*flat, N)};
    EXPECT_EQ(chart.Build(*flat, nullptr, xn), txbarchart::VarianceTooSmall);
}

TEST_F(ControlChart, LimitsFollowTheConfidenceLevelAndTheRangeConstants)
{
    for (int i = 0; i < 6; ++i) AddCase(*ds, i * i, 2 * i);
    txbarchart chart;
    ASSERT_EQ(chart.Build(*ds, nullptr, XN()), txbarchart::Ready);
    const struct {
        extended alpha;
        double z;
    } levels[] = {{0.05L, 1.645}, {0.001L, 3.090}};
    for (const auto& level : levels) {
        chart.alpha = level.alpha;
        const tcontrollimits l = chart.Limits();
        EXPECT_EQ(l.centre, chart.grandmean);
        EXPECT_NEAR(double((l.upper - l.centre) / chart.sd), level.z, 5e-4);
        EXPECT_NEAR(double((l.centre - l.lower) / chart.sd), level.z, 5e-4);
        EXPECT_LE(l.bottom, l.lower);
        EXPECT_GE(l.top, l.upper);
    }
    // Subgroups of 2 at 0.999: the lower factor 1 - 3.09 * 0.853 / 1.128 is negative, so the
    // lower limit and the bottom of the range are 0.
    chart.alpha = 0.001L;
    chart.rchart = true;
    const tcontrollimits r = chart.Limits();
    EXPECT_EQ(r.centre, chart.meanrange);
    EXPECT_EQ(r.lower, 0);
    EXPECT_EQ(r.bottom, 0);
    const extended z = -NormalQuantile(0.001L);
    EXPECT_NEAR(double(r.upper), double((1 + z * 0.853L / 1.128L) * chart.meanrange), 1e-9);
    // A typed mean range of 0 gives a range of no height: it is opened up.
    chart.rangeinuse = 0;
    const tcontrollimits zero = chart.Limits();
    EXPECT_LT(zero.bottom, zero.top);
}

TEST_F(ControlChart, MoreThanTwentyFiveVariablesOfferNoRangeChart)
{
    auto wide = NewDataSet();
    for (int v = 0; v < 26; ++v) wide->variables->Add(tvariabele::Create("v" + std::to_string(v), KindInteger));
    LayoutCaseRecord(*wide->variables);
    ResetBlankCase(*wide);
    for (int i = 0; i < 4; ++i) {
        tpersoon& c = stats::AddCase(*wide);
        for (int v = 0; v < 26; ++v) {
            tgegrecord g;
            g.intvalue = i * v + v % 3;
            SetCaseValue(*wide, (*wide->variables)[v], c, g);
        }
    }
    std::vector<const tvariabele*> all;
    for (int v = 0; v < 26; ++v) all.push_back(&(*wide->variables)[v]);
    txbarchart chart;
    ASSERT_EQ(chart.Build(*wide, nullptr, all), txbarchart::Ready);
    EXPECT_EQ(chart.SubgroupSize(), 26);
    EXPECT_FALSE(chart.RChartPossible());
    chart.rchart = true;  // no constant past the table is read: the limits stay finite
    const tcontrollimits l = chart.Limits();
    EXPECT_TRUE(std::isfinite(double(l.upper)) && std::isfinite(double(l.top)));
}

TEST_F(ControlChart, PAndCChartLimitsAndClamps)
{
    for (int n : {2, 5, 9, 1, 3}) AddCase(*ds, 0, n);
    AddCase(*ds, 0, MissingInteger);
    tpcchart chart;
    ASSERT_TRUE(chart.Build(*ds, Var(*ds, N), 10, true));
    EXPECT_EQ(chart.counts.size(), 5u);
    EXPECT_EQ(chart.meancount, 4);
    EXPECT_EQ(chart.smallest, 1);
    EXPECT_EQ(chart.largest, 9);
    EXPECT_EQ(chart.horizontalmax, 6);  // the data set's cases
    tcontrollimits c = chart.Limits();
    EXPECT_EQ(c.centre, 4);
    EXPECT_NEAR(double(c.upper), 4 + 3.0902 * 2, 1e-3);
    EXPECT_EQ(c.lower, 0);  // 4 - 6.18 is negative
    EXPECT_GE(c.bottom, 0);

    // The p-chart: proportions over 10 inspected; the top never passes 1.
    chart.cchart = false;
    tcontrollimits p = chart.Limits();
    EXPECT_NEAR(double(p.centre), 0.4, 1e-15);
    EXPECT_NEAR(double(p.upper), 0.4 + 3.0902 * std::sqrt(0.4 * 0.6 / 10), 1e-3);
    EXPECT_LE(p.top, 1);
    EXPECT_GE(p.bottom, 0);
    // Typed values without a real square root, and a range of no height, still draw.
    chart.specifiedproportion = 1.5;
    p = chart.Limits();
    EXPECT_TRUE(std::isfinite(double(p.upper)) && p.bottom < p.top);
    chart.cchart = true;
    chart.specifiedcount = -4;
    c = chart.Limits();
    EXPECT_TRUE(std::isfinite(double(c.upper)) && c.bottom < c.top);
    chart.Restore();
    EXPECT_EQ(chart.specifiedcount, 4);

    // No case with a value: nothing to chart.
    auto empty = DataSet();
    AddCase(*empty, 0, MissingInteger);
    EXPECT_FALSE(chart.Build(*empty, Var(*empty, N), 10, true));
}

TEST_F(ControlChart, VariableChoiceOfThePAndCChart)
{
    for (int n : {0, 4, 7}) AddCase(*ds, 0, n);
    tvariabele& n = Var(*ds, N);
    EXPECT_TRUE(PcChartVariablePossible(*ds, n, 8, false));
    EXPECT_FALSE(PcChartVariablePossible(*ds, n, 7, false));  // not below the number inspected
    EXPECT_TRUE(PcChartVariablePossible(*ds, n, 7, true));    // the c-chart does not count it
    auto zeros = DataSet();
    AddCase(*zeros, 0, 0);
    EXPECT_FALSE(PcChartVariablePossible(*zeros, Var(*zeros, N), 100, true));
    auto none = DataSet();
    AddCase(*none, 0, MissingInteger);
    EXPECT_FALSE(PcChartVariablePossible(*none, Var(*none, N), 100, true));
}

int RedInRow(const QImage& image, int y, int from, int to)
{
    int red = 0;
    for (int x = from; x < to; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red;
}

TEST_F(ControlChart, DrawsPointsRedLinesAndLabels)
{
    const extended values[] = {3, 8, 5, 6, 2, 9, 4};
    for (extended v : values) AddCase(*ds, v, int(v) + 1);
    txbarchart chart;
    ASSERT_EQ(chart.Build(*ds, nullptr, XN()), txbarchart::Ready);
    canvas::tbitmap bitmap(600, 400);
    t_as horizontal, vertical;
    const tcontrolchartpicture picture = XbarPicture(chart, nullptr, &Var(*ds, X));
    DrawControlChart(bitmap, picture, horizontal, vertical);
    const QImage& image = bitmap.Image();
    const int left = horizontal.x1, right = horizontal.x2;
    ASSERT_GT(right - left, 300);
    const tcontrollimits& l = picture.limits;
    for (extended v : {l.lower, l.upper, l.centre}) {
        const int y = int(std::lround(double(vertical.Pixel(v))));
        // The red line runs the plot's width (points and labels may cover a few pixels).
        EXPECT_GT(RedInRow(image, y, left, right), (right - left) * 8 / 10) << double(v);
        // Its label stands above it, ending 5 pixels left of the plot's right edge.
        int dark = 0;
        for (int yy = y - 12; yy < y - 1; ++yy)
            for (int x = right - 60; x < right - 5; ++x) dark += qGray(image.pixel(x, yy)) < 100;
        EXPECT_GT(dark, 10) << double(v);
    }
    // Each subgroup's point: a black circle round its position.
    for (const tscpobject& g : chart.subgroups) {
        const int x = int(std::lround(double(horizontal.Pixel(g.order))));
        const int y = int(std::lround(double(vertical.Pixel(g.mean))));
        EXPECT_EQ(image.pixel(x + 3, y), qRgb(0, 0, 0)) << double(g.order);
    }
}

}  // namespace
}  // namespace stats

namespace stats {
namespace {

TEST(ControlChartCircles, SameAsAnEllipsePerPoint)
{
    // Points inside, on the edges and past them, in two colours.
    const std::vector<canvas::TPoint> points = {{10, 10}, {11, 10}, {0, 0}, {39, 29}, {-2, 15}, {20, 31}, {25, 12}};
    for (canvas::TColor colour : {canvas::clBlack, canvas::clRed}) {
        canvas::tbitmap stamped(40, 30), drawn(40, 30);
        stamped.Canvas().Pen.Color = drawn.Canvas().Pen.Color = colour;
        stamped.Canvas().Brush.Style = drawn.Canvas().Brush.Style = canvas::bsClear;
        DrawPointCircles(stamped.Canvas(), points);
        for (const canvas::TPoint& p : points) drawn.Canvas().Ellipse(p.X - 3, p.Y - 3, p.X + 4, p.Y + 4);
        EXPECT_EQ(stamped.Image(), drawn.Image());
    }
}

}  // namespace
}  // namespace stats
