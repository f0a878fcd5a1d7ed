// The two-sided p-values of the binomial and Poisson pages by the opposite-tail rule: the bounds
// against a brute-force enumeration of the rule over Boost's distributions, and the bars and texts
// of the pages that use it.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <algorithm>
#include <string>

#include "stats/modules/tests/hypothesistests.h"

namespace stats {
namespace {

using boost::math::cdf;
using boost::math::complement;
using boost::math::pdf;

// A tail within this share of the other counts as equal to it, as the library's search does.
constexpr long double Slack = 1e-9L;

// The rule written out over all counts 0 .. n.
void BruteBinomial(int n, long double p, int x, int& lower, int& upper) {
    // The distribution is held in long double, so that rounding in the enumeration stays far below
    // the Slack used when two tails are compared.
    boost::math::binomial_distribution<long double> b(n, p);
    // The guards answer for counts outside 0 .. n themselves, because Boost reports a domain error
    // there. P(X >= k) is the complement at k - 1, which keeps the digits of a small tail that 1 -
    // cdf would lose.
    auto atmost = [&](int l) { return l < 0 ? 0.0L : l >= n ? 1.0L : cdf(b, (long double)l); };
    auto atleast = [&](int k) { return k <= 0 ? 1.0L : k > n ? 0.0L : cdf(complement(b, (long double)k - 1)); };
    const long double h = atmost(x);
    // At p = 0.5 the distribution is symmetric, so the opposite bound is the mirrored count and no
    // tails are compared: n = 20, x = 15 gives 15 and 5, which the swap at the end puts in order.
    if (p == 0.5L) {
        lower = x;
        upper = n - x;
    } else if (h > 0.5L) {
        // More than half of the probability lies at or below x, so x bounds the right tail. lower
        // is the largest l whose left tail is no heavier, or -1 if there is none. For n = 20, p =
        // 0.3, x = 10 the right tail is 0.0480; P(X <= 2) = 0.0355 fits and P(X <= 3) = 0.1071
        // does not, so lower is 2.
        upper = x;
        const long double q = atleast(x) * (1 + Slack);
        lower = -1;
        for (int l = 0; l <= n; ++l)
            if (atmost(l) <= q) lower = l;
    } else {
        // The mirrored case: the loop runs down, so the last hit is the smallest k that fits, and
        // n + 1 remains when none does. For n = 20, p = 0.3, x = 2 the left tail is 0.0355 and P(X
        // >= 11) = 0.0171 is the first to fit.
        lower = x;
        const long double q = h * (1 + Slack);
        upper = n + 1;
        for (int k = n; k >= 0; --k)
            if (atleast(k) <= q) upper = k;
    }
    if (lower > upper) std::swap(lower, upper);
}

// The side is chosen by the mean here, not by the half of the probability as for the binomial: a
// count at or above lambda bounds the right tail.
void BrutePoisson(long double lambda, int x, int& lower, int& upper) {
    boost::math::poisson_distribution<long double> d(lambda);
    auto atmost = [&](int l) { return l < 0 ? 0.0L : cdf(d, (long double)l); };
    auto atleast = [&](int k) { return k <= 0 ? 1.0L : cdf(complement(d, (long double)k - 1)); };
    // Poisson counts have no largest value, so the search for lower needs an end of its own: 100
    // for lambda = 10.
    const int far = int(lambda * 4 + 60);
    if (lambda > x) {
        lower = x;
        const long double q = atmost(x) * (1 + Slack);
        // Ends because P(X >= k) falls towards 0 while q is positive. For lambda = 10, x = 4, q is
        // 0.0293; P(X >= 16) = 0.0487 is too heavy and P(X >= 17) = 0.0270 fits.
        for (upper = 0; atleast(upper) > q; ++upper) {
        }
        return;
    }
    upper = x;
    const long double q = atleast(x);
    // P(X = 0) is the lightest left tail there is. If it outweighs the right tail, the left one is
    // empty: lambda = 5, x = 13 compares 0.0020 with 0.0067.
    if (q < pdf(d, 0.0L)) {
        lower = -1;
        return;
    }
    lower = 0;
    for (int l = 0; l <= far; ++l)
        if (atmost(l) <= q * (1 + Slack)) lower = l;
}

TEST(OppositeTail, BinomialBoundsMatchTheEnumeration) {
    for (int n : {1, 2, 5, 10, 13, 20, 31, 47, 60})
        for (long double p : {0.05L, 0.1L, 0.3L, 0.5L, 0.62L, 0.9L})
            for (int x = 0; x <= n; ++x) {
                int lo = 0, hi = 0, wantlo = 0, wanthi = 0;
                OppositeBinomialBounds(n, p, x, lo, hi);
                BruteBinomial(n, p, x, wantlo, wanthi);
                // ASSERT stops at the first mismatch; a wrong rule would otherwise report a
                // failure for a long run of counts.
                ASSERT_EQ(lo, wantlo) << "n " << n << " p " << double(p) << " x " << x;
                ASSERT_EQ(hi, wanthi) << "n " << n << " p " << double(p) << " x " << x;
            }
}

TEST(OppositeTail, PoissonBoundsMatchTheEnumeration) {
    for (long double lambda : {0.3L, 1.0L, 2.5L, 5.0L, 7.7L, 10.0L, 17.3L, 30.0L})
        for (int x = 0; x <= int(3 * lambda) + 15; ++x) {
            int lo = 0, hi = 0, wantlo = 0, wanthi = 0;
            OppositePoissonBounds(lambda, x, lo, hi);
            BrutePoisson(lambda, x, wantlo, wanthi);
            ASSERT_EQ(lo, wantlo) << "lambda " << double(lambda) << " x " << x;
            ASSERT_EQ(hi, wanthi) << "lambda " << double(lambda) << " x " << x;
        }
}

// Takes the entries as texts, as the page does. The rule and the side must be set before Evaluate,
// which fills the result fields read by the tests.
tbinomialtest Binomial(const char* n, const char* p, const char* x, bool twocolours = true) {
    tbinomialtest t;
    t.twosided = &OppositeTailRule();
    t.side = BothSides;
    t.ntext = n;
    t.p0text = p;
    t.ktext = x;
    t.switches.twosidedcolors = twocolours;
    t.Evaluate();
    return t;
}

TEST(OppositeTail, BinomialTextsAndBars) {
    // Red bars run from 0 to redupto and from redfrom to n, so -1 and n + 1 mean no bar on that
    // side. With twocolours false only the tail that holds x is red. At x = 10 the two tails share
    // the middle count and would add up to 1.1762, hence the plain 1.
    const struct {
        const char *n, *p, *x;
        bool twocolours;
        const char* text;
        int redupto, redfrom;
    } cases[] = {
        {"20", "0.5", "5", true, "The p-value is P(X <= 5) + P(X >= 15) = 0.0414", 5, 15},
        {"20", "0.5", "15", true, "The p-value is P(X <= 5) + P(X >= 15) = 0.0414", 5, 15},
        {"20", "0.5", "10", true, "The p-value is  1", 10, 10},
        {"20", "0.3", "2", true, "The p-value is P(X <= 2) + P(X >= 11) = 0.0526", 2, 11},
        {"20", "0.3", "10", true, "The p-value is P(X <= 2) + P(X >= 10) = 0.0834", 2, 10},
        {"20", "0.3", "10", false, "The p-value is P(X <= 2) + P(X >= 10) = 0.0834", -1, 10},
        {"20", "0.3", "2", false, "The p-value is P(X <= 2) + P(X >= 11) = 0.0526", 2, 21},
        {"10", "0.1", "5", true, "The p-value is  P(X >= 5) = 0.0016", -1, 5},
        {"10", "0.9", "5", true, "The p-value is  P(X <= 5) = 0.0016", 5, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.p + " " + c.x);
        const tbinomialtest t = Binomial(c.n, c.p, c.x, c.twocolours);
        EXPECT_EQ(t.pvaluetext, c.text);
        EXPECT_EQ(t.redupto, c.redupto);
        EXPECT_EQ(t.redfrom, c.redfrom);
    }
}

// In critical-region mode the bars follow the critical bounds, while the text still gives the
// p-value. Evaluate has to run again after each changed field.
TEST(OppositeTail, BinomialCriticalModeAndOneSidedStayTabulons) {
    tbinomialtest t = Binomial("20", "0.5", "5");
    t.drawchoice = DrawCriticalRegion;
    t.Evaluate();
    EXPECT_EQ(t.redupto, t.binlinks);
    EXPECT_EQ(t.redfrom, t.binrechts);
    EXPECT_EQ(t.pvaluetext, "The p-value is P(X <= 5) + P(X >= 15) = 0.0414");
    t.side = RightSide;
    t.Evaluate();
    EXPECT_EQ(t.pvaluetext, "The p-value is  P(X >= 5) = 0.9941");
    // Tabulon's rule doubles the smaller tail.
    tbinomialtest d;
    // No rule and no entries are set, so this also pins the defaults of a new model.
    d.side = BothSides;
    d.Evaluate();
    EXPECT_EQ(d.pvaluetext, "The p-value is  2*P(X <= 5) = 0.0414");
    EXPECT_EQ(d.redupto, 5);
    EXPECT_EQ(d.redfrom, 21);
}

tpoissontest Poisson(const char* lambda, const char* x, int side = BothSides, bool twocolours = true) {
    tpoissontest t;
    t.twosided = &OppositeTailRule();
    t.side = side;
    t.lambdatext = lambda;
    t.ktext = x;
    t.switches.twosidedcolors = twocolours;
    t.Evaluate();
    return t;
}

TEST(OppositeTail, CertainProportionsAndEndCounts) {
    // Here one end count has probability 1 and the other 0; the test asks only for a text and for
    // bounds in order.
    for (const char* p : {"0", "1"})
        for (const char* x : {"0", "20"}) {
            SCOPED_TRACE(std::string(p) + " " + x);
            const tbinomialtest t = Binomial("20", p, x);
            EXPECT_FALSE(t.pvaluetext.empty());
            EXPECT_LE(t.twolower, t.twoupper);
        }
    // x = 0 at a mean of 1000: P(X <= 0) = e^-1000 lies beyond every normal quantile; the search
    // still ends, on the right side of the mean, with a p-value of 0 to four decimals.
    const tpoissontest far = Poisson("1000", "0");
    EXPECT_FALSE(far.failed) << far.failure;
    EXPECT_EQ(far.twolower, 0);
    EXPECT_GT(far.twoupper, 1000);
    // The text is built from the bound that was found, so the test fixes their agreement and not
    // the exact count.
    EXPECT_EQ(far.pvaluetext, "The p-value is P(X <= 0) + P(X >= " + std::to_string(far.twoupper) + ") = 0.0000");
}

TEST(OppositeTail, PoissonTextsAndBars) {
    const struct {
        const char *lambda, *x;
        bool twocolours;
        const char* text;
        int barlo, barhi;
    } cases[] = {
        {"10", "4", true, "The p-value is P(X <= 4) + P(X >= 17) = 0.0563", 4, 17},
        {"10", "17", true, "The p-value is P(X <= 3) + P(X >= 17) = 0.0374", 3, 17},
        {"1", "10", true, "The p-value is  P(X >= 10) = 0.0000", -1, 10},
        {"5", "13", true, "The p-value is  P(X >= 13) = 0.0020", -1, 13},
        {"1", "1", true, nullptr, 0, 1},  // the two tails make 1 within rounding: either text
        {"10", "4", false, "The p-value is P(X <= 4) + P(X >= 17) = 0.0563", 4, tpoissontest::NoRightBound},
        {"10", "17", false, "The p-value is P(X <= 3) + P(X >= 17) = 0.0374", tpoissontest::NoLeftBound, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lambda) + " " + c.x);
        const tpoissontest t = Poisson(c.lambda, c.x, BothSides, c.twocolours);
        // A null text skips the comparison, as a std::string must not be compared with a null
        // pointer.
        if (c.text) {
            EXPECT_EQ(t.pvaluetext, c.text);
        }
        EXPECT_EQ(t.barlo, c.barlo);
        EXPECT_EQ(t.barhi, c.barhi);
    }
}

TEST(OppositeTail, PoissonOneSidedTailsInEitherDrawingMode) {
    // The drawing mode must not touch the one-sided texts. The two values add up to more than 1
    // because both tails contain the count 14.
    for (int mode : {DrawPValue, DrawCriticalRegion}) {
        tpoissontest t = Poisson("10", "14", RightSide);
        t.drawchoice = mode;
        t.Evaluate();
        EXPECT_EQ(t.pvaluetext, "The p-value is P(X >= 14) = 0.1355") << mode;
        t.side = LeftSide;
        t.Evaluate();
        EXPECT_EQ(t.pvaluetext, "The p-value is P(X <= 14) = 0.9165") << mode;
    }
}

}  // namespace
}  // namespace stats
