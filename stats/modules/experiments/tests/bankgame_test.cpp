// The dice game against the bank: the game's phases and its label, players sharing a cell, a cell
// on all three dice, A-1 .. F-6 over every throw of three dice (exact and seeded, chi-square), the
// bank's gain of 17/216 a player a game, the tables, and the board with its dice.
#include "stats/modules/experiments/bankgame.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/modules/experiments/bankdraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

void Throw(tbankgame& g, int a, int b, int c) {
    g.dice = {a, b, c};
    g.Pay();
}

TEST(BankGame, AGameRunsItsThreePhasesAndLabelsThem) {
    rtl::SetRandSeed(143);
    tbankgame g;
    g.OrderedCells();
    g.Start();
    EXPECT_EQ(g.volgendeworp(), 0);
    EXPECT_EQ(g.label, "Game 1   Throw");
    EXPECT_EQ(g.dice[0], -1);
    EXPECT_EQ(g.GameCell(1, 1), "");
    EXPECT_EQ(g.volgendeworp(), 1);
    EXPECT_GE(g.dice[2], 0);
    EXPECT_EQ(g.label, "Game 1   Throw");
    EXPECT_EQ(g.volgendeworp(), 2);
    const std::string dice = std::to_string(g.dice[0] + 1) + "-" + std::to_string(g.dice[1] + 1) + "-" +
                             std::to_string(g.dice[2] + 1);
    EXPECT_EQ(g.label, "Game 1   Throw:" + dice);
    EXPECT_EQ(g.games, 1);
    EXPECT_EQ(g.phase, 0);
    g.volgendeworp();
    EXPECT_EQ(g.label, "Game 2   Throw");
    EXPECT_EQ(g.GameCell(0, 3), "C-3");
    EXPECT_EQ(g.GameCell(0, 7), "Bank");
    EXPECT_EQ(g.GameCell(1, 7), "");  // both bank columns 0 before the game is paid
    EXPECT_EQ(g.GameCell(2, 0), "Losses");
}

TEST(BankGame, PlayersOnOneCellWinAndLoseTogether) {
    tbankgame g;
    g.cells = {2, 2, 0, 1, 4, 5};
    g.Start();
    Throw(g, 2, 2, 2);
    EXPECT_EQ(g.matches[0], 3);
    EXPECT_EQ(g.matches[1], 3);
    EXPECT_EQ(g.balance[0], 3);  // a cell on all three dice wins 3
    EXPECT_EQ(g.GameCell(1, 1), "3");
    EXPECT_EQ(g.GameCell(2, 1), "0");
    EXPECT_EQ(g.GameCell(1, 3), "0");
    EXPECT_EQ(g.GameCell(2, 3), "1");
    EXPECT_EQ(g.losers, 4);
    EXPECT_EQ(g.paid, 6);
    EXPECT_EQ(g.bank, -2);
    Throw(g, 3, 3, 3);
    EXPECT_EQ(g.balance[0], 2);
    EXPECT_EQ(g.balance[1], 2);
    EXPECT_EQ(g.StatisticsCell(1, 1), "2");
    EXPECT_EQ(g.StatisticsCell(3, 2), "2");  // C lost twice
    EXPECT_EQ(g.StatisticsCell(7, 1), "4");  // the bank at -2 + 6
    EXPECT_EQ(g.StatisticsCell(7, 2), "0");
    EXPECT_EQ(g.StatisticsCell(7, 0), "Bank");
}

// With A-1 .. F-6 each die matches one player: every game pays out 3, and the bank's result of
// the game (losers - 3) is 0, +1 or +2 in 120, 90 and 6 of the 216 throws.
TEST(BankGame, OnSixDifferentCellsEveryGamePaysThree) {
    tbankgame g;
    g.OrderedCells();
    std::array<int, 3> exact{};
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                Throw(g, a, b, c);
                ASSERT_EQ(g.paid, 3);
                ++exact[size_t(g.losers - 3)];
            }
    EXPECT_EQ(exact, (std::array<int, 3>{120, 90, 6}));

    rtl::SetRandSeed(216);
    g.Start();
    const int games = 30000;
    std::array<int, 3> seen{};
    for (int n = 0; n < 3 * games; ++n) {
        g.volgendeworp();
        if (g.phase == 0) ++seen[size_t(g.losers - 3)];
    }
    double chi = 0;
    for (int k = 0; k < 3; ++k) {
        const double e = games * exact[size_t(k)] / 216.0;
        chi += (seen[size_t(k)] - e) * (seen[size_t(k)] - e) / e;
    }
    EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared_distribution<double>(2), 0.999));
}

TEST(BankGame, TheBankGainsSeventeenIn216APlayerAGame) {
    // Exact for one player over the 216 throws.
    tbankgame g;
    g.cells.fill(0);
    int64_t bank = 0;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                g.Start();
                Throw(g, a, b, c);
                bank += g.bank;
            }
    EXPECT_EQ(bank, 6 * 17);  // six players on one cell
    // Seeded, random cells: within three standard errors.
    rtl::SetRandSeed(17);
    g.RandomCells();
    g.Start();
    const int games = 50000;
    for (int n = 0; n < games; ++n) {
        g.volgendeworp();
        g.volgendeworp();
        g.volgendeworp();
    }
    // One player's result: +1 (125/216), -1 (75/216), -2 (15/216), -3 (1/216) for the bank.
    const double mean = 17.0 / 216, square = (125 + 75 + 4 * 15 + 9) / 216.0;
    const double sd = std::sqrt(square - mean * mean);
    // The six players are not independent: bound by the sum of their spreads.
    EXPECT_NEAR(double(g.bank) / games, 6 * mean, 3 * 6 * sd / std::sqrt(double(games)));
}

TEST(BankGame, TheBoardShowsThePlayersAndTheDiceOnTheirCells) {
    tbankgame g;
    g.OrderedCells();
    g.cells[1] = 0;  // B joins A on cell 1
    g.dice = {4, 4, 0};
    canvas::tbitmap b(650, 400);
    const tbankboard board = tekenautos(g, b.Canvas(), 650, 400);
    EXPECT_EQ(board.u, 100);
    EXPECT_EQ(board.q, 100);
    // A at the top left of cell 1, B at its top right.
    EXPECT_LT(board.players[0].Left, board.players[1].Left);
    EXPECT_EQ(board.players[0].Top, board.players[1].Top);
    EXPECT_EQ(b.Canvas().Pixel(board.players[0].Left + 3, (board.players[0].Top + board.players[0].Bottom) / 2),
              canvas::clYellow);
    // The two dice on cell 5: the first 1 pixel in, the second 33 from the right; the third on cell 1.
    EXPECT_EQ(board.dice[0].X, board.CellLeft(4) + 1);
    EXPECT_EQ(board.dice[1].X, board.CellLeft(4) + 200 - 33);
    EXPECT_EQ(board.dice[2].X, board.CellLeft(0) + 1);
    EXPECT_EQ(board.dice[0].Y, 2 * 100 + 100 - 16);
    EXPECT_EQ(b.Canvas().Pixel(board.dice[0].X + 16, board.dice[0].Y + 16), canvas::clBlack);  // the five's middle pip
}

}  // namespace
}  // namespace stats
