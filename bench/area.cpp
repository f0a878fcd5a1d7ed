// What a Fast tick of the area window costs at 1920 x 1080: on the tab "Area function" ten
// strips with all six methods on, each method's dot drawn and the picture handed to the screen
// once; and on the tab "Area" one Simpson strip of a tenth of the width, filled column by column
// and f drawn again over it. Both beside PlotFunctie of f alone; the goal is the 15 ms of the
// Fast interval.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/medians.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/oppervlaktedraw.h"
#include "platform/rtl/rtl.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;
constexpr const char* FormulaText = "x^3/4-x+sin(x)";

std::unique_ptr<t_assen> Axes() {
    auto a = t_assen::CreateWithRanges("-5", "5", "-4", "4");
    a->xname = "x";
    a->yname = "y";
    return a;
}

std::unique_ptr<tfunctie> Formula() {
    auto f = CreateFunctieFromText(FormulaText, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    CompileForAxes(*f, *Axes(), false);
    return f;
}

struct tscene {
    std::unique_ptr<t_assen> axes = Axes();
    std::unique_ptr<tfunctie> f = Formula();
    canvas::tbitmap picture{Width, Height};
    tkoordendrawing d = DrawAreaBackground(picture, *axes, f.get(), canvas::tfont{}, -4, 4, -5, 5, 1);
};

void BM_PlotFunctieAlone(benchmark::State& state) {
    tscene s;
    const tplotarea area = PlotAreaOf(s.d.mapping, Width, Height, -4, 4, -5, 5, false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlotFunctie(*s.f, area, s.picture.Canvas(), canvas::clBlue, -4, 4));
}

void BM_AreaFunctionFastTick(benchmark::State& state) {
    tscene s;
    rtl::SetRandSeed(1);
    QImage screen(Width, Height, QImage::Format_RGB32);
    tareasum run;
    run.methods.fill(true);
    run.Start(-4, 4, 8.0L / 400, false);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            if (run.Done()) {
                run.methods.fill(true);
                run.Start(-4, 4, 8.0L / 400, false);
            }
            const tareastrip st = run.StepFunction(*s.f);
            DrawAreaDots(s.picture.Canvas(), s.d, st, run);
        }
        QPainter p(&screen);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, s.picture.Image());
    }
}

void BM_SimpsonStrip(benchmark::State& state) {
    tscene s;
    tareasum run;
    run.method = amSimpson;
    run.Start(-4, 4, 0.8L, false);
    for (auto _ : state) {
        if (run.Done()) run.Start(-4, 4, 0.8L, false);
        const tareastrip st = run.StepArea(*s.f);
        DrawAreaStrip(s.picture.Canvas(), s.d, run.method, st, run.ascending, *s.f, 1);
        benchmark::DoNotOptimize(s.picture.Image().constBits());
    }
}

BENCHMARK(BM_PlotFunctieAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_AreaFunctionFastTick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SimpsonStrip)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("area function, a Fast tick of ten strips with six methods, at 1920 x 1080", "BM_AreaFunctionFastTick",
                  "BM_PlotFunctieAlone", nullptr);
    reporter.GoalLine("area function Fast tick", "BM_AreaFunctionFastTick", 15);
    reporter.Line("a Simpson strip filled column by column with f over it, at 1920 x 1080", "BM_SimpsonStrip",
                  "BM_PlotFunctieAlone", nullptr);
    reporter.GoalLine("Simpson strip", "BM_SimpsonStrip", 15);
    return 0;
}
