// Descriptive statistics and counting over a data set of 1 000 000 cases: the description of one
// variable (collect, sort once, every statistic; goal under 50 ms; whole numbers are counted, and
// their sorted value list is written only when it is read), the same per group, and a
// 20 x 20 cross table and a frequency table of 20 classes (goal under 100 ms). The lines with a
// goal for the ratio to a reference measure the description and its reference in turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <memory>

#include "bench/fastest.h"
#include "bench/medians.h"
#include "bench/xorshift.h"
#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"
#include "stats/math/freqtables.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

// The shared sequence, with uniform doubles in [0, 1) drawn from its top 53 bits.
struct tvalues : bench::txorshift {
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; }
};

enum { Money, Normal, Count, Row, Column, Group, Variables };

// A real with two decimals, a normal real (every mantissa bit in use), an integer 0 .. 99, two
// integers 0 .. 99 for the cross table and a label variable of five groups.
tsetup& Shared() {
    static std::unique_ptr<tsetup> ds = [] {
        tvalues values;
        auto d = NewDataSet();
        const int16_t kinds[Variables] = {KindReal, KindReal, KindInteger, KindInteger, KindInteger, KindLabels};
        for (int16_t kind : kinds) d->variables->Add(tvariabele::Create(NewVariableName(*d->variables), kind));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        tgegrecord h;
        auto& v = *d->variables;
        for (int c = 0; c < Cases; ++c) {
            tpersoon& p = AddCase(*d);
            h.realvalue = extended(values.Next() % 100000) / 100;
            SetCaseValue(*d, v[Money], p, h);
            double u1 = values.Uniform() + 1e-300, u2 = values.Uniform();
            h.realvalue = 50 + 10 * std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
            SetCaseValue(*d, v[Normal], p, h);
            h.intvalue = int32_t(values.Next() % 100);
            SetCaseValue(*d, v[Count], p, h);
            h.intvalue = int32_t(values.Next() % 100);
            SetCaseValue(*d, v[Row], p, h);
            h.intvalue = int32_t(values.Next() % 100);
            SetCaseValue(*d, v[Column], p, h);
            h.intvalue = int32_t(1 + values.Next() % 5);
            SetCaseValue(*d, v[Group], p, h);
        }
        // Twenty classes of width 5 for the two cross-table variables.
        for (int i : {Row, Column}) {
            tindeling& g = *v[i].grouping;
            g.variable = &v[i];
            g.fixed.start = 0;
            g.fixed.width = 5;
            g.fixed.count = 20;
            UpdateVariableSummary(*d, v[i]);
            PrepareGrouping(g);
        }
        for (int k = 1; k <= 5; ++k) {
            auto l = tlabelrec::Create();
            l->value = k;
            l->text = "G" + std::to_string(k);
            v[Group].grouping->labels.Add(std::move(l));
        }
        v[Group].grouping->variable = &v[Group];
        PrepareGrouping(*v[Group].grouping);
        return d;
    }();
    return *ds;
}

void DescribeOnce(tsetup& ds, const tvariabele* v, tstatisticslist& list, tvaluelist& values) {
    extended lo = 0, hi = 0;
    CollectStatistics(ds, list, {v}, v, lo, hi, values);
    benchmark::DoNotOptimize(list[0].object->median);
}

// The description as the descriptive-statistics window asks for it; with `readlist` the sorted
// value list is read as well, as the box, dot and normal plots do.
void Describe(benchmark::State& state, int variable, bool readlist = false) {
    tsetup& ds = Shared();
    const tvariabele* v = &(*ds.variables)[variable];
    tstatisticslist list;
    tvaluelist values;
    for (auto _ : state) {
        DescribeOnce(ds, v, list, values);
        if (readlist) {
            const tvaluelist& items = *list[0].object->values;
            if (items.size() != size_t(Cases)) state.SkipWithError("values lost");
            benchmark::DoNotOptimize(items.back().value);
        }
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}

void BM_DescribeTwoDecimals(benchmark::State& state) { Describe(state, Money); }
void BM_DescribeNormalReals(benchmark::State& state) { Describe(state, Normal); }
void BM_DescribeIntegers(benchmark::State& state) { Describe(state, Count); }
void BM_DescribeIntegersWithList(benchmark::State& state) { Describe(state, Count, true); }
BENCHMARK(BM_DescribeTwoDecimals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescribeNormalReals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescribeIntegers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescribeIntegersWithList)->Unit(benchmark::kMillisecond);

// The native reference for one variable: its values gathered from the case records, one pass for
// the moments, and selection (std::nth_element) for the median and the quartiles.
void NativeOnce(const tsetup& ds, const tvariabele& v, std::vector<extended>& xs) {
    xs.clear();
    extended sum = 0, squares = 0;
    for (const tpersoon& c : *ds.cases) {
        const extended x = CaseReal(v, c);
        xs.push_back(x);
        sum += x;
        squares += x * x;
    }
    const size_t n = xs.size(), half = n / 2;
    std::nth_element(xs.begin(), xs.begin() + std::ptrdiff_t(half), xs.end());
    const extended median = xs[half];
    std::nth_element(xs.begin(), xs.begin() + std::ptrdiff_t(half / 2), xs.begin() + std::ptrdiff_t(half));
    std::nth_element(xs.begin() + std::ptrdiff_t(half + 1), xs.begin() + std::ptrdiff_t(half + half / 2), xs.end());
    benchmark::DoNotOptimize(median);
    benchmark::DoNotOptimize(xs[half / 2]);
    benchmark::DoNotOptimize(xs[half + half / 2]);
    benchmark::DoNotOptimize(sum / extended(n));
    benchmark::DoNotOptimize(squares);
}

void NativeReference(benchmark::State& state, int variable) {
    tsetup& ds = Shared();
    const tvariabele& v = (*ds.variables)[variable];
    std::vector<extended> xs;
    xs.reserve(Cases);
    for (auto _ : state) NativeOnce(ds, v, xs);
    state.SetItemsProcessed(state.iterations() * Cases);
}
void BM_NativeTwoDecimals(benchmark::State& state) { NativeReference(state, Money); }
void BM_NativeNormalReals(benchmark::State& state) { NativeReference(state, Normal); }
BENCHMARK(BM_NativeTwoDecimals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeNormalReals)->Unit(benchmark::kMillisecond);

// The walk over the case records alone, for the integers: each value read and summed.
void WalkOnce(const tsetup& ds, const tvariabele& v) {
    int64_t sum = 0;
    for (const tpersoon& c : *ds.cases) sum += CaseInteger(v, c);
    benchmark::DoNotOptimize(sum);
}
void BM_RecordWalkIntegers(benchmark::State& state) {
    tsetup& ds = Shared();
    const tvariabele& v = (*ds.variables)[Count];
    for (auto _ : state) WalkOnce(ds, v);
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_RecordWalkIntegers)->Unit(benchmark::kMillisecond);

// The description and its reference in turns, a round of each per iteration, so that the
// machine's load falls on both alike: on a shared machine the memory both stream through is
// slower at some moments than at others, and runs of a second each apart catch different ones.
// The closing lines with goals take the median rounds of these. The reals' reference is the native
// one, the integers' the record walk.
std::string TurnName(const char* who, int variable) { return std::string(who) + std::to_string(variable); }
void BM_InTurns(benchmark::State& state) {
    const int variable = int(state.range(0));
    tsetup& ds = Shared();
    const tvariabele* v = &(*ds.variables)[variable];
    tstatisticslist list;
    tvaluelist values;
    std::vector<extended> xs;
    xs.reserve(Cases);
    const std::string ours = TurnName("ours", variable), reference = TurnName("reference", variable);
    for (auto _ : state) {
        {
            bench::tcpuround round(ours.c_str());
            DescribeOnce(ds, v, list, values);
        }
        {
            bench::tcpuround round(reference.c_str());
            if (variable == Count)
                WalkOnce(ds, *v);
            else
                NativeOnce(ds, *v, xs);
        }
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_InTurns)->Arg(Money)->Arg(Normal)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InTurns)->Arg(Count)->Iterations(150)->Unit(benchmark::kMillisecond);

// "what: ours 1.2 ms, <reference> 3.4 ms, ours / reference = 0.35 (goal at most 1.5)" from the
// median rounds of the turns.
void TurnLine(const char* what, int variable, const char* reference, const char* goal) {
    const bench::tcomparison c = bench::Compared(TurnName("ours", variable), TurnName("reference", variable));
    if (c.yardstick <= 0) return;
    std::printf("%s: ours %.1f ms, %s in turns %.1f ms, ours / reference = %.2f (goal at most %s)\n", what, c.ours,
                reference, c.yardstick, c.ratio, goal);
}


// One description per group of a data set split into five groups.
void BM_DescribeFiveGroups(benchmark::State& state) {
    tsetup& ds = Shared();
    tvarlist& v = *ds.variables;
    ds.firstgrouping = tindeling::CreateCopy(*v[Group].grouping);
    ds.firstgrouping->variable = &v[Group];
    ds.grouped = true;
    ds.firststatsvalid = false;
    ComputeGroupStatistics(ds);
    tstatisticslist list;
    tvaluelist values;
    for (auto _ : state) {
        extended lo = 0, hi = 0;
        CollectStatistics(ds, list, {}, &v[Normal], lo, hi, values);
        benchmark::DoNotOptimize(list[4].object->median);
    }
    ds.grouped = false;
    ds.firstgrouping.reset();
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_DescribeFiveGroups)->Unit(benchmark::kMillisecond);

void BM_CrossTable20x20(benchmark::State& state) {
    tsetup& ds = Shared();
    tvarlist& v = *ds.variables;
    for (auto _ : state) {
        tcrosslist tables;
        tables.AddTable(20, 20);
        tables.totaltable = tcross::Create(20, 20);
        BuildCrossTables(ds, tables, *v[Row].grouping, *v[Column].grouping);
        benchmark::DoNotOptimize(tables.totaltable->totalcolumn.total);
        if (tables.totaltable->totalcolumn.total != Cases) state.SkipWithError("cases lost");
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_CrossTable20x20)->Unit(benchmark::kMillisecond);

// The same over two real variables, twenty classes each.
void BM_CrossTable20x20Reals(benchmark::State& state) {
    tsetup& ds = Shared();
    tvarlist& v = *ds.variables;
    tindeling rows, columns;
    rows.variable = &v[Money];
    rows.bounds.clear();
    for (int i = 0; i <= 20; ++i) rows.bounds.push_back(i * 50.0L);
    columns.variable = &v[Normal];
    for (int i = 0; i <= 20; ++i) columns.bounds.push_back(i * 5.0L);
    for (auto _ : state) {
        tcrosslist tables;
        tables.AddTable(20, 20);
        tables.totaltable = tcross::Create(20, 20);
        BuildCrossTables(ds, tables, rows, columns);
        benchmark::DoNotOptimize(tables.totaltable->totalcolumn.total);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_CrossTable20x20Reals)->Unit(benchmark::kMillisecond);

void BM_FrequencyTable20(benchmark::State& state) {
    tsetup& ds = Shared();
    tvarlist& v = *ds.variables;
    for (auto _ : state) {
        tfreklist table(1, 20);
        BuildFrequencyTable(ds, table, *v[Row].grouping);
        table[0].MakeCumulative();
        benchmark::DoNotOptimize(table[0].total);
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_FrequencyTable20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    TurnLine("one variable, reals with two decimals", Money, "BM_NativeTwoDecimals", "1.5");
    TurnLine("one variable, normal reals", Normal, "BM_NativeNormalReals", "1.5");
    TurnLine("one variable, integers", Count, "BM_RecordWalkIntegers", "1.5");
    reporter.Line("one variable, integers, value list read too", "BM_DescribeIntegersWithList",
                  "BM_RecordWalkIntegers", nullptr);
    return 0;
}
