// Multiple regression of y on 10 real independents over a data set of 1 000 000 cases: the sums
// of products, the solution, the residuals and their sort. Goal: under 1 s. The native yardstick
// sums the same 12 by 12 cross products over plain arrays of doubles (the step that touches every
// case); the closing line prints both times and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stats/analysis/multregression.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int K = 10;

std::map<std::string, double> Fastest;

void Note(const std::string& name, double ms) {
    auto [it, fresh] = Fastest.emplace(name, ms);
    if (!fresh) it->second = std::min(it->second, ms);
}

struct tvalues {
    uint64_t x = 0x9E3779B97F4A7C15u;
    double Next() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return double(x % 100000) / 1000;
    }
};

struct tshared {
    std::unique_ptr<tsetup> ds;
    std::vector<double> plain;  // Cases rows of K + 1 values
};

tshared& Shared() {
    static tshared s = [] {
        tshared t;
        tvalues values;
        t.ds = NewDataSet();
        for (int i = 0; i <= K; ++i) t.ds->variables->Add(tvariabele::Create(i < K ? "x" + std::to_string(i + 1) : "y", KindReal));
        LayoutCaseRecord(*t.ds->variables);
        ResetBlankCase(*t.ds);
        t.plain.reserve(size_t(Cases) * (K + 1));
        for (int r = 0; r < Cases; ++r) {
            tpersoon& c = AddCase(*t.ds);
            double y = 1;
            for (int i = 0; i <= K; ++i) {
                tgegrecord h;
                const double v = i < K ? values.Next() : y + values.Next() / 10;
                if (i < K) y += (i + 1) * v;
                h.realvalue = v;
                SetCaseValue(*t.ds, (*t.ds->variables)[i], c, h);
                t.plain.push_back(v);
            }
        }
        return t;
    }();
    return s;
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

void BM_Regression(benchmark::State& state) {
    tshared& s = Shared();
    Rounds(state, "BM_Regression", [&] {
        tmultregression r;
        r.dependent = &(*s.ds->variables)[K];
        for (int i = 0; i < K; ++i) r.independents.push_back(&(*s.ds->variables)[i]);
        if (!r.Run(*s.ds)) std::fprintf(stderr, "multregression: no result\n");
        benchmark::DoNotOptimize(r.multipler);
    });
}

void BM_NativeCrossProducts(benchmark::State& state) {
    tshared& s = Shared();
    Rounds(state, "BM_NativeCrossProducts", [&] {
        double m[K + 2][K + 2] = {};
        double x[K + 2];
        x[0] = 1;
        for (int r = 0; r < Cases; ++r) {
            const double* row = &s.plain[size_t(r) * (K + 1)];
            for (int i = 0; i <= K; ++i) x[i + 1] = row[i];
            for (int i = 0; i < K + 2; ++i)
                for (int j = i; j < K + 2; ++j) m[i][j] += x[i] * x[j];
        }
        benchmark::DoNotOptimize(m);
    });
}

BENCHMARK(BM_Regression)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeCrossProducts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double o = Fastest["BM_Regression"], n = Fastest["BM_NativeCrossProducts"];
    std::printf("\nMultiple regression, 10 independents, 1000000 cases: %.1f ms (goal under 1000 ms), native cross "
                "products %.1f ms, ratio %.2f\n", o, n, n > 0 ? o / n : 0.0);
    return 0;
}
