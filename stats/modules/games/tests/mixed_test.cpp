// The two-by-two game: the default game's coefficients, equilibrium and texts, the marks, the
// edits the window hands over, the pictures' geometry, the ".mixed" document and the game made
// from a tree.
#include "stats/modules/games/mixed.h"

#include <QImage>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/records/streamrecords.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gametree.h"
#include "stats/modules/games/mixeddraw.h"

namespace stats {
namespace {

// Checks the two-by-two game against hand-worked values, starting in nearly each test from the
// default game with Compute already run. The payoffs sit in M[row][column][player]; Compute turns
// them into a bilinear form D·xy + A·x + B·y + C for each player, and the equilibrium, the marks
// and the texts are read from that. Tests that change a payoff through SetText call Compute again
// before reading results. The later tests draw pages and then hit-test the rectangles the drawing
// left in the game, save and reload the document, and build a game from a tree.
std::unique_ptr<tmixed> Default()
{
    auto g = tmixed::CreateWithDefaults();
    g->Compute();
    return g;
}

// Player 1's payoffs all equal: D1 = 0.
std::unique_ptr<tmixed> FlatRowPlayer()
{
    // Only player 1's payoffs are overwritten; player 2 keeps the defaults, so x* can still be
    // found while y* cannot.
    auto g = Default();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            g->M[size_t(i)][size_t(j)][0].SetText("3");
    // SetText changes the payoff alone, so the coefficients and marks are worked out anew here.
    g->Compute();
    return g;
}

TEST(MixedGame, DefaultCoefficientsEquilibriumAndMarks)
{
    auto g = Default();
    // Order D, A, B, C for each player. Player 1's payoffs 5, 7, 8, 6 give D = 5 - 7 - 8 + 6 = -4,
    // A = 7 - 6 = 1, B = 8 - 6 = 2 and C = 6; player 2's 9, 1, 2, 4 give 10, -3, -2 and 4.
    const char* const want[2][4] = {{"-4", "1", "2", "6"}, {"10", "-3", "-2", "4"}};
    for (size_t k = 0; k < 2; ++k) {
        const tbreuk* got[4] = {&*g->D[k], &*g->A[k], &*g->B[k], &*g->C[k]};
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(got[c]->exact);
            EXPECT_EQ(got[c]->numerator, std::stoi(want[k][c])) << k << c;
            EXPECT_EQ(got[c]->denominator, 1);
        }
    }
    ASSERT_TRUE(g->HasEquilibrium());
    // Each player's mix makes the other indifferent: y* = -A1/D1 = 1/4 comes from player 1's
    // payoffs, x* = -B2/D2 = 2/10 = 1/5 from player 2's.
    EXPECT_EQ(g->ystar->displaytext, "1/4");
    EXPECT_EQ(g->xstar->displaytext, "1/5");
    // At y* the x terms of player 1 cancel, leaving 2 · 1/4 + 6 = 6.5; at x* the y terms of player
    // 2 cancel, leaving -3 · 1/5 + 4 = 3.4.
    EXPECT_EQ(g->equilibriumtexts[0], "6.5");
    EXPECT_EQ(g->equilibriumtexts[1], "3.4");
    // A cell with both payoffs marked would be a pure equilibrium; the default game has none.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_FALSE(g->M[size_t(i)][size_t(j)][0].mark && g->M[size_t(i)][size_t(j)][1].mark) << i << j;
    // Player 1 prefers row 2 in column 1 (8 > 5) and row 1 in column 2 (7 > 6).
    EXPECT_TRUE(g->M[1][0][0].mark);
    EXPECT_FALSE(g->M[0][0][0].mark);
    EXPECT_TRUE(g->M[0][1][0].mark);
}

TEST(MixedGame, EqualPayoffsAreBothMarkedAndAFlatPlayerHasNoIndifference)
{
    auto g = FlatRowPlayer();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_TRUE(g->M[size_t(i)][size_t(j)][0].mark);
    // The fraction object exists even without a solution; its valid flag tells that D1 = 0 left
    // nothing to divide by.
    ASSERT_TRUE(g->ystar);
    EXPECT_FALSE(g->ystar->valid);
    EXPECT_FALSE(g->HasEquilibrium());
    // With no equilibrium the move is refused by its return value.
    EXPECT_FALSE(g->MoveToEquilibrium());
}

TEST(MixedGame, IndifferenceAtTheEdgesIsValid)
{
    // A1 = 0 gives y* = 0; A1 = -D1 gives y* = 1.
    struct Case {
        const char *m11, *m12, *m21, *m22;
        // With 5, 6, 8, 6 the sums are A1 = 6 - 6 = 0 and D1 = -3, so y* = 0; with 8, 7, 8, 6 they
        // are A1 = 1 and D1 = -1, so y* = 1. Both ends of 0..1 count as valid.
        const char* ystar;
    } cases[] = {{"5", "6", "8", "6", "0"}, {"8", "7", "8", "6", "1"}};
    for (const Case& c : cases) {
        auto g = Default();
        g->M[0][0][0].SetText(c.m11);
        g->M[0][1][0].SetText(c.m12);
        g->M[1][0][0].SetText(c.m21);
        g->M[1][1][0].SetText(c.m22);
        g->Compute();
        ASSERT_TRUE(g->ystar);
        EXPECT_TRUE(g->ystar->valid) << c.ystar;
        EXPECT_EQ(g->ystar->displaytext, c.ystar);
    }
}

TEST(MixedGame, FormulaTexts)
{
    // The expected strings are compared letter for letter, double spaces included. A coefficient
    // of 1 is not written: player 2's payoff 1 appears as x(1-y).
    auto g = Default();
    struct Case {
        int player;
        std::string product, expanded, collected;
    } cases[] = {
        {0, "= 5xy + 7x(1-y) + 8(1-x)y + 6(1-x)(1-y)", "= 5xy + 7x -  7xy + 8y -  8xy + 6 -  6x -  6y + 6xy",
         "=  -  4xy + x + 2y + 6"},
        {1, "= 9xy + x(1-y) + 2(1-x)y + 4(1-x)(1-y)", "= 9xy + x - xy + 2y -  2xy + 4 -  4x -  4y + 4xy",
         "=  10xy -  3x -  2y + 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g->ProductFormulaText(c.player), c.product);
        EXPECT_EQ(g->ExpandedFormulaText(c.player), c.expanded);
        EXPECT_EQ(g->CollectedFormulaText(c.player), c.collected);
    }
    // A zero payoff has no term in the product and expanded forms.
    g->EnterText(1, "0");
    EXPECT_EQ(g->ProductFormulaText(0), "= 7x(1-y) + 8(1-x)y + 6(1-x)(1-y)");
    EXPECT_EQ(g->ExpandedFormulaText(0).find("xy + 7x"), std::string::npos);
}

TEST(MixedGame, WorkedSolution)
{
    auto g = Default();
    // Each indifference line sets the opponent's formula at 0 equal to that at 1: for player 1, 2y
    // + 6 = -4y + 1 + 2y + 6 gives 4y = 1.
    const std::vector<std::string> lines = WorkedSolutionLines(*g);
    const std::vector<std::string> want = {
        "Calculation equilibrium point",
        "",
        "EP1(x,y) =  -  4xy + x + 2y + 6",
        "EP1(0,y) = EP1(1,y) implies 2y + 6 =  -  4y+ 1 + 2y + 6",
        "This means y = 1/4",
        "",
        "EP2(x,y) =  10xy -  3x -  2y + 4",
        "EP2(x,0) = EP2(x,1) implies -  3x + 4 =  10x -  3x -  2 + 4",
        "This means x = 1/5",
        "",
        "The equilibrium point is  (1/5 ; 1/4)",
        "Expected value is  ( 6.5 ; 3.4 )",
    };
    EXPECT_EQ(lines, want);
    auto flat = FlatRowPlayer();
    // The flat game keeps the first ten positions, with "No solution" standing where y would be
    // given; the last two lines need both probabilities.
    const std::vector<std::string> none = WorkedSolutionLines(*flat);
    EXPECT_EQ(none[4], "No solution");
    EXPECT_EQ(none.size(), 10u);  // no equilibrium lines at the end
}

TEST(MixedGame, RichLinePieces)
{
    // Text outside the braces and text inside them alternate, so two groups between three letters
    // give five pieces; style 2 is a subscript and 3 a superscript.
    const auto p = SplitRichLine("a{\\sub 12}b{\\sup 34}c");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].text, "a");
    EXPECT_EQ(p[1].text, "12");
    EXPECT_EQ(p[1].style, 2);
    EXPECT_EQ(p[2].text, "b");
    EXPECT_EQ(p[3].text, "34");
    EXPECT_EQ(p[3].style, 3);
    EXPECT_EQ(p[4].text, "c");
    EXPECT_EQ(SplitRichLine("plain").size(), 1u);
}

TEST(MixedGame, EditsOfPayoffsProbabilitiesAndNames)
{
    // Payoff fields run 1 to 8 by row, then column, then player: 2 is M[0][0][1], 4 is M[0][1][1]
    // and 8 is M[1][1][1]. The probabilities and names have identifiers of their own.
    auto g = Default();
    EXPECT_TRUE(g->EnterText(mixX, "30%"));
    g->MakeProbabilityTexts();
    EXPECT_EQ(g->x.displaytext, "3/10");
    EXPECT_EQ(g->notx.displaytext, "7/10");
    // Entering the complement sets the probability itself: 1 - 0.25 = 0.75.
    EXPECT_TRUE(g->EnterText(mixNotY, "0.25"));
    EXPECT_DOUBLE_EQ(double(g->y.value), 0.75);
    // Outside 0..1 or not a number: nothing changes.
    EXPECT_FALSE(g->EnterText(mixX, "1.5"));
    EXPECT_FALSE(g->EnterText(mixX, "abc"));
    EXPECT_FALSE(g->EnterText(2, "x"));
    EXPECT_EQ(g->x.numerator, 3);
    EXPECT_EQ(g->M[0][0][1].displaytext, "9");
    EXPECT_TRUE(g->EnterText(2, "-3"));
    EXPECT_EQ(g->M[0][0][1].displaytext, "- 3");
    EXPECT_TRUE(g->EnterText(mixFirstRowName + 3, "Far right"));
    EXPECT_EQ(g->names[3], "Far right");
    // Puts player 2's payoff back to 9, since with -3 the equilibrium would no longer be at x =
    // 1/5.
    ASSERT_TRUE(g->EnterText(2, "9"));
    ASSERT_TRUE(g->MoveToEquilibrium());
    EXPECT_EQ(g->x.numerator, 1);
    EXPECT_EQ(g->notx.displaytext, "4/5");
}

TEST(MixedGame, PointersDragWithinTheSquare)
{
    auto g = Default();
    // The square spans 100 to 500 across and 100 to 300 down. x grows upwards and y grows to the
    // left, so the top edge is x = 1 and the left edge y = 1.
    g->gamesquare = tmixedsquare{100, 300, 500, 100};
    g->DragRowPointer(20);
    EXPECT_EQ(g->x.value, 1);
    g->DragRowPointer(900);
    EXPECT_EQ(g->x.value, 0);
    EXPECT_EQ(g->notx.value, 1);
    // (300 - 250) / 200 = 0.25; positions beyond an edge are held at 0 or 1.
    g->DragRowPointer(250);
    EXPECT_DOUBLE_EQ(double(g->x.value), 0.25);
    g->DragColumnPointer(-40);
    EXPECT_EQ(g->y.value, 1);
    g->DragColumnPointer(2000);
    EXPECT_EQ(g->y.value, 0);
    // (500 - 400) / 400 = 0.25.
    g->DragColumnPointer(400);
    EXPECT_DOUBLE_EQ(double(g->y.value), 0.25);
}

TEST(MixedGame, NeighbourSignsAndHolders)
{
    auto g = Default();
    // At (x*, y*) neither player gains by a small step.
    g->CompareNeighbours(0.2L, 0.25L);
    for (uint8_t s : g->signs)
        EXPECT_EQ(s, 1);
    g->EvaluateAtPointers();  // x = 1/3, y = 1/2
    EXPECT_NEAR(double(g->EV1), (5 + 7) / 6.0 + (8 + 6) / 3.0, 1e-15);
    // The row values weigh a row by y alone: (5 + 7) / 2 = 6 for the upper and (8 + 6) / 2 = 7 for
    // the lower.
    EXPECT_EQ(g->rowvalue[0][0].displaytext, "6");
    EXPECT_EQ(g->rowvalue[1][0].displaytext, "7");
    EXPECT_NEAR(double(g->expected[1].value), double(g->EV2), 1e-15);
}

TEST(MixedGame, PagesPlaceTheirItemsForTheHitTest)
{
    auto g = Default();
    canvas::tbitmap page(700, 400);
    page.Canvas().Font.Size = 10;
    // Drawing must come before the hit tests, because it fills in the square and the item
    // rectangles they look at.
    DrawMixedGamePage(*g, page.Canvas(), true);
    const tmixedsquare& q = g->gamesquare;
    EXPECT_LT(q.left, q.right);
    EXPECT_LT(q.top, q.bottom);
    auto centre = [](const rtl::TRect& r) { return std::pair<int, int>{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    auto [px, py] = centre(g->M[1][1][1].rect);
    EXPECT_EQ(MixedHitTest(*g, px, py), 8);
    auto [nx, ny] = centre(g->namerects[2]);
    EXPECT_EQ(MixedHitTest(*g, nx, ny), mixFirstRowName + 2);
    auto [rx, ry] = centre(g->rowpointerrect);
    EXPECT_EQ(MixedHitTest(*g, rx + 5, ry), mixRowPointer);
    EXPECT_EQ(MixedHitTest(*g, q.left + 1, q.bottom - 1), mixNone);
    // The column pointer stands at y = 1/2, the row pointer at x = 1/3.
    EXPECT_EQ((g->columnpointerrect.Left + g->columnpointerrect.Right) / 2, int(std::lround((q.left + q.right) / 2.0)));
    EXPECT_EQ((g->rowpointerrect.Top + g->rowpointerrect.Bottom) / 2,
              int(std::lround(q.top / 3.0 + q.bottom * 2 / 3.0)));
    // The pointers are drawn in the players' colours, the discs in blue on the square's edges.
    const QImage& img = page.Image();
    EXPECT_EQ(img.pixel(g->rowpointerrect.Left + 5, (g->rowpointerrect.Top + g->rowpointerrect.Bottom) / 2), qRgb(255, 0, 0));
    // The disc at x* = 1/5 lies a fifth of the way up from the bottom, hence the weights 0.2 for
    // the top and 0.8 for the bottom.
    const int ex = int(std::lround(q.top * 0.2 + q.bottom * 0.8));
    EXPECT_EQ(img.pixel(q.left, ex), qRgb(0, 0, 255));

    canvas::tbitmap algebra(700, 353);
    DrawMixedAlgebraPage(*g, algebra.Canvas());
    EXPECT_LT(g->algebrasquare.left, g->algebrasquare.right);
    canvas::tbitmap tree(418, 241);
    DrawMixedTree(*g, tree.Canvas());
    // The row player's upper branch passes (75, 90) in red.
    int red = 0;
    // A band of nine rows is scanned, so the test does not hang on the exact row the slanted line
    // crosses.
    for (int y = 86; y <= 94; ++y)
        red += tree.Image().pixel(75, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 0);
}

TEST(MixedGame, DocumentRoundTrip)
{
    auto g = Default();
    g->EnterText(1, "- 3");
    g->EnterText(4, "30%");
    // A decimal close to 1/3 must come back as 0.333 and not be turned into the fraction; y, left
    // at its default, must still read 1/2.
    g->EnterText(mixX, "0.3333333");
    g->EnterText(mixFirstRowName, "Top");
    g->MakeProbabilityTexts();
    stream::MemoryStream m;
    g->SaveToStream(m);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    m.Seek(0);
    auto back = tmixed::LoadFromStream(m);
    back->Compute();
    back->MakeProbabilityTexts();
    EXPECT_DOUBLE_EQ(double(back->M[0][0][0].value), -3);
    EXPECT_EQ(back->M[0][0][0].displaytext, "- 3");
    EXPECT_EQ(back->M[0][1][1].displaytext, "3/10");
    EXPECT_EQ(back->M[0][1][1].numerator, 3);
    EXPECT_EQ(back->M[0][1][1].denominator, 10);
    EXPECT_EQ(back->x.displaytext, "0.333");
    EXPECT_EQ(back->y.displaytext, "1/2");
    EXPECT_EQ(back->noty.displaytext, "1/2");
    EXPECT_EQ(back->names, (std::array<std::string, 4>{"Top", "Down", "Left", "Right"}));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(back->M[size_t(i)][size_t(j)][size_t(k)].value, g->M[size_t(i)][size_t(j)][size_t(k)].value);

    // Cut anywhere, or with bytes after it: refused.
    const std::vector<uint8_t> bytes = m.Bytes();
    // Starts at a cut of 0, so the empty stream is covered too.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        stream::MemoryStream part(bytes.data(), cut);
        EXPECT_THROW(tmixed::LoadFromStream(part), stream::read_error) << cut;
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    stream::MemoryStream extra(longer);
    EXPECT_THROW(tmixed::LoadFromStream(extra), stream::read_error);

    // The process id in the name keeps test runs at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("mixed_" + std::to_string(::getpid()) + ".mixed");
    g->SaveToFile(path.string());
    EXPECT_EQ(tmixed::CreateFromFile(path.string())->names[0], "Top");
    std::filesystem::remove(path);
}

TEST(MixedGame, TheCurrentGameIsReplacedAndHandedBack)
{
    auto first = tmixed::CreateWithDefaults();
    tmixed* raw = first.get();
    // Ownership passes in and the previous game comes out, possibly null; the second call puts
    // that one back, so the test leaves the current game as it found it.
    auto before = ReplaceCurrentMixedGame(std::move(first));
    EXPECT_EQ(CurrentMixedGame(), raw);
    auto back = ReplaceCurrentMixedGame(std::move(before));
    EXPECT_EQ(back.get(), raw);
}

TEST(MixedGame, MadeFromATwoByTwoTree)
{
    tgamesboom t(true);
    t.root->playernumber = 1;
    const int pay[2][2][2] = {{{3, 1}, {0, 2}}, {{1, 0}, {2, 4}}};
    for (int i = 0; i < 2; ++i) {
        tgamestak* n = t.root->AddChild(i == 0 ? "T" : "B");
        n->playernumber = 2;
        for (int j = 0; j < 2; ++j) {
            // The lower row's branches are named in small letters, which shows that the column
            // names are taken from the upper row.
            tgamestak* e = n->AddChild(j == 0 ? (i == 0 ? "L" : "l") : (i == 0 ? "R" : "r"));
            // Three slots, because index 0 belongs to no player here and players 1 and 2 use 1 and
            // 2.
            e->payoffs.resize(3);
            for (int k = 0; k < 2; ++k)
                e->payoffs[size_t(k + 1)].SetText(std::to_string(pay[i][j][k]) + ".0");
        }
    }
    auto g = MixedGameFromTree(t);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->names, (std::array<std::string, 4>{"T", "B", "L", "R"}));
    g->Compute();
    EXPECT_EQ(g->M[1][1][1].displaytext, "4");
    EXPECT_TRUE(g->M[1][1][1].exact);
    EXPECT_EQ(g->x.displaytext, "1/3");
    // With one answer missing the tree is no longer two by two, and the result is null.
    t.root->children[1]->children.pop_back();
    EXPECT_FALSE(MixedGameFromTree(t));
}

}  // namespace
}  // namespace stats
