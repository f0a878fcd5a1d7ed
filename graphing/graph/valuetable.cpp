/*
 * Computes the value table of one graph or of all formulas and turns the numbers into column texts
 * and widths. ValueTableFill sizes the table, fills the first column and evaluates the others
 * after setting their parameter slots; ValueTableFormat then picks decimals from those values,
 * writes the texts and shares out the grid's width. UnsetValue marks a cell without a result in
 * both steps. One format pass belongs to one fill, because the texts of the first column are
 * altered in place.
 */
#include "graphing/graph/valuetable.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

// "%.*f" as the runtime writes it; the runtime takes at most 18 decimals.
std::string Fixed(extended v, int decimals) { return rtl::FloatToStrFixed(v, std::clamp(decimals, 0, 18)); }

void BlankAfterMinus(std::string& s)
{
    const size_t p = s.find('-');
    if (p != std::string::npos)
        s.insert(p + 1, " ");
}

// out must already hold a place for each x. A failed evaluation leaves UnsetValue, which is later
// shown as ****; successive calls draw on the same budget.
void Evaluate(const tfunctie& f, const std::vector<extended>& xs, std::vector<extended>& out, tworkbudget& budget)
{
    for (size_t i = 0; i < xs.size(); ++i) {
        bool ok = true;
        out[i] = EvaluateFunctie(f, ok, xs[i], &budget);
        if (!ok)
            out[i] = UnsetValue;
    }
}

}  // namespace

// Very small values are handled by thresholds: 2e-9 gets 10 decimals, 3e-8 gets 9, 1e-7 gets 8,
// and zero falls in the lowest band with 11.
int32_t ChooseDecimals(extended x)
{
    const extended a = std::fabs(x);
    if (a > 5e-7L)
        return AutoDecimals(x);
    if (a <= 5e-10L)
        return 11;
    if (a < 5e-9L)
        return 10;
    if (a < 5e-8L)
        return 9;
    return 8;
}

void ChooseRangeDecimals(ttablerange& range)
{
    range.startdecimals = ChooseDecimals(range.start);
    range.stepdecimals = ChooseDecimals(range.step);
    range.decimals = std::max(range.startdecimals, range.stepdecimals);
}

void ValueTableFill(tvaluetable& t, tfunctielijst& d, int visiblerows, const ttextwidth& width, int graphindex,
                    const ttablerange& range)
{
    // One budget for the whole table, as for a drawing: a family of slow formulas fills what it
    // can and leaves the rest blank instead of holding the window.
    tworkbudget budget(tworkbudget::PerDocument);
    tfunctie* one = nullptr;
    tkromme* curve = nullptr;
    if (graphindex >= 0 && graphindex < d.Count()) {
        one = d.Formula(graphindex);
        curve = d.Curve(graphindex);
    }
    // A negative or out-of-range index, or one with neither formula nor curve, gives the table of
    // all formulas.
    const bool all = graphindex < 0 || (!one && !curve);
    if (all) {
        t.columns = CountFormulaCurves(d) + 1;
        t.headerlines = MaxParameterCount(d) + 2;
    } else if (one) {
        t.columns = one->CurveCount() + 1;
        t.headerlines = 2 + (one->params ? int(one->params->size()) : 0);
    } else {
        // A curve takes two columns per member after the t column: a family of 3 has 7 columns, a
        // curve with sliders has 3.
        const int members = curve->sliders ? 1 : curve->familysize;
        t.columns = 2 * std::max(members, 0) + 1;
        const int merged = curve->parameters ? int(curve->parameters->size()) : 0;
        // The header grows by one line for two parameters: 1 or 2 of them give 2 lines, 3 or 4
        // give 3.
        t.headerlines = merged > 0 ? (merged + 3) / 2 : 1;
    }
    t.rows = std::max(4, visiblerows - t.headerlines - 1);

    const size_t columns = size_t(t.columns), rows = size_t(t.rows);
    t.widths.assign(columns, 0);
    t.texts.assign(columns, std::vector<std::string>(rows));
    t.values.assign(columns, std::vector<extended>(rows, UnsetValue));
    t.headers.assign(columns, {});
    t.xvalues.assign(rows, 0);

    const std::string& xname = d.axes ? d.axes->xname : std::string();
    const std::string& yname = d.axes ? d.axes->yname : std::string();
    t.widths[0] = width(xname);
    const char separator = rtl::DecimalSeparator();
    for (size_t i = 0; i < rows; ++i) {
        // Computed from the start and not from the row above, so that additions do not pile up
        // their errors down the table.
        extended x = range.start + extended(i) * range.step;
        if (std::fabs(x) < 1e-15L)
            x = 0;
        // A sum of start and steps carries the binary error of the step; rounding to the
        // table's decimals keeps 0.1 + 2 x 0.1 from showing as 0.30000000000000004.
        const std::string s = rtl::FloatToStr(x);
        const size_t p = s.find(separator);
        if (p != std::string::npos && s.find('E') == std::string::npos &&
            int(s.size() - p - 1) > range.decimals) {
            std::string error;
            extended rounded;
            if (TextToNumber(Fixed(x, range.decimals), rounded, error))
                x = rounded;
        }
        t.xvalues[i] = x;
        t.values[0][i] = x;
        t.texts[0][i] = rtl::FloatToStr(x);
        t.widths[0] = std::max(t.widths[0], width(t.texts[0][i]));
    }

    if (curve) {
        if (!all) {
            // Member k has x in column 2k + 1 and y in 2k + 2; with 7 columns k runs from 0 to 2.
            // The slots are set in both formulas before either is evaluated.
            for (int k = 0; 2 * k + 2 < t.columns; ++k) {
                for (tfunctie* f : {curve->xformula.get(), curve->yformula.get()})
                    if (f)
                        SetParameterSlots(*f, curve->sliders, k);
                if (curve->xformula)
                    Evaluate(*curve->xformula, t.xvalues, t.values[size_t(2 * k + 1)], budget);
                if (curve->yformula)
                    Evaluate(*curve->yformula, t.xvalues, t.values[size_t(2 * k + 2)], budget);
            }
            if (t.columns > 2) {
                t.widths[1] = width(xname + "(t)");
                t.widths[2] = width(yname + "(t)");
            }
            return;
        }
    }

    for (int c = 1; c < t.columns; ++c) {
        tfunctie* f = one;
        int member = c - 1;
        if (all) {
            int index = 0;
            f = FormulaCurveAt(d, c - 1, index, member);
        }
        if (!f)
            continue;
        const size_t col = size_t(c);
        t.widths[col] = width(f->name + "100");
        SetParameterSlots(*f, f->slidermode, member);
        if (f->params)
            for (size_t k = 0; k < f->params->size(); ++k) {
                const tparamentry& e = (*f->params)[k];
                // Read after SetParameterSlots has chosen this member's values; parameter k sits
                // in slot k + 1.
                const extended v = f->constants[k + 1];
                std::string number = rtl::FloatToStr(v);
                if (!number.empty() && number[0] == '-')
                    number.insert(1, " ");
                // The name is cut to four characters: "speed" at -2 reads "spee = - 2".
                t.headers[col].push_back(e.name.substr(0, 4) + " = " + number);
                t.widths[col] = std::max(t.widths[col], width(t.headers[col].back()));
            }
        Evaluate(*f, t.xvalues, t.values[col], budget);
    }
}

void TrimTrailingZeros(std::vector<std::string>& texts)
{
    // Each text loses its own trailing zeros: 1.50, 2.00 and 3.50 read 1.5, 2 and 3.5.
    const char separator = rtl::DecimalSeparator();
    for (std::string& s : texts) {
        // A whole number is skipped, or 100 would become 1.
        if (s.find(separator) == std::string::npos)
            continue;
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == separator)
            s.pop_back();
    }
}

std::string CopiedValueText(std::string shown)
{
    // Undoes BlankAfterMinus: "- 5" is copied as "-5".
    const size_t p = shown.find("- ");
    if (p != std::string::npos)
        shown.erase(p + 1, 1);
    return shown;
}

std::string TableValueText(extended v, int decimals)
{
    if (v == UnsetValue)
        return "****";
    std::string s = Fixed(v, decimals);
    // Sign and separator count too. 12345.6789 with 4 decimals takes 10 characters; rounded to
    // 12346 it takes 5, so 8 - 5 = 3 decimals give 12345.679. A rounded number of 8 or more
    // characters stays without decimals.
    if (s.size() >= 9) {
        s = Fixed(v, 0);
        if (s.size() < 8)
            s = Fixed(v, 8 - int(s.size()));
    }
    return s;
}

std::vector<int32_t> ValueTableFormat(tvaluetable& t, const ttextwidth& width, const ttablerange& range,
                                      int gridwidth)
{
    const size_t columns = size_t(t.columns);
    std::vector<int> decimals(columns, 0);
    const int base = LeadingZeros(range.step) + 2;
    for (size_t c = 1; c < columns; ++c) {
        extended low = UnsetValue, high = UnsetValue;
        for (extended v : t.values[c])
            if (v != UnsetValue) {
                low = low == UnsetValue ? v : std::min(low, v);
                high = high == UnsetValue ? v : std::max(high, v);
            }
        if (low == UnsetValue)
            continue;
        int dd = LeadingZeros(high - low);
        dd = highPrecision ? dd + 3 : std::max(dd, 2);
        decimals[c] = std::max(dd, base);
        if (highPrecision && decimals[c] < 5)
            decimals[c] = 4;
    }
    // Two value columns, such as x(t) and y(t), share the smaller count of decimals.
    if (columns == 3)
        decimals[1] = decimals[2] = std::min(decimals[1], decimals[2]);

    for (size_t c = 1; c < columns; ++c) {
        for (size_t i = 0; i < t.values[c].size(); ++i)
            t.texts[c][i] = TableValueText(t.values[c][i], decimals[c]);
        TrimTrailingZeros(t.texts[c]);
    }
    // Comes after trimming and before measuring, so that the widths include the blank. The first
    // column is not rewritten above, so a second pass over the same fill would add another blank
    // to its negative numbers.
    for (auto& column : t.texts)
        for (std::string& s : column)
            BlankAfterMinus(s);

    for (size_t c = 0; c < columns; ++c) {
        t.widths[c] = std::max(t.widths[c], 40);
        for (const std::string& s : t.texts[c])
            t.widths[c] = std::max(t.widths[c], width(s));
    }
    if (gridwidth < 0)
        return {};
    const int n = t.columns;
    int maxw = 0, total = 0;
    for (int w : t.widths) {
        maxw = std::max(maxw, w);
        total += w;
    }
    std::vector<int32_t> result(columns);
    for (size_t c = 0; c < columns; ++c) {
        // With widths 50, 60 and 70, a grid of 300 gives three columns of 80, as 3 x 80 + 5 fits.
        // At 230 it does not; the spare 15 is split to give 65, 75 and 85. At 200 the columns stay
        // 60, 70 and 80 and exceed the grid.
        if ((maxw + 10) * n + 5 < gridwidth)
            result[c] = maxw + 10;
        else if (n * 10 + total < gridwidth)
            result[c] = t.widths[c] + 10 + int32_t(rtl::Round(extended(gridwidth - 5 - total - n * 10) / n));
        else
            result[c] = t.widths[c] + 10;
    }
    return result;
}

}  // namespace graphing
