/*
 * Paints an area run onto a bitmap, starting with the background, whose returned drawing state
 * (pixel mapping, ranges, baseline) every later call needs. Strips or dots are then added one at a
 * time as the run produces them, without clearing what is there. World coordinates pass through
 * Column and Row, and colours depend on both the sign of the value and the direction of the run.
 * Since strips are opaque, the graph and axis labels are painted again after each one.
 */
#include "graphing/modules/study/oppervlaktedraw.h"

#include "graphing/graph/axisdrawing.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/builtcode.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

using namespace canvas;

namespace {

// The result is clamped, so a very large function value still gives a usable pixel coordinate.
int Column(const tkoordendrawing& d, extended x) { return ClampToScreen(x * d.mapping.xscale + d.mapping.xoffset); }
int Row(const tkoordendrawing& d, extended y) { return ClampToScreen(y * d.mapping.yscale + d.mapping.yoffset); }

// A strip takes away from the area when its value lies on the other side of the axis than the
// run's direction counts as positive.
bool Negative(extended v, bool ascending) { return ascending ? v < 0 : v > 0; }
TColor StripColour(extended v, bool ascending) { return Negative(v, ascending) ? StripRed : StripGreen; }

tplotarea Area(const tkoordendrawing& d) {
    return PlotAreaOf(d.mapping, d.width, d.height, d.xmin, d.xmax, d.ymin, d.ymax, false, false);
}

void Triangle(tcanvas& c, TPoint p1, TPoint p2, TPoint p3, TColor fill) {
    c.Brush.Color = fill;
    const TPoint points[3] = {p1, p2, p3};
    c.Polygon(points);
}

}  // namespace

// Strips need a row to stand on even when y = 0 is outside the picture, so the nearest edge takes
// its place.
int AreaBaseline(const tkoordendrawing& d) {
    if (d.ymax < 0) return 0;
    if (d.ymin > 0) return d.height;
    return Row(d, 0);
}

// The order matters: blanking wipes the whole bitmap, the baseline needs the mapping that drawing
// the axes yields, and the labels come last so that the graph does not run over them.
tkoordendrawing DrawAreaBackground(tbitmap& picture, t_assen& axes, const tfunctie* f, const tfont& font,
                                   extended xmin, extended xmax, extended ymin, extended ymax, int penwidth) {
    tkoordendrawing d = DrawingOver(picture, xmin, xmax, ymin, ymax);
    BlankPicture(picture, font);
    d.mapping = DrawStudyAxes(picture, axes, xmin, xmax, ymin, ymax);
    d.baseline = AreaBaseline(d);
    tcanvas& c = picture.Canvas();
    c.Pen.Width = std::max(penwidth, 1);
    if (f) PlotFunctie(*f, Area(d), c, GraphBlue, xmin, xmax);
    // Puts the default pen back, so that the width and colour used for the graph do not carry over
    // to the labels.
    c.Pen = tpen{};
    DrawAxisLabels(c, d.mapping);
    return d;
}

void DrawRectangleStrip(tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended height,
                        bool ascending) {
    const int px1 = Column(d, x), px2 = Column(d, x + q);
    const TColor fill = StripColour(height, ascending);
    c.Brush.Style = bsSolid;
    c.Brush.Color = fill;
    c.Pen.Width = 1;
    // A strip of a pixel or less would be all border.
    c.Pen.Color = std::abs(px1 - px2) < 2 ? fill : clBlack;
    // px2 lies left of px1 when q is negative, and the value row may be above or below the
    // baseline, so the corners come in no fixed order.
    c.Rectangle(px1, d.baseline, px2, Row(d, height));
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
}

void DrawTrapeziumStrip(tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended fL, extended fR,
                        bool ascending) {
    const int px1 = Column(d, x), px2 = Column(d, x + q), base = d.baseline;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    // A positive product means both ends lie on the same side of the axis, so one four-cornered
    // shape in one colour is enough.
    if (fL * fR > 0) {
        c.Brush.Color = StripColour(fL, ascending);
        const TPoint points[4] = {{px1, base}, {px1, Row(d, fL)}, {px2, Row(d, fR)}, {px2, base}};
        c.Polygon(points);
    } else if (fL != 0 || fR != 0) {
        // The chord crosses the axis: a triangle on each side, each in its own colour.
        const extended xz = x + std::fabs(fL) / (std::fabs(fL) + std::fabs(fR)) * q;
        const int pz = Column(d, xz);
        Triangle(c, {px1, base}, {px1, Row(d, fL)}, {pz, base}, StripColour(fL, ascending));
        Triangle(c, {pz, base}, {px2, Row(d, fR)}, {px2, base}, StripColour(fR, ascending));
    }
    c.Brush.Color = clWhite;
}

// Fills the area under the parabola with one vertical line for each pixel column, so a strip that
// crosses the axis changes colour by itself.
void DrawSimpsonStrip(tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended fL, extended fM,
                      extended fR, bool ascending) {
    // The parabola through the strip's ends and middle, in powers of x.
    const extended h = q, m = x + q / 2;
    // The coefficients follow from the second difference, the slope between the ends and the
    // middle value. For x = 0, q = 2 and values 0, 1, 4 they are a2 = 2 * (0 - 2 + 4) / 4 = 1, a1
    // = 4 / 2 - 2 = 0 and a0 = 1 - 1 = 0, which is x squared. A negative q works too, as the slope
    // is divided by the same signed width.
    const extended a2 = 2 * (fL - 2 * fM + fR) / (h * h);
    const extended a1 = (fR - fL) / h - 2 * a2 * m;
    const extended a0 = fM - a2 * m * m - a1 * m;
    const int px1 = Column(d, x), px2 = Column(d, x + q);
    const extended sx = d.mapping.xunitsperpixel, tx = d.mapping.xatcolumn0;
    c.Pen.Width = 1;
    for (int X = std::min(px1, px2); X <= std::max(px1, px2); ++X) {
        // Goes back from the pixel column to x, the reverse of Column.
        const extended t = X * sx + tx;
        const int Y = Row(d, (a2 * t + a1) * t + a0);
        // Rows count downwards, so a smaller row than the baseline is above the axis.
        const bool positive = ascending ? Y < d.baseline : Y > d.baseline;
        c.Pen.Color = positive ? StripGreen : StripRed;
        c.MoveTo(X, d.baseline);
        c.LineTo(X, Y);
    }
    c.Pen.Color = clBlack;
}

void DrawAreaStrip(tcanvas& c, const tkoordendrawing& d, tareamethod method, const tareastrip& st, bool ascending,
                   const tfunctie& f, int penwidth) {
    if (!st.drawn) return;
    switch (method) {
        case amTrapezium: DrawTrapeziumStrip(c, d, st.x, st.q, st.fL, st.fR, ascending); break;
        case amSimpson: DrawSimpsonStrip(c, d, st.x, st.q, st.fL, st.fM, st.fR, ascending); break;
        default: DrawRectangleStrip(c, d, st.x, st.q, st.height, ascending); break;
    }
    c.Pen.Width = std::max(penwidth, 1);
    // The ends are put in ascending order because st.x + st.q lies to the left of st.x in a run
    // from right to left.
    PlotFunctie(f, Area(d), c, GraphBlue, std::min(st.x, st.x + st.q), std::max(st.x, st.x + st.q));
    c.Pen = tpen{};
    // A strip below the axis would cover the labels hanging there.
    DrawAxisLabels(c, d.mapping);
}

void DrawAreaDot(tcanvas& c, const tkoordendrawing& d, extended x, extended sum) {
    const int X = Column(d, x), Y = Row(d, sum);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Ellipse(X - 1, Y - 1, X + 1, Y + 1);
    c.Brush.Color = clWhite;
}

void DrawAreaDots(tcanvas& c, const tkoordendrawing& d, const tareastrip& st, const tareasum& run) {
    // run.sums must still hold the sums as of this strip, so the dots have to be drawn before the
    // next StepFunction or Start.
    for (int m = 0; m < AreaMethodCount; ++m)
        if (st.dotted[size_t(m)]) DrawAreaDot(c, d, st.x + st.q, run.sums[size_t(m)]);
}

// Works on a copy, so the constant subtracted from the code never reaches the pupil's formula. If
// F has no value at a, shift stays 0 and the curve is drawn unshifted.
void DrawPrimitive(tcanvas& c, const tkoordendrawing& d, const tfunctie* F, extended a, bool modify) {
    if (!F) return;
    extended shift = 0;
    if (modify) {
        bool ok = false;
        const extended at = ValueAt(*F, a, ok);
        if (ok) shift = at;
    }
    auto copy = CopyFunctie(*F);
    tplotarea area = Area(d);
    if (shift != 0 && !AppendConstantSubtraction(*copy, shift)) {
        // No room for one more constant in its code: the same picture by shifting the plot.
        area.mapping.yoffset -= shift * area.mapping.yscale;
        area.mapping.yatrow0 += shift;
        area.ymin += shift;
        area.ymax += shift;
    }
    c.Pen.Width = 1;
    PlotFunctie(*copy, area, c, PrimitiveRed, d.xmin, d.xmax);
    c.Pen = tpen{};
}

}  // namespace graphing
