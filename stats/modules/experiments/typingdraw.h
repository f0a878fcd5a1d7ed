// The typing prediction game's pictures: the typing section (rows of predictions, typed digits
// and green or red marks, the newest rows in view) and the graph of the percentage correct.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/typing.h"

namespace stats::typing {

// The typing section's layout on a canvas of width x height in its font: w and h the sizes of
// "W" and "H", x0 where the positions begin, row length and scroll step in positions, the
// capacity of the rows that fit, and the first position shown so that the newest is in view.
struct tlayout {
    int w = 0, h = 0, x0 = 0, rowlength = 1, scrollstep = 1, rows = 1, capacity = 1, first = 0;
};
tlayout TypingLayout(const canvas::tcanvas& c, int width, int height, int32_t typed);

// Where the cursor stands: under the prediction of the next digit.
struct tcursor {
    int x = 0, y = 0, height = 0;
};

// The typing section on the picture (white while predicting, the button face before).
tcursor tekentikafdeling(canvas::tbitmap& picture, const tleren& m);
// The graph of the percentage correct after every digit, the whole game.
void tekenpaintbox2(canvas::tbitmap& picture, const tleren& m, t_assen& axes);
// The cursor's mark: a line of width 2 down from (x, y) in not-xor mode, so that drawing it
// again takes it away.
void DrawCursor(canvas::tcanvas& c, const tcursor& at);

inline constexpr int TypingFontSize = 11;

}  // namespace stats::typing
