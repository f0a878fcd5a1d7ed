// The rubber band of a node drag as the mouse moves over a drawn picture: the old line taken away
// and the new one drawn, both in not-xor, for as long as the benchmark runs.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"

namespace benchsupport {

inline void MoveRubberBand(benchmark::State& state, canvas::tbitmap& picture)
{
    canvas::tcanvas& c = picture.Canvas();
    int x = 100;
    for (auto _ : state) {
        c.Pen.Mode = canvas::pmNotXor;
        c.MoveTo(200, 500);
        c.LineTo(x, 700);
        x = x == 1800 ? 100 : x + 1;
        c.MoveTo(200, 500);
        c.LineTo(x, 700);
        c.Pen.Mode = canvas::pmCopy;
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}

}  // namespace benchsupport
