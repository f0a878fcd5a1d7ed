/*
 * Counts ordered and unordered selections by multiplying the branchings of a tree level by level,
 * and words the results as label texts. CountSequences and CountGroups keep their node totals in
 * 32-bit integers, so SequenceInputFits has to accept the sizes before either is called.
 * CountGroups lists its groups by stepping NextCombination from the first group until it reports
 * the end. The table functions divide long integers from the shared factorial table, and
 * TableTexts is handed two of the resulting texts as arguments.
 */
#include "stats/modules/experiments/combinatorics.h"

#include <cmath>
#include <limits>

#include "stats/app/verylongint.h"
#include "stats/numerics/fractions.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

bool CombinatoricsColorSpelling = false;

using rtl::Format;

const std::array<uint32_t, 17> CombinatoricsColours = {
    0x000000,
    0x0000FF, 0xFF0000, 0xFFFF00, 0x800080, 0x00FF00, 0xFFCAFF, 0x00A5FF, 0x000000,
    0xC0C0C0, 0x000080, 0x808080, 0x008080, 0x008000, 0x808000, 0xCBE6FE, 0x00FFFF,
};

uint32_t ObjectColour(int32_t object) {
    if (object < 0 || object >= CombinatoricsMaxObjects) return 0;
    return CombinatoricsColours[size_t(object) + 1];
}

std::string ObjectLetter(int32_t object) { return std::string(1, char(65 + object)); }

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Levels count from 1: five objects without repetition branch 5, 4, 3 at levels 1, 2, 3, and level
// n + 1 has 0 branches.
int32_t Branching(int32_t n, int32_t level, bool repetition) {
    return repetition ? n : n - level + 1;
}

}  // namespace

// Adds up the levels in floating point, so the total can pass the 32-bit limit and be compared
// with it. Two objects with repetition give 2147483646 nodes at k = 30, which fits, and 4294967294
// at k = 31, which is refused.
bool SequenceInputFits(int32_t n, int32_t k, bool repetition) {
    if (n < 0 || k < 0) return false;
    long double count = 1, total = 0;
    for (int32_t r = 1; r <= k; ++r) {
        const int32_t b = Branching(n, r, repetition);
        count *= b > 0 ? b : 0;
        total += count;
        if (total > Int32Max) return false;
        // Without repetition level n + 1 is empty, and deeper levels add nothing to the total.
        if (count == 0) break;
    }
    return true;
}

std::string SelectionText(int32_t n, int32_t k, bool characters) {
    if (characters)
        return n == 1 ? Format("Out of 1 character you select %d", {k})
                      : Format("From %d characters you select %d", {n, k});
    if (CombinatoricsColorSpelling)
        return n == 1 ? Format("Out of 1 color you select %d", {k}) : Format("From %d colors you select %d.", {n, k});
    return n == 1 ? Format("Out of 1 colour you select %d", {k})
                  : Format("From %d colours you select %d.", {n, k});
}

tsequencecount CountSequences(int32_t n, int32_t k, bool repetition) {
    tsequencecount c;
    for (int32_t r = 1; r <= k; ++r) {
        // Taken before this level is added, so after the loop it holds levels 1 .. k - 1. With n =
        // 3, k = 2 and repetition the levels are 3 and 9: 12 nodes in total, 3 of them inner.
        c.innerNodes = c.totalNodes;
        c.count *= Branching(n, r, repetition);
        c.totalNodes += int32_t(std::llround(c.count));
    }
    if (repetition)
        c.caption = "Number of sequences with repetition";
    else
        c.caption = k == n ? "Number of sequences without repetition: permutations"
                           : "Number of sequences without repetition: variations";
    const char* kind = repetition ? "with repetitions" : "without repetitions";
    c.result = c.count != 1 ? Format("There are %.0f sequences %s possible", {c.count, kind})
                            : "1 sequence is possible";
    if (repetition) {
        std::string text = Format("Calculation : %d", {n});
        for (int32_t r = 2; r <= k; ++r) text += Format(" * %d", {n});
        text += Format(" = %.0f", {c.count});
        // A single factor needs no calculation, so k <= 1 leaves the text empty. For n = 4, k = 3
        // it reads "Calculation : 4 * 4 * 4 = 64", with 4 as the notation's base and 3 as the
        // separate exponent.
        if (k > 1) c.calculation = text;
        if (k >= 2) {
            c.notation = Format("Notation : %d", {n});
            c.exponent = Format("%d", {k});
        }
    } else {
        std::string factors = Format(" %d", {n});
        for (int32_t r = 2; r <= k; ++r) factors += Format(" * %d", {n - r + 1});
        if (k > 1) c.calculation = Format("Calculation %s = %.0f", {factors, c.count});
        if (k == n) c.notation = Format("Notation : %d!", {n});
    }
    // The comparison comes before the rounding, because a count beyond 32 bits cannot be converted
    // to int32_t.
    c.countInt = c.count < extended(Int32Max) ? int32_t(std::llround(c.count)) : Int32Max;
    return c;
}

int32_t SequenceListRows(const tsequencecount& c) {
    return c.countInt < CombinatoricsTreeLimit ? c.countInt : CombinatoricsTreeLimit;
}

// Marks the items as flags, lets the enumerator step once and reads the chosen positions back. For
// n = 4 the group {0, 3} becomes {1, 2}, and {2, 3} is the last. The items must be distinct, since
// equal ones would share a flag. Unusable sizes or items also return true, which ends a caller's
// loop.
bool NextCombination(std::vector<int32_t>& items, int32_t n, int32_t k) {
    if (k <= 0 || k > n || int32_t(items.size()) < k) return true;
    // The flags of wave one's k-out-of-n enumerator step in the same lexicographic order.
    t_k_uit_n choice(n);
    for (int32_t i = 0; i < k; ++i) {
        if (items[size_t(i)] < 0 || items[size_t(i)] >= n) return true;
        choice.flags[size_t(items[size_t(i)])] = 1;
    }
    choice.kminus1 = k - 1;
    if (!choice.Next()) return true;
    const std::vector<int32_t> next = choice.ChosenPositions();
    for (int32_t i = 0; i < k; ++i) items[size_t(i)] = next[size_t(i)];
    return false;
}

tgroupmodel CountGroups(int32_t n, int32_t k) {
    tgroupmodel g;
    g.n = n;
    g.k = k;
    // The model returned here has no texts and no groups, while variations and groupsCount keep
    // their initial 1; test tooLarge before reading them.
    if (n < k || k < 0) {
        g.tooLarge = true;
        return g;
    }
    for (int32_t r = 1; r <= k; ++r) {
        g.innerNodes = g.totalNodes;
        // For n = 4, k = 3 the levels hold 4, 12 and 24 nodes, so variations ends at 24 and
        // totalNodes at 40.
        g.variations *= n - r + 1;
        g.totalNodes += g.variations;
    }
    for (int32_t r = 0; r < k; ++r) g.numerator += Format(" * %d", {n - r});
    for (int32_t r = k; r >= 1; --r) g.denominator += Format(" * %d", {r});
    if (k > 0) {
        // Each factor was appended with " * " in front; this removes the leading one.
        g.numerator.erase(0, 3);
        g.denominator.erase(0, 3);
    }
    // n! / (k! (n - k)!) computed through logarithms, as the factorial of m is the gamma function
    // at m + 1; rounding removes the floating-point error.
    g.groupsCount = int32_t(std::llround(
        std::exp(LogGamma(n + 1) - LogGamma(k + 1) - LogGamma(n - k + 1))));
    g.equals = Format(" = %d", {g.groupsCount});
    g.groupsText = Format("The number of different groups is %d", {g.groupsCount});
    std::vector<int32_t> items(static_cast<size_t>(k), 0);
    for (int32_t i = 0; i < k; ++i) items[size_t(i)] = i;
    // The first group is 0 .. k - 1 and is stored before any step, so k = 0 yields one empty
    // group, in agreement with a count of 1.
    do {
        g.groups.push_back(items);
    } while (!NextCombination(items, n, k));
    return g;
}

std::string FallingProductText(int32_t low, int32_t high) {
    if (high == 0 || high < low) return "1";
    std::string text = Format("%d", {high});
    // Stopping at 1 keeps a zero or negative factor out of the text when low is below 1.
    for (int32_t m = high - 1; m >= low && m >= 1; --m) text += Format(" * %d", {m});
    return text;
}

namespace {

bool InTable(int32_t n) {
    // Must run before the size is read, or an empty table would reject every n.
    FillFactorialTable();
    return n >= 0 && n < int32_t(FactorialTable.size());
}

}  // namespace

// The division leaves no remainder, since (n - k)! divides n!. For n = 4 the entries are 1, 4, 12,
// 24, 24.
std::vector<std::string> VariationTexts(int32_t n) {
    std::vector<std::string> texts;
    if (!InTable(n)) return texts;
    for (int32_t k = 0; k <= n; ++k)
        texts.push_back(LongIntToText(LongIntDivide(FactorialTable[size_t(n)], FactorialTable[size_t(n - k)])));
    return texts;
}

std::vector<std::string> CombinationTexts(int32_t n) {
    std::vector<std::string> texts;
    if (!InTable(n)) return texts;
    for (int32_t k = 0; k <= n; ++k)
        texts.push_back(LongIntToText(LongIntDivide(
            FactorialTable[size_t(n)], LongIntProduct(FactorialTable[size_t(k)], FactorialTable[size_t(n - k)]))));
    return texts;
}

std::string FactorialText(int32_t p) {
    if (!InTable(p)) return "";
    return LongIntToText(FactorialTable[size_t(p)]);
}

// p stands apart from n and k: it feeds the permutation texts only. Passing v and c that belong to
// other values of n and k would make the results disagree with the factors written beside them.
ttabletexts TableTexts(int32_t p, int32_t n, int32_t k, const std::string& v, const std::string& c) {
    ttabletexts t;
    t.objects = p == 0 ? "0 object" : p == 1 ? "1 object" : Format("%d objects", {p});
    const std::string factorial = FactorialText(p);
    t.sequences = Format("The number of sequences %s is %s", {"without repetitions", factorial});
    if (p == 0) {
        t.calculation = "Calculation: 1";
    } else {
        t.calculation = Format("Calculation: %d ", {p});
        for (int32_t m = p - 1; m >= 1; --m) t.calculation += Format(" * %d", {m});
        if (p > 1) t.calculation += "  = " + factorial;
    }
    t.notation = Format("Notation: %d !", {p});
    t.selection = n == 1 ? Format("Out of 1 object you select %d", {k})
                         : Format("From %d object you choose %d", {n, k});
    t.groups = Format("The number of different groups is %s", {c});
    t.variations = v != "1" ? Format("The number of sequences %s is %s", {"without repetitions", v})
                            : "1 sequence is possible";
    if (k > 1) {
        t.variationCalculation = Format("Calculation: %d", {n});
        // Writes k factors from n down to n - k + 1: n = 5, k = 3 gives 5 * 4 * 3.
        for (int32_t m = n - 1; m >= n - k + 1; --m) t.variationCalculation += Format(" * %d", {m});
        t.variationCalculation += " = " + v;
    }
    // For k = 0 low becomes n + 1, above high, so the numerator reads "1", as does the
    // denominator.
    t.numerator = FallingProductText(n - k + 1, n);
    t.denominator = FallingProductText(1, k);
    t.equals = "= " + c;
    return t;
}

}  // namespace stats
