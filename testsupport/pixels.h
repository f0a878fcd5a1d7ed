// Counting the pixels of one colour in a drawn picture, for tests that check what was drawn.
#pragma once

#include <QImage>
#include <vector>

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

// The ink of each line crossing `column` of a picture on white, top to bottom: the darkness (255
// less the grey) summed over the line's rows, so that a line shown twice as thick counts twice.
// With lightOnly, lines with a black pixel (an axis, text) are left out.
inline std::vector<int> LineInk(const QImage& img, int column, bool lightOnly = false)
{
    std::vector<int> inks;
    int ink = 0;
    bool dark = false;
    for (int y = 0; y <= img.height(); ++y) {
        const int grey = y < img.height() ? qGray(img.pixel(column, y)) : 255;
        if (grey < 250) {
            ink += 255 - grey;
            dark = dark || grey < 100;
            continue;
        }
        if (ink > 0 && !(lightOnly && dark)) inks.push_back(ink);
        ink = 0;
        dark = false;
    }
    return inks;
}

}  // namespace testsupport
