/*
 * Draws the gradient module's pictures: the graph with its chord, the slope dots and moving lines
 * of the sweep, and the zoomed triangle of differences. A background function lays out the axes
 * and returns a tkoordendrawing holding the mapping, ranges, baseline and dot radius; the mark
 * functions need that same record to place anything on the picture. The canvas's pen, brush and
 * font are shared state, so the helpers' settings carry over into whatever is drawn next.
 */
#include "graphing/modules/study/koordendraw.h"

#include "graphing/graph/axisdrawing.h"

#include <cmath>

#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

using namespace canvas;

namespace {

void Line(tcanvas& c, TPoint a, TPoint b) {
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

// Leaves a black pen of width 1 and a solid white brush, so a caller that goes on in another
// colour must set the pen again. The + 1 makes up for the right and bottom edges that an ellipse's
// box leaves out, as in GDI, and keeps the disc centred on p.
void OutlinedDisc(tcanvas& c, TPoint p, int r, TColor fill) {
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    c.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
    c.Brush.Color = clWhite;
}

// The clear brush lets the graph show through the circle. The pen keeps the given colour
// afterwards.
void OpenCircle(tcanvas& c, TPoint p, int r, TColor colour) {
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Brush.Style = bsClear;
    c.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
    c.Brush.Style = bsSolid;
}

// "D" in the Symbol font is the capital delta.
int DeltaWidth(tcanvas& c) {
    // The whole font is saved and put back, so that the texts measured or drawn next are not in
    // Symbol.
    const tfont keep = c.Font;
    c.Font.Name = "Symbol";
    const int w = c.TextWidth("D");
    c.Font = keep;
    return w;
}

void DeltaOut(tcanvas& c, int x, int y) {
    const tfont keep = c.Font;
    c.Font.Name = "Symbol";
    c.TextOut(x, y, "D");
    c.Font = keep;
}

// Pen, brush and copy mode may be left over from earlier drawing, so they are reset before the
// picture is wiped. The baseline is computed last because it needs the mapping that the axes
// yield.
tkoordendrawing Laid(tbitmap& picture, t_assen& axes, extended xmin, extended xmax, extended ymin, extended ymax) {
    tkoordendrawing d = DrawingOver(picture, xmin, xmax, ymin, ymax);
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.CopyMode = cmSrcCopy;
    c.FillRect(TRect{0, 0, d.width, d.height});
    d.mapping = DrawStudyAxes(picture, axes, xmin, xmax, ymin, ymax);
    d.baseline = BaselineRow(d.mapping, d.height, ymin, ymax);
    return d;
}

}  // namespace

// Fills in just the size and the ranges; the mapping, baseline and dot radius are for the caller
// to set before marks are drawn.
tkoordendrawing DrawingOver(const tbitmap& picture, extended xmin, extended xmax, extended ymin, extended ymax) {
    tkoordendrawing d;
    d.width = picture.Width();
    d.height = picture.Height();
    d.xmin = xmin;
    d.xmax = xmax;
    d.ymin = ymin;
    d.ymax = ymax;
    return d;
}

tkoordendrawing DrawKoordenBackground(tbitmap& picture, t_assen& axes, const tfunctie* f, const tfunctie* derivative,
                                      extended xmin, extended xmax, extended ymin, extended ymax, int penwidth) {
    tkoordendrawing d = Laid(picture, axes, xmin, xmax, ymin, ymax);
    tcanvas& c = picture.Canvas();
    d.dotradius = std::max(c.TextHeight("h") / 3, 1);
    const tplotarea area = PlotAreaOf(d.mapping, d.width, d.height, xmin, xmax, ymin, ymax, false, false);
    // A width of 0 or less becomes 1. Either formula may be null and is then left out.
    c.Pen.Width = std::max(penwidth, 1);
    if (f) PlotFunctie(*f, area, c, GraphBlue, xmin, xmax);
    if (derivative) PlotFunctie(*derivative, area, c, DerivativePurple, xmin, xmax);
    c.Pen = tpen{};
    // Drawn after the curves, so that these do not run over the numbers.
    DrawAxisLabels(c, d.mapping);
    return d;
}

void DrawChordLine(tcanvas& c, const tkoordendrawing& d, extended x0, extended y0, extended m) {
    TPoint a, b;
    if (!std::isfinite(m)) return;
    // Rewrites point and slope as y = m x + c: through (1, 1) with slope 2.5, c is -1.5. A line
    // that ChordLineEnds rejects is not drawn.
    if (!ChordLineEnds(m, y0 - m * x0, d.mapping, d.width, d.height, d.xmin, d.xmax, a, b)) return;
    c.Pen.Color = ChordRed;
    c.Pen.Width = 1;
    Line(c, a, b);
}

// P is drawn even when there is no chord. Q comes from chords.LastX1(), so this belongs after a
// Step, and x and fx0 should be the ones that run started with, or the quotient would mix two
// points.
void DrawChordMarks(tcanvas& c, const tkoordendrawing& d, extended x, extended fx0, const tkoorden& chords,
                    const tfunctie& f) {
    c.Pen = tpen{};
    c.Pen.Color = ChordRed;
    const TPoint p{d.Px(x), d.Py(fx0)};
    Line(c, TPoint{p.X, d.baseline}, p);
    OutlinedDisc(c, p, d.dotradius, PointGreen);
    if (!chords.chordvalid) return;
    const extended x1 = chords.LastX1();
    bool ok = false;
    const extended y1 = ValueAt(f, x1, ok);
    if (!ok) return;
    const TPoint q{d.Px(x1), d.Py(y1)};
    // OutlinedDisc has turned the pen black.
    c.Pen.Color = ChordRed;
    Line(c, TPoint{p.X, d.baseline}, p);
    Line(c, TPoint{q.X, d.baseline}, q);
    DrawChordLine(c, d, x, fx0, (y1 - fx0) / (x1 - x));
    // The vertical and the chord have just been drawn through P, so its disc is put on top again.
    OutlinedDisc(c, p, d.dotradius, PointGreen);
    OpenCircle(c, q, d.dotradius, ChordRed);
    c.Pen = tpen{};
    DrawAxisLabels(c, d.mapping);
}

void DrawSlopeDot(tcanvas& c, const tkoordendrawing& d, extended x, extended y) {
    if (y == UnsetValue) return;
    const int px = d.Px(x), py = d.Py(y);
    // Keeps dots out of the margin under the graph area.
    if (py >= d.height - d.mapping.bottommargin) return;
    c.Pen.Color = ChordRed;
    c.Pen.Width = 1;
    c.Brush.Color = ChordRed;
    c.Brush.Style = bsSolid;
    c.Ellipse(px - 1, py - 1, px + 1, py + 1);
    c.Brush.Color = clWhite;
}

void DrawSlopeDots(tcanvas& c, const tkoordendrawing& d, const std::vector<tpointobject>& points) {
    // A single point is not shown; the dots appear from the second one on.
    if (points.size() < 2) return;
    for (const tpointobject& p : points) DrawSlopeDot(c, d, p.x, p.y);
}

// Only computes the lines and draws nothing. With h = 0 the quotient is not finite, so secant is
// false and s1 and s2 must not be used.
tsweeplines SweepLines(const tkoordendrawing& d, extended x, extended fx, extended h, extended fxh) {
    tsweeplines l;
    l.a1 = TPoint{d.Px(x), d.Py(fx)};
    l.a2 = TPoint{l.a1.X, d.baseline};
    l.b1 = TPoint{d.Px(x + h), d.Py(fxh)};
    l.b2 = TPoint{l.b1.X, d.baseline};
    const extended m = (fxh - fx) / h;
    l.secant = std::isfinite(m) && ChordLineEnds(m, fx - m * x, d.mapping, d.width, d.height, d.xmin, d.xmax, l.s1, l.s2);
    return l;
}

// Uses the pen as the caller has set it and changes no setting.
void DrawSweepLines(tcanvas& c, const tsweeplines& l) {
    Line(c, l.a1, l.a2);
    Line(c, l.b1, l.b2);
    if (l.secant) Line(c, l.s1, l.s2);
}

tkoordendrawing DrawZoomGraph(tbitmap& picture, const t_assen& axes, const tfunctie* f, extended x0, extended fx0,
                              const tzoomlayout& z) {
    // The zoom has ranges of its own, so the axes are laid out on a copy and the caller's stay as
    // they are.
    auto own = CopyAxes(axes);
    tkoordendrawing d = Laid(picture, *own, z.xmin, z.xmax, z.ymin, z.ymax);
    tcanvas& c = picture.Canvas();
    d.dotradius = std::max(c.TextHeight("h") / 2, 1);
    if (f) {
        c.Pen.Width = 1;
        PlotFunctie(*f, PlotAreaOf(d.mapping, d.width, d.height, z.xmin, z.xmax, z.ymin, z.ymax, false, false), c, clBlack,
                    z.xmin, z.xmax);
    }
    OutlinedDisc(c, TPoint{d.Px(x0), d.Py(fx0)}, d.dotradius, PointGreen);
    c.Pen = tpen{};
    DrawAxisLabels(c, d.mapping);
    return d;
}

// w10 is ten times the chord's width, as LastWidth10 gives it: dx = 2 and k = 3 make w10 = 6, and
// Q lies 0.6 from P. A negative w10 puts Q to the left.
void DrawZoomChord(tcanvas& c, const tkoordendrawing& d, extended x0, extended w10, extended y0, extended y1,
                   const std::string& xname, const std::string& yname) {
    c.Pen = tpen{};
    c.Pen.Color = ChordRed;
    c.Brush.Style = bsClear;
    const TPoint p{d.Px(x0), d.Py(y0)};
    const TPoint q{d.Px(x0 + w10 / 10), d.Py(y1)};
    Line(c, p, TPoint{p.X, d.baseline});
    OpenCircle(c, q, d.dotradius, ChordRed);
    c.Pen.Color = ChordRed;
    c.Font.Color = ChordRed;
    const int th = c.TextHeight("h");
    const int dw = DeltaWidth(c);
    const int xw = c.TextWidth(xname), yw = c.TextWidth(yname);
    const int centre = (p.X + q.X - xw) / 2;
    // Pixel rows grow downwards, so q.Y < p.Y means a rise. The label then goes below the
    // horizontal leg, otherwise above it, on the side away from the triangle.
    const int row = q.Y < p.Y ? p.Y + 1 : p.Y - th - 1;
    // OpenCircle has made the brush solid again; clear, it lets the labels stand without a filled
    // background.
    c.Brush.Style = bsClear;
    DeltaOut(c, centre - dw / 2, row);
    c.TextOut(centre + dw / 2 + 1, row, xname);
    const int middle = (p.Y + q.Y - th) / 2;
    // The rise's label goes beyond Q, right of it for a positive width and left for a negative
    // one, again outside the triangle.
    if (w10 > 0) {
        DeltaOut(c, q.X + 1, middle);
        c.TextOut(q.X + 1 + dw, middle, yname);
    } else {
        DeltaOut(c, q.X - yw - dw - 2, middle);
        c.TextOut(q.X - yw - 1, middle, yname);
    }
    Line(c, q, TPoint{q.X, d.baseline});
    // The two legs are drawn thick to stand out from the verticals and the chord line, which have
    // width 1.
    c.Pen.Width = 3;
    Line(c, p, TPoint{q.X, p.Y});
    Line(c, TPoint{q.X, p.Y}, q);
    c.Pen.Width = 1;
    // A zero width has no quotient, so the chord line is left out.
    if (w10 != 0) DrawChordLine(c, d, x0, y0, (y1 - y0) * 10 / w10);
    // The font becomes black whatever colour it had before the call.
    c.Font.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Pen = tpen{};
}

}  // namespace graphing
