// The look of a book as the lesson-book window shows it: the book's fonts and colours as Qt's,
// its pictures decoded, the window background drawn from the background picture, and where the
// header's pictures, clock and lines go.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include "lessonbook/model/book.h"

namespace lessonbook {

// A stored font (a negative height is the character height in pixels, a positive one the cell
// height) and its colour.
QFont BookFont(const tfont& font);
QColor BookColour(int32_t colour);

// A picture slot: its bitmap when it has one, else its JPEG; a null image when it has neither or
// the bytes cannot be read.
QImage SlotPicture(const std::optional<tbitmapbytes>& bitmap, const std::optional<tjpegplaatje>& jpeg);

// The window background: width by height, the background picture stretched over all of it, or
// pure blue without one. Sizes below 1 give a null image.
QImage DrawBackgroundBitmap(const tstartplanning& book, int width, int height);

// The header strip's geometry.
inline constexpr int HeaderHeight = 129;
inline constexpr int HeaderPictureWidth = 188;
inline constexpr int HeaderPictureHeight = 111;
inline constexpr int ClockWidth = 150;

struct theaderlayout {
    bool leftShown = false, middleShown = false, rightShown = false, clockShown = false;
    QRect left, middle, right, clock;
    // Where the three lines go (their tops always the stored ones).
    std::array<QPoint, 3> lines;
};
// The header of a panel of the given width for the book, with the widths of its three lines as
// drawn: with centreLines 1 each line is centred on the centre value (half the middle picture
// when it shows; else half the panel less the clock, plus half the left picture, less half the
// right one, each half taken whole); with 0 at its stored place.
theaderlayout HeaderLayout(const tstartplanning& book, int panelWidth, const std::array<int, 3>& lineWidths);
int HeaderCentre(const theaderlayout& layout, int panelWidth);

}  // namespace lessonbook
