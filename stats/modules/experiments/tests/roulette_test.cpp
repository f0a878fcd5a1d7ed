// The roulette model: the anchor rule and the covered numbers per kind of bet, the colours, the
// throws on 0 and 00, stakes above the assets, players out from the start, the last ruin ending
// the game, the bank's bar, and the bank's edge per unit stake exact over the pockets and seeded.
#include "stats/modules/experiments/roulette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {
namespace {

std::vector<int> Numbers(const tcovered& c) {
    std::vector<int> v;
    for (int n = 0; n <= 36; ++n)
        if (c.test(size_t(n))) v.push_back(n);
    return v;
}

TEST(Roulette, TheAnchorRuleAndTheNumbersEachBetCovers) {
    struct tcase {
        int kind, clicked, anchor;
        std::vector<int> covered;
    };
    const tcase cases[] = {
        {0, 17, 17, {17}},
        {1, 6, 5, {5, 6}},
        {1, 4, 4, {4, 5}},
        {2, 35, 32, {32, 35}},
        {3, 8, 7, {7, 8, 9}},
        {4, 36, 32, {32, 33, 35, 36}},
        {4, 1, 1, {1, 2, 4, 5}},
        {5, 35, 31, {31, 32, 33, 34, 35, 36}},
        {5, 14, 13, {13, 14, 15, 16, 17, 18}},
        {6, 30, 25, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
        {7, 11, 2, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}},
        {9, 19, 19, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
    };
    for (const tcase& c : cases) {
        EXPECT_EQ(bepaaleerste(c.kind, c.clicked), c.anchor) << c.kind << " on " << c.clicked;
        EXPECT_EQ(Numbers(CoveredNumbers(c.kind, c.clicked)), c.covered) << c.kind << " on " << c.clicked;
    }
    EXPECT_EQ(bepaaleerste(11, 5), -1);
    // Odd or even, and the colours: eighteen numbers each, 24 in colour 1 and 16 in colour 2.
    EXPECT_EQ(Numbers(CoveredNumbers(8, 7)).front(), 1);
    EXPECT_EQ(Numbers(CoveredNumbers(8, 8)).back(), 36);
    const tcovered one = CoveredNumbers(10, 1), two = CoveredNumbers(10, 2);
    EXPECT_EQ(one.count(), 18u);
    EXPECT_EQ(two.count(), 18u);
    EXPECT_TRUE(one.test(24));
    EXPECT_FALSE(one.test(16));
    EXPECT_TRUE(two.test(16));
    EXPECT_EQ((one & two).count(), 0u);
    EXPECT_EQ(BetHint(1, 4), "two vertical:4,5");
    // The table: column c holds 3c + 1 .. 3c + 3.
    EXPECT_EQ(TableNumber(0, 0), 1);
    EXPECT_EQ(TableNumber(11, 2), 36);
}

TEST(Roulette, AKindChangedKeepsItsAnchorMadeAnewAndAClickMovesIt) {
    troulette r;
    r.players[0].kind = 0;
    r.players[0].anchor = 36;
    r.SetKind(1, 5);  // six
    EXPECT_EQ(r.players[0].anchor, 31);
    r.Choose(1, 35);
    EXPECT_EQ(r.players[0].anchor, 31);
    r.SetKind(1, 4);  // four, from 31
    EXPECT_EQ(Numbers(r.Covered(1)), (std::vector<int>{31, 32, 34, 35}));
}

TEST(Roulette, ZerosTakeEveryStakeAndDoubleZeroShowsAsSuch) {
    troulette one(false), two(true);
    rtl::SetRandSeed(3);
    bool sawdouble = false;
    for (int i = 0; i < 20000; ++i) {
        const int a = one.DrawPocket(), b = two.DrawPocket();
        ASSERT_TRUE(a >= 0 && a <= 36);
        ASSERT_TRUE(b >= -1 && b <= 36);
        sawdouble |= b == DoubleZero;
    }
    EXPECT_TRUE(sawdouble);

    for (int kind = 0; kind < RouletteBetKinds; ++kind) two.players[size_t(kind % 10)].kind = kind;
    two.Start();
    EXPECT_FALSE(two.Throw(DoubleZero));
    EXPECT_EQ(two.PocketText(), "00");
    for (const troulettePlayer& p : two.players) EXPECT_EQ(p.assets, RouletteAssets - RouletteStake);
    EXPECT_EQ(two.bank, 10 * RouletteStake);
    two.Throw(0);
    EXPECT_EQ(two.PocketText(), "0");
    EXPECT_EQ(two.players[0].assets, RouletteAssets - 2 * RouletteStake);
}

TEST(Roulette, StakesAboveTheAssetsAndPlayersOutFromTheStart) {
    troulette r;
    for (auto& p : r.players) {
        p.kind = 0;
        p.anchor = 7;
    }
    r.players[0].assets = 5;
    r.players[0].stake = 10;
    r.players[1].assets = 0;
    r.Start();
    EXPECT_FALSE(r.Throw(7));
    EXPECT_EQ(r.players[0].assets, 5 + 5 * 35);  // the whole assets staked and won
    EXPECT_EQ(r.players[1].assets, 0);           // sat out
    EXPECT_EQ(r.players[1].ruin, 0);
    EXPECT_EQ(r.inthegame, 9);
    EXPECT_FALSE(r.Bar(2, 1000).visible);
    EXPECT_EQ(r.RuinText(2), "");
    EXPECT_EQ(r.Bar(1, 1000).width, 180 / 4);
    EXPECT_EQ(r.Bar(3, 20).width, 20);  // held to the limit
}

TEST(Roulette, TheLastRuinEndsTheGameInItsOwnThrow) {
    troulette r;
    for (auto& p : r.players) {
        p.kind = 8;  // odd
        p.anchor = 1;
        p.assets = 20;
        p.stake = 10;
    }
    r.players[9].kind = 0;
    r.players[9].anchor = 2;
    r.Start();
    EXPECT_FALSE(r.Throw(4));      // the odd players lose 10, player 10 loses 10
    EXPECT_FALSE(r.Throw(2));      // player 10 wins 350, the others are ruined by an uncovered number
    EXPECT_EQ(r.players[0].ruin, 2);
    EXPECT_EQ(r.RuinText(1), "after 2  throws.");
    EXPECT_EQ(r.inthegame, 1);
    r.players[9].assets = 10;
    EXPECT_TRUE(r.Throw(0));       // ruined by a zero, the same as by a number
    EXPECT_EQ(r.players[9].ruin, 3);
    EXPECT_EQ(r.RuinedPlayers(), 10);
    EXPECT_EQ(r.throws, 3);
    r.Clear(300, 10);
    EXPECT_EQ(r.ThrowsText(), "...");
    EXPECT_EQ(r.bank, 0);
    EXPECT_EQ(r.players[9].ruin, 0);
}

TEST(Roulette, TheBanksBarTurnsRedOnceItHasPaidOutMore) {
    troulette r;
    EXPECT_FALSE(r.Bar(0, 500).visible);
    r.bank = 400;
    EXPECT_EQ(r.Bar(0, 500).width, 100);
    EXPECT_FALSE(r.Bar(0, 500).red);
    r.bank = -350;
    const troulettebar b = r.Bar(0, 500);
    EXPECT_TRUE(b.visible);
    EXPECT_TRUE(b.red);
    EXPECT_EQ(b.width, 87);  // |-350 div 4|, truncated towards zero
}

// Per unit stake the bank gains 1/37 with one zero and 2/38 with two, whatever the bet: exact
// over the pockets, for every kind and every anchor.
TEST(Roulette, TheBanksEdgeIsTheSameForEveryBet) {
    for (bool twozeros : {false, true}) {
        const int pockets = twozeros ? 38 : 37;
        for (int kind = 0; kind < RouletteBetKinds; ++kind)
            for (int n = 1; n <= 36; ++n) {
                troulette r(twozeros);
                r.players[0].kind = kind;
                r.players[0].anchor = bepaaleerste(kind, n);
                for (size_t i = 1; i < r.players.size(); ++i) r.players[i].assets = 0;
                r.players[0].assets = 1000000;
                r.players[0].stake = 1;
                r.Start();
                for (int k = 0; k < pockets; ++k) r.Throw(k - (twozeros ? 1 : 0));
                EXPECT_EQ(r.bank, twozeros ? 2 : 1) << kind << " " << n;
            }
    }
}

TEST(Roulette, ASeededRunKeepsTheBanksEdgeWithinThreeStandardErrors) {
    rtl::SetRandSeed(140);
    troulette r(false);
    for (int i = 0; i < RoulettePlayers; ++i) {
        r.players[size_t(i)].kind = i;
        r.players[size_t(i)].anchor = bepaaleerste(i, 13);
        r.players[size_t(i)].assets = int64_t(1) << 40;
        r.players[size_t(i)].stake = 1;
    }
    r.Start();
    const int throws = 200000;
    for (int t = 0; t < throws; ++t) r.Throw();
    // The bank's result of one throw, pocket by pocket: its mean and spread (the bets of one
    // throw are not independent).
    double mean = 0, square = 0;
    for (int pocket = 0; pocket <= 36; ++pocket) {
        double result = 0;
        for (int kind = 0; kind < RoulettePlayers; ++kind)
            result += pocket != 0 && CoveredNumbers(kind, 13).test(size_t(pocket)) ? -RoulettePayout(kind) : 1;
        mean += result / 37;
        square += result * result / 37;
    }
    EXPECT_NEAR(mean, 10.0 / 37, 1e-12);
    const double expected = mean * throws, se = std::sqrt((square - mean * mean) * throws);
    EXPECT_NEAR(double(r.bank), expected, 3 * se);
}

}  // namespace
}  // namespace stats
