// The extra formulas of the random-numbers window: one line each, "name = expression // comment",
// checked and turned into variables of the results data set, compiled by the statistics formula
// engine and evaluated once per experiment over the numbers V1 .. Vn drawn in it. While the
// window is open the engine knows the simulation functions (count, countpart, mean, ...), which
// read the experiment's numbers through formula::SampleSize and formula::SampleVariableOffset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/formula/formulaparser.h"

namespace stats {

// One accepted formula line.
struct tstatformule {
    tvariabele* resultvariable = nullptr;  // the results data set's, not owned
    formula::TCodeString code;
    int32_t constantcount = 0;
    formula::TConstantTable constants{};
};

using tformulalist = std::vector<std::unique_ptr<tstatformule>>;

// Besides the formula list's messages ("No = in line 2", ...): the window never runs the
// column-aggregate pre-pass, so an aggregate cannot be asked for.
inline constexpr const char* AtNotAllowed = "@ not allowed.";

// Rebuilds the formula list from the memo's lines over the new results data set, whose Sum,
// Mean and Spread (when present) come first: each formula variable (real, 0 decimals) is put
// after them in line order, the V1 .. Vn that follow it move on, and SampleVariableOffset ends
// on V1. True when every line is empty (once its comment is gone) or a valid formula. False with
// the message; when the engine refused an expression the results data set is freed as well. An
// expression that holds "@" is refused: the window never runs the column-aggregate pre-pass.
bool checkformules(std::unique_ptr<tsetup>& results, const std::vector<std::string>& lines, bool sumsfirst,
                   tformulalist& formulas, std::string& message);

// The formulas of one experiment, in list order, after its numbers, Sum, Mean and Spread are in
// the case: each value is stored in the case whether valid or not; a valid one moves its
// variable's observed range and count, and the first value with a fraction gives a variable of 0
// decimals 3 decimals.
void EvaluateFormulas(tformulalist& formulas, tsetup& results, tpersoon& experiment);

}  // namespace stats
