/*
 * Draws a dot plot of one variable, as one picture or a panel per group, with optional box plots
 * and movable separators that count the values on either side. maakuitvoer stores each case's
 * value and the statistics; prepareform then lays out the panels, scales the axis, places and
 * stacks the dots, and draws. Axis is shared working state: it is moved to a panel before that
 * panel is drawn or tested for a mouse hit. The mouse methods change separators or the selected
 * case without drawing; the picture follows at the next drawing, where DrawSeparators recounts
 * what was moved.
 */
#include "stats/charts/dotplot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/draw/drawing.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace canvas;

// ---------------------------------------------------------------------------------- stacking
namespace {

// The height of a dot's centre above the centre of the dot it rests on, for two touching circles
// whose centres lie dx apart sideways: r = 5 and dx = 6 give sqrt(100 - 36) = 8. The size of dx
// must be below 2r, which holds for the pairs StackDotPlot forms. The products are 64-bit so that
// large radii do not overflow.
int32_t RestHeight(int32_t r, int32_t dx)
{
    return int32_t(rtl::Round(std::sqrt(extended(4 * int64_t(r) * r - int64_t(dx) * dx))));
}

}  // namespace

// The rounds as the plot defines them give the same heights as this, which keeps per waiting
// dot the outcome of its walk over the placed dots (its height and the highest point on the
// way) and extends it when a later dot of the list is placed; only a dot placed before the end
// of a walk makes it start again. Rounds in which nothing could be placed are skipped.
int32_t StackDotPlot(std::span<tstackdot> dots, int32_t radius)
{
    const int32_t r = std::max<int32_t>(1, radius);
    const int64_t reach = 2 * int64_t(r);
    const int n = int(dots.size());
    for (tstackdot& d : dots) {
        d.placed = false;
        d.height = 0;
    }

    // Each dot's neighbours: the other dots of its group that it touches, in list order.
    std::vector<int> order(dots.size());
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    // Sorted by group and x, a dot's neighbours follow it directly, so the scan below can stop at
    // the first one out of reach. The index breaks ties, which keeps the order total.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const tstackdot &p = dots[size_t(a)], &q = dots[size_t(b)];
        return p.group != q.group ? p.group < q.group : (p.x != q.x ? p.x < q.x : a < b);
    });
    std::vector<std::vector<int>> touching(dots.size());
    for (size_t a = 0; a < order.size(); ++a) {
        const tstackdot& p = dots[size_t(order[a])];
        for (size_t b = a + 1; b < order.size(); ++b) {
            const tstackdot& q = dots[size_t(order[b])];
            if (q.group != p.group || int64_t(q.x) - p.x >= reach) break;
            touching[size_t(order[a])].push_back(order[b]);
            touching[size_t(order[b])].push_back(order[a]);
        }
    }
    // Back to list order: the walks below and their last marks depend on it, and heights differ
    // with the order in which dots are met.
    for (std::vector<int>& t : touching) std::sort(t.begin(), t.end());

    // On the axis: every dot that no earlier placed dot of its group touches.
    for (int i = 0; i < n; ++i) {
        bool free = true;
        for (int j : touching[size_t(i)]) {
            if (j >= i) break;
            if (dots[size_t(j)].placed) {
                free = false;
                break;
            }
        }
        if (free) {
            dots[size_t(i)].placed = true;
            dots[size_t(i)].height = r;
        }
    }

    std::vector<int32_t> height(size_t(n), 0), peak(size_t(n), 0);
    std::vector<int> last(size_t(n), -1);
    std::vector<char> known(size_t(n), 0);
    // Takes placed dot j into the walk of dot i. A dot whose centre lies r or more below the
    // current height is passed by; otherwise i comes to rest on it. With r = 5, height 5 and a dot
    // at height 5 six pixels aside, the height becomes 5 + 8 = 13. It can also fall: r = 10,
    // height 30 and a dot at 21 with dx = 19 give 21 + 6 = 27, which is why the peak is kept
    // apart.
    auto rise = [&](int i, int j) {
        const tstackdot& q = dots[size_t(j)];
        if (q.height > height[size_t(i)] - r) {
            height[size_t(i)] = q.height + RestHeight(r, dots[size_t(i)].x - q.x);
            peak[size_t(i)] = std::max(peak[size_t(i)], height[size_t(i)]);
        }
        last[size_t(i)] = j;
    };
    auto walk = [&](int i) {
        height[size_t(i)] = peak[size_t(i)] = r;
        last[size_t(i)] = -1;
        for (int j : touching[size_t(i)])
            if (dots[size_t(j)].placed) rise(i, j);
        known[size_t(i)] = 1;
    };

    int32_t maxheight = r;
    int64_t limit = r;
    for (;;) {
        limit += r;
        bool waiting = false, placedany = false;
        for (int i = 0; i < n; ++i) {
            tstackdot& d = dots[size_t(i)];
            if (d.placed) continue;
            if (!known[size_t(i)]) walk(i);
            // The peak decides, not the final height: a dot waits if it passed above the limit on
            // its way, even when it would end lower.
            if (peak[size_t(i)] > limit) {
                waiting = true;
                continue;
            }
            d.placed = true;
            d.height = height[size_t(i)];
            maxheight = std::max(maxheight, d.height);
            placedany = true;
            // The new dot changes the walks of its waiting neighbours. If its index is past the
            // last dot met, the walk is simply extended; otherwise it belongs in the middle, and
            // the walk is made again when that neighbour is next visited.
            for (int k : touching[size_t(i)]) {
                if (dots[size_t(k)].placed || !known[size_t(k)]) continue;
                if (i > last[size_t(k)])
                    rise(k, i);  // the new dot comes last in that walk
                else
                    known[size_t(k)] = 0;
            }
        }
        if (!waiting) break;
        if (!placedany) {
            // Jumps over empty rounds: with r = 5 and a lowest peak of 23 the limit becomes 27 / 5
            // * 5 - 5 = 20, and the next round raises it to 25. The peaks of all waiting dots are
            // up to date here, since nothing was placed in this round.
            int64_t lowest = std::numeric_limits<int64_t>::max();
            for (int i = 0; i < n; ++i)
                if (!dots[size_t(i)].placed) lowest = std::min<int64_t>(lowest, peak[size_t(i)]);
            // The next round is the first whose limit reaches the lowest waiting peak.
            limit = std::max(limit, (lowest + r - 1) / r * r - r);
        }
    }
    return maxheight;
}

// ---------------------------------------------------------------------------------- the plot
namespace {

bool Divided(const tsetup& ds) { return ds.grouped && ds.firstgrouping != nullptr; }
bool TwoGroupings(const tsetup& ds) { return Divided(ds) && ds.secondgrouping != nullptr; }

int32_t GroupCountOf(const tsetup& ds)
{
    if (!Divided(ds)) return 1;
    return std::max(0, ds.firstclasscount) * (ds.secondgrouping ? std::max(0, ds.secondclasscount) : 1);
}

// The panel columns for n groups.
int32_t ColumnsFor(int32_t n)
{
    if (n == 2 || n == 3) return 1;
    if (n == 4) return 2;
    if (n >= 5 && n <= 9) return 3;
    if (n >= 10 && n <= 16) return 4;
    return 5;
}

void DotplotLine(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Cross(tcanvas& c, int x, int m)
{
    DotplotLine(c, x - 5, m - 5, x + 5, m + 5);
    DotplotLine(c, x + 5, m - 5, x - 5, m + 5);
}

}  // namespace

tdotplot::tdotplot()
{
    Axis.horizontal = true;
    Axis.tickcount = 5;
    Separators.push_back(std::make_unique<tdotseparator>());
}

tdotplot::~tdotplot() = default;

bool tdotplot::ShowsGroups(const tsetup& ds) const { return PerGroup && Divided(ds); }

// Puts the value to plot in every case's work value, with MissingReal for cases that get no dot,
// and collects the statistics for the box plots. PlaceDots reads those work values and AxisRange
// the variable's summary, so this has to run before prepareform whenever the data, the selection,
// the variable or the division changes.
void tdotplot::maakuitvoer(tsetup& ds)
{
    const bool divided = Divided(ds), two = TwoGroupings(ds);
    for (const auto& item : ds.cases->Items()) {
        tpersoon& c = *item;
        extended v = MissingReal;
        bool has = Variable && c.selected() && GetCaseValue(ds, *Variable, c, v);
        // A case outside every class of a division has no group, and so no dot.
        if (has && divided) {
            has = c.firstclass() >= 0 && c.firstclass() < ds.firstclasscount;
            if (two) has = has && c.secondclass() >= 0 && c.secondclass() < ds.secondclasscount;
        }
        c.setworkvalue(has ? v : MissingReal);
    }
    if (!Variable) {
        Statistics.clear();
        StatValues.clear();
        return;
    }
    UpdateVariableSummary(ds, *Variable);
    const std::vector<const tvariabele*> chosen{Variable};
    extended minimum = 0, maximum = 0;
    if (ShowsGroups(ds)) {
        CollectStatistics(ds, Statistics, chosen, Variable, minimum, maximum, StatValues);
        return;
    }
    // One record over every value: the division is set aside for the call.
    const bool grouped = ds.grouped;
    ds.grouped = false;
    CollectStatistics(ds, Statistics, chosen, Variable, minimum, maximum, StatValues);
    ds.grouped = grouped;
    if (grouped) {
        // CollectStatistics ran as if there were no division, so the group results are marked
        // stale and computed again for the restored one.
        ds.firststatsvalid = false;
        ds.firstclassesvalid = false;
        ds.secondstatsvalid = false;
        ds.secondclassesvalid = false;
        ComputeGroupStatistics(ds);
        ComputeSubgroupStatistics(ds);
    }
}

// Starts the separators afresh: one for the whole plot, or one per group in panel order, so with
// three second classes k = 5 is first class 1 and second class 2.
void tdotplot::schoneschuiven(const tsetup& ds)
{
    Separators.clear();
    ActiveSeparator = LastHitSeparator = nullptr;
    if (!ShowsGroups(ds)) {
        Separators.push_back(std::make_unique<tdotseparator>());
        return;
    }
    const int32_t n = GroupCountOf(ds);
    const int32_t m = std::max(1, ds.secondclasscount);
    for (int32_t k = 0; k < n; ++k) {
        auto s = std::make_unique<tdotseparator>();
        s->FirstClass = TwoGroupings(ds) ? k / m : k;
        s->SecondClass = TwoGroupings(ds) ? k % m : 0;
        Separators.push_back(std::move(s));
    }
}

// Maps a value to a pixel on the axis in its present place: with x1 = 40, x2 = 440 and a range of
// 0 to 10, 2.5 lands on 140. Without a range everything falls on x1.
int32_t tdotplot::XOf(extended v) const
{
    const extended range = Axis.maximum - Axis.minimum;
    if (!(range > 0)) return Axis.x1;
    return ClampToPixel(Axis.x1 + (v - Axis.minimum) * (Axis.x2 - Axis.x1) / range);
}

extended tdotplot::PositionOf(int32_t x) const
{
    const int32_t length = Axis.x2 - Axis.x1;
    return length == 0 ? 0 : extended(x - Axis.x1) / length;
}

bool tdotplot::InPanel(const tdotcase& d, int32_t c1, int32_t c2) const
{
    return c1 == OnePlot || (d.c1 == c1 && d.c2 == c2);
}

// Sets the sizes that everything later builds on: line height, panel grid and the axis of the
// first panel. The canvas must already have the background brush, which the fill uses, and the
// font has to be set before its metrics are read.
void tdotplot::Layout(tsetup& ds, tbitmap& bitmap)
{
    bitmap.SetSize(std::max(1, Geometry.width), std::max(1, Geometry.height));
    tcanvas& c = bitmap.Canvas();
    c.Font = ChartFont();
    const TTextMetric m = c.GetTextMetrics();
    const int32_t lh = m.tmHeight + m.tmExternalLeading;
    lineheight_ = lh;
    Axis.textheight = lh;
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    DrawTextOnBitmap(bitmap, Title, TitleHeight);
    PanelColumns = 1;
    PanelRows = 1;
    SecondClassCount = TwoGroupings(ds) ? std::max(1, ds.secondclasscount) : 1;
    const int32_t h = bitmap.Height();
    if (!ShowsGroups(ds)) {
        PanelHeight = h - 2 * lh - TitleHeight;
        PanelWidth = Geometry.rightedge - Geometry.groupboxwidth - 10;
    } else {
        const int32_t n = GroupCountOf(ds);
        // A division without classes still shows one (empty) panel.
        PanelColumns = n == 0 ? 1 : ColumnsFor(n);
        // Rounded up: seven groups in three columns take (7 + 2) / 3 = 3 rows.
        PanelRows = std::max(1, (n + PanelColumns - 1) / PanelColumns);
        PanelHeight = (h - 3 * lh - TitleHeight) / PanelRows;
        PanelWidth = (Geometry.rightedge - Geometry.groupboxwidth) / PanelColumns;
    }
    AxisLeft = 40;
    AxisRight = PanelWidth - 20;
    Axis.x1 = AxisLeft;
    Axis.x2 = AxisRight;
    Axis.y1 = Axis.y2 = PanelHeight - 5 * lh + TitleHeight;
}

void tdotplot::AxisRange(tsetup&)
{
    Axis.tickcount = 5;
    Axis.horizontal = true;
    extended low = 0, high = 1;
    int decimals = 0;
    if (Variable && Variable->valuecount > 0) {
        low = VariableMinimum(*Variable);
        high = VariableMaximum(*Variable);
        decimals = Variable->decimals;
    }
    extended start = 0, second = 1;
    int count = 5;
    ChooseAxisScale(decimals, low, high, start, second, count);
    const extended step = second - start;
    const bool whole = Variable && (IsIntegerKind(Variable->kind) || Variable->kind == KindAnswerSet);
    // The older edition keeps the rounded scale for whole numbers too.
    if (whole && step <= 1 && !Edition().classicdotplot) {
        // One tick per whole number, with half a unit of room at both ends: start 1 and a highest
        // value of 6 give an axis from 0.5 to 6.5, so the outer stacks do not sit on its ends.
        Axis.fixedticks = false;
        Axis.minimum = start - 0.5L;
        Axis.maximum = high + 0.5L;
        Axis.firsttick = start;
        Axis.tickstep = 1;
    } else {
        Axis.fixedticks = true;
        Axis.tickcount = std::max(1, count);
        Axis.minimum = start;
        Axis.maximum = start + Axis.tickcount * step;
    }
    // Every value maps into the range; a range of nothing would divide by zero.
    if (!(Axis.maximum > Axis.minimum)) Axis.maximum = Axis.minimum + 1;
}

void tdotplot::PlaceDots(tsetup& ds)
{
    const bool divided = Divided(ds), two = TwoGroupings(ds);
    const extended range = Axis.maximum - Axis.minimum;
    const int32_t length = Axis.x2 - Axis.x1;
    ValueCount = 0;
    dots_.clear();
    int32_t index = 0;
    for (const auto& item : ds.cases->Items()) {
        tpersoon& c = *item;
        c.setmark(false);
        const extended v = c.workvalue();
        if (v != MissingReal) {
            ++ValueCount;
            tdotcase d{index, v, -1, -1, 0, 0, 0, false};
            // An offset from the left end of the axis, not a bitmap position, so the same number
            // serves in every panel.
            d.x = ClampToPixel((v - Axis.minimum) / range * length);
            c.setdotoffset(d.x);
            if (divided) {
                d.c1 = c.firstclass();
                d.c2 = two ? c.secondclass() : 0;
                // The same number as the panel's k in DrawPicture and the index in Statistics:
                // first class 1 and second class 2 with three second classes make 5.
                d.group = two ? SecondClassCount * d.c1 + d.c2 : d.c1;
                c.setgroupindex(d.group);
            }
            dots_.push_back(d);
        }
        // Counted for cases without a value too: Stack and SelectedCase use it as the place in the
        // case list.
        ++index;
    }
}

// Stacks the dots, or reuses the last result when radius, x offsets and groups are unchanged.
// Without panels all dots count as one group and stack together, whatever their class.
void tdotplot::Stack(tsetup& ds)
{
    const int32_t r = std::max(1, Radius);
    // With dots off or too many, heights stay 0 and placed stays false as PlaceDots left them.
    // Turning the dots on therefore needs prepareform, not only drawdotplot.
    if (!View.dots || ValueCount > MaxPoints) {
        HeightScale = 1;
        return;
    }
    const bool groups = ShowsGroups(ds);
    bool same = stackedradius_ == r && stacked_.size() == dots_.size();
    for (size_t i = 0; same && i < dots_.size(); ++i)
        same = stacked_[i].x == dots_[i].x && stacked_[i].group == (groups ? dots_[i].group : 0);
    if (!same) {
        stacked_.resize(dots_.size());
        for (size_t i = 0; i < dots_.size(); ++i) stacked_[i] = {dots_[i].x, groups ? dots_[i].group : 0, 0, false};
        stackedmax_ = StackDotPlot(stacked_, r);
        stackedradius_ = r;
        ++stackcount_;
    }
    MaxHeight = stackedmax_;
    const auto& cases = ds.cases->Items();
    for (size_t i = 0; i < dots_.size(); ++i) {
        dots_[i].height = stacked_[i].height;
        dots_[i].placed = stacked_[i].placed;
        tpersoon& c = *cases[size_t(dots_[i].index)];
        c.setdotheight(dots_[i].height);
        c.setmark(dots_[i].placed);
    }
    // Shrinks the drawn heights to fit the panel: with PanelHeight 300, a line height of 16 and a
    // highest stack of 440 there is room for 220, so the scale is 0.5. The dots keep their size
    // and then overlap.
    const extended room = extended(PanelHeight - 5 * lineheight_) / std::max(1, MaxHeight);
    // A panel without room for stacks draws every dot on the axis.
    HeightScale = room < 1 ? std::max<extended>(0, room) : 1;
}

// The order matters: Layout fixes the axis ends and panel height, AxisRange the value range,
// PlaceDots turns both into offsets, and Stack needs those offsets. The brush comes first because
// Layout fills the background with it.
void tdotplot::prepareform(tsetup& ds, tbitmap& bitmap, TColor colour)
{
    bitmap.Canvas().Brush.Color = colour;
    bitmap.Canvas().Brush.Style = bsSolid;
    Layout(ds, bitmap);
    AxisRange(ds);
    PlaceDots(ds);
    Stack(ds);
    drawdotplot(ds, bitmap, colour);
}

void tdotplot::PanelAxis(const tsetup&, int32_t row, int32_t column)
{
    Axis.x1 = 40 + column * PanelWidth;
    Axis.x2 = AxisRight + column * PanelWidth;
    Axis.y1 = Axis.y2 = (row + 1) * PanelHeight + TitleHeight - 3 * Axis.textheight;
}

void tdotplot::DrawAxisOf(tsetup&, tcanvas& c, const std::string& name)
{
    if (Variable && Variable->kind == KindLabels && Variable->showlabels) {
        DrawLabelAxis(Axis, c, *Variable);
        if (!name.empty() && !Edition().classicdotplot) c.TextOut(Axis.x2 - c.TextWidth(name), Axis.y1 + c.TextHeight("h") + 5, name);
    } else {
        DrawAxisText(Axis, c, true, true, name);
    }
}

// Draws from the dots and stacks as they stand, without laying out again. The record in drawn_ is
// emptied first and filled at the end, with the canvas stamp of the finished picture, so that
// RedrawSelection can tell whether the bitmap still holds it.
void tdotplot::drawdotplot(tsetup& ds, tbitmap& bitmap, TColor colour)
{
    drawn_ = {};
    bitmap.SetSize(std::max(1, Geometry.width), std::max(1, Geometry.height));
    dotrects_.assign(dots_.size(), TRect{});
    DrawPicture(ds, bitmap, colour);
    drawn_ = {&ds, size_t(ds.cases->Count()), bitmap.Width(), bitmap.Height(), colour, bitmap.Canvas().Stamp()};
}

// Repaints only the surroundings of the dot that lost the selection and the one that got it. False
// means nothing was drawn, either because the selection did not change or because the recorded
// drawing no longer matches; in the latter case a full drawdotplot is needed.
bool tdotplot::RedrawSelection(tsetup& ds, tbitmap& bitmap, int32_t previous)
{
    if (previous == SelectedCase || drawn_.ds != &ds || drawn_.cases != size_t(ds.cases->Count()) ||
        drawn_.width != bitmap.Width() || drawn_.height != bitmap.Height() ||
        drawn_.stamp != bitmap.Canvas().Stamp() || dotrects_.size() != dots_.size())
        return false;
    tcanvas& c = bitmap.Canvas();
    for (size_t i = 0; i < dots_.size(); ++i) {
        if (dots_[i].index != previous && dots_[i].index != SelectedCase) continue;
        const TRect r = dotrects_[i];
        if (r.Right <= r.Left) continue;  // not drawn
        c.SetClipRect(r);
        // tekendots skips the dots outside this rectangle. The pointer is to a local and must be
        // cleared before the next turn.
        dotclip_ = &r;
        DrawPicture(ds, bitmap, drawn_.colour);
        dotclip_ = nullptr;
        c.ResetClip();
    }
    drawn_.stamp = c.Stamp();
    return true;
}

void tdotplot::DrawPicture(tsetup& ds, tbitmap& bitmap, TColor colour)
{
    tcanvas& c = bitmap.Canvas();
    c.Brush = tbrush{colour, bsSolid};
    c.Pen = tpen{};
    c.Font = ChartFont();
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    DrawTextOnBitmap(bitmap, Title, TitleHeight);
    if (ValueCount > MaxPoints) {
        c.TextOut(100, 100, rtl::Format("Too many points, maximum %d", {MaxPoints}));
        return;
    }
    // Every picture starts from the layout's line height, so a redraw lays the panels out as
    // the first drawing did.
    Axis.textheight = lineheight_;
    if (!ShowsGroups(ds)) {
        Axis.x1 = AxisLeft;
        Axis.x2 = AxisRight;
        Axis.y1 = Axis.y2 = PanelHeight - 5 * lineheight_ + TitleHeight;
        if (Divided(ds)) titelsgroepen(ds, c);
        DrawAxisOf(ds, c, "");
        tekendots(ds, c, -1, -1, 30);
    } else {
        const int32_t n = GroupCountOf(ds);
        const bool two = TwoGroupings(ds);
        for (int32_t row = 0; row < PanelRows; ++row)
            for (int32_t column = 0; column < PanelColumns; ++column) {
                const int32_t k = row * PanelColumns + column;
                if (k >= std::max(1, n)) continue;
                PanelAxis(ds, row, column);
                if (n == 0) {
                    // The one panel of a division without classes: its axis only.
                    DrawAxisOf(ds, c, "");
                    continue;
                }
                const int32_t c1 = two ? k / SecondClassCount : k;
                const int32_t c2 = two ? k % SecondClassCount : 0;
                DrawAxisOf(ds, c, GroupTitle(ds, k));
                tekendots(ds, c, c1, c2, row * PanelHeight + 20);
            }
    }
    DrawDotPlotCaption(bitmap);
}

void tdotplot::titelsgroepen(const tsetup& ds, tcanvas& c)
{
    const TBrushStyle style = c.Brush.Style;
    const TColor background = c.Brush.Color;
    const int32_t side = Axis.textheight;
    const int32_t y = TitleHeight;
    int32_t x = Axis.x1 + 10;
    const int32_t n = GroupCountOf(ds);
    for (int32_t k = 0; k < n; ++k) {
        c.Brush.Color = SeriesPalette(k);
        if (TwoGroupings(ds))
            c.Rectangle(x, y, x + side, y + side);
        else
            c.Ellipse(x, y, x + side, y + side);
        x += side + 5;
        const std::string name = GroupTitle(ds, k);
        c.Brush.Color = background;
        c.TextOut(x, y, name);
        x += c.TextWidth(name) + 30;
    }
    c.Brush.Style = style;
}

void tdotplot::tekendots(tsetup& ds, tcanvas& c, int32_t c1, int32_t c2, int32_t top)
{
    const TColor background = c.Brush.Color;
    // The box plot comes first and the separators last, so the dots lie over the one and under the
    // other.
    if (View.boxplot) {
        if (c1 == OnePlot) {
            if (!Statistics.empty() && Statistics[0].object && Statistics[0].object->values)
                tekenboxplot(c, *Statistics[0].object->values, *Statistics[0].object);
        } else {
            const int32_t k = TwoGroupings(ds) ? SecondClassCount * c1 + c2 : c1;
            if (k >= 0 && size_t(k) < Statistics.size() && Statistics[size_t(k)].object)
                tekenboxplot(c, StatValues, *Statistics[size_t(k)].object);
        }
    }
    if (View.dots) {
        const int32_t r = std::max(1, Radius);
        const bool divided = Divided(ds);
        c.Pen.Color = clBlack;
        c.Brush.Style = bsSolid;
        for (const tdotcase& d : dots_) {
            if (!InPanel(d, c1, c2)) continue;
            const int32_t x = Axis.x1 + d.x;
            const int32_t y = Axis.y1 - ClampToPixel(d.height * HeightScale);
            // The widest ring (a selected dot's) with a pixel to spare: what a dot can touch.
            const TRect reach{x - r - 3, y - r - 3, x + r + 3, y + r + 3};
            const size_t at = size_t(&d - dots_.data());
            if (!dotclip_) {
                dotrects_[at] = reach;
            } else if (reach.Right <= dotclip_->Left || dotclip_->Right <= reach.Left ||
                       reach.Bottom <= dotclip_->Top || dotclip_->Bottom <= reach.Top) {
                continue;
            }
            c.Brush.Color = divided ? SeriesPalette(d.group) : clGreen;
            c.Pen.Width = d.index == SelectedCase ? 3 : 1;
            c.Ellipse(x - r, y - r, x + r, y + r);
        }
        c.Pen.Width = 1;
    }
    c.Brush.Color = background;
    if (View.separators) DrawSeparators(ds, c, c1, c2, top);
}

// Draws the box plot of the values from s.first to s.last, both included. They must be in
// ascending order, because the whiskers are found by walking inwards from either end. An empty or
// impossible range draws nothing.
void tdotplot::tekenboxplot(tcanvas& c, const tvaluelist& values, const tbesstat& s)
{
    const int32_t f = s.first, l = s.last;
    if (l < f || f < 0 || size_t(l) >= values.size()) return;
    const int32_t h = Axis.textheight;
    const int32_t top = Axis.y2 - 4 * h;
    const int32_t mid = top + (3 * h) / 2;
    const extended q1 = s.lowerquartile, q3 = s.upperquartile, median = s.median;
    auto at = [&](int32_t i) { return values[size_t(i)].value; };
    const TColor background = c.Brush.Color;
    c.Pen = tpen{};
    if (l - f < 4) {
        // Too few values for a box: each value a cross.
        for (int32_t i = f; i <= l; ++i) Cross(c, XOf(at(i)), mid);
        return;
    }
    // With outliers shown, the whiskers stop at the outermost values within 1.5 box lengths:
    // quartiles 10 and 20 give fences at -5 and 35. Otherwise the limits are the extremes
    // themselves, low and high stay at f and l, and the loops below draw no crosses.
    const extended lower = View.outliers ? q1 - 1.5L * (q3 - q1) : at(f);
    const extended upper = View.outliers ? q3 + 1.5L * (q3 - q1) : at(l);
    int32_t low = f;
    while (low < l && at(low) < lower) ++low;
    int32_t high = l;
    while (high > f && at(high) > upper) --high;

    const int32_t xq1 = XOf(q1), xq3 = XOf(q3), xm = XOf(median);
    const int32_t xlow = XOf(at(low)), xhigh = XOf(at(high));
    c.Brush = tbrush{clYellow, bsSolid};
    c.Rectangle(xq1, top + 1, xq3, top + 3 * h - 1);
    DotplotLine(c, xm, top + 1, xm, top + 3 * h - 1);
    DotplotLine(c, xlow, top + 1, xlow, top + 3 * h - 1);
    DotplotLine(c, xhigh, top + 1, xhigh, top + 3 * h - 1);
    DotplotLine(c, xlow, mid, xq1, mid);
    DotplotLine(c, xq3, mid, xhigh, mid);
    for (int32_t i = f; i < low; ++i) Cross(c, XOf(at(i)), mid);
    c.Brush.Color = clWhite;
    c.Ellipse(xm - 3, mid - 3, xm + 3, mid + 3);
    for (int32_t i = high + 1; i <= l; ++i) Cross(c, XOf(at(i)), mid);
    if (View.medianinterval) {
        // Half the width of the median interval: quartiles 10 apart and 25 values give 1.5 * 10 /
        // 5 = 3.
        const extended d = 1.5L * (q3 - q1) / std::sqrt(extended(l - f + 1));
        c.Pen = tpen{clGreen, 5};
        DotplotLine(c, XOf(median - d), mid, XOf(median + d), mid);
        c.Pen = tpen{};
    }
    c.Brush.Color = background;
}

std::string tdotplot::SeparatorLabel(int32_t n, int32_t count) const
{
    if (!View.percentages) return rtl::IntToStr(n);
    return FormatFixed(count > 0 ? extended(n) / count * 100 : 0, 2) + " %";
}

// Brings the separators of one panel up to date, sorts and links the whole list, then draws this
// panel's separators with the number of values between neighbours. It runs once per panel, so it
// must leave the other panels' X and counts alone.
void tdotplot::DrawSeparators(const tsetup& ds, tcanvas& c, int32_t c1, int32_t c2, int32_t top)
{
    const bool groups = c1 != OnePlot;
    const int32_t n = GroupCountOf(ds);
    auto ofPanel = [&](const tdotseparator& s) { return !groups || (s.FirstClass == c1 && s.SecondClass == c2); };
    const int32_t length = Axis.x2 - Axis.x1;
    const extended range = Axis.maximum - Axis.minimum;
    for (auto& p : Separators) {
        tdotseparator& s = *p;
        s.Previous = s.Next = nullptr;
        s.GroupKey = ShowsGroups(ds) ? n * s.FirstClass + s.SecondClass : 0;
        // Counting goes over every dot, so it is done only while Dirty is set, as Drag does after
        // a move.
        if (!ofPanel(s) || !s.Dirty) continue;
        s.Value = Axis.minimum + range * s.Position;
        s.X = ClampToPixel((s.Value - Axis.minimum) / range * length + Axis.x1);
        if (length != 0) s.Position = extended(s.X - Axis.x1) / length;
        s.GroupCount = s.BelowCount = 0;
        for (const tdotcase& d : dots_) {
            if (!InPanel(d, c1, c2)) continue;
            ++s.GroupCount;
            // Strictly below: a value equal to the separator's counts on its right.
            if (d.value < s.Value) ++s.BelowCount;
        }
        s.Dirty = false;
    }

    // In place, on the middle element, as the list sorts: separators at one x keep the order
    // this gives them.
    const bool bykey = Divided(ds);
    auto less = [bykey](const tdotseparator* a, const tdotseparator* b) {
        if (bykey && a->GroupKey != b->GroupKey) return a->GroupKey < b->GroupKey;
        return a->X < b->X;
    };
    auto quicksort = [&](auto&& self, int lo, int hi) -> void {
        int i = lo;
        do {
            i = lo;
            int j = hi;
            tdotseparator* pivot = Separators[size_t((lo + hi) / 2)].get();
            do {
                while (less(Separators[size_t(i)].get(), pivot)) ++i;
                while (less(pivot, Separators[size_t(j)].get())) --j;
                if (i <= j) {
                    std::swap(Separators[size_t(i)], Separators[size_t(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (lo < j) self(self, lo, j);
            lo = i;
        } while (i < hi);
    };
    if (Separators.size() >= 2) quicksort(quicksort, 0, int(Separators.size()) - 1);
    for (size_t i = 0; i < Separators.size(); ++i) {
        tdotseparator& s = *Separators[i];
        if (i > 0) s.Previous = Separators[i - 1].get();
        if (i + 1 < Separators.size()) s.Next = Separators[i + 1].get();
        if (ShowsGroups(ds)) {
            // Neighbours in another panel do not count, or the label would subtract a count taken
            // over another group.
            if (s.Previous && s.Previous->GroupKey != s.GroupKey) s.Previous = nullptr;
            if (s.Next && s.Next->GroupKey != s.GroupKey) s.Next = nullptr;
        }
    }

    const TColor background = c.Brush.Color;
    const int32_t e = !groups && Divided(ds) ? 15 : 0;
    int32_t line = 1, end = -100;
    const int32_t y = Axis.y1;
    for (auto& p : Separators) {
        tdotseparator& s = *p;
        if (!ofPanel(s)) continue;
        const int32_t x = ClampToPixel(length * s.Position + Axis.x1);
        c.Pen = tpen{clLime, 1};
        c.Brush = tbrush{clLime, bsSolid};
        const TPoint triangle[] = {{x - 5, y + 5}, {x, y - 5}, {x + 5, y + 5}};
        c.Polygon(triangle);
        c.Brush = tbrush{background, bsSolid};
        c.Pen = tpen{clBlack, 1, psDash};
        DotplotLine(c, x, y, x, top);
        c.Pen = tpen{};
        s.FootY = y;
        if (s.GroupCount <= 0) continue;
        // Chooses the label's row: one lower when it would start before the previous label ends,
        // otherwise back to the first. It changes line, so it must be called just once per label.
        auto rowOf = [&](int32_t start) {
            line = start < end ? line + 1 : 1;
            return top + 15 + e + Axis.textheight * line;
        };
        // BelowCount is cumulative, so a label shows a difference: two separators with 4 and 9
        // below out of 12 give 4, 5 and, right of the last, 3.
        int32_t count = s.Previous ? s.BelowCount - s.Previous->BelowCount : s.BelowCount;
        std::string label = SeparatorLabel(count, s.GroupCount);
        int32_t w = c.TextWidth(label);
        int32_t t = s.Previous ? (s.Previous->X + s.X - w) / 2 : (Axis.x1 + s.X - w) / 2 - w;
        c.TextOut(t + 4, rowOf(t), label);
        end = t + w + 12;
        if (!s.Next) {
            count = s.GroupCount - s.BelowCount;
            label = SeparatorLabel(count, s.GroupCount);
            w = c.TextWidth(label);
            t = (Axis.x2 + s.X - w) / 2;
            c.TextOut(t, rowOf(t), label);
        }
    }
}

void tdotplot::DrawDotPlotCaption(tbitmap& bitmap)
{
    if (!Variable) return;
    tcanvas& c = bitmap.Canvas();
    c.Font = ChartFont();
    const int size = c.Font.Size;
    c.Font.Size = size * 2;
    const std::string description = VariableDescription(*Variable);
    const int32_t h = bitmap.Height(), w = bitmap.Width();
    const int32_t th = c.TextHeight(Variable->name);
    // Here the font still has twice its size, so th is the height of the large name; with a
    // description the name moves up to leave room for it.
    const int32_t y = description.empty() ? h - th - 5 : h - (3 * th) / 2 - 10;
    c.TextOut((w - c.TextWidth(Variable->name)) / 2, y, Variable->name);
    c.Font.Size = size;
    if (!description.empty())
        c.TextOut((w - c.TextWidth(description)) / 2, h - c.TextHeight(description) - 5, description);
}

// ---------------------------------------------------------------------------------- the mouse
void tdotplot::bepaalpositie(const tsetup& ds, int32_t x, int32_t y, int32_t& c1, int32_t& c2)
{
    // OnePlot stands when there are no panels, and Axis is then left as it is; with panels
    // PanelAxis moves it to the one pointed at, so the callers' tests and PositionOf measure
    // there.
    c1 = c2 = OnePlot;
    if (!ShowsGroups(ds) || PanelHeight <= 0 || PanelWidth <= 0) return;
    // A row's band is shifted down so that the strip under its axis belongs to it: with
    // PanelHeight 200, TitleHeight 30 and text height 16 the first axis is at 182 and the first
    // row runs to y = 277.
    const int32_t row = (y - TitleHeight - 3 * Axis.textheight) / PanelHeight;
    const int32_t column = (x - 40) / PanelWidth;
    const int32_t k = row * PanelColumns + column;
    PanelAxis(ds, row, column);
    if (k < 0 || k >= GroupCountOf(ds)) {
        c1 = c2 = NoGroup;  // beside the panels of the groups
        return;
    }
    if (TwoGroupings(ds)) {
        c1 = k / SecondClassCount;
        c2 = k % SecondClassCount;
    } else {
        c1 = k;
        c2 = 0;
    }
}

// Gives the first separator of the panel less than 5 pixels from x, between the axis line and one
// panel height above it. It compares with X, which DrawSeparators sets, and needs Axis already on
// the right panel.
tdotseparator* tdotplot::FindSeparatorAt(int32_t x, int32_t y, int32_t c1, int32_t c2) const
{
    const int32_t axis = Axis.y1;
    if (!(axis - PanelHeight < y && y < axis && Axis.x1 < x && x < Axis.x2)) return nullptr;
    for (const auto& s : Separators)
        if ((c1 == OnePlot || (s->FirstClass == c1 && s->SecondClass == c2)) && std::abs(s->X - x) < 5) return s.get();
    return nullptr;
}

// Clears the plot's own pointers to the separator before the list frees it; the neighbours are
// linked to each other again at the next DrawSeparators.
void tdotplot::DeleteSeparator(tdotseparator* s)
{
    if (!s) return;
    if (ActiveSeparator == s) ActiveSeparator = nullptr;
    if (LastHitSeparator == s) LastHitSeparator = nullptr;
    for (auto& p : Separators) {
        if (p->Previous == s) p->Previous = nullptr;
        if (p->Next == s) p->Next = nullptr;
    }
    std::erase_if(Separators, [s](const std::unique_ptr<tdotseparator>& p) { return p.get() == s; });
}

// A press can take a separator, add one at the axis or select a dot. True comes back only for the
// right button on a separator.
bool tdotplot::Press(tsetup& ds, int32_t x, int32_t y, bool right)
{
    DownX = x;
    DownY = y;
    int32_t c1 = -1, c2 = -1;
    bepaalpositie(ds, x, y, c1, c2);
    ActiveSeparator = nullptr;
    if (View.separators && Edition().classicdotplot) {
        // The older edition's zone: from 4 pixels above to 14 below the axis line, strictly
        // between its ends; a press near a separator takes it, any other press there adds one.
        if (Axis.y1 - 4 <= y && y <= Axis.y1 + 14 && Axis.x1 < x && x < Axis.x2) {
            for (const auto& s : Separators)
                if ((c1 == OnePlot || (s->FirstClass == c1 && s->SecondClass == c2)) && std::abs(s->X - x) < 5) {
                    ActiveSeparator = LastHitSeparator = s.get();
                    return right;
                }
            if (c1 != NoGroup) {
                auto s = std::make_unique<tdotseparator>();
                s->Position = PositionOf(x);
                s->FirstClass = c1;
                s->SecondClass = c2;
                s->GroupKey = c1 == OnePlot ? 0 : GroupCountOf(ds) * c1 + c2;
                Separators.push_back(std::move(s));
            }
        }
    } else if (View.separators) {
        if (tdotseparator* s = FindSeparatorAt(x, y, c1, c2)) {
            ActiveSeparator = LastHitSeparator = s;
            return right;
        }
        if (c1 != NoGroup && Axis.y1 < y && y < Axis.y1 + 20) {
            auto s = std::make_unique<tdotseparator>();
            s->Position = PositionOf(x);
            s->FirstClass = c1;
            s->SecondClass = c2;
            s->GroupKey = c1 == OnePlot ? 0 : GroupCountOf(ds) * c1 + c2;
            Separators.push_back(std::move(s));
        }
    }
    if (ValueCount <= MaxPoints && View.dots) {
        const int32_t r = std::max(1, Radius);
        for (const tdotcase& d : dots_) {
            if (!InPanel(d, c1, c2) || !d.placed) continue;
            // Tests a square around the centre, at the height as drawn. The loop does not stop at
            // a hit, so of overlapping dots the last in the list wins, the one drawn on top.
            if (std::abs(Axis.x1 + d.x - x) < r && std::fabs(Axis.y1 - d.height * HeightScale - y) < r &&
                d.index != SelectedCase)
                SelectedCase = d.index;
        }
    }
    return false;
}

// Tells whether the pointer is on a separator. It also replaces ActiveSeparator, so it is for
// moves without a drag.
bool tdotplot::Hover(tsetup& ds, int32_t x, int32_t y)
{
    int32_t c1 = -1, c2 = -1;
    bepaalpositie(ds, x, y, c1, c2);
    // The older edition only lets go of the separator held; the pointer keeps its shape.
    if (Edition().classicdotplot) {
        ActiveSeparator = nullptr;
        return false;
    }
    ActiveSeparator = FindSeparatorAt(x, y, c1, c2);
    return ActiveSeparator != nullptr;
}

// Moves the held separator to x, kept on the axis by the clamp. Only the position changes here;
// Dirty makes the next DrawSeparators work out value, X and counts.
bool tdotplot::Drag(tsetup& ds, int32_t x, int32_t y)
{
    int32_t c1 = -1, c2 = -1;
    bepaalpositie(ds, x, y, c1, c2);
    if (!ActiveSeparator) return false;
    ActiveSeparator->Position = std::clamp<extended>(PositionOf(x), 0, 1);
    ActiveSeparator->Dirty = true;
    return true;
}

// Lets go only within 10 pixels of the axis line; elsewhere the separator stays held until a later
// Press or Hover.
void tdotplot::Release(int32_t y)
{
    if (std::abs(y - Axis.y1) < 10) ActiveSeparator = nullptr;
}

// Deletes the separator last hit if the last press was within 9 pixels of its foot on the axis, in
// both directions. DownX and DownY come from Press and FootY from the drawing, so both must have
// come before.
bool tdotplot::DoubleClick()
{
    tdotseparator* s = LastHitSeparator;
    if (!View.separators || !s || std::abs(s->X - DownX) > 9 || std::abs(s->FootY - DownY) > 9) return false;
    DeleteSeparator(s);
    return true;
}

}  // namespace stats
