// The graph model's operations on the formula engine: checking a formula for given variable
// names, compiling it for the names of an axes record, the value of a constant expression and
// the routine behind every graph registered as a user function.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"

namespace graphing {

// Checks the formula's text and rebuilds its parameter list with default values; the code is
// left as it was. Returns the formula's new ok flag.
bool CompileFunctie(tfunctie& f, const std::string& name100, const std::string& name102, bool allowempty,
                    bool allowequation, bool requireequation, bool allowparameters, const std::string& name101,
                    const std::string& name103);
// Compiles for the axes' names and stores code and constants; the parameters, ok and empty
// flags stay. A formula whose calls lead back to itself gets no code. The parameter names the
// text compiles to are handed back when asked (none when the text does not compile).
bool CompileForAxes(tfunctie& f, const t_assen& axes, bool requireequation,
                    std::optional<std::vector<std::string>>* parameternames = nullptr);
// CompileForAxes as a reader of stored formulas does it: false (and no code kept) when the text
// compiles to other parameters than the stored formula holds, whose values would then land
// outside the constant table, so that the reader refuses the block as damaged.
bool CompileMatchingParameters(tfunctie& f, const t_assen& axes);
// The value of the formula's text read without variables; stored as the formula's value.
bool EvaluateConstantFunctie(tfunctie& f, extended& value);
// The formula's code at x.
extended FunctieValue(const tfunctie& f, extended x, bool& ok);

}  // namespace graphing
