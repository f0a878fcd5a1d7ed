// The Bayes window's model pages timed into a 1920 x 1080 picture. Goals: one drag step of the
// normal page (three grids, twelve contour levels, both marginal sums) and one animation step of
// each animated page under 16 ms (a frame); the 201-point expected-loss table of either decision
// page under 50 ms. Yardsticks in the same run: the three grids filled alone, the least a drag
// step computes, and a straight-segment marching-squares pass over one grid, the least a contour
// level costs.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/medians.h"
#include "stats/modules/bayes/decisionpage.h"
#include "stats/modules/bayes/discretepage.h"
#include "stats/modules/bayes/normalpage.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080;

tbayesnormalinput Informative() {
    tbayesnormalinput in;
    in.informative = true;  // all three surfaces contoured
    return in;
}

void BM_NormalDragStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    tbayesnormalpage page;
    tbayesnormalinput in = Informative();
    int step = 0;
    for (auto _ : state) {
        // The data marker moves a little each step, as under the mouse.
        in.xbar = 37 + 0.01L * (step++ % 200);
        page.tekennormaal(in, bitmap);
        benchmark::DoNotOptimize(page.T);
    }
}
BENCHMARK(BM_NormalDragStep)->Unit(benchmark::kMillisecond);

void BM_NormalGridsAlone(benchmark::State& state) {
    tbayesnormalpage page;
    tbayesnormalinput in = Informative();
    int step = 0;
    for (auto _ : state) {
        in.xbar = 37 + 0.01L * (step++ % 200);
        for (tnormalsurface s : {SurfacePrior, SurfaceLikelihood, SurfacePosterior}) page.vulrooster(in, s);
        benchmark::DoNotOptimize(page.posterior.largest);
    }
}
BENCHMARK(BM_NormalGridsAlone)->Unit(benchmark::kMillisecond);

void BM_NormalAnimationStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    tbayesnormalpage page;
    const tbayesnormalinput in;
    page.tekennormaal(in, bitmap);
    const QImage picture = bitmap.Image();
    canvas::tbitmap screen(Width, Height);
    int a = 0;
    for (auto _ : state) {
        // Each step starts again from the page's picture.
        screen.Canvas().Draw(0, 0, picture);
        page.tekennormaalextra(in, 1 + a++ % 148, screen.Canvas());
        benchmark::DoNotOptimize(screen.Canvas().Pixel(10, 10));
    }
}
BENCHMARK(BM_NormalAnimationStep)->Unit(benchmark::kMillisecond);

// One contour level of the likelihood: the bilinear tracer, or the straight-segment reference.
void ContourPass(benchmark::State& state, bool reference) {
    tbayesnormalpage page;
    const tbayesnormalinput in;
    page.vulrooster(in, SurfaceLikelihood);
    const extended level = page.likelihood.smallest + 2 * (page.likelihood.largest - page.likelihood.smallest) / 5;
    int pieces = 0;
    const tcontoursink sink = [&](const tgridpoint*, int) { ++pieces; };
    for (auto _ : state) {
        if (reference)
            MarchingSquares(page.likelihood, level, sink);
        else
            tekenniveaulijn(page.likelihood, level, sink);
    }
    benchmark::DoNotOptimize(pieces);
}
void BM_ContourLevel(benchmark::State& state) { ContourPass(state, false); }
void BM_MarchingSquares(benchmark::State& state) { ContourPass(state, true); }
BENCHMARK(BM_ContourLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarchingSquares)->Unit(benchmark::kMillisecond);

struct tdecisionbench {
    tverdeling expprior, expprior2, datanormaal;
    tdecisionmodel one;
    ttwosidedmodel two;
    std::vector<extended> table = std::vector<extended>(204, 0);
    tdecisionbench() {
        expprior.kind = expprior2.kind = distkind::Exponential;
        datanormaal.kind = distkind::Normal;
        datanormaal.real2 = 0.1L / 2.449489742783178L;
        expprior.real1 = 10;
        one = {&expprior, &datanormaal, {}};
        two.expprior = &expprior;
        two.expprior2 = &expprior2;
        two.datanormaal = &datanormaal;
        two.SetPrior(0.1L, 0.08L);
    }
};

void BM_DecisionTable(benchmark::State& state) {
    tdecisionbench b;
    for (auto _ : state) {
        b.one.ExpectedLossTable(500, b.table);
        benchmark::DoNotOptimize(b.table[100]);
    }
}
BENCHMARK(BM_DecisionTable)->Unit(benchmark::kMillisecond);

void BM_TwoSidedTable(benchmark::State& state) {
    tdecisionbench b;
    for (auto _ : state) {
        b.two.ExpectedLossTable(500, 50, b.table);
        benchmark::DoNotOptimize(b.table[100]);
    }
}
BENCHMARK(BM_TwoSidedTable)->Unit(benchmark::kMillisecond);

void BM_DecisionAnimationStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    tdecisionbench b;
    t_assen assen;
    tdecisioninput in;
    in.costs = true;
    bool recompute = true;
    b.one.ExpectedLossTable(500, b.table);
    recompute = false;
    int step = 0;
    for (auto _ : state) {
        in.stap = 1 + step++ % 199;
        benchmark::DoNotOptimize(DrawDecisionPage(in, b.one, b.table, recompute, assen, bitmap).cumulative);
    }
}
BENCHMARK(BM_DecisionAnimationStep)->Unit(benchmark::kMillisecond);

void BM_TwoSidedDragStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    tdecisionbench b;
    t_assen assen;
    ttwosidedinput in;
    in.costs = true;
    bool recompute = true;
    tboundaries bounds{};
    int step = 0;
    for (auto _ : state) {
        in.xbar = -0.1L + 0.001L * (step++ % 200);
        benchmark::DoNotOptimize(DrawTwoSidedPage(in, b.two, b.table, recompute, bounds, assen, bitmap).cumulative);
    }
}
BENCHMARK(BM_TwoSidedDragStep)->Unit(benchmark::kMillisecond);

void BM_DiscreteDragStep(benchmark::State& state) {
    canvas::tbitmap bitmap(Width, Height);
    auto model = tbayesdist::Create();
    tdiscretepage page;
    page.priorshape = page.likshape = ShapeNormal;
    page.vulgmat(*model);
    page.vulgmat2(*model);
    t_assen assen;
    tbayesschuiven sliders;
    sliders.schuivenbepalen();
    page.tekenen(*model, bitmap, assen, sliders);
    page.adapt = MouseLikelihood;
    page.slepen = true;
    int step = 0;
    for (auto _ : state) {
        // One likelihood bar drawn under the mouse, then the picture.
        const int x = page.links + (10 + step % 60) * page.w + 1;
        page.Shape(*model, x, page.onder - 50 - step++ % 300);
        page.tekenen(*model, bitmap, assen, sliders);
        benchmark::DoNotOptimize(model->posterior[30]);
    }
}
BENCHMARK(BM_DiscreteDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto goal = [&](const char* name, double limit) {
        auto t = reporter.cpu.find(name);
        if (t != reporter.cpu.end()) std::printf("%s: %.2f ms (goal under %.0f ms)\n", name, t->second, limit);
    };
    goal("BM_NormalDragStep", 16);
    goal("BM_NormalAnimationStep", 16);
    goal("BM_DecisionAnimationStep", 16);
    goal("BM_TwoSidedDragStep", 16);
    goal("BM_DiscreteDragStep", 16);
    goal("BM_DecisionTable", 50);
    goal("BM_TwoSidedTable", 50);
    reporter.Line("one drag step of the normal page", "BM_NormalDragStep", "BM_NormalGridsAlone", nullptr);
    reporter.Line("one contour level", "BM_ContourLevel", "BM_MarchingSquares", nullptr);
    return 0;
}
