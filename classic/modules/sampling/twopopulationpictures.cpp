/*
 * Draws the populations, the current pair of samples and the statistic's distribution on bitmaps
 * that the caller has fitted. Each chart function measures a frame, maps values to pixels in it,
 * paints, and returns the frame; the window reuses frames to read the mouse on population 1 and to
 * place falling dots. The falling value is painted over a finished sample picture and reads the
 * position stored in the pair, so that picture must be drawn first.
 */
#include "classic/modules/sampling/twopopulationpictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"

namespace classic {

using namespace stats::samplingpaint;
using stats::tchartframe;
using stats::tpairview;
using stats::tposition;
using stats::tsamplepair;
using stats::tsampling2run;

namespace {

// The baseline of every picture of the window lies this many text heights above the foot.
constexpr int Foot = 2;

canvas::TColor PopulationColour(int population) { return population == 1 ? canvas::clRed : canvas::clTeal; }
canvas::TColor MarkColour(int population) { return population == 1 ? canvas::clMaroon : canvas::clTeal; }
canvas::TColor ProportionColour(int sample, bool one) {
    if (sample == 1) return one ? canvas::clLime : canvas::clRed;
    return one ? canvas::clGreen : DarkRed;
}

// The first class's centre: value 0, two classes a unit.
int ValueStart(const tchartframe& f) { return f.axisstart + f.w / 2; }

}  // namespace

tchartframe DrawPairAxes(const tsampling2run& run, canvas::tbitmap& b, int samplewidth, const std::string& title) {
    tchartframe f = Measure(b, samplewidth, Foot);
    canvas::tcanvas& c = b.Canvas();
    stats::DrawChartTitle(c, f, title);
    AxisLines(c, f);
    const int hc = f.textheight;
    if (run.proportions()) {
        const int zero = ProportionZero(f), one = ProportionOne(f);
        Tick(c, f, zero, hc / 2, "Red (0)");
        Tick(c, f, one, hc / 2, "Green (1)");
        f.Map(0, 1, zero, one);
        return f;
    }
    // Here i counts classes of half a unit, so a tick stands at each whole value and every tenth
    // gets a long tick with its number: i = 20 is labelled 10.
    for (int i = 0; i <= 80; i += 2)
        Tick(c, f, ValueStart(f) + i * f.w, i % 20 == 0 ? hc / 2 : hc / 4,
             i % 20 == 0 ? std::to_string(i / 2) : std::string());
    // Value 40 lies 80 classes right of value 0, so 2.5 falls 5 class widths from the start.
    f.Map(0, 40, ValueStart(f), ValueStart(f) + 80 * f.w);
    return f;
}

tchartframe DrawClassicPopulation(const tsampling2run& run, int population, canvas::tbitmap& b, const tpairview& view,
                                  int samplewidth) {
    const stats::tdistsampling& s = run.setup();
    if (run.proportions()) {
        // The frame still serves the mouse; the picture is the ball pool.
        tchartframe f = Measure(b, samplewidth, Foot);
        canvas::timagepaintbox box(b.Width(), b.Height());
        const bool first = population == 1;
        stats::DrawProportionPopulation(b, box, first ? canvas::clRed : DarkRed, first ? s.proportion1 : s.proportion2,
                                        first ? canvas::clLime : canvas::clGreen, canvas::clSilver);
        f.Map(0, 1, ProportionZero(f), ProportionOne(f));
        return f;
    }
    tchartframe f = DrawPairAxes(run, b, samplewidth, population == 1 ? "Population 1" : "Population 2");
    canvas::tcanvas& c = b.Canvas();
    const stats::tshiftedpopulation& p = population == 1 ? run.pop1 : run.pop2;
    // A scale that is not positive falls back to 1, which keeps the division below defined.
    const extended top = s.populationscale > 0 ? s.populationscale : 1;
    // Bars start at the pixel of their class's value, not half a class before it: class 4 runs
    // from value 2 to value 2.5.
    const int r = ValueStart(f);
    c.Pen = canvas::tpen{};
    c.Pen.Color = PopulationColour(population);
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = PopulationColour(population);
    for (int i = 0; i < stats::PopulationClasses; ++i) {
        const extended h = p.Weight(i);
        if (!(h > 0)) continue;
        // A weight equal to top reaches f.top. With baseline 200, f.top 20 and half the scale, the
        // bar rises 90 pixels to y = 110. A larger weight may pass f.top, and the rectangle is
        // then cut at the bitmap's edge.
        const int y = f.baseline - int(std::lround(double(h / top * (f.baseline - f.top))));
        c.Rectangle(r + i * f.w, std::max(0, y), r + (i + 1) * f.w, f.baseline);
    }
    c.Pen = canvas::tpen{};
    c.Brush.Color = canvas::clWhite;
    if (view.inpopulation)
        stats::DrawPairMarks(c, f, view, p.classes.mean, p.classes.median, MarkColour(population));
    return f;
}

tchartframe DrawClassicPairSample(tsampling2run& run, canvas::tbitmap& b, const tpairview& view, int samplewidth) {
    tchartframe f = DrawPairAxes(run, b, samplewidth, view.barchart ? "Sample" : "Sample of two populations");
    canvas::tcanvas& c = b.Canvas();
    tsamplepair* pair = run.Current();
    // Before the first pair the bare axes are the picture, and the frame is already mapped.
    if (!pair) return f;
    const bool props = run.proportions();
    if (view.barchart) {
        // Per class of trunc(2 v) the landed values of sample 1, those of sample 2 stacked on them.
        std::array<std::array<int, 82>, 2> counts{};
        // Value 3.7 counts in class 7; values beyond either end go into class 0 or 81. Proportions
        // fill just classes 0 and 2, for outcomes 0 and 1.
        for (int k = 0; k < 2; ++k)
            for (const tposition& v : k == 0 ? pair->values1 : pair->values2)
                if (v.landed) ++counts[size_t(k)][size_t(std::clamp(int(2 * v.value), 0, 81))];
        int largest = 0;
        for (int i = 0; i < 82; ++i) largest = std::max(largest, counts[0][size_t(i)] + counts[1][size_t(i)]);
        // For proportions the axis is fixed by both sample sizes, so the scale stays put while
        // values land; otherwise it follows the tallest stack.
        if (props) largest = pair->n1 + pair->n2;
        const int top = CountAxisTop(largest);
        CountAxis(c, f, top);
        const int height = f.baseline - f.top;
        auto y = [&](int count) { return f.baseline - int(extended(count) / top * height); };
        for (int i = 0; i < 82; ++i) {
            const int a = counts[0][size_t(i)], n = counts[1][size_t(i)];
            if (a + n == 0) continue;
            int x1 = ValueStart(f) + i * f.w, x2 = x1 + f.w;
            canvas::TColor c1 = canvas::clMaroon, c2 = canvas::clTeal;
            if (props) {
                // Class 2 maps back to value 1. The bar is three classes wide, centred on its
                // outcome: with f.w = 8 it runs from x - 12 to x + 12.
                const int x = f.X(i / 2.0L);
                x1 = x - 3 * f.w / 2;
                x2 = x + 3 * f.w / 2;
                c1 = ProportionColour(1, i > 0);
                c2 = ProportionColour(2, i > 0);
            }
            if (a > 0) Bar(c, x1, y(a), x2, f.baseline, c1);
            // Sample 2 starts where sample 1 ends: with a = 3 and n = 2 it covers counts 3 to 5.
            if (n > 0) Bar(c, x1, y(a + n), x2, y(a), c2);
        }
    } else {
        // Must come before the loop, which reads the x and y of each value.
        stats::PlacePairDots(run, *pair, f);
        for (int k = 0; k < 2; ++k)
            for (const tposition& v : k == 0 ? pair->values1 : pair->values2) {
                if (!v.landed) continue;
                Dot(c, v.x, v.y, props ? ProportionColour(k + 1, v.value >= 0.5L) : PopulationColour(k + 1),
                    DotRadius);
            }
    }
    c.Pen = canvas::tpen{};
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    // Despite its name, the window sets sample1landed in a normal run only after sample 2 has
    // landed too, so both samples' marks appear together.
    if (view.insample && view.sample1landed && !props) {
        stats::DrawPairMarks(c, f, view, pair->mean1, pair->median1, MarkColour(1));
        stats::DrawPairMarks(c, f, view, pair->mean2, pair->median2, MarkColour(2));
    }
    return f;
}

void DrawClassicFallingValue(canvas::tcanvas& c, const tchartframe& f, const tsampling2run& run, int sample,
                             const tposition& value, int counter) {
    const int unit = counter % 10;
    // The dot waits at the top for units 0 to 4, then falls in five equal steps. From f.top 20 to
    // value.y 120, unit 7 gives 80 and unit 9 gives 120.
    const int y = unit <= 4 ? f.top : f.top + (value.y - f.top) * (unit - 4) / 5;
    // Both samples' falling proportions take sample 1's colours; they land in their own.
    const canvas::TColor colour =
        run.proportions() ? ProportionColour(1, value.value >= 0.5L) : PopulationColour(sample);
    Dot(c, value.x, y, colour, DotRadius);
}

tchartframe DrawClassicStatisticChart(tsampling2run& run, canvas::tbitmap& b, const tpairview& view,
                                      stats::tseparators2& separators, int samplewidth) {
    tchartframe f = Measure(b, samplewidth, Foot);
    canvas::tcanvas& c = b.Canvas();
    stats::DrawChartTitle(c, f, "Distribution of statistic");
    AxisLines(c, f);
    const int x1 = ValueStart(f) + 10, x2 = f.axisstart + 80 * f.w;
    const bool taken = run.showncount > 0 && !run.samplestock.empty();
    if (!taken) {
        f.Map(run.defaultlow, run.defaulthigh, x1, x2);
    } else {
        const extended d = run.statmax - run.statmin;
        extended lo = run.statmin - d / 10, hi = run.statmax + d / 10;
        // Equal extremes leave no width, so one unit is added: statistics that are all 3 get an
        // axis from 3 to 4.
        if (!(hi > lo)) hi = lo + 1;
        ZoomLabels(c, f, lo, hi, x1, x2);
    }
    // The bounds are read back from the mapping, so the histogram below spans exactly the pixels
    // x1 to x2.
    f.lo = f.Value(x1);
    f.hi = f.Value(x2);
    // The curve first, for the peak the histogram is scaled to; drawn again over the bars.
    stats::t_assen axes = CurveAxes(c, f);
    c.Pen = canvas::tpen{};
    stats::DrawDistribution(axes, run.nulldist, canvas::clBlack);
    c.Pen = canvas::tpen{};
    const extended peak = axes.verticalaxis.maximum;
    if (int(run.samplestock.size()) > stats::PairsAsDots) {
        const int height = f.baseline - f.top;
        for (const stats::tstatbar& bar : stats::StatisticHistogram(run, f.lo, f.hi, 80)) {
            // Heights are relative to the curve's peak. A bar above it is cut at f.top, and
            // without a positive peak the bars are flat.
            const extended share = peak > 0 ? bar.height / peak : 0;
            const int y = f.baseline - int(std::min<extended>(share, 1) * height);
            Bar(c, std::max(x1, f.X(bar.left)), y, std::min(x2, f.X(bar.right)), f.baseline, canvas::clBlue);
        }
        axes = CurveAxes(c, f);
        stats::DrawDistribution(axes, run.nulldist, canvas::clBlack);
        c.Pen = canvas::tpen{};
    } else {
        for (const tposition& d : stats::ShownStatisticDots(run, f)) Dot(c, d.x, d.y, canvas::clBlue, DotRadius);
    }
    c.Pen = canvas::tpen{};
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    const stats::tuitkomst& sum = run.statlist.current;
    // The summary is read only when the list holds statistics.
    if (view.indistribution && !run.statlist.Empty())
        stats::DrawPairMarks(c, f, view, sum.mean, sum.median, canvas::clBlue);
    stats::DrawPairSeparators(c, f, run, view, separators);
    return f;
}

}  // namespace classic
