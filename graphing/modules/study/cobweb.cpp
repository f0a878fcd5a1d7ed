/*
 * Iterates a function from a starting value and draws the result as a cobweb and as a time graph.
 * Each stored point holds an x and its function value, and that value becomes the x of the next
 * point. A full drawing can save a picture layer without the labels, together with the state
 * needed to go on from it. The grown variants add only the new points to that layer, copy it over
 * the picture and put the labels on top again. They refuse when the layer no longer fits, and the
 * caller then has to draw in full.
 */
#include "graphing/modules/study/cobweb.h"

#include "graphing/graph/axisdrawing.h"

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

using namespace canvas;

namespace {

// The evaluator only clears ok; it is set first.
extended Value(const tfunctie& f, extended x, bool& ok) {
    ok = true;
    const extended y = EvaluateFunctie(f, ok, x);
    return ok ? y : UnsetValue;
}

std::string CoordinateText(extended v) { return v == UnsetValue ? std::string("***") : NumberToText(-1, v); }

}  // namespace

bool tcobweb::Start(const tfunctie& f, extended x0) {
    bool ok = false;
    const extended y = Value(f, x0, ok);
    if (!ok) return false;
    // Any earlier run is replaced, but only after f(x0) is known to exist, so a refused start
    // keeps the old points.
    points.assign(1, tpunt{x0, y});
    return true;
}

bool tcobweb::Step(const tfunctie& f) {
    if (points.empty()) return false;
    // The last y is the next x: halving from 8 gives (8, 4), (4, 2), (2, 1).
    const extended x = points.back().y;
    bool ok = false;
    // When the last y is already missing, f is not evaluated and ok stays false, so a point with
    // both coordinates missing is added.
    const extended y = x == UnsetValue ? UnsetValue : Value(f, x, ok);
    points.push_back(tpunt{x, y});
    return ok;
}

void tcobweb::Recompute(const tfunctie& f, extended x0) {
    // The old count is the target length, so it must be read before the clear; an empty web stays
    // empty.
    const size_t n = points.size();
    if (n < 1) return;
    points.clear();
    bool ok = false;
    extended x = x0, y = Value(f, x0, ok);
    bool failed = !ok;
    // The first point is stored even when f fails at x0, as (x0, missing). A run of 150 points
    // comes back as 101.
    for (size_t k = 0; k < size_t(MaxRecomputedPoints) && k < n; ++k) {
        if (k > 0) {
            // Once set, failed stays set, because the branch that evaluates f is no longer
            // reached.
            if (failed) {
                x = y = UnsetValue;
            } else {
                x = y;
                y = Value(f, x, ok);
                failed = !ok;
            }
        }
        points.push_back(tpunt{x, y});
    }
}

std::string tcobweb::CellText(int col, int row) const {
    if (row < 1 || row > int(points.size())) return {};
    const tpunt& p = points[size_t(row - 1)];
    switch (col) {
        case 0: return std::to_string(RowNumber(row));
        case 1: return CoordinateText(p.x);
        case 2: return CoordinateText(p.y);
        default: return {};
    }
}

std::string tcobweb::FailedStepMessage() const {
    // A failed Step has still appended its point, so the one before it is second from the end.
    const tpunt p = points.size() >= 2 ? points[points.size() - 2] : tpunt{};
    return rtl::Format(CannotCalculateAtPointFormat, {NumberToText(-1, p.x), NumberToText(-1, p.y)});
}

namespace {

// The cobweb's lines from point `from` on, in red, the first from its x on the horizontal axis.
void WebLines(tcanvas& c, const tpixelmapping& m, const tcobweb& web, size_t from) {
    c.Pen = tpen{};
    c.Pen.Color = clRed;
    TPoint p;
    // Only a web drawn from its first point places the pen here. For a later start the caller must
    // have put the pen where the previous line ended.
    if (from == 0 && !web.points.empty() && web.points.front().Present()) {
        p = WorldToPixel(m, web.points.front().x, 0);
        c.MoveTo(p.X, p.Y);
    }
    for (size_t i = from; i < web.points.size(); ++i) {
        const tpunt& q = web.points[i];
        if (!q.Present()) continue;
        // The x of this point is the y of the previous one, so the line to (x, x) is horizontal
        // and the next one vertical. Points (8, 4) and (4, 2) give the path (8, 0), (8, 4), (4,
        // 4), (4, 2).
        if (i > 0) {
            p = WorldToPixel(m, q.x, q.x);
            c.LineTo(p.X, p.Y);
        }
        p = WorldToPixel(m, q.x, q.y);
        c.LineTo(p.X, p.Y);
    }
}

// The starting dot and the axis labels, over everything else.
void WebTop(tcanvas& c, const tpixelmapping& m, extended start) {
    const TTextMetric tm = c.GetTextMetrics();
    // The radius follows the height of the canvas's current font, so that font must be the same
    // whenever the dot is redrawn.
    FilledDisc(c, WorldToPixel(m, start, 0), (tm.tmHeight + tm.tmExternalLeading) / 4, clRed);
    c.Pen = tpen{};
    DrawAxisLabels(c, m);
}

}  // namespace

tpixelmapping DrawCobweb(tbitmap& picture, t_assen* axes, const tfunctie* f, const tcobweb& web, extended start,
                         const tranges& r, int penwidth, tcobweblayers* layers) {
    // Cleared first, so that the early returns below leave layers that DrawCobwebGrown refuses.
    if (layers) layers->valid = false;
    BlankPicture(picture, tfont{});
    tcanvas& c = picture.Canvas();
    // Without axes the requested ranges are ignored, and neither graph nor web is drawn.
    if (!axes) {
        const tranges fallback;
        auto own = DefaultAxes();
        return DrawStudyAxes(picture, *own, fallback.xmin, fallback.xmax, fallback.ymin, fallback.ymax);
    }
    const tpixelmapping m = DrawStudyAxes(picture, *axes, r.xmin, r.xmax, r.ymin, r.ymax);
    if (!f) return m;
    const int w = picture.Width(), ht = picture.Height();
    c.Pen = tpen{};
    c.Pen.Width = std::max(penwidth, 1);
    PlotFunctie(*f, PlotAreaOf(m, w, ht, r.xmin, r.xmax, r.ymin, r.ymax, false, false), c, clBlack, r.xmin, r.xmax);
    c.Pen = tpen{};
    c.Pen.Color = clFuchsia;
    TPoint p = WorldToPixel(m, r.xmin, r.xmin);
    c.MoveTo(p.X, p.Y);
    p = WorldToPixel(m, r.xmax, r.xmax);
    c.LineTo(p.X, p.Y);
    WebLines(c, m, web, 0);
    if (layers) {
        // The layer is copied before WebTop, because lines added by later steps must come under
        // the dot and the labels.
        c.Flush();
        layers->under.Assign(picture.Image());
        layers->drawn = web.points.size();
        // WebLines continues from the pen position when it starts past the first point.
        layers->at = c.PenPos();
        layers->pen = c.Pen;
        layers->brush = c.Brush;
        layers->font = c.Font;
        layers->valid = true;
    }
    WebTop(c, m, start);
    return m;
}

bool DrawCobwebGrown(tbitmap& picture, tcobweblayers& layers, const tpixelmapping& m, const tcobweb& web,
                     extended start) {
    // Only the number of points and the picture size are compared. After a change to the start,
    // the ranges or points already drawn, the caller must use DrawCobweb.
    if (!layers.valid || layers.drawn > web.points.size() || picture.Width() != layers.under.Width() ||
        picture.Height() != layers.under.Height())
        return false;
    tcanvas& u = layers.under.Canvas();
    u.MoveTo(layers.at.X, layers.at.Y);
    WebLines(u, m, web, layers.drawn);
    u.Flush();
    layers.drawn = web.points.size();
    layers.at = u.PenPos();
    // Copying the whole layer also wipes the old labels before WebTop draws them again.
    picture.Assign(layers.under.Image());
    tcanvas& c = picture.Canvas();
    c.Pen = layers.pen;
    c.Brush = layers.brush;
    c.Font = layers.font;
    WebTop(c, m, start);
    return true;
}

ttimegraph TimeGraphLayout(int points) {
    ttimegraph t;
    // Up to 10 points the end is 10; after that it is a multiple of 5 beyond the count: 11 gives
    // 15, 15 gives 20.
    t.xmax = points <= 10 ? 10 : extended((points / 5 + 1) * 5);
    // The half-size is 4 below 10 points, 3 from 10, 2 from 20 and 1 from 30 on.
    t.halfsize = std::max(4 - points / 10, 1);
    return t;
}

namespace {

// The squares of the time graph's points from `from` on, each joined by a line to the point
// before it (the line to the first of them from the point drawn before it).
void TimePoints(tcanvas& c, const tpixelmapping& m, const tcobweb& web, size_t from, int halfsize) {
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    const int first = web.indext ? 0 : 1;
    // The height plotted is the x of a point, so the y of the last point does not appear yet.
    auto at = [&](size_t i) { return WorldToPixel(m, first + extended(i), web.points[i].x); };
    // The bounds test comes first because this is also asked about i + 1, which may lie past the
    // end.
    auto set = [&](size_t i) { return i < web.points.size() && web.points[i].x != UnsetValue; };
    for (size_t i = from; i < web.points.size(); ++i) {
        if (!set(i)) continue;
        const TPoint p = at(i);
        // A point on the pixel of the one before, with one after it, adds nothing: its line has no
        // length, its square is the one drawn, and the next line starts from the same pixel. A
        // long run's points crowd on the pixels of the horizontal axis.
        if (i > 0 && set(i - 1) && set(i + 1) && at(i - 1) == p) continue;
        if (i > 0 && set(i - 1)) {
            const TPoint b = at(i - 1);
            c.MoveTo(b.X, b.Y);
            c.LineTo(p.X, p.Y);
        }
        c.Rectangle(p.X - halfsize, p.Y - halfsize, p.X + halfsize + 1, p.Y + halfsize + 1);
    }
}

void TimeLabels(tcanvas& c, const tpixelmapping& m) {
    c.Brush = tbrush{};
    DrawAxisLabels(c, m);
}

}  // namespace

void DrawTimeGraph(tbitmap& picture, t_assen& axes, const tcobweb& web, extended ymin, extended ymax,
                   ttimegraphlayers* layers) {
    if (layers) layers->valid = false;
    BlankPicture(picture, tfont{});
    tcanvas& c = picture.Canvas();
    const ttimegraph t = TimeGraphLayout(int(web.points.size()));
    axes.xname = web.IndexLetter();
    axes.yname = "u";
    axes.xmin = 0;
    axes.xmax = t.xmax;
    // A positive lower bound is pulled down to 0 to keep the horizontal axis in view: 3 becomes 0,
    // -2 stays.
    axes.ymin = ymin > 0 ? 0 : ymin;
    axes.ymax = ymax;
    const tpixelmapping m = DrawStudyAxes(picture, axes, axes.xmin, axes.xmax, axes.ymin, axes.ymax);
    TimePoints(c, m, web, 0, t.halfsize);
    if (layers) {
        c.Flush();
        layers->under.Assign(picture.Image());
        layers->drawn = web.points.size();
        layers->layout = t;
        // The bound is kept as passed in, not as adjusted for the axes, since DrawTimeGraphGrown
        // compares it with its own argument.
        layers->ymin = ymin;
        layers->ymax = ymax;
        layers->mapping = m;
        layers->font = c.Font;
        layers->valid = true;
    }
    TimeLabels(c, m);
}

bool DrawTimeGraphGrown(tbitmap& picture, ttimegraphlayers& layers, const tcobweb& web, extended ymin, extended ymax) {
    const ttimegraph t = TimeGraphLayout(int(web.points.size()));
    // Going from 9 to 10 points changes the squares and from 10 to 11 the axis, so both steps need
    // a full redraw.
    if (!layers.valid || layers.drawn > web.points.size() || t.xmax != layers.layout.xmax ||
        t.halfsize != layers.layout.halfsize || ymin != layers.ymin || ymax != layers.ymax ||
        picture.Width() != layers.under.Width() || picture.Height() != layers.under.Height())
        return false;
    tcanvas& u = layers.under.Canvas();
    TimePoints(u, layers.mapping, web, layers.drawn, t.halfsize);
    u.Flush();
    layers.drawn = web.points.size();
    picture.Assign(layers.under.Image());
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Font = layers.font;
    TimeLabels(c, layers.mapping);
    return true;
}

tzoomresult CobwebZoom(bool out, bool rectangle, extended a, extended b, extended c, extended d,
                       const tranges& document, tranges& ranges) {
    if (!rectangle) {
        // Weights of 3 to 1 give the quarter points: -10..10 becomes -5..5.
        a = (3 * document.xmin + document.xmax) / 4;
        b = (document.xmin + 3 * document.xmax) / 4;
        c = (3 * document.ymin + document.ymax) / 4;
        d = (document.ymin + 3 * document.ymax) / 4;
    }
    auto small = [](extended p, extended q) { return std::fabs(p - q) < 1e-10L; };
    // A rectangle without width or height has no factor to widen by.
    if (small(a, b) || small(c, d)) return tzoomresult::toosmall;
    if (out) {
        const extended f = (document.xmax - document.xmin) / (b - a);
        const extended e = (document.ymax - document.ymin) / (d - c);
        // The old range takes the place in the new one that the rectangle had in the old. For
        // -5..5 with rectangle -2.5..2.5 the factor is 2 and the result -10..10. Both ends need
        // the old a, hence the separate variables.
        const extended a1 = f * (document.xmin - a) + document.xmin, b1 = f * (document.xmax - a) + document.xmin;
        const extended c1 = e * (document.ymin - c) + document.ymin, d1 = e * (document.ymax - c) + document.ymin;
        a = a1;
        b = b1;
        c = c1;
        d = d1;
    }
    if (small(a, b) || small(c, d)) return tzoomresult::toosmall;
    if (std::fabs(a) + std::fabs(b) > 1e10L || std::fabs(c) + std::fabs(d) > 1e10L) return tzoomresult::toolarge;
    // Written last and from local values, so document and ranges may be the same object.
    ranges = tranges{a, b, c, d};
    return tzoomresult::zoomed;
}

}  // namespace graphing
