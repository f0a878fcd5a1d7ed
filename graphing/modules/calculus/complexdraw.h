// The pictures of the complex functions window: the domain plane (x, y) with the figures the
// user draws in it, and the co-domain plane (u, v) with their images under w = f(z), sampled
// point by point. Every figure is kept as a tactie, so that a full redraw (a zoom, a repaint,
// the connect switch) draws them all again in their order; the bitmaps are the only store of
// the images.
//
//   tcomplexpicture pic;
//   pic.domainView = {-4, 4, -4, 4}; pic.rangeView = {-16, 16, -16, 16};
//   pic.Redraw(model, 400, 400, 400, 400);            // axes, titles and every figure
//   pic.AddLine(model, {0, 0}, {1, 1});                // drawn, recorded, next colour
//
// Sample counts: P (the window's slider, 1 .. 11) times the model's pointsPerLine N0 for grid
// lines, circles and rays; N0 * P * P for the segments, rectangles and ellipses the user draws.
#pragma once

#include <cstdint>
#include <vector>

#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "platform/canvas/canvas.h"

namespace graphing {

struct tcomplexview {
    extended xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

class tcomplexpicture;

// A recorded figure, in world coordinates of the domain plane.
struct tactie {
    enum : uint8_t { Grid = 0, PolarGrid = 1, Segment = 2, Ellipse = 3, Rectangle = 4 };
    uint8_t kind = Segment;
    extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // not used by the grids
    canvas::TColor colour = canvas::clBlue;   // kinds 2 to 4
    // Draws the figure again on the picture; the grids fill the given domain view.
    void Redraw(tcomplexpicture& owner, tcomplexobject& model, const tcomplexview& view) const;
};

// The colour of the n-th user figure since the last redraw (the graphs' 15 colours, blue first).
canvas::TColor FigureColour(int n);

class tcomplexpicture {
public:
    canvas::tbitmap domainBitmap, rangeBitmap;
    tpixelmapping domainMap, rangeMap;
    tcomplexview domainView, rangeView;
    bool dotsOnly = false;   // image points as single pixels
    int P = 1;               // "Number of points to calculate"
    int figureCount = 0;     // user figures since the last full redraw
    std::vector<tactie> figures;

    // Both planes anew at the sizes: axes for the views, the titles and every figure.
    void Redraw(tcomplexobject& model, int domainWidth, int domainHeight, int rangeWidth, int rangeHeight);

    // A segment and its image, n' * P steps.
    void DrawSegmentImage(const tcomplexobject& model, int steps, canvas::TColor colour, tcomplex z0, tcomplex z1);
    void DrawCircleImage(const tcomplexobject& model, int steps, canvas::TColor colour, tcomplex centre, extended radius);
    // The ellipse inscribed in the axis-parallel rectangle with the corners.
    void DrawEllipseImage(const tcomplexobject& model, int steps, canvas::TColor colour, tcomplex z0, tcomplex z1);
    void DrawRectangleImage(const tcomplexobject& model, int steps, canvas::TColor colour, tcomplex z0, tcomplex z1);
    // The rays of the polar grid from the centre, of length R; the last along angle 2 pi.
    void DrawRays(const tcomplexobject& model, int steps, canvas::TColor colour, tcomplex centre, extended R);
    // The grids for the view.
    void DrawGrid(const tcomplexobject& model, const tcomplexview& view);
    void POLARTEKENEN(const tcomplexobject& model, const tcomplexview& view);

    // The user's figures: drawn in the next colour (a follow step keeps the colour) and recorded.
    void AddGrid(const tcomplexobject& model);
    void AddPolarGrid(const tcomplexobject& model);
    void AddLine(const tcomplexobject& model, tcomplex z0, tcomplex z1);
    void AddRectangle(const tcomplexobject& model, tcomplex z0, tcomplex z1);
    void AddEllipse(const tcomplexobject& model, tcomplex z0, tcomplex z1);
    void AddFollowStep(const tcomplexobject& model, tcomplex z0, tcomplex z1);

    // World and pixel: rounded and kept within -16000 .. 16000.
    canvas::TPoint DomainToPixel(tcomplex z) const;
    canvas::TPoint ImageToPixel(tcomplex w) const;
    tcomplex PixelToDomain(int x, int y) const;
    tcomplex PixelToRange(int x, int y) const;

private:
    void DrawImage(const tcomplexobject& model, canvas::TColor colour, const tcomplex* samples, int count);
    void DrawSamples(const tcomplexobject& model, canvas::TColor colour, std::vector<tcomplex>& samples);
    void Record(uint8_t kind, tcomplex z0, tcomplex z1, canvas::TColor colour);
};

}  // namespace graphing
