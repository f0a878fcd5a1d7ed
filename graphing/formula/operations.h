// The operations of the byte code that only compute, shared by the evaluator's step-by-step run,
// its prepared road and the straight code of the solvers (straightcode.h), so that all of them
// compute every value with the same extended operations in the same order.
#pragma once

#include <cmath>
#include <cstdint>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/fastmath.h"
#include "graphing/formula/varsnu1.h"

namespace graphing::ops {

// The L suffix keeps digits that a plain double literal would round away before the value reaches
// extended.
inline constexpr extended Pi = 3.14159265358979323846264338327950288L;
inline constexpr extended E = 2.71828182845904523536028747135266250L;

// Whether the formula takes x: within its domain (false for not-a-number too), finite, and
// whole where the domain is the whole numbers.
[[gnu::always_inline]] inline bool InDomain(const tfunctie& f, extended x)
{
    // The finite test still matters when a domain limit is itself infinite, because an infinite x
    // then passes the range comparison.
    if (!(f.domainfrom <= x && x <= f.domainto) || !std::isfinite(x))
        return false;
    return !(f.integerdomain && x != std::rint(x));
}

// Each takes its operands (a below b below c on the stack, the last one also receiving the
// result) and gives false where the value is undefined.
#define UNARY_OPS(X)                                                                                       \
    X(135) X(136) X(137) X(138) X(139) X(140) X(141) X(142) X(143) X(144) X(145) X(146) X(147) X(148) X(149) \
        X(150) X(151) X(152) X(153) X(154) X(155) X(156) X(157) X(158) X(168) X(177) X(186) X(189)
// Each list applies X once to every code it holds. A code added to a list without a branch of its
// own reaches the final else of its template, where the static_assert stops the build.
#define BINARY_OPS(X)                                                                                      \
    X(128) X(129) X(130) X(131) X(182) X(200) X(132) X(184) X(159) X(162) X(164) X(165) X(166) X(167) X(172) \
        X(173) X(174) X(187) X(190) X(201)
#define TERNARY_OPS(X) X(176) X(183) X(188)

template <int Op>
[[gnu::always_inline]] inline bool Unary(extended& tos)
{
    if constexpr (Op == 135) {
        tos = std::atan(tos);
    } else if constexpr (Op == 136) {
        // Subtracting from Pi / 2 keeps the result between 0 and Pi without a jump at 0: for -1 it
        // gives Pi / 2 + Pi / 4 = 3 Pi / 4.
        tos = Pi / 2 - std::atan(tos);
    } else if constexpr (Op == 137) {
        tos = std::fabs(tos);
    } else if constexpr (Op >= 138 && Op <= 141) {
        // All four hyperbolic functions need both exponentials finite, so a large operand is
        // undefined even for 140, whose quotient would tend to 1 or -1.
        const extended p = FastExp(tos), m = FastExp(-tos);
        if (!std::isfinite(p) || !std::isfinite(m))
            return false;
        if constexpr (Op == 138)
            tos = (p - m) * 0.5L;
        else if constexpr (Op == 139)
            tos = (p + m) * 0.5L;
        else if constexpr (Op == 140)
            tos = (p - m) / (p + m);
        else
            tos = (p + m) / (p - m);
        // This also catches 141 at 0, where p and m are both 1 and 2 / 0 is infinite.
        return std::isfinite(tos);
    } else if constexpr (Op == 142) {
        // The divisor is not tested first: a sine of 0 makes the quotient infinite and the finite
        // test then refuses it. Codes 143, 146 and 147 treat their poles the same way.
        tos = 1 / FastSin(tos);
        return std::isfinite(tos);
    } else if constexpr (Op == 143) {
        tos = 1 / FastCos(tos);
        return std::isfinite(tos);
    } else if constexpr (Op == 144) {
        tos = FastSin(tos);
    } else if constexpr (Op == 145) {
        tos = FastCos(tos);
    } else if constexpr (Op == 146) {
        tos = FastSin(tos) / FastCos(tos);
        return std::isfinite(tos);
    } else if constexpr (Op == 147) {
        tos = FastCos(tos) / FastSin(tos);
        return std::isfinite(tos);
    } else if constexpr (Op == 148) {
        tos = FastExp(tos);
        return std::isfinite(tos);
    } else if constexpr (Op == 149) {
        if (tos <= 0)
            return false;
        tos = std::log(tos);
    } else if constexpr (Op == 150) {
        if (tos <= 0)
            return false;
        tos = std::log(tos) * ReciprocalLn10;
    } else if constexpr (Op == 151) {
        if (tos < 0)
            return false;
        tos = std::sqrt(tos);
    } else if constexpr (Op == 152) {
        tos *= tos;
        return std::isfinite(tos);
    } else if constexpr (Op == 153) {
        tos = Blancmange(tos);
    } else if constexpr (Op == 154) {
        tos = tos > 0 ? 1 : (tos < 0 ? -1 : 0);
    } else if constexpr (Op == 155) {
        // trunc rounds towards zero, so a negative fraction needs one less: -2.5 truncates to -2,
        // which is greater, and becomes -3, while 2.5 gives 2 and -2 stays -2.
        const extended t = std::trunc(tos);
        tos = t > tos ? t - 1 : t;
    } else if constexpr (Op == 156) {
        const extended X = tos;
        if (std::fabs(X) > 1)
            return false;
        // The arcsine comes from the arctangent, with 1 and -1 answered apart because the root
        // would be 0 there. For 0.5 the quotient is about 0.577, giving Pi / 6.
        tos = X == 1 ? Pi / 2 : (X == -1 ? -Pi / 2 : std::atan(X / std::sqrt(1 - X * X)));
    } else if constexpr (Op == 157) {
        const extended X = tos;
        if (std::fabs(X) > 1)
            return false;
        // Zero is answered apart because X is the divisor below.
        if (X == 0) {
            tos = Pi / 2;
        } else {
            extended t = std::atan(std::sqrt(1 - X * X) / X);
            // For a negative X the arctangent is not positive, and adding Pi brings it into the
            // arccosine's range: -0.5 gives -Pi / 3 + Pi = 2 Pi / 3.
            if (X < 0)
                t += Pi;
            tos = t;
        }
    } else if constexpr (Op == 158) {
        tos = -tos;
    } else if constexpr (Op == 168) {
        tos = tos == 0 ? 1 : 0;
    } else if constexpr (Op == 177) {
        tos = IsRationalTest(tos, RationalTolerance, RationalLimit);
    } else if constexpr (Op == 186) {
        bool gok;
        // The factorial is computed as gamma of tos + 1, through its logarithm: 4 takes ln 24 and
        // exp turns that into 24, up to rounding. A result too large for extended is refused by
        // the finite test.
        const extended g = LnGamma(gok, tos + 1);
        if (!gok)
            return false;
        tos = std::exp(g);
        return std::isfinite(tos);
    } else {
        static_assert(Op == 189);
        tos = 1 - NormalTail(tos);
    }
    return true;
}

// a is the value below the top, b the top; x the formula's variable (for the domain
// restriction).
template <int Op>
[[gnu::always_inline]] inline bool Binary(extended a, extended& b, extended x)
{
    if constexpr (Op == 128) {
        b = a - b;
        return std::isfinite(b);
    } else if constexpr (Op == 129) {
        b = a + b;
        return std::isfinite(b);
    } else if constexpr (Op == 130) {
        b = a * b;
        return std::isfinite(b);
    } else if constexpr (Op == 131 || Op == 182 || Op == 200) {
        // A zero divisor is refused before dividing; the finite test after it is still needed
        // because a tiny divisor can overflow the quotient.
        if (b == 0)
            return false;
        b = a / b;
        return std::isfinite(b);
    } else if constexpr (Op == 132 || Op == 184) {
        bool pok;
        const extended v = PowerChecked(pok, a, b);
        if (!pok)
            return false;
        b = v;
    } else if constexpr (Op == 159) {  // the domain restriction
        // Both limits belong to the interval: with a = 0 and b = 5, x = 5 gives 1, while x = 6
        // makes the whole operation undefined rather than 0.
        if (x > b || x < a)
            return false;
        b = 1;
    } else if constexpr (Op == 162) {
        // The comparison has no tolerance, so two results that differ only in their last bit count
        // as unequal.
        b = a == b ? 1 : 0;
    } else if constexpr (Op == 164) {
        b = a > b ? 1 : 0;
    } else if constexpr (Op == 165) {
        b = a < b ? 1 : 0;
    } else if constexpr (Op == 166) {
        // Any nonzero operand counts as true. Both operands are already computed here, so a zero a
        // does not spare the work for b.
        b = (a != 0 && b != 0) ? 1 : 0;
    } else if constexpr (Op == 167) {
        b = (a != 0 || b != 0) ? 1 : 0;
    } else if constexpr (Op == 172) {
        b = a <= b ? 1 : 0;
    } else if constexpr (Op == 173) {
        b = a >= b ? 1 : 0;
    } else if constexpr (Op == 174) {
        b = a != b ? 1 : 0;
    } else if constexpr (Op == 187) {
        bool bok;
        const extended v = Binomial(bok, a, b);
        if (!bok)
            return false;
        b = v;
    } else if constexpr (Op == 190) {
        const extended A = a, B = b;
        if (B <= 0 || A < 0 || A == 0 || A == 1)  // base 0 or 1: ln 0 and ln 1 = 0 below the line
            return false;
        // The base lies below the argument on the stack: a = 2 and b = 8 give ln 8 / ln 2 = 3.
        b = std::log(B) / std::log(A);
        return std::isfinite(b);
    } else {
        static_assert(Op == 201);
        bool pok;
        // The degree of the root lies below the number it is taken of: a = 3 and b = 8 give 8 to
        // the power 1 / 3, which is 2 up to rounding.
        const extended v = PowerChecked(pok, b, 1 / a);
        if (!pok)
            return false;
        b = v;
    }
    return true;
}

template <int Op>
[[gnu::always_inline]] inline bool Ternary(extended a, extended b, extended& c)
{
    if constexpr (Op == 176) {
        // This is the test of code 177, with its second and third arguments taken from the stack
        // instead of the constants.
        c = IsRationalTest(a, b, c);
    } else if constexpr (Op == 183) {  // base, denominator, numerator
        const extended q = b, p = c, base = a;
        if (q == 1 && p == 2) {  // the square, by far the most common power
            c = base * base;
            return std::isfinite(c);
        }
        // Both parts must fit int32_t before the conversions below. Written as a negated
        // conjunction, the test also refuses not-a-number, for which the comparisons are false.
        if (!(std::fabs(q) <= INT32_MAX && std::fabs(p) <= INT32_MAX))
            return false;
        bool pok;
        // Numerator and denominator are rounded to whole numbers first. Operands 8, 3, 2 ask for 8
        // to the power 2 / 3, which is 4.
        const extended v =
            RationalPower(int32_t(WholeToInt(std::rint(p))), int32_t(WholeToInt(std::rint(q))), pok, base);
        if (!pok)
            return false;
        c = v;
    } else {
        static_assert(Op == 188);
        const extended X = a, m = b, s = c;
        // The normal density at X for mean m and standard deviation s: X = m = 0 and s = 1 give
        // about 0.3989. With s = 0 the division yields not-a-number, which the finite test
        // refuses.
        c = std::exp(-(X - m) * (X - m) / (2 * s * s)) / (s * std::sqrt(2 * Pi));
        return std::isfinite(c);
    }
    return true;
}

}  // namespace graphing::ops
