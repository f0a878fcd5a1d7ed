// The analysis-of-variance simulation. "1000 X" draws a thousand samples in a row: on 10 groups
// of 100 and on 5 x 5 cells of 100 (goal under 1 s each), beside the yardstick of the normal
// draws alone (1000 x 1000 RandomNormal). One timer tick draws a sample and redraws the page,
// its table and the F panel with 500 stacked dots into 1920 x 1080 bitmaps (goal under 16 ms,
// one frame), beside the stacking of the 500 dots alone.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/medians.h"
#include "classic/modules/tests/ui/simanovaform.h"
#include "platform/rtl/rtl.h"
#include "stats/math/samplestats.h"
#include "stats/modules/tests/anovadraw.h"
#include "stats/modules/tests/anovasimulation.h"
#include "stats/numerics/axisscale.h"

namespace {

using namespace stats;

void OneFactor1000(benchmark::State& state) {
    rtl::SetRandSeed(1);
    t_anova x(10, 100, 50, 10);
    tsamplelist list;
    for (auto _ : state) {
        list.clear();
        extended fmax = StartFMaximum;
        DrawAnovaSamples(x, list, 1000, fmax);
        benchmark::DoNotOptimize(fmax);
    }
}
BENCHMARK(OneFactor1000)->Unit(benchmark::kMillisecond);

void TwoFactor1000(benchmark::State& state) {
    rtl::SetRandSeed(1);
    t_twoanova x(5, 100, 5, 50, 10);
    tsamplelist list;
    for (auto _ : state) {
        list.clear();
        extended fmax = StartFMaximum;
        DrawTwoAnovaSamples(x, list, 1000, NoRowEffect, fmax);
        benchmark::DoNotOptimize(fmax);
    }
}
BENCHMARK(TwoFactor1000)->Unit(benchmark::kMillisecond);

// The yardstick: the draws alone.
void NormalDraws(benchmark::State& state) {
    rtl::SetRandSeed(1);
    std::vector<extended> values(1000);
    for (auto _ : state) {
        bool ok = true;
        for (int i = 0; i < 1000; ++i)
            for (extended& v : values) v = RandomNormal(ok, 50, 10);
        benchmark::DoNotOptimize(values.back());
    }
}
BENCHMARK(NormalDraws)->Unit(benchmark::kMillisecond);

// One tick of a window: Tabulon's (classic false) or the Classic one, with its plainer picture
// and the row labels read from the profile for every cell.
void Tick(benchmark::State& state, bool classic) {
    rtl::SetRandSeed(1);
    t_anova x(4, 10, 50, 10);
    tsamplelist list;
    extended fmax = StartFMaximum;
    DrawAnovaSamples(x, list, 499, fmax);
    canvas::tbitmap bitmap;
    t_assen axes;
    tfpanelscale scale;
    tseparatorview view;
    t_schuif separator;
    separator.value = 3;
    std::vector<tsliderplace> places;
    for (auto _ : state) {
        DrawAnovaSamples(x, list, 1, fmax);
        UpdatePValue(x);
        size_t chars = 0;
        for (int r = 0; r < OneFactorTableRows; ++r)
            for (int c = 0; c < AnovaTableColumns; ++c) chars += (classic ? classic::ClassicOneFactorCell(x, c, r, false) : OneFactorCell(x, c, r, false)).size();
        DrawGroupPicture(bitmap, 1920, 1080, x, axes, places, classic ? classic::ClassicAnovaStyle() : tanovastyle{});
        DrawFPanel(bitmap, 1920, 1080, axes, OneFactorFDistribution(x), fmax, list, &separator, true, scale, view);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
        benchmark::DoNotOptimize(chars);
        list.pop_back();
    }
}
void TimerTick(benchmark::State& state) { Tick(state, false); }
BENCHMARK(TimerTick)->Unit(benchmark::kMillisecond);
void ClassicTimerTick(benchmark::State& state) { Tick(state, true); }
BENCHMARK(ClassicTimerTick)->Unit(benchmark::kMillisecond);

// The yardstick: the 500 dots of the panel stacked alone.
void StackFiveHundred(benchmark::State& state) {
    rtl::SetRandSeed(1);
    t_anova x(4, 10, 50, 10);
    tsamplelist list;
    extended fmax = StartFMaximum;
    DrawAnovaSamples(x, list, 500, fmax);
    std::vector<tposition*> dots;
    for (auto& s : list) {
        s->x = ClampToPixel(s->value * 500 + 80);
        dots.push_back(s.get());
    }
    for (auto _ : state) {
        StackDotPositions(1000, 950, 0, 499, 4, dots);
        benchmark::DoNotOptimize(dots.back()->y);
    }
}
BENCHMARK(StackFiveHundred)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto absolute = [&](const char* what, const char* name, double goal) {
        auto t = reporter.cpu.find(name);
        if (t != reporter.cpu.end())
            std::printf("%s: %.1f ms (goal under %.0f ms)\n", what, t->second, goal);
    };
    absolute("1000 X, 10 groups of 100", "OneFactor1000", 1000);
    absolute("1000 X, 5 x 5 cells of 100", "TwoFactor1000", 1000);
    absolute("one timer tick at 1920 x 1080 with 500 dots", "TimerTick", 16);
    absolute("Classic window: one timer tick at 1920 x 1080 with 500 dots", "ClassicTimerTick", 16);
    reporter.Line("1000 X, 10 groups of 100", "OneFactor1000", "NormalDraws", nullptr);
    reporter.Line("1000 X, 5 x 5 cells of 100", "TwoFactor1000", "NormalDraws", nullptr);
    reporter.Line("one timer tick", "TimerTick", "StackFiveHundred", nullptr);
    // The Classic window draws the same samples ("1000 X" is the shared experiment's) and redraws
    // its own picture and table: its tick beside Tabulon's of the same run.
    reporter.Line("Classic timer tick against Tabulon's", "ClassicTimerTick", "TimerTick", nullptr);
    return 0;
}
