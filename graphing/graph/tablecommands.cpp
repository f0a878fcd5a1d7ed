/*
 * Works on tables of points and the graphs made from them: it reads points from text lines, builds
 * table graphs, fits formulas to them, converts their y values, and prepares sums, differences and
 * value texts. Points travel between these steps as vectors of ttablepoint, with UnsetValue
 * standing for a missing number. An import runs from ReadTextLines through ReadTableLines to
 * BuildTableGraph, and a fit from FitTable to FitFormula with the same kind number.
 * AdoptEditedDocument is the one function here that assigns the program-wide pointers to the
 * active and traced graphs.
 */
#include "graphing/graph/tablecommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"

namespace graphing {

namespace {

// The cast makes a number beyond the range of double count as missing, like NaN and infinity.
// Minus UnsetValue does pass, which is why ReadTableLines also compares absolute values.
bool HasValue(extended v) { return v != UnsetValue && std::isfinite(double(v)); }

// A text node appended to the node's children.
teditnode* AddText(teditnode* parent, const std::string& text) { return CreateChildNode(EditText, parent, text); }

// A node of the kind whose children are lists holding one text each.
teditnode* AddNodeWithTexts(teditnode* parent, uint8_t kind, std::initializer_list<std::string> texts,
                            const std::string& text = "")
{
    teditnode* n = CreateChildNode(kind, parent, text);
    for (const std::string& t : texts) {
        teditnode* list = CreateChildNode(EditList, n, "");
        AddText(list, t);
    }
    return n;
}

}  // namespace

// ------------------------------------------------------------------------------- table graphs

std::vector<ttablepoint> TablePoints(const tfunctie& table)
{
    std::vector<ttablepoint> points;
    if (!table.IsTable())
        return points;
    // The table node is either the root itself or the root's first child, the shape
    // BuildTableGraph makes. IsTable has to be asked first, as other formulas need not have such a
    // node.
    const teditnode* t = table.edittree->kind == EditTable ? table.edittree.get() : table.edittree->Child(0);
    for (const auto& p : t->children)
        if (p->kind == EditTablePoint)
            points.push_back(ttablepoint{p->xvalue, p->yvalue, p->xtext, p->ytext});
    return points;
}

std::unique_ptr<tfunctie> BuildTableGraph(const std::vector<ttablepoint>& points)
{
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    teditnode* table = CreateChildNode(EditTable, f->edittree.get(), "");
    for (const ttablepoint& p : points) {
        teditnode* n = CreateChildNode(EditTablePoint, table, "");
        n->xvalue = p.x;
        n->yvalue = p.y;
        n->xtext = p.xtext;
        n->ytext = p.ytext;
    }
    // The tree has to be complete before it is compiled. The graph is returned whatever Compile
    // reports.
    std::string error;
    f->Compile(tcompileoptions{}, error);
    return f;
}

// ------------------------------------------------------------------------------- import

std::vector<ttablepoint> ReadTableLines(const std::vector<std::string>& lines, extended& lo, extended& hi)
{
    // The bounds start reversed so that the first accepted x sets both. Without a single point
    // they stay reversed.
    lo = UnsetValue;
    hi = -UnsetValue;
    std::vector<ttablepoint> points;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        // The scan stops before the last character, so p == last means that no y text is left. "12
        // 34" stops at p = 2 and splits into "12" and "34". A comma belongs to the number: "1,5 2"
        // gives 1,5 and 2, but "1,2" holds no separator and is skipped.
        const size_t last = line.size() - 1;
        size_t p = 0;
        while (p < last && line[p] == ' ')
            ++p;
        auto numberchar = [](char c) { return c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'); };
        while (p < last && numberchar(line[p]))
            ++p;
        if (p == last)
            continue;  // no separator left before a y text
        const std::string xtext = line.substr(0, p);
        const std::string ytext = line.substr(p + 1);  // the separator goes with the x text
        extended x = 0, y = 0;
        std::string error;
        if (!TextToNumber(xtext, x, error) || !TextToNumber(ytext, y, error))
            continue;
        // 1e100 marks no value and ends a table's constants: larger numbers cannot be points.
        if (!HasValue(x) || !HasValue(y) || std::fabs(x) >= UnsetValue || std::fabs(y) >= UnsetValue)
            continue;
        auto trimmed = [](const std::string& s) {
            const size_t b = s.find_first_not_of(" \t");
            if (b == std::string::npos)
                return std::string();
            return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
        };
        points.push_back(ttablepoint{x, y, trimmed(xtext), trimmed(ytext)});
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // The stable sort keeps points with equal x in the order of their lines.
    std::stable_sort(points.begin(), points.end(), [](const ttablepoint& a, const ttablepoint& b) { return a.x < b.x; });
    return points;
}

bool vertaalnaartabel(tfunctielijst& d, const std::vector<std::string>& lines, extended& lo, extended& hi)
{
    const std::vector<ttablepoint> points = ReadTableLines(lines, lo, hi);
    // On failure the document is untouched, but lo and hi have already been overwritten.
    if (points.empty())
        return false;
    d.Add(BuildTableGraph(points));
    d.FitAxes();
    return true;
}

std::string ImportedTableName(const std::string& path)
{
    const std::u8string u8 = std::filesystem::u8path(path).filename().u8string();
    std::string name(u8.begin(), u8.end());
    // The name ends at the first dot: "a.b.txt" gives "a".
    name = name.substr(0, name.find('.'));
    return name.substr(0, MaxFunctieNameLength);
}

void TakeTableRange(t_assen& axes, int graphcount, extended lo, extended hi)
{
    if (lo == hi) {
        // A table with one x gets a range of width 2: x = 4 becomes 3 .. 5. lo is set first
        // because it needs the old hi.
        lo = hi - 1;
        hi = hi + 1;
    }
    // With a graph count of 1 the table's range replaces the axes' range; otherwise it can only
    // widen it. Axes of 0 .. 10 and a table over 2 .. 15 give 0 .. 15. The limit and its text
    // change together.
    if (graphcount == 1 || lo < axes.xmin) {
        axes.xmin = lo;
        axes.xmintext = GeneralNumberText(lo);
    }
    if (graphcount == 1 || hi > axes.xmax) {
        axes.xmax = hi;
        axes.xmaxtext = GeneralNumberText(hi);
    }
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines)
{
    constexpr uintmax_t MaxBytes = uintmax_t(64) << 20;
    std::error_code ec;
    const auto p = std::filesystem::u8path(path);
    const uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec || size > MaxBytes)
        return false;
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    // The list is emptied only once the file is open, so the failures above leave the caller's
    // lines as they were.
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Reaching the end of the file sets eof and fail but not bad, so only a real read error gives
    // false. The lines read before it stay in the list.
    return !in.bad();
}

// ------------------------------------------------------------------------------- fitting

tfitresult FitTable(const std::vector<ttablepoint>& points, int kind)
{
    // One pass gathers the sums for every kind. There are three counts because the kinds use
    // different points: n counts points with both values, k those with y > 0, which have a
    // logarithm, and m those with y other than 0, which have a reciprocal. The x sums are kept
    // apart for the same reason.
    tfitresult r;
    long double n = 0, sx = 0, sy = 0, sxx = 0, sxxx = 0, sxxxx = 0, syy = 0, sxy = 0, sxxy = 0;
    long double k = 0, kx = 0, kxx = 0, kv = 0, kvv = 0, kxv = 0;
    long double m = 0, mx = 0, mw = 0;
    long double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const ttablepoint& p : points) {
        if (!HasValue(p.x) || !HasValue(p.y))
            continue;
        const long double x = p.x, y = p.y;
        if (n == 0) {
            x0 = x;
            y0 = y;
        } else if (n == 1) {
            x1 = x;
            y1 = y;
        }
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxxx += x * x * x;
        sxxxx += x * x * x * x;
        syy += y * y;
        sxy += x * y;
        sxxy += x * x * y;
        if (y > 0) {
            const long double v = std::log(y);
            k += 1;
            kx += x;
            kxx += x * x;
            kv += v;
            kvv += v * v;
            kxv += x * v;
        }
        if (y != 0) {
            m += 1;
            mx += x;
            mw += 1 / y;
        }
    }
    switch (kind) {
    case 1:
        if (n == 2) {
            if (x0 == x1)
                return r;
            r.a = (y1 - y0) / (x1 - x0);
            r.b = y0 - r.a * x0;
            r.possible = true;
        } else if (n >= 3) {
            // These are sums of squares and products about the means. The points (0, 1), (1, 3),
            // (2, 5) give Sxx = 5 - 9 / 3 = 2 and Sxy = 13 - 27 / 3 = 4, so a = 2 and b = (9 - 2 *
            // 3) / 3 = 1. The product test refuses a table whose x or y values are all equal.
            const long double Sxx = sxx - sx * sx / n, Syy = syy - sy * sy / n, Sxy = sxy - sx * sy / n;
            if (!(Sxx * Syy > 0))
                return r;
            r.a = Sxy / Sxx;
            r.b = (sy - r.a * sx) / n;
            r.possible = true;
        }
        return r;
    case 2: {
        if (n < 3)
            return r;
        // The least-squares equations of a parabola, with the unknowns in the order c, b, a. They
        // are solved by Cramer's rule: the right-hand side replaces one column at a time. Fewer
        // than three different x values make the determinant 0, apart from rounding.
        const long double M[3][3] = {{n, sx, sxx}, {sx, sxx, sxxx}, {sxx, sxxx, sxxxx}};
        const long double rhs[3] = {sy, sxy, sxxy};
        auto det = [](const long double A[3][3]) {
            return A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) -
                   A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                   A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
        };
        const long double D = det(M);
        if (D == 0)
            return r;
        long double sol[3];
        for (int col = 0; col < 3; ++col) {
            long double A[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    A[i][j] = j == col ? rhs[i] : M[i][j];
            sol[col] = det(A) / D;
        }
        r.c = sol[0];
        r.b = sol[1];
        r.a = sol[2];
        // The solution is put back into the equations, so this measures the rounding error of
        // solving them and not the distance of the points from the parabola.
        long double residual = 0;
        for (int i = 0; i < 3; ++i)
            residual += std::fabs(rhs[i] - (M[i][0] * sol[0] + M[i][1] * sol[1] + M[i][2] * sol[2]));
        r.accurate = !(residual > 0.1L);
        r.possible = true;
        return r;
    }
    case 3: {
        if (k < 2)
            return r;
        // Fits the line ln y = t + s * x, so a = e^t and b = e^s. The points (0, 2) and (1, 6)
        // give s = ln 3 and t = ln 2, hence y = 2 * 3^x. Equal y values are refused here too.
        const long double Sxx = kxx - kx * kx / k, Svv = kvv - kv * kv / k;
        if (!(Sxx * Svv > 0))
            return r;
        const long double s = (kxv - kx * kv / k) / Sxx;
        const long double t = (kv - s * kx) / k;
        r.a = std::exp(t);
        r.b = std::exp(s);
        r.possible = true;
        return r;
    }
    case 4:
        if (m < 2 || mw == 0)
            return r;
        // From y = c / x follows 1 / y = x / c, so the sum of the x values divided by the sum of
        // the reciprocals is c. The points (1, 6) and (2, 3) give 3 / 0.5 = 6.
        r.c = mx / mw;
        r.possible = true;
        return r;
    default:
        return r;
    }
}

namespace {

std::string Num(extended v) { return NumberToText(-1, v); }

// A negative number text with exactly one blank after its minus sign.
std::string SignedText(const std::string& t)
{
    if (t.find('-') == std::string::npos || t.size() < 2 || t[1] == ' ')
        return t;
    return t.substr(0, 1) + " " + t.substr(1);
}

}  // namespace

std::string LineFitText(const std::string& y, const std::string& x, extended a, extended b)
{
    std::string s = y + " = " + Num(a) + " " + x;
    const std::string bt = Num(b);
    // The text decides, not the number: a b that prints as "0" is left out. A negative b brings
    // its own sign, so a = 2 and b = -3 give "y = 2 x- 3".
    if (bt != "0") {
        if (bt.find('-') != std::string::npos)
            s += SignedText(bt);
        else
            s += " + " + bt;
    }
    return s;
}

std::unique_ptr<tfunctie> FitFormula(const tfitresult& fit, int kind, const t_assen& axes)
{
    const std::string& x = axes.xname;
    const std::string& y = axes.yname;
    switch (kind) {
    case 1:
        return CreateFunctieFromText(LineFitText(y, x, fit.a, fit.b), nullptr);
    case 2: {
        // Only the start is read from text; the power is a node of its own, and the terms after it
        // are appended in reading order. fit.possible is not tested here, so the caller has to do
        // that.
        auto f = CreateFunctieFromText(y + " = " + Num(fit.a), nullptr);
        teditnode* root = f->edittree.get();
        AddText(root, x);
        AddNodeWithTexts(root, EditPower, {"2"});
        // A zero term is left out, and only a positive one gets a plus, since a negative number
        // carries its minus.
        if (fit.b != 0)
            AddText(root, " " + std::string(fit.b > 0 ? "+ " : "") + Num(fit.b) + " " + x + " ");
        if (fit.c != 0)
            AddText(root, " " + std::string(fit.c > 0 ? "+ " : "") + Num(fit.c));
        f->edittree->current = nullptr;
        return f;
    }
    case 3: {
        auto f = CreateFunctieFromText(" " + y + " = " + Num(fit.a) + " * " + Num(fit.b), nullptr);
        AddNodeWithTexts(f->edittree.get(), EditPower, {x}, "macht");
        f->edittree->current = nullptr;
        return f;
    }
    case 4: {
        auto f = CreateFunctieFromText(y + "= ", nullptr);
        // The numerator's list comes first, then the denominator's: c over x.
        AddNodeWithTexts(f->edittree.get(), EditFraction, {Num(fit.c), x});
        f->edittree->current = nullptr;
        return f;
    }
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------------------------- converting

std::vector<ttablepoint> ConvertTable(const std::vector<ttablepoint>& points, int kind)
{
    std::vector<ttablepoint> out;
    auto point = [](const ttablepoint& source, long double y) {
        // A point without a usable result keeps its x and shows "*". That includes overflow:
        // e^1000 does not fit in a double, so it is treated as missing.
        ttablepoint p{source.x, UnsetValue, source.xtext, "*"};
        if (std::isfinite(double(y)) && y != UnsetValue) {
            p.y = y;
            p.ytext = NumberToText(-1, p.y);
        }
        return p;
    };
    for (size_t i = 0; i < points.size(); ++i) {
        const ttablepoint& s = points[i];
        const bool has = HasValue(s.y);
        const long double y = s.y;
        long double v = UnsetValue;
        switch (kind) {
        case 1:
            if (has && y != 0) v = 1 / y;
            break;
        case 2:
            if (has && y != 0) v = 1 / (y * y);
            break;
        case 3:
            if (has) v = std::exp(y);
            break;
        case 4:
            if (has && y > 0) v = std::log(y);
            break;
        case 5:
            // The first point has no predecessor; its empty row is removed again below. The y
            // values 1, 4, 9 give 3 and 5, standing at the second and third x. A point with a
            // missing value on either side of the difference gets no row.
            if (i == 0) {
                out.push_back(point(s, UnsetValue));
                continue;
            }
            if (!has || !HasValue(points[i - 1].y))
                continue;
            v = y - points[i - 1].y;
            break;
        default:
            return {};
        }
        out.push_back(point(s, v));
    }
    // Rows without a value are removed at both ends but stay between others as gaps. If fewer than
    // two rows are left, the result is empty.
    while (!out.empty() && (!HasValue(out.back().x) || !HasValue(out.back().y)))
        out.pop_back();
    size_t front = 0;
    while (front < out.size() && !HasValue(out[front].y))
        ++front;
    out.erase(out.begin(), out.begin() + long(front));
    if (out.size() < 2)
        out.clear();
    return out;
}

bool FormulaNameInUse(const tfunctielijst& d, const std::string& name)
{
    // Case does not count, so "Sum" clashes with "SUM". Items without a formula take no part.
    const std::string upper = rtl::UpperCase(name);
    for (const tgraphitem& g : d.items)
        if (g.formula && rtl::UpperCase(g.formula->name) == upper)
            return true;
    return false;
}

std::string NameInUseMessage(const std::string& name) { return "Name " + name + " name is in use. Choose another name"; }

// ------------------------------------------------------------------------------- sum and difference

std::string SumFormulaText(const std::string& y, const std::string& first, const std::vector<std::string>& others,
                           bool sum)
{
    std::string s = y + " = [" + first + "]" + (sum ? " + " : " - ");
    for (const std::string& o : others)
        s += "[" + o + "]";
    return s;
}

std::string SumGraphName(const tfunctielijst& d, bool sum)
{
    const std::string base = sum ? "Sum" : "Difference";
    // While the name is in use the search moves on to "SumA", "SumB" and so on, up to "SumZ".
    std::string name = base;
    for (char c = 'A'; FormulaNameInUse(d, name) && c <= 'Z'; ++c)
        name = base + c;
    return name;
}

std::unique_ptr<tfunctielijst> SumCandidates(const tfunctielijst& d)
{
    // Works on a copy, so hiding the graphs leaves the caller's document alone. Kept are formulas
    // without parameters and those in slider mode; items without a formula drop out.
    auto copy = tfunctielijst::CreateCopy(d);
    std::vector<tgraphitem> kept;
    for (tgraphitem& g : copy->items) {
        tfunctie* f = g.formula.get();
        if (f && (!f->params || f->params->empty() || f->slidermode)) {
            f->visible = false;
            kept.push_back(std::move(g));
        }
    }
    copy->items = std::move(kept);
    return copy;
}

// ------------------------------------------------------------------------------- adopting a copy

void AdoptEditedDocument(std::unique_ptr<tfunctielijst>& slot, std::unique_ptr<tfunctielijst> copy)
{
    // Pointers into the old document are carried over by position: item 3 of the old one becomes
    // item 3 of the copy. The copy must therefore keep its items in the same places. A pointer not
    // found in the old document, or past the end of the copy, becomes null.
    const tfunctielijst* old = slot.get();
    auto formula = [&](tfunctie* p) -> tfunctie* {
        if (!p || !old) return nullptr;
        for (int i = 0; i < old->Count(); ++i)
            if (old->Formula(i) == p) return i < copy->Count() ? copy->Formula(i) : nullptr;
        return nullptr;
    };
    auto curve = [&](tkromme* p) -> tkromme* {
        if (!p || !old) return nullptr;
        for (int i = 0; i < old->Count(); ++i)
            if (old->Curve(i) == p) return i < copy->Count() ? copy->Curve(i) : nullptr;
        return nullptr;
    };
    activeFunction = formula(activeFunction);
    incrementsFunction = formula(incrementsFunction);
    tracedFunction = formula(tracedFunction);
    activeCurve = curve(activeCurve);
    lastActiveCurve = curve(lastActiveCurve);
    if (!activeFunction && !activeCurve) activeIndex = -1;
    // This destroys the old document, so the pointers above must be moved first, while its items
    // can still be compared.
    slot = std::move(copy);
}

// ------------------------------------------------------------------------------- value and slope

std::string BlankAfterMinus(std::string text)
{
    if (text.find('-') != std::string::npos && !text.empty())
        text.insert(1, " ");
    return text;
}

namespace {

// The program's decimal separator, whatever the C library's locale.
std::string Fixed(int decimals, long double v)
{
    // In this format a minus can only come first, where BlankAfterMinus expects it: -1.5 with 2
    // decimals gives "- 1.50".
    return BlankAfterMinus(rtl::Format("%.*f", {std::clamp(decimals, 0, 18), v}));
}

}  // namespace

tvaluetexts FormulaValueTexts(const tfunctie& f, bool inputok, extended x, int decimals)
{
    tvaluetexts t{"....", "...."};
    if (!inputok)
        return t;
    bool ok = false;
    const extended y = EvaluateFunctie(f, ok, x);
    if (!ok)
        return t;
    t.value = Fixed(decimals, y);
    bool ok2 = false;
    // The slope is a difference quotient over a step of 0.00001 to the right. For x squared at 3
    // it is 6.00001, shown as "6.0000". Where the formula has no value just right of x, the slope
    // keeps its dots while the value is shown.
    const extended y2 = EvaluateFunctie(f, ok2, x + 1e-5L);
    if (ok2)
        t.slope = Fixed(4, (y2 - y) / 1e-5L);
    return t;
}

tvaluetexts CurveValueTexts(const tkromme& k, extended t, int decimals)
{
    // For a curve the two texts are its coordinates at t: value holds x and slope holds y. One can
    // fail and keep its stars while the other is shown.
    tvaluetexts r{"****", "****"};
    bool ok = false;
    if (k.xformula) {
        const extended x = EvaluateFunctie(*k.xformula, ok, t);
        if (ok) r.value = Fixed(decimals, x);
    }
    if (k.yformula) {
        const extended y = EvaluateFunctie(*k.yformula, ok, t);
        if (ok) r.slope = Fixed(decimals, y);
    }
    return r;
}

}  // namespace graphing
