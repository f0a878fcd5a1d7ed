// The numerical library against Boost.Math as an independent reference, plus its own edge cases,
// refusals and floating-point faults.
#include "stats/numerics/gammanormal.h"
#include "stats/numerics/axisscale.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "stats/numerics/tests/boostagreement.h"

namespace {

using namespace stats;
namespace bm = boost::math;
using ld = long double;

// std::to_string prints six decimals, so an argument such as 1e-8 reads 0.000000 in a failure
// message and has to be looked up in the list of the loop.
std::string Where(ld a, ld b = 0, ld c = 0) {
    return "at " + std::to_string(double(a)) + ", " + std::to_string(double(b)) + ", " + std::to_string(double(c));
}

// Runs f and returns the message of the math_error it throws ("" when it does not).
template <class F>
std::string Refusal(F f) {
    // Only math_error is caught; an exception of another type leaves the function and fails the
    // test. The empty result thus means that f returned normally.
    try {
        f();
    } catch (const math_error& e) {
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------- gamma and beta functions

TEST(GammaAndNormal, LogGammaAgreesWithBoost) {
    for (ld x : {-40.5L, -34.5L, -33.7L, -10.25L, -2.5L, -0.5L, 1e-10L, 0.001L, 0.5L, 1.5L, 2.5L, 3.25L, 7.3L,
                 12.9L, 13.0L, 20.5L, 100.0L, 999.0L, 1000.5L, 1e5L, 1e9L, 1e12L}) {
        SCOPED_TRACE(Where(x));
        // Gamma is negative between some of its poles, for example about -3.545 at -0.5. Both
        // sides give the logarithm of its absolute value, there about 1.2655.
        EXPECT_AGREES(LogGamma(x), bm::lgamma(x));
    }
    // Near its zeros the logarithm is compared absolutely.
    for (ld x : {0.999L, 1.0L, 1.001L, 1.999L, 2.0L, 2.001L}) EXPECT_NEAR(double(LogGamma(x)), double(bm::lgamma(x)), 1e-16);
}

TEST(GammaAndNormal, LogGammaPolesAndReductions) {
    // Zero and the negative whole numbers are the poles of gamma. They give MissingReal and not an
    // infinity, so callers can test for it with a plain comparison.
    for (ld x : {0.0L, -1.0L, -3.0L, -35.0L, -100.0L}) EXPECT_EQ(LogGamma(x), MissingReal) << double(x);
    EXPECT_EQ(LogGamma(1), 0);
    EXPECT_EQ(LogGamma(2), 0);
    EXPECT_NEAR(double(LogGamma(-2.5L)), std::log(0.9453087205), 1e-10);  // the reduction loops
    EXPECT_AGREES(LogGamma(-40.5L), bm::lgamma(-40.5L));                  // the reflection
    EXPECT_EQ(LogFactorial(1), 0);
    // The factorial of 0.5 would be gamma of 1.5, whose logarithm is not 0. Arguments below 1 are
    // thus not interpolated.
    EXPECT_EQ(LogFactorial(0.5L), 0);
    EXPECT_AGREES(LogFactorial(10), std::log(3628800.0L));
}

TEST(GammaAndNormal, IncompleteBetaAgreesWithBoost) {
    // The shapes run from below 1, where the density is infinite at an end, to 20000, where nearly
    // all of the probability lies in a narrow peak.
    const ld shapes[] = {0.5L, 1, 2.5L, 10, 100, 1000, 20000};
    const ld xs[] = {1e-8L, 1e-3L, 0.05L, 0.3L, 0.5L, 0.7L, 0.95L, 0.999L, 1 - 1e-8L};
    for (ld a : shapes)
        for (ld b : shapes)
            for (ld x : xs) {
                SCOPED_TRACE(Where(x, a, b));
                ld want = bm::ibeta(a, b, x);
                // The bound 1e-4000 exists just in the 80-bit long double; as a double it would be
                // 0. A point skipped here is skipped for the density as well.
                if (want < 1e-4000L) continue;  // below the reference's range
                // The orders differ: x comes first in our functions and last in Boost's.
                EXPECT_AGREES(IncompleteBeta(x, a, b), want);
                EXPECT_AGREES(BetaDensity(x, a, b), bm::ibeta_derivative(a, b, x));
            }
}

TEST(GammaAndNormal, IncompleteBetaBounds) {
    EXPECT_EQ(IncompleteBeta(0, 2, 3), 0);
    EXPECT_EQ(IncompleteBeta(-1, 2, 3), 0);
    EXPECT_EQ(IncompleteBeta(1, 2, 3), 1);
    // A second shape of 0 puts all of the probability at 1, so below 1 the result is 0. It mirrors
    // the first shape of 0 below.
    EXPECT_EQ(IncompleteBeta(0.5L, 2, 0), 0);
    // A first shape of 0 is the limit 1 (P(X >= 0) of a binomial), for small x as for large.
    EXPECT_EQ(IncompleteBeta(0.001L, 0, 11), 1);
    EXPECT_EQ(IncompleteBeta(0.9L, 0, 11), 1);
    EXPECT_EQ(BetaDensity(0, 2, 2), 0);
    EXPECT_EQ(BetaDensity(0.5L, -1, 2), 0);
}

// The probability is that of the upper tail, hence ibetac_inv and not ibeta_inv. For shapes 1 and
// 1, the uniform distribution, an upper tail of 0.3 gives 0.7.
TEST(GammaAndNormal, InverseBetaUpper) {
    struct Case {
        ld a, b;
    };
    for (Case c : {Case{0.5L, 0.5L}, {1, 1}, {1, 2}, {2, 1}, {3, 0.5L}, {7.5L, 2}, {50, 80}})
        for (ld prob : {1e-6L, 0.01L, 0.3L, 0.5L, 0.9L, 1 - 1e-9L}) {
            SCOPED_TRACE(Where(prob, c.a, c.b));
            EXPECT_AGREES(InverseBetaUpper(prob, c.a, c.b), bm::ibetac_inv(c.a, c.b, prob));
        }
    // The ends 0 and 1 are refused like values outside, although the inverse has a limit there.
    for (ld bad : {0.0L, 1.0L, -0.5L, 2.0L})
        EXPECT_EQ(Refusal([&] { InverseBetaUpper(bad, 2, 3); }), "Error: argument Be() niet in <0,1>.");
}

TEST(GammaAndNormal, IncompleteGammaAgreesWithBoost) {
    for (ld a : {0.1L, 0.5L, 1.0L, 2.5L, 10.0L, 50.0L, 100.0L, 500.0L, 1000.0L, 1e4L, 1e6L})
        for (ld f : {0.001L, 0.1L, 0.5L, 0.9L, 0.99L, 1.0L, 1.01L, 1.1L, 2.0L, 5.0L}) {
            ld x = a * f + (f == 1 ? 1 : 0);  // the switch between series and fraction at x = a + 1 too
            SCOPED_TRACE(Where(a, x));
            // Both tails are compared, because taking one as 1 minus the other would lose the
            // digits of whichever is small.
            EXPECT_AGREES(GammaP(a, x), bm::gamma_p(a, x));
            EXPECT_AGREES(GammaQ(a, x), bm::gamma_q(a, x));
        }
    // Far tails on both sides.
    EXPECT_AGREES(GammaQ(10, 200), bm::gamma_q(10.0L, 200.0L));
    EXPECT_AGREES(GammaP(200, 10), bm::gamma_p(200.0L, 10.0L));
    // The third argument is a rate that multiplies x, so 3 with rate 0.5 stands for 1.5 in Boost's
    // call.
    EXPECT_AGREES(GammaLowerTail(3, 2.5L, 0.5L), bm::gamma_p(2.5L, 1.5L));
    EXPECT_AGREES(GammaUpperTail(3, 2.5L, 0.5L), bm::gamma_q(2.5L, 1.5L));
}

TEST(GammaAndNormal, IncompleteGammaAtAndBelowZero) {
    // Q(a, 0) is 1 and P(a, 0) is 0, not a fault of ln 0.
    for (ld a : {0.5L, 1.0L, 7.0L}) {
        EXPECT_EQ(GammaQ(a, 0), 1);
        EXPECT_EQ(GammaP(a, 0), 0);
        EXPECT_EQ(GammaSeries(a, 0), 0);
        EXPECT_EQ(GammaQ(a, -1), 1);
        EXPECT_EQ(GammaP(a, -1), 0);
    }
    // For a shape of 0 or less both P and Q are 0, so here they do not add up to 1.
    EXPECT_EQ(GammaQ(0, 5), 0);
    EXPECT_EQ(GammaP(-1, 5), 0);
    for (int df : {1, 2, 8}) EXPECT_EQ(ChiSquareUpperTail(df, 0), 1);
    EXPECT_EQ(ChiSquareUpperTail(0, 3), 0);  // no degrees of freedom
}

TEST(GammaAndNormal, SeriesAndFractionRefusals) {
    // Shapes so large that even two million rounds do not converge next to the centre.
    EXPECT_EQ(Refusal([] { GammaSeries(1e15L, 1e15L - 1); }), "error in gser: a te groot, itmax te klein");
    // The messages are compared letter by letter, so their wording, language and punctuation are
    // part of what the functions promise.
    EXPECT_EQ(Refusal([] { GammaContinuedFraction(1e18L, 1e18L + 1); }),
              "error in gcf - a te groot, itmax te klein");
    EXPECT_EQ(Refusal([] { BetaContinuedFraction(1e18L, 1e18L, 0.5L); }),
              "Error: a of b te groot, of itmax te klein in betacf.");
    // The refusal reaches the callers of the distribution functions unchanged.
    EXPECT_EQ(Refusal([] { GammaQ(1e15L, 1e15L - 1); }), "error in gser: a te groot, itmax te klein");
}

// ---------------------------------------------------------------- normal distribution

TEST(GammaAndNormal, NormalAgreesWithBoost) {
    bm::normal_distribution<ld> z;
    // 0.25 is exact in binary, so the 305 points do not drift and both 0 and 38 are really
    // reached.
    for (ld x = -38; x <= 38; x += 0.25L) {
        SCOPED_TRACE(Where(x));
        // The complement is computed as a tail of its own. 1 - cdf would have no correct digits
        // left beyond about 9, where the tail is smaller than the spacing of long doubles near 1.
        EXPECT_AGREES(NormalUpperTail(x), bm::cdf(bm::complement(z, x)));
        EXPECT_AGREES(NormalCdf(x), bm::cdf(z, x));
        EXPECT_AGREES(StandardNormalDensity(x), bm::pdf(z, x));
    }
    for (ld x : {-2.9L, 1e-12L, 2.999L, 3.0L, 3.0001L, 13.5L, 100.0L}) {
        SCOPED_TRACE(Where(x));
        EXPECT_AGREES(NormalUpperTail(x), bm::cdf(bm::complement(z, x)));
    }
}

TEST(GammaAndNormal, NormalIsNotCutOffBeyondFive) {
    bm::normal_distribution<ld> z;
    EXPECT_EQ(NormalUpperTail(0), 0.5L);
    EXPECT_AGREES(NormalUpperTail(5.01L), bm::cdf(bm::complement(z, 5.01L)));  // about 2.7e-7, not 0
    EXPECT_AGREES(NormalCdf(-5.01L), bm::cdf(z, -5.01L));
    // The tail of about 2.7e-7 on the other side has to stay visible in the complement.
    EXPECT_LT(NormalUpperTail(-5.01L), 1);
    EXPECT_AGREES(StandardNormalDensity(6), bm::pdf(z, 6.0L));
    EXPECT_AGREES(NormalUpperTail(13.5L), bm::cdf(bm::complement(z, 13.5L)));  // about 7e-42
    EXPECT_EQ(NormalUpperTail(200), 0);  // underflows quietly
    EXPECT_EQ(NormalCdf(200), 1);
    // Far out the continued fraction's terms grow past 1e300 (beyond 1e150) and past the bound
    // where they are scaled down (beyond about 1e500): the tails stay 0 and 1 on both sides.
    for (ld x : {1e149L, 1e151L, 1e200L, 1e600L, 1e1200L}) {
        SCOPED_TRACE(Where(x));
        EXPECT_EQ(NormalUpperTail(x), 0);
        // The upper tail at -x must be 1 when the one at x has gone to 0, and the two calls of
        // NormalCdf mirror this.
        EXPECT_EQ(NormalUpperTail(-x), 1);
        EXPECT_EQ(NormalCdf(-x), 0);
        EXPECT_EQ(NormalCdf(x), 1);
    }
}

TEST(GammaAndNormal, NormalQuantiles) {
    bm::normal_distribution<ld> z;
    for (ld p : {1e-300L, 1e-100L, 1e-20L, 1e-9L, 1e-5L, 0.001L, 0.025L, 0.1L, 0.3L, 0.49L, 0.4999999L, 0.5000001L,
                 0.6L, 0.9L, 0.975L, 0.999999L, 1 - 1e-15L}) {
        SCOPED_TRACE(Where(p));
        EXPECT_AGREES(NormalQuantile(p), bm::quantile(z, p));
        // The rough quantile is judged by its absolute error, as a relative one has no meaning
        // near 0.5, where the quantile passes through 0.
        EXPECT_NEAR(double(NormalQuantileRough(p)), double(bm::quantile(z, p)), 0.00045);
    }
    EXPECT_EQ(NormalQuantile(0.5L), 0);
    EXPECT_EQ(NormalQuantileRough(0.5L), 0);
    // Below -5 the bracket no longer collapses to two zeros: the refined value is returned.
    EXPECT_NEAR(double(NormalQuantile(1e-9L)), -5.997807015, 1e-8);
    // The two functions refuse the same values with different texts, ZET and ZET1, so a message
    // shows which of them was called.
    for (ld bad : {0.0L, 1.0L, -1.0L, 1.5L}) {
        EXPECT_EQ(Refusal([&] { NormalQuantile(bad); }), "Error: argument ZET() niet in <0,1>.");
        EXPECT_EQ(Refusal([&] { NormalQuantileRough(bad); }), ":argument ZET1() niet in <0,1>.");
    }
}

TEST(GammaAndNormal, NormalIntegralIsAs66) {
    // The second method is good to about 1e-10 relatively up to 18.66, and 0 beyond.
    bm::normal_distribution<ld> z;
    for (ld x : {-7.5L, -3.0L, -1.0L, 0.0L, 0.5L, 1.28L, 1.3L, 3.0L, 7.5L, 13.0L, 18.0L}) {
        SCOPED_TRACE(Where(x));
        ld up = bm::cdf(bm::complement(z, x));
        // The upper tail is compared by its ratio, since at 18 it is far below any absolute bound
        // one could set. The lower one is close to 1 for most of these x and is compared by
        // difference.
        EXPECT_NEAR(double(NormalIntegral(x, true) / up), 1, 1e-9);
        EXPECT_NEAR(double(NormalIntegral(x, false)), double(1 - up), 1e-10);
    }
    EXPECT_EQ(NormalIntegral(19, true), 0);
    // The lower integral is already exactly 1 at 8, while the upper one still gives digits at 18.
    EXPECT_EQ(NormalIntegral(8, false), 1);
    EXPECT_EQ(NormalIntegral(-8, true), 1);
}

// ---------------------------------------------------------------- t, chi-square and F

TEST(GammaAndNormal, StudentTAgreesWithBoost) {
    // One degree of freedom is the Cauchy distribution, whose tails are so heavy that t = 10000
    // still leaves about 0.00003.
    for (int df : {1, 2, 3, 5, 10, 30, 100, 1000, 100000})
        for (ld t : {-50.0L, -3.0L, -1.0L, -0.01L, 0.0L, 1e-7L, 0.5L, 1.0L, 2.0L, 3.0L, 10.0L, 100.0L, 1e4L}) {
            SCOPED_TRACE(Where(df, t));
            bm::students_t_distribution<ld> T(df);
            EXPECT_AGREES(StudentTUpperTail(df, t), bm::cdf(bm::complement(T, t)));
            EXPECT_AGREES(StudentTDensity(df, t), bm::pdf(T, t));
        }
}

TEST(GammaAndNormal, StudentTQuantilesAgreeWithBoost) {
    for (int df : {1, 2, 3, 5, 10, 30, 100, 1000})
        for (ld p : {1e-12L, 1e-6L, 0.001L, 0.025L, 0.1L, 0.3L, 0.45L, 0.499L, 0.4999999L, 0.5000001L, 0.51L, 0.9L,
                     0.975L, 1 - 1e-9L}) {
            SCOPED_TRACE(Where(df, p));
            bm::students_t_distribution<ld> T(df);
            EXPECT_AGREES(StudentTUpperQuantile(df, p), bm::quantile(bm::complement(T, p)));
        }
}

TEST(GammaAndNormal, StudentTQuantileEdges) {
    // With one degree of freedom P(T > 1) is exactly a quarter.
    EXPECT_NEAR(double(StudentTUpperQuantile(1, 0.25L)), 1, 1e-15);
    EXPECT_NEAR(double(StudentTUpperQuantile(10, 0.025L)), 2.228, 0.0005);
    EXPECT_NEAR(double(StudentTUpperQuantile(10, 0.975L)), -2.228, 0.0005);
    // 0.5 is refused together with the ends, so a caller that may pass the median has to deal with
    // it before the call.
    for (ld bad : {0.5L, 0.0L, 1.0L, -0.1L})
        EXPECT_EQ(Refusal([&] { StudentTUpperQuantile(10, bad); }), "Error: argument Be() niet in <0,1>.");
}

TEST(GammaAndNormal, ChiSquareAgreesWithBoost) {
    for (int df : {1, 2, 3, 5, 10, 50, 100, 1000, 10000})
        for (ld f : {0.001L, 0.1L, 0.5L, 0.9L, 1.0L, 1.2L, 1.5L, 3.0L, 10.0L}) {
            // x is taken as a multiple of df, which is the mean, so the points lie on both sides
            // of the centre for every df in the list.
            ld x = df * f;
            SCOPED_TRACE(Where(df, x));
            bm::chi_squared_distribution<ld> C(df);
            ld want = bm::cdf(bm::complement(C, x));
            if (want < 1e-4000L) continue;
            EXPECT_AGREES(ChiSquareUpperTail(df, x), want);
            EXPECT_AGREES(ChiSquareDensity(df, x), bm::pdf(C, x));
        }
    // At 0 the density depends on df: 0 for 3, a half for 2 and infinite for 1, where MissingReal
    // takes its place.
    EXPECT_EQ(ChiSquareDensity(3, 0), 0);
    EXPECT_EQ(ChiSquareDensity(2, 0), 0.5L);
    EXPECT_EQ(ChiSquareDensity(1, 0), MissingReal);  // infinite there
    EXPECT_EQ(ChiSquareDensity(0, 1), MissingReal);
}

TEST(GammaAndNormal, FisherAgreesWithBoost) {
    struct Df {
        int df1, df2;
    };
    // The pairs hold few and many degrees of freedom on either side, such as 1000 over 20, since
    // swapping df1 and df2 gives another distribution.
    for (Df d : {Df{1, 1}, {1, 10}, {2, 2}, {3, 7}, {5, 12}, {10, 3}, {20, 100}, {100, 100}, {500, 500}, {1000, 20}})
        for (ld f : {1e-6L, 0.01L, 0.2L, 0.5L, 1.0L, 1.5L, 3.0L, 10.0L, 100.0L, 1e5L}) {
            SCOPED_TRACE(Where(d.df1, d.df2, f));
            bm::fisher_f_distribution<ld> F(d.df1, d.df2);
            ld want = bm::cdf(bm::complement(F, f));
            if (want < 1e-4000L) continue;
            EXPECT_AGREES(FisherUpperTail(d.df1, d.df2, f), want);
            EXPECT_AGREES(FisherDensity(d.df1, d.df2, f), bm::pdf(F, f));
        }
}

TEST(GammaAndNormal, ChiSquareAndFisherQuantilesAgreeWithBoost) {
    const ld ps[] = {1e-6L, 0.025L, 0.3L, 0.5L, 0.95L, 0.975L, 1 - 1e-9L};
    for (int df : {1, 2, 5, 19, 100, 1000})
        for (ld p : ps) {
            SCOPED_TRACE(Where(df, p));
            // These quantiles take the lower-tail probability, unlike StudentTUpperQuantile, so
            // Boost is called here without a complement.
            EXPECT_AGREES(ChiSquareQuantile(df, p), bm::quantile(bm::chi_squared_distribution<ld>(df), p));
        }
    struct Df {
        int df1, df2;
    };
    for (Df d : {Df{1, 1}, {1, 19}, {5, 14}, {14, 5}, {20, 100}, {500, 500}})
        for (ld p : ps) {
            SCOPED_TRACE(Where(d.df1, d.df2, p));
            EXPECT_AGREES(FisherQuantile(d.df1, d.df2, p), bm::quantile(bm::fisher_f_distribution<ld>(d.df1, d.df2), p));
        }
    // The points the two-population window starts its separators at.
    EXPECT_NEAR(double(ChiSquareQuantile(1, 0.025L)), 0.000982069, 1e-9);
    EXPECT_NEAR(double(ChiSquareQuantile(1, 0.975L)), 5.023886, 1e-6);
    // With one numerator degree of freedom F is the square of t: 2.093 for 19 degrees and 0.025 in
    // each tail, squared, is 4.3807.
    EXPECT_NEAR(double(FisherQuantile(1, 19, 0.95L)), 4.38075, 1e-5);
    for (ld bad : {0.0L, 1.0L, -1.0L}) {
        EXPECT_EQ(Refusal([&] { ChiSquareQuantile(3, bad); }), "Error: argument Be() niet in <0,1>.");
        EXPECT_EQ(Refusal([&] { FisherQuantile(3, 4, bad); }), "Error: argument Be() niet in <0,1>.");
    }
    // Zero degrees of freedom are refused with the same text as a wrong probability, so the
    // message does not tell the two apart.
    EXPECT_EQ(Refusal([&] { ChiSquareQuantile(0, 0.5L); }), "Error: argument Be() niet in <0,1>.");
    EXPECT_EQ(Refusal([&] { FisherQuantile(2, 0, 0.5L); }), "Error: argument Be() niet in <0,1>.");
}

// ---------------------------------------------------------------- binomial

TEST(GammaAndNormal, BinomialAgreesWithBoost) {
    for (int n : {1, 10, 100, 1000, 100000})
        for (ld p : {1e-6L, 0.01L, 0.3L, 0.5L, 0.9L}) {
            bm::binomial_distribution<ld> B(n, p);
            // The k lie at both ends and around the mean n p, where the sums are the longest or
            // the terms the largest. For a small n some of them coincide, which just repeats a
            // comparison.
            std::vector<int> ks = {0, 1, n / 4, int(n * p), int(n * p) + 1, n / 2, n - 1, n};
            for (int k : ks) {
                if (k < 0 || k > n) continue;
                SCOPED_TRACE(Where(n, p, k));
                ld point = bm::pdf(B, ld(k));
                // Each comparison has its own guard, because the point probability can be below
                // the range while the tail is not.
                if (point > 1e-4000L) {
                    EXPECT_AGREES(BinomialPointProbability(n, k, p), point);
                }
                // P(X >= k) is the complement of P(X <= k - 1). For k = 0 this would ask Boost
                // about -1, which it refuses, so the 1 is written out.
                ld upper = k == 0 ? 1 : bm::cdf(bm::complement(B, ld(k - 1)));
                if (upper > 1e-4000L) {
                    EXPECT_AGREES(BinomialUpperTail(n, k, p), upper);
                }
            }
        }
}

// The p run over 0 and 1 too, where a formula by logarithms would meet ln 0. At k = n the result
// is p to the power n, so 0 and 1 there.
TEST(GammaAndNormal, BinomialPointProbabilityEdges) {
    for (ld p : {0.0L, 0.2L, 0.7L, 1.0L}) {
        EXPECT_AGREES(BinomialPointProbability(12, 12, p), std::pow(p, 12));
        EXPECT_EQ(BinomialPointProbability(12, 13, p), 0);
        EXPECT_EQ(BinomialPointProbability(12, -1, p), 0);
    }
    EXPECT_EQ(BinomialPointProbability(0, 0, 0.4L), 1);
    // Whatever cannot be computed gives 0: bars and tables take it as a probability.
    EXPECT_EQ(BinomialPointProbability(10, 3, 1.5L), 0);
    EXPECT_EQ(BinomialPointProbability(10, 3, std::numeric_limits<ld>::quiet_NaN()), 0);
}

TEST(GammaAndNormal, BinomialCriticalValue) {
    // Against a search over P(X >= k) from Boost, also where the tail equals the level: there
    // both sides' last bits decide, so a tail within rounding of the level is at it.
    for (int n : {0, 1, 5, 20, 57, 400})
        for (ld p : {0.05L, 0.3L, 0.5L, 0.85L})
            for (ld alpha : {0.001L, 0.025L, 0.05L, 0.1L, 0.5L}) {
                SCOPED_TRACE(Where(n, p, alpha));
                bm::binomial_distribution<ld> B(n, p);
                // n + 1 means that no k from 0 to n has a tail at or below the level, and it stays
                // when the search finds nothing.
                int want = n + 1;
                for (int k = 0; k <= n; ++k)
                    if ((k == 0 ? 1 : bm::cdf(bm::complement(B, ld(k - 1)))) <= alpha * (1 + stats::RoundingTolerance)) {
                        want = k;
                        break;
                    }
                // -1 cannot be a probability, so a call that does not write tail is noticed.
                ld tail = -1;
                int got = BinomialCriticalValue(n, p, alpha, tail);
                if (want <= n) {
                    EXPECT_EQ(got, want);
                    EXPECT_AGREES(tail, want == 0 ? 1 : bm::cdf(bm::complement(B, ld(want - 1))));
                } else {
                    EXPECT_EQ(got, n + 1);
                    EXPECT_EQ(tail, 0);
                }
            }
    // Where the summed terms underflow or n is large the value comes from the halving alone; on
    // both sides of those borders it is the first k whose own tail is at most the level.
    for (int n : {999, 1000, 1001, 3000})
        for (ld p : {1e-5L, 0.004L, 0.5L, 0.9999L}) {
            SCOPED_TRACE(Where(n, p, 0.05L));
            const ld level = 0.05L * (1 + stats::RoundingTolerance);
            // The tail falls as k grows, which is what makes the halving valid. mid is always
            // below hi and so at most n; n + 1 is never evaluated and stands for not found.
            int lo = 0, hi = n + 1;  // the first k with P(X >= k) <= level, by halving on our own tails
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (BinomialUpperTail(n, mid, p) <= level)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            ld tail = -1;
            EXPECT_EQ(BinomialCriticalValue(n, p, 0.05L, tail), lo);
            EXPECT_EQ(tail, lo > n ? 0 : BinomialUpperTail(n, lo, p));
        }
    ld tail = -1;
    // P(X >= 14) is about 0.058 and above the level, P(X >= 15) is about 0.0207 and at most the
    // level, so 15 is the first.
    EXPECT_EQ(BinomialCriticalValue(20, 0.5L, 0.05L, tail), 15);
    EXPECT_NEAR(double(tail), 0.0207, 5e-5);
    // The same 15 serves for 0.025, and as p is a half the lower critical value is its mirror
    // image, 20 - 15 = 5.
    EXPECT_EQ(20 - BinomialCriticalValue(20, 0.5L, 0.025L, tail), 5);
    // Even P(X >= n) above the level: n + 1 with tail 0.
    EXPECT_EQ(BinomialCriticalValue(3, 0.9L, 0.5L, tail), 4);
    // 0.9 cubed is 0.729, which is above 0.5, so not even k = 3 qualifies.
    EXPECT_EQ(tail, 0);
    // A fault: n + 1 and the missing tail.
    EXPECT_EQ(BinomialCriticalValue(10, std::numeric_limits<ld>::quiet_NaN(), 0.05L, tail), 11);
    // 11 is also what a search without result would give for n = 10, so the tail alone tells a
    // fault from it.
    EXPECT_EQ(tail, MissingReal);
}

// ---------------------------------------------------------------- Poisson

TEST(GammaAndNormal, PoissonAgreesWithBoost) {
    for (ld lambda : {0.01L, 0.5L, 3.0L, 21.0L, 100.0L, 1000.0L, 1e5L})
        for (ld f : {0.0L, 0.2L, 0.5L, 0.9L, 1.0L, 1.1L, 1.5L, 2.5L, 10.0L}) {
            // From f = 1 on k is raised by one, which puts it just above the mean: for lambda 3
            // and f = 1 it is 4.
            int k = int(lambda * f) + (f >= 1 ? 1 : 0);
            SCOPED_TRACE(Where(lambda, k));
            bm::poisson_distribution<ld> P(lambda);
            ld point = bm::pdf(P, ld(k));
            if (point > 1e-4000L) {
                    EXPECT_AGREES(PoissonProbability(k, lambda), point);
                }
            ld upper = k == 0 ? 1 : bm::cdf(bm::complement(P, ld(k - 1)));
            if (upper < 1e-4000L) continue;
            EXPECT_AGREES(PoissonCumulativeExact(k, lambda), upper);
            // Despite the name both functions give the upper tail including k, P(X >= k), and not
            // P(X <= k).
            EXPECT_AGREES(PoissonCumulative(k, lambda), upper);
        }
}

TEST(GammaAndNormal, PoissonCumulativeIsExactAlsoAboveAThousand) {
    // k lambda > 1000 no longer takes the cube-root approximation, which is 19 % off here.
    bm::poisson_distribution<ld> P(21);
    ld exact = bm::cdf(bm::complement(P, 49.0L));
    EXPECT_AGREES(PoissonCumulative(50, 21), exact);
    EXPECT_NEAR(double(PoissonCumulativeApprox(50, 21) / exact), 1.19, 0.01);
    // Here k lambda is exactly 1000, the other side of the border named above: the function must
    // agree on both.
    EXPECT_AGREES(PoissonCumulative(50, 20), bm::cdf(bm::complement(bm::poisson_distribution<ld>(20), 49.0L)));
    EXPECT_EQ(PoissonCumulative(0, 3), 1);
    EXPECT_EQ(PoissonCumulativeExact(0, 3), 1);
    // A negative k asks for a certain event, so the tail is 1 as for k = 0.
    EXPECT_EQ(PoissonCumulativeExact(-2, 3), 1);
}

TEST(GammaAndNormal, PoissonApproximationNearItsCentre) {
    // The approximation itself, for callers that ask for it: within 0.1 % of the exact tail where
    // the tail is not small.
    for (int k : {900, 1000, 1050})
        EXPECT_NEAR(double(PoissonCumulativeApprox(k, 1000) / PoissonCumulativeExact(k, 1000)), 1, 1e-3) << k;
}

// ---------------------------------------------------------------- hypergeometric

TEST(GammaAndNormal, HypergeometricAgreesWithBoost) {
    struct Sizes {
        int N, D, n;
    };
    for (Sizes s : {Sizes{10, 3, 4}, {50, 12, 10}, {100, 50, 60}, {1000, 10, 500}, {1000, 900, 300}, {5000, 2500, 2500}}) {
        // Boost takes the marked items first, then the sample and then the population; our
        // functions take population, marked, sample and k.
        bm::hypergeometric_distribution<ld> H(s.D, s.n, s.N);
        // The sample must hold marked items when it is larger than the unmarked rest. For 100, 50
        // and 60 there are 50 unmarked, so at least 10 and at most 50 are marked. Boost refuses k
        // outside these bounds.
        int lo = std::max(0, s.D - (s.N - s.n)), hi = std::min(s.D, s.n);
        // About a dozen steps over the range: 208 at a time for 0 to 2500, and never less than 1,
        // since a step of 0 would not end the loop.
        for (int k = lo; k <= hi; k += std::max(1, (hi - lo) / 12)) {
            SCOPED_TRACE(Where(s.N, s.D, k));
            EXPECT_AGREES(HypergeometricProbability(s.N, s.D, s.n, k), bm::pdf(H, ld(k)));
            EXPECT_AGREES(HypergeometricLowerTail(s.N, s.D, s.n, k), bm::cdf(H, ld(k)));
            ld upper = k == lo ? 1 : bm::cdf(bm::complement(H, ld(k - 1)));
            EXPECT_AGREES(HypergeometricCumulative(s.N, s.D, s.n, k), upper);
        }
    }
}

TEST(GammaAndNormal, HypergeometricEdges) {
    // When all ten are marked and all ten are drawn there is one outcome, and the range of k is
    // the single value 10.
    EXPECT_EQ(HypergeometricProbability(10, 10, 10, 10), 1);
    EXPECT_EQ(HypergeometricCumulative(10, 10, 10, 10), 1);
    EXPECT_EQ(HypergeometricProbability(20, 8, 5, -1), 0);
    EXPECT_EQ(HypergeometricProbability(20, 8, 5, 6), 0);
    EXPECT_EQ(HypergeometricCumulative(20, 8, 5, -3), 1);
    EXPECT_EQ(HypergeometricCumulative(20, 8, 5, 6), 0);
    // 2 of the 20 are unmarked, so a sample of 5 holds 3 marked ones or more. P(X >= 2) is then
    // exactly 1 and P(X <= 2) exactly 0.
    EXPECT_EQ(HypergeometricCumulative(20, 18, 5, 2), 1);  // at least 3 marked in every sample
    EXPECT_EQ(HypergeometricLowerTail(20, 18, 5, 2), 0);
    // Terms far below e^-88 still count.
    ld far = bm::cdf(bm::complement(bm::hypergeometric_distribution<ld>(200, 1000, 2000), 194.0L));
    EXPECT_LT(far, 1e-40L);
    EXPECT_AGREES(HypergeometricCumulative(2000, 200, 1000, 195), far);
    // Sizes that cannot be.
    EXPECT_EQ(HypergeometricProbability(5, 10, 3, 1), MissingReal);
    // A sample of 7 from 5 items. Impossible sizes give MissingReal, whereas an impossible k with
    // proper sizes gives 0 or 1.
    EXPECT_EQ(HypergeometricCumulative(5, 2, 7, 1), MissingReal);
    EXPECT_EQ(HypergeometricLowerTail(-1, 0, 0, 0), MissingReal);
}

// ---------------------------------------------------------------- studentized range

// The reference: P(Q <= q) and P(Q > q) as double integrals by Boost's Gauss-Kronrod rule over
// s = S / sigma (chi density from Boost) and z (Boost's normal distribution).
struct RangeReference {
    // Both tails are integrated separately, because a small upper tail could not be recovered as 1
    // - lower.
    ld lower, upper;
};

RangeReference StudentizedRangeReference(ld q, ld v, ld k) {
    namespace bq = boost::math::quadrature;
    bm::normal_distribution<ld> z;
    bm::chi_squared_distribution<ld> chi(v);
    // Range of k normal values for a known sigma: one of them is the largest, at x, and the other
    // k - 1 lie within w below it. That gives k phi(x) (Phi(x) - Phi(x - w))^(k-1), integrated
    // over x.
    auto inner = [&](ld w, bool upperTail) {
        auto f = [&](ld x) -> ld {
            ld phi = bm::pdf(z, x), cx = bm::cdf(z, x);
            if (upperTail) {
                ld r = bm::cdf(z, x - w) / cx;
                // The upper tail is the chance that at least one of the others lies more than w
                // below x. With r the chance for one, this is 1 - (1 - r)^(k-1); log1p and expm1
                // keep its digits when r is tiny. The min stops rounding from pushing r above 1,
                // where the logarithm would be NaN.
                return k * phi * std::pow(cx, k - 1) * -std::expm1((k - 1) * std::log1p(-std::min(r, ld(1))));
            }
            // When the middle of the interval lies above 0 both values of Phi are close to 1, so
            // the difference is taken between the upper tails, which keep their digits.
            ld d = x - w / 2 > 0 ? bm::cdf(bm::complement(z, x - w)) - bm::cdf(bm::complement(z, x))
                                 : cx - bm::cdf(z, x - w);
            // Rounding can leave a difference of 0 or just below it far out, and a negative base
            // would give NaN for a fractional power.
            return d > 0 ? k * phi * std::pow(d, k - 1) : 0;
        };
        return bq::gauss_kronrod<ld, 31>::integrate(f, -10.0L, 10.0L + w, 12, 1e-15L);
    };
    auto outer = [&](bool upperTail) {
        auto g = [&](ld s) -> ld {
            if (s <= 0) return 0;
            // v s^2 has the chi-square distribution with v degrees of freedom. The factor 2 v s is
            // the derivative of v s^2 and turns its density into that of s.
            return 2 * v * s * bm::pdf(chi, v * s * s) * inner(q * s, upperTail);
        };
        ld top = 1 + 14 / std::sqrt(v);
        // s has a standard deviation of about 1/sqrt(2v), so 14/sqrt(v) is some twenty deviations
        // to each side of 1. For v = 200 the integral runs from 0.01 to 1.99. Narrow limits matter
        // for a large v, as the rule could otherwise step over the peak.
        ld lo = v < 10 ? 0 : std::max(ld(0), 1 - 14 / std::sqrt(v));
        return bq::gauss_kronrod<ld, 31>::integrate(g, lo, v < 5 ? 60 : top, 12, 1e-14L);
    };
    return {outer(false), outer(true)};
}

TEST(GammaAndNormal, StudentizedRangeAgreesWithQuadrature) {
    struct Case {
        ld q, df, groups;
    };
    for (Case c : {Case{2, 1, 2}, {3.5L, 2, 3}, {0.5L, 5, 5}, {3, 10, 3}, {4.5L, 20, 10}, {8, 60, 2}, {5, 60, 20},
                   {3.3L, 120, 4}, {6, 200, 5}, {2.5L, 1000, 3}, {12, 30, 4}}) {
        SCOPED_TRACE(Where(c.q, c.df, c.groups));
        RangeReference want = StudentizedRangeReference(c.q, c.df, c.groups);
        // -1 makes sure that the 0 below was written by the call.
        int32_t fault = -1;
        EXPECT_AGREES(StudentizedRangeCdf(c.q, c.df, c.groups, fault), want.lower);
        EXPECT_EQ(fault, 0);
        EXPECT_AGREES(StudentizedRangeUpperTail(c.q, c.df, c.groups), want.upper);
    }
    // Two groups: Q = sqrt(2) |T|.
    EXPECT_AGREES(StudentizedRangeUpperTail(3, 7, 2), 2 * StudentTUpperTail(7, 3 / std::sqrt(2.0L)));
}

TEST(GammaAndNormal, StudentizedRangeFaults) {
    int32_t fault = -1;
    EXPECT_EQ(StudentizedRangeCdf(3, 10, 1.5L, fault), 0);
    EXPECT_EQ(fault, 1);
    EXPECT_EQ(StudentizedRangeCdf(3, 0.5L, 4, fault), 0);
    EXPECT_EQ(fault, 1);
    // A negative q is no fault: a range is never negative, so the probability is a true 0. The
    // fault number separates it from the zeros above.
    EXPECT_EQ(StudentizedRangeCdf(-1, 10, 4, fault), 0);
    EXPECT_EQ(fault, 0);
    // The upper tail has no fault argument and answers 1 instead, so a test built on it does not
    // become significant by bad input.
    EXPECT_EQ(StudentizedRangeUpperTail(3, 10, 1), 1);
    EXPECT_EQ(StudentizedRangeUpperTail(std::numeric_limits<ld>::quiet_NaN(), 10, 4), 1);
    EXPECT_EQ(StudentizedRangeUpperTail(0, 10, 4), 1);
}

// The tabled tail against the direct sum, over the q where it falls from 1 to below 1e-200: to
// 1e-13 where the figure shows and relatively to 1e-9 in the far tail.
TEST(GammaAndNormal, TabledStudentizedRangeAgreesWithTheDirectSum) {
    struct Case {
        ld df, groups;
    };
    for (Case c : {Case{1, 2}, {2, 3}, {9, 3}, {16, 5}, {60, 10}, {10000, 100}, {20, 1000}, {100000, 1001}}) {
        // For few tails and, tabled along q as well, for a million.
        const tstudentizedrangetail tail(c.df, c.groups), many(c.df, c.groups, 1000000);
        // Fewer q for 1000 means, whose direct sums are long.
        const ld step = c.df < 5 ? 2.7L : c.groups > 100 ? 1.3L : 0.37L;
        // q starts at 0, where the tail is 1. The step gives 122 values of q for most cases, 35
        // for many groups and 17 for few degrees of freedom.
        for (ld q = 0; q < 45; q += step) {
            SCOPED_TRACE(Where(q, c.df, c.groups));
            const ld want = StudentizedRangeUpperTail(q, c.df, c.groups);
            for (const ld got : {tail(q), many(q)}) {
                // The absolute bound holds for every q. The relative one is asked just above
                // 1e-200, which also keeps a want of 0 out of the division.
                EXPECT_NEAR(double(got), double(want), 1e-13);
                if (want > 1e-200) {
                    EXPECT_LT(double(std::fabs(got / want - 1)), 1e-9);
                }
            }
        }
    }
}

TEST(GammaAndNormal, TabledStudentizedRangeFaultsAsTheDirectSum) {
    // What the direct sum gives 1 for, the table does too, and a tail past its last step is 0.
    EXPECT_EQ(tstudentizedrangetail(10, 1)(3), 1);
    // Bad sizes do not throw in the constructor; the object is usable and answers 1 when it is
    // called.
    EXPECT_EQ(tstudentizedrangetail(0.5L, 4)(3), 1);
    EXPECT_EQ(tstudentizedrangetail(std::numeric_limits<ld>::quiet_NaN(), 4)(3), 1);
    const tstudentizedrangetail tail(10, 4);
    EXPECT_EQ(tail(0), 1);
    EXPECT_EQ(tail(-1), 1);
    EXPECT_EQ(tail(std::numeric_limits<ld>::quiet_NaN()), 1);
    // Infinity counts as bad input and gives 1, although a large finite q past the end of the
    // table gives 0 below.
    EXPECT_EQ(tail(std::numeric_limits<ld>::infinity()), 1);
    EXPECT_EQ(tstudentizedrangetail(10000, 4)(200), 0);
    EXPECT_EQ(tstudentizedrangetail(10000, 4, 1000000)(200), 0);
    EXPECT_EQ(tstudentizedrangetail(10, 4, 1000000)(0), 1);
}

// ---------------------------------------------------------------- helpers and faults

TEST(GammaAndNormal, SmallHelpers) {
    // Zero to any of these powers is 0, so 0^0 differs from std::pow, which gives 1.
    EXPECT_EQ(RealPower(0, 0), 0);
    EXPECT_EQ(RealPower(0, -1), 0);
    EXPECT_NEAR(double(RealPower(2, 10)), 1024, 1e-12);
    // The smaller of p and 1 - p is doubled: 0.2 gives 0.4, 0.9 gives 2 * 0.1, and the largest
    // result is 1 at a half.
    EXPECT_EQ(TwoSidedProbability(0.2L), 0.4L);
    EXPECT_EQ(TwoSidedProbability(0.5L), 1);
    EXPECT_NEAR(double(TwoSidedProbability(0.9L)), 0.2, 1e-18);
    EXPECT_TRUE(NotConverged(1e-10L, 1, 1.0001L));
    // The two differ by 1e-41, or 1e-11 of their size, which is below the bound of 1e-10. They
    // would pass an absolute check whatever their ratio, so the relative measure is what counts
    // for small values.
    EXPECT_FALSE(NotConverged(1e-10L, 1e-30L, 1.00000000001e-30L));  // relative
    EXPECT_TRUE(NotConverged(1e-10L, -0.5L, 0.5L));                  // opposite signs: absolute...
    EXPECT_FALSE(NotConverged(1e-10L, 0, 1e-11L));                    // ...as with a zero
}

TEST(GammaAndNormal, CountAxisMaximum) {
    struct Case {
        int n;
        ld p;
        int want;
    };
    // The axis may end above n, as 30 for 29, or well below it, as 75 for 100 trials at a half.
    // With 4 or even 0 trials it still reaches 5.
    for (Case c : {Case{29, 0.3L, 30}, {4, 0.5L, 5}, {0, 0.5L, 5}, {100, 0.5L, 75}, {1000, 0.9L, 1000},
                   {100, 0.1L, 100}, {200, 0.5L, 150}, {30, 0.5L, 25}}) {
        EXPECT_EQ(CountAxisMaximum(c.n, c.p), c.want) << c.n << " " << double(c.p);
    }
    EXPECT_EQ(CountAxisMaximum(100, 1.5L), MissingInteger);
}

TEST(GammaAndNormal, FloatingPointFaultsGiveTheMissingValue) {
    const ld nan = std::numeric_limits<ld>::quiet_NaN();
    EXPECT_EQ(RealPower(-2, 0.5L), MissingReal);
    // The largest long double is about 1e4932, so ten to the power of a million overflows and must
    // not come back as an infinity.
    EXPECT_EQ(RealPower(10, 1e6L), MissingReal);  // overflow
    EXPECT_EQ(PoissonProbability(3, 0), MissingReal);
    EXPECT_EQ(PoissonProbability(3, -1), MissingReal);
    EXPECT_EQ(GammaSeries(0, 1), MissingReal);
    EXPECT_EQ(StudentTUpperTail(0, 0), MissingReal);
    EXPECT_EQ(FisherUpperTail(0, 0, 1), MissingReal);
    // A NaN argument comes out as MissingReal. A caller can compare with that, whereas a NaN is
    // unequal even to itself and would slip through such a check.
    EXPECT_EQ(NormalUpperTail(nan), MissingReal);
    EXPECT_EQ(IncompleteBeta(nan, 2, 3), MissingReal);
    EXPECT_EQ(GammaQ(2, nan), MissingReal);
    EXPECT_EQ(LogGamma(nan), MissingReal);
    EXPECT_EQ(StudentTDensity(0, 1), MissingReal);
    EXPECT_EQ(StudentTUpperQuantile(0, 0.1L), MissingReal);
}

}  // namespace
