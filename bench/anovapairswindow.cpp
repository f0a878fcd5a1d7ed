// The one-way analysis of variance window of 1000 classes of 101 cases, from its making to its
// grids filled after the dependent variable is chosen (the table, 499500 pairs, their subsets, the
// first 4950 pairs listed and the grids' columns fitted to them), against the same window of 100
// classes: the figure, the reference and their ratio; the goal is that of the 100 classes'
// analysis, under 1 s.
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "bench/anovaclasses.h"
#include "bench/qtapp.h"
#include "stats/analysis/ui/anovaform.h"

namespace {

using namespace stats;

double seconds1000 = 0, seconds100 = 0;

// Seconds to open the window on the data set and choose x as the user does; the data set is the
// current one meanwhile.
double OpenOn(std::unique_ptr<tsetup>& ds) {
    std::swap(CurrentDataSet, ds);
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    {
        TANOVAform form;
        CurrentDataSet->firststatsvalid = false;
        form.FillVariableLists();
        form.show();
        const int i = form.ComboBox3->findText(QStringLiteral("x"));
        form.ComboBox3->setCurrentIndex(i);
        emit form.ComboBox3->activated(i);
        QApplication::processEvents();
        if (!form.Prepared()) std::fprintf(stderr, "the analysis of %d classes was not made\n", form.Analysis().k);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::swap(CurrentDataSet, ds);
    return seconds;
}

void BM_Window1000(benchmark::State& state) {
    std::unique_ptr<tsetup> thousand = bench::AnovaClasses(1000, 0), hundred = bench::AnovaClasses(100, 0.3L);
    double best = 1e9, bestreference = 1e9;
    for (auto _ : state) {
        const double s = OpenOn(thousand);
        state.SetIterationTime(s);
        best = std::min(best, s);
        bestreference = std::min(bestreference, OpenOn(hundred));
    }
    seconds1000 = best;
    seconds100 = bestreference;
}
BENCHMARK(BM_Window1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void Closing() {
    std::printf("one-way analysis of variance window, 1000 classes: %.1f ms, 100 classes %.1f ms, ratio %.2f "
                "(goal of the 100 classes' analysis: under 1000 ms)\n",
                seconds1000 * 1000, seconds100 * 1000, seconds100 > 0 ? seconds1000 / seconds100 : 0);
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, Closing); }
