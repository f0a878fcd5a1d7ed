// The simultaneous equations dx/dt = f(t, x, y), dy/dt = g(t, x, y) of module 2015: the step of
// the three methods in t, the record of a run, and the four views (the oblique 3-D picture of
// (t, x(t), y(t)), x against t, y against t and the phase plane) with their arrows, drawn into
// bitmaps of their own so that the window only copies them to its paint boxes.
//
//   tlindvviews v;
//   v.SetSizes({w3d, h3d}, {wxt, hxt}, {wyt, hyt}, {wxy, hxy});
//   v.Prepare(model);                 // ranges and the axes of the x-t and y-t views
//   v.Rebuild(model);                 // views drawn, every stored run replayed
//   if (v.StartRun(model)) while (v.Step(model, true) == tlindvviews::Stepped) v.Position(model, true);
//   v.EndRun(model);                  // the point back at the run's start
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/textbox.h"
#include "graphing/modules/diffeq/dvpicture.h"
#include "graphing/modules/diffeq/firstorder.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace graphing {

class tfunctie;
class tlindvobject;

namespace simultaneous {

using rtl::extended;

using firstorder::Euler;
using firstorder::EulerPredictor;
using firstorder::MethodName;
using firstorder::NoDerivativeMessage;
using firstorder::RungeKutta;
using firstorder::UseDifferentStartMessage;

struct tpoint3 {
    extended t = 0, x = 0, y = 0;
};

// f and g at p: y goes to the evaluator's second variable, t to its third, x is the argument.
// False when either evaluation fails.
bool DerivativesAt(const tfunctie& f, const tfunctie& g, const tpoint3& p, extended& dx, extended& dy);

// One step of the method with the signed step h. False (p unchanged) when any evaluation fails.
bool StepPoint(const tfunctie& f, const tfunctie& g, int32_t method, extended h, tpoint3& p);

// One run, as the window keeps it to draw it again.
struct tsolve {
    extended startx = 0, starty = 0, startt = 0;
    extended stepsize = 0.1L;  // unsigned
    int32_t method = RungeKutta;
    int32_t stepcount = 0;
    bool forward = true;
    bool operator==(const tsolve&) const = default;
};

// The oblique projection: the t axis to the right, y upwards, x into the picture at 30 degrees
// with half length (0.433, about sin 60 / 2, as an 80-bit constant). Inline: the replay
// projects every point of a run.
struct tprojected {
    extended h = 0, v = 0;
};
[[gnu::always_inline]] inline tprojected projectpoint(extended t, extended x, extended y) {
    return {t + 0.433L * x, y + 0.25L * x};
}

inline constexpr canvas::TColor PaleYellow = canvas::RGB(252, 253, 200);
inline constexpr canvas::TColor CurveRed = canvas::RGB(255, 0, 0);
inline constexpr canvas::TColor ShadowMaroon = canvas::RGB(128, 0, 0);

// The four views in the order of their bitmaps and arrows.
enum tview { View3D = 0, ViewXT = 1, ViewYT = 2, ViewXY = 3 };

class tlindvviews {
public:
    tlindvviews();

    std::array<canvas::tbitmap, 4> bitmaps;
    std::array<ttriangle, 4> arrows;
    std::unique_ptr<t_assen> xtaxes, ytaxes;
    extended modelranges[4] = {};        // x from, x to, y from, y to
    extended xtranges[4] = {}, ytranges[4] = {};  // t from, t to, then x (y) from, to
    std::vector<tsolve> solutions;
    extended signedstep = 0.1L;
    int32_t stepcount = 0;
    bool bezig = false;  // a run is in progress
    bool busy = false;   // a step is being computed
    // The model's point and direction at the start of the run in progress.
    extended savedstartx = 0, savedstarty = 0, savedstartt = 0;
    bool savedforward = true;
    // False when the projected box has no width or no height: the 3-D view is its frame only.
    bool box3d = false;

    // Bitmap sizes (at least 1 x 1), taken by the next rebuild.
    void SetSizes(canvas::TSize s3d, canvas::TSize sxt, canvas::TSize syt, canvas::TSize sxy);
    void SetArrowSize(int size);
    // The ranges of the model copied, and the axes of the x-t and y-t views made from them.
    void Prepare(const tlindvobject& m);
    // The views drawn from scratch and every stored run replayed with its own start, direction,
    // step and method; the model and the run in progress are left as they are.
    void Rebuild(tlindvobject& m);

    // Pixel of a point in the 3-D view.
    canvas::TPoint pospunt(extended t, extended x, extended y) const;

    // The start of a run from the model's point; false (and nothing changed) when f or g
    // cannot be evaluated there.
    bool StartRun(tlindvobject& m);
    enum tstep { Stepped, Ended, Failed };
    // One step of the model's point with the segments drawn into the bitmaps. Ended: the step
    // was made and took t beyond the t range (forward runs). Failed: the point stays. With
    // record set the run's record counts the step.
    tstep Step(tlindvobject& m, bool record);
    // The end of the run: the model's point back at its start (the direction stays).
    void EndRun(tlindvobject& m);
    // Erase: no runs.
    void Clear(tlindvobject& m);

    // The arrows put at the model's point, with their slopes, orientations and valid flags.
    // With droplines set, the maroon drop lines of the point go into the 3-D bitmap.
    void Position(const tlindvobject& m, bool droplines);
    // A view as the screen shows it: its bitmap with its arrow.
    QImage Screen(tview v) const;

private:
    std::array<canvas::TSize, 4> sizes_;
    int32_t method_ = RungeKutta;  // of the run being stepped or replayed
    void DrawView2D(tview v, t_assen& axes, const extended* ranges, const char* label, tlindvobject& m);
    void Draw3D(const tlindvobject& m);
    void tekenassen(const tlindvobject& m);
    void berekenposities(const tpoint3& p);
    // The points of the stored runs as last computed, with what they were computed from. They
    // do not depend on the views: a rebuild at another size or with other axes computes only
    // the runs it has not seen under the same formulas and t range.
    struct tkeptrun {
        tsolve run;
        std::vector<tpoint3> points;
    };
    struct treplaykey {
        firstorder::tformulakey f, g;
        extended tto = 0;
        bool operator==(const treplaykey&) const = default;
    };
    treplaykey keptkey_;
    std::vector<tkeptrun> kept_;
    // The kept points for every stored run, those not kept computed.
    void UpdateRuns(const tlindvobject& m);
    // A stored run drawn again from its points.
    void Replay(const std::vector<tpoint3>& points);
};

}  // namespace simultaneous
}  // namespace graphing
