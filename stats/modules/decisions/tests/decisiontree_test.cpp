// The decision tree: backward induction of the plant example and of small trees, probability
// texts and checks, step list, editing, layout, drawing and the ".dt" document.
#include "stats/modules/decisions/decisiontree.h"

#include <gtest/gtest.h>

#include <QImage>

#include "common/records/streamrecords.h"
#include "stats/app/globals.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// The bitmap is a member, so it outlives the trees that the tests hold in local variables; those
// trees get a bare pointer to its canvas.
struct DecisionTree : ::testing::Test {
    canvas::tbitmap bitmap{1200, 900};
    void SetUp() override
    {
        // The label widths that layout and hit testing work with depend on the font, so it is
        // fixed before a test makes a tree.
        bitmap.Canvas().Font.Name = "Arial";
        bitmap.Canvas().Font.Size = 10;
    }
    // Gives a tree that is ready to be read: Layout places the nodes, then Prepare brings values,
    // texts and rectangles up to date. The root weight of 100 is the one the window sets in
    // createtree.
    std::unique_ptr<tbeslisboom> Plant(bool payoff = false)
    {
        auto t = tbeslisboom::CreateExample(3, 2, payoff, &bitmap.Canvas());
        t->root->pathWeight = 100;
        t->Layout();
        t->Prepare();
        return t;
    }
    // A decision or event node with leaves of the given costs and probabilities.
    std::unique_ptr<tbeslisboom> Small(bool event, std::vector<std::pair<double, double>> leaves)
    {
        // The root stays at cost 0, so the value of each leaf is just the cost given here.
        auto t = std::make_unique<tbeslisboom>(&bitmap.Canvas());
        t->root->isEvent = event;
        for (auto [cost, prob] : leaves) {
            auto c = std::make_unique<tbeslistak>();
            c->cost = cost;
            c->prob = prob;
            // AddChild takes over ownership, so c is empty afterwards and the nodes must be
            // reached through root->children.
            t->root->AddChild(std::move(c));
        }
        t->Layout();
        t->Prepare();
        return t;
    }
};

// The root is a decision, so its value is the largest of 86000, 48000 and 0, and best is the index
// of that child, 0. The value text groups its thousands with a space.
TEST_F(DecisionTree, ThePlantExampleChoosesTheLargePlant)
{
    auto t = Plant();
    tbeslistak& r = *t->root;
    // This must stop the test at once, since the lines below index the three children.
    ASSERT_EQ(r.children.size(), 3u);
    EXPECT_EQ(r.children[0]->name, "Large Plant");
    EXPECT_NEAR(double(r.children[0]->emv), 86000, 1e-6);
    EXPECT_NEAR(double(r.children[1]->emv), 48000, 1e-6);
    EXPECT_NEAR(double(r.children[2]->emv), 0, 1e-9);
    EXPECT_NEAR(double(r.emv), 86000, 1e-6);
    EXPECT_EQ(r.best, 0);
    EXPECT_EQ(r.emvText, "86 000");
    EXPECT_EQ(r.children[0]->children[0]->probText, "0.3");
    EXPECT_TRUE(r.valid);
}

TEST_F(DecisionTree, DecisionsTakeTheFirstBestAndEventsTheWeightedSum)
{
    // Two leaves share the highest value 7, and index 1 must win over index 2. The probabilities
    // add up to 1.5 here, which has no influence on the value of a decision.
    auto tie = Small(false, {{5, 0.5}, {7, 0.5}, {7, 0.5}});
    EXPECT_EQ(tie->root->best, 1);
    EXPECT_NEAR(double(tie->root->emv), 7, 1e-12);

    // The probabilities add up to 0.9. The node is marked invalid but still gets its plain
    // weighted sum, 5 + 8 = 13, which is not scaled up to a total of 1.
    auto bad = Small(true, {{10, 0.5}, {20, 0.4}});
    EXPECT_FALSE(bad->root->valid);
    EXPECT_NEAR(double(bad->root->emv), 0.5 * 10 + 0.4 * 20, 1e-12);

    // Rounding of 0.1 + 0.2 + 0.7 stays inside the tolerance.
    auto good = Small(true, {{1, 0.1}, {2, 0.2}, {3, 0.7}});
    EXPECT_TRUE(good->root->valid);

    // An invalid event node marks its ancestors too.
    auto nested = Small(false, {{0, 0.5}});
    // The tree keeps owning this node; the pointer stays good because nothing is removed below.
    tbeslistak* e = nested->root->children[0].get();
    e->isEvent = true;
    for (double p : {0.5, 0.4}) {
        auto c = std::make_unique<tbeslistak>();
        c->prob = p;
        e->AddChild(std::move(c));
    }
    // The fields were changed directly and not through an editing command, so the tree must be
    // marked dirty by hand before Prepare.
    nested->dirty = true;
    nested->Prepare();
    EXPECT_FALSE(e->valid);
    EXPECT_FALSE(nested->root->valid);
}

TEST_F(DecisionTree, ProbabilityTexts)
{
    // Each case gives the typed text, whether the tree shows percentages, and the text expected
    // back. The shown form follows the tree's setting and not the typing: "50%" comes back as 1/2
    // and "0.3" as 30 %. A typed 12.5% becomes the decimal 0.125 and not 1/8, and a plain 1
    // becomes 1/1.
    struct tcase {
        const char* typed;
        bool percentages;
        const char* shown;
    } cases[] = {{"50%", false, "1/2"}, {"12.5%", false, "0.125"}, {"0.3", true, "30 %"},
                 {"1/3", false, "1/3"}, {"1", false, "1/1"},      {"0.125", true, "12.5 %"}};
    for (const tcase& c : cases) {
        // A fresh tree for each case, because a typed probability can change the siblings too.
        auto t = Small(true, {{0, 0.5}, {0, 0.25}, {0, 0.25}});
        t->percentages = c.percentages;
        tbeslistak* n = t->root->children[0].get();
        t->EnterProbability(n, c.typed);
        // The text is made again from the stored number and its flags, so the check does not
        // merely read back what was typed.
        t->root->RefreshTexts();
        EXPECT_EQ(n->probText, c.shown) << c.typed;
    }
}

TEST_F(DecisionTree, TypedProbabilitiesFillTheirSiblings)
{
    auto three = Small(true, {{0, 0.3}, {0, 0.5}, {0, 0.1}});
    // A question mark asks for what the siblings leave over: 1 - (0.3 + 0.5) = 0.2. The old 0.1 of
    // the node itself does not count.
    three->EnterProbability(three->root->children[2].get(), "?");
    EXPECT_NEAR(double(three->root->children[2]->prob), 0.2, 1e-15);

    auto two = Small(true, {{0, 0.5}, {0, 0.5}});
    // With two branches the other one gets the complement, kept as an exact fraction: 1 - 1/3 is
    // stored as numerator 2 and denominator 3, so that it is shown as 2/3 and not as a rounded
    // decimal.
    two->EnterProbability(two->root->children[0].get(), "1/3");
    tbeslistak& other = *two->root->children[1];
    EXPECT_TRUE(other.isFraction);
    EXPECT_EQ(other.numerator, 2);
    EXPECT_EQ(other.denominator, 3);
    two->root->RefreshTexts();
    EXPECT_EQ(other.probText, "2/3");
}

TEST_F(DecisionTree, OnlyPayoffKeepsTheTypedPayoffAndLeavesNoSteps)
{
    auto t = Plant(true);
    tbeslistak* leaf = t->root->children[0]->children[0].get();
    ASSERT_TRUE(t->EnterPayoff(leaf, "1000"));
    // A text that is not a number is refused, and the 1000 entered before must survive it, as the
    // value after Prepare shows.
    EXPECT_FALSE(t->EnterPayoff(leaf, "abc"));
    t->Prepare();
    EXPECT_NEAR(double(leaf->emv), 1000, 1e-12);
    // With only payoffs the values of the leaves are input, so there is nothing to compute for
    // them and the list holds inner nodes only.
    for (tbeslistak* s = t->firstStep; s; s = s->nextStep) EXPECT_FALSE(s->IsLeaf());
    // The step list ends at the root and starts at the deepest level.
    tbeslistak* last = t->firstStep;
    while (last->nextStep) last = last->nextStep;
    EXPECT_EQ(last, t->root.get());
    // Hiding the values must pass over the leaves in this mode: they are no steps, so stepping
    // would never reveal them again.
    t->SetRevealed(false);
    EXPECT_TRUE(leaf->revealed);
}

// The ten steps are the six leaves under the two plants (0 to 5), the three children of the root
// (6 to 8) and the root itself (9). The third child is a leaf too, but it stands one level higher
// and so comes after the deeper ones.
TEST_F(DecisionTree, StepListRunsFromTheDeepestLevelToTheRoot)
{
    auto t = Plant();
    std::vector<tbeslistak*> steps;
    for (tbeslistak* s = t->firstStep; s; s = s->nextStep) steps.push_back(s);
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0], t->root->children[0]->children[0].get());
    EXPECT_EQ(steps[5], t->root->children[1]->children[2].get());
    EXPECT_EQ(steps[6], t->root->children[0].get());
    EXPECT_EQ(steps.back(), t->root.get());
    // The list is linked both ways; the window steps back through prevStep.
    EXPECT_EQ(steps[1]->prevStep, steps[0]);
}

TEST_F(DecisionTree, FormatTreePlacesLeavesALevelStepApart)
{
    auto t = Plant();
    t->Layout();
    t->Prepare();
    std::vector<int> ys;
    // The visit meets the leaves from top to bottom, so the differences below must be positive as
    // well as equal.
    t->root->ForEach([&](tbeslistak& n) {
        if (n.IsLeaf()) ys.push_back(n.y);
    });
    ASSERT_EQ(ys.size(), 7u);
    // The distance is the same between leaves of different parents, and also for the childless
    // third branch, which stands at another level.
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], t->levelStep);
    tbeslistak& large = *t->root->children[0];
    // A parent stands halfway between its first and its last child. The division is in whole
    // pixels, as in the layout.
    EXPECT_EQ(large.y, (large.children[0]->y + large.children[2]->y) / 2);
    // Fit canvas keeps the tree off the margins.
    EXPECT_GE(t->bounds.Left, t->screenWidth / 15);
    EXPECT_GE(t->bounds.Top, t->screenHeight / 30);
}

TEST_F(DecisionTree, HitTestFindsEveryLabel)
{
    auto t = Plant();
    // A leaf that is neither first nor last, with a name, a box, a probability and a cost to hit.
    tbeslistak* n = t->root->children[1]->children[1].get();
    auto centre = [](const rtl::TRect& r) { return std::pair((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };
    struct tcase {
        rtl::TRect r;
        tbeslishit kind;
    } cases[] = {{n->nameRect, tbeslishit::name}, {n->boxRect, tbeslishit::node},
                 {n->probRect, tbeslishit::probability}, {n->costRect, tbeslishit::cost}};
    for (const tcase& c : cases) {
        auto [x, y] = centre(c.r);
        // A hit leaves its result in hitNode and hitKind, which mean something only after HitTest
        // has returned true.
        ASSERT_TRUE(t->HitTest(x, y)) << int(c.kind) << " " << c.r.Left << "," << c.r.Top << "," << c.r.Right << "," << c.r.Bottom;
        EXPECT_EQ(t->hitNode, n);
        EXPECT_EQ(t->hitKind, c.kind);
    }
    EXPECT_FALSE(t->HitTest(-50, -50));
    t->showProbs = false;
    auto [px, py] = centre(n->probRect);
    // The point may still lie on something else, such as a branch, so only a hit on the hidden
    // probability is ruled out.
    EXPECT_TRUE(!t->HitTest(px, py) || t->hitKind != tbeslishit::probability);
}

TEST_F(DecisionTree, EditingCommands)
{
    auto t = Plant();
    tbeslistak* large = t->root->children[0].get();
    // Cut an inner node: it stays as a leaf, its branches go to the clipboard.
    auto clip = t->Cut(large);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(large->IsLeaf());
    EXPECT_EQ(clip->children.size(), 3u);
    // The third child has no branches yet, so after the paste it holds just the three from the
    // clipboard.
    tbeslistak* none = t->root->children[2].get();
    t->Paste(none, *clip);
    EXPECT_EQ(none->children.size(), 3u);
    EXPECT_EQ(clip->children.size(), 3u);  // the clipboard keeps its content
    // Cut a leaf: it leaves its parent.
    auto leaf = t->Cut(none->children[0].get());
    EXPECT_EQ(none->children.size(), 2u);
    EXPECT_EQ(leaf->name, "High demand");
    auto lone = std::make_unique<tbeslisboom>(&bitmap.Canvas());
    EXPECT_FALSE(lone->Cut(lone->root.get()));  // a root without children: nothing

    // A branch after a node has the opposite kind; more than 1 in all makes it 0.
    t->AddBranchAfter(none, "X");
    EXPECT_EQ(none->children.back()->name, "X");
    EXPECT_EQ(none->children.back()->isEvent, !none->isEvent);
    EXPECT_EQ(none->children.back()->prob, 0);
    // A branch before the root becomes the new root.
    tbeslistak* oldroot = t->root.get();
    t->AddBranchBefore(oldroot, "Start", 10);
    EXPECT_EQ(t->root->children.size(), 1u);
    EXPECT_EQ(t->root->children[0].get(), oldroot);
    // The typed name goes to the branch that leads to the old root, so to the old root itself and
    // not to the new one.
    EXPECT_EQ(oldroot->name, "Start");
    EXPECT_TRUE(t->root->isEvent);
    // Before an inner node: the new node takes its branches.
    tbeslistak* small = oldroot->children[1].get();
    t->AddBranchBefore(small, "Mid", 10);
    ASSERT_EQ(small->children.size(), 1u);
    EXPECT_EQ(small->children[0]->children.size(), 3u);
    // On an inner node the call removes what hangs below it; the second call finds a leaf and
    // removes that leaf from its parent, so the three children become two. The pointer small must
    // not be used after that.
    t->DeleteBranches(small);
    EXPECT_TRUE(small->IsLeaf());
    t->DeleteBranches(small);
    EXPECT_EQ(oldroot->children.size(), 2u);
    t->Prepare();
    // The longest path now counts four nodes: the new root, the old root, the third branch and one
    // of its leaves.
    EXPECT_EQ(t->maxDepth, 4);
}

TEST_F(DecisionTree, DrawsYellowBoxesAndRedInvalidBranches)
{
    auto t = Plant();
    // A bitmap of its own, apart from the one that the tree measures its texts on.
    canvas::tbitmap out(1200, 900);
    t->Render(out.Canvas(), 0, 0);
    // Counts the pixels of exactly this colour; blended pixels at the edge of a line or letter do
    // not count. That is why the expectations are only lower limits, except that red must be fully
    // absent while all probabilities are valid.
    auto count = [&](canvas::TColor c) {
        const QImage& img = out.Image();
        const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
        return n;
    };
    EXPECT_GT(count(canvas::clYellow), 100);
    EXPECT_EQ(count(canvas::clRed), 0);
    // Raising one of the three probabilities from 0.3 to 0.9 makes the event node invalid, which
    // brings in the red.
    t->EnterProbability(t->root->children[0]->children[0].get(), "0.9");
    t->Prepare();
    t->Render(out.Canvas(), 0, 0);
    EXPECT_GT(count(canvas::clRed), 50);
    const QImage whole = t->WholePicture();
    EXPECT_GT(whole.width(), t->bounds.Right - t->bounds.Left - 100);
}

// ------------------------------------------------------------------------------- documents

std::vector<uint8_t> Bytes(const tbeslisboom& t)
{
    // Comparing whole byte strings checks each stored field at once, without an equality for
    // trees.
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

TEST_F(DecisionTree, ADocumentReadsBackWhole)
{
    auto t = Plant();
    tbeslistak* large = t->root->children[0].get();
    // The edits below touch a probability, a colour, a name, a position and a kind of node, so
    // that default values cannot make the test pass.
    t->EnterProbability(large->children[0].get(), "50%");
    large->colour = canvas::clBlue;
    large->name = "abc";
    t->root->x += 17;
    t->SetKind(t->root->children[2].get(), false);
    t->Prepare();
    const auto bytes = Bytes(*t);
    stream::MemoryStream m(bytes);
    auto back = tbeslisboom::ReadFromStream(m, &bitmap.Canvas());
    // Nothing may remain unread, or the reader and the writer disagree on the length.
    EXPECT_EQ(m.Remaining(), 0);
    EXPECT_EQ(Bytes(*back), bytes);
    EXPECT_EQ(back->root->x, t->root->x);
    tbeslistak& l = *back->root->children[0];
    EXPECT_EQ(l.name, "abc");
    EXPECT_EQ(l.colour, canvas::clBlue);
    // A typed 50% carries both flags: it was entered as a percentage and also has an exact
    // fraction.
    EXPECT_TRUE(l.children[0]->isPercent);
    EXPECT_TRUE(l.children[0]->isFraction);
    EXPECT_EQ(l.children[2]->costText, "-120 000");
    EXPECT_FALSE(back->root->children[2]->isEvent);
    EXPECT_NEAR(double(back->root->emv), double(t->root->emv), 1e-9);
}

TEST_F(DecisionTree, TextsAreCountedRecords)
{
    auto t = std::make_unique<tbeslisboom>(&bitmap.Canvas());
    t->root->name = "abc";
    t->root->probText = "";
    // Five numbers of four bytes come first, so the name starts at byte 20. Its count of 4 covers
    // a length byte and the three letters. The empty text after it is a count of 0 alone, without
    // a length byte.
    const auto bytes = Bytes(*t);
    // version, x, y, dx, dy, then the name.
    const std::vector<uint8_t> name(bytes.begin() + 20, bytes.begin() + 28);
    EXPECT_EQ(name, (std::vector<uint8_t>{4, 0, 0, 0, 3, 'a', 'b', 'c'}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 28, bytes.begin() + 32), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(DecisionTree, VersionsAndDamagedDocuments)
{
    // Made with only payoffs on, so that the false read from version 1 below differs from what was
    // saved.
    auto t = Plant(true);
    auto bytes = Bytes(*t);
    // Version 1 ends before the payoff-only byte.
    auto v1 = bytes;
    // The version is the first number, with its lowest byte first, so changing byte 0 is enough.
    v1[0] = 1;
    v1.pop_back();
    stream::MemoryStream m1(v1);
    EXPECT_FALSE(tbeslisboom::ReadFromStream(m1, nullptr)->payoffOnly);
    auto v3 = bytes;
    v3[0] = 3;
    stream::MemoryStream m3(v3);
    EXPECT_THROW(tbeslisboom::ReadFromStream(m3, nullptr), newer_version_error);
    // Cut anywhere, the document is refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        stream::MemoryStream m(bytes.data(), n);
        // Even the loss of the final byte must be noticed; in this version it holds the payoff
        // setting.
        EXPECT_THROW(tbeslisboom::ReadFromStream(m, nullptr), stream::read_error) << n;
    }
    // A child count the bytes cannot carry.
    stream::MemoryStream big;
    stream::WriteInt32(big, 2);
    tbeslistak().WriteToStream(big);
    // The node was written without children, so its last four bytes are the child count; they make
    // room for the false one.
    big.Bytes().resize(big.Bytes().size() - 4);
    // Shrinking the bytes does not say where the next write goes, so the position is put at the
    // new end first.
    big.Seek(big.Size());
    stream::WriteInt32(big, 1000000000);
    big.Seek(0);
    // The reader must refuse the count as a read error and not try to make a billion nodes.
    EXPECT_THROW(tbeslisboom::ReadFromStream(big, nullptr), stream::read_error);
}

TEST_F(DecisionTree, DeepNestingIsRefused)
{
    auto t = std::make_unique<tbeslisboom>(nullptr);
    tbeslistak* n = t->root.get();
    // AddChild returns the node just added, so the loop builds one long chain.
    for (int i = 0; i < MaxDecisionTreeDepth + 5; ++i) n = n->AddChild(std::make_unique<tbeslistak>());
    // Saving has no depth limit; only the reader refuses the chain.
    const auto bytes = Bytes(*t);
    stream::MemoryStream m(bytes);
    EXPECT_THROW(tbeslisboom::ReadFromStream(m, nullptr), stream::read_error);
}

}  // namespace
}  // namespace stats
