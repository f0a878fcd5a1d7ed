/*
 * Limits real coordinates to -16000 .. 16000 before converting, so the result fits int32_t.
 */
#include "graphing/graph/pixelmapping.h"

#include <cmath>

namespace graphing {

int32_t ClampToScreen(extended x)
{
    if (std::isnan(x))
        return 16000;
    if (x < -16000)
        return -16000;
    if (x > 16000)
        return 16000;
    return int32_t(std::nearbyintl(x));
}

}  // namespace graphing
