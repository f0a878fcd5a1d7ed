// The two-way analysis of variance over a data set of 1 000 000 cases in a 6 × 5 design: the
// gathering pass, the six fits, both tables and Levene's two tests (eight fits in all; goal
// under 200 ms), with fitted centres and with cell medians. The native reference makes the same
// two passes over the cases on its own: the cell sums from the records, then the absolute
// deviations from the cell means.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "bench/xorshift.h"
#include "stats/analysis/twowayanova.h"
#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Rows = 6;
constexpr int Columns = 5;

std::unique_ptr<tindeling> Labels(tvariabele& v, int count, const char* prefix) {
    auto g = tindeling::Create();
    g->variable = &v;
    for (int k = 1; k <= count; ++k) {
        auto l = tlabelrec::Create();
        l->value = k;
        l->text = prefix + std::to_string(k);
        g->titles.push_back(l->text);
        g->labels.Add(std::move(l));
    }
    return g;
}

// A real with two decimals and two label variables with effects of their own.
tsetup& Shared() {
    static std::unique_ptr<tsetup> ds = [] {
        bench::txorshift values;
        auto d = NewDataSet();
        d->variables->Add(tvariabele::Create("y", KindReal));
        d->variables->Add(tvariabele::Create("r", KindLabels));
        d->variables->Add(tvariabele::Create("c", KindLabels));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        auto& v = *d->variables;
        tgegrecord h;
        for (int i = 0; i < Cases; ++i) {
            tpersoon& p = AddCase(*d);
            const int32_t r = int32_t(values.Next() % Rows), c = int32_t(values.Next() % Columns);
            h.intvalue = r + 1;
            SetCaseValue(*d, v[1], p, h);
            h.intvalue = c + 1;
            SetCaseValue(*d, v[2], p, h);
            h.realvalue = extended(values.Next() % 10000) / 100 + 2 * r + c + (r == c ? 3 : 0);
            SetCaseValue(*d, v[0], p, h);
        }
        d->firstgrouping = Labels(v[1], Rows, "R");
        d->secondgrouping = Labels(v[2], Columns, "C");
        d->grouped = true;
        ComputeGroupStatistics(*d);
        ComputeSubgroupStatistics(*d);
        return d;
    }();
    return *ds;
}

void Analyse(benchmark::State& state, bool median, const char* name) {
    tsetup& ds = Shared();
    ttwowayanova anova;
    for (auto _ : state) {
        bench::tcpuround round(name);
        anova.Calculate(ds, &(*ds.variables)[0], median);
        if (anova.status != ttwowayanova::ready || !anova.fitted[ttwowayanova::Full] ||
            anova.levenefull.statistic == MissingReal)
            state.SkipWithError("the analysis was not made");
        benchmark::DoNotOptimize(anova.levenefull.statistic);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
void BM_TwoWayWithFits(benchmark::State& state) { Analyse(state, false, "fits"); }
void BM_TwoWayWithMedians(benchmark::State& state) { Analyse(state, true, "medians"); }
BENCHMARK(BM_TwoWayWithFits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoWayWithMedians)->Unit(benchmark::kMillisecond);

// The reference: the cell sums from the records with the values kept in an array, then the
// absolute deviations from the cell means.
void BM_NativeReference(benchmark::State& state) {
    tsetup& ds = Shared();
    const tvariabele& y = (*ds.variables)[0];
    std::vector<extended> kept;
    std::vector<int32_t> cells;
    kept.reserve(Cases);
    cells.reserve(Cases);
    for (auto _ : state) {
        bench::tcpuround round("reference");
        kept.clear();
        cells.clear();
        extended n[Rows * Columns] = {}, sum[Rows * Columns] = {}, squares[Rows * Columns] = {}, z[Rows * Columns] = {};
        for (const tpersoon& c : *ds.cases) {
            const extended v = CaseReal(y, c);
            const int32_t cell = c.firstclass() * Columns + c.secondclass();
            n[cell] += 1;
            sum[cell] += v;
            squares[cell] += v * v;
            kept.push_back(v);
            cells.push_back(cell);
        }
        for (size_t i = 0; i < kept.size(); ++i) z[cells[i]] += std::fabs(kept[i] - sum[cells[i]] / n[cells[i]]);
        benchmark::DoNotOptimize(z[0] + squares[0]);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_NativeReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    bench::PrintComparison("two-way analysis of variance, fitted centres: ours", "ms CPU", 200, "native reference",
                           "fits", "reference");
    bench::PrintComparison("two-way analysis of variance, cell medians: ours", "ms CPU", 200, "native reference",
                           "medians", "reference");
    return 0;
}
