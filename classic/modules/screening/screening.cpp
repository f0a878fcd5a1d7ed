/*
 * Keeps one outcome code a person beside a tally by code. A new size clears both, the experiment
 * in the header fills both, and the sort rewrites the persons from the tally alone.
 */
#include "classic/modules/screening/screening.h"

#include <algorithm>

namespace classic {

tscreening::tscreening() {
    prevalence.SetText("0.01");
    falseNegative.SetText("0.10");
    falsePositive.SetText("0.09");
    SetPopulationSize(10000);
}

void tscreening::SetPopulationSize(int32_t n) {
    // A negative size becomes 0; cast to size_t it would ask for a huge vector.
    populationSize = std::max<int32_t>(n, 0);
    persons.assign(size_t(populationSize), scNotDrawn);
    counts = {};
}

void tscreening::Sort() {
    size_t i = 0;
    // Before an experiment the counts are all 0, so nothing is written and the persons stay
    // undrawn.
    for (int32_t code = scSickPositive; code <= scHealthyNegative; ++code)
        for (int32_t k = 0; k < counts[size_t(code)] && i < persons.size(); ++k) persons[i++] = code;
}

std::string tscreening::ResultSentence() const {
    const int32_t positive = PositiveTests();
    std::string s = rtl::Format("Out of the %d positive tests %d do have the disease.", {positive, counts[scSickPositive]});
    if (positive > 0)
        s += rtl::Format(" That is %.1f ", {rtl::extended(counts[scSickPositive]) / positive * 100}) + "%";
    return s;
}

int32_t ScreeningColumnsFor(int width) { return std::max(1, (width - 20) / ScreeningCellSize); }

int32_t ScreeningRowsFor(int32_t populationSize, int32_t columns) {
    return populationSize / std::max(columns, 1) + 1;
}

}  // namespace classic
