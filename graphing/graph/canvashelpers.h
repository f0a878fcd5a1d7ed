// Small drawing helpers of Curvello's pictures on platform/canvas: the margin for axis labels,
// text turned by an angle, the rubber-band rectangle and the average letter size that sizes the
// input dialogs.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"

namespace graphing {

// (text width of "D") * 3 div 2 in the canvas's font.
int LabelMargin(const canvas::tcanvas& c);
// The text turned counter-clockwise by the angle (degrees) round (x, y), in the canvas font's
// size and style with the face "Arial"; the brush becomes clear, the canvas's font stays.
void TextOutRotated(canvas::tcanvas& c, int x, int y, int angle, const std::string& text);
// The rectangle's outline in the not-xor pen mode, so that drawing it again removes it; the pen
// mode is copy afterwards.
void XorRect(const canvas::TRect& r, canvas::tcanvas& c);
// The average width of the 52 letters "A" to "Z" and "a" to "z" (whole pixels, rounded down)
// and the text height, in the canvas's font.
canvas::TPoint AverageCharSize(const canvas::tcanvas& c);

}  // namespace graphing
