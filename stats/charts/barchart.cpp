/*
 * Draws a frequency distribution on a bitmap as bars or as a polygon, for one column of counts or
 * for several groups in panels, side by side or stacked. The counts come from the frequency member
 * and the mean, median and spread from CollectStatistics, so both must be filled before drawing.
 * tekenhist prepares the canvas and calls Draw, which fixes the axis tops, lays out the vertical
 * and then the horizontal axis, and picks the drawing method by GroupMode. Those methods take
 * their positions from XAxis and YAxis, so they work only after that layout. Pixel rows grow
 * downwards, which is why several scales are negative.
 */
#include "stats/charts/barchart.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

const extended SqrtTwoPi = std::sqrt(2 * 3.14159265358979323846L);

// Rounds to a pixel and limits it to a thousand million either way, so that an extreme value still
// fits an int and leaves room for adding a panel offset.
int R(extended v) { return int(std::clamp<int64_t>(rtl::Round(v), -1000000000, 1000000000)); }

void Dot(tcanvas& c, int x, int y)
{
    c.Ellipse(x - 5, y - 5, x + 5, y + 5);
}

// Count times the plot height over the axis top, truncated as integers divide.
int Scaled(int64_t count, int plotheight, int top) { return top > 0 ? int(count * plotheight / top) : 0; }

// The caller keeps i within the column; there is no range check here.
int64_t Value(const tfrekcolumn& column, int i, bool cumulative)
{
    return cumulative ? column.cumulative[size_t(i)] : column.counts[size_t(i)];
}

}  // namespace

void tbarchart::maakuitvoer(tsetup& dataset) { frequency.maakuitvoer(dataset); }

void tbarchart::CollectStatistics(tsetup& dataset)
{
    // Cleared before the tests, so that a grouping without a numeric variable leaves no old
    // statistics behind; the curve and the markers are then left out.
    Statistics.clear();
    StatValues.clear();
    const tindeling* g = ShownGrouping();
    if (!g || !g->variable) return;
    const tvariabele* v = g->variable;
    if (v->kind != KindInteger && v->kind != KindReal) return;
    extended minimum = 0, maximum = 0;
    // The qualifier is needed because this method hides the free function of the same name. The
    // minimum and maximum are passed since the call takes them, and are not used afterwards.
    stats::CollectStatistics(dataset, Statistics, {v}, v, minimum, maximum, StatValues);
}

int tbarchart::Classes() const { return frequency.Classes(); }

// An index outside the bounds gives 0, but the grouping itself must exist, since it is used
// without a test.
extended tbarchart::Bound(int i) const
{
    const tindeling& g = *ShownGrouping();
    return i >= 0 && size_t(i) < g.bounds.size() ? g.bounds[size_t(i)] : 0;
}

bool tbarchart::HasClassBounds() const
{
    const tindeling* g = ShownGrouping();
    if (!g || !g->variable || (g->variable->kind != KindInteger && g->variable->kind != KindReal)) return false;
    if (g->division != 0 && g->division != 1) return false;
    const int k = Classes();
    // k classes have k + 1 bounds, so five classes need six. A true result therefore means that
    // Bound(0), Bound(1) and Bound(k) are real bounds and not the 0 used for a missing one.
    return k >= 1 && g->bounds.size() > size_t(k);
}

bool tbarchart::Divided(const tsetup& dataset) const { return DivisionGroupings(dataset) > 0; }

std::string tbarchart::GroupName(const tsetup& dataset, int group) { return GroupTitle(dataset, group); }

// Keeps the grid of panels close to square: 7 groups get three columns, and Draw then makes three
// rows.
int tbarchart::PanelColumns(int groups)
{
    if (groups >= 2 && groups <= 4) return 2;
    if (groups >= 5 && groups <= 9) return 3;
    if (groups >= 10 && groups <= 16) return 4;
    return 5;
}

// Finds the highest value to be drawn and rounds it up to the axis tops CountTop and MaxPercent.
// MaxCount itself stays unrounded, because the cumulative normal curve uses it as its final
// height.
void tbarchart::ComputeAxisTops()
{
    MaxCount = 0;
    MaxPercent = 0;
    const int k = Classes();
    // Unstacked groups each need room for their own highest class; a stack needs room for the
    // total of all groups.
    if (GroupMode <= 2 || !TotalColumn()) {
        for (int c = 0; c < Groups(); ++c) {
            const tfrekcolumn& col = Columns()[c];
            // A cumulative column ends at its total, or at 100 percent, so its classes need no
            // search.
            if (Cumulative) {
                MaxCount = std::max(MaxCount, int(col.total));
                MaxPercent = 1;
                continue;
            }
            for (int i = 0; i < std::min(k, int(col.counts.size())); ++i) {
                MaxCount = std::max(MaxCount, int(col.counts[size_t(i)]));
                // MaxPercent is still a fraction here and becomes a percentage after the loops. An
                // empty column has no share and is passed over.
                if (col.total >= 1) MaxPercent = std::max(MaxPercent, extended(col.counts[size_t(i)]) / col.total);
            }
        }
    } else {
        const tfrekcolumn& total = *TotalColumn();
        // A cumulative stack, bars or polygon, reaches the total: its axis is taken from it.
        if (Cumulative) MaxCount = total.total;
        else
            for (int i = 0; i < std::min(k, int(total.counts.size())); ++i)
                MaxCount = std::max(MaxCount, int(total.counts[size_t(i)]));
        MaxPercent = 1;
    }
    MaxPercent *= 100;

    if (Normal && !Cumulative && !Statistics.empty() && Statistics[0].object && HasClassBounds()) {
        const tbesstat& s = *Statistics[0].object;
        const extended n = s.last - s.first + 1;
        const extended w = Bound(1) - Bound(0);
        if (s.sd > 0 && n > 0) {
            // Height of the normal curve at the mean, in cases per class, with the width of the
            // first class. For 100 cases, width 10 and sd 10 it is about 39.9, which raises a
            // lower MaxCount to 40 so that the curve fits under the axis top.
            const extended peak = n / SqrtTwoPi / s.sd * w;
            if (peak > MaxCount) MaxCount = int(rtl::Round(peak + 0.5L));
        }
    }

    // Goes to the next multiple strictly above the value, so a bar does not touch the top: 12
    // gives 15, 10 also gives 15, and 47 gives 50. From 80 on it is 100.
    if (MaxPercent < 30) MaxPercent = extended(rtl::Trunc(MaxPercent / 5) + 1) * 5;
    else if (MaxPercent < 80) MaxPercent = extended(rtl::Trunc(MaxPercent / 25) + 1) * 25;
    else MaxPercent = 100;

    // The same for counts, in steps of 5, 25 and 50: 12 gives 15, 40 gives 50 and 120 gives 150.
    // Zero gives 5, so CountTop can be divided by.
    if (MaxCount < 30) CountTop = (MaxCount / 5 + 1) * 5;
    else if (MaxCount < 80) CountTop = (MaxCount / 25 + 1) * 25;
    else CountTop = (MaxCount / 50 + 1) * 50;
}

bool tbarchart::tekenhist(const tsetup& dataset, tbitmap& bitmap, int width, int height, const tfont& font,
                          TColor background)
{
    try {
        // At least one pixel each way, also when the caller passes a size of zero or less.
        bitmap.SetSize(std::max(1, width), std::max(1, height));
        tcanvas& c = bitmap.Canvas();
        c.Font = font;
        c.Font.Color = clBlack;
        // A new brush and pen, so that no style or width from an earlier drawing on this bitmap
        // carries over.
        c.Brush = tbrush{};
        c.Brush.Color = background;
        c.Pen = tpen{};
        c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
        DrawTextOnBitmap(bitmap, Title, TitleHeight);
        Draw(dataset, bitmap, background);
        bitmap.Image();  // the drawing is complete before anyone reads it
        return true;
    } catch (const std::exception&) {
        // Drawing may have stopped halfway, so after false the bitmap can hold part of a chart.
        return false;
    }
}

void tbarchart::Draw(const tsetup& dataset, tbitmap& bitmap, TColor background)
{
    tcanvas& c = bitmap.Canvas();
    const tindeling* grouping = ShownGrouping();
    // Without a grouping or columns the bitmap keeps just its background and title.
    if (!grouping || Columns().Empty()) return;
    tindeling& g = *frequency.frequencyGrouping;
    ComputeAxisTops();

    const TTextMetric metric = c.GetTextMetrics();
    const int lh = metric.tmHeight + metric.tmExternalLeading;
    XAxis.LineHeight = YAxis.LineHeight = lh;

    const int t = TitleHeight;
    // Two text lines are kept free at the bottom, besides the title at the top. The drawing
    // methods count from below the title, so t is added to their rows.
    const int baseheight = bitmap.Height() - 2 * lh - t;
    const int basewidth = ButtonPanelLeft >= 0 ? ButtonPanelLeft : bitmap.Width();
    const int groups = Groups();
    int columns = 1, W = basewidth, H = baseheight;
    if (GroupMode == 1) {
        columns = PanelColumns(groups);
        // Rounded up, so that a last row that is partly filled gets its space: 7 groups in three
        // columns take three rows.
        const int rows = (groups + columns - 1) / columns;
        H = baseheight / std::max(rows, 1);
        W = basewidth / columns;
    }

    // A free division draws densities (counts per unit of the variable): the axis is labelled
    // with them, up to the densest class.
    extended densest = 0;
    if (g.division == 1 && !Cumulative) {
        extended d = 0;
        const int k = std::min(Classes(), int(g.bounds.size()) - 1);
        auto density = [&](int64_t count, int i, extended total) {
            // A class without width or a column without cases counts as density 0 instead of
            // dividing by zero.
            const extended w = Bound(i + 1) - Bound(i);
            return w != 0 && total != 0 ? count / w / total : extended(0);
        };
        if (GroupMode <= 2 || !TotalColumn()) {
            for (int col = 0; col < groups; ++col) {
                const tfrekcolumn& column = Columns()[col];
                for (int i = 0; i < k; ++i)
                    d = std::max(d, density(column.counts[size_t(i)], i, Percent ? column.total : 1));
            }
        } else {
            for (int i = 0; i < k; ++i) d = std::max(d, density(TotalColumn()->counts[size_t(i)], i, 1));
        }
        // Empty classes give 1, because a value above 0 is also the mark, further on, that
        // densities are drawn.
        densest = d == 0 ? 1 : d;
    }

    YAxis.Percent = Percent;
    if (densest > 0)
        YAxis.MakeDensityLabels(c, Percent ? 100 * densest : densest);
    else
        YAxis.MakeLabels(c, g, Percent ? MaxPercent : extended(CountTop));
    if (GroupMode == 0) {
        // The single chart moves 10 pixels to the right and gives up that width. This has to
        // happen before XAxis.MakeLabels, which is handed both values.
        YAxis.AxisX += 10;
        YAxis.PlotLeft += 10;
        W -= 10;
    }
    XAxis.MakeLabels(YAxis.AxisX, W, H, g, c);
    // The horizontal axis decides where the plot ends at the bottom, so the height and the density
    // scale can be worked out only after its labels are made.
    YAxis.Bottom = XAxis.AxisYEnd;
    XAxis.PlotHeight = YAxis.Bottom - YAxis.Top;

    const bool bounds = HasClassBounds();
    if (bounds) {
        XAxis.MinValue = Bound(0);
        XAxis.MaxValue = Bound(Classes());
        if (g.variable->kind == KindInteger || g.variable->wholenumbers) {
            // Whole numbers get a strip from half below to half above, so both ends move by 0.5:
            // with bounds 1 and 11 the axis runs from 0.5 to 10.5, and the value 1 lies half a
            // unit inside it. The curve and the markers use these ends.
            XAxis.MinValue -= 0.5L;
            XAxis.MaxValue -= 0.5L;
        }
    }

    // Pixels per unit of density, negative because Top is the smaller row. With Top 20, Bottom 220
    // and a densest class of 0.05 it is -4000, so a density of 0.025 rises 100 pixels.
    if (densest > 0) XAxis.DensityScale = (YAxis.Top - YAxis.Bottom) / densest;

    const int m = lh / 4 + 2;
    switch (GroupMode) {
        case 0:
            YAxis.DrawAxis(c, 0, t, XAxis.Right, g);
            XAxis.DrawAxis(c, 0, t, true);
            // The background goes in as the bar colour; when it is clWhite, tekenstaven takes the
            // colours from the profile.
            tekenstaven(c, 0, t, Columns()[0], background, background);
            DrawVariableCaption(bitmap);
            break;
        case 1:
            for (int k = 0; k < groups; ++k) {
                // Panels fill row by row: with three columns, group 4 comes in the second row and
                // second column.
                const int r = k / columns, col = k % columns;
                const int px = col * W, py = r * H + t;
                c.Brush.Color = background;
                XAxis.DrawAxis(c, px, py, true);
                YAxis.DrawAxis(c, px, py, XAxis.Right + px, g);
                c.Brush.Color = SeriesPalette(k);
                c.Rectangle(px + YAxis.AxisX, py + 3, px + YAxis.AxisX + lh, py + 3 + lh);
                c.Brush.Color = background;
                c.TextOut(px + YAxis.AxisX + lh + 5, py + 3,
                          GroupName(dataset, k) + "(" + rtl::IntToStr(Columns()[k].total) + ")");
                tekenstaven(c, px, py, Columns()[k], SeriesPalette(k), background);
                // Panel k takes entry k of Statistics, and goes without markers when that entry is
                // missing or empty.
                if (size_t(k) < Statistics.size() && Statistics[size_t(k)].object)
                    DrawMarkers(c, *Statistics[size_t(k)].object, px, py, m, background);
            }
            DrawVariableCaption(bitmap);
            break;
        case 2:
            XAxis.DrawAxis(c, 0, t, true);
            YAxis.DrawAxis(c, 0, t, XAxis.Right, g);
            tekennaastelkaar(c, t);
            titelsgroepen(dataset, c, background, t);
            DrawVariableCaption(bitmap);
            break;
        default:
            XAxis.DrawAxis(c, 0, t, true);
            YAxis.DrawAxis(c, 0, t, XAxis.Right, g);
            if (IsBarChart) tekenstackedhistogram(c, t);
            else tekenstackedlijn(c, t);
            titelsgroepen(dataset, c, background, t);
            DrawVariableCaption(bitmap);
            break;
    }
    c.Brush.Color = background;

    // The curve and these markers belong to a single undivided column; panels have drawn their own
    // markers above.
    if (GroupMode != 0 || Divided(dataset)) return;
    if (Percent && Columns()[0].total == 0) return;  // nothing to take a share of
    DrawNormalCurve(c, t);
    if (!Statistics.empty() && Statistics[0].object) DrawMarkers(c, *Statistics[0].object, 0, t, m, background);
}

void tbarchart::DrawNormalCurve(tcanvas& c, int t)
{
    // HasClassBounds is needed here because Draw sets MinValue and MaxValue only when it holds.
    if (!Normal || Statistics.empty() || !Statistics[0].object || !HasClassBounds()) return;
    const tbesstat& s = *Statistics[0].object;
    // The curve needs a spread and a count to be drawn at all.
    if (!(s.sd > 0) || s.last < s.first) return;
    const extended sd = s.sd, mean = s.mean;
    const extended n = s.last - s.first + 1;
    const extended N = Columns()[0].total;
    const extended P = YAxis.Bottom - YAxis.Top;
    const extended w = Bound(1) - Bound(0);
    const extended y0 = YAxis.Bottom + t;
    const bool free = ShownGrouping()->division == 1;
    // Pixels per unit of f, negative so that the curve rises. f is 1 at the mean, so the scale
    // holds the peak: 100 cases, width 10, sd 10, CountTop 50 and 200 pixels give about -159.6,
    // which is 39.9 of 50 on the axis. A free division needs no class width, since its axis shows
    // densities.
    extended scale = 0;
    if (Percent) {
        if (N == 0) return;
        // For a cumulative curve f already runs up to MaxCount, so dividing by N turns it into a
        // share.
        if (Cumulative) scale = -P * 100 / (MaxPercent * N);
        else if (free) scale = n / SqrtTwoPi / sd * XAxis.DensityScale / N;
        else scale = -(n * w * 100 * P) / (SqrtTwoPi * sd * MaxPercent * N);
    } else {
        if (Cumulative) scale = -P / CountTop;
        else if (free) scale = n / SqrtTwoPi / sd * XAxis.DensityScale;
        else scale = -(n * w * P) / (SqrtTwoPi * sd * CountTop);
    }
    TPoint points[101];
    for (int k = 0; k <= 100; ++k) {
        // x walks over the pixels and v over the values in the same hundred steps, so each point
        // stands above its own value; 101 points include both ends.
        const extended x = extended(k) * (XAxis.Right - XAxis.Left) / 100 + XAxis.Left;
        const extended v = XAxis.MinValue + k * (XAxis.MaxValue - XAxis.MinValue) / 100;
        const extended z = (v - mean) / sd;
        const extended f = Cumulative ? NormalCdf(z) * MaxCount : std::exp(-z * z / 2);
        points[k] = {R(x), R(f * scale + y0)};
    }
    c.Polyline(points);
}

void tbarchart::DrawMarkers(tcanvas& c, const tbesstat& s, int px, int py, int m, TColor background)
{
    if ((!Mean && !Median) || !HasClassBounds() || s.last < s.first) return;
    const extended range = XAxis.MaxValue - XAxis.MinValue;
    // Guards the division in the conversion below, which maps a value linearly onto the axis: with
    // 0.5 to 10.5 on pixels 50 to 450, a mean of 5.5 comes at 250.
    if (!(range > 0)) return;
    auto at = [&](extended value) {
        return R((value - XAxis.MinValue) / range * (XAxis.Right - XAxis.Left) + XAxis.Left) + px;
    };
    const int a = XAxis.AxisY + py;
    // The caller's pen and brush are kept and put back at the end, though the pen returns black
    // and one pixel wide.
    const tpen pen = c.Pen;
    const tbrush brush = c.Brush;
    c.Pen.Width = 2;
    // The markers stand in the row of the axis labels: drawn open, a label under one stays
    // readable.
    c.Brush.Style = bsClear;
    c.Brush.Color = background;
    if (Mean) {
        const int x = at(s.mean);
        c.Pen.Color = clLime;
        // The tip points at the mean from just below the axis, and the body hangs under it, 2m
        // wide.
        const TPoint triangle[] = {{x, a + 2}, {x - m, a + 4 * m}, {x + m, a + 4 * m}};
        c.Polygon(triangle);
    }
    if (Median) {
        const int x = at(s.median);
        c.Pen.Color = clBlue;
        c.MoveTo(x, a + 2);
        c.LineTo(x, a + 4 * m);
        // The circle is centred on the line of the median, halfway along its length apart from two
        // pixels.
        c.Ellipse(x - m, a + m + 2, x + m, a + 3 * m + 2);
    }
    c.Pen = pen;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush = brush;
}

// With Percent the total must not be 0; the callers skip empty columns before they come here.
void tbarchart::FrequencyLabel(tcanvas& c, int32_t value, int32_t total, int left, int right, int top,
                               TColor background)
{
    std::string text;
    if (!Percent) text = rtl::IntToStr(value);
    else if (Cumulative) text = rtl::Format("%.1f ", {extended(value) / total * 100}) + "%";
    else text = rtl::Format("%.1f", {extended(value) / total * 100}) + "%";
    const int tw = c.TextWidth(text);
    // A label as wide as its bar or wider is left out, so that it cannot run into its neighbours.
    if (tw >= right - left) return;
    // Leaves the brush in the background colour, so a caller has to set its own colour again
    // before the next bar.
    c.Brush.Style = bsSolid;
    c.Brush.Color = background;
    c.TextOut((left + right - tw) / 2, top - XAxis.LineHeight, text);
}

void tbarchart::tekenstaven(tcanvas& c, int x, int y, const tfrekcolumn& column, TColor bar, TColor background)
{
    const tindeling& g = *ShownGrouping();
    const bool free = g.division == 1;
    // Negative, so that adding it to the axis row goes up. With 200 pixels for 50 percent it is
    // -4, and a class with 10 of 40 cases ends 100 pixels above the axis.
    const extended scale = extended(YAxis.Top - YAxis.Bottom) / (Percent ? MaxPercent : extended(CountTop));
    const int N = column.total;
    // The smallest of the three counts, so that no index below runs past the labels or the counts.
    const int k = std::min({XAxis.ClassCount, int(XAxis.Labels.size()), int(column.counts.size())});
    const tinstelobject& profile = ActiveProfile();
    c.Brush.Style = bsSolid;
    bool started = false;
    for (int i = 0; i < k; ++i) {
        const int left = XAxis.Labels[size_t(i)].left, right = XAxis.Labels[size_t(i)].right;
        const int64_t count = column.counts[size_t(i)], cumul = column.cumulative[size_t(i)];
        const extended width = Bound(i + 1) - Bound(i);
        int top = 0;
        if (Percent) {
            if (N == 0) continue;
            if (Cumulative) top = R(extended(cumul) / N * 100 * scale + XAxis.AxisY);
            else if (free) top = XAxis.AxisY + (width != 0 ? R(extended(count) / N / width * XAxis.DensityScale) : 0);
            else top = R(extended(count) / N * 100 * scale + XAxis.AxisY);
        } else {
            if (Cumulative) top = XAxis.AxisY - Scaled(cumul, XAxis.PlotHeight, CountTop);
            else if (free) top = XAxis.AxisY + (width != 0 ? R(extended(count) / width * XAxis.DensityScale) : 0);
            else top = XAxis.AxisY - Scaled(count, XAxis.PlotHeight, CountTop);
        }
        // Up to here top is a row within the panel; y moves it to the bitmap, as x does for the
        // columns.
        top += y;
        // A clWhite bar means that no colour was fixed: each class then gets its own palette
        // colour, starting over after the last, or all share the profile's colour.
        const TColor colour = bar != clWhite ? bar
                              : profile.showallcolor ? SeriesPalette(i % SeriesPaletteSize)
                                                     : TColor(profile.clkleur);
        const int base = y + XAxis.AxisY;
        if (IsBarChart) {
            c.Brush.Color = colour;
            if (XAxis.Centred) {
                // Centred classes stand apart: a tenth of the width is left free on both sides, 4
                // pixels for a class 40 wide.
                const int gap = int(rtl::Trunc(0.1L * (right - left)));
                c.Rectangle(x + left + gap, top, x + right - gap, base);
            } else {
                // A rectangle leaves its right edge out: one pixel more meets the next bar.
                c.Rectangle(x + left + 1, top, x + right + 1, base);
            }
            FrequencyLabel(c, int32_t(Cumulative ? cumul : count), N, x + left, x + right, top, background);
        } else {
            c.Brush.Color = bar;
            int px = x + (left + right) / 2;
            // A cumulative point stands at the right edge of its class, where all its cases have
            // been counted, and the line begins at zero on the left edge of the first class.
            if (Cumulative) {
                px = x + right;
                if (!started) {
                    c.MoveTo(x + left, base);
                    Dot(c, x + left, base);
                    c.MoveTo(x + left, base);
                }
            } else if (!started) {
                c.MoveTo(px, top);
            }
            c.LineTo(px, top);
            Dot(c, px, top);
            // Back to the point after its dot, so that the next line starts from there.
            c.MoveTo(px, top);
            started = true;
        }
    }
    c.Brush.Color = background;
}

void tbarchart::tekennaastelkaar(tcanvas& c, int t)
{
    const int b = XAxis.AxisY + t;
    const int G = Groups();
    const int k = std::min(XAxis.ClassCount, int(XAxis.Labels.size()));
    c.Brush.Style = bsSolid;
    for (int gi = 0; gi < G; ++gi) {
        const tfrekcolumn& column = Columns()[gi];
        const int N = column.total;
        // Each group starts its line on the axis at the left end, whether cumulative or not; the
        // dot there is drawn just for a cumulative one.
        TPoint prev{XAxis.Left, b};
        c.Pen.Color = SeriesPalette(gi);
        c.Brush.Color = SeriesPalette(gi);
        if (!IsBarChart && Cumulative) Dot(c, prev.X, prev.Y);
        for (int i = 0; i < std::min(k, int(column.counts.size())); ++i) {
            const int left = XAxis.Labels[size_t(i)].left, right = XAxis.Labels[size_t(i)].right;
            const int64_t value = Value(column, i, Cumulative);
            int top = 0;
            if (Percent) {
                if (N == 0) continue;
                // MaxPercent is 100 for cumulative charts, so the share fills the plot height
                // directly and the other case alone needs the division.
                top = Cumulative ? b - R(extended(value) / N * XAxis.PlotHeight)
                                 : b - R(extended(value) / N * XAxis.PlotHeight * 100 / MaxPercent);
            } else {
                top = b - Scaled(value, XAxis.PlotHeight, CountTop);
            }
            const int q = right - left - 2;
            // Multiplying before dividing makes neighbouring bars share an edge and the last one
            // end exactly at q: a class 62 wide has q = 60, and three groups get 0 to 20, 20 to 40
            // and 40 to 60.
            const int x1 = left + gi * q / G, x2 = left + (gi + 1) * q / G;
            if (IsBarChart) {
                c.Pen.Color = clBlack;
                // Set for every bar, because FrequencyLabel has changed the brush after the
                // previous one.
                c.Brush.Color = SeriesPalette(gi);
                c.Rectangle(x1, top, x2, b);
                FrequencyLabel(c, int32_t(value), N, x1, x2, top, clWhite);
            } else {
                const TPoint point{Cumulative ? right : (left + right) / 2, top};
                c.Pen.Color = SeriesPalette(gi);
                c.Brush.Color = SeriesPalette(gi);
                c.MoveTo(prev.X, prev.Y);
                c.LineTo(point.X, point.Y);
                Dot(c, point.X, point.Y);
                prev = point;
            }
        }
    }
    // Black again, so that the boxes of the group titles, drawn next, get a black outline.
    c.Pen.Color = clBlack;
}

// Height in pixels of group g within the stack of class i, as a positive number, or -1 when the
// class has no share to show.
int tbarchart::StackHeight(int g, int i) const
{
    const tfrekcolumn& column = Columns()[g];
    const int64_t count = column.counts[size_t(i)];
    if (Percent) {
        const int64_t total = TotalColumn() ? Value(*TotalColumn(), i, Cumulative) : 0;
        // A class without cases in any group has no shares to stack.
        if (total == 0) return -1;
        // The share is of the class, not of the group, so a full stack reaches the top: 3 of 12
        // cases on 200 pixels give 50.
        return R(extended(Value(column, i, Cumulative)) / total * XAxis.PlotHeight);
    }
    if (Cumulative) return Scaled(column.cumulative[size_t(i)], XAxis.PlotHeight, CountTop);
    if (ShownGrouping()->division == 1) {
        const extended w = Bound(i + 1) - Bound(i);
        // DensityScale is negative, and the minus sign turns it into a height.
        return w != 0 ? R(extended(count) / w * -XAxis.DensityScale) : 0;
    }
    return Scaled(count, XAxis.PlotHeight, CountTop);
}

void tbarchart::tekenstackedhistogram(tcanvas& c, int t)
{
    const int k = std::min(XAxis.ClassCount, int(XAxis.Labels.size()));
    c.Brush.Style = bsSolid;
    for (int i = 0; i < std::min(k, Classes()); ++i) {
        const int left = XAxis.Labels[size_t(i)].left, right = XAxis.Labels[size_t(i)].right;
        int level = XAxis.AxisY + t;
        for (int g = 0; g < Groups(); ++g) {
            const int h = StackHeight(g, i);
            // -1 depends on the total of the class and so holds for its other groups as well; the
            // whole class stays empty.
            if (h < 0) break;
            c.Brush.Color = SeriesPalette(g);
            c.Rectangle(left + 1, level - h, right - 1, level);
            // The next group stands on top of this one.
            level -= h;
        }
    }
}

void tbarchart::tekenstackedlijn(tcanvas& c, int t)
{
    const int k = std::min({XAxis.ClassCount, int(XAxis.Labels.size()), Classes()});
    const int G = Groups();
    const int base = XAxis.AxisY + t;
    // Entry 0 is the axis and entry g + 1 the top of group g, so group g fills the band between
    // entries g and g + 1. Both start on the axis, which lets a cumulative chart rise from zero.
    std::vector<int> previous(size_t(G) + 1, base), current(size_t(G) + 1, base);
    int prevx = k > 0 ? XAxis.Labels[0].left : 0;
    c.Brush.Style = bsSolid;
    for (int i = 0; i < k; ++i) {
        const int left = XAxis.Labels[size_t(i)].left, right = XAxis.Labels[size_t(i)].right;
        current[0] = base;
        // A class without shares gives -1, taken here as height 0, so the bands shrink to the axis
        // instead of stopping.
        for (int g = 0; g < G; ++g) current[size_t(g) + 1] = current[size_t(g)] - std::max(StackHeight(g, i), 0);
        const int x = Cumulative ? right : (left + right) / 2;
        const int from = Cumulative ? left : prevx;
        // A band needs a class on both sides. The first class of a chart that is not cumulative
        // just stores its levels, while a cumulative one already has a band from its left to its
        // right edge.
        if (Cumulative || i > 0) {
            for (int g = 0; g < G; ++g) {
                c.Brush.Color = SeriesPalette(g);
                c.Pen.Color = SeriesPalette(g);
                // The corners go round the band, up the left side and down the right; another
                // order would make the outline cross itself.
                const TPoint band[] = {{from, previous[size_t(g)]}, {from, previous[size_t(g) + 1]},
                                       {x, current[size_t(g) + 1]}, {x, current[size_t(g)]}};
                c.Polygon(band);
            }
        }
        previous = current;
        prevx = x;
    }
    c.Pen.Color = clBlack;
}

void tbarchart::titelsgroepen(const tsetup& dataset, tcanvas& c, TColor background, int y)
{
    const int lh = XAxis.LineHeight;
    int x = YAxis.AxisX + 10;
    for (int g = 0; g < Groups(); ++g) {
        const std::string name = GroupName(dataset, g);
        c.Brush.Style = bsSolid;
        c.Brush.Color = SeriesPalette(g);
        c.Rectangle(x, y, x + lh, y + lh);
        c.Brush.Color = background;
        c.TextOut(x + lh + 5, y, name);
        // Moves past the box and the name, and leaves 25 pixels before the next box, since 5 of
        // the 30 stand between box and name.
        x += lh + c.TextWidth(name) + 30;
    }
}

void tbarchart::DrawVariableCaption(tbitmap& bitmap)
{
    // Without a grouping there is no variable to name, and the caption is left out.
    const tvariabele* v = Grouping() ? ShownGrouping()->variable : nullptr;
    if (!v) return;
    tcanvas& c = bitmap.Canvas();
    const std::string description = VariableDescription(*v);
    const int size = c.Font.Size;
    c.Font.Size = size * 2;
    const int th = c.TextHeight(v->name);
    // th is measured at the doubled font size, so half of it is about one line of the description,
    // for which the name moves up. With th = 32 the name starts 58 pixels above the bottom edge,
    // or 37 without a description.
    const int y = description.empty() ? bitmap.Height() - th - 5 : bitmap.Height() - th * 3 / 2 - 10;
    c.TextOut((bitmap.Width() - c.TextWidth(v->name)) / 2, y, v->name);
    // The normal size has to be back before the description is measured and drawn, and for
    // whatever is drawn later on this canvas.
    c.Font.Size = size;
    if (!description.empty())
        c.TextOut((bitmap.Width() - c.TextWidth(description)) / 2, bitmap.Height() - c.TextHeight(description) - 5,
                  description);
}

}  // namespace stats
