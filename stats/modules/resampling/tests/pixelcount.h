// Pixels of one colour in a drawn picture, and where they stand: what the resampling pictures'
// tests measure.
#pragma once

#include <QImage>
#include <algorithm>

namespace stats {

inline int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Where a colour stands in the columns from .. to of a picture: its highest and lowest row (-1
// when nowhere) and in how many of the columns it is found.
struct tcolourspread {
    int top = -1, bottom = -1, columns = 0;
};

inline tcolourspread Spread(const QImage& image, QRgb colour, int from, int to) {
    tcolourspread s;
    for (int x = std::max(from, 0); x <= to && x < image.width(); ++x) {
        bool any = false;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != colour) continue;
            any = true;
            if (s.top < 0) s.top = y;
            s.top = std::min(s.top, y);
            s.bottom = std::max(s.bottom, y);
        }
        s.columns += any;
    }
    return s;
}

}  // namespace stats
