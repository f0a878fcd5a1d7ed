/*
 * Turns the settings and probability functions of a page into pixels on a bitmap and returns the
 * geometry that was used, so that a later call can work on the same picture. For a count page the
 * axes are placed first, the slots follow from the axis ends, and the bars fill in the colours and
 * quartiles that the boxplot then reads. A change of the selected cell repaints the bars over the
 * finished picture with the axes placed anew from the page. The normal page draws its black
 * outlines first and then flood fills between them, so its drawing order matters. Its axis limits
 * live in a struct of the caller and survive from one drawing to the next.
 */
#include "stats/modules/distributions/distributiondraw.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

int Px(extended v) { return ClampToPixel(v); }

// Pixel edges of the slots of a count page.
struct tslots {
    extended L, R;
    int32_t lo, W;
    // With L = 100, R = 600, lo = 0 and W = 5, slot 0 runs from Edge(0) = 100 to Edge(1) = 200
    // with its centre at 150. Edge(hi + 1) falls on R, so the last bar ends at the axis end.
    int Edge(int32_t k) const { return Px(L + extended(k - lo) / W * (R - L)); }  // left edge of k
    int Centre(int32_t k) const { return Px(L + (k - lo + 0.5L) / W * (R - L)); }
};

// hi is itself shown, hence the + 1: 0 .. 4 makes 5 slots. The ends of the horizontal axis must
// have been set by PlaceCountAxes before.
tslots Slots(const t_assen& axes, const tcountpage& page) {
    return {extended(axes.horizontalaxis.x1), extended(axes.horizontalaxis.x2), page.lo, page.hi - page.lo + 1};
}

// Draws the k axis on line y, with long ticks and a number where page.labelled(k) holds and short
// ticks elsewhere. page.labelled must hold a function. labels may be null, as for the second axis
// under a boxplot, which would otherwise add its labels twice.
void CountLabels(tcanvas& c, const t_assen& axes, const tcountpage& page, int y,
                 std::vector<std::pair<int, std::string>>* labels) {
    const tslots s = Slots(axes, page);
    tenlargedfont font(c);
    const int th = c.TextHeight("0");
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    Line(c, axes.horizontalaxis.x1, y, axes.horizontalaxis.x2 + 1, y);
    for (int32_t k = page.lo; k <= page.hi; ++k) {
        // A cumulative bar starts at its k, where the distribution function jumps, so the tick
        // stands at the left edge; otherwise it stands under the middle of the bar.
        const int p = page.cumulative ? s.Edge(k) : s.Centre(k);
        if (page.labelled(k)) {
            Line(c, p, y, p, y + 5);
            const std::string t = std::to_string(k);
            c.TextOut(p - c.TextWidth(t) / 2, y + 15 - th / 2, t);
            if (labels) labels->push_back({p, t});
        } else {
            Line(c, p, y, p, y + 2);
        }
    }
    c.Brush.Style = bsSolid;
}

// A cumulative page ignores the selected cell. Otherwise red marks the values that the cell adds
// up: with selk = 3, column 1 reddens the bars up to 3, column 2 bar 3 alone and column 3 the bars
// from 3 on. Without a selection the bars take the background colour and show as outlines.
TColor BarColour(const tcountpage& page, int32_t i) {
    if (page.cumulative) return clYellow;
    switch (page.selcolumn) {
    case 1: return i <= page.selk ? clRed : clYellow;
    case 2: return i == page.selk ? clRed : clYellow;
    case 3: return i >= page.selk ? clRed : clYellow;
    default: return page.background;
    }
}

// Needs picture.baseline and picture.top, and fills picture.colours and picture.q. Heights are a
// share of the axis: with base 300, top 10 and a maximum of 0.3, a probability of 0.15 gives 145
// pixels.
void Bars(tcanvas& c, const t_assen& axes, const tcountpage& page, tcountpicture& picture) {
    const tslots s = Slots(axes, page);
    const int base = picture.baseline, top = picture.top;
    const extended max = axes.verticalaxis.maximum;
    picture.colours.assign(size_t(page.hi - page.lo + 1), page.background);
    // P(X > i) once a bar: the heights and the boxplot positions both read it.
    std::vector<extended> above(size_t(page.hi - page.lo + 1));
    for (int32_t i = page.lo; i <= page.hi; ++i) above[size_t(i - page.lo)] = page.above(i);
    picture.q = kwartielen(page.lo, page.hi, [&](int32_t i) { return above[size_t(i - page.lo)]; });
    int left = Px(s.L);
    for (int32_t i = page.lo; i <= page.hi; ++i) {
        const TColor colour = BarColour(page, i);
        picture.colours[size_t(i - page.lo)] = colour;
        const extended g = above[size_t(i - page.lo)];
        const extended value = page.cumulative ? 1 - g : page.prob(i);
        const int height = Px(value / max * (base - top));
        // The right edge is handed on as the left edge of the next bar, and the rectangle is drawn
        // to right + 1, so rounding leaves no gaps between neighbours.
        const int right = s.Edge(i + 1);
        c.Pen = tpen{};
        c.Brush.Style = bsSolid;
        c.Brush.Color = colour;
        if (page.cumulative || page.bars) {
            // A bar that rounds to no height is left out, while a stick of no height still shows
            // its dot on the baseline.
            if (height > 0) c.Rectangle(left, base - height, right + 1, base + 1);
        } else {
            const int x = (left + right) / 2;
            Line(c, x, base, x, base - height);
            c.Ellipse(x - 5, base - height - 5, x + 6, base - height + 6);
        }
        left = right;
    }
    c.Brush.Color = clWhite;
}

// A boxplot in red with a pen 2 pixels wide on the line y: the box between the quartiles 4h
// high with the median, the whiskers, and end ticks 2h high.
void Boxplot(tcanvas& c, int lowend, int q1, int med, int q3, int highend, int y, int h) {
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.Brush.Style = bsClear;
    c.Rectangle(q1, y - 2 * h, q3 + 1, y + 2 * h + 1);
    Line(c, med, y - 2 * h, med, y + 2 * h);
    Line(c, lowend, y, q1, y);
    Line(c, q3, y, highend, y);
    Line(c, lowend, y - h, lowend, y + h);
    Line(c, highend, y - h, highend, y + h);
    // The pen goes back to its default here, or the red double width would carry over into
    // whatever is drawn next.
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
}

// The boxplot of a count page on the line y, in red with a pen 2 pixels wide.
void CountBoxplot(tcanvas& c, const tslots& s, const tcountpage& page, const tkwartielen& q, int y, int h) {
    // The box spans whole bars, from the left edge of the first quartile to the right edge of the
    // third. On a cumulative page all positions are left edges, because the ticks stand there too.
    auto at = [&](int32_t k, int where) {  // -1 left edge, 0 centre, 1 right edge
        if (page.cumulative || where < 0) return s.Edge(k);
        return where == 0 ? s.Centre(k) : s.Edge(k + 1);
    };
    Boxplot(c, at(q[0], -1), at(q[1], -1), at(q[2], 0), at(q[3], 1), at(q[4], 1), y, h);
}

// Works out the same layout for the first drawing and for a redraw, given the same page and bitmap
// size. The vertical scale must come first, since the width of its texts sets the left margin.
// With a height of 400 and lh = 15 the baseline lies at 355, or at 235 when a boxplot needs the
// room.
void PlaceCountAxes(t_assen& axes, tcanvas& c, const tcountpage& page, const tbitmap& bitmap, int lh) {
    t_as& v = axes.verticalaxis;
    ScaleVertical(v, 4, page.scale.range, page.scale.maximum);
    const int margin = MeasureAxisText(v, c);
    v.x1 = v.x2 = margin;
    v.y1 = 10;
    v.y2 = bitmap.Height() - (page.boxplot ? 11 : 3) * lh;
    t_as& h = axes.horizontalaxis;
    h.x1 = margin;
    c.Font = ChartFont();
    h.x2 = bitmap.Width() - c.TextWidth(page.righttext);
    h.y1 = h.y2 = v.y2;
    // These limits match the slots: from lo - 0.5 to hi + 0.5 an axis value k falls on Centre(k),
    // and from lo to hi + 1 it falls on Edge(k). The normal curve would shift against the bars if
    // the two disagreed.
    h.minimum = page.cumulative ? extended(page.lo) : page.lo - 0.5L;
    h.maximum = page.cumulative ? page.hi + 1.0L : page.hi + 0.5L;
}

}  // namespace

void FillPicture(tbitmap& bitmap, TColor background) {
    tcanvas& c = bitmap.Canvas();
    c.Pen = tpen{};
    c.Brush.Style = bsSolid;
    c.Brush.Color = background;
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    c.Font = ChartFont();
}

// A vertical axis over 0 .. maximum with the ticks of ChooseAxisScale over 0 .. range.
void ScaleVertical(t_as& v, int precision, extended range, extended maximum) {
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(precision, 0, range, start, second, count);
    v.minimum = 0;
    // The fallbacks here and for the step keep later divisions by the maximum and the step away
    // from zero.
    v.maximum = maximum > 0 ? maximum : 1;
    v.fixedticks = false;
    v.firsttick = start;
    v.tickstep = second - start > 0 ? second - start : v.maximum / 5;
    // The + 1 counts the tick at the start: a maximum of 1.2096 with a step of 0.2 gives a
    // quotient of 6.048 and thus 7 ticks, 0 to 1.2.
    v.tickcount = int32_t(rtl::Trunc(v.maximum / v.tickstep)) + 1;
}

// Leaves the chart font selected on the canvas.
int LineHeight(tcanvas& c) {
    c.Font = ChartFont();
    const TTextMetric m = c.GetTextMetrics();
    return m.tmHeight + m.tmExternalLeading;
}

void SetBinomialProbabilities(tcountpage& page, int32_t n, extended p) {
    // Both functions hold a copy of tails, and the copies share one store of kept values, which
    // lives as long as either function does.
    const tbinomialtails tails(n, p);
    page.prob = [tails](int32_t i) { return tails.Probability(i); };
    page.above = [tails](int32_t i) { return 1 - tails.AtMost(i); };
}

tcountpicture DrawCountPage(const tcountpage& page, tbitmap& bitmap) {
    tcountpicture picture;
    FillPicture(bitmap, page.background);
    tcanvas& c = bitmap.Canvas();
    // An empty range or a missing probability function leaves just the background, with drawn
    // still false, which makes RedrawCountBars do nothing.
    if (page.hi < page.lo || !page.prob || !page.above) return picture;
    const int lh = page.lijnhoogte > 0 ? page.lijnhoogte : LineHeight(c);
    t_assen axes;
    axes.canvas = &c;
    axes.lineheight = lh;
    PlaceCountAxes(axes, c, page, bitmap, lh);
    c.Pen = tpen{};
    c.Font = ChartFont();
    DrawAxisText(axes.verticalaxis, c, true, true, "");
    picture.left = axes.horizontalaxis.x1;
    picture.right = axes.horizontalaxis.x2;
    picture.baseline = axes.horizontalaxis.y1;
    picture.top = axes.verticalaxis.y1;
    CountLabels(c, axes, page, picture.baseline, &picture.labels);
    axes.DrawGridLines();
    // The bars go over the grid lines, and the curve, frame and baseline go over the bars. The
    // boxplot further down reads picture.q, which is filled here.
    Bars(c, axes, page, picture);
    if (page.normal) {
        c.Pen = tpen{};
        axes.DrawNormalCurve(page.cumulative, clGreen, page.mean, page.sd, false);
    }
    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    DrawPanelRect(axes.ChartArea(), c);
    c.Brush.Style = bsSolid;
    c.Pen.Color = clBlack;
    Line(c, picture.left, picture.baseline, picture.right + 1, picture.baseline);
    if (page.boxplot) {
        const int h = std::max(1, int(axes.verticalaxis.textheight));
        // With h = 15 and the baseline at 235, the second axis lies at 355 and the boxplot on 310,
        // its box reaching from 280 to 340 between the two axes.
        const int y = picture.baseline + 8 * h;
        CountLabels(c, axes, page, y, nullptr);
        CountBoxplot(c, Slots(axes, page), page, picture.q, y - 3 * h, h);
    }
    picture.drawn = true;
    return picture;
}

// Wants the page and bitmap size of the first drawing with just the selection changed: nothing is
// erased, so the new bars must cover the old ones exactly.
void RedrawCountBars(const tcountpage& page, tcountpicture& picture, tbitmap& bitmap) {
    if (!picture.drawn) return;
    tcanvas& c = bitmap.Canvas();
    t_assen axes;
    axes.canvas = &c;
    PlaceCountAxes(axes, c, page, bitmap, page.lijnhoogte > 0 ? page.lijnhoogte : LineHeight(c));
    Bars(c, axes, page, picture);
    c.Pen = tpen{};
    Line(c, picture.left, picture.baseline, picture.right + 1, picture.baseline);
}

// ------------------------------------------------------------------------ normal page
tnormalpicture DrawNormalPage(const tnormalpage& page, tnormalaxes& kept, tbitmap& bitmap) {
    tnormalpicture picture;
    FillPicture(bitmap, page.background);
    tcanvas& c = bitmap.Canvas();
    const extended mu = page.mu, s = page.sigma;
    // Written this way round, the test also stops a sigma that is not a number. The kept axes stay
    // as they were.
    if (!(s > 0)) return picture;
    const int lh = page.lijnhoogte > 0 ? page.lijnhoogte : LineHeight(c);
    if (page.fit || !kept.fitted) {
        extended start = 0, second = 0;
        int count = 1;
        // The density peaks at about 0.4 / sigma, so 0.5 / sigma leaves some room above it.
        // Sideways the axis covers four sigmas on both sides: mu = 100 and sigma = 15 ask for 40
        // to 160.
        ChooseAxisScale(6, 0, 0.5L / s, start, second, count);
        kept.vstart = start;
        kept.vstep = second - start;
        kept.vmax = start + count * (second - start);
        ChooseAxisScale(NormalAxisDecimals(s), mu - 4 * s, mu + 4 * s, start, second, count);
        kept.hmin = start;
        kept.hstep = second - start;
        kept.hmax = start + count * (second - start);
        kept.fitted = true;
    }
    t_assen axes;
    axes.canvas = &c;
    axes.lineheight = lh;
    t_as& v = axes.verticalaxis;
    v.minimum = 0;
    v.maximum = kept.vmax;
    v.fixedticks = false;
    v.firsttick = kept.vstart;
    v.tickstep = kept.vstep > 0 ? kept.vstep : kept.vmax / 4;
    v.tickcount = int32_t(rtl::Trunc(v.maximum / v.tickstep)) + 1;
    const int margin = MeasureAxisText(v, c);
    // With a height of 500 and lh = 15 the baseline is at 455, at 425 with the z axis and at 305
    // with the boxplot as well.
    const int baseline = bitmap.Height() - 3 * lh - (page.zaxis ? 2 * lh : 0) - (page.boxplot ? 8 * lh : 0);
    v.x1 = v.x2 = margin;
    v.y1 = 10;
    v.y2 = baseline;
    c.Pen = tpen{};
    DrawAxisText(v, c, true, true, "");
    t_as& h = axes.horizontalaxis;
    h.minimum = kept.hmin;
    h.maximum = kept.hmax;
    h.fixedticks = false;
    h.firsttick = kept.hmin;
    h.tickstep = kept.hstep > 0 ? kept.hstep : (kept.hmax - kept.hmin) / 4;
    h.x1 = margin;
    c.Font = ChartFont();
    h.x2 = bitmap.Width() - c.TextWidth("10000");
    h.y1 = h.y2 = baseline;
    DrawAxisText(h, c, true, true, "");
    axes.DrawGridLines();
    c.Pen = tpen{};
    axes.DrawNormalCurve(false, clBlack, mu, s, false);
    c.Brush.Style = bsClear;
    DrawPanelRect(axes.ChartArea(), c);
    picture.left = h.x1;
    picture.right = h.x2;
    picture.baseline = baseline;
    picture.top = v.y1;
    picture.hmin = h.minimum;
    picture.hmax = h.maximum;
    c.Font = ChartFont();
    {
        tenlargedfont font(c);
        c.TextOut(h.x2 - c.TextWidth("x-axis"), baseline + lh + 3, "x-axis");
    }
    auto px = [&](extended x) { return Px(h.x1 + (x - h.minimum) / (h.maximum - h.minimum) * (h.x2 - h.x1)); };
    auto curvey = [&](extended b) {
        const extended z = (b - mu) / s;
        // At 50 sigmas the density is of the order of 10 to the power -543, so zero makes no
        // visible difference.
        const extended d = std::fabs(z) > 50 ? 0 : StandardNormalDensity(z) / s;
        return Px(baseline - d / v.maximum * (baseline - v.y1));
    };
    if (page.zaxis) {
        tenlargedfont font(c);
        const int zy = baseline + 3 * lh;
        c.Pen.Color = clBlue;
        c.Font.Color = clBlue;
        Line(c, h.x1, zy, h.x2 + 1, zy);
        const int limit = h.x2 - 2 * c.TextWidth("x-axis");
        for (int i = -20; i <= 20; ++i) {
            const int x = px(mu + i * s);
            // Kept axes may lie far from the present mu, so ticks outside the chart are skipped.
            // The limit on the right leaves room for the axis name.
            if (x < h.x1 || x > limit) continue;
            Line(c, x, zy, x, zy + 5);
            c.TextOut(x - 5, zy + 5, std::to_string(i));
        }
        c.TextOut(h.x2 - c.TextWidth("z-axis"), zy + 5 + c.TextHeight("0"), "z-axis");
        c.Pen.Color = clBlack;
        c.Font.Color = clBlack;
    }
    // Bound lines from the curve down to the axis.
    c.Pen = tpen{};
    // The returned column is not clipped, so it can lie outside the chart even though no line is
    // drawn there. The lines must be black and come before the fills, which stop at them.
    auto boundline = [&](extended b, bool right) {
        const int x = px(b);
        if (right ? (x > h.x1 && x < h.x2) : (x >= h.x1 && x <= h.x2)) Line(c, x, curvey(b), x, baseline);
        return x;
    };
    picture.grensx1 = boundline(page.L, false);
    if (page.twobounds) picture.grensx2 = boundline(page.R, true);
    Line(c, h.x1, baseline, h.x2 + 1, baseline);
    picture.gemx = px(mu);
    picture.meanvisible = picture.gemx >= h.x1 && picture.gemx <= h.x2;
    // The regions, filled up to the black lines from seeds just above the axis.
    auto fill = [&](int x, TColor colour) {
        // A seed on the frame or on a black pixel has no region of its own, so nothing is filled
        // from it.
        if (x <= h.x1 || x >= h.x2) return;
        if (bitmap.Image().pixelColor(x, baseline - 1) == QColor(Qt::black)) return;
        c.Brush.Style = bsSolid;
        c.Brush.Color = colour;
        c.FloodFill(x, baseline - 1, clBlack, fsBorder);
    };
    auto high = [&](extended b) { return curvey(b) < baseline - 1; };
    // With the mean off the chart the seed still has to lie inside the frame. std::clamp needs its
    // limits in order, so the chart must be at least two pixels wide.
    const int meanx = std::clamp(picture.gemx, h.x1 + 1, h.x2 - 1);
    auto side = [&](extended b, TColor leftcolour, TColor rightcolour) {
        const extended z = (b - mu) / s;
        // Beyond five sigmas practically the whole area lies on one side of the bound: with mu =
        // 0, sigma = 1 and a bound of 6, one fill from the mean gives it all the left colour.
        if (z > 5) fill(meanx, leftcolour);
        else if (z < -5) fill(meanx, rightcolour);
        else if (high(b)) {
            fill(px(b) - 2, leftcolour);
            fill(px(b) + 2, rightcolour);
        }
    };
    if (!page.twobounds) {
        side(page.L, clBlue, clYellow);
    } else {
        side(page.L, clBlue, clYellow);
        side(page.R, clYellow, clBlue);
    }
    // Markers: the mean, and the half discs at mu - sigma and mu + sigma.
    c.Pen = tpen{};
    if (picture.meanvisible) {
        c.Brush.Color = clRed;
        c.Ellipse(picture.gemx - 5, baseline - 5, picture.gemx + 6, baseline + 6);
    }
    picture.gemy = baseline;
    picture.sdx1 = px(mu - s);
    picture.sdx2 = px(mu + s);
    picture.sdy = baseline;
    c.Brush.Color = clLime;
    for (int x : {picture.sdx1, picture.sdx2})
        c.Chord(x - 5, baseline - 5, x + 6, baseline + 6, x + 6, baseline, x - 5, baseline);
    c.Brush.Color = clWhite;
    if (page.boxplot) {
        const int th = std::max(1, int(v.textheight));
        const int by = (page.zaxis ? baseline + 3 * lh : baseline) + 7 * th;
        // The horizontal axis is borrowed to draw its scale a second time under the boxplot and
        // then put back on the baseline.
        h.y1 = h.y2 = by;
        c.Pen = tpen{};
        DrawAxisText(h, c, true, true, "");
        h.y1 = h.y2 = baseline;
        const int y = by - 3 * th;
        // The same levels as in kwartielen: for mu = 100 and sigma = 15 the box runs from about
        // 89.9 to 110.1 and the whiskers from about 61 to 139.
        Boxplot(c, px(mu + s * NormalQuantile(0.0047L)), px(mu + s * NormalQuantile(0.25L)), px(mu),
                px(mu + s * NormalQuantile(0.75L)), px(mu + s * NormalQuantile(0.9953L)), y, th);
    }
    picture.drawn = true;
    return picture;
}

}  // namespace stats
