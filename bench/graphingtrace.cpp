// A trace move of the graphing window only composes marks: with "Together" the all-graphs
// read-out evaluates the five formula curves at the mouse's x, writes their texts, stacks their
// boxes and draws them over the graph picture; nothing is plotted. Goal under 1 ms. Next to it:
// the same move through updatescherm (which also shows the graph picture again, the way the
// boxes are removed), the five functions evaluated natively at the point, and five yellow boxes
// with their texts painted straight with QPainter, the drawing the read-out cannot avoid.
#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/fastest.h"
#include "bench/graphingdocument.h"
#include "bench/qtapp.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/trace.h"

namespace {

using namespace graphing;
using namespace canvas;

constexpr int Width = 1920, Height = 1080;

using bench::CompiledFormula;

struct twindow {
    std::unique_ptr<tfunctielijst> doc = std::make_unique<tfunctielijst>();
    tgraphview view;
    tdrawswitches switches;
    tgraphpicture picture{13};
    timagepaintbox box{Width, Height};
    tgraphtrace trace{picture};

    twindow()
    {
        doc->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
        doc->axes->xname = "x";
        doc->axes->yname = "y";
        doc->axes->grid = 2;
        doc->Add(CompiledFormula("x^2*sin(x)/10+exp(-x/3)", "f"));
        doc->Add(CompiledFormula("sin(x)+1", "g"));
        doc->Add(CompiledFormula("sqrt(x^2+1)", "h"));
        doc->Add(CompiledFormula("x/3+0.5", "k"));
        doc->Add(CompiledFormula("a*cos(x)", "p", true));
        (*doc->Formula(4)->params)[0].param.slidervalue = -1.5;
        doc->traceall = 1;
        view.origineel(*doc->axes);
        picture.readout = &trace;
        trace.document = doc.get();
        picture.tekenfuncties(doc.get(), view, switches, box);
        if (CountFormulaCurves(*doc) != 5) throw std::runtime_error("five curves expected");
    }
    int Column(int step) const { return 400 + step % 1000; }
};

void BM_AllGraphsReadOut(benchmark::State& state)
{
    twindow w;
    int step = 0;
    for (auto _ : state) {
        bench::tcpuround round("read-out");
        w.trace.DrawAll(w.box, w.Column(++step));
    }
    if (w.trace.shown.size() != 5) state.SkipWithError("not five boxes");
}
BENCHMARK(BM_AllGraphsReadOut)->Unit(benchmark::kMicrosecond);

void BM_TraceMove(benchmark::State& state)
{
    twindow w;
    w.picture.trace.requested = true;
    int step = 0;
    for (auto _ : state) {
        bench::tcpuround round("trace move");
        w.picture.trace.column = w.Column(++step);
        w.picture.updatescherm(w.doc.get(), w.box);
    }
}
BENCHMARK(BM_TraceMove)->Unit(benchmark::kMicrosecond);

void BM_NativeEvaluation(benchmark::State& state)
{
    int step = 0;
    double sum = 0;
    // A thousand points a round: one alone is below the clock's resolution.
    for (auto _ : state) {
        bench::tcpuround round("native evaluation");
        for (int i = 0; i < 1000; ++i) {
            const double x = -10 + (400 + ++step % 1000) * 20.0 / Width;
            sum += x * x * std::sin(x) / 10 + std::exp(-x / 3) + std::sin(x) + 1 + std::sqrt(x * x + 1) + x / 3 +
                   0.5 + -1.5 * std::cos(x);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_NativeEvaluation)->Unit(benchmark::kMicrosecond);

// Five boxes of the read-out's size with a line of text each, painted with QPainter on a copy of
// the region under them and shown, as the read-out does.
void BM_QtBoxes(benchmark::State& state)
{
    twindow w;
    const QImage& graph = w.picture.graph.Image();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    int step = 0;
    for (auto _ : state) {
        bench::tcpuround round("qt boxes");
        const int left = w.Column(++step);
        QImage region = graph.copy(left - 10, 300, 200, 5 * 27 + 20);
        {
            QPainter p(&region);
            p.setFont(font);
            p.setPen(Qt::black);
            p.setBrush(Qt::yellow);
            for (int k = 0; k < 5; ++k) {
                p.drawRect(12, 10 + k * 27, 170, 26);
                p.drawLine(10, 12 + k * 27, 12, 16 + k * 27);
                p.drawText(15, 25 + k * 27, QStringLiteral(" f:(1.23; - 4.56)"));
            }
        }
        w.box.DrawPicture(left - 10, 300, region);
    }
}
BENCHMARK(BM_QtBoxes)->Unit(benchmark::kMicrosecond);

void Closing()
{
    const double readout = bench::Fastest("read-out"), move = bench::Fastest("trace move");
    const double native = bench::Fastest("native evaluation") / 1000, qt = bench::Fastest("qt boxes");
    std::printf("all-graphs read-out over five curves at %d x %d: %.3f ms (goal under 1 ms, %.0f %% of it)\n", Width,
                Height, readout, readout * 100);
    std::printf("  five boxes painted with QPainter: %.3f ms, ratio %.2f\n", qt, qt > 0 ? readout / qt : 0.0);
    std::printf("  five functions evaluated natively at the point: %.6f ms, ratio %.0f\n", native, native > 0 ? readout / native : 0.0);
    std::printf("trace move through updatescherm (graph picture shown again, then the read-out): %.3f ms\n", move);
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, Closing); }
