// One step of the confidence-interval simulation at sample size 100 000 (goal under 100 ms, so
// that Fast keeps its 200 ms pace): the draw, the interval, one grid bar and the top picture with
// its stacked dots. The yardstick is the draw alone: the same normal values into a plain array.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/fastest.h"
#include "platform/rtl/rtl.h"
#include "stats/analysis/confidencedraw.h"
#include "stats/analysis/confidencesim.h"
#include "stats/numerics/axisscale.h"

namespace {

using namespace stats;

ttrouwsim NormalSim(int n) {
    ttrouwsim s;
    s.population.kind = distkind::Normal;
    s.population.real1 = 0;
    s.population.real2 = 1;
    s.samplesize = n;
    s.sigmaknown = false;
    s.PrepareCriticalValues();
    return s;
}

void BM_Step(benchmark::State& state) {
    rtl::SetRandSeed(1);
    ttrouwsim s = NormalSim(int(state.range(0)));
    canvas::tbitmap top(700, 330);
    QImage bar = canvas::NewCanvasImage(600, 24);
    std::vector<tposition> dots;
    for (auto _ : state) {
        bench::tcpuround round(state.range(0) == 100000 ? "step" : "small");
        s.ClearIntervals();
        twaarde& w = s.Simulate();
        tvaluescale scale = DrawConfidenceTop(s, &w, top, dots);
        canvas::tcanvas c(bar);
        DrawIntervalBar(c, canvas::TRect{0, 0, 600, 24}, scale, 0, w);
        benchmark::DoNotOptimize(w.leftpx);
    }
}
BENCHMARK(BM_Step)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawOnly(benchmark::State& state) {
    rtl::SetRandSeed(1);
    std::vector<extended> values(100000);
    for (auto _ : state) {
        bench::tcpuround round("draw");
        bool ok = true;
        for (extended& v : values) v = RandomNormal(ok, 0, 1);
        benchmark::DoNotOptimize(values.back());
    }
}
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The picture measures its text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    bench::PrintComparison("confidence-interval step at n = 100 000:", "ms", 100, "the draw alone", "step", "draw");
    return 0;
}
