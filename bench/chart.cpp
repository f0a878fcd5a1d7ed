// Redrawing a 1000-point line chart into an image of window size: the bare chart, a zoomed one,
// and the chart control on a window. The yardstick, in the same run, is the picture a plain
// QPainter program draws for the same chart: a fill, the title, the legend of the values (each
// of the 1000 formatted and measured for the widest, those that fit drawn with their colour
// box), the frame, the grid, the tick marks and labels of both axes and the 1000-point line.
// Goal: every redraw under 16 ms (a frame) and at most 3 times the plain picture.
#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "bench/fastest.h"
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
    const char* name = zoom ? "BM_LineChart1000Zoomed" : "BM_LineChart1000";
    for (auto _ : state) {
        bench::tcpuround round(name);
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
        bench::tcpuround round("BM_ChartControlRepaint1000");
        w.Repaint();
        benchmark::DoNotOptimize(w.Picture().constBits());
    }
}
BENCHMARK(BM_ChartControlRepaint1000)->Unit(benchmark::kMillisecond);

// The yardstick: the same chart as a plain QPainter program draws it.
void BM_PlainPainterLine1000(benchmark::State& state)
{
    QImage image(800, 600, QImage::Format_RGB32);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) values.push_back(std::sin(i / 50.0) * 100 + 120);
    for (auto _ : state) {
        bench::tcpuround round("BM_PlainPainterLine1000");
        image.fill(Qt::lightGray);
        QPainter p(&image);
        const QFont font("Arial", 8);
        p.setFont(font);
        const QFontMetrics metrics(font);
        p.drawText(QRect(0, 5, 800, 25), Qt::AlignHCenter, "Line chart");
        // The legend: every value formatted and measured, those that fit drawn.
        QStringList labels;
        int widest = 0;
        for (double v : values) {
            labels << QString::number(v, 'f', 2);
            widest = std::max(widest, metrics.horizontalAdvance(labels.back()));
        }
        const int line = metrics.height() + 2, shown = std::min(int(labels.size()), (600 - 40) / line);
        const int legendleft = 800 - 10 - widest - line - 14;
        p.setBrush(Qt::white);
        p.drawRect(legendleft, 30, widest + line + 14, shown * line + 6);
        for (int k = 0; k < shown; ++k) {
            p.setBrush(Qt::red);
            p.drawRect(legendleft + 4, 33 + k * line + 2, line - 4, line - 4);
            p.drawText(legendleft + line + 6, 33 + k * line + metrics.ascent(), labels[k]);
        }
        const int left = 50, right = legendleft - 6, top = 40, bottom = 560;
        p.fillRect(left, top, right - left, bottom - top, Qt::white);
        p.drawRect(left, top, right - left, bottom - top);
        for (int k = 0; k <= 10; ++k) {
            const int x = left + k * (right - left) / 10, y = bottom - k * (bottom - top) / 10;
            p.setPen(Qt::gray);
            p.drawLine(x, top, x, bottom);
            p.drawLine(left, y, right, y);
            p.setPen(Qt::black);
            p.drawLine(x, bottom, x, bottom + 4);
            p.drawText(x - 15, bottom + 18, QString::number(k * 100));
            p.drawLine(left - 4, y, left, y);
            p.drawText(5, y + 5, QString::number(k * 24));
        }
        QPolygonF points;
        for (int i = 0; i < 1000; ++i) points << QPointF(left + (right - left) * i / 999.0, bottom - values[size_t(i)] * (bottom - top) / 240);
        p.setPen(Qt::red);
        p.drawPolyline(points);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPainterLine1000)->Unit(benchmark::kMillisecond);

void ChartClosingLines()
{
    std::cout << "\n";
    bench::PrintComparison("line chart of 1000 points, 800 x 600:", "ms CPU", 16, "plain QPainter picture", "BM_LineChart1000",
                           "BM_PlainPainterLine1000", "3");
    bench::PrintComparison("the same zoomed to a quarter:", "ms CPU", 16, "plain QPainter picture", "BM_LineChart1000Zoomed",
                           "BM_PlainPainterLine1000", "3");
    bench::PrintComparison("the chart control's repaint:", "ms CPU", 16, "plain QPainter picture",
                           "BM_ChartControlRepaint1000", "BM_PlainPainterLine1000", "3");
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, ChartClosingLines); }
