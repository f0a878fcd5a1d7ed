/*
 * Works out the numbers, texts and ranges behind the distribution pages, without drawing anything.
 * The binomial figures all come from one upper tail, P(X >= j), taken either directly or from a
 * store that keeps computed values. Ranges are chosen from the peak probability or an estimate of
 * it, and labels are thinned by the width of the range. The normal part reads typed texts, solves
 * for the one quantity that is asked for, in closed form or by halving an interval, and returns
 * either new texts or the old ones with a message.
 */
#include "stats/modules/distributions/distributionpages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/app/numbertext.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// The program's own number texts (its decimal separator, never the C library's locale).
std::string Format(const char* f, extended v) { return rtl::Format(f, {v}); }

// Decimals after the decimal point (or comma) of a typed number.
int DecimalsOf(const std::string& t) {
    // A comma counts as well as a point, and counting stops at the first character that is no
    // digit: "0,125" gives 3, "1.5e3" gives 1 and "12" gives 0.
    const size_t p = t.find_first_of(".,");
    if (p == std::string::npos) return 0;
    size_t n = 0;
    for (size_t i = p + 1; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++n;
    return int(n);
}

std::string FixedN(extended v, int decimals) { return rtl::Format("%.*f", {decimals, v}); }

// Halves [lo, hi] until narrower than 0.00001; below(m) says the solution lies above m.
extended Halve(extended lo, extended hi, const std::function<bool(extended)>& below) {
    // The interval must hold a single change of below. A width of 1 takes 17 rounds; the cap of
    // 200 ends the loop for numbers so large that their spacing exceeds the tolerance.
    for (int i = 0; i < 200 && std::fabs(hi - lo) >= 0.00001L; ++i) {
        const extended m = (lo + hi) / 2;
        if (below(m)) lo = m; else hi = m;
    }
    return (lo + hi) / 2;
}

}  // namespace

std::string Fixed4(extended v) { return Format("%.4f", v); }

// ------------------------------------------------------------------ binomial
namespace {

// P(X >= j) for 1 <= j <= n.
extended BinomialTail(int32_t j, int32_t n, extended p) { return IncompleteBeta(p, j, n - j + 1); }

// The cumulative probabilities from a source of P(X >= j), 1 <= j <= n.
template <typename Tail>
extended AtMostFrom(int32_t k, int32_t n, const Tail& tail) {
    // The two tests keep the argument of tail within 1 .. n, as the incomplete beta function
    // needs: for n = 10, k = 3 asks for P(X >= 4), while k = 10 is answered without a call.
    if (k >= n) return 1;
    if (k < 0) return 0;
    return 1 - tail(k + 1);
}

template <typename Tail>
extended AtLeastFrom(int32_t k, int32_t n, const Tail& tail) {
    if (k <= 0) return 1;
    if (k > n) return 0;
    return tail(k);
}

// The two sums overlap in k alone, so taking 1 off leaves P(X = k): for n = 2, p = 0.5 and k = 1
// this is 0.75 + 0.75 - 1 = 0.5. Outside 0 .. n it comes to 0.
template <typename Tail>
extended ProbabilityFrom(int32_t k, int32_t n, const Tail& tail) {
    return AtMostFrom(k, n, tail) + AtLeastFrom(k, n, tail) - 1;
}

}  // namespace

extended BinomialAtMost(int32_t k, int32_t n, extended p) {
    return AtMostFrom(k, n, [&](int32_t j) { return BinomialTail(j, n, p); });
}

extended BinomialAtLeast(int32_t k, int32_t n, extended p) {
    return AtLeastFrom(k, n, [&](int32_t j) { return BinomialTail(j, n, p); });
}

extended kansbinomiaal(int32_t k, int32_t n, extended p) {
    return ProbabilityFrom(k, n, [&](int32_t j) { return BinomialTail(j, n, p); });
}

// Slot j - 1 is for P(X >= j), and NaN marks a value not yet worked out. With n = 0 the store is
// empty, but then no tail is asked for either. Copies of the object share the store.
tbinomialtails::tbinomialtails(int32_t n, extended p)
    : n_(n), p_(p),
      tails_(std::make_shared<std::vector<extended>>(size_t(std::max(n, 0)),
                                                     std::numeric_limits<extended>::quiet_NaN())) {}

namespace {

// The source of P(X >= j) of a tbinomialtails: its kept value, worked out the first time.
struct tkepttail {
    std::vector<extended>& kept;
    int32_t n;
    extended p;
    extended operator()(int32_t j) const {
        extended& v = kept[size_t(j - 1)];
        // Writes into the shared store even from const methods, so copies of one tbinomialtails
        // belong on one thread.
        if (std::isnan(v)) v = BinomialTail(j, n, p);
        return v;
    }
};

}  // namespace

extended tbinomialtails::AtMost(int32_t k) const { return AtMostFrom(k, n_, tkepttail{*tails_, n_, p_}); }
extended tbinomialtails::AtLeast(int32_t k) const { return AtLeastFrom(k, n_, tkepttail{*tails_, n_, p_}); }
extended tbinomialtails::Probability(int32_t k) const {
    return ProbabilityFrom(k, n_, tkepttail{*tails_, n_, p_});
}

// With k the whole part of n * p, the most likely value is k or k + 1, so the larger of the two is
// the peak. For n = 10 and p = 0.38, k is 3 but the peak lies at 4.
extended piekbinomiaal(int32_t k, int32_t n, extended p) {
    if (k >= n) return kansbinomiaal(n, n, p);
    return std::max(kansbinomiaal(k, n, p), kansbinomiaal(k + 1, n, p));
}

tbinomialview BinomialView(int32_t n, extended p, bool cumulative, bool zoom, int paintheight) {
    tbinomialview v;
    const extended M = 1.2L * piekbinomiaal(int32_t(std::trunc(n * p)), n, p);
    // A peak of 0.25 and a height of 300 give M = 0.3 and a threshold of 0.001. Zooming drops
    // values from both ends while they stay below it, and the loops stop so that at least one
    // value remains.
    v.threshold = M / std::max(1, paintheight);
    v.scale.range = cumulative ? 1.008L : M;
    v.scale.maximum = 1.2L * v.scale.range;
    v.lo = 0;
    v.hi = n;
    if (zoom) {
        while (v.lo < n && kansbinomiaal(v.lo, n, p) < v.threshold) ++v.lo;
        while (v.hi > v.lo && kansbinomiaal(v.hi, n, p) < v.threshold) --v.hi;
    }
    return v;
}

// An empty text means accepted. The first test that fails decides the message, so p = 0 gives the
// first text, while a p of 1e-16 gets as far as the last one.
std::string BinomialRefusal(extended count, extended p) {
    const int32_t n = int32_t(rtl::Round(count));
    if (n < 2 || p <= 0 || p >= 1) return "failed to plot";
    if (count < n) return "Choose count>1 and smaller than 10000";
    if (p <= 1e-15L || p >= 0.999999999999999L) return "Choose probability between 0 and 1";
    return {};
}

int32_t BinomialLabelStep(int32_t r) {
    return r < 15 ? 1 : r < 50 ? 5 : r < 200 ? 10 : r < 500 ? 25 : r < 1000 ? 50 : 200;
}

// The end is labelled in any case, so multiples closer to it than one step give way: for 0 .. 47
// the step is 5, and 40 and 47 get a number but 45 does not.
bool BinomialLabelled(int32_t k, int32_t lo, int32_t hi) {
    const int32_t r = hi - lo;
    if (r < 20 || k == hi) return true;
    const int32_t s = BinomialLabelStep(r);
    return k % s == 0 && k <= hi - s;
}

int32_t CountLabelStep(int32_t last) {
    return last <= 49 ? 5 : last <= 199 ? 10 : last <= 499 ? 25 : 50;
}

// The same thinning for a range that starts at 0: with last = 52 the step is 10, the labels run to
// 40, then comes 52, and 50 is left out.
bool CountLabelled(int32_t k, int32_t last) {
    if (last <= 19 || k == last) return true;
    const int32_t s = CountLabelStep(last);
    return k % s == 0 && k <= last - s;
}

tkwartielen kwartielen(int32_t first, int32_t last, const std::function<extended(int32_t)>& above) {
    static constexpr extended levels[5] = {0.9953L, 0.75L, 0.5L, 0.25L, 0.0047L};
    // A level that is never crossed within the range keeps the last value.
    tkwartielen q{last, last, last, last, last};
    std::array<bool, 5> found{};
    // Starts as if nothing lay before first, which also holds well enough for a zoomed range.
    extended f = 1;
    for (int32_t i = first; i <= last; ++i) {
        const extended g = above(i);
        for (int j = 0; j < 5; ++j)
            if (!found[j] && f >= levels[j] && levels[j] > g) {
                q[j] = i;
                found[j] = true;
            }
        f = g;
    }
    return q;
}

tprobabilitystep ProbabilityStep(extended p) {
    // The distance to the nearer end decides, so p and 1 - p get the same step: 0.99 and 0.01 both
    // move by 0.001 and show 3 decimals.
    const extended q = std::min(p, 1 - p);
    if (q <= 0.0015L) return {0.0001L, 4};
    if (q <= 0.015L) return {0.001L, 3};
    if (q <= 0.15L) return {0.01L, 2};
    return {0.1L, 2};
}

// -------------------------------------------------------------- hypergeometric
std::string HypergeometricRefusal(int32_t N, int32_t D, int32_t n) {
    if (n >= N) return "Sample larger or equal to population";
    if (D >= N) return "Subgroup larger or equal to population";
    if (D == 0) return "Size subgroup is zero";
    return {};
}

// Needs N of at least 2 because of the division by N - 1. The peak is estimated by the normal
// density at the mean: N = 50, D = 10 and n = 5 give a variance of 0.735, a peak of 0.465 and a
// range of 0.559. A very narrow distribution, where the estimate passes 0.6, gets 1 instead.
thyperfigures HypergeometricFigures(int32_t N, int32_t D, int32_t n, bool cumulative) {
    thyperfigures h;
    const extended p = extended(D) / N;
    h.mean = n * p;
    h.variance = n * p * (1 - p) * (N - n) / (N - 1);
    constexpr extended Pi = 3.14159265358979323846264338327950288L;
    extended f = h.variance > 0 ? 1 / std::sqrt(2 * Pi * h.variance) : 1;
    if (f > 0.6L) f = 1;
    const extended M = cumulative ? 0.84L : f;
    h.scale.range = 1.2L * M;
    h.scale.maximum = 1.2L * M;
    return h;
}

std::string HypergeometricCell(int32_t N, int32_t D, int32_t n, int32_t k, int column) {
    // A k that cannot occur shows a dash, and a result that is not finite shows an empty cell.
    if (k > N || D > N || k > D) return "-";
    extended v = 0;
    switch (column) {
    // HypergeometricCumulative sums upwards from its k, so P(X <= k) is what is left after the
    // tail from k + 1.
    case 1: v = 1 - HypergeometricCumulative(N, D, n, k + 1); break;
    case 2: v = HypergeometricProbability(N, D, n, k); break;
    default: v = HypergeometricCumulative(N, D, n, k); break;
    }
    if (!std::isfinite(double(v))) return {};
    return Format("%6.4f", v);
}

// --------------------------------------------------------------------- Poisson
bool PoissonAccepted(extended lambda) { return lambda > 0 && lambda <= 1000; }

// The Poisson peak lies at the whole part of lambda: for 2.5 that is P(X = 2) = 0.2565, which
// makes the range 0.308.
extended PoissonVerticalRange(extended lambda, bool cumulative) {
    return cumulative ? 1.01L : 1.2L * PoissonProbability(int32_t(std::trunc(lambda)), lambda);
}

int32_t PoissonEnd(extended lambda, extended M) {
    if (lambda < 1.1L) return 10;
    const int32_t t = int32_t(std::trunc(lambda));
    // Starts about one standard deviation above lambda and goes on in steps of the root of K. For
    // lambda = 4 and M = 0.2344 it tries 6, 8 and 10 and stops at 13, where the probability of
    // 0.0002 is under 0.001 * M.
    int32_t K = t + int32_t(std::trunc(std::sqrt(extended(t))));
    while (PoissonProbability(K, lambda) > 0.001L * M) K += std::max<int32_t>(1, int32_t(std::trunc(std::sqrt(extended(K)))));
    return K;
}

int32_t PoissonAxisEnd(int32_t K) {
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(0, 0, K, start, second, count);
    // The end falls on a whole number of steps: start 0, step 5 and count 3 give 15.
    return int32_t(rtl::Round(start + count * (second - start)));
}

int32_t PoissonTableRows(int32_t K) { return K > 10 ? K + 1 : 10; }

std::string PoissonCell(extended lambda, int32_t k, int column) {
    if (!(lambda > 0)) return {};
    switch (column) {
    case 0: return std::to_string(k);
    case 1: return Format("%.4f", 1 - PoissonCumulativeExact(k + 1, lambda));
    case 2: return Format("%.4f", PoissonProbability(k, lambda));
    // The probability of at least 0 is certain, so it is shown as a plain 1 without decimals.
    default: return k == 0 ? std::string("1") : Format("%.4f", PoissonCumulativeExact(k, lambda));
    }
}

// ---------------------------------------------------------------------- normal
extended NormalTails(extended L, extended R, extended mu, extended s) {
    // A sigma that is zero, negative or not a number counts as having everything in the tails.
    // Otherwise 85 and 115 around mu = 100 with sigma = 15 give 0.1587 twice, together 0.3173.
    if (!(s > 0)) return 1;
    return NormalCdf((L - mu) / s) + (1 - NormalCdf((R - mu) / s));
}

int NormalAxisDecimals(extended s) {
    if (s > 0.5L) return 0;
    if (s > 0.1L) return 1;
    if (s > 0.01L) return 2;
    if (s > 0.001L) return 3;
    if (s > 0.0001L) return 4;
    if (s > 0.00001L) return 5;
    if (s > 0.000001L) return 6;
    return 7;
}

// Makes the bounds symmetric around mu, with L never above R: for mu = 100, a left bound of 120
// becomes 80 and 120, the same pair that 80 gives.
void TwoBoundsFrom(extended left, extended mu, extended& L, extended& R) {
    L = left > mu ? 2 * mu - left : left;
    R = 2 * mu - L;
}

// Picks one of four tasks and reads just the texts that it needs, so the field that is sought may
// hold anything. p is the area left of the bound, or with two bounds the area of both tails
// together.
tnormalresult berekennormaal(const tnormalinput& in) {
    tnormalresult r;
    r.bound = in.bound;
    r.right = in.right;
    r.mu = in.mu;
    r.sigma = in.sigma;
    r.p1 = in.p1;
    r.p2 = in.p2;
    enum { boundstoprob, probtobounds, solvemu, solvesigma } task;
    task = in.gezochte == 1 ? solvemu : in.gezochte == 2 ? solvesigma : in.laatstgewijzigd == 0 ? boundstoprob : probtobounds;
    // Builds a fresh result from the input, because r may already hold a rewritten probability by
    // the time a later field is refused.
    auto refuse = [&](std::string m, bool beep = false) {
        tnormalresult f;
        f.bound = in.bound;
        f.right = in.right;
        f.mu = in.mu;
        f.sigma = in.sigma;
        f.p1 = in.p1;
        f.p2 = in.p2;
        f.message = std::move(m);
        f.beep = beep;
        return f;
    };
    auto read = [](const std::string& t, extended& v, std::string& error) { return TextToReal(t, v, error); };
    std::string error;
    extended L = 0, R = 0, p = 0, q = 0, mu = 0, s = 0;
    if (task != probtobounds) {
        if (!read(in.bound, L, error)) return refuse(error.empty() ? in.bound + " is not a valid number" : error);
        if (in.twobounds) {
            if (!read(in.right, R, error)) return refuse(error.empty() ? in.right + " is not a valid number" : error);
            if (L > R) return refuse("Left>Right");
        }
    }
    if (task != boundstoprob) {
        const bool second = in.welkeveld == 2;
        const std::string& ft = second ? in.p2 : in.p1;
        const std::string& ot = second ? in.p1 : in.p2;
        extended f = 0;
        if (!read(ft, f, error)) return refuse(error.empty() ? ft + " is not a valid number" : error);
        // At 0 and 1 the normal quantile is infinite, so both ends are excluded.
        if (f <= 0 || f >= 1) return refuse(NotPossibleText, true);
        extended o = 0;
        // When a probability was just typed, the other becomes its complement with at least 4
        // decimals: 0.97531 in the first field puts 0.02469 in the second. Otherwise the other
        // field is read as it stands.
        if (in.kansgewijzigd) {
            o = 1 - f;
            (second ? r.p1 : r.p2) = FixedN(o, std::max(4, DecimalsOf(ft)));
        } else if (!read(ot, o, error)) {
            return refuse(error.empty() ? ot + " is not a valid number" : error);
        }
        p = second ? o : f;
        q = second ? f : o;
    }
    (void)q;
    if (task != solvemu) {
        if (!read(in.mu, mu, error)) return refuse(error.empty() ? in.mu + " is not a valid number" : error);
    }
    if (task != solvesigma) {
        if (!read(in.sigma, s, error)) return refuse(error.empty() ? in.sigma + " is not a valid number" : error);
        if (s <= 0) return refuse("Choose sigma>0");
    }
    switch (task) {
    case boundstoprob: {
        p = in.twobounds ? NormalTails(L, R, mu, s) : NormalCdf((L - mu) / s);
        r.p1 = Fixed4(p);
        r.p2 = Fixed4(1 - p);
        break;
    }
    case probtobounds: {
        if (in.twobounds) {
            // Half of p goes to each tail. z is negative here, so subtracting it puts R on the
            // right: p = 0.05 with mu = 0 and sigma = 1 gives -1.96 and 1.96.
            const extended z = NormalQuantile(p / 2);
            L = mu + s * z;
            R = mu - s * z;
            r.right = Fixed4(R);
        } else {
            L = mu + s * NormalQuantile(p);
        }
        if (!std::isfinite(double(L)) || !std::isfinite(double(R))) return refuse(NotPossibleText);
        r.bound = Fixed4(L);
        break;
    }
    case solvemu: {
        if (!in.twobounds) {
            mu = L - s * NormalQuantile(p);
        } else {
            auto T = [&](extended x) { return NormalTails(L, R, x, s); };
            // The tails are least with mu in the centre, so a smaller p has no answer. A larger
            // one has two mirrored answers, and the search takes the left one.
            const extended c = (L + R) / 2;
            if (std::fabs(T(c) - p) < 0.00001L) {
                mu = c;
            } else if (T(c) < p) {
                extended w = c;
                // Steps left by sigma until the tails exceed p, which leaves the answer between w
                // and w + s. For bounds -1 and 1, sigma = 1 and p = 0.5 the tails are 0.3173 at 0
                // and 0.5228 at -1, so one step is enough.
                for (int i = 0; i < 100000 && !(T(w) > p); ++i) w -= s;
                if (!(T(w) > p)) return refuse(NotPossibleText);
                // T falls towards the centre: a tail still too large moves the left end up.
                mu = Halve(w, w + s, [&](extended m) { return T(m) > p; });
            } else {
                return refuse(NotPossibleText);
            }
        }
        if (!std::isfinite(double(mu))) return refuse(NotPossibleText);
        r.mu = Fixed4(mu);
        break;
    }
    case solvesigma: {
        if (!in.twobounds) {
            s = (L - mu) / NormalQuantile(p);
            // p = 0.5 divides by zero, and a bound on the wrong side of mu for its p makes sigma
            // negative; both end here.
            if (!(s > 0) || !std::isfinite(double(s))) return refuse(NotPossibleText);
        } else {
            auto S = [&](extended x) { return x <= 0 ? extended(1) : NormalTails(L, R, mu, x); };
            if (L < mu && mu < R) {
                // The tails grow with sigma: bracket the answer and halve.
                extended hi = std::max(R - L, extended(1));
                // Doubles the upper end until its tails exceed p. For bounds -1 and 1 around 0 and
                // p = 0.3173, the first value 2 already gives 0.617, and halving then comes to 1.
                for (int i = 0; i < 200 && !(S(hi) > p); ++i) hi *= 2;
                if (!(S(hi) > p)) return refuse(NotPossibleText);
                s = Halve(0, hi, [&](extended m) { return S(m) <= p; });
            } else {
                // With mu on or outside the bounds, less than half of the area can lie between
                // them, so the tails always exceed 0.5.
                if (p <= 0.5L) return refuse(NotPossibleText);
                const extended F = std::max(std::fabs(L - mu), std::fabs(R - mu));
                const extended d = std::min(std::fabs(L - mu), std::fabs(R - mu));
                if (F == 0) return refuse(NotPossibleText);
                if (d == 0) {
                    // With mu on a bound, one tail is exactly one half and the rest belongs to the
                    // far bound: F = 10 and p = 0.6587 leave 0.1587, one sigma, so sigma is 10.
                    s = -F / NormalQuantile(p - 0.5L);
                } else {
                    // The tails are least at s*; below it they fall as sigma grows.
                    const extended star = std::sqrt((F * F - d * d) / (2 * (std::log(F) - std::log(d))));
                    // For distances 1 and 2, s* is about 1.47 and the tails there are 0.839, so p
                    // = 0.8 has no answer. A larger p may have one on both sides of s*, and the
                    // smaller sigma is taken. Equal bounds make s* not a number, for which S gives
                    // 1, so they are refused too.
                    if (!(p >= S(star))) return refuse(NotPossibleText);
                    s = Halve(0, star, [&](extended m) { return S(m) >= p; });
                }
                if (!(s > 0) || !std::isfinite(double(s))) return refuse(NotPossibleText);
            }
        }
        r.sigma = Fixed4(s);
        break;
    }
    }
    // These keep the unrounded bounds, while the texts have 4 decimals. With one bound R stays 0.
    r.L = L;
    r.R = R;
    return r;
}

}  // namespace stats
