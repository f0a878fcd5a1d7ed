#include "graphing/formula/pixelroad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "graphing/formula/varsnu1.h"

namespace graphing {

namespace {

constexpr int MaxDepth = 12;

// Sine and cosine in double for the road, over a whole row at a time: x less the nearest
// multiple k of pi/2 (in three parts, so that k * p1 and k * p2 are exact), then the series of
// sine and cosine for what is left, |r| <= pi/4, taken by k's quarter of the circle. Within an
// ulp or two of the library, and without a branch or a table, so that the compiler runs several
// points at once. Arguments beyond the range of the reduction go to the library.
struct HalfPi {
    // pi/2 in parts of at most 33, 33 and 53 bits, together within 1e-37 of it: a long double pi would leave
    // an error of about 1e-19 per multiple.
    static constexpr double p1 = 0x1.921fb544p0, p2 = 0x1.0b4611a6p-34, p3 = 0x1.3198a2e037073p-69;
};
constexpr HalfPi halfpi;
constexpr double SinLimitD = 1e5;  // |k| below 2^17

// Taylor coefficients (-1)^n / (2n+1)! and (-1)^n / (2n)!; at |r| <= pi/4 the terms left out lie
// far below an ulp.
constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }

// L points at a time, in the compiler's vector types: the plain loop would not be vectorised
// for its comparisons. Every lane computes the same operations in double, so that the result
// does not depend on the width the processor offers.
template <int L>
struct Lanes {
    typedef double Doubles __attribute__((vector_size(8 * L)));
    typedef uint64_t Bits __attribute__((vector_size(8 * L)));
    typedef int64_t Mask __attribute__((vector_size(8 * L)));
};

// The lane helpers are always inlined into their row function and take their vectors by
// reference: passed by value they would cross calls in a convention that differs with the vector
// unit.
// sin (quarter 0) or cos (quarter 1) of every lane of x; the true lanes of far lie beyond the
// reduction's range (or are not a number), and their results are to be taken from the library.
template <int L>
[[gnu::always_inline]] inline void SinLanes(const typename Lanes<L>::Doubles& x, uint64_t quarter,
                                            typename Lanes<L>::Doubles& y, typename Lanes<L>::Mask& far)
{
    using Doubles = typename Lanes<L>::Doubles;
    using Bits = typename Lanes<L>::Bits;
    using Mask = typename Lanes<L>::Mask;
    constexpr double Round = 0x1.8p52;  // adding it rounds a value below 2^51 to a whole number
    constexpr double S1 = -1 / Factorial(3), S2 = 1 / Factorial(5), S3 = -1 / Factorial(7), S4 = 1 / Factorial(9),
                     S5 = -1 / Factorial(11), S6 = 1 / Factorial(13), S7 = -1 / Factorial(15),
                     S8 = 1 / Factorial(17);
    constexpr double C1 = -1 / Factorial(2), C2 = 1 / Factorial(4), C3 = -1 / Factorial(6), C4 = 1 / Factorial(8),
                     C5 = -1 / Factorial(10), C6 = 1 / Factorial(12), C7 = -1 / Factorial(14),
                     C8 = 1 / Factorial(16);
    const Bits magnitude = Bits(x) & ~(uint64_t(1) << 63);
    const Mask inside = Doubles(magnitude) <= SinLimitD;  // false for not a number
    far = ~inside;
    const Doubles v = Doubles(Bits(x) & Bits(inside));
    const Doubles shifted = v * (2 / 3.14159265358979323846) + Round;
    const Doubles k = shifted - Round;
    const Bits q = Bits(shifted) + quarter;
    const Doubles r = ((v - k * halfpi.p1) - k * halfpi.p2) - k * halfpi.p3;
    const Doubles z = r * r;
    const Doubles sine =
        r + r * z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * (S6 + z * (S7 + z * S8)))))));
    const Doubles cosine =
        1 + z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * (C6 + z * (C7 + z * C8)))))));
    // Odd quarters take the cosine, the third and fourth the opposite sign.
    const Bits odd = Bits{} - (q & 1);
    const Bits bits = (Bits(sine) & ~odd) | (Bits(cosine) & odd);
    y = Doubles(bits ^ ((q & 2) << 62));
}

// sin (quarter 0) or cos (quarter 1) of a[i], i < m, in place.
template <int L>
[[gnu::always_inline]] inline void SinRowOf(double* a, int m, int quarter)
{
    using Doubles = typename Lanes<L>::Doubles;
    using Mask = typename Lanes<L>::Mask;
    auto finish = [&](int i, const Doubles& x, const Doubles& y, const Mask& far, int count) {
        for (int j = 0; j < count; ++j)
            a[i + j] = far[j] ? (quarter ? std::cos(x[j]) : std::sin(x[j])) : y[j];
    };
    int i = 0;
    for (; i + L <= m; i += L) {
        Doubles x;
        std::memcpy(&x, a + i, sizeof x);
        Mask far;
        Doubles y;
        SinLanes<L>(x, uint64_t(quarter), y, far);
        int64_t any = 0;
        for (int j = 0; j < L; ++j)
            any |= far[j];
        if (!any) [[likely]]
            std::memcpy(a + i, &y, sizeof y);
        else
            finish(i, x, y, far, L);
    }
    if (i < m) {
        Doubles x{};
        std::memcpy(&x, a + i, sizeof(double) * size_t(m - i));
        Mask far;
        Doubles y;
        SinLanes<L>(x, uint64_t(quarter), y, far);
        finish(i, x, y, far, m - i);
    }
}

void SinRowNarrow(double* a, int m, int quarter) { SinRowOf<2>(a, m, quarter); }

#if defined(__x86_64__) && defined(__GNUC__)
// Four lanes where the processor has them.
__attribute__((target("avx2"))) void SinRowWide(double* a, int m, int quarter) { SinRowOf<4>(a, m, quarter); }
bool Wide()
{
    // Asked on first use: a static initialiser may run before the library has read the processor.
    static const bool wide = [] {
        __builtin_cpu_init();
        return bool(__builtin_cpu_supports("avx2"));
    }();
    return wide;
}
#else
void SinRowWide(double* a, int m, int quarter) { SinRowOf<2>(a, m, quarter); }
bool Wide() { return false; }
#endif

void SinRow(double* a, int m, int quarter)
{
    if (Wide())
        SinRowWide(a, m, quarter);
    else
        SinRowNarrow(a, m, quarter);
}
constexpr double Limit = 1e10;

// A double into an extended place, written from its bits: the processor's 80-bit store is slow
// beside the road's arithmetic. Zeros, subnormal numbers, infinities and not-a-number take the
// plain conversion.
inline void StoreExtended(extended* to, double v)
{
    if constexpr (std::numeric_limits<extended>::digits != 64) {
        *to = v;
        return;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const unsigned exponent = unsigned(bits >> 52) & 0x7FF;
    if (exponent == 0 || exponent == 0x7FF) [[unlikely]] {
        *to = v;
        return;
    }
    const uint64_t mantissa = bits << 11 | uint64_t(1) << 63;
    const uint16_t top = uint16_t(((bits >> 48) & 0x8000) | (exponent - 1023 + 16383));
    std::memcpy(reinterpret_cast<unsigned char*>(to), &mantissa, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(to) + 8, &top, 2);
}

// The stack effect of an operation the road runs: +1 a push, -1 a binary operation, 0 a
// unary one; 99 for an operation it leaves to the extended evaluator.
int Effect(uint8_t op)
{
    if (op >= 1 && op <= 31)
        return 1;
    switch (op) {
    case 100:
        return 1;
    case 128:
    case 129:
    case 130:
    case 131:
    case 182:
    case 200:
        return -1;
    case 137:
    case 144:
    case 145:
    case 148:
    case 151:
    case 152:
    case 158:
        return 0;
    case 183:
        return -2;
    default:
        return 99;
    }
}

}  // namespace

bool RunsInDouble(const tfunctie& f)
{
    const std::string& code = f.code;
    const size_t kn = f.constants.size();
    int depth = 0;
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const uint8_t op = uint8_t(code[pc]);
        if (op == 0)
            break;
        const int e = Effect(op);
        if (e == 99)
            return false;
        if (op <= 31 && op >= kn)
            return false;
        if (op == 183) {  // only the square: base, denominator 1, numerator 2 (two constants)
            if (pc < 2)
                return false;
            const uint8_t q = uint8_t(code[pc - 2]), p = uint8_t(code[pc - 1]);
            if (q < 1 || q > 31 || p < 1 || p > 31 || q >= kn || p >= kn || f.constants[q] != 1 ||
                f.constants[p] != 2)
                return false;
        }
        const int needs = e == 1 ? 0 : (e == 0 ? 1 : 1 - e);
        if (depth < needs)
            return false;
        depth += e;
        if (depth > MaxDepth)
            return false;
    }
    return depth == 1;
}

void EvaluatePixelBlock(const tfunctie& f, const extended* x, extended* y, bool* ok, int n, tworkbudget* shared)
{
    if (!RunsInDouble(f)) {
        EvaluateFunctieBlock(f, x, y, ok, n, shared);
        return;
    }
    for (int start = 0; start < n; start += PixelBlockSize) {
        const int m = std::min(PixelBlockSize, n - start);
        double st[MaxDepth + 1][PixelBlockSize];
        double xs[PixelBlockSize];
        bool good[PixelBlockSize];  // inside the formula's domain
        bool sure[PixelBlockSize];  // nothing on the way that the extended evaluator might judge otherwise
        // The domain in locals: the stores to the flags may alias the formula's fields.
        const extended from = f.domainfrom, to = f.domainto;
        const bool whole = f.integerdomain;
        // A double two steps inside the bounds is inside the domain whatever its extended value
        // was; the others (and whole-number domains) are judged in extended.
        const double inlow = std::nextafter(std::nextafter(double(from), HUGE_VAL), HUGE_VAL);
        const double inhigh = std::nextafter(std::nextafter(double(to), -HUGE_VAL), -HUGE_VAL);
        for (int i = 0; i < m; ++i)
            xs[i] = double(x[start + i]);
        bool inside = !whole;
        for (int i = 0; i < m; ++i) {
            const bool in = (xs[i] > inlow) & (xs[i] < inhigh);
            good[i] = in;
            inside &= in;
        }
        if (!inside)
            for (int i = 0; i < m; ++i)
                if (whole || !good[i]) {
                    const extended v = x[start + i];
                    good[i] = from <= v && v <= to && std::isfinite(v) && (!whole || v == std::rint(v));
                }
        std::fill(sure, sure + m, true);
        int top = -1;
        const std::string& code = f.code;
        for (size_t pc = 0; pc < code.size(); ++pc) {
            const uint8_t op = uint8_t(code[pc]);
            if (op == 0)
                break;
            if (op >= 1 && op <= 31) {
                const double k = double(f.constants[op]);
                ++top;
                for (int i = 0; i < m; ++i)
                    st[top][i] = k;
                continue;
            }
            if (op == 100) {
                ++top;
                for (int i = 0; i < m; ++i)
                    st[top][i] = xs[i];
                continue;
            }
            // RunsInDouble has checked the stack: every operation here has its operands.
            double* a = st[top];
            double* b = top > 0 ? st[top - 1] : st[top];  // the value below the top
            switch (op) {
            case 128:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] - a[i];
                --top;
                break;
            case 129:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] + a[i];
                --top;
                break;
            case 130:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] * a[i];
                --top;
                break;
            case 131:
            case 182:
            case 200:
                for (int i = 0; i < m; ++i) {
                    sure[i] = sure[i] && a[i] != 0;
                    b[i] = b[i] / a[i];
                }
                --top;
                break;
            case 137:
                for (int i = 0; i < m; ++i)
                    a[i] = std::fabs(a[i]);
                break;
            case 144:
                SinRow(a, m, 0);
                break;
            case 145:
                SinRow(a, m, 1);
                break;
            case 148:
                for (int i = 0; i < m; ++i)
                    a[i] = std::exp(a[i]);
                break;
            case 151:
                for (int i = 0; i < m; ++i) {
                    sure[i] = sure[i] && a[i] > 1e-12;  // near 0 the sign is the extended one's to say
                    a[i] = std::sqrt(std::fabs(a[i]));
                }
                break;
            case 152:
                for (int i = 0; i < m; ++i)
                    a[i] = a[i] * a[i];
                break;
            case 158:
                for (int i = 0; i < m; ++i)
                    a[i] = -a[i];
                break;
            case 183:  // base, 1, 2: the square of the base
                for (int i = 0; i < m; ++i)
                    st[top - 2][i] = st[top - 2][i] * st[top - 2][i];
                top -= 2;
                break;
            default:
                break;
            }
        }
        // A value beyond 1e10 is undefined, as in the extended evaluator. Where double precision
        // may judge otherwise (a division by 0, a root of about 0, an overflow on the way, a value
        // at the limit) the point goes to the extended evaluator, so that both give the same
        // pixels.
        constexpr double Plain = Limit * (1 - 1e-9);
        for (int i = 0; i < m; ++i) {
            const double v = st[0][i];
            const double size = std::fabs(v);
            if (good[i] & sure[i] & (size <= Plain)) [[likely]] {
                ok[start + i] = true;
                StoreExtended(y + start + i, v);
            } else if (!good[i]) {
                ok[start + i] = false;
                y[start + i] = MissingValue;
            } else if (!sure[i] || !std::isfinite(v) || (size > Limit * (1 - 1e-9) && size < Limit * (1 + 1e-9))) {
                y[start + i] = EvaluateFunctie(f, ok[start + i], x[start + i], shared);
            } else {
                ok[start + i] = size <= Limit;
                y[start + i] = ok[start + i] ? extended(v) : MissingValue;
            }
        }
    }
}

}  // namespace graphing
