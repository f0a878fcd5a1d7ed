/*
 * Draws a two-group randomisation test on a canvas: the groups' dot plots or the ball pool, the
 * two reshuffled samples, the distribution of the differences, and a ball falling into it. The
 * pictures share state through the run: each layout step stores a scale and an offset there, and
 * later steps place values at value * scale + offset. So tekendotplot has to come before
 * tekenshuffle, which reuses its data axis. In the same way tekensample lays out its axes before
 * it stacks dots or counts classes, and SetLandingPlace and DrawFallingDifference work from what
 * those steps left behind.
 */
#include "stats/modules/resampling/randomtestdraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/canvas/textmeasure.h"
#include "platform/rtl/rtl.h"

namespace stats {

using canvas::TPoint;

// Declared ahead of the unnamed namespace because Title calls it, and outside that namespace
// because the definition further down is not local to it.
void ResetDrawFont(canvas::tcanvas& c);

namespace {

int RandomtestdrawRound(extended v) { return int(rtl::Round(v)); }

void Line(canvas::tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A title in capitals, bold blue 10 points, at the top right; the font is normal again after.
// Returns where it stands.
canvas::TRect Title(canvas::tcanvas& c, const char* text) {
    c.Font.Size = 10;
    c.Font.SetBold(true);
    c.Font.Color = canvas::clBlue;
    c.Brush.Style = canvas::bsClear;
    const std::string t = rtl::UpperCase(text);
    // Measured after the font is set, since the width depends on bold and size. On a canvas 400
    // wide a text of 120 gets Left 270 and Right 390. tekensample uses the returned box to keep
    // the observed value clear of the title.
    const canvas::TRect at{c.Width() - c.TextWidth(t) - 10, 10, c.Width() - 10, 10 + c.TextHeight(t)};
    c.TextOut(at.Left, at.Top, t);
    c.Brush.Style = canvas::bsSolid;
    ResetDrawFont(c);
    return at;
}

void RandomtestdrawTriangle(canvas::tcanvas& c, std::initializer_list<TPoint> points, canvas::TColor colour) {
    // Starts from a default pen so that a thick or coloured pen left by the caller does not swell
    // the outline.
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    std::vector<TPoint> p(points);
    c.Polygon(p);
    c.Pen.Color = canvas::clBlack;
}

// The difference of two statistics as a bracket from the upper row down to below the axis,
// across, and up to the lower row, with an arrowhead at xa pointing away from xb.
void DifferenceLine(canvas::tcanvas& c, int xa, int ya, int xb, int yb, int low, int h, canvas::TColor colour) {
    c.Pen.Color = colour;
    c.Pen.Width = 3;
    c.MoveTo(xa, ya);
    c.LineTo(xa, low);
    c.LineTo(xb, low);
    c.LineTo(xb, yb);
    // Back to a thin line before the arrowhead; the three pixels are for the bracket alone.
    c.Pen.Width = 1;
    if (xa != xb) {
        // The sign puts the arrowhead's base on the side of xb, so the tip at xa points outward.
        // With h = 12, xa = 100 and xb = 160 the base stands at 104. When both statistics fall on
        // one pixel there is no direction to show and the head is left out.
        const int d = xb > xa ? h / 3 : -(h / 3);
        RandomtestdrawTriangle(c, {{xa, low}, {xa + d, low - h / 3}, {xa + d, low + h / 3}}, colour);
    }
    c.Pen.Color = canvas::clBlack;
}

// Slot i of the result points at what roll.Shuffled(i) refers to, so a stacking routine that works
// through these pointers writes into the roll's positions and not into copies. The pointers hold
// only while the roll's positions are not resized.
std::vector<tposition*> SlotPointers(tRoll& roll) {
    std::vector<tposition*> p(roll.positions.size());
    for (size_t i = 0; i < p.size(); ++i) p[i] = &roll.Shuffled(int(i));
    return p;
}

// The star in the format takes its precision from the first argument: Fixed(2, 3.14159) gives
// "3.14".
std::string Fixed(int decimals, extended v) { return rtl::Format("%.*f", {decimals, v}); }

}  // namespace

// The font the other routines measure and write with. Only size, colour and bold are put back; pen
// and brush stay as they are.
void ResetDrawFont(canvas::tcanvas& c) {
    c.Font.Size = 8;
    c.Font.Color = canvas::clBlack;
    c.Font.SetBold(false);
}

// A row letter ("A", "B", "I", "II") in bold, 4 points larger, beside the axis end.
void DrawRowLetter(canvas::tcanvas& c, int x, int baseline, const char* letter) {
    c.Font.Size = 12;
    c.Font.SetBold(true);
    c.Brush.Style = canvas::bsClear;
    // Half the text height is taken off so that the letter is centred on the axis line and does
    // not hang below it.
    c.TextOut(x, baseline - c.TextHeight(letter) / 2, letter);
    c.Brush.Style = canvas::bsSolid;
    ResetDrawFont(c);
}

void FillCanvas(canvas::tcanvas& c, canvas::TColor colour) {
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect({0, 0, c.Width(), c.Height()});
}

// A marker of a group's statistic: its tip on the base line, its base 2h/3 below.
void DrawStatisticMarker(canvas::tcanvas& c, int x, int base, int h, canvas::TColor colour) {
    // With h = 12 and base = 100 the tip is at 100 and the lower corners are at 108, 4 pixels to
    // either side of x.
    RandomtestdrawTriangle(c, {{x, base}, {x - h / 3, base + 2 * h / 3}, {x + h / 3, base + 2 * h / 3}}, colour);
}

// The data axis drawn with its ticks and labels on the line y.
void DrawDataAxisAt(canvas::tcanvas& c, t_as& axis, int y) {
    // The axis keeps this y after the call. Callers that draw one axis on two lines therefore set
    // it back to the lower line afterwards.
    axis.y1 = axis.y2 = y;
    DrawAxisText(axis, c, true, true, "");
    ResetDrawFont(c);
}

void DrawSeparator(canvas::tcanvas& c, tseparator& slider, const t_as& hx, extended pixeltovalue,
                   extended pixeloffset, int axisy, int top) {
    // A separator outside the axis, for instance after the canvas became narrower, is put at two
    // thirds of it, and its value is worked out again from the new pixel. With an axis from 30 to
    // 330 it lands at (30 + 660) / 3 = 230.
    if (slider.x < hx.x1 || slider.x > hx.x2) {
        slider.x = (hx.x1 + 2 * hx.x2) / 3;
        slider.value = slider.x * pixeltovalue + pixeloffset;
    }
    c.Pen = canvas::tpen{};
    c.Pen.Color = canvas::clFuchsia;
    c.Pen.Width = 2;
    Line(c, slider.x, axisy, slider.x, top);
    c.Pen = canvas::tpen{};
}

// x and y are the centre, so the ellipse gets a box of 2r each way. The pen is reset here, which
// means callers must set their own pen again after drawing a ball.
void DrawBall(canvas::tcanvas& c, int x, int y, int r, canvas::TColor colour) {
    c.Pen = canvas::tpen{};
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Ellipse(x - r, y - r, x + r, y + r);
}

// The values are in data units and b is half the height of the box. With scale 4 and offset 20 a
// quartile of 10 is drawn at pixel 60.
void DrawBoxPlot(canvas::tcanvas& c, int y, int b, extended offset, extended scale, extended max, extended q3,
                 extended median, extended q1, extended min) {
    auto x = [&](extended v) { return RandomtestdrawRound(offset + scale * v); };
    c.Pen = canvas::tpen{};
    Line(c, x(min), y - b, x(min), y + b);
    Line(c, x(min), y, x(q1), y);
    c.Brush.Color = canvas::clYellow;
    c.Brush.Style = canvas::bsSolid;
    c.Rectangle(x(q1), y - b, x(q3), y + b);
    // Drawn after the rectangle, whose yellow fill would otherwise cover the median line.
    Line(c, x(median), y - b, x(median), y + b);
    Line(c, x(q3), y, x(max), y);
    Line(c, x(max), y - b, x(max), y + b);
}

// Gives each ball a random centre inside the pool bounds, which must be set first. The bounds
// already leave room for the radius, so balls stay within the frame, though they may overlap. On a
// canvas too small for a pool the range is held at 1.
void randomposities(tRoll& roll, const trandomtestrun& run) {
    const int w = std::max(1, run.poolright - run.poolleft);
    const int h = std::max(1, run.poolbottom - run.pooltop);
    for (tuitbreiding& e : roll.extensions) {
        e.poolx = run.poolleft + int(rtl::Random(w));
        e.pooly = run.pooltop + int(rtl::Random(h));
    }
}

void tekenposities(const tRoll& roll, const trandomtestrun& run, canvas::tcanvas& c) {
    const int r = run.poolr;
    c.Pen = canvas::tpen{};
    c.Pen.Color = canvas::clSilver;
    c.Pen.Width = 4;
    c.Brush.Color = canvas::clWhite;
    // The bounds limit the ball centres, so the frame lies a radius plus 5 pixels outside them.
    c.Rectangle(run.poolleft - r - 5, run.pooltop - r - 5, run.poolright + r + 5, run.poolbottom + r + 5);
    c.Pen = canvas::tpen{};
    // Balls already taken are left out only while the last shuffle has not been shown yet and the
    // run is not fast; otherwise the pool is drawn whole.
    const bool hiding = run.showncount != run.shufflecount && !run.fast;
    const int th = c.TextHeight("h");
    // A pool of more balls than its frame shows draws an even selection of them.
    const int n = int(roll.positions.size());
    const int step = ShownDotStep(n, MostShownDots(run.poolright - run.poolleft, run.poolbottom - run.pooltop, r));
    // The index i addresses positions and extensions alike, so both must be in the same order and
    // of the same length. The number texts may be shorter; a ball without one gets an empty label.
    for (size_t i = 0; i < roll.positions.size(); i += size_t(step)) {
        if (roll.positions[i].taken && hiding) continue;
        const tuitbreiding& e = roll.extensions[i];
        DrawBall(c, e.poolx, e.pooly, r, int(i) < roll.countA ? GroupAColour : GroupBColour);
        const std::string& t = i < roll.numbertexts.size() ? roll.numbertexts[i] : std::string();
        // A clear brush lets the number stand on the ball without a filled rectangle behind it.
        c.Brush.Style = canvas::bsClear;
        c.TextOut(e.poolx - c.TextWidth(t) / 2, e.pooly - th / 2, t);
        c.Brush.Style = canvas::bsSolid;
    }
}

void tekendotplot(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    const int W = c.Width(), H = c.Height();
    const int h = c.TextHeight("h");
    run.lineheight = h;
    const int w = c.TextWidth("123456") / 6;
    // The axis is 80 whole units long, with at least five digit widths free at each side. For W =
    // 900 and w = 7 the unit is 830 / 81 = 10, so the axis runs from 50 to 850.
    const int unit = (W - 10 * w) / 81;
    const int left = (W - 80 * unit) / 2, right = left + 80 * unit;
    const int Y = H - 3 * h;
    // Equal values would give a range of zero and a division by zero in the scale below. A set of
    // only fives becomes 4 to 6, and the axis, with 5 % added at each end, 3.9 to 6.1. The wider
    // range stays in the roll.
    if (roll.valuemax == roll.valuemin) {
        roll.valuemax += 1;
        roll.valuemin -= 1;
    }
    const extended d = roll.valuemax - roll.valuemin;
    t_as& axis = run.dataaxis;
    axis.horizontal = true;
    axis.fixedticks = false;
    axis.minimum = roll.valuemin - 0.05L * d;
    axis.maximum = roll.valuemax + 0.05L * d;
    axis.x1 = left;
    axis.x2 = right;
    axis.y1 = axis.y2 = Y;
    DrawAxis(axis, c, true);
    if (axis.minimum > axis.maximum) {
        axis.minimum = -10;
        axis.maximum = 10;
    }
    // Taken from the axis after DrawAxis, so a range adjusted there or by the fallback above is
    // the one used. For an axis of 0 to 100 between pixels 50 and 850 the scale is 8 and the
    // offset 50, so the value 25 lands at 250. tekenshuffle depends on both fields.
    run.datascale = (right - left) / (axis.maximum - axis.minimum);
    run.dataoffset = left - run.datascale * axis.minimum;
    for (tposition& p : roll.positions) p.x = RandomtestdrawRound(p.value * run.datascale + run.dataoffset);
    // Wipes whatever the axis call put on the canvas; the dot plot branch draws the axis again on
    // both of its lines.
    FillCanvas(c, canvas::clWhite);
    const int n = int(roll.positions.size());
    // Positions 0 to nA - 1 are group A and the rest group B. Either may be empty, which is why
    // each stacking call and box plot has its own test.
    const int nA = std::min(roll.countA, n);
    const bool both = nA > 0 && n > nA;
    auto xof = [&](extended v) { return RandomtestdrawRound(v * run.datascale + run.dataoffset); };
    if (!run.running) {
        DrawDataAxisAt(c, axis, Y);
        Title(c, "Dotplots");
        const int baseA = Y / 2;
        const int most = MostShownDots(right - left, (Y - 2 * h) / 2, 6);
        const auto span = std::span<tposition>(roll.positions);
        if (n > nA) StackShownDotPositions(Y, (Y - 2 * h) / 2, nA, n - 1, 6, most, span);
        if (nA > 0) StackShownDotPositions(baseA, (Y - 2 * h) / 2, 0, nA - 1, 6, most, span);
        DrawDataAxisAt(c, axis, baseA);
        // The upper axis was drawn last, so the shared axis is moved back to the lower line for
        // later users.
        axis.y1 = axis.y2 = Y;
        DrawRowLetter(c, right + 3, Y, "B");
        DrawRowLetter(c, right + 3, baseA, "A");
        if (run.boxplot) {
            if (nA > 0)
                DrawBoxPlot(c, baseA - 2 * h, h, run.dataoffset, run.datascale, roll.maxA, roll.q3A, roll.medianA,
                            roll.q1A, roll.minA);
            if (n > nA)
                DrawBoxPlot(c, Y - 2 * h, h, run.dataoffset, run.datascale, roll.maxB, roll.q3B, roll.medianB,
                            roll.q1B, roll.minB);
        }
        // Dots that stacking did not place, as happens in a large set, are skipped.
        for (const tposition& p : roll.positions)
            if (p.placed) DrawBall(c, p.x, p.y, 6, p.group % 2 ? GroupBColour : GroupAColour);
        const extended sA = roll.statkind == 1 ? roll.medianA : roll.meanA;
        const extended sB = roll.statkind == 1 ? roll.medianB : roll.meanB;
        // A statistic equal to MissingReal has no place on the axis, so its marker is left out.
        if (sA != MissingReal) DrawStatisticMarker(c, xof(sA), baseA, h, GroupAColour);
        if (sB != MissingReal) DrawStatisticMarker(c, xof(sB), Y, h, GroupBColour);
        // The bracket starts at the markers' lower edges and runs two text lines below the lower
        // axis, which leaves one line free above the canvas bottom.
        if (both) DifferenceLine(c, xof(sA), baseA + 2 * h / 3, xof(sB), Y + 2 * h / 3, Y + 2 * h, h, canvas::clRed);
    } else {
        // The radius is at least 10 and otherwise the full width of the widest number, so the
        // number fits inside its ball.
        const int r = std::max(10, canvas::WidestTextWidth(c, roll.numbertexts));
        run.poolr = r;
        run.poolleft = W / 20 + 5 + r;
        run.poolright = 19 * W / 20 - 5 - r;
        // The second term keeps the top of the frame at 30 or lower on the canvas, under the
        // title, which starts at 10.
        run.pooltop = std::max(H / 10 + 5 + r, r + 35);
        run.poolbottom = 9 * H / 10 - 5 - r;
        Title(c, "Ball pool A + B");
        // The order matters: the centres are drawn from the bounds just set, and the pool is
        // painted from those centres. A repaint of this picture scatters the balls anew.
        randomposities(roll, run);
        tekenposities(roll, run, c);
        if (both) {
            const int xA = xof(roll.statkind == 1 ? roll.medianA : roll.meanA);
            const int xB = xof(roll.statkind == 1 ? roll.medianB : roll.meanB);
            c.Pen.Color = canvas::clRed;
            c.Pen.Width = 3;
            c.MoveTo(xA, Y + h);
            c.LineTo(xA, Y + 2 * h);
            c.LineTo(xB, Y + 2 * h);
            c.LineTo(xB, Y + h);
            c.Pen = canvas::tpen{};
        }
    }
}

// Draws the shuffled order as two samples: the first nA slots on the upper line, the rest on the
// lower. The balls keep the colour of their original group, which shows how the groups were mixed.
// Scale, offset and axis ends come from tekendotplot.
void tekenshuffle(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    FillCanvas(c, canvas::clWhite);
    const int h = std::max(1, run.lineheight ? run.lineheight : c.TextHeight("h"));
    const int Y = c.Height() - 3 * h;
    const int n = int(roll.positions.size());
    const int nA = std::min(roll.countA, n);
    for (tposition& p : roll.positions) p.x = RandomtestdrawRound(p.value * run.datascale + run.dataoffset);
    std::vector<tposition*> order = SlotPointers(roll);
    const int q = Y / 2;
    const int width = run.dataaxis.x2 - run.dataaxis.x1;
    const auto span = std::span<tposition* const>(order);
    if (n > nA) StackShownDotPositions(Y, (Y - 2 * h) / 2, nA, n - 1, 6, MostShownDots(width, (Y - 2 * h) / 2, 6), span);
    if (nA > 0) StackShownDotPositions(q, q - 2 * h, 0, nA - 1, 6, MostShownDots(width, q - 2 * h, 6), span);
    DrawDataAxisAt(c, run.dataaxis, Y);
    DrawDataAxisAt(c, run.dataaxis, q);
    run.dataaxis.y1 = run.dataaxis.y2 = Y;
    Title(c, "Dotplot samples");
    DrawRowLetter(c, run.dataaxis.x2 + 3, Y, "II");
    DrawRowLetter(c, run.dataaxis.x2 + 3, q, "I");
    // Stays true only if every slot is filled and no ball is falling. Until then the samples are
    // incomplete, so markers and bracket wait.
    bool all = true;
    for (int i = 0; i < n; ++i) {
        const tposition* p = order[size_t(i)];
        if (!p->taken || i == run.fallingslot) {  // the falling ball is drawn over the picture
            all = false;
            continue;
        }
        if (!p->placed) continue;  // left out of a selection of a large set
        DrawBall(c, p->x, p->y, 6, p->group % 2 ? GroupBColour : GroupAColour);
    }
    if (run.shufflecount > 0 && all && nA > 0 && n > nA) {
        auto xof = [&](extended v) { return RandomtestdrawRound(v * run.datascale + run.dataoffset); };
        const int xI = xof(roll.statkind == 1 ? roll.medianI : roll.meanI);
        const int xII = xof(roll.statkind == 1 ? roll.medianII : roll.meanII);
        DrawStatisticMarker(c, xI, q, h, canvas::clGray);
        DrawStatisticMarker(c, xII, Y, h, canvas::clGray);
        DifferenceLine(c, xI, q + 2 * h / 3, xII, Y + 2 * h / 3, Y + 2 * h, h, canvas::clBlue);
    }
}

void tekenassen(const tRoll& roll, trandomtestrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    const int W3 = c.Width(), H3 = c.Height();
    const int h = c.TextHeight("h");
    const int w = c.TextWidth("h");
    const int unit = (W3 - 6 * w) / 81;
    const int x0 = (W3 - 81 * unit) / 2;
    // The value axis starts half a unit right of the vertical one, so dots at its low end stay
    // clear of that line. For W3 = 900 and w = 8 the unit is 10, x0 is 45 and the axis runs from
    // 50 to 850.
    const int left = x0 + unit / 2, right = left + 80 * unit;
    const int bottom = H3 - 3 * h;
    run.disttop = 2 * h;
    run.distbottom = bottom;
    t_as& hx = run.distaxes.horizontalaxis;
    t_as& vy = run.distaxes.verticalaxis;
    extended d = roll.rangehi - roll.rangelo;
    hx.horizontal = true;
    hx.fixedticks = false;
    hx.minimum = roll.rangelo - 0.1L * d;
    hx.maximum = roll.rangehi + 0.1L * d;
    if (!(hx.maximum > hx.minimum)) {  // every reallocation gave the same difference
        hx.minimum -= 1;
        hx.maximum += 1;
    }
    hx.x1 = left;
    hx.x2 = right;
    hx.y1 = hx.y2 = bottom;
    vy.horizontal = false;
    vy.x1 = vy.x2 = x0;
    vy.y1 = 2 * h;
    vy.y2 = bottom;
    c.Pen = canvas::tpen{};
    c.MoveTo(x0, 2 * h);
    c.LineTo(x0, bottom);
    c.LineTo(right + unit / 2, bottom);
    const bool both = roll.countA > 0 && roll.countB > 0 && roll.Complete();
    if (both) {
        DrawAxis(hx, c, true);
        DrawAxisText(hx, c, true, true, roll.statkind == 1 ? "Difference of medians" : "Difference of means");
        ResetDrawFont(c);
    }
    // Set even when no axis text was drawn, because tekensample derives its inverse mapping from
    // it in either case.
    run.distscale = (right - left) / (hx.maximum - hx.minimum);
    run.distoffset = left - run.distscale * hx.minimum;
}

// Places all differences made so far but draws only the shown ones. The pending one thus already
// has its spot in the stack, and SetLandingPlace can read it as the target of the falling ball.
void tekendots(trandomtestrun& run, canvas::tcanvas& c) {
    const int count = std::min(run.shufflecount, trandomtestrun::DotLimit);
    if (count <= 0) return;
    for (int k = 0; k < count; ++k) {
        tposition& p = run.diffdots[size_t(k)];
        p.x = RandomtestdrawRound(p.value * run.distscale + run.distoffset);
    }
    const int h = c.TextHeight("h");
    StackDotPositions(run.distbottom, run.distbottom - 2 * h, 0, count - 1, 4, std::span<tposition>(run.diffdots));
    for (int k = 0; k < std::min(run.showncount, count); ++k) {
        const tposition& p = run.diffdots[size_t(k)];
        DrawBall(c, p.x, p.y, 4, canvas::clBlue);
    }
}

std::array<int, HistogramClasses + 1> CountHistogramClasses(const tRoll& roll, const trandomtestrun& run, int count,
                                                             extended lo, extended hi, int& M) {
    // The caller's count is cut to the number of recorded differences, so the callback is not
    // asked for one that does not exist.
    count = std::min(count, int(run.differences.size()));
    return CountClasses(count, lo, hi, M, [&](int k) { return run.Statistic(roll, k); });
}

// The top of the count scale, strictly above M and a multiple of 25, so that the five tick labels
// are whole numbers. M = 0 gives 25, 50 gives 75, 79 and 80 both give 100, and 100 gives 150.
int HistogramTop(int M) { return M > 79 ? (M / 50) * 50 + 50 : (M / 25) * 25 + 25; }

void DrawHistogram(canvas::tcanvas& c, const std::array<int, HistogramClasses + 1>& counts, int M, const t_as& hx,
                   int x0, int top, int bottom) {
    const int T = HistogramTop(M);
    c.Pen = canvas::tpen{};
    Line(c, x0, top, x0, bottom);
    const int th = c.TextHeight("h");
    c.Brush.Style = canvas::bsClear;
    for (int k = 1; k <= 5; ++k) {
        const int y = bottom - (bottom - top) * k / 5;
        Line(c, x0 - 5, y, x0, y);
        const std::string label = std::to_string(k * T / 5);
        c.TextOut(x0 - 5 - c.TextWidth(label), y - th / 2, label);
    }
    c.Brush.Style = canvas::bsSolid;
    const extended bw = extended(hx.x2 - hx.x1) / HistogramClasses;
    c.Brush.Color = canvas::clBlue;
    c.Pen.Color = canvas::clBlue;
    for (int k = 0; k < HistogramClasses; ++k) {
        if (counts[size_t(k)] == 0) continue;
        // Both edges come from the same formula, so one bar ends on the pixel where the next
        // begins, without gaps from rounding. Below, a bar is kept at least one pixel wide.
        const int xa = RandomtestdrawRound(hx.x1 + k * bw), xb = RandomtestdrawRound(hx.x1 + (k + 1) * bw);
        // top - bottom is negative, so bars grow upward. A count of 40 with T = 50, top 20 and
        // bottom 220 gives 220 - 160 = 60.
        const int yt = bottom + RandomtestdrawRound(extended(counts[size_t(k)]) * (top - bottom) / T);
        c.Rectangle(xa, yt, std::max(xb, xa + 1), bottom);
    }
    c.Pen = canvas::tpen{};
}

void tekenhist(const tRoll& roll, trandomtestrun& run, canvas::tcanvas& c) {
    const t_as& hx = run.distaxes.horizontalaxis;
    int M = 0;
    // Counts over the range of the drawn axis, so bars and axis labels agree. It takes showncount,
    // so a difference still falling is not in the bars yet.
    const auto counts = CountHistogramClasses(roll, run, run.showncount, hx.minimum, hx.maximum, M);
    DrawHistogram(c, counts, M, hx, run.distaxes.verticalaxis.x1, run.disttop, run.distbottom);
}

void tekensample(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c) {
    ResetDrawFont(c);
    FillCanvas(c, canvas::clWhite);
    tekenassen(roll, run, c);
    const int h = c.TextHeight("h");
    const bool both = roll.countA > 0 && roll.countB > 0 && roll.Complete();
    if (both) {
        // From DotLimit shuffles on the histogram replaces the dots, including at exactly that
        // number.
        if (run.shufflecount < trandomtestrun::DotLimit)
            tekendots(run, c);
        else
            tekenhist(roll, run, c);
    }
    const canvas::TRect title = Title(c, "Distribution of differences");
    const t_as& hx = run.distaxes.horizontalaxis;
    const int axisy = run.distbottom;
    const extended observed = roll.Observed();
    if (both && observed != MissingReal) {
        const int x = RandomtestdrawRound(observed * run.distscale + run.distoffset);
        // A median gets one decimal more than maxdecimals, since with an even number of values it
        // is the mean of the middle two: 3 and 4 give 3.5.
        const std::string t = Fixed(roll.statkind == 1 ? roll.maxdecimals + 1 : roll.decimals, observed);
        c.Font.Color = canvas::clRed;
        c.Font.SetBold(true);
        // Under the title where it would stand over it, its line shortened to match.
        const int tw = c.TextWidth(t);
        int ty = h;
        if (x + tw / 2 >= title.Left && x - tw / 2 <= title.Right && ty <= title.Bottom && ty + c.TextHeight(t) >= title.Top)
            ty = title.Bottom + 2;
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clRed;
        c.Pen.Width = 3;
        Line(c, x, axisy, x, ty + h);
        c.Pen = canvas::tpen{};
        c.Brush.Style = canvas::bsClear;
        c.TextOut(x - tw / 2, ty, t);
        run.observedtext = canvas::TRect{x - tw / 2, ty, x - tw / 2 + tw, ty + c.TextHeight(t)};
        run.titlebox = title;
        c.Brush.Style = canvas::bsSolid;
        ResetDrawFont(c);
    }
    // The inverse of the value mapping, needed by DrawSeparator below. With scale 8 and offset 50
    // these are 0.125 and -6.25, and pixel 250 gives 25 again.
    run.pixeltovalue = 1 / run.distscale;
    run.pixeloffset = -run.distoffset / run.distscale;
    if (run.slider.shown) {
        DrawSeparator(c, run.slider, hx, run.pixeltovalue, run.pixeloffset, axisy, 2 * h);
        // Counted after the separator is drawn, because drawing may have moved it and changed its
        // value.
        run.CountSeparator(roll);
        const int x = run.slider.x;
        // The shares divide by the number of shuffles, so there are no labels before the first
        // one. A count of 37 in 1000 reads "3.70 %".
        if (run.shufflecount > 0) {
            const std::string value = Fixed(roll.decimals, run.slider.value);
            std::string unsigned_ = value;
            // The minus sign is left out of the measured width, so a label with the same digits
            // starts at the same place whether the value is negative or not.
            if (!unsigned_.empty() && unsigned_[0] == '-') unsigned_.erase(0, 1);
            const int vw = c.TextWidth(unsigned_);
            auto share = [&](int count) { return Fixed(2, 100.0L * count / run.shufflecount) + " %"; };
            c.Brush.Style = canvas::bsClear;
            // The left labels are centred between the axis start and the separator, the right ones
            // between the separator and the canvas edge.
            const int lx = (hx.x1 + x) / 2, rx = (x + c.Width()) / 2;
            const std::string l1 = "<=" + value, l2 = share(run.slider.countleft);
            const std::string r1 = ">=" + value, r2 = share(run.slider.countright);
            c.TextOut(lx - (c.TextWidth("<=") + vw) / 2, 2 * h, l1);
            c.TextOut(lx - c.TextWidth(l2) / 2, 3 * h, l2);
            c.TextOut(rx - (c.TextWidth(">=") + vw) / 2, 2 * h, r1);
            c.TextOut(rx - c.TextWidth(r2) / 2, 3 * h, r2);
            c.Brush.Style = canvas::bsSolid;
        }
    }
}

// Sets where the ball of the newest difference comes to rest. Below DotLimit it reads the height
// tekendots gave that dot, so the distribution must have been drawn for this shuffle first. With
// the histogram there is no single dot, and the ball lands just above the axis.
void SetLandingPlace(const tRoll& roll, trandomtestrun& run) {
    if (run.shufflecount <= 0) return;
    const extended s = run.Statistic(roll, run.shufflecount - 1);
    run.dropx = RandomtestdrawRound(s * run.distscale + run.distoffset);
    if (run.shufflecount < trandomtestrun::DotLimit)
        run.dropy = run.diffdots[size_t(run.shufflecount - 1)].y;
    else
        run.dropy = run.distbottom - 6;
}

void DrawFallingDifference(canvas::tcanvas& c, const trandomtestrun& run, double elapsed) {
    const int h = c.TextHeight("h");
    const tballanimation& a = run.anim;
    int y = h;
    if (elapsed >= a.dropstart) {
        // Runs from 0 to 1 during the drop and stays at 1 afterwards, so the ball rests at its
        // target. The divisor is at least 1, which covers a drop of no duration.
        const double f = std::min(1.0, (elapsed - a.dropstart) / std::max(1.0, a.dropend - a.dropstart));
        // Moves evenly from two text lines below the top to dropy: with h = 12, dropy = 200 and f
        // = 0.5 the ball is at 88 + 24 = 112.
        y = int(rtl::Round(f * (run.dropy - 2 * h))) + 2 * h;
    }
    DrawBall(c, run.dropx, y, 4, canvas::clBlue);
}

}  // namespace stats
