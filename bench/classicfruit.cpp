// A Fast play of the fruit machine comes every 10 ms: the play (clock, draws, symbols, prize
// table, labels) and the repaint of what it changed on a 1920 x 1080 window must fit in it.
// Tabulon Classic's play puts three symbols into the reel windows; its yardstick is Tabulon's
// play of the same run, which draws the whole cabinet again.
#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "bench/medians.h"
#include "classic/modules/experiments/ui/speelfruitform.h"
#include "platform/rtl/rtl.h"

namespace {

// The window shown at full-screen size, in a Fast run whose clock the benchmark stands in for.
template <class W>
void FastPlays(benchmark::State& state) {
    rtl::SetRandSeed(1);
    W w;
    w.resize(1920, 1080);
    w.show();
    QApplication::processEvents();
    w.SpeedButton2->click();
    w.Startbutton->click();
    w.Run().Timer1().stop();
    QApplication::processEvents();
    for (auto _ : state) {
        w.gooien();
        QApplication::processEvents();  // the repaint
    }
    benchmark::DoNotOptimize(w.Model().totalpayout);
    w.Run().control().stopsimuleren();
}

void BM_ClassicFastPlay(benchmark::State& state) { FastPlays<classic::Tspeelfruitform>(state); }
BENCHMARK(BM_ClassicFastPlay)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TabulonFastPlay(benchmark::State& state) { FastPlays<stats::Tspeelfruitform>(state); }
BENCHMARK(BM_TabulonFastPlay)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    bench::FrameLines(reporter, {{"Classic Fast play of the fruit machine with its repaint at 1920 x 1080",
                                  "BM_ClassicFastPlay", "BM_TabulonFastPlay"}},
                      10);
    return 0;
}
