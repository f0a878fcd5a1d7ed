#include "graphing/modules/diffeq/dvpicture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "graphing/formula/codewalk.h"
#include "graphing/formula/fastmath.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/plotting.h"

namespace graphing::firstorder {

using namespace canvas;

// The processor's rounding in the default mode, as nearbyint rounds, without the library call.
int32_t RoundEven(extended v) { return int32_t(WholeToInt(v)); }

tformulakey FormulaKey(const tfunctie& f) {
    return {f.code, f.constants, f.domainfrom, f.domainto, f.integerdomain, f.tablepointsonly};
}

tworldpoint ToWorld(const tpixelmapping& m, int px, int py) {
    return {(px - m.xoffset) / m.xscale, (py - m.yoffset) / m.yscale};
}

namespace {

// Bases at every tick plus one before and one after, each followed by k more.
std::vector<int> Grid(const std::vector<int>& t, int interval, int first, int last, int regelhoogte) {
    std::vector<int> out;
    const int k = interval / (4 * regelhoogte);
    const int spacing = interval / (k + 1);
    std::vector<int> bases;
    bases.push_back(first);
    bases.insert(bases.end(), t.begin(), t.end());
    bases.push_back(last);
    for (int b : bases)
        for (int i = 0; i <= k; ++i) out.push_back(b + i * spacing);
    return out;
}

}  // namespace

std::vector<int> GridColumns(const std::vector<int>& p, int regelhoogte) {
    if (p.size() < 2 || regelhoogte <= 0) return {};
    const size_t n = p.size();
    return Grid(p, p[1] - p[0], 2 * p[0] - p[1], 2 * p[n - 1] - p[n - 2], regelhoogte);
}

std::vector<int> GridRows(const std::vector<int>& q, int regelhoogte) {
    if (q.size() < 2 || regelhoogte <= 0) return {};
    const size_t m = q.size();
    return Grid(q, q[m - 2] - q[m - 1], 2 * q[0] - q[1], 2 * q[m - 1] - q[m - 2], regelhoogte);
}

extended ScreenAngle(const tpixelmapping& m, extended slope) {
    return std::atan(slope * m.yscale / m.xscale);
}

namespace {

// Whether v lies within 1e-9 of a half between whole numbers, where two close values of it may
// round apart.
bool NearHalf(extended v) { return std::fabs(std::fabs(v - RoundEven(v)) - 0.5L) < 1e-9L; }

}  // namespace

// The cosine and sine of the arctangent of t are 1 / sqrt(1 + t²) and t times that: within a
// few units in the last place of the library's values, far less than 1e-9, so both round the
// same unless they lie that close to a half; only then (or for a slope so steep that t² would
// not be finite) the angle itself is taken, as the library's cosine and sine cost many times
// more.
void HalfElement(const tpixelmapping& m, extended slope, int length, int& hx, int& hy) {
    const extended t = slope * m.yscale / m.xscale;
    if (std::fabs(t) < 1e1000L) {
        const extended c = 1 / std::sqrt(1 + t * t), u = c * length * 0.5L, v = t * c * length * 0.5L;
        if (!NearHalf(u) && !NearHalf(v)) {
            hx = RoundEven(u);
            hy = RoundEven(v);
            return;
        }
    }
    const extended a = std::atan(t);
    hx = RoundEven(std::cos(a) * length * 0.5L);
    hy = RoundEven(std::sin(a) * length * 0.5L);
}

tplotarea DrawBlankAxes(canvas::tbitmap& picture, t_assen& axes, const tviewrect& v, int w, int h,
                        tpixelmapping& mapping) {
    picture.SetSize(std::max(w, 1), std::max(h, 1));
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(TRect{0, 0, picture.Width(), picture.Height()});
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    c.Rectangle(0, 0, picture.Width(), picture.Height());
    c.Brush = tbrush{};
    bool xdec = false, ydec = false;
    DrawAxes(axes, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false, xdec, ydec);
    DrawAxesFull(axes, picture.Width(), picture.Height(), c, v.xmin, v.xmax, v.ymin, v.ymax, false, false, mapping);
    return PlotAreaOf(mapping, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false);
}

void KeepLabelsOverSegment(tcanvas& c, const tpixelmapping& m, TPoint a, TPoint b) {
    const int r = std::max(c.Pen.Width, 1);
    DrawAxisLabels(c, m,
                   TRect{std::min(a.X, b.X) - r, std::min(a.Y, b.Y) - r, std::max(a.X, b.X) + r, std::max(a.Y, b.Y) + r});
}

void tdvpicture::Rebuild(tdvobject& model, const tdvscene& scene, int w, int h) {
    t_assen& axes = *model.axes;
    const tplotarea area = DrawBlankAxes(picture, axes, scene.view, w, h, mapping);
    tcanvas& c = picture.Canvas();
    if (tfunctie* f = model.comparefunction.get()) {
        for (int k = 0; k < std::max(f->familysize, 1); ++k) {
            SetParameterSlots(*f, f->slidermode, k);
            const TColor colour = f->onecolour ? clGreen : GraphColourTable[k % 15];
            PlotFunctie(*f, area, c, colour, area.xmin, area.xmax);
        }
    }
    if (tkromme* k = model.comparecurve.get(); k && axes.xname == "x" && k->xformula && k->yformula) {
        for (int s = 0; s < std::max(k->familysize, 1); ++s) {
            SetParameterSlots(*k->xformula, k->sliders, s);
            SetParameterSlots(*k->yformula, k->sliders, s);
            const TColor colour = k->samecolour ? clGreen : GraphColourTable[s % 15];
            PlotKromme(*k, area, c, colour, k->tmin, k->tmax);
        }
    }
    fieldcentres.clear();
    if (scene.directionfield && model.slope) DrawField(*model.slope, axes, scene.randomfield);
    if (scene.hand)
        for (const tmypoint& p : *scene.hand) DrawHand(p);
    if (scene.runs && model.slope) {
        UpdateTracks(*model.slope, *scene.runs);
        for (const tstoredtracks& t : tracks) DrawTracks(t);
    }
    c.Pen = tpen{};
    DrawAxisLabels(c, mapping);
}

void tdvpicture::DrawField(const tfunctie& f, const t_assen& axes, bool random) {
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Pen.Color = clRed;
    const int w = picture.Width(), h = picture.Height();
    auto segment = [&](int px, int py) {
        const tworldpoint p = ToWorld(mapping, px, py);
        extended s = 0;
        if (!SlopeAt(f, p.x, p.y, s)) return;
        int hx = 0, hy = 0;
        HalfElement(mapping, s, regelhoogte, hx, hy);
        if (px < 2 || px > w - 2 || py < 2 || py > h - 2) return;
        c.MoveTo(px - hx, py - hy);
        c.LineTo(px + hx, py + hy);
        fieldcentres.push_back(TPoint{px, py});
    };
    if (random) {
        for (int i = 0; i < RandomFieldSegments; ++i) {
            const int px = rtl::Random(w), py = rtl::Random(h);
            segment(px, py);
        }
    } else {
        // An axis with fewer than two ticks gives no grid, so no field.
        std::vector<int> xt, yt;
        for (const tstreep& t : axes.xticks) xt.push_back(t.pixel);
        for (const tstreep& t : axes.yticks) yt.push_back(t.pixel);
        const std::vector<int> columns = GridColumns(xt, regelhoogte), rows = GridRows(yt, regelhoogte);
        for (int px : columns)
            for (int py : rows) segment(px, py);
    }
    c.Pen.Color = clBlack;
}

}  // namespace graphing::firstorder

namespace graphing::firstorder {

tdvpicture::tstoredtracks tdvpicture::Replay(const tfunctie& f, const tsolve& run) {
    return {run, ReplayTrack(f, run, true), run.tweerichtingen ? ReplayTrack(f, run, false) : std::vector<tworldpoint>{}};
}

void tdvpicture::DrawStored(const tfunctie& f, const tsolve& run) { DrawTracks(Replay(f, run)); }

void tdvpicture::UpdateTracks(const tfunctie& f, const std::vector<tsolve>& runs) {
    // A formula that reads values kept elsewhere (another function, a value table) may give
    // other points under the same text, so its curves are always computed anew.
    tformulakey key = FormulaKey(f);
    std::vector<tstoredtracks> old;
    if (key == trackskey && !ReadsOutsideValues(f.code)) old = std::move(tracks);
    trackskey = std::move(key);
    tracks.clear();
    tracks.reserve(runs.size());
    for (const tsolve& r : runs)
        if (!TakeKept(old, r, tracks)) tracks.push_back(Replay(f, r));
}

void tdvpicture::DrawTracks(const tstoredtracks& t) {
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Pen.Color = StoredColour(t.run.methode);
    std::vector<TPoint> pixels;
    for (const std::vector<tworldpoint>* points : {&t.forward, &t.backward}) {
        pixels.clear();
        pixels.reserve(points->size());
        // A point on the pixel of the one before adds no segment: it is left out.
        for (const tworldpoint& p : *points) {
            const TPoint q = ToPixel(mapping, p.x, p.y);
            if (pixels.empty() || !(pixels.back() == q)) pixels.push_back(q);
        }
        // A segment whose ends lie beyond the same edge sets no pixel (a line stays in the box of
        // its ends): the polyline is drawn in the pieces between such segments, so that a curve
        // running off the picture is not walked pixel by pixel outside it.
        const int w = picture.Width(), h = picture.Height();
        auto outside = [w, h](TPoint a, TPoint b) {
            return (a.X < 0 && b.X < 0) || (a.X >= w && b.X >= w) || (a.Y < 0 && b.Y < 0) || (a.Y >= h && b.Y >= h);
        };
        size_t begin = 0;
        for (size_t i = 1; i <= pixels.size(); ++i)
            if (i == pixels.size() || outside(pixels[i - 1], pixels[i])) {
                if (i - begin > 1) c.Polyline(std::span<const TPoint>(pixels.data() + begin, i - begin));
                begin = i;
            }
    }
    c.Pen.Color = clBlack;
}

void tdvpicture::DrawHand(const tmypoint& s) {
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Pen.Color = clGreen;
    const TPoint a = ToPixel(mapping, s.x1, s.y1), b = ToPixel(mapping, s.x2, s.y2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    KeepLabelsOverSegment(c, mapping, a, b);
    c.Pen.Color = clBlack;
}

void tdvpicture::DrawRunSegment(const trun::tsegment& s, int32_t methode) {
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Pen.Color = RunColour(methode);
    const TPoint a = ToPixel(mapping, s.x1, s.y1), b = ToPixel(mapping, s.x2, s.y2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    KeepLabelsOverSegment(c, mapping, a, b);
    c.Pen.Color = clBlack;
}

extended DrawLineElement(tcanvas& c, const tpixelmapping& m, int rh, const tfunctie& f, extended bx, extended by,
                         bool arrow, bool reversed, bool hand) {
    const TPoint at = ToPixel(m, bx, by);
    const int p = at.X, q = at.Y;
    extended slope = 0;
    c.Pen = tpen{};
    if (!SlopeAt(f, bx, by, slope)) {
        c.Brush.Color = clRed;
        c.Brush.Style = bsSolid;
        c.Pen.Color = clRed;
        const int r = rh / 3;
        c.Ellipse(p - r, q - r, p + r + 1, q + r + 1);
        c.Brush = tbrush{};
        return Undefined;
    }
    const extended a = ScreenAngle(m, slope);
    int r = RoundEven(std::cos(a) * rh), s = RoundEven(std::sin(a) * rh);
    if (arrow) {
        r = r * 4 / 3;
        s = s * 4 / 3;
        if (reversed) {
            r = -r;
            s = -s;
        }
        c.Pen.Color = clBlack;
        c.Brush.Color = clYellow;
        c.Brush.Style = bsSolid;
        const TPoint tri[4] = {{p, q}, {p + s / 4, q - r / 4}, {p + r, q + s}, {p - s / 4, q + r / 4}};
        c.Polygon(tri);
        if (!hand) {
            c.MoveTo(p, q);
            c.LineTo(p - r / 2, q - s / 2);
        }
    } else {
        c.Pen.Color = clBlack;
        c.Brush.Color = clBlack;
        c.Brush.Style = bsSolid;
        c.MoveTo(p - r, q - s);
        c.LineTo(p + r, q + s);
        const int d = rh / 4;
        c.Ellipse(p - d, q - d, p + d + 1, q + d + 1);
    }
    c.Brush = tbrush{};
    return slope;
}

}  // namespace graphing::firstorder
