/*
 * Graphs are plotted into background, a copy of it in graph takes the disc marks and the zoom
 * rectangle, and graph goes to the paint box with the trace read-out drawn straight on the box
 * over it. tekenfuncties does the whole chain: colours, axes (which renew mapping), increments,
 * formulas and curves, labels, text boxes, then updatescherm. The later steps turn values into
 * pixels through mapping, so the axes must come before them. updatescherm compares the requested
 * state of each mark with its shown state and redoes only what differs. Setting fullrefresh tells
 * it that graph is a fresh copy without marks.
 */
#include "graphing/graph/graphpicture.h"

#include <algorithm>

#include "graphing/formula/codewalk.h"
#include "graphing/formula/evaluate.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numberformat.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

tgraphpicture::tgraphpicture(int letterheight) { SetLetterHeight(letterheight); }

// All sizes follow from the letter height by integer division. Height 13 gives a read-out of 26, a
// gap of 26 / 6 = 4, a margin of 78 / 24 = 3, a radius of 104 / 30 = 3 and a strip 27 pixels high.
// Heights below 1 count as 1.
void tgraphpicture::SetLetterHeight(int letterheight)
{
    H = std::max(letterheight, 1);
    readoutheight = 2 * H;
    gap = (2 * H) / 6;
    margin = (6 * H) / 24;
    radius = (8 * H) / 30;
    readoutstrip.SetSize(1, 2 * H + 1);
}

// Gives each graph the colour it is drawn in and rebuilds familycolours. A family in separate
// colours gets no colour here; it adds the colour of its position to the table, and its members
// take theirs from FamilyColour while they are drawn.
void tgraphpicture::vulkleuren(tfunctielijst& d)
{
    familycolours.clear();
    const int n = d.Count();
    for (int i = 0; i < n; ++i) {
        const TColor c = GraphColourTable[i % 15];
        if (tfunctie* f = d.Formula(i)) {
            if (f->usercolour != AutomaticColour)
                f->colour = f->usercolour;
            else if (f->familysize < 2 || f->onecolour)
                f->colour = int32_t(c);
            else
                familycolours.push_back(c);
        } else if (tkromme* k = d.Curve(i)) {
            // A curve keeps its own colour on its x formula; without an x formula it counts as
            // automatic.
            const int32_t own = k->xformula ? k->xformula->usercolour : AutomaticColour;
            if (own != AutomaticColour)
                k->colour = own;
            else if (k->familysize < 2 || k->samecolour)
                k->colour = int32_t(c);
            else
                familycolours.push_back(c);
        }
    }
    // The colours of positions the document does not reach fill up the table. With three graphs of
    // which the second is such a family, it holds teal and then colours 3 to 14, 13 entries in
    // all.
    for (int j = n; j < 15; ++j)
        familycolours.push_back(GraphColourTable[j]);
    // This happens only with 15 graphs or more and no family in separate colours among them.
    if (familycolours.empty())
        familycolours.assign(6, clBlack);
}

TColor tgraphpicture::FamilyColour(int s) const
{
    if (familycolours.empty())
        return clBlack;
    // The entry of member s is s mod L, L the index of the last entry; a table of one entry
    // gives every member that entry.
    const int last = int(familycolours.size()) - 1;
    // With 13 entries last is 12, so member 12 starts again at entry 0. The test for 0 keeps the
    // remainder from dividing by zero.
    return familycolours[last == 0 ? 0 : size_t(s % last)];
}

// Must run before each plot of a member, because the values stay in the formula until the next
// call. A formula without parameters is left as it is.
void SetParameterSlots(tfunctie& f, bool sliding, int s)
{
    if (!f.params)
        return;
    for (size_t k = 0; k < f.params->size(); ++k) {
        const tparam& p = (*f.params)[k].param;
        // Parameter k lives in slot k + 1, so the table needs at least k + 2 entries; slot 0 is
        // not written here.
        if (f.constants.size() < k + 2)
            f.constants.resize(k + 2, 0);
        // With start value 1 and step 0.5, member 3 gets 2.5. When sliding, s plays no part and
        // every member gets the same value.
        f.constants[k + 1] = sliding ? p.slidervalue : p.startvalue + s * p.step;
    }
}


void tgraphpicture::DrawFormula(tfunctielijst& d, tfunctie& f, const tplotarea& area, tworkbudget& budget)
{
    tcanvas& c = background.Canvas();
    // A pen width of -1 stands for the width set for the whole document.
    c.Pen.Width = f.penwidth == -1 ? d.graphpenwidth : f.penwidth;
    // The plot settings are passed on before the visibility test, so a hidden formula carries the
    // document's current ones too.
    f.drawmode = d.plotmode;
    f.pointsmode = d.density;
    if (!f.visible)
        return;
    // Once the budget is spent a formula that evaluates others gives no point any more: its
    // further members are not walked.
    const bool needssteps = HasSubEvaluation(f.code);
    // A family size of 0 or 1 still plots one graph.
    for (int s = 0; s < std::max(f.familysize, 1); ++s) {
        if (needssteps && budget.Left() == 0)
            break;
        SetParameterSlots(f, f.slidermode, s);
        if (!f.onecolour && !f.IsTable())
            f.colour = int32_t(FamilyColour(s));
        ++plotcalls;
        PlotFunctie(f, area, c, TColor(f.colour), area.xmin, area.xmax, &budget);
    }
}

void tgraphpicture::DrawCurve(tfunctielijst& d, tkromme& k, const tplotarea& area, tworkbudget& budget)
{
    tcanvas& c = background.Canvas();
    // Both coordinate formulas get the settings, even of a curve that is not shown; either may be
    // null at this point.
    for (tfunctie* f : {k.xformula.get(), k.yformula.get()})
        if (f) {
            f->drawmode = d.plotmode;
            f->pointsmode = d.density;
        }
    if (!k.shown || !k.xformula || !k.yformula)
        return;
    c.Pen.Width = k.penwidth == -1 ? d.graphpenwidth : k.penwidth;
    const bool needssteps = HasSubEvaluation(k.xformula->code) || HasSubEvaluation(k.yformula->code);
    for (int s = 0; s < std::max(k.familysize, 1); ++s) {
        if (needssteps && budget.Left() == 0)
            break;
        // The x and y formulas have a constant table each, so both must be set to the same member
        // before the curve is plotted.
        SetParameterSlots(*k.xformula, k.sliders, s);
        SetParameterSlots(*k.yformula, k.sliders, s);
        if (!k.samecolour && k.familysize > 1)
            k.colour = int32_t(FamilyColour(s));
        ++plotcalls;
        if (PlotKromme(k, area, c, TColor(k.colour), k.tmin, k.tmax, &budget) == tcurveplot::cannotplot)
            cannotplot.Report(area.xmin, area.xmax, area.xlog);
    }
}

// Draws for each whole k in view a disc at f(k) and a bar or lamp post for f(k + 1) - f(k). For
// f(x) = x * x and k = 2 that is a disc at height 4 and a green bar from 2 to 3 with height 9 - 4
// = 5.
void tgraphpicture::DrawIncrements(tfunctielijst& d, const tgraphview& v, int width, int height, bool xlog,
                                   bool ylog, bool lamppost)
{
    incrementsFunction = activeFunction;
    if (!incrementsFunction)
        return;
    const tfunctie& f = *incrementsFunction;
    tcanvas& c = background.Canvas();
    const tpixelmapping& m = mapping;
    auto px = [&](extended x) { return ClampToScreen(x * m.xscale + m.xoffset); };
    auto py = [&](extended y) { return ClampToScreen(y * m.yscale + m.yoffset); };
    const int G = gap;
    // Truncation goes toward zero: a view from -2.5 to 3.2 runs k from -2 to 3.
    for (int64_t k = rtl::Trunc(v.view.xmin); k <= rtl::Trunc(v.view.xmax); ++k) {
        bool ok = false, okd = false;
        const extended y = EvaluateFunctie(f, ok, extended(k));
        extended dy = 0;
        // okd stays false when f(k) has no value, so no bar is drawn then; when only f(k + 1)
        // fails, the disc is still drawn.
        if (ok) {
            const extended y1 = EvaluateFunctie(f, okd, extended(k + 1));
            if (okd)
                dy = y1 - y;
        }
        if (ok) {
            c.Pen.Color = clBlack;
            c.Brush.Color = clBlack;
            c.Brush.Style = bsSolid;
            c.Ellipse(px(k) - G, py(y) - G, px(k) + G, py(y) + G);
        }
        if (okd) {
            // A difference of exactly 0 takes the colours of a decrease.
            if (dy > 0) {
                c.Pen.Color = clGreen;
                c.Brush.Color = clLime;
            } else {
                c.Pen.Color = clPurple;
                c.Brush.Color = clRed;
            }
            c.Brush.Style = bsSolid;
            if (lamppost) {
                c.MoveTo(px(k + 1), py(0));
                c.LineTo(px(k + 1), py(dy));
                c.Ellipse(px(k + 1) - G, py(dy) - G, px(k + 1) + G, py(dy) + G);
            } else {
                c.Rectangle(px(k), py(0), px(k + 1), py(dy));
            }
        }
    }
    // The axes over the bars, without their grid, their labels on white as everywhere.
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    d.axes->gridallowed = false;
    // This second drawing of the axes fills a mapping of its own, so the member that the rest of
    // the drawing uses is not touched.
    tpixelmapping again;
    DrawAxesFull(*d.axes, width, height, c, v.view.xmin, v.view.xmax, v.view.ymin, v.view.ymax, xlog, ylog, again);
    d.axes->gridallowed = true;
}

void tgraphpicture::DrawAxesOn(tcanvas& c, tfunctielijst& d, const tgraphview& v, const tdrawswitches& s, int width,
                               int height)
{
    // The canvas keeps its state between drawings, and plotting changes its pen and brush, so all
    // of it is set again. The white brush must be there before FillRect.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmCopy;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(0, 0, width, height));
    const tviewrect& w = v.view;
    bool xd = false, yd = false;
    DrawAxes(*d.axes, width, height, w.xmin, w.xmax, w.ymin, w.ymax, s.xlog, s.ylog, xd, yd);
    DrawAxesFull(*d.axes, width, height, c, w.xmin, w.xmax, w.ymin, w.ymax, s.xlog, s.ylog, mapping);
}

bool tgraphpicture::tekenfuncties(tfunctielijst* d, tgraphview& v, tdrawswitches& s, tpaintbox& box)
{
    if (!d || !d->axes || animationRunning)
        return false;
    vulkleuren(*d);
    const int width = std::max(box.Width(), 1), height = std::max(box.Height(), 1);
    tcanvas& c = background.Canvas();
    c.Font = font;
    lineheight = c.TextHeight("H") + c.GetTextMetrics().tmExternalLeading;
    if (background.Width() != width || background.Height() != height)
        background.SetSize(width, height);

    // Must come before the axes: the switches may be turned off here, in the caller's own struct,
    // and axes, increments and plots all have to use the same scale.
    tgraphview::CheckLogarithmic(s.xlog, v.view.xmin, v.view.xmax);
    tgraphview::CheckLogarithmic(s.ylog, v.view.ymin, v.view.ymax);

    DrawAxesOn(c, *d, v, s, width, height);
    const tviewrect& w = v.view;

    if (s.increments)
        DrawIncrements(*d, v, width, height, s.xlog, s.ylog, s.lamppost);

    // Needs the mapping that DrawAxesOn has just renewed.
    const tplotarea area = PlotAreaOf(mapping, width, height, w.xmin, w.xmax, w.ymin, w.ymax, s.xlog, s.ylog);
    const int penwidth = c.Pen.Width;
    // One budget for the whole drawing, so that slow formulas cannot hold the window.
    tworkbudget budget(tworkbudget::PerDocument);
    for (auto& item : d->items) {
        if (item.formula)
            DrawFormula(*d, *item.formula, area, budget);
        else if (item.curve)
            DrawCurve(*d, *item.curve, area, budget);
    }
    // Each graph may have set its own pen width; labels and text boxes start from the one the axes
    // left.
    c.Pen.Width = penwidth;
    // The graphs leave every axis label whole; the user's text boxes stand over both.
    DrawAxisLabels(c, mapping);
    if (d->textboxes)
        for (auto& b : *d->textboxes)
            b->Draw(c, width, height, mapping);

    const auto& ticks = d->axes->xticks;
    // The step is a tenth of the tick distance: ticks at 0 and 2 give 0.2. With fewer than two
    // ticks it is a hundredth of the width of the view.
    tracestep = ticks.size() >= 2 ? (ticks[1].value - ticks[0].value) / 10 : (w.xmax - w.xmin) / 100;
    tracedecimals = DecimalsForStep(w.xmax - w.xmin);

    // The old marks are not in the new copy, so updatescherm must not put their saved backgrounds
    // back into it.
    fullrefresh = true;
    graph.Assign(background.Image());

    if (!s.tracebutton)
        trace.requested = false;
    if (!s.listtable)
        tablemark.requested = false;
    // The curve mark does not survive a full drawing and must be requested again; the zoom
    // rectangle stays requested.
    curvemark.requested = false;
    updatescherm(d, box);
    return true;
}

void tgraphpicture::zetrondje(tdiscmark& mark, tbitmap& marker, TColor colour)
{
    const int r = radius;
    // With scale 40, offset 300 and radius 3, x = 2 lies at column 380 and the corner at 377.
    mark.corner = Point(ClampToScreen(mark.x * mapping.xscale + mapping.xoffset) - r,
                        ClampToScreen(mark.y * mapping.yscale + mapping.yoffset) - r);
    tcanvas& g = graph.Canvas();
    // The patch has to be saved before the disc is drawn, or removing the mark would put the disc
    // back.
    marker.Canvas().CopyRect(Rect(0, 0, marker.Width(), marker.Height()), g,
                             Rect(mark.corner.X, mark.corner.Y, mark.corner.X + marker.Width(),
                                  mark.corner.Y + marker.Height()));
    const tbrush brush = g.Brush;
    g.Pen.Color = colour;
    g.Brush.Color = colour;
    g.Brush.Style = bsSolid;
    g.Ellipse(mark.corner.X, mark.corner.Y, mark.corner.X + 2 * r, mark.corner.Y + 2 * r);
    g.Pen.Color = clBlack;
    g.Brush = brush;
}

// The level f says how much to redo: 0 nothing, 1 the trace, 2 also the table mark, 3 also the
// curve mark, 4 also the zoom rectangle. Each level includes the work of the lower ones.
void tgraphpicture::updatescherm(const tfunctielijst* d, tpaintbox& box)
{
    if (animationRunning)
        return;
    const bool all = d && d->traceall;
    int f = 0;
    bool allmoved = false;
    if (fullrefresh) {
        trace.shown = tablemark.shown = curvemark.shown = zoom.shown = false;
        f = 4;
    } else {
        bool tracework = false;
        if (trace.requested == trace.shown) {
            if (trace.requested) {
                if (trace.formula && trace.formula->integerdomain) {
                    // For a formula on whole numbers the column jumps to the nearest whole x. With
                    // 0.025 units per pixel and -7.5 at column 0, column 383 is 2.075, so x
                    // becomes 2 and the column 380. As this precedes the comparison, moving the
                    // mouse around the same whole number redraws nothing.
                    const extended x = extended(rtl::Round(trace.column * mapping.xunitsperpixel + mapping.xatcolumn0));
                    trace.column = int(rtl::Round(x * mapping.xscale + mapping.xoffset));
                }
                if (all)
                    tracework = allmoved = trace.column != trace.lastcolumn;
                else
                    tracework = trace.column != trace.lastcolumn || trace.formula != trace.lastformula;
            }
        } else {
            tracework = true;
        }
        // Level 2 stands when the table mark has to appear or vanish; otherwise the trace decides
        // between 0 and 1, unless the mark has moved.
        f = 2;
        if (tablemark.requested == tablemark.shown) {
            f = tracework ? 1 : 0;
            if (tablemark.requested && (tablemark.x != tablemark.shownx || tablemark.y != tablemark.showny))
                f = 2;
        }
        if (curvemark.requested != curvemark.shown ||
            (curvemark.requested && (curvemark.x != curvemark.shownx || curvemark.y != curvemark.showny)))
            f = 3;
        if (zoom.requested != zoom.shown || (zoom.requested && !(zoom.rect == zoom.shownrect)))
            f = 4;
    }

    // Removal, top layer first.
    if (f > 3 && zoom.shown) {
        // Drawing the same rectangle a second time with XOR erases it, so this takes the rectangle
        // last shown, not the one now requested. It goes first because the patches under the discs
        // were saved without it.
        XorRect(zoom.shownrect, graph.Canvas());
        zoom.shown = false;
    }
    auto remove = [this](tdiscmark& mark, const tbitmap& marker) {
        if (!mark.shown) return;
        graph.Canvas().Draw(mark.corner.X, mark.corner.Y, marker.Image());
        mark.shown = false;
    };
    if (f > 2) remove(curvemark, marker2);
    if (f > 1) remove(tablemark, marker1);
    if (f > 0 && trace.shown && !all) {
        if (readout)
            readout->Restore(box);
        trace.shown = false;
    }

    // Drawing.
    auto show = [this](tdiscmark& mark, tbitmap& marker) {
        mark.shown = mark.requested;
        if (!mark.requested) return;
        zetrondje(mark, marker, clRed);
        mark.shownx = mark.x;
        mark.showny = mark.y;
    };
    if (f > 1) show(tablemark, marker1);
    if (f > 2) show(curvemark, marker2);
    if (f > 3) {
        zoom.shown = zoom.requested;
        if (zoom.requested) {
            XorRect(zoom.rect, graph.Canvas());
            zoom.shownrect = zoom.rect;
        }
    }
    fullrefresh = false;
    // The picture covers whatever read-out is on the box, so the trace is drawn after it. With all
    // graphs traced, a moved column copies the whole picture to wipe the previous read-outs.
    if (f > 1 || allmoved)
        box.DrawPicture(0, 0, graph.Image());
    if (f > 0 && trace.requested) {
        if (readout) {
            if (all)
                readout->DrawAll(box, trace.column);
            else if (trace.formula)
                readout->DrawOne(box, trace.column, *trace.formula);
        }
        // Without a read-out object the trace never counts as shown, so the next call tries it
        // again.
        trace.shown = readout != nullptr;
        trace.lastcolumn = trace.column;
        trace.lastformula = trace.formula;
    }
}

void tgraphpicture::PaintBox1Paint(tfunctielijst* d, tgraphview& v, tdrawswitches& s, tpaintbox& box)
{
    if (animationRunning)
        return;
    // Both pictures must fit the box: background as the source of the copy and graph as its
    // target.
    if (graph.Width() == box.Width() && graph.Height() == box.Height() && background.Width() == box.Width() &&
        background.Height() == box.Height()) {
        fullrefresh = true;
        graph.Assign(background.Image());
        updatescherm(d, box);
    } else {
        graph.SetSize(box.Width(), box.Height());
        tekenfuncties(d, v, s, box);
    }
}

}  // namespace graphing
