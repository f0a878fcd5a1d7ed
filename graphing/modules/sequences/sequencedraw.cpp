/*
 * Draws the terms of sequences against their index, draws one sequence against another as phase
 * points, and gives the text of a table's cells. The terms come from the shared value tables
 * through Term, which answers UndefinedValue where none exists, and its callers test for that
 * before scaling or printing. DrawSequenceGraph has the mapping between values and pixels filled
 * in itself. DrawPhasePoints needs one that the caller has made, for which PhaseRanges can supply
 * the bounds, and it computes no terms, so those must be there already.
 */
#include "graphing/modules/sequences/sequencedraw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/numberformat.h"

namespace graphing {

using namespace canvas;

namespace {

// The term of value table s at index n, UndefinedValue where there is none.
extended Term(int s, int32_t n) {
    const auto& store = ValueTables();
    if (s < 0 || size_t(s) >= store.size() || n < 0) return UndefinedValue;
    const tsysteem& t = *store[size_t(s)];
    if (n > t.upperindex || size_t(n) >= t.values.size()) return UndefinedValue;
    return t.values[size_t(n)];
}

int Pixel(extended scale, extended offset, extended v) { return ClampToScreen(scale * v + offset); }

}  // namespace

// Half the marker's size in pixels, from the rounded width of the view: 9.4 rounds to 9 and gives
// 5, 9.6 rounds to 10 and gives 4. From 400 on it is 0, which the caller draws as a single pixel.
int SequenceMarkerSize(extended viewleft, extended viewright) {
    const extended w = std::nearbyintl(viewright - viewleft);
    return w < 10 ? 5 : w < 20 ? 4 : w < 50 ? 3 : w < 100 ? 2 : w < 400 ? 1 : 0;
}

// Here (x, y) is the centre and m the half size. Since y runs downwards, shape 2 points down and
// shape 3 up; an unlisted number gives the square.
void DrawSequenceMarker(tcanvas& c, int marker, int x, int y, int m) {
    auto polygon = [&](std::initializer_list<TPoint> p) { c.Polygon(std::span<const TPoint>(p.begin(), p.size())); };
    switch (marker) {
    case 1: c.Ellipse(x - m, y - m, x + m, y + m); break;
    case 2: polygon({{x - m, y - m}, {x + m, y - m}, {x, y + m}}); break;
    case 3: polygon({{x - m, y + m}, {x + m, y + m}, {x, y - m}}); break;
    case 4: polygon({{x, y - m}, {x + m, y}, {x, y + m}, {x - m, y}}); break;
    case 5: polygon({{x - m, y + m}, {x - m, y - m}, {x + m, y}}); break;
    case 6: polygon({{x + m, y + m}, {x + m, y - m}, {x - m, y}}); break;
    default: c.Rectangle(x - m, y - m, x + m, y + m); break;
    }
}

void DrawSequenceGraph(tbitmap& picture, trecurobject& model, const tviewrect& v, int w, int h,
                       tpixelmapping& mapping) {
    picture.SetSize(std::max(w, 1), std::max(h, 1));
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(TRect{0, 0, picture.Width(), picture.Height()});
    c.Pen.Color = clBlack;
    t_assen& axes = *model.axes;
    // The axes are laid out as an x axis; the model's variable names it again afterwards.
    axes.xname.assign(1, 'x');
    bool xdec = false, ydec = false;
    DrawAxes(axes, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false, xdec, ydec);
    DrawAxesFull(axes, picture.Width(), picture.Height(), c, v.xmin, v.xmax, v.ymin, v.ymax, false, false, mapping);
    axes.xname = model.VariableName();
    const tplotarea area =
        PlotAreaOf(mapping, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false);
    const int m = SequenceMarkerSize(v.xmin, v.xmax);

    if (tfunctie* f = model.extraFunction.get()) {
        for (int k = 0; k < std::max(f->familysize, 1); ++k) {
            SetParameterSlots(*f, f->slidermode, k);
            PlotFunctie(*f, area, c, clBlack, v.xmin, v.xmax);
        }
    }
    if (tkromme* k = model.extraCurve.get(); k && k->xformula && k->yformula) {
        for (int s = 0; s < std::max(k->familysize, 1); ++s) {
            SetParameterSlots(*k->xformula, k->sliders, s);
            SetParameterSlots(*k->yformula, k->sliders, s);
            PlotKromme(*k, area, c, TColor(0x8000), k->tmin, k->tmax);
        }
    }

    // Sequence lines and markers may not run into the margins beside the axes, so they are clipped
    // until ResetClip.
    if (mapping.leftmargin > 0 || mapping.bottommargin > 0)
        c.SetClipRect(TRect{mapping.leftmargin, 0, picture.Width(), picture.Height() - mapping.bottommargin});
    const int penwidth = c.Pen.Width;
    c.Pen.Width = 1;
    // May compute further terms, so it comes before the loop that runs up to termEnd.
    model.ExtendTermsForView(v.xmax);
    const auto& store = ValueTables();
    for (size_t s = 0; s < store.size() && s < model.displayRecords.size(); ++s) {
        const textrafun& d = *model.displayRecords[s];
        if (!d.shown) continue;
        c.Pen.Color = TColor(d.colour);
        c.Brush.Color = TColor(d.colour);
        c.Brush.Style = bsSolid;
        bool started = false;
        for (int32_t j = model.nmin; j < model.termEnd; ++j) {
            const extended y = Term(int(s), j);
            // A gap ends the connecting line; the next defined term starts a new one.
            if (y == UndefinedValue) {
                started = false;
                continue;
            }
            const int X = Pixel(mapping.xscale, mapping.xoffset, extended(j));
            const int Y = Pixel(mapping.yscale, mapping.yoffset, y);
            if (d.connect) {
                if (started) c.LineTo(X, Y);
                c.MoveTo(X, Y);
                started = true;
            }
            if (m == 0) c.SetPixel(X, Y, TColor(d.colour));
            else DrawSequenceMarker(c, d.marker, X, Y, m);
            // The marker may have moved the pen, and the next LineTo has to start at this term.
            c.MoveTo(X, Y);
        }
    }
    c.ResetClip();
    c.Pen = tpen{};
    c.Pen.Width = penwidth;
    c.Brush = tbrush{};
    DrawAxisLabels(c, mapping);
}

std::string SequenceTableText(trecurobject& model, const std::vector<int>& columns, int col, int row) {
    if (model.displayRecords.empty() || row < 1) return {};
    // Row 1 is the first index: with nmin 0, row 3 shows n = 2.
    const int32_t n = model.nmin + row - 1;
    if (n >= model.termEnd && model.termsComplete) model.ExtendTerms(n + 100);
    if (col == 0) return std::to_string(n);
    if (col < 0 || size_t(col) >= columns.size()) return {};
    const extended t = Term(columns[size_t(col)], n);
    if (t == UndefinedValue) return {};
    std::string s;
    FormatNumber(-1, s, t);
    return s;
}

tviewrect PhaseRanges(const trecurobject& model, int horizontal, int vertical) {
    auto range = [&](int s, extended& low, extended& high) {
        low = 1e100L;
        high = -1e100L;
        for (int32_t n = model.nmin; n < model.termEnd; ++n) {
            const extended t = Term(s, n);
            if (t == UndefinedValue) continue;
            low = std::min(low, t);
            high = std::max(high, t);
        }
        if (low > high) low = high = 0;  // no term: the axes round 0
        // Equal terms would leave a range of no width; a constant 5 becomes 4.5 to 5.5.
        if (high - low < 1e-5L) {
            high += 0.5L;
            low -= 0.5L;
        } else {
            // The second margin is taken from the already lowered low: terms from 2 to 12 give low
            // = 2 - 1 = 1 and then high = 12 + 0.1 * 11 = 13.1.
            low -= 0.1L * (high - low);
            high += 0.1L * (high - low);
        }
    };
    tviewrect r;
    range(horizontal, r.xmin, r.xmax);
    range(vertical, r.ymin, r.ymax);
    return r;
}

// An end index of 10 is capped at 500, 100 gives 100 and 2000 gives 10. The test for zero or less
// stands before the division it protects.
int PhaseInterval(int32_t endindex) {
    if (endindex > 10000) return 1;
    if (endindex > 1000) return int(std::lround(20000.0 / endindex));
    if (endindex <= 0) return 500;
    return std::min(500, int(std::lround(10000.0 / endindex)));
}

void DrawPhasePoints(tcanvas& c, const tpixelmapping& m, const trecurobject& model, int horizontal, int vertical,
                     int32_t from, int32_t count) {
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Pen.Width = 1;
    c.Pen.Color = clRed;
    auto point = [&](int32_t n, TPoint& p) {
        const extended h = Term(horizontal, n), v = Term(vertical, n);
        if (h == UndefinedValue || v == UndefinedValue) return false;
        p = {Pixel(m.xscale, m.xoffset, h), Pixel(m.yscale, m.yoffset, v)};
        return true;
    };
    from = std::max(from, model.nmin);
    TPoint a, b;
    if (model.connectPhasePoints)
        for (int32_t n = from; n <= count; ++n)
            if (point(n, a) && point(n + 1, b)) {
                c.MoveTo(a.X, a.Y);
                c.LineTo(b.X, b.Y);
            }
    for (int32_t n = from; n <= count + 1; ++n)
        if (point(n, b)) c.Rectangle(b.X - 1, b.Y - 1, b.X + 1, b.Y + 1);
    c.Pen.Color = clBlack;
}

}  // namespace graphing
