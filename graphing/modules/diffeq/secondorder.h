// The numerical solution of y'' = f(x, y, y') in the second-order window: one step of Euler,
// Euler with predictor and Runge-Kutta from a state (x, y, y'), taken in x or, where the curve
// is steep, in y; a run from the start point; and the record of every run from which the
// picture recomputes its curve at every rebuild.
#pragma once

#include <cstdint>
#include <vector>

#include "graphing/modules/diffeq/firstorder.h"
#include "platform/rtl/rtl.h"

namespace graphing {

class tfunctie;

namespace secondorder {

using rtl::extended;
using firstorder::Euler;
using firstorder::EulerPredictor;
using firstorder::MethodName;
using firstorder::RungeKutta;
using firstorder::NoDerivativeMessage;
using firstorder::UseDifferentStartMessage;

// Stepping modes as the model stores them.
enum { BestX = 0, BestXOrY = 1 };

// A point of a solution: y' is v.
struct tstate {
    extended x = 0, y = 0, v = 0;
};

// f(x, y, v): y goes to the evaluator's second variable, v to its third. False when the
// evaluation fails or the value is not finite.
bool AccelerationAt(const tfunctie& f, const tstate& s, extended& value);

// What a step needs besides the state: the step (any non-zero value; a negative one reverses
// the directions), the method and whether every step is a step in x.
struct tstepsettings {
    extended rekenstap = 0.1L;
    int32_t methode = RungeKutta;
    bool bestex = false;
};

// One step from s. The direction flags are read and, unless every step is a step in x, set from
// the movement, so that a curve keeps its course where the routine changes between stepping in
// x and in y. False (next and the flags unchanged) when an evaluation fails, an intermediate
// slope falls below 1e-20 while stepping in y, or the state leaves the finite numbers.
bool berekenvolgendepunt(const tfunctie& f, const tstepsettings& st, const tstate& s, bool& xstijgend,
                         bool& ystijgend, tstate& next);

// One run, kept by the window in the order of the runs; the step count includes a step that
// failed, so that a replay stops where the run stopped.
struct tsolve {
    extended xbegin = 0, ybegin = 0, hellingbegin = 0;
    int32_t methode = RungeKutta;
    int32_t stapmodus = BestXOrY;
    int32_t aantalstappen = 0;
    extended rekenstap = 0.1L;
    bool bestex = false;
    bool xvooruit = true, yvooruit = true;
    bool operator==(const tsolve&) const = default;
};

// The states of a stored run: its start, then every state up to its step count or its first
// failed step.
std::vector<tstate> ReplayRun(const tfunctie& f, const tsolve& run);

// A run in progress. The window draws what Step reports and keeps the record.
class trun {
public:
    bool bezig = false;
    tstepsettings settings;
    int32_t stapmodus = BestXOrY;
    bool xvooruit = true, yvooruit = true;
    bool xstijgend = true, ystijgend = true;
    int32_t stapnummer = 0;
    tstate current;
    // The start and its direction, put back at the end of the run.
    tstate bewaard;
    bool bewaardvooruit = true;
    tsolve huidigeoplossing;

    // Prepares a run from start in the given direction (true: towards increasing x). False (no
    // run, nothing changed) when f cannot be evaluated at the start.
    bool Start(const tfunctie& f, const tstepsettings& st, const tstate& start, bool vooruit);
    // One step; counted in the record also when it fails. A failed step ends the run.
    bool Step(const tfunctie& f, tstate& next);
    // Ends the run; the next run goes from the same start the other way.
    // Outside a run (also after a second End) nothing changes.
    void End(tstate& start, bool& vooruit);

private:
    bool actief = false;  // from Start to End, also after a failed step
};

}  // namespace secondorder
}  // namespace graphing
