/*
 * Paints a run's recorded cases or a model's parameters on an off-screen bitmap and copies that
 * into the caller's QImage. DrawResults first resets what the graph record says about the last
 * drawing, then hands the variable to tekenhist or tekendots by the number of cases, and last
 * paints the mean line over the picture they left. tekenuniform needs no run: it has the model
 * check the input again, works out an axis range with vertical lines or an outline in model units,
 * and only then scales them to pixels. It returns those same numbers as a shape.
 */
#include "stats/modules/devices/randomdraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/barchartaxes.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"
#include "stats/math/freqtables.h"
#include "stats/modules/devices/pooldraw.h"
#include "stats/modules/devices/poolrun.h"
#include "stats/modules/devices/randomrun.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

// Constructor and destructor are defined here because the header only forward-declares tindeling,
// and a unique_ptr can destroy its object only where the type is complete.
trandomgraph::trandomgraph() = default;
trandomgraph::~trandomgraph() = default;

namespace {

// The program's chart colours, which the bars take in turn.
const uint32_t ChartColours[13] = {0xFF0000, 0x0000FF, 0xFF00FF, 0x008080, 0x000080, 0x800000, 0x00FF00,
                                   0x808000, 0x800080, 0xC0C0C0, 0x00FFFF, 0x008000, 0x000000};

// Takes 0xRRGGBB and leaves the byte order of a TColor to RGB: 0x28B4C4 becomes 40, 180, 196.
TColor Colour(uint32_t rgb) { return RGB(int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255); }

int Px(extended v) { return int(std::lround(double(v))); }

// The value axis is made at the first drawing and then kept in the graph, so later dot plots work
// on the same object. Dropping the histogram's grouping first keeps the record from describing a
// histogram that is no longer shown.
void tekendots(QImage& picture, tsetup& ds, tvariabele& v, trandomgraph& g) {
    g.histogramclasses.reset();
    // A picture without width or height still gets a bitmap of one pixel, so there is a canvas to
    // draw on.
    tbitmap dots(std::max(1, picture.width()), std::max(1, picture.height()));
    if (!g.axis) g.axis = std::make_shared<t_as>();
    DrawDotPlotBitmap(dots, *g.axis, nullptr, &ds, &v, 5, MissingReal, false);
    picture = dots.Image().convertToFormat(QImage::Format_RGB32);
}

// Groups the values, counts each class, draws axes and bars, and lays the normal curve over them
// when asked. An early return leaves the picture as it was, and the histogram flag stays false
// because DrawResults cleared it beforehand.
void tekenhist(QImage& picture, tsetup& ds, tvariabele& v, trandomgraph& g) {
    // valuecount decides both the early return and the number of classes, so the summary is
    // brought up to date before it is read.
    UpdateVariableSummary(ds, v);
    if (v.valuecount <= 0) return;
    auto grouping = tindeling::Create();
    grouping->variable = &v;
    grouping->division = 0;
    // The narrowing loses nothing: the automatic count is at most 20, and a typed count is
    // accepted only up to the largest 16-bit value.
    grouping->fixed.count = int16_t(HistogramClassCount(v.valuecount, g.classcount));
    if (grouping->fixed.EnsureBounds(v)) PrepareGrouping(*grouping);
    RebuildGrouping(*grouping);
    if (grouping->classcount <= 0) return;
    tfreklist table;
    tfrekcolumn& column = table.AddColumn(grouping->classcount + 1);
    BuildFrequencyTable(ds, table, *grouping);
    column.MakeCumulative();

    // The normal approximation over every case with a value.
    extended n = 0, sum = 0, squares = 0;
    if (g.normalapproximation) {
        for (int i = 0; i < ds.cases->Count(); ++i) {
            const tpersoon& c = (*ds.cases)[i];
            extended x;
            // Real and whole values have different markers for missing, so each is tested in its
            // own kind before it becomes an extended. A whole marker converted first would no
            // longer be recognised and would enter the sums as a value.
            if (v.kind == KindReal) {
                x = CaseReal(v, c);
                if (x == MissingReal) continue;
            } else {
                const int32_t k = CaseInteger(v, c);
                if (k == MissingInteger) continue;
                x = k;
            }
            n += 1;
            sum += x;
            squares += x * x;
        }
    }
    // With the approximation off, n stays 0, so mean and sd are 0 and the curve's condition
    // further down fails without a separate test.
    const extended mean = n > 0 ? sum / n : 0;
    const extended sd = n > 1 ? StandardDeviationSetting(n, squares, sum) : 0;

    int m = 0;
    g.classcounts.clear();
    for (int i = 0; i < grouping->classcount; ++i) {
        m = std::max(m, int(column.counts[size_t(i)]));
        g.classcounts.push_back(column.counts[size_t(i)]);
    }
    // The axis top lies above the largest count, so it is at least 1 and can serve as a divisor in
    // the curve's scale.
    g.top = CountAxisTop(m);
    g.histogram = true;

    const int w = picture.width(), h = picture.height();
    tbitmap bitmap(std::max(1, w), std::max(1, h));
    tcanvas& c = bitmap.Canvas();
    t_yas y;
    t_xas x;
    DrawHistogramAxes(c, *grouping, g.top, false, w, h, x, y);
    tsampleview colours;
    colours.colourmode = 1;
    // The colours start again after thirteen classes, so class 13, counted from 0, is red like
    // class 0.
    for (int i = 0; i < grouping->classcount; ++i) colours.colours.push_back(ChartColours[i % 13]);
    DrawHistogramBars(c, x, y.Bottom, g.classcounts, g.top, false, colours);
    g.classaxis = x;

    // The curve needs more than 5 values and some spread, since sd is a divisor below, and at
    // least one axis label, since its ends are taken from the first and last label.
    g.normalcurve = g.normalapproximation && n > 5 && sd > 0 && !x.Labels.empty();
    if (g.normalcurve) {
        // For whole numbers the class bounds move half a unit down: bounds 1 and 6 become 0.5 and
        // 5.5, so that each whole number lies in the middle of its own unit.
        const bool whole = v.wholenumbers || v.kind == KindInteger;
        const extended shift = whole ? 0.5L : 0;
        const extended b0 = grouping->bounds.front() - shift;
        const extended b1 = grouping->bounds[size_t(grouping->classcount)] - shift;
        const int p0 = x.Labels.front().left, p1 = x.Labels.back().right;
        const extended width = (b1 - b0) / grouping->classcount;
        // Density times n times class width is the expected count in a class, and PlotHeight / top
        // turns counts into pixels. With n = 100, width 2 and sd 5 the peak is about 16 cases; at
        // a plot height of 200 and a top of 20 that is about 160 pixels.
        const extended scale = n * width * x.PlotHeight / g.top / (std::sqrt(2 * 3.14159265358979323846L) * sd);
        c.Pen.Color = clBlack;
        // The curve is 100 straight pieces through 101 points, and the first point only places the
        // pen. The same linear step gives the model value and its pixel between the outer labels,
        // so curve and bars share one scale.
        for (int i = 0; i <= 100; ++i) {
            const extended xv = b0 + (b1 - b0) * i / 100;
            const int px = Px(p0 + (xv - b0) / (b1 - b0) * (p1 - p0));
            const int py = Px(y.Bottom - scale * std::exp(-(xv - mean) * (xv - mean) / (2 * sd * sd)));
            if (i == 0)
                c.MoveTo(px, py);
            else
                c.LineTo(px, py);
        }
    }
    DrawHistogramCaption(c, w, h, v);
    picture = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    // The local grouping ends with this function, so the graph keeps a copy of its own for use
    // after the drawing.
    g.histogramclasses = tindeling::CreateCopy(*grouping);
}

}  // namespace

// 30 values give 10 classes, 31 give 20, and 4 give the minimum of 2. In a typed text strtod stops
// at the first character it cannot use, so "12 classes" counts as 12; "abc", where it reads
// nothing, leaves the automatic count.
int HistogramClassCount(int values, const std::string& classcount) {
    int count = values > 30 ? 20 : std::max(2, values / 3);
    if (!classcount.empty()) {
        char* end = nullptr;
        const double typed = std::strtod(classcount.c_str(), &end);
        if (end != classcount.c_str() && typed > 1 && typed <= std::numeric_limits<int16_t>::max())
            count = int(std::lround(typed));
    }
    return count;
}

// The notes on the last drawing are cleared before any return, so a call that draws nothing does
// not leave the previous mean text or curve flag standing.
void DrawResults(QImage& picture, trandomrun& run, int position, trandomgraph& graph) {
    graph.meantext.clear();
    graph.histogram = false;
    graph.normalcurve = false;
    if (!run.data || run.data->cases->Count() == 0) return;
    tsetup& ds = *run.data;
    tvarlist& vars = *ds.variables;
    if (position < 0 || position >= vars.Count()) return;
    tvariabele& v = vars[position];
    if (ds.cases->Count() >= 50)
        tekenhist(picture, ds, v, graph);
    else
        tekendots(picture, ds, v, graph);
    extended mean, sd;
    // The order matters: MeanLine is asked only when the line is wanted, and mean and sd are used
    // only after it has returned true.
    if (!graph.meanline || !run.MeanLine(position, mean, sd)) return;
    QImage& image = picture;
    tbitmap bitmap(std::max(1, image.width()), std::max(1, image.height()));
    tcanvas& c = bitmap.Canvas();
    // The finished graph is copied onto a new bitmap first, so the text lands on top of it.
    c.Draw(0, 0, image);
    // Two decimals more than the variable itself: whole numbers show a mean such as 3.50.
    const int d = v.decimals + 2;
    graph.meantext = rtl::Format("x = %.*f        SD = %.*f", {d, mean, d, sd});
    const int top = image.height() - c.TextHeight("H");
    // A clear brush writes the text without a filled box behind it, which would cover part of the
    // graph.
    c.Brush.Style = bsClear;
    c.TextOut(5, top, graph.meantext);
    c.Pen.Color = clBlack;
    // This short line above the letter turns the x of the text into x-bar, the usual sign for a
    // sample mean.
    c.MoveTo(4, top);
    c.LineTo(5 + c.TextWidth("x"), top);
    picture = bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// Serves every model page, not just the uniform one. startparameters writes into the model, so a
// preview also replaces its parameters and can empty the permutation; PrepareExperiment has to run
// again before geefvolgende is used.
tpreviewshape tekenuniform(QImage& picture, trandommodel& m, const trandominput& input) {
    tpreviewshape shape;
    const int w = std::max(1, picture.width()), h = std::max(1, picture.height());
    tbitmap bitmap(w, h);
    tcanvas& c = bitmap.Canvas();
    const TColor background = Colour(PreviewBackground), line = Colour(PreviewLine), fill = Colour(PreviewFill);
    c.Font = ChartFont();
    c.Font.Color = fill;
    c.Brush.Style = bsSolid;
    c.Brush.Color = background;
    c.FillRect(TRect{0, 0, w, h});
    c.Pen.Color = line;
    c.MoveTo(0, 0);
    c.LineTo(w, 0);
    // Every exit goes through here, so a refusal still delivers the background and the top line.
    // Until the range has been accepted shape.page is -1, which is how the caller recognises the
    // empty frame.
    auto finish = [&] {
        c.Font.Color = clBlack;
        picture = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        return shape;
    };
    std::string reason;
    if (!m.startparameters(input, reason)) return finish();
    const int page = RandomModelPage(m.modelindex);
    extended xmin = 0, xmax = 1, ytop = 1;
    std::vector<std::pair<extended, extended>> lines, outline;
    // Counts below 0 are skipped, and the 5000 lines are a ceiling on the work for very wide
    // ranges.
    auto spikes = [&](int64_t from, int64_t to, auto probability) {
        for (int64_t k = std::max<int64_t>(from, 0); k <= to && lines.size() < 5000; ++k)
            lines.push_back({extended(k), probability(k)});
    };
    switch (page) {
        case 0: {
            // From 0 to 10 the density is 0.1, the axis runs from -2 to 12 and the top is 0.14,
            // which leaves room around the rectangle.
            const extended a = m.uniformfrom, b = m.uniformto, wd = b - a;
            xmin = a - 0.2L * wd;
            xmax = b + 0.2L * wd;
            ytop = 1.4L / wd;
            outline = {{a, 0}, {a, 1 / wd}, {b, 1 / wd}, {b, 0}};
            break;
        }
        case 1:
        case 2: {
            // Without replacement the upper end follows from the size of the pool. From 1 to 6
            // each line is 1/6 high and the axis runs from 0 to 7. A pool of one number has no
            // width and ends as the empty frame.
            const int32_t a = page == 1 ? m.intfrom : m.withoutfrom;
            const int32_t b = page == 1 ? m.intto : m.withoutfrom + m.listcount - 1;
            const extended wd = extended(b) - a;
            xmin = a - 0.2L * wd;
            xmax = b + 0.2L * wd;
            ytop = 1.3L / (wd + 1);
            for (int64_t k = a; k <= b && lines.size() < 5000; ++k) lines.push_back({extended(k), 1 / (wd + 1)});
            break;
        }
        case 3:
            xmin = -0.5L;
            xmax = 1.5L;
            ytop = 1;
            lines = {{0, 1 - m.successprob}, {1, m.successprob}};
            break;
        case 4: {
            xmin = m.lowbound;
            xmax = m.highbound;
            // The most likely count is floor((n + 1)p), which is k0 or k0 + 1, so looking at the
            // neighbours of k0 finds the highest line. With n = 10 and p = 0.28, k0 is 2 but the
            // peak is at 3.
            const int32_t k0 = int32_t(std::floor(m.binomialn * m.successprob));
            ytop = 0;
            for (int32_t k = std::max(0, k0 - 1); k <= std::min(m.binomialn, k0 + 1); ++k)
                ytop = std::max(ytop, BinomialPointProbability(m.binomialn, k, m.successprob));
            spikes(int64_t(std::ceil(xmin)), int64_t(std::floor(xmax)),
                   [&](int64_t k) { return BinomialPointProbability(m.binomialn, int32_t(k), m.successprob); });
            break;
        }
        case 5:
            xmin = m.firstparam - 3 * m.secondparam;
            xmax = m.firstparam + 3 * m.secondparam;
            // A normal density peaks at about 0.399 / sd, so 0.4 / sd just clears it.
            ytop = 0.4L / m.secondparam;
            break;
        case 6: {
            const extended l = m.firstparam;
            xmin = std::max<extended>(0, l - 3 * std::sqrt(l));
            xmax = std::max<extended>(l + 3 * std::sqrt(l), 4);
            // A Poisson distribution is at its highest at the whole part of its mean, so this one
            // probability sets the top. A mean of 9 gives an axis from 0 to 18.
            ytop = PoissonProbability(int32_t(std::floor(l)), l);
            spikes(int64_t(std::ceil(xmin)), int64_t(std::floor(xmax)),
                   [&](int64_t k) { return PoissonProbability(int32_t(k), l); });
            break;
        }
        case 7: {
            const extended mean = m.firstparam;
            xmin = 0;
            // At this x the density has fallen to 1% of its starting height: about 9.2 for a mean
            // of 2. The axis runs to at least 4.
            xmax = std::max<extended>(-std::log(0.01L) * mean, 4);
            ytop = 1.2L / mean;
            outline.push_back({0, 0});
            for (int i = 0; i <= 50; ++i) {
                const extended xv = xmax * i / 50;
                outline.push_back({xv, std::exp(-xv / mean) / mean});
            }
            outline.push_back({xmax, 0});
            break;
        }
        case 8: {
            if (m.rangefrom >= m.rangeto) return finish();
            const extended p = 1.0L / (extended(m.rangeto) - m.rangefrom + 1);
            const int32_t r = m.targettimes;
            // Throw k is the last one when it hits and the k - 1 throws before it held r - 1 hits.
            // For one hit with a die this gives 1/6 at k = 1 and 5/36 at k = 2; fewer than r
            // throws cannot be enough.
            auto prob = [&](int64_t k) -> extended {
                if (k < r) return 0;
                return p * BinomialPointProbability(int32_t(k - 1), r - 1, p);
            };
            const extended mean = r / p, sd = std::sqrt(r * (1 - p)) / p;
            // Walks up from the smallest possible number of throws and goes on through equal
            // neighbours. The tail is then followed until it drops below 1% of the height just
            // past the peak; both walks have a fixed limit.
            int64_t peak = r;
            while (peak < 100000 && prob(peak + 1) >= prob(peak)) ++peak;
            const extended limit = prob(peak + 1) / 100;
            int64_t end = peak + 1;
            while (end < peak + 1000000 && prob(end) >= limit) ++end;
            xmin = std::max<extended>(0, mean - 3 * sd);
            xmax = extended(r + end);
            ytop = prob(peak);
            spikes(int64_t(std::ceil(xmin)), int64_t(xmax), prob);
            break;
        }
        case 9: {
            std::vector<extended> values(m.listvalues.begin(), m.listvalues.begin() + m.listcount);
            // Sorting puts equal numbers next to each other, which the counting of repeats below
            // relies on.
            std::sort(values.begin(), values.end());
            if (values.empty()) return finish();
            const extended wd = values.back() - values.front();
            xmin = values.front() - 0.1L * wd;
            xmax = values.back() + 0.1L * wd;
            // A list of equal numbers has no width, so it gets one unit on either side instead of
            // being refused.
            if (!(xmax > xmin)) {
                xmin -= 1;
                xmax += 1;
            }
            ytop = 0;
            extended run = 0;
            for (size_t i = 0; i < values.size(); ++i) {
                // A repeated number gets lines of rising height at the same x, the longest
                // covering the others. The list 2, 2, 5 gives heights 1 and 2 at 2, height 1 at 5,
                // and a top of 2.
                run = i > 0 && values[i] == values[i - 1] ? run + 1 : 1;
                ytop = std::max(ytop, run);
                lines.push_back({values[i], run});
            }
            break;
        }
        case 10: {
            const int64_t N = int64_t(m.rangeto) - m.rangefrom + 1;
            const int32_t k = m.distinctcount;
            const int64_t cap = std::max<int64_t>(
                1000, std::llround(double(N) * std::log(double(N)) + 0.6 * double(N) + 3 * std::sqrt(2.0) * double(N)));
            std::vector<extended> seen(size_t(std::min<int64_t>(N, 100000)) + 1, 0);
            if (k < 1 || N < k) return finish();
            // seen[j] is the chance that exactly j different numbers have come up so far. One
            // throw has shown one number for certain.
            seen[1] = 1;  // after the first throw
            std::vector<std::pair<extended, extended>> probs;
            extended largest = 0;
            bool pastpeak = false;
            if (k == 1) probs.push_back({1, 1});
            for (int64_t t = 2; t <= cap && k > 1; ++t) {
                // Throw t ends the experiment when k - 1 numbers were seen before it and it brings
                // one of the N - k + 1 others. With N = 6 and k = 2 that is 5/6 at t = 2 and 5/36
                // at t = 3.
                const extended pt = extended(N - k + 1) / N * seen[size_t(k - 1)];
                probs.push_back({extended(t), pt});
                // The zeros before throw k do not count as a fall, because largest is then still 0
                // as well; the loop therefore cannot stop before the peak.
                if (pt >= largest)
                    largest = pt;
                else
                    pastpeak = true;
                if (pastpeak && pt < largest / 100) break;
                // j runs downward so that seen[j - 1] still holds its value from before this
                // throw. Upward, one throw could add several new numbers.
                for (int64_t j = std::min<int64_t>(k, t); j >= 1; --j)
                    seen[size_t(j)] = seen[size_t(j)] * j / N + seen[size_t(j - 1)] * extended(N - j + 1) / N;
            }
            if (k == 1) largest = 1;
            xmin = 0;
            xmax = probs.empty() ? 1 : probs.back().first;
            ytop = largest;
            for (const auto& pr : probs)
                if (pr.first >= k) lines.push_back(pr);
            break;
        }
        case 11: {
            const extended p = m.shotprob, s1 = m.shotsd1, s2 = m.shotsd2, m1 = m.shotmean1, m2 = m.shotmean2;
            xmin = m.lowbound;
            xmax = m.highbound;
            // The sum of both peaks bounds the mixture from above, even when the two means
            // coincide.
            ytop = 0.4L * p / s1 + 0.4L * (1 - p) / s2;
            outline.push_back({xmin, 0});
            for (int i = 0; i <= 50; ++i) {
                const extended xv = xmin + (xmax - xmin) * i / 50;
                outline.push_back({xv, p * StandardNormalDensity((xv - m1) / s1) / s1 +
                                           (1 - p) * StandardNormalDensity((xv - m2) / s2) / s2});
            }
            outline.push_back({xmax, 0});
            break;
        }
        case 12: {
            const int32_t N = m.popsize, D = m.subgroupsize, n = m.samplesize;
            if (!(n < N && D < N)) return finish();
            xmin = std::max(0, n - (N - D)) - 0.5L;
            xmax = std::max(n, D) + 0.5L;
            const extended sd = std::sqrt(extended(n) * (N - n) * (N - D) * D / (extended(N) * N * (N - 1)));
            // 0.4 / sd approximates the highest probability. With sd = 2 the top is 0.2; with sd =
            // 0.5 it would be 0.8, above 0.6, so the full scale of 1 is used, as it is without any
            // spread.
            ytop = sd == 0 || 0.4L / sd > 0.6L ? 1 : 0.4L / sd;
            spikes(int64_t(std::ceil(xmin)), int64_t(std::floor(xmax)),
                   [&](int64_t k) { return HypergeometricProbability(N, D, n, int32_t(k)); });
            break;
        }
        case 13: {
            const extended a = m.trimin, b = m.trimax, cm = m.trimode;
            xmin = a - 0.2L * (b - a);
            xmax = b + 0.2L * (b - a);
            ytop = 1.4L * 2 / (b - a);
            outline = {{a, 0}, {cm, 2 / (b - a)}, {b, 0}};
            break;
        }
        default: return finish();
    }
    // Written as negated comparisons, so a value that is not a number is refused too. Past this
    // point the ranges are above 0 and can be divided by.
    if (!(xmax > xmin) || !(ytop > 0)) return finish();
    shape.page = page;
    shape.xmin = xmin;
    shape.xmax = xmax;
    shape.ytop = ytop;

    const int lh = c.TextHeight("h");
    t_assen axes;
    axes.canvas = &c;
    axes.lineheight = lh;
    t_as& hx = axes.horizontalaxis;
    t_as& vy = axes.verticalaxis;
    hx.horizontal = true;
    hx.fixedticks = vy.fixedticks = false;  // round ticks, not equal parts of the range
    hx.minimum = xmin;
    hx.maximum = xmax;
    vy.minimum = 0;
    vy.maximum = ytop;
    // One and a half text lines stay free under the plot for the axis labels.
    const int baseline = h - lh * 3 / 2;
    vy.y1 = 5;
    vy.y2 = baseline;
    hx.x1 = page == 3 ? MeasureAxisText(vy, c) : 0;
    hx.x2 = w;
    vy.x1 = vy.x2 = hx.x1;
    hx.y1 = hx.y2 = baseline;
    axes.DrawAxes(true);
    c.Pen.Color = line;
    c.Font.Color = fill;
    if (page == 3)
        DrawAxisText(vy, c, true, true, "");
    else {
        DrawAxisText(hx, c, true, true, "");
        DrawAxisText(vy, c, true, false, "");
    }
    auto px = [&](extended xv) { return Px(hx.x1 + (xv - xmin) / (xmax - xmin) * (hx.x2 - hx.x1)); };
    // Pixels grow downward, so height 0 lies on the baseline and ytop at vy.y1, 5 pixels from the
    // top.
    auto py = [&](extended yv) { return Px(baseline - yv / ytop * (baseline - vy.y1)); };
    c.Pen.Color = fill;
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    if (page == 5) {
        c.Pen.Color = line;
        // The curve in the pen's line colour, the area under it in the fill colour.
        axes.DrawNormalCurve(false, fill, m.firstparam, m.secondparam, true);
    }
    for (const auto& [xv, hv] : lines) {
        c.MoveTo(px(xv), baseline);
        c.LineTo(px(xv), py(hv));
    }
    if (page == 3) {
        c.Pen.Color = line;
        c.MoveTo(hx.x1, baseline);
        c.LineTo(hx.x2, baseline);
        c.Brush.Style = bsClear;
        for (const char* t : {"0", "1"}) {
            // The axis from -0.5 to 1.5 puts 0 at a quarter and 1 at three quarters of the plot's
            // width; each digit is centred under its line.
            const int x0 = px(t[0] == '0' ? 0 : 1);
            c.TextOut(x0 - c.TextWidth(t) / 2, baseline + lh / 2, t);
        }
    }
    if (!outline.empty()) {
        std::vector<TPoint> points;
        for (const auto& [xv, hv] : outline) points.push_back({px(xv), py(hv)});
        c.Polygon(points);
    }
    if (page == 11) {
        c.Brush.Style = bsClear;
        // Each density is multiplied by its share, so the two curves add up to the filled outline.
        // A part with share 0 is left out.
        auto curve = [&](extended mean, extended sd, extended weight, TColor colour) {
            c.Pen.Color = colour;
            for (int i = 0; i <= 50; ++i) {
                const extended xv = xmin + (xmax - xmin) * i / 50;
                const int yy = py(weight * StandardNormalDensity((xv - mean) / sd) / sd);
                if (i == 0)
                    c.MoveTo(px(xv), yy);
                else
                    c.LineTo(px(xv), yy);
            }
        };
        if (m.shotprob > 0) curve(m.shotmean1, m.shotsd1, m.shotprob, clWhite);
        if (m.shotprob < 1) curve(m.shotmean2, m.shotsd2, 1 - m.shotprob, clRed);
        c.Pen.Color = line;
        c.MoveTo(hx.x1, baseline);
        c.LineTo(hx.x2, baseline);
    }
    if (page == 13) {
        c.Brush.Color = clWhite;
        c.Pen.Color = clBlack;
    }
    // The vectors are moved only after the painting is done; finish refers to shape itself, so it
    // returns the filled one.
    shape.lines = std::move(lines);
    shape.outline = std::move(outline);
    return finish();
}

}  // namespace stats
