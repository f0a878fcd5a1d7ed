// Multiple regression of y on 10 real independents over a data set of 1 000 000 cases: the sums
// of products, the solution, the residuals and their sort. Goal: at most twice the native
// yardstick's time (and under 1 s). The yardstick sums the same 12 by 12 cross products over a
// plain array of the values in long double, as ours does, and makes one more pass for the
// residuals' sums, in turns with ours; the closing line prints the median of both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "stats/analysis/multregression.h"
#include "stats/data/dataset.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int K = 10;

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

// Times one run as a round of the named side, in milliseconds of the wall clock.
template <class Run>
double Round(const char* name, Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bench::NoteRound(name, ms);
    return ms;
}

void Regression() {
    tshared& s = Shared();
    Round("ours", [&] {
        tmultregression r;
        r.dependent = &(*s.ds->variables)[K];
        for (int i = 0; i < K; ++i) r.independents.push_back(&(*s.ds->variables)[i]);
        if (!r.Run(*s.ds)) std::fprintf(stderr, "multregression: no result\n");
        benchmark::DoNotOptimize(r.multipler);
    });
}

void NativeCrossProducts() {
    tshared& s = Shared();
    Round("reference", [&] {
        extended m[K + 2][K + 2] = {};
        extended x[K + 2];
        x[0] = 1;
        for (int r = 0; r < Cases; ++r) {
            const double* row = &s.plain[size_t(r) * (K + 1)];
            for (int i = 0; i <= K; ++i) x[i + 1] = row[i];
            for (int i = 0; i < K + 2; ++i)
                for (int j = i; j < K + 2; ++j) m[i][j] += x[i] * x[j];
        }
        // The residuals' pass, with coefficients that stand in for the solution.
        extended s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        for (int r = 0; r < Cases; ++r) {
            const double* row = &s.plain[size_t(r) * (K + 1)];
            extended e = row[K] - m[0][1] / Cases;
            for (int i = 0; i < K; ++i) e -= extended(i + 1) * row[i];
            const extended e2 = e * e;
            s1 += e;
            s2 += e2;
            s3 += e2 * e;
            s4 += e2 * e2;
        }
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(s1 + s2 + s3 + s4);
    });
}

// Ours and the yardstick in turns, so that the machine's load falls on both alike.
void BM_RegressionAndReference(benchmark::State& state) {
    for (auto _ : state) {
        Regression();
        NativeCrossProducts();
    }
}
BENCHMARK(BM_RegressionAndReference)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    std::printf("\n");
    bench::PrintComparison("Multiple regression, 10 independents, 1000000 cases:", "ms", 1000,
                           "native cross products and residuals", "ours", "reference", "2");
    return 0;
}
