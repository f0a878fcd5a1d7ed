/*
 * Translates between a book's stored look and Qt's fonts, colours and images, and works out the
 * header's geometry. Pictures pass through SlotPicture, both for drawing and for ReadPictureFile's
 * check that a new file can be shown. The font and colour dialogs work on copies and write to the
 * caller's value only on acceptance. HeaderLayout places pictures and clock first, then asks
 * HeaderCentre for the middle of the lines.
 */
#include "lessonbook/author/booklook.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/jpeg/jpeg.h"
#include "platform/rtl/rtl.h"

namespace lessonbook {

QFont BookFont(const tfont& font)
{
    QFont f(codec::ToQString(font.name));
    f.setPixelSize(canvas::StoredFontPixels(font.height));
    f.setBold(font.style & fsBold);
    f.setItalic(font.style & fsItalic);
    f.setUnderline(font.style & fsUnderline);
    f.setStrikeOut(font.style & fsStrikeOut);
    if (font.pitch == 2) f.setFixedPitch(true);
    return f;
}

QColor BookColour(int32_t colour) { return canvas::ToQColor(canvas::TColor(uint32_t(colour))); }

// Both roles are set because labels draw their text with WindowText and item views such as trees
// with Text.
void ApplyBookFont(QWidget* w, const tfont& font)
{
    w->setFont(BookFont(font));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, BookColour(font.colour));
    p.setColor(QPalette::Text, BookColour(font.colour));
    w->setPalette(p);
}

void ApplyBookBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    // A plain child widget does not paint its Window colour by itself; without this the parent
    // would show through.
    w->setAutoFillBackground(true);
}

// Ignored makes the layout disregard the width the text asks for, while Preferred still honours
// its height.
void CutAtPaneEdge(QWidget* label) { label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); }

QImage SlotPicture(const std::optional<tbitmapbytes>& bitmap, const std::optional<tjpegplaatje>& jpeg)
{
    try {
        // A non-empty bitmap decides the result: if it cannot be decoded the image is null, and
        // the JPEG is not tried. An empty bitmap does fall through to the JPEG.
        if (bitmap && !bitmap->empty()) return QImage::fromData(bitmap->data(), int(bitmap->size()), "BMP");
        if (jpeg && !jpeg->bytes.empty()) return jpeg::DecodeJpeg(jpeg->bytes.data(), jpeg->bytes.size());
    } catch (const std::exception&) {
        // An unreadable picture shows as none; the book keeps its bytes.
    }
    return {};
}

namespace {
// Larger files are no header or background picture.
constexpr uintmax_t MaxPictureFileBytes = uintmax_t(64) << 20;
}  // namespace

// Works on a local slot and moves it over the caller's at the end, so each failure path leaves the
// old picture in place. Success also clears the other format, since the local slot holds just one.
std::string ReadPictureFile(const std::string& path, tpictureslot& slot)
{
    const std::string failed = "Cannot read the picture " + codec::FromUtf8(path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(std::filesystem::path(path), ec);
    // The size is checked before loading, so an oversized file is never read into memory; exactly
    // 64 MiB still passes. A missing file sets ec here rather than throwing.
    if (ec || size > MaxPictureFileBytes) return failed;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return failed;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ext = rtl::UpperCase(std::filesystem::path(path).extension().string());
    tpictureslot read;
    if (ext == ".BMP") {
        read.bitmap = std::move(bytes);
    } else {
        // A phone's photo stored turned is kept upright, as the phone shows it.
        if (const int orientation = jpeg::ExifOrientation(bytes.data(), bytes.size()); orientation != 1) {
            try {
                // Only a turned photo is decoded and encoded again; with orientation 1 the file's
                // own bytes are kept, with no second compression.
                bytes = jpeg::EncodeJpeg(jpeg::Upright(jpeg::DecodeJpeg(bytes.data(), bytes.size()), orientation));
            } catch (const std::exception&) {
                return failed;
            }
        }
        read.jpeg = tjpegplaatje{std::move(bytes)};
    }
    // Only a picture that can be shown replaces the slot's one.
    if (read.Picture().isNull()) return failed;
    slot = std::move(read);
    return {};
}

// Not an exact inverse of BookFont: the height is written as a negative character height even if
// the stored one was a positive cell height, and a pitch other than 2 comes back as 0.
tfont BookFontOf(const QFont& font, int32_t colour)
{
    tfont f;
    f.name = codec::FromQString(font.family());
    // A font sized in points has no pixel size and is converted at 96 dots per inch: 10 points
    // give 13.33, plus 0.5 is 13.83, cut to 13 and stored as -13.
    f.height = -(font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96 / 72 + 0.5));
    f.style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) | (font.underline() ? fsUnderline : 0) |
              (font.strikeOut() ? fsStrikeOut : 0);
    f.pitch = font.fixedPitch() ? 2 : 0;
    f.colour = colour;
    return f;
}

bool AskBookColour(QWidget* parent, int32_t& colour)
{
    const QColor chosen = QColorDialog::getColor(BookColour(colour), parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) return false;
    // Packs red lowest, as the book stores it: red 255, green 128, blue 0 becomes 0x000080FF.
    colour = int32_t(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    return true;
}

bool AskBookFont(QWidget* parent, tfont& font)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* column = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(BookFont(font), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window of its own by default; as a plain widget it sits in the column.
    // That also needs Qt's own dialog instead of the native one, and no buttons, as the outer
    // dialog has OK and Cancel.
    fonts->setWindowFlags(Qt::Widget);
    column->addWidget(fonts);
    // The button's handler changes this copy, so Cancel drops a picked colour too. Its captures by
    // reference hold because exec() returns before these locals end.
    int32_t colour = font.colour;
    auto* row = new QHBoxLayout;
    auto* colourButton = new QPushButton(QStringLiteral("Color"), &dialog);
    colourButton->setObjectName(QStringLiteral("ColourButton"));
    auto* swatch = new QLabel(&dialog);
    swatch->setFixedSize(41, 21);
    swatch->setFrameShape(QFrame::Box);
    ApplyBookBackground(swatch, BookColour(colour));
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        if (AskBookColour(&dialog, colour)) ApplyBookBackground(swatch, BookColour(colour));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    row->addWidget(swatch);
    row->addWidget(colourButton);
    row->addStretch();
    row->addWidget(buttons);
    column->addLayout(row);
    if (dialog.exec() != QDialog::Accepted) return false;
    font = BookFontOf(fonts->currentFont(), colour);
    return true;
}

QImage DrawBackgroundBitmap(const tstartplanning& book, int width, int height)
{
    if (width < 1 || height < 1) return {};
    QImage image(width, height, QImage::Format_RGB32);
    canvas::tcanvas c(image);
    const QImage picture = SlotPicture(book.backgroundPicture, book.backgroundJpeg);
    // A background picture that cannot be decoded ends up here as well, and the window turns blue
    // just as without one.
    if (picture.isNull()) {
        c.Brush.Color = canvas::clBlue;
        c.Brush.Style = canvas::bsSolid;
        c.FillRect(canvas::Rect(0, 0, width, height));
    } else {
        c.StretchDraw(canvas::Rect(0, 0, width, height), picture);
    }
    c.Flush();
    return image;
}

// The rectangles are filled in even for parts that are not shown, so a caller must check the
// flags. A picture counts as shown when its slot is present, whether or not it decodes.
theaderlayout HeaderLayout(const tstartplanning& book, int panelWidth, const std::array<int, 3>& lineWidths)
{
    theaderlayout h;
    const int top = (HeaderHeight - HeaderPictureHeight) / 2;
    h.leftShown = book.leftPicture || book.leftPictureJpeg;
    h.middleShown = book.middlePicture || book.middlePictureJpeg;
    h.rightShown = book.rightPicture || book.rightPictureJpeg;
    h.clockShown = book.showClock == 1;
    h.clock = QRect(panelWidth - ClockWidth, 0, ClockWidth, HeaderHeight);
    h.middle = QRect(0, 0, panelWidth, HeaderHeight);
    h.left = QRect(0, top, HeaderPictureWidth, HeaderPictureHeight);
    // The right picture moves left to make room for the clock: on a panel of 1000 the clock starts
    // at 850 and the picture at 850 - 188 = 662.
    const int rightEdge = h.clockShown ? h.clock.left() : panelWidth;
    h.right = QRect(rightEdge - HeaderPictureWidth, top, HeaderPictureWidth, HeaderPictureHeight);
    const std::array<QPoint, 3> stored{QPoint(book.line1Left, book.line1Top), QPoint(book.line2Left, book.line2Top),
                                       QPoint(book.line3Left, book.line3Top)};
    const int centre = HeaderCentre(h, panelWidth);
    for (size_t i = 0; i < 3; ++i)
        h.lines[i] = book.centreLines == 1 ? QPoint(centre - lineWidths[i] / 2, stored[i].y()) : stored[i];
    return h;
}

// A middle picture overrules the clock and the side pictures. Otherwise a panel of 1000 with clock
// and left picture gives (1000 - 150) / 2 = 425, plus 94 is 519; with a right picture as well, the
// halves cancel out to 425.
int HeaderCentre(const theaderlayout& h, int panelWidth)
{
    if (h.middleShown) return h.middle.width() / 2;
    int centre = (h.clockShown ? panelWidth - h.clock.width() : panelWidth) / 2;
    if (h.leftShown) centre += h.left.width() / 2;
    if (h.rightShown) centre -= h.right.width() / 2;
    return centre;
}

}  // namespace lessonbook
