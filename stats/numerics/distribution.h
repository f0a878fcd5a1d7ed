// tverdeling: one probability distribution with its parameters, as the distributions window
// lists, draws and tabulates it and as the sampling, Bayes and chart code draw it. It answers its
// mean, standard deviation, P(X <= x), density or point probability, peak and plotting scale,
// and keeps itself in a fixed 51-byte record. The numbers come from gammanormal.h.
//
// The exponential kind's first real is the rate lambda everywhere: density lambda e^(-lambda x),
// P(X <= x) = 1 - e^(-lambda x), mean and standard deviation 1 / lambda.
//
// MissingReal is the answer wherever a quantity does not exist: a standard deviation of 0 (or
// below) for the normal kind, degrees of freedom below 1, impossible hypergeometric sizes, a
// discrete x whose rounded value does not fit a 32-bit integer, a floating-point fault.
#pragma once

#include <cstdint>
#include <string>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"

namespace stats {

// The distribution codes of the kind field.
namespace distkind {
inline constexpr int32_t Normal = 0;          // real1 mu, real2 sigma
inline constexpr int32_t Binomial = 1;        // int1 n, real1 p
inline constexpr int32_t Hypergeometric = 2;  // int1 N population, int2 D subgroup, int3 n sample
inline constexpr int32_t Geometric = 3;       // real1 p; values 1, 2, ... (trials up to the first success)
inline constexpr int32_t Poisson = 4;         // real1 lambda
inline constexpr int32_t Exponential = 5;     // real1 the rate lambda
inline constexpr int32_t StudentT = 6;        // int1 degrees of freedom
inline constexpr int32_t ChiSquare = 7;       // int1 degrees of freedom
inline constexpr int32_t F = 8;               // int1 numerator df1, int2 denominator df2
inline constexpr int32_t Proportion = 9;      // real1 p (two-valued; no density or cumulative)
inline constexpr int32_t Beta = 10;           // real1 shape a, real2 shape b
}  // namespace distkind

class tverdeling {
public:
    static constexpr int RecordSize = 51;

    int32_t kind = distkind::Normal;
    uint32_t colour = 0;  // 0x00BBGGRR; the distributions window draws it in this colour
    int32_t int1 = 0;
    int32_t int2 = 0;
    int32_t int3 = 0;
    extended real1 = 0;
    extended real2 = 0;
    extended real3 = 0;   // not read by any operation; kept in the record
    bool filled = false;  // bars of a discrete kind drawn filled

    extended Mean() const;
    extended StandardDeviation() const;
    // P(X <= x); the discrete kinds take r = Trunc(x).
    extended Cumulative(extended x) const;
    // The density, or P(X = r) with r = Round(x) (half to even) for the discrete kinds. The
    // chi-square and F densities take x below 1e-6 at 1e-6; with the edition's olddensities
    // they are 0 at and below 0 and exact above it.
    extended Density(extended x) const;
    // Writes the height of the density's peak for the normal, exponential, t, chi-square and F
    // kinds; leaves peak as it was for the others. With the edition's olddensities the
    // exponential's is left too, and the F's is 1.2 times the density at 0.01 (a degree of
    // freedom of 1 or 2) or at its mode.
    void PeakDensity(extended& peak) const;
    // The vertical range a chart of the distribution over [lo, hi] needs: minimum becomes 0,
    // maximum the largest density or point probability there. Kinds without a scale (proportion,
    // beta, unknown codes) and distributions whose density does not exist leave maximum as it was.
    void PlotScale(extended lo, extended hi, extended& minimum, extended& maximum) const;

    // The 51-byte record: kind, colour, int1, int2, int3 (4 bytes each), real1, real2, real3
    // (10-byte reals), filled (1 byte), little-endian. A short or damaged record throws
    // stream::read_error and no distribution is made.
    static tverdeling CreateFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;

    bool operator==(const tverdeling&) const = default;
};

// "Normal", "Binomial", ...; the empty text for the beta kind and unknown codes.
std::string DistributionName(const tverdeling& d);
// The short notation ("Normal(Mean=0.00 , SD =1.00)", "F[5,2]", ...). The first form leaves text
// as it was for the beta kind and unknown codes; the second gives the empty text there.
void DistributionFormula(const tverdeling& d, std::string& text);
std::string DistributionFormula(const tverdeling& d);
// The parameter line (" Mean = 0.00 , SD = 1.00", "Count = 10 Probability = 0.50", ...).
std::string DistributionDescription(const tverdeling& d);

}  // namespace stats
