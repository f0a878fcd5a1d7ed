// What the gradient window's steps cost at 1920 x 1080. A Fast tick of the slope graph makes
// eleven sweep steps (each two evaluations of f and a dot in the overlay), shows the overlay and
// puts the last step's moving lines on the paint box's layer; its yardstick is the eleven pairs
// of evaluations alone, and its goal the 5 ms of the Fast interval. A chord step computes the
// chord, rebuilds the overlay from the background with P, the chord and Q, shows it, and draws
// the zoom window's slope triangle; its yardstick is a plain copy of the picture, its goal one
// screen refresh.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/medians.h"
#include "common/frame/overlaypaintbox.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/modules/study/koordendraw.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<t_assen> Axes() {
    auto a = t_assen::CreateWithRanges("-10", "10", "-5", "5");
    a->xname = "x";
    a->yname = "y";
    return a;
}

std::unique_ptr<tfunctie> Formula(const char* text) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    CompileForAxes(*f, *Axes(), false);
    return f;
}

struct tscene {
    std::unique_ptr<t_assen> axes = Axes();
    std::unique_ptr<tfunctie> f = Formula("x^3/10-x");
    canvas::tbitmap background{Width, Height}, overlay{Width, Height};
    tkoordendrawing d;
    common::toverlaypaintbox box;
    tscene() {
        box.resize(Width, Height);
        d = DrawKoordenBackground(background, *axes, f.get(), nullptr, -5, 5, -10, 10, 2);
        overlay.Canvas().Draw(0, 0, background.Image());
    }
};

void BM_EvaluationPairs(benchmark::State& state) {
    auto f = Formula("x^3/10-x");
    extended x = -5, sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < FastSweepSteps; ++i) {
            bool ok = true;
            sum += EvaluateFunctie(*f, ok, x);
            sum += EvaluateFunctie(*f, ok, x + 0.1L);
            x = x > 5 ? -5 : x + 10.0L / SweepSteps;
        }
    }
    benchmark::DoNotOptimize(sum);
}

void BM_FastSweepTick(benchmark::State& state) {
    tscene s;
    thellingfunctie sweep;
    sweep.Start(-5, 5, s.axes->xticks);
    for (auto _ : state) {
        for (int i = 0; i < FastSweepSteps; ++i) {
            if (!sweep.Step(*s.f)) sweep.Start(-5, 5, s.axes->xticks);
            if (sweep.linesok) DrawSlopeDot(s.overlay.Canvas(), s.d, sweep.linex, sweep.points.back().y);
        }
        s.box.DrawPicture(0, 0, s.overlay.Image());
        s.box.ClearMarks();
        const tsweeplines l = SweepLines(s.d, sweep.linex, sweep.fx, sweep.h, sweep.fxh);
        s.box.DrawMark([&](canvas::tcanvas& c) {
            c.Pen.Mode = canvas::pmNotXor;
            c.Pen.Color = ChordRed;
            DrawSweepLines(c, l);
        });
    }
    benchmark::DoNotOptimize(s.box.HasMarks());
}

void BM_PictureCopy(benchmark::State& state) {
    tscene s;
    for (auto _ : state) {
        s.overlay.Canvas().Draw(0, 0, s.background.Image());
        benchmark::DoNotOptimize(s.overlay.Canvas().Pixel(1, 1));
    }
}

void BM_ChordStep(benchmark::State& state) {
    tscene s;
    canvas::tbitmap zoombackground(Width / 2, Height * 2 / 3), zoomfront(Width / 2, Height * 2 / 3);
    const tzoomlayout z = ZoomLayout(s.f.get(), 1, 2, -0.9L, 1, zoombackground.Width(), zoombackground.Height());
    const tkoordendrawing zd = DrawZoomGraph(zoombackground, *s.axes, s.f.get(), 1, -0.9L, z);
    tkoorden chords;
    chords.Start(1, -0.9L, 2);
    for (auto _ : state) {
        if (!chords.Step(*s.f)) chords.Start(1, -0.9L, 2);
        s.overlay.Canvas().Draw(0, 0, s.background.Image());
        DrawChordMarks(s.overlay.Canvas(), s.d, 1, -0.9L, chords, *s.f);
        s.box.DrawPicture(0, 0, s.overlay.Image());
        zoomfront.Canvas().Draw(0, 0, zoombackground.Image());
        DrawZoomChord(zoomfront.Canvas(), zd, 1, chords.LastWidth10(), -0.9L, chords.fx1, "x", "y");
        benchmark::DoNotOptimize(zoomfront.Canvas().Pixel(1, 1));
    }
}

BENCHMARK(BM_EvaluationPairs)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FastSweepTick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PictureCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ChordStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("gradient Fast tick, eleven sweep steps with dots and lines, at 1920 x 1080", "BM_FastSweepTick",
                  "BM_EvaluationPairs", nullptr);
    reporter.GoalLine("gradient Fast tick", "BM_FastSweepTick", 5);
    reporter.Line("gradient chord step with overlay and zoom window, at 1920 x 1080", "BM_ChordStep", "BM_PictureCopy",
                  nullptr);
    reporter.GoalLine("gradient chord step", "BM_ChordStep", 16);
    return 0;
}
