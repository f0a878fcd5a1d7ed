// The yardstick of the picture benchmarks: a plain copy of a finished picture onto a screen
// bitmap of the same size, the least any frame of a window can cost.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"

namespace bench {

inline void PlainPictureCopy(benchmark::State& state, int width, int height) {
    canvas::tbitmap picture(width, height), screen(width, height);
    picture.Canvas().Pen.Color = canvas::clRed;
    picture.Canvas().MoveTo(0, 0);
    picture.Canvas().LineTo(width, height);
    for (auto _ : state) {
        screen.Canvas().Draw(0, 0, picture.Image());
        benchmark::DoNotOptimize(screen.Canvas().Pixel(1, 1));
    }
}

}  // namespace bench
