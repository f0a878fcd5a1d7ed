// Game trees at the sizes a pupil's tree never reaches: the normal form with best responses,
// equilibria, reduction and dominance of 16 x 16 x 16 strategies, and the layout and paint of a
// tree of 1023 nodes.
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gametree.h"

namespace {

using namespace stats;

tbreuk Fraction(int v)
{
    tbreuk f;
    f.SetText(std::to_string(v));
    return f;
}

// Three players, each with one information set of 16 branches: 4096 profiles.
std::unique_ptr<tgamesboom> ThreePlayers()
{
    auto t = std::make_unique<tgamesboom>(true);
    t->players.push_back(std::make_unique<tspeler>("Player 3", 0x00FF00));
    t->root->playernumber = 1;
    std::vector<tgamestak*> second, third;
    uint32_t seed = 12345;
    for (int a = 0; a < 16; ++a) {
        tgamestak* p2 = t->root->AddChild(std::to_string(a));
        p2->playernumber = 2;
        second.push_back(p2);
        for (int b = 0; b < 16; ++b) {
            tgamestak* p3 = p2->AddChild(std::to_string(b));
            p3->playernumber = 3;
            third.push_back(p3);
            for (int c = 0; c < 16; ++c) {
                tgamestak* e = p3->AddChild(std::to_string(c));
                e->payoffs.push_back(Fraction(0));
                for (int p = 0; p < 3; ++p) {
                    seed = seed * 1664525u + 1013904223u;
                    e->payoffs.push_back(Fraction(int(seed >> 24) % 10));
                }
            }
        }
    }
    for (auto* set : {&second, &third})
        for (tgamestak* n : *set)
            for (tgamestak* m : *set)
                if (n != m) n->links.push_back(m);
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    t->PrepareStrategies();
    return t;
}

void BM_NormalFormAndReduction(benchmark::State& state)
{
    auto t = ThreePlayers();
    for (auto _ : state) {
        t->ComputeNormalForm();
        t->ReduceStrategies();
        benchmark::DoNotOptimize(t->equilibria.data());
    }
    state.counters["profiles"] = t->ProfileCount();
}
BENCHMARK(BM_NormalFormAndReduction)->Unit(benchmark::kMillisecond);

void BM_PayoffRowsPass(benchmark::State& state)
{
    auto t = ThreePlayers();
    t->ComputeNormalForm();
    for (auto _ : state) {
        rtl::extended sum = 0;
        for (const trealmat& row : t->payofftable)
            for (size_t p = 1; p < row.size(); ++p) sum += row[p];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PayoffRowsPass)->Unit(benchmark::kMillisecond);

void Grow(tgamestak& n, int depth, int player)
{
    n.playernumber = depth == 0 ? -1 : player;
    if (depth == 0) {
        n.payoffs = {Fraction(0), Fraction(depth + 1), Fraction(2)};
        return;
    }
    for (const char* b : {"L", "R"}) Grow(*n.AddChild(b), depth - 1, player == 1 ? 2 : 1);
}

void BM_LayoutAndPaint(benchmark::State& state)
{
    tgamesboom t(true);
    Grow(*t.root, 9, 1);  // 1023 nodes
    t.root->SetTree(&t);
    t.root->ResolvePlayers();
    t.root->LinkParents();
    t.PrepareStrategies();
    canvas::tbitmap picture(1920, 1080);
    for (auto _ : state) {
        canvas::tcanvas& c = picture.Canvas();
        SetGameTreeFont(c);
        LayoutGameTree(t, c);
        FitGameScroll(t, c, 20, 20, 1920, 1920, 1080);
        PaintGameTree(t, c, 0, 0, {});
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_LayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_PictureCopy(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    for (auto _ : state) {
        QImage copy = picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PictureCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Layout measures text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    collector.Line("normal form and reduction of 4096 profiles (goal under 100 ms)", "BM_NormalFormAndReduction",
                   "BM_PayoffRowsPass", nullptr);
    collector.Line("layout and paint of 1023 nodes at 1920 x 1080 (goal under 16 ms)", "BM_LayoutAndPaint",
                   "BM_PictureCopy", nullptr);
    return 0;
}
