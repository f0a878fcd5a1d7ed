// The record filter by a condition in the formula language: the condition is compiled as
// "if(" + condition + " ;1 ; 0)" over the data set, its column aggregates ("@mean" ...) are
// computed over every case, excluded ones included, and a selected case stays selected only
// where the condition evaluates without fault to a value other than 0.
#pragma once

#include <string>

#include "stats/formula/formulaparser.h"

namespace stats {
class tsetup;
}

namespace stats::formula {

// A compiled condition; empty while the condition is empty or does not compile.
struct tcondition {
    TCodeString code;
    TConstantTable constants{};
    bool Empty() const { return code.Empty(); }
};

// Compiles the condition for the data set into the holder. An empty (blank) condition is valid
// and leaves the holder empty; otherwise true exactly when it compiles (a fault while compiling
// counts as a failure), with the first error in error.
bool CompileCondition(const std::string& condition, const tsetup* dataset, tcondition& compiled,
                      TFormulaError& error);

// Narrows the selection by the compiled condition, cases from the last to the first (the order
// in which random draws in a condition are made); an empty condition changes no case. The
// unselected count is made afresh, every variable's summary goes out of date and the condition
// is dropped (its aggregates belong to the data set as it was). Returns the unselected count.
int FilterByCondition(tsetup& dataset, tcondition& compiled);

}  // namespace stats::formula
