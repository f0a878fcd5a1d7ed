/*
 * Checks the fraction type tbreuk from typed text to stored record, and then the small integer
 * helpers and the enumeration of k positions out of n. A text read by SetText becomes a numerator
 * and denominator where both fit 32 bits, next to a real value that stays usable when the exact
 * flag is off. The flags valid, exact and percentage then steer MakeText, the arithmetic, TermText
 * and the stream record. Sums and products stay unreduced until Reduce is called, and the shown
 * text is a separate field that MakeText renews. Texts that depend on the edition are compared
 * under an edition switch.
 */
#include "stats/numerics/fractions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/tests/editionswitch.h"

namespace {

using rtl::extended;
using stats::tbreuk;

// Starts from a new tbreuk each time, so nothing of an earlier text can show through when SetText
// fails and leaves the fields alone.
tbreuk Read(const std::string& text)
{
    tbreuk b;
    b.SetText(text);
    return b;
}

// A whole percentage comes out in lowest terms: 25% is 25/100 and becomes 1/4, and 0% becomes 0/1.
// A fraction with a percent sign gets its denominator times 100, so 3/4% is 3/400. Plain fractions
// such as 6/8 stay as typed.
TEST(ParseFractionOrPercent, Texts)
{
    struct Case {
        const char* text;
        bool valid, exact, percentage;
        int32_t num, den;
        extended value;
    } cases[] = {
        {"3/4", true, true, false, 3, 4, 0.75L},
        {"6/8", true, true, false, 6, 8, 0.75L},          // not reduced
        {"-3/4", true, true, false, -3, 4, -0.75L},       // the sign is kept
        {"- 3/4", true, true, false, -3, 4, -0.75L},      // as MakeText writes it
        {"3/-4", true, true, false, 3, -4, -0.75L},
        {"-3/-4", true, true, false, -3, -4, 0.75L},
        {"7", true, true, false, 7, 1, 7},
        {"-2", true, true, false, -2, 1, -2},
        {"25%", true, true, true, 1, 4, 0.25L},
        {"-25%", true, true, true, -1, 4, -0.25L},
        {"3/4%", true, true, true, 3, 400, 0.0075L},
        {"0%", true, true, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const tbreuk b = Read(c.text);
        EXPECT_EQ(b.valid, c.valid);
        EXPECT_EQ(b.exact, c.exact);
        EXPECT_EQ(b.percentage, c.percentage);
        EXPECT_EQ(b.numerator, c.num);
        EXPECT_EQ(b.denominator, c.den);
        // Compared as doubles, because a quotient such as 3/400 may differ from the literal 0.0075
        // in the last bits of the longer type.
        EXPECT_DOUBLE_EQ(double(b.value), double(c.value));
        EXPECT_EQ(b.displaytext, c.text);
    }
}

TEST(ParseFractionOrPercent, RealsAndFailures)
{
    tbreuk b = Read("-0.75");
    EXPECT_TRUE(b.valid);
    // A text with decimals is never made into a fraction here, even where one exists: -0.75 is
    // valid but not exact, so its numerator and denominator do not count.
    EXPECT_FALSE(b.exact);
    EXPECT_EQ(b.value, -0.75L);

    b = Read("2.5%");
    EXPECT_TRUE(b.valid && b.percentage);
    EXPECT_FALSE(b.exact);
    EXPECT_DOUBLE_EQ(double(b.value), 0.025);
    // The percent sign is taken off inputtext and lives on in the percentage flag alone.
    EXPECT_EQ(b.inputtext, "2.5");

    b = Read("1,5");  // the typed decimal comma
    EXPECT_TRUE(b.valid);
    EXPECT_EQ(b.value, 1.5L);

    // Unreadable texts only clear the valid flag.
    b = Read("3/4");
    // The object still holds 3/4 after the failed text, so a caller must look at valid before it
    // uses the value or the numerator.
    b.SetText("abc");
    EXPECT_FALSE(b.valid);
    EXPECT_EQ(b.value, 0.75L);
    EXPECT_EQ(b.numerator, 3);
    b.SetText("");
    EXPECT_FALSE(b.valid);

    b = Read("3/0");
    EXPECT_FALSE(b.valid);
    b = Read("3/");
    EXPECT_FALSE(b.valid);
}

TEST(ParseFractionOrPercent, TooLargeForThirtyTwoBitsStaysReal)
{
    tbreuk b = Read("12345678901/2");
    EXPECT_TRUE(b.valid);
    EXPECT_FALSE(b.exact);
    EXPECT_DOUBLE_EQ(double(b.value), 6172839450.5);

    // 3000000000 would fit an unsigned 32-bit number but is above 2147483647, the largest signed
    // one, so it stays a real.
    b = Read("3000000000");
    EXPECT_TRUE(b.valid);
    EXPECT_FALSE(b.exact);
    EXPECT_EQ(b.value, 3e9L);

    b = Read("1/30000000%");  // the denominator times 100 leaves 32 bits
    EXPECT_TRUE(b.valid);
    EXPECT_FALSE(b.exact);
    EXPECT_DOUBLE_EQ(double(b.value), 1.0 / 3e9);
}

// The sign is drawn from both parts, so 3/-4 is shown as - 3/4 and -3/-4 as 3/4. A denominator of
// 1 is left out, but 0/7 is not shortened. Reals get at most three decimals, without trailing
// zeros.
TEST(Tbreuk, MakeText)
{
    struct Case {
        const char* text;
        bool aspercentage;
        const char* shown;
    } cases[] = {
        {"3/4", false, "3/4"},      {"-3/4", false, "- 3/4"}, {"3/-4", false, "- 3/4"},
        {"-3/-4", false, "3/4"},    {"5", false, "5"},        {"-5", false, "- 5"},
        {"0/7", false, "0/7"},      {"0.125", false, "0.125"}, {"0.3333333", false, "0.333"},
        {"1/8", true, "12.5 %"},    {"25%", true, "25 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tbreuk b = Read(c.text);
        b.MakeText(c.aspercentage);
        EXPECT_EQ(b.displaytext, c.shown);
    }
}

TEST(Tbreuk, TheClassicWritesTheSignAtTheDigits)
{
    struct Case {
        const char* text;
        bool aspercentage;
        const char* tabulon;
        const char* classic;
    } cases[] = {
        {"-3/4", false, "- 3/4", "-3/4"}, {"5", false, "5", "5"},          {"-5", false, "- 5", "-5"},
        {"3/4", false, "3/4", "3/4"},     {"0/7", false, "0/7", "0/7"},    {"0.125", true, "12.5 %", "12.5 %"},
        {"0.3333333", false, "0.333", "0.333"},
    };
    for (const auto& c : cases) {
        for (const auto* e : {&editiontest::Tabulon(), &editiontest::Older()}) {
            SCOPED_TRACE(std::string(e->name) + " " + c.text);
            // The switch comes before Read and MakeText, since MakeText takes the place of the
            // sign from the edition in force. Of the cases above, just the two negative ones
            // differ between the editions.
            editiontest::teditionswitch edition(e->edition);
            tbreuk b = Read(c.text);
            b.MakeText(c.aspercentage);
            EXPECT_EQ(b.displaytext, e == &editiontest::Older() ? c.classic : c.tabulon);
        }
    }
    // A denominator of 0 shows what was typed.
    editiontest::teditionswitch edition(editiontest::Older().edition);
    tbreuk b = Read("7");
    // The zero is put in by hand, because SetText calls a text such as 3/0 invalid.
    b.denominator = 0;
    b.inputtext = "typed";
    b.MakeText(false);
    EXPECT_EQ(b.displaytext, "typed");
}

TEST(Tbreuk, ArithmeticAndReduce)
{
    tbreuk a = Read("1/4");
    // Both operands are brought to the product of the denominators: (1*2 - 1*4) / (4*2) is -2/8.
    // Reduce is a separate step.
    a.Subtract(Read("1/2"));
    EXPECT_EQ(a.numerator, -2);
    EXPECT_EQ(a.denominator, 8);
    a.Reduce();
    a.MakeText(false);
    EXPECT_EQ(a.displaytext, "- 1/4");
    EXPECT_EQ(a.value, -0.25L);

    a = Read("1/2");
    a.Subtract(Read("1/2"));
    // The difference is 0/4, and MakeText would show a zero over its denominator, as with 0/7.
    // Reduce turns it into 0/1, which shows as 0.
    a.Reduce();
    a.MakeText(false);
    EXPECT_EQ(a.displaytext, "0");

    a = Read("6/8");
    a.Reduce();
    EXPECT_EQ(a.numerator, 3);
    EXPECT_EQ(a.denominator, 4);

    a = Read("3/-4");
    // Reduce also moves the sign to the numerator, so 3/-4 becomes -3/4.
    a.Reduce();
    EXPECT_EQ(a.numerator, -3);
    EXPECT_EQ(a.denominator, 4);

    a = Read("2/3");
    // One object goes through three operations without Reduce: (2*6 + 1*3)/18 is 15/18, times 2/5
    // is 30/90, and divided by 1/3 is 90/90.
    a.Add(Read("1/6"));
    EXPECT_EQ(a.numerator, 15);
    EXPECT_EQ(a.denominator, 18);
    a.Multiply(Read("2/5"));
    EXPECT_EQ(a.numerator, 30);
    EXPECT_EQ(a.denominator, 90);
    a.Divide(Read("1/3"));
    EXPECT_EQ(a.numerator, 90);
    EXPECT_EQ(a.denominator, 90);
    EXPECT_NEAR(double(a.value), 1.0, 1e-15);
    EXPECT_TRUE(a.exact);

    // A real operand makes the result inexact; the value stays right.
    a = Read("1/2");
    a.Add(Read("0.25"));
    EXPECT_FALSE(a.exact);
    EXPECT_EQ(a.value, 0.75L);
}

TEST(Tbreuk, OverflowFallsBackToTheRealValue)
{
    tbreuk a = Read("1/65536");
    a.Multiply(Read("1/65536"));  // denominator 2^32
    EXPECT_FALSE(a.exact);
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.value, 1.0L / 4294967296.0L);
    a.MakeText(false);
    EXPECT_EQ(a.displaytext, "0");  // three decimals of a tiny real

    // One more than the largest 32-bit number. The sum has to be checked before it is stored as a
    // numerator, as it would otherwise wrap to a negative one.
    a = Read("2147483647/1");
    a.Add(Read("1"));
    EXPECT_FALSE(a.exact);
    EXPECT_EQ(a.value, 2147483648.0L);

    // Subtracting 1 would give -2147483648, which still fits; subtracting 2 is the first step past
    // the lower end.
    a = Read("-2147483647/1");
    a.Subtract(Read("2"));
    EXPECT_FALSE(a.exact);
    EXPECT_EQ(a.value, -2147483649.0L);

    // 46341 is the smallest number whose square, 2147488281, is above 2147483647.
    a = Read("1/46341");
    a.Divide(Read("46341"));  // 46341^2 leaves 32 bits
    EXPECT_FALSE(a.exact);
    // The expected value divides twice in turn, since dividing once by the square could round
    // differently and the comparison is exact.
    EXPECT_EQ(a.value, 1.0L / 46341 / 46341);
}

TEST(Tbreuk, DivideByZeroClearsValidOnly)
{
    tbreuk a = Read("3/4");
    a.Divide(Read("0"));
    EXPECT_FALSE(a.valid);
    EXPECT_EQ(a.numerator, 3);
    EXPECT_EQ(a.denominator, 4);
    EXPECT_EQ(a.value, 0.75L);
}

TEST(Tbreuk, Complement)
{
    tbreuk c;
    // The complement is 1 minus the fraction. It fills both texts itself, so no MakeText is needed
    // afterwards.
    c.AssignComplement(Read("1/3"));
    EXPECT_EQ(c.displaytext, "2/3");
    EXPECT_EQ(c.inputtext, "2/3");

    c.AssignComplement(Read("25%"));  // exact, 1/4
    EXPECT_EQ(c.displaytext, "3/4");

    // 1 - 0.025 is 0.975. The percent sign follows the number without a blank here, unlike in the
    // texts of MakeText.
    c.AssignComplement(Read("2.5%"));
    EXPECT_EQ(c.displaytext, "97.50%");

    // The number of decimals follows the text shown: 0.125 has three, and so has 0.875.
    c.AssignComplement(Read("0.125"));
    EXPECT_EQ(c.displaytext, "0.875");

    tbreuk b = Read("0.5");
    b.displaytext = "a half";  // no separator: two decimals
    c.AssignComplement(b);
    EXPECT_EQ(c.displaytext, "0.50");

    c.AssignComplement(Read("3"));
    EXPECT_EQ(c.displaytext, "-2");
}

TEST(Tbreuk, NegatedAndClear)
{
    tbreuk n = tbreuk::CreateNegated(Read("3/4"));
    EXPECT_EQ(n.numerator, -3);
    EXPECT_EQ(n.denominator, 4);
    EXPECT_EQ(n.value, -0.75L);
    EXPECT_TRUE(n.exact && n.valid);
    EXPECT_EQ(n.displaytext, "- 3/4");

    // The negated percentage is shown as the fraction -1/4, without a percent sign.
    n = tbreuk::CreateNegated(Read("25%"));
    EXPECT_EQ(n.displaytext, "- 1/4");

    // Clear leaves the denominator at 1 and not 0, so the cleared object is the proper fraction
    // 0/1.
    n.Clear();
    EXPECT_EQ(n.numerator, 0);
    EXPECT_EQ(n.denominator, 1);
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(n.inputtext, "0");
}

// TermText appends one term to the prefix of a formula. A coefficient 0 returns the prefix
// unchanged, and a 1 is left out when a name follows. The blanks differ from case to case and are
// compared exactly, for example 2x+ 1 against 2x - 1.
TEST(Tbreuk, TermText)
{
    struct Case {
        const char* number;
        const char* prefix;
        const char* name;
        const char* result;
    } cases[] = {
        {"0", "2x", "y", "2x"},
        {"1", "2x", "y", "2x + y"},
        {"1", "", "y", "y"},
        {"1", "2x", "", "2x+ 1"},
        {"1", "", "", " 1"},
        {"-1", "2x", "y", "2x - y"},
        {"-1", "2x", "", "2x - 1"},
        {"3/4", "2x", "y", "2x + 3/4y"},
        {"3/4", "", "y", " 3/4y"},
        {"-0.5", "2x", "y", "2x - 0.5y"},
        {"-3/4", "2x", "y", "2x-3/4y"},  // a fraction keeps its own text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.prefix + " " + c.name);
        EXPECT_EQ(Read(c.number).TermText(c.prefix, c.name), c.result);
    }
    // The Classic puts a blank between a coefficient and its name.
    editiontest::teditionswitch edition(editiontest::Older().edition);
    const Case classic[] = {
        {"1/2", "", "x", " 1/2 x"},   {"3/4", "2 x", "y", "2 x + 3/4 y"}, {"-3/4", "2 x", "y", "2 x-3/4 y"},
        {"-0.5", "2 x", "y", "2 x - 0.5 y"}, {"1", "2 x", "y", "2 x + y"},  {"-1", "", "y", " - y"},
        {"0", "2 x", "y", "2 x"},
    };
    for (const auto& c : classic) {
        SCOPED_TRACE(std::string("Classic ") + c.number + " " + c.prefix + " " + c.name);
        EXPECT_EQ(Read(c.number).TermText(c.prefix, c.name), c.result);
    }
}

TEST(Tbreuk, StreamRecord)
{
    tbreuk b = Read("3/4%");
    b.displaytext = "shown differently";
    stream::MemoryStream s;
    b.SaveToStream(s);
    // short-string record of "3/4", numerator, denominator, 10-byte real, flags
    const int text = 4 + 1 + 3;
    // Together 32 bytes: 8 for the text, 4 and 4 for the two integers, 10 for the real, then 1, 4
    // and 1 for the flags. The changed displaytext would have made the record longer, but it is
    // not stored.
    ASSERT_EQ(s.Size(), text + 4 + 4 + 10 + 1 + 4 + 1);
    const auto& bytes = s.Bytes();
    EXPECT_EQ(std::string(bytes.begin() + 5, bytes.begin() + text), "3/4");
    EXPECT_EQ(bytes[text], 3);
    EXPECT_EQ(bytes[text + 4], 144);  // 400 = 0x190
    EXPECT_EQ(bytes[text + 5], 1);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + text + 18, bytes.end()),
              (std::vector<uint8_t>{1, 1, 1, 0, 0, 1}));

    s.Seek(0);
    const tbreuk r = tbreuk::CreateFromStream(s);
    EXPECT_EQ(r.numerator, 3);
    EXPECT_EQ(r.denominator, 400);
    EXPECT_EQ(r.value, b.value);
    EXPECT_TRUE(r.percentage && r.exact && r.valid);
    EXPECT_EQ(r.inputtext, "3/4");
    // Reading takes the shown text from the stored input, so both the changed text and the percent
    // sign are gone from it, while the percentage flag is kept.
    EXPECT_EQ(r.displaytext, "3/4");

    // The exact flag is the first byte of the group of four, the valid flag the last byte.
    std::vector<uint8_t> edited = bytes;
    // The flags begin at text + 18 with percentage, so the group of four starts at text + 19 and
    // valid stands at text + 23.
    edited[text + 19] = 0;
    edited[text + 20] = 0;
    edited[text + 23] = 0;
    stream::MemoryStream e(edited);
    const tbreuk x = tbreuk::CreateFromStream(e);
    EXPECT_FALSE(x.exact);
    EXPECT_FALSE(x.valid);

    // Without its last byte the record lacks the valid flag. The reader throws and does not fill
    // in a value of its own.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
    stream::MemoryStream shortstream(cut);
    EXPECT_THROW(tbreuk::CreateFromStream(shortstream), stream::read_error);
}

TEST(Integers, GreatestCommonDivisorAndSwap)
{
    EXPECT_EQ(stats::GreatestCommonDivisor(12, 18), 6);
    EXPECT_EQ(stats::GreatestCommonDivisor(0, 0), 0);
    // The steps are (-2, 8), (8, -2), (-2, 0), so the result is -2. A caller that divides by it
    // must expect a negative divisor.
    EXPECT_EQ(stats::GreatestCommonDivisor(-2, 8), -2);  // remainders take the dividend's sign
    EXPECT_EQ(stats::GreatestCommonDivisor(7, 0), 7);
    // INT32_MIN % -1 is undefined in C++ and traps on x86, because the quotient does not fit, so
    // this pair cannot simply go through the remainder operator.
    EXPECT_EQ(stats::GreatestCommonDivisor(INT32_MIN, -1), -1);
    int32_t a = 1, b = 2;
    stats::SwapIntegers(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

// The positions set by First are stored before Next is called, because Next moves on to the
// following choice; a loop on Next alone would lose the first one.
std::vector<std::vector<int32_t>> AllChoices(int32_t n, int32_t k)
{
    stats::t_k_uit_n c(n);
    c.First(k);
    std::vector<std::vector<int32_t>> r{c.ChosenPositions()};
    while (c.Next())
        r.push_back(c.ChosenPositions());
    return r;
}

TEST(KUitN, ChoicesInOrder)
{
    using V = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(AllChoices(4, 2), (V{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(AllChoices(3, 3), (V{{0, 1, 2}}));
    EXPECT_EQ(AllChoices(4, 1), (V{{0}, {1}, {2}, {3}}));
    EXPECT_EQ(AllChoices(5, 3).size(), 10u);
    // The order is that of a dictionary: 012, 013, 014 and then 023 at index 3.
    EXPECT_EQ(AllChoices(5, 3)[3], (std::vector<int32_t>{0, 2, 3}));

    // Next is false after the last choice and leaves it in place.
    stats::t_k_uit_n c(4);
    c.First(2);
    while (c.Next()) {
    }
    EXPECT_EQ(c.ChosenPositions(), (std::vector<int32_t>{2, 3}));
}

TEST(KUitN, NoneChosenAndCursor)
{
    stats::t_k_uit_n none(4);
    none.First(0);
    EXPECT_FALSE(none.Next());
    EXPECT_EQ(none.FirstChosenIndex(), -1);
    EXPECT_FALSE(none.FirstChosen());

    stats::t_k_uit_n empty(0);
    // One out of nothing cannot be chosen; First accepts it and Next is false at once.
    empty.First(1);
    EXPECT_FALSE(empty.Next());

    stats::t_k_uit_n c(6);
    c.First(3);
    c.Next();
    c.Next();  // {0, 1, 4}
    std::vector<int32_t> walked;
    // FirstChosen and NextChosen move a cursor inside the current choice and leave the choice
    // itself alone, whereas Next replaces it.
    for (bool more = c.FirstChosen(); more; more = c.NextChosen())
        walked.push_back(c.Cursor());
    EXPECT_EQ(walked, (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(c.ChosenAfter(1), 4);
    // The argument is a position and not a rank within the choice: 4 is the last chosen position,
    // so nothing follows and the answer is -1.
    EXPECT_EQ(c.ChosenAfter(4), -1);
    EXPECT_EQ(c.FirstChosenIndex(), 0);
}

}  // namespace

TEST(Tbreuk, TheDisplayMarkAndBoxAreNeitherCopiedNorStored)
{
    tbreuk f;
    f.SetText("3/4");
    f.mark = true;
    f.rect = {1, 2, 3, 4};
    // CreateCopy takes over the texts and numbers, but mark and rect stay at the values of a new
    // object.
    const tbreuk c = tbreuk::CreateCopy(f);
    EXPECT_FALSE(c.mark);
    EXPECT_EQ(c.rect, rtl::TRect{});
    EXPECT_EQ(c.displaytext, "3/4");
    stream::MemoryStream m;
    f.SaveToStream(m);
    EXPECT_EQ(m.Size(), 4 + 1 + 3 + 4 + 4 + 10 + 1 + 4 + 1);  // the record as before
    m.Seek(0);
    const tbreuk back = tbreuk::CreateFromStream(m);
    EXPECT_FALSE(back.mark);
    EXPECT_EQ(back.value, f.value);
}
