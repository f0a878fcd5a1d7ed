// The pixel mapping of one drawing area (pixel = value * scale + offset, with the natural
// logarithm of the value on a logarithmic axis) and the conversion of real screen coordinates to
// pixels every drawing routine uses. DrawAxesFull fills it; each window keeps one per paint box
// and passes it to the plotters, the text boxes and its mouse code.
#pragma once

#include <cstdint>
#include <memory>

#include "graphing/formula/fastmath.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

struct taxislabelset;  // the number labels the axes drawing wrote (axisdrawing.h)

struct tpixelmapping {
    extended xscale = 1, xoffset = 0;  // pixels per unit; xscale > 0
    extended yscale = 1, yoffset = 0;  // yscale < 0 on a drawn picture
    extended xunitsperpixel = 1, yunitsperpixel = 1;  // the reciprocals of the scales
    extended xatcolumn0 = 0, yatrow0 = 0;  // in logarithm units on a logarithmic axis
    int32_t leftmargin = 0, bottommargin = 0;  // the graph area: columns leftmargin .. width, rows 0 .. height - bottommargin
    bool yaxisleft = false, xaxisbottom = false;
    bool xlog = false, ylog = false;
    std::shared_ptr<const taxislabelset> labels;  // for DrawAxisLabels; none before a drawing
};

// -16000 below -16000, 16000 above 16000 (and for not-a-number), else x rounded to the nearest
// whole number (halves to the even neighbour). Every sample of a plot passes here, so the
// rounding is the processor's own in the default rounding mode rather than a library call.
inline int32_t ClampToScreen(extended x)
{
    if (!(x <= 16000))
        return 16000;
    if (x < -16000)
        return -16000;
    return int32_t(WholeToInt(x));
}

}  // namespace graphing
