// The data set at the size of a class survey merged over years: 1 000 000 cases of 10 variables.
// Goals: build, summary and sort each under one second; the memory the cases take (resident set
// growth while building) within 1.5 times their record bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/residentgrowth.h"
#include "bench/xorshift.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Variables = 10;

// The kinds of the ten variables of a layout: 0 all real, 1 all integer, 2 mixed.
int16_t KindOf(int layout, int i) {
    if (layout == 0) return KindReal;
    if (layout == 1) return KindInteger;
    static const int16_t mixed[Variables] = {KindInteger, KindReal, KindInteger, KindReal, KindLabels,
                                             KindReal,    KindInteger, KindReal, KindAnswerSet, KindInteger};
    return mixed[i];
}

// Cheap repeatable values, so that the timings are those of the data set, not of a generator.
using tvalues = bench::txorshift;

std::unique_ptr<tsetup> Build(int layout) {
    tvalues values;
    auto ds = NewDataSet();
    for (int i = 0; i < Variables; ++i)
        ds->variables->Add(tvariabele::Create(NewVariableName(*ds->variables), KindOf(layout, i)));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->Reserve(Cases);
    tgegrecord h;
    for (int c = 0; c < Cases; ++c) {
        tpersoon& p = AddCase(*ds);
        for (tvariabele& v : *ds->variables) {
            switch (v.kind) {
                case KindReal: h.realvalue = extended(values.Next() % 100000) / 100; break;
                case KindAnswerSet: h.answers = values.Next() & 0x3FF; break;
                default: h.intvalue = int32_t(values.Next() % 100); break;
            }
            SetCaseValue(*ds, v, p, h);
        }
    }
    return ds;
}

// Each layout is built in a child process of its own, so that the resident-set growth it
// measures is that data set's and no memory freed by an earlier one is reused.
void BM_BuildMemory(benchmark::State& state) {
    const int layout = int(state.range(0));
    for (auto _ : state) {
        auto result = bench::InChild<2>([&](auto grown) {
            auto ds = Build(layout);
            return std::array<double, 2>{grown(), double(Cases) * ds->variables->recordsize};
        });
        if (!result) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.counters["record_bytes"] = (*result)[1];
        state.counters["resident_growth"] = (*result)[0];
        state.counters["memory_ratio"] = (*result)[0] / (*result)[1];
        state.counters["bytes_per_case"] = (*result)[0] / Cases;
    }
}
BENCHMARK(BM_BuildMemory)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Build(benchmark::State& state) {
    for (auto _ : state) {
        auto ds = Build(0);
        benchmark::DoNotOptimize(ds.get());
        state.PauseTiming();
        ds.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Cases * Variables);
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

tsetup& Shared() {
    static std::unique_ptr<tsetup> ds = Build(0);
    return *ds;
}

void BM_SummaryAllVariables(benchmark::State& state) {
    tsetup& ds = Shared();
    for (auto _ : state) {
        for (tvariabele& v : *ds.variables) {
            v.summaryvalid = false;
            UpdateVariableSummary(ds, v);
        }
        benchmark::DoNotOptimize((*ds.variables)[0].minreal);
    }
    state.SetItemsProcessed(state.iterations() * Cases * Variables);
}
BENCHMARK(BM_SummaryAllVariables)->Unit(benchmark::kMillisecond);

// Each round sorts by the next variable, whose values lie in random order after the last sort,
// ascending and descending in turn.
void BM_Sort(benchmark::State& state) {
    tsetup& ds = Shared();
    int round = 0;
    for (auto _ : state) {
        SortCases(ds, (*ds.variables)[round % Variables], round % 2 == 0);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

// Reordering the variables and adding one: every case is made again in the new layout.
void BM_RebuildCases(benchmark::State& state) {
    tsetup& ds = Shared();
    for (auto _ : state) {
        auto nv = tvarlist::CreateCopy(*ds.variables);
        nv->Move(Variables - 1, 0);
        RebuildCases(ds, *nv);
        ds.variables = std::move(nv);
        for (tvariabele& v : *ds.variables) v.source = nullptr;
    }
    state.SetItemsProcessed(state.iterations() * Cases);
}
BENCHMARK(BM_RebuildCases)->Unit(benchmark::kMillisecond);

}  // namespace
