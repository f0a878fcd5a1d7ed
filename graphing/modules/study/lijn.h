// The line module's model: two lattice points, the formulas of the line through them (formula,
// slope, y-intercept, zero) as exact fractions or decimals, the picture of the plane with the line
// and its slope triangles, and the dragging of a point or of the whole line.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// The texts shown for what a vertical line does not have.
inline constexpr const char* NoValueText = "....";

// A coordinate kept inside its range at opening: below min round(min + 1), above max round(max - 1).
int32_t ClampIntoRange(int32_t v, extended min, extended max);
// A world coordinate rounded to the lattice and kept at least one unit inside its range.
int32_t GridCoordinate(extended v, extended min, extended max);
// An integer as the formula texts write it: reversed for right-to-left display when the profile's
// left_to_right is off.
std::string FormulaInteger(__int128 v);

// The four formula displays of the line.
struct tlijnformules {
    std::unique_ptr<tfunctie> formula, slope, intercept, zero;
};

struct tlijnpoints {
    int32_t x1 = 2, y1 = 2, x2 = 3, y2 = 3;
};

// The formulas of the line through the two points with the axes' names.
tlijnformules createformula(const tlijnpoints& p, const std::string& X, const std::string& Y, bool decimal);

class tlijnmodel {
public:
    tlijnpoints p;
    extended xmin = -5, xmax = 5, ymin = -5, ymax = 5;
    bool decimal = false;
    bool riserun = false, unitstep = false;  // the two triangle buttons
    int r = 3;                               // grab radius in pixels
    int graphwidth = 1;                      // the profile's graph line thickness
    canvas::tfont font;                      // the paint box's font
    tpixelmapping mapping;
    canvas::TPoint pixel1, pixel2;

    // The grab state of a drag.
    bool grab1 = false, grab2 = false, translate = false;
    int32_t lastgx = INT32_MAX, lastgy = INT32_MAX;

    // The plane, the line, its points and the triangles, into the picture (its size is the paint
    // box's). slopepicture: the picture of the slope display for the unit-step triangle.
    void tekenfunctie(canvas::tbitmap& picture, t_assen& axes, const QImage& slopepicture = QImage());

    // The lattice point under a pixel (after a drawing).
    void GridPointAt(int x, int y, int32_t& gx, int32_t& gy) const;
    canvas::TPoint ToPixel(extended x, extended y) const;

    // The mouse. Down: returns true when a point was grabbed. Move: draws the preview over the
    // plane on screen (restored from the picture); returns the cursor wanted (0 default, 1 hand,
    // 2 drag). Up: true when the points changed (the formulas are then rebuilt by the caller).
    bool MouseDown(int x, int y, bool translating);
    int MouseMove(int x, int y, const canvas::tbitmap& picture, canvas::tbitmap& screen);
    bool MouseUp(int x, int y);
    bool Grabbed() const { return grab1 || grab2; }

    // The rubber line through a fixed point and a grid point across the drawing area, over the
    // plane restored from the picture; skipped when that pair was the last one drawn.
    void DrawRubberLine(const canvas::tbitmap& picture, canvas::tbitmap& screen, int32_t fx, int32_t fy, int32_t gx,
                        int32_t gy);
    void ResetRubberCache() { cachevalid_ = false; }

private:
    bool cachevalid_ = false;
    int32_t cache_[4] = {0, 0, 0, 0};
    bool Inside(int32_t x, int32_t y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
};

}  // namespace graphing
