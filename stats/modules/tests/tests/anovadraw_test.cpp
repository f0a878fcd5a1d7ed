// The pictures of the analysis-of-variance simulation drawn into bitmaps: dots up to 500 samples
// and a histogram beyond, the separator held within the axis, the sliders each picture places,
// the row headings without a shift, and the means chart turned by its orientation flag.
#include "stats/modules/tests/anovadraw.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "stats/numerics/axisscale.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

tsamplelist Samples(size_t n) {
    tsamplelist list;
    for (size_t i = 0; i < n; ++i) {
        list.push_back(std::make_unique<tuitkomstF>());
        list.back()->value = 0.2L + extended(i % 50) / 20;
    }
    return list;
}

int CountColour(const QImage& img, QColor colour, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixelColor(x, y) == colour;
    return n;
}

tverdeling F(int df1, int df2) {
    tverdeling d;
    d.kind = distkind::F;
    d.int1 = df1;
    d.int2 = df2;
    return d;
}

TEST(AnovaDraw, DotsUpToFiveHundredSamplesThenAHistogram) {
    canvas::tbitmap bitmap;
    t_assen axes;
    tfpanelscale scale;
    tseparatorview view;
    tsamplelist five = Samples(500);
    DrawFPanel(bitmap, 500, 300, axes, F(3, 36), 3, five, nullptr, true, scale, view);
    for (auto& s : five) ASSERT_TRUE(s->placed);
    EXPECT_EQ(five[0]->x, ClampToPixel(five[0]->value * scale.a + scale.b));
    EXPECT_NEAR(double(scale.max), 3.3, 1e-15);
    EXPECT_EQ(scale.bins, 81);
    EXPECT_FALSE(view.drawn);

    tsamplelist more = Samples(501);
    DrawFPanel(bitmap, 500, 300, axes, F(3, 36), 3, more, nullptr, true, scale, view);
    for (auto& s : more) ASSERT_FALSE(s->placed) << "no dot layout beyond 500 samples";
    // The bars stand on the axis in blue.
    EXPECT_GT(CountColour(bitmap.Image(), Qt::blue, QRect(scale.left, scale.axisy - 20, scale.right - scale.left, 20)), 200);
}

// Samples heaped in one bin stand denser than the distribution's peak: the density axis reaches
// up to the highest bar, and no bar rises above the axis's top.
TEST(AnovaDraw, HistogramBarsStayWithinTheDensityAxis) {
    canvas::tbitmap bitmap;
    t_assen axes;
    tfpanelscale scale;
    tseparatorview view;
    tsamplelist heaped;
    for (int i = 0; i < 2000; ++i) {
        heaped.push_back(std::make_unique<tuitkomstF>());
        heaped.back()->value = i < 1800 ? 1.0L : 0.2L + extended(i % 50) / 20;
    }
    DrawFPanel(bitmap, 500, 300, axes, F(3, 36), 3, heaped, nullptr, true, scale, view);
    const QImage img = bitmap.Image();
    EXPECT_GT(CountColour(img, Qt::blue, QRect(scale.left, scale.vtop, scale.right - scale.left, scale.axisy - scale.vtop + 1)), 0);
    // Above the heaped bar (the blue title stands further right).
    const int bar = int(1.0L * scale.a + scale.b);
    EXPECT_EQ(CountColour(img, Qt::blue, QRect(bar - 3, 0, 7, scale.vtop - 1)), 0) << "a bar above the axis's top";
    EXPECT_GT(CountColour(img, Qt::blue, QRect(bar - 3, scale.vtop, 7, 10)), 0) << "the heaped bar reaches the top";
    EXPECT_GE(scale.vmax, axes.verticalaxis.maximum);
}

TEST(AnovaDraw, SeparatorStaysOnTheAxisAndCountsTheSamples) {
    canvas::tbitmap bitmap;
    t_assen axes;
    tfpanelscale scale;
    tseparatorview view;
    t_schuif separator;
    separator.value = 1000;  // dragged far beyond the right end
    tsamplelist none;
    DrawFPanel(bitmap, 500, 300, axes, F(3, 36), 3, none, &separator, true, scale, view);
    EXPECT_EQ(separator.value, scale.max);
    EXPECT_EQ(view.x, scale.right);
    EXPECT_TRUE(view.drawn);
    EXPECT_EQ(view.left + view.right, 0);
    EXPECT_NEAR(double(view.tail), 1 - double(F(3, 36).Cumulative(scale.max)), 1e-15);
    // The handle is yellow.
    EXPECT_GT(CountColour(bitmap.Image(), Qt::yellow, QRect(view.x - 4, scale.axisy, 9, 9)), 20);

    tsamplelist list = Samples(10);
    separator.value = list[3]->value;
    DrawFPanel(bitmap, 500, 300, axes, F(3, 36), 3, list, &separator, true, scale, view);
    int left = 0, right = 0;
    SeparatorCounts(list, separator.value, left, right);
    EXPECT_EQ(view.left, left);
    EXPECT_EQ(view.right, right);
}

TEST(AnovaDraw, PicturesPlaceTheSlidersTheyUse) {
    canvas::tbitmap bitmap;
    t_assen axes;
    std::vector<tsliderplace> places;
    for (int k : {2, 10}) {
        rtl::SetRandSeed(k);
        t_anova x(k, 5, 50, 10);
        DrawGroupPicture(bitmap, 600, 900, x, axes, places);
        ASSERT_EQ(places.size(), 10u);
        for (const tsliderplace& p : places) EXPECT_EQ(p.visible, p.tag <= k) << p.tag;
        EXPECT_LT(places[1].top, places[k - 1].top + (k == 2 ? 1 : 0));
    }
    t_twoanova x(5, 4, 5, 50, 10);
    for (bool interaction : {false, true}) {
        DrawCellPicture(bitmap, 900, 900, x, axes, interaction, places);
        ASSERT_EQ(places.size(), 35u);
        int visible = 0;
        for (const tsliderplace& p : places) visible += p.visible;
        EXPECT_EQ(visible, interaction ? 35 : 10);
    }
    t_twoanova small(2, 4, 3, 50, 10);
    DrawCellPicture(bitmap, 900, 900, small, axes, true, places);
    int cells = 0, shifts = 0;
    for (const tsliderplace& p : places) (p.tag >= 100 ? cells : shifts) += p.visible;
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(shifts, 5);
}

TEST(AnovaDraw, OnlyAShiftedRowShowsItsShift) {
    canvas::tbitmap bitmap;
    t_assen axes;
    std::vector<tsliderplace> places;
    rtl::SetRandSeed(4);
    t_twoanova x(3, 4, 3, 50, 10);
    DrawCellPicture(bitmap, 900, 700, x, axes, false, places);
    const QImage plain = bitmap.Image().copy();
    x.roweffects[0] = 0.5;
    x.Compute();
    DrawCellPicture(bitmap, 900, 700, x, axes, false, places);
    const QImage shifted = bitmap.Image().copy();
    // The row's slider sits beside "Row 1"; the shift line stands two lines above that.
    const int rowlabel = places[size_t(x.c)].top + AnovaPictureTop - 25;
    const QRect above(2, rowlabel - 30, 60, 24);
    const int area = above.width() * above.height();
    EXPECT_EQ(CountColour(plain, Qt::white, above), area);
    EXPECT_LT(CountColour(shifted, Qt::white, above), area - 20);
}

TEST(AnovaDraw, MeansChartTurnsWithItsFlag) {
    canvas::tbitmap bitmap;
    t_as axis;
    rtl::SetRandSeed(6);
    t_twoanova x(4, 5, 3, 50, 10);
    DrawMeansChart(bitmap, 400, 250, x, axis);
    const QImage rows = bitmap.Image().copy();
    // A line per row: the first row's colour is red.
    EXPECT_GT(CountColour(rows, Qt::red), 20);
    x.interactionshown = 0;
    DrawMeansChart(bitmap, 400, 250, x, axis);
    EXPECT_NE(rows, bitmap.Image());
    EXPECT_GT(CountColour(bitmap.Image(), Qt::black), CountColour(rows, Qt::black));
}

}  // namespace
}  // namespace stats
