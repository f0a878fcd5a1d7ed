/*
 * Connects formulas kept as edit trees with the parser and the evaluator. Each compiling routine
 * turns the tree into text, runs the parser once through tparse and keeps a different part of the
 * outcome: CompileFunctie the parameters and flags, CompileForAxes the code, constants and
 * references, EvaluateConstantFunctie the value as well. New code enters a formula through
 * StoreCode, and references are bound again whenever they are replaced.
 */
#include "graphing/graph/compiling.h"

#include "graphing/formula/evaluate.h"
#include "graphing/formula/parsdag1.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

std::string Trimmed(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A formula without an edit tree and a tree that yields no text both come out as the empty string.
std::string TextOf(const tfunctie& f) { return f.edittree ? FormulaText(*f.edittree).value_or("") : ""; }

// Replaces code and constant table by what the parser returned, then binds the calls; a formula
// that would call itself keeps no code.
void StoreCode(tfunctie& f, const std::string& code, int32_t count, std::vector<extended> table,
               std::vector<TRef> refs)
{
    f.code = code;
    f.constants.clear();
    f.constcount = 0;
    if (count > 0) {
        // The table keeps one entry more than count, so a count of 3 leaves four entries.
        table.resize(size_t(count) + 1);
        f.constants = std::move(table);
        f.constcount = count;
    }
    f.references = std::move(refs);
    f.BindReferences();
    // Tested after binding, since only then are the new calls attached to the formula.
    if (!f.code.empty() && f.Calls(f)) {
        f.code.clear();
        // An empty reference list is bound in place of the old one, so no call of the discarded
        // code stays attached.
        f.references.emplace();
        f.BindReferences();
    }
}

// One run of the parser with everything it hands back.
struct tparse {
    std::optional<std::vector<std::string>> names;
    std::string code, error;
    int32_t count = 0, firstslot = 0;
    std::vector<extended> table;
    std::vector<TRef> refs;
    bool ok = false;

    tparse(const std::string& text, const std::string& name100, const std::string& name102,
           const std::string& name103, const std::string& name101, bool allowparameters, bool requireequation,
           bool allowequation)
    {
        ParseFormula(text, name100, name102, name103, name101, -UnsetValue, UnsetValue, allowparameters, names, code,
                     count, table, firstslot, refs, ok, error, requireequation, allowequation);
    }
};

}  // namespace

bool CompileFunctie(tfunctie& f, const std::string& name100, const std::string& name102, bool allowempty,
                    bool allowequation, bool requireequation, bool allowparameters, const std::string& name101,
                    const std::string& name103)
{
    const std::string text = Trimmed(TextOf(f));
    f.empty = text.empty();
    f.params.reset();
    f.references.emplace();
    f.BindReferences();
    bool result = false;
    if (text.empty()) {
        // Accepted empty text gets an empty parameter list; refused empty text leaves the formula
        // with no list at all.
        result = allowempty;
        if (allowempty)
            f.params.emplace();
    } else {
        const tparse p(text, name100, name102, name103, name101, allowparameters, requireequation, allowequation);
        // The list is rebuilt whenever the parser hands names back, whatever p.ok says; the result
        // comes from p.ok alone.
        if (p.names) {
            f.params.emplace();
            for (const auto& n : *p.names)
                f.params->push_back(tparamentry{n, tparam{}});
        }
        result = p.ok;
    }
    f.compiledok = result;
    return result;
}

bool CompileForAxes(tfunctie& f, const t_assen& axes, bool requireequation,
                    std::optional<std::vector<std::string>>* parameternames)
{
    tparse p(TextOf(f), axes.xname, axes.equationname, axes.extraname, axes.yname, true, requireequation, true);
    // Output of a failed parse is dropped, so StoreCode below also wipes the code the formula had
    // before.
    if (!p.ok) {
        p.code.clear();
        p.refs.clear();
        p.count = 0;
    }
    StoreCode(f, p.code, p.count, std::move(p.table), std::move(p.refs));
    if (parameternames) {
        // No list means the text did not compile, an empty list that it compiled without
        // parameters; CompileMatchingParameters depends on the difference.
        parameternames->reset();
        if (p.ok)
            *parameternames = p.names.value_or(std::vector<std::string>{});
    }
    // The code is checked too, because StoreCode empties it when the formula calls itself even
    // though the parse succeeded.
    return p.ok && !f.code.empty();
}

bool EvaluateConstantFunctie(tfunctie& f, extended& value)
{
    value = 0;
    const std::string text = TextOf(f);
    f.empty = text.empty();
    if (f.empty) {
        f.compiledok = false;
        return false;
    }
    tparse p(text, "", "", "", "", false, false, true);
    bool ok = p.ok;
    if (ok) {
        StoreCode(f, p.code, p.count, std::move(p.table), std::move(p.refs));
        // The evaluator can still clear ok, so compiledok below covers both the parse and the
        // evaluation.
        value = EvaluateFunctie(f, ok, 0);
        f.value = value;
    }
    f.compiledok = ok;
    return ok;
}

bool CompileMatchingParameters(tfunctie& f, const t_assen& axes)
{
    std::optional<std::vector<std::string>> names;
    CompileForAxes(f, axes, false, &names);
    // Text that does not compile counts as no mismatch: the formula is accepted, with its code
    // already emptied.
    if (!names)
        return true;
    const size_t stored = f.params ? f.params->size() : 0;
    bool same = names->size() == stored;
    // Names are compared by position, so stored a, b against compiled b, a is a mismatch although
    // the sets are equal.
    for (size_t k = 0; same && k < stored; ++k)
        same = (*f.params)[k].name == (*names)[k];
    if (!same) {
        f.code.clear();
        f.references.emplace();
        f.BindReferences();
    }
    return same;
}

extended FunctieValue(const tfunctie& f, extended x, bool& ok)
{
    // Set beforehand so that a false left over from the caller's previous evaluation is not passed
    // in.
    ok = true;
    return EvaluateFunctie(f, ok, x);
}

}  // namespace graphing
