// The Classic windows against Tabulon's of the same run: each window at 1920 x 1080 on the same
// data, one Fast step and its repaint an iteration.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/medians.h"
#include "classic/modules/devices/ui/ballenform.h"
#include "classic/modules/devices/ui/toevalform.h"
#include "classic/modules/resampling/ui/samplebelgform.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/devices/pool.h"

namespace {

constexpr int W = 1920, H = 1080;

template <class Window>
void Show(Window& w) {
    w.resize(W, H);
    w.show();
    QApplication::processEvents();
}

// Samples of 200 from 100 000 balls; the run long enough for every iteration.
template <class Window>
void ProportionStep(benchmark::State& state) {
    rtl::SetRandSeed(3);
    stats::tinstelobject profile;
    profile.selbol_steekproef_omvang_steekproef = 200;
    profile.selbol_steekproef_aantal_steekproef = 100000;
    profile.selbol_steekproef_omvang_populatie_nu = 100000;
    stats::CurrentProfile = &profile;
    {
        Window w;
        w.prepareform();
        Show(w);
        w.SpeedButton2->click();  // Fast
        if (!w.startsimuleren()) std::abort();
        for (auto _ : state) {
            w.volgendestap();
            QApplication::processEvents();  // the repaint of what the step changed
        }
        w.afsluitensimuleren();
        w.close();
    }
    stats::CurrentProfile = nullptr;
}
void BM_TabulonProportionStep(benchmark::State& s) { ProportionStep<stats::Tsamplebelgform>(s); }
void BM_ClassicProportionStep(benchmark::State& s) { ProportionStep<classic::Tsamplebelgform>(s); }
BENCHMARK(BM_TabulonProportionStep)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ClassicProportionStep)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Uniform numbers, ten at a time with their sum, mean and spread, table and graph.
template <class Window>
void RandomStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    stats::CurrentSimulationSetup.reset();
    Window w;
    w.prepareform();
    w.ComboBox1->setCurrentIndex(stats::ModelUniform);
    w.Aantalkeertrekken->setValue(10);
    w.LMDSpinEdit4->setValue(100000000);
    Show(w);
    w.SpeedButton2->click();
    if (!w.Control().startsimuleren()) std::abort();
    for (int i = 0; i < 100; ++i) w.volgendestap(false);  // past the dot plot
    for (auto _ : state) {
        w.volgendestap(true);
        QApplication::processEvents();  // the repaint of what the step changed
    }
    w.Control().stopsimuleren();
    w.close();
}
void BM_TabulonRandomStep(benchmark::State& s) { RandomStep<stats::Ttoevalform>(s); }
void BM_ClassicRandomStep(benchmark::State& s) { RandomStep<classic::Ttoevalform>(s); }
BENCHMARK(BM_TabulonRandomStep)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ClassicRandomStep)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The default pool, three balls at a time without replacement, "How often each colour appears".
template <class Window>
void BallStep(benchmark::State& state) {
    rtl::SetRandSeed(2);
    stats::CurrentBallPool = stats::tball::CreateDefaultBallPool();
    {
        Window w;
        w.prepareform();
        w.LMDSpinEdit1->setValue(3);
        w.LMDSpinEdit2->setValue(100000000);
        Show(w);
        w.SpeedButton6->click();  // Fast
        w.startsimuleren();
        if (!w.Control().running()) std::abort();
        for (auto _ : state) {
            w.volgendestap();
            QApplication::processEvents();  // the repaint of what the step changed
        }
        w.stopsimuleren();
        w.SetDocumentChanged(false);  // the set-up was edited to measure, not to keep
        w.close();
    }
    stats::CurrentBallPool.reset();
}
void BM_TabulonBallStep(benchmark::State& s) { BallStep<stats::Tballenform>(s); }
void BM_ClassicBallStep(benchmark::State& s) { BallStep<classic::Tballenform>(s); }
BENCHMARK(BM_TabulonBallStep)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ClassicBallStep)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    for (auto [what, classic, tabulon] :
         {std::tuple{"Classic proportion sampling, a Fast sample of 200 and its repaint, 1920 x 1080",
                     "BM_ClassicProportionStep", "BM_TabulonProportionStep"},
          std::tuple{"Classic random numbers, a Fast step of ten uniform numbers and its repaint, 1920 x 1080",
                     "BM_ClassicRandomStep", "BM_TabulonRandomStep"},
          std::tuple{"Classic ball pool, a Fast series of three balls and its repaint, 1920 x 1080",
                     "BM_ClassicBallStep", "BM_TabulonBallStep"}}) {
        collector.Line(what, classic, tabulon, "1.5", true);
        collector.GoalLine(what, classic, 16);
    }
    return 0;
}
