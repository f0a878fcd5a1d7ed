#include "classic/modules/tests/powerdraw.h"

#include "stats/draw/drawing.h"

namespace classic {

// The letter one text height below the axis line and its subscript half a height lower, plain in
// the chart font.
void tpowerdrawing::DrawAxisName(canvas::tcanvas& c, const stats::tbarpicture& lower) const {
    c.Font = stats::ChartFont();
    c.Font.Style = 0;
    const int th = c.TextHeight("h");
    c.TextOut(lower.right - c.TextWidth("p1"), lower.axis + th, "p");
    c.TextOut(lower.right - c.TextWidth("1"), lower.axis + th * 3 / 2, "1");
}

}  // namespace classic
