// A slider's automatic run at speed level 7 crosses the range in 40 steps of 10 ms, so one step
// (the value moved, the graphs drawn again, the picture shown in the paint box, the list window's
// value table refilled) must stay under 10 ms of processor time. The window is the graphing window
// as module 1001 opens it, at 1280 x 1024, on three formulas of which two slide. Next to it: the
// same graphs plotted straight into a plain picture, the drawing no step can avoid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <QSlider>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/fastest.h"
#include "bench/graphingdocument.h"
#include "bench/qtapp.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace {

using namespace graphing;
using namespace canvas;

constexpr int Width = 1280, Height = 1024;
constexpr double StepGoal = 10;  // ms: the run timer's interval at level 7

std::unique_ptr<tfunctielijst> Document()
{
    auto d = bench::DocumentOnTens();
    d->Add(bench::CompiledFormula("a*sin(x)+1", "f", true));
    d->Add(bench::CompiledFormula("x^2/a-3", "g", true));
    d->Add(bench::CompiledFormula("x/2", "h"));
    for (int i : {0, 1}) {
        tparam& p = (*d->Formula(i)->params)[0].param;
        p.minimum = 1;
        p.maximum = 5;
        p.slidervalue = 2;
    }
    return d;
}

struct twindow {
    tinstelobject profile;
    std::unique_ptr<tfunctielijst> slot = Document();
    std::unique_ptr<Ttekengrafiekform> w;

    twindow()
    {
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        currentProfile = &profile;
        w = std::make_unique<Ttekengrafiekform>(slot);
        w->setWindowState(Qt::WindowNoState);
        w->resize(Width, Height);
        w->dosettings();
        w->prepareform();
        w->show();
        QApplication::processEvents();
        w->Frame4->TrackBar1->setValue(7);
    }
    ~twindow()
    {
        w.reset();
        activeFunction = nullptr;  // of the document about to go
        currentProfile = nullptr;
    }
};

double& StepTotal()
{
    static double total = 0;
    return total;
}
long& StepCount()
{
    static long count = 0;
    return count;
}
double MeanStep() { return StepCount() ? StepTotal() / double(StepCount()) : 0; }

void BM_RunStep(benchmark::State& state)
{
    twindow t;
    if (t.w->Frame4->isHidden()) {
        state.SkipWithError("no slider shown");
        return;
    }
    for (auto _ : state) {
        const double start = bench::ThreadMilliseconds();
        {
            bench::tcpuround round("run step");
            t.w->Frame4->Timer1Timer();
            // The paint events of the step, as the window system would deliver them.
            QApplication::processEvents();
        }
        StepTotal() += bench::ThreadMilliseconds() - start;
        ++StepCount();
    }
}
BENCHMARK(BM_RunStep)->Unit(benchmark::kMillisecond);

// The same document drawn by the picture code alone into a plain picture of the paint box's
// size: the drawing no step can avoid, without the window around it.
void BM_PlotAlone(benchmark::State& state)
{
    auto d = Document();
    tgraphview view;
    view.origineel(*d->axes);
    tdrawswitches switches;
    tgraphpicture picture{13};
    timagepaintbox box{Width - 200, Height - 160};
    for (auto _ : state) {
        bench::tcpuround round("plot alone");
        picture.tekenfuncties(d.get(), view, switches, box);
        benchmark::DoNotOptimize(box.Image().constBits());
    }
}
BENCHMARK(BM_PlotAlone)->Unit(benchmark::kMillisecond);

// The run itself on the event loop: from the low end to the high end at level 7, which the run
// timer paces at 40 steps of 10 ms, however long each drawing takes.
double RangeCrossing()
{
    twindow t;
    TFrame1& f = *t.w->Frame4;
    f.SetParameter(true, 1, 5, 1);
    f.SpeedButton1->click();
    QElapsedTimer clock;
    clock.start();
    while (f.Value() < 5 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double seconds = clock.elapsed() / 1000.0;
    f.StopRun();
    return seconds;
}

void Closing()
{
    const double step = MeanStep(), plot = bench::Fastest("plot alone");
    std::printf("slider run step at level 7 in the graphing window at %d x %d: %.2f ms a step on average (goal %.0f ms, "
                "ratio %.2f; fastest %.2f ms)\n",
                Width, Height, step, StepGoal, step / StepGoal, bench::Fastest("run step"));
    std::printf("  axes and graphs plotted alone: %.2f ms; ratio %.2f\n", plot, plot > 0 ? step / plot : 0.0);
    std::printf("  a run across the range on the event loop: %.2f s (the run's pace: 40 x 10 ms = 0.40 s)\n",
                RangeCrossing());
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, Closing); }
