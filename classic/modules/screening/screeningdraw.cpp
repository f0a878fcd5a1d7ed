/*
 * Draws a person's square and the legend marks from the same parts: a black outline, red inside
 * for the sick and white for the healthy, and a cross for a positive test. Two helpers turn
 * rectangles and lines with exclusive ends into Qt's inclusive ones. Both drawing functions change
 * pen and brush only between save and restore, so the caller's painter keeps its settings.
 */
#include "classic/modules/screening/screeningdraw.h"

#include <QPainter>

#include "classic/modules/screening/screening.h"

namespace classic {

namespace {

// Rectangle(x1, y1, x2, y2): the outline on x1 .. x2 - 1 and y1 .. y2 - 1, filled inside.
void Rect(QPainter& p, int x1, int y1, int x2, int y2) {
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // drawRect with a 1-pixel pen covers one pixel more than the width it gets: x from 1 to 14
    // gives width 12 and paints 1 .. 13.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// MoveTo(x1, y1); LineTo(x2, y2): the end point stays undrawn.
void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0), dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    if (dx == 0 && dy == 0) return;
    // One step back on each axis drops just the end point on level, upright and 45-degree lines,
    // which square cells give.
    p.drawLine(x1, y1, x2 - dx, y2 - dy);
}

void Prepare(QPainter& p, bool red) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(red ? QColor(Qt::red) : QColor(Qt::white));
}

}  // namespace

void DrawScreeningCell(QPainter& p, const QRect& cell, int code, bool present, bool selected) {
    const int left = cell.x(), top = cell.y(), right = cell.x() + cell.width(), bottom = cell.y() + cell.height();
    if (selected) p.fillRect(cell, Qt::white);
    if (!present) return;
    p.save();
    Prepare(p, code == scSickPositive || code == scSickNegative);
    Rect(p, left + 1, top + 1, right - 1, bottom - 1);
    if (code == scSickPositive || code == scHealthyPositive) {
        Line(p, left + 2, top + 2, right - 2, bottom - 2);
        Line(p, right - 2, top + 2, left + 2, bottom - 2);
    }
    p.restore();
}

void DrawScreeningMark(QPainter& p, screeningmark mark) {
    p.save();
    const bool red = mark == screeningmark::Sick || mark == screeningmark::SickPositive;
    Prepare(p, red);
    if (mark == screeningmark::HealthyPositive)
        Rect(p, 1, 1, 15, 15);
    else
        Rect(p, 1, 1, 14, 14);
    if (mark == screeningmark::SickPositive || mark == screeningmark::HealthyPositive) {
        Line(p, 1, 1, 14, 14);
        Line(p, 1, 14, 14, 1);
    }
    p.restore();
}

QImage ScreeningMarkPicture(screeningmark mark) {
    QImage image(15, 15, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawScreeningMark(p, mark);
    return image;
}

}  // namespace classic
