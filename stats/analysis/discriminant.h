// Fisher's linear discriminant analysis of two groups: the groups come from the value ranges of
// a dividing variable, the weights are the pooled within-group inverse covariance times the
// difference of the group means, scaled so that their absolute values add up to 1, and every
// case of either group gets its score, listed ascending with the running counts of both groups.
// The discriminant window shows what this computes; the texts are made here so that screen and
// output agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/math/matrices.h"

namespace stats {

// One scored case.
struct tweight {
    extended score = 0;
    const tpersoon* person = nullptr;  // not owned
    int32_t group = 0;
    int32_t count1 = 0;
    int32_t count2 = 0;
};

class tdiscriminant {
public:
    std::vector<const tvariabele*> variables;  // the chosen ones, in order
    const tvariabele* divider = nullptr;
    // Group 1: low1 <= v < high1; group 2: low2 <= v <= high2; a value in both is group 1's.
    extended low1 = 0, high1 = 0, low2 = 0, high2 = 0;

    // The groups of a divider with exactly two value labels a and b: [a, a + 1) and [b, b + 1].
    // False (bounds untouched) for any other variable.
    bool TakeLabelGroups(const tvariabele& variable);

    // The whole computation over every case of the data set (selected or not), writing each
    // case's group (0, 1 or 2) into its group index. False when it cannot be done: an empty
    // group, too few cases, or a pooled matrix that cannot be inverted; computed is false then
    // and the memo holds "Berekeningen niet gelukt".
    bool Compute(tsetup& dataset);

    bool computed = false;
    int32_t size1 = 0, size2 = 0;
    std::unique_ptr<tvector> mean1, mean2;  // after Compute: m2 - m1, and the weights
    std::unique_ptr<tmatrix> pooled, pooledinverse;
    std::vector<tweight> weights;  // by score, ascending
    std::vector<std::string> memo;  // the weights' lines, or the failure line

    // The score grid: 4 columns, row 0 the header, row r entry r - 1.
    std::string ScoreCell(int col, int row) const;
    int ScoreRows() const { return int(weights.size()) + 1; }
    // The output: the divider line, an empty line, the memo, and with scores the score table.
    std::vector<std::string> OutputLines(bool scores) const;
};

}  // namespace stats
