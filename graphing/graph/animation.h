// The graphing window's animation without a window: every shown formula grows from the left end
// of the view to the right end and every shown curve from the start of its t range to its end,
// into the graph picture of graphing/graph/graphpicture.h, with a yellow pen head at each growing
// end drawn on the paint box only. The window's 50 ms clock calls Step; the last full drawing
// (the background picture) comes back when the run ends.
//
//   tgraphanimation a;
//   a.Start(*doc, picture, view, switches, paintbox);  // axes, finished graphs, first step
//   while (!a.Step(*doc, picture, view, switches, paintbox)) {}
#pragma once

#include <cstdint>
#include <vector>

#include "graphing/graph/graphpicture.h"

namespace graphing {

// The moving end of one growing graph.
struct tpenhead {
    int x = 0, y = 0;
    extended slope = 0;  // dy/dx in graph units; 1e100 means vertical
    bool leftward = false;
    bool valid = false;
    bool upward = false;  // for a vertical slope: the end moves up
};

// The slope that stands for a vertical direction.
inline constexpr extended VerticalSlope = 1e100L;

// Draws a valid pen head: a yellow arrow of about 4/3 line heights along the direction.
void tekenturtle(const tpenhead& head, canvas::tcanvas& c, int lineheight, const tpixelmapping& m);

class tgraphanimation {
public:
    extended progress = 0;  // fraction of the run drawn so far
    int32_t ticks = 0;
    bool stepguard = false;  // a step is being drawn
    std::vector<tpenhead> heads;
    // Every graph grows (not only the active one).
    bool together = true;

    // Starts a run: axes into the graph picture, the graphs that do not grow drawn finished.
    // Does not draw the first step.
    void Start(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s, canvas::tpaintbox& box);
    // One tick: the progress grows and, unless a step is being drawn, the graphs are drawn up to
    // it with their pen heads. True when the run has reached its end.
    bool Step(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s, canvas::tpaintbox& box);
    // The button's glyph of a tick: the second picture every other 100 ms.
    static bool SecondGlyph(int32_t ticks) { return ((ticks * 50) / 100) % 2 == 0; }

private:
    void Draw(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s, canvas::tpaintbox& box);
    tpenhead& Head(size_t r);
};

}  // namespace graphing
