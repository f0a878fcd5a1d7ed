/*
 * Paints small button pictures with QPainter on transparent images instead of loading them.
 * TreeButtonPicture combines the local helpers for the sheet, the plus sign and the arrow on a 16
 * by 16 canvas, and SoundPicture draws a speaker with three arcs on a 20 by 20 one.
 */
#include "questions/ui/buttonpictures.h"

#include <QPainter>
#include <QPixmap>

#include "platform/richtext/ui/richtextui.h"

namespace questions {

namespace {

const QColor Outline(0x40, 0x40, 0x40);
const QColor Arrow(0x1F, 0x5F, 0xB0);

// The editor's sheet of a new document, drawn into `r`.
void Sheet(QPainter& p, const QRect& r)
{
    p.drawPixmap(r, richtext::ui::ActionPicture("New").pixmap(16, 16));
}

void Plus(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(QColor(0x20, 0x90, 0x30), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
    p.drawLine(c + QPointF(0, -3.5), c + QPointF(0, 3.5));
}

// A filled arrow pointing along `angle` degrees (0 right, 90 up).
void ArrowAt(QPainter& p, double angle)
{
    // The caller's painter gets its transform, pen and brush back through the matching restore.
    p.save();
    // The arrow's points lie around the origin, so the origin moves to the middle of the 16 by 16
    // canvas before turning.
    p.translate(8, 8);
    // QPainter turns clockwise for positive angles because y grows downwards. The minus sign makes
    // 90 point up: the tip at (7, 0) lands on (8, 1).
    p.rotate(-angle);
    QPolygonF shape({{-6, -2}, {1, -2}, {1, -6}, {7, 0}, {1, 6}, {1, 2}, {-6, 2}});
    p.setPen(QPen(Arrow.darker(140), 1));
    p.setBrush(Arrow);
    p.drawPolygon(shape);
    p.restore();
}

}  // namespace

QIcon TreeButtonPicture(ttreepicture which)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case ttreepicture::NewItem:
        Sheet(p, QRect(0, 0, 14, 14));
        Plus(p, QPointF(11.5, 11.5));
        break;
    case ttreepicture::NewSubItem:
        p.setPen(QPen(Outline, 1));
        p.drawLine(QPointF(2.5, 1), QPointF(2.5, 8.5));
        p.drawLine(QPointF(2.5, 8.5), QPointF(5, 8.5));
        Sheet(p, QRect(4, 3, 11, 11));
        Plus(p, QPointF(12, 12));
        break;
    case ttreepicture::Left:
        ArrowAt(p, 180);
        break;
    case ttreepicture::Up:
        ArrowAt(p, 90);
        break;
    case ttreepicture::Down:
        ArrowAt(p, 270);
        break;
    case ttreepicture::Right:
        ArrowAt(p, 0);
        break;
    case ttreepicture::Delete:
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    }
    // The painter has to finish before the image it paints on is converted.
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

QImage SoundPicture()
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF speaker({{2.5, 7.5}, {6, 7.5}, {10.5, 3.5}, {10.5, 16.5}, {6, 12.5}, {2.5, 12.5}});
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Arrow, 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree from three o'clock, anticlockwise. Starting at -55
    // and spanning 110 gives waves symmetrical about the speaker's axis, from -55 to +55 degrees.
    p.drawArc(QRectF(8, 6.5, 6, 7), -55 * 16, 110 * 16);
    p.drawArc(QRectF(7, 3.5, 10, 13), -55 * 16, 110 * 16);
    p.drawArc(QRectF(6, 0.5, 14, 19), -55 * 16, 110 * 16);
    p.end();
    return img;
}

}  // namespace questions
