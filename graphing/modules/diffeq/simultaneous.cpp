#include "graphing/modules/diffeq/simultaneous.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "graphing/formula/codewalk.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/straightcode.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/diffeq/dvpicture.h"

namespace graphing::simultaneous {

using namespace canvas;

namespace {

extended ValueAt(const tfunctie& f, const tpoint3& p, bool& ok) {
    Variable102 = p.y;
    Variable103 = p.t;
    return EvaluateFunctie(f, ok, p.x);
}

tpoint3 PointOf(const tlindvobject& m) { return {m.start2, m.start0, m.start1}; }

void SetPoint(tlindvobject& m, const tpoint3& p) {
    m.start0 = p.x;
    m.start1 = p.y;
    m.start2 = p.t;
}

bool Compiled(const tlindvobject& m) { return m.formula1 && !m.formula1->code.empty() && m.formula2; }

using firstorder::ToPixel;

// The pixel of a projected point in the 3D view.
[[gnu::always_inline]] inline TPoint PixelOf3D(const tpixelmapping& s, const tprojected& p) { return ToPixel(s, p.h, p.v); }

// The box of the pixels a line from a to b may set, its ends included.
struct tbox {
    int left, top, right, bottom;
    static tbox Of(TPoint a, TPoint b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    tbox Joined(const tbox& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool Meets(const tbox& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

// The curve (red) and its shadow (maroon) of a replay in the 3D view, as the run drew them
// segment by segment, each curve segment before its shadow segment. Where they may share pixels
// that order decides the colour; elsewhere the pixels are the same whatever the order, so the
// steps go in blocks whose curve and shadow boxes stay apart, each block drawn as two polylines
// (one look-up of the pixels each) instead of a line call per segment.
void DrawCurveAndShadow(tcanvas& c, const std::vector<TPoint>& curve, const std::vector<TPoint>& shadow) {
    const size_t n = std::min(curve.size(), shadow.size());
    if (n < 2) return;
    size_t begin = 0;  // the first point of the block
    tbox cb{}, sb{};
    // Most steps of a fine run stay on their pixel: such points add no segment and are left out.
    std::vector<TPoint> piece;
    piece.reserve(n);
    auto draw = [&](const std::vector<TPoint>& points, size_t end, TColor colour) {
        piece.clear();
        for (size_t i = begin; i <= end; ++i)
            if (piece.empty() || !(piece.back() == points[i])) piece.push_back(points[i]);
        if (piece.size() < 2) return;
        c.Pen.Color = colour;
        c.Polyline(piece);
    };
    auto flush = [&](size_t end) {  // the block's segments end at point `end`
        draw(curve, end, CurveRed);
        draw(shadow, end, ShadowMaroon);
        begin = end;
    };
    for (size_t i = 1; i < n; ++i) {
        const tbox sc = tbox::Of(curve[i - 1], curve[i]), ss = tbox::Of(shadow[i - 1], shadow[i]);
        if (begin + 1 == i) {
            cb = sc;
            sb = ss;
            continue;
        }
        const tbox jc = cb.Joined(sc), js = sb.Joined(ss);
        if (jc.Meets(js)) {
            flush(i - 1);
            cb = sc;
            sb = ss;
        } else {
            cb = jc;
            sb = js;
        }
    }
    flush(n - 1);
}

void Line(tcanvas& c, TPoint a, TPoint b, TColor colour) {
    // A step within one pixel draws nothing (the end pixel is left out): most steps of a fine run.
    if (a == b) return;
    c.Pen.Color = colour;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

}  // namespace

bool DerivativesAt(const tfunctie& f, const tfunctie& g, const tpoint3& p, extended& dx, extended& dy) {
    bool ok1 = false, ok2 = false;
    dx = ValueAt(f, p, ok1);
    if (!ok1) return false;
    dy = ValueAt(g, p, ok2);
    return ok2;
}


namespace {

// The step, whatever evaluates the two formulas: D(p, dx, dy) as DerivativesAt gives them.
template <typename Derivatives>
[[gnu::always_inline]] inline bool NextPoint(const Derivatives& D, int32_t method, extended h, tpoint3& p) {
    extended k1x = 0, k1y = 0;
    if (!D(p, k1x, k1y)) return false;
    tpoint3 n;
    if (method == Euler) {
        n = {p.t + h, p.x + h * k1x, p.y + h * k1y};
    } else if (method == EulerPredictor) {
        const tpoint3 predicted{p.t + h, p.x + h * k1x, p.y + h * k1y};
        extended k2x = 0, k2y = 0;
        if (!D(predicted, k2x, k2y)) return false;
        n = {p.t + h, p.x + (k1x + k2x) * 0.5L * h, p.y + (k1y + k2y) * 0.5L * h};
    } else {
        const extended hh = h * 0.5L;
        extended k2x = 0, k2y = 0, k3x = 0, k3y = 0, k4x = 0, k4y = 0;
        if (!D({p.t + hh, p.x + hh * k1x, p.y + hh * k1y}, k2x, k2y)) return false;
        if (!D({p.t + hh, p.x + hh * k2x, p.y + hh * k2y}, k3x, k3y)) return false;
        if (!D({p.t + h, p.x + h * k3x, p.y + h * k3y}, k4x, k4y)) return false;
        n = {p.t + h, p.x + (k1x + 2 * k2x + 2 * k3x + k4x) * h / 6, p.y + (k1y + 2 * k2y + 2 * k3y + k4y) * h / 6};
    }
    p = n;
    return true;
}

}  // namespace

bool StepPoint(const tfunctie& f, const tfunctie& g, int32_t method, extended h, tpoint3& p) {
    return NextPoint([&f, &g](const tpoint3& q, extended& dx, extended& dy) { return DerivativesAt(f, g, q, dx, dy); },
                     method, h, p);
}

tlindvviews::tlindvviews() : xtaxes(DefaultAxes()), ytaxes(DefaultAxes()) {
    sizes_.fill(TSize{1, 1});
    for (canvas::tbitmap& b : bitmaps) b.SetSize(1, 1);
}

void tlindvviews::SetSizes(TSize s3d, TSize sxt, TSize syt, TSize sxy) {
    sizes_ = {s3d, sxt, syt, sxy};
    for (TSize& s : sizes_) {
        s.cx = std::max(s.cx, 1);
        s.cy = std::max(s.cy, 1);
    }
}

void tlindvviews::SetArrowSize(int size) {
    for (ttriangle& a : arrows) a.size = size;
}

void tlindvviews::Prepare(const tlindvobject& m) {
    const t_assen& a = *m.axes;
    modelranges[0] = a.xmin;
    modelranges[1] = a.xmax;
    modelranges[2] = a.ymin;
    modelranges[3] = a.ymax;
    xtaxes = DefaultAxes();
    xtaxes->xname = "t";
    xtaxes->yname = "x";
    ytaxes = DefaultAxes();
    ytaxes->xname = "t";
    ytaxes->yname = "y";
    const extended xt[4] = {m.tfrom, m.tto, a.xmin, a.xmax}, yt[4] = {m.tfrom, m.tto, a.ymin, a.ymax};
    std::copy(xt, xt + 4, xtranges);
    std::copy(yt, yt + 4, ytranges);
    for (auto* ax : {xtaxes.get(), ytaxes.get()}) {
        ax->xmin = m.tfrom;
        ax->xmax = m.tto;
    }
    xtaxes->ymin = a.xmin;
    xtaxes->ymax = a.xmax;
    ytaxes->ymin = a.ymin;
    ytaxes->ymax = a.ymax;
}

TPoint tlindvviews::pospunt(extended t, extended x, extended y) const {
    return PixelOf3D(arrows[View3D].mapping, projectpoint(t, x, y));
}

void tlindvviews::DrawView2D(tview v, t_assen& axes, const extended* r, const char* label, tlindvobject& m) {
    tbitmap& b = bitmaps[v];
    tpixelmapping& mapping = arrows[v].mapping;
    const tviewrect view{r[0], r[1], r[2], r[3]};
    firstorder::DrawBlankAxes(b, axes, view, sizes_[v].cx, sizes_[v].cy, mapping);
    tcanvas& c = b.Canvas();
    const int W = b.Width(), H = b.Height();
    if (v == ViewXT && m.tto > 0 && m.axes->xmax > 0) {
        // The quadrant t > 0, x > 0 pale yellow, with a silver grid of the positive ticks.
        c.Pen = tpen{};
        c.Brush = tbrush{PaleYellow, bsSolid};
        c.FillRect(TRect{ClampToScreen(mapping.xoffset), 0, W, ClampToScreen(mapping.yoffset)});
        c.Brush = tbrush{};
        c.Pen.Color = clSilver;
        for (const tstreep& s : axes.xticks)
            if (s.value > 0) {
                c.MoveTo(s.pixel, mapping.bottommargin);
                c.LineTo(s.pixel, H);
            }
        for (const tstreep& s : axes.yticks)
            if (s.value > 0) {
                c.MoveTo(mapping.leftmargin, s.pixel);
                c.LineTo(W, s.pixel);
            }
        c.Pen = tpen{};
        DrawAxesFull(axes, W, H, c, r[0], r[1], r[2], r[3], false, false, mapping);
    }
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    const tfont before = c.Font;
    c.Font.Size = before.Size * 2;
    c.TextOut(W - c.TextWidth(label) - 5, 5, label);
    c.Font = before;
    c.Brush = tbrush{};
}

void tlindvviews::Draw3D(const tlindvobject& m) {
    const t_assen& a = *m.axes;
    extended hmin = 1e100L, hmax = -1e100L, vmin = 1e100L, vmax = -1e100L;
    for (extended t : {m.tfrom, m.tto})
        for (extended x : {a.xmin, a.xmax})
            for (extended y : {a.ymin, a.ymax}) {
                const tprojected p = projectpoint(t, x, y);
                hmin = std::min(hmin, p.h);
                hmax = std::max(hmax, p.h);
                vmin = std::min(vmin, p.v);
                vmax = std::max(vmax, p.v);
            }
    const tbitmap& b = bitmaps[View3D];
    const extended W = b.Width(), H = b.Height();
    const extended dh = hmax - hmin, dv = vmax - vmin;
    // A box without width or height has no scale: the view keeps its frame only.
    box3d = std::isfinite(dh) && std::isfinite(dv) && dh > 0 && dv > 0;
    tpixelmapping& s = arrows[View3D].mapping;
    s = tpixelmapping{};
    if (!box3d) return;
    s.xscale = W / dh;
    s.xoffset = -s.xscale * hmin;
    s.yscale = -H / dv;
    s.yoffset = -s.yscale * vmax;
    s.xunitsperpixel = 1 / s.xscale;
    s.yunitsperpixel = 1 / s.yscale;
    tekenassen(m);
}

void tlindvviews::tekenassen(const tlindvobject& m) {
    const t_assen& a = *m.axes;
    tcanvas& c = bitmaps[View3D].Canvas();
    const int W = c.Width(), H = c.Height();
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    c.Font.SetBold(true);
    const TPoint t0 = pospunt(m.tfrom, 0, 0), t1 = pospunt(m.tto, 0, 0);
    Line(c, t0, t1, clBlack);
    const int th = c.TextHeight("h");
    if (t1.Y < H - th) c.TextOut(t1.X, t1.Y + 1, "t");
    else c.TextOut(W - c.TextWidth("t") - 5, H - th - 3, "t");
    const TPoint A = pospunt(0, a.xmin, 0), B = pospunt(0, a.xmax, 0);
    c.TextOut(A.X + 2, A.Y, "x");
    if (m.tto > 0 && a.xmax > 0) {
        // The part t >= 0, x >= 0 of the floor y = 0.
        const TPoint O = pospunt(0, 0, 0), T = pospunt(m.tto, 0, 0);
        const TPoint floor[4] = {{O.X + 1, O.Y - 1}, {T.X + 1, T.Y - 1}, {B.X + 1 + T.X - O.X, B.Y}, {B.X + 1, B.Y}};
        c.Brush = tbrush{PaleYellow, bsSolid};
        c.Pen.Color = PaleYellow;
        c.Polygon(floor);
        c.Brush = tbrush{};
        c.Brush.Style = bsClear;
    }
    Line(c, A, B, clBlack);
    const TPoint C = pospunt(0, 0, a.ymin), D = pospunt(0, 0, a.ymax);
    Line(c, C, D, clBlack);
    c.TextOut(D.X + 2, D.Y, "y");
    c.Font.SetBold(false);
    c.Brush = tbrush{};
}

void tlindvviews::Rebuild(tlindvobject& m) {
    {
        tbitmap& b = bitmaps[View3D];
        b.SetSize(sizes_[View3D].cx, sizes_[View3D].cy);
        tcanvas& c = b.Canvas();
        c.Pen = tpen{};
        c.Brush = tbrush{};
        c.FillRect(TRect{0, 0, b.Width(), b.Height()});
        c.Brush.Style = bsClear;
        c.Rectangle(0, 0, b.Width(), b.Height());
        c.Brush = tbrush{};
    }
    DrawView2D(ViewXT, *xtaxes, xtranges, "t-x", m);
    DrawView2D(ViewYT, *ytaxes, ytranges, "t-y", m);
    DrawView2D(ViewXY, *m.axes, modelranges, "x-y", m);
    Draw3D(m);
    UpdateRuns(m);
    for (const tkeptrun& k : kept_) Replay(k.points);
    for (tview v : {ViewXT, ViewYT, ViewXY}) DrawAxisLabels(bitmaps[v].Canvas(), arrows[v].mapping);
}

namespace {

// The points of a stored run from its own start, direction, step and method: its start and the
// point of every step, up to a failing step or the first point beyond the t range.
std::vector<tpoint3> RunPoints(const tstraightcode& f, const tstraightcode& g, const tsolve& s, extended tto) {
    std::vector<tpoint3> points;
    points.reserve(size_t(std::max(s.stepcount, 0)) + 1);
    tpoint3 p{s.startt, s.startx, s.starty};
    const extended h = s.forward ? s.stepsize : -s.stepsize;
    points.push_back(p);
    auto derivatives = [&f, &g](const tpoint3& q, extended& dx, extended& dy) __attribute__((always_inline)) {
        bool ok1 = false, ok2 = false;
        dx = f.Evaluate(ok1, q.x, q.y, q.t);
        if (!ok1) return false;
        dy = g.Evaluate(ok2, q.x, q.y, q.t);
        return ok2;
    };
    for (int32_t i = 0; i < s.stepcount; ++i) {
        if (!NextPoint(derivatives, s.method, h, p)) break;
        points.push_back(p);
        if (p.t > tto) break;
    }
    return points;
}

}  // namespace

void tlindvviews::UpdateRuns(const tlindvobject& m) {
    std::vector<tkeptrun> old = std::move(kept_);
    kept_.clear();
    if (!Compiled(m)) return;
    // Formulas that read other functions or value tables may give other points under the same
    // text: their runs are always computed anew. (t is an argument of the step here.)
    treplaykey key{firstorder::FormulaKey(*m.formula1), firstorder::FormulaKey(*m.formula2), m.tto};
    if (!(key == keptkey_) || ReadsOtherFunctions(m.formula1->code) || ReadsOtherFunctions(m.formula2->code))
        old.clear();
    keptkey_ = std::move(key);
    // Both formulas prepared once for all the steps, when a run needs them.
    std::unique_ptr<tstraightcode> f, g;
    kept_.reserve(solutions.size());
    for (const tsolve& s : solutions) {
        if (firstorder::TakeKept(old, s, kept_)) continue;
        if (!f) {
            f = std::make_unique<tstraightcode>(*m.formula1);
            g = std::make_unique<tstraightcode>(*m.formula2);
        }
        kept_.push_back({s, RunPoints(*f, *g, s, m.tto)});
    }
}

void tlindvviews::Replay(const std::vector<tpoint3>& points) {
    // The run's pixels first, then each view drawn at once: a view's segments follow each other
    // in memory, where stepping the four views in turn would fetch every pixel anew.
    const size_t n = points.size();
    if (n == 0) return;
    std::array<std::vector<TPoint>, 4> tracks;
    for (auto& t : tracks) t.resize(n);
    std::vector<TPoint> floor(n);
    const tpixelmapping &m3 = arrows[View3D].mapping, &mxt = arrows[ViewXT].mapping,
                        &myt = arrows[ViewYT].mapping, &mxy = arrows[ViewXY].mapping;
    // A point on the pixel of the one before adds no segment to a polyline: it is left out,
    // without a branch (whether it is there is hard to foresee).
    size_t kept[4] = {n, 1, 1, 1};
    auto put = [&](tview v, TPoint p) __attribute__((always_inline)) {
        TPoint* d = tracks[v].data();
        const TPoint last = d[kept[v] - 1];
        d[kept[v]] = p;
        kept[v] += ((p.X ^ last.X) | (p.Y ^ last.Y)) != 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const tpoint3& q = points[i];
        // The 3D view keeps every point: its curve and shadow go step by step together.
        tracks[View3D][i] = PixelOf3D(m3, projectpoint(q.t, q.x, q.y));
        floor[i] = PixelOf3D(m3, projectpoint(q.t, q.x, 0));
        if (i == 0) {
            tracks[ViewXT][0] = ToPixel(mxt, q.t, q.x);
            tracks[ViewYT][0] = ToPixel(myt, q.t, q.y);
            tracks[ViewXY][0] = ToPixel(mxy, q.x, q.y);
            continue;
        }
        put(ViewXT, ToPixel(mxt, q.t, q.x));
        put(ViewYT, ToPixel(myt, q.t, q.y));
        put(ViewXY, ToPixel(mxy, q.x, q.y));
    }
    for (tview v : {ViewXT, ViewYT, ViewXY}) tracks[v].resize(kept[v]);
    for (tview v : {ViewXT, ViewYT, ViewXY}) {
        tcanvas& c = bitmaps[v].Canvas();
        c.Pen = tpen{};
        c.Pen.Color = CurveRed;
        c.Polyline(tracks[v]);
        c.Pen = tpen{};
    }
    if (!box3d) return;
    // The curve and its shadow in the order a run draws them, where they cross too.
    tcanvas& c = bitmaps[View3D].Canvas();
    c.Pen = tpen{};
    DrawCurveAndShadow(c, tracks[View3D], floor);
    c.Pen = tpen{};
}

bool tlindvviews::StartRun(tlindvobject& m) {
    if (!Compiled(m)) return false;
    extended dx = 0, dy = 0;
    if (!DerivativesAt(*m.formula1, *m.formula2, PointOf(m), dx, dy)) return false;
    signedstep = m.direction ? m.step : -m.step;
    method_ = m.method;
    busy = false;
    bezig = true;
    savedstartx = m.start0;
    savedstarty = m.start1;
    savedstartt = m.start2;
    savedforward = m.direction;
    stepcount = 0;
    // The first segments start at the start point, wherever the arrows were last put.
    berekenposities(PointOf(m));
    solutions.push_back(tsolve{savedstartx, savedstarty, savedstartt, m.step, m.method, 0, savedforward});
    return true;
}

tlindvviews::tstep tlindvviews::Step(tlindvobject& m, bool record) {
    if (!Compiled(m)) return Failed;
    busy = true;
    if (record) {
        ++stepcount;
        if (!solutions.empty()) solutions.back().stepcount = stepcount;
    }
    TPoint before[4];
    for (int i = 0; i < 4; ++i) before[i] = {arrows[i].pixelx, arrows[i].pixely};
    tpoint3 p = PointOf(m);
    const TPoint floor0 = pospunt(p.t, p.x, 0);
    if (!StepPoint(*m.formula1, *m.formula2, method_, signedstep, p)) {
        busy = false;
        return Failed;
    }
    SetPoint(m, p);
    berekenposities(p);
    for (int i = 0; i < 4; ++i) {
        if (i == View3D && !box3d) continue;
        tcanvas& c = bitmaps[i].Canvas();
        c.Pen = tpen{};
        Line(c, before[i], {arrows[i].pixelx, arrows[i].pixely}, CurveRed);
        firstorder::KeepLabelsOverSegment(c, arrows[i].mapping, before[i], {arrows[i].pixelx, arrows[i].pixely});
    }
    if (box3d) {
        tcanvas& c = bitmaps[View3D].Canvas();
        Line(c, floor0, pospunt(p.t, p.x, 0), ShadowMaroon);
        c.Pen = tpen{};
    }
    busy = false;
    return p.t > m.tto ? Ended : Stepped;
}

void tlindvviews::EndRun(tlindvobject& m) {
    if (!bezig) return;
    bezig = false;
    m.start0 = savedstartx;
    m.start1 = savedstarty;
    m.start2 = savedstartt;
    // The direction stays as it is now: reversed during the run, the next run goes the other way.
}

void tlindvviews::Clear(tlindvobject& m) {
    solutions.clear();
    Rebuild(m);
}

void tlindvviews::berekenposities(const tpoint3& p) {
    const tprojected q = projectpoint(p.t, p.x, p.y);
    arrows[View3D].px = q.h;
    arrows[View3D].py = q.v;
    arrows[ViewXT].px = p.t;
    arrows[ViewXT].py = p.x;
    arrows[ViewYT].px = p.t;
    arrows[ViewYT].py = p.y;
    arrows[ViewXY].px = p.x;
    arrows[ViewXY].py = p.y;
    for (ttriangle& a : arrows) a.UpdatePoint();
}

void tlindvviews::Position(const tlindvobject& m, bool droplines) {
    if (!Compiled(m)) return;
    const tpoint3 p = PointOf(m);
    bool ok1 = false, ok2 = false;
    const extended f0 = ValueAt(*m.formula1, p, ok1);
    const extended g0 = ValueAt(*m.formula2, p, ok2);
    const extended h0 = m.step;
    extended dx = f0, dy = g0, k = h0;
    if (!m.direction) {
        dx = -dx;
        dy = -dy;
        k = -k;
    }
    berekenposities(p);
    arrows[View3D].visible = ok1 && ok2 && box3d;
    arrows[ViewXT].visible = ok1;
    arrows[ViewYT].visible = ok2;
    arrows[ViewXY].visible = ok1 && ok2;
    ttriangle& xy = arrows[ViewXY];
    if (std::fabs(dx) < 1e-20L) {
        xy.gradient = dy > 0 ? 10000 : -10000;
        xy.forward = true;
    } else {
        xy.gradient = dy / dx;
        xy.forward = dx > 0;
    }
    const tprojected P = projectpoint(p.t, p.x, p.y), Q = projectpoint(p.t + k, p.x + dx * h0, p.y + dy * h0);
    ttriangle& a3 = arrows[View3D];
    // Straight up or down where the projected step does not move sideways.
    a3.gradient = Q.h == P.h ? (Q.v >= P.v ? 10000 : -10000) : (Q.v - P.v) / (Q.h - P.h);
    a3.forward = P.h <= Q.h;
    if (droplines && box3d) {
        tcanvas& c = bitmaps[View3D].Canvas();
        c.Pen = tpen{};
        const TPoint top = pospunt(p.t, p.x, p.y), foot = pospunt(p.t, p.x, 0), axis = pospunt(p.t, 0, 0);
        Line(c, top, foot, ShadowMaroon);
        Line(c, foot, axis, ShadowMaroon);
        c.Pen = tpen{};
    }
    arrows[ViewXT].gradient = f0;
    arrows[ViewXT].forward = m.direction;
    arrows[ViewYT].gradient = g0;
    arrows[ViewYT].forward = m.direction;
}

QImage tlindvviews::Screen(tview v) const {
    tbitmap screen(bitmaps[v].Image());
    ttriangle a = arrows[v];
    a.paintbox = &screen.Canvas();
    a.Draw();
    return screen.Image();
}

}  // namespace graphing::simultaneous
