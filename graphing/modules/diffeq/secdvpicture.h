// The picture of the second-order window: axes, the comparison function (k = 0 .. its family
// size) and the parametric curve (its family count of copies) in green, and every stored run
// replayed in red, drawn off screen.
#pragma once

#include <string>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/diffeq/secondorder.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tsecdvobject;

namespace secondorder {

class tsecdvpicture {
public:
    canvas::tbitmap picture;
    tpixelmapping mapping;
    // What the last rebuild drew, for the tests and the screenshots' checks.
    int functiongraphs = 0, curvegraphs = 0;

    void Rebuild(tsecdvobject& model, const tviewrect& view, const std::vector<tsolve>& runs, int w, int h);
    // A run's line from one state to the next, in red.
    void DrawSegment(const tstate& from, const tstate& to);
    canvas::TPoint Pixel(extended x, extended y) const;
    void ToWorld(int px, int py, extended& x, extended& y) const;

    // The states of each stored run as last replayed, with the record and the equation's code
    // and numbers they came from: a rebuild steps again only a run whose record or equation has
    // changed. The numbers count too, as -2y and -3y compile to the same code.
    struct treplay {
        tsolve record;
        std::string code;
        std::vector<extended> constants;
        std::vector<tstate> states;
    };
    std::vector<treplay> replays;
    int replayed = 0;  // runs stepped again by the last rebuild
};

}  // namespace secondorder
}  // namespace graphing
