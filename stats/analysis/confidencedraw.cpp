/*
 * Turns the simulation's state into pixels. The top picture clears its bitmap, chooses an axis
 * from the kind of population, and derives from it one linear value-to-pixel mapping that places
 * everything drawn afterwards and is returned to the caller. The row bars take that mapping as an
 * argument, so the top picture has to be drawn before them, and a bar lines up with it when both
 * start at the same left edge. The simulation itself is read-only here; the results written are
 * the dot positions and the pixel columns of an interval.
 */
#include "stats/analysis/confidencedraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/pointmark.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

// With scale 6.25 and offset -335, the value 100 lands on column 625 - 335 = 290.
int32_t tvaluescale::Pixel(extended v) const { return ClampToPixel(scale * v + offset); }

namespace {

// Works in the strip of three text heights below the axis. With h = 12 the axis is at H - 36, the
// triangle's base at H - 28 and the bar runs from H - 12 to H - 6, so mean and bar do not overlap.
void DrawSelectedInterval(tcanvas& c, const twaarde& w, const tvaluescale& s, int y0, int W, int H, int h) {
    (void)W;
    // The mean: a triangle pointing up whose tip touches the axis.
    const int xm = s.Pixel(w.mean);
    const TPoint triangle[3] = {{xm, y0}, {xm - h / 3, y0 + 2 * h / 3}, {xm + h / 3, y0 + 2 * h / 3}};
    c.Pen.Color = clBlack;
    c.Brush.Color = clFuchsia;
    c.Polygon(triangle);
    c.Brush.Color = w.correct ? clGreen : clRed;
    // An interval whose ends round to the same column still gets a bar one pixel wide.
    c.Rectangle(s.Pixel(w.left), H - h, std::max(s.Pixel(w.right), s.Pixel(w.left) + 1), H - h / 2);
    const int xe = s.Pixel(w.estimate);
    c.MoveTo(xe, H - h - 4);
    c.LineTo(xe, H - 4);
}

}  // namespace

tvaluescale DrawConfidenceTop(const ttrouwsim& sim, const twaarde* selected, tbitmap& bitmap,
                              std::vector<tposition>& dots) {
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Pen.Color = clWhite;
    c.Rectangle(0, 0, W, H);
    c.Pen.Color = clBlack;
    // Every vertical distance is a multiple or fraction of h, so it must not become 0.
    const int h = std::max(1, c.TextHeight("h"));
    const int y0 = H - 3 * h;
    tvaluescale s;
    t_assen axes;
    axes.canvas = &c;
    t_as& ax = axes.horizontalaxis;
    ax.horizontal = true;
    ax.fixedticks = true;
    ax.y1 = ax.y2 = y0;
    t_as& ay = axes.verticalaxis;
    ay.y1 = h;
    ay.y2 = y0;

    // A proportion has a fixed axis from 0 to 1. Because the minimum is 0, the offset is simply
    // the axis's left end: W = 500 gives x2 = 440, scale 360, and p = 0.5 at column 260. This
    // branch leaves dots as it was passed in.
    if (!sim.IsNormal()) {
        ax.minimum = 0;
        ax.maximum = 1;
        ax.tickcount = 10;
        ax.x1 = 80;
        ax.x2 = std::max(W - 60, 81);
        s.scale = extended(ax.x2 - ax.x1);
        s.offset = ax.x1;
        c.Brush.Color = clWhite;
        DrawAxisText(ax, c, true, true, "");
        c.MoveTo(ax.x1 - 40, y0);
        c.LineTo(ax.x2 + 40, y0);
        if (selected) {
            const int n = int(sim.values.size());
            const extended p = selected->mean;
            const int axisheight = y0 - h;
            // The mean is sum / n, so multiplying by n recovers the counts, and rounding removes
            // the division's error: 20 values with mean 0.35 give 7 ones and 13 zeros.
            const int ones = int(rtl::Round(n * p)), zeros = int(rtl::Round((1 - p) * n));
            const struct {
                int x;
                extended share;
                TColor colour;
                int count;
            } bars[2] = {{ax.x1, 1 - p, clYellow, zeros}, {ax.x2, p, clFuchsia, ones}};
            for (const auto& b : bars) {
                const int top = y0 - int(rtl::Round(b.share * axisheight));
                c.Brush.Color = b.colour;
                c.Rectangle(b.x - 15, top, b.x + 15, y0 + 1);
                c.Brush.Style = bsClear;
                const std::string text = std::to_string(b.count);
                c.TextOut(b.x - c.TextWidth(text) / 2, top - h - 2, text);
                c.Brush.Style = bsSolid;
            }
            DrawSelectedInterval(c, *selected, s, y0, W, H, h);
        }
        return s;
    }

    const extended mu = sim.population.real1, sigma = sim.population.real2;
    // These starting values already describe one step covering mu - 3 sigma to mu + 3 sigma. After
    // the call, start and second are read as the first two ticks: 60, 70 and a count of 8 make the
    // axis end at 140.
    extended start = mu - 3 * sigma, second = mu + 3 * sigma;
    int count = 1;
    ChooseAxisScale(2, mu - 3 * sigma, mu + 3 * sigma, start, second, count);
    ax.minimum = start;
    ax.maximum = start + count * (second - start);
    // Written as a negation so that a NaN is caught too; the scale below divides by this range.
    if (!(ax.maximum > ax.minimum)) ax.maximum = ax.minimum + 1;
    ax.tickcount = std::max(1, count);
    ax.x1 = 40;
    ax.x2 = std::max(W - 20, 41);
    ay.x1 = ay.x2 = ax.x1;
    s.scale = extended(ax.x2 - ax.x1) / (ax.maximum - ax.minimum);
    // Chosen so that the axis minimum falls exactly on x1: with x1 = 40, a minimum of 60 and scale
    // 6.25 the offset is 40 - 375 = -335.
    s.offset = ax.x1 - ax.minimum * s.scale;

    // The population's density, filled in silver.
    extended peak = 0;
    sim.population.PeakDensity(peak);
    // A peak of 0 would make the heights below a division by zero, so the curve is then left out.
    // Otherwise the peak reaches y = h and density 0 lies on the axis.
    if (peak > 0) {
        std::vector<TPoint> area;
        area.push_back({ax.x1, y0});
        for (int i = 0; i <= 200; ++i) {
            const extended x = ax.minimum + i * (ax.maximum - ax.minimum) / 200;
            const extended y = y0 - (y0 - h) * sim.population.Density(x) / peak;
            area.push_back({s.Pixel(x), ClampToPixel(y)});
        }
        area.push_back({ax.x2, y0});
        c.Pen.Color = clSilver;
        c.Brush.Color = clSilver;
        c.Polygon(area);
        DrawDistribution(axes, sim.population, clSilver);
    }
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    // Drawn after the silver area, which would otherwise cover the axis line and the ticks.
    DrawAxisText(ax, c, true, true, "");
    c.MoveTo(ax.x1, y0);
    c.LineTo(ax.x1, h);

    if (selected) {
        dots.resize(sim.values.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            // The caller may pass the same vector again, so positions from an earlier picture are
            // wiped first.
            dots[i] = tposition{};
            dots[i].value = sim.values[i];
        }
        // A sample beyond LargeSampleDots values stacks its first ones in passes and lays the rest
        // on the stack one after another.
        if (dots.size() <= size_t(LargeSampleDots)) {
            // StackDotPositions receives no scale, so the columns must be filled in beforehand;
            // PlaceDotsOnAxis gets offset and scale instead.
            for (tposition& d : dots) d.x = s.Pixel(d.value);
            StackDotPositions(y0, y0 - h, 0, int(dots.size()) - 1, 4, std::span<tposition>(dots));
        } else if (!dots.empty())
            PlaceDotsOnAxis(std::span<tposition>(dots), y0, y0 - h, s.offset, s.scale, LargeSampleDots);
        c.Pen.Color = clBlack;
        c.Brush.Color = clLime;
        // A large sample has many thousands of dots: one drawn dot is stamped at every place.
        std::vector<TPoint> centres;
        centres.reserve(dots.size());
        for (const tposition& d : dots) centres.push_back({d.x, d.y});
        DrawPointMarks(c, centres, 5, [](tcanvas& m, int x, int y) { m.Ellipse(x - 4, y - 4, x + 4, y + 4); });
        DrawSelectedInterval(c, *selected, s, y0, W, H, h);
    }
    return s;
}

// The mapping counts from the left edge of the picture, so the cell's own left edge is added to
// each column. The estimate's tick stops 4 pixels short of the cell's edges while the line at the
// true value spans the full height, which tells the two apart.
void DrawIntervalBar(tcanvas& c, const TRect& rect, const tvaluescale& scale, extended truevalue, twaarde& w) {
    const int left = rect.Left;
    w.leftpx = scale.Pixel(w.left) + left;
    w.rightpx = scale.Pixel(w.right) + left;
    w.estimatepx = scale.Pixel(w.estimate) + left;
    const int height = rect.Bottom - rect.Top;
    // Ends far outside the axis would paint over neighbouring cells. The clip has to be lifted
    // again at the end, or later drawing on this canvas stays confined to this cell.
    c.SetClipRect(rect);
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = w.correct ? clGreen : clRed;
    c.Rectangle(w.leftpx, rect.Top + height / 3, std::max(w.rightpx, w.leftpx + 1), rect.Top + 2 * height / 3);
    c.MoveTo(w.estimatepx, rect.Top + 4);
    c.LineTo(w.estimatepx, rect.Bottom - 4);
    const int xt = scale.Pixel(truevalue) + left;
    c.MoveTo(xt, rect.Top);
    c.LineTo(xt, rect.Bottom);
    c.ResetClip();
}

}  // namespace stats
