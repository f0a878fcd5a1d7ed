// The regression-lines models on a seeded generator: least squares of placed points and their
// texts, the best-line search, simulated lines against what theory says and their data set, the
// residual patterns and regression to the mean.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/modules/regression/regressionlines.h"
#include "stats/modules/regression/residuals.h"
#include "stats/modules/regression/simulatedlines.h"
#include "stats/modules/regression/talentluck.h"

namespace stats {
namespace {

// The braces fill tpunt by position, with x and y third and fourth. The pixel and square fields
// stay zero, so a test that looks at pixels must place them itself.
std::vector<tpunt> Points(std::initializer_list<std::pair<double, double>> xy) {
    std::vector<tpunt> p;
    for (auto [x, y] : xy) p.push_back(tpunt{0, 0, x, y, 0, 0});
    return p;
}

// A picture of 600 by 400 with R = 4, so one unit of y is 400 / 4 = 100 pixels.
tpointsscale Scale() {
    tpointsscale s;
    s.W = 600;
    s.H = 400;
    s.R = 4;
    return s;
}

// A failed fit empties the equation in label2 but leaves label5 as it came in, so the caller must
// hand in the texts now on show.
TEST(RegressionPoints, TooFewPointsOrNoSpreadGiveNoLinesAndKeepTheOtherTexts) {
    struct Case {
        const char* what;
        std::vector<tpunt> points;
    };
    // One point has no spread at all, the vertical has none in x and the horizontal none in y.
    // Each leaves a zero where a slope or r needs a divisor.
    const Case cases[] = {
        {"one point", Points({{1, 1}})},
        {"three on a vertical", Points({{1, 0}, {1, 1}, {1, 2}})},
        {"three on a horizontal", Points({{0, 1}, {1, 1}, {2, 1}})},
    };
    for (const Case& c : cases) {
        // berekenlijn writes into the points it gets, so it works on a copy of the const case.
        std::vector<tpunt> points = c.points;
        tkleinstekwadraten lsq;
        tpointstexts texts;
        texts.label2 = "old";
        texts.label5 = " 0.5000";
        EXPECT_FALSE(berekenlijn(points, Scale(), lsq, texts)) << c.what;
        EXPECT_FALSE(lsq.valid) << c.what;
        EXPECT_EQ(texts.label2, "") << c.what;
        EXPECT_EQ(texts.label5, " 0.5000") << c.what;
    }
}

// The mean is (0, 1), with Sxx = 2, Syy = 0.5 and Sxy = -1. That gives byx = -1 / 2 = -0.5 and r =
// -1 / sqrt(2 * 0.5) = -1. With a perfect fit the three lines fall together and the sum of squares
// is 0.
TEST(RegressionPoints, TwoPointsGiveCoincidingLinesAndTheMinusRule) {
    std::vector<tpunt> points = Points({{-1, 1.5}, {1, 0.5}});
    tkleinstekwadraten lsq;
    tpointstexts texts;
    ASSERT_TRUE(berekenlijn(points, Scale(), lsq, texts));
    EXPECT_NEAR(double(lsq.r), -1, 1e-15);
    EXPECT_NEAR(double(lsq.byx), -0.5, 1e-15);
    // bxy is the x-on-y line's slope as seen in the picture, y against x: 1 / -2 = -0.5. The text
    // in label3 gives the same line solved for x, with slope -2.
    EXPECT_NEAR(double(lsq.bxy), double(lsq.byx), 1e-15);
    EXPECT_NEAR(double(lsq.bc), double(lsq.byx), 1e-15);
    EXPECT_NEAR(double(lsq.ac), double(lsq.ayx), 1e-15);
    // A minus sign stands apart from its number, and a positive number has one space in its place.
    EXPECT_EQ(texts.label5, " - 1.0000");
    EXPECT_EQ(texts.label2, "y = - 0.5000 x + 1.0000");
    EXPECT_EQ(texts.label3, "x = - 2.0000 y + 2.0000");
    EXPECT_EQ(texts.label41, " 1.0000");
    EXPECT_EQ(texts.label10, " 0.0000");
    // The slope comes before the constant, and the constant's sign becomes the operator between
    // the terms.
    EXPECT_EQ(LineEquation("y", "x", 2, -0.25), "y = 2.0000 x - 0.2500");
}

TEST(RegressionPoints, NoCovarianceMakesTheXOnYLineUpright) {
    // Symmetric about x = 1: C = 0 while both spreads are positive.
    std::vector<tpunt> points = Points({{0, 0}, {1, 1}, {2, 0}});
    // The mean is (1, 1/3). Seen as y against x, the x-on-y line would need a division by C = 0,
    // so verticalxy marks it instead, while label3 still reads x = 0 y + 1.
    tkleinstekwadraten lsq;
    tpointstexts texts;
    ASSERT_TRUE(berekenlijn(points, Scale(), lsq, texts));
    EXPECT_TRUE(lsq.verticalxy);
    EXPECT_EQ(texts.label3, "x = 0.0000 y + 1.0000");
    EXPECT_EQ(texts.label2, "y = 0.0000 x + 0.3333");
    EXPECT_TRUE(std::isfinite(double(lsq.bc)));
}

// The fit is y = 0.5 x + 0.5 with residuals -0.5, 1 and -0.5, so the sum of squares is 1.5. The
// middle point's square has a side of 1 * 400 / 4 = 100 pixels.
TEST(RegressionPoints, SquaresSpanTheVerticalResidualAwayFromTheLine) {
    std::vector<tpunt> points = Points({{0, 0}, {1, 2}, {2, 1}});
    const tpointsscale s = Scale();
    // Pixels go in before the fit, because the corners of the squares are checked against them
    // below.
    for (tpunt& p : points) p.px = s.Px(p.x), p.py = s.Py(p.y);
    tkleinstekwadraten lsq;
    tpointstexts texts;
    ASSERT_TRUE(berekenlijn(points, s, lsq, texts));
    extended ss = 0;
    for (const tpunt& p : points) {
        const extended e = p.y - lsq.byx * p.x - lsq.ayx;
        ss += e * e;
        EXPECT_EQ(std::abs(p.py - p.sqy), std::lround(double(std::fabs(e) * s.H / s.R)));
        // A point above a rising line has its square to its left.
        if (e > 0) {
            EXPECT_LT(p.sqx, p.px);
        }
    }
    EXPECT_EQ(texts.label10, rtl::Format(" %.4f", {ss}));
    // The reach is a box, not a circle: 3 pixels off in both directions is a hit, though the
    // distance is about 4.2, while 4 pixels off in one direction is a miss and gives -1.
    EXPECT_EQ(zoekpunt(points, points[1].px + 3, points[1].py - 3, 3), 1);
    EXPECT_EQ(zoekpunt(points, points[1].px + 4, points[1].py, 3), -1);
}

// Position offset1 of the first scrollbar and offset2 of the second give exactly the least-squares
// line. Each step away changes the slope or the constant by 0.01.
TEST(RegressionSearch, SeededSearchesAllowBothSlopesAndTheOffsetsGiveTheLeastSquares) {
    rtl::SetRandSeed(102);
    for (int k = 0; k < 200; ++k) {
        tbestlinesearch s;
        s.preparezoek(600, 400);
        ASSERT_TRUE(s.best.valid);
        // A negative product means the slopes at the two ends of the scrollbar differ in sign, so
        // the user can turn the line both up and down whatever the best slope is.
        EXPECT_LT(s.SlopeAt(0) * s.SlopeAt(100), 0);
        // The picture is R units high with the x axis in its middle, so its edges lie at 0.5 R and
        // these points stay inside them.
        for (const tpunt& p : s.zoekpunten) EXPECT_LT(std::fabs(p.y), 0.4L * s.scale.R);
        EXPECT_GE(s.offset1, 20);
        EXPECT_LE(s.offset1, 79);
        s.position1 = s.offset1;
        s.position2 = s.offset2;
        s.bepaalzoeklijn();
        // Equality is exact here: at the offsets the line must be the fitted one itself, not one
        // rebuilt from rounded steps.
        EXPECT_EQ(s.bh, s.best.byx);
        EXPECT_EQ(s.ah, s.best.ayx);
        // Kept before the loop, because each bepaalzoeklijn overwrites sumsquares.
        const extended least = s.sumsquares;
        for (auto [d1, d2] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            s.position1 = s.offset1 + d1;
            s.position2 = s.offset2 + d2;
            s.bepaalzoeklijn();
            // Strictly greater, since the minimum is unique when x has spread. A shift of 0.01
            // alone adds n * 0.0001 to the sum.
            EXPECT_GT(s.sumsquares, least);
            EXPECT_NEAR(double(s.bh - s.best.byx), 0.01 * d1, 1e-15);
            EXPECT_NEAR(double(s.ah - s.best.ayx), 0.01 * d2, 1e-15);
        }
    }
    tbestlinesearch none;
    EXPECT_EQ(none.SumText(), "....");
    EXPECT_EQ(none.EquationText(), "...");
}

TEST(RegressionSimulation, SeededLinesSpreadAsSigmaOverRootSxx) {
    rtl::SetRandSeed(103);
    tregressionsimulation sim;
    ASSERT_EQ(sim.xwaarden, (std::vector<extended>{-2, -1, 0, 1, 2, 3}));
    extended sum = 0, squares = 0;
    constexpr int n = 2000;
    for (int i = 0; i < n; ++i) {
        const tlijn& l = sim.Step();
        ASSERT_EQ(sim.ywaarden.size(), 6u);
        sum += l.b1;
        squares += l.b1 * l.b1;
    }
    const extended mean = sum / n, sd = std::sqrt((squares - sum * sum / n) / (n - 1));
    EXPECT_NEAR(double(mean), 0.6, 0.005);
    EXPECT_NEAR(double(sd), 0.2 / std::sqrt(17.5), 0.003);
    // Standard errors from the sample's own spread: on average near the model's.
    const tlijn& last = sim.lijnen.back();
    // The line's standard error uses its own s, not the model's sigma.
    EXPECT_NEAR(double(last.sb1), double(last.s / std::sqrt(17.5L)), 1e-12);
}

// With equal positions, one position or none, Sxx is 0 and no line exists. The step must still
// return a line, and its values stay zero instead of becoming NaN.
TEST(RegressionSimulation, DegenerateXPositionsKeepTheZeros) {
    for (std::vector<extended> x : {std::vector<extended>{1, 1, 1}, {2}, {}}) {
        tregressionsimulation sim;
        sim.xwaarden = x;
        const tlijn& l = sim.Step();
        EXPECT_EQ(l.b0, 0);
        EXPECT_EQ(l.b1, 0);
        EXPECT_EQ(l.r, 0);
        EXPECT_EQ(l.s, 0);
    }
    tlijn two;
    // Two points fit exactly and leave n - 2 = 0 degrees of freedom, so s and both errors are set
    // to 0 rather than 0 / 0.
    FitSimulatedLine(two, {0, 1}, {1, 3});
    EXPECT_EQ(two.b1, 2);
    EXPECT_EQ(two.s, 0);
    EXPECT_EQ(two.sb0, 0);
    EXPECT_EQ(two.sb1, 0);
}

// A bytewise comparison also tells -0 from 0. It can be used because a line is six packed values
// of 10 bytes with no padding, as the size of 60 checked further down shows.
bool SameLine(const tlijn& a, const tlijn& b) { return std::memcmp(&a, &b, sizeof(tlijn)) == 0; }

// The list keeps four reals a line and works the standard errors out of s and the positions' factors:
// every line reads back as fitted, over stretches of other positions (three of them, two of them,
// all in one place), and a line whose errors the factors do not give keeps its own.
TEST(RegressionSimulation, TheListGivesBackEveryLineAsFitted) {
    rtl::SetRandSeed(106);
    tregressionsimulation sim;
    std::vector<tlijn> fitted;
    // With 150 lines each, the stretches start at 0, 150, 300, 450 and 600. The last repeats the
    // first one's positions but is not next to it.
    const std::vector<std::vector<extended>> stretches = {
        {-2, -1, 0, 1, 2, 3}, {0.5L, 1.0L / 3, 2.25L}, {1, 4}, {1, 1, 1}, {-2, -1, 0, 1, 2, 3}};
    for (const std::vector<extended>& x : stretches) {
        sim.xwaarden = x;
        for (int i = 0; i < 150; ++i) fitted.push_back(sim.Step());
    }
    ASSERT_EQ(sim.lijnen.size(), fitted.size());
    // Read back only after all lines are in, so a later stretch that disturbed an earlier one
    // would show.
    for (size_t i = 0; i < fitted.size(); ++i) ASSERT_TRUE(SameLine(sim.lijnen[i], fitted[i])) << i;
    EXPECT_NE(fitted[0].sb0, 0);
    EXPECT_EQ(fitted[400].sb0, 0);  // two positions

    // Errors of one's own, written in the middle and at the end, then taken back by the stretch.
    tlijnen& lines = sim.lijnen;
    const extended inf = std::numeric_limits<extended>::infinity();
    lines[200].sb1 = 0.125L;
    lines[lines.size() - 1].sb0 = inf;
    EXPECT_EQ(extended(lines[200].sb1), 0.125L);
    EXPECT_EQ(std::as_const(lines).back().sb0, inf);
    EXPECT_TRUE(SameLine(lines[199], fitted[199]));
    EXPECT_TRUE(SameLine(lines[201], fitted[201]));
    lines[200] = fitted[200];
    EXPECT_TRUE(SameLine(lines[200], fitted[200]));
    // Down into the stretch before: the earlier lines as they were, a new line over other factors.
    for (int i = 0; i < 151; ++i) lines.pop_back();
    // 750 - 151 = 599 lines: the whole fifth stretch is gone and one line of the fourth, whose
    // positions were all equal.
    ASSERT_EQ(lines.size(), 599u);
    EXPECT_TRUE(SameLine(lines.back(), fitted[598]));
    sim.xwaarden = {0, 2, 5, 9};
    const tlijn next = sim.Step();
    EXPECT_TRUE(SameLine(lines.back(), next));
    // Equal positions would give zero here, so a nonzero error shows that the new line uses its
    // own four positions.
    EXPECT_NE(next.sb1, 0);
    lines.clear();
    EXPECT_TRUE(lines.empty());
}

// 190 lines leave ten of the 200 rows and change nothing; 191 leave nine, so 300 are added. In the
// same way 491 lines in 500 rows give 800.
TEST(RegressionSimulation, TheTableGrowsBy300RowsWhenTenAreLeft) {
    EXPECT_EQ(LinesGridRows(0), 200);
    EXPECT_EQ(LinesGridRows(190), 200);
    EXPECT_EQ(LinesGridRows(191), 500);
    EXPECT_EQ(LinesGridRows(491), 800);
    tlijnen lines(1);
    lines[0].b1 = -0.5;
    lines[0].r = 0.5;
    // Row 0 holds the headings, so row 1 shows lines[0], numbered from 1. Column 6 is r squared,
    // worked out as 0.5 * 0.5, and a row past the last line is empty.
    EXPECT_EQ(LinesCellText(lines, 0, 0), "No.");
    EXPECT_EQ(LinesCellText(lines, 3, 0), "sb0");
    EXPECT_EQ(LinesCellText(lines, 0, 1), "1");
    EXPECT_EQ(LinesCellText(lines, 2, 1), "-0.5000");
    EXPECT_EQ(LinesCellText(lines, 6, 1), "0.2500");
    EXPECT_EQ(LinesCellText(lines, 1, 2), "");
}

// Each line becomes a case, in the order of the list. r^2 is not a field of the line but is
// computed for the data set.
TEST(RegressionSimulation, TheLinesBecomeADataSetOfSevenVariablesIn25Classes) {
    rtl::SetRandSeed(104);
    tregressionsimulation sim;
    for (int i = 0; i < 12; ++i) sim.Step();
    std::unique_ptr<tsetup> ds = BuildLinesDataSet(sim.lijnen);
    ASSERT_EQ(ds->variables->Count(), 7);
    const char* names[] = {"b0", "b1", "sb0", "sb1", "r", "r^2", "s"};
    for (int j = 0; j < 7; ++j) {
        tvariabele& v = (*ds->variables)[j];
        EXPECT_EQ(v.name, names[j]);
        EXPECT_EQ(v.kind, KindReal);
        EXPECT_EQ(v.grouping->fixed.count, 25);
    }
    ASSERT_EQ(ds->cases->Count(), 12);
    const tlijn& l = sim.lijnen[5];
    EXPECT_EQ(CaseReal((*ds->variables)[1], (*ds->cases)[5]), l.b1);
    EXPECT_EQ(CaseReal((*ds->variables)[5], (*ds->cases)[5]), l.r * l.r);
}

// simulateresidu draws once, transformresidu applies the settings to that draw and plotregressie
// fits the result. The second pass skips the draw, so both Durbin-Watson sums rest on the same
// random numbers and differ by the dependence alone.
TEST(RegressionResiduals, SeededPatternsShowInTheResiduals) {
    rtl::SetRandSeed(105);
    tresidumodel m;
    extended dw = 0, dependent = 0;
    for (int k = 0; k < 200; ++k) {
        m.settings = {};
        m.simulateresidu();
        m.transformresidu();
        m.plotregressie();
        dw += m.durbinwatson;
        EXPECT_GE(m.ResidualRange(false), 1.1L);
        m.settings.dependence = 100;
        m.transformresidu();
        m.plotregressie();
        dependent += m.durbinwatson;
    }
    // Independent residuals give a Durbin-Watson value near 2, and strong positive dependence
    // pulls it toward 0.
    EXPECT_NEAR(double(dw / 200), 2, 0.15);
    EXPECT_LT(double(dependent / 200), 1);

    // The second argument runs from 0 to 50 with its middle at 25. At full setting the growing
    // weight is 36 times as large at the end as at the start, and the shrinking one mirrors it.
    EXPECT_NEAR(double(tresidumodel::GrowingWeight(100, 50) / tresidumodel::GrowingWeight(100, 0)), 36, 1e-12);
    EXPECT_NEAR(double(tresidumodel::GrowingWeight(100, 25)), 1, 1e-12);
    EXPECT_NEAR(double(tresidumodel::ShrinkingWeight(100, 0) / tresidumodel::ShrinkingWeight(100, 50)), 36, 1e-12);
    // The parabola is zero in the middle and equal at both ends: 25 squared is 625, and 625 / 3.5
    // = 178.57.
    EXPECT_NEAR(double(tresidumodel::QuadraticTerm(100, 0)), 625 / 3.5, 1e-12);
    EXPECT_EQ(tresidumodel::QuadraticTerm(100, 25), 0);
    EXPECT_NEAR(double(tresidumodel::QuadraticTerm(100, 50)), 625 / 3.5, 1e-12);
}

TEST(RegressionResiduals, TheFixedRangeIsKeptAndEqualObservationsAreUndefined) {
    rtl::SetRandSeed(106);
    tresidumodel m;
    m.simulateresidu();
    m.transformresidu();
    m.plotregressie();
    const extended kept = m.ResidualRange(false);
    m.settings.quadratic = 100;
    m.transformresidu();
    m.plotregressie();
    // With true the range from the earlier call comes back, although the quadratic term has
    // enlarged the residuals; with false it is worked out from the present ones.
    EXPECT_EQ(m.ResidualRange(true), kept);
    EXPECT_GT(m.ResidualRange(false), kept);

    // Without sigma and slope all observations are equal. Skewness, kurtosis, Durbin-Watson and r
    // would divide by zero and show dots, while s is a true 0 and the range falls back to its
    // floor of 1.1.
    m.settings = {};
    m.settings.sigma = 0;
    m.settings.beta1 = 0;
    m.transformresidu();
    m.plotregressie();
    EXPECT_FALSE(m.linedefined);
    EXPECT_EQ(m.SkewnessText(), "Skewness ..");
    EXPECT_EQ(m.KurtosisText(), "Kurtosis ..");
    EXPECT_EQ(m.DurbinWatsonText(), "Durbin-Watson ..");
    EXPECT_EQ(m.CorrelationText(), "Correlation coefficient = ..");
    EXPECT_EQ(m.SText(), "s = 0.0000");
    EXPECT_EQ(m.ResidualRange(false), 1.1L);
}

TEST(RegressionToTheMean, TheModelEquationsOfTheDefaults) {
    // r = 10² / (10² + 15²) = 100 / 325 = 0.3077. Both scores have mean 40 + 40 = 80, so the
    // constant is 80 * (1 - 0.3077) = 55.3846.
    auto m = ShowModelEquations(40, 10, 40, 15);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->label20, "r = 0.3077");
    EXPECT_EQ(m->label26, "score2 = 0.3077 score1 + 55.3846");
    EXPECT_EQ(m->label27, "score1 = 0.3077 score2 + 55.3846");
    // If either spread is zero there are no equations, and the result is empty.
    EXPECT_FALSE(ShowModelEquations(40, 0, 40, 15));
    EXPECT_FALSE(ShowModelEquations(40, 10, 40, 0));
}

TEST(RegressionToTheMean, SeededSamplesRegressTowardTheMean) {
    rtl::SetRandSeed(106);
    ttalentluck t;
    extended sumr = 0;
    for (int k = 0; k < 200; ++k) {
        t.regressiegemiddelde();
        sumr += t.r;
        // Row 0 is the lowest group on the first score, row 2 the highest and row 3 the total. The
        // highest group drops on the second score and the lowest rises.
        const tgrouptable& g = t.groups[0];
        EXPECT_LT(g[2].mean2, g[2].mean1);
        EXPECT_GT(g[0].mean2, g[0].mean1);
        EXPECT_EQ(g[3].size, 300);
        EXPECT_EQ(g[3].lower + g[3].higher, 300);
    }
    EXPECT_NEAR(double(sumr / 200), 0.3077, 0.015);
    // Each order lists person indexes by ascending key; equal keys may stand next to each other.
    for (int key = 0; key < 5; ++key)
        for (int i = 1; i < PersonCount; ++i)
            EXPECT_LE(PersonKey(t.personen[size_t(t.orders[size_t(key)][size_t(i - 1)])], key),
                      PersonKey(t.personen[size_t(t.orders[size_t(key)][size_t(i)])], key));
    for (const tscoreperson& p : t.personen) {
        EXPECT_GE(p.talent, 0);
        EXPECT_GE(p.luck1, 0);
    }
    // rank1 is the inverse of the order by score1, counted from 0: the person in the last place
    // has rank 299.
    EXPECT_EQ(t.rank1[size_t(t.orders[KeyScore1][299])], 299);
    EXPECT_EQ(t.largest, std::max(t.personen[size_t(t.orders[KeyScore1][299])].score1,
                                  t.personen[size_t(t.orders[KeyScore2][299])].score2));
}

// Without spread each person scores 40 + 40 = 80, so r has no value, yet the group table still
// counts all 300.
TEST(RegressionToTheMean, EqualScoresLeaveTheStatisticsUndefined) {
    ttalentluck t;
    t.sT = 0;
    t.sL = 0;
    t.regressiegemiddelde();
    EXPECT_FALSE(t.LinesDefined());
    // The hex escape is the single Latin-1 byte of a superscript two, and it ends at the equals
    // sign because that is no hex digit.
    EXPECT_EQ(t.tr, "r = ..      r\xB2= ..");
    EXPECT_EQ(t.personen[7].score1, 80);
    EXPECT_EQ(t.groups[0][3].size, 300);
}

// A line keeps its values in all their 80 bits: what a double would round (a third, a value
// beyond a double's range, the smallest steps of the mantissa) comes back exactly, and the
// stored line fits the same values as a fit in long doubles throughout.
TEST(RegressionSimulation, ALineKeepsItsValuesExactly) {
    // 1e4000 lies far beyond a double's range, tiny is the next value above 1, and 1e-4940 is
    // below the normal range of an 80-bit real.
    const extended third = 1.0L / 3, huge = 1e4000L, tiny = std::nextafter(1.0L, 2.0L);
    for (extended v : {third, -third, huge, -huge, tiny, extended(0), -extended(0), 1e-4940L}) {
        const tpackedreal p(v);
        EXPECT_EQ(extended(p), v);
        // -0 equals 0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(extended(p)), std::signbit(v));
    }
    EXPECT_NE(extended(double(third)), third);  // what 8 bytes would have lost
    EXPECT_EQ(sizeof(tlijn), 60u);
    rtl::SetRandSeed(7);
    tregressionsimulation sim;
    const tlijn& l = sim.Step();
    const std::vector<extended>& x = sim.xwaarden;
    const std::vector<extended>& y = sim.ywaarden;
    extended sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const extended n = extended(x.size());
    // The comparison below is exact, so the order of operations here must match the fit's; an
    // equivalent formula could differ in the last bit.
    const extended b1 = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    EXPECT_EQ(extended(l.b1), b1);
    EXPECT_EQ(extended(l.b0), sy / n - b1 * sx / n);
}

}  // namespace
}  // namespace stats
