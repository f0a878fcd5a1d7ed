// Opening the two table windows of the descriptive statistics on a data set of 1 000 000 cases:
// the descriptive-statistics window on one real variable (collect, sort, every statistic, the
// grid laid out) and the frequency-table window on the same variable in 20 classes (count, lay
// out, draw once). Goal: under 300 ms each. The native references do the bare work on a vector
// of the same values: a sort with the sums, and a counting loop with a division per value. The
// counters give the best time of the window, the best of the reference and their ratio.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/qtapp.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

struct tvalues {
    uint64_t x = 0x9E3779B97F4A7C15u;
    uint64_t Next()
    {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
};

// x: reals with two decimals in 0 .. 1000.
std::vector<extended>& Values()
{
    static std::vector<extended> values = [] {
        std::vector<extended> v(Cases);
        tvalues g;
        for (extended& x : v) x = extended(g.Next() % 100000) / 100;
        return v;
    }();
    return values;
}

void MakeDataSet()
{
    if (CurrentDataSet) return;
    auto d = NewDataSet();
    d->variables->Add(tvariabele::Create("x", KindReal));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    d->cases->Reserve(Cases);
    tgegrecord h;
    for (extended x : Values()) {
        h.realvalue = x;
        SetCaseValue(*d, (*d->variables)[0], AddCase(*d), h);
    }
    UpdateVariableSummary(*d, (*d->variables)[0]);
    CurrentDataSet = std::move(d);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SortReference()
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<extended> v = Values();
    extended sum = 0, squares = 0;
    for (extended x : v) {
        sum += x;
        squares += x * x;
    }
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(sum + squares + v[v.size() / 2]);
    return Seconds(start);
}

double CountReference()
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<int> counts(21);
    for (extended x : Values()) {
        const int k = int(std::floor(x / 50));
        if (k >= 0 && k < 20) ++counts[size_t(k)];
    }
    benchmark::DoNotOptimize(counts.data());
    return Seconds(start);
}

// Times open() per iteration as the benchmark's own time (manual time, the mean of the runs), and
// the reference once per iteration beside it.
template <class Open>
void Measure(benchmark::State& state, Open open, double (*reference)())
{
    MakeDataSet();
    double best = 1e9, bestnative = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        open();
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        bestnative = std::min(bestnative, reference());
    }
    // The best of the runs: the first one also faults in the memory of the value lists, and a
    // busy machine spreads the others.
    state.counters["window_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestnative * 1000;
    state.counters["ratio"] = bestnative > 0 ? best / bestnative : 0;
    state.counters["goal_ms"] = 300;
}

void BM_OpenDescriptiveStatistics(benchmark::State& state)
{
    Measure(
        state,
        [] {
            Tbesstaform w;
            w.chosenVariables = {&(*CurrentDataSet->variables)[0]};
            w.currentVariable = w.chosenVariables[0];
            w.maakuitvoer();
            w.prepareform();
            benchmark::DoNotOptimize(w.statisticsList.front().object->median);
        },
        SortReference);
}

void BM_OpenFrequencyTable(benchmark::State& state)
{
    Measure(
        state,
        [] {
            Tshowfrekform w;
            tvariabele& v = (*CurrentDataSet->variables)[0];
            w.frequencyGrouping() = tindeling::CreateCopy(*v.grouping);
            w.frequencyGrouping()->variable = &v;
            w.frequencyGrouping()->division = 0;
            w.frequencyGrouping()->fixed.start = 0;
            w.frequencyGrouping()->fixed.width = 50;
            w.frequencyGrouping()->fixed.count = 20;
            UpdateVariableSummary(*CurrentDataSet, v);
            w.maakuitvoer();
            w.prepareform();
            const QImage picture = w.PaintBox1->Picture();
            benchmark::DoNotOptimize(picture.constBits());
        },
        CountReference);
}

BENCHMARK(BM_OpenDescriptiveStatistics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_OpenFrequencyTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
