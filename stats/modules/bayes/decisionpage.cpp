/*
 * Computes and draws a decision between continuing and closing, based on an unknown deficit with
 * an exponential prior on one or both sides of 0. A page function sets the model's rates, mean and
 * spread, rebuilds the loss table if asked, then computes the posterior at the observed mean and
 * draws from it. That order matters, because building the table overwrites the model's post array
 * and the normal's mean. The two-sided page also turns its table into critical boundaries, which
 * Verdict and the classical panel use. The returned picture keeps the pixel geometry needed to
 * turn mouse positions back into values.
 */
#include "stats/modules/bayes/decisionpage.h"

#include <algorithm>
#include <cmath>

#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/modules/bayes/proportionpage.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

void DecisionpageLine(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Linear map from a value to an unrounded column: minimum lands on x1 and maximum on x2. Values
// outside the axis give columns outside it, so callers pass the result through ClampToPixel. The
// axis must have maximum different from minimum.
extended Px(const t_as& ha, extended v) {
    return ha.x1 + (v - ha.minimum) / (ha.maximum - ha.minimum) * (ha.x2 - ha.x1);
}
// Rows grow downward, so the height is subtracted from the baseline row ha.y1. The formula takes
// the density axis to start at 0 and ignores va.minimum; a density equal to va.maximum lands on
// va.y1.
extended Py(const t_as& va, const t_as& ha, extended d) {
    return ha.y1 - d / va.maximum * (va.y2 - va.y1);
}

// The density axis's top: the rounded-up scale of the largest of the three peaks.
extended DensityTop(extended peak) {
    // The peak is rounded and raised to at least 1 before the scale is chosen, so a very flat
    // density still gets a usable axis. The top is the start plus count steps: start 0, second 2
    // and count 5 give 10. The fallback of 1 keeps Py from dividing by 0.
    extended start = 0, second = 0;
    int count = 0;
    ChooseAxisScale(0, 0, std::max<extended>(1, rtl::Round(peak)), start, second, count);
    const extended top = start + count * (second - start);
    return top > 0 ? top : 1;
}

// The chart of both pages: white, legend, the density axes. `middle`: the vertical axis stands
// at theta = 0 in the middle (the two-sided page).
void Chart(tcanvas& c, int W, int H, t_assen& assen, extended lo, int ticks, bool middle, extended top) {
    const int h = c.TextHeight("h");
    t_as& ha = assen.horizontalaxis;
    t_as& va = assen.verticalaxis;
    ha.horizontal = true;
    ha.fixedticks = true;
    ha.tickcount = ticks;
    ha.minimum = lo;
    ha.maximum = 0.3L;
    ha.x1 = 6 * h;
    ha.x2 = W - 3 * h;
    // The density chart ends a little above half the height, which leaves the lower half free for
    // the loss panel that hangs 4 text heights below this row.
    ha.y1 = ha.y2 = H / 2 - 2 * h;
    va.horizontal = false;
    va.fixedticks = true;
    va.tickcount = 5;
    va.minimum = 0;
    va.maximum = top;
    // The midpoint of the columns is theta = 0 only because the two-sided page passes lo = -0.3
    // against the fixed maximum of 0.3.
    va.x1 = va.x2 = middle ? (ha.x1 + ha.x2) / 2 : 4 * h;
    va.y1 = 2 * h;
    va.y2 = ha.y1;
    c.Pen = tpen{};
    DrawAxisText(ha, c, true, true, "Shortage of paint");
    DrawAxisText(va, c, true, true, "probability density function");
    c.Font = tfont{};
}

// The x marker: a line across the axis, a triangle below it and the symbol beside it.
int XMarker(tcanvas& c, const t_as& ha, extended xbar, int h) {
    const int x = ClampToPixel(Px(ha, xbar));
    c.Pen = tpen{};
    c.Pen.Width = 2;
    DecisionpageLine(c, x, ha.y1 - h, x, ha.y1 + h);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    const TPoint p[3] = {{x - h, ha.y1}, {x + h, ha.y1}, {x, ha.y1 + 2 * h}};
    c.Polygon(p);
    c.Brush.Style = bsClear;
    int out = 0;
    DrawSymbolText(x + h + 2, ha.y1 + h / 2, c, out, "{\\bar x}");
    return x;
}

void Polyline(tcanvas& c, const std::vector<TPoint>& p, TColor colour) {
    c.Pen.Color = colour;
    if (p.size() > 1) c.Polyline(p);
}

// The fill under a curve between two points of it, down (or up) to the row `base`.
void Slice(tcanvas& c, TPoint a, TPoint b, int base, TColor colour) {
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    // The two outer corners share the row base, so the same polygon works for a slice standing on
    // the density axis and for one hanging below the loss axis.
    const TPoint q[4] = {{a.X, base}, a, b, {b.X, base}};
    c.Polygon(q);
    c.Brush.Style = bsClear;
}

// The lower panel's axis (0 to -12 million) at the left of the chart.
void LossAxis(tcanvas& c, t_assen& assen, int x, int axisrow, int bottom) {
    t_as la;
    la.horizontal = false;
    la.fixedticks = true;
    la.tickcount = 6;
    // The minimum is -12 and the maximum 0, with y1 at the axis row and y2 at the bottom. These
    // limits must agree with the divisor 12 in the ly lambdas and in tdecisionpicture::LossAt, or
    // curves, ticks and mouse would disagree.
    la.minimum = -12;
    la.maximum = 0;
    la.x1 = la.x2 = x;
    la.y1 = axisrow;
    la.y2 = bottom;
    c.Pen = tpen{};
    DrawAxisText(la, c, true, true, "millions");
    c.Font = tfont{};
    (void)assen;
}

// The loss curve's value at the observed mean, between the two table points around it.
extended Interpolated(const std::vector<extended>& vv, extended j) {
    // The lower index stops at 199 so that j0 + 1 stays within the table's last point, 200. A mean
    // of 0.05 on the one-sided page gives j = 33.33, so the result is vv[33] plus a third of the
    // step to vv[34]. At j = 200 the fraction t becomes 1 and the result is vv[200] itself.
    const int j0 = std::clamp(int(std::floor(j)), 0, 199);
    const extended t = j - j0;
    return vv[size_t(j0)] + t * (vv[size_t(j0 + 1)] - vv[size_t(j0)]);
}

// The symbol x with its bar, then the rest, 12 pixels above a point.
void Label(tcanvas& c, int x, int y, const std::string& before, const std::string& after) {
    int out = 0;
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    // Kept inside the picture when its point lies near the right edge.
    x = std::max(0, std::min(x, c.Width() - c.TextWidth(before + "x" + after) - 4));
    DrawSymbolText(x, y - 12 - c.TextHeight("h"), c, out, before + "{\\bar x}" + after);
}

// Where the density chart stands, for the mouse.
void Placed(tdecisionpicture& pic, const t_assen& assen) {
    const t_as& ha = assen.horizontalaxis;
    pic.left = ha.x1;
    pic.right = ha.x2;
    pic.axisy = ha.y1;
    pic.top = assen.verticalaxis.y1;
    pic.maximum = assen.verticalaxis.maximum;
    // Pixels for one unit of theta, the slope of Px, so a mouse column can be converted back
    // without the axis record.
    pic.pixelsperunit = (ha.x2 - ha.x1) / (ha.maximum - ha.minimum);
    pic.drawn = true;
}

// The expected loss per sample mean with its value at the observed one (a square on a line from
// the axis), and the cumulative loss at the observed mean; each labelled at its point number.
void LossCurves(tcanvas& c, const tdecisionpicture& pic, const std::vector<TPoint>& expected,
                const std::vector<TPoint>& cumulative, int ex, int ey, int expectedlabel, int cumulativelabel,
                const std::string& before, const std::string& after) {
    c.Pen.Width = 2;
    Polyline(c, expected, clBlue);
    // Label numbers count points from 1, hence the - 1. The vectors must hold at least that many
    // points; both pages pass 200 points and labels of at most 180.
    Label(c, expected[size_t(expectedlabel - 1)].X, expected[size_t(expectedlabel - 1)].Y, "E(Loss | ", ")");
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
    DecisionpageLine(c, ex, pic.lossaxis, ex, ey);
    c.Brush.Color = clBlue;
    c.Brush.Style = bsSolid;
    c.Rectangle(ex - 2, ey - 2, ex + 2, ey + 2);
    c.Brush.Style = bsClear;
    c.Pen.Width = 2;
    Polyline(c, cumulative, clBlue);
    Label(c, cumulative[size_t(cumulativelabel - 1)].X, cumulative[size_t(cumulativelabel - 1)].Y, before, after);
}

}  // namespace

// ------------------------------------------------------------------------------ one-sided
void tdecisionmodel::PosteriorGrid(extended x) {
    // Evaluates prior times likelihood on the grid and scales the result to a density. It changes
    // the shared normal's mean and leaves it at x, and it uses the spread in real2 as it stands,
    // so that must be set beforehand. The grid runs to 300 x 0.0015 = 0.45, beyond the drawn 0.3,
    // so that posterior mass to the right of the chart still counts.
    datanormaal->real1 = x;
    extended Z = 0;
    for (int i = 0; i < DecisionPosteriorPoints; ++i) {
        const extended t = i * DecisionStep;
        post[size_t(i)] = expprior->Density(t) * datanormaal->Density(t);
        Z += post[size_t(i)];
    }
    // 0.3 / 200 equals DecisionStep, so b is the area under the products and the scaled values
    // times the step add up to 1. If every product underflows to 0, the posterior becomes all
    // zeros instead of a division by 0.
    const extended b = Z * 0.3L / 200;
    for (extended& p : post) p = b > 0 ? p / b : 0;
}

// A Riemann sum of the loss against the current post array, so PosteriorGrid must have run for the
// wanted mean. The result is zero or negative for a positive a: losses are kept as negative
// millions in this code.
extended tdecisionmodel::ExpectedLoss(extended a) const {
    extended s = 0;
    for (int i = 0; i < DecisionPosteriorPoints; ++i) {
        const extended t = i * DecisionStep;
        s += -a * t * t * post[size_t(i)] * DecisionStep;
    }
    return s;
}

// Runs a full posterior for 201 sample means, about 60,000 density pairs, which is why the pages
// keep the table between drawings. Afterwards post and the normal's mean belong to the last mean,
// 0.3, and not to the observed one.
void tdecisionmodel::ExpectedLossTable(extended a, std::vector<extended>& vv) {
    vv.resize(std::max<size_t>(vv.size(), 204));
    for (int j = 0; j <= 200; ++j) {
        PosteriorGrid(j * DecisionStep);
        vv[size_t(j)] = ExpectedLoss(a);
    }
}

tdecisionpicture DrawDecisionPage(const tdecisioninput& in, tdecisionmodel& model, std::vector<extended>& vv,
                                  bool& herberekenen, t_assen& assen, tbitmap& bitmap) {
    tdecisionpicture pic;
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    const int h = StartBayesPicture(c, assen, W, H, true);
    model.expprior->real1 = 1 / in.m;
    pic.xbar = std::clamp<extended>(in.xbar, -0.3L, 0.3L);
    // Standard error of the mean: s = 0.1 and n = 6 give about 0.041. The count n must be
    // positive.
    const extended se = in.s / std::sqrt(in.n);
    model.datanormaal->real1 = pic.xbar;
    model.datanormaal->real2 = se;

    // With the flag off the table from an earlier call is used unchanged, so the first call needs
    // it on; the cost panel reads entries up to 200 without checking the size.
    if (herberekenen) {
        model.ExpectedLossTable(in.a, vv);
        herberekenen = false;
    }
    // Has to follow the table, which leaves post filled for another mean. It also puts the
    // normal's mean back to the observed value before the likelihood curve is drawn from it.
    model.PosteriorGrid(pic.xbar);
    // The likelihood's peak (0.4 / SE) belongs on the axis with the others.
    extended peak = std::max(0.4L / se, 1 / in.m);
    for (extended p : model.post) peak = std::max(peak, p);
    Chart(c, W, H, assen, 0, 5, false, DensityTop(peak));
    const t_as& ha = assen.horizontalaxis;
    const t_as& va = assen.verticalaxis;
    Placed(pic, assen);

    c.Pen.Width = 2;
    assen.DrawDensityCurve(*model.expprior, clRed);
    assen.DrawDensityCurve(*model.datanormaal, clLime);
    std::vector<TPoint> curve;
    for (int i = 0; i <= 200; ++i)
        curve.push_back({ClampToPixel(Px(ha, i * DecisionStep)), ClampToPixel(Py(va, ha, model.post[size_t(i)]))});
    Polyline(c, curve, clBlue);
    // Step stap covers the strip between grid points stap - 1 and stap, and this curve has a point
    // for theta = 0 at index 0. The upper limit is the curve's last index; the idle value -1 draws
    // nothing.
    if (in.stap > 0 && in.stap <= 200)
        Slice(c, curve[size_t(in.stap - 1)], curve[size_t(in.stap)], ha.y1, clBlue);
    pic.xcolumn = XMarker(c, ha, pic.xbar, h);

    // Sums up to theta = 0.3, the right end of the chart, while ExpectedLoss goes on to 0.45. The
    // two can therefore differ when the posterior has a long tail. Starting at 1 loses nothing,
    // since the loss at 0 is 0.
    extended C = 0;
    for (int i = 1; i <= 200; ++i) {
        const extended t = i * DecisionStep;
        C += -in.a * t * t * model.post[size_t(i)] * DecisionStep;
    }
    pic.cumulative = C;
    pic.expectedloss = "Expected loss " + FormatReal(-1, C);
    // Without the cost panel the picture goes back with lower false and its handle positions at 0,
    // so a caller should test lower before using them.
    if (!in.costs) return pic;

    pic.lower = true;
    pic.lossaxis = ha.y1 + 4 * h;
    pic.lossbottom = H - 2 * h;
    // Maps 0 to the axis row and -12 to the bottom, so -6 lies halfway. It reads the two rows
    // through the reference to pic, which is why they are assigned first. LossAt is the inverse.
    auto ly = [&](extended v) { return ClampToPixel(pic.lossaxis + (-v / 12) * (pic.lossbottom - pic.lossaxis)); };
    c.Pen = tpen{};
    DecisionpageLine(c, ha.x1, pic.lossaxis, ha.x2, pic.lossaxis);
    // Losses beyond -12 million leave the panel.
    c.SetClipRect(Rect(0, pic.lossaxis - 2 * h, W, pic.lossbottom + 1));
    std::vector<TPoint> loss, expected, cumulative;
    extended cum = 0;
    for (int i = 1; i <= 200; ++i) {
        const extended t = i * DecisionStep;
        const int x = ClampToPixel(Px(ha, t));
        loss.push_back({x, ly(-in.a * t * t)});
        expected.push_back({x, ly(vv[size_t(i)])});
        cum += -in.a * t * t * model.post[size_t(i)] * DecisionStep;
        cumulative.push_back({x, ly(cum)});
    }
    c.Pen.Width = 2;
    Polyline(c, loss, clBlack);
    // The vector starts at i = 1, so index 39 is theta = 40 x 0.0015 = 0.06. With a = 500 the
    // handle sits at -500 x 0.0036 = -1.8 million. Code that turns a dragged handle back into a
    // must use the same theta.
    pic.handlex = loss[39].X;
    pic.handley = loss[39].Y;
    c.Pen.Width = 1;
    c.Brush.Style = bsClear;
    c.Ellipse(pic.handlex - 5, pic.handley - 5, pic.handlex + 6, pic.handley + 6);
    c.Font.Color = clBlack;
    c.TextOut(loss[79].X + 4, loss[79].Y, "Loss function");
    // This vector has no point for theta = 0, so its indices are one lower than those of the
    // posterior curve. The strip of step stap runs from stap - 2 to stap - 1, and step 1 has no
    // left point to start from.
    if (in.stap > 1 && in.stap <= 200)
        Slice(c, loss[size_t(in.stap - 2)], loss[size_t(in.stap - 1)], pic.lossaxis, clBlack);
    LossCurves(c, pic, expected, cumulative, ClampToPixel(Px(ha, pic.xbar)), ly(Interpolated(vv, pic.xbar / DecisionStep)),
               80, 160, "Cumulative loss: E(Loss | ", "=" + in.xtext + ")");
    c.ResetClip();
    LossAxis(c, assen, va.x1, pic.lossaxis, pic.lossbottom);
    c.Pen = tpen{};
    c.Brush = tbrush{};
    return pic;
}

// ------------------------------------------------------------------------------ two-sided
void ttwosidedmodel::SetPrior(extended m1, extended m2) {
    // Each side is weighted by its own mean, which makes both halves meet at theta = 0: wL / m1
    // and wR / m2 both equal 1 / (m1 + m2). For m1 = 0.1 and m2 = 0.08 the weights are 0.556 and
    // 0.444 and the common height is 5.56. The weights add up to 1, so the joined curve is a
    // density.
    expprior2->real1 = 1 / m1;
    expprior->real1 = 1 / m2;
    wL = m1 / (m1 + m2);
    wR = m2 / (m1 + m2);
}

// The left exponential is defined for positive arguments, so a negative theta is mirrored before
// the lookup.
extended ttwosidedmodel::Prior(extended theta) const {
    return theta < 0 ? wL * expprior2->Density(-theta) : wR * expprior->Density(theta);
}

// Both arrays start at theta = 0 and run outward to 0.6 on their side. The centre occurs in both,
// so Z takes it from the left array only. When they are joined, left[i] goes to index 200 - i and
// right[j] to 200 + j; index 200 is written twice and keeps the right-hand value.
void ttwosidedmodel::PosteriorGrid(extended x) {
    datanormaal->real1 = x;
    std::array<extended, 201> left{}, right{};
    extended Z = 0;
    for (int i = 0; i <= 200; ++i) {
        left[size_t(i)] = wL * expprior2->Density(i * TwoSidedStep) * datanormaal->Density(-i * TwoSidedStep);
        right[size_t(i)] = wR * expprior->Density(i * TwoSidedStep) * datanormaal->Density(i * TwoSidedStep);
        Z += left[size_t(i)] + (i > 0 ? right[size_t(i)] : 0);
    }
    const extended b = Z * TwoSidedStep;
    for (int i = 0; i <= 200; ++i) post[size_t(200 - i)] = b > 0 ? left[size_t(i)] / b : 0;
    for (int j = 0; j <= 200; ++j) post[size_t(200 + j)] = b > 0 ? right[size_t(j)] / b : 0;
}

// The offset of q puts theta = 0 at q = 100, so q = -100 is -0.6 and q = 300 is 0.6. To the left
// al * t is already negative, so both branches return a loss as a negative amount.
extended ttwosidedmodel::ExpectedLoss(extended aq, extended al) const {
    extended s = 0;
    for (int q = -100; q <= 300; ++q) {
        const extended t = (q - 100) * TwoSidedStep;
        const extended L = t >= 0 ? -aq * t * t : al * t;
        s += L * Post(q) * TwoSidedStep;
    }
    return s;
}

// Entry j belongs to the mean -0.3 + j x 0.003, so entry 100 is a mean of 0, where
// CriticalBoundaries starts its search. As on the first page, post is left filled for the last
// mean.
void ttwosidedmodel::ExpectedLossTable(extended aq, extended al, std::vector<extended>& vv) {
    vv.resize(std::max<size_t>(vv.size(), 204));
    for (int j = 0; j <= 200; ++j) {
        PosteriorGrid(-0.3L + j * TwoSidedStep);
        vv[size_t(j)] = ExpectedLoss(aq, al);
    }
}

tboundaries CriticalBoundaries(const std::vector<extended>& vv, extended C, extended se) {
    tboundaries b{MissingReal, MissingReal, MissingReal, MissingReal, false};
    // Losses are negative, so closing is cheaper once the table falls below -C. If that already
    // holds at a mean of 0, or is exactly level there, no boundary is searched and the four values
    // stay missing. Past this test vv[100] lies above -C, so neither loop can stop at 100, and the
    // neighbour towards the centre exists.
    if (!(vv[100] > -C)) {
        b.closingcheaper = true;
        return b;
    }
    for (int k = 100; k >= 0; --k) {
        if (vv[size_t(k)] < -C) {
            // Linear interpolation between the first entry below -C and its neighbour nearer 0,
            // which is not below it, so the divisor is positive. With C = 5, vv[60] = -5.2 and
            // vv[61] = -4.8 the crossing is at 60.5, a mean of -0.1185.
            b.grenslinks = -0.3L + TwoSidedStep * (k + (-C - vv[size_t(k)]) / (vv[size_t(k + 1)] - vv[size_t(k)]));
            b.alfalinks = 1 - NormalUpperTail(b.grenslinks / se);
            break;
        }
    }
    for (int k = 100; k <= 200; ++k) {
        if (vv[size_t(k)] < -C) {
            b.grensrechts =
                -0.3L + TwoSidedStep * ((k - 1) + (-C - vv[size_t(k - 1)]) / (vv[size_t(k)] - vv[size_t(k - 1)]));
            // The chance of a mean beyond the boundary when theta is 0. The left side takes 1
            // minus the upper tail because its region lies below the boundary.
            b.alfarechts = NormalUpperTail(b.grensrechts / se);
            break;
        }
    }
    return b;
}

// A mean exactly on a boundary counts as rejected. The missing value is tested before the
// comparison because it is a marker and must not be compared as a number.
std::string Verdict(const tboundaries& b, extended xbar) {
    static const std::string rejected = "The null hypothesis is rejected.";
    static const std::string kept = "The null hypothesis is not rejected.";
    // Closing is the better decision for every mean.
    if (b.closingcheaper) return rejected;
    // A side without a boundary is a side on which continuing stays the better decision.
    if (b.grenslinks != MissingReal && xbar <= b.grenslinks) return rejected;
    if (b.grensrechts != MissingReal && xbar >= b.grensrechts) return rejected;
    return kept;
}

tdecisionpicture DrawTwoSidedPage(const ttwosidedinput& in, ttwosidedmodel& model, std::vector<extended>& vv,
                                  bool& herberekenen, tboundaries& boundaries, t_assen& assen, tbitmap& bitmap) {
    tdecisionpicture pic;
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    const int h = StartBayesPicture(c, assen, W, H, true);
    model.SetPrior(in.m1, in.m2);
    pic.xbar = std::clamp<extended>(in.xbar, -0.3L, 0.3L);
    const extended se = in.s / std::sqrt(in.n);
    model.datanormaal->real1 = pic.xbar;
    model.datanormaal->real2 = se;

    if (herberekenen) {
        model.ExpectedLossTable(in.aq, in.al, vv);
        herberekenen = false;
        // The boundaries are renewed together with the table. They also depend on C, which the
        // table does not, so a changed closure cost needs the flag as well.
        boundaries = CriticalBoundaries(vv, in.C, se);
    }
    model.PosteriorGrid(pic.xbar);
    // 1 / (m1 + m2) is the prior's height at 0, where its two halves meet, and 0.4 / se
    // approximates the top of the normal curve.
    extended peak = std::max(0.4L / se, 1 / (in.m1 + in.m2));
    for (int q = -100; q <= 300; ++q) peak = std::max(peak, model.Post(q));
    Chart(c, W, H, assen, -0.3L, 6, true, DensityTop(peak));
    const t_as& ha = assen.horizontalaxis;
    const t_as& va = assen.verticalaxis;
    Placed(pic, assen);

    c.Pen.Width = 2;
    // Two lines, drawn outward from theta = 0 to 0.3 on either side, meet at the same point and
    // keep the sharp peak there.
    for (int side : {-1, 1}) {
        std::vector<TPoint> prior;
        for (int i = 0; i <= 100; ++i) {
            const extended t = side * i * 0.003L;
            prior.push_back({ClampToPixel(Px(ha, t)), ClampToPixel(Py(va, ha, model.Prior(t)))});
        }
        Polyline(c, prior, clRed);
    }
    assen.DrawDensityCurve(*model.datanormaal, clLime);
    std::vector<TPoint> curve;
    for (int q = 0; q <= 200; ++q)
        curve.push_back({ClampToPixel(Px(ha, (q - 100) * TwoSidedStep)), ClampToPixel(Py(va, ha, model.Post(q)))});
    Polyline(c, curve, clBlue);
    pic.xcolumn = XMarker(c, ha, pic.xbar, h);

    auto L = [&](extended t) { return t >= 0 ? -in.aq * t * t : in.al * t; };
    extended C = 0;
    std::vector<extended> cums;
    for (int i = 1; i <= 200; ++i) {
        C += L((i - 100) * TwoSidedStep) * model.Post(i) * TwoSidedStep;
        // Entry i - 1 holds the running loss up to theta = (i - 100) x 0.003. The cumulative curve
        // below reads cums[j - 1] at the same column, so both loops must start at 1.
        cums.push_back(C);
    }
    pic.cumulative = C;
    pic.expectedloss = "Expected loss " + FormatReal(-1, C);
    if (in.costs) {
        pic.lower = true;
        pic.lossaxis = ha.y1 + 4 * h;
        pic.lossbottom = H - 2 * h;
        auto ly = [&](extended v) { return ClampToPixel(pic.lossaxis + (-v / 12) * (pic.lossbottom - pic.lossaxis)); };
        c.Pen = tpen{};
        DecisionpageLine(c, ha.x1, pic.lossaxis, ha.x2, pic.lossaxis);
        c.SetClipRect(Rect(0, pic.lossaxis - 2 * h, W, pic.lossbottom + 1));
        std::vector<TPoint> loss;
        for (int k = 1; k <= 100; ++k) loss.push_back({ClampToPixel(Px(ha, k * TwoSidedStep)), ly(L(k * TwoSidedStep))});
        c.Pen.Width = 2;
        Polyline(c, loss, clBlack);
        const int x0 = ClampToPixel(Px(ha, 0));
        // The loss is linear on this side, so two end points are enough. With al = 50 the far end
        // is at -15 million, and the clip rectangle cuts it off below -12.
        DecisionpageLine(c, x0, pic.lossaxis, ClampToPixel(Px(ha, -0.3L)), ly(-0.3L * in.al));
        c.Pen.Width = 1;
        c.Brush.Style = bsClear;
        // Index 32 is k = 33, theta = 0.099, while the linear handle stands at exactly -0.1. With
        // the default costs they lie at about -4.9 and -5 million.
        pic.handlex = loss[32].X;
        pic.handley = loss[32].Y;
        c.Ellipse(pic.handlex - 5, pic.handley - 5, pic.handlex + 6, pic.handley + 6);
        pic.linearx = ClampToPixel(Px(ha, -0.1L));
        pic.lineary = ly(-0.1L * in.al);
        c.Ellipse(pic.linearx - 5, pic.lineary - 5, pic.linearx + 6, pic.lineary + 6);
        c.Font.Color = clBlack;
        c.TextOut(loss[49].X + 4, loss[49].Y, "Loss function");

        std::vector<TPoint> expected, cumulative;
        for (int j = 1; j <= 200; ++j) {
            const int x = ClampToPixel(Px(ha, -0.3L + j * TwoSidedStep));
            expected.push_back({x, ly(vv[size_t(j)])});
            cumulative.push_back({x, ly(cums[size_t(j - 1)])});
        }
        LossCurves(c, pic, expected, cumulative, ClampToPixel(Px(ha, pic.xbar)),
                   ly(Interpolated(vv, (pic.xbar + 0.3L) / TwoSidedStep)), 150, 180, "Cumulative loss : E(Loss | ",
                   "= " + in.xtext + ")");
        // The closure costs, with their handle right of the chart.
        pic.closurey = ly(-in.C);
        pic.closurex = (ha.x2 + W) / 2;
        c.Pen = tpen{};
        DecisionpageLine(c, ha.x1, pic.closurey, W, pic.closurey);
        c.Ellipse(pic.closurex - 5, pic.closurey - 5, pic.closurex + 6, pic.closurey + 6);
        c.ResetClip();
        // The density axis stands in the middle here, so the loss axis gets its own column at the
        // left. It is drawn after the clip is lifted, since its text may reach outside the panel.
        LossAxis(c, assen, 4 * h, pic.lossaxis, pic.lossbottom);
    }
    c.Pen = tpen{};
    c.Brush = tbrush{};
    return pic;
}

std::vector<std::string> DrawClassicalPanel(const tboundaries& b, extended xbar, extended se, t_assen& assen2,
                                            tbitmap& bitmap, const tclassicalstyle& style) {
    std::vector<std::string> lines;
    tcanvas& c = bitmap.Canvas();
    // The distribution is drawn through the axes record, which therefore has to point at this
    // bitmap's canvas first.
    assen2.canvas = &c;
    const int W = bitmap.Width(), H = bitmap.Height();
    c.Font = tfont{};
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, W, H));
    c.Brush.Style = bsClear;
    const int h = c.TextHeight("h");
    // Undefined boundaries and tail probabilities carry MissingReal; this test keeps that marker
    // out of the texts and the drawing.
    auto defined = [](extended v) { return v != MissingReal; };
    const std::string texts[4] = {
        "H{\\sub 0} : {\\mu } = 0", "H{\\sub 1} : {\\mu } <> 0",
        "{\\alfa }{\\sub L} = " + (defined(b.alfalinks) ? FormatRealTrim(5, b.alfalinks) : std::string("Not defined")),
        "{\\alfa }{\\sub R} = " + (defined(b.alfarechts) ? FormatRealTrim(5, b.alfarechts) : std::string("Not defined"))};
    int y = h / 2;
    for (const std::string& t : texts) {
        int out = 0;
        DrawSymbolText(style.indent, y, c, out, t);
        lines.push_back(t);
        y += h;
    }
    t_as& ha = assen2.horizontalaxis;
    t_as& va = assen2.verticalaxis;
    ha.horizontal = true;
    ha.fixedticks = true;
    ha.tickcount = 6;
    ha.minimum = -0.3L;
    ha.maximum = 0.3L;
    ha.x1 = h;
    ha.x2 = W - h;
    // y now stands below the four formula lines, so the chart moves with the text height, and the
    // closing lines start 2 text heights under its axis.
    ha.y1 = ha.y2 = y + 10 * h;
    va.horizontal = false;
    va.minimum = 0;
    va.maximum = 0;
    va.x1 = va.x2 = (ha.x1 + ha.x2) / 2;
    va.y1 = y + h;
    va.y2 = ha.y1;
    DrawAxisText(ha, c, true, true, "");
    c.Font = tfont{};
    tverdeling null;
    null.kind = distkind::Normal;
    null.real1 = 0;
    // The null distribution is centred on 0 with the standard error as its spread, the same se
    // that CriticalBoundaries used. A different one would make the curve disagree with the printed
    // tail probabilities.
    null.real2 = se;
    c.Pen.Width = 1;
    DrawDistribution(assen2, null, clBlack);
    c.Pen.Color = style.boundary;
    c.Pen.Width = 2;
    for (extended g : {b.grenslinks, b.grensrechts}) {
        if (!defined(g) || g < ha.minimum || g > ha.maximum) continue;
        const int x = ClampToPixel(Px(ha, g));
        DecisionpageLine(c, x, ha.y1, x, ha.y1 - h);
    }
    c.Pen = tpen{};
    y = ha.y1 + 2 * h;
    const std::string more[3] = {
        "Left critical boundary " + (defined(b.grenslinks) ? FormatRealTrim(4, b.grenslinks) : std::string("Not defined")),
        "Right critical boundary " +
            (defined(b.grensrechts) ? FormatRealTrim(4, b.grensrechts) : std::string("Not defined")),
        Verdict(b, xbar)};
    c.Brush.Style = bsClear;
    for (const std::string& t : more) {
        c.TextOut(0, y, t);
        lines.push_back(t);
        y += h;
    }
    c.Brush = tbrush{};
    return lines;
}

}  // namespace stats
