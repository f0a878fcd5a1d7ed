#include "stats/modules/tests/hypothesisdraw.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

constexpr extended Pi = 3.14159265358979323846264338327950288L;

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// One text line of the chart font: its height plus its external leading.
int TextLine(tcanvas& c) {
    c.Font = ChartFont();
    const TTextMetric m = c.GetTextMetrics();
    return m.tmHeight + m.tmExternalLeading;
}

// An axis over min .. max with the rounded scale of ChooseAxisScale at the precision; fixed
// ticks from the rounded start.
void ScaleAxis(t_as& axis, int precision, extended min, extended max, bool fromzero) {
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(precision, min, max, start, second, count);
    axis.minimum = fromzero ? 0 : start;
    axis.maximum = start + count * (second - start);
    axis.tickcount = std::max(1, count);
    axis.fixedticks = true;
    if (!(axis.maximum > axis.minimum)) axis.maximum = axis.minimum + 1;
}

// Half the width of the label at one end of a horizontal axis with fixed ticks, written centred
// under that end: the room the picture keeps beside the end so that the label stands whole (a
// mean of many digits gives labels wider than the margins).
int HalfEndLabel(tcanvas& c, extended v) {
    c.Font = ChartFont();
    tenlargedfont font(c);
    return (c.TextWidth(AxisLabel(v)) + 1) / 2 + 4;
}

// The vertical axis: the left margin is its label width, or the room the horizontal axis's first
// label needs, its top 10 pixels below the top.
void PlaceVertical(t_assen& axes, tcanvas& c, int bottom) {
    t_as& v = axes.verticalaxis;
    c.Font = ChartFont();
    int margin = MeasureAxisText(v, c);
    const t_as& h = axes.horizontalaxis;
    if (h.fixedticks && h.maximum > h.minimum) margin = std::max(margin, HalfEndLabel(c, h.minimum));
    v.x1 = v.x2 = margin;
    v.y1 = 10;
    v.y2 = bottom;
    DrawAxisText(v, c, true, true, "");
}

int Px(extended v) { return ClampToPixel(v); }

// The pixel column of a value on the horizontal axis, and the row of a height on the vertical.
int XOf(const t_assen& axes, extended value) {
    const t_as& h = axes.horizontalaxis;
    return Px(h.x1 + (value - h.minimum) / (h.maximum - h.minimum) * (h.x2 - h.x1));
}
int YOf(const t_assen& axes, extended height) {
    const t_as& v = axes.verticalaxis;
    return Px(v.y2 - height / v.maximum * (v.y2 - v.y1));
}

void StoreMap(const t_assen& axes, ttestpicture& picture) {
    const t_as& h = axes.horizontalaxis;
    if (h.x2 == h.x1) return;
    picture.pixelschaal = (h.maximum - h.minimum) / (h.x2 - h.x1);
    picture.pixelbegin = h.minimum - h.x1 * picture.pixelschaal;
    picture.mapped = true;
}

void Marker(tcanvas& c, const t_assen& axes, extended value, ttestpicture& picture) {
    const int x = XOf(axes, value);
    DrawObservedMarker(c, x, axes.horizontalaxis.y1, axes.verticalaxis.y1);
    picture.marker = true;
    picture.lijnx = x;
}

// The black frame of the chart area, without filling it.
void Frame(tcanvas& c, const t_assen& axes) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    DrawPanelRect(axes.ChartArea(), c);
    c.Pen.Color = clBlack;
    Line(c, axes.horizontalaxis.x1, axes.horizontalaxis.y1, axes.horizontalaxis.x2 + 1, axes.horizontalaxis.y1);
}

// Ticks and labels of a count axis 0 .. last whose bars sit between left and right: the label
// step is 5, 10, 25 or 50 by the range; up to 19 every count is labelled. A range far wider than
// the axis in pixels gets one small tick per pixel and no label over another.
void CountTicks(tcanvas& c, const t_assen& axes, int32_t last, ttestpicture& picture) {
    const t_as& h = axes.horizontalaxis;
    const int left = h.x1, right = h.x2, y = h.y1;
    const int step = last <= 49 ? 5 : last <= 199 ? 10 : last <= 499 ? 25 : 50;
    tenlargedfont font(c);
    const int th = c.TextHeight("0");
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    auto column = [&](int64_t i) {
        return int(rtl::Round(((2 * i + 1) * extended(right) + (2 * extended(last) - 2 * i + 1) * left) /
                              (2 * extended(last) + 2)));
    };
    auto label = [&](int64_t i) {
        const int p = column(i);
        Line(c, p, y, p, y + 5);
        const std::string t = rtl::IntToStr(i);
        c.TextOut(p - c.TextWidth(t) / 2, y + 15 - th / 2, t);
        picture.labels.push_back({p, t});
    };
    const bool dense = last > 20000;
    if (!dense) {
        // Labels a step apart while they fit; where they would run into each other (a mean in
        // the thousands), a multiple of the step that leaves room for the widest. Small ticks
        // mark every count, or every step, where they stand 3 pixels apart.
        const extended pitch = extended(right - left) / (extended(last) + 1);
        const int gap = c.TextWidth(rtl::IntToStr(last)) + 6;
        int64_t per = step;
        if (last > 19 && per * pitch < gap) per = int64_t(std::ceil(gap / pitch / step)) * step;
        const int64_t minor = pitch >= 3 ? 1 : step * pitch >= 3 ? step : per;
        for (int32_t i = 0; i <= last; ++i) {
            if (last <= 19 || (i % per == 0 && i <= last - per) || i == last)
                label(i);
            else if (i % minor == 0) {
                const int p = column(i);
                Line(c, p, y, p, y + 2);
            }
        }
    } else {
        for (int p = left; p <= right; ++p) Line(c, p, y, p, y + 2);
        const int gap = c.TextWidth(rtl::IntToStr(last)) + 6;
        const int64_t per = std::max<int64_t>(
            step, int64_t(std::ceil(extended(last) * gap / std::max(1, right - left) / step)) * step);
        for (int64_t i = 0; i <= int64_t(last) - per; i += per) label(i);
        label(last);
    }
    c.Brush.Style = bsSolid;
}

// The axes of a count page: the vertical axis (its scale set) with its bottom `below` pixels above
// the picture's bottom, and the count axis -0.5 .. last + 0.5 from the left margin to the width
// less that of the last count, with its ticks and labels.
void PlaceCountAxes(t_assen& axes, tcanvas& c, const tbitmap& bitmap, int below, int32_t last, ttestpicture& picture) {
    PlaceVertical(axes, c, bitmap.Height() - below);
    t_as& h = axes.horizontalaxis;
    h.minimum = -0.5L;
    h.maximum = last + 0.5L;
    h.x1 = axes.verticalaxis.x1;
    c.Font = ChartFont();
    h.x2 = bitmap.Width() - c.TextWidth(rtl::IntToStr(last));
    h.y1 = h.y2 = axes.verticalaxis.y2;
    c.Pen = tpen{};
    Line(c, h.x1, h.y1, h.x2, h.y1);
    CountTicks(c, axes, last, picture);
}

// Bars of the counts 0 .. last: bar i from the right edge of bar i - 1 to
// round(((i + 1) right + (last - i) left) / (last + 1)), as high as prob(i), red where red(i),
// else blue; narrow bars (under 4 pixels) take the fill colour as their outline. Bars before
// first have no height and are not drawn.
void CountBars(tcanvas& c, const t_assen& axes, int32_t first, int32_t last,
               const std::function<extended(int32_t)>& prob, const std::function<bool(int32_t)>& red) {
    const t_as& h = axes.horizontalaxis;
    const extended left = h.x1, right = h.x2;
    const int axis = h.y1;
    const bool narrow = (right - left) / (extended(last) + 1) < 4;
    auto edge = [&](int64_t i) {  // right edge of bar i
        return int(rtl::Round(((i + 1) * right + (extended(last) - i) * left) / (extended(last) + 1)));
    };
    int previous = first <= 0 ? h.x1 : edge(first - 1);
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    for (int32_t i = std::max(0, first); i <= last; ++i) {
        const int next = edge(i);
        const int top = YOf(axes, prob(i));
        const TColor colour = red(i) ? clRed : clBlue;
        if (next > previous && top < axis) {
            c.Brush.Color = colour;
            if (narrow) {
                c.FillRect(Rect(previous, top, next, axis));
            } else {
                c.Pen.Color = clBlack;
                c.Rectangle(previous, top, next + 1, axis + 1);
            }
        }
        previous = next;
    }
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
}

// The area under a density between a and b (held to the axis), filled in the colour, with a
// line of that colour along the axis under it.
void FillUnder(tcanvas& c, const t_assen& axes, const std::function<extended(extended)>& density, extended a,
               extended b, TColor colour) {
    const t_as& h = axes.horizontalaxis;
    a = std::max(a, h.minimum);
    b = std::min(b, h.maximum);
    if (!(b > a)) return;
    const int xa = XOf(axes, a), xb = XOf(axes, b), axis = h.y1;
    const int steps = std::max(2, xb - xa);
    std::vector<TPoint> points;
    points.reserve(size_t(steps) + 3);
    points.push_back({xa, axis});
    for (int j = 0; j <= steps; ++j) {
        const extended x = a + (b - a) * j / steps;
        points.push_back({XOf(axes, x), YOf(axes, density(x))});
    }
    points.push_back({xb, axis});
    const TRect area = axes.ChartArea();
    c.SetClipRect(Rect(area.Left, area.Top, area.Right + 1, area.Bottom + 1));
    c.Pen.Style = psClear;
    c.Brush.Style = bsSolid;
    c.Brush.Color = colour;
    c.Polygon(points);
    c.Pen.Style = psSolid;
    c.ResetClip();
    c.Pen.Color = colour;
    Line(c, xa, axis, xb + 1, axis);
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
}

void Curve(tcanvas& c, const t_assen& axes, const std::function<extended(extended)>& density, int points,
           TColor colour) {
    const t_as& h = axes.horizontalaxis;
    std::vector<TPoint> line;
    line.reserve(size_t(points));
    for (int j = 0; j < points; ++j) {
        const extended x = h.minimum + (h.maximum - h.minimum) * j / (points - 1);
        line.push_back({XOf(axes, x), YOf(axes, density(x))});
    }
    c.Pen = tpen{};
    c.Pen.Color = colour;
    c.Polyline(line);
    c.Pen.Color = clBlack;
}

// Vertical lines at both ends of the horizontal axis from the axis to one pixel above the curve.
void EndLines(tcanvas& c, const t_assen& axes, const std::function<extended(extended)>& density) {
    const t_as& h = axes.horizontalaxis;
    c.Pen = tpen{};
    for (extended x : {h.minimum, h.maximum}) {
        const int px = XOf(axes, x);
        Line(c, px, h.y1, px, YOf(axes, density(x)) - 1);
    }
}

// The tails of a p-value on a continuous page: the boundary value and, two-sided with the
// switch, its mirror; which tails are red by the side and the switch.
void PValueTails(tcanvas& c, const t_assen& axes, const std::function<extended(extended)>& density, int side,
                 bool twosidedcolors, extended value, extended centre) {
    const t_as& h = axes.horizontalaxis;
    bool lefttail, righttail;
    extended lo = value, hi = value;
    if (twosidedcolors) {
        if (side == BothSides) {
            lo = std::min(value, 2 * centre - value);
            hi = std::max(value, 2 * centre - value);
        }
        lefttail = side == LeftSide || side == BothSides;
        righttail = side == RightSide || side == BothSides;
    } else {
        lefttail = side == LeftSide || (side == BothSides && value < centre);
        righttail = !lefttail;
    }
    if (lefttail) FillUnder(c, axes, density, h.minimum, lo, clRed);
    if (righttail) FillUnder(c, axes, density, hi, h.maximum, clRed);
}

}  // namespace

void ClearTestPicture(tbitmap& bitmap) {
    tcanvas& c = bitmap.Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.Pen = tpen{};
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    c.Font = ChartFont();
}

void DrawObservedMarker(tcanvas& c, int x, int axisy, int top) {
    c.Pen = tpen{};
    c.Pen.Width = 2;
    Line(c, x, axisy, x, top);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    const int w = c.TextWidth("h");
    const TPoint triangle[] = {{x - w, top}, {x, top + 2 * w}, {x + w, top}};
    c.Polygon(triangle);
    c.Brush.Color = clWhite;
}

// ------------------------------------------------------------------------------- binomial
ttestpicture DrawBinomialTest(const tbinomialtest& t, tbitmap& bitmap) {
    ttestpicture picture;
    ClearTestPicture(bitmap);
    if (!t.graph || t.n < 2) return picture;
    tcanvas& c = bitmap.Canvas();
    const int32_t n = t.n;
    const int line = TextLine(c);
    t_assen axes;
    axes.canvas = &c;
    ScaleAxis(axes.verticalaxis, 4, 0, 1.2L * t.peak, true);
    PlaceCountAxes(axes, c, bitmap, 3 * line, n, picture);
    StoreMap(axes, picture);
    const std::vector<extended>& probs = t.Probabilities();
    CountBars(
        c, axes, 0, n, [&](int32_t i) { return probs[size_t(i)]; },
        [&](int32_t i) { return i <= t.redupto || i >= t.redfrom; });
    const extended sd = std::sqrt(n * t.nulp * (1 - t.nulp));
    if (t.normalcurve && sd > 0) axes.DrawNormalCurve(false, clGreen, n * t.nulp, sd, false);
    Frame(c, axes);
    if (t.marker) Marker(c, axes, t.k, picture);
    picture.chart = axes.ChartArea();
    return picture;
}

// ------------------------------------------------------------------------------- z-test
ttestpicture DrawZTest(const tztest& t, tbitmap& bitmap) {
    ttestpicture picture;
    ClearTestPicture(bitmap);
    if (!t.graph) return picture;
    tcanvas& c = bitmap.Canvas();
    const extended se = t.standaardfout, mu0 = t.nulmu;
    const int line = TextLine(c);
    t_assen axes;
    axes.canvas = &c;
    ScaleAxis(axes.verticalaxis, 4, 0, 1.1L / (std::sqrt(2 * Pi) * se), true);
    ScaleAxis(axes.horizontalaxis, DecimalsToFirstDigit(t.xeind - t.xbegin), t.xbegin, t.xeind, false);
    PlaceVertical(axes, c, bitmap.Height() - 4 * line);
    t_as& h = axes.horizontalaxis;
    h.x1 = axes.verticalaxis.x1;
    c.Font = ChartFont();
    h.x2 = bitmap.Width() - std::max(c.TextWidth("10000"), HalfEndLabel(c, h.maximum));
    h.y1 = h.y2 = axes.verticalaxis.y2;
    DrawAxisText(h, c, true, true, "");
    int endx = 0;
    const int th = c.TextHeight("X");
    c.Brush.Style = bsClear;
    DrawSymbolText(h.x2 + 20, h.y1 - th / 2, c, endx, "{\\bar X}");
    c.Brush.Style = bsSolid;
    StoreMap(axes, picture);

    auto density = [&](extended x) {
        const extended z = (x - mu0) / se;
        return std::exp(-z * z / 2) / (se * std::sqrt(2 * Pi));
    };
    Frame(c, axes);
    if (t.drawchoice == DrawCriticalRegion) {
        if (t.zlinks != MissingReal) FillUnder(c, axes, density, h.minimum, t.zlinks, clRed);
        if (t.zrechts != MissingReal) FillUnder(c, axes, density, t.zrechts, h.maximum, clRed);
    } else {
        PValueTails(c, axes, density, t.side, t.switches.twosidedcolors, t.m, mu0);
    }
    axes.DrawNormalCurve(false, clBlack, mu0, se, false);
    c.Pen = tpen{};
    Line(c, h.x1, h.y1, h.x2 + 1, h.y1);
    EndLines(c, axes, density);
    Marker(c, axes, t.m, picture);

    // The z scale two lines below the axis, over the same columns.
    const int zy = h.y1 + 2 * line;
    Line(c, h.x1, zy, h.x2, zy);
    const extended zlo = (h.minimum - mu0) / se, zhi = (h.maximum - mu0) / se;
    const int64_t rhi = rtl::Round(zhi), rlo = rtl::Round(zlo);
    const int64_t step = rhi < 10 ? 1 : rhi < 20 ? 3 : std::max<int64_t>(1, rhi / 5);
    {
        tenlargedfont font(c);
        c.Brush.Style = bsClear;
        int64_t z = rlo >= 0 ? (rlo + step - 1) / step * step : -((-rlo) / step * step);
        for (; z <= rhi; z += step) {
            const int px = XOf(axes, mu0 + z * se);
            if (px <= h.x1 || px >= h.x2) continue;
            Line(c, px, zy, px, zy - 5);
            const std::string label = rtl::IntToStr(z);
            c.TextOut(px - c.TextWidth(label) / 2, zy + line / 2, label);
        }
        c.TextOut(h.x2 + 10, zy - c.TextHeight("z") / 2, "z");
        c.Brush.Style = bsSolid;
    }
    picture.chart = axes.ChartArea();
    return picture;
}

// ------------------------------------------------------------------------------- t-test
ttestpicture DrawTTest(const tttest& t, tbitmap& bitmap) {
    ttestpicture picture;
    ClearTestPicture(bitmap);
    if (!t.graph) return picture;
    tcanvas& c = bitmap.Canvas();
    const int32_t df = t.n - 1;
    const extended tv = t.tgetal;
    const extended unit = t.s / std::sqrt(extended(t.n));
    const int line = TextLine(c);
    t_assen axes;
    axes.canvas = &c;
    ScaleAxis(axes.verticalaxis, 4, 0, 0.43883650844157594574L, true);
    extended lo = -5, hi = 4;
    if (tv < -5) {
        lo = tv;
        hi = -tv;
    } else if (tv > 4) {
        lo = -tv;
        hi = tv;
    }
    ScaleAxis(axes.horizontalaxis, 2, lo, hi, false);
    PlaceVertical(axes, c, bitmap.Height() - 4 * line);
    t_as& h = axes.horizontalaxis;
    h.x1 = axes.verticalaxis.x1;
    c.Font = ChartFont();
    h.x2 = bitmap.Width() - std::max(c.TextWidth("10000"), HalfEndLabel(c, h.maximum));
    const int base = axes.verticalaxis.y2;
    // The t axis below the graph; the pixel helpers work on the base line.
    h.y1 = h.y2 = bitmap.Height() - 2 * line;
    DrawAxisText(h, c, true, true, "");
    c.Brush.Style = bsClear;
    c.TextOut(h.x2 + 10, h.y1 - c.TextHeight("t") / 2, "t");
    h.y1 = h.y2 = base;
    // The second axis in sample-mean units on the base line.
    t_as means;
    means.horizontal = true;
    means.minimum = t.mu0 + h.minimum * unit;
    means.maximum = t.mu0 + h.maximum * unit;
    means.x1 = h.x1;
    means.x2 = h.x2;
    means.y1 = means.y2 = base;
    means.fixedticks = false;
    if (means.maximum > means.minimum) {
        DrawAxis(means, c, true);
        DrawAxisText(means, c, true, true, "");
    }
    // The strip under the axis's end makes room for the axis name; a label that reaches into it
    // goes whole, never leaving its first digits behind.
    int strip = h.x2 - 30;
    if (means.maximum > means.minimum) {
        c.Font = ChartFont();
        tenlargedfont font(c);
        for (int i = 0; i <= means.tickcount; ++i) {
            const int p = Px(means.firsttickpixel + i * means.tickpixels);
            const int lw = c.TextWidth(AxisLabel(means.firsttick + i * means.tickstep, means.tickstep));
            const int left = p - lw / 2;
            if (p <= h.x2 && left + lw > h.x2 - 30) strip = std::min(strip, left - 1);
        }
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(strip, base + 5, bitmap.Width(), base + 20));
    int endx = 0;
    c.Font = ChartFont();
    const int th = c.TextHeight("X");
    c.Brush.Style = bsClear;
    DrawSymbolText(h.x2 + 10, base - th / 2, c, endx, "{\\bar X}");
    c.Brush.Style = bsSolid;
    StoreMap(axes, picture);

    const extended lc = LogGamma((df + 1) / 2.0L) - LogGamma(df / 2.0L) - 0.5L * std::log(df * Pi);
    auto density = [&](extended x) { return std::exp(lc) * RealPower(1 + x * x / df, -(df + 1) / 2.0L); };
    Frame(c, axes);
    if (t.complete) {
        if (t.drawchoice == DrawCriticalRegion) {
            if (t.tlinks != MissingReal && t.tlinks > h.minimum) FillUnder(c, axes, density, h.minimum, t.tlinks, clRed);
            if (t.trechts != MissingReal && t.trechts < h.maximum)
                FillUnder(c, axes, density, t.trechts, h.maximum, clRed);
        } else {
            PValueTails(c, axes, density, t.side, t.switches.twosidedcolors, tv, 0);
        }
    }
    Curve(c, axes, density, 201, clBlack);
    c.Pen = tpen{};
    Line(c, h.x1, base, h.x2 + 1, base);
    EndLines(c, axes, density);
    if (t.complete) {
        if (t.drawchoice == DrawCriticalRegion) {
            for (extended v : {t.tlinks, t.trechts}) {
                if (v == MissingReal || v <= h.minimum || v >= h.maximum) continue;
                const int px = XOf(axes, v);
                Line(c, px, base, px, YOf(axes, density(v)) - 1);
            }
        }
        c.Font = ChartFont();
        c.Font.Size = 9;
        c.Brush.Style = bsClear;
        DrawSymbolText(h.x1 + 10, line, c, endx, t.StatisticText());
        DrawSymbolText(h.x1 + 10, line * 5 / 2, c, endx, t.DegreesText());
        c.Brush.Style = bsSolid;
        c.Font = ChartFont();
        if (t.normalcurve) axes.DrawNormalCurve(false, clGreen, 0, 1, false);
        Marker(c, axes, tv, picture);
    }
    picture.chart = axes.ChartArea();
    return picture;
}

// ------------------------------------------------------------------------------- Poisson
ttestpicture DrawPoissonTest(const tpoissontest& t, tbitmap& bitmap) {
    ttestpicture picture;
    ClearTestPicture(bitmap);
    if (!t.graph) return picture;
    tcanvas& c = bitmap.Canvas();
    const int line = TextLine(c);
    t_assen axes;
    axes.canvas = &c;
    ScaleAxis(axes.verticalaxis, 4, 0, t.peak, true);
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(0, 0, t.kmax, start, second, count);
    const int32_t last = int32_t(std::min<int64_t>(rtl::Round(start + count * (second - start)), 2000000000));
    PlaceCountAxes(axes, c, bitmap, 4 * line, last, picture);
    // Far below the mean the bars have no height; they are skipped, not drawn one by one.
    const extended lambda = t.lambda0;
    const int32_t first =
        int32_t(std::max<extended>(0, std::floor(lambda - 40 * std::sqrt(lambda) - 50)));
    CountBars(
        c, axes, first, last, [&](int32_t i) { return PoissonProbability(i, lambda); },
        [&](int32_t i) { return !(t.barlo < i && i < t.barhi); });
    if (t.normalcurve) axes.DrawNormalCurve(false, clGreen, lambda, std::sqrt(lambda), false);
    Frame(c, axes);
    Marker(c, axes, t.k, picture);
    StoreMap(axes, picture);
    picture.chart = axes.ChartArea();
    return picture;
}

}  // namespace stats
