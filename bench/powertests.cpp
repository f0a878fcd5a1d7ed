// The power window and the alternative-hypothesis window at n = 1000 (goal under 16 ms, one frame,
// for each): the power window's two pictures with range, scale and critical region recomputed; one
// drag step of its p1 line (range and scale kept); one drag step of the alternative window's
// decision line (range, scale, the picture and the nine table cells). Every picture is 1920 x 1080.
// The yardstick in the same run: the binomial tails P(X >= k) under p0 and p1 over the k range
// alone, which every bar needs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/power.h"
#include "stats/modules/tests/powerdraw.h"

namespace {

using namespace stats;

constexpr int N = 1000;

tpowertest PowerAt1000() {
    tpowertest t;
    t.n = N;
    t.p1 = 0.53L;
    t.maakallegrenzen();
    return t;
}

void BM_PowerPictures(benchmark::State& state) {
    tpowertest t = PowerAt1000();
    canvas::tbitmap upper(1920, 1080), lower(1920, 1080);
    tpowerdrawing d;
    for (auto _ : state) {
        t.maakallegrenzen();
        tpowerpictures p = d.Draw(t, upper, lower, false);
        benchmark::DoNotOptimize(p.lower.linepixel);
        benchmark::DoNotOptimize(lower.Image().constBits());
    }
}
BENCHMARK(BM_PowerPictures)->Unit(benchmark::kMillisecond);

void BM_PowerDragStep(benchmark::State& state) {
    tpowertest t = PowerAt1000();
    canvas::tbitmap upper(1920, 1080), lower(1920, 1080);
    tpowerdrawing d;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        t.recompute = false;  // as a drag does
        t.SetP1Text(flip ? "0.53125" : "0.53250");
        tpowerpictures p = d.Draw(t, upper, lower, false);
        benchmark::DoNotOptimize(p.lower.linepixel);
        benchmark::DoNotOptimize(upper.Image().constBits());
    }
}
BENCHMARK(BM_PowerDragStep)->Unit(benchmark::kMillisecond);

void BM_AlternativeDragStep(benchmark::State& state) {
    talternative a;
    a.n = N;
    a.p0 = 0.5L;
    a.p1 = 0.53L;
    a.k = 515;
    a.maakallegrenzen();
    canvas::tbitmap picture(1920, 1080), cell(122, 38);
    talternativedrawing d;
    const talternativeview view;
    for (auto _ : state) {
        a.k = a.k == 515 ? 516 : 515;
        a.maakallegrenzen();
        tbarpicture p = d.Draw(a, view, picture);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) d.DrawTableCell(a, cell.Canvas(), col, row, canvas::Rect(0, 0, 122, 38));
        benchmark::DoNotOptimize(p.linepixel);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_AlternativeDragStep)->Unit(benchmark::kMillisecond);

void BM_RangeTails(benchmark::State& state) {
    const tpowertest t = PowerAt1000();
    std::vector<extended> tails(size_t(2 * (t.range.hi - t.range.lo + 2)));
    for (auto _ : state) {
        size_t i = 0;
        for (int k = t.range.lo; k <= t.range.hi + 1; ++k) {
            tails[i++] = tbinomialtest::UpperTail(N, k, t.p0);
            tails[i++] = tbinomialtest::UpperTail(N, k, t.p1);
        }
        benchmark::DoNotOptimize(tails.data());
    }
}
BENCHMARK(BM_RangeTails)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The pictures measure their text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& reporter) {
        const tpowertest t = PowerAt1000();
        std::printf("n = %d, k from %d to %d\n", N, t.range.lo, t.range.hi);
        auto line = [&](const char* what, const char* ours) {
            auto o = reporter.cpu.find(ours), r = reporter.cpu.find("BM_RangeTails");
            if (o == reporter.cpu.end() || r == reporter.cpu.end() || r->second <= 0) return;
            std::printf("%s: ours %.2f ms (goal under 16 ms), the tails of the k range alone %.2f ms, ours / "
                        "yardstick = %.2f\n",
                        what, o->second, r->second, o->second / r->second);
        };
        line("power window, both pictures", "BM_PowerPictures");
        line("power window, one drag step of p1", "BM_PowerDragStep");
        line("alternative window, one drag step of the decision line", "BM_AlternativeDragStep");
    });
}
