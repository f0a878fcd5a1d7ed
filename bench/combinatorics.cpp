// Speed goals of the combinatorics window. A held step button redraws the tree every 100 ms and
// "show everything" draws it whole; both must fit in a 16 ms frame for the largest tree the window
// draws (990 leaves: 11 objects, length 3, without repetition), its yardstick a plain copy of that
// picture. The Tables page at n = 100 builds the factorial table and every variation, combination
// and factorial text; that must fit in 10 ms, beside filling the table alone.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "platform/canvas/canvas.h"
#include "stats/app/settings.h"
#include "stats/app/verylongint.h"
#include "stats/modules/experiments/combinatorics.h"
#include "stats/modules/experiments/combinatoricstree.h"

namespace {

using namespace stats;

ttreeshape LargestTree() {
    ttreeshape s;
    s.n = 11;
    s.k = 3;
    s.repetition = false;
    s.leaves = CountSequences(11, 3, false).countInt;
    s.metrics = {96, 14};
    return s;
}

void BM_TreeStep(benchmark::State& state) {
    const ttreeshape s = LargestTree();
    canvas::tbitmap picture(CountingTreeWidth(s), CountingTreeHeight(s));
    const int32_t total = CountingTreeNodes(s);
    int32_t step = total - 1;
    for (auto _ : state) {
        DrawCountingTree(picture.Canvas(), s, CountingTreeNodes(s, step), {});
        step = step == total - 1 ? total - 2 : total - 1;
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_TreeStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TreeWhole(benchmark::State& state) {
    const ttreeshape s = LargestTree();
    canvas::tbitmap picture(CountingTreeWidth(s), CountingTreeHeight(s));
    for (auto _ : state) {
        DrawCountingTree(picture.Canvas(), s, CountingTreeNodes(s, CountingTreeNodes(s)), {});
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_TreeWhole)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TreeCopy(benchmark::State& state) {
    const ttreeshape s = LargestTree();
    bench::PlainPictureCopy(state, CountingTreeWidth(s), CountingTreeHeight(s));
}
BENCHMARK(BM_TreeCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TablesPage(benchmark::State& state) {
    for (auto _ : state) {
        FactorialTable.clear();
        FillFactorialTable();
        size_t length = 0;
        for (const std::string& t : VariationTexts(100)) length += t.size();
        for (const std::string& t : CombinationTexts(100)) length += t.size();
        for (int32_t p = 0; p <= 100; ++p) length += FactorialText(p).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_TablesPage)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FactorialTable(benchmark::State& state) {
    for (auto _ : state) {
        FactorialTable.clear();
        FillFactorialTable();
        benchmark::DoNotOptimize(FactorialTable.back().limbs.data());
    }
}
BENCHMARK(BM_FactorialTable)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The largest table a profile may ask for.
    static tinstelobject profile;
    profile.selbol_max_permutatie = 100;
    CurrentProfile = &profile;
    bench::tmediancollector reporter;
    {
        QGuiApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    reporter.Line("one animation step of the 990-leaf tree", "BM_TreeStep", "BM_TreeCopy", nullptr);
    reporter.GoalLine("one animation step of the 990-leaf tree", "BM_TreeStep", 16);
    reporter.Line("show everything of the 990-leaf tree", "BM_TreeWhole", "BM_TreeCopy", nullptr);
    reporter.GoalLine("show everything of the 990-leaf tree", "BM_TreeWhole", 16);
    reporter.Line("Tables page to n = 100 with its texts", "BM_TablesPage", "BM_FactorialTable", nullptr);
    reporter.GoalLine("Tables page to n = 100 with its texts", "BM_TablesPage", 10);
    CurrentProfile = nullptr;
    return 0;
}
