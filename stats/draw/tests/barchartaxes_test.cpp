// The class and frequency axes of the bar charts: the labels and spans each grouping gives, the
// crowded layout, free divisions (true scale, too few bounds, no range, wide pictures) and what
// the drawn axes put where.
#include "stats/draw/barchartaxes.h"

#include <gtest/gtest.h>

#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;

class BarChartAxes : public ::testing::Test {
protected:
    BarChartAxes() : bitmap(600, 300) { bitmap.Canvas().Font = ChartFont(); }
    tcanvas& c() { return bitmap.Canvas(); }
    // A grouping of a variable of the kind over a fixed division.
    tindeling& Fixed(int16_t kind, extended start, extended width, int count, int decimals = 0)
    {
        variable = tvariabele::Create("v", kind);
        variable->decimals = int16_t(decimals);
        grouping.variable = variable.get();
        grouping.division = 0;
        grouping.fixed.start = start;
        grouping.fixed.width = width;
        grouping.fixed.count = int16_t(count);
        return grouping;
    }
    tindeling& Free(const std::vector<std::string>& bounds)
    {
        variable = tvariabele::Create("v", KindReal);
        grouping.variable = variable.get();
        grouping.division = 1;
        grouping.free.Clear();
        for (const std::string& b : bounds) grouping.free.Add(b);
        return grouping;
    }
    std::vector<std::string> Texts(const t_xas& x)
    {
        std::vector<std::string> t;
        for (const txlabel& l : x.Labels) t.push_back(l.text);
        return t;
    }

    tbitmap bitmap;
    std::unique_ptr<tvariabele> variable;
    tindeling grouping;
};

TEST_F(BarChartAxes, FrequencyLabelsShowTheValueAtEachTick)
{
    const struct {
        extended maximum;
        bool percent;
        std::vector<std::string> labels;
    } cases[] = {
        {0, false, {"0", "0", "0", "0", "0", "0"}},
        {25, false, {"25", "20", "15", "10", "5", "0"}},
        {100, true, {"100%", "80%", "60%", "40%", "20%", "0%"}},
        {7, false, {"7", "5.6", "4.2", "2.8", "1.4", "0"}},
        {29.6L, false, {"30", "24", "18", "12", "6", "0"}},
    };
    for (const auto& k : cases) {
        t_yas y;
        y.LineHeight = 14;
        y.Percent = k.percent;
        y.MakeLabels(c(), grouping, k.maximum);
        EXPECT_EQ(y.Labels, k.labels) << double(k.maximum);
        EXPECT_EQ(y.Top, 24);
        EXPECT_EQ(y.AxisX, c().TextWidth(k.labels[0].size() >= k.labels[1].size() ? k.labels[0] : k.labels[1]) + 10);
        EXPECT_EQ(y.PlotLeft, y.AxisX);
    }
}

TEST_F(BarChartAxes, ClassLabelsByKindAndDivision)
{
    const struct {
        int16_t kind;
        extended start, width;
        int count, decimals;
        bool centred;
        std::vector<std::string> labels;
        int classes;
    } cases[] = {
        {KindInteger, 1, 1, 6, 0, true, {"1", "2", "3", "4", "5", "6"}, 6},
        {KindInteger, 0, 10, 5, 0, false, {"0", "10", "20", "30", "40", "50"}, 5},
        {KindReal, 0.5L, 0.25L, 2, 2, false, {"0.50 ", "0.75 ", "1.00 "}, 2},
    };
    for (const auto& k : cases) {
        t_xas x;
        x.LineHeight = 14;
        x.MakeLabels(30, 580, 280, Fixed(k.kind, k.start, k.width, k.count, k.decimals), c());
        EXPECT_EQ(Texts(x), k.labels);
        EXPECT_EQ(x.Centred, k.centred);
        EXPECT_EQ(x.ClassCount, k.classes);
        EXPECT_FALSE(x.Crowded);
        EXPECT_EQ(x.Left, 40);
        EXPECT_EQ(x.AxisY, 280 - 5 * 14);
        EXPECT_EQ(x.AxisYEnd, x.AxisY);
        // Classes follow each other without gaps; bound labels end on Right.
        for (size_t i = 1; i < x.Labels.size(); ++i) EXPECT_EQ(x.Labels[i].left, x.Labels[i - 1].right);
        if (k.centred) EXPECT_EQ(x.Right, 575);
        else EXPECT_EQ(x.Labels.back().left, x.Right);
    }
}

TEST_F(BarChartAxes, CrowdedLabelsHangEverySecondOneLower)
{
    t_xas x;
    x.LineHeight = 14;
    x.MakeLabels(30, 200, 280, Fixed(KindReal, 1000, 0.125L, 20, 3), c());
    ASSERT_TRUE(x.Crowded);
    EXPECT_EQ(x.AxisY, 280 - 6 * 14);
    x.DrawAxis(c(), 0, 0, false);
    // The tick of an odd label runs 15 pixels down, an even one 5.
    const int even = x.Labels[0].left, odd = x.Labels[1].left;
    EXPECT_EQ(c().Pixel(odd, x.AxisY + 12), clBlack);
    EXPECT_EQ(c().Pixel(even, x.AxisY + 12), clWhite);
    EXPECT_EQ(c().Pixel(even, x.AxisY + 3), clBlack);
}

TEST_F(BarChartAxes, FreeDivisionsStandAtTheirTrueScale)
{
    t_xas x;
    x.LineHeight = 14;
    x.MakeLabels(0, 400, 280, Free({"0", "10", "30"}), c());
    ASSERT_EQ(x.ClassCount, 2);
    EXPECT_FALSE(x.Centred);
    const int span = x.Right - x.Left;
    EXPECT_EQ(x.Labels[0].left, x.Left);
    EXPECT_NEAR(x.Labels[0].right - x.Left, span / 3.0, 1);
    EXPECT_EQ(x.Labels[1].right, x.Right);
    EXPECT_EQ(x.Labels[2].left, x.Right);

    // Too few bounds or no range: no classes at all (no division by zero).
    for (const auto& bounds : {std::vector<std::string>{"5"}, std::vector<std::string>{"5", "5"}, std::vector<std::string>{}}) {
        x.MakeLabels(0, 400, 280, Free(bounds), c());
        EXPECT_EQ(x.ClassCount, 0);
        EXPECT_TRUE(x.Labels.empty());
    }

    // A picture wider than 16-bit positions keeps its spans in order.
    x.MakeLabels(0, 100000, 280, Free({"0", "50", "100"}), c());
    ASSERT_EQ(x.ClassCount, 2);
    EXPECT_GT(x.Labels[1].right, 90000);
    EXPECT_GT(x.Labels[1].right, x.Labels[1].left);
    EXPECT_GT(x.Labels[1].left, x.Labels[0].left);
}

TEST_F(BarChartAxes, DensityLabelsShowTheStepsWithTwoDigits)
{
    const struct {
        extended maximum;
        bool percent;
        std::vector<std::string> labels;
    } cases[] = {
        {0.35L, false, {"0.350", "0.280", "0.210", "0.140", "0.070", "0"}},
        {12.5L, false, {"12.5", "10.0", "7.5", "5.0", "2.5", "0"}},
        {400, false, {"400", "320", "240", "160", "80", "0"}},
        {2.4L, true, {"2.40%", "1.92%", "1.44%", "0.96%", "0.48%", "0%"}},
    };
    for (const auto& k : cases) {
        t_yas y;
        y.LineHeight = 14;
        y.Percent = k.percent;
        y.MakeDensityLabels(c(), k.maximum);
        EXPECT_EQ(y.Labels, k.labels) << double(k.maximum);
        EXPECT_EQ(y.Top, 24);
    }
}

// A free division's bars are densities: its axis is numbered with them, as an equal division's
// is with counts, so that a pupil can read the heights.
TEST_F(BarChartAxes, TheDrawnFrequencyAxisHasNumbersForCountsAndForDensities)
{
    for (const bool free : {false, true}) {
        bitmap.Canvas().FillRect(Rect(0, 0, 600, 300));
        tindeling& g = free ? Free({"0", "10", "30"}) : Fixed(KindInteger, 0, 10, 5);
        t_yas y;
        t_xas x;
        x.LineHeight = y.LineHeight = 14;
        if (free)
            y.MakeDensityLabels(c(), 0.35L);
        else
            y.MakeLabels(c(), g, 50);
        x.MakeLabels(y.AxisX, 590, 290, g, c());
        y.Bottom = x.AxisYEnd;
        y.DrawAxis(c(), 0, 0, x.Right, g);
        x.DrawAxis(c(), 0, 0, true);
        int ink = 0;
        for (int py = 0; py < 300; ++py)
            for (int px = 0; px < y.AxisX - 6; ++px) ink += c().Pixel(px, py) != clWhite;
        EXPECT_GT(ink, 0);
        // Grid lines in silver between the ticks, the frame in black.
        const int ty = y.Top + (y.Bottom - y.Top) / 5;
        EXPECT_EQ(c().Pixel((y.AxisX + x.Right) / 2, ty), clSilver);
        EXPECT_EQ(c().Pixel((y.AxisX + x.Right) / 2, y.Top), clBlack);
    }
}

}  // namespace
}  // namespace stats
