// The axis labels of a drawn picture that do not show as written: each label is compared, pixel
// for pixel, with the same text written alone on white in its font at its place. A curve, a
// strip or a dot drawn over a label (its minus sign, a digit) or a label cut at the picture's
// edge makes it differ. Header only, for the window tests of every Curvello picture.
#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing::testing {

inline std::vector<std::string> CoveredAxisLabels(const QImage& picture, const tpixelmapping& m)
{
    if (!m.labels) return {"no labels"};
    std::vector<std::string> covered;
    for (const taxislabelset::tlabel& l : m.labels->labels) {
        canvas::tbitmap alone(1, 1);
        alone.Canvas().Font = l.font;
        const int w = alone.Canvas().TextWidth(l.text), h = alone.Canvas().TextHeight(l.text);
        alone.SetSize(w, h);
        canvas::tcanvas& c = alone.Canvas();
        c.Font = l.font;
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clWhite;
        c.FillRect(canvas::Rect(0, 0, w, h));
        c.TextOut(0, 0, l.text);
        const QImage& a = alone.Image();
        bool same = l.x >= 0 && l.y >= 0 && l.x + w <= picture.width() && l.y + h <= picture.height();
        for (int y = 0; same && y < h; ++y)
            for (int x = 0; same && x < w; ++x)
                same = (a.pixel(x, y) & 0xFFFFFF) == (picture.pixel(l.x + x, l.y + y) & 0xFFFFFF);
        if (!same) covered.push_back(l.text);
    }
    return covered;
}

}  // namespace graphing::testing
