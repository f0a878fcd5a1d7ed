// The runtime's Format.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/rtl/rtl.h"

using namespace rtl;

namespace {
struct SeparatorGuard {
    explicit SeparatorGuard(char c) { SetDecimalSeparator(c); }
    // Puts back the point, not whatever was set before, so the tests rely on the point being the
    // normal state.
    ~SeparatorGuard() { SetDecimalSeparator('.'); }
};
}  // namespace

TEST(Format, Integers) {
    EXPECT_EQ(Format("%d", {42}), "42");
    EXPECT_EQ(Format("%d", {-42}), "-42");
    EXPECT_EQ(Format("%5d|", {42}), "   42|");
    EXPECT_EQ(Format("%-5d|", {42}), "42   |");
    // The width is a minimum and never cuts digits off.
    EXPECT_EQ(Format("%1d", {12345}), "12345");
    // For integers the precision is the least number of digits, filled with zeros and not counting
    // the sign. A width then pads that result with spaces, as in the next line.
    EXPECT_EQ(Format("%.3d", {-5}), "-005");
    EXPECT_EQ(Format("%6.3d", {7}), "   007");
    EXPECT_EQ(Format("%d", {int64_t(INT64_MIN)}), "-9223372036854775808");
    // A negative int is shown as its 32-bit pattern, 2^32 - 1 here, and not widened to 64 bits; %x
    // below does the same with eight digits.
    EXPECT_EQ(Format("%u", {-1}), "4294967295");
    EXPECT_EQ(Format("%u", {17u}), "17");
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%.4x", {255}), "00FF");
    EXPECT_EQ(Format("%x", {-1}), "FFFFFFFF");
    EXPECT_EQ(Format("%p", {0x1234}), "00001234");
    // The conversion letter may have either case, and hex digits come out in capitals both ways.
    EXPECT_EQ(Format("%D and %X", {3, 10}), "3 and A");
}

TEST(Format, Texts) {
    EXPECT_EQ(Format("%s", {"abc"}), "abc");
    // For texts the precision is a maximum and cuts, the reverse of its meaning for integers.
    EXPECT_EQ(Format("%.2s", {"abc"}), "ab");
    EXPECT_EQ(Format("%5s|", {"ab"}), "   ab|");
    EXPECT_EQ(Format("%-5s|", {"ab"}), "ab   |");
    // Bytes above 7F must pass through unchanged.
    EXPECT_EQ(Format("%s", {std::string("\xe9t\xe9")}), "\xe9t\xe9");
    EXPECT_EQ(Format("100%%", {}), "100%");
    EXPECT_EQ(Format("no arguments", {}), "no arguments");
}

TEST(Format, RealsWithAPoint) {
    const struct {
        const char* fmt;
        extended v;
        const char* text;
    } cases[] = {
        {"%f", 3.14159L, "3.14"},
        {"%f", -3.14159L, "-3.14"},
        {"%f", 2.675L, "2.68"},
        {"%.3f", 2.0L, "2.000"},
        {"%.0f", 2.5L, "3"},
        {"%.0f", 3.5L, "4"},
        {"%8.3f|", 3.14159L, "   3.142|"},
        {"%-8.1f|", 3.14159L, "3.1     |"},
        {"%n", 1234567.891L, "1,234,567.89"},
        {"%.0n", 999.5L, "1,000"},
        {"%.1n", -1234.25L, "-1,234.3"},
        {"%n", 12.0L, "12.00"},
        {"%m", 1234.5L, "1,234.50"},
        {"%e", 1234.5L, "1.23450000000000E+003"},
        {"%.3e", 1234.5L, "1.23E+003"},
        {"%.1e", 1234.5L, "1E+003"},
        {"%e", -0.00012345L, "-1.23450000000000E-004"},
        {"%e", 0.0L, "0.00000000000000E+000"},
        {"%.2e", 1e100L, "1.0E+100"},
        {"%.4e", 1e-1000L, "1.000E-1000"},
        {"%.2e", 9.96L, "1.0E+001"},
        {"%g", 1234.5L, "1234.5"},
        {"%g", 0.1L, "0.1"},
        {"%g", 1e20L, "1E20"},
        {"%g", 1e-7L, "1E-7"},
        {"%g", 0.0L, "0"},
        {"%.3g", 1234.5L, "1.23E3"},
        {"%.3g", 123.456L, "123"},
        {"%.3g", 999.6L, "1E3"},
        {"%.2g", 0.000125L, "0.00013"},
        {"%10g|", 2.5L, "       2.5|"},
        {"%f", std::numeric_limits<extended>::infinity(), "INF"},
        {"%n", -std::numeric_limits<extended>::infinity(), "-INF"},
        {"%e", std::numeric_limits<extended>::quiet_NaN(), "NAN"},
    };
    // %f and %n default to two decimals and round halves away from zero. For %e the precision
    // counts all digits, so "%.3e" gives 1.23E+003. %g turns scientific when the rounded value has
    // more integer digits than the precision: 999.6 at three digits becomes 1000, which needs
    // four, hence 1E3.
    for (const auto& c : cases) EXPECT_EQ(Format(c.fmt, {c.v}), c.text) << c.fmt << " " << c.text;
}

TEST(Format, RealsWithAComma) {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and restore the point before the checks.
    SeparatorGuard g(',');
    EXPECT_EQ(Format("%f", {3.14159L}), "3,14");
    EXPECT_EQ(Format("%.3f", {-0.5L}), "-0,500");
    // With a comma as decimal separator the thousands are grouped by points, so the two marks
    // never coincide.
    EXPECT_EQ(Format("%n", {1234567.891L}), "1.234.567,89");
    EXPECT_EQ(Format("%e", {1234.5L}), "1,23450000000000E+003");
    EXPECT_EQ(Format("%g", {1234.5L}), "1234,5");
    EXPECT_EQ(Format("%g", {1.5e20L}), "1,5E20");
    EXPECT_EQ(FloatToStr(0.25L), "0,25");
}

TEST(Format, StarsAndIndexes) {
    // A star takes its number from the argument list ahead of the value; with two stars the order
    // is width, precision, value.
    EXPECT_EQ(Format("%*d|", {5, 42}), "   42|");
    EXPECT_EQ(Format("%-*d|", {5, 42}), "42   |");
    EXPECT_EQ(Format("%.*f", {1, 2.25L}), "2.3");
    EXPECT_EQ(Format("%*.*f|", {8, 3, 3.14159L}), "   3.142|");
    EXPECT_EQ(Format("%.*s", {2, "abcdef"}), "ab");
    EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
    // An index also moves the position for what follows: after %1 a plain %s takes argument 2.
    // Argument 0 stays unused, which is no error.
    EXPECT_EQ(Format("%1:s %s", {"a", "b", "c"}), "b c");
    EXPECT_EQ(Format("%0:s%0:s", {"x"}), "xx");
    EXPECT_EQ(Format("%1:5d|", {0, 7}), "    7|");
}

TEST(Format, ProgrammingErrorsThrow) {
    EXPECT_THROW(Format("%d", {}), std::invalid_argument);
    EXPECT_THROW(Format("%d %d", {1}), std::invalid_argument);
    // Arguments are not converted between kinds: a real is refused for %d, and an integer for %s
    // or %f.
    EXPECT_THROW(Format("%d", {1.5}), std::invalid_argument);
    EXPECT_THROW(Format("%s", {1}), std::invalid_argument);
    EXPECT_THROW(Format("%f", {1}), std::invalid_argument);
    EXPECT_THROW(Format("%f", {"1"}), std::invalid_argument);
    EXPECT_THROW(Format("%*d", {"5", 1}), std::invalid_argument);
    EXPECT_THROW(Format("%q", {1}), std::invalid_argument);
    // A format that ends before its conversion letter is an error, with or without a width.
    EXPECT_THROW(Format("abc%", {}), std::invalid_argument);
    EXPECT_THROW(Format("%5", {1}), std::invalid_argument);
    EXPECT_THROW(Format("%3:d", {1}), std::invalid_argument);
}
