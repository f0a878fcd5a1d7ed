#include "stats/modules/grid/griddraw.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace stats {

tgridlayout GridLayout(const tfrektabel& g, int boxwidth, int boxheight)
{
    tgridlayout l;
    l.width = boxwidth;
    l.height = boxheight;
    l.cellwidth = boxwidth / (g.columns + 1);
    l.cellheight = boxheight / (g.rows + 1);
    if (l.cellwidth < 20) {
        l.cellwidth = 20;
        l.width = g.columns * 20 + 20;
    }
    l.hscroll = l.cellwidth <= 20;
    l.cellwidth = std::min(l.cellwidth, 50);
    l.cellheight = std::min(l.cellheight, 50);
    if (l.cellheight < 20) {
        l.cellheight = 20;
        l.height = g.rows * 20 + 20;
    }
    l.vscroll = l.cellheight <= 20;
    l.left = (l.width - g.columns * l.cellwidth) / 2;
    l.top = (l.height - g.rows * l.cellheight) / 2;
    return l;
}

int GridCellAt(int pixel, int offset, int cellsize)
{
    if (pixel < offset) return -1;
    return (pixel - offset) / cellsize;
}

namespace {

canvas::TColor CellColour(uint8_t code)
{
    return code >= ExcludedCode ? canvas::clSilver
           : (code & 12) == BlueCode ? canvas::clAqua
           : (code & 12) == 0        ? canvas::clWhite
                                     : canvas::clLime;
}

}  // namespace

// Each cell is a framed box with its cross and circle, and no two cells touch, so the grid is
// drawn in three passes that give the same pixels as cell after cell: the insides (painted), the
// frames and crosses (set pixel by pixel) and the circles.
void DrawFrequencyGrid(const tfrektabel& g, const tgridlayout& l, canvas::tcanvas& c)
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clBtnFace;
    c.FillRect(canvas::TRect{0, 0, l.width, l.height});
    auto box = [&](int32_t col, int32_t row) {
        const int x = l.left + col * l.cellwidth, y = l.top + row * l.cellheight;
        return canvas::TRect{x + 2, y + 2, x + l.cellwidth - 2, y + l.cellheight - 2};
    };
    auto cells = [&](const std::function<void(const canvas::TRect&, uint8_t)>& each) {
        for (int32_t col = 0; col < g.columns; ++col)
            for (int32_t row = 0; row < g.rows; ++row)
                each(box(col, row), g.cells[size_t(col)][size_t(row)]);
    };
    c.Pen.Width = 1;
    c.Pen.Color = canvas::clBlack;
    cells([&](const canvas::TRect& b, uint8_t code) {
        if (b.Right - b.Left <= 2 || b.Bottom - b.Top <= 2) return;
        c.Brush.Color = CellColour(code);
        c.FillRect(canvas::TRect{b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1});
    });
    c.Brush.Style = canvas::bsClear;
    cells([&](const canvas::TRect& b, uint8_t code) {
        c.Rectangle(b);
        if (code >= ExcludedCode || !(code & CrossBit)) return;
        c.MoveTo(b.Left, b.Top);
        c.LineTo(b.Right, b.Bottom);
        c.MoveTo(b.Right, b.Top);
        c.LineTo(b.Left, b.Bottom);
    });
    // Every circle is the same pixels moved by whole cells: the circle is drawn once, on a
    // picture of one box, and its pen's pixels are set in each box that has one.
    const canvas::TRect first = box(0, 0);
    canvas::tbitmap stamp(std::max(1, first.Right - first.Left), std::max(1, first.Bottom - first.Top));
    canvas::tcanvas& s = stamp.Canvas();
    s.Pen.Width = 2;
    s.Pen.Color = canvas::clBlack;
    s.Brush.Style = canvas::bsClear;
    s.Ellipse(5, 5, stamp.Width() - 5, stamp.Height() - 5);
    std::vector<canvas::TPoint> circle;
    for (int y = 0; y < stamp.Height(); ++y)
        for (int x = 0; x < stamp.Width(); ++x)
            if (s.Pixel(x, y) == canvas::clBlack) circle.push_back({x, y});
    cells([&](const canvas::TRect& b, uint8_t code) {
        if (code >= ExcludedCode || !(code & CircleBit)) return;
        for (const canvas::TPoint& p : circle) c.SetPixel(b.Left + p.X, b.Top + p.Y, canvas::clBlack);
    });
}

}  // namespace stats
