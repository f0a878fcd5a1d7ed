// The counting trees: breadth-first steps, leaf order and places, the unused objects and group
// numbers, the step counter's ends, and the trees drawn into images (node colours, letters, the
// selected group's leaves on silver, "Show tree" off).
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/combinatorics.h"
#include "stats/modules/experiments/combinatoricstree.h"

namespace stats {
namespace {

// Checks counting trees that are built as flat lists of nodes in breadth-first order and then
// painted onto images. Shape bundles the object count, length, repetition flag and leaf count with
// fixed 60 by 20 metrics, and the same shape goes to the node, size and drawing calls so that
// their positions agree. CountingTreeNodes with the shape alone gives the total, while a second
// argument limits the list to that many steps. The drawing test reads pixels and small crops at
// the coordinates stored in the nodes.
ttreeshape Shape(int32_t n, int32_t k, bool repetition, int32_t leaves) {
    ttreeshape s;
    s.n = n;
    s.k = k;
    s.repetition = repetition;
    s.leaves = leaves;
    s.metrics = {60, 20};
    return s;
}

TEST(CountingTree, ThreeColoursLengthThreeStepByStep) {
    const ttreeshape s = Shape(3, 3, false, 6);
    ASSERT_EQ(CountingTreeNodes(s), CountSequences(3, 3, false).totalNodes);
    // A limit above the total returns just the 3 + 6 + 6 = 15 nodes that exist.
    const std::vector<ttreenode> all = CountingTreeNodes(s, 1000);
    ASSERT_EQ(all.size(), 15u);
    for (int32_t step = 1; step <= 15; ++step) {
        const ttreenode& node = all[size_t(step - 1)];
        EXPECT_EQ(node.level, step <= 3 ? 1 : step <= 9 ? 2 : 3) << step;
        // Steps 1 to 9 are inner nodes with leaf 0; the last level starts at step 10, which is
        // leaf 1.
        EXPECT_EQ(node.leaf, step >= 10 ? step - 9 : 0) << step;
        EXPECT_EQ(CountingTreeNodes(s, step).size(), size_t(step));
    }
    // Leaves in lexicographic order, top to bottom, each path without repetition.
    const std::vector<std::vector<int32_t>> paths{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(all[9 + i].path, paths[i]);
        if (i > 0) {
            EXPECT_GT(all[9 + i].y, all[8 + i].y);
        }
    }
    // Each child hangs from its parent's place.
    for (const ttreenode& node : all)
        if (node.level > 1) {
            // A path is unique within its level, so dropping the last object picks out one parent
            // and found is set at most once.
            bool found = false;
            for (const ttreenode& parent : all)
                if (parent.level == node.level - 1 &&
                    std::vector<int32_t>(node.path.begin(), node.path.end() - 1) == parent.path)
                    found = parent.x == node.parentX && parent.y == node.parentY;
            EXPECT_TRUE(found);
        }
    EXPECT_TRUE(CountingTreeNodes(s, 0).empty());
    // The counter stays at 0 and at 15 instead of running past either end.
    EXPECT_EQ(StepCounter(0, 15, false), 0);
    EXPECT_EQ(StepCounter(15, 15, true), 15);
    EXPECT_EQ(StepCounter(7, 15, true), 8);
    EXPECT_EQ(StepCounter(7, 15, false), 6);
}

TEST(CountingTree, WithRepetitionAndMetrics) {
    const ttreeshape s = Shape(2, 3, true, 8);
    const std::vector<ttreenode> all = CountingTreeNodes(s, 100);
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all.back().path, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(all.back().leaf, 8);
    // Two spare rows and one spare column frame the tree: (8 + 2) * 20 = 200 and (3 + 1) * 60 =
    // 240.
    EXPECT_EQ(CountingTreeHeight(s), 200);
    EXPECT_EQ(CountingTreeWidth(s), 240);
    // 999 leaves would need 1001 * 20 = 20020 pixels, so the height stops at 6000.
    EXPECT_EQ(CountingTreeHeight(Shape(2, 3, true, 999)), 6000);
    // Wide columns when they fit, narrow ones otherwise; rows squeezed to the box, not below h1.
    EXPECT_EQ(CountingTreeMetrics(96, 24, 14, 14, 500, 400, 3, 6).columnWidth, 96);
    // Four columns of 96 take 384 pixels, which fits in 500 but not in 300.
    EXPECT_EQ(CountingTreeMetrics(96, 24, 14, 14, 300, 400, 3, 6).columnWidth, 24);
    EXPECT_EQ(CountingTreeMetrics(96, 24, 14, 14, 500, 400, 3, 6).rowHeight, 28);
    // 400 / (18 + 2) gives 20. With 6 leaves 400 / 8 = 50 is cut to 28, and with 998 the quotient
    // 0 is raised to 14.
    EXPECT_EQ(CountingTreeMetrics(96, 24, 14, 14, 500, 400, 3, 18).rowHeight, 20);
    EXPECT_EQ(CountingTreeMetrics(96, 24, 14, 14, 500, 400, 3, 998).rowHeight, 14);
}

TEST(CountingTree, UnusedObjectsAndGroupNumbers) {
    // Only as many leading entries as the second argument says count as used, so the zeros after
    // the 1 are ignored and 0 is still free.
    EXPECT_EQ(UnusedObject({1, 0, 0}, 1, 0, 3), 0);
    EXPECT_EQ(UnusedObject({1, 0, 0}, 1, 1, 3), 2);
    EXPECT_EQ(UnusedObject({1, 0, 0}, 2, 0, 3), 2);
    EXPECT_EQ(UnusedObject({1, 0, 2}, 3, 0, 3), 0);
    const tgroupmodel g = CountGroups(6, 3);
    for (size_t i = 0; i < g.groups.size(); ++i) {
        // The reversed group must give the same number, so the order of the objects plays no part.
        std::vector<int32_t> reversed(g.groups[i].rbegin(), g.groups[i].rend());
        EXPECT_EQ(GroupNumber(reversed, 6), int32_t(i));
    }
    EXPECT_EQ(GroupNumber({2, 2}, 4), 0);
}

// For Format_RGB32 pixel() returns full alpha, as qRgb does, so the whole 32-bit values can be
// compared.
int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

TEST(CountingTree, DrawsColoursLettersAndTheSelectedGroup) {
    ttreeshape s = Shape(3, 3, false, 6);
    QImage image(CountingTreeWidth(s), CountingTreeHeight(s), QImage::Format_RGB32);
    {
        canvas::tcanvas c(image);
        DrawCountingTree(c, s, CountingTreeNodes(s, 3), {});
    }
    const std::vector<ttreenode> level1 = CountingTreeNodes(s, 3);
    for (const ttreenode& node : level1) {
        // ObjectColour holds red in the lowest byte, so 0x0000FF has to become qRgb(255, 0, 0).
        const uint32_t bgr = ObjectColour(node.path.back());
        EXPECT_EQ(image.pixel(node.x, node.y), qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16));
    }

    // Only the root without "Show tree".
    ttreedrawing hidden;
    hidden.showTree = false;
    {
        canvas::tcanvas c(image);
        // The image still holds the coloured nodes of the first drawing, so white at a node also
        // proves that the background is repainted.
        DrawCountingTree(c, s, CountingTreeNodes(s, 15), hidden);
    }
    EXPECT_EQ(image.pixel(level1[0].x, level1[0].y), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(CountingRootX(s), CountingRootY(s)), qRgb(0, 0, 0));

    // Group page, 4 over 3, row 2 selected: its six leaves and no others on silver.
    s = Shape(4, 3, false, 24);
    QImage group(CountingTreeWidth(s), CountingTreeHeight(s), QImage::Format_RGB32);
    ttreedrawing d;
    d.groups = true;
    d.characters = true;
    d.selectedGroup = 2;
    d.title = "All possible variations";
    const std::vector<ttreenode> nodes = CountingTreeNodes(s, CountingTreeNodes(s));
    {
        canvas::tcanvas c(group);
        DrawCountingTree(c, s, nodes, d);
    }
    std::set<int32_t> silverRows;
    int leaves = 0;
    for (const ttreenode& node : nodes) {
        if (node.leaf == 0) continue;
        ++leaves;
        const bool selected = GroupNumber(node.path, 4) == 2;
        // The crop is 16 pixels high and rows are 20 apart, so silver from a neighbouring leaf's
        // label stays out of it.
        const QImage label = group.copy(node.x + 5, node.y - 8, 30, 16);
        EXPECT_EQ(CountColour(label, qRgb(0xC0, 0xC0, 0xC0)) > 0, selected) << node.leaf;
        if (selected) silverRows.insert(node.leaf);
    }
    EXPECT_EQ(leaves, 24);
    // One group of three objects has 3! = 6 orders, each a leaf of its own.
    EXPECT_EQ(silverRows.size(), 6u);
}

}  // namespace
}  // namespace stats
