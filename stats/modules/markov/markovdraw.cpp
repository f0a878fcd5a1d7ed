/*
 * Draws a Markov chain as a graph of nodes and curved arrows, draws the chart of a run over its
 * steps, and maps mouse points back to nodes and arrows. DrawGraph hands each node to DrawNode,
 * which paints the node and then passes its nonzero arrows to DrawArrow. Drawing also writes to
 * the model: name rectangles, highlight flags and the corner points that HitTest reads, so a graph
 * must be drawn after a change before arrows can be hit where they appear. States, nodes and
 * arrows count from 1. DrawChart works apart from this, from the stored states of the run.
 */
#include "stats/modules/markov/markovdraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace stats::varsmarkov {

using canvas::tcanvas;
using canvas::TPoint;

namespace {

constexpr int D = walkerDotSize;

// A pixel from a real. Nodes dragged or read far off the diagram stay drawable: the coordinate is
// held well inside the integer range before it is rounded.
int Px(double v)
{
    // NaN is the one value unequal to itself. std::clamp would pass it through to the rounding, so
    // it is caught first.
    if (!(v == v)) return 0;
    return int(rtl::Round(std::clamp(v, -1e7, 1e7)));
}

struct tpointf {
    double x = 0, y = 0;
};

// The part of the segment within the canvas (and a pixel around it), by Liang and Barsky: the
// canvas walks every pixel of a thin line, so a node dragged or stored far away would otherwise
// cost millions of pixels an arrow.
bool ClipToCanvas(const tcanvas& c, tpointf& a, tpointf& b)
{
    // The limits lie two pixels outside the canvas. With a width of 100, a horizontal segment from
    // x = -50 to 150 gets t0 = 48/200 = 0.24 and t1 = 152/200 = 0.76, and is cut to run from -2 to
    // 102.
    const double left = -2, top = -2, right = c.Width() + 2.0, bottom = c.Height() + 2.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is no crossing to divide for: it is
        // either wholly outside or not limited by this edge.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge and raises the start; a positive
        // one means it leaves and lowers the end. Once the start passes the end, nothing is
        // visible.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new b is computed from the old a, so b has to be assigned before a is overwritten.
    b = {a.x + t1 * dx, a.y + t1 * dy};
    a = {a.x + t0 * dx, a.y + t0 * dy};
    return true;
}

void Segment(tcanvas& c, tpointf a, tpointf b)
{
    if (!ClipToCanvas(c, a, b)) return;
    c.MoveTo(Px(a.x), Px(a.y));
    c.LineTo(Px(b.x), Px(b.y));
}

void Arrowhead(tcanvas& c, tpointf tip, tpointf previous)
{
    const double dx = previous.x - tip.x, dy = previous.y - tip.y;
    const double length = std::hypot(dx, dy);
    // Without a direction there is no head to draw, and the division below would fail. The negated
    // test also turns away NaN.
    if (!(length > 0)) return;
    const double ux = dx / length, uy = dy / length;
    // The head reaches 15 pixels back along the shaft and 10 to either side. For a tip at (100,
    // 50) reached from (90, 50), the strokes end at (85, 60), (85, 40) and (85, 50).
    const tpointf back{tip.x + 15 * ux, tip.y + 15 * uy};
    Segment(c, tip, {back.x + 10 * uy, back.y - 10 * ux});
    Segment(c, tip, {back.x - 10 * uy, back.y + 10 * ux});
    Segment(c, tip, back);
}

// A node's centre on the canvas: one stored far off (a node the layout never placed, a damaged
// file) is held where the sums of its drawing cannot overflow.
int Place(int32_t v) { return std::clamp<int32_t>(v, -10000000, 10000000); }

void SetPen(tcanvas& c, bool red)
{
    c.Pen.Color = red ? canvas::clRed : canvas::clBlack;
    c.Pen.Width = red ? 2 : 1;
}

}  // namespace

// Overwrites the position, loop angle and loop size of every node. The half width and half height
// must already be set, because the loop size is derived from them.
void AutoLayout(tmatrix& m, int W, int H)
{
    const int n = m.dimension;
    auto place = [&](int i, int x, int y, int angle) {
        tpunt& p = m.nodes[size_t(i)];
        p.x = x;
        p.y = y;
        // Angles are in degrees with y growing downwards, as DrawArrow uses them: 0 puts the loop
        // to the right, 90 below, 180 to the left and 270 above.
        p.loopAngle = angle;
    };
    if (n == 1) {
        place(1, W / 2, H / 2, 0);
    } else if (n == 2) {
        place(1, W / 4, H / 2, 180);
        place(2, 2 * W / 4, H / 2, 0);
    } else if (n == 3) {
        place(1, W / 5, 2 * H / 3, 90);
        place(2, 2 * W / 5, H / 3, 270);
        place(3, 3 * W / 5, 2 * H / 3, 0);
    } else if (n >= 4) {
        // The nodes form a ring: the upper row runs left to right, the lower row right to left.
        // With n = 5 and W = 600, nodes 1 and 2 stand at x = 200 and 400, and nodes 3, 4 and 5 at
        // 450, 300 and 150.
        const int h = n / 2;
        for (int i = 1; i <= h; ++i) place(i, i * W / (h + 1), H / 3, 270);
        for (int i = h + 1; i <= n; ++i) place(i, (n - i + 1) * W / (n - h + 1), 2 * H / 3, 90);
        // The row ends turn their loops outwards: nodes 1 and n are at the left, h and h + 1 at
        // the right. This must follow the two loops above, which give those nodes 270 or 90.
        m.nodes[1].loopAngle = m.nodes[size_t(n)].loopAngle = 180;
        m.nodes[size_t(h)].loopAngle = m.nodes[size_t(h) + 1].loopAngle = 0;
    }
    for (int i = 1; i <= n; ++i) {
        tpunt& p = m.nodes[size_t(i)];
        p.loopSize = (p.loopAngle == 180 ? p.halfHeight : p.halfWidth) / 2 + 15;
    }
}

TPoint WalkerDotCentre(const tpunt& p, int o, bool running)
{
    // Dots stack five to a column, and a column is left blank after every 25. Dot 27 gets column
    // 27/5 + 27/25 = 6 and row 2.
    const int c = o / 5 + o / 25, r = o % 5;
    const int x = Place(p.x), y = Place(p.y), w = Place(p.halfWidth), h = Place(p.halfHeight);
    switch (p.dotSide) {
    case 0:
        return {x + c * D + D, y + h + r * D};
    case 1:
        return {x + c * D, y - h - r * D - D};
    case 3: {
        const int col = running ? c : o / 5;
        return {x + w + col * D + D, y - r * D};
    }
    default:
        return {x - w - c * D - D, y - r * D};
    }
}

// Traces half an ellipse from centre to centre, or a whole one for a loop, in a frame whose u axis
// points from F to T. Only the part between the two outlines is drawn. The hit corners are
// refreshed on the way, and the pen is left thin and black.
void DrawArrow(tverbinding& a, const tmatrix& m, tcanvas& c)
{
    SetPen(c, a.highlighted);
    const tpunt& F = m.nodes[size_t(a.fromState)];
    const tpunt& T = m.nodes[size_t(a.toState)];
    const double b = a.bulge;
    double d, C, S, bx, by;
    int last;
    if (&F != &T) {
        d = double(rtl::Round(std::hypot(double(F.x) - T.x, double(F.y) - T.y) / 2));
        const double dx = double(T.x) - F.x, dy = double(T.y) - F.y;
        if (dx != 0) {
            // atan covers only the right half plane, so half a turn is added when T lies to the
            // left. A vertical arrow is handled apart because dy / dx has no value there.
            const double theta = std::atan(dy / dx) + (dx < 0 ? std::numbers::pi : 0);
            C = std::cos(theta);
            S = std::sin(theta);
        } else {
            C = 0;
            S = dy > 0 ? 1 : -1;
        }
        bx = F.x;
        by = F.y;
        last = 90;
    } else {
        d = F.loopSize;
        const double angle = F.loopAngle * std::numbers::pi / 180;
        C = std::cos(angle);
        S = std::sin(angle);
        // The loop's ellipse is centred one and a half loop sizes from the node's centre: half of
        // d is added here and a whole d below. The curve thus starts and ends half a loop size
        // out.
        bx = double(rtl::Round(F.x + d * C / 2));
        by = double(rtl::Round(F.y + d * S / 2));
        last = 270;
    }
    const double cx = double(rtl::Round(bx + d * C)), cy = double(rtl::Round(by + d * S));
    // The hit area is the rotated box around the full ellipse, on both sides of the axis whatever
    // the bulge direction. An arrow from (0, 0) to (100, 0) with bulge 20 gets x from 0 to 100 and
    // y from -20 to 20.
    const double uv[4][2] = {{-d, -b}, {d, -b}, {d, b}, {-d, b}};
    for (int i = 0; i < 4; ++i) {
        const double u = uv[i][0], v = uv[i][1];
        a.hitCorners[size_t(i)] = {Px(u * C - v * S + cx), Px(u * S + v * C + cy)};
    }

    tpointf previous{double(F.x), double(F.y)};
    bool insideF = true, outsideT = true;
    for (int i = -90; i <= last; ++i) {
        const double rad = i * std::numbers::pi / 180;
        // The bulge is relative to the arrow's direction, so opposite arrows with the same flag do
        // not coincide: unflipped with bulge 20, (0, 0) to (100, 0) peaks at (50, -20) and the way
        // back at (50, 20).
        const double u = d * std::sin(rad), v = (a.flipped ? b : -b) * std::cos(rad);
        tpointf P{cx + u * C - v * S, cy + u * S + v * C};
        // The label sits above the curve's point at 0 degrees. It comes before the outline tests,
        // whose continue statements would otherwise skip it when that point lies inside F.
        if (i == 0) {
            const std::string text = FormatReal(-1, a.value);
            c.TextOut(Px(P.x) - c.TextWidth(text) / 2, Px(P.y) - c.TextHeight(text), text);
        }
        const bool in = F.Contains(P.x, P.y);
        // Points inside F are followed but not drawn. The first segment starts at the last of
        // them, so the arrow joins the outline without a gap.
        if (insideF) {
            if (!in) {
                Segment(c, previous, P);
                insideF = false;
            }
            previous = P;
            continue;
        }
        const bool out = !T.Contains(P.x, P.y);
        if (outsideT && out) {
            Segment(c, previous, P);
            previous = P;
            insideF = in;
            outsideT = out;
            continue;
        }
        // The curve has reached T: its boundary is found by halving.
        while (std::fabs(P.x - previous.x) + std::fabs(P.y - previous.y) > 1) {
            const tpointf M{(P.x + previous.x) / 2, (P.y + previous.y) / 2};
            if (T.Contains(M.x, M.y)) {
                P = M;
            } else {
                // P stays inside T while previous moves up to the outline, drawing each outside
                // half as it goes. The tip therefore ends within about a pixel of the boundary.
                Segment(c, previous, M);
                previous = M;
            }
        }
        Arrowhead(c, P, previous);
        break;
    }
    SetPen(c, false);
}

void DrawNode(tpunt& p, tmatrix& m, tcanvas& c, const tgraphview& view)
{
    const int x = Place(p.x), y = Place(p.y), w = std::clamp(p.halfWidth, -100000, 100000),
              h = std::clamp(p.halfHeight, -100000, 100000);
    // A node wholly off the canvas shows nothing but its arrows, which may cross the canvas.
    const int reach = std::abs(w) + std::abs(h) + 30 * D;
    const bool onCanvas = x + reach >= 0 && x - reach <= c.Width() && y + reach >= 0 && y - reach <= c.Height();
    const bool selected = p.index == view.selectedFrom || p.index == view.selectedTo;
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    SetPen(c, !view.running && selected);
    if (onCanvas) c.Ellipse(x - w, y - h, x + w, y + h);
    SetPen(c, false);

    const std::string& name = m.stateNames[size_t(p.index)];
    const int nw = c.TextWidth(name), nh = c.TextHeight(name);
    if (onCanvas) c.TextOut(x - nw / 2, y - nh, name);
    // Set even for a node off the canvas, which is why the name is measured outside the onCanvas
    // test.
    p.nameRect = {x - nw / 2, y - nh, x + nw / 2, y};

    // A negative step becomes a huge size_t and fails the comparison, so it shows the start vector
    // just as a step past the end does.
    const bool showValues = view.running && view.run && size_t(view.step) < view.run->states.size();
    const std::string value = showValues ? FormatReal(4, view.run->states[size_t(view.step)].values[size_t(p.index)])
                                         : FormatReal(-1, m.startVector.values[size_t(p.index)]);

    if (view.walkerDots && onCanvas) {
        auto dot = [&](int o, canvas::TColor colour) {
            const TPoint at = WalkerDotCentre(p, o, view.running);
            c.Brush.Color = colour;
            c.Pen.Color = canvas::clBlack;
            c.Ellipse(at.X - D / 2, at.Y - D / 2, at.X + D / 2, at.Y + D / 2);
        };
        if (view.running) {
            if (m.isStochastic && view.walkers) {
                int o = 0;
                // While running, a dot stands in the walker's present state but carries the colour
                // of the state it started from. Counting o only on a match packs the dots without
                // holes.
                for (int k = 0; k < walkerCount; ++k)
                    if (view.walkers->state[size_t(k)] == p.index) dot(o++, GroupColour(view.walkers->start[size_t(k)]));
            }
        } else {
            for (int o = 0; o < p.walkerCount; ++o) dot(o, GroupColour(p.index));
        }
    }
    c.Brush.Color = canvas::clWhite;
    if (onCanvas) c.TextOut(x - c.TextWidth(value) / 2, y, value);

    for (int k = 1; k <= m.dimension; ++k) {
        tverbinding& a = p.arrows[size_t(k)];
        if (a.value == 0) continue;
        // The arrow index k is the source state and the node holding the arrow is the target, so a
        // node's arrows are the incoming ones.
        a.highlighted = !view.running && k == view.selectedFrom && p.index == view.selectedTo;
        DrawArrow(a, m, c);
    }
}

void DrawGraph(tmatrix* m, tcanvas& c, const tgraphview& view)
{
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    if (!m) return;
    c.Font = ChartFont();
    for (int j = 1; j <= m->dimension; ++j) DrawNode(m->nodes[size_t(j)], *m, c, view);
    if (view.running) {
        const canvas::tfont kept = c.Font;
        c.Font.SetBold(true);
        c.Font.Size += 2;
        c.Brush.Color = canvas::clWhite;
        c.TextOut(0, 0, "Step " + std::to_string(view.step));
        c.Font = kept;
    }
}

// Even-odd rule: each edge crossed to the right of the point flips the answer. No corners gives
// false, since the loop body is not entered.
bool PointInPolygon(TPoint p, std::span<const tcorner> corners)
{
    bool inside = false;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const tcorner& a = corners[i];
        const tcorner& b = corners[j];
        // One end counts as above only when strictly greater, so a corner level with the point is
        // not counted twice and horizontal edges are skipped, which keeps the divisor below from
        // being zero.
        if ((a.y > p.Y) != (b.y > p.Y)) {
            const double xAt = a.x + double(p.Y - a.y) * (b.x - a.x) / double(b.y - a.y);
            if (p.X < xAt) inside = !inside;
        }
    }
    return inside;
}

bool PointStrictlyInRect(int x, int y, const rtl::TRect& r)
{
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

// A node hit fills the first field, an arrow hit the other two, as target and source. Arrows
// answer only to the right button. Each node is tested before its own arrows, and the first match
// in node order wins.
tgraphhit HitTest(const tmatrix& m, int x, int y, bool rightButton)
{
    for (int j = 1; j <= m.dimension; ++j) {
        const tpunt& p = m.nodes[size_t(j)];
        if (p.Contains(x, y)) return {j, 0, 0};
        if (!rightButton) continue;
        for (int k = 1; k <= m.dimension; ++k) {
            const tverbinding& a = p.arrows[size_t(k)];
            if (a.value != 0 && PointInPolygon({x, y}, a.hitCorners)) return {0, j, k};
        }
    }
    return {};
}

std::string PowerLabel(int block) { return block == 0 ? "M" : "M^" + std::to_string(block + 1); }

// ---------------------------------------------------------------- the chart

extended ChartStepAxisEnd(int step) { return step < 10 ? extended(10) : 5 * (step / 5 + 1) + 0.4999L; }

// Draws the run up to the chosen step, one line per shown state, with entry n + 1 as the total.
// The run must hold at least one state. On return axes keeps the ranges, the pixel positions and a
// pointer to the canvas, which has to outlive any later use of it.
void DrawChart(const tmatrix* m, tcanvas& c, const tchartview& view, t_assen& axes)
{
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    if (!m || !view.run) return;
    const int n = m->dimension;
    const int step = std::clamp(view.step, 0, int(view.run->states.size()) - 1);
    auto shown = [&](int i) { return size_t(i) < view.shown.size() && view.shown[size_t(i)]; };

    axes.canvas = &c;
    c.Font = ChartFont();
    t_as& h = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    h.horizontal = true;
    v.horizontal = false;
    h.fixedticks = true;
    h.minimum = 0.4999L;
    h.maximum = ChartStepAxisEnd(step);
    v.minimum = 0;
    extended highest = shown(n + 1) ? view.run->startTotal : view.run->runningMaximum;
    // States that overflowed (a matrix of huge values, a hundred steps on) would leave the scale
    // without an end to choose ticks for: the axis stops at a large finite value.
    if (std::isinf(highest) || highest > 1e300L) highest = 1e300L;
    v.maximum = RoundUpToAxisValue(highest);
    // A chart of zeros still gets a scale to draw on.
    if (!(v.maximum > v.minimum)) v.maximum = 1;
    h.tickcount = v.tickcount = 5;
    v.textheight = c.TextHeight("h");

    // The left margin depends on the vertical axis, so its range, tick count and text height are
    // set before this call.
    const int left = MeasureAxisText(v, c);
    const int top = 10;
    const int bottom = c.Height() - 3 * v.textheight;
    const int right = c.Width() - c.TextWidth("9999");
    h.x1 = left;
    h.x2 = right;
    h.y1 = h.y2 = bottom;
    v.x1 = v.x2 = left;
    v.y1 = top;
    v.y2 = bottom;
    axes.DrawAxes(false);
    const extended sx = (right - left) / (h.maximum - h.minimum), ox = left - h.minimum * sx;
    // sy is negative because pixels grow downwards. With top 10, bottom 210 and a range of 0 to 1,
    // sy is -200 and oy is 210, so 0.5 lands at 110.
    const extended sy = (top - bottom) / (v.maximum - v.minimum), oy = bottom - v.minimum * sy;
    auto X = [&](extended s) { return Px(double(sx * s + ox)); };
    // Values far above the top (a Leslie population that grows) are drawn only where they cross
    // the chart.
    auto Yf = [&](extended value) { return std::clamp(double(sy * value + oy), -1e7, 1e7); };
    axes.DrawFrame();

    c.Font = ChartFont();
    c.Brush.Color = canvas::clWhite;
    if (step < 22) {
        const int th = c.TextHeight("H");
        // The bounds round to whole steps: 0.5999 gives 1, and an end of 15.4999 gives 15, so no
        // label falls beyond the axis.
        for (int64_t s = rtl::Round(h.minimum + 0.1L); s <= rtl::Round(h.maximum); ++s) {
            const int px = X(extended(s));
            c.MoveTo(px, bottom);
            c.LineTo(px, bottom + 2);
            const std::string label = std::to_string(s);
            c.TextOut(px - c.TextWidth(label) / 2, bottom + 2, label);
        }
        const std::string title = " number";
        c.TextOut(right - c.TextWidth(title), bottom + th * 3 / 2, title);
    } else {
        DrawAxisText(h, c, false, true, " number");
    }
    DrawAxisText(v, c, false, true, "");

    const std::vector<tvector>& states = view.run->states;
    for (int i = 1; i <= n + 1; ++i) {
        if (!shown(i)) continue;
        c.Pen.Color = GroupColour(i);
        c.Pen.Width = 1;
        // Step 0 lies left of the axis minimum, so the start value is pinned to the left edge
        // instead of going through X. If it is the only step, a stub of 20 pixels makes it
        // visible.
        tpointf previous{double(left), Yf(states[0].values[size_t(i)])};
        if (step == 0) Segment(c, previous, {double(left + 20), previous.y});
        for (int s = 1; s <= step; ++s) {
            const tpointf next{double(X(s)), Yf(states[size_t(s)].values[size_t(i)])};
            Segment(c, previous, next);
            previous = next;
        }
    }
    c.Pen.Color = canvas::clBlack;
}

}  // namespace stats::varsmarkov
