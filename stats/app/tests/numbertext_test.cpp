// Number parsing and formatting of the statistics programs.
#include "stats/app/numbertext.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "stats/app/globals.h"
#include "stats/app/tests/editionswitch.h"

using namespace stats;

namespace {

// Sets the process-wide separator for one scope. The end restores a point, not the earlier value,
// so guards must not be nested, and tests without a guard count on the point.
struct SeparatorGuard {
    explicit SeparatorGuard(char c) { rtl::SetDecimalSeparator(c); }
    ~SeparatorGuard() { rtl::SetDecimalSeparator('.'); }
};

// Works like SeparatorGuard, with "-" as the value left behind.
struct DateSeparatorGuard {
    explicit DateSeparatorGuard(char c) { rtl::SetDateSeparator(c); }
    ~DateSeparatorGuard() { rtl::SetDateSeparator('-'); }
};

// The expected text with the given separator in place of every point.
std::string WithSep(std::string s, char sep) {
    // Replaces every point, so an expected text may hold a point only as its decimal separator; a
    // text such as "1E20" passes unchanged.
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

class BothSeparators : public ::testing::TestWithParam<char> {};
// The generator gives names in letters because a test name may not contain "." or ",".
INSTANTIATE_TEST_SUITE_P(Sep, BothSeparators, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

struct FormatCase {
    // With -1 the formatter chooses the number of decimals itself; zero or more asks for that
    // number.
    int decimals;
    extended v;
    const char* text;  // with a point as separator
};

}  // namespace

TEST_P(BothSeparators, FormatReal) {
    SeparatorGuard g(GetParam());
    // Trailing zeros go even when decimals are asked for, and halves round away from zero: 0.125
    // with 2 gives 0.13, 2.5 with 0 gives 3. A value that rounds to zero loses its sign, so
    // -0.001234 with 2 is "0". Asking for more does not add digits without limit: 1/3 with 9 still
    // shows seven.
    const FormatCase cases[] = {
        // The Part's examples.
        {-1, 3.14159265L, "3.14159"},
        {-1, 1234567.8L, "1234568"},
        {-1, 0.012345678L, "0.01234568"},
        {-1, 2.5L, "2.5"},
        {-1, -4.0L, "-4"},
        {-1, 0.000000000001L, "0"},
        {-1, 0.5L, "0.5"},
        {-1, 1000000.0L, "1000000"},
        {-1, 999999.96L, "1000000"},
        {-1, -0.25L, "-0.25"},
        {2, 3.14159L, "3.14"},
        {2, 0.001234L, "0"},
        // About six significant digits above 0.5.
        {-1, 1.2345678L, "1.23457"},
        {-1, 123.45678L, "123.457"},
        {-1, 12345.678L, "12345.7"},
        {-1, 123456.7L, "123457"},
        {-1, -1234567.8L, "-1234568"},
        // The ladder below 0.5.
        {-1, 1.0L / 3, "0.3333333"},
        {-1, 1.0L / 30, "0.03333333"},
        {-1, 1.0L / 300, "0.003333333"},
        {-1, 1.0L / 3000, "0.0003333333"},
        {-1, 1.0L / 30000, "0.00003333333"},
        {-1, 0.0001234L, "0.0001234"},
        {-1, 0.00001234L, "0.00001234"},
        {-1, 1.5e-7L, "0.00000015"},  // the open case: D decimals, then trimmed
        {8, 0.0001234L, "0.0001234"},
        {9, 1.0L / 3, "0.3333333"},
        {2, 0.125L, "0.13"},
        {2, -0.001234L, "0"},
        {2, 123.456L, "123.46"},
        {0, 2.5L, "3"},
        {0, 0.4L, "0"},
        // Integral and scientific texts.
        {-1, 0.0L, "0"},
        {-1, 42.0L, "42"},
        {-1, 1e20L, "1E20"},
        {-1, -1e20L, "-1E20"},
        {-1, 1.5e20L, "150000000000000000000"},
        {-1, MissingReal, "1E100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReal(c.decimals, c.v), WithSep(c.text, GetParam())) << c.text << " with " << c.decimals;
}

TEST_P(BothSeparators, FormatSignedAndGrouped) {
    SeparatorGuard g(GetParam());
    const char sep = GetParam();
    // The minus is set apart by a blank; a positive number gets neither sign nor blank.
    EXPECT_EQ(FormatSignedReal(-1, -3.5L), WithSep("- 3.5", sep));
    EXPECT_EQ(FormatSignedReal(-1, 3.5L), WithSep("3.5", sep));
    // Grouping works on the rounded text: 1234567.8 first becomes 1234568, then "1 234 568". At
    // most two blanks are set, counted from the right of the whole part, so 1234567890 keeps four
    // digits in front. Decimals and scientific texts are not grouped.
    const FormatCase grouped[] = {
        {-1, 1234567.0L, "1 234 567"},
        {-1, -1234.5L, "-1 234.5"},
        {-1, 999.0L, "999"},
        {-1, 1000.0L, "1 000"},
        {-1, 1234567.8L, "1 234 568"},
        {-1, -1234567.0L, "-1 234 567"},
        {-1, 12345.678L, "12 345.7"},
        {-1, 1234567890.0L, "1234 567 890"},
        {-1, 0.5L, "0.5"},
        {-1, 1e20L, "1E20"},
    };
    for (const auto& c : grouped) EXPECT_EQ(FormatRealGrouped(c.decimals, c.v), WithSep(c.text, sep)) << c.text;
}

TEST_P(BothSeparators, FormatRealTrim) {
    SeparatorGuard g(GetParam());
    const char sep = GetParam();
    // Zeros are dropped only behind the separator, so 100 stays "100". A negative count acts as
    // zero decimals here: 7.6 with -2 gives "8".
    const FormatCase cases[] = {
        {2, 2.50L, "2.5"}, {2, 3.0L, "3"},   {3, 1.2345L, "1.235"}, {0, 2.5L, "3"},
        {0, 10.0L, "10"},  {0, 100.0L, "100"}, {1, -0.04L, "0"},     {4, 0.1L, "0.1"},
        {-2, 7.6L, "8"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRealTrim(c.decimals, c.v), WithSep(c.text, sep)) << c.text;
    EXPECT_EQ(FormatRealTrimZeros(0, 100.0L), "100");
    EXPECT_EQ(FormatRealTrimZeros(2, 1.10L), WithSep("1.1", sep));
}

TEST(NumberText, StripTrailingZeros) {
    // Outer blanks go, and a point or a comma counts as separator; one left with nothing behind it
    // goes too, as in "10.". The zero in "1.5E20" belongs to the exponent and must stay.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {" 2.500 ", "2.5"}, {"3,00", "3"}, {"100", "100"}, {"10.", "10"}, {"0.0", "0"},
        {"1.5E20", "1.5E20"}, {"", ""}, {"2.05", "2.05"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripTrailingZeros(c.in), c.out) << c.in;
}

TEST(NumberText, FormatRealDecimals) {
    const struct {
        int width, decimals;
        extended v;
        const char* text;
    } cases[] = {
        {-1, -1, 3.14159L, "3.14159"},
        {-1, 2, 3.14159L, "3.14"},
        {-1, 5, 2.5L, "2.5"},      // the text has no more decimals than asked
        {5, -1, 3.14159L, "3.142"},  // a total width of five
        {10, -1, 3.14159L, "3.14159"},
        {6, 2, 3.14159L, "3.14"},
        {3, 2, 3.14159L, "3.1"},     // the width wins
        {2, 2, 3.14159L, "3"},
        {-1, 2, 3.999L, "4."},       // as the Part says: zeros go, the point stays
        {-1, 2, 100.0L, "100"},
        {-1, 3, 2.5000001L, "2.5"},
        {-1, -1, 1.5e20L, "1.5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRealDecimals(c.width, c.decimals, c.v), c.text) << c.width << " " << c.decimals << " " << c.text;
    // On a desktop with a decimal comma the numbers are rounded the same way.
    SeparatorGuard g(',');
    // The guard comes after the table, so the cases above ran with a point; here the comma is
    // written out in the expected texts.
    EXPECT_EQ(FormatRealDecimals(-1, 2, 3.14159L), "3,14");
    EXPECT_EQ(FormatRealDecimals(5, -1, 3.14159L), "3,142");
    EXPECT_EQ(FormatRealDecimals(-1, 2, 3.999L), "4,");
    EXPECT_EQ(FormatRealDecimals(-1, 2, 100.0L), "100");
}

TEST_P(BothSeparators, FormatIntervalText) {
    SeparatorGuard g(GetParam());
    const char sep = GetParam();
    // The upper bound comes first in the table but last in the text. It is exclusive, so the text
    // ends one unit of the last decimal lower: 20 gives 19, and 2.0 with one decimal gives 1.9.
    // Rounding comes before that step: 20.4 becomes 20 and then 19, 20.5 becomes 21 and then 20.
    // The width pads both numbers separately, as in "  1.00 -   1.49".
    const struct {
        int width, decimals;
        extended upper, lower;
        const char* text;
    } cases[] = {
        {0, 0, 20, 10, "10 - 19"},
        {0, 1, 2.0L, 1.0L, "1.0 - 1.9"},
        {5, 0, 11, 10, "   10"},  // a class one unit wide is its lower bound alone
        {6, 2, 1.5L, 1.0L, "  1.00 -   1.49"},
        {0, 0, 20.4L, 10, "10 - 19"},
        {0, 0, 20.5L, 10, "10 - 20"},
        {0, 2, 0.3L, 0.2L, "0.20 - 0.29"},
        {0, 0, -10, -20, "-20 - -11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatIntervalText(c.width, c.decimals, c.upper, c.lower), WithSep(c.text, sep)) << c.text;
}

TEST(NumberText, IntegerTexts) {
    EXPECT_EQ(IntToShortText(42, 5), "   42");
    EXPECT_EQ(IntToShortText(42, 0), "42");
    EXPECT_EQ(IntToShortText(-42, 4), " -42");
    // The width is a minimum: a longer number is never cut.
    EXPECT_EQ(IntToShortText(123456, 3), "123456");
    EXPECT_EQ(IntToShortText(1, 40), std::string(29, ' ') + "1");  // at most 30 characters
    EXPECT_EQ(TwoDigitText(5), "05");
    EXPECT_EQ(TwoDigitText(0), "00");
    EXPECT_EQ(TwoDigitText(10), "10");
    EXPECT_EQ(TwoDigitText(59), "59");
    // A count of zero shows as a point, so it differs from a printed number.
    EXPECT_EQ(CountText(0), ".");
    EXPECT_EQ(CountText(5), "5");
    EXPECT_EQ(CountText(-2), "-2");
    // The first form sets up to two blanks and the second only one, before the last three digits:
    // 1234567 gives "1 234 567" and "1234 567".
    const struct {
        int64_t v;
        const char* spaced;
        const char* single;
    } groups[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1 000", "1 000"},
        {12005, "12 005", "12 005"},
        {999999, "999 999", "999 999"},
        {1000000, "1 000 000", "1000 000"},
        {1234567, "1 234 567", "1234 567"},
        {2000001, "2 000 001", "2000 001"},
        {1234567890, "1234 567 890", "1234567 890"},
        {-5, "-5", "-5"},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(GroupThousandsSpaced(g.v), g.spaced) << g.v;
        EXPECT_EQ(GroupThousands(g.v), g.single) << g.v;
    }
}

TEST_P(BothSeparators, TextToReal) {
    // The reader takes a point or a comma whatever the process-wide separator.
    SeparatorGuard g(GetParam());
    const struct {
        const char* text;
        bool ok;
        extended v;
        // Error texts quote the text after cleaning, which shows the steps: blanks inside go ("12
        // a" becomes "12a"), and only the first comma turns into a point ("1,2,3" becomes
        // "1.2,3"). A thousands point is not understood, so "1.234,5" ends with two points and is
        // refused.
        const char* error;
    } cases[] = {
        {" 1 234,5 ", true, 1234.5L, ""},
        {"2,5e3", true, 2500.0L, ""},
        {"2.5", true, 2.5L, ""},
        {"-0,5", true, -0.5L, ""},
        {"+3", true, 3.0L, ""},
        {"1E-3", true, 0.001L, ""},
        {"1,2,3", false, 0, "1.2,3 is not a valid number"},
        {"1.234,5", false, 0, "1.234.5 is not a valid number"},
        {"abc", false, 0, "abc is not a valid number"},
        {"12 a", false, 0, "12a is not a valid number"},
        {"1e9999", false, 0, "1e9999 is not a valid number"},
    };
    for (const auto& c : cases) {
        // Start values that no case yields: they show that a refusal leaves the number alone and a
        // success leaves the error text alone.
        extended v = -7;
        std::string error = "untouched";
        EXPECT_EQ(TextToReal(c.text, v, error), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.v : -7) << c.text;
        EXPECT_EQ(error, c.ok ? "untouched" : c.error) << c.text;
    }
    // The empty-text rule: the missing value and false, the error text untouched.
    for (const char* empty : {"", "   ", " \t "}) {
        extended v = -7;
        std::string error = "untouched";
        // The result is false as for a wrong text, so a caller tells the two apart by the missing
        // value or the unchanged error text.
        EXPECT_FALSE(TextToReal(empty, v, error));
        EXPECT_EQ(v, MissingReal);
        EXPECT_EQ(error, "untouched");
    }
}

TEST(NumberText, TextToInteger) {
    const struct {
        const char* text;
        bool ok;
        int32_t v;
        // Unlike TextToReal, only outer blanks are removed, so "1 2" is refused and quoted with
        // its blank. Typing 2147483647 is accepted and equals the missing value.
        const char* error;
    } cases[] = {
        {" 12 ", true, 12, ""},
        {"-7", true, -7, ""},
        {"2147483647", true, MissingInteger, ""},
        {"12a", false, 0, "12a is not a valid number"},
        {"1.5", false, 0, "1.5 is not a valid number"},
        {" 99999999999 ", false, 0, "99999999999 is not a valid number"},
        {"1 2", false, 0, "1 2 is not a valid number"},
    };
    for (const auto& c : cases) {
        int32_t v = -9;
        std::string error = "untouched";
        EXPECT_EQ(TextToInteger(c.text, v, error), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.v : -9) << c.text;
        EXPECT_EQ(error, c.ok ? "untouched" : c.error) << c.text;
    }
    // The empty-text rule: a valid missing integer.
    for (const char* empty : {"", "   "}) {
        int32_t v = -9;
        std::string error = "untouched";
        // Here empty text succeeds, where TextToReal returns false; callers of the two cannot
        // share one check.
        EXPECT_TRUE(TextToInteger(empty, v, error));
        EXPECT_EQ(v, MissingInteger);
        EXPECT_EQ(error, "untouched");
    }
}

TEST(NumberText, AnswerSets) {
    uint64_t set = 99;
    ASSERT_TRUE(TextToAnswerSet("0 A", set));
    // A character's bit is its position in AnswerCodes less one: "0" at 1 gives bit 0, "A" at 11
    // gives bit 10. The blank is skipped.
    EXPECT_EQ(set, (uint64_t(1) << 0) | (uint64_t(1) << 10));
    EXPECT_EQ(AnswerSetToText(set), "0A");
    ASSERT_TRUE(TextToAnswerSet("e", set));
    EXPECT_EQ(set, uint64_t(1) << 41);
    // Position 46 is "j", not a second "e": typing "e" always set the first one, so no stored set relied on it.
    ASSERT_TRUE(TextToAnswerSet("j", set));
    EXPECT_EQ(set, uint64_t(1) << 45);
    EXPECT_EQ(AnswerSetToText(uint64_t(1) << 45), "j");
    ASSERT_TRUE(TextToAnswerSet("\xff", set));
    EXPECT_EQ(set, uint64_t(1) << 31);
    EXPECT_TRUE(TextToAnswerSet("", set));
    EXPECT_EQ(set, 0u);
    EXPECT_TRUE(TextToAnswerSet("  ", set));
    EXPECT_EQ(set, 0u);
    // A character outside the alphabet leaves the set untouched.
    set = 5;
    EXPECT_FALSE(TextToAnswerSet("0!", set));
    EXPECT_EQ(set, 5u);
    // Every set of the 63 bits round-trips, so every stored answer set survives.
    const uint64_t all = (uint64_t(1) << 63) - 1;
    EXPECT_EQ(AnswerSetToText(all), AnswerCodes);
    ASSERT_TRUE(TextToAnswerSet(AnswerSetToText(all), set));
    EXPECT_EQ(set, all);
    for (int k = 0; k < 63; ++k) {
        // The one must be 64 bits wide before the shift; an int could not be shifted this far.
        uint64_t one = uint64_t(1) << k;
        ASSERT_TRUE(TextToAnswerSet(AnswerSetToText(one), set)) << k;
        EXPECT_EQ(set, one) << k;
    }
    EXPECT_EQ(AnswerSetToText(uint64_t(1) << 63), "");  // bit 63 has no character
    EXPECT_EQ(AnswerSetToText(0), "");
}

TEST(NumberText, ReadNextNumber) {
    const std::string text = "1 2.50 x 3,25 4.0";
    int pos = 1, decimals = -1;
    std::string word;
    extended v = 0;
    // Positions count from 1, and pos moves past the word and the blank behind it: "1" ends at 1
    // and the blank is 2, so the next start is 3. "2.50" fills 3 to 6, which gives 8.
    ASSERT_TRUE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(word, "1");
    EXPECT_EQ(v, 1);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(pos, 3);
    ASSERT_TRUE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(word, "2.50");
    EXPECT_EQ(v, 2.5L);
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(pos, 8);
    // A word that is no number is still handed over and passed, so the caller can read on from 10
    // instead of meeting it again.
    EXPECT_FALSE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(word, "x");
    EXPECT_EQ(pos, 10);
    ASSERT_TRUE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(v, 3.25L);
    EXPECT_EQ(decimals, 2);
    ASSERT_TRUE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(word, "4.0");
    // Decimals are counted as typed, so "2.50" has 2, but a whole value gives 0 however it is
    // written.
    EXPECT_EQ(decimals, 0);  // an integral value
    EXPECT_EQ(pos, int(text.size()) + 1);
    // Past the end: an empty word, which is no number.
    EXPECT_FALSE(ReadNextNumber(text, int(text.size()), pos, word, v, decimals));
    EXPECT_EQ(word, "");
    EXPECT_EQ(v, MissingReal);
    // The last position bounds the word.
    pos = 1;
    // The limit 3 cuts the word inside the digits, leaving pos at 4.
    ASSERT_TRUE(ReadNextNumber("12345", 3, pos, word, v, decimals));
    EXPECT_EQ(word, "123");
    EXPECT_EQ(v, 123);
    EXPECT_EQ(pos, 4);
    pos = 1;
    // A limit beyond the end is harmless: the text's own length bounds the word too.
    ASSERT_TRUE(ReadNextNumber("7", 99, pos, word, v, decimals));
    EXPECT_EQ(v, 7);
}

TEST(NumberText, CleanNumberListText) {
    // The Classic trims only the typed text, so a closing separator leaves one blank.
    const struct {
        const char* in;
        const char* out;
        const char* classic;
    } cases[] = {
        {"1;2\t3  4", "1 2 3 4", "1 2 3 4"},
        {"1 2 x", "", ""},
        {" '1' \"2\" ", "1 2", " 1 2 "},
        {"1e5", "", ""},
        {"  1,5   2,5  ", "1,5 2,5", "1,5 2,5"},
        {";;", "", " "},
        {"", "", ""},
        {"-1 ; -2", "-1 -2", "-1 -2"},
        {"1;2;3;", "1 2 3", "1 2 3 "},
        {"1\t\t2", "1 2", "1 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanNumberListText(c.in), c.out) << c.in;
        // Lives for one round of the loop, so the check above runs under the default edition again
        // for the next case.
        editiontest::teditionswitch classic(editiontest::Older().edition);
        EXPECT_EQ(CleanNumberListText(c.in), c.classic) << "Classic " << c.in;
    }
}

TEST(NumberText, NormaliseDateText) {
    {
        DateSeparatorGuard g('-');
        // Marks are replaced but parts are never reordered, so a date with the day first stays so.
        // Bare digits are cut after four and six: "20240315" gives 2024-03-15, "202403" gives
        // 2024-03, and "2024" has nothing to cut.
        const struct {
            const char* in;
            const char* out;
        } cases[] = {
            {"20240315", "2024-03-15"}, {"2024/03/15", "2024-03-15"}, {"15:03|2024", "15-03-2024"},
            {"2024\\03\\15", "2024-03-15"}, {"2024-03-15", "2024-03-15"}, {"", ""}, {"2024", "2024"},
            {"202403", "2024-03"},
        };
        for (const auto& c : cases) EXPECT_EQ(NormaliseDateText(c.in), c.out) << c.in;
        // The normalised text is one the platform's date reader takes.
        rtl::TDateTime d = 0;
        EXPECT_TRUE(rtl::TryStrToDate(NormaliseDateText("20240315"), d));
        EXPECT_EQ(d, rtl::EncodeDate(2024, 3, 15));
    }
    // The first guard sits in its own block so that it has ended before this one starts. With "."
    // in force, "-" is itself a mark to be replaced.
    DateSeparatorGuard g('.');
    EXPECT_EQ(NormaliseDateText("15/03-2024"), "15.03.2024");
    EXPECT_EQ(NormaliseDateText("15.03.2024"), "15.03.2024");
}
