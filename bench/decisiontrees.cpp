// Decision trees and the option lattice at the sizes where a pupil would feel a delay: a tree
// of 1000 nodes dragged over and stepped through, and the largest recombinant lattice.
#include <QImage>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "bench/rubberband.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/decisions/decisiontree.h"
#include "stats/modules/decisions/option.h"

namespace {

using namespace stats;

// 1 + 3 + 9 + 27 + 81 + 243 + 636 = 1000 nodes: six full levels of three, then leaves.
std::unique_ptr<tbeslisboom> Tree(canvas::tcanvas& c)
{
    auto t = std::make_unique<tbeslisboom>(&c);
    t->root->isEvent = false;
    t->root->AddLevels(5, 3);
    // The leaves are gathered before any child is added, so the walk never meets nodes that are
    // still being attached.
    std::vector<tbeslistak*> leaves;
    t->root->ForEach([&](tbeslistak& n) {
        if (n.IsLeaf()) leaves.push_back(&n);
    });
    // The 364 nodes so far are 1 + 3 + 9 + 27 + 81 + 243. The 636 still due give three children to
    // each of the first 212 leaves (212 * 3 = 636), and the last 31 stay leaves.
    int more = 1000 - 364;
    for (tbeslistak* n : leaves)
        for (int i = 0; i < 3 && more > 0; ++i, --more) {
            auto k = std::make_unique<tbeslistak>();
            k->cost = i;
            // Dividing as extended matters, since 1 / 3 in integers would be 0.
            k->prob = extended(1) / 3;
            n->AddChild(std::move(k));
        }
    t->root->pathWeight = 100;
    t->minWidth = 1920;
    t->minHeight = 1080;
    t->Layout();
    t->Prepare();
    return t;
}

void BM_RubberBandMove(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    // The tree is built on the address of this picture's canvas, so the picture is declared first
    // and outlives it.
    auto t = Tree(picture.Canvas());
    // Drawn once beforehand: the drag below gets only the picture, not the tree.
    t->Render(picture.Canvas(), 0, 0);
    benchsupport::MoveRubberBand(state, picture);
    // A literal that has to follow the size built in Tree.
    state.counters["nodes"] = 1000;
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMillisecond);

void BM_StepwiseStep(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Tree(picture.Canvas());
    t->stepping = true;
    t->SetRevealed(false);
    t->currentStep = t->firstStep;
    for (auto _ : state) {
        // Goes to the next step, or back to the first after the last. As currentStep already
        // starts at firstStep, the first frame shows the second step.
        t->currentStep = t->currentStep && t->currentStep->nextStep ? t->currentStep->nextStep : t->firstStep;
        // Nothing in the loop hides a node again, so after one full round every step stays
        // revealed.
        t->currentStep->revealed = true;
        t->Render(picture.Canvas(), 0, 0);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_StepwiseStep)->Unit(benchmark::kMillisecond);

// The largest recombinant lattice, 19 900 nodes, on a full-screen view.
void Largest(toption& o)
{
    // Layers 0 to 198 hold 1 + 2 + ... + 199 = 199 * 200 / 2 = 19 900 nodes. The count must be set
    // before BuildNodes.
    o.layers = 198;
    o.BuildNodes();
    o.viewWidth = 1920;
    o.viewHeight = 1080;
}

void BM_LatticeValuedLaidOutAndDrawn(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    toption o(&picture);
    Largest(o);
    for (auto _ : state) {
        o.Valuate();
        o.Layout(0, 0);
        o.Draw();
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.counters["nodes"] = double(o.nodes.size());
}
BENCHMARK(BM_LatticeValuedLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

void BM_LatticeScroll(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    toption o(&picture);
    Largest(o);
    // Valued once outside the loop, because scrolling changes only the offsets.
    o.Valuate();
    int y = 0;
    for (auto _ : state) {
        o.Layout(2000, y);
        o.Draw();
        // Steps through 0, 40, ... 19 960, which is 500 positions, then starts again at the top.
        y = (y + 40) % 20000;
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_LatticeScroll)->Unit(benchmark::kMillisecond);

void BM_PictureCopy(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    for (auto _ : state) {
        // copy() duplicates the pixels, where plain assignment of a QImage would only share them.
        QImage copy = picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PictureCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& collector) {
        // The names must match the registered benchmark functions; the goal is only text in the
        // label.
        collector.Line("rubber-band move over a 1000-node tree at 1920 x 1080 (goal under 16 ms)", "BM_RubberBandMove",
                       "BM_PictureCopy", nullptr);
        collector.Line("stepwise step of a 1000-node tree at 1920 x 1080 (goal under 16 ms)", "BM_StepwiseStep",
                       "BM_PictureCopy", nullptr);
        collector.Line("198-layer lattice valued, laid out and drawn (goal under 100 ms)",
                       "BM_LatticeValuedLaidOutAndDrawn", "BM_PictureCopy", nullptr);
        collector.Line("198-layer lattice scrolled (goal under 16 ms)", "BM_LatticeScroll", "BM_PictureCopy", nullptr);
    });
}
