// Redrawing a 1000-point line chart into an image of window size.
#include <cmath>
#include <memory>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "platform/chart/chart.h"

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_LineChart1000(benchmark::State& state)
{
    App();
    chart::tchart c;
    c.Title.Text = {"Line chart"};
    auto& s = c.AddSeries(chart::tserieskind::Line, "sine");
    for (int i = 0; i < 1000; ++i)
        s.Add(std::sin(i / 50.0) * 100 + 120);
    QImage image = canvas::NewCanvasImage(800, 600);
    canvas::tcanvas cv(image);
    for (auto _ : state) {
        c.Draw(cv, canvas::TRect{0, 0, 800, 600});
        cv.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LineChart1000)->Unit(benchmark::kMillisecond);

}  // namespace
