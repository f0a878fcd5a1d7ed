/*
 * Lays out and paints the two axes of a bar chart in separate steps: the label methods fix texts
 * and pixel positions, and DrawAxis paints from those stored results. LineHeight and Percent have
 * to be set before the layout, which reads them. The frequency axis is laid out first, because its
 * AxisX is the left edge handed to the class axis; the AxisYEnd found there then serves as Bottom.
 * Layout and painting both use the enlarged font, so measured widths match the painted texts.
 */
#include "stats/draw/barchartaxes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/canvas/labelplace.h"
#include "platform/rtl/rtl.h"
#include "stats/draw/axisfont.h"

namespace stats {

using namespace canvas;

namespace {

void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A count of classes or pixels as the layout uses it, held to the 32-bit range.
int32_t Pos(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// ------------------------------------------------------------------------------ the frequency axis
void t_yas::MakeLabels(tcanvas& c, const tindeling&, extended maximum)
{
    tenlargedfont font(c);
    Labels.clear();
    int widest = 0;
    const int64_t top = rtl::Round(maximum);
    for (int i = 0; i <= 5; ++i) {
        // With a maximum of 7 the second label gets 7 * 4 * 2 = 56 and reads 5.6; with 10 it gets
        // 80 and reads 8. The integer remainder decides between the two forms without rounding
        // trouble.
        const int64_t tenfold = top * (5 - i) * 2;  // the value times ten
        std::string text = tenfold % 10 == 0 ? rtl::IntToStr(tenfold / 10)
                                             : rtl::Format("%.1f", {extended(tenfold) / 10});
        if (Percent) text += "%";
        widest = std::max(widest, c.TextWidth(text));
        Labels.push_back(std::move(text));
    }
    // DrawAxis ends each label 10 pixels left of the axis, so the widest one starts exactly at the
    // origin.
    AxisX = widest + 10;
    PlotLeft = AxisX;
    Top = LineHeight + 10;
}

void t_yas::MakeDensityLabels(tcanvas& c, extended maximum)
{
    tenlargedfont font(c);
    Labels.clear();
    // A maximum of 0.2 gives a step of 0.04, whose logarithm floors to -2, hence 3 decimals:
    // 0.200, 0.160 and so on. A step of 0 or less keeps 0 decimals and avoids the logarithm.
    const extended step = maximum / 5;
    // Two significant digits of the step.
    const int decimals = step > 0 ? std::clamp(1 - int(std::floor(std::log10(double(step)))), 0, 10) : 0;
    int widest = 0;
    for (int i = 0; i <= 5; ++i) {
        std::string text = i == 5 ? "0" : rtl::Format("%.*f", {decimals, step * (5 - i)});
        if (Percent) text += "%";
        widest = std::max(widest, c.TextWidth(text));
        Labels.push_back(std::move(text));
    }
    AxisX = widest + 10;
    PlotLeft = AxisX;
    Top = LineHeight + 10;
}

void t_yas::DrawAxis(tcanvas& c, int x, int y, int right, const tindeling&)
{
    tenlargedfont font(c);
    // The frame's lower edge lies on the bottom tick and the class axis, as its upper edge lies on
    // the top tick (a rectangle leaves out its last row): one line at the foot of the axis.
    c.Rectangle(x + AxisX, y + Top, right, y + Bottom + 1);
    for (int i = 0; i <= 5; ++i) {
        // Multiplying before dividing puts the last tick exactly on Bottom, whatever the height.
        const int ty = y + Top + i * (Bottom - Top) / 5;
        Line(c, x + AxisX - 5, ty, x + AxisX + 5, ty);
        if (i >= 1 && i <= 4) {
            const TColor pen = c.Pen.Color;
            c.Pen.Color = clSilver;
            // Carries on from the tick's right end, where Line left the pen position.
            c.LineTo(right, ty);
            c.Pen.Color = pen;
        }
        if (i < int(Labels.size())) {
            const std::string& label = Labels[size_t(i)];
            c.TextOut(x + AxisX - c.TextWidth(label) - 10, ty - c.TextHeight(label) / 2, label);
        }
    }
}

// ------------------------------------------------------------------------------ the class axis
void t_xas::MakeLabels(int left, int right, int bottom, tindeling& grouping, tcanvas& c)
{
    tenlargedfont font(c);
    Labels.clear();
    Crowded = false;
    Centred = false;
    ClassCount = 0;
    Left = left + 10;
    Right = right - 5;
    RoomRight = right;
    const tvariabele* v = grouping.variable;
    const int kind = v ? v->kind : KindNone;
    bool place = false;
    auto add = [this](std::string text) { Labels.push_back({std::move(text), 0, 0}); };

    if (kind == KindAnswerSet || kind == KindLabels) {
        // These kinds take one title per class whatever the division is, so this test comes before
        // the division is looked at.
        Centred = true;
        for (const std::string& t : grouping.titles) add(t);
        place = true;
    } else if (grouping.division == 0) {
        const tfixedIndeling& f = grouping.fixed;
        const bool known = f.start != MissingReal && f.width != MissingReal;
        const int count = std::max<int>(f.count, 0);
        if (known && (kind == KindInteger || kind == KindReal)) {
            // The kind test above guarantees a variable here, as a grouping without one has
            // KindNone.
            const bool whole = kind == KindInteger || v->wholenumbers;
            if (whole && rtl::Round(f.width) == 1) {
                // Classes one unit wide hold a single whole number, so each is named by it: start
                // 3 with 4 classes gives 3, 4, 5, 6. Wider classes need count + 1 bounds: start 0,
                // width 5 and 3 classes give 0, 5, 10, 15.
                Centred = true;
                for (int i = 0; i < count; ++i) add(rtl::IntToStr(rtl::Round(f.start) + i));
            } else if (kind == KindInteger) {
                const int64_t w = rtl::Round(f.width);
                for (int i = 0; i <= count; ++i) add(rtl::IntToStr(rtl::Round(i * w + f.start)));
            } else {
                const int d = RoundToVariableDecimals(*v, f.start, f.width);
                for (int i = 0; i <= count; ++i) add(rtl::Format("%1.*f ", {d, i * f.width + f.start}));
            }
            place = true;
        }
    } else if (grouping.division == 1) {
        tfreeindeling& free = grouping.free;
        free.maakobjects();
        const int n = free.Count();
        auto value = [&free](int i) { return free.Objects(i) ? free.Objects(i)->value : extended(0); };
        const extended first = n > 0 ? value(0) : 0;
        const extended range = n > 0 ? value(n - 1) - first : 0;
        // Fewer than two bounds or no range: there is no scale to put classes on.
        if (n >= 2 && range != 0 && std::isfinite(double(range))) {
            for (int i = 0; i < n; ++i) add(free.Strings(i));
            // Leaves room for the right half of the last label, which is centred on the end of the
            // axis.
            Right = right - c.TextWidth(Labels.back().text) / 2;
            const extended span = Right - Left;
            int32_t prev = Left;
            for (int i = 0; i <= n - 2; ++i) {
                // Classes are as wide as their values: bounds 0, 10 and 40 between pixels 50 and
                // 450 fall at 50, 150 and 450.
                const int32_t pos = Pos(Left + rtl::Round((value(i + 1) - first) * span / range));
                Labels[size_t(i)].left = prev;
                Labels[size_t(i)].right = pos;
                if (c.TextWidth(Labels[size_t(i)].text) > int64_t(pos) - prev) Crowded = true;
                prev = pos;
            }
            // The last bound starts no class; its empty span only gives DrawAxis the place of the
            // closing tick.
            Labels.back().left = Labels.back().right = prev;
            ClassCount = n - 1;
        }
    }

    if (place) {
        const int n = int(Labels.size());
        // Bounds number one more than the classes they enclose; the minimum of 1 keeps the
        // divisions below from dividing by zero.
        ClassCount = Centred ? std::max(n, 1) : std::max(n - 1, 1);
        Right = Centred || n == 0 ? right - 5 : right - c.TextWidth(Labels.back().text) / 2 - 5;
        const int64_t span = int64_t(Right) - Left;
        const int64_t width = span / ClassCount;
        for (int i = 0; i < n; ++i) {
            txlabel& l = Labels[size_t(i)];
            // Multiplying first spreads the rounding: a span of 100 over 3 classes starts them at
            // 0, 33 and 66, and a closing bound lands exactly on Right. That bound's own right
            // lies one class further, outside the axis.
            l.left = Pos(Left + i * span / ClassCount);
            l.right = Pos(Left + (i + 1) * span / ClassCount);
            if (c.TextWidth(l.text) > width) Crowded = true;
        }
    }
    // Has to follow the width checks, since a crowded axis moves up one more line to make room for
    // its lower row.
    AxisY = AxisYEnd = bottom - LineHeight * (Crowded ? 6 : 5);
}

void t_xas::DrawAxis(tcanvas& c, int x, int y, bool withLabels)
{
    tenlargedfont font(c);
    Line(c, x + Left, y + AxisY, x + Right, y + AxisYEnd);
    std::vector<tlabeltick> ticks;
    for (const txlabel& l : Labels)
        ticks.push_back({x + (Centred ? int((int64_t(l.left) + l.right) / 2) : l.left), c.TextWidth(l.text)});
    // Every label where none runs into the next of its row (the staggered rows of a crowded axis
    // each hold every second label); else those of every k-th tick, 4 pixels apart.
    const int rows = Crowded ? 2 : 1;
    const tlabelroom room{x, x + RoomRight};
    std::vector<std::optional<int>> left;
    if (withLabels) {
        auto all = EveryKth(ticks, room, 1, rows, 0);
        left = all ? *std::move(all) : EveryKthLabel(ticks, room, rows);
    }
    int written = 0;
    for (size_t i = 0; i < Labels.size(); ++i) {
        // Without labels the list of positions stays empty, so withLabels must be tested first.
        const bool shown = withLabels && left[i];
        // The staggered labels take turns by the order they are written in.
        const bool low = Crowded && (withLabels ? shown && written % 2 == 1 : i % 2 == 1);
        Line(c, ticks[i].p, y + AxisY, ticks[i].p, y + AxisY + (low ? 15 : 5));
        if (shown) {
            c.TextOut(*left[i], y + AxisY + (low ? 2 : 1) * LineHeight, Labels[i].text);
            // Counting written labels keeps the rows alternating when ticks are skipped: with
            // ticks 0, 2 and 4 labelled, the index alone would put all three in the upper row.
            ++written;
        }
    }
}

}  // namespace stats
