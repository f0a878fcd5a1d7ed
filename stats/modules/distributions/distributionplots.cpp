/*
 * Draws probability distributions, dice sums and dice statistics onto a bitmap, and computes the
 * dice figures those pictures show. Each of the three drawing functions clears the bitmap, points
 * the caller's axes at its canvas, lays the axes out and only then draws the data. They return the
 * pixel scale or positions they used. In the plots picture a local plotter reads that scale
 * through a reference, so the scale has to be complete before the first distribution is drawn. The
 * dice functions turn six face texts into probabilities that sum to 1, which the mean, the
 * standard deviation and the sum distribution then rely on.
 */
#include "stats/modules/distributions/distributionplots.h"

#include "stats/modules/distributions/distributiondraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

int Px(extended v) { return ClampToPixel(v); }

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A filled circle of radius 4 around (x, y).
void Dot(tcanvas& c, int x, int y) { c.Ellipse(x - 4, y - 4, x + 4, y + 4); }

extended Gamma(extended x) { return std::exp(LogGamma(x)); }

// The densities of the curves drawn with 200 segments; kinds without one give 0.
extended CurveDensity(const tverdeling& d, extended x) {
    switch (d.kind) {
    case distkind::StudentT: {
        const extended nu = d.int1;
        // The constant makes the area under the curve 1. For nu = 1 it is Gamma(1) / (Gamma(0.5) *
        // sqrt(pi)) = 1 / pi, so the curve peaks at about 0.318.
        const extended c = Gamma((nu + 1) / 2) / (Gamma(nu / 2) * std::sqrt(nu * 3.14159265358979323846L));
        return c * RealPower(1 + x * x / nu, -(nu + 1) / 2);
    }
    case distkind::ChiSquare: {
        // The density is 0 left of the origin, and returning here keeps a negative base away from
        // the fractional power below.
        if (x < 0) return 0;
        const extended k = d.int1;
        return RealPower(x, k / 2 - 1) * std::exp(-x / 2) / (RealPower(2, k / 2) * Gamma(k / 2));
    }
    case distkind::F: {
        if (x < 0) return 0;
        const extended d1 = d.int1, d2 = d.int2;
        return Gamma((d1 + d2) / 2) / (Gamma(d1 / 2) * Gamma(d2 / 2)) * RealPower(d1 / d2, d1 / 2) *
               RealPower(x, d1 / 2 - 1) * RealPower(1 + d1 * x / d2, -(d1 + d2) / 2);
    }
    default: return 0;
    }
}

// Holds references to the canvas, axes and picture, so it must not outlive them. It reads the
// scale while drawing, not when it is constructed.
class tplotter {
public:
    tplotter(tcanvas& c, const t_assen& axes, tplotpicture& pic, bool bars) : c_(c), axes_(axes), pic_(pic), bars_(bars) {}

    int PY(extended value) const { return Px(value * pic_.ys + pic_.yo); }

    void staaf(int32_t k, bool filled, TColor colour, extended P, std::vector<int32_t>& drawn) {
        // Value k owns the stretch k - 0.5 .. k + 0.5 and is skipped when that only touches the
        // range. With xfrom = 2.5, k = 2 is left out and k = 3 is drawn.
        if (pic_.xfrom >= k + 0.5L || pic_.xto <= k - 0.5L) return;
        // Parameters outside their domain give no probability (or the missing value): no bar.
        if (!(P >= 0 && P <= 1)) return;
        // Recorded before the drawing, so a value whose bar has no visible height is in the list
        // too.
        drawn.push_back(k);
        // Both sides are cut off at the frame, so a bar at the edge of the range can be narrower
        // than the others.
        const int x1 = std::max(Px((k - 0.5L) * pic_.xs + pic_.xo), pic_.left);
        const int x2 = std::min(Px((k + 0.5L) * pic_.xs + pic_.xo), pic_.right);
        const int y = PY(P);
        c_.Brush.Color = colour;
        c_.Brush.Style = bsSolid;
        if (!bars_) {
            c_.Pen.Color = colour;
            // The middle of the part left after cutting, which keeps the stem inside the frame
            // even when k itself lies just outside the range.
            const int m = (x1 + x2) / 2;
            Line(c_, m, pic_.y, m, y);
            Dot(c_, m, y);
        } else if (filled) {
            c_.Pen.Color = clBlack;
            c_.Rectangle(x1, y, x2, pic_.y);
        } else {
            c_.Pen.Color = colour;
            c_.MoveTo(x1, pic_.y);
            // Without height there is no outline, otherwise a coloured line would run along the
            // axis.
            if (y < pic_.y) {
                c_.LineTo(x1, y);
                c_.LineTo(x2, y);
                c_.LineTo(x2, pic_.y);
            }
        }
    }

    // The bars of the values lowest .. highest that fall on the axis. When there are more of them
    // than a few a pixel, each pixel's stretch of values draws one bar, its most likely one (the
    // kinds are unimodal: the mode, or the end of the stretch nearer to it), so the work follows
    // the picture's width and not the distribution's range.
    template <class Probability>
    void staven(int64_t lowest, int64_t highest, extended mode, const tverdeling& d, Probability P,
                std::vector<int32_t>& drawn) {
        auto whole = [](extended v) {
            // Limits the value before the cast, because converting a real outside the integer's
            // range is undefined. A NaN would pass through the clamp, which is why the mode is
            // tested for being finite further down.
            return int64_t(std::clamp<extended>(v, extended(INT32_MIN), extended(INT32_MAX)));
        };
        // The bounds are taken generously and staaf drops what falls outside. On an axis 0 .. 10
        // they are -1 and 11, before lowest and highest narrow them.
        const int64_t from = std::max(lowest, whole(std::floor(pic_.xfrom - 0.5L)));
        const int64_t to = std::min(highest, whole(std::ceil(pic_.xto + 0.5L)));
        if (from > to) return;
        const int64_t count = to - from + 1;
        // At least 1, since the stretches below divide by it.
        const int64_t width = std::max(1, pic_.right - pic_.left);
        // Up to four values a pixel are still drawn one by one: on 800 pixels that is at most 3200
        // bars.
        if (count <= 4 * width) {
            for (int64_t k = from; k <= to; ++k) staaf(int32_t(k), d.filled, d.colour, P(int32_t(k)), drawn);
            return;
        }
        const int64_t peak = whole(std::isfinite(double(mode)) ? std::floor(mode) : extended(from));
        for (int64_t column = 0; column < width; ++column) {
            // The stretches a .. b join up without gaps or overlap. With 10000 values on 800
            // pixels the first column covers offsets 0 .. 11 and the second 12 .. 24.
            const int64_t a = from + int64_t(extended(count) * column / width);
            const int64_t b = std::max(a, from + int64_t(extended(count) * (column + 1) / width) - 1);
            // Clamping the peak into the stretch gives its right end before the peak, its left end
            // after it, and the peak itself where the stretch contains it. P is thus evaluated
            // once a column.
            const int32_t k = int32_t(std::clamp(peak, a, std::min(b, to)));
            staaf(k, d.filled, d.colour, P(k), drawn);
        }
    }

    // Draws one distribution on the finished scale. The count kinds go through staven and add
    // their values to drawn; the curves leave that list alone.
    void verdeling(const tverdeling& d, std::vector<int32_t>& drawn) {
        c_.Brush.Style = bsClear;
        c_.Pen.Color = d.colour;
        const TColor colour = d.colour;
        const extended xfrom = pic_.xfrom, xto = pic_.xto;
        switch (d.kind) {
        case distkind::Normal:
            // DrawNormalCurve needs a non-const object. The cast is defined behaviour because
            // tekenverdelingen hands over axes that are not const themselves.
            const_cast<t_assen&>(axes_).DrawNormalCurve(false, colour, d.real1, d.real2, false);
            break;
        case distkind::Binomial: {
            const int32_t n = d.int1;
            const extended p = d.real1;
            // P(X > k) as an incomplete beta value. The two early returns keep both shape
            // arguments at 1 or more.
            auto above = [&](int32_t k) -> extended {
                if (k < 0) return 1;
                if (k >= n) return 0;
                return IncompleteBeta(p, k + 1, n - k);
            };
            // A bar is the difference of two tails: for n = 3, p = 0.5 and k = 1 it is 0.875 - 0.5
            // = 0.375. The mode is the whole part of (n + 1)p, so 3 for n = 10, p = 0.3.
            staven(0, n, (extended(n) + 1) * p, d, [&](int32_t k) { return above(k - 1) - above(k); }, drawn);
            break;
        }
        case distkind::Hypergeometric: {
            // The conversions come before the additions, so large whole parameters cannot
            // overflow. With int1 = 50, int2 = 10 and int3 = 5 this gives 6 * 11 / 52 = 1.27, so
            // the peak is at 1.
            const extended mode = (extended(d.int3) + 1) * (extended(d.int2) + 1) / (extended(d.int1) + 2);
            staven(0, std::min(d.int2, d.int3), mode, d,
                   [&](int32_t k) { return HypergeometricProbability(d.int1, d.int2, d.int3, k); }, drawn);
            break;
        }
        case distkind::Geometric:
            // This kind counts from 1 and its probabilities never rise after that, so 1 is the
            // mode. The upper limit is just the largest int32_t; the axis sets the real end.
            staven(1, INT32_MAX, 1, d, [&](int32_t k) { return d.real1 * RealPower(1 - d.real1, k - 1); }, drawn);
            break;
        case distkind::Poisson:
            staven(0, INT32_MAX, d.real1, d, [&](int32_t k) { return PoissonProbability(k, d.real1); }, drawn);
            break;
        case distkind::Exponential: {
            // The density lives on x > 0, so a range that ends at or before 0 shows nothing.
            if (!(xto > 0)) break;
            const extended rate = d.real1;  // the program keeps the rate; the mean is 1 / rate
            auto f = [&](extended x) { return rate * std::exp(-rate * x); };
            if (xfrom < 0) {
                const int x0 = Px(pic_.xo);
                // The curve starts with the jump at x = 0 from the axis up to the rate. Line
                // leaves the pen at the top, and the segments below continue from there.
                Line(c_, x0, pic_.y, x0, Px(pic_.ys * rate + pic_.yo));
                for (int i = 1; i <= 50; ++i) {
                    const extended x = i * xto / 50;
                    c_.LineTo(Px(pic_.xo + i * (pic_.right - pic_.xo) / 50), PY(f(x)));
                }
            } else {
                // The range starts at or right of 0, so there is no jump to show and the curve
                // enters at the left edge at its own height.
                c_.MoveTo(pic_.left, PY(f(xfrom)));
                for (int i = 1; i <= 50; ++i) {
                    const extended x = xfrom + i * (xto - xfrom) / 50;
                    c_.LineTo(Px(pic_.left + i * extended(pic_.right - pic_.left) / 50), PY(f(x)));
                }
            }
            break;
        }
        case distkind::StudentT:
        case distkind::ChiSquare:
        case distkind::F: {
            if (d.int1 < 1) break;  // no degrees of freedom: no density, no curve
            const extended step = (xto - xfrom) / 200;
            const extended pixelstep = extended(pic_.right - pic_.left) / 200;
            const bool positive = d.kind != distkind::StudentT;
            // At 0 these densities can be infinite, as for chi-square with one degree of freedom,
            // so the curve starts on the axis instead.
            if (positive && xfrom <= 0)
                c_.MoveTo(pic_.left, pic_.y);
            else
                c_.MoveTo(pic_.left, PY(CurveDensity(d, xfrom)));
            for (int i = 1; i <= 200; ++i) {
                const extended x = xfrom + i * step;
                c_.LineTo(Px(pic_.left + i * pixelstep), PY(CurveDensity(d, x)));
            }
            break;
        }
        default: break;
        }
        // The breaks inside the switch also arrive here, so the brush is solid again whichever
        // kind was drawn. The pen keeps the plot's colour.
        c_.Brush.Style = bsSolid;
    }

private:
    tcanvas& c_;
    const t_assen& axes_;
    tplotpicture& pic_;
    // True draws bars, false a stem with a dot for each value.
    bool bars_;
};

}  // namespace

// ----------------------------------------------------------------------------- plots page
uint32_t NextPlotColour(const std::vector<tverdeling>& list, uint32_t current) {
    const int n = int(list.size());
    // From 13 plots on, the number of plots picks the colour in rotation, used or not: 14 plots
    // give index 1.
    if (n >= 13) return GroupColours[size_t(n % 13)];
    for (int i = 0; i < 12; ++i) {
        const uint32_t c = GroupColours[size_t(i)];
        if (std::none_of(list.begin(), list.end(), [c](const tverdeling& d) { return d.colour == c; })) return c;
    }
    // Reached when all twelve colours are taken, and then the current one stays.
    return current;
}

tplotpicture tekenverdelingen(const tfunctielijst& list, t_assen& axes, tbitmap& bitmap, bool bars, TColor background) {
    tplotpicture pic;
    FillPicture(bitmap, background);
    tcanvas& c = bitmap.Canvas();
    c.Pen.Color = clBlack;
    axes.canvas = &c;
    // These are references, so ranges and positions written here stay in the caller's axes for the
    // next call.
    t_as& h = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;

    // Ranges: a new set of axes with an empty list starts on -3 .. 3 and 0 .. 1.
    if (list.distributions.empty() && h.minimum == 0 && h.maximum == 0) {
        h.minimum = -3;
        h.maximum = 3;
        v.maximum = 1;
    } else {
        h.minimum = list.xfrom;
        h.maximum = list.xto;
        // A range that is empty or turned round cannot be scaled; the page's own range stands in.
        if (!(h.maximum > h.minimum) || !std::isfinite(double(h.maximum - h.minimum))) {
            // The test is written as a negation so that a NaN at either end lands here too.
            h.minimum = -3;
            h.maximum = 3;
        }
        if (list.yto != MissingReal) {
            v.maximum = list.yto;
        } else {
            // The highest usable peak of all plots sets the common scale; infinite and missing
            // peaks are passed over, so one such plot cannot spoil the axis.
            extended M = 0;
            for (const tverdeling& d : list.distributions) {
                extended lo = 0, peak = 0;
                d.PlotScale(h.minimum, h.maximum, lo, peak);
                if (std::isfinite(double(peak)) && peak != MissingReal && peak > M) M = peak;
            }
            if (!(M > 0)) M = 1;
            // Leaves a tenth of the peak free above the highest plot: 0.4 gives an axis up to
            // 0.44.
            v.maximum = 1.1L * M;
        }
        // Covers a top given by the list as well as a computed one, since ys divides by it below.
        if (!(v.maximum > 0) || !std::isfinite(double(v.maximum))) v.maximum = 1;
    }
    v.minimum = 0;
    // Copied after the corrections above, so the plotter tests values against the range really
    // shown.
    pic.xfrom = h.minimum;
    pic.xto = h.maximum;
    pic.ytop = v.maximum;

    // Vertical layout, then the line height and the horizontal axis below it.
    axes.MeasureFont();
    const int L = axes.lineheight;
    v.y1 = 10;
    // Needs the line height measured just before, and keeps three text lines free under the plot.
    v.y2 = bitmap.Height() - 3 * L;
    DrawAxis(v, c, true);
    v.fixedticks = false;
    // The width of the vertical labels decides where the plot begins, so this comes before the
    // horizontal axis gets its left end.
    v.x1 = v.x2 = MeasureAxisText(v, c) + 40;
    h.y1 = h.y2 = v.y2;
    h.x1 = v.x1;
    h.x2 = bitmap.Width() - c.TextWidth("1000");
    axes.DrawAxes(true);
    v.fixedticks = false;
    const int intervals = std::max(1, int(h.tickcount));
    const extended R = h.maximum - h.minimum;
    bool automatic = list.firstxtick == MissingReal && list.xtickdistance == MissingReal;
    if (!automatic) {
        // Either setting may be missing by itself. The first tick then falls at the left end, or
        // the step becomes the range over the intervals: 6 / 6 = 1 on -3 .. 3 with six intervals.
        const extended first = list.firstxtick == MissingReal ? h.minimum : list.firstxtick;
        const extended step = list.xtickdistance == MissingReal ? R / intervals : list.xtickdistance;
        // A distance of nothing (or one giving thousands of ticks) leaves the ticks automatic.
        if (step > 0 && std::isfinite(double(first)) && (h.maximum - std::min(first, h.maximum)) / step <= 1000) {
            h.fixedticks = false;
            h.firsttick = first;
            h.tickstep = step;
        } else {
            automatic = true;
        }
    }
    if (automatic) {
        h.fixedticks = true;
        h.tickcount = intervals;
    }
    DrawAxisText(v, c, false, true, "");
    DrawAxisText(h, c, false, true, "");

    pic.left = h.x1;
    pic.right = h.x2;
    pic.top = v.y1;
    pic.y = h.y1;
    // With x1 = 60, x2 = 660 and a range of -3 .. 3, xs is 100 and xo is 360, so the value 1 lands
    // on pixel 460.
    pic.xs = (h.x2 - h.x1) / R;
    pic.xo = h.x1 - pic.xs * h.minimum;
    // Negative, because pixel rows count downwards. With y1 = 10, y2 = 310 and a maximum of 0.5 it
    // is -600, and a probability of 0.25 lands on row 160.
    pic.ys = (v.y1 - v.y2) / v.maximum;
    pic.yo = v.y2;
    axes.DrawFrame();

    tplotter plot(c, axes, pic, bars);
    // Entry i belongs to distribution i and stays empty for a curve.
    pic.values.resize(list.distributions.size());
    for (size_t i = 0; i < list.distributions.size(); ++i) plot.verdeling(list.distributions[i], pic.values[i]);

    // The plots changed the pen, and the axis line is drawn last so that it covers the feet of the
    // bars.
    c.Pen = tpen{};
    c.Pen.Color = clBlack;
    Line(c, h.x1, h.y1, h.x2, h.y1);
    pic.drawn = true;
    return pic;
}

// ------------------------------------------------------------------- central-limit page
tsumdistribution calculatekansen(int n, const std::array<extended, 6>& faces) {
    tsumdistribution s;
    // Entry j of the table is the probability of the sum n + j, so n dice fill entries 0 .. 5n.
    n = std::clamp(n, 1, MostDice);
    std::vector<double>& a = s.p;
    double q[6];
    for (int d = 0; d < 6; ++d) q[d] = double(faces[size_t(d)]);
    for (int d = 0; d < 6; ++d) a[size_t(d)] = q[d];
    std::vector<double> b(SumEntries);
    for (int h = 1; h < n; ++h) {
        // The additions below need zeros, and after a swap b still holds the table of one die
        // fewer.
        std::fill(b.begin(), b.end(), 0.0);
        for (int i = 0; i <= 5 * h; ++i) {
            const double ai = a[size_t(i)];
            // Adds one die to a sum of h dice. For two fair dice entry 5, the sum 7, collects six
            // times 1/36.
            for (int d = 0; d < 6; ++d) b[size_t(i + d)] += q[d] * ai;
        }
        // Since a refers to s.p, the newest table is in the result after each round.
        a.swap(b);
    }
    double m1 = 0, m2 = 0;
    for (int j = 0; j <= 5 * n; ++j) {
        s.peak = std::max(s.peak, a[size_t(j)]);
        m1 += j * a[size_t(j)];
        m2 += double(j) * j * a[size_t(j)];
    }
    // The moments are taken over j, which starts at 0, so the mean needs n added: 1 + 2.5 = 3.5
    // for one fair die. The variance is not affected by that shift.
    s.mean = n + m1;
    const double variance = m2 - m1 * m1;
    s.sd = variance > 0 ? std::sqrt(variance) : 0;  // rounding can leave a tiny negative
    return s;
}

tdicecheck CheckDice(const std::array<std::string, 6>& texts) {
    tdicecheck r;
    std::array<extended, 6> v{};
    // Stops at the first text that cannot be read, so the later ones are not looked at.
    for (size_t i = 0; i < 6; ++i) {
        std::string error;
        if (!TextToReal(texts[i], v[i], error)) {
            r.state = tdicecheck::unparsed;
            r.error = texts[i] + " is not a valid number";
            return r;
        }
        r.sum += v[i];
    }
    // A negative face is refused whatever the sum: its die has no standard deviation.
    if (std::any_of(v.begin(), v.end(), [](extended x) { return x < 0; })) {
        r.state = tdicecheck::negative;
        return r;
    }
    // Allows for rounded input: six times 0.1667 adds up to 1.0002 and is divided back to a sum of
    // 1, while six times 0.17 gives 1.02 and is reported as off.
    if (r.sum > 0.998L && r.sum < 1.002L) {
        for (size_t i = 0; i < 6; ++i) r.faces[i] = v[i] / r.sum;
        return r;
    }
    r.state = tdicecheck::sumoff;
    return r;
}

// Accepts sums CheckDice turns down: 1, 1, 1, 1, 1, 5 become five times 0.1 and 0.5. On false,
// faces is unchanged; error is set only for an unreadable text, not for a zero sum.
bool RescaleDice(const std::array<std::string, 6>& texts, std::array<extended, 6>& faces, std::string& error) {
    std::array<extended, 6> v{};
    extended sum = 0;
    for (size_t i = 0; i < 6; ++i) {
        std::string ignored;
        if (!TextToReal(texts[i], v[i], ignored)) {
            error = texts[i] + " is not a valid number";
            return false;
        }
        sum += v[i];
    }
    if (sum == 0) return false;  // nothing to share out
    for (size_t i = 0; i < 6; ++i) faces[i] = v[i] / sum;
    return true;
}

// Weighs the eyes 1 .. 6 with their probabilities, which must sum to 1. Equal faces give 3.5.
extended DiceMean(const std::array<extended, 6>& faces) {
    extended mu = 0;
    for (size_t i = 0; i < 6; ++i) mu += extended(i + 1) * faces[i];
    return mu;
}

extended DiceSD(const std::array<extended, 6>& faces) {
    extended m2 = 0;
    for (size_t i = 0; i < 6; ++i) m2 += extended((i + 1) * (i + 1)) * faces[i];
    const extended mu = DiceMean(faces);
    // Mean square minus squared mean: 91/6 - 12.25 = 2.917 for a fair die, so 1.708. The maximum
    // stops rounding from handing a negative number to the root.
    return std::sqrt(std::max<extended>(0, m2 - mu * mu));
}

std::string DiceTableCell(int r, int column, extended mu, extended sigma) {
    using rtl::Format;
    // Columns 1 to 3 describe the mean of r dice and 4 to 6 their sum; r must be at least 1. For 4
    // fair dice the standard deviations are 0.854 and 3.416.
    const extended n = r;
    switch (column) {
    case 0: return std::to_string(r);
    case 1: return Format("%.2f", {mu});
    case 2: return Format("%.2f", {sigma * sigma / n});
    case 3: return Format("%.3f", {sigma / std::sqrt(n)});
    case 4: return Format("%.2f", {n * mu});
    case 5: return Format("%.2f", {n * sigma * sigma});
    case 6: return Format("%.3f", {std::sqrt(n) * sigma});
    default: return "";
    }
}

tsumpicture tekenrestsom(const tsumpage& page, t_assen& axes, tbitmap& bitmap) {
    tsumpicture pic;
    FillPicture(bitmap, page.background);
    tcanvas& c = bitmap.Canvas();
    axes.canvas = &c;
    const int n = std::clamp(page.n, 1, MostDice);
    const tsumdistribution s = calculatekansen(n, page.faces);
    double peak = s.peak;
    // One fair die has bars of 0.167 but a normal curve that peaks near 0.234, which 1.5 times the
    // bar height, 0.25, still covers.
    if (n == 1 && page.normal) peak *= 1.5;  // room for the curve
    if (!(peak > 0)) peak = 1;
    pic.peak = peak;
    t_as& v = axes.verticalaxis;
    t_as& h = axes.horizontalaxis;
    ScaleVertical(v, 4, 1.2L * peak, 1.2L * peak);
    axes.MeasureFont();
    const int L = axes.lineheight;
    v.x1 = v.x2 = MeasureAxisText(v, c);
    v.y1 = 10;
    v.y2 = bitmap.Height() - 4 * L;
    DrawAxisText(v, c, false, false, "");
    h.y1 = h.y2 = v.y2;
    h.x1 = v.x1;
    // The text is only measured, to keep a right margin for the scale names; it is not drawn.
    h.x2 = bitmap.Width() - c.TextWidth(std::to_string(n) + "hulpjhkjhkjhkj");
    // Half a unit extra at both ends gives the outer bars their full width: two dice run from 1.5
    // to 12.5.
    h.minimum = n - 0.5L;
    h.maximum = 6 * n + 0.5L;
    const int W = h.x2 - h.x1, y = h.y1, g = L + 15;
    pic.left = h.x1;
    pic.right = h.x2;
    pic.top = v.y1;
    pic.y = y;
    pic.g = g;
    c.Brush.Color = page.background;
    c.Font.SetBold(true);
    axes.DrawFrame();
    c.Font = ChartFont();

    c.Pen = tpen{};
    c.Brush.Style = bsClear;
    for (int sc = 0; sc < 2; ++sc) {
        Line(c, h.x1, y + sc * g, h.x2, y + sc * g);
        c.TextOut(h.x2 + 5, y + sc * g - 3, sc == 0 ? "Mean" : "Sum");
    }
    // There are 5n + 1 bars. Two dice on 550 pixels get 50 pixels each.
    const extended xs = extended(W) / (5 * n + 1), xo = h.x1 - xs * (n - 0.5L);
    const extended ys = (v.y1 - v.y2) / (1.2L * peak), yo = v.y2;
    // Places a mean m exactly where the sum n * m lies, so both scales share their positions. For
    // n = 2 and m = 3.5 it gives (0.25 + 2.5) / 5.5 = 0.5, the middle of the picture.
    auto meanpixel = [&](extended m) { return Px((0.5L / n + (m - 1)) / (1.0L / n + 5) * W + h.x1); };

    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    for (int i = 1; i <= 6; ++i) {
        const int x = meanpixel(i);
        pic.labelx.push_back(x);
        const std::string mean = std::to_string(i), sum = std::to_string(n * i);
        c.TextOut(x - c.TextWidth(mean) / 2, y + 8, mean);
        Line(c, x, y, x, y + 5);
        c.TextOut(x - c.TextWidth(sum) / 2, y + g + 8, sum);
        Line(c, x, y + g, x, y + g + 5);
    }

    c.Pen.Color = clLime;
    c.Brush.Color = clLime;
    const int xm = meanpixel(page.mu);
    pic.mux = xm;
    const int ym = y + L * 2 / 3;
    // One pixel length serves both scales: the sum's standard deviation is n times that of the
    // mean, and so is the number of units its scale spans.
    const int d = Px(page.sigma / std::sqrt(extended(n)) / (1.0L / n + 5) * W);
    for (int sc = 0; sc < 2; ++sc) {
        const int o = sc * g;
        const TPoint triangle[3] = {{xm, y + o}, {xm - L / 3, ym + o}, {xm + L / 3, ym + o}};
        c.Polygon(triangle);
        if (page.sdmarks) {
            Line(c, xm - d, ym + o, xm + d, ym + o);
            Line(c, xm - d, ym + o - L / 4, xm - d, ym + o + L / 4);
            Line(c, xm + d, ym + o - L / 4, xm + d, ym + o + L / 4);
        }
    }

    c.Pen.Color = clBlack;
    c.Brush.Color = clBlue;
    pic.hatched = xs > 5;
    for (int k = n; k <= 6 * n; ++k) {
        const int x1 = Px((k - 0.5L) * xs + xo), x2 = Px((k + 0.5L) * xs + xo);
        const int yk = Px(ys * s.p[size_t(k - n)] + yo);
        // Neighbouring bars get opposite hatching to tell them apart; bars of five pixels or less
        // are filled instead.
        c.Brush.Style = !pic.hatched ? bsSolid : (k % 2 ? bsBDiagonal : bsFDiagonal);
        // With many dice a bar can shrink to no pixels at all, and a line then keeps it visible.
        if (x1 < x2)
            c.Rectangle(x1, yk, x2, y);
        else
            Line(c, x1, yk, x1, y);
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;

    // The curve belongs to the sum, whose range the horizontal axis holds, hence n * mu and
    // sqrt(n) * sigma. It needs a spread above 0.
    if (page.normal && page.sigma > 0)
        axes.DrawNormalCurve(false, clRed, n * page.mu, std::sqrt(extended(n)) * page.sigma, false);
    pic.drawn = true;
    return pic;
}

// ------------------------------------------------------------------- dice graphs window
extended DiceGraphValue(int item, extended x, extended mu, extended sigma) {
    // Items 0 to 2 are the mean, standard deviation and variance of the average of x dice, 3 to 5
    // those of the sum. x is real because the curves are also drawn between whole counts.
    switch (item) {
    case 0: return mu;
    case 1: return x > 0 ? sigma / std::sqrt(x) : 0;
    case 2: return x > 0 ? sigma * sigma / x : 0;
    case 3: return x * mu;
    case 4: return std::sqrt(std::max<extended>(0, x)) * sigma;
    default: return x * sigma * sigma;
    }
}

bool DiceGraphNumbered(int j, int n) {
    if (n <= 19) return true;
    const int N = std::max(5, n);
    const int step = N <= 14 ? 1 : N <= 49 ? 5 : 10;
    // The last number is labelled in any case, and a multiple closer to it than one step is
    // dropped. For n = 23 the labels are 5, 10, 15 and 23.
    return j == n || (j % step == 0 && j <= n - step);
}

tdicegraph tekengrafiek(tbitmap& bitmap, t_assen& axes, int item, extended mu, extended sigma, int n) {
    tdicegraph graph;
    // The item also indexes DiceGraphItems, so it has to be in range before the title is looked
    // up.
    item = std::clamp(item, 0, 5);
    FillPicture(bitmap, clWhite);
    tcanvas& c = bitmap.Canvas();
    axes.canvas = &c;
    t_as& v = axes.verticalaxis;
    t_as& h = axes.horizontalaxis;
    const int margin = c.TextWidth("12656576");
    const int L = c.TextHeight("h");
    v.x1 = v.x2 = margin;
    v.y1 = L;
    v.y2 = bitmap.Height() - 3 * L;
    h.y1 = h.y2 = v.y2;
    h.x1 = margin;
    h.x2 = bitmap.Width() - margin;
    v.textheight = h.textheight = L;
    // With fewer than five dice the axis still runs to 5 and the line spans it, but the dots stop
    // at n.
    const int N = std::max(5, n);
    graph.N = N;
    h.minimum = 0;
    h.maximum = N;
    // The value at the right end is the largest for items that grow or stay level; the two falling
    // ones are corrected below.
    extended top = 1.2L * DiceGraphValue(item, N, mu, sigma);
    if (item == 1) top = 1.2L * sigma;  // the mean's SD is largest at one die
    if (item == 2) top = 1.2L * sigma * sigma;
    if (!(top > 0) || !std::isfinite(double(top))) top = 1;
    graph.top = top;
    ScaleVertical(v, 4, top, top);
    const extended xs = extended(h.x2 - h.x1) / N, xo = h.x1;
    const extended ys = (v.y1 - v.y2) / top, yo = v.y2;
    graph.xs = xs;
    graph.xo = xo;
    graph.ys = ys;
    graph.yo = yo;
    auto X = [&](extended x) { return Px(x * xs + xo); };
    auto Y = [&](extended y) { return Px(y * ys + yo); };

    c.Pen = tpen{};
    DrawAxisText(v, c, true, true, DiceGraphItems[item]);
    Line(c, h.x1, h.y1, h.x2, h.y1);

    c.Pen.Color = clSilver;
    if (item == 1 || item == 2 || item == 4) {
        // Starts at one die, because items 1 and 2 grow without bound towards 0.
        c.MoveTo(X(1), Y(DiceGraphValue(item, 1, mu, sigma)));
        for (int i = 1; i <= 100; ++i) {
            const extended x = 1 + i * extended(N - 1) / 100;
            c.LineTo(X(x), Y(DiceGraphValue(item, x, mu, sigma)));
        }
    } else {
        const extended start = item == 0 ? mu : 0;
        // The other items are linear in x, so one line is exact: level for the mean, through the
        // origin for the sum's mean and variance.
        Line(c, X(0), Y(start), X(N), Y(DiceGraphValue(item, N, mu, sigma)));
    }
    // Read before the tick marks move the pen.
    graph.curveend = c.PenPos();

    c.Font = ChartFont();
    tenlargedfont font(c);
    const int th = c.TextHeight("0");
    for (int j = 1; j <= n; ++j) {
        const int x = X(j);
        c.Pen.Color = clBlack;
        c.Brush.Style = bsClear;
        if (DiceGraphNumbered(j, n)) {
            Line(c, x, h.y1, x, h.y1 + 5);
            const std::string t = std::to_string(j);
            c.TextOut(x - c.TextWidth(t) / 2, h.y1 + 5, t);
            graph.numbered.push_back(j);
        } else {
            Line(c, x, h.y1, x, h.y1 + 2);
        }
        c.Brush.Style = bsSolid;
        c.Brush.Color = clMaroon;
        const int yv = Y(DiceGraphValue(item, j, mu, sigma));
        Dot(c, x, yv);
        // One point is added per die count in order, so the dot for j dice is at index j - 1.
        graph.dots.push_back({x, yv});
    }
    c.Brush.Style = bsClear;
    const std::string title = "Number of dice";
    c.TextOut(h.x2 - c.TextWidth(title), h.y1 + th + 3, title);
    c.Brush.Style = bsSolid;
    graph.drawn = true;
    return graph;
}

}  // namespace stats
