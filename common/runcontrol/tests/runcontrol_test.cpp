// The run bar's rules on a fake clock: the step and experiment patterns, keys, the maximum, the
// finished step on a change of mode, both catch-up rules, the falling-sample pacer and turbo.
#include "common/runcontrol/runcontrol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/runcontrol/profiles.h"
#include "platform/rtl/rtl.h"

namespace common {
namespace {

// A window without a screen: counts its steps, draws and finished animations.
struct tfakewindow {
    int64_t t = 100000;
    int steps = 0, drawn = 0, undrawn = 0, afronden = 0, taken = 0, starts = 0, stops = 0;
    int draws = 0, begun = 0, finished = 0;
    bool refuse = false;
    std::vector<int> stepmarks;  // the run's step count at each step
    SimulationRunControl c;

    explicit tfakewindow(trunprofile p, bool animated = false)
        : c(std::move(p), {}, [this] { return t; }) {
        trunactions& a = c.actions();
        a.canstart = [this] { return !refuse; };
        a.onstart = [this] { ++starts; };
        a.onstop = [this] { ++stops; };
        a.step = [this](bool draw) {
            ++steps;
            (draw ? drawn : undrawn) += 1;
            taken += c.TakeOwed();
            stepmarks.push_back(c.stepcount);
        };
        if (animated) a.afrondenstap = [this] { ++afronden; };
        a.beginexperiment = [this] { ++begun; };
        a.draw = [this] { ++draws; };
        a.finishexperiment = [this] { ++finished; };
    }
    char Key(char k) {
        c.FormKeyPress(k);
        return k;
    }
};

// ----------------------------------------------------------------------------- step pattern

TEST(StepPattern, StartNextPauseAndModes) {
    tfakewindow w(OverbookingRunProfile());
    EXPECT_FALSE(w.c.bar().next);
    w.c.onderbreken(StateWaiting);  // outside a run Next stays off
    EXPECT_FALSE(w.c.bar().next);
    ASSERT_TRUE(w.c.startsimuleren());
    EXPECT_EQ(w.steps, 1);  // this window steps before the clock is applied
    EXPECT_EQ(w.c.runstate(), StateWaiting);
    EXPECT_EQ(w.c.bar().nexthint, "Next");
    EXPECT_TRUE(w.c.bar().next && !w.c.bar().interrupt && w.c.bar().stop && !w.c.bar().start);
    EXPECT_FALSE(w.c.timer1().enabled);
    w.c.onderbrbuttonClick();
    w.c.onderbrbuttonClick();
    EXPECT_EQ(w.steps, 3);
    w.c.SpeedButton0Click(ModeStep);  // the pressed Step button takes a step
    EXPECT_EQ(w.steps, 4);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_TRUE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.timer1().interval, 500);
    EXPECT_EQ(w.c.bar().down, ModeNormal);
    w.c.Timer1Timer();
    EXPECT_EQ(w.steps, 5);
    w.c.SpeedButton0Click(ModeNormal);  // pauses
    EXPECT_EQ(w.c.runstate(), StatePaused);
    EXPECT_EQ(w.c.bar().nexthint, "Continue");
    w.c.Timer1Timer();
    EXPECT_EQ(w.steps, 5);
    w.c.SpeedButton0Click(ModeNormal);  // continues
    EXPECT_EQ(w.c.runstate(), StateRunning);
    w.c.SpeedButton0Click(ModeNormal);
    w.c.SpeedButton0Click(ModeFast);  // another mode while paused resumes
    EXPECT_EQ(w.c.runstate(), StateRunning);
    EXPECT_EQ(w.c.timer1().interval, 50);
    w.c.SpeedButton0Click(ModeStep);  // mode 0 in a run stops the clock
    EXPECT_FALSE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.runstate(), StateWaiting);
    w.c.stopsimuleren();
    EXPECT_FALSE(w.c.bar().stop || w.c.bar().interrupt || w.c.bar().next);
    EXPECT_TRUE(w.c.bar().start);
}

TEST(StepPattern, KeysDuringARunOnly) {
    tfakewindow w(OverbookingRunProfile());
    for (char k : {'3', ' ', '.', ',', '1', char(27)}) EXPECT_EQ(w.Key(k), k) << "passes while no run goes";
    w.c.startsimuleren();
    EXPECT_EQ(w.Key('3'), 0);
    EXPECT_EQ(w.c.speedmode(), ModeFast);
    EXPECT_EQ(w.c.bar().down, ModeFast);  // the pressed look follows the key
    const int steps = w.steps;
    EXPECT_EQ(w.Key('.'), 0);  // faster than Fast: consumed, nothing changes
    EXPECT_EQ(w.c.speedmode(), ModeFast);
    EXPECT_EQ(w.Key(','), 0);
    EXPECT_EQ(w.Key(','), 0);
    EXPECT_EQ(w.c.speedmode(), ModeStep);
    EXPECT_EQ(w.Key(','), 0);  // slower than Step: consumed, nothing changes
    EXPECT_EQ(w.c.speedmode(), ModeStep);
    EXPECT_EQ(w.steps, steps);
    EXPECT_EQ(w.Key(' '), 0);  // Next
    EXPECT_EQ(w.steps, steps + 1);
    EXPECT_EQ(w.Key('x'), 'x');
    // Stop during a pause, then Start: the new run is not paused.
    w.Key('2');
    w.Key(' ');
    ASSERT_EQ(w.c.runstate(), StatePaused);
    EXPECT_EQ(w.Key(char(27)), 0);
    EXPECT_FALSE(w.c.running());
    w.c.startsimuleren();
    EXPECT_EQ(w.c.runstate(), StateRunning);
}

// The randomisation test's values: Start in mode 0 waits at "0", a timed Start steps at once,
// keys leave the pressed look, the maximum stops the run.
TEST(ResamplingRun, RandomisationTestValues) {
    tfakewindow w(RandomTestRunProfile(), true);
    EXPECT_EQ(w.c.bar().down, ModeStep);
    w.c.startsimuleren();
    EXPECT_EQ(w.steps, 0);
    EXPECT_EQ(w.c.stepcount, 0);
    EXPECT_EQ(w.c.bar().nexthint, "Next");
    EXPECT_EQ(w.Key('3'), 0);
    EXPECT_EQ(w.c.speedmode(), ModeFast);
    EXPECT_EQ(w.c.bar().down, ModeStep);  // the first button keeps its look
    EXPECT_EQ(w.afronden, 1);             // the change of mode finished the step under way, once
    EXPECT_EQ(w.c.timer1().interval, 5);
    w.c.stopsimuleren();
    EXPECT_TRUE(w.c.timer1().enabled);  // left on; its ticks do nothing
    w.c.Timer1Timer();
    EXPECT_EQ(w.steps, 0);

    tfakewindow timed(RandomTestRunProfile());
    timed.c.SpeedButton0Click(ModeNormal);
    timed.c.startsimuleren();
    EXPECT_EQ(timed.steps, 1);

    struct tcase {
        int maximum, ticks, steps;
        bool running;
    };
    for (const tcase& k : {tcase{20, 30, 20, false}, tcase{0, 30, 31, true}, tcase{1, 5, 1, false}}) {
        tfakewindow m(RandomTestRunProfile());
        m.c.maximum = k.maximum;
        m.c.SpeedButton0Click(ModeFast);
        m.c.startsimuleren();
        for (int i = 0; i < k.ticks; ++i) m.c.Timer1Timer();
        EXPECT_EQ(m.c.stepcount, k.steps) << k.maximum;
        EXPECT_EQ(m.c.running(), k.running) << k.maximum;
    }
}

// The active speed button pauses, resumes and steps as Interrupt does, without finishing the
// animated step; only a change of mode finishes it.
TEST(ResamplingRun, ActiveButtonLeavesTheAnimation) {
    tfakewindow w(RandomTestRunProfile(), true);
    w.c.SpeedButton0Click(ModeNormal);
    w.c.startsimuleren();
    w.c.SetTimer2(true, 100);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_EQ(w.c.runstate(), StatePaused);
    EXPECT_TRUE(w.c.timer2().enabled);
    EXPECT_EQ(w.afronden, 0);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_EQ(w.c.runstate(), StateRunning);
    w.c.SpeedButton0Click(ModeFast);
    EXPECT_EQ(w.afronden, 1);
    EXPECT_FALSE(w.c.timer2().enabled);
    w.c.stopsimuleren();
    EXPECT_EQ(w.afronden, 2);  // Stop finishes the step under way too
}

// ----------------------------------------------------------------------------- experiments

TEST(ExperimentPattern, StepAnimatesThenWaitsForNext) {
    tfakewindow w(CoinRunProfile());
    w.c.drawsperexperiment = 4;
    w.c.startsimuleren();
    EXPECT_EQ(w.draws, 1);  // the first draw at once
    EXPECT_TRUE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.timer1().interval, 10);
    for (int i = 0; i < 6; ++i) w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 4);
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.c.runstate(), StateWaiting);
    EXPECT_TRUE(w.c.bar().next);
    EXPECT_EQ(w.c.bar().nexthint, "Next");
    w.c.onderbrbuttonClick();  // Next: the next experiment, draw by draw
    EXPECT_EQ(w.begun, 2);
    EXPECT_EQ(w.c.experimentcounter, 1);
    EXPECT_EQ(w.draws, 5);
    EXPECT_EQ(w.c.runstate(), StateRunning);
    w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 6);
}

// The dice window: the end of a Step experiment pauses (Continue, not Next); an experiment of
// no draws makes one draw in Step mode and never ends, and none in a timed mode.
TEST(ExperimentPattern, DiceEndPausesAndAnEmptyExperiment) {
    tfakewindow w(DiceRunProfile());
    w.c.drawsperexperiment = 1;
    w.c.startsimuleren();
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.c.runstate(), StatePaused);
    EXPECT_FALSE(w.c.bar().interrupt);
    EXPECT_EQ(w.c.bar().nexthint, "Continue");
    w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 1);
    w.c.onderbrbuttonClick();  // Continue: the next experiment with its first draw, ending paused
    EXPECT_EQ(w.draws, 2);
    EXPECT_EQ(w.finished, 2);
    EXPECT_EQ(w.c.runstate(), StatePaused);
    w.c.stopsimuleren();

    w.c.drawsperexperiment = 0;
    w.c.drawcounter = 0;
    w.c.startsimuleren();
    for (int i = 0; i < 3; ++i) w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 3);
    EXPECT_EQ(w.finished, 2);
    EXPECT_EQ(w.c.runstate(), StateRunning);
    w.c.stopsimuleren();
    w.c.SpeedButton0Click(ModeFast);
    w.c.drawcounter = 0;
    w.c.startsimuleren();
    w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 3);
}

TEST(ExperimentPattern, SmokingEndOffersContinueInStateZero) {
    tfakewindow w(SmokingRunProfile());
    w.c.drawsperexperiment = 3;
    w.c.startsimuleren();
    EXPECT_EQ(w.draws, 1);
    w.c.Timer1Timer();
    w.c.Timer1Timer();
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.c.runstate(), StateRunning);
    EXPECT_FALSE(w.c.bar().interrupt);
    EXPECT_TRUE(w.c.bar().next);
    EXPECT_EQ(w.c.bar().nexthint, "Continue");
    w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 3) << "the clock draws nothing more";
    w.c.onderbrbuttonClick();  // Continue begins the next experiment
    EXPECT_EQ(w.begun, 2);
    EXPECT_EQ(w.draws, 4);
    EXPECT_TRUE(w.c.bar().interrupt);
    EXPECT_FALSE(w.c.bar().next);
    w.c.stopsimuleren();
    EXPECT_FALSE(w.c.bar().next);
}

TEST(ExperimentPattern, StepToNormalMidExperiment) {
    struct tcase {
        trunprofile profile;
        int drawsatswitch, drawsaftertick, finished;
    };
    // The coin window finishes the experiment at once (the tick makes the next whole one);
    // randomized response finishes it at the next tick.
    for (const tcase& k : {tcase{CoinRunProfile(), 10, 20, 2}, tcase{RandomizedResponseRunProfile(), 3, 10, 1}}) {
        tfakewindow w(k.profile);
        w.c.drawsperexperiment = 10;
        w.c.startsimuleren();
        w.c.Timer1Timer();
        w.c.Timer1Timer();
        ASSERT_EQ(w.draws, 3);
        w.c.SpeedButton0Click(ModeNormal);
        EXPECT_EQ(w.draws, k.drawsatswitch);
        EXPECT_EQ(w.c.timer1().interval, 1000);
        w.c.Timer1Timer();
        EXPECT_EQ(w.draws, k.drawsaftertick);
        EXPECT_EQ(w.finished, k.finished);
    }
}

// A whole experiment in one tick brings the bar in step once, not once a draw.
TEST(ExperimentPattern, ABatchTellsTheBarOnce) {
    tfakewindow w(CoinRunProfile());
    int changes = 0;
    w.c.actions().changed = [&] { ++changes; };
    w.c.SpeedButton0Click(ModeFast);
    w.c.drawsperexperiment = 1000;
    w.c.startsimuleren();
    changes = 0;
    w.c.Timer1Timer();
    EXPECT_EQ(w.draws, 2000);
    EXPECT_EQ(w.finished, 2);
    EXPECT_LE(changes, 2);
}

// ----------------------------------------------------------------------------- catch-up

TEST(CatchUp, QueueOfTheSamplingWindows) {
    struct tcase {
        int64_t late;
        int queued;
    };
    for (const tcase& k : {tcase{100, 2}, tcase{1500, 11}, tcase{0, 1}, tcase{150, 3}, tcase{250, 3}, tcase{-300, 0}}) {
        tfakewindow w(SamplingRunProfile());
        w.c.SpeedButton0Click(ModeFast);
        w.c.startsimuleren();
        w.taken = 0;
        w.t += k.late;
        w.c.Timer1Timer();
        EXPECT_EQ(w.taken, k.queued) << k.late << " ms after the mark";
    }
    // A switch to Fast measures from the switch.
    tfakewindow w(SamplingRunProfile());
    w.c.SpeedButton0Click(ModeNormal);
    w.c.startsimuleren();
    w.t += 5000;
    w.c.SpeedButton0Click(ModeFast);
    w.taken = 0;
    w.t += 100;
    w.c.Timer1Timer();
    EXPECT_EQ(w.taken, 2);
    // No new sample while the last one falls.
    w.c.SetTimer2(true, 17);
    w.c.Timer1Timer();
    EXPECT_EQ(w.taken, 2);
}

TEST(CatchUp, OwedStepsOfAFastClock) {
    trunprofile p = OverbookingRunProfile();
    p.interval[ModeFast] = 3;
    p.catchup = trunprofile::OwedCatchUp;
    tfakewindow w(p);
    w.c.startsimuleren();
    w.c.SpeedButton0Click(ModeFast);
    w.c.volgendestap();
    w.c.volgendestap();
    w.drawn = w.undrawn = 0;
    w.t += 30;
    w.c.Timer1Timer();
    EXPECT_EQ(w.undrawn, 9);
    EXPECT_EQ(w.drawn, 1);
    // A clock behind the mark owes nothing.
    w.drawn = w.undrawn = 0;
    w.t -= 60;
    w.c.Timer1Timer();
    EXPECT_EQ(w.drawn + w.undrawn, 0);
    // After a long stall at most a thousand steps, then the debt is forgiven.
    w.t += 3600 * 1000;
    w.c.Timer1Timer();
    EXPECT_EQ(w.drawn + w.undrawn, 1002);
    w.t += 3;
    w.drawn = w.undrawn = 0;
    w.c.Timer1Timer();
    EXPECT_EQ(w.drawn + w.undrawn, 3);  // one interval owed: two without drawing, one with
}

TEST(CatchUp, MarkovAndRegressionStepOnceATick) {
    for (const trunprofile& p : {MarkovRunProfile(), RegressionRunProfile()}) {
        tfakewindow w(p);
        w.c.SpeedButton0Click(ModeFast);
        w.c.startsimuleren();
        w.t += 1000;
        w.c.Timer1Timer();
        EXPECT_EQ(w.steps, 2);
    }
    // The Markov window shows no button down until one is picked.
    tfakewindow m(MarkovRunProfile());
    EXPECT_EQ(m.c.bar().down, -1);
    EXPECT_EQ(m.c.bar().nexthint, "Doorgaan");
    // The regression window only stores a mode outside a run; in a run a timed mode steps at once.
    tfakewindow r(RegressionRunProfile());
    r.c.SpeedButton0Click(ModeNormal);
    EXPECT_EQ(r.steps, 0);
    EXPECT_FALSE(r.c.timer1().enabled);
    r.c.startsimuleren();
    r.c.SpeedButton0Click(ModeFast);
    EXPECT_EQ(r.steps, 2);
    EXPECT_EQ(r.c.timer1().interval, 10);
}

// ----------------------------------------------------------------------------- pacer

TEST(FallPacer, IntervalsRatesAndLanding) {
    struct tcase {
        int n, interval;
    };
    for (const tcase& k : {tcase{6, 17}, tcase{30, 7}, tcase{300, 1}, tcase{2000, 1}, tcase{1, 100}, tcase{10, 20}})
        EXPECT_EQ(tfallpacer::IntervalFor(k.n), k.interval) << k.n;

    tfallpacer f;
    f.Prepare(6, tfallpacer::PerUnitOf300ms);
    f.Start(0);
    f.Tick(1000);  // a second late: 1000 ms at 6 / 300 units a millisecond
    EXPECT_EQ(f.fallcounter, 20);
    EXPECT_EQ(f.landed(), 2);
    for (int n : {1, 6, 37, 500}) {
        tfallpacer g;
        g.Prepare(n, tfallpacer::PerInterval);
        g.Start(0);
        int ticks = 0;
        while (!g.Tick(0)) ++ticks;  // ticks that come at once still move one unit
        EXPECT_LE(ticks + 1, 10 * n);
        EXPECT_EQ(g.landed(), n);
        EXPECT_EQ(g.fallcounter, 10 * n);
    }
    // The sampling window's mode change: the sample in flight lands at the next tick.
    tfakewindow w(SamplingRunProfile());
    w.c.fall.Prepare(6, tfallpacer::PerUnitOf300ms);
    w.c.StartFall();
    EXPECT_EQ(w.c.timer2().interval, 17);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_EQ(w.c.fall.fallcounter, 10000);
    bool ended = false;
    w.c.actions().fallended = [&] { ended = true; };
    w.c.Timer2Timer();
    EXPECT_TRUE(ended);
    EXPECT_EQ(w.c.fall.landed(), 6);
    EXPECT_FALSE(w.c.timer2().enabled);
}

// ----------------------------------------------------------------------------- turbo

TEST(Turbo, FromIdleDuringARunAndRefused) {
    tfakewindow w(SamplingRunProfile());
    const int state = w.c.runstate();
    ASSERT_TRUE(w.c.Button3Click(1000));
    EXPECT_EQ(w.taken, 1000);  // 1 by Start, 999 by the batch
    EXPECT_TRUE(w.c.running());
    EXPECT_EQ(w.c.speedmode(), ModeStep);
    EXPECT_EQ(w.c.runstate(), state);
    EXPECT_FALSE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.stockbatch, 25);
    w.c.SpeedButton0Click(ModeNormal);
    ASSERT_TRUE(w.c.Button3Click(1000));
    EXPECT_EQ(w.taken, 2000);
    EXPECT_EQ(w.c.speedmode(), ModeNormal);
    EXPECT_TRUE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.timer1().interval, 500);

    // "Sample too large": nothing queued or taken, everything as it was.
    tfakewindow r(SamplingRunProfile());
    r.refuse = true;
    r.c.SpeedButton0Click(ModeNormal);
    r.c.SetTimer1(false);
    EXPECT_FALSE(r.c.Button3Click(1000));
    EXPECT_EQ(r.taken, 0);
    EXPECT_EQ(r.c.owed, 0);
    EXPECT_EQ(r.c.speedmode(), ModeNormal);
    EXPECT_EQ(r.c.runstate(), StateRunning);
    EXPECT_FALSE(r.c.timer1().enabled);
    EXPECT_FALSE(r.c.running());
    EXPECT_EQ(r.c.stockbatch, 25);
}

// ----------------------------------------------------------------------------- Curvello

TEST(StudyWindows, StepStartAndTheIdleStepButton) {
    tfakewindow g(GonioRunProfile()), c(CobwebRunProfile());
    for (tfakewindow* w : {&g, &c}) {
        w->c.SpeedButton0Click(ModeStep);
        w->c.SpeedButton0Click(ModeStep);  // idle: the trigonometric window steps, the cobweb one not
    }
    EXPECT_EQ(g.steps, 1);
    EXPECT_EQ(c.steps, 0);
    for (tfakewindow* w : {&g, &c}) {
        w->steps = 0;
        w->c.startsimuleren();
        EXPECT_EQ(w->starts, 1);
        EXPECT_EQ(w->steps, 0);  // in Step, Start runs only the start action
        EXPECT_EQ(w->c.bar().nexthint, "next");
        EXPECT_FALSE(w->c.timer1().enabled);
        w->c.stopsimuleren();
    }
    EXPECT_EQ(g.Key(' '), ' ');  // after Stop no key acts
    // The trigonometric window gives the clock back on activation; a pause stays a pause.
    g.c.SpeedButton0Click(ModeNormal);
    g.c.startsimuleren();
    g.Key(' ');
    g.c.FormDeactivate();
    EXPECT_FALSE(g.c.timer1().enabled);
    g.c.FormActivate();
    EXPECT_TRUE(g.c.timer1().enabled);
    EXPECT_EQ(g.c.runstate(), StatePaused);
    g.c.stopsimuleren();
    EXPECT_FALSE(g.c.timer1().enabled);  // Stop switches the clock off
}

TEST(StudyWindows, IdleSteppingOnlyInFastWhileInstalled) {
    tfakewindow w(FirstOrderRunProfile());
    w.c.SetIdleInstalled(true);
    w.c.startsimuleren();
    EXPECT_EQ(w.steps, 1);
    EXPECT_FALSE(w.c.doidle());  // Normal
    w.c.SpeedButton0Click(ModeFast);
    EXPECT_TRUE(w.c.doidle());
    EXPECT_EQ(w.steps, 2);
    w.c.FormDeactivate();  // ends the run and removes the hook
    EXPECT_FALSE(w.c.running());
    EXPECT_FALSE(w.c.idleinstalled());
    EXPECT_FALSE(w.c.doidle());
}

// The area window: the first strip comes at Start only in Step mode, else with the first tick;
// a Fast tick makes ten strips, a Normal one one, and each idle moment one more in Fast mode.
TEST(StudyWindows, AreaStripsPerTickAndAtStart) {
    for (int mode : {ModeStep, ModeNormal, ModeFast}) {
        tfakewindow w(AreaRunProfile());
        EXPECT_EQ(w.c.speedmode(), ModeNormal);
        EXPECT_EQ(w.c.profile().hints.speed[1], "Slow");
        w.c.SetIdleInstalled(true);
        if (mode != ModeNormal) w.c.SpeedButton0Click(mode);
        ASSERT_TRUE(w.c.startsimuleren());
        EXPECT_EQ(w.steps, mode == ModeStep ? 1 : 0) << mode;
        if (mode == ModeStep) {
            EXPECT_FALSE(w.c.timer1().enabled);
            continue;
        }
        EXPECT_EQ(w.c.timer1().interval, mode == ModeFast ? 15 : 300);
        w.c.Timer1Timer();
        EXPECT_EQ(w.steps, mode == ModeFast ? 10 : 1) << mode;
        EXPECT_EQ(w.c.doidle(), mode == ModeFast);
        w.c.FormDeactivate();
        EXPECT_FALSE(w.c.running());
        EXPECT_FALSE(w.c.idleinstalled());
    }
}

// A step that shows a message lets the clock's ticks through: in the second-order and
// simultaneous windows they do nothing until it returns, the first-order window steps within it
// as before; a tick after the step steps again.
TEST(StudyWindows, ATickWhileTheStepIsBusy) {
    const struct {
        trunprofile profile;
        int inner;  // steps the tick within the step makes
    } cases[] = {{SecondOrderRunProfile(), 0}, {SimultaneousRunProfile(), 0}, {FirstOrderRunProfile(), 1}};
    for (const auto& k : cases) {
        tfakewindow w(k.profile);
        int depth = 0, deepest = 0;
        bool busy = false;
        w.c.actions().step = [&](bool) {
            ++w.steps;
            ++depth;
            deepest = std::max(deepest, depth);
            busy = w.c.stepping();
            if (depth == 1 && w.steps == 2) w.c.Timer1Timer();  // the tick the message lets through
            --depth;
        };
        w.c.startsimuleren();  // the first step
        EXPECT_EQ(w.steps, 1);
        EXPECT_TRUE(busy);
        w.c.Timer1Timer();  // the second, with a tick inside
        EXPECT_EQ(w.steps, 2 + k.inner);
        EXPECT_EQ(deepest, 1 + k.inner);
        EXPECT_FALSE(w.c.stepping());
        w.c.Timer1Timer();
        EXPECT_EQ(w.steps, 3 + k.inner);
    }
}

TEST(RunSeed, ATestSeedGivesTheSameStepsTwice) {
    rtl::SetRandomizeSeedForTests(7);
    std::vector<int32_t> runs[2];
    for (auto& run : runs) {
        tfakewindow w(CoinRunProfile());
        w.c.actions().draw = [&] { run.push_back(rtl::Random(1000)); };
        w.c.drawsperexperiment = 5;
        w.c.SpeedButton0Click(ModeFast);
        w.c.startsimuleren();
        w.c.Timer1Timer();
    }
    rtl::SetRandomizeSeedForTests(std::nullopt);
    EXPECT_EQ(runs[0].size(), 10u);
    EXPECT_EQ(runs[0], runs[1]);
}

// The Galton board: Normal at start with a first ball; Fast owes what an exact 5 ms clock would
// have dropped since the mark; a pause or a new speed sets the mark afresh.
TEST(CatchUp, GaltonMarksAfreshAfterAPauseOrASpeed) {
    tfakewindow w(GaltonRunProfile());
    EXPECT_EQ(w.c.speedmode(), ModeNormal);
    w.c.startsimuleren();
    EXPECT_EQ(w.drawn, 1);
    EXPECT_TRUE(w.c.timer1().enabled);
    EXPECT_EQ(w.c.timer1().interval, 1000);
    w.c.SpeedButton0Click(ModeFast);
    EXPECT_EQ(w.c.timer1().interval, 5);
    w.c.volgendestap();  // one ball since the mark
    w.drawn = w.undrawn = 0;
    w.t += 12;
    w.c.Timer1Timer();
    EXPECT_EQ(w.undrawn, 2);
    EXPECT_EQ(w.drawn, 1);
    // A long pause owes nothing once the run goes on.
    w.c.onderbrbuttonClick();
    w.t += 10000;
    w.c.onderbrbuttonClick();
    w.drawn = w.undrawn = 0;
    w.c.Timer1Timer();
    EXPECT_EQ(w.undrawn + w.drawn, 2);  // nothing owed: one without drawing, one drawn
    // Nor does a speed chosen after a while in Normal.
    w.c.SpeedButton0Click(ModeNormal);
    w.t += 10000;
    w.c.SpeedButton0Click(ModeFast);
    w.drawn = w.undrawn = 0;
    w.c.Timer1Timer();
    EXPECT_EQ(w.undrawn + w.drawn, 2);
    // Leaving the window stops the clock; a speed starts it again.
    w.c.FormDeactivate();
    EXPECT_FALSE(w.c.timer1().enabled);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_TRUE(w.c.timer1().enabled);
}

TEST(Keys, TheLatticeHandlesTheSpaceBarOnly) {
    tfakewindow w(RoosterRunProfile());
    EXPECT_EQ(w.c.speedmode(), ModeStep);
    w.c.startsimuleren();
    EXPECT_EQ(w.steps, 0);  // Start marks the first route itself
    EXPECT_FALSE(w.c.timer1().enabled);
    for (char k : {char(27), '1', '3', '.', '>', ',', '<'})
        EXPECT_EQ(w.Key(k), k);
    EXPECT_TRUE(w.c.running());
    EXPECT_EQ(w.c.speedmode(), ModeStep);
    EXPECT_EQ(w.Key(' '), 0);
    EXPECT_EQ(w.steps, 1);
    w.c.SpeedButton0Click(ModeNormal);
    EXPECT_EQ(w.c.timer1().interval, 500);
    w.c.SpeedButton0Click(ModeFast);
    EXPECT_EQ(w.c.timer1().interval, 15);
}

}  // namespace
}  // namespace common
