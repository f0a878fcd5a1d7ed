/*
 * Gives the study pictures their common base: a blank framed bitmap, axes with the mapping they
 * produce, and conversions between world and pixel coordinates. BlankPicture belongs before
 * DrawStudyAxes because it paints over everything, and the mapping returned by the latter feeds
 * WorldToPixel and LatticePointAt.
 */
#include "graphing/modules/study/studydrawing.h"

#include "graphing/graph/axisdrawing.h"
#include "graphing/modules/study/lijn.h"

namespace graphing {

using namespace canvas;

void BlankPicture(tbitmap& picture, const tfont& font) {
    const int w = picture.Width(), h = picture.Height();
    tcanvas& c = picture.Canvas();
    c.Font = font;
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.CopyMode = cmSrcCopy;
    c.FillRect(TRect{0, 0, w, h});
    // FrameRect paints with the brush, not the pen, so the brush is black just for the frame.
    c.Brush.Color = clBlack;
    c.FrameRect(TRect{0, 0, w, h});
    c.Brush.Color = clWhite;
}

tpixelmapping DrawStudyAxes(tbitmap& picture, t_assen& axes, extended xmin, extended xmax, extended ymin,
                            extended ymax) {
    tpixelmapping m;
    bool xdecades = false, ydecades = false;
    const int w = picture.Width(), h = picture.Height();
    DrawAxes(axes, w, h, xmin, xmax, ymin, ymax, false, false, xdecades, ydecades);
    // The mapping m is filled in by this second call; the decade flags from the first are not used
    // further.
    DrawAxesFull(axes, w, h, picture.Canvas(), xmin, xmax, ymin, ymax, false, false, m);
    return m;
}

TPoint WorldToPixel(const tpixelmapping& m, extended x, extended y) {
    return TPoint{ClampToScreen(x * m.xscale + m.xoffset), ClampToScreen(y * m.yscale + m.yoffset)};
}

void LatticePointAt(const tpixelmapping& m, int x, int y, extended xmin, extended xmax, extended ymin, extended ymax,
                    int32_t& gx, int32_t& gy) {
    // Undoes the scaling of WorldToPixel before rounding to the grid; with xscale 40 and xoffset
    // 200, pixel 290 is x = 2.25.
    gx = GridCoordinate((x - m.xoffset) / m.xscale, xmin, xmax);
    gy = GridCoordinate((y - m.yoffset) / m.yscale, ymin, ymax);
}

void FilledDisc(tcanvas& c, TPoint p, int radius, TColor colour) {
    c.Pen.Width = 1;
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    // The box is 2 * radius + 1 wide, 7 for a radius of 3.
    c.Ellipse(p.X - radius, p.Y - radius, p.X + radius + 1, p.Y + radius + 1);
    c.Brush.Color = clWhite;
}

}  // namespace graphing
