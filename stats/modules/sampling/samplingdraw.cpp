/*
 * Paints the population, sample and sampling distribution (or test statistic) charts of a
 * tsamplingrun onto bitmaps, plus the falling dots and the test formulas. A chart function wipes
 * its bitmap, takes a tchartframe from ChartFrame, maps a value range onto it and places its
 * drawing through f.X; it returns that frame so later drawing lands on the same scale. The
 * population chart comes first, because the sample and distribution charts take its frame and may
 * copy its scale and offset. Drawing also changes state: dot positions go into the sample and the
 * current outcome, shown dots into the view, and the separators are sorted, clamped and recounted.
 */
#include "stats/modules/sampling/samplingdraw.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/distribution.h"

namespace stats {

// The drawing kit of the family's pictures (declared in the header for the other windows).
namespace samplingpaint {

// MissingReal marks a figure that could not be computed. The strict comparison turns down that
// marker with either sign, and also infinity and NaN, since a comparison with NaN is false.
bool Known(extended v) { return std::fabs(v) < MissingReal; }

// Starts from a fresh font so that bold or colour left by an earlier drawing is gone. ChartFrame
// measures its text height in this font, so axis labels have to be written in it too.
void ChartFont(canvas::tcanvas& c) {
    c.Font = canvas::tfont{};
    c.Font.Size = 8;
}

// Besides wiping the picture this puts pen, brush and font into a known state, because they stay
// with the canvas from one drawing to the next.
void Clear(canvas::tcanvas& c, int width, int height) {
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    c.FillRect(canvas::Rect(0, 0, width, height));
    ChartFont(c);
}

void Line(canvas::tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Dot(canvas::tcanvas& c, int x, int y, canvas::TColor colour, int r = 4) { DrawDot(c, x, y, colour, r); }

// A class narrower than a pixel still gets a bar, since x2 is pushed to x1 + 1. The two heights
// may come in either order. Pen and brush are left in the bar's colours, so what follows has to
// set its own.
void Bar(canvas::tcanvas& c, int x1, int y1, int x2, int y2, canvas::TColor colour) {
    if (x2 <= x1) x2 = x1 + 1;
    c.Pen = canvas::tpen{};
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Rectangle(x1, std::min(y1, y2), x2 + 1, std::max(y1, y2) + 1);
}

// The horizontal axis line with ticks from ChooseAxisStepLimited, labelled inside the axis.
void ValueAxis(canvas::tcanvas& c, const tchartframe& f) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    // Written as a negation so that a NaN bound also stops here, with the bare axis line already
    // drawn. The test on step below works the same way.
    if (!(f.hi > f.lo)) return;
    extended start = 0, step = 0;
    ChooseAxisStepLimited(2, f.lo, f.hi, 5, start, step);
    if (!(step > 0)) return;
    c.Brush.Style = canvas::bsClear;
    // The bound of 13 ticks ends the loop even if the chosen step is far too small for the range.
    for (int i = 0; i <= 12; ++i) {
        const extended v = start + i * step;
        // The tolerance of a billionth of a step keeps the end ticks: start + i * step can land a
        // rounding error outside lo or hi and would otherwise be dropped.
        if (v < f.lo - step * 1e-9L) continue;
        if (v > f.hi + step * 1e-9L) break;
        const int x = f.X(v);
        Line(c, x, f.baseline, x, f.baseline + f.textheight / 3);
        // Snaps a rounding leftover to zero. With start -0.3 and step 0.1 the fourth tick may come
        // out as a tiny nonzero number, which would be printed in place of 0.
        const std::string t = FormatReal(-1, std::fabs(v) < step * 1e-9L ? 0 : v);
        c.TextOut(x - c.TextWidth(t) / 2, f.baseline + f.textheight / 3 + 1, t);
    }
}

// The shaped populations' axis: a short tick at every whole unit, a long labelled one every 10.
void ShapeAxis(canvas::tcanvas& c, const tchartframe& f) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    // The range 0 to 40 is fixed here and matches the 80 half-unit classes of the shaped
    // populations, so the frame has to be mapped over that same range.
    for (int u = 0; u <= 40; ++u) {
        const int x = f.X(u);
        const bool labelled = u % 10 == 0;
        Line(c, x, f.baseline, x, f.baseline + (labelled ? f.textheight / 2 : f.textheight / 4));
        if (labelled) {
            const std::string t = std::to_string(u);
            c.TextOut(x - c.TextWidth(t) / 2, f.baseline + f.textheight / 2 + 1, t);
        }
    }
}

// The proportions' own axis: 0 .. 1 over 60 class widths, 10 class widths right of the vertical axis.
tchartframe ProportionFrame(tchartframe f, extended hi) {
    // The frame comes in by value, so the caller's own copy stays as it was. hi is 1 for
    // proportions and n for counts, which puts a count of n at the same pixel as proportion 1.
    f.Map(0, hi, f.axisstart + 10 * f.w, f.axisstart + 70 * f.w);
    return f;
}

void ProportionSampleAxis(canvas::tcanvas& c, const tchartframe& f) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    const int y = f.baseline + f.textheight / 3 + 1;
    for (int i = 0; i <= 10; ++i) {
        const int x = f.X(i / 10.0L);
        Line(c, x, f.baseline, x, f.baseline + f.textheight / 3);
        std::string t = i == 0 ? "Red (0)" : i == 10 ? "Green (1)" : rtl::Format("%.1f", {i / 10.0L});
        c.TextOut(x - c.TextWidth(t) / 2, y, t);
    }
}

// With count the axis runs over 0 to n, otherwise over 0 to 1 in tenths. The frame must come from
// ProportionFrame with the matching hi, because the right end is taken from f.hi.
void ProportionDistributionAxis(canvas::tcanvas& c, const tchartframe& f, bool count, int n) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    const int y = f.baseline + f.textheight / 3 + 1;
    const int end = f.X(f.hi);
    c.TextOut(f.X(0) - c.TextWidth("0") / 2, y, "0");
    Line(c, f.X(0), f.baseline, f.X(0), y - 1);
    if (!count) {
        for (int i = 1; i <= 10; ++i) {
            const int x = f.X(i / 10.0L);
            Line(c, x, f.baseline, x, y - 1);
            const std::string t = rtl::Format("%.1f", {i / 10.0L});
            c.TextOut(x - c.TextWidth(t) / 2, y, t);
        }
        return;
    }
    const int a = CountTickStep(n);
    // Stops short of n, which gets its own tick and label afterwards even when it is no multiple
    // of the step. For n = 47 the step is 5: ticks at 5 to 45, then one at 47.
    for (int k = a; k < n; k += a) {
        const int x = f.X(k);
        Line(c, x, f.baseline, x, y - 1);
        const std::string t = std::to_string(k);
        // A label whose right edge would come within 5 pixels of the end tick is left out to make
        // room for the label of n; its tick stays.
        if (x + c.TextWidth(t) / 2 < end - 5) c.TextOut(x - c.TextWidth(t) / 2, y, t);
    }
    const std::string t = std::to_string(n);
    Line(c, end, f.baseline, end, y - 1);
    c.TextOut(end - c.TextWidth(t) / 2, y, t);
}

// Keeps the number of ticks readable as n grows. The first two limits are exclusive and the later
// ones inclusive: 29 gives 1, 99 gives 5, 100 and 200 give 10, 201 gives 25.
int CountTickStep(int n) {
    return n < 30 ? 1 : n < 100 ? 5 : n <= 200 ? 10 : n <= 400 ? 25 : n <= 1000 ? 50 : n <= 2000 ? 100
                                                                                : n <= 4000 ? 200 : 500;
}

// The vertical axis of the bar charts: the next multiple of 25 (50 from 80) above the largest
// count, five labelled ticks.
int CountAxisTop(int largest) {
    // The result lies strictly above largest, so bars stay below the top and dividing by it is
    // possible even with no counts. Examples: 0 gives 25, 25 gives 50, 79 gives 100, 80 gives 100
    // and 100 gives 150.
    const int step = largest >= 80 ? 50 : 25;
    return (largest / step + 1) * step;
}

// Draws the vertical axis with a tick at zero and at each fifth of top. Labels come out whole
// because CountAxisTop returns multiples of 25: top 75 gives 0, 15, 30, 45, 60, 75.
void CountAxis(canvas::tcanvas& c, const tchartframe& f, int top) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    c.Brush.Style = canvas::bsClear;
    for (int i = 0; i <= 5; ++i) {
        // Multiplying before dividing keeps the rounding error of each tick under a pixel instead
        // of letting it add up over the five steps.
        const int y = f.baseline - (f.baseline - f.top) * i / 5;
        Line(c, f.axisstart - 3, y, f.axisstart, y);
        const std::string t = std::to_string(top * i / 5);
        c.TextOut(f.axisstart - 4 - c.TextWidth(t), y - f.textheight / 2, t);
    }
}

void SliderHandle(canvas::tcanvas& c, const tchartframe& f, int x) {
    c.Pen = canvas::tpen{};
    c.Pen.Style = canvas::psDash;
    c.Brush.Style = canvas::bsClear;  // the gaps of a dashed line take the brush otherwise
    Line(c, x, f.top, x, f.baseline);
    c.Pen = canvas::tpen{};
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clYellow;
    c.Ellipse(x - 4, f.baseline + 1, x + 5, f.baseline + 10);
    // Left clear on purpose, so the labels written next to the knob do not get a yellow
    // background.
    c.Brush.Style = canvas::bsClear;
}

// Separators: put in order, clamped to the axis, with their shares; drawn as knobs with labels.
void DrawSeparators(canvas::tcanvas& c, const tchartframe& f, const tsamplingrun& run, tseparatorpair& pair,
                    tsamplingview& view, bool showreference,
                    const std::function<extended(extended)>& cumulative) {
    // Separators that have no place yet start a fifth in from both ends: 2 and 8 on an axis from 0
    // to 10.
    if (!pair.placed) pair.Place(f.lo + (f.hi - f.lo) / 5, f.lo + 4 * (f.hi - f.lo) / 5);
    if (pair.value[0] > pair.value[1]) {
        std::swap(pair.value[0], pair.value[1]);
        // When one knob is dragged past the other the values trade places, so the dragged index
        // has to change from 0 to 1 or back; otherwise the mouse would suddenly hold the other
        // knob. A negative index means no drag is going on.
        if (view.dragging >= 0) view.dragging = 1 - view.dragging;
    }
    // The clamped value is written back, so a separator left outside a newly fitted axis moves to
    // its end for good. std::clamp needs lo <= hi, which tchartframe::Map provides.
    for (extended& v : pair.value) v = std::clamp(v, f.lo, f.hi);
    // Counted afresh at every drawing, since both the separators and the shown samples may have
    // changed. Both limits are inclusive, so with the two separators at the same value a statistic
    // equal to it counts on both sides.
    pair.count = {0, 0};
    for (int i = 0; i < run.samplestock.Size(); ++i) {
        if (!run.Shown(i)) continue;
        const extended v = run.Statistic(i);
        if (!Known(v)) continue;
        if (v <= pair.value[0]) ++pair.count[0];
        if (v >= pair.value[1]) ++pair.count[1];
    }
    // Left tail up to the first separator, right tail from the second. A caller without a
    // reference distribution passes showreference as false along with a function giving
    // MissingReal, and these figures are then not written.
    pair.reference = {cumulative(pair.value[0]), 1 - cumulative(pair.value[1])};
    const int mid = (f.top + f.baseline) / 2;
    for (int i = 0; i < 2; ++i) {
        const int x = f.X(pair.value[size_t(i)]);
        pair.pixel[size_t(i)] = x;
        SliderHandle(c, f, x);
        c.Font.SetBold(true);
        c.Font.Color = canvas::clBlack;
        const std::string label = (i == 0 ? "<= " : ">= ") + FormatRealTrim(3, pair.value[size_t(i)]);
        auto put = [&](const std::string& t, int y) {
            const int w = c.TextWidth(t);
            // The first label ends left of its line and the second starts right of its line, so
            // both stand over the tail they describe.
            c.TextOut(i == 0 ? x - 4 - w : x + 4, y, t);
        };
        put(label, mid - f.textheight);
        c.Font.SetBold(false);
        if (showreference && Known(pair.reference[size_t(i)])) {
            put(rtl::Format("%.2f", {pair.reference[size_t(i)] * 100}) + "%", mid + 1);
        }
        // The share is taken of all samples drawn, not of the stock that was just counted: 12 hits
        // with 400 taken reads 3.00%. The test avoids a division by zero before the first sample.
        if (run.taken > 0) {
            c.Font.Color = canvas::clBlue;
            put(rtl::Format("%.2f", {extended(pair.count[size_t(i)]) * 100 / run.taken}) + "%",
                mid + f.textheight + 2);
            c.Font.Color = canvas::clBlack;
        }
    }
}

// Draws a curve through 201 points between f.lo and f.hi. vtop is the density that reaches f.top,
// so a value of half vtop stands halfway up the plot. With fill the area down to the baseline is
// painted, otherwise a thick line is drawn.
void DrawDensity(canvas::tcanvas& c, const tchartframe& f, extended vtop, const std::function<extended(extended)>& density,
                 canvas::TColor colour, bool fill) {
    if (!(vtop > 0)) return;
    std::vector<canvas::TPoint> pts;
    const int height = f.baseline - f.top;
    for (int i = 0; i <= 200; ++i) {
        const extended v = f.lo + (f.hi - f.lo) * i / 200;
        extended d = density(v);
        // A density that is infinite or undefined at a point, as can happen at the edge of a
        // range, is drawn at full height; converting it to an int pixel would be undefined.
        if (!std::isfinite(double(d))) d = vtop;
        // The curve may rise to 1.2 times the plot height before it is cut off. The limit also
        // keeps the int conversion in range, and max(0, y) below stops it at the picture's top
        // edge.
        const int y = f.baseline - int(std::min<extended>(d / vtop, 1.2L) * height);
        pts.push_back(canvas::Point(f.X(v), std::max(0, y)));
    }
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    if (fill) {
        // Closes the area along the baseline. The points went from left to right, so the right
        // corner has to come first or the outline would cross itself.
        pts.push_back(canvas::Point(f.X(f.hi), f.baseline));
        pts.push_back(canvas::Point(f.X(f.lo), f.baseline));
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = colour;
        c.Polygon(pts);
    } else {
        c.Pen.Width = 2;
        c.Polyline(pts);
        c.Pen.Width = 1;
    }
}

// The statistics of the stock as dots stacked on the chart's axis, and the shown ones drawn; the
// current sample's dot is where its falling statistic lands.
void DrawStockDots(canvas::tcanvas& c, const tchartframe& f, tsamplingrun& run, tsamplingview& view) {
    // dots and shown run in parallel but skip samples whose statistic is missing, so their indexes
    // differ from those of the stock. That is why current stores a position in dots and not the
    // sample's number.
    std::vector<tposition> dots;
    std::vector<uint8_t> shown;
    dots.reserve(size_t(run.samplestock.Size()));
    int current = -1;
    for (int i = 0; i < run.samplestock.Size(); ++i) {
        const extended v = run.Statistic(i);
        if (!Known(v)) continue;
        if (i == run.CurrentIndex()) current = int(dots.size());
        tposition d;
        d.value = v;
        dots.push_back(d);
        shown.push_back(run.Shown(i) ? 1 : 0);
    }
    // Samples that are not shown yet are placed as well. This gives the current sample its landing
    // place while its dot is still falling, and the stacks are laid out with it included.
    PlaceDotsOnAxis(std::span<tposition>(dots), f.baseline, f.baseline - f.top, f.offset, f.scale, run.taken);
    tdotwriter writer(c);
    for (size_t i = 0; i < dots.size(); ++i) {
        if (!shown[i]) continue;
        writer.Dot(dots[i].x, dots[i].y, canvas::clBlue, 4);
        // Appends without emptying the list first, so a caller has to reset view.statisticdots
        // before this runs, as both distribution charts do.
        view.statisticdots.push_back(dots[i]);
    }
    // Stays out of the way when there is no current sample or its statistic is missing; x and y
    // then keep their earlier values.
    if (tuitkomst* u = run.Current(); u && current >= 0) {
        u->x = dots[size_t(current)].x;
        u->y = dots[size_t(current)].y;
    }
}

}  // namespace samplingpaint

using namespace samplingpaint;

// ------------------------------------------------------------------------------ frame

int tchartframe::X(extended v) const { return ClampToPixel(v * scale + offset); }

// Sets up pixel = v * scale + offset. Mapping 10 to 20 onto pixels 100 to 500 gives scale 40 and
// offset -300, so 15 lands at 300. An empty or reversed range is made one unit wide, which rules
// out a division by zero.
void tchartframe::Map(extended lo_, extended hi_, int from, int to) {
    lo = lo_;
    hi = hi_ > lo_ ? hi_ : lo_ + 1;
    scale = (to - from) / (hi - lo);
    offset = from - lo * scale;
}

// Lays out a plot 80 class widths wide and centred, w being a whole number of pixels. For width
// 700 and hwidth 6, w is 664 / 81 = 8 and the axis runs from 30 to 670. The lower limits of 1 keep
// sizes positive on a tiny bitmap. The text measurements depend on the chart font being set first.
tchartframe ChartFrame(canvas::tcanvas& c, int width, int height) {
    ChartFont(c);
    tchartframe f;
    f.width = width;
    f.height = height;
    f.textheight = std::max(1, c.TextHeight("h"));
    f.hwidth = std::max(1, c.TextWidth("h"));
    f.w = std::max(1, (width - 6 * f.hwidth) / 81);
    f.axisstart = (width - 80 * f.w) / 2;
    f.axisend = f.axisstart + 80 * f.w;
    f.top = 2 * f.textheight;
    f.baseline = std::max(f.top + 1, height - 3 * f.textheight);
    // A provisional range, so the frame is usable before the caller maps its real one.
    f.MapAxis(0, 1);
    return f;
}

namespace {

// Shared by the drawing and the measuring of the title, so both agree on where it stands.
constexpr int TitleTop = 10;

void TitleFont(canvas::tcanvas& c) {
    c.Font = canvas::tfont{};
    c.Font.Size = 11;
    c.Font.SetBold(true);
    c.Font.Color = canvas::clBlue;
}

}  // namespace

void DrawChartTitle(canvas::tcanvas& c, const tchartframe& f, const std::string& title) {
    TitleFont(c);
    c.Brush.Style = canvas::bsClear;
    const std::string t = rtl::UpperCase(title);
    c.TextOut(f.width - 10 - c.TextWidth(t), TitleTop, t);
    // Goes back to the chart font, because the axis labels that follow are placed with
    // measurements taken in it.
    ChartFont(c);
}

int ChartTitleBottom(canvas::tcanvas& c, const std::string& title) {
    // Measuring needs the title font on the canvas, so the caller's font is saved here and put
    // back before returning.
    const canvas::tfont font = c.Font;
    TitleFont(c);
    const int bottom = TitleTop + c.TextHeight(rtl::UpperCase(title));
    c.Font = font;
    return bottom;
}

// ------------------------------------------------------------------------------ markers

void DrawMarkers(canvas::tcanvas& c, const tchartframe& f, const tdistsampling& s, extended mean, extended median,
                 extended sd, extended q1, extended q3) {
    // Marks hang below the baseline: a triangle with its tip at the mean, a line at the median and
    // a bracket for the spread. A missing figure drops its own mark and leaves the others.
    const int y = f.baseline, th = f.textheight;
    if (s.meanmark && Known(mean)) {
        const int x = f.X(mean);
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clMaroon;
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clMaroon;
        const canvas::TPoint tri[3] = {canvas::Point(x, y), canvas::Point(x - th / 3, y + 2 * th / 3),
                                       canvas::Point(x + th / 3, y + 2 * th / 3)};
        c.Polygon(tri);
    }
    if (s.medianmark && Known(median)) {
        const int x = f.X(median);
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clTeal;
        c.Pen.Width = 2;
        Line(c, x, y, x, y + th);
    }
    // Both ends stay missing unless one of the three cases fills them, so an unknown spreadmark or
    // a missing figure draws no bracket. With mean 50 and sd 10, case 1 spans 40 to 60 and case 2
    // spans 30 to 70.
    extended a = MissingReal, b = MissingReal;
    if (s.spreadmark == 1 && Known(mean) && Known(sd)) {
        a = mean - sd;
        b = mean + sd;
    } else if (s.spreadmark == 2 && Known(mean) && Known(sd)) {
        a = mean - 2 * sd;
        b = mean + 2 * sd;
    } else if (s.spreadmark == 3 && Known(q1) && Known(q3)) {
        a = q1;
        b = q3;
    }
    if (Known(a) && Known(b)) {
        const int x1 = f.X(a), x2 = f.X(b), yb = y + 2 * th / 3;
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clRed;
        c.Pen.Width = 2;
        Line(c, x1, y, x1, yb);
        Line(c, x1, yb, x2, yb);
        Line(c, x2, yb, x2, y);
    }
    // Ends with a plain pen so that the colour and double width of the last mark do not carry over
    // into later lines.
    c.Pen = canvas::tpen{};
}

// ------------------------------------------------------------------------------ population

tchartframe DrawPopulationChart(const tsamplingrun& run, canvas::tbitmap& bitmap, const tsamplingview& view) {
    canvas::tcanvas& c = bitmap.Canvas();
    Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = ChartFrame(c, bitmap.Width(), bitmap.Height());
    const tdistsampling& s = run.setup();
    const tpopulationfigures fig = run.Figures();
    f.MapAxis(fig.lo, fig.hi);
    const int height = f.baseline - f.top;
    if (run.proportions()) {
        const extended p = s.proportion1;
        if (view.ballpool) {
            canvas::timagepaintbox box(bitmap.Width(), bitmap.Height());
            DrawProportionPopulation(40, "POPULATION", bitmap, p, box, canvas::clRed, canvas::clLime, canvas::clSilver,
                                     true);
            // The picture of balls has no axis, yet the returned frame is mapped to 0 to 1 just as
            // in the bar version, so callers get the same range from both.
            f = ProportionFrame(f, 1);
            return f;
        }
        f = ProportionFrame(f, 1);
        DrawChartTitle(c, f, "Population");
        ProportionSampleAxis(c, f);
        c.Pen = canvas::tpen{};
        Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
        c.Brush.Style = canvas::bsClear;
        for (extended v : {0.5L, 1.0L}) {
            // The scale is the share itself, with 1 at f.top, so the two bars below can be read
            // against these lines.
            const int y = f.baseline - int(v * height);
            c.Pen.Color = canvas::clSilver;
            Line(c, f.axisstart, y, f.axisend, y);
            const std::string t = v == 1 ? "1" : "0.5";
            c.TextOut(f.axisstart - 4 - c.TextWidth(t), y - f.textheight / 2, t);
        }
        c.Pen = canvas::tpen{};
        c.Pen.Width = 3;
        c.Pen.Color = canvas::clRed;
        // Zeros and ones add up to the full height: with p = 0.25 and a height of 200 the red bar
        // is 150 pixels and the green one 50.
        Line(c, f.X(0), f.baseline, f.X(0), f.baseline - int((1 - p) * height));
        c.Pen.Color = canvas::clLime;
        Line(c, f.X(1), f.baseline, f.X(1), f.baseline - int(p * height));
        c.Pen = canvas::tpen{};
        return f;
    }
    DrawChartTitle(c, f, "Population");
    // The figures cannot be drawn, so the chart keeps its title only; the frame is still returned.
    if (!fig.drawable) return f;
    switch (run.kind()) {
        case samplingkind::Normal:
        case samplingkind::Exponential: {
            tverdeling d;
            if (run.kind() == samplingkind::Normal) {
                d.kind = distkind::Normal;
                d.real1 = s.normalmean;
                d.real2 = s.normalsd;
            } else {
                d.kind = distkind::Exponential;
                d.real1 = s.exponentialparameter;
            }
            // Stays 0 if PeakDensity does not set it, and DrawDensity then draws nothing. The
            // factor 1.1 leaves some room above the peak.
            extended peak = 0;
            d.PeakDensity(peak);
            DrawDensity(c, f, peak * 1.1L, [&](extended v) { return d.Density(v); }, canvas::clMaroon, true);
            ValueAxis(c, f);
            break;
        }
        case samplingkind::UniformDiscrete: {
            const int a = s.discretefrom, b = s.discreteto;
            // hgt is the chance of one whole number and vscale the chance that would reach the
            // plot's top. From 1 to 6 these are 1/6 and 0.24, so the lines stand at about 69% of
            // the height.
            const extended vscale = 1.2L / (b - a), hgt = 1.0L / (b - a + 1);
            c.Pen = canvas::tpen{};
            c.Pen.Color = canvas::clMaroon;
            c.Pen.Width = 2;
            for (int k = a; k <= b; ++k) Line(c, f.X(k), f.baseline, f.X(k), f.baseline - int(hgt / vscale * height));
            ValueAxis(c, f);
            break;
        }
        case samplingkind::Uniform: {
            const extended a = s.continuousfrom, b = s.continuousto;
            // The width cancels out in hgt / vscale, so the block is five sixths of the plot
            // height for any a and b.
            const extended vscale = 1.2L / (b - a), hgt = 1 / (b - a);
            Bar(c, f.X(a), f.baseline - int(hgt / vscale * height), f.X(b), f.baseline, canvas::clMaroon);
            ValueAxis(c, f);
            break;
        }
        default: {
            const tclasspopulation& shape = run.shape();
            // Class i covers i / 2 to (i + 1) / 2, so class 5 spans 2.5 to 3 and 80 classes fill
            // the 40 units of ShapeAxis. run.vmax is the height that reaches the top; anything
            // larger is cut there.
            for (int i = 0; i < 80 && i < shape.Count(); ++i) {
                const extended h = shape.heights[size_t(i)];
                if (h <= 0) continue;
                const int y = f.baseline - int(std::min<extended>(h / run.vmax, 1) * height);
                Bar(c, f.X(i / 2.0L), y, f.X((i + 1) / 2.0L), f.baseline, canvas::clMaroon);
            }
            ShapeAxis(c, f);
            break;
        }
    }
    if (s.marksatpopulation) DrawMarkers(c, f, s, fig.mean, fig.median, fig.sd, fig.firstquartile, fig.thirdquartile);
    return f;
}

// ------------------------------------------------------------------------------ sample

tchartframe DrawSampleChart(tsamplingrun& run, canvas::tbitmap& bitmap, const tchartframe& population,
                            const tsamplingview& view) {
    canvas::tcanvas& c = bitmap.Canvas();
    Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = ChartFrame(c, bitmap.Width(), bitmap.Height());
    const tdistsampling& s = run.setup();
    const bool props = run.proportions();
    if (props) {
        f = ProportionFrame(f, 1);
    } else {
        f.Map(population.lo, population.hi, population.axisstart, population.axisend);
        // Map fills in lo and hi, then the population's own scale and offset replace the computed
        // ones, so that a value gets exactly the same x in both pictures.
        f.scale = population.scale;
        f.offset = population.offset;
    }
    DrawChartTitle(c, f, "Sample");
    if (props) {
        ProportionSampleAxis(c, f);
    } else if (run.shaped()) {
        ShapeAxis(c, f);
    } else {
        ValueAxis(c, f);
    }
    tuitkomst* u = run.Current();
    // Before the first sample there is just the title and the axis.
    if (!u) return f;
    auto& values = u->sampledots;
    const int height = f.baseline - f.top;
    if (s.samplehistogram) {
        // Bars of the landed values; classes by kind.
        const int kind = run.kind();
        int classes = 80;
        extended clo = f.lo, cw = (f.hi - f.lo) / 80;
        // One class for each whole number, with edges on the halves so that values fall mid-class.
        // For 1 to 6 there are 6 classes starting at 0.5, and value 3 gives floor(2.5) = 2, the
        // third class. Wider ranges fall back on 80 equal classes.
        if (kind == samplingkind::UniformDiscrete && s.discreteto - s.discretefrom <= 80) {
            classes = s.discreteto - s.discretefrom + 1;
            clo = s.discretefrom - 0.5L;
            cw = 1;
        } else if (props) {
            classes = 2;
            clo = -0.5L;
            cw = 1;
        } else if (run.shaped()) {
            clo = 0;
            cw = 0.5L;
        }
        std::vector<int> counts(size_t(std::max(1, classes)), 0);
        for (auto& p : values) {
            // Values still falling are left out, so the bars grow as the dots arrive.
            if (!p->landed) continue;
            int k = props ? int(p->value) : int(std::floor((p->value - clo) / cw));
            // A value on the upper edge would get an index equal to classes; it is put in the last
            // class, and values outside the axis go to the nearest end.
            k = std::clamp(k, 0, classes - 1);
            ++counts[size_t(k)];
        }
        const int largest = *std::max_element(counts.begin(), counts.end());
        const int top = CountAxisTop(largest);
        CountAxis(c, f, top);
        for (int k = 0; k < classes; ++k) {
            if (counts[size_t(k)] == 0) continue;
            const int y = f.baseline - counts[size_t(k)] * height / top;
            int x1 = f.X(clo + k * cw), x2 = f.X(clo + (k + 1) * cw);
            if (props) {
                // Zeros and ones get bars four class widths wide around their tick, since bars
                // covering a whole unit would fill the chart.
                x1 = f.X(k) - 2 * f.w;
                x2 = f.X(k) + 2 * f.w;
            }
            Bar(c, x1, y, x2, f.baseline, props && k == 1 ? canvas::clLime : canvas::clRed);
        }
    } else if (props) {
        // Two stacks, each dot two radii above the one before, squeezed when the taller is too high.
        int stack[2] = {0, 0};
        // Counts all values, landed or not, so the spacing of the stack stays the same while the
        // dots come down.
        for (auto& p : values) ++stack[p->value >= 0.5L ? 1 : 0];
        const int tallest = std::max(stack[0], stack[1]);
        // Normally 8 pixels, twice the dot radius. With a height of 204 and 40 dots, 320 exceeds
        // 200, so the step shrinks to 200 / 40 = 5 and the dots overlap.
        const extended step = tallest * 8 > height - 4 ? extended(height - 4) / std::max(1, tallest) : 8;
        int seen[2] = {0, 0};
        for (auto& p : values) {
            const int k = p->value >= 0.5L ? 1 : 0;
            p->x = f.X(k);
            // The lowest dot's centre is one radius above the baseline, so the dot rests on the
            // axis.
            p->y = f.baseline - 4 - int(seen[k] * step);
            ++seen[k];
        }
    } else {
        for (auto& p : values) p->x = f.X(p->value);
        std::vector<tposition*> dots;
        dots.reserve(values.size());
        for (auto& p : values) dots.push_back(p.get());
        // The stacking call takes first and last index, and an empty sample has no last one.
        if (!dots.empty()) {
            for (tposition* d : dots) {
                // Clears what an earlier drawing left behind, so that the new stacking starts from
                // nothing.
                d->placed = 0;
                d->y = 0;
            }
            StackDotPositions(f.baseline, height, 0, int(dots.size()) - 1, 4, dots);
        }
    }
    if (!s.samplehistogram) {
        // All values have a position by now, but one that is still falling is skipped here;
        // DrawFallingValue moves it towards that same position.
        tdotwriter writer(c);
        for (auto& p : values)
            if (p->landed) writer.Dot(p->x, p->y, props && p->value >= 0.5L ? canvas::clLime : canvas::clRed, 4);
    }
    if (s.marksatsample && !values.empty()) {
        DrawMarkers(c, f, s, u->mean, u->median, u->sd, u->firstquartile, u->thirdquartile);
        if (view.boxplot && !props) {
            // Whisker from minimum to maximum, the box from Q1 to Q3, a line at the median.
            const int y = f.height - 11;
            c.Pen = canvas::tpen{};
            c.Pen.Color = canvas::clRed;
            c.Pen.Width = 2;
            c.Brush.Style = canvas::bsClear;
            const int x0 = f.X(u->minimum), x1 = f.X(u->firstquartile), xm = f.X(u->median),
                      x3 = f.X(u->thirdquartile), x4 = f.X(u->maximum);
            Line(c, x0, y, x4, y);
            Line(c, x0, y - 5, x0, y + 5);
            Line(c, x4, y - 5, x4, y + 5);
            // The white fill hides the part of the whisker that runs through the box. The median
            // line is therefore drawn after it.
            c.Brush.Style = canvas::bsSolid;
            c.Brush.Color = canvas::clWhite;
            c.Rectangle(x1, y - 10, std::max(x3, x1 + 1), y + 10);
            Line(c, xm, y - 10, xm, y + 10);
            c.Pen = canvas::tpen{};
        }
    }
    return f;
}

// One fall takes 20 steps of counter. The dot waits at the top for five, then moves a fifteenth of
// the way per step: with top 30 and landing height 180, step 11 gives (9 * 30 + 6 * 180) / 15 =
// 90. Step 19 is still one fifteenth short; the landed dot is drawn by DrawSampleChart.
void DrawFallingValue(canvas::tcanvas& c, const tchartframe& f, const tposition& value, bool green, int counter) {
    const int h = counter % 20;
    const int y = h < 5 ? f.top : ((15 - (h - 5)) * f.top + (h - 5) * value.y) / 15;
    Dot(c, value.x, y, green ? canvas::clLime : canvas::clRed);
}

// ------------------------------------------------------------------------------ distribution

bool DistributionAsBars(const tsamplingrun& run) {
    // Bars are used on request, and also without it once there are too many samples to draw as
    // separate dots.
    return run.setup().distributionhistogram || run.collection.Count() > 1000 || run.samplestock.Size() > 1500;
}

namespace {

// Tells whether the axis follows the statistics found so far instead of the population's range.
// The test page does so in all cases and proportions do not; the statistics numbered 1, 2 and 4 do
// so even with zoom off.
bool FittedAxis(const tsamplingrun& run) {
    if (run.onTestPage()) return true;
    if (run.proportions()) return false;
    const int st = run.setup().statistic;
    return !run.setup().zoomoff || st == 1 || st == 2 || st == 4;
}

// Relies on the collection being in ascending order, since its first and last values are taken as
// the extremes. With no statistics yet the range comes from run.TestRange.
void FittedRange(const tsamplingrun& run, extended& lo, extended& hi) {
    if (run.collection.Empty()) {
        run.TestRange(lo, hi);
        return;
    }
    // The test page keeps its range before the statistics widen it; the distribution page fits
    // the statistics themselves.
    lo = run.collection.Value(0);
    hi = run.collection.Value(run.collection.Count() - 1);
    if (run.onTestPage() && run.smallest <= run.largest) {
        lo = std::min(lo, run.smallest);
        hi = std::max(hi, run.largest);
    }
    // Leaves a tenth of the range free on both sides, so 40 to 60 becomes 38 to 62.
    if (hi > lo) {
        const extended d = hi - lo;
        lo -= 0.1L * d;
        hi += 0.1L * d;
    } else {
        // With a single distinct value there is no range to widen, so the axis is made ten units
        // wide and starts no lower than zero: 12 gives 7 to 17, and 3 gives 0 to 10.
        lo = std::max<extended>(0, lo - 5);
        hi = lo + 10;
    }
}

}  // namespace

namespace {

// The counts of ones a proportions bar chart covers: 0 .. n on the proportions' axis up to 80,
// beyond that an axis of its own over 0 .. n (with "Zoom" the smallest to the largest count,
// at least 20 wide), counts joined in groups of g so that at most 100 bars remain.
struct tcountrange {
    // False as long as the usual proportions axis serves. Both a and b belong to the range, and g
    // is the number of counts joined in one bar.
    bool own = false;
    int a = 0, b = 1, g = 1;
    extended unit = 1;  // a count in units of the statistic
};

// DistributionFrame, DistributionClasses and DrawDistributionChart call this separately, and bars
// match their axis because all of them get the same answer. It must therefore depend on nothing
// that changes during a drawing.
tcountrange CountRange(const tsamplingrun& run) {
    tcountrange r;
    const int n = std::max(1, run.n);
    r.b = n;
    r.unit = run.setup().proportionstatistic == 1 ? 1 : 1.0L / n;
    if (n <= 80 || !DistributionAsBars(run)) return r;
    r.own = true;
    if (!run.setup().zoomoff && run.smallestcount <= run.largestcount) {
        r.a = run.smallestcount;
        r.b = run.largestcount;
        // Few distinct counts would give very wide bars, so the range is opened up around its
        // middle: 50 to 53 has middle 51 and becomes 41 to 61.
        if (r.b - r.a < 10) {
            const int mid = (r.a + r.b) / 2;
            r.a = mid - 10;
            r.b = mid + 10;
        }
    }
    // Looks for the smallest group that leaves at most 100 bars. For 0 to 250, g = 2 gives 126
    // bars and g = 3 gives 84, so 3 is used.
    if (r.b - r.a >= 100)
        for (r.g = 2; (r.b - r.a) / r.g + 1 > 100; ++r.g) {
        }
    return r;
}

// The own axis of a proportions bar chart: a label every 1, 5, 10, 20, 50, 100 or 200 counts by
// the number of classes, at multiples of that step.
void CountAxis(canvas::tcanvas& c, const tchartframe& f, const tcountrange& r, int n) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    const int classes = (r.b - r.a) / r.g + 1;
    const int step = classes < 20 ? 1 : classes < 75 ? 5 : classes < 150 ? 10 : classes < 300 ? 20
                     : classes < 600 ? 50 : classes < 1200 ? 100 : 200;
    // Rounds up to a multiple of the step, so a = 43 with step 10 starts at 50. A widened range
    // can begin below zero, where no count exists, hence the max.
    const int first = ((std::max(0, r.a) + step - 1) / step) * step;
    for (int k = first; k <= r.b; k += step) {
        const int x = f.X(k * r.unit);
        Line(c, x, f.baseline, x, f.baseline + f.textheight / 3);
        // Ticks are chosen in counts in both cases; when the statistic is a proportion the label
        // shows k / n instead.
        const std::string t = r.unit == 1 ? std::to_string(k) : FormatReal(-1, extended(k) / n);
        c.TextOut(x - c.TextWidth(t) / 2, f.baseline + f.textheight / 3 + 1, t);
    }
}

}  // namespace

// Picks the value range of the distribution page: the proportions' axes, then an axis fitted to
// the statistics, and otherwise the population's own. The axis drawing and the class limits repeat
// these choices, so a change here has to be made there as well.
tchartframe DistributionFrame(const tsamplingrun& run, canvas::tcanvas& c, int width, int height,
                              const tchartframe& population) {
    tchartframe f = ChartFrame(c, width, height);
    if (!run.onTestPage() && run.proportions()) {
        const tcountrange r = CountRange(run);
        if (r.own) {
            // Adds half a group beyond both ends so that bars at the edge have room. For a = 0, b
            // = 250 and g = 3 the axis runs from -1.5 to 251.5 counts.
            f.MapAxis((r.a - 0.5L * r.g) * r.unit, (r.b + 0.5L * r.g) * r.unit);
            return f;
        }
        const bool count = run.setup().proportionstatistic == 1;
        return ProportionFrame(f, count ? extended(std::max(1, run.n)) : 1);
    }
    if (FittedAxis(run)) {
        extended lo, hi;
        FittedRange(run, lo, hi);
        f.MapAxis(lo, hi);
        return f;
    }
    // Same scale and offset as the population picture, so a mean stands at the same x as that
    // value does there.
    f.Map(population.lo, population.hi, population.axisstart, population.axisend);
    f.scale = population.scale;
    f.offset = population.offset;
    return f;
}

namespace {

// The bars of a distribution chart: counts of the fully shown samples per class.
struct tclasses {
    extended lo = 0, width = 1;
    int count = 80;
    bool centred = false;  // proportions: a bar centred on each count
};

// Gives the first edge, width and number of classes for the axis that DistributionFrame chose; the
// tests follow the same order for that reason.
tclasses DistributionClasses(const tsamplingrun& run, const tchartframe& f) {
    tclasses k;
    if (!run.onTestPage() && run.proportions()) {
        const tcountrange r = CountRange(run);
        k.centred = true;
        k.width = r.unit * r.g;
        // Edges lie on half counts, so a whole count cannot fall on one. With a = 0 and g = 3 the
        // first class runs from -0.5 to 2.5 and holds 0, 1 and 2.
        k.lo = (r.a - 0.5L) * r.unit;
        k.count = (r.b - r.a) / r.g + 1;
        return k;
    }
    if (FittedAxis(run)) {
        const extended lo = run.collection.Empty() ? f.lo : run.collection.Value(0);
        const extended hi = run.collection.Empty() ? f.hi : run.collection.Value(run.collection.Count() - 1);
        extended w = (hi - lo) / 100;
        // A width close to one is made exactly one, so that whole-number statistics are spread
        // evenly over the classes. A range of 120 would give 1.2 and uses 1.
        if (w > 0.5L && w < 1.5L) w = 1;
        // All statistics are equal here, so the range has no width to divide. Ten classes of one
        // unit match the ten-unit axis that FittedRange makes on the distribution page.
        if (!(w > 0)) {
            k.lo = f.lo;
            k.width = 1;
            k.count = 10;
            return k;
        }
        k.lo = lo;
        k.width = w;
        // Counts up to the end of the axis, not to the largest statistic. For 40 to 60 the width
        // is 0.2 and f.hi is 62, which gives 110 + 1 classes.
        k.count = int(rtl::Round((f.hi - lo) / w)) + 1;
        return k;
    }
    k.lo = f.lo;
    k.width = (f.hi - f.lo) / 80;
    k.count = 80;
    return k;
}

}  // namespace

tchartframe DrawDistributionChart(tsamplingrun& run, canvas::tbitmap& bitmap, const tchartframe& population,
                                  tseparatorpair& separators, tsamplingview& view) {
    if (run.onTestPage()) return DrawTestChart(run, bitmap, separators, view);
    // A new vector, not "= {}": that would only empty the old one and keep its room.
    view.statisticdots = std::vector<tposition>();  // no room kept for the dots once the chart draws bars
    canvas::tcanvas& c = bitmap.Canvas();
    Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = DistributionFrame(run, c, bitmap.Width(), bitmap.Height(), population);
    const tdistsampling& s = run.setup();
    DrawChartTitle(c, f, "Sampling Distribution");
    // These tests mirror DistributionFrame, so that the ticks belong to the range the frame was
    // mapped over.
    if (run.proportions() && CountRange(run).own) {
        CountAxis(c, f, CountRange(run), std::max(1, run.n));
    } else if (run.proportions()) {
        ProportionDistributionAxis(c, f, s.proportionstatistic == 1, std::max(1, run.n));
    } else if (!FittedAxis(run) && run.shaped()) {
        ShapeAxis(c, f);
    } else {
        ValueAxis(c, f);
    }
    const int height = f.baseline - f.top;
    const bool bars = DistributionAsBars(run);
    const tuitkomst& cur = run.collection.current;
    if (bars) {
        const tclasses k = DistributionClasses(run, f);
        std::vector<int> counts(size_t(std::max(1, k.count)), 0);
        int shown = 0;
        for (int j = 0; j < run.samplestock.Size(); ++j) {
            if (!run.Shown(j)) continue;
            const extended v = run.Statistic(j);
            if (!Known(v)) continue;
            ++shown;
            // Statistics beyond the outer classes are put in the first or last one, so the bar
            // counts add up to shown.
            const int i = std::clamp(int(std::floor((v - k.lo) / k.width)), 0, k.count - 1);
            ++counts[size_t(i)];
        }
        const int largest = *std::max_element(counts.begin(), counts.end());
        const int top = CountAxisTop(largest);
        CountAxis(c, f, top);
        for (int i = 0; i < k.count; ++i) {
            if (counts[size_t(i)] == 0) continue;
            const int y = f.baseline - counts[size_t(i)] * height / top;
            Bar(c, f.X(k.lo + i * k.width), y, f.X(k.lo + (i + 1) * k.width), f.baseline, canvas::clBlue);
        }
        // Needs the histogram to be chosen by the user; bars that appear just because there are
        // many samples get no curve. The curve also needs a positive standard deviation.
        if (s.normalapproximation && s.distributionhistogram && Known(cur.sd) && cur.sd > 0 && shown > 0) {
            // Multiplying the density by the number of samples and the class width gives expected
            // counts, the unit of the bars. With 500 samples, width 0.2 and sd 2 the curve peaks
            // near 20. Passing top as vtop puts both on one vertical scale.
            const extended m = cur.mean, sd = cur.sd, scale = extended(shown) * k.width;
            DrawDensity(c, f, top,
                        [&](extended v) {
                            const extended z = (v - m) / sd;
                            return scale * std::exp(-z * z / 2) / (sd * std::sqrt(2 * 3.14159265358979323846L));
                        },
                        canvas::clBlack, false);
        }
    } else {
        DrawStockDots(c, f, run, view);
    }
    const tuitkomst& prev = run.collection.previous;
    if (s.marksatdistribution && prev.hasprevious)
        DrawMarkers(c, f, s, prev.mean, prev.median, prev.sd, prev.firstquartile, prev.thirdquartile);
    if (s.intervalshifting) {
        const bool reference = s.normalapproximation && s.distributionhistogram && Known(cur.sd) && cur.sd > 0;
        const extended m = cur.mean, sd = cur.sd;
        DrawSeparators(c, f, run, separators, view, reference, [&](extended v) {
            if (!reference) return MissingReal;
            // The normal cumulative probability written with erfc: 0.5 at the mean and about 0.975
            // at 1.96 standard deviations above it.
            return 0.5L * std::erfc(-(v - m) / (sd * std::sqrt(2.0L)));
        });
    }
    return f;
}

// The test page's version of the distribution chart: the statistics are drawn against the density
// of their reference distribution. Dots serve for up to 500 samples; beyond that bars are scaled
// to the same units as the density curve.
tchartframe DrawTestChart(tsamplingrun& run, canvas::tbitmap& bitmap, tseparatorpair& separators, tsamplingview& view) {
    view.statisticdots = std::vector<tposition>();  // no room kept for the dots once the chart draws bars
    canvas::tcanvas& c = bitmap.Canvas();
    Clear(c, bitmap.Width(), bitmap.Height());
    tchartframe f = ChartFrame(c, bitmap.Width(), bitmap.Height());
    extended lo, hi;
    FittedRange(run, lo, hi);
    f.MapAxis(lo, hi);
    const tdistsampling& s = run.setup();
    DrawChartTitle(c, f, "Distribution of statistic");
    const tsamplingrun::treference ref = run.Reference();
    // The reference density's scale: its peak over the axis, a little headroom.
    extended peak = 0;
    // Samples the same 201 points as DrawDensity. Infinite values are passed over, since one of
    // them as the peak would flatten the rest of the curve.
    for (int i = 0; i <= 200; ++i) {
        const extended d = ReferenceDensity(ref, lo + (hi - lo) * i / 200);
        if (std::isfinite(double(d))) peak = std::max(peak, d);
    }
    const extended vtop = peak > 0 ? peak * 1.1L : 1;
    const int height = f.baseline - f.top;
    const int stock = run.samplestock.Size();
    if (stock >= 1 && stock <= 500) {
        DrawStockDots(c, f, run, view);
    } else if (stock > 500) {
        std::vector<int> counts;
        extended clo = lo, cw = (hi - lo) / 80;
        const int n = std::max(1, run.n);
        std::function<extended(int)> edge;
        if (run.proportions()) {
            // One class per count of ones, on the z scale.
            const extended p = run.p0(), se = std::sqrt(p * (1 - p) / n);
            int from = 0, to = n, group = 1;
            if (n > 79) {
                // With many possible counts just the range that occurred is covered, joined in
                // groups so that no more than 80 classes remain. A span of 250 gives groups of 4
                // and 63 classes.
                from = run.smallestcount;
                to = std::max(from, run.largestcount);
                if (to - from > 79) group = (to - from) / 80 + 1;
            }
            const int classes = (to - from) / group + 1;
            counts.assign(size_t(classes), 0);
            // Edges again lie on half counts: for n = 100 and p = 0.5 without grouping, the bar
            // for 60 ones runs from 1.9 to 2.1. The capture is by value because edge is called
            // after these variables are gone.
            edge = [=](int i) { return ((from + i * group - 0.5L) / n - p) / se; };
            for (int j = 0; j < stock; ++j) {
                if (!run.Shown(j)) continue;
                const int i = std::clamp((run.samplestock.CountOfOnes(run.samplestock[j]) - from) / group, 0, classes - 1);
                ++counts[size_t(i)];
            }
        } else {
            const tclasses k = DistributionClasses(run, f);
            clo = k.lo;
            cw = k.width;
            counts.assign(size_t(std::max(1, k.count)), 0);
            edge = [=](int i) { return clo + i * cw; };
            for (int j = 0; j < stock; ++j) {
                if (!run.Shown(j)) continue;
                const extended v = run.Statistic(j);
                if (!Known(v)) continue;
                ++counts[size_t(std::clamp(int(std::floor((v - clo) / cw)), 0, k.count - 1))];
            }
        }
        // Relative frequency per unit, on the density's scale.
        for (int i = 0; i < int(counts.size()); ++i) {
            if (counts[size_t(i)] == 0) continue;
            const extended a = edge(i), b = edge(i + 1);
            // Dividing by the width as well makes the area of a bar its share of the samples,
            // comparable with a density whose total area is 1. For example, 50 of 1000 samples in
            // a class 0.2 wide give a height of 0.25.
            const extended share = extended(counts[size_t(i)]) / std::max(1, run.taken) / (b - a);
            const int y = f.baseline - int(std::min<extended>(share / vtop, 1) * height);
            Bar(c, f.X(a), y, f.X(b), f.baseline, canvas::clBlue);
        }
    }
    DrawDensity(c, f, vtop, [&](extended v) { return ReferenceDensity(ref, v); }, canvas::clBlack, false);
    ValueAxis(c, f);
    const tuitkomst& prev = run.collection.previous;
    if (s.marksatdistribution && prev.hasprevious)
        DrawMarkers(c, f, s, prev.mean, prev.median, prev.sd, prev.firstquartile, prev.thirdquartile);
    if (s.testintervalshifting)
        DrawSeparators(c, f, run, separators, view, true, [&](extended v) { return ReferenceCumulative(ref, v); });
    return f;
}

// Moves the current sample's dot from the top to finaly, with a pause up to tick 4. With top 30
// and finaly 180, tick 10 gives (10 * 30 + 5 * 180) / 15 = 80, and tick 20 lands exactly. Larger
// ticks would run past the landing place.
void DrawFallingStatistic(canvas::tcanvas& c, const tchartframe& f, int x, int finaly, int tick, bool testpage) {
    const int top = testpage ? 4 : f.top;
    const int y = tick <= 4 ? top : ((20 - tick) * top + (tick - 5) * finaly) / 15;
    Dot(c, x, y, canvas::clBlue);
}

// ------------------------------------------------------------------------------ test texts

void DrawTestText(canvas::tbitmap& b, int page, const tdistsampling& s, int size, extended p0) {
    constexpr int Precision = 4;
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
    c.Font = canvas::tfont{};
    c.Font.Size = 10;
    c.Brush.Style = canvas::bsClear;
    const std::string n = std::to_string(std::max(1, size));
    auto num = [](extended v) { return FormatRealTrimZeros(Precision, v); };
    const int line = c.TextHeight("Xy") + 4;
    int out = 0;
    // A marked-up text's width, measured off the picture.
    auto width = [&](const std::string& t) {
        canvas::tcanvas& m = MeasureBitmap().Canvas();
        m.Font = c.Font;
        int end = 0;
        DrawSymbolText(0, 0, m, end, t);
        return end;
    };
    // "lead" then the fraction top over bottom, centred on their bar, at row y.
    auto fraction = [&](int y, const std::string& lead, const std::string& top, const std::string& bottom) {
        // Drawn first because it sets out, the x where the text ends and the fraction bar begins.
        // The narrower part is then centred: widths 60 and 100 shift it 20 pixels to the right.
        DrawSymbolText(4, y + line / 2 + 2, c, out, lead);
        const int x = out + 2, w = std::max(width(top), width(bottom));
        DrawSymbolText(x + (w - width(top)) / 2, y, c, out, top);
        c.Pen = canvas::tpen{};
        c.MoveTo(x, y + line + 2);
        c.LineTo(x + w + 1, y + line + 2);
        DrawSymbolText(x + (w - width(bottom)) / 2, y + line + 4, c, out, bottom);
    };
    switch (page) {
        case 0:
            DrawSymbolText(4, 4, c, out, "{\\sigma} = " + num(s.ztestsd));
            DrawSymbolText(4, 4 + line, c, out, "H{\\sub 0} = " + num(s.ztestmean));
            fraction(4 + 2 * line + 4, "Z = ", "{\\bar x} - " + num(s.ztestmean),
                     num(s.ztestsd) + " / {{{214}}}" + n);
            break;
        case 1:
            DrawSymbolText(4, 4, c, out, "H{\\sub 0} : {\\mu} = " + num(s.ttestmean));
            fraction(4 + line + 4, "t = ", "{\\bar x} - " + num(s.ttestmean), "s / {{{214}}}" + n);
            break;
        case 2:
            DrawSymbolText(4, 4, c, out, "H{\\sub 0} : {\\sigma } = " + num(s.chisquarevalue));
            fraction(4 + line + 4, "{\\gamma }{\\sup 2} = ", "(" + n + " - 1) s{\\sup 2}",
                     num(s.chisquarevalue) + "{\\sup 2}");
            break;
        default: {
            const std::string p = FormatRealTrim(Precision, p0);
            DrawSymbolText(4, 4, c, out, "H{\\sub 0} : {\\pi } = " + p);
            fraction(4 + line + 4, "Z = ", "p - " + p, "{{{214}}}(" + p + "( 1 - " + p + ") / " + n + ")");
            break;
        }
    }
}

}  // namespace stats
