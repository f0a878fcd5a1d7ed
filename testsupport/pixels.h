// Counting the pixels of one colour in a drawn picture, for tests that check what was drawn.
#pragma once

#include <QImage>

#include "platform/canvas/canvas.h"

namespace testsupport {

inline QRgb RgbOf(canvas::TColor c) { return qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c)); }

inline int CountColour(const QImage& img, canvas::TColor c)
{
    const QRgb want = RgbOf(c);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == want)
                ++n;
    return n;
}

}  // namespace testsupport
