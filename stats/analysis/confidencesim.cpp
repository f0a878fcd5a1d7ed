/*
 * Draws random samples, computes a confidence interval for each and counts how many contain the
 * true value. The critical values and exact bounds depend only on the settings, so they are
 * computed once and cached; they must be prepared again after a change of population, sample size,
 * level or sigmaknown and before the next simulation. Simulating appends a record that keeps its
 * mean and standard deviation, which lets a recalculation redo the stored intervals without
 * drawing again. The stored intervals can also be exported as a data set, and the text readers at
 * the end change their target only when the input is acceptable.
 */
#include "stats/analysis/confidencesim.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

ttrouwsim::ttrouwsim() {
    population.kind = distkind::Proportion;
    population.real1 = 0.5;
    population.real2 = 1;
}

extended ttrouwsim::TrueValue() const { return population.real1; }

// The normal case needs two values because the standard deviation and the t quantile both work
// with n - 1. samplesize itself is not corrected, so calculations must use this result.
int32_t ttrouwsim::EffectiveSampleSize() const {
    int32_t n = std::max<int32_t>(samplesize, 1);
    if (IsNormal() && n < 2) n = 2;
    return n;
}

void ttrouwsim::DrawSample(extended& mean, extended& sd) {
    const int32_t n = EffectiveSampleSize();
    values.resize(size_t(n));
    extended sum = 0, squares = 0;
    bool ok = true;
    for (int32_t i = 0; i < n; ++i) {
        extended x;
        // A proportion sample consists of ones and zeros, so its sum is the number of successes
        // and its mean the sample proportion.
        if (IsNormal())
            x = RandomNormal(ok, population.real1, population.real2);
        else
            x = population.real1 > rtl::Random() ? 1 : 0;
        values[size_t(i)] = x;
        sum += x;
        squares += x * x;
    }
    mean = sum / n;
    sd = SampleSD(n, squares, sum);
}

// Uses the identity P(X <= a) = 1 - I_p(a + 1, n - a). The two guards come first because the
// incomplete beta needs both parameters above 0. For n = 2, a = 0, p = 0.5 it gives 1 - 0.75 =
// 0.25.
extended ttrouwsim::BinomialAtMost(int32_t n, int32_t a, extended p) {
    if (a >= n) return 1;
    if (a < 0) return 0;
    return 1 - IncompleteBeta(p, a + 1, n - a);
}

// Needs 0 <= a < n and a target strictly between 0 and 1; outside that range of a the probability
// is constant and there is nothing to search. For n = 20, a = 0 and target 0.025 it solves (1 -
// p)^20 = 0.025, so p is about 0.168.
extended ttrouwsim::BisectBound(int32_t n, int32_t a, extended target) {
    // The tolerance is a millionth of the smaller tail: at 99.9 % the tail is 0.0005, and a fixed
    // 0.000001 on the probability would leave the bound off by almost 1e-4 where the curve is flat.
    const extended tolerance = 0.000001L * std::min(target, 1 - target);
    extended lo = 0, hi = 1, m = 0.5;
    for (int i = 0; i < 200; ++i) {
        m = (lo + hi) / 2;
        const extended pm = BinomialAtMost(n, a, m);
        if (std::fabs(pm - target) < tolerance) break;
        // P(X <= a) falls as p grows.
        if (target > pm)
            hi = m;
        else
            lo = m;
    }
    return m;
}

void ttrouwsim::PrepareCriticalValues() {
    // Checked before anything is written, so a refused level leaves the earlier critical values
    // and tables intact.
    if (!(level > 0 && level < 1)) throw math_error("Error: argument ZET() niet in <0,1>.");
    const extended alpha = 1 - level;
    const int32_t n = EffectiveSampleSize();
    lowerbound.fill(0);
    upperbound.fill(0);
    if (IsNormal()) {
        // The two quantiles differ in sign: at level 0.95 the normal one is about -1.96, whereas
        // the t value is positive. ComputeInterval relies on this.
        critical = sigmaknown ? NormalQuantile(alpha / 2) : StudentTUpperQuantile(n - 1, alpha / 2);
        return;
    }
    zprop = NormalQuantile(1 - alpha / 2);
    const int32_t last = n <= 19 ? n : 10;
    for (int32_t k = 0; k <= last; ++k) {
        // The lower bound is the p at which k or more successes have probability alpha / 2, hence
        // the k - 1 and the complement; the upper bound is the p at which k or fewer have it. For
        // k = 0 and k = n one side has no solution and is set to 0 or 1.
        lowerbound[size_t(k)] = k == 0 ? 0 : BisectBound(n, k - 1, 1 - alpha / 2);
        if (k < n) upperbound[size_t(k)] = BisectBound(n, k, alpha / 2);
    }
    if (n <= last) upperbound[size_t(n)] = 1;
}

// Adds to ncorrect without taking back an earlier verdict, so repeating it for a stored record
// requires resetting the counter first, as Recalculate does.
void ttrouwsim::ComputeInterval(twaarde& w) {
    const extended m = w.mean;
    const int32_t n = EffectiveSampleSize();
    const extended rn = std::sqrt(extended(n));
    if (IsNormal()) {
        if (sigmaknown) {
            // critical is negative here, so adding it gives the left end: mean 10, sigma 5, n = 25
            // yields 8.04 to 11.96.
            w.left = m + critical * population.real2 / rn;
            w.right = m - critical * population.real2 / rn;
        } else {
            w.left = m - critical * w.sd / rn;
            w.right = m + critical * w.sd / rn;
        }
    } else {
        // Recovers the whole number of successes from the proportion; the clamp keeps it usable as
        // a table index.
        const int32_t k = int32_t(std::clamp<int64_t>(rtl::Round(n * m), 0, n));
        if (n < 20 || k < 10) {
            w.left = lowerbound[size_t(k)];
            w.right = upperbound[size_t(k)];
        } else if (n - k < 10) {
            // With few failures the table is read for the failures and mirrored, which swaps the
            // bounds: 95 successes out of 100 use entry 5.
            w.left = 1 - upperbound[size_t(n - k)];
            w.right = 1 - lowerbound[size_t(n - k)];
        } else {
            const extended z = zprop, z2 = z * z;
            const extended centre = m + z2 / (2 * n);
            // The conversion to extended precedes the multiplication by n; in int32_t, 4 * n * n
            // would overflow from n = 23171. For m = 0.5, n = 100 and z = 1.96 the interval is
            // about 0.404 to 0.596.
            const extended half = z * std::sqrt(m * (1 - m) / n + z2 / (4 * extended(n) * n));
            w.left = (centre - half) / (1 + z2 / n);
            w.right = (centre + half) / (1 + z2 / n);
        }
    }
    w.estimate = m;
    const extended theta = TrueValue();
    w.correct = w.left <= theta && theta <= w.right;
    if (w.correct) ++ncorrect;
}

// Expects prepared critical values: with critical still at its initial 0, an interval for a normal
// mean collapses to the mean itself.
twaarde& ttrouwsim::Simulate() {
    extended mean = 0, sd = 0;
    DrawSample(mean, sd);
    twaarde& w = intervals.emplace_back();
    w.mean = mean;
    w.sd = sd;
    ++nsim;
    ComputeInterval(w);
    return w;
}

void ttrouwsim::Recalculate() {
    ncorrect = 0;
    PrepareCriticalValues();
    for (twaarde& w : intervals) ComputeInterval(w);
}

void ttrouwsim::ClearIntervals() {
    intervals.clear();
    nsim = 0;
    ncorrect = 0;
}

std::unique_ptr<tsetup> ttrouwsim::BuildResultDataSet() const {
    auto ds = NewDataSet();
    for (const char* name : {"Mean", "SD", "Left", "Right"}) ds->variables->Add(tvariabele::Create(name, KindReal));
    auto result = tvariabele::Create("Result", KindLabels);
    for (auto [value, text] : {std::pair{0, "False"}, std::pair{1, "Good"}}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        result->labels().Add(std::move(l));
    }
    ds->variables->Add(std::move(result));
    // The record layout is made once all five variables are present, and before the first case is
    // added. The loop addresses variables by position, so 0 to 3 and 4 must match the order in
    // which they were added.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (const twaarde& w : intervals) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        const extended reals[4] = {w.mean, w.sd, w.left, w.right};
        for (int i = 0; i < 4; ++i) {
            v.realvalue = reals[i];
            SetCaseValue(*ds, (*ds->variables)[i], c, v);
        }
        v.intvalue = w.correct ? 1 : 0;
        SetCaseValue(*ds, (*ds->variables)[4], c, v);
    }
    return ds;
}

namespace {

bool ReadNumber(const std::string& text, extended& value) {
    std::string error;
    extended v = 0;
    // Also refuses a number that fits extended but becomes infinite as a double, such as 1e400.
    if (!TextToReal(text, v, error) || v == MissingReal || !std::isfinite(double(v))) return false;
    value = v;
    return true;
}

}  // namespace

bool ReadConfidenceLevel(const std::string& text, extended& level) {
    std::string t;
    for (char c : text)
        if (c != '%') t += c;
    extended v = 0;
    if (!ReadNumber(t, v)) return false;
    v /= 100;
    // "95%" gives 0.95, whereas "100" gives exactly 1 and is refused, because the quantiles need a
    // tail above 0.
    if (!(v > 0 && v < 1)) return false;
    level = v;
    return true;
}

bool ReadPopulationMean(const std::string& text, extended& value) { return ReadNumber(text, value); }

bool ReadPopulationSD(const std::string& text, extended& value) {
    extended v = 0;
    if (!ReadNumber(text, v) || !(v > 0)) return false;
    value = v;
    return true;
}

}  // namespace stats
