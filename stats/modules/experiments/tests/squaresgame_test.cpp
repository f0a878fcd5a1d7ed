// The Squares game: the doubles rule, the jail squares, the cards that move the token (back three
// onto a ledger square, Mill Lane counting a pass), the decks' cycles, the Fast catch-up counted
// in turns, the output, and 10^6 seeded throws against the stationary distribution of a Markov
// chain coded apart (square and doubles in a row, the cards drawn at random).
#include "stats/modules/experiments/squaresgame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/rtl/rtl.h"

namespace stats {
namespace {

// A game whose decks hold no moving card at all, so only the dice move the token.
tsquaresgame Quiet() {
    tsquaresgame g;
    // A dealt card has a place from 1 to 16, and place 1 is drawn first. Place 0 is outside that
    // range, so these cards stay out of the draw until a test gives one a real place.
    g.chance.positions.fill(0);
    g.ledger.positions.fill(0);
    return g;
}

TEST(SquaresGame, ADoubleSixFromTheWaterTowerPassesGoAndKeepsTheTurn) {
    tsquaresgame g = Quiet();
    g.position = 28;
    g.Throw(6, 6, true);
    // 28 + 12 = 40 wraps to 0, and landing exactly on Go already counts as a pass.
    EXPECT_EQ(g.position, 0);
    EXPECT_EQ(g.passes, 1);
    EXPECT_EQ(g.turns, 1);
    EXPECT_EQ(g.doubles, 1);
    EXPECT_EQ(g.visits[0], 1);
    g.Throw(1, 2, true);
    EXPECT_EQ(g.turns, 1) << "the same player throws again";
    EXPECT_EQ(g.doubles, 0);
    // The path runs through the whole turn: the start, then each stop of both throws. The next
    // turn begins a new path at the square where the token stands.
    EXPECT_EQ(g.path, (std::vector<int>{28, 0, 3}));
    g.Throw(1, 2, true);
    EXPECT_EQ(g.turns, 2);
    EXPECT_EQ(g.path, (std::vector<int>{3, 6}));
}

TEST(SquaresGame, ThreeDoublesCountTheSquareReachedThenJailOnce) {
    struct {
        int from, die, third;  // the third double ends on `third`
        int jailvisits;
    } cases[] = {{0, 1, 6, 1}, {4, 1, 10, 1}};
    // From 0 the double ones reach 2, 4 and 6, then jail: four positions. From 4 they reach 6, 8
    // and 10, which is the jail square itself, so it is not counted a second time and there are
    // three.
    for (const auto& c : cases) {
        tsquaresgame g = Quiet();
        g.position = c.from;
        for (int i = 0; i < 3; ++i) g.Throw(c.die, c.die, true);
        EXPECT_EQ(g.position, SquaresJail);
        EXPECT_EQ(g.visits[size_t(c.third)], c.third == SquaresJail ? 1 : 1);
        EXPECT_EQ(g.visits[SquaresJail], c.jailvisits) << "from " << c.from;
        EXPECT_EQ(g.positions, c.third == SquaresJail ? 3 : 4);
        EXPECT_EQ(g.message, "Double three times. Go to jail");
        // The run of doubles ends in jail, so the next throw opens turn 2 although the last one
        // was a double.
        EXPECT_EQ(g.doubles, 0);
        EXPECT_EQ(g.turns, 1);
        g.Throw(1, 2, true);
        EXPECT_EQ(g.turns, 2);
        EXPECT_EQ(g.message, "") << "the message is cleared at each throw";
    }
}

TEST(SquaresGame, GoToJailCountsBothSquares) {
    tsquaresgame g = Quiet();
    g.position = 27;
    g.Throw(1, 2, true);
    EXPECT_EQ(g.position, SquaresJail);
    // Square 30 is counted as a stop before the token is sent on, so one throw gives two positions
    // and a path of three squares.
    EXPECT_EQ(g.visits[30], 1);
    EXPECT_EQ(g.visits[10], 1);
    EXPECT_EQ(g.positions, 2);
    EXPECT_EQ(g.message, "Go to jail");
    EXPECT_EQ(g.path, (std::vector<int>{27, 30, 10}));
}

TEST(SquaresGame, BackThreeLandsOnIncomeTaxOrOnALedgerSquareThatDrawsItsCard) {
    tsquaresgame g = Quiet();
    // The index names the card and the value is its place in the deck. From 4 a throw of 3 reaches
    // 7, and the card takes the token back to 4 without a pass.
    g.chance.positions[4] = 1;  // back three first
    g.position = 4;
    g.Throw(1, 2, true);
    EXPECT_EQ(g.position, 4);
    EXPECT_EQ(g.visits[7], 1);
    EXPECT_EQ(g.visits[4], 1);
    EXPECT_EQ(g.message, "Chance: Back three places");
    EXPECT_EQ(g.passes, 0);

    tsquaresgame h = Quiet();
    h.chance.positions[4] = 1;
    h.ledger.positions[0] = 1;  // Go first
    h.position = 33;
    // One throw chains two cards: 33 + 3 = 36 draws back three, which lands on 33, and that ledger
    // square draws the card to Go.
    h.Throw(1, 2, true);
    EXPECT_EQ(h.visits[36], 1);
    // The token began on 33, but a starting square is not counted; the single visit comes from the
    // card.
    EXPECT_EQ(h.visits[33], 1);
    EXPECT_EQ(h.ledger.counter, 1) << "one ledger card drawn at 33";
    EXPECT_EQ(h.position, 0);
    EXPECT_EQ(h.visits[0], 1);
    EXPECT_EQ(h.passes, 1);
    // Only the last card's message is kept; the one from Chance has been replaced.
    EXPECT_EQ(h.message, "Ledger: Go  directly to GO");
    EXPECT_EQ(h.path, (std::vector<int>{33, 36, 33, 0}));
}

TEST(SquaresGame, TheMillLaneCardCountsAPassFromEveryLedgerSquare) {
    for (int square : {2, 17, 33}) {
        tsquaresgame g = Quiet();
        g.ledger.positions[1] = 1;
        // Square 2 needs a start of -1, just off the board, so that the throw of 3 lands on it
        // without completing a lap. The one pass therefore comes from the card, even though 2 to 1
        // is a single step back.
        g.position = square - 3;
        g.Throw(1, 2, true);
        EXPECT_EQ(g.position, 1) << square;
        EXPECT_EQ(g.passes, 1) << square;
        EXPECT_EQ(g.visits[1], 1);
        EXPECT_EQ(g.message, "Ledger: Return to Mill Lane");
    }
}

TEST(SquaresGame, ChanceCardsCountPassesByTheirRules) {
    struct {
        int card, from, to, passes;
        const char* message;
    } cases[] = {
        {0, 7, 24, 0, "Chance: Continue to Market Avenue"}, {0, 36, 24, 1, "Chance: Continue to Market Avenue"},
        {1, 36, 39, 0, "Chance: Continue to Seafront"},     {2, 7, 0, 1, "Chance: Go directly to GO"},
        {3, 22, 15, 1, "Chance: Continue to East Station"}, {3, 7, 15, 0, "Chance: Continue to East Station"},
        {5, 22, 11, 1, "Chance: Continue to Linden Place"}, {6, 22, 10, 0, "Chance: Go directly to jail"},
    };
    for (const auto& c : cases) {
        tsquaresgame g = Quiet();
        g.chance.positions[size_t(c.card)] = 1;
        g.position = c.from - 3;
        g.Throw(1, 2, true);
        EXPECT_EQ(g.position, c.to) << c.card << " from " << c.from;
        EXPECT_EQ(g.passes, c.passes) << c.card << " from " << c.from;
        EXPECT_EQ(g.message, c.message);
        EXPECT_EQ(g.visits[size_t(c.from)], 1);
        EXPECT_EQ(g.visits[size_t(c.to)], 1);
    }
}

TEST(SquaresGame, EachDeckRepeatsAfterSixteenCardsWithDistinctPlaces) {
    rtl::SetRandSeed(144);
    tsquaresgame g;
    for (int round = 0; round < 50; ++round) {
        g.init();
        EXPECT_EQ(g.chance.counter, 0);
        const std::set<int> c(g.chance.positions.begin(), g.chance.positions.end());
        const std::set<int> l(g.ledger.positions.begin(), g.ledger.positions.end());
        // A set drops duplicates, so its full size proves that no two moving cards share a place
        // in the deck.
        EXPECT_EQ(c.size(), size_t(ChanceMoving));
        EXPECT_EQ(l.size(), size_t(LedgerMoving));
        EXPECT_GE(*c.begin(), 1);
        EXPECT_LE(*c.rbegin(), SquaresDeck);
        EXPECT_GE(*l.begin(), 1);
        EXPECT_LE(*l.rbegin(), SquaresDeck);
        std::vector<int> first, second;
        for (int i = 0; i < SquaresDeck; ++i) first.push_back(g.chance.Draw());
        for (int i = 0; i < SquaresDeck; ++i) second.push_back(g.chance.Draw());
        EXPECT_EQ(first, second);
        // Draw gives the index of a moving card and a negative number for the others, so one cycle
        // of sixteen must show exactly the moving ones.
        EXPECT_EQ(std::count_if(first.begin(), first.end(), [](int k) { return k >= 0; }), ChanceMoving);
    }
}

TEST(SquaresGame, StartClearsEverythingAndThrowsNothing) {
    rtl::SetRandSeed(1);
    tsquaresgame g;
    g.init();
    // These throws leave counts behind, so the zeros below come from Start and not from a new
    // object.
    for (int i = 0; i < 100; ++i) g.volgendestap(true);
    g.Start();
    EXPECT_EQ(g.throws, 0);
    EXPECT_EQ(g.turns, 0);
    EXPECT_EQ(g.positions, 0);
    EXPECT_EQ(g.passes, 0);
    EXPECT_EQ(g.position, 0);
    for (int v : g.visits) EXPECT_EQ(v, 0);
}

TEST(SquaresGame, FastCatchUpCountsTurnsOwedAndMakesOneMore) {
    rtl::SetRandSeed(7);
    tsquaresgame g;
    g.init();
    g.Start();
    // No time has passed and no turn is owed, yet one throw is still made, because a call that is
    // not ahead of the clock adds one to what it owes.
    EXPECT_EQ(g.CatchUp(0, 3, 0), 1);
    EXPECT_FALSE(g.pathshown);
    const int32_t t = g.turns;
    // 30 ms at 3 ms owe 10 turns, of which t are made.
    const int made = g.CatchUp(30, 3, 0);
    // The first throw opened turn 1, so t is 1 and the call makes 10 - 1 + 1 = 10 throws. The debt
    // is reckoned in turns but paid in throws, so doubles among them leave fewer turns made.
    EXPECT_EQ(made, 10 - t + 1);
    EXPECT_EQ(g.CatchUp(0, 3, 0), 0) << "ahead of the clock: nothing";
    // 3000000 ms at 3 ms a turn owe a million turns; the cap limits the throws of one call, and
    // the extra one comes on top.
    EXPECT_EQ(g.CatchUp(int64_t(3) * 1000000, 3, 0), SquaresMostCatchUp + 1) << "a long stall is capped";
    EXPECT_EQ(g.throws, 1 + made + SquaresMostCatchUp + 1);
}

TEST(SquaresGame, OutputHoldsTheHeadingAndOneLineASquare) {
    tsquaresgame g = Quiet();
    EXPECT_EQ(g.OutputLines(false),
              (std::vector<std::string>{"Squares game ", "Number of turns       0", "Number of throws        0",
                                        "Number of positions       0", "Number of times past Go       0"}));
    EXPECT_EQ(g.OutputLines(true).size(), 5u);
    EXPECT_EQ(g.CountText(5, true), "");
    g.position = 27;
    g.Throw(1, 2, true);  // 30 and 10
    const auto lines = g.OutputLines(false);
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[5], "Go \t0");
    EXPECT_EQ(lines[6], "Mill  Lane\t0");
    EXPECT_EQ(lines[5 + 30], "Go To  Jail\t1");
    EXPECT_EQ(g.OutputLines(true)[5 + 10], "Jail \t50.00");
    EXPECT_EQ(g.OutputLines(true)[5 + 37], "Palace Square \t0.00");
}

// The chain of a throw: state (square, doubles in a row), the cards drawn at random (each place
// 1/16), the visits of one throw in `visits`.
struct tchain {
    // A state is numbered square * 3 + doubles in a row. The doubles run from 0 to 2, since a
    // third one goes to jail and sets them back to 0.
    static constexpr int States = SquaresCount * 3;
    // Adds p times the visits of the token's next stop from `square` to visits and its state to next.
    static void Resolve(int square, int d, double p, std::vector<double>& visits, std::vector<double>& next) {
        // The caller has already counted the visit to `square`; Resolve adds only the stops that
        // follow from it.
        if (square == 7 || square == 22 || square == 36) {
            // Seven of the sixteen Chance cards move the token, so 9/16 of the probability stays.
            // The targets are resolved again because back three from 36 lands on ledger square 33,
            // which draws a card of its own; the recursion goes no deeper.
            const int dest[] = {24, 39, 0, 15, square - 3, 11, 10};
            next[size_t(square * 3 + d)] += p * 9 / 16;
            for (int to : dest) {
                visits[size_t(to)] += p / 16;
                Resolve(to, d, p / 16, visits, next);
            }
        } else if (square == 2 || square == 17 || square == 33) {
            next[size_t(square * 3 + d)] += p * 13 / 16;
            // Three ledger cards move the token and 13/16 stays. Squares 0, 1 and 10 draw nothing
            // and send nobody on, so their states are stored directly.
            for (int to : {0, 1, 10}) {
                visits[size_t(to)] += p / 16;
                next[size_t(to * 3 + d)] += p / 16;
            }
        } else if (square == 30) {
            visits[10] += p;
            // Jail reached from square 30 or by a card keeps the doubles in a row; only the third
            // double clears them.
            next[size_t(10 * 3 + d)] += p;
        } else {
            next[size_t(square * 3 + d)] += p;
        }
    }
    static void Step(int square, int d, double p, std::vector<double>& visits, std::vector<double>& next) {
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                const double q = p / 36;
                int s = (square + a + b) % 40;
                visits[size_t(s)] += q;
                int nd = a == b ? d + 1 : 0;
                if (nd == 3) {
                    // The square reached by the third double is counted above, but s becomes 10
                    // before Resolve, so its card is not drawn and square 30 does not send the
                    // token on. Jail adds no second visit when the token already landed there.
                    if (s != 10) visits[10] += q;
                    s = 10;
                    nd = 0;
                }
                Resolve(s, nd, q, visits, next);
            }
    }
};

TEST(SquaresGame, AMillionThrowsVisitTheSquaresAsTheMarkovChainForetells) {
    std::vector<double> pi(tchain::States, 0.0), visits(SquaresCount);
    pi[0] = 1;
    // Repeated steps from Go carry the distribution to its steady state. The visits are cleared in
    // each round, so after the last they hold the expected visits of a single throw.
    for (int it = 0; it < 2000; ++it) {
        std::vector<double> next(tchain::States, 0.0);
        std::fill(visits.begin(), visits.end(), 0.0);
        for (int s = 0; s < tchain::States; ++s)
            if (pi[size_t(s)] > 0) tchain::Step(s / 3, s % 3, pi[size_t(s)], visits, next);
        pi = next;
    }
    rtl::SetRandSeed(1045);
    tsquaresgame g;
    g.init();
    g.Start();
    constexpr int N = 1000000;
    // Within one shuffle the card order is fixed, while the chain draws at random; 200 shuffles
    // average over many orders. init must leave the counts alone, as they are summed over the
    // whole run.
    for (int i = 0; i < N; ++i) {
        // The cyclic decks are reshuffled now and then, as each activation of the window does.
        if (i % 5000 == 0) g.init();
        g.volgendestap(false);
    }
    double total = 0;
    for (int k = 0; k < SquaresCount; ++k) {
        const double seen = double(g.visits[size_t(k)]) / N;
        // The total is the mean number of positions per throw. It exceeds 1, because cards, square
        // 30 and the third double add stops.
        total += visits[size_t(k)];
        EXPECT_NEAR(seen, visits[size_t(k)], 0.001) << "square " << k;
    }
    EXPECT_NEAR(double(g.positions) / N, total, 0.003);
    EXPECT_GT(visits[10], 0.06) << "jail is the most visited square";
}

}  // namespace
}  // namespace stats
