// Four speed goals of the experiment windows at 1920 x 1080. Random rain in Fast mode makes a
// repetition every 10 ms: the drops, the table's new row and the field's redraw must fit in that
// tick; with the most drops its edit takes (a million, four a cell of the largest field) a
// repetition must stay below a second, or the window would hang. The smoking window in Step mode
// draws one person of each group every 10 ms with its leaf on the results panel. Their yardstick is the plain copy of a picture the size of the window's
// picture. "Simulate" of the law of small numbers draws the cases of 3143 counties, sorts them
// twice and repaints both grids: it must answer within 100 ms.
#include <QApplication>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/countiesform.h"
#include "stats/modules/experiments/ui/regenform.h"
#include "stats/modules/experiments/ui/sigaretform.h"

namespace {

using namespace stats;

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

// What a paint event of the widget does, onto an image of its size.
void Repaint(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

// Fast repetitions of the rain window; mostdrops: with the most drops its edit takes.
void RainRepetitions(benchmark::State& state, bool mostdrops) {
    rtl::SetRandomizeSeedForTests(1);
    Tregenform w;
    w.resize(ScreenWidth, ScreenHeight);
    w.show();
    QApplication::processEvents();
    w.prepareform();
    w.SpeedButton2->click();
    if (mostdrops) w.SpinEdit3->setValue(w.SpinEdit3->maximum());
    w.SpinEdit4->setValue(1000000000);
    w.startsimuleren();
    for (auto _ : state) {
        w.Run().control().Timer1Timer();
        Repaint(*w.PaintBox1);
        Repaint(*w.DrawGrid1->viewport());
        Repaint(*w.DrawGrid2->viewport());
    }
    state.counters["picture_width"] = w.Picture().Width();
    state.counters["drops"] = w.SpinEdit3->value();
    w.stopsimuleren();
    rtl::SetRandomizeSeedForTests(std::nullopt);
}

void BM_RainRepetition(benchmark::State& state) { RainRepetitions(state, false); }
BENCHMARK(BM_RainRepetition)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RainRepetitionMostDrops(benchmark::State& state) { RainRepetitions(state, true); }
BENCHMARK(BM_RainRepetitionMostDrops)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_RainPictureCopy(benchmark::State& state) {
    // The rain field fills about three fifths of the window's width.
    bench::PlainPictureCopy(state, ScreenWidth * 3 / 5, ScreenHeight - 80);
}
BENCHMARK(BM_RainPictureCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SmokingDraw(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    Tsigaretform w;
    w.resize(ScreenWidth, ScreenHeight);
    w.show();
    QApplication::processEvents();
    w.prepareform();
    w.startexperiment();
    common::SimulationRunControl& run = w.Run().control();
    for (auto _ : state) {
        // Every hundredth draw closes an experiment; Continue then begins the next one.
        if (run.drawcounter >= run.drawsperexperiment)
            run.onderbrbuttonClick();
        else
            run.Timer1Timer();
        Repaint(*w.PaintBox1);
    }
    w.stopexperiment();
    rtl::SetRandomizeSeedForTests(std::nullopt);
}
BENCHMARK(BM_SmokingDraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SmokingPictureCopy(benchmark::State& state) {
    // The results panel: half the window's width, about two thirds of its height.
    bench::PlainPictureCopy(state, ScreenWidth / 2, ScreenHeight * 2 / 3);
}
BENCHMARK(BM_SmokingPictureCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CountiesSimulate(benchmark::State& state) {
    rtl::SetRandSeed(1);
    Tcountiesform w;
    w.resize(ScreenWidth, ScreenHeight);
    w.show();
    QApplication::processEvents();
    w.prepareform();
    for (auto _ : state) {
        w.Button2Click();
        Repaint(*w.DrawGrid1->viewport());
        Repaint(*w.DrawGrid2->viewport());
    }
}
BENCHMARK(BM_CountiesSimulate)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    reporter.Line("Fast rain repetition with its table row and redraw at 1920 x 1080", "BM_RainRepetition",
                  "BM_RainPictureCopy", nullptr, true);
    reporter.GoalLine("Fast rain repetition with its table row and redraw at 1920 x 1080", "BM_RainRepetition", 10);
    reporter.Line("Fast rain repetition with the most drops (1000000)", "BM_RainRepetitionMostDrops",
                  "BM_RainPictureCopy", nullptr, true);
    reporter.GoalLine("Fast rain repetition with the most drops (1000000)", "BM_RainRepetitionMostDrops", 1000);
    reporter.Line("smoking draw with its leaf at 1920 x 1080", "BM_SmokingDraw", "BM_SmokingPictureCopy", nullptr,
                  true);
    reporter.GoalLine("smoking draw with its leaf at 1920 x 1080", "BM_SmokingDraw", 10);
    reporter.GoalLine("Simulate over the 3143 counties with both grids repainted", "BM_CountiesSimulate", 100);
    return 0;
}
