/*
 * Does whole-number arithmetic on limbs of base 1000 and converts between these numbers and
 * integers, reals, logarithms and text. Sum, product, division and text start from normalised
 * copies, because comparing by length and printing by limb count on limbs carried and trimmed.
 * Difference runs through the sum, the product adds up shifted limb products, and division guesses
 * from logarithms and checks each guess with product and difference. The factorial table is shared
 * state: it starts empty and is filled once, by repeated limb products.
 */
#include "stats/app/verylongint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "stats/app/settings.h"

namespace stats {

namespace {

constexpr int32_t Base = 1000;

std::array<extended, 101> MakePowers() {
    std::array<extended, 101> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 1000;
    return p;
}

// 1000^k, also beyond the table (a real far above 10^300).
extended PowerOfThousand(int64_t k) {
    // The table reaches k = 100, and k must not be negative, since it becomes an unsigned index.
    return k < int64_t(PowersOfThousand.size()) ? PowersOfThousand[size_t(k)] : std::pow(extended(1000), extended(k));
}

const extended Ln10 = std::log(extended(10));

// -1, 0 or 1 as |a| is below, equal to or above |b|, for trimmed normalised numbers.
int CompareMagnitude(const tverylongint& a, const tverylongint& b) {
    // The limb count may decide first only because both numbers are trimmed: with a zero limb left
    // on top, 5 would count as larger than 7.
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (size_t j = a.limbs.size(); j-- > 0;)
        if (a.limbs[j] != b.limbs[j]) return a.limbs[j] < b.limbs[j] ? -1 : 1;
    return 0;
}

// A copy in normal form, so that limbs of 1000 or more cannot mislead the comparisons.
tverylongint Normalised(const tverylongint& a) {
    tverylongint n = a;
    LongIntCarry(n);
    return n;
}

// A zero is never negative.
void SignOfZero(tverylongint& a) {
    // The defaulted operator== compares the sign too, so a zero marked negative would differ from
    // CreateLongIntZero().
    if (LongIntIsZero(a)) a.sign = 1;
}

}  // namespace

const std::array<extended, 101> PowersOfThousand = MakePowers();
std::vector<tverylongint> FactorialTable;

tverylongint CreateLongInt(int32_t n) {
    tverylongint r;
    r.sign = n >= 0 ? 1 : 0;
    // Widened before the absolute value is taken, because the magnitude of the lowest int32_t does
    // not fit in 32 bits.
    int64_t m = std::llabs(int64_t(n));
    const size_t count = m < 1000 ? 1 : m < 1000000 ? 2 : m < 1000000000 ? 3 : 5;
    r.limbs.assign(count, 0);
    // Peels off the lowest three digits first: 12345 gives limb 345, then 12. Limbs not reached
    // keep their 0.
    for (size_t i = 0; i < count && m > 0; ++i, m /= Base) r.limbs[i] = int32_t(m % Base);
    return r;
}

tverylongint CreateLongIntZero() {
    tverylongint r;
    r.limbs.assign(1, 0);
    return r;
}

tverylongint CreateLongIntFromReal(extended x) {
    if (!std::isfinite(x)) return CreateLongIntZero();
    extended d = std::fabs(x);
    if (d < 0.5L) return CreateLongIntZero();
    tverylongint r;
    r.sign = x >= 0 ? 1 : 0;
    // n is at least the index of the highest limb in use, and n + 2 limbs leave a spare one above
    // it. For 12345 the logarithm rounds to 4, n is 1, and the limbs from the top become 0, 12,
    // 345.
    const int64_t n = rtl::Round(std::log10(d)) / 3;
    r.limbs.assign(size_t(n + 2), 0);
    for (int64_t k = n + 1; k >= 0; --k) {
        const extended power = PowerOfThousand(k);
        // The small addition lets a quotient that rounding left just under a whole number count as
        // that number: 12.999999999 gives 13, not 12. What is left in d can then be slightly below
        // zero.
        const int32_t limb = int32_t(rtl::Trunc(d / power + 1e-8L));
        r.limbs[size_t(k)] = limb;
        d -= extended(limb) * power;
    }
    return r;
}

tverylongint CreateLongIntFromLn(extended x) {
    int64_t i = 0;
    if (x >= 24) {
        // Takes out i whole limbs so that the remaining x lies between 16 and about 23, where e^x
        // has seven to ten digits. For x = 100, i is 12 and about 17.1 remains: e^17.1 is near
        // 2.7e7, and twelve zero limbs below it make 2.7e43.
        i = rtl::Trunc((x - 16) / (3 * Ln10));
        x -= extended(3 * i) * Ln10;
    }
    const tverylongint t = CreateLongIntFromReal(std::exp(x));
    tverylongint r;
    r.limbs.assign(size_t(i), 0);
    r.limbs.insert(r.limbs.end(), t.limbs.begin(), t.limbs.end());
    return r;
}

extended LongIntLn(const tverylongint& a0) {
    tverylongint a = a0;
    LongIntTrim(a);
    if (a.limbs.empty()) return -std::numeric_limits<extended>::infinity();
    const size_t h = a.limbs.size() - 1;
    extended s = 0;
    if (h > 15) {
        // The top seven limbs carry more digits than the real holds.
        for (size_t j = 0; j <= 6; ++j) s += extended(a.limbs[h - j]) / PowersOfThousand[j];
        // ln(s × 1000^h) is split into h × 3 × ln 10 + ln(s), so the size of the number never has
        // to fit in a real.
        return extended(3 * h) * Ln10 + std::log(s);
    }
    for (size_t i = 0; i <= h; ++i) s += extended(a.limbs[i]) * PowersOfThousand[i];
    return std::log(s);
}

tverylongint LongIntSum(const tverylongint& a0, const tverylongint& b0) {
    const tverylongint a = Normalised(a0), b = Normalised(b0);
    const size_t most = std::max(a.limbs.size(), b.limbs.size());
    const size_t least = std::min(a.limbs.size(), b.limbs.size());
    tverylongint r;
    if (a.sign == b.sign) {
        const tverylongint& longer = a.limbs.size() >= b.limbs.size() ? a : b;
        // The extra limb takes the last carry, because LongIntCarry does not lengthen a number:
        // 999 + 1 is stored as 1000, 0 and carried to 0, 1.
        r.limbs.assign(most + 1, 0);
        for (size_t j = 0; j < least; ++j) r.limbs[j] = a.limbs[j] + b.limbs[j];
        for (size_t j = least; j < most; ++j) r.limbs[j] = longer.limbs[j];
        r.sign = a.sign;
    } else {
        // Subtracting the smaller magnitude from the larger makes sure that the last borrow is
        // absorbed, and the sign of the larger is the sign of the result.
        const bool aLarger = CompareMagnitude(a, b) >= 0;
        const tverylongint& big = aLarger ? a : b;
        const tverylongint& small = aLarger ? b : a;
        r.limbs.assign(most, 0);
        int32_t borrow = 0;
        for (size_t j = 0; j < least; ++j) {
            int32_t x = big.limbs[j] - small.limbs[j] - borrow;
            borrow = 0;
            if (x < 0) {
                x += Base;
                borrow = 1;
            }
            r.limbs[j] = x;
        }
        // A borrow runs on through zero limbs, turning each into 999, until a nonzero limb pays
        // for it. In 1 000 000 - 1 the lower two limbs become 999 and the top 1 becomes 0, which
        // the trim removes.
        for (size_t j = least; j < most; ++j) {
            if (big.limbs[j] == 0 && borrow) {
                r.limbs[j] = Base - 1;
            } else {
                r.limbs[j] = big.limbs[j] - borrow;
                borrow = 0;
            }
        }
        r.sign = big.sign;
    }
    LongIntCarry(r);
    SignOfZero(r);
    return r;
}

tverylongint LongIntDifference(const tverylongint& a, const tverylongint& b) {
    tverylongint negated = b;
    // A zero b turns into a negative zero here, which does no harm because LongIntSum corrects the
    // sign of a zero result.
    negated.sign = b.sign ? 0 : 1;
    return LongIntSum(a, negated);
}

tverylongint LongIntLimbProduct(const tverylongint& a, int32_t s, int32_t v) {
    const int64_t factor = std::llabs(int64_t(v));
    const size_t shift = size_t(std::max(s, 0));
    // The spare limb on top gives a later carry its room. 12 345 times 7, shifted by 1, gives the
    // limbs 0, 2415, 84, 0 from the bottom.
    std::vector<int64_t> wide(a.limbs.size() + shift + 1, 0);
    bool fits = true;
    for (size_t i = 0; i < a.limbs.size(); ++i) {
        wide[i + shift] = factor * int64_t(a.limbs[i]);
        fits = fits && std::llabs(wide[i + shift]) <= std::numeric_limits<int32_t>::max();
    }
    if (!fits) {
        // Carried here, where 64 bits still hold every limb.
        for (size_t i = 0; i + 1 < wide.size(); ++i) {
            if (wide[i] >= Base) {
                wide[i + 1] += wide[i] / Base;
                wide[i] %= Base;
            }
        }
        // The highest limb has no limb above it to carry into, so the number grows until its top
        // is below 1000.
        while (wide.back() >= Base) {
            const int64_t top = wide.back();
            wide.back() = top % Base;
            wide.push_back(top / Base);
        }
    }
    tverylongint r;
    r.limbs.assign(wide.begin(), wide.end());
    r.sign = ((v >= 0) == (a.sign == 1)) ? 1 : 0;
    return r;
}

tverylongint LongIntProduct(const tverylongint& a0, const tverylongint& b0) {
    tverylongint a = Normalised(a0);
    const tverylongint b = Normalised(b0);
    const uint8_t sign = a.sign == b.sign ? 1 : 0;
    // With a made non-negative, every partial product is too, so LongIntSum stays in its adding
    // branch; the real sign is set at the end.
    a.sign = 1;
    tverylongint accumulator = CreateLongIntZero();
    for (size_t i = 0; i < b.limbs.size(); ++i) {
        // Estimates made from logarithms end in many zero limbs, and skipping these saves a sum
        // for each.
        if (b.limbs[i] == 0) continue;
        accumulator = LongIntSum(LongIntLimbProduct(a, int32_t(i), b.limbs[i]), accumulator);
    }
    LongIntTrim(accumulator);
    accumulator.sign = sign;
    SignOfZero(accumulator);
    return accumulator;
}

tverylongint LongIntDivide(const tverylongint& a, const tverylongint& b) {
    tverylongint quotient = CreateLongIntZero();
    if (LongIntIsZero(b) || LongIntIsZero(a)) return quotient;
    const tverylongint divisor = Normalised(b);
    tverylongint rest = Normalised(a);
    // Each round estimates rest / b to seven or more digits and goes on with what is left over,
    // a multiple of b of either sign when b divides a.
    for (;;) {
        // Only magnitudes enter the logarithms, so the sign is set separately below. For 7 / 2 the
        // first estimate is 3 and leaves 1; the next one is 0 and ends the loop.
        tverylongint estimate = CreateLongIntFromLn(LongIntLn(rest) - LongIntLn(divisor));
        LongIntTrim(estimate);
        if (LongIntIsZero(estimate)) break;
        estimate.sign = rest.sign == divisor.sign ? 1 : 0;
        const tverylongint left = LongIntDifference(rest, LongIntProduct(estimate, divisor));
        // Added before the tests below, so that the estimate of the last round counts as well. A
        // round that overshoots leaves a rest of the other sign, and the next estimate then takes
        // the excess off again.
        quotient = LongIntSum(quotient, estimate);
        // A round that does not shrink the rest cannot lead anywhere (b does not divide a).
        if (LongIntIsZero(left) || CompareMagnitude(left, rest) >= 0) break;
        rest = left;
    }
    return quotient;
}

void LongIntCarry(tverylongint& a) {
    // One pass from the bottom is enough, since a limb has received its carry before it is split:
    // 1000, 999, 0 becomes 0, 1000, 0 and then 0, 0, 1.
    for (size_t i = 0; i + 1 < a.limbs.size(); ++i) {
        if (a.limbs[i] >= Base) {
            a.limbs[i + 1] += a.limbs[i] / Base;
            a.limbs[i] %= Base;
        }
    }
    LongIntTrim(a);
}

void LongIntTrim(tverylongint& a) {
    while (a.limbs.size() > 1 && a.limbs.back() == 0) a.limbs.pop_back();
}

bool LongIntIsZero(const tverylongint& a) {
    return std::all_of(a.limbs.begin(), a.limbs.end(), [](int32_t limb) { return limb == 0; });
}

std::string LongIntToText(const tverylongint& a0) {
    const tverylongint a = Normalised(a0);
    // Groups of three digits, the most significant limb first. Appended piece by piece: a
    // literal + a temporary trips GCC 12's false -Wrestrict at -O3.
    std::string text;
    for (auto limb = a.limbs.rbegin(); limb != a.limbs.rend(); ++limb) {
        // Two zeros in front and the last three characters kept pad a limb to its group: 5 gives
        // 005, 345 stays 345.
        std::string digits = "00";
        digits += std::to_string(*limb);
        text += ' ';
        text.append(digits, digits.size() - 3, 3);
    }
    if (!text.empty()) text.erase(0, 1);
    // Drops leading zeros and blanks but keeps the last character, so zero prints as 0.
    size_t lead = 0;
    while (text.size() - lead >= 2 && (text[lead] == '0' || text[lead] == ' ')) ++lead;
    text.erase(0, lead);
    // Four digits with their blank take five characters, so 1 234 becomes 1234, while 12 345 has
    // six and keeps it.
    if (text.size() < 6) {
        const size_t blank = text.find(' ');
        if (blank != std::string::npos) text.erase(blank, 1);
    }
    if (a.sign != 0) return text;
    std::string negative(1, '-');  // not text.insert(0, "-"): the same false -Wrestrict
    negative += text;
    return negative;
}

int32_t CombinatoricsLimit() {
    const int32_t limit = std::clamp<int32_t>(ActiveProfile().selbol_max_permutatie, 20, 100);
    if (CurrentProfile) CurrentProfile->selbol_max_permutatie = limit;
    return limit;
}

void FillFactorialTable() {
    if (!FactorialTable.empty()) return;
    const int32_t limit = CombinatoricsLimit();
    std::vector<tverylongint> table;
    // These are 0! to 8!, so the loop goes on at 9 and index and factorial stay in step.
    for (int32_t small : {1, 1, 2, 6, 24, 120, 720, 5040, 40320}) table.push_back(CreateLongInt(small));
    for (int32_t i = 9; i <= limit; ++i) {
        // From 8!, limbs 320 and 40, times 9 gives 2880, 360, 0, which the carry turns into 880,
        // 362, that is 9!.
        tverylongint next = LongIntLimbProduct(table.back(), 0, i);
        LongIntCarry(next);
        table.push_back(std::move(next));
    }
    // Moved in when complete, so an exception on the way leaves FactorialTable empty and a later
    // call starts afresh.
    FactorialTable = std::move(table);
}

}  // namespace stats
