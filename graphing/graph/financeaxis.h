// The single value axis of the finance module's bar charts: a value range with a number of tick
// intervals, laid along a pixel line from (x1, y1) to (x2, y2), with tick steps chosen by the
// step rule of the coordinate system so that the labels fit the pixel span.
//
//   t_as a = t_as::CreateAxis();  a.minimum = 0; a.maximum = 1000; a.count = 4;
//   a.horizontal = true; a.x1 = 40; a.y1 = 300; a.x2 = 560; a.y2 = 300;
//   margin = a.LabelWidth(canvas);  a.Draw(canvas, true, "Year", true);
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

class t_as {
public:
    extended minimum = 0, maximum = 0;
    int32_t count = 1;       // tick intervals
    int32_t textheight = 0;  // height of "h", set when the axis is drawn
    bool horizontal = true;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    extended firsttick = 0, step = 0;
    bool equaldivision = false;  // the ticks divide the range into count equal parts

    // A new axis with equal division on.
    static t_as CreateAxis();
    // Chooses first tick, step and count; with repeat, lower densities are tried until the
    // labels fit the pixel span.
    void ChooseTickStep(const canvas::tcanvas& c, bool repeat);
    // The widest tick label plus the width of "hh".
    int LabelWidth(const canvas::tcanvas& c);
    // Draws the axis line (when asked), the tick marks, the labels that do not touch their
    // neighbours (when labels are shown) and the name.
    void Draw(canvas::tcanvas& c, bool drawline, const std::string& name, bool showlabels);

    // The label of the value: "0" below 1e-11 in size, else FormatNumber with the default digits.
    static std::string TickText(extended value);

private:
    void TakeEqualDivision();
    int Intervals() const { return count < 1 ? 1 : count; }
};

}  // namespace graphing
