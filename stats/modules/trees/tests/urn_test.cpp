// The urn model's trees: node counts and refusals, the split tree and the combined lattice, exact
// fractions that add up, and the fractions given up where they would leave 64 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "stats/modules/trees/regulartree.h"
#include "stats/modules/trees/urn.h"

using namespace stats;

namespace {

using int128 = __int128;

// The members' order matters, because the tests fill this by position: {3, 4, 3, false, true} is 3
// and 4 balls, 3 draws, without replacement, combined.
struct tsettings {
    int32_t count1, count2, draws;
    bool withreplacement, combined;
};

// Every setting is assigned before the one Build, so no tree is built from a mixture of old and
// new settings. What Build made of them is read from valid, errortext and nodes.
void Set(tvaas& m, const tsettings& s)
{
    m.count1 = s.count1;
    m.count2 = s.count2;
    m.draws = s.draws;
    m.withreplacement = s.withreplacement;
    m.combined = s.combined;
    m.Build();
}

// The pointers belong to m.nodes, so use them before the model is built again.
std::vector<const tedge*> LeavesOf(const tvaas& m)
{
    std::vector<const tedge*> leaves;
    for (const auto& e : m.nodes)
        if (e->IsLeaf())
            leaves.push_back(e.get());
    return leaves;
}

// The leaves' fractions added in 128 bits, reduced: exactly 1/1 when the tree adds up.
std::pair<int128, int128> LeafSum(const tvaas& m)
{
    // For the leaves 3/7 and 4/7 the sum goes from 0/1 to 3/7, then to (3 * 7 + 4 * 7) / 49 =
    // 49/49, which reduces to 1/1.
    int128 n = 0, d = 1;
    for (const tedge* e : LeavesOf(m)) {
        EXPECT_TRUE(e->exact);
        n = n * e->den + int128(e->num) * d;
        d = d * e->den;
        // Euclid's algorithm on the absolute value; a ends as the greatest common divisor. With n
        // = 0 and d = 49 it ends as 49, giving 0/1, so a zero sum does not lead to a division by
        // zero.
        int128 a = n < 0 ? -n : n, b = d;
        while (b) {
            const int128 r = a % b;
            a = b;
            b = r;
        }
        // Reducing after every leaf, not once at the end, keeps d small enough for the next
        // products to fit 128 bits.
        n /= a;
        d /= a;
    }
    return {n, d};
}

// Returns null for a path no node has, so a test asserts on the result before it reads through it.
const tedge* ByPath(const tvaas& m, const std::string& path)
{
    for (const auto& e : m.nodes)
        if (e->path == path)
            return e.get();
    return nullptr;
}

}  // namespace

TEST(UrnModel, DefaultsAndTheSplitTreeWithReplacement)
{
    // No canvas is needed to build a tree or make its texts. The constructor builds the default
    // tree itself: the nodes below are there without a call of Build.
    tvaas m(nullptr);
    EXPECT_EQ(m.count1, 3);
    EXPECT_EQ(m.count2, 4);
    EXPECT_EQ(m.draws, 3);
    EXPECT_TRUE(m.withreplacement);
    EXPECT_FALSE(m.combined || m.fractions || m.branchlabels || m.nodelabels || m.showtable);
    EXPECT_EQ(m.colour1, canvas::clRed);
    EXPECT_EQ(m.colour2, canvas::clGreen);
    ASSERT_TRUE(m.valid);
    // Levels of 1, 2, 4 and 8 nodes.
    ASSERT_EQ(m.nodes.size(), 15u);
    EXPECT_EQ(m.Root().num, 1);
    EXPECT_EQ(m.Root().den, 1);
    // Depth first, colour 1 first.
    const char* order[] = {"", "R", "RR", "RRR", "RRG", "RG", "RGR", "RGG", "G", "GR", "GRR", "GRG", "GG", "GGR", "GGG"};
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(m.nodes[i]->path, order[i]) << i;
    const tedge* rrr = ByPath(m, "RRR");
    ASSERT_NE(rrr, nullptr);
    // (3/7)^3, since the urn is full again at every draw.
    EXPECT_EQ(rrr->num, 27);
    EXPECT_EQ(rrr->den, 343);
    EXPECT_NEAR(double(rrr->prob), 27.0 / 343, 1e-15);
    EXPECT_EQ(rrr->remaining1, 3);  // put back
    EXPECT_EQ(LeafSum(m), std::make_pair(int128(1), int128(1)));
    EXPECT_EQ(m.NodeCount(), 15);
}

TEST(UrnModel, CombinedWithoutReplacementIsALatticeOrderedByColourOne)
{
    tvaas m(nullptr);
    Set(m, {3, 4, 3, false, true});
    ASSERT_TRUE(m.valid);
    std::vector<int> perlevel(4, 0);
    for (const auto& e : m.nodes) {
        ++perlevel[size_t(e->level)];
        // Each level runs from the most colour-1 balls drawn down.
        const int most = std::min(e->level, 3);
        EXPECT_EQ(e->levelindex, most - e->drawn1) << e->level << " " << e->drawn1;
        EXPECT_EQ(e->remaining1, 3 - e->drawn1);
        EXPECT_EQ(e->remaining2, 4 - e->drawn2);
    }
    EXPECT_EQ(perlevel, (std::vector<int>{1, 2, 3, 4}));
    const tedge* two = nullptr;
    for (const auto& e : m.nodes)
        if (e->level == 3 && e->drawn1 == 2)
            two = e.get();
    ASSERT_NE(two, nullptr);
    // C(3, 2) * C(4, 1) / C(7, 3) = 3 * 4 / 35.
    EXPECT_EQ(two->num, 12);
    EXPECT_EQ(two->den, 35);
    EXPECT_EQ(LeafSum(m), std::make_pair(int128(1), int128(1)));
    // A node reached from two parents is one node.
    const tedge& r = m.Root();
    EXPECT_EQ(r.child1->child2, r.child2->child1);
}

TEST(UrnModel, SizesAndRefusals)
{
    // The node count is compared only for a valid case; the 0 in a refused one is a filler.
    struct tcase {
        tsettings s;
        bool valid;
        const char* text;
        size_t nodes;
    };
    // A split tree with replacement has 2^(draws + 1) - 1 nodes: 127 for 6 draws, 255 for 7. A
    // combined one has (draws + 1)(draws + 2) / 2: 190 for 18 draws, 210 for 19. The rows with 0
    // and 5000 balls form a single chain and pin the limit: 200 nodes pass, 201 do not. Without
    // replacement, 3 and 4 balls combined give 4 * 5 = 20 nodes.
    const tcase cases[] = {
        {{3, 4, 6, true, false}, true, "", 127},
        {{3, 4, 7, true, false}, false, TooManyBranchesText, 0},
        {{3, 4, 18, true, true}, true, "", 190},
        {{3, 4, 19, true, true}, false, TooManyBranchesText, 0},
        {{3, 4, 8, false, false}, false, TooManyBallsText, 0},
        {{3, 4, 8, false, true}, false, TooManyBallsText, 0},
        {{3, 4, 7, false, false}, true, "", 125},
        {{3, 4, 7, false, true}, true, "", 20},
        {{0, 0, 3, true, true}, false, TooManyBallsText, 0},   // an empty urn shares nothing out
        {{0, 0, 3, true, false}, true, "", 1},                 // nothing to draw: the root alone
        {{1, 5000, 18, false, false}, true, "", 190},
        {{0, 5000, 199, false, false}, true, "", 200},
        {{0, 5000, 200, false, false}, false, TooManyBranchesText, 0},
        {{5000, 5000, 999, true, false}, false, TooManyBranchesText, 0},
        {{5000, 5000, 999, false, true}, false, TooManyBranchesText, 0},
    };
    for (const tcase& c : cases) {
        // A fresh model for each case, so a refusal is measured against the default tree's 15
        // nodes and not against the previous case.
        tvaas m(nullptr);
        const size_t before = m.nodes.size();
        Set(m, c.s);
        const std::string what = std::to_string(c.s.count1) + "+" + std::to_string(c.s.count2) + " balls, " +
                                 std::to_string(c.s.draws) + " draws, " + (c.s.withreplacement ? "with" : "without") +
                                 (c.s.combined ? ", combined" : ", split");
        EXPECT_EQ(m.valid, c.valid) << what;
        EXPECT_EQ(m.errortext, c.text) << what;
        // A refusal keeps the old nodes.
        EXPECT_EQ(m.nodes.size(), c.valid ? c.nodes : before) << what;
    }
}

TEST(UrnModel, WithoutReplacementTheCombinedTreeEndsInTheEmptyUrn)
{
    tvaas m(nullptr);
    Set(m, {3, 4, 7, false, true});
    const auto leaves = LeavesOf(m);
    // Seven draws empty the urn in whatever order, so all paths meet in the node with 3 and 4
    // drawn.
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]->remaining, 0);
    EXPECT_EQ(leaves[0]->num, 1);
    EXPECT_EQ(leaves[0]->den, 1);
    EXPECT_EQ(leaves[0]->prob, 1);
    Set(m, {3, 4, 7, false, false});
    EXPECT_EQ(LeafSum(m), std::make_pair(int128(1), int128(1)));
    EXPECT_EQ(LeavesOf(m).size(), 35u);  // C(7, 3) orders
}

TEST(UrnModel, AColourWithoutBalls)
{
    for (const tsettings s : {tsettings{0, 4, 3, true, false}, tsettings{0, 4, 3, false, false},
                              tsettings{0, 4, 3, false, true}}) {
        tvaas m(nullptr);
        Set(m, s);
        ASSERT_TRUE(m.valid);
        // The root and one node for each of the 3 draws: only colour 2 can follow.
        EXPECT_EQ(m.nodes.size(), 4u);
        for (const auto& e : m.nodes) EXPECT_EQ(e->child1, nullptr);
        EXPECT_EQ(LeavesOf(m).front()->num, 1);
    }
    // The combined tree with replacement keeps the colour's branches; their nodes are 0.
    tvaas m(nullptr);
    Set(m, {0, 4, 3, true, true});
    // The full lattice of 1 + 2 + 3 + 4 nodes, though only one path through it has a probability
    // above 0.
    ASSERT_EQ(m.nodes.size(), 10u);
    for (const auto& e : m.nodes) {
        EXPECT_EQ(e->remaining1, 0);
        if (e->drawn1 > 0) {
            EXPECT_EQ(e->num, 0);
            EXPECT_EQ(e->den, 1);
            EXPECT_EQ(e->prob, 0);
            EXPECT_EQ(m.NodeText(*e), "0");
        }
    }
    // The loop saw "0" with percentages on; the same text is expected as a fraction, not "0/1".
    m.fractions = true;
    EXPECT_EQ(m.BranchText(m.Root(), true), "0");
    EXPECT_EQ(m.NodeText(*m.Root().child1), "0");
}

TEST(UrnModel, LabelTexts)
{
    tvaas m(nullptr);
    const tedge& r = m.Root();
    EXPECT_EQ(m.NodeText(r), "100.0 %");
    EXPECT_EQ(m.BranchText(r, true), "42.9%");
    EXPECT_EQ(m.BranchText(r, false), " 57.1%");
    EXPECT_EQ(m.NodeText(*r.child1), "42.9 %");
    // Only the texts depend on this flag, so no Build is needed and r stays usable.
    m.fractions = true;
    EXPECT_EQ(m.NodeText(r), "1");
    EXPECT_EQ(m.BranchText(r, true), "3/7");
    EXPECT_EQ(m.BranchText(r, false), " 4/7");
    EXPECT_EQ(m.NodeText(*r.child1->child1), "9/49");
    rtl::SetDecimalSeparator(',');
    m.fractions = false;
    EXPECT_EQ(m.BranchText(r, true), "42,9%");
    // The separator is shared by the whole program; left at a comma it would change the texts
    // later tests expect.
    rtl::SetDecimalSeparator('.');
}

// 4999 and 5000 balls, 18 draws: the denominators 9999^k leave 64 bits from the fifth level on.
TEST(UrnModel, FractionsThatWouldOverflowShowDecimals)
{
    tvaas m(nullptr);
    Set(m, {4999, 5000, 18, true, true});
    ASSERT_TRUE(m.valid);
    ASSERT_EQ(m.nodes.size(), 190u);
    m.fractions = true;
    long double sum = 0;
    int given = 0;
    for (const auto& e : m.nodes) {
        // lgamma(n + 1) is ln n!, so the exponential below gives C(n, k): 6 for n = 4 and k = 2.
        const int k = e->drawn1, n = e->level;
        // C(n, k) 4999^k 5000^(n-k) / 9999^n
        long double expected = std::exp(std::lgamma((long double)n + 1) - std::lgamma((long double)k + 1) -
                                        std::lgamma((long double)(n - k) + 1));
        expected *= std::pow(4999.0L / 9999, k) * std::pow(5000.0L / 9999, n - k);
        EXPECT_NEAR(double(e->prob), double(expected), 1e-15) << n << " " << k;
        const std::string text = m.NodeText(*e);
        if (e->exact) {
            // A fraction shown is the node's own, and its probability.
            if (e->level > 0) {
                // The root is left out because its text is "1", not "1/1".
                EXPECT_EQ(text, std::to_string(e->num) + "/" + std::to_string(e->den));
            }
            EXPECT_EQ(e->prob, (long double)e->num / e->den);
        } else {
            ++given;
            EXPECT_EQ(text.find('/'), std::string::npos) << text;
            EXPECT_EQ(e->prob, e->value);
        }
        if (e->IsLeaf())
            sum += e->prob;
    }
    // Levels 5 to 18 hold 190 - 15 = 175 nodes.
    EXPECT_GT(given, 100);
    EXPECT_NEAR(double(sum), 1.0, 1e-15);
    // Level 4 still fits (9999^4 < 2^63), level 5 does not.
    for (const auto& e : m.nodes) EXPECT_EQ(e->exact, e->level <= 4) << e->level;
    // Percentages as ever.
    m.fractions = false;
    EXPECT_EQ(m.NodeText(*m.nodes.back()).back(), '%');
}

TEST(UrnModel, LargeSplitTreesGiveUpTheirFractionsToo)
{
    tvaas m(nullptr);
    Set(m, {5000, 5000, 6, true, false});
    ASSERT_TRUE(m.valid);
    // 1/2 at every draw: 10000^k reduces to 2^k and stays exact.
    for (const auto& e : m.nodes) {
        EXPECT_TRUE(e->exact);
        EXPECT_EQ(e->den, int64_t(1) << e->level);
    }
    // 4999 and 5000 share no factor with 9999, so nothing cancels and 9999^6 is far beyond 64 bits
    // at every leaf.
    Set(m, {4999, 5000, 6, true, false});
    long double sum = 0;
    for (const tedge* e : LeavesOf(m)) {
        EXPECT_FALSE(e->exact);
        sum += e->prob;
    }
    EXPECT_NEAR(double(sum), 1.0, 1e-15);
}
