// Two speed goals of the games of chance. The fruit machine redraws its whole cabinet for every
// frame of the lever (eleven frames a pull): one frame at 1920 x 1080 must fit in a 16 ms frame;
// its yardstick is the plain copy of a picture of that size. The roulette window in Fast mode
// throws every 3 ms: one throw with its eleven bars (ten players and the bank), the spin edits
// and the labels brought up to date, must fit in that tick; its yardstick is the throw's draws
// alone.
#include <QApplication>
#include <QSpinBox>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/experiments/fruitdraw.h"
#include "stats/modules/experiments/fruitmachine.h"
#include "stats/modules/experiments/ui/rouletteform.h"

namespace {

using namespace stats;

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

void BM_LeverFrame(benchmark::State& state) {
    tfruitplay m;
    m.gooien();
    canvas::tbitmap picture(ScreenWidth, ScreenHeight);
    double angle = 0;
    for (auto _ : state) {
        tekenfruit(picture.Canvas(), ScreenWidth, ScreenHeight, angle, {m.Reel(0), m.Reel(1), m.Reel(2)});
        angle = angle >= 30 ? 0 : angle + 3;
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_LeverFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, ScreenWidth, ScreenHeight); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The window as the launcher makes it, in Fast mode, its players rich enough never to be ruined.
void BM_RouletteThrow(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    Tshowrouletteform w;
    w.resize(1920, 1000);
    w.prepareform();
    w.SpinEdit21->setValue(100000);
    w.SpinEdit22->setValue(1);
    w.BitBtn1Click();
    w.SpeedButton2->click();
    w.startbuttonClick();
    for (auto _ : state) {
        w.Run().control().Timer1Timer();
        benchmark::DoNotOptimize(w.Model().bank);
    }
    w.afsluitensimulatie();
    rtl::SetRandomizeSeedForTests(std::nullopt);
}
BENCHMARK(BM_RouletteThrow)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RouletteDraws(benchmark::State& state) {
    rtl::SetRandSeed(1);
    troulette r;
    for (auto _ : state) benchmark::DoNotOptimize(r.DrawPocket());
}
BENCHMARK(BM_RouletteDraws)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    reporter.Line("lever frame of the fruit machine at 1920 x 1080", "BM_LeverFrame", "BM_PlainCopy", nullptr, true);
    reporter.GoalLine("lever frame of the fruit machine at 1920 x 1080", "BM_LeverFrame", 16);
    reporter.Line("Fast roulette throw with its eleven bars", "BM_RouletteThrow", "BM_RouletteDraws", nullptr, true);
    const auto t = reporter.cpu.find("BM_RouletteThrow");
    if (t != reporter.cpu.end())
        std::printf("Fast roulette throw with its eleven bars: %.3f ms against its 3 ms interval (ratio %.3f)\n",
                    t->second, t->second / 3);
    return 0;
}
