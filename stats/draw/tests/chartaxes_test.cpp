#include "stats/draw/chartaxes.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

#include "stats/draw/drawing.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/app/tests/editionswitch.h"

namespace {

using namespace canvas;
using canvas::TRect;

class ChartAxesTest : public ::testing::Test {
protected:
    void TearDown() override { stats::CurrentProfile = nullptr; }

    static int Ink(const tcanvas& c, TRect r)
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += c.Pixel(x, y) != clWhite;
        return n;
    }
    static int CountColour(const tcanvas& c, TRect r, TColor colour)
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += c.Pixel(x, y) == colour;
        return n;
    }
    static stats::t_as Horizontal(stats::extended min, stats::extended max, int x1, int x2, int y)
    {
        stats::t_as a;
        a.horizontal = true;
        a.minimum = min;
        a.maximum = max;
        a.x1 = x1;
        a.x2 = x2;
        a.y1 = a.y2 = y;
        return a;
    }
};

TEST_F(ChartAxesTest, NiceStepFollowsTheMultiplierTable)
{
    struct Case {
        stats::extended lower, upper;
        int kind;
        stats::extended step, first;
    };
    // Worked values, as the table gives them.
    const Case worked[] = {
        {3, 17, 5, 2, 4},        // 14 needs no scaling; kind 5 at 14: 2; first above 3.014
        {0, 100, 5, 30, 30},     // kind 5 at 100: 30
        {0, 1000, 2, 400, 400},  // scaled to 100 (f = 10): kind 2 at 100: 40
        {0, 5, 1, 3, 3},         // scaled to 50 (f = 0.1): kind 1 at 50: 30
        {-50, 50, 7, 20, -30},   // start -50 is not above -49.9, so one step up
        {0, 30, 0, 5, 5},        // kind 0 takes the last row: 30 -> 5
        {0, 30, 9, 5, 5},        // so does a kind above 7
    };
    for (const Case& k : worked) {
        stats::extended step = 0, first = 0;
        stats::NiceStep(k.lower, k.upper, k.kind, step, first);
        EXPECT_NEAR(double(step), double(k.step), 1e-12) << double(k.lower) << ".." << double(k.upper) << " kind " << k.kind;
        EXPECT_NEAR(double(first), double(k.first), 1e-12) << double(k.lower) << ".." << double(k.upper);
    }
}

TEST_F(ChartAxesTest, TicksForTheEdgeRanges)
{
    tbitmap b(600, 400);
    struct Case {
        stats::extended min, max;
        stats::extended first, step;
        int count;
    };
    const Case cases[] = {
        {0, 10, 0, 1, 10},  // the small-integer rule
        {3, 17, 4, 2, 6},   // R = 14 is not below 11: NiceStep with kind 5
    };
    for (const Case& k : cases) {
        stats::t_as a = Horizontal(k.min, k.max, 20, 580, 300);
        stats::DrawAxis(a, b.Canvas(), true);
        EXPECT_EQ(a.firsttick, k.first) << double(k.min);
        EXPECT_EQ(a.tickstep, k.step) << double(k.min);
        EXPECT_EQ(a.tickcount, k.count) << double(k.min);
    }

    // A range that contains zero always has a tick at 0.
    for (auto [lo, hi] : {std::pair{-3.7L, 12.2L}, std::pair{-130.0L, 45.0L}, std::pair{-0.02L, 0.5L}}) {
        stats::t_as a = Horizontal(lo, hi, 20, 580, 300);
        stats::DrawAxis(a, b.Canvas(), true);
        const stats::extended k = -a.firsttick / a.tickstep;
        EXPECT_NEAR(double(k), std::round(double(k)), 1e-9) << double(lo);
        EXPECT_LE(a.firsttick, 0);
        EXPECT_GE(a.firsttick, lo - 0.001L * (hi - lo));
    }
    EXPECT_EQ(b.Canvas().Font, tfont());  // the font is back as it was
}

// Ranges at the ends of the 80-bit reals (a sample value of 1e4932, a range far narrower than its
// values, a denormal top, one that overflows to infinity): the steps were counted one by one and
// never ended. Each now ends with a bounded number of ticks, drawn on both kinds of axis.
TEST_F(ChartAxesTest, RangesAtTheEndsOfTheRealsEndWithFewTicks)
{
    tbitmap b(600, 400);
    const stats::extended top = std::numeric_limits<stats::extended>::max();
    const std::pair<stats::extended, stats::extended> ranges[] = {
        {0, 1e4932L},
        {1, 1e4932L},
        {-1e4932L, 1e4932L},                // the range itself overflows
        {-top, 1},
        {1e4931L, 1e4931L * (1 + 1e-18L)},  // the step lies below the values' precision
        {-1e4931L * (1 + 1e-18L), -1e4931L},
        {0, 1e-4940L},                      // a denormal: the step underflows
        {0, std::numeric_limits<stats::extended>::infinity()},
        {1e300L, 2e300L},
    };
    for (const auto& [lo, hi] : ranges) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(testing::Message() << double(lo) << " .. " << double(hi) << (horizontal ? " across" : " up"));
            stats::t_as a = Horizontal(lo, hi, 20, 580, 300);
            if (!horizontal) {
                a.horizontal = false;
                a.x1 = a.x2 = 60;
                a.y1 = 10;
                a.y2 = 380;
            }
            stats::DrawAxis(a, b.Canvas(), true);
            EXPECT_LE(a.tickcount, 1000);
            a.fixedticks = false;
            stats::DrawAxisText(a, b.Canvas(), true, true, "x");
            EXPECT_LE(a.tickcount, 1001);
            EXPECT_GE(stats::MeasureAxisText(a, b.Canvas()), 0);
            a.fixedticks = true;
            a.tickcount = 5;
            stats::DrawAxisText(a, b.Canvas(), true, true, "x");
        }
    }
}

TEST_F(ChartAxesTest, TheClassicFirstTickLiesAboveTheMinimum)
{
    tbitmap b(600, 400);
    const struct {
        stats::extended min, max;
        stats::extended tabulon, classic;
    } cases[] = {
        {0, 10, 0, 1},       // integer steps: the integer part plus one
        {-2.5L, 5, -2, -1},  // the integer part of -2.5 is -2
        {2, 8, 2, 3},
        {-25, 95, -25, 0},   // through zero, the minimum a multiple of the step 25
        {-30, 90, -25, -25},
        {3, 17, 4, 4},       // other axes: the step's first tick
    };
    for (const auto& k : cases) {
        for (const auto* e : {&editiontest::Tabulon(), &editiontest::Older()}) {
            SCOPED_TRACE(testing::Message() << e->name << " " << double(k.min) << ".." << double(k.max));
            editiontest::teditionswitch edition(e->edition);
            stats::t_as a = Horizontal(k.min, k.max, 20, 580, 300);
            stats::DrawAxis(a, b.Canvas(), true);
            const stats::extended first = e == &editiontest::Older() ? k.classic : k.tabulon;
            EXPECT_EQ(a.firsttick, first);
            EXPECT_EQ(a.tickcount, int(std::floor(double((k.max - first) / a.tickstep))));
        }
    }
}

TEST_F(ChartAxesTest, RefitTriesAgainUntilTheLabelsFitOrTheAttemptsEnd)
{
    tbitmap b(600, 400);
    // 60 pixels for labels such as "300000": nothing fits. One attempt: kind 5, step 300000.
    stats::t_as once = Horizontal(0, 1000000, 20, 80, 300);
    stats::DrawAxis(once, b.Canvas(), false);
    EXPECT_EQ(once.tickstep, 300000);
    EXPECT_EQ(once.tickcount, 3);
    // With refit the attempts go on to the eighth (kind -2, the last row): step 100000.
    stats::t_as refit = Horizontal(0, 1000000, 20, 80, 300);
    stats::DrawAxis(refit, b.Canvas(), true);
    EXPECT_EQ(refit.tickstep, 100000);
    EXPECT_EQ(refit.tickcount, 10);
    // On a wide axis the first attempt fits, so refit changes nothing.
    stats::t_as wide = Horizontal(0, 1000000, 20, 580, 300);
    stats::DrawAxis(wide, b.Canvas(), true);
    EXPECT_EQ(wide.tickstep, 300000);

    // The vertical fit test: the text height below the pixels per interval.
    stats::t_as v;
    v.horizontal = false;
    v.minimum = 0;
    v.maximum = 100;
    v.x1 = v.x2 = 50;
    v.y1 = 10;
    v.y2 = 60;
    stats::DrawAxis(v, b.Canvas(), true);
    EXPECT_LT(b.Canvas().TextHeight("h"), 50.0 / v.tickcount);
}

TEST_F(ChartAxesTest, LabelsNearZeroAreZero)
{
    EXPECT_EQ(stats::AxisLabel(1e-12L), "0");
    EXPECT_EQ(stats::AxisLabel(-5e-12L), "0");
    EXPECT_EQ(stats::AxisLabel(2.5L), "2.5");
    EXPECT_EQ(stats::AxisLabel(-40), "-40");
}

// Six digits are the automatic rule; a tick step finer than they write keeps its decimals.
TEST_F(ChartAxesTest, LabelsKeepTheDecimalsOfTheirStep)
{
    struct Case {
        stats::extended v, step;
        const char* label;
    };
    for (Case k : {Case{-123458.5L, 0.5L, "-123458.5"}, Case{-123459, 0.5L, "-123459"},
                   Case{1234567.25L, 0.25L, "1234567.25"}, Case{2.5L, 0.5L, "2.5"}, Case{0.3L, 0.1L, "0.3"},
                   Case{123458.5L, 0, "123459"}, Case{123458, 2, "123458"}, Case{1e-12L, 0.5L, "0"}}) {
        SCOPED_TRACE(std::to_string(double(k.v)));
        EXPECT_EQ(stats::AxisLabel(k.v, k.step), k.label);
    }
}

TEST_F(ChartAxesTest, LayoutPanelsColumnsAndRows)
{
    const std::pair<int, int> columns[] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {16, 4}, {17, 5}};
    for (auto [n, expected] : columns) {
        stats::t_assen a;
        a.panelcount = n;
        a.totalwidth = 1000;
        a.totalheight = 800;
        a.LayoutPanels();
        EXPECT_EQ(a.columns, expected) << n;
    }
    // 17 panels in 5 columns take 4 rows.
    stats::t_assen a;
    a.panelcount = 17;
    a.totalwidth = 1000;
    a.totalheight = 800;
    a.leftmargin = 30;
    a.topmargin = 20;
    a.bottommargin = 10;
    a.panelpadx = 5;
    a.panelpady = 6;
    a.LayoutPanels();
    EXPECT_EQ(a.chartwidth, (1000 - 2 * 5 * 5 - 30 - 5) / 5);
    EXPECT_EQ(a.chartheight, (800 - 20 - 2 * 6 * 4 - 6 - 10) / 4);
    EXPECT_EQ(a.cellwidth, 2 * 5 + a.chartwidth);
    EXPECT_EQ(a.cellheight, 2 * 6 + a.chartheight);
}

TEST_F(ChartAxesTest, HorizontalAxisRendersLineTicksAndLabels)
{
    tbitmap b(320, 120);
    tcanvas& c = b.Canvas();
    stats::t_as a = Horizontal(0, 10, 20, 280, 50);
    a.fixedticks = false;
    stats::DrawAxis(a, c, true);
    stats::DrawAxisText(a, c, true, true, "Length");
    EXPECT_EQ(a.tickcount, 11);  // trunc(R / step) + 1 when the ticks are not fixed
    EXPECT_DOUBLE_EQ(double(a.firsttickpixel), 20);
    EXPECT_DOUBLE_EQ(double(a.tickpixels), 26);
    EXPECT_DOUBLE_EQ(double(a.Pixel(5)), 150);
    for (int x = 20; x < 280; ++x) ASSERT_EQ(c.Pixel(x, 50), clBlack) << x;
    for (int i = 0; i <= 10; ++i) {
        const int p = 20 + 26 * i;
        EXPECT_EQ(c.Pixel(p, 51), clBlack) << i;
        EXPECT_EQ(c.Pixel(p, 52), clBlack) << i;
        EXPECT_EQ(c.Pixel(p + 13, 52), clWhite) << i;
    }
    EXPECT_GT(Ink(c, Rect(14, 54, 27, 54 + a.textheight)), 3);        // "0" under the first tick
    EXPECT_EQ(Ink(c, Rect(0, 0, 320, 49)), 0);                         // nothing above the axis
    const int tw = c.TextWidth("Length");
    EXPECT_GT(Ink(c, Rect(280 - tw, 55 + a.textheight, 281, 55 + 2 * a.textheight)), 10);  // the title
    EXPECT_EQ(c.Font, stats::ChartFont());
}

TEST_F(ChartAxesTest, ProfileEnlargesAxisTextAndTheFontComesBack)
{
    auto profile = stats::tinstelobject::CreateDefault();
    profile->selbol_extra_assen = 4;
    profile->selbol_asbold = true;
    tbitmap b(400, 300);
    tcanvas& c = b.Canvas();
    stats::t_as a = Horizontal(0, 100, 20, 380, 250);
    a.tickcount = 4;
    const int plain = stats::MeasureAxisText(a, c);
    stats::CurrentProfile = profile.get();
    const int enlarged = stats::MeasureAxisText(a, c);
    EXPECT_GT(enlarged, plain);
    EXPECT_EQ(c.Font, tfont());
    stats::DrawAxisText(a, c, true, true, "");
    EXPECT_EQ(c.Font.Size, stats::ChartFont().Size);
    EXPECT_FALSE(c.Font.Bold());
    c.Font = stats::ChartFont();
    c.Font.Size += 4;
    c.Font.SetBold(true);
    EXPECT_EQ(a.textheight, c.TextHeight("h"));
}

TEST_F(ChartAxesTest, VerticalAxisWithLongTitleIsTurned)
{
    tbitmap b(200, 300);
    tcanvas& c = b.Canvas();
    stats::t_as v;
    v.horizontal = false;
    v.minimum = 0;
    v.maximum = 50;
    v.tickcount = 5;
    v.x1 = v.x2 = 120;
    v.y1 = 40;
    v.y2 = 240;
    stats::DrawAxisText(v, c, true, true, "Frequency");
    EXPECT_DOUBLE_EQ(double(v.firsttickpixel), 240);
    EXPECT_DOUBLE_EQ(double(v.tickpixels), -40);
    EXPECT_EQ(c.Pixel(118, 200), clBlack);  // a tick left of the axis
    EXPECT_EQ(c.Pixel(121, 200), clWhite);
    const int widest = c.TextWidth("50");
    const int x = 120 - (widest + c.TextWidth("hh") + 10);
    const int tw = c.TextWidth("Frequency");
    EXPECT_GT(Ink(c, Rect(x, 40, x + c.TextHeight("F"), 40 + tw)), 20);
    EXPECT_EQ(Ink(c, Rect(0, 0, x - 1, 300)), 0);
}

TEST_F(ChartAxesTest, PanelsAreFramedWithTheirColourMark)
{
    tbitmap b(600, 400);
    b.Canvas().Brush.Color = clBtnFace;
    b.Canvas().FillRect(Rect(0, 0, 600, 400));
    b.Canvas().Brush.Color = clYellow;
    stats::t_assen a;
    a.canvas = &b.Canvas();
    a.MeasureFont();
    a.panelcount = 4;
    a.totalwidth = 600;
    a.totalheight = 400;
    a.leftmargin = 40;
    a.topmargin = 10;
    a.bottommargin = 20;
    a.panelpadx = 10;
    a.panelpady = 20;
    a.LayoutPanels();
    a.horizontalaxis.minimum = 0;
    a.horizontalaxis.maximum = 10;
    a.verticalaxis.minimum = 0;
    a.verticalaxis.maximum = 5;
    a.DrawPanelAxes(3, true, false, true, true, "", "", {"A", "B", "C", "D"});
    // Panel 3 is column 1, row 1.
    EXPECT_EQ(a.horizontalaxis.x1, 40 + 10 + a.cellwidth);
    EXPECT_EQ(a.horizontalaxis.y1, 2 * a.cellheight + 10);
    const canvas::TRect area = a.ChartArea();
    tcanvas& c = b.Canvas();
    EXPECT_EQ(c.Pixel(area.Left, area.Top + 5), clBlack);
    EXPECT_EQ(c.Pixel(area.Right, area.Bottom), clBlack);
    EXPECT_EQ(c.Pixel(area.Left + 5, area.Top + 5), clWhite);
    // The teal mark sits just above the chart area's top-left corner.
    EXPECT_EQ(c.Pixel(area.Left + a.lineheight / 2, area.Top - 4 - a.lineheight / 2), stats::GroupColour(3));
    EXPECT_EQ(c.Brush.Color, clYellow);
}

TEST_F(ChartAxesTest, GridLinesAreSilver)
{
    tbitmap b(300, 300);
    stats::t_assen a;
    a.canvas = &b.Canvas();
    a.horizontalaxis = Horizontal(0, 10, 50, 250, 250);
    a.verticalaxis.minimum = 0;
    a.verticalaxis.maximum = 5;
    a.verticalaxis.x1 = a.verticalaxis.x2 = 50;
    a.verticalaxis.y1 = 50;
    a.verticalaxis.y2 = 250;
    stats::DrawAxisText(a.verticalaxis, b.Canvas(), false, false, "");
    a.DrawGridLines();
    EXPECT_EQ(b.Canvas().Pixel(150, 210), clSilver);  // tick 1 of 5 at 250 - 40
    EXPECT_EQ(b.Canvas().Pixel(150, 250), clWhite);   // not on the axis itself
    EXPECT_EQ(b.Canvas().Pen.Color, clBlack);
}

class NormalCurveTest : public ChartAxesTest {
protected:
    void SetUp() override
    {
        axes.canvas = &bitmap.Canvas();
        axes.horizontalaxis = Horizontal(0, 10, 50, 250, 250);
        axes.verticalaxis.minimum = 0;
        axes.verticalaxis.maximum = 0.5L;
        axes.verticalaxis.x1 = axes.verticalaxis.x2 = 50;
        axes.verticalaxis.y1 = 50;
        axes.verticalaxis.y2 = 250;
    }
    tbitmap bitmap{300, 300};
    stats::t_assen axes;
};

TEST_F(NormalCurveTest, NothingForAZeroDeviation)
{
    const QImage before = bitmap.Image();
    axes.DrawNormalCurve(false, clRed, 5, 0, true);
    EXPECT_EQ(bitmap.Image(), before);
}

TEST_F(NormalCurveTest, DensityPeaksAtTheMean)
{
    axes.DrawNormalCurve(false, clRed, 5, 1, false);
    // Peak 1/sqrt(2 pi) = 0.3989 of 0.5 over 200 pixels: about 160 pixels up, at x = 150.
    const int peak = 250 - int(std::lround(200 * 0.39894228 / 0.5));
    tcanvas& c = bitmap.Canvas();
    EXPECT_EQ(CountColour(c, Rect(148, peak - 2, 153, peak + 3), clRed) > 0, true);
    EXPECT_EQ(CountColour(c, Rect(0, 0, 300, peak - 3), clRed), 0);
    EXPECT_EQ(c.Pen.Color, clBlack);
}

TEST_F(NormalCurveTest, FillStaysUnderTheCurveAndInsideTheChart)
{
    tcanvas& c = bitmap.Canvas();
    c.Brush.Color = clWhite;
    axes.DrawNormalCurve(false, clLime, 5, 1, true);
    EXPECT_EQ(c.Pixel(150, 240), clLime);   // under the peak
    EXPECT_EQ(c.Pixel(150, 60), clWhite);   // above it
    EXPECT_EQ(c.Pixel(60, 240), clWhite);   // far tail: the curve is at the axis
    EXPECT_EQ(CountColour(c, Rect(0, 0, 300, 50), clLime), 0);
    EXPECT_EQ(c.Brush.Color, clWhite);

    // A mean beyond the range: the old flood fill started outside the curve and ran over the
    // picture; the fill now keeps to the area under the visible part of the curve.
    tbitmap other(300, 300);
    axes.canvas = &other.Canvas();
    axes.DrawNormalCurve(false, clLime, 12, 1.5L, true);
    tcanvas& o = other.Canvas();
    EXPECT_EQ(CountColour(o, Rect(0, 0, 50, 300), clLime), 0);
    EXPECT_EQ(CountColour(o, Rect(251, 0, 300, 300), clLime), 0);
    EXPECT_EQ(CountColour(o, Rect(0, 251, 300, 300), clLime), 0);
    EXPECT_EQ(o.Pixel(100, 100), clWhite);
}

TEST_F(NormalCurveTest, DistributionSetsThePeakAsMaximum)
{
    stats::tverdeling normal;
    normal.kind = stats::distkind::Normal;
    normal.real1 = 5;
    normal.real2 = 1;
    stats::DrawDistribution(axes, normal, clBlue);
    EXPECT_NEAR(double(axes.verticalaxis.maximum), 0.398942, 1e-5);
    // The peak now reaches the top of the axis.
    EXPECT_GT(CountColour(bitmap.Canvas(), Rect(145, 48, 156, 54), clBlue), 0);
}

TEST_F(NormalCurveTest, TheClassicCurveIsBareAndKeepsThePenAndTheBars)
{
    tcanvas& c = bitmap.Canvas();
    // Bars under the curve, and a pen three pixels wide.
    c.Brush.Color = clBlue;
    c.FillRect(Rect(100, 150, 200, 250));
    c.Brush.Color = clWhite;
    c.Pen.Width = 3;
    c.Pen.Color = clGreen;
    const QImage bars = bitmap.Image();
    {
        editiontest::teditionswitch classic(editiontest::Older().edition);
        axes.DrawNormalCurve(false, clRed, 5, 1e-11L, true);
        EXPECT_EQ(bitmap.Image(), bars);
        axes.DrawNormalCurve(false, clRed, 5, 1, true);  // the fill is not drawn
    }
    EXPECT_EQ(c.Pen.Width, 3);
    EXPECT_EQ(c.Pen.Color, clGreen);
    EXPECT_EQ(c.Brush.Color, clWhite);
    EXPECT_EQ(CountColour(c, Rect(0, 0, 300, 300), clBlue), 100 * 100 - CountColour(c, Rect(100, 150, 200, 250), clRed));
    EXPECT_EQ(c.Pixel(150, 240), clBlue);
    // Three pixels thick at the peak, 160 pixels up.
    const int peak = 250 - int(std::lround(200 * 0.39894228 / 0.5));
    EXPECT_GE(CountColour(c, Rect(150, peak - 3, 151, peak + 4), clRed), 3);

    // A curve that starts high: no line up to it from the axis.
    tbitmap other(300, 300);
    axes.canvas = &other.Canvas();
    {
        editiontest::teditionswitch classic(editiontest::Older().edition);
        axes.DrawNormalCurve(false, clRed, 1, 2, false);
    }
    const int start = 250 - int(std::lround(200 * std::exp(-0.125) / (2 * std::sqrt(2 * M_PI)) / 0.5));
    EXPECT_GT(CountColour(other.Canvas(), Rect(50, start - 2, 52, start + 3), clRed), 0);
    EXPECT_EQ(Ink(other.Canvas(), Rect(50, start + 4, 51, 249)), 0);
    tbitmap tabulon(300, 300);
    axes.canvas = &tabulon.Canvas();
    axes.DrawNormalCurve(false, clRed, 1, 2, false);
    EXPECT_GT(Ink(tabulon.Canvas(), Rect(50, start + 4, 51, 249)), 0);
}

TEST_F(NormalCurveTest, TheClassicCurveScaleIsTheDensitysOnly)
{
    axes.verticalaxis.maximum = 1;
    axes.curvescale = 2;
    editiontest::teditionswitch classic(editiontest::Older().edition);
    axes.DrawNormalCurve(true, clRed, 5, 1, false);
    // Half way up at the mean, whatever the scale.
    EXPECT_GT(CountColour(bitmap.Canvas(), Rect(148, 148, 153, 153), clRed), 0);
    EXPECT_EQ(CountColour(bitmap.Canvas(), Rect(0, 0, 300, 49), clRed), 0);
    tbitmap density(300, 300);
    axes.canvas = &density.Canvas();
    axes.DrawNormalCurve(false, clRed, 5, 1, false);
    const int peak = 250 - int(std::lround(2 * 200 * 0.39894228));
    EXPECT_GT(CountColour(density.Canvas(), Rect(148, peak - 2, 153, peak + 3), clRed), 0);
}

TEST_F(NormalCurveTest, TheClassicDistributionRunsFromTheAxisMinimum)
{
    stats::tverdeling chi;
    chi.kind = stats::distkind::ChiSquare;
    chi.int1 = 3;
    // An axis from -2 to 20: the origin's pixel is 50 + 2 / 22 * 200, about 68.
    axes.horizontalaxis = Horizontal(-2, 20, 50, 250, 250);
    const struct {
        const editiontest::tnamededition& edition;
        bool baseline;
    } cases[] = {{editiontest::Tabulon(), false}, {editiontest::Older(), true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.edition.name);
        editiontest::teditionswitch edition(k.edition.edition);
        tbitmap b(300, 300);
        axes.canvas = &b.Canvas();
        stats::DrawDistribution(axes, chi, clBlue);
        EXPECT_EQ(CountColour(b.Canvas(), Rect(51, 249, 65, 252), clBlue) > 0, k.baseline);
        EXPECT_EQ(b.Canvas().Pen.Color, k.baseline ? clBlue : clBlack);
    }

    // Without a peak rule the Classic takes the highest of its points: a binomial's peak, and an
    // exponential that starts at the top of the plot area.
    editiontest::teditionswitch classic(editiontest::Older().edition);
    stats::tverdeling binomial;
    binomial.kind = stats::distkind::Binomial;
    binomial.int1 = 10;
    binomial.real1 = 0.5L;
    axes.horizontalaxis = Horizontal(0, 10, 50, 250, 250);
    axes.verticalaxis.maximum = 0;
    tbitmap b(300, 300);
    axes.canvas = &b.Canvas();
    stats::DrawDistribution(axes, binomial, clBlue);
    EXPECT_NEAR(double(axes.verticalaxis.maximum), 252.0 / 1024, 1e-12);
    stats::tverdeling exponential;
    exponential.kind = stats::distkind::Exponential;
    exponential.real1 = 2;
    axes.horizontalaxis = Horizontal(0, 5, 50, 250, 250);
    tbitmap e(300, 300);
    axes.canvas = &e.Canvas();
    stats::DrawDistribution(axes, exponential, clBlue);
    EXPECT_EQ(axes.verticalaxis.maximum, 2);
    EXPECT_EQ(e.Canvas().Pixel(50, 50), clBlue);
    // Nothing at all to draw: no peak, no curve, no fault.
    stats::tverdeling none;
    none.kind = stats::distkind::Proportion;
    tbitmap n(300, 300);
    axes.canvas = &n.Canvas();
    const QImage blank = n.Image();
    stats::DrawDistribution(axes, none, clBlue);
    EXPECT_EQ(n.Image(), blank);
}

TEST_F(ChartAxesTest, EqualValuesStackIntoOneColumn)
{
    std::vector<stats::tdot> dots(20, stats::tdot{100, 0, false});
    stats::StackDots(dots, 4);
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_TRUE(dots[i].placed);
        EXPECT_EQ(dots[i].height, int(4 + 8 * i)) << i;
    }

    // A dot with no room below the limit waits for the next round.
    std::vector<stats::tdot> two = {{0, 4, true}, {0, 0, false}};
    stats::PlaceStackedDot(two[1], two, 4, 8);
    EXPECT_FALSE(two[1].placed);
    stats::PlaceStackedDot(two[1], two, 4, 16);
    EXPECT_TRUE(two[1].placed);
    EXPECT_EQ(two[1].height, 12);
    // Side by side they touch: the second rests on the slope of the first.
    std::vector<stats::tdot> side = {{0, 4, true}, {6, 0, false}};
    stats::PlaceStackedDot(side[1], side, 4, 100);
    EXPECT_EQ(side[1].height, 4 + int(std::lround(std::sqrt(64.0 - 36.0))));
}

// The rounds exactly as described: each round raises the limit by r and offers every waiting
// dot, in order, to PlaceStackedDot.
void StackByRounds(std::vector<stats::tdot>& dots, int r)
{
    int limit = r;
    for (bool open = true; open;) {
        limit += r;
        open = false;
        for (auto& d : dots) {
            if (d.placed) continue;
            stats::PlaceStackedDot(d, dots, r, limit);
            if (!d.placed) open = true;
        }
    }
}

TEST_F(ChartAxesTest, FastStackingPlacesEveryDotAsTheRoundsDo)
{
    auto rounds = StackByRounds;
    rtl::SetRandSeed(11);
    for (int trial = 0; trial < 40; ++trial) {
        const int r = 1 + rtl::Random(6);
        const int n = 1 + rtl::Random(120);
        const int spread = 1 + rtl::Random(80);
        std::vector<stats::tdot> dots;
        for (int i = 0; i < n; ++i) dots.push_back({rtl::Random(spread) - (trial % 3 == 0 ? 100 : 0), 0, false});
        std::vector<stats::tdot> expected = dots;
        rounds(expected, r);
        stats::StackDots(dots, r);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(dots[size_t(i)].height, expected[size_t(i)].height) << "trial " << trial << " dot " << i;
            ASSERT_TRUE(dots[size_t(i)].placed);
        }
    }
}

TEST_F(ChartAxesTest, StackingMatchesTheRoundsOnHardSets)
{
    // Sets that make the walks long or reorder them: one tall column, two values taking turns
    // (touching or not), values spread wide and dense, radii whose steps can lower the height,
    // far-off offsets, and dots already placed that the others must stack on.
    struct tcase {
        const char* name;
        int r, n;
        std::function<stats::tdot(int)> dot;
    };
    const std::vector<tcase> cases = {
        {"all equal", 4, 300, [](int) { return stats::tdot{100, 0, false}; }},
        {"two touching values in turn", 4, 300, [](int i) { return stats::tdot{i % 2 ? 100 : 105, 0, false}; }},
        {"two values just apart", 4, 200, [](int i) { return stats::tdot{i % 2 ? 100 : 108, 0, false}; }},
        {"two values in turn, wide dots", 10, 200, [](int i) { return stats::tdot{i % 2 ? 100 : 119, 0, false}; }},
        {"spread", 4, 400, [](int i) { return stats::tdot{(i * 37) % 320, 0, false}; }},
        {"spread, wide dots", 10, 300, [](int i) { return stats::tdot{(i * 37) % 320, 0, false}; }},
        {"dense rising", 7, 300, [](int i) { return stats::tdot{i % 23, 0, false}; }},
        {"dense falling", 12, 300, [](int i) { return stats::tdot{(300 - i) % 31, 0, false}; }},
        {"far apart", 3, 200, [](int i) { return stats::tdot{(i % 3) * 1000000000 - 1000000000, 0, false}; }},
        {"some placed before", 5, 200,
         [](int i) { return i % 5 == 0 ? stats::tdot{(i * 7) % 40, 5 + (i * 3) % 30, true} : stats::tdot{(i * 7) % 40, 0, false}; }},
    };
    for (const tcase& c : cases) {
        std::vector<stats::tdot> dots;
        for (int i = 0; i < c.n; ++i) dots.push_back(c.dot(i));
        std::vector<stats::tdot> expected = dots;
        StackByRounds(expected, c.r);
        stats::StackDots(dots, c.r);
        for (int i = 0; i < c.n; ++i) {
            ASSERT_TRUE(dots[size_t(i)].placed) << c.name << " dot " << i;
            ASSERT_EQ(dots[size_t(i)].height, expected[size_t(i)].height) << c.name << " dot " << i;
        }
    }
    // Random sets with every radius up to 12 and offsets anywhere from equal to apart.
    rtl::SetRandSeed(23);
    for (int trial = 0; trial < 300; ++trial) {
        const int r = 1 + rtl::Random(12);
        const int n = 1 + rtl::Random(150);
        const int spread = 1 + rtl::Random(8 * r);
        const int scale = 1 + rtl::Random(3);
        std::vector<stats::tdot> dots;
        for (int i = 0; i < n; ++i) dots.push_back({rtl::Random(spread) * scale, 0, false});
        std::vector<stats::tdot> expected = dots;
        StackByRounds(expected, r);
        stats::StackDots(dots, r);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(dots[size_t(i)].height, expected[size_t(i)].height) << "trial " << trial << " dot " << i;
    }
}

TEST_F(ChartAxesTest, StackingMatchesTheRoundsWhereWalksAreCutShort)
{
    // Walks long enough to be cut short while dots still wait, radii whose steps lower the
    // height, one column with a dot placed in its way, and dots placed far above the rest
    // that make the others wait many rounds.
    struct tcase {
        const char* name;
        int r, n;
        std::function<stats::tdot(int)> dot;
    };
    const std::vector<tcase> cases = {
        {"dense, wide dots", 10, 500, [](int i) { return stats::tdot{(i * 7919) % 13, 0, false}; }},
        // A dot after the walk's last step that rests lower than the walk's end, with placed dots
        // after it in the list that it does not top.
        {"lower than the end, dots after it", 8, 60, [](int i) { return stats::tdot{(i * 13) % 40, 0, false}; }},
        {"thirteen columns in turn", 4, 600, [](int i) { return stats::tdot{(i % 13) * 2, 0, false}; }},
        {"one column, a dot placed before", 4, 60, [](int i) { return stats::tdot{50, i == 30 ? 30 : 0, i == 30}; }},
        {"placed before far up", 3, 200,
         [](int i) { return i % 10 == 0 ? stats::tdot{i % 9, 1000 + i, true} : stats::tdot{i % 9, 0, false}; }},
        {"one placed far up among low ones", 4, 300,
         [](int i) { return i == 7 ? stats::tdot{20, 200, true} : stats::tdot{(i * 11) % 41, 0, false}; }},
        {"a few placed far up", 5, 300,
         [](int i) { return i % 50 == 3 ? stats::tdot{(i * 13) % 60, 100 + 2 * i, true} : stats::tdot{(i * 13) % 60, 0, false}; }},
        // Two placed before, the later one in the list the lower: a walk repaired when a dot
        // comes in before its end runs on past its old steps to the later placed dot.
        {"a repair that runs past the old walk", 2, 12,
         [](int i) {
             static const int offsets[] = {0, 1, 4, 3, 0, 0, 3, 1, 4, 3, 1, 0};
             return i == 5 ? stats::tdot{0, 3, true} : i == 11 ? stats::tdot{0, 4, true} : stats::tdot{offsets[i], 0, false};
         }},
        // The same past a dot the stacking placed, after one placed before far up.
        {"a repair that runs past the old walk to a dot placed since", 5, 13,
         [](int i) {
             static const int offsets[] = {8, 16, 9, 4, 25, 9, 23, 2, 21, 4, 6, 14, 7};
             return i == 8 ? stats::tdot{21, 51, true} : i == 9 ? stats::tdot{4, 9, true} : stats::tdot{offsets[i], 0, false};
         }},
        // Two placed before: a dot comes in before every step of a short walk, which then rises
        // from the bottom at its step.
        {"a dot before every step of a short walk", 1, 12,
         [](int i) {
             static const int offsets[] = {4, 2, 3, 1, 1, 0, 0, 0, 4, 4, 3, 0};
             return i == 4 ? stats::tdot{1, 4, true} : i == 7 ? stats::tdot{0, 6, true} : stats::tdot{offsets[i], 0, false};
         }},
    };
    for (const tcase& c : cases) {
        std::vector<stats::tdot> dots;
        for (int i = 0; i < c.n; ++i) dots.push_back(c.dot(i));
        std::vector<stats::tdot> expected = dots;
        StackByRounds(expected, c.r);
        stats::StackDots(dots, c.r);
        for (int i = 0; i < c.n; ++i) {
            ASSERT_TRUE(dots[size_t(i)].placed) << c.name << " dot " << i;
            ASSERT_EQ(dots[size_t(i)].height, expected[size_t(i)].height) << c.name << " dot " << i;
        }
    }
}

// The stacking of the dots against the plain rounds, dot by dot.
void ExpectStackedAsByRounds(std::vector<stats::tdot> dots, int r, const std::string& name)
{
    std::vector<stats::tdot> expected = dots;
    StackByRounds(expected, r);
    stats::StackDots(dots, r);
    for (size_t i = 0; i < dots.size(); ++i) {
        ASSERT_TRUE(dots[i].placed) << name << " dot " << i;
        ASSERT_EQ(dots[i].height, expected[i].height) << name << " dot " << i;
    }
}

TEST_F(ChartAxesTest, StackingMatchesTheRoundsOverManyColumns)
{
    // Many offsets that touch each other: the placed dot changes the walks of every column
    // within 2r, which its step ends, passes under, or meets where a later step of the same
    // height rests on a dot it tops; radii from 1 to wide, with and without steps that lower
    // the height, and offsets at the ends of the range.
    struct tcase {
        const char* name;
        int r, n;
        std::function<int32_t(int)> offset;
    };
    constexpr int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    const std::vector<tcase> cases = {
        {"spread over 320 pixels", 4, 1200, [](int i) { return (i * 37) % 320; }},
        {"spread, every other pixel", 3, 800, [](int i) { return 2 * ((i * 53) % 150); }},
        {"many offsets, each a few times", 4, 900, [](int i) { return (i * 7919) % 600; }},
        {"radius 1", 1, 800, [](int i) { return (i * 37) % 64; }},
        {"radius 1, neighbours", 1, 400, [](int i) { return i % 3; }},
        {"radius 2, offsets in turn", 2, 600, [](int i) { return (i % 11) * 2 + (i / 11) % 2; }},
        {"radius 6, the last that only rises", 6, 500, [](int i) { return (i * 29) % 90; }},
        {"radius 7, steps that lower", 7, 500, [](int i) { return (i * 29) % 100; }},
        {"wide dots", 30, 300, [](int i) { return (i * 13) % 240; }},
        {"at the top of the range", 4, 400, [](int i) { return most - (i * 37) % 40; }},
        {"at the bottom of the range", 4, 400, [](int i) { return least + (i * 37) % 40; }},
        {"every offset once", 4, 400, [](int i) { return i; }},
        {"every offset once, backwards", 4, 400, [](int i) { return 400 - i; }},
    };
    for (const tcase& c : cases) {
        std::vector<stats::tdot> dots;
        for (int i = 0; i < c.n; ++i) dots.push_back({c.offset(i), 0, false});
        ExpectStackedAsByRounds(dots, c.r, c.name);
    }
    // Each radius up to 12 on a spread set, and random sets with many columns.
    for (int r = 1; r <= 12; ++r) {
        std::vector<stats::tdot> dots;
        for (int i = 0; i < 400; ++i) dots.push_back({(i * 37) % (20 * r), 0, false});
        ExpectStackedAsByRounds(dots, r, "spread, radius " + std::to_string(r));
    }
    rtl::SetRandSeed(41);
    for (int trial = 0; trial < 100; ++trial) {
        const int r = 1 + rtl::Random(8);
        const int n = 1 + rtl::Random(400);
        const int spread = 1 + rtl::Random(60 * r);
        std::vector<stats::tdot> dots;
        for (int i = 0; i < n; ++i) dots.push_back({rtl::Random(spread), 0, false});
        ExpectStackedAsByRounds(dots, r, "trial " + std::to_string(trial));
    }
}

TEST_F(ChartAxesTest, StackingMatchesTheRoundsForEachCountOfColumns)
{
    // Up to sixteen columns the turns are kept in one node, read four, eight, twelve or sixteen
    // at a time, and two to four columns take a loop of their own; more take a tree of nodes,
    // the last one part full. Each count of columns from one to forty, taking turns, all
    // touching each other or in a chain, with and without steps that lower the height.
    for (int columns = 1; columns <= 40; ++columns)
        for (const int r : {1, 4, 7})
            for (const int apart : {1, r + 1}) {
                std::vector<stats::tdot> dots;
                for (int i = 0; i < 12 * columns + 7; ++i) dots.push_back({(i * 7 % columns) * apart, 0, false});
                ExpectStackedAsByRounds(dots, r,
                                        std::to_string(columns) + " columns, radius " + std::to_string(r) + ", " +
                                            std::to_string(apart) + " apart");
            }
}

TEST_F(ChartAxesTest, StackingAfterALargerOneOnTheSameThreadMatchesTheRounds)
{
    // The stacker keeps its lists between stackings and resizes them without clearing: what a
    // larger stacking left in them must not show in the next, smaller one, nor in one with
    // dots placed before.
    std::vector<stats::tdot> large;
    for (int i = 0; i < 5000; ++i) large.push_back({(i * 37) % 320, 0, false});
    stats::StackDots(large, 4);
    std::vector<stats::tdot> small;
    for (int i = 0; i < 300; ++i) small.push_back({i % 2 ? 100 : 105, 0, false});
    ExpectStackedAsByRounds(small, 4, "two touching values after a larger stacking");
    std::vector<stats::tdot> placed;
    for (int i = 0; i < 200; ++i)
        placed.push_back(i % 9 == 0 ? stats::tdot{(i * 13) % 30, 4 + i, true} : stats::tdot{(i * 13) % 30, 0, false});
    ExpectStackedAsByRounds(placed, 3, "some placed before, after a larger stacking");
}

TEST_F(ChartAxesTest, DotPlotOfValueItems)
{
    tbitmap b(400, 300);
    stats::t_as axis;
    std::vector<stats::tsort> values;
    for (int i = 0; i < 20; ++i) values.emplace_back(0, 7, 0);
    values.emplace_back(0, 2, 0);
    values.emplace_back(0, 12, 0);
    stats::DrawDotPlotBitmap(b, axis, &values, nullptr, nullptr, 3, stats::MissingReal, false);
    EXPECT_EQ(axis.x1, 40);
    EXPECT_EQ(axis.x2, 360);
    EXPECT_LE(axis.minimum, 2);
    EXPECT_GE(axis.maximum, 12);
    // The twenty sevens share one offset and stack 6 pixels apart.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(values[size_t(i)].firstclass, values[0].firstclass);
        EXPECT_EQ(values[size_t(i)].secondclass, 3 + 6 * i);
    }
    tcanvas& c = b.Canvas();
    const int x = 40 + values[0].firstclass;
    EXPECT_EQ(c.Pixel(x, axis.y1 - 3), RGB(255, 221, 255));    // the first dot's centre
    EXPECT_EQ(c.Pixel(x, axis.y1 - 3 - 6 * 19), RGB(255, 221, 255));
    EXPECT_EQ(c.Brush.Color, clWhite);
    EXPECT_GT(Ink(c, Rect(330, axis.y1 + 5, 361, b.Height())), 5);  // "bpm" under the right end
}

TEST_F(ChartAxesTest, LabelAxisTicksTheValueLabels)
{
    tbitmap b(300, 100);
    auto yesno = stats::tvariabele::CreateYesNo();  // 1 "Yes", 2 "No"
    stats::t_as a = Horizontal(0.5L, 2.5L, 20, 220, 40);
    stats::DrawLabelAxis(a, b.Canvas(), *yesno);
    EXPECT_DOUBLE_EQ(double(a.tickpixels), 100);
    EXPECT_DOUBLE_EQ(double(a.firsttickpixel), -30);
    tcanvas& c = b.Canvas();
    for (int x : {70, 170}) {
        EXPECT_EQ(c.Pixel(x, 41), clBlack) << x;
        EXPECT_EQ(c.Pixel(x, 42), clBlack) << x;
    }
    EXPECT_GT(Ink(c, Rect(70 - c.TextWidth("Yes") / 2, 44, 70 + c.TextWidth("Yes") / 2 + 1, 44 + a.textheight)), 5);
    EXPECT_EQ(Ink(c, Rect(230, 0, 300, 100)), 0);
}

TEST_F(ChartAxesTest, DotPlotOfACaseVariable)
{
    auto ds = stats::NewDataSet();
    ds->variables->Add(stats::tvariabele::Create("Score", stats::KindInteger));
    stats::LayoutCaseRecord(*ds->variables);
    stats::ResetBlankCase(*ds);
    stats::tvariabele& v = (*ds->variables)[0];
    const int32_t scores[] = {3, 3, 5, stats::MissingInteger, 8, 3};
    for (int32_t x : scores) {
        stats::tpersoon& c = stats::AddCase(*ds);
        stats::tgegrecord h;
        h.intvalue = x;
        stats::SetCaseValue(*ds, v, c, h);
        c.setgroupindex(int32_t(clAqua));
    }
    ds->cases->Items()[4]->setselected(false);  // the 8 takes no part
    tbitmap b(400, 300);
    stats::t_as axis;
    stats::DrawDotPlotBitmap(b, axis, nullptr, ds.get(), &v, 4, stats::MissingReal, true);
    const auto& cases = ds->cases->Items();
    // Whole steps for an integer variable over the observed 3 .. 5.
    EXPECT_LE(axis.minimum, 3);
    EXPECT_GE(axis.maximum, 5);
    EXPECT_EQ(cases[0]->dotoffset(), cases[1]->dotoffset());
    EXPECT_EQ(cases[0]->dotheight(), 4);
    EXPECT_EQ(cases[1]->dotheight(), 12);
    EXPECT_EQ(cases[5]->dotheight(), 20);
    EXPECT_GT(cases[2]->dotoffset(), cases[0]->dotoffset());
    EXPECT_EQ(cases[3]->dotoffset(), -100);  // no value
    EXPECT_EQ(cases[4]->dotoffset(), -100);  // not selected
    EXPECT_TRUE(cases[0]->mark());
    // Each dot in its case's colour.
    EXPECT_EQ(b.Canvas().Pixel(40 + cases[2]->dotoffset(), axis.y1 - 4), clAqua);
    EXPECT_EQ(b.Canvas().Pixel(40 + cases[0]->dotoffset(), axis.y1 - 20), clAqua);
}

TEST_F(ChartAxesTest, DotPlotReferenceWidensSymmetrically)
{
    tbitmap b(400, 300);
    stats::t_as axis;
    std::vector<stats::tsort> values = {{0, 10, 0}, {0, 14, 0}};
    stats::DrawDotPlotBitmap(b, axis, &values, nullptr, nullptr, 3, 20, false);
    // 0.9 * 20 = 18 > 10: the range is 10 .. 22, made symmetric about 20: 10 .. 30.
    EXPECT_LE(axis.minimum, 10);
    EXPECT_GE(axis.maximum, 30);
    const int p = 40 + int(std::lround(double((20 - axis.minimum) / (axis.maximum - axis.minimum) * 320)));
    EXPECT_EQ(b.Canvas().Pixel(p, axis.y1 - 20), clBlack);  // the thick reference line
}

}  // namespace
