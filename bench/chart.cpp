// Redrawing a 1000-point line chart into an image of window size: the bare chart, a zoomed one,
// and the chart control on a window.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/chart/chart.h"
#include "platform/chart/chartcontrol.h"
#include "bench/qtapp.h"

namespace {

void FillSine(chart::tchart& c)
{
    c.Title.Text = {"Line chart"};
    auto& s = c.AddSeries(chart::tserieskind::Line, "sine");
    for (int i = 0; i < 1000; ++i)
        s.Add(std::sin(i / 50.0) * 100 + 120);
}

// Redraws the 1000-point line into a window-sized picture; `zoom` on, a quarter of it is shown
// (the other points are still walked and clipped).
void RedrawLine(benchmark::State& state, bool zoom)
{
    chart::tchart c;
    FillSine(c);
    QImage image = canvas::NewCanvasImage(800, 600);
    canvas::tcanvas cv(image);
    if (zoom) {
        c.Draw(cv, canvas::TRect{0, 0, 800, 600});
        const canvas::TRect p = c.PlotRect();
        c.ZoomRect(canvas::TRect{p.Left + p.Width() / 4, p.Top + 10, p.Left + p.Width() / 2, p.Bottom - 10});
    }
    for (auto _ : state) {
        c.Draw(cv, canvas::TRect{0, 0, 800, 600});
        cv.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_LineChart1000(benchmark::State& state) { RedrawLine(state, false); }
BENCHMARK(BM_LineChart1000)->Unit(benchmark::kMillisecond);

void BM_LineChart1000Zoomed(benchmark::State& state) { RedrawLine(state, true); }
BENCHMARK(BM_LineChart1000Zoomed)->Unit(benchmark::kMillisecond);

// The control's redraw as a window sees it: the chart drawn into the control's picture.
void BM_ChartControlRepaint1000(benchmark::State& state)
{
    chart::tchartcontrol w;
    FillSine(w.Chart());
    w.resize(800, 600);
    for (auto _ : state) {
        w.Repaint();
        benchmark::DoNotOptimize(w.Picture().constBits());
    }
}
BENCHMARK(BM_ChartControlRepaint1000)->Unit(benchmark::kMillisecond);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
