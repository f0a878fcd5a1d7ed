/*
 * Measures text for margins and dialog sizes, and draws rotated text and an erasable rectangle on
 * the canvas it is given.
 */
#include "graphing/graph/canvashelpers.h"

namespace graphing {

using namespace canvas;

int LabelMargin(const tcanvas& c)
{
    // Multiplying first keeps the half: a width of 7 gives 21 / 2 = 10, whereas 3 / 2 alone would
    // round to 1.
    return c.TextWidth("D") * 3 / 2;
}

void TextOutRotated(tcanvas& c, int x, int y, int angle, const std::string& text)
{
    const tfont saved = c.Font;
    c.Font.Name = "Arial";
    DrawRotatedText(c, x, y, angle, text);
    c.Font = saved;
}

void XorRect(const TRect& r, tcanvas& c)
{
    c.Pen.Mode = pmNotXor;
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Right, r.Top);
    c.LineTo(r.Right, r.Bottom);
    c.LineTo(r.Left, r.Bottom);
    c.LineTo(r.Left, r.Top);
    c.Pen.Mode = pmCopy;
}

TPoint AverageCharSize(const tcanvas& c)
{
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return TPoint{c.TextWidth(letters) / 52, c.TextHeight(letters)};
}

}  // namespace graphing
