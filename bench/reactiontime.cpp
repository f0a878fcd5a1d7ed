// The reaction-time window refreshes its clock and its growing circle on every idle pass and
// every 30 ms while a space-bar stimulus shows, so one refresh must stay far below a frame:
// the goal is 2 ms at 1920 x 1080. The yardstick is a plain fill of that picture in the same run.
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "stats/modules/experiments/reactiondraw.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080;

// One refresh as the window makes it: the clock text of the elapsed time, the circle grown to
// it (the largest, half the height, after a slow answer) and drawn into the picture.
void BM_Refresh(benchmark::State& state) {
    canvas::tbitmap picture(Width, Height);
    treactie m;
    m.x = Width / 2;
    m.y = Height / 2;
    int ms = 0;
    for (auto _ : state) {
        const rtl::TDateTime d = rtl::TDateTime(120000 + ms) / 86400000.0;
        std::string clock = ReactionClockText(d);
        int minutes = 0, seconds = 0, msec = 0;
        SplitClockTime(d, minutes, seconds, msec);
        m.Grow(minutes, seconds, msec, Width, Height);
        DrawReactionCircle(m, picture.Canvas());
        benchmark::DoNotOptimize(clock.data());
        benchmark::DoNotOptimize(picture.Image().constBits());
        ms = (ms + 7) % 1000;
    }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same refresh with the picture copied to the screen, as the paint event then does.
void BM_RefreshShown(benchmark::State& state) {
    canvas::tbitmap picture(Width, Height);
    QImage screen(Width, Height, QImage::Format_RGB32);
    treactie m;
    m.x = Width / 2;
    m.y = Height / 2;
    for (auto _ : state) {
        m.Grow(2, 0, 0, Width, Height);
        DrawReactionCircle(m, picture.Canvas());
        QPainter p(&screen);
        p.drawImage(0, 0, picture.Image());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_RefreshShown)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Yardstick: the whole picture filled once.
void BM_PlainFill(benchmark::State& state) {
    canvas::tbitmap picture(Width, Height);
    canvas::tcanvas& c = picture.Canvas();
    c.Brush.Color = ReactionAreaGrey;
    for (auto _ : state) {
        c.FillRect(canvas::Rect(0, 0, Width, Height));
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The clock needs no fonts, but the canvas paints through Qt's GUI module.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("reaction-time refresh at 1920 x 1080", "BM_Refresh", "BM_PlainFill", nullptr, true);
    auto t = reporter.real.find("BM_Refresh");
    if (t != reporter.real.end())
        std::printf("reaction-time refresh: %.3f ms against its goal of 2 ms (%s)\n", t->second,
                    t->second <= 2 ? "within" : "over");
    reporter.Line("refresh shown on the screen", "BM_RefreshShown", "BM_PlainFill", nullptr, true);
    return 0;
}
