// Before a formula with column aggregates is evaluated case by case, the pre-pass computes each
// aggregate over every case once: "@z([x])" takes one pass for its mean and deviation,
// "@mean(@z([x]))" a second one over the standard scores. Goal: under 50 ms each over 1 000 000
// cases. A hand-written loop over the same case values (read through the case records, 80-bit
// sums) makes the same passes as the yardstick; the closing line prints both and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"

namespace {

using namespace stats;
using namespace stats::formula;

constexpr int Cases = 1000000;

// The fastest round of each benchmark in milliseconds of the thread's processor time, for the
// closing line: on a shared machine the wall clock also counts the other programs' turns.
std::map<std::string, double> Fastest;

// The benchmark runs on one thread, so the process's processor time is the thread's.
double ThreadMilliseconds() { return double(std::clock()) * 1e3 / CLOCKS_PER_SEC; }

class tround {
public:
    explicit tround(const char* name) : name_(name), start_(ThreadMilliseconds()) {}
    ~tround() {
        const double ms = ThreadMilliseconds() - start_;
        auto [it, fresh] = Fastest.emplace(name_, ms);
        if (!fresh && ms < it->second) it->second = ms;
    }

private:
    const char* name_;
    double start_;
};

tsetup& DataSet() {
    static std::unique_ptr<tsetup> ds = [] {
        auto d = NewDataSet();
        d->variables->Add(tvariabele::Create("x", KindReal));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        uint64_t s = 0x9E3779B97F4A7C15u;
        tgegrecord h;
        for (int i = 0; i < Cases; ++i) {
            s ^= s << 13;
            s ^= s >> 7;
            s ^= s << 17;
            // Every hundredth case has no value, as real columns do.
            h.realvalue = i % 100 == 99 ? MissingReal : extended(s >> 11) * 0x1.0p-53L * 50;
            SetCaseValue(*d, (*d->variables)[0], AddCase(*d), h);
        }
        return d;
    }();
    return *ds;
}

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
        tround round(name);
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
        tround round("BM_LoopZ");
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
        tround round("BM_LoopMeanOfZ");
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto line = [&](const char* formula, const char* prepass, const char* loop) {
        const double p = Fastest.count(prepass) ? Fastest[prepass] : 0;
        const double l = Fastest.count(loop) ? Fastest[loop] : 0;
        char text[160];
        std::snprintf(text, sizeof text, "%s over %d cases: pre-pass %.1f ms CPU (goal under 50 ms), plain loop %.1f ms, ratio %.2f",
                      formula, Cases, p, l, l > 0 ? p / l : 0.0);
        std::cout << text << std::endl;
    };
    std::cout << "\n";
    line("@z([x])", "BM_PrePassZ", "BM_LoopZ");
    line("@mean(@z([x]))", "BM_PrePassMeanOfZ", "BM_LoopMeanOfZ");
    return 0;
}
