/*
 * Draws the board for the current state of a tbankgame and returns the geometry it used. The sizes
 * are derived first from the canvas size and the font, because CellLeft and CellTop, and through
 * them the ovals and dice, depend on them. Painting runs from background to front: cells, numbers,
 * player ovals, then dice, so a die covers an oval it overlaps.
 */
#include "stats/modules/experiments/bankdraw.h"

#include <string>

#include "stats/draw/dieface.h"

namespace stats {

using namespace canvas;

tbankboard tekenautos(const tbankgame& m, tcanvas& c, int w, int h) {
    tbankboard b;
    tfont f;
    f.Size = 12;
    c.Font = f;
    b.c = w / 2;
    b.q = h / 4;
    // A cell is 2u wide, so three span 12/13 of the width: w = 650 gives u = 100 and a board from
    // 25 to 625.
    b.u = (2 * w) / 13;
    b.t = c.TextWidth("6") / 2;
    b.s = c.TextHeight("6") / 2;
    const int cc = b.c, q = b.q, u = b.u, t = b.t, s = b.s;

    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, w, h));
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.Brush.Color = clWhite;
    c.Rectangle(cc - 3 * u, 1, cc + 3 * u, 4 * q - 1);
    c.Rectangle(cc - u, 1, cc + u, 4 * q - 1);
    c.MoveTo(cc - 3 * u, 2 * q);
    c.LineTo(cc + 3 * u, 2 * q);

    for (int k = 0; k < 6; ++k) {
        // Centre of cell k: for k = 4, (8 % 6) = 2 gives x = cc, and 4 / 3 = 1 gives y = 3q, the
        // middle of the lower row.
        const int x = cc - 2 * u + ((2 * k) % 6) * u, y = 2 * q * (k / 3) + q;
        c.Brush.Color = clWhite;
        c.Ellipse(x - 2 * t, y - 2 * s, x + 2 * t, y + 2 * s);
        c.Brush.Style = bsClear;
        const std::string n = std::to_string(k + 1);
        c.TextOut(x - c.TextWidth(n) / 2, y - c.TextHeight(n) / 2, n);
        c.Brush.Style = bsSolid;
    }

    // The players on each cell take the corners first, then the middles of the top and bottom.
    std::array<int, 6> onCell{};
    for (int i = 0; i < BankPlayers; ++i) {
        const int k = m.cells[size_t(i)];
        // This test must precede the use of k as an index; a skipped player keeps the default
        // rectangle in b.players.
        if (k < 0 || k > 5) continue;
        const int n = onCell[size_t(k)]++;
        const int ow = 5 * t, oh = 3 * s;
        const int left = b.CellLeft(k), top = b.CellTop(k), right = left + 2 * u, bottom = top + 2 * q;
        int x = left + 2, y = top + 2;
        switch (n) {
            case 0: break;
            case 1: x = right - ow - 2; break;
            case 2: x = right - ow - 2; y = bottom - oh - 2; break;
            case 3: y = bottom - oh - 2; break;
            case 4: x = left + u - ow / 2; break;
            default: x = left + u - ow / 2; y = bottom - oh - 2; break;
        }
        c.Pen.Width = 1;
        c.Brush.Color = clYellow;
        c.Ellipse(x, y, x + ow, y + oh);
        b.players[size_t(i)] = Rect(x, y, x + ow, y + oh);
        c.Brush.Style = bsClear;
        c.TextOut(x + t, y + s / 2, std::string(1, char('A' + i)));
        c.Brush.Style = bsSolid;
    }

    // The dice on the cells of their values: the first at the left, the second at the right,
    // the third in the middle.
    std::array<int, 6> diceOnCell{};
    for (int d = 0; d < BankDice; ++d) {
        const int v = m.dice[size_t(d)];
        // Before a throw the dice are -1, so none is drawn and b.dice keeps its default points.
        if (v < 0 || v > 5) continue;
        const int n = diceOnCell[size_t(v)]++;
        const int left = b.CellLeft(v), y = b.CellTop(v) + q - BankDieSize / 2;
        // 33 is the die size plus a one-pixel margin and 16 is half the die, so both must change
        // along with BankDieSize.
        const int x = n == 0 ? left + 1 : n == 1 ? left + 2 * u - 33 : left + u - 16;
        DrawDieFace(c, Rect(x, y, x + BankDieSize, y + BankDieSize), v + 1, tdieset::White);
        b.dice[size_t(d)] = Point(x, y);
    }
    c.Pen.Width = 1;
    return b;
}

}  // namespace stats
