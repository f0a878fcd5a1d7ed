// What the simultaneous-equations window costs at 1920 x 1080, four panes of 895 x 500: one Fast
// step (a Runge-Kutta step of dx/dt = f, dy/dt = g, its segments in the four bitmaps, the four
// arrows placed and the views copied with their arrows for the screen) and one rebuild of the
// views (axes, shading and 20 stored runs of 1000 steps replayed, from their kept points and
// computed anew), each set beside a yardstick: a bare copy of the four bitmaps, and the same
// Runge-Kutta steps in plain long double. The goal is 16 ms, one screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bench/medians.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/diffeq/simultaneous.h"

namespace {

using namespace graphing;
using namespace graphing::simultaneous;

constexpr int PaneWidth = 895, PaneHeight = 500;

std::unique_ptr<tlindvobject> Model() {
    auto m = tlindvobject::Create();
    m->axes->yname = "difeferntiaalvergelijking";
    m->formula1 = CreateFunctieFromText("y", nullptr);
    m->formula2 = CreateFunctieFromText("-x-y/5", nullptr);
    CompileForAxes(*m->formula1, *m->axes, false);
    CompileForAxes(*m->formula2, *m->axes, false);
    m->axes->yname = "y";
    // The runs of 1000 steps of 0.007 end just inside the t range.
    m->tto = 7.5L;
    m->ttotext = "7.5";
    m->defined = true;
    return m;
}

void Prepare(tlindvviews& v, tlindvobject& m) {
    const canvas::TSize s{PaneWidth, PaneHeight};
    v.SetSizes(s, s, s, s);
    v.SetArrowSize(16);
    v.Prepare(m);
}

void BM_PlainCopy(benchmark::State& state) {
    canvas::tbitmap pictures[4], screens[4];
    for (int i = 0; i < 4; ++i) {
        pictures[i].SetSize(PaneWidth, PaneHeight);
        screens[i].SetSize(PaneWidth, PaneHeight);
        pictures[i].Canvas().MoveTo(0, 0);
        pictures[i].Canvas().LineTo(PaneWidth, PaneHeight);
    }
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) screens[i].Canvas().Draw(0, 0, pictures[i].Image());
        benchmark::DoNotOptimize(screens[3].Canvas().Pixel(1, 1));
    }
}

void BM_PlainRungeKutta(benchmark::State& state) {
    auto f = [](long double, long double, long double y) { return y; };
    auto g = [](long double, long double x, long double y) { return -x - y / 5; };
    for (auto _ : state) {
        long double sum = 0;
        for (int r = 0; r < 20; ++r) {
            long double t = 0, x = -1.5L + r * 0.15L, y = 1;
            const long double h = 0.007L, hh = h / 2;
            for (int i = 0; i < 1000; ++i) {
                const long double k1x = f(t, x, y), k1y = g(t, x, y);
                const long double k2x = f(t + hh, x + hh * k1x, y + hh * k1y), k2y = g(t + hh, x + hh * k1x, y + hh * k1y);
                const long double k3x = f(t + hh, x + hh * k2x, y + hh * k2y), k3y = g(t + hh, x + hh * k2x, y + hh * k2y);
                const long double k4x = f(t + h, x + h * k3x, y + h * k3y), k4y = g(t + h, x + h * k3x, y + h * k3y);
                t += h;
                x += (k1x + 2 * k2x + 2 * k3x + k4x) * h / 6;
                y += (k1y + 2 * k2y + 2 * k3y + k4y) * h / 6;
            }
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FastStep(benchmark::State& state) {
    auto m = Model();
    tlindvviews v;
    Prepare(v, *m);
    v.Rebuild(*m);
    m->step = 0.007L;
    int steps = 0;
    for (auto _ : state) {
        if (!v.bezig || steps > 900) {
            v.EndRun(*m);
            v.StartRun(*m);
            steps = 0;
        }
        v.Step(*m, true);
        ++steps;
        v.Position(*m, true);
        for (tview view : {View3D, ViewXT, ViewYT, ViewXY}) {
            const QImage screen = v.Screen(view);
            benchmark::DoNotOptimize(screen.constBits());
        }
    }
}

void BM_Rebuild(benchmark::State& state) {
    auto m = Model();
    tlindvviews v;
    Prepare(v, *m);
    for (int r = 0; r < 20; ++r) v.solutions.push_back({-1.5L + r * 0.15L, 1, 0, 0.007L, RungeKutta, 1000, true});
    for (auto _ : state) {
        v.Rebuild(*m);
        benchmark::DoNotOptimize(v.bitmaps[ViewXY].Canvas().Pixel(1, 1));
    }
}

// The same rebuild after a change of the t range, which the runs' ends depend on: every run is
// computed anew instead of drawn from the points kept since the rebuild before.
void BM_RebuildNewRuns(benchmark::State& state) {
    auto m = Model();
    tlindvviews v;
    Prepare(v, *m);
    for (int r = 0; r < 20; ++r) v.solutions.push_back({-1.5L + r * 0.15L, 1, 0, 0.007L, RungeKutta, 1000, true});
    bool other = false;
    for (auto _ : state) {
        other = !other;
        m->tto = other ? 7.6L : 7.5L;
        v.Rebuild(*m);
        benchmark::DoNotOptimize(v.bitmaps[ViewXY].Canvas().Pixel(1, 1));
    }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlainRungeKutta)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FastStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RebuildNewRuns)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    bench::FrameLines(reporter,
                      {{"Fast step at 1920 x 1080", "BM_FastStep", "BM_PlainCopy"},
                       {"rebuild with 20 runs of 1000 steps at 1920 x 1080", "BM_Rebuild", "BM_PlainRungeKutta"},
                       {"rebuild computing its 20 runs of 1000 steps anew", "BM_RebuildNewRuns", "BM_PlainRungeKutta"}},
                      16);
    return 0;
}
