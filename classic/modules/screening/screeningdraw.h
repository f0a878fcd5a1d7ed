// The screening grid's pictures: one person's cell and the legend marks. Rectangles are taken as
// the window system's (left, top, right, bottom) with the right and bottom edges outside, and
// lines end before their end point, as the shapes are laid out in pixels.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace classic {

// The cell of the person with that code in the cell rectangle (a QRect of the grid); `selected`
// fills it white first so that a selection never shows. Code 0 or a cell past the last person
// (`present` false) draws nothing more.
void DrawScreeningCell(QPainter& p, const QRect& cell, int code, bool present, bool selected);

// The four legend marks of 15 x 15 pixels.
enum class screeningmark { Sick, SickPositive, HealthyPositive, Healthy };
void DrawScreeningMark(QPainter& p, screeningmark mark);
QImage ScreeningMarkPicture(screeningmark mark);

}  // namespace classic
