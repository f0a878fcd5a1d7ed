// One step of the confidence-interval simulation (goal under 100 ms at sample size 100 000, so
// that Fast keeps its 200 ms pace): the draw, the interval, one grid bar and the top picture with
// its stacked dots, at sample sizes 1000, 20 000 and 100 000. The yardsticks in the same run: the
// plain sort of a sample of the same size, and the draw alone at 100 000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "platform/rtl/rtl.h"
#include "stats/analysis/confidencedraw.h"
#include "stats/analysis/confidencesim.h"
#include "stats/numerics/axisscale.h"

namespace {

using namespace stats;

constexpr int Sizes[] = {1000, 20000, 100000};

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

std::string RoundName(const char* what, int64_t n) { return std::string(what) + " " + std::to_string(n); }

void BM_Step(benchmark::State& state) {
    rtl::SetRandSeed(1);
    ttrouwsim s = NormalSim(int(state.range(0)));
    canvas::tbitmap top(700, 330);
    QImage bar = canvas::NewCanvasImage(600, 24);
    std::vector<tposition> dots;
    const std::string name = RoundName("step", state.range(0));
    for (auto _ : state) {
        bench::tcpuround round(name.c_str());
        s.ClearIntervals();
        twaarde& w = s.Simulate();
        tvaluescale scale = DrawConfidenceTop(s, &w, top, dots);
        canvas::tcanvas c(bar);
        DrawIntervalBar(c, canvas::TRect{0, 0, 600, 24}, scale, 0, w);
        benchmark::DoNotOptimize(w.leftpx);
    }
}
BENCHMARK(BM_Step)->Arg(Sizes[0])->Arg(Sizes[1])->Arg(Sizes[2])->Unit(benchmark::kMillisecond);

// The native reference: a sample of the same size sorted by the standard library.
void BM_SortSample(benchmark::State& state) {
    rtl::SetRandSeed(1);
    std::vector<extended> sample(size_t(state.range(0)));
    bool ok = true;
    for (extended& v : sample) v = RandomNormal(ok, 0, 1);
    std::vector<extended> sorted;
    const std::string name = RoundName("sort", state.range(0));
    for (auto _ : state) {
        sorted = sample;
        bench::tcpuround round(name.c_str());
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortSample)->Arg(Sizes[0])->Arg(Sizes[1])->Arg(Sizes[2])->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv)
{
    // The picture measures its text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        for (int n : Sizes) {
            const std::string head = "confidence-interval step at n = " + std::to_string(n) + ":";
            bench::PrintComparison(head, "ms", 100, "sorting the sample", RoundName("step", n), RoundName("sort", n));
        }
        bench::PrintComparison("confidence-interval step at n = 100000:", "ms", 100, "the draw alone", "step 100000",
                               "draw");
    });
}
