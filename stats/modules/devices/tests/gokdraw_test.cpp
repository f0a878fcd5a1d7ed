// The guessing game's set-up pictures drawn into images: the pools as balls and as bars, the
// proportions as two-bar charts, the normal curves and their axes, and what a pool without
// numbers or an unusable SD leaves of them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/rtl/rtl.h"
#include "stats/modules/devices/gokdraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

const QRgb Orange = qRgb(255, 128, 0);
const QRgb Blue = qRgb(0, 0, 255);

tgoksizes Sizes(int w = 420, int h = 300) {
    tgoksizes s;
    s.pool1w = s.pool2w = s.dist1w = s.dist2w = w;
    s.pool1h = s.pool2h = s.dist1h = s.dist2h = h;
    s.curvesw = 2 * w;
    s.curvesh = h;
    return s;
}

int Count(const QImage& p, QRgb c) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == c;
    return n;
}

// The highest row of the colour in the columns x - 1 .. x + 1, or -1.
int TopOf(const QImage& p, int x, QRgb c) {
    for (int y = 0; y < p.height(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < p.width() && p.pixel(x + dx, y) == c) return y;
    return -1;
}

TEST(GuessingGamePictures, DefaultPoolsAsBalls) {
    rtl::SetRandSeed(6019);
    tgok g;
    tgokpictures p;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, false, true, Sizes()));
    ASSERT_EQ(p.balls.places1.size(), 6u);
    ASSERT_EQ(p.balls.places2.size(), 16u);
    EXPECT_GE(p.balls.radius, 10);
    // Every number once in its slots, and every ball inside its box.
    EXPECT_EQ(std::set<int32_t>(p.balls.order1.begin(), p.balls.order1.end()), (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(std::set<int32_t>(p.balls.order2.begin(), p.balls.order2.end()).size(), 16u);
    for (const auto* places : {&p.balls.places1, &p.balls.places2})
        for (const tposition& b : *places) {
            EXPECT_GT(b.x - p.balls.radius, 420 / 20);
            EXPECT_LT(b.x + p.balls.radius, 19 * 420 / 20);
            EXPECT_GT(b.y - p.balls.radius, 300 / 10);
            EXPECT_LT(b.y + p.balls.radius, 9 * 300 / 10);
        }
    EXPECT_GT(Count(p.pool1.Image(), Orange), 100);
    EXPECT_EQ(Count(p.pool1.Image(), Blue), 0);
    EXPECT_GT(Count(p.pool2.Image(), Blue), 100);

    // A redraw keeps the places; a new size places the balls anew.
    const auto kept = p.balls.places1;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, false, false, Sizes()));
    EXPECT_EQ(p.balls.places1[0].x, kept[0].x);
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, false, false, Sizes(600, 400)));
    EXPECT_EQ(p.pool1.Width(), 600);
    bool moved = false;
    for (size_t i = 0; i < kept.size(); ++i) moved = moved || kept[i].x != p.balls.places1[i].x || kept[i].y != p.balls.places1[i].y;
    EXPECT_TRUE(moved);

    // A line with a letter is left out; a list that does not read draws nothing.
    g.lines1 = {"Three 3", "1 2"};
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, false, true, Sizes()));
    EXPECT_EQ(p.balls.places1.size(), 2u);
    g.lines1 = {"1 . 2"};
    const QImage before = p.pool1.Image();
    EXPECT_FALSE(tekenvaas(p, g, tgokpage::pool, false, true, Sizes(500, 300)));
    EXPECT_EQ(p.pool1.Image(), before);
    // A pool without numbers is its empty box.
    g.lines1 = {"1 2"};
    g.lines2 = {};
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, false, true, Sizes()));
    EXPECT_TRUE(p.balls.places2.empty());
    EXPECT_GT(Count(p.pool2.Image(), Blue), 100);
}

TEST(GuessingGamePictures, DefaultPoolsAsBars) {
    tgok g;
    tgokpictures p;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, true, false, Sizes()));
    // The axes drawn again to read them: values 1 .. 6, frequencies 0 .. 0.21 in 7 steps.
    t_assen axes;
    tgokscale scale;
    canvas::tbitmap b;
    DrawPoolAxes(b, 420, 300, g, axes, scale);
    EXPECT_EQ(axes.horizontalaxis.minimum, 1);
    EXPECT_EQ(axes.horizontalaxis.maximum, 6);
    EXPECT_EQ(scale.Pixel(1), axes.horizontalaxis.x1);
    EXPECT_EQ(scale.Pixel(6), axes.horizontalaxis.x2);
    DrawPoolBars(b, g, 1, axes, scale, GokColour1);
    const t_as& v = axes.verticalaxis;
    EXPECT_EQ(v.tickcount, 7);
    EXPECT_NEAR(double(v.maximum), 0.21, 1e-12);
    const double height = v.y2 - v.y1;
    auto top = [&](double share) { return int(std::lround(v.y2 - height * share / 0.21)); };
    for (int value = 1; value <= 6; ++value) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(TopOf(p.pool1.Image(), scale.Pixel(value), Orange), top(1.0 / 6), 2);
        const double share = (value == 2 || value == 5) ? 2.0 / 16 : 3.0 / 16;
        EXPECT_NEAR(TopOf(p.pool2.Image(), scale.Pixel(value), Blue), top(share), 2);
    }
    // A pool without numbers shows its axes and no bar.
    g.lines2 = {"None"};
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, true, false, Sizes()));
    EXPECT_EQ(Count(p.pool2.Image(), Blue), 0);
    EXPECT_GT(Count(p.pool1.Image(), Orange), 0);
    // Neither holds numbers: the axes over 0 .. 1, nothing divided by zero.
    g.lines1 = {};
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::pool, true, false, Sizes()));
    EXPECT_EQ(Count(p.pool1.Image(), Orange), 0);
}

TEST(GuessingGamePictures, PoolAxisEndsHoldEveryNumber) {
    struct tcase {
        std::string pool1, pool2;
    };
    for (const tcase& t : {tcase{"1 2 3", "7"}, tcase{"0.5 1.25", "3.75"}, tcase{"5", "5"}, tcase{"-12 40", "3"},
                           tcase{"100 250", "990"}}) {
        SCOPED_TRACE(t.pool1 + " | " + t.pool2);
        tgok g;
        g.lines1 = {t.pool1};
        g.lines2 = {t.pool2};
        ASSERT_TRUE(g.ParseNumberList());
        t_assen axes;
        tgokscale scale;
        canvas::tbitmap b;
        DrawPoolAxes(b, 500, 300, g, axes, scale);
        EXPECT_LE(axes.horizontalaxis.minimum, g.valuemin);
        EXPECT_GE(axes.horizontalaxis.maximum, g.valuemax);
        EXPECT_GE(scale.Pixel(g.valuemin), axes.horizontalaxis.x1);
        EXPECT_LE(scale.Pixel(g.valuemax), axes.horizontalaxis.x2);
    }
}

TEST(GuessingGamePictures, ProportionsAsTwoBarCharts) {
    tgok g;
    tgokpictures p;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::proportions, true, false, Sizes()));
    canvas::tbitmap probe(10, 10);
    const int h = probe.Canvas().TextHeight("h");
    const int base = 300 - 3 * h, full = base - h;
    auto bar = [&](const QImage& img, int x, QRgb c) { return base - TopOf(img, x, c); };
    EXPECT_NEAR(bar(p.dist1.Image(), 5 * h, Orange), full / 2.0, 1.5);
    EXPECT_NEAR(bar(p.dist1.Image(), 420 - 5 * h, Orange), full / 2.0, 1.5);
    EXPECT_NEAR(bar(p.dist2.Image(), 5 * h, Blue), 0.4 * full, 1.5);
    EXPECT_NEAR(bar(p.dist2.Image(), 420 - 5 * h, Blue), 0.6 * full, 1.5);
    // As balls: a population of Black and White in a frame of the distribution's colour.
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::proportions, false, false, Sizes()));
    EXPECT_GT(Count(p.dist1.Image(), qRgb(0, 0, 0)), 500);
    EXPECT_GT(Count(p.dist2.Image(), Blue), 100);
    EXPECT_EQ(p.dist2.Width(), 420);
}

TEST(GuessingGamePictures, NormalCurvesAndTheirAxes) {
    tgok g;
    tgokpictures p;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::normal, false, false, Sizes()));
    EXPECT_EQ(p.axes.horizontalaxis.minimum, 5);
    EXPECT_EQ(p.axes.horizontalaxis.maximum, 40);
    EXPECT_DOUBLE_EQ(double(p.axes.verticalaxis.maximum), 0.08);
    EXPECT_EQ(p.scale.Pixel(5), p.axes.horizontalaxis.x1);
    EXPECT_EQ(p.scale.Pixel(40), p.axes.horizontalaxis.x2);
    const QImage& img = p.curves.Image();
    // The peak of curve 1 lies over 20, a little under the axis top (0.0798 of 0.08).
    const t_as& v = p.axes.verticalaxis;
    EXPECT_NEAR(TopOf(img, p.scale.Pixel(20), Orange), v.y1 + (v.y2 - v.y1) * (1 - 0.0798 / 0.08), 3);
    EXPECT_GT(Count(img, Blue), 50);
    // The mean markers under the axis.
    EXPECT_EQ(img.pixel(p.scale.Pixel(25), p.axes.horizontalaxis.y1 + 4), Blue);

    // An SD not above 0.001 is not drawn and takes no part in the range.
    g.sd1 = 0.001L;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::normal, false, false, Sizes()));
    EXPECT_EQ(Count(p.curves.Image(), Orange), 0);
    EXPECT_EQ(p.axes.horizontalaxis.minimum, 10);
    g.sd2 = -1;
    ASSERT_TRUE(tekenvaas(p, g, tgokpage::normal, false, false, Sizes()));
    EXPECT_EQ(Count(p.curves.Image(), Blue), 0);
}

}  // namespace
}  // namespace stats
