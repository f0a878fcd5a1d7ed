/*
 * Fits straight-line, quadratic, exponential and power curves of y on x from running sums, and
 * turns the results into cell and line texts. A tregressionset first lays out one record per group
 * with Rebuild, then calculate feeds the cases to the records, and ComputeFits turns the sums into
 * coefficients; no case is read again for the fits. BuildResidualList makes a second pass over the
 * cases, leaving position, estimate and residual in the cases themselves, where the residual table
 * reads them. The text methods of tregressiontests read the finished record, so they mean
 * something only after those steps.
 */
#include "stats/analysis/regression.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/data/grouping.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

bool Finite(std::initializer_list<extended> values)
{
    for (extended v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// One log fit from its count and sums: u the regressor (x or ln x), w = ln y.
bool FitLog(int32_t count, int32_t least, extended Su, extended Sw, extended Suu, extended Sww, extended Suw,
            tlogfit& f)
{
    // The corrected sums are taken by the shortcut Suu - Su²/m, so no case is revisited. Every
    // result goes into a local g and reaches f only at the end: on false the caller's old fit is
    // still in f, and the returned flag alone tells whether it counts.
    if (count < least) return false;
    const extended m = count;
    const extended Suup = Suu - Su * Su / m;
    const extended Swwp = Sww - Sw * Sw / m;
    const extended Suwp = Suw - Su * Sw / m;
    // Written as a negated comparison so that NaN is refused too. The product is zero when all u
    // or all w are equal, where r and the slope would divide by zero.
    if (!(Suup * Swwp > 0)) return false;
    // Two pairs leave no degrees of freedom: the variance below would divide by zero.
    if (count <= 2) return false;
    tlogfit g;
    g.r = Suwp / std::sqrt(Suup * Swwp);
    g.mean = Su / m;
    g.Sxxp = Suup;
    g.B = Suwp / Suup;
    g.A = (Sw - g.B * Su) / m;
    g.SStot = Swwp;
    g.SSres = (1 - g.r * g.r) * Swwp;
    // Exact data give r = 1 at rounding level, so SSres a hair either side of zero.
    if (!FitResidual(g.SSres, {Swwp}, Swwp)) return false;
    // Two estimated parameters leave m - 2 degrees of freedom. This s, like A, B and their errors,
    // is on the scale of ln y, not of y.
    g.s = std::sqrt(g.SSres / (m - 2));
    g.seA = g.s * std::sqrt(Suu / (Suup * m));
    g.seB = g.s / std::sqrt(Suup);
    g.r2 = g.r * g.r;
    if (!Finite({g.r, g.B, g.A, g.s, g.seA, g.seB})) return false;
    f = g;
    return true;
}

// The -1 is passed to the formatting routines as the number of decimals when the profile's setting
// is on; otherwise texts get two.
int DefaultDecimals() { return ActiveProfile().selbol_veeldecimalen ? -1 : 2; }

}  // namespace

// Empties the sums for a new round of Add. The residual list is not touched, and ComputeFits must
// follow before any model is used, as it decides all four availability flags anew.
void tregression::Reset()
{
    n = nE = nP = 0;
    Sx = Sy = Sxy = Sxx = Syy = Sx3 = Sx4 = Sx2y = 0;
    SxE = SlyE = SxxE = Sly2E = SxlyE = 0;
    Slx = SlyP = Slx2 = Sly2P = Slxly = 0;
    linearavailable = false;
}

// Keeps three nested sets of sums, since the log models cannot use every pair. The pair (-1, 5)
// counts in n and nE but not in nP; (2, 0) counts in n only.
void tregression::Add(extended x, extended y)
{
    const extended xx = x * x;
    ++n;
    Sx += x;
    Sy += y;
    Sxy += x * y;
    Sxx += xx;
    Syy += y * y;
    Sx3 += xx * x;
    Sx4 += xx * xx;
    Sx2y += xx * y;
    if (y > 0) {
        const extended ly = std::log(y);
        ++nE;
        SxE += x;
        SlyE += ly;
        SxxE += xx;
        Sly2E += ly * ly;
        SxlyE += x * ly;
        if (x > 0) {
            const extended lx = std::log(x);
            ++nP;
            Slx += lx;
            SlyP += ly;
            Slx2 += lx * lx;
            Sly2P += ly * ly;
            Slxly += lx * ly;
        }
    }
}

// Works from the sums alone, so it can be repeated without reading the data. For (1,1), (2,2),
// (3,4): sxxp = 2, sxyp = 3, syyp = 4.667, giving b = 1.5, a = -0.667, a residual sum of 0.167 and
// s = 0.408.
void tregression::ComputeFits()
{
    linearavailable = quadraticavailable = exponentialavailable = poweravailable = false;
    if (n < 3) return;
    const extended m = n;
    const extended sxxp = Sxx - Sx * Sx / m;
    const extended syyp = Syy - Sy * Sy / m;
    const extended sxyp = Sxy - Sx * Sy / m;
    const extended D = sxxp * syyp;
    // A constant x or y ends everything here: the other three models are then not tried either, so
    // their flags stay false.
    if (!(D > 0) || !std::isfinite(D)) return;
    // Divided by n, not n - 1.
    covariance = sxyp / m;
    r = sxyp / std::sqrt(D);
    b = sxyp / sxxp;
    a = (Sy - b * Sx) / m;
    SStot = syyp;
    SSres = (1 - r * r) * syyp;
    extended residual = Syy - a * Sy - b * Sxy;
    // The residual sum is formed in two ways, from r and from the raw sums; s uses the second.
    // Both are small differences of larger terms, so each is checked along with the terms it came
    // from before a square root is taken.
    if (!FitResidual(SSres, {syyp}, syyp) || !FitResidual(residual, {Syy, a * Sy, b * Sxy}, syyp)) return;
    s = std::sqrt(residual / (m - 2));
    xmean = Sx / m;
    ymean = Sy / m;
    r2 = r * r;
    Sxxp = sxxp;
    sea = s * std::sqrt(Sxx / (m * sxxp));
    seb = s / std::sqrt(sxxp);
    if (!Finite({covariance, r, a, b, SSres, s, sea, seb})) return;
    linearavailable = true;

    // The counts are nE and nP, not n: pairs with y <= 0, and for the power model x <= 0, are left
    // out of these fits. With nine pairs of which two have y = 0, the exponential fit rests on
    // seven.
    exponentialavailable = FitLog(nE, 2, SxE, SlyE, SxxE, Sly2E, SxlyE, exponential);
    poweravailable = FitLog(nP, 3, Slx, SlyP, Slx2, Sly2P, Slxly, power);

    // Quadratic: the normal equations of (1, x, x^2).
    if (n >= 4) {
        // The size is given as the highest index, so 2 means rows and columns 0 to 2. At least
        // four pairs are asked for because three coefficients must leave a degree of freedom for
        // the m - 3 below.
        tmatrix A(2), M(2);
        const extended row0[3] = {m, Sx, Sxx}, row1[3] = {Sx, Sxx, Sx3}, row2[3] = {Sxx, Sx3, Sx4};
        for (int j = 0; j < 3; ++j) {
            A[0][j] = row0[j];
            A[1][j] = row1[j];
            A[2][j] = row2[j];
        }
        // With fewer than three different values of x the three columns are dependent and the
        // matrix has no inverse; the quadratic then stays unavailable while the other models keep
        // their results.
        if (InvertMatrix(2, A, M)) {
            tquadraticfit q;
            const extended rhs[3] = {Sy, Sxy, Sx2y};
            extended coef[3];
            for (int i = 0; i < 3; ++i) {
                coef[i] = 0;
                for (int j = 0; j < 3; ++j) coef[i] += M[i][j] * rhs[j];
            }
            q.a = coef[0];
            q.b = coef[1];
            q.c = coef[2];
            q.SStot = Syy - Sy * Sy / m;
            q.SSres = Syy - (q.a * Sy + q.b * Sxy + q.c * Sx2y);
            // The outcome is only remembered here. The lines below may compute NaN from a refused
            // sum, which does no harm because q is stored only when residualknown holds.
            const bool residualknown = FitResidual(q.SSres, {Syy, q.a * Sy, q.b * Sxy, q.c * Sx2y}, q.SStot);
            q.rms = std::sqrt(q.SSres / m);
            q.s = std::sqrt(q.SSres / (m - 3));
            // R is 0 when the residual sum exceeds the total, instead of the root of a negative
            // number.
            q.R = q.SSres <= q.SStot && q.SStot > 0 ? std::sqrt(std::max(extended(0), 1 - q.SSres / q.SStot)) : 0;
            // Equal to q.s, since sqrt(SSres / m) * sqrt(m / (m - 3)) = sqrt(SSres / (m - 3)).
            // Each standard error is this times the root of a diagonal element of the inverse.
            const extended f = q.rms * std::sqrt(m / (m - 3));
            q.sea = std::sqrt(std::max(extended(0), M[0][0])) * f;
            q.seb = std::sqrt(std::max(extended(0), M[1][1])) * f;
            q.sec = std::sqrt(std::max(extended(0), M[2][2])) * f;
            // The variance factor of the fitted value at x is (1, x, x²) M (1, x, x²)ᵀ. Multiplied
            // out it is a polynomial of degree four, stored lowest power first; x² collects both
            // M[0][2] terms and M[1][1]. Interval evaluates it in this order.
            q.P[0] = M[0][0];
            q.P[1] = 2 * M[0][1];
            q.P[2] = 2 * M[0][2] + M[1][1];
            q.P[3] = 2 * M[1][2];
            q.P[4] = M[2][2];
            if (residualknown &&
                Finite({q.a, q.b, q.c, q.SSres, q.s, q.R, q.sea, q.seb, q.sec, q.P[0], q.P[1], q.P[2], q.P[3], q.P[4]})) {
                quadratic = q;
                quadraticavailable = true;
            }
        }
    }
}

// A number that is no model gives false, so callers need not check the range of model themselves.
bool tregression::Available(int model) const
{
    switch (model) {
    case ModelLinear: return linearavailable;
    case ModelQuadratic: return quadraticavailable;
    case ModelExponential: return exponentialavailable;
    case ModelPower: return poweravailable;
    default: return false;
    }
}

int32_t tregression::Count(int model) const
{
    return model == ModelExponential ? nE : model == ModelPower ? nP : n;
}

// Pairs used less parameters estimated. With ten pairs of which two have y <= 0, this gives 8 for
// the line, 7 for the quadratic and 6 for the exponential model.
int32_t tregression::ResidualDf(int model) const
{
    return Count(model) - (model == ModelQuadratic ? 3 : 2);
}

// For the exponential and power models the value is in units of ln y; Interval relies on that.
// Availability is not tested here.
extended tregression::StandardError(int model) const
{
    switch (model) {
    case ModelLinear: return s;
    case ModelQuadratic: return quadratic.s;
    case ModelExponential: return exponential.s;
    case ModelPower: return power.s;
    default: return 0;
    }
}

// The log models are evaluated as ln y and taken back with exp, so their estimates are always in
// units of y. The caller must have made sure that the model is available. On false y may be unset
// or not finite and must not be used.
bool tregression::Fitted(int model, extended x, extended& y) const
{
    switch (model) {
    case ModelLinear: y = a + b * x; break;
    case ModelQuadratic: y = quadratic.a + quadratic.b * x + quadratic.c * x * x; break;
    case ModelExponential: y = std::exp(exponential.A + exponential.B * x); break;
    case ModelPower:
        // ln x does not exist here, and Interval relies on this refusal before it takes the same
        // logarithm.
        if (!(x > 0)) return false;
        y = std::exp(power.A + power.B * std::log(x));
        break;
    default: return false;
    }
    return std::isfinite(y);
}

// k is the t quantile times the model's standard error; the root below scales it to the half-width
// h at x. For the line with n = 25 and x at its mean, h is 0.2 k for the mean and about 1.02 k for
// a single value. The band widens as x moves away from the mean.
bool tregression::Interval(int model, extended x, extended k, bool prediction, extended& lower, extended& upper) const
{
    extended yhat;
    if (!Fitted(model, x, yhat)) return false;
    // A single new observation scatters around the curve itself, which adds one whole residual
    // variance to the uncertainty of the fitted mean.
    const extended one = prediction ? 1 : 0;
    extended h = 0;
    switch (model) {
    case ModelLinear: h = k * std::sqrt(1 / extended(n) + one + (x - xmean) * (x - xmean) / Sxxp); break;
    case ModelQuadratic: {
        const extended* P = quadratic.P;
        const extended xx = x * x;
        // Horner's scheme over P. The terms have mixed signs, so cancellation can leave the sum
        // slightly off zero; it is checked against the sizes of its terms before the root is
        // taken.
        extended v = P[0] + x * (P[1] + x * (P[2] + x * (P[3] + x * P[4]))) + one;
        if (!NonNegativeDifference(v, {P[0], P[1] * x, P[2] * xx, P[3] * xx * x, P[4] * xx * xx, one})) return false;
        h = k * std::sqrt(v);
        break;
    }
    case ModelExponential:
        h = k * std::sqrt(1 / extended(nE) + one + (x - exponential.mean) * (x - exponential.mean) / exponential.Sxxp);
        break;
    case ModelPower: {
        const extended u = std::log(x) - power.mean;
        h = k * std::sqrt(1 / extended(nP) + one + u * u / power.Sxxp);
        break;
    }
    default: return false;
    }
    if (model == ModelExponential || model == ModelPower) {
        // h is a distance in ln y, so it becomes a factor on y and the limits are not symmetric:
        // an estimate of 10 with h = ln 2 gives 5 and 20. The lower limit cannot fall below zero.
        const extended f = std::exp(h);
        lower = yhat / f;
        upper = yhat * f;
    } else {
        lower = yhat - h;
        upper = yhat + h;
    }
    return Finite({lower, upper});
}

bool BandMultiplier(int32_t df, extended p, extended& t)
{
    if (!(p > 0 && p < 1) || df < 1) return false;
    try {
        t = StudentTUpperQuantile(df, (1 - p) / 2);
    } catch (...) {
        return false;
    }
    return std::isfinite(t);
}

// ---------------------------------------------------------------- equation texts

std::string geefregressiestring(extended intercept, extended slope, const std::string& xname)
{
    return geefregressiestring(intercept, slope, xname, DefaultDecimals());
}

// The slope is formatted by its absolute value and its sign becomes the operator between the
// terms. A zero term is dropped: intercept 0 and slope 2 give "2.00 x" at two decimals, and both
// zero give "0".
std::string geefregressiestring(extended intercept, extended slope, const std::string& xname, int decimals)
{
    const std::string it = intercept == 0 ? std::string() : FormatSignedReal(decimals, intercept);
    const std::string st = FormatReal(decimals, std::fabs(slope));
    if (slope > 0) return it.empty() ? st + " " + xname : it + " + " + st + " " + xname;
    if (slope < 0) return it + " - " + st + " " + xname;
    return it.empty() ? "0" : it;
}

// Builds the text term by term, leaving out zero coefficients. The first term present carries its
// own sign; later ones put it in the operator. Unlike the linear text, the number of decimals is
// fixed at three.
std::string geefkwadraatregressie(const std::string& xname, extended a, extended b, extended c)
{
    std::string t = a == 0 ? std::string() : FormatSignedReal(3, a);
    if (b != 0) {
        if (!t.empty())
            t += (b > 0 ? " + " : " - ") + FormatReal(3, std::fabs(b)) + " " + xname + (b > 0 ? "" : " ");
        else
            t = FormatSignedReal(3, b) + " " + xname + " ";
    }
    if (c != 0) {
        // The single byte B2 is the superscript two in Latin-1, not UTF-8. A hex digit written
        // directly after it in the same literal would be read as part of the escape.
        if (!t.empty())
            t += (c > 0 ? " + " : " - ") + FormatReal(3, std::fabs(c)) + " " + xname + "\xB2";
        else
            t = FormatSignedReal(3, c) + " " + xname + "\xB2";
    }
    return t.empty() ? "0" : t;
}

std::string ModelTitle(int model)
{
    switch (model) {
    case ModelLinear: return "Linear Model :Y  =  a + b X";
    case ModelQuadratic: return "Quadratic Model Y  =  a + bX + cX\xB2";
    case ModelExponential: return "Exponential Model Y = a * b";
    case ModelPower: return "Power Model: Y = a * X";
    default: return "";
    }
}

// The exponent is kept apart from the text so that it can be drawn raised. The decimals,
// signedtexts and leadingblank act on the exponential and power models only; the other two have
// their own formatting. An unavailable model gives an empty equation.
tequation ModelEquation(const tregression& record, int model, const std::string& xname, const std::string& yname,
                        int decimalsA, int decimalsB, bool signedtexts, bool leadingblank)
{
    tequation e;
    if (!record.Available(model)) return e;
    auto number = [&](int d, extended v) { return signedtexts ? FormatSignedReal(d, v) : FormatReal(d, v); };
    const std::string lead = leadingblank ? " " : "";
    switch (model) {
    case ModelLinear: e.text = yname + " = " + geefregressiestring(record.a, record.b, xname); break;
    case ModelQuadratic:
        e.text = yname + " = " + geefkwadraatregressie(xname, record.quadratic.a, record.quadratic.b, record.quadratic.c);
        break;
    case ModelExponential:
        // ln y = A + Bx is shown as y = e^A * (e^B)^x: A = ln 2 and B = ln 3 read as 2 * 3 with
        // exponent x. The power model below keeps B itself as the exponent, because there it
        // multiplies ln x.
        e.text = lead + yname + " = " + number(decimalsA, std::exp(record.exponential.A)) + " * " +
                 number(decimalsB, std::exp(record.exponential.B));
        e.exponent = xname;
        break;
    case ModelPower:
        e.text = lead + yname + " = " + number(decimalsA, std::exp(record.power.A)) + " * " + xname;
        e.exponent = number(decimalsB, record.power.B);
        break;
    default: break;
    }
    return e;
}

// ---------------------------------------------------------------- the records of a data set

void tregressionset::Rebuild(const tsetup& dataset)
{
    // Must run again whenever the grouping changes, and before calculate, because GroupIndex
    // counts on groups having this layout. The old group records are destroyed, so pointers
    // obtained from Record for a group become invalid.
    groups.clear();
    groupnames.clear();
    divided = dataset.grouped && dataset.firstgrouping;
    if (!divided) return;
    const std::vector<std::string>& first = dataset.firstgrouping->titles;
    if (dataset.secondgrouping) {
        // The second grouping runs fastest; GroupIndex uses the same order.
        for (const std::string& t1 : first)
            for (const std::string& t2 : dataset.secondgrouping->titles) groupnames.push_back(t1 + "  " + t2);
    } else {
        groupnames = first;
    }
    for (size_t i = 0; i < groupnames.size(); ++i) groups.push_back(std::make_unique<tregression>());
}

// With three second classes, first class 1 and second class 2 give 1 * 3 + 2 = 5. A case missing a
// class needed gives -1. Without a division the result is 0, which only means "take part", as
// groups is then empty.
int tregressionset::GroupIndex(const tsetup& dataset, const tpersoon& c) const
{
    if (!divided) return 0;
    if (c.firstclass() == MissingInteger) return -1;
    int64_t index = c.firstclass();
    if (dataset.secondgrouping) {
        if (c.secondclass() == MissingInteger) return -1;
        // Computed in 64 bits so that the product cannot overflow before the range check below.
        index = index * int64_t(dataset.secondgrouping->titles.size()) + c.secondclass();
    }
    if (index < 0 || index >= int64_t(groups.size())) return -1;
    return int(index);
}

void tregressionset::calculate(const tsetup& dataset, const tvariabele& x, const tvariabele& y)
{
    // Only the sums are filled; ComputeFits has to follow. The residual list of total is emptied
    // because it belongs to the previous fit.
    total.Reset();
    total.residuals.clear();
    for (auto& g : groups) g->Reset();
    const tppnlist& cases = *dataset.cases;
    for (int i = 0; i < cases.Count(); ++i) {
        const tpersoon& c = cases[i];
        if (!c.selected()) continue;
        const int group = GroupIndex(dataset, c);
        // A case outside every group is left out of the total as well, so the total covers the
        // same cases as the groups together.
        if (group < 0) continue;
        extended vx, vy;
        if (!GetCaseValue(dataset, x, c, vx) || !GetCaseValue(dataset, y, c, vy)) continue;
        total.Add(vx, vy);
        if (divided) groups[size_t(group)]->Add(vx, vy);
    }
}

void tregressionset::ComputeFits()
{
    total.ComputeFits();
    for (auto& g : groups) g->ComputeFits();
}

const tregression* tregressionset::Record(int panel) const
{
    // Any negative panel means the total; a panel past the last group gives a null pointer, which
    // the caller must check. The set keeps ownership.
    if (panel < 0) return &total;
    return size_t(panel) < groups.size() ? groups[size_t(panel)].get() : nullptr;
}

// ---------------------------------------------------------------- residuals

tresidualmoments BuildResidualList(tsetup& dataset, tregression& record, int model, const tvariabele& x,
                                   const tvariabele& y)
{
    // The model must have been fitted already. The estimate and residual are written into the
    // cases, so a later call for another model or record overwrites what an earlier list refers
    // to. Residuals are in units of y for the log models too.
    tresidualmoments result;
    record.residuals.clear();
    extended S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    tppnlist& cases = *dataset.cases;
    for (int i = 0; i < cases.Count(); ++i) {
        tpersoon& c = cases[i];
        // Set before the case can be skipped, so the number shown is the place in the whole data
        // set and not among the used cases.
        c.setposition(i + 1);
        if (!c.selected()) continue;
        extended vx, vy, fitted;
        if (!GetCaseValue(dataset, x, c, vx) || !GetCaseValue(dataset, y, c, vy)) continue;
        // These two tests repeat the conditions in Add, so the residuals belong to the pairs that
        // entered the log fits.
        if (model == ModelExponential && !(vy > 0)) continue;
        if (model == ModelPower && !(vx > 0 && vy > 0)) continue;
        if (!record.Fitted(model, vx, fitted)) continue;
        const extended e = vy - fitted;
        c.setextra1(fitted);
        c.setextra2(e);
        record.residuals.push_back(&c);
        S1 += e;
        S2 += e * e;
        S3 += e * e * e;
        S4 += e * e * e * e;
    }
    const int m = int(record.residuals.size());
    result.count = m;
    // The small-sample corrections divide by M - 2 and M - 3, hence at least four residuals. For
    // -1, 1, -1, 1: S2 = S4 = 4, g2 = 4 * 4 / 16 - 3 = -2 and the kurtosis is 3 / 2 * (5 * -2 + 6)
    // = -6. Shorter lists also stay in data-set order.
    if (m > 3) {
        if (S2 > 0) {
            const extended M = m;
            const extended g1 = std::sqrt(M) * S3 / (S2 * std::sqrt(S2));
            result.skewness = std::sqrt(M * (M - 1)) / (M - 2) * g1;
            const extended g2 = M * S4 / (S2 * S2) - 3;
            result.kurtosis = (M - 1) / ((M - 2) * (M - 3)) * ((M + 1) * g2 + 6);
        }
        std::stable_sort(record.residuals.begin(), record.residuals.end(),
                         [](const tpersoon* p, const tpersoon* q) { return p->extra2() < q->extra2(); });
    }
    // The moments and the standardized residuals need a spread: at least two residuals, not all 0.
    if (m >= 2 && S2 > 0) {
        const extended sd = SampleSD(m, S2, S1);
        if (sd > 0 && sd != MissingReal && std::isfinite(result.skewness) && std::isfinite(result.kurtosis)) {
            // Stored as a reciprocal so that each table cell needs only a multiplication; it may
            // be used only when defined is true.
            result.invsd = 1 / sd;
            result.defined = true;
        }
    }
    return result;
}

// ---------------------------------------------------------------- the tests window's texts

namespace {

// Stands in a cell whose value cannot be computed; a cell that does not exist is an empty string.
const char* const Dots = "...";

}  // namespace

// Row 0 is the header and counts in ParameterRows, so the parameters start at row 1. For the
// exponential and power models a and b are the coefficients of the ln y line, not the
// back-transformed numbers of ModelEquation, since the t test applies to that line.
std::string tregressiontests::geefcel1(int row, int col) const
{
    if (!Available()) return "";
    if (row == 0) {
        static const char* const header[] = {"Parameter", "Estimation", "Standard error", "T-value", "p-value"};
        return col >= 0 && col < 5 ? header[col] : "";
    }
    if (row < 1 || row >= ParameterRows()) return "";
    if (col == 0) return row == 1 ? "a" : row == 2 ? "b" : "c";
    const tregression& g = *record;
    extended est = 0, se = 0;
    switch (model) {
    case ModelLinear:
        est = row == 1 ? g.a : g.b;
        se = row == 1 ? g.sea : g.seb;
        break;
    case ModelQuadratic:
        est = row == 1 ? g.quadratic.a : row == 2 ? g.quadratic.b : g.quadratic.c;
        se = row == 1 ? g.quadratic.sea : row == 2 ? g.quadratic.seb : g.quadratic.sec;
        break;
    case ModelExponential:
        est = row == 1 ? g.exponential.A : g.exponential.B;
        se = row == 1 ? g.exponential.seA : g.exponential.seB;
        break;
    case ModelPower:
        est = row == 1 ? g.power.A : g.power.B;
        se = row == 1 ? g.power.seA : g.power.seB;
        break;
    default: return "";
    }
    switch (col) {
    case 1: return FormatReal(-1, est);
    case 2: return FormatReal(-1, se);
    case 3: return se > 0 ? FormatReal(-1, est / se) : Dots;
    case 4: {
        const int32_t df = g.ResidualDf(model);
        // Dividing by a zero standard error, as an exact fit gives, would make t infinite; without
        // degrees of freedom there is no t distribution.
        if (!(se > 0) || df < 1) return Dots;
        const extended p = TwoSidedProbability(StudentTUpperTail(df, est / se));
        return FormatReal(row == 1 ? 6 : -1, p);
    }
    default: return "";
    }
}

// For the log models the sums of squares are those of ln y. The degrees of freedom add up: ten
// pairs under the quadratic model give 2 + 7 = 9. The output headers have no line breaks, so a row
// stays on one line of OutputLines.
std::string tregressiontests::geefcel2(int row, int col, bool output) const
{
    if (!Available()) return "";
    if (row == 0) {
        static const char* const screen[] = {"Source", "Sum of\nSquares", "df", "Mean Sum\nof Squares", "F-ratio", "p-value"};
        static const char* const out[] = {"Source", "Sum of", "Df", "Mean Sum", "F-ratio", "p-value"};
        return col >= 0 && col < 6 ? (output ? out : screen)[col] : "";
    }
    const tregression& g = *record;
    extended sstot = g.SStot, ssres = g.SSres;
    if (model == ModelQuadratic) sstot = g.quadratic.SStot, ssres = g.quadratic.SSres;
    if (model == ModelExponential) sstot = g.exponential.SStot, ssres = g.exponential.SSres;
    if (model == ModelPower) sstot = g.power.SStot, ssres = g.power.SSres;
    const int32_t dfres = g.ResidualDf(model);
    const int32_t dfmodel = model == ModelQuadratic ? 2 : 1;
    const int32_t dftotal = g.Count(model) - 1;
    const extended ssmodel = sstot - ssres;
    const extended msmodel = ssmodel / dfmodel;
    // Zero also stands for "no degrees of freedom", so the one test msres > 0 below covers both
    // that and an exact fit.
    const extended msres = dfres > 0 ? ssres / dfres : 0;
    switch (row) {
    case 1:
        switch (col) {
        case 0: return "Model";
        case 1: return FormatReal(3, ssmodel);
        case 2: return std::to_string(dfmodel);
        case 3: return FormatReal(-1, msmodel);
        // A perfect fit leaves no residual variance: the F test cannot be formed.
        case 4: return msres > 0 ? FormatReal(3, msmodel / msres) : Dots;
        case 5: return msres > 0 ? FormatReal(6, FisherUpperTail(dfmodel, dfres, msmodel / msres)) : Dots;
        default: return "";
        }
    case 2:
        switch (col) {
        case 0: return "Residual";
        case 1: return FormatReal(3, ssres);
        case 2: return std::to_string(dfres);
        case 3: return FormatReal(-1, msres);
        default: return "";
        }
    case 3:
        switch (col) {
        case 0: return "Total";
        case 1: return FormatReal(3, sstot);
        case 2: return std::to_string(dftotal);
        default: return "";
        }
    default: return "";
    }
}

// The order matters: Fitted does not test availability itself. On false, value must not be used.
bool tregressiontests::toonvoorspelling(extended& value) const
{
    return Available() && record->Fitted(model, x0, value);
}

std::string tregressiontests::FittedText() const
{
    extended v;
    return toonvoorspelling(v) ? FormatReal(-1, v) : Dots;
}

// Grid 0 is the interval for the mean at x0, grid 1 the one for a single value. The labels in
// column 0 need no fit, so they appear even when the limits are dots.
std::string tregressiontests::geefcel3(int grid, int row, int col) const
{
    const char* kind = grid == 0 ? "confidence" : "prediction";
    if (col == 0) return std::string(row == 0 ? "Lower" : "Upper") + " limit " + leveltext + " " + kind + " interval";
    if (col != 1) return "";
    extended t, lower, upper;
    if (!Available() || !BandMultiplier(record->ResidualDf(model), level, t)) return Dots;
    // Interval expects t already multiplied by the standard error of the same model, whose degrees
    // of freedom also determined t.
    if (!record->Interval(model, x0, t * record->StandardError(model), grid == 1, lower, upper)) return Dots;
    return FormatReal(-1, row == 0 ? lower : upper);
}

std::string tregressiontests::geefcel4(int row, int col) const
{
    if (row == 0) {
        switch (col) {
        case 0: return "No.";
        case 1: return x ? x->name : "";
        case 2: return y ? y->name : "";
        case 3: return "Estimated";
        case 4: return "Residual";
        case 5: return "Standardized";
        default: return "";
        }
    }
    // Row r shows residuals[r - 1], so the table follows the order BuildResidualList left. The
    // header copes with missing variables, but the data rows read y->decimals, so y must be set
    // whenever the record holds residuals.
    if (!record || row < 1 || size_t(row) > record->residuals.size()) return "";
    const tpersoon* c = record->residuals[size_t(row) - 1];
    bool nottext = false, asnumber = false;
    switch (col) {
    case 0: return std::to_string(c->position());
    case 1: return CaseValueText(dataset, x, c, nottext, asnumber);
    case 2: return CaseValueText(dataset, y, c, nottext, asnumber);
    // Estimates and residuals get two decimals more than y itself: a variable with one decimal
    // shows three.
    case 3: return FormatReal(y->decimals + 2, c->extra1());
    case 4: return FormatReal(y->decimals + 2, c->extra2());
    case 5: return moments.defined ? FormatReal(4, c->extra2() * moments.invsd) : Dots;
    default: return "";
    }
}

std::string tregressiontests::SkewnessText() const
{
    return "Skewness " + (moments.defined ? FormatReal(4, moments.skewness) : std::string(Dots));
}

std::string tregressiontests::KurtosisText() const
{
    return "Kurtosis " + (moments.defined ? FormatReal(4, moments.kurtosis) : std::string(Dots));
}

// Needs at least five residuals; this also decides whether OutputLines prints the skewness and
// kurtosis.
bool tregressiontests::ShowsResiduals() const { return record && record->residuals.size() > 4; }

// Takes its cells from the same methods as the tables, so the two cannot differ in their numbers.
// Cells are separated by tabs, and a missing value still yields its cell, which keeps the columns
// aligned.
std::vector<std::string> tregressiontests::OutputLines() const
{
    std::vector<std::string> lines;
    lines.push_back(ModelTitle(model));
    if (record && x && y) lines.push_back(ModelEquation(*record, model, x->name, y->name, -1, -1, false, true).text);
    auto row = [&](int cols, auto cell) {
        std::string s;
        for (int c = 0; c < cols; ++c) s += (c ? "\t" : "") + cell(c);
        return s;
    };
    for (int r = 0; r < ParameterRows(); ++r) lines.push_back(row(5, [&](int c) { return geefcel1(r, c); }));
    lines.push_back("");
    lines.push_back("ANOVA Table");
    for (int r = 0; r < 4; ++r) lines.push_back(row(6, [&](int c) { return geefcel2(r, c, true); }));
    lines.push_back("");
    lines.push_back("Value for " + (x ? x->name : std::string()) + "\t" + FormatReal(-1, x0));
    lines.push_back("Confidence level\t" + leveltext);
    lines.push_back("Predicted for " + (y ? y->name : std::string()) + "\t" + FittedText());
    lines.push_back("Prediction for mean");
    for (int r = 0; r < 2; ++r) lines.push_back(geefcel3(0, r, 0) + "\t" + geefcel3(0, r, 1));
    lines.push_back("");
    lines.push_back("For individual value");
    for (int r = 0; r < 2; ++r) lines.push_back(geefcel3(1, r, 0) + "\t" + geefcel3(1, r, 1));
    if (ShowsResiduals()) {
        lines.push_back("Residual");
        lines.push_back(SkewnessText());
        lines.push_back(KurtosisText());
    }
    return lines;
}

}  // namespace stats
