// What the second-order window costs at 1920 x 1080: one Fast step (a Runge-Kutta step of
// y'' = f(x, y, y'), its segment drawn on the picture, the picture copied for the screen and the
// start marker drawn over it) and one rebuild of the picture (axes, a comparison function and 20
// stored runs of 1000 steps replayed, from the states already stepped and stepping them all
// again), each set beside a yardstick: a plain copy of the picture,
// and the same Runge-Kutta steps in plain long double. The goal is 16 ms, one screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/textbox.h"
#include "graphing/modules/diffeq/secdvpicture.h"
#include "graphing/modules/diffeq/secondorder.h"

namespace {

using namespace graphing;
using namespace graphing::secondorder;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<tsecdvobject> Model() {
    auto m = tsecdvobject::Create();
    const std::string keep = m->axes->yname;
    m->axes->yname.clear();
    m->slope = CreateFunctieFromText("-y-y'/5", nullptr);
    CompileForAxes(*m->slope, *m->axes, false);
    m->comparefunction = CreateFunctieFromText("sin(x)", nullptr);
    CompileForAxes(*m->comparefunction, *m->axes, false);
    m->axes->yname = keep;
    m->defined = true;
    return m;
}

std::vector<tsolve> Runs() {
    std::vector<tsolve> runs;
    for (int i = 0; i < 20; ++i)
        runs.push_back({-4.0L + i * 0.4L, -3.0L + i * 0.3L, 0.5L, RungeKutta, BestX, 1000, 0.01L, true, true, true});
    return runs;
}

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, Width, Height); }

void BM_PlainRungeKutta(benchmark::State& state) {
    auto f = [](long double, long double y, long double v) { return -y - v / 5; };
    for (auto _ : state) {
        long double sum = 0;
        for (int r = 0; r < 20; ++r) {
            long double x = -4.0L + r * 0.4L, y = -3.0L + r * 0.3L, v = 0.5L;
            const long double k = 0.01L * 0.5L;
            for (int i = 0; i < 1000; ++i) {
                const long double a1 = v, b1 = f(x, y, v);
                const long double b2 = f(x + k, y + k * a1, v + k * b1), a2 = v + k * b1;
                const long double b3 = f(x + k, y + k * a2, v + k * b2), a3 = v + k * b2;
                const long double b4 = f(x + 2 * k, y + 2 * k * a3, v + 2 * k * b3), a4 = v + 2 * k * b3;
                x += 2 * k;
                y += (2 * a2 + a1 + 2 * a3 + a4) * k / 3;
                v += (2 * b2 + b1 + 2 * b3 + b4) * k / 3;
            }
            sum += y;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FastStep(benchmark::State& state) {
    auto m = Model();
    tsecdvpicture p;
    p.Rebuild(*m, {-4, 4, -4, 4}, {}, Width, Height);
    trun run;
    ttriangle marker;
    marker.size = 16;
    for (auto _ : state) {
        if (!run.bezig || run.stapnummer > 500) {
            run = trun{};
            run.Start(*m->slope, {0.01L, RungeKutta, false}, {0, 0.5L, 1}, true);
        }
        const tstate from = run.current;
        tstate next;
        run.Step(*m->slope, next);
        p.DrawSegment(from, next);
        canvas::tbitmap screen(p.picture.Image());
        marker.mapping = p.mapping;
        marker.paintbox = &screen.Canvas();
        marker.px = next.x;
        marker.py = next.y;
        marker.gradient = next.v;
        marker.Draw();
        benchmark::DoNotOptimize(screen.Canvas().Pixel(1, 1));
    }
}

void BM_Rebuild(benchmark::State& state) {
    auto m = Model();
    tsecdvpicture p;
    const std::vector<tsolve> runs = Runs();
    for (auto _ : state) {
        p.Rebuild(*m, {-4, 4, -4, 4}, runs, Width, Height);
        benchmark::DoNotOptimize(p.picture.Canvas().Pixel(1, 1));
    }
}

// The same rebuild with every run stepped again, as after a change of the equation or of the
// records (the window's other rebuilds draw the states already stepped).
void BM_RebuildStepped(benchmark::State& state) {
    auto m = Model();
    tsecdvpicture p;
    const std::vector<tsolve> runs = Runs();
    for (auto _ : state) {
        p.replays.clear();
        p.Rebuild(*m, {-4, 4, -4, 4}, runs, Width, Height);
        benchmark::DoNotOptimize(p.picture.Canvas().Pixel(1, 1));
    }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlainRungeKutta)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FastStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RebuildStepped)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    struct {
        const char* what;
        const char* ours;
        const char* reference;
    } lines[] = {
        {"Fast step at 1920 x 1080", "BM_FastStep", "BM_PlainCopy"},
        {"rebuild with 20 runs of 1000 steps at 1920 x 1080", "BM_Rebuild", "BM_PlainRungeKutta"},
        {"rebuild stepping 20 runs of 1000 steps again at 1920 x 1080", "BM_RebuildStepped", "BM_PlainRungeKutta"},
    };
    for (const auto& l : lines) {
        reporter.Line(l.what, l.ours, l.reference, nullptr);
        reporter.GoalLine(l.what, l.ours, 16);
    }
    return 0;
}
