// One marker-drag step of the binomial test page at n = 10 000 (goal under 16 ms, one frame): the
// dragged count changes, the page is evaluated (bounds, p-value, decision) and its graph drawn
// into a 1920 x 1080 picture. The point probabilities stay cached while n and p0 stay, so the
// yardstick in the same run is what a step would cost without the cache: the 10 001 point
// probabilities alone.
//
// The same step of the older edition's page at n = 1000, two-sided, where the p-value adds the
// opposite tail (its bound found by bisection) and both tails are coloured, beside Tabulon's page
// of the same size in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/hypothesisdraw.h"
#include "stats/modules/tests/hypothesistests.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;

constexpr int N = 10000;

void BM_DragStep(benchmark::State& state) {
    tbinomialtest t;
    t.ntext = std::to_string(N);
    t.ktext = "4900";
    t.side = BothSides;
    t.Evaluate();
    canvas::tbitmap picture(1920, 1080);
    int k = 4900;
    for (auto _ : state) {
        k = k == 4900 ? 4901 : 4900;
        t.ktext = std::to_string(k);
        t.Evaluate();
        ttestpicture p = DrawBinomialTest(t, picture);
        benchmark::DoNotOptimize(p.lijnx);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

void BM_PointProbabilities(benchmark::State& state) {
    std::vector<extended> probs(N + 1);
    for (auto _ : state) {
        for (int i = 0; i <= N; ++i) probs[size_t(i)] = BinomialPointProbability(N, i, 0.5L);
        benchmark::DoNotOptimize(probs.data());
    }
}
BENCHMARK(BM_PointProbabilities)->Unit(benchmark::kMillisecond);

// One drag step of the two-sided binomial page at n = 1000: bounds, bars, p-value text, picture.
void DragStep1000(benchmark::State& state, const ttwosidedrule& rule, const char* name) {
    tbinomialtest t;
    t.twosided = &rule;
    t.ntext = "1000";
    t.ktext = "480";
    t.side = BothSides;
    t.Evaluate();
    canvas::tbitmap picture(1920, 1080);
    int k = 480;
    for (auto _ : state) {
        bench::tcpuround round(name);
        k = k == 480 ? 481 : 480;
        t.ktext = std::to_string(k);
        t.Evaluate();
        ttestpicture p = DrawBinomialTest(t, picture);
        benchmark::DoNotOptimize(p.lijnx);
        benchmark::DoNotOptimize(t.pvaluetext.data());
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
void BM_ClassicDragStep1000(benchmark::State& state) { DragStep1000(state, OppositeTailRule(), "classic page"); }
void BM_TabulonDragStep1000(benchmark::State& state) { DragStep1000(state, DoubledTailRule(), "tabulon page"); }
BENCHMARK(BM_ClassicDragStep1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabulonDragStep1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The graph measures its text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& reporter) {
        auto o = reporter.cpu.find("BM_DragStep"), r = reporter.cpu.find("BM_PointProbabilities");
        if (o != reporter.cpu.end() && r != reporter.cpu.end() && r->second > 0)
            std::printf("binomial page drag step at n = %d: ours %.1f ms (goal under 16 ms), the %d point "
                        "probabilities alone %.1f ms, ours / yardstick = %.2f\n",
                        N, o->second, N + 1, r->second, o->second / r->second);
        const bench::tcomparison c = bench::Compared("classic page", "tabulon page");
        std::printf("Classic binomial page drag step at n = 1000, two-sided: %.2f ms (goal under 16 ms: %.0f %% of "
                    "it), Tabulon's page %.2f ms, Classic / Tabulon = %.2f\n",
                    c.ours, c.ours / 16 * 100, c.yardstick, c.ratio);
    });
}
