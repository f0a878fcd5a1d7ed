/*
 * Draws the regular tree on a bitmap and checks both the pixels and the frames recorded while
 * drawing. Changes to the tree come first, then the count column is measured where counts are
 * shown, and DrawAt lays the tree out for a given size and draws it. The frames left behind by a
 * drawing are what HitTest answers from, so hits are tested after it. The later tests cover
 * scrolling, the table of outcomes, a copy drawn on a page, and the branch colours.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "stats/modules/trees/regulartree.h"
#include "testsupport/guiapp.h"

using namespace stats;

namespace {

// Counts exact matches only, so the blended pixels at the edges of smoothed text are left out. A
// null area means the whole picture; any other must lie inside it, since pixel is asked for each
// point.
int RegulartreedrawCountColour(const QImage& img, canvas::TColor c, QRect area = QRect())
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == want) ++n;
    return n;
}

// The tree is given the bitmap's canvas when it is constructed, so the bitmap has to be declared
// first.
class TreeDrawing : public ::testing::Test {
protected:
    canvas::tbitmap bitmap{900, 600};
    tboom tree{&bitmap.Canvas()};

    void SetUp() override
    {
        bitmap.Canvas().Font.Size = 10;
        // Text height and count column both depend on the font, so they are measured again after
        // its size is set.
        tree.MeasureTextHeight();
        tree.RecomputeCountColumn();
    }
    // LayoutScreen works from the available size, so it must run between setting that size and
    // drawing. ox and oy are how far the picture is scrolled.
    void DrawAt(int w, int h, int ox = 0, int oy = 0)
    {
        tree.availablewidth = w;
        tree.availableheight = h;
        tree.LayoutScreen();
        tree.Draw(ox, oy);
    }
};

}  // namespace

TEST_F(TreeDrawing, HiddenProbabilitiesDrawDotsAndNamesMidBranch)
{
    DrawAt(900, 600);
    const QImage& img = bitmap.Image();
    // Yellow fills the count boxes, and with the probabilities hidden there must be none.
    EXPECT_EQ(RegulartreedrawCountColour(img, canvas::clYellow), 0);
    EXPECT_GT(RegulartreedrawCountColour(img, canvas::clGreen), 50);
    EXPECT_GT(RegulartreedrawCountColour(img, canvas::clRed), 50);
    const ttak& r = *tree.root;
    // Without a count box a node is a mere 10 pixels wide.
    EXPECT_EQ(r.rightx - r.leftx, 10);
    const ttak& a = tree.Branch(0);
    const int w = bitmap.Canvas().TextWidth("A");
    // The name is centred between the parent's right edge and the child's left edge, and its frame
    // begins 5 pixels before the text.
    EXPECT_EQ(a.nameframe.Left + 5, (a.leftx + r.rightx - w) / 2);
    EXPECT_EQ(tree.totalcountframe, rtl::TRect());
    int branch = -1;
    // A frame is recorded for the hidden probability too, but its middle must not count as a hit,
    // or a value that is not shown could be picked.
    EXPECT_EQ(tree.HitTest((a.probabilityframe.Left + a.probabilityframe.Right) / 2,
                           (a.probabilityframe.Top + a.probabilityframe.Bottom) / 2, branch),
              tboom::ttarget::none);
    EXPECT_EQ(tree.HitTest(a.nameframe.Left + 2, a.nameframe.Top + 2, branch), tboom::ttarget::name);
    EXPECT_EQ(branch, 0);
}

TEST_F(TreeDrawing, CountBoxesWithProbabilitiesShown)
{
    tree.hideprobabilities = false;
    tree.branches = 3;
    tree.Rebuild();
    // Three branches bring other counts, so the column width has to be found again before the
    // layout uses it.
    tree.RecomputeCountColumn();
    DrawAt(900, 600);
    const QImage& img = bitmap.Image();
    EXPECT_GT(RegulartreedrawCountColour(img, canvas::clYellow), 200);
    EXPECT_GT(RegulartreedrawCountColour(img, canvas::clBlue), 50);  // the third branch
    const ttak& r = *tree.root;
    EXPECT_EQ(r.rightx - r.leftx, tree.countcolumnwidth);
    int widest = 0;
    // A std::function, because the lambda calls itself to reach the nodes below. It finds the
    // widest count text independently of the tree's own measuring.
    std::function<void(const ttak&)> walk = [&](const ttak& n) {
        widest = std::max(widest, bitmap.Canvas().TextWidth(n.counttext));
        for (auto& ch : n.children) walk(*ch);
    };
    walk(r);
    EXPECT_EQ(tree.countcolumnwidth, widest + 20);
    EXPECT_NE(tree.totalcountframe, rtl::TRect());
    int branch = -1;
    EXPECT_EQ(tree.HitTest(tree.totalcountframe.Left + 3, r.centrey, branch), tboom::ttarget::total);
    const ttak& c = tree.Branch(2);
    EXPECT_EQ(tree.HitTest(c.probabilityframe.Left + 3, c.probabilityframe.Top + 3, branch),
              tboom::ttarget::probability);
    EXPECT_EQ(branch, 2);
    EXPECT_EQ(tree.HitTest(tree.steplabelframe.Left + 2, tree.steplabelframe.Top + 2, branch), tboom::ttarget::label);
    // The edge is not inside.
    EXPECT_EQ(tree.HitTest(tree.steplabelframe.Left, tree.steplabelframe.Top + 2, branch), tboom::ttarget::none);
}

TEST_F(TreeDrawing, ATallWindowCentresTheTree)
{
    DrawAt(900, 600);
    const int maxh = tree.MaxTreeHeight();
    ASSERT_LT(maxh, 600);
    EXPECT_EQ(tree.treeheight, maxh);
    // The tree does not grow past its greatest height; the space left over is halved. With a
    // height of 400, the margin would be (600 - 400) / 2 = 100.
    EXPECT_EQ(tree.topmargin, (600 - maxh) / 2);
}

TEST_F(TreeDrawing, ANarrowWindowScrollsTheWholeTree)
{
    tree.steps = 5;
    tree.branches = 3;
    tree.hideprobabilities = false;
    tree.Rebuild();
    tree.RecomputeCountColumn();
    bitmap.SetSize(200, 150);
    tree.availablewidth = 200;
    tree.availableheight = 150;
    tree.LayoutScreen();
    // 243 outcomes do not fit into 200 by 150, so the picture takes the tree's smallest size and
    // extends beyond the window.
    EXPECT_EQ(tree.picturewidth, tree.MinTreeWidth());
    EXPECT_GT(tree.picturewidth, 200);
    EXPECT_EQ(tree.pictureheight, tree.MinTreeHeight());
    tree.Draw(0, 0);
    const ttak& a = tree.Branch(0);
    // Copied as numbers, because a is a reference and shows the new positions after the next
    // drawing.
    const int x0 = a.leftx, y0 = a.centrey;
    const rtl::TRect f0 = a.probabilityframe;
    tree.Draw(40, 30);
    // Drawing with an offset moves the recorded places too, so hits keep matching what is on
    // screen.
    EXPECT_EQ(a.leftx, x0 - 40);
    EXPECT_EQ(a.centrey, y0 - 30);
    EXPECT_EQ(a.probabilityframe.Left, f0.Left - 40);
    const ttak& leaf = *tree.root->children[2]->children[2]->children[2]->children[2]->children[2];
    EXPECT_EQ(leaf.pathname, "CCCCC");
    // Bands this narrow leave the texts out, but every frame is still recorded.
    EXPECT_LT(leaf.nameframe.Left, leaf.nameframe.Right);
}

TEST_F(TreeDrawing, TheTableListsEveryOutcome)
{
    tree.showtable = true;
    DrawAt(900, 600);
    EXPECT_EQ(tree.tableleft, tree.lastnodex + 5);
    EXPECT_EQ(tree.tableright, tree.resultcolumnright);  // probabilities hidden: one column
    tree.hideprobabilities = false;
    tree.shownumbers = false;
    tree.UpdateCounts();
    DrawAt(900, 600);
    // The second column is as wide as the first: from 700 to 780 for the outcomes, the table ends
    // at 2 * 780 - 700 = 860.
    EXPECT_EQ(tree.tableright, 2 * tree.resultcolumnright - tree.tableleft);
    // Black row lines and texts right of the nodes.
    EXPECT_GT(RegulartreedrawCountColour(bitmap.Image(), canvas::clBlack, QRect(tree.tableleft + 2, 0, tree.tableright - tree.tableleft - 4, 600)),
              200);
}

TEST_F(TreeDrawing, TheHandOutCopyTakesTheWindowsLabels)
{
    tree.EnterName(0, "Win");
    auto copy = tboom::CreateCopy(tree);
    EXPECT_EQ(copy->total, 1000);
    // The copy differs from its source on purpose: the source hides its probabilities, the copy
    // shows them, and the names come along.
    EXPECT_FALSE(copy->hideprobabilities);
    EXPECT_FALSE(copy->showtexts);
    EXPECT_TRUE(copy->steplabelprefix.empty());
    EXPECT_EQ(copy->Branch(0).name, "Win");
    canvas::tbitmap page(800, 1000);
    // The copy is drawn on the page, so canvas, page size and text height are set for it before
    // Rebuild and DrawPage.
    copy->canvas = &page.Canvas();
    copy->pagewidth = 800;
    copy->pageheight = 1000;
    copy->textheight = page.Canvas().TextHeight("H") / 2;
    copy->numbersincells = true;
    copy->Rebuild();
    page.Canvas().Brush.Color = canvas::clWhite;
    page.Canvas().FillRect(canvas::Rect(0, 0, 800, 1000));
    copy->DrawPage();
    // The margins come to a twentieth of the page: 800 / 20 = 40 across and 1000 / 20 = 50 down.
    EXPECT_EQ(copy->leftmargin, 40);
    EXPECT_EQ(copy->topmargin, 50);
    EXPECT_GT(RegulartreedrawCountColour(page.Image(), canvas::clYellow), 200);
    // The window's tree shows no probabilities: no probability frames on the page.
    EXPECT_EQ(RegulartreedrawCountColour(page.Image(), canvas::clBlack, QRect(copy->Branch(0).probabilityframe.Left,
                                                                copy->Branch(0).probabilityframe.Top, 3, 3)),
              0);
}

TEST(RegularTreePalette, TwelveColoursByBranch)
{
    EXPECT_EQ(RegularTreeColour(0), canvas::clGreen);
    EXPECT_EQ(RegularTreeColour(1), canvas::clRed);
    EXPECT_EQ(RegularTreeColour(2), canvas::clBlue);
    EXPECT_EQ(RegularTreeColour(11), canvas::clAqua);
    // Index 12 starts the palette again from the first colour, so a branch number past the end
    // still gets one.
    EXPECT_EQ(RegularTreeColour(12), canvas::clGreen);
}
