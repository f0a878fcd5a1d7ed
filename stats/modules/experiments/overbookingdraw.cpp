/*
 * Plots the expected loss per flight as a curve over the number of overbookings and returns the
 * axis ends and plot area used. The steps of tekengrafiek depend on each other: the settings fix
 * the horizontal range, the loss at that range's two ends fixes the vertical one, and the width of
 * the vertical axis's text fixes where the plot area begins. The curve is drawn last, over the
 * axes, panel and title.
 */
#include "stats/modules/experiments/overbookingdraw.h"

#include <algorithm>

#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

// An axis from the scale chooser's start over its whole count of steps, covering 0 .. top.
void ScaleAxis(t_as& axis, extended top) {
    extended start = 0, second = 1;
    int count = 1;
    // A top of 0 or less is replaced by 1, so the axis has a range even when the loss is 0
    // throughout.
    ChooseAxisScale(0, 0, top > 0 ? top : 1, start, second, count);
    axis.minimum = start;
    axis.maximum = start + count * (second - start);
    axis.tickcount = std::max(count, 1);
    axis.fixedticks = true;
}

}  // namespace

tlossgraph tekengrafiek(const tnoshowsettings& s, canvas::tcanvas& c, int width, int height) {
    tlossgraph g;
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::TRect{0, 0, width, height});
    const int32_t d = std::clamp(s.d, 0, MaxNoShowPercentage);
    // The number oversold at which the expected passengers equal s.S: with s.S = 100 and d = 20 it
    // is 100 / 80 * 100 - 100 = 25, as 80% of 125 is 100. The axis then runs to max(35, 50) = 50
    // before scaling.
    const extended x0 = extended(s.S) / (100 - d) * 100 - s.S;
    const extended xmax = std::max(x0 + 10, 2 * x0);
    t_as horizontal, vertical;
    horizontal.horizontal = true;
    ScaleAxis(horizontal, xmax);
    auto loss = [&](extended x) { return cost(s.a, s.b, s.S, d, x); };
    const extended ymax = std::max(loss(0), loss(horizontal.maximum));
    ScaleAxis(vertical, ymax);
    c.Font = ChartFont();
    const int lineheight = c.TextHeight("h");
    const int vx = 2 * MeasureAxisText(vertical, c);
    vertical.x1 = vertical.x2 = vx;
    vertical.y1 = 10;
    vertical.y2 = height - 3 * lineheight;
    horizontal.x1 = vx;
    // At least one pixel wide, however narrow the canvas.
    horizontal.x2 = std::max(vx + 1, width - c.TextWidth("10000"));
    horizontal.y1 = horizontal.y2 = vertical.y2;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(vertical, c, false, true, "Loss per flight");
    DrawAxisText(horizontal, c, false, true, "Number oversold");
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(canvas::TRect{horizontal.x1, vertical.y1, horizontal.x2, vertical.y2 + 1}, c);
    c.Font = ChartFont();
    c.Font.Size *= 2;
    c.Brush.Style = canvas::bsClear;
    const std::string title = "Expected loss";
    c.TextOut((horizontal.x1 + horizontal.x2 - c.TextWidth(title)) / 2, vertical.y1 + 5, title);
    // Undoes the doubled title size.
    c.Font = ChartFont();
    const extended span = horizontal.x2 - horizontal.x1;
    const extended yrange = vertical.maximum - vertical.minimum;
    for (int i = 0; i <= 100; ++i) {
        const extended x = i * horizontal.maximum / 100;
        const int px = ClampToPixel(horizontal.x1 + i * span / 100);
        // Pixels count downwards, so the loss is subtracted from the bottom: vertical.minimum
        // lands on y2 and vertical.maximum on y1.
        const int py = ClampToPixel(vertical.y2 - (loss(x) - vertical.minimum) / yrange * (vertical.y2 - vertical.y1));
        if (i == 0)
            c.MoveTo(px, py);
        else
            c.LineTo(px, py);
    }
    g.xmaximum = horizontal.maximum;
    g.ymaximum = vertical.maximum;
    g.left = horizontal.x1;
    g.right = horizontal.x2;
    g.top = vertical.y1;
    g.bottom = vertical.y2;
    return g;
}

}  // namespace stats
