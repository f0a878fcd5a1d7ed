// The two-by-two game's window redrawn at every step of a pointer drag on a full-screen page, and
// the mixed-equilibrium search of a six-by-six game whose every support pair survives dominance.
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gametree.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixeddraw.h"
#include "stats/modules/games/mixedsearch.h"

namespace {

using namespace stats;

void BM_PointerDrag(benchmark::State& state)
{
    auto game = tmixed::CreateWithDefaults();
    game->Compute();
    canvas::tbitmap page(1920, 1080), tree(1920 / 2, 241);
    page.Canvas().Font.Size = 10;
    tree.Canvas().Font.Size = 12;
    DrawMixedGamePage(*game, page.Canvas(), true);
    const tmixedsquare q = game->gamesquare;
    int step = 0;
    for (auto _ : state) {
        // One mouse move: the row pointer to the next height, the page and the tree drawn again.
        game->DragRowPointer(q.top + (step++ * 7) % (q.bottom - q.top + 1));
        DrawMixedGamePage(*game, page.Canvas(), true);
        DrawMixedTree(*game, tree.Canvas());
        benchmark::DoNotOptimize(page.Image().constBits());
        benchmark::DoNotOptimize(tree.Image().constBits());
    }
}
BENCHMARK(BM_PointerDrag)->Unit(benchmark::kMillisecond);

void BM_PageCopy(benchmark::State& state)
{
    canvas::tbitmap page(1920, 1080);
    for (auto _ : state) {
        QImage copy = page.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PageCopy)->Unit(benchmark::kMillisecond);

// Player 1 moves, player 2 answers unseen; A(i, j) = (j - i) mod 6 + 1 and B(i, j) = (i - j) mod 6
// + 1: every row and column is a permutation, so nothing is dominated.
std::unique_ptr<tgamesboom> Cyclic()
{
    const int n = 6;
    std::vector<std::vector<std::string>> a(n), b(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            a[size_t(i)].push_back(std::to_string((j - i + n) % n + 1));
            b[size_t(i)].push_back(std::to_string((i - j + n) % n + 1));
        }
    return SimultaneousGameTree(a, b);
}

void BM_SearchSixBySix(benchmark::State& state)
{
    auto t = Cyclic();
    size_t found = 0;
    for (auto _ : state) {
        found = MixedStrategies(*t).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = double(found);
    state.counters["undominated"] = double(t->players[1]->undominated.size() + t->players[2]->undominated.size());
}
BENCHMARK(BM_SearchSixBySix)->Unit(benchmark::kMillisecond);

void BM_NormalFormSixBySix(benchmark::State& state)
{
    auto t = Cyclic();
    for (auto _ : state) {
        t->ComputeNormalForm();
        t->ReduceStrategies();
        benchmark::DoNotOptimize(t->payofftable.data());
    }
}
BENCHMARK(BM_NormalFormSixBySix)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The pages measure text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    collector.Line("pointer drag, game page at 1920 x 1080 and tree (goal under 16 ms)", "BM_PointerDrag", "BM_PageCopy",
                   nullptr);
    collector.Line("mixed-equilibrium search of a 6 x 6 normal form (goal under 100 ms)", "BM_SearchSixBySix",
                   "BM_NormalFormSixBySix", nullptr);
    return 0;
}
