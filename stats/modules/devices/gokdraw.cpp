/*
 * Draws the set-up pictures onto bitmaps held in memory; nothing here paints the screen. tekenvaas
 * takes a page and leads to axes with bars, boxes of balls, proportion pictures or density curves.
 * The axis routines run first because they size and clear the bitmap and fill the axes and the
 * value-to-pixel mapping, which the bars, curves and mean markers then use. State that must
 * survive between drawings, such as ball places, the pool lines last read and the measured radius,
 * lives in tgokpictures, so a plain redraw shows the same balls in the same places.
 */
#include "stats/modules/devices/gokdraw.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/canvas/textmeasure.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/distribution.h"

namespace stats {

using namespace canvas;

namespace {

// DrawProportionPopulation takes its size from a paint box.
class tsizeonly : public tpaintbox {
public:
    // Carries a width and a height and nothing more; DrawPicture is empty, so whatever is drawn
    // through it stays on the bitmap.
    tsizeonly(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void DrawPicture(int, int, const QImage&) override {}

private:
    int w_, h_;
};

int LetterHeight(tcanvas& c) { return c.TextHeight("h"); }

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Raises either side to at least 1 pixel, so a window with no room still yields a bitmap that can
// be drawn on. Callers therefore read the width and height back from the bitmap before laying
// anything out.
void Clear(tbitmap& b, int w, int h) {
    b.SetSize(std::max(w, 1), std::max(h, 1));
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, b.Width(), b.Height()));
}

// The clear brush keeps the text's background from covering lines already drawn; the solid style
// is put back because later fills rely on it.
void CentredText(tcanvas& c, int x, int y, const std::string& text) {
    c.Brush.Style = bsClear;
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
    c.Brush.Style = bsSolid;
}

const std::vector<std::string>& Texts(const tgok& g, int pool) { return pool == 1 ? g.numbertexts1 : g.numbertexts2; }

// The places were made for these pools.
bool PlacesFit(const tgokballs& b, const tgok& g) {
    // Equal lengths keep each index in order1 and order2 inside the text lists, and each slot
    // paired with a place.
    return b.places1.size() == g.numbertexts1.size() && b.places2.size() == g.numbertexts2.size() &&
           b.order1.size() == b.places1.size() && b.order2.size() == b.places2.size();
}

}  // namespace

// With xscale 50 and xoffset 100, the value 3 lands on pixel 250.
int tgokscale::Pixel(extended value) const { return ClampToPixel(xscale * value + xoffset); }

// The finite tests also turn away NaN. The lower bound on sd keeps divisions by it, such as 0.4 /
// sd in NormalCurveRange, below 400.
bool NormalUsable(extended mean, extended sd) { return std::isfinite(mean) && std::isfinite(sd) && sd > 0.001L; }

// ---------------------------------------------------------------- the pools as balls

void PlaceBalls(tgokballs& balls, const tgok& g, tcanvas& c, int w, int h) {
    // The radius, not the diameter, is the widest text's width, so a number fills at most half of
    // its ball's width. Both pools share one radius, which makes their balls comparable.
    balls.radius = std::max({10, WidestTextWidth(c, g.numbertexts1), WidestTextWidth(c, g.numbertexts2)});
    PlaceBallsOfRadius(balls, g, w, h);
}

// Works out the area in which ball centres may lie: the box that DrawBallBox draws, shrunk by the
// radius and 5 pixels on each side. For a 400 x 300 picture and radius 10 the box runs from 20 to
// 380 and from 30 to 270, x0 is 35, y0 is 45, width is 330 and height 210. The box fractions here
// and in DrawBallBox have to change together.
void PlaceBallsOfRadius(tgokballs& balls, const tgok& g, int w, int h) {
    const int r = balls.radius;
    const int x0 = w / 20 + 5 + r, y0 = h / 10 + 5 + r;
    const int width = 19 * w / 20 - 5 - r - x0, height = 9 * h / 10 - 5 - r - y0;
    auto place = [&](size_t n, std::vector<tposition>& places, std::vector<int32_t>& order) {
        order.resize(n);
        for (size_t i = 0; i < n; ++i) order[i] = int32_t(i);
        // Fresh places start without the marks of an earlier placing, so a ball that gets no room
        // this time is not drawn at its old spot.
        places.assign(n, tposition{});
        for (size_t i = 0; i < n; ++i) {
            // Swapping keeps order a permutation: each number of the pool belongs to exactly one
            // slot, whichever slots end up being shown.
            std::swap(order[i], order[size_t(rtl::Random(int(n)))]);
            // The x is random and the stacking below settles the height. In a picture too narrow
            // for the box, width can be zero or negative; Random(1) then puts all centres at x0.
            places[i].x = x0 + rtl::Random(std::max(width, 1));
        }
        // This h is the height of the ball area and hides the picture height of the enclosing
        // function. An empty pool passes the index range 0 to -1, which holds no ball.
        const int h = std::max(height, 0);
        StackShownDotPositions(y0 + h, h, 0, int(n) - 1, r, MostShownDots(std::max(width, 1), h, r),
                               std::span<tposition>(places));
    };
    place(g.numbertexts1.size(), balls.places1, balls.order1);
    place(g.numbertexts2.size(), balls.places2, balls.order2);
}

// Expects the bitmap already cleared and the places made for these pools. Frame and balls use the
// same fractions of the bitmap's size as the placing did.
void DrawBallBox(tbitmap& b, const tgok& g, int pool, const tgokballs& balls, TColor colour) {
    tcanvas& c = b.Canvas();
    const int w = b.Width(), h = b.Height();
    c.Pen.Width = 5;
    c.Pen.Color = colour;
    // The first corner is repeated at the end because a polyline does not close itself.
    const TPoint box[] = {{w / 20, h / 10}, {19 * w / 20, h / 10}, {19 * w / 20, 9 * h / 10}, {w / 20, 9 * h / 10},
                          {w / 20, h / 10}};
    c.Polyline(box);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    const auto& places = pool == 1 ? balls.places1 : balls.places2;
    const auto& order = pool == 1 ? balls.order1 : balls.order2;
    const auto& texts = Texts(g, pool);
    const int r = balls.radius;
    for (size_t i = 0; i < places.size() && i < order.size(); ++i) {
        const tposition& at = places[i];
        if (!at.placed) continue;  // a pool of more balls than the box shows draws a selection
        c.Ellipse(at.x - r, at.y - r, at.x + r, at.y + r);
        // The slot's place and the number written on it are separate: order maps the slot to a
        // text, and the check below skips a slot whose text no longer exists.
        const size_t k = size_t(order[i]);
        if (k >= texts.size()) continue;
        const std::string& t = texts[k];
        // The number is written without a background so that it does not blot out the outline; the
        // next ball needs the solid brush again for its white fill.
        c.Brush.Style = bsClear;
        c.TextOut(at.x - c.TextWidth(t) / 2, at.y - c.TextHeight(t) / 2, t);
        c.Brush.Style = bsSolid;
    }
}

// ---------------------------------------------------------------- the pools as bars

void DrawPoolAxes(tbitmap& b, int w, int h, const tgok& g, t_assen& axes, tgokscale& scale) {
    // Leaves the vertical maximum unset, because it depends on the frequencies; DrawPoolBars fills
    // it in, so it has to run after this on the same axes.
    Clear(b, w, h);
    tcanvas& c = b.Canvas();
    w = b.Width();
    h = b.Height();
    // The axes keep a pointer to this bitmap's canvas, so the bitmap has to outlive their use.
    axes.canvas = &c;
    const int th = LetterHeight(c);
    t_as& v = axes.verticalaxis;
    t_as& x = axes.horizontalaxis;
    v.horizontal = false;
    v.minimum = 0;
    v.x1 = v.x2 = c.TextWidth("wwwwww");
    v.y1 = th;
    v.y2 = h - 2 * th;

    // Pools without numbers still get an axis, over 0 .. 1.
    const bool any = g.valuemin <= g.valuemax;
    // The range covers both pools together, so the two pictures get the same ticks and can be
    // compared by eye.
    const extended lo = any ? g.valuemin : 0, hi = any ? g.valuemax : 1;
    extended first = 0, second = 0;
    int steps = 1;
    ChooseAxisScale(g.maxdecimals, lo, hi, first, second, steps);
    const extended step = second - first;
    // If the ticks run 0, 1 up to 7 and the largest number is 6, the end moves from 7 back to 6.
    // The comparison allows a billionth of a step because ticks such as 0.1 are not exact in
    // binary. The steps > 1 condition keeps at least one step, so the axis never shrinks to a
    // point.
    extended top = first + steps * step;
    // One step less when the largest number lies on the last tick but one: every number stays
    // on the axis.
    if (steps > 1 && std::fabs(first + (steps - 1) * step - hi) <= 1e-9L * std::fabs(step)) top -= step;
    x.horizontal = true;
    x.minimum = first;
    x.maximum = top;
    // The value axis starts three letter heights to the right of the vertical line, so a bar at
    // the smallest number stands clear of it; the right margin mirrors the left.
    x.x1 = v.x1 + 3 * th;
    x.x2 = w - x.x1;
    x.y1 = x.y2 = v.y2;

    Line(c, v.x1, v.y2, w - v.x1, v.y2);
    // Both differences are negative when there is room, giving a positive scale. Ends at pixels
    // 100 and 500 for values 0 to 8 give (100 - 500) / (0 - 8) = 50 pixels a unit and an offset of
    // 100.
    scale.xscale = extended(x.x1 - x.x2) / (x.minimum - x.maximum);
    scale.xoffset = x.x1 - scale.xscale * x.minimum;
    for (int i = 0; i <= steps; ++i) {
        const extended value = first + i * step;
        const int px = scale.Pixel(value);
        // The loop still counts all the original steps, so a tick dropped by shortening the axis
        // is skipped here.
        if (px < x.x1 || px > x.x2) continue;
        Line(c, px, v.y2, px, v.y2 + th / 2);
        CentredText(c, px, v.y2 + th / 2, FormatRealTrimZeros(g.maxdecimals, value));
    }
    Line(c, v.x1, v.y2, v.x1, v.y1);
}

void DrawPoolBars(tbitmap& b, const tgok& g, int pool, t_assen& axes, const tgokscale& scale, TColor colour) {
    tcanvas& c = b.Canvas();
    t_as& v = axes.verticalaxis;
    extended first = 0, second = 0;
    int steps = 1;
    // maxrelfreq is the largest over both pools, so equal bar heights mean equal relative
    // frequencies in the two pictures.
    ChooseAxisScale(3, 0, g.maxrelfreq, first, second, steps);
    v.fixedticks = true;
    v.tickcount = steps;
    v.maximum = steps * (second - first);
    DrawAxisText(v, c, true, true, "");
    axes.DrawGridLines();
    const int count = pool == 1 ? g.count1 : g.count2;
    const std::vector<int32_t>& freq = pool == 1 ? g.freq1 : g.freq2;
    // An empty pool keeps its axes and grid but gets no bars; this also guards the division by
    // count below.
    if (count > 0 && v.maximum > 0) {
        c.Pen.Width = 3;
        c.Pen.Color = colour;
        // Bars of one pixel column cover one another up to the tallest: one line a column, so
        // that many distinct numbers cost what the axis is wide.
        const t_as& x = axes.horizontalaxis;
        const int left = std::min(x.x1, x.x2), right = std::max(x.x1, x.x2);
        // One entry for each pixel column, both ends included, starting at the axis line, which
        // stands for no bar.
        std::vector<int> tops(size_t(right - left + 1), v.y2);
        for (size_t i = 0; i < g.distinct.size() && i < freq.size(); ++i) {
            const int px = scale.Pixel(g.distinct[i]);
            // Pixels grow downwards, hence the negative height v.y1 - v.y2. With the axis from 300
            // up to 20, a maximum of 0.5 and 2 of 8 numbers, the top is 300 - 280 * 2 / (8 * 0.5)
            // = 160, halfway up.
            const int py = ClampToPixel(v.y2 + extended(v.y1 - v.y2) * freq[i] / (count * v.maximum));
            // A column outside the axis has no entry in tops, so its bar is drawn directly.
            if (px < left || px > right) {
                if (py < v.y2) Line(c, px, v.y2, px, py);
                continue;
            }
            int& top = tops[size_t(px - left)];
            // The smaller y is the taller bar.
            top = std::min(top, py);
        }
        for (int px = left; px <= right; ++px)
            if (tops[size_t(px - left)] < v.y2) Line(c, px, v.y2, px, tops[size_t(px - left)]);
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

// ---------------------------------------------------------------- the proportions

void DrawTwoBarChart(tbitmap& b, int w, int h, extended p, TColor colour) {
    Clear(b, w, h);
    tcanvas& c = b.Canvas();
    w = b.Width();
    h = b.Height();
    const int th = LetterHeight(c);
    // The base line leaves three letter heights below it for the tick and the two rows of labels.
    const int g = h - 3 * th;
    c.Pen.Color = clBlack;
    Line(c, 3 * th, g, w - 3 * th, g);
    const int x0 = 5 * th, x1 = w - 5 * th;
    for (auto [x, value, name] : {std::tuple{x0, "0", "(White)"}, std::tuple{x1, "1", "(Black)"}}) {
        Line(c, x, g, x, g + th / 2);
        CentredText(c, x, g + th / 2, value);
        CentredText(c, x, g + 3 * th / 2, name);
    }
    Line(c, 3 * th, g, 3 * th, th);
    c.Pen.Color = clSilver;
    // The grid line for 0.5 lies midway between the base line g and the top th, so the scale is
    // linear from 0 to 1.
    for (auto [y, label] : {std::pair{th, "1"}, std::pair{(g + th) / 2, "0.5"}}) {
        Line(c, 3 * th, y, w - 3 * th, y);
        c.Brush.Style = bsClear;
        c.TextOut(3 * th - 2 - c.TextWidth(label), y - c.TextHeight(label) / 2, label);
        c.Brush.Style = bsSolid;
    }
    // A proportion that is not finite leaves the bare axes. Otherwise the bars are complementary:
    // with g = 270, th = 20 and p = 0.6, Black rises to 270 - 150 = 120 and White to 270 - 100 =
    // 170.
    if (std::isfinite(p)) {
        c.Pen.Width = 3;
        c.Pen.Color = colour;
        const extended up = th - g;
        Line(c, x0, g, x0, ClampToPixel(g + (1 - p) * up));
        Line(c, x1, g, x1, ClampToPixel(g + p * up));
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

// Redraws one side without touching the other, so moving one track bar does not disturb the other
// population.
void DrawProportionPicture(tgokpictures& p, const tgok& g, int distribution, bool bars, const tgoksizes& sizes) {
    tbitmap& b = distribution == 1 ? p.dist1 : p.dist2;
    const int w = distribution == 1 ? sizes.dist1w : sizes.dist2w;
    const int h = distribution == 1 ? sizes.dist1h : sizes.dist2h;
    const extended prop = distribution == 1 ? g.prop1 : g.prop2;
    const TColor colour = distribution == 1 ? GokColour1 : GokColour2;
    if (bars) {
        DrawTwoBarChart(b, w, h, prop, colour);
        return;
    }
    DrawProportionPopulation(0, "", b, prop, tsizeonly(std::max(w, 1), std::max(h, 1)), clWhite, clBlack, colour, true);
    tcanvas& c = b.Canvas();
    // Default pen and brush go back on the canvas, so whatever the population drawing left set
    // does not carry over into the next picture.
    c.Pen = tpen{};
    c.Brush = tbrush{};
}

// ---------------------------------------------------------------- the normal curves

void DrawMeanMarker(tcanvas& c, int y, TColor colour, extended value, const tgokscale& scale) {
    // Returning before the canvas is touched leaves pen and brush as they were.
    if (value == MissingReal || !std::isfinite(value)) return;
    const int th = LetterHeight(c);
    const int x = scale.Pixel(value);
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    // The tip is the first corner, exactly on the value's pixel. A letter height of 15 gives a
    // triangle 10 wide and 10 high.
    const TPoint corners[] = {{x, y}, {x - th / 3, y + 2 * th / 3}, {x + th / 3, y + 2 * th / 3}};
    c.Polygon(corners);
    c.Pen = tpen{};
    c.Brush.Color = clWhite;
}

void NormalCurveRange(const tgok& g, extended& lo, extended& hi, extended* top) {
    const bool use1 = NormalUsable(g.mean1, g.sd1), use2 = NormalUsable(g.mean2, g.sd2);
    if (!use1 && !use2) {
        // Nothing to draw on: a range the axes can still take.
        lo = 0;
        hi = 1;
        if (top) *top = 1;
        return;
    }
    // Starting from the far ends lets the first usable curve replace both. The default pair (20,
    // 5) and (25, 5) gives 5 to 40 and a peak of 0.08.
    lo = MissingReal;
    hi = -MissingReal;
    extended peak = 0;
    for (auto [use, mean, sd] : {std::tuple{use1, g.mean1, g.sd1}, std::tuple{use2, g.mean2, g.sd2}}) {
        if (!use) continue;
        lo = std::min(lo, mean - 3 * sd);
        hi = std::max(hi, mean + 3 * sd);
        peak = std::max(peak, 0.4L / sd);
    }
    if (top) *top = peak;
}

void DrawNormalCurves(tbitmap& b, int w, int h, const tgok& g, t_assen& axes, tgokscale& scale) {
    Clear(b, w, h);
    tcanvas& c = b.Canvas();
    w = b.Width();
    h = b.Height();
    axes.canvas = &c;
    const int th = LetterHeight(c);
    const bool use1 = NormalUsable(g.mean1, g.sd1), use2 = NormalUsable(g.mean2, g.sd2);
    t_as& x = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    x.horizontal = true;
    v.horizontal = false;
    // The caller may hand in axes kept from an earlier drawing, so the flags are set again rather
    // than assumed.
    x.fixedticks = v.fixedticks = false;
    v.x1 = v.x2 = 7 * th;
    v.y1 = 2 * th;
    v.y2 = h - 3 * th;
    x.x1 = 7 * th;
    x.x2 = w - 7 * th;
    x.y1 = x.y2 = v.y2;
    v.minimum = 0;
    NormalCurveRange(g, x.minimum, x.maximum, &v.maximum);
    axes.DrawAxes(true);
    DrawAxisText(x, c, true, true, "");
    DrawAxisText(v, c, true, true, "");
    // Computed from the ends the axes hold after they are drawn, so the markers here and later
    // users of scale line up with the axis.
    scale.xscale = extended(x.x1 - x.x2) / (x.minimum - x.maximum);
    scale.xoffset = x.x1 - scale.xscale * x.minimum;
    tverdeling curve;
    curve.kind = distkind::Normal;
    for (auto [use, mean, sd, colour] :
         {std::tuple{use1, g.mean1, g.sd1, GokColour1}, std::tuple{use2, g.mean2, g.sd2, GokColour2}}) {
        if (!use) continue;
        curve.real1 = mean;
        curve.real2 = sd;
        axes.DrawDensityCurve(curve, colour);
    }
    if (use1) DrawMeanMarker(c, x.y1, GokColour1, g.mean1, scale);
    if (use2) DrawMeanMarker(c, x.y1, GokColour2, g.mean2, scale);
}

// Each light looks at its own pair of states, so at most one is coloured; -1, the state at the
// start of a game, leaves both silver.
void DrawVerdictLights(tcanvas& c, bool playing, int answerstate) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.Pen = tpen{};
    c.FillRect(Rect(0, 0, c.Width(), c.Height()));
    auto light = [&](int top, int right, int wrong) {
        c.Brush.Color = !playing ? clSilver : answerstate == right ? clLime : answerstate == wrong ? clRed : clSilver;
        c.Ellipse(10, top, 30, top + 20);
    };
    light(10, 1, 2);
    light(50, 3, 4);
    c.Brush.Color = clWhite;
}

// ---------------------------------------------------------------- the page

bool tekenvaas(tgokpictures& p, tgok& g, tgokpage page, bool bars, bool placeanew, const tgoksizes& sizes) {
    switch (page) {
        case tgokpage::pool: {
            // One set of places serves both pools and is laid out for pool 1's size, so only that
            // size is watched.
            if (sizes.pool1w != p.poolwidth || sizes.pool1h != p.poolheight) placeanew = true;
            if (p.readpair != &g || p.readlines1 != g.lines1 || p.readlines2 != g.lines2) {
                // Forgotten before reading, so that after lines that do not read, the next call
                // tries again instead of trusting half-read pools. Copies of the lines are
                // compared as well as the address, since the pair can be edited in place.
                p.readpair = nullptr;
                p.radiusmeasured = false;
                if (!g.ParseNumberList()) return false;
                p.readpair = &g;
                p.readlines1 = g.lines1;
                p.readlines2 = g.lines2;
            }
            g.count1 = int32_t(g.numbertexts1.size());
            g.count2 = int32_t(g.numbertexts2.size());
            if (bars) {
                // Needed before the axes and bars: DrawPoolBars takes its frequencies, distinct
                // numbers and vertical maximum from it.
                g.CountDistinctValues();
                // p.scale keeps the mapping of pool 1's picture; the mapping of pool 2 is needed
                // just for its own bars.
                tgokscale ignored;
                t_assen axes1, axes2;
                DrawPoolAxes(p.pool1, sizes.pool1w, sizes.pool1h, g, axes1, p.scale);
                DrawPoolBars(p.pool1, g, 1, axes1, p.scale, GokColour1);
                DrawPoolAxes(p.pool2, sizes.pool2w, sizes.pool2h, g, axes2, ignored);
                DrawPoolBars(p.pool2, g, 2, axes2, ignored, GokColour2);
                return true;
            }
            Clear(p.pool1, sizes.pool1w, sizes.pool1h);
            Clear(p.pool2, sizes.pool2w, sizes.pool2h);
            if (placeanew || !PlacesFit(p.balls, g)) {
                // Measuring the text widths of long pools is the costly part, so a new size or a
                // new shuffle reuses the radius.
                if (p.radiusmeasured) {
                    PlaceBallsOfRadius(p.balls, g, p.pool1.Width(), p.pool1.Height());
                } else {
                    PlaceBalls(p.balls, g, p.pool1.Canvas(), p.pool1.Width(), p.pool1.Height());
                    p.radiusmeasured = true;
                }
                // Stores the size asked for, not the bitmap's, which may have been raised to 1;
                // otherwise an empty paint box would count as a change at each drawing.
                p.poolwidth = sizes.pool1w;
                p.poolheight = sizes.pool1h;
            }
            DrawBallBox(p.pool1, g, 1, p.balls, GokColour1);
            DrawBallBox(p.pool2, g, 2, p.balls, GokColour2);
            return true;
        }
        case tgokpage::proportions:
            DrawProportionPicture(p, g, 1, bars, sizes);
            DrawProportionPicture(p, g, 2, bars, sizes);
            return true;
        case tgokpage::normal:
            DrawNormalCurves(p.curves, sizes.curvesw, sizes.curvesh, g, p.axes, p.scale);
            return true;
    }
    // Reached only for a page value outside the enumeration.
    return false;
}

}  // namespace stats
