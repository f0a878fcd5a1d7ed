// The sampling-distribution window's work per step, without a window: the model and the pictures
// as the window draws them. A normal-mode step at n = 1000 owes a refill of the stock (25 samples
// drawn ahead), the sample chart with a falling value and the distribution chart, all at
// 1920 x 1080; the yardstick is the same step's 1000 draws alone. A turbo run takes 1000 samples
// of 6 at once; its yardstick is their 6000 draws alone. The two-population window likewise: a
// normal-mode step with n1 = n2 = 1000 (the refill of 25 pairs drawn ahead, the pair's picture
// with a falling value, the statistic chart) against its 2000 draws alone, the same from the stock
// and as a run's first step, and a turbo run of 1000 pairs of 6 and 15 against their 21000 draws
// alone. The Classic window's normal-mode step at n = 1000 (refill, sample with its falling
// value, distribution picture) is held against Tabulon's step and the 16 ms goal, and the resident
// growth of its run per sample after 100 000 fast samples of 6 is projected to a fast hour. The
// Classic distribution picture with 1500 stacked dots and as a histogram of 100 000 statistics is
// held against Tabulon's distribution chart of a run of as many samples, and against 16 ms; one
// frame of the falling statistic (the picture as it stood and the dot) against 5 ms. The Classic
// two-population window's normal-mode step on the same data (its normal table and pictures) is
// held against Tabulon's step of the same run and the 16 ms goal.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "bench/fastest.h"
#include "bench/medians.h"
#include "bench/residentgrowth.h"
#include "classic/app/edition.h"
#include "classic/modules/sampling/samplingpictures.h"
#include "classic/modules/sampling/twopopulationpictures.h"
#include "stats/app/edition.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/modules/sampling/samplingdraw.h"
#include "stats/modules/sampling/twopopulationdraw.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080;

void BM_NormalStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    s.samplesize1 = 1000;
    tsamplingrun run(s);
    run.n = 1000;
    canvas::tbitmap pop(Width, Height), sample(Width, Height), dist(Width, Height);
    tsamplingview view;
    tseparatorpair pair;
    const tchartframe popframe = DrawPopulationChart(run, pop, view);
    for (auto _ : state) {
        state.PauseTiming();
        run.Clear();
        state.ResumeTiming();
        // The stock is empty: this step draws 25 samples ahead, as every 25th step does.
        run.TakeSamples(1, false, true, 25);
        const tchartframe f = DrawSampleChart(run, sample, popframe, view);
        const tposition& falling = *run.Current()->sampledots[500];
        DrawFallingValue(sample.Canvas(), f, falling, false, 5000);
        DrawDistributionChart(run, dist, popframe, pair, view);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
}
BENCHMARK(BM_NormalStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The Classic window's normal step at n = 1000: a refill of 25 samples ahead, the sample with a
// falling value and the distribution, at 1920 x 1080.
void BM_ClassicNormalStep(benchmark::State& state) {
    stats::SetEdition(classic::ClassicEdition());
    rtl::SetRandSeed(1);
    tdistsampling s;
    s.samplesize1 = 1000;
    classic::tsamplingstock m(s);
    canvas::tbitmap sample(Width, Height), dist(Width, Height);
    // What each picture left white, as the window keeps it beside its bitmaps.
    classic::tblankarea sampleblank, distblank;
    const classic::tpictureview view;
    for (auto _ : state) {
        state.PauseTiming();
        m.StartRun(1000);
        state.ResumeTiming();
        m.Take(1, false);
        const tchartframe f = classic::DrawSample(m, sample, Width, true, false, &sampleblank);
        for (int i = 0; i < 500; ++i) m.Current()->sampledots[size_t(i)]->landed = 1;
        classic::DrawSample(m, sample, Width, false, false, &sampleblank);
        classic::DrawFallingValue(sample.Canvas(), f, *m.Current()->sampledots[500], false, 5005, &sampleblank);
        classic::DrawDistribution(m, dist, view, &distblank);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
    stats::SetEdition(stats::tedition());
}
BENCHMARK(BM_ClassicNormalStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The Classic run's resident growth per sample taken, after 100 000 fast samples of 6 (steps of
// 11, as a busy fast run takes them), measured in a child process.
void ClassicGrowth() {
    constexpr int Samples = 100000, FastHour = 400000;
    auto grown = bench::InChild<1>([](auto growth) {
        stats::SetEdition(classic::ClassicEdition());
        rtl::SetRandSeed(1);
        tdistsampling s;
        classic::tsamplingstock m(s);
        m.StartRun(6);
        while (m.taken < Samples) m.Take(11, true);
        return std::array<double, 1>{growth()};
    });
    if (!grown) return;
    const double per = (*grown)[0] / Samples;
    std::printf("Classic run, 100 000 fast samples of 6: resident growth %.0f bytes a sample, a fast hour "
                "(about %d samples) %.1f MB\n",
                per, FastHour, per * FastHour / 1e6);
}

// The yardstick: the draws of a step alone, from the same population.
void Draws(benchmark::State& state, int count) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    tsamplingrun run(s);
    for (auto _ : state) {
        extended sum = 0;
        for (int i = 0; i < count; ++i) sum += run.DrawValue();
        benchmark::DoNotOptimize(sum);
    }
}
void BM_ThousandDraws(benchmark::State& state) { Draws(state, 1000); }
BENCHMARK(BM_ThousandDraws)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_TurboDraws(benchmark::State& state) { Draws(state, 6000); }
BENCHMARK(BM_TurboDraws)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Turbo(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    tsamplingrun run(s);
    run.n = 6;
    canvas::tbitmap pop(Width, Height), dist(Width, Height);
    tsamplingview view;
    tseparatorpair pair;
    const tchartframe popframe = DrawPopulationChart(run, pop, view);
    for (auto _ : state) {
        state.PauseTiming();
        run.Clear();
        state.ResumeTiming();
        run.TakeSamples(1000, true, true, 1000);
        DrawDistributionChart(run, dist, popframe, pair, view);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
}
BENCHMARK(BM_Turbo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A normal-mode step of a run with n1 = n2 = 1000 after `before` steps (and the idle time before
// the run, if `idle`): the pair, its picture with a falling value and the statistic chart.
// `classic`: the Classic window's step on the same data (its normal table, its pictures).
void PairStepAfter(benchmark::State& state, int before, bool refills, bool idle = false, bool classic = false) {
    rtl::SetRandSeed(1);
    if (classic) stats::SetEdition(classic::ClassicEdition());
    tdistsampling s;
    s.samplesize1 = s.samplesize2 = 1000;
    tsampling2run run(s);
    if (classic) {
        s.populationkind = 1;  // "'Normal'"
        run.classickinds = true;
        run.vulgmat(true);
    }
    canvas::tbitmap sample(Width, Height), dist(Width, Height);
    tpairview view;
    view.sample1landed = false;
    tseparators2 separators;
    for (auto _ : state) {
        state.PauseTiming();
        run.ForgetDrawnAhead();
        while (idle && run.DrawAheadOfStart(1000, 1000, 25)) {
        }
        run.Start(1000, 1000);
        for (int i = 0; i < before; ++i) run.TakePairs(1, false, 25);
        state.ResumeTiming();
        if (run.TakePairs(1, false, 25).refilled != refills) state.SkipWithError("not the step meant");
        for (tposition& v : run.Current()->values1) v.landed = 1;
        if (classic) {
            const tchartframe f = classic::DrawClassicPairSample(run, sample, view, Width);
            classic::DrawClassicFallingValue(sample.Canvas(), f, run, 2, run.Current()->values2[500], 5005);
            classic::DrawClassicStatisticChart(run, dist, view, separators, Width);
        } else {
            const tchartframe f = DrawPairSample(run, sample, view);
            DrawFallingPairValue(sample.Canvas(), f, run, 2, run.Current()->values2[500], 5005);
            DrawStatisticChart(run, dist, view, separators);
        }
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
    if (classic) stats::SetEdition(stats::tedition());
}
// The step that finds the stock empty: the 24 steps before it drew the batch's pairs, this one
// moves them into the stock.
void BM_PairStep(benchmark::State& state) { PairStepAfter(state, 25, true); }
BENCHMARK(BM_PairStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_ClassicPairStep(benchmark::State& state) { PairStepAfter(state, 25, true, false, true); }
BENCHMARK(BM_ClassicPairStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The first step of a run started before idle time drew anything: it draws its whole batch.
void BM_PairFirstStep(benchmark::State& state) { PairStepAfter(state, 0, true); }
BENCHMARK(BM_PairFirstStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The first step after the window's idle time drew the batch.
void BM_PairFirstStepAfterIdle(benchmark::State& state) { PairStepAfter(state, 0, true, true); }
BENCHMARK(BM_PairFirstStepAfterIdle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The 24 steps out of 25 that find their pair drawn ahead: figures, pictures, the frame and their
// share of the next batch (the second step's share of two pairs is the largest).
void BM_PairStepFromStock(benchmark::State& state) { PairStepAfter(state, 1, false); }
BENCHMARK(BM_PairStepFromStock)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PairDraws(benchmark::State& state, int count) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    tsampling2run run(s);
    for (auto _ : state) {
        extended sum = 0;
        for (int i = 0; i < count; ++i) sum += run.DrawValue(1 + i % 2);
        benchmark::DoNotOptimize(sum);
    }
}
void BM_PairStepDraws(benchmark::State& state) { PairDraws(state, 2000); }
BENCHMARK(BM_PairStepDraws)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_PairTurboDraws(benchmark::State& state) { PairDraws(state, 21000); }
BENCHMARK(BM_PairTurboDraws)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PairTurbo(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    tsampling2run run(s);
    canvas::tbitmap dist(Width, Height);
    tpairview view;
    tseparators2 separators;
    for (auto _ : state) {
        state.PauseTiming();
        run.Start(6, 15);
        state.ResumeTiming();
        run.TakePairs(1000, true, 1000);
        DrawStatisticChart(run, dist, view, separators);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
}
BENCHMARK(BM_PairTurbo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The distribution pictures of a run of `samples` samples of 6, the Classic window's and Tabulon's,
// at 1920 x 1080; each round's processor time is noted under its name.
constexpr int DotSamples = 1500, HistogramSamples = 100000;

// A Classic run of `samples` samples of 6 taken (the last still falling unless `fast`).
void ClassicRun(classic::tsamplingstock& m, int samples, bool fast) {
    rtl::SetRandSeed(1);
    m.StartRun(6);
    while (m.taken < samples) m.Take(std::min(1000, samples - m.taken), fast);
}

void ClassicDistribution(benchmark::State& state, int samples, bool bars, const char* name) {
    stats::SetEdition(classic::ClassicEdition());
    tdistsampling s;
    classic::tsamplingstock m(s);
    ClassicRun(m, samples, true);
    canvas::tbitmap dist(Width, Height);
    classic::tpictureview view{Width, false, false, bars};
    for (auto _ : state) {
        bench::tcpuround round(name);
        classic::DrawDistribution(m, dist, view);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
    stats::SetEdition(stats::tedition());
}
void BM_ClassicDots(benchmark::State& state) { ClassicDistribution(state, DotSamples, false, "ClassicDots"); }
BENCHMARK(BM_ClassicDots)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_ClassicHistogram(benchmark::State& state) {
    ClassicDistribution(state, HistogramSamples, true, "ClassicHistogram");
}
BENCHMARK(BM_ClassicHistogram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the falling statistic over the 1500 dots: the picture as it stood and the dot.
void BM_ClassicFallingStatistic(benchmark::State& state) {
    stats::SetEdition(classic::ClassicEdition());
    tdistsampling s;
    classic::tsamplingstock m(s);
    ClassicRun(m, DotSamples, false);
    canvas::tbitmap dist(Width, Height);
    const tchartframe f = classic::DrawDistribution(m, dist, classic::tpictureview{Width, false, false, false});
    const QImage before = dist.Image();
    for (auto _ : state) {
        bench::tcpuround round("ClassicFalling");
        classic::DrawFallingStatisticFrame(dist, before, f, m.Statistic(m.CurrentIndex()), 7);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
    stats::SetEdition(stats::tedition());
}
BENCHMARK(BM_ClassicFallingStatistic)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TabulonDistribution(benchmark::State& state, int samples, const char* name) {
    rtl::SetRandSeed(1);
    tdistsampling s;
    tsamplingrun run(s);
    run.n = 6;
    while (run.taken < samples) run.TakeSamples(std::min(1000, samples - run.taken), true, true, 1000);
    canvas::tbitmap pop(Width, Height), dist(Width, Height);
    tsamplingview view;
    tseparatorpair pair;
    const tchartframe popframe = DrawPopulationChart(run, pop, view);
    for (auto _ : state) {
        bench::tcpuround round(name);
        DrawDistributionChart(run, dist, popframe, pair, view);
        benchmark::DoNotOptimize(dist.Image().constBits());
    }
}
void BM_TabulonDots(benchmark::State& state) { TabulonDistribution(state, DotSamples, "TabulonDots"); }
BENCHMARK(BM_TabulonDots)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_TabulonHistogram(benchmark::State& state) {
    TabulonDistribution(state, HistogramSamples, "TabulonHistogram");
}
BENCHMARK(BM_TabulonHistogram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ClassicPictureLine(const char* what, const char* ours, const char* tabulon, double goal) {
    const bench::tcomparison c = bench::Compared(ours, tabulon);
    std::printf("%s: ours %.2f ms, Tabulon's distribution chart of the same run %.2f ms, ours / Tabulon's = %.2f; "
                "against the goal of %.0f ms (%s)\n",
                what, c.ours, c.yardstick, c.ratio, goal, c.ours <= goal ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("normal step, n = 1000, refill and charts at 1920 x 1080", "BM_NormalStep", "BM_ThousandDraws",
                  nullptr, true);
    if (auto it = reporter.real.find("BM_NormalStep"); it != reporter.real.end())
        std::printf("normal step: %.1f ms against the goal of 16 ms (%s)\n", it->second,
                    it->second <= 16 ? "met" : "missed");
    reporter.Line("Classic normal step, n = 1000, refill and pictures at 1920 x 1080", "BM_ClassicNormalStep",
                  "BM_NormalStep", nullptr, true);
    reporter.GoalLine("Classic normal step", "BM_ClassicNormalStep", 16);
    ClassicGrowth();
    ClassicPictureLine("Classic distribution, 1500 stacked dots at 1920 x 1080", "ClassicDots", "TabulonDots", 16);
    ClassicPictureLine("Classic distribution, histogram of 100 000 statistics at 1920 x 1080", "ClassicHistogram",
                       "TabulonHistogram", 16);
    {
        const double frame = bench::MedianRound("ClassicFalling");
        std::printf("Classic falling-statistic frame over 1500 dots: %.2f ms against the goal of 5 ms (%s)\n", frame,
                    frame <= 5 ? "met" : "missed");
    }
    reporter.Line("turbo run of 1000 samples of 6", "BM_Turbo", "BM_TurboDraws", nullptr, true);
    reporter.Line("two populations: normal step, n1 = n2 = 1000, refill and charts at 1920 x 1080", "BM_PairStep",
                  "BM_PairStepDraws", nullptr, true);
    if (auto it = reporter.real.find("BM_PairStep"); it != reporter.real.end())
        std::printf("two populations, normal step: %.1f ms against the goal of 16 ms (%s)\n", it->second,
                    it->second <= 16 ? "met" : "missed");
    reporter.Line("Classic two populations: normal step, n1 = n2 = 1000, refill and pictures at 1920 x 1080",
                  "BM_ClassicPairStep", "BM_PairStep", nullptr, true);
    reporter.GoalLine("Classic two populations, normal step", "BM_ClassicPairStep", 16);
    for (const char* name : {"BM_PairFirstStep", "BM_PairFirstStepAfterIdle"}) {
        const bool idle = std::string_view(name) == "BM_PairFirstStepAfterIdle";
        const std::string label = std::string("two populations: first step of a run, n1 = n2 = 1000, ") +
                                  (idle ? "its batch drawn in idle time" : "nothing drawn ahead");
        reporter.Line(label.c_str(), name, "BM_PairStepDraws", nullptr, true);
        if (auto it = reporter.real.find(name); it != reporter.real.end())
            std::printf("two populations, first step (%s): %.1f ms against the goal of 16 ms (%s)\n",
                        idle ? "after idle time" : "nothing ahead", it->second, it->second <= 16 ? "met" : "missed");
    }
    reporter.Line("two populations: normal step from the stock (24 of 25 steps)", "BM_PairStepFromStock",
                  "BM_PairStepDraws", nullptr, true);
    if (auto it = reporter.real.find("BM_PairStepFromStock"); it != reporter.real.end())
        std::printf("two populations, normal step from the stock: %.1f ms against the goal of 16 ms (%s)\n",
                    it->second, it->second <= 16 ? "met" : "missed");
    reporter.Line("two populations: turbo run of 1000 pairs of 6 and 15", "BM_PairTurbo", "BM_PairTurboDraws",
                  nullptr, true);
    return 0;
}
