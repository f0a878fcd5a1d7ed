// The pictures of the sequences window: the graph area (axes, the extra function and curve, the
// terms as markers, optionally joined), the texts of the table of terms, and the phase diagram
// of two sequences (H(n), V(n)) with its ranges and the interval of its animation. They read the
// model and the program-wide value tables and extend the terms when the view needs more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// Half the size of a term's marker for a view of that index width: 5 below 10 wide, 4 below 20,
// 3 below 50, 2 below 100, 1 below 400, else 0 (single pixels).
int SequenceMarkerSize(extended viewleft, extended viewright);

// One filled marker of a shape (0 square, 1 circle, 2 triangle down, 3 up, 4 diamond, 5 triangle
// right, 6 left) of half-size m at (x, y) in the canvas's pen and brush.
void DrawSequenceMarker(canvas::tcanvas& c, int marker, int x, int y, int m);

// Rebuilds the graph area: white, the axes of the view (named "n"), the extra function in black
// and the extra curve in green with their families, then the shown sequences' terms from Nmin
// up to termEnd - 1, clipped to the graph area. The terms are extended first when the view
// reaches beyond them. The mapping of the axes comes back.
void DrawSequenceGraph(canvas::tbitmap& picture, trecurobject& model, const tviewrect& view, int w, int h,
                       tpixelmapping& mapping);

// The table of terms: row r >= 1 shows index nmin + r - 1; column 0 the index, column c the
// term of value table columns[c]. Extends the terms first when the row lies beyond them and the
// last computation was complete. Empty where the sequence has no term.
std::string SequenceTableText(trecurobject& model, const std::vector<int>& columns, int col, int row);

// ---- the phase diagram of two sequences

// The ranges of the two sequences over nmin .. termEnd - 1: a constant c gives c +- 0.5, others
// get 10 % below and 11 % above.
tviewrect PhaseRanges(const trecurobject& model, int horizontal, int vertical);
// The animation's tick interval in milliseconds for that last index.
int PhaseInterval(int32_t endindex);

// Draws, on top of what the canvas shows, the red segments P(n)P(n+1) for n = from .. count when
// the model joins its phase points, and the markers of P(n) for n = from .. count + 1 (those that
// have terms). Segments and markers are all of one red, so a picture that holds the points up to
// some count gets exactly the picture of a drawing from Nmin when only the points from that count
// on are drawn over it: an animation tick draws what it adds.
void DrawPhasePoints(canvas::tcanvas& c, const tpixelmapping& m, const trecurobject& model, int horizontal,
                     int vertical, int32_t from, int32_t count);

}  // namespace graphing
