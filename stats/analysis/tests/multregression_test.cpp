// Multiple regression held against values solved independently.
#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <limits>

#include "common/messages/messages.h"
#include "stats/analysis/multregression.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/app/numbertext.h"
#include "stats/app/tests/editionswitch.h"
#include "stats/numerics/gammanormal.h"

namespace multregression_test {

using namespace analysistest;
// Runs tmultregression on small data sets and compares its coefficients, sums of squares, table
// texts and residual list with known solutions. Most tests go through Regression, which numbers
// the cases and calls Run; the rounding test calls prepareuitvoer and maakuitvoer itself, to alter
// the cross products in between. Refusals show as computed being false and one message in the
// recording sink, which must exist before the run. Coefficients are read only after computed has
// been found true.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Numbers the cases before Run, since the residual list is sorted by residual and tells its cases
// apart by number. The result points into ds, for its variables and its residualcases, so ds must
// outlive it.
tmultregression Regression(tsetup& ds, const char* y, std::vector<const char*> xs)
{
    tmultregression r;
    r.dependent = Var(ds, y);
    for (const char* x : xs) r.independents.push_back(Var(ds, x));
    tmultregression::NumberCases(ds);
    r.Run(ds);
    return r;
}

TEST(MultipleRegression, AnExactPlaneGivesItsCoefficientsAndNoResidual)
{
    // y = 2 + 3 x1 - x2.
    std::vector<double> x1{1, 2, 3, 4, 5, 6, 7}, x2{3, 1, 4, 1, 5, 9, 2}, y;
    for (size_t i = 0; i < x1.size(); ++i) y.push_back(2 + 3 * x1[i] - x2[i]);
    auto ds = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
    common::trecordingsink sink;
    tmultregression r = Regression(*ds, "y", {"x1", "x2"});
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(double((*r.coefficients)[0]), 2, 1e-9);
    EXPECT_NEAR(double((*r.coefficients)[1]), 3, 1e-9);
    EXPECT_NEAR(double((*r.coefficients)[2]), -1, 1e-9);
    // Compared exactly: the "..." and empty cells below stand for a residual of zero, not for a
    // tiny one that would give huge t and F values.
    EXPECT_EQ(r.ssresidual, 0);
    // The sign stands beside the plus; t without a spread is "...", F and p are empty.
    EXPECT_EQ(r.Equation(), "y = " + FormatReal(-1, (*r.coefficients)[0]) + " + " + FormatReal(-1, (*r.coefficients)[1]) +
                                " x1 + " + FormatReal(-1, (*r.coefficients)[2]) + " x2");
    EXPECT_NE(r.Equation().find(" + -"), std::string::npos);
    EXPECT_EQ(r.geefcel(2, 3), "...");
    EXPECT_EQ(r.geefcel(2, 4), "");
    EXPECT_EQ(r.geefcelvar(1, 4), "");
    EXPECT_EQ(r.geefcelvar(1, 5), "");
    EXPECT_EQ(r.SkewnessText(), "Skewness ...");
    EXPECT_EQ(r.KurtosisText(), "Kurtosis ...");
    EXPECT_EQ(r.ResidualCell(*ds, 1, 4), "...");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(MultipleRegression, RoundingBelowZeroIsNoResidualAndMoreIsRefused)
{
    // The exact plane's sums with Σy² a hair low, as a processor's rounding may leave it:
    // Σy² − b'X'y falls below zero and is a perfect fit; lowered by a thousandth it is refused.
    std::vector<double> x1{1, 2, 3, 4, 5, 6, 7}, x2{3, 1, 4, 1, 5, 9, 2}, y;
    for (size_t i = 0; i < x1.size(); ++i) y.push_back(2 + 3 * x1[i] - x2[i]);
    auto ds = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
    tmultregression r;
    r.dependent = Var(*ds, "y");
    r.independents = {Var(*ds, "x1"), Var(*ds, "x2")};
    tmultregression::NumberCases(*ds);
    // The first factor needs the extended type: as a double, 1 - 1e-17 rounds to 1 and the sum
    // would stay unchanged. Here Σy² is 977, so the second one takes off 0.977, far more than
    // rounding can explain.
    for (const extended lowered : {1e-17L, 1e-3L}) {
        // A new sink for each pass, so the message count starts at zero.
        common::trecordingsink sink;
        // Prepared anew in each pass, so that the second lowering starts from the full sums and
        // not from the lowered ones.
        ASSERT_TRUE(r.prepareuitvoer(*ds));
        (*r.crossproducts)[3][3] *= 1 - lowered;
        const bool done = r.maakuitvoer(*ds);
        // Shows that both passes really come out below zero, so that the two outcomes differ by
        // size and not by sign.
        EXPECT_LT(r.sumy2 - r.bxty, 0) << double(lowered);
        if (lowered < 1e-10L) {
            ASSERT_TRUE(done);
            EXPECT_EQ(r.ssresidual, 0);
            EXPECT_EQ(r.geefcel(2, 3), "...");
            EXPECT_TRUE(sink.messages.empty());
        } else {
            EXPECT_FALSE(done);
            EXPECT_FALSE(r.computed);
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "The calculations could not be done");
        }
    }
}

TEST(MultipleRegression, ANoisyFixtureAgreesWithTheHandSolution)
{
    // Solved in exact fractions: coefficients, standard errors, SSres, SSreg, F, R.
    auto ds = NumericSet({{"x1", {1, 2, 3, 4, 5, 6, 7, 8}},
                          {"x2", {2, 1, 4, 3, 6, 5, 8, 9}},
                          {"y", {3.1, 4.9, 5.2, 8.0, 8.1, 11.2, 10.9, 13.5}}});
    tmultregression r = Regression(*ds, "y", {"x1", "x2"});
    ASSERT_TRUE(r.computed);
    const double b[] = {1.5980392156862746, 2.0044117647058823, -0.5274509803921569};
    const double se[] = {0.387790644557281, 0.2118299418399109, 0.18427460995035855};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(double((*r.coefficients)[i]), b[i], 1e-12);
        EXPECT_NEAR(double((*r.stderrors)[i]), se[i], 1e-12);
        // Two-sided p with n - k - 1 = 8 - 2 - 1 = 5 degrees of freedom. For x1, t is 2.00441 /
        // 0.21183, about 9.46.
        const double p = 2 * boost::math::cdf(boost::math::complement(boost::math::students_t(5), std::fabs(b[i] / se[i])));
        // Row 1 is the constant, so coefficient i stands in row i + 1.
        EXPECT_EQ(r.geefcel(i + 1, 4), FormatReal(6, p));
    }
    EXPECT_NEAR(double(r.ssresidual), 1.2370098039215687, 1e-12);
    EXPECT_NEAR(double(r.ssregression), 89.03174019607843, 1e-10);
    EXPECT_NEAR(double(r.multipler), 0.9931245476742987, 1e-12);
    // F is (89.03174 / 2) / (1.23701 / 5), that is 44.51587 / 0.247402.
    const double f = 179.9333762631266;
    EXPECT_EQ(r.geefcelvar(1, 4), FormatFixed(f, 4));
    EXPECT_EQ(r.geefcelvar(1, 5), FormatFixed(boost::math::cdf(boost::math::complement(boost::math::fisher_f(2, 5), f)), 4));
    EXPECT_EQ(r.geefcelvar(1, 0), "From regression  ");
    EXPECT_EQ(r.geefcelvar(2, 0), "Residual         ");
    EXPECT_EQ(r.geefcelvar(2, 1), "5");
    EXPECT_EQ(r.geefcelvar(3, 1), "7");
    EXPECT_EQ(r.CorrelationLine(), "Multiple Correlation coefficient  " + FormatReal(-1, r.multipler));
    // Residuals ascending, each case keeping its observed value, estimate and residual.
    ASSERT_EQ(r.residualcases.size(), 8u);
    for (size_t i = 1; i < 8; ++i) EXPECT_LE(r.residualcases[i - 1]->extra2(), r.residualcases[i]->extra2());
    // Observed value less estimate less residual must vanish for each case, which fails if sorting
    // parts a residual from its case.
    for (const tpersoon* c : r.residualcases) EXPECT_NEAR(double(c->workvalue() - c->extra1() - c->extra2()), 0, 1e-12);
}

TEST(MultipleRegression, OneIndependentIsTheLinearFit)
{
    std::vector<double> x{1, 2, 4, 5, 7, 8}, y{2.0, 2.9, 5.3, 5.8, 8.4, 8.7};
    auto ds = NumericSet({{"x", x}, {"y", y}});
    tmultregression r = Regression(*ds, "y", {"x"});
    ASSERT_TRUE(r.computed);
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i] / 6, my += y[i] / 6;
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    // The sums are 37.45 and 37.5 about the means, so the slope is about 0.99867 and the constant
    // about 1.02267.
    EXPECT_NEAR(double((*r.coefficients)[1]), sxy / sxx, 1e-12);
    EXPECT_NEAR(double((*r.coefficients)[0]), my - sxy / sxx * mx, 1e-12);
    // The slope's t test and the F test are one test.
    EXPECT_NEAR(std::stod(r.geefcel(2, 4)), double(FisherUpperTail(1, 4, r.msregression / r.msresidual)), 1e-6);
}

TEST(MultipleRegression, CasesNeededAndCasesLeftOut)
{
    common::trecordingsink sink;
    // k = 2 needs 6 complete cases: the fourth case misses x2, so 5 remain.
    std::vector<double> x1{1, 2, 3, 4, 5, 6}, x2{2, 1, 3, NaN, 4, 7}, y{1, 3, 2, 5, 4, 6};
    {
        auto ds = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
        tmultregression r = Regression(*ds, "y", {"x1", "x2"});
        EXPECT_FALSE(r.computed);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Not enough observations");
        EXPECT_EQ(r.Equation(), "");
        EXPECT_EQ(r.geefcel(1, 1), "");
    }
    // A seventh case, complete, brings the usable ones to the six needed; the fourth is still left
    // out.
    x1.push_back(7), x2.push_back(5), y.push_back(8);
    auto ds = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
    tmultregression r = Regression(*ds, "y", {"x1", "x2"});
    ASSERT_TRUE(r.computed);
    // Still the one message of the first run: the sink outlives the block, and the second run adds
    // none.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(r.ncases, 6);
    std::string numbers;
    for (size_t row = 1; row <= r.residualcases.size(); ++row) numbers += r.ResidualCell(*ds, int(row), 0) + " ";
    // Cases keep their place in the data set as their number: 4 is absent and 5 to 7 do not move
    // up. Searching for a digit and a space works only while the numbers have one digit.
    EXPECT_EQ(numbers.find("4 "), std::string::npos);
    for (const char* n : {"1 ", "2 ", "3 ", "5 ", "6 ", "7 "}) EXPECT_NE(numbers.find(n), std::string::npos) << n;
    EXPECT_EQ(r.ResidualHeader(5, 1), "x1");
    EXPECT_EQ(r.ResidualHeader(1, 2), "y");
}

TEST(MultipleRegression, TheClassicTakesEveryCompleteCaseSelectedOrNot)
{
    // y = 1 + 2 x1 + x2 over ten cases, the odd ones unselected: Tabulon has too few.
    std::vector<double> x1{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, x2{4, 1, 5, 9, 2, 6, 5, 3, 5, 8}, y;
    for (size_t i = 0; i < x1.size(); ++i) y.push_back(1 + 2 * x1[i] + x2[i]);
    const struct {
        const editiontest::tnamededition& edition;
        bool computed;
        int ncases;
    } cases[] = {{editiontest::Tabulon(), false, 0}, {editiontest::Older(), true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition.name);
        editiontest::teditionswitch edition(c.edition.edition);
        common::trecordingsink sink;
        auto ds = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
        // Odd indexes are cases 2, 4, 6, 8 and 10. Five selected cases remain, one short of the
        // six that two independents need, so only an edition that ignores the selection can
        // compute.
        for (int i = 1; i < 10; i += 2) (*ds->cases)[i].setselected(false);
        tmultregression r = Regression(*ds, "y", {"x1", "x2"});
        EXPECT_EQ(r.computed, c.computed);
        // A refused run has no coefficients to read.
        if (!c.computed) continue;
        EXPECT_EQ(r.ncases, c.ncases);
        EXPECT_NEAR(double((*r.coefficients)[1]), 2, 1e-9);
        EXPECT_NEAR(double((*r.coefficients)[2]), 1, 1e-9);
        for (const tpersoon& p : *ds->cases) EXPECT_TRUE(p.mark());  // the regression mark, on every case
    }
}

TEST(MultipleRegression, ASingularMatrixStopsTheComputation)
{
    // x2 = 2 x1: the cross products cannot be inverted.
    auto ds = NumericSet({{"x1", {1, 2, 3, 4, 5, 6, 7}}, {"x2", {2, 4, 6, 8, 10, 12, 14}}, {"y", {1, 3, 2, 5, 4, 6, 5}}});
    common::trecordingsink sink;
    tmultregression r = Regression(*ds, "y", {"x1", "x2"});
    EXPECT_FALSE(r.computed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The calculations could not be done");
    // After a failed run the residual list is empty and the table cells give empty text, so they
    // can be asked for without a check of computed.
    EXPECT_TRUE(r.residualcases.empty());
    EXPECT_EQ(r.geefcelvar(1, 2), "");
}

}  // namespace multregression_test
