// The screening experiment: a population of persons, each sick with the chance `prevalence`,
// then tested by a test that misses the sick with the chance `falseNegative` and flags the
// healthy with the chance `falsePositive`. Every person takes two draws, the health draw first.
// The outcome codes are what the grid draws; the counting sort puts them in code order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/fractions.h"

namespace classic {

// Outcome codes of a person.
enum screeningcode : int32_t {
    scNotDrawn = 0,
    scSickPositive = 1,
    scSickNegative = 2,
    scHealthyPositive = 3,
    scHealthyNegative = 4,
};

inline constexpr int ScreeningCellSize = 15;

class tscreening {
public:
    tscreening();

    stats::tbreuk prevalence, falseNegative, falsePositive;
    int32_t populationSize = 10000;
    std::vector<int32_t> persons;      // one code a person
    std::array<int32_t, 5> counts{};   // counts[1..4] by code; counts[0] unused

    // A new population size: every person undrawn, the counts 0.
    void SetPopulationSize(int32_t n);

    // One experiment with the program's generator, or with any source of reals in [0, 1).
    void simulatie() { simulatie([] { return double(rtl::Random()); }); }
    template <class Draw>
    void simulatie(Draw&& draw) {
        counts = {};
        const double p = double(prevalence.value), fn = double(falseNegative.value), fp = double(falsePositive.value);
        for (auto& code : persons) {
            if (double(draw()) < p)
                code = double(draw()) < fn ? scSickNegative : scSickPositive;
            else
                code = double(draw()) < fp ? scHealthyPositive : scHealthyNegative;
            ++counts[size_t(code)];
        }
    }

    // The counting sort by code: count 1 ones, count 2 twos, ... in that order.
    void Sort();

    int32_t PositiveTests() const { return counts[scSickPositive] + counts[scHealthyPositive]; }
    // "Out of the %d positive tests %d do have the disease. That is %.1f %"; without a positive
    // test the share is undefined and the sentence ends after its first part.
    std::string ResultSentence() const;
};

// The grid's columns for its width: (width - 20) div 15, at least one.
int32_t ScreeningColumnsFor(int width);
// Rows for the population over that many columns: one more than needed, also when exact.
int32_t ScreeningRowsFor(int32_t populationSize, int32_t columns);

}  // namespace classic
