// What a frame of the calculus study windows costs at 1920 x 1080: one slider step of the diagram
// of change (the parameter set, 1000 bars drawn with the axes and the graph, and 40 rows of its
// table written) and one recomputation of the cobweb (101 points, the graph, the line y = x and
// the cobweb drawn), each beside PlotFunctie of the same formula alone; the goal is 16 ms, one
// screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/medians.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/plotting.h"
#include "graphing/graph/sliderframe.h"
#include "graphing/modules/study/cobweb.h"
#include "graphing/modules/study/toename.h"

namespace {

using namespace graphing;

// Times a full picture update against the bare plotting of the same formula. The two study
// benchmarks build axes, formula and bitmap before the loop; inside it a new value of the slider
// parameter a is applied first and the drawing follows from it. The plot benchmarks share
// PlotAlone, which keeps the axes out of the timed part. The main function pairs the collected
// times by benchmark name.
constexpr int Width = 1920, Height = 1080;

std::unique_ptr<t_assen> Axes() {
    auto a = t_assen::CreateWithRanges("-10", "10", "-5", "5");
    a->xname = "x";
    a->yname = "y";
    return a;
}

std::unique_ptr<tfunctie> Formula(const char* text, bool sliders) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    f->slidermode = sliders;
    // The axes given here are a temporary, destroyed at the end of the statement; they are not the
    // object a benchmark draws with.
    CompileForAxes(*f, *Axes(), false);
    return f;
}

void PlotAlone(benchmark::State& state, const char* text) {
    auto axes = Axes();
    auto f = Formula(text, true);
    canvas::tbitmap picture(Width, Height);
    tpixelmapping m;
    bool xd = false, yd = false;
    DrawAxes(*axes, Width, Height, axes->xmin, axes->xmax, axes->ymin, axes->ymax, false, false, xd, yd);
    // This call fills the pixel mapping m, so it has to come before PlotAreaOf reads it.
    DrawAxesFull(*axes, Width, Height, picture.Canvas(), axes->xmin, axes->xmax, axes->ymin, axes->ymax, false, false, m);
    const tplotarea area = PlotAreaOf(m, Width, Height, axes->xmin, axes->xmax, axes->ymin, axes->ymax, false, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotFunctie(*f, area, picture.Canvas(), canvas::clBlack, axes->xmin, axes->xmax));
    }
}

void BM_PlotDiagramFormula(benchmark::State& state) { PlotAlone(state, "a*x^2/10"); }
void BM_PlotCobwebFormula(benchmark::State& state) { PlotAlone(state, "a*cos(x)"); }

void BM_DiagramSliderStep(benchmark::State& state) {
    auto axes = Axes();
    auto f = Formula("a*x^2/10", true);
    canvas::tbitmap picture(Width, Height);
    ttoenamesettings s;
    s.h = 0.01L;  // 1000 steps over -5 .. 5
    s.x0 = -5;
    bool flip = false;
    size_t written = 0;
    for (auto _ : state) {
        // The flip is inverted before it is tested: the first pass sets a to 1.5, the second to
        // 2.5, the third to 1.5 again, so no pass repeats the value of the one before.
        ApplySliderValue(*f, "a", (flip = !flip) ? 1.5L : 2.5L);
        const ttoenamedrawing d = DrawToename(picture, *axes, f.get(), s);
        int sign = 0;
        // The cells need d.digits, so the table follows the drawing. Forty rows of three columns
        // give 120 texts a pass; their summed lengths keep the work from being optimized away.
        for (int row = 1; row <= 40; ++row)
            for (int col = 0; col < 3; ++col) written += ToenameCellText(*f, col, row, -5, s, d.digits, sign).size();
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
    benchmark::DoNotOptimize(written);
}

void BM_CobwebRecompute(benchmark::State& state) {
    auto axes = Axes();
    auto f = Formula("a*cos(x)", true);
    canvas::tbitmap picture(Width, Height);
    tcobweb web;
    web.points.resize(150);
    const tranges r{-5, 5, -10, 10};
    bool flip = false;
    for (auto _ : state) {
        ApplySliderValue(*f, "a", (flip = !flip) ? 1.5L : 2.5L);
        web.Recompute(*f, 0.5L);
        DrawCobweb(picture, axes.get(), f.get(), web, 0.5L, r, 1);
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}

BENCHMARK(BM_PlotDiagramFormula)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DiagramSliderStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlotCobwebFormula)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CobwebRecompute)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // Qt needs its application object before fonts can be used, and the constructor takes the
    // options it knows out of argc and argv before the benchmarks read the rest.
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("diagram-of-change slider step, 1000 bars and table, at 1920 x 1080", "BM_DiagramSliderStep",
                  "BM_PlotDiagramFormula", nullptr);
    reporter.GoalLine("diagram-of-change slider step", "BM_DiagramSliderStep", 16);
    reporter.Line("cobweb recomputation of 101 points with its picture, at 1920 x 1080", "BM_CobwebRecompute",
                  "BM_PlotCobwebFormula", nullptr);
    reporter.GoalLine("cobweb recomputation", "BM_CobwebRecompute", 16);
    return 0;
}
