// The screening window's experiment runs inside the button click: 100 000 persons, two draws
// each, then the repaint of the visible grid (a 1920 x 1080 window holds about 8 000 cells). The
// whole must fit in a 16 ms frame; its yardstick is the 200 000 draws of the generator alone.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/medians.h"
#include "classic/modules/screening/ui/screeningform.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"

namespace {

using namespace classic;

void BM_ScreeningExperiment(benchmark::State& state) {
    rtl::SetRandSeed(1);
    TScreeningform w;
    w.resize(1920, 1080);
    w.prepareform();
    w.ComboBox1->setCurrentIndex(2);
    QImage screen(w.DrawGrid1->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.simulatie();
        QPainter p(&screen);
        w.DrawGrid1->PaintCells(p, screen.rect());
        p.end();
        benchmark::DoNotOptimize(screen.pixel(7, 7));
    }
}
BENCHMARK(BM_ScreeningExperiment)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TwoHundredThousandDraws(benchmark::State& state) {
    rtl::SetRandSeed(1);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 200000; ++i) sum += double(rtl::Random());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TwoHundredThousandDraws)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::tmediancollector reporter;
    {
        QApplication app(argc, argv);
        if (!bench::RunCollected(argc, argv, reporter)) return 1;
    }
    bench::FrameLines(reporter, {{"screening of 100 000 persons with the repaint of a 1920 x 1080 grid",
                                  "BM_ScreeningExperiment", "BM_TwoHundredThousandDraws"}},
                      16);
    return 0;
}
