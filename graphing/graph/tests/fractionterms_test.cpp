/*
 * Checks the steps from a pair of whole numbers p and q to the edit nodes that show p/q as a term
 * of a formula: the common divisor, the reduced fraction and the appended nodes. Shape turns those
 * nodes into text, so a case can state its whole result as one string. The term tests share a
 * fixture that sets the current profile, because its left_to_right setting decides the order of
 * the digits.
 */
#include "graphing/graph/fractionterms.h"

#include <gtest/gtest.h>

#include "graphing/graph/settingsprofile.h"

namespace fractionterms_test {

using graphing::teditnode;

// The nodes under the parent as text: a text node as its text in quotes, a fraction as [a/b].
std::string Shape(const teditnode& parent)
{
    std::string s;
    for (int i = 0; i < parent.Count(); ++i) {
        const teditnode& n = *parent.Child(i);
        // The numerator is child 0 and the denominator child 1, so a fraction node needs both.
        if (n.kind == graphing::EditFraction)
            s += "[" + n.Child(0)->text + "/" + n.Child(1)->text + "]";
        else
            s += "'" + n.text + "'";
    }
    return s;
}

TEST(Gcd, Euclid)
{
    EXPECT_EQ(graphing::Gcd(6, 4), 2);
    EXPECT_EQ(graphing::Gcd(4, 6), 2);
    EXPECT_EQ(graphing::Gcd(7, 13), 1);
    EXPECT_EQ(graphing::Gcd(12, 12), 12);
}

TEST(ReduceFraction, SignEndsInTheDenominator)
{
    // 6/-4 and -6/4 both end as 3/-2, while in -6/-4 the signs cancel. A zero on one side leaves 1
    // on the other: 0/7 becomes 0/1 and 5/0 becomes 1/0.
    struct Case { int32_t p, q, rp, rq; } cases[] = {
        {6, -4, 3, -2}, {-6, 4, 3, -2}, {0, 7, 0, 1}, {5, 0, 1, 0}, {-6, -4, 3, 2}, {9, 3, 3, 1},
    };
    for (const auto& c : cases) {
        // The function changes its arguments in place, so it works on copies and the messages can
        // still show the original pair.
        int32_t p = c.p, q = c.q;
        graphing::ReduceFraction(p, q);
        EXPECT_EQ(p, c.rp) << c.p << "/" << c.q;
        EXPECT_EQ(q, c.rq) << c.p << "/" << c.q;
    }
}

class AddFractionTermTest : public ::testing::Test {
protected:
    void SetUp() override { graphing::currentProfile = &profile; }
    // The profile is a member of the fixture, so the global pointer must be cleared before the
    // fixture is destroyed.
    void TearDown() override { graphing::currentProfile = nullptr; }
    graphing::tinstelobject profile;
};

TEST_F(AddFractionTermTest, SignsFractionsAndOnes)
{
    profile.left_to_right = true;
    // The plus flag writes "+ " before a positive term; a minus is written with or without it. The
    // one flag decides whether a value of 1 shows its digit: 2/2 gives "+ " alone or "+ " and "1".
    // Zero adds nothing at all.
    struct Case { int32_t p, q; bool plus, one; const char* shape; } cases[] = {
        {-6, 4, true, false, "'- '[3/2]"},
        {2, 2, true, false, "'+ '"},
        {2, 2, true, true, "'+ ''1'"},
        {4, 2, true, false, "'+ ''2'"},
        {4, 2, false, false, "'2'"},
        {-1, 1, false, false, "'- '"},
        {-1, 1, false, true, "'- ''1'"},
        {6, -4, true, false, "'- '[3/2]"},
        {0, 5, true, true, ""},
        {24, 7, false, false, "[24/7]"},
    };
    for (const auto& c : cases) {
        teditnode root;
        root.kind = graphing::EditList;
        graphing::AddFractionTerm(c.p, c.q, root, c.plus, c.one);
        EXPECT_EQ(Shape(root), c.shape) << c.p << "/" << c.q;
        for (int i = 0; i < root.Count(); ++i) EXPECT_EQ(root.Child(i)->parent, &root);
    }
}

TEST_F(AddFractionTermTest, RightToLeftReversesEveryDigitText)
{
    profile.left_to_right = false;
    teditnode root;
    graphing::AddFractionTerm(-24, 17, root, true, false);
    // Each number is reversed by itself, so 120 becomes 021, and the sign text keeps its order.
    graphing::AddFractionTerm(120, 1, root, true, false);
    EXPECT_EQ(Shape(root), "'- '[42/71]'+ ''021'");
}

TEST_F(AddFractionTermTest, AppendsAfterWhatIsThere)
{
    profile.left_to_right = true;
    teditnode root;
    graphing::CreateChildNode(graphing::EditText, &root, "y = ");
    graphing::AddFractionTerm(3, 1, root, false, false);
    graphing::CreateChildNode(graphing::EditText, &root, "x");
    graphing::AddFractionTerm(-1, 2, root, true, false);
    EXPECT_EQ(Shape(root), "'y = ''3''x''- '[1/2]");
}

}  // namespace fractionterms_test
