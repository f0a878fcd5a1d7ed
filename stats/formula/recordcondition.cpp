/*
 * Turns a condition text into compiled code and then uses that code once to deselect cases.
 * CompileCondition fills the holder or leaves it empty, and FilterByCondition reads an empty
 * holder as no condition, so a caller has to look at the result of the first before going on to
 * the second.
 */
#include "stats/formula/recordcondition.h"

#include <exception>

#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"

namespace stats::formula {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

bool CompileCondition(const std::string& condition, const tsetup* dataset, tcondition& compiled,
                      TFormulaError& error) {
    compiled = tcondition{};
    error = TFormulaError{};
    if (Blank(condition)) return true;
    try {
        int32_t count = 0;
        // "[x]>3" is compiled as "if([x]>3 ;1 ; 0)", which yields 1 or 0.
        if (CompileFormula("if(" + condition + " ;1 ; 0)", compiled.code, count, dataset, error, compiled.constants))
            return true;
    } catch (const std::exception& e) {
        error.message = e.what();
    }
    // A failed compilation may have left part of its code behind, and Empty() looks at the code
    // alone.
    compiled = tcondition{};
    if (error.message.empty()) error.message = std::string(message::FaultFormula);
    return false;
}

int FilterByCondition(tsetup& ds, tcondition& compiled) {
    int32_t excluded = 0;
    auto& cases = ds.cases->Items();
    if (compiled.Empty()) {
        for (const auto& c : cases)
            if (!c->selected()) ++excluded;
    } else {
        EvaluateFormulaList(ds, compiled.code, compiled.constants);
        TCaseEvaluator evaluator(compiled.code, compiled.constants, ds);
        for (size_t i = cases.size(); i-- > 0;) {
            tpersoon& c = *cases[i];
            // Cases already deselected are not evaluated, so filters applied in turn can only
            // narrow the selection.
            if (c.selected()) {
                bool ok = true;
                const extended v = evaluator.Evaluate(c, int32_t(i + 1), ok);
                if (!ok || v == 0) c.setselected(false);
            }
            if (!c.selected()) ++excluded;
        }
    }
    ds.deselectedcount = excluded;
    for (tvariabele& v : *ds.variables) v.summaryvalid = false;
    compiled = tcondition{};
    return excluded;
}

}  // namespace stats::formula
