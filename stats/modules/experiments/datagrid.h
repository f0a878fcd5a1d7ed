// What one cell of the experiment data grid shows of the current data set: a header row of
// variable names over a numbered column, each case's display text, and a double arrow in place
// of a plain number too wide for its column (a cut-off number would mislead; a cut-off text
// does not).
#pragma once

#include <functional>
#include <string>

#include "stats/data/dataset.h"

namespace stats {

struct tdatacell {
    std::string text;
    bool arrow = false;       // draw the double arrow instead of the text
    bool rightalign = false;  // end 5 pixels before the right edge, else start at left + 5
};

// Cell (col, row) of the grid over `dataset` (none: an empty grid) for a column `width` pixels
// wide, texts measured by `textwidth`.
tdatacell ExperimentDataCell(const tsetup* dataset, int col, int row, int width,
                             const std::function<int(const std::string&)>& textwidth);

}  // namespace stats
