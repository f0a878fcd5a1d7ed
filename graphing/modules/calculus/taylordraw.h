// The Taylor polynomials window's pictures: the background (frame, axes over the document's
// ranges, the formula in blue) and, over it, the partial sums of a series about x0 of degree 0
// up to the degree shown, each as 500 segments over the horizontal range: black, the newest one
// in bright green and twice as wide. Both take a canvas, so tests draw them into images.
#pragma once

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/calculus/taylor.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctie;

inline constexpr canvas::TColor TaylorGraphBlue = canvas::clBlue;
inline constexpr canvas::TColor NewestPolynomialGreen = canvas::TColor(0x0000FF00);
inline constexpr int TaylorSegments = 500;

struct ttaylorview {
    extended xmin = -5, xmax = 5, ymin = -5, ymax = 5;
    tpixelmapping mapping;
};

// Sizes nothing: the picture keeps its size. The axes' tick lists are laid out anew.
ttaylorview DrawTaylorBackground(canvas::tbitmap& picture, t_assen& axes, const tfunctie* f, int penwidth);

// The polynomials of degree 0 to min(shown, highest order of the series); nothing when shown < 0
// or the series is undefined.
void DrawTaylorPolynomials(canvas::tcanvas& c, const ttaylorview& view, const taylorpolynoom& series, extended x0,
                           int shown);

}  // namespace graphing
