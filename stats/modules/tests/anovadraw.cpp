/*
 * Paints the pictures of an analysis of variance: the F distribution with its samples, the groups
 * of a one-way design, the cells of a two-way design, the chart of cell means, and the
 * sum-of-squares formulas. The four bitmap functions start from Blank and lay everything out in
 * multiples of the text height h; the formulas go straight to a canvas they are given. Drawing
 * also writes results back: axis geometry, panel scale, slider places, separator and dot positions
 * belong to the caller and describe the last drawing. The canvas's font, pen and brush are shared
 * state, so helpers that fill shapes leave a solid brush behind, and text that must not paint a
 * box needs the brush cleared again.
 */
#include "stats/modules/tests/anovadraw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/math/samplestats.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

namespace {

int Rnd(extended v) { return ClampToPixel(v); }

// The room for the row means is measured with this same format, so a change of the decimals
// carries over to the margin of the cell picture.
std::string F3(extended v) { return rtl::Format("%.3f", {v}); }

// An axis over the rounded scale that ChooseAxisScale gives for min .. max.
void ScaleAxis(t_as& axis, int precision, extended min, extended max) {
    extended start = 0, second = 0;
    int count = 1;
    ChooseAxisScale(precision, min, max, start, second, count);
    // The axis is rebuilt from its first two ticks and the number of steps: start 0, second 5 and
    // count 4 give a maximum of 0 + 4 * 5 = 20.
    axis.minimum = start;
    axis.maximum = start + count * (second - start);
    axis.tickcount = std::max(1, count);
    axis.fixedticks = true;
    // A collapsed scale, as with a standard deviation of 0, is widened to one unit, because the
    // callers divide by maximum - minimum.
    if (!(axis.maximum > axis.minimum)) axis.maximum = axis.minimum + 1;
}

// The box runs from x - r to x + r + 1, so it is 2r + 1 wide and x lies in its middle: r = 4 gives
// 9.
void Disc(tcanvas& c, int x, int y, int r, TColor fill, TColor outline) {
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    c.Pen.Color = outline;
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// The sample-mean marker: a triangle with its apex on the axis, its base 2h/3 below.
void MeanMarker(tcanvas& c, int x, int axisy, int h, TColor colour) {
    // The product comes before the division to keep the rounding small: h = 13 puts the base 2 *
    // 13 / 3 = 8 below the axis and its corners 13 / 3 = 4 to either side.
    const TPoint p[3] = {{x, axisy}, {x - h / 3, axisy + 2 * h / 3}, {x + h / 3, axisy + 2 * h / 3}};
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    c.Pen.Color = colour;
    c.Polygon(p);
}

// A value's text with a bar over its first letter (the X of a mean) and an index after it, h/2
// lower; the index's dots ('.') are written bold.
void BarredText(tcanvas& c, int x, int y, const std::string& text, const std::string& index, int h, int above,
                int indexsize) {
    // The index is written over the blanks that follow the X in `text`, so callers must leave
    // enough of them for its length, as in "X  = " for one digit and "X    = " for three
    // characters.
    c.TextOut(x, y, text);
    const int xw = c.TextWidth("X");
    c.MoveTo(x - 2, y - above);
    c.LineTo(x + xw + 2, y - above);
    const tfont keep = c.Font;
    c.Font.Size = indexsize;
    int ix = x + xw;
    for (char ch : index) {
        const std::string s(1, ch);
        if (ch == '.') c.Font.SetBold(true);
        c.TextOut(ix, y + h / 2, s);
        ix += c.TextWidth(s);
        // Only the dots are bold; going back to the caller's weight after each character keeps the
        // digits as they were.
        c.Font.SetBold(keep.Bold());
    }
    c.Font = keep;
}

// A dot or marker shaped by its column: circles in columns 1 and 4, squares in 2 and 5, a
// diamond in 3.
void ShapedDot(tcanvas& c, int x, int y, int column, TColor outline, TColor fill) {
    c.Pen.Color = outline;
    c.Brush.Style = bsSolid;
    c.Brush.Color = fill;
    // `column` counts from 0 here, while the comment above counts from 1: case 1 is the square of
    // column 2, case 2 the diamond of column 3, and the default draws the circles of columns 1 and
    // 4.
    switch (column) {
        case 1:
        case 4: c.Rectangle(x - 3, y - 3, x + 4, y + 4); break;
        case 2: {
            const TPoint p[4] = {{x - 4, y}, {x, y - 4}, {x + 4, y}, {x, y + 4}};
            c.Polygon(p);
            break;
        }
        default: c.Ellipse(x - 4, y - 4, x + 5, y + 5); break;
    }
}

// The cell picture fills the dots of columns 1 to 3 and leaves those of 4 and 5 white.
TColor ColumnFill(int column, TColor colour) { return column <= 2 ? colour : clWhite; }

// The bitmap at the picture's size, white, with a black pen one pixel wide.
tcanvas& Blank(tbitmap& bitmap, int W, int H) {
    // A window squeezed to nothing still gets a bitmap of one pixel. The canvas returned belongs
    // to the bitmap, so it must not be used beyond the bitmap's life.
    bitmap.SetSize(std::max(W, 1), std::max(H, 1));
    tcanvas& c = bitmap.Canvas();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect{0, 0, W, H});
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    return c;
}

// The normal distribution is described by its mean in real1 and its standard deviation, not its
// variance, in real2.
tverdeling Normal(extended mean, extended sd) {
    tverdeling d;
    d.kind = distkind::Normal;
    d.real1 = mean;
    d.real2 = sd;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- the F panel

void DrawFPanel(tbitmap& bitmap, int W, int H, t_assen& axes, const tverdeling& fdist, extended fmax,
                tsamplelist& list, t_schuif* separator, bool settop, tfpanelscale& s, tseparatorview& view) {
    // The order of the steps matters: the pixel scale comes first, then the histogram's counts,
    // then the curve, which settles the height of the density axis, and only then the dots or bars
    // and the separator on top.
    tcanvas& c = Blank(bitmap, W, H);

    // The title, upper case, right-aligned.
    c.Font = ChartFont();
    c.Font.Size = 11;
    c.Font.SetBold(true);
    c.Font.Color = clBlue;
    const std::string title = "DISTRIBUTION OF STATISTIC";
    c.Brush.Style = bsClear;
    c.TextOut(W - 10 - c.TextWidth(title), 10, title);
    // Without `settop` the caller's s.top stays in force; it is where the separator's dashed line
    // ends, below the title.
    if (settop) s.top = c.TextHeight(title) + 10;

    c.Font = ChartFont();
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    // Measured after the change to size 8, since all the distances below are multiples of this
    // font's height and not of the title's.
    const int h = c.TextHeight("h");
    axes.canvas = &c;
    t_as& v = axes.verticalaxis;
    t_as& x = axes.horizontalaxis;
    v.horizontal = false;
    v.x1 = v.x2 = 3 * h;
    v.y1 = 2 * h;
    v.y2 = H - 2 * h;
    v.minimum = 0;
    // The 1 stands as the height of the axis if PeakDensity leaves its argument alone.
    extended peak = 1;
    fdist.PeakDensity(peak);
    v.maximum = peak;
    x.horizontal = true;
    x.y1 = x.y2 = H - 2 * h;
    // The value axis starts one h to the right of the density axis, whose line is at 3h, so a dot
    // or bar at 0 does not run into that line.
    x.x1 = 4 * h;
    x.x2 = W - 2 * h;
    x.minimum = 0;
    // A tenth of room is kept beyond fmax. It has to be above 0, because the range of this axis is
    // a divisor in the scale below.
    x.maximum = 1.1L * fmax;
    c.MoveTo(3 * h, 2 * h);
    c.LineTo(3 * h, H - 2 * h);
    c.LineTo(W - 2 * h, H - 2 * h);

    s.min = x.minimum;
    s.max = x.maximum;
    s.left = x.x1;
    s.right = x.x2;
    s.axisy = x.y1;
    s.vtop = v.y1;
    HistogramBins(s.max - s.min, s.width, s.bins);
    // Value to pixel is t * a + b, with s.min at s.left and s.max at s.right. With left 52, right
    // 552 and a range of 0 to 5, a is 100 and b is 52, so 2.5 lands on pixel 302.
    s.a = extended(s.right - s.left) / (s.max - s.min);
    s.b = s.left - s.a * s.min;

    // Ticks and labels.
    extended t0 = 0, step = 1;
    ChooseAxisStepLimited(5, s.min, s.max, 5, t0, step);
    for (int i = 0; i <= 5; ++i) {
        const extended t = t0 + i * step;
        const int px = Rnd(t * s.a + s.b);
        // The rounded steps need not end where the axis does, so a tick outside it is left out;
        // one exactly at the right end is dropped too.
        if (px < s.left || px >= s.right) continue;
        c.MoveTo(px, s.axisy);
        c.LineTo(px, s.axisy + h / 2);
        const std::string label = FormatReal(-1, t);
        c.TextOut(px - c.TextWidth(label) / 2, s.axisy + h, label);
    }

    // The histogram's counts first: its highest bar may stand above the density's peak, and the
    // density axis then reaches up to it, so that no bar rises above the axis.
    const bool histogram = list.size() > MostDottedSamples;
    // One count more than s.bins, because the index below is clamped to 0 .. s.bins with both ends
    // included.
    std::vector<int64_t> counts(size_t(s.bins) + 1, 0);
    const int B1 = std::max(s.bins - 1, 1);
    extended highest = 0;
    if (histogram) {
        for (const auto& u : list) {
            // Invalid samples and those off the axis are in no bar, yet they remain in
            // list.size(), by which the heights are divided. A bar therefore shows its share of
            // all the samples, not just of the visible ones.
            if (!u->valid || u->value < s.min || u->value > s.max) continue;
            const int64_t i = int64_t(std::floor((u->value - s.min) / s.width));
            counts[size_t(std::clamp<int64_t>(i, 0, s.bins))] += 1;
        }
        const int64_t most = *std::max_element(counts.begin(), counts.end());
        // The density of the fullest bar, taking a bar as range / B1 wide. With 30 of 200 samples
        // in it, a range of 5 and B1 = 20, it is 30 * 20 / 5 / 200 = 0.6.
        highest = extended(most) * B1 / (s.max - s.min) / extended(list.size());
    }
    DrawDistribution(axes, fdist, clBlack, highest);
    // Read only after DrawDistribution, which may have raised the maximum for `highest`; the bars
    // below are scaled by it, and an earlier copy would make them disagree with the curve.
    s.vmax = v.maximum;

    if (!histogram) {
        // Stacked dots.
        std::vector<tposition*> dots;
        dots.reserve(list.size());
        for (auto& u : list) {
            // Each sample keeps its pixel position in the list itself. `dots` holds bare pointers
            // to the same objects, so the heights found by the stacking are what the drawing loop
            // reads from the list.
            u->x = ClampToPixel(u->value * s.a + s.b);
            u->placed = 0;
            dots.push_back(u.get());
        }
        // An empty list is skipped because the last index would be -1.
        if (!dots.empty()) StackDotPositions(s.axisy, s.axisy - s.vtop, 0, int(dots.size()) - 1, 4, dots);
        for (auto& u : list)
            if (u->valid) Disc(c, u->x, u->y, 4, clBlue, clBlue);
    } else {
        // The density histogram of the counts above.
        c.Pen.Color = clBlack;
        c.MoveTo(v.x1, v.y1);
        c.LineTo(v.x1, v.y2);
        c.Pen.Color = clBlue;
        c.Brush.Color = clBlue;
        c.Brush.Style = bsSolid;
        const int span = s.right - s.left;
        // Pixels per sample, the same density formula as `highest` times the axis's pixels per
        // unit. With a range of 5, B1 = 20, 200 samples, 300 pixels and vmax 0.6 it is 10, so 30
        // samples give a bar of 300 pixels, the full height.
        const extended unit = extended(B1) / (s.max - s.min) * (s.axisy - s.vtop) / s.vmax / extended(list.size());
        for (int i = 0; i <= s.bins; ++i) {
            // An empty bin would otherwise still leave an outline on the axis.
            if (counts[size_t(i)] == 0) continue;
            // Both edges are computed from the bar's number and not by adding a rounded width, so
            // neighbours share an edge and rounding errors do not pile up to the right.
            const int x1 = s.left + Rnd(extended(i) * span / B1);
            const int x2 = s.left + Rnd(extended(i + 1) * span / B1);
            const int height = Rnd(unit * extended(counts[size_t(i)]));
            c.Rectangle(x1, s.axisy - height, x2 + 1, s.axisy + 1);
        }
    }

    // Whatever an earlier drawing left in the view is cleared first, so without a separator no old
    // position or counts survive.
    view = tseparatorview{};
    if (separator) {
        // The caller's own separator is moved onto the axis, not just its picture, so the counts
        // and the tail below belong to the value that is shown.
        separator->value = std::clamp(separator->value, s.min, s.max);
        const int sx = Rnd(separator->value * s.a + s.b);
        separator->pixel = sx;
        SeparatorCounts(list, separator->value, view.left, view.right);
        // The theoretical share to the right of the separator: a cumulative probability of 0.95
        // gives 0.05, written as "5.00%". It is drawn in black, with the samples' own share in
        // blue right under it for comparison.
        view.tail = 1 - fdist.Cumulative(separator->value);
        separator->fraction = view.tail;
        view.x = sx;
        view.drawn = true;
        c.Pen.Color = clBlack;
        c.Pen.Style = psSolid;
        c.Brush.Color = clYellow;
        c.Brush.Style = bsSolid;
        c.Ellipse(sx - 4, s.axisy, sx + 5, s.axisy + 9);
        c.Pen.Style = psDash;
        c.Brush.Style = bsClear;  // the gaps of the dashes show the picture
        c.MoveTo(sx, s.axisy);
        c.LineTo(sx, s.top);
        c.Pen.Style = psSolid;
        c.Font.SetBold(true);
        c.Brush.Style = bsClear;
        // Both percentages end halfway between the line and the right edge of the picture, so they
        // stay inside it as the separator moves right.
        const int end = (sx + W) / 2;
        const int middle = (v.y1 + v.y2) / 2;
        const std::string tail = rtl::Format("%.2f", {100 * view.tail}) + "%";
        c.Font.Color = clBlack;
        c.TextOut(end - c.TextWidth(tail), middle - h, tail);
        // With no samples there is no share to show, and the division by the list's size must not
        // be reached.
        if (!list.empty()) {
            const std::string share = rtl::Format("%.2f", {100 * extended(view.right) / extended(list.size())}) + "%";
            c.Font.Color = clBlue;
            c.TextOut(end - c.TextWidth(share), middle, share);
        }
        c.Font.Color = clBlack;
        c.Font.SetBold(false);
    }
    c.Brush.Style = bsSolid;
}

// ---------------------------------------------------------------- the group picture

void DrawGroupPicture(tbitmap& bitmap, int W, int H, t_anova& anova, t_assen& axes, std::vector<tsliderplace>& sliders,
                      const tanovastyle& style) {
    // The groups are stacked in equal rows over one common value scale. The two axis objects are
    // reused for each row, so after the call they hold the geometry of the last group.
    tcanvas& c = Blank(bitmap, W, H);
    c.Rectangle(0, 0, W, H);
    c.Font = ChartFont();
    const int h = c.TextHeight("h");
    axes.canvas = &c;
    t_as& x = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    x.horizontal = true;
    const extended mu = anova.mean, sd = anova.standarddeviation;
    ScaleAxis(x, 3, mu - 3 * sd, mu + 3 * sd);
    const int left = c.TextWidth("Spread") + 60;
    const int right = W - 20;
    // Solved from the right end, so x.maximum falls on `right` and x.minimum on `left`; one a and
    // b serve all the rows because these share their left and right pixels.
    const extended a = extended(right - left) / (x.maximum - x.minimum);
    const extended b = right - a * x.maximum;
    const int k = std::max(anova.a, 1);
    const int rowheight = H / k;

    sliders.clear();
    // Ten places are made whatever the number of groups, and the last field is true for those in
    // use. The loop below indexes them by group, so there can be no more than ten groups.
    for (int t = 1; t <= 10; ++t) sliders.push_back(tsliderplace{t, 0, 0, t <= anova.a});

    for (int g = 0; g < anova.a; ++g) {
        const TColor colour = SeriesPalette(g);
        int y = g * rowheight + 2 + h / 2;
        const int curvetop = y;
        c.Brush.Style = bsClear;
        c.Font = ChartFont();
        c.Font.SetBold(style.boldtitles);
        const std::string label = "Group " + std::to_string(g + 1);
        c.TextOut(5, y, label);
        sliders[size_t(g)].left = c.TextWidth(label) + 15;
        // Slider tops are given relative to AnovaPictureTop, while the left edges are plain
        // picture pixels.
        sliders[size_t(g)].top = y + (style.sliderbelow ? h : 0) + 20 - AnovaPictureTop;
        c.Font.SetBold(false);

        y += style.meanlines * h + 3;
        BarredText(c, 5, y, "X  = " + F3(anova.groupmeans[size_t(g)]), std::to_string(g + 1), h, 0, c.Font.Size);
        y += h + 3;
        // The letter m of the symbol font appears as the Greek mu. The group's number follows half
        // a line lower as its index, in the ordinary font.
        c.Font = SymbolFont();
        c.Font.Size = ChartFont().Size;
        c.TextOut(5, y, "m");
        int px = 5 + c.TextWidth("m");
        c.Font = ChartFont();
        const std::string number = std::to_string(g + 1);
        c.TextOut(px, y + h / 2, number);
        px += c.TextWidth(number);
        c.TextOut(px, y, " = " + F3(mu + anova.groupeffects[size_t(g)]));

        // The 3h under the axis hold its labels and, one h above the end of the row, the silver
        // line that divides this group from the next.
        const int axisy = (g + 1) * rowheight - 3 * h;
        x.x1 = left;
        x.x2 = right;
        x.y1 = x.y2 = axisy;
        v.horizontal = false;
        v.x1 = v.x2 = left;
        v.y1 = curvetop;
        v.y2 = axisy;
        v.minimum = 0;
        c.Pen.Color = clBlack;
        DrawDistribution(axes, Normal(mu + anova.groupeffects[size_t(g)], sd), clBlack);
        DrawAxisText(x, c, false, true, "");
        c.Pen.Color = clBlack;
        c.MoveTo(left, curvetop);
        c.LineTo(left, axisy);
        c.LineTo(right, axisy);

        const extended gm = anova.groupmeans[size_t(g)];
        // A group without a mean has no marker. The mean is placed as it stands, with no effect
        // added, unlike the data below.
        if (gm != MissingReal) MeanMarker(c, Rnd(gm * a + b), axisy, h, colour);

        // The data of a group lie together: with b = 5, group g = 2 has the elements 10 to 14.
        const int first = g * anova.b, last = first + anova.b - 1;
        for (int j = first; j <= last; ++j) {
            tposition& d = anova.dots[size_t(j)];
            // The stored data are without the group's effect, which is added at each drawing, so
            // moving an effect shifts the same sample instead of needing a new one.
            d.value = anova.data[size_t(j)] + anova.groupeffects[size_t(g)];
            d.x = Rnd(d.value * a + b);
        }
        // The x pixels must be set before this call, which stacks dots that would overlap; axisy -
        // curvetop is the height it has to work with.
        StackDotPositions(axisy, axisy - curvetop, first, last, 4, std::span<tposition>(anova.dots));
        for (int j = first; j <= last; ++j) Disc(c, anova.dots[size_t(j)].x, anova.dots[size_t(j)].y, 4, colour, colour);

        c.Pen.Color = clSilver;
        c.MoveTo(0, g * rowheight - h);
        c.LineTo(W, g * rowheight - h);
        c.Pen.Color = clBlack;
    }
    c.Brush.Style = bsSolid;
}

// ---------------------------------------------------------------- the cell picture

void DrawCellPicture(tbitmap& bitmap, int W, int H, t_twoanova& anova, t_assen& axes, bool interaction,
                     std::vector<tsliderplace>& sliders, const tanovastyle& style) {
    // The grid is laid out first, from the heading margin and the window's size, then the slider
    // places, then the cells, and the headings last.
    tcanvas& c = Blank(bitmap, W, H);
    c.Font = ChartFont();
    const int h = c.TextHeight("h");
    const int R = std::max(anova.a, 1), C = std::max(anova.c, 1);
    // The row headings (label and slider, the row mean) need their room left of the grid: at
    // least 60 pixels, more where the font is wider.
    int margin = 60;
    for (int i = 0; i < anova.a; ++i) {
        c.Font.SetBold(style.boldtitles);
        const int label = c.TextWidth("Row " + std::to_string(i + 1));
        c.Font.SetBold(false);
        const int mean = c.TextWidth("X    = " + F3(anova.rowmeans[size_t(i)]));
        margin = std::max({margin, 5 + label + 4 + AnovaSliderWidth + 5, 5 + mean + 5});
    }
    c.Font = ChartFont();
    const int top = 5 * h;
    const int ch = (H - 5 * h) / R;
    const int cw = (W - margin - 2 * h) / C;
    // What the whole-number division leaves over is split to both sides. With W = 800, margin 100,
    // h = 13 and 3 columns, cw is 674 / 3 = 224 and the grid starts at 28 / 2 + 100 = 114.
    const int gridleft = (W - margin - C * cw) / 2 + margin;
    for (int i = 0; i <= anova.a; ++i) {
        c.MoveTo(gridleft, top + i * ch);
        c.LineTo(gridleft + anova.c * cw, top + i * ch);
    }
    for (int j = 0; j <= anova.c; ++j) {
        c.MoveTo(gridleft + j * cw, top);
        c.LineTo(gridleft + j * cw, top + anova.a * ch);
    }
    axes.canvas = &c;
    t_as& x = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    x.horizontal = true;
    const extended mu = anova.mean, sd = anova.standarddeviation;
    // One scale for all the cells, so equal values stand at the same place in each of them.
    ScaleAxis(x, 3, mu - 2.5L * sd, mu + 2.5L * sd);

    sliders.clear();
    // The first ten places serve the columns and then the rows, so anova.a + anova.c must not
    // exceed ten. The 25 cell places follow, numbered from 100: row 1, column 2 (from 0) has
    // number 107 and index 10 + 5 + 2 = 17.
    for (int t = 1; t <= 10; ++t) sliders.push_back(tsliderplace{t, 0, 0, t <= anova.a + anova.c});
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            sliders.push_back(tsliderplace{100 + 5 * i + j, 0, 0, interaction && i < anova.a && j < anova.c});
    auto cellslider = [&](int i, int j) -> tsliderplace& { return sliders[size_t(10 + 5 * i + j)]; };

    c.Brush.Style = bsClear;
    for (int i = 0; i < anova.a; ++i)
        for (int j = 0; j < anova.c; ++j) {
            const size_t cell = anova.Cell(i, j);
            const TColor colour = SeriesPalette(i);
            const int x0 = gridleft + j * cw, y0 = top + i * ch;
            tsliderplace& sp = cellslider(i, j);
            // The place is worked out even when the cell sliders are not shown, because the text
            // of the cell's mean ends at this left edge.
            sp.left = x0 + cw + 4 - AnovaSliderWidth;
            sp.top = y0 + 28 - AnovaPictureTop;
            // The cell's whole shift from the grand mean. It moves the curve, the label and the
            // dots together, so the three agree.
            const extended shift = anova.roweffects[size_t(i)] + anova.columneffects[size_t(j)] + anova.interactioneffects[cell];
            c.Font = ChartFont();
            const std::string text = "\xB5    = " + F3(mu + shift) + " ";
            const int tx = sp.left - c.TextWidth(text);
            c.TextOut(tx, y0 + 1, text);
            {
                const int ix = tx + c.TextWidth("\xB5");
                c.Font.Size -= 2;
                c.TextOut(ix, y0 + 1 + h / 2, std::to_string(i + 1) + std::to_string(j + 1));
                c.Font = ChartFont();
            }
            const int axisy = y0 + ch - 2 * h;
            x.x1 = x0 + h;
            x.x2 = x0 + cw - h;
            x.y1 = x.y2 = axisy;
            v.horizontal = false;
            v.x1 = v.x2 = x.x1;
            v.y1 = y0 + 2 * h;
            v.y2 = axisy;
            v.minimum = 0;
            c.Pen.Color = clBlack;
            DrawAxisText(x, c, true, true, "");
            DrawDistribution(axes, Normal(mu + shift, sd), clBlack);
            // Unlike in the group picture, the value-to-pixel scale is found anew for each cell,
            // since each has its own left and right pixels.
            const extended a = extended(x.x2 - x.x1) / (x.maximum - x.minimum);
            const extended b = x.x2 - a * x.maximum;
            const extended m = anova.cellmeans[cell];
            if (m != MissingReal) MeanMarker(c, Rnd(m * a + b), axisy, h, colour);
            // Cells follow one another in the data, b values each, in the order given by Cell(i,
            // j).
            const int first = int(cell) * anova.b, last = first + anova.b - 1;
            for (int k = first; k <= last; ++k) {
                tposition& d = anova.dots[size_t(k)];
                d.value = anova.data[size_t(k)] + shift;
                d.x = Rnd(d.value * a + b);
            }
            StackDotPositions(axisy, axisy - (y0 + 2 * h), first, last, 4, std::span<tposition>(anova.dots));
            for (int k = first; k <= last; ++k) ShapedDot(c, anova.dots[size_t(k)].x, anova.dots[size_t(k)].y, j, colour, ColumnFill(j, colour));
            // ShapedDot left a solid brush; without this the text of the next cell would be
            // painted on filled boxes.
            c.Brush.Style = bsClear;
        }

    // Column headings.
    for (int j = 0; j < anova.c; ++j) {
        const int mid = gridleft + j * cw + cw / 2;
        c.Font = ChartFont();
        const extended cs = anova.columneffects[size_t(j)];
        // An effect of exactly 0 gets no heading, so the picture of a design without effects stays
        // free of zeros.
        if (cs != 0) {
            const std::string t = rtl::Format(style.shiftformat, {cs});
            c.TextOut(mid - c.TextWidth(t) / 2, h / 2, t);
        }
        c.Font.SetBold(style.boldtitles);
        const std::string label = "Column " + std::to_string(j + 1);
        const int lw = c.TextWidth(label);
        c.TextOut(mid - lw / 2, 2 * h, label);
        // The slider stands 10 pixels after the end of the centred label.
        sliders[size_t(j)].left = mid - lw / 2 + lw + 10;
        sliders[size_t(j)].top = 2 * h + 27 - AnovaPictureTop;
        c.Font.SetBold(false);
        const std::string t = "X    = " + F3(anova.columnmeans[size_t(j)]);
        BarredText(c, mid - c.TextWidth(t) / 2, 7 * h / 2, t, "." + std::to_string(j + 1) + ".", h, 2, c.Font.Size);
    }
    // Row headings.
    for (int i = 0; i < anova.a; ++i) {
        // Multiplying before halving finds the middle of the row to within a pixel: i = 1 and ch =
        // 101 give 303 / 2 = 151 below the top.
        const int ym = top + (2 * i + 1) * ch / 2;
        c.Font = ChartFont();
        const extended rs = anova.roweffects[size_t(i)];
        if (rs != 0) c.TextOut(5, ym - 3 * h, rtl::Format(style.shiftformat, {rs}));
        c.Font.SetBold(style.boldtitles);
        c.TextOut(5, ym - h, "Row " + std::to_string(i + 1));
        // The row sliders come after those of the columns: with three columns, the first row has
        // index 3.
        tsliderplace& sp = sliders[size_t(anova.c + i)];
        sp.left = gridleft - 5 - AnovaSliderWidth;
        sp.top = ym - h + 25 - AnovaPictureTop;
        c.Font.SetBold(false);
        BarredText(c, 5, ym - h + 3 * h / 2, "X    = " + F3(anova.rowmeans[size_t(i)]), std::to_string(i + 1) + "..", h,
                   2, c.Font.Size);
    }
    c.Brush.Style = bsSolid;
}

// ---------------------------------------------------------------- the means chart

void DrawMeansChart(tbitmap& bitmap, int W, int H, const t_twoanova& anova, t_as& v) {
    tcanvas& c = Blank(bitmap, W, H);
    c.Font = ChartFont();
    // The flag chooses what a line stands for: a row running over the columns, or a column running
    // over the rows.
    const bool byrow = anova.interactionshown != 0;
    v.horizontal = false;
    v.tickcount = 4;
    ScaleAxis(v, 3, anova.lowestcellmean, anova.highestcellmean);
    const int line = c.TextHeight("h");
    // The axis needs its scale before this measurement, since the width of its labels decides
    // where the plot begins.
    const int left = MeasureAxisText(v, c) + 20;
    v.x1 = v.x2 = left;
    v.y1 = line;
    v.y2 = H - 3 * line;
    c.Font = ChartFont();
    DrawAxisText(v, c, true, true, byrow ? "Mean rows" : "Mean columns");
    c.Font = ChartFont();
    c.Pen.Color = clBlack;
    c.MoveTo(left, v.y2);
    c.LineTo(W, v.y2);

    const int m = byrow ? anova.c : anova.a;
    const int lines = byrow ? anova.a : anova.c;
    // The m positions divide the width into m + 1 parts, which keeps the outer ones off the edges.
    // With left 60, W = 660 and m = 3 they are 210, 360 and 510.
    auto px = [&](int p) { return left + Rnd(extended(W - left) * p / (m + 1)); };
    auto py = [&](extended value) {
        // Pixels grow downwards, so the minimum lies on y2 and the maximum on y1: on a scale from
        // 10 to 20 with y1 = 13 and y2 = 213, a mean of 15 is at 113. ScaleAxis has made sure that
        // the divisor is not 0.
        return Rnd(v.y2 - (value - v.minimum) / (v.maximum - v.minimum) * (v.y2 - v.y1));
    };
    c.Brush.Style = bsClear;
    for (int p = 1; p <= m; ++p) {
        c.MoveTo(px(p), v.y2);
        c.LineTo(px(p), v.y2 + 3);
        const std::string t = std::to_string(p);
        c.TextOut(px(p) - c.TextWidth(t) / 2, v.y2 + 4, t);
    }
    for (int l = 0; l < lines; ++l) {
        // Line l joins its cells along the positions.
        auto cellof = [&](int p) { return byrow ? anova.Cell(l, p) : anova.Cell(p, l); };
        c.Pen.Width = 2;
        // Palette colours belong to rows, as in the cell picture; a line that stands for a column
        // is therefore black and only its dots are coloured.
        c.Pen.Color = byrow ? SeriesPalette(l) : clBlack;
        for (int p = 0; p < m; ++p) {
            const int X = px(p + 1), Y = py(anova.cellmeans[cellof(p)]);
            if (p == 0)
                c.MoveTo(X, Y);
            else
                c.LineTo(X, Y);
        }
        c.Pen.Width = 1;
        // A second pass, so that the dots lie over the thick line. In both arrangements the shape
        // tells the column and the colour the row.
        for (int p = 0; p < m; ++p) {
            const int X = px(p + 1), Y = py(anova.cellmeans[cellof(p)]);
            if (byrow)
                ShapedDot(c, X, Y, p, SeriesPalette(l), ColumnFill(p, SeriesPalette(l)));
            else
                ShapedDot(c, X, Y, l, SeriesPalette(p), SeriesPalette(p));
        }
    }
    c.Brush.Style = bsClear;
    c.Font = ChartFont();
    const std::string under = byrow ? "Columns" : "Rows";
    c.TextOut((left + W) / 2 - c.TextWidth(under) / 2, v.y2 + 4 + line, under);
    c.Brush.Style = bsSolid;
}

// ---------------------------------------------------------------- the formulas

namespace {

// Writes the notation of the formulas at a moving point.
class tformulawriter {
public:
    // The font the canvas has at this moment is kept as the base font; later methods set it again
    // after their own changes, so a size must be chosen before the writer is made.
    tformulawriter(tcanvas& c) : c_(c), font_(c.Font) {
        sw_ = c.TextWidth("S");
        sh_ = c.TextHeight("S");
    }
    // Two and a half text heights leave room for the index under a summation sign: a height of 16
    // gives 40.
    int LineStep() const { return sh_ * 5 / 2; }
    // Must come before the first element of a line; each element then draws at x_ and moves it on
    // by its own width.
    void Start(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void Text(const std::string& t) {
        c_.Font = font_;
        c_.TextOut(x_, y_, t);
        x_ += c_.TextWidth(t);
    }
    void Sum(const std::string& index) {
        const int w = sw_ * 3 / 2, h = sh_;
        // The sign starts a little above the text and is as high as a line, so it stands slightly
        // raised; its index is centred under it.
        const int t = y_ - h / 6;
        c_.Pen.Width = 2;
        c_.MoveTo(x_ + w, t);
        c_.LineTo(x_, t);
        c_.LineTo(x_ + w / 2, t + h / 2);
        c_.LineTo(x_, t + h);
        c_.LineTo(x_ + w, t + h);
        c_.Pen.Width = 1;
        Small();
        c_.TextOut(x_ + (w - c_.TextWidth(index)) / 2, t + h + 1, index);
        c_.Font = font_;
        x_ += w + 3;
    }
    void Barred(bool twice) {
        c_.Font = font_;
        const int w = c_.TextWidth("X");
        c_.TextOut(x_, y_, "X");
        c_.Pen.Width = 2;
        c_.MoveTo(x_ - 2, y_);
        c_.LineTo(x_ + w + 2, y_);
        if (twice) {
            c_.MoveTo(x_ - 2, y_ - 3);
            c_.LineTo(x_ + w + 2, y_ - 3);
        }
        c_.Pen.Width = 1;
        // The two extra pixels step past the overhang of the bar, so what follows does not touch
        // it.
        x_ += w + 2;
    }
    void Index(const std::string& t) {
        Small();
        c_.TextOut(x_, y_ + sh_ - 10, t);
        x_ += c_.TextWidth(t);
        c_.Font = font_;
    }
    // The index dot: a bold point a fifth of a text height lower.
    void Dot() {
        c_.Font = font_;
        c_.Font.SetBold(true);
        c_.TextOut(x_, y_ + c_.TextHeight(".") / 5, ".");
        x_ += c_.TextWidth(".");
        c_.Font = font_;
    }
    void Square() {
        c_.Font = font_;
        c_.Font.Size = std::max(1, font_.Size / 2);
        const int th = c_.TextHeight("2");
        // Set at half size with its foot at the top of the line, clear of the bracket before it.
        c_.TextOut(x_, y_ - th, "2");
        x_ += c_.TextWidth("2");
        c_.Font = font_;
    }

private:
    // Changes the canvas's font and leaves it so; its callers restore the base font when they have
    // written their index.
    void Small() {
        c_.Font.Name = "Arial";
        c_.Font.Size = 9;
        c_.Font.Style = 0;
    }
    tcanvas& c_;
    tfont font_;
    int sw_ = 0, sh_ = 0;
    int x_ = 0, y_ = 0;
};

// One formula in a small notation after its name: $i a summation sign with index i, ~ a barred
// X, # the double-barred X of the grand mean, _ an index (up to a blank or a sign), ` an index
// dot, ^ the square; everything else is text.
void WriteFormula(tformulawriter& w, const std::string& name, const std::string& notation, const std::string& value) {
    // Plain characters are gathered and written in one piece when a sign or the end is reached. In
    // " * $i( ~_i`` - # )^ =" the part "~_i``" becomes a barred X, the index i and two dots.
    w.Text(name);
    std::string text;
    auto flush = [&] {
        if (!text.empty()) w.Text(text);
        text.clear();
    };
    const std::string signs = "$~#_`^";
    for (size_t i = 0; i < notation.size(); ++i) {
        const char ch = notation[i];
        if (signs.find(ch) == std::string::npos) {
            text += ch;
            continue;
        }
        // The gathered text must be written before the sign, which draws at the point where that
        // text ends.
        flush();
        switch (ch) {
            case '$':
                // The character after the sign is taken as its index and skipped; a $ at the very
                // end draws nothing.
                if (i + 1 < notation.size()) w.Sum(std::string(1, notation[++i]));
                break;
            case '~': w.Barred(false); break;
            case '#': w.Barred(true); break;
            case '`': w.Dot(); break;
            case '^': w.Square(); break;
            case '_': {
                std::string index;
                // The comma does not end an index, so "_i,j - " gives the index "i,j" and the
                // blank goes back to the plain text.
                while (i + 1 < notation.size() && notation[i + 1] != ' ' && signs.find(notation[i + 1]) == std::string::npos)
                    index += notation[++i];
                w.Index(index);
                break;
            }
        }
    }
    flush();
    w.Text(value);
}

}  // namespace

void DrawAnovaFormulas(tcanvas& c, const tanovaformulas& f) {
    c.Brush.Style = bsClear;
    c.Pen.Color = clBlack;
    tformulawriter w(c);
    // Values are matched to the lines by position, so f.values must follow the order of the table
    // below; a list that is too short leaves the remaining formulas without a number.
    auto value = [&](size_t i) { return i < f.values.size() ? f.values[i] : std::string(); };
    const std::string n = std::to_string(f.n), C = std::to_string(f.C), R = std::to_string(f.R);
    struct tline {
        std::string name, notation;
    };
    std::vector<tline> lines;
    // Kind 1 is the one-way design with three sums of squares; any other kind gets the five of the
    // two-way design.
    if (f.kind == 1)
        lines = {{f.SSR, " = " + n + " * $i( ~_i - # )^ ="},
                 {f.SSE, " = $i$j( X_i,j - ~_j )^ = "},
                 {f.SST, " = $i$j( X_i,j - # )^ = "}};
    else
        lines = {{f.SSA, " = " + C + " * " + n + " * $i( ~_i`` - # )^ ="},
                 {f.SSB, " = " + R + " * " + n + " * $j( ~`_j` - # )^ ="},
                 {f.SSAB, " = " + n + " * $i$j( ~_ij` - ~_i`` - ~`_j` + # )^ = "},
                 {f.SSE, " = $i$j$k( X_ijk - ~_ij` )^ = "},
                 {f.SST, " = $i$j$k( X_ijk - # )^ = "}};
    int y = 20;
    for (size_t i = 0; i < lines.size(); ++i) {
        w.Start(20, y);
        WriteFormula(w, lines[i].name, lines[i].notation, value(i));
        y += w.LineStep();
    }
    c.Brush.Style = bsSolid;
}

}  // namespace stats
