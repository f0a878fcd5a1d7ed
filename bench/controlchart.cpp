// The X-bar chart of 100 000 subgroups of five observations: the window's prepareform (the
// subgroups, their sort and the values written) with the first drawing into a 1200 x 800 bitmap,
// and the redraw after an edit of the specified mean. Goals: under 300 ms and under 50 ms. The
// native reference does the bare work on vectors of the same values: the means and ranges, a sort
// by order, and the polyline with its circles drawn by QPainter into an image of the same size.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench/fastest.h"
#include "bench/qtapp.h"
#include "bench/xorshift.h"
#include "stats/charts/ui/controlchartforms.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Subgroups = 100000;
constexpr int Size = 5;
constexpr int Width = 1200, Height = 800;

std::vector<double>& Values()
{
    static std::vector<double> values = [] {
        std::vector<double> v(size_t(Subgroups) * Size);
        bench::txorshift g;
        for (double& x : v) x = double(g.Next() % 100000) / 100;
        return v;
    }();
    return values;
}

void MakeDataSet()
{
    if (CurrentDataSet) return;
    auto d = NewDataSet();
    for (int i = 0; i < Size; ++i) d->variables->Add(tvariabele::Create("x" + std::to_string(i + 1), KindReal));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    d->cases->Reserve(Subgroups);
    tgegrecord h;
    const std::vector<double>& v = Values();
    for (int c = 0; c < Subgroups; ++c) {
        tpersoon& p = AddCase(*d);
        for (int i = 0; i < Size; ++i) {
            h.realvalue = v[size_t(c) * Size + size_t(i)];
            SetCaseValue(*d, (*d->variables)[i], p, h);
        }
    }
    CurrentDataSet = std::move(d);
}

std::vector<tvariabele*> Chosen()
{
    std::vector<tvariabele*> chosen;
    for (int i = 0; i < Size; ++i) chosen.push_back(&(*CurrentDataSet->variables)[i]);
    return chosen;
}

void Reference()
{
    bench::tcpuround round("reference");
    const std::vector<double>& v = Values();
    struct tgroup {
        double order, mean, range;
    };
    std::vector<tgroup> groups(Subgroups);
    for (int c = 0; c < Subgroups; ++c) {
        const double* x = &v[size_t(c) * Size];
        const auto [lo, hi] = std::minmax_element(x, x + Size);
        groups[size_t(c)] = {double(c + 1), std::accumulate(x, x + Size, 0.0) / Size, *hi - *lo};
    }
    std::stable_sort(groups.begin(), groups.end(), [](const tgroup& a, const tgroup& b) { return a.order < b.order; });
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPoint last;
    for (size_t i = 0; i < groups.size(); ++i) {
        const QPoint pt(int(50 + groups[i].order * (Width - 100) / Subgroups), int(Height - groups[i].mean * Height / 1000));
        if (i) p.drawLine(last, pt);
        p.drawEllipse(pt, 3, 3);
        last = pt;
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_XbarChartBuildAndDraw(benchmark::State& state)
{
    MakeDataSet();
    for (auto _ : state) {
        Txkaartform w;
        w.PaintBox1->resize(Width, Height);
        w.SetVariables(nullptr, Chosen());
        {
            bench::tcpuround round("build");
            if (!w.prepareform()) state.SkipWithError("no chart");
            w.tekenkaart();
        }
        {
            bench::tcpuround round("redraw");
            w.Edit1->setText(QStringLiteral("500"));
        }
        benchmark::DoNotOptimize(w.ChartBitmap().Image().constBits());
        Reference();
    }
}

BENCHMARK(BM_XbarChartBuildAndDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    const int result = benchsupport::RunWithApplication(argc, argv);
    bench::PrintComparison("X-bar chart of 100 000 subgroups, built and drawn:", "ms", 300, "plain loop and QPainter",
                           "build", "reference", "2");
    bench::PrintComparison("Redraw after an edit:", "ms", 50, "plain loop and QPainter", "redraw", "reference", "2");
    return result;
}
