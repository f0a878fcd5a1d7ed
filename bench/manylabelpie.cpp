// The pie chart window of a labels variable with 1000 labels, ten cases each, against the same
// window of 100 labels opened ten times: the figure, the reference, their ratio and the goal of a
// ratio of at most 2 (the same work per label).
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/labels.h"
#include "bench/qtapp.h"
#include "platform/chart/chartcontrol.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

void MakeDataSet(int labels)
{
    auto d = NewDataSet();
    d->variables->Add(tvariabele::Create("id", KindLabels));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    bench::AddLabels((*d->variables)[0], labels);
    tgegrecord h;
    for (int i = 0; i < labels * 10; ++i) {
        tpersoon& p = AddCase(*d);
        h.intvalue = 1 + i % labels;
        SetCaseValue(*d, (*d->variables)[0], p, h);
    }
    UpdateVariableSummary(*d, (*d->variables)[0]);
    CurrentDataSet = std::move(d);
}

double OpenPie(int labels)
{
    MakeDataSet(labels);
    tvariabele& v = (*CurrentDataSet->variables)[0];
    const auto start = std::chrono::steady_clock::now();
    Tshowtaartform w;
    w.Grouping() = tindeling::CreateCopy(*v.grouping);
    w.Grouping()->variable = &v;
    w.resize(1000, 700);
    w.maakuitvoer();
    w.show();
    QApplication::processEvents();
    w.prepareform();
    benchmark::DoNotOptimize(w.Charts.front()->Picture().constBits());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PieOfThousandLabels(benchmark::State& state)
{
    double best = 1e9, bestreference = 1e9;
    for (auto _ : state) {
        const double seconds = OpenPie(1000);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        double ten = 0;
        for (int i = 0; i < 10; ++i) ten += OpenPie(100);
        bestreference = std::min(bestreference, ten);
    }
    state.counters["window_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestreference * 1000;
    state.counters["ratio"] = bestreference > 0 ? best / bestreference : 0;
    state.counters["goal_ratio"] = 2;
}

BENCHMARK(BM_PieOfThousandLabels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
