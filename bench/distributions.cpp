// Tails and quantiles of the numerical library, at points in the body of each distribution and
// far out in its tails, where the series and continued fractions need the most rounds. A p-value
// or critical value is computed once per redraw, a table of them per page, so each should stay
// well under a millisecond; the studentized range (a double integral, one per pair of groups in
// a post-hoc table) under ten.
#include <benchmark/benchmark.h>

#include "stats/numerics/distribution.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;

void NormalUpperTailBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NormalUpperTail(1.96L));
}
BENCHMARK(NormalUpperTailBody);

void NormalUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NormalUpperTail(9.5L));
}
BENCHMARK(NormalUpperTailFar);

void NormalQuantileBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NormalQuantile(0.975L));
}
BENCHMARK(NormalQuantileBody);

void NormalQuantileFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NormalQuantile(1e-12L));
}
BENCHMARK(NormalQuantileFar);

void StudentTUpperTailBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StudentTUpperTail(int32_t(state.range(0)), 2.1L));
}
BENCHMARK(StudentTUpperTailBody)->Arg(5)->Arg(30)->Arg(1000);

void StudentTUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StudentTUpperTail(int32_t(state.range(0)), 12));
}
BENCHMARK(StudentTUpperTailFar)->Arg(5)->Arg(30)->Arg(1000);

void StudentTQuantileBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StudentTUpperQuantile(int32_t(state.range(0)), 0.025L));
}
BENCHMARK(StudentTQuantileBody)->Arg(1)->Arg(10)->Arg(100);

void StudentTQuantileFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StudentTUpperQuantile(int32_t(state.range(0)), 1e-10L));
}
BENCHMARK(StudentTQuantileFar)->Arg(1)->Arg(10)->Arg(100);

void ChiSquareUpperTailBody(benchmark::State& state) {
    const int32_t df = int32_t(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ChiSquareUpperTail(df, df * 1.2L));
}
BENCHMARK(ChiSquareUpperTailBody)->Arg(3)->Arg(100)->Arg(10000);

void ChiSquareUpperTailFar(benchmark::State& state) {
    const int32_t df = int32_t(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ChiSquareUpperTail(df, df * 4.0L + 40));
}
BENCHMARK(ChiSquareUpperTailFar)->Arg(3)->Arg(100)->Arg(10000);

void FisherUpperTailBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FisherUpperTail(4, int32_t(state.range(0)), 2.5L));
}
BENCHMARK(FisherUpperTailBody)->Arg(20)->Arg(500);

void FisherUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FisherUpperTail(4, int32_t(state.range(0)), 60));
}
BENCHMARK(FisherUpperTailFar)->Arg(20)->Arg(500);

void BinomialCriticalValueSearch(benchmark::State& state) {
    const int32_t n = int32_t(state.range(0));
    extended tail = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BinomialCriticalValue(n, 0.5L, 0.025L, tail));
}
BENCHMARK(BinomialCriticalValueSearch)->Arg(20)->Arg(1000)->Arg(100000);

void PoissonCumulativeBody(benchmark::State& state) {
    const extended lambda = extended(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PoissonCumulative(int32_t(lambda * 1.1L) + 1, lambda));
}
BENCHMARK(PoissonCumulativeBody)->Arg(5)->Arg(500)->Arg(50000);

void PoissonCumulativeFar(benchmark::State& state) {
    const extended lambda = extended(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PoissonCumulative(int32_t(lambda * 3) + 20, lambda));
}
BENCHMARK(PoissonCumulativeFar)->Arg(5)->Arg(500)->Arg(50000);

void HypergeometricTail(benchmark::State& state) {
    const int32_t N = int32_t(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(HypergeometricCumulative(N, N / 5, N / 2, N / 10 + N / 50));
}
BENCHMARK(HypergeometricTail)->Arg(100)->Arg(2000);

void StudentizedRange(benchmark::State& state) {
    const extended df = extended(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(StudentizedRangeUpperTail(3.8L, df, 5));
}
BENCHMARK(StudentizedRange)->Arg(1)->Arg(20)->Arg(1000);

void StudentizedRangeFar(benchmark::State& state) {
    const extended df = extended(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(StudentizedRangeUpperTail(9, df, 5));
}
BENCHMARK(StudentizedRangeFar)->Arg(1)->Arg(20)->Arg(1000);

// A distributions-window table column: P(X <= x) of a binomial for every x of the table.
void DistributionCumulativeColumn(benchmark::State& state) {
    tverdeling d;
    d.kind = distkind::Binomial;
    d.int1 = 100;
    d.real1 = 0.3L;
    for (auto _ : state)
        for (int x = 0; x <= 100; ++x) benchmark::DoNotOptimize(d.Cumulative(x));
}
BENCHMARK(DistributionCumulativeColumn);

}  // namespace
