/*
 * Draws the stem-and-leaf panel, the survival graph and the table of statistics, reading the
 * simulation without changing it. tekenresultaten leaves the panel's measures and a writing
 * position for each group and decade in tresultspanel; DrawLeaf moves those positions on, so one
 * new leaf can be added without a repaint, but only after a repaint made while running. In the
 * graph and its legend, boxes 0 and 1 belong to the first group and 2 and 3 to the second, the
 * even ones showing the curve without smoking.
 */
#include "stats/modules/experiments/smokingdraw.h"

#include <algorithm>
#include <cmath>

#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"

namespace stats {

using namespace canvas;

namespace {

void TextAt(tcanvas& c, int x, int y, const std::string& t, TColor background) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = background;
    c.TextOut(x, y, t);
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

bool DecadeShown(const tsmokingexperiments& s, int d) {
    return d <= 10 || !s.rows[0][size_t(d)].empty() || !s.rows[1][size_t(d)].empty();
}

}  // namespace

void PrepareResultsPanel(tresultspanel& p, tcanvas& c, int width, int height) {
    const int t = c.TextHeight("Ag");
    p.L = 15 * t < height ? t * 3 / 2 : height / 13;
    p.x0 = c.TextWidth("100");
    p.H = width / 2;
    p.y0 = 6 * p.L;
}

void DrawLeaf(tcanvas& c, tresultspanel& p, int g, int d, const tleaf& leaf) {
    int& x = p.cursor[size_t(g)][size_t(d)];
    const int end = (g + 1) * p.H;
    if (x >= end) return;
    // Near the end of the group's half a digit might not fit, so dots mark further leaves, and
    // past the end nothing is drawn. With H = 300 and x0 = 24, the first group writes digits up to
    // x = 275 and dots from 276 to 299.
    const std::string t = x < end - p.x0 ? std::to_string(int(leaf.digit)) : ".";
    c.Font.Color = clBlack;
    TextAt(c, x, (d - 1) * p.L + p.y0, t, leaf.smoking ? clRed : clWhite);
    x += c.TextWidth(t);
}

void tekenresultaten(tcanvas& c, int width, int height, tresultspanel& p, const tsmokingexperiments& s, int done,
                     bool running) {
    PrepareResultsPanel(p, c, width, height);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, width, height});
    // When not running the panel stays blank and the writing positions are not renewed.
    if (!running) return;
    const int L = p.L, H = p.H, x0 = p.x0, y0 = p.y0;
    c.Font.Color = clBlack;
    c.Font.SetBold(false);
    for (int g = 0; g < 2; ++g) {
        const int x = g == 0 ? 5 : H;
        TextAt(c, x, L, g == 0 ? "Group 1" : "Group 2", clWhite);
        TextAt(c, x, 2 * L, PeopleText(s.groups[size_t(g)].sex), clWhite);
        TextAt(c, x, 3 * L, CigaretteText(s.groups[size_t(g)].cigarettes), clWhite);
        c.Font.SetBold(true);
        TextAt(c, x, 5 * L, "Age", clWhite);
        c.Font.SetBold(false);
    }
    // Row 11 gets its stem and writing position only if it already holds a leaf, so the first
    // death at 110 needs a full repaint rather than DrawLeaf alone.
    const int lastdecade = DecadeShown(s, 11) ? 11 : 10;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, x0, y0, x0, y0 + lastdecade * L);
    Line(c, x0 + H, y0, x0 + H, y0 + lastdecade * L);
    for (int d = 1; d <= lastdecade; ++d) {
        const std::string stem = std::to_string(d) + " ";
        const int y = (d - 1) * L + y0, w = c.TextWidth(stem);
        TextAt(c, x0 - w, y, stem, clWhite);
        TextAt(c, x0 + H - w, y, stem, clWhite);
        // Every position goes back to just right of the stem line; without this the leaves drawn
        // below would continue after those of the previous painting.
        p.cursor[0][size_t(d)] = x0 + 5;
        p.cursor[1][size_t(d)] = x0 + H + 5;
    }
    for (int g = 0; g < 2; ++g)
        for (int d = 1; d <= lastdecade; ++d)
            for (const tleaf& leaf : s.rows[size_t(g)][size_t(d)]) DrawLeaf(c, p, g, d, leaf);
    if (done >= SmokingExperimentSize) {
        for (int g = 0; g < 2; ++g) {
            const int x = g * H + x0;
            // Decade 11 is written 10 lines below y0, so the mean, at 11 lines, stays clear of it.
            TextAt(c, x, 11 * L + y0, rtl::Format("mean  %8.2f", {s.Mean(g)}), clWhite);
            TextAt(c, x, 12 * L + y0, rtl::Format("Died of smoking %d", {int64_t(s.smokingdeaths[size_t(g)])}),
                   clWhite);
        }
    }
}

// A box is left out when its curve would repeat another: without cigarettes the X curve equals the
// Y curve, and two groups of the same sex share one Y curve.
bool LegendVisible(const tsmokingexperiments& s, int box) {
    switch (box) {
        case 0: return true;
        case 1: return s.groups[0].cigarettes != 0;
        case 2: return s.groups[0].sex != s.groups[1].sex;
        default: return s.groups[1].cigarettes != 0;
    }
}

std::string LegendText(const tsmokingexperiments& s, int box) {
    const tsmokinggroup& g = s.groups[box < 2 ? 0 : 1];
    // The carriage return splits the caption into two lines.
    const std::string who = g.sex == SexMan ? "Men :\r" : "Women :\r";
    if (box % 2 == 0) return who + "0 cigarettes per day";
    if (g.cigarettes == 1) return who + "1 cigarette per day";
    return who + std::to_string(g.cigarettes) + " " + " per day";
}

// Box 3 moves up into the place of box 2 when that one is hidden, so the legend shows no gap
// there.
int LegendPlace(const tsmokingexperiments& s, int box) { return box == 3 && !LegendVisible(s, 2) ? 2 : box; }

int SurvivalX(const tsurvivalgraph& g, int age) {
    // The axis spans the 90 years from 15 to 105: with left 50 and right 500, age 60 lands on 45 *
    // 450 / 90 + 50 = 275.
    return int(rtl::Round(rtl::extended(age - SmokingFirstAge) * (g.right - g.left) / 90 + g.left));
}

// Takes survivors out of 1000, though the axis is labelled in percent: with top 40 and bottom 400,
// a value of 500 lands on row 220, beside the 50.
int SurvivalY(const tsurvivalgraph& g, double value) {
    // A smoker's curve may pass below 0 (everyone has died): it runs along the axis instead.
    return int(rtl::Round(g.bottom - std::max(value, 0.0) / 1000 * (g.bottom - g.top)));
}

tsurvivalgraph DrawSurvivalGraph(tcanvas& c, int width, int height, const tsmokingexperiments& s,
                                 const std::array<bool, 4>& checked) {
    t_as horizontal, vertical;
    horizontal.horizontal = true;
    horizontal.minimum = 15;
    horizontal.maximum = 105;
    horizontal.tickcount = 9;
    vertical.minimum = 0;
    vertical.maximum = 100;
    vertical.tickcount = 10;
    tsurvivalgraph g;
    g.left = MeasureAxisText(vertical, c) + 10;
    c.Font = tfont{};
    const int T = c.TextHeight("Ag");
    g.top = T;
    g.bottom = height - 3 * T;
    // The right margin equals the left, which leaves room for the second column of percentages.
    g.right = width - g.left;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, width, height});
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    horizontal.x1 = g.left;
    horizontal.x2 = g.right;
    horizontal.y1 = g.bottom;
    DrawAxisText(horizontal, c, false, true, "Age");
    vertical.x1 = g.left;
    vertical.y1 = g.top;
    vertical.y2 = g.bottom;
    DrawAxisText(vertical, c, false, true, "Percentage surviving");
    // The same axis is drawn again on the right without its labels; the loop below writes the
    // percentages there.
    vertical.x1 = g.right;
    vertical.otherside = true;
    DrawAxisText(vertical, c, false, false, "");
    c.Font = tfont{};
    c.Pen.Style = psDot;
    c.Brush.Style = bsClear;
    for (int i = 0; i <= 10; ++i) {
        const int y = g.bottom - (g.bottom - g.top) * i / 10;
        const std::string label = std::to_string(10 * i);
        c.TextOut(g.right + 7, y - c.TextHeight(label) / 2, label);
        // The line for 0 is skipped because it would fall on the horizontal axis.
        if (i > 0) Line(c, g.left, y, g.right, y);
    }
    c.Pen.Style = psSolid;
    c.Pen.Width = 2;
    for (int box = 0; box < 4; ++box) {
        if (!LegendVisible(s, box) || !checked[size_t(box)]) continue;
        const tsmokinggroup& group = s.groups[box < 2 ? 0 : 1];
        const tagecurve& curve = box % 2 == 0 ? group.Y : group.X;
        c.Pen.Color = LegendColours[size_t(box)];
        // Both kinds of curve start at 1000 survivors at age 15, which is exactly the top left
        // corner.
        c.MoveTo(g.left, g.top);
        // The curves hold values up to 110, but drawing stops at 105, where the axis ends.
        for (int age = SmokingFirstAge + 1; age <= 105; ++age)
            c.LineTo(SurvivalX(g, age), SurvivalY(g, curve[size_t(age - SmokingFirstAge)]));
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    DrawPanelRect(TRect{g.left, g.top, g.right, g.bottom}, c);
    // The caller gets the plot's edges, so SurvivalX and SurvivalY can later find the same pixels
    // again.
    return g;
}

void tekenstatistiek(tcanvas& c, int width, int height, const tsmokingexperiments& s) {
    const int R = height / 4;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(TRect{0, 0, width, height});
    c.Font.Color = clBlack;
    c.Font.SetBold(false);
    c.Brush.Style = bsClear;
    c.TextOut(5, 2 * R, "Life expectancy");
    c.TextOut(5, 3 * R, "Died of smoking");
    // The label column is a fifth wider than the longer label, so the vertical line at C stays
    // clear of the text.
    const int C = std::max(c.TextWidth("Life expectancy"), c.TextWidth("Died of smoking")) * 6 / 5;
    const int W = c.TextWidth("Group 1") * 3 / 2;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, C, R - 3, C + 4 * W, R - 3);
    for (int i = 2; i <= 5; ++i) Line(c, 0, i * R - 3, C + 4 * W, i * R - 3);
    const int bottom = 4 * R - 3;
    Line(c, C, 0, C, bottom);
    Line(c, C + 4 * W, 0, C + 4 * W, bottom);
    Line(c, C + W, R - 3, C + W, bottom);
    Line(c, C + 3 * W, R - 3, C + 3 * W, bottom);
    c.Pen.Width = 2;
    // The thicker line separates the two columns of the experiment from the two of the totals.
    Line(c, C + 2 * W, 0, C + 2 * W, bottom);
    c.Pen.Width = 1;
    auto centred = [&](int x, int y, const std::string& t) { c.TextOut(x - c.TextWidth(t) / 2, y, t); };
    c.Font.SetBold(true);
    centred(C + W, 0, "Experiment ");
    centred(C + 3 * W, 0, "Total");
    c.Font.SetBold(false);
    for (int k = 0; k < 4; ++k) centred(C + W / 2 + k * W, R, k % 2 == 0 ? "Group 1" : "Group 2");
    // The figures appear once an experiment has been closed, so the totals have something to
    // average.
    if (s.experiments > 0) {
        for (int g = 0; g < 2; ++g) {
            const int x = C + W / 2 + g * W;
            // Mean divides by 100 whatever the number of persons drawn, so the figure is a true
            // mean only for a complete experiment: 50 persons dying at 75 would show 37.5.
            centred(x, 2 * R, rtl::Format("%.1f", {s.Mean(g)}));
            centred(x, 3 * R, std::to_string(s.smokingdeaths[size_t(g)]));
            // Two columns further right lies the same group's place under Total.
            centred(x + 2 * W, 2 * R, rtl::Format("%.1f", {s.TotalMean(g)}));
            centred(x + 2 * W, 3 * R, rtl::Format("%.1f", {s.TotalSmoking(g)}));
        }
    }
}

}  // namespace stats
