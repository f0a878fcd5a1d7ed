/*
 * Simulates observations around a straight line, fits a least-squares line to them and derives
 * statistics from the residuals. Control runs in three steps over shared members: simulateresidu
 * draws e and phi, transformresidu turns these and the settings into y, and plotregressie fits y
 * and fills the figures that ResidualRange and the text methods read. After a change of settings
 * the last two steps are enough, in that order.
 */
#include "stats/modules/regression/residuals.h"

#include <cmath>
#include <numbers>

#include "stats/app/globals.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

// Sums over x = 0 .. 50: of x, of x squared, and about the mean, 42925 - 1275 * 1275 / 51 = 11050.
// Like the 49, 2550, 52 and 48 in plotregressie, they hold for 51 observations only.
constexpr extended SumX = 1275, SumXX = 42925, Sxx = 11050;

// "<label> %.4f", or "<label> .." for an undefined value.
std::string Statistic(const char* label, extended v) {
    // The label becomes part of the format string, so it must hold no percent sign.
    return v == MissingReal ? std::string(label) + " .." : rtl::Format((std::string(label) + " %.4f").c_str(), {v});
}

}  // namespace

void tresidumodel::simulateresidu() {
    bool ok = true;
    for (extended& v : e) v = RandomNormal(ok, 0, 1);
    phi = rtl::Random();
}

extended tresidumodel::GrowingWeight(int position, int i) {
    // The parabola goes through 1/k at i = 0, 1 at 25 and k at 50. Position 20 gives k = 2, a =
    // 0.0004, b = 0.01 and weights 0.5, 1 and 2; position 0 gives 1 everywhere.
    const extended k = position / 20.0L + 1;
    const extended a = (1 / k + k - 2) / 1250;
    const extended b = ((k - 1 / k) - 2500 * a) / 50;
    return a * i * i + b * i + 1 / k;
}

extended tresidumodel::ShrinkingWeight(int position, int i) {
    // Inverting k turns the ends round: position 20 gives 2 at i = 0, 1 at 25 and 0.5 at 50.
    const extended j = 1 / (position / 20.0L + 1);
    const extended a = (1 / j + j - 2) / 1250;
    const extended b = ((j - 1 / j) - 2500 * a) / 50;
    return a * i * i + b * i + 1 / j;
}

extended tresidumodel::QuadraticTerm(int position, int i) { return position / 350.0L * (i - 25) * (i - 25); }

void tresidumodel::transformresidu() {
    const tresidusettings& t = settings;
    dependent[0] = e[0];
    // Each error carries a share of the one before, so i must run upwards: at dependence 50, draws
    // of 1, 0, 0 become 1, 0.5, 0.25.
    for (int i = 1; i < ResidualCount; ++i) dependent[size_t(i)] = t.dependence / 100.0L * dependent[size_t(i - 1)] + e[size_t(i)];
    for (int i = 0; i < ResidualCount; ++i)
        y[size_t(i)] = t.beta0 + t.beta1 * i +
                       t.sigma * dependent[size_t(i)] * GrowingWeight(t.growing, i) * ShrinkingWeight(t.shrinking, i) +
                       QuadraticTerm(t.quadratic, i) +
                       t.cyclical * std::sin(4 * std::numbers::pi_v<extended> * i / 50 - phi);
}

void tresidumodel::plotregressie() {
    constexpr extended n = ResidualCount;
    extended sy = 0, syy = 0, sxy = 0;
    ymin = y[0];
    ymax = y[0];
    for (int i = 0; i < ResidualCount; ++i) {
        const extended v = y[size_t(i)];
        sy += v;
        syy += v * v;
        sxy += i * v;
        ymin = std::min(ymin, v);
        ymax = std::max(ymax, v);
    }
    const extended spreadx = n * SumXX - SumX * SumX;
    const extended spready = n * syy - sy * sy;
    const extended c = n * sxy - SumX * sy;
    // All observations equal: no correlation and no line to fit, only their one value.
    linedefined = spready > 1e-20L;
    r = linedefined ? c / std::sqrt(spreadx * spready) : MissingReal;
    b1 = c / spreadx;
    b0 = sy / n - b1 * SumX / n;
    if (!linedefined) {
        b1 = 0;
        b0 = y[0];
    }
    extended s2 = 0, s3 = 0, s4 = 0, dw = 0;
    largestresidual = 1;
    for (int i = 0; i < ResidualCount; ++i) {
        const extended eps = y[size_t(i)] - b0 - b1 * i;
        residual[size_t(i)] = eps;
        s2 += eps * eps;
        s3 += eps * eps * eps;
        s4 += eps * eps * eps * eps;
        largestresidual = std::max(largestresidual, std::fabs(eps));
        if (i > 0) {
            const extended d = eps - residual[size_t(i - 1)];
            dw += d * d;
        }
    }
    if (s2 > 0) {
        durbinwatson = dw / s2;
        // The last factor is sqrt(n(n - 1)) / (n - 2) for n = 51. The cubes need no centring, as
        // residuals of a least-squares line with a constant sum to 0 apart from rounding.
        skewness = (std::sqrt(n) * s3 / (std::sqrt(s2) * s2)) * std::sqrt(2550.0L) / 49;
        const extended g = n * s4 / (s2 * s2) - 3;
        kurtosis = (52 * g + 6) * 50 / (49 * 48);
    } else {
        durbinwatson = skewness = kurtosis = MissingReal;
    }
    // Two fitted coefficients leave 51 - 2 = 49 degrees of freedom.
    s = std::sqrt(s2 / 49);
    sb0 = s * std::sqrt(SumXX / (n * Sxx));
    sb1 = s / std::sqrt(Sxx);
}

extended tresidumodel::ResidualRange(bool fixed) {
    if (!fixed) residualrange = 1.1L * largestresidual;
    return residualrange;
}

std::string tresidumodel::SkewnessText() const { return Statistic("Skewness", skewness); }
std::string tresidumodel::KurtosisText() const { return Statistic("Kurtosis", kurtosis); }
std::string tresidumodel::DurbinWatsonText() const { return Statistic("Durbin-Watson", durbinwatson); }
std::string tresidumodel::EquationText() const {
    return linedefined ? rtl::Format("y = %.4f + %.4f x", {b0, b1}) : "y = .. + .. x";
}
std::string tresidumodel::CorrelationText() const {
    return r == MissingReal ? "Correlation coefficient = .." : rtl::Format("Correlation coefficient = %.4f", {r});
}
std::string tresidumodel::SText() const { return rtl::Format("s = %.4f", {s}); }

}  // namespace stats
