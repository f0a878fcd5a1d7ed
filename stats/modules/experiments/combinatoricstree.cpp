/*
 * Lays out a counting tree and paints it, with each node computed on its own from its index within
 * its level. CountingTreeMetrics gives the spacing that goes into a ttreeshape; the shape's leaves
 * must match its n, k and repetition, because the vertical layout is divided over them.
 * CountingTreeNodes with a limit turns indices into paths and positions, and DrawCountingTree
 * paints those nodes in the order given. Nothing is kept between calls, so a longer animation step
 * simply starts with the same nodes as a shorter one.
 */
#include "stats/modules/experiments/combinatoricstree.h"

#include <algorithm>
#include <cmath>

#include "stats/modules/experiments/combinatorics.h"

namespace stats {

using namespace canvas;

ttreemetrics CountingTreeMetrics(int32_t wide, int32_t narrow, int32_t h, int32_t h1, int32_t boxWidth,
                                 int32_t boxHeight, int32_t k, int32_t rows) {
    ttreemetrics m;
    m.columnWidth = int64_t(boxWidth) < int64_t(k + 1) * wide ? narrow : wide;
    m.rowHeight = 2 * h;
    // Rows shrink to fit the box, with two spare rows for the margins. With h = h1 = 13 and a box
    // of 500, 24 rows would need 624, so the height becomes 500 / 26, rounded to 19. For 64 rows
    // the fit gives 8, too low for the text, so h is used and the picture outgrows the box.
    if (rows <= CombinatoricsTreeLimit && int64_t(rows) * m.rowHeight > boxHeight) {
        m.rowHeight = int32_t(std::lround(double(boxHeight) / double(rows + 2)));
        if (m.rowHeight < h1) m.rowHeight = h;
    }
    if (m.rowHeight < 1) m.rowHeight = 1;
    return m;
}

int32_t CountingTreeWidth(const ttreeshape& s) {
    return int32_t(std::min<int64_t>(int64_t(s.k + 1) * s.metrics.columnWidth, CountingTreeMaxWidth));
}

int32_t CountingTreeHeight(const ttreeshape& s) {
    return int32_t(std::min<int64_t>(int64_t(s.leaves + 2) * s.metrics.rowHeight, CountingTreeMaxHeight));
}

namespace {

// Depth counts from 0 at the root, so the first level's nodes are the n children of depth 0.
int32_t Branching(const ttreeshape& s, int32_t depth) {  // children of a node at this depth
    const int32_t b = s.repetition ? s.n : s.n - depth;
    return b > 0 ? b : 0;
}

int64_t Top(const ttreeshape& s) { return s.metrics.rowHeight; }
// The leaves share the band from one row height to leaves + 1 row heights, which gives each leaf
// one row and leaves a free row above and below.
int64_t Bottom(const ttreeshape& s) { return int64_t(s.leaves + 1) * s.metrics.rowHeight; }
int32_t LevelX(const ttreeshape& s, int32_t level) {
    return s.metrics.columnWidth / 2 + 5 + level * s.metrics.columnWidth;
}

}  // namespace

int32_t CountingRootX(const ttreeshape& s) { return s.metrics.columnWidth / 2; }
int32_t CountingRootY(const ttreeshape& s) { return int32_t((Top(s) + Bottom(s)) / 2); }

int32_t CountingTreeNodes(const ttreeshape& s) {
    int64_t total = 0, level = 1;
    for (int32_t d = 0; d < s.k; ++d) {
        level *= Branching(s, d);
        total += level;
    }
    // The total is summed in 64 bits and capped here to fit the return type.
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

// Only the first position entries count as used, because the caller is still filling the rest of
// the path. With path {1}, position 1, index 1 and n = 4 the free objects are 0, 2, 3 and the
// result is 2.
int32_t UnusedObject(const std::vector<int32_t>& path, int32_t position, int32_t index, int32_t n) {
    for (int32_t object = 0; object < n; ++object) {
        bool used = false;
        for (int32_t i = 0; i < position && i < int32_t(path.size()); ++i) used = used || path[size_t(i)] == object;
        if (used) continue;
        if (index-- == 0) return object;
    }
    return 0;
}

namespace {

int64_t Binomial(int32_t n, int32_t k) {
    if (k < 0 || n < k) return 0;
    int64_t r = 1;
    // Each division is exact, as r is a binomial coefficient after every step: C(5, 2) runs
    // through 4 and then 4 * 5 / 2 = 10.
    for (int32_t i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

}  // namespace

// Ranks the sorted path by counting the groups that come before it, which gives its index in the
// list CountGroups builds for the same n and k. For {3, 1} and n = 4, the groups starting with 0
// number 3 and {1, 2} adds one more, so the result is 4.
int32_t GroupNumber(const std::vector<int32_t>& path, int32_t n) {
    std::vector<int32_t> g = path;
    std::sort(g.begin(), g.end());
    const int32_t k = int32_t(g.size());
    int64_t rank = 0;
    int32_t next = 0;
    for (int32_t i = 0; i < k; ++i) {
        // After sorting, a duplicate is below next, so repeated and out-of-range objects both end
        // here.
        if (g[size_t(i)] < next || g[size_t(i)] >= n) return 0;
        for (int32_t j = next; j < g[size_t(i)]; ++j) rank += Binomial(n - 1 - j, k - 1 - i);
        next = g[size_t(i)] + 1;
    }
    return int32_t(rank);
}

int32_t StepCounter(int32_t counter, int32_t total, bool forward) {
    if (forward) return counter < total ? counter + 1 : counter;
    return counter > 0 ? counter - 1 : counter;
}

std::vector<ttreenode> CountingTreeNodes(const ttreeshape& s, int32_t limit) {
    std::vector<ttreenode> nodes;
    if (limit <= 0 || s.k <= 0) return nodes;
    int64_t count = 1;
    int32_t leaf = 1;
    for (int32_t level = 1; level <= s.k; ++level) {
        // Once a branching is 0 the count stays 0 and the loop below is skipped, so the divisions
        // by b never meet a zero.
        count *= Branching(s, level - 1);
        for (int64_t m = 0; m < count; ++m) {
            if (int32_t(nodes.size()) >= limit) return nodes;
            // The node's choices are m's digits in the mixed radix of the branchings above it.
            std::vector<int32_t> digits(size_t(level), 0);
            int64_t rest = m;
            for (int32_t d = level - 1; d >= 0; --d) {
                const int32_t b = Branching(s, d);
                // The deepest level is the lowest digit. With n = 4, no repetition and level 2, m
                // = 5 gives 5 % 3 = 2 and then 1, so the digits are {1, 2}: object 1, then the
                // free object with index 2, which is 3.
                digits[size_t(d)] = int32_t(rest % b);
                rest /= b;
            }
            ttreenode node;
            node.level = level;
            node.path.resize(size_t(level));
            int64_t top = Top(s), bottom = Bottom(s), parentTop = top, parentBottom = bottom;
            for (int32_t d = 0; d < level; ++d) {
                const int32_t b = Branching(s, d), i = digits[size_t(d)];
                node.path[size_t(d)] = s.repetition ? i : UnusedObject(node.path, d, i, s.n);
                // Saved before the band narrows, so after the loop these hold the parent's band,
                // or the root's for level 1.
                parentTop = top;
                parentBottom = bottom;
                // The node takes slice i of b equal slices. In a band of 20 .. 200 with b = 3,
                // slice 1 is 80 .. 140 and its centre 110. One slice's end and the next one's
                // start use the same formula, so they meet without gaps.
                const int64_t t = (top * (b - i) + bottom * i) / b;
                const int64_t u = (top * (b - i - 1) + bottom * (i + 1)) / b;
                top = t;
                bottom = u;
            }
            node.x = LevelX(s, level);
            node.y = int32_t((top + bottom) / 2);
            node.parentX = level == 1 ? CountingRootX(s) : LevelX(s, level - 1);
            node.parentY = int32_t((parentTop + parentBottom) / 2);
            // Leaves form the last level, so their numbers follow the order of m.
            if (level == s.k) node.leaf = leaf++;
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

void DrawCountingTree(tcanvas& c, const ttreeshape& s, const std::vector<ttreenode>& nodes, const ttreedrawing& d) {
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(0, 0, c.Width(), c.Height()));
    c.Font.Name = "Arial";
    c.Font.SetBold(true);
    if (!d.title.empty()) {
        c.Font.Size = 11;
        c.TextOut(10, 10, d.title);
        c.Font.Size = 8;
    }
    const int r = CountingNodeRadius;
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    const int rx = CountingRootX(s), ry = CountingRootY(s);
    c.Ellipse(rx - r, ry - r, rx + r, ry + r);
    if (!d.showTree) return;
    const int th = c.TextHeight("h");
    for (const ttreenode& node : nodes) {
        // The line is drawn first so that the node's disc or letter covers its end.
        c.Pen.Color = clBlack;
        c.MoveTo(node.parentX, node.parentY);
        c.LineTo(node.x, node.y);
        const int32_t object = node.path.back();
        if (d.characters) {
            c.Brush.Color = clWhite;
            c.TextOut(node.x - 4, node.y - 5, ObjectLetter(object));
        } else {
            const TColor colour = ObjectColour(object);
            c.Pen.Color = colour;
            c.Brush.Color = colour;
            c.Ellipse(node.x - r, node.y - r, node.x + r, node.y + r);
            c.Pen.Color = clBlack;
        }
        if (node.leaf == 0) continue;
        if (d.groups) {
            const int32_t u = GroupNumber(node.path, s.n);
            // The brush colours the background of the text. GroupNumber counts from 0, as
            // selectedGroup does, and the label adds 1; the default of -1 matches no leaf.
            c.Brush.Color = u == d.selectedGroup ? clSilver : clWhite;
            c.TextOut(node.x + 5, node.y - th / 2, " " + std::to_string(u + 1) + " ");
        } else {
            c.Brush.Color = clWhite;
            c.TextOut(node.x + 10, node.y - th / 2, std::to_string(node.leaf));
        }
    }
    c.Brush.Color = clWhite;
}

}  // namespace stats
