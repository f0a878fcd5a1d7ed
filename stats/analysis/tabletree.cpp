/*
 * Draws a cross table in two independent ways: as a tree of total, first classes and second
 * classes, and as a diagram of grouped bars. For the tree, BuildTree makes the nodes and FillTree
 * writes their captions and values; Layout then measures the texts, sizes the picture, places the
 * nodes and lets the root draw itself and its descendants. The order matters, since drawing relies
 * on the sizes and positions Layout stores. DrawTableDiagram needs no tree and reads the table
 * directly.
 */
#include "stats/analysis/tabletree.h"

#include <algorithm>

#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/chartaxes.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

std::string ValueText(extended v) { return FormatReal(ActiveProfile().algdecimaal, v); }

void TextCentred(canvas::tcanvas& c, int x, int y, const std::string& text)
{
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
}

}  // namespace

// The share of the parent's value that goes to this child: 5 out of 20 gives 25.00. A parent of
// zero, below zero or NaN gives an empty text instead of a division.
std::string TransitText(extended child, extended parent)
{
    if (!(parent > 0))
        return {};
    return rtl::Format(" %.2f ", {child * 100 / parent}) + "%";
}

std::string ResultText(extended value, extended root)
{
    if (!(root > 0))
        return "...";
    return rtl::Format("%.2f", {value * 100 / root}) + " %";
}

// Measures captions only, down through the whole subtree; NodeWidth adds the root's value to the
// comparison.
int tmybranch::MaxLabelWidth(const canvas::tcanvas& c) const
{
    int widest = c.TextWidth(caption);
    for (const auto& child : children)
        widest = std::max(widest, child->MaxLabelWidth(c));
    return widest;
}

// A node's x is the centre of its box and y the top edge, so connecting lines run from the bottom
// centre of the parent to the top centre of the child.
void tmybranch::Draw(canvas::tcanvas& c, const tboomtabel& tree) const
{
    const int half = tree.nodewidth / 2;
    c.Brush.Color = canvas::RGB(128, 128, 128);
    c.Brush.Style = canvas::bsSolid;
    c.Pen.Color = canvas::clBlack;
    c.RoundRect(x - half, y, x + half, y + tree.levelheight, 20, 20);
    c.Brush.Color = canvas::clWhite;
    TextCentred(c, x, y + tree.textheight / 2, "  " + caption + "  ");
    TextCentred(c, x, y + 2 * tree.textheight, "  " + ValueText(value) + "  ");
    // A node with fewer than two children counts as an end point: a single child is not drawn, and
    // the node shows its share of the root instead.
    if (children.size() >= 2) {
        for (const auto& child : children) {
            c.MoveTo(x, y + tree.levelheight);
            c.LineTo(child->x, child->y);
            child->Draw(c, tree);
            if (tree.showtransit) {
                const std::string t = TransitText(child->value, value);
                c.Brush.Color = canvas::clWhite;
                // Centres the text three quarters of the way across to the child: parent at 100,
                // child at 200 and a text 40 wide give (600 + 100 - 80) / 4 = 155, so it spans 155
                // to 195.
                c.TextOut((3 * child->x + x - 2 * c.TextWidth(t)) / 4, y + 2 * tree.levelheight, t);
            }
        }
    } else if (tree.showresult) {
        c.Brush.Color = canvas::clWhite;
        // The box is 3.5 text heights tall, so 4.5 puts the result one text height below it.
        TextCentred(c, x, y + tree.textheight * 9 / 2, ResultText(value, tree.root->value));
    }
}

void tboomtabel::BuildTree(const tvulmat& table)
{
    const int first = rowsfirst ? table.nrows : table.ncols;
    const int second = rowsfirst ? table.ncols : table.nrows;
    root = std::make_unique<tmybranch>();
    for (int i = 0; i < first; ++i) {
        auto node = std::make_unique<tmybranch>();
        for (int j = 0; j < second; ++j)
            node->children.push_back(std::make_unique<tmybranch>());
        root->children.push_back(std::move(node));
    }
    FillTree(table);
}

// Reuses the nodes that exist, so the table's size and rowsfirst must be those BuildTree used.
// Classes count from 1 in the table, and row n + 1 and column m + 1 hold the totals.
void tboomtabel::FillTree(const tvulmat& table)
{
    if (!root)
        return;
    const int n = table.nrows, m = table.ncols;
    root->caption = "Total";
    root->value = table.Cell(n + 1, m + 1);
    for (size_t a = 0; a < root->children.size(); ++a) {
        tmybranch& node = *root->children[a];
        const int k = int(a) + 1;
        node.caption = rowsfirst ? table.rownames.at(size_t(k)) : table.colnames.at(size_t(k));
        node.value = rowsfirst ? table.Cell(k, m + 1) : table.Cell(n + 1, k);
        for (size_t b = 0; b < node.children.size(); ++b) {
            tmybranch& leaf = *node.children[b];
            const int l = int(b) + 1;
            leaf.caption = rowsfirst ? table.colnames.at(size_t(l)) : table.rownames.at(size_t(l));
            leaf.value = rowsfirst ? table.Cell(k, l) : table.Cell(l, k);
        }
    }
}

int tboomtabel::NodeWidth(const canvas::tcanvas& c) const
{
    int w = root ? root->MaxLabelWidth(c) : 0;
    if (root)
        w = std::max(w, c.TextWidth(ValueText(root->value)));
    return w + 2 * c.TextWidth("ww");
}

// The width comes from the table but the positions come from the nodes, so pass the table the tree
// was built from.
void tboomtabel::Layout(canvas::tbitmap& picture, int availablewidth, const tvulmat& table)
{
    canvas::tcanvas& c = picture.Canvas();
    nodewidth = NodeWidth(c);
    textheight = c.TextHeight("H");
    levelheight = textheight * 7 / 2;
    const int gap = c.TextWidth("ww");
    const int W = nodewidth + gap;
    // The whole tree is one picture, an end point's width for every cell: a table of many
    // classes would take seconds and gigabytes for a tree nobody can read.
    const bool fits = int64_t(table.nrows) * table.ncols <= MaxTreeEnds;
    // Zero when there are too many end points, which keeps the product from overflowing; the
    // picture then takes the available width and shows the message.
    const int needed = fits ? table.nrows * table.ncols * W : 0;
    const int margin = std::max(0, (availablewidth - needed) / 2);
    picture.SetSize(std::max(needed, availablewidth), levelheight * 10);
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::TRect{0, 0, picture.Width(), picture.Height()});
    if (!fits) {
        c.TextOut(100, 100, rtl::Format(TooManyTreeEndsFormat, {MaxTreeEnds}));
        return;
    }
    if (!root)
        return;
    root->y = textheight * 5;
    root->x = picture.Width() / 2;
    for (size_t i = 0; i < root->children.size(); ++i) {
        tmybranch& node = *root->children[i];
        const int k = int(node.children.size());
        // Places the node over its group of leaves, to within half a gap. With W 100, gap 20,
        // three leaves and no margin, node 1 lands at 450 + 20 = 470 and its leaves at 360, 460
        // and 560.
        node.x = ((2 * int(i) + 1) * W * k) / 2 + gap + margin;
        node.y = levelheight * 4;
        for (size_t j = 0; j < node.children.size(); ++j) {
            tmybranch& leaf = *node.children[j];
            leaf.x = W * int(j) + W * int(i) * k + gap + nodewidth / 2 + margin;
            leaf.y = levelheight * 7;
        }
    }
    root->Draw(c, *this);
}

// Indexes count from 0 here, unlike the table's classes. The tree keeps ownership, and the pointer
// dies with the next BuildTree.
const tmybranch* tboomtabel::Node(int i) const
{
    if (!root || i < 0 || size_t(i) >= root->children.size())
        return nullptr;
    return root->children[size_t(i)].get();
}

const tmybranch* tboomtabel::Node(int i, int j) const
{
    const tmybranch* node = Node(i);
    if (!node || j < 0 || size_t(j) >= node->children.size())
        return nullptr;
    return node->children[size_t(j)].get();
}

void DrawTableDiagram(const tvulmat& table, bool rowsfirst, bool percentages, canvas::tcanvas& c, int width,
                      int height, int textheight)
{
    const int h = std::max(1, textheight);
    const int n = table.nrows, m = table.ncols;
    const int legendcount = rowsfirst ? m : n;
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::TRect{0, 0, width, height});

    extended top = percentages ? (rowsfirst ? table.maxrowfrac : table.maxcolfrac) * 100 : table.maxcell;
    // A table without positive counts still gets an axis with a non-zero range.
    if (!(top > 0))
        top = 1;
    t_as axis;
    axis.horizontal = false;
    axis.fixedticks = true;
    axis.minimum = 0;
    axis.maximum = top;
    axis.tickcount = 5;
    // The label width is measured on a provisional scale of five ticks, because the axis position
    // depends on it; the final scale follows below.
    const int a = MeasureAxisText(axis, c);
    extended start = 0, second = 0;
    int count = 5;
    ChooseAxisScale(2, 0, top, start, second, count);
    const extended step = second - start;
    axis.minimum = start;
    axis.maximum = start + count * step;
    axis.tickcount = count;
    axis.x1 = axis.x2 = a + 50;
    const int y0 = height - 5 * h;
    // The legend's rows end just above this height, so the axis starts below them.
    axis.y1 = (legendcount + 1) * h;
    axis.y2 = y0;
    c.Pen.Color = canvas::clBlack;
    DrawAxisText(axis, c, true, true, percentages ? "Percentages" : "Counts");
    const extended range = axis.maximum - axis.minimum;
    // Negative, because pixel rows grow downward: an axis from row 360 up to row 60 for 0 to 100
    // gives -3 per unit, and a value of 50 lands on row 210.
    const extended perunit = range > 0 ? extended(axis.y1 - y0) / range : 0;

    const int groups = rowsfirst ? n : m;
    const int bars = rowsfirst ? m : n;
    // Each group takes its bars plus one blank slot, and two slots are spare: 3 groups of 2 bars
    // need 3 * 3 + 2 = 11.
    const int slotcount = groups * (bars + 1) + 2;
    const int room = width - axis.x1;
    // A bar is at most three text heights wide and at least one pixel, even when the division
    // gives 0.
    const int b = std::max(1, std::min(3 * h, room / slotcount));
    int x0 = (room - b * slotcount) / 2 + axis.x1 + b;
    const int right = x0 + b * slotcount + slotcount / 2;

    c.Pen.Color = canvas::clBlack;
    c.MoveTo(x0 - b / 2, y0);
    c.LineTo(right, y0);
    c.Pen.Color = canvas::clSilver;
    for (int i = 1; i <= count; ++i) {
        const int y = int(rtl::Round(y0 + i * step * perunit));
        c.MoveTo(axis.x1, y);
        c.LineTo(right, y);
    }
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;  // the axis texts leave the brush clear

    c.Font.Color = canvas::clBlack;
    int widest = 0;
    for (int j = 1; j <= legendcount; ++j)
        widest = std::max(widest, c.TextWidth(rowsfirst ? table.colnames.at(size_t(j)) : table.rownames.at(size_t(j))));
    const int lx = room - 3 * h - widest;
    for (int j = 1; j <= legendcount; ++j) {
        // The same index picks the bar colour below, which is what ties a legend entry to its
        // bars.
        c.Brush.Color = GroupColour(j);
        c.Rectangle(lx, j * h, lx + h, (j + 1) * h - 2);
        c.Brush.Color = canvas::clWhite;
        c.TextOut(lx + 2 * h, j * h, rowsfirst ? table.colnames.at(size_t(j)) : table.rownames.at(size_t(j)));
    }

    for (int g = 1; g <= groups; ++g) {
        const std::string name = rowsfirst ? table.rownames.at(size_t(g)) : table.colnames.at(size_t(g));
        c.Brush.Color = canvas::clWhite;
        TextCentred(c, (2 * x0 + bars * b) / 2, y0 + h, name);
        for (int j = 1; j <= bars; ++j) {
            const int row = rowsfirst ? g : j, col = rowsfirst ? j : g;
            extended value = table.Cell(row, col);
            bool draw = true;
            if (percentages) {
                // Percentages are taken within the group, not of the grand total: 5 in a row
                // totalling 20 draws as 25. A group with total 0 draws no bars but still uses up
                // its slots, so later groups keep their places.
                const extended total = rowsfirst ? table.Cell(row, m + 1) : table.Cell(n + 1, col);
                draw = total > 0;
                if (draw)
                    value = value * 100 / total;
            }
            if (draw) {
                c.Brush.Color = GroupColour(j);
                c.Rectangle(x0, y0, x0 + b, int(rtl::Round(value * perunit + y0)));
            }
            x0 += b;
        }
        // Skips the blank slot between groups.
        x0 += b;
    }
    c.Brush.Color = canvas::clWhite;
}

}  // namespace stats
