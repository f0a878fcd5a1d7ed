/*
 * Draws the increments of a function over steps of h, as posts, bars or stairs together with its
 * graph, and supplies the texts of the matching table. ToenameIncrements walks the range and
 * evaluates the function; DrawToename first has the axes drawn, which fills the pixel mapping
 * everything else relies on, then draws the steps and lays axes and graph over them. The largest
 * increment met on the way decides the number of digits, which is returned with the mapping. The
 * table cells evaluate the function themselves and share no state with the drawing.
 */
#include "graphing/modules/study/toename.h"

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

using namespace canvas;

namespace {

// Rise also serves an increment of exactly 0, since the drawing picks it for delta >= 0.
inline constexpr TColor Rise = RGB(0, 255, 0);
inline constexpr TColor Fall = RGB(255, 0, 0);
inline constexpr TColor Post = RGB(0, 0, 255);
inline constexpr TColor Tread = RGB(128, 128, 128);

void Disc(tcanvas& c, TPoint p, int r, TColor colour) {
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    // The extra pixel makes the box 2r + 1 on a side, with p in its middle.
    c.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2, TColor colour) {
    c.Pen.Color = colour;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

long ToenameStepCount(extended xmin, extended xmax, extended h) {
    const extended n = std::nearbyint((xmax - xmin) / h);
    // Written as a negation so that NaN fails it too: h = 0 gives infinity or NaN, which cannot be
    // converted to long. The maximum returned instead makes ToenameIncrements refuse the range.
    if (!(std::fabs(n) < 1e18L)) return MaxToenameSteps;
    return long(n);
}

std::vector<tincrement> ToenameIncrements(const tfunctie& f, extended x0, extended h, extended xmin, extended xmax) {
    std::vector<tincrement> steps;
    // A step that is zero, negative or NaN would never reach xmax; such a step, or too many of
    // them, gives an empty list.
    if (!(h > 0) || ToenameStepCount(xmin, xmax, h) >= MaxToenameSteps) return steps;
    // The jump below stays on the grid of x0: with x0 = 0, h = 2 and xmin = 7 it lands on floor(5
    // / 2) * 2 = 4.
    extended x = x0;
    // Steps wholly left of the range are not seen: a start far to the left would otherwise walk
    // (and evaluate) without end before the first step that shows.
    if (x + h < xmin) x = x0 + std::floor((xmin - h - x0) / h) * h;
    // Runs one step past xmax, so the right edge is covered too: from 0 to 10 with h = 1 the last
    // step starts at 10.
    while (x < xmax + h) {
        tincrement s;
        s.x = x;
        // The evaluator only clears its flag.
        bool ok0 = true, ok1 = true;
        s.y0 = EvaluateFunctie(f, ok0, x);
        if (ok0) s.y1 = EvaluateFunctie(f, ok1, x + h);
        s.ok = ok0 && ok1;
        // Steps without a value are still added, so a caller must test ok before using delta.
        if (s.ok) s.delta = s.y1 - s.y0;
        steps.push_back(s);
        const extended next = x + h;
        if (next == x) break;  // h is below the resolution of x here
        x = next;
    }
    return steps;
}

// The dots shrink as the steps crowd together: a letter height of 24 gives 6 up to 20 steps, then
// 4, 3 and 2. The minimum of 2 keeps them visible with small letters.
int ToenameDotSize(int letterheight, extended xmin, extended xmax, extended h) {
    const extended n = std::fabs((xmax - xmin) / h);
    int q = letterheight / 4;
    if (n > 40) q = letterheight / 10;
    else if (n > 30) q = letterheight / 8;
    else if (n > 20) q = letterheight / 6;
    return std::max(q, 2);
}

int ToenameDigits(extended h, extended largest, bool manydecimals) {
    int digits = LeadingZeros(h);
    // The largest increment is 0 when nothing was drawn or the function is constant; it then asks
    // for no digits of its own.
    int e = largest > 0 ? LeadingZeros(largest) : 0;
    if (manydecimals) e += 3;
    else e = std::max(e, 2);
    digits = std::max(digits, e);
    if (manydecimals) digits = std::max(digits, 4);
    return digits;
}

ttoenamedrawing DrawToename(tbitmap& picture, t_assen& axes, const tfunctie* f, const ttoenamesettings& s) {
    ttoenamedrawing result;
    tcanvas& c = picture.Canvas();
    const int w = picture.Width(), ht = picture.Height();
    // Resets the font before TextHeight is used for the dot size, and the pen and brush before the
    // background is filled.
    c.Font = tfont{};
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(TRect{0, 0, w, ht});
    c.Pen.Color = clBlue;
    c.Brush.Style = bsClear;
    c.Rectangle(0, 0, w - 1, ht - 1);
    c.Pen = tpen{};
    c.Brush = tbrush{};
    const extended xmin = axes.xmin, xmax = axes.xmax, ymin = axes.ymin, ymax = axes.ymax;
    bool xdecades = false, ydecades = false;
    DrawAxes(axes, w, ht, xmin, xmax, ymin, ymax, false, false, xdecades, ydecades);
    tpixelmapping& m = result.mapping;
    DrawAxesFull(axes, w, ht, c, xmin, xmax, ymin, ymax, false, false, m);
    const extended h = s.h;
    const int q = ToenameDotSize(c.TextHeight("H"), xmin, xmax, h);
    if (f) {
        extended hi = 0;
        result.busy = ToenameStepCount(xmin, xmax, h) > BusyToenameSteps;
        auto px = [&](extended x) { return ClampToScreen(x * m.xscale + m.xoffset); };
        auto py = [&](extended y) { return ClampToScreen(y * m.yscale + m.yoffset); };
        const int zero = py(0);
        c.Pen.Width = 1;
        for (const tincrement& step : ToenameIncrements(*f, s.x0, h, xmin, xmax)) {
            if (!step.ok) continue;
            ++result.steps;
            const int px0 = px(step.x), py0 = py(step.y0), px1 = px(step.x + h);
            const extended delta = step.delta;
            // The stairs end at the function's own value, the other types at the increment
            // measured from zero. As an average it is divided by h: 1 over a step of 0.5 is drawn
            // at 2.
            const int pyd = s.type == tdiagramtype::graphsteps ? py(step.y1) : py(s.average ? delta / h : delta);
            const int r = s.type == tdiagramtype::graphsteps ? q * 3 / 2 : q;
            if (s.type != tdiagramtype::graphsteps) Disc(c, TPoint{px0, py0}, q, clBlack);
            hi = std::max(hi, std::fabs(delta));
            const TColor colour = delta >= 0 ? Rise : Fall;
            switch (s.type) {
                case tdiagramtype::lampposts:
                    // Posts 2 pixels apart or less would run together into a solid area, so only
                    // their dots are drawn.
                    if (m.xscale * h > 2) Line(c, px1, zero, px1, pyd, Post);
                    Disc(c, TPoint{px1, pyd}, r, colour);
                    break;
                case tdiagramtype::bars: {
                    c.Brush.Color = colour;
                    c.Brush.Style = bsSolid;
                    // A black outline would fill a bar narrower than 5 pixels, so that one takes
                    // the colour of its inside.
                    c.Pen.Color = px1 - px0 >= 5 ? clBlack : colour;
                    // Steps narrower than a pixel have no width for a rectangle and become a
                    // vertical line.
                    if (px0 == px1) {
                        c.MoveTo(px1, zero);
                        c.LineTo(px1, pyd);
                    } else {
                        c.Rectangle(std::min(px0, px1), std::min(zero, pyd), std::max(px0, px1), std::max(zero, pyd));
                    }
                    // An increment of 0 gives a bar without height, so a short line one pixel
                    // above the function value marks the step.
                    if (delta == 0) {
                        c.MoveTo(px1, py0 - 1);
                        c.LineTo(px0, py0 - 1);
                    }
                    break;
                }
                case tdiagramtype::graphsteps:
                    Line(c, px0, py0, px1 + 5 * q, py0, Tread);
                    Line(c, px1, py0, px1, pyd, Post);
                    Disc(c, TPoint{px1, pyd}, r, colour);
                    break;
            }
        }
        c.Pen = tpen{};
        c.Brush = tbrush{};
        result.digits = ToenameDigits(h, hi, s.manydecimals);
    }
    // The axes, ticks and labels over the bars; the grid stays under them.
    const int32_t grid = axes.grid;
    // The axes belong to the caller, so the grid is switched off only for this second pass and put
    // back right after it.
    axes.grid = 0;
    DrawAxesFull(axes, w, ht, c, xmin, xmax, ymin, ymax, false, false, m);
    axes.grid = grid;
    if (f) {
        c.Pen.Width = std::max(s.penwidth, 1);
        PlotFunctie(*f, PlotAreaOf(m, w, ht, xmin, xmax, ymin, ymax, false, false), c, clBlack, xmin, xmax);
        c.Pen = tpen{};
        DrawAxisLabels(c, m);
    }
    return result;
}

extended ToenameRowX(extended tablestart, extended h, int row) {
    // Row 1 shows the start cut off towards zero to a multiple of h: 2.3 with h = 0.5 gives 2, and
    // row 3 then shows 3.
    return std::trunc(tablestart / h) * h + extended(row - 1) * h;
}

std::string ToenameCellText(const tfunctie& f, int col, int row, extended tablestart, const ttoenamesettings& s,
                            int digits, int& sign) {
    // The sign stays 0 in the first two columns and where the increment has no value.
    sign = 0;
    const extended h = s.h;
    const extended x = ToenameRowX(tablestart, h, row);
    if (col == 0) return NumberToText(digits, x);
    bool ok0 = true;
    const extended y0 = EvaluateFunctie(f, ok0, x);
    if (col == 1) return ok0 ? NumberToText(digits, y0) : std::string("****");
    bool ok1 = true;
    // The second value is evaluated only if the first exists, as the difference needs both.
    const extended y1 = ok0 ? EvaluateFunctie(f, ok1, x + h) : 0;
    if (!ok0 || !ok1) return "****";
    const extended d = s.average ? (y1 - y0) / h : y1 - y0;
    sign = d > 0 ? 1 : d < 0 ? -1 : 0;
    return NumberToText(digits, d);
}

// Snaps to the nearest multiple of h: 2.3 with h = 0.5 gives 4.6, rounded to 5, so 2.5.
extended ToenameClickStart(extended x, extended h) { return std::nearbyint(x / h) * h; }

}  // namespace graphing
