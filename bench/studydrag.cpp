// What a frame of the study windows costs at 1920 x 1080: one drag step of the line window (the
// plane restored from the picture, the rubber line drawn), one of the parabola window (the
// preview curve), and the whole trigonometric picture at k = 71, each set beside a plain copy of
// the same picture (the least a frame can do); the goal is 16 ms, one screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "graphing/modules/study/gonio.h"
#include "graphing/modules/study/kwadraat.h"
#include "graphing/modules/study/lijn.h"
#include "graphing/modules/study/studystate.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, Width, Height); }

void BM_LineDragStep(benchmark::State& state) {
    auto axes = StudyAxesFromProfile();
    tlijnmodel m;
    canvas::tbitmap picture(Width, Height), screen(Width, Height);
    m.tekenfunctie(picture, *axes);
    m.MouseDown(m.pixel2.X, m.pixel2.Y, false);
    const canvas::TPoint a = m.ToPixel(3, 4), b = m.ToPixel(-2, 1);
    bool flip = false;
    for (auto _ : state) {
        const canvas::TPoint& to = (flip = !flip) ? a : b;
        m.MouseMove(to.X, to.Y, picture, screen);
        benchmark::DoNotOptimize(screen.Canvas().Pixel(1, 1));
    }
}

void BM_ParabolaDragStep(benchmark::State& state) {
    auto axes = StudyAxesFromProfile();
    tkwadraatmodel m;
    canvas::tbitmap picture(Width, Height), screen(Width, Height);
    m.tekenf(picture, *axes);
    m.MouseDown(m.pixelQ.X, m.pixelQ.Y);
    const canvas::TPoint a = m.ToPixel(2, 3), b = m.ToPixel(-1, -4);
    bool flip = false;
    for (auto _ : state) {
        const canvas::TPoint& to = (flip = !flip) ? a : b;
        m.MouseMove(to.X, to.Y, picture, screen);
        benchmark::DoNotOptimize(screen.Canvas().Pixel(1, 1));
    }
}

void GonioTeken(benchmark::State& state, int f) {
    tgoniomodel g;
    g.FormResize(Width, Height, 12, Height);
    g.ready = true;
    g.f = f;
    canvas::tbitmap picture(Width, Height);
    for (auto _ : state) {
        g.k = 71;
        g.teken(picture);
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LineDragStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ParabolaDragStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
void BM_GonioSine(benchmark::State& state) { GonioTeken(state, 0); }
void BM_GonioTangent(benchmark::State& state) { GonioTeken(state, 2); }

BENCHMARK(BM_GonioSine)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GonioTangent)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    struct {
        const char* what;
        const char* ours;
    } lines[] = {
        {"line drag step at 1920 x 1080", "BM_LineDragStep"},
        {"parabola drag step at 1920 x 1080", "BM_ParabolaDragStep"},
        {"trigonometric picture at k = 71 (sine)", "BM_GonioSine"},
        {"trigonometric picture at k = 71 (tangent)", "BM_GonioTangent"},
    };
    for (const auto& l : lines) {
        reporter.Line(l.what, l.ours, "BM_PlainCopy", nullptr);
        reporter.GoalLine(l.what, l.ours, 16);
    }
    return 0;
}
