/*
 * Draws the distribution of a sum of dice throws as bars and writes the cells of the root-n table.
 * Both drawing functions take the probabilities from calculatekansen, fit the vertical axis to the
 * peak, and then place bars and labels through one linear map from sum to pixel. They fill in the
 * caller's axes and leave them pointing at the bitmap's canvas, so the axes must not draw once
 * that bitmap is gone. The returned records repeat the scale, bar count and labels.
 */
#include "classic/modules/distributions/ui/classicdice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"
#include "stats/modules/distributions/distributiondraw.h"
#include "stats/modules/distributions/distributionplots.h"
#include "stats/numerics/axisscale.h"

namespace classic {

using namespace canvas;
using stats::t_as;

namespace {

int Px(extended v) { return stats::ClampToPixel(v); }

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void CentredText(tcanvas& c, int x, int top, const std::string& text) {
    c.TextOut(x - c.TextWidth(text) / 2, top, text);
}

}  // namespace

// The chart labels multiples of this step, not steps counted from n: for n = 4 the sums 4 to 24
// get 5, 10, 15 and 20.
int DiceLabelStep(int n) {
    if (n <= 3) return 1;
    if (n <= 9) return 5;
    if (n <= 29) return 10;
    if (n <= 99) return 25;
    if (n <= 199) return 50;
    return 200;
}

tdicechartresult DrawDiceChart(const tdicechart& page, stats::t_assen& axes, tbitmap& bitmap) {
    tdicechartresult r;
    tcanvas& c = bitmap.Canvas();
    axes.canvas = &c;
    // From here on the clamped n counts, for the probabilities as well as for the axis and the
    // labels.
    const int n = std::clamp(page.n, 1, stats::MostDice);
    const stats::tsumdistribution s = stats::calculatekansen(n, page.faces);
    r.peak = s.peak;
    r.mean = s.mean;
    r.sd = s.sd;
    double extent = s.peak;
    // One fair die has bars of 0.167 but a normal curve peaking near 0.234, about 1.4 times as
    // high, so the factor 1.5 keeps the curve in the frame.
    if (n == 1 && page.normal) extent *= 1.5;
    // On the mean scale a bar is 1/n wide, so its height is n times its probability; the bars
    // below are multiplied alike.
    if (page.mean) extent *= n;
    // A peak of zero would give an axis maximum of zero, by which ys divides.
    if (!(extent > 0)) extent = 1;
    t_as& v = axes.verticalaxis;
    t_as& h = axes.horizontalaxis;
    stats::ScaleVertical(v, 5, 1.2L * extent, 1.2L * extent);
    r.axismaximum = v.maximum;
    c.Font = stats::ChartFont();
    const int lh = stats::LineHeight(c);
    axes.lineheight = lh;
    v.x1 = v.x2 = stats::MeasureAxisText(v, c);
    v.y1 = 10;
    v.y2 = bitmap.Height() - 3 * lh;
    c.Pen = tpen{};
    stats::DrawAxisText(v, c, true, true, "");

    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlue;
    h.x1 = v.x1;
    h.x2 = bitmap.Width() - c.TextWidth(std::to_string(n));
    h.y1 = h.y2 = v.y2;
    // Half a unit at either end leaves the first and last bar their full width, 5n + 1 units in
    // all.
    h.minimum = n - 0.5L;
    h.maximum = 6 * n + 0.5L;
    // The frame clears the chart area, so it goes under the bars.
    c.Font.SetBold(true);
    axes.DrawFrame();
    c.Font = stats::ChartFont();
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlue;
    Line(c, h.x1, h.y1, h.x2, h.y1);
    const int W = h.x2 - h.x1, axis = h.y1;
    // With n = 2 and W = 550, xs is 50 and x0 is h.x1 - 75: sum 2 starts at h.x1 and sum 12 ends
    // at h.x1 + 550.
    const extended xs = extended(W) / (5 * n + 1), x0 = h.x1 - xs * (n - 0.5L);
    // Negative, because pixel rows count downwards while probabilities grow upwards.
    const extended ys = (v.y1 - v.y2) / v.maximum, y0 = v.y2;
    r.xs = xs;

    if (page.mean)
        for (int i = 1; i <= 6; ++i) {
            // The centre of the bar of sum i * n: for n = 2 and W = 550, mean 1 lies 25 pixels in,
            // half a bar.
            const int x = Px(((i - 1) + 0.5L / n) / (1.0L / n + 5) * W + h.x1);
            c.Brush.Color = clWhite;
            CentredText(c, x, axis + 15, std::to_string(i));
            c.Brush.Color = clBlue;
            Line(c, x, axis, x, axis + 5);
            r.labels.push_back(i);
        }

    const int L = DiceLabelStep(n);
    // Bars of five pixels or less are filled solid; wider ones alternate their hatching between
    // odd and even sums.
    r.hatched = xs > 5;
    for (int sum = n; sum <= 6 * n; ++sum) {
        double p = s.p[size_t(sum - n)];
        if (page.mean) p *= n;
        const int x1 = Px(xs * (sum - 0.5L) + x0), x2 = Px(xs * (sum + 0.5L) + x0), y = Px(ys * p + y0);
        c.Brush.Color = clBlue;
        c.Brush.Style = !r.hatched ? bsSolid : (sum % 2 ? bsBDiagonal : bsFDiagonal);
        // With many throws both edges can round to the same column; a line keeps such a bar
        // visible.
        if (x2 > x1)
            c.Rectangle(x1, y, x2, axis);
        else
            Line(c, x1, y, x1, axis);
        ++r.bars;
        c.Brush.Style = bsSolid;
        if (!page.mean && sum % L == 0) {
            const int x = Px(sum * xs + x0);
            c.Brush.Color = clWhite;
            CentredText(c, x, axis + 15, std::to_string(sum));
            c.Brush.Color = clBlue;
            Line(c, x, axis, x, axis + 5);
            r.labels.push_back(sum);
        }
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    r.drawn = true;
    return r;
}

// Needs n of at least 1: unlike DrawDiceChart it does not clamp, and it divides by n.
trootresult DrawRootN(int n, bool normal, int tablewidth, stats::t_assen& sumaxes, stats::t_assen& axes,
                      tbitmap& bitmap) {
    trootresult r;
    tcanvas& c = bitmap.Canvas();
    sumaxes.canvas = &c;
    axes.canvas = &c;
    c.Font = stats::ChartFont();
    c.Pen = tpen{};
    const int W = bitmap.Width(), H = bitmap.Height();
    const int lh = stats::LineHeight(c);
    const int d = W - tablewidth - c.TextWidth("10000");
    const int base = 3 * H / 4;

    std::array<extended, 6> fair{};
    fair.fill(1.0L / 6);
    const stats::tsumdistribution s = stats::calculatekansen(n, fair);
    double extent = s.peak;
    // The curve of one die peaks near 0.234; 1.2 * 1.2 / 6 = 0.24 just holds it.
    if (n == 1 && normal) extent *= 1.2;
    if (!(extent > 0)) extent = 1;
    // Both pairs get the same scale and rectangle, so the curve drawn through axes fits the bars
    // placed with the scale of sumaxes.
    for (stats::t_assen* pair : {&sumaxes, &axes}) {
        stats::ScaleVertical(pair->verticalaxis, 5, 1.2L * extent, 1.2L * extent);
        pair->lineheight = lh;
    }
    r.axismaximum = axes.verticalaxis.maximum;
    t_as& v = axes.verticalaxis;
    v.x1 = v.x2 = stats::MeasureAxisText(v, c);
    v.y1 = 10;
    v.y2 = base;
    sumaxes.verticalaxis.x1 = sumaxes.verticalaxis.x2 = v.x1;
    sumaxes.verticalaxis.y1 = v.y1;
    sumaxes.verticalaxis.y2 = v.y2;
    for (stats::t_assen* pair : {&sumaxes, &axes}) {
        t_as& h = pair->horizontalaxis;
        h.x1 = v.x1;
        h.x2 = d - 60;
        h.y1 = h.y2 = base;
        h.minimum = n - 0.5L;
        h.maximum = 6 * n + 0.5L;
    }
    t_as& h = sumaxes.horizontalaxis;
    Line(c, h.x1, h.y1, h.x2, h.y1);
    const int AW = h.x2 - h.x1;
    const extended xs = extended(AW) / (5 * n + 1), x0 = h.x1 - xs * (n - 0.5L);
    const extended ys = (v.y1 - v.y2) / v.maximum, y0 = base;

    // The mean axis under the sum axis.
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    const int my = base + lh + 10;
    Line(c, h.x2, my, h.x1, my);
    for (int i = 1; i <= 6; ++i) {
        const int x = Px(((i - 1) + 0.5L / n) / (1.0L / n + 5) * AW + h.x1);
        CentredText(c, x, base + lh + 15, " " + std::to_string(i) + " ");
        Line(c, x, my, x, base + lh + 15);
        r.meanlabels.push_back(i);
    }
    c.TextOut(h.x2 + 13, base + 10 + lh, "Mean");

    c.Brush.Color = clBlue;
    axes.DrawFrame();
    stats::DrawAxisText(v, c, true, true, "");

    for (int sum = n; sum <= 6 * n; ++sum) {
        const int x1 = Px((sum - 0.5L) * xs + x0), x2 = Px((sum + 0.5L) * xs + x0);
        const int y = Px(ys * s.p[size_t(sum - n)] + y0);
        c.Brush.Color = clBlue;
        c.Brush.Style = sum % 2 ? bsBDiagonal : bsFDiagonal;
        c.Rectangle(x1, y, x2, base);
        ++r.bars;
        // Multiples of n give six labels for any n, each above its mean: 4, 8, ... 24 over 1 to 6
        // for n = 4.
        if (sum % n == 0) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = clWhite;
            CentredText(c, (x1 + x2) / 2, base + 8, std::to_string(sum));
            Line(c, (x1 + x2) / 2, base, (x1 + x2) / 2, base + 5);
            r.sumlabels.push_back(sum);
        }
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.TextOut(h.x2 + 13, base - lh / 2, "Sum");
    if (normal)
        axes.DrawNormalCurve(false, clRed, 3.5L * n, 1.708L * std::sqrt(extended(n)), false);
    c.Brush.Style = bsSolid;
    r.drawn = true;
    return r;
}

// Columns 1 to 3 describe the sum and 4 to 6 the mean; a column outside 0 to 6 gives an empty
// text. Rows below 0 are not caught, and the row is the number of throws.
std::string RootCellText(int col, int row) {
    if (col < 0 || col > 6) return {};
    if (row == 0) {
        static const char* const first[7] = {"n", "Exp.", "Variance", "SD", "Exp.", "Variance", "SD"};
        if (col == 0) return first[0];
        return std::string(first[col]) + "\n" + (col <= 3 ? "Sum" : "Mean");
    }
    const extended n = row;
    std::string t;
    switch (col) {
    case 0: t = std::to_string(row); break;
    case 1: t = rtl::Format("%.1f", {3.5L * n}); break;
    case 2: t = rtl::Format("%.2f", {n * 1.708L * 1.708L}); break;
    case 3: t = rtl::Format("%.3f", {1.708L * std::sqrt(n)}); break;
    case 4: t = rtl::Format("%.1f", {3.5L}); break;
    // 2.917264 is 1.708 squared, so this column agrees with the SD beside it: row 4 gives 0.73 and
    // 0.854.
    case 5: t = rtl::Format("%.2f", {2.917264L / n}); break;
    default: t = rtl::Format("%.3f", {1.708L / std::sqrt(n)}); break;
    }
    return t.substr(0, 30);
}

}  // namespace classic
