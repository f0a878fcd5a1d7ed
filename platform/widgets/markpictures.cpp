/*
 * Paints each mark once, on the first call for it, and hands out a reference to the same static
 * image from then on.
 */
#include "platform/widgets/markpictures.h"

#include <QPainter>
#include <QPen>

namespace widgets {

namespace {

QImage NewMark()
{
    QImage img(MarkPictureSize, MarkPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill has to come before any painting.
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

const QImage& TickPicture()
{
    static const QImage tick = [] {
        QImage img = NewMark();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 160, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // With a 2.6 wide pen the strokes reach 1.3 beyond these points: from 2.5 - 1.3 = 1.2 at
        // the left to 13.5 + 1.3 = 14.8 at the right, inside the 16 pixels.
        const QPointF points[] = {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}};
        p.drawPolyline(points, 3);
        return img;
    }();
    return tick;
}

const QImage& CrossPicture()
{
    static const QImage cross = [] {
        QImage img = NewMark();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(220, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        return img;
    }();
    return cross;
}

}  // namespace widgets
