// The sampling-distribution window's work per step, without a window: the model and the pictures
// as the window draws them. A normal-mode step at n = 1000 owes a refill of the stock (25 samples
// drawn ahead), the sample chart with a falling value and the distribution chart, all at
// 1920 x 1080; the yardstick is the same step's 1000 draws alone. A turbo run takes 1000 samples
// of 6 at once; its yardstick is their 6000 draws alone.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/modules/sampling/samplingdraw.h"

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
    reporter.Line("turbo run of 1000 samples of 6", "BM_Turbo", "BM_TurboDraws", nullptr, true);
    return 0;
}
