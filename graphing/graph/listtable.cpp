/*
 * Computes the list window's value table: its range, its header texts and the point behind each
 * cell. A ttablerange holds start and step; the click functions change both so that the clicked
 * row keeps its value, then choose the decimals again. Headers and points derive the family member
 * from the column, but header columns count from 1 and point columns from 0.
 */
#include "graphing/graph/listtable.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

// "%.*f" read back; the runtime writes at most 18 decimals.
void RoundTo(extended& v, int decimals)
{
    // Parsed into a local, so a failed read leaves v unchanged.
    extended read = 0;
    std::string error;
    if (TextToNumber(rtl::FloatToStrFixed(v, std::clamp(decimals, 0, 18)), read, error))
        v = read;
}

std::string ParameterLine(const std::string& name, extended value, const ttextwidth& width, int maxwidth)
{
    std::string number = rtl::FloatToStr(value);
    if (!number.empty() && number[0] == '-')
        number.insert(1, " ");
    std::string line = name + " = " + number;
    // "alphabet = 2" becomes "alph..= 2". The shortened line is not measured again and may still
    // be too wide.
    if (width(line) > maxwidth && line.size() >= 5)
        line = name.substr(0, 4) + "..= " + number;
    return line;
}

}  // namespace

// -1 marks a character not measured yet, since 0 is a possible width. The widths are kept for the
// object's lifetime, so another font needs a new object.
tcharwidths::tcharwidths(ttextwidth measure) : measure_(std::move(measure)) { widths_.fill(-1); }

int tcharwidths::operator()(const std::string& text)
{
    int total = 0;
    for (const char c : text) {
        // A plain char may be negative, which would index before the array.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 128)
            return measure_(text);
        int& w = widths_[u];
        if (w < 0)
            w = measure_(std::string(1, c));
        total += w;
    }
    return total;
}

void ListTableStart(ttablerange& range, extended low, extended high)
{
    tticklist ticks;
    extended first = low, step = 1;
    int count = 0;
    AutoTicks(ticks, 7, 10, 1000, low, high, false, first, step, count);
    // With fewer than two ticks there is no distance to take, and first and step stay as they are
    // after AutoTicks.
    if (ticks.size() >= 2) {
        first = ticks[0].value;
        step = ticks[1].value - ticks[0].value;
    }
    if (step > 0.3L && step < 5)
        step = 1;
    range.start = first;
    range.step = step;
    ChooseRangeDecimals(range);
}

void RoundListTableRange(ttablerange& range)
{
    RoundTo(range.start, range.decimals);
    RoundTo(range.step, range.stepdecimals);
}

void MoveListTable(ttablerange& range, int steps) { range.start += steps * range.step; }

bool RefineListTable(ttablerange& range, int row)
{
    if (std::fabs(range.step) <= 1e-10L)
        return false;
    // Uses the old step, so it must precede the division. Start 0, step 1, row 4: start becomes
    // 2.7 and step 0.1, and row 4 still shows 2.7 + 3 * 0.1 = 3.
    range.start += 0.9L * (row - 1) * range.step;
    range.step /= 10;
    ChooseRangeDecimals(range);
    return true;
}

bool CoarsenListTable(ttablerange& range, int row)
{
    if (std::fabs(range.step) >= 1e10L)
        return false;
    // A step of 0 would stay 0 when multiplied by ten.
    if (range.step < 1e-10L)
        range.step = 1e-10L;
    // Taken before the step changes. Start 0, step 1, row 4: clicked is 3, the step becomes 10 and
    // start 3 - 30 = -27.
    const extended clicked = range.start + (row - 1) * range.step;
    range.step = RoundToOneDigit(10 * range.step);
    range.start = clicked - (row - 1) * range.step;
    ChooseRangeDecimals(range);
    return true;
}

std::string FitFromEnd(std::string text, const ttextwidth& width, int maxwidth)
{
    // A text exactly maxwidth wide is still cut; the result is empty when not even one character
    // fits.
    while (!text.empty() && width(text) >= maxwidth)
        text.pop_back();
    return text;
}

std::vector<std::string> ListTableFormulaHeader(const tfunctie& f, int column, const std::string& yname,
                                                const ttextwidth& width, int maxwidth)
{
    // Only a family has a member per column: with startvalue 1 and step 0.5, column 3 is titled
    // "f_3" and shows 2. In slider mode there is one set of values and no suffix.
    const bool family = f.params && !f.params->empty() && !f.slidermode;
    std::vector<std::string> lines{family ? f.name + "_" + std::to_string(column) : f.name, yname};
    if (f.params)
        for (const tparamentry& p : *f.params) {
            const extended v = f.slidermode ? p.param.slidervalue : p.param.startvalue + (column - 1) * p.param.step;
            lines.push_back(ParameterLine(p.name, v, width, maxwidth));
        }
    return lines;
}

std::vector<std::string> ListTableCurveHeader(const tkromme& k, int column, const std::string& xname,
                                              const std::string& yname, const ttextwidth& width, int maxwidth)
{
    // Each member takes two columns, x then y: columns 1 and 2 are member 0, columns 3 and 4
    // member 1.
    const int member = (column - 1) / 2;
    const bool odd = column % 2 == 1;
    const int members = k.sliders ? 1 : k.familysize;
    std::string title = odd ? xname : yname;
    if (members >= 2)
        title += "_" + std::to_string(member + 1);
    title += "(t)";
    std::vector<std::string> lines{title};
    if (!k.parameters)
        return lines;
    const int n = int(k.parameters->size());
    // The parameters are shared out over the two headers, the x column taking the extra one: of
    // three, x lists the first two and y the last.
    const int half = (n + 1) / 2;
    for (int i = odd ? 0 : half; i < (odd ? half : n); ++i) {
        const tcurveparam& cp = (*k.parameters)[size_t(i)];
        const tparam* p = cp.Param();
        if (!p)
            continue;
        const extended v = k.sliders ? p->slidervalue : p->startvalue + member * p->step;
        lines.push_back(ParameterLine(cp.name, v, width, maxwidth));
    }
    return lines;
}

bool OutsideCurveRange(const tkromme& k, extended t) { return t < k.tmin || t > k.tmax; }

void ListTablePoint(tfunctie* formula, tkromme* curve, const ttablerange& range, int row, int column,
                    extended& x, extended& y)
{
    x = row * range.step + range.start;
    // Removes the rounding residue left where a row should be exactly 0.
    if (std::fabs(x) <= 1e-15L)
        x = 0;
    // Set first, so that each early return below reports a cell without a point.
    y = UnsetValue;
    bool ok = true;
    if (formula) {
        if (!formula->visible)
            return;
        // The slots must hold this column's parameter values before the formula is evaluated.
        SetParameterSlots(*formula, formula->slidermode, std::max(column, 0));
        const extended v = EvaluateFunctie(*formula, ok, x);
        if (ok)
            y = v;
    } else if (curve) {
        const extended t = x;
        // The row value is the curve's t, not its x; x stays unset unless the x formula yields a
        // value.
        x = UnsetValue;
        if (!curve->shown || OutsideCurveRange(*curve, t) || !curve->xformula || !curve->yformula)
            return;
        const int member = curve->sliders ? 0 : std::max(column, 0) / 2;
        SetParameterSlots(*curve->xformula, curve->sliders, member);
        SetParameterSlots(*curve->yformula, curve->sliders, member);
        const extended px = EvaluateFunctie(*curve->xformula, ok, t);
        if (!ok)
            return;
        const extended py = EvaluateFunctie(*curve->yformula, ok, t);
        // x is filled in even when y fails, so test y to learn whether there is a point.
        x = px;
        if (ok)
            y = py;
    }
}

}  // namespace graphing
