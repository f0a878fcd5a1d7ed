/*
 * Turns the typed inputs of the binomial, z, t and Poisson test pages into critical bounds, a
 * decision, a p-value text and the figures the graph needs. An Evaluate clears the common state
 * with BeginEvaluation, reads its texts, computes the bounds, sets graph and complete, and stores
 * the verdict through Decide. Unusable input ends it early, and an exception ends up in failed and
 * failure instead of leaving the method. The two count tests hand their two-sided case to a
 * ttwosidedrule, whose Bars method must run before its PValue method because the opposite-tail
 * rule keeps its bounds in the page between the two calls.
 */
#include "stats/modules/tests/hypothesistests.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

// An RTF field that tttest puts in front of n in its formula texts. The field switches need a
// literal backslash in the RTF, hence four in the C++ source against two for a control word. The
// outer braces keep the font change from leaking into the text that follows.
const char* const RootField = "{{\\field{\\*\\fldinst SYMBOL 214 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";

// Returns a copy of the switches, so a page sees a later change of the profile only after this is
// called again.
ttestswitches ProfileTestSwitches() {
    const tinstelobject& p = ActiveProfile();
    ttestswitches s;
    s.conclusion = p.selbol_conclusiehypothese;
    s.criticalvalues = p.selbol_kritiekewaarden;
    s.twosidedcolors = p.selbol_twosidedcolors;
    return s;
}

namespace {

// Strips spaces only, not tabs. A text of nothing but spaces becomes empty, which ReadCount then
// refuses.
std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The integer of a spin edit's text; false for an empty or broken text.
bool ReadCount(const std::string& text, int32_t& value) {
    const std::string t = Trimmed(text);
    return !t.empty() && rtl::TryStrToInt(t, value);
}

// The t with P(T > t) = p; the median is 0 (the library refuses p = 0.5 as a degenerate
// inverse, although the answer is plain).
extended TQuantile(int32_t df, extended p) { return p == 0.5L ? 0 : StudentTUpperQuantile(df, p); }

// A count decides against the null hypothesis at or beyond the bound of its side; two-sided
// unless it lies strictly between them.
bool OutsideBounds(int side, int32_t k, int32_t left, int32_t right) {
    // The bounds themselves belong to the critical region: with bounds 1 and 9, two-sided, the
    // counts 1 and 9 reject and 2 to 8 do not.
    switch (side) {
        case LeftSide: return k <= left;
        case RightSide: return k >= right;
        default: return !(left < k && k < right);
    }
}

// The same for a statistic and its critical values (the missing value where a side has none).
bool BeyondCriticalValues(int side, extended v, extended left, extended right) {
    // One-sided cases look at their own bound only, so the missing value on the other side never
    // enters a comparison.
    switch (side) {
        case LeftSide: return v <= left;
        case RightSide: return v >= right;
        default: return v <= left || v >= right;
    }
}

}  // namespace

// ------------------------------------------------------------------------------- common
std::string thypothesispage::SignText(int side) {
    // The sign is that of the null hypothesis, so it points away from the tested side: a
    // left-sided test rejects on low values and has ">=" as its null.
    switch (side) {
        case LeftSide: return ">=";
        case RightSide: return "<=";
        default: return "=";
    }
}

// Resets the flags, the notice and the failure text, but not the result texts or numbers of the
// previous run. After an early return those can still hold old values, so complete and decided
// tell whether they belong to this run.
void thypothesispage::BeginEvaluation() {
    noticeshown = false;
    notice.clear();
    graph = false;
    complete = false;
    decided = false;
    failed = false;
    failure.clear();
}

// A page holds one notice; a later call replaces the earlier one.
void thypothesispage::Notice(const std::string& text) {
    noticeshown = true;
    notice = text;
}

// Writes value only on success, so the caller's variable is untouched by a broken text. On failure
// the notice is already set and the caller just has to return.
bool thypothesispage::ReadReal(const std::string& text, extended& value) {
    extended v = 0;
    std::string message;
    if (TextToReal(text, v, message)) {
        value = v;
        return true;
    }
    // A parser failure without a message leaves the last stored error text in place, and that text
    // is then shown.
    if (!message.empty()) fouttekst = message;
    Notice(fouttekst);
    return false;
}

void thypothesispage::Decide(bool reject) {
    decided = true;
    rejected = reject;
    significancetext = reject ? SignificantText() : NotSignificantText();
    decisiontext = reject ? RejectedText() : NotRejectedText();
}

// ------------------------------------------------------------------------------- binomial
void BinomialCriticalBounds(int side, int32_t n, extended p0, extended alpha, int32_t& left, int32_t& right) {
    // Only upper critical values are searched for. The left bound uses the mirror image: if X is
    // binomial with p0, then n - X is binomial with 1 - p0, so with n = 10 a mirrored critical
    // value of 9 gives left = 1. A side without a region gets -1 or n + 1, just outside the
    // possible counts 0 to n, so no count reaches it.
    extended tail = 0;
    switch (side) {
        case LeftSide:
            left = n - BinomialCriticalValue(n, 1 - p0, alpha, tail);
            right = n + 1;
            break;
        case RightSide:
            left = -1;
            right = BinomialCriticalValue(n, p0, alpha, tail);
            break;
        default:
            right = BinomialCriticalValue(n, p0, alpha / 2, tail);
            left = n - BinomialCriticalValue(n, 1 - p0, alpha / 2, tail);
            break;
    }
}

// P(X >= i) for a binomial count, through the incomplete beta function. The two early returns keep
// both beta parameters positive and let callers pass k + 1 even when k equals n, which gives 0.
extended tbinomialtest::UpperTail(int32_t n, int32_t i, extended p) {
    if (i <= 0) return 1;
    if (i > n) return 0;
    return IncompleteBeta(p, i, extended(n - i + 1));
}

void tbinomialtest::CacheProbabilities() {
    // The table depends on n and nulp only, so a change of the observed count, the side or alpha
    // reuses it. The size test also covers the first call, when nothing has been filled.
    if (probsn_ == n && probsp_ == nulp && probs_.size() == size_t(n) + 1) return;
    probs_.assign(size_t(n) + 1, 0);
    for (int32_t i = 0; i <= n; ++i) probs_[size_t(i)] = BinomialPointProbability(n, i, nulp);
    probsn_ = n;
    probsp_ = nulp;
}

void tbinomialtest::Evaluate() {
    BeginEvaluation();
    marker = false;
    approximationvalid = false;
    try {
        if (!ReadReal(p0text, nulp)) return;
        int32_t nn = 0, kk = 0;
        if (!ReadCount(ntext, nn) || !ReadCount(ktext, kk)) {
            Notice(WarningText());
            return;
        }
        n = nn;
        k = kk;
        extended a = 0;
        if (n > 1) {
            CacheProbabilities();
            const int32_t k0 = int32_t(rtl::Round(n * nulp));
            peak = k0 >= 0 && k0 <= n ? probs_[size_t(k0)] : 0;
            if (k0 + 1 >= 0 && k0 + 1 <= n) peak = std::max(peak, probs_[size_t(k0 + 1)]);
            if (!ReadReal(alphatext, a)) return;
            alfa = a;
            if (alfa > 0 && alfa < 0.9L) {
                BinomialCriticalBounds(side, n, nulp, alfa, binlinks, binrechts);
            }
            graph = true;
            // Bars up to redupto and from redfrom on are the red ones; -1 and n + 1 switch an end
            // off. The two-sided p-value case matches no branch here and is left to the rule
            // called below.
            if (drawchoice == DrawCriticalRegion) {
                redupto = binlinks;
                redfrom = binrechts;
            } else if (side == LeftSide) {
                redupto = k;
                redfrom = n + 1;
            } else if (side == RightSide) {
                redupto = -1;
                redfrom = k;
            }
            // Must precede Conclude: the opposite-tail rule stores twolower and twoupper here and
            // reads them back when Conclude asks for the p-value text.
            if (side == BothSides) twosided->BinomialBars(*this);
            marker = n >= 3;
            complete = true;
            Conclude();
        }
        // For n of 1 or less the block above was skipped, so this is where a broken alpha is
        // noticed; for larger n the same text has already been read once.
        if (!ReadReal(alphatext, a)) return;
        if (n < k) Notice(ExceedsText());
        const extended mean = n * nulp;
        // The normal approximation is offered only when the expected numbers of successes and
        // failures both exceed 5: n = 20 with p0 = 0.3 gives 6 and 14 and passes, while p0 = 0.2
        // gives 4 and is called too extreme.
        if (mean > 5 && n * (1 - nulp) > 5) {
            label4 = rtl::Format(MeanFormat(), {mean});
            label21 = rtl::Format(SDFormat(), {std::sqrt(mean * (1 - nulp))});
            label21shown = true;
        } else {
            label4 = TooExtremeText();
            label21shown = false;
        }
        approximationvalid = true;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
        approximationvalid = false;
    }
}

void tbinomialtest::Conclude() {
    binn = n;
    waarneming = k;
    const bool reject = OutsideBounds(side, k, binlinks, binrechts);
    // Switched off first and on again at the end, so it stays off if the count exceeds n or a
    // p-value computation throws.
    formulateenabled = false;
    // A count above n cannot occur, so the verdict gets no wording: the significance and p-value
    // texts are emptied. Evaluate adds the notice after this returns.
    if (n < k) {
        decided = true;
        rejected = reject;
        significancetext.clear();
        pvaluetext.clear();
        return;
    }
    Decide(reject);
    // P(X <= k) = 1 - I(p0; k + 1, n - k) and P(X >= k) = I(p0; k, n - k + 1).
    const extended upper = UpperTail(n, k, nulp);
    const extended lower = 1 - UpperTail(n, k + 1, nulp);
    switch (side) {
        case LeftSide:
            pvaluetext = PValueIsText() + rtl::Format(" P(X <= %d) = %.4f", {k, lower});
            break;
        case RightSide:
            pvaluetext = PValueIsText() + rtl::Format(" P(X >= %d) = %.4f", {k, upper});
            break;
        default:
            pvaluetext = twosided->BinomialPValue(*this);
            break;
    }
    formulateenabled = true;
}

// ------------------------------------------------------------------------------- z-test
void tztest::Evaluate() {
    BeginEvaluation();
    try {
        int32_t nn = 0;
        if (!ReadCount(ntext, nn) || nn <= 0) return;
        n = nn;
        extended mu = 0, sigma = 0, mean = 0, a = 0;
        if (!ReadReal(mu0text, mu) || !ReadReal(sigmatext, sigma) || !ReadReal(meantext, mean) ||
            !ReadReal(alphatext, a))
            return;
        nulmu = mu;
        m = mean;
        // A standard error of 0 (or below) has no density to draw and no p-value.
        if (!(sigma > 0)) {
            Notice(SigmaText());
            return;
        }
        standaardfout = sigma;
        // Keeps alpha strictly between 0 and 1, where the normal quantile is finite. A typed 0 is
        // evaluated as 1e-9.
        if (a <= 1e-9L) a = 1e-9L;
        if (a >= 0.99999999L) a = 0.99999999L;
        alpha = a;
        const extended se = standaardfout = sigma / std::sqrt(extended(n));
        // The axis covers four standard errors on each side of nulmu and is widened symmetrically
        // when the observed mean falls outside. With nulmu = 100 and se = 2 it runs from 92 to
        // 108; a mean of 110 makes it 90 to 110, so nulmu stays in the middle.
        xbegin = nulmu - 4 * se;
        xeind = nulmu + 4 * se;
        if (m < xbegin) {
            xbegin = m;
            xeind = 2 * nulmu - m;
        } else if (m > xeind) {
            xbegin = 2 * nulmu - m;
            xeind = m;
        }
        // The critical values are on the scale of the mean, not of z, so Decide can compare m with
        // them directly. NormalQuantile is negative for a small alpha. With nulmu = 100, sigma =
        // 10, n = 25 and alpha = 0.05, se is 2 and the two-sided bounds are 96.08 and 103.92.
        switch (side) {
            case LeftSide:
                zlinks = nulmu + NormalQuantile(alpha) * se;
                zrechts = MissingReal;
                break;
            case RightSide:
                zlinks = MissingReal;
                zrechts = nulmu - NormalQuantile(alpha) * se;
                break;
            default: {
                const extended z = -NormalQuantile(alpha / 2);
                zlinks = nulmu - z * se;
                zrechts = nulmu + z * se;
                break;
            }
        }
        graph = complete = true;
        Decide(BeyondCriticalValues(side, m, zlinks, zrechts));
        const std::string w = MeanWord();
        // The sign is turned round so that the upper tail of d is the lower tail of the mean. For
        // nulmu = 100, se = 2 and m = 97, d is 1.5: the left-sided p-value is 0.0668, the
        // right-sided 0.9332 and the two-sided 0.1336.
        const extended d = (nulmu - m) / se;
        switch (side) {
            case LeftSide: {
                const extended p = NormalUpperTail(d);
                // The same p-value is worded twice because the RTF for the mean differs: a
                // subscript word for the conclusion, a barred X for the screen. Only the screen
                // version goes into pvaluetext.
                pwaardeconclusie = PValueIsText() + rtl::Format(" P( X{\\sub " + w + "} < %s) = %.4f", {meantext, p});
                pwaardescherm = PValueIsText() + rtl::Format(" P( {\\bar X} < %s) = %.4f", {meantext, p});
                break;
            }
            case RightSide: {
                const extended p = 1 - NormalUpperTail(d);
                pwaardeconclusie = PValueIsText() + rtl::Format(" P( X{\\sub " + w + "} > %s) = %.4f", {meantext, p});
                pwaardescherm = PValueIsText() + rtl::Format(" P( {\\bar X} > %s) = %.4f", {meantext, p});
                break;
            }
            default: {
                const extended p = 2 * NormalUpperTail(std::fabs(d));
                const extended lo = nulmu - std::fabs(m - nulmu), hi = nulmu + std::fabs(m - nulmu);
                pwaardeconclusie = PValueIsText() + rtl::Format(" P( X{\\sub " + w + "} < %f) + P(X{\\sub " + w +
                                                                    "} > %f) = %.4f",
                                                                {lo, hi, p});
                pwaardescherm = PValueIsText() + rtl::Format(" P( {\\bar X} < %f) + P( {\\bar X} > %f) = %.4f", {lo, hi, p});
                break;
            }
        }
        pvaluetext = pwaardescherm;
        formulateenabled = true;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
}

// ------------------------------------------------------------------------------- t-test
void tttest::Evaluate() {
    BeginEvaluation();
    try {
        int32_t nn = 0;
        // Below two observations there are no degrees of freedom left, so the page stops without a
        // notice.
        if (!ReadCount(ntext, nn) || nn < 2) return;
        n = nn;
        extended mean = 0, mu = 0, sd = 0, a = 0;
        if (!ReadReal(meantext, mean) || !ReadReal(mu0text, mu)) {
            // ReadReal has already set a notice; the general wording replaces it only when there
            // was no error text to show.
            if (fouttekst.empty()) Notice(NotValidNumberText());
            return;
        }
        if (!ReadReal(sdtext, sd)) return;
        m = mean;
        mu0 = mu;
        s = sd;
        // A standard deviation of 0 divides by zero: the page stops as drawn so far.
        if (s == 0) {
            failed = true;
            failure = "Division by zero";
            return;
        }
        tgetal = (m - mu0) / (s / std::sqrt(extended(n)));
        // Set before alpha is read, because the curve and the statistic do not depend on it. A
        // broken alpha thus leaves graph true and complete false.
        graph = true;
        if (!ReadReal(alphatext, a)) return;
        alpha = a;
        const int32_t df = n - 1;
        // The t-distribution is symmetric about 0, so the left bound is the negated upper
        // quantile. For a mean of 52 against 50 with s = 4 and n = 16, t is 2; the two-sided 5%
        // bounds for 15 degrees of freedom are about -2.13 and 2.13, so the null hypothesis
        // stands.
        switch (side) {
            case LeftSide:
                tlinks = -TQuantile(df, alpha);
                trechts = MissingReal;
                break;
            case RightSide:
                tlinks = MissingReal;
                trechts = TQuantile(df, alpha);
                break;
            default:
                tlinks = -TQuantile(df, alpha / 2);
                trechts = TQuantile(df, alpha / 2);
                break;
        }
        const extended t = tgetal;
        complete = true;
        Decide(BeyondCriticalValues(side, t, tlinks, trechts));
        switch (side) {
            case LeftSide:
                pvaluetext = rtl::Format("P( t < %.4f) = %.4f", {t, 1 - StudentTUpperTail(df, t)});
                break;
            case RightSide:
                pvaluetext = rtl::Format("P( t > %.4f)= %.4f", {t, StudentTUpperTail(df, t)});
                break;
            default:
                pvaluetext = rtl::Format("P( abs(t) > %.4f)  = %.4f", {std::fabs(t), 2 * StudentTUpperTail(df, std::fabs(t))});
                break;
        }
        formulateenabled = true;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
}

std::string tttest::ComputationText() const {
    return rtl::Format("t = (%s-%s) / (%s/", {meantext, mu0text, sdtext}) + RootField +
           rtl::Format("%d )=%.4f", {n, tgetal});
}

std::string tttest::StatisticText() const {
    return "The test statistic  t = ( " + std::string(1, char(174)) + rtl::Format("x - %s)/(s/", {mu0text}) +
           RootField + rtl::Format("%d)", {n});
}

std::string tttest::DegreesText() const {
    return rtl::Format("has a t-distribution with %d degrees of freedom", {n - 1});
}

// ------------------------------------------------------------------------------- Poisson
void tpoissontest::Evaluate() {
    BeginEvaluation();
    approximationvalid = false;
    try {
        int32_t kk = 0;
        if (!ReadCount(ktext, kk)) return;
        k = kk;
        if (!ReadReal(lambdatext, lambda0)) return;
        // Written as a negation so that a value that is not a number is refused too. The square
        // roots and normal starting points below need a positive mean.
        if (!(lambda0 > 0)) {
            Notice(MeanPositiveText());
            return;
        }
        const int32_t r = int32_t(rtl::Round(lambda0));
        peak = PoissonProbability(r, lambda0);
        int64_t km;
        // Finds the last count of the axis. From about one standard deviation above the mean, or
        // from k if that is larger, it moves on in steps of about the root of km until the
        // probability is at most a thousandth of peak. For lambda0 = 4 and k up to 6 it visits 6,
        // 8, 11 and 14 and stops there. The caps keep the loop finite and the result within 32
        // bits.
        if (lambda0 < 1.1L) {
            km = std::max(10, k + 1);
        } else {
            km = std::max<int64_t>(r + rtl::Round(std::sqrt(extended(r))), k);
            for (int guard = 0; guard < 100000 && km < 2000000000 &&
                                PoissonProbability(int32_t(km), lambda0) > 0.001L * peak;
                 ++guard)
                km += std::max<int64_t>(1, rtl::Round(std::sqrt(extended(km))));
        }
        kmax = int32_t(std::min<int64_t>(km, 2000000000));
        extended a = 0;
        if (!ReadReal(alphatext, a)) return;
        alfa = a;
        const extended a1 = side == BothSides ? alfa / 2 : alfa;
        auto U = [&](int32_t c) { return PoissonCumulative(c, lambda0); };
        const extended root = std::sqrt(lambda0);
        poisrechts = NoRightBound;
        poislinks = NoLeftBound;
        // Finds the smallest c with P(X >= c) <= a1; U is that upper tail. The normal
        // approximation only supplies the start, then the search walks down and up to the exact
        // place. With lambda0 = 4 and a1 = 0.05 it starts at 7 and ends at 9, since P(X >= 8) is
        // 0.0511 and P(X >= 9) is 0.0214.
        if (side != LeftSide) {
            int32_t c = int32_t(rtl::Round(lambda0 - NormalQuantile(a1) * root));
            if (c < 0) c = 0;
            while (c > 0 && U(c) < a1) --c;
            while (U(c) > a1 && c < NoRightBound) ++c;
            poisrechts = c;
        }
        if (side != RightSide) {
            // Starts well below the expected bound and backs off by tens until the counts below c0
            // together have at most a1, because the search after it only moves upward.
            int32_t c0 = int32_t(std::max<int64_t>(0, rtl::Round(lambda0 + NormalQuantile(a1) * root) - 10));
            while (c0 > 0 && U(c0) < 1 - a1) c0 = std::max(0, c0 - 10);
            // If the count 0 alone already has more than a1, no left region exists and poislinks
            // keeps NoLeftBound. Otherwise c stops at the first count outside the region and the
            // bound is the one before it: for lambda0 = 4 and a1 = 0.05, P(X <= 0) = 0.0183 fits
            // and P(X <= 1) = 0.0916 does not, so the bound is 0.
            if (!(c0 == 0 && PoissonProbability(0, lambda0) > a1)) {
                int32_t c = c0;
                while (1 - U(c + 1) <= a1) ++c;
                poislinks = c - 1;
            }
        }
        graph = complete = true;
        if (drawchoice == DrawCriticalRegion) {
            barlo = poislinks;
            barhi = poisrechts;
        } else if (side == LeftSide) {
            barlo = k;
            barhi = NoRightBound;
        } else if (side == RightSide) {
            barlo = NoLeftBound;
            barhi = k;
        }
        // Has to come before Conclude, which for the opposite-tail rule reads the bounds stored by
        // this call.
        if (side == BothSides) twosided->PoissonBars(*this);
        Conclude();
        if (lambda0 >= 10) {
            label23 = rtl::Format(MeanFormat(), {lambdatext});
            label41 = rtl::Format(SDFormat(), {root});
            label41shown = true;
        } else {
            label23 = ImpossibleText();
            label41shown = false;
        }
        approximationvalid = true;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
}

void tpoissontest::Conclude() {
    waarneming = k;
    const bool reject = OutsideBounds(side, k, poislinks, poisrechts);
    Decide(reject);
    // The p-values come from PoissonCumulativeExact, whereas the critical bounds were found with
    // PoissonCumulative. Both give P(X >= c), so the lower tail up to k is 1 minus the value at k
    // + 1.
    auto Ue = [&](int32_t c) { return PoissonCumulativeExact(c, lambda0); };
    switch (side) {
        case LeftSide:
            pvaluetext = PValueIsText() + rtl::Format("P(X <= %d) = %.4f", {k, 1 - Ue(k + 1)});
            break;
        case RightSide:
            pvaluetext = PValueIsText() + rtl::Format("P(X >= %d) = %.4f", {k, Ue(k)});
            break;
        default:
            pvaluetext = twosided->PoissonPValue(*this);
            break;
    }
    formulateenabled = true;
}

// ------------------------------------------------------------------------------- two-sided rules
namespace {

// One tail of the observed side: the left one when the count lies in the lower part.
void OneTailBars(bool left, int32_t k, int32_t nobar, int32_t& lo, int32_t& hi) {
    // The end without red bars gets nobar or its negative, values meant to lie beyond any drawn
    // count. For k = 2 on the left, lo is 2 and hi is nobar.
    if (left) {
        lo = k;
        hi = nobar;
    } else {
        lo = -nobar;
        hi = k;
    }
}

// Two-sided p-value as twice the tail on the observed side, cut off at 1. It has no state: the
// Bars methods write into the page, the PValue methods recompute the tails they need.
class tdoubledtail final : public ttwosidedrule {
public:
    void BinomialBars(tbinomialtest& t) const override {
        const bool left = tbinomialtest::UpperTail(t.n, t.k, t.nulp) > 0.5L;
        t.twolower = left ? t.k : -1;
        t.twoupper = left ? t.n + 1 : t.k;
        if (t.drawchoice == DrawPValue) {
            t.redupto = t.twolower;
            t.redfrom = t.twoupper;
        }
    }
    std::string BinomialPValue(const tbinomialtest& t) const override {
        const extended upper = tbinomialtest::UpperTail(t.n, t.k, t.nulp);
        const extended lower = 1 - tbinomialtest::UpperTail(t.n, t.k + 1, t.nulp);
        // The smaller tail is doubled. For n = 10 and p = 0.5, k = 8 gives 2 * 0.0547 = 0.1094; k
        // = 5 has 0.6230 on both sides, so doubling would pass 1 and the fixed text for a p-value
        // of one is used.
        if (upper <= 0.5L) return t.PValueIsText() + rtl::Format("2*P(X >= %d) = %.4f", {t.k, 2 * upper});
        if (2 * lower > 1) return t.PValueOneText();
        return t.PValueIsText() + rtl::Format(" 2*P(X <= %d) = %.4f", {t.k, 2 * lower});
    }
    void PoissonBars(tpoissontest& t) const override {
        // The side is chosen by comparing the count with the mean, not by the tail probability as
        // in the binomial case; a count equal to the mean belongs to the right side.
        const bool left = t.lambda0 > t.k;
        t.twolower = left ? t.k : -1;
        t.twoupper = left ? tpoissontest::NoRightBound : t.k;
        if (t.drawchoice == DrawPValue) OneTailBars(left, t.k, tpoissontest::NoRightBound, t.barlo, t.barhi);
    }
    std::string PoissonPValue(const tpoissontest& t) const override {
        if (t.lambda0 > t.k) {
            const extended L = 1 - PoissonCumulativeExact(t.k + 1, t.lambda0);
            return L > 0.5L ? t.PValueOneText() : t.PValueIsText() + rtl::Format("2*P(X <= %d) = %.4f", {t.k, 2 * L});
        }
        const extended R = PoissonCumulativeExact(t.k, t.lambda0);
        return R > 0.5L ? t.PValueOneText() : t.PValueIsText() + rtl::Format(" 2*P(X >= %d) = %.4f", {t.k, 2 * R});
    }
};

// Two-sided p-value as the observed tail plus the part of the other tail that is no more probable.
// The bounds of both parts live in twolower and twoupper of the page, so a PValue method is valid
// only after the matching Bars method for the same input.
class toppositetail final : public ttwosidedrule {
public:
    void BinomialBars(tbinomialtest& t) const override {
        OppositeBinomialBounds(t.n, t.nulp, t.k, t.twolower, t.twoupper);
        // The bounds above are computed even when the critical region is drawn, because the
        // p-value text needs them; only the red bars depend on the draw choice.
        if (t.drawchoice != DrawPValue) return;
        if (t.switches.twosidedcolors) {
            t.redupto = t.twolower;
            t.redfrom = t.twoupper;
        } else {
            // Only the observed tail: the upper one when P(X <= x) is above a half.
            const bool upper = 1 - tbinomialtest::UpperTail(t.n, t.k + 1, t.nulp) > 0.5L;
            t.redupto = upper ? -1 : t.k;
            t.redfrom = upper ? t.k : t.n + 1;
        }
    }
    std::string BinomialPValue(const tbinomialtest& t) const override {
        const int32_t n = t.n, x = t.k;
        // A negative twolower, or a twoupper above n, means that the opposite side has no count
        // improbable enough, and the p-value is the observed tail alone.
        if (t.twolower < 0)
            return t.PValueIsText() + rtl::Format(" P(X >= %d) = %.4f", {x, tbinomialtest::UpperTail(n, x, t.nulp)});
        if (t.twoupper > n)
            return t.PValueIsText() +
                   rtl::Format(" P(X <= %d) = %.4f", {x, 1 - tbinomialtest::UpperTail(n, x + 1, t.nulp)});
        // Both tails include their bounds, so they overlap when the count lies in the centre and
        // the sum can pass 1: for n = 10, p = 0.5 and x = 5 it is 1.246.
        const extended s = 1 - tbinomialtest::UpperTail(n, t.twolower + 1, t.nulp) +
                           tbinomialtest::UpperTail(n, t.twoupper, t.nulp);
        if (s > 1) return t.PValueOneText();
        return t.PValueIsText() + rtl::Format("P(X <= %d) + P(X >= %d) = %.4f", {t.twolower, t.twoupper, s});
    }
    void PoissonBars(tpoissontest& t) const override {
        OppositePoissonBounds(t.lambda0, t.k, t.twolower, t.twoupper);
        if (t.drawchoice != DrawPValue) return;
        if (t.switches.twosidedcolors) {
            t.barlo = t.twolower;
            t.barhi = t.twoupper;
        } else {
            OneTailBars(t.lambda0 > t.k, t.k, tpoissontest::NoRightBound, t.barlo, t.barhi);
        }
    }
    std::string PoissonPValue(const tpoissontest& t) const override {
        auto T = [&](int32_t c) { return PoissonCumulativeExact(c, t.lambda0); };
        // Only the lower tail can be missing here, since a Poisson count has no largest value.
        if (t.twolower < 0) return t.PValueIsText() + rtl::Format(" P(X >= %d) = %.4f", {t.k, T(t.k)});
        const extended s = 1 - T(t.twolower + 1) + T(t.twoupper);
        if (s > 1) return t.PValueOneText();
        return t.PValueIsText() + rtl::Format("P(X <= %d) + P(X >= %d) = %.4f", {t.twolower, t.twoupper, s});
    }
};

}  // namespace

// One shared, stateless instance, built at the first call; the reference stays valid while the
// program runs.
const ttwosidedrule& DoubledTailRule() {
    static const tdoubledtail rule;
    return rule;
}

const ttwosidedrule& OppositeTailRule() {
    static const toppositetail rule;
    return rule;
}

void OppositeBinomialBounds(int32_t n, extended p, int32_t x, int32_t& lower, int32_t& upper) {
    const extended h = 1 - tbinomialtest::UpperTail(n, x + 1, p);
    extended tail = 0;
    // At p = 0.5 the distribution is symmetric, so the opposite bound is simply the mirrored count
    // and no search is needed.
    if (p == 0.5L) {
        lower = x;
        upper = n - x;
    } else if (h > 0.5L) {
        upper = x;
        lower = n - BinomialCriticalValue(n, 1 - p, tbinomialtest::UpperTail(n, x, p), tail);
    } else {
        lower = x;
        upper = BinomialCriticalValue(n, p, h, tail);
    }
    // The symmetric branch yields x and n - x in either order: x = 8 of n = 10 arrives as 8 and 2
    // and leaves as 2 and 8.
    if (lower > upper) std::swap(lower, upper);
}

void OppositePoissonBounds(extended lambda, int32_t x, int32_t& lower, int32_t& upper) {
    auto T = [&](int64_t c) { return c <= 0 ? extended(1) : PoissonCumulative(int32_t(c), lambda); };
    const extended root = std::sqrt(lambda);
    // One below the largest 32-bit integer, so that the l + 1 in AtMost still fits the conversion
    // in T.
    constexpr int64_t Far = 2147483646;
    // Only the start of a search: a tail too small for the quantile starts at its smallest one.
    auto Z = [](extended q) { return NormalQuantile(std::clamp<extended>(q, 1e-300L, 1 - 1e-16L)); };
    if (lambda > x) {
        lower = x;
        // q is the observed lower tail, and the search finds the smallest k with P(X >= k) <= q.
        // For lambda = 4 and x = 1, q is 0.0916; P(X >= 7) = 0.1107 is too much and P(X >= 8) =
        // 0.0511 fits, so upper becomes 8.
        const extended q = 1 - T(int64_t(x) + 1);
        int64_t k = std::clamp<int64_t>(rtl::Round(lambda - Z(q) * root), 0, Far);
        while (k > 0 && T(k) < q) --k;
        while (T(k) > q && k < Far) ++k;
        upper = int32_t(k);
        return;
    }
    upper = x;
    const extended q = T(x);
    // If the count 0 alone is more probable than the observed upper tail, no lower count qualifies
    // and -1 marks the empty side. With lambda = 4 this holds for x = 10 (0.0081 against 0.0183)
    // but not for x = 9 (0.0214), which gets lower = 0.
    if (q < PoissonProbability(0, lambda)) {
        lower = -1;
        return;
    }
    auto AtMost = [&](int64_t l) { return 1 - T(l + 1); };
    // The mirrored search: the largest l with P(X <= l) <= q. The check above guarantees that l =
    // 0 satisfies this, so the downward walk may stop at 0.
    int64_t l = std::min<int64_t>(rtl::Round(lambda + Z(q) * root), Far);
    if (l < 0) l = 1;
    while (l > 0 && AtMost(l) > q) --l;
    while (l < Far && AtMost(l + 1) <= q) ++l;
    lower = int32_t(l);
}

}  // namespace stats
