/*
 * Builds, stores, evaluates, lays out and draws decision trees made of chance events, decisions
 * and leaves. A tree object holds the root; each node owns its children, while raw parent and tree
 * pointers lead back up and have to be renewed after structural edits. Edits change nodes and set
 * dirty; Prepare then numbers the levels, computes values, measures the rectangles and fits the
 * tree into the paint area, in that order. Costs and path probabilities run down from the root,
 * and expected values come back up from the leaves. Drawing and hit testing work on the rectangles
 * the last placement left behind.
 */
#include "stats/modules/decisions/decisiontree.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentversion.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/numerics/fractions.h"

namespace stats {

namespace {

int R(double v) { return int(rtl::Round(extended(v))); }

// The edges do not count as inside, so an emptied rectangle contains no point. Place relies on
// this when it clears the rectangles of labels a node does not have.
bool Inside(const rtl::TRect& r, int px, int py)
{
    return r.Left < px && px < r.Right && r.Top < py && py < r.Bottom;
}

rtl::TRect Offset(const rtl::TRect& r, int ox, int oy)
{
    return rtl::TRect{r.Left + ox, r.Top + oy, r.Right + ox, r.Bottom + oy};
}

// For values that go into the calculations as they are read: infinity and NaN are refused here,
// before they can spread through sums up the tree.
extended ReadReal(stream::Stream& s)
{
    const extended v = stream::ReadExtended(s);
    if (!std::isfinite(v))
        throw stream::read_error("not a number");
    return v;
}

// Limits each stored coordinate, because Place later adds offsets to positions in plain int
// arithmetic, level after level.
int32_t ReadPosition(stream::Stream& s)
{
    const int32_t v = stream::ReadInt32(s);
    if (v < -MaxDecisionTreeCoordinate || v > MaxDecisionTreeCoordinate)
        throw stream::read_error("position out of range");
    return v;
}

// The number of decimals comes from the active profile at the moment of the call, so a changed
// profile shows up only after the next Induct.
std::string ValueText(extended v) { return FormatRealGrouped(ActiveProfile().algdecimaal, v); }

}  // namespace

// ------------------------------------------------------------------------------- nodes

std::unique_ptr<tbeslistak> tbeslistak::CreateCopy(const tbeslistak& o)
{
    // The copy is a detached subtree: tree, parent and step links are not taken over, nor are
    // colour and thickness. AddChild ties it to its new place.
    auto n = std::make_unique<tbeslistak>();
    n->x = o.x;
    n->y = o.y;
    n->dx = o.dx;
    n->dy = o.dy;
    n->name = o.name;
    n->probText = o.probText;
    n->costText = o.costText;
    n->spanTop = o.spanTop;
    n->spanBottom = o.spanBottom;
    n->prob = o.prob;
    n->numerator = o.numerator;
    n->denominator = o.denominator;
    n->isFraction = o.isFraction;
    n->isPercent = o.isPercent;
    n->nameRect = o.nameRect;
    n->boxRect = o.boxRect;
    n->emvRect = o.emvRect;
    n->costRect = o.costRect;
    n->handleRect = o.handleRect;
    n->isEvent = o.isEvent;
    n->emv = o.emv;
    n->cost = o.cost;
    // Induct writes this text anew from emv. The value itself is copied above, so a payoff typed
    // on a leaf survives copying.
    n->emvText = "";
    for (const auto& c : o.children) n->children.push_back(CreateCopy(*c));
    return n;
}

// Fields are read in exactly the order WriteToStream writes them, a node first and then its
// children. A field added on one side only would shift everything after it. Parent and tree
// pointers are still unset on return; ReadFromStream fills them in with SetTree.
std::unique_ptr<tbeslistak> tbeslistak::CreateFromStream(stream::Stream& s, int depth)
{
    // The reader calls itself once per level, so this limit bounds the stack a document can make
    // it use.
    if (depth > MaxDecisionTreeDepth)
        throw stream::read_error("the tree nests too deep");
    auto n = std::make_unique<tbeslistak>();
    n->thick = false;
    n->x = ReadPosition(s);
    n->y = ReadPosition(s);
    n->dx = ReadPosition(s);
    n->dy = ReadPosition(s);
    n->name = common::ReadStreamString(s);
    n->probText = common::ReadStreamString(s);
    n->costText = common::ReadStreamString(s);
    n->emvText = common::ReadStreamString(s);
    n->spanTop = stream::ReadInt32(s);
    n->spanBottom = stream::ReadInt32(s);
    n->prob = ReadReal(s);
    // Derived values are recomputed; an overflow in them is no damage.
    n->cumProb = stream::ReadExtended(s);
    n->numerator = stream::ReadInt32(s);
    n->denominator = stream::ReadInt32(s);
    n->isFraction = stream::ReadByte(s) != 0;
    n->isPercent = stream::ReadByte(s) != 0;
    n->nameRect = common::ReadRectRecord(s);
    n->boxRect = common::ReadRectRecord(s);
    n->isEvent = stream::ReadByte(s) != 0;
    n->cost = ReadReal(s);
    n->emv = stream::ReadExtended(s);
    // The typed text wins over the stored value where it reads as a number.
    extended v = 0;
    std::string error;
    // A text that does not read as a finite number leaves the stored cost standing.
    if (TextToReal(n->costText, v, error) && std::isfinite(v))
        n->cost = v;
    n->colour = canvas::TColor(stream::ReadInt32(s));
    const int32_t count = stream::ReadInt32(s);
    // Each child takes at least MinDecisionNodeBytes, so a count the rest of the stream cannot
    // hold is refused before a single child is built. The product is formed in 64 bits so that a
    // large count cannot wrap around and pass.
    if (count < 0 || int64_t(count) * MinDecisionNodeBytes > s.Remaining())
        throw stream::read_error("impossible child count");
    n->visible = true;
    for (int32_t i = 0; i < count; ++i) n->children.push_back(CreateFromStream(s, depth + 1));
    return n;
}

void tbeslistak::WriteToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, x);
    stream::WriteInt32(s, y);
    stream::WriteInt32(s, dx);
    stream::WriteInt32(s, dy);
    common::WriteStreamString(s, name);
    common::WriteStreamString(s, probText);
    common::WriteStreamString(s, costText);
    common::WriteStreamString(s, emvText);
    stream::WriteInt32(s, spanTop);
    stream::WriteInt32(s, spanBottom);
    stream::WriteExtended(s, prob);
    stream::WriteExtended(s, cumProb);
    stream::WriteInt32(s, numerator);
    stream::WriteInt32(s, denominator);
    stream::WriteByte(s, isFraction ? 1 : 0);
    stream::WriteByte(s, isPercent ? 1 : 0);
    common::WriteRectRecord(s, nameRect);
    common::WriteRectRecord(s, boxRect);
    stream::WriteByte(s, isEvent ? 1 : 0);
    stream::WriteExtended(s, cost);
    stream::WriteExtended(s, emv);
    stream::WriteInt32(s, int32_t(colour));
    stream::WriteInt32(s, int32_t(children.size()));
    for (const auto& c : children) c->WriteToStream(s);
}

// Takes ownership and returns the child's raw pointer. That pointer stays good when the vector
// grows, since only the unique_ptrs move. The depth is not set here; NumberLevels does that.
tbeslistak* tbeslistak::AddChild(std::unique_ptr<tbeslistak> child)
{
    child->parent = this;
    child->SetTree(tree);
    children.push_back(std::move(child));
    return children.back().get();
}

// Repairs the parent pointers below this node but not its own, which the caller has to set: the
// tree's root needs nullptr there.
void tbeslistak::SetTree(tbeslisboom* t)
{
    tree = t;
    for (auto& c : children) {
        c->parent = this;
        c->SetTree(t);
    }
}

// Searches by address from the top down and does not use the parent pointers. Index is written
// only on success, and searching for the node it starts from gives nullptr, as that node is not
// among its own descendants.
tbeslistak* tbeslistak::FindParent(const tbeslistak* node, int& index)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == node) {
            index = int(i);
            return this;
        }
        if (tbeslistak* p = children[i]->FindParent(node, index))
            return p;
    }
    return nullptr;
}

// Widens the caller's values and never resets them, so they must be seeded first. Only a leaf
// counts with the right edge of its box, where its value text stands.
void tbeslistak::ExtentOfPositions(int& minx, int& miny, int& maxx, int& maxy) const
{
    minx = std::min(minx, x);
    miny = std::min(miny, y);
    maxx = std::max(maxx, IsLeaf() ? std::max(x, boxRect.Right) : x);
    maxy = std::max(maxy, y);
    for (const auto& c : children) c->ExtentOfPositions(minx, miny, maxx, maxy);
}

// Gives this node width equally likely children and repeats that below each of them. Under a node
// named "A" with width 2 come "AA" and "AB", each 1/2; two levels of width 2 add 2 + 4 = 6 nodes.
void tbeslistak::AddLevels(int levels, int width)
{
    if (levels <= 0)
        return;
    for (int i = 0; i < width; ++i) {
        auto c = std::make_unique<tbeslistak>();
        c->name = name + char('A' + i);
        c->numerator = 1;
        c->denominator = width;
        c->prob = extended(1) / width;
        c->isFraction = true;
        AddChild(std::move(c))->AddLevels(levels - 1, width);
    }
}

void tbeslistak::RefreshTexts()
{
    // The tree's percentage setting goes before the node's own fraction flag. One third reads
    // "33.3 %" with it, "1/3" as a fraction and "0.333" otherwise. A typed probability text is
    // replaced here too.
    if (tree && tree->percentages)
        probText = StripTrailingZeros(rtl::FloatToStrFixed(prob * 100, 1)) + " %";
    else if (isFraction)
        probText = std::to_string(numerator) + "/" + std::to_string(denominator);
    else
        probText = StripTrailingZeros(rtl::FloatToStrFixed(prob, 3));
    for (auto& c : children) {
        c->parent = this;
        c->RefreshTexts();
    }
}

// Only clears valid and never sets it, so Recompute sets it on all nodes beforehand.
void tbeslistak::CheckProbabilities()
{
    if (isEvent && !children.empty()) {
        extended sum = 0;
        for (auto& c : children) sum += c->prob;
        // The tolerance is needed because values such as 0.3 and 0.2 have no exact binary form.
        // Written as a negation, the test also catches a NaN sum, for which every comparison is
        // false.
        if (!(std::fabs(sum - 1) < 1e-10)) {
            // The fault is passed up to the root, since every expected value above rests on this
            // one. Children of this event keep their former cumulated values.
            for (tbeslistak* n = this; n; n = n->parent) n->valid = false;
        } else {
            for (auto& c : children) {
                c->cumProb = c->prob * cumProb;
                c->pathWeight = pathWeight * c->prob;
            }
        }
    }
    for (auto& c : children) c->CheckProbabilities();
}

// Each child's total needs its parent's total first, hence the walk from the top. Costs of -100
// and then 300 along a path leave 200 on the last node, which Induct takes as the value of a leaf.
void tbeslistak::AccumulateCosts()
{
    for (auto& c : children) {
        c->cumCost = cumCost + c->cost;
        c->AccumulateCosts();
    }
}

void tbeslistak::Induct()
{
    // Children before their parent: each level is done before the one above it, in one walk.
    for (auto& c : children) c->Induct();
    // With payoffOnly the leaf's emv is the user's input, so it is left alone; otherwise it is the
    // cost total of the path.
    if (children.empty()) {
        if (!tree || !tree->payoffOnly)
            emv = cumCost;
    } else if (isEvent) {
        // The mean weighted by probability. For leaves worth 200 000, 100 000 and -120 000 at 0.3,
        // 0.5 and 0.2 this is 60 000 + 50 000 - 24 000 = 86 000.
        extended sum = 0;
        for (auto& c : children) sum += c->emv * c->prob;
        emv = sum;
    } else {
        emv = children[0]->emv;
        best = 0;
        // The strict comparison keeps the first of equal children. Draw uses best to tell the
        // chosen branch from the others.
        for (size_t i = 0; i < children.size(); ++i)
            if (emv < children[i]->emv) {
                emv = children[i]->emv;
                best = int32_t(i);
            }
    }
    emvText = ValueText(emv);
}

// The cursor runs down the page; each leaf takes one levelStep, and a node stands in the middle of
// its leaves. With a levelStep of 60, three leaves get y 30, 90 and 150, and their parent spans 0
// to 180 with y 90.
void tbeslistak::PlaceSubtree(int& cursor)
{
    spanTop = cursor;
    for (auto& c : children) {
        c->dx = tree->columnWidth * 2 / 3;
        c->PlaceSubtree(cursor);
    }
    if (children.empty())
        cursor += tree->levelStep;
    spanBottom = cursor;
    y = (spanTop + spanBottom) / 2;
    // Possible only now, as both y values must be known. In the example the offsets are -60, 0 and
    // 60; Place later works from these, not from y.
    for (auto& c : children) c->dy = c->y - y;
}

// Turns the relative dx and dy into absolute positions and rectangles. The anchor is the right
// edge and the y of the parent, so a parent must be placed before its children.
void tbeslistak::Place(int anchorX, int anchorY, const tbeslistak* par)
{
    const tbeslisboom& t = *tree;
    const int hh = t.halfHeight, pad = t.pad;
    if (par) {
        x = anchorX + dx;
        y = anchorY + dy;
    } else {
        x = anchorX;
        y = anchorY;
    }
    // A leaf is as wide as its value text, so emvText has to be current: Recompute must have run
    // before this.
    right = x + (IsLeaf() ? t.TextWidth(emvText) : t.TextWidth("100")) + 2 * pad;
    boxRect = rtl::TRect{x, y - hh, right, y + hh + 1};
    if (par) {
        const int wn = t.TextWidth(name);
        // Below an event the name starts a tenth of the way along the branch, where the slanted
        // part drawn by Draw ends; the two formulas belong together. Below a decision there is no
        // probability to make room for, so the name is centred.
        const int L = par->isEvent ? R(0.9 * anchorX + 0.1 * x) : R((x + anchorX) / 2.0 - wn / 2.0 - pad);
        nameRect = rtl::TRect{L, y - 2 * hh, L + wn + 2 * pad, y + 1};
        branchRect = rtl::TRect{L, y - 5, x, y + 5};
        if (par->isEvent) {
            const std::string shown = probText + " ";
            const int wp = t.TextWidth(shown);
            // The probability is set against the node's left side, leaving the start of the branch
            // to the name.
            const int L2 = R(x - wp - pad);
            probRect = rtl::TRect{L2, y - 2 * hh, L2 + wp + 2 * pad, y + 1};
        } else {
            // Branches of a decision have no probability; the emptied rectangle keeps HitTest from
            // finding one.
            probRect = {};
            probText = "0";
        }
        const int wc = t.TextWidth(costText);
        const int L3 = R(anchorX / 2.0 + x / 2.0 - wc / 2.0 - pad);
        costRect = rtl::TRect{L3, y + 2, L3 + wc + 2 * pad, y + 2 * hh + 3};
    } else {
        // The root has no branch leading into it, so no labels of one.
        nameRect = branchRect = probRect = costRect = {};
    }
    // An inner node shows its value above the box, flush with its right edge. A leaf shows it in
    // the box itself and gets a handle below its branch line, which HitTest reports as the node.
    if (!IsLeaf()) {
        const int top = boxRect.Top;
        emvRect = rtl::TRect{right - t.TextWidth(emvText) - 2, top - 2 * hh, right, top + 1};
        handleRect = {};
    } else {
        emvRect = boxRect;
        handleRect = rtl::TRect{x - t.TextWidth("100"), y, x, y + 3 * hh};
    }
    // The children hang from this node's right edge, so a wider box pushes the whole subtree to
    // the right.
    for (auto& c : children) c->Place(right, y, this);
}

// The first match wins and the rectangles overlap, so the order of the tests matters. The branch
// strip lies partly under the name and probability, and is therefore tried after them.
bool tbeslistak::HitTest(int px, int py)
{
    tbeslisboom& t = *tree;
    auto hit = [&](tbeslishit kind) {
        t.hitNode = this;
        t.hitKind = kind;
        return true;
    };
    if (Inside(nameRect, px, py))
        return hit(tbeslishit::name);
    // Here a leaf's box means the payoff to be typed. It has to be tested first, since a leaf's
    // emvRect equals its boxRect and the wider test below would claim it as a node.
    if (t.payoffOnly) {
        if (IsLeaf() && Inside(boxRect, px, py))
            return hit(tbeslishit::payoff);
        if (Inside(rtl::TRect{emvRect.Left, emvRect.Top, emvRect.Right, boxRect.Bottom}, px, py))
            return hit(tbeslishit::node);
    } else if (Inside(boxRect, px, py)) {
        return hit(tbeslishit::node);
    }
    if (t.showProbs && Inside(probRect, px, py))
        return hit(tbeslishit::probability);
    if (t.showCosts && !t.payoffOnly && Inside(costRect, px, py))
        return hit(tbeslishit::cost);
    if (t.fatLines && Inside(branchRect, px, py))
        return hit(tbeslishit::branch);
    if (Inside(handleRect, px, py))
        return hit(tbeslishit::node);
    for (auto& c : children)
        if (c->HitTest(px, py))
            return true;
    return false;
}

void tbeslistak::Draw(canvas::tcanvas& c, int ox, int oy) const
{
    // Hides the whole subtree, not just this node.
    if (!visible)
        return;
    tbeslisboom& t = *tree;
    const int width = std::max(1, int(t.penWidth));
    const int W = c.Width(), H = c.Height(), hh = t.halfHeight;
    // Only what reaches into the canvas is drawn: a large tree is mostly outside the view.
    auto seen = [&](int left, int top, int rightx, int bottom) {
        return rightx + ox >= 0 && left + ox <= W && bottom + oy >= 0 && top + oy <= H;
    };
    for (size_t i = 0; i < children.size(); ++i) {
        const tbeslistak& ch = *children[i];
        if (!ch.visible)
            continue;
        // Drawn before the view test below: the child's own subtree may reach into the canvas even
        // where the branch leading to it does not.
        ch.Draw(c, ox, oy);
        if (!seen(std::min({right, ch.nameRect.Left, ch.costRect.Left, ch.probRect.Left}), std::min(y, ch.y) - 3 * hh,
                  std::max({ch.x, ch.probRect.Right, ch.costRect.Right, ch.nameRect.Right}),
                  std::max(y, ch.y) + 3 * hh))
            continue;
        canvas::TColor pen = valid ? colour : canvas::clRed;
        // While stepping, the rejected branches of a decision turn silver once its value is
        // revealed. The node being worked on keeps its colours unless silverCurrent is set, so the
        // answer is not given away.
        if (t.stepping && revealed && !isEvent && (t.silverCurrent || t.currentStep != this) && int(i) != best)
            pen = canvas::clSilver;
        c.Pen.Color = pen;
        c.Pen.Width = ch.thick ? 3 * width : width;
        // The line slants over the first tenth and then runs level: from 100 to a child at 200 it
        // bends at 110.
        c.MoveTo(right + ox, y + oy);
        c.LineTo(R(0.9 * right + 0.1 * ch.x) + ox, ch.y + oy);
        c.LineTo(ch.x + ox, ch.y + oy);
    }
    // The branches' texts after all branches, each on white: no branch crosses them.
    for (size_t i = 0; i < children.size(); ++i) {
        const tbeslistak& ch = *children[i];
        if (!ch.visible)
            continue;
        c.Pen.Color = canvas::clBlack;
        c.Pen.Width = width;
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clWhite;
        c.Font.Color = canvas::clBlack;
        if (t.showNames)
            c.TextOut(ch.nameRect.Left + 2 + ox, ch.nameRect.Top + 1 + oy, ch.name);
        if (isEvent && t.showProbs) {
            c.Font.Color = valid ? canvas::clBlack : canvas::clRed;
            c.TextOut(ch.probRect.Left + 2 + ox, ch.probRect.Top + 1 + oy, ch.probText);
            c.Font.Color = canvas::clBlack;
        }
        if (t.showCosts && !t.payoffOnly)
            c.TextOut(ch.costRect.Left + 2 + ox, ch.costRect.Top + 1 + oy, ch.costText);
    }
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = width;
    // Noted before the view test, so it is set even when the node lies outside the canvas. It is
    // in tree coordinates, without the drawing offset.
    if (t.showEmv && t.stepping && t.currentStep == this)
        t.blinkRect = emvRect;
    if (!seen(std::min(x, emvRect.Left), std::min(boxRect.Top, emvRect.Top), std::max(right, emvRect.Right) + 40,
              boxRect.Bottom))
        return;
    if (!IsLeaf()) {
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clYellow;
        if (isEvent)
            c.Ellipse(Offset(boxRect, ox, oy));
        else
            c.Rectangle(Offset(boxRect, ox, oy));
    } else {
        // A leaf has no box; a bar over the middle 60 percent of the height marks it.
        c.MoveTo(x + ox, R(0.8 * boxRect.Top + 0.2 * boxRect.Bottom) + oy);
        c.LineTo(x + ox, R(0.2 * boxRect.Top + 0.8 * boxRect.Bottom) + oy);
    }
    if (t.showEmv) {
        c.Brush.Style = canvas::bsClear;
        const int lx = emvRect.Left + 4 + ox, ly = emvRect.Top + 1 + oy;
        // While stepping, the current node shows question marks, revealed nodes show their value
        // and the rest a placeholder.
        if (!t.stepping) {
            c.TextOut(lx, ly, emvText);
        } else if (t.currentStep == this) {
            c.Font.Color = canvas::clRed;
            c.TextOut(lx, ly, "???");
            c.Font.Color = canvas::clBlack;
        } else {
            c.TextOut(lx, ly, revealed ? emvText : std::string("emv"));
        }
    }
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
}

// ------------------------------------------------------------------------------- the tree

tbeslisboom::tbeslisboom(canvas::tcanvas* c) : canvas(c), root(std::make_unique<tbeslistak>())
{
    // The root exists from construction on, and its tree pointer is needed by layout, drawing and
    // Induct. The canvas is not owned and may be null.
    root->SetTree(this);
    SetFontMetrics();
}

int tbeslisboom::TextWidth(const std::string& t) const
{
    // Without a canvas a width is estimated at 7 per byte, so layout works without a font.
    if (!canvas)
        return 7 * int(t.size());
    // Measuring a text costs the font system far more than a look-up: a large tree repeats its
    // texts many times over while it is laid out. The widths hold for one font and resolution.
    const int dpi = canvas->Dpi();
    if (!(widthFont_ == canvas->Font) || widthDpi_ != dpi) {
        widths_.clear();
        widthFont_ = canvas->Font;
        widthDpi_ = dpi;
    }
    const auto at = widths_.find(t);
    if (at != widths_.end())
        return at->second;
    const int w = canvas->TextWidth(t);
    widths_.emplace(t, w);
    return w;
}

// The other layout sizes follow from the font height. Without a canvas, a height of 13 gives
// halfHeight 9, pad 4, levelStep 54 and columnWidth 16 * 7 = 112.
void tbeslisboom::SetFontMetrics()
{
    const int h = canvas ? canvas->TextHeight("H") : 13;
    halfHeight = (h + 1) / 2 + 2;
    pad = halfHeight / 2;
    columnWidth = TextWidth("WWWWWWWWWWWWWWWW");
    levelStep = 6 * halfHeight;
}

// A width below 3 gives a regular tree of the asked depth. From 3 on, the fixed plant example with
// three branches is built and depth is not used. Positions and values are not worked out here.
std::unique_ptr<tbeslisboom> tbeslisboom::CreateExample(int width, int depth, bool payoffOnly, canvas::tcanvas* c)
{
    auto t = std::make_unique<tbeslisboom>(c);
    t->payoffOnly = payoffOnly;
    t->root->isEvent = false;
    if (width < 3) {
        t->root->AddLevels(depth, width);
        return t;
    }
    struct tleaf {
        const char* name;
        const char* prob;
        const char* cost;
    };
    auto branch = [&](const char* name, const tleaf (&leaves)[3], bool leafevent) {
        auto b = std::make_unique<tbeslistak>();
        b->name = name;
        b->isEvent = true;
        // The root is a decision, so CheckProbabilities does not add these up and Induct does not
        // weigh by them.
        b->prob = extended(1) / width;
        b->numerator = 1;
        b->denominator = width;
        b->isFraction = true;
        tbeslistak* node = t->root->AddChild(std::move(b));
        for (const tleaf& l : leaves) {
            auto leaf = std::make_unique<tbeslistak>();
            leaf->name = l.name;
            leaf->isEvent = leafevent;
            bool valid = false, exact = false, percent = false;
            std::string input;
            ParseFractionOrPercent(l.prob, valid, leaf->numerator, leaf->prob, input, percent, exact, leaf->denominator);
            leaf->isFraction = exact;
            leaf->isPercent = percent;
            leaf->costText = l.cost;
            extended v = 0;
            std::string error;
            if (TextToReal(l.cost, v, error))
                leaf->cost = v;
            node->AddChild(std::move(leaf));
        }
    };
    const tleaf large[3] = {{"High demand", "0.3", "200 000"},
                            {"Moderate demand", "0.5", "100 000"},
                            {"Low demand", "0.2", "-120 000"}};
    const tleaf small[3] = {{"High demand", "0.3", "90 000"},
                            {"Moderate demand", "0.5", "50 000"},
                            {"Low demand", "0.2", "-20 000"}};
    branch("Large Plant", large, false);
    branch("Small Plant", small, true);
    auto none = std::make_unique<tbeslistak>();
    none->name = "No Plant";
    none->prob = extended(1) / width;
    none->numerator = 1;
    none->denominator = width;
    none->isFraction = true;
    t->root->AddChild(std::move(none));
    return t;
}

std::unique_ptr<tbeslisboom> tbeslisboom::ReadFromStream(stream::Stream& s, canvas::tcanvas* c, bool compute)
{
    auto t = std::make_unique<tbeslisboom>(c);
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, DecisionTreeVersion);
    t->root = tbeslistak::CreateFromStream(s);
    t->flag1 = stream::ReadByte(s);
    t->flag2 = stream::ReadByte(s);
    t->percentages = stream::ReadByte(s) != 0;
    ReadReal(s);  // the scale, always 100
    // The root's position was already read with its node; this second copy is the one that counts.
    t->root->x = ReadPosition(s);
    t->root->y = ReadPosition(s);
    t->root->pathWeight = stream::ReadExtended(s);
    // Only the newest format has this byte, so it is read for that version alone; older documents
    // count as trees with costs.
    t->payoffOnly = version == DecisionTreeVersion ? stream::ReadByte(s) != 0 : false;
    // Must precede Recompute, because Induct asks the tree for payoffOnly.
    t->root->SetTree(t.get());
    t->root->parent = nullptr;
    t->NumberLevels();
    if (compute)
        t->Recompute();
    else
        t->dirty = true;
    t->stepping = false;
    return t;
}

// Writes the newest version whatever version was read. The order must match ReadFromStream,
// including the constant 100 which the reader skips.
void tbeslisboom::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, DecisionTreeVersion);
    root->WriteToStream(s);
    stream::WriteByte(s, flag1);
    stream::WriteByte(s, flag2);
    stream::WriteByte(s, percentages ? 1 : 0);
    stream::WriteExtended(s, 100);
    stream::WriteInt32(s, root->x);
    stream::WriteInt32(s, root->y);
    stream::WriteExtended(s, root->pathWeight);
    stream::WriteByte(s, payoffOnly ? 1 : 0);
}

void tbeslisboom::SaveToFile(const std::string& path)
{
    // The document is complete in memory before the file is touched, and fileName changes only
    // once saving has succeeded.
    stream::MemoryStream m;
    SaveToStream(m);
    stream::SaveFileAtomic(path, m.Bytes().data(), m.Bytes().size());
    fileName = path;
}

// Sets all nodes out afresh, replacing the offsets that earlier edits gave them. The font metrics
// come first because PlaceSubtree needs levelStep.
void tbeslisboom::Layout()
{
    SetFontMetrics();
    int widest = 0;
    root->ForEach([&](tbeslistak& n) {
        int w = TextWidth(n.name);
        if (n.isEvent)
            w += TextWidth(n.probText);
        widest = std::max(widest, w);
    });
    // The texts have nine tenths of a branch, as the first tenth is slanted, hence 10/9. Without a
    // canvas, a widest text of 90 gives 100 + 63 = 163, above the minimum of 112.
    columnWidth = std::max(R(widest * 10.0 / 9.0) + TextWidth("WWWWWWWWW"), TextWidth("WWWWWWWWWWWWWWWW"));
    root->RefreshTexts();
    NumberLevels();
    int cursor = 0;
    root->PlaceSubtree(cursor);
    dirty = true;
}

void tbeslisboom::NumberLevels()
{
    maxDepth = 1;
    root->parent = nullptr;
    root->depth = 1;
    // A child's depth builds on its parent's, so this relies on ForEach visiting a node before its
    // children.
    root->ForEach([&](tbeslistak& n) {
        for (auto& c : n.children) {
            c->parent = &n;
            c->tree = this;
            c->depth = n.depth + 1;
            maxDepth = std::max(maxDepth, c->depth);
        }
    });
}

void tbeslisboom::CheckTree() { root->CheckProbabilities(); }

void tbeslisboom::Recompute()
{
    root->cumProb = 1;
    root->cumCost = 0;
    if (!payoffOnly)
        root->AccumulateCosts();
    // CheckTree can only take validity away, so a tree put right again would stay red without
    // this.
    root->ForEach([](tbeslistak& n) { n.valid = true; });
    CheckTree();
    root->Induct();
}

void tbeslisboom::Measure()
{
    // The texts must be final before Place measures them.
    root->RefreshTexts();
    // An inside-out rectangle, so that the first node visited sets all four sides. There is at
    // least the root, so the extremes do not reach the subtractions below.
    bounds = rtl::TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    root->Place(root->x, root->y, nullptr);
    root->ForEach([&](tbeslistak& n) {
        bounds.Left = std::min(bounds.Left, n.x);
        bounds.Top = std::min(bounds.Top, n.boxRect.Top);
        bounds.Right = std::max(bounds.Right, n.right);
        bounds.Bottom = std::max(bounds.Bottom, n.boxRect.Bottom);
    });
    const int h = canvas ? canvas->TextHeight("h") : 13;
    bounds.Top -= h;
    bounds.Bottom += h;
    bounds.Left -= 2 * TextWidth("W");
    contentHeight = std::max(bounds.Bottom - bounds.Top, minHeight);
    contentWidth = std::max(bounds.Right - bounds.Left, minWidth);
    // Uses maxDepth, so NumberLevels must have run since the last change of structure.
    BuildSteps();
}

void tbeslisboom::FitCanvas()
{
    Measure();
    const int mx = screenWidth / 15, my = screenHeight / 30;
    int movex = 0, movey = 0;
    if (bounds.Left < mx)
        movex = 2 * mx - bounds.Left;
    if (bounds.Top < my)
        movey = 2 * my - bounds.Top;
    if (movex != 0 || movey != 0) {
        ShiftAll(movex, movey);
        // ShiftAll renews the nodes' rectangles but not bounds, which the paint size below depends
        // on.
        Measure();
    }
    paintWidth = std::max(paintWidth, minWidth);
    paintHeight = std::max(paintHeight, minHeight);
    // With bounds from 200 to 1200 and a paintWidth of 1050, 950 is less than 1000, so the width
    // becomes 1400.
    if (paintWidth - 100 < bounds.Right - bounds.Left)
        paintWidth = bounds.Right + 200;
    if (paintHeight - 100 < bounds.Bottom - bounds.Top)
        paintHeight = bounds.Bottom + 200;
}

void tbeslisboom::BuildSteps()
{
    // Deepest level first, each level in tree order; one walk sorts the nodes into their levels.
    std::vector<std::vector<tbeslistak*>> levels(size_t(std::max(maxDepth, 1)) + 1);
    root->ForEach([&](tbeslistak& n) {
        // With payoffOnly the leaves are given, not calculated, so they are no steps.
        if (n.depth >= 1 && n.depth <= maxDepth && !(payoffOnly && n.IsLeaf()))
            levels[size_t(n.depth)].push_back(&n);
    });
    std::vector<tbeslistak*> order;
    for (int level = maxDepth; level >= 1; --level)
        order.insert(order.end(), levels[size_t(level)].begin(), levels[size_t(level)].end());
    // All links are cleared first, so that a node which is no longer a step keeps no pointer into
    // an earlier order.
    root->ForEach([](tbeslistak& n) { n.prevStep = n.nextStep = nullptr; });
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->prevStep = i > 0 ? order[i - 1] : nullptr;
        order[i]->nextStep = i + 1 < order.size() ? order[i + 1] : nullptr;
    }
    firstStep = order.empty() ? nullptr : order.front();
    // Compares addresses only and never looks into currentStep, which may no longer be part of the
    // tree.
    if (currentStep && std::find(order.begin(), order.end(), currentStep) == order.end())
        currentStep = nullptr;
}

void tbeslisboom::SetRevealed(bool v)
{
    // Payoffs typed on leaves are input, not answers, so they stay visible.
    root->ForEach([&](tbeslistak& n) { n.revealed = v || (payoffOnly && n.IsLeaf()); });
}

// Takes tree coordinates: an offset used in Render has to be subtracted first. After a miss
// hitNode is null, but hitKind still holds its former value.
bool tbeslisboom::HitTest(int x, int y)
{
    hitNode = nullptr;
    return root->HitTest(x, y);
}

tbeslistak* tbeslisboom::FindParent(const tbeslistak* node, int& index)
{
    index = -1;
    return root->FindParent(node, index);
}

void tbeslisboom::ShiftAll(int ddx, int ddy)
{
    // Children stand relative to their parents: moving the root moves them all.
    root->x += ddx;
    root->y += ddy;
    root->Place(root->x, root->y, nullptr);
}

void tbeslisboom::Render(canvas::tcanvas& c, int offsetX, int offsetY) const
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(rtl::TRect{0, 0, c.Width(), c.Height()});
    // The rectangles were measured with the tree's font, so another canvas must draw with the same
    // one for the texts to fit.
    if (canvas && &c != canvas)
        c.Font = canvas->Font;
    c.Pen.Mode = canvas::pmCopy;
    c.Pen.Width = std::max(1, int(penWidth));
    c.Pen.Color = canvas::clBlack;
    root->Draw(c, offsetX, offsetY);
}

// The order is fixed: the levels serve BuildSteps, and the values must be ready before Measure
// since they set the width of the leaves. Dirty is cleared last, so an exception on the way leaves
// the work to be done again.
void tbeslisboom::Prepare()
{
    if (!dirty)
        return;
    NumberLevels();
    Recompute();
    Measure();
    FitCanvas();
    dirty = false;
}

QImage tbeslisboom::WholePicture() const
{
    // The picture starts at y 0 or higher up. For x from 100 to 500 and a margin of 20, minx
    // becomes 80 and maxx 520, so it is 440 wide, and the offset -80 brings its left side to 0.
    int minx = 1000, miny = 0, maxx = 0, maxy = 0;
    root->ExtentOfPositions(minx, miny, maxx, maxy);
    const int w = TextWidth("WW");
    maxx += w;
    maxy += w;
    minx -= w;
    canvas::tbitmap picture(std::max(1, maxx - minx), std::max(1, maxy - miny));
    Render(picture.Canvas(), -minx, -miny);
    return picture.Image();
}

// ------------------------------------------------------------------------------- editing

void tbeslisboom::AddBranchAfter(tbeslistak* node, const std::string& name)
{
    auto n = std::make_unique<tbeslistak>();
    // Event and decision alternate from level to level by default; SetKind can change that.
    n->isEvent = !node->isEvent;
    n->name = name;
    n->dx = columnWidth;
    // Chosen so that a first child ends up half a levelStep above the node: with 60, dy is 60 - 90
    // = -30. Later children go one full step below the lowest one.
    int m = node->y - levelStep * 3 / 2;
    if (!node->children.empty()) {
        m = INT_MIN;
        for (auto& c : node->children) m = std::max(m, c->y);
    }
    n->dy = levelStep + m - node->y;
    extended sum = n->prob;
    for (auto& c : node->children) sum += c->prob;
    // If the starting probability would push the total over 1, the new branch begins at 0, written
    // as 0/1.
    if (sum > 1) {
        n->prob = 0;
        n->numerator = 0;
        n->denominator = 1;
    }
    node->AddChild(std::move(n));
    dirty = true;
}

void tbeslisboom::AddBranchBefore(tbeslistak* node, const std::string& name, int hheight)
{
    auto n = std::make_unique<tbeslistak>();
    n->name = name;
    if (node != root.get()) {
        n->isEvent = node->isEvent;
        n->prob = 0;
        n->numerator = 0;
        n->denominator = 1;
        n->isFraction = true;
        // The new node goes between this node and its children and takes them all over. The
        // distance is split, so a dx of 90 becomes 45 for each of the two.
        n->children = std::move(node->children);
        node->children.clear();
        node->dx = node->dx / 2;
        n->dx = node->dx;
        n->dy = 0;
        node->AddChild(std::move(n));
    } else {
        n->isEvent = !node->isEvent;
        n->x = node->x;
        n->y = node->y;
        node->name = name;
        node->dx = columnWidth;
        node->dy = -3 * hheight;
        n->name.clear();
        // Only ownership moves, so the caller's node pointer still points to the same node, now
        // the first child of the new root.
        std::unique_ptr<tbeslistak> old = std::move(root);
        root = std::move(n);
        root->AddChild(std::move(old));
        root->parent = nullptr;
    }
    // The new root had no tree pointer when AddChild passed its own down, so the whole tree is set
    // once more.
    root->SetTree(this);
    dirty = true;
}

// Works in two stages: a node with children loses those and stays, a node without any is removed
// itself. In the second case the caller's pointer is dead afterwards. The root cannot be removed.
void tbeslisboom::DeleteBranches(tbeslistak* node)
{
    if (node == root.get())
        return;
    if (!node->children.empty()) {
        node->children.clear();
    } else {
        int index = -1;
        if (tbeslistak* p = FindParent(node, index))
            p->children.erase(p->children.begin() + index);
    }
    // It may point into the part just deleted.
    if (currentStep)
        currentStep = nullptr;
    dirty = true;
}

void tbeslisboom::SetKind(tbeslistak* node, bool event)
{
    if (node->isEvent == event)
        return;
    node->isEvent = event;
    dirty = true;
}

// A question mark asks for what the siblings leave over: next to 0.3 and 0.5 it gives 0.2. On the
// root, which has no siblings, it changes nothing.
void tbeslisboom::EnterProbability(tbeslistak* node, const std::string& text)
{
    int index = -1;
    tbeslistak* p = FindParent(node, index);
    if (rtl::Trim(text) == "?") {
        if (p) {
            extended sum = 0;
            for (auto& c : p->children)
                if (c.get() != node) sum += c->prob;
            node->prob = 1 - sum;
            node->isFraction = false;
        }
    } else {
        bool valid = false, exact = node->isFraction, percent = node->isPercent;
        std::string input;
        ParseFractionOrPercent(text, valid, node->numerator, node->prob, input, percent, exact, node->denominator);
        node->valid = valid;
        if (valid) {
            node->isFraction = exact && node->denominator != 0;
            node->isPercent = percent;
            node->probText = text;
        }
        // With just two branches the other one follows from this one: entering 1/4 makes it 3/4,
        // with the same denominator and notation.
        if (p && p->children.size() == 2) {
            tbeslistak& sib = *p->children[index == 0 ? 1 : 0];
            sib.prob = 1 - node->prob;
            sib.isFraction = node->isFraction;
            sib.isPercent = node->isPercent;
            sib.denominator = node->denominator;
            // Numerators kept from a document may be anything: a difference out of range is no fraction.
            const int64_t rest = int64_t(node->denominator) - node->numerator;
            sib.numerator = rest >= INT32_MIN && rest <= INT32_MAX ? int32_t(rest) : 0;
            if (sib.numerator != rest)
                sib.isFraction = false;
            sib.valid = node->valid;
        }
    }
    CheckTree();
    dirty = true;
}

bool tbeslisboom::EnterCost(tbeslistak* node, const std::string& text)
{
    extended v = 0;
    std::string error;
    // Refused input leaves both the old text and the old value in place. The two are set together,
    // because reading a document derives the cost from the text again.
    if (!TextToReal(text, v, error) || !std::isfinite(v))
        return false;
    node->costText = text;
    node->cost = v;
    dirty = true;
    return true;
}

// The value lasts only on a leaf of a payoffOnly tree; elsewhere the next Induct calculates emv
// over it. The typed text is in any case reformatted there.
bool tbeslisboom::EnterPayoff(tbeslistak* node, const std::string& text)
{
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error) || !std::isfinite(v))
        return false;
    node->emvText = text;
    node->emv = v;
    dirty = true;
    return true;
}

std::unique_ptr<tbeslistak> tbeslisboom::Copy(const tbeslistak& node) { return tbeslistak::CreateCopy(node); }

// Follows DeleteBranches: a node with children stays and a copy including them is returned, while
// a childless node is itself handed over. For a childless root nothing is cut and the result is
// null.
std::unique_ptr<tbeslistak> tbeslisboom::Cut(tbeslistak* node)
{
    std::unique_ptr<tbeslistak> clip;
    currentStep = nullptr;
    if (!node->children.empty()) {
        clip = tbeslistak::CreateCopy(*node);
        node->children.clear();
    } else if (node != root.get()) {
        int index = -1;
        if (tbeslistak* p = FindParent(node, index)) {
            clip = std::move(p->children[size_t(index)]);
            p->children.erase(p->children.begin() + index);
            clip->parent = nullptr;
        }
    } else {
        return nullptr;
    }
    dirty = true;
    return clip;
}

// The counterpart of Cut: a clip with children contributes those children and not its own top
// node. Copies are inserted, so the same clip can be pasted again.
void tbeslisboom::Paste(tbeslistak* node, const tbeslistak& clip)
{
    if (!clip.children.empty()) {
        for (const auto& c : clip.children) node->AddChild(tbeslistak::CreateCopy(*c));
    } else {
        node->AddChild(tbeslistak::CreateCopy(clip));
    }
    root->SetTree(this);
    dirty = true;
}

// ------------------------------------------------------------------------------- the module

tdecisionmodule::tdecisionmodule() : bitmap(1920, 1080)
{
    bitmap.Canvas().Font.Name = "Arial";
    bitmap.Canvas().Font.Size = 10;
}

tdecisionmodule& DecisionModule()
{
    // Created on the first call and shared by all callers until the program ends.
    static tdecisionmodule module;
    return module;
}

}  // namespace stats
