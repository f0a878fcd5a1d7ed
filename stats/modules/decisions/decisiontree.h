// Decision trees: a rooted, ordered tree of decisions (yellow rectangles) and chance events
// (yellow ellipses). A node stands for the end of the branch into it, so the branch's name,
// probability and cost live in the child. The tree is evaluated by backward induction: a chance
// node takes the probability-weighted mean of its children's EMVs, a decision node the best child
// (ties to the first). The same classes lay the tree out, place every label, hit-test the mouse,
// draw on a canvas and read and write the ".dt" document.
//
// ".dt" (little-endian; a text is a short-string record, a real an 80-bit extended):
//   int version (2); the root's node record; bytes flag1, flag2, percentages; real scale (100,
//   ignored); int root x, root y; real root path weight; byte payoff only (version 2 only).
//   Node record: int x, y, dx, dy; texts name, probability, cost, EMV; int span top, span
//   bottom; reals probability, cumulative probability; int numerator, denominator; bytes is
//   fraction, is percent; rect name, rect box (4 int each); byte is event; reals cost, EMV; int
//   colour; int child count; the children's records.
// Reading refuses, with stream::read_error, a document that ends inside its fields, holds a
// child count larger than the bytes left could carry, nests deeper than MaxDecisionTreeDepth,
// holds a position beyond MaxDecisionTreeCoordinate or a real that is not a number; a version above 2 throws newer_version_error.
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

inline constexpr int32_t DecisionTreeVersion = 2;
inline constexpr size_t MaxDecisionTreeFileBytes = size_t(16) << 20;
inline constexpr int32_t MaxDecisionTreeDepth = 200;
// Stored positions lie within this many pixels of the origin; anything larger is damage, and
// would overflow once added up along a path.
inline constexpr int32_t MaxDecisionTreeCoordinate = 1 << 20;
// The smallest node record: four ints, four empty texts, two ints, two reals, two ints, two
// bytes, two rects, a byte, two reals, two ints.
inline constexpr int64_t MinDecisionNodeBytes = 16 + 16 + 8 + 20 + 8 + 2 + 32 + 1 + 20 + 8;

class tbeslisboom;
class tbeslistak;
using tbeslistakmat = std::vector<std::unique_ptr<tbeslistak>>;

// What a hit test found.
enum class tbeslishit : int32_t { name = 0, node = 1, probability = 2, cost = 3, payoff = 4, branch = 6 };

class tbeslistak {
public:
    std::string name;
    std::string probText;
    std::string costText = "0";
    std::string emvText = "emv";
    int32_t x = 0, y = 0;
    int32_t right = 0;
    int32_t dx = 0, dy = 0;
    int32_t spanTop = 0, spanBottom = 0;
    extended prob = 0.5;
    extended cumProb = 0;
    extended pathWeight = 0;
    int32_t numerator = 1, denominator = 2;
    bool isFraction = false;
    bool isPercent = false;
    rtl::TRect nameRect{}, boxRect{}, probRect{}, emvRect{}, branchRect{}, costRect{}, handleRect{};
    bool isEvent = true;
    extended emv = 0;
    extended cost = 0;
    bool visible = true;
    tbeslistakmat children;
    tbeslisboom* tree = nullptr;
    bool valid = true;
    bool thick = false;
    int32_t depth = 0;
    extended cumCost = 0;
    int32_t best = 0;
    tbeslistak* parent = nullptr;
    canvas::TColor colour = canvas::clBlack;
    tbeslistak* prevStep = nullptr;
    tbeslistak* nextStep = nullptr;
    bool revealed = false;

    tbeslistak() = default;
    tbeslistak(const tbeslistak&) = delete;
    tbeslistak& operator=(const tbeslistak&) = delete;

    // The node and its subtree, with the stored fields only (the next recomputation fills the rest).
    static std::unique_ptr<tbeslistak> CreateCopy(const tbeslistak& other);
    // depth counts the nesting so far; a record nested deeper than MaxDecisionTreeDepth is refused.
    static std::unique_ptr<tbeslistak> CreateFromStream(stream::Stream& s, int depth = 1);
    void WriteToStream(stream::Stream& s) const;

    bool IsLeaf() const { return children.empty(); }
    tbeslistak* AddChild(std::unique_ptr<tbeslistak> child);
    void SetTree(tbeslisboom* t);
    // The parent of node within this subtree and node's index among its children; null when absent.
    tbeslistak* FindParent(const tbeslistak* node, int& index);
    void ExtentOfPositions(int& minx, int& miny, int& maxx, int& maxy) const;
    void AddLevels(int levels, int width);
    void RefreshTexts();
    void CheckProbabilities();
    void AccumulateCosts();
    // The expected values of the subtree, bottom up, from the costs and probabilities.
    void Induct();
    void PlaceSubtree(int& cursor);
    // par: the parent (null for the root, which is placed at its own x, y).
    void Place(int anchorX, int anchorY, const tbeslistak* par);
    bool HitTest(int px, int py);
    void Draw(canvas::tcanvas& c, int ox, int oy) const;
    // Every node of the subtree in tree order.
    template <class F>
    void ForEach(F&& f)
    {
        f(*this);
        for (auto& c : children) c->ForEach(f);
    }
};

class tbeslisboom {
public:
    canvas::tcanvas* canvas = nullptr;
    std::string fileName;
    std::unique_ptr<tbeslistak> root;
    uint8_t flag1 = 0, flag2 = 0;
    bool percentages = false;
    int32_t pad = 2, halfHeight = 8;
    rtl::TRect bounds{};
    rtl::TRect blinkRect{-100, -100, -10, -10};
    bool dirty = true;
    // The paint box's size, which Fit canvas grows; the window gives its paint box this size.
    int32_t paintWidth = 0, paintHeight = 0;
    int32_t contentHeight = 0, contentWidth = 0;
    int32_t minHeight = 0, minWidth = 0;
    int32_t viewWidth = 0, viewHeight = 0;
    // The screen's size, for the margins of Fit canvas.
    int32_t screenWidth = 1920, screenHeight = 1080;
    tbeslistak* hitNode = nullptr;
    tbeslishit hitKind = tbeslishit::node;
    int32_t columnWidth = 0;
    int32_t levelStep = 48;
    int32_t maxDepth = 1;
    tbeslistak* currentStep = nullptr;
    tbeslistak* firstStep = nullptr;
    bool stepping = false;
    bool showNames = true, showCosts = true, showProbs = true, showEmv = true;
    bool payoffOnly = false;
    // While stepping, the node of the current step silvers its other branches too (not stored).
    bool silverCurrent = false;
    // The profile's pen width and fat-line switch, taken by the window.
    int32_t penWidth = 2;
    bool fatLines = true;

    explicit tbeslisboom(canvas::tcanvas* c);
    tbeslisboom(const tbeslisboom&) = delete;
    tbeslisboom& operator=(const tbeslisboom&) = delete;

    // A decision root with depth levels of width children; from width 3 on the plant example.
    static std::unique_ptr<tbeslisboom> CreateExample(int width, int depth, bool payoffOnly, canvas::tcanvas* c);
    // The document; read_error or newer_version_error when refused. Not stepping; recomputed
    // unless compute is false (then marked for computation at its next drawing).
    static std::unique_ptr<tbeslisboom> ReadFromStream(stream::Stream& s, canvas::tcanvas* c, bool compute = true);
    void SaveToStream(stream::Stream& s) const;
    // Written whole before it replaces the file; the path becomes the file name.
    void SaveToFile(const std::string& path);

    void SetFontMetrics();
    void Layout();
    void NumberLevels();
    void Recompute();
    void CheckTree();
    void Measure();
    void FitCanvas();
    void BuildSteps();
    void SetRevealed(bool v);
    bool HitTest(int x, int y);
    tbeslistak* FindParent(const tbeslistak* node, int& index);
    void ShiftAll(int ddx, int ddy);
    // Fills c white and draws the tree with the offset added to every coordinate.
    void Render(canvas::tcanvas& c, int offsetX, int offsetY) const;
    // Numbers levels, recomputes, measures and fits when dirty.
    void Prepare();
    // The whole tree as a picture: its extent with a margin of "WW".
    QImage WholePicture() const;
    int TextWidth(const std::string& t) const;

    // Editing commands of the window, on the node they name.
    void AddBranchAfter(tbeslistak* node, const std::string& name);
    void AddBranchBefore(tbeslistak* node, const std::string& name, int hheight);
    void DeleteBranches(tbeslistak* node);
    void SetKind(tbeslistak* node, bool event);
    // Probability typed for node: "?" takes what its siblings leave.
    void EnterProbability(tbeslistak* node, const std::string& text);
    // Cost or payoff typed: false (nothing changed) when it is no number.
    bool EnterCost(tbeslistak* node, const std::string& text);
    bool EnterPayoff(tbeslistak* node, const std::string& text);
    // Clipboard commands; the clipboard belongs to the module and outlives the tree.
    static std::unique_ptr<tbeslistak> Copy(const tbeslistak& node);
    std::unique_ptr<tbeslistak> Cut(tbeslistak* node);
    void Paste(tbeslistak* node, const tbeslistak& clip);

private:
    // TextWidth's measured texts, for the font and resolution they were measured in.
    mutable std::unordered_map<std::string, int> widths_;
    mutable canvas::tfont widthFont_;
    mutable int widthDpi_ = 0;
};

// The module-wide objects: the current tree, the node clipboard and the off-screen bitmap, which
// outlive the window so that reopening it shows the same tree.
struct tdecisionmodule {
    std::unique_ptr<tbeslisboom> tree;
    std::unique_ptr<tbeslistak> clipboard;
    canvas::tbitmap bitmap;
    int scrollX = 0, scrollY = 0;
    tdecisionmodule();
};
tdecisionmodule& DecisionModule();

}  // namespace stats
