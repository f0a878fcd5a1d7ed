// The record filters over a million cases. The value filter "x > 25" and the formula filter
// "[x] > @mean([x])" (its column mean over every case, then the condition case by case, from the
// last case to the first) each run against a hand-written loop that reads the same case records
// and makes the same marks; the closing lines print both times and their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/fastest.h"
#include "bench/realcolumn.h"
#include "stats/data/dataset.h"
#include "stats/formula/recordcondition.h"
#include "stats/math/recordfilter.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

tsetup& DataSet() { return bench::RealColumn(Cases); }

// Every case selected again, outside the timed part; a tenth excluded before the filter runs.
void Reset(tsetup& ds) {
    int i = 0;
    for (tpersoon& c : *ds.cases) c.setselected(i++ % 10 != 0);
}

// Rounds of a filter: the selection reset and the filter prepared outside the timed part.
template <class Prepare, class Run>
void Rounds(benchmark::State& state, const char* name, Prepare prepare, Run run) {
    tsetup& ds = DataSet();
    for (auto _ : state) {
        state.PauseTiming();
        Reset(ds);
        auto prepared = prepare(ds);
        state.ResumeTiming();
        bench::tcpuround round(name);
        benchmark::DoNotOptimize(run(ds, prepared));
    }
}

void BM_ValueFilter(benchmark::State& state) {
    Rounds(state, "BM_ValueFilter", [](tsetup&) { return 25; },
           [](tsetup& ds, int bound) { return FilterByValue(ds, (*ds.variables)[0], tcomparison::Greater, bound); });
}
BENCHMARK(BM_ValueFilter)->Unit(benchmark::kMillisecond);

void BM_ValueLoop(benchmark::State& state) {
    Rounds(state, "BM_ValueLoop", [](tsetup&) { return 25; }, [](tsetup& ds, int bound) {
        const tvariabele& x = (*ds.variables)[0];
        int32_t out = 0;
        for (tpersoon& c : *ds.cases) {
            const extended v = CaseReal(x, c);
            if (c.selected() && v != MissingReal && !(v > bound)) c.setselected(false);
            out += !c.selected();
        }
        ds.deselectedcount = out;
        return out;
    });
}
BENCHMARK(BM_ValueLoop)->Unit(benchmark::kMillisecond);

void BM_FormulaFilter(benchmark::State& state) {
    Rounds(
        state, "BM_FormulaFilter",
        [](tsetup& ds) {
            formula::tcondition condition;
            formula::TFormulaError error;
            if (!formula::CompileCondition("[x] > @mean([x])", &ds, condition, error))
                throw std::runtime_error(error.message);
            return condition;
        },
        [](tsetup& ds, formula::tcondition& condition) { return formula::FilterByCondition(ds, condition); });
}
BENCHMARK(BM_FormulaFilter)->Unit(benchmark::kMillisecond);

void BM_FormulaLoop(benchmark::State& state) {
    Rounds(state, "BM_FormulaLoop", [](tsetup&) { return 0; }, [](tsetup& ds, int) {
        const tvariabele& x = (*ds.variables)[0];
        extended sum = 0, count = 0;
        for (const tpersoon& c : *ds.cases) {
            const extended v = CaseReal(x, c);
            if (v != MissingReal) {
                sum += v;
                count += 1;
            }
        }
        const extended mean = sum / count;
        int32_t out = 0;
        auto& items = ds.cases->Items();
        for (size_t i = items.size(); i-- > 0;) {
            tpersoon& c = *items[i];
            const extended v = CaseReal(x, c);
            if (c.selected() && (v == MissingReal || !(v > mean))) c.setselected(false);
            out += !c.selected();
        }
        ds.deselectedcount = out;
        return out;
    });
}
BENCHMARK(BM_FormulaLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    const std::string cases = " over " + std::to_string(Cases) + " cases: filter";
    std::cout << "\n";
    bench::PrintComparison("x > 25" + cases, "ms CPU", 50, "plain loop", "BM_ValueFilter", "BM_ValueLoop");
    bench::PrintComparison("[x] > @mean([x])" + cases, "ms CPU", 150, "plain loop", "BM_FormulaFilter", "BM_FormulaLoop");
    return 0;
}
