/*
 * Paints the experiment chart and the sum chart from the dice counts, with tdiceview holding the
 * geometry they share. LayoutDiceChart must run first, as it sets the text height, left edge and
 * column width that the rest relies on; LayoutDiceSumChart follows it. tekenworpen and
 * tekenworpensom repaint a whole chart, while DrawDiceBar and DrawDiceCount bring one column up to
 * date after a throw. The canvas keeps its font, pen and brush between calls, so the helpers set
 * what they need before drawing.
 */
#include "stats/modules/devices/dicedraw.h"

#include <algorithm>
#include <string>

#include "stats/app/globals.h"
#include "stats/draw/drawing.h"

namespace stats {

using canvas::TRect;
using canvas::tcanvas;

namespace {

int R(extended v) { return int(rtl::Round(v)); }

void Fill(tcanvas& c, const TRect& r, canvas::TColor colour) {
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(r);
}

// A number of the count row: " %d " centred on x, on white.
void CountText(tcanvas& c, int x, int y, const std::string& t) {
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    // The solid white background of the text wipes the number drawn there before, so a count can
    // be rewritten without clearing its place.
    c.TextOut(x - c.TextWidth(t) / 2, y, t);
}

std::string Padded(int32_t v) { return " " + std::to_string(v) + " "; }

const char* ScoreCaption(int d) { return d == 1 ? "Eyes" : "Total score"; }

// Where the captions of the score and count rows end: `xl`, or further left when the first count
// (on white, up to `widestcount` wide) would cover their ends.
int CaptionEnd(const tdiceview& v, tcanvas& c, int xl, int32_t widestcount) {
    c.Font = ChartFont();
    // With the first column's middle at 100 and a count 40 wide, the captions end at 78 at the
    // latest.
    return std::min(xl, v.Middle(0) - c.TextWidth(Padded(widestcount)) / 2 - 2);
}

int CaptionWidth(tcanvas& c, int d) {
    c.Font = ChartFont();
    return std::max(c.TextWidth(ScoreCaption(d)), c.TextWidth("Frequency"));
}

void VerticalAxis(t_as& axis, int left, int top, int bottom, int32_t maximum) {
    axis.minimum = 0;
    // At least 1, because the bar scales are found by dividing by this maximum.
    axis.maximum = std::max<int32_t>(maximum, 1);
    axis.tickcount = 5;
    axis.fixedticks = true;
    axis.horizontal = false;
    axis.x1 = axis.x2 = left;
    axis.y1 = top;
    axis.y2 = bottom;
}

// Axis, frame, captions, ticks and scores of a chart whose bottom line is `bottom`.
void Frame(const tdiceview& v, t_as& axis, tcanvas& c, int top, int bottom, int xl) {
    c.Font = ChartFont();
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(axis, c, false, true, "");
    // The plot area is white, as the bars' columns are cleared in white.
    Fill(c, TRect{v.left, top, v.right, bottom}, canvas::clWhite);
    // Fill has left the brush solid, so it is made clear again before the outline is drawn.
    c.Brush.Style = canvas::bsClear;
    DrawPanelRect(TRect{v.left, top, v.right, bottom}, c);
    c.Font = ChartFont();
    c.Brush.Style = canvas::bsClear;
    const std::string caption = ScoreCaption(v.d);
    c.TextOut(xl - c.TextWidth(caption), bottom + v.th / 2, caption);
    c.TextOut(xl - c.TextWidth("Frequency"), bottom + (5 * v.th) / 3, "Frequency");
    for (int i = 0; i < DiceTotals(v.d); ++i) {
        const int x = v.Middle(i);
        c.Pen.Color = canvas::clBlack;
        c.MoveTo(x, bottom);
        c.LineTo(x, bottom + v.th / 2);
        const std::string score = Padded(DiceScore(v.d, i));
        c.Brush.Style = canvas::bsClear;
        c.TextOut(x - c.TextWidth(score) / 2, bottom + v.th / 2, score);
    }
}

}  // namespace

// Works from the unrounded width, so rounding does not add up over the columns. With left 50,
// right 250 and one die, xs is 33.33 and the edges fall at 50, 83, 117 and so on to exactly 250.
int tdiceview::X(int i) const { return R(i * xs + left); }
int tdiceview::Middle(int i) const { return (X(i) + X(i + 1)) / 2; }

// Index 13 starts the colours again at 0; with 16 totals, three dice are the one choice that gets
// that far.
canvas::TColor DiceBarColour(int i) { return i == 12 ? canvas::clRed : canvas::TColor(GroupColour(i % 13)); }

void LayoutDiceChart(const tdiceexperiments& m, tdiceview& v, tcanvas& measure, int width, int height) {
    v.d = m.d;
    measure.Font = ChartFont();
    v.th = measure.TextHeight("h");
    v.top = 2 * v.th;
    // The four text heights below the plot hold the row of scores and the row of counts.
    v.bottom = height - 4 * v.th;
    // The axis stands at 0 for now: its maximum is needed to measure the labels, and their width
    // then decides the real left edge.
    VerticalAxis(v.axis, 0, v.top, v.bottom, ExperimentAxisMaximum(m.n, m.d));
    v.left = MeasureAxisText(v.axis, measure) + 10 * m.d + 10;
    v.axis.x1 = v.axis.x2 = v.left;
    v.right = width - 20;
    v.xs = extended(v.right - v.left) / DiceTotals(m.d);
    // Room left of the first count for the captions: the chart moves right when they need it.
    for (int pass = 0; pass < 2; ++pass) {
        const int room = CaptionEnd(v, measure, v.Middle(0), std::max(m.n, 0)) - CaptionWidth(measure, m.d) - 2;
        if (room >= 0) break;
        // room is negative here, so the left edge moves right. That also narrows the columns, so
        // the first middle moves less than the edge: with one die, 12 pixels give 11. The second
        // pass makes up for most of that difference.
        v.left -= room;
        v.axis.x1 = v.axis.x2 = v.left;
        v.xs = extended(v.right - v.left) / DiceTotals(m.d);
    }
    // Pixels per throw, negative because y grows downwards: a plot 200 high with maximum 25 gives
    // -8, so a count of 10 reaches 80 pixels above the bottom.
    v.ys = -extended(v.bottom - v.top) / v.axis.maximum;
}

void LayoutDiceSumChart(tdiceview& v, int sumheight) {
    // Uses the text height measured by LayoutDiceChart, which must therefore have run before.
    v.sumtop = 2 * v.th;
    v.sumbottom = sumheight - 4 * v.th;
}

void DrawDiceBar(const tdiceexperiments& m, const tdiceview& v, tcanvas& c, int i, bool whole, bool withcount) {
    const tdicecounts* e = m.Current();
    const int32_t count = e ? e->c[size_t(i)] : 0;
    // The gap on either side of a bar is 5 - d pixels, 4 for one die and 2 for three, as more dice
    // mean narrower columns.
    const int x1 = v.X(i) + 5 - v.d, x2 = v.X(i + 1) - 5 + v.d;
    // A count beyond the axis maximum is cut off just below the top line, so the bar does not run
    // over the frame.
    auto y = [&](int32_t k) { return std::max(v.top + 1, R(k * v.ys + v.bottom)); };
    if (whole) {
        Fill(c, TRect{x1, v.top + 1, x2, v.bottom}, canvas::clWhite);
        if (count > 0) Fill(c, TRect{x1, y(count), x2, v.bottom}, DiceBarColour(i));
    } else if (count > 0) {
        // During an experiment a bar only grows: the new slice is enough.
        Fill(c, TRect{x1, y(count), x2, y(count - 1)}, DiceBarColour(i));
    }
    if (withcount) DrawDiceCount(m, v, c, i);
}

void DrawDiceCount(const tdiceexperiments& m, const tdiceview& v, tcanvas& c, int i) {
    const tdicecounts* e = m.Current();
    c.Font = ChartFont();
    CountText(c, v.Middle(i), v.bottom + (5 * v.th) / 3, Padded(e ? e->c[size_t(i)] : 0));
}

void tekenworpen(const tdiceexperiments& m, tdiceview& v, tcanvas& c, bool bars) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, canvas::clBtnFace);
    // A count never exceeds the throws of an experiment.
    const int xl = CaptionEnd(v, c, R(0.5L * v.xs + v.left - 10), std::max(m.n, 0));
    v.captionend = xl;
    Frame(v, v.axis, c, v.top, v.bottom, xl);
    for (int i = 0; i < DiceTotals(v.d); ++i)
        CountText(c, v.Middle(i), v.bottom + (5 * v.th) / 3, "   0 ");
    // The zeros are already written; DrawDiceBar now writes the real counts over them.
    if (bars && m.Current() && m.throwcounter > 0)
        for (int i = 0; i < DiceTotals(v.d); ++i) DrawDiceBar(m, v, c, i, true);
}

void tekenworpensom(const tdiceexperiments& m, tdiceview& v, tcanvas& c) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, canvas::clBtnFace);
    // With at most one experiment the sum chart takes over the experiment chart's maximum, so the
    // two can be compared at the same scale.
    const int32_t top = SumAxisMaximum(m.Count(), m.LargestTotal(), int32_t(v.axis.maximum));
    VerticalAxis(v.sumaxis, v.left, v.sumtop, v.sumbottom, top);
    // Worked out anew at each repaint, after VerticalAxis has set the maximum, since the totals
    // grow with the run.
    v.sumys = -extended(v.sumbottom - v.sumtop) / v.sumaxis.maximum;
    c.Font = ChartFont();
    int xl = CaptionEnd(v, c, R(0.5L * v.xs + v.left - 10) - 15, m.LargestTotal());
    const int widest = CaptionWidth(c, v.d);
    // If the captions would start left of the picture, the widest one is put against its left edge
    // instead.
    if (xl - widest < 0) xl = widest;
    v.sumcaptionend = xl;
    Frame(v, v.sumaxis, c, v.sumtop, v.sumbottom, xl);
    for (int i = 0; i < DiceTotals(v.d); ++i)
        CountText(c, v.Middle(i), v.sumbottom + (5 * v.th) / 3, Padded(m.totals[size_t(i)]));
    for (int i = 0; i < DiceTotals(v.d); ++i) {
        const int32_t t = m.totals[size_t(i)];
        if (t <= 0) continue;
        c.Pen.Color = canvas::clBlack;
        // The brush is set again for each bar, as the counts above left it white.
        c.Brush.Color = DiceBarColour(i);
        c.Brush.Style = canvas::bsSolid;
        c.Rectangle(v.X(i) + 5 - v.d, std::max(v.sumtop, R(t * v.sumys + v.sumbottom)), v.X(i + 1) - 5 + v.d,
                    v.sumbottom + 1);
    }
}

}  // namespace stats
