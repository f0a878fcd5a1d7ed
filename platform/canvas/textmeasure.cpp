/*
 * Measures a batch of texts with one QFontMetrics made from the canvas's font and resolution, and
 * keeps the largest advance.
 */
#include "platform/canvas/textmeasure.h"

#include <algorithm>

#include <QFontMetrics>

namespace canvas {

int WidestTextWidth(const tcanvas& c, std::span<const std::string> texts)
{
    const QFontMetrics metrics(ToQFont(c.Font, c.Dpi()));
    int widest = 0;
    for (const std::string& t : texts) widest = std::max(widest, metrics.horizontalAdvance(FontText(c.Font, t)));
    return widest;
}

}  // namespace canvas
