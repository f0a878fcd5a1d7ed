// The pictures of the coin-throwing window, drawn from the model on a canvas: the bar chart of
// heads and tails of the current experiment, the funnel graph (the running percentage of heads
// of the batch's experiments, its bounds, the lattice of all paths, the box plot at its right
// edge) and the bar chart of the throws with 0, 1 and 2 heads. LayoutCoinViews places the axes
// for the paint boxes' sizes; every routine after it draws with those scales.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/coins.h"

namespace stats {

// The caption under the one-coin chart's right bar (Tabulon Classic: "Tails").
extern const char* CoinTailsCaption;

// The paint-box colour of the three views.
inline constexpr canvas::TColor CoinViewColour = canvas::clWhite;

// Funnel levels of the radio group "Funnel": "90 %", "95 %", "99 %", "None".
enum { Funnel90 = 0, Funnel95 = 1, Funnel99 = 2, FunnelNone = 3 };

struct tcoinoptions {
    int funnel = FunnelNone;
    bool lattice = false;   // "Grid"
    bool boxplot = true;    // the box-plot button is down
};

// Where the views stand in their paint boxes; a value v lies at round(v * scale + offset).
struct tcoinviews {
    bool laidout = false;
    int th = 0;  // text height of the charts' font
    // current-experiment chart (one coin)
    int chartwidth = 0, chartheight = 0;
    mutable t_as chartaxis;
    int chartleft = 0, chartright = 0;
    extended chartscale = 0, chartoffset = 0;
    // funnel graph
    int funnelwidth = 0, funnelheight = 0;
    mutable t_as funnelvertical, funnelhorizontal;
    extended xscale = 0, xoffset = 0, yscale = 0, yoffset = 0;
    // two-coin chart
    int twowidth = 0, twoheight = 0;
    mutable t_as twoaxis;
    int twoleft = 0, tworight = 0;
    extended twoscale = 0, twooffset = 0;

    int X(extended throwsdone) const;
    int Y(extended percentage) const;
};

// Lays out the three views for their sizes; nothing is laid out when n <= 0.
void LayoutCoinViews(const tcoinexperiments& m, tcoinviews& v, canvas::tcanvas& measure, int chartwidth,
                     int chartheight, int funnelwidth, int funnelheight, int twowidth, int twoheight);

// One coin: the whole current-experiment chart (axis, frame, bars while an experiment is under
// way, captions), one bar (0 heads, 1 tails) and the clearing of the plot area.
void DrawCurrentChart(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c);
void DrawCurrentBar(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c, int bar);
void ClearCurrentPlot(const tcoinviews& v, canvas::tcanvas& c);

// The whole funnel picture, the last throw added to it, and the box-plot panel.
void DrawFunnel(const tcoinexperiments& m, const tcoinviews& v, const tcoinoptions& o, canvas::tcanvas& c);
void DrawFunnelThrow(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c);
void tekenboxplot(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c);
void tekenboxplotgray(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c);
void EraseBoxPlot(const tcoinviews& v, canvas::tcanvas& c);
// The box plot's panel (left, top, right, bottom).
canvas::TRect BoxPlotPanel(const tcoinviews& v);

// Two coins: the whole chart and the bar of one outcome.
void DrawTwoCoinChart(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c);
void DrawTwoCoinBar(const tcoinexperiments& m, const tcoinviews& v, canvas::tcanvas& c, int k);

}  // namespace stats
