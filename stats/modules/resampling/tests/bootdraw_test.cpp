// The bootstrap's run arithmetic and its pictures drawn into images: counts against the observed
// statistic, a change of statistic, dots against the histogram, the separator, the two-sample
// markers and the regression lines.
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/resampling/bootdraw.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb Gray = qRgb(128, 128, 128);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

struct Fixture {
    explicit Fixture(int kind) {
        rtl::SetRandSeed(117);
        boot.kind = kind;
        boot.Prepare(false);
        run.Reset(boot);
    }
    // n resamples made and shown at once, as Fast does.
    void Resamples(int n) {
        for (int k = 0; k < n; ++k) {
            run.NewResample(boot);
            run.LandAll(boot);
        }
        run.showncount = run.resamplecount;
    }
    tBoot boot;
    tbootrun run;
    canvas::tbitmap top{800, 300}, middle{800, 300}, bottom{800, 300};
};

TEST(BootRun, CountsAgainstTheObservedAndAChangeOfStatistic) {
    Fixture f(BootOneSample);
    f.Resamples(300);
    int le = 0, ge = 0;
    double sum = 0;
    for (int k = 0; k < 300; ++k) {
        const extended s = f.run.resamplestats[size_t(k)].first;
        le += s <= f.boot.mean;
        ge += s >= f.boot.mean;
        sum += double(s);
    }
    EXPECT_EQ(f.run.countle, le);
    EXPECT_EQ(f.run.countge, ge);
    EXPECT_NEAR(double(f.run.Mean()), sum / 300, 1e-9);

    // "Median" after the run: counts, mean, SD and range from the stored medians.
    f.boot.statkindOne = 1;
    f.run.Rekind(f.boot);
    le = ge = 0;
    sum = 0;
    extended lo = f.boot.trial2lo, hi = f.boot.trial2hi;
    for (int k = 0; k < 300; ++k) {
        const extended s = f.run.resamplestats[size_t(k)].second;
        le += s <= f.boot.median;
        ge += s >= f.boot.median;
        sum += double(s);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_EQ(f.boot.observed, f.boot.median);
    EXPECT_EQ(f.run.countle, le);
    EXPECT_EQ(f.run.countge, ge);
    EXPECT_NEAR(double(f.run.Mean()), sum / 300, 1e-9);
    EXPECT_EQ(f.boot.rangelo, lo);
    EXPECT_EQ(f.boot.rangehi, hi);
    EXPECT_EQ(f.run.statdots[7].value, f.run.resamplestats[7].second);

    // A statistic equal to the observed one counts on both sides.
    Fixture g(BootOneSample);
    g.boot.samplelines = {"5", "5", "5"};
    g.boot.PrepareOneSample(false);
    g.run.Reset(g.boot);
    g.Resamples(10);
    EXPECT_EQ(g.run.countle, 10);
    EXPECT_EQ(g.run.countge, 10);

    // The maximum ends the run; 0 has none.
    g.run.maxresamples = 10;
    EXPECT_TRUE(g.run.AtMaximum());
    g.run.maxresamples = 0;
    EXPECT_FALSE(g.run.AtMaximum());
}

TEST(BootRun, ABallCountsOnceWhenItLands) {
    Fixture f(BootOneSample);
    f.boot.samplelines = {"1", "2"};
    f.boot.PrepareOneSample(false);
    f.run.Reset(f.boot);
    // Resample until some value is drawn into both slots.
    do f.run.NewResample(f.boot);
    while (f.boot.drawn[0] != f.boot.drawn[1]);
    const int v = f.boot.drawn[0];
    EXPECT_EQ(f.boot.drawcounts[size_t(v)], 0);
    f.run.Land(f.boot, 0);
    f.run.Land(f.boot, 0);
    EXPECT_EQ(f.boot.drawcounts[size_t(v)], 1);
    EXPECT_FALSE(f.run.AllLanded(f.boot));
    f.run.Land(f.boot, 1);
    EXPECT_EQ(f.boot.drawcounts[size_t(v)], 2);
    EXPECT_TRUE(f.run.AllLanded(f.boot));
}

TEST(BootDrawing, DotsBelow250ThenAHistogram) {
    for (int n : {249, 250}) {
        SCOPED_TRACE(n);
        Fixture f(BootOneSample);
        tekendotplot(f.boot, f.run, f.top.Canvas());
        f.Resamples(n);
        for (tposition& p : f.run.statdots) p.y = -1;
        tekensample(f.boot, f.run, f.bottom.Canvas());
        EXPECT_EQ(f.run.statdots[248].y != -1, n < 250);
        EXPECT_GT(Count(f.bottom.Image(), Blue), 200);
        EXPECT_GT(Count(f.bottom.Image(), Red), 50);
    }
}

TEST(BootDrawing, HistogramEndsAreNotCounted) {
    Fixture f(BootOneSample);
    f.run.resamplestats = {{-1, 0}, {1, 0}, {0, 0}, {0.5L, 0}, {-0.999L, 0}};
    f.run.resamplecount = 5;
    int M = 0;
    const auto counts = CountClasses(5, -1, 1, M, [&](int k) { return f.run.Statistic(f.boot, k); });
    int total = 0;
    for (int c : counts) total += c;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(counts[40], 1);
    EXPECT_EQ(counts[60], 1);
    EXPECT_EQ(counts[0], 1);
    for (auto [m, top] : {std::pair{79, 100}, {80, 100}, {100, 150}}) EXPECT_EQ(HistogramTop(m), top) << m;
}

TEST(BootDrawing, TheSeparatorComesBackAtOneThirdFromTheRight) {
    Fixture f(BootOneSample);
    tekendotplot(f.boot, f.run, f.top.Canvas());
    f.Resamples(40);
    f.run.slider.shown = true;
    f.run.slider.x = 0;  // left of the axis
    tekensample(f.boot, f.run, f.bottom.Canvas());
    const t_as& axis = f.run.distaxes.horizontalaxis;
    EXPECT_EQ(f.run.slider.x, (axis.x1 + 2 * axis.x2) / 3);
    int left = 0;
    for (int k = 0; k < 40; ++k) left += f.run.resamplestats[size_t(k)].first <= f.run.slider.value;
    EXPECT_EQ(f.run.slider.countleft, left);
    EXPECT_GT(Count(f.bottom.Image(), qRgb(255, 0, 255)), 20);
}

TEST(BootDrawing, TwoSampleMarkersWaitForTheLastBall) {
    Fixture f(BootTwoSamples);
    tekendotplot(f.boot, f.run, f.top.Canvas());
    EXPECT_GT(Count(f.top.Image(), Red), 30);  // the observed difference's path
    f.run.NewResample(f.boot);
    for (int i = 0; i + 1 < f.boot.Slots(BootTwoSamples); ++i) f.run.Land(f.boot, i);
    tekenshuffle(f.boot, f.run, f.middle.Canvas());
    EXPECT_EQ(Count(f.middle.Image(), Gray), 0);
    f.run.LandAll(f.boot);
    tekenshuffle(f.boot, f.run, f.middle.Canvas());
    EXPECT_GT(Count(f.middle.Image(), Gray), 10);
    // A' above the middle, B' below it.
    const int yA = (f.middle.Height() - 3 * f.run.lineheight) / 2;
    for (int i = 0; i < f.boot.Slots(BootTwoSamples); ++i)
        EXPECT_EQ(f.boot.resampled[size_t(i)].y <= yA, i < f.boot.countA) << i;
}

TEST(BootDrawing, TwentyFiveOldLinesTheDataLineAndTheNewest) {
    Fixture f(BootRegression);
    f.run.regressionline = true;
    tekendotplot(f.boot, f.run, f.top.Canvas());
    EXPECT_GT(Count(f.top.Image(), Lime), 300);
    f.Resamples(40);
    tekenshuffle(f.boot, f.run, f.middle.Canvas());
    EXPECT_GT(Count(f.middle.Image(), Silver), 200);
    EXPECT_GT(Count(f.middle.Image(), Black), 300);
    // Only the newest 25 lines: those before them, level high in the plot, are not drawn; the
    // 25 newest, level low in it, are.
    const extended high = f.boot.ymin + 0.9L * (f.boot.ymax - f.boot.ymin);
    const extended low = f.boot.ymin + 0.1L * (f.boot.ymax - f.boot.ymin);
    for (int k = 0; k < 40; ++k) f.run.resamplestats[size_t(k)] = {k < 15 ? high : low, 0};
    tekenshuffle(f.boot, f.run, f.middle.Canvas());
    auto silverRow = [&](extended v) {
        const int y = int(rtl::Round(f.run.yoffset + f.run.yscale * v));
        int n = 0;
        for (int x = 0; x < 800; ++x) n += f.middle.Image().pixel(x, y) == Silver;
        return n;
    };
    EXPECT_LT(silverRow(high), 5);
    EXPECT_GT(silverRow(low), 400);
    // Without the check box only the dots.
    f.run.regressionline = false;
    tekenshuffle(f.boot, f.run, f.middle.Canvas());
    EXPECT_EQ(Count(f.middle.Image(), Silver), 0);
}

TEST(BootDrawing, EqualValuesWidenTheAxes) {
    Fixture f(BootOneSample);
    f.boot.samplelines = {"4", "4"};
    f.boot.PrepareOneSample(false);
    tekendotplot(f.boot, f.run, f.top.Canvas());
    EXPECT_EQ(f.run.dataaxis.minimum, 3);
    EXPECT_EQ(f.run.dataaxis.maximum, 5);
    EXPECT_GT(f.run.dataaxis.tickcount, 0);  // the axis has its ticks and labels
    f.run.Reset(f.boot);
    f.Resamples(5);
    tekensample(f.boot, f.run, f.bottom.Canvas());
    EXPECT_EQ(f.run.distaxes.horizontalaxis.minimum, 3);
    EXPECT_EQ(f.run.distaxes.horizontalaxis.maximum, 5);
    // Regression with equal x: no line, and nothing but the axis line in the distribution.
    f.boot.kind = BootRegression;
    f.boot.linesX = {"1", "1"};
    f.boot.linesY = {"1", "2"};
    f.boot.PreparePairedSample();
    f.run.regressionline = true;
    tekendotplot(f.boot, f.run, f.top.Canvas());
    f.run.Reset(f.boot);
    tekensample(f.boot, f.run, f.bottom.Canvas());
    EXPECT_EQ(Count(f.bottom.Image(), Red), 0);
}

}  // namespace
}  // namespace stats
