// The second-order solver: the three methods stepping in x and in y, runs and their records.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/diffeq/secondorder.h"

namespace graphing::secondorder {
namespace {

class SecondOrder : public ::testing::Test {
protected:
    std::unique_ptr<tsecdvobject> model = tsecdvobject::Create();
    std::unique_ptr<tfunctie> Equation(const std::string& text) {
        auto f = CreateFunctieFromText(text, nullptr);
        const std::string keep = model->axes->yname;
        model->axes->yname.clear();
        EXPECT_TRUE(CompileForAxes(*f, *model->axes, false)) << text;
        model->axes->yname = keep;
        return f;
    }
    // Steps from start in Best X; the largest |y| of each period of 2 pi.
    std::vector<double> Amplitudes(const tfunctie& f, int32_t methode, int periods) {
        trun run;
        EXPECT_TRUE(run.Start(f, {0.1L, methode, true}, {0, 0, 1}, true));
        std::vector<double> peaks(size_t(periods), 0.0);
        tstate n;
        while (run.current.x < 2 * M_PI * periods - 1e-9) {
            EXPECT_TRUE(run.Step(f, n));
            const auto k = size_t(double(n.x) / (2 * M_PI));
            if (k < peaks.size()) peaks[k] = std::max(peaks[k], std::fabs(double(n.y)));
        }
        return peaks;
    }
};

TEST_F(SecondOrder, HarmonicOscillatorRungeKuttaFollowsSineEulerGrows) {
    auto f = Equation("-y");
    trun run;
    ASSERT_TRUE(run.Start(*f, {0.1L, RungeKutta, true}, {0, 0, 1}, true));
    tstate n;
    for (int i = 0; i < 63; ++i) {
        ASSERT_TRUE(run.Step(*f, n));
        EXPECT_NEAR(double(n.x), (i + 1) * 0.1, 1e-12);
        EXPECT_NEAR(double(n.y), std::sin(double(n.x)), 1e-5) << i;
        EXPECT_NEAR(double(n.v), std::cos(double(n.x)), 1e-5) << i;
    }
    const auto euler = Amplitudes(*f, Euler, 3);
    EXPECT_NEAR(euler[0], 1.27, 0.02);
    EXPECT_NEAR(euler[1], 1.73, 0.03);
    EXPECT_NEAR(euler[2], 2.37, 0.04);
    const auto predictor = Amplitudes(*f, EulerPredictor, 3);
    EXPECT_NEAR(predictor[2], 1.0, 0.02);
}

TEST_F(SecondOrder, SlopeOfOneStepsInYAndFlagsFollowTheStep) {
    auto zero = Equation("0");
    // y' = 1 exactly steps in y: downwards here, so x goes back too.
    bool xs = true, ys = false;
    tstate n;
    ASSERT_TRUE(berekenvolgendepunt(*zero, {0.5L, Euler, false}, {0, 0, 1}, xs, ys, n));
    EXPECT_EQ(double(n.y), -0.5);
    EXPECT_EQ(double(n.x), -0.5);
    EXPECT_FALSE(xs);
    // Best X steps in x and leaves the flags.
    xs = true, ys = false;
    ASSERT_TRUE(berekenvolgendepunt(*zero, {0.5L, Euler, true}, {0, 0, 1}, xs, ys, n));
    EXPECT_EQ(double(n.x), 0.5);
    EXPECT_EQ(double(n.y), 0.5);
    EXPECT_TRUE(xs);
    EXPECT_FALSE(ys);
    // A negative step runs the other way.
    xs = ys = true;
    ASSERT_TRUE(berekenvolgendepunt(*zero, {-0.1L, RungeKutta, true}, {0, 0, 0.5L}, xs, ys, n));
    EXPECT_NEAR(double(n.x), -0.1, 1e-15);
}

TEST_F(SecondOrder, CurveThroughVerticalTangentTurnsBackInX) {
    // x = -y^2 just past its vertical tangent at the origin: on the lower branch y' = 1/(2 sqrt(-x))
    // and y'' = 2 y'^3; the curve goes down and back to the left.
    auto f = Equation("2*y'^3");
    for (int32_t methode : {Euler, EulerPredictor, RungeKutta}) {
        const tstepsettings st{0.01L, methode, false};
        bool xs = true, ys = false;  // it came from the upper branch, rightwards and down
        tstate s{-0.01L, -0.1L, 5}, n;
        bool steppedinx = false;
        for (int i = 0; i < 150; ++i) {
            ASSERT_TRUE(berekenvolgendepunt(*f, st, s, xs, ys, n)) << methode << " " << i;
            EXPECT_LT(n.x, s.x) << "a jump forward at " << i;
            EXPECT_LT(n.y, s.y);
            if (std::fabs(s.v) < 1) steppedinx = true;
            EXPECT_FALSE(xs);
            s = n;
        }
        EXPECT_TRUE(steppedinx);
        EXPECT_LT(double(s.x), -0.3);
        EXPECT_NEAR(double(s.x), -double(s.y * s.y), methode == Euler ? 0.05 : 1e-3);
    }
}

TEST_F(SecondOrder, FailuresOfTheStep) {
    auto f = Equation("1/y'");
    bool xs = true, ys = true;
    tstate n{7, 7, 7};
    // f undefined.
    EXPECT_FALSE(berekenvolgendepunt(*f, {0.1L, RungeKutta, true}, {0, 0, 0}, xs, ys, n));
    EXPECT_EQ(double(n.x), 7);
    // A stage slope that vanishes while stepping in y.
    auto g = Equation("-4");
    xs = ys = true;
    EXPECT_FALSE(berekenvolgendepunt(*g, {0.5L, RungeKutta, false}, {0, 0, 1}, xs, ys, n));
    // A state that overflows.
    auto zero = Equation("0");
    EXPECT_FALSE(berekenvolgendepunt(*zero, {1e100L, Euler, true}, {0, 0, 1e4900L}, xs, ys, n));
    EXPECT_TRUE(xs && ys);
}

TEST_F(SecondOrder, RunsAlternateDirectionAndRecordsReplayToTheFailedStep) {
    auto f = Equation("sqrt(1-x)+1/x");
    trun run;
    tstate start{0, 2, 1};
    bool vooruit = true;
    // Undefined at the start: nothing happens.
    EXPECT_FALSE(run.Start(*f, {0.1L, RungeKutta, true}, start, vooruit));
    EXPECT_FALSE(run.bezig);
    run.End(start, vooruit);
    EXPECT_TRUE(vooruit);
    EXPECT_EQ(double(start.x), 0);

    start = {0.75L, 2, 1};
    ASSERT_TRUE(run.Start(*f, {0.1L, RungeKutta, true}, start, vooruit));
    tstate n;
    EXPECT_TRUE(run.Step(*f, n));
    EXPECT_TRUE(run.Step(*f, n));
    EXPECT_FALSE(run.Step(*f, n));  // reaches past x = 1
    EXPECT_FALSE(run.bezig);
    const tsolve record = run.huidigeoplossing;
    EXPECT_EQ(record.aantalstappen, 3);
    EXPECT_EQ(ReplayRun(*f, record).size(), 3u);
    EXPECT_NEAR(double(ReplayRun(*f, record).back().x), 0.95, 1e-15);
    tstate moved = n;
    run.End(moved, vooruit);
    EXPECT_EQ(double(moved.x), double(start.x));
    EXPECT_FALSE(vooruit);
    run.End(moved, vooruit);  // a second end changes nothing
    EXPECT_FALSE(vooruit);

    // The second run goes back from the same start; a falling start slope runs y the other way.
    ASSERT_TRUE(run.Start(*f, {0.1L, RungeKutta, false}, {0.75L, 2, -0.5L}, vooruit));
    EXPECT_FALSE(run.xvooruit);
    EXPECT_TRUE(run.yvooruit);
    EXPECT_EQ(run.huidigeoplossing.stapmodus, BestXOrY);
    ASSERT_TRUE(run.Step(*f, n));
    EXPECT_NEAR(double(n.x), 0.65, 1e-15);
    run.End(moved, vooruit);
    EXPECT_TRUE(vooruit);
    EXPECT_EQ(ReplayRun(*f, run.huidigeoplossing).back().x, n.x);
}

// A replay prepares the equation once; its states are those of the steps that evaluate it each
// time, to the last bit, for every method and step mode, up to the step that fails, also for
// equations the prepared code leaves to the evaluator.
TEST_F(SecondOrder, ReplayGivesTheStatesOfTheEvaluatedSteps) {
    const char* equations[] = {"-y", "-y-y'/5", "x-y^2/4+y'", "sin(x)*y-y'^3", "1/(1-x)", "sqrt(y)",
                               "if(x>0;y;-y')", "e^(x*y')"};
    for (const char* text : equations) {
        auto f = Equation(text);
        for (int32_t methode : {Euler, EulerPredictor, RungeKutta})
            for (bool bestex : {true, false})
                for (bool xvooruit : {true, false}) {
                    tsolve run;
                    run.xbegin = 0.25L;
                    run.ybegin = 0.5L;
                    run.hellingbegin = -1.5L;
                    run.methode = methode;
                    run.aantalstappen = 300;
                    run.rekenstap = 0.05L;
                    run.bestex = bestex;
                    run.xvooruit = xvooruit;
                    run.yvooruit = !xvooruit;
                    const tstepsettings st{run.rekenstap, run.methode, run.bestex};
                    bool xs = run.xvooruit, ys = run.yvooruit;
                    std::vector<tstate> expected{{run.xbegin, run.ybegin, run.hellingbegin}};
                    for (int i = 0; i < run.aantalstappen; ++i) {
                        tstate n;
                        if (!berekenvolgendepunt(*f, st, expected.back(), xs, ys, n)) break;
                        expected.push_back(n);
                    }
                    const auto replayed = ReplayRun(*f, run);
                    ASSERT_EQ(replayed.size(), expected.size()) << text << " " << methode << bestex << xvooruit;
                    for (size_t i = 0; i < expected.size(); ++i) {
                        ASSERT_EQ(replayed[i].x, expected[i].x) << text << " " << methode << bestex << " " << i;
                        ASSERT_EQ(replayed[i].y, expected[i].y) << text << " " << methode << bestex << " " << i;
                        ASSERT_EQ(replayed[i].v, expected[i].v) << text << " " << methode << bestex << " " << i;
                    }
                }
    }
}

}  // namespace
}  // namespace graphing::secondorder
