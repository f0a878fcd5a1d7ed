// Game trees at the sizes a pupil's tree never reaches: the normal form with best responses,
// equilibria, reduction and dominance of 16 x 16 x 16 strategies, and the layout and paint of a
// tree of 1023 nodes.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/medians.h"
#include "bench/rubberband.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gametree.h"
#include "stats/modules/games/mixedsearch.h"
#include "stats/modules/games/ui/normalform.h"
#include "platform/widgets/drawgrid.h"

namespace {

using namespace stats;

// Each benchmark builds its game outside the timed loop, so the loops hold only the work being
// measured. Trees made by hand go through SetTree, ResolvePlayers, LinkParents and
// PrepareStrategies, in that order, before anything is computed or laid out. The normal form is
// set against a bare pass over its payoff table, and the drawing benchmarks against a plain copy
// of a picture of the same size. The main function runs them all through one collector and then
// prints each beside its yardstick, finding them by function name.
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
    // The nodes of players 2 and 3 are gathered while the tree grows, 16 and 256 of them, because
    // they can only be linked once all exist.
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
                // Index 0 is a filler: the payoffs of players 1 to 3 stand at the indices 1 to 3.
                e->payoffs.push_back(Fraction(0));
                for (int p = 0; p < 3; ++p) {
                    // A fixed seed and wrapping 32-bit arithmetic give the same payoffs on every
                    // run. The top byte modulo 10 is the payoff: the first step turns 12345 into
                    // 87628868, whose top byte is 5, so player 1 gets 5 at the first leaf.
                    seed = seed * 1664525u + 1013904223u;
                    e->payoffs.push_back(Fraction(int(seed >> 24) % 10));
                }
            }
        }
    }
    // Linking every node to all others of its player makes one information set of each group: 15
    // links per node for player 2, 255 for player 3. Without them each node would be a separate
    // decision and the strategies would multiply far beyond 16.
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
        // The normal form is computed anew in every pass, so that each reduction starts from a
        // fresh one.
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
    // Filled once before the loop, so that only reading the table is timed.
    t->ComputeNormalForm();
    for (auto _ : state) {
        rtl::extended sum = 0;
        for (const trealmat& row : t->payofftable)
            for (size_t p = 1; p < row.size(); ++p) sum += row[p];
        // Nothing else uses the sum, so without this the compiler could drop the loops.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PayoffRowsPass)->Unit(benchmark::kMillisecond);

// Grows a full binary tree under n by recursion, with players 1 and 2 taking turns by level. A
// depth of d gives 2^(d+1) - 1 nodes, so 9 gives 1023 and 8 gives 511. Leaves get player number -1
// and, since depth is 0 there, always the payoffs 0, 1 and 2, the first being the filler at index
// 0.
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
        // The font is set before the layout, which measures text with this canvas; scrolling is
        // fitted to the finished layout.
        SetGameTreeFont(c);
        LayoutGameTree(t, c);
        FitGameScroll(t, c, 20, 20, 1920, 1920, 1080);
        PaintGameTree(t, c, 0, 0, {});
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_LayoutAndPaint)->Unit(benchmark::kMillisecond);

// A tree of 511 nodes laid out and painted as the window shows it.
std::unique_ptr<tgamesboom> Tree511(canvas::tcanvas& c)
{
    auto t = std::make_unique<tgamesboom>(true);
    Grow(*t->root, 8, 1);
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    t->PrepareStrategies();
    SetGameTreeFont(c);
    MeasureGameFont(*t, c);
    LayoutGameTree(*t, c);
    FitGameScroll(*t, c, 20, 20, 1920, 1920, 1080);
    return t;
}

// The tree is painted once beforehand, and the timed loop itself runs inside MoveRubberBand, on
// that finished picture.
void BM_RubberBandMove(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Tree511(picture.Canvas());
    PaintGameTree(*t, picture.Canvas(), 0, 0, {});
    benchsupport::MoveRubberBand(state, picture);
    state.counters["nodes"] = 511;
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMillisecond);

void BM_EditCommit(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Tree511(picture.Canvas());
    canvas::tcanvas& c = picture.Canvas();
    int i = 0;
    for (auto _ : state) {
        // A branch renamed in place, then the layout and the redraw that follow the commit.
        t->root->SetPendingAll(true);
        // The name alternates, "L" in the first pass and "Left" in the second, so from then on the
        // label's text differs from the one laid out before.
        t->root->RenameBranch(0, (i++ % 2) ? "Left" : "L");
        LayoutGameTree(*t, c);
        FitGameScroll(*t, c, 20, 20, 1920, 1920, 1080);
        PaintGameTree(*t, c, 0, 0, {});
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_EditCommit)->Unit(benchmark::kMillisecond);

// The normal-form window's grid of a 64 x 64 game painted whole.
void BM_NormalFormPaint(benchmark::State& state)
{
    std::vector<std::vector<std::string>> a(64, std::vector<std::string>(64)), b = a;
    for (int r = 0; r < 64; ++r)
        for (int k = 0; k < 64; ++k) {
            // Both payoffs are single digits that vary by cell: row 2, column 5 gives 29 % 10 = 9
            // for a and 65 % 10 = 5 for b.
            a[size_t(r)][size_t(k)] = std::to_string((r * 7 + k * 3) % 10);
            b[size_t(r)][size_t(k)] = std::to_string((r * 5 + k * 11) % 10);
        }
    auto t = SimultaneousGameTree(a, b);
    // Only a raw pointer is handed over; t keeps ownership and has to outlive its use as the
    // current tree.
    SetCurrentGameTree(t.get());
    TNormalForm form;
    form.prepareform();
    // At this size 64 cells span 64 x 30 = 1920 pixels across and 64 x 16 = 1024 down, so the
    // image takes in nearly the whole game.
    form.DrawGrid1->SetDefaultColWidth(30);
    form.DrawGrid1->SetDefaultRowHeight(16);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        form.DrawGrid1->PaintCells(p, QRect(0, 0, 1920, 1080));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Cleared before t is destroyed at the end of the function, or the current tree would be a
    // dangling pointer.
    SetCurrentGameTree(nullptr);
}
BENCHMARK(BM_NormalFormPaint)->Unit(benchmark::kMillisecond);

void BM_PictureCopy(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    for (auto _ : state) {
        // QImage shares its pixels on plain assignment; copy() forces the full duplication that
        // the yardstick needs.
        QImage copy = picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PictureCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Layout measures text and the grid is a widget: both need a widget application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the benchmarks run, since they construct their canvases and widgets inside.
    QApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    // The names must match the benchmark functions exactly. The first two lines carry their goal
    // in the label and pass null; the others pass "16 ms" as the last argument.
    collector.Line("normal form and reduction of 4096 profiles (goal under 100 ms)", "BM_NormalFormAndReduction",
                   "BM_PayoffRowsPass", nullptr);
    collector.Line("layout and paint of 1023 nodes at 1920 x 1080 (goal under 16 ms)", "BM_LayoutAndPaint",
                   "BM_PictureCopy", nullptr);
    collector.Line("rubber-band move over a 511-node tree at 1920 x 1080", "BM_RubberBandMove", "BM_PictureCopy",
                   "16 ms");
    collector.Line("edit commit with the redraw of a 511-node tree at 1920 x 1080", "BM_EditCommit", "BM_PictureCopy",
                   "16 ms");
    collector.Line("64 x 64 normal form painted", "BM_NormalFormPaint", "BM_PictureCopy", "16 ms");
    return 0;
}
