/*
 * Turns the inputs of a binomial test, or of a choice between two binomial hypotheses, into the
 * range of k to show, a vertical scale, a critical region and the probabilities of decisions and
 * errors. All the probabilities are built from the upper tail P(X >= k). An accepted input is
 * stored first and maakallegrenzen then brings the derived fields up to date; Power, the region
 * text and the decision table work from those stored fields.
 */
#include "stats/modules/tests/power.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

extended Upper(int32_t n, int32_t k, extended p) { return tbinomialtest::UpperTail(n, k, p); }

// The interval trunc(np -+ 4 sd) of one distribution.
void Widen(int32_t n, extended p, int32_t& lo, int32_t& hi) {
    const extended mean = n * p;
    const extended spread = 4 * std::sqrt(n * p * (1 - p));
    lo = std::min(lo, int32_t(rtl::Trunc(mean - spread)));
    hi = std::max(hi, int32_t(rtl::Trunc(mean + spread)));
}

extended PeakOf(int32_t n, extended p) {
    // The mode of a binomial is floor((n + 1)p), so it is either trunc(np) or the k after it; for
    // n = 100 and p = 0.6 the candidates are 60 and 61. A candidate above n counts as 0.
    const int32_t j = int32_t(rtl::Trunc(n * p));
    return std::max(PowerPoint(n, j, p), PowerPoint(n, j + 1, p));
}

}  // namespace

extended PowerPoint(int32_t n, int32_t k, extended p) {
    if (k < 0 || k > n) return 0;
    // For k = n the second tail is P(X >= n + 1), which is 0, so the whole first tail remains.
    return Upper(n, k, p) - Upper(n, k + 1, p);
}

void bepaalgrenzen(int side, int32_t n, extended p1, extended p0, int32_t& lo, int32_t& hi) {
    if (n <= 20) {
        lo = 0;
        hi = n;
        return;
    }
    // These reversed extremes let the first Widen set both ends. For n = 100, p1 = 0.6 and p0 =
    // 0.5 the calls give 40 .. 79 and 30 .. 70, joined to 30 .. 79; a two-sided test adds 20 .. 59
    // for the mirrored 0.4.
    lo = INT32_MAX;
    hi = INT32_MIN;
    Widen(n, p1, lo, hi);
    Widen(n, p0, lo, hi);
    if (side == BothSides) {
        const extended m = 2 * p0 - p1;
        // A mirrored p below 0 or above 1 would put a negative number under the root in Widen, so
        // near and beyond the ends two values of k stand in for it: p0 = 0.3 and p1 = 0.7 give m =
        // -0.1 and add k = 0 and 1.
        if (m <= 0.0001L) {
            lo = std::min(lo, 0);
            hi = std::max(hi, 1);
        } else if (m > 0.9999L) {
            lo = std::min(lo, n - 1);
            hi = std::max(hi, n);
        } else {
            Widen(n, m, lo, hi);
        }
    }
    lo = std::max(lo, 0);
    hi = std::min(hi, n);
}

extended maximumbepalen(int side, int32_t n, extended p1, extended p0) {
    extended top = std::max(PeakOf(n, p1), PeakOf(n, p0));
    const extended m = 2 * p0 - p1;
    if (side == BothSides && m > 0.0001L && m < 0.9999L) top = std::max(top, PeakOf(n, m));
    return top;
}

tbarscale BarScale(extended top) {
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(4, 0, 1.2L * top, start, second, count);
    tbarscale s;
    s.tickcount = std::max(1, count);
    s.maximum = start + count * (second - start);
    // Written as a negation so that a maximum that is not a number also becomes 1; PlaceBarAxes
    // divides by it.
    if (!(s.maximum > 0)) s.maximum = 1;
    return s;
}

void tbarrange::Compute(int side, int32_t n, extended p1, extended p0) {
    bepaalgrenzen(side, n, p1, p0, lo, hi);
    top = maximumbepalen(side, n, p1, p0);
    scale = BarScale(top);
}

// ------------------------------------------------------------------------------- power
void tpowertest::maakallegrenzen() {
    range.Compute(side, n, p1, p0);
    if (alpha <= 0 || alpha >= 0.9L) return;
    BinomialCriticalBounds(side, n, p0, alpha, L, R);
    regiontext = RegionText();
}

extended tpowertest::Power(extended p) const {
    extended power = 0;
    if (R <= n) power += Upper(n, R, p);
    if (L >= 0) power += 1 - Upper(n, L + 1, p);
    return power;
}

std::string tpowertest::RegionText() const {
    std::string t;
    if (L >= 0) t = "k<=" + rtl::IntToStr(L);
    if (R <= n) {
        if (!t.empty()) t += " or ";
        t += "k>=" + rtl::IntToStr(R);
    }
    return t;
}

std::string tpowertest::PowerLabel() const { return rtl::Format("Power %.4f", {Power(p1)}); }

bool tpowertest::SetP0Text(const std::string& text) {
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error) || !(v > 0 && v < 1)) return false;
    p0 = v;
    maakallegrenzen();
    return true;
}

bool tpowertest::SetAlphaText(const std::string& text) {
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error) || !(v > 0 && v < 0.9L)) return false;
    alpha = v;
    maakallegrenzen();
    return true;
}

bool tpowertest::SetN(const std::string& text, int value) {
    int32_t whole = 0;
    // The text only has to parse as a whole number; the number checked against 2 .. 1000 and
    // stored is value.
    if (!rtl::TryStrToInt(text, whole) || value < 2 || value > 1000) return false;
    n = value;
    maakallegrenzen();
    return true;
}

void tpowertest::SetSide(int s) {
    side = s;
    maakallegrenzen();
}

bool tpowertest::SetP1Text(const std::string& text) {
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error) || !(v > 0 && v < 1)) return false;
    p1 = v;
    // The critical region does not depend on p1, so L and R still hold when this is skipped. The
    // flag is set again after one accepted change, so it has to be cleared before each change that
    // should skip the work.
    if (recompute) maakallegrenzen();
    recompute = true;
    return true;
}

// ------------------------------------------------------------------------------- alternative
bool talternative::maakallegrenzen() {
    range.Compute(NoTestSide, n, p1, p0);
    if (k >= range.lo && k <= range.hi) return false;
    // Integer division: a range of 30 .. 79 puts k at 54.
    k = (range.lo + range.hi) / 2;
    return true;
}

tdecisiontable talternative::Table() const {
    tdecisiontable t;
    // The p1 side is j >= k, or j <= k (that is j >= k + 1 for p0) when the lower values decide.
    if (!LowerDecidesP1()) {
        // Each row of the table adds up to 1, so one tail per hypothesis is enough. With k = 58,
        // p0 = 0.5 and p1 = 0.6, type1 is P(X >= 58) under p0; with the two swapped, 58 still
        // decides for p1, so ok0 starts at 59.
        t.type1 = Upper(n, k, p0);
        t.ok0 = 1 - t.type1;
        t.ok1 = Upper(n, k, p1);
        t.type2 = 1 - t.ok1;
    } else {
        t.ok0 = Upper(n, k + 1, p0);
        t.type1 = 1 - t.ok0;
        t.type2 = Upper(n, k + 1, p1);
        t.ok1 = 1 - t.type2;
    }
    return t;
}

}  // namespace stats
