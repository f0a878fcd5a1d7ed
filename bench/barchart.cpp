// The bar chart is redrawn on every resize and every option, so one drawing must stay well under
// a frame: a histogram of 50 classes with the normal curve and both markers into a 1920 x 1080
// chart bitmap (size, fill, axes, labels, bars with their frequency labels, curve, markers,
// caption), goal under 10 ms. The yardstick draws the same marks with plain QPainter calls on an
// image of the same size: a fill, the frame and grid, 50 bars with a number each, 56 axis texts,
// a 101-point curve, a triangle and a circle. The closing line gives both and their ratio.
#include <cmath>
#include <memory>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "bench/xorshift.h"
#include "stats/charts/barchart.h"
#include "stats/draw/drawing.h"

namespace {

using namespace stats;

constexpr int Cases = 20000;
constexpr int Width = 1920, Height = 1080;

struct tfixture {
    std::unique_ptr<tsetup> ds;
    tbarchart chart;
    canvas::tbitmap bitmap{1, 1};
};

tfixture& Fixture()
{
    static tfixture f;
    static const bool made = [] {
        f.ds = NewDataSet();
        f.ds->variables->Add(tvariabele::Create("x", KindReal));
        LayoutCaseRecord(*f.ds->variables);
        ResetBlankCase(*f.ds);
        tvariabele& x = (*f.ds->variables)[0];
        bench::txorshift g;
        tgegrecord h;
        for (int i = 0; i < Cases; ++i) {
            // A sum of four uniform draws: roughly normal around 50.
            extended v = 0;
            for (int k = 0; k < 4; ++k) v += extended(g.Next() % 10000) / 400;
            h.realvalue = std::round(double(v) * 100) / 100;
            SetCaseValue(*f.ds, x, AddCase(*f.ds), h);
        }
        UpdateVariableSummary(*f.ds, x);
        f.chart.Grouping() = tindeling::CreateCopy(*x.grouping);
        f.chart.Grouping()->variable = &x;
        f.chart.Grouping()->division = 0;
        f.chart.Grouping()->fixed.start = 0;
        f.chart.Grouping()->fixed.width = 2;
        f.chart.Grouping()->fixed.count = 50;
        f.chart.maakuitvoer(*f.ds);
        f.chart.CollectStatistics(*f.ds);
        f.chart.Normal = f.chart.Mean = f.chart.Median = true;
        f.chart.Title = "Fifty classes";
        return true;
    }();
    (void)made;
    return f;
}

void BM_DrawHistogram(benchmark::State& state)
{
    tfixture& f = Fixture();
    for (auto _ : state) {
        bench::tcpuround round("BM_DrawHistogram");
        const bool ok = f.chart.tekenhist(*f.ds, f.bitmap, Width, Height, ChartFont(), canvas::clWhite);
        benchmark::DoNotOptimize(ok);
    }
    if (f.chart.XAxis.ClassCount != 50) state.SkipWithError("the chart did not lay out 50 classes");
}
BENCHMARK(BM_DrawHistogram)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PlainPainter(benchmark::State& state)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QFont font("Arial");
    font.setPointSize(8);
    QFont big("Arial");
    big.setPointSize(18);
    for (auto _ : state) {
        bench::tcpuround round("BM_PlainPainter");
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(big);
        p.drawText(QRect(0, 0, Width, 30), Qt::AlignHCenter, "Fifty classes");
        p.setFont(font);
        const int left = 40, right = Width - 10, top = 60, bottom = Height - 100;
        p.drawRect(left, top, right - left, bottom - top);
        p.setPen(Qt::lightGray);
        for (int i = 1; i <= 4; ++i) p.drawLine(left, top + i * (bottom - top) / 5, right, top + i * (bottom - top) / 5);
        p.setPen(Qt::black);
        for (int i = 0; i <= 5; ++i) p.drawText(5, top + i * (bottom - top) / 5, QString::number(1000 - 200 * i));
        const int w = (right - left) / 50;
        p.setBrush(Qt::red);
        for (int i = 0; i < 50; ++i) {
            const int h = int((bottom - top) * std::exp(-std::pow((i - 25) / 8.0, 2) / 2));
            p.drawRect(left + i * w, bottom - h, w, h);
            p.drawText(left + i * w + 2, bottom - h - 4, QString::number(h));
            p.drawText(left + i * w, bottom + 14, QString::number(2 * i));
        }
        QPoint curve[101];
        for (int k = 0; k <= 100; ++k)
            curve[k] = QPoint(left + k * (right - left) / 100, bottom - int((bottom - top) * std::exp(-std::pow((k - 50) / 16.0, 2) / 2)));
        p.drawPolyline(curve, 101);
        p.setPen(QPen(Qt::green, 2));
        p.setBrush(Qt::white);
        const QPoint triangle[] = {{Width / 2, bottom + 2}, {Width / 2 - 6, bottom + 24}, {Width / 2 + 6, bottom + 24}};
        p.drawPolygon(triangle, 3);
        p.setPen(QPen(Qt::blue, 2));
        p.drawEllipse(Width / 2 + 20, bottom + 8, 12, 12);
        p.setFont(big);
        p.drawText(QRect(0, Height - 40, Width, 30), Qt::AlignHCenter, "x");
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPainter)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        std::cout << "\n";
        bench::PrintComparison("50-class histogram, normal curve, mean and median, 1920 x 1080:", "ms CPU", 10,
                               "plain QPainter marks", "BM_DrawHistogram", "BM_PlainPainter");
    });
}
