// The two bar charts of the dice window, drawn on off-screen pictures: the experiment chart
// (the current experiment's count per total score, growing bar by bar) and the sum chart (the
// totals of all finished experiments). Both share one column layout: the experiment chart's
// left edge and width; each chart has its own top and bottom.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/devices/dice.h"

namespace stats {

struct tdiceview {
    int d = 1;
    int th = 0;
    int left = 0, right = 0;
    extended xs = 1;
    // experiment chart
    t_as axis;
    int top = 0, bottom = 0;
    extended ys = 0;
    // sum chart
    t_as sumaxis;
    int sumtop = 0, sumbottom = 0;
    extended sumys = 0;
    // Where the captions "Frequency" and the score's end, in each chart as last drawn.
    int captionend = 0, sumcaptionend = 0;

    int X(int i) const;       // the left edge of column i (rounded)
    int Middle(int i) const;  // the middle of column i
};

// The bar colour of index i: the chart colours by i mod 13, index 12 red.
canvas::TColor DiceBarColour(int i);

// Lays out the experiment chart for a picture of width x height (the axis to
// ExperimentAxisMaximum) and the sum chart's top and bottom for its own height.
void LayoutDiceChart(const tdiceexperiments& m, tdiceview& v, canvas::tcanvas& measure, int width, int height);
void LayoutDiceSumChart(tdiceview& v, int sumheight);

// The whole experiment chart; its bars only while the current experiment has throws.
void tekenworpen(const tdiceexperiments& m, tdiceview& v, canvas::tcanvas& c, bool bars);
// After a throw: the bar of index i to its new count (only the slice it grew by unless whole),
// and its count unless the caller writes the counts once after a batch of throws (text is what
// a throw costs most).
void DrawDiceBar(const tdiceexperiments& m, const tdiceview& v, canvas::tcanvas& c, int i, bool whole = false,
                 bool withcount = true);
void DrawDiceCount(const tdiceexperiments& m, const tdiceview& v, canvas::tcanvas& c, int i);
// The whole sum chart, its axis to SumAxisMaximum.
void tekenworpensom(const tdiceexperiments& m, tdiceview& v, canvas::tcanvas& c);

}  // namespace stats
