// The gradient module's pictures: the background (axes, f in blue, the pupil's derivative in
// purple), the marks of the first tab (P, the vertical lines, the chord and Q), the slope graph's
// dots and the moving lines of a sweep step, and the zoom window's enlarged chord with its slope
// triangle. Each takes the model and a canvas, so tests draw them into images.
#pragma once

#include <string>
#include <vector>

#include "graphing/modules/study/koorden.h"

namespace graphing {

inline constexpr canvas::TColor GraphBlue = canvas::clBlue;
inline constexpr canvas::TColor DerivativePurple = canvas::clPurple;
inline constexpr canvas::TColor ChordRed = canvas::clRed;
inline constexpr canvas::TColor PointGreen = canvas::clLime;

struct tkoordendrawing {
    tpixelmapping mapping;
    int width = 0, height = 0;
    int baseline = 0;
    int dotradius = 2;
    extended xmin = -5, xmax = 5, ymin = -5, ymax = 5;
    int Px(extended x) const { return ClampToScreen(x * mapping.xscale + mapping.xoffset); }
    int Py(extended y) const { return ClampToScreen(y * mapping.yscale + mapping.yoffset); }
    extended XAt(int column) const { return (column - mapping.xoffset) / mapping.xscale; }
};

// The drawing state of a picture of that size over the ranges, before its axes are laid out.
tkoordendrawing DrawingOver(const canvas::tbitmap& picture, extended xmin, extended xmax, extended ymin, extended ymax);

// The background: white, the axes over the ranges (which lay out the axes' tick list), f in blue
// and the derivative in purple at the pen width. f and derivative may be null.
tkoordendrawing DrawKoordenBackground(canvas::tbitmap& picture, t_assen& axes, const tfunctie* f,
                                      const tfunctie* derivative, extended xmin, extended xmax, extended ymin,
                                      extended ymax, int penwidth);

// The first tab's marks: the red line from the baseline up to P at x, P as a green disc with a
// black outline, and for a valid chord the red lines at P and Q, the chord line and Q as a red
// open circle.
void DrawChordMarks(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended fx0, const tkoorden& chords,
                    const tfunctie& f);
// The chord line through (x0, y0) with slope m, clipped as ChordLineEnds says, in red.
void DrawChordLine(canvas::tcanvas& c, const tkoordendrawing& d, extended x0, extended y0, extended m);
// The slope graph's dots (with at least two points), each a small red ellipse above the bottom
// margin.
void DrawSlopeDots(canvas::tcanvas& c, const tkoordendrawing& d, const std::vector<tpointobject>& points);
// One dot, when its row lies above the bottom margin.
void DrawSlopeDot(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended y);

// The moving lines of a sweep step: the verticals at x and x + h from the graph to the baseline
// and the secant through both points.
struct tsweeplines {
    canvas::TPoint a1, a2, b1, b2, s1, s2;
    bool secant = false;
};
tsweeplines SweepLines(const tkoordendrawing& d, extended x, extended fx, extended h, extended fxh);
void DrawSweepLines(canvas::tcanvas& c, const tsweeplines& lines);

// The zoom window's graph: the axes of a copy of axes over the layout's ranges, f in black, P as
// a green disc. Its tick layout is its own.
tkoordendrawing DrawZoomGraph(canvas::tbitmap& picture, const t_assen& axes, const tfunctie* f, extended x0,
                              extended fx0, const tzoomlayout& layout);
// The zoom window's chord over its graph: the verticals at P and Q, Q as a red open circle, the
// slope triangle (legs three pixels wide) labelled with the x and y names after a delta, and the
// chord line. w10 is ten times the chord's width.
void DrawZoomChord(canvas::tcanvas& c, const tkoordendrawing& d, extended x0, extended w10, extended y0,
                   extended y1, const std::string& xname, const std::string& yname);

}  // namespace graphing
