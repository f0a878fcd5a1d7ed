// The period graph of the financial-mathematics window with 100 000 steps against one QPainter
// polyline of the same points.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "bench/medians.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/geldmodel.h"

namespace graphing {
namespace {

// Years * Periods gives the 100 000 steps that both benchmarks draw.
constexpr int Width = 1920, Height = 1080, Years = 100, Periods = 1000;

struct tscene {
    std::unique_ptr<t_assen> axes;
    std::vector<std::unique_ptr<ttermijn>> terms = MaakTermijnen(Periods);
    // The terms exist before this body runs, through their member initializer, so only the axes
    // and the visibility are set here.
    tscene() {
        axes = t_assen::CreateWithRanges("0", "1", rtl::FloatToStr(PeriodeMinimum(Years)), rtl::FloatToStr(Years + 0.5L));
        PeriodeBereik(1000, 10, axes->xmax, axes->ymin, axes->ymax);
        // Hide every term, then show the last one alone, so that a single graph is timed.
        for (auto& t : terms) t->tonen = false;
        terms.back()->tonen = true;
    }
};

void Staircase100000(benchmark::State& state) {
    tscene s;
    canvas::tbitmap b(Width, Height);
    int64_t steps = 0;
    for (auto _ : state) {
        TekenPeriode(b, *s.axes, s.terms, 1000, 10, Years, canvas::tfont{}, &steps);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
    // The count is compared once, after all iterations, so it must hold the steps of one drawing
    // and not a running total.
    if (steps != int64_t(Years) * Periods) state.SkipWithError("wrong number of steps");
}
BENCHMARK(Staircase100000)->Unit(benchmark::kMillisecond);

// The yardstick: one polyline of 100 000 points of the same curve with QPainter.
void QPainterPolyline100000(benchmark::State& state) {
    QImage image(Width, Height, QImage::Format_RGB32);
    QPolygon line(Years * Periods);
    // 10 percent a year over 1000 periods: f = 1.0001. The 100.0 keeps the division real; in
    // integers it would give 0 and a flat line.
    const double f = 1 + 10 / (100.0 * Periods);
    double v = 1000;
    // Growth at f stays just below e^10, so v never passes top: y runs from 1050 up to 31, and x
    // from 40 to 1899, inside the image.
    const double top = 1000 * std::exp(Years * 0.1);
    for (int k = 0; k < Years * Periods; ++k) {
        line[k] = QPoint(40 + int(double(k) / (Years * Periods) * (Width - 60)), Height - 30 - int(v / top * (Height - 60)));
        v *= f;
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawPolyline(line);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QPainterPolyline100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphing

int main(int argc, char** argv) {
    // The axes measure their labels, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen as the application is constructed, so the variable must be set before
    // this.
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    // The names must match the registered functions, or the line is silently left out.
    reporter.Line("period staircase, 100 years at 1000 periods, 1920 x 1080", "Staircase100000",
                  "QPainterPolyline100000", nullptr);
    reporter.GoalLine("period staircase, 100 years at 1000 periods, 1920 x 1080", "Staircase100000", 16);
    return 0;
}
