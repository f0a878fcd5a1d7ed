// Aggregation and one random sample over a data set of 1 000 000 cases: the aggregation by a key
// of 1000 values (Mean, Sum and Count of a real variable and of an integer one) into 1000 rows,
// and a sample of 600 000 (the large-sample path: the 400 000 left out are drawn, the rest copied
// in data-set order). Goal: under 1 s each. The native yardsticks do the same work on plain
// arrays: a std::unordered_map from key to row with sums and counts, and a partial Fisher-Yates
// shuffle over the indices followed by copying the kept records into new blocks. The closing lines
// print both times and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/xorshift.h"
#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/math/aggregation.h"
#include "stats/math/drawsample.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Keys = 1000;
constexpr int SampleSize = 600000;

std::map<std::string, double> Fastest;

void Note(const std::string& name, double ms) {
    auto [it, fresh] = Fastest.emplace(name, ms);
    if (!fresh) it->second = std::min(it->second, ms);
}

// Cheap repeatable values, so that the timings are those of the work, not of a generator.
using tvalues = bench::txorshift;

// key (integer, 1000 values), amount (real), count (integer).
tsetup& Shared() {
    static std::unique_ptr<tsetup> ds = [] {
        tvalues values;
        auto d = NewDataSet();
        d->variables->Add(tvariabele::Create("key", KindInteger));
        d->variables->Add(tvariabele::Create("amount", KindReal));
        d->variables->Add(tvariabele::Create("count", KindInteger));
        LayoutCaseRecord(*d->variables);
        ResetBlankCase(*d);
        d->cases->Reserve(Cases);
        tgegrecord h;
        auto& v = *d->variables;
        for (int c = 0; c < Cases; ++c) {
            tpersoon& p = AddCase(*d);
            h.intvalue = int32_t(values.Next() % Keys);
            SetCaseValue(*d, v[0], p, h);
            h.realvalue = extended(values.Next() % 100000) / 100;
            SetCaseValue(*d, v[1], p, h);
            h.intvalue = int32_t(values.Next() % 50);
            SetCaseValue(*d, v[2], p, h);
        }
        return d;
    }();
    return *ds;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "aggregation: %s\n", what);
        std::abort();
    }
}

template <class Run>
void Rounds(benchmark::State& state, const char* name, Run run) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000);
        Note(name, ms);
    }
}

void BM_Aggregate(benchmark::State& state) {
    tsetup& ds = Shared();
    auto& v = *ds.variables;
    const int all = AggregateMean | AggregateSum | AggregateCount;
    Rounds(state, "BM_Aggregate", [&] {
        auto result = AggregateDataSet(ds, v[0], {{&v[1], all}, {&v[2], all}});
        Check(result->cases->Count() == Keys, "the wrong number of rows");
        benchmark::DoNotOptimize(result);
    });
}

// The same sums and counts straight from the case records through a standard hash map.
void BM_NativeAggregate(benchmark::State& state) {
    tsetup& ds = Shared();
    auto& v = *ds.variables;
    const int ko = v[0].offset - 1, ao = v[1].offset - 1, co = v[2].offset - 1;
    struct trow {
        int32_t key;
        long double sums[2] = {0, 0};
        int32_t counts[2] = {0, 0};
    };
    Rounds(state, "BM_NativeAggregate", [&] {
        std::unordered_map<int32_t, int> index;
        std::vector<trow> rows;
        for (const tpersoon& c : *ds.cases) {
            const uint8_t* r = c.record();
            int32_t key, count;
            long double amount = 0;
            std::memcpy(&key, r + ko, 4);
            std::memcpy(&amount, r + ao, 10);
            std::memcpy(&count, r + co, 4);
            auto [it, fresh] = index.try_emplace(key, int(rows.size()));
            if (fresh) rows.push_back({key});
            trow& row = rows[size_t(it->second)];
            row.sums[0] += amount;
            ++row.counts[0];
            row.sums[1] += count;
            ++row.counts[1];
        }
        Check(rows.size() == size_t(Keys), "the native rows are wrong");
        benchmark::DoNotOptimize(rows);
    });
}

void BM_Sample(benchmark::State& state) {
    tsetup& ds = Shared();
    rtl::SetRandSeed(600000);
    Rounds(state, "BM_Sample", [&] {
        auto sample = DrawSample(ds, SampleSize);
        Check(sample->cases->Count() == SampleSize, "the wrong sample size");
        benchmark::DoNotOptimize(sample);
    });
}

// A partial shuffle leaves out 400 000 indices; the kept records are copied into new blocks.
void BM_NativeSample(benchmark::State& state) {
    tsetup& ds = Shared();
    const size_t size = size_t(ds.variables->recordsize);
    std::mt19937_64 random(600000);
    Rounds(state, "BM_NativeSample", [&] {
        std::vector<int> pool(Cases);
        for (int i = 0; i < Cases; ++i) pool[size_t(i)] = i;
        std::vector<char> left(Cases, 0);
        for (int remaining = Cases; remaining > SampleSize; --remaining) {
            const int r = int(random() % uint64_t(remaining));
            left[size_t(pool[size_t(r)])] = 1;
            std::swap(pool[size_t(r)], pool[size_t(remaining - 1)]);
        }
        std::vector<std::unique_ptr<uint8_t[]>> kept;
        kept.reserve(SampleSize);
        for (int i = 0; i < Cases; ++i) {
            if (left[size_t(i)]) continue;
            auto block = std::make_unique<uint8_t[]>(size);
            std::memcpy(block.get(), (*ds.cases)[i].record(), size);
            kept.push_back(std::move(block));
        }
        Check(kept.size() == size_t(SampleSize), "the native sample is wrong");
        benchmark::DoNotOptimize(kept);
    });
}

BENCHMARK(BM_Aggregate)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeAggregate)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sample)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeSample)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto line = [](const char* what, const char* ours, const char* native) {
        const double o = Fastest.count(ours) ? Fastest[ours] : 0;
        const double n = Fastest.count(native) ? Fastest[native] : 0;
        std::printf("%s: %.1f ms (goal under 1000 ms), native %.1f ms, ratio %.2f\n", what, o, n, n > 0 ? o / n : 0.0);
    };
    std::printf("\n");
    line("Aggregation of 1000000 cases into 1000 rows", "BM_Aggregate", "BM_NativeAggregate");
    line("One sample of 600000 of 1000000 cases", "BM_Sample", "BM_NativeSample");
    return 0;
}
