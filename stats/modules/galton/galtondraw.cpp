// The pictures of the Galton board and the lattice: the pins with the current ball's path or
// route, and under the board a table of counts or a bar chart, beside the lattice a routes table,
// a probability table or a bar chart. Lengths are in the half-line unit h and the cell sizes.
#include <algorithm>

#include "stats/app/numbertext.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/modules/galton/galton.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

namespace {

// Draws with whatever pen is set, so callers choose colour and width first and set the width back
// to 1 afterwards.
void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The text goes out without a background box, because the brush is cleared for the call. Only the
// brush style is put back; its colour is never touched, so a caller's fill survives the label.
void WriteText(tcanvas& c, int x, int y, const std::string& text)
{
    const TBrushStyle kept = c.Brush.Style;
    c.Brush.Style = bsClear;
    c.TextOut(x, y, text);
    c.Brush.Style = kept;
}

// A box drawn with a 2-pixel pen, the text centred in it.
void Box(tcanvas& c, int left, int top, int right, int bottom, TColor fill, const std::string& text)
{
    // Leaves a black pen of width 1 and a solid brush in the fill colour. Callers that need
    // another brush afterwards must set it themselves.
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.Brush.Style = bsSolid;
    c.Brush.Color = fill;
    c.Rectangle(left, top, right, bottom);
    c.Pen.Width = 1;
    WriteText(c, (left + right - c.TextWidth(text)) / 2, (top + bottom - c.TextHeight(text)) / 2, text);
}

// Uses the brush alone, so there is no outline, and leaves that brush in place. Top and bottom may
// come in either order; an upside-down pair is swapped before filling.
void Fill(tcanvas& c, int left, int top, int right, int bottom, TColor colour)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = colour;
    if (bottom < top)
        std::swap(top, bottom);
    c.FillRect(Rect(left, top, right, bottom));
}

// A vertical axis from 0 to maximum whose divisions ChooseAxisScale gives for 0 .. range.
void ScaleCountAxis(t_as& axis, extended range, extended maximum)
{
    // The range decides where the ticks fall, the maximum how far the axis reaches; a larger
    // maximum leaves headroom above the ticks. Both fall back to 1 when not positive, so the
    // maximum can serve as a divisor. If the scale yields no positive step, a fifth of the maximum
    // is used.
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(4, 0, range > 0 ? range : 1, start, second, count);
    axis.horizontal = false;
    axis.minimum = 0;
    axis.maximum = maximum > 0 ? maximum : 1;
    axis.fixedticks = false;
    axis.firsttick = start;
    axis.tickstep = second - start > 0 ? second - start : axis.maximum / 5;
}

// A whole of zero gives a share of 0 instead of a division by zero.
std::string Percent(extended part, extended whole)
{
    return FormatReal(2, whole > 0 ? part / whole * 100 : 0) + "%";
}

// Since x is the left edge of the cell, routes, dots and labels add half a cell, rounded down, to
// meet at the same column.
int Middle(const tgat& pin) { return pin.x + pin.owner->cellw / 2; }

}  // namespace

// ------------------------------------------------------------------------------ pins

void tgat::Draw(tcanvas& c) const
{
    // Pins of the last row draw nothing here: their place is marked by the table, the bars or the
    // route counts.
    if (IsEnd())
        return;
    const int mx = Middle(*this);
    for (const tgat* child : {next1, next2}) {
        if (!child)
            continue;
        // Null children were skipped just above, so a pin whose `taken` is null matches no child
        // and both its lines come out silver.
        const bool path = child == taken;
        c.Pen.Color = path ? clBlack : clSilver;
        c.Pen.Width = path ? 2 : 1;
        Line(c, mx, y, Middle(*child), child->y);
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    c.Ellipse(mx - 2, y - 2, mx + 3, y + 3);
}

void tgat::DrawCountColumn(tcanvas& c, int bin) const
{
    // The boxes start 3h below the pin and are 5h high each. DrawCountTable repeats these two
    // measures for the row titles and the total column, so they must change together. Index 2 is
    // the expected share, which CountColumn adds only with theory on; hence the yellow row appears
    // only then.
    const tgalton& m = *owner;
    const int top = y + 3 * m.h;
    const int right = x + m.cellw;
    const std::vector<std::string> texts = m.CountColumn(bin);
    for (size_t i = 0; i < texts.size(); ++i)
        Box(c, x, top + int(i) * 5 * m.h, right, top + int(i + 1) * 5 * m.h, i == 2 ? clYellow : clWhite, texts[i]);
}

void tgat::DrawBar(tcanvas& c, extended perball) const
{
    // Bars stand on a base barheight below the pin and stay 2 pixels inside the cell on both
    // sides, leaving room for the bin's walls. The caller passes one scale for all bins, so their
    // heights can be compared.
    const tgalton& m = *owner;
    const int base = y + m.barheight;
    const int left = x + 2, right = x + m.cellw - 2;
    auto height = [&](extended balls) { return int(rtl::Round(balls * perball)); };
    if (m.theory) {
        // The cell is split: expected count on the left, real count on the right. The expected
        // count is for all balls of the run, not those fallen so far: with 100 balls, 4 rows and p
        // 0.5 the middle bin's yellow bar stands at 37.5 balls from the start.
        const int half = (left + right) / 2;
        Fill(c, left, base - height(m.balls * prob), half, base, clYellow);
        Fill(c, half, base - height(count), right, base, clRed);
    } else {
        Fill(c, left, base - height(count), right, base, clRed);
    }
}

// ------------------------------------------------------------------------------ the picture

void tgalton::Draw()
{
    // Positions come from Layout, so it has to run before this whenever the settings or the
    // available size change.
    if (!bitmap)
        return;
    tcanvas& c = bitmap->Canvas();
    c.Pen = tpen{};
    Fill(c, 0, 0, bitmap->Width(), bitmap->Height(), clWhite);
    // The white fill comes first, so a refused row count leaves an empty picture, although the
    // model still holds its old pins.
    if (!valid || pins.empty())
        return;
    // Kept because bold, Symbol and smaller fonts are set along the way; each user goes back to
    // this one before the next text is measured.
    const tfont font = c.Font;
    tgat& root = Root();
    const int sx = Middle(root), sy = root.y;
    if (lattice) {
        c.Font.SetBold(true);
        WriteText(c, sx - 2 * h - c.TextWidth("START"), sy - c.TextHeight("START") / 2, "START");
        c.Font = font;
        // At least 1, so the start dot does not vanish when h is very small.
        const int r = std::max(1, h / 2);
        c.Pen.Color = clBlack;
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBlack;
        c.Ellipse(sx - r, sy - r, sx + r + 1, sy + r + 1);
        if (view == 2 || view == 3) {
            // p along the first step, q turned up along the other, each with its arrow.
            const std::string ptext = rtl::Format("p = %.2f", {p});
            const int th = c.TextHeight(ptext);
            WriteText(c, sx + h, sy + h / 2, ptext);
            const std::string qtext = rtl::Format("q = %.2f", {1 - p});
            // Turned by 90 degrees, the text height becomes its width on the picture, so th is
            // what moves q clear of the vertical edge.
            const int qx = sx - h / 2 - th - h;
            DrawRotatedText(c, qx, sy - h, 90, qtext);
            // The arrows are the Symbol font's right arrow, the second one turned to point up.
            const std::string arrow(1, char(174));
            tfont symbol = SymbolFont();
            symbol.Size = font.Size;
            symbol.Color = clBlack;
            const int px = sx + h + c.TextWidth(ptext) + h / 2;
            // The turned text runs upwards from sy - h, so the arrow's anchor lies a full text
            // width, plus a gap of h/2, above that. The p arrow follows the same rule to the
            // right.
            const int qy = sy - h - c.TextWidth(qtext) - h / 2;
            c.Font = symbol;
            WriteText(c, px, sy + h / 2, arrow);
            DrawRotatedText(c, qx, qy, 90, arrow);
            c.Font = font;
        }
    } else {
        WriteText(c, sx - c.TextWidth("START") / 2, sy - 3 * h, "START");
        // `taken` is set on the root only while a path is marked, so the short line leading in
        // from above appears together with the ball's path.
        if (root.taken) {
            c.Pen.Color = clBlack;
            c.Pen.Width = 2;
            Line(c, sx, sy - 2 * h, sx, sy);
            c.Pen.Width = 1;
        }
    }
    // Pins are stored row by row, so the lines into a pin are drawn before its own dot, and the
    // dot ends up on top.
    for (const auto& pin : pins)
        pin->Draw(c);
    if (lattice) {
        for (int j = 0; j <= rows; ++j) {
            const tgat& end = End(j);
            const std::string text = std::to_string(end.count);
            // Here TextOut is called directly with a solid white brush, so the number gets a white
            // background, unlike the texts of WriteText.
            c.Brush.Style = bsSolid;
            c.Brush.Color = clWhite;
            c.TextOut(Middle(end) + h, end.y - 2 * h - c.TextHeight(text) / 2, text);
        }
        switch (view) {
            case 1:
                DrawRoutesTable(c);
                break;
            case 2:
                DrawProbTable(c);
                break;
            case 3:
                DrawLatticeChart(c);
                break;
            default:
                break;
        }
    } else if (barchart) {
        DrawBarChart(c);
    } else {
        DrawCountTable(c);
    }
    // Puts the canvas back to the font it had on entry and to a default pen and brush, so nothing
    // set here carries over to the next drawing.
    c.Font = font;
    c.Pen = tpen{};
    c.Brush = tbrush{};
}

void tgalton::DrawCountTable(tcanvas& c)
{
    for (int b = 0; b <= rows; ++b)
        End(b).DrawCountColumn(c, b);
    const tgat& first = End(0);
    const tgat& last = End(rows);
    const int top = first.y + 3 * h;
    // The order must match that of CountColumn: count, share, expected share. Each title is set
    // right-aligned against the first bin and centred in its row.
    std::vector<const char*> titles{"Count", "Percentage"};
    if (theory)
        titles.push_back("Theory");
    for (size_t i = 0; i < titles.size(); ++i) {
        const int rowtop = top + int(i) * 5 * h;
        WriteText(c, first.x - h - c.TextWidth(titles[i]), rowtop + (5 * h - c.TextHeight(titles[i])) / 2, titles[i]);
    }
    // The total column stands one cell right of the last bin.
    const int left = last.x + last.owner->cellw + cellw / 2;
    const int right = left + cellw;
    WriteText(c, (left + right - c.TextWidth("Total")) / 2, top - 2 * h - c.TextHeight("Total") / 2, "Total");
    // Bin rows + 1 has no pin behind it; CountColumn answers it from `done`, so the boxes are
    // drawn here rather than by a tgat.
    const std::vector<std::string> texts = CountColumn(rows + 1);
    for (size_t i = 0; i < texts.size(); ++i)
        Box(c, left, top + int(i) * 5 * h, right, top + int(i + 1) * 5 * h, i == 2 ? clYellow : clWhite, texts[i]);
}

std::vector<std::string> tgalton::CountColumn(int bin) const
{
    // An index outside 0 .. rows + 1 gives an empty list, for which the callers draw no boxes.
    // Shares are taken of `balls`, the size of the whole run: 25 fallen out of 100 show as 25% in
    // the total, and the bins add up to that too.
    std::vector<std::string> texts;
    if (bin < 0 || bin > rows + 1 || pins.empty())
        return texts;
    if (bin == rows + 1) {
        texts = {std::to_string(done), Percent(done, balls)};
        if (theory)
            texts.push_back("100 %");
    } else {
        const tgat& pin = End(bin);
        texts = {std::to_string(pin.count), Percent(pin.count, balls)};
        if (theory)
            texts.push_back(rtl::Format("%.2f", {pin.prob * 100}) + "%");
    }
    return texts;
}

void tgalton::DrawBarChart(tcanvas& c)
{
    const tgat& first = End(0);
    const int base = first.y + barheight;
    // The expected count of the fullest bin sets the scale, so the axis stays still while balls
    // fall. For 100 balls, 4 rows and p 0.5 it is 37.5: ticks are chosen for 0 .. 45 and the axis
    // reaches 52.5.
    const extended most = balls * LargestBinomial();
    t_as& axis = *extraaxis;
    ScaleCountAxis(axis, 1.2L * most, 1.4L * most);
    axis.x1 = axis.x2 = first.x;
    axis.y1 = first.y;
    axis.y2 = base;
    const tfont font = c.Font;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // The labels go on white, not on the brush the pins left.
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    DrawAxisText(axis, c, true, true, "");
    c.Font = font;
    // Pixels per ball, capped at 40. With no balls the axis maximum is 1, so the division holds.
    const extended perball = std::min<extended>(extended(barheight) / axis.maximum, 40);
    for (int b = 0; b <= rows; ++b) {
        const tgat& bin = End(b);
        // The bar goes first, so the walls are drawn over its edges. The walls form a U, open at
        // the top where the balls come in.
        bin.DrawBar(c, perball);
        c.Pen.Color = clBlack;
        c.Pen.Width = 2;
        const int right = bin.x + cellw;
        c.MoveTo(bin.x, bin.y);
        c.LineTo(bin.x, base);
        c.LineTo(right, base);
        c.LineTo(right, bin.y);
        c.Pen.Width = 1;
        c.Font.SetBold(true);
        Box(c, bin.x, base, right, base + 5 * h, clWhite, std::to_string(b));
        c.Font = font;
    }
    // The caption of the bin numbers, under the axis's lowest label.
    const int lineh = c.TextHeight("N");
    // Both lines end 3 pixels left of the first bin, whatever their lengths.
    WriteText(c, first.x - 3 - c.TextWidth("Number of times"), base + h / 2, "Number of times");
    WriteText(c, first.x - 3 - c.TextWidth("to the right"), base + h / 2 + lineh, "to the right");
}

void tgalton::DrawRoutesTable(tcanvas& c)
{
    // In the lattice End(0), all steps right, is the rightmost point and End(rows), all steps up,
    // the topmost. The table is hung from these two, clear of the drawn routes. DrawProbTable uses
    // the same corner.
    const int left = End(0).x + cellw + cellw;
    const int top = End(rows).y - 9 * h;
    const int blanks = c.TextWidth("   ");
    const char* headers[5][2] = {{"Number of", "Steps"}, {"to the", "Right"}, {"", "Up"}, {"Number of", "Routes"}, {"", "Route"}};
    int widths[5];
    // Each column is as wide as the wider of its two header lines plus three blanks. The route
    // column must also hold a string of rows + 1 letters, so it does not change width from route
    // to route.
    for (int k = 0; k < 5; ++k)
        widths[k] = std::max(c.TextWidth(headers[k][0]), c.TextWidth(headers[k][1])) + blanks;
    widths[4] = std::max(widths[4], c.TextWidth(std::string(size_t(rows) + 1, 'R')) + blanks);
    const int lineh = c.TextHeight("H");
    int x = left;
    for (int k = 0; k < 5; ++k) {
        WriteText(c, x, top + h / 2, headers[k][0]);
        WriteText(c, x, top + h / 2 + lineh, headers[k][1]);
        x += widths[k];
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, left, top + 5 * h, x, top + 5 * h);
    // Row k counts steps to the right, while End counts steps up, hence End(rows - k). The current
    // route is shown only in the row it belongs to: with 4 rows, RRRU has upcount 1 and appears in
    // row k = 3, beside the count of End(1).
    for (int k = 0; k <= rows; ++k) {
        const int y = top + 5 * h + h / 2 + k * cellw;
        const std::string cells[5] = {std::to_string(rows), std::to_string(k), std::to_string(rows - k),
                                      std::to_string(End(rows - k).count), k == rows - upcount ? routetext : ""};
        int cx = left;
        for (int col = 0; col < 5; ++col) {
            WriteText(c, cx, y, cells[col]);
            cx += widths[col];
        }
    }
}

void tgalton::DrawProbTable(tcanvas& c)
{
    const int left = End(0).x + cellw + cellw;
    const int top = End(rows).y - 9 * h;
    const int blanks = c.TextWidth("   ");
    const int lineh = c.TextHeight("H");
    // Column widths come from sample texts rather than from the values, so the table keeps its
    // shape while the counts grow.
    const int w0 = std::max({c.TextWidth("Count"), c.TextWidth("Successes"), c.TextWidth("Total")}) + blanks;
    const int w1 = std::max(c.TextWidth("Formulas"), c.TextWidth("9999.p10.q10")) + blanks;
    const int w2 = std::max(c.TextWidth("Value"), c.TextWidth("0.99999")) + blanks;
    WriteText(c, left, top + h / 2, "Count");
    WriteText(c, left, top + h / 2 + lineh, "Successes");
    WriteText(c, left + w0, top + h / 2 + lineh, "Formulas");
    WriteText(c, left + w0 + w1, top + h / 2 + lineh, "Value");
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, left, top + 5 * h, left + w0 + w1 + w2, top + 5 * h);
    extended total = 0;
    const tfont font = c.Font;
    int y = top + 5 * h + h / 2;
    for (int k = 0; k <= rows; ++k, y += cellw) {
        const tgat& end = End(rows - k);
        // Every route to one end has the same probability, so count times routeprob is the share
        // reached by the routes walked so far. With 4 rows, p 0.3 and k = 1, four routes of 0.3 *
        // 0.7^3 = 0.1029 give 0.4116. The total therefore grows to 1 only when the last route has
        // been counted.
        const extended value = end.count * end.routeprob;
        total += value;
        WriteText(c, left, y, std::to_string(k));
        // count*p^k*q^(n-k), the exponents in a smaller font raised a little: within the row's
        // own band, clear of the line above the first row and of the row before.
        int x = left + w0;
        // Writes one piece and moves x past it. The width is measured before the font is put back,
        // since a raised exponent is narrower than normal text.
        auto part = [&](const std::string& text, bool raised) {
            c.Font = font;
            if (raised)
                c.Font.Size = std::max(5, font.Size * 3 / 4);
            WriteText(c, x, raised ? y - h / 3 : y, text);
            x += c.TextWidth(text);
            c.Font = font;
        };
        part(std::to_string(end.count) + "*p", false);
        part(std::to_string(k), true);
        part("*q", false);
        part(std::to_string(rows - k), true);
        WriteText(c, left + w0 + w1, y, rtl::Format("%.5f", {value}));
    }
    // After the loop y is one row below the last entry, which is where the closing line and the
    // total go.
    Line(c, left, y, left + w0 + w1 + w2, y);
    WriteText(c, left, y + h / 2, "Total");
    WriteText(c, left + w0 + w1, y + h / 2, rtl::Format("%.5f", {total}));
}

void tgalton::DrawLatticeChart(tcanvas& c)
{
    const tfont font = c.Font;
    const tgat& start = Root();
    // Up to 3 rows the chart is one cell wide per step; beyond that it stays at 5 cells, and the
    // bars get narrower instead.
    const int cells = rows <= 3 ? rows : 5;
    const extended most = LargestBinomial();
    t_as& vertical = axes->verticalaxis;
    t_as& horizontal = axes->horizontalaxis;
    // Must precede MeasureAxisText below, which needs the scale to know the labels it measures.
    // The values are probabilities, so the mode is not multiplied by a number of balls.
    ScaleCountAxis(vertical, 1.2L * most, 1.2L * most);
    axes->canvas = &c;
    // The chart starts one cell right of the lattice, its axis right of its widest label.
    const int left = End(0).x + 2 * cellw + MeasureAxisText(vertical, c);
    c.Font = font;
    const int base = start.y;
    horizontal.horizontal = true;
    // Half a unit on either side gives every outcome 0 .. rows a slot of equal width with its bar
    // in the middle.
    horizontal.minimum = -0.5L;
    horizontal.maximum = rows + 0.5L;
    horizontal.x1 = left;
    horizontal.x2 = left + cells * cellw;
    horizontal.y1 = horizontal.y2 = base;
    vertical.x1 = vertical.x2 = left;
    vertical.y1 = base - 4 * cellh;
    vertical.y2 = base;
    axes->DrawFrame();
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    DrawAxisText(vertical, c, false, true, secondaxistitle);
    c.Font = font;
    const int length = horizontal.x2 - horizontal.x1;
    // Dividing by rows + 2 makes a bar narrower than its slot, which is length / (rows + 1). For 4
    // rows and a length of 200 the slots are 40 wide, the bars 33, and the centres run from 20 to
    // 180.
    const int barw = std::max(1, length / (rows + 2));
    const extended R = vertical.maximum - vertical.minimum;
    for (int k = 0; k <= rows; ++k) {
        const tgat& end = End(rows - k);
        const int cx = left + int(rtl::Round((k + 0.5L) / (rows + 1) * length));
        const extended value = end.count * end.routeprob;
        // A counted bar keeps at least one pixel, so that the rare outcomes of 12 steps still show.
        int top = base - int(rtl::Round(value / R * (vertical.y2 - vertical.y1)));
        // A value of 0, from an end no route has reached yet or a probability of zero, is left
        // without a bar. With p 0.3 the 12 successes of 12 steps have about 0.0000005, which would
        // round to no pixels.
        if (value > 0)
            top = std::min(top, base - 1);
        if (top < base)
            Fill(c, cx - barw / 2, top, cx - barw / 2 + barw, base, SeriesPalette(k));
        const std::string label = std::to_string(k);
        WriteText(c, cx - c.TextWidth(label) / 2, base + 2, label);
    }
    WriteText(c, horizontal.x2 - c.TextWidth("Number of successes"), base + 3 * h, "Number of successes");
}

}  // namespace stats
