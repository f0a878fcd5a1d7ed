/*
 * Measures and paints a tree of category nodes on a canvas. MeasureNodes gives the box and text
 * sizes, TreeSize turns them into a bitmap size, and DrawFrequencyTree paints with the same
 * measure, so the three belong together in that order. Drawing also writes each node's band and
 * top into the tree itself.
 */
#include "stats/modules/grid/treedraw.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"

namespace stats {

namespace {

int LabelWidth(const tbranch& b, const canvas::tcanvas& c)
{
    int w = c.TextWidth(b.label);
    for (const auto& child : b.children)
        if (child) w = std::max(w, LabelWidth(*child, c));
    return w;
}

struct tdrawer {
    tfrektabel& g;
    const ttreemeasure& m;
    canvas::tcanvas& c;
    const std::function<void(int, int, int, int, const std::string&)>& placeedit;

    void Draw(tbranch& b)
    {
        const int L = b.left, R = b.right, T = b.top, B = m.boxwidth, h = m.h;
        const int n = b.ChildCount();
        for (int k = 0; k < n; ++k) {
            tbranch& child = *b.children[k];
            // The parent's band is split evenly: for 0 to 900, three children get 0-300, 300-600
            // and 600-900, two get 0-450 and 450-900.
            child.left = n == 3 ? (k == 0 ? L : k == 1 ? (2 * L + R) / 3 : (L + 2 * R) / 3) : (k == 0 ? L : (L + R) / 2);
            child.right = n == 3 ? (k == 0 ? (2 * L + R) / 3 : k == 1 ? (L + 2 * R) / 3 : R) : (k == 0 ? (L + R) / 2 : R);
            child.top = T + 7 * h;
            // The child's band and top must be set before this call, and the lines below use them
            // again.
            Draw(child);
        }
        c.Pen.Color = canvas::clBlack;
        c.Pen.Width = 1;
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clSilver;
        c.RoundRect((L + R - B) / 2, T, (L + R + B) / 2, T + 4 * h, 20, 20);
        c.Brush.Color = canvas::clWhite;
        c.TextOut((L + R - c.TextWidth("  " + b.label + "  ")) / 2, T + h / 2, " " + b.label + " ");
        // Place 0 and places from TreeEditPlaces on get no edit, as the receiver indexes an array
        // of that size.
        if (b.place > 0 && b.place < TreeEditPlaces) placeedit(b.place, (L + R - B + m.ww) / 2, T + h / 2, B - m.ww, b.label);
        const std::string count = " " + GroupThousands(b.count) + " ";
        c.Brush.Color = canvas::clBtnFace;
        c.TextOut((L + R - c.TextWidth(count)) / 2, T + 5 * h / 2, count);
        for (int k = 0; k < n; ++k) {
            const tbranch& child = *b.children[k];
            c.MoveTo((L + R) / 2, T + 4 * h);
            c.LineTo((child.left + child.right) / 2, child.top);
            if (g.branchpercentages) {
                const std::string p = BranchPercentage(child.count, b.count);
                c.Brush.Color = canvas::clWhite;
                // Halfway between the two box centres; vertically T + 5h, so text of height h sits
                // on the middle of a line from T + 4h to T + 7h.
                c.TextOut((L + R + child.left + child.right) / 4 - c.TextWidth(p) / 2, (T + 3 * h + child.top) / 2, p);
            }
        }
    }
};

}  // namespace

ttreemeasure MeasureNodes(const tfrektabel& g, const canvas::tcanvas& c)
{
    ttreemeasure m;
    m.ww = c.TextWidth("ww");
    m.h = c.TextHeight("h");
    int widest = g.root ? LabelWidth(*g.root, c) : 0;
    widest = std::max(widest, c.TextWidth(std::to_string(g.celltotal)));
    m.boxwidth = widest + 2 * m.ww;
    return m;
}

void TreeSize(const tfrektabel& g, const ttreemeasure& m, int boxwidth, int boxheight, int& width, int& height)
{
    width = std::max(m.slot() * g.leafcount, boxwidth);
    // Each step of depthcode adds 7h, the distance between two levels in Draw.
    height = std::max((7 * g.depthcode + 16) * m.h, boxheight);
}

std::string BranchPercentage(int32_t child, int32_t parent)
{
    if (parent <= 0) return {};
    // The floating conversion comes first, so 1 of 8 gives " 12.50 %" and not a whole number.
    return rtl::Format(" %.2f ", {rtl::extended(child) * 100 / parent}) + "%";
}

void DrawFrequencyTree(tfrektabel& g, const ttreemeasure& m, canvas::tcanvas& c, int width, int height,
                       const std::function<void(int, int, int, int, const std::string&)>& placeedit)
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(canvas::TRect{0, 0, width, height});
    if (!g.root) return;
    const int all = m.slot() * g.leafcount;
    // Centres the leaf slots: width 1000 with 600 of slots gives 200 to 800. TreeSize keeps width
    // at least that large.
    g.root->left = (width - all) / 2;
    g.root->right = (width + all) / 2;
    g.root->top = 2 * m.h;
    tdrawer{g, m, c, placeedit}.Draw(*g.root);
}

}  // namespace stats
