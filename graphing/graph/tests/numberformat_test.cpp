#include "graphing/graph/numberformat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numberformat_test {

using graphing::extended;

TEST(FormatNumber, OneDigitMoreThanNumberToText)
{
    struct Case { int digits; extended value; const char* text; } cases[] = {
        {-1, 3.14159265L, "3.141593"},
        {-1, 12.3456789L, "12.34568"},
        {-1, 1e-13L, "0"},
        {-1, -2.5L, "- 2.5"},
        {-1, 0.25L, "0.25"},
        {-1, 0.0123456789L, "0.01235"},   // tier h + 2 of N div 2 = 3
        {-1, 1.23456e-5L, "0.0000123"},   // d = N = h + 4 stops at that tier
        {9, 1.23456e-5L, "0.00001235"},   // tier h + 5
        {-1, 12345678.9L, "12345679"},    // more integer digits than N: no decimals
        {2, 0.123456L, "0.12"},           // fewer digits than the first tier
        {9, 1.23456e-6L, "1.23E-6"},      // below every tier: N div 2 digits
        {-1, 1e-8L, "1E-8"},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        graphing::FormatNumber(c.digits, text, c.value);
        EXPECT_EQ(text, c.text) << c.text;
    }
}

TEST(FormatDecimals, TrailingZerosGo)
{
    struct Case { int decimals; extended value; const char* text; } cases[] = {
        {2, 2.50L, "2.5"}, {2, 3, "3"}, {3, -0.125L, "- 0.125"}, {0, 2.5L, "3"}, {2, 1234.5678L, "1234.57"},
    };
    for (const auto& c : cases) {
        std::string text;
        graphing::FormatDecimals(c.decimals, text, c.value);
        EXPECT_EQ(text, c.text) << c.text;
    }
}

TEST(FractionToText, CutOffWithDotsWhenNotExact)
{
    struct Case { int32_t a, b; int decimals; const char* text; } cases[] = {
        {2, 3, 2, "0.66..."},
        {1, 4, 2, "0.25"},
        {-2, 3, 2, "- 0.66..."},
        {2, -3, 3, "- 0.666..."},
        {1, 8, 2, "0.12..."},  // 0.125 would round up to 0.13
        {6, 3, 2, "2"},
        {0, 5, 2, "0"},
        // More decimals than the old table of powers of ten held: the power is computed, and
        // the text stops at the eighteenth decimal, still cut off rather than rounded.
        {2, 3, 40, "0.666666666666666666..."},
        {1, 4, 39, "0.25"},
    };
    for (const auto& c : cases) {
        std::string text;
        graphing::FractionToText(c.a, c.b, c.decimals, text);
        EXPECT_EQ(text, c.text) << c.a << "/" << c.b << " " << c.decimals;
    }
}

TEST(ScaleSteps, DecimalsRoundingAndTickSteps)
{
    struct Decimals { extended step; int decimals; } decimals[] = {
        {0.05L, 4}, {0.5L, 3}, {5, 2}, {1, 3}, {0, 3}, {-2, 3}, {0.002L, 5},
    };
    for (const auto& c : decimals) EXPECT_EQ(graphing::DecimalsForStep(c.step), c.decimals) << double(c.step);

    struct OneDigit { extended value, rounded; } onedigit[] = {
        {3456, 3000}, {0.0347L, 0.03L}, {9.6L, 10}, {-3456, -3000}, {25, 20}, {35, 40}, {1e-31L, 0}, {1, 1},
        {INFINITY, INFINITY},
    };
    for (const auto& c : onedigit) {
        const extended r = graphing::RoundToOneDigit(c.value);
        if (std::isinf(c.rounded))
            EXPECT_EQ(r, c.rounded);
        else
            EXPECT_NEAR(double(r), double(c.rounded), 1e-15 * std::fabs(double(c.rounded))) << double(c.value);
    }

    struct Tick { int n; extended range, step; } ticks[] = {
        {5, 730, 1000},   // b = 146, c = 10, step 200
        {4, 0.2L, 0.2L},  // b = 0.05: unchanged
        {5, 3, 5},        // b = 0.6: c = 0.1, b = 6, step 10
        {10, 10, 50},     // b = 1: step 5
        {2, 180, 200},    // b = 90: step 100
        {0, 5, 5},        // no steps: the range as it is
    };
    for (const auto& c : ticks)
        EXPECT_NEAR(double(graphing::RoundTickStep(c.n, c.range)), double(c.step), 1e-12)
            << c.n << " " << double(c.range);
}

TEST(ReverseText, DigitsReversedMinusKeptInFront)
{
    struct Case { const char* text; const char* result; } cases[] = {
        {"-123", "-321"}, {"123", "321"}, {"2.5", "5.2"}, {"-", "-"}, {"", "untouched"},
    };
    for (const auto& c : cases) {
        std::string result = "untouched";
        graphing::ReverseText(c.text, result);
        EXPECT_EQ(result, c.result) << c.text;
    }
}

TEST(PointInsideRect, StrictlyInsideInEitherOrder)
{
    const rtl::TRect r{10, 20, 30, 40};
    const rtl::TRect flipped{30, 40, 10, 20};
    struct Case { int x, y; bool inside; } cases[] = {
        {15, 25, true}, {10, 25, false}, {30, 25, false}, {15, 20, false}, {15, 40, false}, {5, 25, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphing::PointInsideRect(c.x, c.y, r), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(graphing::PointInsideRect(c.x, c.y, flipped), c.inside) << c.x << "," << c.y;
    }
}

}  // namespace numberformat_test
