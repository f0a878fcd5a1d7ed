// The bar chart drawing: the axis tops, the panel grid, bars of discrete classes and of
// histograms, densities of unequal classes, the normal curve's room, stacks and polygons of a
// divided data set, and the title moving every mark down; checked on the drawn images.
#include "stats/charts/barchart.h"

#include <gtest/gtest.h>

#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;
using namespace chartdata;

// The first row (from the top) where column x has the colour; -1 when it has none.
int TopOf(tcanvas& c, int x, TColor colour, int from = 0, int to = -1)
{
    if (to < 0) to = c.Height();
    for (int y = from; y < to; ++y)
        if (c.Pixel(x, y) == colour) return y;
    return -1;
}

class BarChartDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        ds = DataSet();
    }
    void TearDown() override { CurrentProfile = nullptr; }

    // The chart of x over [0, 10), [10, 20), [20, 30) (or of n, centred over 1, 2, 3).
    void Prepare(int variable = X)
    {
        tvariabele& v = Var(*ds, variable);
        chart.Grouping() = tindeling::CreateCopy(*v.grouping);
        chart.Grouping()->variable = &v;
        chart.Grouping()->division = 0;
        chart.Grouping()->fixed.start = variable == X ? 0 : 1;
        chart.Grouping()->fixed.width = variable == X ? 10 : 1;
        chart.Grouping()->fixed.count = 3;
        UpdateVariableSummary(*ds, v);
        chart.maakuitvoer(*ds);
        chart.CollectStatistics(*ds);
    }
    tcanvas& Draw()
    {
        EXPECT_TRUE(chart.tekenhist(*ds, bitmap, 700, 450, ChartFont(), clWhite));
        return bitmap.Canvas();
    }
    void AddX(std::initializer_list<extended> xs, int g = 1, int h = 1)
    {
        for (extended x : xs) AddCase(*ds, x, 2, g, h);
    }
    int Base() const { return chart.XAxis.AxisY + chart.TitleHeight; }

    tinstelobject profile;
    std::unique_ptr<tsetup> ds;
    tbarchart chart;
    tbitmap bitmap{1, 1};
};

TEST_F(BarChartDrawing, AxisTopsFromTheLargestCountAndShare)
{
    // (largest count, count top)
    const std::pair<int, int> counts[] = {{0, 5}, {29, 30}, {30, 50}, {79, 100}, {80, 100}, {100, 150}};
    chart.Grouping() = tindeling::Create();
    chart.Grouping()->classcount = 2;
    for (const auto& [largest, top] : counts) {
        chart.Columns().Clear();
        tfrekcolumn& c = chart.Columns().AddColumn(3);
        c.counts = {largest, 1, 0};
        c.MakeCumulative();
        chart.ComputeAxisTops();
        EXPECT_EQ(chart.CountTop, top) << largest;
    }
    // (counts, percentage top): 33.3 % gives 50, 80 % gives 100.
    const std::pair<std::vector<int32_t>, extended> shares[] = {{{1, 1, 1}, 50}, {{4, 1, 0}, 100}, {{1, 9, 0}, 100}};
    for (const auto& [values, top] : shares) {
        chart.Columns().Clear();
        chart.Grouping()->classcount = 3;
        tfrekcolumn& c = chart.Columns().AddColumn(4);
        c.counts = values;
        c.counts.push_back(0);
        c.MakeCumulative();
        chart.ComputeAxisTops();
        EXPECT_EQ(chart.MaxPercent, top);
    }
}

TEST_F(BarChartDrawing, TheNormalCurveRaisesTheCountAxisWhenItHasASpread)
{
    for (int i = 0; i < 20; ++i) AddX({14.9L + 0.01L * i});
    Prepare();
    chart.Normal = true;
    chart.ComputeAxisTops();
    EXPECT_GT(chart.MaxCount, 1000);
    EXPECT_EQ(chart.CountTop, (chart.MaxCount / 50 + 1) * 50);
    Draw();
    chart.Normal = false;
    chart.ComputeAxisTops();
    EXPECT_EQ(chart.CountTop, 25);

    // No spread: no curve, no room for it, and the drawing goes on.
    ds = DataSet();
    AddX({15, 15, 15});
    Prepare();
    chart.Normal = chart.Mean = chart.Median = true;
    chart.ComputeAxisTops();
    EXPECT_EQ(chart.CountTop, 5);
    Draw();
}

TEST_F(BarChartDrawing, PanelGridsByNumberOfGroups)
{
    // (groups, columns): 5 groups 3 x 2, 17 groups 5 x 4.
    EXPECT_EQ(tbarchart::PanelColumns(5), 3);
    EXPECT_EQ((5 + 2) / 3, 2);
    EXPECT_EQ(tbarchart::PanelColumns(17), 5);
    EXPECT_EQ((17 + 4) / 5, 4);
    for (const auto& [groups, columns] : {std::pair{2, 2}, {4, 2}, {9, 3}, {10, 4}, {16, 4}, {1, 5}})
        EXPECT_EQ(tbarchart::PanelColumns(groups), columns) << groups;

    // Six groups (g by h) drawn: each panel's legend square in its palette colour.
    for (int g = 1; g <= 2; ++g)
        for (int h = 1; h <= 3; ++h) AddX({5, 15}, g, h);
    Divide(*ds, true);
    Prepare();
    chart.GroupMode = 1;
    tcanvas& c = Draw();
    const int lh = chart.XAxis.LineHeight;
    const int W = 700 / 3, H = (450 - 2 * lh) / 2;
    for (int k = 0; k < 6; ++k) {
        const int x = (k % 3) * W + chart.YAxis.AxisX + lh / 2, y = (k / 3) * H + 3 + lh / 2;
        EXPECT_EQ(c.Pixel(x, y), SeriesPalette(k)) << k;
    }
}

TEST_F(BarChartDrawing, DiscreteBarsLeaveATenthFreeAndHistogramBarsTouch)
{
    for (int n : {1, 1, 2, 2, 2, 3}) AddCase(*ds, 5, n);
    Prepare(N);
    tcanvas& c = Draw();
    ASSERT_TRUE(chart.XAxis.Centred);
    const txlabel& first = chart.XAxis.Labels[0];
    const int gap = (first.right - first.left) / 10;
    const int y = Base() - 3;
    EXPECT_EQ(c.Pixel(first.left + gap - 2, y), clWhite);
    EXPECT_EQ(c.Pixel(first.left + gap + 3, y), clRed);
    EXPECT_EQ(c.Pixel(first.right - gap + 2, y), clWhite);

    ds = DataSet();
    AddX({1, 2, 3, 11, 12, 13, 14, 15, 21, 22});
    Prepare();
    tcanvas& h = Draw();
    ASSERT_FALSE(chart.XAxis.Centred);
    const int bound = chart.XAxis.Labels[0].right;
    EXPECT_EQ(h.Pixel(bound - 3, Base() - 3), clRed);
    EXPECT_EQ(h.Pixel(bound + 3, Base() - 3), clRed);
    // No background between the two bars.
    for (int x = bound - 3; x <= bound + 3; ++x) EXPECT_NE(h.Pixel(x, Base() - 3), clWhite) << x - bound;
    // Bar heights follow the counts 3 and 5 on a count axis to 10.
    ASSERT_EQ(chart.CountTop, 10);
    const int top0 = TopOf(h, (chart.XAxis.Labels[0].left + bound) / 2, clRed);
    EXPECT_NEAR(Base() - top0, 3 * chart.XAxis.PlotHeight / 10, 2);
}

TEST_F(BarChartDrawing, UnequalClassesDrawDensities)
{
    AddX({1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16});
    Prepare();
    chart.Grouping()->division = 1;
    chart.Grouping()->free.Clear();
    for (const char* b : {"0", "10", "30"}) chart.Grouping()->free.Add(b);
    chart.maakuitvoer(*ds);
    tcanvas& c = Draw();
    const std::vector<txlabel>& l = chart.XAxis.Labels;
    // Six cases over a width of 10 stand twice as high as six over 20.
    const int h0 = Base() - TopOf(c, (l[0].left + l[0].right) / 2, clRed);
    const int h1 = Base() - TopOf(c, (l[1].left + l[1].right) / 2, clRed);
    EXPECT_NEAR(h0, 2 * h1, 2);
    EXPECT_NEAR(h0, chart.YAxis.Bottom - chart.YAxis.Top, 2);
    // The axis reads the densities: 6 cases over 10 at the top, and ink left of the axis.
    EXPECT_EQ(chart.YAxis.Labels, (std::vector<std::string>{"0.60", "0.48", "0.36", "0.24", "0.12", "0"}));
    int ink = 0;
    for (int y = chart.YAxis.Top; y < chart.YAxis.Bottom + chart.TitleHeight; ++y)
        for (int x = 0; x < chart.YAxis.AxisX - 6; ++x) ink += c.Pixel(x, y) != clWhite;
    EXPECT_GT(ink, 20);
}

TEST_F(BarChartDrawing, WithATitleEveryMarkMovesDownByItsHeight)
{
    AddX({1, 2, 3, 11, 12, 13, 14, 15, 21, 22}, 1);
    AddX({4, 16}, 2);
    Prepare();
    chart.Mean = chart.Median = true;
    // The topmost row of the markers (green for the mean, blue for the median).
    auto marker = [](tcanvas& c, bool green) {
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const TColor p = c.Pixel(x, y);
                const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
                if (green ? g > 200 && r < 60 && b < 60 : b > 200 && r < 60 && g < 60) return y;
            }
        return -1;
    };
    int plainbase = 0;
    for (const std::string title : {"", "Lengths"}) {
        chart.Title = title;
        tcanvas& c = Draw();
        const int t = chart.TitleHeight;
        EXPECT_EQ(t > 0, !title.empty());
        if (title.empty()) plainbase = chart.XAxis.AxisY;
        // The axes are laid out t higher and drawn t lower: the drawn axis stays, and the bars
        // and markers stand on it.
        EXPECT_EQ(chart.XAxis.AxisY, plainbase - t);
        const std::vector<txlabel>& l = chart.XAxis.Labels;
        const int cx = (l[1].left + l[1].right) / 2;
        EXPECT_EQ(c.Pixel(cx, Base()), clBlack) << title;
        EXPECT_EQ(c.Pixel(cx, Base() - 3), clRed) << title;
        EXPECT_NEAR(marker(c, true), Base() + 2, 1) << title;
        EXPECT_NEAR(marker(c, false), Base() + 2, 1) << title;
        EXPECT_EQ(TopOf(c, cx, clBlack, 0), chart.YAxis.Top + t) << title;
    }

    // The start point of side-by-side cumulative polygons stands on the drawn axis.
    Divide(*ds, false);
    Prepare();
    chart.GroupMode = 2;
    chart.IsBarChart = false;
    chart.Cumulative = true;
    for (const std::string title : {"", "Lengths"}) {
        chart.Title = title;
        tcanvas& c = Draw();
        const int y = TopOf(c, chart.XAxis.Left, SeriesPalette(1), chart.YAxis.Top + chart.TitleHeight);
        EXPECT_EQ(y, Base() - 5) << title;
    }
}

TEST_F(BarChartDrawing, StacksOfADividedDataSet)
{
    // Class [10, 20) has no cases in any group.
    AddX({1, 2, 3, 21}, 1);
    AddX({4, 5, 22, 23, 24, 25, 26, 27}, 2);
    Divide(*ds, false);
    Prepare();
    chart.GroupMode = 3;
    chart.Percent = true;
    tcanvas& c = Draw();
    const std::vector<txlabel>& l = chart.XAxis.Labels;
    const int top = chart.YAxis.Top + chart.TitleHeight;
    // Every class with cases reaches the top; the empty one is skipped.
    EXPECT_NE(TopOf(c, (l[0].left + l[0].right) / 2, SeriesPalette(1), top - 1), -1);
    EXPECT_EQ(c.Pixel((l[0].left + l[0].right) / 2, top + 3), SeriesPalette(1));
    for (int g = 0; g < 2; ++g) EXPECT_EQ(TopOf(c, (l[1].left + l[1].right) / 2, SeriesPalette(g), top), -1);

    // A stacked cumulative polygon takes its axis from the total and stays on it.
    chart.Percent = false;
    chart.IsBarChart = false;
    chart.Cumulative = true;
    tcanvas& p = Draw();
    EXPECT_EQ(chart.MaxCount, 12);
    EXPECT_EQ(chart.CountTop, 15);
    const int highest = TopOf(p, l[2].right - 2, SeriesPalette(1), chart.XAxis.LineHeight * 2 + 2);
    EXPECT_GE(highest, chart.YAxis.Top);
    EXPECT_NEAR(Base() - highest, 12 * chart.XAxis.PlotHeight / 15, 2);
}

}  // namespace
}  // namespace stats
