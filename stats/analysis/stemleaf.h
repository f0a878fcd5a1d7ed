// The stem-and-leaf plot of a whole-number variable: tens as stems, units as leaves, one plot per
// subgroup met (all on the same stems), optionally paired side by side with the left plot's
// leaves running outward. Plain code over the collected values; the window
// (stats/analysis/ui/steelbladform.h) builds its tables from it and draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/descriptives.h"

namespace stats {

// One plot.
class tsteelblad {
public:
    // stemmax - stemmin + 1 empty leaf lines (none when stemmax < stemmin), empty texts.
    tsteelblad(int32_t stemmin, int32_t stemmax);

    std::string name;     // the variable's name on the first plot; the caption on later plots of
                          // a data set divided by one variable; otherwise empty
    std::string title1;   // class title under the first subgroup grouping
    std::string title2;   // class title under the second subgroup grouping
    std::string caption;  // heading of the plot; empty when the data set is not divided
    std::vector<std::string> leaves;  // one line per stem, stemmin first
};

// The plots of one variable.
struct tstemleaf {
    int32_t stemmin = 0;
    int32_t stemmax = -1;
    std::vector<std::string> stems;  // "stemmin" .. "stemmax"; stem i is stemmin + i
    std::vector<tsteelblad> plots;   // one per subgroup met, subgroup (0, 0) always
    bool sidebyside = false;         // plots paired: left lines reversed
};

// A value rounded to a whole number, half to even.
int64_t RoundWhole(extended value);

// The stem range from the variable's observed extremes (rounded first for a real variable),
// widened to take every collected value; stemmax < stemmin when there is neither.
void StemRange(const tvaluelist& values, extended minimum, extended maximum, int32_t& stemmin, int32_t& stemmax);

// The plots of the values (CollectVariableValues over the data set) of the variable, whose
// observed extremes are minimum and maximum. The values are put in order of first class, second
// class and value before they are dealt out.
tstemleaf BuildStemLeaf(tvaluelist values, const tvariabele& variable, const tsetup& dataset, extended minimum,
                        extended maximum);

// "Side by side" is offered for a divided data set with an even number of plots.
bool SideBySideOffered(const tstemleaf& s, const tsetup& dataset);

// Pairs the plots (0, 1), (2, 3) ...: every line of each pair's first plot is reversed.
void PairPlots(tstemleaf& s);

}  // namespace stats
