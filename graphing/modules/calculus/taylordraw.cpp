/*
 * Draws the formula with its axes, then the partial sums of its Taylor series on top.
 * DrawTaylorBackground returns the ranges and pixel mapping it used, and DrawTaylorPolynomials
 * needs that same view for its curves to line up with the graph. Both set the pen as they go and
 * finish with the axis labels, which therefore lie over the curves.
 */
#include "graphing/modules/calculus/taylordraw.h"

#include <algorithm>
#include <array>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

using namespace canvas;

ttaylorview DrawTaylorBackground(tbitmap& picture, t_assen& axes, const tfunctie* f, int penwidth) {
    ttaylorview v;
    v.xmin = axes.xmin;
    v.xmax = axes.xmax;
    v.ymin = axes.ymin;
    v.ymax = axes.ymax;
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Rectangle(0, 0, picture.Width() - 1, picture.Height() - 1);
    v.mapping = DrawStudyAxes(picture, axes, v.xmin, v.xmax, v.ymin, v.ymax);
    c.Pen = tpen{};
    if (f) {
        c.Pen.Width = std::max(penwidth, 1);
        const tplotarea area =
            PlotAreaOf(v.mapping, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false);
        PlotFunctie(*f, area, c, TaylorGraphBlue, v.xmin, v.xmax);
        c.Pen.Width = 1;
    }
    DrawAxisLabels(c, v.mapping);
    return v;
}

void DrawTaylorPolynomials(tcanvas& c, const ttaylorview& view, const taylorpolynoom& series, extended x0,
                           int shown) {
    if (shown < 0 || !series.defined()) return;
    constexpr int N = TaylorSegments + 1;
    const tpixelmapping& m = view.mapping;
    const extended width = view.xmax - view.xmin;
    std::array<extended, N> d, s, q;
    std::array<TPoint, N> points;
    for (int j = 0; j < N; ++j) {
        const extended x = view.xmin + j * width / TaylorSegments;
        // The horizontal pixels are the same for every degree, so they are computed once; the loop
        // below changes only Y.
        points[size_t(j)].X = ClampToScreen(j * width * m.xscale / TaylorSegments + m.xscale * view.xmin + m.xoffset);
        d[size_t(j)] = x - x0;
        s[size_t(j)] = 0;
        q[size_t(j)] = 1;
    }
    const int last = std::min(shown, series.size() - 1);
    const tpen keep = c.Pen;
    for (int k = 0; k <= last; ++k) {
        // The derivative times (x - x0)^k / k!, the powers divided as they grow.
        const extended derivative = series[k] * factorialTable[size_t(k)];
        // q holds (x - x0)^k / k! and must be used before it is advanced. For x - x0 = 2 it runs
        // 1, 2, 2, 4/3.
        for (size_t j = 0; j < size_t(N); ++j) {
            s[j] += q[j] * derivative;
            q[j] = q[j] * d[j] / (k + 1);
            points[j].Y = ClampToScreen(m.yscale * s[j] + m.yoffset);
        }
        // If the series ends before the degree shown, k never reaches it and all curves are black.
        const bool newest = k == shown;
        c.Pen = tpen{};
        c.Pen.Color = newest ? NewestPolynomialGreen : clBlack;
        c.Pen.Width = newest ? 2 : 1;
        c.Polyline(points);
    }
    c.Pen = keep;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    DrawAxisLabels(c, m);
}

}  // namespace graphing
