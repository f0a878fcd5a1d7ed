// main() of a benchmark program that needs a QGuiApplication (fonts for measuring text, images):
// the offscreen platform unless another is set, the application, the benchmarks reported through
// the median collector, then the closing lines while the application still exists.
#pragma once

#include <QGuiApplication>

#include "bench/medians.h"

namespace benchsupport {

template <class Closing>
int RunWithGuiApplication(int argc, char** argv, Closing closing)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    closing(static_cast<const bench::tmediancollector&>(collector));
    return 0;
}

}  // namespace benchsupport
