// The box plot and the pie chart window on a data set of 1 000 000 cases: opening the box plot of
// one real variable (collect, sort, quartiles, lay out, draw once), opening the pie chart of a
// label variable (count, build the pie, lay out with equal radii, shown), and resizing a pie grid
// of six groups (lay out again, every pie drawn at its new size). Goals: under 300 ms to open,
// under 50 ms for a resize. The references: a copy and sort of the values, a counting loop over
// the label codes, and the chart layer drawing six pies of the same sizes by itself. The counters
// give the best time of the window, the best of the reference and their ratio.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/labels.h"
#include "bench/piewindow.h"
#include "bench/qtapp.h"
#include "bench/xorshift.h"
#include "platform/chart/chartcontrol.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"
#include "stats/draw/drawing.h"
#include "stats/math/division.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

struct tcase {
    extended x;
    int32_t label, group;
};

// x: reals with two decimals in 0 .. 1000; a label 1 .. 5 and a group 1 .. 3.
std::vector<tcase>& Values()
{
    static std::vector<tcase> values = [] {
        std::vector<tcase> v(Cases);
        bench::txorshift g;
        for (tcase& c : v) {
            const uint64_t r = g.Next();
            c = {extended(r % 100000) / 100, int32_t(1 + (r >> 20) % 5), int32_t(1 + (r >> 40) % 3)};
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
    d->variables->Add(tvariabele::Create("kind", KindLabels));
    d->variables->Add(tvariabele::Create("group", KindLabels));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    bench::AddLabels((*d->variables)[1], 5);
    bench::AddLabels((*d->variables)[2], 3);
    d->cases->Reserve(Cases);
    tgegrecord h;
    for (const tcase& c : Values()) {
        tpersoon& p = AddCase(*d);
        h.realvalue = c.x;
        SetCaseValue(*d, (*d->variables)[0], p, h);
        h.intvalue = c.label;
        SetCaseValue(*d, (*d->variables)[1], p, h);
        h.intvalue = c.group;
        SetCaseValue(*d, (*d->variables)[2], p, h);
    }
    for (int i = 0; i < 3; ++i) UpdateVariableSummary(*d, (*d->variables)[i]);
    CurrentDataSet = std::move(d);
}

std::unique_ptr<tindeling> LabelGrouping(tvariabele& v)
{
    auto g = tindeling::CreateCopy(*v.grouping);
    g->variable = &v;
    PrepareGrouping(*g);
    RebuildGrouping(*g);
    return g;
}

void Undivided()
{
    if (CurrentDataSet->grouped) ApplyDivision(*CurrentDataSet, nullptr, nullptr);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SortReference()
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<extended> v;
    v.reserve(Values().size());
    for (const tcase& c : Values()) v.push_back(c.x);
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v[v.size() / 4] + v[v.size() / 2]);
    return Seconds(start);
}

double CountReference()
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<int> counts(6);
    for (const tcase& c : Values()) ++counts[size_t(c.label)];
    benchmark::DoNotOptimize(counts.data());
    return Seconds(start);
}

// Six pies of 300 x 280 drawn by the chart layer alone, at about the grid's size.
double DrawReference()
{
    static chart::tchart c;
    if (c.SeriesCount() == 0) {
        chart::tseries& s = c.AddSeries(chart::tserieskind::Pie, "kind");
        for (int i = 0; i < 5; ++i) s.Add(100 + 10 * i, "class", SeriesPalette(i));
        s.Marks.Visible = true;
        s.Marks.Style = chart::smsLabel;
        c.View3D = true;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 6; ++k) {
        const QImage picture = c.DrawToImage(300 + k % 2, 280);
        benchmark::DoNotOptimize(picture.constBits());
    }
    return Seconds(start);
}

template <class Open>
void Measure(benchmark::State& state, Open open, double (*reference)(), double goal)
{
    MakeDataSet();
    double best = 1e9, bestnative = 1e9;
    for (auto _ : state) {
        const double seconds = open();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        bestnative = std::min(bestnative, reference());
    }
    state.counters["window_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestnative * 1000;
    state.counters["ratio"] = bestnative > 0 ? best / bestnative : 0;
    state.counters["goal_ms"] = goal;
}

void BM_OpenBoxplot(benchmark::State& state)
{
    Measure(
        state,
        [] {
            Undivided();
            const auto start = std::chrono::steady_clock::now();
            Tboxplotform w;
            w.ChosenVariables() = {&Var(0)};
            w.Variable() = &Var(0);
            w.maakuitvoer();
            w.prepareform();
            const QImage picture = w.PaintBox1->Picture();
            benchmark::DoNotOptimize(picture.constBits());
            return Seconds(start);
        },
        SortReference, 300);
}

void BM_OpenPieChart(benchmark::State& state)
{
    Measure(
        state,
        [] {
            Undivided();
            return bench::OpenPieWindow(Var(1));
        },
        CountReference, 300);
}

void BM_ResizePieGrid(benchmark::State& state)
{
    MakeDataSet();
    // Six groups: the three groups by two halves of x.
    auto half = tindeling::CreateCopy(*Var(0).grouping);
    half->variable = &Var(0);
    half->division = 0;
    half->fixed.start = 0;
    half->fixed.width = 500;
    half->fixed.count = 2;
    PrepareGrouping(*half);
    RebuildGrouping(*half);
    ApplyDivision(*CurrentDataSet, LabelGrouping(Var(2)), std::move(half));
    Tshowtaartform w;
    w.Grouping() = tindeling::CreateCopy(*Var(1).grouping);
    w.Grouping()->variable = &Var(1);
    UpdateVariableSummary(*CurrentDataSet, Var(1));
    w.resize(1000, 700);
    w.maakuitvoer();
    w.show();
    QApplication::processEvents();
    int turn = 0;
    Measure(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            w.resize(turn % 2 ? 1000 : 1080, turn % 2 ? 700 : 760);
            ++turn;
            QApplication::processEvents();
            benchmark::DoNotOptimize(w.Charts.back()->Picture().constBits());
            return Seconds(start);
        },
        DrawReference, 50);
    state.counters["pies"] = double(w.Charts.size());
    Undivided();
}

BENCHMARK(BM_OpenBoxplot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_OpenPieChart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_ResizePieGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
