/*
 * Turns the cases' values into a correlation matrix in place: raw product sums become centred
 * sums, then correlations. maakuitvoer has to succeed first, because reliability reuses its case
 * count, sums and raw square sums and returns false while computed is false. reliability then
 * reads the cases a second time to get the spread of the total score, of the standardized total
 * and of the totals with one item left out. Variables count from 1 in the matrix and vectors but
 * from 0 in the list of variables, hence the shifts by one. The text methods read the stored
 * results and put "..." where a flag or a not-a-number value says there is none.
 */
#include "stats/analysis/correlation.h"

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

constexpr const char* NotComputed = "...";

bool Finite(extended v) { return std::isfinite(double(v)); }

std::string Fixed4(extended v) { return rtl::Format("%.4f", {v}); }

}  // namespace

// Index 0 is kept beside the p variables: in alphas and alphadone it stands for the whole scale.
// Both result flags and the case count are reset here, so a failure later in maakuitvoer cannot
// leave an earlier result looking valid.
void tcorrelation::maaknieuwe(int p)
{
    crossproducts = tmatrix::Create(p);
    sums = tvector::Create(p);
    means = tvector::Create(p);
    stddevs = tvector::Create(p);
    alphas = tvector::Create(p);
    stdalphas = tvector::Create(p);
    sumsquares = tvector::Create(p);
    alphadone.assign(size_t(p) + 1, false);
    standardizeddone = false;
    computed = false;
    reliable = false;
    ncases = 0;
}

bool tcorrelation::maakuitvoer(tsetup& dataset)
{
    const int n0 = p();
    maaknieuwe(n0);
    if (n0 < 1) return false;
    tmatrix& m = *crossproducts;
    // At this point means receives the plain sums of the variables; they become means only after
    // the centring below has used them.
    if (!BuildNormalEquations(dataset, m, *means, variables, n0 + 3, ncases)) return false;
    const extended n = ncases;
    // The raw square sums are saved before the centring overwrites the diagonal; reliability needs
    // them for the standard deviations.
    for (int i = 1; i <= n0; ++i) (*sumsquares)[i] = m[i][i];
    // Centres the upper triangle: the sum of products minus the product of the sums over n. For x
    // = 1, 2, 3 and y = 2, 4, 6 the products add up to 28 and the sums are 6 and 12, so 28 - 72 /
    // 3 = 4 remains.
    for (int i = 1; i <= n0; ++i)
        for (int j = i; j <= n0; ++j) m[i][j] -= (*means)[i] * (*means)[j] / n;
    for (int i = 0; i <= n0; ++i) (*sums)[i] = (*means)[i];
    for (int i = 1; i <= n0; ++i) (*means)[i] = (*sums)[i] / n;
    std::vector<extended> s(size_t(n0) + 1, 0);
    for (int i = 1; i <= n0; ++i) {
        // The centred square sum has to pass this check before its root is taken. On failure
        // computed stays false, so geefcel shows no half-finished cells.
        if (!NonNegativeDifference(m[i][i], (*sumsquares)[i])) return false;
        s[size_t(i)] = std::sqrt(m[i][i]);
    }
    // The roots are already in s, so the diagonal may be overwritten here. Reads stay in the upper
    // triangle and the result is mirrored below it. In the example above the roots are those of 2
    // and 8, giving r = 4 / 4 = 1.
    for (int i = 1; i <= n0; ++i)
        for (int j = i; j <= n0; ++j) {
            // A variable without spread has no correlation: its cells stay not a number ("...").
            const extended d = s[size_t(i)] * s[size_t(j)];
            const extended r = d > 0 ? m[i][j] / d : extended(NAN);
            m[i][j] = r;
            m[j][i] = r;
        }
    // Dividing by the root of n, not n - 1, gives the population standard deviation: 1, 2, 3 has a
    // centred square sum of 2 and so the root of 2 / 3, about 0.816.
    for (int i = 1; i <= n0; ++i) (*stddevs)[i] = s[size_t(i)] / std::sqrt(n);
    computed = true;
    return true;
}

// Uses alpha = P / (P - 1) * (1 - V / T), with V the sum of the item variances and T the variance
// of the total score. Three items of variance 1 with a total variance of 6 give 1.5 * (1 - 3 / 6)
// = 0.75.
bool tcorrelation::reliability(const tsetup& dataset)
{
    const int p0 = p();
    reliable = false;
    if (!computed || p0 < 2) return false;
    alphas->Clear();
    stdalphas->Clear();
    alphadone.assign(size_t(p0) + 1, false);
    standardizeddone = false;
    const extended n = ncases;
    std::vector<extended> mean(size_t(p0) + 1), sd(size_t(p0) + 1);
    for (int i = 1; i <= p0; ++i) {
        mean[size_t(i)] = (*sums)[i] / n;
        sd[size_t(i)] = PopulationSD(n, (*sumsquares)[i], (*sums)[i]);
        // An item without spread has no standard scores: the computation cannot be done.
        if (!(sd[size_t(i)] > 0) || sd[size_t(i)] == MissingReal) return false;
    }
    extended sumT = 0, sumT2 = 0, sumZ = 0, sumZ2 = 0;
    std::vector<extended> sumR(size_t(p0) + 1, 0), sumR2(size_t(p0) + 1, 0), x(size_t(p0) + 1, 0);
    int used = 0;
    for (const tpersoon& c : *dataset.cases) {
        if (!c.selected()) continue;
        bool complete = true;
        for (int i = 1; complete && i <= p0; ++i)
            complete = GetCaseValue(dataset, *variables[size_t(i) - 1], c, x[size_t(i)]);
        if (!complete) continue;
        ++used;
        extended T = 0, Z = 0;
        for (int i = 1; i <= p0; ++i) {
            T += x[size_t(i)];
            Z += (x[size_t(i)] - mean[size_t(i)]) / sd[size_t(i)];
        }
        sumT += T;
        sumT2 += T * T;
        sumZ += Z;
        sumZ2 += Z * Z;
        for (int i = 1; i <= p0; ++i) {
            // The total without item i, collected for every item in the same pass, so that
            // removing an item needs no new run over the cases.
            const extended R = T - x[size_t(i)];
            sumR[size_t(i)] += R;
            sumR2[size_t(i)] += R * R;
        }
    }
    // The means and deviations come from maakuitvoer's cases. If the selection or the values have
    // changed since, a different count of complete cases shows that the two passes do not belong
    // together.
    if (used != ncases) return false;
    extended V = 0;
    std::vector<extended> v(size_t(p0) + 1, 0);
    for (int i = 1; i <= p0; ++i) {
        v[size_t(i)] = sd[size_t(i)] * sd[size_t(i)];
        V += v[size_t(i)];
    }
    const extended P = p0;
    const extended sT = PopulationSD(n, sumT2, sumT);
    if (sT > 0 && sT != MissingReal) {
        (*alphas)[0] = P / (P - 1) * (1 - V / (sT * sT));
        alphadone[0] = true;
    }
    // With two items, removing one leaves a single item and the divisor P - 2 would be 0, so those
    // entries stay marked as not computed.
    if (p0 >= 3)
        for (int i = 1; i <= p0; ++i) {
            const extended s = PopulationSD(n, sumR2[size_t(i)], sumR[size_t(i)]);
            if (s > 0 && s != MissingReal) {
                (*alphas)[i] = (P - 1) / (P - 2) * (1 - (V - v[size_t(i)]) / (s * s));
                alphadone[size_t(i)] = true;
            }
        }
    // Standardized items have variance 1 each, so their variances add up to P, which takes the
    // place of V in the formula.
    const extended sZ = PopulationSD(n, sumZ2, sumZ);
    if (sZ > 0 && sZ != MissingReal) {
        (*stdalphas)[0] = P / (P - 1) * (1 - P / (sZ * sZ));
        standardizeddone = true;
    }
    // One value that is not finite discards the whole set, including alphas that did come out
    // well.
    for (int i = 0; i <= p0; ++i)
        if (!Finite((*alphas)[i]) || !Finite((*stdalphas)[i])) {
            alphas->Clear();
            stdalphas->Clear();
            alphadone.assign(size_t(p0) + 1, false);
            standardizeddone = false;
            return false;
        }
    reliable = true;
    return true;
}

std::string tcorrelation::geefcel(int col, int row) const
{
    if (col == 0 && row == 0) return {};
    if (row == 0) return col <= p() ? variables[size_t(col) - 1]->name : std::string();
    if (col == 0) return row <= p() ? variables[size_t(row) - 1]->name : std::string();
    if (!computed || col > p() || row > p()) return {};
    // The matrix was mirrored, so the order of column and row does not matter here.
    const extended r = (*crossproducts)[col][row];
    return Finite(r) ? FormatReal(4, r) : NotComputed;
}

std::string tcorrelation::AlphaLine() const
{
    // The list of flags is empty until maaknieuwe has run, so it is tested before its first
    // element is read.
    return alphadone.empty() || !alphadone[0] ? std::string("ALPHA ") + NotComputed : "ALPHA " + Fixed4((*alphas)[0]);
}

std::string tcorrelation::StandardizedLine() const
{
    return std::string("Standardized item alpha  ") + (standardizeddone ? Fixed4((*stdalphas)[0]) : NotComputed);
}

std::string tcorrelation::RemovedAlphaText(int item) const
{
    // Item 0, the whole scale, is refused too: its value belongs to AlphaLine.
    if (item < 1 || item >= int(alphadone.size()) || !alphadone[size_t(item)]) return NotComputed;
    return Fixed4((*alphas)[item]);
}

std::vector<std::string> tcorrelation::MatrixLines() const
{
    std::vector<std::string> lines;
    for (int row = 0; row <= p(); ++row) {
        std::string line;
        for (int col = 0; col <= p(); ++col) {
            if (col) line += '\t';
            line += geefcel(col, row);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> tcorrelation::ReliabilityLines() const
{
    std::vector<std::string> lines{"Confidence analysis", AlphaLine(), StandardizedLine(), "",
                                   "Alpha if variable is removed"};
    for (int i = 1; i <= p(); ++i) lines.push_back(variables[size_t(i) - 1]->name + "\t" + RemovedAlphaText(i));
    return lines;
}

}  // namespace stats
