/*
 * Paints the charts of a sampling simulation onto bitmaps: the population, the current sample, the
 * distribution of the sample statistics and the test page, plus falling dots, sliders and the
 * formula pages of two tests. A chart starts by clearing and measuring the bitmap into a
 * tchartframe, then draws its axes, maps values to pixels through that frame and returns it, so
 * that later drawing can use the same mapping. The statistics and their running minimum and
 * maximum come from a tsamplingstock, which picks between plain and zoomed axes. A tblankarea can
 * carry over from one picture to the next which rectangle is still white, so that the next
 * clearing may skip it; this works if Keep comes after the last drawing and DrawnOver follows each
 * later dot.
 */
#include "classic/modules/sampling/samplingpictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace classic {

using namespace stats::samplingpaint;
using stats::tchartframe;

namespace {

// The value of s.statistic for which HistogramClasses uses fitted classes even without zoom, with
// an upper limit of 1000 in place of 40.
constexpr int Variance = 2;

}  // namespace

// The measures every picture takes from the chart font: the class width from `classsource`
// (a picture's width), the axis ends, and the vertical axis from 2 text heights below the top
// to `bottom` text heights above the foot.
tchartframe Measure(canvas::tbitmap& b, int classsource, int bottom, tblankarea* blank) {
    canvas::tcanvas& c = b.Canvas();
    // Clearing comes before the text is measured, because it also puts the chart font on the
    // canvas; the sizes below would otherwise be those of whatever font was used last.
    if (blank)
        blank->Clear(b);
    else
        Clear(c, b.Width(), b.Height());
    tchartframe f;
    f.width = b.Width();
    f.height = b.Height();
    f.textheight = std::max(1, c.TextHeight("h"));
    f.hwidth = std::max(1, c.TextWidth("h"));
    // Room for 81 classes, one for each half from 0 to 40, after 6 letter widths of margin. With a
    // width of 900 and hwidth 8 this is (900 - 48) / 81 = 10 pixels, so the axis runs from (900 -
    // 800) / 2 = 50 to 50 + 810 = 860. The lower limit of 1 keeps a narrow bitmap from giving
    // classes without width.
    f.w = std::max(1, ((classsource > 0 ? classsource : b.Width()) - 6 * f.hwidth) / 81);
    f.axisstart = (f.width - 80 * f.w) / 2;
    f.axisend = f.axisstart + 81 * f.w;
    f.top = 2 * f.textheight;
    // The baseline stays at least one row below the top, so the plot height that bars and dots are
    // scaled by is never zero or negative, however low the bitmap.
    f.baseline = std::max(f.top + 1, f.height - bottom * f.textheight);
    return f;
}

// What a picture on the frame leaves white: right of the vertical axis, below the title and
// above what stands on the axis (`lowest`, the top row drawn in the plot), with a few rows to
// spare for wide pens and the marks at the axis.
rtl::TRect WhiteAbove(canvas::tcanvas& c, const tchartframe& f, const std::string& title, int lowest) {
    const int top = std::max(f.top + 1, stats::ChartTitleBottom(c, title) + 3);
    const int bottom = std::min(f.baseline - 3, lowest - 2);
    // No room left gives an empty rectangle, which tblankarea::Clear takes as a reason to clear
    // the whole bitmap.
    if (bottom <= top) return {};
    return canvas::Rect(f.axisstart + 2, top, f.width, bottom);
}

void AxisLines(canvas::tcanvas& c, const tchartframe& f) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
}

// The label is centred under x; an empty one leaves just the tick.
void Tick(canvas::tcanvas& c, const tchartframe& f, int x, int length, const std::string& label) {
    Line(c, x, f.baseline, x, f.baseline + length);
    if (!label.empty()) c.TextOut(x - c.TextWidth(label) / 2, f.baseline + f.textheight, label);
}

// On a proportions axis 0 and 1 stand 10 classes in from the left and 60 classes apart. With
// axisstart 50 and w 10 they are at columns 150 and 750.
int ProportionZero(const tchartframe& f) { return f.axisstart + 10 * f.w; }
int ProportionOne(const tchartframe& f) { return f.axisstart + 70 * f.w; }

// The value axis of a zoomed picture from lo to hi over the pixels x1 .. x2: six labels of
// ChooseAxisStepLimited, with ticks strictly inside the axis.
void ZoomLabels(canvas::tcanvas& c, tchartframe& f, extended lo, extended hi, int x1, int x2) {
    f.Map(lo, hi, x1, x2);
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    Line(c, f.axisstart, f.baseline, x2, f.baseline);
    c.Brush.Style = canvas::bsClear;
    extended start = 0, step = 0;
    stats::ChooseAxisStepLimited(2, f.lo, f.hi, 5, start, step);
    // Without a usable step the axis lines stay, but there are no ticks or labels.
    if (!(step > 0)) return;
    for (int i = 0; i <= 5; ++i) {
        const extended v = start + i * step;
        const int x = f.X(v);
        if (x <= x1 || x >= x2) continue;
        // A value that should be zero can come out of start + i * step as a tiny remainder;
        // anything below a billionth of the step is written as 0.
        Tick(c, f, x, f.textheight / 2, stats::FormatReal(-1, std::fabs(v) < step * 1e-9L ? 0 : v));
    }
}

// The frame as the chart axes the curves are drawn on.
stats::t_assen CurveAxes(canvas::tcanvas& c, const tchartframe& f) {
    // The maximum of the vertical axis is not set here; NormalApproximation fills it in itself,
    // since it depends on the histogram's top.
    stats::t_assen axes;
    axes.canvas = &c;
    axes.horizontalaxis.minimum = f.lo;
    axes.horizontalaxis.maximum = f.hi;
    axes.horizontalaxis.x1 = f.X(f.lo);
    axes.horizontalaxis.x2 = f.X(f.hi);
    axes.horizontalaxis.y1 = f.baseline;
    axes.verticalaxis.y1 = f.top;
    axes.verticalaxis.y2 = f.baseline;
    return axes;
}

// The test distribution's curve over the frame's range.
void TestCurve(canvas::tcanvas& c, const tchartframe& f, const stats::tverdeling& d) {
    stats::t_assen axes = CurveAxes(c, f);
    c.Pen = canvas::tpen{};
    c.Pen.Width = 2;
    stats::DrawDistribution(axes, d, canvas::clBlack);
    c.Pen = canvas::tpen{};
}

// The normal density of the statistics over a histogram of `count` values in classes of `width`.
namespace {

void NormalApproximation(canvas::tcanvas& c, const tchartframe& f, int top, int count, extended width,
                         extended mean, extended sd) {
    stats::t_assen axes = CurveAxes(c, f);
    axes.verticalaxis.maximum = top;
    // Density times count times class width is the number of values expected in a class, which
    // puts the curve on the scale of the bars: 200 values in classes of 0.5 with a density of 0.4
    // give a height of 40.
    axes.curvescale = count * width;
    c.Pen = canvas::tpen{};
    axes.DrawNormalCurve(false, canvas::clBlack, mean, sd, false);
    c.Pen = canvas::tpen{};
}

// Counts the shown statistics into `classes` classes of `width` from `lo` (values outside
// lo .. lo + classes width left out), draws the count axis and the blue bars; gives the top.
int Histogram(canvas::tcanvas& c, const tchartframe& f, tsamplingstock& m, extended lo, extended width, int classes,
              int tick, int& counted, int& highest) {
    // At least one class, so that max_element below has an element to point to, and an upper bound
    // on the number of counters.
    classes = std::clamp(classes, 1, 100000);
    const std::vector<int>& counts = m.ClassCounts(lo, width, classes, counted);
    const int top = DrawCountAxis(c, f, *std::max_element(counts.begin(), counts.end()), tick);
    const int height = f.baseline - f.top;
    // Without any bar the highest row is the baseline itself, so the caller can treat the whole
    // plot as white.
    highest = f.baseline;
    for (int k = 0; k < classes; ++k) {
        if (counts[size_t(k)] == 0) continue;
        // Bars are scaled by the axis top and not by the largest count, so they agree with the
        // labels: a count of 30 with top 50 and a plot of 200 rows is 120 rows high.
        const int y = f.baseline - int(std::lround(double(counts[size_t(k)]) * height / top));
        highest = std::min(highest, y);
        // Both edges go through f.X, so the right edge of one class and the left edge of the next
        // come from the same value and rounding opens no gaps between bars.
        Bar(c, f.X(lo + k * width), y, f.X(lo + (k + 1) * width), f.baseline, canvas::clBlue);
    }
    return top;
}

void DistributionMarks(canvas::tcanvas& c, const tchartframe& f, const tsamplingstock& m) {
    const stats::tdistsampling& s = m.setup();
    if (!s.marksatdistribution || m.stock.Empty() || m.statistics.Empty()) return;
    const stats::tuitkomst& o = m.statistics.current;
    stats::DrawMarkers(c, f, s, o.mean, o.median, o.sd, o.firstquartile, o.thirdquartile);
}

// The axis of a proportions histogram with N >= 81 counts: a tick per class, long and labelled
// at multiples of the step.
void CountClassAxis(canvas::tcanvas& c, const tchartframe& f, extended first, extended width, int classes, int step) {
    c.Pen = canvas::tpen{};
    Line(c, f.X(f.lo), f.baseline, f.X(f.hi), f.baseline);
    c.Brush.Style = canvas::bsClear;
    for (int k = 0; k < classes; ++k) {
        // `first` is the centre of the first class, so each centre is rounded back to a whole
        // count before the test on the step. With step 5 the count 12 gets a short tick and 15 a
        // long one with its label.
        const long v = std::lround(double(first + k * width));
        const bool labelled = v % step == 0;
        Tick(c, f, f.X(extended(v)), labelled ? f.textheight / 2 : f.textheight / 4,
             labelled ? std::to_string(v) : std::string());
    }
}

// The distribution page's histogram (tekenhistogram), in one of its layouts.
tchartframe DistributionHistogram(tsamplingstock& m, canvas::tbitmap& b, const tpictureview& view, tblankarea* blank) {
    const stats::tdistsampling& s = m.setup();
    canvas::tcanvas& c = b.Canvas();
    const std::string title = "Distribution of samples";
    // Drawn first for every layout; PerCount and the plain layout keep these axes, the others
    // replace them or their lower part in the switch below.
    tchartframe f = DrawCommonAxes(m, b, view.samplewidth, title, true, blank);
    if (m.statistics.Empty()) {
        if (blank) blank->Keep(c, WhiteAbove(c, f, title, f.baseline));
        return f;
    }
    const thistogramclasses h = HistogramClasses(m, view.zoom);
    switch (h.layout) {
        case thistogramclasses::CountRange: {
            // Below the axis the counts of the classes take the place of the plain labels.
            c.Brush.Style = canvas::bsSolid;
            c.Brush.Color = canvas::clWhite;
            c.FillRect(canvas::Rect(0, f.baseline + 1, f.width, f.height));
            // Both ends are read before Map, which gives the frame a new scale; afterwards
            // f.X(f.hi) would no longer be the end of the plain axis.
            const int from = ProportionZero(f), to = f.X(f.hi);
            f.Map(h.lo, h.lo + h.count * h.width, from, to);
            CountClassAxis(c, f, h.lo + h.width / 2, h.width, h.count, h.step);
            break;
        }
        case thistogramclasses::ProportionRange: {
            tzoomclasses zoom;
            // This replaces the frame as well as the picture, so the bars below use the zoomed
            // scale. The classes filled into `zoom` are not used: those of HistogramClasses stay
            // in force.
            f = DrawZoomedAxes(m, b, "Distribution of samples", zoom);
            break;
        }
        case thistogramclasses::Fitted:
            f = Measure(b, view.samplewidth > 0 ? view.samplewidth : b.Width(), 3);
            stats::DrawChartTitle(c, f, "Distribution of samples");
            // The same left margin as in DrawZoomedAxes, which keeps the first class clear of the
            // vertical axis.
            ZoomLabels(c, f, h.lo, h.lo + h.count * h.width, f.axisstart + f.w / 2 + 10, f.axisend);
            break;
        default:
            break;
    }
    int counted = 0, highest = 0;
    const int top = Histogram(c, f, m, h.lo, h.width, h.count, 5, counted, highest);
    DistributionMarks(c, f, m);
    const stats::tuitkomst& o = m.statistics.current;
    // `counted` holds just the values that fell inside the classes, so the curve has the same
    // total as the bars. A standard deviation that is unknown or zero has no curve to draw.
    if (s.normalapproximation && Known(o.sd) && o.sd > 0 && counted > 0)
        NormalApproximation(c, f, top, counted, h.width, o.mean, o.sd);  // a curve anywhere: nothing kept
    else if (blank)
        blank->Keep(c, WhiteAbove(c, f, title, highest));
    return f;
}

tchartframe DistributionDots(tsamplingstock& m, canvas::tbitmap& b, const tpictureview& view, tblankarea* blank) {
    canvas::tcanvas& c = b.Canvas();
    // A statistic beyond the population's 0 .. 40 (the variance) would fall off the plain axis.
    const bool beyond = !m.proportions() && (m.minimum < 0 || m.maximum > 40.5L);
    const std::string title = "Distribution of samples";
    tchartframe f;
    if ((view.zoom || beyond) && !m.stock.Empty()) {
        tzoomclasses zoom;
        f = DrawZoomedAxes(m, b, title, zoom, blank);
    } else {
        f = DrawCommonAxes(m, b, view.samplewidth, title, true, blank);
    }
    std::vector<uint8_t> shown;
    // All known statistics get a place, also those not shown, so a dot does not move when others
    // become visible; `shown` decides below which ones are painted.
    const std::vector<stats::tposition> dots = StatisticDots(m, f, shown);
    int lowest = f.baseline;
    {
        // The block ends the writer's life before the markers are drawn on the same canvas and
        // before Keep records its stamp.
        tdotwriter writer(c);
        for (size_t i = 0; i < dots.size(); ++i)
            if (shown[i]) {
                writer.Dot(dots[i].x, dots[i].y, canvas::clBlue, DotRadius);
                // One row above the top of the dot, so that the white rectangle reported below
                // does not touch it.
                lowest = std::min(lowest, dots[i].y - DotRadius - 1);
            }
    }
    DistributionMarks(c, f, m);
    if (blank) blank->Keep(c, WhiteAbove(c, f, title, lowest));
    return f;
}

// The test page (tekenentest): the zoomed axes with the test curve, then dots or bars.
tchartframe TestPicture(tsamplingstock& m, canvas::tbitmap& b) {
    extended a = 0, z = 0;
    m.TestBounds(a, z);
    // The widened range is stored in the stock itself, where DrawZoomedAxes reads it, and it stays
    // there after this picture. It can only grow here: bounds that already lie further out are
    // kept.
    m.minimum = std::min(m.minimum, a);
    m.maximum = std::max(m.maximum, z);
    canvas::tcanvas& c = b.Canvas();
    tzoomclasses zoom;
    tchartframe f = DrawZoomedAxes(m, b, "Distribution of statistic", zoom);
    const int stocked = m.stock.Size();
    // An empty stock takes neither branch and leaves the axes with the test curve. Up to
    // TestDotLimit statistics are drawn as separate dots, more as a histogram.
    if (stocked >= 1 && stocked <= TestDotLimit) {
        std::vector<uint8_t> shown;
        const std::vector<stats::tposition> dots = StatisticDots(m, f, shown);
        tdotwriter writer(c);
        for (size_t i = 0; i < dots.size(); ++i)
            if (shown[i]) writer.Dot(dots[i].x, dots[i].y, canvas::clBlue, DotRadius);
    } else if (stocked > TestDotLimit) {
        const stats::tdistsampling& s = m.setup();
        extended lo = f.lo, width = zoom.width;
        int classes = zoom.count;
        const extended N = std::max(1, s.samplesize1), p = s.binomialproportion;
        if (m.proportions() && p > 0 && p < 1) {
            // One class per count green, in z: centred on the z of each count.
            const extended se = std::sqrt(p * (1 - p) / N);
            width = 1 / (N * se);
            const extended z0 = -p / se;
            // A count k has z = z0 + k * width, so a class starts half a width below such a point.
            // For N = 100 and p = 0.5, se is 0.05, width 0.2 and z0 -10; with f.lo = -4.13 the
            // floor gives 29, lo becomes -4.3 and the first class is centred on -4.2, the z of 29
            // greens.
            lo = z0 + (std::floor(double((f.lo - z0) / width)) - 0.5L) * width;
            classes = int(std::ceil(double((f.hi - lo) / width))) + 1;
        }
        int counted = 0, highest = 0;
        Histogram(c, f, m, lo, width, classes, 5, counted, highest);
        // The bars come after the curve of DrawZoomedAxes and cover it where they overlap, so it
        // is drawn once more on top of them.
        TestCurve(c, f, m.TestDistribution());
    }
    DistributionMarks(c, f, m);
    return f;
}

}  // namespace

// Gives the dots of the statistics taken so far, stacked on the axis of the frame. `shown` runs
// parallel to the result, not to the stock: unknown statistics are left out of both, so an index
// into one is valid in the other but is not a stock index.
std::vector<stats::tposition> StatisticDots(const tsamplingstock& m, const tchartframe& f, std::vector<uint8_t>& shown) {
    std::vector<stats::tposition> dots;
    shown.clear();
    const int last = std::min(m.taken, m.stock.Size());
    for (int i = 0; i < last; ++i) {
        const extended v = m.Statistic(i);
        if (!Known(v)) continue;
        stats::tposition d;
        d.value = v;
        dots.push_back(d);
        shown.push_back(m.Shown(i) ? 1 : 0);
    }
    stats::PlaceDotsOnAxis(std::span<stats::tposition>(dots), f.baseline, f.baseline - f.top, f.offset, f.scale,
                           int(dots.size()));
    return dots;
}

// Chooses the classes of the distribution histogram and the layout that goes with them. `lo` is
// the lower edge of the first class, not its centre; where classes stand on counts or proportions
// it therefore lies half a width below the first value.
thistogramclasses HistogramClasses(const tsamplingstock& m, bool zoom) {
    const stats::tdistsampling& s = m.setup();
    thistogramclasses h;
    if (m.proportions()) {
        const int N = std::max(1, s.samplesize1);
        const bool count = s.proportionstatistic == 1;
        const extended u = count ? 1 : 1.0L / N;
        if (N < 81) {
            // One class per count, centred on it.
            h.layout = thistogramclasses::PerCount;
            // N + 1 classes cover the counts 0 to N. For N = 20 shown as proportions the width is
            // 0.05, the first edge -0.025 and there are 21 classes.
            h.width = u;
            h.lo = -u / 2;
            h.count = N + 1;
            return h;
        }
        // The range expressed in counts, also when the statistic is a proportion, so that the
        // limits of 100 and 10 below mean the same for both.
        const extended range = (m.maximum - m.minimum) / u;
        extended first = m.minimum, last = m.maximum;
        h.width = u;
        if (range >= 100) {
            // The smallest whole number of counts per class that brings the range down to 100
            // classes or fewer: a range of 250 gives k = 3.
            int k = 2;
            while (range / k > 100) ++k;
            h.width = k * u;
        } else if (range < 10) {
            // A narrow range is widened to 10 counts on either side of its middle, so a few
            // neighbouring values do not fill the whole axis.
            const extended mid = (m.minimum + m.maximum) / 2;
            first = mid - 10 * u;
            last = mid + 10 * u;
        }
        if (count) {
            // A provisional number of classes, used to choose the label step. The step then lowers
            // `first` to a multiple of itself, so the final number has to be worked out again
            // below.
            const int classes = int(std::floor(double((last - first) / h.width + 1e-9L))) + 1;
            h.step = classes < 20 ? 1 : classes < 75 ? 5 : 10;
            first = std::floor(double(first / h.step)) * h.step;
        }
        h.layout = count ? thistogramclasses::CountRange : thistogramclasses::ProportionRange;
        // The small addition keeps a quotient such as 47.9999999999 from losing a class in the
        // floor. Counts from 43 to 88 give 46 provisional classes, step 5, first 40, and so 49
        // classes from 39.5.
        h.count = int(std::floor(double((last - first) / h.width + 1e-9L))) + 1;
        h.lo = first - h.width / 2;
        return h;
    }
    if (!zoom && s.statistic != Variance) return h;  // 80 halves from 0 to 40
    h.layout = thistogramclasses::Fitted;
    // The first and last values are taken as smallest and largest, which relies on m.statistics
    // giving its values in ascending order.
    const extended smin = m.statistics.Empty() ? 0 : m.statistics.Value(0);
    const extended smax = m.statistics.Empty() ? 0 : m.statistics.Value(m.statistics.Count() - 1);
    extended hi;
    if (smax > smin) {
        h.width = (smax - smin) / 100;
        h.lo = smin;
        // The upper end is the first multiple of the width beyond the largest value, so that value
        // falls inside a class and not on the closing edge. From 4 to 12 the width is 0.08, the
        // end 12.08 and the count 101.
        hi = (std::floor(double(smax / h.width)) + 1) * h.width;
    } else {
        // With one distinct value, or none, there are ten classes of width 1 around it, moved to
        // stay between 0 and the limit: 12.3 gives 7 to 17, and 38 would give 33 to 43 but becomes
        // 30 to 40.
        h.width = 1;
        const extended limit = s.statistic == Variance ? 1000 : 40;
        h.lo = std::max<extended>(0, std::round(double(smin - 5)));
        if (h.lo + 10 > limit) h.lo = limit - 10;
        hi = h.lo + 10;
    }
    // The small subtraction keeps rounding noise just above a whole number from adding an empty
    // class.
    h.count = std::max(1, int(std::ceil(double((hi - h.lo) / h.width - 1e-9L))));
    return h;
}

// ------------------------------------------------------------------------------ clearing

bool tblankarea::Holds(const canvas::tcanvas& c) const {
    // The remembered white counts just for the same canvas at the same size, and with the stamp it
    // had when last recorded; a different stamp means something else has been drawn since.
    return canvas_ == &c && c.Stamp() == stamp_ && c.Width() == width_ && c.Height() == height_;
}

// Makes the bitmap white, writing as little as the remembered rectangle allows. The memory is used
// up by this: unless the new picture ends with Keep, the next call clears everything.
void tblankarea::Clear(canvas::tbitmap& b) {
    canvas::tcanvas& c = b.Canvas();
    const rtl::TRect w = white_;
    // Tested before the members are reset below, since Holds compares against them.
    const bool held = Holds(c) && w.Width() > 0 && w.Height() > 0;
    std::vector<rtl::TRect> over;
    over.swap(over_);
    canvas_ = nullptr;
    white_ = {};
    if (!held) {
        stats::samplingpaint::Clear(c, b.Width(), b.Height());
        return;
    }
    // The white rectangle stays as it is; everything round it and what was drawn over it is
    // written white straight into the image, as the canvas writes a white fill, within its clip.
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    const rtl::TRect clip = c.ClipRect();
    QImage& image = *c.Image();
    // The pixels are written as 32-bit words, which requires an image format of four bytes per
    // pixel; 0xFFFFFFFF is opaque white in it.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto fill = [&](const rtl::TRect& r) {
        // Cut to the clip by hand, because writing into the bits bypasses the canvas. The test
        // left < right in the loop also keeps a negative length away from fill_n.
        const int left = std::max(r.Left, clip.Left), right = std::min(r.Right, clip.Right);
        for (int y = std::max(r.Top, clip.Top); y < std::min(r.Bottom, clip.Bottom) && left < right; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(bits + y * stride) + left, right - left, 0xFFFFFFFFu);
    };
    // Four strips round the white rectangle: above, below, left and right. A strip without width
    // or height writes nothing, as on the right when the rectangle reaches the edge of the bitmap.
    fill(canvas::Rect(0, 0, b.Width(), w.Top));
    fill(canvas::Rect(0, w.Bottom, b.Width(), b.Height()));
    fill(canvas::Rect(0, w.Top, w.Left, w.Bottom));
    fill(canvas::Rect(w.Right, w.Top, b.Width(), w.Bottom));
    for (const rtl::TRect& r : over) fill(r);
    // Measure takes its text sizes directly after this, so the chart font has to be back on the
    // canvas.
    ChartFont(c);
}

// To be called when the picture is finished: the stamp is taken here, and any drawing after it
// that is not reported through DrawnOver makes the rectangle unusable.
void tblankarea::Keep(const canvas::tcanvas& c, const rtl::TRect& white) {
    canvas_ = &c;
    width_ = c.Width();
    height_ = c.Height();
    white_ = white;
    over_.clear();
    stamp_ = c.Stamp();
}

// Reports a small drawing on top of a kept picture. `held` has to be the answer of Holds from
// before that drawing, since by now the stamp may have moved on. If it was false, other drawing
// had already come in between and the memory is dropped.
void tblankarea::DrawnOver(const canvas::tcanvas& c, const rtl::TRect& r, bool held) {
    if (!held) {
        canvas_ = nullptr;
        white_ = {};
        return;
    }
    // The rectangle is wiped by the next Clear, and the new stamp keeps the rest of the white
    // usable.
    over_.push_back(r);
    stamp_ = c.Stamp();
}

// ------------------------------------------------------------------------------ axes

tchartframe DrawCommonAxes(const tsamplingstock& m, canvas::tbitmap& b, int samplewidth, const std::string& title,
                           bool distribution, tblankarea* blank) {
    tchartframe f = Measure(b, samplewidth, 3, blank);
    canvas::tcanvas& c = b.Canvas();
    stats::DrawChartTitle(c, f, title);
    AxisLines(c, f);
    const int hc = f.textheight;
    if (!m.proportions()) {
        // Ticks at the classes' values: long and labelled at 0, 10, .., 40, short at the whole ones.
        for (int i = 0; i <= 80; i += 2)
            Tick(c, f, f.axisstart + (i + 1) * f.w, i % 20 == 0 ? hc / 2 : hc / 4,
                 i % 20 == 0 ? std::to_string(i / 2) : std::string());
        f.lo = 0;
        f.hi = 40;
        // Makes f.X agree with the ticks above: value v stands at axisstart + w + 2 * w * v. With
        // axisstart 50 and w 10 the value 20 is at column 460, the same as the tick for i = 40.
        f.offset = f.axisstart + f.w;
        f.scale = 2 * f.w;
        return f;
    }
    const stats::tdistsampling& s = m.setup();
    const int zero = ProportionZero(f), one = ProportionOne(f);
    f.lo = 0;
    f.hi = 1;
    f.offset = zero;
    f.scale = one - zero;
    // A population or sample of proportions has two possible values, so just the ends are marked.
    if (!distribution) {
        Tick(c, f, zero, hc / 2, "Red (0)");
        Tick(c, f, one, hc / 2, "Green (1)");
        return f;
    }
    Tick(c, f, zero, hc / 2, "0");
    if (s.proportionstatistic == 1) {
        const int n = std::max(1, s.samplesize1);
        // The axis now counts greens instead of shares: the same pixels are divided over n, and
        // this has to happen before f.X(t) is used for the ticks.
        f.scale /= n;
        f.hi = n;
        const int k = CountTickStep(n);
        // Runs to the largest multiple of k below n, as n gets its own tick afterwards: n = 20
        // with k = 5 gives 5, 10 and 15.
        for (int t = k; t <= (n - 1) / k * k; t += k) {
            const int x = f.X(t);
            const std::string label = std::to_string(t);
            // A label that would come within 5 pixels of the last tick is dropped, which leaves
            // room for the label of n; its tick remains.
            Tick(c, f, x, hc / 2, x + c.TextWidth(label) < one - 5 ? label : std::string());
        }
        Tick(c, f, one, hc / 2, std::to_string(s.samplesize1));
    } else {
        for (int i = 1; i <= 9; ++i) Tick(c, f, f.X(i / 10.0L), hc / 2, rtl::Format("%.1f", {i / 10.0L}));
        Tick(c, f, one, hc / 2, "1");
    }
    return f;
}

tchartframe DrawZoomedAxes(const tsamplingstock& m, canvas::tbitmap& b, const std::string& title,
                           tzoomclasses& classes, tblankarea* blank) {
    tchartframe f = Measure(b, b.Width(), 2, blank);
    canvas::tcanvas& c = b.Canvas();
    stats::DrawChartTitle(c, f, title);
    extended lo = m.minimum, hi = m.maximum;
    // An empty stock has no range of its own, so the bounds of the test distribution are used.
    if (m.stock.Empty()) m.TestBounds(lo, hi);
    extended d = hi - lo;
    // One value only (or none) still gets an axis around it.
    if (!(d > 0) || !std::isfinite(double(d))) {
        d = 1;
        if (!Known(lo)) lo = 0;
        hi = lo;
    }
    classes.width = d / 100;
    // A width between 0.5 and 1.5 becomes exactly 1. A range of 80 gives 0.8 and so 1; with a
    // tenth added on both sides the axis spans 96 and has 97 classes.
    if (std::fabs(classes.width - 1) < 0.5L) classes.width = 1;
    const extended from = lo - 0.1L * d, to = hi + 0.1L * d;
    classes.count = int(std::lround(double((to - from) / classes.width))) + 1;
    const int x2 = m.proportions() ? ProportionOne(f) : f.axisend;
    ZoomLabels(c, f, from, to, f.axisstart + f.w / 2 + 10, x2);
    if (m.testpage()) TestCurve(c, f, m.TestDistribution());
    return f;
}

// Draws the vertical axis with five labelled ticks and returns its top value. Callers must scale
// their bars by that value and not by `largest`. With a top of 50 the labels are 10, 20, 30, 40
// and 50; zero gets none.
int DrawCountAxis(canvas::tcanvas& c, const tchartframe& f, int largest, int tick) {
    const int top = CountAxisTop(largest);
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    c.Brush.Style = canvas::bsClear;
    for (int i = 1; i <= 5; ++i) {
        const int y = f.baseline - i * (f.baseline - f.top) / 5;
        Line(c, f.axisstart - tick, y, f.axisstart, y);
        const std::string t = std::to_string(i * top / 5);
        c.TextOut(f.axisstart - tick - 2 - c.TextWidth(t), y - f.textheight / 2, t);
    }
    return top;
}

// ------------------------------------------------------------------------------ pictures

tchartframe DrawPopulation(const tsamplingstock& m, canvas::tbitmap& bitmap, int samplewidth) {
    if (m.proportions()) {
        // The frame still serves the mouse; the picture is the ball pool.
        tchartframe f = Measure(bitmap, samplewidth, 3);
        canvas::timagepaintbox box(bitmap.Width(), bitmap.Height());
        stats::DrawProportionPopulation(bitmap, box, canvas::clRed, m.setup().proportion1, canvas::clLime,
                                        canvas::clSilver);
        // Maps 0 and 1 to the columns used on the other proportions axes, so the returned frame
        // lines up with the pictures of the sample and the distribution.
        f.Map(0, 1, ProportionZero(f), ProportionOne(f));
        return f;
    }
    tchartframe f = DrawCommonAxes(m, bitmap, samplewidth, "Population", false);
    canvas::tcanvas& c = bitmap.Canvas();
    const stats::tdistsampling& s = m.setup();
    const stats::tclasspopulation& p = m.population();
    // The fallback of 1 avoids a division by zero when the stock has no scale.
    const extended top = m.scale() > 0 ? m.scale() : 1;
    // Bar i stands for the value i / 2. Starting half a class after the axis centres it on
    // axisstart + (i + 1) * w, the column where DrawCommonAxes places that value.
    const int r = f.axisstart + f.w / 2;
    c.Pen = canvas::tpen{};
    c.Pen.Color = canvas::clMaroon;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clMaroon;
    for (int i = 0; i < p.Count(); ++i) {
        const extended h = p.heights[size_t(i)];
        // Written this way round, the test skips a height that is not a number as well as zero and
        // negative ones.
        if (!(h > 0)) continue;
        const int y = f.baseline - int(std::lround(double(h / top * (f.baseline - f.top))));
        // A height above the scale would start above the bitmap; the bar is cut off at row 0.
        c.Rectangle(r + i * f.w, std::max(0, y), r + (i + 1) * f.w, f.baseline);
    }
    c.Pen = canvas::tpen{};
    c.Brush.Color = canvas::clWhite;
    if (s.marksatpopulation) stats::DrawMarkers(c, f, s, p.mean, p.median, p.sd, p.firstquartile, p.thirdquartile);
    return f;
}

// Draws the current sample as dots or as a histogram, with just the landed values visible. With
// `place` the dots get new positions, stored in the sample itself; without it the positions of an
// earlier call are used, so the first drawing of a sample, or one at another size, needs it.
tchartframe DrawSample(tsamplingstock& m, canvas::tbitmap& bitmap, int samplewidth, bool place, bool boxplot,
                       tblankarea* blank) {
    const std::string title = "Sample";
    tchartframe f = DrawCommonAxes(m, bitmap, samplewidth, title, false, blank);
    canvas::tcanvas& c = bitmap.Canvas();
    const stats::tdistsampling& s = m.setup();
    const bool props = m.proportions();
    stats::tuitkomst* u = m.Current();
    int lowest = f.baseline;  // the top row drawn on the plot
    // Without a current sample the picture is just the axes, which still leave a white area worth
    // keeping.
    if (!u) {
        if (blank) blank->Keep(c, WhiteAbove(c, f, title, lowest));
        return f;
    }
    auto& values = u->sampledots;
    if (s.samplehistogram) {
        // The count axis from all values, the bars from the landed ones, by trunc(2 x value).
        std::array<int, 82> all{}, landed{};
        for (auto& p : values) {
            // Class k holds the values from k / 2 up to (k + 1) / 2, so 17.3 goes to class 34. The
            // clamp keeps values outside the axis within the 82 counters.
            const size_t k = size_t(std::clamp(int(2 * p->value), 0, 81));
            ++all[k];
            if (p->landed) ++landed[k];
        }
        // Scaled by all values, so the axis stays the same while the values land one after
        // another.
        const int top = DrawCountAxis(c, f, *std::max_element(all.begin(), all.end()), 10);
        // One class is half a unit. For proportions 0 falls in class 0 and 1 in class 2, and the
        // shifted origin puts the middle of those classes on the two ticks: with zero at 150 and a
        // scale of 600, class 2 is centred on 2.5 * 300 + 0 = 750.
        const extended barscale = f.scale / 2, barorigin = props ? f.offset - f.scale / 4 : f.offset;
        for (int k = 0; k < 82; ++k) {
            if (landed[size_t(k)] == 0) continue;
            const int y = f.baseline - int(std::lround(double(landed[size_t(k)]) * (f.baseline - f.top) / top));
            lowest = std::min(lowest, y);
            if (props) {
                const int mid = int(std::lround(double((k + 0.5L) * barscale + barorigin)));
                Bar(c, mid - 3 * f.w / 2, y, mid + 3 * f.w / 2, f.baseline, k == 0 ? canvas::clRed : canvas::clLime);
            } else {
                Bar(c, int(std::lround(double(k * barscale + barorigin))), y,
                    int(std::lround(double((k + 1) * barscale + barorigin))), f.baseline, canvas::clRed);
            }
        }
    } else {
        if (place && !values.empty()) {
            std::vector<stats::tposition*> dots;
            dots.reserve(values.size());
            for (auto& p : values) {
                p->x = int(std::lround(double(p->value * f.scale))) + int(std::lround(double(f.offset)));
                p->y = 0;
                p->placed = 0;
                // Borrowed pointers; the sample stays the owner. Values that have not landed are
                // placed as well, as DrawFallingValue needs the row where each one will end.
                dots.push_back(p.get());
            }
            stats::StackDotPositions(f.baseline, f.baseline - f.top, 0, int(dots.size()) - 1, DotRadius, dots);
        }
        tdotwriter writer(c);
        for (auto& p : values)
            if (p->landed) {
                writer.Dot(p->x, p->y, props && p->value >= 0.5L ? canvas::clLime : canvas::clRed, DotRadius);
                lowest = std::min(lowest, p->y - DotRadius - 1);
            }
    }
    if (s.marksatsample && !values.empty())
        stats::DrawMarkers(c, f, s, u->mean, u->median, u->sd, u->firstquartile, u->thirdquartile);
    if (boxplot && !props && !values.empty()) {
        // The box plot lies near the foot of the bitmap, normally below the axis, so it changes
        // `lowest` just when the bitmap is very low.
        const int y = f.height - 11;
        lowest = std::min(lowest, y - 7);
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clRed;
        c.Brush.Style = canvas::bsClear;
        const int x0 = f.X(u->minimum), x1 = f.X(u->firstquartile), xm = f.X(u->median), x3 = f.X(u->thirdquartile),
                  x4 = f.X(u->maximum);
        Line(c, x0, y, x1, y);
        Line(c, x3, y, x4, y);
        // When the quartiles share a column the box still gets some width: with both at 100 its
        // right side is 102.
        c.Rectangle(x1, y - 6, std::max(x3, x1 + 1) + 1, y + 7);
        Line(c, xm, y - 6, xm, y + 7);
        c.Pen = canvas::tpen{};
    }
    if (blank) blank->Keep(c, WhiteAbove(c, f, title, lowest));
    return f;
}

void DrawFallingValue(canvas::tcanvas& c, const tchartframe& f, const stats::tposition& value, bool green,
                      int counter, tblankarea* blank) {
    const int h = counter % 10;
    // Steps 0 to 4 hold the dot at the top, 5 to 9 bring it down in fifths. With top 40 and a
    // final row of 240, step 7 gives (120 + 480) / 5 = 120. The final row itself is not reached
    // here; the landed dot belongs to DrawSample.
    const int y = h <= 4 ? f.top : (f.top * (10 - h) + value.y * (h - 5)) / 5;
    // Asked before the dot is drawn, because the drawing itself can change the stamp that Holds
    // compares.
    const bool held = blank && blank->Holds(c);
    Dot(c, value.x, y, green ? canvas::clLime : canvas::clRed, DotRadius);
    // Two pixels more than the radius, so the rectangle to be wiped covers the whole edge of the
    // dot.
    const int r = DotRadius + 2;
    if (blank) blank->DrawnOver(c, canvas::Rect(value.x - r, y - r, value.x + r + 1, y + r + 1), held);
}

tchartframe DrawDistribution(tsamplingstock& m, canvas::tbitmap& bitmap, const tpictureview& view, tblankarea* blank) {
    // Neither `view` nor `blank` has a part in the test picture.
    if (m.testpage()) return TestPicture(m, bitmap);  // with the test's curve: cleared whole
    return view.bars ? DistributionHistogram(m, bitmap, view, blank) : DistributionDots(m, bitmap, view, blank);
}

std::array<extended, 2> SliderShares(const tsamplingstock& m, const std::array<extended, 2>& values) {
    int beyond[2] = {0, 0}, shown = 0;
    for (int i = 0; i < m.stock.Size(); ++i) {
        if (!m.Shown(i)) continue;
        const extended v = m.Statistic(i);
        if (!Known(v)) continue;
        ++shown;
        // Both bounds are inclusive, so a statistic can count on both sides and the two shares
        // need not add up to 100. For 1, 2, 2, 3 with both sliders at 2 each share is 75.
        beyond[0] += v <= values[0] ? 1 : 0;
        beyond[1] += v >= values[1] ? 1 : 0;
    }
    // With nothing shown there is no share to give; the missing values make DrawSliders leave out
    // the blue percentages.
    if (shown == 0) return {stats::MissingReal, stats::MissingReal};
    return {extended(beyond[0]) * 100 / shown, extended(beyond[1]) * 100 / shown};
}

void DrawSliders(canvas::tcanvas& c, const tchartframe& f, const tsamplingstock& m, const std::array<extended, 2>& values,
                 std::array<int, 2>& pixels, bool reference) {
    const std::array<extended, 2> shares = SliderShares(m, values);
    const stats::tverdeling t = m.TestDistribution();
    const int mid = (f.top + f.baseline) / 2;
    // The second slider first, as the pair is drawn over each other.
    for (int i : {1, 0}) {
        const int x = f.X(values[size_t(i)]);
        // Handed back so the caller knows the column where each handle was drawn.
        pixels[size_t(i)] = x;
        SliderHandle(c, f, x);
        // The first slider's text ends 4 pixels left of its line and the second's starts 4 pixels
        // right, so each text stands over the tail it describes.
        auto put = [&](const std::string& text, int y) { c.TextOut(i == 0 ? x - 4 - c.TextWidth(text) : x + 4, y, text); };
        c.Font.Color = canvas::clBlack;
        put((i == 0 ? "<= " : ">= ") + stats::FormatRealTrim(3, values[size_t(i)]), mid - f.textheight);
        if (reference) {
            // The share according to the test distribution: the part below the first slider, and
            // the part above the second. The blue figure further down is the share found in the
            // shown statistics.
            const extended below = t.Cumulative(values[size_t(i)]);
            put(rtl::Format("%.2f", {(i == 0 ? below : 1 - below) * 100}) + "%", mid + 1);
        }
        if (Known(shares[size_t(i)])) {
            c.Font.Color = canvas::clBlue;
            put(rtl::Format("%.2f", {shares[size_t(i)]}) + "%", mid + f.textheight + 2);
            c.Font.Color = canvas::clBlack;
        }
    }
}

void DrawFallingStatistic(canvas::tcanvas& c, const tchartframe& f, extended value, int counter) {
    if (!Known(value)) return;
    // Waits at row 4 through step 4, then falls in fifths and reaches the baseline at step 10.
    // With a baseline of 304, step 7 gives (608 + 12) / 5 = 124. Unlike in DrawFallingValue the
    // counter is not reduced modulo 10, so it must not run past 10.
    const int y = counter <= 4 ? 4 : ((counter - 5) * f.baseline + (10 - counter) * 4) / 5;
    Dot(c, f.X(value), y, canvas::clBlue, DotRadius);
}

void DrawFallingStatisticFrame(canvas::tbitmap& b, const QImage& before, const tchartframe& f, extended value,
                               int counter) {
    // Putting back the saved picture removes the dot of the previous step without drawing the
    // chart again.
    b.Assign(before);
    DrawFallingStatistic(b.Canvas(), f, value, counter);
}

// ------------------------------------------------------------------------------ test texts

namespace {

constexpr int TextPrecision = 4;

canvas::tcanvas& TextPage(canvas::tbitmap& b) {
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
    // After the white fill the brush is cleared, so that texts placed close together do not paint
    // a background over each other.
    c.Brush.Style = canvas::bsClear;
    c.Font = canvas::tfont{};
    c.Font.Size = 10;
    return c;
}

void Symbol(canvas::tcanvas& c) {
    c.Font = canvas::tfont{};
    c.Font.Name = "Symbol";
    c.Font.Size = 12;
}

void Plain(canvas::tcanvas& c, int size) {
    c.Font = canvas::tfont{};
    c.Font.Size = size;
}

// "H" with a lowered "0" at (5, y): the null hypothesis.
void Hypothesis(canvas::tcanvas& c, int y, const std::string& after) {
    Plain(c, 10);
    c.TextOut(5, y, "H " + after);
    // Measured while the font is still size 10, as the smaller zero has to stand just after the
    // full-size letter.
    const int x = c.TextWidth("H") + 8;
    Plain(c, 8);
    c.TextOut(x, y + 10, "0");
    // The callers measure text right after this, so the font is left at size 10.
    Plain(c, 10);
}

// A statistic's name, then the fraction `top` over `bottom` with a line 10 pixels longer than
// the numerator, at row y.
void Fraction(canvas::tcanvas& c, int y, const std::string& lead, const std::string& top, const std::string& bottom) {
    Plain(c, 10);
    const int th = c.TextHeight("Xy");
    int out = 0;
    // The name stands half a line lower than the numerator, level with the fraction line. `out`
    // returns the column where it ends, and the fraction starts from there.
    stats::DrawSymbolText(5, y + th / 2 + 2, c, out, lead);
    const int x = out + 2;
    int end = 0;
    // The numerator comes before the line because its end column determines how long the line is.
    stats::DrawSymbolText(x + 5, y, c, end, top);
    c.Pen = canvas::tpen{};
    Line(c, x, y + th + 2, end + 5, y + th + 2);
    stats::DrawSymbolText(x + 5, y + th + 5, c, out, bottom);
}

std::string Number(extended v) { return stats::FormatRealTrimZeros(TextPrecision, v); }

}  // namespace

teditplaces DrawZTestText(canvas::tbitmap& b, const stats::tdistsampling& s) {
    canvas::tcanvas& c = TextPage(b);
    teditplaces e;
    Plain(c, 10);
    // Measured in the plain font before the switch to Symbol, since this is the room needed by the
    // \"H\" that Hypothesis draws later.
    const int hwidth = c.TextWidth("H  ");
    Symbol(c);
    // In the Symbol font the letter s appears as a sigma and the m further on as a mu.
    c.TextOut(5, 5, "s = ");
    const int sigmawidth = c.TextWidth("s = "), symbolheight = c.TextHeight("s = ");
    // Place 0 is the input field for the standard deviation, place 1 the one for the mean; both
    // lie just right of their text, so they follow the measured widths.
    e.left[0] = sigmawidth + 10;
    e.top[0] = 5;
    const int y = symbolheight + 10;
    c.TextOut(hwidth + 5, y, ": m  =");
    e.left[1] = hwidth + sigmawidth + 20;
    e.top[1] = y;
    // Also puts the plain font back, which the text height below depends on.
    Hypothesis(c, y, "");
    const int th = c.TextHeight("Xy");
    Fraction(c, y + 3 * th, "Z = ", std::string(1, char(131)) + "x - " + Number(s.ztestmean),
             Number(s.ztestsd) + "/ " + std::string(1, char(130)) + " " + std::to_string(s.samplesize1));
    return e;
}

teditplaces DrawTTestText(canvas::tbitmap& b, const stats::tdistsampling& s) {
    canvas::tcanvas& c = TextPage(b);
    teditplaces e;
    // Comes first, because it leaves the plain font in which the width of its text is measured
    // below.
    Hypothesis(c, 5, " :");
    const int x = 5 + c.TextWidth("H  :");
    const int th = c.TextHeight("Xy");
    Symbol(c);
    c.TextOut(x, 5, " m = ");
    // The edit stands right of the text.
    e.left[0] = e.left[1] = x + c.TextWidth(" m = ") + 5;
    e.top[0] = e.top[1] = 5;
    Fraction(c, 5 + 4 * th, "T = ", std::string(1, char(131)) + "x - " + Number(s.ttestmean),
             "s / " + std::string(1, char(130)) + " " + std::to_string(s.samplesize1));
    return e;
}

}  // namespace classic
