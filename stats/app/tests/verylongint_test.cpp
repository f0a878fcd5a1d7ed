// Big integers against values that Python's own integers gave (math.factorial, math.comb and
// the products, sums and differences of random numbers of up to 61 digits).
#include "stats/app/verylongint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stats/app/settings.h"

namespace stats {
namespace {

// A decimal text ("-123456") as a normalised number.
tverylongint FromDecimal(std::string text) {
    // Only a minus sign changes the sign below, so a positive text relies on a new tverylongint
    // being non-negative.
    tverylongint r;
    if (!text.empty() && text[0] == '-') {
        r.sign = 0;
        text.erase(0, 1);
    }
    while (!text.empty()) {
        // Cuts groups of three from the end, which puts the lowest limb first: "1234" gives 234
        // and then 1. Taking them from the front would split the digits at the wrong places.
        const size_t take = std::min<size_t>(3, text.size());
        r.limbs.push_back(std::stoi(text.substr(text.size() - take)));
        text.erase(text.size() - take);
    }
    LongIntTrim(r);
    // Zero has one form, with sign 1, so "-0" equals "0" in comparisons.
    if (LongIntIsZero(r)) r.sign = 1;
    return r;
}

// The digits without the group blanks.
std::string Digits(const tverylongint& a) {
    // Python's numbers have no group blanks, and std::stod would stop at the first one, reading
    // "666 666 666" as 666.
    std::string t = LongIntToText(a);
    std::erase(t, ' ');
    return t;
}

TEST(VeryLongInt, SmallNumbersInLimbsAndText) {
    // Limbs are base 1000, lowest first, and a negative number keeps positive limbs. CreateLongInt
    // may leave a zero limb on top, as in {0, 0, 0, 2, 0} for 2000000000, so the limbs are
    // compared untrimmed. The text sets blanks from five digits on: "1234" but "12 345". The
    // lowest int32_t is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const struct {
        int32_t n;
        std::vector<int32_t> limbs;
        const char* text;
    } cases[] = {
        {0, {0}, "0"},
        {7, {7}, "7"},
        {-5, {5}, "-5"},
        {999, {999}, "999"},
        {1234, {234, 1}, "1234"},
        {-1234, {234, 1}, "-1234"},
        {12345, {345, 12}, "12 345"},
        {-12345, {345, 12}, "-12 345"},
        {999999, {999, 999}, "999 999"},
        {1000000, {0, 0, 1}, "1 000 000"},
        {2000000000, {0, 0, 0, 2, 0}, "2 000 000 000"},
        {-2147483647 - 1, {648, 483, 147, 2, 0}, "-2 147 483 648"},
    };
    for (const auto& c : cases) {
        const tverylongint a = CreateLongInt(c.n);
        EXPECT_EQ(a.limbs, c.limbs) << c.n;
        // The sign is 1 for zero and above and 0 for negative numbers, not +1 and -1.
        EXPECT_EQ(a.sign, c.n >= 0 ? 1 : 0) << c.n;
        EXPECT_EQ(LongIntToText(a), c.text) << c.n;
    }
    EXPECT_EQ(LongIntToText(CreateLongIntZero()), "0");
}

TEST(VeryLongInt, CarriesAndBorrows) {
    // 999 + 1 overflows the lowest limb, which becomes 0 and carries 1 into a new limb.
    const tverylongint thousand = LongIntSum(CreateLongInt(999), CreateLongInt(1));
    EXPECT_EQ(thousand.limbs, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(LongIntToText(thousand), "1000");
    // Borrowing empties the top limb: 1000 is {0, 1} and becomes 999, and the text must not show a
    // leading zero group. In the next line the borrow passes through two zero limbs.
    EXPECT_EQ(LongIntToText(LongIntSum(CreateLongInt(1000), CreateLongInt(-1))), "999");
    EXPECT_EQ(LongIntToText(LongIntSum(CreateLongInt(1000000), CreateLongInt(-1))), "999 999");
    // The smaller number comes first, so the sizes have to be swapped and the sign turned.
    EXPECT_EQ(LongIntToText(LongIntDifference(CreateLongInt(5), CreateLongInt(7))), "-2");
    // Equal sizes of opposite sign give a zero that is not negative.
    const tverylongint zero = LongIntSum(CreateLongInt(-4711), CreateLongInt(4711));
    EXPECT_TRUE(LongIntIsZero(zero));
    EXPECT_EQ(LongIntToText(zero), "0");
    // Signs of products.
    EXPECT_EQ(LongIntToText(LongIntProduct(CreateLongInt(-12), CreateLongInt(-1000))), "12 000");
    EXPECT_EQ(LongIntToText(LongIntProduct(CreateLongInt(-12), CreateLongInt(1000))), "-12 000");
    // A product with zero must not come out as "-0", although the signs differ.
    EXPECT_EQ(LongIntToText(LongIntProduct(CreateLongInt(0), CreateLongInt(-3))), "0");
}

TEST(VeryLongInt, AgreesWithPythonOnBigSumsDifferencesAndProducts) {
    // The rows mix signs and very unequal lengths; the last three aim at borrows and carries
    // through a run of zeros or nines, and at a sum of exactly zero.
    const struct {
        const char *a, *b, *sum, *difference, *product;
    } cases[] = {
        {"4", "1124193957374295375174383644", "1124193957374295375174383648", "-1124193957374295375174383640", "4496775829497181500697534576"},
        {"-894", "748", "-146", "-1642", "-668712"},
        {"8038", "249994238861841873296411940", "249994238861841873296419978", "-249994238861841873296403902", "2009453691971484977556559173720"},
        {"4729268", "-232458232", "-227728964", "237187500", "-1099357277934176"},
        {"-941121494782", "706193524805232555429153", "706193524804291433934371", "-706193524806173676923935", "-664613905670069857980614140860179646"},
        {"-8127987349818003067184530", "7282138467843810934127527761065090", "7282138459715823584309524693880560", "-7282138475971798283945530828249620", "-59189129346257550182895109227139017394899849504380371057700"},
        {"-4593764020013545759931366688507098457909", "2238272969068521286391681664268039046523894", "2233679205048507740631750297579531948065985", "-2242866733088534832151613030956546144981803", "-10282097832275865108330092383616368993863630118704496645796736335370737354321777646"},
        {"-5943997425735585370678230710833600366741685067078483142900197", "33832970365295027812512360840547049414", "-5943997425735585370678196877863235071713872554717642595850783", "-5943997425735585370678264543803965661769497579439323689949611", "-201103088756301992730177993349975875463851574449604553694474065723710645329618983866417911029334558"},
        {"1000000000000000000000000000000", "-1", "999999999999999999999999999999", "1000000000000000000000000000001", "-1000000000000000000000000000000"},
        {"-1000000000000000000", "1000000000000000000", "0", "-2000000000000000000", "-1000000000000000000000000000000000000"},
        {"999999", "1", "1000000", "999998", "999999"},
    };
    for (const auto& c : cases) {
        const tverylongint a = FromDecimal(c.a), b = FromDecimal(c.b);
        EXPECT_EQ(Digits(LongIntSum(a, b)), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(Digits(LongIntDifference(a, b)), c.difference) << c.a << " - " << c.b;
        // Schoolbook check of size: factors of 3 digits each, such as -894 and 748, give up to 6
        // digits, here -668712.
        EXPECT_EQ(Digits(LongIntProduct(a, b)), c.product) << c.a << " * " << c.b;
        // The exact quotient of the product by either factor is the other one.
        EXPECT_EQ(Digits(LongIntDivide(FromDecimal(c.product), b)), c.a) << c.product << " / " << c.b;
        // The other factor comes back with its sign as well: -668712 / -894 is 748. For a zero a
        // the divisor would be zero, and LongIntDivide answers that with 0.
        EXPECT_EQ(Digits(LongIntDivide(FromDecimal(c.product), a)), LongIntIsZero(a) ? "0" : c.b) << c.product << " / " << c.a;
        // The operands are left as they were.
        EXPECT_EQ(a, FromDecimal(c.a));
    }
}

class VeryLongIntFactorials : public ::testing::Test {
protected:
    void SetUp() override {
        // FillFactorialTable leaves a filled table alone, so one left by another test, perhaps
        // with another limit, must be emptied first.
        FactorialTable.clear();
        FillFactorialTable();
    }
    // The table is global; clearing it keeps this test's limit from reaching the next user of the
    // table.
    void TearDown() override { FactorialTable.clear(); }
};

TEST_F(VeryLongIntFactorials, TheTableAndItsQuotients) {
    // Entry n holds n!, from 0! up to 50!, hence 51 entries. ASSERT stops here on a shorter table,
    // because the indexes below would run past its end.
    ASSERT_EQ(FactorialTable.size(), 51u);  // the profile's default limit, 50
    const auto& f = FactorialTable;
    EXPECT_EQ(Digits(f[20]), "2432902008176640000");
    EXPECT_EQ(LongIntToText(f[25]), "15 511 210 043 330 985 984 000 000");
    EXPECT_EQ(Digits(f[50]), "30414093201713378043612608166064768844377641568960512000000000000");
    // Starts at 1 because each entry is divided by the one before it: i! / (i-1)! is i.
    for (size_t i = 1; i < f.size(); ++i)
        EXPECT_EQ(LongIntDivide(f[i], f[i - 1]), CreateLongInt(int32_t(i))) << i;
    // 20! / 18! is 20 * 19 = 380.
    EXPECT_EQ(LongIntToText(LongIntDivide(f[20], f[18])), "380");
    // Division by zero gives zero instead of an error, so callers get no signal that the divisor
    // was zero.
    EXPECT_EQ(LongIntToText(LongIntDivide(f[5], CreateLongIntZero())), "0");
    EXPECT_EQ(LongIntToText(LongIntDivide(CreateLongIntZero(), f[5])), "0");
}

TEST_F(VeryLongIntFactorials, TheLimitIsClampedAndWrittenBack) {
    tinstellijst list;
    tinstelobject& profile = list.Add(tinstelobject::CreateDefault());
    // The profile lives in a local list, so CurrentProfile has to point back to its old target
    // before this function ends. The checks in between are EXPECTs, which do not return early, so
    // the last line is reached.
    tinstelobject* const before = CurrentProfile;
    CurrentProfile = &profile;
    const struct {
        // The limit is held between 20 and 100: 5 and -3 become 20, 250 becomes 100, and values in
        // between stay.
        int32_t key, limit;
    } cases[] = {{5, 20}, {20, 20}, {69, 69}, {100, 100}, {250, 100}, {-3, 20}};
    for (const auto& c : cases) {
        profile.selbol_max_permutatie = c.key;
        // Without clearing, the second round would keep the first table and leave the profile's
        // value unclamped.
        FactorialTable.clear();
        FillFactorialTable();
        // The clamped value is stored in the profile itself, so later readers of the setting see
        // the limit in force.
        EXPECT_EQ(profile.selbol_max_permutatie, c.limit) << c.key;
        EXPECT_EQ(FactorialTable.size(), size_t(c.limit + 1)) << c.key;
    }
    // A table that is there stays, whatever the profile says now.
    profile.selbol_max_permutatie = 30;
    FillFactorialTable();
    // The last round used -3, clamped to 20, so the table still has the entries 0 to 20 and not
    // the 31 that a limit of 30 would give.
    EXPECT_EQ(FactorialTable.size(), 21u);

    FactorialTable.clear();
    profile.selbol_max_permutatie = 100;
    FillFactorialTable();
    const auto& f = FactorialTable;
    EXPECT_EQ(Digits(f[69]), "171122452428141311372468338881272839092270544893520369393648040923257279754140647424000000000000000");
    EXPECT_EQ(Digits(f[100]), "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941463976156518286253697920827223758251185210916864000000000000000000000000");
    EXPECT_EQ(LongIntToText(LongIntDivide(f[100], f[98])), "9900");
    // 100! / (50! * 50!) is the number of ways to choose 50 out of 100, the largest binomial
    // coefficient this limit allows.
    EXPECT_EQ(LongIntToText(LongIntDivide(f[100], LongIntProduct(f[50], f[50]))),
              "100 891 344 545 564 193 334 812 497 256");
    CurrentProfile = before;
}

TEST(VeryLongInt, DivisionAlwaysEnds) {
    // Divisors that do not divide: the rounds stop when an estimate is zero or the rest stops
    // shrinking, near the true quotient.
    const struct {
        int32_t a, b;
    } cases[] = {{7, 2}, {1, 3}, {2, 3}, {-7, 2}, {1000001, 1000}, {5, 7}, {2000000000, 3}};
    for (const auto& c : cases) {
        const tverylongint q = LongIntDivide(CreateLongInt(c.a), CreateLongInt(c.b));
        // The cast comes before the division; otherwise 7 / 2 would be 3 instead of 3.5.
        const double expected = double(c.a) / c.b;
        // The quotient may be rounded either way: 7 / 2 passes with 3 or 4, as both lie within 1.0
        // of 3.5.
        EXPECT_NEAR(std::stod(Digits(q)), expected, 1.0) << c.a << " / " << c.b;
    }
}

TEST(VeryLongInt, RealsAndLogarithms) {
    // Fractions are cut off towards zero, not rounded: 0.7 gives 0 and 999.5 gives 999.
    const struct {
        extended x;
        const char* text;
    } cases[] = {{0, "0"}, {0.49L, "0"}, {0.7L, "0"}, {1, "1"}, {-1, "-1"}, {999.5L, "999"}, {1e6L, "1 000 000"},
                 {123456789012.0L, "123 456 789 012"}, {-2.5e9L, "-2 500 000 000"}};
    for (const auto& c : cases) EXPECT_EQ(LongIntToText(CreateLongIntFromReal(c.x)), c.text) << double(c.x);
    // e^ln(n) for numbers below and above the 16 limbs where the logarithm reads only the top.
    FactorialTable.clear();
    // This test runs without the fixture, so it clears the table before filling and again after
    // use.
    FillFactorialTable();
    // 30! has 33 digits, thus 11 limbs, and is read whole; 50! has 65 digits, thus 22 limbs, and
    // takes the path that reads just the top.
    for (size_t n : {3u, 12u, 30u, 50u}) {
        const tverylongint& f = FactorialTable[n];
        // lgamma(n + 1) is ln(n!), so it gives an independent value to compare with.
        EXPECT_NEAR(double(LongIntLn(f)), std::lgamma(double(n) + 1), 1e-12) << n;
        const tverylongint back = CreateLongIntFromLn(LongIntLn(f));
        // Seven or more leading digits agree.
        EXPECT_EQ(Digits(back).substr(0, 7), Digits(f).substr(0, 7)) << n;
        // The leading digits alone would not notice a result that is a factor of ten off; the
        // length does. For 3! the whole number is the single digit 6.
        EXPECT_EQ(Digits(back).size(), Digits(f).size()) << n;
    }
    FactorialTable.clear();
    EXPECT_EQ(PowersOfThousand[0], 1);
    EXPECT_EQ(PowersOfThousand[3], 1e9L);
    // Entry 100 is 1e300, which a long double holds only rounded; the exact comparison expects the
    // same rounding as one multiplication from entry 99.
    EXPECT_EQ(PowersOfThousand[100], PowersOfThousand[99] * 1000);
}

}  // namespace
}  // namespace stats
