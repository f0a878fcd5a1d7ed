#include "stats/modules/grid/griddraw.h"

#include <algorithm>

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

void DrawFrequencyGrid(const tfrektabel& g, const tgridlayout& l, canvas::tcanvas& c)
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clBtnFace;
    c.FillRect(canvas::TRect{0, 0, l.width, l.height});
    for (int32_t col = 0; col < g.columns; ++col)
        for (int32_t row = 0; row < g.rows; ++row) {
            const uint8_t code = g.cells[size_t(col)][size_t(row)];
            const int x = l.left + col * l.cellwidth, y = l.top + row * l.cellheight;
            const canvas::TRect box{x + 2, y + 2, x + l.cellwidth - 2, y + l.cellheight - 2};
            c.Pen.Width = 1;
            c.Pen.Color = canvas::clBlack;
            c.Brush.Style = canvas::bsSolid;
            c.Brush.Color = code >= ExcludedCode ? canvas::clSilver
                            : (code & 12) == BlueCode ? canvas::clAqua
                            : (code & 12) == 0        ? canvas::clWhite
                                                      : canvas::clLime;
            c.Rectangle(box);
            if (code >= ExcludedCode) continue;
            if (code & CrossBit) {
                c.MoveTo(box.Left, box.Top);
                c.LineTo(box.Right, box.Bottom);
                c.MoveTo(box.Right, box.Top);
                c.LineTo(box.Left, box.Bottom);
            }
            if (code & CircleBit) {
                c.Pen.Width = 2;
                c.Brush.Style = canvas::bsClear;
                c.Ellipse(box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5);
            }
        }
}

}  // namespace stats
