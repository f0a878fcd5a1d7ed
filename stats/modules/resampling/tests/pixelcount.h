// Pixels of one colour in a drawn picture: what the resampling pictures' tests measure.
#pragma once

#include <QImage>

namespace stats {

inline int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace stats
