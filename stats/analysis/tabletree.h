// The probability tree of a two-way table and the clustered bar diagram beside it: the grand
// total at the top, the totals of the first split below it, the cells of the second split under
// each of those, with the transition percentage on each branch and the share of the whole under
// each end point. Both are drawn on a canvas, so a test renders them into an image.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/analysis/twowaytable.h"

namespace stats {

class tboomtabel;

// The most end points (cells of the table) a tree is drawn for.
inline constexpr int MaxTreeEnds = 400;
inline constexpr const char* TooManyTreeEndsFormat = "Too many cells for a tree, maximum %d";

// One node: its class name (or "Total"), its count, its centre column and top row in pixels.
class tmybranch {
public:
    std::vector<std::unique_ptr<tmybranch>> children;
    extended value = 0;
    std::string caption;
    int x = 0;
    int y = 0;

    // The widest caption of this node and everything below it.
    int MaxLabelWidth(const canvas::tcanvas& c) const;
    // The node, and (with two or more children) its branches and children.
    void Draw(canvas::tcanvas& c, const tboomtabel& tree) const;
};

// The transition text of a branch: " 43.48 %", empty when the parent's value is not positive.
std::string TransitText(extended child, extended parent);
// The result text of an end point: "17.39 %", "..." when the root's value is not positive.
std::string ResultText(extended value, extended root);

class tboomtabel {
public:
    std::unique_ptr<tmybranch> root;
    bool rowsfirst = false;  // the first split is by the table's rows (else by its columns)
    int nodewidth = 0;
    int levelheight = 0;
    int textheight = 0;
    bool showtransit = false;
    bool showresult = false;

    // A new tree of the table's shape (first split by rows when rowsfirst), filled.
    void BuildTree(const tvulmat& table);
    // Captions and values into the existing nodes.
    void FillTree(const tvulmat& table);
    int NodeWidth(const canvas::tcanvas& c) const;
    // Sizes the picture (at least the available width, ten levels high), places every node and
    // draws the tree on it. A table of more than MaxTreeEnds cells gets only the text
    // TooManyTreeEndsFormat (with MaxTreeEnds) at (100, 100) on a picture of the available width.
    void Layout(canvas::tbitmap& picture, int availablewidth, const tvulmat& table);
    // The first-level node i (0-based) and its child j; null outside the tree.
    const tmybranch* Node(int i) const;
    const tmybranch* Node(int i, int j) const;
};

// The clustered bar diagram of the table in a pane of width by height pixels: groups by the
// tree's first split, bar colours (and the legend) by its second, counts or percentages of the
// first split's totals, on a vertical axis titled "Counts" or "Percentages". textheight is the
// height of "h" on the pane's canvas.
void DrawTableDiagram(const tvulmat& table, bool rowsfirst, bool percentages, canvas::tcanvas& c, int width,
                      int height, int textheight);

}  // namespace stats
