// What the benchmarks of drawn pictures share: the yardstick of one plain copy of a full-screen
// picture, and main() with the fonts of a GUI application (layout measures text) and the closing
// lines that set each routine beside its yardstick.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"

namespace bench {

inline void PictureCopy(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    for (auto _ : state) {
        QImage copy = picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// Runs the benchmarks, then `closing` with the collected medians while the application exists.
inline int RunWithFonts(int argc, char** argv, const std::function<void(const tmediancollector&)>& closing)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tmediancollector collector;
    if (!RunCollected(argc, argv, collector)) return 1;
    closing(collector);
    return 0;
}

}  // namespace bench
