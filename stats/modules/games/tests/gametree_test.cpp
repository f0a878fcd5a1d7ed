/*
 * Builds small game trees by hand and checks numbering, validation, strategies, equilibria,
 * backward induction and editing on them. Most trees are either the built-in example,
 * tgamesboom(false), or a lone root, tgamesboom(true), that the test fills with branches. A tree
 * filled by hand needs SetTree, ResolvePlayers and LinkParents before it is used, since the tests
 * set player numbers and children but not the pointers derived from them. PrepareStrategies then
 * comes before the normal form or the induction, and ReduceStrategies follows ComputeNormalForm.
 * The editing tests also make their tree the current one.
 */
#include <gtest/gtest.h>

#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gametree.h"

using namespace stats;

namespace {

// Goes through SetText, so the value and the displayed text both come from the same input, be it
// "1/3" or "0.3".
tbreuk F(const std::string& t)
{
    tbreuk f;
    f.SetText(t);
    return f;
}

// Follows branch names from the root.
tgamestak* At(tgamesboom& t, std::initializer_list<const char*> path)
{
    tgamestak* n = t.root.get();
    for (const char* name : path) {
        tgamestak* next = nullptr;
        // The loop does not stop at a hit, so among children of the same name the last one would
        // be taken.
        for (auto& c : n->children)
            if (c->branchname == name) next = c.get();
        // A wrong path gives null, which most callers dereference at once. An empty path gives the
        // root.
        if (next == nullptr) return nullptr;
        n = next;
    }
    return n;
}

// Links must stand in both lists. Only this one pair is joined, so a set of three nodes needs a
// call for each pair.
void Link(tgamestak* a, tgamestak* b)
{
    a->links.push_back(b);
    b->links.push_back(a);
}

// A one-shot two-player game as a tree: player 1 moves, player 2 moves without seeing it.
std::unique_ptr<tgamesboom> Bimatrix(const int (&pay)[2][2][2], const char* r0 = "T", const char* r1 = "B",
                                     const char* c0 = "L", const char* c1 = "R")
{
    auto t = std::make_unique<tgamesboom>(true);
    t->root->playernumber = 1;
    for (int i = 0; i < 2; ++i) {
        tgamestak* p2 = t->root->AddChild(i == 0 ? r0 : r1);
        p2->playernumber = 2;
        for (int j = 0; j < 2; ++j) {
            tgamestak* e = p2->AddChild(j == 0 ? c0 : c1);
            // pay[i][j] holds the payoffs of player 1 and player 2 when they play row i and column
            // j. The "0" in front fills the place of chance, which is player 0.
            e->payoffs = {F("0"), F(std::to_string(pay[i][j][0])), F(std::to_string(pay[i][j][1]))};
        }
    }
    // Joining player 2's two nodes in one information set is what hides player 1's move; without
    // it player 2 could answer each row separately.
    Link(t->root->children[0].get(), t->root->children[1].get());
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    t->PrepareStrategies();
    return t;
}

// Some tests make a local tree the current one, and it is destroyed when the test body ends.
// Clearing the pointer before and after each test keeps one test's tree out of the next.
class GameTrees : public ::testing::Test {
protected:
    tinstelobject profile;
    void SetUp() override {
        CurrentProfile = &profile;
        SetCurrentGameTree(nullptr);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        SetCurrentGameTree(nullptr);
    }
};

}  // namespace

TEST_F(GameTrees, TheExampleTreeIsNumberedAndChecked)
{
    tgamesboom t(false);
    std::string msg;
    EXPECT_TRUE(t.root->Check(msg)) << msg;
    // Numbers run level by level: the root is 0, "A" and "B" are 1 and 2, the four nodes below
    // them 3 to 6 and the eight end nodes 7 to 14.
    EXPECT_EQ(t.NumberNodes(), 15);
    EXPECT_EQ(At(t, {"A"})->number, 1);
    EXPECT_EQ(At(t, {"B"})->number, 2);
    EXPECT_EQ(At(t, {"A", "1"})->number, 3);
    EXPECT_EQ(At(t, {"B", "2"})->number, 6);
    EXPECT_EQ(At(t, {"A", "1", "a"})->number, 7);
    EXPECT_EQ(At(t, {"B", "2", "b"})->number, 14);
    tgamestak* e = At(t, {"A", "2", "b"});
    ASSERT_EQ(e->payoffs.size(), 3u);
    EXPECT_EQ(e->payoffs[0].displaytext, "0");
    EXPECT_EQ(e->payoffs[1].displaytext, "111");
    EXPECT_EQ(e->payoffs[2].displaytext, "112");
    // An end node has nobody to move, so its player is null.
    EXPECT_EQ(e->player, nullptr);
    EXPECT_EQ(t.root->player->name, "Player 1");
}

TEST_F(GameTrees, TheCheckNamesTheFirstFault)
{
    struct Case {
        const char* what;
        std::function<void(tgamesboom&)> make;
        bool ok;
        const char* message;
    };
    // Three branches of equal probability. "1/3" passes because the fractions add up to 1, while
    // 0.3 three times gives 0.9.
    auto chance3 = [](tgamesboom& t, const char* p) {
        t.root->playernumber = 0;
        for (const char* n : {"x", "y", "z"}) {
            tgamestak* c = t.root->AddChild(n);
            c->probability = F(p);
            c->payoffs = {F("0"), F("1"), F("2")};
        }
    };
    // Two nodes of player 1 below a fair chance move, joined in one set. The probabilities and
    // payoffs are in order, so the branch lists are the only thing left for the check to object
    // to.
    auto twoSets = [](tgamesboom& t, std::vector<const char*> a, std::vector<const char*> b) {
        t.root->playernumber = 0;
        tgamestak* n[2];
        for (int i = 0; i < 2; ++i) {
            n[i] = t.root->AddChild(i == 0 ? "u" : "v");
            n[i]->probability = F("1/2");
            n[i]->playernumber = 1;
            for (const char* name : i == 0 ? a : b) n[i]->AddChild(name)->payoffs = {F("0"), F("1"), F("1")};
        }
        Link(n[0], n[1]);
    };
    const Case cases[] = {
        {"thirds", [&](tgamesboom& t) { chance3(t, "1/3"); }, true, ""},
        {"0.3 three times", [&](tgamesboom& t) { chance3(t, "0.3"); }, false, "Sum probabilities unequal to 1"},
        {"branch names", [&](tgamesboom& t) { twoSets(t, {"L", "R"}, {"L", "r"}); }, false,
         "The names of the branches differ from each other within one infoset"},
        {"branch counts", [&](tgamesboom& t) { twoSets(t, {"L", "M", "R"}, {"L", "R"}); }, false,
         "Different number of branches within one infoset"},
        {"lone root", [](tgamesboom&) {}, false, "The payoff is not filled for each final node"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh lone root. The case named "lone root" adds nothing, so the
        // root itself counts as an end node without payoffs.
        tgamesboom t(true);
        c.make(t);
        t.root->SetTree(&t);
        t.root->ResolvePlayers();
        t.root->LinkParents();
        std::string msg;
        EXPECT_EQ(t.root->Check(msg), c.ok) << c.what;
        // When the check succeeds the message stays empty.
        EXPECT_EQ(msg, c.message) << c.what;
    }
}

TEST_F(GameTrees, PlayersAndProbabilityMarks)
{
    tgamesboom t(true);
    // With a third player added the valid numbers are 0 to 3, so 7 lies beyond the list. The -1
    // used below means no player at all.
    t.players.push_back(std::make_unique<tspeler>("Player 3", 0));
    t.root->playernumber = 7;
    t.root->AddChild("a")->playernumber = -1;
    t.root->ResolvePlayers();
    EXPECT_EQ(t.root->player, t.players[0].get());  // beyond the list: chance
    EXPECT_EQ(t.root->children[0]->player, nullptr);

    // Below a decision root no probability is looked at, even under a bad chance node; the
    // check still fails there.
    tgamesboom d(true);
    d.root->playernumber = 1;
    tgamestak* c = d.root->AddChild("go");
    // The payoffs are filled in so that the probabilities, 0.3 + 0.3 = 0.6, are the only fault the
    // check can report.
    d.root->AddChild("stop")->payoffs = {F("0"), F("1"), F("1")};
    c->playernumber = 0;
    for (int i = 0; i < 2; ++i) {
        tgamestak* e = c->AddChild(i ? "h" : "t");
        e->probability = F("0.3");
        e->payoffs = {F("0"), F("1"), F("1")};
    }
    d.root->SetTree(&d);
    d.root->ResolvePlayers();
    d.root->LinkParents();
    d.RefreshMarks();
    d.root->ForEach([](tgamestak& n) {
        EXPECT_FALSE(n.probability.mark);
        EXPECT_TRUE(n.probvalid);
    });
    std::string msg;
    EXPECT_FALSE(d.root->Check(msg));
    EXPECT_EQ(msg, "Sum probabilities unequal to 1");
    // With a chance root the bad sum marks the root and all below it.
    tgamesboom r(true);
    r.root->playernumber = 0;
    // These end nodes have no payoffs, which does not matter here: RefreshMarks is run, not the
    // check.
    for (int i = 0; i < 2; ++i) r.root->AddChild(i ? "h" : "t")->probability = F("0.3");
    r.root->SetTree(&r);
    r.root->ResolvePlayers();
    r.root->LinkParents();
    r.RefreshMarks();
    EXPECT_TRUE(r.root->probability.mark);
    EXPECT_FALSE(r.root->children[1]->probvalid);
}

TEST_F(GameTrees, StrategiesOfTheExampleTree)
{
    tgamesboom t(false);
    t.PrepareStrategies();
    tspeler& p1 = *t.players[1];
    tspeler& p2 = *t.players[2];
    // Player 1 moves at the root and at the four lowest decision nodes, which makes 5 sets and 2^5
    // = 32 strategies. Player 2 moves at "A" and "B", which makes 2 sets and 4 strategies.
    EXPECT_EQ(p1.lastinfoset + 1, 5);
    EXPECT_EQ(p1.strategycount, 32);
    EXPECT_EQ(p2.lastinfoset + 1, 2);
    EXPECT_EQ(p2.strategycount, 4);
    // The place is the weight of a player's strategy number in the number of a profile, with the
    // last player counting in ones. Player 1's strategy 15 with player 2's strategy 3 is profile
    // 15 * 4 + 3 = 63, and 128 is the number of all profiles.
    EXPECT_EQ(t.players[0]->profileplace, 128);
    EXPECT_EQ(p1.profileplace, 4);
    EXPECT_EQ(p2.profileplace, 1);
    // A strategy number has one binary digit per information set, the first set highest. "A" is
    // digit 0 and each "b" is digit 1, which gives 15.
    const int32_t abbbb = 0 * 16 + 8 + 4 + 2 + 1;
    EXPECT_EQ(p1.StrategyName(abbbb), "Abbbb");
    p1.digits = {0, 1, 1, 1, 1};
    EXPECT_EQ(p1.StrategyNumber(), abbbb);

    t.ComputeNormalForm();
    t.ReduceStrategies();
    // 24 is 8 + 16, bits 3 and 4, for the sets with index 3 and 4. They lie below "B" and are
    // never reached once "A" is chosen, which is why the name shows two stars.
    EXPECT_EQ(p1.reducedmasks[abbbb], 24);
    // Digits 0,1,1,x,y collapse into one entry of the distinct list.
    int collapsed = 0;
    // Dividing by 4 drops the last two digits, so strategies 12 to 15 all give 3 and only one of
    // them may be left in the list.
    for (int32_t s : p1.distinct)
        if (s / 4 == abbbb / 4) ++collapsed;
    EXPECT_EQ(collapsed, 1);
    bool named = false;
    for (size_t i = 0; i < p1.distinct.size(); ++i)
        if (p1.DistinctStrategyName(int32_t(i)) == "Abb**") named = true;
    EXPECT_TRUE(named);
    EXPECT_EQ(p1.distinct.size(), 8u);  // A or B, then two digits where it counts

    // Walking every strategy with NextStrategy visits each number once.
    std::fill(p2.digits.begin(), p2.digits.end(), 0);
    // Counting starts at 1 because the digits set to zero are already the first strategy.
    // NextStrategy returns false after the last one.
    int n = 1;
    while (p2.NextStrategy()) ++n;
    EXPECT_EQ(n, 4);
}

TEST_F(GameTrees, PureEquilibriaOfClassicGames)
{
    const int prisoners[2][2][2] = {{{3, 3}, {0, 5}}, {{5, 0}, {1, 1}}};
    const int sexes[2][2][2] = {{{2, 1}, {0, 0}}, {{0, 0}, {1, 2}}};
    const int pennies[2][2][2] = {{{1, -1}, {-1, 1}}, {{-1, 1}, {1, -1}}};
    auto p = Bimatrix(prisoners);
    p->ComputeNormalForm();
    // Profile 3 is 1 * 2 + 1, so "B" with "R", where both get 1. Each second strategy is strictly
    // better against either choice of the other (5 over 3 and 1 over 0), so it alone stays
    // undominated.
    EXPECT_EQ(p->equilibria, std::vector<int32_t>{3});
    p->ReduceStrategies();
    EXPECT_EQ(p->players[1]->undominated, std::vector<int32_t>{1});
    EXPECT_EQ(p->players[2]->undominated, std::vector<int32_t>{1});
    auto s = Bimatrix(sexes);
    s->ComputeNormalForm();
    // Profiles 0 and 3 are the two outcomes where the players coordinate, "T" with "L" and "B"
    // with "R".
    EXPECT_EQ(s->equilibria, (std::vector<int32_t>{0, 3}));
    auto m = Bimatrix(pennies);
    m->ComputeNormalForm();
    EXPECT_TRUE(m->equilibria.empty());
}

TEST_F(GameTrees, TiesWithinTheToleranceCountForBestResponsesNotForDominance)
{
    const int pay[2][2][2] = {{{5, 0}, {5, 0}}, {{5, 0}, {5, 0}}};
    auto t = Bimatrix(pay);
    // Only the value is changed; the text still reads 5. The difference of 1e-12 is small enough
    // to pass as a tie for best responses, but dominance compares the plain values.
    At(*t, {"B", "L"})->payoffs[1].value = 5 + 1e-12L;
    At(*t, {"B", "R"})->payoffs[1].value = 5 + 1e-12L;
    t->ComputeNormalForm();
    // Both of player 1's strategies are best responses against either column...
    for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(t->bestresponse[size_t(i)][1]) << i;
    // ...but B strictly dominates T.
    t->ReduceStrategies();
    EXPECT_EQ(t->players[1]->undominated, std::vector<int32_t>{1});
}

TEST_F(GameTrees, ChanceAtTheRootAveragesEachProfile)
{
    tgamesboom t(true);
    t.root->playernumber = 0;
    tgamestak* a = t.root->AddChild("a");
    tgamestak* b = t.root->AddChild("b");
    a->probability = F("1/4");
    b->probability = F("3/4");
    for (tgamestak* n : {a, b}) {
        // The nodes "a" and "b" are not linked, so player 1 has two sets of two branches and 2 * 2
        // = 4 strategies.
        n->playernumber = 1;
        for (int k = 0; k < 2; ++k) n->AddChild(k ? "y" : "x")->payoffs = {F("0"), F(n == a ? "4" : "8"), F(k ? "1" : "0")};
    }
    t.root->SetTree(&t);
    t.root->ResolvePlayers();
    t.root->LinkParents();
    t.PrepareStrategies();
    t.ComputeNormalForm();
    ASSERT_EQ(t.ProfileCount(), 4);
    // Player 1's payoff depends on chance alone, so each profile gives 1/4 * 4 + 3/4 * 8 = 7.
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(double(t.payofftable[size_t(i)][1]), 7.0, 1e-15);
    // A player whose nodes all have one child has one strategy, with an empty name.
    EXPECT_EQ(t.players[2]->strategycount, 1);
    EXPECT_EQ(t.players[2]->StrategyName(0), "");
}

TEST_F(GameTrees, BackwardInductionOfTheExampleTree)
{
    tgamesboom t(false);
    t.PrepareStrategies();
    t.SolveBackward(true);
    for (const char* x : {"A", "B"})
        for (const char* y : {"1", "2"}) {
            // The chosen field is the index of a child, so 1 is the second branch.
            EXPECT_EQ(At(t, {x, y})->chosen, 1) << x << y;  // "b"
            EXPECT_TRUE(At(t, {x, y})->subgameroot);
        }
    EXPECT_EQ(At(t, {"A"})->chosen, 1);  // "2": 112 against 12
    // "A" and "B" both lead to 111 for player 1. The tie is recorded and the first branch is kept.
    EXPECT_TRUE(t.root->tie);
    EXPECT_EQ(t.root->chosen, 0);
    EXPECT_EQ(t.root->payoffs[1].value, 111);
    EXPECT_EQ(t.root->payoffs[2].value, 112);
    // Steps count the decision nodes in level order from the root, 1 to 7. An end node takes the
    // step of its parent, as the last of these lines shows.
    EXPECT_EQ(t.root->step, 1);
    EXPECT_EQ(At(t, {"A"})->step, 2);
    EXPECT_EQ(At(t, {"B"})->step, 3);
    EXPECT_EQ(At(t, {"A", "1"})->step, 4);
    EXPECT_EQ(At(t, {"B", "2"})->step, 7);
    EXPECT_EQ(At(t, {"B", "2", "a"})->step, 7);
    EXPECT_FALSE(t.nopureequilibrium);
}

TEST_F(GameTrees, InductionStepsAtChanceAndNearTies)
{
    tgamesboom t(true);
    t.root->playernumber = 1;
    tgamestak* c = t.root->AddChild("c");
    tgamestak* d = t.root->AddChild("d");
    c->playernumber = 0;
    c->AddChild("h")->probability = F("1/4");
    c->AddChild("t")->probability = F("3/4");
    c->children[0]->payoffs = {F("0"), F("4"), F("0")};
    c->children[1]->payoffs = {F("0"), F("8"), F("0")};
    d->payoffs = {F("0"), F("7"), F("0")};
    // Raises the value alone, so the branch is better by 1e-10 while its text remains 7.
    d->payoffs[1].value = 7.0000000001L;
    t.root->SetTree(&t);
    t.root->ResolvePlayers();
    t.root->LinkParents();
    t.PrepareStrategies();
    t.SolveBackward(true);
    // The chance node gets the expected payoff, 1/4 * 4 + 3/4 * 8 = 7. It is stored as a decimal
    // that is not exact, even though the probabilities were fractions.
    EXPECT_EQ(c->payoffs[1].value, 7);
    EXPECT_EQ(c->payoffs[1].displaytext, FormatReal(ActiveProfile().algdecimaal, 7));  // a decimal text
    EXPECT_FALSE(c->payoffs[1].exact);
    EXPECT_EQ(t.root->chosen, 1);  // 7.0000000001 is strictly more
    EXPECT_FALSE(t.root->tie);
}

TEST_F(GameTrees, ImperfectSubgamesAreSolvedThroughTheirEquilibria)
{
    tgamesboom t(false);
    // Player 2 can no longer tell "A" from "B", so neither node starts a subgame of its own and
    // the root has to be solved through the equilibria of the game below it.
    Link(At(t, {"A"}), At(t, {"B"}));
    t.PrepareStrategies();
    t.SolveBackward(true);
    EXPECT_FALSE(At(t, {"A"})->subgameroot);
    EXPECT_TRUE(t.root->subgameroot);
    EXPECT_TRUE(t.root->imperfect);
    ASSERT_TRUE(t.root->chooser);
    EXPECT_FALSE(t.root->equilibria.empty());
    // Player 2 takes "2" whatever player 1 did; player 1 is indifferent; every equilibrium
    // gives 111, 112.
    EXPECT_EQ(At(t, {"A"})->chosen, 1);
    EXPECT_EQ(At(t, {"B"})->chosen, 1);
    EXPECT_EQ(t.root->payoffs[1].value, 111);
    EXPECT_EQ(t.root->payoffs[2].value, 112);
    // The lowest nodes kept their own induction.
    EXPECT_EQ(At(t, {"B", "1"})->chosen, 1);
    // No node below "A" may still point to a twin once solving is done.
    At(t, {"A"})->ForEach([](tgamestak& n) { EXPECT_EQ(n.twin, nullptr); });

    // A matching-pennies subgame below a decision has no pure equilibrium.
    const int pennies[2][2][2] = {{{1, -1}, {-1, 1}}, {{-1, 1}, {1, -1}}};
    auto m = Bimatrix(pennies);
    // Bimatrix has already prepared the strategies, so the tree can be solved right away.
    m->SolveBackward(true);
    EXPECT_TRUE(m->nopureequilibrium);
}

TEST_F(GameTrees, EditingRepeatsAtLinkedNodesAsTheSettingSays)
{
    tgamesboom t(false);
    SetCurrentGameTree(&t);
    // "x" on an end node below the last player's node makes it Player 1's.
    tgamestak* e = At(t, {"A", "1", "a"});
    // The new branch turns the end node into a decision node, and it gets the player after its
    // parent's. After player 2, the last one, the count goes back to 1 and passes over chance.
    e->parent->playernumber = 2;
    e->AddBranch("x");
    EXPECT_EQ(e->playernumber, 1);
    EXPECT_EQ(e->player, t.players[1].get());

    tgamesboom u(false);
    SetCurrentGameTree(&u);
    tgamestak* n[3] = {At(u, {"A", "1"}), At(u, {"A", "2"}), At(u, {"B", "1"})};
    // Links each of the three nodes to both others, in both directions, and never to itself.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j) n[i]->links.push_back(n[j]);
    // The order matters. The first pass repeats the new name at the linked node; in the second
    // only the edited node changes, so n[2] must still have "on" from the pass before.
    for (bool on : {true, false}) {
        profile.selbol_gamble_infoset = on;
        u.root->SetPendingAll(true);
        n[0]->RenameBranch(0, on ? "on" : "off");
        EXPECT_EQ(n[0]->children[0]->branchname, on ? "on" : "off");
        EXPECT_EQ(n[2]->children[0]->branchname, "on");
    }
    u.root->SetPendingAll(true);
    // Index 5 does not exist at a node with two branches, and the call must leave both in place.
    n[0]->DeleteBranch(5);
    EXPECT_EQ(n[0]->children.size(), 2u);
}

TEST_F(GameTrees, DeletingAndCopyingLinkedSubtreesLeavesNoDanglingLink)
{
    tgamesboom t(false);
    SetCurrentGameTree(&t);
    tgamestak* a1 = At(t, {"A", "1"});
    tgamestak* a2 = At(t, {"A", "2"});
    tgamestak* b1 = At(t, {"B", "1"});
    Link(a1, a2);
    Link(a1, b1);
    // A copy of "A" keeps the link inside it and drops the one to "B".
    t.root->ClearTwins();
    // "A" and its links are copied in two steps: CreateCopy makes the nodes, then
    // CopyLinksFromTwins sets the links between them. Twins are cleared beforehand, so that none
    // is left from earlier, and again afterwards.
    auto copy = tgamestak::CreateCopy(*At(t, {"A"}));
    copy->CopyLinksFromTwins();
    ASSERT_EQ(copy->children[0]->links.size(), 1u);
    EXPECT_EQ(copy->children[0]->links[0], copy->children[1].get());
    t.root->ClearTwins();
    // Deleting "A" takes its nodes out of every link list that stays.
    t.root->SetPendingAll(true);
    t.root->DeleteBranch(0);
    // b1 was linked to a1 alone, so its list must now be empty. A pointer left there would lead to
    // a deleted node.
    EXPECT_TRUE(b1->links.empty());
    // Pasting the copy back and deleting it again runs clean under the sanitizers.
    copy->parent = t.root.get();
    // The copy was made apart from the tree, so its parent and tree are set by hand before it goes
    // in. It is inserted at the front, where DeleteBranch(0) finds it again.
    copy->SetTree(&t);
    t.root->children.insert(t.root->children.begin(), std::move(copy));
    t.root->SetPendingAll(true);
    t.root->DeleteBranch(0);
    t.PrepareStrategies();
    // What remains is the root, "B", its two children and their four end nodes: 1 + 1 + 2 + 4 = 8.
    EXPECT_EQ(t.NumberNodes(), 8);
}

TEST_F(GameTrees, MixedBranchesMixThePureOnes)
{
    tgamesboom t(true);
    SetCurrentGameTree(&t);
    t.root->playernumber = 1;
    tgamestak* L = t.root->AddChild("L");
    tgamestak* R = t.root->AddChild("R");
    L->payoffs = {F("0"), F("2"), F("0")};
    R->payoffs = {F("0"), F("0"), F("4")};
    t.root->SetTree(&t);
    t.root->ResolvePlayers();
    t.root->LinkParents();
    t.root->SetPendingAll(true);
    t.root->AddMixedBranch(t.root.get(), nullptr);
    // The mixed branch comes after the two pure ones, at index 2. The children list holds owning
    // pointers, so m stays valid when the list grows further down.
    tgamestak* m = t.root->children[2].get();
    EXPECT_TRUE(m->mixed);
    EXPECT_EQ(m->branchname, "mixed");
    ASSERT_EQ(m->mixprobabilities.size(), 2u);
    EXPECT_EQ(m->mixprobabilities[0].displaytext, "1/2");
    t.PrepareDrawing();
    EXPECT_TRUE(t.hasmixed);
    EXPECT_TRUE(m->mixsumok);
    // With 1/2 on each branch player 1 gets 1/2 * 2 + 1/2 * 0 = 1 and player 2 gets 1/2 * 0 + 1/2
    // * 4 = 2.
    EXPECT_EQ(m->payoffs[1].displaytext, "1.00");
    EXPECT_EQ(m->payoffs[2].displaytext, "2.00");
    // 0.3 and 0.6 do not sum to 1.
    t.root->SetPendingAll(true);
    // The first argument picks the pure branch, the second the place of the mixed branch among the
    // children. The sum is tested after PrepareDrawing, which works it out again.
    t.root->SetMixedProbability(0, 2, F("0.3"));
    t.root->SetMixedProbability(1, 2, F("0.6"));
    t.PrepareDrawing();
    EXPECT_FALSE(m->mixsumok);
    // A pure branch added beside the mixed one is mixed with probability 0.
    t.root->SetPendingAll(true);
    t.root->AddBranch("S");
    ASSERT_EQ(m->mixprobabilities.size(), 3u);
    // The new share starts at 0, so adding "S" does not alter the mix that was already entered.
    EXPECT_EQ(m->mixprobabilities[2].value, 0);
}
