/*
 * Holds the probability tree's data side: it builds trees, derives counts from the root downwards,
 * reads and writes them as a stream, edits them, and composes one from a table. Each node owns its
 * children, while its raw owner pointer to the tree is set by SetTree, so grafted or detached
 * subtrees need that call. Counts start at rootcount: UpdateRoot stores it in the root, and
 * Recompute multiplies it down the branches until a node's probabilities do not add up to 1. Edits
 * mark the tree with needslayout instead of placing nodes themselves. The module object keeps the
 * tree, the clipboard and the measuring bitmap for the whole run.
 */
#include "stats/modules/trees/freetree.h"

#include <algorithm>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentversion.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/numerics/fractions.h"

namespace stats {

namespace {

// Branch probabilities that add up to 1 within this count as complete.
constexpr extended CompleteTolerance = 1e-10L;

// Smaller counts get more decimals: 25 is formatted with one, 10 with two, and exactly 1 or less
// with three.
std::string CountTextOf(extended count)
{
    const int decimals = count > 10 ? 1 : (count > 1 ? 2 : 3);
    return FormatRealTrim(decimals, count);
}

// Adds the direct children only, so a leaf gives 0. Callers compare the sum with 1 within
// CompleteTolerance, because shares such as 1/3 are rounded.
extended BranchSum(const tfreetak& n)
{
    extended sum = 0;
    for (const auto& c : n.children) sum += c->probability;
    return sum;
}

}  // namespace

// ---------------------------------------------------------------------------------- tfreetak

void tfreetak::AddRegularSubtree(int32_t levels, int32_t branches)
{
    // Ends the recursion: each level calls with levels - 1, and at 0 the nodes stay leaves.
    if (levels <= 0 || branches <= 0)
        return;
    for (int32_t i = 0; i < branches; ++i) {
        auto c = std::make_unique<tfreetak>(owner);
        // Names grow along the path: under an unnamed root with two branches and two levels come A
        // and B, then AA, AB, BA and BB.
        c->name = name + char('A' + i);
        c->numerator = 1;
        c->denominator = branches;
        c->probability = extended(1) / branches;
        c->isfraction = true;
        c->AddRegularSubtree(levels - 1, branches);
        children.push_back(std::move(c));
    }
}

// Works downwards from count and pathprobability, which must already be right in this node. A
// complete inner node does not set its own flag, so the callers run SetComplete(true) over the
// tree first; otherwise a false flag from an earlier pass would remain.
void tfreetak::Recompute()
{
    if (children.empty()) {
        complete = true;
        return;
    }
    // With count 100 and branches 1/4 and 3/4 the children get 25 and 75. Each child's values are
    // set before its own Recompute, which reads them.
    if (std::fabs(BranchSum(*this) - 1) < CompleteTolerance) {
        for (auto& c : children) {
            c->count = count * c->probability;
            c->pathprobability = c->probability * pathprobability;
            c->counttext = CountTextOf(c->count);
            c->Recompute();
        }
        return;
    }
    // This node keeps its own count text, since its count came from a valid parent; only the texts
    // below it are cleared. The recursion stops here, so deeper nodes are not examined even if
    // their own branches add up to 1.
    for (auto& c : children) c->ClearCountTexts();
    SetComplete(false);
}

void tfreetak::SetComplete(bool flag)
{
    complete = flag;
    for (auto& c : children) c->SetComplete(flag);
}

void tfreetak::ClearCountTexts()
{
    counttext.clear();
    for (auto& c : children) c->ClearCountTexts();
}

void tfreetak::UpdateProbabilityTexts()
{
    const bool inrange = probability >= 0 && probability <= 1;
    // The tree's percentage setting goes before the node's fraction form: 1/4 is then formatted
    // from 25. A node without an owner falls through to the fraction or decimal form. The question
    // marks replace a value outside 0 to 1 in the percentage and decimal forms.
    if (owner && owner->showpercentages)
        probabilitytext = inrange ? FormatRealTrim(1, probability * 100) + " %" : "??? %?";
    else if (isfraction)
        probabilitytext = std::to_string(numerator) + "/" + std::to_string(denominator);
    else
        probabilitytext = inrange ? FormatRealTrim(3, probability) : "???";
    for (auto& c : children) c->UpdateProbabilityTexts();
}

std::unique_ptr<tfreetak> tfreetak::CreateCopy() const
{
    // The copy has no owner, and neither have the copied children; whoever puts it into a tree
    // must call SetTree, as Paste does.
    auto n = std::make_unique<tfreetak>();
    n->name = name;
    n->probabilitytext = probabilitytext;
    n->counttext = counttext;
    n->x = x;
    n->y = y;
    n->dx = dx;
    n->dy = dy;
    n->bandtop = bandtop;
    n->bandbottom = bandbottom;
    n->probability = probability;
    n->numerator = numerator;
    n->denominator = denominator;
    n->isfraction = isfraction;
    n->ispercentage = ispercentage;
    n->nameframe = nameframe;
    n->countframe = countframe;
    n->children.reserve(children.size());
    for (const auto& c : children) n->children.push_back(c->CreateCopy());
    return n;
}

void tfreetak::SetTree(tfreeboom* tree)
{
    owner = tree;
    for (auto& c : children) c->SetTree(tree);
}

int32_t tfreetak::NodeCount() const
{
    int32_t n = 1;
    for (const auto& c : children) n += c->NodeCount();
    return n;
}

bool tfreetak::SetProbabilityText(const std::string& text)
{
    bool valid = false, percentage = false, exact = false;
    // Parsing goes into locals that start from the node's present values, so a refused text leaves
    // the node untouched.
    int32_t num = numerator, den = denominator;
    extended value = probability;
    std::string input;
    ParseFractionOrPercent(text, valid, num, value, input, percentage, exact, den);
    if (!valid)
        return false;
    probability = value;
    isfraction = exact;
    // For a value that is not exact the old numerator and denominator stay behind; they are to be
    // read only while isfraction is true.
    if (exact) {
        numerator = num;
        denominator = den;
    }
    ispercentage = percentage;
    probabilitytext = input;
    // Concerns this node alone. Counts and the flags of the rest follow when the caller runs
    // RecomputeAll, as EnterProbability does.
    complete = true;
    return true;
}

// ---------------------------------------------------------------------------------- tfreeboom

tfreeboom::tfreeboom(canvas::tcanvas* c) : canvas(c), root(std::make_unique<tfreetak>(this)) {}

std::unique_ptr<tfreeboom> tfreeboom::Create(int32_t branches, int32_t steps, canvas::tcanvas* c)
{
    auto t = std::make_unique<tfreeboom>(c);
    t->root->AddRegularSubtree(steps, branches);
    auto name = [&](std::vector<int> path, const char* text) {
        tfreetak* n = t->root.get();
        for (int i : path) {
            // A path that leads past the existing children is skipped, so a tree with one branch
            // or one step simply lacks those names.
            if (size_t(i) >= n->children.size())
                return;
            n = n->children[size_t(i)].get();
        }
        n->name = text;
    };
    name({0}, "Red");
    name({1}, "Green");
    name({0, 0}, "Higher");
    name({0, 1}, "Lower");
    name({1, 0}, "OK");
    name({1, 1}, "STOP");
    t->zoom = 100;
    t->showtexts = true;
    t->root->SetTree(t.get());
    return t;
}

void tfreeboom::UpdateRoot()
{
    // The root's values come first because Recompute only fills in children. The flags are set to
    // true before it, so that it has only to mark the incomplete parts.
    root->count = rootcount;
    root->counttext = CountTextOf(rootcount);
    root->pathprobability = 1;
    root->SetComplete(true);
    root->Recompute();
}

// For a change of probabilities below the root: the root's own count, text and path probability
// are taken as they are. Use UpdateRoot after a change of rootcount.
void tfreeboom::RecomputeAll()
{
    root->SetComplete(true);
    root->Recompute();
}

namespace {

// Compares addresses, not names, which may occur more than once. The direct children are tried
// before going deeper, and index is written only when the node is found.
tfreetak* FindParentIn(tfreetak& n, const tfreetak* node, int32_t* index)
{
    for (size_t i = 0; i < n.children.size(); ++i)
        if (n.children[i].get() == node) {
            if (index)
                *index = int32_t(i);
            return &n;
        }
    for (auto& c : n.children)
        if (tfreetak* p = FindParentIn(*c, node, index))
            return p;
    return nullptr;
}

}  // namespace

tfreetak* tfreeboom::FindParent(const tfreetak* node, int32_t* index) const
{
    if (!root || !node || node == root.get())
        return nullptr;
    return FindParentIn(*root, node, index);
}

void tfreeboom::SetZoomScales()
{
    // A zoom of 200 gives a screen scale of 2 and an inverse of 0.5. Zero or a negative zoom
    // counts as 100, which also keeps the division below defined.
    const extended z = zoom > 0 ? zoom : 100;
    screenscalex = screenscaley = z / 100;
    inversescalex = inversescaley = 100 / z;
}

// --------------------------------------------------------------------------------- the file

namespace {

// The smallest node record: every field present, the three texts empty.
constexpr int64_t MinNodeRecordBytes = 4 * 4 + 3 * 4 + 2 * 4 + 2 * 10 + 2 * 4 + 2 + 8 * 4 + 4;
// Offsets and root positions beyond this are no picture the window made; their sums along the
// deepest path stay far inside 32 bits.
constexpr int32_t MaxCoordinate = 1000000;

bool ReadFlag(stream::Stream& s) { return stream::ReadByte(s) != 0; }

extended ReadReal(stream::Stream& s)
{
    // The test is made on the value narrowed to double, so besides infinities and NaN it refuses
    // an extended too large for a double.
    const extended v = stream::ReadExtended(s);
    if (!std::isfinite(double(v)))
        throw stream::read_error("not a number");
    return v;
}

int32_t ReadCoordinate(stream::Stream& s)
{
    // With at most 100 levels, offsets of a million each add up to about 100 million, against a
    // 32-bit limit of some 2147 million.
    const int32_t v = stream::ReadInt32(s);
    if (v < -MaxCoordinate || v > MaxCoordinate)
        throw stream::read_error("a position outside the picture");
    return v;
}

rtl::TRect ReadRect(stream::Stream& s)
{
    rtl::TRect r;
    r.Left = stream::ReadInt32(s);
    r.Top = stream::ReadInt32(s);
    r.Right = stream::ReadInt32(s);
    r.Bottom = stream::ReadInt32(s);
    return r;
}

void WriteRect(stream::Stream& s, const rtl::TRect& r)
{
    stream::WriteInt32(s, r.Left);
    stream::WriteInt32(s, r.Top);
    stream::WriteInt32(s, r.Right);
    stream::WriteInt32(s, r.Bottom);
}

// Reads the fields in exactly the order WriteNode writes them; a change to one needs the same
// change in the other. nodes is shared by the whole recursion and already includes this node. When
// a read throws, the unique_ptrs free the part built so far.
std::unique_ptr<tfreetak> ReadNode(stream::Stream& s, tfreeboom* tree, int32_t depth, int32_t& nodes)
{
    auto n = std::make_unique<tfreetak>(tree);
    n->depth = depth;
    // A node's own position is derived again from the root's and the offsets.
    n->x = stream::ReadInt32(s);
    n->y = stream::ReadInt32(s);
    n->dx = ReadCoordinate(s);
    n->dy = ReadCoordinate(s);
    n->name = common::ReadStreamString(s);
    n->probabilitytext = common::ReadStreamString(s);
    n->counttext = common::ReadStreamString(s);
    n->bandtop = stream::ReadInt32(s);
    n->bandbottom = stream::ReadInt32(s);
    n->probability = ReadReal(s);
    n->pathprobability = ReadReal(s);
    n->numerator = stream::ReadInt32(s);
    n->denominator = stream::ReadInt32(s);
    n->isfraction = ReadFlag(s);
    n->ispercentage = ReadFlag(s);
    n->nameframe = ReadRect(s);
    n->countframe = ReadRect(s);
    const int32_t count = stream::ReadInt32(s);
    // Checked before the reserve, so a false count cannot ask for a huge block. A record takes at
    // least 102 bytes: with 1000 bytes left 9 children (918) pass and 10 (1020) are refused. The
    // 64-bit product cannot overflow.
    if (count < 0 || int64_t(count) * MinNodeRecordBytes > s.Remaining())
        throw stream::read_error("more branches than the file holds");
    // A leaf at the deepest level is accepted, only children below it are not. This also bounds
    // the recursion of the reader.
    if (count > 0 && depth >= MaxFreeTreeDepth)
        throw stream::read_error("the tree is too deep");
    if (int64_t(nodes) + count > MaxFreeTreeNodes)
        throw stream::read_error("too many branches");
    // All children are counted before the first is read, so the subtrees of the earlier ones
    // cannot use up the room of their later siblings.
    nodes += count;
    n->children.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) n->children.push_back(ReadNode(s, tree, depth + 1, nodes));
    return n;
}

void WriteNode(stream::Stream& s, const tfreetak& n)
{
    stream::WriteInt32(s, n.x);
    stream::WriteInt32(s, n.y);
    stream::WriteInt32(s, n.dx);
    stream::WriteInt32(s, n.dy);
    common::WriteStreamString(s, n.name);
    common::WriteStreamString(s, n.probabilitytext);
    common::WriteStreamString(s, n.counttext);
    stream::WriteInt32(s, n.bandtop);
    stream::WriteInt32(s, n.bandbottom);
    stream::WriteExtended(s, n.probability);
    stream::WriteExtended(s, n.pathprobability);
    stream::WriteInt32(s, n.numerator);
    stream::WriteInt32(s, n.denominator);
    stream::WriteByte(s, n.isfraction ? 1 : 0);
    stream::WriteByte(s, n.ispercentage ? 1 : 0);
    WriteRect(s, n.nameframe);
    WriteRect(s, n.countframe);
    stream::WriteInt32(s, int32_t(n.children.size()));
    for (const auto& c : n.children) WriteNode(s, *c);
}

}  // namespace

std::unique_ptr<tfreeboom> tfreeboom::ReadFromStream(stream::Stream& s, canvas::tcanvas* c)
{
    auto t = std::make_unique<tfreeboom>(c);
    // The version comes first, before any field whose layout depends on it.
    CheckDocumentVersion(stream::ReadInt32(s), FreeTreeVersion);
    // Starts at 1 for the root, as ReadNode adds only children.
    int32_t nodes = 1;
    t->root = ReadNode(s, t.get(), 1, nodes);
    t->shownumbers = ReadFlag(s);
    t->showprobabilities = ReadFlag(s);
    t->hideprobabilities = ReadFlag(s);
    t->showpercentages = ReadFlag(s);
    t->reservedbyte = ReadFlag(s);
    t->shownames = ReadFlag(s);
    t->showtable = ReadFlag(s);
    t->zoom = ReadReal(s);
    // Written as a negation so that a value that compares false with everything would be refused
    // as well.
    if (!(t->zoom > 0) || t->zoom > 100000)
        throw stream::read_error("no zoom");
    // These replace the x and y of the root's node record, which ReadNode takes without a range
    // check.
    t->root->x = ReadCoordinate(s);
    t->root->y = ReadCoordinate(s);
    t->rootcount = ReadReal(s);
    t->showtexts = true;
    t->root->dx = t->root->dy = 0;
    t->root->SetTree(t.get());
    // Needs root and rootcount, so it comes after both are read. It derives the counts and
    // complete flags again; the count texts from the file are overwritten, or cleared below an
    // incomplete node.
    t->UpdateRoot();
    t->needslayout = true;
    return t;
}

// The order is the file format and must match ReadFromStream. The root must exist. Its position is
// written again after the zoom, and that second pair is the one the reader keeps. showtexts is not
// stored; the reader sets it to true.
void tfreeboom::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FreeTreeVersion);
    WriteNode(s, *root);
    stream::WriteByte(s, shownumbers ? 1 : 0);
    stream::WriteByte(s, showprobabilities ? 1 : 0);
    stream::WriteByte(s, hideprobabilities ? 1 : 0);
    stream::WriteByte(s, showpercentages ? 1 : 0);
    stream::WriteByte(s, reservedbyte ? 1 : 0);
    stream::WriteByte(s, shownames ? 1 : 0);
    stream::WriteByte(s, showtable ? 1 : 0);
    stream::WriteExtended(s, zoom);
    stream::WriteInt32(s, root->x);
    stream::WriteInt32(s, root->y);
    stream::WriteExtended(s, rootcount);
}

void tfreeboom::SaveToFile(const std::string& path)
{
    // The whole tree is built in memory first, so that the file is written in one call. filename
    // changes only after that call returns; an exception leaves the old name.
    stream::MemoryStream m;
    SaveToStream(m);
    const std::vector<uint8_t>& bytes = m.Bytes();
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
    filename = path;
}

// ---------------------------------------------------------------------------------- editing

namespace {

// The sum is made in 64 bits. With a limit of 1000, a tree of 999 nodes has room for one more but
// not for two.
bool RoomFor(const tfreeboom& t, int32_t more) { return int64_t(t.NodeCount()) + more <= MaxFreeTreeNodes; }

}  // namespace

bool tfreetreeedit::EnterProbability(tfreeboom& t, tfreetak& node, const std::string& text, bool percentage)
{
    std::string typed = text;
    // In percentage mode a bare 25 is read as 25 %, not as the number 25.
    if (percentage && typed.find('%') == std::string::npos)
        typed += " %";
    if (!node.SetProbabilityText(typed))
        return false;
    if (percentage)
        node.probabilitytext = rtl::Trim(node.probabilitytext) + " %";
    const extended p = node.probability;
    int32_t index = 0;
    tfreetak* parent = t.FindParent(&node, &index);
    // Only a pair has a determined complement, and 1 - index picks the sibling: 1/4 typed here
    // gives 3/4 there. With a p outside this range, 0 included, the sibling keeps its value.
    if (parent && parent->children.size() == 2 && p > 0 && p <= 1) {
        tfreetak& other = *parent->children[size_t(1 - index)];
        tbreuk typedfraction;
        typedfraction.SetText(typed);
        tbreuk complement;
        complement.AssignComplement(typedfraction);
        complement.Reduce();
        complement.MakeText(percentage);
        other.SetProbabilityText(complement.displaytext);
        // Must follow SetProbabilityText, which would overwrite the value. For 0.3333 the sibling
        // gets 0.6667; a text rounded to 0.667 would make the sum 1.0003, far outside
        // CompleteTolerance.
        if (!complement.exact) {
            // A decimal complement keeps its value: read back from a three-decimal text it would
            // leave the pair short of 1.
            other.probability = 1 - p;
            other.isfraction = false;
        }
        if (percentage)
            other.probabilitytext = rtl::Trim(other.probabilitytext) + " %";
    }
    // Runs once both branches are set; in between, the pair would count as incomplete.
    t.RecomputeAll();
    t.needslayout = true;
    return true;
}

bool tfreetreeedit::InsertBranch(tfreeboom& t, tfreetak& node, const std::string& name)
{
    if (!RoomFor(t, 1))
        return false;
    auto n = std::make_unique<tfreetak>(&t);
    n->name = name;
    n->dx = t.columnwidth;
    if (node.children.empty()) {
        // With a rowstep of 40 the first branch gets dy -20, the second 20 and the third 60. The
        // largest dy is searched for, because nodes can be placed freely and the last child need
        // not be the lowest.
        n->dy = -t.rowstep / 2;
    } else {
        int32_t lowest = node.children.front()->dy;
        for (const auto& c : node.children) lowest = std::max(lowest, c->dy);
        n->dy = lowest + t.rowstep;
    }
    // A new node starts at 1/2: beside a single 1/2 it fits, beside two halves the sum would be
    // 1.5 and it becomes 0. The tolerance lets a sum that passes 1 by rounding alone still fit.
    if (BranchSum(node) + n->probability > 1 + CompleteTolerance) {
        n->probability = 0;
        n->numerator = 0;
        n->denominator = 1;
        n->isfraction = false;
    }
    n->depth = node.depth + 1;
    node.children.push_back(std::move(n));
    t.needslayout = true;
    return true;
}

bool tfreetreeedit::BranchBefore(tfreeboom& t, tfreetak& node, const std::string& name)
{
    if (!RoomFor(t, 1))
        return false;
    auto n = std::make_unique<tfreetak>(&t);
    // A name belongs to the branch leading to a node, so here the old root, now the only child,
    // gets it and the new root stays unnamed. The new root takes over the old position. The node
    // object itself is moved by pointer, so the reference stays valid.
    if (&node == t.root.get()) {
        std::unique_ptr<tfreetak> old = std::move(t.root);
        n->x = old->x;
        n->y = old->y;
        old->name = name;
        old->dx = t.columnwidth;
        old->dy = 0;
        n->children.push_back(std::move(old));
        t.root = std::move(n);
    } else {
        // For other nodes the new one goes between node and its branches: it takes over all the
        // children and becomes node's single child.
        n->name = name;
        n->children = std::move(node.children);
        node.children.clear();
        node.dx /= 2;
        n->dx = t.columnwidth;
        n->dy = 0;
        node.children.push_back(std::move(n));
    }
    // The new node may have been put above a whole subtree; the call gives every node the right
    // owner.
    t.root->SetTree(&t);
    t.needslayout = true;
    return true;
}

bool tfreetreeedit::DeleteBranch(tfreeboom& t, tfreetak& node)
{
    // Removal goes in two steps: the first call on an inner node takes its branches, a second call
    // takes the node, by then a leaf. After the erase the reference to node is dead and must not
    // be used. A root without branches has no parent and gives false.
    if (!node.children.empty()) {
        node.children.clear();
    } else {
        int32_t index = 0;
        tfreetak* parent = t.FindParent(&node, &index);
        if (!parent)
            return false;
        parent->children.erase(parent->children.begin() + index);
    }
    t.needslayout = true;
    return true;
}

std::unique_ptr<tfreetak> tfreetreeedit::Copy(const tfreetak& node) { return node.CreateCopy(); }

std::unique_ptr<tfreetak> tfreetreeedit::Cut(tfreeboom& t, tfreetak& node)
{
    std::unique_ptr<tfreetak> cut;
    if (!node.children.empty()) {
        // The node stays in the tree, so the clip gets a copy of it whose only use is to hold the
        // children; Paste leaves that top node out.
        cut = node.CreateCopy();
        node.children.clear();
    } else {
        int32_t index = 0;
        tfreetak* parent = t.FindParent(&node, &index);
        if (!parent)
            return nullptr;
        // A leaf is moved out rather than copied. The erase then removes the empty slot, since
        // children must not hold null pointers.
        cut = std::move(parent->children[size_t(index)]);
        parent->children.erase(parent->children.begin() + index);
    }
    // The clipboard can outlive the tree, so the cut nodes must not keep a pointer to it.
    cut->SetTree(nullptr);
    t.needslayout = true;
    return cut;
}

bool tfreetreeedit::Paste(tfreeboom& t, tfreetak& node, const tfreetak& clip)
{
    // A leaf clip is pasted itself, otherwise only its children are: a clip with three leaf
    // children has 4 nodes and adds 3. The pasted nodes are copies, so the clip can be pasted
    // again.
    const int32_t added = clip.children.empty() ? 1 : clip.NodeCount() - 1;
    if (!RoomFor(t, added))
        return false;
    if (clip.children.empty()) {
        node.children.push_back(clip.CreateCopy());
    } else {
        for (const auto& c : clip.children) node.children.push_back(c->CreateCopy());
    }
    // CreateCopy leaves the owner null; this attaches the pasted nodes to the tree.
    node.SetTree(&t);
    t.needslayout = true;
    return true;
}

// ---------------------------------------------------------------------------------- compose

tfreetreetable EmptyFreeTreeTable()
{
    return tfreetreetable(size_t(FreeTreeTableColumns), std::vector<std::string>(size_t(FreeTreeTableRows)));
}

namespace {

// One parsed probability of the table. valid stays false for an empty cell, and the other defaults
// are those of a new node.
struct tcomposedcell {
    bool valid = false;
    int32_t numerator = 1, denominator = 2;
    extended value = 0.5L;
    std::string input;
    bool percentage = false, exact = false;
};

// Every node of a level gets the same branches. Step d uses column 2d for names and 2d + 1 for
// probabilities, and child i uses row i + 1, as row 0 is not read.
void BuildFreeTreeSteps(tfreetak& node, int32_t depth, int32_t steps, const tfreetreetable& table,
                        const std::vector<std::vector<tcomposedcell>>& cells, const std::vector<int32_t>& branches)
{
    if (depth >= steps)
        return;
    for (int32_t i = 0; i < branches[size_t(depth)]; ++i) {
        auto c = std::make_unique<tfreetak>(node.owner);
        const tcomposedcell& cell = cells[size_t(depth)][size_t(i + 1)];
        // A row without a valid probability above the last valid one still makes a branch, unnamed
        // and at the default 1/2.
        if (cell.valid) {
            c->isfraction = cell.exact;
            c->ispercentage = cell.percentage;
            if (cell.exact) {
                c->numerator = cell.numerator;
                c->denominator = cell.denominator;
            }
            c->probability = cell.value;
            c->probabilitytext = table[size_t(2 * depth + 1)][size_t(i + 1)];
            c->name = table[size_t(2 * depth)][size_t(i + 1)];
        }
        BuildFreeTreeSteps(*c, depth + 1, steps, table, cells, branches);
        node.children.push_back(std::move(c));
    }
}

}  // namespace

tcomposeresult ComposeFreeTree(tfreeboom& t, tfreetreetable& table, int32_t steps, extended count)
{
    // Limits the columns used to 20, within the 21 of the table. The table must have the size
    // EmptyFreeTreeTable gives it, and its cells are trimmed in place, so the caller sees the
    // change.
    steps = std::clamp(steps, 1, MaxFreeTreeSteps);
    for (int32_t col = 0; col < 2 * steps; ++col)
        for (int32_t row = 1; row < FreeTreeTableRows; ++row)
            table[size_t(col)][size_t(row)] = rtl::Trim(table[size_t(col)][size_t(row)]);
    bool any = false;
    // Column 1 holds the probabilities of step 1.
    for (int32_t row = 1; row < FreeTreeTableRows; ++row) any = any || !table[1][size_t(row)].empty();
    if (!any)
        return tcomposeresult::empty;

    std::vector<std::vector<tcomposedcell>> cells;
    cells.resize(size_t(steps));
    for (auto& step : cells) step.resize(size_t(FreeTreeTableRows));
    std::vector<int32_t> branches(size_t(steps), 0);
    for (int32_t s = 0; s < steps; ++s)
        for (int32_t row = 1; row < FreeTreeTableRows; ++row) {
            const std::string& text = table[size_t(2 * s + 1)][size_t(row)];
            if (text.empty())
                continue;
            tcomposedcell& cell = cells[size_t(s)][size_t(row)];
            ParseFractionOrPercent(text, cell.valid, cell.numerator, cell.value, cell.input, cell.percentage,
                                   cell.exact, cell.denominator);
            // Rows rise, so the last valid one remains: valid cells in rows 1 and 3 give three
            // branches.
            if (cell.valid)
                branches[size_t(s)] = row;
        }
    // A step without a valid probability ends the tree there.
    int32_t used = 0;
    while (used < steps && branches[size_t(used)] > 0) ++used;
    // Each level multiplies the one before: 3 and 4 branches give 1 + 3 + 12 = 16 nodes, while
    // three steps of 10 give 1111 and are refused. Leaving at the first excess keeps the numbers
    // small, and t has not been touched yet.
    int64_t nodes = 1, level = 1;
    for (int32_t s = 0; s < used; ++s) {
        level *= branches[size_t(s)];
        nodes += level;
        if (nodes > MaxFreeTreeNodes)
            return tcomposeresult::toomany;
    }
    // Built apart from the old tree, whose position it takes over so that the picture stays in
    // place.
    auto root = std::make_unique<tfreetak>(&t);
    if (t.root) {
        root->x = t.root->x;
        root->y = t.root->y;
    }
    BuildFreeTreeSteps(*root, 0, used, table, cells, branches);
    t.root = std::move(root);
    // Must precede UpdateRoot, which copies it into the root. FormatTree comes last, on the
    // finished tree with its counts and owners set.
    t.rootcount = count;
    t.UpdateRoot();
    t.root->SetTree(&t);
    t.FormatTree();
    return tcomposeresult::composed;
}

// ---------------------------------------------------------------------------------- the module

tfreetreemodule::tfreetreemodule() : bitmap(16, 16)
{
    // ResetFreeTreeModule sets the same font; keep the two in step.
    bitmap.Canvas().Font.Name = "Arial";
    bitmap.Canvas().Font.Size = 10;
}

tfreetreemodule& FreeTreeModule()
{
    // Created at the first call and the same object from then on, so references to it stay valid
    // until the program ends.
    static tfreetreemodule module;
    return module;
}

void ResetFreeTreeModule()
{
    tfreetreemodule& m = FreeTreeModule();
    // Frees the tree and the clipboard, so pointers to their nodes are dead afterwards. The bitmap
    // is kept and only its font is set back, bold or italic included.
    m.tree.reset();
    m.clipboard.reset();
    m.scrollx = m.scrolly = 0;
    m.bitmap.Canvas().Font.Name = "Arial";
    m.bitmap.Canvas().Font.Size = 10;
    m.bitmap.Canvas().Font.Style = 0;
}

}  // namespace stats
