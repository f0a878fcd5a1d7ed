/*
 * Paints a small shape once, keeps the pixels it covers and copies them to each point.
 * DrawPointMarks picks the route: MakePointMark builds the mark and StampPointMark writes it
 * through tpixels, or the shape is painted point by point. Both routes follow the order of the
 * points, so later marks cover earlier ones.
 */
#include "stats/draw/pointmark.h"

namespace stats {

tpointmark MakePointMark(int reach, const std::function<void(canvas::tcanvas&, int centre)>& draw)
{
    // Reach 3 gives a 7 by 7 picture with its centre at 3.
    const int size = 2 * reach + 1, c0 = reach;
    QImage pictures[2];
    const canvas::TColor backgrounds[2] = {canvas::clWhite, canvas::clBlack};
    for (int k = 0; k < 2; ++k) {
        canvas::tbitmap b(size, size);
        canvas::tcanvas& c = b.Canvas();
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = backgrounds[k];
        c.FillRect(canvas::Rect(0, 0, size, size));
        draw(c, c0);
        pictures[k] = b.Image().convertToFormat(QImage::Format_RGB32);
    }
    tpointmark m;
    m.reach = reach;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = pictures[0].pixel(x, y);
            // An unpainted pixel is white in one picture and black in the other, so it differs and
            // is dropped.
            if (a != pictures[1].pixel(x, y)) continue;
            m.dx.push_back(x - c0);
            m.dy.push_back(y - c0);
            m.argb.push_back(a);
        }
    return m;
}

// The stride counts pixels, not bytes, to index the 32-bit words; the image must outlive this view
// of its memory.
tpixels::tpixels(QImage& image)
    : bits(reinterpret_cast<uint32_t*>(image.bits())), stride(int(image.bytesPerLine() / 4)), width(image.width()),
      height(image.height())
{
}

void StampPointMark(const tpixels& image, const tpointmark& mark, int x, int y)
{
    const int w = image.width, h = image.height, r = mark.reach;
    // Far outside (and clear of any overflow in the sums below) nothing is set.
    if (x < -r || y < -r || x - r >= w || y - r >= h) return;
    // A mark wholly inside skips the bounds test per pixel.
    const bool inside = x - r >= 0 && y - r >= 0 && x + r < w && y + r < h;
    const size_t n = mark.argb.size();
    for (size_t i = 0; i < n; ++i) {
        const int px = x + mark.dx[i], py = y + mark.dy[i];
        if (!inside && (px < 0 || py < 0 || px >= w || py >= h)) continue;
        image.bits[size_t(py) * size_t(image.stride) + size_t(px)] = mark.argb[i];
    }
}

void DrawPointMarks(canvas::tcanvas& c, std::span<const canvas::TPoint> points, int reach,
                    const std::function<void(canvas::tcanvas&, int x, int y)>& draw)
{
    // Stamping writes straight to memory, which would ignore a clip or a pen mode that combines
    // colours.
    QImage* image = c.HasClip() || c.Pen.Mode != canvas::pmCopy ? nullptr : c.Image();
    if (!image) {
        for (const canvas::TPoint& p : points) draw(c, p.X, p.Y);
        return;
    }
    const canvas::tpen pen = c.Pen;
    const canvas::tbrush brush = c.Brush;
    const tpointmark mark = MakePointMark(reach, [&](canvas::tcanvas& s, int c0) {
        s.Pen = pen;
        s.Brush = brush;
        draw(s, c0, c0);
    });
    const tpixels pixels(*image);
    for (const canvas::TPoint& p : points) StampPointMark(pixels, mark, p.X, p.Y);
}

}  // namespace stats
