// The counting trees of the combinatorics window: the tree of all sequences (Sequences page) and
// the tree of all ordered selections without repetition whose leaves carry their group's number
// (Group page). A tree is laid out level by level; step s of the animation shows its first s
// nodes in breadth-first order, the whole tree being the last step. The nodes are model values
// tested without a window; DrawCountingTree puts them on a canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace stats {

// The largest tree picture; a larger tree is cut off at its edges.
inline constexpr int32_t CountingTreeMaxWidth = 4000;
inline constexpr int32_t CountingTreeMaxHeight = 6000;
inline constexpr int32_t CountingNodeRadius = 5;

struct ttreemetrics {
    int32_t columnWidth = 0;  // between levels
    int32_t rowHeight = 0;    // one leaf
};
// wide = text width of twelve W, narrow = of "WWW", h and h1 = text heights of "h" and "h1".
ttreemetrics CountingTreeMetrics(int32_t wide, int32_t narrow, int32_t h, int32_t h1, int32_t boxWidth,
                                 int32_t boxHeight, int32_t k, int32_t rows);

struct ttreeshape {
    int32_t n = 0, k = 0;
    bool repetition = false;
    int32_t leaves = 0;  // sequences, or variations on the Group page
    ttreemetrics metrics;
};

struct ttreenode {
    int32_t level = 0;            // 1 .. k
    std::vector<int32_t> path;    // the objects from level 1 down to this node
    int32_t x = 0, y = 0;
    int32_t parentX = 0, parentY = 0;
    int32_t leaf = 0;             // 1, 2, ... at level k in lexicographic order; 0 inside
};

// The picture's size and the root's place.
int32_t CountingTreeWidth(const ttreeshape& s);
int32_t CountingTreeHeight(const ttreeshape& s);
int32_t CountingRootX(const ttreeshape& s);
int32_t CountingRootY(const ttreeshape& s);
// Nodes of levels 1 .. k, counted without the root.
int32_t CountingTreeNodes(const ttreeshape& s);

// The first `limit` nodes in breadth-first order (at most the whole tree).
std::vector<ttreenode> CountingTreeNodes(const ttreeshape& s, int32_t limit);

// The index-th object (from 0, ascending) not yet in the path's first `position` entries; 0 when
// there is none.
int32_t UnusedObject(const std::vector<int32_t>& path, int32_t position, int32_t index, int32_t n);
// The number (from 0) of the group of k out of n in lexicographic order that holds exactly the
// path's objects; 0 when the path is no group.
int32_t GroupNumber(const std::vector<int32_t>& path, int32_t n);

// One step of the animation: forward up to the total, back down to 0.
int32_t StepCounter(int32_t counter, int32_t total, bool forward);

struct ttreedrawing {
    bool characters = false;   // letters instead of coloured discs
    bool showTree = true;      // "Show tree": lines, nodes and leaf numbers
    bool groups = false;       // leaves carry " group + 1 " instead of their number
    int32_t selectedGroup = -1;  // its leaves on silver
    std::string title;         // "All possible variations" on the Group page
};
// Clears the picture to white and draws the root and the given nodes.
void DrawCountingTree(canvas::tcanvas& c, const ttreeshape& s, const std::vector<ttreenode>& nodes,
                      const ttreedrawing& d);

}  // namespace stats
