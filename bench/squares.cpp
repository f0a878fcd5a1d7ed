// Three speed goals of the board game and the fast-food shop. The Squares game redraws its whole
// board (squares, names, title, counts) at every Normal and Fast tick: at 1920 x 1080 it must fit
// a 16 ms frame. A Fast tick that catches up with a stalled clock makes up to 1000 throws and one
// more without drawing: they must fit in 1 ms. The fast-food shop simulates a minute, writes its
// labels and draws its clock at every tick: within a 16 ms frame. The yardstick of each is the
// plain copy of a 1920 x 1080 picture.
#include <QApplication>
#include <QSpinBox>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/experiments/squaresdraw.h"
#include "stats/modules/experiments/squaresgame.h"
#include "stats/modules/experiments/ui/showsnackform.h"

namespace {

using namespace stats;

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

void BM_BoardRedraw(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tsquaresgame g;
    g.init();
    for (int i = 0; i < 5000; ++i) g.volgendestap(false);
    canvas::tbitmap board(ScreenWidth, ScreenHeight), shown(ScreenWidth, ScreenHeight);
    for (auto _ : state) {
        const tsquaresboard b = tekenbord(board.Canvas(), ScreenWidth, ScreenHeight);
        shown.Canvas().Draw(0, 0, board.Image());
        tekenposities(g, b, true, shown.Canvas());
        benchmark::DoNotOptimize(shown.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_BoardRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CatchUpTick(benchmark::State& state) {
    rtl::SetRandSeed(2);
    tsquaresgame g;
    g.init();
    for (auto _ : state) {
        // 999 turns owed: 1000 throws.
        benchmark::DoNotOptimize(g.CatchUp(999 * 3, 3, g.turns));
    }
}
BENCHMARK(BM_CatchUpTick)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_QueueMinute(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(3);
    Tshowsnackform w;
    w.resize(ScreenWidth, ScreenHeight);
    w.prepareform();
    w.SpinEdit1->setValue(50);
    w.SpinEdit3->setValue(10);
    w.SpeedButton0->click();
    w.startsimuleren();
    for (auto _ : state) {
        w.volgendestap();
        benchmark::DoNotOptimize(w.Model().served);
    }
    w.stopsimuleren();
    rtl::SetRandomizeSeedForTests(std::nullopt);
}
BENCHMARK(BM_QueueMinute)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, ScreenWidth, ScreenHeight); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    reporter.Line("full Squares board redraw at 1920 x 1080", "BM_BoardRedraw", "BM_PlainCopy", nullptr, true);
    reporter.GoalLine("full Squares board redraw at 1920 x 1080", "BM_BoardRedraw", 16);
    reporter.Line("Fast catch-up tick of 1000 throws", "BM_CatchUpTick", "BM_PlainCopy", nullptr, true);
    reporter.GoalLine("Fast catch-up tick of 1000 throws", "BM_CatchUpTick", 1);
    reporter.Line("fast-food shop minute with its clock", "BM_QueueMinute", "BM_PlainCopy", nullptr, true);
    reporter.GoalLine("fast-food shop minute with its clock", "BM_QueueMinute", 16);
    return 0;
}
