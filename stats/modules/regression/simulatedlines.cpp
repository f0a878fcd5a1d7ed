#include "stats/modules/regression/simulatedlines.h"

#include <array>
#include <cmath>

#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"

namespace stats {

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
    if (d <= 1e-20L) return;
    const extended c = n * sxy - sx * sy;
    line.r = c / std::sqrt(d);
    line.b1 = c / spreadx;
    line.b0 = sy / n - line.b1 * sx / n;
    if (count <= 2) return;
    const extended sxxc = sxx - sx * sx / n;
    extended sse = 0;
    for (size_t i = 0; i < count; ++i) {
        const extended e = y[i] - line.b0 - line.b1 * x[i];
        sse += e * e;
    }
    line.s = sse > 0 ? std::sqrt(sse / (n - 2)) : 0;
    line.sb0 = line.s * std::sqrt(sxx / (n * sxxc));
    line.sb1 = line.s / std::sqrt(sxxc);
}

tregressionsimulation::tregressionsimulation() { ResetPositions(); }

void tregressionsimulation::ResetPositions() { xwaarden = {-2, -1, 0, 1, 2, 3}; }

void tregressionsimulation::SetScale(int width, int height, extended ratio) {
    W = std::max(width, 1);
    H = std::max(height, 1);
    xs = W / (xmax - xmin);
    const extended half = ratio * H / (2 * xs);
    ymin = 0.5L - half;
    ymax = 0.5L + half;
    ys = -H / (ymax - ymin);
}

int tregressionsimulation::Px(extended x) const { return ClampToPixel(x * xs - xs * xmin); }
int tregressionsimulation::Py(extended y) const { return ClampToPixel(y * ys - ys * ymax); }

tlijn& tregressionsimulation::Step() {
    tlijn& line = lijnen.emplace_back();
    ywaarden.resize(xwaarden.size());
    bool ok = true;
    for (size_t i = 0; i < xwaarden.size(); ++i) ywaarden[i] = RandomNormal(ok, beta0 + beta1 * xwaarden[i], sigma);
    FitSimulatedLine(line, xwaarden, ywaarden);
    return line;
}

int tregressionsimulation::zoekpunt2(int X) const {
    for (size_t i = 0; i < xwaarden.size(); ++i)
        if (std::abs(Px(xwaarden[i]) - X) <= 5) return int(i);
    return -1;
}

int LinesGridRows(int lines) {
    int rows = 200;
    while (rows - 10 < lines) rows += 300;
    return rows;
}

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
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord holder;
    for (const tlijn& l : lines) {
        tpersoon& c = AddCase(*ds);
        const std::array<extended, N> row = values(l);
        for (size_t j = 0; j < N; ++j) {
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
