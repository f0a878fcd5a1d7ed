// The dancing samples' pictures as plain code: the population panel (bars and boxes per group),
// the sample panel (bars, boxes, stacked dots and the grey memory), the box both draw, and the
// frames of the falling dots. Both panels share one class axis and one value scale, so that a
// class stands at the same x in both.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/barchartaxes.h"
#include "stats/modules/resampling/dancingsamples.h"

namespace stats {

// What the panels show besides the model; texts are fields another edition may change.
struct tdancingsamplesview {
    bool populationbars = true, populationbox = true;
    bool samplebars = false, samplebox = true, dotplot = true;
    bool showmemory = false;  // checked and visible
    bool running = false;
    bool dotsatonce = true;
    bool newsample = true;
    std::string populationtitle = "Population    n = ";
    std::string sampletitle = "Sample size ";
    std::string toomanygroups = "The maximum number of groups is three";
};

// The shared horizontal scale: the class axis, the value scale and the classes' pixels.
struct tdancingscale {
    t_xas axis;
    int a = 12;  // label height: the height of "h" in the population panel's font
    int left = 0, right = 0;
    extended cw = 0;  // class width in pixels
    int bargap = 0;
    extended sx = 1, ox = 0, dotox = 0;  // value v at sx * v + ox; dots at sx * v + dotox
    int ClassStart(int j) const;
    int ClassEnd(int j) const { return ClassStart(j + 1); }
};

canvas::TColor DarkColour(int group);
// The dots of cases from .. to - 1 at their places (dotoffset, dotheight), filled circles of
// radius 4 with a black outline.
void DrawDancingDots(canvas::tcanvas& c, const tcaselist& cases, size_t from, size_t to, canvas::TColor colour);
canvas::TColor LightColour(int group);

// The population panel on a canvas of width x height (a variable chosen, the population
// computed); lays out the scale.
void DrawDancingPopulation(tdancingsamples& model, const tdancingsamplesview& view, tdancingscale& scale,
                           canvas::tcanvas& c, int width, int height);
// The sample panel; with newsample the dots of the sample are placed anew (each case's dotoffset
// and dotheight) and, without dotsatonce, left for the falling frames to draw.
void DrawDancingSample(tdancingsamples& model, tdancingsamplesview& view, const tdancingscale& scale,
                       canvas::tcanvas& c, int width, int height);
// One group's box at height y: whiskers, the box in `colour`, the median; in silver and
// fuchsia for the memory.
void DrawDancingBox(canvas::tcanvas& c, const tdancingscale& scale, const ttelgeg& counts, int y, bool memory,
                    canvas::TColor colour);

// The falling dots of a sample: 10 units a dot, 5 waiting at the top, 5 falling.
struct tdotfall {
    int progress = 0;
    int n = 0;
    int interval = 1;
    // The frame after `owed` intervals (at least 1): the dots passed over are drawn in place on
    // the picture; true when the last one has landed.
    bool Advance(tdancingsamples& model, canvas::tcanvas& picture, int owed);
    // Where each group's falling dot stands now (y of the dot's centre); x is its dotoffset.
    int FallingY(const tpersoon& c, int a) const;
};

}  // namespace stats
