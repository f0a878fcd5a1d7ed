/*
 * Draws one die face, either on a given canvas or into a picture of its own. DiePips turns the
 * value into lattice cells, DrawDieFace scales those cells to its rectangle, and DieFacePicture
 * runs the same drawing on a fresh bitmap. Nothing is kept between calls.
 */
#include "stats/draw/dieface.h"

#include <algorithm>

namespace stats {

using namespace canvas;

int DiePips(int value, int (&pips)[6][2]) {
    // Column, row in the 3 x 3 lattice, as a die is read: the corners first, the middle for odd values.
    static constexpr int layouts[6][6][2] = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    // The array stays unwritten here, so a caller may read only as many entries as the returned
    // count.
    if (value < 1 || value > 6) return 0;
    for (int i = 0; i < value; ++i) {
        pips[i][0] = layouts[value - 1][i][0];
        pips[i][1] = layouts[value - 1][i][1];
    }
    return value;
}

void DrawDieFace(tcanvas& c, const TRect& r, int value, tdieset set) {
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    // Leaves before the pen and brush are touched, so there is nothing to put back.
    if (w < 3 || h < 3) return;
    const tpen pen = c.Pen;
    const tbrush brush = c.Brush;
    TColor face = clWhite, pip = clBlack, edge = clBlack;
    if (set == tdieset::Black) {
        face = RGB(24, 24, 24);
        pip = clWhite;
        edge = clGray;
    } else if (set == tdieset::Green) {
        face = RGB(0, 140, 60);
        pip = clWhite;
        edge = RGB(0, 80, 30);
    }
    const int side = std::min(w, h);
    const int corner = std::max(2, side / 4);
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmCopy;
    c.Pen.Width = std::max(1, side / 24);
    c.Pen.Color = edge;
    c.Brush.Style = bsSolid;
    c.Brush.Color = face;
    c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);

    int pips[6][2];
    const int n = DiePips(value, pips);
    // Pips on a lattice a quarter of the side in from each edge, each a seventh of the side wide.
    const int radius = std::max(1, side / 14);
    c.Pen.Width = 1;
    c.Pen.Color = pip;
    c.Brush.Color = pip;
    for (int i = 0; i < n; ++i) {
        // Multiplying before dividing spreads the rounding: for w = 30 the columns stand at 7, 14
        // and 22.
        const int x = r.Left + w / 4 + pips[i][0] * w / 4;
        const int y = r.Top + h / 4 + pips[i][1] * h / 4;
        // The box is 2 * radius + 1 wide, an odd number, which keeps (x, y) in its middle.
        c.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    }
    c.Pen = pen;
    c.Brush = brush;
}

QImage DieFacePicture(int value, tdieset set, int size) {
    // DrawDieFace draws nothing below 3 pixels, so smaller sizes are raised to that.
    size = std::max(size, 3);
    tbitmap b(size, size);
    b.Canvas().Brush.Color = clBtnFace;
    b.Canvas().FillRect(Rect(0, 0, size, size));
    DrawDieFace(b.Canvas(), Rect(0, 0, size, size), value, set);
    return b.Image();
}

}  // namespace stats
