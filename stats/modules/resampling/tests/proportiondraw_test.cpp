// The proportion-sampling pictures drawn into images: the population's balls with and without
// colours, the sample bars, the Results histogram's bars, axis, margin colours and normal curve,
// the hypothesis view's critical colours and lines, and the interval list's texts and bars.
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/resampling/proportiondraw.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/modules/resampling/tests/proportionruns.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace proportiondraw_test {

// Draws each proportion-sampling picture into a bitmap and judges it by counting pixels of one
// exact colour. Hand-picked counts make the expected bars, shares and texts easy to work out
// beforehand. Drawing also writes back: tekentrekking and DrawHypothesisView leave the number of
// samples inside in run.insidecount, which two tests check beside the pixels. Bitmaps are reused,
// so a zero count after an earlier drawing also needs the old picture to be painted over.
const QRgb Aqua = qRgb(0, 255, 255);
const QRgb Fuchsia = qRgb(255, 0, 255);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

// Clustering level 5 puts the blue balls first: 10 balls at 0.5 make cells 0 to 4 blue, drawn in
// aqua, and cells 5 to 9 fuchsia. Cells 0 and 9 therefore have known colours without a fixed seed.
TEST(ProportionDrawing, HiddenColoursShowSilverBallsUntilDrawn) {
    tproportionpopulation pop = Population(10, 0.5L, 5, 5);
    canvas::tbitmap cell(16, 16);
    tproportioncolours colours;
    auto draw = [&](int i, bool hide) {
        DrawPopulationCell(cell.Canvas(), {0, 0, 16, 16}, pop, i, false, hide, colours);
        return cell.Image();
    };
    EXPECT_GT(Count(draw(0, true), Silver), 20);
    EXPECT_EQ(Count(draw(0, true), Aqua), 0);
    EXPECT_GT(Count(draw(0, false), Aqua), 20);
    EXPECT_GT(Count(draw(9, false), Fuchsia), 20);
    pop.insample[9] = 1;
    EXPECT_GT(Count(draw(9, true), Fuchsia), 20);  // a drawn ball shows its colour
    EXPECT_GT(Count(draw(9, false), Blue), 50);   // and its cell the sample colour
    EXPECT_EQ(Count(draw(10, false), Fuchsia) + Count(draw(10, false), Aqua), 0);  // past N: nothing
}

TEST(ProportionDrawing, TheSampleBarsGrowWithTheBallsDrawn) {
    tsample run(1, 50);
    run.trueproportion = 0.4L;
    canvas::tbitmap box(300, 300);
    tsamplebars bars;
    tproportioncolours colours;
    tekensteekproef(box.Canvas(), 300, 300, nullptr, 0.4L, bars, colours);
    EXPECT_EQ(Count(box.Image(), Aqua), 0);
    run.ballsdrawn = 20;
    run.bluedrawn = 8;
    tekensteekproef(box.Canvas(), 300, 300, &run, 0.4L, bars, colours);
    const int blue8 = Count(box.Image(), Aqua), other12 = Count(box.Image(), Fuchsia);
    EXPECT_GT(blue8, 0);
    // 8 blue and 12 other balls give a ratio of 1.5; the tolerance takes up rounding to whole
    // pixels.
    EXPECT_NEAR(double(other12) / blue8, 12.0 / 8, 0.2);
}

// With n = 10 each possible count from 0 to 10 has a bar of its own (group 1), which makes 11. The
// axis runs from 0 to 1 with 0.05 added at both ends.
TEST(ProportionDrawing, TenBallsGiveElevenBarsOverMinusFivePercentTo105) {
    tsample run = Counts({0, 1, 2, 3, 3, 4, 10}, 10, 0.3L);
    canvas::tbitmap pic(800, 500);
    t_assen axes;
    tresultsview view;
    view.margin = false;
    const thistogramlayout L = tekentrekking(pic.Canvas(), 800, 500, &run, axes, view);
    ASSERT_TRUE(L.drawn);
    EXPECT_EQ(L.first, 0);
    EXPECT_EQ(L.last, 10);
    EXPECT_EQ(L.group, 1);
    EXPECT_EQ(L.maxbars, 11);
    EXPECT_NEAR(double(axes.horizontalaxis.minimum), -0.05, 1e-12);
    EXPECT_NEAR(double(axes.horizontalaxis.maximum), 1.05, 1e-12);
    EXPECT_EQ(L.counters[3], 2);
    EXPECT_EQ(L.counters[10], 1);
    EXPECT_GT(Count(pic.Image(), Blue), 7 * 200);  // seven round dots in the sample colour
}

// The margin is in percentage points and its ends count as inside: 2 around 0.5 with n = 200 gives
// 0.48 * 200 = 96 to 0.52 * 200 = 104. Of the eight samples 96, 100, 104, 100 and 101 are inside,
// while 95, 105 and 110 are outside, hence five lime dots and three red ones.
TEST(ProportionDrawing, TheMarginColoursTheSamplesAndCountsTheShareInside) {
    int32_t low = 0, high = 0;
    MarginCounts(200, 0.5L, 2, low, high);
    EXPECT_EQ(low, 96);
    EXPECT_EQ(high, 104);
    tsample run = Counts({95, 96, 100, 104, 105, 100, 101, 110}, 200, 0.5L);
    canvas::tbitmap pic(900, 500);
    t_assen axes;
    tresultsview view;
    view.normal = false;
    tekentrekking(pic.Canvas(), 900, 500, &run, axes, view);
    EXPECT_EQ(run.insidecount, 5);
    const QImage image = pic.Image();
    EXPECT_GT(Count(image, Lime), 5 * 250);  // five green dots and the green strip
    EXPECT_GT(Count(image, Red), 3 * 250);
    view.margin = false;
    tekentrekking(pic.Canvas(), 900, 500, &run, axes, view);
    EXPECT_EQ(Count(pic.Image(), Red), 0);
    EXPECT_GT(Count(pic.Image(), Blue), 8 * 250);
}

// Whole images are compared, so a pair may differ in nothing but the curve. 10 samples must give
// equal images and 11 different ones; the last pair checks the curve with view.round off as well.
TEST(ProportionDrawing, NoNormalCurveForTenSamplesOrFewer) {
    auto picture = [](int samples, bool normal, bool round) {
        std::vector<int> counts;
        for (int i = 0; i < samples; ++i) counts.push_back(95 + i % 11);
        tsample run = Counts(counts, 200, 0.5L);
        canvas::tbitmap pic(900, 500);
        t_assen axes;
        tresultsview view;
        view.normal = normal;
        view.round = round;
        tekentrekking(pic.Canvas(), 900, 500, &run, axes, view);
        return pic.Image();
    };
    EXPECT_EQ(picture(10, true, true), picture(10, false, true));
    EXPECT_NE(picture(11, true, true), picture(11, false, true));
    EXPECT_NE(picture(60, true, false), picture(60, false, false));
}

TEST(ProportionDrawing, TheHypothesisViewColoursTheCriticalSamplesRed) {
    std::vector<int> counts;
    // 7 and 41 share no factor, so the counts step through all values from 80 to 120 (80, 87, 94,
    // ...), four or five times each. Both tails are thus filled for the two-sided test.
    for (int i = 0; i < 200; ++i) counts.push_back(80 + (i * 7) % 41);
    tsample run = Counts(counts, 200, 0.5L);
    tproportionintervals iv;
    const thypothesis t = tekenhypothese(iv, run, 110, ttestside::BothSides, "5", true);
    ASSERT_TRUE(t.hascritical);
    canvas::tbitmap pic(900, 500);
    t_assen axes;
    thypothesisview view;
    view.normal = false;
    DrawHypothesisView(pic.Canvas(), 900, 500, &run, t, axes, view);
    int critical = 0;
    for (int c : counts) critical += t.Critical(c);
    // In this view insidecount holds the samples that are not critical, rather than those within a
    // margin.
    EXPECT_EQ(run.insidecount, 200 - critical);
    EXPECT_GT(critical, 0);
    EXPECT_GT(Count(pic.Image(), Red), 0);
    // Without critical values nothing is red and no line is drawn.
    const thypothesis none = tekenhypothese(iv, run, 110, ttestside::BothSides, "", true);
    DrawHypothesisView(pic.Canvas(), 900, 500, &run, none, axes, view);
    EXPECT_EQ(Count(pic.Image(), Red), 0);
    EXPECT_EQ(run.insidecount, 200);
}

// Column 0 is the number, 1 the proportion and 2 the interval; row 0 holds the headings, so row 2
// is the second sample, 3 / 10 = 0.300. The third argument limits the samples shown: with 1 the
// second row stays empty though the run holds two.
TEST(ProportionDrawing, TheIntervalListShowsEachSamplesInterval) {
    tproportionintervals iv;
    calculategrenzen(iv, 10);
    tsample run = Counts({0, 3}, 10, 0.3L);
    EXPECT_EQ(IntervalCellText(iv, &run, 2, true, 0, 0), "No.");
    EXPECT_EQ(IntervalCellText(iv, &run, 2, true, 2, 0), "Interval");
    EXPECT_EQ(IntervalCellText(iv, &run, 2, true, 1, 2), "0.300");
    EXPECT_EQ(IntervalCellText(iv, &run, 2, true, 2, 1), "(0.000 ; 0.308 )");
    EXPECT_EQ(IntervalCellText(iv, &run, 2, true, 2, 2), "(0.067 ; 0.652 )");
    EXPECT_EQ(IntervalCellText(iv, &run, 1, true, 2, 2), "");  // not taken yet
    // With the fourth argument false the cell shows simmargin as a deviation on both sides of
    // zero, not the sample's own bounds.
    iv.simmargin = 0.35L;
    EXPECT_EQ(IntervalCellText(iv, &run, 2, false, 2, 1), "(- 0.350 ; 0.350 )");
    tintervalaxis axis = IntervalAxisFor(10, 0.3L);
    canvas::tbitmap cell(428, 20);
    DrawIntervalBar(cell.Canvas(), {0, 0, 428, 20}, iv, &run, 2, true, 1, axis);
    EXPECT_GT(Count(cell.Image(), Lime), 0);  // [0, 0.3085] holds 0.3
    EXPECT_EQ(Count(cell.Image(), Red), 0);
    run.trueproportion = 0.4L;
    DrawIntervalBar(cell.Canvas(), {0, 0, 428, 20}, iv, &run, 2, true, 1, axis);
    EXPECT_GT(Count(cell.Image(), Red), 0);  // but not 0.4
}

}  // namespace proportiondraw_test
}  // namespace stats
