// The Classic dancing samples' pictures as plain code: the population on silver with its bars
// filled in the group colours, the sample with outlined bars, white dots and the remembered
// samples drawn first, both with box plots drawn as outlines; and the height of a falling dot.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/resampling/dancingsamplesdraw.h"

namespace classic {

// The grey of a single group's population bars.
inline constexpr canvas::TColor SingleGroupGrey = 8421504;

// Group i's colour: entry i + 2 of the chart colours (the entries wrap after 11 groups).
canvas::TColor DancingGroupColour(int group);

// The horizontal scale both pictures share: the equal-width classes between the axis ends.
struct tclassicscale {
    stats::t_xas axis;
    int a = 12;   // the axis text height
    int h = 14;   // the height of "h" in the title font
    int classes = 1;
    stats::extended start = 0, width = 1;  // of the equal-width division
    stats::extended cw = 1;                // a class in pixels
    int X(stats::extended v) const;        // a value's pixel
    int ClassStart(int j) const;
};

// The population picture (width x height) of the model's counts; lays out the scale.
// `bars` and `box` are the population's two boxes.
void DrawClassicPopulation(stats::tdancingsamples& model, tclassicscale& scale, canvas::tcanvas& c, int width,
                           int height, bool bars, bool box);
// The sample picture; with view.newsample the dots are placed anew, and they are drawn only with
// view.dotsatonce (else the falling frames draw them).
void DrawClassicSample(stats::tdancingsamples& model, stats::tdancingsamplesview& view, const tclassicscale& scale,
                       canvas::tcanvas& c, int width, int height);
// A box plot at y: whiskers and an outlined box in the colour (silver when grey), the median red.
void DrawClassicBox(canvas::tcanvas& c, const tclassicscale& scale, const stats::ttelgeg& counts, int y, bool grey,
                    canvas::TColor colour);
// A falling dot at tick k (0 .. 9) of its ten: at 2a from the top for k up to 5, then in four equal
// steps down to its place.
int ClassicFallingY(int k, int a, int place);

}  // namespace classic
