// The mixed-equilibrium search over the normal form of two-player trees built as a pupil builds
// them: player 1 moves, player 2 answers without seeing the move.
#include "stats/modules/games/mixedsearch.h"

#include <gtest/gtest.h>

#include "stats/modules/games/gametree.h"

namespace stats {
namespace {

using tmatrix = std::vector<std::vector<int>>;

// A simultaneous game of whole payoffs: a (player 1) and b (player 2), rows player 1's strategies.
std::unique_ptr<tgamesboom> Simultaneous(const tmatrix& a, const tmatrix& b, int shift = 0)
{
    auto texts = [shift](const tmatrix& m) {
        std::vector<std::vector<std::string>> t;
        for (const auto& row : m) {
            t.emplace_back();
            for (int v : row)
                t.back().push_back(std::to_string(v + shift));
        }
        return t;
    };
    return SimultaneousGameTree(texts(a), texts(b));
}

TEST(MixedSearch, MatchingPenniesHasOneEquilibrium)
{
    auto t = Simultaneous({{2, 0}, {0, 2}}, {{0, 2}, {2, 0}});
    const auto found = MixedStrategies(*t);
    ASSERT_EQ(found.size(), 1u);
    const tlosop& s = *found[0];
    ASSERT_EQ(s.probabilities1.size(), 2u);
    ASSERT_EQ(s.probabilities2.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(double(s.probabilities1[size_t(k)]), 0.5, 1e-12);
        EXPECT_NEAR(double(s.probabilities2[size_t(k)]), 0.5, 1e-12);
    }
    EXPECT_NEAR(double(s.payoffs[1]), 1, 1e-12);
    EXPECT_NEAR(double(s.payoffs[2]), 1, 1e-12);
    EXPECT_EQ(s.payoffs[0], 0);
    EXPECT_TRUE(s.marks[1] && s.marks[2] && !s.marks[0]);
}

TEST(MixedSearch, NegativeExpectedPayoffsAndPureGamesGiveNothing)
{
    // The same pennies five lower: the expected payoffs would be -4.
    EXPECT_TRUE(MixedStrategies(*Simultaneous({{2, 0}, {0, 2}}, {{0, 2}, {2, 0}}, -5)).empty());
    // A coordination game with one dominant equilibrium, and a prisoner's dilemma.
    EXPECT_TRUE(MixedStrategies(*Simultaneous({{3, 1}, {2, 0}}, {{3, 2}, {1, 0}})).empty());
    EXPECT_TRUE(MixedStrategies(*Simultaneous({{3, 0}, {5, 1}}, {{3, 5}, {0, 1}})).empty());
}

TEST(MixedSearch, RockPaperScissorsShiftedToPositivePayoffs)
{
    const tmatrix a = {{1, 0, 2}, {2, 1, 0}, {0, 2, 1}};
    tmatrix b = a;
    for (auto& row : b)
        for (int& v : row)
            v = 2 - v;
    auto t = Simultaneous(a, b);
    const auto found = MixedStrategies(*t);
    ASSERT_EQ(found.size(), 1u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(double(found[0]->probabilities1[size_t(k)]), 1.0 / 3, 1e-12);
        EXPECT_NEAR(double(found[0]->probabilities2[size_t(k)]), 1.0 / 3, 1e-12);
    }
    EXPECT_NEAR(double(found[0]->payoffs[1]), 1, 1e-12);
}

TEST(MixedSearch, PlayerTwoMixesOverMoreStrategiesThanPlayerOne)
{
    // Player 1 has two strategies, player 2 three; at the equilibrium player 2 mixes its first two.
    const tmatrix a = {{3, 0, 1}, {0, 3, 1}};
    const tmatrix b = {{0, 3, 0}, {3, 0, 0}};
    auto t = Simultaneous(a, b);
    const auto found = MixedStrategies(*t);
    ASSERT_FALSE(found.empty());
    for (const auto& s : found) {
        EXPECT_EQ(s->probabilities2.size(), 3u);
        EXPECT_NEAR(double(s->probabilities1[0]), 0.5, 1e-12);
        EXPECT_NEAR(double(s->probabilities2[0] + s->probabilities2[1] + s->probabilities2[2]), 1, 1e-12);
        EXPECT_NEAR(double(s->payoffs[2]), 1.5, 1e-12);
    }
}

TEST(MixedSearch, ThreePlayersAreRefused)
{
    auto t = Simultaneous({{2, 0}, {0, 2}}, {{0, 2}, {2, 0}});
    t->players.push_back(std::make_unique<tspeler>("Player 3", 0));
    EXPECT_TRUE(MixedStrategies(*t).empty());
}

}  // namespace
}  // namespace stats
