// The free tree's layout and pictures: the tidy layout, label places, margins, the table, red
// incomplete branches and the printed page.
#include <gtest/gtest.h>

#include <QImage>

#include "stats/modules/trees/freetree.h"
#include "testsupport/guiapp.h"
#include "testsupport/pixels.h"

using namespace stats;

namespace {

// A null area means the whole picture. Other areas are clipped to the picture first, because
// QImage::copy fills what lies outside with pixels of its own.
int CountColour(const QImage& img, canvas::TColor c, QRect area = QRect())
{
    return testsupport::CountColour(area.isNull() ? img : img.copy(area.intersected(img.rect())), c);
}

// Lays out the two-step example tree on a 900 by 600 bitmap. The available size and the margins
// have to be set before KeepMargins, which places the tree by them.
struct FreeTreeDrawing : ::testing::Test {
    canvas::tbitmap bitmap{900, 600};
    std::unique_ptr<tfreeboom> t;
    void SetUp() override
    {
        bitmap.Canvas().Font.Name = "Arial";
        bitmap.Canvas().Font.Size = 10;
        t = tfreeboom::Create(2, 2, &bitmap.Canvas());
        t->rootcount = 100;
        t->availablewidth = 900;
        t->availableheight = 600;
        t->leftmargin = 60;
        t->topmargin = 20;
        t->UpdateRoot();
        t->FormatTree();
        t->KeepMargins();
    }
    tfreetak& N(std::vector<int> path) const
    {
        tfreetak* n = t->root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
    QImage Drawn()
    {
        t->Draw(0, 0);
        return bitmap.Image();
    }
};

// Right and Bottom of a TRect lie just outside it, so width and height are plain differences.
// QRect's constructor from two corners would include the last column and row.
QRect Q(const rtl::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

TEST_F(FreeTreeDrawing, TheTidyLayoutStacksLeavesAndCentresParents)
{
    const int32_t h = t->h;
    // Neighbouring leaves are four text heights apart, and the next line shows the same gap
    // between leaves of different parents.
    EXPECT_EQ(N({0, 1}).y - N({0, 0}).y, 4 * h);
    EXPECT_EQ(N({1, 0}).y - N({0, 1}).y, 4 * h);
    EXPECT_EQ(N({0}).y, (N({0, 0}).y + N({0, 1}).y) / 2);
    EXPECT_EQ(N({0}).x, N({1}).x);
    EXPECT_EQ(N({0, 0}).x, N({1, 1}).x);
    EXPECT_EQ(N({0}).dx, 2 * t->columnwidth / 3);
    // Kept two margins from the edges.
    EXPECT_EQ(t->left, 2 * t->leftmargin);
    EXPECT_EQ(t->top, 2 * t->topmargin);
    // Dragged past the left edge, it jumps back.
    t->root->x = -300;
    t->KeepMargins();
    EXPECT_EQ(t->left, 2 * t->leftmargin);
    // A dragged node takes its subtree along.
    const int32_t y = N({1, 1}).y;
    // dx and dy are offsets from the parent, and Measure turns them into positions. Moving one
    // node by 25 therefore moves its whole subtree without touching the children's own offsets.
    N({1}).dy += 25;
    t->Measure();
    EXPECT_EQ(N({1, 1}).y, y + 25);
}

TEST_F(FreeTreeDrawing, NamesAtAThirdProbabilitiesAtTwoThirds)
{
    auto middle = [](const rtl::TRect& r) { return (r.Left + r.Right) / 2; };
    // Measure updates the frames in the existing nodes, so these two references stay good
    // throughout the test.
    tfreetak& p = N({0});
    tfreetak& c = N({0, 0});
    t->Measure();
    const int32_t alone = middle(c.nameframe);
    EXPECT_NEAR(alone, (p.rightx + c.x) / 2, 2);
    EXPECT_TRUE(c.probabilityframe.Right == c.probabilityframe.Left);
    t->showprobabilities = true;
    t->hideprobabilities = false;
    t->Measure();
    // The branch line runs from p.rightx to c.x. From 100 to 220, say, a label alone sits at 160,
    // while name and probability together sit at 140 and 180. Two pixels are allowed for rounding.
    EXPECT_NEAR(middle(c.nameframe), p.rightx + (c.x - p.rightx) / 3, 2);
    EXPECT_NEAR(middle(c.probabilityframe), p.rightx + 2 * (c.x - p.rightx) / 3, 2);
    t->shownames = false;
    t->Measure();
    EXPECT_NEAR(middle(c.probabilityframe), (p.rightx + c.x) / 2, 2);
    // The hit test finds them.
    ASSERT_TRUE(t->HitTest(middle(c.probabilityframe), (c.probabilityframe.Top + c.probabilityframe.Bottom) / 2));
    // A hit is reported through the tree's own fields: hitnode is the node the branch leads to,
    // and hitpart is 2 on its probability and 1 on the node itself.
    EXPECT_EQ(t->hitnode, &c);
    EXPECT_EQ(t->hitpart, 2);
    ASSERT_TRUE(t->HitTest(c.x + 5, c.y));
    EXPECT_EQ(t->hitpart, 1);
    EXPECT_FALSE(t->HitTest(1, 1));
}

TEST_F(FreeTreeDrawing, TheTableStartsRightOfTheLeavesAndShowsDotsForIncompleteOnes)
{
    t->showtable = true;
    t->showprobabilities = true;
    t->hideprobabilities = false;
    // The table and the probabilities change the space needed, so the layout is made again before
    // the margins are restored.
    t->FormatTree();
    t->KeepMargins();
    int32_t rightmost = 0;
    for (auto p : std::vector<std::vector<int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) rightmost = std::max(rightmost, N(p).x);
    EXPECT_GE(t->tableleft, rightmost + 15);
    EXPECT_GT(t->tableright, t->resultcolumnright);
    QImage complete = Drawn();
    EXPECT_EQ(CountColour(complete, canvas::clRed), 0);
    // Text is smoothed: its ink is every dark pixel.
    auto ink = [](const QImage& img, QRect area) {
        int n = 0;
        area = area.intersected(img.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++n;
        return n;
    };
    // A strip 24 pixels high around the first leaf's row, inside the second table column and kept
    // clear of the lines at its sides.
    const QRect values(t->resultcolumnright + 1, N({0, 0}).y - 12, t->tableright - t->resultcolumnright - 2, 24);
    const int valueink = ink(complete, values);
    EXPECT_GT(valueink, 20);
    // Red's branches no longer add up: red, and "..." in place of the values.
    N({0, 0}).SetProbabilityText("2/3");
    t->RecomputeAll();
    t->Measure();
    QImage incomplete = Drawn();
    EXPECT_GT(CountColour(incomplete, canvas::clRed), 30);
    // Dots leave less ink than a number but more than none, which tells them from an empty cell.
    EXPECT_LT(ink(incomplete, values), valueink);
    EXPECT_GT(ink(incomplete, values), 0);
    // The unaffected side stays black.
    EXPECT_EQ(CountColour(incomplete, canvas::clRed, QRect(0, N({1}).y - 2, 900, 600)), 0);
}

TEST_F(FreeTreeDrawing, ABranchWithoutANameHasNoOutcomeLabel)
{
    N({1}).name.clear();
    // The labels are built from the names here, so a changed name shows in them only after this
    // call.
    t->SetDepths();
    EXPECT_TRUE(N({1}).outcomelabel.empty());
    EXPECT_EQ(N({1, 0}).outcomelabel, "GO");  // kept from before
    N({1}).name = "Blue";
    t->SetDepths();
    EXPECT_EQ(N({1, 0}).outcomelabel, "BO");
}

TEST_F(FreeTreeDrawing, CountBoxesAndThePrintedPage)
{
    t->shownumbers = true;
    t->FormatTree();
    t->KeepMargins();
    QImage screen = Drawn();
    EXPECT_GT(CountColour(screen, canvas::clYellow, Q(N({0, 0}).countframe)), 50);
    EXPECT_GT(CountColour(screen, canvas::clBlack, Q(N({0, 0}).countframe)), 5);
    // Columns line up behind the widest count.
    EXPECT_EQ(N({0, 0}).x, N({1, 0}).x);
    // The page: the whole tree scaled into it.
    canvas::tbitmap page(1200, 1600);
    page.Canvas().Brush.Color = canvas::clWhite;
    page.Canvas().FillRect(rtl::TRect{0, 0, 1200, 1600});
    page.Canvas().Font.Size = 10;
    // DrawPage draws on whatever canvas the tree points to. The screen's canvas is put back
    // afterwards, because the page is local to this test and the tree outlives it.
    canvas::tcanvas* screencanvas = t->canvas;
    t->canvas = &page.Canvas();
    t->pagewidth = 1200;
    t->pageheight = 1600;
    t->DrawPage();
    t->canvas = screencanvas;
    // The left margin is repeated on the right: a tree reaching from 120 to 680 counts as 800 wide
    // and is scaled by 1200 / 800 = 1.5.
    EXPECT_NEAR(double(t->printscalex), 1200.0 / (t->right + t->left), 1e-9);
    EXPECT_GT(CountColour(page.Image(), canvas::clYellow), 1000);
    EXPECT_GT(CountColour(page.Image(), canvas::clBlack), 1000);
}
