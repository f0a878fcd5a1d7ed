// The page computations of the distributions window, checked on the values a pupil sees.
#include "stats/modules/distributions/distributionpages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "stats/numerics/gammanormal.h"
#include "testsupport/desktoplocale.h"

namespace stats {
namespace {

TEST(BinomialPage, ProbabilitiesAndScale) {
    // C(10, 5) = 252 of the 2^10 = 1024 equally likely outcomes; each end of the range has just
    // one.
    EXPECT_NEAR(double(kansbinomiaal(5, 10, 0.5L)), 252.0 / 1024, 1e-12);
    EXPECT_NEAR(double(kansbinomiaal(0, 10, 0.5L)), 1.0 / 1024, 1e-12);
    EXPECT_NEAR(double(kansbinomiaal(10, 10, 0.5L)), 1.0 / 1024, 1e-12);
    EXPECT_DOUBLE_EQ(double(BinomialAtMost(10, 10, 0.5L)), 1.0);
    EXPECT_DOUBLE_EQ(double(BinomialAtLeast(0, 10, 0.5L)), 1.0);
    // (n + 1)p = 11 * 0.25 = 2.75, so 2 is the most likely value, and there the peak has to equal
    // the ordinary probability.
    EXPECT_NEAR(double(piekbinomiaal(2, 10, 0.25L)), double(kansbinomiaal(2, 10, 0.25L)), 1e-15);
    const tbinomialview v = BinomialView(10, 0.5L, false, false, 400);
    EXPECT_NEAR(double(v.scale.maximum), 1.44 * 252.0 / 1024, 1e-12);
    EXPECT_NEAR(double(v.scale.maximum), 0.3544, 1e-4);
    EXPECT_EQ(v.lo, 0);
    EXPECT_EQ(v.hi, 10);
    EXPECT_NEAR(double(BinomialView(10, 0.5L, true, false, 400).scale.maximum), 1.2096, 1e-12);
}

// The kept tails give every value bit for bit as the plain functions do, whatever the order of
// asking, at the ends of the range and beyond it; copies share what one of them worked out.
TEST(BinomialPage, KeptTailsAreThePlainValues) {
    // An x87 extended value fills 10 bytes and the rest of its storage is padding with arbitrary
    // content. Comparing the full size could fail for equal values; comparing with == would miss a
    // difference between 0 and -0.
    const auto same = [](extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; };
    struct tcase {
        int32_t n;
        extended p;
    };
    for (const tcase c : {tcase{1, 0.5L}, tcase{2, 0.01L}, tcase{10, 0.5L}, tcase{37, 0.9L}, tcase{4000, 0.3L}}) {
        const tbinomialtails tails(c.n, c.p);
        // Copied before any value is asked for, so what the copy gives from shared results was
        // worked out after the two separated.
        const tbinomialtails copy = tails;
        std::vector<int32_t> ks{-2, -1, 0, 1, c.n - 1, c.n, c.n + 1, c.n / 2, c.n / 3};
        // Walks down from just above the range, in contrast to the mixed order of the first nine.
        // For n = 4000 the step is 80; for n = 37 the division gives 0, and the max keeps the loop
        // from standing still.
        for (int32_t k = c.n + 1; k >= -1; k -= std::max(1, c.n / 50)) ks.push_back(k);
        for (int round = 0; round < 2; ++round)  // worked out, then kept
            for (const int32_t k : ks) {
                const tbinomialtails& t = round == 0 ? tails : copy;
                EXPECT_TRUE(same(t.AtMost(k), BinomialAtMost(k, c.n, c.p))) << c.n << " " << k;
                EXPECT_TRUE(same(t.AtLeast(k), BinomialAtLeast(k, c.n, c.p))) << c.n << " " << k;
                EXPECT_TRUE(same(t.Probability(k), kansbinomiaal(k, c.n, c.p))) << c.n << " " << k;
            }
    }
}

// The SD is sqrt(250), about 15.8, so the limits 400 and 600 lie over six SDs from the mean 500.
// The last two checks pin lo as the first value whose probability reaches the threshold.
TEST(BinomialPage, ZoomKeepsTheBandAroundTheMean) {
    const tbinomialview v = BinomialView(1000, 0.5L, false, true, 400);
    EXPECT_GT(v.lo, 400);
    EXPECT_LT(v.hi, 600);
    EXPECT_EQ(v.lo + v.hi, 1000);  // symmetric for p = 0.5
    EXPECT_GE(kansbinomiaal(v.lo, 1000, 0.5L), v.threshold);
    EXPECT_LT(kansbinomiaal(v.lo - 1, 1000, 0.5L), v.threshold);
}

TEST(BinomialPage, Refusals) {
    EXPECT_EQ(BinomialRefusal(1, 0.5L), "failed to plot");
    EXPECT_EQ(BinomialRefusal(10, 0), "failed to plot");
    EXPECT_EQ(BinomialRefusal(10, 1), "failed to plot");
    // Exactly 0 and 1 get the general refusal, while 1e-16, positive but tiny, gets the text about
    // the probability. The count 9.6, not being whole, is refused with the text about the count.
    EXPECT_EQ(BinomialRefusal(9.6L, 0.5L), "Choose count>1 and smaller than 10000");
    EXPECT_EQ(BinomialRefusal(10, 1e-16L), "Choose probability between 0 and 1");
    EXPECT_EQ(BinomialRefusal(10, 0.5L), "");
}

TEST(CountAxis, LabelRules) {
    // Up to 19 every value has its label; from 20 on the labels thin out.
    for (int k = 0; k <= 19; ++k) EXPECT_TRUE(BinomialLabelled(k, 0, 19)) << k;
    int labelled = 0;
    for (int k = 0; k <= 20; ++k) labelled += BinomialLabelled(k, 0, 20);
    EXPECT_EQ(labelled, 5);  // 0, 5, 10, 15 and the last, 20
    EXPECT_TRUE(BinomialLabelled(20, 0, 20));
    EXPECT_FALSE(BinomialLabelled(16, 0, 20));
    // The pairs sit on both sides of each change of step: 14 and 15, 49 and 50, 199 and 200, 499
    // and 500, then 999 and 1000.
    struct { int r, step; } steps[] = {{14, 1}, {15, 5}, {49, 5}, {50, 10}, {199, 10}, {200, 25}, {499, 25}, {500, 50}, {999, 50}, {1000, 200}};
    for (auto s : steps) EXPECT_EQ(BinomialLabelStep(s.r), s.step) << s.r;
    EXPECT_TRUE(CountLabelled(7, 19));
    EXPECT_FALSE(CountLabelled(7, 20));
    EXPECT_TRUE(CountLabelled(20, 20));
    // 45 is a multiple of the step 5 but lies less than one step before the last value, whose own
    // label takes precedence.
    EXPECT_FALSE(CountLabelled(45, 49));  // 45 > 49 - 5
    EXPECT_EQ(CountLabelStep(200), 25);
}

TEST(CountAxis, BoxplotPositions) {
    // kwartielen receives the upper tail P(X > i). With P(X <= i) in 1024ths running 1, 11, 56,
    // 176, 386, 638, 848, 968, 1013, 1023, the quarter 256 is first reached at 4, the half 512 at
    // 5 and three quarters, 768, at 6.
    const auto q = kwartielen(0, 10, [](int32_t i) { return 1 - BinomialAtMost(i, 10, 0.5L); });
    EXPECT_EQ(q[0], 1);  // P(X <= 1) = 11/1024 > 0.0047
    EXPECT_EQ(q[1], 4);
    EXPECT_EQ(q[2], 5);
    EXPECT_EQ(q[3], 6);
    EXPECT_EQ(q[4], 9);
}

TEST(BinomialPage, ProbabilitySteps) {
    // The step gets finer towards 1 as well as towards 0: 0.9995 steps like 0.001. A power of ten
    // takes the finer step, so 0.1 goes down to 0.09 and not to 0. The decimals do not simply
    // follow the step: 0.5 moves by 0.1 but shows two.
    struct { double p, step; int d; } cases[] = {{0.001, 0.0001, 4}, {0.9995, 0.0001, 4}, {0.01, 0.001, 3}, {0.1, 0.01, 2}, {0.5, 0.1, 2}};
    for (auto c : cases) {
        EXPECT_NEAR(double(ProbabilityStep(c.p).step), c.step, 1e-12) << c.p;
        EXPECT_EQ(ProbabilityStep(c.p).decimals, c.d) << c.p;
    }
}

// The arguments are population, subgroup and sample. The mean is 15 * 10 / 30 = 5 and the variance
// 5 * (20 / 30) * (15 / 29) = 1.7241, whose root is 1.3131.
TEST(HypergeometricPage, FiguresCellsAndRefusals) {
    const thyperfigures h = HypergeometricFigures(30, 10, 15, false);
    EXPECT_NEAR(double(h.mean), 5.0, 1e-12);
    EXPECT_NEAR(double(std::sqrt(h.variance)), 1.313064, 1e-6);
    EXPECT_EQ(HypergeometricCell(30, 10, 15, 11, 2), "-");
    // More than 10 hits cannot occur in a subgroup of 10, so the cell shows a dash even in the
    // cumulative column, where the sum would be 1.
    EXPECT_EQ(HypergeometricCell(30, 10, 15, 15, 1), "-");
    EXPECT_EQ(HypergeometricCell(30, 10, 15, 10, 1), "1.0000");
    EXPECT_EQ(HypergeometricCell(30, 10, 15, 0, 3), "1.0000");
    EXPECT_EQ(HypergeometricRefusal(30, 10, 30), "Sample larger or equal to population");
    EXPECT_EQ(HypergeometricRefusal(30, 30, 15), "Subgroup larger or equal to population");
    EXPECT_EQ(HypergeometricRefusal(30, 0, 15), "Size subgroup is zero");
    EXPECT_EQ(HypergeometricRefusal(30, 10, 15), "");
    // The largest probability here is 0.999, and 1.2 times that is 1.1988; the tolerance tells
    // this apart from the 1.2 expected.
    EXPECT_NEAR(double(HypergeometricFigures(1000, 1, 1, false).scale.maximum), 1.2, 1e-12);
}

TEST(PoissonPage, EndAndTable) {
    EXPECT_EQ(PoissonEnd(1, PoissonVerticalRange(1, false)), 10);
    EXPECT_EQ(PoissonTableRows(10), 10);
    const extended M = PoissonVerticalRange(1.1L, false);
    const int32_t K = PoissonEnd(1.1L, M);
    // The axis ends where a probability has dropped to a thousandth of the vertical range.
    EXPECT_LE(PoissonProbability(K, 1.1L), 0.001L * M);
    EXPECT_GT(K, 2);
    EXPECT_TRUE(PoissonAccepted(1000));
    EXPECT_FALSE(PoissonAccepted(1000.5L));
    EXPECT_FALSE(PoissonAccepted(0));
    const int32_t K1000 = PoissonEnd(1000, PoissonVerticalRange(1000, false));
    // For mean 1000 the probabilities near 0 are also far below that thousandth. The end must
    // therefore be found beyond the mean and not in the left tail.
    EXPECT_GT(K1000, 1000);
    EXPECT_GE(PoissonAxisEnd(K1000), K1000);
    EXPECT_GE(PoissonAxisEnd(10), 10);
    EXPECT_EQ(PoissonCell(1, 0, 3), "1");
    EXPECT_EQ(PoissonCell(1, 0, 2), "0.3679");
    EXPECT_DOUBLE_EQ(double(PoissonVerticalRange(3, true)), 1.01);
}

// A standard normal with the single bound -2: P(X <= -2) = 0.0228 and its complement 0.9772. Tests
// change the fields they need and leave the rest at the defaults of the struct.
tnormalinput Start() {
    tnormalinput in;
    in.bound = "-2";
    in.right = "";
    in.mu = "0";
    in.sigma = "1";
    in.p1 = "0.0228";
    in.p2 = "0.9772";
    return in;
}

// The same texts on a Dutch desktop (a decimal comma in the C library), with the separator of the
// program's other numbers; a typed comma reads as a point.
TEST(NormalPage, BoundsAndProbabilities) {
    // The lambda returns nothing, as the ASSERT in it requires. A failed ASSERT leaves this lambda
    // and not the whole test, so the later calls still run.
    auto check = [](const char* point) {
        auto typed = [point](std::string t) {
            for (char& c : t) if (c == '.') c = *point;
            return t;
        };
        tnormalinput in = Start();
        tnormalresult r = berekennormaal(in);
        EXPECT_EQ(r.p1, "0.0228");
        EXPECT_EQ(r.p2, "0.9772");
        in.bound = typed("1.96");
        r = berekennormaal(in);
        EXPECT_EQ(r.p1, "0.9750");
        EXPECT_EQ(r.p2, "0.0250");
        in.twobounds = true;
        in.laatstgewijzigd = 1;
        in.welkeveld = 1;
        // Marks p1 as the field just typed, so the calculation runs from the probability to the
        // bounds. Two tails of 0.05 together lie 1.96 SDs out: 10 - 1.96 * 2 = 6.0801 and 10 +
        // 1.96 * 2 = 13.9199, worked with the unrounded quantile.
        in.kansgewijzigd = true;
        in.p1 = typed("0.05");
        in.mu = "10";
        in.sigma = "2";
        r = berekennormaal(in);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.bound, "6.0801");
        EXPECT_EQ(r.right, "13.9199");
        EXPECT_EQ(r.p2, "0.9500");
        in.p1 = typed("0.05123");  // the complement keeps the typed decimals
        EXPECT_EQ(berekennormaal(in).p2, "0.94877");
        in.p1 = "1";
        r = berekennormaal(in);
        EXPECT_EQ(r.message, NotPossibleText);
        EXPECT_TRUE(r.beep);
    };
    check(".");
    // The plain check has run by now, so a machine without the Dutch locale skips just the
    // remainder. The object has to stay in scope during the two checks below.
    testsupport::DutchLocale dutch;
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    SCOPED_TRACE("nl_NL.UTF-8");
    check(".");
    check(",");
}

// The Poisson and hypergeometric tables give the same texts on a Dutch desktop.
TEST(DistributionPages, TablesDoNotFollowTheCLibrarysDecimalComma) {
    auto cells = [] {
        return std::vector<std::string>{PoissonCell(1, 0, 2), PoissonCell(2.5L, 3, 1), PoissonCell(1, 1, 3),
                                        HypergeometricCell(30, 10, 15, 4, 2), HypergeometricCell(30, 10, 15, 10, 1)};
    };
    const std::vector<std::string> english = cells();
    // Fixed texts, so that a mistake common to both locales shows up too. For instance e^-1 =
    // 0.3679, and P(X >= 1) = 1 - e^-1 = 0.6321 for mean 1.
    EXPECT_EQ(english, (std::vector<std::string>{"0.3679", "0.7576", "0.6321", "0.2274", "1.0000"}));
    testsupport::DutchLocale dutch;
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    EXPECT_EQ(cells(), english);
}

TEST(NormalPage, Refusals) {
    tnormalinput in = Start();
    in.twobounds = true;
    in.right = "-3";
    EXPECT_EQ(berekennormaal(in).message, "Left>Right");
    in = Start();
    in.sigma = "0";
    EXPECT_EQ(berekennormaal(in).message, "Choose sigma>0");
    in = Start();
    in.bound = "abc";
    EXPECT_EQ(berekennormaal(in).message, "abc is not a valid number");
}

TEST(NormalPage, SolveMean) {
    tnormalinput in = Start();
    // Makes the mean the unknown. The tails outside -1 and 1 total 0.31731 when the mean is 0,
    // midway between them, which is also the least they can be with sigma 1; hence 0.2 has no
    // solution.
    in.gezochte = 1;
    in.twobounds = true;
    in.bound = "-1";
    in.right = "1";
    in.welkeveld = 1;
    in.kansgewijzigd = true;
    in.p1 = "0.31731";
    tnormalresult r = berekennormaal(in);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.mu, "0.0000");
    in.p1 = "0.2";
    EXPECT_EQ(berekennormaal(in).message, NotPossibleText);
    // Two means, mirrored around 0, leave 0.5 in the tails; the result is the negative one. It is
    // checked by putting it back into NormalTails, with a tolerance that suits a text of four
    // decimals.
    in.p1 = "0.5";
    r = berekennormaal(in);
    ASSERT_TRUE(r.ok());
    extended mu = 1;
    ASSERT_TRUE(rtl::TryStrToFloat(r.mu, mu)) << r.mu;
    EXPECT_LT(mu, 0);
    EXPECT_NEAR(double(NormalTails(-1, 1, mu, 1)), 0.5, 1e-4);
    in.twobounds = false;
    in.bound = "1.96";
    in.p1 = "0.975";
    EXPECT_EQ(berekennormaal(in).mu, "0.0000");
}

TEST(NormalPage, SolveSigma) {
    tnormalinput in = Start();
    // Makes sigma the unknown, found for one bound as (bound - mean) / quantile. For 0.3 the
    // quantile is about -0.524 while the bound lies above the mean, which would make sigma
    // negative.
    in.gezochte = 2;
    in.welkeveld = 1;
    in.kansgewijzigd = true;
    in.bound = "1";
    in.p1 = "0.3";
    EXPECT_EQ(berekennormaal(in).message, NotPossibleText);  // the quantile is negative
    in.p1 = "0.8413447";
    EXPECT_EQ(berekennormaal(in).sigma, "1.0000");
    in.twobounds = true;
    in.bound = "-1.96";
    in.right = "1.96";
    in.p1 = "0.05";
    EXPECT_EQ(berekennormaal(in).sigma, "1.0000");
    // The mean outside the bounds: the tails are least at s*, where the old formula refused.
    in.bound = "1";
    in.right = "2";
    // With mean 0 the tails outside 1 and 2 tend to 1 for very small and very large sigma. The
    // least value, about 0.8387, lies at s* = sqrt(3 / (2 ln 2)) = 1.471. So 0.845 has a solution
    // on either side, and 1.2082 is the smaller; 0.838 falls just under the minimum.
    in.p1 = "0.845";
    tnormalresult r = berekennormaal(in);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.sigma, "1.2082");
    in.p1 = "0.838";
    EXPECT_EQ(berekennormaal(in).message, NotPossibleText);
    in.p1 = "0.4";
    EXPECT_EQ(berekennormaal(in).message, NotPossibleText);
    // The mean on a bound.
    in.bound = "0";
    in.right = "1";
    in.p1 = "0.8";
    r = berekennormaal(in);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.sigma, "1.9069");
    in.right = "0";
    EXPECT_EQ(berekennormaal(in).message, NotPossibleText);
}

TEST(NormalPage, SwitchingMirrorsTheBound) {
    extended L = 0, R = 0;
    // The mirror of 3 around the mean 1 is 2 * 1 - 3 = -1; the smaller of the two becomes the left
    // bound.
    TwoBoundsFrom(3, 1, L, R);
    EXPECT_DOUBLE_EQ(double(L), -1.0);
    EXPECT_DOUBLE_EQ(double(R), 3.0);
    EXPECT_EQ(NormalAxisDecimals(1), 0);
    EXPECT_EQ(NormalAxisDecimals(0.2L), 1);
    EXPECT_EQ(NormalAxisDecimals(0.0000001L), 7);
}

}  // namespace
}  // namespace stats
