// The evaluator is what makes sliders and traces fluid: one formula evaluated over many x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphing/formula/evaluate.h"

#ifdef HAVE_MUPARSER
#include <muParser.h>

#include "bench/plotpoints.h"
#endif

namespace {

using graphing::extended;

std::unique_ptr<graphing::tfunctie> Compiled(const std::string& text)
{
    auto f = graphing::CreateFunctieFromText(text, nullptr);
    std::string error;
    if (!f->Compile(graphing::tcompileoptions{}, error))
        throw std::runtime_error("does not compile: " + text + " " + error);
    return f;
}

// The standard case: 1 000 000 evaluations of one formula over x in [-5, 5).
void BM_Evaluate(benchmark::State& state, const std::string& text)
{
    auto f = Compiled(text);
    constexpr int N = 1000000;
    for (auto _ : state) {
        extended sum = 0;
        for (int i = 0; i < N; ++i) {
            bool ok;
            const extended x = -5 + extended(i) * (10.0L / N);
            sum += graphing::EvaluateFunctie(*f, ok, x);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * N);
    state.counters["ns_per_eval"] =
        benchmark::Counter(double(state.iterations()) * N, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_Evaluate, x2sinx_expx3, std::string("x^2*sin(x)+exp(-x/3)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, polynomial, std::string("3x^3-2x^2+x-7"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, conditional, std::string("if(x>0;sqrt(x);-x)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, parameters, std::string("a*sin(b*x+c)"))->Unit(benchmark::kMillisecond);

// Compiling is done once per formula change, but a slider drag may recompile often.
void BM_Compile(benchmark::State& state)
{
    for (auto _ : state) {
        auto f = Compiled("x^2*sin(x)+exp(-x/3)");
        benchmark::DoNotOptimize(f->code.data());
    }
}
BENCHMARK(BM_Compile);

#ifdef HAVE_MUPARSER
// The same formula in muparser, in double precision, as a yardstick on the same machine.
void BM_MuParser(benchmark::State& state)
{
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.SetExpr("x^2*sin(x)+exp(-x/3)");
    constexpr int N = 1000000;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < N; ++i) {
            x = -5 + double(i) * (10.0 / N);
            sum += p.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_eval"] =
        benchmark::Counter(double(state.iterations()) * N, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MuParser)->Unit(benchmark::kMillisecond);

// A plot of 1000 points of sin(x)*x^2+1 that only become pixels, against muparser in turns.
std::vector<double> plotours, plottheirs, plotratios;  // per run, for the medians
std::vector<double> millionours, milliontheirs, millionratios;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_PlotThousandPoints(benchmark::State& state)
{
    bench::tplotpoints points;
    const auto r = points.Run(state);
    plotours.push_back(r.ours);
    plottheirs.push_back(r.theirs);
    plotratios.push_back(r.ratio);
}
BENCHMARK(BM_PlotThousandPoints);

// The same over 1 000 000 points.
void BM_PlotMillionPoints(benchmark::State& state)
{
    static bench::tplotpoints points(1000000);
    const auto r = points.Run(state);
    millionours.push_back(r.ours);
    milliontheirs.push_back(r.theirs);
    millionratios.push_back(r.ratio);
}
BENCHMARK(BM_PlotMillionPoints)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef HAVE_MUPARSER
    // The medians over the runs (the repetitions, and google benchmark's trial runs).
    if (!plotours.empty())
        std::printf("\n%s, 1000 points as pixels: ours %.1f ns per point, muparser %.1f ns, muparser / ours = %.2f "
                    "(goal at least 2; medians of %zu runs)\n",
                    bench::tplotpoints::Formula, Median(plotours), Median(plottheirs), Median(plotratios), plotratios.size());
    if (!millionours.empty())
        std::printf("%s, 1000000 points as pixels: ours %.1f ns per point, muparser %.1f ns, muparser / ours = %.2f "
                    "(goal at least 2; medians of %zu runs)\n",
                    bench::tplotpoints::Formula, Median(millionours), Median(milliontheirs), Median(millionratios),
                    millionratios.size());
#endif
    return 0;
}
