// The scatter-plot window's redraw over 100 000 cases: the frame, axes and grid, every point as a
// purple circle, the linear fit and its confidence and prediction bands. Goal: under 100 ms. The
// yardstick draws the same circles, line and four band lines with QPainter from arrays of doubles
// whose pixels are worked out in the loop (no data set, no axes); the closing line prints both
// and their ratio.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "bench/xorshift.h"
#include "stats/analysis/regressionchart.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

// Also the n in the yardstick's 1/n band term, so the two loops and the formula stay in step when
// it changes.
constexpr int Cases = 100000;
constexpr int Width = 1000, Height = 700;

// One sample held twice: as a data set with its fits for the chart, and as bare doubles in xs and
// ys for the yardstick. The data set sits behind a pointer, so its address does not change when
// the struct is returned.
struct tshared {
    std::unique_ptr<tsetup> ds;
    tregressionset fits;
    std::vector<double> xs, ys;
};

// Built on the first call and kept for the whole run. Both benchmarks call it before their loops,
// so the build is never timed and both draw the same points.
tshared& Shared()
{
    static tshared s = [] {
        tshared t;
        bench::txorshift values;
        t.ds = NewDataSet();
        t.ds->variables->Add(tvariabele::Create("x", KindReal));
        t.ds->variables->Add(tvariabele::Create("y", KindReal));
        // Both variables are in the list before the record is laid out from it, and cases are
        // added only after that.
        LayoutCaseRecord(*t.ds->variables);
        ResetBlankCase(*t.ds);
        t.ds->cases->Reserve(Cases);
        tgegrecord h;
        for (int i = 0; i < Cases; ++i) {
            tpersoon& c = AddCase(*t.ds);
            // A 64-bit draw shifted by 11 leaves 53 bits, which a double holds exactly, so the
            // product lies in [0, 1) and x in [0, 50). A draw of 2^63 becomes 2^52, then 0.5, then
            // x = 25.
            const double x = double(values.Next() >> 11) * 0x1.0p-53 * 50;
            // Uniform noise in [-15, 15) around 3 + 2x: at x = 25, y falls between 38 and 68.
            const double y = 3 + 2 * x + (double(values.Next() >> 11) * 0x1.0p-53 - 0.5) * 30;
            h.realvalue = x;
            SetCaseValue(*t.ds, (*t.ds->variables)[0], c, h);
            h.realvalue = y;
            SetCaseValue(*t.ds, (*t.ds->variables)[1], c, h);
            t.xs.push_back(x);
            t.ys.push_back(y);
        }
        for (int i = 0; i < 2; ++i) UpdateVariableSummary(*t.ds, (*t.ds->variables)[i]);
        t.fits.Rebuild(*t.ds);
        t.fits.calculate(*t.ds, (*t.ds->variables)[0], (*t.ds->variables)[1]);
        t.fits.ComputeFits();
        return t;
    }();
    return s;
}

void BM_ScatterPlotRedraw(benchmark::State& state)
{
    tshared& s = Shared();
    tregressionchart chart;
    chart.dataset = s.ds.get();
    chart.x = &(*s.ds->variables)[0];
    chart.y = &(*s.ds->variables)[1];
    chart.fits = &s.fits;
    chart.bands = true;
    chart.xlow = VariableMinimum(*chart.x);
    chart.xhigh = VariableMaximum(*chart.x);
    chart.ylow = VariableMinimum(*chart.y);
    chart.yhigh = VariableMaximum(*chart.y);
    for (auto _ : state) {
        bench::tcpuround round("BM_ScatterPlotRedraw");
        if (!chart.tekenregressie(Width, Height, canvas::clWhite)) state.SkipWithError("drawing failed");
        benchmark::DoNotOptimize(chart.labels.Image().constBits());
    }
}

void BM_NativeScatter(benchmark::State& state)
{
    tshared& s = Shared();
    const tregression& r = s.fits.total;
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        bench::tcpuround round("BM_NativeScatter");
        image.fill(Qt::white);
        QPainter p(&image);
        const double x0 = -5, x1 = 55, y0 = -20, y1 = 130;
        // The 60 units of x span 920 pixels, from column 60 to 980. The 150 units of y span 640;
        // sy is negative because rows count downwards, so y = -20 lands on row 660 and y = 130 on
        // row 20.
        const double sx = (Width - 80) / (x1 - x0), sy = -(Height - 60) / (y1 - y0);
        auto px = [&](double x) { return 60 + (x - x0) * sx; };
        auto py = [&](double y) { return Height - 40 + (y - y0) * sy; };
        p.setPen(Qt::black);
        p.setBrush(QColor(128, 0, 128));
        for (size_t i = 0; i < s.xs.size(); ++i)
            p.drawEllipse(QRect(int(std::lround(px(s.xs[i]))) - 5, int(std::lround(py(s.ys[i]))) - 5, 11, 11));
        const double a = double(r.a), b = double(r.b), k = 1.96 * double(r.s);
        p.drawLine(QPointF(px(x0), py(a + b * x0)), QPointF(px(x1), py(a + b * x1)));
        for (int line = 0; line < 4; ++line) {
            p.setPen(line == 0 || line == 3 ? Qt::red : Qt::green);
            QPolygonF band;
            for (int i = 0; i <= 100; ++i) {
                const double x = x0 + (x1 - x0) * i / 100;
                const double u = (x - double(r.xmean)) * (x - double(r.xmean)) / double(r.Sxxp);
                // Half-width of the band. At the mean of x, u is 0: the confidence band is then
                // 1.96 s times sqrt(1/100000), about 0.006 s, while the added 1 for a single
                // observation makes the prediction band about 1.96 s.
                const double h = k * std::sqrt(1.0 / Cases + (line == 0 || line == 3 ? 1 : 0) + u);
                band << QPointF(px(x), py(a + b * x + (line < 2 ? -h : h)));
            }
            p.drawPolyline(band);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_ScatterPlotRedraw)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeScatter)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        // Both names must equal the strings given to tcpuround in the loops.
        bench::PrintComparison("\nScatter plot of 100000 points with the linear curve and bands:", "ms", 100,
                               "QPainter from arrays", "BM_ScatterPlotRedraw", "BM_NativeScatter");
    });
}
