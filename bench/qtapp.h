// main() of a benchmark program whose benchmarks need a QApplication (windows, fonts): the
// application is made before the first benchmark and destroyed before main() returns. A static
// one would be destroyed among the exit handlers, after Qt's own statics that were made later
// (the input devices of a shown window), and crash there.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace benchsupport {

// `closing`, when given, runs after the benchmarks while the application still exists (the
// closing lines that compare figures).
inline int RunWithApplication(int argc, char** argv, void (*closing)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        QApplication app(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        if (closing) closing();
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport

#define SUITE_BENCHMARK_MAIN_WITH_APPLICATION() \
    int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv); }
