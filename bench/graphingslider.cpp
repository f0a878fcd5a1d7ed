// A slider's automatic run at speed level 7 crosses the range in 40 steps of 10 ms, so one step
// (the value moved, the graphs drawn again, the picture shown in the paint box, the list window's
// value table refilled) must stay under 10 ms of processor time. The window is the graphing window
// as module 1001 opens it, at 1280 x 1024, on three formulas of which two slide. Next to it: the
// same graphs plotted straight into a plain picture, the drawing no step can avoid.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/fastest.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/plotting.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace {

using namespace graphing;
using namespace canvas;

constexpr int Width = 1280, Height = 1024;
constexpr double StepGoal = 10;  // ms: the run timer's interval at level 7

std::unique_ptr<tfunctie> Compiled(const std::string& text, const std::string& name, bool sliders)
{
    auto f = CreateFunctieFromText(text, nullptr);
    std::string error;
    if (!f->Compile(tcompileoptions{}, error)) throw std::runtime_error("does not compile: " + text);
    f->SetName(name);
    f->slidermode = sliders;
    return f;
}

std::unique_ptr<tfunctielijst> Document()
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    d->axes->xname = "x";
    d->axes->yname = "y";
    d->Add(Compiled("a*sin(x)+1", "f", true));
    d->Add(Compiled("x^2/a-3", "g", true));
    d->Add(Compiled("x/2", "h", false));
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
        currentProfile = nullptr;
    }
};

void BM_RunStep(benchmark::State& state)
{
    twindow t;
    if (t.w->Frame4->isHidden()) {
        state.SkipWithError("no slider shown");
        return;
    }
    for (auto _ : state) {
        bench::tcpuround round("run step");
        t.w->Frame4->Timer1Timer();
        // The paint events of the step, as the window system would deliver them.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RunStep)->Unit(benchmark::kMillisecond);

// The axes and the three graphs plotted into a plain picture of the paint box's size.
void BM_PlotAlone(benchmark::State& state)
{
    auto d = Document();
    QImage image = NewCanvasImage(Width - 200, Height - 160);
    tcanvas c(image);
    t_assen& a = *d->axes;
    for (auto _ : state) {
        bench::tcpuround round("plot alone");
        c.Brush.Color = clWhite;
        c.FillRect(TRect{0, 0, image.width(), image.height()});
        bool xd, yd;
        tpixelmapping m;
        DrawAxes(a, image.width(), image.height(), a.xmin, a.xmax, a.ymin, a.ymax, false, false, xd, yd);
        DrawAxesFull(a, image.width(), image.height(), c, a.xmin, a.xmax, a.ymin, a.ymax, false, false, m);
        const tplotarea area = PlotAreaOf(m, image.width(), image.height(), a.xmin, a.xmax, a.ymin, a.ymax, false, false);
        for (auto& item : d->items) {
            tfunctie& f = *item.formula;
            if (f.params) f.constants[1] = (*f.params)[0].param.slidervalue;
            PlotFunctie(f, area, c, clBlue, a.xmin, a.xmax);
        }
        c.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlotAlone)->Unit(benchmark::kMillisecond);

void Closing()
{
    const double step = bench::Fastest("run step"), plot = bench::Fastest("plot alone");
    std::printf("slider run step at level 7 in the graphing window at %d x %d: %.2f ms (goal %.0f ms, ratio %.2f)\n",
                Width, Height, step, StepGoal, step / StepGoal);
    std::printf("  axes and graphs plotted alone: %.2f ms; ratio %.2f\n", plot, plot > 0 ? step / plot : 0.0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int code = 0;
    {
        QApplication app(argc, argv);
        code = bench::RunBenchmarks(argc, argv) ? 0 : 1;
        Closing();
    }
    return code;
}
