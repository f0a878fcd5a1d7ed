// The urn model: the probability tree of drawing balls one by one from an urn of balls of two
// colours, with or without putting each ball back. Every possible draw sequence is a node of the
// split tree; the combined tree merges the nodes of equal content into a lattice. Probabilities
// are exact fractions of signed 64-bit integers, reduced after every product and sum (worked out
// in 128 bits), with the same probability computed in 80-bit reals alongside: a fraction whose
// numerator or denominator would leave 64 bits is given up (the node is no longer exact) and its
// labels show the real value in decimals instead of a wrong fraction.
//
// The same classes lay the tree out on a bitmap and draw it (urndraw.cpp): the node shows the
// urn's content there, the branches the colour of the ball drawn, optional labels and a table of
// the outcomes. Only the visible part is drawn: the bitmap is the size of the caller's view, and
// every position is shifted by the scroll position. The model reads and writes no files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// The largest tree (in nodes) the model builds.
inline constexpr int32_t MaxUrnNodes = 200;
inline constexpr const char* TooManyBallsText = "You take too many balls from the urn";

class tvaas;

class tedge {
public:
    explicit tedge(tvaas* tree) : owner(tree) {}

    // The urn's content at this node.
    int32_t remaining1 = 0, remaining2 = 0, remaining = 0;
    // The nodes reached by drawing a ball of colour 1 or 2; null when that colour cannot be drawn
    // here or the node is a leaf. In the combined tree a node may be the child of two parents.
    tedge* child1 = nullptr;
    tedge* child2 = nullptr;
    // Balls of each colour drawn on the way here.
    int32_t drawn1 = 0, drawn2 = 0;
    // The probability of reaching the node: num / den, reduced, while exact; 0/1 for a new node.
    int64_t num = 0, den = 1;
    bool exact = true;
    // The same probability in reals, computed beside the fraction from the parents' values.
    extended value = 0;
    // The probability the labels show: num / den while exact (0 when den is not positive), else
    // value.
    extended prob = 0;
    int32_t level = 0, levelindex = 0;
    // Split tree: the colours drawn from the root, "R" for colour 1 and "G" for colour 2.
    std::string path;
    tvaas* owner;

    // Picture values: the band the node owns, its middle, its x and where its branches start,
    // all in bitmap coordinates (the scroll position taken off).
    int32_t bandtop = 0, bandbottom = 0, middle = 0;
    int32_t x = -1000, branchx = -1000;

    bool IsLeaf() const { return !child1 && !child2; }
    void Draw(canvas::tcanvas& c);
    void DrawTableRow(canvas::tcanvas& c);
};

class tvaas {
public:
    // Builds the default tree (3 and 4 balls, 3 draws, with replacement, split) and measures the
    // half-line unit in the bitmap's font. The bitmap is the caller's and must outlive the model;
    // it may be null for a model that is never drawn.
    explicit tvaas(canvas::tbitmap* bitmap);

    // Settings. After changing the counts, draws, withreplacement or combined call Build; the
    // others need only Layout and Draw.
    int32_t count1 = 3, count2 = 4;
    int32_t draws = 3;
    bool withreplacement = true;
    bool combined = false;
    bool fractions = false;
    bool branchlabels = false;
    bool nodelabels = false;
    bool showtable = false;
    canvas::TColor colour1 = canvas::clRed, colour2 = canvas::clGreen;

    // The last build: the nodes, root first; the split tree depth first, colour 1 before colour 2;
    // the combined tree in the order its nodes were made. A refused build keeps the old nodes,
    // which are not shown, and says why.
    std::vector<std::unique_ptr<tedge>> nodes;
    bool valid = true;
    std::string errortext;
    int32_t builds = 0;  // how often Build ran

    // The nodes the settings give, counted only until the count passes MaxUrnNodes (it then
    // answers MaxUrnNodes + 1).
    int32_t NodeCount() const;
    // Nodes at a level of the combined tree.
    int32_t LevelSize(int32_t level) const;
    void Build();
    tedge& Root() const { return *nodes.front(); }

    // The texts of the labels: the probability of reaching the node ("1", "3/7", "42.9 %", "0",
    // or decimals where the fraction was given up) and of a branch from node drawing colour 1 or
    // colour 2 ("3/7", "42.9%", with a blank before it on colour-2 branches).
    std::string NodeText(const tedge& node) const;
    std::string BranchText(const tedge& node, bool colour1branch) const;

    // ---- the picture (urndraw.cpp)
    canvas::tbitmap* bitmap;
    int32_t h = 0;  // the half-line unit: half the height of "H" in the bitmap's font
    // The visible part of the caller's view; set before each Layout.
    int32_t availablewidth = 0, availableheight = 0;
    // The whole picture; Draw widens it when the drawing needs more room.
    int32_t picturewidth = 0, pictureheight = 0;
    int32_t xoffset = 0, yoffset = 0, treeheight = 0;
    int32_t labelwidth = 0, margin = 0, step = 0;
    int32_t tableleft = 0, tableseparator = 0, tableright = 0, widestprobability = 0;
    int32_t highestleaf = 0, lowestleaf = 0;
    int32_t rightmost = 0;  // the rightmost x drawn, in picture coordinates
    int32_t scrollx = 0, scrolly = 0;

    void MeasureHalfLine();
    // Rows of the deepest level: 2^draws for the split tree, draws + 1 for the combined one.
    int64_t Rows() const;
    int32_t MinTreeWidth() const;
    int32_t MaxTreeWidth() const;
    // The step along a branch that its disc, its label and the node's box need to stand apart.
    int32_t LabelledStep(const canvas::tcanvas& c) const;
    int32_t MinTreeHeight() const;
    int32_t MaxTreeHeight() const;
    // Sizes the bitmap to the available area and places every node, shifted by the scroll
    // position.
    void Layout(int32_t horizontalscroll, int32_t verticalscroll);
    // Clears the bitmap and draws the tree and, with showtable, the table.
    void Draw();
    void DrawTable(canvas::tcanvas& c);
    // The leaves from top to bottom (the table's rows).
    std::vector<tedge*> Leaves() const;

    // A point reached by the drawing, in bitmap coordinates.
    void Reached(int32_t x) { rightmost = std::max(rightmost, x + scrollx); }

private:
    int32_t TableRoom() const;
    void DrawOnce(canvas::tcanvas& c);
};

}  // namespace stats
