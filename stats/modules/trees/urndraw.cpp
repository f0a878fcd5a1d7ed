// Layout and drawing of the urn tree, left to right in columns of a node's label margin plus a
// step: each node shows the urn's content (two counts, each with a disc of its colour), each
// branch the colour of the ball drawn, with a disc a third of the way along and optionally its
// probability; the yellow boxes give the probability of reaching a node; the table beside the
// leaves lists every outcome. Sizes are in the half-line unit h, half the height of "H".
#include <algorithm>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/modules/trees/urn.h"

namespace stats {

namespace {

// The split tree's rows stop doubling here: a long chain of one colour (a colour used up, without
// replacement) would otherwise ask for more rows than any picture holds.
constexpr int32_t MaxSplitRowsPower = 10;

void UrndrawWriteText(canvas::tcanvas& c, int x, int y, const std::string& text)
{
    const canvas::TBrushStyle kept = c.Brush.Style;
    c.Brush.Style = canvas::bsClear;
    c.TextOut(x, y, text);
    c.Brush.Style = kept;
}

void Disc(canvas::tcanvas& c, int x, int y, int radius, canvas::TColor colour)
{
    c.Pen.Width = 1;
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
}

// The node's disc beside a count: a little smaller than the branch discs.
int SmallRadius(int h) { return std::max(2, h * 4 / 5); }

// Whether a rectangle of the picture meets the bitmap: what lies wholly outside the visible part
// is not painted, though it still counts for the picture's width.
bool Shows(const canvas::tcanvas& c, int left, int top, int right, int bottom)
{
    return right >= 0 && bottom >= 0 && left <= c.Width() && top <= c.Height();
}

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min() / 2, std::numeric_limits<int32_t>::max() / 2));
}

}  // namespace

void tvaas::MeasureHalfLine()
{
    h = bitmap ? std::max(1, bitmap->Canvas().TextHeight("H") / 2) : 1;
}

int64_t tvaas::Rows() const
{
    if (combined)
        return int64_t(draws) + 1;
    return int64_t(1) << std::clamp(draws, 0, MaxSplitRowsPower);
}

int32_t tvaas::TableRoom() const { return showtable ? 5 * margin : 0; }

int32_t tvaas::LabelledStep(const canvas::tcanvas& c) const
{
    if (!nodelabels && !branchlabels)
        return 0;
    int32_t box = 0, label = 0;
    for (const auto& e : nodes) {
        if (nodelabels && !e->IsLeaf())
            box = std::max(box, c.TextWidth(NodeText(*e)) + 7);
        if (branchlabels && !e->IsLeaf())
            for (const bool colour1 : {true, false}) label = std::max(label, c.TextWidth(BranchText(*e, colour1)));
    }
    // The disc at a third of the branch clear of the box, the label at two thirds clear of the
    // disc and of the next node.
    return 3 * std::max(box + h + 4, label / 2 + h + 4);
}

int32_t tvaas::MinTreeWidth() const
{
    const int32_t w = bitmap ? bitmap->Width() : 0;
    return Clamp32(int64_t(w / 15 + margin) * (int64_t(draws) + 1) + TableRoom());
}

int32_t tvaas::MaxTreeWidth() const
{
    const int32_t w = bitmap ? bitmap->Width() : 0;
    return Clamp32(int64_t(w / 10 + margin) * (int64_t(draws) + 1) + TableRoom());
}

int32_t tvaas::MinTreeHeight() const { return Clamp32(4 * int64_t(h) * Rows() + (showtable ? 3 * h : 0)); }

int32_t tvaas::MaxTreeHeight() const { return Clamp32(8 * int64_t(h) * Rows() + (showtable ? 3 * h : 0)); }

void tvaas::Layout(int32_t horizontalscroll, int32_t verticalscroll)
{
    if (!bitmap || nodes.empty())
        return;
    scrollx = horizontalscroll;
    scrolly = verticalscroll;
    const int32_t W = std::max(1, availablewidth), H = std::max(1, availableheight);
    if (bitmap->Width() != W || bitmap->Height() != H)
        bitmap->SetSize(W, H);
    const canvas::tcanvas& c = bitmap->Canvas();

    labelwidth = c.TextWidth(rtl::IntToStr(count1) + rtl::IntToStr(count2) + " ");
    margin = labelwidth + 2 * h;
    const int32_t columns = draws + 1;
    const int32_t room = TableRoom();
    if (W < MinTreeWidth()) {
        step = W / 15;
        picturewidth = MinTreeWidth();
    } else if (W > MaxTreeWidth()) {
        step = (W - room) / 10;
        picturewidth = W;
    } else {
        step = (W - columns * margin - room) / columns;
        picturewidth = W;
    }
    // Probabilities on the branches or at the nodes widen the steps to what they need; the
    // picture then grows and scrolls.
    const int32_t labelled = LabelledStep(c);
    if (step < labelled) {
        step = labelled;
        picturewidth = std::max<int32_t>(picturewidth, Clamp32(int64_t(columns) * (step + margin) + room));
    }
    // The tree's columns centred in what the table leaves; in the fitting case that is half a
    // step on the left.
    const int64_t treewidth = int64_t(columns) * (step + margin);
    xoffset = Clamp32((int64_t(picturewidth) - room - treewidth) / 2 + step / 2);

    const int32_t minh = MinTreeHeight(), maxh = MaxTreeHeight();
    if (H < minh) {
        treeheight = minh;
        yoffset = 0;
    } else if (H > maxh) {
        treeheight = maxh;
        yoffset = (H - maxh) / 2;
    } else {
        treeheight = H;
        yoffset = 0;
    }
    pictureheight = std::max(treeheight, H);

    tedge& root = Root();
    root.bandtop = yoffset + (showtable ? 3 * h : 0) - scrolly;
    root.bandbottom = yoffset + treeheight - scrolly;
    const int32_t top = root.bandtop;
    const int64_t band = int64_t(root.bandbottom) - root.bandtop;
    const int32_t advance = margin + step;
    for (auto& e : nodes) {
        e->x = xoffset + e->level * advance - scrollx;
        e->branchx = e->x + margin;
        if (e.get() == &root)
            continue;
        if (combined) {
            // A level of m nodes shares the root's band in m equal parts, in levelindex order.
            const int64_t m = std::max(1, LevelSize(e->level));
            e->bandtop = Clamp32(top + e->levelindex * band / m);
            e->bandbottom = Clamp32(top + (e->levelindex + 1) * band / m);
        }
    }
    if (!combined) {
        // The colour-1 child takes the upper half of its parent's band, the colour-2 child the
        // lower half. Parents come before their children in the node list.
        for (auto& e : nodes) {
            const int32_t half = e->bandtop + (e->bandbottom - e->bandtop) / 2;
            if (e->child1) {
                e->child1->bandtop = e->bandtop;
                e->child1->bandbottom = half;
            }
            if (e->child2) {
                e->child2->bandtop = half;
                e->child2->bandbottom = e->bandbottom;
            }
        }
    }
    for (auto& e : nodes) e->middle = e->bandtop + (e->bandbottom - e->bandtop) / 2;
}

std::vector<tedge*> tvaas::Leaves() const
{
    std::vector<tedge*> leaves;
    for (const auto& e : nodes)
        if (e->IsLeaf())
            leaves.push_back(e.get());
    std::stable_sort(leaves.begin(), leaves.end(), [](const tedge* a, const tedge* b) { return a->middle < b->middle; });
    return leaves;
}

void tvaas::Draw()
{
    if (!bitmap || nodes.empty() || !valid)
        return;
    canvas::tcanvas& c = bitmap->Canvas();
    // A drawing that reached past the picture (a wide table, long labels) widens it and is
    // made once more, so the caller's scroll range takes it in.
    for (int pass = 0; pass < 2; ++pass) {
        DrawOnce(c);
        if (rightmost <= picturewidth - 20)
            break;
        picturewidth = rightmost + 20;
    }
    // A picture widened for the labels ends where the drawing does.
    if (picturewidth > availablewidth && rightmost + 20 < picturewidth && LabelledStep(c) > 0)
        picturewidth = std::max<int32_t>(availablewidth, rightmost + 20);
}

void tvaas::DrawOnce(canvas::tcanvas& c)
{
    rightmost = 0;
    c.Pen = canvas::tpen();
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    for (auto& e : nodes) e->Draw(c);
    if (showtable)
        DrawTable(c);
    c.Pen = canvas::tpen();
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
}

void tedge::Draw(canvas::tcanvas& c)
{
    tvaas& t = *owner;
    const int32_t h = t.h;
    c.Font.Color = canvas::clBlack;
    // The content: colour 1's count on the upper line, colour 2's on the lower, right-aligned
    // before their discs.
    if (Shows(c, x, middle - 2 * h, branchx, middle + 2 * h)) {
        const int32_t right = x + t.labelwidth;
        const std::string upper = rtl::IntToStr(remaining1), lower = rtl::IntToStr(remaining2);
        UrndrawWriteText(c, right - c.TextWidth(upper), middle - 2 * h, upper);
        UrndrawWriteText(c, right - c.TextWidth(lower), middle, lower);
        Disc(c, right + h, middle - h, SmallRadius(h), t.colour1);
        Disc(c, right + h, middle + h, SmallRadius(h), t.colour2);
    }
    t.Reached(branchx);

    for (const bool colour1 : {true, false}) {
        const tedge* child = colour1 ? child1 : child2;
        if (!child)
            continue;
        const canvas::TColor colour = colour1 ? t.colour1 : t.colour2;
        const int32_t dx = child->x - branchx, dy = child->middle - middle;
        if (Shows(c, branchx - h, std::min(middle, child->middle) - h, child->x + h, std::max(middle, child->middle) + h)) {
            c.Pen.Color = colour;
            c.Pen.Width = 3;
            c.MoveTo(branchx, middle);
            c.LineTo(child->x, child->middle);
            Disc(c, branchx + dx / 3, middle + dy / 3, h, colour);
        }
        if (t.branchlabels) {
            const std::string text = t.BranchText(*this, colour1);
            const int32_t w = c.TextWidth(text);
            const int32_t px = branchx + 2 * dx / 3 - w / 2, py = middle + 2 * dy / 3 - h;
            if (Shows(c, px, py, px + w, py + 2 * h)) {
                c.Brush.Color = canvas::clWhite;
                c.Brush.Style = canvas::bsSolid;
                c.TextOut(px, py, text);
            }
            t.Reached(px + w);
        }
    }

    // The probability of getting here, in a yellow box where the branches start; the table
    // gives the leaves' instead.
    if (t.nodelabels && !(IsLeaf() && t.showtable)) {
        const std::string text = t.NodeText(*this);
        const int32_t w = c.TextWidth(text);
        if (Shows(c, branchx, middle - h - 2, branchx + w + 7, middle + h + 2)) {
            c.Pen.Width = 1;
            c.Pen.Color = canvas::clBlack;
            c.Brush.Color = canvas::clYellow;
            c.Brush.Style = canvas::bsSolid;
            c.Rectangle(branchx, middle - h - 2, branchx + w + 7, middle + h + 2);
            UrndrawWriteText(c, branchx + 4, middle - h, text);
        }
        t.Reached(branchx + w + 7);
    }
}

void tvaas::DrawTable(canvas::tcanvas& c)
{
    const std::vector<tedge*> leaves = Leaves();
    if (leaves.empty())
        return;
    tableleft = 0;
    highestleaf = leaves.front()->middle;
    lowestleaf = leaves.back()->middle;
    int32_t widestresult = 0;
    widestprobability = c.TextWidth("Probabilities");
    for (const tedge* e : leaves) {
        tableleft = std::max(tableleft, e->branchx + 5);
        widestresult = std::max(widestresult, combined ? c.TextWidth(rtl::Format("%3d", {e->drawn1}) +
                                                                     rtl::Format("%3d", {e->drawn2})) +
                                                             4 * h + 10
                                                       : 2 * h * int32_t(e->path.size()));
        widestprobability = std::max(widestprobability, c.TextWidth(NodeText(*e)));
    }
    tableseparator = tableleft + std::max(widestresult, c.TextWidth("Result") + 10) + 10;
    tableright = tableseparator + widestprobability + 10;

    const int32_t top = highestleaf - 2 * h, bottom = lowestleaf + 2 * h;
    const int32_t headertop = top - 3 * h;
    c.Brush.Style = canvas::bsClear;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Rectangle(tableleft, top, tableright, bottom);
    c.MoveTo(tableseparator, headertop);
    c.LineTo(tableseparator, bottom);
    c.Pen.Width = 3;
    c.Rectangle(tableleft, headertop, tableright, top + 1);
    c.Pen.Width = 1;
    c.Font.Color = canvas::clBlack;
    const int32_t titley = headertop + 3 * h / 2 - h;
    UrndrawWriteText(c, (tableleft + tableseparator - c.TextWidth("Result")) / 2, titley, "Result");
    UrndrawWriteText(c, (tableseparator + tableright - c.TextWidth("Probabilities")) / 2, titley, "Probabilities");
    Reached(tableright + 1);
    for (tedge* e : leaves) e->DrawTableRow(c);
}

void tedge::DrawTableRow(canvas::tcanvas& c)
{
    tvaas& t = *owner;
    const int32_t h = t.h;
    if (!Shows(c, t.tableleft, middle - h, t.tableright, middle + h))
        return;
    int32_t at = t.tableleft + 5;
    if (t.combined) {
        for (const bool colour1 : {true, false}) {
            const std::string count = rtl::Format("%3d", {colour1 ? drawn1 : drawn2});
            UrndrawWriteText(c, at, middle - h, count);
            at += c.TextWidth(count);
            Disc(c, at + h, middle, SmallRadius(h), colour1 ? t.colour1 : t.colour2);
            at += 2 * h + 5;
        }
    } else {
        for (const char drawn : path) {
            Disc(c, at + h, middle, SmallRadius(h), drawn == 'R' ? t.colour1 : t.colour2);
            at += 2 * h;
        }
    }
    const std::string text = t.NodeText(*this);
    UrndrawWriteText(c, t.tableright - 5 - c.TextWidth(text), middle - h, text);
}

}  // namespace stats
