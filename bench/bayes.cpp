// The proportion page of the Bayes window redrawn for one step of a slider drag, into a
// 1920 x 1080 picture (goal under 16 ms, one frame): legend, axes, prior, posterior and
// likelihood curves, marks and both sliders with their masses. The yardstick in the same run:
// the points of the two beta curves alone (201 densities each), the least any redraw computes.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/medians.h"
#include "stats/modules/bayes/decisionpage.h"
#include "stats/modules/bayes/proportionpage.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080;

void BM_ProportionDragStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    tproportionbetas betas;
    t_assen assen;
    tbayesschuiven sliders;
    sliders.schuivenbepalen();
    tproportioninput in;
    in.likelihood = true;
    int step = 0;
    for (auto _ : state) {
        // The held slider moves a little each step, as under the mouse.
        sliders.schuif1.value = 0.6L + 0.001L * (step++ % 300);
        benchmark::DoNotOptimize(DrawProportionPage(in, betas, assen, sliders, bitmap).chart);
    }
}
BENCHMARK(BM_ProportionDragStep)->Unit(benchmark::kMillisecond);

// One drag step of x-bar on the "Two sided" page: the page at 1920 x 1080 and its classical panel,
// in Tabulon's style or the Classic window's (lines from the left edge, red boundary marks). The
// Classic proportion page draws Tabulon's picture; its drag step is the one above.
void TwoSidedDragStep(benchmark::State& state, const tclassicalstyle& style) {
    canvas::tbitmap bitmap(Width, Height), panel(280, 330);
    tverdeling right, left, data;
    right.kind = left.kind = distkind::Exponential;
    data.kind = distkind::Normal;
    ttwosidedmodel model;
    model.expprior = &right;
    model.expprior2 = &left;
    model.datanormaal = &data;
    std::vector<extended> loss(204, 0);
    tboundaries bounds{MissingReal, MissingReal, MissingReal, MissingReal, false};
    t_assen assen, assen2;
    assen.canvas = &bitmap.Canvas();
    ttwosidedinput in;
    bool recompute = true;
    int step = 0;
    for (auto _ : state) {
        in.xbar = -0.1L + 0.001L * (step++ % 200);
        benchmark::DoNotOptimize(DrawTwoSidedPage(in, model, loss, recompute, bounds, assen, bitmap).xcolumn);
        benchmark::DoNotOptimize(DrawClassicalPanel(bounds, in.xbar, in.s / std::sqrt(in.n), assen2, panel, style).size());
    }
}
void BM_TwoSidedDragStep(benchmark::State& state) { TwoSidedDragStep(state, {}); }
BENCHMARK(BM_TwoSidedDragStep)->Unit(benchmark::kMillisecond);
void BM_ClassicTwoSidedDragStep(benchmark::State& state) { TwoSidedDragStep(state, {0, canvas::clRed}); }
BENCHMARK(BM_ClassicTwoSidedDragStep)->Unit(benchmark::kMillisecond);

void BM_BetaCurvePoints(benchmark::State& state) {
    for (auto _ : state) {
        extended sum = 0;
        for (int i = 0; i <= 200; ++i) {
            const extended x = i / 200.0L;
            sum += BetaDensity(x, 3, 5) + BetaDensity(x, 7, 7);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BetaCurvePoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The picture measures its text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto t = reporter.cpu.find("BM_ProportionDragStep");
    if (t != reporter.cpu.end()) std::printf("BM_ProportionDragStep: %.1f ms (goal under 16 ms)\n", t->second);
    reporter.Line("one slider-drag step of the proportion page", "BM_ProportionDragStep", "BM_BetaCurvePoints",
                  nullptr);
    for (const char* name : {"BM_TwoSidedDragStep", "BM_ClassicTwoSidedDragStep"}) {
        auto d = reporter.cpu.find(name);
        if (d != reporter.cpu.end()) std::printf("%s: %.1f ms (goal under 16 ms)\n", name, d->second);
    }
    reporter.Line("Classic two-sided drag step against Tabulon's", "BM_ClassicTwoSidedDragStep", "BM_TwoSidedDragStep",
                  nullptr);
    return 0;
}
