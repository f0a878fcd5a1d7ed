// 10 000 experiments of the random-numbers window, each drawing 10 numbers of the "Integers"
// model into a case of the results data set and evaluating the two formulas "count(v=6)" and
// "mean(v)" over them (goal: under 100 ms), against the same draws stored without formulas.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "platform/rtl/rtl.h"
#include "stats/formula/formulatable.h"
#include "stats/modules/devices/formulaset.h"
#include "stats/modules/devices/randommodels.h"

namespace {

using namespace stats;

constexpr int Experiments = 10000;
constexpr int Numbers = 10;

// The results data set of one run: V1 .. V10 and, with formulas, their variables before them.
struct trun {
    std::unique_ptr<tsetup> results = NewDataSet();
    tformulalist formulas;
    trandommodel model;

    explicit trun(bool withformulas)
    {
        trandominput in;
        in.atatime = Numbers;
        std::string reason;
        if (!model.startparameters(in, reason)) std::abort();
        for (int i = 1; i <= Numbers; ++i)
            results->variables->Add(tvariabele::Create("V" + std::to_string(i), KindInteger));
        LayoutCaseRecord(*results->variables);
        ResetBlankCase(*results);
        std::string message;
        const std::vector<std::string> lines =
            withformulas ? std::vector<std::string>{"sixes = count(v=6)", "average = mean(v)"} : std::vector<std::string>{};
        if (!checkformules(results, lines, false, formulas, message)) std::abort();
        results->cases->Reserve(Experiments);
    }
    void Run()
    {
        tgegrecord h;
        const int first = formula::SampleVariableOffset;
        for (int e = 0; e < Experiments; ++e) {
            tpersoon& c = AddCase(*results);
            for (int k = 0; k < Numbers; ++k) {
                h.intvalue = int32_t(model.geefrandom());
                SetCaseValue(*results, (*results->variables)[first + k], c, h);
            }
            EvaluateFormulas(formulas, *results, c);
        }
    }
};

void Experimenting(benchmark::State& state, bool withformulas)
{
    formula::FormulaNameTable.toevoegensimulaties();
    rtl::SetRandSeed(1);
    for (auto _ : state) {
        state.PauseTiming();
        trun run(withformulas);
        state.ResumeTiming();
        run.Run();
        benchmark::DoNotOptimize(run.results->cases->Count());
    }
    formula::FormulaNameTable.verwijdersimulaties();
}

void BM_ExperimentsWithFormulas(benchmark::State& state) { Experimenting(state, true); }
void BM_DrawsAlone(benchmark::State& state) { Experimenting(state, false); }

BENCHMARK(BM_ExperimentsWithFormulas)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DrawsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    collector.Line("10 000 experiments of 10 integers with count(v=6) and mean(v) (goal under 100 ms)",
                   "BM_ExperimentsWithFormulas", "BM_DrawsAlone", nullptr);
    return 0;
}
