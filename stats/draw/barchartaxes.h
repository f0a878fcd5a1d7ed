// The class axis and the frequency axis of the bar charts: the horizontal axis knows the classes
// of a grouping and where each class starts and ends in pixels; the vertical axis shows six
// evenly spaced frequency labels from a maximum down to 0. The bar chart window draws on them,
// and so do the simulation windows that draw their own bars:
//
//   t_yas y; t_xas x;
//   x.LineHeight = y.LineHeight = lineheight;
//   y.Percent = percentages;
//   y.MakeLabels(c, grouping, top);
//   x.MakeLabels(y.AxisX, width - 10, height - lineheight, grouping, c);
//   y.Bottom = x.AxisYEnd;
//   x.PlotHeight = y.Bottom - y.Top;
//   y.DrawAxis(c, 0, 0, x.Right, grouping);
//   x.DrawAxis(c, 0, 0, true);
//   // bars: class i spans x.Labels[i].left .. right; heights scaled to x.PlotHeight
//
// They are independent of the general axes t_as/t_assen. Axis texts use the canvas font,
// enlarged and bold as the profile asks (tenlargedfont).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/grouping.h"

namespace stats {

// One label of the class axis and the pixel span of its class, relative to the axis origin.
// Spans are 32-bit, so a wide picture does not wrap its positions.
struct txlabel {
    std::string text;
    int32_t left = 0;
    int32_t right = 0;
};

class t_xas {
public:
    std::vector<txlabel> Labels;
    int Left = 0;       // x where the first class begins
    int Right = 0;      // x of the last label position
    int RoomRight = 0;  // x where the plot area ends (MakeLabels' right): no label passes it
    int AxisY = 0, AxisYEnd = 0;
    bool Centred = false;  // one label per class under its centre; else the class bounds
    bool Crowded = false;  // a label is wider than its class: every second one hangs lower
    int LineHeight = 0;
    int ClassCount = 0;
    int PlotHeight = 0;
    extended DensityScale = 0;  // pixels per unit of frequency density (negative: upwards)
    extended MaxValue = 0, MinValue = 0;

    // Labels, spans, Left, Right, Centred, Crowded, ClassCount and AxisY from the grouping's
    // variable kind and division. A free division with fewer than two bounds or a zero range,
    // and a division of another kind, lay out no classes.
    void MakeLabels(int left, int right, int bottom, tindeling& grouping, canvas::tcanvas& c);
    // The axis line, ticks and (withLabels) labels with the origin moved by (x, y). Each label is
    // centred under its tick, moved inside x .. x + RoomRight where it would pass an end; where
    // labels of one row would still run into each other (long numbers or names), every k-th tick
    // is labelled, k the least that keeps them apart.
    void DrawAxis(canvas::tcanvas& c, int x, int y, bool withLabels);
};

class t_yas {
public:
    int AxisX = 0;     // the widest label plus 10
    int PlotLeft = 0;  // left edge of the plot area
    int Top = 0;       // y of the top tick
    int Bottom = 0;    // y of the bottom tick, set by the user (the class axis's AxisYEnd)
    std::vector<std::string> Labels;  // six, top first
    int LineHeight = 0;
    bool Percent = false;  // labels with "%"

    // Six labels, each the value at its tick: Round(maximum) * (5 - i) / 5, whole where it is
    // whole and with one decimal otherwise (7 gives 7, 5.6, 4.2, 2.8, 1.4, 0).
    void MakeLabels(canvas::tcanvas& c, const tindeling& grouping, extended maximum);
    // Six labels of densities from `maximum` down to 0, with decimals enough that neighbours differ.
    void MakeDensityLabels(canvas::tcanvas& c, extended maximum);
    // The plot area (current pen and brush), ticks, silver grid lines to `right` (absolute) and
    // the labels; origin moved by (x, y).
    void DrawAxis(canvas::tcanvas& c, int x, int y, int right, const tindeling& grouping);
};

}  // namespace stats
