/*
 * Draws the answers chart in two stages. LayoutRRChart measures the text and stores margins, axis
 * and the linear map from a count to a pixel row; the drawing functions then apply that layout to
 * the current record. The layout has to be made first and again when the size or the simulation's
 * settings change. DrawRRBars also works alone, renewing the bars and their counts without
 * repainting title and axis.
 */
#include "stats/modules/experiments/rrdraw.h"

#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using canvas::TRect;

namespace {

void Fill(canvas::tcanvas& c, const TRect& r, canvas::TColor colour) {
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(r);
}

void CentredText(canvas::tcanvas& c, int x, int y, const std::string& t) { c.TextOut(x - c.TextWidth(t) / 2, y, t); }

// One stacked bar: the lower colour up to `lower`, the upper colour from there up to `total`.
void Stacked(canvas::tcanvas& c, const trrchart& v, int x1, int x2, int32_t lower, int32_t total,
             canvas::TColor lowcolour, canvas::TColor highcolour) {
    // Wipes the previous bar. FillRect leaves out its bottom row, so the axis row y2 keeps
    // whatever earlier bars drew there.
    Fill(c, TRect{x1, v.axis.y1 + 1, x2, v.axis.y2}, canvas::clWhite);
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 2;
    c.Brush.Style = canvas::bsSolid;
    // The scale is negative, so larger counts lie higher: with the axis from row 30 to 230 and a
    // maximum of 50, the scale is -4 and a count of 20 lands on row 150.
    const int bottom = v.axis.y2, ylow = ClampToPixel(lower * v.scale + v.offset),
              ytop = ClampToPixel(total * v.scale + v.offset);
    if (lower > 0) {
        c.Brush.Color = lowcolour;
        c.Rectangle(x1, ylow, x2, bottom + 1);
    }
    if (total > lower) {
        c.Brush.Color = highcolour;
        // Rectangle leaves out its last row, so ylow + 1 puts this part's lower edge on the upper
        // edge of the part below and the two share one border.
        c.Rectangle(x1, ytop, x2, ylow + 1);
    }
    c.Pen.Width = 1;
}

}  // namespace

void LayoutRRChart(const trrsimulation& m, trrchart& v, canvas::tcanvas& measure, int width, int height) {
    v.width = width;
    v.height = height;
    measure.Font = ChartFont();
    v.th = measure.TextHeight("h");
    int32_t top = CountAxisMaximum(m.settings.N, m.settings.p);
    // Falling back to N, and to at least 1, keeps the division by top below valid.
    if (top == MissingInteger || top <= 0) top = std::max(m.settings.N, 1);
    v.axis.minimum = 0;
    v.axis.maximum = top;
    v.axis.tickcount = 5;
    v.axis.fixedticks = true;
    v.axis.horizontal = false;
    // The margin depends on the width of the axis labels, so the limits and ticks must be set
    // before measuring.
    v.left = MeasureAxisText(v.axis, measure) + 20;
    v.axis.x1 = v.axis.x2 = v.left;
    v.axis.y1 = 2 * v.th;
    // The three text heights below the axis hold the Yes and No captions, half a height down, and
    // the counts, two heights down.
    v.axis.y2 = height - 3 * v.th;
    v.right = width - 20;
    v.scale = -extended(v.axis.y2 - v.axis.y1) / top;
    v.offset = v.axis.y2;
    v.laidout = true;
}

bool RRBarsNearTheAxis(const trrsimulation& m, const trrchart& v) {
    const trranswers* r = m.Current();
    if (!v.laidout || !r) return false;
    const int32_t yes = r->c[RealYes] + r->c[AltYes], no = r->c[RealNo] + r->c[AltNo];
    // Tests the upper edge of each part that is drawn; a zero count is skipped because it would
    // sit on the axis itself. At half a pixel per answer, 4 answers reach row y2 - 2 and still
    // count as near.
    for (const int32_t count : {r->c[AltYes], yes, r->c[AltNo], no})
        if (count > 0 && ClampToPixel(count * v.scale + v.offset) >= v.axis.y2 - 2) return true;
    return false;
}

void DrawRRBars(const trrsimulation& m, const trrchart& v, canvas::tcanvas& c) {
    const trranswers* r = m.Current();
    if (!v.laidout || !r) return;
    const int l = v.left, rt = v.right;
    const int32_t yes = r->c[RealYes] + r->c[AltYes], no = r->c[RealNo] + r->c[AltNo];
    Stacked(c, v, l + 5, (l + rt) / 2 - 5, r->c[AltYes], yes, canvas::clLime, canvas::clGreen);
    Stacked(c, v, (l + rt) / 2 + 5, rt - 5, r->c[AltNo], no, canvas::clFuchsia, canvas::clPurple);
    c.Font = ChartFont();
    const int y = v.axis.y2 + 2 * v.th;
    for (auto [x, count] : {std::pair{(3 * l + rt) / 4, yes}, std::pair{(l + 3 * rt) / 4, no}}) {
        // The padding and the solid background let a new count paint over the one before it.
        const std::string t = rtl::Format(" %4d ", {int64_t(count)});
        c.Brush.Color = canvas::clBtnFace;
        c.Brush.Style = canvas::bsSolid;
        CentredText(c, x, y, t);
    }
}

void DrawRRChart(const trrsimulation& m, const trrchart& v, canvas::tcanvas& c, int experiment) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, canvas::clWhite);
    if (!v.laidout) return;
    c.Font = ChartFont();
    const std::string title = rtl::Format("  Experiment : %d   ", {int64_t(experiment)});
    Fill(c, TRect{0, 0, v.width, 5 + v.th + 2}, canvas::clWhite);
    c.Brush.Style = canvas::bsClear;
    c.Font.SetBold(true);
    CentredText(c, v.width / 2, 5, title);
    c.Font = ChartFont();
    t_as& axis = v.axis;
    c.Pen.Color = canvas::clBlack;
    DrawAxisText(axis, c, false, true, "");
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(TRect{v.left, axis.y1, v.right, axis.y2 + 1}, c);
    if (m.d > 0) DrawRRBars(m, v, c);
    c.Font = ChartFont();
    // DrawRRBars leaves a solid brush, which would put a coloured box behind the captions.
    c.Brush.Style = canvas::bsClear;
    for (auto [x, t] : {std::pair{(3 * v.left + v.right) / 4, "Yes"}, std::pair{(v.left + 3 * v.right) / 4, "No"}}) {
        c.MoveTo(x, axis.y2);
        c.LineTo(x, axis.y2 + v.th / 2);
        CentredText(c, x, v.height - 5 * v.th / 2, t);
    }
}

}  // namespace stats
