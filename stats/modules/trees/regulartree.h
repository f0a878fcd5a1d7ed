// The regular probability tree: an experiment of identical steps, every step with the same
// branches at the same probabilities. The user edits only the first step (the template: names
// and probabilities) and the total at the root; the tree builds every deeper node from it, names
// the outcomes by the initials of the branch names, multiplies the probabilities along each path
// and spreads the total over the nodes. The same classes lay the tree out and draw it on a
// canvas, the window's bitmap or a printer page (regulartreedraw.cpp), and read and write the
// ".TRE" document.
//
// ".TRE" (little-endian; a text is a short-string record, a real an 80-bit extended):
//   byte show texts; int steps, built steps, branches; bytes reserved flag, show numbers,
//   show table, hide probabilities, numbers in cells; text step label prefix; int total;
//   real reserved; then per first-step branch: text name, text typed text, real path
//   probability, real probability, int numerator, int denominator, byte is fraction,
//   byte is percentage; last an optional byte show percentages (older files end before it).
// Reading refuses, with stream::read_error, a file that ends inside its fields, whose steps lie
// outside 1 .. 6 or branches outside 2 .. 6, whose tree would have more outcomes than
// MaxRegularTreeOutcomes, or whose fraction has no positive denominator.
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

// Outcomes (branches to the power of steps) a tree may have: 5 steps of 3 branches still build.
inline constexpr int32_t MaxRegularTreeOutcomes = 243;
inline constexpr int32_t MinRegularTreeSteps = 1, MaxRegularTreeSteps = 6;
inline constexpr int32_t MinRegularTreeBranches = 2, MaxRegularTreeBranches = 6;
inline constexpr size_t MaxRegularTreeFileBytes = size_t(1) << 20;
inline constexpr const char* TooManyBranchesText = "Too many branches";

// base multiplied together exponent times; 1 when the exponent is 0 or less. Saturates at the
// int32 maximum.
int32_t IntPower(int32_t exponent, int32_t base);

class tboom;

class ttak {
public:
    std::string name;       // first-step branch: as given; deeper: that name's first character
    std::string typedtext;  // the last accepted probability text (stored, never shown)
    int32_t bandtop = 0, bandbottom = 0;
    extended pathprobability = 1;
    extended count = 0;
    extended probability = 1;
    int32_t numerator = 0, denominator = 1;  // meaningful while isfraction
    bool isfraction = false;
    bool ispercentage = false;
    std::vector<std::unique_ptr<ttak>> children;
    bool valid = true;
    int32_t centrey = 0, boxtop = 0, leftx = 0, rightx = 0;
    rtl::TRect nameframe, probabilityframe;
    tboom* owner = nullptr;
    std::string pathname;
    std::string probabilitytext, counttext;
    int32_t countwidth = 0;

    explicit ttak(tboom* tree) : owner(tree) {}

    // count children at every level down to depth; existing nodes keep their values.
    void Resize(int32_t count, int32_t depth);
    // The template's children onto this subtree: probabilities, flags and initials.
    void CopyTemplate(ttak& templ);
    // Counts, path probabilities and display texts of the subtree.
    void UpdateCounts();
    std::string ProbabilityText() const;
    // A typed probability: a decimal, a fraction a/b, either with "%"; percentmode reads a
    // plain number above 1 as a percentage. Stored only when it reads and lies in [0, 1]; valid
    // says whether it was.
    void SetProbabilityText(const std::string& text, bool percentmode);
    void SetFractionFlags(bool fraction, bool percentage);
    std::unique_ptr<ttak> CreateCopy(tboom* tree) const;

    // Drawing (regulartreedraw.cpp).
    void Draw(canvas::tcanvas& c);
    void DrawResultRows(canvas::tcanvas& c);
};

class tboom {
public:
    canvas::tcanvas* canvas = nullptr;  // where the tree is drawn and measured; may be null
    std::string filename;
    bool iscopy = false;  // the hand-out copy: drawing leaves the background
    int32_t steps = 2;
    int32_t builtsteps = 0, builtbranches = 0;
    int32_t branches = 2;
    bool reservedflag = true;
    int32_t total = 1000;
    bool showpercentages = false;
    bool shownumbers = true;
    bool hideprobabilities = true;
    bool showtable = false;
    bool buildable = true;
    bool numbersincells = true;
    std::string refusaltext;
    int32_t lastnodex = 0, tableleft = 0, resultcolumnright = 0, tableright = 0;
    extended reservedreal = 1;
    int32_t availableheight = 0, availablewidth = 0, topmargin = 0, leftmargin = 0, textheight = 0,
            pictureheight = 0, picturewidth = 0, treeheight = 0, pagelayoutwidth = 0;
    std::unique_ptr<ttak> root;
    int32_t countcolumnwidth = 0, columnwidth = 0;
    std::string steplabelprefix = "Step ";
    rtl::TRect steplabelframe, totalcountframe;
    int32_t pagewidth = 0, pageheight = 0;
    bool showtexts = true;
    // The tree in the window while a hand-out copy is drawn: the step labels and the first-step
    // labels come from it. Null: this tree itself.
    const tboom* shown = nullptr;
    int32_t resultcolumnwidth = 0;  // grows while the nodes are drawn
    // Text widths and the half height of "H" measured once a drawing: the same few texts stand at
    // every level.
    std::unordered_map<std::string, int32_t> drawnwidths;
    int32_t halfheight = 0;
    int32_t DrawnWidth(const canvas::tcanvas& c, const std::string& text);

    // A new tree: two steps, branches A and B at 1/2, total 1000.
    explicit tboom(canvas::tcanvas* c = nullptr);
    // The hand-out copy of a tree: its sizes, switches and nodes; total 1000, probabilities
    // shown, texts off, no step label prefix.
    static std::unique_ptr<tboom> CreateCopy(const tboom& other);

    // The reader and writer of ".TRE" (see above). Read: stream::read_error on a refused file;
    // nothing of it is kept.
    static std::unique_ptr<tboom> ReadFromStream(stream::Stream& s, canvas::tcanvas* c = nullptr);
    void SaveToStream(stream::Stream& s);
    // Writes the file atomically and records the name; stream::io_error when it cannot.
    void SaveToFile(const std::string& path);

    int32_t Outcomes() const { return IntPower(steps, branches); }
    // Applies changed steps or branches; refused (buildable off, the old structure kept) above
    // MaxRegularTreeOutcomes.
    void Rebuild();
    // The complementary first-step branch of an edited one gets what the others leave.
    void CompleteProbabilities(int32_t edited);
    // The window's whole edit of a first-step probability: read, complete, copy, count. An entry
    // that cannot be read, lies outside [0, 1] or leaves the complement below zero is not
    // stored; the complement is recomputed from the values kept. True when it was stored.
    bool EnterProbability(int32_t branch, const std::string& text, bool percentmode);
    // A first-step name typed: stored and copied down.
    void EnterName(int32_t branch, const std::string& text);
    // A total typed: a whole number from 0 up; false (nothing changed) for anything else.
    bool EnterTotal(const std::string& text);
    // Counts and texts after a change of the display switches.
    void UpdateCounts();
    // The count column width afresh: the widest count text + 20.
    void RecomputeCountColumn();
    // The height of "h" on the canvas (nothing without one).
    void MeasureTextHeight();

    ttak& Branch(int32_t i) const { return *root->children[size_t(i)]; }
    int32_t FirstStepCount() const { return root ? int32_t(root->children.size()) : 0; }

    // Layout and drawing (regulartreedraw.cpp).
    int32_t MinTreeWidth() const;
    int32_t MinTreeHeight() const;
    int32_t MaxTreeHeight() const;
    void LayoutScreen();
    void LayoutPage();
    // The room the result table takes on a page right of the last nodes.
    int32_t PageTableWidth(canvas::tcanvas& c);
    void Draw(int32_t offsetx, int32_t offsety);
    void DrawPage();
    void DrawTable(canvas::tcanvas& c);
    // What a point of the picture (scroll offsets taken off) hits, later kinds overriding
    // earlier ones, strictly inside: the total's frame, the step label's, a name's, and a
    // probability's unless probabilities are hidden.
    enum class ttarget { none, total, label, name, probability };
    ttarget HitTest(int32_t x, int32_t y, int32_t& branch) const;

};

// The branch colours by index: green, red, blue, maroon, lime, olive, navy, purple, teal,
// yellow, fuchsia, aqua.
canvas::TColor RegularTreeColour(int32_t index);

}  // namespace stats
