// The pixel mapping of one drawing area (pixel = value * scale + offset, with the natural
// logarithm of the value on a logarithmic axis) and the conversion of real screen coordinates to
// pixels every drawing routine uses.
#pragma once

#include <cstdint>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

struct tpixelmapping {
    extended xscale = 1, xoffset = 0;
    extended yscale = 1, yoffset = 0;
    bool xlog = false, ylog = false;
};

// -16000 below -16000, 16000 above 16000, else x rounded to the nearest whole number (halves
// to the even neighbour).
int32_t ClampToScreen(extended x);

}  // namespace graphing
