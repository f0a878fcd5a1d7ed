/*
 * Advances a second-order solution by single steps, for a live run and for replaying a stored one.
 * Both go through the template NextState, which takes the equation as a callable: the live path
 * evaluates through the shared evaluator variables, the replay through code prepared once per run.
 * Two direction flags pass from step to step, so steps must be taken in order, each from the state
 * and flags the last one left. A run goes Start, then Step until it fails or the caller stops,
 * then End; its record holds the starting flags, from which ReplayRun repeats the same walk.
 */
#include "graphing/modules/diffeq/secondorder.h"

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/straightcode.h"

namespace graphing::secondorder {

namespace {

// y and v reach the evaluator through shared variables, which must be set before the call and keep
// these values afterwards. value is written even when the result is false.
[[gnu::always_inline]] inline bool F(const tfunctie& f, extended x, extended y, extended v, extended& value) {
    Variable102 = y;
    Variable103 = v;
    bool ok = false;
    value = EvaluateFunctie(f, ok, x);
    return ok && std::isfinite(value);
}

// Smallest slope, in absolute value, that the steep branch will divide by at an intermediate
// point.
constexpr extended Guard = 1e-20L;

}  // namespace

bool AccelerationAt(const tfunctie& f, const tstate& s, extended& value) { return F(f, s.x, s.y, s.v, value); }

namespace {

// The step, whatever evaluates the equation: F(x, y, v, value) as AccelerationAt gives it.
template <typename Equation>
[[gnu::always_inline]] inline bool NextState(const Equation& F, const tstepsettings& st, const tstate& s,
                                             bool& xstijgend, bool& ystijgend, tstate& next) {
    // Working on copies and building the result in n lets next be the same object as s.
    const extended x = s.x, y = s.y, v = s.v;
    extended f0 = 0;
    if (!F(x, y, v, f0)) return false;
    tstate n;
    // Stepping in y is chosen only for |v| >= 1, so its first division by v needs no guard. With v
    // = 4 and a step of 0.1, y moves by 0.1 and Euler moves x by only 0.025.
    if (st.bestex || std::fabs(v) < 1.0L) {
        const extended h = xstijgend ? st.rekenstap : -st.rekenstap;
        n.x = x + h;
        switch (st.methode) {
            case Euler:
                n.y = y + h * v;
                n.v = v + h * f0;
                break;
            case EulerPredictor: {
                const extended yp = y + h * v, vp = v + h * f0;
                extended f1 = 0;
                if (!F(x + h, yp, vp, f1)) return false;
                n.y = y + h * (v + vp) * 0.5L;
                n.v = v + h * (f0 + f1) * 0.5L;
                break;
            }
            // Runge-Kutta, and also any method value other than the two above. k is half the step,
            // so the weighted sum times k / 3 is the usual sixth of the full step: for h = 0.1, k
            // = 0.05 and both factors are 1/60.
            default: {
                const extended k = h * 0.5L;
                const extended a1 = v, b1 = f0;
                extended b2 = 0, b3 = 0, b4 = 0;
                if (!F(x + k, y + k * a1, v + k * b1, b2)) return false;
                const extended a2 = v + k * b1;
                if (!F(x + k, y + k * a2, v + k * b2, b3)) return false;
                const extended a3 = v + k * b2;
                if (!F(x + 2 * k, y + 2 * k * a3, v + 2 * k * b3, b4)) return false;
                const extended a4 = v + 2 * k * b3;
                n.x = x + 2 * k;
                n.y = y + (2 * a2 + a1 + 2 * a3 + a4) * k / 3.0L;
                n.v = v + (2 * b2 + b1 + 2 * b3 + b4) * k / 3.0L;
                break;
            }
        }
    } else {
        // Steep: y is the independent variable, dx/dy = 1/v and dv/dy = f/v.
        const extended d = ystijgend ? st.rekenstap : -st.rekenstap;
        n.y = y + d;
        switch (st.methode) {
            case Euler:
                n.x = x + d / v;
                n.v = v + f0 * d / v;
                break;
            case EulerPredictor: {
                const extended xp = x + d / v, vp = v + f0 * d / v;
                extended f1 = 0;
                if (!F(xp, n.y, vp, f1)) return false;
                // The predicted slope may have come close to zero although v had not, and the
                // averages below divide by it.
                if (std::fabs(vp) < Guard) return false;
                n.x = x + (d * 0.5L) * (1.0L / v + 1.0L / vp);
                n.v = v + (d * 0.5L) * (f0 / v + f1 / vp);
                break;
            }
            default: {
                const extended k = d * 0.5L;
                const extended p1 = 1.0L / v, q1 = f0 / v;
                // w is the slope at each intermediate point; p is dx/dy and q is dv/dy there. Each
                // w is checked before its reciprocal is taken.
                extended w = v + k * q1;
                if (std::fabs(w) < Guard) return false;
                const extended p2 = 1.0L / w;
                extended g = 0;
                if (!F(x + k * p1, y + k, w, g)) return false;
                const extended q2 = g * p2;
                w = v + k * q2;
                if (std::fabs(w) < Guard) return false;
                const extended p3 = 1.0L / w;
                if (!F(x + k * p2, y + k, w, g)) return false;
                const extended q3 = g * p3;
                w = v + 2 * k * q3;
                if (std::fabs(w) < Guard) return false;
                const extended p4 = 1.0L / w;
                if (!F(x + 2 * k * p3, y + 2 * k, w, g)) return false;
                const extended q4 = g * p4;
                n.y = y + 2 * k;
                n.x = x + (2 * p2 + p1 + 2 * p3 + p4) * k / 3.0L;
                n.v = v + (2 * q2 + q1 + 2 * q3 + q4) * k / 3.0L;
                break;
            }
        }
    }
    // A state that overflows fails the step, as a fault in f does: the window would otherwise
    // draw to a clamped pixel for ever.
    if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.v)) return false;
    // A step in y with d > 0 and v = -2 moves x to the left, so xstijgend becomes false and a
    // later step in x carries on leftwards. With bestex the flags stay as given, which keeps the
    // direction fixed.
    if (!st.bestex) {
        ystijgend = n.y > y;
        xstijgend = n.x > x;
    }
    next = n;
    return true;
}

}  // namespace

bool berekenvolgendepunt(const tfunctie& f, const tstepsettings& st, const tstate& s, bool& xstijgend,
                         bool& ystijgend, tstate& next) {
    return NextState([&f](extended x, extended y, extended v, extended& value) { return F(f, x, y, v, value); }, st, s,
                     xstijgend, ystijgend, next);
}

std::vector<tstate> ReplayRun(const tfunctie& f, const tsolve& run) {
    const tstepsettings st{run.rekenstap, run.methode, run.bestex};
    bool xs = run.xvooruit, ys = run.yvooruit;
    std::vector<tstate> states;
    // A negative count must not reach the cast, where it would become a huge size; it yields the
    // start state alone.
    states.reserve(size_t(run.aantalstappen > 0 ? run.aantalstappen : 0) + 1);
    tstate s{run.xbegin, run.ybegin, run.hellingbegin};
    states.push_back(s);
    // The equation prepared once for all the steps.
    const tstraightcode code(f);
    // Here y and v are passed as arguments instead of through the shared variables.
    auto equation = [&code](extended x, extended y, extended v, extended& value) __attribute__((always_inline)) {
        bool ok = false;
        value = code.Evaluate(ok, x, y, v);
        return ok;  // a defined value lies within ±1e10
    };
    for (int32_t i = 0; i < run.aantalstappen; ++i) {
        tstate n;
        if (!NextState(equation, st, s, xs, ys, n)) break;
        s = n;
        states.push_back(s);
    }
    return states;
}

bool trun::Start(const tfunctie& f, const tstepsettings& st, const tstate& start, bool vooruit) {
    extended value = 0;
    // Evaluated before any member is assigned, so a refused start leaves the previous run's data
    // intact.
    if (!AccelerationAt(f, start, value)) return false;
    settings = st;
    stapmodus = st.bestex ? BestX : BestXOrY;
    bewaard = start;
    bewaardvooruit = vooruit;
    xvooruit = vooruit;
    // Moving towards larger x, y rises only when the slope is positive: start.v = -2 with vooruit
    // true gives yvooruit false. A zero slope is treated like a negative one.
    yvooruit = start.v > 0 ? vooruit : !vooruit;
    xstijgend = xvooruit;
    ystijgend = yvooruit;
    stapnummer = 0;
    current = start;
    // The values follow the field order of tsolve; the zero is the step count, which Step keeps up
    // to date.
    huidigeoplossing = tsolve{start.x, start.y, start.v, st.methode, stapmodus, 0, st.rekenstap, st.bestex,
                              xvooruit, yvooruit};
    bezig = true;
    actief = true;
    return true;
}

bool trun::Step(const tfunctie& f, tstate& next) {
    if (!bezig) return false;
    ++stapnummer;
    huidigeoplossing.aantalstappen = stapnummer;
    if (!berekenvolgendepunt(f, settings, current, xstijgend, ystijgend, next)) {
        // Only bezig is cleared: actief stays set, so End still hands back the start after a
        // failed step.
        bezig = false;
        return false;
    }
    current = next;
    return true;
}

void trun::End(tstate& start, bool& vooruit) {
    bezig = false;
    if (!actief) return;
    actief = false;
    start = bewaard;
    vooruit = !bewaardvooruit;
}

}  // namespace graphing::secondorder
