/*
 * Draws a run of growing graphs into the graph picture, one step per clock tick. Start must come
 * first: it draws the axes, decides which graphs grow, makes a pen head slot for each growing
 * member and draws the other graphs finished. Step then raises the progress and has Draw plot each
 * growing graph from its beginning to the current end, filling the heads in the same item order.
 * The heads are painted on a copy of the picture, so they leave no trail.
 */
#include "graphing/graph/animation.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

// The slope is in graph units, so it is scaled to pixels before the angle is taken; yscale is
// negative, which turns a rising graph into a falling row number. With slope 1, scales 50 and -50
// and l = 15, dx and dy round to 11 and -11 and become 14 and -14. The tip lies there, and the
// base is centred on the pen position.
void tekenturtle(const tpenhead& h, tcanvas& c, int l, const tpixelmapping& m)
{
    if (!h.valid) return;
    int dx = 0, dy = 0;
    if (h.slope != VerticalSlope) {
        const extended a = std::atan(h.slope * m.yscale / m.xscale);
        dx = int(rtl::Round(std::cos(a) * l));
        dy = int(rtl::Round(std::sin(a) * l));
        dx = (4 * dx) / 3;
        dy = (4 * dy) / 3;
    } else {
        dy = h.upward ? -l : l;
    }
    // The arctangent gives directions to the right only, so a curve running left has its arrow
    // turned round.
    if (h.leftward) {
        dx = -dx;
        dy = -dy;
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = clYellow;
    c.Brush.Style = bsSolid;
    const TPoint points[] = {Point(h.x, h.y), Point(h.x + dy / 4, h.y - dx / 4), Point(h.x + dx, h.y + dy),
                             Point(h.x - dy / 4, h.y + dx / 4)};
    c.Polygon(points);
}

namespace {

// Without together, only the active formula or curve grows; the others were drawn finished by
// Start.
bool Growing(const tgraphanimation& a, const void* item, const void* active) { return a.together || item == active; }

// A curve with sliders is one curve whatever its family size, and a family size of 0 still counts
// as one.
int CurveMembers(const tkromme& k) { return k.sliders ? 1 : std::max(k.familysize, 1); }

void DrawScreenTextBoxes(tfunctielijst& d, tcanvas& c, int width, int height, const tpixelmapping& m)
{
    if (!d.textboxes) return;
    for (auto& b : *d.textboxes)
        if (b->onscreen) b->Draw(c, width, height, m);
}

}  // namespace

// Growing the vector can move its elements, so a reference from here must not be used after the
// next call of Head.
tpenhead& tgraphanimation::Head(size_t r)
{
    if (heads.size() <= r) heads.resize(r + 1);
    return heads[r];
}

void tgraphanimation::Start(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s,
                            tpaintbox& box)
{
    stepguard = false;
    const int width = std::max(box.Width(), 1), height = std::max(box.Height(), 1);
    if (p.graph.Width() != width || p.graph.Height() != height) p.graph.SetSize(width, height);
    tcanvas& c = p.graph.Canvas();
    c.Font = p.font;
    p.DrawAxesOn(c, d, v, s, width, height);
    const tviewrect& w = v.view;
    if (p.lineheight <= 0) p.lineheight = c.TextHeight("H") + c.GetTextMetrics().tmExternalLeading;
    ticks = 0;

    // "One function" without an active graph has nothing of its own to grow: all graphs grow.
    together = !d.animateone || (!activeFunction && !activeCurve);
    // Only a first size for the heads: Head adds a slot when Draw needs one more.
    size_t count = 0;
    if (!together)
        count = activeFunction ? size_t(activeFunction->CurveCount()) : size_t(CurveMembers(*activeCurve));
    else
        count = size_t(CountFormulaCurves(d) + CountCurveMembers(d));
    heads.assign(count, tpenhead{});

    // These graphs are drawn once, since Draw skips them in each step and adds the growing ones to
    // the same picture.
    if (!together) {
        const tplotarea area = PlotAreaOf(p.mapping, width, height, w.xmin, w.xmax, w.ymin, w.ymax, s.xlog, s.ylog);
        for (auto& item : d.items) {
            if (tfunctie* f = item.formula.get(); f && f->visible && f != activeFunction) {
                for (int m = 0; m < std::max(f->familysize, 1); ++m) {
                    SetParameterSlots(*f, f->slidermode, m);
                    if (!f->onecolour && !f->IsTable()) f->colour = int32_t(p.FamilyColour(m));
                    PlotFunctie(*f, area, c, TColor(f->colour), w.xmin, w.xmax);
                }
            } else if (tkromme* k = item.curve.get(); k && k->shown && k != activeCurve && k->xformula &&
                                                     k->yformula) {
                PlotKromme(*k, area, c, TColor(k->colour), k->tmin, k->tmax);
            }
        }
        DrawScreenTextBoxes(d, c, width, height, p.mapping);
    }
    box.DrawPicture(0, 0, p.graph.Image());
    for (auto& h : heads) h.valid = false;
    progress = 0;
}

bool tgraphanimation::Step(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s,
                           tpaintbox& box)
{
    // Speed 1 takes about 100 steps, which is 5 seconds on a 50 ms clock, and speed 2 twice as
    // long. Speeds below 1 count as 1, so there is no division by zero.
    progress += 1.0L / (100.0L * extended(std::max(d.animationspeed, 1)));
    if (progress > 1) progress = 1;
    // If drawing lets another tick in, that tick still raises the progress and ticks but does not
    // draw into the picture already in use.
    if (!stepguard) {
        stepguard = true;
        Draw(d, p, v, s, box);
        stepguard = false;
    }
    ++ticks;
    return progress >= 1;
}

void tgraphanimation::Draw(tfunctielijst& d, tgraphpicture& p, const tgraphview& v, const tdrawswitches& s,
                           tpaintbox& box)
{
    const int width = p.graph.Width(), height = p.graph.Height();
    tcanvas& c = p.graph.Canvas();
    const tviewrect& w = v.view;
    const tpixelmapping& m = p.mapping;
    const tplotarea area = PlotAreaOf(m, width, height, w.xmin, w.xmax, w.ymin, w.ymax, s.xlog, s.ylog);
    const extended f = progress;
    size_t r = 0;
    // Turns a graph point into a pixel for the head. A value of 0 or less on a logarithmic axis
    // has no place there and gives false, before any logarithm is taken.
    auto pixel = [&](extended x, extended y, tpenhead& h) {
        if ((s.xlog && !(x > 0)) || (s.ylog && !(y > 0))) return false;
        const extended xp = s.xlog ? std::log(x) : x, yp = s.ylog ? std::log(y) : y;
        h.x = ClampToScreen(xp * m.xscale + m.xoffset);
        h.y = ClampToScreen(yp * m.yscale + m.yoffset);
        return true;
    };
    for (auto& item : d.items) {
        if (tfunctie* fo = item.formula.get()) {
            if (!fo->visible || !Growing(*this, fo, activeFunction)) continue;
            // On a logarithmic axis the end moves evenly in the logarithm: halfway from 1 to 100
            // it stands at 10, where a linear axis would have 50.5.
            const extended endx =
                s.xlog ? std::exp((1 - f) * std::log(w.xmin) + f * std::log(w.xmax)) : (1 - f) * w.xmin + f * w.xmax;
            // The direction is taken over a hundredth of the distance covered so far: from -5 with
            // the end at -2.5, the second point lies 0.025 further on.
            const extended ahead = (endx - w.xmin) / 100;
            for (int member = 0; member < fo->CurveCount(); ++member) {
                if (fo->params) {
                    SetParameterSlots(*fo, fo->slidermode, member);
                    if (!fo->onecolour && !fo->IsTable()) fo->colour = int32_t(p.FamilyColour(member));
                }
                c.Pen.Width = d.graphpenwidth;
                PlotFunctie(*fo, area, c, TColor(fo->colour), w.xmin, endx);
                c.Pen.Width = 1;
                // The slot is taken before the checks below, so a member without a valid end still
                // uses one and later members keep theirs.
                tpenhead& h = Head(r++);
                bool ok1 = false, ok2 = false;
                const extended y1 = EvaluateFunctie(*fo, ok1, endx);
                const extended y2 = EvaluateFunctie(*fo, ok2, endx + ahead);
                h.valid = false;
                // A head needs both points: a formula that is undefined just beyond endx is still
                // plotted but gets no arrow in this step.
                if (!ok1 || !ok2 || !pixel(endx, y1, h)) continue;
                if (s.ylog && !(y2 > 0)) continue;
                // The differences are taken on the axis scale, as the logarithms are what xscale
                // and yscale multiply.
                const extended dx = s.xlog ? std::log(endx + ahead) - std::log(endx) : ahead;
                const extended dy = s.ylog ? std::log(y2) - std::log(y1) : y2 - y1;
                h.leftward = false;
                h.slope = dx != 0 ? dy / dx : VerticalSlope;
                h.upward = dy > 0;
                h.valid = true;
            }
        } else if (tkromme* k = item.curve.get()) {
            if (!k->shown || !Growing(*this, k, activeCurve)) continue;
            if (!k->xformula || !k->yformula) {
                // A curve without both formulas has nothing to plot, but its slots are passed over
                // so that the curves after it keep the same heads in every step.
                r += size_t(CurveMembers(*k));
                continue;
            }
            const extended endt = (1 - f) * k->tmin + f * k->tmax;
            const extended ahead = (endt - k->tmin) / 100;
            for (int member = 0; member < CurveMembers(*k); ++member) {
                SetParameterSlots(*k->xformula, k->sliders, member);
                SetParameterSlots(*k->yformula, k->sliders, member);
                if (!k->samecolour) k->colour = int32_t(p.FamilyColour(member));
                c.Pen.Width = d.graphpenwidth;
                PlotKromme(*k, area, c, TColor(k->colour), k->tmin, endt);
                c.Pen.Width = 1;
                tpenhead& h = Head(r++);
                bool a = false, b = false, e = false, g = false;
                const extended x1 = EvaluateFunctie(*k->xformula, a, endt);
                const extended y1 = EvaluateFunctie(*k->yformula, b, endt);
                const extended x2 = EvaluateFunctie(*k->xformula, e, endt + ahead);
                const extended y2 = EvaluateFunctie(*k->yformula, g, endt + ahead);
                h.valid = false;
                if (!(a && b && e && g) || !pixel(x1, y1, h)) continue;
                // Points this close in x would make the division overflow or fail, so the
                // direction comes from y alone.
                if (std::fabs(x2 - x1) <= 1e-80L) {
                    h.slope = VerticalSlope;
                    h.upward = y2 > y1;
                } else {
                    h.slope = (y2 - y1) / (x2 - x1);
                }
                h.leftward = x2 < x1;
                h.valid = true;
            }
        }
    }
    DrawScreenTextBoxes(d, c, width, height, m);
    // The heads live on the paint box only: the next step's painting removes them.
    const int l = std::max(p.lineheight, 1);
    tbitmap screen(p.graph.Image());
    for (const tpenhead& h : heads) tekenturtle(h, screen.Canvas(), l, m);
    box.DrawPicture(0, 0, screen.Image());
}

}  // namespace graphing
