// SimulationRunControl: the run bar of every timed module window of Tabulon and Curvello (Start,
// Stop, Interrupt, Continue/Next, the three speed buttons Step, Normal and Fast, the step clock
// Timer1, the keys), as plain C++ so that its rules are tested without a window.
//
// The control keeps what the bar shows (which buttons are enabled, the Continue/Next hint, which
// speed button is down) and what the timers should do (on/off and interval of Timer1 and of the
// animation timer Timer2); common/runcontrol/ui mirrors both into the window's buttons and
// QTimers and feeds the clicks, ticks, keys and idle calls back in. A window gives a profile
// (its intervals and variants, `trunprofile`) and its actions (`trunactions`); its published
// methods (`startsimuleren`, `zetwachttellen`, `onderbreken`, ...) are one-line calls into the
// control's methods of the same names.
//
// Time comes from an injected monotonic millisecond clock (steady clock by default): a clock set
// back by the user never stalls a run, and tests drive it by hand.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace common {

// Milliseconds of a monotonic clock.
using tmsclock = std::function<int64_t()>;
int64_t SteadyMilliseconds();

enum { ModeStep = 0, ModeNormal = 1, ModeFast = 2 };
enum { StateRunning = 0, StateWaiting = 1, StatePaused = 2 };

// The texts of the bar's hints; English by default.
struct trunhints {
    std::string start = "Begin";
    std::string stop = "Stop";
    std::string interrupt = "Interrupt";
    std::string continueinitial = "Continue";  // before `onderbreken` first sets one of the two below
    std::string next = "Next";
    std::string continuing = "Continue";
    std::array<std::string, 3> speed{"Step", "Normal", "Fast"};
};

struct trunprofile {
    // Step pattern: a step is one unit and Step mode waits for Next. Experiment pattern: a step is
    // a whole experiment of draws; Step mode animates its draws on the 10 ms clock, then waits.
    enum tpattern { StepPattern, ExperimentPattern };
    tpattern pattern = StepPattern;

    // Timer1's interval per mode in ms. In the step pattern mode 0 switches the clock off unless
    // `stepneverfires` (the clock stays on with an interval that never comes round).
    std::array<int, 3> interval{0, 1000, 5};
    bool stepneverfires = false;
    static constexpr int NeverInterval = 1073741823;

    // Fast mode's catch-up. Queue: each step owes 1 + the tenths of a second since the last one
    // (at most 10 tenths) to `owed`. Owed: a tick makes the steps an exact clock would have made
    // since the mark, all but the last without drawing.
    enum tcatchup { NoCatchUp, QueueCatchUp, OwedCatchUp };
    tcatchup catchup = NoCatchUp;
    int catchupoffset = 0;   // OwedCatchUp: steps subtracted from those owed
    bool markonpause = false;  // every `onderbreken` sets a new mark (a pause owes nothing afterwards)
    bool catchupdrawslast = true;

    int stepspertick = 1;
    int faststepspertick = 0;  // above 0: the steps of a tick in Fast mode (else stepspertick)
    int startmode = ModeStep;
    bool buttondownatstart = true;  // false: no speed button down until the user picks one

    // What Start does after its own work: the first step at once in every mode, only in a timed
    // mode, only in Step mode (a timed mode's first tick makes it), or none (the first Next makes
    // it); and whether it comes before the clock is applied.
    enum tfirststep { FirstStepAlways, FirstStepTimedOnly, FirstStepNone, FirstStepStepOnly };
    tfirststep firststep = FirstStepAlways;
    bool firststepbeforeclock = false;
    bool reseedatstart = false;  // rtl::Randomize at Start (rtl::SetRandomizeSeedForTests in tests)

    bool stopswitchesclockoff = true;  // false: Stop leaves Timer1 as it is; its ticks are ignored
    bool tickunlesspaused = false;     // a tick also steps while waiting for Next (only a pause halts it)
    bool tickwaitsforanimation = false;  // no tick step while Timer2 runs
    // A tick that comes while the window's step is still under way (a message it shows lets the
    // clock's messages through) does nothing: never a step within a step, and never a nested
    // round of the messages either.
    bool tickwaitsforstep = false;

    // The speed button of the current mode acts as Interrupt/Continue/Next; while no run goes
    // it does so only when this is set.
    bool selectedbuttonwhenidle = true;
    // Regression window: a new mode is only stored outside a run; in a run a timed mode takes a
    // step at once before the clock is applied.
    bool regressionspeed = false;
    // With regressionspeed, outside a run as well: a timed mode takes its step at once and sets the
    // clock, whose ticks then step although Start and Stop keep their stopped state; Step stops it.
    bool speedwhenidle = false;
    // Coin window: choosing Normal or Fast in a run finishes the experiment under way at once.
    bool batchonspeedchange = false;
    // Experiment pattern: the end of an experiment in Step mode waits for Next (else state 0 stays).
    bool experimentwaitsfornext = true;
    // Experiment pattern: the end of an experiment in Step mode pauses instead (Continue starts
    // the next one), and an experiment of no draws still makes its first draw, never finishing.
    bool experimentendpauses = false;
    bool emptyexperimentdrawsonce = false;
    // Experiment pattern (smoking window): the end of an experiment in Step mode leaves the state
    // at 0 but offers Continue in place of Interrupt; either begins the next experiment.
    bool experimentendoffersnext = false;
    bool batchonlyrunning = false;

    // Keys (Esc, space, "1" "2" "3", "." ">", "," "<"), only during a run unless said.
    bool keys = true;
    bool keypreview = true;        // the window sees every key first, not only those that reach it
    bool numberkeys = true;        // "1" "2" "3" choose a mode
    bool keyshowsbutton = true;    // a mode chosen by key also moves the pressed look
    bool escapepasses = false;     // Esc stops the run and is passed on as well
    bool swallowkeysidle = false;  // while no run goes every typed key is swallowed
    bool spacekeyonly = false;     // of the keys only the space bar is the bar's

    // Window activation: nothing; apply the mode again (a pause ends); give the clock back as the
    // mode has it (a pause stays a pause); or, on the first activation only, go to Step.
    enum tactivation { ActivateNothing, ActivateApplyMode, ActivateRestoreClock, ActivateFirstStep };
    tactivation activation = ActivateNothing;
    // Deactivation: nothing, the clock off (the run stays), or the run ends and idle stepping goes.
    enum tdeactivation { DeactivateNothing, DeactivateClockOff, DeactivateStopRun };
    tdeactivation deactivation = DeactivateNothing;

    // Idle stepping: the mode in which idle calls step (-1: never); installed at Start or by the
    // window (SetIdleInstalled), removed when the window goes.
    int idlemode = -1;
    bool idleatstart = false;

    // The falling-sample animation counter set by every `zetwachttellen` (-1: untouched), so that
    // a sample in flight lands at the next animation tick.
    int fallcounteronmode = -1;

    // Turbo: the clock's on/off state is given back after the mode is applied again (else before).
    bool turboclocklast = false;

    trunhints hints;
};

// The falling-sample animation of a sample of n values on Timer2: 10 units a value, paced by
// elapsed time so that slow drawing gives larger jumps instead of a slower fall.
class tfallpacer {
public:
    enum trate { PerUnitOf300ms, PerInterval };  // one unit lasts 300 / n ms, or one interval
    // Timer2's interval for a sample of n: finer for larger samples, at least 1 ms.
    static int IntervalFor(int n);

    void Prepare(int n, trate rate);  // interval and rate for a new sample
    void Start(int64_t now);          // the first value starts to fall
    // One tick at `now`: advances at least one unit and never past the last value. True when the
    // last value has landed.
    bool Tick(int64_t now);

    int interval() const { return interval_; }
    double rate() const { return rate_; }  // units per millisecond
    int n() const { return n_; }
    int fallcounter = 0;
    int64_t fallmark = 0;
    int landed() const { return landed_; }        // values 1 .. landed() are down
    int falling() const { return fallcounter / 10; }  // the value on its way (counted from 0)
    bool done() const { return fallcounter >= 10 * n_; }

private:
    int n_ = 1;
    int interval_ = 1;
    double rate_ = 1;
    int landed_ = 0;
};

// What a window lends the control; every action may be left empty.
struct trunactions {
    std::function<bool()> canstart;   // the window's start check; it shows its own message
    std::function<void()> onstart;    // clear the last run, lock the settings, first drawing
    std::function<void()> onstop;     // unlock the settings, final drawing
    std::function<void(bool draw)> step;  // the window's step (queue windows: take what is owed)
    std::function<bool()> canstep;    // further conditions of a tick (a window's own animation)
    std::function<void()> afrondenstap;  // finish the animated step under way at once
    // Experiment pattern.
    std::function<void()> beginexperiment;
    std::function<void()> draw;
    std::function<void()> finishexperiment;
    // A tick of Timer2 of a window's own animation; when set, it replaces the falling-sample pacing.
    std::function<void()> timer2;
    // Falling-sample animation: a frame, and the end of the fall.
    std::function<void()> fallframe;
    std::function<void()> fallended;
    // After every change of what the bar shows or the timers do.
    std::function<void()> changed;
};

class SimulationRunControl {
public:
    struct tbar {
        bool start = true, stop = false, interrupt = false, next = false;
        std::string nexthint;
        int down = ModeStep;  // the speed button shown pressed, -1 none
    };
    struct ttimer {
        bool enabled = false;
        int interval = 0;
    };

    explicit SimulationRunControl(trunprofile profile, trunactions actions = {}, tmsclock clock = {});

    const trunprofile& profile() const { return profile_; }
    trunactions& actions() { return actions_; }
    int64_t now() const { return clock_(); }

    // ---- state
    int speedmode() const { return speedmode_; }
    int runstate() const { return runstate_; }
    bool running() const { return running_; }
    // The draws of an experiment are being made at once (nothing is seen until they are done).
    bool batching() const { return batching_; }
    const tbar& bar() const { return bar_; }
    const ttimer& timer1() const { return timer1_; }
    const ttimer& timer2() const { return timer2_; }
    int stepcount = 0;  // steps in this run
    int maximum = 0;    // steps after which the run stops by itself; 0: none

    // ---- the published methods
    bool startsimuleren();  // false when the window's check refused
    void stopsimuleren();
    void volgendestap();
    void zetwachttellen();
    int onderbreken(int state);
    void SpeedButton0Click(int tag, bool bykey = false);
    void onderbrbuttonClick();
    void Timer1Timer();
    void Timer2Timer();
    // Consumes the key (sets it to 0) and returns true when it is the bar's; 27 is Esc.
    bool FormKeyPress(char& key);
    bool doidle();  // true: call again without waiting for messages
    void FormActivate();
    void FormDeactivate();
    // The mode stored without anything else (a window's set-up file, prepareform).
    void SetSpeedMode(int mode, bool down = true);

    // ---- experiment pattern
    int drawcounter = 0;
    int drawsperexperiment = 1;
    int experimentcounter = 0;
    void DoPendingSteps();  // the batch operation
    void OneDraw();

    // ---- catch-up
    int owed = 0;  // QueueCatchUp: samples owed to the display
    int TakeOwed() {
        const int k = owed;
        owed = 0;
        return k;
    }
    int64_t fastmark = 0;
    int stepssincemark = 0;

    // ---- turbo: T samples at once, the run going on (started if need be)
    int stockbatch = 25;
    bool Button3Click(int turbo);

    // ---- the animation timer and idle stepping, for the window's own use
    tfallpacer fall;
    void StartFall();           // Timer2 on at the pacer's interval, the first value falling
    void SetTimer2(bool on, int interval = -1);
    void SetTimer1(bool on);
    void SetIdleInstalled(bool on);
    bool idleinstalled() const { return idle_; }
    bool stepping() const { return stepping_; }

private:
    // The clock's ticks step: in a run, or outside one when a speed button set the clock
    // (speedwhenidle).
    bool Ticking() const { return running_ || (profile_.speedwhenidle && timer1_.enabled); }
    trunprofile profile_;
    trunactions actions_;
    tmsclock clock_;
    int speedmode_ = ModeStep;
    int runstate_ = StateWaiting;
    bool running_ = false;
    bool activated_ = false;
    bool idle_ = false;
    bool batching_ = false;  // DoPendingSteps is performing the draws of an experiment
    bool stepping_ = false;  // the window's step is under way
    tbar bar_;
    ttimer timer1_, timer2_;

    void Changed();
    void Step(bool draw);
    bool MaximumReached();  // and then stops the run
    void QueueCatchUpStep();
    void OwedCatchUpTick();
    void SpeedKey(int mode);
    void ClockForMode();
    bool EmptyExperiment() const;
};

}  // namespace common
