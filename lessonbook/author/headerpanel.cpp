/*
 * Shows a book's header strip: background and bevel, up to three pictures, a clock, and three text
 * lines that are child labels and can be dragged. toonkop takes over pictures and texts, toonklok
 * the clock's colours, and both end in Place, which computes the layout that Picture paints from.
 * The panel keeps a pointer to the last book given, because a resize lays it out again, so that
 * book must outlive its use here. Dragging moves only the labels; the caller reads the result from
 * LinePositions.
 */
#include "lessonbook/author/headerpanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "lessonbook/model/book.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/widgets/analogclock.h"
#include "platform/canvas/screenpainter.h"

namespace lessonbook {

namespace {

canvas::TColor C(int32_t colour) { return canvas::TColor(uint32_t(colour)); }

// Header pictures are transparent: the colour of a bitmap's bottom-left pixel lets the header
// show through, as the pictures were drawn for it.
QImage Transparent(QImage picture, bool bitmap)
{
    // JPEG pictures stay opaque: lossy compression leaves no exact key colour to compare with.
    if (picture.isNull() || !bitmap) return picture;
    // The loop below reads each pixel as a 32-bit QRgb and writes alpha, so the format must be
    // ARGB32 first.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Rows count from the top, so the last row holds the bottom-left pixel. Each pixel of exactly
    // this colour disappears, also inside the drawing.
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return picture;
}

QImage SlotOf(const std::optional<tbitmapbytes>& bitmap, const std::optional<tjpegplaatje>& jpeg)
{
    return Transparent(SlotPicture(bitmap, jpeg), bitmap.has_value());
}

}  // namespace

void DrawHeaderClock(QImage& image, const QRect& area, int32_t face, int32_t hour, int32_t minute, int32_t second,
                     const QTime& time)
{
    widgets::DrawAnalogClock(image, area, uint32_t(face), uint32_t(hour), uint32_t(minute), uint32_t(second), time);
}

theaderpanel::theaderpanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel7"));
    setFixedHeight(HeaderHeight);
    setMinimumWidth(200);
    // The labels are taken in this order by the first pointer still null, so Label18 is the first
    // line and Label20 the third.
    for (const char* name : {"Label18", "Label19", "Label20"}) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        l->setAttribute(Qt::WA_TranslucentBackground);
        // The labels get the mouse events, not the panel; the filter is what makes dragging
        // possible.
        l->installEventFilter(this);
        l->setCursor(Qt::SizeAllCursor);
        (Label18 ? (Label19 ? Label20 : Label19) : Label18) = l;
    }
    tick_ = new QTimer(this);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] {
        // Once a second only the clock's rectangle is repainted, and nothing when the clock is
        // hidden.
        if (layout_.clockShown) update(layout_.clock);
    });
    tick_->start();
}

void theaderpanel::toonkop(const tstartplanning& book)
{
    book_ = &book;
    headerColour_ = book.headerColour;
    left_ = SlotOf(book.leftPicture, book.leftPictureJpeg);
    middle_ = SlotOf(book.middlePicture, book.middlePictureJpeg);
    right_ = SlotOf(book.rightPicture, book.rightPictureJpeg);
    const std::array<const std::string*, 3> texts{&book.line1Text, &book.line2Text, &book.line3Text};
    const std::array<const tfont*, 3> fonts{&book.line1Font, &book.line2Font, &book.line3Font};
    for (size_t i = 0; i < 3; ++i) {
        QLabel* l = Lines()[i];
        l->setFont(BookFont(*fonts[i]));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, BookColour(fonts[i]->colour));
        l->setPalette(p);
        l->setText(codec::ToQString(*texts[i]));
        // The label must have its final size before Place, which centres the lines by their
        // widths.
        l->adjustSize();
    }
    Place(book, true);
}

// Pictures and texts are not read again here; after a change to those toonkop is needed. In turn,
// toonkop leaves the hand colours as they were.
void theaderpanel::toonklok(const tstartplanning& book)
{
    book_ = &book;
    headerColour_ = book.headerColour;
    hands_ = {book.hourHandColour, book.minuteHandColour, book.secondHandColour};
    Place(book, false);
}

void theaderpanel::FormResize(const tstartplanning& book) { Place(book, false); }

// With lines true the labels always move to the layout's places. With false they move only when
// the book centres its lines, so a line dragged elsewhere survives a resize or a new clock colour.
void theaderpanel::Place(const tstartplanning& book, bool lines)
{
    const std::array<QLabel*, 3> labels = Lines();
    layout_ = HeaderLayout(book, width(), {labels[0]->width(), labels[1]->width(), labels[2]->width()});
    // A resize only re-centres; lines at their own places keep where they were dragged to.
    if (lines || book.centreLines == 1)
        for (size_t i = 0; i < 3; ++i) labels[i]->move(layout_.lines[i]);
    update();
}

std::array<QPoint, 3> theaderpanel::LinePositions() const
{
    return {Label18->pos(), Label19->pos(), Label20->pos()};
}

QImage theaderpanel::Picture() const
{
    // The width is at least 1, because an image of width 0 is null and cannot be painted on.
    QImage image(std::max(1, width()), HeaderHeight, QImage::Format_ARGB32);
    {
        // The canvas lives in its own block and is flushed before the QPainter below opens on the
        // same image; two painters at once on one image do not work.
        canvas::tcanvas c(image);
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = C(headerColour_);
        c.FillRect(canvas::Rect(0, 0, image.width(), image.height()));
        // The 4-pixel bevel: light at the top and left, dark at the bottom and right.
        for (int i = 0; i < 4; ++i) {
            // Each pass draws a rectangle one pixel further in. At width 300 the right edge runs
            // from 299 down to 296.
            const int r = image.width() - 1 - i, b = image.height() - 1 - i;
            c.Pen.Width = 1;
            c.Pen.Color = canvas::clWhite;
            c.MoveTo(i, b);
            c.LineTo(i, i);
            c.LineTo(r, i);
            c.Pen.Color = canvas::clGray;
            c.LineTo(r, b);
            c.LineTo(i, b);
        }
        c.Flush();
    }
    {
        // The pictures let the strip show through where they are transparent; the side pictures
        // keep their own size, cut to their boxes.
        QPainter p(&image);
        // The middle picture is stretched over the whole strip, bevel included, so it is drawn
        // before the side pictures, which would otherwise vanish under it.
        if (layout_.middleShown && !middle_.isNull()) p.drawImage(QRect(0, 0, image.width(), image.height()), middle_);
        auto side = [&](const QImage& picture, const QRect& r) {
            // A picture of 300 by 80 in a box of 200 by 100 shows its left 200 columns at full
            // height, unscaled, from the box's top-left corner.
            p.drawImage(r.topLeft(), picture, QRect(0, 0, std::min(picture.width(), r.width()), std::min(picture.height(), r.height())));
        };
        if (layout_.leftShown && !left_.isNull()) side(left_, layout_.left);
        if (layout_.rightShown && !right_.isNull()) side(right_, layout_.right);
    }
    // The clock comes last and so lies over the pictures. A valid fixedTime_ replaces the current
    // time, which makes the image repeatable.
    if (layout_.clockShown)
        DrawHeaderClock(image, layout_.clock, headerColour_, hands_[0], hands_[1], hands_[2],
                        fixedTime_.isValid() ? fixedTime_ : QTime::currentTime());
    return image;
}

void theaderpanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, Picture());
}

void theaderpanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first toonkop or toonklok there is no book to lay out.
    if (book_) Place(*book_, false);
}

bool theaderpanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* line = qobject_cast<QLabel*>(watched);
    if (!line || line->parent() != this) return QWidget::eventFilter(watched, event);
    // The cast is made before the type is known, so mouse may be read only in the mouse cases
    // below.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton || !linesDraggable) break;
            // Dragging starts at once: the line follows the mouse by its displacement.
            dragged_ = line;
            // Global positions are used because the label moves under the mouse, which would shift
            // local ones. A label at (100, 20) pressed at (500, 300) and dragged to (530, 310)
            // lands at (130, 30).
            dragPressPoint_ = mouse->globalPosition().toPoint();
            dragStart_ = line->pos();
            return true;
        case QEvent::MouseMove:
            // Moves without a left press on this same line are passed on. linesDraggable is tested
            // at the press alone, so a drag under way can still finish.
            if (dragged_ != line) break;
            line->move(dragStart_ + mouse->globalPosition().toPoint() - dragPressPoint_);
            return true;
        case QEvent::MouseButtonRelease:
            if (dragged_ != line) break;
            line->move(dragStart_ + mouse->globalPosition().toPoint() - dragPressPoint_);
            dragged_ = nullptr;
            return true;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lessonbook
