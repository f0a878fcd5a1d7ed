/*
 * Computes a rounded outline as a list of pixel points and paints small round button glyphs. The
 * two functions are independent and keep no state between calls. The outline is pure geometry,
 * while a glyph is painted through a canvas onto a fresh image that is returned by value.
 */
#include "common/menudrawing/menudrawing.h"

#include <algorithm>
#include <cmath>

namespace common {

using canvas::TPoint;

std::vector<TPoint> RoundedPath(const std::vector<TPoint>& corners, int radius)
{
    std::vector<TPoint> out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint& a = corners[(i + n - 1) % n];
        const TPoint& p = corners[i];
        const TPoint& b = corners[(i + 1) % n];
        const double lin = std::hypot(p.X - a.X, p.Y - a.Y), lout = std::hypot(b.X - p.X, b.Y - p.Y);
        // An edge shorter than a pixel gives no usable direction, and a zero length would divide
        // by zero below, so the corner stays a single point.
        if (lin < 1 || lout < 1) {
            out.push_back(p);
            continue;
        }
        // At most half of either edge, so the arcs at an edge's two ends cannot overlap: radius 42
        // on an edge of 20 becomes 10.
        const double r = std::min<double>({double(radius), lin / 2, lout / 2});
        const double dix = (p.X - a.X) / lin, diy = (p.Y - a.Y) / lin;
        const double dox = (b.X - p.X) / lout, doy = (b.Y - p.Y) / lout;
        // Perpendicular edges are assumed. For corner (200, 0), entered rightwards and left
        // downwards with r = 42, the centre is (158, 42) and the arc runs from (158, 0) to (200,
        // 42).
        const double cx = p.X - r * dix + r * dox, cy = p.Y - r * diy + r * doy;
        constexpr int steps = 8;
        for (int k = 0; k <= steps; ++k) {
            const double t = M_PI / 2 * k / steps;
            out.push_back(TPoint{int(std::lround(cx - r * dox * std::cos(t) + r * dix * std::sin(t))),
                                 int(std::lround(cy - r * doy * std::cos(t) + r * diy * std::sin(t)))});
        }
    }
    return out;
}

QImage MenuButtonGlyph(const std::string& name)
{
    using namespace canvas;
    QImage img = NewCanvasImage(22, 22);
    tcanvas c(img);
    auto disc = [&](TColor fill) {
        c.Pen.Color = fill;
        c.Pen.Width = 1;
        c.Pen.Style = psSolid;
        c.Brush.Color = fill;
        c.Brush.Style = bsSolid;
        c.Ellipse(1, 1, 22, 22);
    };
    auto letter = [&](TColor fill, const std::string& text) {
        disc(fill);
        // The disc left a solid brush; it is cleared so the text does not fill its own background.
        c.Brush.Style = bsClear;
        c.Font.Name = "Arial";
        c.Font.Style = fsBold;
        c.Font.Color = clWhite;
        c.Font.Size = 11;
        c.TextOut(11 - c.TextWidth(text) / 2, 11 - c.TextHeight(text) / 2, text);
    };
    if (name == "INFO") {
        letter(clBlue, "i");
    } else if (name == "VRAG") {
        letter(RGB(40, 150, 60), "?");
    } else if (name == "STARTEN") {
        // A play sign: a white triangle pointing right on an orange disc.
        disc(RGB(241, 153, 20));
        c.Pen.Color = clWhite;
        c.Brush.Color = clWhite;
        const TPoint triangle[3] = {{8, 6}, {16, 11}, {8, 16}};
        c.Polygon(triangle);
    } else {
        return QImage();
    }
    c.Flush();
    return img;
}

}  // namespace common
