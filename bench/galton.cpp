// The Galton board's speed goals. A drawn ball on 12 rows lays out and draws the whole picture
// (board, path, bar chart with theory) into a 1920 x 1080 bitmap: under 16 ms, and Fast mode's
// 5 ms is the aim; its yardstick is the plain fill of that bitmap. 100 000 balls without drawing
// must take under 50 ms beside 100 000 draws of rtl::Random alone (a ball is 12 of them), and
// counting the 4096 routes of 12 lattice steps under 50 ms beside a plain 4096-bit count.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <bitset>
#include <cstdio>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/galton/galton.h"

namespace {

using namespace stats;

constexpr int Balls = 100000;

struct tboard {
    canvas::tbitmap picture{1920, 1080};
    tgalton m{&picture};

    explicit tboard(bool lattice)
    {
        m.lattice = lattice;
        m.rows = 12;
        m.balls = 1 << 30;
        m.barchart = true;
        m.theory = true;
        m.Build();
        m.availablewidth = 1920;
        m.availableheight = 1080;
        m.StartBalls();
    }
};

void BM_DrawnBall(benchmark::State& state)
{
    rtl::SetRandSeed(1);
    tboard b(false);
    for (int i = 0; i < 500; ++i)
        b.m.DropBall();
    for (auto _ : state) {
        b.m.DropBall();
        b.m.Layout();
        b.m.Draw();
        benchmark::DoNotOptimize(b.picture.Image().constBits());
    }
}
BENCHMARK(BM_DrawnBall)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FillBitmap(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    canvas::tcanvas& c = picture.Canvas();
    for (auto _ : state) {
        c.Brush.Color = canvas::clWhite;
        c.FillRect(canvas::Rect(0, 0, 1920, 1080));
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_FillBitmap)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_UndrawnBalls(benchmark::State& state)
{
    rtl::SetRandSeed(1);
    tboard b(false);
    for (auto _ : state) {
        b.m.StartBalls();
        for (int i = 0; i < Balls; ++i)
            b.m.DropBall();
        benchmark::DoNotOptimize(b.m.End(6).count);
    }
}
BENCHMARK(BM_UndrawnBalls)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RandomAlone(benchmark::State& state)
{
    rtl::SetRandSeed(1);
    for (auto _ : state) {
        rtl::extended sum = 0;
        for (int i = 0; i < Balls; ++i)
            sum += rtl::Random();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RandomAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_LatticeRoutes(benchmark::State& state)
{
    tboard b(true);
    for (auto _ : state) {
        b.m.StartRoutes();
        while (b.m.CountNextRoute()) {
        }
        benchmark::DoNotOptimize(b.m.End(6).count);
    }
}
BENCHMARK(BM_LatticeRoutes)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_BitCount(benchmark::State& state)
{
    for (auto _ : state) {
        int counts[13] = {};
        for (unsigned r = 0; r < 4096; ++r) {
            unsigned route = r;
            benchmark::DoNotOptimize(route);
            ++counts[std::bitset<12>(route).count()];
        }
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_BitCount)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    // The picture measures its text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter))
        return 1;
    auto against = [&](const char* what, const char* name, double goal) {
        auto t = reporter.real.find(name);
        if (t != reporter.real.end())
            std::printf("%s: %.2f ms against %.0f ms (%s)\n", what, t->second, goal, t->second <= goal ? "within" : "over");
    };
    reporter.Line("Drawn ball on 12 rows with bar chart and theory at 1920 x 1080", "BM_DrawnBall", "BM_FillBitmap", nullptr, true);
    against("Drawn ball on 12 rows (aim 5 ms in Fast mode)", "BM_DrawnBall", 16);
    reporter.Line("100 000 balls without drawing", "BM_UndrawnBalls", "BM_RandomAlone", nullptr, true);
    against("100 000 balls without drawing", "BM_UndrawnBalls", 50);
    reporter.Line("4096 routes of 12 lattice steps counted", "BM_LatticeRoutes", "BM_BitCount", nullptr, true);
    against("4096 routes of 12 lattice steps counted", "BM_LatticeRoutes", 50);
    return 0;
}
