// What the first-order window costs at 1920 x 1080: one Fast cycle (a Runge-Kutta step of both
// tracks, their segments drawn, the line element drawn over a copy of the picture) and one
// rebuild of the picture (grid direction field, a family of four, 20 stored runs of 1000 steps
// recomputed, or kept from the rebuild before under the same slope formula, as at a resize or a
// zoom), each set beside a yardstick: a plain copy of the picture to the paint box, and the
// same Runge-Kutta steps in plain long double. The goal is 16 ms, one screen refresh. The slope
// evaluations alone, by the evaluator and prepared once as a replay takes them, are set beside
// the same function in plain long double.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/straightcode.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/diffeq/dvpicture.h"
#include "graphing/modules/diffeq/firstorder.h"

namespace {

using namespace graphing;
using namespace graphing::firstorder;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<tdvobject> Model() {
    auto m = tdvobject::Create();
    const std::string keep = m->axes->yname;
    m->axes->yname.clear();
    m->slope = CreateFunctieFromText("t-y^2/4", nullptr);
    CompileForAxes(*m->slope, *m->axes, false);
    auto f = CreateFunctieFromText("a*sin(t)", nullptr);
    CompileFunctie(*f, "t", "", false, false, false, true, "", "");
    f->familysize = 4;
    CompileForAxes(*f, *m->axes, false);
    m->comparefunction = std::move(f);
    m->axes->yname = keep;
    m->defined = true;
    return m;
}

std::vector<tsolve> Runs() {
    std::vector<tsolve> runs;
    for (int i = 0; i < 20; ++i)
        runs.push_back({-4.0L + i * 0.4L, -3.0L + i * 0.3L, 0.01L, RungeKutta, 1000, false, true, true, true});
    return runs;
}

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, Width, Height); }

// The Runge-Kutta step of the solver in plain long double, the steps of 20 runs of 1000 steps
// in both directions.
void BM_PlainRungeKutta(benchmark::State& state) {
    auto f = [](long double t, long double y) { return t - y * y / 4; };
    for (auto _ : state) {
        long double sum = 0;
        for (int r = 0; r < 20; ++r)
            for (int dir : {1, -1}) {
                long double x = -4.0L + r * 0.4L, y = -3.0L + r * 0.3L;
                const long double e = 0.01L * dir;
                for (int i = 0; i < 1000; ++i) {
                    const long double d = f(x, y), k2 = f(x + e / 2, y + d * e / 2), k3 = f(x + e / 2, y + k2 * e / 2),
                                      k4 = f(x + e, y + e * k3);
                    y += (d + 2 * k2 + 2 * k3 + k4) * e / 6;
                    x += e;
                }
                sum += y;
            }
        benchmark::DoNotOptimize(sum);
    }
}

// The slope alone: the 160 000 evaluations of those steps, through the formula evaluator and
// as the plain function, at the points the steps visit.
constexpr int SlopePoints = 160000;
std::vector<std::pair<long double, long double>> SlopeArguments() {
    std::vector<std::pair<long double, long double>> points;
    points.reserve(SlopePoints);
    for (int i = 0; i < SlopePoints; ++i) points.push_back({-4.0L + i * (8.0L / SlopePoints), 3.0L - i * (6.0L / SlopePoints)});
    return points;
}

void BM_SlopeEvaluator(benchmark::State& state) {
    auto m = Model();
    const auto points = SlopeArguments();
    for (auto _ : state) {
        long double sum = 0;
        for (const auto& [t, y] : points) {
            long double s = 0;
            SlopeAt(*m->slope, t, y, s);
            sum += s;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The same evaluations through the slope prepared once, as a replay of stored runs takes them.
void BM_SlopePrepared(benchmark::State& state) {
    auto m = Model();
    const auto points = SlopeArguments();
    const tstraightcode code(*m->slope);
    const extended third = Variable103;
    for (auto _ : state) {
        long double sum = 0;
        for (const auto& [t, y] : points) {
            bool ok = false;
            sum += code.Evaluate(ok, t, y, third);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_PlainSlope(benchmark::State& state) {
    const auto points = SlopeArguments();
    auto f = [](long double t, long double y) { return t - y * y / 4; };
    for (auto _ : state) {
        long double sum = 0;
        for (const auto& [t, y] : points) {
            benchmark::DoNotOptimize(y);
            sum += f(t, y);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FastCycle(benchmark::State& state) {
    auto m = Model();
    tdvpicture p;
    const std::vector<tsolve> runs;
    p.Rebuild(*m, tdvscene{{-4, 4, -4, 4}, true, false, &runs, nullptr}, Width, Height);
    canvas::tbitmap screen(Width, Height);
    trun run;
    for (auto _ : state) {
        if (!run.bezig || run.stapnummer > 500) {
            run = trun{};
            run.Start(*m->slope, {0.01L, RungeKutta, false}, 0, 0.5L, false, true);
        }
        const trun::tcycle c = run.Cycle(*m->slope);
        for (const trun::tsegment& s : c.segments) p.DrawRunSegment(s, RungeKutta);
        screen.Canvas().Draw(0, 0, p.picture.Image());
        DrawLineElement(screen.Canvas(), p.mapping, 16, *m->slope, 0, 0.5L, false, false, false);
        benchmark::DoNotOptimize(screen.Canvas().Pixel(1, 1));
    }
}

void BM_Rebuild(benchmark::State& state) {
    auto m = Model();
    tdvpicture p;
    const std::vector<tsolve> runs = Runs();
    for (auto _ : state) {
        p.Rebuild(*m, tdvscene{{-4, 4, -4, 4}, true, false, &runs, nullptr}, Width, Height);
        benchmark::DoNotOptimize(p.picture.Canvas().Pixel(1, 1));
    }
}

// The first rebuild after the slope formula changed: every stored run is computed anew.
void BM_RebuildNewSlope(benchmark::State& state) {
    auto m = Model();
    const std::vector<tsolve> runs = Runs();
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<tdvpicture>();
        p->picture.SetSize(Width, Height);
        state.ResumeTiming();
        p->Rebuild(*m, tdvscene{{-4, 4, -4, 4}, true, false, &runs, nullptr}, Width, Height);
        benchmark::DoNotOptimize(p->picture.Canvas().Pixel(1, 1));
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlainRungeKutta)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SlopeEvaluator)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SlopePrepared)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlainSlope)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FastCycle)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RebuildNewSlope)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
        {"Fast cycle at 1920 x 1080", "BM_FastCycle", "BM_PlainCopy"},
        {"rebuild at 1920 x 1080", "BM_Rebuild", "BM_PlainRungeKutta"},
        {"rebuild after a new slope at 1920 x 1080", "BM_RebuildNewSlope", "BM_PlainRungeKutta"},
    };
    for (const auto& l : lines) {
        reporter.Line(l.what, l.ours, l.reference, nullptr);
        reporter.GoalLine(l.what, l.ours, 16);
    }
    // What the evaluator costs of the rebuild after a new slope: no goal of its own.
    reporter.Line("160 000 slope evaluations", "BM_SlopeEvaluator", "BM_PlainSlope", nullptr);
    reporter.Line("160 000 slope evaluations, prepared once", "BM_SlopePrepared", "BM_PlainSlope", nullptr);
    return 0;
}
