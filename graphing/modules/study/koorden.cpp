/*
 * Computes the chords from a fixed point, the sweep of difference quotients and the geometry
 * needed to draw them. Both runs work alike: Start resets the state, then the caller repeats Step
 * until it returns false, each call adding to the tables. Function values are obtained through
 * ValueAt, which turns every failure into UnsetValue, and the table texts show that as
 * MissingText. The functions at the end keep no state and turn ranges and lines into pixels or new
 * ranges.
 */
#include "graphing/modules/study/koorden.h"

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/numbertext.h"

namespace graphing {

using canvas::TPoint;

// The middle tick's neighbour is the next one, or the previous one when the middle is the last:
// with two ticks t is 1 and n is 0. Ticks at 0, 1, 2, 3 and 4 give x0 = 2 and dx = 1.
tstartpoint ChooseStartPoint(const tticklist& ticks, extended xmin, extended xmax) {
    tstartpoint s;
    if (ticks.size() < 2) {
        // No tick spacing to go by: the middle of the range, a fifth of its width.
        s.x0 = (xmin + xmax) / 2;
        s.dx = std::fabs(xmax - xmin) / 5;
        // An empty or NaN range would give no usable width, and tkoorden::Step divides by it.
        if (!(s.dx > 0)) s.dx = 1;
        return s;
    }
    const size_t t = ticks.size() / 2;
    const size_t n = t + 1 < ticks.size() ? t + 1 : t - 1;
    s.x0 = ticks[t].label.empty() ? ticks[n].value : ticks[t].value;
    s.dx = std::fabs(ticks[n].value - ticks[t].value);
    return s;
}

extended ValueAt(const tfunctie& f, extended x, bool& ok) {
    ok = true;  // the evaluator only clears it
    const extended y = EvaluateFunctie(f, ok, x);
    // Infinity and NaN count as no value, even when the evaluator reports success.
    if (ok && !std::isfinite(y)) ok = false;
    return ok ? y : UnsetValue;
}

void tkoorden::Start(extended x, extended fx, extended width) {
    x0 = x;
    fx0 = fx;
    dx = width;
    k = ChordCount;
    chordvalid = false;
    rowsfilled = 0;
    dy.fill(UnsetValue);
    slope.fill(UnsetValue);
}

// Row r and k always add up to 11, so k = 10 fills row 1 with the widest chord. For f = x², x0 =
// 1, dx = 1 and k = 5, Q lies at 1.5 and the slope is 1.25 · 10 / 5 = 2.5.
bool tkoorden::Step(const tfunctie& f) {
    if (k <= 0) return false;
    const extended x1 = x0 + k * dx / 10;
    bool ok = false;
    fx1 = ValueAt(f, x1, ok);
    chordvalid = ok;
    const int r = ChordCount + 1 - k;
    if (ok) {
        slope[size_t(r - 1)] = (fx1 - fx0) * 10 / (k * dx);
        dy[size_t(r - 1)] = fx1 - fx0;
        // A zero width or an overflow spoils the quotient but not the rise, so the rise stays in
        // the table.
        if (!std::isfinite(slope[size_t(r - 1)])) slope[size_t(r - 1)] = UnsetValue;
    } else {
        slope[size_t(r - 1)] = UnsetValue;
        dy[size_t(r - 1)] = UnsetValue;
    }
    rowsfilled = r;
    // k already belongs to the next chord after this, which is why LastX1 and LastWidth10 add one
    // back.
    --k;
    return k > 0;
}

std::string tkoorden::CellText(int col, int row) const {
    if (row < 1 || row > rowsfilled) return {};
    const size_t i = size_t(row - 1);
    switch (col) {
        case 0: return NumberToText(-1, (ChordCount + 1 - row) * dx / 10);
        case 1: return dy[i] == UnsetValue ? MissingText : NumberToText(-1, dy[i]);
        default: return slope[i] == UnsetValue ? MissingText : NumberToText(4, slope[i]);
    }
}

// h is not reset here: it is the caller's setting and must not be zero, as the quotients divide by
// it.
void thellingfunctie::Start(extended from, extended to, const tticklist& axisticks) {
    points.clear();
    rows.clear();
    xmin = from;
    xmax = to;
    x = from;
    sweepstep = (to - from) / SweepSteps;
    ticks = axisticks;
    nexttick = 0;
    linesok = false;
}

// Evaluates at the tick's own value, not at the sweep's x, which may have passed it slightly. When
// only f(x + h) fails, the row still shows f and just the slope is missing.
thelling thellingfunctie::RowAt(const tfunctie& f, const tstreep& t) const {
    thelling row;
    row.x = t.label.empty() ? "0" : t.label;
    bool ok0 = false, ok1 = false;
    const extended y0 = ValueAt(f, t.value, ok0);
    row.fx = ok0 ? NumberToText(-1, y0) : MissingText;
    const extended y1 = ok0 ? ValueAt(f, t.value + h, ok1) : 0;
    const extended q = ok0 && ok1 ? (y1 - y0) / h : UnsetValue;
    row.slope = ok0 && ok1 && std::isfinite(q) ? NumberToText(4, q) : MissingText;
    return row;
}

bool thellingfunctie::Step(const tfunctie& f) {
    linesok = false;
    bool ok = false;
    fx = ValueAt(f, x, ok);
    // Where f has no value the sweep moves on without a point; a step below the resolution of x
    // ends the sweep, as below.
    while (!ok && x < xmax && sweepstep > 0) {
        const extended on = x + sweepstep;
        x = on > x ? on : xmax;
        fx = ValueAt(f, x, ok);
    }
    tpointobject p;
    p.x = x;
    if (ok) {
        bool ok1 = false;
        fxh = ValueAt(f, x + h, ok1);
        const extended m = ok1 ? (fxh - fx) / h : UnsetValue;
        // The magnitude test keeps a real quotient from being taken for the UnsetValue mark.
        if (ok1 && std::isfinite(m) && std::fabs(m) < UnsetValue) {
            p.y = m;
            linesok = true;
            // x moves on before Step returns, so the place of the moving lines is kept apart.
            linex = x;
        }
    }
    // A point without a quotient is stored too, with y left at UnsetValue; DrawSlopeDot skips it.
    points.push_back(p);
    // At most one row is made per step. If the sweep has jumped over several ticks, their rows
    // follow in the next steps, as long as the sweep lasts.
    if (nexttick < ticks.size() && x >= ticks[nexttick].value) {
        rows.push_back(RowAt(f, ticks[nexttick]));
        ++nexttick;
    }
    const extended next = x + sweepstep;
    // A step below the resolution of x would never reach the end.
    x = next > x ? next : xmax;
    return x < xmax;
}

std::vector<std::string> thellingfunctie::ColumnTexts(const tfunctie& f, const tticklist& axisticks, int col) const {
    std::vector<std::string> texts;
    for (const tstreep& t : axisticks) {
        if (col == 0) {
            texts.push_back(t.label);
            continue;
        }
        const thelling row = RowAt(f, t);
        const std::string& s = col == 1 ? row.fx : row.slope;
        // Missing values are left out, so the list can be shorter than the ticks and its positions
        // do not match them.
        if (s != MissingText) texts.push_back(s);
    }
    return texts;
}

bool ChordLineEnds(extended m, extended c, const tpixelmapping& mp, int width, int height, extended xmin,
                   extended xmax, TPoint& a, TPoint& b) {
    auto px = [&](extended x) { return ClampToScreen(x * mp.xscale + mp.xoffset); };
    auto py = [&](extended y) { return y * mp.yscale + mp.yoffset; };
    const int bottom = height - mp.bottommargin;
    // Where the line meets the top and the bottom of the graph area; the y range is the one the
    // mapping was laid out for.
    const extended ytop = (0 - mp.yoffset) / mp.yscale;
    // These are the y values at pixel rows 0 and bottom. With yscale -10, yoffset 200 and bottom
    // 200 they are 20 and 0; the line y = 2x then leaves through the top at x = 10.
    const extended ybottom = (bottom - mp.yoffset) / mp.yscale;
    // Handled apart because the clipping below divides by m.
    if (m == 0) {
        const extended y = py(c);
        if (!(y >= 0 && y <= bottom)) return false;
        a = TPoint{mp.leftmargin, ClampToScreen(y)};
        b = TPoint{width, ClampToScreen(y)};
        return true;
    }
    auto end = [&](extended x, int edge) {
        const extended y = py(m * x + c);
        if (y < 0) return TPoint{px((ytop - c) / m), 0};
        if (y > bottom) return TPoint{px((ybottom - c) / m), bottom};
        return TPoint{edge, ClampToScreen(y)};
    };
    // A sloping line wholly above or below the area yields the same edge point twice, and the
    // result is still true.
    a = end(xmin, mp.leftmargin);
    b = end(xmax, width);
    return true;
}

void equalunits(double dpiratio, int width, int height, extended xmin, extended xmax, extended& ymin, extended& ymax) {
    if (width <= 0 || height <= 0) return;
    const extended c = (ymin + ymax) / 2;
    // A picture of 400 by 200 pixels with x from 0 to 10 and ratio 1 gives d = 2.5: five units of
    // y over 200 pixels, the same 0.025 per pixel as x.
    const extended d = extended(dpiratio) / 2 * height * (xmax - xmin) / width;
    ymin = c - d;
    ymax = c + d;
}

int BaselineRow(const tpixelmapping& mp, int height, extended ymin, extended ymax) {
    if (ymax < 0) return 0;
    if (ymin > 0) return height - mp.bottommargin;
    return ClampToScreen(mp.yoffset);
}

tzoomlayout ZoomLayout(const tfunctie* f, extended x0, extended dx, extended fx0, extended aspect, int width,
                       int height) {
    tzoomlayout z;
    z.dx = dx;
    z.f1 = fx0;
    if (f) {
        // Widest chord first, stopping at the first Q where f has a value. If none has, the given
        // dx and fx0 remain.
        for (int k = ChordCount; k >= 1; --k) {
            bool ok = false;
            const extended y = ValueAt(*f, x0 + k * dx / 10, ok);
            if (ok) {
                z.dx = k * dx / 10;
                z.f1 = y;
                break;
            }
        }
    }
    const extended w = z.dx;
    // A tenth of the width is left on P's outer side. A negative width mirrors the range, so xmin
    // stays below xmax.
    auto xrange = [&](extended q) {
        if (w >= 0) {
            z.xmin = x0 - 0.1L * w;
            z.xmax = x0 + 1.1L * w * q;
        } else {
            z.xmin = x0 + 1.1L * w * q;
            z.xmax = x0 - 0.1L * w;
        }
    };
    xrange(1);
    const extended ratio = width > 0 ? extended(height) / width : 1;
    extended r = ratio * aspect * (z.xmax - z.xmin);
    const extended lo = std::min(fx0, z.f1), hi = std::max(fx0, z.f1);
    // A rise that nearly fills the height widens the x range: with r = 1.2 and a rise of 2.4, q is
    // 2 and the range grows from 1.2 w to 2.3 w. P then stands a tenth from the bottom for a rise,
    // a tenth from the top for a fall.
    if (r > 0 && hi - lo >= 0.9L * r) {
        const extended q = std::min<extended>((hi - lo) / r, 3);
        xrange(q);
        r = ratio * aspect * (z.xmax - z.xmin);
        z.ymin = fx0 <= z.f1 ? fx0 - 0.1L * r : fx0 - 0.9L * r;
    } else {
        // Otherwise the pair is centred, with equal room above and below.
        z.ymin = lo - (r - (hi - lo)) / 2;
    }
    z.ymax = z.ymin + r;
    if (!(z.ymax > z.ymin)) {
        // A flat pair in a window of no height: a unit around it.
        z.ymin = lo - 0.5L;
        z.ymax = lo + 0.5L;
    }
    return z;
}

}  // namespace graphing
