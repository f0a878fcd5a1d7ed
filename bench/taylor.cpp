// What a step of the Taylor polynomials window costs at 1920 x 1080 at the highest degree: the
// background copied, the partial sums of degree 0 to 32 at 501 points drawn as 33 polylines, and
// the picture handed to the screen; beside a bare copy of the background and one QPainter
// polyline of 501 points (the goal is a frame of 16 ms). And the series of a formula about a
// point beside the formula's values at the 501 points of a polynomial.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "bench/medians.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/modules/calculus/taylordraw.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;
constexpr const char* FormulaText = "exp(sin(x))/(1+x^2)";

std::unique_ptr<t_assen> Axes() {
    auto a = t_assen::CreateWithRanges("-5", "5", "-2", "3");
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
    canvas::tbitmap background{Width, Height};
    canvas::tbitmap working{Width, Height};
    QImage screen{Width, Height, QImage::Format_RGB32};
    ttaylorview view = DrawTaylorBackground(background, *axes, f.get(), 1);
    taylorpolynoom series = TaylorEvaluate(f.get(), 0.5L);
};

void ToScreen(tscene& s, const QImage& picture) {
    QPainter p(&s.screen);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture);
}

void BM_StepAtDegree32(benchmark::State& state) {
    tscene s;
    if (s.series.size() != TaylorOrders) state.SkipWithError("no series");
    for (auto _ : state) {
        s.working.Canvas().Draw(0, 0, s.background.Image());
        DrawTaylorPolynomials(s.working.Canvas(), s.view, s.series, 0.5L, 32);
        ToScreen(s, s.working.Image());
    }
}

void BM_CopyAndOnePolyline(benchmark::State& state) {
    tscene s;
    QPolygon line(TaylorSegments + 1);
    for (int j = 0; j <= TaylorSegments; ++j)
        line[j] = QPoint(j * Width / TaylorSegments, int(Height / 2 + 200 * std::sin(j / 40.0)));
    for (auto _ : state) {
        QPainter p(&s.screen);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, s.background.Image());
        p.setPen(QPen(Qt::black, 1));
        p.drawPolyline(line);
    }
}

void BM_TaylorEvaluate(benchmark::State& state) {
    const auto f = Formula();
    for (auto _ : state) benchmark::DoNotOptimize(TaylorEvaluate(f.get(), 0.5L));
}

void BM_EvaluateFunctie501(benchmark::State& state) {
    const auto f = Formula();
    for (auto _ : state) {
        extended sum = 0;
        for (int j = 0; j <= TaylorSegments; ++j) {
            bool ok = false;
            sum += EvaluateFunctie(*f, ok, -5 + j * 10.0L / TaylorSegments);
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_StepAtDegree32)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CopyAndOnePolyline)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TaylorEvaluate)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EvaluateFunctie501)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("Taylor window, a step at degree 32 at 1920 x 1080", "BM_StepAtDegree32", "BM_CopyAndOnePolyline",
                  nullptr);
    reporter.GoalLine("Taylor step at degree 32", "BM_StepAtDegree32", 16);
    reporter.Line("the series of exp(sin x)/(1 + x^2) to order 32", "BM_TaylorEvaluate", "BM_EvaluateFunctie501",
                  nullptr);
    return 0;
}
