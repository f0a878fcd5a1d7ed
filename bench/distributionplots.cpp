// Redraws of the distributions window into a 1920 x 1080 picture (goal under 16 ms, one frame):
// the central-limit page at n = 200 (the convolution and 1001 bars), the plots page with 13
// distributions, one of each kind and more, and Tabulon Classic's dice page at n = 200 and
// root-n page at n = 100, each set beside Tabulon's central-limit page. The yardsticks in the same run: the
// convolution alone, and 13 x 200 density values alone.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "classic/modules/distributions/ui/classicdice.h"
#include "stats/modules/distributions/distributiondraw.h"
#include "stats/modules/distributions/distributionplots.h"

namespace {

using namespace stats;

constexpr int Width = 1920, Height = 1080;
const std::array<extended, 6> Skewed = {0.81L, 0.1L, 0, 0, 0, 0.09L};

void BM_CentralLimitPage(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    t_assen axes;
    tsumpage page;
    page.n = MostDice;
    page.faces = Skewed;
    page.mu = DiceMean(Skewed);
    page.sigma = DiceSD(Skewed);
    page.normal = page.sdmarks = true;
    for (auto _ : state) benchmark::DoNotOptimize(tekenrestsom(page, axes, bitmap).drawn);
}
BENCHMARK(BM_CentralLimitPage)->Unit(benchmark::kMillisecond);

// Tabulon Classic's dice page at n = 200 (sum, with the normal curve) and its root-n page at n = 100.
void BM_ClassicDicePage(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    t_assen axes;
    classic::tdicechart page;
    page.n = MostDice;
    page.faces = Skewed;
    page.normal = true;
    for (auto _ : state) {
        FillPicture(bitmap, canvas::clWhite);
        const classic::tdicechartresult r = classic::DrawDiceChart(page, axes, bitmap);
        axes.DrawNormalCurve(false, canvas::clRed, r.mean, r.sd, false);
        benchmark::DoNotOptimize(r.drawn);
    }
}
BENCHMARK(BM_ClassicDicePage)->Unit(benchmark::kMillisecond);

void BM_ClassicRootPage(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    t_assen sum, third;
    for (auto _ : state) {
        FillPicture(bitmap, canvas::clWhite);
        benchmark::DoNotOptimize(classic::DrawRootN(100, true, 400, sum, third, bitmap).drawn);
    }
}
BENCHMARK(BM_ClassicRootPage)->Unit(benchmark::kMillisecond);

void BM_Convolution(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(calculatekansen(MostDice, Skewed).peak);
}
BENCHMARK(BM_Convolution)->Unit(benchmark::kMillisecond);

tfunctielijst Thirteen() {
    tfunctielijst list = *tfunctielijst::CreateDefault();
    list.xfrom = -1;
    list.xto = 12;
    auto add = [&](int32_t kind, int32_t i1, int32_t i2, int32_t i3, extended r1, extended r2) {
        tverdeling d;
        d.kind = kind;
        d.int1 = i1;
        d.int2 = i2;
        d.int3 = i3;
        d.real1 = r1;
        d.real2 = r2;
        d.filled = true;
        d.colour = NextPlotColour(list.distributions, 0);
        list.distributions.push_back(d);
    };
    add(distkind::Normal, 0, 0, 0, 4, 1.5L);
    add(distkind::Binomial, 20, 0, 0, 0.3L, 0);
    add(distkind::Hypergeometric, 30, 10, 15, 0, 0);
    add(distkind::Geometric, 0, 0, 0, 0.3L, 0);
    add(distkind::Poisson, 0, 0, 0, 4, 0);
    add(distkind::Exponential, 0, 0, 0, 0.5L, 0);
    add(distkind::StudentT, 3, 0, 0, 0, 0);
    add(distkind::ChiSquare, 4, 0, 0, 0, 0);
    add(distkind::F, 5, 2, 0, 0, 0);
    add(distkind::Normal, 0, 0, 0, 6, 2);
    add(distkind::Binomial, 100, 0, 0, 0.05L, 0);
    add(distkind::ChiSquare, 7, 0, 0, 0, 0);
    add(distkind::StudentT, 30, 0, 0, 0, 0);
    return list;
}

void BM_PlotsPage(benchmark::State& state) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(Width, Height);
    t_assen axes;
    const tfunctielijst list = Thirteen();
    for (auto _ : state) benchmark::DoNotOptimize(tekenverdelingen(list, axes, bitmap, true, canvas::clWhite).drawn);
}
BENCHMARK(BM_PlotsPage)->Unit(benchmark::kMillisecond);

// The values alone: 200 densities of each of the 13 (the curves' segments, the bars' values).
void BM_DensityValues(benchmark::State& state) {
    const tfunctielijst list = Thirteen();
    for (auto _ : state) {
        extended sum = 0;
        for (const tverdeling& d : list.distributions)
            for (int i = 0; i <= 200; ++i) sum += d.Density(list.xfrom + i * (list.xto - list.xfrom) / 200);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DensityValues)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    for (const char* name : {"BM_CentralLimitPage", "BM_PlotsPage", "BM_ClassicDicePage", "BM_ClassicRootPage"}) {
        auto t = reporter.cpu.find(name);
        if (t != reporter.cpu.end()) std::printf("%s: %.1f ms (goal under 16 ms)\n", name, t->second);
    }
    reporter.Line("central-limit page at n = 200", "BM_CentralLimitPage", "BM_Convolution", nullptr);
    reporter.Line("Classic dice page at n = 200", "BM_ClassicDicePage", "BM_CentralLimitPage", nullptr);
    reporter.Line("Classic root-n page at n = 100", "BM_ClassicRootPage", "BM_CentralLimitPage", nullptr);
    reporter.Line("plots page with 13 distributions", "BM_PlotsPage", "BM_DensityValues", nullptr);
    return 0;
}
