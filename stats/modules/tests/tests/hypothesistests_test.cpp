// The four test pages as models (bounds, p-value texts, decisions, notices) and their graphs
// drawn into images.
#include "stats/modules/tests/hypothesistests.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <set>

#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/drawing.h"
#include "stats/modules/tests/hypothesisdraw.h"
#include "stats/numerics/gammanormal.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// Replaces the root markup by the UTF-8 root sign so that expected texts stay readable. The search
// restarts from the front after each replacement, so it ends only because the sign does not
// contain RootField. The argument is a copy; the caller's text is untouched.
std::string Plain(std::string s) {
    for (size_t p; (p = s.find(RootField)) != std::string::npos;) s.replace(p, std::string(RootField).size(), "\xE2\x88\x9A");
    return s;
}

// ------------------------------------------------------------------------------- binomial
TEST(BinomialTest, DefaultsRejectOnTheLeft) {
    tbinomialtest t;
    t.Evaluate();
    EXPECT_FALSE(t.noticeshown);
    EXPECT_EQ(t.binlinks, 5);
    // 21 is n + 1, a count that cannot occur: a left-sided test has no right region.
    EXPECT_EQ(t.binrechts, 21);
    EXPECT_TRUE(t.rejected);
    EXPECT_EQ(t.pvaluetext, "The p-value is  P(X <= 5) = 0.0207");
    EXPECT_EQ(t.significancetext, " Significant ");
    EXPECT_EQ(t.decisiontext, "The null hypothesis is rejected.");
    // n * p0 = 10, and the square root of 20 * 0.5 * 0.5 is 2.24.
    EXPECT_EQ(t.label4, "Mean 10.00");
    EXPECT_EQ(t.label21, "Standard deviation  2.24");
    EXPECT_TRUE(t.label21shown);
    EXPECT_TRUE(t.formulateenabled);
    EXPECT_EQ(t.binn, 20);
    EXPECT_EQ(t.waarneming, 5);
}

// Each row gives a side and a k with the bounds, text and decision they lead to. A left bound of
// -1 or a right bound of n + 1 = 21 stands for no region on that side. With both sides each tail
// gets half of alpha, and 0.0207 still fits in 0.025, so the bounds remain 5 and 15. At k = 10,
// the mean, the doubled tail would exceed 1 and the text gives 1.
TEST(BinomialTest, SidesBoundsAndPValues) {
    struct Case {
        int side;
        const char* k;
        int left, right;
        const char* pvalue;
        bool rejected;
    } cases[] = {
        {RightSide, "15", -1, 15, "The p-value is  P(X >= 15) = 0.0207", true},
        {RightSide, "0", -1, 15, "The p-value is  P(X >= 0) = 1.0000", false},
        {BothSides, "5", 5, 15, "The p-value is  2*P(X <= 5) = 0.0414", true},
        {BothSides, "10", 5, 15, "The p-value is  1", false},
        {BothSides, "14", 5, 15, "The p-value is 2*P(X >= 14) = 0.1153", false},
        {LeftSide, "20", 5, 21, "The p-value is  P(X <= 20) = 1.0000", false},
    };
    for (const Case& c : cases) {
        // A new model per case, because a model can carry its bounds over from an earlier
        // evaluation.
        tbinomialtest t;
        t.side = c.side;
        t.ktext = c.k;
        t.Evaluate();
        EXPECT_EQ(t.binlinks, c.left) << c.side << " " << c.k;
        EXPECT_EQ(t.binrechts, c.right) << c.side << " " << c.k;
        EXPECT_EQ(t.pvaluetext, c.pvalue);
        EXPECT_EQ(t.rejected, c.rejected) << c.side << " " << c.k;
    }
}

// One model goes through a series of bad inputs, so the order matters: several expectations depend
// on what the previous evaluation left behind.
TEST(BinomialTest, NoticesAndKeptBounds) {
    tbinomialtest t;
    // 21 successes out of 20. n and p0 are still good, so the graph can stay while the texts are
    // emptied and the formulate button is disabled.
    t.ktext = "21";
    t.Evaluate();
    EXPECT_TRUE(t.noticeshown);
    EXPECT_EQ(t.notice, "Number of successes exceeds size of sample");
    EXPECT_TRUE(t.graph) << "the graph stays";
    EXPECT_FALSE(t.formulateenabled);
    EXPECT_EQ(t.pvaluetext, "");
    EXPECT_EQ(t.significancetext, "");

    t.ktext = "";
    t.Evaluate();
    EXPECT_EQ(t.notice, "Warning");

    t.ktext = "5";
    // The comma is turned into a point before the number is read, which is why the notice shows
    // 0.4x.
    t.p0text = "0,4x";
    t.Evaluate();
    EXPECT_EQ(t.notice, "0.4x is not a valid number");
    EXPECT_FALSE(t.graph);
    t.p0text = "";
    t.Evaluate();
    EXPECT_EQ(t.notice, "0.4x is not a valid number") << "an empty field leaves the previous message";

    // alpha outside (0, 0.9) keeps the bounds of the last good one.
    t.p0text = "0.5";
    // A right-sided evaluation first leaves the bounds -1 and 15. The left-sided one after it has
    // an alpha of 0.95, and fresh bounds would have put 21 on the right, so finding -1 and 15
    // again shows they were kept.
    t.side = RightSide;
    t.Evaluate();
    EXPECT_EQ(t.binrechts, 15);
    t.alphatext = "0.95";
    t.side = LeftSide;
    t.Evaluate();
    EXPECT_EQ(t.binlinks, -1);
    EXPECT_EQ(t.binrechts, 15);

    tbinomialtest extreme;
    // With n = 20 this p0 gives a mean of only 2; the label then carries a warning instead of the
    // mean, and the standard deviation is hidden.
    extreme.p0text = "0.1";
    extreme.Evaluate();
    EXPECT_EQ(extreme.label4, "Too extreme");
    EXPECT_FALSE(extreme.label21shown);
}

// UpperTail(n, i, p) is P(X >= i), so two neighbouring tails differ by P(X = i). That gives a
// second way to each of the 10001 probabilities at n = 10000, where a direct product of factorials
// and powers would leave the range of the type.
TEST(BinomialTest, PointProbabilitiesAreTheTailDifferencesAndStayCached) {
    for (extended p : {0.5L, 0.03L, 0.9L}) {
        tbinomialtest t;
        t.ntext = "10000";
        t.ktext = "300";
        // p holds the very literal it is compared with, so the equality tests are exact. The text
        // has to name the same number as p, or model and tails would describe different
        // distributions.
        t.p0text = p == 0.5L ? "0.5" : p == 0.03L ? "0.03" : "0.9";
        t.Evaluate();
        const auto& probs = t.Probabilities();
        ASSERT_EQ(probs.size(), 10001u);
        extended sum = 0;
        for (int i = 0; i <= 10000; ++i) {
            const extended diff = tbinomialtest::UpperTail(10000, i, p) - tbinomialtest::UpperTail(10000, i + 1, p);
            // ASSERT stops at the first wrong count instead of reporting thousands. For i = 10000
            // the second tail starts at n + 1 and has to be 0.
            ASSERT_NEAR(double(probs[size_t(i)]), double(diff), 1e-12) << i;
            sum += probs[size_t(i)];
        }
        EXPECT_NEAR(double(sum), 1, 1e-12);
        // The address serves as proof of the cache: a change of k alone must not build the
        // probabilities again. It is compared, not read through.
        const extended* before = probs.data();
        t.ktext = "301";
        t.Evaluate();
        EXPECT_EQ(t.Probabilities().data(), before) << "a new k keeps the probabilities";
    }
    // Boost supplies an independent value for the default n = 20 and p0 = 0.5. The peak is the bar
    // at 10, the most likely count.
    boost::math::binomial_distribution<long double> b(20, 0.5L);
    tbinomialtest t;
    t.Evaluate();
    EXPECT_NEAR(double(t.Probabilities()[7]), double(boost::math::pdf(b, 7.0L)), 1e-15);
    EXPECT_NEAR(double(t.peak), double(boost::math::pdf(b, 10.0L)), 1e-15);
}

// ------------------------------------------------------------------------------- z-test
TEST(ZTest, DefaultsAndSides) {
    tztest t;
    t.Evaluate();
    EXPECT_FALSE(t.rejected);
    // Screen and conclusion carry the same result with different markup for the mean, so each text
    // is compared by itself.
    EXPECT_EQ(t.pwaardescherm, "The p-value is  P( {\\bar X} < 5.70) + P( {\\bar X} > 6.30) = 0.2733");
    EXPECT_EQ(t.pwaardeconclusie, "The p-value is  P( X{\\sub mean} < 5.70) + P(X{\\sub mean} > 6.30) = 0.2733");
    EXPECT_EQ(t.decisiontext, "The null hypothesis is not rejected.");

    t.side = LeftSide;
    t.Evaluate();
    const extended se = 1.5L / std::sqrt(30.0L);
    EXPECT_NEAR(double(t.standaardfout), double(se), 1e-15);
    // 6 - 1.6449 * 0.2739 = 5.5495. The bound on the unused side is MissingReal and not a very
    // large number.
    EXPECT_NEAR(double(t.zlinks), 5.5495, 5e-5);
    EXPECT_NEAR(double(t.zlinks), double(6 - 1.6448536269514722L * se), 1e-9);
    EXPECT_EQ(t.zrechts, MissingReal);
    EXPECT_EQ(t.pwaardescherm, "The p-value is  P( {\\bar X} < 5.7) = 0.1367");

    t.side = RightSide;
    // The comma is accepted as decimal sign. The mean lies 0.6 / 0.2739 = 2.19 standard errors
    // above mu0, which gives 0.0142.
    t.meantext = "6,6";
    t.Evaluate();
    EXPECT_TRUE(t.rejected);
    EXPECT_EQ(t.zlinks, MissingReal);
    EXPECT_EQ(t.pwaardescherm, "The p-value is  P( {\\bar X} > 6,6) = 0.0142") << "the text of the field as typed";
}

TEST(ZTest, AlphaZeroMeanAtMuAndSigmaZero) {
    tztest t;
    // An alpha of 0 would put the critical values at infinity, where nothing can be drawn. The
    // bounds are finite instead, 6.1094 standard errors from mu0: about 7.673 on the right.
    t.alphatext = "0";
    t.Evaluate();
    EXPECT_FALSE(t.failed);
    EXPECT_TRUE(std::isfinite(double(t.zlinks)) && std::isfinite(double(t.zrechts)));
    EXPECT_NEAR(double(t.zrechts - 6), double(6.1094 * t.standaardfout), 1e-3);

    t.alphatext = "0.05";
    // With the mean at mu0 the two tails meet and hold one half each, so the p-value is 1.
    t.meantext = "6";
    t.Evaluate();
    EXPECT_EQ(t.pwaardescherm, "The p-value is  P( {\\bar X} < 6.00) + P( {\\bar X} > 6.00) = 1.0000");

    // A sigma of 0 is answered with a notice before anything fails, and the graph is withdrawn.
    t.sigmatext = "0";
    t.Evaluate();
    EXPECT_TRUE(t.noticeshown);
    EXPECT_EQ(t.notice, "Choose sigma>0");
    EXPECT_FALSE(t.failed);
    EXPECT_FALSE(t.graph);

    // m far outside widens the range symmetrically.
    t.sigmatext = "1.5";
    t.meantext = "10";
    t.Evaluate();
    // The mean 10 lies 4 above mu0 = 6, so the range also reaches 4 below it, to 2.
    EXPECT_NEAR(double(t.xbegin), 2, 1e-15);
    EXPECT_NEAR(double(t.xeind), 10, 1e-15);
}

// ------------------------------------------------------------------------------- t-test
TEST(TTest, DefaultsAndCriticalValues) {
    tttest t;
    t.Evaluate();
    // The literal is split after \x9A because a hexadecimal escape takes in all hex digits that
    // follow; joined, the 5 would become part of the escape.
    EXPECT_EQ(Plain(t.ComputationText()), "t = (20-0) / (7/\xE2\x88\x9A" "5 )=6.3888");
    EXPECT_EQ(t.pvaluetext, "P( abs(t) > 6.3888)  = 0.0031");
    EXPECT_TRUE(t.rejected);
    EXPECT_EQ(Plain(t.StatisticText()), "The test statistic  t = ( \xAEx - 0)/(s/\xE2\x88\x9A" "5)");
    EXPECT_EQ(t.DegreesText(), "has a t-distribution with 4 degrees of freedom");

    t.ntext = "20";
    t.meantext = "2";
    t.Evaluate();
    // 2.093 is the two-sided 5 % point of t with 20 - 1 = 19 degrees of freedom.
    EXPECT_NEAR(double(t.trechts), 2.093, 5e-4);
    EXPECT_NEAR(double(t.tlinks), -2.093, 5e-4);

    t.side = LeftSide;
    // Half of the distribution lies below the median, so the left bound is 0. A search for the
    // critical value has to cope with that result.
    t.alphatext = "0.5";
    t.Evaluate();
    EXPECT_FALSE(t.failed) << "the median of t is 0";
    EXPECT_EQ(t.tlinks, 0);

    t.side = RightSide;
    t.alphatext = "0.05";
    t.meantext = "-1";
    t.Evaluate();
    // The mean lies below mu0, so t is negative and the right tail is more than one half. The
    // expected text is built from the model's own t and the tail for 19 degrees of freedom.
    EXPECT_EQ(t.pvaluetext, rtl::Format("P( t > %.4f)= %.4f", {t.tgetal, StudentTUpperTail(19, t.tgetal)}));
}

// Three ways to stop are kept apart: n = 1 ends quietly without graph or notice, a field that is
// no number gives a notice, and a failure in the computation sets failed without a notice.
TEST(TTest, StopsAndFailures) {
    tttest t;
    t.ntext = "1";
    t.Evaluate();
    EXPECT_FALSE(t.graph);
    EXPECT_FALSE(t.noticeshown);
    t.ntext = "5";
    t.meantext = "";
    // The notice begins with the field's text, so an empty field leaves just the blank in front.
    // The binomial page treats an empty field differently.
    t.Evaluate();
    EXPECT_EQ(t.notice, " is not a valid number");
    t.meantext = "2x";
    t.Evaluate();
    EXPECT_EQ(t.notice, "2x is not a valid number");
    t.meantext = "20";
    // A standard deviation of 0 makes the denominator of t zero.
    t.sdtext = "0";
    t.Evaluate();
    EXPECT_TRUE(t.failed);
    EXPECT_FALSE(t.noticeshown);
    t.sdtext = "7";
    t.alphatext = "2";
    t.Evaluate();
    EXPECT_TRUE(t.failed);
    // An alpha of 2 has no critical value. The failure comes after the graph was started, which
    // graph without complete records.
    EXPECT_TRUE(t.graph && !t.complete) << "drawn so far: axes and curve";
}

// ------------------------------------------------------------------------------- Poisson
TEST(PoissonTest, BoundsAtLambdaTen) {
    struct Case {
        int side;
        int32_t left, right;
    } cases[] = {{LeftSide, 4, tpoissontest::NoRightBound},
                 {RightSide, tpoissontest::NoLeftBound, 16},
                 {BothSides, 3, 18}};
    boost::math::poisson_distribution<long double> p(10);
    for (const Case& c : cases) {
        tpoissontest t;
        t.lambdatext = "10";
        t.side = c.side;
        t.Evaluate();
        EXPECT_EQ(t.poislinks, c.left) << c.side;
        EXPECT_EQ(t.poisrechts, c.right) << c.side;
        const long double a = c.side == BothSides ? 0.025L : 0.05L;
        // Two conditions fix the bound: the tail up to it stays within the level, and one count
        // more exceeds it. A side without a region has nothing to compare.
        if (c.left != tpoissontest::NoLeftBound) {
            EXPECT_LE(boost::math::cdf(p, (long double)c.left), a);
            EXPECT_GT(boost::math::cdf(p, (long double)c.left + 1), a);
        }
        if (c.right != tpoissontest::NoRightBound) {
            // P(X >= r) is 1 - cdf(r - 1), so the bound itself uses right - 1 and the next count
            // inward right - 2.
            EXPECT_LE(1 - boost::math::cdf(p, (long double)c.right - 1), a);
            EXPECT_GT(1 - boost::math::cdf(p, (long double)c.right - 2), a);
        }
    }
}

TEST(PoissonTest, PValuesNoticesAndRefusals) {
    tpoissontest t;
    t.lambdatext = "10.5";
    t.ktext = "10";
    t.Evaluate();
    // At k = 10 and a mean of 10.5 both tails hold more than one half; doubled they would pass 1,
    // so the text gives 1.
    EXPECT_EQ(t.pvaluetext, "The p-value is  1");
    EXPECT_FALSE(t.rejected);
    t.side = LeftSide;
    t.lambdatext = "10";
    t.ktext = "3";
    t.Evaluate();
    EXPECT_EQ(t.pvaluetext, "The p-value is P(X <= 3) = 0.0103");
    EXPECT_TRUE(t.rejected);
    EXPECT_EQ(t.label23, "Mean 10 ");
    // The standard deviation of a Poisson count is the root of its mean: 3.16 for 10.
    EXPECT_EQ(t.label41, "Standard deviation  3.16");
    t.side = BothSides;
    t.ktext = "20";
    t.Evaluate();
    EXPECT_EQ(t.pvaluetext, "The p-value is  2*P(X >= 20) = 0.0069");

    t.lambdatext = "abc";
    t.Evaluate();
    EXPECT_EQ(t.notice, "abc is not a valid number");
    t.lambdatext = "0";
    t.Evaluate();
    EXPECT_EQ(t.notice, "Choose mean>0");
    // 4 is a valid number above 0, so it gets past both notices; the refusal appears in the label
    // of the mean, and the label of the standard deviation is hidden.
    t.lambdatext = "4";
    t.Evaluate();
    EXPECT_EQ(t.label23, "Impossible: Mean > =  10");
    EXPECT_FALSE(t.label41shown);

    // A small mean with P(X = 0) > alpha has no left region: a left-sided test never rejects.
    t.lambdatext = "0.01";
    t.side = LeftSide;
    // P(X = 0) is exp(-0.01) = 0.99. Even the smallest possible count is not rare enough to
    // reject.
    t.ktext = "0";
    t.Evaluate();
    EXPECT_EQ(t.poislinks, tpoissontest::NoLeftBound);
    EXPECT_FALSE(t.rejected);

    t.lambdatext = "10";
    // An alpha of 1 lies outside the open interval that the quantile accepts. Evaluate returns all
    // the same, with the message kept in failure.
    t.alphatext = "1";
    t.Evaluate();
    EXPECT_TRUE(t.failed);
    EXPECT_EQ(t.failure, "Error: argument ZET() niet in <0,1>.");
}

// ------------------------------------------------------------------------------- graphs
struct Graphs : ::testing::Test {
    // Googletest builds a new fixture for each test, so the picture is shared by the drawings
    // within one test but not between tests.
    canvas::tbitmap bitmap{900, 400};
    // Counts pixels of exactly this colour in the columns from x1 up to but not including x2, cut
    // off at the edges of the picture. Blended edge pixels do not count, which is why the tests
    // ask for minimum numbers and not exact areas.
    int Count(canvas::TColor colour, int x1, int x2) {
        const QImage& img = bitmap.Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = std::max(0, x1); x < std::min(img.width(), x2); ++x)
                if (canvas::FromQColor(img.pixelColor(x, y)) == colour) ++n;
        return n;
    }
    bool AllWhite() { return Count(canvas::clWhite, 0, bitmap.Width()) == bitmap.Width() * bitmap.Height(); }
};

// Goes through the sizes where the drawing changes: nothing at n = 1, bars without a marker at n =
// 2, a label on each tenth count at 100 and on each count at 12.
TEST_F(Graphs, BinomialSizes) {
    tbinomialtest t;
    t.ntext = "1";
    t.ktext = "0";
    t.Evaluate();
    ttestpicture p = DrawBinomialTest(t, bitmap);
    EXPECT_TRUE(AllWhite()) << "n = 1 draws no graph";

    t.ntext = "2";
    t.Evaluate();
    p = DrawBinomialTest(t, bitmap);
    EXPECT_FALSE(p.marker);
    EXPECT_GT(Count(canvas::clRed, 0, 900), 100);
    EXPECT_GT(Count(canvas::clBlue, 0, 900), 100);

    t.ntext = "100";
    t.ktext = "40";
    t.Evaluate();
    p = DrawBinomialTest(t, bitmap);
    std::vector<std::string> labels;
    for (const auto& l : p.labels) labels.push_back(l.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    ASSERT_TRUE(p.marker && p.mapped);
    EXPECT_NEAR(double(p.ValueAt(p.lijnx)), 40, 0.5);
    // Bar 0 is centred on the value 0 and reaches half a count to either side, so the chart's left
    // edge stands for -0.5.
    EXPECT_NEAR(double(p.ValueAt(p.chart.Left)), -0.5, 1e-9);

    t.ntext = "12";
    t.ktext = "3";
    t.Evaluate();
    p = DrawBinomialTest(t, bitmap);
    EXPECT_EQ(p.labels.size(), 13u) << "up to 19 every count is labelled";
}

TEST_F(Graphs, TwoSidedColoursOnTheZPage) {
    tztest t;
    t.meantext = "6.5";
    t.Evaluate();
    ttestpicture p = DrawZTest(t, bitmap);
    // pixelbegin is the value at pixel 0 and pixelschaal the value per pixel, so this is the
    // column of mu0 = 6, which separates the two tails.
    const int mid = int((6 - p.pixelbegin) / p.pixelschaal);
    EXPECT_GT(Count(canvas::clRed, p.chart.Left, mid), 50);
    EXPECT_GT(Count(canvas::clRed, mid, p.chart.Right), 50);
    // The mean 6.5 lies above mu0, so with the switch off it is the right tail that keeps its red.
    t.switches.twosidedcolors = false;
    t.Evaluate();
    p = DrawZTest(t, bitmap);
    EXPECT_EQ(Count(canvas::clRed, p.chart.Left, mid), 0) << "one tail only";
    EXPECT_GT(Count(canvas::clRed, mid, p.chart.Right), 50);

    t.switches.twosidedcolors = true;
    t.meantext = "6";
    t.Evaluate();
    p = DrawZTest(t, bitmap);
    EXPECT_GT(Count(canvas::clRed, p.chart.Left, mid), 1000) << "m = mu0: the whole area is red";
    EXPECT_GT(Count(canvas::clRed, mid, p.chart.Right), 1000);

    t.sigmatext = "0";
    t.Evaluate();
    // The same bitmap held a graph a moment ago, so an all-white picture shows that drawing
    // without a graph also clears the old one.
    DrawZTest(t, bitmap);
    EXPECT_TRUE(AllWhite());
}

TEST_F(Graphs, TPageTails) {
    tttest t;
    t.meantext = "3";
    t.Evaluate();
    ttestpicture p = DrawTTest(t, bitmap);
    ASSERT_TRUE(p.marker);
    // The marker sits on a whole pixel, so its value may be off by the width of a pixel or so; two
    // are allowed.
    EXPECT_NEAR(double(p.ValueAt(p.lijnx)), double(t.tgetal), 2 * double(p.pixelschaal));
    const int mid = int(-p.pixelbegin / p.pixelschaal);
    t.switches.twosidedcolors = false;
    t.Evaluate();
    p = DrawTTest(t, bitmap);
    // The range ends two pixels before t = 0, which leaves room for rounding at the centre.
    EXPECT_EQ(Count(canvas::clRed, p.chart.Left, mid - 2), 0);
    EXPECT_GT(Count(canvas::clRed, mid, p.chart.Right), 10);
    // Showing the critical region colours both tails even though twosidedcolors is still off: the
    // switch concerns the p-value.
    t.drawchoice = DrawCriticalRegion;
    t.Evaluate();
    p = DrawTTest(t, bitmap);
    EXPECT_GT(Count(canvas::clRed, p.chart.Left, mid), 10);
    EXPECT_GT(Count(canvas::clRed, mid, p.chart.Right), 10);
}

TEST_F(Graphs, PoissonSmallMeanShowsTenBars) {
    tpoissontest t;
    t.lambdatext = "0.5";
    t.ktext = "2";
    t.Evaluate();
    ttestpicture p = DrawPoissonTest(t, bitmap);
    ASSERT_FALSE(p.labels.empty());
    // Nearly all probability lies at the first few counts here, yet the axis has to run to 10 at
    // least.
    EXPECT_GE(std::stoi(p.labels.back().text), 10);
    EXPECT_EQ(p.labels.front().text, "0");
    EXPECT_TRUE(p.marker);
    EXPECT_NEAR(double(p.ValueAt(p.lijnx)), 2, 0.5);

    // A large mean keeps the drawing short: bars far below it are skipped.
    t.lambdatext = "1000000";
    t.ktext = "1000";
    t.Evaluate();
    p = DrawPoissonTest(t, bitmap);
    EXPECT_GT(Count(canvas::clBlue, 0, 900), 100);
}

// Means in the thousands have more counts than labels fit: they are thinned to what fits, each
// clear of its neighbours, the last count labelled still.
TEST_F(Graphs, PoissonLabelsOfALargeMeanKeepApart) {
    for (const char* mean : {"50", "700", "5000", "15000"}) {
        tpoissontest t;
        t.lambdatext = mean;
        t.ktext = mean;
        t.Evaluate();
        ttestpicture p = DrawPoissonTest(t, bitmap);
        ASSERT_GE(p.labels.size(), 3u) << mean;
        EXPECT_LE(p.labels.size(), 40u) << mean;
        canvas::tcanvas& c = bitmap.Canvas();
        c.Font = ChartFont();
        // Text widths depend on the font, so the chart font and its enlargement are set before
        // measuring. Smaller letters would let labels that touch pass the test.
        tenlargedfont font(c);  // as the labels are drawn
        for (size_t i = 1; i < p.labels.size(); ++i) {
            const auto& a = p.labels[i - 1];
            const auto& b = p.labels[i];
            // Labels are centred on their pixel, so half of each width lies between two
            // neighbours. Widths of 20 and 30 need 25 pixels plus a gap of 2, so 27.
            EXPECT_GE(b.pixel - a.pixel, (c.TextWidth(a.text) + c.TextWidth(b.text)) / 2 + 2)
                << "mean " << mean << ": " << a.text << " and " << b.text;
        }
    }
}

}  // namespace
}  // namespace stats
