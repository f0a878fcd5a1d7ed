// The frequency tree of a grid drawn: rounded node boxes with the category and the count, lines
// to the children and, when the grid says so, each branch's percentage of its parent.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/modules/grid/frektabel.h"

namespace stats {

struct ttreemeasure {
    int ww = 0;        // the width of "ww"
    int boxwidth = 0;  // the widest label (or the cell total) plus two "ww"
    int h = 0;         // the height of "h"
    int slot() const { return boxwidth + ww; }
};

ttreemeasure MeasureNodes(const tfrektabel& g, const canvas::tcanvas& c);
// The bitmap size of the tree: at least the box given.
void TreeSize(const tfrektabel& g, const ttreemeasure& m, int boxwidth, int boxheight, int& width, int& height);
// " 17.06 %" of a branch: empty when the parent counts nothing.
std::string BranchPercentage(int32_t child, int32_t parent);
// Clears the canvas (width by height) white and draws the tree from the root, setting every node's
// band; `placeedit(place, x, y, width, label)` is told where each node's name edit goes.
void DrawFrequencyTree(tfrektabel& g, const ttreemeasure& m, canvas::tcanvas& c, int width, int height,
                       const std::function<void(int, int, int, int, const std::string&)>& placeedit);

}  // namespace stats
