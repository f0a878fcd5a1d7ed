// The variables design as plain functions: the checks the design grid makes before it lets the
// user leave with OK, and the lines of the variable list ("set-up") that its output writes.
#pragma once

#include <string>
#include <vector>

#include "stats/data/variable.h"

namespace stats {

// The name of a kind code as the design grid and the variable list show it: 1 "Integer",
// 2 "Number", 4 "Multiple-response", 8 "Text", 16 "Label", 32 "Memo"; any other code nothing.
std::string KindName(int kind);

// The checks of the design grid's OK, in their order: first, variable by variable, an empty
// name, a name an earlier variable has (case ignored) and a missing kind; then every variable's
// definition (CheckVariableDefinition), after a labels variable's labels are sorted and the
// labels without a value dropped. False with the first fault's message; true when all pass.
bool CheckVariableList(tvarlist& variables, std::string& message);

// What the variable list writes.
struct tvariablelistoutput {
    int from = 1;  // variable numbers from 1, both included; nothing when from is above to
    int to = 0;
    bool comments = false;
    bool labels = false;
    bool cuttingpoints = false;
};

// The lines of the variable list: two heading lines (title and date), then per variable its
// number, name, kind and (when asked) comment, and the labels and cutting-point lines asked for.
std::vector<std::string> VariableListLines(const std::string& title, const tvarlist& variables,
                                           const tvariablelistoutput& output, const std::string& date);

}  // namespace stats
