/*
 * Paints the regression pages on a canvas: points with their least-squares lines, the line search,
 * the simulated lines, the residual plots, and the bars and scatter of two scores. The models
 * arrive computed and are only read; nothing is kept here between calls. Later painting covers
 * earlier, so the order of steps decides what stays visible. Fitted lines with a slope stay in
 * reals until ClippedRealLine has cut them to the allowed rows. Pen, brush and font are shared
 * state that one helper leaves behind for the next.
 */
#include "stats/modules/regression/regressiondraw.h"

#include <algorithm>
#include <cmath>

#include "stats/app/globals.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using canvas::TRect;
using canvas::tcanvas;

namespace {

void Clear(tcanvas& c, int W, int H) {
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(TRect{0, 0, W, H});
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Leaves a solid brush in the dot's colour, so text written afterwards without a background needs
// bsClear again. The pen width is not set here: under a pen of width 3 the outline makes the dot
// larger.
void Dot(tcanvas& c, int x, int y, int radius, canvas::TColor colour) {
    c.Pen.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void Pen(tcanvas& c, canvas::TColor colour, int width) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
}

// A white picture framed just outside: the frame shows where the picture stands in its box.
void FramedBackground(tcanvas& c, int W, int H) {
    Clear(c, W, H);
    Pen(c, canvas::clBlack, 1);
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(-1, -1, W + 1, H + 1);
}

}  // namespace

void DrawClippedRealLine(tcanvas& c, extended x1, extended y1, extended x2, extended y2, int top, int bottom) {
    if (const std::optional<canvas::TSegment> l = ClippedRealLine(x1, y1, x2, y2, top, bottom)) {
        c.MoveTo(l->from.X, l->from.Y);
        c.LineTo(l->to.X, l->to.Y);
    }
}

std::optional<canvas::TSegment> ClippedRealLine(extended x1, extended y1, extended x2, extended y2, int top,
                                                int bottom) {
    // An infinite or undefined end has no usable slope, so nothing is drawn. The test is made in
    // double, so a real too large for a double is refused as well.
    if (!(std::isfinite(double(y1)) && std::isfinite(double(y2)))) return std::nullopt;
    if ((y1 < top && y2 < top) || (y1 > bottom && y2 > bottom)) return std::nullopt;
    // From here y1 is the upper end on the screen, so one cut at the top and one at the bottom are
    // enough. The returned segment may therefore run opposite to the one passed in.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const extended dy = y2 - y1;
    // The line (0, -50) to (100, 150) with rows 0 to 100 is cut here to start at x = 0 + 100 * 50
    // / 200 = 25. Since y2 is not above top, dy is greater than zero.
    if (y1 < top) {
        x1 = x1 + (x2 - x1) * (top - y1) / dy;
        y1 = top;
    }
    // Uses the start as already cut, which lies on the same line: in the example x2 = 25 + 75 *
    // 100 / 150 = 75.
    if (y2 > bottom) {
        x2 = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1);
        y2 = bottom;
    }
    // Only now do the ends become pixels. Clamping a far end before the cuts would move it off the
    // line and change the slope.
    return ClippedLine(ClampToPixel(x1), ClampToPixel(y1), ClampToPixel(x2), ClampToPixel(y2), top, bottom);
}

// The dots grow with the canvas font and never vanish: a text height of 16 gives 5, a height below
// 6 gives 1.
int PointRadius(const tcanvas& c) { return std::max(1, c.TextHeight("K") / 3); }

void DrawPointsAxes(tcanvas& c, int W, int H, extended R, int radius) {
    Pen(c, canvas::clBlack, 1);
    c.Brush.Style = canvas::bsClear;
    // The origin stands in the centre, with 6 units across the width and R units down the height.
    // A picture 600 wide has x ticks every 100 pixels, from 0 to 600.
    const int x0 = W / 2, y0 = H / 2;
    Line(c, 0, y0, W, y0);
    Line(c, x0, 0, x0, H);
    // Ticks one unit apart on the data scale, so the label 1 stands where x = 1.
    const extended xunit = W / 6.0L, yunit = R > 0 ? H / R : H;
    for (int i = -3; i <= 3; ++i) {
        const int x = x0 + ClampToPixel(i * xunit);
        Line(c, x, y0 + radius, x, y0 - radius);
        if (i != 0) {
            // The outer labels stand at the picture's edges: kept whole inside it, so -3 keeps its sign.
            const std::string t = std::to_string(i);
            c.TextOut(std::clamp(x - c.TextWidth(t) / 2, 0, std::max(0, W - c.TextWidth(t))), y0 + radius, t);
        }
    }
    // Half the height in whole units: H = 400 and R = 8 give 50 pixels a unit and ticks from -4 to
    // 4. When R is not positive one unit is the full height, which leaves only the tick at the
    // origin.
    const int ysteps = int(rtl::Trunc(H / 2.0L / yunit));
    for (int i = -ysteps; i <= ysteps; ++i) {
        const int y = y0 + ClampToPixel(i * yunit);
        Line(c, x0 + radius, y, x0 - radius, y);
        if (i != 0) {
            // Pixel rows count downwards, so the tick above the origin, with negative i, carries
            // the positive label.
            const std::string t = std::to_string(-i);
            c.TextOut(x0 - radius - c.TextWidth(t), std::clamp(y - c.TextHeight(t) / 2, 0, std::max(0, H - c.TextHeight(t))), t);
        }
    }
    c.TextOut(W - 2 * c.TextWidth("x"), y0 - radius - c.TextHeight("x"), "x");
    c.TextOut(x0 + radius, 0, "y");
}

namespace {

// The line y = b x + a from x = -3 to x = 3 of a points scale, cut to the picture's rows.
void ScaleLine(tcanvas& c, const tpointsscale& s, extended b, extended a) {
    const auto py = [&](extended x) { return (b * x + a) * s.ys() + s.H / 2.0L; };
    // The columns 0 and W belong to x = -3 and x = 3, as in DrawPointsAxes; a change of that range
    // has to be made in both.
    DrawClippedRealLine(c, 0, py(-3), s.W, py(3), 0, s.H);
}

// The stored corner may lie on either side of its point, so each rectangle is put in order with
// min and max. The pixels come from the points themselves, which must have been computed for the
// scale in use.
void Squares(tcanvas& c, const std::vector<tpunt>& points) {
    c.Pen.Color = canvas::clAqua;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clAqua;
    for (const tpunt& p : points)
        c.FillRect(TRect{std::min(p.px, p.sqx), std::min(p.py, p.sqy), std::max(p.px, p.sqx), std::max(p.py, p.sqy)});
}

}  // namespace

void DrawPointsPage(tcanvas& c, const tpointsscale& scale, const std::vector<tpunt>& points,
                    const tkleinstekwadraten& lsq, const tpointsview& view, int highlight) {
    const int W = scale.W, H = scale.H;
    FramedBackground(c, W, H);
    const int radius = PointRadius(c);
    // The squares are filled areas, so they go under the axes, dots and lines. They are shown only
    // together with the y on x line.
    if (view.squares && view.yonx && lsq.valid) Squares(c, points);
    DrawPointsAxes(c, W, H, scale.R, radius);
    for (size_t i = 0; i < points.size(); ++i)
        Dot(c, points[i].px, points[i].py, radius, int(i) == highlight ? canvas::clLime : canvas::clBlack);
    if (lsq.valid) {
        c.Pen.Width = 3;
        if (view.centre) {
            c.Pen.Color = canvas::clRed;
            ScaleLine(c, scale, lsq.bc, lsq.ac);
        }
        if (view.yonx) {
            c.Pen.Color = canvas::clBlack;
            ScaleLine(c, scale, lsq.byx, lsq.ayx);
        }
        Dot(c, scale.Px(lsq.MeanX()), scale.Py(lsq.MeanY()), radius, canvas::clRed);
        c.Pen.Width = 3;
        if (view.xony) {
            c.Pen.Color = canvas::clGreen;
            // A vertical line has no slope to give ScaleLine, so it is drawn from top to bottom
            // through the mean of x.
            if (lsq.verticalxy) {
                const int x = scale.Px(lsq.MeanX());
                Line(c, x, 0, x, H);
            } else {
                ScaleLine(c, scale, lsq.bxy, lsq.axy);
            }
        }
    }
    Pen(c, canvas::clBlack, 1);
}

void DrawSearchPage(tcanvas& c, const tbestlinesearch& search, bool showbest, bool squares) {
    const tpointsscale& s = search.scale;
    FramedBackground(c, s.W, s.H);
    const int radius = PointRadius(c);
    if (search.best.valid && squares) Squares(c, search.zoekpunten);
    DrawPointsAxes(c, s.W, s.H, s.R, radius);
    // The dots are placed from the data values, whereas Squares uses pixels kept in the points;
    // the two agree only when those pixels were made with this same scale.
    for (const tpunt& p : search.zoekpunten) Dot(c, s.Px(p.x), s.Py(p.y), radius, canvas::clLime);
    if (search.best.valid) {
        Pen(c, canvas::clBlack, 3);
        ScaleLine(c, s, search.bh, search.ah);
        if (showbest) {
            c.Pen.Color = canvas::clBlue;
            ScaleLine(c, s, search.best.byx, search.best.ayx);
        }
        Dot(c, s.Px(search.best.sumx / 16), s.Py(search.best.sumy / 16), radius, canvas::clRed);
    }
    Pen(c, canvas::clBlack, 1);
}

namespace {

std::optional<canvas::TSegment> SimulationSegment(const tregressionsimulation& sim, extended b0, extended b1) {
    // The value ymax lands on row 0. With ys = -40 and ymax = 10 a value of 5 lands on row 5 * -40
    // + 400 = 200. The result stays real, for the clipping.
    const auto py = [&](extended x) { return (b0 + b1 * x) * sim.ys - sim.ys * sim.ymax; };
    return ClippedRealLine(0, py(sim.xmin), sim.W, py(sim.xmax), 0, sim.H);
}

void SimulationLine(tcanvas& c, const tregressionsimulation& sim, extended b0, extended b1) {
    if (const std::optional<canvas::TSegment> l = SimulationSegment(sim, b0, b1)) c.Lines({&*l, 1});
}

void ModelLine(tcanvas& c, const tregressionsimulation& sim) {
    Pen(c, canvas::clLime, 3);
    SimulationLine(c, sim, sim.beta0, sim.beta1);
    Pen(c, canvas::clBlack, 1);
}

}  // namespace

void DrawSimulationBackground(tcanvas& c, const tregressionsimulation& sim) {
    Clear(c, sim.W, sim.H);
    Pen(c, canvas::clBlack, 1);
    c.Brush.Style = canvas::bsClear;
    const int y0 = sim.Py(0), x0 = sim.Px(0);
    Line(c, 0, y0, sim.W, y0);
    Line(c, x0, 0, x0, sim.H);
    // Ticks stand at whole numbers, cut towards zero: a range from -2.5 to 3.7 gives -2 to 3. The
    // one at 0 gets no label, where the axes cross.
    for (int64_t i = rtl::Trunc(sim.xmin); i <= rtl::Trunc(sim.xmax); ++i) {
        const int x = sim.Px(extended(i));
        Line(c, x, y0 - 5, x, y0 + 5);
        if (i != 0) {
            const std::string t = std::to_string(i);
            c.TextOut(x - c.TextWidth(t) / 2, y0 + 5, t);
        }
    }
    for (int64_t j = rtl::Trunc(sim.ymin); j <= rtl::Trunc(sim.ymax); ++j) {
        const int y = sim.Py(extended(j));
        Line(c, x0 - 5, y, x0 + 5, y);
        if (j != 0) {
            const std::string t = std::to_string(j);
            c.TextOut(x0 - 5 - c.TextWidth(t), y - c.TextHeight("h") / 2, t);
        }
    }
    ModelLine(c, sim);
    c.Pen.Color = canvas::clGray;
    // All the grey lines at once, so that the canvas draws them a strip of the picture at a time.
    std::vector<canvas::TSegment> grey;
    // An upper bound: lines that miss the picture give no segment and are left out.
    grey.reserve(sim.lijnen.size());
    for (size_t i = 0; i < sim.lijnen.size(); ++i)
        if (const std::optional<canvas::TSegment> l = SimulationSegment(sim, sim.lijnen.B0(i), sim.lijnen.B1(i)))
            grey.push_back(*l);
    c.Lines(grey);
    Pen(c, canvas::clBlack, 1);
}

void DrawGreyLine(tcanvas& c, const tregressionsimulation& sim, const tlijn& line) {
    Pen(c, canvas::clGray, 1);
    SimulationLine(c, sim, line.b0, line.b1);
    // The model line is drawn again so that the new grey line does not run over it.
    ModelLine(c, sim);
}

void DrawPositions(tcanvas& c, const tregressionsimulation& sim, extended beta0, extended beta1, extended sigma,
                   bool highlighted, int highlight) {
    // One sigma in pixels, without the sign of the vertical scale: sigma = 0.5 and ys = -40 give
    // 20, so the marks stand 20 and 40 pixels above and below the line. The line comes from the
    // arguments, not from the simulation's own beta0 and beta1.
    const int mark = ClampToPixel(sigma * std::fabs(sim.ys));
    for (size_t i = 0; i < sim.xwaarden.size(); ++i) {
        const extended x = sim.xwaarden[i];
        const int px = sim.Px(x);
        Pen(c, highlighted && int(i) == highlight ? canvas::clGreen : canvas::clSilver, 1);
        Line(c, px, 0, px, sim.H);
        Pen(c, highlighted ? canvas::clLime : canvas::clGreen, 2);
        const int py = sim.Py(beta0 + beta1 * x);
        for (int k : {-2, -1, 1, 2}) {
            const int y = py - k * mark;
            Line(c, px - 5, y, px + 5, y);
        }
    }
    Pen(c, canvas::clBlack, 1);
}

void DrawSimulationStep(tcanvas& c, const tregressionsimulation& sim, const tlijn& line) {
    // Stops at the shorter list, so x positions that have no y value yet get no dot.
    for (size_t i = 0; i < sim.xwaarden.size() && i < sim.ywaarden.size(); ++i)
        Dot(c, sim.Px(sim.xwaarden[i]), sim.Py(sim.ywaarden[i]), 5, canvas::clLime);
    Pen(c, canvas::clRed, 3);
    SimulationLine(c, sim, line.b0, line.b1);
    Pen(c, canvas::clBlack, 1);
}

void DrawPositionLines(tcanvas& c, const tregressionsimulation& sim, int highlight) {
    for (size_t i = 0; i < sim.xwaarden.size(); ++i) {
        const int px = sim.Px(sim.xwaarden[i]);
        Pen(c, int(i) == highlight ? canvas::clGreen : canvas::clSilver, 1);
        Line(c, px, 0, px, sim.H);
    }
    Pen(c, canvas::clBlack, 1);
}

void DrawSimulationStepSquares(tcanvas& c, const tregressionsimulation& sim, const tlijn& line) {
    for (size_t i = 0; i < sim.xwaarden.size() && i < sim.ywaarden.size(); ++i) {
        const int x = sim.Px(sim.xwaarden[i]), y = sim.Py(sim.ywaarden[i]);
        // Drawn with whatever pen and brush the caller left on the canvas; the red pen is set only
        // afterwards, for the line.
        c.Rectangle(x - 3, y - 3, x + 3, y + 3);
    }
    Pen(c, canvas::clRed, 1);
    SimulationLine(c, sim, line.b0, line.b1);
    Pen(c, canvas::clBlack, 1);
}

// ---- the residual page

namespace {

struct tplotarea {
    int left = 0, right = 0, top = 0, bottom = 0;
    extended ymin = 0, ymax = 1;
    int X(extended x) const { return ClampToPixel(left + x / 50 * (right - left)); }
    // Stays real, unlike X, so that a steep line can be clipped before rounding. With rows 20 to
    // 220 and values 0 to 10, y = 5 gives 120. ymin and ymax must differ, as their difference is
    // the divisor.
    extended Y(extended y) const { return bottom - (y - ymin) / (ymax - ymin) * (bottom - top); }
};

// The vertical axis up the left edge, the horizontal along the bottom of the plot.
void PlaceAxes(t_assen& axes, int left, int top, int right, int bottom) {
    axes.verticalaxis.x1 = axes.verticalaxis.x2 = left;
    axes.verticalaxis.y1 = top;
    axes.verticalaxis.y2 = bottom;
    axes.horizontalaxis.x1 = left;
    axes.horizontalaxis.x2 = right;
    axes.horizontalaxis.y1 = axes.horizontalaxis.y2 = bottom;
}

// The layout both plots share: x 0 .. 50 in steps of 10, the vertical axis over lo .. hi in 6.
tplotarea ResidualAxes(tcanvas& c, int W, int H, extended lo, extended hi, bool titles) {
    t_assen axes;
    axes.canvas = &c;
    t_as& h = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    h.horizontal = true;
    h.minimum = 0;
    h.maximum = 50;
    h.tickcount = 5;
    v.minimum = lo;
    v.maximum = hi;
    v.tickcount = 6;
    // The font comes before the measuring, because the left and bottom margins follow from the
    // size of its text. For the same reason the range and tick count of the vertical axis are
    // already set.
    c.Font = ChartFont();
    const int lineheight = c.TextHeight("h");
    tplotarea a;
    // The labels' width, and room left of them for the title "Y" where the axis writes it.
    a.left = MeasureAxisText(v, c) + (titles ? c.TextWidth("Y") + 10 : 0);
    // However small the picture is, the plot keeps a width and a height of at least one pixel.
    a.right = std::max(a.left + 1, W - 40);
    a.bottom = H - 3 * lineheight;
    a.top = std::min(2 * lineheight, a.bottom - 1);
    a.ymin = lo;
    a.ymax = hi;
    PlaceAxes(axes, a.left, a.top, a.right, a.bottom);
    Pen(c, canvas::clBlack, 1);
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(v, c, true, true, titles ? "Y" : "");
    DrawAxisText(h, c, true, true, titles ? "X" : "");
    axes.DrawGridLines();
    c.Font = ChartFont();
    return a;
}

}  // namespace

void DrawResidualScatter(tcanvas& c, int W, int H, const tresidumodel& model, bool join) {
    Clear(c, W, H);
    extended lo, hi;
    // Values that are practically equal get one unit of room on both sides, so the scale never has
    // zero height. Otherwise a tenth of the range is added at each end: 2 to 12 becomes 1 to 13,
    // and the next test lowers that 1 to 0.
    if (model.ymax - model.ymin < 1e-10L) {
        lo = model.ymin - 1;
        hi = model.ymax + 1;
    } else {
        lo = model.ymin - 0.1L * (model.ymax - model.ymin);
        hi = model.ymax + 0.1L * (model.ymax - model.ymin);
    }
    if (lo > 0) lo = 0;
    const tplotarea a = ResidualAxes(c, W, H, lo, hi, true);
    for (int i = 0; i < ResidualCount; ++i) {
        const int x = a.X(i), y = ClampToPixel(a.Y(model.y[size_t(i)]));
        Dot(c, x, y, 5, canvas::clBlue);
        if (join && i > 0) {
            Pen(c, canvas::clBlue, 3);
            // The rows go in unrounded, so the joining line is cut to the plot on its true slope.
            // The width returns to 1 afterwards, or the next dot would get a thick outline.
            DrawClippedRealLine(c, a.X(i - 1), a.Y(model.y[size_t(i - 1)]), x, a.Y(model.y[size_t(i)]), a.top, a.bottom);
            c.Pen.Width = 1;
        }
    }
    if (model.linedefined) {
        Pen(c, canvas::clFuchsia, 3);
        // The plot's left and right edges are x = 0 and x = 50, hence the intercept alone at one
        // end and 50 slopes added at the other.
        DrawClippedRealLine(c, a.left, a.Y(model.b0), a.right, a.Y(model.b0 + 50 * model.b1), a.top, a.bottom);
    }
    Pen(c, canvas::clBlack, 1);
}

void DrawResidualPlot(tcanvas& c, int W, int H, const tresidumodel& model, extended m) {
    Clear(c, W, H);
    c.Font = ChartFont();
    c.Brush.Style = canvas::bsClear;
    const std::string title = "Residual plot";
    c.TextOut((W - c.TextWidth(title)) / 2, 0, title);
    // Equal room above and below puts zero at half height. m must be greater than 0, since the
    // scale divides by 2m.
    const tplotarea a = ResidualAxes(c, W, H, -m, m, false);
    for (int i = 0; i < ResidualCount; ++i)
        Dot(c, a.X(i), ClampToPixel(a.Y(model.residual[size_t(i)])), 5, canvas::clBlue);
    Pen(c, canvas::clBlack, 2);
    const int y0 = ClampToPixel(a.Y(0));
    Line(c, a.left, y0, a.right, y0);
    Pen(c, canvas::clBlack, 1);
}

// ---- regression to the mean

int BarPictureWidth(int screenwidth) { return PersonCount * std::max(screenwidth, 20) / 20; }

void DrawBarPicture(tcanvas& c, const ttalentluck& model, const tbarview& view, int width, int offsetx) {
    const int H = c.Height(), visible = c.Width();
    Clear(c, visible, H);
    const int base = H - 20;
    // Twenty pixels stay free at the top and twenty below the base line for the numbers. When the
    // largest value is zero, all bars get height 0 instead of a division by zero.
    const extended unit = model.largest > 0 ? (H - 40) / model.largest : 0;
    const auto height = [&](extended v) { return ClampToPixel(v * unit); };
    c.Font.Size = 8;
    c.Brush.Style = canvas::bsClear;
    // Inverts the formula for `left` to skip the columns scrolled off to the left, and steps one
    // back because the integer divisions round. The product is taken in 64 bits, as offset times
    // count can outgrow an int.
    const int first = std::max(0, int(int64_t(offsetx) * PersonCount / std::max(width, 1)) - 1);
    for (int e = first; e < PersonCount; ++e) {
        // Each edge is computed from e itself, so rounding does not add up and a column ends
        // exactly where the next begins.
        const int left = e * width / PersonCount - offsetx;
        if (left > visible) break;
        const int right = (e + 1) * width / PersonCount - offsetx;
        Pen(c, canvas::clSilver, 1);
        Line(c, right, 0, right, H);
        // A negative order shows the people as stored; otherwise the table of that key tells who
        // stands in place e. The printed number stays the person's own.
        const int index = view.order < 0 ? e : model.orders[size_t(view.order)][size_t(e)];
        const tscoreperson& p = model.personen[size_t(index)];
        const std::string number = std::to_string(index + 1);
        c.Font.Color = canvas::clBlack;
        c.Brush.Style = canvas::bsClear;  // the dots of the column before leave a solid brush
        c.TextOut((left + right - c.TextWidth(number)) / 2, H - 18, number);
        // The two scores stand at one and two thirds of the column: edges 30 and 60 give 40 and
        // 50. Talent goes 3 pixels left of each and luck 3 pixels right, so the three bars stay
        // apart.
        const int x1 = (right + 2 * left) / 3, x2 = (left + 2 * right) / 3;
        const int talent = height(p.talent);
        if (view.talent) {
            Pen(c, canvas::clAqua, 2);
            Line(c, x1 - 3, base, x1 - 3, base - talent);
            Line(c, x2 - 3, base, x2 - 3, base - talent);
            if (view.order == KeyTalent) {
                Dot(c, x1 - 3, base - talent, 3, canvas::clAqua);
                Dot(c, x2 - 3, base - talent, 3, canvas::clAqua);
            }
        }
        const int luck1 = height(p.luck1), luck2 = height(p.luck2);
        if (view.luck) {
            Pen(c, canvas::clFuchsia, 2);
            Line(c, x1 + 3, base, x1 + 3, base - luck1);
            Line(c, x2 + 3, base, x2 + 3, base - luck2);
            if (view.order == KeyLuck1) Dot(c, x1 + 3, base - luck1, 3, canvas::clFuchsia);
            if (view.order == KeyLuck2) Dot(c, x2 + 3, base - luck2, 3, canvas::clFuchsia);
        }
        // The totals stack the rounded talent and luck heights.
        const int top1 = base - talent - luck1, top2 = base - talent - luck2;
        Pen(c, canvas::clBlack, 2);
        Line(c, x1, base, x1, top1);
        Line(c, x2, base, x2, top2);
        if (view.order == KeyScore1) Dot(c, x1, top1, 3, canvas::clBlack);
        if (view.order == KeyScore2) Dot(c, x2, top2, 3, canvas::clBlack);
        if (view.ranks) {
            c.Brush.Style = canvas::bsClear;
            // Turns the order round: a stored rank of PersonCount - 1 is shown as 1, and a stored
            // 0 as PersonCount.
            const std::string r1 = std::to_string(PersonCount - model.rank1[size_t(index)]);
            const std::string r2 = std::to_string(PersonCount - model.rank2[size_t(index)]);
            c.TextOut(x1 - c.TextWidth(r1) / 2, top1 - 17 - c.TextHeight(r1) / 2, r1);
            c.TextOut(x2 - c.TextWidth(r2) / 2, top2 - 17 - c.TextHeight(r2) / 2, r2);
        }
    }
    Pen(c, canvas::clBlack, 1);
}

void DrawTalentScatter(tcanvas& c, int W, int H, const ttalentluck& model, bool swapped, bool showline) {
    Clear(c, W, H);
    extended start = 0, step = 1;
    // A largest score of zero is replaced by 1, so the scale has some length. Both axes take the
    // same start and step.
    ChooseAxisStepLimited(0, 0, model.largest > 0 ? model.largest : 1, 5, start, step);
    t_assen axes;
    axes.canvas = &c;
    t_as& h = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    h.horizontal = true;
    for (t_as* a : {&h, &v}) {
        a->minimum = start;
        a->maximum = start + 5 * step;
        a->tickcount = 5;
    }
    c.Font = ChartFont();
    const int lineheight = c.TextHeight("h");
    const int left = 2 * MeasureAxisText(v, c);
    const int top = 10, bottom = std::max(top + 1, H - 3 * lineheight);
    const int right = std::max(left + 1, W - c.TextWidth("10000"));
    PlaceAxes(axes, left, top, right, bottom);
    Pen(c, canvas::clBlack, 1);
    axes.DrawFrame();
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(v, c, false, true, swapped ? "score 1" : "score 2");
    DrawAxisText(h, c, false, true, swapped ? "score 2" : "score 1");
    c.Font = ChartFont();
    const extended span = h.maximum - h.minimum;
    const auto X = [&](extended x) { return left + (x - h.minimum) / span * (right - left); };
    const auto Y = [&](extended y) { return bottom - (y - v.minimum) / span * (bottom - top); };
    Pen(c, canvas::clBlack, 1);
    // Because the axes share one scale, this diagonal is where the two scores are equal.
    Line(c, left, bottom, right, top);
    c.Brush.Style = canvas::bsClear;
    for (const tscoreperson& p : model.personen) {
        const extended a = swapped ? p.score2 : p.score1, b = swapped ? p.score1 : p.score2;
        const int x = ClampToPixel(X(a)), y = ClampToPixel(Y(b));
        c.Ellipse(x - 5, y - 5, x + 5, y + 5);
    }
    c.Font.SetBold(true);
    std::string legend = model.tr;
    if (showline && model.LinesDefined()) {
        // Swapping the axes also swaps the regression, as the line has to predict the vertical
        // score from the horizontal one. The legend changes with it, even when the line itself is
        // undefined and not drawn.
        const extended b = swapped ? model.b12 : model.b21, a = swapped ? model.a12 : model.a21;
        Pen(c, canvas::clGreen, 1);
        DrawClippedRealLine(c, X(0), Y(a), X(h.maximum), Y(a + b * h.maximum), top, bottom);
        legend = swapped ? model.t12 : model.t21;
    } else if (showline) {
        legend = swapped ? model.t12 : model.t21;
    }
    c.Brush.Style = canvas::bsClear;
    c.Font.Color = canvas::clBlack;
    c.TextOut(left, H - c.TextHeight("h") - 5, legend);
    Pen(c, canvas::clBlack, 1);
}

}  // namespace stats
