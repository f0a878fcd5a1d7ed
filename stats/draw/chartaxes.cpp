#include "stats/draw/chartaxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "platform/canvas/labelplace.h"
#include "platform/rtl/rtl.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/app/edition.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

int32_t PrinterCharWidth = 0;

namespace {

int Px(extended v)
{
    return ClampToPixel(v);
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The multiplier of the step for the scaled range v (12 .. 120) and the kind.
int StepMultiplier(int kind, int v)
{
    struct Row {
        int upto;
        int mult;
    };
    static constexpr Row k1[] = {{22, 10}, {35, 20}, {50, 30}, {70, 40}, {90, 50}, {120, 70}};
    static constexpr Row k2[] = {{21, 5}, {30, 10}, {59, 20}, {70, 25}, {95, 30}, {120, 40}};
    static constexpr Row k34[] = {{24, 5}, {49, 10}, {79, 20}, {99, 25}, {120, 30}};
    static constexpr Row k5[] = {{14, 2}, {29, 5}, {59, 10}, {99, 20}, {120, 30}};
    static constexpr Row k6[] = {{16, 2}, {34, 5}, {69, 10}, {120, 20}};
    static constexpr Row k7[] = {{18, 2}, {40, 5}, {79, 10}, {120, 20}};
    static constexpr Row other[] = {{23, 2}, {59, 5}, {109, 10}, {120, 20}};
    std::span<const Row> rows;
    switch (kind) {
        case 1: rows = k1; break;
        case 2: rows = k2; break;
        case 3: case 4: rows = k34; break;
        case 5: rows = k5; break;
        case 6: rows = k6; break;
        case 7: rows = k7; break;
        default: rows = other; break;
    }
    for (const Row& r : rows)
        if (v <= r.upto) return r.mult;
    return rows.back().mult;
}

// More ticks than this cannot be told apart on any axis; a range so wide or so narrow against its
// values that it asks for more (or none that are finite) gets this many at most.
constexpr int32_t MostTicks = 1000;

int32_t TickCount(extended ticks)
{
    if (!(ticks >= 0)) return 0;
    return int32_t(std::min<extended>(ticks, MostTicks));
}

// Steps first by step while keep(first) holds, at most MostTicks times: where the step lies below
// the precision of first, stepping changes nothing.
template <class Keep> void StepWhile(extended& first, extended step, Keep keep)
{
    for (int i = 0; i < MostTicks && keep(first); ++i) first += step;
}

// Where the label of each tick of a horizontal axis (0 .. tickcount, those up to x2) is written
// from, when it is written at all: its left edge. Each label is skipped that would come within
// 4 pixels of the last one written, judged by the half widths of it and of the tick before it.
// Where that leaves two labels' text running into each other or one past the picture's edge
// (long numbers, whose widths differ from tick to tick), every k-th tick is labelled from the
// first, k the least that keeps 4 pixels between neighbouring labels, the end labels moved
// inside the picture.
std::vector<std::optional<int>> LabelledTicks(const t_as& axis, tcanvas& c)
{
    std::vector<tlabeltick> ticks;
    for (int i = 0; i <= axis.tickcount; ++i) {
        const int p = Px(axis.firsttickpixel + i * axis.tickpixels);
        ticks.push_back({p, p <= axis.x2 ? c.TextWidth(AxisLabel(axis.firsttick + i * axis.tickstep, axis.tickstep)) : -1});
    }
    const int width = c.Width();
    std::vector<std::optional<int>> labelled(ticks.size());
    bool whole = true;
    int lastLabel = -axis.x1, previousWidth = 0, lastRight = std::numeric_limits<int>::min();
    for (size_t i = 0; i < ticks.size(); ++i) {
        const tlabeltick& t = ticks[i];
        if (t.w < 0) continue;
        if ((t.w + previousWidth) / 2.0 < t.p - lastLabel - LabelGap) {
            lastLabel = t.p;
            const int left = t.p - t.w / 2;
            labelled[i] = left;
            whole = whole && left >= 0 && left + t.w <= width && left >= lastRight + LabelGap;
            lastRight = left + t.w;
        }
        previousWidth = t.w;
    }
    return whole ? labelled : EveryKthLabel(ticks, {0, width});
}

}  // namespace

// ------------------------------------------------------------------------------- sliders
t_schuif& t_schuiven::Add()
{
    items_.push_back(std::make_unique<t_schuif>());
    return *items_.back();
}

void t_schuiven::Delete(int i)
{
    items_.erase(items_.begin() + i);
}

extended t_as::Pixel(extended v) const
{
    if (tickstep == 0) return firsttickpixel;
    return firsttickpixel + (v - firsttick) / tickstep * tickpixels;
}

// ------------------------------------------------------------------------------- one axis
void NiceStep(extended lower, extended upper, int kind, extended& step, extended& first)
{
    const extended d = upper - lower;
    if (!(d > 0) || !std::isfinite(d)) {
        // No range to scale (the callers' duty): the scaling below would never end.
        step = 1;
        first = lower;
        return;
    }
    extended scaled = d, f = 1;
    if (scaled > 120) {
        while (scaled > 120) {
            scaled /= 10;
            f *= 10;
        }
    } else {
        while (scaled <= 12) {
            scaled *= 10;
            f /= 10;
        }
    }
    const extended sign = lower < 0 ? -1 : (lower > 0 ? 1 : 0);
    // Rounded as reals: a value far larger than its range has more tens of f than an integer holds.
    first = sign * std::nearbyint(std::fabs(lower) / f / 10) * 10 * f;
    const int v = std::clamp(int(rtl::Trunc(scaled)), 12, 120);
    step = f * StepMultiplier(kind, v);
    StepWhile(first, -step, [&](extended at) { return at > lower + 0.1L * d; });
    StepWhile(first, step, [&](extended at) { return at <= lower + 0.001L * d; });
}

namespace {

// The decimals that write every multiple of the step exactly (0.5: 1, 0.25: 2, 2: 0), 12 at most.
int StepDecimals(extended step)
{
    extended scaled = step;
    for (int d = 0; d < 12; ++d, scaled *= 10)
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9L * scaled) return d;
    return 12;
}

}  // namespace

std::string AxisLabel(extended v, extended step)
{
    if (std::fabs(v) < 1e-11L) return "0";
    std::string label = FormatReal(-1, v);
    if (!(step > 0) || !std::isfinite(step) || label.find_first_of("Ee") != std::string::npos) return label;
    const size_t sep = label.find(rtl::DecimalSeparator());
    const int shown = sep == std::string::npos ? 0 : int(label.size() - sep - 1);
    const int needed = StepDecimals(step);
    if (shown >= needed) return label;
    return FormatRealTrim(needed, v);
}

void DrawAxis(t_as& axis, tcanvas& c, bool refit)
{
    const extended min = axis.minimum, max = axis.maximum;
    const extended R = max - min;
    if (!(R > 0) || !std::isfinite(R)) return;  // outside what callers give; nothing to choose
    tenlargedfont font(c);
    // The older axes never tick at their minimum: their first tick lies one step above it.
    const bool above = Edition().firsttickaboveminimum;
    int a = 10, b = 5;
    for (;;) {
        extended step = 1, first = 0;
        if (R >= 4 && R < a + 1 && std::fabs(max) < 99) {
            step = 1;
            first = rtl::Int(min) + (above ? 1 : 0);
        } else if (min <= 0 && 0 <= max) {
            const extended p = max / R;
            extended ignored = 0;
            if (p > 0.5L)
                NiceStep(0, max, int(rtl::Round(b * p)), step, ignored);
            else
                NiceStep(min, 0, int(rtl::Round(b * (1 - p))), step, ignored);
            first = 0;
            const extended lowest = above ? min + 0.001L * R : min - 0.001L * R;
            StepWhile(first, -step, [&](extended at) { return at - step >= lowest; });
        } else {
            NiceStep(min, max, b, step, first);
        }
        if (!above && first < min - 0.0001L * R) first += step;
        axis.firsttick = first;
        axis.tickstep = step;
        axis.tickcount = TickCount(std::trunc((max - first) / step));

        bool fits = true;
        if (axis.horizontal) {
            const int room = int(rtl::Round(extended(axis.x2 - axis.x1) / (axis.tickcount + 1))) + PrinterCharWidth;
            for (int i = 0; i <= MostTicks; ++i) {
                const extended v = first + i * step;
                if (!(v < max - 0.001L * R)) break;
                if (c.TextWidth(AxisLabel(v, step)) > room) {
                    fits = false;
                    break;
                }
            }
        } else {
            fits = axis.tickcount > 0 && c.TextHeight("h") < extended(axis.y2 - axis.y1) / axis.tickcount;
        }
        --a;
        --b;
        if (fits || a <= 2 || !refit) break;
    }
}

void DrawAxisText(t_as& axis, tcanvas& c, bool drawline, bool showlabels, const std::string& title)
{
    c.Font = ChartFont();
    tenlargedfont font(c);
    axis.textheight = c.TextHeight("h");
    const int th = axis.textheight;
    if (drawline) Line(c, axis.x1, axis.y1, axis.x2, axis.y2);
    const extended R = axis.maximum - axis.minimum;
    if (!(R > 0) || !std::isfinite(R)) return;
    if (axis.fixedticks) {
        if (axis.tickcount < 1) return;
        axis.tickcount = std::min(axis.tickcount, MostTicks);
        axis.tickstep = R / axis.tickcount;
        axis.firsttick = axis.minimum;
    } else {
        if (!(axis.tickstep > 0)) return;
        axis.tickcount = TickCount(std::trunc(R / axis.tickstep) + 1);
    }
    if (axis.horizontal) {
        axis.tickpixels = axis.tickstep / R * (axis.x2 - axis.x1);
        axis.firsttickpixel = axis.fixedticks ? extended(axis.x1)
                                              : axis.x1 + (axis.firsttick - axis.minimum) / R * (axis.x2 - axis.x1);
    } else {
        axis.tickpixels = -axis.tickstep / R * (axis.y2 - axis.y1);
        axis.firsttickpixel = axis.fixedticks ? extended(axis.y2)
                                              : axis.y2 - (axis.firsttick - axis.minimum) / R * (axis.y2 - axis.y1);
    }
    const std::vector<std::optional<int>> labelled =
        showlabels && axis.horizontal ? LabelledTicks(axis, c) : std::vector<std::optional<int>>();
    int widest = 0;
    for (int i = 0; i <= axis.tickcount; ++i) {
        const extended v = axis.firsttick + i * axis.tickstep;
        const std::string label = AxisLabel(v, axis.tickstep);
        const int p = Px(axis.firsttickpixel + i * axis.tickpixels);
        const int lw = showlabels ? c.TextWidth(label) : 0;
        if (axis.horizontal) {
            if (p <= axis.x2) {
                if (axis.otherside)
                    Line(c, p, axis.y1 - 1, p, axis.y1 - 3);
                else
                    Line(c, p, axis.y1 + 1, p, axis.y1 + 3);
                if (showlabels && labelled[size_t(i)])
                    c.TextOut(*labelled[size_t(i)], axis.otherside ? axis.y1 - 4 - th : axis.y1 + 4, label);
            }
        } else if (p >= axis.y1) {
            if (axis.otherside)
                Line(c, axis.x1 + 1, p, axis.x1 + 3, p);
            else
                Line(c, axis.x1 - 1, p, axis.x1 - 3, p);
            if (showlabels) {
                c.TextOut(axis.otherside ? axis.x1 + 5 : axis.x1 - 7 - lw, p - th / 2, label);
                widest = std::max(widest, lw);
            }
        }
    }
    if (showlabels && !title.empty()) {
        if (axis.horizontal) {
            c.TextOut(axis.x2 - c.TextWidth(title), axis.y1 + 5 + th, title);
        } else {
            const int x = axis.x1 - (widest + c.TextWidth("hh") + 10);
            if (title.size() == 1)
                c.TextOut(x, axis.y1, title);
            else
                canvas::DrawRotatedText(c, x, axis.y1 + c.TextWidth(title), 90, title);
        }
    }
}

int MeasureAxisText(t_as& axis, tcanvas& c)
{
    tenlargedfont font(c);
    if (axis.fixedticks && axis.tickcount > 0) {
        axis.tickstep = (axis.maximum - axis.minimum) / axis.tickcount;
        axis.firsttick = axis.minimum;
    }
    int widest = 0;
    for (int i = 0; i <= std::min(axis.tickcount, MostTicks); ++i)
        widest = std::max(widest, c.TextWidth(AxisLabel(axis.firsttick + i * axis.tickstep, axis.tickstep)));
    return widest + c.TextWidth("hh");
}

void DrawLabelAxis(t_as& axis, tcanvas& c, const tvariabele& variable)
{
    c.Font = ChartFont();
    tenlargedfont font(c);
    axis.textheight = c.TextHeight("h");
    Line(c, axis.x1, axis.y1, axis.x2, axis.y2);
    const extended R = axis.maximum - axis.minimum;
    if (!(R > 0)) return;
    const extended a = (axis.x2 - axis.x1) / R;
    const extended b = axis.x1 - a * axis.minimum;
    axis.tickpixels = a;
    axis.firsttickpixel = b;
    for (const tlabelrec& l : variable.labels()) {
        const int p = Px(a * l.value + b);
        if (p > axis.x2) continue;
        Line(c, p, axis.y1 + 1, p, axis.y1 + 3);
        c.TextOut(p - c.TextWidth(l.text) / 2, axis.y1 + 4, l.text);
    }
}

// ------------------------------------------------------------------------------- a pair of axes
t_assen::t_assen()
{
    horizontalaxis.horizontal = true;
    verticalaxis.horizontal = false;
    horizontalaxis.tickcount = 5;
    verticalaxis.tickcount = 5;
}

void t_assen::DrawAxes(bool refit)
{
    DrawAxis(horizontalaxis, *canvas, refit);
    DrawAxis(verticalaxis, *canvas, refit);
}

void t_assen::MeasureFont()
{
    canvas->Font = ChartFont();
    const TTextMetric m = canvas->GetTextMetrics();
    lineheight = m.tmHeight + m.tmExternalLeading;
    horizontalaxis.textheight = lineheight;
    verticalaxis.textheight = lineheight;
}

void t_assen::LayoutPanels()
{
    // A count below one would divide by zero rows; it draws as one panel.
    const int n = std::max(1, panelcount);
    if (n == 1)
        columns = 1;
    else if (n <= 4)
        columns = 2;
    else if (n <= 9)
        columns = 3;
    else if (n <= 16)
        columns = 4;
    else
        columns = 5;
    const int rows = n == 1 ? 1 : (n + columns - 1) / columns;
    chartwidth = (totalwidth - 2 * panelpadx * columns - leftmargin - panelpadx) / columns;
    chartheight = (totalheight - topmargin - 2 * panelpady * rows - panelpady - bottommargin) / rows;
    cellwidth = 2 * panelpadx + chartwidth;
    cellheight = 2 * panelpady + chartheight;
}

canvas::TRect t_assen::ChartArea() const
{
    return Rect(horizontalaxis.x1, verticalaxis.y1, horizontalaxis.x2, horizontalaxis.y1);
}

void t_assen::DrawPanelAxes(int panel, bool colourmark, bool legend, bool horizontallabels, bool verticallabels,
                            const std::string& horizontaltitle, const std::string& verticaltitle,
                            const std::vector<std::string>& titles)
{
    tcanvas& c = *canvas;
    const TColor brush = c.Brush.Color;
    const int column = panel >= 0 && columns > 0 ? panel % columns : 0;
    const int row = panel >= 0 && columns > 0 ? panel / columns : 0;
    t_as& h = horizontalaxis;
    t_as& v = verticalaxis;
    h.x1 = leftmargin + panelpadx + column * cellwidth;
    h.x2 = h.x1 + chartwidth;
    h.y1 = h.y2 = (row + 1) * cellheight + topmargin;
    v.x1 = v.x2 = h.x1;
    v.y1 = h.y1 - chartheight;
    v.y2 = h.y1;
    DrawAxisText(h, c, false, horizontallabels, horizontaltitle);
    DrawAxisText(v, c, false, verticallabels, verticaltitle);
    DrawFrame();
    const int top = v.y1;
    if (panel >= 0) {
        if (colourmark) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = GroupColour(panel);
            c.Rectangle(h.x1, top - lineheight - 3, h.x1 + lineheight, top - 3);
        }
        if (size_t(panel) < titles.size()) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = clWhite;
            const std::string t = " " + titles[size_t(panel)] + " ";
            c.TextOut(h.x1 + lineheight + 3, top - 4 - c.TextHeight(t), t);
        }
    } else if (legend && !titles.empty()) {
        const int n = int(titles.size());
        for (int i = 0; i < n; ++i) {
            const int x = int(int64_t(totalwidth) * i / n);
            const int y = totalheight - lineheight;
            c.Brush.Style = bsSolid;
            c.Brush.Color = GroupColour(i);
            c.Rectangle(x, y, x + lineheight, y + lineheight);
            c.Brush.Color = clBtnFace;
            c.TextOut(x + 2 * lineheight, y, titles[size_t(i)]);
        }
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = brush;
}

void t_assen::DrawFrame()
{
    tcanvas& c = *canvas;
    const canvas::TRect r = ChartArea();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(r.Left, r.Top, r.Right + 1, r.Bottom + 1));
    DrawPanelRect(r, c);
}

void t_assen::DrawGridLines()
{
    tcanvas& c = *canvas;
    const t_as& v = verticalaxis;
    c.Pen.Color = clSilver;
    for (int i = 0; i < v.tickcount; ++i) {
        const int p = Px(v.firsttickpixel + i * v.tickpixels);
        if (v.y1 < p && p < v.y2) Line(c, v.x1, p, horizontalaxis.x2, p);
    }
    c.Pen.Color = clBlack;
}

void t_assen::DrawNormalCurve(bool cumulative, TColor colour, extended mean, extended sd, bool fill)
{
    if (sd <= 1e-10L) return;
    if (!Edition().closednormalcurve) {
        DrawBareNormalCurve(cumulative, colour, mean, sd);
        return;
    }
    tcanvas& c = *canvas;
    const t_as& h = horizontalaxis;
    const t_as& v = verticalaxis;
    const extended xmin = h.minimum, xmax = h.maximum, ymax = v.maximum;
    if (!(xmax > xmin) || ymax == 0) return;
    const int X1 = h.x1, X2 = h.x2, Y1 = v.y1, Y2 = v.y2;
    extended g = cumulative ? extended(Y1 - Y2) / ymax
                            : extended(Y1 - Y2) / ymax / (sd * std::sqrt(2 * 3.14159265358979323846L));
    g *= curvescale;
    auto height = [&](extended x) -> extended {
        const extended z = (x - mean) / sd;
        if (cumulative) return NormalCdf(z);
        return std::fabs(z) > 4 ? 0 : std::exp(-z * z / 2);
    };
    auto px = [&](extended x) { return Px(X1 + (x - xmin) / (xmax - xmin) * (X2 - X1)); };
    auto py = [&](extended x) { return Px(Y2 + g * height(x)); };

    const TColor pen = c.Pen.Color, brush = c.Brush.Color;
    const int width = c.Pen.Width;
    std::vector<TPoint> points;
    points.reserve(104);
    points.push_back({X1, Y2});
    points.push_back({X1, py(xmin)});
    for (int i = 0; i <= 100; ++i) {
        extended x;
        if (cumulative)
            x = xmin + (xmax - xmin) * i / 100;
        else if (i <= 50)
            x = mean + (xmin - mean) * extended((i - 50) * (i - 50)) / 2500;
        else
            x = mean + (xmax - mean) * extended((i - 50) * (i - 50)) / 2500;
        points.push_back({px(x), py(x)});
    }
    points.push_back({X2, Y2});

    // The first stroke up to the curve keeps the pen as it was.
    c.MoveTo(points[0].X, points[0].Y);
    c.LineTo(points[1].X, points[1].Y);
    if (fill)
        c.Brush.Color = colour;
    else
        c.Pen.Color = colour;
    c.Pen.Width = 1;
    if (fill) {
        // The area under the curve as a polygon cut to the chart area, so that the fill stays
        // under the curve whatever the picture holds.
        const bool clipped = c.HasClip();
        const canvas::TRect oldClip = c.ClipRect();
        c.SetClipRect(Rect(X1, std::min(Y1, Y2), X2 + 1, std::max(Y1, Y2) + 1));
        const TPenStyle style = c.Pen.Style;
        const TBrushStyle brushStyle = c.Brush.Style;
        c.Pen.Style = psClear;
        c.Brush.Style = bsSolid;
        c.Polygon(points);
        c.Pen.Style = style;
        c.Brush.Style = brushStyle;
        if (clipped)
            c.SetClipRect(oldClip);
        else
            c.ResetClip();
    }
    c.Polyline(std::span<const TPoint>(points).subspan(1));
    c.Pen.Color = pen;
    c.Brush.Color = brush;
    c.Pen.Width = width;
}

void t_assen::DrawBareNormalCurve(bool cumulative, TColor colour, extended mean, extended sd)
{
    tcanvas& c = *canvas;
    const t_as& h = horizontalaxis;
    const t_as& v = verticalaxis;
    const extended xmin = h.minimum, xmax = h.maximum, ymax = v.maximum;
    if (!(xmax > xmin) || ymax == 0) return;
    const int X1 = h.x1, X2 = h.x2;
    const extended b = v.y2;
    const extended g = cumulative ? extended(v.y1 - v.y2) / ymax
                                  : extended(v.y1 - v.y2) / ymax / 2.5066282746310005L / sd;
    auto px = [&](extended x) { return Px(X1 + (x - xmin) * (X2 - X1) / (xmax - xmin)); };
    const TColor pen = c.Pen.Color;
    // The first point has no cut-off at four standard deviations; the steps have.
    const extended z0 = (xmin - mean) / sd;
    c.MoveTo(X1, Px(cumulative ? b + g * NormalCdf(z0) : b + g * std::exp(-z0 * z0 / 2) * curvescale));
    c.Pen.Color = colour;
    for (int i = 1; i <= 100; ++i) {
        extended x, y;
        if (cumulative) {
            x = xmin + (xmax - xmin) * i / 100;
            y = b + g * NormalCdf((x - mean) / sd);
        } else {
            // Denser near the mean: from the axis minimum to the mean, then on to the maximum.
            const extended d = extended((i - 50) * (i - 50)) / 2500;
            x = i <= 50 ? mean + d * (xmin - mean) : mean + d * (xmax - mean);
            const extended z = (x - mean) / sd;
            y = b + g * (std::fabs(z) > 4 ? 0 : std::exp(-z * z / 2)) * curvescale;
        }
        c.LineTo(px(x), Px(y));
    }
    c.Pen.Color = pen;
}

void t_assen::DrawDensityCurve(const tverdeling& distribution, TColor colour)
{
    tcanvas& c = *canvas;
    const t_as& h = horizontalaxis;
    const extended xmin = h.minimum, xmax = h.maximum;
    if (verticalaxis.maximum == 0) return;
    const extended d = extended(verticalaxis.y1 - verticalaxis.y2) / verticalaxis.maximum;
    const int base = h.y1;
    const TColor pen = c.Pen.Color;
    c.Pen.Color = colour;
    c.MoveTo(h.x1, Px(base + d * distribution.Density(xmin)));
    for (int i = 1; i <= 200; ++i) {
        const extended x = xmin + i * (xmax - xmin) / 200;
        c.LineTo(Px(h.x1 + i * extended(h.x2 - h.x1) / 200), Px(base + d * distribution.Density(x)));
    }
    c.Pen.Color = pen;
}

void DrawDistribution(t_assen& axes, const tverdeling& distribution, TColor colour, extended atleast)
{
    tcanvas& c = *axes.canvas;
    t_as& h = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    extended peak = v.maximum;
    if (!Edition().densityfromzero) {
        // Kinds without a peak rule take the highest of the drawn points.
        peak = 0;
        for (int i = 0; i <= 200; ++i) {
            const extended y = distribution.Density(h.minimum + i * (h.maximum - h.minimum) / 200);
            if (std::isfinite(y) && y != MissingReal) peak = std::max(peak, y);
        }
    }
    distribution.PeakDensity(peak);
    if (atleast > peak) peak = atleast;
    v.maximum = peak;
    if (peak == 0 || !(h.maximum > h.minimum)) return;
    const extended f = extended(v.y1 - v.y2) / peak;
    const int base = h.y1;
    const extended xmin = h.minimum, xmax = h.maximum;
    auto px = [&](extended x) { return Px(h.x1 + (x - xmin) / (xmax - xmin) * (h.x2 - h.x1)); };
    auto py = [&](extended x) { return Px(base + f * distribution.Density(x)); };
    const TColor pen = c.Pen.Color;
    c.Pen.Color = colour;
    const bool fromZero = Edition().densityfromzero &&
                          (distribution.kind == distkind::ChiSquare || distribution.kind == distkind::F) &&
                          xmin <= 0 && 0 < xmax;
    const extended start = fromZero ? 0 : xmin;
    if (fromZero)
        c.MoveTo(px(0), base);
    else
        c.MoveTo(px(xmin), py(xmin));
    for (int i = 1; i <= 200; ++i) {
        const extended x = start + i * (xmax - start) / 200;
        c.LineTo(px(x), py(x));
    }
    // The older curves leave the pen in their colour, for what their windows draw next.
    if (Edition().densityfromzero) c.Pen.Color = pen;
}

// ------------------------------------------------------------------------------- dot plots
namespace {

// How high a dot at horizontal distance dx rests on another: round(sqrt(4r^2 - dx^2)).
int RestHeight(int radius, int dx)
{
    return int(rtl::Round(std::sqrt(extended(4 * radius * radius - dx * dx))));
}

}  // namespace

void PlaceStackedDot(tdot& dot, const std::vector<tdot>& dots, int radius, int limit)
{
    int h = radius;
    for (const tdot& other : dots) {
        if (!other.placed || &other == &dot) continue;
        const int dx = other.offset - dot.offset;
        if (std::abs(dx) < 2 * radius && other.height > h - radius) {
            h = other.height + RestHeight(radius, dx);
            if (h > limit) return;  // no room below the limit in this round
        }
    }
    if (h < limit) {
        dot.height = h;
        dot.placed = true;
    }
}

namespace {

// The stacking of StackDots, turn by turn instead of round by round. The walk of a waiting dot
// depends on its offset and the placed dots it touches only, so dots of one offset (a column)
// share it and the work is per column: each keeps the steps of its walk (the placed dots that
// changed the height, in list order, with the height after each) and is due at one (round, dot)
// in a tree of turns. A placed dot brings the walks of the columns it touches up to date from its
// own place in the list on: the new walk goes from one placed dot that changes its height to the
// next, and stops where it meets a step of the old walk, after which both are the same. No column
// keeps a list of the dots it touches: steps name their dots, and a search looks through the
// touching columns' own dots.
// The stacker's per-dot lists, kept between stackings on one thread: a redraw stacks as many dots
// again, and fresh lists of that length cost a page fault every few thousand dots.
// Their entries are written before they are read, so a resize leaves them unset instead of
// clearing a few hundred kilobytes first.
template <class T> struct tunsetalloc : std::allocator<T> {
    template <class U> struct rebind {
        using other = tunsetalloc<U>;
    };
    tunsetalloc() = default;
    template <class U> tunsetalloc(const tunsetalloc<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
};
using tdotlist = std::vector<int, tunsetalloc<int>>;
struct tdotstackspares {
    tdotlist member, column, sorted, alive, blockmax, groupmax;
};
thread_local tdotstackspares DotStackSpares;
// Longer lists are given back when a stacking ends.
constexpr size_t DotStackSpareMost = size_t(1) << 17;

class tdotstacker {
public:
    tdotstacker(std::vector<tdot>& dots, int radius) : dots_(dots), r_(std::max(1, radius)), reach_(2 * r_)
    {
        Swap(DotStackSpares);
    }
    ~tdotstacker()
    {
        for (tdotlist* v : {&member_, &column_, &sorted_, &alive_, &blockmax_, &groupmax_}) {
            v->clear();
            if (v->capacity() > DotStackSpareMost) v->shrink_to_fit();
        }
        Swap(DotStackSpares);
    }
    tdotstacker(const tdotstacker&) = delete;
    tdotstacker& operator=(const tdotstacker&) = delete;

    void Run()
    {
        if (dots_.empty()) return;
        Columns();
        for (int dx = -reach_ + 1; dx < reach_; ++dx) rest_.push_back(RestHeight(r_, dx));
        const bool anyplaced = std::any_of(dots_.begin(), dots_.end(), [](const tdot& d) { return d.placed; });
        // A column no other column touches stacks straight up, one dot every 2r in list order.
        int lone = 0;
        for (int g = 0; g < columns() && !anyplaced; ++g) {
            if (!Lone(g)) continue;
            for (int s = start_[At(g)], t = 0; s < start_[At(g) + 1]; ++s, ++t) {
                tdot& d = dots_[At(member_[At(s)])];
                d.height = r_ + t * reach_;
                d.placed = true;
            }
            ++lone;
        }
        if (lone == columns()) return;
        blockmax_.assign(dots_.size() / Block + 1, Unplaced);
        groupmax_.assign(dots_.size() / Group + 1, Unplaced);
        col_.resize(At(columns()));
        lastplaced_.assign(At(columns()), -1);
        ownlast_.assign(At(columns()), -1);
        left_.resize(At(columns()));
        for (int g = 0; g < columns(); ++g) {
            col_[At(g)].x = x_[At(g)];
            col_[At(g)].final = r_;
            col_[At(g)].head = start_[At(g)];
            col_[At(g)].firstwaiting = member_[At(start_[At(g)])];
        }
        stepspeaks_.resize(rising_ ? 0 : At(columns()));
        alive_.resize(dots_.size() + 1);
        std::iota(alive_.begin(), alive_.end(), 0);
        // Levels of sixteen: the columns' turns, the first of each sixteen, and so on to one; a
        // level keeps a multiple of four.
        levels_.clear();
        for (size_t at = 0, count = At(columns());;) {
            levels_.push_back(at);
            if (count == 1) break;
            at += (count + 3) / 4 * 4;
            count = (count + 15) / 16;
        }
        first_ = levels_.back();
        turns_.assign(first_ + 1, None);
        for (int g = 0; g < columns(); ++g)
            col_[At(g)].waiting = anyplaced || !Lone(g) ? start_[At(g) + 1] - start_[At(g)] : 0;
        // Dots placed before stand where they are, as the rounds leave them.
        for (int i = 0; anyplaced && i < int(dots_.size()); ++i) {
            if (!dots_[At(i)].placed) continue;
            Leave(i, sorted_[At(i)]);
            Raise(sorted_[At(i)], dots_[At(i)].height);
            const int g = column_[At(i)];
            for (int c = lo_[At(g)]; c <= hi_[At(g)]; ++c)
                if (col_[At(c)].waiting > 0) Mark(c, i, dots_[At(i)].height);
            ownlast_[At(g)] = std::max(ownlast_[At(g)], i);
        }
        for (int g = 0; g < columns(); ++g)
            if (col_[At(g)].waiting > 0) Schedule(g, 1, FirstWaiting(g));
        Settled(0, columns() - 1);
        if (rising_ && first_ == 4)
            Turns<true, true>();
        else if (rising_)
            Turns<true, false>();
        else
            Turns<false, false>();
    }

private:
    void Swap(tdotstackspares& spares)
    {
        member_.swap(spares.member);
        column_.swap(spares.column);
        sorted_.swap(spares.sorted);
        alive_.swap(spares.alive);
        blockmax_.swap(spares.blockmax);
        groupmax_.swap(spares.groupmax);
    }
    struct tstep {
        int place;   // the dot, in list order
        int height;  // after the step
    };
    // A column's walk and what a placed dot reads and writes of each column it touches, in one
    // line of 64 bytes.
    struct alignas(64) tcolumn {
        std::vector<tstep> steps;   // of its walk
        size_t trimat = TrimFirst;  // the length of walk at which Trim looks again
        int64_t need = 0;           // the limit its walk needs: its highest height, above its end
        int final = 0;              // the height the walk ends at
        int laststep = -1;          // the dot of its last step
        int waiting = 0;            // its dots still waiting
        int firstwaiting = 0;       // the first of them in the list
        int head = 0;               // and by column
        int32_t x = 0;              // its offset
    };
    static_assert(sizeof(tcolumn) == 64, "a column's record fills one line");
    static size_t At(int64_t i) { return size_t(i); }
    int columns() const { return int(x_.size()); }
    int Rest(int dx) const { return rest_[At(dx + reach_ - 1)]; }

    // The columns: the dots by offset, in list order within one offset, and the columns each
    // touches (those less than 2r away, a run lo..hi of the sorted offsets).
    void Columns()
    {
        const int n = int(dots_.size());
        member_.resize(At(n));
        column_.resize(At(n));
        sorted_.resize(At(n));
        int32_t least = std::numeric_limits<int32_t>::max(), most = std::numeric_limits<int32_t>::min();
        for (const tdot& d : dots_) {
            least = std::min(least, d.offset);
            most = std::max(most, d.offset);
        }
        const int64_t span = int64_t(most) - least + 1;
        if (span <= 4 * int64_t(n) + 4096) {
            // Pixel offsets: counted, the columns read from the counts, and the dots dealt out in
            // list order.
            std::vector<int> count(At(span) + 1, 0), columnat(At(span));
            for (const tdot& d : dots_) ++count[At(int64_t(d.offset) - least + 1)];
            for (size_t v = 1; v < count.size(); ++v) {
                if (count[v] > 0) {
                    x_.push_back(int32_t(least + int64_t(v) - 1));
                    start_.push_back(count[v - 1]);
                    columnat[v - 1] = columns() - 1;
                }
                count[v] += count[v - 1];
            }
            for (int i = 0; i < n; ++i) {
                const size_t v = At(int64_t(dots_[At(i)].offset) - least);
                const int s = count[v]++;
                member_[At(s)] = i;
                sorted_[At(i)] = s;
                column_[At(i)] = columnat[v];
            }
        } else {
            std::vector<int64_t> keys(At(n));
            for (int i = 0; i < n; ++i) keys[At(i)] = int64_t(dots_[At(i)].offset) * (int64_t(1) << 32) + i;
            std::sort(keys.begin(), keys.end());
            for (int s = 0; s < n; ++s) {
                member_[At(s)] = int(keys[At(s)] & 0xffffffff);
                const int32_t x = int32_t(keys[At(s)] >> 32);
                if (x_.empty() || x_.back() != x) {
                    x_.push_back(x);
                    start_.push_back(s);
                }
                column_[At(member_[At(s)])] = columns() - 1;
                sorted_[At(member_[At(s)])] = s;
            }
        }
        start_.push_back(n);
        lo_.resize(x_.size());
        hi_.resize(x_.size());
        for (int g = 0, a = 0, b = 0; g < columns(); ++g) {
            while (int64_t(x_[At(a)]) <= int64_t(x_[At(g)]) - reach_) ++a;
            while (b + 1 < columns() && int64_t(x_[At(b + 1)]) < int64_t(x_[At(g)]) + reach_) ++b;
            lo_[At(g)] = a;
            hi_[At(g)] = b;
        }
    }

    // Dot i placed at height h: the highest heights by blocks of the columns' dots (by column,
    // then list order), that let a search pass over the low ones.
    void Raise(int64_t s, int h)
    {
        const size_t at = At(s);  // never negative: a shift, not a signed division
        blockmax_[at / Block] = std::max(blockmax_[at / Block], h);
        groupmax_[at / Group] = std::max(groupmax_[at / Group], h);
    }

    // The first dot in the list from p on and before stop that column g touches and that is
    // placed higher than above, or stop.
    int Next(int g, int p, int stop, int above) const
    {
        int found = stop;
        for (int c = lo_[At(g)]; c <= hi_[At(g)]; ++c) {
            const auto b = member_.begin() + start_[At(c)], e = member_.begin() + start_[At(c) + 1];
            int64_t s = std::lower_bound(b, e, p) - member_.begin();
            const int64_t end = start_[At(c) + 1];
            while (s < end && member_[At(s)] < found) {
                if (s % Block == 0) {
                    if (s % Group == 0 && groupmax_[At(s / Group)] <= above) {
                        s += Group;
                        continue;
                    }
                    if (blockmax_[At(s / Block)] <= above) {
                        s += Block;
                        continue;
                    }
                }
                const tdot& d = dots_[At(member_[At(s)])];
                if (d.placed && d.height > above) {
                    found = member_[At(s)];
                    break;
                }
                ++s;
            }
        }
        return found;
    }

    // The first step of a walk after dot pq: nearly always one of the last few.
    static size_t StepAfter(const std::vector<tstep>& steps, int pq)
    {
        size_t t = steps.size();
        for (int look = 0; t > 0 && steps[t - 1].place > pq; --t)
            if (++look == 16)
                return size_t(std::upper_bound(steps.begin(), steps.begin() + std::ptrdiff_t(t), pq,
                                               [](int p, const tstep& s) { return p < s.place; }) -
                              steps.begin());
        return t;
    }

    // The walk of column g after its list's dot pq was placed at height h.
    bool Update(int g, int pq, int h, int dx)
    {
        std::vector<tstep>& steps = col_[At(g)].steps;
        const int before = LastPlaced(g);
        if (!rising_) lastplaced_[At(g)] = std::max(before, pq);
        if (pq > col_[At(g)].laststep) {
            if (h <= col_[At(g)].final - r_) return false;  // passed over
            // The newcomer comes last in the walk when it is the last placed, or when it stands
            // as high as the walk's end: no placed dot after it tops it less r.
            const tstep step{pq, h + Rest(dx)};
            if (pq > before || step.height >= col_[At(g)].final) {
                steps.push_back(step);
                if (!rising_) stepspeaks_[At(g)].push_back(std::max(step.height, stepspeaks_[At(g)].empty() ? r_ : stepspeaks_[At(g)].back()));
                Trim(g);
                Settle(g, step);
                return true;
            }
        }
        size_t t = StepAfter(steps, pq);
        // The walk's height before the step t, the end read where the column keeps it.
        auto heightbefore = [&](size_t u) { return u == steps.size() ? col_[At(g)].final : u == 0 ? r_ : steps[u - 1].height; };
        if (h <= heightbefore(t) - r_) return false;  // passed over: nothing changes
        const size_t from = t;
        // The new walk's steps up to where it meets the old one, in a buffer kept between calls.
        size_t fresh = 0;
        auto add = [&](tstep step) {
            if (fresh == fresh_.size()) fresh_.resize(2 * fresh + 8);
            fresh_[fresh++] = step;
        };
        add({pq, h + Rest(dx)});
        const int end = before + 1;
        for (int p = pq + 1;; ++p) {
            while (t < steps.size() && steps[t].place < p) ++t;
            // Between two steps of the old walk no dot tops its height less r; while the new walk
            // is at least as high, none tops ours either, and it goes straight to the next old step.
            const int stop = t < steps.size() ? steps[t].place : end;
            const int top = fresh_[fresh - 1].height - r_;
            p = fresh_[fresh - 1].height >= heightbefore(t) ? stop : Next(g, p, stop, top);
            if (p == end) {
                t = steps.size();
                break;
            }
            if (p == stop) {
                if (dots_[At(p)].height > top) break;  // it steps this walk too: the old walk from here on
                continue;
            }
            add({p, dots_[At(p)].height + Rest(dots_[At(p)].offset - x_[At(g)])});
        }
        if (t == steps.size()) {
            // Nearly always: the new walk runs to the end.
            steps.resize(from);
            for (size_t u = 0; u < fresh; ++u) steps.push_back(fresh_[u]);
            col_[At(g)].final = fresh_[fresh - 1].height;
            col_[At(g)].laststep = fresh_[fresh - 1].place;
        } else {
            if (fresh > t - from)
                steps.insert(steps.begin() + std::ptrdiff_t(t), fresh - (t - from), tstep{});
            else
                steps.erase(steps.begin() + std::ptrdiff_t(from + fresh), steps.begin() + std::ptrdiff_t(t));
            std::copy(fresh_.begin(), fresh_.begin() + std::ptrdiff_t(fresh), steps.begin() + std::ptrdiff_t(from));
        }
        if (!rising_) {
            // The highest height so far after each step, from the first changed one on.
            std::vector<int>& peaks = stepspeaks_[At(g)];
            peaks.resize(steps.size());
            for (size_t u = from; u < steps.size(); ++u) peaks[u] = std::max(steps[u].height, u ? peaks[u - 1] : r_);
        }
        Trim(g);
        Settle(g, {col_[At(g)].laststep, col_[At(g)].final});
        return true;
    }

    // Drops the steps no later dot can come before: every dot still to come into the walk of
    // column g waits in a column it touches, so only the last step before the first of them and
    // those after it are ever looked at again. Done when the walk has doubled, so it costs a
    // constant a step and the walk stays as short as the stretch of the list still open.
    void Trim(int g)
    {
        std::vector<tstep>& steps = col_[At(g)].steps;
        if (steps.size() < col_[At(g)].trimat) return;
        int first = std::numeric_limits<int>::max();
        for (int c = lo_[At(g)]; c <= hi_[At(g)]; ++c)
            if (col_[At(c)].waiting > 0) first = std::min(first, FirstWaiting(c));
        const auto after = std::lower_bound(steps.begin(), steps.end(), first, [](const tstep& s, int p) { return s.place < p; });
        const std::ptrdiff_t drop = std::max<std::ptrdiff_t>(0, after - steps.begin() - 1);
        steps.erase(steps.begin(), steps.begin() + drop);
        if (!rising_) stepspeaks_[At(g)].erase(stepspeaks_[At(g)].begin(), stepspeaks_[At(g)].begin() + drop);
        col_[At(g)].trimat = std::max(TrimFirst, 2 * steps.size());
    }

    // The walk's end (its last step), and the limit it needs: every height on the way at most
    // the limit, the last one below it.
    void Settle(int g, tstep last)
    {
        col_[At(g)].final = last.height;
        col_[At(g)].laststep = last.place;
        const int peak = rising_ ? last.height : stepspeaks_[At(g)].back();
        col_[At(g)].need = std::max<int64_t>(peak, int64_t(col_[At(g)].final) + 1);
    }
    // Whether the column must wait past round k: its walk passes the round's limit (k + 1) r.
    bool Waits(int g, int64_t k) const { return col_[At(g)].need > (k + 1) * r_; }
    // The round a waiting column waits for, the first whose limit (round + 1) r its walk passes:
    // (need - 1) / r, by a product with the radius's reciprocal rounded up, which is exact for
    // 32-bit numbers; a division is the dearest step of a turn.
    int64_t DueRound(int g) const
    {
        const uint64_t n = uint64_t(col_[At(g)].need - 1);
        if ((n >> 32) || r_ == 1) return int64_t(n / uint64_t(r_));
        return int64_t(uint64_t((static_cast<unsigned __int128>(reciprocal_) * n) >> 64));
    }

    // The same for a walk whose need is one above its end s (0 to 2^31 - 1): s / r, by a product
    // with m = 2^63 / r rounded up, m = (2^63 + e) / r with e < r. For s = q r + f, f < r,
    // s m / 2^63 = q + (f + s e / 2^63) / r, and s e < 2^62 keeps the fraction below one.
    int64_t RoundOf(int s) const
    {
        return int64_t(uint64_t((static_cast<unsigned __int128>(reciprocal63_) * uint64_t(uint32_t(s))) >> 63));
    }

    int FirstWaiting(int g) const { return col_[At(g)].firstwaiting; }
    // The column's first waiting dot after dot i in the list, or -1.
    int WaitingAfter(int g, int i)
    {
        if (column_[At(i)] == g) {
            const int s = Alive(sorted_[At(i)] + 1);
            return s < start_[At(g) + 1] ? member_[At(s)] : -1;
        }
        const auto b = member_.begin() + start_[At(g)], e = member_.begin() + start_[At(g) + 1];
        const int s = Alive(int(std::upper_bound(b, e, i) - member_.begin()));
        return s < start_[At(g) + 1] ? member_[At(s)] : -1;
    }
    int Alive(int s)
    {
        while (alive_[At(s)] != s) {
            alive_[At(s)] = alive_[At(alive_[At(s)])];
            s = alive_[At(s)];
        }
        return s;
    }

    bool Lone(int g) const { return lo_[At(g)] == g && hi_[At(g)] == g; }

    // The last placed dot column g touches, in list order. Where no step lowers the height the
    // walks are nearly always brought up without it, and it is found from the touched columns'
    // own last dots when it is needed instead of being kept for every dot placed.
    int LastPlaced(int g) const
    {
        if (!rising_) return lastplaced_[At(g)];
        int last = -1;
        for (int c = lo_[At(g)]; c <= hi_[At(g)]; ++c) last = std::max(last, ownlast_[At(c)]);
        return last;
    }

    // Dot i, at s by column, no longer waits in its column.
    void Leave(int i, int s)
    {
        alive_[At(s)] = s + 1;
        const int g = column_[At(i)];
        --col_[At(g)].waiting;
        if (col_[At(g)].head == s) {
            col_[At(g)].head = Alive(s + 1);
            if (col_[At(g)].waiting > 0) {
                // Its next turn comes when the dots it touches have risen, many turns on: the
                // lines it reads of that dot are fetched meanwhile.
                const int j = member_[At(col_[At(g)].head)];
                col_[At(g)].firstwaiting = j;
                __builtin_prefetch(&column_[At(j)]);
                __builtin_prefetch(&dots_[At(j)], 1);
            }
        }
    }

    // Dot i, placed at height h, in the walk of column c; false when the walk stays as it was.
    bool Mark(int c, int i, int h) { return Update(c, i, h, x_[At(column_[At(i)])] - x_[At(c)]); }
    // The same where no step lowers the height, for the newcomer pq at height h, whose step
    // stands at s, in column c: when it comes after the walk's last step, when it passes
    // under the walk, and when every later step stands no higher than s, so that it ends the
    // walk. 1 when the walk changed, 0 when not, -1 when Update must look.
    int RisingMark(int c, int pq, int h, int s)
    {
        std::vector<tstep>& steps = col_[At(c)].steps;
        if (pq > col_[At(c)].laststep) {
            // After the walk's last step: its end is the height there.
            if (h <= col_[At(c)].final - r_) return 0;
            steps.push_back({pq, s});
            col_[At(c)].final = s;
            col_[At(c)].laststep = pq;
            col_[At(c)].need = int64_t(s) + 1;
            return 1;
        }
        const size_t t = StepAfter(steps, pq);
        if (h <= (t > 0 ? steps[t - 1].height : r_) - r_) return 0;  // passed over
        // A later step lower than s rests on a dot no higher than s - r, as a step raises the
        // height by r - 1 at least, one as high leaves the height as it is, and the dots between
        // the steps stay below the walk less r: while the old walk stands no higher than s,
        // which its end tells as the walk never falls, nothing after the newcomer changes s, and
        // its step ends the walk.
        if (col_[At(c)].final > s) return -1;
        steps.resize(t);
        steps.push_back({pq, s});
        col_[At(c)].final = s;
        col_[At(c)].laststep = pq;
        col_[At(c)].need = int64_t(s) + 1;
        return 1;
    }

    // The turns, one after the other: the column whose turn is first places its dot or waits for
    // the round its walk allows. The lists a turn reads are taken once for the whole loop, and
    // where no step lowers the height the first pass over the touched columns runs inside it.
    // Few: two to four columns, whose turns are all in the one node above them.
    template <bool Rising, bool Few> [[gnu::noinline]] void Turns()
    {
        int64_t* const turns = turns_.data();
        const size_t top = first_;
        tcolumn* const cols = col_.data();
        tdot* const dots = dots_.data();
        const int* const column = column_.data();
        const int* const sorted = sorted_.data();
        const int* const lo = lo_.data();
        const int* const hi = hi_.data();
        int* const ownlast = ownlast_.data();
        const int r = r_;
        const int* const rest = rest_.data() + (reach_ - 1);  // Rest(dx) at rest[dx]
        int* const left = left_.data();
        auto settled = [&](int from, int to) {
            if constexpr (Few)
                return turns[top] = FirstOf<4>(turns);
            else
                return Settled(from, to);
        };
        for (int64_t key = turns[top]; key != None;) {
            const int64_t k = key >> 31;
            const int i = int(key & 0x7fffffff);
            const int g = column[i];
            tcolumn& own = cols[g];
            if (own.need > (k + 1) * r) {
                Schedule(g, DueRound(g), own.firstwaiting);
                key = settled(g, g);
                continue;
            }
            const int h = own.final;
            dots[i].height = h;
            dots[i].placed = true;
            // Nearly always the column's first waiting dot, whose place by column it keeps.
            const int s = i == own.firstwaiting ? own.head : sorted[i];
            Leave(i, s);
            Raise(s, h);
            if constexpr (Rising) {
                // The walks and turns of the columns the dot touches. Nearly always the newcomer
                // comes after the walk's last step or just before one of the last three, and
                // either ends the walk or passes under it, and the column waits for a later
                // round: this first pass does those without a call, and leaves the rest of the
                // columns to RisingLeft.
                const int64_t limit = (k + 1) * r;
                const int xg = own.x;
                // The columns left: twice the column, and one more when only the walk is done.
                int n = 0;
                for (int c = lo[g], last = hi[g]; c <= last; ++c) {
                    tcolumn& col = cols[c];
                    if (col.waiting == 0) continue;
                    std::vector<tstep>& steps = col.steps;
                    const int step = h + rest[xg - col.x];
                    if (i < col.laststep) {
                        // Before one of the last three steps, as most of the rest: it takes the
                        // place of the steps after it when it rises above the step before less r,
                        // as in RisingMark.
                        size_t t = steps.size() - 1;
                        const size_t least = t > 3 ? t - 2 : 1;
                        while (t >= least && steps[t - 1].place > i) --t;
                        if (t < least) {
                            left[n++] = 2 * c;
                            continue;
                        }
                        if (h <= steps[t - 1].height - r) continue;  // passed over
                        if (col.final > step) {
                            left[n++] = 2 * c;
                            continue;
                        }
                        steps[t] = {i, step};
                        steps.resize(t + 1);
                    } else {
                        // Its step ends the walk; column g's own end is where the dot stood.
                        if (h <= col.final - r) continue;  // passed over
                        if (steps.size() == steps.capacity()) {
                            left[n++] = 2 * c;
                            continue;
                        }
                        steps.push_back({i, step});
                    }
                    col.final = step;
                    col.laststep = i;
                    col.need = int64_t(step) + 1;
                    if (col.need > limit && steps.size() < col.trimat)
                        turns[c] = Key(RoundOf(step), col.firstwaiting);
                    else
                        left[n++] = 2 * c + 1;
                }
                if (n > 0) RisingLeft(g, i, h, k, n);
            } else {
                Touches(g, i, h, k);
            }
            // After the walks were brought up: their repairs look at the dots placed before this one.
            ownlast[g] = std::max(ownlast[g], i);
            if (own.waiting == 0) turns[g] = None;
            key = settled(lo[g], hi[g]);
        }
    }

    // The columns the first pass left, n of them in left_, for dot i of column g placed at
    // height h in round k.
    [[gnu::noinline]] void RisingLeft(int g, int i, int h, int64_t k, int n)
    {
        const int xg = x_[At(g)];
        for (int u = 0; u < n; ++u) {
            const int c = left_[At(u)] / 2;
            if (left_[At(u)] % 2 == 0) {
                int changed = RisingMark(c, i, h, h + Rest(xg - x_[At(c)]));
                if (changed < 0) changed = Update(c, i, h, xg - x_[At(c)]);
                // A column whose walk stays keeps its turn: it is no earlier than this one.
                if (!changed && c != g) continue;
            }
            Trim(c);
            Reschedule(c, i, k);
        }
    }

    // The turn of column c, whose walk changed when dot i was placed in round k.
    void Reschedule(int c, int i, int64_t k)
    {
        if (Waits(c, k)) {
            Schedule(c, DueRound(c), FirstWaiting(c));
        } else {
            // Its turn in this round, after this dot, or first in the next.
            const int j = WaitingAfter(c, i);
            if (j >= 0)
                Schedule(c, k, j);
            else
                Schedule(c, k + 1, FirstWaiting(c));
        }
    }

    // The same where a step can lower the height.
    void Touches(int g, int i, int h, int64_t k)
    {
        const int xg = x_[At(g)];
        for (int c = lo_[At(g)], last = hi_[At(g)]; c <= last; ++c) {
            if (col_[At(c)].waiting == 0) continue;
            const bool changed = Update(c, i, h, xg - x_[At(c)]);
            // A column whose walk stays keeps its turn: it is no earlier than this one.
            if (!changed && c != g) continue;
            Reschedule(c, i, k);
        }
    }

    // The turns, one per column with waiting dots, by round and then by dot in one key (the dot
    // names its column), in a tree whose nodes hold the first turn of the sixteen below them:
    // the columns a dot touches lie side by side, so the turns they change are brought up
    // together, and a level's sixteen are read side by side.
    static int64_t Key(int64_t k, int i) { return k * (int64_t(1) << 31) + i; }
    void Schedule(int g, int64_t k, int i) { turns_[At(g)] = Key(k, i); }
    // The first turn of a node's w turns (w a multiple of four, at most sixteen), in straight code.
    template <size_t W> static int64_t FirstOf(const int64_t* s)
    {
        int64_t m[4] = {s[0], s[1], s[2], s[3]};
        for (size_t u = 4; u < W; u += 4)
            for (size_t v = 0; v < 4; ++v) m[v] = std::min(m[v], s[u + v]);
        return std::min(std::min(m[0], m[1]), std::min(m[2], m[3]));
    }
    static int64_t FirstOf(const int64_t* s, size_t width)
    {
        switch (width) {
        case 4: return FirstOf<4>(s);
        case 8: return FirstOf<8>(s);
        case 12: return FirstOf<12>(s);
        default: return FirstOf<16>(s);
        }
    }
    // The nodes above the columns from..to, after their turns were set; gives the first turn of
    // all, which the next turn takes without reading it back.
    int64_t Settled(int from, int to)
    {
        // Up to sixteen columns (a few values, or one cluster of touching ones): one node over
        // all the turns, brought up whatever changed.
        if (first_ <= 16) {
            if (first_ == 0) return turns_[0];
            return turns_[first_] = FirstOf(turns_.data(), first_);
        }
        size_t a = At(from), b = At(to);
        int64_t top = None;
        for (size_t l = 0; l + 1 < levels_.size(); ++l) {
            a /= 16;
            b /= 16;
            const int64_t* below = turns_.data() + levels_[l];
            int64_t* above = turns_.data() + levels_[l + 1];
            const size_t size = levels_[l + 1] - levels_[l];
            for (size_t n = a; n <= b; ++n) top = above[n] = FirstOf(below + 16 * n, std::min<size_t>(16, size - 16 * n));
        }
        return top;  // the last level has one node
    }

    static constexpr int Unplaced = std::numeric_limits<int>::min();
    static constexpr int64_t Block = 64, Group = 64 * 64;
    static constexpr size_t TrimFirst = 64;

    std::vector<tdot>& dots_;
    const int r_, reach_;
    // With these radii a step never lowers the height, so the highest is the last.
    // 2^64 / r rounded up (unused for r = 1).
    const uint64_t reciprocal_ = ~uint64_t(0) / uint64_t(r_) + 1;
    // 2^63 / r rounded up.
    const uint64_t reciprocal63_ = ((uint64_t(1) << 63) - 1) / uint64_t(r_) + 1;
    const bool rising_ = RestHeight(r_, reach_ - 1) >= r_ - 1;
    std::vector<int> rest_;
    tdotlist member_, column_, sorted_;
    std::vector<int> start_, lo_, hi_;
    std::vector<int32_t> x_;
    tdotlist blockmax_, groupmax_;
    std::vector<tcolumn> col_;
    std::vector<int> lastplaced_;  // the last placed dot it touches, in list order, where a step can lower the height
    std::vector<int> ownlast_;     // the last of its own placed dots, in list order
    tdotlist alive_;
    std::vector<std::vector<int>> stepspeaks_;
    std::vector<tstep> fresh_;
    std::vector<int> left_;  // the touched columns a placed dot leaves for a second look
    static constexpr int64_t None = std::numeric_limits<int64_t>::max();
    std::vector<size_t> levels_;
    size_t first_ = 0;  // where the first turn of all is kept
    std::vector<int64_t> turns_;
};

}  // namespace

// The rounds of PlaceStackedDot with the same outcome: each round raises the limit by r and
// offers every waiting dot in list order; a dot is placed when its walk over the placed dots
// stays at most the limit and ends below it.
void StackDots(std::vector<tdot>& dots, int radius)
{
    tdotstacker(dots, radius).Run();
}

void DrawDotPlotBitmap(tbitmap& bitmap, t_as& axis, std::vector<tsort>* values, tsetup* dataset,
                       tvariabele* variable, int radius, extended reference, bool colourbycase)
{
    tcanvas& c = bitmap.Canvas();
    const bool fromCases = dataset != nullptr && variable != nullptr;
    const bool labelAxis = fromCases && variable->HasLabels();

    // The range.
    extended min = MissingReal, max = -MissingReal;
    bool observed = false;
    if (fromCases) {
        UpdateVariableSummary(*dataset, *variable);
        observed = variable->valuecount > 0;
        if (labelAxis) {
            for (const tlabelrec& l : variable->labels()) {
                min = std::min<extended>(min, l.value);
                max = std::max<extended>(max, l.value);
            }
        } else if (observed) {
            min = VariableMinimum(*variable);
            max = VariableMaximum(*variable);
        }
    } else if (values) {
        for (const tsort& s : *values) {
            min = std::min(min, s.value);
            max = std::max(max, s.value);
        }
    }
    if (min > max) {
        min = 0;
        max = 1;
    }

    // The axis.
    const TTextMetric m = c.GetTextMetrics();
    axis.textheight = m.tmHeight + m.tmExternalLeading;
    axis.horizontal = true;
    axis.fixedticks = true;
    axis.tickcount = 5;
    if (reference != MissingReal) {
        const extended found = min;
        min = std::min(0.9L * reference, min);
        max = std::max(1.1L * reference, max);
        if (reference - min < max - reference)
            min = reference - (max - reference);
        else
            max = reference + (reference - min);
        if (found >= 0 && min < 0) min = 0;
    }
    if (!(min < max)) {
        min = rtl::Int(min);
        max = min + 1;
    }

    // A rounded scale; whole steps for an integer variable.
    extended start = 0, second = 0;
    int count = 0;
    ChooseAxisScale(2, min, max, start, second, count);
    extended step = second - start;
    if (fromCases && IsIntegerKind(variable->kind) && step != rtl::Int(step)) {
        step = 1;
        start = rtl::Int(min);
        count = int(rtl::Trunc(max) - rtl::Trunc(min) + 1);
        if (max <= start + count - 1) --count;
    }
    if (count < 1 || !(step > 0)) {
        step = max - min;
        start = min;
        count = 1;
    }
    axis.minimum = start;
    axis.maximum = start + count * step;
    axis.tickcount = count;  // ticks on the rounded steps
    min = axis.minimum;
    max = axis.maximum;

    // Geometry.
    axis.x1 = 40;
    axis.x2 = bitmap.Width() - 40;
    axis.y1 = axis.y2 = bitmap.Height() - 5 * axis.textheight;
    const int x1 = axis.x1, x2 = axis.x2, y = axis.y1;
    auto offsetOf = [&](extended value) { return Px((value - min) / (max - min) * (x2 - x1)); };

    // The axis itself.
    if (labelAxis) {
        Line(c, x1, y, x2, y);
        for (const tlabelrec& l : variable->labels()) {
            const int p = x1 + offsetOf(l.value);
            Line(c, p, y, p, y + 5);
            c.TextOut(p - c.TextWidth(l.text) / 2, y + 2, l.text);
        }
        c.TextOut(x2 - c.TextWidth(variable->name), y + 15, variable->name);
    } else if (fromCases && !observed) {
        Line(c, x1, y, x2, y);
        c.TextOut(x2 - c.TextWidth(variable->name), y + 15, variable->name);
        return;
    } else {
        DrawAxisText(axis, c, true, true, fromCases ? variable->name : std::string("bpm"));
    }

    // 6, 7, 8. Offsets and stacking.
    std::vector<tdot> dots;
    if (fromCases) {
        for (const auto& item : dataset->cases->Items()) {
            tdot d;
            d.offset = -100;
            if (item->selected()) {
                if (IsIntegerKind(variable->kind)) {
                    const int32_t v = CaseInteger(*variable, *item);
                    if (v != MissingInteger) d.offset = offsetOf(v);
                } else if (variable->kind == KindReal) {
                    const extended v = CaseReal(*variable, *item);
                    if (v != MissingReal) d.offset = offsetOf(v);
                }
            }
            dots.push_back(d);
        }
    } else if (values) {
        for (const tsort& s : *values) dots.push_back({offsetOf(s.value), 0, false});
    }
    const int r = std::max(1, radius);
    StackDots(dots, r);

    // The dots, kept where the caller reads them.
    const TColor pink = RGB(255, 221, 255);
    c.Brush.Style = bsSolid;
    for (size_t i = 0; i < dots.size(); ++i) {
        const tdot& d = dots[i];
        c.Brush.Color = pink;
        if (fromCases) {
            tpersoon& person = *dataset->cases->Items()[i];
            person.setdotoffset(d.offset);
            person.setdotheight(d.height);
            person.setmark(d.placed);
            if (colourbycase) c.Brush.Color = TColor(person.groupindex());
        } else {
            (*values)[i].firstclass = d.offset;
            (*values)[i].secondclass = d.height;
        }
        const int cx = x1 + d.offset, cy = y - d.height;
        c.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    c.Brush.Color = clWhite;

    // The reference value.
    if (reference != MissingReal) {
        const int width = c.Pen.Width;
        const TColor pen = c.Pen.Color;
        c.Pen.Width = 3;
        c.Pen.Color = clBlack;
        const int p = x1 + offsetOf(reference);
        Line(c, p, y, p, 2 * c.TextHeight("h"));
        c.Pen.Width = width;
        c.Pen.Color = pen;
    }
}

}  // namespace stats
