// The rank correlation of 1 000 000 pairs with ties on both sides (whole numbers below 100 000 and
// a noisy copy rounded to halves). Goal: under 1 s. The native yardstick sorts the same pairs by
// the first value and an index by the second, the least that ranking both needs; the closing lines
// print both times and their ratio, and the quadratic pair counts of 20 000 pairs beside the fast
// ones of the same pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "stats/ranktests/ranktests.h"

namespace {

using namespace stats;

std::vector<tpaar> Pairs(size_t n) {
    std::mt19937_64 gen(45);
    std::uniform_int_distribution<int> value(0, 99999);
    std::normal_distribution<double> noise(0, 20000);
    std::vector<tpaar> p(n);
    for (tpaar& x : p) {
        const int v = value(gen);
        x = {extended(v), extended(std::round(2 * (v + noise(gen))) / 2)};
    }
    return p;
}

double Fastest = 1e300, FastestNative = 1e300;

void BM_RankCorrelation(benchmark::State& state) {
    const std::vector<tpaar> input = Pairs(1000000);
    for (auto _ : state) {
        std::vector<tpaar> p = input;
        const auto t0 = std::chrono::steady_clock::now();
        const trankcorrelation r = ComputeRankCorrelation(p);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        Fastest = std::min(Fastest, ms);
        benchmark::DoNotOptimize(r.tau);
    }
}
BENCHMARK(BM_RankCorrelation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NativeSorts(benchmark::State& state) {
    const std::vector<tpaar> input = Pairs(1000000);
    for (auto _ : state) {
        std::vector<tpaar> p = input;
        const auto t0 = std::chrono::steady_clock::now();
        std::sort(p.begin(), p.end(), [](const tpaar& a, const tpaar& b) { return a.first < b.first; });
        std::vector<size_t> order(p.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p[a].second < p[b].second; });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        FastestNative = std::min(FastestNative, ms);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_NativeSorts)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QuadraticCounts20000(benchmark::State& state) {
    std::vector<tpaar> p = Pairs(20000);
    const trankcorrelation fast = ComputeRankCorrelation(p);
    for (auto _ : state) {
        trankcorrelation slow;
        CountPairsQuadratic(p, slow);
        if (slow.concordant != fast.concordant || slow.discordant != fast.discordant ||
            slow.bothties != fast.bothties || slow.xonlyties != fast.xonlyties || slow.yonlyties != fast.yonlyties)
            state.SkipWithError("the fast pair counts differ from the definition");
    }
}
BENCHMARK(BM_QuadraticCounts20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("rank correlation of 1 000 000 pairs: %.1f ms (goal < 1000 ms); two native sorts %.1f ms; ratio %.2f\n",
                Fastest, FastestNative, Fastest / FastestNative);
    return 0;
}
