/*
 * Paints the population cells, the bars of the sample in progress, the dot diagram, the histograms
 * of the samples and the interval list. A diagram first settles which blue counts share a bar,
 * then the count axis, whose label width decides where the plot begins, and then turns counts into
 * pixels. tekentrekking and DrawHypothesisView share LayoutHistogram, DrawSamples and NormalCurve
 * and pass their geometry along in a thistogramlayout. Bar heights come from the run's count
 * frequencies, while its two stacks keep the coloured runs between pictures, so that a repaint
 * counts just the new samples. Both histogram views also write the run's insidecount, so it
 * belongs to the one drawn last.
 */
#include "stats/modules/resampling/proportiondraw.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/dotwriter.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;
using rtl::Round;
using rtl::Trunc;

namespace {

int ProportiondrawR(extended v) { return int(Round(v)); }

void Blank(tcanvas& c, int w, int h) {
    c.Brush.Color = clWhite;
    // Drawing code here often leaves the brush clear, so the style is set along with the colour.
    c.Brush.Style = bsSolid;
    c.FillRect({0, 0, w, h});
}

int ChartTextHeight(tcanvas& c, const char* text) {
    // The chart font stays selected on the canvas afterwards. The result is at least 1, as the
    // layouts use it as their unit of height.
    c.Font = ChartFont();
    return std::max(1, c.TextHeight(text));
}

void Ball(tcanvas& c, const TRect& r, TColor fill, TColor outline) {
    c.Pen.Color = outline;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    c.Ellipse(r);
}

// The round step of a proportion axis of range r; the dot diagram's table starts at 0.1.
extended ProportionStep(extended r, bool withtenth) {
    // A range of 0.4 gets steps of 0.1 in the dot diagram and 0.05 in the histograms; a range of
    // 0.1 gets 0.01 in both.
    if (withtenth && r > 0.3L) return 0.1L;
    if (r > 0.15L) return 0.05L;
    if (r > 0.03L) return 0.01L;
    if (r > 0.015L) return 0.005L;
    if (r > 0.0003L) return 0.001L;
    return 0.0005L;
}

void SetHorizontal(t_as& hx, extended lo, extended hi, bool withtenth) {
    hx.horizontal = true;
    hx.fixedticks = false;
    hx.minimum = lo;
    hx.maximum = hi;
    hx.tickstep = ProportionStep(hi - lo, withtenth);
    // The last multiple of the step towards zero: a minimum of 0.237 with step 0.05 starts at
    // 0.20, and a slightly negative minimum starts at 0. The first tick can therefore lie before
    // the start of the axis.
    hx.firsttick = extended(Trunc(lo / hx.tickstep)) * hx.tickstep;
}

// The vertical count axis above `maxcount`: the 200/100 rule (steps 100, 20, 10).
void CountRule(t_as& vy, int32_t maxcount) {
    vy.fixedticks = false;
    vy.firsttick = 0;
    vy.minimum = 0;
    // The integer division plus one puts the maximum strictly above maxcount, so the highest bar
    // stays clear of the top: 57 gives 60, 60 gives 70, 200 gives 220 and 230 gives 300.
    if (maxcount > 200) {
        vy.maximum = (maxcount / 100 + 1) * 100;
        vy.tickstep = 100;
    } else if (maxcount > 100) {
        vy.maximum = (maxcount / 20 + 1) * 20;
        vy.tickstep = 20;
    } else {
        vy.maximum = (maxcount / 10 + 1) * 10;
        vy.tickstep = 10;
    }
}

// The count axis's ticks once its pixels are known. The 200/100 rule's step of 100 stands for
// the few hundred samples of a bar in a lesson's run; thousands in one bar (a long run, a small
// sample) would crowd its labels into one another, and then the axis takes the rounded step that
// the other charts take for the range.
void FitCountTicks(t_as& vy, tcanvas& c) {
    // An axis with fixed ticks is left alone, as is one without a positive step or range, which
    // the division below needs.
    if (vy.fixedticks || !(vy.tickstep > 0) || !(vy.maximum > vy.minimum)) return;
    vy.tickcount = int32_t(Trunc((vy.maximum - vy.minimum) / vy.tickstep));
    c.Font = ChartFont();
    int th = 0;
    {
        // The block ends the life of this font object as soon as the label height is known.
        tenlargedfont font(c);
        th = c.TextHeight("h");
    }
    // The ticks stay when each has one and a half label heights. With labels of 16 pixels an axis
    // of 300 has room for 12 ticks, so a maximum of 2100 with its 21 steps of 100 goes on to the
    // call below.
    if (extended(vy.y2 - vy.y1) >= 1.5L * th * std::max(vy.tickcount, 1)) return;
    DrawAxis(vy, c, true);
}

void ProportiondrawTriangle(tcanvas& c, int x, int tip, TColor fill) {
    c.Pen.Color = clBlack;
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    // y grows downwards, so the body stands 10 pixels above `tip` and the triangle points down at
    // the axis.
    const TPoint t[3] = {{x, tip}, {x - 5, tip - 10}, {x + 5, tip - 10}};
    c.Polygon(t);
}

}  // namespace

// ---------------------------------------------------------------- the population grid

void DrawPopulationCell(tcanvas& c, const TRect& cell, const tproportionpopulation& pop, int32_t index,
                        bool selected, bool hidecolours, const tproportioncolours& colours) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(cell);
    // The cell is already white here, so grid places past the last ball show as empty.
    if (index < 0 || index >= pop.ballcount) return;
    (void)selected;  // a selected cell is first filled white, as every cell here is
    const bool drawn = pop.InSample(index);
    const TColor own = pop.Blue(index) ? colours.blue : colours.other;
    const TRect ball{cell.Left + 3, cell.Top + 3, cell.Right - 3, cell.Bottom - 3};
    // While colours are hidden a ball shows its own colour once it is drawn; the others are the
    // same silver with a black outline, so that the picture gives nothing away about them.
    if (hidecolours) {
        if (drawn)
            Ball(c, ball, own, own);
        else
            Ball(c, ball, clSilver, clBlack);
        return;
    }
    // The background has to be filled before the ball, which lies on top of it with 3 pixels of it
    // left around.
    if (drawn) {
        c.Brush.Color = colours.sample;
        c.FillRect(cell);
    }
    Ball(c, ball, own, own);
}

// ---------------------------------------------------------------- the sample bars

void tekensteekproef(tcanvas& c, int w, int h, const tsample* run, extended p, tsamplebars& bars,
                     const tproportioncolours& colours) {
    Blank(c, w, h);
    if (!run) return;
    t_as& axis = bars.countaxis;
    axis.horizontal = false;
    axis.fixedticks = true;
    axis.minimum = 0;
    const int32_t top = CountAxisMaximum(run->ballspersample, p);
    // Falls back on the sample size when there is no usable maximum. It is at least 1, because
    // countscale divides by it.
    axis.maximum = top > 0 && top != MissingInteger ? top : std::max(1, run->ballspersample);
    axis.tickcount = 5;
    // The label width is measured after the range and ticks are set, and decides where the frame
    // begins. bars.textheight is read here and not set, so it has to be filled in before the call.
    const int x = MeasureAxisText(axis, c) + 20;
    bars.top = 2 * bars.textheight;
    bars.bottom = h - 2 * bars.textheight;
    bars.barleft = x;
    bars.barright = w - 20;
    axis.x1 = axis.x2 = x;
    axis.y1 = bars.top;
    axis.y2 = bars.bottom;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    DrawAxisText(axis, c, false, true, "Frequency");
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    DrawPanelRect({bars.barleft, bars.top, bars.barright, bars.bottom}, c);
    // Negative because pixels count downwards: a frame of 300 pixels for 60 balls gives -5, and 20
    // balls reach 100 pixels above the base.
    bars.countscale = -extended(bars.bottom - bars.top) / axis.maximum;
    bars.countbase = bars.bottom;
    // A sample in progress is shown again after a repaint; later balls can then be added through
    // tekenworp alone.
    if (run->ballsdrawn > 0) tekenworp(c, h, *run, run->ballsdrawn, bars, colours);
}

void tekenworp(tcanvas& c, int h, const tsample& run, int32_t k, const tsamplebars& bars,
               const tproportioncolours& colours) {
    // k is the number of balls drawn so far, and what is not blue in it goes to the second bar, so
    // k has to belong to the same moment as run.bluedrawn. Nothing is erased: within one sample
    // the bars can only grow over their earlier selves.
    const int mid = (bars.barleft + bars.barright) / 2;
    auto bar = [&](int x1, int x2, int32_t count, TColor fill, int centre) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = fill;
        // A bar that would pass the frame is cut off at its top.
        const int y = std::max(bars.top, ProportiondrawR(count * bars.countscale + bars.countbase));
        if (count > 0) c.FillRect({x1, y, x2, bars.bottom - 1});
        c.Font = ChartFont();
        // The number is padded and written on a white brush, so that it covers the one written
        // before it.
        c.Brush.Color = clWhite;
        const std::string t = rtl::Format("%4d ", {int64_t(count)});
        c.TextOut(centre - c.TextWidth(t) / 2, h - 3 * bars.textheight / 2, t);
    };
    // The numbers are centred at a quarter and three quarters of the frame: 90 and 190 for a frame
    // from 40 to 240.
    bar(bars.barleft + 5, mid - 5, run.bluedrawn, colours.blue, (3 * bars.barleft + bars.barright) / 4);
    bar(mid + 5, bars.barright - 5, k - run.bluedrawn, colours.other, (3 * bars.barright + bars.barleft) / 4);
}

// ---------------------------------------------------------------- the running dot diagram

void tekentrekking4(tcanvas& c, int w, int h, const tsample* run, t_assen& axes, tdotstacks* stacks) {
    Blank(c, w, h);
    if (!run || run->samplestaken <= 0 || run->ballspersample <= 0) return;
    const int32_t n = run->ballspersample;
    const extended p = run->trueproportion;
    // A bar takes 8 pixels, the width of a dot, and 60 are kept for the axis and margins: a width
    // of 700 holds 80 bars.
    const int maxbars = std::max(1, (w - 60) / 8);
    int32_t first = 0, last = n, group = 1;
    // When not every count can have its own bar, the picture is limited to three standard
    // deviations around the mean. For n = 1000, p = 0.5 and 80 bars that is 453 .. 547 with group
    // 1, which the branch below extends to 548.
    if (n >= maxbars) {
        const extended sc = std::sqrt(n * p * (1 - p));
        first = int32_t(Round(n * p - 3 * sc));
        last = int32_t(Round(n * p + 3 * sc));
        group = std::max(1, (last - first) / maxbars);
        // The range is extended to whole groups, from the upper end for p above 0.5 and from the
        // lower end otherwise. With group 4 and 900 .. 990, last becomes 991 and first 899, which
        // is 23 groups apart.
        if (p > 0.5L) {
            last = std::min<int32_t>(n, int32_t((Trunc(extended(last) / group) + 1) * group - 1));
            first = std::max<int32_t>(0, int32_t(last - (Trunc(extended(last - first) / group) + 1) * group));
        } else {
            first = std::max(0, first);
            last = std::min<int32_t>(n, int32_t(first + (Trunc(extended(last - first) / group) + 1) * group));
        }
    }
    // The distance last - first is a divisor further on and has to be at least 1.
    if (last <= first) last = first + 1;
    // The samples a bar holds from the counts of each blue count: a long run's picture takes as
    // long as its first.
    std::vector<int32_t> counters(101, 0);
    for (int32_t blue = 0; blue < int32_t(run->countfrequency.size()); ++blue) {
        const int bar = (blue - first) / group;
        if (bar >= 0 && bar <= 100) counters[size_t(bar)] += run->countfrequency[size_t(blue)];
    }
    const int32_t maxcount = *std::max_element(counters.begin(), counters.end());

    axes.canvas = &c;
    t_as& hx = axes.horizontalaxis;
    t_as& vy = axes.verticalaxis;
    SetHorizontal(hx, extended(Round(100.0L * first / n)) / 100, extended(Round(100.0L * last / n)) / 100, true);
    // Both ends are rounded to hundredths and can come out equal; the axis then gets the smallest
    // width, since pixel divides by its length.
    if (!(hx.maximum > hx.minimum)) hx.maximum = hx.minimum + 0.01L;
    const int TH = ChartTextHeight(c, "h");
    const int axisline = h - 3 * TH;
    vy.horizontal = false;
    vy.minimum = 0;
    const int bottom = axisline - 8;
    int top;
    // True for bars of at most 20 samples. The axis then stays at 20, so the picture does not
    // change scale during the first samples, and 160 pixels give each dot its full 8.
    if (std::max(maxcount, 20) == 20) {
        vy.maximum = 20;
        vy.fixedticks = true;
        vy.tickcount = 4;
        top = bottom - 160;
    } else {
        CountRule(vy, maxcount);
        top = 4 * TH;
    }
    extended dh = extended(bottom - top) / vy.maximum;
    // A sample never takes more than the 8 pixels of its dot; the axis becomes shorter instead. A
    // maximum of 30 over 400 pixels would give 13.3, so top moves to 240 pixels above the bottom.
    if (dh > 8) {
        dh = 8;
        top = ProportiondrawR(bottom - 8 * vy.maximum);
    }
    vy.y1 = top;
    vy.y2 = bottom;
    // This needs y1 and y2, and may change the ticks, so it stands after the one and before the
    // measuring of the labels.
    FitCountTicks(vy, c);
    const int vx = MeasureAxisText(vy, c) + 4;
    vy.x1 = vy.x2 = vx;
    hx.x1 = vx + 8;
    hx.x2 = hx.x1 + 8 * maxbars;
    hx.y1 = hx.y2 = axisline;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    DrawAxisText(vy, c, true, true, "");
    DrawAxisText(hx, c, true, true, "Proportion blue");

    // The distance in pixels from one bar to the next: the axis length divided by the number of
    // groups between first and last.
    const extended wpx = extended(hx.x2 - hx.x1) * group / (last - first);
    auto pixel = [&](extended v) { return hx.x1 + (v - hx.minimum) / (hx.maximum - hx.minimum) * (hx.x2 - hx.x1); };
    // The middle of the counts in bar 0: with first 10 and group 4 these are 10 .. 13 and the
    // middle is 11.5, which is then divided by n to give a proportion.
    const extended x0 = pixel(((2.0L * first + group - 1) / 2) / n);
    const int limit = 3 * ChartTextHeight(c, "H");
    // The geometry is handed out so that it can be used after this picture. The early return above
    // leaves *stacks untouched.
    if (stacks) *stacks = {first, group, x0, wpx, dh, bottom, limit};
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    // A dot a sample, stacked on its bar; their pixels copied, not drawn each. Dots closer than a
    // pixel fall on the same rows, so each row of a stack is drawn once: `jump` samples up a stack
    // rise less than a pixel, passing no row.
    tdotwriter dots(c);
    // With dh = 0.25 four samples fill a pixel, so jump is 3 and each step rises 0.75 pixel. The
    // cap keeps the conversion to an integer in range when dh is extremely small.
    const int32_t jump = dh < 1 ? std::max<int32_t>(1, int32_t(std::min<extended>(std::floor(1 / dh), 1 << 30)) - 1) : 1;
    for (int bar = 0; bar <= 100; ++bar) {
        const int32_t count = counters[size_t(bar)];
        const int x = ProportiondrawR(bar * wpx + x0);
        // No real row has this value, so the first dot of a bar is drawn in any case.
        int drawn = std::numeric_limits<int>::max();
        // The last step is shortened to land exactly on the top sample: 9 samples with jump 3
        // visit 1, 4, 7 and 9. Without that the stack could end too low.
        for (int32_t k = 1; k <= count; k = k == count ? count + 1 : std::min(k + jump, count)) {
            const int y = ProportiondrawR(bottom - (k - 1) * dh);
            if (y <= limit) break;  // and every dot above it
            if (y != drawn) dots.Ellipse(x - 4, y - 4, x + 4, y + 4);
            drawn = y;
        }
    }
}

// ---------------------------------------------------------------- the Results histogram

int thistogramlayout::Pixel(const t_as& hx, extended v) const {
    // Needs an axis with x1, x2, minimum and maximum set, as LayoutHistogram leaves it, and
    // maximum unequal to minimum.
    return ProportiondrawR(hx.x1 + (v - hx.minimum) / (hx.maximum - hx.minimum) * (hx.x2 - hx.x1));
}

void MarginCounts(int32_t n, extended p, extended m, int32_t& low, int32_t& high) {
    // The tolerance, in percent, lets a count exactly on the margin belong to it despite binary
    // rounding.
    const extended eps = 1e-10L;
    // Truncation gives a first guess, which the next two lines move to the smallest count within
    // the margin. For n = 30, p = 0.5 and m = 2 the guess is 14, but 46.7 percent is below 48, so
    // low is 15.
    low = int32_t(Trunc((100 * p - m) * n / 100));
    if (100.0L * low / n < 100 * p - m - eps) ++low;
    if (low > 0 && 100.0L * (low - 1) / n >= 100 * p - m - eps) --low;
    // The same for the largest count: in that example the guess is 15, and since 16 would be 53.3
    // percent it stays 15. Neither end is held within 0 .. n, so callers have to limit the range
    // themselves.
    high = int32_t(Trunc((100 * p + m) * n / 100));
    if (100.0L * high / n > 100 * p + m + eps) --high;
    if (100.0L * (high + 1) / n <= 100 * p + m + eps) ++high;
}

namespace {

// The number of S samples that the normal approximation expects in a bar of g counts around n p. A
// narrower bar expects fewer, which is what lets LayoutHistogram lower its group until the number
// is small enough.
extended ExpectedCentralBar(int32_t g, int32_t n, extended p, int32_t S) {
    const extended m = n * p, sc = std::sqrt(p * (1 - p) * n);
    // For p = 0 or 1 there is no spread to divide by; the 0 returned also ends the caller's
    // narrowing.
    if (!(sc > 0)) return 0;
    const extended lo = extended(Round(m - g / 2.0L));
    return S * (NormalUpperTail((lo - m - 0.5L) / sc) - NormalUpperTail((lo + g - m) / sc));
}

// How many of the run's samples have each count 0 .. n: those kept as the samples were stored, or
// counted into `own` where the samples were set without them.
const std::vector<int32_t>& Frequencies(const tsample& run, std::vector<int32_t>& own) {
    // The result refers either to the run's own vector or to `own`, so it may not be used after
    // either is gone or changed.
    const size_t counts = size_t(std::max(0, run.ballspersample)) + 1;
    if (run.countfrequency.size() == counts) {
        int64_t sum = 0;
        // The stored frequencies are trusted when they have the right length and add up to the
        // samples taken; otherwise the counts are gone through one by one.
        for (int32_t f : run.countfrequency) sum += f;
        if (sum == run.samplestaken) return run.countfrequency;
    }
    own.assign(counts, 0);
    for (int i = 0; i < run.samplestaken; ++i) {
        const int32_t count = run.bluecounts[size_t(i)];
        if (count >= 0 && size_t(count) < counts) ++own[size_t(count)];
    }
    return own;
}

// Steps 1 to 12 shared by the Results histogram and the hypothesis view.
thistogramlayout LayoutHistogram(tcanvas& c, int W, int H, const tsample& run, t_assen& axes, bool round,
                                 bool hypothesis) {
    thistogramlayout L;
    const int32_t n = run.ballspersample, S = run.samplestaken;
    const extended p = run.trueproportion;
    L.barwidth = 20;
    // One bar of 20 pixels, the size of a circle, with 60 pixels kept free: a width of 860 gives
    // 40 bars.
    int maxbars = std::max(1, ProportiondrawR((W - 60) / 20.0L));
    const extended sigma = std::sqrt(p * (1 - p) / n);
    // Four standard deviations of the proportion on either side, in percent: n = 100 and p = 0.5
    // give 30 and 70.
    int32_t lo = int32_t(Trunc(100 * (p - 4 * sigma))), hi = int32_t(Round(100 * (p + 4 * sigma)));
    // When one side runs off the scale the window keeps its full width of eight standard
    // deviations and is pushed inwards. For n = 100 and p = 0.1 the lower end would be -2, so the
    // window becomes 0 .. 24.
    if (lo < 0) {
        lo = 0;
        hi = ProportiondrawR(800 * sigma);
    }
    if (hi > 100) {
        hi = 100;
        lo = ProportiondrawR(100 - 800 * sigma);
    }
    int32_t first, last;
    if (n < maxbars) {
        first = 0;
        last = n;
    } else {
        first = std::max<int32_t>(0, ProportiondrawR(extended(n) * lo / 100));
        last = std::min<int32_t>(n, ProportiondrawR(extended(n) * hi / 100));
    }
    const int32_t range = std::max(1, last - first + 1);
    const int32_t centre = ProportiondrawR(n * p);
    // The number of counts in a bar, at least 1. For n = 1000, p = 0.5 and 40 bars the range 430
    // .. 560 has 131 counts, which gives 3.
    int32_t group = std::max(1, ProportiondrawR(extended(range) / maxbars));
    // Rectangles can be made narrower than circles. From 51 samples on the group shrinks until the
    // middle bar expects at most 30 samples, and the number of bars and their width follow from
    // the new group.
    if (!round && S > 50) {
        while (group > 1 && ExpectedCentralBar(group, n, p, S) > 30) --group;
        maxbars = std::max(1, range / group);
        L.barwidth = ProportiondrawR(extended(W - 60) / maxbars);
    }
    // With fewer counts than places for bars, each count gets a bar and the bars are spread over
    // the width.
    if (maxbars > range) {
        maxbars = range;
        L.pitch = ProportiondrawR(extended(W - 60) / maxbars);
    } else {
        L.pitch = L.barwidth;
    }
    // The bars are centred again on the expected count: 40 bars of 3 around 500 run from 440 to
    // 560.
    const int32_t visible = maxbars * group;
    first = std::max(0, centre - visible / 2);
    last = std::min(n, first + visible);
    // All the counts fit here, and centring could push some out: for n = 10 and p = 0.9 the 11
    // bars would start at count 4.
    if (n < maxbars) {
        first = 0;
        last = n;
    }
    L.first = first;
    L.last = last;
    L.group = group;
    L.maxbars = maxbars;

    axes.canvas = &c;
    t_as& hx = axes.horizontalaxis;
    t_as& vy = axes.verticalaxis;
    // Half a count extra at both ends, so that the outer bars lie wholly on the axis: n = 20 with
    // all counts shown runs from -0.025 to 1.025.
    SetHorizontal(hx, (first - 0.5L) / n, (last + 0.5L) / n, false);
    L.th = ChartTextHeight(c, "h");
    L.axisline = H - 3 * L.th;

    // One counter more than there are bars, as last can be first + visible, which is the start of
    // a further group.
    L.counters.assign(size_t(maxbars) + 1, 0);
    std::vector<int32_t> own;
    const std::vector<int32_t>& frequency = Frequencies(run, own);
    for (int32_t count = 0; count < int32_t(frequency.size()); ++count) {
        const int bar = (count - first) / group;
        if (bar >= 0 && bar <= maxbars) L.counters[size_t(bar)] += frequency[size_t(count)];
    }
    L.maxcount = *std::max_element(L.counters.begin(), L.counters.end());

    L.bottom = L.axisline - 20;
    // How many circles of 20 pixels fit in a stack, at most 20. With the axis at 450 and text of
    // 15 pixels this is 19.
    int32_t cap = std::min<int32_t>(int32_t(Trunc(extended(L.axisline - 4 * L.th) / 20)), 20);
    // A multiple of 4 gives the four fixed ticks whole numbers: 19 becomes 16.
    if (!hypothesis) cap = (cap / 4) * 4;
    cap = std::max(cap, 1);
    vy.horizontal = false;
    vy.minimum = 0;
    vy.maximum = std::max(L.maxcount, cap);
    // All stacks fit at full size. With cap 16 the 400 pixels would give 25 for each sample, so
    // the limit below brings it back to 20 and top to 320 pixels above the bottom.
    if (vy.maximum == cap) {
        vy.fixedticks = true;
        vy.tickcount = 4;
        L.top = hypothesis ? L.bottom - 20 * cap : L.bottom - 400;
    } else {
        CountRule(vy, L.maxcount);
        L.top = 4 * L.th;
    }
    L.h = extended(L.bottom - L.top) / vy.maximum;
    if (L.h > 20) {
        L.h = 20;
        L.top = ProportiondrawR(L.bottom - 20 * vy.maximum);
    }
    vy.y1 = L.top;
    vy.y2 = L.bottom;
    // The pixel ends of the axis are final here, and the label width measured next depends on the
    // ticks chosen.
    FitCountTicks(vy, c);
    const int vx = MeasureAxisText(vy, c) + 10;
    vy.x1 = vy.x2 = vx;
    hx.x1 = vx + 20;
    // In the hypothesis view the axis is as long as its bars need; in the other it fills the
    // width.
    hx.x2 = hypothesis ? hx.x1 + ProportiondrawR(extended(maxbars) * L.pitch) : W - 30;
    hx.y1 = hx.y2 = L.axisline;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = bsClear;
    DrawAxisText(vy, c, true, true, "");
    DrawAxisText(hx, c, true, true, "Proportion blue");
    // Set here alone, so a caller can tell a layout that was made from the empty one returned when
    // there are no samples.
    L.drawn = true;
    return L;
}

// The runs of one colour in each bar, from those counted for the same bars and colours up to the
// samples taken.
void CountRuns(const tsample& run, tstackruns& s, const thistogramlayout& L,
               const std::function<TColor(int32_t)>& colour) {
    const int32_t n = std::max(0, run.ballspersample);
    // The colour of every possible count, worked out anew for each picture. Comparing this table
    // with the stored one notices a changed margin, critical value or palette.
    std::vector<uint32_t> colours(size_t(n) + 1);
    for (int32_t count = 0; count <= n; ++count) colours[size_t(count)] = colour(count);
    // Everything the stored runs depend on. If any of it differs, or samples have disappeared, the
    // counting starts again from the first sample; otherwise it goes on after the last one
    // counted.
    if (s.first != L.first || s.group != L.group || s.heights.size() != L.counters.size() || s.colours != colours ||
        s.counted > run.samplestaken) {
        s = tstackruns{};
        s.first = L.first;
        s.group = L.group;
        s.colours = std::move(colours);
        s.heights.assign(L.counters.size(), 0);
        s.open.assign(L.counters.size(), -1);
    }
    for (int i = s.counted; i < run.samplestaken; ++i) {
        const int32_t count = run.bluecounts[size_t(i)];
        const int bar = (count - L.first) / L.group;
        // Samples outside the visible bars are passed over, but s.counted moves past them as well.
        if (bar < 0 || bar >= int(s.heights.size())) continue;
        const int32_t kk = ++s.heights[size_t(bar)];
        const TColor fill = count >= 0 && count <= n ? s.colours[size_t(count)] : colour(count);
        // This refers into s.open, not s.runs, so it remains valid when push_back moves the runs.
        int32_t& at = s.open[size_t(bar)];
        // A sample of the same colour as the one below it lengthens that run. A bar receiving
        // lime, lime, red has the runs 1 .. 2 and 3 .. 3.
        if (at >= 0 && s.runs[size_t(at)].fill == fill) {
            s.runs[size_t(at)].to = kk;
        } else {
            at = int32_t(s.runs.size());
            s.runs.push_back({bar, kk, kk, fill});
        }
    }
    s.counted = run.samplestaken;
}

// The samples as circles or rectangles, each coloured by `colour`; outlines the rectangle bars.
// The runs come from `stack`, which counts only the samples added since its last picture.
void DrawSamples(tcanvas& c, const tsample& run, tstackruns& stack, const thistogramlayout& L, const t_as& hx,
                 bool round, const std::function<TColor(int32_t)>& colour) {
    // Brings the stack up to date first; heights and runs below are read from it.
    CountRuns(run, stack, L, colour);
    const std::vector<int32_t>& k = stack.heights;
    const int limit = 4 * L.th;
    // Each bar stands at its counts' place on the axis drawn: centred on the middle of its
    // counts, a rectangle spanning them when they are 20 pixels wide or less.
    const int32_t n = run.ballspersample;
    // The left side of a bar lies half a count before its first count, so that adjoining bars
    // share an edge.
    auto edge = [&](size_t bar) { return L.Pixel(hx, (L.first + extended(bar) * L.group - 0.5L) / n); };
    auto centre = [&](size_t bar) {
        return L.Pixel(hx, (L.first + extended(bar) * L.group + (L.group - 1) / 2.0L) / n);
    };
    // The width of bar 0 decides for all. Wider places get rectangles of 20 pixels, centred like
    // the circles.
    const bool narrow = !round && edge(1) - edge(0) <= 20;
    // For circles this is the middle and not the left side; the drawing below goes 10 pixels to
    // both sides of it.
    auto left = [&](size_t bar) { return round ? centre(bar) : narrow ? edge(bar) : centre(bar) - 10; };
    auto right = [&](size_t bar) { return narrow ? edge(bar + 1) : left(bar) + 20; };
    // The samples of a bar lie on top of each other in list order. Runs of one colour are drawn
    // at once: adjoining rectangles as one, and circles less than 2 pixels apart (whose outline
    // between them deviates by under 0.05 pixel from straight) as their two ends and the band
    // between, so that ten thousand samples cost a few hundred shapes.
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    for (const tstackruns::trun& r : stack.runs) {
        const int x = left(size_t(r.bar));
        c.Brush.Color = r.fill;
        if (!round) {
            // Sample kk fills the band from kk - 1 to kk, hence from - 1. Runs on top of each
            // other round the same height and so join without a gap: 3 .. 5 at 4 pixels each, with
            // bottom 400, covers 380 to 392.
            c.FillRect({x, ProportiondrawR(L.bottom - r.to * L.h), right(size_t(r.bar)), ProportiondrawR(L.bottom - (r.from - 1) * L.h)});
            continue;
        }
        c.Pen.Color = r.fill;
        auto middle = [&](int kk) { return ProportiondrawR(L.bottom - kk * L.h) + ProportiondrawR(L.h / 2); };
        // Just the upper part of a run can pass the limit, so lowering its top is enough, and a
        // run wholly above it is skipped.
        int top = r.to;  // circles whose top passes the limit are left out
        while (top >= r.from && ProportiondrawR(L.bottom - top * L.h) <= limit) --top;
        if (top < r.from) continue;
        // Circles 2 pixels or more apart, or a single one, are drawn separately.
        if (L.h >= 2 || top == r.from) {
            for (int kk = r.from; kk <= top; ++kk) {
                const int cy = middle(kk);
                c.Ellipse(x - 10, cy - 10, x + 10, cy + 10);
            }
            continue;
        }
        // `high` is higher on the screen and so the smaller y, which is why the band runs from
        // high to low.
        const int low = middle(r.from), high = middle(top);
        c.Ellipse(x - 10, low - 10, x + 10, low + 10);
        c.Ellipse(x - 10, high - 10, x + 10, high + 10);
        c.FillRect({x - 10, high, x + 10, low + 1});
    }
    // The outlines come after all the fills, which would otherwise paint over them. Bars without
    // samples get none.
    if (!round) {
        c.Pen.Color = clBlack;
        c.Brush.Style = bsClear;
        for (size_t b = 0; b < k.size(); ++b) {
            if (k[b] == 0) continue;
            c.Rectangle(left(b), ProportiondrawR(L.bottom - k[b] * L.h), right(b) + 1, L.bottom + 1);
        }
    }
}

// Rescales the vertical axis to densities and draws the normal curve of the sample proportion.
void NormalCurve(t_assen& axes, const tsample& run, const thistogramlayout& L) {
    t_as& vy = axes.verticalaxis;
    const extended p = run.trueproportion;
    const int32_t n = run.ballspersample, S = run.samplestaken;
    // A bar holds `group` counts: its width in proportions, as the bars stand on the axis.
    const extended wunit = extended(L.group) / n;
    // The part of the axis height that the samples take; it differs from 1 just by the rounding of
    // top to a pixel.
    const extended u = vy.maximum * L.h / std::max(1, L.bottom - L.top);
    const extended saved = vy.maximum;
    if (!(wunit * u * S > 0)) return;
    // A number of samples divided by S and by the bar width is a density. With group 3, n = 1000
    // and S = 500 a maximum of 60 becomes 40, and the curve, whose peak is 25.2, reaches the
    // height of 37.8 samples.
    vy.maximum = vy.maximum / (wunit * u * S);
    tcanvas& c = *axes.canvas;
    c.Pen.Width = 2;
    axes.DrawNormalCurve(false, clBlack, p, std::sqrt(p * (1 - p) / n), false);
    c.Pen.Width = 1;
    // The axis has to return to numbers of samples, since it outlives this call.
    vy.maximum = saved;
}

}  // namespace

thistogramlayout tekentrekking(tcanvas& c, int w, int h, tsample* run, t_assen& axes, const tresultsview& view) {
    Blank(c, w, h);
    if (!run || run->samplestaken <= 0 || run->ballspersample <= 0) return {};
    // This also sets up the horizontal axis, on which each later call of L.Pixel relies.
    thistogramlayout L = LayoutHistogram(c, w, h, *run, axes, view.round, false);
    const t_as& hx = axes.horizontalaxis;
    const int32_t n = run->ballspersample;
    const extended p = run->trueproportion;
    int32_t low = 0, high = 0;
    // Worked out even when the margin is not shown, because insidecount is refreshed with every
    // picture.
    MarginCounts(n, p, run->marginpercent, low, high);
    if (view.margin) {
        // The borders lie half a count outside low and high, between two bars, and are held to the
        // axis when the margin reaches past it.
        const int a = std::clamp(L.Pixel(hx, (low - 0.5L) / n), hx.x1, hx.x2);
        const int b = std::clamp(L.Pixel(hx, (high + 0.5L) / n), hx.x1, hx.x2);
        c.Brush.Style = bsSolid;
        c.Brush.Color = clRed;
        c.FillRect({hx.x1, L.axisline - 5, a, L.axisline - 1});
        c.FillRect({b, L.axisline - 5, hx.x2, L.axisline - 1});
        c.Brush.Color = clLime;
        c.FillRect({a, L.axisline - 5, b, L.axisline - 1});
    }
    std::vector<int32_t> own;
    const std::vector<int32_t>& frequency = Frequencies(*run, own);
    run->insidecount = 0;
    // The margin can reach below 0 or above n, so both ends are limited to counts that exist.
    for (int32_t count = std::max(low, 0); count <= high && count < int32_t(frequency.size()); ++count)
        run->insidecount += frequency[size_t(count)];
    // Without the margin all samples have one colour, so a bar is a single run. Turning the margin
    // on changes the colour table and makes CountRuns start again.
    DrawSamples(c, *run, run->stacks[0], L, hx, view.round, [&](int32_t count) {
        if (!view.margin) return view.colours.sample;
        return low <= count && count <= high ? clLime : clRed;
    });
    if (view.marksecret) ProportiondrawTriangle(c, L.Pixel(hx, p), L.axisline, clBlack);
    if (view.margin) {
        c.Font = ChartFont();
        c.Brush.Style = bsClear;
        c.TextOut(100, 10, rtl::Format("%.1f percent within margin",
                                       {100.0L * run->insidecount / run->samplestaken}));
    }
    // Last, as it lies over the bars.
    if (view.normal && run->samplestaken > 10) NormalCurve(axes, *run, L);
    return L;
}

thistogramlayout DrawHypothesisView(tcanvas& c, int w, int h, tsample* run, const thypothesis& test, t_assen& axes,
                                    const thypothesisview& view) {
    Blank(c, w, h);
    if (!run || run->samplestaken <= 0 || run->ballspersample <= 0) return {};
    thistogramlayout L = LayoutHistogram(c, w, h, *run, axes, view.round, true);
    const t_as& hx = axes.horizontalaxis;
    const int32_t n = run->ballspersample, S = run->samplestaken;
    const extended p = run->trueproportion;
    std::vector<int32_t> own;
    const std::vector<int32_t>& frequency = Frequencies(*run, own);
    run->insidecount = 0;
    // Without critical values no count is critical and every sample is inside.
    for (int32_t count = 0; count < int32_t(frequency.size()); ++count)
        if (!test.Critical(count)) run->insidecount += frequency[size_t(count)];
    // This view has its own stack, because its bars and colours differ from those of the Results
    // histogram and sharing one would force a full recount at each change of view.
    DrawSamples(c, *run, run->stacks[1], L, hx, view.round, [&](int32_t count) {
        return view.significant && test.Critical(count) ? clRed : clLime;
    });
    if (S > 10 && view.normal && S * p > 15) NormalCurve(axes, *run, L);
    // A one-sided test sets the limit on its other side to -1 or n + 1. No line or arrow is drawn
    // there, and the span below runs to the end of the axis.
    const bool lowside = test.hascritical && test.lowcrit >= 0;
    const bool highside = test.hascritical && test.highcrit <= n;
    // The line falls between the last critical count and the first that is not: for lowcrit 41 and
    // n = 100 it stands at 0.415.
    const int xL = lowside ? L.Pixel(hx, (test.lowcrit + 0.5L) / n) : hx.x1;
    const int xH = highside ? L.Pixel(hx, (test.highcrit - 0.5L) / n) : hx.x2;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    if (view.significant && test.hascritical) {
        if (lowside) {
            c.MoveTo(xL, L.axisline);
            c.LineTo(xL, 0);
        }
        if (highside) {
            c.MoveTo(xH, L.axisline);
            c.LineTo(xH, 0);
        }
        if (S > 10) {
            c.Font = ChartFont();
            const int th = c.TextHeight("H");
            const int y = th + 16;
            c.Brush.Style = bsClear;
            const std::string share =
                rtl::Format("%.1f ", {100.0L * run->insidecount / S}) + " percentage of the sample";
            c.TextOut((xL + xH) / 2 - c.TextWidth(share) / 2, 10, share);
            c.MoveTo(xL, y);
            c.LineTo(xH, y);
            c.Brush.Color = clWhite;
            c.Brush.Style = bsSolid;
            if (lowside) {
                const TPoint a[3] = {{xL, y}, {xL + 10, y - 5}, {xL + 10, y + 5}};
                c.Polygon(a);
                c.Brush.Style = bsClear;
                // The labels name the outermost count that is still not critical, one inward from
                // the critical value.
                c.TextOut(xL + 3, y + 10, rtl::Format("%.1f", {100.0L * (test.lowcrit + 1) / n}) + "%");
                c.TextOut(xL + 3, y + 10 + th, ">= " + std::to_string(test.lowcrit + 1));
                c.Brush.Style = bsSolid;
            }
            if (highside) {
                const TPoint a[3] = {{xH, y}, {xH - 10, y - 5}, {xH - 10, y + 5}};
                c.Polygon(a);
                c.Brush.Style = bsClear;
                const std::string t1 = rtl::Format("%.1f", {100.0L * (test.highcrit - 1) / n}) + "%";
                const std::string t2 = "<= " + std::to_string(test.highcrit - 1);
                // Text at the right-hand limit ends 3 pixels before the line, so its own width is
                // taken off first.
                c.TextOut(xH - 3 - c.TextWidth(t1), y + 10, t1);
                c.TextOut(xH - 3 - c.TextWidth(t2), y + 10 + th, t2);
            }
        }
    }
    if (view.compare) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBlue;
        auto strip = [&](int a, int b) {
            // A limit beyond the visible bars can place b before a; nothing is drawn then.
            if (b > a) c.FillRect({a, L.axisline - 5, b, L.axisline});
        };
        switch (view.side) {
            case ttestside::LeftSide:
                // Half a count further than k, so that the strip covers the whole bar of k, which
                // counts as at least as extreme.
                strip(hx.x1, L.Pixel(hx, (test.k + 0.5L) / n));
                break;
            case ttestside::RightSide:
                strip(L.Pixel(hx, (test.k - 0.5L) / n), hx.x2);
                break;
            case ttestside::BothSides:
                // Two strips, from both ends of the axis up to k and its mirror image, matching
                // the counts in cntTwo.
                strip(hx.x1, L.Pixel(hx, (test.kL + 0.5L) / n));
                strip(L.Pixel(hx, (test.kU - 0.5L) / n), hx.x2);
                break;
        }
        ProportiondrawTriangle(c, L.Pixel(hx, extended(test.k) / n), L.axisline, clBlack);
    }
    return L;
}

// ---------------------------------------------------------------- the interval list

int tintervalaxis::X(extended v) const { return ProportiondrawR(v * scale + offset); }

tintervalaxis IntervalAxisFor(int32_t n, extended p) {
    tintervalaxis a;
    // For the small samples that use the exact tables the axis keeps its default values.
    if (n <= 19) return a;
    // A 95 percent interval reaches at most 0.98 / sqrt(n) from its own centre, so 1.5 leaves room
    // for centres beside p. For n = 100 and p = 0.5 the range is 0.35 .. 0.65.
    const extended lo = std::max<extended>(0, p - 1.5L / std::sqrt(extended(n)));
    const extended hi = std::min<extended>(1, p + 1.5L / std::sqrt(extended(n)));
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(4, lo, hi, start, second, count);
    a.minimum = start;
    a.steps = std::max(1, count);
    // The axis ends on a whole step: start 0.3, second tick 0.4 and 4 steps give 0.7.
    a.maximum = start + (second - start) * a.steps;
    // An axis without length could not be scaled, so it becomes 0 .. 1 in steps of 0.2.
    if (!(a.maximum > a.minimum)) {
        a.minimum = 0;
        a.maximum = 1;
        a.steps = 5;
    }
    return a;
}

namespace {

// A minus sign followed by one space, as the list shows its numbers.
std::string Spaced(std::string s) {
    const size_t at = s.find('-');
    if (at != std::string::npos) s.insert(at + 1, " ");
    return s;
}

}  // namespace

std::string IntervalCellText(const tproportionintervals& iv, const tsample* run, int samplecounter, bool theory,
                             int col, int row) {
    if (row == 0) {
        static const char* const header[] = {"No.", "Sample proportion", "Interval"};
        return col >= 0 && col < 3 ? header[col] : "";
    }
    // samplecounter can hold the list back behind the samples taken, so both limits are tested.
    // Row 0 is the header, so row r shows sample r - 1.
    if (!run || row > samplecounter || row > run->samplestaken) return "";
    const int i = row - 1;
    switch (col) {
        case 0:
            return std::to_string(row);
        case 1:
            return Spaced(rtl::Format("%.3f", {run->Proportion(i)}));
        case 2: {
            extended lo = 0, hi = 0;
            SampleInterval(iv, *run, i, theory, lo, hi);
            return "(" + Spaced(rtl::Format("%.3f", {lo})) + " ; " + Spaced(rtl::Format("%.3f", {hi})) + " )";
        }
        default:
            return "";
    }
}

void DrawIntervalBar(tcanvas& c, const TRect& cell, const tproportionintervals& iv, const tsample* run,
                     int samplecounter, bool theory, int row, tintervalaxis& axis) {
    c.Font = ChartFont();
    const int margin = c.TextWidth("WWW");
    const int left = cell.Left + margin, right = cell.Right - margin;
    if (axis.maximum > axis.minimum && right > left) {
        // Scale and offset are worked out anew from each cell, so they follow a column that
        // changes width. A range 0.3 .. 0.7 over pixels 100 to 500 gives 1000 and -200, and 0.5
        // falls on 300.
        axis.scale = (right - left) / (axis.maximum - axis.minimum);
        axis.offset = left - axis.scale * axis.minimum;
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    if (row == 0) {
        if (!(axis.maximum > axis.minimum) || right <= left) return;
        const int y = cell.Bottom - 5;
        c.MoveTo(left, y);
        c.LineTo(right, y);
        const extended pixelstep = extended(right - left) / axis.steps;
        const extended step = (axis.maximum - axis.minimum) / axis.steps;
        // Far enough to the left for the first label to pass the test below.
        int lastright = -100000;
        c.Brush.Style = bsClear;
        for (int i = 0;; ++i) {
            const int x = ProportiondrawR(i * pixelstep + left);
            // The only way out of the loop; pixelstep is positive because right > left was tested
            // above.
            if (x > right) break;
            c.MoveTo(x, cell.Bottom - 10);
            c.LineTo(x, cell.Bottom);
            const std::string label = AxisLabel(axis.minimum + i * step);
            const int lw = c.TextWidth(label);
            // A label is left out when it would come closer than 4 pixels to the one before it,
            // but its tick stays.
            if (x - lw / 2 >= lastright + 4) {
                c.TextOut(x - lw / 2, cell.Top + 2, label);
                lastright = x - lw / 2 + lw;
            }
        }
        return;
    }
    if (!run || row > samplecounter || row > run->samplestaken) return;
    const int i = row - 1;
    extended lo = 0, hi = 0;
    SampleInterval(iv, *run, i, theory, lo, hi);
    const extended p = run->trueproportion;
    c.Brush.Style = bsSolid;
    // The colour judges the interval as listed, without the finite-population factor, so the
    // number of green bars can differ from a correct count made with that factor.
    c.Brush.Color = lo <= p && p <= hi ? clLime : clRed;
    // The bar takes the middle third of the cell, and the added pixel makes up for the excluded
    // right and bottom edges.
    c.Rectangle(axis.X(lo), (2 * cell.Top + cell.Bottom) / 3, axis.X(hi) + 1, (cell.Top + 2 * cell.Bottom) / 3 + 1);
    const int xp = axis.X(run->Proportion(i));
    c.MoveTo(xp, cell.Top + 4);
    c.LineTo(xp, cell.Bottom - 4);
    // The line of the true proportion runs over the full height of the cell, so that in rows below
    // each other it forms one line, while the sample's own mark stops 4 pixels short.
    const int xs = axis.X(p);
    c.MoveTo(xs, cell.Top);
    c.LineTo(xs, cell.Bottom);
}

}  // namespace stats
