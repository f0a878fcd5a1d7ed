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

class QWidget;

namespace lessonbook {

// A stored font (a negative height is the character height in pixels, a positive one the cell
// height) and its colour.
QFont BookFont(const tfont& font);
QColor BookColour(int32_t colour);
// A label or tree in the book's font, its text in the font's colour; a widget filled with a colour.
void ApplyBookFont(QWidget* w, const tfont& font);
void ApplyBookBackground(QWidget* w, const QColor& colour);
// A label of the book's texts (a heading over a tree or a comment) cut at its pane's edge: a long
// title keeps the width the book gives the pane, and never widens the window past the screen.
void CutAtPaneEdge(QWidget* label);

// A picture slot: its bitmap when it has one, else its JPEG; a null image when it has neither or
// the bytes cannot be read.
QImage SlotPicture(const std::optional<tbitmapbytes>& bitmap, const std::optional<tjpegplaatje>& jpeg);

// A picture slot as the look's dialogs keep it: a bitmap or a JPEG (or neither).
struct tpictureslot {
    std::optional<tbitmapbytes> bitmap;
    std::optional<tjpegplaatje> jpeg;
    bool Has() const { return bitmap || jpeg; }
    QImage Picture() const { return SlotPicture(bitmap, jpeg); }
};
// Reads a picture file (UTF-8 name) into the slot: a bitmap when its extension is ".BMP" in any case, else a
// JPEG, kept upright when its Exif orientation says the camera was turned. A file that cannot be read or decoded leaves the slot as it was and gives the message
// to show (model text, naming the file); success gives an empty text.
std::string ReadPictureFile(const std::string& path, tpictureslot& slot);
// A font chosen in a font dialog as the book keeps it; the colour stays the given one.
tfont BookFontOf(const QFont& font, int32_t colour);
// The window's font dialog on a book font, with the font's colour ("FontDialog1"; its colour
// button "ColourButton"); false on Cancel, and the font is left alone.
bool AskBookFont(QWidget* parent, tfont& font);
// The window's colour dialog on a colour (0x00BBGGRR); false on Cancel.
bool AskBookColour(QWidget* parent, int32_t& colour);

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
