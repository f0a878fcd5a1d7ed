// The simple-regression fits, their texts, the residual list and the tests window's cells, held
// against closed forms and a fixture worked out by hand; t and F from Boost.Math.
#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <limits>

#include "stats/analysis/regression.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/app/numbertext.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"

namespace {

using namespace analysistest;

tregression Fit(const std::vector<double>& xs, const std::vector<double>& ys)
{
    tregression r;
    for (size_t i = 0; i < xs.size(); ++i) r.Add(xs[i], ys[i]);
    r.ComputeFits();
    return r;
}

double D(extended v) { return double(v); }

// The hand fixture: x 1..5, y 2 4 5 4 5. Sxx' = 10, Syy' = 6, Sxy' = 6: b = 0.6, a = 2.2,
// r^2 = 0.6, SSres = 2.4, s^2 = 0.8.
const std::vector<double> HandX{1, 2, 3, 4, 5}, HandY{2, 4, 5, 4, 5};

TEST(RegressionFits, ClosedFormsOfTheFourModels)
{
    // Points on a line y = 1 + 2x: a perfect linear and quadratic fit.
    tregression line = Fit({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    ASSERT_TRUE(line.linearavailable);
    EXPECT_NEAR(D(line.a), 1, 1e-12);
    EXPECT_NEAR(D(line.b), 2, 1e-12);
    EXPECT_NEAR(D(line.r), 1, 1e-12);
    EXPECT_NEAR(D(line.s), 0, 1e-9);
    EXPECT_NEAR(D(line.SSres), 0, 1e-12);
    ASSERT_TRUE(line.quadraticavailable);
    EXPECT_NEAR(D(line.quadratic.R), 1, 1e-9);
    EXPECT_NEAR(D(line.quadratic.c), 0, 1e-9);
    // A falling line gives r = -1.
    EXPECT_NEAR(D(Fit({1, 2, 3, 4}, {8, 6, 4, 2}).r), -1, 1e-12);

    // An exact quadratic y = 1 - 2x + 0.5x^2.
    std::vector<double> qx{0, 1, 2, 3, 4, 5}, qy;
    for (double x : qx) qy.push_back(1 - 2 * x + 0.5 * x * x);
    tregression q = Fit(qx, qy);
    ASSERT_TRUE(q.quadraticavailable);
    EXPECT_NEAR(D(q.quadratic.a), 1, 1e-9);
    EXPECT_NEAR(D(q.quadratic.b), -2, 1e-9);
    EXPECT_NEAR(D(q.quadratic.c), 0.5, 1e-9);
    EXPECT_NEAR(D(q.quadratic.SSres), 0, 1e-9);
    EXPECT_NEAR(D(q.quadratic.R), 1, 1e-9);

    // y = 2 * 3^x: ln y = ln 2 + x ln 3.
    std::vector<double> ex{0, 1, 2, 3, 4}, ey;
    for (double x : ex) ey.push_back(2 * std::pow(3.0, x));
    tregression e = Fit(ex, ey);
    ASSERT_TRUE(e.exponentialavailable);
    EXPECT_NEAR(D(std::exp(e.exponential.A)), 2, 1e-9);
    EXPECT_NEAR(D(std::exp(e.exponential.B)), 3, 1e-9);
    EXPECT_NEAR(D(e.exponential.r), 1, 1e-12);
    // The logarithms' last bits decide the sign of what rounding leaves: never below zero.
    EXPECT_GE(e.exponential.SSres, 0);
    EXPECT_NEAR(D(e.exponential.SSres), 0, 1e-15);
    EXPECT_NEAR(D(e.exponential.s), 0, 1e-8);
    extended fitted;
    ASSERT_TRUE(e.Fitted(ModelExponential, 2.5L, fitted));
    EXPECT_NEAR(D(fitted), 2 * std::pow(3.0, 2.5), 1e-8);

    // y = 5 * x^1.5.
    std::vector<double> px{1, 2, 3, 4, 5}, py;
    for (double x : px) py.push_back(5 * std::pow(x, 1.5));
    tregression p = Fit(px, py);
    ASSERT_TRUE(p.poweravailable);
    EXPECT_NEAR(D(std::exp(p.power.A)), 5, 1e-9);
    EXPECT_NEAR(D(p.power.B), 1.5, 1e-12);
    EXPECT_GE(p.power.SSres, 0);
    EXPECT_NEAR(D(p.power.SSres), 0, 1e-15);
    EXPECT_NEAR(D(p.power.s), 0, 1e-8);
    EXPECT_FALSE(p.Fitted(ModelPower, 0, fitted));
    EXPECT_FALSE(p.Fitted(ModelPower, -1, fitted));
}

// The residual sum of a log fit the way the fit forms it, from its count and sums.
extended LogFitResidual(int32_t count, extended Su, extended Sw, extended Suu, extended Sww, extended Suw)
{
    const extended m = count;
    const extended Suup = Suu - Su * Su / m, Swwp = Sww - Sw * Sw / m, Suwp = Suw - Su * Sw / m;
    const extended r = Suwp / std::sqrt(Suup * Swwp);
    return (1 - r * r) * Swwp;
}

// The log sums of both log models: n, regressor, ln y, their squares and cross product.
struct tlogsums {
    int tregression::*count;
    extended tregression::*su, tregression::*sw, tregression::*suu, tregression::*sww, tregression::*suw;
};
const tlogsums ExponentialSums{&tregression::nE, &tregression::SxE, &tregression::SlyE, &tregression::SxxE,
                               &tregression::Sly2E, &tregression::SxlyE};
const tlogsums PowerSums{&tregression::nP, &tregression::Slx, &tregression::SlyP, &tregression::Slx2,
                         &tregression::Sly2P, &tregression::Slxly};

// A record whose plain sums hold a line and whose log sums hold ln y = 1 + 1.5 u exactly for
// u = 0..4: the sums of exact exponential or power data without an 80-bit logarithm in them.
tregression ExactLogSums(const tlogsums& k)
{
    tregression r = Fit({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    r.*k.count = 5;
    r.*k.su = r.*k.sw = r.*k.suu = r.*k.sww = r.*k.suw = 0;
    for (int u = 0; u < 5; ++u) {
        const extended w = 1 + 1.5L * u;
        r.*k.su += u;
        r.*k.sw += w;
        r.*k.suu += extended(u) * u;
        r.*k.sww += w * w;
        r.*k.suw += u * w;
    }
    return r;
}

extended LogResidual(const tregression& r, const tlogsums& k)
{
    return LogFitResidual(r.*k.count, r.*k.su, r.*k.sw, r.*k.suu, r.*k.sww, r.*k.suw);
}

// Nudges one sum ulp by ulp towards `to` until the residual the fit would form from the sums
// has the sign asked for (below zero, or above it), a hair away from zero.
template <class Residual>
void NudgeUntil(extended& sum, extended to, bool below, Residual residual)
{
    for (int i = 0; i < 64 && (below ? !(residual() < 0) : !(residual() > 0)); ++i) sum = std::nextafter(sum, to);
}

TEST(RegressionFits, ExactDataStayAvailableWhicheverWayTheLastBitFalls)
{
    const extended up = INFINITY, down = -INFINITY;
    // The cross product nudged up until r comes out above 1 and SSres below zero by rounding,
    // or down until SSres is a hair above it: what one processor's logarithm gives where
    // another's gives 0. Either way the fit is perfect, and shown so.
    for (const auto& [model, sums] : {std::pair{ModelExponential, ExponentialSums}, std::pair{ModelPower, PowerSums}}) {
        for (const bool below : {true, false}) {
            tregression r = ExactLogSums(sums);
            NudgeUntil(r.*sums.suw, below ? up : down, below, [&] { return LogResidual(r, sums); });
            const extended hair = LogResidual(r, sums);
            ASSERT_TRUE(below ? hair < 0 : hair > 0) << model;
            ASSERT_LT(std::fabs(hair), 1e-16L) << model;
            r.ComputeFits();
            ASSERT_TRUE(r.Available(model)) << model << below;
            const tlogfit& f = model == ModelPower ? r.power : r.exponential;
            EXPECT_EQ(f.SSres, 0) << model << below;
            EXPECT_EQ(f.s, 0) << model << below;
            EXPECT_EQ(r.StandardError(model), 0) << model << below;
            EXPECT_NEAR(D(f.B), 1.5, 1e-15) << model;
            EXPECT_NEAR(D(f.A), 1, 1e-15) << model;
            // Really inconsistent sums (r = 1.004) are refused, not shown as a perfect fit.
            r.*sums.suw *= 1.001L;
            ASSERT_LT(LogResidual(r, sums), -1e-3L) << model;
            r.ComputeFits();
            EXPECT_FALSE(r.Available(model)) << model;
        }
    }

    // The line: Sxy nudged the same ways.
    auto linear = [](const tregression& r) {
        const extended m = r.n;
        const extended sxyp = r.Sxy - r.Sx * r.Sy / m, syyp = r.Syy - r.Sy * r.Sy / m;
        const extended rr = sxyp / std::sqrt((r.Sxx - r.Sx * r.Sx / m) * syyp);
        return (1 - rr * rr) * syyp;
    };
    for (const bool below : {true, false}) {
        tregression line = Fit({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
        NudgeUntil(line.Sxy, below ? up : down, below, [&] { return linear(line); });
        ASSERT_TRUE(below ? linear(line) < 0 : linear(line) > 0);
        line.ComputeFits();
        ASSERT_TRUE(line.linearavailable) << below;
        EXPECT_EQ(line.SSres, 0) << below;
        EXPECT_EQ(line.s, 0) << below;
        line.Sxy *= 1.01L;
        line.ComputeFits();
        EXPECT_FALSE(line.linearavailable);
    }

    // The parabola: the coefficients do not depend on Syy, so Syy nudged down (up) leaves its
    // residual just below (above) zero.
    std::vector<double> qx{0, 1, 2, 3, 4, 5}, qy;
    for (double x : qx) qy.push_back(1 - 2 * x + 0.5 * x * x);
    for (const bool below : {true, false}) {
        tregression q = Fit(qx, qy);
        auto quadratic = [&] {
            q.ComputeFits();
            return q.Syy - (q.quadratic.a * q.Sy + q.quadratic.b * q.Sxy + q.quadratic.c * q.Sx2y);
        };
        NudgeUntil(q.Syy, below ? down : up, below, quadratic);
        ASSERT_TRUE(below ? quadratic() < 0 : quadratic() > 0);
        ASSERT_TRUE(q.quadraticavailable) << below;
        EXPECT_EQ(q.quadratic.SSres, 0) << below;
        EXPECT_EQ(q.quadratic.s, 0) << below;
        EXPECT_EQ(q.quadratic.R, 1) << below;
        q.Syy *= 1 - 1e-3L;
        q.ComputeFits();
        EXPECT_FALSE(q.quadraticavailable);
    }
}

TEST(RegressionFits, TheHandFixture)
{
    tregression r = Fit(HandX, HandY);
    ASSERT_TRUE(r.linearavailable);
    EXPECT_NEAR(D(r.b), 0.6, 1e-15);
    EXPECT_NEAR(D(r.a), 2.2, 1e-15);
    EXPECT_NEAR(D(r.covariance), 1.2, 1e-15);  // divisor n
    EXPECT_NEAR(D(r.r2), 0.6, 1e-15);
    EXPECT_NEAR(D(r.SSres), 2.4, 1e-14);
    EXPECT_NEAR(D(r.s), std::sqrt(0.8), 1e-14);
    EXPECT_NEAR(D(r.seb), std::sqrt(0.8 / 10), 1e-14);
    EXPECT_NEAR(D(r.sea), std::sqrt(0.8 * 55 / 50), 1e-14);
    // The quadratic fits at least as well as the line.
    ASSERT_TRUE(r.quadraticavailable);
    EXPECT_LE(D(r.quadratic.SSres), 2.4 + 1e-12);
}

TEST(RegressionFits, TooFewOrFlatPairsGiveNoModel)
{
    struct Case {
        const char* what;
        std::vector<double> x, y;
        bool linear, quadratic, exponential, power;
    } cases[] = {
        {"two pairs", {1, 2}, {3, 5}, false, false, false, false},
        {"all x equal", {2, 2, 2, 2}, {1, 2, 3, 4}, false, false, false, false},
        {"all y equal", {1, 2, 3, 4}, {5, 5, 5, 5}, false, false, false, false},
        {"three pairs", {1, 2, 3}, {2, 3, 5}, true, false, true, true},
        {"two pairs with y > 0", {1, 2, 3, 4}, {-1, 2, -3, 4}, true, true, false, false},
        {"four pairs", {1, 2, 3, 4}, {2, 3, 5, 4}, true, true, true, true},
    };
    for (const Case& c : cases) {
        tregression r = Fit(c.x, c.y);
        EXPECT_EQ(r.linearavailable, c.linear) << c.what;
        EXPECT_EQ(r.quadraticavailable, c.quadratic) << c.what;
        EXPECT_EQ(r.exponentialavailable, c.exponential) << c.what;
        EXPECT_EQ(r.poweravailable, c.power) << c.what;
    }
    // Three pairs: s from the divisor n - 2 = 1.
    tregression three = Fit({1, 2, 3}, {2, 3, 5});
    EXPECT_NEAR(D(three.s * three.s), D(three.Syy - three.a * three.Sy - three.b * three.Sxy), 1e-14);
}

TEST(RegressionFits, EquationTexts)
{
    struct Case {
        extended a, b;
        const char* text;
    } linear[] = {{0, -2, " - 2 X"}, {-1.5L, 2, "- 1.5 + 2 X"}, {0, 0, "0"}, {0, 3, "3 X"}, {1.25L, -0.5L, "1.25 - 0.5 X"},
                  {-4, 0, "- 4"}};
    for (const Case& c : linear) EXPECT_EQ(geefregressiestring(c.a, c.b, "X"), c.text) << c.text;
    EXPECT_EQ(geefkwadraatregressie("X", 0, -2, 3), "- 2 X  + 3 X\xB2");
    EXPECT_EQ(geefkwadraatregressie("X", 1, 2, -0.5L), "1 + 2 X - 0.5 X\xB2");
    EXPECT_EQ(geefkwadraatregressie("X", 0, 0, 0), "0");
    EXPECT_EQ(geefkwadraatregressie("X", 0, 0, -1), "- 1 X\xB2");

    std::vector<double> ex{0, 1, 2, 3, 4}, ey;
    for (double x : ex) ey.push_back(2 * std::pow(3.0, x));
    tregression e = Fit(ex, ey);
    const tequation box = ModelEquation(e, ModelExponential, "x", "y", 3, 3, true, true);
    EXPECT_EQ(box.text, " y = 2 * 3");
    EXPECT_EQ(box.exponent, "x");
    tregression flat = Fit({1, 2}, {1, 2});
    EXPECT_EQ(ModelEquation(flat, ModelLinear, "x", "y", 2, 2, false, false).text, "");
}

// A data set whose pairs hold x <= 0 and y <= 0 values, divided by a class variable g.
std::unique_ptr<tsetup> DividedSet(std::vector<double> g)
{
    auto ds = NumericSet({{"x", {-2, -1, 1, 2, 3, 4, 5}}, {"y", {1, 3, -1, 2, 6, 9, 13}}, {"g", g}});
    ApplyDivision(*ds, UnitClasses(*ds, (*ds->variables)[2], 2), nullptr);
    return ds;
}

TEST(RegressionFits, ASubGroupTakesItsPairsAsTheTotalDoes)
{
    // Every pair in class 0: the sub group's fits are the total's, the exponential one too.
    auto ds = DividedSet({0, 0, 0, 0, 0, 0, 0});
    tregressionset set;
    set.Rebuild(*ds);
    ASSERT_TRUE(set.divided);
    ASSERT_EQ(set.groups.size(), 2u);
    set.calculate(*ds, *Var(*ds, "x"), *Var(*ds, "y"));
    set.ComputeFits();
    const tregression& t = set.total;
    const tregression& g = *set.groups[0];
    EXPECT_EQ(t.nE, 6);
    EXPECT_EQ(t.nP, 4);
    EXPECT_EQ(g.nE, t.nE);
    EXPECT_EQ(g.nP, t.nP);
    ASSERT_TRUE(g.exponentialavailable);
    EXPECT_EQ(D(g.exponential.B), D(t.exponential.B));
    EXPECT_EQ(D(g.power.B), D(t.power.B));
    EXPECT_EQ(set.groups[1]->n, 0);
    EXPECT_FALSE(set.groups[1]->linearavailable);
}

TEST(RegressionResiduals, MomentsOrderAndRepeats)
{
    // Four residuals: the moments are computed, but the box needs more than four.
    auto ds = NumericSet({{"x", {1, 2, 3, 4}}, {"y", {2, 5, 5, 9}}});
    const tvariabele& x = *Var(*ds, "x");
    const tvariabele& y = *Var(*ds, "y");
    tregressionset set;
    set.Rebuild(*ds);
    set.calculate(*ds, x, y);
    set.ComputeFits();
    tresidualmoments m = BuildResidualList(*ds, set.total, ModelLinear, x, y);
    ASSERT_EQ(m.count, 4);
    EXPECT_TRUE(m.defined);
    // The moments by their definitions, from the residuals of the fitted line.
    std::vector<double> e;
    for (int i = 0; i < 4; ++i) {
        const extended xi = i + 1, yi = std::vector<double>{2, 5, 5, 9}[size_t(i)];
        e.push_back(double(yi - (set.total.a + set.total.b * xi)));
    }
    double s2 = 0, s3 = 0, s4 = 0;
    for (double v : e) s2 += v * v, s3 += v * v * v, s4 += v * v * v * v;
    const double g1 = std::sqrt(4.0) * s3 / std::pow(s2, 1.5), g2 = 4 * s4 / (s2 * s2) - 3;
    EXPECT_NEAR(D(m.skewness), std::sqrt(12.0) / 2 * g1, 1e-12);
    EXPECT_NEAR(D(m.kurtosis), 3.0 / 2 * (5 * g2 + 6), 1e-12);
    tregressiontests tests;
    tests.record = &set.total;
    tests.dataset = ds.get();
    tests.x = &x;
    tests.y = &y;
    tests.moments = m;
    EXPECT_FALSE(tests.ShowsResiduals());
    // Sorted by residual, each case once, numbered from 1; a second listing is the same.
    auto table = [&] {
        std::vector<std::string> rows;
        for (int r = 1; r <= 4; ++r) rows.push_back(tests.geefcel4(r, 0) + "|" + tests.geefcel4(r, 4));
        return rows;
    };
    const auto first = table();
    for (size_t i = 1; i < set.total.residuals.size(); ++i)
        EXPECT_LE(D(set.total.residuals[i - 1]->extra2()), D(set.total.residuals[i]->extra2()));
    tests.moments = BuildResidualList(*ds, set.total, ModelLinear, x, y);
    EXPECT_EQ(set.total.residuals.size(), 4u);
    EXPECT_EQ(table(), first);

    // All residuals zero: no moments and no standardized residuals.
    auto exact = NumericSet({{"x", {1, 2, 3, 4, 5, 6}}, {"y", {2, 4, 6, 8, 10, 12}}});
    tregressionset line;
    line.Rebuild(*exact);
    line.calculate(*exact, *Var(*exact, "x"), *Var(*exact, "y"));
    line.ComputeFits();
    tests.dataset = exact.get();
    tests.x = Var(*exact, "x");
    tests.y = Var(*exact, "y");
    tests.record = &line.total;
    tests.moments = BuildResidualList(*exact, line.total, ModelLinear, *tests.x, *tests.y);
    EXPECT_TRUE(tests.ShowsResiduals());
    EXPECT_EQ(tests.SkewnessText(), "Skewness ...");
    EXPECT_EQ(tests.KurtosisText(), "Kurtosis ...");
    EXPECT_EQ(tests.geefcel4(1, 5), "...");

    // Three residuals keep the case order.
    auto three = NumericSet({{"x", {1, 2, 3}}, {"y", {5, 1, 4}}});
    tregressionset small;
    small.Rebuild(*three);
    small.calculate(*three, *Var(*three, "x"), *Var(*three, "y"));
    small.ComputeFits();
    BuildResidualList(*three, small.total, ModelLinear, *Var(*three, "x"), *Var(*three, "y"));
    ASSERT_EQ(small.total.residuals.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(small.total.residuals[size_t(i)]->position(), i + 1);
}

class RegressionTestsTexts : public ::testing::Test {
protected:
    void Prepare(int model, const std::vector<double>& xs, const std::vector<double>& ys)
    {
        ds = NumericSet({{"x", xs}, {"y", ys}});
        set.Rebuild(*ds);
        set.calculate(*ds, *Var(*ds, "x"), *Var(*ds, "y"));
        set.ComputeFits();
        tests.model = model;
        tests.record = &set.total;
        tests.dataset = ds.get();
        tests.x = Var(*ds, "x");
        tests.y = Var(*ds, "y");
        tests.moments = BuildResidualList(*ds, set.total, model, *tests.x, *tests.y);
    }
    std::unique_ptr<tsetup> ds;
    tregressionset set;
    tregressiontests tests;
};

TEST_F(RegressionTestsTexts, ParameterAndVarianceTablesOfTheHandFixture)
{
    Prepare(ModelLinear, HandX, HandY);
    namespace bm = boost::math;
    const bm::students_t t3(3);
    const double tb = 0.6 / std::sqrt(0.08), ta = 2.2 / std::sqrt(0.88);
    EXPECT_EQ(tests.geefcel1(0, 3), "T-value");
    EXPECT_EQ(tests.geefcel1(1, 0), "a");
    EXPECT_EQ(tests.geefcel1(2, 1), FormatReal(-1, 0.6L));
    EXPECT_EQ(tests.geefcel1(2, 2), FormatReal(-1, std::sqrt(0.08L)));
    EXPECT_EQ(tests.geefcel1(2, 3), FormatReal(-1, extended(tb)));
    EXPECT_EQ(tests.geefcel1(2, 4), FormatReal(-1, extended(2 * bm::cdf(bm::complement(t3, tb)))));
    EXPECT_EQ(tests.geefcel1(1, 4), FormatReal(6, extended(2 * bm::cdf(bm::complement(t3, ta)))));
    // Model 3.6 on 1, residual 2.4 on 3, total 6 on 4; F = 4.5.
    EXPECT_EQ(tests.geefcel2(1, 1, false), "3.6");
    EXPECT_EQ(tests.geefcel2(2, 2, false), "3");
    EXPECT_EQ(tests.geefcel2(3, 2, false), "4");
    EXPECT_EQ(tests.geefcel2(2, 3, false), "0.8");
    EXPECT_EQ(tests.geefcel2(1, 4, false), "4.5");
    EXPECT_EQ(tests.geefcel2(1, 5, false), FormatReal(6, extended(bm::cdf(bm::complement(bm::fisher_f(1, 3), 4.5)))));
    EXPECT_EQ(tests.geefcel2(0, 1, false), "Sum of\nSquares");
    EXPECT_EQ(tests.geefcel2(0, 1, true), "Sum of");
    EXPECT_EQ(tests.geefcel2(3, 4, false), "");

    // At x0 = 3: fit 4, half-widths t s sqrt(1/5) and t s sqrt(6/5).
    tests.x0 = 3;
    EXPECT_EQ(tests.FittedText(), "4");
    const double t = bm::quantile(bm::complement(t3, 0.025)), s = std::sqrt(0.8);
    EXPECT_EQ(tests.geefcel3(0, 0, 0), "Lower limit 0.95 confidence interval");
    EXPECT_EQ(tests.geefcel3(1, 1, 0), "Upper limit 0.95 prediction interval");
    EXPECT_NEAR(std::stod(tests.geefcel3(0, 0, 1)), 4 - t * s * std::sqrt(0.2), 1e-5);
    EXPECT_NEAR(std::stod(tests.geefcel3(0, 1, 1)), 4 + t * s * std::sqrt(0.2), 1e-5);
    EXPECT_NEAR(std::stod(tests.geefcel3(1, 0, 1)), 4 - t * s * std::sqrt(1.2), 1e-5);
    EXPECT_NEAR(std::stod(tests.geefcel3(1, 1, 1)), 4 + t * s * std::sqrt(1.2), 1e-5);
    // At x0 = 5 the confidence half-width grows with (x0 - 3)^2 / 10.
    tests.x0 = 5;
    EXPECT_NEAR(std::stod(tests.geefcel3(0, 1, 1)), 5.2 + t * s * std::sqrt(0.2 + 0.4), 1e-5);
}

TEST_F(RegressionTestsTexts, LogModelsTestTheirLogParameters)
{
    // ln y = 0.5 + 0.3 x + noise: the exponential model's rows are A and B, not e^A and e^B.
    const std::vector<double> xs{1, 2, 3, 4, 5, 6};
    const std::vector<double> noise{0.05, -0.04, 0.02, -0.06, 0.03, 0.01};
    std::vector<double> ys;
    for (size_t i = 0; i < xs.size(); ++i) ys.push_back(std::exp(0.5 + 0.3 * xs[i] + noise[i]));
    Prepare(ModelExponential, xs, ys);
    const tregression& r = set.total;
    ASSERT_TRUE(r.exponentialavailable);
    // The same fit as the line of ln y on x.
    std::vector<double> ly;
    for (double v : ys) ly.push_back(std::log(v));
    tregression line = Fit(xs, ly);
    EXPECT_NEAR(D(r.exponential.A), D(line.a), 1e-12);
    EXPECT_NEAR(D(r.exponential.seB), D(line.seb), 1e-12);
    namespace bm = boost::math;
    const double tB = D(line.b / line.seb);
    EXPECT_EQ(tests.geefcel1(2, 1), FormatReal(-1, r.exponential.B));
    EXPECT_EQ(tests.geefcel1(2, 4), FormatReal(-1, extended(2 * bm::cdf(bm::complement(bm::students_t(4), tB)))));

    // The power model at x0 <= 0: no fitted value and no limits.
    Prepare(ModelPower, xs, ys);
    tests.x0 = 0;
    EXPECT_EQ(tests.FittedText(), "...");
    EXPECT_EQ(tests.geefcel3(1, 0, 1), "...");
    tests.x0 = 2;
    EXPECT_NE(tests.FittedText(), "...");

    // An unavailable model: empty tables and dots.
    Prepare(ModelQuadratic, {1, 2, 3}, {1, 3, 2});
    EXPECT_EQ(tests.geefcel1(0, 0), "");
    EXPECT_EQ(tests.geefcel2(1, 1, false), "");
    EXPECT_EQ(tests.FittedText(), "...");
    EXPECT_EQ(tests.geefcel3(0, 0, 1), "...");
}

}  // namespace
