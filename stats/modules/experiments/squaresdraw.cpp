/*
 * Lays out and paints the board of the game on a canvas. tekenbord comes first: it takes the cells
 * from SquaresGeometry, paints the fixed parts and fills in the font heights and label columns
 * that it measures on the way. The functions that show changing things (counts, counters, frames,
 * messages) take that finished tsquaresboard and paint over the picture, so a board straight from
 * SquaresGeometry is not enough for them. Each sets the brush and font it needs and leaves the
 * brush solid.
 */
#include "stats/modules/experiments/squaresdraw.h"

#include <algorithm>

#include "platform/rtl/rtl.h"

namespace stats {

using namespace canvas;

namespace {

TColor SquareColour(int k) {
    // The table keeps colours as 0xRRGGBB, so the bytes are split: 0xFF8040 gives 255, 128, 64.
    const uint32_t c = SquaresBoard()[size_t(k)].colour;
    return RGB(int(c >> 16), int((c >> 8) & 255), int(c & 255));
}

// Black reads badly on the dark squares (blue, red): their names and counts are white.
TColor SquareTextColour(int k) {
    const uint32_t c = SquaresBoard()[size_t(k)].colour;
    // Weighted brightness from 0 to 255: red gives 76 and blue 29, both below the limit of 100,
    // while olive gives 113 and keeps black text.
    const int luma = (299 * int(c >> 16) + 587 * int((c >> 8) & 255) + 114 * int(c & 255)) / 1000;
    return luma < SquaresDarkLuma ? clWhite : clBlack;
}

const char* const Labels[4] = {"Number of turns", "Number of throws ", "Number of positions", "Number of times past Go"};

}  // namespace

TRect tsquaresboard::Cell(int k) const {
    const TPoint p = at[size_t(k)];
    return Rect(p.X, p.Y, p.X + w, p.Y + h);
}

TRect tsquaresboard::Strip(int k) const {
    const TPoint p = at[size_t(k)];
    // The strip is t + 3 pixels high, so t must have been measured by tekenplaatjes.
    return Rect(p.X + 1, p.Y + h - t - 4, p.X + w - 1, p.Y + h - 1);
}

TRect tsquaresboard::Frame(int k) const {
    const TPoint p = at[size_t(k)];
    return Rect(p.X - 2, p.Y - 2, p.X + w, p.Y + h);
}

// Measured from the corner of the box, without ox and oy: five drawn cells wide and one high.
TRect tsquaresboard::MessageArea() const { return Rect(3 * w, 7 * h, 8 * w, 8 * h); }

tsquaresboard SquaresGeometry(int W, int H) {
    tsquaresboard b;
    b.W = W;
    b.H = H;
    // Eleven cells fit on a side. A width of 560 gives cells of 50, an offset of 5 and, less the
    // gap, 48 pixels drawn.
    const int w = std::max(1, (W - 10) / 11), h = std::max(1, (H - 10) / 11);
    b.ox = (W - 11 * w) / 2;
    b.oy = (H - 11 * h) / 2;
    for (int i = 0; i <= 10; ++i) {
        const int x = b.ox + 1 + i * w;
        b.at[size_t(i)] = {x, b.oy};
        // The bottom row runs from right to left: square 20 lies under 10, and 30 under 0.
        b.at[size_t(30 - i)] = {x, b.oy + 10 * h};
    }
    // The sides between the corners, 11 to 19 down the right and 39 to 31 down the left. The right
    // side takes its x from square 10, set by the loop above.
    for (int i = 11; i <= 19; ++i) {
        const int y = b.oy + (i - 10) * h;
        b.at[size_t(i)] = {b.at[10].X, y};
        b.at[size_t(50 - i)] = {b.ox, y};
    }
    b.w = std::max(1, w - 2);
    b.h = std::max(1, h - 2);
    return b;
}

// Read anew at each font request; after a change the board needs tekenbord again, as its heights
// and columns were measured with the old sizes.
tsquaresfontsizes SquaresFontSizes;

tfont SquaresNameFont() {
    tfont f;
    f.Name = "Small fonts";
    f.Size = SquaresFontSizes.names;
    return f;
}

tfont SquaresCountFont() {
    tfont f;
    f.Name = "Arial";
    f.Size = SquaresFontSizes.counters;
    return f;
}

tfont SquaresTitleFont(tcanvas& c, const tsquaresboard& b) {
    const tfont kept = c.Font;
    tfont title;
    title.Name = "Times new roman";
    if (SquaresFontSizes.title > 0) title.Size = SquaresFontSizes.title;
    c.Font = title;
    // The sizes tried from 12 are 14, 16 and so on; the bound of 400 ends the loop even if the
    // text never gets wide enough.
    while (c.TextWidth(SquaresTitle) < 8 * b.w + 8 && title.Size < 400) {
        title.Size += 2;
        c.Font = title;
    }
    c.Font = kept;
    return title;
}

std::array<int, SquaresCount> tekenplaatjes(tcanvas& c, tsquaresboard& b) {
    std::array<int, SquaresCount> lines{};
    c.Font = SquaresNameFont();
    // Kept in the board for the second name line below and for Strip later on.
    b.t = c.TextHeight("Wg");
    c.Pen.Style = psClear;
    for (int k = 0; k < SquaresCount; ++k) {
        const tsquare& s = SquaresBoard()[size_t(k)];
        const TPoint p = b.at[size_t(k)];
        c.Brush.Style = bsSolid;
        c.Brush.Color = SquareColour(k);
        c.FillRect(b.Cell(k));
        c.Brush.Style = bsClear;
        c.Font.Color = SquareTextColour(k);
        const std::string joined = std::string(s.first) + s.second;
        // A name that fits goes on one centred line; otherwise the first part stands left and the
        // second part right on the line below.
        if (c.TextWidth(joined) < b.w - 2) {
            c.TextOut(b.Centre(k) - c.TextWidth(joined) / 2, p.Y + 2, joined);
            lines[size_t(k)] = 1;
        } else {
            c.TextOut(p.X + 1, p.Y + 2, s.first);
            c.TextOut(p.X + b.w - 3 - c.TextWidth(s.second), p.Y + b.t + 1, s.second);
            lines[size_t(k)] = 2;
        }
    }
    c.Font.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    return lines;
}

tsquaresboard tekenbord(tcanvas& c, int W, int H) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = SquaresBackground;
    c.FillRect(Rect(0, 0, W, H));
    tsquaresboard b = SquaresGeometry(W, H);
    tekenplaatjes(c, b);

    c.Font = SquaresTitleFont(c, b);
    const std::string name = SquaresTitle;
    c.Brush.Style = bsClear;
    c.TextOut((W - c.TextWidth(name)) / 2, (H - c.TextHeight(name)) / 2, name);

    c.Font = SquaresCountFont();
    b.countheight = c.TextHeight("Wg");
    // The labels start in the column of square 6 and the row of square 12, and the values follow
    // the widest label.
    b.labelx = b.at[6].X;
    b.labely = b.at[12].Y;
    int widest = 0;
    for (int i = 0; i < 4; ++i) {
        c.TextOut(b.labelx, b.labely + i * b.countheight, Labels[i]);
        widest = std::max(widest, c.TextWidth(Labels[i]));
    }
    b.valuex = b.labelx + widest;
    c.Brush.Style = bsSolid;
    return b;
}

void toonpunten(const tsquaresgame& g, const tsquaresboard& b, int k, bool percentages, tcanvas& c) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = SquareColour(k);
    // Filling first wipes the old count, so an empty text leaves a blank strip.
    c.FillRect(b.Strip(k));
    const std::string text = g.CountText(k, percentages);
    if (text.empty()) return;
    c.Font = SquaresCountFont();
    c.Font.Color = SquareTextColour(k);
    c.Brush.Style = bsClear;
    c.TextOut(b.Centre(k) - c.TextWidth(text) / 2, b.at[size_t(k)].Y + b.h - b.countheight - 2, text);
    c.Font.Color = clBlack;
    c.Brush.Style = bsSolid;
}

void WriteCounters(const tsquaresgame& g, const tsquaresboard& b, tcanvas& c) {
    c.Font = SquaresCountFont();
    // With a solid brush the text brings its own background, which covers the old digits beneath
    // it.
    c.Brush.Style = bsSolid;
    c.Brush.Color = SquaresBackground;
    // The order must match Labels.
    const int32_t values[4] = {g.turns, g.throws, g.positions, g.passes};
    for (int i = 0; i < 4; ++i) {
        const TPoint p = b.CounterAt(i);
        c.TextOut(p.X, p.Y, rtl::Format(" %7d ", {values[i]}));
    }
}

void tekenposities(const tsquaresgame& g, const tsquaresboard& b, bool percentages, tcanvas& shown) {
    for (int k = 0; k < SquaresCount; ++k) toonpunten(g, b, k, percentages, shown);
    WriteCounters(g, b, shown);
}

void inverteerpunt(const tsquaresboard& b, int k, TColor colour, tcanvas& c) {
    c.Pen.Style = psSolid;
    // The pen copies its colour, so a second call does not take the frame away; it stays until
    // something is painted over it.
    c.Pen.Mode = pmCopy;
    c.Pen.Color = colour;
    c.Pen.Width = 3;
    c.Brush.Style = bsClear;
    c.Rectangle(b.Frame(k));
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

void WriteSquaresMessage(const tsquaresboard& b, const std::string& message, bool clear, tcanvas& c) {
    const TRect area = b.MessageArea();
    if (clear) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = SquaresBackground;
        c.FillRect(area);
    }
    if (message.empty()) return;
    c.Font = SquaresCountFont();
    // The text is drawn without a background, so without clear it lands on top of an earlier
    // message.
    c.Brush.Style = bsClear;
    c.TextOut(area.Left, area.Top, message);
    c.Brush.Style = bsSolid;
}

TPoint RandomDieSpot(const tsquaresboard& b) {
    // The upper bounds are exclusive: on a box 560 wide x runs from 56 to 255. The two draws come
    // from the same generator as the dice, so a call shifts the throws that follow.
    const int x = b.at[1].X + rtl::Random(b.at[5].X - b.at[1].X);
    const int y = b.at[39].Y + rtl::Random(b.at[34].Y - b.at[39].Y);
    return {x, y};
}

}  // namespace stats
