// The show-all window on a data set of 1 000 000 cases: choosing the other of two real variables
// brings all six panes to it (bar chart, polygon, pie chart, box plot, descriptive statistics,
// frequency table: counted, described, laid out) and every pane is drawn once. Goal: under
// 500 ms. The same for the normal-plot window (bar chart, normal probability plot, series view
// and the three table panes). The reference is the least any of that needs: a copy and sort of the values and one
// counting loop over their classes. The closing lines give the median of the window's rounds, of
// the reference's and their ratio (goal at most 2); the counters the best rounds.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "bench/qtapp.h"
#include "bench/xorshift.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/normaalform.h"
#include "stats/charts/ui/normaalplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

std::vector<std::pair<extended, extended>>& Values()
{
    static std::vector<std::pair<extended, extended>> values = [] {
        std::vector<std::pair<extended, extended>> v(Cases);
        bench::txorshift g;
        for (auto& c : v) {
            const uint64_t r = g.Next();
            c = {extended(r % 100000) / 100, extended((r >> 24) % 5000) / 10};
        }
        return v;
    }();
    return values;
}

tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }

void MakeDataSet()
{
    if (CurrentDataSet) return;
    auto d = NewDataSet();
    d->variables->Add(tvariabele::Create("x", KindReal));
    d->variables->Add(tvariabele::Create("y", KindReal));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    d->cases->Reserve(Cases);
    tgegrecord h;
    for (const auto& [x, y] : Values()) {
        tpersoon& p = AddCase(*d);
        h.realvalue = x;
        SetCaseValue(*d, (*d->variables)[0], p, h);
        h.realvalue = y;
        SetCaseValue(*d, (*d->variables)[1], p, h);
    }
    for (int i = 0; i < 2; ++i) UpdateVariableSummary(*d, (*d->variables)[i]);
    CurrentDataSet = std::move(d);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Reference(bool second)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<extended> v;
    v.reserve(Values().size());
    for (const auto& c : Values()) v.push_back(second ? c.second : c.first);
    std::sort(v.begin(), v.end());
    std::vector<int> counts(12);
    for (const extended x : v) ++counts[std::min<size_t>(11, size_t(x / 100))];
    benchmark::DoNotOptimize(counts.data());
    benchmark::DoNotOptimize(v[v.size() / 4] + v[v.size() / 2]);
    return Seconds(start);
}

// Times choosing the other variable and drawing every pane, against the reference.
void Measure(benchmark::State& state, const std::string& name, tcompositeform& w,
             const std::function<void(tvariabele&)>& choose,
             const std::function<std::vector<QWidget*>()>& panes)
{
    w.resize(1280, 900);
    w.show();
    QApplication::processEvents();
    double best = 1e9, bestnative = 1e9;
    int turn = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        choose(Var(turn % 2));
        w.LayoutPanels();
        for (QWidget* pane : panes()) benchmark::DoNotOptimize(pane->grab().cacheKey());
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        const double native = Reference(turn % 2);
        bestnative = std::min(bestnative, native);
        bench::NoteRound(name, seconds * 1000);
        bench::NoteRound(name + " reference", native * 1000);
        ++turn;
    }
    state.counters["window_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestnative * 1000;
    state.counters["ratio"] = bestnative > 0 ? best / bestnative : 0;
    state.counters["goal_ms"] = 500;
}

void BM_AnotherVariable(benchmark::State& state)
{
    MakeDataSet();
    Tshowallform* w = StartShowAll(Var(0));
    Measure(state, "show all", *w, [w](tvariabele& v) { w->preparevariabele(v); }, [w] {
        return std::vector<QWidget*>{w->BarChart, w->Polygon, w->PieChart, w->BoxPlot, w->Descriptives, w->FrequencyTable};
    });
    delete w;
}

void BM_NormalPlotAnotherVariable(benchmark::State& state)
{
    MakeDataSet();
    Tnormaalplotform* w = StartNormalPlot();
    w->preparevariabele(Var(0));
    Measure(state, "normal plot", *w,
            [w](tvariabele& v) {
                // One description for the window and its panes, as the Variable menu has it.
                tdescriptionshare share;
                w->preparevariabele(v);
                w->updateforms();
            },
            [w] {
                return std::vector<QWidget*>{w->BarChart,   w->NormalPlot,   w->SeriesView,
                                             w->BoxPlot,    w->Descriptives, w->FrequencyTable};
            });
    delete w;
}

BENCHMARK(BM_AnotherVariable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_NormalPlotAnotherVariable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv)
{
    const int result = benchsupport::RunWithApplication(argc, argv);
    // The absolute goal stays: under 500 ms.
    bench::PrintComparison("Show all, another variable:", "ms", 500, "sort and count", "show all", "show all reference", "2");
    bench::PrintComparison("Normal plot, another variable:", "ms", 500, "sort and count", "normal plot",
                           "normal plot reference", "2");
    return result;
}
