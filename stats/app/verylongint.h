// Signed whole numbers of any length for the combinatorics window, which shows numbers of
// variations and combinations exactly: factorials far beyond 64 bits, their products and exact
// quotients, printed in groups of three digits.
//
// A tverylongint holds limbs in base 1000, least significant first, and a sign flag. A normalised
// number has every limb in 0 .. 999 and no zero limb at its top, except the number 0 (one limb 0);
// a limb product may leave limbs of 1000 or more and a zero top limb until LongIntCarry and
// LongIntTrim restore the normal form. Every operation returns a new number and leaves its
// operands as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

struct tverylongint {
    uint8_t sign = 1;            // 1: zero or positive, 0: negative
    std::vector<int32_t> limbs;  // base 1000, least significant first

    bool operator==(const tverylongint&) const = default;
};

// n split into limbs: below 1000 one limb, below a million two, below a thousand million three,
// otherwise five limbs with a zero on top.
tverylongint CreateLongInt(int32_t n);
tverylongint CreateLongIntZero();
// The whole number nearest below |x| (within the last limbs' rounding), with x's sign; a value
// below 0.5 in size, or one that is not finite, gives zero. The top limb may be 0.
tverylongint CreateLongIntFromReal(extended x);
// A non-negative number near e^x: seven to ten significant digits followed by zero limbs.
tverylongint CreateLongIntFromLn(extended x);
// The natural logarithm of the magnitude; the sign is ignored (minus infinity for zero).
extended LongIntLn(const tverylongint& a);

tverylongint LongIntSum(const tverylongint& a, const tverylongint& b);
tverylongint LongIntDifference(const tverylongint& a, const tverylongint& b);
tverylongint LongIntProduct(const tverylongint& a, const tverylongint& b);
// a × v shifted up by s limbs, limb by limb without a carry (length(a) + s + 1 limbs); the sign is
// non-negative exactly when the signs of a and v agree. Limbs that a carry-free product could
// not hold in 32 bits are carried at once, so the number is right for any v.
tverylongint LongIntLimbProduct(const tverylongint& a, int32_t s, int32_t v);
// The exact quotient a / b for a divisor that divides the dividend, by rounds of estimates from
// the logarithms. A zero divisor or dividend gives zero. A divisor that does not divide still
// ends: the rounds stop once an estimate is zero, and the quotient is then near a / b.
tverylongint LongIntDivide(const tverylongint& a, const tverylongint& b);

// Moves every limb's thousands into the limb above, up to the top limb, which keeps any excess;
// negative limbs stay as they are. Then LongIntTrim.
void LongIntCarry(tverylongint& a);
// Removes zero limbs from the top, keeping at least one (an empty number stays empty).
void LongIntTrim(tverylongint& a);
// Every limb 0 (also no limb at all).
bool LongIntIsZero(const tverylongint& a);
// Decimal digits in groups of three separated by a blank ("12 345", "1 000 000"); a number of
// four digits has no blank ("1234"); "-" in front of a negative number.
std::string LongIntToText(const tverylongint& a);

// Entry i is 1000^i, each the previous one times 1000 in 80-bit arithmetic.
extern const std::array<extended, 101> PowersOfThousand;

// The combinatorics limit of the current profile ("selbol_max_permutatie") clamped to 20 .. 100;
// the clamped value is written back into the current profile when there is one.
int32_t CombinatoricsLimit();
// Entry i is i!, for i = 0 .. the combinatorics limit when the table was filled. Lives as long as
// the program.
extern std::vector<tverylongint> FactorialTable;
// Fills FactorialTable when it is still empty; an existing table stays.
void FillFactorialTable();

}  // namespace stats
