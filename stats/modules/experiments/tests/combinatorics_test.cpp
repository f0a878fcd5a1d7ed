// The counting model: the Sequences page's counts and texts, the refused inputs, the Group
// page's groups and texts, and the Tables page's exact texts checked against numbers computed
// here by schoolbook decimal arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stats/app/verylongint.h"
#include "stats/modules/experiments/combinatorics.h"

namespace stats {
namespace {

TEST(CombinatoricsSequences, PermutationsOfThree) {
    const tsequencecount c = CountSequences(3, 3, false);
    EXPECT_EQ(c.count, 6);
    // The nodes of the tree of choices, level by level: 3 + 6 + 6 = 15. The inner ones are those
    // above the last level, 3 + 6 = 9; the root is not counted.
    EXPECT_EQ(c.totalNodes, 15);
    EXPECT_EQ(c.innerNodes, 9);
    EXPECT_EQ(c.result, "There are 6 sequences without repetitions possible");
    EXPECT_EQ(c.calculation, "Calculation  3 * 2 * 1 = 6");
    EXPECT_EQ(c.notation, "Notation : 3!");
    EXPECT_EQ(c.exponent, "");
    EXPECT_EQ(c.caption, "Number of sequences without repetition: permutations");
    // Choosing 3 out of 4 is no longer a permutation: the caption changes and the factorial
    // notation disappears, since n! holds only when all objects are used.
    EXPECT_EQ(CountSequences(4, 3, false).caption, "Number of sequences without repetition: variations");
    EXPECT_EQ(CountSequences(4, 3, false).notation, "");
}

TEST(CombinatoricsSequences, WithRepetition) {
    const tsequencecount c = CountSequences(3, 3, true);
    EXPECT_EQ(c.countInt, 27);
    EXPECT_EQ(c.totalNodes, 3 + 9 + 27);
    EXPECT_EQ(c.result, "There are 27 sequences with repetitions possible");
    EXPECT_EQ(c.calculation, "Calculation : 3 * 3 * 3 = 27");
    EXPECT_EQ(c.notation, "Notation : 3");
    EXPECT_EQ(c.exponent, "3");
    EXPECT_EQ(c.caption, "Number of sequences with repetition");
    // One factor: no calculation and no power.
    const tsequencecount one = CountSequences(5, 1, true);
    EXPECT_EQ(one.calculation, "");
    EXPECT_EQ(one.notation, "");
}

TEST(CombinatoricsSequences, EmptyAndTooLong) {
    for (bool repetition : {false, true}) {
        // Choosing nothing can be done in one way, the empty sequence, with or without repetition.
        // There are no factors, so calculation and notation stay empty.
        const tsequencecount c = CountSequences(3, 0, repetition);
        EXPECT_EQ(c.countInt, 1);
        EXPECT_EQ(c.result, "1 sequence is possible");
        EXPECT_EQ(c.calculation, "");
        EXPECT_EQ(c.notation, "");
        EXPECT_EQ(c.exponent, "");
    }
    const tsequencecount c = CountSequences(3, 4, false);
    EXPECT_EQ(c.countInt, 0);
    EXPECT_EQ(c.result, "There are 0 sequences without repetitions possible");
    // One more place than there are objects brings in the factor 0, which is shown in the
    // calculation and makes the count 0.
    EXPECT_EQ(c.calculation, "Calculation  3 * 2 * 1 * 0 = 0");
    // The list is cut at 1000 rows: 10 * 10 * 10 just fills it, and the 10000 sequences of length
    // 4 still give 1000.
    EXPECT_EQ(SequenceListRows(CountSequences(10, 3, true)), 1000);
    EXPECT_EQ(SequenceListRows(CountSequences(10, 4, true)), 1000);
    EXPECT_EQ(CountSequences(16, 7, true).countInt, 268435456);
}

TEST(CombinatoricsSequences, InputsBeyondThirtyTwoBitsAreRefused) {
    struct Case { int32_t n, k; bool repetition, fits; };
    // The edges of a signed 32-bit count. With repetition 16^7 = 268435456 fits and 16^8 = 2^32
    // does not; 2^30 fits and 2^31 is one too many. Without repetition 16 * 15 * ... * 9 =
    // 518918400 fits, and a further factor 8 gives 4151347200. A long sequence is no problem when
    // its count stays small: 3 objects in 40 places give 0, and 1^100000 is 1. A negative length
    // is refused.
    const Case cases[] = {
        {16, 7, true, true},  {16, 8, true, false},  {16, 8, false, true}, {16, 9, false, false},
        {3, 40, false, true}, {2, 31, true, false},  {2, 30, true, true},  {3, -1, false, false},
        {0, 50, true, true},  {1, 100000, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SequenceInputFits(c.n, c.k, c.repetition), c.fits) << c.n << " " << c.k << " " << c.repetition;
}

TEST(CombinatoricsSequences, SelectionTextsAndColours) {
    EXPECT_EQ(SelectionText(1, 3, false), "Out of 1 colour you select 3");
    EXPECT_EQ(SelectionText(4, 3, false), "From 4 colours you select 3.");
    EXPECT_EQ(SelectionText(1, 2, true), "Out of 1 character you select 2");
    EXPECT_EQ(SelectionText(4, 3, true), "From 4 characters you select 3");
    EXPECT_EQ(ObjectLetter(0), "A");
    EXPECT_EQ(ObjectLetter(15), "P");
    EXPECT_EQ(ObjectColour(0), 0x0000FFu);
    EXPECT_EQ(ObjectColour(15), 0x00FFFFu);
    // Seven colours are told apart: entry 7 is not entry 4's purple.
    std::vector<uint32_t> first(CombinatoricsColours.begin() + 1, CombinatoricsColours.begin() + 8);
    // Sorting puts equal colours next to each other, so adjacent_find would meet any pair among
    // the entries 1 to 7.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
}

TEST(CombinatoricsGroups, FourOverThree) {
    const tgroupmodel g = CountGroups(4, 3);
    EXPECT_FALSE(g.tooLarge);
    EXPECT_EQ(g.groups, (std::vector<std::vector<int32_t>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(g.groupsCount, 4);
    // Each of the 4 groups can be put in 3 * 2 * 1 = 6 orders, hence 24 variations. The tree of
    // ordered choices has 4 + 12 + 24 nodes, of which 4 + 12 are inner.
    EXPECT_EQ(g.variations, 24);
    EXPECT_EQ(g.totalNodes, 4 + 12 + 24);
    EXPECT_EQ(g.innerNodes, 16);
    EXPECT_EQ(g.numerator, "4 * 3 * 2");
    EXPECT_EQ(g.denominator, "3 * 2 * 1");
    EXPECT_EQ(g.equals, " = 4");
    EXPECT_EQ(g.groupsText, "The number of different groups is 4");
    EXPECT_TRUE(CountGroups(3, 4).tooLarge);
    EXPECT_TRUE(CountGroups(3, 4).groups.empty());
    // Choosing 0 objects gives one group without members, not an empty list; the list is empty
    // only in the refused case above, where more objects are chosen than there are.
    const tgroupmodel empty = CountGroups(5, 0);
    EXPECT_EQ(empty.groups.size(), 1u);
    EXPECT_TRUE(empty.groups[0].empty());
    EXPECT_EQ(empty.groupsCount, 1);
    EXPECT_EQ(empty.numerator, "");
}

// Every group list is the lexicographic list of k-subsets, as many as C(n, k).
TEST(CombinatoricsGroups, ListsAreTheLexicographicCombinations) {
    for (int32_t n = 1; n <= 9; ++n)
        for (int32_t k = 0; k <= n; ++k) {
            std::vector<std::vector<int32_t>> expected;
            // Every number below 2^n stands for one subset, bit i telling whether object i is in
            // it; those with k bits set are kept. This shares no code with the model's own way of
            // stepping from group to group.
            for (uint32_t mask = 0; mask < (1u << n); ++mask) {
                if (__builtin_popcount(mask) != k) continue;
                std::vector<int32_t> g;
                for (int32_t i = 0; i < n; ++i)
                    if (mask & (1u << i)) g.push_back(i);
                expected.push_back(g);
            }
            // Counting masks upwards does not give lexicographic order: for 2 out of 4, {1, 2} is
            // mask 6 and comes before {0, 3}, mask 9.
            std::sort(expected.begin(), expected.end());
            const tgroupmodel model = CountGroups(n, k);
            EXPECT_EQ(model.groups, expected) << n << " over " << k;
            EXPECT_EQ(model.groupsCount, int32_t(expected.size())) << n << " over " << k;
        }
    EXPECT_EQ(CountGroups(16, 8).groupsCount, 12870);
    EXPECT_EQ(CountGroups(16, 8).groups.size(), 12870u);
    // {1, 2, 3} is the last group of 3 out of 4. NextCombination answers true there and leaves the
    // group as it is, so true means that no next one exists.
    std::vector<int32_t> last{1, 2, 3};
    EXPECT_TRUE(NextCombination(last, 4, 3));
    EXPECT_EQ(last, (std::vector<int32_t>{1, 2, 3}));
}

// Decimal digits, most significant first.
using Digits = std::string;

// Multiplies from the last digit on, collecting the digits backwards. The factor may have several
// digits, so the carry may too and is written out digit by digit at the end: 99 * 12 writes 8 with
// carry 10, then 8 with carry 11, then 1 and 1, giving 1188. The factor must be at least 1; 0
// would give a row of zeros.
Digits Multiply(const Digits& a, int m) {
    std::string r;
    int carry = 0;
    for (auto it = a.rbegin(); it != a.rend(); ++it) {
        const int v = (*it - '0') * m + carry;
        r.push_back(char('0' + v % 10));
        carry = v / 10;
    }
    while (carry) {
        r.push_back(char('0' + carry % 10));
        carry /= 10;
    }
    std::reverse(r.begin(), r.end());
    return r;
}

// The shorter number counts as filled up with zeros, and a carry left over earns one more round:
// 95 + 7 writes 2, 0 and 1, read backwards 102.
Digits Add(const Digits& a, const Digits& b) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int v = (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0) + carry;
        r.push_back(char('0' + v % 10));
        carry = v / 10;
    }
    std::reverse(r.begin(), r.end());
    return r;
}

// A blank goes before every three digits counted from the right, but numbers of up to four digits
// stay whole: 5040, yet 40 320.
std::string Grouped(const Digits& d) {
    if (d.size() <= 4) return d;
    std::string r;
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) r += ' ';
        r += d[i];
    }
    return r;
}

TEST(CombinatoricsTables, EveryTextIsExact) {
    // The table must be filled before its size is read, as that size sets how far the test goes.
    FillFactorialTable();
    const int32_t last = int32_t(FactorialTable.size()) - 1;
    ASSERT_GE(last, 20);
    std::vector<Digits> pascal{"1"};
    Digits factorial = "1";
    for (int32_t n = 0; n <= last; ++n) {
        if (n > 0) {
            factorial = Multiply(factorial, n);
            // The next row of Pascal's triangle from the one before: 1 3 3 1 becomes 1, 1 + 3, 3 +
            // 3, 3 + 1, 1. For n = 1 the inner loop does nothing and the row is 1 1.
            std::vector<Digits> row{"1"};
            for (size_t k = 1; k < pascal.size(); ++k) row.push_back(Add(pascal[k - 1], pascal[k]));
            row.push_back("1");
            pascal = row;
        }
        ASSERT_EQ(FactorialText(n), Grouped(factorial)) << n;
        const std::vector<std::string> v = VariationTexts(n), c = CombinationTexts(n);
        ASSERT_EQ(v.size(), size_t(n + 1));
        ASSERT_EQ(c.size(), size_t(n + 1));
        Digits falling = "1";
        for (int32_t k = 0; k <= n; ++k) {
            // The variations for k follow from those for k - 1 by one more factor: with n = 5 they
            // run 1, 5, 5 * 4 = 20, 20 * 3 = 60. The factor never drops below 1, because k stops
            // at n.
            if (k > 0) falling = Multiply(falling, n - k + 1);
            ASSERT_EQ(v[size_t(k)], Grouped(falling)) << n << " " << k;
            ASSERT_EQ(c[size_t(k)], Grouped(pascal[size_t(k)])) << n << " " << k;
        }
    }
    if (last >= 50) {
        EXPECT_EQ(FactorialText(50), Grouped("30414093201713378043612608166064768844377641568960512000000000000"));
    }
    // A row outside the table, on either side, gives no texts at all.
    EXPECT_TRUE(VariationTexts(-1).empty());
    EXPECT_TRUE(CombinationTexts(last + 1).empty());
}

TEST(CombinatoricsTables, LabelTexts) {
    // The factors run from the second argument down to the first. When the first is the larger
    // there are none and the text is the empty product 1; a lower end below 1 is held at 1, so -2
    // and 2 give 2 * 1.
    EXPECT_EQ(FallingProductText(1, 3), "3 * 2 * 1");
    EXPECT_EQ(FallingProductText(3, 5), "5 * 4 * 3");
    EXPECT_EQ(FallingProductText(4, 3), "1");
    EXPECT_EQ(FallingProductText(1, 0), "1");
    EXPECT_EQ(FallingProductText(-2, 2), "2 * 1");

    EXPECT_EQ(TableTexts(10, 3, 1, "3", "3").sequences, "The number of sequences without repetitions is 3 628 800");
    EXPECT_EQ(TableTexts(7, 3, 1, "3", "3").sequences, "The number of sequences without repetitions is 5040");
    EXPECT_EQ(TableTexts(0, 3, 1, "3", "3").objects, "0 object");
    EXPECT_EQ(TableTexts(1, 3, 1, "3", "3").objects, "1 object");
    EXPECT_EQ(TableTexts(4, 3, 1, "3", "3").objects, "4 objects");
    EXPECT_EQ(TableTexts(0, 3, 1, "3", "3").calculation, "Calculation: 1");
    // The blanks belong to the expected texts: one factor leaves a blank at the end, while 0
    // objects give a bare 1 without it.
    EXPECT_EQ(TableTexts(1, 3, 1, "3", "3").calculation, "Calculation: 1 ");
    EXPECT_EQ(TableTexts(3, 3, 1, "3", "3").calculation, "Calculation: 3  * 2 * 1  = 6");
    EXPECT_EQ(TableTexts(3, 3, 1, "3", "3").notation, "Notation: 3 !");

    // The first argument rules the factorial texts, the next two are the objects and the number
    // chosen, and the last two are the ready counts of variations and groups, put into the texts
    // as they are.
    const ttabletexts t = TableTexts(3, 5, 3, "60", "10");
    EXPECT_EQ(t.selection, "From 5 object you choose 3");
    EXPECT_EQ(t.groups, "The number of different groups is 10");
    EXPECT_EQ(t.variations, "The number of sequences without repetitions is 60");
    EXPECT_EQ(t.variationCalculation, "Calculation: 5 * 4 * 3 = 60");
    EXPECT_EQ(t.numerator, "5 * 4 * 3");
    EXPECT_EQ(t.denominator, "3 * 2 * 1");
    EXPECT_EQ(t.equals, "= 10");
    EXPECT_EQ(TableTexts(3, 1, 1, "1", "1").selection, "Out of 1 object you select 1");
    EXPECT_EQ(TableTexts(3, 1, 1, "1", "1").variations, "1 sequence is possible");
    EXPECT_EQ(TableTexts(3, 5, 1, "5", "5").variationCalculation, "");
    // With nothing chosen the numerator reads 1 here, while the Group page's model leaves it
    // empty.
    EXPECT_EQ(TableTexts(3, 5, 0, "1", "1").numerator, "1");
}

}  // namespace
}  // namespace stats
