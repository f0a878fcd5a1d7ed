// The expected-loss graph of the overbooking window: the loss per flight against the number of
// overbookings, from 0 past the point where the expected passengers fill the seats.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/overbooking.h"

namespace stats {

// The ranges the graph was drawn with.
struct tlossgraph {
    extended xmaximum = 0;  // the horizontal axis's end
    extended ymaximum = 0;  // the vertical axis's end
    int left = 0, right = 0, top = 0, bottom = 0;  // the plot area
};

// Draws on the whole canvas (width x height) in the paint box's colour.
tlossgraph tekengrafiek(const tnoshowsettings& s, canvas::tcanvas& c, int width, int height);

}  // namespace stats
