// The one-way analysis of variance of many classes, where the pairwise comparisons take the time:
// 100 classes of 101 cases (4950 pairs, goal under 1 s) against the same analysis of 10 classes of
// 101 cases (45 pairs) as the reference. Beside them: 1000 classes (499500 pairs), and the 4950
// tails of the 100 classes summed one by one, as each pair once did.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/anovaclasses.h"
#include "bench/medians.h"
#include "stats/analysis/onewayanova.h"
#include "stats/data/dataset.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;

// The data set of the classes, made once per number of classes.
tsetup& Classes(int classes, extended climb) {
    static std::map<int, std::unique_ptr<tsetup>> made;
    std::unique_ptr<tsetup>& ds = made[classes];
    if (!ds) ds = bench::AnovaClasses(classes, climb);
    return *ds;
}

void Analyse(benchmark::State& state, int classes, extended climb) {
    tsetup& ds = Classes(classes, climb);
    tonewayanova anova;
    for (auto _ : state) {
        if (anova.Prepare(ds, &(*ds.variables)[0], false) != tonewayanova::ready)
            state.SkipWithError("the analysis was not available");
        benchmark::DoNotOptimize(anova.pairs.back().probability);
    }
}
void BM_Pairs10(benchmark::State& state) { Analyse(state, 10, 0.3L); }
void BM_Pairs100(benchmark::State& state) { Analyse(state, 100, 0.3L); }
void BM_Pairs1000(benchmark::State& state) { Analyse(state, 1000, 0); }
BENCHMARK(BM_Pairs10)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Pairs100)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Pairs1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The 4950 tails of the 100 classes' pairs, each summed directly.
void BM_DirectTails100(benchmark::State& state) {
    tsetup& ds = Classes(100, 0.3L);
    tonewayanova anova;
    if (anova.Prepare(ds, &(*ds.variables)[0], false) != tonewayanova::ready) {
        state.SkipWithError("the analysis was not available");
        return;
    }
    for (auto _ : state) {
        extended sum = 0;
        for (const tposthoc& p : anova.pairs) {
            const tstatistic &a = *anova.classes[size_t(p.first)], &b = *anova.classes[size_t(p.second)];
            const extended q =
                std::fabs(p.difference) / std::sqrt((anova.MSW / 2) * (1.0L / a.count + 1.0L / b.count));
            sum += StudentizedRangeUpperTail(q, anova.N - anova.k, anova.k);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DirectTails100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("one-way analysis of variance, 100 classes against 10", "BM_Pairs100", "BM_Pairs10", nullptr);
    reporter.GoalLine("one-way analysis of variance, 100 classes of 101 cases", "BM_Pairs100", 1000);
    reporter.Line("one-way analysis of variance, 1000 classes against 10", "BM_Pairs1000", "BM_Pairs10", nullptr);
    reporter.Line("100 classes' 4950 tails each summed directly, as before, against the whole analysis now",
                  "BM_DirectTails100", "BM_Pairs100", nullptr);
    return 0;
}
