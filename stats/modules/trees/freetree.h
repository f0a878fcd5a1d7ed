// The free probability tree: a tree of any shape in which every node has its own branches, each
// with a name and a probability, and every node can be placed freely in the picture. A node's
// position is an offset from its parent, so moving a node moves its subtree. The tree keeps the
// count at the root and the counts derived from it, and whether each node's branches add up to 1:
// a node whose branches do not is incomplete with everything below it (no counts, drawn red).
// The layout, the hit test and the drawing on the screen and on a printed page are in
// freetreedraw.cpp.
//
// ".tree" (little-endian; int 32-bit, byte 0/1, real 80-bit extended, text a short-string
// record): int version 1; the root's node record with its subtree; bytes show numbers, show
// probabilities, hide probabilities, show percentages, reserved, show names, show table; real
// zoom; int root x, root y; real root count. A node record: int x, y, dx, dy; text name,
// probability text, count text; int band top, band bottom; real probability, path probability;
// int numerator, denominator; byte is fraction, is percentage; name frame and count frame (4 int
// each); int number of children; then the children's records.
// Reading refuses, with stream::read_error, a file that ends inside its fields, whose counts of
// children cannot be held by the bytes left, with more than MaxFreeTreeNodes nodes or deeper than
// MaxFreeTreeDepth, with a real that is no finite number, a zoom that is not positive, or an
// offset or root position past a million pixels; a later version throws newer_version_error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace stats {

using rtl::extended;

inline constexpr int32_t FreeTreeVersion = 1;
inline constexpr int32_t MaxFreeTreeNodes = 1000;
inline constexpr int32_t MaxFreeTreeDepth = 100;
inline constexpr size_t MaxFreeTreeFileBytes = size_t(4) << 20;

class tfreeboom;

class tfreetak {
public:
    std::string name;             // of the branch that leads here
    std::string probabilitytext;  // shown on the branch
    std::string counttext;
    std::string outcomelabel;     // initials of the branch names from the root
    int32_t x = 0, y = 0;         // left edge and vertical centre
    int32_t rightx = 0;           // right edge of the node's mark
    int32_t dx = 0, dy = 0;       // x = parent's right x + dx, y = parent's y + dy
    int32_t bandtop = 0, bandbottom = 0;
    extended probability = 0.5L;
    extended pathprobability = 1;
    extended count = 0;
    int32_t numerator = 1, denominator = 2;
    bool isfraction = true;
    bool ispercentage = false;
    rtl::TRect nameframe, countframe, probabilityframe;
    std::vector<std::unique_ptr<tfreetak>> children;
    tfreeboom* owner = nullptr;
    bool complete = true;
    int32_t depth = 1;
    int32_t countslack = 0;
    // What the subtree covers from top to bottom once placed: the screen drawing skips a subtree
    // outside the visible part.
    int32_t extenttop = 0, extentbottom = 0;

    explicit tfreetak(tfreeboom* tree = nullptr) : owner(tree) {}

    // Gives the node `branches` children down to `depth` levels, child i named the node's name
    // followed by 'A' + i at 1/branches.
    void AddRegularSubtree(int32_t depth, int32_t branches);
    // Counts, path probabilities, count texts and the complete flags of the subtree.
    void Recompute();
    void SetComplete(bool flag);
    void ClearCountTexts();
    void UpdateProbabilityTexts();
    // A deep copy: position, offsets, texts but the outcome label, band, probability, fraction,
    // name and count frames and children. What is derived again is left at its default.
    std::unique_ptr<tfreetak> CreateCopy() const;
    void SetTree(tfreeboom* tree);
    // The nodes of the subtree, this one included.
    int32_t NodeCount() const;
    // The typed probability read into the node (ParseFractionOrPercent): false, nothing changed,
    // when the text is no number.
    bool SetProbabilityText(const std::string& text);

    // Layout (freetreedraw.cpp).
    void PlaceNodes(int32_t parentrightx, int32_t parenty);
};

class tfreeboom {
public:
    canvas::tcanvas* canvas = nullptr;  // measured and drawn on; the printer's while printing
    std::string filename;
    std::unique_ptr<tfreetak> root;
    bool shownumbers = false;
    bool showprobabilities = false;
    bool showtexts = true;
    bool hideprobabilities = true;
    bool showpercentages = false;
    bool reservedbyte = false;
    bool shownames = true;
    bool showtable = false;
    extended zoom = 100;
    extended rootcount = 100;
    int32_t penwidth = 1;  // of the branches on the screen

    // Layout and view state (freetreedraw.cpp).
    int32_t h = 0, hh = 0;           // half-height of a text line and its half
    int32_t columnwidth = 0;         // W: the width of 16 "W"
    int32_t rowstep = 0;
    std::vector<int32_t> columnmeasures;  // per depth (index depth - 1)
    int32_t deepest = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t picturewidth = 0, pictureheight = 0;  // the paint box's size
    int32_t availablewidth = 0, availableheight = 0;
    int32_t leftmargin = 0, topmargin = 0;
    int32_t screenwidth = 1920, screenheight = 1080;
    bool needslayout = true;
    bool scrollreset = false;  // FormatTree asks the window to forget its scroll positions
    extended screenscalex = 1, screenscaley = 1, inversescalex = 1, inversescaley = 1;
    extended printscalex = 1, printscaley = 1;
    int32_t printoffsetx = 0, printoffsety = 0;
    int32_t pagewidth = 0, pageheight = 0;
    int32_t topleaf = 0, bottomleaf = 0, tableleft = 0, resultcolumnright = 0, tableright = 0;
    // Text widths on the canvas, kept while its font stays: the same names and counts stand at many
    // nodes.
    int32_t TextWidth(const std::string& text) const;
    // The last hit test: the node and its part (0 name, 1 node mark, 2 probability).
    tfreetak* hitnode = nullptr;
    int32_t hitpart = -1;

    // The example tree of the editor: `branches` branches down to `steps` steps; the names
    // "Red" and "Green", "Higher" and "Lower" under "Red", "OK" and "STOP" under "Green" where
    // those nodes exist.
    static std::unique_ptr<tfreeboom> Create(int32_t branches, int32_t steps, canvas::tcanvas* c = nullptr);
    explicit tfreeboom(canvas::tcanvas* c = nullptr);

    // The reader and writer of ".tree" (see above). Read: nothing of a refused file is kept.
    static std::unique_ptr<tfreeboom> ReadFromStream(stream::Stream& s, canvas::tcanvas* c = nullptr);
    void SaveToStream(stream::Stream& s) const;
    // Writes the file atomically and records the name; stream::io_error when it cannot.
    void SaveToFile(const std::string& path);

    // The root's count text from the root count; every node complete; recompute.
    void UpdateRoot();
    void RecomputeAll();
    // The node that holds `node` among its children and the index there; null for the root or a
    // node not in the tree.
    tfreetak* FindParent(const tfreetak* node, int32_t* index = nullptr) const;
    int32_t NodeCount() const { return root ? root->NodeCount() : 0; }
    void SetZoomScales();

    // Layout and drawing (freetreedraw.cpp).
    void SetFontMetrics();
    void FormatTree();
    void Measure();
    // Measures; a tree past the left or top margin moves to two margins from the edge, and the
    // picture grows by 200 where the tree comes within 100 of its edge.
    void KeepMargins();
    void ShiftTree(int32_t dx, int32_t dy);
    // The leaves' depths, outcome labels and the column measures (FormatTree's second and third
    // steps), also after a change of the structure.
    void SetDepths();
    bool HitTest(int32_t x, int32_t y);
    // The screen picture, shifted by (dx, dy) so that the visible part starts at the canvas's
    // origin.
    void Draw(int32_t dx, int32_t dy);
    void DrawTable(int32_t dx, int32_t dy);
    // The printed page on `canvas` (page width and height set first).
    void DrawPage();

private:
    mutable std::unordered_map<std::string, int32_t> widths_;
    mutable canvas::tfont widthsfont_;
    mutable int widthsdpi_ = 0;
};

// Editing of the tree in the editor window; every one says whether it changed the tree. A tree
// holds at most MaxFreeTreeNodes nodes: a change that would pass that is refused.
struct tfreetreeedit {
    // A typed probability for node: read and stored, and with two branches the other one gets
    // the complement (as a percentage when `percentage`). False when the text is no number.
    static bool EnterProbability(tfreeboom& t, tfreetak& node, const std::string& text, bool percentage);
    // A new branch of 1/2 named `name` (0 when the branches would pass 1), placed below the last.
    static bool InsertBranch(tfreeboom& t, tfreetak& node, const std::string& name);
    // A node named `name` in front of node, taking over its branches; on the root a new root.
    static bool BranchBefore(tfreeboom& t, tfreetak& node, const std::string& name);
    // The node's branches go; a leaf goes itself.
    static bool DeleteBranch(tfreeboom& t, tfreetak& node);
    static std::unique_ptr<tfreetak> Copy(const tfreetak& node);
    // The cut subtree (null when nothing was cut: the root without branches).
    static std::unique_ptr<tfreetak> Cut(tfreeboom& t, tfreetak& node);
    static bool Paste(tfreeboom& t, tfreetak& node, const tfreetak& clip);
};

// The compose dialog's table: rows 1 to 10 of every step's name and probability columns.
inline constexpr int32_t FreeTreeTableRows = 11, FreeTreeTableColumns = 21, MaxFreeTreeSteps = 10;
using tfreetreetable = std::vector<std::vector<std::string>>;  // [column][row]
tfreetreetable EmptyFreeTreeTable();

enum class tcomposeresult { composed, empty, toomany };
// A new root for t from the first `steps` steps of the table, with the count at the root; the
// tree formatted. Refused, t as it was, when step 1 has no probability or the tree would have
// more than MaxFreeTreeNodes nodes.
tcomposeresult ComposeFreeTree(tfreeboom& t, tfreetreetable& table, int32_t steps, extended count);

// The free tree of the run and its node clipboard: they outlive the editor window.
struct tfreetreemodule {
    std::unique_ptr<tfreeboom> tree;
    std::unique_ptr<tfreetak> clipboard;
    canvas::tbitmap bitmap;  // the tree's canvas for measuring; its font is the tree's font
    int32_t scrollx = 0, scrolly = 0;
    tfreetreemodule();
};
tfreetreemodule& FreeTreeModule();
// Back to the start of the run: no tree, an empty clipboard (tests).
void ResetFreeTreeModule();

}  // namespace stats
