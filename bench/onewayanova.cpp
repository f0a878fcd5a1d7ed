// The one-way analysis of variance over a data set of 1 000 000 cases in 10 classes: gathering,
// Levene's test, Kruskal-Wallis, the table, the 45 pairs and the subsets (goal under 500 ms),
// with the class means and with the class medians (one more sort). The native reference does
// the same arithmetic on a plain array of values and classes: one pass for the sums, the sorts
// and the rank sums. Tabulon Classic's computation (the cases' stored classes, one quicksort of
// the points, the per-class arrays) runs on the same data beside both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/medians.h"
#include "bench/xorshift.h"
#include "classic/analysis/classicanova.h"
#include "stats/analysis/onewayanova.h"
#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Classes = 10;

using tvalues = bench::txorshift;

// A real with two decimals (many ties) and a label variable of ten classes with shifted means.
tsetup& Shared() {
    static std::unique_ptr<tsetup> ds = [] {
        tvalues values;
        auto d = NewDataSet();
        d->variables->Add(tvariabele::Create("x", KindReal));
        d->variables->Add(tvariabele::Create("g", KindLabels));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        auto& v = *d->variables;
        tgegrecord h;
        for (int c = 0; c < Cases; ++c) {
            tpersoon& p = AddCase(*d);
            int32_t g = int32_t(values.Next() % Classes);
            h.intvalue = g + 1;
            SetCaseValue(*d, v[1], p, h);
            h.realvalue = extended(values.Next() % 100000) / 100 + g;
            SetCaseValue(*d, v[0], p, h);
        }
        auto grouping = tindeling::Create();
        grouping->variable = &v[1];
        for (int k = 1; k <= Classes; ++k) {
            auto l = tlabelrec::Create();
            l->value = k;
            l->text = "G" + std::to_string(k);
            grouping->titles.push_back(l->text);
            grouping->labels.Add(std::move(l));
        }
        d->firstgrouping = std::move(grouping);
        d->grouped = true;
        return d;
    }();
    return *ds;
}

void Analyse(benchmark::State& state, bool median) {
    tsetup& ds = Shared();
    tonewayanova anova;
    for (auto _ : state) {
        auto status = anova.Prepare(ds, &(*ds.variables)[0], median);
        if (status != tonewayanova::ready) state.SkipWithError("the analysis was not available");
        benchmark::DoNotOptimize(anova.K);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
void BM_AnovaWithMeans(benchmark::State& state) { Analyse(state, false); }
void BM_AnovaWithMedians(benchmark::State& state) { Analyse(state, true); }
BENCHMARK(BM_AnovaWithMeans)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_AnovaWithMedians)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ClassicAnova(benchmark::State& state) {
    tsetup& ds = Shared();
    classic::tclassicanova anova;
    for (auto _ : state) {
        if (!anova.calculate(ds, (*ds.variables)[0]) || !anova.anovavalid || !anova.rankvalid)
            state.SkipWithError("the analysis was not available");
        benchmark::DoNotOptimize(anova.K);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_ClassicAnova)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The reference: values and classes read from the records into an array, sums per class, the
// absolute deviations from the means, one sort by value and the tied rank sums.
void BM_NativeReference(benchmark::State& state) {
    tsetup& ds = Shared();
    const tvariabele& x = (*ds.variables)[0];
    const tvariabele& g = (*ds.variables)[1];
    struct item {
        extended value;
        int32_t cls;
    };
    std::vector<item> items;
    items.reserve(Cases);
    for (auto _ : state) {
        items.clear();
        extended n[Classes] = {}, sum[Classes] = {}, squares[Classes] = {}, z[Classes] = {}, ranks[Classes] = {};
        for (const tpersoon& c : *ds.cases) {
            item it{CaseReal(x, c), CaseInteger(g, c) - 1};
            n[it.cls] += 1;
            sum[it.cls] += it.value;
            squares[it.cls] += it.value * it.value;
            items.push_back(it);
        }
        for (const item& it : items) z[it.cls] += std::fabs(it.value - sum[it.cls] / n[it.cls]);
        std::sort(items.begin(), items.end(), [](const item& a, const item& b) { return a.value < b.value; });
        size_t a = 0;
        while (a < items.size()) {
            size_t b = a + 1;
            while (b < items.size() && items[b].value == items[a].value) ++b;
            for (size_t i = a; i < b; ++i) ranks[items[i].cls] += extended(a + b - 1) / 2 + 1;
            a = b;
        }
        benchmark::DoNotOptimize(ranks[0] + z[0] + squares[0]);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_NativeReference)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    // The absolute goal stays: under 500 ms.
    reporter.Line("one-way analysis of variance, class means", "BM_AnovaWithMeans", "BM_NativeReference", "2");
    reporter.Line("one-way analysis of variance, class medians", "BM_AnovaWithMedians", "BM_NativeReference", "2");
    reporter.Line("Classic one-way analysis of variance", "BM_ClassicAnova", "BM_NativeReference", "2");
    reporter.Line("Classic one-way analysis of variance against Tabulon's", "BM_ClassicAnova", "BM_AnovaWithMeans", nullptr);
    reporter.GoalLine("Classic one-way analysis of variance", "BM_ClassicAnova", 500);
    return 0;
}
