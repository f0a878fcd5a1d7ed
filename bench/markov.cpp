// The Markov window at the sizes where a pupil would feel a delay: the start of a 30-state
// matrix, which computes the first 100 powers and the states over 1000 steps, and one step of a
// fast run on a full-screen diagram.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/markov/markovdraw.h"
#include "stats/modules/markov/varsmarkov.h"

namespace {

using namespace stats::varsmarkov;

// A 30-state chain: every state moves to itself and its two neighbours (ends wrap round).
std::unique_ptr<tmatrix> Chain(int n)
{
    auto m = tmatrix::CreateMarkov(n);
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j) m->cells(j, k) = 0;
        m->cells(k, k) = 0.5L;
        m->cells(k % n + 1, k) = 0.25L;
        m->cells((k + n - 2) % n + 1, k) = 0.25L;
    }
    m->CopyArrowValues();
    m->startVector = tvector::CreateStart(n);
    return m;
}

// What the window's start computes for its views.
void BM_Start30(benchmark::State& state)
{
    auto m = Chain(30);
    tmarkovrun run;
    twalkers walkers;
    for (auto _ : state) {
        run.creeermachten(powerCount, m->dimension);
        run.creeertoestanden(m->dimension);
        run.berekenmachten(*m);
        run.berekentoestanden(*m);
        m->PrepareDraws();
        walkers.Place(*m);
        benchmark::DoNotOptimize(run.states.back().values.data());
    }
}
BENCHMARK(BM_Start30)->Unit(benchmark::kMillisecond);

// The yardstick: the 100 products alone, on plain arrays of 80-bit reals.
void BM_BareProducts30(benchmark::State& state)
{
    const int n = 30;
    std::vector<long double> a(size_t(n * n)), p(size_t(n * n)), q(size_t(n * n));
    for (int i = 0; i < n * n; ++i) a[size_t(i)] = (i % 7) * 0.01L;
    for (auto _ : state) {
        p = a;
        for (int k = 1; k < powerCount; ++k) {
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    long double s = 0;
                    for (int l = 0; l < n; ++l) s += p[size_t(i * n + l)] * a[size_t(l * n + j)];
                    q[size_t(i * n + j)] = s;
                }
            p.swap(q);
        }
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(BM_BareProducts30)->Unit(benchmark::kMillisecond);

// One fast step: the walkers move and the diagram of the 8-state example is drawn running.
void BM_FastStep(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto m = tmatrix::CreateMarkov(8);
    m->PrepareDraws();
    AutoLayout(*m, 1920, 1080);
    tmarkovrun run;
    run.creeertoestanden(8);
    run.berekentoestanden(*m);
    twalkers walkers;
    walkers.Place(*m);
    tgraphview view;
    view.walkerDots = true;
    view.running = true;
    view.run = &run;
    view.walkers = &walkers;
    for (auto _ : state) {
        view.step = view.step % maxSteps + 1;
        walkers.Move(*m);
        DrawGraph(m.get(), picture.Canvas(), view);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_FastStep)->Unit(benchmark::kMillisecond);

void BM_DiagramCopy(benchmark::State& state) { bench::PlainPictureCopy(state, 1920, 1080); }
BENCHMARK(BM_DiagramCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& collector) {
        collector.Line("start of a 30-state matrix: 100 powers and 1001 states (goal under 50 ms)", "BM_Start30",
                       "BM_BareProducts30", nullptr);
        collector.GoalLine("start of a 30-state matrix", "BM_Start30", 50);
        collector.Line("fast step: 100 walkers and the diagram at 1920 x 1080 (goal under 16 ms)", "BM_FastStep",
                       "BM_DiagramCopy", nullptr);
        collector.GoalLine("fast step", "BM_FastStep", 16);
    });
}
