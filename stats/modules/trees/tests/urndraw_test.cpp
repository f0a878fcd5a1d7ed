// The urn tree's picture: the layout's bands and columns, branches and labels in their colours,
// the yellow boxes, the table, a picture that widens, and drawing only the visible part.
#include <gtest/gtest.h>

#include <QImage>

#include "stats/modules/trees/urn.h"
#include "testsupport/guiapp.h"

using namespace stats;

namespace {

int UrndrawCountColour(const QImage& img, canvas::TColor c, QRect area = QRect())
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == want) ++n;
    return n;
}

class UrnDrawing : public ::testing::Test {
protected:
    canvas::tbitmap bitmap{900, 600};
    std::unique_ptr<tvaas> urn;

    void SetUp() override
    {
        bitmap.Canvas().Font.Size = 10;
        bitmap.Canvas().Font.SetBold(true);
        urn = std::make_unique<tvaas>(&bitmap);
    }
    void DrawAt(int w, int h, int sx = 0, int sy = 0)
    {
        urn->availablewidth = w;
        urn->availableheight = h;
        urn->Layout(sx, sy);
        urn->Draw();
    }
    void Rebuild(int32_t draws, bool combined)
    {
        urn->draws = draws;
        urn->combined = combined;
        urn->Build();
    }
};

}  // namespace

TEST_F(UrnDrawing, SplitBandsHalveAndColumnsStepRight)
{
    DrawAt(900, 600);
    const tvaas& m = *urn;
    EXPECT_EQ(m.h, bitmap.Canvas().TextHeight("H") / 2);
    EXPECT_EQ(m.margin, bitmap.Canvas().TextWidth("34 ") + 2 * m.h);
    // 8 rows: between 4h and 8h a row, so the tree takes the window's height.
    EXPECT_EQ(m.Rows(), 8);
    EXPECT_EQ(m.MinTreeHeight(), 32 * m.h);
    EXPECT_EQ(m.MaxTreeHeight(), 64 * m.h);
    const tedge& r = m.Root();
    for (const auto& e : m.nodes) {
        if (e->child1) {
            EXPECT_EQ(e->child1->bandtop, e->bandtop);
            EXPECT_EQ(e->child1->x, e->x + m.margin + m.step);
        }
        if (e->child2) {
            EXPECT_EQ(e->child2->bandbottom, e->bandbottom);
        }
        EXPECT_EQ(e->branchx, e->x + m.margin);
    }
    EXPECT_EQ(r.middle, (r.bandtop + r.bandbottom) / 2);
    const QImage& img = bitmap.Image();
    EXPECT_GT(UrndrawCountColour(img, canvas::clRed), 200);
    EXPECT_GT(UrndrawCountColour(img, canvas::clGreen), 200);
    EXPECT_EQ(UrndrawCountColour(img, canvas::clYellow), 0);
    // A colour change draws in the new colour; nothing was built for it.
    const int builds = m.builds;
    urn->colour1 = canvas::clBlue;
    urn->Draw();
    EXPECT_EQ(UrndrawCountColour(bitmap.Image(), canvas::clRed), 0);
    EXPECT_GT(UrndrawCountColour(bitmap.Image(), canvas::clBlue), 200);
    EXPECT_EQ(m.builds, builds);
}

TEST_F(UrnDrawing, CombinedLevelsShareTheHeightAndBoxesShowTheNodes)
{
    Rebuild(3, true);
    urn->nodelabels = true;
    DrawAt(900, 600);
    const tvaas& m = *urn;
    const tedge& r = m.Root();
    for (const auto& e : m.nodes) {
        const int levelsize = e->level + 1;
        const int band = (r.bandbottom - r.bandtop);
        if (e->level > 0) {
            EXPECT_EQ(e->bandtop, r.bandtop + e->levelindex * band / levelsize);
        }
    }
    EXPECT_GT(UrndrawCountColour(bitmap.Image(), canvas::clYellow), 10 * 100);
    // Without replacement the levels shrink past the smaller colour's count.
    urn->withreplacement = false;
    Rebuild(7, true);
    EXPECT_EQ(m.LevelSize(4), 4);
    EXPECT_EQ(m.LevelSize(7), 1);
    DrawAt(900, 600);
    const tedge& root = m.Root();
    for (const auto& e : m.nodes) {
        if (e->level == 7) {
            EXPECT_EQ(e->bandbottom - e->bandtop, root.bandbottom - root.bandtop);
        }
    }
}

TEST_F(UrnDrawing, TheTableListsTheLeavesTopToBottomWithoutTheirBoxes)
{
    urn->nodelabels = true;
    urn->fractions = true;
    urn->showtable = true;
    DrawAt(900, 600);
    const tvaas& m = *urn;
    const auto leaves = m.Leaves();
    ASSERT_EQ(leaves.size(), 8u);
    const char* order[] = {"RRR", "RRG", "RGR", "RGG", "GRR", "GRG", "GGR", "GGG"};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(leaves[i]->path, order[i]);
    EXPECT_EQ(m.highestleaf, leaves.front()->middle);
    EXPECT_EQ(m.lowestleaf, leaves.back()->middle);
    EXPECT_GT(m.tableleft, leaves.front()->branchx);
    EXPECT_GT(m.tableright, m.tableseparator);
    // The root's band leaves the header's room.
    EXPECT_EQ(m.Root().bandtop, m.yoffset + 3 * m.h);
    EXPECT_GE(m.highestleaf - 5 * m.h, m.Root().bandtop - 3 * m.h);
    // No yellow right of the leaves' branch starts: the leaves have no boxes.
    const QImage& img = bitmap.Image();
    const QRect leafside(leaves.front()->branchx, 0, 900 - leaves.front()->branchx, 600);
    EXPECT_EQ(UrndrawCountColour(img, canvas::clYellow, leafside), 0);
    EXPECT_GT(UrndrawCountColour(img, canvas::clYellow), 100);
    // The rows' discs are in the leaves' colours: RRR's row is red, GGG's green.
    const QRect rrr(m.tableleft, leaves.front()->middle - m.h, m.tableseparator - m.tableleft, 2 * m.h);
    const QRect ggg(m.tableleft, leaves.back()->middle - m.h, m.tableseparator - m.tableleft, 2 * m.h);
    EXPECT_GT(UrndrawCountColour(img, canvas::clRed, rrr), 20);
    EXPECT_EQ(UrndrawCountColour(img, canvas::clGreen, rrr), 0);
    EXPECT_GT(UrndrawCountColour(img, canvas::clGreen, ggg), 20);
    EXPECT_EQ(UrndrawCountColour(img, canvas::clRed, ggg), 0);
    // The combined tree's rows give the counts drawn.
    Rebuild(3, true);
    DrawAt(900, 600);
    const auto lattice = m.Leaves();
    ASSERT_EQ(lattice.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lattice[i]->drawn1, 3 - int(i));
}

TEST_F(UrnDrawing, ANarrowViewScrollsAndAWideDrawingWidensThePicture)
{
    Rebuild(6, false);
    urn->showtable = true;
    urn->nodelabels = true;
    urn->fractions = true;
    DrawAt(300, 200);
    const tvaas& m = *urn;
    // The narrow view's step, or wider where the nodes' boxes need it.
    EXPECT_EQ(m.step, std::max(300 / 15, m.LabelledStep(bitmap.Canvas())));
    EXPECT_GT(m.LabelledStep(bitmap.Canvas()), 300 / 15);
    EXPECT_EQ(m.treeheight, m.MinTreeHeight());
    EXPECT_EQ(m.pictureheight, m.MinTreeHeight());
    // The table runs past the room kept for it; the picture takes it in.
    EXPECT_GE(m.picturewidth, m.tableright + 20);
    EXPECT_EQ(m.picturewidth, m.rightmost + 20);
    // Scrolled, the same picture moves by the scroll position.
    const int x = m.Root().child2->x, y = m.Root().child2->middle, right = m.tableright;
    DrawAt(300, 200, 50, 400);
    EXPECT_EQ(m.Root().child2->x, x - 50);
    EXPECT_EQ(m.Root().child2->middle, y - 400);
    EXPECT_EQ(m.tableright, right - 50);
    EXPECT_EQ(bitmap.Width(), 300);
    EXPECT_EQ(bitmap.Height(), 200);
    // A large view: the tree at its highest, centred.
    Rebuild(2, false);
    urn->showtable = false;
    DrawAt(900, 600);
    EXPECT_EQ(m.treeheight, m.MaxTreeHeight());
    EXPECT_EQ(m.yoffset, (600 - m.MaxTreeHeight()) / 2);
    EXPECT_EQ(m.picturewidth, 900);
}

TEST_F(UrnDrawing, BranchLabelsStandOnWhite)
{
    urn->branchlabels = true;
    urn->draws = 1;
    urn->Build();
    DrawAt(900, 600);
    const tvaas& m = *urn;
    const tedge& r = m.Root();
    const tedge& c = *r.child1;
    const int w = bitmap.Canvas().TextWidth("42.9%");
    const int px = r.branchx + 2 * (c.x - r.branchx) / 3, py = r.middle + 2 * (c.middle - r.middle) / 3;
    const QImage& img = bitmap.Image();
    // The label's cell is white behind its black text, though the red branch runs through it.
    const QRect cell(px - w / 2, py - m.h, w, 2 * m.h);
    EXPECT_GT(UrndrawCountColour(img, canvas::clBlack, cell), 20);
    EXPECT_EQ(UrndrawCountColour(img, canvas::clRed, cell.adjusted(1, 1, -1, -1)), 0);
}

// Without replacement, three draws, probabilities on the branches and at the nodes: along each
// branch the node's box, the branch's disc and its label stand apart, the label clear of the
// next node; the picture widens to hold them.
TEST_F(UrnDrawing, BranchAndNodeLabelsKeepApartAlongTheBranches)
{
    urn->withreplacement = false;
    urn->branchlabels = true;
    urn->nodelabels = true;
    Rebuild(3, false);
    DrawAt(900, 600);
    const tvaas& m = *urn;
    canvas::tcanvas& c = bitmap.Canvas();
    for (const auto& e : m.nodes) {
        if (e->IsLeaf()) continue;
        const int boxright = e->branchx + c.TextWidth(m.NodeText(*e)) + 7;
        for (const bool colour1 : {true, false}) {
            const tedge* child = colour1 ? e->child1 : e->child2;
            ASSERT_NE(child, nullptr);
            const int dx = child->x - e->branchx;
            const int disc = e->branchx + dx / 3;
            const int w = c.TextWidth(m.BranchText(*e, colour1));
            const int labelleft = e->branchx + 2 * dx / 3 - w / 2, labelright = labelleft + w;
            EXPECT_LT(boxright, disc - m.h) << "the box covers the branch's disc";
            EXPECT_GT(labelleft, disc + m.h) << "the label runs into the disc";
            EXPECT_LT(labelright, child->x) << "the label runs into the next node";
        }
    }
}
