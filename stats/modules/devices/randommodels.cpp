/*
 * Holds the random models: checks their parameters and draws numbers from them. startparameters
 * has to succeed first, because it copies the chosen model's input into fields that the drawing
 * methods read without testing them again. geefrandom then gives one outcome a call. The models
 * without replacement go another way: PrepareExperiment shuffles once for an experiment, and
 * geefvolgende reads the places of that shuffle. The throwing models also leave a text of their
 * throws in throwstext.
 */
#include "stats/modules/devices/randommodels.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "stats/app/numberlist.h"
#include "stats/app/numbertext.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulatable.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// A hypergeometric sample is drawn a unit at a time up to this size, each unit one random number.
constexpr int32_t LargestUnitByUnitSample = 1000;

// A larger sample's count of marked units by inversion, one random number: the probabilities are
// summed from the mode outward, alternately above and below it, through the ratio of neighbouring
// probabilities, so that a sample of a thousand million takes some thousands of steps (about a
// standard deviation's worth) instead of a thousand million random numbers.
int32_t HypergeometricByInversion(int32_t N, int32_t D, int32_t n) {
    // When the sample is larger than the number of unmarked units, some marked ones must be in it:
    // with N = 10, D = 8 and n = 5 the count lies between 3 and 5.
    const int32_t lo = std::max(0, n - (N - D)), hi = std::min(D, n);
    const extended rest = extended(N) - D - n;  // unmarked units left out of the sample, less k
    // The most likely count, worked out in extended because the product can pass 32 bits. With N =
    // 5000, D = 1000 and n = 2000 it is 400.44, so 400.
    const int32_t mode = std::clamp(int32_t(std::floor((extended(n) + 1) * (extended(D) + 1) / (extended(N) + 2))), lo, hi);
    const extended pmode = HypergeometricProbability(N, D, n, mode);
    // u is used up by one probability after another, and the count whose probability brings it to
    // 0 or below is the result. Starting at the mode makes the likeliest counts the first to be
    // tried.
    extended u = rtl::Random() - pmode;
    if (u <= 0) return mode;
    // Far out in both tails the terms no longer count: what rounding left of u goes to the mode.
    const extended negligible = pmode * 1e-30L;
    extended pup = pmode, pdown = pmode;
    int32_t up = mode, down = mode;
    // Either side may reach its limit or fade out first; the loop goes on while the other still
    // has something to add.
    while ((up < hi && pup > negligible) || (down > lo && pdown > negligible)) {
        if (up < hi) {
            // The ratio of the probabilities of up + 1 and up. With N = 10, D = 4, n = 3 and up =
            // 1 it is 3 * 2 / (2 * 5) = 0.6, which takes 0.5 to 0.3. It uses up before the step,
            // so the increment has to follow.
            pup *= extended(D - up) * extended(n - up) / (extended(up + 1) * (rest + up + 1));
            ++up;
            if ((u -= pup) <= 0) return up;
        }
        if (down > lo) {
            // The same ratio downward: in that example 1 * 4 / (4 * 3) takes 0.5 at 1 to 1/6 at 0.
            pdown *= extended(down) * (rest + down) / (extended(D - down + 1) * extended(n - down + 1));
            --down;
            if ((u -= pdown) <= 0) return down;
        }
    }
    return mode;
}

}  // namespace

const char* const RandomModelNames[RandomModelCount] = {"Uniform",
                                                        "Integers",
                                                        "Integers without replacement",
                                                        "Bernoulli",
                                                        "Binomial",
                                                        "Normal",
                                                        "Poisson",
                                                        "Exponential",
                                                        "Throw until",
                                                        "List of numbers with redrawal",
                                                        "List of numbers without redrawal",
                                                        "Stop until different",
                                                        "Wild shot",
                                                        "Hyper geometric distribution",
                                                        "Triangular distribution"};

// The model right after ModelListWith shares its page, so every later model has a page one below
// its own number.
int32_t RandomModelPage(int32_t model) { return model <= ModelListWith ? model : model - 1; }

namespace {

// These bounds keep a probability away from exactly 0 and 1. The lower one is also the smallest
// value accepted for a Poisson or exponential mean, and standard deviations must lie above it.
constexpr extended SmallestProbability = 1e-10L;
constexpr extended LargestProbability = 0.9999999999L;

// A text parameter as a number: false with TextToReal's reason ("abc is not a valid number"), or
// with an empty reason for an empty text.
bool ReadParameter(const std::string& text, extended& value, std::string& reason)
{
    // The error goes into a local text first, so reason changes only on failure and several
    // parameters can be read one after another.
    std::string error;
    if (TextToReal(text, value, error)) return true;
    reason = error;
    return false;
}

// The decimals that show a range of this width: as many as it takes to reach the first digit.
int32_t RangeDecimals(extended width) { return DecimalsToFirstDigit(width); }

}  // namespace

// Relies on startparameters having set modelindex and valuedecimals. A list counts as whole only
// when none of its numbers has decimals: 1, 2, 3 does, 1, 2.5 does not.
bool trandommodel::IntegerValues() const
{
    switch (modelindex) {
        case ModelIntegers: case ModelIntegersWithout: case ModelBernoulli: case ModelBinomial: case ModelPoisson:
        case ModelThrowUntil: case ModelStopUntilDifferent: case ModelHypergeometric:
            return true;
        case ModelListWith: case ModelListWithout:
            return valuedecimals == 0;
        default:
            return false;
    }
}

// Reads the list from the input, reports its extremes and decimals, and keeps the values only if
// the list can be read and holds a number. listlines is replaced even when the list is then
// refused.
bool trandommodel::verwerklijst(const trandominput& input, int32_t& decimals, std::string& reason, extended& smallest,
                                extended& largest)
{
    listlines = CleanNumberListLines(input.listlines, true);
    const tnumberlist read = ReadNumberLists({&input.listlines}, true);
    decimals = read.maxdecimals;
    // Starting from reversed extremes lets the first number replace both.
    smallest = 1e100L;
    largest = -1e100L;
    for (extended v : read.values) {
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    if (!read.ok || read.Counted() == 0) {
        reason = WrongNumberInList;
        return false;
    }
    listvalues = read.values;
    listcount = int32_t(listvalues.size());
    // Without redrawal an experiment cannot take more than the list holds: 6 at a time from 5
    // numbers is refused. The old permutation is emptied because its places belonged to the
    // previous list.
    if (modelindex == ModelListWithout) {
        if (listcount < input.atatime) {
            reason = "Too few numbers in list";
            return false;
        }
        permutation.clear();
    }
    return true;
}

// Stores each parameter before checking it, so after a refusal the fields may already hold the new
// values and the model must not be drawn from. A refusal without a message is possible: reason
// then stays empty.
bool trandommodel::startparameters(const trandominput& input, std::string& reason)
{
    reason.clear();
    // Set before anything else, since verwerklijst looks at modelindex to tell the two list models
    // apart.
    modelindex = input.model;
    if (input.atatime > MaxNumbersAtATime) {
        reason = "Too many draws";
        return false;
    }
    numbersperexperiment = input.atatimeshown ? std::max(1, input.atatime) : 1;
    // This value lives outside the model, so each call, the preview's included, changes it for
    // whatever else reads it.
    formula::SampleSize = numbersperexperiment;
    // Returns true so that an accepted model can set its range and finish in one statement.
    auto range = [&](extended low, extended high, int32_t decimals) {
        lowbound = low;
        highbound = high;
        valuedecimals = decimals;
        return true;
    };
    switch (modelindex) {
        case ModelUniform: {
            uniformfrom = input.uniformfrom;
            uniformto = input.uniformto;
            // The negated comparison refuses equal ends, reversed ends and values that are not
            // numbers.
            if (!(uniformto > uniformfrom)) return false;
            const extended w = uniformto - uniformfrom;
            return range(uniformfrom - 0.1L * w, uniformto + 0.1L * w, RangeDecimals(1.2L * w) + 3);
        }
        case ModelIntegers:
            intfrom = input.intfrom;
            intto = input.intto;
            if (!(intfrom < intto)) return false;
            return range(intfrom - 0.5L, intto + 0.5L, 0);
        case ModelIntegersWithout: {
            withoutfrom = input.withoutfrom;
            // Counted in 64 bits, because the distance between two 32-bit ends may not fit in 32.
            // A reversed range gives 0 or less and is refused too, since at least one number is
            // drawn.
            const int64_t pool = int64_t(input.withoutto) - input.withoutfrom + 1;
            if (pool < numbersperexperiment) {
                reason = "Too few numbers in list";
                return false;
            }
            listcount = int32_t(pool);
            permutation.clear();
            return range(input.withoutfrom, input.withoutto, 0);
        }
        case ModelBernoulli:
        case ModelBinomial: {
            const std::string& text = modelindex == ModelBernoulli ? input.bernoullip : input.binomialp;
            if (!ReadParameter(text, successprob, reason)) return false;
            if (successprob < SmallestProbability || successprob > LargestProbability) return false;
            if (modelindex == ModelBernoulli) return range(0, 1, 0);
            binomialn = input.binomialn;
            const extended np = binomialn * successprob;
            const extended s = std::sqrt(np * (1 - successprob));
            // With a mean above 5 the range is four standard deviations either way, cut off at 0
            // and n: n = 100 and p = 0.5 give 30 to 70. Below that it starts at 0: n = 10 and p =
            // 0.2 give 0 to 6.
            if (np > 5) return range(std::max<extended>(0, np - 4 * s), std::min<extended>(binomialn, np + 4 * s), 0);
            return range(0, std::max<extended>(5, 3 * np), 0);
        }
        case ModelNormal: {
            if (!ReadParameter(input.normalmean, firstparam, reason)) return false;
            if (!ReadParameter(input.normalsd, secondparam, reason)) return false;
            if (!(secondparam > SmallestProbability)) return false;
            return range(firstparam - 3 * secondparam, firstparam + 3 * secondparam,
                         RangeDecimals(6 * secondparam) + 3);
        }
        case ModelPoisson:
            firstparam = input.poissonlambda;
            if (!(firstparam >= SmallestProbability)) return false;
            // Three standard deviations above the mean, but at least 4: a mean of 4 gives 10, a
            // mean of 0.25 gives 4.
            return range(0, std::max<extended>(4, firstparam + 3 * std::sqrt(firstparam)), 0);
        case ModelExponential:
            firstparam = input.exponentialmean;
            if (!(firstparam >= SmallestProbability)) return false;
            return range(std::max<extended>(0, firstparam - 3 * std::sqrt(firstparam)),
                         std::max<extended>(4, firstparam + 3 * std::sqrt(firstparam)), 4);
        case ModelThrowUntil:
            rangefrom = input.throwfrom;
            rangeto = input.throwto;
            targetnumber = input.throwtarget;
            targettimes = std::max(1, input.throwtimes);
            // An experiment ends only when the number can come up: a range the other way round,
            // or a number outside it, would throw for ever.
            if (rangefrom > rangeto || targetnumber < rangefrom || targetnumber > rangeto) return false;
            // The number of throws has no upper end, so no range is set here; the preview works
            // out its own.
            valuedecimals = 0;
            return true;
        case ModelListWith:
        case ModelListWithout: {
            int32_t decimals = 0;
            extended smallest = 0, largest = 0;
            if (!verwerklijst(input, decimals, reason, smallest, largest)) return false;
            return range(smallest, largest, decimals);
        }
        case ModelStopUntilDifferent: {
            rangefrom = input.differentfrom;
            rangeto = input.differentto;
            distinctcount = input.differentcount;
            const int64_t pool = int64_t(rangeto) - rangefrom + 1;
            // Asking for more different numbers than the range holds would keep geefrandom
            // throwing without end.
            if (pool < distinctcount || pool < 1) {
                reason = "Not enough numbers";
                return false;
            }
            // One flag for each number of the range, sized here so that geefrandom only has to
            // refill them.
            seenflags.assign(size_t(pool), false);
            valuedecimals = 0;
            return true;
        }
        case ModelWildShot: {
            if (!ReadParameter(input.shotmean1, shotmean1, reason) || !ReadParameter(input.shotsd1, shotsd1, reason) ||
                !ReadParameter(input.shotmean2, shotmean2, reason) || !ReadParameter(input.shotsd2, shotsd2, reason) ||
                !ReadParameter(input.shotprob, shotprob, reason))
                return false;
            if (!(shotsd1 > SmallestProbability) || !(shotsd2 > SmallestProbability) || shotprob < 0 || shotprob > 1)
                return false;
            // Covers three standard deviations around both means, whichever reaches further.
            const extended low = std::min(shotmean1 - 3 * shotsd1, shotmean2 - 3 * shotsd2);
            const extended high = std::max(shotmean1 + 3 * shotsd1, shotmean2 + 3 * shotsd2);
            return range(low, high, RangeDecimals(high - low) + 3);
        }
        case ModelHypergeometric:
            popsize = int32_t(rtl::Round(input.popsize));
            subgroupsize = int32_t(rtl::Round(input.subgroupsize));
            samplesize = int32_t(rtl::Round(input.samplesize));
            if (samplesize > popsize || subgroupsize > popsize) return false;
            return range(std::max(0, samplesize - (popsize - subgroupsize)), std::min(subgroupsize, samplesize), 0);
        case ModelTriangular: {
            trimin = input.trimin;
            trimode = input.trimode;
            trimax = input.trimax;
            // The strict order keeps the divisors below away from 0.
            if (!(trimin < trimode && trimode < trimax)) return false;
            // tripeak is the chance of a value below the mode; trik1 and trik2 are the factors of
            // the squares in the distribution function on either side. For 0, 2, 10 they are 0.2,
            // 0.05 and -0.0125.
            tripeak = (trimode - trimin) / (trimax - trimin);
            trik1 = 1 / ((trimax - trimin) * (trimode - trimin));
            trik2 = -1 / ((trimax - trimin) * (trimax - trimode));
            return range(trimin, trimax, 3);
        }
        default:
            return false;
    }
}

void trandommodel::PrepareExperiment()
{
    // The first places of a shuffle of 0 .. listcount - 1, swap by swap, keeping only the places
    // the swaps moved: a range of a billion whole numbers takes no list of a billion.
    const int32_t draws = std::max(0, std::min(numbersperexperiment, listcount));
    std::unordered_map<int32_t, int32_t> moved;
    // A place that no swap has touched still holds its own number, so only moved places need an
    // entry.
    auto at = [&moved](int32_t i) {
        const auto m = moved.find(i);
        return m == moved.end() ? i : m->second;
    };
    permutation.assign(size_t(draws), 0);
    for (int32_t t = 0; t < draws; ++t) {
        // j is drawn from the places from t on, so no earlier draw can come up again.
        const int32_t j = t + rtl::Random(listcount - t);
        // Place j is read before it is overwritten with what stood at t. From five places, t = 0
        // with j = 3 gives 3 and leaves 0 at place 3; t = 1 with j = 3 then gives 0. Place t needs
        // no entry, as it is not looked at again.
        permutation[size_t(t)] = at(j);
        moved[j] = at(t);
    }
}

// k counts from 0 and must lie below the number of draws prepared by PrepareExperiment. For whole
// numbers the place is an offset, so from 10 place 3 is 13; for a list it is an index.
extended trandommodel::geefvolgende(int32_t k) const
{
    const int32_t at = permutation[size_t(k)];
    if (modelindex == ModelIntegersWithout) return extended(withoutfrom) + at;
    return listvalues[size_t(at)];
}

namespace {

// One thrown number into the text of the throws while it is short enough.
void NoteThrow(std::string& text, int32_t x)
{
    // The length is tested before adding, so the last number is written whole and the text may run
    // slightly past the limit.
    if (text.size() < MaxThrowsText) text += std::to_string(x) + " ";
}

void EndThrowsText(std::string& text)
{
    if (text.size() >= MaxThrowsText) text += "....";
}

}  // namespace

// Draws one outcome of the current model. The models without replacement are not handled here and
// fall through to 0.
extended trandommodel::geefrandom()
{
    switch (modelindex) {
        case ModelUniform:
            return uniformfrom + rtl::Random() * (uniformto - uniformfrom);
        case ModelIntegers:
            // rtl::Random(n) gives 0 to n - 1, so the + 1 lets intto itself come up.
            return intfrom + rtl::Random(intto - intfrom + 1);
        case ModelBernoulli:
            return rtl::Random() < successprob ? 1 : 0;
        case ModelBinomial:
            return formula::RandomBinomial(binomialn, successprob);
        case ModelNormal: {
            bool ok = true;
            return RandomNormal(ok, firstparam, secondparam);
        }
        case ModelPoisson:
            return formula::RandomPoisson(firstparam);
        case ModelExponential:
            // Inverts the distribution function. The random number stays below 1, so the logarithm
            // never gets 0; 0.5 with a mean of 2 gives about 1.39.
            return -std::log(1 - rtl::Random()) * firstparam;
        case ModelThrowUntil: {
            int32_t throws = 0, hits = 0;
            throwstext.clear();
            do {
                ++throws;
                const int32_t x = rangefrom + rtl::Random(rangeto - rangefrom + 1);
                NoteThrow(throwstext, x);
                if (x == targetnumber) ++hits;
            } while (hits < targettimes);
            EndThrowsText(throwstext);
            return throws;
        }
        case ModelListWith:
            return listvalues[size_t(rtl::Random(listcount))];
        case ModelStopUntilDifferent: {
            // A flag that is true means the number has not come up yet in this experiment, so all
            // are set again before the first throw.
            std::fill(seenflags.begin(), seenflags.end(), true);
            int32_t throws = 0, found = 0;
            throwstext.clear();
            do {
                ++throws;
                const int32_t s = rtl::Random(rangeto - rangefrom + 1);
                NoteThrow(throwstext, rangefrom + s);
                if (seenflags[size_t(s)]) {
                    seenflags[size_t(s)] = false;
                    ++found;
                }
            } while (found < distinctcount);
            EndThrowsText(throwstext);
            return throws;
        }
        case ModelWildShot: {
            bool ok = true;
            // The first random number picks the distribution, by its share; the value then comes
            // from that one alone.
            return rtl::Random() < shotprob ? RandomNormal(ok, shotmean1, shotsd1) : RandomNormal(ok, shotmean2, shotsd2);
        }
        case ModelHypergeometric: {
            if (samplesize > LargestUnitByUnitSample) return HypergeometricByInversion(popsize, subgroupsize, samplesize);
            int32_t successes = 0;
            // The chance of a marked unit follows what is left: with 4 marked among 10 it is 4/10,
            // after a hit 3/9. When all marked units are in the sample it is 0, so the count
            // cannot pass subgroupsize.
            for (int32_t j = 0; j < samplesize; ++j)
                if (rtl::Random() < extended(subgroupsize - successes) / (popsize - j)) ++successes;
            return successes;
        }
        case ModelTriangular: {
            const extended u = rtl::Random();
            // Inverts the distribution function on the side of the mode where u falls. For 0, 2,
            // 10, u = 0.05 gives 1 and u = 0.8 gives 10 - 4 = 6; in the second case both u - 1 and
            // trik2 are negative, so the root is of a positive number.
            return u < tripeak ? trimin + std::sqrt(u / trik1) : trimax - std::sqrt((u - 1) / trik2);
        }
        default:
            return 0;
    }
}

}  // namespace stats
