// The complex functions window's pictures at the finest sampling (P = 11) on two planes of
// 640 x 600: every figure is evaluated again at every redraw, and a follow step samples
// 50 * 11 * 11 + 1 = 6051 points. The yardstick is the same count of evaluations of a real
// formula as long (x^2 against z^2) with the same polyline drawn.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "bench/medians.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/complexdraw.h"

namespace {

using namespace graphing;

constexpr int Width = 640, Height = 600;
constexpr int Samples = 50 * 11 * 11 + 1;

struct tscene {
    std::unique_ptr<tinstelobject> profile = tinstelobject::CreateDefaults();
    std::unique_ptr<tcomplexobject> model = tcomplexobject::CreateDefault();
    tcomplexpicture pic;
    tscene()
    {
        currentProfile = profile.get();
        pic.domainView = {-4, 4, -4, 4};
        pic.rangeView = {-16, 16, -16, 16};
        pic.P = 11;
        pic.Redraw(*model, Width, Height, Width, Height);
    }
    ~tscene() { currentProfile = nullptr; }
};

void FullRedraw(benchmark::State& state)
{
    tscene s;
    s.pic.AddGrid(*s.model);
    s.pic.AddPolarGrid(*s.model);
    for (int i = 0; i < 10; ++i)
        s.pic.AddLine(*s.model, {-3.5L + 0.6L * i, -3}, {-3 + 0.6L * i, 3.5L});
    for (auto _ : state) {
        s.pic.Redraw(*s.model, Width, Height, Width, Height);
        benchmark::DoNotOptimize(s.pic.rangeBitmap.Image().constBits());
    }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

void FollowStep(benchmark::State& state)
{
    tscene s;
    int i = 0;
    for (auto _ : state) {
        const extended x = -3 + 0.01L * (i++ % 100);
        s.pic.AddFollowStep(*s.model, {x, -1}, {x + 0.05L, 1});
        s.pic.figures.clear();
        benchmark::DoNotOptimize(s.pic.rangeBitmap.Image().constBits());
    }
}
BENCHMARK(FollowStep)->Unit(benchmark::kMillisecond);

// 6051 evaluations of x^2 and the polyline of their points on a plane of the same size.
void RealFormula6051(benchmark::State& state)
{
    tscene s;
    auto f = CreateFunctieFromText("x^2", nullptr);
    auto axes = DefaultAxes();
    CompileForAxes(*f, *axes, false);
    canvas::tbitmap b(Width, Height);
    std::vector<canvas::TPoint> line(Samples);
    for (auto _ : state) {
        const extended d = 2.0L / (Samples - 1);
        for (int k = 0; k < Samples; ++k) {
            bool ok = true;
            const extended x = -1 + k * d;
            const extended y = EvaluateFunctie(*f, ok, x);
            line[size_t(k)] = {ClampToScreen(320 + 150 * x), ClampToScreen(300 - 150 * y)};
        }
        b.Canvas().Polyline(line);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
}
BENCHMARK(RealFormula6051)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The axes measure their labels, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter))
        return 1;
    reporter.Line("full redraw, both grids and ten segments at P = 11", "FullRedraw", "RealFormula6051", nullptr);
    reporter.Line("one follow step at P = 11", "FollowStep", "RealFormula6051", nullptr);
    reporter.GoalLine("one follow step at P = 11", "FollowStep", 16);
    return 0;
}
