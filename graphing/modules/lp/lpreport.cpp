/*
 * Converts the translation and the solver's result, which count the optimum in minimising form,
 * back into the sign and wording of the model as written. The report path builds RTF lines in a
 * vector and JoinReport makes one text of them. The graphic path copies the rows, tries their
 * crossings as corner points through IsFeasiblePoint, and derives range, centre and result text
 * from those that pass. Both paths share OptimumSentence and read solution entries from index 1,
 * taking 0 for an entry that is absent.
 */
#include "graphing/modules/lp/lpreport.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"

namespace graphing::lp {

std::string OptimumSentence(bool minimise)
{
    return minimise ? "The smallest value of the objective function is "
                    : "The largest value of the objective function is ";
}

std::string RtfEscape(const std::string& text)
{
    // The loop reads unsigned bytes, so the shifts below give table indexes 0..15 for bytes from
    // 128 up as well: 0xe9 becomes \'e9.
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c < 32 || c > 127) {
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

void maakoplossing(const tlptranslation& t, const tlpsolution& s, std::vector<std::string>& reportLines)
{
    reportLines.clear();
    // The outer group opened here stays open until the last line of the report; the font table's
    // own group closes with the Times New Roman entry.
    reportLines.emplace_back(
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}");
    reportLines.emplace_back("{\\f2\\froman Times New Roman;}}");
    reportLines.emplace_back("{\\colortbl\\red0\\green0\\blue0;}");
    reportLines.emplace_back("\\deflang1033\\pard\\plain\\f2\\fs20 ");
    // A factor of -1 undoes the negated costs of a maximum. The constant takes no part in the
    // solve and is added afterwards: an optimum of -1 with constant 4 reports 1 + 4 = 5.
    const extended value = t.directionFactor * s.optimumValue + t.objectiveConstant;
    reportLines.push_back(OptimumSentence(t.directionFactor == 1) +
                          rtl::Format(" {\\i %s } = %f", {RtfEscape(t.objectiveName), value}) + "\\par");
    reportLines.emplace_back("\\par");
    reportLines.emplace_back(
        "\\pard \\ql \\li0\\ri0\\widctlpar\\tqr\\tx1420\\tqr\\tx2840\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0"
        "\\itap0");
    reportLines.emplace_back("Variable\\tab Value\\tab Reduced costs \\par");
    // Sorting numbers instead of names keeps each variable tied to its value and cost. Numbers run
    // from 1, as in solution and costs, while variableNames starts at 0, hence the k - 1.
    std::vector<int32_t> order;
    for (int32_t k = 1; k <= t.VariableCount(); ++k)
        order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return rtl::CompareText(t.variableNames[size_t(a - 1)], t.variableNames[size_t(b - 1)]) < 0;
    });
    for (int32_t k : order) {
        const extended x = size_t(k) < s.solution.size() ? s.solution[size_t(k)] : 0;
        const extended d = size_t(k) < t.costs.size() ? t.costs[size_t(k)] : 0;
        reportLines.push_back(" " + RtfEscape(t.variableNames[size_t(k - 1)]) + "\\tab " +
                              rtl::Format("%.5f ", {x}) + "\\tab " + rtl::Format("%.5f \\par", {d}));
    }
    reportLines.emplace_back("\\par");
    reportLines.emplace_back("}");
}

std::string JoinReport(const std::vector<std::string>& reportLines)
{
    std::string rtf;
    for (const std::string& l : reportLines)
        rtf += l + "\r\n";
    return rtf;
}

bool IsFeasiblePoint(const std::vector<tlpline>& rows, extended x, extended y)
{
    if (x < 0 || y < 0)
        return false;
    for (const tlpline& r : rows) {
        const extended v = r.a1 * x + r.a2 * y;
        if (r.sense < 0 && v > r.b)
            return false;
        if (r.sense > 0 && v < r.b)
            return false;
        // The tolerance grows with the right-hand side: 5e-9 for b = 50, but 1e-10 for b = 0.2.
        if (r.sense == 0 && std::fabs(v - r.b) > 1e-10L * std::max<extended>(1, std::fabs(r.b)))
            return false;
    }
    return true;
}

tlpgraphic MakeLpGraphic(const tlptranslation& t, const tlpsolution& s)
{
    tlpgraphic g;
    for (int32_t i = 1; i <= t.RowCount(); ++i)
        g.rows.push_back({t.problem.LPCoefficient(i, 1), t.problem.LPCoefficient(i, 2),
                          t.problem.LPRightHandSide[size_t(i)], t.rowSenses[size_t(i)]});
    // The finite test must come first: every comparison with NaN is false, so IsFeasiblePoint
    // would accept such a point.
    auto test = [&](extended x, extended y) {
        if (std::isfinite(double(x)) && std::isfinite(double(y)) && IsFeasiblePoint(g.rows, x, y))
            g.points.push_back({x, y});
    };
    for (size_t i = 0; i < g.rows.size(); ++i) {
        const tlpline& r = g.rows[i];
        // A zero coefficient means the line runs parallel to that axis, so x <= 3 yields only (3,
        // 0).
        if (r.a1 != 0)
            test(r.b / r.a1, 0);
        if (r.a2 != 0)
            test(0, r.b / r.a2);
        for (size_t j = i + 1; j < g.rows.size(); ++j) {
            const tlpline& q = g.rows[j];
            // Cramer's rule, with 0 for parallel lines. For x + y = 2 and x - y = 0, det is -2 and
            // the crossing is (-2 / -2, -2 / -2) = (1, 1).
            const extended det = r.a1 * q.a2 - q.a1 * r.a2;
            if (det != 0)
                test((r.b * q.a2 - q.b * r.a2) / det, (q.b * r.a1 - r.b * q.a1) / det);
        }
    }
    // Starting the maxima at 0 is enough, because feasible points have no negative coordinate.
    extended mx = 0, my = 0, sx = 0, sy = 0;
    for (const tpunt& p : g.points) {
        mx = std::max(mx, p.x);
        my = std::max(my, p.y);
        sx += p.x;
        sy += p.y;
    }
    // A tenth is added beyond the farthest corner: a largest x of 3 gives a range up to 3.3.
    g.xMax = mx > 0 ? 1.1L * mx : 1;
    g.yMax = my > 0 ? 1.1L * my : 1;
    // The conditions are linear, so the average of feasible points satisfies them too; a corner
    // found twice only shifts it.
    if (!g.points.empty())
        g.centre = {sx / extended(g.points.size()), sy / extended(g.points.size())};
    g.fillRegion = !g.points.empty() && mx > 0 && my > 0;
    g.direction = t.directionFactor;
    // The level leaves out the constant, to match c1 and c2; the result text adds it back.
    g.level = t.directionFactor * s.optimumValue;
    g.c1 = t.objectiveCopy.size() > 1 ? t.objectiveCopy[1] : 0;
    g.c2 = t.objectiveCopy.size() > 2 ? t.objectiveCopy[2] : 0;
    g.xname = t.VariableCount() > 0 ? t.variableNames[0] : "";
    g.yname = t.VariableCount() > 1 ? t.variableNames[1] : "";
    auto value = [&](size_t k) { return k < s.solution.size() ? s.solution[k] : extended(0); };
    g.resultText = OptimumSentence(t.directionFactor == 1) + rtl::Format(" = %f", {g.level + t.objectiveConstant}) +
                   "\r" +
                   rtl::Format("This value is attained in the point: %s = %f ; %s = %f ",
                               {g.xname, value(1), g.yname, value(2)});
    return g;
}

}  // namespace graphing::lp
