// The randomisation test's pictures drawn into images: the data axis, the pool, dots against the
// histogram, its classes and count scale, the separator and the boxplot.
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace randomtestdraw_test {

// Draws the top, middle and bottom pictures of the randomisation test into bitmaps and checks
// their pixels together with what the drawing leaves in roll and run. tekendotplot handles the
// typed groups or, while running, the pool. The tests of the lower pictures call it first, then
// make reallocations with NewReallocation and set showncount by hand to the number to show.
// tekenshuffle and tekensample draw from that state, and tekensample also puts the separator's
// position, value and counts in order.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb Yellow = qRgb(255, 255, 0);

// The groups are prepared here from their default lines, so a test that changes linesA or linesB
// has to call PrepareRandomisationTest again before drawing.
struct Fixture {
    Fixture() { roll.PrepareRandomisationTest(false); }
    tRoll roll;
    trandomtestrun run;
    canvas::tbitmap top{800, 300}, middle{800, 300}, bottom{800, 300};
};

// Two equal values would leave an axis of no length, so 4 to 4 becomes 3 to 5; a twentieth of that
// width at each end, 0.1, then makes 2.9 to 5.1.
TEST(RandomTestDrawing, EqualValuesWidenTheDataAxis) {
    Fixture f;
    f.roll.linesA = {"4"};
    f.roll.linesB = {"4"};
    f.roll.PrepareRandomisationTest(false);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    EXPECT_EQ(f.roll.valuemin, 3);
    EXPECT_EQ(f.roll.valuemax, 5);
    EXPECT_NEAR(double(f.run.dataaxis.minimum), 2.9, 1e-15);
    EXPECT_NEAR(double(f.run.dataaxis.maximum), 5.1, 1e-15);
    // Both dots on the same x, one lime above, one yellow below.
    EXPECT_EQ(f.roll.positions[0].x, f.roll.positions[1].x);
    EXPECT_LT(f.roll.positions[0].y, f.roll.positions[1].y);
    EXPECT_GT(Count(f.top.Image(), Lime), 50);
    EXPECT_GT(Count(f.top.Image(), Yellow), 50);
}

TEST(RandomTestDrawing, BoxplotsAndThePool) {
    Fixture f;
    const int plain = Count(f.top.Image(), Yellow);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    const int dots = Count(f.top.Image(), Yellow);
    f.run.boxplot = true;
    tekendotplot(f.roll, f.run, f.top.Canvas());
    EXPECT_GT(Count(f.top.Image(), Yellow), dots + 100) << plain;  // two yellow boxes
    // The pool: balls of at least radius 10 inside the pool rectangle.
    f.run.running = true;
    f.run.Reset(f.roll);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    // The radius follows the widest number text but does not fall below 10; of the default values
    // 10 is the only one with two digits.
    EXPECT_EQ(f.run.poolr, std::max(10, f.top.Canvas().TextWidth("10")));
    for (const tuitbreiding& e : f.roll.extensions) {
        EXPECT_GE(e.poolx, f.run.poolleft);
        EXPECT_LT(e.poolx, f.run.poolright);
        EXPECT_GE(e.pooly, f.run.pooltop);
        EXPECT_LT(e.pooly, f.run.poolbottom);
    }
    EXPECT_GT(Count(f.top.Image(), Lime), 5 * 250);
    // A wide number text makes the balls as wide.
    f.roll.linesA = {"1234567.125 2"};
    f.roll.PrepareRandomisationTest(false);
    f.run.Reset(f.roll);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    EXPECT_EQ(f.run.poolr, f.top.Canvas().TextWidth("1234567.125"));
    EXPECT_GT(f.run.poolr, 10);
    f.roll.linesA = {"1 2"};
    f.roll.linesB = {"3"};
    f.roll.PrepareRandomisationTest(false);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    EXPECT_EQ(f.run.poolr, 10);
}

TEST(RandomTestDrawing, DotsBelow250ThenAHistogram) {
    for (int n : {249, 250}) {
        SCOPED_TRACE(n);
        Fixture f;
        rtl::SetRandSeed(3);
        tekendotplot(f.roll, f.run, f.top.Canvas());
        for (int k = 0; k < n; ++k) f.run.NewReallocation(f.roll);
        f.run.showncount = n;
        // A height of -1 tells the two drawings apart: stacking the dots overwrites it, the
        // histogram leaves it. The last shown dot is looked at, index 248 for 249 samples and 249
        // for 250.
        for (tposition& p : f.run.diffdots) p.y = -1;
        tekensample(f.roll, f.run, f.bottom.Canvas());
        const bool stacked = f.run.diffdots[size_t(std::min(n, 250) - 1)].y != -1;
        EXPECT_EQ(stacked, n < 250);
        EXPECT_GT(Count(f.bottom.Image(), Blue), 200);
        // The observed difference in red.
        EXPECT_GT(Count(f.bottom.Image(), qRgb(255, 0, 0)), 50);
    }
}

// The observed difference stands clear of the picture's title, however narrow the picture.
TEST(RandomTestDrawing, TheObservedValueKeepsClearOfTheTitle) {
    for (int width : {800, 500, 360}) {
        SCOPED_TRACE(width);
        Fixture f;
        f.top.SetSize(width, 300);
        f.bottom.SetSize(width, 300);
        rtl::SetRandSeed(3);
        tekendotplot(f.roll, f.run, f.top.Canvas());
        for (int k = 0; k < 100; ++k) f.run.NewReallocation(f.roll);
        f.run.showncount = 100;
        tekensample(f.roll, f.run, f.bottom.Canvas());
        const canvas::TRect a = f.run.observedtext, t = f.run.titlebox;
        // An empty rectangle could pass the overlap check below, so the value's text must first
        // prove to have a width.
        ASSERT_GT(a.Right, a.Left);
        const bool meet = a.Left < t.Right && t.Left < a.Right && a.Top < t.Bottom && t.Top < a.Bottom;
        EXPECT_FALSE(meet) << a.Left << ".." << a.Right << " against " << t.Left << ".." << t.Right;
    }
}

TEST(RandomTestDrawing, HistogramClassesAndScale) {
    Fixture f;
    // The classes between -1 and 1 are 0.025 wide, 80 in all: 0 falls in class 1 / 0.025 = 40, 0.5
    // in class 1.5 / 0.025 = 60 and -0.999 in class 0. The values -1 and 1 lie on the ends and are
    // left out.
    f.run.differences = {{-1, 0}, {1, 0}, {0, 0}, {0.5L, 0}, {-0.999L, 0}};
    f.run.shufflecount = 5;
    int M = 0;
    const auto counts = CountHistogramClasses(f.roll, f.run, 5, -1, 1, M);
    int total = 0;
    for (int c : counts) total += c;
    EXPECT_EQ(total, 3);  // the ends are not counted
    EXPECT_EQ(counts[40], 1);
    EXPECT_EQ(counts[60], 1);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(M, 1);
    // Only the shown ones count.
    CountHistogramClasses(f.roll, f.run, 2, -1, 1, M);
    // The first two differences are the ends -1 and 1 themselves, so no class is filled.
    EXPECT_EQ(M, 0);
    // The scale's top lies strictly above the highest count: 24 gives 25 but 25 gives 50, and 100
    // gives 150.
    for (auto [m, top] : {std::pair{79, 100}, {80, 100}, {24, 25}, {0, 25}, {25, 50}, {99, 100}, {100, 150}})
        EXPECT_EQ(HistogramTop(m), top) << m;
}

TEST(RandomTestDrawing, TheSeparatorReturnsToTwoThirds) {
    Fixture f;
    tekendotplot(f.roll, f.run, f.top.Canvas());
    for (int k = 0; k < 40; ++k) f.run.NewReallocation(f.roll);
    f.run.showncount = 40;
    f.run.slider.shown = true;
    // This lies left of the axis, so the drawing must put the separator back at two thirds of the
    // axis and work out its value and counts from there.
    f.run.slider.x = -100;
    tekensample(f.roll, f.run, f.bottom.Canvas());
    const t_as& axis = f.run.distaxes.horizontalaxis;
    const int third = (axis.x1 + 2 * axis.x2) / 3;
    EXPECT_EQ(f.run.slider.x, third);
    EXPECT_NEAR(double(f.run.slider.value), double(third * f.run.pixeltovalue + f.run.pixeloffset), 1e-12);
    int left = 0, right = 0;
    for (const tdifference& d : f.run.differences) {
        // A difference equal to the separator's value counts on both sides, so the two counts may
        // add up to more than 40.
        left += d.means <= f.run.slider.value;
        right += d.means >= f.run.slider.value;
    }
    EXPECT_EQ(f.run.slider.countleft, left);
    EXPECT_EQ(f.run.slider.countright, right);
    EXPECT_GT(Count(f.bottom.Image(), qRgb(255, 0, 255)), 20);
    // Dragged past the right end: back at two thirds on the next drawing.
    f.run.slider.x = axis.x2 + 1;
    tekensample(f.roll, f.run, f.bottom.Canvas());
    EXPECT_EQ(f.run.slider.x, third);
}

// The last five arguments are the maximum, Q3, median, Q1 and minimum, drawn at ten pixels a unit:
// 18, 12, 10, 6 and 2 come at x 180, 120, 100, 60 and 20.
TEST(RandomTestDrawing, BoxPlotShape) {
    canvas::tbitmap b(200, 60);
    b.Canvas().Brush.Color = canvas::clWhite;
    b.Canvas().FillRect({0, 0, 200, 60});
    DrawBoxPlot(b.Canvas(), 30, 10, 0, 10, 18, 12, 10, 6, 2);
    const QImage& im = b.Image();
    EXPECT_EQ(im.pixel(90, 30), Yellow);         // inside the box between Q1 and Q3
    EXPECT_EQ(im.pixel(100, 25), qRgb(0, 0, 0));  // the median line
    EXPECT_EQ(im.pixel(40, 30), qRgb(0, 0, 0));   // the left whisker
    EXPECT_EQ(im.pixel(40, 25), qRgb(255, 255, 255));
    EXPECT_EQ(im.pixel(20, 25), qRgb(0, 0, 0));   // its end
    EXPECT_EQ(im.pixel(180, 35), qRgb(0, 0, 0));
}

TEST(RandomTestDrawing, TheShuffleDotplotShowsTheNewGroups) {
    Fixture f;
    rtl::SetRandSeed(5);
    tekendotplot(f.roll, f.run, f.top.Canvas());
    f.run.NewReallocation(f.roll);
    f.run.showncount = 1;
    f.run.SetTaken(f.roll, true);
    tekenshuffle(f.roll, f.run, f.middle.Canvas());
    const int q = (f.middle.Height() - 3 * f.run.lineheight) / 2;
    for (int i = 0; i < f.roll.Count(); ++i) {
        const tposition& p = f.roll.Shuffled(i);
        if (i < f.roll.countA)
            EXPECT_LE(p.y, q) << i;
        else
            EXPECT_GT(p.y, q) << i;
        // The height follows the place in the new order, the colour the position's own group code.
        EXPECT_EQ(f.middle.Image().pixel(p.x, p.y), p.group ? Yellow : Lime) << i;
    }
    // The complete reallocation shows its difference in blue.
    EXPECT_GT(Count(f.middle.Image(), Blue), 30);
    // Taken off, nothing is drawn of them.
    f.run.SetTaken(f.roll, false);
    tekenshuffle(f.roll, f.run, f.middle.Canvas());
    EXPECT_EQ(Count(f.middle.Image(), Lime) + Count(f.middle.Image(), Yellow), 0);
}

}  // namespace randomtestdraw_test
}  // namespace stats
