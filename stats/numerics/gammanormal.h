// The numerical library of the statistics programs: the logarithm of the gamma function, the
// incomplete beta and gamma functions, and on them the point probabilities, tails and quantiles of
// the normal, Student's t, chi-square, F, binomial, Poisson and hypergeometric distributions, the
// studentized range and a few helpers for critical values and axes. No state, no windows.
//
// All arithmetic is extended precision except the studentized range (doubles).
//
// Two kinds of failure reach a caller:
//  - the library's own refusals (a probability outside (0, 1) given to a quantile, a series or
//    continued fraction that does not converge) throw stats::math_error with the message the
//    program shows;
//  - a floating-point fault (logarithm of zero or of a negative number, division by zero,
//    overflow) never escapes as an exception or as an infinity or NaN: a real result becomes
//    MissingReal, an integer result the value its comment gives. An underflow quietly gives 0.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "stats/app/globals.h"

namespace stats {

using rtl::extended;

// A refusal of the numerical library; what() is the text the window's error display shows.
struct math_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// True while a and b still differ by more than the tolerance: relatively when both have the same
// sign (the larger magnitude over the smaller, minus 1), absolutely otherwise.
bool NotConverged(extended tolerance, extended a, extended b);

// base^exponent as exp(exponent ln base); exactly 0 when base = 0 whatever the exponent.
// A negative base is a fault (MissingReal).
extended RealPower(extended base, extended exponent);

// ln |Gamma(x)|; MissingReal at 0 and the negative integers.
extended LogGamma(extended x);
// LogGamma(x + 1) when x > 1, else 0.
extended LogFactorial(extended x);

// ---------------------------------------------------------------- normal distribution
// exp(-x^2/2) / sqrt(2 pi) for every x (it underflows to 0 far out, it is never cut off).
extended StandardNormalDensity(extended x);
// P(Z > x), computed down to the underflow of extended reals (about |x| = 150).
extended NormalUpperTail(extended x);
// P(Z <= x); the lower tail is computed as the upper tail of -x, so it keeps its digits.
extended NormalCdf(extended x);
// A rational approximation (error below 0.00045) of the z with P(Z <= z) = p; throws
// ":argument ZET1() niet in <0,1>." unless 0 < p < 1.
extended NormalQuantileRough(extended p);
// The z with P(Z <= z) = p, refined from the rough value; throws
// "Error: argument ZET() niet in <0,1>." unless 0 < p < 1.
extended NormalQuantile(extended p);
// P(Z > x) when upper, else P(Z <= x), by a second, shorter method (algorithm AS 66: about 1e-10
// relative up to |x| = 18.66; the upper tail is 0 beyond).
extended NormalIntegral(extended x, bool upper);

// ---------------------------------------------------------------- beta family
// The beta density with shapes a, b at x; 0 unless 0 < x < 1, a >= 0 and b >= 0.
extended BetaDensity(extended x, extended a, extended b);
// The regularised incomplete beta function I_x(a, b): 0 for x <= 0 or b <= 0, 1 for x >= 1 and,
// as its limit, for a <= 0 (so P(X >= 0) of a binomial is 1).
extended IncompleteBeta(extended x, extended a, extended b);
// The continued fraction of the incomplete beta function; throws
// "Error: a of b te groot, of itmax te klein in betacf." when it does not converge.
extended BetaContinuedFraction(extended a, extended b, extended x);
// The x in (0, 1) with 1 - I_x(a, b) = prob; throws "Error: argument Be() niet in <0,1>." unless
// 0 < prob < 1.
extended InverseBetaUpper(extended prob, extended a, extended b);

// ---------------------------------------------------------------- gamma family
// Lower and upper regularised incomplete gamma functions P(a, x) and Q(a, x).
// For a <= 0, P = Q = 0; for x < 0, P = 0 and Q = 1; for x = 0, P = 0 and Q = 1.
extended GammaP(extended a, extended x);
extended GammaQ(extended a, extended x);
// The series and the continued fraction behind them; they throw
// "error in gser: a te groot, itmax te klein" and "error in gcf - a te groot, itmax te klein"
// when they do not converge.
extended GammaSeries(extended a, extended x);
extended GammaContinuedFraction(extended a, extended x);
// GammaP(shape, rate x) and GammaQ(shape, rate x).
extended GammaLowerTail(extended x, extended shape, extended rate);
extended GammaUpperTail(extended x, extended shape, extended rate);

// ---------------------------------------------------------------- chi-square, t and F
// P(chi^2 > x) with df degrees of freedom: 0 for df <= 0, otherwise 1 at x = 0 and below.
extended ChiSquareUpperTail(int32_t df, extended x);
// P(T > t) with df degrees of freedom.
extended StudentTUpperTail(int32_t df, extended t);
// The t with P(T > t) = p (negative for p > 0.5); throws "Error: argument Be() niet in <0,1>."
// for p = 0.5 and for p outside (0, 1).
extended StudentTUpperQuantile(int32_t df, extended p);
// P(F > f) with df1 (numerator) and df2 (denominator) degrees of freedom.
extended FisherUpperTail(int32_t df1, int32_t df2, extended f);
// The x with P(X <= x) = p of chi-square with df degrees of freedom and of F with df1 and df2;
// they throw "Error: argument Be() niet in <0,1>." unless 0 < p < 1 and the degrees of freedom
// are at least 1.
extended ChiSquareQuantile(int32_t df, extended p);
extended FisherQuantile(int32_t df1, int32_t df2, extended p);
// The densities; MissingReal for degrees of freedom below 1, 0 below x = 0 for chi-square and F.
extended StudentTDensity(int32_t df, extended t);
extended ChiSquareDensity(int32_t df, extended x);
extended FisherDensity(int32_t df1, int32_t df2, extended x);

// ---------------------------------------------------------------- binomial
// P(X = k) for X binomial(n, p); 0 for k < 0 or k > n. Never fails: a computation that cannot
// be done gives 0.
extended BinomialPointProbability(int32_t n, int32_t k, extended p);
// P(X >= k) for X binomial(n, p): 1 for k <= 0, 0 for k > n.
extended BinomialUpperTail(int32_t n, int32_t k, extended p);
// The smallest k with P(X >= k) <= alpha for X binomial(n, p), n + 1 (tail 0) when there is none;
// tail receives P(X >= k). A tail within rounding of alpha counts as alpha. A floating-point fault gives n + 1 with tail MissingReal.
int32_t BinomialCriticalValue(int32_t n, extended p, extended alpha, extended& tail);

// ---------------------------------------------------------------- Poisson
// P(X = k) for X Poisson with mean lambda (lambda > 0).
extended PoissonProbability(int32_t k, extended lambda);
// P(X >= k), exact through the incomplete gamma function; the cube-root normal approximation
// only where the exact computation cannot converge.
extended PoissonCumulative(int32_t k, extended lambda);
// P(X >= k) by the incomplete gamma function (1 for k = 0).
extended PoissonCumulativeExact(int32_t k, extended lambda);
// P(X >= k) by the cube-root (Wilson-Hilferty) normal approximation.
extended PoissonCumulativeApprox(int32_t k, extended lambda);

// ---------------------------------------------------------------- hypergeometric
// n units drawn without replacement from N of which D are marked; X the marked units drawn.
// Impossible parameters (a negative size, D > N or n > N) give MissingReal.
extended HypergeometricProbability(int32_t N, int32_t D, int32_t n, int32_t k);  // P(X = k)
extended HypergeometricCumulative(int32_t N, int32_t D, int32_t n, int32_t k);   // P(X >= k)
extended HypergeometricLowerTail(int32_t N, int32_t D, int32_t n, int32_t k);    // P(X <= k)

// ---------------------------------------------------------------- other helpers
// 2 p when p < 0.5, else 2 (1 - p).
extended TwoSidedProbability(extended p);
// A round upper bound for an axis of counts out of n trials with probability p; MissingInteger
// when it cannot be computed (p outside [0, 1], overflow).
int32_t CountAxisMaximum(int32_t n, extended p);

// ---------------------------------------------------------------- studentized range
// P(Q <= q) for the range of `groups` means with df degrees of freedom, in doubles (to about
// 1e-12). fault = 1 when df < 1 or groups < 2 (probability 0); a floating-point fault inside also
// sets fault = 1 with probability 0. q < 0 gives 0.
extended StudentizedRangeCdf(extended q, extended df, extended groups, int32_t& fault);
// P(Q > q), summed directly so that small p-values keep their digits; 1 where
// StudentizedRangeCdf reports a fault.
extended StudentizedRangeUpperTail(extended q, extended df, extended groups);

// StudentizedRangeUpperTail for one df and number of means, for many q (the pairs of a post-hoc
// comparison): the inner integral over the normal is tabled once and each tail sums the outer one
// over it. It agrees with the direct sum within 3e-14 (relatively 2e-10 out to 1e-200);
// making the table costs about as much as 10 to 60 direct tails. For more than 5000 `tails` (the
// number of calls to come) the tails are tabled along q too, and each costs a few multiplications.
class tstudentizedrangetail {
public:
    tstudentizedrangetail(extended df, extended groups, int64_t tails = 0);
    ~tstudentizedrangetail();
    tstudentizedrangetail(const tstudentizedrangetail&) = delete;
    tstudentizedrangetail& operator=(const tstudentizedrangetail&) = delete;
    extended operator()(extended q) const;

private:
    struct ttables;
    double df_, groups_;
    std::unique_ptr<ttables> tables_;
};

}  // namespace stats
