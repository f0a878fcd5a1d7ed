// The pie chart window of a labels variable with 1000 labels, ten cases each, against the same
// window of 100 labels opened ten times: the figure, the reference, their ratio and the goal of a
// ratio of at most 2 (the same work per label).
#include <algorithm>
#include <memory>

#include "bench/labels.h"
#include "bench/piewindow.h"
#include "bench/qtapp.h"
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
    return bench::OpenPieWindow((*CurrentDataSet->variables)[0]);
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
    bench::WindowFigures(state, best, bestreference, "goal_ratio", 2);
}

BENCHMARK(BM_PieOfThousandLabels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
