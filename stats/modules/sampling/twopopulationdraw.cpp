/*
 * Paints the pictures of a two-sample simulation onto bitmaps, reading populations, samples and
 * statistics from a tsampling2run. Each chart clears its bitmap, builds a tchartframe that maps
 * values to pixels, draws through it and returns it, so that the falling-value routines can draw
 * on the same scale. The population and sample charts share one horizontal scale; the statistic
 * chart takes its own from the collected statistics. Drawing is not free of side effects: the
 * sample chart stores dot places in the current pair, and the statistic chart moves the run's
 * separators into its range and fills the caller's tseparators2.
 */
#include "stats/modules/sampling/twopopulationdraw.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"

namespace stats {

namespace sp = samplingpaint;

namespace {

// The test is made after narrowing to double, so a value too large for a double counts as unknown,
// as do NaN and anything whose size reaches MissingReal. Marks and statistic dots with such a
// value are skipped.
bool Known(extended v) { return std::isfinite(double(v)) && std::fabs(v) < MissingReal; }

constexpr canvas::TColor DarkRed = canvas::RGB(193, 0, 0);
constexpr int Radius = 4;

canvas::TColor PopulationColour(int population) { return population == 1 ? canvas::clMaroon : canvas::clLime; }

// Bold blue 11 points, 10 pixels from the right edge; capitals unless asked to keep the case.
void Title(canvas::tcanvas& c, const tchartframe& f, const std::string& title, bool keepcase) {
    if (!keepcase) {
        DrawChartTitle(c, f, title);
        return;
    }
    c.Font.Size = 11;
    c.Font.SetBold(true);
    c.Font.Color = canvas::clBlue;
    c.Brush.Style = canvas::bsClear;
    c.TextOut(f.width - 10 - c.TextWidth(title), 10, title);
    sp::ChartFont(c);
}

// A mean's triangle (apex on the axis) and a median's stroke, in the population's colour.
void MeanMark(canvas::tcanvas& c, const tchartframe& f, extended v, canvas::TColor colour) {
    if (!Known(v)) return;
    const int x = f.X(v), h = f.textheight;
    // Starting from a default pen drops a width or dash style left by earlier drawing, since the
    // canvas keeps its pen between calls. With a text height of 12 the triangle reaches 4 pixels
    // to each side and 8 below the baseline.
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    const std::array<canvas::TPoint, 3> triangle{canvas::Point(x, f.baseline),
                                                 canvas::Point(x - h / 3, f.baseline + 2 * h / 3),
                                                 canvas::Point(x + h / 3, f.baseline + 2 * h / 3)};
    c.Polygon(triangle);
}

void MedianMark(canvas::tcanvas& c, const tchartframe& f, extended v, canvas::TColor colour) {
    if (!Known(v)) return;
    const int x = f.X(v);
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Pen.Width = 2;
    sp::Line(c, x, f.baseline, x, f.baseline + f.textheight);
    // Puts the default pen back so that the width of 2 does not carry over into lines drawn next.
    c.Pen = canvas::tpen{};
}

void Marks(canvas::tcanvas& c, const tchartframe& f, const tpairview& view, extended mean, extended median,
           canvas::TColor colour) {
    if (view.mean) MeanMark(c, f, mean, colour);
    if (view.median) MedianMark(c, f, median, colour);
}

void Square(canvas::tcanvas& c, int x, int y, canvas::TColor colour) {
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Rectangle(x - Radius, y - Radius, x + Radius + 1, y + Radius + 1);
}

// The colour of a landed value of sample 1 (a circle) or 2 (a square).
canvas::TColor LandedColour(const tsampling2run& run, int sample, extended value) {
    // Proportion values are coded 0 and 1, so 0.5 splits them; there the hue tells the outcome and
    // the shade tells the sample. In the other kinds the colour depends on the sample alone.
    if (!run.proportions()) return PopulationColour(sample);
    const bool green = value >= 0.5L;
    if (sample == 1) return green ? canvas::clLime : canvas::clRed;
    return green ? canvas::clGreen : DarkRed;
}

// The frame of the populations and of the sample: the shared scale over the 80 columns.
tchartframe SharedFrame(const tsampling2run& run, canvas::tcanvas& c, int width, int height) {
    // Proportions ignore the computed range: 0 lands 10 columns and 1 lands 70 columns from the
    // axis start, which leaves room for a wide bar around each. The other kinds spread lo .. hi
    // over the axis, and their frame's lo and hi are read again for the ticks and the bar classes.
    tchartframe f = ChartFrame(c, width, height);
    extended lo, hi;
    PopulationRange(run, lo, hi);
    if (run.proportions())
        f.Map(0, 1, f.axisstart + 10 * f.w, f.axisstart + 70 * f.w);
    else
        f.MapAxis(lo, hi);
    return f;
}

void PopulationAxis(canvas::tcanvas& c, const tchartframe& f, const tsampling2run& run) {
    if (run.shaped()) {
        sp::ShapeAxis(c, f);
        return;
    }
    // Ticks labelled "%.1f" inside the axis, at values that label shows whole: eighths of the
    // range read -2.3 for -2.25 and, for a small deviation, 0.0 at every tick.
    c.Pen = canvas::tpen{};
    sp::Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    for (const extended v : PopulationAxisTicks(f.lo, f.hi)) {
        const int x = f.X(v);
        sp::Line(c, x, f.baseline, x, f.baseline + f.textheight / 3);
        const std::string t = rtl::Format("%.1f", {v});
        c.TextOut(x - c.TextWidth(t) / 2, f.baseline + f.textheight / 3 + 1, t);
    }
}

}  // namespace

std::vector<extended> PopulationAxisTicks(extended lo, extended hi) {
    std::vector<extended> ticks;
    // An empty, reversed, NaN or infinite range gives no ticks. The negated comparison is what
    // catches NaN.
    if (!(hi > lo) || !std::isfinite(double(hi - lo))) return ticks;
    extended step = 0.1L;
    // Raises the step until at most ten fit the range. For -3 .. 3 the range is 6: 0.1 gives 60
    // steps, 0.2 gives 30, 0.5 gives 12, and 1 gives 6, so the ticks are the whole numbers from -3
    // to 3. The limit on i keeps the loop finite. The step does not go below 0.1, so a very narrow
    // range may hold no tick.
    for (int i = 0; (hi - lo) / step > 10 && i < 60; ++i) step *= i % 3 == 1 ? 2.5L : 2;  // 0.1, 0.2, 0.5, 1, 2, 5, ...
    // Counts whole multiples instead of adding the step repeatedly, so rounding errors do not
    // build up. The 1e-9 keeps an end tick whose quotient comes out a hair off a whole number.
    // Ceil can return negative zero, which would be labelled "-0.0"; the test for 0 replaces it
    // with plain zero.
    for (extended k = std::ceil(lo / step - 1e-9L), last = std::floor(hi / step + 1e-9L); k <= last; ++k)
        ticks.push_back(k == 0 ? 0 : k * step);
    return ticks;
}

void PopulationRange(const tsampling2run& run, extended& lo, extended& hi) {
    const tdistsampling& s = run.setup();
    if (run.normal()) {
        // Three deviations to each side of both means, whichever reaches further. Means 10 and 14
        // with deviations 2 and 1 give 4 .. 17. With equal means and zero deviations the range
        // would be a single point, so it is widened by 1 each way to keep the mapping from
        // dividing by zero.
        lo = std::min(s.normalmean - 3 * s.normalsd, s.secondnormalmean - 3 * s.secondnormalsd);
        hi = std::max(s.normalmean + 3 * s.normalsd, s.secondnormalmean + 3 * s.secondnormalsd);
        if (!(hi > lo)) {
            lo -= 1;
            hi += 1;
        }
    } else {
        lo = 0;
        hi = 40;
    }
}

tchartframe DrawTwoPopulation(const tsampling2run& run, int population, canvas::tbitmap& bitmap, const tpairview& view) {
    canvas::tcanvas& c = bitmap.Canvas();
    const tdistsampling& s = run.setup();
    if (run.proportions()) {
        // Population 1 round cells in a maroon frame, population 2 square ones in a teal frame.
        canvas::timagepaintbox box(bitmap.Width(), bitmap.Height());
        const extended p = population == 1 ? s.proportion1 : s.proportion2;
        if (population == 1)
            DrawProportionPopulation(10, "", bitmap, p, box, canvas::clRed, canvas::clLime, canvas::clMaroon, true);
        else
            DrawProportionPopulation(10, "", bitmap, p, box, DarkRed, canvas::clGreen, canvas::clTeal, false);
        // The proportion picture is complete by now; this frame is built only for the caller.
        return SharedFrame(run, c, bitmap.Width(), bitmap.Height());
    }
    sp::Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = SharedFrame(run, c, bitmap.Width(), bitmap.Height());
    const std::string title = population == 1 ? "Population 1" : "Population 2";
    Title(c, f, title, population == 1 && run.normal());
    const canvas::TColor colour = PopulationColour(population);
    const int height = f.baseline - f.top;
    if (run.normal()) {
        const extended m1 = s.normalmean, s1 = s.normalsd, m2 = s.secondnormalmean, s2 = s.secondnormalsd;
        const extended m = population == 1 ? m1 : m2, sd = population == 1 ? s1 : s2;
        // The narrower of the two curves sets the vertical scale of both charts, so their heights
        // can be compared. With deviations 1 and 2 the first peaks at 1/1.2, about 83% of the
        // height, and the second at half of that. The floor of 1e-8 prevents division by zero, and
        // a population whose own deviation is no larger gets an axis but no curve.
        const extended peak = 1 / (std::max(std::min(s1, s2), 1e-8L) * std::sqrt(2 * 3.14159265358979323846L));
        if (sd > 1e-8L) {
            sp::DrawDensity(
                c, f, 1.2L * peak,
                [&](extended x) { return std::exp(-(x - m) * (x - m) / (2 * sd * sd)) / (sd * std::sqrt(2 * 3.14159265358979323846L)); },
                colour, false);
        }
        PopulationAxis(c, f, run);
        if (population == 1 && view.inpopulation) Marks(c, f, view, m1, m1, colour);
        return f;
    }
    const tshiftedpopulation& pop = population == 1 ? run.pop1 : run.pop2;
    // A scale that is not positive is replaced by 1 before it divides the weights. Class i starts
    // at value i / 2 and is one column wide; a weight far over the scale is cut at 1.2 times the
    // chart height so that the bar does not run off without limit.
    const extended scale = s.populationscale > 0 ? s.populationscale : 1;
    for (int i = 0; i < PopulationClasses; ++i) {
        const extended w = pop.Weight(i);
        if (!(w > 0)) continue;
        const int x = f.X(i / 2.0L);
        const int y = f.baseline - int(std::min<extended>(w / scale, 1.2L) * height);
        sp::Bar(c, x, y, x + f.w, f.baseline, colour);
    }
    PopulationAxis(c, f, run);
    if (view.inpopulation) Marks(c, f, view, pop.classes.mean, pop.classes.median, colour);
    return f;
}

tchartframe DrawPairSample(tsampling2run& run, canvas::tbitmap& bitmap, const tpairview& view) {
    canvas::tcanvas& c = bitmap.Canvas();
    sp::Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = SharedFrame(run, c, bitmap.Width(), bitmap.Height());
    Title(c, f, view.barchart ? "Sample" : "Sampling Distribution", false);
    tsamplepair* pair = run.Current();
    const int height = f.baseline - f.top;
    if (view.barchart) {
        // Counts per population class (the normal kind: 80 classes over its range), sample 2 on sample 1.
        std::array<std::array<int, 82>, 2> counts{};
        // Gives the class of a value, or -1 to leave it out. Normal values outside the frame are
        // dropped, while shaped values are clamped into the end classes: 7.5 goes to class 15.
        // Rounding can carry a normal value just under the upper end to class 80, so the arrays
        // need more than 80 places.
        auto cls = [&](extended v) {
            if (run.normal()) {
                if (v < f.lo || v >= f.hi) return -1;
                return int(rtl::Round(80 * (v - f.lo) / (f.hi - f.lo)));
            }
            if (run.proportions()) return v >= 0.5L ? 1 : 0;
            return std::clamp(int(rtl::Round(2 * v)), 0, 81);
        };
        int largest = 0;
        if (pair) {
            for (int k = 0; k < 2; ++k)
                for (const tposition& v : k == 0 ? pair->values1 : pair->values2) {
                    if (!v.landed) continue;
                    const int i = cls(v.value);
                    if (i >= 0 && i < 82) ++counts[size_t(k)][size_t(i)];
                }
            for (int i = 0; i < 82; ++i) largest = std::max(largest, counts[0][size_t(i)] + counts[1][size_t(i)]);
            // The full size of both samples is used here instead of the tallest bar, so the count
            // axis stays put while values are still landing.
            if (run.proportions()) largest = pair->n1 + pair->n2;
        }
        const int top = sp::CountAxisTop(largest);
        sp::CountAxis(c, f, top);
        c.Pen = canvas::tpen{};
        sp::Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
        // Turns a count into a pixel height. It is called only for occupied classes, so a chart
        // without landed values does no division by top.
        auto y = [&](int count) { return f.baseline - int(extended(count) / top * height); };
        for (int i = 0; i < 82; ++i) {
            const int a = counts[0][size_t(i)], b = counts[1][size_t(i)];
            if (a + b == 0) continue;
            int x1, x2;
            canvas::TColor c1 = canvas::clMaroon, c2 = canvas::clLime;
            if (run.proportions()) {
                // A proportion bar is three columns wide, centred on the place of 0 or 1.
                const int x = f.X(i);
                x1 = x - 3 * f.w / 2;
                x2 = x + 3 * f.w / 2;
                c1 = i == 1 ? canvas::clGreen : DarkRed;
                c2 = i == 1 ? canvas::clLime : canvas::clRed;
            } else {
                x1 = f.axisstart + i * f.w;
                x2 = x1 + f.w;
            }
            // Sample 2 starts where sample 1 ends. With a = 3, b = 2, a top of 10 and a height of
            // 100, the first bar covers 0 to 30 pixels above the baseline and the second 30 to 50.
            if (a > 0) sp::Bar(c, x1, y(a), x2, f.baseline, c1);
            if (b > 0) sp::Bar(c, x1, y(a + b), x2, y(a), c2);
        }
    } else {
        c.Pen = canvas::tpen{};
        sp::Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
        if (pair) {
            // Places every value, landed or not, and filters only when painting. Dots already down
            // therefore keep their places as more land, and a value in flight already has its
            // target in x and y.
            PlacePairDots(run, *pair, f);
            {
                // A thousand circles of sample 1 cost what copying their pixels costs, not a
                // painter's ellipse each; the squares of sample 2 come after them, as they did.
                tdotwriter circles(c);
                // The inner block ends the dot writer's life before the squares are drawn on the
                // same canvas.
                for (const tposition& v : pair->values1)
                    if (v.landed) circles.Dot(v.x, v.y, LandedColour(run, 1, v.value), Radius);
            }
            for (const tposition& v : pair->values2)
                if (v.landed) Square(c, v.x, v.y, LandedColour(run, 2, v.value));
        }
        if (run.shaped()) sp::ShapeAxis(c, f);
        else if (run.normal()) PopulationAxis(c, f, run);
    }
    // Waits for sample 1 to have landed before showing either sample's marks. Proportions get
    // none.
    if (pair && view.insample && view.sample1landed && !run.proportions()) {
        Marks(c, f, view, pair->mean1, pair->median1, canvas::clMaroon);
        Marks(c, f, view, pair->mean2, pair->median2, canvas::clLime);
    }
    return f;
}

void PlacePairDots(const tsampling2run& run, tsamplepair& pair, const tchartframe& f) {
    const int height = f.baseline - f.top;
    tsamplepair* const p = &pair;
    for (auto* values : {&p->values1, &p->values2})
        for (tposition& v : *values) v.x = int(rtl::Round(v.value * f.scale + f.offset));
    if (run.proportions()) {
        // Two columns, sample 1 below sample 2, one diameter apart (closer when a column
        // would outgrow the chart).
        for (int colour = 0; colour < 2; ++colour) {
            // Counts both samples' values of this colour, since they share one column and its
            // spacing.
            int count = 0;
            for (auto* values : {&p->values1, &p->values2})
                for (const tposition& v : *values) count += (v.value >= 0.5L) == (colour == 1) ? 1 : 0;
            // With a height of 208 there are 200 pixels between the lowest and highest centres. Up
            // to 26 dots keep the full 8 pixels; 51 dots get 200 / 50 = 4, and the top one still
            // fits inside the chart. The max avoids dividing by zero for a column of one dot or
            // none.
            const extended step =
                std::min<extended>(2 * Radius, extended(height - 2 * Radius) / std::max(1, count - 1));
            // k runs on from sample 1 into sample 2, which is what puts the second sample on top
            // of the first.
            int k = 0;
            for (auto* values : {&p->values1, &p->values2})
                for (tposition& v : *values)
                    if ((v.value >= 0.5L) == (colour == 1))
                        v.y = f.baseline - Radius - int(rtl::Round(step * k++));
        }
    } else {
        // Both samples in one stack, sample 1 first, so no dot covers another.
        std::vector<tposition*> dots;
        // The list holds pointers into the pair, so the stacking writes straight into its
        // positions and the order of the list is the order of stacking.
        for (tposition& v : p->values1) dots.push_back(&v);
        for (tposition& v : p->values2) dots.push_back(&v);
        StackDotPositions(f.baseline, height, 0, int(dots.size()) - 1, Radius, std::span<tposition* const>(dots));
    }
}

void DrawFallingPairValue(canvas::tcanvas& c, const tchartframe& f, const tsampling2run& run, int sample,
                          const tposition& value, int counter) {
    // Needs the target that PlacePairDots stored. The value rests at the top for units 0 to 4,
    // then falls in five equal steps: with the top at 20 and the target at 120, unit 7 gives 20 +
    // 100 * 3 / 5 = 80 and unit 9 reaches 120. Multiplying before dividing keeps the integer steps
    // even.
    const int unit = counter % 10;
    const int y = unit <= 4 ? f.top : f.top + (value.y - f.top) * (unit - 4) / 5;
    canvas::TColor colour;
    if (run.proportions())
        colour = sample == 1 ? (value.value >= 0.5L ? canvas::clGreen : DarkRed)
                             : (value.value >= 0.5L ? canvas::clLime : canvas::clRed);
    else
        colour = sample == 1 ? canvas::clMaroon : canvas::clRed;
    if (sample == 1)
        sp::Dot(c, value.x, y, colour, Radius);
    else
        Square(c, value.x, y, colour);
}

// ------------------------------------------------------------------------------ the statistic

void StatisticRange(const tsampling2run& run, extended& lo, extended& hi) {
    if (run.showncount == 0 || run.samplestock.empty()) {
        lo = run.defaultlow;
        hi = run.defaulthigh;
    } else {
        // Adds a tenth of the spread at each end: statistics from 2 to 7 give 1.5 .. 7.5. When all
        // are equal the spread is zero, and the last line opens the range to a width of 1.
        const extended d = run.statmax - run.statmin;
        lo = run.statmin - d / 10;
        hi = run.statmax + d / 10;
    }
    if (!(hi > lo)) hi = lo + 1;
}

namespace {

extended ClassWidth(const tsampling2run& run, int divisions) {
    // A spread of 80 over 100 divisions gives 0.8, which becomes 1; a spread of 30 gives 0.3 and
    // stays. A zero spread gives 1, so callers can divide by the width.
    extended w = (run.statmax - run.statmin) / std::max(1, divisions);
    if (std::fabs(w - 1) < 0.5L) w = 1;
    return w > 0 ? w : 1;
}

}  // namespace

std::vector<tstatbar> StatisticHistogram(const tsampling2run& run, extended lo, extended hi, int divisions) {
    const extended w = ClassWidth(run, divisions);
    // Classes are centred on lo, lo + w and so on, hence the extra one and the half widths at the
    // bar edges. A bar's area is its class's share of the shown pairs, which puts it on the same
    // scale as a density: 5 of 100 pairs in a class 0.1 wide give a height of 5 / (100 * 0.1) =
    // 0.5.
    const int classes = int(rtl::Round((hi - lo) / w)) + 1;
    int shown = 0;
    const std::vector<int>& counts = run.ClassCounts(lo, hi, w, std::max(1, classes), shown);
    std::vector<tstatbar> bars;
    if (shown == 0) return bars;
    for (int i = 0; i < int(counts.size()); ++i) {
        if (counts[size_t(i)] == 0) continue;
        bars.push_back({lo + (i - 0.5L) * w, lo + (i + 0.5L) * w, extended(counts[size_t(i)]) / (shown * w)});
    }
    return bars;
}

std::vector<tposition> ShownStatisticDots(const tsampling2run& run, const tchartframe& f) {
    // Hidden pairs are placed too and removed afterwards, so a pair keeps its spot when it or an
    // earlier one is revealed. The two lists grow together and must stay index for index alike,
    // which is why a pair without a known value enters neither.
    std::vector<tposition> dots;
    std::vector<uint8_t> shown;
    for (const tstoredpair& p : run.samplestock) {
        const extended v = p.Value();
        if (!Known(v)) continue;
        dots.emplace_back().value = v;
        shown.push_back(p.shown);
    }
    PlaceDotsOnAxis(std::span<tposition>(dots), f.baseline, f.baseline - f.top, f.offset, f.scale, int(dots.size()));
    // Moves the shown dots to the front in place; kept cannot overtake i, so no dot is overwritten
    // before it has been read.
    size_t kept = 0;
    for (size_t i = 0; i < dots.size(); ++i)
        if (shown[i]) dots[kept++] = dots[i];
    dots.resize(kept);
    return dots;
}

tchartframe DrawStatisticChart(tsampling2run& run, canvas::tbitmap& bitmap, const tpairview& view,
                               tseparators2& separators) {
    canvas::tcanvas& c = bitmap.Canvas();
    sp::Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = ChartFrame(c, bitmap.Width(), bitmap.Height());
    extended lo, hi;
    StatisticRange(run, lo, hi);
    f.Map(lo, hi, f.axisstart + f.w / 2, f.axisend + f.w / 2);
    // The separators are clamped to these two fields later, so they must hold the mapped range
    // before DrawPairSeparators runs.
    f.lo = lo;
    f.hi = hi;
    DrawChartTitle(c, f, "Distribution of statistic");
    const tverdeling& d = run.nulldist;
    // Looks for the highest density at 201 evenly spaced points, leaving out infinite and missing
    // values. The cap of 3 stops a very steep density from flattening the rest: a peak of 0.4
    // gives a top of 0.44, a peak of 8 gives 3.3. Without a usable peak the top is 1.
    extended peak = 0;
    for (int i = 0; i <= 200; ++i) {
        const extended v = d.Density(lo + (hi - lo) * i / 200);
        if (std::isfinite(double(v)) && v < MissingReal) peak = std::max(peak, v);
    }
    const extended vtop = peak > 0 ? std::min<extended>(peak, 3) * 1.1L : 1;
    const int height = f.baseline - f.top;
    c.Pen = canvas::tpen{};
    sp::Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    // The choice goes by all stored pairs, shown or not, so the chart does not change its form
    // while pairs are being revealed.
    if (int(run.samplestock.size()) > PairsAsDots) {
        for (const tstatbar& b : StatisticHistogram(run, lo, hi)) {
            const int y = f.baseline - int(std::min<extended>(b.height / vtop, 1.2L) * height);
            sp::Bar(c, f.X(b.left), y, f.X(b.right), f.baseline, canvas::clRed);
        }
    } else {
        tdotwriter dots(c);
        for (const tposition& d : ShownStatisticDots(run, f)) dots.Dot(d.x, d.y, canvas::clRed, Radius);
    }
    // Drawn after the dots or bars so that the curve lies over them, and with the same vtop as the
    // bars so that the two can be compared.
    sp::DrawDensity(c, f, vtop, [&](extended v) { return d.Density(v); }, canvas::clBlack, false);
    sp::ValueAxis(c, f);
    const tuitkomst& sum = run.statlist.current;
    if (view.indistribution && !run.statlist.Empty()) Marks(c, f, view, sum.mean, sum.median, canvas::clRed);
    DrawPairSeparators(c, f, run, view, separators);
    return f;
}

void DrawPairSeparators(canvas::tcanvas& c, const tchartframe& f, tsampling2run& run, const tpairview& view,
                        tseparators2& separators) {
    // The separators within the axis, their tails under the null distribution.
    const tverdeling& d = run.nulldist;
    // Writes the clamped values back into the run, so a separator left outside by a change of
    // range stays at the edge from then on.
    for (extended& v : run.separators) v = std::clamp(v, f.lo, f.hi);
    // The middle share is what the two tails leave, which relies on separator 0 not lying beyond
    // separator 1. Shares, counts and pixels are filled in even when the view hides the
    // separators.
    const extended below = d.Cumulative(run.separators[0]), above = 1 - d.Cumulative(run.separators[1]);
    separators.theoretical = {below, 1 - below - above, above};
    separators.observed = run.SeparatorCounts(run.separators[0], run.separators[1]);
    const int shown = separators.observed[0] + separators.observed[1] + separators.observed[2];
    for (int i = 0; i < 2; ++i) separators.pixel[size_t(i)] = f.X(run.separators[size_t(i)]);
    if (view.separators) {
        const int mid = (f.top + f.baseline) / 2;
        for (int i = 0; i < 2; ++i) {
            const int x = separators.pixel[size_t(i)];
            c.Pen = canvas::tpen{};
            c.Pen.Style = canvas::psDash;
            c.Brush.Style = canvas::bsClear;
            sp::Line(c, x, f.top, x, f.baseline);
            c.Pen = canvas::tpen{};
            c.Brush.Style = canvas::bsSolid;
            c.Brush.Color = canvas::clYellow;
            // The first handle is one pixel wider on each side, so its edges still show when the
            // second is drawn over it at the same place.
            const int half = i == 0 ? 4 : 3;
            c.Rectangle(x - half, f.baseline + 1, x + half, f.baseline + 9);
        }
        // Neighbouring entries bound the three regions, and each region's percentages are centred
        // between them. A region from 40 to 100 with text 30 wide starts its text at 55; text that
        // would start less than 10 pixels into the axis is moved right.
        const int edges[4] = {f.axisstart, separators.pixel[0], separators.pixel[1], f.axisend};
        c.Brush.Style = canvas::bsClear;
        c.Font.SetBold(true);
        for (int r = 0; r < 3; ++r) {
            auto put = [&](const std::string& t, int y, canvas::TColor colour) {
                c.Font.Color = colour;
                const int x = std::max(f.axisstart + 10, (edges[r] + edges[r + 1]) / 2 - c.TextWidth(t) / 2);
                c.TextOut(x, y, t);
            };
            put(rtl::Format("%.2f", {100 * separators.theoretical[size_t(r)]}) + "%", mid, canvas::clBlack);
            // Without shown pairs there are no observed percentages, and no division by zero.
            if (shown > 0)
                put(rtl::Format("%.2f", {extended(separators.observed[size_t(r)]) * 100 / shown}) + "%",
                    mid + f.textheight + 2, canvas::clBlue);
        }
        sp::ChartFont(c);
    }
}

void DrawPairMarks(canvas::tcanvas& c, const tchartframe& f, const tpairview& view, extended mean, extended median,
                   canvas::TColor colour) {
    Marks(c, f, view, mean, median, colour);
}

void DrawFallingPairStatistic(canvas::tcanvas& c, const tchartframe& f, int x, int tick, canvas::TColor colour) {
    // Waits with its centre at 4, one radius below the bitmap's top edge, up to tick 5, then drops
    // evenly towards the baseline, which tick 10 would reach. With a baseline of 200, tick 7 gives
    // (400 + 40 - 28) / 5 = 82 and tick 9 gives 160.
    const int y = tick <= 4 ? 4 : ((tick - 5) * f.baseline + 40 - 4 * tick) / 5;
    sp::Dot(c, x, y, colour, Radius);
}

tpairtable PairTableCells(const tsampling2run& run) {
    tpairtable t;
    const tsamplepair* p = run.proportions() ? run.Current() : nullptr;
    if (!p) return t;
    t.filled = true;
    const int N = p->N, green = p->successes1 + p->successes2, red = N - green;
    const int sizes[2] = {p->n1, p->n2};
    auto& cells = t.columns;
    cells[0] = {std::to_string(p->n1 - p->successes1), std::to_string(p->n2 - p->successes2), std::to_string(red)};
    cells[2] = {std::to_string(p->successes1), std::to_string(p->successes2), std::to_string(green)};
    for (int r = 0; r < 2; ++r) {
        // An expected count is the colour's total times the sample's share of all values. Sizes 20
        // and 30 with 15 green give population 1 an expected 15 * 20 / 50 = 6.0 green and 35 * 20
        // / 50 = 14.0 red.
        const extended share = N > 0 ? extended(sizes[r]) / N : 0;
        cells[1][size_t(r)] = rtl::Format("%.1f", {red * share});
        cells[3][size_t(r)] = rtl::Format("%.1f", {green * share});
    }
    cells[4] = {std::to_string(p->n1), std::to_string(p->n2), std::to_string(N)};
    return t;
}

namespace {
const char* const PairRows[] = {"Pop. 1", "Pop. 2"};
const char* const PairColours[] = {"Red", "Green"};
}  // namespace

std::string PairTableText(const tpairtable& t, int col, int row) {
    // The readable grid has one more column and row than the stored cells, for the names, hence
    // the shift by one: column 4, row 2 reads columns[3][1], the expected green of population 2.
    // For the headings, col / 2 turns 1 into Red and 3 into Green.
    if (!t.filled || col < 0 || col > 5 || row < 0 || row > 3) return {};
    if (col == 0) return row == 1 || row == 2 ? PairRows[row - 1] : "";
    if (row == 0) return col == 1 || col == 3 ? PairColours[col / 2] : "";
    return t.columns[size_t(col - 1)][size_t(row - 1)];
}

void DrawPairTable(const tsampling2run& run, canvas::tbitmap& bitmap) {
    canvas::tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    sp::Clear(c, W, H);
    c.Brush.Style = canvas::bsClear;
    const int left = std::max(c.TextWidth(PairRows[0]), c.TextWidth(PairRows[1])) + 10;
    const int th = c.TextHeight("h");
    sp::Line(c, left, 0, left, H);
    for (int q = 1; q <= 3; ++q) sp::Line(c, 0, H * q / 4, W, H * q / 4);
    // Centres a line of text in its quarter of the height: with H = 80 and text 12 high, row 2
    // starts at 40 + (20 - 12) / 2 = 44.
    auto row = [&](int r) { return H * r / 4 + (H / 4 - th) / 2; };
    c.TextOut(5, row(1), PairRows[0]);
    c.TextOut(5, row(2), PairRows[1]);
    const tpairtable cells = PairTableCells(run);
    // Leaves after the grid and the row names, so a run without a proportions pair shows an empty
    // table.
    if (!cells.filled) return;
    int x = left;
    std::array<int, 6> edge{};
    for (int col = 0; col < 5; ++col) {
        int w = 0;
        // Each column is as wide as its longest text plus 5 pixels on both sides, and its texts
        // are right-aligned so that digits line up. The left edges are kept for the headings.
        for (const std::string& t : cells.columns[size_t(col)]) w = std::max(w, c.TextWidth(t));
        edge[size_t(col)] = x;
        x += w + 10;
        for (int r = 0; r < 3; ++r) {
            const std::string& t = cells.columns[size_t(col)][size_t(r)];
            if (t.empty()) continue;
            c.Font.Color = col == 1 || col == 3 ? canvas::clRed : canvas::clBlack;
            c.TextOut(x - 5 - c.TextWidth(t), row(r + 1), t);
        }
    }
    edge[5] = x;
    c.Font.Color = canvas::clBlack;
    // Each heading is centred over two columns, the observed and the expected count of its colour,
    // which is why it spans edges 0 to 2 and 2 to 4.
    c.TextOut((edge[0] + edge[2]) / 2 - c.TextWidth(PairColours[0]) / 2, row(0), PairColours[0]);
    c.TextOut((edge[2] + edge[4]) / 2 - c.TextWidth(PairColours[1]) / 2, row(0), PairColours[1]);
}

}  // namespace stats
