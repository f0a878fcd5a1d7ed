// The fifteen models of the random-numbers window: their parameters as the window's controls hold
// them, the checks that turn those into the parameter state (with the display range and the
// decimals of the values), the parser of the two list models, and the rules that draw one number.
// Plain code without widgets: the window copies its controls into a trandominput, so every check
// and every draw is tested without a window. All draws come from the program's one generator
// (rtl::Random), which tests seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// The models by their index in the window's "Model" list (also what a set-up file stores).
enum trandommodelkind : int32_t {
    ModelUniform = 0,
    ModelIntegers = 1,
    ModelIntegersWithout = 2,
    ModelBernoulli = 3,
    ModelBinomial = 4,
    ModelNormal = 5,
    ModelPoisson = 6,
    ModelExponential = 7,
    ModelThrowUntil = 8,
    ModelListWith = 9,
    ModelListWithout = 10,
    ModelStopUntilDifferent = 11,
    ModelWildShot = 12,
    ModelHypergeometric = 13,
    ModelTriangular = 14,
};
inline constexpr int32_t RandomModelCount = 15;
// The texts of the "Model" list, by index.
extern const char* const RandomModelNames[RandomModelCount];
// The notebook page that shows a model's parameters (the two list models share page 9).
int32_t RandomModelPage(int32_t model);

inline constexpr int32_t MaxNumbersAtATime = 100000;
inline constexpr size_t MaxThrowsText = 200;  // then "...." ends the text of the numbers thrown

// What the window's controls hold, with their design defaults: spin values as numbers, edits as
// the texts typed.
struct trandominput {
    int32_t model = ModelIntegers;
    int32_t atatime = 1;         // "Number at a time"
    bool atatimeshown = true;    // hidden for "Throw until" and "Stop until different"
    extended uniformfrom = 0, uniformto = 1;
    int32_t intfrom = 1, intto = 6;
    int32_t withoutfrom = 1, withoutto = 10;
    std::string bernoullip = "0.5";
    std::string binomialp = "0.5";
    int32_t binomialn = 10;
    std::string normalmean = "0", normalsd = "1";
    extended poissonlambda = 1;
    extended exponentialmean = 1;
    int32_t throwfrom = 1, throwto = 6, throwtarget = 4, throwtimes = 1;
    std::vector<std::string> listlines{"87;84;85.2;76"};
    int32_t differentfrom = 1, differentto = 6, differentcount = 3;
    std::string shotmean1 = "0", shotsd1 = "1", shotmean2 = "2", shotsd2 = "1", shotprob = "0.5";
    extended popsize = 30, subgroupsize = 10, samplesize = 15;
    extended trimin = 1, trimode = 3, trimax = 4;
};

// The parameter state a check leaves, and the draws that read it.
class trandommodel {
public:
    int32_t modelindex = ModelIntegers;
    int32_t numbersperexperiment = 1;
    extended lowbound = 1, highbound = 10;
    int32_t valuedecimals = 0;
    extended uniformfrom = 0, uniformto = 1;
    int32_t intfrom = 1, intto = 6;
    int32_t withoutfrom = 1;
    extended successprob = 0.5;
    int32_t binomialn = 10;
    extended firstparam = 0, secondparam = 1;
    int32_t rangefrom = 1, rangeto = 6;
    int32_t targetnumber = 4, targettimes = 1;
    int32_t distinctcount = 3;
    extended shotmean1 = 0, shotmean2 = 2, shotsd1 = 1, shotsd2 = 1, shotprob = 0.5;
    int32_t popsize = 30, subgroupsize = 10, samplesize = 15;
    extended trimin = 1, trimax = 4, trimode = 3;
    extended tripeak = 0, trik1 = 0, trik2 = 0;  // F(c) and the two coefficients of the inverse
    std::vector<extended> listvalues;
    int32_t listcount = 0;
    std::vector<int32_t> permutation;
    std::vector<bool> seenflags;
    std::string throwstext;
    std::vector<std::string> listlines;

    // Reads the chosen model's parameters into the state and sets the display range and the
    // decimals; also the formula engine's numbers per experiment. False with the reason, or with
    // an empty reason for a refusal without a message of its own. The state may be partly
    // rewritten on a refusal.
    bool startparameters(const trandominput& input, std::string& reason);
    // The list models' memo: false with "Wrong number in list" (or, for the list without
    // redrawal, "Too few numbers in list"); decimals gets the most decimals of a listed number.
    bool verwerklijst(const trandominput& input, int32_t& decimals, std::string& reason, extended& smallest,
                      extended& largest);
    // Integer-valued: the values are stored as whole numbers.
    bool IntegerValues() const;
    // The draw order of one experiment of the two models without replacement.
    void PrepareExperiment();
    // One number of the chosen model (every model but the two without replacement).
    extended geefrandom();
    // The k-th number (from 0) of an experiment of a model without replacement.
    extended geefvolgende(int32_t k) const;
};

}  // namespace stats
