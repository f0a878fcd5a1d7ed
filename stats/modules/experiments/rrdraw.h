// The answers chart of the randomized-response window: the "Yes" and "No" answers of the current
// experiment as two stacked bars (alternative answers below, real ones above) on a count axis.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/randomizedresponse.h"

namespace stats {

struct trrchart {
    bool laidout = false;
    int width = 0, height = 0, th = 0;
    mutable t_as axis;
    int left = 0, right = 0;
    extended scale = 0, offset = 0;
};

// The axis from 0 to the count maximum of N answers, for a paint box of that size.
void LayoutRRChart(const trrsimulation& m, trrchart& v, canvas::tcanvas& measure, int width, int height);
// The whole chart: title line with the experiment number, axis, frame, bars of the current record.
void DrawRRChart(const trrsimulation& m, const trrchart& v, canvas::tcanvas& c, int experiment);
// The bars of the current record only.
void DrawRRBars(const trrsimulation& m, const trrchart& v, canvas::tcanvas& c);
// Whether an edge of the current bars lies within the pen's reach of the axis row, below what
// the bars' white ground covers: such bars leave pixels the later bars of the experiment keep, so
// a fast experiment, which draws its bars once its answers are in, draws these too.
bool RRBarsNearTheAxis(const trrsimulation& m, const trrchart& v);

}  // namespace stats
