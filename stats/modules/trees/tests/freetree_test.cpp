// The free tree's model: counts and completeness, probability entry with the complement, the
// editing commands, the compose table and the ".tree" file with its refusals.
#include <gtest/gtest.h>

#include <vector>

#include "stats/app/globals.h"
#include "stats/modules/trees/freetree.h"
#include "testsupport/guiapp.h"

using namespace stats;

namespace {

// Each test starts from a tree of two steps with two branches each, seven nodes in all, and a
// count of 100 at the root. The bitmap is declared before the tree because the tree holds a
// pointer to its canvas and members are destroyed in reverse order.
struct FreeTree : ::testing::Test {
    canvas::tbitmap bitmap{400, 300};
    std::unique_ptr<tfreeboom> t;
    void SetUp() override
    {
        bitmap.Canvas().Font.Name = "Arial";
        bitmap.Canvas().Font.Size = 10;
        // The font is set before this, since the tree is created on that canvas and formatted with
        // it. A new rootcount reaches the count texts through UpdateRoot.
        t = tfreeboom::Create(2, 2, &bitmap.Canvas());
        t->rootcount = 100;
        t->UpdateRoot();
        t->FormatTree();
    }
    // Follows child indexes down from the root: {1, 0} is the first branch of the second branch,
    // and an empty path gives the root itself. The path must exist, because the indexes go
    // straight into the vectors. The reference dies with its node, for instance when SetUp builds
    // a new tree.
    tfreetak& N(std::vector<int> path) const
    {
        tfreetak* n = t->root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
};

// Saves into memory, so that tests can compare two saves byte by byte or cut and patch a copy.
std::vector<uint8_t> Written(const tfreeboom& t)
{
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

TEST_F(FreeTree, TheExampleTreeCountsAQuarterAtDepthTwo)
{
    EXPECT_EQ(N({0}).name, "Red");
    EXPECT_EQ(N({1}).name, "Green");
    EXPECT_EQ(N({0, 1}).name, "Lower");
    EXPECT_EQ(N({1, 1}).name, "STOP");
    EXPECT_EQ(t->root->counttext, "100");
    EXPECT_EQ(N({0}).counttext, "50");
    // Each leaf gets 1/2 * 1/2 = 1/4 of the root's 100. The root counts as a level of its own, so
    // a leaf two branches further down has depth 3.
    for (auto p : std::vector<std::vector<int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(N(p).counttext, "25");
        EXPECT_NEAR(double(N(p).pathprobability), 0.25, 1e-15);
        EXPECT_EQ(N(p).depth, 3);
    }
    // The label strings together initials along the path, the G coming from "Green".
    EXPECT_EQ(N({1, 0}).outcomelabel, "GO");
    // Count texts: one decimal above 10, two above 1, else three.
    t->rootcount = 7;
    t->UpdateRoot();
    // 7 / 4 = 1.75 falls in the range with two decimals. The next two counts, 0.5 and 0.25, fall
    // in the range with three, and show that trailing zeros are dropped.
    EXPECT_EQ(N({0, 0}).counttext, "1.75");
    t->rootcount = 2;
    t->UpdateRoot();
    EXPECT_EQ(N({0, 0}).counttext, "0.5");
    t->rootcount = 1;
    t->UpdateRoot();
    EXPECT_EQ(N({0, 1}).counttext, "0.25");
}

TEST_F(FreeTree, ABranchPairNotAddingUpToOneMakesTheSubtreeIncomplete)
{
    // The pair now adds up to 2/3 + 1/2 = 7/6. SetProbabilityText changes just this one branch and
    // leaves its neighbour alone, unlike EnterProbability, so RecomputeAll finds the mismatch.
    N({0, 0}).SetProbabilityText("2/3");
    t->RecomputeAll();
    EXPECT_FALSE(N({0}).complete);
    // Being incomplete passes from the parent to its branches, and their counts become empty
    // instead of showing numbers that do not add up.
    EXPECT_FALSE(N({0, 0}).complete);
    EXPECT_TRUE(N({0, 0}).counttext.empty());
    EXPECT_TRUE(N({0, 1}).counttext.empty());
    EXPECT_EQ(N({0}).counttext, "50");  // the node's own count stays
    EXPECT_TRUE(N({1}).complete);
    EXPECT_EQ(N({1, 0}).counttext, "25");
    // Thirds add up within rounding.
    tfreetreeedit::InsertBranch(*t, N({1}), "Maybe");
    // A third has no exact binary value, so the sum of the three can miss 1 by a rounding error
    // and must still be accepted. The count is 100 * 1/2 * 1/3 = 16.67, shown with one decimal.
    for (int i = 0; i < 3; ++i) N({1, i}).SetProbabilityText("1/3");
    t->RecomputeAll();
    EXPECT_TRUE(N({1}).complete);
    EXPECT_EQ(N({1, 2}).counttext, "16.7");
}

TEST_F(FreeTree, ProbabilityTextsPerKindAndOutOfRange)
{
    N({0}).SetProbabilityText("1.2");
    N({1}).SetProbabilityText("0.25");
    // One call on the root refreshes the nodes below it too: the texts of Red and of Red's first
    // branch are both checked afterwards.
    t->root->UpdateProbabilityTexts();
    EXPECT_EQ(N({0}).probabilitytext, "???");
    EXPECT_EQ(N({0, 0}).probabilitytext, "1/2");
    t->showpercentages = true;
    t->root->UpdateProbabilityTexts();
    EXPECT_EQ(N({0}).probabilitytext, "??? %?");
    EXPECT_EQ(N({1}).probabilitytext, "25 %");
    // The question marks are display only. The typed 1.2 is kept as the value, while a text that
    // is no number is refused and leaves that value standing.
    EXPECT_NEAR(double(N({0}).probability), 1.2, 1e-15);
    EXPECT_FALSE(N({0}).SetProbabilityText("abc"));
    EXPECT_NEAR(double(N({0}).probability), 1.2, 1e-15);
}

TEST_F(FreeTree, EnteringOneOfTwoGivesTheOtherTheComplement)
{
    // In each case the first branch of Red is typed and the second must become 1 less that value,
    // in the same notation: fraction, percentage or decimal. A null othertext leaves the notation
    // unchecked, as for 0.333333, where only the value 0.666667 matters.
    struct tcase {
        const char* typed;
        bool percentage;
        double other;
        const char* othertext;
    } cases[] = {
        {"1/3", false, 2.0 / 3, "2/3"},
        {"30%", true, 0.7, "70 %"},
        {"30", true, 0.7, "70 %"},
        {"0.25", false, 0.75, "0.75"},
        {"0.333333", false, 0.666667, nullptr},
    };
    for (const tcase& c : cases) {
        // A fresh tree for each case, so that no complement from the case before remains. The old
        // nodes are gone after this call, which is why N is asked again each time.
        SetUp();
        t->showpercentages = c.percentage;
        ASSERT_TRUE(tfreetreeedit::EnterProbability(*t, N({0, 0}), c.typed, c.percentage)) << c.typed;
        EXPECT_NEAR(double(N({0, 1}).probability), c.other, 1e-12) << c.typed;
        EXPECT_TRUE(N({0}).complete) << c.typed;
        t->root->UpdateProbabilityTexts();
        if (c.othertext) {
            EXPECT_EQ(N({0, 1}).probabilitytext, c.othertext) << c.typed;
        }
    }
    // Unreadable: nothing changes.
    SetUp();
    EXPECT_FALSE(tfreetreeedit::EnterProbability(*t, N({0, 0}), "x/y", false));
    EXPECT_NEAR(double(N({0, 1}).probability), 0.5, 1e-15);
    // Out of (0, 1]: stored, the other branch untouched.
    EXPECT_TRUE(tfreetreeedit::EnterProbability(*t, N({0, 0}), "1.2", false));
    EXPECT_NEAR(double(N({0, 1}).probability), 0.5, 1e-15);
    EXPECT_FALSE(N({0}).complete);
    // Three branches: only the typed one changes.
    SetUp();
    tfreetreeedit::InsertBranch(*t, N({0}), "C");
    // The two branches already there add up to 1, and the third starts at 0, not as a fraction.
    EXPECT_EQ(N({0, 2}).probability, 0);
    EXPECT_FALSE(N({0, 2}).isfraction);
    tfreetreeedit::EnterProbability(*t, N({0, 0}), "1/4", false);
    EXPECT_NEAR(double(N({0, 1}).probability), 0.5, 1e-15);
    // With three branches there is no single partner to take the rest: 1/4 + 1/2 + 0 = 3/4 stays
    // short of 1.
    EXPECT_FALSE(N({0}).complete);
}

TEST_F(FreeTree, InsertBranchBeforeAndDelete)
{
    // A first branch goes half a row step above, later ones a row step below the lowest.
    tfreetak& leaf = N({0, 0});
    tfreetreeedit::InsertBranch(*t, leaf, "X");
    EXPECT_EQ(leaf.children[0]->dy, -t->rowstep / 2);
    EXPECT_EQ(leaf.children[0]->dx, t->columnwidth);
    EXPECT_NEAR(double(leaf.children[0]->probability), 0.5, 1e-15);
    tfreetreeedit::InsertBranch(*t, leaf, "Y");
    // Spelled out rather than as rowstep / 2, because the halves differ for an odd step: with 41
    // the first branch lies at -20 and the second at 21.
    EXPECT_EQ(leaf.children[1]->dy, -t->rowstep / 2 + t->rowstep);
    // Before a node with a parent: the new node takes its branches.
    tfreetak& red = N({0});
    // Copied first, because BranchBefore halves the node's own distance to make room for the new
    // column.
    const int32_t dx = red.dx;
    tfreetreeedit::BranchBefore(*t, red, "Mid");
    ASSERT_EQ(red.children.size(), 1u);
    EXPECT_EQ(red.dx, dx / 2);
    // Red keeps its place under the root. "Mid" is hung between Red and its two former branches.
    EXPECT_EQ(red.children[0]->name, "Mid");
    EXPECT_EQ(red.children[0]->children.size(), 2u);
    EXPECT_EQ(red.children[0]->dx, t->columnwidth);
    // Before the root: a new nameless root in front, at the old one's place.
    const int32_t x = t->root->x, y = t->root->y;
    // The raw pointer stays usable because the old root is moved under the new one and not copied,
    // as the comparison of addresses below confirms. Position and pointer must be taken before the
    // call.
    tfreetak* old = t->root.get();
    tfreetreeedit::BranchBefore(*t, *t->root, "Start");
    EXPECT_TRUE(t->root->name.empty());
    EXPECT_EQ(t->root->x, x);
    EXPECT_EQ(t->root->y, y);
    ASSERT_EQ(t->root->children.size(), 1u);
    EXPECT_EQ(t->root->children[0].get(), old);
    // A name belongs to the branch leading to a node, so the new branch's name lands on the old
    // root, which now has a parent.
    EXPECT_EQ(old->name, "Start");
    EXPECT_EQ(old->dx, t->columnwidth);
    EXPECT_EQ(old->owner, t.get());
    // Delete: an inner node loses its branches; a leaf goes and the later ones move up.
    SetUp();
    tfreetreeedit::DeleteBranch(*t, N({0, 0}));
    ASSERT_EQ(N({0}).children.size(), 1u);
    // "Lower" was the second branch and has moved to index 0, so indexes held from before a
    // deletion point elsewhere.
    EXPECT_EQ(N({0, 0}).name, "Lower");
    tfreetreeedit::DeleteBranch(*t, N({1}));
    EXPECT_TRUE(N({1}).children.empty());
}

TEST_F(FreeTree, CutAnInnerNodeAndPasteOnALeafMovesItsBranches)
{
    auto clip = tfreetreeedit::Cut(*t, N({0}));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(N({0}).children.empty());
    // The clip is a carrier whose children are the branches taken. Red itself stays in the tree as
    // a leaf.
    EXPECT_EQ(clip->children.size(), 2u);
    ASSERT_TRUE(tfreetreeedit::Paste(*t, N({1, 0}), *clip));
    ASSERT_EQ(N({1, 0}).children.size(), 2u);
    EXPECT_EQ(N({1, 0, 0}).name, "Higher");
    // Pasted nodes must belong to the tree that receives them, at deeper levels too.
    EXPECT_EQ(N({1, 0, 1}).owner, t.get());
    t->UpdateRoot();
    // The pasted leaf lies three halvings below the root: 100 / 8 = 12.5. Without the UpdateRoot
    // above, the count would not be brought up to date.
    EXPECT_EQ(N({1, 0, 1}).counttext, "12.5");
    // A leaf cut is the leaf itself; the root alone cuts nothing.
    auto leaf = tfreetreeedit::Cut(*t, N({1, 1}));
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->name, "STOP");
    EXPECT_EQ(N({1}).children.size(), 1u);
    // A clip without children is pasted as a branch itself. Red was emptied by the first cut, so
    // "STOP" becomes its first branch.
    tfreetreeedit::Paste(*t, N({0}), *leaf);
    EXPECT_EQ(N({0, 0}).name, "STOP");
    tfreeboom lone;
    EXPECT_FALSE(tfreetreeedit::Cut(lone, *lone.root));
}

TEST_F(FreeTree, ChangesPastAThousandNodesAreRefused)
{
    auto big = std::make_unique<tfreetak>();
    big->AddRegularSubtree(9, 2);  // 1023 nodes
    // The size is checked before anything is attached: the target still has no branches after the
    // refusal.
    EXPECT_FALSE(tfreetreeedit::Paste(*t, N({0, 0}), *big));
    EXPECT_TRUE(N({0, 0}).children.empty());
    auto nearly = std::make_unique<tfreetak>();
    nearly->AddRegularSubtree(8, 2);  // 511 nodes: 510 branches pasted
    EXPECT_TRUE(tfreetreeedit::Paste(*t, N({0, 0}), *nearly));
    // 7 nodes + 510 = 517; the top node of the clip is not counted, as only its branches are
    // pasted.
    EXPECT_EQ(t->NodeCount(), 517);
    // 517 + 510 = 1027 is over the limit. The refusal also relies on the first paste having left
    // the clip whole.
    EXPECT_FALSE(tfreetreeedit::Paste(*t, N({0, 1}), *nearly));
    // Up to a thousand exactly.
    tfreetak wide;
    // 1000 - 517 = 483 branches fill the tree to the last permitted node, after which even a
    // single new node is refused.
    for (int i = 0; i < 483; ++i) wide.children.push_back(std::make_unique<tfreetak>());
    EXPECT_TRUE(tfreetreeedit::Paste(*t, N({0, 1}), wide));
    const int32_t before = t->NodeCount();
    EXPECT_EQ(before, MaxFreeTreeNodes);
    EXPECT_FALSE(tfreetreeedit::InsertBranch(*t, N({1}), "x"));
    EXPECT_FALSE(tfreetreeedit::BranchBefore(*t, N({1}), "x"));
    EXPECT_EQ(t->NodeCount(), before);
}

TEST_F(FreeTree, ComposeBuildsTheStepsOfTheTable)
{
    auto table = EmptyFreeTreeTable();
    // Each step takes two columns of the table, names at 2 * step and probabilities at 2 * step +
    // 1. Entries start at row 1, so row 0 is left as EmptyFreeTreeTable made it.
    auto fill = [&](int step, std::vector<std::pair<const char*, const char*>> rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            table[size_t(2 * step)][i + 1] = rows[i].first;
            table[size_t(2 * step + 1)][i + 1] = rows[i].second;
        }
    };
    fill(0, {{"Red", "1/5"}, {"Green", "1/3"}, {"Blue", " 7/15 "}});
    fill(1, {{"Petrol", "1/3"}, {"Diesel", "2/3"}});
    fill(2, {{"CD", "1/2"}, {"Radio", "25%"}, {"Audio", "1/4"}});
    t->showtable = true;
    ASSERT_EQ(ComposeFreeTree(*t, table, 3, 1000), tcomposeresult::composed);
    // Composing writes the cleaned text back into the caller's table, here without the blanks
    // around it. The step adds up exactly: 3/15 + 5/15 + 7/15 = 1.
    EXPECT_EQ(table[1][3], "7/15");
    EXPECT_EQ(t->NodeCount(), 1 + 3 + 6 + 18);
    EXPECT_EQ(t->root->counttext, "1000");
    EXPECT_EQ(N({2}).name, "Blue");
    EXPECT_EQ(N({2, 1, 1}).name, "Radio");
    EXPECT_TRUE(N({2, 1, 1}).ispercentage);
    EXPECT_TRUE(t->showtable);
    EXPECT_TRUE(N({0}).complete);
    // 1000 * 1/5 * 1/3 = 66.67.
    EXPECT_EQ(N({0, 0}).counttext, "66.7");
    // Two steps of the three.
    ASSERT_EQ(ComposeFreeTree(*t, table, 2, 10), tcomposeresult::composed);
    EXPECT_EQ(t->NodeCount(), 1 + 3 + 6);
    // Rows 1 and 3: row 2 becomes a nameless branch of 1/2.
    table = EmptyFreeTreeTable();
    fill(0, {{"A", "1/4"}, {"B", "x"}, {"C", "1/4"}});
    ASSERT_EQ(ComposeFreeTree(*t, table, 1, 10), tcomposeresult::composed);
    ASSERT_EQ(t->root->children.size(), 3u);
    EXPECT_TRUE(N({1}).name.empty());
    // The unreadable "x" is filled with what the other rows leave: 1 - 1/4 - 1/4 = 1/2. Its name
    // is dropped along with it.
    EXPECT_NEAR(double(N({1}).probability), 0.5, 1e-15);
    EXPECT_EQ(N({2}).name, "C");
    // Empty first step, and too many branches: nothing changes.
    const int32_t kept = t->NodeCount();
    auto empty = EmptyFreeTreeTable();
    EXPECT_EQ(ComposeFreeTree(*t, empty, 3, 10), tcomposeresult::empty);
    table = EmptyFreeTreeTable();
    for (int s = 0; s < 10; ++s) fill(s, {{"a", "1/4"}, {"b", "1/4"}, {"c", "1/4"}, {"d", "1/4"}});
    // Ten steps of four branches would need more than a million nodes. Four steps give 341 and
    // fit, while five would give 1365.
    EXPECT_EQ(ComposeFreeTree(*t, table, 10, 10), tcomposeresult::toomany);
    EXPECT_EQ(t->NodeCount(), kept);
    EXPECT_EQ(ComposeFreeTree(*t, table, 4, 10), tcomposeresult::composed);
    EXPECT_EQ(t->NodeCount(), 1 + 4 + 16 + 64 + 256);
}

TEST_F(FreeTree, AFileReadsBackTheSameTree)
{
    // Leaves the other branch at 2/3. The next entry sets Green to 30 % and thereby Red to 0.7, so
    // complements are saved along with typed values.
    tfreetreeedit::EnterProbability(*t, N({0, 0}), "1/3", false);
    tfreetreeedit::EnterProbability(*t, N({1}), "30%", true);
    N({1, 1}).name = "Halt";
    N({1, 1}).dx += 17;
    t->shownumbers = true;
    t->showprobabilities = true;
    t->hideprobabilities = false;
    t->showpercentages = true;
    t->showtable = true;
    t->shownames = false;
    t->root->x = 123;
    t->root->y = 456;
    t->rootcount = 250;
    t->UpdateRoot();
    const std::vector<uint8_t> bytes = Written(*t);
    stream::MemoryStream m(bytes);
    auto back = tfreeboom::ReadFromStream(m);
    EXPECT_EQ(m.Remaining(), 0);
    // Saving the tree just read must give the same bytes, which catches a field that is written
    // but not restored even if no line below names it.
    EXPECT_EQ(Written(*back), bytes);
    EXPECT_EQ(back->NodeCount(), t->NodeCount());
    EXPECT_EQ(back->root->children[1]->children[1]->name, "Halt");
    EXPECT_EQ(back->root->children[1]->children[1]->dx, N({1, 1}).dx);
    EXPECT_EQ(back->root->children[0]->children[1]->numerator, 2);
    EXPECT_EQ(back->root->children[0]->children[1]->denominator, 3);
    EXPECT_NEAR(double(back->root->children[0]->probability), 0.7, 1e-15);
    EXPECT_EQ(back->root->x, 123);
    EXPECT_EQ(back->root->y, 456);
    EXPECT_EQ(back->rootcount, 250);
    EXPECT_TRUE(back->shownumbers && back->showprobabilities && !back->hideprobabilities && back->showpercentages &&
                back->showtable && !back->shownames && back->showtexts);
    // 250 * 0.7 * 1/3 = 58.33.
    EXPECT_EQ(back->root->children[0]->children[0]->counttext, "58.3");
    EXPECT_EQ(back->zoom, 100);
}

TEST_F(FreeTree, DamagedTruncatedAndNewerFilesAreRefused)
{
    const std::vector<uint8_t> bytes = Written(*t);
    // Every cut is refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        stream::MemoryStream m(bytes.data(), n);
        EXPECT_THROW(tfreeboom::ReadFromStream(m), stream::read_error) << n;
    }
    // Overwrites four bytes of a copy with v, lowest byte first, as the file stores its integers.
    // The original bytes stay whole for the next case.
    auto patched = [&](size_t at, int32_t v) {
        std::vector<uint8_t> b = bytes;
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return b;
    };
    {
        // The file begins with its version number; a higher one has its own exception, so it can
        // be told apart from damage.
        auto b = patched(0, 2);
        stream::MemoryStream m(b);
        EXPECT_THROW(tfreeboom::ReadFromStream(m), newer_version_error);
    }
    // The root's child count (after version 4, the record's 4 ints, 3 texts, 2 ints, 2 reals,
    // 2 ints, 2 bytes and 8 ints).
    size_t count = 4 + 16;
    // The texts vary in length, so the offset is found by reading each length and stepping over
    // its 4 bytes and the text.
    for (int i = 0; i < 3; ++i) {
        int32_t n = 0;
        for (int k = 0; k < 4; ++k) n |= int32_t(bytes[count + size_t(k)]) << (8 * k);
        count += 4 + size_t(n);
    }
    // Each real takes 10 bytes, hence 20 for the two.
    count += 8 + 20 + 8 + 2 + 32;
    // Guards the offset: if the record's layout changes, the test stops here instead of patching
    // some other field.
    ASSERT_EQ(bytes[count], 2);
    // -1 and 1000000 are impossible counts. 3 would be a plausible one, but only two children were
    // written.
    for (int32_t bad : {-1, 1000000, 3}) {
        auto b = patched(count, bad);
        stream::MemoryStream m(b);
        EXPECT_THROW(tfreeboom::ReadFromStream(m), stream::read_error) << bad;
    }
    // A chain deeper than a hundred levels, and more than a thousand nodes.
    auto deep = std::make_unique<tfreeboom>();
    tfreetak* n = deep->root.get();
    // A hundred nodes under the root make 101 levels, one too many. Saving does not object; the
    // limit is applied on reading.
    for (int i = 0; i < 100; ++i) {
        n->children.push_back(std::make_unique<tfreetak>(deep.get()));
        n = n->children[0].get();
    }
    {
        const auto b = Written(*deep);
        stream::MemoryStream m(b);
        EXPECT_THROW(tfreeboom::ReadFromStream(m), stream::read_error);
    }
    // Shortening the same tree shows that depth alone caused the refusal. The node n points to is
    // destroyed here, so n must not be used again.
    deep->root->children[0]->children[0]->children.clear();  // 3 levels
    {
        const auto b = Written(*deep);
        stream::MemoryStream m(b);
        EXPECT_NO_THROW(tfreeboom::ReadFromStream(m));
    }
    auto wide = std::make_unique<tfreeboom>();
    wide->root->AddRegularSubtree(9, 2);
    {
        const auto b = Written(*wide);
        stream::MemoryStream m(b);
        EXPECT_THROW(tfreeboom::ReadFromStream(m), stream::read_error);
    }
}
