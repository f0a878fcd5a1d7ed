// Dot plots of data sets with few distinct values stack tall columns; the stacking must stay
// fast there as well as for values spread along the axis.
#include <benchmark/benchmark.h>

#include "stats/draw/chartaxes.h"

namespace {

void EqualValues(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        std::vector<stats::tdot> dots(size_t(n), stats::tdot{100, 0, false});
        stats::StackDots(dots, 4);
        benchmark::DoNotOptimize(dots.back().height);
    }
}
BENCHMARK(EqualValues)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void SpreadValues(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        std::vector<stats::tdot> dots;
        dots.reserve(size_t(n));
        for (int i = 0; i < n; ++i) dots.push_back({(i * 37) % 320, 0, false});
        stats::StackDots(dots, 4);
        benchmark::DoNotOptimize(dots.back().height);
    }
}
BENCHMARK(SpreadValues)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
