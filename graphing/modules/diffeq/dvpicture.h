// The picture of the first-order window: axes, the extra function and parametric curve (with
// their families), the direction field on the tick grid or at random places, the segments drawn
// by hand and the stored solution curves, drawn off screen; and the line element at the start
// point, which the window draws over a copy of the picture.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/diffeq/firstorder.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tdvobject;
class tfunctie;
class t_assen;

namespace firstorder {

// A segment drawn by hand, in world coordinates.
struct tmypoint {
    extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline constexpr int RandomFieldSegments = 2601;

// v to the nearest whole number, halves to the even neighbour.
int32_t RoundEven(extended v);
// The pixel of (x, y) under the mapping; inlined, as the pictures' loops over a run's points
// call it.
[[gnu::always_inline]] inline canvas::TPoint ToPixel(const tpixelmapping& m, extended x, extended y) {
    return canvas::TPoint{ClampToScreen(x * m.xscale + m.xoffset), ClampToScreen(y * m.yscale + m.yoffset)};
}
tworldpoint ToWorld(const tpixelmapping& m, int px, int py);

// The columns (from the horizontal ticks' pixels) or rows (from the vertical ones) of the grid
// field: every tick, one before the first and one after the last, each followed by k more at
// the spacing that fits the tick interval into 4 line heights. Empty with fewer than two ticks.
std::vector<int> GridColumns(const std::vector<int>& ticks, int regelhoogte);
std::vector<int> GridRows(const std::vector<int>& ticks, int regelhoogte);

// The screen angle of a slope under the mapping.
extended ScreenAngle(const tpixelmapping& m, extended slope);
// Half a field segment of the given length along a slope: RoundEven(cos(a) * length * 0.5) and
// the same of sin(a), with a = ScreenAngle(m, slope).
void HalfElement(const tpixelmapping& m, extended slope, int length, int& hx, int& hy);

// A white picture of w x h with a black border and the axes of the view; the mapping of the
// drawing and the plotting area come back.
tplotarea DrawBlankAxes(canvas::tbitmap& picture, t_assen& axes, const tviewrect& view, int w, int h,
                        tpixelmapping& mapping);
// A run's segment from a to b drawn over a finished picture: the axis labels it crosses are
// written again over it.
void KeepLabelsOverSegment(canvas::tcanvas& c, const tpixelmapping& m, canvas::TPoint a, canvas::TPoint b);

// What a formula's values depend on besides its arguments: formulas with equal keys give the
// same values, unless their code reads values kept elsewhere (another function, a value table;
// ReadsOutsideValues), which no key covers.
struct tformulakey {
    std::string code;
    std::vector<extended> constants;
    extended domainfrom = 0, domainto = 0;
    bool integerdomain = false, tablepointsonly = false;
    bool operator==(const tformulakey&) const = default;
};
tformulakey FormulaKey(const tfunctie& f);

// Moves the entry kept for the run (entries with a member `run`) from old to the end of into;
// false when old holds none.
template <typename Kept, typename Run>
bool TakeKept(std::vector<Kept>& old, const Run& run, std::vector<Kept>& into) {
    auto kept = std::find_if(old.begin(), old.end(), [&](const Kept& k) { return k.run == run; });
    if (kept == old.end()) return false;
    into.push_back(std::move(*kept));
    old.erase(kept);
    return true;
}

// What the picture shows besides the model.
struct tdvscene {
    tviewrect view;
    bool directionfield = false;
    bool randomfield = false;
    const std::vector<tsolve>* runs = nullptr;
    const std::vector<tmypoint>* hand = nullptr;
};

class tdvpicture {
public:
    canvas::tbitmap picture;
    tpixelmapping mapping;
    int regelhoogte = 16;
    // The centres of the field's segments as last drawn.
    std::vector<canvas::TPoint> fieldcentres;

    // Rebuilds the picture at w x h.
    void Rebuild(tdvobject& model, const tdvscene& scene, int w, int h);
    void DrawField(const tfunctie& f, const t_assen& axes, bool random);
    void DrawStored(const tfunctie& f, const tsolve& run);
    void DrawHand(const tmypoint& p);
    // A segment of a run in progress, in its method's colour.
    void DrawRunSegment(const trun::tsegment& s, int32_t methode);

private:
    // The tracks of the stored curves as last computed, with what they were computed from: a
    // rebuild at another size or view, or with a curve added, computes only the curves it has
    // not seen under the same slope formula.
    struct tstoredtracks {
        tsolve run;
        std::vector<tworldpoint> forward, backward;
    };
    tformulakey trackskey;
    std::vector<tstoredtracks> tracks;
    static tstoredtracks Replay(const tfunctie& f, const tsolve& run);
    // The kept tracks for the runs under f, those not kept computed.
    void UpdateTracks(const tfunctie& f, const std::vector<tsolve>& runs);
    void DrawTracks(const tstoredtracks& t);
};

// The line element at (bx, by) on canvas c: an arrow (pointing back when reversed; with its tail
// unless in hand mode) or a segment with a dot; a red dot where the slope is undefined. The slope
// is evaluated here and handed back (Undefined when it fails).
extended DrawLineElement(canvas::tcanvas& c, const tpixelmapping& m, int regelhoogte, const tfunctie& f,
                         extended bx, extended by, bool arrow, bool reversed, bool hand);

}  // namespace firstorder
}  // namespace graphing
