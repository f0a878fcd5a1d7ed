// The pictures of the Markov window, drawn from the model on a canvas: the transition graph
// (ellipses with names and values, curved arrows with their values, self-loops, the walkers as
// dots beside their states, the selected matrix cell in red) with its automatic layout and hit
// tests, and the chart of the state values over the steps.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/markov/varsmarkov.h"

namespace stats::varsmarkov {

// What one drawing of the graph shows besides the matrix.
struct tgraphview {
    int selectedFrom = 0;  // the matrix grid's current column and row: the highlighted transition
    int selectedTo = 0;
    bool walkerDots = false;  // "Random 100" checked and enabled, and the start vector valid
    int step = 0;
    bool running = false;
    const tmarkovrun* run = nullptr;  // S(step) while running
    const twalkers* walkers = nullptr;
};

// Places the nodes for a paint box of w x h (the node of state 1 not placed yet) and gives every
// node its loop size.
void AutoLayout(tmatrix& m, int w, int h);

// The centre of walker dot o (counted from 0 at its node) on the node's dot side.
canvas::TPoint WalkerDotCentre(const tpunt& p, int o, bool running);

// One arrow; its curve runs between the nodes of its states in m. Sets hitCorners.
void DrawArrow(tverbinding& a, const tmatrix& m, canvas::tcanvas& c);
// One node, its walker dots and its incoming arrows; sets nameRect.
void DrawNode(tpunt& p, tmatrix& m, canvas::tcanvas& c, const tgraphview& view);
// The whole graph on the canvas, filled white first (nothing more without a matrix).
void DrawGraph(tmatrix* m, canvas::tcanvas& c, const tgraphview& view);

// Even-odd test against the polygon of the corners.
bool PointInPolygon(canvas::TPoint p, std::span<const tcorner> corners);
bool PointStrictlyInRect(int x, int y, const rtl::TRect& r);

// What a mouse press on the diagram hits: the first node that contains it (state, from 0 when
// none), else, for the right button, the first incoming arrow of a non-containing node whose
// hit area holds it.
struct tgraphhit {
    int node = 0;
    int arrowTo = 0, arrowFrom = 0;
};
tgraphhit HitTest(const tmatrix& m, int x, int y, bool rightButton);

// The label of block k (from 0) of the powers grid: "M", "M^2", "M^3", ...
std::string PowerLabel(int block);

// The chart of the state values: one line per shown item (states 1..n, then n + 1 the Sum).
struct tchartview {
    int step = 0;
    std::vector<bool> shown;  // index 1..n + 1
    const tmarkovrun* run = nullptr;
};
// Draws the chart on the canvas (of the paint box's size, filled white); the axes keep the
// ranges it used.
void DrawChart(const tmatrix* m, canvas::tcanvas& c, const tchartview& view, t_assen& axes);
// The horizontal axis's end for a step.
extended ChartStepAxisEnd(int step);

}  // namespace stats::varsmarkov
