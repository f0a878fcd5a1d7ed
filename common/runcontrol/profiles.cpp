#include "common/runcontrol/profiles.h"

namespace common {

namespace {

trunprofile Intervals(int step, int normal, int fast) {
    trunprofile p;
    p.interval = {step, normal, fast};
    return p;
}

// The sampling and regression windows: no keys, Stop switches the clock off.
trunprofile SamplingFamily(int normal, int fast) {
    trunprofile p = Intervals(0, normal, fast);
    p.keys = false;
    p.hints.continueinitial = "Continue";
    return p;
}

// The resampling and random-device windows: the keys reach the form only and do not move the
// pressed look; Stop leaves the clock on, its ticks ignored; a timed Start steps at once.
trunprofile ResamplingFamily(int normal, int fast, const char* step = "Step", const char* middle = "Normal") {
    trunprofile p = Intervals(0, normal, fast);
    p.hints.start = "Start";
    p.hints.speed = {step, middle, "Fast"};
    p.keypreview = false;
    p.keyshowsbutton = false;
    p.stopswitchesclockoff = false;
    p.firststep = trunprofile::FirstStepTimedOnly;
    return p;
}

// The random-experiment windows: Start reseeds; the clock stays on after Stop.
trunprofile ExperimentFamily(trunprofile::tpattern pattern, int step, int normal, int fast) {
    trunprofile p = Intervals(step, normal, fast);
    p.pattern = pattern;
    p.reseedatstart = true;
    p.stopswitchesclockoff = false;
    return p;
}

// Curvello: lower-case "continue" and "next".
trunprofile CurvelloFamily(int normal, int fast) {
    trunprofile p = Intervals(0, normal, fast);
    p.hints.start = "Start";
    p.hints.continueinitial = "continue";
    p.hints.next = "next";
    p.hints.continuing = "continue";
    return p;
}

}  // namespace

trunprofile MarkovRunProfile() {
    trunprofile p = SamplingFamily(1000, 10);
    p.buttondownatstart = false;
    p.hints.continueinitial = "Doorgaan";
    return p;
}

trunprofile RegressionRunProfile() {
    trunprofile p = SamplingFamily(1000, 10);
    p.regressionspeed = true;
    return p;
}

trunprofile ClassicRegressionRunProfile() {
    trunprofile p = RegressionRunProfile();
    p.speedwhenidle = true;
    return p;
}

trunprofile SamplingRunProfile() {
    trunprofile p = SamplingFamily(500, 100);
    p.catchup = trunprofile::QueueCatchUp;
    p.tickwaitsforanimation = true;
    p.fallcounteronmode = 10000;
    return p;
}

trunprofile ClassicSamplingRunProfile() {
    trunprofile p = SamplingFamily(2000, 100);
    p.catchup = trunprofile::QueueCatchUp;
    p.tickwaitsforanimation = false;  // a step during a fall ends it and starts the next
    p.fallcounteronmode = -1;
    return p;
}

trunprofile Sampling2RunProfile() {
    trunprofile p = SamplingFamily(500, 100);
    p.catchup = trunprofile::QueueCatchUp;
    p.tickwaitsforanimation = true;
    p.turboclocklast = true;
    p.hints.start = "Start";
    p.hints.interrupt = "Onderbreken";
    p.hints.continueinitial = "Doorgaan";
    p.hints.speed = {"Stap", "Normaal", "Snel"};
    return p;
}

trunprofile RandomTestRunProfile() { return ResamplingFamily(500, 5, "Ball by ball", "Set by set"); }

trunprofile BootstrapRunProfile() {
    trunprofile p = ResamplingFamily(500, 5, "Ball by ball", "Set by set");
    p.firststep = trunprofile::FirstStepAlways;
    return p;
}

trunprofile SampleBeltRunProfile() {
    trunprofile p = ResamplingFamily(500, 10);
    p.keypreview = true;
    p.numberkeys = false;
    p.firststep = trunprofile::FirstStepAlways;
    p.selectedbuttonwhenidle = false;
    p.activation = trunprofile::ActivateApplyMode;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

trunprofile ManyPlotsRunProfile() {
    trunprofile p = ResamplingFamily(500, 150);
    p.keys = false;
    p.firststep = trunprofile::FirstStepAlways;
    return p;
}

trunprofile ManyGraphsRunProfile() { return ManyPlotsRunProfile(); }

// The pool and the disc draw into the results a run makes: their Step button steps only in a run.
trunprofile BallsRunProfile() {
    trunprofile p = ResamplingFamily(500, 5);
    p.selectedbuttonwhenidle = false;
    return p;
}

trunprofile SpinnerRunProfile() { return BallsRunProfile(); }

trunprofile ChanceRunProfile() {
    trunprofile p = ResamplingFamily(500, 10);
    p.keypreview = true;
    p.firststep = trunprofile::FirstStepAlways;
    p.stopswitchesclockoff = true;
    return p;
}

trunprofile DiceRunProfile() {
    trunprofile p = ResamplingFamily(1000, 100);
    p.interval[0] = 10;
    p.pattern = trunprofile::ExperimentPattern;
    p.keypreview = true;
    p.reseedatstart = true;
    p.firststep = trunprofile::FirstStepAlways;
    p.hints.start = "Begin";
    p.experimentwaitsfornext = false;
    p.experimentendpauses = true;
    p.emptyexperimentdrawsonce = true;
    return p;
}

trunprofile CoinRunProfile() {
    trunprofile p = ExperimentFamily(trunprofile::ExperimentPattern, 10, 1000, 100);
    p.batchonspeedchange = true;
    p.batchonlyrunning = true;
    return p;
}

trunprofile RandomizedResponseRunProfile() {
    return ExperimentFamily(trunprofile::ExperimentPattern, 10, 1000, 100);
}

trunprofile OverbookingRunProfile() {
    trunprofile p = ExperimentFamily(trunprofile::StepPattern, 0, 500, 50);
    p.firststepbeforeclock = true;
    p.activation = trunprofile::ActivateApplyMode;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

trunprofile BankGameRunProfile() {
    trunprofile p = ExperimentFamily(trunprofile::StepPattern, 0, 1000, 100);
    p.reseedatstart = false;  // seeded once when the window is made
    p.stepneverfires = true;
    p.tickunlesspaused = true;
    p.swallowkeysidle = true;
    p.activation = trunprofile::ActivateApplyMode;
    return p;
}

// Seeded once when the window is made; Stop switches the clock off. Coming back to the window
// gives the clock back as the mode has it, so a run left for another window goes on.
trunprofile RouletteRunProfile() {
    trunprofile p = Intervals(0, 1000, 3);
    p.activation = trunprofile::ActivateRestoreClock;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

// A tick plays unless the run is paused; coming back to the window applies the mode again.
trunprofile FruitRunProfile() {
    trunprofile p = Intervals(0, 2000, 10);
    p.tickunlesspaused = true;
    p.activation = trunprofile::ActivateApplyMode;
    return p;
}

// Normal at creation and no throw at Start; coming back to the window applies the mode again.
// Fast mode's catch-up counts turns, which only the window knows, so it is the window's own.
trunprofile SquaresRunProfile() {
    trunprofile p = Intervals(0, 3000, 3);
    p.startmode = ModeNormal;
    p.firststep = trunprofile::FirstStepNone;
    p.activation = trunprofile::ActivateApplyMode;
    return p;
}

// Start reseeds and makes the first minute at once; leaving the window stops the clock, and
// coming back goes to Fast (the window's own doing).
trunprofile SnackRunProfile() {
    trunprofile p = Intervals(0, 1000, 10);
    p.reseedatstart = true;
    p.startmode = ModeFast;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

// Random rain: the generator goes on from where it was; the clock runs on when another window
// is active.
trunprofile RainRunProfile() {
    trunprofile p = Intervals(0, 500, 10);
    p.keys = false;
    p.selectedbuttonwhenidle = false;  // a repetition falls on the field a run lays out
    return p;
}

// Smoking: a person of each group a draw; in Step mode the end of an experiment leaves the state
// at 0 and offers Continue, which begins the next one. Coming back to the window applies the mode.
trunprofile SmokingRunProfile() {
    trunprofile p = ExperimentFamily(trunprofile::ExperimentPattern, 10, 1000, 100);
    p.experimentwaitsfornext = false;
    p.experimentendoffersnext = true;
    p.activation = trunprofile::ActivateApplyMode;
    return p;
}

trunprofile GonioRunProfile() {
    trunprofile p = CurvelloFamily(1000, 200);
    p.startmode = ModeFast;
    p.firststep = trunprofile::FirstStepNone;
    // Coming back to the window gives the clock back as the mode has it; a pause stays a pause.
    p.activation = trunprofile::ActivateRestoreClock;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

trunprofile CobwebRunProfile() {
    trunprofile p = CurvelloFamily(3000, 300);
    p.firststep = trunprofile::FirstStepNone;
    p.keys = false;
    p.selectedbuttonwhenidle = false;
    return p;
}

trunprofile FirstOrderRunProfile() {
    trunprofile p = CurvelloFamily(1000, 10);
    p.startmode = ModeNormal;
    p.idlemode = ModeFast;
    p.deactivation = trunprofile::DeactivateStopRun;
    return p;
}

trunprofile SecondOrderRunProfile() {
    trunprofile p = CurvelloFamily(1000, 10);
    p.startmode = ModeNormal;
    p.keyshowsbutton = false;
    p.tickwaitsforstep = true;
    return p;
}

trunprofile SimultaneousRunProfile() {
    trunprofile p = CurvelloFamily(1000, 50);
    p.startmode = ModeNormal;
    // Its tick only let pending messages through while a step was busy; as nothing here runs a
    // nested round of messages, such a tick does nothing.
    p.tickwaitsforstep = true;
    return p;
}

trunprofile TaylorRunProfile() {
    trunprofile p = CurvelloFamily(300, 100);
    p.escapepasses = true;
    // Only Step makes the first polynomial at Start; Normal and Fast wait for the first tick.
    p.firststep = trunprofile::FirstStepStepOnly;
    // The clock follows the speed alone: Stop leaves it on, and its ticks do nothing then.
    p.stopswitchesclockoff = false;
    return p;
}

trunprofile GradientRunProfile(bool sweep) {
    trunprofile p = CurvelloFamily(sweep ? 100 : 300, 5);
    p.startmode = ModeNormal;
    p.stopswitchesclockoff = sweep;
    return p;
}

trunprofile AreaRunProfile() {
    trunprofile p = CurvelloFamily(300, 15);
    p.hints.speed = {"Step", "Slow", "Fast"};
    p.startmode = ModeNormal;
    p.faststepspertick = 10;
    p.firststep = trunprofile::FirstStepStepOnly;
    p.idlemode = ModeFast;
    p.deactivation = trunprofile::DeactivateStopRun;
    return p;
}

trunprofile ConfidenceRunProfile() {
    trunprofile p = Intervals(0, 2000, 200);
    p.keys = false;
    p.activation = trunprofile::ActivateFirstStep;
    return p;
}

// Normal at start; Fast catches up every ball an exact 5 ms clock would have dropped since the
// mark, which a pause or a new speed sets afresh. Leaving the window stops the clock until a speed
// is applied again.
trunprofile GaltonRunProfile() {
    trunprofile p = Intervals(0, 1000, 5);
    p.startmode = ModeNormal;
    p.catchup = trunprofile::OwedCatchUp;
    p.markonpause = true;
    p.deactivation = trunprofile::DeactivateClockOff;
    return p;
}

// Step at start; Start marks the first route itself, so the first step is the first Next. Only
// the space bar is handled.
trunprofile RoosterRunProfile() {
    trunprofile p = Intervals(0, 500, 15);
    p.catchup = trunprofile::OwedCatchUp;
    p.markonpause = true;
    p.firststep = trunprofile::FirstStepNone;
    p.spacekeyonly = true;
    return p;
}

}  // namespace common
