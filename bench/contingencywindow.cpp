// The contingency-table window opened on 20 000 cases of two labels variables of 100 classes
// each, the largest table the window takes (10 000 cells): count, build the tables, lay out and
// show it once. Goal: under 500 ms. The yardstick: the same for two variables of 10 classes, a
// table of the usual size. The counters give the best times and their ratio.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/labels.h"
#include "bench/piewindow.h"
#include "bench/qtapp.h"
#include "stats/analysis/ui/showkruisform.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Cases = 20000;

// Rows and columns of `classes` labels; case k in row k mod classes, column (7k) mod classes.
std::unique_ptr<tsetup> DataSet(int classes)
{
    auto d = NewDataSet();
    d->variables->Add(tvariabele::Create("row", KindLabels));
    d->variables->Add(tvariabele::Create("column", KindLabels));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    bench::AddLabels((*d->variables)[0], classes);
    bench::AddLabels((*d->variables)[1], classes);
    tgegrecord h;
    for (int k = 0; k < Cases; ++k) {
        tpersoon& p = AddCase(*d);
        h.intvalue = 1 + k % classes;
        SetCaseValue(*d, (*d->variables)[0], p, h);
        h.intvalue = 1 + (7 * k) % classes;
        SetCaseValue(*d, (*d->variables)[1], p, h);
    }
    for (int i = 0; i < 2; ++i) UpdateVariableSummary(*d, (*d->variables)[i]);
    return d;
}

double Open(int classes)
{
    CurrentDataSet = DataSet(classes);
    const auto start = std::chrono::steady_clock::now();
    {
        Tshowkruisform w;
        w.SetVariables((*CurrentDataSet->variables)[0], (*CurrentDataSet->variables)[1]);
        w.prepareform();
        w.maakuitvoer();
        w.resize(1000, 700);
        w.show();
        QApplication::processEvents();
        w.naarcanvas();
        benchmark::DoNotOptimize(w.tables.size());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CurrentDataSet.reset();
    return seconds;
}

void BM_OpenContingencyAtTheLimit(benchmark::State& state)
{
    double best = 1e9, bestreference = 1e9;
    for (auto _ : state) {
        const double seconds = Open(100);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        bestreference = std::min(bestreference, Open(10));
    }
    bench::WindowFigures(state, best, bestreference, "goal_ms", 500);
}
BENCHMARK(BM_OpenContingencyAtTheLimit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
