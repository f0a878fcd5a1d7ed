/*
 * Follows the solution curves of a slope formula numerically, one step at a time. NextPoint holds
 * the step arithmetic and takes the slope as a callable: a live run reaches it through
 * berekenvolgendepunt, which evaluates the formula directly, while ReplayTrack passes code
 * prepared once for the whole curve. A run goes through Start, repeated calls of Cycle and then
 * End, which reduces it to a tsolve with the start point, settings, first directions and cycle
 * count. ReplayTrack computes the points again from that record and the formula.
 */
#include "graphing/modules/diffeq/firstorder.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/straightcode.h"
#include "platform/canvas/canvas.h"

namespace graphing::firstorder {

const char* MethodName(int32_t method) {
    return method == Euler ? "Euler" : method == EulerPredictor ? "Euler with predictor" : "Runge-Kutta";
}

namespace {

bool Finite(extended v) { return std::isfinite(v); }

// Inlined into the steps, which evaluate it four times each: a call would pass both reals
// through memory.
[[gnu::always_inline]] inline bool Slope(const tfunctie& f, extended v, extended y, extended& slope) {
    // The evaluation takes y from this shared variable, so it must be set before the call; it
    // still holds the last y afterwards.
    Variable102 = y;
    bool ok = false;
    slope = EvaluateFunctie(f, ok, v);
    if (!ok || !Finite(slope)) {
        slope = Undefined;
        return false;
    }
    return true;
}

}  // namespace

bool SlopeAt(const tfunctie& f, extended v, extended y, extended& slope) { return Slope(f, v, y, slope); }

namespace {

// The step, whatever evaluates the slope: slopeof(v, y, slope) as SlopeAt.
template <typename SlopeOf>
[[gnu::always_inline]] inline bool NextPoint(const SlopeOf& slopeof, const tstepsettings& s, extended x, extended y,
                                             bool& horizontal, bool& vertical, extended& nx, extended& ny) {
    extended d = 0;
    if (!slopeof(x, y, d)) return false;
    const extended h = s.rekenstap;
    extended x2 = x, y2 = y;
    // Below a slope of 1 in size the fixed step is taken in x, otherwise in y, so neither
    // coordinate jumps far on a steep curve. With Euler, h = 0.1 and d = 4, y moves by 0.1 and x
    // by 0.1 / 4 = 0.025. With bestex the step is in x whatever the slope.
    if (s.bestex || std::fabs(d) < 1.0L) {
        const extended e = horizontal ? h : -h;
        x2 = x + e;
        switch (s.methode) {
            case Euler: y2 = y + e * d; break;
            case EulerPredictor: {
                extended k = 0;
                if (!slopeof(x2, y + e * d, k)) return false;
                // The mean of the slopes at both ends is used: e = 0.1, d = 0.5 and k = 0.7 raise
                // y by 0.05 * 1.2 = 0.06.
                y2 = y + e * 0.5L * (d + k);
                break;
            }
            // Any method number other than the two above is run as Runge-Kutta, in line with
            // MethodName and the colours.
            default: {
                extended k2 = 0, k3 = 0, k4 = 0;
                if (!slopeof(x + e * 0.5L, y + d * 0.5L * e, k2)) return false;
                if (!slopeof(x + e * 0.5L, y + k2 * 0.5L * e, k3)) return false;
                if (!slopeof(x + e, y + e * k3, k4)) return false;
                y2 = y + (d + 2 * k2 + 2 * k3 + k4) * e / 6;
                break;
            }
        }
    } else {
        // Steep: dx/dy = 1/f is integrated.
        const extended e = vertical ? h : -h;
        y2 = y + e;
        // The later slopes become divisors, so one close to zero fails the step. d itself needs no
        // such test, as its size is at least 1 in this branch.
        auto steep = [&](extended px, extended py, extended& k) __attribute__((always_inline)) {
            return slopeof(px, py, k) && std::fabs(k) >= 1e-20L;
        };
        switch (s.methode) {
            case Euler: x2 = x + e / d; break;
            case EulerPredictor: {
                extended k = 0;
                if (!steep(x + e / d, y2, k)) return false;
                x2 = x + e * 0.5L * (1 / d + 1 / k);
                break;
            }
            default: {
                extended k2 = 0, k3 = 0, k4 = 0;
                if (!steep(x + (0.5L / d) * e, y + e / 2, k2)) return false;
                if (!steep(x + (0.5L / k2) * e, y + e / 2, k3)) return false;
                if (!steep(x + e / k3, y + e, k4)) return false;
                x2 = x + (1 / d + 2 / k2 + 2 / k3 + 1 / k4) * e / 6;
                break;
            }
        }
    }
    if (!Finite(x2) || !Finite(y2)) return false;
    // The flags carry the direction over to the next step, which may be in the other coordinate.
    // Going up past a vertical tangent, y keeps rising while x starts to fall; horizontal then
    // turns false and the next flat step goes left. They are set only after the finite test, so a
    // failed step leaves them alone.
    if (!s.bestex) {
        vertical = y2 > y;
        horizontal = x2 > x;
    }
    nx = x2;
    ny = y2;
    return true;
}

}  // namespace

bool berekenvolgendepunt(const tfunctie& f, const tstepsettings& s, extended x, extended y, bool& horizontal,
                         bool& vertical, extended& nx, extended& ny) {
    return NextPoint([&f](extended v, extended y, extended& slope) { return Slope(f, v, y, slope); }, s, x, y,
                     horizontal, vertical, nx, ny);
}

std::vector<tworldpoint> ReplayTrack(const tfunctie& f, const tsolve& run, bool forward) {
    const tstepsettings s{run.rekenstap, run.methode, run.bestex};
    // The backward track starts with both flags turned; after that NextPoint keeps them up to
    // date, as in a live run.
    bool hor = forward ? run.xvooruit : !run.xvooruit;
    bool ver = forward ? run.yvooruit : !run.yvooruit;
    std::vector<tworldpoint> points;
    points.reserve(size_t(std::max(run.aantalstappen, 0)) + 1);
    points.push_back({run.xbegin, run.ybegin});
    extended x = run.xbegin, y = run.ybegin;
    // The slope prepared once for all the steps, with the third variable as it stands.
    const tstraightcode code(f);
    const extended third = Variable103;
    auto slope = [&code, third](extended v, extended y, extended& slope) __attribute__((always_inline)) {
        bool ok = false;
        slope = code.Evaluate(ok, v, y, third);  // a defined value lies within ±1e10
        if (!ok) {
            slope = Undefined;
            return false;
        }
        return true;
    };
    for (int32_t i = 0; i < run.aantalstappen; ++i) {
        extended nx = 0, ny = 0;
        // The record counts cycles, and one track of a two-way run can fail before the other, so
        // the count is only an upper limit here.
        if (!NextPoint(slope, s, x, y, hor, ver, nx, ny)) break;
        x = nx;
        y = ny;
        points.push_back({x, y});
    }
    return points;
}

bool trun::Start(const tfunctie& f, const tstepsettings& s, extended beginx, extended beginy, bool omgekeerd,
                 bool both) {
    extended slope = 0;
    if (!SlopeAt(f, beginx, beginy, slope)) return false;
    savedx = beginx;
    savedy = beginy;
    savedreversed = omgekeerd;
    settings = s;
    tweerichtingen = both;
    xvooruit = !omgekeerd;
    // Moving right raises y on a rising slope and lowers it on a falling one; a reversed start
    // with slope 2 gives false for both flags. At slope 0 the value is not read by the first step,
    // which is then in x.
    yvooruit = slope > 0 ? xvooruit : !xvooruit;
    forward = ttrack{beginx, beginy, xvooruit, yvooruit, true};
    // A run in one direction has no backward track.
    backward = ttrack{beginx, beginy, !xvooruit, !yvooruit, both};
    vorigegelukt = true;
    stapnummer = 0;
    bezig = true;
    return true;
}

trun::tcycle trun::Cycle(const tfunctie& f) {
    tcycle c;
    if (!bezig) return c;
    // Counted before the tracks move, so a cycle in which they fail is included.
    ++stapnummer;
    auto advance = [&](ttrack& t) {
        if (!t.alive) return false;
        extended nx = 0, ny = 0;
        if (!berekenvolgendepunt(f, settings, t.x, t.y, t.horizontal, t.vertical, nx, ny)) {
            t.alive = false;
            return false;
        }
        c.segments.push_back({t.x, t.y, nx, ny});
        t.x = nx;
        t.y = ny;
        return true;
    };
    const bool ok = advance(forward);
    vorigegelukt = ok;
    if (ok && !tweerichtingen) {
        c.moved = true;
        c.beginx = forward.x;
        c.beginy = forward.y;
        // The curve may have turned round in x since Start, so the flag comes from the track's
        // present direction.
        c.omgekeerd = !forward.horizontal;
    }
    // While the backward track lives, its result replaces the forward one in vorigegelukt.
    if (tweerichtingen && backward.alive) vorigegelukt = advance(backward);
    c.ended = !forward.alive && !backward.alive;
    return c;
}

bool trun::End(tsolve& stored) {
    const bool was = bezig;
    // Cleared even when nothing is stored: a second End returns false, and Cycle does nothing
    // until the next Start.
    bezig = false;
    if (!was || stapnummer <= 0) return false;
    // The directions are those set by Start, not the tracks' present ones, because a replay begins
    // at the start point again.
    stored = tsolve{savedx, savedy, settings.rekenstap, settings.methode, stapnummer, settings.bestex,
                    xvooruit, yvooruit, tweerichtingen};
    return true;
}

uint32_t RunColour(int32_t methode) {
    return methode == Euler ? canvas::clBlue : methode == EulerPredictor ? canvas::clBlack : canvas::clRed;
}

uint32_t StoredColour(int32_t methode) {
    return methode == Euler ? canvas::clAqua : methode == EulerPredictor ? canvas::clBlack : canvas::clRed;
}

}  // namespace graphing::firstorder
