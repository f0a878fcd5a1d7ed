/*
 * Draws samples around a known line, fits each one and keeps the fits in a compact list that feeds
 * a table and data sets. Step is the centre: it fills ywaarden, has FitSimulatedLine compute the
 * line and appends it to lijnen with the factors of the current x positions. The list stores b0,
 * b1, r and s, and works sb0 and sb1 out again on reading from the factors of the line's stretch,
 * unless apart_ holds them. Both stretches_ and apart_ must stay sorted by line, since lookups are
 * binary searches.
 */
#include "stats/modules/regression/simulatedlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"

namespace stats {

tlinefactors LineFactors(const std::vector<extended>& x, size_t count) {
    tlinefactors f;
    count = std::min(count, x.size());
    // Two positions or fewer give factors of 0, matching the zero standard errors that
    // FitSimulatedLine leaves there.
    if (count <= 2) return f;
    const extended n = extended(count);
    extended sx = 0, sxx = 0;
    for (size_t i = 0; i < count; ++i) {
        const extended xi = x[i];
        sx += xi;
        sxx += xi * xi;
    }
    // Sum of squares about the mean. Positions -2 .. 3 give 19 - 3 * 3 / 6 = 17.5, so sb0factor is
    // sqrt(19 / 105), about 0.425, and sb1factor about 4.183.
    const extended sxxc = sxx - sx * sx / n;
    f.sb0factor = std::sqrt(sxx / (n * sxxc));
    f.sb1factor = std::sqrt(sxxc);
    return f;
}

void FitSimulatedLine(tlijn& line, const std::vector<extended>& x, const std::vector<extended>& y) {
    const size_t count = std::min(x.size(), y.size());
    const extended n = extended(count);
    extended sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (size_t i = 0; i < count; ++i) {
        const extended xi = x[i], yi = y[i];
        sx += xi;
        sy += yi;
        sxx += xi * xi;
        syy += yi * yi;
        sxy += xi * yi;
    }
    if (count <= 1) return;
    const extended spreadx = n * sxx - sx * sx;
    const extended d = spreadx * (n * syy - sy * sy);
    // The product vanishes when either x or y has no spread, so one test guards both divisions
    // below. The line is left as the caller passed it, which is why callers start from a new one.
    if (d <= 1e-20L) return;
    const extended c = n * sxy - sx * sy;
    line.r = c / std::sqrt(d);
    line.b1 = c / spreadx;
    line.b0 = sy / n - line.b1 * sx / n;
    // A line through two points fits exactly, and n - 2 would be a zero divisor.
    if (count <= 2) return;
    extended sse = 0;
    for (size_t i = 0; i < count; ++i) {
        const extended e = y[i] - line.b0 - line.b1 * x[i];
        sse += e * e;
    }
    line.s = sse > 0 ? std::sqrt(sse / (n - 2)) : 0;
    // The list of lines works the standard errors out again from s the same way.
    const tlinefactors f = LineFactors(x, count);
    // Reading s back from the line, as ErrorsOf does, makes both results agree bit for bit. Errors
    // computed from the unpacked root could differ in the last bits and put the line in apart_.
    line.sb0 = line.s * f.sb0factor;
    line.sb1 = line.s / f.sb1factor;
}

namespace {

bool SameBits(const tpackedreal& a, const tpackedreal& b) { return std::memcmp(&a, &b, sizeof(tpackedreal)) == 0; }

bool SameFactors(const tlinefactors& a, const tlinefactors& b) {
    return SameBits(a.sb0factor, b.sb0factor) && SameBits(a.sb1factor, b.sb1factor);
}

// The standard errors a stored s gives over these factors: 0 for an s of 0, as a fit leaves them
// whenever s is 0.
std::pair<tpackedreal, tpackedreal> ErrorsOf(const tpackedreal& s, const tlinefactors& f) {
    // Without this case a line over two positions, whose sb1factor is 0, would give 0 / 0 instead
    // of the stored 0.
    if (SameBits(s, tpackedreal(0))) return {tpackedreal(0), tpackedreal(0)};
    const extended v = s;
    return {tpackedreal(v * f.sb0factor), tpackedreal(v / f.sb1factor)};
}

}  // namespace

tlijnen::tlijnen(size_t count) {
    for (size_t i = 0; i < count; ++i) push_back(tlijn());
}

const tlinefactors& tlijnen::FactorsOf(size_t i) const {
    static const tlinefactors none;
    auto after = std::upper_bound(stretches_.begin(), stretches_.end(), i,
                                  [](size_t line, const tstretch& s) { return line < s.first; });
    return after == stretches_.begin() ? none : std::prev(after)->factors;
}

tlijn tlijnen::operator[](size_t i) const {
    const tnarrowrows<4>::trow stored = lines_.Row(i);
    tlijn line;
    line.b0 = stored[0];
    line.b1 = stored[1];
    line.r = stored[2];
    line.s = stored[3];
    if (!apart_.empty()) {
        auto at = std::lower_bound(apart_.begin(), apart_.end(), i,
                                   [](const tapart& a, size_t line) { return a.line < line; });
        if (at != apart_.end() && at->line == i) {
            line.sb0 = at->sb0;
            line.sb1 = at->sb1;
            return line;
        }
    }
    std::tie(line.sb0, line.sb1) = ErrorsOf(line.s, FactorsOf(i));
    return line;
}

void tlijnen::KeepApart(size_t i, const tlijn& line) {
    // The row and the stretch of line i must be settled before this call. The position found
    // serves to update or erase an entry, and as the insertion point that keeps apart_ sorted.
    auto at = std::lower_bound(apart_.begin(), apart_.end(), i, [](const tapart& a, size_t l) { return a.line < l; });
    const auto [sb0, sb1] = ErrorsOf(line.s, FactorsOf(i));
    const bool given = SameBits(sb0, line.sb0) && SameBits(sb1, line.sb1);
    const bool kept = at != apart_.end() && at->line == i;
    if (given) {
        // The stretch gives these errors again, so an entry left from an earlier value must go.
        if (kept) apart_.erase(at);
    } else if (kept) {
        at->sb0 = line.sb0;
        at->sb1 = line.sb1;
    } else {
        apart_.insert(at, tapart{i, line.sb0, line.sb1});
    }
}

void tlijnen::push_back(const tlijn& line, const tlinefactors& factors) {
    // The stretch opens before the line is appended, so size() is the new line's index and
    // KeepApart already sees the new factors. Zero factors need no first stretch, because
    // FactorsOf returns zeros without one.
    if (stretches_.empty() ? !SameFactors(factors, tlinefactors()) : !SameFactors(factors, stretches_.back().factors))
        stretches_.push_back(tstretch{size(), factors});
    push_back(line);
}

void tlijnen::push_back(const tlijn& line) {
    lines_.push_back({line.b0, line.b1, line.r, line.s});
    KeepApart(size() - 1, line);
}

void tlijnen::Set(size_t i, const tlijn& line) {
    lines_.Set(i, {line.b0, line.b1, line.r, line.s});
    KeepApart(i, line);
}

void tlijnen::pop_back() {
    // The list must not be empty, or the index would wrap. An entry or stretch left behind for
    // this index would be applied to the next line pushed.
    const size_t last = size() - 1;
    if (!apart_.empty() && apart_.back().line == last) apart_.pop_back();
    if (!stretches_.empty() && stretches_.back().first == last) stretches_.pop_back();
    lines_.pop_back();
}

void tlijnen::clear() {
    lines_.clear();
    stretches_.clear();
    stretches_.shrink_to_fit();
    apart_.clear();
    apart_.shrink_to_fit();
}

tlijnen::tfield& tlijnen::tfield::operator=(extended v) {
    // as_const selects the reading operator[], which returns a whole line, rather than a slot.
    // Writing s alone therefore keeps the old sb0 and sb1, and Set moves them to apart_ if the new
    // s no longer gives them.
    tlijn line = std::as_const(list_)[i_];
    line.*member_ = v;
    list_.Set(i_, line);
    return *this;
}

tregressionsimulation::tregressionsimulation() { ResetPositions(); }

// Lines already in lijnen are untouched: they keep the factors of their own stretch.
void tregressionsimulation::ResetPositions() { xwaarden = {-2, -1, 0, 1, 2, 3}; }

void tregressionsimulation::SetScale(int width, int height, extended ratio) {
    W = std::max(width, 1);
    H = std::max(height, 1);
    xs = W / (xmax - xmin);
    // Half the height in x units. At 600 by 400 pixels and ratio 1, xs is 100 and half is 2, so y
    // runs from -1.5 to 2.5 and ys is -100, negative because pixel rows count downwards.
    const extended half = ratio * H / (2 * xs);
    ymin = 0.5L - half;
    ymax = 0.5L + half;
    ys = -H / (ymax - ymin);
}

int tregressionsimulation::Px(extended x) const { return ClampToPixel(x * xs - xs * xmin); }
int tregressionsimulation::Py(extended y) const { return ClampToPixel(y * ys - ys * ymax); }

tlijn tregressionsimulation::Step() {
    tlijn line;
    ywaarden.resize(xwaarden.size());
    bool ok = true;
    for (size_t i = 0; i < xwaarden.size(); ++i) ywaarden[i] = RandomNormal(ok, beta0 + beta1 * xwaarden[i], sigma);
    FitSimulatedLine(line, xwaarden, ywaarden);
    // The factors come from the positions just fitted, so the list can derive this line's standard
    // errors without storing them.
    lijnen.push_back(line, LineFactors(xwaarden, xwaarden.size()));
    return line;
}

int tregressionsimulation::zoekpunt2(int X) const {
    // The earliest position in the list wins, not the nearest: with columns 100 and 106 in that
    // order, X = 104 finds the one at 100.
    for (size_t i = 0; i < xwaarden.size(); ++i)
        if (std::abs(Px(xwaarden[i]) - X) <= 5) return int(i);
    return -1;
}

int LinesGridRows(int lines) {
    int rows = 200;
    while (rows - 10 < lines) rows += 300;
    return rows;
}

// Both arrays are indexed by column and joined for the header text, as in "s" and "b0" for column
// 3. Their order must match the switch in LinesCellText, and column must lie in 0 .. 7 for row 0.
const char* const LinesHeaders[8] = {"No.", "b", "b", "s", "s", "r", "r^2", "s"};
const char* const LinesHeaderSuffixes[8] = {"", "0", "1", "b0", "b1", "", "", ""};

std::string LinesCellText(const tlijnen& lines, int column, int row) {
    if (row == 0) return std::string(LinesHeaders[column]) + LinesHeaderSuffixes[column];
    if (row < 1 || size_t(row) > lines.size()) return "";
    const tlijn& l = lines[size_t(row - 1)];
    switch (column) {
        case 0: return rtl::Format("%d", {row});
        case 1: return rtl::Format("%.4f", {extended(l.b0)});
        case 2: return rtl::Format("%.4f", {extended(l.b1)});
        case 3: return rtl::Format("%.4f", {extended(l.sb0)});
        case 4: return rtl::Format("%.4f", {extended(l.sb1)});
        case 5: return rtl::Format("%.4f", {extended(l.r)});
        case 6: return rtl::Format("%.4f", {l.r * l.r});
        case 7: return rtl::Format("%.4f", {extended(l.s)});
        default: return "";
    }
}

namespace {

// One real variable a name with `classes` classes, one case a line with the values `values` gives.
template <size_t N, class F>
std::unique_ptr<tsetup> LinesDataSet(const tlijnen& lines, const char* const (&names)[N], int classes,
                                     F values) {
    auto ds = NewDataSet();
    for (const char* name : names) {
        auto v = tvariabele::Create();
        v->name = name;
        v->kind = KindReal;
        v->grouping->fixed.count = classes;
        ds->variables->Add(std::move(v));
    }
    // All variables are in place before the record is laid out, and cases are added only after
    // that.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord holder;
    for (const tlijn& l : lines) {
        tpersoon& c = AddCase(*ds);
        const std::array<extended, N> row = values(l);
        for (size_t j = 0; j < N; ++j) {
            // One holder serves all the cells: each variable is KindReal, so realvalue is the only
            // field set.
            holder.realvalue = row[j];
            SetCaseValue(*ds, (*ds->variables)[int(j)], c, holder);
        }
    }
    return ds;
}

}  // namespace

std::unique_ptr<tsetup> BuildLinesDataSet(const tlijnen& lines) {
    static const char* const Names[7] = {"b0", "b1", "sb0", "sb1", "r", "r^2", "s"};
    return LinesDataSet(lines, Names, LinesDataSetClasses, [](const tlijn& l) {
        return std::array<extended, 7>{l.b0, l.b1, l.sb0, l.sb1, l.r, l.r * l.r, l.s};
    });
}

std::unique_ptr<tsetup> BuildConstantSlopeDataSet(const tlijnen& lines) {
    static const char* const Names[2] = {"b", "a"};
    return LinesDataSet(lines, Names, ConstantSlopeDataSetClasses,
                        [](const tlijn& l) { return std::array<extended, 2>{l.b0, l.b1}; });
}

}  // namespace stats
