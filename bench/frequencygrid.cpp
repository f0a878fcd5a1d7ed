// The frequency grid at its largest: 100 x 100 random cells recounted and drawn into a 1920 x 1080
// bitmap, which the window does after every mark (goal under 16 ms, one frame), beside the
// yardstick of 10 000 cell rectangles filled straight with QPainter.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/grid/frektabel.h"
#include "stats/modules/grid/griddraw.h"

namespace {

using namespace stats;

void RecountAndDraw(benchmark::State& state)
{
    rtl::SetRandSeed(1);
    tfrektabel g;
    g.SetSize(100, 100, true);
    const tgridlayout layout = GridLayout(g, 1920, 1080);
    canvas::tbitmap bitmap(layout.width, layout.height);
    for (auto _ : state) {
        g.Recount();
        DrawFrequencyGrid(g, layout, bitmap.Canvas());
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(RecountAndDraw)->Unit(benchmark::kMillisecond);

void PlainRectangles(benchmark::State& state)
{
    QImage image(1920, 2020, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::lightGray);
        for (int c = 0; c < 100; ++c)
            for (int r = 0; r < 100; ++r) p.fillRect(QRect(c * 19 + 2, r * 20 + 2, 16, 16), Qt::cyan);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainRectangles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto t = reporter.cpu.find("RecountAndDraw");
    if (t != reporter.cpu.end()) std::printf("100 x 100 grid recounted and drawn: %.1f ms (goal under 16 ms)\n", t->second);
    reporter.Line("100 x 100 grid recounted and drawn", "RecountAndDraw", "PlainRectangles", nullptr);
    return 0;
}
