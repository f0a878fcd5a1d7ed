// The distributions window's heaviest redraws, each into a 1920 x 1080 picture (goal under 16 ms,
// one frame): the binomial page at n = 4000 with the table cells a screen shows, and one drag step
// of the normal page with two bounds (solve, draw, flood fills). The yardsticks in the same run:
// the 4001 point probabilities alone, and the three flood fills alone on the same picture.
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "stats/modules/distributions/distributiondraw.h"
#include "stats/modules/distributions/distributionpages.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080, N = 4000;
constexpr extended P = 0.3L;

tcountpage BinomialPage() {
    tcountpage page;
    const tbinomialview view = BinomialView(N, P, false, false, Height);
    page.lo = view.lo;
    page.hi = view.hi;
    page.scale = view.scale;
    page.boxplot = true;
    page.normal = true;
    SetBinomialProbabilities(page, N, P);
    page.labelled = [lo = view.lo, hi = view.hi](int32_t k) { return BinomialLabelled(k, lo, hi); };
    page.selcolumn = 1;
    page.selk = 1200;
    page.righttext = std::to_string(N);
    page.mean = N * P;
    page.sd = std::sqrt(N * P * (1 - P));
    return page;
}

void BM_BinomialPage(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    for (auto _ : state) {
        // A new page each time, as the window makes one for every drawing: nothing it worked
        // out is kept from the last.
        const tcountpage page = BinomialPage();
        benchmark::DoNotOptimize(DrawCountPage(page, bitmap).drawn);
        // The 40 rows of the table a screen shows, three values each.
        extended sum = 0;
        for (int32_t k = 1180; k < 1220; ++k)
            sum += BinomialAtMost(k, N, P) + kansbinomiaal(k, N, P) + BinomialAtLeast(k, N, P);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BinomialPage)->Unit(benchmark::kMillisecond);

void BM_PointProbabilities(benchmark::State& state) {
    for (auto _ : state) {
        extended sum = 0;
        for (int32_t k = 0; k <= N; ++k) sum += kansbinomiaal(k, N, P);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PointProbabilities)->Unit(benchmark::kMillisecond);

tnormalinput DragInput(int step) {
    tnormalinput in;
    in.twobounds = true;
    in.laatstgewijzigd = 0;
    in.welkeveld = 1;
    in.bound = Fixed4(-2 + 0.001L * (step % 100));
    in.right = "2";
    in.mu = "0";
    in.sigma = "1";
    in.p1 = "0.0455";
    in.p2 = "0.9545";
    return in;
}

void BM_NormalDragStep(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    tnormalaxes axes;
    int step = 0;
    for (auto _ : state) {
        const tnormalresult r = berekennormaal(DragInput(step++));
        tnormalpage page;
        page.twobounds = true;
        page.L = r.L;
        page.R = r.R;
        page.zaxis = true;
        page.fit = false;
        benchmark::DoNotOptimize(DrawNormalPage(page, axes, bitmap).drawn);
    }
}
BENCHMARK(BM_NormalDragStep)->Unit(benchmark::kMillisecond);

// The three region fills alone: the picture is drawn once, then its regions emptied again
// (outside the timing) and filled.
void BM_FloodFills(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    tnormalaxes axes;
    tnormalpage page;
    page.twobounds = true;
    page.L = -2;
    page.R = 2;
    const tnormalpicture pic = DrawNormalPage(page, axes, bitmap);
    QImage outline = bitmap.Image().copy();
    for (int y = 0; y < outline.height(); ++y)
        for (int x = 0; x < outline.width(); ++x) {
            const QColor c = outline.pixelColor(x, y);
            if (c == QColor(Qt::blue) || c == QColor(Qt::yellow)) outline.setPixelColor(x, y, Qt::white);
        }
    for (auto _ : state) {
        state.PauseTiming();
        bitmap.Assign(outline);
        state.ResumeTiming();
        canvas::tcanvas& c = bitmap.Canvas();
        c.Brush.Color = canvas::clBlue;
        c.FloodFill(pic.grensx1 - 2, pic.baseline - 1, canvas::clBlack, canvas::fsBorder);
        c.FloodFill(pic.grensx2 + 2, pic.baseline - 1, canvas::clBlack, canvas::fsBorder);
        c.Brush.Color = canvas::clYellow;
        c.FloodFill(pic.gemx, pic.baseline - 1, canvas::clBlack, canvas::fsBorder);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(BM_FloodFills)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The pictures measure their text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& reporter) {
        for (const char* name : {"BM_BinomialPage", "BM_NormalDragStep"}) {
            auto t = reporter.cpu.find(name);
            if (t != reporter.cpu.end()) std::printf("%s: %.1f ms (goal under 16 ms)\n", name, t->second);
        }
        reporter.Line("binomial page at n = 4000 with its table", "BM_BinomialPage", "BM_PointProbabilities", nullptr);
        reporter.Line("one drag step of the normal page", "BM_NormalDragStep", "BM_FloodFills", nullptr);
    });
}
