/*
 * Draws the coin experiments from the model, either as whole pictures or as small additions after
 * a throw. LayoutCoinViews must come first: it stores the axes, scales and offsets in tcoinviews
 * and sets laidout, without which the drawing routines paint a background at most. The
 * whole-picture routines clear the canvas and rebuild everything from the stored counts, while
 * DrawCurrentBar, DrawFunnelThrow and DrawTwoCoinBar change just their own part and rely on the
 * rest being there already. The scales come from n and p, so a change of either calls for a new
 * layout.
 */
#include "stats/modules/experiments/coinsdraw.h"

#include <algorithm>
#include <cmath>

#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

const char* CoinTailsCaption = "tails";

using canvas::TRect;
using canvas::tcanvas;

namespace {

int Px(extended v) { return ClampToPixel(v); }

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Fill(tcanvas& c, const TRect& r, canvas::TColor colour) {
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(r);
}

void CentredText(tcanvas& c, int x, int y, const std::string& t) { c.TextOut(x - c.TextWidth(t) / 2, y, t); }

// A caption under a chart with its short tick below the axis.
void Caption(tcanvas& c, int x, int axisbottom, int height, int th, const std::string& t) {
    // The rows under the axis follow from th. With a height of 300 and th = 16 the axis lies at
    // 252, the tick ends at 260, the caption starts there and the count from Bar starts at 276.
    c.Pen.Color = canvas::clBlack;
    Line(c, x, axisbottom, x, axisbottom + th / 2);
    c.Brush.Style = canvas::bsClear;
    CentredText(c, x, height - 5 * th / 2, t);
}

// A bar from the axis bottom up to count, its count written under it.
void Bar(tcanvas& c, int x1, int x2, const t_as& axis, extended scale, extended offset, int32_t count,
         canvas::TColor colour, int labelx, int height, int th) {
    // The whole column is wiped first, because the count drops back when a new experiment starts
    // and the taller old bar would otherwise show above the new one.
    Fill(c, TRect{x1, axis.y1 + 1, x2, axis.y2}, CoinViewColour);
    c.Pen.Color = canvas::clBlack;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    if (count > 0) c.Rectangle(x1, Px(count * scale + offset), x2, axis.y2 + 1);
    const std::string t = rtl::Format("%4d ", {int64_t(count)});
    // The font must be set before TextWidth is asked. The strip wiped is twice as wide as the new
    // text, so that a longer earlier number disappears as well.
    c.Font = ChartFont();
    Fill(c, TRect{labelx - c.TextWidth(t), height - 3 * th / 2, labelx + c.TextWidth(t), height - 3 * th / 2 + th},
         CoinViewColour);
    c.Brush.Style = canvas::bsClear;
    CentredText(c, labelx, height - 3 * th / 2, t);
}

// Fills the upright axis for counts and the line that turns a count into a pixel. The scale is
// negative because pixels count downwards: with y1 = 32, y2 = 252 and a maximum of 80 it is -2.75,
// so a count of 40 lies at 142.
void CountAxis(t_as& axis, tcanvas& c, int32_t n, extended p, int height, int th, int& left, int& right, int width,
               extended& scale, extended& offset) {
    axis.minimum = 0;
    int32_t top = CountAxisMaximum(n, p);
    // Without a usable maximum the axis runs to n, and to at least 1, since the scale divides by
    // it.
    if (top == MissingInteger || top <= 0) top = std::max(n, 1);
    axis.maximum = top;
    axis.tickcount = 5;
    axis.fixedticks = true;
    axis.horizontal = false;
    // The range and ticks are filled in before the measuring, as the left edge depends on the
    // width of the axis texts.
    const int x = MeasureAxisText(axis, c) + 20;
    axis.x1 = axis.x2 = x;
    axis.y1 = 2 * th;
    axis.y2 = height - 3 * th;
    left = x;
    right = width - 20;
    scale = -extended(axis.y2 - axis.y1) / axis.maximum;
    offset = axis.y2;
}

}  // namespace

int tcoinviews::X(extended throwsdone) const { return Px(throwsdone * xscale + xoffset); }
int tcoinviews::Y(extended percentage) const { return Px(percentage * yscale + yoffset); }

void LayoutCoinViews(const tcoinexperiments& m, tcoinviews& v, tcanvas& measure, int chartwidth, int chartheight,
                     int funnelwidth, int funnelheight, int twowidth, int twoheight) {
    v.chartwidth = chartwidth;
    v.chartheight = chartheight;
    v.funnelwidth = funnelwidth;
    v.funnelheight = funnelheight;
    v.twowidth = twowidth;
    v.twoheight = twoheight;
    measure.Font = ChartFont();
    v.th = measure.TextHeight("h");
    // Set back to true at the very end, so a layout that stops early for n <= 0 does not leave old
    // scales in use. The return also keeps xscale from dividing by zero.
    v.laidout = false;
    if (m.n <= 0) return;
    const int th = v.th;
    CountAxis(v.chartaxis, measure, m.n, m.p, chartheight, th, v.chartleft, v.chartright, chartwidth, v.chartscale,
              v.chartoffset);
    // Funnel: percentages 0 .. 100 upright, throws 0 .. n across; 60 pixels on the right hold the box plot.
    t_as& fv = v.funnelvertical;
    fv.minimum = 0;
    fv.maximum = 100;
    fv.tickcount = 5;
    fv.fixedticks = true;
    fv.horizontal = false;
    // Only the width of this word matters here: twice that width is kept free beside the axis
    // texts.
    fv.x1 = fv.x2 = MeasureAxisText(fv, measure) + 2 * measure.TextWidth("Brood");
    fv.y1 = 2 * th;
    fv.y2 = funnelheight - 3 * th;
    t_as& fh = v.funnelhorizontal;
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(0, 0, m.n, start, second, count);
    fh.horizontal = true;
    fh.fixedticks = true;
    fh.minimum = 0;
    fh.maximum = m.n;
    fh.tickcount = 5;
    // When the chosen scale offers a real second tick, its distance from the first becomes the
    // step, starting at 0. Otherwise the five fixed ticks set above remain.
    if (second > start) {
        fh.fixedticks = false;
        fh.firsttick = 0;
        fh.tickstep = second - start;
    }
    fh.x1 = fv.x1;
    // In a very narrow window the axis still gets one pixel, which keeps xscale above zero.
    fh.x2 = std::max(fv.x1 + 1, funnelwidth - 60);
    fh.y1 = fh.y2 = fv.y2;
    v.xscale = extended(fh.x2 - fh.x1) / m.n;
    v.xoffset = fh.x1;
    // Negative, so that 100 % lands at the top: with y1 = 32 and y2 = 232 a percentage takes 2
    // pixels and 50 % lies at 132.
    v.yscale = extended(fv.y1 - fv.y2) / 100;
    v.yoffset = fv.y2;
    CountAxis(v.twoaxis, measure, m.n, m.p, twoheight, th, v.twoleft, v.tworight, twowidth, v.twoscale, v.twooffset);
    v.laidout = true;
}

void ClearCurrentPlot(const tcoinviews& v, tcanvas& c) {
    if (!v.laidout) return;
    // Starts one pixel inside the left and top edges, so the frame there is kept.
    Fill(c, TRect{v.chartleft + 1, v.chartaxis.y1 + 1, v.chartright, v.chartaxis.y2}, CoinViewColour);
}

// Each bar fills half of the plot less 5 pixels on both sides, with its number at the middle of
// that half. For edges 40 and 440 heads run from 45 to 235 around 140, tails from 245 to 435
// around 340. Any bar number other than 0 means tails.
void DrawCurrentBar(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c, int bar) {
    if (!v.laidout || m.runcoins != 1) return;
    const int l = v.chartleft, r = v.chartright;
    const int32_t heads = m.h, tails = m.d - m.h;
    if (bar == 0)
        Bar(c, l + 5, (l + r) / 2 - 5, v.chartaxis, v.chartscale, v.chartoffset, heads, canvas::clLime,
            (3 * l + r) / 4, v.chartheight, v.th);
    else
        Bar(c, (l + r) / 2 + 5, r - 5, v.chartaxis, v.chartscale, v.chartoffset, tails, canvas::clYellow,
            (l + 3 * r) / 4, v.chartheight, v.th);
}

void DrawCurrentChart(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, CoinViewColour);
    if (!v.laidout) return;
    t_as& axis = v.chartaxis;
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(axis, c, false, true, "Frequency");
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(TRect{v.chartleft, axis.y1, v.chartright, axis.y2 + 1}, c);
    // Both the run and the present setting must be for one coin; after a switch to two coins the
    // old bars stay away, though the axis and captions are still drawn.
    if (m.d > 0 && m.runcoins == 1 && m.coins == 1) {
        DrawCurrentBar(m, v, c, 0);
        DrawCurrentBar(m, v, c, 1);
    }
    c.Font = ChartFont();
    Caption(c, (3 * v.chartleft + v.chartright) / 4, axis.y2, v.chartheight, v.th, "Heads");
    Caption(c, (v.chartleft + 3 * v.chartright) / 4, axis.y2, v.chartheight, v.th, CoinTailsCaption);
}

canvas::TRect BoxPlotPanel(const tcoinviews& v) {
    const int e = v.funnelhorizontal.x2;
    return TRect{e, v.funnelvertical.y1, e + 50, v.funnelvertical.y2 + 1};
}

void EraseBoxPlot(const tcoinviews& v, tcanvas& c) {
    if (!v.laidout) return;
    TRect r = BoxPlotPanel(v);
    // The panel's first column is also the right edge of the funnel, so it is left standing.
    r.Left += 1;
    Fill(c, r, CoinViewColour);
}

void tekenboxplotgray(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c) {
    if (!v.laidout) return;
    TRect r = BoxPlotPanel(v);
    r.Left += 1;
    Fill(c, r, canvas::clSilver);
    if (m.n <= 0) return;
    const int e = v.funnelhorizontal.x2;
    const int top = v.funnelvertical.y1, bottom = v.funnelvertical.y2;
    const int y0 = Px(top * m.p + bottom * (1 - m.p));
    // The standard deviation of a percentage of heads, turned into pixels; fabs is needed because
    // yscale is negative. For p = 0.5 and n = 100 it is 5 percentage points, or 10 pixels at 2
    // pixels each.
    const extended sigma = 100 * std::sqrt((1 - m.p) * m.p / m.n) * std::fabs(v.yscale);
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = canvas::bsClear;
    // About half of a normal distribution lies within 0.68 standard deviations, so this matches a
    // box between quartiles. With sigma at 10 pixels the box reaches 7 pixels to either side and
    // the whiskers 20.
    const int b1 = Px(y0 + 0.68L * sigma), b2 = Px(y0 - 0.68L * sigma);
    c.Rectangle(e + 5, b2, e + 45, b1 + 1);
    Line(c, e + 5, y0, e + 45, y0);
    const int w1 = Px(y0 + 2 * sigma), w2 = Px(y0 - 2 * sigma);
    Line(c, e + 15, w1, e + 35, w1);
    Line(c, e + 15, w2, e + 35, w2);
    Line(c, e + 25, w1, e + 25, b1);
    Line(c, e + 25, b2, e + 25, w2);
}

void tekenboxplot(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c) {
    if (!v.laidout || m.finished < 1 || m.n <= 0) return;
    const TRect panel = BoxPlotPanel(v);
    Fill(c, panel, canvas::clWhite);
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(panel, c);
    const int cx = panel.Left + 25;
    auto y = [&](extended heads) { return v.Y(100 * heads / m.n); };
    const tcoinquartiles& q = m.quartiles;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = canvas::clYellow;
    c.Brush.Style = canvas::bsSolid;
    // The upper quartile gives the top edge, since a higher percentage has a smaller y.
    c.Rectangle(cx - 20, y(q.upper), cx + 21, y(q.lower) + 1);
    Line(c, cx - 20, y(q.median), cx + 21, y(q.median));
    Line(c, cx - 10, y(q.lowwhisker), cx + 11, y(q.lowwhisker));
    Line(c, cx - 10, y(q.highwhisker), cx + 11, y(q.highwhisker));
    Line(c, cx, y(q.lowwhisker), cx, y(q.lower));
    Line(c, cx, y(q.upper), cx, y(q.highwhisker));
    auto cross = [&](int32_t value) {
        const int yy = y(value);
        Line(c, cx - 5, yy - 5, cx + 6, yy + 6);
        Line(c, cx - 5, yy + 5, cx + 6, yy - 6);
    };
    // The whiskers stand at lowindex and highindex, so the values before the one and after the
    // other are the outliers. Equal outliers fall on the same cross.
    for (int i = 0; i < q.lowindex; ++i) cross(m.Sorted(i));
    for (int i = q.highindex + 1; i < m.finished; ++i) cross(m.Sorted(i));
    c.Brush.Style = canvas::bsClear;
    const int ym = y(q.median);
    c.Ellipse(cx - 3, ym - 3, cx + 4, ym + 4);
}

namespace {

void Marker(tcanvas& c, int x, int y, int half) { c.Rectangle(x - half, y - half, x + half + 1, y + half + 1); }

void PathColour(tcanvas& c, canvas::TColor colour) {
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
}

}  // namespace

// Adds just the piece from the previous throw to the latest, so it has to run after each throw to
// leave no gaps. Going from 1 head in 2 throws to 2 in 3 draws a line from 50 % to 66.7 %.
void DrawFunnelThrow(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c) {
    if (!v.laidout || m.runcoins != 1 || m.pathindex < 0 || m.d < 1 || size_t(m.pathindex) >= m.paths.size()) return;
    const std::vector<int32_t>& path = m.paths[size_t(m.pathindex)];
    const int j = m.d;
    if (size_t(j) >= path.size()) return;
    PathColour(c, CoinPathColours[size_t(m.PathColour(m.pathindex))]);
    c.Pen.Width = 1;
    const int x = v.X(j), y = v.Y(100.0L * path[size_t(j)] / j);
    if (j > 1) {
        const int px = v.X(j - 1), py = v.Y(100.0L * path[size_t(j - 1)] / (j - 1));
        // On the previous point's pixel nothing would change: long experiments put dozens of
        // throws on each pixel column.
        if (px == x && py == y) return;
        Line(c, px, py, x, y);
    }
    Marker(c, x, y, m.markerhalfsize);
}

// The order decides what stays visible: lattice first, then bounds, paths, the line at p and the
// axes with their frame, so the grid never covers a path.
void DrawFunnel(const tcoinexperiments& m, const tcoinviews& v, const tcoinoptions& o, tcanvas& c) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, CoinViewColour);
    if (!v.laidout) return;
    const int32_t n = m.n;
    const extended p = m.p;
    c.Pen.Width = 1;
    // The number of lines grows with the square of n: 200 throws already take 39,800.
    if (n < 201 && o.lattice) {
        c.Pen.Color = canvas::clSilver;
        for (int i = 1; i <= n - 1; ++i)
            for (int j = 0; j <= i; ++j) {
                const int x = v.X(i), y = v.Y(100.0L * j / i), x2 = v.X(i + 1);
                // From j heads in i throws one line leads to the next throw being a tail, the
                // other to a head: from 1 in 2, at 50 %, to 33.3 % and 66.7 %. The two conditions
                // skip the lines that would run along 0 % and 100 %.
                if (j >= 1) Line(c, x, y, x2, v.Y(100.0L * j / (i + 1)));
                if (j < i) Line(c, x, y, x2, v.Y(100.0L * (j + 1) / (i + 1)));
            }
    }
    // This check also keeps the index inside Levels, as FunnelNone has no entry. The levels are
    // one-sided: 95 % leaves 2.5 % on either side, hence 0.975 and a z of about 1.96.
    if (o.funnel >= Funnel90 && o.funnel <= Funnel99) {
        static const extended Levels[] = {0.95L, 0.975L, 0.995L};
        const extended z = NormalQuantile(Levels[o.funnel]);
        c.Pen.Width = 2;
        c.Pen.Color = canvas::clBlack;
        auto low = [&](int i) { return (p - z * std::sqrt(p * (1 - p) / i)) * 100; };
        auto high = [&](int i) { return (p + z * std::sqrt(p * (1 - p) / i)) * 100; };
        for (int i = 1; i <= n - 1; ++i) {
            // The bounds rest on the normal approximation, which is poor for few expected heads.
            // With p = 0.5 they start at throw 11.
            if (!(i * p > 5)) continue;
            // The bounds close in on p as i grows, so a piece that starts inside 0 to 100 also
            // ends inside.
            if (low(i) > 0) Line(c, v.X(i), v.Y(low(i)), v.X(i + 1), v.Y(low(i + 1)));
            if (high(i) < 100) Line(c, v.X(i), v.Y(high(i)), v.X(i + 1), v.Y(high(i + 1)));
        }
        c.Pen.Width = 1;
    }
    if (m.runcoins == 1 && m.coins == 1) {
        for (int i = 0; i <= m.pathindex && size_t(i) < m.paths.size(); ++i) {
            const std::vector<int32_t>& path = m.paths[size_t(i)];
            PathColour(c, CoinPathColours[size_t(m.PathColour(i))]);
            // Earlier paths of the batch are drawn to the end, the current one to d, because its
            // later places still hold 0 and would pull the line down.
            const int last = i == m.pathindex ? m.d : n;
            int px = 0, py = 0;
            for (int j = 1; j <= last && size_t(j) < path.size(); ++j) {
                const int x = v.X(j), y = v.Y(100.0L * path[size_t(j)] / j);
                // Points on the pixel last drawn are skipped. The test on j matters because px and
                // py hold no real point before the first throw.
                if (j > 1 && x == px && y == py) continue;
                if (j > 1) Line(c, px, py, x, y);
                Marker(c, x, y, m.markerhalfsize);
                px = x;
                py = y;
            }
        }
    }
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    t_as& vertical = v.funnelvertical;
    t_as& horizontal = v.funnelhorizontal;
    const int yp = v.Y(100 * p);
    Line(c, horizontal.x1, yp, horizontal.x2, yp);
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(vertical, c, true, true, " percentage of heads");
    DrawAxisText(horizontal, c, true, true, "Number of throws ");
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(TRect{horizontal.x1, vertical.y1, horizontal.x2, vertical.y2 + 1}, c);
    if (o.boxplot) {
        // From five finished experiments on the real box plot replaces the expected one.
        if (m.finished >= 5)
            tekenboxplot(m, v, c);
        else
            tekenboxplotgray(m, v, c);
    }
}

// The plot is split in thirds, with 5 pixels free beside each bar. For edges 40 and 640 the bars
// run 45 to 235, 245 to 435 and 445 to 635, with their numbers at 140, 340 and 540.
void DrawTwoCoinBar(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c, int k) {
    if (!v.laidout || m.runcoins != 2) return;
    const int l = v.twoleft, r = v.tworight;
    const int x1[3] = {l + 5, (2 * l + r) / 3 + 5, (l + 2 * r) / 3 + 5};
    const int x2[3] = {(2 * l + r) / 3 - 5, (l + 2 * r) / 3 - 5, r - 5};
    const int label[3] = {(5 * l + r) / 6, (l + r) / 2, (l + 5 * r) / 6};
    const canvas::TColor colour[3] = {canvas::clRed, canvas::clLime, canvas::clAqua};
    // Must stay ahead of the call below, which uses k as an index into the arrays and the
    // outcomes.
    if (k < 0 || k > 2) return;
    Bar(c, x1[k], x2[k], v.twoaxis, v.twoscale, v.twooffset, m.outcome[size_t(k)], colour[k], label[k], v.twoheight,
        v.th);
}

void DrawTwoCoinChart(const tcoinexperiments& m, const tcoinviews& v, tcanvas& c) {
    Fill(c, TRect{0, 0, c.Width(), c.Height()}, CoinViewColour);
    if (!v.laidout) return;
    t_as& axis = v.twoaxis;
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(axis, c, false, true, "Frequency");
    c.Brush.Color = canvas::clWhite;
    DrawPanelRect(TRect{v.twoleft, axis.y1, v.tworight, axis.y2 + 1}, c);
    if (m.d > 0 && m.coins == m.runcoins && m.runcoins == 2)
        for (int k = 0; k < 3; ++k) DrawTwoCoinBar(m, v, c, k);
    const int l = v.twoleft, r = v.tworight;
    c.Font = ChartFont();
    // The captions stand at the same sixths of the width as the numbers in DrawTwoCoinBar; move
    // one and the other has to follow.
    Caption(c, (5 * l + r) / 6, axis.y2, v.twoheight, v.th, "0 Head");
    Caption(c, (l + r) / 2, axis.y2, v.twoheight, v.th, "1 Head");
    Caption(c, (l + 5 * r) / 6, axis.y2, v.twoheight, v.th, "2 Heads");
}

}  // namespace stats
