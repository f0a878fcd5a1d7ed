// The drawing steps the study pictures share: a white framed picture, the coordinate plane over
// given ranges with its pixel mapping, world points as pixels and back to lattice points, and
// the filled dots that mark points.
#pragma once

#include <cstdint>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// The whole picture white with a black frame, in the font, pen and brush back to their defaults.
void BlankPicture(canvas::tbitmap& picture, const canvas::tfont& font);
// The axes laid out and drawn over the ranges; returns their pixel mapping.
tpixelmapping DrawStudyAxes(canvas::tbitmap& picture, t_assen& axes, extended xmin, extended xmax, extended ymin,
                            extended ymax);
canvas::TPoint WorldToPixel(const tpixelmapping& m, extended x, extended y);
// The lattice point under a pixel, each coordinate kept at least one unit inside its range.
void LatticePointAt(const tpixelmapping& m, int x, int y, extended xmin, extended xmax, extended ymin, extended ymax,
                    int32_t& gx, int32_t& gy);
// A dot of the radius filled in the colour; the brush is white afterwards.
void FilledDisc(canvas::tcanvas& c, canvas::TPoint p, int radius, canvas::TColor colour);

}  // namespace graphing
