// Two pictures of the games that are redrawn at the pace of the user. The metronome draws its
// pendulum every 51 ms over the kept body; the typing game redraws its typing section (and its
// graph of the whole game) after every key, up to 9999 digits. Each at 1920 x 1080 must fit in a
// 16 ms frame; the yardstick is the plain copy of a picture of that size.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench/medians.h"
#include "bench/picturecopy.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/metronomedraw.h"
#include "stats/modules/experiments/typingdraw.h"

namespace {

using namespace stats;

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

void BM_PendulumFrame(benchmark::State& state) {
    canvas::tbitmap picture(ScreenWidth, ScreenHeight), background(1, 1);
    QImage backdrop(640, 480, QImage::Format_RGB32);
    backdrop.fill(QColor(230, 235, 240));
    metronome::tmetronoom m;
    metronome::tekenmetronoom(picture, background, backdrop, {ScreenWidth, ScreenHeight}, {60, 28});
    int64_t elapsed = 0;
    for (auto _ : state) {
        metronome::tekenslinger(picture, background, m, true, elapsed);
        elapsed += 51;
        benchmark::DoNotOptimize(picture.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_PendulumFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

typing::tleren& LongGame() {
    static typing::tleren m = [] {
        typing::tleren g;
        g.startleren(std::string(40, '1'));
        uint32_t x = 7;
        for (int i = 0; i < typing::MostDigits - 1; ++i) {
            x = x * 1103515245u + 12345u;
            g.Key((x >> 16) & 1 ? '1' : '0');
        }
        return g;
    }();
    return m;
}

void BM_TypingSection(benchmark::State& state) {
    canvas::tbitmap section(ScreenWidth, ScreenHeight);
    const typing::tleren& m = LongGame();
    for (auto _ : state) {
        const typing::tcursor at = typing::tekentikafdeling(section, m);
        typing::DrawCursor(section.Canvas(), at);
        benchmark::DoNotOptimize(section.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_TypingSection)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TypingGraph(benchmark::State& state) {
    canvas::tbitmap graph(ScreenWidth, ScreenHeight);
    const typing::tleren& m = LongGame();
    t_assen axes;
    for (auto _ : state) {
        typing::tekenpaintbox2(graph, m, axes);
        benchmark::DoNotOptimize(graph.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_TypingGraph)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PlainCopy(benchmark::State& state) { bench::PlainPictureCopy(state, ScreenWidth, ScreenHeight); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QGuiApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    bench::FrameLines(reporter,
                      {{"pendulum frame of the metronome at 1920 x 1080", "BM_PendulumFrame", "BM_PlainCopy"},
                       {"typing section after a key at 9999 digits, 1920 x 1080", "BM_TypingSection", "BM_PlainCopy"},
                       {"graph of the whole game after a key at 9999 digits, 1920 x 1080", "BM_TypingGraph", "BM_PlainCopy"}},
                      16);
    return 0;
}
