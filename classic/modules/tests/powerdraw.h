// The pictures of Tabulon Classic's power window: Tabulon's drawing (stats/modules/tests/
// powerdraw.h) with the bars side by side in halves of their slot, one row short of the axis, the
// alternative bars always green, and the axis name p1 written plainly in the axis font.
#pragma once

#include "stats/modules/tests/powerdraw.h"

namespace classic {

class tpowerdrawing : public stats::tpowerdrawing {
public:
    canvas::TColor P1Colour(bool) const override { return canvas::clGreen; }
    // The null bar over the left half of its slot, the alternative bar over the right half.
    void Split(int xl, int xr, int& p0right, int& p1left) const override { p0right = p1left = (xl + xr) / 2; }
    int BarFoot(int axis) const override { return axis - 1; }
    void DrawAxisName(canvas::tcanvas& c, const stats::tbarpicture& lower) const override;
};

}  // namespace classic
