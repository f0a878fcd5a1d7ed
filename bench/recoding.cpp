// Recoding a million cases. "Recode": ten rules from a real variable into an integer one, the
// rules sorted and tried per case as the dialog's OK does (goal under 100 ms); the yardstick
// runs the same first-match loop over a plain array of long doubles into an array of ints.
// "Transfer to labels": one million texts, 1000 distinct (case ignored), become labels and
// numbers (goal under 1 s); the yardstick numbers a vector of strings through a std::map of
// their upper-case forms. The closing lines print both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stats/math/recoding.h"
#include "stats/math/variableops.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Distinct = 1000;

// Best time in milliseconds by benchmark name: Note fills it during the runs and main reads it for
// the closing lines.
std::map<std::string, double> Fastest;

void Note(const std::string& name, double ms) {
    // emplace leaves an existing entry alone and returns it, so the first round stores its time
    // and later rounds can only lower it.
    auto [it, fresh] = Fastest.emplace(name, ms);
    if (!fresh) it->second = std::min(it->second, ms);
}

// Ends the program in release builds too, where an assert would be compiled out, so no figures are
// printed for a wrong result.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "recoding: %s\n", what);
        std::abort();
    }
}

// Times `run` alone, once per iteration. The data is not rebuilt in between, so `run` must give
// the same result on data it has already handled. The name must be the one main looks up.
template <class Run>
void Rounds(benchmark::State& state, const char* name, Run run) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The library expects seconds here, and uses them only for benchmarks registered with
        // UseManualTime.
        state.SetIterationTime(ms / 1000);
        Note(name, ms);
    }
}

// Values run from 0.25 to 99.25 and repeat every 100 cases. A quarter is exact in binary, so the
// equality rules can hit: case 30 gives 30.25, the value of rule 3.
extended Source(int i) { return extended(i % 100) + 0.25L; }

// Rule k compares with 10k + 0.25 and has target k. The ranges overlap, so the order of trying
// decides: 0.25 is not below rule 0's 0.25, but it is below the 10.25 of rule 1 and the 90.25 of
// rule 9. BM_Recode expects 1 for it.
tomzetlist TenRules() {
    tomzetlist rules;
    const int ops[] = {RecodeLess, RecodeLess, RecodeLessEqual, RecodeEqual, RecodeEqual,
                       RecodeGreater, RecodeGreaterEqual, RecodeGreater, RecodeMissing, RecodeLess};
    for (int k = 0; k < 10; ++k) {
        tomzet r;
        r.op = ops[k];
        r.value = ops[k] == RecodeMissing ? MissingReal : extended(10 * k) + 0.25L;
        r.targetvalue = k;
        rules.push_back(r);
    }
    return rules;
}

// A data set of a source and a target variable, the source's value of case i from `value`.
template <class Value>
std::unique_ptr<tsetup> TwoVariables(int16_t source, int16_t target, Value value) {
    // Callers rely on the source being variable 0 and the target variable 1. Both are added before
    // the record is laid out, and the layout precedes AddMany, which is given the record size.
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("source", source));
    ds->variables->Add(tvariabele::Create("target", target));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->AddMany(ds->variables->recordsize, Cases);
    tgegrecord h;
    for (int i = 0; i < Cases; ++i) {
        // One h serves all cases, so `value` must set the field that belongs to the source's kind
        // each time.
        value(i, h);
        SetCaseValue(*ds, (*ds->variables)[0], (*ds->cases)[i], h);
    }
    return ds;
}

std::unique_ptr<tsetup> NumberSet() {
    return TwoVariables(KindReal, KindInteger, [](int i, tgegrecord& h) { h.realvalue = Source(i); });
}

std::string TextOf(int i) {
    const int k = i % Distinct;
    std::string t = "answer " + std::to_string(k);
    // 1000 is not a multiple of 3, so each text occurs in both spellings: case 0 gives "Answer 0"
    // and case 1000 "answer 0".
    if (i % 3 == 0) t[0] = 'A';  // the same text in another case
    return t;
}

std::unique_ptr<tsetup> TextSet() {
    return TwoVariables(KindText, KindLabels, [](int i, tgegrecord& h) { h.textvalue = TextOf(i); });
}

void BM_Recode(benchmark::State& state) {
    auto ds = NumberSet();
    tomzetlist rules = TenRules();
    Rounds(state, "BM_Recode", [&] { ExecuteRecodeRules(*ds, (*ds->variables)[0], (*ds->variables)[1], rules); });
    Check(CaseInteger((*ds->variables)[1], (*ds->cases)[0]) == 1, "the first case was recoded wrongly");
}

void BM_NativeRecode(benchmark::State& state) {
    std::vector<long double> x(Cases);
    for (int i = 0; i < Cases; ++i) x[size_t(i)] = Source(i);
    std::vector<int> y(Cases);
    tomzetlist rules = TenRules();
    // Sorted once before the clock starts, so the rounds time only the matching loop.
    SortRecodeRules(rules);
    Rounds(state, "BM_NativeRecode", [&] {
        for (size_t i = 0; i < x.size(); ++i) {
            long double v = x[i];
            for (const tomzet& r : rules)
                if (RecodeRuleMatches(r, v)) {
                    // The target overwrites the value being tested, so without the break later
                    // rules would be tried on the target instead of the source.
                    v = r.targetvalue;
                    break;
                }
            y[i] = int(v + 0.5L);
        }
        benchmark::DoNotOptimize(y.data());
    });
}

void BM_TransferToLabels(benchmark::State& state) {
    auto ds = TextSet();
    Rounds(state, "BM_TransferToLabels", [&] { TransferTextToLabels(*ds, (*ds->variables)[0], (*ds->variables)[1]); });
    // Counted after all rounds on the same data set: neither the second spelling nor a repeated
    // transfer may add a label.
    Check((*ds->variables)[1].labels().Count() == Distinct, "the wrong number of labels");
}

void BM_NativeLabels(benchmark::State& state) {
    std::vector<std::string> texts(Cases);
    for (int i = 0; i < Cases; ++i) texts[size_t(i)] = TextOf(i);
    std::vector<int> numbers(Cases);
    Rounds(state, "BM_NativeLabels", [&] {
        std::map<std::string, int> sorted;
        for (const std::string& t : texts) sorted.emplace(rtl::AnsiUpperCase(t), 0);
        int k = 0;
        // Numbers can be given only once all keys are in, as they follow the map's text order:
        // "ANSWER 1" gets 2, "ANSWER 10" gets 3.
        for (auto& [key, n] : sorted) n = ++k;
        for (size_t i = 0; i < texts.size(); ++i) numbers[i] = sorted[rtl::AnsiUpperCase(texts[i])];
        benchmark::DoNotOptimize(numbers.data());
    });
}

BENCHMARK(BM_Recode)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeRecode)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferToLabels)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeLabels)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto line = [](const char* what, const char* ours, const char* native, const char* goal) {
        // A benchmark left out by a command-line filter has no entry; it is shown as 0, and a
        // missing yardstick gives ratio 0 instead of a division by zero.
        const double o = Fastest.count(ours) ? Fastest[ours] : 0;
        const double n = Fastest.count(native) ? Fastest[native] : 0;
        char text[240];
        std::snprintf(text, sizeof text, "%s of %d cases: %.1f ms (goal under %s), native loop %.1f ms, ratio %.2f",
                      what, Cases, o, goal, n, n > 0 ? o / n : 0.0);
        std::cout << text << std::endl;
    };
    std::cout << "\n";
    line("Recode with 10 rules", "BM_Recode", "BM_NativeRecode", "100 ms");
    line("Transfer to labels, 1000 distinct texts", "BM_TransferToLabels", "BM_NativeLabels", "1 s");
    return 0;
}
