// The trigonometric-graphs module's model: an angle of 5·k degrees on the unit circle, the segment
// that is its sine, cosine or tangent, the graph of that function up to the angle with the arc
// length as horizontal scale, the table of angle and value, and the hit tests of the mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace graphing {

class tgoniomodel {
public:
    int32_t k = 0;         // the angle is 5·k degrees
    int f = 0;             // 0 sine, 1 cosine, 2 tangent
    bool radians = false;  // the unit of the labels and the table
    bool symmetric = false;  // the interval [−π ; π] rather than [0 ; 2π]
    bool ready = false;    // nothing is drawn before the window is prepared
    bool lefttoright = true;  // the profile's left_to_right
    canvas::tfont degreefont;

    // Geometry.
    int W = 10, R = 100, cx = 110, cy = 100, gx0 = 0;
    double p = 0;  // pixels per degree on the graph

    // From the window's width, the paint area's height, the text width of "W" and the paint
    // box's height.
    void FormResize(int windowwidth, int paintheight, int wwidth, int paintboxheight);

    // The angle one step on, wrapping round.
    void volgendestap();
    // Everything into the picture (its size is the paint box's).
    void teken(canvas::tbitmap& picture);

    // The angle index under the mouse on the circle's ring or on the graph's axis; false when the
    // point is on neither.
    bool cirkelpunt(int X, int Y, int32_t& index) const;
    bool aspunt(int X, int Y, int32_t& index) const;

    // The table: column 0 the captions, column 1 the values; symbol: shown in the Symbol font.
    std::string CellText(int col, int row, bool& symbol) const;
    std::string Caption() const;

    // A label as it is drawn: one text, or with left_to_right off the mirrored parts of a pi
    // fraction, each with whether it is in the Symbol font.
    struct tpart {
        std::string text;
        bool symbol;
    };
    std::vector<tpart> LabelParts(const std::string& label, bool radianlabel) const;

    int GraphOrigin() const;  // where angle 0 (or −180) stands on the graph's axis
    int GraphLength() const;  // round(2πR): 360 degrees on the graph
};

}  // namespace graphing
