// Computed variables over a million cases: 2*[x]+1 computed into y by the formula dialog's
// per-case evaluation (the cases from the last to the first, each value stored through the data
// model), and the formula list's "DELETE [x] > 25", which removes about half the cases in one
// pass. Each runs against a hand-written loop over the same case records that stores or removes
// the same; the closing lines print both times and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/fastest.h"
#include "bench/realcolumn.h"
#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulascript.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

tsetup& Computed() {
    static std::unique_ptr<tsetup> ds = bench::MakeRealColumn(Cases, {"y"});
    return *ds;
}

void BM_Compute(benchmark::State& state) {
    tsetup& ds = Computed();
    for (auto _ : state) {
        state.PauseTiming();
        formula::TCodeString code;
        formula::TConstantTable constants{};
        int32_t count = 0;
        formula::TFormulaError error;
        if (!formula::CompileFormula("2*[x]+1", code, count, &ds, error, constants))
            throw std::runtime_error(error.message);
        state.ResumeTiming();
        bench::tcpuround round("BM_Compute");
        formula::voertransformatieuit(ds, (*ds.variables)[1], code, constants, true);
    }
}
BENCHMARK(BM_Compute)->Unit(benchmark::kMillisecond);

void BM_ComputeLoop(benchmark::State& state) {
    tsetup& ds = Computed();
    const tvariabele& x = (*ds.variables)[0];
    tvariabele& y = (*ds.variables)[1];
    for (auto _ : state) {
        bench::tcpuround round("BM_ComputeLoop");
        tgegrecord h;
        auto& cases = ds.cases->Items();
        for (size_t i = cases.size(); i-- > 0;) {
            const extended v = CaseReal(x, *cases[i]);
            h.realvalue = v == MissingReal ? MissingReal : 2 * v + 1;
            SetCaseValue(ds, y, *cases[i], h);
        }
    }
}
BENCHMARK(BM_ComputeLoop)->Unit(benchmark::kMillisecond);

// Rounds over a fresh data set each, made outside the timed part.
template <class Run>
void DeleteRounds(benchmark::State& state, const char* name, Run run) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = bench::MakeRealColumn(Cases);
        state.ResumeTiming();
        {
            bench::tcpuround round(name);
            run(*ds);
        }
        state.PauseTiming();
        if (ds->cases->Count() > Cases * 6 / 10 || ds->cases->Count() < Cases * 4 / 10)
            throw std::runtime_error("not about half the cases were removed");
        ds.reset();
        state.ResumeTiming();
    }
}

void BM_Delete(benchmark::State& state) {
    common::trecordingsink quiet;
    const std::vector<std::string> lines = {"DELETE [x] > 25"};
    DeleteRounds(state, "BM_Delete", [&](tsetup& ds) {
        formula::tformulascript script;
        if (!script.Check(ds, lines) || !script.Apply(ds, lines, true)) throw std::runtime_error("the script failed");
    });
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DeleteLoop(benchmark::State& state) {
    DeleteRounds(state, "BM_DeleteLoop", [](tsetup& ds) {
        const tvariabele& x = (*ds.variables)[0];
        std::erase_if(ds.cases->Items(), [&](const auto& c) {
            const extended v = CaseReal(x, *c);
            return v != MissingReal && v > 25;
        });
    });
}
BENCHMARK(BM_DeleteLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    const std::string cases = " over " + std::to_string(Cases) + " cases:";
    std::cout << "\n";
    bench::PrintComparison("2*[x]+1 into a variable" + cases, "ms CPU", 200, "plain loop", "BM_Compute",
                           "BM_ComputeLoop");
    bench::PrintComparison("DELETE [x] > 25 (about half)" + cases, "ms CPU", 200, "plain erase", "BM_Delete",
                           "BM_DeleteLoop");
    return 0;
}
