/*
 * Computes and draws control charts: subgroup means or ranges, and counts or proportions per case.
 * Build gathers the statistics from the selected cases and calls Restore, which copies them into
 * the values in use; Limits derives the control lines and the vertical range from those.
 * XbarPicture and PcPicture turn either chart into the same plain picture record, and
 * DrawControlChart draws that without knowing the kind of chart. Limits is computed afresh on each
 * call, so a changed alpha or specified value shows in the next picture.
 */
#include "stats/charts/controlchart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"
#include "stats/draw/pointmark.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

// Indexed by subgroup size minus SmallestSubgroup. If the bounds grow, both tables must grow too:
// std::array silently fills missing entries with zeros, and Limits divides by d2.
const std::array<extended, LargestSubgroup - SmallestSubgroup + 1> RangeD2 = {
    1.128L, 1.693L, 2.059L, 2.326L, 2.534L, 2.704L, 2.847L, 2.970L, 3.078L, 3.173L, 3.258L, 3.336L,
    3.407L, 3.472L, 3.532L, 3.588L, 3.640L, 3.689L, 3.735L, 3.778L, 3.819L, 3.858L, 3.895L, 3.931L};
const std::array<extended, LargestSubgroup - SmallestSubgroup + 1> RangeD3 = {
    0.853L, 0.888L, 0.880L, 0.864L, 0.848L, 0.833L, 0.820L, 0.808L, 0.797L, 0.787L, 0.778L, 0.770L,
    0.763L, 0.756L, 0.750L, 0.744L, 0.739L, 0.734L, 0.729L, 0.724L, 0.720L, 0.716L, 0.712L, 0.708L};

const std::array<extended, 5> ConfidenceLevels = {0.95L, 0.99L, 0.999L, 0.9999L, 0.99999L};

// On false the outputs keep their old values, so callers set them beforehand.
bool RangeConstants(int n, extended& d2, extended& d3)
{
    if (n < SmallestSubgroup || n > LargestSubgroup) return false;
    d2 = RangeD2[size_t(n - SmallestSubgroup)];
    d3 = RangeD3[size_t(n - SmallestSubgroup)];
    return true;
}

// Makes sure that top lies above bottom, as the axis scaling needs. Equal ends 40 and 40 become 38
// and 42, two zeros become -0.5 and 0.5, and a range that is already in order stays as it is.
// Reversed ends are swapped and widened as well.
void WidenEmptyRange(extended& bottom, extended& top)
{
    // Tested as double, so a value too large for a double also counts as infinite and gives the
    // range 0 to 1.
    if (!std::isfinite(double(bottom)) || !std::isfinite(double(top))) {
        bottom = 0;
        top = 1;
        return;
    }
    if (top > bottom) return;
    if (top < bottom) std::swap(top, bottom);
    extended half = std::max(std::fabs(bottom), std::fabs(top)) * 0.05L;
    if (!(half > 0)) half = 0.5L;
    bottom -= half;
    top += half;
}

namespace {

// The inverse normal at alpha; negative for every confidence level above one half.
extended Zeta(extended alpha)
{
    // Written so that NaN fails the test too. The fallback 0.001 gives a quantile of about -3.09.
    if (!(alpha > 0 && alpha < 1)) alpha = 0.001L;
    return NormalQuantile(alpha);
}

// Decimals an axis shows for a variable: none for integer and label variables.
int AxisDecimals(const tvariabele* v)
{
    // Without a variable the axis shows case positions, which are whole numbers.
    if (!v || v->kind == KindInteger || v->kind == KindLabels) return 0;
    return VariableDecimals(*v);
}

}  // namespace

void DrawPointCircles(canvas::tcanvas& c, const std::vector<canvas::TPoint>& points)
{
    // The clear brush keeps the joining lines visible inside the circles; the caller's brush is
    // put back afterwards.
    const canvas::tbrush brush = c.Brush;
    c.Brush.Style = canvas::bsClear;
    DrawPointMarks(c, points, 4, [](canvas::tcanvas& s, int x, int y) { s.Ellipse(x - 3, y - 3, x + 4, y + 4); });
    c.Brush = brush;
}

// ------------------------------------------------------------------------ X-bar and R chart
txbarchart::tresult txbarchart::Build(const tsetup& dataset, const tvariabele* order,
                                      const std::vector<const tvariabele*>& variables)
{
    // Each selected case is one subgroup and its values over the given variables are the
    // measurements. The sums are gathered in one pass, and the sort by order value follows only
    // when the statistics turn out usable.
    subgroups.clear();
    subgroups.reserve(size_t(dataset.cases->Count()));
    decimals = 0;
    for (const tvariabele* v : variables) decimals = std::max(decimals, VariableDecimals(*v));
    int place = 0;
    for (const tpersoon& c : *dataset.cases) {
        // Counted before the selection test, so a case keeps its position in the whole data set
        // when others are left out.
        ++place;
        if (!c.selected()) continue;
        extended ordervalue = place;
        if (order && !GetCaseValue(dataset, *order, c, ordervalue)) continue;
        if (ordervalue == MissingReal) continue;
        tscpobject group;
        group.order = ordervalue;
        bool complete = true;
        for (const tvariabele* v : variables) {
            extended x = MissingReal;
            if (!GetCaseValue(dataset, *v, c, x) || x == MissingReal) {
                // One missing value drops the whole case. Every subgroup kept thus has the same
                // number of values, which lets a single subgroup size serve for the range
                // constants.
                complete = false;
                break;
            }
            ++group.count;
            group.sum += x;
            group.sumsquares += x * x;
            group.minimum = std::min(group.minimum, x);
            group.maximum = std::max(group.maximum, x);
        }
        if (complete) subgroups.push_back(group);
    }
    const int k = int(subgroups.size());
    // At least three subgroups are needed. This return leaves the mean, the deviation and the
    // values in use as they were.
    if (k <= 2) return NotEnoughObservations;
    extended summeans = 0, sumsquaredmeans = 0, sumranges = 0;
    for (tscpobject& g : subgroups) {
        // Only an empty variable list gives a count of zero; skipping it avoids a division by
        // zero.
        if (g.count <= 0) continue;
        g.mean = g.sum / g.count;
        summeans += g.mean;
        sumsquaredmeans += g.mean * g.mean;
        sumranges += g.maximum - g.minimum;
    }
    meanrange = sumranges / k;
    // This is the deviation of the subgroup means, not of the single values, so Limits applies it
    // without dividing by the root of the subgroup size.
    sd = SampleSD(k, sumsquaredmeans, summeans);
    grandmean = summeans / k;
    // The negated comparison also rejects NaN.
    if (!(sd > 0) || sd == MissingReal) return VarianceTooSmall;
    // Subgroups with equal order values keep their case order, and the first and last now give the
    // ends of the horizontal axis.
    std::stable_sort(subgroups.begin(), subgroups.end(),
                     [](const tscpobject& a, const tscpobject& b) { return a.order < b.order; });
    horizontalmin = subgroups.front().order;
    horizontalmax = subgroups.back().order;
    alpha = 0.001L;
    Restore();
    return Ready;
}

bool txbarchart::RChartPossible() const
{
    extended d2 = 0, d3 = 0;
    return RangeConstants(SubgroupSize(), d2, d3);
}

// Puts the computed values back in use. Limits draws its lines from these copies, while the
// vertical range of the means chart stays based on grandmean and sd.
void txbarchart::Restore()
{
    specifiedmean = grandmean;
    specifiedsd = sd;
    rangeinuse = meanrange;
}

tcontrollimits txbarchart::Limits() const
{
    // z is negative for a small alpha, which is why the lower limits add it and the upper limits
    // subtract it.
    const extended z = Zeta(alpha);
    tcontrollimits l;
    if (rchart) {
        extended d2 = 0, d3 = 0;
        if (!RangeConstants(SubgroupSize(), d2, d3)) {
            // No constants for this subgroup size: the centre line alone.
            d3 = 0;
            // With d3 zero both factors are 1 and both limits fall on the centre line. A mean
            // range of 4 then gives an axis from 3.8 to 4.2 through WidenEmptyRange.
            d2 = 1;
        }
        // With d2 2.326, d3 0.864 and z -3.09 the factors are -0.148 and 2.148. The lower one
        // becomes 0 because a range cannot be negative, so a mean range of 10 gets the limits 0
        // and about 21.5.
        extended lowerfactor = 1 + z * d3 / d2;
        if (lowerfactor < 0) lowerfactor = 0;
        const extended upperfactor = 1 - z * d3 / d2;
        l.centre = rangeinuse;
        l.lower = lowerfactor * rangeinuse;
        l.upper = upperfactor * rangeinuse;
        const extended span = l.upper - l.lower;
        l.bottom = l.lower - 0.05L * span;
        if (l.bottom <= 0) l.bottom = 0;
        l.top = l.upper + 0.05L * span;
    } else {
        l.centre = specifiedmean;
        // Subgroup means 10, 12 and 14 give a mean of 12 and a deviation of 2; at alpha 0.001 the
        // limits are about 5.82 and 18.18.
        l.lower = specifiedmean + z * specifiedsd;
        l.upper = specifiedmean - z * specifiedsd;
        // The axis covers five deviations around the computed mean and is stretched below only if
        // a specified mean or deviation pushes a limit outside it.
        l.bottom = grandmean - 5 * sd;
        l.top = grandmean + 5 * sd;
        if (l.bottom > l.lower) l.bottom = l.lower - 0.05L * (l.top - l.bottom);
        if (l.top < l.upper) l.top = l.upper + 0.05L * (l.top - l.bottom);
    }
    WidenEmptyRange(l.bottom, l.top);
    return l;
}

// ------------------------------------------------------------------------ p- and c-chart
bool tpcchart::Build(const tsetup& dataset, const tvariabele& variable, int inspectedcount, bool c)
{
    // At least 1, since the proportions are divided by it.
    inspected = std::max(1, inspectedcount);
    cchart = c;
    counts.clear();
    counts.reserve(size_t(dataset.cases->Count()));
    for (const tpersoon& cs : *dataset.cases) {
        if (!cs.selected()) continue;
        extended x = MissingReal;
        if (!GetCaseValue(dataset, variable, cs, x) || x == MissingReal) continue;
        counts.push_back(int32_t(rtl::Round(x)));
    }
    sum = 0;
    // Starts at the largest integer so that the first count replaces it; the maximum starts at 0
    // and therefore never falls below that.
    smallest = std::numeric_limits<int32_t>::max();
    largest = 0;
    for (int32_t n : counts) {
        sum += n;
        smallest = std::min(smallest, n);
        largest = std::max(largest, n);
    }
    // Returns before the mean is taken, which would divide by zero.
    if (counts.empty()) return false;
    // Counts 2, 4 and 6 with 50 inspected give a mean count of 4 and a mean proportion of 0.08.
    meancount = sum / extended(counts.size());
    meanproportion = meancount / inspected;
    Restore();
    alpha = 0.001L;
    horizontalmin = 1;
    horizontalmax = std::max(1, dataset.cases->Count());
    return true;
}

void tpcchart::Restore()
{
    specifiedcount = meancount;
    specifiedproportion = meanproportion;
}

tcontrollimits tpcchart::Limits() const
{
    const extended z = Zeta(alpha);
    tcontrollimits l;
    if (cchart) {
        const extended c = specifiedcount;
        // A specified count may be negative, and the root must not see that. For a count of 9 at
        // alpha 0.001 the limits are about -0.27, raised to 0 below, and 18.27.
        const extended root = std::sqrt(std::max<extended>(c, 0));
        l.centre = c;
        l.lower = c + z * root;
        l.upper = c - z * root;
        if (l.upper < 0) l.upper = 0;
        l.bottom = smallest;
        l.top = largest;
    } else {
        const extended p = specifiedproportion;
        // Only the deviation uses the clamped proportion; the centre line shows the value as
        // given. A proportion of 0.1 with 100 inspected has a root of 0.03 and limits of about
        // 0.007 and 0.193.
        const extended q = std::clamp<extended>(p, 0, 1);
        const extended root = std::sqrt(q * (1 - q) / inspected);
        l.centre = p;
        l.lower = p + z * root;
        l.upper = p - z * root;
        l.bottom = extended(smallest) / inspected;
        l.top = extended(largest) / inspected;
    }
    if (l.lower < 0) l.lower = 0;
    // Taken before either end moves, so both margins are a twentieth of the data's own range.
    // Counts from 2 to 14 with limits 0 and 18.27 give -0.6, cut to 0, and 18.87.
    const extended height = l.top - l.bottom;
    if (l.bottom > l.lower) l.bottom = l.lower - 0.05L * height;
    if (l.top < l.upper) l.top = l.upper + 0.05L * height;
    if (l.bottom < 0) l.bottom = 0;
    if (!cchart && l.top > 1) l.top = 1;
    WidenEmptyRange(l.bottom, l.top);
    return l;
}

// The summary is refreshed first because the maximum is read from it. A maximum below 1 or missing
// is refused, and a proportion chart also needs it below the number inspected: with 50 inspected,
// 49 passes and 50 does not.
bool PcChartVariablePossible(tsetup& dataset, tvariabele& variable, int inspected, bool cchart)
{
    UpdateVariableSummary(dataset, variable);
    const extended largest = VariableMaximum(variable);
    if (largest == MissingReal || largest == MissingInteger || !(largest >= 1)) return false;
    return cchart || largest < inspected;
}

// ------------------------------------------------------------------------ drawing
void ScaleControlAxis(t_as& axis, int decimals, extended lo, extended hi)
{
    WidenEmptyRange(lo, hi);
    extended start = 0, second = 0;
    int count = 0;
    ChooseAxisScale(decimals, lo, hi, start, second, count);
    extended step = second - start;
    // If no usable step comes back, the axis gets one single step over the whole range, so that
    // its maximum still lies above its minimum.
    if (count < 1 || !(step > 0) || !std::isfinite(double(step))) {
        start = lo;
        step = hi - lo;
        count = 1;
    }
    axis.fixedticks = true;
    axis.minimum = start;
    axis.maximum = start + count * step;
    axis.tickcount = count;
}

void DrawControlChart(canvas::tbitmap& bitmap, const tcontrolchartpicture& pic, t_as& horizontal, t_as& vertical)
{
    canvas::tcanvas& c = bitmap.Canvas();
    const int width = bitmap.Width(), height = bitmap.Height();
    c.Font = ChartFont();
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = 1;
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::TRect{0, 0, width, height});
    c.Font.Color = canvas::clBlack;

    const tcontrollimits& l = pic.limits;
    horizontal.horizontal = true;
    vertical.horizontal = false;
    // Both scales are set before the layout, because the left margin depends on the width of the
    // vertical axis labels.
    ScaleControlAxis(horizontal, pic.horizontaldecimals, pic.horizontalmin, pic.horizontalmax);
    ScaleControlAxis(vertical, pic.verticaldecimals, l.bottom, l.top);

    const int th = c.TextHeight("h");
    const int lineheight = c.GetTextMetrics().tmHeight;
    const int left = MeasureAxisText(vertical, c) + 2 * lineheight;
    // Keeps half the width of the largest order value free, so that a label centred on the right
    // end still fits.
    const int right = width - c.TextWidth(rtl::FloatToStr(pic.largestorder)) / 2 - 5;
    const int bottom = height - 4 * th;
    const int top = th;
    vertical.x1 = vertical.x2 = left;
    vertical.y1 = top;
    vertical.y2 = bottom;
    horizontal.x1 = left;
    horizontal.x2 = right;
    horizontal.y1 = horizontal.y2 = bottom;
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(vertical, c, true, true, "");
    DrawAxisText(horizontal, c, true, true, pic.horizontaltitle);
    c.Brush.Style = canvas::bsClear;
    DrawPanelRect(canvas::TRect{left, top, right, bottom}, c);

    // These read the pixel ends of the axes, so they may be used only after the layout above. The
    // clamp keeps far outlying values within what a pixel coordinate can hold.
    auto px = [&](extended v) { return ClampToPixel(horizontal.Pixel(v)); };
    auto py = [&](extended v) { return ClampToPixel(vertical.Pixel(v)); };
    // The joining lines first as one polyline, then the circles: both are black, so the order
    // does not change the picture, and the canvas keeps one way of drawing for each.
    c.Pen.Color = canvas::clBlack;
    std::vector<canvas::TPoint> points;
    points.reserve(pic.points.size());
    for (const auto& [hx, vy] : pic.points) points.push_back(canvas::TPoint{px(hx), py(vy)});
    c.Polyline(points);
    DrawPointCircles(c, points);

    c.Pen.Color = canvas::clRed;
    auto line = [&](extended value, const char* prefix) {
        const int y = py(value);
        c.MoveTo(left, y);
        c.LineTo(right, y);
        // The label sits one text height above its line and ends five pixels before the right
        // edge.
        const std::string text = prefix + rtl::Format(pic.labelformat, {value});
        c.TextOut(right - 5 - c.TextWidth(text), y - th, text);
    };
    line(l.upper, "ucl = ");
    line(l.lower, "lcl = ");
    // Drawn last, so the centre line's label lies over the others where the lines coincide.
    line(l.centre, "cl = ");
    c.Pen.Color = canvas::clBlack;
}

tcontrolchartpicture XbarPicture(const txbarchart& chart, const tvariabele* order, const tvariabele* first)
{
    tcontrolchartpicture p;
    p.points.reserve(chart.subgroups.size());
    // The ranges chart and the means chart share the subgroups; rchart picks the value here and
    // the matching lines in Limits, so points and limits always belong together.
    for (const tscpobject& g : chart.subgroups)
        p.points.emplace_back(g.order, chart.rchart ? g.maximum - g.minimum : g.mean);
    p.limits = chart.Limits();
    p.horizontalmin = chart.horizontalmin;
    p.horizontalmax = chart.horizontalmax;
    p.horizontaldecimals = AxisDecimals(order);
    p.verticaldecimals = AxisDecimals(first);
    p.horizontaltitle = order ? order->name : std::string();
    p.largestorder = chart.horizontalmax;
    p.labelformat = "%f";
    return p;
}

tcontrolchartpicture PcPicture(const tpcchart& chart, const tvariabele& variable)
{
    tcontrolchartpicture p;
    p.points.reserve(chart.counts.size());
    // Numbers the counts that were used from 1 upwards, so skipped cases leave no gap between the
    // points.
    int sample = 0;
    for (int32_t n : chart.counts)
        p.points.emplace_back(++sample, chart.cchart ? extended(n) : extended(n) / chart.inspected);
    p.limits = chart.Limits();
    p.horizontalmin = chart.horizontalmin;
    p.horizontalmax = chart.horizontalmax;
    p.horizontaldecimals = AxisDecimals(&variable);
    p.verticaldecimals = 2;
    p.largestorder = chart.horizontalmax;
    p.labelformat = "%.4f";
    return p;
}

}  // namespace stats
