// The regression-lines window. A Fast step (every 10 ms) of the simulation page after 5000 lines:
// the draws and the fit, the picture copied with the x positions over it, the red line, the grey
// line kept in the background, the table row's texts, and the repaint of the 1920 x 1080 box;
// beside the fit alone in the same run. The whole background with its 5000 grey lines (what a
// resize redraws) is measured too. A scroll of the fifteen-screen bar picture draws the persons
// in view into a 1920 x 1080 bitmap (goal 16 ms each). Tabulon Classic's Fast step runs on the same
// data beside Tabulon's. The background's grey lines alone, drawn at once, are held against the
// same lines drawn one by one.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/regression/regressiondraw.h"
#include "stats/modules/regression/simulatedlines.h"
#include "stats/modules/regression/talentluck.h"

namespace {

using namespace stats;

constexpr int W = 1920, H = 1080;

tregressionsimulation FiveThousandLines(canvas::tbitmap& background) {
    rtl::SetRandSeed(1);
    tregressionsimulation sim;
    sim.SetScale(W, H);
    for (int i = 0; i < 5000; ++i) sim.Step();
    background.SetSize(W, H);
    DrawSimulationBackground(background.Canvas(), sim);
    return sim;
}

void FastStep(benchmark::State& state) {
    canvas::tbitmap background;
    tregressionsimulation sim = FiveThousandLines(background);
    QImage screen(W, H, QImage::Format_RGB32);
    size_t chars = 0;
    for (auto _ : state) {
        const tlijn& line = sim.Step();
        QImage shown = background.Image().copy();
        {
            canvas::tcanvas c(shown);
            DrawPositions(c, sim, sim.beta0, sim.beta1, sim.sigma, true, -1);
            DrawSimulationStep(c, sim, line);
        }
        DrawGreyLine(background.Canvas(), sim, line);
        for (int col = 0; col < 8; ++col) chars += LinesCellText(sim.lijnen, col, int(sim.lijnen.size())).size();
        {
            QPainter p(&screen);
            p.drawImage(0, 0, shown);
        }
        benchmark::DoNotOptimize(screen.constBits());
        sim.lijnen.pop_back();  // stay at 5000 lines
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(FastStep)->Unit(benchmark::kMillisecond);

// Tabulon Classic's Fast step on the same data: bare x-position lines, the step as squares and a
// thin red line, the three cells of its table row.
void ClassicFastStep(benchmark::State& state) {
    canvas::tbitmap background;
    tregressionsimulation sim = FiveThousandLines(background);
    QImage screen(W, H, QImage::Format_RGB32);
    size_t chars = 0;
    for (auto _ : state) {
        const tlijn& line = sim.Step();
        QImage shown = background.Image().copy();
        {
            canvas::tcanvas c(shown);
            DrawPositionLines(c, sim, -1);
            DrawSimulationStepSquares(c, sim, line);
        }
        DrawGreyLine(background.Canvas(), sim, line);
        chars += rtl::Format("%d", {int(sim.lijnen.size())}).size() + rtl::Format("%.4f", {extended(line.b1)}).size() +
                 rtl::Format("%.4f", {extended(line.b0)}).size();
        {
            QPainter p(&screen);
            p.drawImage(0, 0, shown);
        }
        benchmark::DoNotOptimize(screen.constBits());
        sim.lijnen.pop_back();  // stay at 5000 lines
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(ClassicFastStep)->Unit(benchmark::kMillisecond);

// The yardstick: the draws and the fit of one line alone.
void FitAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tregressionsimulation sim;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim.Step().b1);
        sim.lijnen.pop_back();
    }
}
BENCHMARK(FitAlone)->Unit(benchmark::kMillisecond);

void BackgroundOf5000(benchmark::State& state) {
    canvas::tbitmap background;
    tregressionsimulation sim = FiveThousandLines(background);
    for (auto _ : state) {
        DrawSimulationBackground(background.Canvas(), sim);
        benchmark::DoNotOptimize(background.Image().constBits());
    }
}
BENCHMARK(BackgroundOf5000)->Unit(benchmark::kMillisecond);

// The grey lines of the background alone, drawn at once as the background draws them, and
// the reference: the same lines one by one.
std::vector<canvas::TSegment> GreyLines(const tregressionsimulation& sim) {
    std::vector<canvas::TSegment> lines;
    for (size_t i = 0; i < sim.lijnen.size(); ++i) {
        const extended b0 = sim.lijnen.B0(i), b1 = sim.lijnen.B1(i);
        const auto py = [&](extended x) { return (b0 + b1 * x) * sim.ys - sim.ys * sim.ymax; };
        if (const auto l = ClippedRealLine(0, py(sim.xmin), sim.W, py(sim.xmax), 0, sim.H)) lines.push_back(*l);
    }
    return lines;
}

void GreyLines(benchmark::State& state, bool once) {
    canvas::tbitmap background;
    const tregressionsimulation sim = FiveThousandLines(background);
    const std::vector<canvas::TSegment> lines = GreyLines(sim);
    canvas::tcanvas& c = background.Canvas();
    c.Pen.Color = canvas::clGray;
    for (auto _ : state) {
        if (once) {
            c.Lines(lines);
        } else {
            for (const canvas::TSegment& l : lines) {
                c.MoveTo(l.from.X, l.from.Y);
                c.LineTo(l.to.X, l.to.Y);
            }
        }
        benchmark::DoNotOptimize(background.Image().constBits());
    }
}
void GreyLinesAtOnce(benchmark::State& state) { GreyLines(state, true); }
BENCHMARK(GreyLinesAtOnce)->Unit(benchmark::kMillisecond);
void GreyLinesOneByOne(benchmark::State& state) { GreyLines(state, false); }
BENCHMARK(GreyLinesOneByOne)->Unit(benchmark::kMillisecond);

void BarScroll(benchmark::State& state) {
    rtl::SetRandSeed(1);
    ttalentluck model;
    model.regressiegemiddelde();
    const int width = BarPictureWidth(W);
    canvas::tbitmap visible(W, H);
    tbarview view;
    view.order = KeyScore1;
    view.talent = view.luck = view.ranks = true;
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 97) % (width - W);
        DrawBarPicture(visible.Canvas(), model, view, width, offset);
        benchmark::DoNotOptimize(visible.Image().constBits());
    }
}
BENCHMARK(BarScroll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& reporter) {
        reporter.GoalLine("a Fast step with its repaint at 1920 x 1080 after 5000 lines", "FastStep", 16);
        reporter.Line("a Fast step", "FastStep", "FitAlone", nullptr);
        reporter.GoalLine("Classic: a Fast step with its repaint at 1920 x 1080 after 5000 lines", "ClassicFastStep", 16);
        reporter.Line("Classic against Tabulon: a Fast step", "ClassicFastStep", "FastStep", nullptr);
        reporter.GoalLine("the background with 5000 grey lines (a resize)", "BackgroundOf5000", 16);
        reporter.Line("its 5000 grey lines at once", "GreyLinesAtOnce", "GreyLinesOneByOne", nullptr);
        reporter.GoalLine("a scroll of the bar picture at 1920 x 1080", "BarScroll", 16);
    });
}
