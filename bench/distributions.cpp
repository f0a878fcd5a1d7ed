// Tails and quantiles of the numerical library, at points in the body of each distribution and
// far out in its tails, where the series and continued fractions need the most rounds. A p-value
// or critical value is computed once per redraw, a table of them per page, so each should stay
// well under a millisecond; the studentized range (a double integral, one per pair of groups in
// a post-hoc table) under ten.
//
// Each family has a yardstick in the same run: what a C++ programmer writes with the standard
// library alone for the same value (std::erfc for the normal tail, a bisection on it for the
// quantile, Simpson's rule over 1000 intervals of the density for the continuous tails, the sum
// of the terms for the discrete ones, a 100 x 100 Simpson grid for the studentized range). Our
// routine should take at most the yardstick's time (twice std::erfc, which is a single library
// call), besides its absolute goal.
#include <cmath>
#include <cstdio>
#include <numbers>

#include <benchmark/benchmark.h>

#include "bench/medians.h"
#include "stats/numerics/distribution.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;

// ------------------------------------------------------------------------ the plain yardsticks
using real = long double;

real PlainNormalUpper(real x) { return 0.5L * std::erfc(x / std::numbers::sqrt2_v<real>); }

// The z with P(Z <= z) = p by 64 halvings.
real PlainNormalQuantile(real p)
{
    real lo = -40, hi = 40;
    for (int i = 0; i < 64; ++i) {
        const real mid = (lo + hi) / 2;
        (PlainNormalUpper(-mid) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Simpson's rule over 1000 intervals of density from x to infinity (x + u / (1 - u), u in [0, 1)).
template <class Density>
real PlainUpperTail(Density density, real x)
{
    constexpr int n = 1000;
    constexpr real top = 1 - 1e-9L;
    auto f = [&](real u) { return density(x + u / (1 - u)) / ((1 - u) * (1 - u)); };
    real sum = f(0) + f(top);
    for (int i = 1; i < n; ++i) sum += f(top * i / n) * (i % 2 ? 4 : 2);
    return sum * top / n / 3;
}

real PlainStudentTUpper(int df, real t)
{
    const real nu = df, c = std::exp(std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2)) / std::sqrt(nu * std::numbers::pi_v<real>);
    return PlainUpperTail([&](real x) { return c * std::pow(1 + x * x / nu, -(nu + 1) / 2); }, t);
}

real PlainChiSquareUpper(int df, real x)
{
    const real k = df, logc = -(k / 2) * std::numbers::ln2_v<real> - std::lgamma(k / 2);
    return PlainUpperTail([&](real v) { return v <= 0 ? 0 : std::exp(logc + (k / 2 - 1) * std::log(v) - v / 2); }, x);
}

real PlainFisherUpper(int d1, int d2, real x)
{
    const real a = d1, b = d2;
    const real logc = std::lgamma((a + b) / 2) - std::lgamma(a / 2) - std::lgamma(b / 2) + (a / 2) * std::log(a / b);
    return PlainUpperTail(
        [&](real v) { return v <= 0 ? 0 : std::exp(logc + (a / 2 - 1) * std::log(v) - (a + b) / 2 * std::log1p(a * v / b)); }, x);
}

real LogChoose(real n, real k) { return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1); }

// The smallest k with P(X >= k) <= alpha, summing the terms down from n.
int PlainBinomialCritical(int n, real p, real alpha)
{
    real tail = 0;
    for (int k = n; k >= 0; --k) {
        tail += std::exp(LogChoose(n, k) + k * std::log(p) + (n - k) * std::log1p(-p));
        if (tail > alpha) return k + 1;
    }
    return 0;
}

// P(X >= k) as 1 minus the sum of the terms below k.
real PlainPoissonUpper(int k, real lambda)
{
    real below = 0;
    for (int i = 0; i < k; ++i) below += std::exp(i * std::log(lambda) - lambda - std::lgamma(i + 1.0L));
    return 1 - below;
}

// P(X >= k), the sum of the terms from k.
real PlainHypergeometricUpper(int N, int D, int n, int k)
{
    real sum = 0;
    for (int x = k; x <= std::min(n, D); ++x) sum += std::exp(LogChoose(D, x) + LogChoose(N - D, n - x) - LogChoose(N, n));
    return sum;
}

// P(Q > q): the range of `groups` normal means over the s of df degrees of freedom, a 100 x 100
// Simpson grid (s over [0, 3], z over [-8, 8]).
real PlainStudentizedRangeUpper(real q, real df, int groups)
{
    auto simpson = [](auto f, real a, real b) {
        constexpr int n = 100;
        real sum = f(a) + f(b);
        for (int i = 1; i < n; ++i) sum += f(a + (b - a) * i / n) * (i % 2 ? 4 : 2);
        return sum * (b - a) / n / 3;
    };
    const real logc = (df / 2) * std::log(df / 2) - std::lgamma(df / 2) + std::numbers::ln2_v<real>;
    auto range = [&](real w) {
        return simpson(
            [&](real z) {
                const real phi = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi_v<real>);
                return groups * phi * std::pow(PlainNormalUpper(z) - PlainNormalUpper(z + w), groups - 1);
            },
            -8, 8);
    };
    const real below = simpson(
        [&](real s) { return s <= 0 ? 0 : std::exp(logc + (df - 1) * std::log(s) - df * s * s / 2) * range(q * s); }, 0, 3);
    return 1 - below;
}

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

// ------------------------------------------------------------------------ the yardsticks' runs
// The arguments pass through Opaque so that the compiler cannot work out a yardstick beforehand.
template <class T>
T Opaque(T v)
{
    benchmark::DoNotOptimize(v);
    return v;
}

void PlainNormalUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainNormalUpper(Opaque(9.5L)));
}
BENCHMARK(PlainNormalUpperTailFar);

void PlainNormalQuantileFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainNormalQuantile(Opaque(1e-12L)));
}
BENCHMARK(PlainNormalQuantileFar);

void PlainStudentTUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainStudentTUpper(Opaque(int(state.range(0))), 12));
}
BENCHMARK(PlainStudentTUpperTailFar)->Arg(5)->Arg(30)->Arg(1000);

void PlainChiSquareUpperTailFar(benchmark::State& state) {
    const int df = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlainChiSquareUpper(Opaque(df), df * 4.0L + 40));
}
BENCHMARK(PlainChiSquareUpperTailFar)->Arg(3)->Arg(100)->Arg(10000);

void PlainFisherUpperTailFar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainFisherUpper(4, Opaque(int(state.range(0))), 60));
}
BENCHMARK(PlainFisherUpperTailFar)->Arg(20)->Arg(500);

void PlainBinomialCriticalValueSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainBinomialCritical(Opaque(int(state.range(0))), 0.5L, 0.025L));
}
BENCHMARK(PlainBinomialCriticalValueSearch)->Arg(20)->Arg(1000)->Arg(100000);

void PlainPoissonCumulativeFar(benchmark::State& state) {
    const real lambda = real(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlainPoissonUpper(int(lambda * 3) + 20, Opaque(lambda)));
}
BENCHMARK(PlainPoissonCumulativeFar)->Arg(5)->Arg(500)->Arg(50000);

void PlainHypergeometricTail(benchmark::State& state) {
    const int N = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlainHypergeometricUpper(Opaque(N), N / 5, N / 2, N / 10 + N / 50));
}
BENCHMARK(PlainHypergeometricTail)->Arg(100)->Arg(2000);

void PlainStudentizedRangeFar(benchmark::State& state) {
    const real df = real(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlainStudentizedRangeUpper(9, Opaque(df), 5));
}
BENCHMARK(PlainStudentizedRangeFar)->Arg(1)->Arg(20)->Arg(1000);

void PlainDistributionCumulativeColumn(benchmark::State& state) {
    for (auto _ : state)
        for (int x = 0; x <= 100; ++x) {
            real sum = 0;
            for (int k = 0; k <= x; ++k) sum += std::exp(LogChoose(100, k) + k * std::log(Opaque(0.3L)) + (100 - k) * std::log1p(-0.3L));
            benchmark::DoNotOptimize(sum);
        }
}
BENCHMARK(PlainDistributionCumulativeColumn);

// "what: 1.23 us (goal under 1000 us), yardstick 4.56 us, ratio 0.27 (goal at most 1)".
void DistributionLine(const bench::tmediancollector& c, const char* what, const std::string& ours, const char* yardstick,
                      double goalus, const char* ratiogoal)
{
    const auto o = c.cpu.find(ours), y = c.cpu.find("Plain" + ours);
    if (o == c.cpu.end() || y == c.cpu.end() || y->second <= 0) return;
    std::printf("%s: %.3f us (goal under %g us), %s %.3f us, ratio %.3f (goal at most %s)\n", what, o->second / 1e3, goalus,
                yardstick, y->second / 1e3, o->second / y->second, ratiogoal);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::tmediancollector c;
    if (!bench::RunCollected(argc, argv, c)) return 1;
    const char* simpson = "Simpson 1000";
    DistributionLine(c, "normal upper tail at 9.5", "NormalUpperTailFar", "std::erfc", 1000, "2");
    DistributionLine(c, "normal quantile of 1e-12", "NormalQuantileFar", "bisection on std::erfc", 1000, "1");
    for (const char* df : {"5", "30", "1000"})
        DistributionLine(c, (std::string("t upper tail at 12, df ") + df).c_str(), std::string("StudentTUpperTailFar/") + df,
                         simpson, 1000, "1");
    for (const char* df : {"3", "100", "10000"})
        DistributionLine(c, (std::string("chi-square upper tail at 4 df + 40, df ") + df).c_str(),
                         std::string("ChiSquareUpperTailFar/") + df, simpson, 1000, "1");
    for (const char* df : {"20", "500"})
        DistributionLine(c, (std::string("F(4, ") + df + ") upper tail at 60").c_str(), std::string("FisherUpperTailFar/") + df,
                         simpson, 1000, "1");
    for (const char* n : {"20", "1000", "100000"})
        DistributionLine(c, (std::string("binomial critical value, n ") + n).c_str(), std::string("BinomialCriticalValueSearch/") + n,
                         "sum of the terms", 1000, "1");
    for (const char* l : {"5", "500", "50000"})
        DistributionLine(c, (std::string("Poisson upper tail at 3 lambda + 20, lambda ") + l).c_str(),
                         std::string("PoissonCumulativeFar/") + l, "sum of the terms", 1000, "1");
    for (const char* n : {"100", "2000"})
        DistributionLine(c, (std::string("hypergeometric tail, N ") + n).c_str(), std::string("HypergeometricTail/") + n,
                         "sum of the terms", 1000, "1");
    for (const char* df : {"1", "20", "1000"})
        DistributionLine(c, (std::string("studentized range upper tail at 9, df ") + df).c_str(),
                         std::string("StudentizedRangeFar/") + df, "Simpson 100 x 100", 10000, "1");
    DistributionLine(c, "a binomial table column of 101 cumulatives", "DistributionCumulativeColumn", "sums of the terms", 1000, "1");
    return 0;
}
