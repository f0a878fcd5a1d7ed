/*
 * Checks how the number edit writes values, how it judges typed text, and which step belongs to a
 * caret position or a probability. The larger tests walk a table of cases, and SCOPED_TRACE names
 * the row that failed. CheckNumberText gets the expression evaluator as a callback, so these tests
 * also run the formula engine. The decimal separator is process-wide state; a test changes it
 * through a scope guard, so that the next test starts from the old one.
 */
#include "common/numberedit/editrules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numberedit/parser.h"

namespace {

using namespace common::numberedit;
using rtl::extended;

// Runs a test body with the process-wide decimal separator set, and puts it back.
class Separator {
public:
    // The initializer list reads the old separator before the body sets the new one; the other way
    // round the old one would be lost.
    explicit Separator(char c) : old_(rtl::DecimalSeparator()) { rtl::SetDecimalSeparator(c); }
    ~Separator() { rtl::SetDecimalSeparator(old_); }

private:
    char old_;
};

TEST(FormatEditNumber, DisplayForms)
{
    struct Case {
        int decimals;
        extended x;
        const char* text;
    } cases[] = {
        {-1, -0.25L, "- 0.25"},    {-1, 2, "2"},                {-1, -3, "-3"},
        {-1, -2.5L, "- 2.5"},      {-1, 1234567.8L, "1234568"}, {-1, 12345.678L, "12346"},
        {-1, 1234.5678L, "1234.57"}, {-1, 3.14159265L, "3.14159"}, {-1, 0.0000015L, "0.0000015"},
        {-1, 0.000001L, "1E-6"},   {-1, 1e-13L, "0"},           {-1, 0.5L, "0.5"},
        {-1, 0.012345678L, "0.0123457"}, {-1, 1.0L / 3, "0.333333"}, {-1, 0.91L, "0.91"},
        {2, 0.123456L, "0.12"},    {0, 0.25L, "0"},             {3, 2.71828L, "2.718"},
        {6, 0.0012345678L, "0.001235"}, {9, 0.0000123456789L, "0.000012346"},
        {10, 0.0000012345678L, "0.0000012346"}, {-1, 1e20L, "1E20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatEditNumber(c.decimals, c.x), c.text);
    }
    // The guard holds until the test ends, so the rows that expect a point have to run before it.
    Separator comma(',');
    EXPECT_EQ(FormatEditNumber(-1, -2.5L), "- 2,5");
    EXPECT_EQ(FormatEditNumber(-1, 0.0000015L), "0,0000015");
}

// No row of the table below expects 42, so a value that was never written is easy to tell from a
// result.
struct Check {
    extended value = 42;
    bool correct = false;
    bool isnumber = false;
};

Check CheckText(const std::string& text, bool kanleeg = false)
{
    Check c;
    CheckNumberText(text, kanleeg, c.value, c.correct, c.isnumber,
                    [](const std::string& s, bool& ok) { return EvaluateExpressionText(s, ok); });
    return c;
}

// A plain number and a formula follow different rules: 12345678901 is refused, but keeps its
// value, while the same number with "+0" is accepted. The other refused rows yield 1e100.
TEST(CheckNumberText, NumbersAndFormulas)
{
    struct Case {
        const char* text;
        bool correct, isnumber;
        extended value;
    } cases[] = {
        {"1.5", true, true, 1.5L},
        {"1,5", true, true, 1.5L},
        {" 1 5 ", true, true, 15},
        {"- 0.25", true, true, -0.25L},
        {"1E5", true, true, 1e5L},
        {"1/3", true, false, 1.0L / 3},
        {"2p", true, false, 2 * 3.14159265358979323851L},
        {"12345678901", false, false, 12345678901.0L},  // a plain number above 1e10
        {"12345678901+0", true, false, 12345678901.0L},  // a formula has no limit
        {"x+1", false, false, 1e100L},
        {"2^2", false, false, 1e100L},
        {"1/0", false, false, 1e100L},
        {"inf", false, false, 1e100L},
        {"nan", false, false, 1e100L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Check r = CheckText(c.text);
        EXPECT_EQ(r.correct, c.correct);
        EXPECT_EQ(r.isnumber, c.isnumber);
        // The tolerance grows with the expected value: about 3.3e-16 for 1/3, 1.5e-14 for 15. A
        // row that expects 0 would demand an exact match.
        EXPECT_NEAR(double(r.value), double(c.value), 1e-15 * std::fabs(double(c.value)));
    }
}

TEST(CheckNumberText, EmptyAndOtherSeparator)
{
    Check c = CheckText("  ");
    EXPECT_FALSE(c.correct);
    EXPECT_EQ(c.value, 42);  // value and isnumber stay
    c = CheckText("", true);
    EXPECT_TRUE(c.correct);
    EXPECT_EQ(c.value, 42);

    Separator comma(',');
    EXPECT_EQ(CheckText("1.5").value, 1.5L);
    EXPECT_TRUE(CheckText("1.5").isnumber);
    EXPECT_EQ(CheckText("1,5").value, 1.5L);
    // Blanks go, p becomes the pi byte 0x1e, and the point becomes the separator now in force.
    EXPECT_EQ(NumberEditWorkText(" 2 p.5 "), "2\x1e,5");
}

// The step is the place value of the digit left of the caret; caret 0 counts as caret 1. The shift
// is one more than the power of ten for whole digits (10 gives 2) and equal to it for decimals
// (0.01 gives -2).
TEST(AutomaticIncrement, FollowsTheCaret)
{
    struct Case {
        const char* text;
        int caret;
        extended step;
        int shift;
    } cases[] = {
        {"123.45", 2, 10, 2},    // between 2 and 3
        {"123.45", 5, 0.1L, -1}, // after the 4
        {"123.45", 6, 0.01L, -2},
        {"123.45", 4, 1, 0},     // right after the separator
        {"123.45", 3, 1, 1},
        {"123.45", 0, 100, 3},
        {"123.45", 1, 100, 3},
        {"1,5", 1, 1, 1},
        {"123", 3, 0.1L, 0},     // at the end the first step adds a decimal place
        {"123", 2, 1, 1},
        {"123", 0, 100, 3},
        {"-123", 3, 1, 1},       // the minus sign is no digit
        {"-123", 4, 0.1L, 0},
        {"-123", 1, 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " caret " + std::to_string(c.caret));
        // No row expects 99, so a call that leaves shift alone fails the check.
        int shift = 99;
        EXPECT_NEAR(double(AutomaticIncrement(c.text, c.caret, true, 0, shift)), double(c.step), 1e-15);
        EXPECT_EQ(shift, c.shift);
    }
    // Neither a stored step nor a formula may touch shift, so the 7 must survive both calls.
    int shift = 7;
    EXPECT_EQ(AutomaticIncrement("123.45", 2, true, 0.5L, shift), 0.5L);  // a stored step
    EXPECT_EQ(AutomaticIncrement("1/3", 2, false, 0, shift), 1);          // a formula
    EXPECT_EQ(shift, 7);
    // Positions count from 1, which leaves 0 free to mean that there is no separator.
    EXPECT_EQ(SeparatorPosition("1.2,3"), 4);
    EXPECT_EQ(SeparatorPosition("12"), 0);
}

// Steps shrink tenfold near 0 and 1, so the value never reaches either: up from 0.9 comes 0.91,
// down from 0.1 comes 0.09. In the refused rows only the return value is checked.
TEST(ProbabilityStep, Steps)
{
    struct Case {
        extended from;
        bool up;
        bool stepped;
        extended to;
    } cases[] = {
        {0.8L, true, true, 0.9L},    {0.9L, true, true, 0.91L},   {0.99L, true, true, 0.991L},
        {0.995L, true, false, 0},    {0.2L, false, true, 0.1L},   {0.1L, false, true, 0.09L},
        {0.01L, false, true, 0.009L}, {0.0015L, false, false, 0}, {0.5L, true, true, 0.6L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.from));
        extended to = -1;
        EXPECT_EQ(ProbabilityStep(c.from, c.up, to), c.stepped);
        if (c.stepped) {
            EXPECT_NEAR(double(to), double(c.to), 1e-15);
            // The text is compared too, because the user sees that and not the binary value.
            EXPECT_EQ(FormatEditNumber(-1, to), FormatEditNumber(-1, c.to));
        }
    }
}

}  // namespace
