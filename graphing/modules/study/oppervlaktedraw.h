// The area module's pictures, all drawn into the one bitmap of the window: the background (white
// with a black frame, the axes and f in blue), the strips of the tab "Area" (rectangles, trapezia
// split where their chord crosses the axis, Simpson parabolas filled column by column), the
// dots of the area function and the pupil's primitive in red. A strip is green where it adds to
// the area in the run's direction and red where it takes away; f is drawn again over each strip
// so that the graph stays on top. Each takes the drawing state and a canvas, so tests draw them
// into images.
#pragma once

#include "graphing/modules/study/koordendraw.h"
#include "graphing/modules/study/oppervlakte.h"

namespace graphing {

inline constexpr canvas::TColor StripGreen = canvas::clLime;
inline constexpr canvas::TColor StripRed = canvas::clRed;
inline constexpr canvas::TColor PrimitiveRed = canvas::clRed;

// The background: the picture white with a black frame in the font, the axes over the ranges,
// f (may be null) in blue at the pen width; the pen is one pixel wide afterwards. The baseline
// is the area's (AreaBaseline).
tkoordendrawing DrawAreaBackground(canvas::tbitmap& picture, t_assen& axes, const tfunctie* f,
                                   const canvas::tfont& font, extended xmin, extended xmax, extended ymin,
                                   extended ymax, int penwidth);

// The row the strips stand on: the top above a negative range, the bottom row below a positive
// one, else the row of y = 0.
int AreaBaseline(const tkoordendrawing& d);

// One strip of the tab "Area" by `method` as the run made it (drawn only when st.drawn), with f
// drawn again in blue over its x range at the pen width.
void DrawAreaStrip(canvas::tcanvas& c, const tkoordendrawing& d, tareamethod method, const tareastrip& st,
                   bool ascending, const tfunctie& f, int penwidth);
// The pieces, for tests and the benchmark.
void DrawRectangleStrip(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended height,
                        bool ascending);
void DrawTrapeziumStrip(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended fL,
                        extended fR, bool ascending);
void DrawSimpsonStrip(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended q, extended fL,
                      extended fM, extended fR, bool ascending);

// A dot of the area function at (x, sum), black, three pixels across.
void DrawAreaDot(canvas::tcanvas& c, const tkoordendrawing& d, extended x, extended sum);
// The dots of every method that made one at this strip.
void DrawAreaDots(canvas::tcanvas& c, const tkoordendrawing& d, const tareastrip& st, const tareasum& run);

// The primitive F in red over the whole horizontal range, as F(x) - F(a) when `modify` is on and
// F has a value at a, else as entered; F itself is left as it is. Nothing without F.
void DrawPrimitive(canvas::tcanvas& c, const tkoordendrawing& d, const tfunctie* F, extended a, bool modify);

}  // namespace graphing
