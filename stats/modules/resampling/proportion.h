// Sampling for a proportion (module 5016): a population of N balls laid out as a grid, a secret
// share p of them blue, samples of n balls drawn from it (with or without replacement) and the
// run record that collects every sample's blue count and proportion; the confidence intervals of
// each sample (exact for n <= 19, the normal approximation above, or the margin found from the
// simulated samples themselves) and the hypothesis test on the simulated counts. Plain code on
// the process random generator; the window (ui/samplebelgform.h) owns one of each and draws
// them through proportiondraw.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/analysis/confidencesim.h"
#include "stats/modules/tests/hypothesistests.h"
#include "stats/numerics/distribution.h"

namespace stats {

class tsetup;

inline constexpr int ProportionSamplingModuleCode = 5016;

// ---------------------------------------------------------------- the population
class tproportionpopulation {
public:
    int32_t ballcount = 10000;  // N
    extended secretp = 0.5;     // p, a multiple of 0.001
    std::vector<uint8_t> isblue;    // N + 100 cells
    std::vector<uint8_t> insample;  // drawn into the sample shown
    int32_t gridcols = 5;
    int32_t clusterlevel = 0;   // 0 .. 5

    int32_t Rows() const { return gridcols > 0 ? (ballcount + gridcols - 1) / gridcols : 0; }
    int32_t BlueCount() const;
    bool Blue(int32_t i) const { return i >= 0 && i < ballcount && isblue[size_t(i)] != 0; }
    bool InSample(int32_t i) const { return i >= 0 && i < ballcount && insample[size_t(i)] != 0; }

    // A new population of N balls for `visiblecols` grid columns (at least 5 are used), at the
    // current p and clustering level; it always holds exactly round(N p) blue balls.
    void treksteekproef(int32_t N, int32_t visiblecols);
};

// p at the window's creation: the profile's thousandths, or (key -1) 0.3 + 0.4 u rounded to
// thousandths.
extended InitialSecretProportion(int32_t key);
// The typed proportion ("0.25"): true with the new p when its thousandfold rounds strictly
// between 0 and 1000; anything else (a percentage such as "50", no number) changes nothing.
bool ParseSecretProportion(const std::string& text, extended& p);

// ---------------------------------------------------------------- the run record
// The runs of one colour that a histogram picture stacks in each of its bars (proportiondraw.h),
// kept with the samples so that a picture after new samples counts only those: for the bars and
// the colours by count they were counted with, over the first `counted` samples.
struct tstackruns {
    struct trun {
        int32_t bar, from, to;
        uint32_t fill;
    };
    int32_t counted = 0, first = 0, group = 0;
    std::vector<uint32_t> colours;  // by count 0 .. n
    std::vector<int32_t> heights;   // the samples in each bar
    std::vector<int32_t> open;      // each bar's last run, -1 before its first
    std::vector<trun> runs;
};

class tsample {
public:
    tsample(int32_t samples, int32_t n);

    extended trueproportion = 0;
    std::vector<int32_t> bluecounts;
    int32_t samplestaken = 0;
    int32_t correctcount = 0;
    int32_t populationsize = 0;
    int32_t ballspersample = 0;
    int32_t ballsdrawn = 0;
    int32_t bluedrawn = 0;
    extended marginpercent = 2.0;
    int32_t insidecount = 0;
    // One record per sample taken, in the order of bluecounts; `mean` holds the sample proportion.
    std::vector<twaarde> records;
    // How many of the samples taken have each blue count 0 .. n, kept as they are stored.
    std::vector<int32_t> countfrequency;
    // The Results histogram's and the hypothesis view's runs; a sample stored in the place of one
    // counted, and the sorting, start them afresh.
    std::array<tstackruns, 2> stacks;

    extended Proportion(int i) const { return records[size_t(i)].mean; }
    int32_t MinCount() const;
    int32_t MaxCount() const;
};

// Drawing a sample ball by ball: BeginSample clears the marks, DrawBall adds one ball (a free
// cell when without replacement) and returns its cell (-1 for an empty population), StoreSample
// stores the result as the next sample.
void BeginSample(tproportionpopulation& pop, tsample& run);
int32_t DrawBall(tproportionpopulation& pop, tsample& run, bool withoutreplacement);
void StoreSample(tsample& run);
// The whole sample of run.ballspersample balls at once.
void DrawSample(tproportionpopulation& pop, tsample& run, bool withoutreplacement);

// Sorts the samples taken by count (quicksort on the middle element), each record with its count.
void SortSamples(tsample& run);

// The results data set: "Number blue" and "Proportion blue", one case per sample taken.
std::unique_ptr<tsetup> maaksetup(const tsample& run);

// ---------------------------------------------------------------- confidence intervals
struct tproportionintervals {
    extended confidencelevel = 0.95;
    std::array<extended, 21> exactlower{};
    std::array<extended, 21> exactupper{};
    extended zvalue = 0;
    extended simmargin = 0;
    int32_t simlow = 0, simhigh = 0;
    int32_t n = 0;  // the sample size the tables belong to
};

// The p with P(X <= a) = t for X binomial(n, p), by bisection on [0, 1] (at most 200 halvings).
extended BinomialBoundSearch(int32_t a, int32_t n, extended t);
// The exact tables (n <= 19) or z (n >= 20) for the run's n and the level; nothing for a level
// outside (0, 1).
void calculategrenzen(tproportionintervals& iv, int32_t n);

// How the interval of a sample is made.
struct tintervalmode {
    bool theory = true;
    bool finitepopulation = false;  // the correct count's variance times (N - n) / (N - 1)
};
// The interval of sample i as listed (never with the finite-population factor).
void SampleInterval(const tproportionintervals& iv, const tsample& run, int i, bool theory, extended& lo,
                    extended& hi);
// With theory: one more in correctcount when sample i's interval holds p.
void berekencorrect(const tproportionintervals& iv, tsample& run, int i, const tintervalmode& mode);
// The samples taken with lo <= count <= hi.
int32_t CountInRange(const tsample& run, int32_t lo, int32_t hi);
// The simulated interval of counts holding at least the share x of the samples; sets simmargin,
// simlow, simhigh and correctcount. False (nothing changed) unless 0 < x < 1 and a sample exists.
bool bepalengrenzen(tproportionintervals& iv, tsample& run, extended x);

// ---------------------------------------------------------------- the hypothesis test
// The side a test takes is the ttestside of the hypothesis-test models (hypothesistests.h).

// The simulated one-sided critical count: the region c <= result (left) or c >= result (right)
// holds at most alpha of the samples taken.
int32_t bepaalgrens(const tsample& run, ttestside side, extended alpha);

struct thypothesis {
    int32_t k = 0, kL = 0, kU = 0;
    int32_t cntLE = 0, cntGE = 0, cntTwo = 0;
    bool hascritical = false;  // critical values made (a level in (0, 0.9))
    int32_t lowcrit = 0, highcrit = 0;
    std::string sentence;      // the conclusion; empty without critical values
    bool Critical(int32_t c) const { return hascritical && (c <= lowcrit || c >= highcrit); }
};

// The counts as extreme as k, the critical values for the level text (percent) and the sentence.
// Without theory a two-sided test uses the intervals' simulated search at 1 - alpha, on a copy:
// the intervals' margin and correct count stay those of their own level.
thypothesis tekenhypothese(const tproportionintervals& iv, tsample& run, int32_t k, ttestside side,
                           const std::string& leveltext, bool theory);

// The compare count the window proposes: round(n p + sqrt(n p (1 - p))).
int32_t CompareCount(int32_t n, extended p);

}  // namespace stats
