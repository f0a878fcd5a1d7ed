// The duopoly window's drag step at 1920 x 1080: a handle of the demand line moves, so the model
// is computed again, both pictures are drawn again, the derivation is written again into its
// document, and both pictures are copied to the screen; it must fit in a 16 ms frame. Its
// yardstick is the plain copy of both pictures.
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/medians.h"
#include "stats/modules/experiments/cournotdraw.h"
#include "stats/modules/experiments/ui/cournotderivation.h"

namespace {

using namespace stats;

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;
// The right pane of the maximised window: 54 % of the width, split at 41 % of the height.
constexpr int PaneWidth = ScreenWidth * 54 / 100, PaneHeight = ScreenHeight - 60;
constexpr int SupplyHeight = PaneHeight * 41 / 100 - 20, ProductionHeight = PaneHeight * 59 / 100;

struct tscene {
    tcournot m;
    tcournotviews v;
    canvas::tbitmap supply{PaneWidth, SupplyHeight}, production{PaneWidth, ProductionHeight};
    richtext::Document doc;
    QImage screen{ScreenWidth, ScreenHeight, QImage::Format_RGB32};

    tscene() {
        doc.SetStyles(CournotDerivationStyles());
        DrawSupplyAndPrice(m, v, supply.Canvas());
        DrawProduction(m, v, true, production.Canvas());
    }
    void Copy() {
        QPainter p(&screen);
        p.drawImage(ScreenWidth - PaneWidth, 40, supply.Image());
        p.drawImage(ScreenWidth - PaneWidth, 40 + SupplyHeight + 20, production.Image());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
};

void BM_DragStep(benchmark::State& state) {
    tscene s;
    int32_t a = 15;
    for (auto _ : state) {
        a = a == 25 ? 10 : a + 1;  // the price handle going up and down the axis
        s.m.SetA(a);
        DrawSupplyAndPrice(s.m, s.v, s.supply.Canvas());
        bewerkenuitwerking(s.doc, s.m);
        s.m.calculaties();
        DrawProduction(s.m, s.v, true, s.production.Canvas());
        s.Copy();
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopyPictures(benchmark::State& state) {
    tscene s;
    for (auto _ : state) s.Copy();
}
BENCHMARK(BM_CopyPictures)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The pictures and the document measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("Drag step of the duopoly window at 1920 x 1080", "BM_DragStep", "BM_CopyPictures", nullptr);
    reporter.GoalLine("Drag step of the duopoly window at 1920 x 1080", "BM_DragStep", 16);
    return 0;
}
