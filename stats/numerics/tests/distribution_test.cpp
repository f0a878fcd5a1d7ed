// The distribution object: every kind against Boost.Math, the peak and plotting scale, the texts
// and the 51-byte record.
#include "stats/numerics/distribution.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/tests/editionswitch.h"
#include "stats/numerics/gammanormal.h"
#include "stats/numerics/tests/boostagreement.h"

namespace {

using namespace stats;
namespace bm = boost::math;
using ld = long double;

// Builds a distribution from its stored fields, whose meaning depends on the kind. The binomial
// has n in int1 and p in real1, the hypergeometric its population, subgroup and sample in int1 to
// int3, and F its numerator and denominator degrees of freedom in int1 and int2. colour, real3 and
// filled keep their defaults.
tverdeling Make(int32_t kind, int32_t i1, int32_t i2, int32_t i3, ld r1, ld r2 = 0) {
    tverdeling d;
    d.kind = kind;
    d.int1 = i1;
    d.int2 = i2;
    d.int3 = i3;
    d.real1 = r1;
    d.real2 = r2;
    return d;
}

// A continuous kind: P(X <= x), density, mean and standard deviation at the given points.
template <class Dist>
void CompareContinuous(const tverdeling& d, const Dist& ref, std::initializer_list<ld> xs) {
    for (ld x : xs) {
        SCOPED_TRACE("x = " + std::to_string(double(x)));
        // EXPECT_AGREES compares relative differences, 1e-9 or 1e-6 where the reference is below
        // 1e-10, so a tail that came out as plain 0 would fail as well. Only a reference of 0 is
        // compared absolutely.
        EXPECT_AGREES(d.Cumulative(x), bm::cdf(ref, x));
        EXPECT_AGREES(d.Density(x), bm::pdf(ref, x));
    }
}

// A discrete kind whose values are Boost's plus shift (the geometric counts trials, Boost the
// failures before the first success).
template <class Dist>
void CompareDiscrete(const tverdeling& d, const Dist& ref, std::initializer_list<int> rs, int shift = 0) {
    for (int r : rs) {
        SCOPED_TRACE("r = " + std::to_string(r));
        EXPECT_AGREES(d.Cumulative(r), bm::cdf(ref, ld(r - shift)));
        // Cumulative drops the fraction while Density takes the nearest whole value. Adding 0.75
        // tells the two apart, as rounding would move on to r + 1.
        EXPECT_AGREES(d.Cumulative(r + 0.75L), bm::cdf(ref, ld(r - shift)));  // Trunc
        EXPECT_AGREES(d.Density(r), bm::pdf(ref, ld(r - shift)));
        EXPECT_AGREES(d.Density(r + 0.25L), bm::pdf(ref, ld(r - shift)));  // Round
    }
}

template <class Dist>
void CompareMoments(const tverdeling& d, const Dist& ref, ld meanShift = 0) {
    EXPECT_AGREES(d.Mean(), bm::mean(ref) + meanShift);
    EXPECT_AGREES(d.StandardDeviation(), bm::standard_deviation(ref));
}

// ---------------------------------------------------------------- every kind against Boost

TEST(Distribution, NormalAgreesWithBoost) {
    auto d = Make(distkind::Normal, 0, 0, 0, 3, 2);
    bm::normal_distribution<ld> ref(3, 2);
    CompareContinuous(d, ref, {-57, -10, -1, 2.5L, 3, 4, 7, 13, 14, 63});
    CompareMoments(d, ref);
}

TEST(Distribution, BinomialAgreesWithBoost) {
    auto d = Make(distkind::Binomial, 20, 0, 0, 0.3L);
    bm::binomial_distribution<ld> ref(20, 0.3L);
    CompareDiscrete(d, ref, {0, 1, 4, 6, 11, 19});
    CompareMoments(d, ref);
    auto wide = Make(distkind::Binomial, 200, 0, 0, 0.3L);
    CompareDiscrete(wide, bm::binomial_distribution<ld>(200, 0.3L), {2, 30, 60, 120});  // tails of 1e-27
}

TEST(Distribution, HypergeometricAgreesWithBoost) {
    auto d = Make(distkind::Hypergeometric, 50, 12, 10, 0);
    // Boost takes subgroup, sample, population, here 12, 10 and 50; the object's fields have the
    // population first.
    bm::hypergeometric_distribution<ld> ref(12, 10, 50);
    CompareDiscrete(d, ref, {0, 1, 2, 3, 5, 7, 9});
    CompareMoments(d, ref);
}

TEST(Distribution, GeometricAgreesWithBoost) {
    auto d = Make(distkind::Geometric, 0, 0, 0, 0.2L);
    bm::geometric_distribution<ld> ref(0.2L);
    // The last argument is the shift: trial r here is r - 1 failures for Boost, and the mean is 1
    // larger for the same reason.
    CompareDiscrete(d, ref, {1, 2, 5, 20, 150}, 1);
    CompareMoments(d, ref, 1);
    auto rare = Make(distkind::Geometric, 0, 0, 0, 1e-12L);  // 1 - (1 - p)^r keeps its digits
    // Three trials at 1e-12 succeed with a probability near 3e-12. Boost gets 2.0 because a
    // success within three trials allows at most two failures first.
    EXPECT_AGREES(rare.Cumulative(3), bm::cdf(bm::geometric_distribution<ld>(1e-12L), 2.0L));
}

TEST(Distribution, PoissonAgreesWithBoost) {
    auto d = Make(distkind::Poisson, 0, 0, 0, 4.5L);
    bm::poisson_distribution<ld> ref(4.5L);
    CompareDiscrete(d, ref, {0, 1, 3, 4, 5, 9, 30});
    CompareMoments(d, ref);
    auto big = Make(distkind::Poisson, 0, 0, 0, 100);
    CompareDiscrete(big, bm::poisson_distribution<ld>(100), {30, 100, 180});
}

TEST(Distribution, ExponentialAgreesWithBoost) {
    auto d = Make(distkind::Exponential, 0, 0, 0, 2);  // the rate
    bm::exponential_distribution<ld> ref(2);
    CompareContinuous(d, ref, {0, 1e-12L, 0.1L, 0.5L, 1, 3, 20});
    CompareMoments(d, ref);
}

TEST(Distribution, StudentTAgreesWithBoost) {
    auto d = Make(distkind::StudentT, 7, 0, 0, 0);
    bm::students_t_distribution<ld> ref(7);
    CompareContinuous(d, ref, {-1e4L, -30, -2, -0.1L, 0, 1e-8L, 1, 2.365L, 10});
    CompareMoments(d, ref);
}

TEST(Distribution, ChiSquareAgreesWithBoost) {
    auto d = Make(distkind::ChiSquare, 8, 0, 0, 0);
    bm::chi_squared_distribution<ld> ref(8);
    CompareContinuous(d, ref, {1e-5L, 0.01L, 1, 6, 8, 15.5L, 40, 200});
    CompareMoments(d, ref);
}

TEST(Distribution, FisherAgreesWithBoost) {
    auto d = Make(distkind::F, 5, 12, 0, 0);
    bm::fisher_f_distribution<ld> ref(5, 12);
    CompareContinuous(d, ref, {1e-5L, 0.01L, 0.3L, 1, 3.11L, 10, 1000});
    CompareMoments(d, ref);
}

TEST(Distribution, BetaAgreesWithBoost) {
    auto d = Make(distkind::Beta, 0, 0, 0, 2.5L, 4);
    bm::beta_distribution<ld> ref(2.5L, 4);
    CompareContinuous(d, ref, {1e-6L, 0.05L, 0.3L, 0.5L, 0.9L, 0.999999L});
    CompareMoments(d, ref);
    EXPECT_EQ(d.Cumulative(0), 0);
    EXPECT_EQ(d.Cumulative(1), 1);
}

// ---------------------------------------------------------------- the corrected readings

TEST(Distribution, StudentTDensityUsesItsDegreesOfFreedom) {
    // With 1 degree of freedom Student's t is the Cauchy distribution, whose density is 1 / (pi (1
    // + x^2)): 1 / pi at 0 and 1 / (10 pi) at 3. With a million it has nearly become the normal
    // one, and with 0 there is no distribution, so the result is MissingReal.
    auto d = Make(distkind::StudentT, 1, 0, 0, 0);
    EXPECT_AGREES(d.Density(0), 1 / 3.14159265358979323846L);
    EXPECT_AGREES(d.Density(3), 1 / (3.14159265358979323846L * 10));
    auto many = Make(distkind::StudentT, 1000000, 0, 0, 0);
    EXPECT_NEAR(double(many.Density(1)), double(StandardNormalDensity(1)), 1e-6);
    EXPECT_EQ(Make(distkind::StudentT, 0, 0, 0, 0).Density(1), MissingReal);
    EXPECT_EQ(Make(distkind::StudentT, 0, 0, 0, 0).Cumulative(1), MissingReal);
}

TEST(Distribution, BinomialDensityIsThePointProbability) {
    auto d = Make(distkind::Binomial, 10, 0, 0, 0.3L);
    EXPECT_AGREES(d.Density(2), 45 * 0.09L * std::pow(0.7L, 8));
    EXPECT_AGREES(d.Density(2.5L), d.Density(2));  // half to even
    EXPECT_AGREES(d.Density(3.5L), d.Density(4));
    EXPECT_AGREES(d.Density(10), std::pow(0.3L, 10));  // P(X = n), not 0
    EXPECT_EQ(d.Density(-1), 0);
    EXPECT_EQ(d.Density(11), 0);
    ld sum = 0;
    for (int r = 0; r <= 10; ++r) sum += d.Density(r);
    EXPECT_NEAR(double(sum), 1, 1e-15);
}

TEST(Distribution, ExponentialParameterIsTheRateEverywhere) {
    auto d = Make(distkind::Exponential, 0, 0, 0, 2);
    // For a rate of 2 the density starts at 2 and the mean and standard deviation are both 1 / 2.
    // A rate read as a mean would turn these around, so the checks tie the methods to one reading.
    EXPECT_EQ(d.Density(0), 2);
    EXPECT_AGREES(d.Density(1), 2 * std::exp(-2.0L));
    EXPECT_AGREES(d.Cumulative(2), 1 - std::exp(-4.0L));
    EXPECT_EQ(d.Cumulative(-1), 0);
    EXPECT_EQ(d.Density(-1), 0);
    EXPECT_EQ(d.Mean(), 0.5L);
    EXPECT_EQ(d.StandardDeviation(), 0.5L);
    ld peak = -1;
    d.PeakDensity(peak);
    EXPECT_EQ(peak, 2);
    EXPECT_EQ(DistributionDescription(d), "Mean =0.50");
    // A rate of 0 would mean dividing by 0 for the mean; MissingReal comes back instead and the
    // text shows nothing after the equals sign.
    auto none = Make(distkind::Exponential, 0, 0, 0, 0);
    EXPECT_EQ(none.Mean(), MissingReal);
    EXPECT_EQ(none.StandardDeviation(), MissingReal);
    EXPECT_EQ(DistributionDescription(none), "Mean =");
}

TEST(Distribution, ZeroStandardDeviationIsRefused) {
    tverdeling d;  // a new object: normal with mu = sigma = 0
    // The density and the cumulative need a positive sigma, while the mean does not depend on it
    // and stays 0.
    EXPECT_EQ(d.Density(0), MissingReal);
    EXPECT_EQ(d.Cumulative(0), MissingReal);
    EXPECT_EQ(d.Mean(), 0);
    ld peak = -1;
    d.PeakDensity(peak);
    EXPECT_EQ(peak, MissingReal);
    // Different start values show what PlotScale writes: the minimum is set to 0 even here, the
    // maximum is not touched.
    ld lo = -1, hi = 7;
    d.PlotScale(-3, 3, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 7);  // left as it was
    d.real2 = -1;
    EXPECT_EQ(d.Cumulative(1), MissingReal);
}

TEST(Distribution, PlotScaleKeepsTheStoredParameters) {
    auto d = Make(distkind::Hypergeometric, 20, 8, 5, 0);
    // PlotScale works out the most likely count, 8 x 5 / 20 = 2, for itself. The copy and the
    // saved record both show that nothing of this ends up in the object, whose unused real1 must
    // still be 0.
    const tverdeling before = d;
    ld lo = -1, hi = -1;
    d.PlotScale(0, 10, lo, hi);
    EXPECT_EQ(d, before);
    EXPECT_EQ(lo, 0);
    EXPECT_AGREES(hi, d.Density(2));  // Trunc(8 * 5 / 20)
    EXPECT_AGREES(hi, HypergeometricProbability(20, 8, 5, 2));
    stream::MemoryStream s;
    d.SaveToStream(s);
    s.Seek(0);
    EXPECT_EQ(tverdeling::CreateFromStream(s).real1, 0);
}

// ---------------------------------------------------------------- the Part's edge cases

TEST(Distribution, EdgeCases) {
    auto bin = Make(distkind::Binomial, 10, 0, 0, 0.3L);
    EXPECT_EQ(bin.Cumulative(10), 1);
    // Truncation goes toward 0, so -0.5 counts as 0 and the result is P(X = 0) = 0.7^10, about
    // 0.028. -1 stays below 0 and gives 0.
    EXPECT_AGREES(bin.Cumulative(-0.5L), 1 - IncompleteBeta(0.3L, 1, 10));  // Trunc(-0.5) = 0
    EXPECT_EQ(bin.Cumulative(-1), 0);

    auto geo = Make(distkind::Geometric, 0, 0, 0, 0.5L);
    // Through log1p and expm1: their last bit is the processor's.
    EXPECT_AGREES(geo.Cumulative(1), 0.5L);
    EXPECT_AGREES(geo.Cumulative(2), 0.75L);
    EXPECT_EQ(geo.Density(1), 0.5L);
    EXPECT_EQ(geo.Cumulative(0.9L), 0);
    EXPECT_EQ(Make(distkind::Geometric, 0, 0, 0, 1).Density(1), 1);

    auto chi = Make(distkind::ChiSquare, 8, 0, 0, 0);
    EXPECT_EQ(chi.Mean(), 8);
    EXPECT_EQ(chi.StandardDeviation(), 4);
    // From 0 up to 1e-6 the density is taken at 1e-6, so at 0 it is tiny but positive. Below 0 it
    // is exactly 0.
    EXPECT_AGREES(chi.Density(0), chi.Density(1e-6L));
    EXPECT_GT(chi.Density(0), 0);
    EXPECT_EQ(chi.Density(-1), 0);
    EXPECT_EQ(chi.Cumulative(0), 0);

    auto f = Make(distkind::F, 5, 4, 0, 0);
    // The variance of F exists only with more than 4 denominator degrees of freedom. The mean
    // needs more than 2 and is 4 / (4 - 2) = 2 here.
    EXPECT_EQ(f.StandardDeviation(), MissingReal);
    EXPECT_EQ(f.Mean(), 2);
    EXPECT_EQ(f.Cumulative(0), 0);
    // Large degrees of freedom: the moments are computed in reals.
    CompareMoments(Make(distkind::F, 500, 500, 0, 0), bm::fisher_f_distribution<ld>(500, 500));

    EXPECT_EQ(Make(distkind::StudentT, 1, 0, 0, 0).Mean(), MissingReal);  // Cauchy: no mean
    EXPECT_EQ(Make(distkind::StudentT, 2, 0, 0, 0).StandardDeviation(), MissingReal);
    EXPECT_EQ(Make(distkind::Proportion, 0, 0, 0, 0.3L).Cumulative(0.5L), MissingReal);
    EXPECT_EQ(Make(distkind::Proportion, 0, 0, 0, 0.3L).Density(0.5L), MissingReal);
    // The proportion has a standard deviation, sqrt(0.3 x 0.7), but neither a density nor a
    // cumulative.
    EXPECT_AGREES(Make(distkind::Proportion, 0, 0, 0, 0.3L).StandardDeviation(), std::sqrt(0.21L));
    EXPECT_EQ(Make(42, 1, 1, 1, 1, 1).Mean(), MissingReal);
    EXPECT_EQ(Make(42, 1, 1, 1, 1, 1).Density(0), MissingReal);
}

TEST(Distribution, ValuesThatCannotBeTaken) {
    auto bin = Make(distkind::Binomial, 10, 0, 0, 0.3L);
    EXPECT_EQ(bin.Density(1e12L), MissingReal);  // Round does not fit 32 bits
    EXPECT_EQ(bin.Cumulative(-1e12L), MissingReal);
    EXPECT_EQ(bin.Density(std::numeric_limits<ld>::quiet_NaN()), MissingReal);
    EXPECT_EQ(Make(distkind::Normal, 0, 0, 0, 0, 1).Density(std::numeric_limits<ld>::quiet_NaN()), MissingReal);
    auto impossible = Make(distkind::Hypergeometric, 5, 10, 3, 0);  // D > N
    EXPECT_EQ(impossible.Density(1), MissingReal);
    EXPECT_EQ(impossible.Cumulative(1), MissingReal);
    EXPECT_EQ(Make(distkind::Hypergeometric, 0, 0, 0, 0).Mean(), MissingReal);
    EXPECT_EQ(Make(distkind::Poisson, 0, 0, 0, 0).Density(2), MissingReal);  // ln 0
}

// ---------------------------------------------------------------- peak and plotting scale

TEST(Distribution, PeakDensity) {
    struct Case {
        tverdeling d;
        ld want;
    };
    // No density is negative, so a peak still at -7 shows that the kind left the caller's value
    // alone, as the binomial, the Poisson, the beta and the proportion do.
    const ld untouched = -7;
    // Some peaks are fixed or read at a chosen point. Student's t takes 0.5, above the highest
    // point of its curve, and F takes 2 for 1 or 2 numerator degrees of freedom with 10 below.
    // Chi-square reads its density at 0.05 for 1 degree, at 0.01 for 2, and at its mode, 8 - 2 =
    // 6, for 8.
    std::vector<Case> cases = {
        {Make(distkind::Normal, 0, 0, 0, 1, 2), 1 / (2 * std::sqrt(2 * 3.14159265358979323846L))},
        {Make(distkind::StudentT, 5, 0, 0, 0), 0.5L},
        {Make(distkind::ChiSquare, 1, 0, 0, 0), ChiSquareDensity(1, 0.05L)},
        {Make(distkind::ChiSquare, 2, 0, 0, 0), ChiSquareDensity(2, 0.01L)},
        {Make(distkind::ChiSquare, 8, 0, 0, 0), ChiSquareDensity(8, 6)},
        {Make(distkind::F, 2, 10, 0, 0), 2},
        {Make(distkind::F, 1, 10, 0, 0), 2},
        {Make(distkind::F, 5, 2, 0, 0), FisherDensity(5, 2, 0.01L)},
        {Make(distkind::F, 5, 10, 0, 0), FisherDensity(5, 10, 0.5L)},  // the mode 3 * 10 / (12 * 5)
        {Make(distkind::Binomial, 10, 0, 0, 0.5L), untouched},
        {Make(distkind::Poisson, 0, 0, 0, 3), untouched},
        {Make(distkind::Beta, 0, 0, 0, 2, 3), untouched},
        {Make(distkind::Proportion, 0, 0, 0, 0.5L), untouched},
    };
    for (const Case& c : cases) {
        ld peak = untouched;
        c.d.PeakDensity(peak);
        EXPECT_AGREES(peak, c.want) << "kind " << c.d.kind;
    }
}

// The Classic's chi-square and F densities: 0 at and below 0, the formula itself above it.
TEST(Distribution, TheClassicDensitiesNearZero) {
    // Each row holds the value for both editions. In the tabulon column x from 0 up to 1e-6 is
    // evaluated at 1e-6, so chi-square with 1 degree gives about 398.9 at 5e-7, where the
    // Classic's formula gives 564.19.
    const struct {
        tverdeling d;
        ld x, tabulon, classic;
    } cases[] = {
        {Make(distkind::ChiSquare, 1, 0, 0, 0), 0, bm::pdf(bm::chi_squared_distribution<ld>(1), 1e-6L), 0},
        {Make(distkind::ChiSquare, 1, 0, 0, 0), 5e-7L, bm::pdf(bm::chi_squared_distribution<ld>(1), 1e-6L),
         bm::pdf(bm::chi_squared_distribution<ld>(1), 5e-7L)},
        {Make(distkind::ChiSquare, 3, 0, 0, 0), -2, 0, 0},
        {Make(distkind::ChiSquare, 3, 0, 0, 0), 2.5L, bm::pdf(bm::chi_squared_distribution<ld>(3), 2.5L),
         bm::pdf(bm::chi_squared_distribution<ld>(3), 2.5L)},
        {Make(distkind::F, 1, 7, 0, 0), 0, bm::pdf(bm::fisher_f_distribution<ld>(1, 7), 1e-6L), 0},
        {Make(distkind::F, 5, 10, 0, 0), 0, bm::pdf(bm::fisher_f_distribution<ld>(5, 10), 1e-6L), 0},
        {Make(distkind::F, 2, 4, 0, 0), 0, bm::pdf(bm::fisher_f_distribution<ld>(2, 4), 1e-6L), 0},
        {Make(distkind::F, 1, 7, 0, 0), 4e-7L, bm::pdf(bm::fisher_f_distribution<ld>(1, 7), 1e-6L),
         bm::pdf(bm::fisher_f_distribution<ld>(1, 7), 4e-7L)},
        {Make(distkind::F, 5, 10, 0, 0), 1.5L, bm::pdf(bm::fisher_f_distribution<ld>(5, 10), 1.5L),
         bm::pdf(bm::fisher_f_distribution<ld>(5, 10), 1.5L)},
        {Make(distkind::Normal, 0, 0, 0, 0, 1), 0, bm::pdf(bm::normal_distribution<ld>(0, 1), 0),
         bm::pdf(bm::normal_distribution<ld>(0, 1), 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.d.kind << " df " << c.d.int1 << " at " << double(c.x));
        EXPECT_AGREES(c.d.Density(c.x), c.tabulon);
        // The Classic holds while this object lives. The first check has to come before it, and
        // the next turn of the loop again expects the default edition, so the switch must end with
        // this scope.
        editiontest::teditionswitch classic(editiontest::Older().edition);
        EXPECT_AGREES(c.d.Density(c.x), c.classic);
    }
    editiontest::teditionswitch classic(editiontest::Older().edition);
    EXPECT_NEAR(double(Make(distkind::ChiSquare, 1, 0, 0, 0).Density(5e-7L)), 564.19, 0.005);
}

TEST(Distribution, TheClassicPeaks) {
    const ld untouched = -7;
    auto f = [](int d1, int d2, ld x) { return bm::pdf(bm::fisher_f_distribution<ld>(d1, d2), x); };
    // The columns differ for two kinds. The exponential has no peak in the Classic, and the
    // Classic's F peak is 1.2 times a density: at the mode (5 - 2) x 10 / (5 x 12) = 0.5 for F(5,
    // 10), but at 0.01 in the rows with a numerator of 1 or a denominator of 1 or 2.
    const struct {
        tverdeling d;
        ld tabulon, classic;
    } cases[] = {
        {Make(distkind::Exponential, 0, 0, 0, 2), 2, untouched},
        {Make(distkind::F, 5, 10, 0, 0), f(5, 10, 0.5L), 1.2L * f(5, 10, 0.5L)},
        {Make(distkind::F, 1, 10, 0, 0), 2, 1.2L * f(1, 10, 0.01L)},
        {Make(distkind::F, 8, 2, 0, 0), f(8, 2, 0.01L), 1.2L * f(8, 2, 0.01L)},
        {Make(distkind::F, 6, 1, 0, 0), f(6, 1, 0.01L), 1.2L * f(6, 1, 0.01L)},
        {Make(distkind::ChiSquare, 2, 0, 0, 0), 0.5L * std::exp(-0.005L), 0.5L * std::exp(-0.005L)},
        {Make(distkind::ChiSquare, 1, 0, 0, 0), bm::pdf(bm::chi_squared_distribution<ld>(1), 0.05L),
         bm::pdf(bm::chi_squared_distribution<ld>(1), 0.05L)},
        {Make(distkind::Normal, 0, 0, 0, 1, 2), bm::pdf(bm::normal_distribution<ld>(1, 2), 1),
         bm::pdf(bm::normal_distribution<ld>(1, 2), 1)},
        {Make(distkind::StudentT, 5, 0, 0, 0), 0.5L, 0.5L},
        {Make(distkind::Binomial, 10, 0, 0, 0.5L), untouched, untouched},
        {Make(distkind::Hypergeometric, 20, 5, 4, 0), untouched, untouched},
        {Make(distkind::Geometric, 0, 0, 0, 0.3L), untouched, untouched},
        {Make(distkind::Poisson, 0, 0, 0, 3), untouched, untouched},
        {Make(distkind::Proportion, 0, 0, 0, 0.5L), untouched, untouched},
        {Make(distkind::Beta, 0, 0, 0, 2, 3), untouched, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.d.kind << " df " << c.d.int1 << ", " << c.d.int2);
        ld peak = untouched;
        c.d.PeakDensity(peak);
        EXPECT_AGREES(peak, c.tabulon);
        editiontest::teditionswitch classic(editiontest::Older().edition);
        // Without the reset the default edition's peak would still be in the variable, and a kind
        // the Classic leaves alone would look as if it had been given one.
        peak = untouched;
        c.d.PeakDensity(peak);
        EXPECT_AGREES(peak, c.classic);
    }
    editiontest::teditionswitch classic(editiontest::Older().edition);
    ld peak = 0;
    Make(distkind::ChiSquare, 2, 0, 0, 0).PeakDensity(peak);
    EXPECT_NEAR(double(peak), 0.4975, 5e-5);
    // Degrees of freedom whose products pass 32 bits: a number, never a fault.
    peak = untouched;
    // The Classic edition is still switched on here. 100000 x 100000 is 10000000000, far beyond
    // 2147483647, so such a product cannot be held in a 32-bit integer.
    Make(distkind::F, 100000, 100000, 0, 0).PeakDensity(peak);
    EXPECT_TRUE(std::isfinite(peak));
}

TEST(Distribution, PlotScale) {
    // want is the maximum over lo .. hi: the top of the curve when it lies inside, else the
    // density at the end nearer to it. The binomial with n = 10 peaks at 5, so 6 .. 9 gives the
    // density at 6 and -3 .. 3 the density at 3.
    struct Case {
        tverdeling d;
        ld lo, hi, want;
    };
    const ld untouched = -7;
    // Around its mean the standard normal is given 0.4, a little above its true 0.3989; Student's
    // t with 4 degrees gets the same 0.4.
    auto normal = Make(distkind::Normal, 0, 0, 0, 0, 1);
    auto bin = Make(distkind::Binomial, 10, 0, 0, 0.5L);
    // On 3 .. 8 the geometric is highest at 3, with 0.25 x 0.75^2 = 0.140625. A range that ends at
    // 0.4 holds no trial at all, and the maximum is left alone.
    auto geo = Make(distkind::Geometric, 0, 0, 0, 0.25L);
    // The Poisson peaks at the whole part of lambda, 3 for 3.7.
    auto poi = Make(distkind::Poisson, 0, 0, 0, 3.7L);
    auto ex = Make(distkind::Exponential, 0, 0, 0, 2);
    auto t = Make(distkind::StudentT, 4, 0, 0, 0);
    auto chi = Make(distkind::ChiSquare, 8, 0, 0, 0);
    // With 1 degree of freedom the chi-square density grows without limit toward 0, so a range
    // from 0 uses the density at 0.01. F with numerator 1 grows in the same way, and on 0 .. 0.001
    // its maximum stops at 5.
    auto chi1 = Make(distkind::ChiSquare, 1, 0, 0, 0);
    auto f = Make(distkind::F, 2, 10, 0, 0);
    auto f1 = Make(distkind::F, 1, 100, 0, 0);
    std::vector<Case> cases = {
        {normal, -3, 3, 0.4L},
        {normal, 1, 3, normal.Density(1)},
        {normal, -3, -1, normal.Density(-1)},
        {bin, -3, 3, bin.Density(3)},
        {bin, 6, 9, bin.Density(6)},
        {bin, 0, 10, bin.Density(5)},
        {geo, -3, 3, 0.25L},
        {geo, 3, 8, 0.25L * 0.5625L},
        {geo, -3, 0.4L, untouched},
        {poi, 0, 10, PoissonProbability(3, 3.7L)},
        {poi, 5, 9, PoissonProbability(5, 3.7L)},
        {poi, 0, 2, PoissonProbability(2, 3.7L)},
        {ex, -1, 3, 2},
        {ex, 1, 3, 2 * std::exp(-2.0L)},
        {ex, -3, -1, untouched},
        {t, -4, 4, 0.4L},
        {t, 1, 4, t.Density(1)},
        {t, -4, -1, t.Density(-1)},
        {chi, 0, 20, chi.Density(6)},
        {chi, 0, 4, chi.Density(4)},
        {chi, 10, 20, chi.Density(10)},
        {chi, -5, -1, 0},
        {chi1, 0, 5, chi1.Density(0.01L)},
        {f, 0, 5, f.Density(0.01L)},
        {f1, 0, 0.001L, 5},  // capped
        {Make(distkind::Proportion, 0, 0, 0, 0.5L), -3, 3, untouched},
        {Make(distkind::Beta, 0, 0, 0, 2, 2), 0, 1, untouched},
        {Make(42, 0, 0, 0, 0), 0, 1, untouched},
    };
    for (const Case& c : cases) {
        ld minimum = untouched, maximum = untouched;
        c.d.PlotScale(c.lo, c.hi, minimum, maximum);
        // The minimum is set to 0 for all rows, even those where the maximum stays at -7. A
        // chi-square range wholly below 0 is not one of these: its maximum is set to 0.
        EXPECT_EQ(minimum, 0);
        EXPECT_AGREES(maximum, c.want) << "kind " << c.d.kind << " on " << double(c.lo) << " .. " << double(c.hi);
    }
}

// ---------------------------------------------------------------- texts

TEST(Distribution, Texts) {
    // The strings are compared to the letter, uneven blanks included. The exponential stores the
    // rate 4 but shows the mean 0.25, and F has its numerator first in the formula but its
    // denominator first in the description. The superscript 2 of the chi-square is the single byte
    // 0xB2, not UTF-8.
    struct Case {
        tverdeling d;
        const char *name, *formula, *description;
    };
    std::vector<Case> cases = {
        {Make(distkind::Normal, 0, 0, 0, 0, 1), "Normal", "Normal(Mean=0.00 , SD =1.00)", " Mean = 0.00 , SD = 1.00"},
        {Make(distkind::Binomial, 10, 0, 0, 0.5L), "Binomial", "Binomial(n=10 , p=0.50)", "Count = 10 Probability = 0.50"},
        {Make(distkind::Hypergeometric, 30, 10, 15, 0), "Hypergeometric", "H(30,10,15)", "Pop. 30 Subgroup 10 Sample 15"},
        {Make(distkind::Geometric, 0, 0, 0, 0.25L), "Geometric", "Geometric(0.25)", "Probability(0.25)"},
        {Make(distkind::Poisson, 0, 0, 0, 1), "Poisson", "Poisson(1.00)", "Lambda = 1.00"},
        {Make(distkind::Exponential, 0, 0, 0, 4), "Exponential", "Exp(0.25)", "Mean =0.25"},
        {Make(distkind::StudentT, 1, 0, 0, 0), "Student's t distribution", "Students t 1 degrees of freedom",
         "1 degree of freedom"},
        {Make(distkind::StudentT, 2, 0, 0, 0), "Student's t distribution", "Students t 2 degrees of freedom",
         " 2 degrees of freedom"},
        {Make(distkind::ChiSquare, 7, 0, 0, 0), "Chi-square", "Chi\xB2 7 degrees of freedom", " 7 degrees of freedom"},
        {Make(distkind::F, 3, 12, 0, 0), "F distribution", "F[3,12]", "Denominator = 12 Numerator = 3"},
        {Make(distkind::Proportion, 0, 0, 0, 0.5L), "Proportion", "Alternative p(p = 0.50 )", "Probability = 0.50 "},
        {Make(distkind::Beta, 0, 0, 0, 2, 3), "", "", ""},
        {Make(42, 0, 0, 0, 0), "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.d.kind));
        EXPECT_EQ(DistributionName(c.d), c.name);
        EXPECT_EQ(DistributionFormula(c.d), c.formula);
        EXPECT_EQ(DistributionDescription(c.d), c.description);
    }
    // The beta kind and unknown codes leave the caller's text as it was.
    std::string text = "kept";
    DistributionFormula(Make(distkind::Beta, 0, 0, 0, 2, 3), text);
    EXPECT_EQ(text, "kept");
    DistributionFormula(Make(distkind::Poisson, 0, 0, 0, 2), text);
    EXPECT_EQ(text, "Poisson(2.00)");
}

TEST(Distribution, TextsUseTheDecimalSeparator) {
    rtl::SetDecimalSeparator(',');
    auto d = Make(distkind::Normal, 0, 0, 0, 1.5L, 0.25L);
    // Both texts are made while the comma is set. The separator outlives this test, so it goes
    // back to the point before the checks.
    std::string formula = DistributionFormula(d), description = DistributionDescription(d);
    rtl::SetDecimalSeparator('.');
    EXPECT_EQ(formula, "Normal(Mean=1,50 , SD =0,25)");
    EXPECT_EQ(description, " Mean = 1,50 , SD = 0,25");
}

// ---------------------------------------------------------------- the 51-byte record

std::vector<tverdeling> EveryKind() {
    std::vector<tverdeling> all;
    for (int32_t kind = 0; kind <= 10; ++kind) {
        // Each kind gets its own values, so a record read out of place would not match: kind 3 has
        // int1 = 6, int2 = -3 and real1 = 0.125 x 3 - 1 = -0.625.
        tverdeling d = Make(kind, 3 + kind, -kind, 2147483647, 0.125L * kind - 1, MissingReal);
        d.colour = 0x00FF8000u + kind;
        d.real3 = 1e-300L * kind;
        d.filled = kind % 2 == 1;
        all.push_back(d);
    }
    // An unknown kind must survive too, with extreme fields: the smallest 32-bit integer, written
    // as a difference because 2147483648 does not fit an int, a negative zero, and 1e4000, which
    // is far beyond a double.
    tverdeling unknown = Make(-5, -2147483647 - 1, 0, 0, -0.0L, 1e4000L);
    unknown.colour = 0xFFFFFFFFu;
    all.push_back(unknown);
    return all;
}

TEST(Distribution, RecordRoundTripsEveryKind) {
    stream::MemoryStream s;
    std::vector<tverdeling> all = EveryKind();
    for (const tverdeling& d : all) {
        int64_t start = s.Position();
        d.SaveToStream(s);
        EXPECT_EQ(s.Position() - start, tverdeling::RecordSize);
    }
    EXPECT_EQ(tverdeling::RecordSize, 51);
    EXPECT_EQ(s.Size(), int64_t(51 * all.size()));
    s.Seek(0);
    for (const tverdeling& d : all) {
        tverdeling back = tverdeling::CreateFromStream(s);
        EXPECT_EQ(back, d) << "kind " << d.kind;
        // -0 equals 0 in a comparison, so the sign is checked by itself.
        EXPECT_EQ(std::signbit(back.real1), std::signbit(d.real1));
    }
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(Distribution, RecordLayout) {
    // The bytes within each integer differ, so the head shows both the field order and the byte
    // order: kind, colour, int1, int2, int3, lowest byte first. Three 10-byte reals then start at
    // 20, 30 and 40, and filled sits at 50.
    tverdeling d = Make(0x04030201, 0x14131211, 0x24232221, 0x34333231, 1.5L, -2);
    d.colour = 0x00C0B0A0u;
    d.real3 = 1e100L;
    d.filled = true;
    stream::MemoryStream s;
    d.SaveToStream(s);
    const std::vector<uint8_t>& b = s.Bytes();
    // ASSERT ends the test on a wrong size, as the checks below index up to byte 50.
    ASSERT_EQ(b.size(), 51u);
    const uint8_t head[20] = {0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0xC0, 0x00, 0x11, 0x12,
                              0x13, 0x14, 0x21, 0x22, 0x23, 0x24, 0x31, 0x32, 0x33, 0x34};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b[i], head[i]) << "byte " << i;
    ld reals[3] = {1.5L, -2, 1e100L};
    for (int r = 0; r < 3; ++r) {
        uint8_t image[10];
        stream::ExtendedToBytes(reals[r], image);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(b[20 + 10 * r + i], image[i]) << "real " << r << " byte " << i;
    }
    // 1.5: mantissa 0xC000000000000000, exponent 16383.
    EXPECT_EQ(b[27], 0xC0);
    // The exponent 16383 is 0x3FFF, stored low byte first at 28 and 29, after the eight mantissa
    // bytes at 20 to 27.
    EXPECT_EQ(b[28], 0xFF);
    EXPECT_EQ(b[29], 0x3F);
    EXPECT_EQ(b[50], 1);
}

TEST(Distribution, ShortOrDamagedRecordIsRefused) {
    stream::MemoryStream whole;
    EveryKind()[4].SaveToStream(whole);
    // The cuts are an empty stream, one byte, the five integers without the reals, and a record
    // lacking just the filled byte.
    for (size_t n : {0u, 1u, 20u, 50u}) {
        stream::MemoryStream s(std::vector<uint8_t>(whole.Bytes().begin(), whole.Bytes().begin() + n));
        EXPECT_THROW(tverdeling::CreateFromStream(s), stream::read_error) << n << " bytes";
    }
    // A real that is not a number cannot come from the program: the record is damaged.
    std::vector<uint8_t> bytes = whole.Bytes();
    // An exponent of 0x7FFF with mantissa bits set below the leading one is NaN. Offset 30 puts it
    // in real2.
    const uint8_t nan[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    std::copy(nan, nan + 10, bytes.begin() + 30);
    stream::MemoryStream damaged(bytes);
    EXPECT_THROW(tverdeling::CreateFromStream(damaged), stream::read_error);
    // A filled byte other than 0 or 1 reads as set.
    bytes = whole.Bytes();
    bytes[50] = 7;
    stream::MemoryStream odd(bytes);
    EXPECT_TRUE(tverdeling::CreateFromStream(odd).filled);
}

}  // namespace
