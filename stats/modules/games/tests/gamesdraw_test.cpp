#include <gtest/gtest.h>

#include <QImage>

#include "stats/app/settings.h"
#include "testsupport/guiapp.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gamesfile.h"

using namespace stats;

namespace {

class GameDrawing : public ::testing::Test {
protected:
    tinstelobject profile;
    QImage image{1200, 900, QImage::Format_RGB32};
    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override { CurrentProfile = nullptr; }
};

int CountColour(const QImage& img, canvas::TColor c)
{
    const QRgb want = qRgb(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == want) ++n;
    return n;
}

}  // namespace

TEST_F(GameDrawing, TheLayoutStacksEndNodesInBands)
{
    canvas::tcanvas c(image);
    SetGameTreeFont(c);
    tgamesboom t(false);
    LayoutGameTree(t, c);
    const int32_t D = (c.TextHeight("H") + 1) / 2 + 2;
    EXPECT_EQ(t.D, D);
    EXPECT_EQ(t.root->rangetop, 0);
    EXPECT_EQ(t.root->rangebottom, 48 * D);
    // Every level one column further right, children centred on their ranges.
    const tgamestak& a = *t.root->children[0];
    EXPECT_GT(a.x, t.root->xright);
    EXPECT_EQ(a.y, (a.rangetop + a.rangebottom) / 2);
    EXPECT_EQ(t.root->noderect.Right - t.root->noderect.Left, D);

    tgamesboom lone(true);
    LayoutGameTree(lone, c);
    EXPECT_EQ(lone.root->rangetop, 0);
    EXPECT_EQ(lone.root->rangebottom, 6 * D);
    EXPECT_EQ(lone.root->y, 3 * D);
}

TEST_F(GameDrawing, InformationSetsInOneColumnMoveApart)
{
    canvas::tcanvas c(image);
    SetGameTreeFont(c);
    tgamesboom t(false);
    // Two sets in the column of the four lowest decision nodes, their ranges overlapping.
    tgamestak* n[4] = {t.root->children[0]->children[0].get(), t.root->children[0]->children[1].get(),
                       t.root->children[1]->children[0].get(), t.root->children[1]->children[1].get()};
    auto link = [](tgamestak* a, tgamestak* b) {
        a->links.push_back(b);
        b->links.push_back(a);
    };
    link(n[0], n[2]);
    link(n[1], n[3]);
    LayoutGameTree(t, c);
    EXPECT_EQ(n[0]->x, n[2]->x);
    EXPECT_EQ(n[1]->x, n[3]->x);
    EXPECT_EQ(n[1]->x - n[0]->x, 2 * (t.W2 / 2));
    // The end nodes stay where they were.
    tgamesboom plain(false);
    LayoutGameTree(plain, c);
    EXPECT_EQ(n[0]->children[0]->x, plain.root->children[0]->children[0]->children[0]->x);
}

TEST_F(GameDrawing, HitsAreStrictlyInsideAndNeverTheRootsBranch)
{
    canvas::tcanvas c(image);
    SetGameTreeFont(c);
    tgamesboom t(false);
    LayoutGameTree(t, c);
    ComputeGameExtents(t, c);
    tgamestak& a = *t.root->children[0];
    const rtl::TRect nr = a.noderect;
    ASSERT_TRUE(HitTestGameTree(t, (nr.Left + nr.Right) / 2, (nr.Top + nr.Bottom) / 2));
    EXPECT_EQ(t.hitnode, &a);
    EXPECT_EQ(t.hitkind, hitNode);
    // On the border: nothing there.
    EXPECT_FALSE(HitTestGameTree(t, nr.Left, (nr.Top + nr.Bottom) / 2) && t.hitnode == &a && t.hitkind == hitNode);
    // A branch name.
    ASSERT_TRUE(HitTestGameTree(t, a.labelrect.Left + 1, a.labelrect.Bottom - 1));
    EXPECT_EQ(t.hitkind, hitBranchName);
    // A payoff of an end node, with its index.
    tgamestak& e = *a.children[1]->children[1];
    const rtl::TRect pr = e.payoffs[2].rect;
    ASSERT_TRUE(HitTestGameTree(t, pr.Left + 1, pr.Top + 1));
    EXPECT_EQ(t.hitnode, &e);
    EXPECT_EQ(t.hitkind, hitPayoff);
    EXPECT_EQ(t.hitpayoff, 2);
    // The root's label and line rectangles answer nothing of the root.
    t.root->labelrect = {-1000, -1000, 1000, 1000};
    t.root->linerect = t.root->labelrect;
    if (HitTestGameTree(t, 0, 0)) {
        EXPECT_NE(t.hitnode, t.root.get());
    }
}

TEST_F(GameDrawing, TheExampleTreeIsDrawnInThePlayersColours)
{
    canvas::tcanvas c(image);
    SetGameTreeFont(c);
    tgamesboom t(false);
    LayoutGameTree(t, c);
    FitGameScroll(t, c, 20, 20, 1200, 1200, 900);
    PaintGameTree(t, c, 0, 0, {});
    const QImage& img = *c.Image();
    EXPECT_GT(CountColour(img, 0x0000FF), 100);  // Player 1's squares, red
    EXPECT_GT(CountColour(img, 0xFF0000), 100);  // Player 2's, blue
    EXPECT_GT(CountColour(img, 0x000000), 100);  // end nodes
    // An equilibrium shown greys the branches not chosen.
    t.PrepareStrategies();
    t.SolveBackward(true);
    t.inductionshown = false;
    t.nashshown = true;
    PaintGameTree(t, c, 0, 0, {});
    EXPECT_GT(CountColour(*c.Image(), 0xC0C0C0), 100);
}

TEST_F(GameDrawing, AReadTreeIsDrawnAsTheOneWritten)
{
    canvas::tcanvas c(image);
    SetGameTreeFont(c);
    tgamesarray set(false);
    set.trees[0]->PrepareStrategies();  // the node labels show the information sets
    LayoutGameTree(*set.trees[0], c);
    FitGameScroll(*set.trees[0], c, 20, 20, 1200, 1200, 900);
    PaintGameTree(*set.trees[0], c, 0, 0, {});
    const QImage before = c.Image()->copy();
    stream::MemoryStream m;
    SaveGamesSet(set, m);
    m.Seek(0);
    auto back = ReadGamesSet(m, "x.games");
    tgamesboom& b = *back->trees[0];
    b.root->ResolvePlayers();
    b.root->LinkParents();
    b.PrepareStrategies();
    ASSERT_TRUE(b.layoutneeded);  // the window lays a read tree out before it draws it
    LayoutGameTree(b, c);
    FitGameScroll(b, c, 20, 20, 1200, 1200, 900);
    PaintGameTree(b, c, 0, 0, {});
    EXPECT_EQ(*c.Image(), before);
}
