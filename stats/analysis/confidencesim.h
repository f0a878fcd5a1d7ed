// The confidence-interval simulation of module 3003: samples from a normal population or a
// two-valued ("Violet"/"Yellow") population, their intervals (z or t for a mean; exact bounds for
// few successes or failures, Wilson's interval otherwise, for a proportion) and how many of them
// contain the true value. Plain code on the process random generator (rtl::SetRandSeed makes a
// run repeatable); the window (stats/modules/tests/ui/trouwform.h) owns one and draws it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/math/blocklist.h"
#include "stats/math/packedreal.h"
#include "stats/numerics/distribution.h"

namespace stats {

class tsetup;

// One simulated sample and its interval. A run keeps one for every sample it draws: each real
// lies exactly in 10 bytes, so that a record takes 64 bytes where long doubles would take 96.
class twaarde {
public:
    tpackedreal mean = 0;      // the sample mean; for a proportion the sample proportion
    tpackedreal sd = 0;        // divisor n - 1 (missing for a sample of one)
    tpackedreal left = 0;
    tpackedreal right = 0;
    tpackedreal estimate = 0;  // always the mean
    bool correct = false;   // left <= the true value <= right
    int32_t leftpx = 0;     // pixel columns on the window's scale, stored as drawn
    int32_t rightpx = 0;
    int32_t estimatepx = 0;
};

class ttrouwsim {
public:
    static constexpr int BoundCount = 22;

    ttrouwsim();

    // kind distkind::Normal (real1 mu, real2 sigma) or distkind::Proportion (real1 p).
    tverdeling population;
    int32_t samplesize = 20;
    extended level = 0.95;  // a fraction, strictly between 0 and 1
    bool sigmaknown = true;

    extended critical = 0;  // for means: NormalQuantile(alpha/2) (< 0) or the t value (> 0)
    extended zprop = 0;     // for proportions: NormalQuantile(1 - alpha/2)
    // The exact bounds for k successes: k = 0..n for n <= 19, k = 0..10 for n >= 20; the entries
    // beyond stay 0 (upperbound[n] = 1 only for n <= 19, where the table reaches k = n).
    std::array<extended, BoundCount> lowerbound{};
    std::array<extended, BoundCount> upperbound{};

    std::vector<extended> values;  // the last sample drawn
    tblocklist<twaarde> intervals;  // in the order simulated, in blocks of a fixed size
    int32_t nsim = 0;
    int32_t ncorrect = 0;

    bool IsNormal() const { return population.kind == distkind::Normal; }
    // mu or p.
    extended TrueValue() const;
    // At least 1; at least 2 for the normal population.
    int32_t EffectiveSampleSize() const;

    // Draws samplesize values into `values`; mean and the divisor n - 1 standard deviation.
    void DrawSample(extended& mean, extended& sd);
    // critical, zprop and the bound tables for the population, n and level. Throws
    // stats::math_error when level is not strictly between 0 and 1.
    void PrepareCriticalValues();
    // left, right, estimate and correct from mean and sd; ncorrect grows when correct.
    void ComputeInterval(twaarde& w);
    // One simulation: a sample, its interval appended as the newest; returns it.
    twaarde& Simulate();
    // New critical values and every stored interval again from its mean and sd; no new samples.
    void Recalculate();
    void ClearIntervals();
    // "Mean", "SD", "Left", "Right" (real) and "Result" (labels 0 "False", 1 "Good"), one case
    // per interval in the order simulated.
    std::unique_ptr<tsetup> BuildResultDataSet() const;

    // P(X <= a) for X binomial(n, p); 1 for a >= n.
    static extended BinomialAtMost(int32_t n, int32_t a, extended p);
    // The p with BinomialAtMost(n, a, p) = target within a millionth of the smaller tail, by at most
    // 200 halvings of [0, 1].
    static extended BisectBound(int32_t n, int32_t a, extended target);
};

// The level of a text such as "95%" or "99,5": every "%" removed, read as a number and divided
// by 100. A text that is not a number, or a level not strictly between 0 and 100 %, leaves level
// as it was and gives false.
bool ReadConfidenceLevel(const std::string& text, extended& level);
// mu: a number replaces value; anything else keeps it. sigma: only a number above 0 replaces it.
bool ReadPopulationMean(const std::string& text, extended& value);
bool ReadPopulationSD(const std::string& text, extended& value);

}  // namespace stats
