// The terms of the sequences module: 10 000 terms of the default model (u(n)=0.3*u(n-1)+4,
// u(Nmin)=4) and of three coupled sequences, computed through the model's compile, start phase
// and extension, and a slider change of a model with a parameter (the start phase and the
// extension to index 500 the drawing asks for), goal under 16 ms. The yardstick computes the same
// recurrences in a plain long double loop; the closing lines give both and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/medians.h"
#include "graphing/formula/evaluate.h"
#include "graphing/modules/sequences/sequencemodel.h"

namespace {

using namespace graphing;

constexpr int Terms = 10000;

std::unique_ptr<trecurobject> Model(std::initializer_list<const char*> lines, int32_t nmin, bool parameters = false)
{
    auto m = trecurobject::Create();
    m->parametersOn = parameters;
    for (const char* l : lines)
        m->Add(CreateFunctieFromText(l, nullptr));
    m->nmin = nmin;
    m->CompileLines();
    m->CollectSliders();
    return m;
}

const std::initializer_list<const char*> Coupled = {
    "u(n)=0.5*u(n-1)+0.3*v(n-1)", "v(n)=0.2*u(n-1)+0.4*w(n-1)+1", "w(n)=0.6*w(n-1)+0.1*u(n)",
    "u(0)=1", "v(0)=2", "w(0)=3"};

void BM_DefaultModel(benchmark::State& state)
{
    auto m = trecurobject::CreateDefault();
    m->CompileLines();
    for (auto _ : state) {
        m->ComputeStartTerms();
        m->ExtendTerms(Terms + 1);
        benchmark::DoNotOptimize(ValueTables()[0]->values.data());
    }
    if (m->termEnd != Terms + 1)
        state.SkipWithError("not every term computed");
}
BENCHMARK(BM_DefaultModel)->Unit(benchmark::kMillisecond);

void BM_DefaultLoop(benchmark::State& state)
{
    std::vector<long double> u(Terms + 1);
    for (auto _ : state) {
        u[1] = 4;
        for (int n = 2; n <= Terms; ++n)
            u[size_t(n)] = 0.3L * u[size_t(n - 1)] + 4;
        benchmark::DoNotOptimize(u.data());
    }
}
BENCHMARK(BM_DefaultLoop)->Unit(benchmark::kMillisecond);

void BM_CoupledModel(benchmark::State& state)
{
    auto m = Model(Coupled, 0);
    for (auto _ : state) {
        m->ComputeStartTerms();
        m->ExtendTerms(Terms);
        benchmark::DoNotOptimize(ValueTables()[2]->values.data());
    }
    if (m->termEnd != Terms)
        state.SkipWithError("not every term computed");
}
BENCHMARK(BM_CoupledModel)->Unit(benchmark::kMillisecond);

void BM_CoupledLoop(benchmark::State& state)
{
    std::vector<long double> u(Terms), v(Terms), w(Terms);
    for (auto _ : state) {
        u[0] = 1, v[0] = 2, w[0] = 3;
        for (size_t n = 1; n < Terms; ++n) {
            u[n] = 0.5L * u[n - 1] + 0.3L * v[n - 1];
            v[n] = 0.2L * u[n - 1] + 0.4L * w[n - 1] + 1;
            w[n] = 0.6L * w[n - 1] + 0.1L * u[n];
        }
        benchmark::DoNotOptimize(w.data());
    }
}
BENCHMARK(BM_CoupledLoop)->Unit(benchmark::kMillisecond);

// A moved slider: the model computes its start terms again and the drawing extends them.
void BM_SliderChange(benchmark::State& state)
{
    auto m = Model({"u(n)=a*u(n-1)+4", "u(Nmin)=4"}, 1, true);
    int step = 0;
    for (auto _ : state) {
        m->sliders[0].param.slidervalue = 0.3L + 0.001L * (step++ % 100);
        m->ComputeStartTerms();
        m->ExtendTerms(500);
        benchmark::DoNotOptimize(ValueTables()[0]->values.data());
    }
    if (m->termEnd != 500)
        state.SkipWithError("not every term computed");
}
BENCHMARK(BM_SliderChange)->Unit(benchmark::kMillisecond);

void BM_SliderLoop(benchmark::State& state)
{
    std::vector<long double> u(500);
    int step = 0;
    for (auto _ : state) {
        const long double a = 0.3L + 0.001L * (step++ % 100);
        u[1] = 4;
        for (size_t n = 2; n < 500; ++n)
            u[n] = a * u[n - 1] + 4;
        benchmark::DoNotOptimize(u.data());
    }
}
BENCHMARK(BM_SliderLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter))
        return 1;
    reporter.Line("10 000 terms of the default model", "BM_DefaultModel", "BM_DefaultLoop", nullptr);
    reporter.Line("10 000 terms of three coupled sequences", "BM_CoupledModel", "BM_CoupledLoop", nullptr);
    reporter.Line("a slider change, terms to index 500", "BM_SliderChange", "BM_SliderLoop", nullptr);
    const auto slider = reporter.cpu.find("BM_SliderChange");
    if (slider != reporter.cpu.end())
        std::printf("a slider change: %.2f ms against 16 ms, ratio %.3f (goal under 1)\n", slider->second,
                    slider->second / 16.0);
    return 0;
}
