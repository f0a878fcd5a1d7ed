/*
 * Draws the rain experiment in two layers. tekenregen paints the border, white field and red grid
 * on a bitmap and returns the geometry; tekenstap copies that bitmap to the target and puts the
 * coloured cells and then the drops over it. Both compute cell edges with the same integer
 * formula, so the colours fit the grid.
 */
#include "stats/modules/experiments/raindraw.h"

namespace stats {

using namespace canvas;

trainfield tekenregen(tbitmap& field, int rows, int columns) {
    tcanvas& c = field.Canvas();
    trainfield g;
    const int width = field.Width(), height = field.Height();
    g.m = c.TextWidth("ww");
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = RainBorderColour;
    c.FillRect(TRect{0, 0, width, height});
    c.Brush.Color = clWhite;
    c.FillRect(TRect{g.m, g.m, width - g.m, height - g.m});
    g.w = width - 2 * g.m;
    g.h = height - 2 * g.m;
    g.xscale = g.w;
    g.xoffset = g.m;
    g.yscale = g.h;
    g.yoffset = g.m;
    // The geometry is already complete here; only the grid, which divides by both counts, is left
    // out.
    if (rows < 1 || columns < 1) return g;
    c.Pen.Color = clRed;
    c.Pen.Width = 1;
    for (int col = 0; col <= columns; ++col) {
        // Multiplying before dividing spreads the rounding over the columns: 100 pixels in 3
        // columns give lines at 0, 33, 66 and 100, the last exactly on the edge.
        const int x = col * g.w / columns + g.m;
        c.MoveTo(x, g.m);
        c.LineTo(x, g.h + g.m);
    }
    for (int row = 0; row <= rows; ++row) {
        const int y = row * g.h / rows + g.m;
        c.MoveTo(g.m, y);
        c.LineTo(g.w + g.m, y);
    }
    return g;
}

int RainDropSize(int rows, int columns) { return rows <= 20 && columns < 20 ? 6 : 4; }

void tekenstap(const tbitmap& field, const trainfield& g, const trainsimulation& s, const traincolouring& colouring,
               tcanvas& target) {
    target.Draw(0, 0, field.Image());
    target.Brush.Style = bsSolid;
    if (s.cells.empty() || s.rows < 1 || s.columns < 1) return;
    target.Pen.Color = clRed;
    target.Pen.Width = 1;
    for (int i = 0; i < s.rows; ++i)
        for (int j = 0; j < s.columns; ++j) {
            const int a = s.Cell(i, j);
            TColor colour;
            if (a == 0 && colouring.empty)
                colour = clYellow;
            else if (a == 1 && colouring.one)
                colour = clAqua;
            else if (a >= 2 && colouring.more)
                colour = clLime;
            else
                continue;
            target.Brush.Color = colour;
            // Rectangle leaves out its right and bottom edge; the extra pixel makes the red
            // outline fall on the next grid line.
            target.Rectangle(j * g.w / s.columns + g.m, i * g.h / s.rows + g.m, (j + 1) * g.w / s.columns + g.m + 1,
                             (i + 1) * g.h / s.rows + g.m + 1);
        }
    const int half = RainDropSize(s.rows, s.columns) / 2;
    target.Brush.Color = clBlue;
    for (const traindrop& d : s.points) {
        const int x = int(rtl::Round(d.x * g.xscale + g.xoffset)), y = int(rtl::Round(d.y * g.yscale + g.yoffset));
        target.FillRect(TRect{x - half, y - half, x + half, y + half});
    }
}

}  // namespace stats
