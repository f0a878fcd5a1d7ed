// The two pictures of a function of two variables z = f(x, y) (module 2005) and the arithmetic
// of tracing and zooming in them, drawn on canvases so that they are tested as images:
//
//   txysurface: the surface in parallel projection seen from the model's angles phi and theta,
//     a mesh of xsteps x ysteps cells painted from the back to the front, each cell two triangles
//     blue where the upper side shows and green where the lower side shows; lines of constant x
//     and y, the axes and the frame; the trace lines of a point and the mapping of a pixel back to
//     the plane z = 0.
//   txylevels: the level curves over its own view range (which zooming and "Square" change),
//     from a sample grid of gridsize x gridsize values kept until the range or the definition
//     changes; levels equally spaced and coloured by thirds; each grid cell traced on its own
//     along the bilinear interpolation of its corners.
//
// The formula is evaluated with x as the argument and y in Variable102, the model's compiled
// formula (the window compiles it for the model's axes).
#pragma once

#include <string>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

inline constexpr int TwoVariablesModuleCode = 2005;
inline constexpr int TwoVariablesHelpContext = 600;
inline constexpr const char* TwoVariablesCaption = "Functions of two variables";

// The value of the model's formula at (x, y); false where it cannot be evaluated.
bool XyValue(const txyobject& m, extended x, extended y, extended& z);

// ---------------------------------------------------------------- the surface

class txysurface {
public:
    // Recomputed at every drawing.
    extended sinphi = 0, cosphi = 1, sintheta = 0, costheta = 1;
    extended umin = 0, umax = 1, vmin = 0, vmax = 1;
    extended surfacescalex = 1, surfacescaley = 1;

    // The angles and the projected extent of the model box for a picture of width x height.
    void Project(const txyobject& m, int width, int height);
    // The pixel of a model point (-16000 .. 16000 each way).
    canvas::TPoint schermpunt(extended x, extended y, extended z) const;

    // The whole view on the canvas of width x height: white, the cells, the lines, the axes and
    // the frame. A model not defined gets only the white picture and false: the caller leaves
    // its paint box as it was.
    bool tekenxy(const txyobject& m, canvas::tcanvas& c, int width, int height);
    // The first row's y and the step between rows: from ymin up for a positive phi, else from
    // ymax down, so that the far cells are painted first.
    static void RowOrder(const txyobject& m, extended& y0, extended& dy);

    // The point of the plane z = 0 under pixel (X, Y); false when the view looks along the plane
    // (cos theta = 0), where no point lies under the pixel.
    bool PlanePoint(int X, int Y, extended& x, extended& y) const;
    // Whether a trace of (x, y) leaves marks: xmin < x <= xmax and ymin <= y <= ymax.
    static bool InTraceRange(const txyobject& m, extended x, extended y);
    // The red lines of a traced point on the canvas: along x and y in the plane z = 0 to the
    // point, and up to the surface where it has a value.
    void tekenpositiexy(const txyobject& m, canvas::tcanvas& c, extended x, extended y) const;

private:
    // One row of mesh points; xsteps + 1 of them.
    struct tpoint {
        canvas::TPoint p;
        extended x = 0, y = 0, z = 0;
    };
    tpoint oppervlaktepunt(const txyobject& m, extended x, extended y) const;
    void tekendriehoek(const txyobject& m, canvas::tcanvas& c, const tpoint& a, const tpoint& b,
                       const tpoint& d) const;
    void tekenassen3d(const txyobject& m, canvas::tcanvas& c) const;
    void tekenaslijn(canvas::tcanvas& c, extended x1, extended y1, extended z1, extended x2, extended y2,
                     extended z2) const;
    std::vector<tpoint> previous_, current_;
};

// ---------------------------------------------------------------- the level curves

inline constexpr int MaxGridSize = 50;

// The colours of the thirds of the levels: blue, green, lime.
canvas::TColor LevelColour(int k, int n);

class txylevels {
public:
    txylevels();

    // The view range, set from the model's ranges by the window.
    extended viewxmin = -2, viewxmax = 2, viewymin = -2, viewymax = 2;
    bool gridvalid = false;
    // The sample grid (gridsize x gridsize, x first), 1e100 where there is no value; the least
    // and greatest valid value (1e100 and -1e100 when none), cut to +-1e10.
    int gridsize = MaxGridSize;
    std::vector<extended> gridvalues;
    extended gridmin = 1e100, gridmax = -1e100;
    // The axes frame DrawAxesFull handed back, and the decimals of the trace label.
    tpixelmapping frame;
    int height = 0;
    int decimals = 2;
    t_assen contouraxes;

    void SetView(const txyobject& m);
    extended Grid(int i, int j) const { return gridvalues[size_t((i - 1) * gridsize + (j - 1))]; }
    // Samples the grid anew when it is not valid; the model's gridsize is held within 2 .. 50.
    void vulrooster(const txyobject& m);
    // The whole view on the canvas of width x height: axes, levels and frame.
    void levels(const txyobject& m, canvas::tcanvas& c, int width, int h);
    // The levels drawn, in order: L0 + k dL for k = 0 .. levelcount - 1 (only those below 1e100).
    std::vector<extended> LevelValues(const txyobject& m) const;
    // One level over every cell the level crosses, in the canvas's pen.
    void tekenniveau(canvas::tcanvas& c, extended L) const;
    // One level in the cell with lower left position (X0, Y0) and size h, with corner values a
    // (lower left), b (lower right), c (upper left), d (upper right). The edges in `skip`
    // (EdgeBottom, EdgeRight, EdgeTop, EdgeLeft) are not drawn as lying on the level.
    static constexpr unsigned EdgeBottom = 1, EdgeRight = 2, EdgeTop = 4, EdgeLeft = 8;
    void tekenniveaucel(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d,
                        extended X0, extended Y0, extended h, unsigned skip = 0) const;
    canvas::TPoint niveaupunt(extended s, extended t) const;

    // The pixel's point of the plane.
    extended XAt(int X) const { return X * frame.xunitsperpixel + frame.xatcolumn0; }
    extended YAt(int Y) const { return Y * frame.yunitsperpixel + frame.yatrow0; }

private:
    void niveaulijn(canvas::tcanvas& c, extended s1, extended t1, extended s2, extended t2) const;
    // Pieces of 8 steps: stepping tau (solving sigma) or stepping sigma (solving tau).
    void krommelangsy(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d, extended X0,
                      extended Y0, extended h, extended sigma0, extended tau0, extended tau1) const;
    void krommelangsx(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d, extended X0,
                      extended Y0, extended h, extended sigma0, extended tau0, extended sigma1) const;
};

// ---------------------------------------------------------------- tracing and zooming

// The trace label's text "(x; y; z)" with that many decimals, a blank after a leading minus.
std::string TraceText(extended x, extended y, extended z, int decimals);

// Where the dot and the label of a trace go in a paint box of width x height; lineheight is the
// font's line height, textwidth the width of the label's text.
struct ttracelayout {
    int px = 0, ry = 0;      // the dot
    int left = 0, top = 0;   // the label's place
    bool onright = true;     // the label right of the point (else flipped to its left)
    int w = 0;
    canvas::TRect box;       // the yellow box
    canvas::TPoint lineend;  // where the line from the dot meets the box
    canvas::TPoint text;
};
ttracelayout TraceLayout(const txylevels& v, extended x, extended y, int width, int height, int lineheight,
                         int markoffset, int textwidth);

enum class tzoomresult { Done, TooSmall, TooLarge };
inline constexpr const char* ZoomTooSmallMessage = "Area too small. Cannot zoom";
inline constexpr const char* ZoomTooLargeMessage = "Area too large. Cannot zoom";
// Zooms the view into the rectangle of pixels (corners in any order), or out so that the whole
// view maps onto it; a refused zoom leaves the range. The grid goes stale on success.
tzoomresult ZoomView(txylevels& v, const canvas::TRect& r, bool out);
// Equal scales for a paint box of width x height with the screen's horizontal / vertical dots per
// inch: the y range fitted round its middle; the x range stays.
void SquareView(txylevels& v, extended dpiratio, int width, int height);

// The definition dialog's preview of the axes seen from phi and theta (degrees) on a picture of
// width x height filled with the background: the half axes, the square in the plane z = 0 and the
// viewing direction in red; screenratio is the screen's width over its height.
void DrawOrientationPreview(canvas::tcanvas& c, int width, int height, extended phi, extended theta,
                            extended screenratio, canvas::TColor background);

}  // namespace graphing
