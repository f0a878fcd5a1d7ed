#include "stats/modules/grid/griddraw.h"

#include <QImage>

#include <algorithm>
#include <cstring>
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

// Each cell is a framed box with its cross and circle inside its own cell, and every cell of a
// kind is the same pixels moved by whole cells. So each kind that occurs is drawn once, on a
// picture of one cell, and the grid is those pictures copied into place: the same pixels as
// drawing cell after cell, at the cost of a copy.
void DrawFrequencyGrid(const tfrektabel& g, const tgridlayout& l, canvas::tcanvas& c)
{
    const int cw = l.cellwidth, ch = l.cellheight;
    // one picture per kind: excluded cells all look alike, the others by colour, cross and circle
    constexpr int Kinds = 17;
    auto kindof = [](uint8_t code) { return code >= ExcludedCode ? 16 : int(code); };
    std::vector<QImage> stamps(Kinds);
    QImage background;
    auto stamp = [&](int kind) -> const QImage& {
        QImage& s = stamps[size_t(kind)];
        if (!s.isNull()) return s;
        canvas::tbitmap b(cw, ch);
        canvas::tcanvas& t = b.Canvas();
        t.Brush.Style = canvas::bsSolid;
        t.Brush.Color = canvas::clBtnFace;
        t.FillRect(canvas::TRect{0, 0, cw, ch});
        const uint8_t code = kind == 16 ? ExcludedCode : uint8_t(kind);
        const canvas::TRect box{2, 2, cw - 2, ch - 2};
        t.Pen.Width = 1;
        t.Pen.Color = canvas::clBlack;
        t.Brush.Color = CellColour(code);
        t.Rectangle(box);
        if (code < ExcludedCode && (code & CrossBit)) {
            t.MoveTo(box.Left, box.Top);
            t.LineTo(box.Right, box.Bottom);
            t.MoveTo(box.Right, box.Top);
            t.LineTo(box.Left, box.Bottom);
        }
        if (code < ExcludedCode && (code & CircleBit)) {
            t.Pen.Width = 2;
            t.Brush.Style = canvas::bsClear;
            t.Ellipse(box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5);
        }
        s = b.Image().convertToFormat(QImage::Format_RGB32);
        return s;
    };
    // the gutter colour, as the canvas gives it
    {
        canvas::tbitmap b(1, 1);
        b.Canvas().Brush.Style = canvas::bsSolid;
        b.Canvas().Brush.Color = canvas::clBtnFace;
        b.Canvas().FillRect(canvas::TRect{0, 0, 1, 1});
        background = b.Image().convertToFormat(QImage::Format_RGB32);
    }
    // straight into the canvas's own picture when nothing (a clip, a copy mode) stands between
    QImage* target = c.Image();
    const bool direct = target && target->format() == QImage::Format_RGB32 && !c.HasClip() &&
                        c.CopyMode == canvas::cmSrcCopy && target->width() >= l.width && target->height() >= l.height;
    QImage own;
    if (!direct) own = QImage(std::max(1, l.width), std::max(1, l.height), QImage::Format_RGB32);
    QImage& picture = direct ? *target : own;
    const QRgb gutter = background.pixel(0, 0);
    uchar* const bits = picture.bits();
    const qsizetype pitch = picture.bytesPerLine();
    // the cells cover their block whole: only the margins round it are filled (all of it when the
    // block does not fit, and cells are left out)
    const bool fits = l.left >= 0 && l.top >= 0 && l.left + g.columns * cw <= l.width && l.top + g.rows * ch <= l.height;
    const int blockleft = fits ? l.left : 0, blocktop = fits ? l.top : 0;
    const int blockright = fits ? l.left + g.columns * cw : 0, blockbottom = fits ? l.top + g.rows * ch : 0;
    for (int y = 0; y < l.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * pitch);
        if (y < blocktop || y >= blockbottom) {
            std::fill(line, line + l.width, gutter);
        } else {
            std::fill(line, line + blockleft, gutter);
            std::fill(line + blockright, line + l.width, gutter);
        }
    }
    const size_t rowbytes = size_t(cw) * 4;
    for (int32_t col = 0; col < g.columns; ++col) {
        const int x = l.left + col * cw;
        if (x < 0 || x + cw > l.width) continue;
        for (int32_t row = 0; row < g.rows; ++row) {
            const int y = l.top + row * ch;
            if (y < 0 || y + ch > l.height) continue;
            const QImage& s = stamp(kindof(g.cells[size_t(col)][size_t(row)]));
            const uchar* from = s.constBits();
            uchar* to = bits + y * pitch + qsizetype(x) * 4;
            for (int k = 0; k < ch; ++k, from += s.bytesPerLine(), to += pitch) std::memcpy(to, from, rowbytes);
        }
    }
    if (!direct) c.Draw(0, 0, own);
}

}  // namespace stats
