// The graphing window's picture at 1920 x 1080, the frame goal being 60 frames a second
// (16.7 ms): the full redraw (tekenfuncties, then the paint of the graph picture into the paint
// box) of the plotting benchmark's document (axes, grid, five formulas, a family of four among
// them) and of one function through its 1000 and more computed points; next to each, the axes
// and plotters alone into a plain picture, the work the redraw cannot avoid, and the ratio of the
// two. Then the marks the mouse moves (zoom rectangle, table mark), goal under 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/fastest.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/plotting.h"

namespace {

using namespace graphing;
using namespace canvas;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<tfunctie> Compiled(const std::string& text, int family = 1)
{
    auto f = CreateFunctieFromText(text, nullptr);
    std::string error;
    if (!f->Compile(tcompileoptions{}, error)) throw std::runtime_error("does not compile: " + text);
    f->familysize = family;
    f->onecolour = family < 2;
    return f;
}

std::unique_ptr<tfunctielijst> Document(bool eight)
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    d->axes->xname = "x";
    d->axes->yname = "y";
    d->axes->grid = 2;
    d->axes->axespenwidth = 1;
    if (eight) {
        for (const char* text : {"x^2*sin(x)+exp(-x/3)", "tan(x)", "1/x", "sqrt(x)"}) d->Add(Compiled(text));
        d->Add(Compiled("a*x^2", 4));
    } else {
        // Density 0 samples about one point per pixel: some 2000 over 1920 columns.
        d->Add(Compiled("sin(x)*x^2+1"));
        d->density = 0;
    }
    return d;
}

struct twindow {
    std::unique_ptr<tfunctielijst> doc;
    tgraphview view;
    tdrawswitches switches;
    tgraphpicture picture{13};
    timagepaintbox box{Width, Height};

    explicit twindow(bool eight) : doc(Document(eight))
    {
        view.origineel(*doc->axes);
        picture.graph.SetSize(Width, Height);
    }
};

// The same axes and graphs drawn straight into a plain picture, without the window's pictures.
long AxesAndPlotters(tfunctielijst& d, tcanvas& c)
{
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, Width, Height});
    bool xd, yd;
    tpixelmapping m;
    t_assen& a = *d.axes;
    DrawAxes(a, Width, Height, a.xmin, a.xmax, a.ymin, a.ymax, false, false, xd, yd);
    DrawAxesFull(a, Width, Height, c, a.xmin, a.xmax, a.ymin, a.ymax, false, false, m);
    const tplotarea area = PlotAreaOf(m, Width, Height, a.xmin, a.xmax, a.ymin, a.ymax, false, false);
    long evaluations = 0;
    for (auto& item : d.items) {
        tfunctie& f = *item.formula;
        f.pointsmode = d.density;
        for (int s = 0; s < f.familysize; ++s) {
            if (f.params)
                for (size_t p = 0; p < f.params->size(); ++p)
                    f.constants[p + 1] = (*f.params)[p].param.startvalue + s * (*f.params)[p].param.step;
            evaluations += PlotFunctie(f, area, c, clBlue, a.xmin, a.xmax);
        }
    }
    return evaluations;
}

void BM_FullRedraw(benchmark::State& state)
{
    const bool eight = state.range(0) != 0;
    twindow w(eight);
    const char* name = eight ? "redraw document" : "redraw 1000-point function";
    for (auto _ : state) {
        bench::tcpuround round(name);
        w.picture.tekenfuncties(w.doc.get(), w.view, w.switches, w.box);
        benchmark::DoNotOptimize(w.box.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AxesAndPlottersAlone(benchmark::State& state)
{
    const bool eight = state.range(0) != 0;
    auto d = Document(eight);
    QImage image = NewCanvasImage(Width, Height);
    tcanvas c(image);
    const char* name = eight ? "plotting document" : "plotting 1000-point function";
    long evaluations = 0;
    for (auto _ : state) {
        bench::tcpuround round(name);
        evaluations = AxesAndPlotters(*d, c);
        c.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["evaluations"] = double(evaluations);
}
BENCHMARK(BM_AxesAndPlottersAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A repaint of the window without a size change: the marks over the last drawing.
void BM_Repaint(benchmark::State& state)
{
    twindow w(true);
    w.picture.tekenfuncties(w.doc.get(), w.view, w.switches, w.box);
    for (auto _ : state) {
        bench::tcpuround round("repaint");
        w.picture.PaintBox1Paint(w.doc.get(), w.view, w.switches, w.box);
    }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The zoom rectangle following the mouse, one pixel a step, and the table mark moving along.
void BM_MoveMark(benchmark::State& state)
{
    const bool zoom = state.range(0) != 0;
    twindow w(true);
    w.picture.tekenfuncties(w.doc.get(), w.view, w.switches, w.box);
    int step = 0;
    const char* name = zoom ? "zoom rectangle" : "table mark";
    for (auto _ : state) {
        bench::tcpuround round(name);
        ++step;
        if (zoom) {
            w.picture.zoom.requested = true;
            w.picture.zoom.rect = Rect(400, 300, 500 + step % 400, 400 + step % 300);
        } else {
            w.picture.tablemark.requested = true;
            w.picture.tablemark.x = -5 + (step % 100) * 0.1L;
            w.picture.tablemark.y = 1;
        }
        w.picture.updatescherm(w.doc.get(), w.box);
    }
}
BENCHMARK(BM_MoveMark)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void Closing()
{
    for (const char* what : {"document", "1000-point function"}) {
        const std::string ours = std::string("redraw ") + what, peer = std::string("plotting ") + what;
        const bench::tcomparison c = bench::Compared(ours, peer);
        std::printf("full redraw of the %s at %d x %d: %.2f ms (frame goal 16.7 ms, %.0f %% of it); axes and "
                    "plotters alone %.2f ms; ratio %.2f\n",
                    what, Width, Height, c.ours, c.ours / 16.7 * 100, c.yardstick, c.ratio);
    }
    std::printf("repaint without a size change: %.3f ms\n", bench::Fastest("repaint"));
    for (const char* what : {"zoom rectangle", "table mark"})
        std::printf("updatescherm, moved %s: %.3f ms (goal under 1 ms, ratio %.2f)\n", what, bench::Fastest(what),
                    bench::Fastest(what) / 1.0);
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
