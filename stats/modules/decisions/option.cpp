/*
 * Prices a call or put on a binomial tree of stock prices and draws that tree into a bitmap the
 * size of the view. BuildNodes links the nodes, Valuate carries stock prices forward and option
 * values backward, Layout turns nodes into bitmap coordinates, and Draw paints them. All four
 * share one array stored layer by layer, so a parent's index is lower than its children's. A
 * change of layers or shape needs all four in that order; a scroll needs Layout and Draw again.
 */
#include "stats/modules/decisions/option.h"

#include <algorithm>
#include <cmath>

namespace stats {

toption::toption(canvas::tbitmap* b) : bitmap(b)
{
    BuildNodes();
    if (ValuationProblem().empty())
        Valuate();
    if (bitmap)
        halfText = bitmap->Canvas().TextHeight("H") / 2;
}

int64_t toption::NodeCount(int32_t n) const
{
    // Layers count the steps after the root, so n = 2 gives 1+2+3 = 6 nodes when branches
    // recombine and 1+2+4 = 7 when they don't.
    if (n < 0)
        return 0;
    if (recombinant)
        return int64_t(n + 1) * (n + 2) / 2;
    // Returning the limit itself makes BuildNodes refuse the tree, and it keeps the shift below
    // small.
    if (n > 20)
        return MaxOptionNodes;
    return (int64_t(1) << (n + 1)) - 1;
}

void toption::BuildNodes()
{
    layers = std::max(layers, 0);
    const int64_t count = NodeCount(layers);
    // A refusal leaves the old nodes in place; ok = false is what stops Valuate from working on
    // them.
    if (count >= MaxOptionNodes) {
        ok = false;
        message = OptionTooManyBranches;
        return;
    }
    ok = true;
    message.clear();
    nodes.assign(size_t(count), tknot());
    const int32_t last = int32_t(count) - 1;
    if (!recombinant) {
        // Heap numbering: with 7 nodes last is 6, so nodes 0 to 2 get children and 3 to 6 stay
        // leaves.
        for (int32_t i = 0; i <= last; ++i)
            if (2 * i + 1 < last) {
                nodes[size_t(i)].up = 2 * i + 1;
                nodes[size_t(i)].down = 2 * i + 2;
            }
    } else {
        for (int32_t k = 0; k < layers; ++k)
            for (int32_t j = 0; j <= k; ++j) {
                // Layer k starts at index k(k+1)/2. Node 1 (k=1, j=0) gets children 3 and 4, node
                // 2 (k=1, j=1) gets 4 and 5; sharing node 4 is what makes the branches recombine.
                tknot& n = nodes[size_t(k * (k + 1) / 2 + j)];
                n.up = (k + 1) * (k + 2) / 2 + j;
                n.down = n.up + 1;
            }
    }
}

std::string toption::ValuationProblem() const
{
    if (!ok)
        return message;
    // Equal rates would give both children the same stock value, and Valuate divides by their
    // difference. A tree of only the root never divides, so it passes.
    if (layers > 0 && upRate == downRate)
        return OptionEqualRates;
    return std::string();
}

void toption::Valuate()
{
    if (nodes.empty() || !ValuationProblem().empty())
        return;
    lastNode = int32_t(nodes.size()) - 1;
    // The leaves fill the end of the array, so the first one found separates them from all inner
    // nodes.
    firstLeaf = lastNode;
    for (int32_t i = 0; i <= lastNode; ++i)
        if (nodes[size_t(i)].IsLeaf()) {
            firstLeaf = i;
            break;
        }
    for (tknot& k : nodes) {
        k.stock = 0;
        k.optionPv = 0;
        k.parent = -1;
    }
    nodes[0].stock = stockPrice;
    nodes[0].level = 1;
    // Parents come before children, so k.stock is final when read. A shared node is written twice,
    // with the same price apart from rounding, and keeps the later parent.
    for (int32_t i = 0; i <= lastNode; ++i) {
        const tknot& k = nodes[size_t(i)];
        if (k.up >= 0) {
            tknot& u = nodes[size_t(k.up)];
            u.level = k.level + 1;
            u.parent = i;
            u.stock = (1 + upRate) * k.stock;
        }
        if (k.down >= 0) {
            tknot& d = nodes[size_t(k.down)];
            d.level = k.level + 1;
            d.parent = i;
            d.stock = (1 + downRate) * k.stock;
        }
    }
    for (tknot& k : nodes)
        if (k.IsLeaf()) {
            if (isCall)
                k.option = k.stock >= strike ? k.stock - strike : 0;
            else
                k.option = k.stock <= strike ? strike - k.stock : 0;
        }
    // Indexed by level, which is 1 at the root: discount[1] is 1, discount[2] is 1/(1+interest).
    // Index 0 is only padding.
    discount.assign(size_t(layers) + 2, 1);
    for (int32_t k = 2; k <= layers + 1; ++k) discount[size_t(k)] = discount[size_t(k - 1)] / (1 + interest);
    for (tknot& k : nodes) k.stockPv = k.stock * discount[size_t(k.level)];
    for (tknot& k : nodes)
        if (k.IsLeaf()) k.optionPv = k.option * discount[size_t(k.level)];
    // Running backward from the last inner node ensures both children have their optionPv before
    // the parent needs it.
    for (int32_t i = firstLeaf - 1; i >= 0; --i) {
        tknot& k = nodes[size_t(i)];
        const tknot& u = nodes[size_t(k.up)];
        const tknot& d = nodes[size_t(k.down)];
        // q is the up weight that makes the children's discounted stock average to this node's.
        // With stock 100, rates +10% and -10% and interest 5%, it is (100 - 85.71) / (104.76 -
        // 85.71) = 0.75. A call struck at 100 is then worth 0.75 * 9.52 = 7.14.
        k.q = (k.stockPv - d.stockPv) / (u.stockPv - d.stockPv);
        k.optionPv = k.q * u.optionPv + (1 - k.q) * d.optionPv;
    }
    for (tknot& k : nodes) {
        if (k.IsLeaf()) {
            k.bond = k.option;
            continue;
        }
        const tknot& u = nodes[size_t(k.up)];
        const tknot& d = nodes[size_t(k.down)];
        k.option = k.optionPv / discount[size_t(k.level)];
        // Stock and bond holding that matches the option in both children. In the same example
        // delta is 9.52 / 19.05 = 0.5 and bondPv is 9.52 - 52.38 = -42.86; 50 - 42.86 gives the
        // 7.14 again.
        k.delta = (u.optionPv - d.optionPv) / (u.stockPv - d.stockPv);
        k.bondPv = u.optionPv - u.stockPv * k.delta;
        k.bond = k.bondPv / discount[size_t(k.level)];
    }
}

void toption::Layout(int scrollX, int scrollY)
{
    const int W = viewWidth, H = viewHeight;
    if (bitmap) {
        if (bitmap->Width() != W || bitmap->Height() != H)
            bitmap->SetSize(std::max(W, 1), std::max(H, 1));
        halfText = bitmap->Canvas().TextHeight("H") / 2;
    }
    const int h = halfText, n = layers;
    lines = int(showStock) + int(showStockPv) + int(showOption) + int(showOptionPv) + int(showPortfolio);
    const int k = lines;
    const int64_t rows = recombinant ? n + 1 : (int64_t(1) << std::min(n + 1, 30));
    // Heights per row in half text lines: a is the tightest allowed, b the comfortable one. b
    // exceeds a for every number of shown lines, so hmin stays below hc.
    const int a = k > 2 ? 2 * k + 1 : 5, b = k > 3 ? 2 * k + 2 : 8;
    const int64_t hmin = a * rows * h + 2 * k * h, hc = b * rows * h + 2 * k * h;
    // Too tall for the view: keep the minimum and let the paint area grow. Otherwise the tree is
    // centred at its comfortable height, or fills the view. With k = 2, h = 8 and 4 rows, hmin is
    // 192 and hc 288, so a view of 600 gives top 156.
    if (hmin > H) {
        treeHeight = int32_t(hmin);
        paintHeight = int32_t(hmin + 100);
        top = k * h;
    } else {
        paintHeight = H;
        if (hc < H) {
            treeHeight = int32_t(hc);
            top = std::max(int32_t((H - hc) / 2), k * h);
        } else {
            treeHeight = H;
            top = k * h;
        }
    }
    const canvas::tcanvas* c = bitmap ? &bitmap->Canvas() : nullptr;
    const char* column = showPortfolio ? "WWWWWWW" : "WWWW";
    textWidth = c ? c->TextWidth(column) : 9 * int(std::string(column).size());
    nodeWidth = 2 * h + textWidth;
    const int wmin = (W / 15 + nodeWidth) * (n + 1), wc = (W / 10 + nodeWidth) * (n + 1);
    if (wmin > W) {
        left = 0;
        gap = W / 15;
        paintWidth = wmin;
    } else {
        paintWidth = W;
        if (wc < W) {
            gap = W / 10;
            left = (W - wc) / 2;
        } else {
            left = 0;
            // Between the two widths the gap takes up the slack, so the columns fill the view.
            gap = (W - (n + 1) * nodeWidth) / (n + 1);
        }
    }
    if (nodes.empty())
        return;
    tknot& r = nodes[0];
    // Scrolling is subtracted here, so the stored positions are relative to the bitmap.
    r.bandTop = top - scrollY;
    r.bandBottom = top + treeHeight - scrollY;
    r.y = (r.bandTop + r.bandBottom) / 2;
    r.x = left - scrollX;
    const int step = nodeWidth + gap;
    if (!recombinant) {
        for (tknot& p : nodes) {
            if (p.IsLeaf())
                continue;
            // Each child takes half of its parent's band, which index order has already set.
            const int mid = (p.bandTop + p.bandBottom) / 2;
            tknot& u = nodes[size_t(p.up)];
            tknot& d = nodes[size_t(p.down)];
            u.bandTop = p.bandTop;
            u.bandBottom = mid;
            d.bandTop = mid;
            d.bandBottom = p.bandBottom;
            u.y = (u.bandTop + u.bandBottom) / 2;
            d.y = (d.bandTop + d.bandBottom) / 2;
            u.x = d.x = p.x + step;
        }
    } else {
        for (int row = 1; row <= n; ++row)
            for (int j = 0; j <= row; ++j) {
                tknot& q = nodes[size_t(row * (row + 1) / 2 + j)];
                // Multiplying before dividing makes each band end exactly where the next begins;
                // the 64-bit product can't overflow.
                q.bandTop = int32_t(int64_t(j) * treeHeight / (row + 1)) + top - scrollY;
                q.bandBottom = int32_t(int64_t(j + 1) * treeHeight / (row + 1)) + top - scrollY;
                q.y = (q.bandTop + q.bandBottom) / 2;
                q.x = r.x + row * step;
            }
    }
    for (tknot& q : nodes) q.rightX = q.x + nodeWidth;
}

std::vector<std::pair<std::string, canvas::TColor>> toption::ViewTexts(const tknot& k) const
{
    std::vector<std::pair<std::string, canvas::TColor>> texts;
    auto money = [](extended v) { return rtl::Format("%.2f", {v}); };
    if (showStock)
        texts.emplace_back(money(k.stock), colours[0]);
    if (showStockPv)
        texts.emplace_back(money(k.stockPv), colours[1]);
    if (showOption)
        texts.emplace_back(money(k.option), colours[2]);
    if (showOptionPv)
        texts.emplace_back(money(k.optionPv), colours[3]);
    // A leaf has no holding to show, but its empty text keeps the line count equal to lines.
    if (showPortfolio)
        texts.emplace_back(k.IsLeaf() ? std::string() : rtl::Format("(S: %f,B: %f)", {k.delta, k.bond}), colours[4]);
    return texts;
}

void tknot::Draw(const toption& model, canvas::tcanvas& c) const
{
    const int h = model.halfText, k = model.lines;
    const auto texts = model.ViewTexts(*this);
    c.Brush.Style = canvas::bsClear;
    for (size_t i = 0; i < texts.size(); ++i) {
        c.Font.Color = texts[i].second;
        const int w = c.TextWidth(texts[i].first);
        // Right-aligned in the text column. The block starts (k+1)*h above y, so a single line
        // sits just on top of y. It relies on Layout having run since the show switches changed.
        c.TextOut(x + model.textWidth - w, y + (2 * int(i) - k - 1) * h, texts[i].first);
    }
    c.Font.Color = canvas::clBlack;
}

void toption::Draw()
{
    if (!bitmap)
        return;
    canvas::tcanvas& c = bitmap->Canvas();
    c.Pen.Mode = canvas::pmCopy;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(rtl::TRect{0, 0, bitmap->Width(), bitmap->Height()});
    c.Pen.Width = std::max(1, int(penWidth));
    const int W = bitmap->Width(), H = bitmap->Height();
    // Reaches at least as far as a node's text extends above or below its y.
    const int margin = (2 * lines + 2) * halfText;
    // Only what lies in the bitmap is drawn: a lattice of many layers reaches far beyond it.
    for (const tknot& q : nodes) {
        const bool seen = q.rightX >= 0 && q.x - nodeWidth <= W && q.y + margin >= 0 && q.y - margin <= H;
        if (seen)
            q.Draw(*this, c);
        if (q.IsLeaf() || q.rightX > W)
            continue;
        const tknot& u = nodes[size_t(q.up)];
        const tknot& d = nodes[size_t(q.down)];
        // Both children share one x, so u.x decides for the whole fork.
        if (u.x < 0)
            continue;
        if (std::max({q.y, u.y, d.y}) < 0 || std::min({q.y, u.y, d.y}) > H)
            continue;
        c.Pen.Color = canvas::clBlack;
        c.MoveTo(q.rightX, q.y);
        c.LineTo(u.x, u.y);
        c.MoveTo(q.rightX, q.y);
        c.LineTo(u.x, d.y);
    }
    // Drawing node texts leaves the brush clear, so it is set back to solid.
    c.Brush.Style = canvas::bsSolid;
}

}  // namespace stats
