// The dot strip of the value filter: the selected cases' values of one variable as stacks of
// red dots over an axis, 7 pixels a column. The counts are made once per variable and paint box
// size; drawing takes them and a canvas.
//
// The axis runs from 30 pixels from the left to 30 from the right of the paint box, its baseline
// two text heights (of "H") above the bottom, from start to end of a rounded scale over the
// variable's minimum and maximum. Column count = axis length div 7 + 1, one column per 7
// pixels; a value goes to column round((value - start) * columns / (end - start)). One dot
// stands for round(highest count / (baseline div 7)) cases, at least 1, and each column with
// cases draws max(count div that, 1) dots, 7 pixels apart upwards from the baseline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/dataset.h"

namespace stats {

struct tdotstrip {
    // Nothing to draw: the variable has no values, or the box is too low or narrow for a dot.
    bool empty = true;
    int axisleft = 30, axisright = 30, baseline = 0;
    extended start = 0, step = 1, end = 1;
    int steps = 1;
    int decimals = 0;
    int columns = 0;
    std::vector<int32_t> counts;  // columns + 2 entries
    int32_t highest = 0;
    int32_t perdot = 1;  // cases one dot stands for
};

// The counts of the variable's selected cases for a paint box of the size, text of the height.
// The variable's summary is brought up to date first.
tdotstrip ComputeDotStrip(tsetup& dataset, tvariabele& variable, int width, int height, int textheight);

// Draws the strip on a canvas of the paint box's size: the axis with its scale values and the
// dots in red. An empty strip draws nothing.
void DrawDotStrip(const tdotstrip& strip, canvas::tcanvas& c);

}  // namespace stats
