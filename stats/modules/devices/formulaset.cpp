/*
 * Turns lines of the form "name = expression" into compiled formulas, each with its own variable
 * in the results data set, and evaluates them per experiment. checkformules reads the lines, then
 * inserts the variables, then compiles, so the record layout is settled before any case is filled.
 * The formulas point into the data set without owning it, so they must not be used after it is
 * gone. EvaluateFormulas then runs once for each experiment's case.
 */
#include "stats/modules/devices/formulaset.h"

#include <cmath>

#include "stats/formula/formulaeval.h"
#include "stats/formula/formulascript.h"
#include "stats/formula/formulatable.h"

namespace stats {

namespace {

using namespace formula::scriptmessage;

// The line without its comment, trimmed; empty when nothing is left.
std::string FormulaText(const std::string& line)
{
    const size_t comment = line.find("//");
    return rtl::Trim(comment == std::string::npos ? line : line.substr(0, comment));
}

bool Compile(const std::string& expression, const tsetup& results, tstatformule& f)
{
    formula::TFormulaError error;
    // An expression that compiles to no code at all is refused too. The engine's own error is
    // dropped, as the caller builds its message from the expression and line number.
    return formula::CompileFormula(expression, f.code, f.constantcount, &results, error, f.constants) &&
           f.code.Length() > 0;
}

}  // namespace

bool checkformules(std::unique_ptr<tsetup>& results, const std::vector<std::string>& lines, bool sumsfirst,
                   tformulalist& formulas, std::string& message)
{
    formulas.clear();
    message.clear();
    // The lines read first, up to the first one that is not a formula line: their variables
    // exist before any expression is compiled, so that a formula may name a later line's
    // variable (it reads that variable's missing value, being evaluated first).
    struct tline {
        std::string number, name, expression, fault;
    };
    std::vector<tline> read;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string t = FormulaText(lines[n]);
        if (t.empty()) continue;
        tline l;
        // Blank and comment lines count as well, so the number in a message matches the line as
        // typed.
        l.number = rtl::IntToStr(int(n) + 1);
        const size_t equals = t.find('=');
        if (equals == std::string::npos) {
            l.fault = NoEquals + l.number;
        } else {
            // The first equals sign splits the line and later ones stay in the expression: "a = b
            // = c" gives the name a and the expression " b = c".
            l.name = rtl::Trim(t.substr(0, equals));
            l.expression = t.substr(equals + 1);
            if (!l.name.empty() && l.name[0] == '[') {
                if (l.name.find(']') == std::string::npos)
                    l.fault = MissingBracket + l.number;
                else
                    l.name = l.name.substr(1, l.name.size() - 2);
            }
            if (l.fault.empty() && l.expression.find('@') != std::string::npos) l.fault = AtNotAllowed;
        }
        read.push_back(std::move(l));
        // Reading stops at the first fault, so only the last entry can hold one. The lines before
        // it are still compiled first, and a refused expression among them is reported instead of
        // this fault.
        if (!read.back().fault.empty()) break;
    }
    const int first = sumsfirst ? 3 : 0;
    int insertat = first;
    for (const tline& l : read) {
        if (!l.fault.empty()) break;
        auto f = std::make_unique<tstatformule>();
        auto v = tvariabele::Create(l.name, KindReal);
        v->decimals = 0;
        // The range starts inside out, so the first valid value becomes both minimum and maximum.
        v->minreal = MissingReal;  // nothing observed yet
        v->maxreal = -MissingReal;
        f->resultvariable = &results->variables->Insert(insertat++, std::move(v));
        formulas.push_back(std::move(f));
    }
    LayoutCaseRecord(*results->variables);
    ResetBlankCase(*results);  // new cases take the longer record, formula values missing
    // With Sum, Mean and Spread in places 0 to 2 and two formulas in 3 and 4, V1 is at 5.
    formula::SampleVariableOffset = first + int(formulas.size());  // V1
    for (size_t i = 0; i < read.size(); ++i) {
        const tline& l = read[i];
        // A faulty line has no entry in formulas, so this test must come before formulas[i] is
        // used.
        if (!l.fault.empty()) {
            formulas.clear();
            message = l.fault;
            return false;
        }
        if (!Compile(l.expression, *results, *formulas[i])) {
            formulas.clear();
            // results is null for the caller from here on, unlike after a fault in reading, where
            // the data set stays with its new variables in it. The formulas go first because they
            // point into it.
            results.reset();
            message = NotAFormula + l.expression + " " + InLine + " " + l.number;
            return false;
        }
    }
    return true;
}

void EvaluateFormulas(tformulalist& formulas, tsetup& results, tpersoon& experiment)
{
    tgegrecord holder;
    for (size_t i = 0; i < formulas.size(); ++i) {
        tstatformule& f = *formulas[i];
        bool ok = true;
        const extended value =
            formula::EvaluateCode(f.code, f.constants, ok, &results, &experiment, extended(i));
        tvariabele& v = *f.resultvariable;
        if (ok) {
            v.minreal = std::min(v.minreal, value);
            v.maxreal = std::max(v.maxreal, value);
            ++v.valuecount;
            if (v.decimals == 0 && value != std::floor(value)) v.decimals = 3;
        }
        holder.realvalue = value;
        // Stored before the next formula runs, so a formula can use the results of the ones above
        // it in this experiment.
        SetCaseValue(results, v, experiment, holder);
    }
}

}  // namespace stats
