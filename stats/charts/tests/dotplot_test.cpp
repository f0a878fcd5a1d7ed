// The dot plot without a window: stacking (fast against the plain rounds), the axis, the panels
// of a division, the separators' counts, the box-plot overlay, the hit tests and the drawn image.
#include "stats/charts/dotplot.h"

#include <random>

#include <gtest/gtest.h>

#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/tests/dotrounds.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace chartdata;

int CountColour(canvas::tbitmap& b, canvas::TColor colour)
{
    const QImage& img = *b.Canvas().Image();
    const QRgb want = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

int Ink(canvas::tbitmap& b, canvas::TRect r)
{
    const QImage& img = *b.Canvas().Image();
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += qGray(img.pixel(x, y)) < 160;
    return n;
}

class DotPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        ds = DataSet();
        plot.Geometry = {600, 400, 610, 0};
    }
    void TearDown() override { CurrentProfile = nullptr; }

    void Show(int variable)
    {
        plot.Variable = &Var(*ds, variable);
        plot.maakuitvoer(*ds);
        plot.prepareform(*ds, bitmap, canvas::clWhite);
    }
    tpersoon& Case(int i) { return *ds->cases->Items()[size_t(i)]; }

    tinstelobject profile;
    std::unique_ptr<tsetup> ds;
    tdotplot plot;
    canvas::tbitmap bitmap;
};

TEST(DotStacking, RestsStacksAndColumns)
{
    const int r = 5;
    struct Case {
        std::vector<int32_t> xs;
        std::vector<int32_t> heights;
    } cases[] = {
        {{100, 100, 100, 100}, {r, 3 * r, 5 * r, 7 * r}},     // one column: r, 3r, 5r ...
        {{100, 110}, {r, r}},                                  // 2r apart: both on the axis
        {{100, 105}, {r, r + 9}},                              // closer: the later one on top
        {{105, 100}, {r, r + 9}},
    };
    for (const Case& c : cases) {
        std::vector<tstackdot> dots;
        for (int32_t x : c.xs) dots.push_back({x, 0, 0, false});
        StackDotPlot(dots, r);
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_TRUE(dots[i].placed);
            EXPECT_EQ(dots[i].height, c.heights[i]) << "dot " << i << " of " << c.xs.size();
        }
    }
    // Groups never touch.
    std::vector<tstackdot> two = {{100, 0, 0, false}, {100, 1, 0, false}};
    StackDotPlot(two, r);
    EXPECT_EQ(two[1].height, r);
}

TEST(DotStacking, SameAsThePlainRoundsAndNotTheOtherRule)
{
    std::mt19937 random(37);
    for (int trial = 0; trial < 60; ++trial) {
        const int r = 1 + int(random() % 8);
        const int n = 1 + int(random() % 300);
        const int width = 1 + int(random() % 400);
        const int groups = 1 + int(random() % 3);
        std::vector<tstackdot> fast;
        for (int i = 0; i < n; ++i) fast.push_back({int32_t(random() % width), int32_t(random() % groups), 0, false});
        std::vector<tstackdot> plain = fast;
        const int32_t top = StackDotPlot(fast, r);
        EXPECT_EQ(top, dotrounds::PlainStack(plain, r));
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(fast[size_t(i)].placed);
            ASSERT_EQ(fast[size_t(i)].height, plain[size_t(i)].height) << "trial " << trial << " dot " << i;
        }
    }
    // Where the two rules differ: the third dot is free of the first, so it rests on the axis here,
    // while the rule without the pass on the axis stacks it on the second.
    std::vector<tstackdot> here = {{0, 0, 0, false}, {9, 0, 0, false}, {18, 0, 0, false}};
    StackDotPlot(here, 5);
    std::vector<tdot> other = {{0, 0, false}, {9, 0, false}, {18, 0, false}};
    StackDots(other, 5);
    EXPECT_EQ(here[2].height, 5);
    EXPECT_EQ(here[1].height, 9);
    EXPECT_EQ(other[2].height, 13);
}

TEST_F(DotPlot, IntegerValuesStackOnTheirTickWithHalfAUnitOfRoom)
{
    for (int i = 0; i < 3; ++i) AddCase(*ds, 1.5, 4);
    AddCase(*ds, 2.5, 7);
    Show(N);
    EXPECT_FALSE(plot.Axis.fixedticks);
    EXPECT_EQ(plot.Axis.tickstep, 1);
    EXPECT_EQ(plot.Axis.maximum, 7.5L);
    EXPECT_EQ(plot.Axis.minimum, plot.Axis.firsttick - 0.5L);
    const int r = plot.Radius;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Case(i).dotoffset(), Case(0).dotoffset());
        EXPECT_EQ(Case(i).dotheight(), (2 * i + 1) * r);
        EXPECT_TRUE(Case(i).mark());
    }
    EXPECT_EQ(plot.MaxHeight, 5 * r);
    EXPECT_EQ(plot.ValueCount, 4);
    // A real variable gets whole steps from its start.
    Show(X);
    EXPECT_TRUE(plot.Axis.fixedticks);
    EXPECT_LE(plot.Axis.minimum, 1.5L);
    EXPECT_GE(plot.Axis.maximum, 2.5L);
}

TEST_F(DotPlot, TwoThousandValuesAreDrawnOneMoreIsRefused)
{
    for (int i = 0; i < 2000; ++i) AddCase(*ds, i % 50, i % 20);
    Show(N);
    EXPECT_EQ(plot.ValueCount, 2000);
    EXPECT_GT(CountColour(bitmap, canvas::clGreen), 1000);
    EXPECT_TRUE(Case(1999).mark());

    AddCase(*ds, 1, 1);
    Show(N);
    EXPECT_EQ(plot.ValueCount, 2001);
    EXPECT_EQ(CountColour(bitmap, canvas::clGreen), 0);
    EXPECT_FALSE(Case(0).mark());
    // The message and nothing else: no axis, no caption.
    EXPECT_GT(Ink(bitmap, canvas::Rect(100, 100, 400, 130)), 20);
    EXPECT_EQ(Ink(bitmap, canvas::Rect(0, 140, 600, 400)), 0);
}

TEST_F(DotPlot, PanelsOfADivision)
{
    // g x h gives 2 x 3 groups; (b, r) stays empty.
    const int pairs[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {1, 1}};
    for (const auto& p : pairs) AddCase(*ds, 2, 3, p[0], p[1]);
    Divide(*ds, true);
    plot.PerGroup = true;
    plot.schoneschuiven(*ds);
    plot.View.separators = true;
    Show(X);
    EXPECT_EQ(plot.PanelColumns, 3);
    EXPECT_EQ(plot.PanelRows, 2);
    EXPECT_EQ(plot.Statistics.size(), 6u);
    EXPECT_EQ(plot.Statistics[1].text, "a q");
    ASSERT_EQ(plot.Separators.size(), 6u);
    // Each separator counts its own group; the empty group's counts nothing (and shows no label).
    for (const auto& s : plot.Separators) {
        const int k = s->FirstClass * 3 + s->SecondClass;
        EXPECT_EQ(s->GroupCount, k == 0 ? 2 : (k == 5 ? 0 : 1)) << k;
    }
    // The dots of a group take its colour.
    EXPECT_GT(CountColour(bitmap, SeriesPalette(3)), 20);
    EXPECT_EQ(Case(3).groupindex(), 3);

    // Four groups: two columns; h with a fourth label.
    AddLabels(Var(*ds, H), {{4, "s"}});
    ApplyDivision(*ds, LabelGrouping(Var(*ds, H)), nullptr);
    Show(X);
    EXPECT_EQ(plot.PanelColumns, 2);
    EXPECT_EQ(plot.PanelRows, 2);

    // A division without classes: one empty panel, nothing divided by zero.
    auto none = LabelGrouping(Var(*ds, G));
    none->titles.clear();
    ApplyDivision(*ds, std::move(none), nullptr);
    plot.schoneschuiven(*ds);
    Show(X);
    EXPECT_EQ(plot.PanelColumns, 1);
    EXPECT_EQ(plot.PanelRows, 1);
    EXPECT_EQ(plot.ValueCount, 0);
    EXPECT_GT(Ink(bitmap, canvas::Rect(40, plot.Axis.y1, 560, plot.Axis.y1 + 1)), 400);
}

TEST_F(DotPlot, AWindowOpenedPerGroupStartsWithoutSeparators)
{
    for (int i = 0; i < 6; ++i) AddCase(*ds, i, 1, 1 + i % 2);
    Divide(*ds, false);
    plot.PerGroup = true;  // the opener's divided flag; the separator made at creation is the one plot's
    plot.View.separators = true;
    Show(X);
    EXPECT_EQ(CountColour(bitmap, canvas::clLime), 0);
    // A press just below a panel's axis adds one there.
    const int y = plot.Axis.y1 + 10;
    int32_t c1 = 0, c2 = 0;
    plot.bepaalpositie(*ds, 100, y, c1, c2);
    const int axis = plot.Axis.y1;
    plot.Press(*ds, 100, axis + 10, false);
    ASSERT_EQ(plot.Separators.size(), 2u);
    EXPECT_EQ(plot.Separators.back()->FirstClass, c1);
    plot.prepareform(*ds, bitmap, canvas::clWhite);
    EXPECT_GT(CountColour(bitmap, canvas::clLime), 20);
}

TEST_F(DotPlot, SeparatorsCountBelowBetweenAndAbove)
{
    for (int v = 0; v <= 10; ++v) AddCase(*ds, v);
    plot.View.separators = true;
    Show(X);
    ASSERT_EQ(plot.Axis.minimum, 0);
    const extended range = plot.Axis.maximum - plot.Axis.minimum;
    tdotseparator& middle = *plot.Separators.front();
    EXPECT_EQ(middle.GroupCount, 11);
    EXPECT_EQ(middle.BelowCount, int32_t(std::ceil(range / 2)));

    // A second separator by a press under the axis at value 8 (from one inclusive to the next
    // exclusive), then one left of the axis start that counts nothing below it.
    const int axis = plot.Axis.y1;
    const int x8 = plot.Axis.x1 + int(rtl::Round(7.5L / range * (plot.Axis.x2 - plot.Axis.x1)));
    plot.Press(*ds, x8, axis + 5, false);
    plot.Press(*ds, 10, axis + 5, false);
    plot.drawdotplot(*ds, bitmap, canvas::clWhite);
    ASSERT_EQ(plot.Separators.size(), 3u);
    const tdotseparator& left = *plot.Separators[0];
    EXPECT_LT(left.Position, 0);
    EXPECT_LT(left.X, plot.Axis.x1);
    EXPECT_EQ(left.BelowCount, 0);
    EXPECT_EQ(plot.Separators[1]->Previous, &left);
    EXPECT_EQ(plot.Separators[2]->BelowCount, 8);
    EXPECT_EQ(plot.Separators[2]->Next, nullptr);

    // The counts follow a drag.
    tdotseparator* dragged = plot.Separators[2].get();
    plot.ActiveSeparator = dragged;
    ASSERT_TRUE(plot.Drag(*ds, plot.Axis.x2 + 50, axis - 5));
    plot.drawdotplot(*ds, bitmap, canvas::clWhite);
    EXPECT_EQ(dragged->Position, 1);
    EXPECT_EQ(dragged->BelowCount, plot.Axis.maximum > 10 ? 11 : 10);

    // Labels: counts, or percentages with two decimals.
    EXPECT_EQ(plot.SeparatorLabel(1, 3), "1");
    plot.View.percentages = true;
    EXPECT_EQ(plot.SeparatorLabel(1, 3), "33.33 %");
    EXPECT_EQ(plot.SeparatorLabel(3, 3), "100.00 %");
}

TEST_F(DotPlot, SeparatorsAreFoundDeletedAndTheMenuComesOnRightPress)
{
    for (int v = 0; v <= 10; ++v) AddCase(*ds, v);
    plot.View.separators = true;
    Show(X);
    const tdotseparator* s = plot.Separators.front().get();
    const int axis = plot.Axis.y1;
    EXPECT_TRUE(plot.Press(*ds, s->X + 2, axis - 3, true));  // the right button (or Ctrl): the menu
    EXPECT_EQ(plot.ActiveSeparator, s);
    EXPECT_FALSE(plot.Press(*ds, s->X + 2, axis - 3, false));
    EXPECT_EQ(plot.LastHitSeparator, s);
    // A double click at the separator's foot deletes it; elsewhere it does not.
    plot.DownX = s->X + 20;
    EXPECT_FALSE(plot.DoubleClick());
    plot.DownX = s->X + 2;
    EXPECT_TRUE(plot.DoubleClick());
    EXPECT_TRUE(plot.Separators.empty());
    EXPECT_EQ(plot.LastHitSeparator, nullptr);
    EXPECT_EQ(plot.ActiveSeparator, nullptr);
}

TEST_F(DotPlot, BoxPlotOverlay)
{
    plot.View.boxplot = true;
    plot.View.medianinterval = true;
    plot.View.dots = false;
    for (int v : {1, 2, 3, 4}) AddCase(*ds, v);
    Show(X);
    // Four values: crosses only, no box and no median interval.
    EXPECT_EQ(CountColour(bitmap, canvas::clYellow), 0);
    EXPECT_EQ(CountColour(bitmap, canvas::clGreen), 0);
    const int mid = plot.Axis.y2 - 4 * plot.Axis.textheight + (3 * plot.Axis.textheight) / 2;
    EXPECT_GT(Ink(bitmap, canvas::Rect(40, mid - 5, 560, mid + 6)), 30);

    for (int v : {5, 6, 30}) AddCase(*ds, v);
    plot.View.outliers = true;
    Show(X);
    EXPECT_GT(CountColour(bitmap, canvas::clYellow), 100);
    EXPECT_GT(CountColour(bitmap, canvas::clGreen), 20);
    // 30 is an outlier: a cross beyond the whisker, at its own place.
    const int x30 = plot.Axis.x1 + int(rtl::Round((30 - plot.Axis.minimum) * (plot.Axis.x2 - plot.Axis.x1) /
                                                  (plot.Axis.maximum - plot.Axis.minimum)));
    EXPECT_GT(Ink(bitmap, canvas::Rect(x30 - 5, mid - 5, x30 + 6, mid + 6)), 10);
    EXPECT_EQ(Ink(bitmap, canvas::Rect(x30 - 40, mid, x30 - 10, mid + 1)), 0);
}

TEST_F(DotPlot, APressOnADotSelectsItsCaseWithoutStackingAgain)
{
    for (int v : {1, 1, 5, 7, 7, 7, 9, 2, 3, 4}) AddCase(*ds, v, v);
    Show(N);
    EXPECT_EQ(plot.StackCount(), 1);
    const tpersoon& c = Case(2);
    const int x = plot.Axis.x1 + c.dotoffset();
    const int y = plot.Axis.y1 - int(rtl::Round(c.dotheight() * plot.HeightScale));
    plot.Press(*ds, x + 1, y - 1, false);
    EXPECT_EQ(plot.SelectedCase, 2);
    // The window then recomputes and redraws; the heights are kept.
    plot.maakuitvoer(*ds);
    plot.prepareform(*ds, bitmap, canvas::clWhite);
    plot.View.boxplot = true;
    plot.prepareform(*ds, bitmap, canvas::clWhite);
    EXPECT_EQ(plot.StackCount(), 1);
    // A new radius stacks again.
    plot.Radius = 8;
    plot.prepareform(*ds, bitmap, canvas::clWhite);
    EXPECT_EQ(plot.StackCount(), 2);
    EXPECT_EQ(Case(5).dotheight(), 5 * 8);
}

// A press that selects another dot redraws the picture only around the old and the new
// selection; the picture is the one a whole redraw gives, in one plot and per group, with touching
// dots, the box plot and separators over them. Anything else drawn on the bitmap since, or no new
// selection, asks for the whole redraw.
TEST_F(DotPlot, ASelectionRedrawnAroundItsDotsIsTheWholePicture)
{
    for (int i = 0; i < 60; ++i) AddCase(*ds, 1 + i % 7, 1 + i % 4, 1 + i % 2, 1);
    plot.View.boxplot = true;
    plot.View.separators = true;
    for (const bool perGroup : {false, true}) {
        SCOPED_TRACE(perGroup ? "per group" : "one plot");
        Divide(*ds, perGroup);
        plot.PerGroup = perGroup;
        plot.schoneschuiven(*ds);
        plot.SelectedCase = -1;
        Show(N);
        for (const int k : {4, 8, 0, 8}) {  // 4 and 8 touch in one stack
            SCOPED_TRACE(k);
            const int previous = plot.SelectedCase;
            int x = 0, y = 0;
            for (int px = 0; px < bitmap.Width() && !x; ++px)  // the dot of case k in its panel
                for (int py = 0; py < bitmap.Height() && !x; ++py) {
                    const int32_t was = plot.SelectedCase;
                    plot.SelectedCase = -1;
                    int32_t c1 = 0, c2 = 0;
                    plot.bepaalpositie(*ds, px, py, c1, c2);
                    const bool hit = std::abs(plot.Axis.x1 + Case(k).dotoffset() - px) == 0 &&
                                     std::abs(plot.Axis.y1 - int(Case(k).dotheight() * plot.HeightScale) - py) == 0;
                    plot.SelectedCase = was;
                    if (hit) x = px, y = py;
                }
            ASSERT_GT(x, 0);
            const size_t separators = plot.Separators.size();
            plot.Press(*ds, x, y, false);
            ASSERT_EQ(plot.Separators.size(), separators);
            ASSERT_EQ(plot.SelectedCase, k);
            ASSERT_TRUE(plot.RedrawSelection(*ds, bitmap, previous));
            const QImage patched = *bitmap.Canvas().Image();
            canvas::tbitmap whole;
            plot.drawdotplot(*ds, whole, canvas::clWhite);
            EXPECT_TRUE(patched == *whole.Canvas().Image());
            plot.drawdotplot(*ds, bitmap, canvas::clWhite);
        }
        EXPECT_FALSE(plot.RedrawSelection(*ds, bitmap, plot.SelectedCase));  // nothing selected anew
        bitmap.Canvas().FillRect(canvas::Rect(0, 0, 5, 5));                  // another picture
        EXPECT_FALSE(plot.RedrawSelection(*ds, bitmap, -1));
    }
}

TEST_F(DotPlot, TinyWindowsAndEqualValuesDivideByNothing)
{
    for (int i = 0; i < 5; ++i) AddCase(*ds, 3, 3);
    plot.View.separators = true;
    plot.View.boxplot = true;
    for (const tdotgeometry g : {tdotgeometry{1, 1, 0, 0}, tdotgeometry{60, 40, 60, 0}, tdotgeometry{600, 400, 610, 0}}) {
        plot.Geometry = g;
        Show(X);
        EXPECT_GT(plot.Axis.maximum, plot.Axis.minimum);
        EXPECT_GE(plot.HeightScale, 0);
        EXPECT_LE(plot.HeightScale, 1);
        int32_t c1 = 0, c2 = 0;
        plot.bepaalpositie(*ds, 5, 5, c1, c2);
        plot.Press(*ds, 5, plot.Axis.y1 + 5, false);
    }
}

}  // namespace
}  // namespace stats
