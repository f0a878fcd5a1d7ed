// A new variable by formula over a big data set is where users feel the formula engine: the
// formula is compiled once and evaluated for every case, its values read through the case
// records. Goal: under 40 ns a case with 80-bit arithmetic. muparser, in double precision, runs the
// same formula over the same case values as a yardstick; the closing line prints both figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"

#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

using namespace stats;
using namespace stats::formula;

constexpr int Cases = 1000000;
const char* const Formula = "2*[x]^2+sqrt([y])-if([x]>3;1;0)";

// Cheap repeatable values, so that the timings are those of the engine, not of a generator.
struct tvalues {
    uint64_t s = 0x9E3779B97F4A7C15u;
    double Next() {  // in [0, 1)
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return double(s >> 11) * 0x1.0p-53;
    }
};

tsetup& DataSet() {
    static std::unique_ptr<tsetup> ds = [] {
        auto d = NewDataSet();
        d->variables->Add(tvariabele::Create("x", KindReal));
        d->variables->Add(tvariabele::Create("y", KindReal));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        tvalues values;
        tgegrecord h;
        for (int i = 0; i < Cases; ++i) {
            tpersoon& c = AddCase(*d);
            h.realvalue = 6 * values.Next();
            SetCaseValue(*d, (*d->variables)[0], c, h);
            h.realvalue = 100 * values.Next();
            SetCaseValue(*d, (*d->variables)[1], c, h);
        }
        return d;
    }();
    return *ds;
}

void PerCase(benchmark::State& state) {
    state.counters["ns_per_case"] =
        benchmark::Counter(double(state.iterations()) * Cases, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The formula compiled once for the data set.
struct tcompiled {
    TCodeString code;
    TConstantTable constants{};
    explicit tcompiled(tsetup& ds) {
        int32_t count = 0;
        TFormulaError error;
        if (!CompileFormula(Formula, code, count, &ds, error, constants)) throw std::runtime_error(error.message);
    }
};

void BM_StatsFormula(benchmark::State& state) {
    tsetup& ds = DataSet();
    const tcompiled compiled(ds);
    const TCodeString& code = compiled.code;
    const TConstantTable& constants = compiled.constants;
    for (auto _ : state) {
        extended sum = 0;
        int32_t record = 0;
        for (const tpersoon& c : *ds.cases) {
            bool ok;
            sum += EvaluateCode(code, constants, ok, &ds, &c, ++record);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerCase(state);
}
BENCHMARK(BM_StatsFormula)->Unit(benchmark::kMillisecond);

// The road of a new variable over the whole data set: one case evaluator for all cases.
void BM_StatsFormulaCases(benchmark::State& state) {
    tsetup& ds = DataSet();
    const tcompiled compiled(ds);
    TCaseEvaluator evaluator(compiled.code, compiled.constants, ds);
    for (auto _ : state) {
        extended sum = 0;
        int32_t record = 0;
        for (const tpersoon& c : *ds.cases) {
            bool ok;
            sum += evaluator.Evaluate(c, ++record, ok);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerCase(state);
}
BENCHMARK(BM_StatsFormulaCases)->Unit(benchmark::kMillisecond);

// The same road over blocks of cases, as the data table fills a new variable: one round over
// the data set, the values summed.
class tblockround {
public:
    explicit tblockround(tsetup& ds) : compiled_(ds), evaluator_(compiled_.code, compiled_.constants, ds) {}
    void Run() {
        extended sum = 0;
        for (int32_t first = 0; first < Cases; first += Chunk) {
            const int32_t count = std::min(Chunk, Cases - first);
            evaluator_.EvaluateCases(first, count, values_.data(), oks_.get());
            for (int32_t i = 0; i < count; ++i) sum += values_[size_t(i)];
        }
        benchmark::DoNotOptimize(sum);
    }

private:
    static constexpr int32_t Chunk = 4096;
    const tcompiled compiled_;
    TCaseEvaluator evaluator_;
    std::vector<extended> values_ = std::vector<extended>(Chunk);
    std::unique_ptr<bool[]> oks_{new bool[Chunk]};
};

void BM_StatsFormulaBlocks(benchmark::State& state) {
    tblockround round(DataSet());
    for (auto _ : state) round.Run();
    PerCase(state);
}
BENCHMARK(BM_StatsFormulaBlocks)->Unit(benchmark::kMillisecond);

void BM_StatsCompile(benchmark::State& state) {
    tsetup& ds = DataSet();
    for (auto _ : state) {
        TCodeString code;
        TConstantTable constants{};
        int32_t count = 0;
        TFormulaError error;
        benchmark::DoNotOptimize(CompileFormula(Formula, code, count, &ds, error, constants));
    }
}
BENCHMARK(BM_StatsCompile);

#ifdef HAVE_MUPARSER
// The same formula in muparser's notation, over the doubles x and y.
void MuFormula(mu::Parser& p, double& x, double& y) {
    p.DefineVar("x", &x);
    p.DefineVar("y", &y);
    p.SetExpr("2*x^2+sqrt(y)-(x>3?1:0)");
}

// muparser over the case records: one round over the data set, the values summed.
class tmuround {
public:
    explicit tmuround(tsetup& ds) : ds_(ds), vx_((*ds.variables)[0]), vy_((*ds.variables)[1]) {
        MuFormula(parser_, x_, y_);
    }
    void Run() {
        double sum = 0;
        for (const tpersoon& c : *ds_.cases) {
            x_ = double(CaseReal(vx_, c));
            y_ = double(CaseReal(vy_, c));
            sum += parser_.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }

private:
    tsetup& ds_;
    const tvariabele& vx_;
    const tvariabele& vy_;
    double x_ = 0, y_ = 0;
    mu::Parser parser_;
};

void BM_MuParser(benchmark::State& state) {
    tmuround round(DataSet());
    for (auto _ : state) round.Run();
    PerCase(state);
}
BENCHMARK(BM_MuParser)->Unit(benchmark::kMillisecond);

// muparser alone, its values taken from plain arrays rather than the case records.
void BM_MuParserArrays(benchmark::State& state) {
    tsetup& ds = DataSet();
    std::vector<double> xs, ys;
    for (const tpersoon& c : *ds.cases) {
        xs.push_back(double(CaseReal((*ds.variables)[0], c)));
        ys.push_back(double(CaseReal((*ds.variables)[1], c)));
    }
    double x = 0, y = 0;
    mu::Parser p;
    MuFormula(p, x, y);
    for (auto _ : state) {
        double sum = 0;
        for (size_t i = 0; i < xs.size(); ++i) {
            x = xs[i];
            y = ys[i];
            sum += p.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    PerCase(state);
}
BENCHMARK(BM_MuParserArrays)->Unit(benchmark::kMillisecond);

// Both roads in turns within each round (our blocks over the data set, then muparser over the
// same case records), so that the machine's load falls on both alike: the figures per case and
// muparser's time over ours.
std::vector<double> turnours, turntheirs, turnratios;  // per run, for the medians

void BM_InTurns(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    tsetup& ds = DataSet();
    tblockround blocks(ds);
    tmuround mu(ds);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        blocks.Run();
        const auto t1 = clock::now();
        mu.Run();
        const auto t2 = clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    const double cases = double(state.iterations()) * Cases;
    state.counters["ours_ns_per_case"] = ours * 1e9 / cases;
    state.counters["muparser_ns_per_case"] = theirs * 1e9 / cases;
    state.counters["ratio"] = theirs / std::max(ours, 1e-12);
    turnours.push_back(ours * 1e9 / cases);
    turntheirs.push_back(theirs * 1e9 / cases);
    turnratios.push_back(theirs / std::max(ours, 1e-12));
}
BENCHMARK(BM_InTurns)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
#endif

// Keeps the figure of each benchmark for the closing line.
class tcollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("ns_per_case");
            if (it == r.counters.end()) continue;
            // Over repetitions the median stands for the benchmark; it comes after the single runs.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            figures[r.run_name.str()] = double(it->second) * 1e9;  // seconds per case
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tcollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto figure = [&](const char* name) {
        auto it = reporter.figures.find(name);
        char text[32] = "-";
        if (it != reporter.figures.end()) std::snprintf(text, sizeof text, "%.1f ns", it->second);
        return std::string(text);
    };
    auto ratio = [&](const char* peer, const char* ours) {
        auto p = reporter.figures.find(peer), o = reporter.figures.find(ours);
        char text[32] = "-";
        if (p != reporter.figures.end() && o != reporter.figures.end() && o->second > 0)
            std::snprintf(text, sizeof text, "%.2f", p->second / o->second);
        return std::string(text);
    };
    std::cout << "\n" << Formula << " per case: over blocks of cases " << figure("BM_StatsFormulaBlocks")
              << ", muparser over the same case records " << figure("BM_MuParser") << ": muparser / ours = "
              << ratio("BM_MuParser", "BM_StatsFormulaBlocks") << " (goal at least 2), over plain arrays "
              << ratio("BM_MuParserArrays", "BM_StatsFormulaBlocks") << std::endl;
    std::cout << Formula << " per case: stats formula " << figure("BM_StatsFormulaCases")
              << " over the data set, " << figure("BM_StatsFormula")
              << " case by case (goal under 40 ns), muparser " << figure("BM_MuParser") << " (over plain arrays "
              << figure("BM_MuParserArrays") << ")" << std::endl;
#ifdef HAVE_MUPARSER
    if (!turnratios.empty()) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "%s per case in turns: over blocks of cases %.1f ns, muparser over the same case records %.1f ns: "
                      "muparser / ours = %.2f (goal at least 2; medians of %zu runs)",
                      Formula, Median(turnours), Median(turntheirs), Median(turnratios), turnratios.size());
        std::cout << text << std::endl;
    }
#endif
    return 0;
}
