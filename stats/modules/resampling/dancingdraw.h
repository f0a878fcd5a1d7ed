// The dancing windows' pictures as plain code: the scatterplots' picture of the current sample
// with the population line, the grey lines of the memory and the red line of the sample.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/resampling/dancing.h"

namespace stats {

// What the scatterplots' picture shows besides the model; the texts are fields so that another
// edition can give its own.
struct tdancingplotsview {
    bool regressionline = false;  // the population line in lime
    bool showmemory = false;      // the memory's lines in silver
    int samplesize = 30;          // the sample-size box
    std::string title = "Sample of %d out of a population of %d";
};

// The picture of the model on a canvas of width x height (both variables chosen): the title,
// the axes with the variables' names and the grid, the lines and the sample's points, whose
// screen places go into their cases (dotoffset x, dotheight y). The axes keep the layout.
void DrawDancingScatter(tdancingplots& model, const tdancingplotsview& view, t_assen& axes, canvas::tcanvas& c,
                        int width, int height);

// The pixel of a value on the picture's axes (ties to even).
int ScatterX(const tdancingplots& model, const t_assen& axes, extended v);
int ScatterY(const tdancingplots& model, const t_assen& axes, extended v);

}  // namespace stats
