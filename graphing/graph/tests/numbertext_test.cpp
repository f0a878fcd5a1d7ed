// Number texts of the settings and windows, on a system whose separator is "." and on one whose
// separator is ",".
#include "graphing/graph/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphing/graph/programvalues.h"

namespace numbertext_test {

using graphing::extended;

// Runs each test once with "." and once with "," as the process's decimal separator.
class NumberTextTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { rtl::SetDecimalSeparator(GetParam()); }
    void TearDown() override { rtl::SetDecimalSeparator(saved_); }
    // The text as this system writes it: "." stands for the separator.
    static std::string Local(std::string text)
    {
        std::replace(text.begin(), text.end(), '.', GetParam());
        return text;
    }

private:
    char saved_ = rtl::DecimalSeparator();
};

TEST_P(NumberTextTest, NumberToTextByDigitsAndSize)
{
    struct Case { int decimals; extended value; const char* text; } cases[] = {
        {-1, 3.14159265L, "3.14159"},
        {-1, 0.25L, "0.25"},
        {-1, 0.01L, "0.01"},
        {-1, 1e-14L, "0"},
        {-1, 1.5e-8L, "0"},       // seven decimals, all zeros
        {-1, -1.5e-8L, "- 0"},    // the minus stays although the digits are zeros
        {-1, 1e-8L, "1E-8"},      // no separator in the shortest text: kept as it is
        {-1, 12, "12"},
        {-1, -2.5L, "- 2.5"},
        {-1, -12, "- 12"},
        {-1, 123456.7L, "123457"},  // more integer digits than N - 2: no decimals
        {-1, 0.0123456789L, "0.0123457"},
        {2, 0.123456L, "0.12"},
        {2, 2.5L, "2.5"},
        {0, 0.4L, "0"},
        {11, 1.23456e-6L, "1.2346E-6"},  // below every tier: N - 2 digits in exponent form
        {11, -1.23456789e-7L, "- 1.2346E-7"},
        {11, 1.5e-10L, "1.5E-10"},  // the exponent keeps its zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(graphing::NumberToText(c.decimals, c.value), Local(c.text)) << c.text;
}

TEST_P(NumberTextTest, NumberToTextFollowsSignificantDigits)
{
    const int saved = graphing::significantDigits;
    graphing::significantDigits = 4;
    EXPECT_EQ(graphing::NumberToText(-1, 3.14159265L), Local("3.14"));
    EXPECT_EQ(graphing::NumberToText(-1, 1234.5L), "1235");
    graphing::significantDigits = saved;
}

TEST_P(NumberTextTest, TextToNumber)
{
    struct Case { const char* text; bool ok; extended value; const char* error; } cases[] = {
        {" 1 234,5 ", true, 1234.5L, "before"},
        {" 1 234.5 ", true, 1234.5L, "before"},
        {"12-", true, -12, "before"},
        {"-5-", true, 5, "before"},
        {"7.", true, 7, "before"},
        {"7,", true, 7, "before"},
        {"2e3", true, 2000, "before"},
        {"", false, graphing::UnsetValue, "before"},
        {"   ", false, graphing::UnsetValue, "before"},
        {".", false, graphing::UnsetValue, "before"},
        {"abc", false, graphing::UnsetValue, "abcWrong number"},
        {"1 ,2,3", false, graphing::UnsetValue, "1.2,3Wrong number"},  // only the first separator
    };
    for (const auto& c : cases) {
        extended v = 42;
        std::string error = "before";
        EXPECT_EQ(graphing::TextToNumber(c.text, v, error), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(error, c.ok || std::string(c.error) == "before" ? std::string("before") : Local(c.error)) << c.text;
    }
}

TEST_P(NumberTextTest, ReadIniNumberTakesEitherSeparator)
{
    const ini::IniFile f = ini::IniFile::FromText("[CU_0]\na=1,2\nb=1.2\nc=none\nd=\n");
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_0", "a", 9), 1.2L);
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_0", "b", 9), 1.2L);
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_0", "c", 9), 9);
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_0", "d", 9), 9);
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_0", "missing", 2.5L), 2.5L);
    EXPECT_EQ(graphing::ReadIniNumber(f, "CU_1", "a", -0.5L), -0.5L);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(DecimalsBelowOne, PositionOfTheFirstSignificantDecimal)
{
    struct Case { extended value; int decimals; } cases[] = {
        {5, 0}, {0.001L, 3}, {0, 0}, {0.01L, 2}, {0.04L, 1}, {1, 0}, {-0.002L, 3}, {-7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(graphing::DecimalsBelowOne(c.value), c.decimals) << double(c.value);
}

}  // namespace numbertext_test
