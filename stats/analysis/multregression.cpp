/*
 * Fits a linear regression by least squares and keeps what its tables and texts show.
 * prepareuitvoer gathers the sums of products, and maakuitvoer inverts them, derives coefficients
 * and sums of squares, then goes through the marked cases for their residuals. Estimates and
 * residuals are stored on the cases themselves, and residualcases lists those cases by ascending
 * residual. The text methods compute little and depend on computed, on momentsdefined and on the
 * variables staying as they were at the fit. Index 0 is the constant, 1 to k the independents and
 * k + 1 the dependent.
 */
#include "stats/analysis/multregression.h"

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "stats/app/edition.h"
#include "stats/app/numbertext.h"
#include "stats/data/casenumbers.h"
#include "stats/math/descriptives.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// b0 + b1 x1 + ... + bk xk, the terms added in that order, with x0 standing for the constant.
// Apart from the loop over the cases, so that the sum stays in a register: inside it, the sum
// went through memory at every term.
[[gnu::noinline]] extended Estimate(const std::vector<extended>& b, const std::vector<extended>& x) {
    extended estimated = b[0];
    // Starts at 1: x[0] holds the dependent's observed value in maakuitvoer's list and must not
    // enter the sum.
    for (size_t j = 1; j < b.size(); ++j) estimated += b[j] * x[j];
    return estimated;
}

}  // namespace

// Numbers all cases from 1 in data set order, selected or not. ResidualCell prints this number,
// which lets a row of the sorted list be traced back to its case; Run does not assign it.
void tmultregression::NumberCases(tsetup& dataset)
{
    int32_t number = 0;
    for (tpersoon& c : *dataset.cases) c.setposition(++number);
}

bool tmultregression::prepareuitvoer(tsetup& dataset)
{
    computed = false;
    residualcases.clear();
    // The count is fixed here and used by the later steps and the tables, so a change to
    // independents needs a new run before the texts are read again.
    nindependents = int(independents.size());
    ncases = 0;
    const int k = nindependents;
    if (!dependent || k < 1) return false;
    AllocateRegressionMatrices(k + 2, crossproducts, inverse, xty, coefficients, sums, stderrors, spare);
    std::vector<const tvariabele*> variables = independents;
    // The dependent goes last, which puts its products in column k + 1, where maakuitvoer looks
    // for them. The minimum of k + 4 cases leaves at least 3 residual degrees of freedom, so n - k
    // - 1 is a sound divisor later.
    variables.push_back(dependent);
    return BuildNormalEquations(dataset, *crossproducts, *sums, variables, int(variables.size()) + 3, ncases);
}

// Needs a successful prepareuitvoer just before it, which allocates the matrices and sets the
// counts. computed is set at the very end, so a refusal on the way leaves the tables without
// results.
bool tmultregression::maakuitvoer(tsetup& dataset)
{
    computed = false;
    residualcases.clear();
    const int k = nindependents;
    const int n = ncases;
    tmatrix& cp = *crossproducts;
    // Rows 0 to k give the products of the constant and the independents with the dependent; row k
    // + 1 gives the dependent's own square sum.
    for (int i = 0; i <= k + 1; ++i) (*xty)[i] = cp[i][k + 1];
    auto refuse = [] {
        common::ShowMessageBox("The calculations could not be done", "", common::mtWarning, common::mbOK);
        return false;
    };
    // A partial inverse would give coefficients that mean nothing.
    if (!InvertMatrix(k, cp, *inverse)) return refuse();
    const tmatrix& inv = *inverse;
    tvector& b = *coefficients;
    // The coefficients are the inverse times the products with the dependent, the solution of the
    // normal equations.
    for (int i = 0; i <= k; ++i) {
        extended t = 0;
        for (int j = 0; j <= k; ++j) t += inv[i][j] * (*xty)[j];
        b[i] = t;
    }
    sumy2 = (*xty)[k + 1];
    // The part of the dependent's square sum that the fit accounts for; what is left of sumy2
    // after it is the residual sum of squares.
    bxty = 0;
    for (int i = 0; i <= k; ++i) bxty += b[i] * (*xty)[i];
    const extended sumy = (*sums)[k + 1];
    // Centred on the mean: for the values 1, 2, 4 this is 21 - 49 / 3, about 4.67.
    sstotal = sumy2 - sumy * sumy / n;
    ssresidual = sumy2 - bxty;
    // Both are differences of possibly large sums, where rounding can outweigh the result, so they
    // are checked before the square roots and ratios below use them.
    if (!NonNegativeDifference(sstotal, sumy2) || !FitResidual(ssresidual, {sumy2, bxty}, sstotal)) return refuse();
    residualsd = std::sqrt(ssresidual / n);
    ssregression = sstotal - ssresidual;
    // Independents that explain nothing leave it a hair below zero.
    if (!NonNegativeDifference(ssregression, sstotal)) return refuse();
    msregression = ssregression / k;
    msresidual = ssresidual / (n - k - 1);
    // The root of the explained share: a total of 100 with a residual of 36 gives the root of
    // 0.64, which is 0.8. A dependent without spread gives 0 instead of a division by zero.
    multipler = sstotal > 0 ? std::sqrt(std::max<extended>(0, 1 - ssresidual / sstotal)) : 0;
    // residualsd was divided by n; this factor changes the divisor to the residual degrees of
    // freedom. With a residual sum of 20, n = 13 and k = 2 it comes to the root of 20 / 10, about
    // 1.414.
    const extended factor = residualsd * std::sqrt(extended(n) / (n - k - 1));
    for (int i = 0; i <= k; ++i) (*stderrors)[i] = std::sqrt(std::max<extended>(0, inv[i][i])) * factor;

    extended s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    // The residuals' sort keys, each with its case's place in residualcases.
    std::vector<tvaluekey> order, room;
    order.reserve(size_t(n));
    // The dependent first, then the independents: one read of the case for all.
    std::vector<const tvariabele*> read{dependent};
    // This order makes values[j] belong to coefficient[j] for j from 1, and leaves values[0] for
    // the observed dependent.
    read.insert(read.end(), independents.begin(), independents.end());
    std::vector<extended> values(read.size(), 0);
    // The coefficients in a plain list: through the checked vector, every term of every case
    // went through a call, and the estimate through memory.
    std::vector<extended> coefficient(size_t(k) + 1);
    for (int j = 0; j <= k; ++j) coefficient[size_t(j)] = b[j];
    residualcases.reserve(size_t(n));
    for (tpersoon& c : *dataset.cases) {
        if (!c.mark()) continue;
        residualcases.push_back(&c);
        CaseNumbers(read, c, values);  // a marked case has every value
        const extended observed = values[0];
        const extended estimated = Estimate(coefficient, values);
        const extended e = observed - estimated;
        // ResidualCell reads the estimate and the residual back from the case, so other code that
        // writes these fields changes what the residual table shows.
        c.setworkvalue(observed);
        c.setextra1(estimated);
        c.setextra2(e);
        // The key carries the case's place in the list as it stands before sorting; the reordering
        // below relies on it.
        order.push_back(TieZerosKey(e, 0, uint32_t(residualcases.size() - 1)));
        const extended e2 = e * e;
        s1 += e;
        s2 += e2;
        s3 += e2 * e;
        s4 += e2 * e2;
    }
    // Sorted on a copy of the residuals: each case keeps its work values apart from its record.
    // By their bits, stably: equal residuals keep the cases' order.
    SortValueKeys(order, room);
    // Built in a separate list because the keys refer to the old places; moving cases within
    // residualcases would make the remaining keys point at the wrong ones.
    std::vector<tpersoon*> sorted(residualcases.size());
    for (size_t i = 0; i < order.size(); ++i) sorted[i] = residualcases[order[i].second];
    residualcases.swap(sorted);
    const extended N = extended(residualcases.size());
    // With every residual 0 (a perfect fit) the moments divide by zero: they stay undefined.
    const extended sd = SampleSD(N, s2, s1);
    // More than 3 cases are needed because the kurtosis divides by (N - 2)(N - 3).
    momentsdefined = ssresidual > 0 && s2 > 0 && sd > 0 && sd != MissingReal && N > 3;
    if (momentsdefined) {
        invresidualsd = 1 / sd;
        // The power sums serve as central moments without subtracting a mean, since residuals of a
        // model with a constant average 0 apart from rounding. Residuals -1, -1, -1, 3 give s2 =
        // 12 and s3 = 24, so g1 is about 1.155, and the correction for sample size makes the
        // skewness 2.
        const extended g1 = std::sqrt(N) * s3 / (s2 * std::sqrt(s2));
        skewness = std::sqrt(N * (N - 1)) / (N - 2) * g1;
        // Excess kurtosis, 0 for a normal distribution, then corrected for sample size. The same
        // four residuals give s4 = 84 and g2 = -0.667, and the corrected value is 1.5 * (5 *
        // -0.667 + 6) = 4.
        const extended g2 = N * s4 / (s2 * s2) - 3;
        kurtosis = (N - 1) / ((N - 2) * (N - 3)) * ((N + 1) * g2 + 6);
    } else {
        invresidualsd = skewness = kurtosis = 0;
    }
    computed = true;
    return true;
}

// The second step runs only if the first succeeds, as it would otherwise work on missing or
// incomplete sums.
bool tmultregression::Run(tsetup& dataset) { return prepareuitvoer(dataset) && maakuitvoer(dataset); }

// The analysis of variance table, with row 0 as header. Before a fit the row names are still given
// and the number cells stay empty.
std::string tmultregression::geefcelvar(int row, int col) const
{
    static const char* const headers[] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
    if (col < 0 || col > 5 || row < 0 || row > 3) return {};
    if (row == 0) return headers[col];
    if (!computed) return col == 0 ? std::string(row == 1 ? "From regression  " : row == 2 ? "Residual         " : "Total") : std::string();
    const int k = nindependents, n = ncases;
    // A residual mean square of 0 would make F a division by zero; F and its p-value are left
    // blank then.
    const bool ftest = msresidual > 0;
    // The older edition writes every number of the table with the same decimals.
    const int older = Edition().multregressiondecimals;
    // A negative setting means no override: 3 decimals for the squares and 4 for F and p.
    // Otherwise the one setting serves both.
    const int squares = older < 0 ? 3 : older, ratios = older < 0 ? 4 : older;
    switch (row) {
    case 1:
        switch (col) {
        case 0: return "From regression  ";
        case 1: return std::to_string(k);
        case 2: return FormatFixed(ssregression, squares);
        case 3: return FormatFixed(msregression, squares);
        case 4: return ftest ? FormatFixed(msregression / msresidual, ratios) : std::string();
        default: return ftest ? FormatFixed(FisherUpperTail(k, n - k - 1, msregression / msresidual), ratios) : std::string();
        }
    case 2:
        switch (col) {
        case 0: return "Residual         ";
        case 1: return std::to_string(n - k - 1);
        case 2: return FormatFixed(ssresidual, squares);
        case 3: return FormatFixed(msresidual, squares);
        default: return {};
        }
    default:
        switch (col) {
        case 0: return "Total";
        case 1: return std::to_string(n - 1);
        // Added from the two rows above it, so the column adds up before rounding.
        case 2: return FormatFixed(ssregression + ssresidual, squares);
        default: return {};
        }
    }
}

std::string tmultregression::geefcel(int row, int col) const
{
    static const char* const headers[] = {"Model", "Coefficient", "std. error", "t", "p-value"};
    if (col < 0 || col > 4 || row < 0 || row > nindependents + 1) return {};
    if (row == 0) return headers[col];
    if (!computed) return {};
    // Table row 1 is the constant, coefficient 0. Row 3 is coefficient 2 and therefore
    // independents[1], since that list has no entry for the constant.
    const int i = row - 1;
    const extended b = (*coefficients)[i], se = (*stderrors)[i];
    switch (col) {
    case 0: return row == 1 ? std::string("CONSTANT") : independents[size_t(i) - 1]->name;
    case 1: return FormatReal(-1, b);
    case 2: return FormatReal(-1, se);
    case 3: return se > 0 ? FormatReal(-1, b / se) : std::string("...");
    default:
        // Two-sided: the upper tail beyond the absolute t value, doubled. A standard error of 0
        // has no t, so this cell stays empty.
        return se > 0 ? FormatReal(6, 2 * StudentTUpperTail(ncases - nindependents - 1, std::fabs(b / se))) : std::string();
    }
}

// The header takes two lines. Columns 0 to 4 are fixed, and column 5 is the first independent,
// which explains the shift by 5 here and in ResidualCell.
std::string tmultregression::ResidualHeader(int col, int line) const
{
    if (col == 0) return line == 1 ? "No." : "";
    if (col >= 1 && col <= 3) return line == 1 ? (col == 1 ? "Observed" : col == 2 ? "Estimated" : "Residual") : dependent->name;
    if (col == 4) return line == 1 ? "Residual" : "Standard";
    if (col < ResidualColumns()) return line == 1 ? independents[size_t(col) - 5]->name : "";
    return {};
}

std::string tmultregression::ResidualCell(const tsetup& dataset, int row, int col) const
{
    if (row < 1 || row > int(residualcases.size()) || col < 0 || col >= ResidualColumns()) return {};
    // Row 1 is the case with the lowest residual, not the first case of the data set.
    const tpersoon* c = residualcases[size_t(row) - 1];
    bool nottext = false, asnumber = false;
    switch (col) {
    case 0: return std::to_string(c->position());
    case 1: return CaseValueText(&dataset, dependent, c, nottext, asnumber);
    case 2: return FormatReal(dependent->decimals + 2, c->extra1());
    case 3: return FormatReal(dependent->decimals + 2, c->extra2());
    // The residual divided by the sample standard deviation of the residuals; no mean is
    // subtracted.
    case 4: return momentsdefined ? FormatReal(4, c->extra2() * invresidualsd) : std::string("...");
    default: return CaseValueText(&dataset, independents[size_t(col) - 5], c, nottext, asnumber);
    }
}

std::string tmultregression::Equation() const
{
    if (!computed) return {};
    std::string s = dependent->name + " = " + FormatReal(-1, (*coefficients)[0]);
    for (int j = 1; j <= nindependents; ++j)
        s += " + " + FormatReal(-1, (*coefficients)[j]) + " " + independents[size_t(j) - 1]->name;
    return s;
}

std::string tmultregression::CorrelationLine() const
{
    return computed ? "Multiple Correlation coefficient  " + FormatReal(-1, multipler) : std::string();
}

std::string tmultregression::SkewnessText() const
{
    // computed is tested as well, because momentsdefined may still be set from an earlier fit when
    // a later one is refused.
    return "Skewness " + (computed && momentsdefined ? FormatReal(4, skewness) : std::string("..."));
}

std::string tmultregression::KurtosisText() const
{
    return "Kurtosis " + (computed && momentsdefined ? FormatReal(4, kurtosis) : std::string("..."));
}

}  // namespace stats
