/*
 * Draws one variable's values against a reference, either over normal quantiles or as sticks in
 * case order. NormalPlotData copies what the first plot needs, so DrawNormalPlot never reads the
 * data set, while DrawSeriesView fetches each value through CaseNumber. Both set the axis ranges,
 * then the pixel ends, and only then map points, because MapX and MapY need both.
 */
#include "stats/charts/normalplot.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/data/grouping.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

// The scale ChooseAxisScale gives for min..max, set on the axis: start to start + count steps.
void ScaleAxis(t_as& axis, int decimals, extended min, extended max)
{
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(decimals, min, max, start, second, count);
    axis.minimum = start;
    // The axis ends on a whole step rather than at max itself: start 0, second 20 and 5 steps give
    // 0 to 100.
    axis.maximum = start + count * (second - start);
    axis.tickcount = std::max(count, 1);
    axis.fixedticks = true;
}

int MapX(const t_as& a, extended v)
{
    return ClampToPixel(a.x1 + (v - a.minimum) / (a.maximum - a.minimum) * (a.x2 - a.x1));
}

// Pixel rows grow downwards, so the minimum lands on y2 and the maximum on y1. The range is the
// divisor and must not be zero.
int MapY(const t_as& a, extended v)
{
    return ClampToPixel(a.y2 - (v - a.minimum) / (a.maximum - a.minimum) * (a.y2 - a.y1));
}

}  // namespace

tnormalplotdata NormalPlotData(const tindeling* grouping, const tbesstat* statistics, const tvaluelist& shared)
{
    tnormalplotdata d;
    if (grouping && grouping->variable) {
        d.variablename = grouping->variable->name;
        d.decimals = VariableDecimals(*grouping->variable);
        d.valuecount = grouping->variable->valuecount;
        d.lower = grouping->GetMinimum();
        d.upper = grouping->GetMaximum();
    }
    if (statistics) {
        d.mean = statistics->mean;
        d.sd = statistics->sd;
        if (statistics->values) {
            d.values.reserve(statistics->values->size());
            for (const tsort& item : *statistics->values) d.values.push_back(item.value);
        } else {
            // The part is cut to the bounds of `shared`; when last falls below first, nothing is
            // copied.
            const int first = std::max(statistics->first, 0);
            const int last = std::min(statistics->last, int(shared.size()) - 1);
            d.values.reserve(size_t(std::max(last - first + 1, 0)));
            for (int i = first; i <= last; ++i) d.values.push_back(shared[size_t(i)].value);
        }
    }
    return d;
}

std::string NormalPlotCaption(const std::string& variablename)
{
    return "Normal probability plot for variable  " + variablename;
}

void DrawNormalPlot(t_assen& axes, tcanvas& c, int w, int h, const tnormalplotdata& data, bool withline)
{
    axes.canvas = &c;
    axes.panelcount = 1;
    axes.MeasureFont();
    const int lh = axes.lineheight;
    t_as& z = axes.horizontalaxis;
    t_as& values = axes.verticalaxis;

    // With no values there is no plotting position: the axes stand on the standard range.
    const int n = std::max(data.valuecount, 1);
    // The z range follows the variable's count, not the number of points drawn: 99 values take the
    // quantile of 0.01, giving about -2.33 to 2.33 before scaling.
    const extended q = NormalQuantileRough(1.0L / (n + 1));
    ScaleAxis(z, 0, q, -q);
    // Equal bounds would give the value axis no range to divide by, so they are widened by 1.
    const extended upper = data.upper > data.lower ? data.upper : data.lower + 1;
    ScaleAxis(values, data.decimals, data.lower, upper);

    values.x1 = values.x2 = MeasureAxisText(values, c) + 30;
    values.y1 = 10;
    values.y2 = h - 3 * lh;
    z.x1 = values.x1;
    z.y1 = z.y2 = values.y2;
    z.x2 = w - c.TextWidth(rtl::FloatToStr(data.upper));

    c.Pen = tpen{};
    c.Brush = tbrush{};
    DrawAxisText(z, c, true, true, "Z");
    c.Brush.Color = clWhite;
    c.FillRect(Rect(values.x1, values.y1, z.x2, z.y1));
    DrawAxisText(values, c, true, true, data.variablename);
    c.Brush.Style = bsClear;
    c.Rectangle(values.x1, values.y1, z.x2 + 1, z.y1 + 1);

    const int m = int(data.values.size());
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    // Many values share a pixel: a square is drawn once per position, which paints the same.
    int lastX = -1, lastY = -1;
    for (int k = 1; k <= m; ++k) {
        // k / (m + 1) stays strictly between 0 and 1, where the quantile is finite: 4 values sit
        // at 0.2, 0.4, 0.6 and 0.8.
        const int X = MapX(z, NormalQuantileRough(extended(k) / (m + 1)));
        const int Y = MapY(values, data.values[size_t(k - 1)]);
        // Values ascend, so comparing with the last square is enough. The k > 1 test keeps the
        // starting -1 from matching a real position.
        if (k > 1 && X == lastX && Y == lastY) continue;
        c.FillRect(Rect(X - 1, Y - 1, X + 2, Y + 2));
        lastX = X;
        lastY = Y;
    }
    // A normal value at z is mean + z * sd: mean 50 and sd 10 over -3 to 3 run from 20 to 80. The
    // ends can leave the frame, hence the clipping.
    if (withline && data.sd > 0) {
        const extended a = z.minimum, b = z.maximum;
        DrawClippedLine(MapX(z, a), MapY(values, data.mean + a * data.sd), MapX(z, b),
                        MapY(values, data.mean + b * data.sd), c, values.y1, values.y2);
    }
    c.Brush.Color = clWhite;
}

// A missing value still overwrites `value`, so callers must test the result first; for other kinds
// it is left untouched.
bool CaseNumber(const tvariabele& variable, const tpersoon& c, extended& value)
{
    if (variable.kind == KindReal) {
        value = CaseReal(variable, c);
        return value != MissingReal;
    }
    if (variable.kind == KindInteger || variable.kind == KindLabels) {
        const int32_t v = CaseInteger(variable, c);
        value = v;
        return v != MissingInteger;
    }
    return false;
}

void DrawSeriesView(t_assen& axes, tbitmap& bitmap, const tsetup& dataset, const tvariabele& variable, extended mean,
                    int first)
{
    tcanvas& c = bitmap.Canvas();
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    axes.canvas = &c;
    axes.panelcount = 1;
    axes.MeasureFont();
    const int lh = axes.lineheight;
    const int w = bitmap.Width(), h = bitmap.Height();
    const int P = SeriesPageSize(w);
    const int cases = dataset.cases->Count();
    // Below 50 pixels the page holds no cases, and P is a divisor further down; the bitmap is
    // already cleared.
    if (P <= 0) return;

    t_as& hor = axes.horizontalaxis;
    hor.minimum = first;
    hor.maximum = first + P;
    hor.fixedticks = false;
    hor.tickstep = 5;
    hor.firsttick = 5 * rtl::Round(first / 5.0L);
    // Rounding can land before the page: first 7 gives 5, which moves on to 10, while first 8
    // gives 10 at once.
    if (hor.firsttick < first) hor.firsttick += 5;
    hor.tickcount = int(rtl::Round(P / 5.0L));

    t_as& ver = axes.verticalaxis;
    const extended lo = VariableMinimum(variable), hi = VariableMaximum(variable);
    const extended spread = hi > lo ? hi - lo : 1;
    ver.minimum = lo - 0.1L * spread;
    ver.maximum = hi + 0.1L * spread;
    ver.tickcount = 5;
    ver.fixedticks = true;

    ver.x1 = ver.x2 = MeasureAxisText(ver, c);
    ver.y1 = 10;
    ver.y2 = h - 3 * lh;
    hor.x1 = ver.x1 + 10;
    hor.x2 = w - c.TextWidth("999");
    hor.y1 = hor.y2 = ver.y2;
    DrawAxisText(hor, c, true, true, " number");
    DrawAxisText(ver, c, true, true, variable.name);
    const int right = hor.x2 + 10;
    c.Brush.Style = bsClear;
    c.Rectangle(ver.x1, ver.y1, right + 1, ver.y2 + 1);

    const int meany = MapY(ver, mean);
    c.MoveTo(ver.x1, meany);
    c.LineTo(right, meany);

    const extended sx = extended(hor.x2 - hor.x1) / P;
    // Shifts the scale so that case `first` falls on hor.x1: with 10 pixels per case, x1 60 and
    // first 20, ox is -140 and case 20 lands on 60.
    const extended ox = hor.x1 - first * sx;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    for (int i = std::max(first, 0); i < cases; ++i) {
        if (rtl::Round((i + 0.5L) * sx + ox) >= right) break;
        const int x = int(rtl::Round(i * sx + ox));
        extended v = 0;
        if (!CaseNumber(variable, (*dataset.cases)[i], v)) continue;  // a gap for a missing value
        const int y = MapY(ver, v);
        // The stick goes first, so that the white circle covers its end.
        c.MoveTo(x, y);
        c.LineTo(x, meany);
        c.Ellipse(x - 5, y - 5, x + 5, y + 5);
    }
}

}  // namespace stats
