#include "graphing/formula/fastmath.h"

#include <cmath>
#include <cstdint>

namespace graphing {

using rtl::extended;

namespace {

// pi and ln 2 as a 64-bit head and a tail, for reductions accurate beyond 64 bits.
constexpr extended PiHi = 0xc90fdaa22168c235p-62L;
constexpr extended PiLo = -5.0165576126683322694e-20L;
constexpr extended Ln2Hi = 0xb17217f7d1cf79acp-64L;
constexpr extended Ln2Lo = -1.1458352726798733326e-20L;

constexpr int SinSteps = 128;  // table of sin and cos at multiples of pi/64
constexpr int ExpSteps = 64;   // table of 2^(j/64)

struct Tables {
    extended sinv[SinSteps];
    extended cosv[SinSteps];
    extended exp2v[ExpSteps];
    // pi/64 in three parts: the first two of 32 bits, so that k times them is exact.
    extended p1, p2, p3;
    // ln2/64 likewise.
    extended l1, l2, l3;

    Tables()
    {
        for (int j = 0; j < SinSteps; ++j) {
            const extended a = PiHi * j / 64 + PiLo * j / 64;
            sinv[j] = std::sin(a);
            cosv[j] = std::cos(a);
        }
        for (int j = 0; j < ExpSteps; ++j)
            exp2v[j] = std::exp2(extended(j) / ExpSteps);
        const extended p = PiHi / 64;
        p1 = std::ldexp(std::rint(std::ldexp(p, 36)), -36);
        p2 = p - p1;
        p3 = PiLo / 64;
        const extended l = Ln2Hi / 64;
        l1 = std::ldexp(std::rint(std::ldexp(l, 38)), -38);
        l2 = l - l1;
        l3 = Ln2Lo / 64;
    }
};

const Tables tables;
inline const Tables& T() { return tables; }

// 2^m for -16382 <= m <= 16383, built from its exponent.
inline extended Pow2(int64_t m)
{
    extended r = 1;
    if (m >= -16382 && m <= 16383) {
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&r);
        const uint16_t e = uint16_t(16383 + m);  // sign 0; the mantissa of 1 stays
        bytes[8] = uint8_t(e & 0xFF);
        bytes[9] = uint8_t(e >> 8);
        return r;
    }
    return std::ldexp(r, int(m));
}

constexpr extended SinLimit = 1e6L;  // |k| stays below 2^25: k * p1 and k * p2 are exact

// sin and cos at j * pi/64 + r for |r| <= pi/128.
inline void SinCosParts(extended x, int64_t& j, extended& r)
{
    const Tables& t = T();
    const extended k = std::rint(x * (64 / PiHi));
    r = ((x - k * t.p1) - k * t.p2) - k * t.p3;
    j = WholeToInt(k);
}

// For |r| <= pi/128 the terms after the first of each series are below 3e-6 (sine) and 2e-8
// (cosine), so they need only double precision: the SSE unit computes them much faster.
inline extended SinPoly(extended r, extended z)
{
    const double d = double(z);
    constexpr double s1 = -1.0 / 6, s2 = 1.0 / 120, s3 = -1.0 / 5040, s4 = 1.0 / 362880;
    const double tail = s1 + d * (s2 + d * (s3 + d * s4));
    return r + (r * z) * extended(tail);
}

inline extended CosPolyMinus1(extended z)
{
    const double d = double(z);
    constexpr double c2 = 1.0 / 24, c3 = -1.0 / 720, c4 = 1.0 / 40320, c5 = -1.0 / 3628800;
    const double tail = d * d * (c2 + d * (c3 + d * (c4 + d * c5)));
    return z * -0.5L + extended(tail);
}

inline extended SinAt(int64_t j, extended r)
{
    const Tables& t = T();
    const int i = int(j & (SinSteps - 1));
    const extended z = r * r;
    const extended sa = t.sinv[i], ca = t.cosv[i];
    return sa + (sa * CosPolyMinus1(z) + ca * SinPoly(r, z));
}

}  // namespace

extended FastSin(extended x)
{
    if (!(std::fabs(x) <= SinLimit))
        return std::sin(x);
    int64_t j;
    extended r;
    SinCosParts(x, j, r);
    return SinAt(j, r);
}

extended FastCos(extended x)
{
    if (!(std::fabs(x) <= SinLimit))
        return std::cos(x);
    int64_t j;
    extended r;
    SinCosParts(x, j, r);
    return SinAt(j + SinSteps / 4, r);  // cos x = sin(x + pi/2)
}

extended FastExp(extended x)
{
    if (!(std::fabs(x) <= 11355))  // overflow, deep underflow and not-a-number: the library
        return std::exp(x);
    const Tables& t = T();
    const extended k = std::rint(x * (64 / Ln2Hi));
    const extended r = ((x - k * t.l1) - k * t.l2) - k * t.l3;
    const int64_t n = WholeToInt(k);
    const int64_t m = n >> 6;  // floor division: n = 64 m + j with 0 <= j < 64
    const int j = int(n & (ExpSteps - 1));
    // |r| <= ln2/128: beyond r + r^2/2 the terms stay below 3e-8 and need only double precision.
    const double d = double(r);
    constexpr double e3 = 1.0 / 6, e4 = 1.0 / 24, e5 = 1.0 / 120, e6 = 1.0 / 720, e7 = 1.0 / 5040;
    const double tail = d * d * d * (e3 + d * (e4 + d * (e5 + d * (e6 + d * e7))));
    const extended em1 = r + r * r * 0.5L + extended(tail);
    const extended b = t.exp2v[j];
    return (b + b * em1) * Pow2(m);
}

}  // namespace graphing
