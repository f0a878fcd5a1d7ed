/*
 * Drives a simulation run as a small state machine: clicks, keys, ticks and idle calls come in,
 * and steps or draws go out through the window's actions. zetwachttellen derives the clock and the
 * run state from the speed mode, and onderbreken derives the buttons from the run state. Work goes
 * through volgendestap to Step in the step pattern and through DoPendingSteps to OneDraw in the
 * experiment pattern. The timers are mere records of on/off and interval, announced through the
 * changed action. An action may stop the run from inside a step, so the stepping loops test for
 * that again before going on.
 */
#include "common/runcontrol/runcontrol.h"

#include <algorithm>
#include <chrono>

#include "platform/rtl/rtl.h"

namespace common {

namespace {

// A tick never makes more owed steps than this: after a long stall (a suspended laptop) the
// debt is forgiven instead of freezing the window for minutes.
constexpr int64_t MostOwedPerTick = 1000;

}  // namespace

// The steady clock's zero point is arbitrary, so only differences between two readings mean
// anything.
int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ------------------------------------------------------------------------------ falling samples

int tfallpacer::IntervalFor(int n) {
    // Keeps the divisions below away from zero for an empty sample.
    n = std::max(1, n);
    // The interval does not fall evenly with n: 9 values give 1000 / 90, so 11 ms, while 10 values
    // give 2000 / 100, so 20 ms. From 100 on it is 3 ms, then less, and the floor of 1 catches
    // quotients that round to 0.
    if (n < 10) return int(rtl::Round(1000.0L / (10 * n)));
    if (n < 100) return int(rtl::Round(2000.0L / (10 * n)));
    return int(std::max<int64_t>(1, rtl::Round(3000.0L / (10.0L * n))));
}

void tfallpacer::Prepare(int n, trate rate) {
    n_ = std::max(1, n);
    interval_ = IntervalFor(n_);
    // In units per millisecond. With PerUnitOf300ms the whole fall of 10 * n units takes 3000 ms
    // whatever n is: 30 values give 0.1, and 300 units then need 3000 ms. Otherwise one unit goes
    // by in each interval.
    rate_ = rate == PerUnitOf300ms ? n_ / 300.0 : 1.0 / interval_;
    fallcounter = 0;
    landed_ = 0;
}

// Uses the size and rate of the last Prepare, which has to come first for a new sample.
void tfallpacer::Start(int64_t now) {
    fallcounter = 0;
    fallmark = now;
    landed_ = 0;
}

bool tfallpacer::Tick(int64_t now) {
    // Elapsed time decides the distance: 3 values at one unit per 33 ms, seen 100 ms after the
    // mark, move 3 units. The minimum of 1 guarantees that the fall ends even if the clock does
    // not advance between ticks.
    int64_t adv = std::max<int64_t>(1, rtl::Round(rtl::extended(now - fallmark) * rate_));
    fallmark = now;
    const int last = 10 * n_;
    // For example, a counter set to 10000 with 20 values gives 200 - 10000 = -9800, which brings
    // it back to exactly 200, and the fall is done.
    if (fallcounter + adv > last) adv = last - fallcounter;  // negative when the counter was pushed past the end
    fallcounter += int(adv);
    // A value passed over in a large jump has landed too.
    landed_ = done() ? n_ : std::max(landed_, std::min(n_, fallcounter / 10));
    return done();
}

// ------------------------------------------------------------------------------ the control

SimulationRunControl::SimulationRunControl(trunprofile profile, trunactions actions, tmsclock clock)
    : profile_(std::move(profile)), actions_(std::move(actions)), clock_(clock ? std::move(clock) : tmsclock(SteadyMilliseconds)) {
    speedmode_ = profile_.startmode;
    // Only Step mode of the step pattern begins by waiting for Next; in the experiment pattern
    // Step mode has a ticking clock and so begins as running.
    runstate_ = speedmode_ == ModeStep && profile_.pattern == trunprofile::StepPattern ? StateWaiting : StateRunning;
    bar_.down = profile_.buttondownatstart ? speedmode_ : -1;
    bar_.nexthint = profile_.hints.continueinitial;
}

void SimulationRunControl::Changed() {
    if (actions_.changed) actions_.changed();
}

// Sets the run state and makes the buttons agree with it. A value other than running or waiting is
// shown as a pause. Interrupt and Next are enabled only while a run goes, so outside a run the
// state changes but both buttons stay off.
int SimulationRunControl::onderbreken(int state) {
    switch (state) {
        case StateRunning:
            bar_.interrupt = running_;
            bar_.next = false;
            break;
        case StateWaiting:
            bar_.nexthint = profile_.hints.next;
            bar_.next = running_;
            bar_.interrupt = false;
            break;
        default:
            bar_.nexthint = profile_.hints.continuing;
            bar_.next = running_;
            bar_.interrupt = false;
            break;
    }
    runstate_ = state;
    // Time spent in a pause must not count as owed steps, so the mark and the count of steps since
    // it are reset together.
    if (profile_.markonpause) {
        fastmark = now();
        stepssincemark = 0;
    }
    Changed();
    return state;
}

// Touches Timer1 alone, not the run state, which is what lets FormActivate give the clock back
// without ending a pause.
void SimulationRunControl::ClockForMode() {
    if (speedmode_ < ModeStep || speedmode_ > ModeFast) return;
    if (speedmode_ == ModeStep && profile_.pattern == trunprofile::StepPattern) {
        if (profile_.stepneverfires) {
            timer1_ = {true, trunprofile::NeverInterval};
        } else {
            timer1_.enabled = false;
        }
    } else {
        timer1_ = {true, profile_.interval[size_t(speedmode_)]};
    }
}

// Applies the current mode in full: clock, run state, catch-up mark. Since it sets the state
// afresh, calling it during a pause ends the pause.
void SimulationRunControl::zetwachttellen() {
    if (speedmode_ < ModeStep || speedmode_ > ModeFast) return;  // a mode the window does not know
    ClockForMode();
    if (speedmode_ == ModeStep && profile_.pattern == trunprofile::StepPattern) {
        onderbreken(StateWaiting);
    } else {
        onderbreken(StateRunning);
    }
    // Catch-up in Fast mode counts from here, so time passed in a slower mode is not owed.
    if (speedmode_ == ModeFast) {
        fastmark = now();
        stepssincemark = 0;
    }
    if (profile_.fallcounteronmode >= 0) fall.fallcounter = profile_.fallcounteronmode;
    Changed();
}

// Leaves the clock and run state alone; the new mode takes effect there at the next
// zetwachttellen.
void SimulationRunControl::SetSpeedMode(int mode, bool down) {
    speedmode_ = mode;
    if (down) bar_.down = mode;
    Changed();
}

void SimulationRunControl::SpeedButton0Click(int tag, bool bykey) {
    if (tag == speedmode_) {
        // The button of the current mode acts as Interrupt, Continue or Next.
        if (running_ || profile_.selectedbuttonwhenidle) onderbrbuttonClick();
        if (!bykey || profile_.keyshowsbutton) bar_.down = tag;
        Changed();
        return;
    }
    if (!bykey || profile_.keyshowsbutton) bar_.down = tag;
    speedmode_ = tag;
    if (profile_.regressionspeed) {
        if (running_ || profile_.speedwhenidle) {
            // The step comes before the clock is applied and may stop the run, for instance at the
            // maximum, hence the second test of running_ below.
            if (tag == ModeNormal || tag == ModeFast) volgendestap();
            if (running_ || profile_.speedwhenidle) zetwachttellen();
        }
        Changed();
        return;
    }
    // An animated step still under way is completed before the new mode's clock is set, with its
    // timer off so that no further frame follows.
    if (running_ && actions_.afrondenstap) {
        timer2_.enabled = false;
        actions_.afrondenstap();
    }
    // Outside Step mode DoPendingSteps makes all remaining draws; speedmode_ has to hold the new
    // mode already, or it would make a single draw.
    if (profile_.batchonspeedchange && running_ && tag != ModeStep) DoPendingSteps();
    zetwachttellen();
}

void SimulationRunControl::onderbrbuttonClick() {
    // OneDraw leaves the counter at the full count when an experiment ends in Step mode. That is
    // the sign that the button means the next experiment, whatever the run state says, so it is
    // tested before the state.
    if (profile_.pattern == trunprofile::ExperimentPattern && speedmode_ == ModeStep &&
        drawcounter == drawsperexperiment) {
        // Next: the following experiment begins and the 10 ms clock animates it.
        drawcounter = 0;
        ++experimentcounter;
        if (profile_.experimentendpauses) {
            // The clock runs again first, so that an experiment of one draw still ends paused.
            onderbreken(StateRunning);
            OneDraw();
        } else {
            OneDraw();
            onderbreken(StateRunning);
        }
        return;
    }
    switch (runstate_) {
        case StateRunning:
            onderbreken(StatePaused);
            break;
        case StateWaiting:
            if (profile_.pattern == trunprofile::ExperimentPattern) {
                DoPendingSteps();
            } else {
                volgendestap();
            }
            break;
        default:
            onderbreken(StateRunning);
            break;
    }
}

// The counters go up before the action runs, so the action sees its own step included.
void SimulationRunControl::Step(bool draw) {
    ++stepcount;
    ++stepssincemark;
    if (actions_.step) {
        // Restored on the way out however the step leaves.
        struct tunder {
            bool& flag;
            const bool was;
            ~tunder() { flag = was; }
        } under{stepping_, stepping_};
        stepping_ = true;
        actions_.step(draw);
    }
    Changed();
}

// Adds to the debt that the step action can collect with TakeOwed. In Fast mode 430 ms since the
// mark gives 4 tenths and so 5 samples, 250 ms gives 2 and so 3; after a long stall the cap of 10
// gives 11.
void SimulationRunControl::QueueCatchUpStep() {
    if (speedmode_ != ModeFast) {
        ++owed;
        return;
    }
    const int64_t t = now();
    // Tenths of a second since the last step, halves to even; a clock behind the mark owes none.
    int64_t k = rtl::Round(rtl::extended(t - fastmark) / 100.0L);
    k = std::min<int64_t>(k, 10);
    if (k >= 0) owed += int(k) + 1;
    fastmark = t;
}

// Tested before a step rather than after it: with a maximum of 100 the run is still on after step
// 100, and the request for step 101 stops it.
bool SimulationRunControl::MaximumReached() {
    if (maximum <= 0 || stepcount < maximum) return false;
    stopsimuleren();
    return true;
}

// The debt is added first, so that the step action already finds this step's share in it.
void SimulationRunControl::volgendestap() {
    if (MaximumReached()) return;
    if (profile_.catchup == trunprofile::QueueCatchUp) QueueCatchUpStep();
    Step(true);
}

// Compares the steps an exact clock would have made with those made since the mark. At 5 ms, 52 ms
// after the mark with 6 steps made, exact is 10 and due is 4: the loop makes 5 undrawn steps and
// the last line one more, 12 in all. Ticks then return at once until the exact count reaches 12.
void SimulationRunControl::OwedCatchUpTick() {
    const int interval = std::max(1, timer1_.interval);
    const int64_t exact = rtl::Round(rtl::extended(now() - fastmark) / interval);
    int64_t due = exact - stepssincemark - profile_.catchupoffset;
    if (due < 0) return;
    const bool forgiven = due > MostOwedPerTick;
    if (forgiven) due = MostOwedPerTick;
    for (int64_t i = 0; i <= due; ++i) {
        // A step's action may have stopped the run; without this test the rest of the debt would
        // be stepped after Stop.
        if (!Ticking()) return;
        if (MaximumReached()) return;
        Step(false);
    }
    if (!Ticking() || MaximumReached()) return;
    Step(profile_.catchupdrawslast);
    // A new mark drops the remainder of the debt; with the old one the next ticks would go on
    // making it up.
    if (forgiven) {
        fastmark = now();
        stepssincemark = 0;
    }
}

void SimulationRunControl::Timer1Timer() {
    if (!Ticking()) return;  // Stop may leave the clock on: its ticks do nothing
    if (profile_.pattern == trunprofile::ExperimentPattern) {
        // In Step mode a tick makes one draw, so the experiment is seen growing; in a timed mode a
        // tick makes a whole experiment.
        if (speedmode_ == ModeStep) {
            if (drawcounter < drawsperexperiment && runstate_ != StatePaused) OneDraw();
        } else if (runstate_ == StateRunning) {
            DoPendingSteps();
        }
        return;
    }
    if (profile_.tickunlesspaused ? runstate_ == StatePaused : runstate_ != StateRunning) return;
    if (profile_.tickwaitsforanimation && timer2_.enabled) return;
    if (profile_.tickwaitsforstep && stepping_) return;
    if (actions_.canstep && !actions_.canstep()) return;
    if (speedmode_ == ModeFast && profile_.catchup == trunprofile::OwedCatchUp) {
        OwedCatchUpTick();
        return;
    }
    const int steps = speedmode_ == ModeFast && profile_.faststepspertick > 0 ? profile_.faststepspertick
                                                                               : profile_.stepspertick;
    // A step that reaches the maximum ends the run and so the loop. A step count of 0 or less in
    // the profile still gives one step.
    for (int i = 0; i < std::max(1, steps) && Ticking(); ++i) volgendestap();
}

void SimulationRunControl::Timer2Timer() {
    if (actions_.timer2) {
        actions_.timer2();
        return;
    }
    // A fall left over when the mode became Fast is simply dropped: neither fallframe nor
    // fallended is called.
    if (speedmode_ == ModeFast) {
        SetTimer2(false);
        return;
    }
    if (fall.Tick(now())) {
        // Off before fallended, so that the action can call StartFall for the next sample without
        // its timer being switched off again.
        SetTimer2(false);
        if (actions_.fallended) actions_.fallended();
    } else if (actions_.fallframe) {
        actions_.fallframe();
    }
    Changed();
}

// The pacer must have been prepared for the sample, as interval and rate come from there.
void SimulationRunControl::StartFall() {
    fall.Start(now());
    SetTimer2(true, fall.interval());
}

void SimulationRunControl::SetTimer1(bool on) {
    timer1_.enabled = on;
    Changed();
}

void SimulationRunControl::SetTimer2(bool on, int interval) {
    timer2_.enabled = on;
    // A negative interval, the default, keeps the one already set.
    if (interval >= 0) timer2_.interval = interval;
    Changed();
}

void SimulationRunControl::SetIdleInstalled(bool on) {
    idle_ = on;
    Changed();
}

// The check comes first, so a refusal changes nothing. The order after it matters: running_ is set
// before zetwachttellen, which enables buttons only in a run, and reseeding precedes onstart, so
// random numbers drawn there belong to the new seed. True means the run was started, even if its
// first step has already ended it.
bool SimulationRunControl::startsimuleren() {
    if (actions_.canstart && !actions_.canstart()) return false;
    bar_.start = false;
    bar_.stop = true;
    running_ = true;
    stepcount = 0;
    drawcounter = 0;
    experimentcounter = 0;
    owed = 0;
    timer2_.enabled = false;
    if (profile_.reseedatstart) rtl::Randomize();
    if (actions_.onstart) actions_.onstart();
    if (profile_.idleatstart) idle_ = true;
    const bool first = profile_.firststep == trunprofile::FirstStepAlways ||
                       (profile_.firststep == trunprofile::FirstStepTimedOnly && speedmode_ != ModeStep) ||
                       (profile_.firststep == trunprofile::FirstStepStepOnly && speedmode_ == ModeStep);
    auto firststep = [this] {
        if (!running_) return;
        if (profile_.pattern == trunprofile::ExperimentPattern) {
            DoPendingSteps();
        } else {
            volgendestap();
        }
    };
    if (first && profile_.firststepbeforeclock) firststep();
    // onstart or an early first step may have stopped the run; applying the mode then would switch
    // the clock on again.
    if (running_) zetwachttellen();
    if (first && !profile_.firststepbeforeclock) firststep();
    Changed();
    return true;
}

void SimulationRunControl::stopsimuleren() {
    // The step under way is finished before anything else.
    timer2_.enabled = false;
    // Called while running_ is still true, so the action completes its step as part of the run;
    // onstop follows once the bar shows the stopped state.
    if (actions_.afrondenstap) actions_.afrondenstap();
    running_ = false;
    if (profile_.stopswitchesclockoff) timer1_.enabled = false;
    bar_.start = true;
    bar_.stop = false;
    bar_.interrupt = false;
    bar_.next = false;
    if (profile_.idleatstart) idle_ = false;
    if (actions_.onstop) actions_.onstop();
    Changed();
}

bool SimulationRunControl::FormKeyPress(char& key) {
    if (!profile_.keys) return false;
    if (!running_) {
        // A key of 0 has already been consumed elsewhere and is not claimed again.
        if (!profile_.swallowkeysidle || key == 0) return false;
        key = 0;
        return true;
    }
    if (profile_.spacekeyonly && key != ' ') return false;
    switch (key) {
        case 27:
            stopsimuleren();
            // The run has stopped, but the key keeps its value and false is returned, so that
            // others can act on it too.
            if (profile_.escapepasses) return false;
            break;
        case ' ':
            onderbrbuttonClick();
            break;
        case '1':
        case '2':
        case '3':
            if (!profile_.numberkeys) return false;
            // The digit minus '1' is the mode: '2' gives 1, Normal.
            SpeedButton0Click(key - '1', true);
            break;
        case '.':
        case '>':
            // In Fast mode there is nothing higher to choose, yet the key still counts as handled
            // and is cleared below.
            if (speedmode_ < ModeFast) SpeedButton0Click(speedmode_ + 1, true);
            break;
        case ',':
        case '<':
            if (speedmode_ > ModeStep) SpeedButton0Click(speedmode_ - 1, true);
            break;
        default:
            return false;
    }
    key = 0;
    return true;
}

bool SimulationRunControl::doidle() {
    if (!idle_ || !running_ || runstate_ != StateRunning || speedmode_ != profile_.idlemode) return false;
    volgendestap();
    return true;
}

void SimulationRunControl::FormActivate() {
    switch (profile_.activation) {
        case trunprofile::ActivateApplyMode:
            // Also happens with no run going: the clock may come on, but Ticking makes its ticks
            // do nothing unless the profile has speedwhenidle.
            zetwachttellen();
            break;
        case trunprofile::ActivateRestoreClock:
            ClockForMode();
            Changed();
            break;
        case trunprofile::ActivateFirstStep:
            if (activated_) break;
            speedmode_ = ModeStep;
            bar_.down = ModeStep;
            timer1_.enabled = true;
            zetwachttellen();
            break;
        case trunprofile::ActivateNothing:
            break;
    }
    activated_ = true;
}

void SimulationRunControl::FormDeactivate() {
    switch (profile_.deactivation) {
        case trunprofile::DeactivateClockOff:
            SetTimer1(false);
            break;
        case trunprofile::DeactivateStopRun:
            // stopsimuleren calls onstop without checking for a run, so the check is made here.
            if (running_) stopsimuleren();
            SetIdleInstalled(false);
            break;
        case trunprofile::DeactivateNothing:
            break;
    }
}

// ------------------------------------------------------------------------------ experiments

bool SimulationRunControl::EmptyExperiment() const {
    return profile_.emptyexperimentdrawsonce && drawsperexperiment == 0;
}

void SimulationRunControl::OneDraw() {
    if (drawcounter == 0 && actions_.beginexperiment) actions_.beginexperiment();
    // Raised before the draw action, which therefore sees 1 for the first draw of an experiment.
    ++drawcounter;
    if (actions_.draw) actions_.draw();
    // A count past the target also finishes, as when an experiment of 0 draws makes its first one.
    // With emptyexperimentdrawsonce that same case is excluded and never finishes.
    if (drawcounter == drawsperexperiment || (drawcounter > drawsperexperiment && !EmptyExperiment())) {
        if (actions_.finishexperiment) actions_.finishexperiment();
        if (speedmode_ == ModeStep) {
            if (profile_.experimentendpauses)
                onderbreken(StatePaused);
            else if (profile_.experimentwaitsfornext)
                onderbreken(StateWaiting);
            else if (profile_.experimentendoffersnext) {
                bar_.interrupt = false;
                bar_.nexthint = profile_.hints.continuing;
                bar_.next = running_;
            }
        }
    }
    // Inside a batch the bar hears once, at its end: an experiment of 100 000 draws would
    // otherwise bring the buttons in step 100 000 times.
    if (!batching_) Changed();
}

// In Step mode makes at most one draw and leaves the counter for onderbrbuttonClick. In a timed
// mode it makes only the draws still missing, 6 when 4 of 10 are done, then counts the experiment
// and resets for the next.
void SimulationRunControl::DoPendingSteps() {
    if (profile_.batchonlyrunning && !running_) return;
    if (speedmode_ == ModeStep) {
        if (drawcounter < drawsperexperiment || (EmptyExperiment() && drawcounter == 0)) OneDraw();
        return;
    }
    batching_ = true;
    while (drawcounter < drawsperexperiment) OneDraw();
    batching_ = false;
    ++experimentcounter;
    drawcounter = 0;
    Changed();
}

// ------------------------------------------------------------------------------ turbo

bool SimulationRunControl::Button3Click(int turbo) {
    // Queues the extra samples and takes them in one call of the step action, posing as Fast mode
    // meanwhile, and then applies the user's own mode again.
    timer2_.enabled = false;
    const int mode = speedmode_, state = runstate_;
    const bool clock = timer1_.enabled;
    timer1_.enabled = false;
    speedmode_ = ModeFast;
    auto restore = [&] {
        speedmode_ = mode;
        runstate_ = state;
    };
    if (running_) {
        stockbatch = turbo;
    } else if (startsimuleren()) {
        // One less, because the first step Start makes in Fast mode adds its own sample to the
        // debt under QueueCatchUp.
        stockbatch = turbo - 1;
    } else {
        // Refused ("Sample too large"): nothing is queued or taken, all as it was.
        restore();
        timer1_.enabled = clock;
        Changed();
        return false;
    }
    owed += std::max(0, stockbatch);
    // Calls the action directly instead of Step, so the batch neither counts in stepcount nor is
    // held to the maximum.
    if (actions_.step) actions_.step(false);
    stockbatch = 25;
    // The user's mode must be back before zetwachttellen, which would otherwise set Fast's
    // interval.
    restore();
    // Whichever comes last decides whether the clock runs: here the on/off state saved at the
    // press, in the other branch the mode.
    if (profile_.turboclocklast) {
        zetwachttellen();
        timer1_.enabled = clock;
    } else {
        timer1_.enabled = clock;
        zetwachttellen();
    }
    Changed();
    return true;
}

}  // namespace common
