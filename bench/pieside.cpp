// The chart's 3-D pie of 1000 slices (its side 15 % of the picture deep) drawn on a 1000 x 700
// image, against a plain QPainter drawing of the same 1000 wedges, flat, on an image of the same
// size: the figure, the reference, their ratio and the goal of under 200 ms. The same pie of 100
// slices stands beside them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "platform/chart/chart.h"

namespace {

constexpr int Width = 1000, Height = 700;

canvas::TColor Colour(int i) { return canvas::TColor(0x030507 * (i % 50) + 0x200000 * (i % 5)); }

void DrawChartPie(benchmark::State& state) {
    const int slices = int(state.range(0));
    chart::tchart c;
    c.Legend.Visible = false;
    c.View3D = true;
    auto& s = c.AddSeries(chart::tserieskind::Pie);
    for (int i = 0; i < slices; ++i) s.Add(1 + i % 7, "", Colour(i));
    for (auto _ : state) {
        QImage image = c.DrawToImage(Width, Height);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawChartPie)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The reference: the 1000 wedges in one ellipse of the plot's size, outlined in black.
void PlainWedges(benchmark::State& state) {
    constexpr int Slices = 1000;
    int total = 0;
    for (int i = 0; i < Slices; ++i) total += 1 + i % 7;
    for (auto _ : state) {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        int at = 0;
        for (int i = 0; i < Slices; ++i) {
            const int span = (1 + i % 7) * 5760 / total;
            p.setBrush(QColor::fromRgb(Colour(i) & 0xFF, (Colour(i) >> 8) & 0xFF, (Colour(i) >> 16) & 0xFF));
            p.drawPie(QRect(100, 50, 800, 520), at, span);
            at += span;
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainWedges)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("3-D pie of 1000 slices against plain QPainter wedges", "DrawChartPie/1000/repeats:3", "PlainWedges/repeats:3", nullptr);
    reporter.GoalLine("3-D pie of 1000 slices", "DrawChartPie/1000/repeats:3", 200);
    reporter.Line("3-D pie of 1000 slices against 100", "DrawChartPie/1000/repeats:3", "DrawChartPie/100/repeats:3", nullptr);
    return 0;
}
