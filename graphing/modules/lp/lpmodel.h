// The translation of a linear-programming model, typed as an objective line and one condition per
// line, into the shared simplex solver's programme, and the solve of that programme.
//
//   tlptranslation t;
//   if (vertaalmodel("Total costs = 0,70 rice+0,50 soy", conditions, true, t)) {
//       tlpsolution s = SolveTranslation(t);
//       ...
//   }
//
// Rows come sorted by sense (greater-or-equal, equal, less-or-equal) with non-negative
// right-hand sides; each row holds its structural coefficients in ascending column order, then
// the solver's reserved entries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/lp/lpprocs.h"
#include "graphing/modules/lp/lpparsdag.h"

namespace graphing::lp {

// The store keeps this limit although the shared store could grow: the window is meant for small
// models, and the limit is what users have been told.
inline constexpr int32_t MaxLpEntries = 5000;
inline const char* const ModelTooLargeMessage = "The model is too large: at most 5000 coefficients";

struct tlptranslation {
    std::vector<std::string> variableNames;  // in order of first occurrence; variable k is names[k-1]
    int32_t directionFactor = 1;             // 1 Minimum, -1 Maximum
    std::string objectiveName;               // the text before the objective's "=", untrimmed
    extended objectiveConstant = 0;          // the objective with every variable 0
    common::vecr costs{0};                   // [1..n]: directionFactor times the objective's coefficients
    common::vecr objectiveCopy{0};           // the costs as a solve started (for the isolines)
    common::vecint rowSenses{0};             // [1..m]: 1 >=, 0 =, -1 <=
    common::tlpproblem problem;
    std::unique_ptr<tdag> objectiveTree;

    int32_t VariableCount() const { return int32_t(variableNames.size()); }
    int32_t RowCount() const { return problem.RowCount(); }
};

// The outcome of one solve of a translated model.
struct tlpsolution {
    bool solved = false;
    bool infinite = false;           // phase 2 found the programme unbounded
    extended optimumValue = 0;       // min of directionFactor * (objective - objectiveConstant)
    common::vecr solution;           // [1..N]: the value of every column
    std::vector<std::string> trace;  // filled only on request
};

// One condition line split at its relation: sense 1 for ">" or ">=", -1 for "<" or "<=", 0 for
// "=". ok is false without a relation or with an empty side; empty tells a blank line.
struct tsplitline {
    bool ok = false;
    bool empty = false;
    std::string left, right;
    int32_t sense = 0;
};
tsplitline SplitConstraintLine(const std::string& line);

// A condition line without its comments ("//" to the end, groups in braces), trimmed.
std::string CleanConditionLine(const std::string& line);

// The whole translation into result (which it replaces). False after the first error, shown in a
// "Warning" box; the solver must not run then.
bool vertaalmodel(const std::string& objective, const std::vector<std::string>& conditions, bool minimise,
                  tlptranslation& result);

// Copies the costs to objectiveCopy and solves; the costs become the reduced costs.
tlpsolution SolveTranslation(tlptranslation& t, bool withTrace = false);

}  // namespace graphing::lp
