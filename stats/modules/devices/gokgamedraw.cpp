/*
 * Paints the sample of a game on a bitmap, as dots for few draws and as bars for many, and writes
 * back into the game where its draws land. drawsample clears the bitmap, limits n to the draws
 * made and hands over to the helper of the page, which lays out the axes, sets the game's scale
 * and vertical limits and paints the stacks. WithFallingDraw adds the moving draw to a copy of
 * that bitmap, so drawsample has to run first. The helpers share one canvas whose pen and brush
 * keep their state between calls, so a pen changed for bars is put back afterwards.
 */
#include "stats/modules/devices/gokgamedraw.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/draw/chartaxes.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

namespace {

constexpr int Radius = 4;

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void CentredText(tcanvas& c, int x, int y, const std::string& text) {
    // A clear brush keeps the text from painting a background box over what lies behind it.
    // Afterwards the style is bsSolid, whatever it was before the call.
    c.Brush.Style = bsClear;
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
    c.Brush.Style = bsSolid;
}

// The cast makes the division real: 3 of 8 gives 37.50%, where integer division would give 0. With
// n at 0 the plain count comes back, which avoids a division by zero.
std::string CountLabel(int count, int n, bool percentages) {
    if (!percentages || n <= 0) return std::to_string(count);
    return rtl::Format("%.2f", {extended(count) / n * 100}) + "%";
}

void Dot(tcanvas& c, int x, int y) {
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clSilver;
    // The + 1 allows for right and bottom edges that are exclusive, so x, y stays the centre of
    // the dot.
    c.Ellipse(x - Radius, y - Radius, x + Radius + 1, y + Radius + 1);
    c.Brush.Color = clWhite;
}

// The area right of the vertical axis and above the horizontal one.
void ClearSampleArea(tcanvas& c, int axisx, int axisy) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    // Starting one pixel right of the axis and ending above row axisy leaves both axis lines
    // standing.
    c.FillRect(Rect(axisx + 1, 0, c.Width(), axisy));
}

// A vertical count axis 0 .. top with ticks every `step`.
void CountAxis(tcanvas& c, int x, int top, int bottom, int maximum, int step) {
    t_as v;
    v.horizontal = false;
    v.fixedticks = true;
    v.minimum = 0;
    v.maximum = maximum;
    // A maximum of 150 with step 50 gives a tickcount of 3. The inner max prevents a division by
    // zero, the outer one a tickcount of 0 when the maximum is below the step.
    v.tickcount = std::max(1, maximum / std::max(step, 1));
    v.x1 = v.x2 = x;
    v.y1 = top;
    v.y2 = bottom;
    DrawAxisText(v, c, true, true, "");
}

// ---------------------------------------------------------------- pool game

void PoolDots(tcanvas& c, tgokgame& game, const tgok& g, const t_assen& axes, int n, bool percentages) {
    const int axisy = axes.horizontalaxis.y1, th = c.TextHeight("h");
    ClearSampleArea(c, axes.verticalaxis.x1, axisy);
    // These two must match the stacking below: with 2 dots standing, the next centre is at 2 * -8
    // + axisy - 4 = axisy - 20, just where dot k = 2 is painted.
    game.fallscale = -2 * Radius;
    game.fallbase = axisy - Radius;
    for (size_t i = 0; i < g.distinct.size() && i < game.shownvaluecounts.size(); ++i) {
        const int x = game.scale.Pixel(g.distinct[i]);
        // The heights come from shownvaluecounts; n serves only the percentages, so it has to be
        // the number of draws those counts cover.
        const int count = game.shownvaluecounts[i];
        for (int k = 0; k < count; ++k) Dot(c, x, axisy - Radius - 2 * Radius * k);
        if (count >= 1) CentredText(c, x, axisy - Radius - 2 * Radius * count - th + 2, CountLabel(count, n, percentages));
    }
}

void PoolBars(tcanvas& c, tgokgame& game, const tgok& g, const t_assen& axes, int n, bool percentages,
              tgoksampleview* view) {
    // barmax only grows here, so the axis does not shrink between pictures. It takes in
    // valuecounts and the comparison counts besides the shown ones, which leaves room for draws
    // that have yet to land.
    for (int32_t v : game.valuecounts) game.barmax = std::max(game.barmax, v);
    for (const auto* rows : {&g.simcounts1, &g.simcounts2})
        for (const auto& row : *rows)
            for (int32_t v : row) game.barmax = std::max(game.barmax, v);
    const int step = game.barmax > 79 ? 50 : 25;
    // The top is the next multiple of step strictly above barmax: 60 gives 75, 75 gives 100, and
    // 100 (with step 50) gives 150. It is never 0, so the division by b holds.
    const int b = (game.barmax / step + 1) * step;
    const t_as& v = axes.verticalaxis;
    const int th = c.TextHeight("h");
    // Pixels run downwards, so the scale is negative: with y1 = 20, y2 = 320 and b = 75 it is -4 a
    // draw, and a count of 10 ends at 280.
    game.fallscale = extended(v.y1 - v.y2) / b;
    game.fallbase = v.y2;
    ClearSampleArea(c, v.x1, axes.horizontalaxis.y1);
    CountAxis(c, v.x1, v.y1, v.y2, b, step);
    c.Pen.Width = 3;
    c.Pen.Color = clSilver;
    for (size_t i = 0; i < g.distinct.size() && i < game.shownvaluecounts.size(); ++i) {
        const int count = game.shownvaluecounts[i];
        const int x = game.scale.Pixel(g.distinct[i]);
        const int top = ClampToPixel(count * game.fallscale + game.fallbase);
        if (count > 0) Line(c, x, v.y2, x, top);
        if (count >= 1 && n > 0) CentredText(c, x, top - th, CountLabel(count, n, percentages));
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    if (view) {
        view->bars = true;
        view->countmaximum = b;
    }
}

// ---------------------------------------------------------------- proportions game

void Proportions(tcanvas& c, tgokgame& game, int w, int h, int n, bool percentages, tgoksampleview* view) {
    const int th = c.TextHeight("h");
    const int bottom = h - 5 * th, top = 2 * th, axisx = 12 * th;
    const int left = 20 * th, right = w - 20 * th;
    game.top = top;
    game.bottom = bottom;
    // Value 0 (White) falls on left and value 1 (Black) on right, so a proportion of 0.5 lies
    // halfway between the two stacks.
    game.scale.xscale = right - left;
    game.scale.xoffset = left;
    c.Pen = tpen{};
    Line(c, axisx, bottom, w - axisx, bottom);
    for (int i = 0; i <= 10; ++i) {
        const int x = game.scale.Pixel(extended(i) / 10);
        Line(c, x, bottom, x, bottom + th / 2);
        CentredText(c, x, bottom + th / 2, FormatRealTrimZeros(1, extended(i) / 10));
    }
    CentredText(c, left, bottom + 3 * th / 2, "(White)");
    CentredText(c, right, bottom + 3 * th / 2, "(Black)");
    // White is what remains of n, so blackshown must have been counted over the same n draws.
    const int black = game.blackshown, white = n - game.blackshown;
    // The choice depends on the shown n, unlike the other two pages, which go by Count(); the
    // picture can thus change from dots to bars while a batch is landing.
    if (n <= 50) {
        Line(c, axisx, bottom, axisx, top);
        game.fallscale = -2 * Radius;
        game.fallbase = bottom - Radius;
        for (auto [x, count] : {std::pair{right, black}, std::pair{left, white}}) {
            for (int k = 0; k < count; ++k) Dot(c, x, bottom - Radius - 2 * Radius * k);
            if (count >= 1)
                CentredText(c, x, bottom - Radius - 2 * Radius * (count - 1) - th - 8, CountLabel(count, n, percentages));
        }
        return;
    }
    // compbound starts at 0, and the lower limit of 1 keeps the division for s valid.
    const int bound = std::max(game.compbound, 1);
    CountAxis(c, axisx, top, bottom, bound, bound >= 80 ? 50 : 25);
    const extended s = extended(bottom - top) / bound;
    game.fallscale = -s;
    game.fallbase = bottom;
    c.Pen.Width = 3;
    c.Pen.Color = clSilver;
    for (auto [x, count] : {std::pair{right, black}, std::pair{left, white}}) {
        const int y = ClampToPixel(bottom - count * s);
        Line(c, x, bottom, x, y);
        CentredText(c, x, y - c.TextHeight("0"), CountLabel(count, n, percentages));
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    if (view) {
        view->bars = true;
        view->countmaximum = bound;
    }
}

// ---------------------------------------------------------------- normal game

void NormalAxes(tcanvas& c, tgokgame& game, const tgok& g, t_assen& axes, int w, int h) {
    const int th = c.TextHeight("h");
    t_as& x = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    axes.canvas = &c;
    x.horizontal = true;
    x.fixedticks = false;
    // The range has to be known before the axis is drawn and before the scale is derived from it.
    NormalCurveRange(g, x.minimum, x.maximum);
    v.minimum = 0;
    v.x1 = v.x2 = 7 * th;
    v.y1 = 2 * th;
    v.y2 = h - 6 * th;
    x.x1 = 7 * th;
    x.x2 = w - 7 * th;
    x.y1 = x.y2 = v.y2;
    DrawAxis(x, c, true);
    DrawAxisText(x, c, true, true, "");
    game.top = v.y1;
    game.bottom = v.y2;
    // Both differences are negative, so the scale is positive. For pixels 100 to 500 and values -4
    // to 4 it is 50, the offset is 300, and value 2 lands at pixel 400.
    game.scale.xscale = extended(x.x1 - x.x2) / (x.minimum - x.maximum);
    game.scale.xoffset = x.x1 - game.scale.xscale * x.minimum;
    DrawMeanMarker(c, x.y1, GokColour1, g.mean1, game.scale);
    DrawMeanMarker(c, x.y1, GokColour2, g.mean2, game.scale);
    // The mean divides by all draws of the game, not by n; before the first draw there is nothing
    // to divide by and no marker.
    if (game.Count() > 0) DrawMeanMarker(c, x.y1, clSilver, game.sumx / game.Count(), game.scale);
}

void NormalHistogram(tcanvas& c, const tgokgame& game, const t_assen& axes, int n, tgoksampleview* view) {
    const t_as& x = axes.horizontalaxis;
    const t_as& v = axes.verticalaxis;
    ClearSampleArea(c, v.x1, x.y1);
    constexpr int Classes = 81;
    std::vector<int32_t> counts(Classes, 0);
    const extended width = (x.maximum - x.minimum) / Classes;
    for (int i = 0; i < n && i < game.Count(); ++i) {
        const extended value = game.draws[size_t(i)].value;
        // Values on or beyond the ends of the axis are left out of the classes, so the counts may
        // add up to less than n. The negated test also drops a NaN.
        if (!(value > x.minimum && value < x.maximum)) continue;
        // Rounding in the division could give 81 for a value just below the maximum; the limit
        // keeps the index inside the vector.
        const int k = std::min(Classes - 1, int(std::floor((value - x.minimum) / width)));
        ++counts[size_t(k)];
    }
    const int m = *std::max_element(counts.begin(), counts.end());
    const int step = m < 30 ? 5 : m < 80 ? 25 : 50;
    // Adding 2 leaves more than one whole step above the highest class: m = 37 has step 25 and top
    // 75. An empty sample still gets top 10, so the division by top holds.
    const int top = (m / step + 2) * step;
    CountAxis(c, v.x1, v.y1, v.y2, top, step);
    const extended pixels = extended(x.x2 - x.x1) / Classes;
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    for (int i = 0; i < Classes; ++i) {
        if (counts[size_t(i)] == 0) continue;
        // The extra pixel makes neighbouring rectangles share an edge instead of showing a double
        // line.
        const int left = ClampToPixel(x.x1 + i * pixels), right = ClampToPixel(x.x1 + (i + 1) * pixels) + 1;
        c.Rectangle(left, ClampToPixel(v.y2 + counts[size_t(i)] * extended(v.y1 - v.y2) / top), right, v.y2 + 1);
    }
    if (view) {
        view->bars = true;
        view->countmaximum = top;
        view->classes = counts;
    }
}

}  // namespace

void drawsample(tbitmap& b, int w, int h, tgokgame& game, const tgok& g, int n, bool percentages,
                tgoksampleview* view) {
    if (view) *view = tgoksampleview{};
    // A window without width or height still gets a bitmap of one pixel, and w and h are read back
    // so that the layout uses the real size.
    b.SetSize(std::max(w, 1), std::max(h, 1));
    tcanvas& c = b.Canvas();
    w = b.Width();
    h = b.Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, w, h));
    // The loops over draws index up to n, so it may not exceed the number of draws.
    n = std::clamp(n, 0, game.Count());
    switch (game.page) {
        case tgokpage::pool: {
            t_assen axes;
            DrawPoolAxes(b, w, h, g, axes, game.scale);
            game.top = axes.verticalaxis.y1;
            game.bottom = axes.verticalaxis.y2;
            // Count() includes draws still falling, so the style is settled when a batch is drawn
            // and does not change while it lands. DrawPoolAxes comes first because both helpers
            // place values by game.scale.
            if (game.Count() < 51)
                PoolDots(c, game, g, axes, n, percentages);
            else
                PoolBars(c, game, g, axes, n, percentages, view);
            break;
        }
        case tgokpage::proportions:
            Proportions(c, game, w, h, n, percentages, view);
            break;
        case tgokpage::normal: {
            t_assen axes;
            NormalAxes(c, game, g, axes, w, h);
            if (game.Count() < 501) {
                ClearSampleArea(c, axes.verticalaxis.x1, axes.horizontalaxis.y1);
                for (int i = 0; i < n; ++i) Dot(c, game.draws[size_t(i)].x, game.draws[size_t(i)].y);
            } else {
                NormalHistogram(c, game, axes, n, view);
            }
            break;
        }
    }
    // The canvas belongs to the bitmap and outlives this call, so the next user finds a default
    // pen and brush.
    c.Pen = tpen{};
    c.Brush = tbrush{};
}

QImage WithFallingDraw(const tbitmap& b, const tgokgame& game) {
    // A deep copy keeps b free of the moving dot, so each frame can start again from the same
    // picture.
    QImage shown = b.Image().copy();
    // With shown = 10 and settled = 3 the falling draw is number 13, counted from 0; once that
    // reaches Count() no draw is left to paint.
    if (!game.falling || game.FallingIndex() >= game.Count()) return shown;
    tcanvas c(shown);
    Dot(c, game.draws[size_t(game.FallingIndex())].x, game.FallingY());
    c.Flush();
    return shown;
}

}  // namespace stats
