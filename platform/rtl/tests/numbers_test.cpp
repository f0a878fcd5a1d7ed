// Number texts, readers, rounding and integer division of platform/rtl.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/rtl/rtl.h"

using namespace rtl;

namespace {

// Sets the decimal separator for one test and puts the point back.
struct NumbersSeparatorGuard {
    explicit NumbersSeparatorGuard(char c) { SetDecimalSeparator(c); }
    // Also runs when a failed ASSERT leaves the test early, so the comma does not leak into tests
    // that expect a point.
    ~NumbersSeparatorGuard() { SetDecimalSeparator('.'); }
};

// Writes the expected text with the given separator in place of every point.
std::string WithSep(std::string s, char sep) {
    // Every point is replaced, so "1.2.3" becomes "1,2,3" and still tests a repeated separator.
    // Texts such as INF or 1E15 pass unchanged.
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

// The value is an extended so that literals with an L keep their full precision. Rows written as
// extended(1.1) widen a double on purpose and carry its binary error along.
struct RealCase {
    extended v;
    const char* text;  // with a point as separator
};

// The fixture holds no state; it only makes each TEST_P run once per separator.
class BothSeparators : public ::testing::TestWithParam<char> {};
// The parameters are given names in words because test names may not contain punctuation such as a
// point or a comma.
INSTANTIATE_TEST_SUITE_P(Sep, BothSeparators, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace

// Up to 15 significant digits are written without trailing zeros. The plain form holds from
// 0.00001 to below 1E15, and outside it the text is scientific. The choice is made after rounding,
// so 999999999999999.5 becomes 1E15.
TEST_P(BothSeparators, FloatToStrTable) {
    NumbersSeparatorGuard g(GetParam());
    const RealCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-4.0L, "-4"},
        {2.5L, "2.5"},
        {3.14159265L, "3.14159265"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {-2.0L / 3, "-0.666666666666667"},
        {100.0L, "100"},
        {1234567.8L, "1234567.8"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1.5e20L, "1.5E20"},
        {-2e-7L, "-2E-7"},
        {1e100L, "1E100"},
        {1e-100L, "1E-100"},
        {1e-5L, "0.00001"},
        {-1.25e-5L, "-0.0000125"},
        {9.99999999999999e-6L, "9.99999999999999E-6"},
        {0.0001L, "0.0001"},
        {123456789012345678.0L, "1.23456789012346E17"},
        // Rounding to 15 digits is half away from zero on the 18-digit image.
        {123456789012344.5L, "123456789012345"},
        {-123456789012344.5L, "-123456789012345"},
        // Rounds up to 1e15 and so changes to scientific.
        {999999999999999.5L, "1E15"},
        // A double's binary noise disappears in 15 digits.
        {extended(0.1 + 0.2), "0.3"},
        {extended(1.1), "1.1"},
        {extended(1e23), "1E23"},
        {std::numeric_limits<extended>::infinity(), "INF"},
        {-std::numeric_limits<extended>::infinity(), "-INF"},
        {std::numeric_limits<extended>::quiet_NaN(), "NAN"},
        {std::numeric_limits<extended>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<extended>::denorm_min(), "3.64519953188247E-4951"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.v), WithSep(c.text, GetParam())) << c.text;
}

TEST_P(BothSeparators, FloatToStrFixedTable) {
    NumbersSeparatorGuard g(GetParam());
    const struct {
        extended v;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159L, 2, "3.14"},
        {3.14159L, 0, "3"},
        {2.0L, 3, "2.000"},
        // Half away from zero on the decimal digits.
        {2.675L, 2, "2.68"},
        {extended(2.675), 2, "2.67"},  // the double lies below 2.675 within its 18 digits
        {0.125L, 2, "0.13"},
        {-0.125L, 2, "-0.13"},
        {0.5L, 0, "1"},
        {1.5L, 0, "2"},
        {2.5L, 0, "3"},
        {-2.5L, 0, "-3"},
        {0.4L, 0, "0"},
        {999.995L, 2, "1000.00"},
        {9.9999L, 3, "10.000"},
        {0.0012L, 5, "0.00120"},
        {0.0012L, 2, "0.00"},
        {-0.001L, 2, "0.00"},  // zero carries no minus sign
        {-0.0L, 1, "0.0"},
        {1234.5678L, 3, "1234.568"},
        {0.000005L, 5, "0.00001"},
        {123456789.123456789L, 10, "123456789.1234567890"},  // digits past the 18th are zeros
        {1e20L, 2, "100000000000000000000.00"},
        {-1.5e19L, 0, "-15000000000000000000"},
        {1.0L, 25, "1.000000000000000000"},  // at most 18 decimals
        {1.0L, -3, "1"},
        {std::numeric_limits<extended>::infinity(), 2, "INF"},
        {std::numeric_limits<extended>::quiet_NaN(), 2, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrFixed(c.v, c.decimals), WithSep(c.text, GetParam())) << c.text;
}

// Blanks around the number are allowed but not inside it, and at least one digit is needed in the
// mantissa and after an E. A value too small for an extended reads as 0, whereas one too large is
// refused.
TEST_P(BothSeparators, StrToFloatTable) {
    const char sep = GetParam();
    NumbersSeparatorGuard g(sep);
    const struct {
        const char* text;  // a point stands for the separator
        bool ok;
        extended v;
    } cases[] = {
        {"1.5", true, 1.5L},
        {"  -2.5e3  ", true, -2500.0L},
        {"+.5", true, 0.5L},
        {"5.", true, 5.0L},
        {"1E+2", true, 100.0L},
        {"1e-2", true, 0.01L},
        {"0.1", true, 0.1L},
        {"3.14159265358979323846", true, 3.14159265358979323846L},
        {"000123", true, 123.0L},
        {"-0", true, 0.0L},
        {"1e-5000", true, 0.0L},  // below the smallest extended
        {"1e4932", true, 1e4932L},
        {"1e5000", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {".e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"abc", false, 0},
        {"1.2.3", false, 0},
        {"1 000", false, 0},
        {"0x10", false, 0},
        {"1.5x", false, 0},
        {"INF", false, 0},
    };
    for (const auto& c : cases) {
        // No row has the value -99, so finding it afterwards proves that a refused text left v
        // untouched.
        extended v = -99;
        std::string text = WithSep(c.text, sep);
        EXPECT_EQ(TryStrToFloat(text, v), c.ok) << text;
        // The comparison is exact: the reader must give the same bits as the compiler does for the
        // literal, not merely a close value.
        EXPECT_EQ(v, c.ok ? c.v : -99) << text;
    }
    // Only the process-wide separator is a decimal separator.
    extended v = 0;
    // Each run tries the mark that is not its own separator, so a reader that accepted both would
    // fail.
    EXPECT_FALSE(TryStrToFloat(sep == '.' ? "1,5" : "1.5", v));
    EXPECT_EQ(StrToFloatDef("x", 7.25L), 7.25L);
    // A given separator instead of the process-wide one.
    EXPECT_TRUE(TryStrToFloat("2.5", v, '.'));
    EXPECT_EQ(v, 2.5L);
    // The third argument overrides the process-wide setting for this call in both runs, whichever
    // separator the guard has set.
    EXPECT_TRUE(TryStrToFloat("-2,25", v, ','));
    EXPECT_EQ(v, -2.25L);
    EXPECT_FALSE(TryStrToFloat("2,5", v, '.'));
    // Reading with the process-wide separator still works, so the calls with a given one did not
    // change it.
    EXPECT_EQ(StrToFloatDef(WithSep("7.5", sep), 0), 7.5L);
}

// No guard is set here: the texts have points and rely on the other tests having put the point
// back.
TEST(Numbers, TextRoundTripOfFifteenDigits) {
    // Every 15-digit text reads back and writes to the same text.
    const char* texts[] = {"0.1", "123456789012345", "1.23456789012346E17", "0.00001", "9.99999999999999E-6",
                           "-0.333333333333333", "1E100", "2.71828182845905"};
    for (const char* t : texts) {
        extended v = 0;
        ASSERT_TRUE(TryStrToFloat(t, v)) << t;
        // This holds only for texts already in the form FloatToStr writes; "1.0" would come back
        // as "1".
        EXPECT_EQ(FloatToStr(v), t);
    }
}

// Decimal texts must fit the signed 32-bit range, but hex texts may use all 32 bits as a pattern:
// 2147483648 is refused while $80000000 gives INT32_MIN and $FFFFFFFF gives -1. A ninth
// significant hex digit is too many.
TEST(Numbers, StrToIntTable) {
    const struct {
        const char* text;
        bool ok;
        int32_t v;
    } cases[] = {
        {"42", true, 42},
        {" -42 ", true, -42},
        {"+7", true, 7},
        {"007", true, 7},
        {"$FF", true, 255},
        {"0x1f", true, 31},
        {"0X1F", true, 31},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$80000000", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"$100000000", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"1.0", false, 0},
        {"1 2", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"$G", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = -99;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        // As in the table for reals, -99 must survive each refused text.
        EXPECT_EQ(v, c.ok ? c.v : -99) << c.text;
    }
    EXPECT_EQ(StrToIntDef("x", 5), 5);
    // The default is for unreadable texts only; blanks around a number do not count as such.
    EXPECT_EQ(StrToIntDef(" 12 ", 5), 12);
}

TEST(Numbers, StrToInt64) {
    int64_t v = 0;
    EXPECT_TRUE(TryStrToInt64("9223372036854775807", v));
    EXPECT_EQ(v, INT64_MAX);
    EXPECT_TRUE(TryStrToInt64("-9223372036854775808", v));
    // The lowest value has no positive counterpart in 64 bits, so a reader that builds the number
    // first and negates it afterwards needs care here.
    EXPECT_EQ(v, INT64_MIN);
    EXPECT_FALSE(TryStrToInt64("9223372036854775808", v));
    EXPECT_TRUE(TryStrToInt64("$FFFFFFFFFFFFFFFF", v));
    EXPECT_EQ(v, -1);
    // 2^32 is the first value whose low 32 bits are all zero again, so a cut to 32 bits would show
    // as 0.
    EXPECT_TRUE(TryStrToInt64("4294967296", v));
    EXPECT_EQ(v, 4294967296);
    EXPECT_FALSE(TryStrToInt64("1e3", v));
}

TEST(Numbers, IntTexts) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-123), "-123");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    // The second argument is the least number of digits; longer values are never cut, and 0 still
    // writes one digit.
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(255, 1), "FF");
    EXPECT_EQ(IntToHex(0, 0), "0");
    // A negative value that fits 32 bits is written with eight digits and not sixteen; only values
    // beyond that range, such as INT64_MIN below, show their 64-bit pattern.
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(0x123456789A, 2), "123456789A");
    EXPECT_EQ(IntToHex(INT64_MIN, 1), "8000000000000000");
}

// Ties go to the even neighbour, unlike in the text functions: Round(2.5) is 2 while
// FloatToStrFixed(2.5, 0) gives "3". The row 4503599627370497.5 needs more bits than a double has,
// so it fails if the value passes through one on the way. Values beyond int64 stop at its limits.
TEST(Numbers, RoundHalfToEven) {
    const struct {
        extended v;
        int64_t r;
    } cases[] = {
        {2.5L, 2},      {3.5L, 4},     {-2.5L, -2},    {-3.5L, -4},        {0.5L, 0},   {-0.5L, 0},
        {1.5L, 2},      {2.4999L, 2},  {2.5000001L, 3}, {-2.5000001L, -3}, {7.0L, 7},   {-0.49L, 0},
        {1e18L + 0.5L, 1000000000000000000}, {4503599627370497.5L, 4503599627370498},
        {1e30L, INT64_MAX}, {-1e30L, INT64_MIN}, {9223372036854775807.0L, INT64_MAX},
        {-9223372036854775808.0L, INT64_MIN},
    };
    // The cast to double serves only the failure message, which may therefore show a rounded
    // value.
    for (const auto& c : cases) EXPECT_EQ(Round(c.v), c.r) << double(c.v);
    // NaN has no nearest integer and gives the lowest value.
    EXPECT_EQ(Round(std::numeric_limits<extended>::quiet_NaN()), INT64_MIN);
}

TEST(Numbers, TruncIntFrac) {
    EXPECT_EQ(Trunc(2.9L), 2);
    // Cutting goes toward zero, where a floor would give -3.
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(1e30L), INT64_MAX);
    EXPECT_EQ(Trunc(-1e30L), INT64_MIN);
    // Int returns a real, and Frac keeps the sign of its argument, so the two add up to the value:
    // -2 + -0.75 = -2.75.
    EXPECT_EQ(Int(-2.75L), -2.0L);
    EXPECT_EQ(Int(2.75L), 2.0L);
    EXPECT_EQ(Frac(2.75L), 0.75L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_EQ(Frac(5.0L), 0.0L);
}

TEST(Numbers, DivModTowardZero) {
    const struct {
        int64_t a, b, d, m;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {0, 5, 0, 0},
        {INT64_MIN, -1, INT64_MIN, 0}, {INT64_MIN, 2, INT64_MIN / 2, 0},
    };
    for (const auto& c : cases) {
        // The quotient is cut toward zero and the remainder takes the sign of the dividend: -7 div
        // 2 is -3, leaving -1. INT64_MIN div -1 would be 2^63, which does not fit, and must wrap
        // back to INT64_MIN; the plain C++ division is undefined there.
        EXPECT_EQ(Div(c.a, c.b), c.d) << c.a << " div " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.m) << c.a << " mod " << c.b;
        // Quotient times divisor plus remainder must give the dividend. It is computed unsigned
        // because the row INT64_MIN, -1 would overflow a signed product, while unsigned arithmetic
        // wraps to the right pattern.
        EXPECT_EQ(uint64_t(Div(c.a, c.b)) * uint64_t(c.b) + uint64_t(Mod(c.a, c.b)), uint64_t(c.a));
    }
    // A zero divisor must raise a C++ exception, since the built-in division by zero is undefined
    // and cannot be caught portably.
    EXPECT_THROW(Div(1, 0), std::domain_error);
    EXPECT_THROW(Mod(1, 0), std::domain_error);
}
