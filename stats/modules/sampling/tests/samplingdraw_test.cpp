// The sampling window's charts drawn into images: the axes they share or keep to themselves, the
// proportions' own axes and stacks, and the bars of many statistics.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "stats/modules/sampling/samplingdraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

struct tfixture {
    tdistsampling setup;
    tsamplingrun run{setup};
    canvas::tbitmap pop{960, 300}, sample{960, 300}, dist{960, 300};
    tsamplingview view;
    tseparatorpair pair;

    tfixture() { rtl::SetRandSeed(21); }
    void Take(int count) {
        run.n = setup.samplesize1;
        run.Clear();
        for (int i = 0; i < count; ++i) run.TakeSamples(1, true, true, 25);
    }
};

TEST(SamplingDraw, ProportionsKeepTheirOwnAxes) {
    tfixture t;
    t.setup.populationkind = samplingkind::Proportions;
    t.setup.samplesize1 = 50;
    t.setup.proportionstatistic = 1;
    t.Take(30);
    const tchartframe p = DrawPopulationChart(t.run, t.pop, t.view);
    // Up to 80 counts: 0 .. n over 60 class widths, 10 class widths in.
    tchartframe d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    EXPECT_EQ(d.X(0), d.axisstart + 10 * d.w);
    EXPECT_EQ(d.X(50), d.axisstart + 70 * d.w);

    // Beyond 80 with bars: an axis of its own, counts joined so that at most 100 bars remain.
    t.setup.samplesize1 = 200;
    t.setup.distributionhistogram = 1;
    t.Take(30);
    d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    EXPECT_EQ(d.lo, -1.5L);  // groups of 3, the first centred on 0 .. 2
    EXPECT_EQ(d.hi, 201.5L);
    EXPECT_EQ(d.X(d.lo), d.axisstart);
    // Zoom: the smallest to the largest count seen.
    t.setup.zoomoff = 0;
    d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    EXPECT_LE(d.lo, t.run.smallestcount);
    EXPECT_GE(d.hi, t.run.largestcount);
    EXPECT_GE(d.hi - d.lo, 20);

    // A sample of 1000 stacks its two piles within the chart.
    t.setup.samplesize1 = 1000;
    t.Take(1);
    const tchartframe s = DrawSampleChart(t.run, t.sample, p, t.view);
    for (const auto& v : t.run.Current()->sampledots) {
        EXPECT_GE(v->y, s.top - 4);
        EXPECT_LE(v->y, s.baseline);
    }
}

TEST(SamplingDraw, StatisticsOnTheCommonOrTheirOwnAxis) {
    tfixture t;
    t.setup.normalmean = 50;
    t.setup.normalsd = 10;
    t.setup.samplesize1 = 10;
    t.Take(50);
    const tchartframe p = DrawPopulationChart(t.run, t.pop, t.view);
    EXPECT_EQ(p.lo, 20);
    EXPECT_EQ(p.hi, 80);
    tchartframe d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    EXPECT_EQ(d.X(50), p.X(50));
    // With "Zoom" the means get an axis of their own, 10 % beyond their extremes.
    t.setup.zoomoff = 0;
    t.run.Recompute();
    d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    const extended lo = t.run.collection.Value(0), hi = t.run.collection.Value(49);
    EXPECT_NEAR(double(d.lo), double(lo - 0.1L * (hi - lo)), 1e-12);
    EXPECT_NEAR(double(d.hi), double(hi + 0.1L * (hi - lo)), 1e-12);
    // Bars: blue on the chart, none left of the smallest statistic.
    t.setup.distributionhistogram = 1;
    d = DrawDistributionChart(t.run, t.dist, p, t.pair, t.view);
    const QImage& img = t.dist.Image();
    int blue = 0;
    for (int x = d.axisstart; x < d.X(lo) - 1; ++x) blue += img.pixelColor(x, d.baseline - 2) == QColor(0, 0, 255);
    EXPECT_EQ(blue, 0);
    for (int x = d.X(lo); x <= d.X(hi); ++x) blue += img.pixelColor(x, d.baseline - 2) == QColor(0, 0, 255);
    EXPECT_GT(blue, 0);
}

// The dot writer's dots against the canvas's own, pixel for pixel: at every column along a row
// and every row along a column (beyond the edges too), each dot alone, in each colour the
// pictures use; then overlapping dots of two colours in their order, under a clip rectangle.
TEST(SamplingDraw, WrittenDotsAreTheCanvasOwn) {
    using samplingpaint::Dot;
    using samplingpaint::tdotwriter;
    constexpr int Spacing = 12, Long = 700;
    struct tline {
        int width, height;
        bool along;  // along a row (else a column)
    };
    for (canvas::TColor colour : {canvas::clRed, canvas::clLime, canvas::clBlue})
        for (const tline l : {tline{Long, 11, true}, tline{11, Long, false}})
            for (int shift = 0; shift < Spacing; ++shift) {
                canvas::tbitmap drawn(l.width, l.height), written(l.width, l.height);
                tdotwriter writer(written.Canvas());
                for (int at = shift - 6; at < Long + 6; at += Spacing) {
                    const int x = l.along ? at : 5, y = l.along ? 5 : at;
                    Dot(drawn.Canvas(), x, y, colour, 4);
                    writer.Dot(x, y, colour, 4);
                }
                ASSERT_TRUE(drawn.Image() == written.Image()) << colour << (l.along ? " row" : " column") << shift;
            }
    canvas::tbitmap drawn(300, 200), written(300, 200);
    for (canvas::tbitmap* b : {&drawn, &written}) b->Canvas().SetClipRect(canvas::Rect(40, 30, 250, 170));
    rtl::SetRandSeed(5);
    tdotwriter writer(written.Canvas());
    for (int i = 0; i < 600; ++i) {
        const int x = rtl::Random(320) - 10, y = rtl::Random(220) - 10, r = i % 7 == 0 ? 3 : 4;
        const canvas::TColor colour = i % 3 == 0 ? canvas::clLime : canvas::clRed;
        Dot(drawn.Canvas(), x, y, colour, r);
        writer.Dot(x, y, colour, r);
    }
    EXPECT_TRUE(drawn.Image() == written.Image());
}

}  // namespace
}  // namespace stats
