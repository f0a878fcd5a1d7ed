#include "classic/modules/sampling/samplingpictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"

namespace classic {

using namespace stats::samplingpaint;
using stats::tchartframe;

namespace {

bool Known(extended v) { return std::isfinite(double(v)) && std::fabs(v) < stats::MissingReal; }

// The proportions' axis: 0 ten classes right of the axis start, 1 (or n) sixty classes further.
void ProportionMap(tchartframe& f, extended hi) { f.Map(0, hi, f.axisstart + 10 * f.w, f.axisstart + 70 * f.w); }

// The axis with its two ends labelled: 0 and its top (1, or n counts).
void EndsAxis(canvas::tcanvas& c, const tchartframe& f, const std::string& zero, const std::string& top) {
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.baseline, f.axisend, f.baseline);
    c.Brush.Style = canvas::bsClear;
    for (auto [v, t] : {std::pair<extended, std::string>{0, zero}, {f.hi, top}}) {
        const int x = f.X(v);
        Line(c, x, f.baseline, x, f.baseline + f.textheight / 2);
        c.TextOut(x - c.TextWidth(t) / 2, f.baseline + f.textheight / 2 + 1, t);
    }
}

tchartframe Frame(canvas::tbitmap& b) {
    canvas::tcanvas& c = b.Canvas();
    Clear(c, b.Width(), b.Height());
    tchartframe f = stats::ChartFrame(c, b.Width(), b.Height());
    f.Map(0, 40.5L, f.axisstart, f.axisstart + 81 * f.w);
    return f;
}

}  // namespace

tchartframe DrawPopulation(const tsamplingstock& m, canvas::tbitmap& bitmap) {
    tchartframe f = Frame(bitmap);
    canvas::tcanvas& c = bitmap.Canvas();
    const stats::tdistsampling& s = m.setup();
    if (m.proportions()) {
        canvas::timagepaintbox box(bitmap.Width(), bitmap.Height());
        stats::DrawProportionPopulation(bitmap, box, canvas::clRed, s.proportion1, canvas::clLime, canvas::clSilver);
        ProportionMap(f, 1);
        return f;
    }
    stats::DrawChartTitle(c, f, "Population");
    c.Pen = canvas::tpen{};
    Line(c, f.axisstart, f.top, f.axisstart, f.baseline);
    const stats::tclasspopulation& p = m.population();
    const extended top = m.scale() > 0 ? m.scale() : 1;
    for (int i = 0; i < p.Count(); ++i) {
        const extended h = p.heights[size_t(i)];
        if (!(h > 0)) continue;
        const int y = f.baseline - int(std::lround(double(std::min<extended>(h / top, 1) * (f.baseline - f.top))));
        Bar(c, f.X(i / 2.0L), y, f.X((i + 1) / 2.0L), f.baseline, canvas::clMaroon);
    }
    ShapeAxis(c, f);
    if (s.marksatpopulation)
        stats::DrawMarkers(c, f, s, p.mean, p.median, p.sd, p.firstquartile, p.thirdquartile);
    return f;
}

tchartframe DrawSample(tsamplingstock& m, canvas::tbitmap& bitmap, bool place, bool boxplot) {
    tchartframe f = Frame(bitmap);
    canvas::tcanvas& c = bitmap.Canvas();
    const stats::tdistsampling& s = m.setup();
    const bool props = m.proportions();
    if (props) ProportionMap(f, 1);
    stats::DrawChartTitle(c, f, "Sample");
    if (props)
        EndsAxis(c, f, "Red (0)", "Green (1)");
    else
        ShapeAxis(c, f);
    stats::tuitkomst* u = m.Current();
    if (!u) return f;
    auto& values = u->sampledots;
    const int height = f.baseline - f.top;
    if (s.samplehistogram) {
        // Classes of 0.5 by trunc(2 x value), of the landed values.
        std::vector<int> counts(82, 0);
        for (auto& p : values)
            if (p->landed) ++counts[size_t(std::clamp(int(2 * p->value), 0, 81))];
        const int top = CountAxisTop(*std::max_element(counts.begin(), counts.end()));
        CountAxis(c, f, top);
        for (int k = 0; k < 82; ++k) {
            if (counts[size_t(k)] == 0) continue;
            const int y = f.baseline - counts[size_t(k)] * height / top;
            if (props) {
                const int x = f.X(k / 2);
                Bar(c, x - 3 * f.w / 2, y, x + 3 * f.w / 2, f.baseline, k == 0 ? canvas::clRed : canvas::clLime);
            } else {
                Bar(c, f.X(k / 2.0L), y, f.X((k + 1) / 2.0L), f.baseline, canvas::clRed);
            }
        }
    } else {
        if (place && !values.empty()) {
            std::vector<stats::tposition*> dots;
            dots.reserve(values.size());
            for (auto& p : values) {
                p->x = f.X(p->value);
                p->y = 0;
                p->placed = 0;
                dots.push_back(p.get());
            }
            stats::StackDotPositions(f.baseline, height, 0, int(dots.size()) - 1, DotRadius, dots);
        }
        for (auto& p : values)
            if (p->landed) Dot(c, p->x, p->y, props && p->value >= 0.5L ? canvas::clLime : canvas::clRed, DotRadius);
    }
    if (s.marksatsample && !values.empty())
        stats::DrawMarkers(c, f, s, u->mean, u->median, u->sd, u->firstquartile, u->thirdquartile);
    if (boxplot && !props && !values.empty()) {
        const int y = f.height - 11;
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clRed;
        c.Brush.Style = canvas::bsClear;
        const int x0 = f.X(u->minimum), x1 = f.X(u->firstquartile), xm = f.X(u->median), x3 = f.X(u->thirdquartile),
                  x4 = f.X(u->maximum);
        Line(c, x0, y, x1, y);
        Line(c, x3, y, x4, y);
        c.Rectangle(x1, y - 6, std::max(x3, x1 + 1) + 1, y + 7);
        Line(c, xm, y - 6, xm, y + 7);
        c.Pen = canvas::tpen{};
    }
    return f;
}

void DrawFallingValue(canvas::tcanvas& c, const tchartframe& f, const stats::tposition& value, bool green,
                      int counter) {
    const int h = counter % 10;
    const int y = h <= 4 ? f.top : (f.top * (10 - h) + value.y * (h - 5)) / 5;
    Dot(c, value.x, y, green ? canvas::clLime : canvas::clRed, DotRadius);
}

tchartframe DrawDistribution(tsamplingstock& m, canvas::tbitmap& bitmap, const tpictureview& view) {
    tchartframe f = Frame(bitmap);
    canvas::tcanvas& c = bitmap.Canvas();
    const stats::tdistsampling& s = m.setup();
    const bool test = m.testpage();
    const bool props = m.proportions() && !test;
    const bool count = s.proportionstatistic == 1;
    stats::DrawChartTitle(c, f, test ? "Distribution of statistic" : "Distribution of samples");
    // The axis: the proportions' own, the 0 .. 40 of the population, or fitted to the extremes
    // (the test page always; "Zoom", and a statistic beyond 0 .. 40, on the distribution page).
    bool fitted = test || (!props && (view.zoom || m.minimum < 0 || m.maximum > 40.5L) && !m.stock.empty());
    if (props) {
        ProportionMap(f, count ? extended(std::max(1, m.n)) : 1);
        EndsAxis(c, f, "0", count ? std::to_string(s.samplesize1) : "1");
    } else if (fitted) {
        extended lo = m.minimum, hi = m.maximum;
        if (test) {
            extended a, b;
            m.TestBounds(a, b);
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        }
        const extended d = hi > lo ? hi - lo : 1;
        f.MapAxis(lo - 0.1L * d, hi + 0.1L * d);
        ValueAxis(c, f);
    } else {
        ShapeAxis(c, f);
    }
    const int height = f.baseline - f.top;
    std::vector<stats::tposition*> dots;
    for (int i = 0; i < m.taken && i < int(m.stock.size()); ++i)
        if (Known(m.stock[size_t(i)]->value)) dots.push_back(m.stock[size_t(i)].get());
    const bool bars = test ? m.stock.size() > 500 : view.bars;
    if (bars) {
        // Classes of a hundredth of the range (whole counts for proportions), the shown samples.
        extended lo = f.lo, width = (f.hi - f.lo) / 100;
        if (props) {
            width = count ? 1 : 1.0L / std::max(1, m.n);
            lo = -width / 2;
        }
        const int classes = std::max(1, int(std::ceil(double((f.hi - lo) / width))) + 1);
        std::vector<int> counts(size_t(classes), 0);
        for (stats::tposition* d : dots)
            if (static_cast<stats::tuitkomst*>(d)->shown) ++counts[size_t(std::clamp(int(std::floor(double((d->value - lo) / width))), 0, classes - 1))];
        const int largest = *std::max_element(counts.begin(), counts.end());
        const int top = CountAxisTop(largest);
        CountAxis(c, f, top);
        for (int k = 0; k < classes; ++k) {
            if (counts[size_t(k)] == 0) continue;
            Bar(c, f.X(lo + k * width), f.baseline - counts[size_t(k)] * height / top, f.X(lo + (k + 1) * width),
                f.baseline, canvas::clBlue);
        }
        const extended mean = m.statistics.current.mean, sd = m.statistics.current.sd;
        if (!test && s.normalapproximation && Known(sd) && sd > 0 && !dots.empty()) {
            const extended vtop = top / (extended(dots.size()) * width);
            DrawDensity(c, f, vtop,
                        [&](extended x) {
                            const extended z = (x - mean) / sd;
                            return std::exp(-z * z / 2) / (sd * std::sqrt(2 * 3.14159265358979323846L));
                        },
                        canvas::clBlack, false);
        }
    } else {
        stats::PlaceDotsOnAxis(dots, f.baseline, height, f.offset, f.scale, int(dots.size()));
        for (stats::tposition* d : dots)
            if (static_cast<stats::tuitkomst*>(d)->shown) Dot(c, d->x, d->y, canvas::clBlue, DotRadius);
    }
    if (test) {
        const stats::tverdeling t = m.TestDistribution();
        extended peak = 0;
        t.PeakDensity(peak);
        DrawDensity(c, f, peak * 1.1L, [&](extended x) { return t.Density(x); }, canvas::clBlack, false);
    }
    if (s.marksatdistribution && !m.statistics.Empty()) {
        const stats::tuitkomst& o = m.statistics.current;
        stats::DrawMarkers(c, f, s, o.mean, o.median, o.sd, o.firstquartile, o.thirdquartile);
    }
    return f;
}

void DrawSliders(canvas::tcanvas& c, const tchartframe& f, const tsamplingstock& m, const std::array<extended, 2>& values,
                 std::array<int, 2>& pixels, bool reference) {
    int beyond[2] = {0, 0}, shown = 0;
    for (const auto& u : m.stock) {
        if (!u->shown || !Known(u->value)) continue;
        ++shown;
        beyond[0] += u->value <= values[0] ? 1 : 0;
        beyond[1] += u->value >= values[1] ? 1 : 0;
    }
    const stats::tverdeling t = m.TestDistribution();
    const int mid = (f.top + f.baseline) / 2;
    for (int i = 0; i < 2; ++i) {
        const int x = f.X(values[size_t(i)]);
        pixels[size_t(i)] = x;
        SliderHandle(c, f, x);
        auto put = [&](const std::string& text, int y) { c.TextOut(i == 0 ? x - 4 - c.TextWidth(text) : x + 4, y, text); };
        c.Font.Color = canvas::clBlack;
        put((i == 0 ? "<= " : ">= ") + stats::FormatRealTrim(3, values[size_t(i)]), mid - f.textheight);
        if (reference) {
            const extended below = t.Cumulative(values[size_t(i)]);
            put(rtl::Format("%.2f", {(i == 0 ? below : 1 - below) * 100}) + "%", mid + 1);
        }
        if (shown > 0) {
            c.Font.Color = canvas::clBlue;
            put(rtl::Format("%.2f", {extended(beyond[i]) * 100 / shown}) + "%", mid + f.textheight + 2);
            c.Font.Color = canvas::clBlack;
        }
    }
}

void DrawFallingStatistic(canvas::tcanvas& c, const tchartframe& f, extended value, int counter) {
    if (!Known(value)) return;
    const int y = counter <= 4 ? 4 : ((counter - 5) * f.baseline + (10 - counter) * 4) / 5;
    Dot(c, f.X(value), y, canvas::clBlue, DotRadius);
}

}  // namespace classic
