// The numerical library. Every public function runs its computation through Guarded(): inside,
// the checked operations Ln, Exp, Div and Sqrt throw FloatFault where the processor would fault
// (logarithm of zero or of a negative number, division by zero, overflow), and Guarded turns that
// - and any infinity or NaN that slipped through - into MissingReal. The computations call one
// another's unguarded forms, so a fault deep inside surfaces once, at the outermost call.
#include "stats/numerics/gammanormal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

constexpr extended Pi = 3.14159265358979323846264338327950288L;
constexpr extended LnPi = 1.1447298858494001639L;
constexpr extended LnSqrt2Pi = 0.91893853320467278056L;
constexpr extended InvSqrt2Pi = 0.398942280401432677939946059934381868L;  // 1 / (sqrt 2 sqrt pi)
// The iterations run until successive values agree to 1e-15 (relatively, see NotConverged): with
// 1e-10 the cancellation in 0.5 - C phi(x) left the normal tail near x = 3 and the gamma
// functions of large shapes about 1e-9 off.
constexpr extended Tolerance = 1e-15L;

// Rounds allowed to the series and continued fractions: they need about sqrt(shape) rounds near
// the centre of the distribution, so a fixed hundred gave up on chi-square with 1000 degrees of
// freedom near its mean.
int RoundLimit(int base, extended shape) {
    extended s = std::fabs(shape);
    if (!(s < 1e10L)) s = 1e10L;  // two million rounds; beyond that the refusal stands
    return base + int(20 * std::sqrt(s));
}

// ---------------------------------------------------------------- checked arithmetic
struct FloatFault {};

[[noreturn]] void Fault() { throw FloatFault{}; }

extended Ln(extended x) {
    if (!(x > 0)) Fault();
    return std::log(x);
}

extended Exp(extended x) {
    extended r = std::exp(x);
    if (std::isinf(r)) Fault();
    return r;
}

extended Div(extended a, extended b) {
    if (b == 0 || std::isnan(b)) Fault();
    extended r = a / b;
    if (std::isinf(r)) Fault();
    return r;
}

extended Sqrt(extended x) {
    if (!(x >= 0)) Fault();
    return std::sqrt(x);
}

template <class F>
extended Guarded(F&& compute) {
    try {
        extended r = compute();
        return std::isfinite(r) ? r : MissingReal;
    } catch (const FloatFault&) {
        return MissingReal;
    }
}

// Horner's rule, coefficients highest power first; the monic form has an implied leading 1.
template <size_t N>
extended Polynomial(extended x, const extended (&c)[N]) {
    extended r = c[0];
    for (size_t i = 1; i < N; ++i) r = r * x + c[i];
    return r;
}

template <size_t N>
extended MonicPolynomial(extended x, const extended (&c)[N]) {
    extended r = x + c[0];
    for (size_t i = 1; i < N; ++i) r = r * x + c[i];
    return r;
}

// ---------------------------------------------------------------- gamma function
// The method of Cephes' lgam.
extended LogGammaRaw(extended x) {
    static constexpr extended A[] = {8.1161416747050848814e-4L, -5.9506190428430143832e-4L,
                                     7.9365034045771694262e-4L, -2.7777777773009969427e-3L,
                                     8.333333333333318993e-2L};
    static constexpr extended B[] = {-1378.2515256912085988L, -38801.631513463784L,
                                     -331612.9927388712L,     -1162370.974927623L,
                                     -1721737.0082083966L,    -853555.6642457654L};
    static constexpr extended C[] = {-351.81570143652345L,  -17064.210665188115L,
                                     -220528.59055385445L,  -1139334.4436798252L,
                                     -2532523.0717758294L,  -2018891.4143353277L};

    if (x <= 0 && std::fabs(x - std::trunc(x)) < 1e-20L) return MissingReal;
    if (x < -34) {
        // Reflection: |Gamma(x)| = pi / (|Gamma(q)| q |sin(pi z)|) with q = -x.
        extended q = -x;
        extended w = LogGammaRaw(q);
        extended p = std::floor(q);
        extended z = q - p;
        if (z > 0.5L) {
            p += 1;
            z = p - q;
        }
        z = q * std::sin(Pi * z);
        return LnPi - Ln(z) - w;
    }
    if (x >= 13) {
        extended q = (x - 0.5L) * Ln(x) - x + LnSqrt2Pi;
        if (x > 1e8L) return q;
        extended d = 1 / (x * x);
        if (x >= 1000)
            q += ((d * 7.9365079365079365079e-4L - 2.7777777777777777778e-3L) * d +
                  8.3333333333333333333e-2L) / x;
        else
            q += Polynomial(d, A) / x;
        return q;
    }
    // Bring u into [2, 3], keeping the product of the steps in z.
    extended z = 1, s = 0, u = x;
    while (u > 3) {
        s -= 1;
        u = x + s;
        z *= u;
    }
    while (u < 2) {
        z = Div(z, u);
        s += 1;
        u = x + s;
    }
    z = std::fabs(z);
    extended t = u - 2;
    return Ln(z) + t * Polynomial(t, B) / MonicPolynomial(t, C);
}

extended LogFactorialRaw(extended x) { return x > 1 ? LogGammaRaw(x + 1) : 0; }

extended RealPowerRaw(extended base, extended exponent) {
    if (base == 0) return 0;
    return Exp(exponent * Ln(base));
}

// ---------------------------------------------------------------- normal distribution
extended DensityRaw(extended x) { return std::exp(-x * x / 2) * InvSqrt2Pi; }

// The convergents A/B of a continued fraction grow without bound; scaling both keeps them finite.
void Rescale(extended& a1, extended& a0, extended& b1, extended& b0) {
    constexpr extended Big = 1e1000L, Small = 1e-1000L;
    if (std::fabs(b1) > Big || std::fabs(a1) > Big) {
        a1 *= Small;
        a0 *= Small;
        b1 *= Small;
        b0 *= Small;
    }
}

// One step of a continued fraction's convergents: A, B := k A + m A', k B + m B', the old A and
// B becoming A' and B'.
inline void FractionStep(extended k, extended m, extended& A, extended& Aprev, extended& B, extended& Bprev) {
    const extended An = k * A + m * Aprev, Bn = k * B + m * Bprev;
    Aprev = A;
    A = An;
    Bprev = B;
    B = Bn;
}

constexpr int CfSafetyLimit = 100000;  // far beyond any convergence seen; stops a runaway

// Laplace's continued fraction for the Mills ratio R(a) = 1/(a+ 1/(a+ 2/(a+ 3/(a+ ...)))), a > 3,
// as its last convergent A/B. Every A and B is positive here (B from the first step on), so the
// test of NotConverged on two convergents A/B and A'/B' reads big/small - 1 > tolerance on the
// cross products A B' and A' B: no division in the loop, one at its end.
void MillsFraction(extended a, extended& numerator, extended& denominator) {
    extended Aprev = 1, A = 0, Bprev = 0, B = 1;
    for (int i = 0; i < CfSafetyLimit; ++i) {
        FractionStep(a, i == 0 ? 1 : i, A, Aprev, B, Bprev);
        Rescale(A, Aprev, B, Bprev);
        // The first convergent has no positive one before it: NotConverged says so too.
        if (Aprev > 0) {
            const extended now = A * Bprev, before = Aprev * B;
            const extended big = std::max(now, before), small = std::min(now, before);
            if (!(big - small > Tolerance * small)) break;
        }
    }
    numerator = A;
    denominator = B;
}

// The same convergent by the same steps without the rescaling and the test of the one before,
// where neither can act: false when they might have, and MillsFraction is then to be used.
// From a > 1 and positive terms on, every A and B is at least the one before it, rounded as
// they are, and every A at most its B: while the last B stays below 1e300 none came near the
// bound of the rescaling, and every A before the last was at least 1. In the loop the two tests
// cost more than the steps themselves.
bool MillsFractionUnscaled(extended a, extended& numerator, extended& denominator) {
    // The first step, A = 1 and B = a, done.
    extended Aprev = 0, A = 1, Bprev = 1, B = a;
    for (int i = 1; i < CfSafetyLimit; ++i) {
        FractionStep(a, i, A, Aprev, B, Bprev);
        const extended now = A * Bprev, before = Aprev * B;
        if (!(std::fabs(now - before) > Tolerance * std::min(now, before))) break;  // big - small
    }
    numerator = A;
    denominator = B;
    return B < 1e300L;
}

extended NormalUpperTailRaw(extended x) {
    if (x == 0) return 0.5L;
    extended a = std::fabs(x);
    extended phi = DensityRaw(a);
    if (a > 3) {
        extended A = 0, B = 1;
        if (!MillsFractionUnscaled(a, A, B)) MillsFraction(a, A, B);
        const extended current = A / B;
        return x > 0 ? current * phi : 1 - current * phi;
    }
    // The integral from 0 to a of exp(-t^2/2) as exp(-a^2/2) a / (1 - a^2/(3 + 2a^2/(5 - ...))).
    extended a2 = a * a;
    extended Aprev = 1, A = 0, Bprev = 0, B = 1, current = 0;
    for (int i = 0; i < CfSafetyLimit; ++i) {
        extended m = i == 0 ? a : (i % 2 == 0 ? 1 : -1) * extended(i) * a2;
        extended k = 2 * extended(i) + 1;
        FractionStep(k, m, A, Aprev, B, Bprev);
        Rescale(A, Aprev, B, Bprev);
        if (B != 0) {
            extended previous = current;
            current = A / B;
            if (!NotConverged(Tolerance, current, previous)) break;
        }
    }
    return x > 0 ? 0.5L - current * phi : 0.5L + current * phi;
}

extended NormalCdfRaw(extended x) { return NormalUpperTailRaw(-x); }

extended NormalQuantileRoughRaw(extended p) {
    if (!(p > 0 && p < 1)) throw math_error(":argument ZET1() niet in <0,1>.");
    if (p == 0.5L) return 0;
    extended m = std::min(p, 1 - p);
    extended t = Sqrt(-2 * Ln(m));
    extended z = t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                         (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t);
    return p >= 0.5L ? z : -z;
}

extended NormalQuantileRaw(extended p) {
    if (!(p > 0 && p < 1)) throw math_error("Error: argument ZET() niet in <0,1>.");
    if (p == 0.5L) return 0;
    // Above the median the refinement runs on the lower tail 1 - p (exact there), where the
    // distribution function keeps relative digits that it cannot keep next to 1.
    if (p > 0.5L) return -NormalQuantileRaw(1 - p);
    extended x0 = NormalQuantileRoughRaw(p);
    extended lo = x0 - 0.00045L, hi = x0 + 0.00045L;
    extended flo = NormalCdfRaw(lo), fhi = NormalCdfRaw(hi);
    extended current = x0;
    // False position inside the bracket of the rough value's error bound.
    for (int i = 0; i < 1000; ++i) {
        if (flo == fhi) break;
        extended next = lo + (p - flo) / (fhi - flo) * (hi - lo);
        extended f = NormalCdfRaw(next);
        if (f > p) {
            hi = next;
            fhi = f;
        } else {
            lo = next;
            flo = f;
        }
        extended previous = current;
        current = next;
        if (!NotConverged(Tolerance, current, previous)) break;
    }
    return current;
}

// Algorithm AS 66 (Hill), in the precision of T.
template <class T>
T NormalIntegralAs66(T x, bool upper) {
    bool up = upper;
    T z = x;
    if (z < 0) {
        up = !up;
        z = -z;
    }
    T value;
    if (z > 7 && (!up || z > T(18.66))) {
        value = 0;
    } else {
        T y = z * z / 2;
        if (z <= T(1.28)) {
            value = T(0.5) - z * (T(0.398942280444) -
                                  T(0.399903438504) * y /
                                      (y + T(5.75885480458) -
                                       T(29.8213557808) /
                                           (y + T(2.62433121679) + T(48.6959930692) / (y + T(5.92885724438)))));
        } else {
            value = T(0.398942280385) * std::exp(-y) /
                    (z - T(3.8052e-8) +
                     T(1.00000615302) /
                         (z + T(0.000398064794) +
                          T(1.98615381364) /
                              (z - T(0.151679116635) +
                               T(5.29330324926) /
                                   (z + T(4.8385912808) -
                                    T(15.1508972451) /
                                        (z + T(0.742380924027) + T(30.789933034) / (z + T(3.99019417011)))))));
        }
    }
    return up ? value : 1 - value;
}

// ---------------------------------------------------------------- beta family
extended BetaContinuedFractionRaw(extended a, extended b, extended x) {
    extended am = 1, bm = 1, az = 1;
    extended qab = a + b, qap = a + 1, qam = a - 1;
    extended bz = 1 - Div(qab * x, qap);
    const int limit = RoundLimit(500, std::max(std::fabs(a), std::fabs(b)));
    for (int m = 1; m <= limit; ++m) {
        extended em = m, tem = 2 * em;
        extended d = Div(em * (b - em) * x, (qam + tem) * (a + tem));
        extended ap = az + d * am;
        extended bp = bz + d * bm;
        d = -Div((a + em) * (qab + em) * x, (a + tem) * (qap + tem));
        extended app = ap + d * az;
        extended bpp = bp + d * bz;
        extended aold = az;
        am = Div(ap, bpp);
        bm = Div(bp, bpp);
        az = Div(app, bpp);
        bz = 1;
        if (std::isnan(az)) Fault();
        if (std::fabs(az - aold) < Tolerance * std::fabs(az)) return az;
    }
    throw math_error("Error: a of b te groot, of itmax te klein in betacf.");
}

extended IncompleteBetaRaw(extended x, extended a, extended b) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    if (b <= 0) return 0;
    if (a <= 0) return 1;  // the limit a -> 0; the formula below would divide 0 by 0
    extended bt = Exp(LogGammaRaw(a + b) - LogGammaRaw(a) - LogGammaRaw(b) + a * Ln(x) + b * Ln(1 - x));
    if (x < (a + 1) / (a + b + 2)) return bt * BetaContinuedFractionRaw(a, b, x) / a;
    return 1 - bt * BetaContinuedFractionRaw(b, a, 1 - x) / b;
}

extended BetaDensityRaw(extended x, extended a, extended b) {
    if (!(x > 0 && x < 1 && a >= 0 && b >= 0)) return 0;
    return Exp(LogGammaRaw(a + b) - LogGammaRaw(a) - LogGammaRaw(b) + (a - 1) * Ln(x) +
               (b - 1) * Ln(1 - x));
}

extended InverseBetaUpperRaw(extended prob, extended a, extended b) {
    if (!(prob > 0 && prob < 1)) throw math_error("Error: argument Be() niet in <0,1>.");
    if (a == 0.5L && b == 0.5L) {
        // (1 + sin((0.5 - prob) pi)) / 2, written so that it keeps its digits near 0 and 1.
        extended s = prob > 0.5L ? std::sin((1 - prob) * Pi / 2) : std::cos(prob * Pi / 2);
        return s * s;
    }
    if (a == 1 && b == 1) return 1 - prob;
    if (a == 1 && b == 2) return 1 - std::sqrt(prob);
    if (a == 2 && b == 1) return std::sqrt(1 - prob);
    extended lo = 0, hi = 1, previous = -1, mid = 0.5L;
    // Bisection; a root that underflows needs about 16500 halvings, so the bound is generous.
    for (int i = 0; i < 20000; ++i) {
        mid = (lo + hi) / 2;
        extended f = IncompleteBetaRaw(mid, a, b);
        if (prob > 1 - f)
            hi = mid;
        else
            lo = mid;
        if (!NotConverged(Tolerance, previous, mid)) break;
        previous = mid;
    }
    return mid;
}

// ---------------------------------------------------------------- gamma family
extended GammaSeriesRaw(extended a, extended x) {
    if (x == 0) return 0;  // the series is 0 there; its prefactor would take ln 0
    extended sum = Div(1, a), del = sum, ap = a;
    const int limit = RoundLimit(100, a);
    for (int n = 1; n <= limit; ++n) {
        ap += 1;
        del = del * x / ap;
        sum += del;
        if (std::isnan(sum)) Fault();
        if (std::fabs(del) < std::fabs(sum) * Tolerance)
            return sum * Exp(-x + a * Ln(x) - LogGammaRaw(a));
    }
    throw math_error("error in gser: a te groot, itmax te klein");
}

extended GammaContinuedFractionRaw(extended a, extended x) {
    extended a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1, gold = 0;
    const int limit = RoundLimit(100, a);
    for (int n = 1; n <= limit; ++n) {
        extended an = n, ana = an - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        extended anf = an * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        if (std::isnan(a1) || std::isnan(b1)) Fault();
        if (a1 != 0) {
            fac = 1 / a1;
            extended g = b1 * fac;
            if (std::fabs(Div(g - gold, g)) < Tolerance)
                return Exp(-x + a * Ln(x) - LogGammaRaw(a)) * g;
            gold = g;
        }
    }
    throw math_error("error in gcf - a te groot, itmax te klein");
}

extended GammaQRaw(extended a, extended x) {
    if (a <= 0) return 0;
    if (x <= 0) return 1;
    if (x >= a + 1) return GammaContinuedFractionRaw(a, x);
    return 1 - GammaSeriesRaw(a, x);
}

extended GammaPRaw(extended a, extended x) {
    if (a <= 0 || x <= 0) return 0;
    if (x >= a + 1) return 1 - GammaContinuedFractionRaw(a, x);
    return GammaSeriesRaw(a, x);
}

// ---------------------------------------------------------------- t and F
// c = I_x(df/2, 1/2) with x = df / (df + t^2), and 1 - c. Where the incomplete beta function
// would work with 1 - x it is handed t^2 / (df + t^2) itself, which keeps its digits for small t.
struct TwoSided {
    extended c, rest;
};

TwoSided StudentTTwoSided(int32_t df, extended t) {
    extended v = df, t2 = t * t, s = v + t2;
    extended a = v / 2, b = 0.5L;
    extended x = Div(v, s);
    if (x >= (a + 1) / (a + b + 2)) {
        extended rest = IncompleteBetaRaw(Div(t2, s), b, a);
        return {1 - rest, rest};
    }
    extended c = IncompleteBetaRaw(x, a, b);
    return {c, 1 - c};
}

extended StudentTUpperTailRaw(int32_t df, extended t) {
    extended c = StudentTTwoSided(df, t).c;
    return t >= 0 ? c / 2 : 1 - c / 2;
}

extended StudentTDensityRaw(int32_t df, extended t) {
    extended v = df;
    if (df < 1) Fault();
    return Exp(LogGammaRaw((v + 1) / 2) - LogGammaRaw(v / 2) - 0.5L * Ln(v * Pi) -
               (v + 1) / 2 * std::log1p(t * t / v));
}

extended StudentTUpperQuantileRaw(int32_t df, extended p) {
    extended c = p >= 0.5L ? 2 * (1 - p) : 2 * p;
    extended x = InverseBetaUpperRaw(1 - c, extended(df) / 2, 0.5L);
    extended t = Sqrt(Div(df * (1 - x), x));
    // The bisection fixes x absolutely; near the centre 1 - x is small and t = sqrt(df (1-x)/x)
    // keeps few of its digits. Newton steps on the tail restore them - near the centre on
    // P(0 < T < t) = 0.5 - target, which keeps its digits there. A step that cannot be taken
    // leaves the value the bisection gave.
    extended target = p > 0.5L ? 1 - p : p;
    const bool central = target > 0.25L;
    try {
        for (int i = 0; i < 6 && t > 0; ++i) {
            extended f = StudentTDensityRaw(df, t);
            if (!(f > 0)) break;
            TwoSided two = StudentTTwoSided(df, t);
            extended miss = central ? (0.5L - target) - two.rest / 2 : two.c / 2 - target;
            extended next = t + miss / f;
            if (!(next > 0) || !std::isfinite(next)) break;
            extended change = std::fabs(next - t);
            t = next;
            if (change <= 1e-17L * t) break;
        }
    } catch (const FloatFault&) {
    } catch (const math_error&) {
    }
    return p > 0.5L ? -t : t;
}

extended ChiSquareDensityRaw(int32_t df, extended x) {
    if (df < 1) Fault();
    if (x < 0) return 0;
    extended h = extended(df) / 2;
    if (x == 0 && df > 2) return 0;  // df = 1 is infinite there (a fault), df = 2 is 1/2
    extended power = df == 2 ? 0 : (h - 1) * Ln(x);
    return Exp(power - x / 2 - h * std::log(2.0L) - LogGammaRaw(h));
}

extended FisherDensityRaw(int32_t df1, int32_t df2, extended x) {
    if (df1 < 1 || df2 < 1) Fault();
    if (x < 0) return 0;
    extended h1 = extended(df1) / 2, h2 = extended(df2) / 2, ratio = extended(df1) / df2;
    if (x == 0 && df1 > 2) return 0;  // as for chi-square: infinite for df1 = 1, finite for 2
    extended power = df1 == 2 ? 0 : (h1 - 1) * Ln(x);
    return Exp(LogGammaRaw(h1 + h2) - LogGammaRaw(h1) - LogGammaRaw(h2) + h1 * std::log(ratio) + power -
               (h1 + h2) * std::log1p(ratio * x));
}

extended FisherUpperTailRaw(int32_t df1, int32_t df2, extended f) {
    extended v1 = df1, v2 = df2;
    return IncompleteBetaRaw(Div(v2, v2 + v1 * f), v2 / 2, v1 / 2);
}

// The tail nearer to p is matched, so that a small p keeps its digits on either side.
extended ChiSquareQuantileRaw(int32_t df, extended p) {
    if (!(p > 0 && p < 1) || df < 1) throw math_error("Error: argument Be() niet in <0,1>.");
    const extended a = extended(df) / 2;
    const bool lower = p <= 0.5L;
    const extended target = lower ? p : 1 - p;
    // Below the quantile the lower tail is under p (the upper tail over 1 - p).
    auto below = [&](extended x) { return lower ? GammaPRaw(a, x / 2) < target : GammaQRaw(a, x / 2) > target; };
    extended lo = 0, hi = std::max<extended>(1, df);
    while (below(hi)) {
        lo = hi;
        hi *= 2;
    }
    for (int i = 0; i < 400 && hi - lo > 1e-18L * hi; ++i) {
        extended mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi) break;
        (below(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// P(F <= f) = I_x(df1/2, df2/2) with x = df1 f / (df1 f + df2), and P(F > f) = I_y(df2/2, df1/2)
// with y = 1 - x: the small one of x and y is inverted so that f keeps its digits.
extended FisherQuantileRaw(int32_t df1, int32_t df2, extended p) {
    if (!(p > 0 && p < 1) || df1 < 1 || df2 < 1) throw math_error("Error: argument Be() niet in <0,1>.");
    const extended v1 = df1, v2 = df2;
    if (p <= 0.5L) {
        extended x = InverseBetaUpperRaw(1 - p, v1 / 2, v2 / 2);
        return Div(v2 * x, v1 * (1 - x));
    }
    extended y = InverseBetaUpperRaw(p, v2 / 2, v1 / 2);
    return Div(v2 * (1 - y), v1 * y);
}

// ---------------------------------------------------------------- binomial
extended BinomialUpperTailRaw(int32_t n, int32_t k, extended p) {
    if (k <= 0) return 1;
    if (k > n) return 0;
    return IncompleteBetaRaw(p, k, extended(n) - k + 1);
}

// ---------------------------------------------------------------- hypergeometric
bool HypergeometricPossible(int32_t N, int32_t D, int32_t n) {
    return N >= 0 && D >= 0 && n >= 0 && D <= N && n <= N;
}

// ln P(X = j) without the part that does not depend on j.
extended HypergeometricTerm(int64_t N, int64_t D, int64_t n, int64_t j) {
    return -LogFactorialRaw(extended(j)) - LogFactorialRaw(extended(D - j)) - LogFactorialRaw(extended(n - j)) -
           LogFactorialRaw(extended(N - D - n + j));
}

extended HypergeometricConstant(int64_t N, int64_t D, int64_t n) {
    return LogFactorialRaw(extended(D)) + LogFactorialRaw(extended(N - D)) - LogFactorialRaw(extended(N)) +
           LogFactorialRaw(extended(n)) + LogFactorialRaw(extended(N - n));
}

// The sum of P(X = j) for j = from .. to (inside the support).
extended HypergeometricSum(int64_t N, int64_t D, int64_t n, int64_t from, int64_t to) {
    extended c = HypergeometricConstant(N, D, n), sum = 0;
    for (int64_t j = from; j <= to; ++j) sum += std::exp(c + HypergeometricTerm(N, D, n, j));
    return sum;
}

int64_t HypergeometricLowest(int64_t N, int64_t D, int64_t n) { return std::max<int64_t>(0, D - (N - n)); }

// Where the search for the binomial critical value should look: the smallest k whose terms from n
// down to k sum to more than level, plus one, or -1 where summing is not worth it or would
// underflow (large n, p at 0 or 1).
int64_t BinomialCriticalGuess(int32_t n, extended p, extended level) {
    if (n < 1 || n > 1000 || !(p > 0 && p < 1)) return -1;
    const extended top = n * std::log(p);
    if (!(top > -10000)) return -1;
    const extended odds = (1 - p) / p;
    extended term = std::exp(top), sum = 0;
    for (int64_t k = n; k >= 0; --k) {
        sum += term;
        if (sum > level) return k + 1;
        term *= extended(k) / extended(n - k + 1) * odds;
    }
    return 0;
}

}  // namespace

// ================================================================ public functions

bool NotConverged(extended tolerance, extended a, extended b) {
    // Same sign and neither zero (a product of two tiny values would underflow to 0).
    if ((a > 0 && b > 0) || (a < 0 && b < 0)) {
        extended big = std::max(std::fabs(a), std::fabs(b));
        extended small = std::min(std::fabs(a), std::fabs(b));
        return big / small - 1 > tolerance;
    }
    return std::fabs(a - b) > tolerance;
}

extended RealPower(extended base, extended exponent) {
    return Guarded([&] { return RealPowerRaw(base, exponent); });
}

extended LogGamma(extended x) {
    return Guarded([&] { return LogGammaRaw(x); });
}

extended LogFactorial(extended x) {
    return Guarded([&] { return LogFactorialRaw(x); });
}

extended StandardNormalDensity(extended x) {
    return Guarded([&] { return DensityRaw(x); });
}

extended NormalUpperTail(extended x) {
    return Guarded([&] { return NormalUpperTailRaw(x); });
}

extended NormalCdf(extended x) {
    return Guarded([&] { return NormalCdfRaw(x); });
}

extended NormalQuantileRough(extended p) {
    return Guarded([&] { return NormalQuantileRoughRaw(p); });
}

extended NormalQuantile(extended p) {
    return Guarded([&] { return NormalQuantileRaw(p); });
}

extended NormalIntegral(extended x, bool upper) {
    return Guarded([&] { return NormalIntegralAs66<extended>(x, upper); });
}

extended BetaDensity(extended x, extended a, extended b) {
    return Guarded([&] { return BetaDensityRaw(x, a, b); });
}

extended IncompleteBeta(extended x, extended a, extended b) {
    return Guarded([&] { return IncompleteBetaRaw(x, a, b); });
}

extended BetaContinuedFraction(extended a, extended b, extended x) {
    return Guarded([&] { return BetaContinuedFractionRaw(a, b, x); });
}

extended InverseBetaUpper(extended prob, extended a, extended b) {
    return Guarded([&] { return InverseBetaUpperRaw(prob, a, b); });
}

extended GammaP(extended a, extended x) {
    return Guarded([&] { return GammaPRaw(a, x); });
}

extended GammaQ(extended a, extended x) {
    return Guarded([&] { return GammaQRaw(a, x); });
}

extended GammaSeries(extended a, extended x) {
    return Guarded([&] { return GammaSeriesRaw(a, x); });
}

extended GammaContinuedFraction(extended a, extended x) {
    return Guarded([&] { return GammaContinuedFractionRaw(a, x); });
}

extended GammaLowerTail(extended x, extended shape, extended rate) {
    return Guarded([&] { return GammaPRaw(shape, rate * x); });
}

extended GammaUpperTail(extended x, extended shape, extended rate) {
    return Guarded([&] { return GammaQRaw(shape, rate * x); });
}

extended ChiSquareUpperTail(int32_t df, extended x) {
    return Guarded([&] { return GammaQRaw(extended(df) / 2, x / 2); });
}

extended StudentTUpperTail(int32_t df, extended t) {
    return Guarded([&] { return StudentTUpperTailRaw(df, t); });
}

extended StudentTUpperQuantile(int32_t df, extended p) {
    return Guarded([&] { return StudentTUpperQuantileRaw(df, p); });
}

extended FisherUpperTail(int32_t df1, int32_t df2, extended f) {
    return Guarded([&] { return FisherUpperTailRaw(df1, df2, f); });
}

extended ChiSquareQuantile(int32_t df, extended p) {
    return Guarded([&] { return ChiSquareQuantileRaw(df, p); });
}

extended FisherQuantile(int32_t df1, int32_t df2, extended p) {
    return Guarded([&] { return FisherQuantileRaw(df1, df2, p); });
}

extended StudentTDensity(int32_t df, extended t) {
    return Guarded([&] { return StudentTDensityRaw(df, t); });
}

extended ChiSquareDensity(int32_t df, extended x) {
    return Guarded([&] { return ChiSquareDensityRaw(df, x); });
}

extended FisherDensity(int32_t df1, int32_t df2, extended x) {
    return Guarded([&] { return FisherDensityRaw(df1, df2, x); });
}

extended BinomialPointProbability(int32_t n, int32_t k, extended p) {
    // Computed directly rather than as a difference of two tails, which would keep no digits
    // where both tails are close to 1. Whatever goes wrong gives 0: callers draw it as a bar.
    try {
        if (k < 0 || k > n) return 0;
        if (p == 0) return k == 0 ? 1 : 0;
        if (p == 1) return k == n ? 1 : 0;
        extended en = n, ek = k;
        extended r = Exp(LogGammaRaw(en + 1) - LogGammaRaw(ek + 1) - LogGammaRaw(en - ek + 1) + ek * Ln(p) +
                         (en - ek) * Ln(1 - p));
        return std::isfinite(r) ? r : 0;
    } catch (...) {
        return 0;
    }
}

extended BinomialUpperTail(int32_t n, int32_t k, extended p) {
    return Guarded([&] { return BinomialUpperTailRaw(n, k, p); });
}

int32_t BinomialCriticalValue(int32_t n, extended p, extended alpha, extended& tail) {
    auto T = [&](int64_t k) -> extended {
        if (k <= 0) return 1;
        if (k > n) return 0;
        return BinomialUpperTailRaw(n, int32_t(k), p);
    };
    // A tail equal to the level (n = 1, p = 0.05 at 5%) comes out a hair either side of it, by
    // the last bit of its logarithms: within rounding it is at the level on every processor.
    const extended level = alpha + RoundingTolerance * std::fabs(alpha);
    try {
        // The answer is the smallest k with T(k) at most the level. For small n the terms summed
        // down from n point at it for a few multiplications each; T itself then confirms it at
        // k - 1 and k, two evaluations where the halving below takes about log2 n.
        const int64_t guess = BinomialCriticalGuess(n, p, level);
        if (guess >= 0) {
            int64_t k = guess;
            extended below = k > 0 ? T(k - 1) : 1;
            if (k > 0 && below <= level) {
                // Too high: down while the tail below stays at most the level.
                for (int moves = 0; moves < 4; ++moves) {
                    tail = below;
                    --k;
                    if (k == 0 || (below = T(k - 1)) > level) return int32_t(k);
                }
            } else {
                // T(k - 1) is above the level: up to the first tail at most the level.
                for (int moves = 0; moves < 4; ++moves, ++k)
                    if ((tail = T(k)) <= level) return int32_t(k);
            }
        }
        int64_t lo = 0, hi = n;
        while (hi - 1 > lo) {
            int64_t mid = (lo + hi) / 2;
            if (T(mid) < level)
                hi = mid;
            else
                lo = mid;
        }
        extended t = T(lo);
        if (t <= level) {
            tail = t;
            return int32_t(lo);
        }
        tail = T(lo + 1);
        if (tail <= level) return int32_t(lo + 1);
        tail = 0;
        return int32_t(lo + 2);
    } catch (const FloatFault&) {
        tail = MissingReal;
        return n == std::numeric_limits<int32_t>::max() ? n : n + 1;
    }
}

extended PoissonProbability(int32_t k, extended lambda) {
    return Guarded([&] { return Exp(k * Ln(lambda) - lambda - LogFactorialRaw(k)); });
}

extended PoissonCumulativeExact(int32_t k, extended lambda) {
    return Guarded([&]() -> extended { return k <= 0 ? 1 : GammaPRaw(k, lambda); });
}

extended PoissonCumulativeApprox(int32_t k, extended lambda) {
    return Guarded([&] {
        extended ek = k;
        extended z = 3 * Sqrt(ek) * (1 - Div(1, 9 * ek) - RealPowerRaw(Div(lambda, ek), 1.0L / 3));
        return NormalUpperTailRaw(z);
    });
}

extended PoissonCumulative(int32_t k, extended lambda) {
    // Exact wherever the incomplete gamma function converges: the cube-root approximation, once
    // used for every k lambda above 1000, is 0.1 % to 20 % off in the tails that tests look at.
    try {
        return PoissonCumulativeExact(k, lambda);
    } catch (const math_error&) {
        return PoissonCumulativeApprox(k, lambda);
    }
}

extended HypergeometricProbability(int32_t N, int32_t D, int32_t n, int32_t k) {
    if (!HypergeometricPossible(N, D, n)) return MissingReal;
    return Guarded([&]() -> extended {
        if (k < 0 || k > n || k > D || int64_t(N) - n < int64_t(D) - k) return 0;
        return std::exp(HypergeometricConstant(N, D, n) + HypergeometricTerm(N, D, n, k));
    });
}

extended HypergeometricCumulative(int32_t N, int32_t D, int32_t n, int32_t k) {
    if (!HypergeometricPossible(N, D, n)) return MissingReal;
    return Guarded([&]() -> extended {
        if (n < k) return 0;
        if (k <= HypergeometricLowest(N, D, n)) return 1;
        int64_t top = std::min(D, n);
        if (top < k) return 0;
        return HypergeometricSum(N, D, n, k, top);
    });
}

extended HypergeometricLowerTail(int32_t N, int32_t D, int32_t n, int32_t k) {
    if (!HypergeometricPossible(N, D, n)) return MissingReal;
    return Guarded([&]() -> extended {
        int64_t lowest = HypergeometricLowest(N, D, n);
        if (k < lowest) return 0;
        if (k >= std::min(D, n)) return 1;
        return HypergeometricSum(N, D, n, lowest, k);
    });
}

extended TwoSidedProbability(extended p) { return p >= 0.5L ? 2 * (1 - p) : 2 * p; }

int32_t CountAxisMaximum(int32_t n, extended p) {
    if (n < 30) return (n / 5 + 1) * 5;
    extended v = extended(n) * p * (1 - p);
    if (!(v >= 0) || !std::isfinite(v)) return MissingInteger;
    extended s = 2 * std::sqrt(v);
    int64_t d = rtl::Round(p >= 0.5L ? extended(n) * p + s : extended(n) * (1 - p) + s);
    int64_t r;
    if (d < 80)
        r = (d / 25 + 1) * 25;
    else if (d < 200)
        r = (d / 50 + 1) * 50;
    else
        r = (d / 100 + 1) * 100;
    return r > std::numeric_limits<int32_t>::max() ? MissingInteger : int32_t(r);
}

// The studentized range, in doubles. P(Q <= q) is the mean over s = S / sigma of
// W(q s) = k * integral phi(z) (Phi(z) - Phi(z - q s))^(k-1) dz, with u = ln s distributed as
// exp(df (u + 1/2 - e^(2u)/2)) up to a constant. Both integrals are trapezoidal sums, which
// converge exponentially for these smooth, fast-decaying integrands; the constant cancels by
// dividing by the sum of the weights. The upper tail is summed on its own, from
// 1 - W(w) = k * integral phi(z) Phi(z)^(k-1) (1 - (1 - Phi(z - w)/Phi(z))^(k-1)) dz, so small
// p-values keep their digits.
namespace {

struct RangeTails {
    double lower = 0, upper = 0;
};

// The inner integral over z for k means: its nodes depend on k alone.
class RangeOverNormal {
public:
    explicit RangeOverNormal(double k) : k_(k), km1_(k - 1) {
        constexpr double zlo = -9.5, zhi = 9.5;  // phi is below 1e-19 outside
        hz_ = std::min(0.25, 0.5 / std::sqrt(k));
        const int nz = int(std::ceil((zhi - zlo) / hz_));
        z_.resize(size_t(nz) + 1);
        phi_.resize(z_.size());
        cdf_.resize(z_.size());
        upperCdf_.resize(z_.size());
        top_.resize(z_.size());
        for (size_t i = 0; i < z_.size(); ++i) {
            z_[i] = zlo + double(i) * hz_;
            phi_[i] = std::exp(-z_[i] * z_[i] / 2) * double(InvSqrt2Pi);
            cdf_[i] = 0.5 * std::erfc(-z_[i] / std::sqrt(2.0));
            upperCdf_[i] = 0.5 * std::erfc(z_[i] / std::sqrt(2.0));
            top_[i] = phi_[i] * std::pow(cdf_[i], k - 1);
        }
    }

    // W(w) and 1 - W(w); the upper one alone (lower 0) where `withlower` is false.
    RangeTails operator()(double w, bool withlower = true) const {
        double low = 0, up = 0;
        for (size_t i = 0; i < z_.size(); ++i) {
            double x = z_[i] - w, below, above;  // Phi(x) and 1 - Phi(x), each where it is accurate
            if (x >= 0) {
                above = 0.5 * std::erfc(x / std::sqrt(2.0));
                below = 1 - above;
            } else {
                below = 0.5 * std::erfc(-x / std::sqrt(2.0));
                above = 1 - below;
            }
            if (withlower) {
                double d = z_[i] - w / 2 > 0 ? above - upperCdf_[i] : cdf_[i] - below;
                if (d > 0) low += phi_[i] * std::pow(d, km1_);
            }
            up += top_[i] * -std::expm1(km1_ * std::log1p(-std::min(1.0, below / cdf_[i])));
        }
        return RangeTails{low * k_ * hz_, up * k_ * hz_};
    }

private:
    double k_, km1_, hz_ = 0;
    std::vector<double> z_, phi_, cdf_, upperCdf_, top_;
};

// A node of the outer integral: its weight exp(df (u + 1/2 - e^(2u)/2)) and its scale e^u.
struct ScaleNode {
    double weight, scale;
};

// The weight's strip of analyticity is |Im u| < pi/4 (where e^(2u) turns imaginary), which
// asks for steps below 0.12 for 1e-17; large df narrow the weight to a width of 1/sqrt(2 df).
double ScaleStep(double v) { return std::min(0.12, 0.3 / std::sqrt(v)); }

// Side 0 takes the centre u = 0 and the nodes above it, side 1 those below, from -hu.
ScaleNode ScaleNodeAt(double v, double hu, int side, int j) {
    const double u = side == 0 ? j * hu : -j * hu;
    return {std::exp(v * (u - std::expm1(2 * u) / 2)), std::exp(u)};
}

constexpr int MaxScaleNodes = 200000;

// The mean over the scale of range(q e^u), node(side, j) giving the nodes outward from the centre
// on each side until their weights fall below 1e-300. With `upperonly` the lower sum is not kept
// and the sums stop on the upper one alone.
template <class Node, class Range>
RangeTails MeanOverScale(double q, Node node, Range range, bool upperonly) {
    double weights = 0;
    RangeTails sum;
    for (int side = 0; side < 2; ++side) {
        double previous = 0;
        for (int j = side; j < MaxScaleNodes; ++j) {
            const ScaleNode n = node(side, j);
            const double f = n.weight;
            if (f < 1e-300) break;
            RangeTails w = range(q * n.scale);
            weights += f;
            sum.lower += f * w.lower;
            sum.upper += f * w.upper;
            // W and 1 - W are at most 1, so what is left of either sum is at most what is left of
            // the weights, bounded by a geometric series once they fall.
            double ratio = previous > 0 ? f / previous : 1;
            previous = f;
            double smallest = std::max(upperonly ? sum.upper : std::min(sum.lower, sum.upper), 1e-300);
            if (ratio < 1 && f * ratio / (1 - ratio) < 1e-17 * smallest) break;
        }
    }
    return {sum.lower / weights, sum.upper / weights};
}

RangeTails StudentizedRangeTails(double q, double v, double k) {
    if (q == 0) return {0, 1};
    const RangeOverNormal range(k);
    const double hu = ScaleStep(v);
    return MeanOverScale(
        q, [&](int side, int j) { return ScaleNodeAt(v, hu, side, j); }, range, false);
}

bool RangeArgumentsValid(double q, double v, double k) {
    return v >= 1 && k >= 2 && q >= 0 && std::isfinite(q) && std::isfinite(v) && std::isfinite(k);
}

}  // namespace

// The logarithm of 1 - W(w) at the steps m h, with h = 0.02, out to where it falls below 1e-300,
// read between them by the polynomial through the 10 nearest steps (ln(1 - W) bends little: that
// is within 3e-14 of the sum itself, and relatively within 2e-10 out to 1e-200, where the
// logarithms' own rounding shows); the nodes of the outer integral are kept, weights and scales.
// For more tails than steps the logarithm of the tail itself is tabled at the steps of q and
// read the same way.
struct tstudentizedrangetail::ttables {
    static constexpr double Step = 0.02;
    static constexpr int Points = 10;
    static constexpr int MaxSteps = 5000;  // up to 100: the tail of 2 means is 1e-300 near 45
    std::vector<double> logtail;           // ln(1 - W(m Step))
    std::vector<ScaleNode> nodes[2];
    std::vector<double> logupper;  // ln P(Q > m Step), for many tails; empty otherwise
    bool upperwhole = false;       // logupper reaches where the tail falls below 1e-300
    double reciprocals[Points] = {};  // of the products of the distances from each step to the others

    // The logarithms at the steps read at t steps: Lagrange's form over the 10 nearest steps, with
    // the products of the distances to the other steps built from both ends.
    double Between(const std::vector<double>& logs, double t) const {
        const int last = int(logs.size()) - 1;
        const int from = std::clamp(int(t) - Points / 2 + 1, 0, last + 1 - Points);
        double d[Points], before[Points + 1], after[Points + 1];
        for (int a = 0; a < Points; ++a) d[a] = t - (from + a);
        before[0] = after[Points] = 1;
        for (int a = 0; a < Points; ++a) before[a + 1] = before[a] * d[a];
        for (int a = Points; a > 0; --a) after[a - 1] = after[a] * d[a - 1];
        double s = 0;
        for (int a = 0; a < Points; ++a) s += logs[size_t(from + a)] * before[a] * after[a + 1] * reciprocals[a];
        return std::exp(s);
    }

    double Tail(double w) const {
        const double t = w / Step;
        return t <= double(logtail.size() - 1) ? Between(logtail, t) : 0;
    }

    // P(Q > q) summed over the scale's nodes.
    double Upper(double q) const {
        auto node = [&](int side, int j) {
            const std::vector<ScaleNode>& n = nodes[side];
            const size_t at = size_t(j - side);
            return at < n.size() ? n[at] : ScaleNode{0, 0};
        };
        return MeanOverScale(q, node, [&](double w) { return RangeTails{0, Tail(w)}; }, true).upper;
    }
};

tstudentizedrangetail::tstudentizedrangetail(extended df, extended groups, int64_t tails)
    : df_(double(df)), groups_(double(groups)) {
    if (!RangeArgumentsValid(0, df_, groups_)) return;
    auto t = std::make_unique<ttables>();
    for (int a = 0; a < ttables::Points; ++a) {
        double p = 1;
        for (int b = 0; b < ttables::Points; ++b)
            if (b != a) p *= double(a - b);
        t->reciprocals[a] = 1 / p;
    }
    const RangeOverNormal range(groups_);
    for (int m = 0; m < ttables::MaxSteps; ++m) {
        const double tail = range(m * ttables::Step, false).upper;
        if (!(tail > 1e-300)) break;
        t->logtail.push_back(std::log(tail));
    }
    if (t->logtail.size() < size_t(ttables::Points)) return;
    const double hu = ScaleStep(df_);
    for (int side = 0; side < 2; ++side) {
        for (int j = side; j < MaxScaleNodes; ++j) {
            const ScaleNode n = ScaleNodeAt(df_, hu, side, j);
            if (n.weight < 1e-300) break;
            t->nodes[side].push_back(n);
        }
    }
    // More tails than steps: the tail itself is tabled along q the same way.
    if (tails > ttables::MaxSteps) {
        for (int m = 0; m < ttables::MaxSteps; ++m) {
            const double upper = m == 0 ? 1 : t->Upper(m * ttables::Step);
            if (!(upper > 1e-300)) {
                t->upperwhole = true;
                break;
            }
            t->logupper.push_back(std::log(upper));
        }
        if (t->logupper.size() < size_t(ttables::Points)) t->logupper.clear();
    }
    tables_ = std::move(t);
}

tstudentizedrangetail::~tstudentizedrangetail() = default;

extended tstudentizedrangetail::operator()(extended qArg) const {
    const double q = double(qArg);
    if (!RangeArgumentsValid(q, df_, groups_)) return 1;
    if (!tables_) return StudentizedRangeUpperTail(qArg, df_, groups_);
    if (q == 0) return 1;
    const ttables& t = *tables_;
    double p = 0;
    const double at = q / ttables::Step;
    if (!t.logupper.empty() && at <= double(t.logupper.size() - 1))
        p = t.Between(t.logupper, at);
    else if (!t.upperwhole)
        p = t.Upper(q);
    return std::isfinite(p) ? p : 1;
}

extended StudentizedRangeCdf(extended qArg, extended dfArg, extended groupsArg, int32_t& fault) {
    const double q = double(qArg), v = double(dfArg), k = double(groupsArg);
    fault = 0;
    if (v < 1 || k < 2) fault = 1;
    if (q < 0 || fault == 1) return 0;
    if (!std::isfinite(q) || !std::isfinite(v) || !std::isfinite(k)) {
        fault = 1;
        return 0;
    }
    double p = StudentizedRangeTails(q, v, k).lower;
    if (!std::isfinite(p)) {
        fault = 1;
        return 0;
    }
    return p;
}

extended StudentizedRangeUpperTail(extended qArg, extended dfArg, extended groupsArg) {
    const double q = double(qArg), v = double(dfArg), k = double(groupsArg);
    // As 1 - StudentizedRangeCdf, a fault gives 1; the tail is summed directly.
    if (!RangeArgumentsValid(q, v, k)) return 1;
    double p = StudentizedRangeTails(q, v, k).upper;
    return std::isfinite(p) ? p : 1;
}

}  // namespace stats
