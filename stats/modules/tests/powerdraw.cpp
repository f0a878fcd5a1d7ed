/*
 * Draws the paired bars of two binomial distributions, the power curve below them, and the picture
 * and decision table of the two-hypothesis choice. The models supply range, scale and
 * probabilities, which must be computed before drawing, since a range whose top is 0 draws
 * nothing. PlaceBarAxes fixes the linear map from k to pixels, and labels, bars and marker lines
 * then all go through that same map. The map and the label positions are returned with the
 * picture, so a caller can relate pixels to values afterwards.
 */
#include "stats/modules/tests/powerdraw.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/rtl/rtl.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

namespace {

int Px(extended v) { return ClampToPixel(v); }

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Used both to measure the margin and to draw the axis, so the room reserved matches the numbers
// that are written.
void VerticalScale(t_as& v, const tbarrange& range) {
    v.minimum = 0;
    v.maximum = range.scale.maximum;
    v.tickcount = range.scale.tickcount;
    v.fixedticks = true;
}

using tsplit = std::function<void(int, int, int&, int&)>;
using tcolour = std::function<TColor(int32_t k)>;

// The pairs of bars of k = lo .. hi: each k from the right edge of the one before to its own
// right edge, split by the edition's rule; the p1 bar over the p0 bar where they meet. Returns
// the colour of the last bar drawn (white when none was).
TColor DrawBarPairs(tcanvas& c, const tbarpicture& pic, const tbarrange& range, int32_t n, extended p0, extended p1,
                    const tsplit& split, const tcolour& colour0, const tcolour& colour1, int foot) {
    TColor last = clWhite;
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    // The left edge of the first bar is (lo - 0.5) on the k scale, which PlaceBarAxes maps to
    // pic.left.
    int xl = pic.left;
    auto bar = [&](int l, int r, extended p, TColor colour) {
        const int top = Px(p * pic.ys + pic.yo);
        // Pixels grow downwards and ys is negative, so a larger probability gives a smaller top. A
        // bar less than a pixel high, or one that split left without width, is skipped and does
        // not change the last colour.
        if (top >= pic.axis || r <= l) return;
        c.Brush.Color = colour;
        c.FillRect(Rect(l, top, r, foot));
        last = colour;
    };
    for (int32_t k = range.lo; k <= range.hi; ++k) {
        // Each right edge is computed from k itself rather than by adding widths, so rounding does
        // not build up, and starting the next bar at this edge leaves no gap or overlap between
        // neighbours.
        const int xr = Px((k + 0.5L) * pic.xs + pic.xo);
        int p0right = 0, p1left = 0;
        split(xl, xr, p0right, p1left);
        bar(xl, p0right, PowerPoint(n, k, p0), colour0(k));
        // Painted second, so the p1 bar covers the p0 bar wherever split lets the two overlap.
        bar(p1left, xr, PowerPoint(n, k, p1), colour1(k));
        xl = xr;
    }
    c.Brush.Color = last;
    return last;
}

}  // namespace

int tbarpicture::PixelOf(extended v) const { return Px(v * xs + xo); }

int initieergrafiek(tcanvas& c) {
    c.Font = ChartFont();
    const TTextMetric m = c.GetTextMetrics();
    // The line height, which callers multiply to reserve room below the axis for labels and texts.
    return m.tmHeight + m.tmExternalLeading;
}

int BarMargin(tcanvas& c, const tbarrange& range) {
    t_as v;
    VerticalScale(v, range);
    c.Font = ChartFont();
    return MeasureAxisText(v, c) + c.TextWidth("WWWWW");
}

tbarpicture PlaceBarAxes(tcanvas& c, const tbarrange& range, int32_t n, int width, int bottom) {
    tbarpicture pic;
    t_as v;
    VerticalScale(v, range);
    pic.left = BarMargin(c, range);
    pic.top = 10;
    pic.axis = bottom;
    v.x1 = v.x2 = pic.left;
    v.y1 = pic.top;
    v.y2 = bottom;
    c.Pen = tpen{};
    DrawAxisText(v, c, true, true, "");
    c.Font = ChartFont();
    // Keeps room for the number n, so that the label centred under the last bar does not run off
    // the picture.
    pic.right = width - c.TextWidth(rtl::IntToStr(n));
    const int count = range.hi - range.lo + 1;
    const int w = (pic.right - pic.left) / count;
    // Bars of 3 pixels or more get a whole, equal width, and the right edge moves in to fit: 60
    // bars in 500 pixels become 8 wide and the axis 480 long. Narrower bars keep a fractional
    // width, as rounding down would lose too much of the picture.
    if (w >= 3) pic.right = pic.left + count * w;
    pic.xs = extended(pic.right - pic.left) / count;
    // Puts lo - 0.5 on the left edge, so PixelOf(k) is the middle of bar k. With left = 60, lo =
    // 20 and 8 pixels per bar, xo is -96 and k = 20 lands on 64, the middle of 60 .. 68.
    pic.xo = pic.left - (range.lo - 0.5L) * pic.xs;
    // The inverse map: a pixel x stands for the value a * x + b.
    pic.a = 1 / pic.xs;
    pic.b = -pic.xo / pic.xs;
    // Negative, so that 0 falls on the axis and the scale maximum on pic.top.
    pic.ys = -extended(bottom - pic.top) / v.maximum;
    pic.yo = bottom;
    c.Pen = tpen{};
    Line(c, pic.left, bottom, pic.right, bottom);
    pic.drawn = true;
    return pic;
}

void DrawKLabels(tcanvas& c, tbarpicture& pic, const tbarrange& range, int32_t n) {
    const int count = range.hi - range.lo + 1;
    const int s = count < 50 ? 5 : count < 200 ? 10 : count < 500 ? 25 : 50;
    c.Font = ChartFont();
    tenlargedfont font(c);
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    for (int32_t k = range.lo; k <= range.hi; ++k) {
        const int x = pic.PixelOf(k);
        // Below 20 bars every k gets a number; otherwise the multiples of s do, except those
        // closer than s to n, and the last k is added. A range of 0 .. 100 has 101 bars and s =
        // 10, giving 0, 10 .. 90 and 100. The other values get a short tick only.
        if (count < 20 || (k % s == 0 && k <= n - s) || k == range.hi) {
            Line(c, x, pic.axis, x, pic.axis + 5);
            const std::string t = rtl::IntToStr(k);
            c.TextOut(x - c.TextWidth(t) / 2, pic.axis + 15, t);
            // Keeps the place and text of each number in the returned picture.
            pic.labels.push_back({x, t});
        } else {
            Line(c, x, pic.axis, x, pic.axis + 2);
        }
    }
    c.Brush.Style = bsSolid;
}

// ------------------------------------------------------------------------------- power window
tpowerpictures tpowerdrawing::Draw(const tpowertest& t, tbitmap& upper, tbitmap& lower, bool invbeta) const {
    tpowerpictures out;
    if (t.range.top == 0) return out;
    const tbarrange& range = t.range;
    // Upper picture: the two distributions.
    ClearTestPicture(upper);
    tcanvas& c = upper.Canvas();
    const int lh = initieergrafiek(c);
    out.upper = PlaceBarAxes(c, range, t.n, upper.Width(), upper.Height() - 3 * lh);
    tbarpicture& up = out.upper;
    DrawKLabels(c, up, range, t.n);
    DrawBarPairs(
        c, up, range, t.n, t.p0, t.p1, [this](int l, int r, int& a, int& b) { Split(l, r, a, b); },
        [&](int32_t k) { return P0Colour(t.Critical(k)); }, [&](int32_t k) { return P1Colour(t.Critical(k)); },
        BarFoot(up.axis));
    c.Pen = tpen{};
    DrawPanelRect(Rect(up.left, up.top, up.right, up.axis), c);
    c.Pen.Color = clBlack;
    Line(c, up.left, up.axis, up.right + 1, up.axis);

    // Lower picture: the power curve on the parameter axis under the bars.
    ClearTestPicture(lower);
    tcanvas& d = lower.Canvas();
    tbarpicture& lo = out.lower;
    // The edges come from the upper picture, so that must be placed first; the curve then stands
    // exactly under the bars.
    lo.left = up.left;
    lo.right = up.right;
    lo.top = 10;
    if (!invbeta) {
        // The bold word stands above the frame, not crossed by its top line.
        d.Font = ChartFont();
        d.Font.SetBold(true);
        lo.top = std::max(lo.top, 2 + d.TextHeight(PowerWord()) + 2);
        d.Font = ChartFont();
    }
    lo.axis = lower.Height() - 3 * lh;
    t_as v;
    v.minimum = 0;
    v.maximum = 1;
    v.tickcount = 5;
    v.fixedticks = true;
    v.x1 = v.x2 = lo.left;
    v.y1 = lo.top;
    v.y2 = lo.axis;
    t_as h;
    h.horizontal = true;
    h.fixedticks = false;
    // The axis runs over k / n with the same half-bar margins, so the proportion k / n lies below
    // the middle of bar k. For 20 .. 79 out of 100 it goes from 0.195 to 0.795.
    h.minimum = (range.lo - 0.5L) / t.n;
    h.maximum = (range.hi + 0.5L) / t.n;
    h.x1 = lo.left;
    h.x2 = lo.right;
    h.y1 = h.y2 = lo.axis;
    DrawAxis(h, d, true);
    lo.xs = (lo.right - lo.left) / (h.maximum - h.minimum);
    lo.xo = lo.left - h.minimum * lo.xs;
    lo.a = 1 / lo.xs;
    lo.b = -lo.xo / lo.xs;
    lo.ys = -extended(lo.axis - lo.top);
    lo.yo = lo.axis;
    d.Pen = tpen{};
    DrawAxisText(v, d, true, true, CurveTitle());
    Line(d, lo.left, lo.axis, lo.right, lo.axis);

    // With invbeta the curve shows 1 - power, the probability of not rejecting at p.
    auto curve = [&](extended p) { return invbeta ? 1 - t.Power(p) : t.Power(p); };
    // The half-bar margins can reach below 0 or above 1 (lo = 0 starts at -0.5 / n), where p is no
    // probability, so the curve stops at 0 and 1.
    const extended pa = std::max<extended>(h.minimum, 0), pb = std::min<extended>(h.maximum, 1);
    std::array<TPoint, 101> points;
    for (int i = 0; i <= 100; ++i) {
        const extended end = i <= 50 ? pa : pb;
        // Quadratic steps put the points closest together around p0: i = 0 gives pa, i = 50 gives
        // p0 exactly and i = 100 gives pb. With p0 = 0.5 and pb = 0.795, i = 51 lies only 0.000118
        // to the right, while i = 60 is at 0.5118.
        const extended p = t.p0 + extended(i - 50) * (i - 50) * (end - t.p0) / 2500;
        points[size_t(i)] = Point(lo.PixelOf(p), Px(curve(p) * lo.ys + lo.yo));
    }
    d.Pen = tpen{};
    d.Polyline(points);

    lo.linepixel = lo.PixelOf(t.p1);
    d.Pen.Width = 2;
    Line(d, lo.linepixel, lo.axis - 1, lo.linepixel, lo.top + 1);
    d.Pen.Width = 1;
    const int hw = d.TextWidth("h");
    d.Brush.Style = bsSolid;
    d.Brush.Color = clBlack;
    // A black triangle pointing down from the top of the frame marks the line at p1; its size
    // follows the font through the width of a letter.
    const std::array<TPoint, 3> triangle{Point(lo.linepixel - hw, lo.top), Point(lo.linepixel, lo.top + 2 * hw),
                                         Point(lo.linepixel + hw, lo.top)};
    d.Polygon(triangle);
    DrawPanelRect(Rect(lo.left, lo.top, lo.right, lo.axis), d);
    d.Brush.Color = clWhite;
    DrawAxisText(h, d, false, true, "");
    DrawPanelRect(Rect(lo.left, lo.top, lo.right, lo.axis), d);

    d.Brush.Style = bsClear;
    if (!invbeta) {
        d.Font = ChartFont();
        d.Font.SetBold(true);
        const std::string word = PowerWord();
        d.TextOut((lower.Width() - d.TextWidth(word)) / 2, 2, word);
    }
    DrawAxisName(d, lo);
    d.Font = ChartFont();
    d.Brush.Style = bsSolid;
    d.Pen = tpen{};
    // Drawn after the frame and the axis name, so neither covers the axis.
    Line(d, lo.left, lo.axis, lo.right + 1, lo.axis);
    lo.drawn = true;
    out.drawn = true;
    return out;
}

void tpowerdrawing::DrawAxisName(tcanvas& d, const tbarpicture& lo) const {
    d.Font = ChartFont();
    // In the Symbol font the letter p appears as the Greek pi, so the name reads as pi with a
    // lowered 1. Both parts are measured back from the right edge, which makes the 1 end there and
    // directly follow the pi.
    d.Font.Name = "Symbol";
    d.Font.Size = 12;
    const int th = d.TextHeight("h");
    d.TextOut(lo.right - d.TextWidth("p1"), lo.axis + th / 2, "p");
    d.TextOut(lo.right - d.TextWidth("1"), lo.axis + th, "1");
}

// ------------------------------------------------------------------------------- alternative
tbarpicture talternativedrawing::Draw(const talternative& m, const talternativeview& view, tbitmap& bitmap) const {
    if (m.range.top == 0) return {};
    ClearTestPicture(bitmap);
    tcanvas& c = bitmap.Canvas();
    const int lh = initieergrafiek(c);
    // The region texts need three more lines: the arrows lie 2.5 line heights below the axis, the
    // decision words start at 3 and the region names at 4.
    const int bottom = bitmap.Height() - (view.region ? 6 : 3) * lh;
    tbarpicture pic = PlaceBarAxes(c, m.range, m.n, bitmap.Width(), bottom);
    DrawKLabels(c, pic, m.range, m.n);
    TColor last = DrawBarPairs(
        c, pic, m.range, m.n, m.p0, m.p1, [this](int l, int r, int& a, int& b) { Split(l, r, a, b); },
        [&](int32_t j) { return view.errors && m.DecidesP1(j) ? TypeIColour() : P0Colour(); },
        [&](int32_t j) { return view.errors && !m.DecidesP1(j) ? TypeIIColour() : P1Colour(); }, pic.axis);
    pic.linepixel = pic.PixelOf(m.k);
    if (view.line) {
        c.Pen = tpen{};
        c.Pen.Width = 2;
        Line(c, pic.linepixel, pic.axis, pic.linepixel, pic.top);
        c.Pen.Width = 1;
    }
    if (view.region) {
        const int ya = pic.axis + (5 * lh) / 2, yt = pic.axis + 3 * lh;
        c.Brush.Style = bsClear;
        auto region = [&](bool left) {
            const TColor colour = m.Rejects(left) ? TypeIColour() : TypeIIColour();
            const int from = left ? pic.left : pic.linepixel, to = left ? pic.linepixel : pic.right;
            c.Font = ChartFont();
            c.Font.SetBold(true);
            c.Font.Color = colour;
            const std::string text = m.RegionText(left), name = m.RegionName(left);
            // "p" with its lowered 0, then the words after a space of their own: the blanks the
            // text keeps for the 0 are narrower than the digit in a bold font.
            std::string rest = text.substr(std::min<size_t>(1, text.size()));
            rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
            const int wp = c.TextWidth("p"), w0 = c.TextWidth("0"), ws = c.TextWidth(" ");
            // Centres the pieces p, 0, space and words as one line between the edge and the
            // dividing line; the 0 is written 5 pixels lower as a subscript.
            const int tx = (from + to - (wp + w0 + ws + c.TextWidth(rest))) / 2;
            c.TextOut(tx, yt, "p");
            c.TextOut(tx + wp, yt + 5, "0");
            c.TextOut(tx + wp + w0 + ws, yt, rest);
            c.TextOut((from + to - c.TextWidth(name)) / 2, yt + lh, name);
            // The arrow head touches the outer edge and the shaft runs back to the line at k. The
            // sign of s mirrors the shape, so one list of points serves both sides.
            const int end = left ? pic.left : pic.right, s = left ? 5 : -5;
            const std::array<TPoint, 7> arrow{Point(end, ya),           Point(end + s, ya - 5),
                                              Point(end + s, ya - 1),   Point(pic.linepixel, ya - 1),
                                              Point(pic.linepixel, ya + 1), Point(end + s, ya + 1),
                                              Point(end + s, ya + 5)};
            c.Pen = tpen{};
            c.Pen.Color = colour;
            c.Brush.Style = bsSolid;
            c.Brush.Color = colour;
            c.Polygon(arrow);
            // The polygon needed a solid brush; the next call writes text, which must not paint a
            // background.
            c.Brush.Style = bsClear;
            last = colour;
        };
        region(true);
        // Runs after the left region, so with regions shown the brush for the frame below takes
        // the right region's colour.
        region(false);
        c.Font = ChartFont();
    }
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = last;
    DrawPanelRect(Rect(pic.left, pic.top, pic.right, pic.axis), c);
    c.Brush.Color = clWhite;
    return pic;
}

talternativedrawing::tdecisioncell talternativedrawing::DecisionCell(const talternative& m, int col, int row) const {
    const tdecisiontable t = m.Table();
    if (row == 0 && col == 0) return {};
    if (row == 0) return {m.DecisionTitle(), col == 1 ? "0" : "1"};
    if (col == 0) return {m.RealityTitle(), row == 1 ? "0" : "1"};
    if (row == 1 && col == 1) return {m.OkText(), {}, true, CorrectColour(), t.ok0};
    if (row == 1) return {m.TypeIText(), {}, true, TypeIColour(), t.type1};
    if (col == 1) return {m.TypeIIText(), {}, true, TypeIIColour(), t.type2};
    return {m.OkText(), {}, true, CorrectColour(), t.ok1};
}

std::string talternativedrawing::TableCellText(const talternative& m, int col, int row) const {
    if (col < 0 || col > 2 || row < 0 || row > 2) return {};
    const tdecisioncell cell = DecisionCell(m, col, row);
    return cell.probability ? cell.text + " " + rtl::Format("%.5f", {cell.p}) : cell.text + cell.sub;
}

void talternativedrawing::DrawTableCell(const talternative& m, tcanvas& c, int col, int row, TRect r) const {
    c.Font = ChartFont();
    c.Brush.Style = bsClear;
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    const tdecisioncell cell = DecisionCell(m, col, row);
    if (row == 0 && col == 0) {
        c.Pen = tpen{};
        Line(c, r.Left, r.Top, r.Right, r.Bottom);
    } else if (!cell.probability) {
        // A title with its subscript.
        const int x = r.Left + (w - c.TextWidth(cell.text) - c.TextWidth(cell.sub)) / 2;
        // The subscript starts 7 pixels lower than the title, and the two are centred as one
        // piece.
        c.TextOut(x, r.Top + 4, cell.text);
        c.TextOut(x + c.TextWidth(cell.text), r.Top + 11, cell.sub);
    } else {
        c.Brush.Style = bsSolid;
        c.Brush.Color = cell.colour;
        c.FillRect(r);
        // The fill needs the solid brush, the texts a clear one, so that the cell colour stays
        // visible behind the letters.
        c.Brush.Style = bsClear;
        c.Font.Color = clBlack;
        c.TextOut(r.Left + (w - c.TextWidth(cell.text)) / 2, r.Top + 2, cell.text);
        const std::string value = rtl::Format("%.5f", {cell.p});
        c.TextOut(r.Left + (w - c.TextWidth(value)) / 2, r.Top + h / 2, value);
    }
    // Leaves the canvas with a solid brush whichever branch ran, so the next fill on it is not
    // drawn with the clear one.
    c.Brush.Style = bsSolid;
}

}  // namespace stats
