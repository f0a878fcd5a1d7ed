// The figures of a window benchmark timed against a reference in the same run, and the opening
// of the pie chart window on a labels variable, shared by the benchmarks that open it.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <string>

#include "platform/chart/chartcontrol.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"

namespace bench {

// The best time of the window and of its reference, their ratio and the goal, named by `goal`.
inline void WindowFigures(benchmark::State& state, double best, double bestreference, const std::string& goal,
                          double goalvalue) {
    state.counters["window_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestreference * 1000;
    state.counters["ratio"] = bestreference > 0 ? best / bestreference : 0;
    state.counters[goal] = goalvalue;
}

// Seconds to open the pie chart window of `v` at 1000 x 700 and have its first pie drawn.
inline double OpenPieWindow(stats::tvariabele& v) {
    const auto start = std::chrono::steady_clock::now();
    stats::Tshowtaartform w;
    w.Grouping() = stats::tindeling::CreateCopy(*v.grouping);
    w.Grouping()->variable = &v;
    stats::UpdateVariableSummary(*stats::CurrentDataSet, v);
    w.resize(1000, 700);
    w.maakuitvoer();
    w.show();
    QApplication::processEvents();
    w.prepareform();
    benchmark::DoNotOptimize(w.Charts.front()->Picture().constBits());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
