// Dot plots of data sets with few distinct values stack tall columns; the stacking must stay
// fast there as well as for values spread along the axis. Each set is stacked and, as the
// yardstick in the same run, its offsets are sorted (std::sort of a copy): the stacking of
// 100 000 dots should take at most 5 times the sort and under 100 ms.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/fastest.h"
#include "stats/draw/chartaxes.h"

namespace {

constexpr int Radius = 4;

// The sets: one value for all; two touching values in turn; values spread along a 320-pixel axis.
int EqualOffset(int) { return 100; }
int TwoInTurnOffset(int i) { return i % 2 ? 100 : 105; }
int SpreadOffset(int i) { return (i * 37) % 320; }

std::vector<stats::tdot> Dots(int n, int (*offset)(int))
{
    std::vector<stats::tdot> dots;
    dots.reserve(size_t(n));
    for (int i = 0; i < n; ++i) dots.push_back({offset(i), 0, false});
    return dots;
}

std::string RoundName(const char* what, const char* set, int n) { return std::string(what) + set + "/" + std::to_string(n); }

void Stack(benchmark::State& state, const char* set, int (*offset)(int))
{
    const int n = int(state.range(0));
    const std::string name = RoundName("Stack", set, n);
    for (auto _ : state) {
        std::vector<stats::tdot> dots = Dots(n, offset);
        {
            bench::tcpuround round(name.c_str());
            stats::StackDots(dots, Radius);
        }
        benchmark::DoNotOptimize(dots.back().height);
        if (!dots.back().placed) state.SkipWithError("a dot was left unplaced");
    }
}

// The yardstick: the same offsets copied and sorted.
void Sort(benchmark::State& state, const char* set, int (*offset)(int))
{
    const int n = int(state.range(0));
    const std::string name = RoundName("Sort", set, n);
    const std::vector<stats::tdot> dots = Dots(n, offset);
    for (auto _ : state) {
        bench::tcpuround round(name.c_str());
        std::vector<int> offsets;
        offsets.reserve(dots.size());
        for (const stats::tdot& d : dots) offsets.push_back(d.offset);
        std::sort(offsets.begin(), offsets.end());
        benchmark::DoNotOptimize(offsets.data());
    }
}

void EqualValues(benchmark::State& state) { Stack(state, "Equal", EqualOffset); }
void TwoValuesInTurn(benchmark::State& state) { Stack(state, "TwoInTurn", TwoInTurnOffset); }
void SpreadValues(benchmark::State& state) { Stack(state, "Spread", SpreadOffset); }
void SortEqualValues(benchmark::State& state) { Sort(state, "Equal", EqualOffset); }
void SortTwoValuesInTurn(benchmark::State& state) { Sort(state, "TwoInTurn", TwoInTurnOffset); }
void SortSpreadValues(benchmark::State& state) { Sort(state, "Spread", SpreadOffset); }

BENCHMARK(EqualValues)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortEqualValues)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoValuesInTurn)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortTwoValuesInTurn)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SpreadValues)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortSpreadValues)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    std::cout << "\n";
    const struct {
        const char* set;
        const char* words;
    } sets[] = {{"Equal", "equal values"}, {"TwoInTurn", "two touching values in turn"}, {"Spread", "values spread over 320 pixels"}};
    // Three decimals: the small sets take well under a tenth of a millisecond.
    for (const auto& s : sets)
        for (int n : {1000, 5000, 100000}) {
            const bench::tcomparison c = bench::Compared(RoundName("Stack", s.set, n), RoundName("Sort", s.set, n));
            std::printf("stacking %d dots, %s: %.3f ms CPU (goal under 100 ms), sort of the offsets %.3f ms, ratio %.2f (%s)\n", n,
                        s.words, c.ours, c.yardstick, c.ratio, n == 100000 ? "goal at most 5" : "no goal for the ratio");
        }
    return 0;
}
