// Before a formula with column aggregates is evaluated case by case, the pre-pass computes each
// aggregate over every case once: "@z([x])" takes one pass for its mean and deviation,
// "@mean(@z([x]))" a second one over the standard scores. Goal: under 50 ms each over 1 000 000
// cases. A hand-written loop over the same case values (read through the case records, 80-bit
// sums) makes the same passes as the yardstick; the closing line prints both and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/fastest.h"
#include "bench/realcolumn.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"

namespace {

using namespace stats;
using namespace stats::formula;

constexpr int Cases = 1000000;

tsetup& DataSet() { return bench::RealColumn(Cases); }

void PrePass(benchmark::State& state, const char* name, const char* formula) {
    tsetup& ds = DataSet();
    for (auto _ : state) {
        // The pre-pass rewrites the code it resolves: every round compiles it afresh.
        state.PauseTiming();
        TCodeString code;
        TConstantTable constants{};
        int32_t count = 0;
        TFormulaError error;
        if (!CompileFormula(formula, code, count, &ds, error, constants)) throw std::runtime_error(error.message);
        state.ResumeTiming();
        bench::tcpuround round(name);
        EvaluateFormulaList(ds, code, constants);
        benchmark::DoNotOptimize(constants.data());
    }
}

void BM_PrePassZ(benchmark::State& state) { PrePass(state, "BM_PrePassZ", "@z([x])"); }
BENCHMARK(BM_PrePassZ)->Unit(benchmark::kMillisecond);

void BM_PrePassMeanOfZ(benchmark::State& state) { PrePass(state, "BM_PrePassMeanOfZ", "@mean(@z([x]))"); }
BENCHMARK(BM_PrePassMeanOfZ)->Unit(benchmark::kMillisecond);

struct tmoments {
    extended count = 0, sum = 0, squares = 0;
    void Add(extended v) {
        count += 1;
        sum += v;
        squares += v * v;
    }
    extended Mean() const { return sum / count; }
    extended SD() const { return std::sqrt((squares - sum * sum / count) / (count - 1)); }
};

// The first pass by hand: mean and deviation of the column.
tmoments Column(const tsetup& ds) {
    const tvariabele& x = (*ds.variables)[0];
    tmoments m;
    for (const tpersoon& c : *ds.cases) {
        const extended v = CaseReal(x, c);
        if (v != MissingReal) m.Add(v);
    }
    return m;
}

void BM_LoopZ(benchmark::State& state) {
    const tsetup& ds = DataSet();
    for (auto _ : state) {
        bench::tcpuround round("BM_LoopZ");
        const tmoments m = Column(ds);
        benchmark::DoNotOptimize(m.Mean());
        benchmark::DoNotOptimize(m.SD());
    }
}
BENCHMARK(BM_LoopZ)->Unit(benchmark::kMillisecond);

void BM_LoopMeanOfZ(benchmark::State& state) {
    const tsetup& ds = DataSet();
    const tvariabele& x = (*ds.variables)[0];
    for (auto _ : state) {
        bench::tcpuround round("BM_LoopMeanOfZ");
        const tmoments m = Column(ds);
        const extended mean = m.Mean(), sd = m.SD();
        tmoments z;
        for (const tpersoon& c : *ds.cases) {
            const extended v = CaseReal(x, c);
            if (v != MissingReal) z.Add((v - mean) / sd);
        }
        benchmark::DoNotOptimize(z.Mean());
    }
}
BENCHMARK(BM_LoopMeanOfZ)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    const std::string cases = " over " + std::to_string(Cases) + " cases: pre-pass";
    std::cout << "\n";
    bench::PrintComparison("@z([x])" + cases, "ms CPU", 50, "plain loop", "BM_PrePassZ", "BM_LoopZ");
    bench::PrintComparison("@mean(@z([x]))" + cases, "ms CPU", 50, "plain loop", "BM_PrePassMeanOfZ", "BM_LoopMeanOfZ");
    return 0;
}
