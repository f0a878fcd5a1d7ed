// The coin window's two speed goals. A Fast experiment of 100 000 throws, each drawn into the
// funnel picture and the bars and the box plot at its end, must fit in the 100 ms tick of Fast
// mode; its yardstick is the same 100 000 draws alone. A Step throw, its point in a funnel of 200
// throws with the lattice and the picture copied to a 1920 x 1080 screen, must fit in a 16 ms
// frame; its yardstick is the plain copy of that picture.
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "common/runcontrol/profiles.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/experiments/coinsdraw.h"

namespace {

using namespace stats;

constexpr int Throws = 100000;
constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

struct tscene {
    tcoinexperiments m;
    tcoinviews v;
    tcoinoptions o;
    canvas::tbitmap chart{300, ScreenHeight - 400}, funnel{ScreenWidth - 340, ScreenHeight - 400}, two{300, 300};

    explicit tscene(int n, bool lattice) {
        m.n = n;
        m.Start();
        o.lattice = lattice;
        LayoutCoinViews(m, v, funnel.Canvas(), chart.Width(), chart.Height(), funnel.Width(), funnel.Height(),
                        two.Width(), two.Height());
        DrawFunnel(m, v, o, funnel.Canvas());
        DrawCurrentChart(m, v, chart.Canvas());
    }
};

// Through the run control as the window runs it: one batch of the coin profile is one experiment.
void BM_FastExperiment(benchmark::State& state) {
    rtl::SetRandomizeSeedForTests(1);
    tscene s(Throws, false);
    common::trunactions a;
    a.onstart = [&] { s.m.Start(); };
    a.beginexperiment = [&] {
        s.m.BeginExperiment();
        ClearCurrentPlot(s.v, s.chart.Canvas());
    };
    a.draw = [&] {
        s.m.Throw(true);
        DrawFunnelThrow(s.m, s.v, s.funnel.Canvas());
    };
    a.finishexperiment = [&] {
        s.m.FinishExperiment();
        DrawCurrentBar(s.m, s.v, s.chart.Canvas(), 0);
        DrawCurrentBar(s.m, s.v, s.chart.Canvas(), 1);
        tekenboxplot(s.m, s.v, s.funnel.Canvas());
    };
    int64_t changes = 0;
    a.changed = [&] { ++changes; };  // where the window brings its buttons in step
    common::SimulationRunControl run(common::CoinRunProfile(), a);
    run.SpeedButton0Click(common::ModeFast);
    run.drawsperexperiment = Throws;
    run.startsimuleren();
    for (auto _ : state) {
        run.DoPendingSteps();
        benchmark::DoNotOptimize(s.funnel.Image().constBits());
        // A fresh run now and then keeps the sorted column as short as a pupil's run.
        if (s.m.RecordCount() > 1000) run.startsimuleren();
    }
    state.counters["bar updates"] = double(changes) / double(state.iterations() + 1);
}
BENCHMARK(BM_FastExperiment)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DrawsAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    for (auto _ : state) {
        int heads = 0;
        for (int i = 0; i < Throws; ++i)
            if (rtl::Random() < 0.5L) ++heads;
        benchmark::DoNotOptimize(heads);
    }
}
BENCHMARK(BM_DrawsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StepThrow(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tscene s(200, true);
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    s.m.BeginExperiment();
    for (auto _ : state) {
        if (s.m.d == s.m.n) {
            s.m.FinishExperiment();
            s.m.BeginExperiment();
        }
        const int outcome = s.m.Throw(false);
        DrawFunnelThrow(s.m, s.v, s.funnel.Canvas());
        DrawCurrentBar(s.m, s.v, s.chart.Canvas(), outcome == 1 ? 0 : 1);
        QPainter p(&screen);
        p.drawImage(0, 0, s.chart.Image());
        p.drawImage(320, 0, s.funnel.Image());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_StepThrow)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopyPicture(benchmark::State& state) {
    tscene s(200, true);
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&screen);
        p.drawImage(0, 0, s.chart.Image());
        p.drawImage(320, 0, s.funnel.Image());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->Repetitions(5);

// For comparison only: the whole funnel drawn again with its lattice (a new batch, a resize).
void BM_FunnelRedraw(benchmark::State& state) {
    tscene s(200, true);
    for (auto _ : state) {
        DrawFunnel(s.m, s.v, s.o, s.funnel.Canvas());
        benchmark::DoNotOptimize(s.funnel.Image().constBits());
    }
}
BENCHMARK(BM_FunnelRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto against = [&](const char* what, const char* name, double tick) {
        auto t = reporter.real.find(name);
        if (t != reporter.real.end())
            std::printf("%s: %.1f ms against its %.0f ms tick (%s)\n", what, t->second, tick,
                        t->second <= tick ? "within" : "over");
    };
    reporter.Line("Fast experiment of 100 000 throws with its funnel", "BM_FastExperiment", "BM_DrawsAlone", nullptr, true);
    against("Fast experiment of 100 000 throws with its funnel", "BM_FastExperiment", 100);
    reporter.Line("Step throw with its redraw at 1920 x 1080", "BM_StepThrow", "BM_CopyPicture", nullptr, true);
    against("Step throw with its redraw at 1920 x 1080", "BM_StepThrow", 16);
    reporter.Line("whole funnel with the lattice of 200 throws", "BM_FunnelRedraw", "BM_CopyPicture", nullptr, true);
    return 0;
}
