// A run in Fast mode on the run bar's own precise Timer1 for 10 s of wall-clock time, at 3, 5, 10
// and 100 ms a step, with the owed-step catch-up and without it. The yardstick is the nominal
// count, run time / interval: a timer that keeps time makes exactly that many steps. Without
// catch-up every late tick is a step lost; with it the run should stay at the nominal rate.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "bench/qtapp.h"
#include "common/runcontrol/ui/runbar.h"

namespace {

constexpr int RunMs = 10000;

std::map<std::pair<int, bool>, double>& Ratios() {
    static std::map<std::pair<int, bool>, double> ratios;
    return ratios;
}

void BM_FastRun(benchmark::State& state) {
    const int interval = int(state.range(0));
    const bool catchup = state.range(1) != 0;
    double ratio = 0;
    for (auto _ : state) {
        QWidget window;
        common::trunprofile p;
        p.interval = {0, 1000, interval};
        p.catchup = catchup ? common::trunprofile::OwedCatchUp : common::trunprofile::NoCatchUp;
        p.keys = false;
        int64_t steps = 0;
        common::trunactions a;
        a.step = [&](bool) { ++steps; };
        common::SimulationRunBar bar(&window, p, std::move(a), {});
        bar.control().SetSpeedMode(common::ModeFast);
        const int64_t begin = common::SteadyMilliseconds();
        bar.control().startsimuleren();
        QEventLoop loop;
        QTimer::singleShot(RunMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        const int64_t elapsed = common::SteadyMilliseconds() - begin;
        bar.control().stopsimuleren();
        const double nominal = double(elapsed) / interval;
        ratio = double(steps) / nominal;
        state.counters["steps"] = double(steps);
        state.counters["nominal"] = nominal;
        state.counters["ratio"] = ratio;
    }
    Ratios()[{interval, catchup}] = ratio;
}

BENCHMARK(BM_FastRun)
    ->ArgsProduct({{3, 5, 10, 100}, {0, 1}})
    ->ArgNames({"ms", "catchup"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void Closing() {
    std::printf("\n");
    for (const auto& [key, ratio] : Ratios())
        std::printf("Fast run at %d ms %s catch-up: steps / nominal = %.3f%s\n", key.first,
                    key.second ? "with" : "without", ratio,
                    key.first == 3 && key.second ? " (goal within 2 %: 0.98 .. 1.02)" : "");
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, Closing); }
