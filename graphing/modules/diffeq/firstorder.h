// The numerical solution of dy/dv = f(v, y) in the first-order window: one step of Euler, Euler
// with predictor and Runge-Kutta (a step in v, or in y where the slope is steep), a run that
// follows a curve in one or both directions from a start point, and the record of a finished
// run from which the picture recomputes the curve at every rebuild.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/rtl.h"

namespace graphing {

class tfunctie;

namespace firstorder {

using rtl::extended;

// The undefined value of these modules: a start point not chosen, a failed evaluation.
inline constexpr extended Undefined = 1e100L;

inline constexpr const char* UseDifferentStartMessage = "use different starting point";
inline constexpr const char* NoDerivativeMessage = "Derivative does not exist";

enum { Euler = 0, EulerPredictor = 1, RungeKutta = 2 };
// The name of a method as the windows show it.
const char* MethodName(int32_t method);

// What a step needs besides the point: the step size (any non-zero value; a negative one
// reverses every direction), the method and whether every step is a step in v.
struct tstepsettings {
    extended rekenstap = 0.1L;
    int32_t methode = RungeKutta;
    bool bestex = false;
};

// f(v, y): y goes to the evaluator's second variable. False when the evaluation fails or the
// value is not finite.
bool SlopeAt(const tfunctie& f, extended v, extended y, extended& slope);

// One step from (x, y); the direction flags are read and, unless every step is a step in v,
// set from the movement. False (the point and the flags unchanged) when an evaluation fails, a
// divisor falls below 1e-20 or the arithmetic leaves the finite numbers.
bool berekenvolgendepunt(const tfunctie& f, const tstepsettings& s, extended x, extended y, bool& horizontal,
                         bool& vertical, extended& nx, extended& ny);

// One finished run, kept by the window in the order the runs ended.
struct tsolve {
    extended xbegin = 0;
    extended ybegin = 0;
    extended rekenstap = 0.1L;
    int32_t methode = RungeKutta;
    int32_t aantalstappen = 0;
    bool bestex = false;
    bool xvooruit = true;
    bool yvooruit = true;
    bool tweerichtingen = false;
    bool operator==(const tsolve&) const = default;
};

// The points of a stored curve's forward (or backward) track: the start point, then every
// point up to its step count or its first failed step.
struct tworldpoint {
    extended x = 0, y = 0;
};
std::vector<tworldpoint> ReplayTrack(const tfunctie& f, const tsolve& run, bool forward);

// One track of a run.
struct ttrack {
    extended x = 0, y = 0;
    bool horizontal = true, vertical = true;
    bool alive = false;
};

// A run in progress.
class trun {
public:
    bool bezig = false;
    tstepsettings settings;
    bool tweerichtingen = false;
    bool xvooruit = true, yvooruit = true;
    int32_t stapnummer = 0;
    ttrack forward, backward;
    bool vorigegelukt = true;
    // The start point and reverse flag as they were at Start.
    extended savedx = 0, savedy = 0;
    bool savedreversed = false;

    // Prepares a run from the start point; false (no run) when the slope there is undefined.
    bool Start(const tfunctie& f, const tstepsettings& s, extended beginx, extended beginy, bool omgekeerd,
               bool both);

    // What one cycle did: the segments it drew (world coordinates) and, in a run in one
    // direction, where the line element moved and which way it points.
    struct tsegment {
        extended x1, y1, x2, y2;
    };
    struct tcycle {
        std::vector<tsegment> segments;
        bool moved = false;
        extended beginx = 0, beginy = 0;
        bool omgekeerd = false;
        bool ended = false;  // no track is alive: "Derivative does not exist", the run must end
    };
    tcycle Cycle(const tfunctie& f);

    // Ends the run: the record when at least one cycle was made; bezig cleared.
    bool End(tsolve& stored);
};

// Pen colour of a method: for a curve drawn while it runs, and for a stored curve redrawn.
uint32_t RunColour(int32_t methode);
uint32_t StoredColour(int32_t methode);

}  // namespace firstorder
}  // namespace graphing
