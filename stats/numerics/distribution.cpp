/*
 * Answers questions about one probability distribution, held as a kind with three integers and
 * three reals whose meaning depends on that kind. Each method switches on kind and passes the
 * parameters to the gamma, beta, normal or point-probability functions; a result that does not
 * exist becomes MissingReal. PeakDensity and PlotScale build on Density to find the height a chart
 * needs, and both can leave the caller's value unchanged. The stream pair must keep one field
 * order, and the text functions at the end read the same parameters for display.
 */
#include "stats/numerics/distribution.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// Turns infinity and NaN into the one missing value, so that callers have a single result to test
// for.
extended Finite(extended v) { return std::isfinite(v) ? v : MissingReal; }

// Test a helper's result with this before multiplying or dividing it: a scaled MissingReal need
// not equal MissingReal any more and could pass for a real probability.
bool IsMissing(extended v) { return !std::isfinite(v) || v == MissingReal; }

// A whole number of a discrete distribution: Trunc or Round of x, which must fit 32 bits.
std::optional<int32_t> WholeNumber(extended x, bool round) {
    if (!std::isfinite(x)) return std::nullopt;
    // These bounds keep the 64-bit conversion valid and still admit fractions that truncate into
    // range, such as -2147483648.9.
    if (x <= -2147483649.0L || x >= 2147483648.0L) return std::nullopt;
    int64_t r = round ? rtl::Round(x) : rtl::Trunc(x);
    // Needed after rounding: 2147483647.6 passes the bounds above but rounds to 2147483648, one
    // too many for 32 bits.
    if (r < INT32_MIN || r > INT32_MAX) return std::nullopt;
    return int32_t(r);
}

// 1 - (1 - p)^r without the cancellation of the direct form when p is small.
extended GeometricCumulative(extended p, int32_t r) {
    if (p == 1) return 1;
    if (p > 1) return MissingReal;  // (1 - p)^r of a negative base
    // (1 - p)^r is written as exp(r * log(1 - p)), and expm1 subtracts the 1 without losing
    // digits. With p = 0.5 and r = 2 this gives 0.75. The caller has already answered r below 1.
    return Finite(-std::expm1(extended(r) * std::log1p(-p)));
}

// The mode of F(df1, df2) for df1 > 2.
extended FisherMode(const tverdeling& d) {
    // Converting to extended before multiplying avoids 32-bit overflow. With 4 and 10 degrees of
    // freedom the mode is 20 / 48, about 0.417.
    return (extended(d.int1) - 2) * d.int2 / ((extended(d.int2) + 2) * d.int1);
}

// The mode as the older peak rule forms it: both products in 32-bit integers (wrapping, as they
// did), divided as reals.
extended FisherModeInt32(const tverdeling& d) {
    // Unsigned multiplication wraps by definition, where signed overflow would be undefined. 70000
    // times 70000 gives 605032704 here, so for large degrees of freedom the result is not the true
    // mode.
    auto times = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); };
    const int32_t upper = times(int32_t(uint32_t(d.int1) - 2u), d.int2);
    const int32_t lower = times(int32_t(uint32_t(d.int2) + 2u), d.int1);
    return extended(upper) / extended(lower);
}

}  // namespace

extended tverdeling::Mean() const {
    switch (kind) {
    case distkind::Normal:
    case distkind::Poisson:
    case distkind::Proportion:
        return real1;
    case distkind::Binomial:
        return Finite(int1 * real1);
    case distkind::Hypergeometric:
        if (int1 == 0) return MissingReal;
        // The first factor is made real, so the product cannot overflow 32 bits. A population of
        // 50 with a subgroup of 10 and a sample of 5 gives mean 1.
        return extended(int3) * int2 / int1;
    case distkind::Geometric:
        return real1 == 0 ? MissingReal : Finite(1 / real1);
    case distkind::Exponential:
        return real1 > 0 ? Finite(1 / real1) : MissingReal;
    case distkind::StudentT:
        return int1 > 1 ? 0 : MissingReal;  // no mean with 1 degree of freedom
    case distkind::ChiSquare:
        return int1;
    case distkind::F:
        // The mean exists only from 3 denominator degrees of freedom on; with 10 it is 10 / 8 =
        // 1.25. The numerator degrees of freedom play no part.
        return int2 < 3 ? MissingReal : extended(int2) / (int2 - 2);
    case distkind::Beta:
        return real1 + real2 == 0 ? MissingReal : Finite(real1 / (real1 + real2));
    default:
        return MissingReal;
    }
}

extended tverdeling::StandardDeviation() const {
    // A negative variance comes from parameters outside their range, such as a probability above
    // 1, and gives the missing real instead of the NaN of a square root.
    auto root = [](extended v) { return v >= 0 && std::isfinite(v) ? std::sqrt(v) : MissingReal; };
    switch (kind) {
    case distkind::Normal:
        return real2;
    case distkind::Binomial:
        return root(int1 * real1 * (1 - real1));
    case distkind::Hypergeometric: {
        // The last factor divides by N - 1, so a population of 1 has to be refused as well as 0.
        if (int1 <= 1) return MissingReal;
        extended N = int1, D = int2, n = int3;
        // The binomial variance with p = D / N, times the correction for drawing without
        // replacement. With N = 50, D = 10 and n = 5 it is 0.8 * 45 / 49, about 0.735.
        return root(n * D / N * (N - D) / N * (N - n) / (N - 1));
    }
    case distkind::Geometric:
        return real1 == 0 ? MissingReal : root((1 - real1) / (real1 * real1));
    case distkind::Poisson:
        return root(real1);
    case distkind::Exponential:
        return real1 > 0 ? Finite(1 / real1) : MissingReal;
    case distkind::StudentT:
        return int1 > 2 ? std::sqrt(extended(int1) / (int1 - 2)) : MissingReal;
    case distkind::ChiSquare:
        return root(2 * extended(int1));
    case distkind::F: {
        // The variance exists only above 4 denominator degrees of freedom, and int1 is a divisor.
        // With 4 and 10 the formula below gives 1.5625, a deviation of 1.25.
        if (int2 <= 4 || int1 == 0) return MissingReal;
        // In reals: the 32-bit products of the degrees of freedom overflow from about 500.
        extended d1 = int1, d2 = int2;
        return root(2 * d2 * d2 * (d1 + d2 - 2) / (d1 * (d2 - 2) * (d2 - 2) * (d2 - 4)));
    }
    case distkind::Proportion:
        return root(real1 * (1 - real1));
    case distkind::Beta: {
        extended s = real1 + real2;
        // Both sums would make the divisor below zero.
        if (s == 0 || s == -1) return MissingReal;
        return root(real1 * real2 / (s * s * (s + 1)));
    }
    default:
        return MissingReal;
    }
}

// The lower tails are computed directly (not as 1 minus an upper tail), so that small
// probabilities keep their digits.
extended tverdeling::Cumulative(extended x) const {
    switch (kind) {
    case distkind::Normal:
        if (!(real2 > 0)) return MissingReal;
        return NormalCdf((x - real1) / real2);
    case distkind::Binomial: {
        auto r = WholeNumber(x, false);
        if (!r) return MissingReal;
        // Both ends are answered before the beta function is called, because its parameters n - r
        // and r + 1 must be positive.
        if (*r >= int1) return 1;
        if (*r < 0) return 0;
        // The sum of the probabilities 0..r equals this incomplete beta value. For n = 2, p = 0.5
        // and r = 1 it is 0.75, the chance of at most one success.
        return IncompleteBeta(1 - real1, extended(int1) - *r, extended(*r) + 1);
    }
    case distkind::Hypergeometric: {
        // 0 below the smallest possible value, 1 from min(D, n) on, missing for impossible sizes.
        auto r = WholeNumber(x, false);
        return r ? HypergeometricLowerTail(int1, int2, int3, *r) : MissingReal;
    }
    case distkind::Geometric: {
        auto r = WholeNumber(x, false);
        if (!r) return MissingReal;
        // The count includes the successful try itself, so 1 is the smallest possible value.
        if (*r < 1) return 0;
        return GeometricCumulative(real1, *r);
    }
    case distkind::Poisson: {
        auto r = WholeNumber(x, false);
        if (!r) return MissingReal;
        if (*r < 0) return 0;
        // The Poisson sum 0..r equals the upper incomplete gamma function at r + 1. For r = 0 it
        // reduces to exp(-real1), the chance of no event.
        return GammaQ(extended(*r) + 1, real1);
    }
    case distkind::Exponential:
        if (x < 0) return 0;
        return Finite(-std::expm1(-real1 * x));
    case distkind::StudentT:
        if (int1 < 1) return MissingReal;  // no t distribution without degrees of freedom
        // The t distribution is symmetric about 0, so the lower tail at x is the upper tail at -x.
        return StudentTUpperTail(int1, -x);
    case distkind::ChiSquare:
        // The negated test also sends NaN to 0, before the gamma function sees it.
        if (!(x > 0)) return 0;
        if (int1 <= 0) return 1;
        return GammaP(extended(int1) / 2, x / 2);
    case distkind::F: {
        if (!(x > 0)) return 0;
        extended u = extended(int1) * x;
        extended s = int2 + u;
        if (s == 0) return MissingReal;
        // The F value is mapped to u / s between 0 and 1, where its distribution is a beta. With 2
        // and 2 degrees of freedom and x = 1, u / s is 0.5 and so is the result.
        return IncompleteBeta(u / s, extended(int1) / 2, extended(int2) / 2);
    }
    case distkind::Beta:
        if (x <= 0) return 0;
        if (x >= 1) return 1;
        return IncompleteBeta(x, real1, real2);
    default:
        return MissingReal;
    }
}

extended tverdeling::Density(extended x) const {
    switch (kind) {
    case distkind::Normal:
        if (!(real2 > 0)) return MissingReal;
        {
            extended phi = StandardNormalDensity((x - real1) / real2);
            // Dividing by the standard deviation turns the standard density into that of this
            // scale; a missing phi must be caught before the division.
            return IsMissing(phi) ? MissingReal : Finite(phi / real2);
        }
    case distkind::Binomial: {
        // The density rounds x to the nearest whole number, while Cumulative truncates it: 2.7 is
        // read as 3 here and as 2 there.
        auto r = WholeNumber(x, true);
        if (!r) return MissingReal;
        return BinomialPointProbability(int1, *r, real1);
    }
    case distkind::Hypergeometric: {
        auto r = WholeNumber(x, true);
        return r ? HypergeometricProbability(int1, int2, int3, *r) : MissingReal;
    }
    case distkind::Geometric: {
        auto r = WholeNumber(x, true);
        if (!r) return MissingReal;
        if (*r < 1) return 0;
        if (*r == 1) return real1;  // (1 - p)^0 is 1, also for p = 1
        // The r - 1 failures come before the success. With p = 0.25 and r = 3 the result is 0.25 *
        // 0.5625, about 0.141.
        extended q = RealPower(1 - real1, extended(*r) - 1);
        return IsMissing(q) ? MissingReal : Finite(real1 * q);
    }
    case distkind::Poisson: {
        auto r = WholeNumber(x, true);
        if (!r) return MissingReal;
        if (*r < 0) return 0;
        return PoissonProbability(*r, real1);
    }
    case distkind::Exponential:
        if (x < 0) return 0;
        return Finite(real1 * std::exp(-real1 * x));
    case distkind::StudentT:
        return StudentTDensity(int1, x);
    case distkind::ChiSquare:
        if (Edition().olddensities) return x > 0 ? ChiSquareDensity(int1, x) : 0;
        if (x < 0) return 0;
        // With 1 degree of freedom the density is infinite at 0, so points from 0 to 1e-6 take the
        // value at 1e-6. The older rule above returns 0 at x = 0 instead.
        return ChiSquareDensity(int1, std::max(x, extended(1e-6L)));
    case distkind::F:
        if (Edition().olddensities) return x > 0 ? FisherDensity(int1, int2, x) : 0;
        if (x < 0) return 0;
        return FisherDensity(int1, int2, std::max(x, extended(1e-6L)));
    case distkind::Beta:
        return BetaDensity(x, real1, real2);
    default:
        return MissingReal;
    }
}

// The caller must set peak beforehand: kinds without a case here, such as the binomial, leave it
// as it was.
void tverdeling::PeakDensity(extended& peak) const {
    // The older peaks leave the exponential's to the caller and lift the F's above its mode.
    const bool older = Edition().olddensities;
    switch (kind) {
    case distkind::Normal:
        peak = Density(real1);
        break;
    case distkind::Exponential:
        if (!older) peak = real1;
        break;
    case distkind::StudentT:
        // A fixed height above the t density, which stays below 0.4 for any degrees of freedom.
        peak = 0.5L;
        break;
    case distkind::ChiSquare:
        // The mode is int1 - 2 from 3 degrees of freedom on. With 1 or 2 the density falls from 0
        // onward, so a point close to 0 is used.
        peak = Density(int1 == 1 ? 0.05L : int1 == 2 ? 0.01L : extended(int1) - 2);
        break;
    case distkind::F:
        if (older) {
            const bool low = int1 == 1 || int1 == 2 || int2 == 1 || int2 == 2;
            const extended at = Density(low ? 0.01L : FisherModeInt32(*this));
            // The missing value is tested first, because 1.2 times it would no longer be
            // recognised.
            peak = IsMissing(at) ? MissingReal : 1.2L * at;
        } else if (int1 == 1 || int1 == 2)
            peak = 2;
        else
            peak = Density(int2 == 1 || int2 == 2 ? 0.01L : FisherMode(*this));
        break;
    default:
        break;
    }
}

// Sets minimum to 0 in every case, but maximum only when a usable height was found; otherwise the
// caller's maximum stands. The height is sought within lo..hi, so a range away from the mode is
// scaled by its own highest point.
void tverdeling::PlotScale(extended lo, extended hi, extended& minimum, extended& maximum) const {
    minimum = 0;
    std::optional<extended> top;
    // The binomial and hypergeometric rule: the probability at the nearer end of the range, or at
    // the centre c when it lies inside.
    auto discrete = [&](extended c) -> extended {
        // For a binomial with n = 10 and p = 0.3 the centre is 3: the range 5..8 takes the
        // probability of 5, and 0..10 takes that of 3.
        if (lo >= c) return Density(extended(rtl::Round(lo)));
        if (c < hi) return Density(extended(rtl::Trunc(c)));
        return Density(extended(rtl::Round(hi)));
    };
    auto poisson = [&](extended at) -> extended {
        auto k = WholeNumber(at, true);
        return k ? PoissonProbability(*k, real1) : MissingReal;
    };
    switch (kind) {
    case distkind::Normal:
        if (!(real2 > 0)) break;  // refused: no density to scale
        // The curve falls away from the mean on both sides, so a range that excludes the mean is
        // highest at its nearer end. Otherwise 0.4 / sd is used, just above the true peak of about
        // 0.399 / sd.
        if (real1 <= lo)
            top = Density(lo);
        else if (real1 >= hi)
            top = Density(hi);
        else
            top = 0.4L / real2;
        break;
    case distkind::Binomial:
        top = discrete(int1 * real1);
        break;
    case distkind::Hypergeometric:
        // The centre D n / N, computed here; the stored parameters stay as they are.
        if (int1 == 0) break;
        top = discrete(extended(int2) * (extended(int3) / int1));
        break;
    case distkind::Geometric:
        // The distribution starts at 1, so a range that ends at 0.5 or below holds no value and
        // leaves maximum alone.
        if (hi > 0.5L) {
            if (lo < 1.5L) {
                top = real1;
            } else {
                // Probabilities fall with each further try, so the first one in the range is the
                // highest. For lo = 3 the exponent is 2, the failures before the third try.
                auto k = WholeNumber(lo - 1, true);
                extended q = k ? RealPower(1 - real1, *k) : MissingReal;
                top = IsMissing(q) ? MissingReal : real1 * q;
            }
        }
        break;
    case distkind::Poisson:
        // The highest probability lies at the whole part of the mean, so 3.7 uses 3 when the mean
        // is inside the range; otherwise the nearer end is used.
        if (real1 > lo)
            top = real1 >= hi ? poisson(hi) : poisson(std::trunc(real1));
        else
            top = poisson(lo);
        break;
    case distkind::Exponential:
        // The density falls from 0 onward, so it is highest at lo, or equals the rate when the
        // range begins below 0.
        if (hi > 0) top = lo < 0 ? real1 : real1 * std::exp(-real1 * lo);
        break;
    case distkind::StudentT:
        if (lo < 0)
            top = hi > 0 ? 0.4L : Density(hi);
        else
            top = Density(lo);
        break;
    case distkind::ChiSquare:
    case distkind::F: {
        // The place of the highest density, or 0.01 where the density may have no peak above 0.
        // The choice below moves it to the nearer end when it lies outside the range.
        extended x0;
        if (kind == distkind::ChiSquare)
            x0 = int1 == 1 || int1 == 2 ? 0.01L : extended(int1) - 2;
        else
            x0 = int1 == 1 || int1 == 2 || int2 == 1 || int2 == 2 ? 0.01L : FisherMode(*this);
        extended v;
        if (hi < 0)
            v = 0;
        else if (x0 > hi)
            v = Density(hi);
        else if (x0 > lo)
            v = Density(x0);
        else
            v = Density(lo);
        // An F density can grow without bound near 0, and one such point would flatten the rest of
        // the curve, so the height is held to 5.
        if (kind == distkind::F && !IsMissing(v)) v = std::min(v, extended(5));
        top = v;
        break;
    }
    default:
        break;
    }
    if (top && !IsMissing(*top)) maximum = *top;
}

tverdeling tverdeling::CreateFromStream(stream::Stream& s) {
    // The whole record is asked for before the first field is read.
    s.Require(RecordSize);
    tverdeling d;
    d.kind = stream::ReadInt32(s);
    d.colour = stream::ReadUInt32(s);
    d.int1 = stream::ReadInt32(s);
    d.int2 = stream::ReadInt32(s);
    d.int3 = stream::ReadInt32(s);
    d.real1 = stream::ReadExtended(s);
    d.real2 = stream::ReadExtended(s);
    d.real3 = stream::ReadExtended(s);
    // Any byte other than 0 counts as filled; SaveToStream writes 1 or 0.
    d.filled = stream::ReadByte(s) != 0;
    // The program only ever stores finite parameters; anything else is a damaged record.
    if (!std::isfinite(d.real1) || !std::isfinite(d.real2) || !std::isfinite(d.real3))
        throw stream::read_error("damaged distribution record");
    return d;
}

// Fields go out in the order and widths CreateFromStream reads them, so a change here must be made
// there too and in RecordSize.
void tverdeling::SaveToStream(stream::Stream& s) const {
    stream::WriteInt32(s, kind);
    stream::WriteUInt32(s, colour);
    stream::WriteInt32(s, int1);
    stream::WriteInt32(s, int2);
    stream::WriteInt32(s, int3);
    stream::WriteExtended(s, real1);
    stream::WriteExtended(s, real2);
    stream::WriteExtended(s, real3);
    stream::WriteByte(s, filled ? 1 : 0);
}

// ---------------------------------------------------------------- texts

std::string DistributionName(const tverdeling& d) {
    switch (d.kind) {
    case distkind::Normal: return "Normal";
    case distkind::Binomial: return "Binomial";
    case distkind::Hypergeometric: return "Hypergeometric";
    case distkind::Geometric: return "Geometric";
    case distkind::Poisson: return "Poisson";
    case distkind::Exponential: return "Exponential";
    case distkind::StudentT: return "Student's t distribution";
    case distkind::ChiSquare: return "Chi-square";
    case distkind::F: return "F distribution";
    case distkind::Proportion: return "Proportion";
    default: return "";
    }
}

// For a kind without a formula, such as beta, text keeps what the caller had in it; the overload
// that returns a string gives an empty one.
void DistributionFormula(const tverdeling& d, std::string& text) {
    using rtl::Format;
    switch (d.kind) {
    case distkind::Normal:
        text = Format("Normal(%s=%f , %s =%f)", {"Mean", d.real1, "SD", d.real2});
        break;
    case distkind::Binomial:
        text = Format("Binomial(n=%d , p=%f)", {d.int1, d.real1});
        break;
    case distkind::Hypergeometric:
        text = Format("H(%d,%d,%d)", {d.int1, d.int2, d.int3});
        break;
    case distkind::Geometric:
        text = Format("Geometric(%f)", {d.real1});
        break;
    case distkind::Poisson:
        text = Format("Poisson(%f)", {d.real1});
        break;
    case distkind::Exponential: {
        // Written with the mean, as the parameter line and the list file have it.
        const extended m = d.Mean();
        // A missing mean is written as 0, while DistributionDescription leaves the number out.
        text = Format("Exp(%f)", {m == MissingReal ? extended(0) : m});
        break;
    }
    case distkind::StudentT:
        text = Format("Students t %d degrees of freedom", {d.int1});
        break;
    case distkind::ChiSquare:
        text = Format("Chi\xB2 %d degrees of freedom", {d.int1});  // superscript two, Windows-1252
        break;
    case distkind::F:
        text = Format("F[%d,%d]", {d.int1, d.int2});
        break;
    case distkind::Proportion:
        text = Format("Alternative p(p = %f )", {d.real1});
        break;
    default:
        break;
    }
}

std::string DistributionFormula(const tverdeling& d) {
    std::string text;
    DistributionFormula(d, text);
    return text;
}

std::string DistributionDescription(const tverdeling& d) {
    using rtl::Format;
    auto freedom = [](int32_t df) {
        return df == 1 ? std::string("1 degree of freedom") : Format(" %d degrees of freedom", {df});
    };
    switch (d.kind) {
    case distkind::Normal:
        return Format(" Mean = %f , %s = %f", {d.real1, "SD", d.real2});
    case distkind::Binomial:
        return Format("Count = %d Probability = %f", {d.int1, d.real1});
    case distkind::Hypergeometric:
        return Format("Pop. %d Subgroup %d Sample %d", {d.int1, d.int2, d.int3});
    case distkind::Geometric:
        return Format("Probability(%f)", {d.real1});
    case distkind::Poisson:
        return Format("Lambda = %f", {d.real1});
    case distkind::Exponential: {
        // The parameter is the rate; the line states the mean 1/rate.
        extended m = d.Mean();
        return m == MissingReal ? std::string("Mean =") : Format("Mean =%f", {m});
    }
    case distkind::StudentT:
    case distkind::ChiSquare:
        return freedom(d.int1);
    case distkind::F:
        // The denominator comes first in this line, so int2 is passed before int1, the reverse of
        // the order in DistributionFormula.
        return Format("Denominator = %d Numerator = %d", {d.int2, d.int1});
    case distkind::Proportion:
        return Format("Probability = %f ", {d.real1});
    default:
        return "";
    }
}

}  // namespace stats
