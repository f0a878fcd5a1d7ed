/*
 * Translates a typed model into costs and rows for the simplex solver, then runs it. vertaalmodel
 * parses the objective first and the conditions after it, numbering their variables against one
 * shared name list. It finds each coefficient by evaluating an expression with that variable at 1
 * and subtracting its value with all variables at 0. A condition passes through CleanConditionLine
 * and SplitConstraintLine before it becomes a row. SolveTranslation expects a translation that
 * succeeded, and uses up its costs.
 */
#include "graphing/modules/lp/lpmodel.h"

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "graphing/graph/messages.h"

namespace graphing::lp {

namespace {

bool Refuse(const std::string& message)
{
    ShowMessageKind(message, common::mtWarning, common::mbOK);
    return false;
}

std::string EquationMessage(int32_t number, const char* what, const std::string& line)
{
    return "Equation " + rtl::IntToStr(number) + what + "\r" + line;
}

void SortedDistinct(std::vector<int32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Rows of the store sorted by sense, descending. This quicksort fixes the order of rows of the
// same sense, on which the solver's tie-breaking depends, so it must stay this one.
void SortRows(tlptranslation& t, int32_t lo, int32_t hi)
{
    common::tlpproblem& p = t.problem;
    int32_t i = lo, j = hi;
    const int32_t pivot = t.rowSenses[size_t((lo + hi) / 2)];
    // Rows of equal sense are exchanged too: three >= rows in the order 1, 2, 3 leave as 3, 2, 1,
    // which a stable sort would not do. The coefficients stay where they are; a row's start, end,
    // right-hand side and sense must move together.
    do {
        while (t.rowSenses[size_t(i)] > pivot)
            ++i;
        while (t.rowSenses[size_t(j)] < pivot)
            --j;
        if (i <= j) {
            std::swap(p.LPRowStart[size_t(i)], p.LPRowStart[size_t(j)]);
            std::swap(p.LPRowEnd[size_t(i)], p.LPRowEnd[size_t(j)]);
            std::swap(p.LPRightHandSide[size_t(i)], p.LPRightHandSide[size_t(j)]);
            std::swap(t.rowSenses[size_t(i)], t.rowSenses[size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        SortRows(t, lo, j);
    if (i < hi)
        SortRows(t, i, hi);
}

}  // namespace

tsplitline SplitConstraintLine(const std::string& text)
{
    tsplitline out;
    const std::string line = rtl::Trim(text);
    // The "=" is looked for first so that ">=" and "<=" are found by their last character; the one
    // before it then gives the sense and is cut from the left side.
    size_t at = line.find('=');
    const char relation = at != std::string::npos ? '=' : line.find('>') != std::string::npos ? '>' : '<';
    if (at == std::string::npos)
        at = line.find(relation);
    if (at == std::string::npos) {
        out.empty = line.empty();
        return out;
    }
    size_t leftEnd = at;
    if (relation != '=') {
        out.sense = relation == '>' ? 1 : -1;
    } else if (at > 0 && (line[at - 1] == '<' || line[at - 1] == '>')) {
        out.sense = line[at - 1] == '>' ? 1 : -1;
        leftEnd = at - 1;
    }
    out.left = rtl::Trim(std::string_view(line).substr(0, leftEnd));
    out.right = rtl::Trim(std::string_view(line).substr(at + 1));
    out.ok = !out.left.empty() && !out.right.empty();
    return out;
}

std::string CleanConditionLine(const std::string& text)
{
    std::string line = rtl::Trim(text);
    const size_t slashes = line.find("//");
    if (slashes != std::string::npos)
        line = rtl::Trim(line.erase(slashes, 255));
    // Runs after the "//" cut, so a brace whose partner stood in that comment counts as unclosed
    // and takes the rest of the line: "a {x // y} + b" becomes "a".
    for (size_t open; (open = line.find('{')) != std::string::npos;) {
        const size_t close = line.find('}', open);
        line.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
        line = rtl::Trim(line);
    }
    return line;
}

bool vertaalmodel(const std::string& objectiveText, const std::vector<std::string>& conditions, bool minimise,
                  tlptranslation& t)
{
    t = tlptranslation{};
    const std::string objective = rtl::Trim(objectiveText);
    if (objective.empty())
        return Refuse("No objective function");
    std::string expression = objective;
    if (const size_t eq = objective.find('='); eq != std::string::npos) {
        t.objectiveName = objective.substr(0, eq);
        expression = objective.substr(eq + 1);
    }
    bool ok = false;
    t.objectiveTree = ParseLpExpression(expression, ok);
    const char* const notDefined = "The objective function is not well defined";
    if (!ok)
        return Refuse(notDefined);
    std::vector<int32_t> occurrences;
    VULVARLIST(t.objectiveTree->root, t.variableNames, occurrences);
    SortedDistinct(occurrences);
    // Evaluating before the linearity test decides the message: 1/x divides by 0 here and is not
    // well defined, while x*y evaluates to 0 and is reported as not linear.
    if (!EVALUATE(t.objectiveTree->root, -1, t.objectiveConstant))
        return Refuse(notDefined);
    if (LinearityClass(t.objectiveTree->root) == 2)
        return Refuse("The objective function is not linear");
    t.directionFactor = minimise ? 1 : -1;
    t.costs.assign(t.variableNames.size() + 1, 0);
    for (int32_t v : occurrences) {
        extended value = 0;
        if (!EVALUATE(t.objectiveTree->root, v, value))
            return Refuse(notDefined);
        t.costs[size_t(v)] = t.directionFactor * (value - t.objectiveConstant);
    }

    common::tlpproblem& p = t.problem;
    int32_t entries = 0;
    const auto append = [&](int32_t column, extended value) {
        if (entries >= MaxLpEntries)
            return false;
        p.Store(++entries, column, value);
        return true;
    };
    for (const std::string& raw : conditions) {
        const std::string line = CleanConditionLine(raw);
        if (line.empty())
            continue;
        // Counts stored rows only: blank lines, pure comments and conditions without variables
        // take no number, so a message's number can be lower than the line's position.
        const int32_t number = p.RowCount() + 1;
        const std::string wrong = EquationMessage(number, "  is wrong", line);
        const tsplitline split = SplitConstraintLine(line);
        if (!split.ok)
            return Refuse(wrong);
        bool leftOk = false, rightOk = false;
        const auto left = ParseLpExpression(split.left, leftOk);
        const auto right = ParseLpExpression(split.right, rightOk);
        if (!leftOk || !rightOk)
            return Refuse(wrong);
        if (LinearityClass(left->root) == 2 || LinearityClass(right->root) == 2)
            return Refuse(EquationMessage(number, " equation is not linear", line));
        occurrences.clear();
        VULVARLIST(left->root, t.variableNames, occurrences);
        VULVARLIST(right->root, t.variableNames, occurrences);
        SortedDistinct(occurrences);
        if (occurrences.empty())
            continue;  // nothing to constrain (3 <= 5)

        // A failed evaluation here fails again below, where it is reported.
        extended lc = 0, rc = 0;
        EVALUATE(left->root, -1, lc);
        EVALUATE(right->root, -1, rc);
        // Variables go left and constants right, and the row is turned round when its constant
        // would be negative. "3 a + 5 >= b" has w = -5, so the coefficients become -3 and 1, the
        // sense <= and the right-hand side 5.
        const extended w = rc - lc;
        const bool negative = w < 0;
        const int32_t sense = negative ? -split.sense : split.sense;
        const int32_t first = entries + 1;
        for (int32_t v : occurrences) {
            extended lv = 0, rv = 0;
            if (!EVALUATE(left->root, v, lv) || !EVALUATE(right->root, v, rv))
                return Refuse(wrong);
            if (!append(v, negative ? rv - lv - w : lv - rv + w))
                return Refuse(ModelTooLargeMessage);
        }
        // The reserved entries in column 0 count towards the limit, two for a >= row and one for
        // the others: a >= row with two variables takes four entries.
        if ((sense == common::lpGreaterEqual && !append(0, -1)) || !append(0, 1))
            return Refuse(ModelTooLargeMessage);
        p.SetRowCount(number);
        p.LPRowStart[size_t(number)] = first;
        p.LPRowEnd[size_t(number)] = entries;
        p.LPRightHandSide[size_t(number)] = std::fabs(w);
        t.rowSenses.push_back(sense);
    }
    // Conditions can name variables the objective lacks; these need a cost of 0.
    t.costs.resize(t.variableNames.size() + 1, 0);
    if (p.RowCount() >= 2)
        SortRows(t, 1, p.RowCount());
    return true;
}

tlpsolution SolveTranslation(tlptranslation& t, bool withTrace)
{
    tlpsolution s;
    // A second solve of the same translation would copy reduced costs here, so translate again
    // first. The objective's own value is objectiveConstant + directionFactor * optimumValue: for
    // Maximum, a constant of 3 and an optimumValue of -10 give 13.
    t.objectiveCopy = t.costs;
    common::SimplexSolve(t.problem, t.VariableCount(), t.RowCount(), t.rowSenses, t.costs, s.optimumValue, s.solved,
                         s.infinite, s.solution, withTrace ? &s.trace : nullptr);
    return s;
}

}  // namespace graphing::lp
