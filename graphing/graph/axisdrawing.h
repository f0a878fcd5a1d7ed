// The coordinate system of every Curvello picture: the tick layout of both axes for a drawing
// area (DrawAxes), the drawing of axis lines, tick marks, number labels, multiples of pi, grid,
// names and units (DrawAxesFull), which hands back the pixel mapping the plotters, the text
// boxes and the mouse code use, and the tick rule for a bare value range (TicksForRange).
//
//   DrawAxes(axes, w, h, xmin, xmax, ymin, ymax, xlog, ylog, xdec, ydec);   // ticks only
//   tpixelmapping m;
//   DrawAxesFull(axes, w, h, canvas, xmin, xmax, ymin, ymax, xlog, ylog, m); // same size, ranges
//
// The tick lists of the axes record are rebuilt by every call. Number texts follow the active
// profile's left_to_right; the labels of pi ticks are written in symbolFont() ("p" shows as pi).
#pragma once

#include <string>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// The program-wide font of the Symbol face, made on first use (8 points).
canvas::tfont& symbolFont();

// 10^p: from a table for p = -40 .. 40, computed beyond it.
extended PowerOfTen(int p);

// Fills the horizontal and vertical tick lists for a drawing area of width x height pixels;
// the out flags tell whether an axis got decade ticks. Draws nothing.
void DrawAxes(t_assen& axes, int width, int height, extended xmin, extended xmax, extended ymin, extended ymax,
              bool xlog, bool ylog, bool& xdecades, bool& ydecades);
// Draws the coordinate system laid out by DrawAxes with the same size and ranges and returns its
// pixel mapping. The canvas's font and pen width are as before afterwards.
void DrawAxesFull(t_assen& axes, int width, int height, canvas::tcanvas& c, extended xmin, extended xmax,
                  extended ymin, extended ymax, bool xlog, bool ylog, tpixelmapping& mapping);
// The number labels one DrawAxesFull wrote: where, what and in which font.
struct taxislabelset {
    struct tlabel {
        int32_t x = 0, y = 0;
        int32_t width = 0, height = 0;  // of the text in its font
        std::string text;
        canvas::tfont font;
    };
    std::vector<tlabel> labels;
};
// Writes the mapping's axis labels again, each on a white ground, so that the curves a picture
// drew after its axes hide no sign or digit of them. The canvas's font and brush are kept.
void DrawAxisLabels(canvas::tcanvas& c, const tpixelmapping& m);
// The same for the labels that a piece drawn later meets (its bounding rectangle, ends
// included): a run adding a segment at a time writes only those again.
void DrawAxisLabels(canvas::tcanvas& c, const tpixelmapping& m, const canvas::TRect& drawn);
// The ticks of a bare linear value range (the list window's rule).
void TicksForRange(tticklist& list, extended low, extended high);

// The rules behind the layout, also used by the finance module's single axis.
//
// Ticks at simple steps whose labels (count * (longest + 2) characters) fit the budget: each
// refused attempt lowers the level and the integer limit by one. A zero range counts as 2.
void AutoTicks(tticklist& list, int level, int integerlimit, int budget, extended low, extended high, bool logarithmic,
               extended& first, extended& step, int& count);
// The step of a range that holds 0 and the lowest multiple of it, counted down from 0, still at
// least low + 0.001 * range (range: high - low, 2 when that is 0). True when the level the side
// got was 1 or less (the layout is then taken whatever its labels need).
bool ZeroAlignedTicks(int level, extended low, extended high, extended& first, extended& step);
// First tick and step for the range at a density level (the step from TickStepTable).
void TickStepForRange(int level, extended low, extended high, extended& first, extended& step);
// The step in units of a power of ten for a range of v such units (12 <= v <= 120).
int TickStepTable(int level, int v);
// The label of a tick value (or of 10^value): up to 15 significant digits, empty for 0, a
// minus sign placed by the profile's left_to_right ("- 3" when on, "3 -" when off).
std::string TickLabel(extended value, bool powerOfTen);
// Ticks i * 10^p strictly inside the range; labels at i = 1 and 5.
void DecadeTicks(tticklist& list, extended low, extended high);
// Ticks origin + k * step inside the range (at most 501).
void FixedTicks(tticklist& list, extended origin, extended step, extended low, extended high);
// k/n as a reduced fraction the way pi labels show it (k/2 over 2 for n = 4 and even k, ...).
void PiFraction(int k, int n, int& numerator, int& denominator);
// The label of k * pi / n: "p", "-p", "2p", "1/2p", "-3/4p".
std::string PiLabel(int k, int n);

}  // namespace graphing
