// The dice window's two speed goals. A Fast tick makes a whole experiment of 4000 throws of
// three dice, each throw's bar redrawn on the experiment picture, and copies the picture once to
// a 1920 x 1080 screen; it must fit in 16 ms, its yardstick the same 4000 throws without drawing.
// The counts under the bars are written once at the end of the tick, as the window does.
// A Step throw with its bar, its count and the copy must fit in 2 ms, its yardstick the plain copy.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/devices/dicedraw.h"

namespace {

using namespace stats;

constexpr int Throws = 4000;
constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

struct tscene {
    tdiceexperiments m;
    tdiceview v;
    canvas::tbitmap chart{ScreenWidth - 360, ScreenHeight - 420};
    QImage screen{ScreenWidth, ScreenHeight, QImage::Format_RGB32};

    tscene() {
        m.d = 3;
        m.n = Throws;
        m.Clear();
        LayoutDiceChart(m, v, chart.Canvas(), chart.Width(), chart.Height());
        tekenworpen(m, v, chart.Canvas(), false);
    }
    void Copy() {
        QPainter p(&screen);
        p.drawImage(340, 120, chart.Image());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
};

// Through the run control as the window runs it: one Fast tick is one whole experiment.
void BM_FastTick(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    tscene s;
    common::trunactions a;
    a.onstart = [&] { s.m.Clear(); };
    a.beginexperiment = [&] {
        s.m.throwcounter = 0;
        tekenworpen(s.m, s.v, s.chart.Canvas(), false);
    };
    a.draw = [&] { DrawDiceBar(s.m, s.v, s.chart.Canvas(), s.m.ThrowDice(), false, false); };
    a.finishexperiment = [&] {
        s.m.FinishExperiment();
        for (int i = 0; i < DiceTotals(s.m.d); ++i) DrawDiceCount(s.m, s.v, s.chart.Canvas(), i);
    };
    common::SimulationRunControl run(common::DiceRunProfile(), a);
    run.drawsperexperiment = Throws;
    run.SpeedButton0Click(common::ModeFast);
    run.startsimuleren();
    for (auto _ : state) {
        run.Timer1Timer();
        s.Copy();
        // The window keeps every experiment; the benchmark keeps memory flat.
        if (s.m.experiments.size() > 100) s.m.experiments.erase(s.m.experiments.begin(), s.m.experiments.end() - 1);
    }
}
BENCHMARK(BM_FastTick)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ThrowsAlone(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    tscene s;
    for (auto _ : state) {
        s.m.throwcounter = 0;
        for (int k = 0; k < Throws; ++k) s.m.ThrowDice();
        s.m.FinishExperiment();
        if (s.m.experiments.size() > 100) s.m.experiments.erase(s.m.experiments.begin(), s.m.experiments.end() - 1);
        benchmark::DoNotOptimize(s.m.totals.data());
    }
}
BENCHMARK(BM_ThrowsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StepThrow(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    tscene s;
    s.m.n = 1 << 30;  // never completes
    for (auto _ : state) {
        DrawDiceBar(s.m, s.v, s.chart.Canvas(), s.m.ThrowDice());
        s.Copy();
    }
}
BENCHMARK(BM_StepThrow)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopyPicture(benchmark::State& state) {
    tscene s;
    for (auto _ : state) s.Copy();
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    rtl::Randomize();
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto against = [&](const char* what, const char* name, double goal) {
        auto t = reporter.real.find(name);
        if (t != reporter.real.end())
            std::printf("%s: %.2f ms against %.0f ms (%s)\n", what, t->second, goal, t->second <= goal ? "within" : "over");
    };
    reporter.Line("Fast tick of 4000 throws of three dice at 1920 x 1080", "BM_FastTick", "BM_ThrowsAlone", nullptr, true);
    against("Fast tick of 4000 throws of three dice at 1920 x 1080", "BM_FastTick", 16);
    reporter.Line("Step throw with its bar", "BM_StepThrow", "BM_CopyPicture", nullptr, true);
    against("Step throw with its bar", "BM_StepThrow", 2);
    return 0;
}
