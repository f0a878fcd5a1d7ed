/*
 * Draws three pictures for the bootstrap: the data, the current resample, and the distribution of
 * the chosen statistic over the resamples. Each drawing measures the canvas and its text, widens
 * the range of the prepared statistics into axes, and stores the linear scales from value to pixel
 * in the run. Values then become x positions, dots are stacked or selected, and balls, lines and
 * markers go on top. Because the scales live in the run, DataX, DistX and SetLandingPlace answer
 * for the latest drawing, so a drawing has to come first, and again after a change of size or
 * range.
 */
#include "stats/modules/resampling/bootdraw.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"
#include "stats/modules/resampling/randomtestdraw.h"

namespace stats {

namespace {

int Round(extended v) { return int(rtl::Round(v)); }

void Line(canvas::tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A negative number of decimals counts as 0.
std::string Fixed(int decimals, extended v) { return rtl::Format("%.*f", {std::max(0, decimals), v}); }

// A title in bold blue 11 points, 10 pixels below the top, ending 10 pixels before the right edge.
void Title(canvas::tcanvas& c, const std::string& text) {
    // The font is set before TextWidth is asked, because the right-aligned position depends on the
    // width in this very font.
    c.Font.Size = 11;
    c.Font.SetBold(true);
    c.Font.Color = canvas::clBlue;
    c.Brush.Style = canvas::bsClear;
    c.TextOut(c.Width() - c.TextWidth(text) - 10, 10, text);
    c.Brush.Style = canvas::bsSolid;
    ResetDrawFont(c);
}

// An axis range widened by 5 % (or 10 %) of its width each side; an empty one by 1 each side.
void Widen(extended lo, extended hi, extended share, extended& from, extended& to) {
    // A missing or reversed range becomes -10..10, which a share of 0.05 widens to -11..11. The
    // callers divide by the width of the result, so it must not be zero: a single value 5 gives
    // 5..5 here and leaves as 4..6.
    if (lo == MissingReal || hi == MissingReal || !(hi >= lo)) lo = -10, hi = 10;
    from = lo - share * (hi - lo);
    to = hi + share * (hi - lo);
    if (!(to > from)) from -= 1, to += 1;
}

// Pixel measures, computed afresh for each drawing: h is the height of a text line, left and right
// are the ends of the horizontal axis, and Y is the height of the lowest axis, three text lines
// above the bottom edge.
struct tlayout {
    int h = 0, left = 0, right = 0, Y = 0;
};

// The common layout of the data and resample views.
tlayout DataLayout(canvas::tcanvas& c) {
    ResetDrawFont(c);
    tlayout l;
    l.h = std::max(1, c.TextHeight("h"));
    const int cw = c.TextWidth("123456") / 6;
    // The axis is a whole number of units, 80 of them, centred on the canvas. With a width of 900
    // and digits 8 pixels wide, unit is 820 / 81 = 10, left is 50 and right is 850. The minimum of
    // 1 keeps the axis from vanishing on a tiny canvas.
    const int unit = std::max(1, (c.Width() - 10 * cw) / 81);
    l.left = (c.Width() - 80 * unit) / 2;
    l.right = l.left + 80 * unit;
    l.Y = c.Height() - 3 * l.h;
    return l;
}

// Fits the horizontal axis to the data and derives the scale that DataX uses, so it has to run
// before values are turned into pixels. The resample view calls it with the range of the data too,
// which keeps both views on the same scale.
void SetDataAxis(tBoot& boot, tbootrun& run, const tlayout& l, canvas::tcanvas& c) {
    t_as& axis = run.dataaxis;
    axis.horizontal = true;
    axis.fixedticks = false;
    Widen(boot.minimum, boot.maximum, 0.05L, axis.minimum, axis.maximum);
    axis.x1 = l.left;
    axis.x2 = l.right;
    axis.y1 = axis.y2 = l.Y;
    DrawAxis(axis, c, true);  // its ticks
    run.datascale = (l.right - l.left) / (axis.maximum - axis.minimum);
    // The offset is chosen so that axis.minimum lands on left. Data from 10 to 30 give an axis of
    // 9..31; with left 50 and right 850 the scale is 800 / 22 = 36.36 and the offset -277.3, so
    // the value 10 is drawn at x = 86.
    run.dataoffset = l.left - run.datascale * axis.minimum;
    run.dataaxisy = l.Y;
    run.lineheight = l.h;
}

void SetScatterAxes(tBoot& boot, tbootrun& run, const tlayout& l) {
    t_as& hx = run.scatteraxes.horizontalaxis;
    t_as& vy = run.scatteraxes.verticalaxis;
    hx.horizontal = true;
    hx.fixedticks = false;
    Widen(boot.xmin, boot.xmax, 0.05L, hx.minimum, hx.maximum);
    hx.x1 = l.left, hx.x2 = l.right, hx.y1 = hx.y2 = l.Y;
    vy.horizontal = false;
    vy.fixedticks = false;
    Widen(boot.ymin, boot.ymax, 0.05L, vy.minimum, vy.maximum);
    vy.x1 = vy.x2 = l.left, vy.y1 = 2 * l.h, vy.y2 = l.Y;
    run.xscale = (hx.x2 - hx.x1) / (hx.maximum - hx.minimum);
    run.xoffset = hx.x1 - run.xscale * hx.minimum;
    // Negative because pixels count downwards while y values grow upwards; the offset below puts
    // vy.minimum on y2. For y from 0 to 10 the axis is -0.5..10.5; with y1 = 40 and y2 = 440 the
    // scale is -36.36 and the offset 421.8, so 10 is drawn at 58 and 0 at 422.
    run.yscale = -(vy.y2 - vy.y1) / (vy.maximum - vy.minimum);
    run.yoffset = vy.y2 - run.yscale * vy.minimum;
    run.dataaxisy = l.Y;
    run.lineheight = l.h;
}

// The most dots a dot plot of the data axis shows in a band of the height, and the scatter plot.
int ShownDataDots(const tlayout& l, int height) { return MostShownDots(l.right - l.left, height, BootBallRadius); }
// Reads the pixel ends of the scatter axes, so SetScatterAxes must have run for this canvas.
int ShownScatterDots(const tbootrun& run) {
    const t_as& hx = run.scatteraxes.horizontalaxis;
    const t_as& vy = run.scatteraxes.verticalaxis;
    return MostShownDots(hx.x2 - hx.x1, vy.y2 - vy.y1, BootBallRadius);
}

void DrawScatterAxes(tbootrun& run, canvas::tcanvas& c) {
    for (t_as* a : {&run.scatteraxes.horizontalaxis, &run.scatteraxes.verticalaxis}) {
        DrawAxis(*a, c, true);
        DrawAxisText(*a, c, true, true, "");
        ResetDrawFont(c);
    }
}

// The line y = a + b x across the horizontal axis, cut to the plot's band.
void RegressionLine(const tbootrun& run, canvas::tcanvas& c, extended a, extended b, canvas::TColor colour, int width) {
    // A fit that could not be made has missing coefficients and draws nothing, which lets the
    // callers pass a line without checking it.
    if (a == MissingReal || b == MissingReal) return;
    const t_as& hx = run.scatteraxes.horizontalaxis;
    auto y = [&](extended x) { return Round(run.yoffset + run.yscale * (a + b * x)); };
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Pen.Width = width;
    DrawClippedLine(hx.x1, y(hx.minimum), hx.x2, y(hx.maximum), c, run.scatteraxes.verticalaxis.y1,
                    run.scatteraxes.verticalaxis.y2);
    c.Pen = canvas::tpen{};
}

// The red (or blue) path from A's statistic down below the axis and across to B's.
void DifferencePath(canvas::tcanvas& c, int xA, int yA, int xB, int Y, int h, canvas::TColor colour) {
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    // Each LineTo starts where the last one ended, so the order of the calls makes the path. The
    // width is changed in between so that just the horizontal stretch, whose length is the
    // difference of the two statistics, is 3 pixels thick.
    c.MoveTo(xA, yA + 2 * h / 3);
    c.LineTo(xA, Y + 2 * h);
    c.Pen.Width = 3;
    c.LineTo(xB, Y + 2 * h);
    c.Pen.Width = 1;
    c.LineTo(xB, Y + 2 * h / 3);
    c.Pen = canvas::tpen{};
}

void TwoAxes(tbootrun& run, canvas::tcanvas& c, int Y, int yA) {
    DrawDataAxisAt(c, run.dataaxis, Y);
    DrawDataAxisAt(c, run.dataaxis, yA);
    // Both rows share one axis record, so its stored height is set to the lower row again,
    // whichever row was drawn last.
    run.dataaxis.y1 = run.dataaxis.y2 = Y;
    DrawRowLetter(c, run.dataaxis.x2 + 3, Y, "B");
    DrawRowLetter(c, run.dataaxis.x2 + 3, yA, "A");
}

}  // namespace

// Valid after SetDataAxis has set the scale. The regression views use xscale and yscale instead
// and leave this scale untouched.
int DataX(const tbootrun& run, extended v) { return Round(v * run.datascale + run.dataoffset); }
int DistX(const tbootrun& run, extended v) { return Round(v * run.distscale + run.distoffset); }

// The plural name for the title of the distribution; StatisticCaption gives the singular one for
// its axis. In both, statistic kind 1 is the second of the pair (median or slope) and any other
// value falls to the first.
const char* StatisticName(const tBoot& boot) {
    const int s = boot.StatKind();
    if (boot.kind == BootOneSample) return s == 1 ? "Medians" : "Means";
    if (boot.kind == BootTwoSamples) return s == 1 ? "Difference of medians" : "Difference of means";
    return s == 1 ? "Slopes" : "Constants";
}

const char* StatisticCaption(const tBoot& boot) {
    const int s = boot.StatKind();
    if (boot.kind == BootOneSample) return s == 1 ? "Median" : "Mean";
    if (boot.kind == BootTwoSamples) return s == 1 ? "Difference of medians" : "Difference of means";
    return s == 1 ? "Slope" : "Constant";
}

void tekendotplot(tBoot& boot, tbootrun& run, canvas::tcanvas& c) {
    const tlayout l = DataLayout(c);
    FillCanvas(c, canvas::clWhite);
    c.Pen = canvas::tpen{};
    const int h = l.h, Y = l.Y;
    if (boot.kind == BootRegression) {
        SetScatterAxes(boot, run, l);
        DrawScatterAxes(run, c);
        // Has to come before the loop, which tests placed. Dots that are left out still get their
        // x and y.
        MarkShownDots(0, int(boot.positions.size()) - 1, ShownScatterDots(run), std::span<tposition>(boot.positions));
        for (tposition& p : boot.positions) {
            p.x = Round(run.xoffset + run.xscale * p.value);
            p.y = Round(run.yoffset + run.yscale * p.secondvalue);
            if (p.placed) DrawBall(c, p.x, p.y, BootBallRadius, GroupAColour);
        }
        if (run.regressionline) RegressionLine(run, c, boot.constant, boot.slope, GroupAColour, 3);
        Title(c, "Scatter plot");
        return;
    }
    SetDataAxis(boot, run, l, c);
    // The stacking below works from these x positions, so they are filled in first, for all kinds
    // but regression.
    for (tposition& p : boot.positions) p.x = DataX(run, p.value);
    if (boot.kind == BootOneSample) {
        DrawDataAxisAt(c, run.dataaxis, Y);
        if (boot.count > 0)
            StackShownDotPositions(Y, Y - 2 * h, 0, boot.count - 1, BootBallRadius, ShownDataDots(l, Y - 2 * h),
                                   std::span<tposition>(boot.positions));
        // The five values go in from highest to lowest: maximum, q3, median, q1, minimum.
        if (run.boxplotOne && boot.count >= 1)
            DrawBoxPlot(c, Y - 2 * h, h, run.dataoffset, run.datascale, boot.maximum, boot.q3, boot.median, boot.q1,
                        boot.minimum);
        for (const tposition& p : boot.positions)
            if (p.placed) DrawBall(c, p.x, p.y, BootBallRadius, GroupAColour);
        Title(c, "Dotplot");
        return;
    }
    const int nA = boot.countA, n = boot.countA + boot.countB;
    const int yA = Y / 2;
    // Group A fills the first countA positions and B the rest: with 3 and 4 values, A is 0..2 and
    // B is 3..6. Each group is stacked on its own axis in half the band, and the guards skip an
    // empty group.
    auto span = std::span<tposition>(boot.positions);
    const int most = ShownDataDots(l, (Y - 2 * h) / 2);
    if (n > nA) StackShownDotPositions(Y, (Y - 2 * h) / 2, nA, n - 1, BootBallRadius, most, span);
    if (nA > 0) StackShownDotPositions(yA, (Y - 2 * h) / 2, 0, nA - 1, BootBallRadius, most, span);
    TwoAxes(run, c, Y, yA);
    if (run.boxplotTwo) {
        if (nA >= 1)
            DrawBoxPlot(c, yA - 2 * h, h, run.dataoffset, run.datascale, boot.maxA, boot.q3A, boot.medianA, boot.q1A,
                        boot.minA);
        if (n > nA)
            DrawBoxPlot(c, Y - 2 * h, h, run.dataoffset, run.datascale, boot.maxB, boot.q3B, boot.medianB, boot.q1B,
                        boot.minB);
    }
    for (const tposition& p : boot.positions)
        if (p.placed) DrawBall(c, p.x, p.y, BootBallRadius, p.group == GroupBCode ? GroupBColour : GroupAColour);
    const bool medians = boot.statkindTwo == 1;
    const int xA = DataX(run, medians ? boot.medianA : boot.meanA);
    const int xB = DataX(run, medians ? boot.medianB : boot.meanB);
    if (nA >= 1) DrawStatisticMarker(c, xA, yA, h, GroupAColour);
    if (n > nA) DrawStatisticMarker(c, xB, Y, h, GroupBColour);
    // A difference needs both groups, while a single group still gets its own marker above.
    if (nA >= 1 && n > nA) DifferencePath(c, xA, yA, xB, Y, h, canvas::clRed);
    Title(c, "Dotplots");
}

void tekenshuffle(tBoot& boot, tbootrun& run, canvas::tcanvas& c) {
    const tlayout l = DataLayout(c);
    FillCanvas(c, canvas::clWhite);
    c.Pen = canvas::tpen{};
    const int h = l.h, Y = l.Y;
    const bool exists = run.resamplecount > 0;
    // The lines and markers of the resample's statistics wait for this, so a result does not
    // appear while balls are still falling.
    const bool complete = exists && run.AllLanded(boot);
    // A ball that has landed, unless a selection of a large resample leaves it out.
    auto drawn = [&](int i) {
        const tposition& p = boot.resampled[size_t(i)];
        // The slot in fallingslot is excluded even if it is marked as landed. The placed flag
        // comes from the marking or stacking step, so that step must run before this test.
        return p.landed && p.placed && i != run.fallingslot;
    };
    if (boot.kind == BootRegression) {
        SetScatterAxes(boot, run, l);
        DrawScatterAxes(run, c);
        if (exists) {
            MarkShownDots(0, int(boot.resampled.size()) - 1, ShownScatterDots(run), std::span<tposition>(boot.resampled));
            for (int i = 0; i < int(boot.resampled.size()); ++i) {
                tposition& p = boot.resampled[size_t(i)];
                p.x = Round(run.xoffset + run.xscale * p.value);
                p.y = Round(run.yoffset + run.yscale * p.secondvalue);
                if (drawn(i)) DrawBall(c, p.x, p.y, BootBallRadius, GroupAColour);
            }
        }
        if (complete && run.regressionline) {
            const int newest = run.resamplecount - 1;
            // Counts back from the newest resample and stops at the first one or after
            // OldLinesShown lines: with newest 9 and a limit of 5, k is 9, 8, 7, 6, 5. For a
            // regression, first is the constant and second the slope.
            for (int k = newest; k >= 0 && k > newest - OldLinesShown; --k)
                RegressionLine(run, c, run.resamplestats[size_t(k)].first, run.resamplestats[size_t(k)].second,
                               canvas::clSilver, 1);
            RegressionLine(run, c, boot.constant, boot.slope, GroupAColour, 3);
            // Drawn last so that it lies over the silver lines, among which this resample already
            // is, and over the line of the data.
            RegressionLine(run, c, boot.resampleconstant, boot.resampleslope, canvas::clBlack, 3);
        }
        Title(c, "Resampling from scatterplot");
        return;
    }
    SetDataAxis(boot, run, l, c);
    auto span = std::span<tposition>(boot.resampled);
    if (boot.kind == BootOneSample) {
        DrawDataAxisAt(c, run.dataaxis, Y);
        if (boot.count >= 1 && exists) {
            for (tposition& p : boot.resampled) p.x = DataX(run, p.value);
            // The range covers all slots of the resample, not just those that have landed; drawn
            // then decides which balls appear.
            StackShownDotPositions(Y, Y - 2 * h, 0, int(boot.resampled.size()) - 1, BootBallRadius,
                                   ShownDataDots(l, Y - 2 * h), span);
            for (int i = 0; i < int(boot.resampled.size()); ++i)
                if (drawn(i)) DrawBall(c, boot.resampled[size_t(i)].x, boot.resampled[size_t(i)].y, BootBallRadius, GroupAColour);
        }
        Title(c, "Resampling from dotplot");
        return;
    }
    const int nA = boot.countA, n = int(boot.resampled.size());
    const int yA = Y / 2;
    if (exists) {
        for (tposition& p : boot.resampled) p.x = DataX(run, p.value);
        if (n > nA) StackShownDotPositions(Y, (Y - 2 * h) / 2, nA, n - 1, BootBallRadius, ShownDataDots(l, (Y - 2 * h) / 2), span);
        if (nA > 0) StackShownDotPositions(yA, yA - 2 * h, 0, nA - 1, BootBallRadius, ShownDataDots(l, yA - 2 * h), span);
    }
    TwoAxes(run, c, Y, yA);
    if (exists)
        for (int i = 0; i < n; ++i)
            if (drawn(i))
                DrawBall(c, boot.resampled[size_t(i)].x, boot.resampled[size_t(i)].y, BootBallRadius,
                         i >= nA ? GroupBColour : GroupAColour);
    if (complete && nA >= 1 && n > nA) {
        const bool medians = boot.statkindTwo == 1;
        const int xA = DataX(run, medians ? boot.resamplemedianA : boot.resamplemeanA);
        const int xB = DataX(run, medians ? boot.resamplemedianB : boot.resamplemeanB);
        DrawStatisticMarker(c, xA, yA, h, canvas::clGray);
        DrawStatisticMarker(c, xB, Y, h, canvas::clGray);
        DifferencePath(c, xA, yA, xB, Y, h, canvas::clBlue);
    }
    Title(c, "Resampling from each dotplot");
}

void tekenassen(const tBoot& boot, tbootrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    const int W3 = c.Width(), H3 = c.Height();
    const int h = std::max(1, c.TextHeight("h"));
    const int w = c.TextWidth("h");
    const int unit = std::max(1, (W3 - 6 * w) / 81);
    // The vertical axis stands half a unit left of the horizontal scale. With a width of 900 and
    // an h 8 pixels wide, unit is 10, xv is 45, left is 50 and right is 850, so the lowest axis
    // value does not lie on the vertical line.
    const int xv = (W3 - 81 * unit) / 2;
    const int left = xv + unit / 2, right = left + 80 * unit;
    const int bottom = H3 - 3 * h;
    run.disttop = 2 * h;
    run.distbottom = bottom;
    t_as& hx = run.distaxes.horizontalaxis;
    t_as& vy = run.distaxes.verticalaxis;
    hx.horizontal = true;
    hx.fixedticks = false;
    Widen(boot.rangelo, boot.rangehi, 0.1L, hx.minimum, hx.maximum);
    hx.x1 = left, hx.x2 = right, hx.y1 = hx.y2 = bottom;
    vy.horizontal = false;
    vy.x1 = vy.x2 = xv, vy.y1 = 2 * h, vy.y2 = bottom;
    run.distscale = (right - left) / (hx.maximum - hx.minimum);
    run.distoffset = left - run.distscale * hx.minimum;
    c.Pen = canvas::tpen{};
    Line(c, xv, 2 * h, xv, bottom);
    c.LineTo(right + unit / 2, bottom);
    // Without values the bare frame remains, but the scales in the run are already set.
    if (!boot.HasValues(boot.kind)) return;
    DrawAxis(hx, c, true);
    DrawAxisText(hx, c, true, true, StatisticCaption(boot));
    ResetDrawFont(c);
}

void tekendots(tbootrun& run, canvas::tcanvas& c) {
    const int count = std::min(run.resamplecount, tbootrun::DotLimit);
    if (count <= 0) return;
    // Recomputed at each drawing, since the scale follows the canvas size and the trial range.
    for (int k = 0; k < count; ++k) run.statdots[size_t(k)].x = DistX(run, run.statdots[size_t(k)].value);
    const int h = c.TextHeight("h");
    // Stacks all resamples so far, including a newest one that is not shown yet, while the loop
    // below draws the first showncount. SetLandingPlace reads the height of that hidden dot from
    // here.
    StackDotPositions(run.distbottom, run.distbottom - 2 * h, 0, count - 1, BootBallRadius,
                      std::span<tposition>(run.statdots));
    for (int k = 0; k < std::min(run.showncount, count); ++k)
        DrawBall(c, run.statdots[size_t(k)].x, run.statdots[size_t(k)].y, BootBallRadius, canvas::clBlue);
}

void tekenhist(const tBoot& boot, tbootrun& run, canvas::tcanvas& c) {
    const t_as& hx = run.distaxes.horizontalaxis;
    int M = 0;
    // Counts the resamples already shown, so a statistic still on its way is not in the bars yet.
    const int count = std::min(run.showncount, int(run.resamplestats.size()));
    const auto counts = CountClasses(count, hx.minimum, hx.maximum, M, [&](int k) { return run.Statistic(boot, k); });
    DrawHistogram(c, counts, M, hx, run.distaxes.verticalaxis.x1, run.disttop, run.distbottom);
}

void tekensample(tBoot& boot, tbootrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    FillCanvas(c, canvas::clWhite);
    tekenassen(boot, run, c);
    if (!boot.HasValues(boot.kind)) return;
    // Dots below DotLimit resamples, a histogram from DotLimit on. SetLandingPlace makes the same
    // choice, so the two tests must change together.
    if (run.resamplecount < tbootrun::DotLimit)
        tekendots(run, c);
    else
        tekenhist(boot, run, c);
    const int h = std::max(1, c.TextHeight("h"));
    const t_as& hx = run.distaxes.horizontalaxis;
    const int axisy = run.distbottom;
    const int places = boot.decimals + 2;
    // Also stored in the set-up, which is why boot is not const here.
    boot.observed = boot.Observed();
    const int xo = DistX(run, boot.observed);
    c.Pen = canvas::tpen{};
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 3;
    Line(c, xo, axisy, xo, 2 * h);
    c.Pen = canvas::tpen{};
    const std::string ot = Fixed(places, boot.observed);
    c.Font.Color = canvas::clRed;
    c.Font.SetBold(true);
    c.Brush.Style = canvas::bsClear;
    c.TextOut(xo - c.TextWidth(ot) / 2, h, ot);
    ResetDrawFont(c);
    // Divides by resamplecount, so it may be called just when there are resamples, as both uses
    // below check. 12 of 500 gives "2.40 %".
    auto share = [&](int n) { return Fixed(2, 100.0L * n / run.resamplecount) + " %"; };
    auto centred = [&](int a, int b, int y, const std::string& t) { c.TextOut((a + b - c.TextWidth(t)) / 2, y, t); };
    // The inverse of DistX, used to turn the separator's pixel back into a value. With a scale of
    // 40 and an offset of 450 the value 1 lies at pixel 490, and 490 * 0.025 - 11.25 is 1 again.
    run.pixeltovalue = 1 / run.distscale;
    run.pixeloffset = -run.distoffset / run.distscale;
    // The shares at the observed value give way to those of the separator when it is shown. A
    // resample equal to the observed value fits both labels, so the two shares can add up to more
    // than 100 %.
    if (!run.slider.shown && run.resamplecount > 0) {
        centred(hx.x1, xo, 2 * h, share(run.countle));
        centred(hx.x1, xo, h, "<=" + ot);
        centred(xo, c.Width(), 2 * h, share(run.countge));
        centred(xo, c.Width(), h, ">=" + ot);
    }
    if (run.slider.shown) {
        DrawSeparator(c, run.slider, hx, run.pixeltovalue, run.pixeloffset, axisy, 2 * h);
        // Brings the counts on both sides up to date before the shares below read them.
        run.CountSeparator(boot);
        const int x = run.slider.x;
        if (run.resamplecount > 0) {
            const std::string value = Fixed(places, run.slider.value);
            const std::string l1 = share(run.slider.countleft), l2 = "<=" + value;
            const std::string r1 = share(run.slider.countright), r2 = ">=" + value;
            // Centred between the axis start and the separator, but never left of the axis: with
            // hx.x1 = 50, x = 70 and a text 60 wide, the centre would give 30 and the label starts
            // at 50. The right label is held inside hx.x2 in the same way.
            const int lx = std::max(hx.x1, (x + hx.x1 - c.TextWidth(l1)) / 2);
            const int rx = std::min((x + c.Width() - c.TextWidth(r1)) / 2, hx.x2 - c.TextWidth(r1));
            c.TextOut(lx, 2 * h, l1);
            c.TextOut(lx, h, l2);
            c.TextOut(rx, 2 * h, r1);
            c.TextOut(rx, h, r2);
        }
    }
    c.Brush.Style = canvas::bsSolid;
    Title(c, std::string("Distribution of ") + StatisticName(boot));
}

// Finds where the ball of the newest statistic comes to rest. Call it after tekensample has drawn
// with this resample counted, because the scale and the stacked height come from there. With no
// resamples the old place stays.
void SetLandingPlace(const tBoot& boot, tbootrun& run) {
    if (run.resamplecount <= 0) return;
    run.dropx = DistX(run, run.Statistic(boot, run.resamplecount - 1));
    // In the histogram there is no stack to land on, so the ball ends resting on the axis.
    run.dropy = run.resamplecount < tbootrun::DotLimit ? run.statdots[size_t(run.resamplecount - 1)].y
                                                       : run.distbottom - BootBallRadius;
}

}  // namespace stats
