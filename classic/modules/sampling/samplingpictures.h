// The pictures of the Classic sampling-distribution window, drawn from its model on bitmaps with
// the pieces of Tabulon's sampling pictures (the 80-class frame, titles, axes, bars, dots, marks,
// density curves): the population, the current sample, the distribution of the chosen statistic
// and the test page's distribution of the test statistic, with the frames of the falling value
// and of the falling statistic.
#pragma once

#include <array>

#include "classic/modules/sampling/samplingstock.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/sampling/samplingdraw.h"

namespace classic {

inline constexpr int DotRadius = 4;

// What the pictures show besides the set-up.
struct tpictureview {
    bool boxplot = false;
    bool zoom = false;      // "Zoom": the distribution on the fitted axis
    bool bars = false;      // the distribution as bars
    bool landedonly = true;
};

// The population: the ball pool of proportions, else the 81 class bars; the frame maps the
// values 0 .. 40.5 (proportions: 0 and 1) to pixels.
stats::tchartframe DrawPopulation(const tsamplingstock& m, canvas::tbitmap& bitmap);
// The current sample's landed values as dots (placed anew when `place`) or bars.
stats::tchartframe DrawSample(tsamplingstock& m, canvas::tbitmap& bitmap, bool place, bool boxplot);
// The value falling at animation counter `counter` (10 units a value: 5 at the top, 5 falling).
void DrawFallingValue(canvas::tcanvas& c, const stats::tchartframe& f, const stats::tposition& value, bool green,
                      int counter);
// The distribution of the chosen statistic (dots or bars), or on the test page that of the test
// statistic with the test distribution's curve.
stats::tchartframe DrawDistribution(tsamplingstock& m, canvas::tbitmap& bitmap, const tpictureview& view);
// A page's two interval sliders on its picture: dashed lines with yellow handles and their values
// after "<=" and ">="; the observed shares of the shown statistics beyond them in blue and, with
// `reference` (the test page), the test distribution's tail shares. Gives back their pixels.
void DrawSliders(canvas::tcanvas& c, const stats::tchartframe& f, const tsamplingstock& m,
                 const std::array<extended, 2>& values, std::array<int, 2>& pixels, bool reference);
// The statistic falling at counter 1 .. 9 of its 10 ticks, from y = 4 to the foot of the axis.
void DrawFallingStatistic(canvas::tcanvas& c, const stats::tchartframe& f, extended value, int counter);

}  // namespace classic
