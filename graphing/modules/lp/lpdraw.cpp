/*
 * Draws a two-variable model by mapping model units to pixels and layering the picture in a fixed
 * order: white ground, axes, black condition lines, silver fill, red isolines, labels. The axes
 * come first because the later steps need the mapping they supply. DrawConstraintLine serves both
 * conditions and isolines, since an isoline is also a line b = a1*x + a2*y.
 */
#include "graphing/modules/lp/lpdraw.h"

#include <cmath>

#include "graphing/graph/axisdrawing.h"

namespace graphing::lp {

void DrawConstraintLine(canvas::tcanvas& c, const tpixelmapping& m, const tlpgraphic& g, extended b, extended a1,
                        extended a2)
{
    auto X = [&](extended x) { return ClampToScreen(m.xscale * x + m.xoffset); };
    auto Y = [&](extended y) { return ClampToScreen(m.yscale * y + m.yoffset); };
    const int w = c.Width(), h = c.Height();
    const int bottom = h - m.bottommargin;
    if (a1 != 0 && a2 != 0) {
        // Enter and leave through the top or bottom of the range where the line crosses them.
        auto at = [&](extended y, int fallbackX, int fallbackY) -> canvas::TPoint {
            if (y > g.yMax)
                return {X((b - a2 * g.yMax) / a1), 0};
            if (y < g.yMin)
                return {X((b - a2 * g.yMin) / a1), bottom};
            return {fallbackX, fallbackY};
        };
        // The line's heights at x = 0 and x = xMax. For 3360x + 1120y = 6720 with both ranges 0 to
        // 10 they are 6 and -24; the second lies below yMin, so the line ends at x = 2 on the
        // bottom edge instead.
        const extended y0 = b / a2, y1 = (b - a1 * g.xMax) / a2;
        const canvas::TPoint from = at(y0, X(0), Y(y0));
        const canvas::TPoint to = at(y1, w, Y(y1));
        c.MoveTo(from.X, from.Y);
        c.LineTo(to.X, to.Y);
    } else if (a1 != 0) {
        const int x = X(b / a1);
        c.MoveTo(x, 0);
        c.LineTo(x, bottom);
    } else if (a2 != 0) {
        const int y = Y(b / a2);
        c.MoveTo(X(0), y);
        c.LineTo(w, y);
    }
}

extended IsolineSpacing(const tpixelmapping& m, int height, extended c1, extended c2)
{
    const extended h = height / 10;
    const extended s1 = c1 * m.xscale, s2 = c2 * m.yscale;
    const extended length = std::sqrt(s1 * s1 + s2 * s2);
    if (length == 0)
        return 0;
    return h * (s2 * m.xunitsperpixel + s1 * m.yunitsperpixel) / length;
}

void DrawLpSolution(canvas::tcanvas& c, t_assen& axes, const tlpgraphic& g, bool isolines, tpixelmapping& m)
{
    const int w = c.Width(), h = c.Height();
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect({0, 0, w, h});
    axes.xname = g.xname;
    axes.yname = g.yname;
    c.Pen = canvas::tpen{};
    bool xdecades = false, ydecades = false;
    DrawAxes(axes, w, h, g.xMin, g.xMax, g.yMin, g.yMax, false, false, xdecades, ydecades);
    DrawAxesFull(axes, w, h, c, g.xMin, g.xMax, g.yMin, g.yMax, false, false, m);

    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    for (const tlpline& r : g.rows)
        DrawConstraintLine(c, m, g, r.b, r.a1, r.a2);

    if (g.fillRegion) {
        const int x = ClampToScreen(m.xscale * g.centre.x + m.xoffset);
        const int y = ClampToScreen(m.yscale * g.centre.y + m.yoffset);
        // A centre off the canvas or on a black pixel is no usable starting point for the fill, so
        // the region then stays unfilled.
        if (x >= 0 && x < w && y >= 0 && y < h && c.Pixel(x, y) != canvas::clBlack) {
            c.Brush.Color = canvas::clSilver;
            c.Brush.Style = canvas::bsSolid;
            c.FloodFill(x, y, canvas::clBlack, canvas::fsBorder);
        }
    }

    // The isolines come after the fill, which stops only at black: drawn earlier, red lines inside
    // the region would be painted over with silver.
    c.Brush.Color = canvas::clWhite;
    c.Pen.Color = canvas::clRed;
    const extended a1 = g.direction * g.c1, a2 = g.direction * g.c2;
    // For Maximum a1 and a2 are negated but delta is not; as k runs evenly to both sides of level,
    // the same five lines result.
    const extended delta = IsolineSpacing(m, h, g.c1, g.c2);
    if (a1 != 0 || a2 != 0) {
        for (int k = -2; k <= 2; ++k) {
            if (!isolines && k != 0)
                continue;
            c.Pen.Width = k == 0 ? 2 : 1;
            DrawConstraintLine(c, m, g, g.level + k * delta, a1, a2);
        }
    }
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    // Last, after the fill: a label's white ground must not open a gap in a line the fill stops at.
    DrawAxisLabels(c, m);
}

}  // namespace graphing::lp
