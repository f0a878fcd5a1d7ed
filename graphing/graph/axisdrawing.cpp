/*
 * Works out the tick marks of both axes, places them and draws the coordinate system. DrawAxes
 * comes first and fills the tick lists with values and labels. DrawAxesFull then chooses the place
 * of each axis line, builds the pixel mapping from it, positions and thins the labels, and draws
 * grid, lines, marks, labels and names in that order. The labels it writes are kept in the
 * mapping, so DrawAxisLabels can write them again once curves have run over them. Ranges and loops
 * are bounded throughout, so an empty or broken range still ends.
 */
#include "graphing/graph/axisdrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

using namespace canvas;

namespace {

constexpr extended Pi = 3.14159265358979323846264338327950288L;
// Far more ticks than any picture shows: the bound of every tick loop, whatever the ranges.
constexpr int MaxTicks = 2000;
constexpr TColor PiMarkColour = clPurple;

bool IsSet(extended v) { return v != UnsetValue; }

int32_t Pixel(extended v) { return ClampToScreen(v); }

// Index 40 + p holds 10^p. The negative powers are taken as 1 / 10^p instead of by repeated
// division, so their rounding errors do not add up.
std::array<extended, 81> MakePowers()
{
    std::array<extended, 81> t{};
    extended v = 1;
    t[40] = 1;
    for (int p = 1; p <= 40; ++p) {
        v *= 10;
        t[size_t(40 + p)] = v;
    }
    for (int p = 1; p <= 40; ++p)
        t[size_t(40 - p)] = 1 / t[size_t(40 + p)];
    return t;
}

// A logarithmic axis needs two positive ends; with others it is laid out and drawn linear, so
// that no logarithm of 0 or less reaches the mapping.
bool LogarithmicRange(bool logarithmic, extended low, extended high) { return logarithmic && low > 0 && high > 0; }

// A value on the axis scale: its natural logarithm on a logarithmic axis.
extended AxisValue(extended v, bool logarithmic) { return logarithmic ? std::log(v) : v; }

}  // namespace

// One shared font that callers may change: DrawAxesFull sets its size for a drawing and puts it
// back at the end, and MakePiTicks measures with it in between.
canvas::tfont& symbolFont()
{
    static tfont font = [] {
        tfont f;
        f.Name = "Symbol";
        return f;
    }();
    return font;
}

extended PowerOfTen(int p)
{
    static const std::array<extended, 81> table = MakePowers();
    if (p >= -40 && p <= 40)
        return table[size_t(p + 40)];
    return std::pow(10.0L, extended(p));
}

// ------------------------------------------------------------------------------- tick rules

int TickStepTable(int level, int v)
{
    struct Row {
        int upto;
        int step;
    };
    // Each row lists upper bounds with the step to use up to that bound, and repeats its last
    // entry to fill six places. At v = 50, level 1 gives a step of 30 and level 7 a step of 10, so
    // a higher level means more ticks.
    static const std::array<std::array<Row, 6>, 8> rows = {{
        {{{23, 2}, {59, 5}, {109, 10}, {120, 20}, {120, 20}, {120, 20}}},
        {{{22, 10}, {35, 20}, {50, 30}, {70, 40}, {90, 50}, {120, 70}}},
        {{{21, 5}, {30, 10}, {59, 20}, {70, 25}, {95, 30}, {120, 40}}},
        {{{24, 5}, {49, 10}, {79, 20}, {99, 25}, {120, 30}, {120, 30}}},
        {{{24, 5}, {49, 10}, {79, 20}, {99, 25}, {120, 30}, {120, 30}}},
        {{{14, 2}, {29, 5}, {59, 10}, {99, 20}, {120, 30}, {120, 30}}},
        {{{16, 2}, {34, 5}, {69, 10}, {120, 20}, {120, 20}, {120, 20}}},
        {{{18, 2}, {40, 5}, {79, 10}, {120, 20}, {120, 20}, {120, 20}}},
    }};
    // Levels outside 1 to 7 take row 0, which is finer still: 50 gives a step of 5.
    const auto& row = rows[size_t(level >= 1 && level <= 7 ? level : 0)];
    for (const Row& r : row)
        if (v <= r.upto)
            return r.step;
    return row.back().step;
}

// Finds a round step and the first tick more than a thousandth of the range above low. From 2 to 5
// at level 7, D is 3, which scales to r = 30 with e = 0.1. The table gives 5, so the step is 0.5,
// and first moves from 2 to 2.5.
void TickStepForRange(int level, extended low, extended high, extended& first, extended& step)
{
    extended D = high - low;
    if (!(D > 0) || !std::isfinite(D))  // an empty or broken range scales as a range of 2
        D = 2;
    extended e = 1, r = D;
    // Brings r above 12 and up to 120, the span the table covers, while e keeps the power of ten,
    // so that r * e stays equal to D.
    if (r > 120) {
        while (r > 120) {
            r /= 10;
            e *= 10;
        }
    } else {
        while (r <= 12) {
            r *= 10;
            e /= 10;
        }
    }
    // Starts at a multiple of 10 * e near low, so the ticks fall on round values. It may lie on
    // either side of low; the two loops below bring it to the right place.
    first = std::nearbyintl(std::fabs(low) / (10 * e)) * 10 * e;
    if (low < 0)
        first = -first;
    step = TickStepTable(level, int(rtl::Trunc(r))) * e;
    for (int i = 0; i < MaxTicks && first > low + 0.1L * D; ++i)
        first -= step;
    for (int i = 0; i < MaxTicks && first <= low + 0.001L * D; ++i)
        first += step;
}

// Zero gets no text here; an empty label tells the drawing code that it is the zero tick, or a
// decade tick without a label.
std::string TickLabel(extended value, bool powerOfTen)
{
    if (value == 0)
        return {};
    std::string text = rtl::FloatToStr(powerOfTen ? std::pow(10.0L, value) : value).substr(0, 15);
    if (text == "0")
        return {};
    // The minus is set apart by a blank: -2.5 becomes "- 2.5", or "2.5 -" when the profile does
    // not read from left to right.
    if (!text.empty() && text[0] == '-') {
        if (ActiveProfile().left_to_right)
            text.insert(1, " ");
        else
            text = text.substr(1) + " -";
    }
    return text;
}

// Makes 0 a tick when the range contains it. The longer side of zero sets the step, at a level cut
// to its share: from -20 to 80 at level 7, f is 0.8, so level 6 is used for 0 to 80 and gives a
// step of 20. The result is true once that level is down to 1 or less, which tells AutoTicks to
// stop trying.
bool ZeroAlignedTicks(int level, extended low, extended high, extended& first, extended& step)
{
    extended R = high - low;
    if (R == 0)
        R = 2;
    extended f = high / R, dummy = 0;
    int l;
    if (f > 0.5L) {
        l = int(rtl::Round(level * f));
        TickStepForRange(l, 0, high, dummy, step);
    } else {
        f = 1 - f;
        l = int(rtl::Round(level * f));
        TickStepForRange(l, low, 0, dummy, step);
    }
    first = 0;
    for (int i = 0; i < MaxTicks && first - step >= low + 0.001L * R; ++i)
        first -= step;
    return l <= 1;
}

// Tries tick rules until the labels fit the budget, counted as characters with two extra for each
// label. With a limit of 22 and a budget of 80, the range 0 to 20 gets the ticks 1 to 19, which
// take 19 * 4 = 76 and fit. The range 0 to 22 would take 84, so the next attempt uses a step of 5.
void AutoTicks(tticklist& list, int level, int integerlimit, int budget, extended low, extended high, bool logarithmic,
               extended& first, extended& step, int& count)
{
    extended R = high - low;
    if (R == 0)
        R = 2;
    // Each refused attempt lowers the level; far below the table's rows every attempt gives the
    // same ticks, so the last of these is taken as it is.
    for (int attempt = 0;; ++attempt, --level, --integerlimit) {
        bool tiny = false;
        // Short ranges get a tick at each whole number. For low = 0 the first is 1, and for low =
        // -2.5 it is -2, as truncation goes towards zero.
        if (R >= 4 && R < integerlimit + 1 && std::fabs(high) < 99) {
            step = 1;
            first = low >= 0 ? extended(rtl::Trunc(low) + 1) : extended(rtl::Trunc(low));
        } else if (low <= 0 && 0 <= high) {
            tiny = ZeroAlignedTicks(level, low, high, first, step);
        } else {
            TickStepForRange(level, low, high, first, step);
        }
        list.clear();
        size_t longest = 0;
        for (int i = 0; i < MaxTicks; ++i) {
            // Each value is counted from first, so rounding errors do not build up along the axis.
            // The end of the range gets no tick: the last one stays at least a thousandth of the
            // range below it.
            const extended v = first + i * step;
            if (!(v < high - 0.001L * R))
                break;
            tstreep t;
            t.value = v;
            if (logarithmic)
                t.label = v == 0 ? std::string() : TickLabel(v, false);
            else
                t.label = std::fabs(v) < 0.01L * step ? std::string() : TickLabel(v, false);
            longest = std::max(longest, t.label.size());
            list.push_back(std::move(t));
        }
        count = int(list.size());
        // Three ticks or fewer are accepted even when their labels are too long, since an axis
        // with fewer would say little.
        if (count * int(longest + 2) <= budget || count <= 3 || tiny || attempt >= 40)
            return;
    }
}

// Marks 1 to 9 times each power of ten strictly inside the range, with text at 1 and 5 only. From
// 1 to 1000 the labels are 5, 10, 50, 100 and 500.
void DecadeTicks(tticklist& list, extended low, extended high)
{
    list.clear();
    if (!(low > 0) || !(high > low) || !std::isfinite(high))
        return;
    // Truncation goes towards zero, so one more decade is taken at both ends: 0.05 has a log10 of
    // about -1.3 and would otherwise start at 0.1. The range test below drops the surplus.
    const int from = int(rtl::Trunc(std::log10(low))) - 1;
    const int to = int(rtl::Trunc(std::log10(high))) + 1;
    for (int p = from; p <= to && int(list.size()) < MaxTicks; ++p)
        for (int i = 1; i <= 9; ++i) {
            const extended v = i * PowerOfTen(p);
            if (low < v && v < high) {
                tstreep t;
                t.value = v;
                if (i == 1 || i == 5)
                    t.label = rtl::FloatToStr(v).substr(0, 15);
                list.push_back(std::move(t));
            }
        }
}

// Carries the user's own grid of ticks into the range. With origin 100, step 1 and low 0, k is 100
// and the origin jumps to 2. The walk then takes it to 1, the last place whose predecessor is not
// above low. The list stops at 501 ticks, however small the step.
void FixedTicks(tticklist& list, extended origin, extended step, extended low, extended high)
{
    list.clear();
    if (!(step > 0) || !std::isfinite(origin) || !std::isfinite(step))
        return;
    // Whole numbers of steps at once where the origin lies far from the range; the walks below
    // then settle the last step as the rule has it.
    if (origin - step > low || low > origin) {
        const extended k = std::floor((origin - low) / step);
        if (std::isfinite(k) && std::fabs(k) > 4)
            origin -= (k - 2) * step;
    }
    // After the jump only a few steps remain, so eight are enough, and a step too small to change
    // the origin cannot hang the loop.
    for (int i = 0; i < 8 && origin - step > low; ++i)
        origin -= step;
    for (int i = 0; i < 8 && low > origin; ++i)
        origin += step;
    for (int i = 0; i < 501; ++i) {
        const extended v = origin + i * step;
        if (!(v < high))
            break;
        tstreep t;
        t.value = v;
        t.visible = true;
        if (std::fabs(v) >= 0.01L * step)
            t.label = TickLabel(v, false);
        list.push_back(std::move(t));
    }
}

void TicksForRange(tticklist& list, extended low, extended high)
{
    extended first = 0, step = 0;
    int count = 0;
    AutoTicks(list, 7, 10, 1000, low, high, false, first, step, count);
}

// Reduces k/n for the denominators MakePiTicks uses: 6/4 becomes 3/2, 4/6 becomes 2/3 and 6/8
// becomes 3/4. The sign stays in the numerator. The test for whole multiples must come first,
// because k = 0 would never leave the halving loop for n = 8.
void PiFraction(int k, int n, int& numerator, int& denominator)
{
    if (k % n == 0) {
        numerator = k / n;
        denominator = 1;
    } else if (n == 4 && k % 2 == 0) {
        numerator = k / 2;
        denominator = 2;
    } else if (n == 6 && k % 2 == 0) {
        numerator = k / 2;
        denominator = 3;
    } else if (n == 6 && k % 3 == 0) {
        numerator = k / 3;
        denominator = 2;
    } else if (n == 8) {
        numerator = k;
        denominator = 8;
        while (numerator % 2 == 0) {
            numerator /= 2;
            denominator /= 2;
        }
    } else {
        numerator = k;
        denominator = n;
    }
}

// The text is meant for symbolFont, in which the letter p shows as the Greek pi. A factor of 1 is
// left out for whole multiples only, so one half reads "1/2p".
std::string PiLabel(int k, int n)
{
    int p = 0, q = 1;
    PiFraction(k, n, p, q);
    if (q == 1) {
        if (p == 1)
            return "p";
        if (p == -1)
            return "-p";
        return rtl::IntToStr(p) + "p";
    }
    return rtl::IntToStr(p) + "/" + rtl::IntToStr(q) + "p";
}

// ------------------------------------------------------------------------------- DrawAxes

namespace {

void LayoutAxis(tticklist& ticks, int level, int integerlimit, int budget, extended low, extended high, bool logarithmic,
                bool userticks, extended origin, extended userstep, bool& decades)
{
    if (logarithmic && std::log10(high) - std::log10(low) > 1.2L) {
        DecadeTicks(ticks, low, high);
        decades = true;
        return;
    }
    extended first = 0, step = 0;
    int count = 0;
    if (userticks && IsSet(origin) && IsSet(userstep)) {
        FixedTicks(ticks, origin, userstep, low, high);
    } else {
        // Runs even when the user gave one of the two numbers, because its first tick or step
        // stands in for the missing one.
        AutoTicks(ticks, level, integerlimit, budget, low, high, logarithmic, first, step, count);
        if (userticks && IsSet(origin))
            FixedTicks(ticks, origin, step, low, high);
        else if (userticks && IsSet(userstep))
            FixedTicks(ticks, first, userstep, low, high);
    }
    // User ticks that come out as fewer than 3 or more than 20 are replaced by automatic ones: a
    // step of 1 on 0 to 100 is not used.
    if (userticks && (ticks.size() < 3 || ticks.size() > 20))
        AutoTicks(ticks, level, integerlimit, budget, low, high, logarithmic, first, step, count);
}

}  // namespace

// The horizontal axis has to be laid out first, because its tick count sets the level of the
// vertical one and so keeps both about equally dense. A picture of 640 by 480 with 4 horizontal
// ticks gives 1.333 * 3 * 4 / 4 + 1 = 5.
void DrawAxes(t_assen& axes, int width, int height, extended xmin, extended xmax, extended ymin, extended ymax,
              bool xlog, bool ylog, bool& xdecades, bool& ydecades)
{
    xdecades = false;
    ydecades = false;
    xlog = LogarithmicRange(xlog, xmin, xmax);
    ylog = LogarithmicRange(ylog, ymin, ymax);
    LayoutAxis(axes.xticks, 7, width / 32 + 2, width / 8, xmin, xmax, xlog, axes.userticks, axes.xorigin, axes.xstep,
               xdecades);
    const int n = int(axes.xticks.size());
    const int level = std::max(3, int(rtl::Round(extended(width) / std::max(height, 1) * 3 * n / 4 + 1)));
    LayoutAxis(axes.yticks, level, 10, 1000, ymin, ymax, ylog, axes.userticks, axes.yorigin, axes.ystep, ydecades);
    // The leading blank keeps the text clear of its surroundings. Empty labels stay empty, because
    // DrawAxesFull takes them as a sign of the zero tick.
    for (tstreep& t : axes.yticks)
        if (!t.label.empty())
            t.label = " " + t.label;
}

// ------------------------------------------------------------------------------- DrawAxesFull

namespace {

// The layout values of one drawing, shared by its steps.
struct taxesdrawing {
    t_assen& axes;
    tcanvas& c;
    int width, height;
    tpixelmapping& m;
    int lh = 0;
    int colc = 0;     // column of the vertical axis line; labels end left of it
    int rowa = 0;     // row of the horizontal axis line; labels hang under it
    int tickcol = 0;  // where the vertical tick marks go
    int tickrow = 0;  // where the horizontal tick marks go
    int bottom = 0;   // the graph bottom
    bool xpireplaced = false, ypireplaced = false;
    taxislabelset* written = nullptr;  // every label written, for DrawAxisLabels

    // A label written in the canvas's font, also kept for writing it again over the curves.
    void Label(int x, int y, const std::string& text)
    {
        // The font is stored with each label, since numbers and pi labels are written in different
        // ones.
        c.TextOut(x, y, text);
        if (written) written->labels.push_back({x, y, c.TextWidth(text), c.TextHeight(text), text, c.Font});
    }

    extended XPosition(extended v) const { return AxisValue(v, m.xlog) * m.xscale + m.xoffset; }
    extended YPosition(extended v) const { return AxisValue(v, m.ylog) * m.yscale + m.yoffset; }
};

// The canvas measures in its current font only, so the wanted font is set for a moment and then
// put back.
int TextWidthIn(tcanvas& c, const tfont& font, const std::string& text)
{
    const tfont saved = c.Font;
    c.Font = font;
    const int w = c.TextWidth(text);
    c.Font = saved;
    return w;
}

// A label centred on a tick at the picture's edge is moved inside rather than cut off ("- 5"
// would read "5").
int EdgeLabelStart(int start, int width, int picturewidth)
{
    if (start + width > picturewidth)
        start = picturewidth - width;
    return std::max(start, 0);
}

// Makes a tick at each multiple of pi / n in the range. Setting 3 gives n = 2, so the range -5 to
// 5 has k from -3 to 3 without 0, labelled from -3/2p to 3/2p. Settings 1 and 2 both have n = 1,
// but setting 1 marks pi alone.
void MakePiTicks(taxesdrawing& d, tticklist& list, int setting, extended low, extended high, bool horizontal)
{
    static const std::array<int, 9> denominators = {1, 1, 1, 2, 3, 4, 5, 6, 8};
    const int n = denominators[size_t(std::clamp(setting, 1, 8))];
    const extended u = Pi / n;
    list.clear();
    const extended kl = std::trunc(low / u), kh = std::trunc(high / u);
    // Also refuses NaN, and keeps both bounds small enough for the conversion to int below.
    if (!(std::fabs(kl) < MaxTicks && std::fabs(kh) < MaxTicks))
        return;
    for (int k = int(kl); k <= int(kh); ++k) {
        if (k == 0 || (setting == 1 && k != 1))
            continue;
        tstreep t;
        t.value = k * u;
        t.label = PiLabel(k, n);
        t.position = horizontal ? d.XPosition(t.value) : d.YPosition(t.value);
        t.pixel = Pixel(t.position);
        // Half the text's width, unlike the number ticks, where labelwidth is the whole width.
        t.labelwidth = TextWidthIn(d.c, symbolFont(), t.label) / 2;
        if (horizontal) {
            t.labelfirst = t.pixel - t.labelwidth;
            t.labellast = t.pixel + t.labelwidth;
            t.visible = t.labelfirst >= 0 && t.labellast <= d.width - 1;
        } else {
            t.labelfirst = t.pixel - d.lh / 2;
            t.labellast = t.pixel + d.lh / 2;
            t.visible = t.labelfirst >= 0 && t.labellast <= d.bottom - 1;
        }
        list.push_back(std::move(t));
    }
}

bool Overlap(const tstreep& a, const tstreep& b) { return a.labelfirst <= b.labellast && b.labelfirst <= a.labellast; }

// How a pi list and the number list of an axis share it.
void SharePiTicks(tticklist& numbers, tticklist& pis, int labels, bool& replaced)
{
    // With 0 the pi labels win and the numbers they touch are hidden; with 1 the numbers win. With
    // 2 the pi ticks take the place of the number list, and replaced makes the caller draw that
    // list in the symbol font. Other settings leave both lists alone.
    if (labels == 0) {
        for (const tstreep& p : pis)
            if (p.visible)
                for (tstreep& t : numbers)
                    if (Overlap(t, p))
                        t.visible = false;
    } else if (labels == 1) {
        for (const tstreep& t : numbers)
            if (t.visible)
                for (tstreep& p : pis)
                    if (Overlap(t, p))
                        p.visible = false;
    } else if (labels == 2) {
        numbers = std::move(pis);
        pis = tticklist{};
        replaced = true;
    }
}

// Pass A: from every visible tick the following ones are hidden up to the first that keeps a
// gap from it. A tick without a label (the unlabelled decade ticks) takes no room: it neither
// hides nor is hidden, so its mark stays.
void ThinA(tticklist& list, bool horizontal, int lh)
{
    size_t i = 0;
    while (i < list.size()) {
        if (!list[i].visible || list[i].label.empty()) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        for (; j < list.size(); ++j) {
            if (list[j].label.empty())
                continue;
            // Horizontal ticks run to the right, but vertical ones run upwards with falling rows,
            // so the two tests look in opposite directions. With a line height of 16, a label
            // after one ending at 130 may start at 134 but not at 133.
            const bool gap = horizontal ? list[j].labelfirst - lh / 4 >= list[i].labellast
                                        : list[j].labellast + 5 <= list[i].labelfirst;
            if (gap)
                break;
            list[j].visible = false;
        }
        i = j;
    }
}

// Pass B: a label closer than 5 pixels to the last one kept is hidden. Labels already hidden
// and ticks without one take no room, so they neither are tested nor become the one kept.
void ThinB(tticklist& list, bool horizontal)
{
    // The list's size stands for "no label kept yet", so the first label that takes room is always
    // kept.
    size_t ref = list.size();
    for (size_t j = 0; j < list.size(); ++j) {
        if (!list[j].visible || list[j].label.empty())
            continue;
        if (ref == list.size()) {
            ref = j;
            continue;
        }
        const bool close = horizontal ? list[j].labelfirst - 5 < list[ref].labellast
                                      : list[ref].labelfirst < list[j].labellast + 5;
        if (close)
            list[j].visible = false;
        else
            ref = j;
    }
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Grid 1 draws dots and grid 2 draws silver lines. A logarithmic axis gets grey lines in either
// case, dotted for grid 1, because its uneven ticks offer no regular dot spacing. Nothing is drawn
// in the margin that holds the labels.
void DrawGrid(taxesdrawing& d)
{
    t_assen& a = d.axes;
    tcanvas& c = d.c;
    const tticklist& hx = a.xticks;
    const tticklist& vy = a.yticks;
    const int gridbottom = d.height - d.m.bottommargin;
    const tpen saved = c.Pen;
    if (d.m.xlog || d.m.ylog) {
        c.Pen.Color = clGray;
        c.Pen.Width = 1;
        c.Pen.Style = a.grid == 1 ? psDot : psSolid;
        for (const tstreep& t : hx)
            Line(c, t.pixel, 0, t.pixel, gridbottom);
        for (const tstreep& t : vy)
            Line(c, d.m.leftmargin, t.pixel, d.width, t.pixel);
        c.Pen = saved;
        return;
    }
    if (a.grid == 1) {
        // Dot spacing along each axis: the tick distance cut into parts; 3 pixels where it
        // gives less than one part (then no dot is skipped: there are no tick columns to spare).
        const extended hdist = hx.size() >= 2 ? hx[1].position - hx[0].position : extended(d.width - d.m.leftmargin);
        // At a width of 640, ticks 80 pixels apart give 80 / 640 * 60 = 7.5, cut to 7, so the dots
        // lie about 11.4 pixels apart and each seventh one falls on a tick.
        const int64_t m = rtl::Trunc(hdist / std::max(d.width, 1) * 60);
        const extended hspacing = m < 1 ? 3 : hdist / extended(m);
        const extended vdist = vy.size() >= 2 ? vy[0].position - vy[1].position : extended(gridbottom);
        const int64_t mv = rtl::Trunc(vdist / std::max(d.height, 1) * 40);
        const extended vspacing = mv < 1 ? 3 : vdist / extended(mv);
        const extended startrow = vy.empty() ? extended(gridbottom) : vy[0].position;
        const extended startcol = hx.empty() ? extended(d.m.leftmargin) : hx[0].position;
        c.Flush();
        for (const tstreep& t : hx) {
            for (int i = 0; i < 20000; ++i) {
                const int row = Pixel(startrow - i * vspacing);
                if (!(row > 0))
                    break;
                if (row < gridbottom)
                    c.SetPixel(t.pixel, row, clBlack);
            }
            for (int i = 1; i < 20000; ++i) {
                const int row = Pixel(startrow + i * vspacing);
                if (!(row > 0 && row < gridbottom))
                    break;
                c.SetPixel(t.pixel, row, clBlack);
            }
        }
        for (const tstreep& t : vy) {
            // Goes right from the first tick's column and then left of it; the second pass starts
            // at 1 so that the shared column is not visited twice.
            for (int dir = 1; dir >= -1; dir -= 2)
                for (int i = dir == 1 ? 0 : 1; i < 20000; ++i) {
                    const int col = Pixel(startcol + dir * i * hspacing);
                    if (dir == 1 ? !(col < d.width) : !(col > 0))
                        break;
                    // Each m-th dot lies on a tick column, where the loop above has already drawn
                    // dots with its own spacing.
                    if ((m >= 1 && i % m == 0) || col < d.m.leftmargin)
                        continue;
                    c.SetPixel(col, t.pixel, clBlack);
                }
        }
    } else if (a.grid == 2 && a.gridallowed) {
        c.Pen.Color = clSilver;
        c.Pen.Width = 1;
        c.Pen.Style = psSolid;
        for (const tstreep& t : vy)
            Line(c, d.m.leftmargin, t.pixel, d.width, t.pixel);
        for (const tstreep& t : hx)
            if (t.pixel != 0)
                Line(c, t.pixel, 0, t.pixel, gridbottom);
        c.Pen = saved;
    }
}

// A number tick that is hidden loses its mark as well, but a pi tick keeps its coloured mark when
// only its label had no room. The marks stand on tickrow and the labels under rowa; these differ
// when the axis is at the bottom and y = 0 has a line of its own.
void DrawHorizontalTicks(taxesdrawing& d, const tticklist& list, bool pi, const tfont& font)
{
    tcanvas& c = d.c;
    const tfont saved = c.Font;
    c.Pen.Color = pi ? PiMarkColour : clBlack;
    for (const tstreep& t : list) {
        if (!t.visible && !pi)
            continue;
        Line(c, t.pixel, d.tickrow, t.pixel, d.tickrow - 5);
    }
    c.Font = font;
    for (const tstreep& t : list)
        if (t.visible && !t.label.empty()) {
            const int w = c.TextWidth(t.label);
            // Hanging under the axis, but never below the picture's bottom edge.
            const int row = std::min(d.rowa + d.axes.axespenwidth / 2 + 1, d.height - c.TextHeight(t.label));
            d.Label(EdgeLabelStart(t.pixel - w / 2, w, d.width), std::max(row, 0), t.label);
        }
    c.Font = saved;
    c.Pen.Color = clBlack;
}

// Unlike on the horizontal axis, each tick keeps its mark here, even when its label is hidden.
void DrawVerticalTicks(taxesdrawing& d, const tticklist& list, bool pi, const tfont& font)
{
    tcanvas& c = d.c;
    const tfont saved = c.Font;
    c.Pen.Color = pi ? PiMarkColour : clBlack;
    for (const tstreep& t : list)
        Line(c, d.tickcol, t.pixel, d.tickcol + 5, t.pixel);
    c.Font = font;
    // A label centred on a tick at the top or bottom edge, or too wide for the room left of the
    // axis, is moved inside rather than cut off (half a top label, the minus of "- 1").
    for (const tstreep& t : list)
        if (t.visible && !t.label.empty()) {
            const int row = std::clamp(t.pixel - d.lh / 2, 0, std::max(d.height - d.lh, 0));
            d.Label(std::max(d.colc - 2 - c.TextWidth(t.label), 0), row, t.label);
        }
    c.Font = saved;
    c.Pen.Color = clBlack;
}

// Writes the names in italics and the units upright. They bypass Label, so DrawAxisLabels does not
// write them again. It reads the label places of both tick lists and so has to run after those are
// set.
void DrawNames(taxesdrawing& d)
{
    t_assen& a = d.axes;
    tcanvas& c = d.c;
    const tfont plain = c.Font;
    tfont italic = plain;
    italic.Style |= fsItalic;
    const std::string hunit = a.xunit.empty() ? std::string() : "  in " + a.xunit;
    const std::string vunit = a.yunit.empty() ? std::string() : "  in " + a.yunit;
    const int Uh = hunit.empty() ? 5 : c.TextWidth(hunit) + 5;
    const int Uv = vunit.empty() ? 5 : c.TextWidth(vunit) + 5;
    const int Nh = TextWidthIn(c, italic, a.xname);
    const int Nv = TextWidthIn(c, italic, a.yname);

    if (!a.xname.empty() || !hunit.empty()) {
        int row = d.rowa + 5;
        int lastright = 0;
        if (!a.xticks.empty()) {
            row = a.xticks.back().labelrow;
            lastright = a.xticks.back().labellast;
        }
        // The name moves one line down when it would run into the last tick label. With Uh = 5 and
        // Nh = 8 in a picture 640 wide, that happens once the label ends at 627 or further right.
        if (lastright + Uh + Nh >= d.width)
            row += d.lh;
        int col = d.width - (Uh + Nh + 3);
        if (col < d.colc)
            col = d.colc - Uh - Nh - 3;
        c.Font = italic;
        c.TextOut(col, row, a.xname);
        c.Font = plain;
        if (!hunit.empty())
            c.TextOut(col + Nh, row, hunit);
    }
    if (!a.yname.empty() || !vunit.empty()) {
        int top = d.height, labelwidth = 0;
        // The vertical ticks run from bottom to top, so going backwards finds the topmost label
        // that is shown.
        for (auto it = a.yticks.rbegin(); it != a.yticks.rend(); ++it)
            if (it->visible && !it->label.empty()) {
                top = it->labelfirst;
                labelwidth = c.TextWidth(it->label);
                break;
            }
        // A one-letter name without a unit stands upright: it takes a line's height downwards
        // from its top, where a turned name takes its width upwards from its foot.
        const bool upright = a.yname.size() == 1 && vunit.empty();
        const int extent = Uv + (upright ? d.lh : Nv);
        // If name and unit end above that label, they stand right beside the axis; otherwise they
        // move left past the labels' width.
        const int col = extent < top ? d.colc - d.lh : d.colc - labelwidth - d.lh - 5;
        const int start = extent < d.rowa ? extent : d.height;
        if (!vunit.empty())
            TextOutRotated(c, col, start - Nv, 90, vunit);
        c.Font = italic;
        if (upright)
            c.TextOut(col, start - d.lh, a.yname);
        else
            TextOutRotated(c, col, start, 90, a.yname);
        c.Font = plain;
    }
}

}  // namespace

// Needs the tick lists that DrawAxes filled and adds positions and visibility to them. The mapping
// is rebuilt from nothing, so values from an earlier drawing are lost. Canvas font, pen and the
// symbol font's size are put back at the end.
void DrawAxesFull(t_assen& axes, int width, int height, tcanvas& c, extended xmin, extended xmax, extended ymin,
                  extended ymax, bool xlog, bool ylog, tpixelmapping& m)
{
    const tfont savedfont = c.Font;
    const tpen savedpen = c.Pen;
    c.Pen.Width = std::max<int>(axes.axespenwidth, 1);
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Font.Size += TextSizeDelta;
    tfont& sym = symbolFont();
    const int savedsymbolsize = sym.Size;
    sym.Size = c.Font.Size;

    xlog = LogarithmicRange(xlog, xmin, xmax);
    ylog = LogarithmicRange(ylog, ymin, ymax);
    m = tpixelmapping{};
    m.xlog = xlog;
    m.ylog = ylog;
    taxesdrawing d{axes, c, width, height, m};
    auto written = std::make_shared<taxislabelset>();
    d.written = written.get();
    d.lh = c.TextHeight("H");
    int widest = 0;
    for (const tstreep& t : axes.yticks)
        widest = std::max(widest, c.TextWidth(t.label));
    const int Wy = widest + d.lh + 2;
    extended x0 = AxisValue(xmin, xlog), x1 = AxisValue(xmax, xlog);
    extended y0 = AxisValue(ymin, ylog), y1 = AxisValue(ymax, ylog);
    // An empty range would make the scales infinite: it is drawn as a range of 1 from its start.
    if (!(x1 > x0))
        x1 = x0 + 1;
    if (!(y1 > y0))
        y1 = y0 + 1;

    // The vertical axis stands at x = 0 if its labels fit to the left of it. With lh = 16 and a
    // widest label of 30, Wy is 48. A range of -5 to 5 on 640 pixels puts the axis at column 320,
    // where it stays. A range of 0 to 5 puts it at 0, so it moves to a left margin of 66.
    int col = 0, row = 0;
    if (x0 > 0 || x1 < 0) {
        m.yaxisleft = true;
    } else {
        col = Pixel(-x0 / (x1 - x0) * width);
        m.yaxisleft = col < Wy;
    }
    if (m.yaxisleft) {
        col = Wy + d.lh + 2;
        m.leftmargin = col;
    }
    // Two and a half lines are kept for labels and the name under the axis. At lh = 16 and height
    // 480, a range of 0 to 10 would put the axis at row 480, below 440, so it moves to row 440
    // with a margin of 40.
    const int band = (5 * d.lh) / 2;
    if (y0 > 0 || y1 < 0) {
        m.xaxisbottom = true;
    } else {
        row = Pixel(y1 / (y1 - y0) * height);
        m.xaxisbottom = height - band < row;
    }
    if (m.xaxisbottom) {
        row = height - band;
        m.bottommargin = band;
    }
    d.bottom = m.xaxisbottom ? row : height;
    d.colc = col;
    d.rowa = row;

    // Rows count downwards, so yscale is negative and y1 lands on row 0. With 0 to 10, height 480
    // and a margin of 40, yscale is -44 and yoffset 440, which puts y = 0 on row 440.
    m.xscale = (width - m.leftmargin) / (x1 - x0);
    m.xoffset = -m.xscale * x0 + m.leftmargin;
    m.yscale = (m.bottommargin - height) / (y1 - y0);
    m.yoffset = -m.yscale * y1;
    m.xunitsperpixel = 1 / m.xscale;
    m.yunitsperpixel = 1 / m.yscale;
    m.xatcolumn0 = x0 - m.leftmargin / m.xscale;
    m.yatrow0 = y1;

    const int gridbottom = height - m.bottommargin;
    d.tickcol = col;
    d.tickrow = row;
    const int zerocol = Pixel(m.xoffset);  // the pixel of x = 0 on a linear axis
    const int zerorow = Pixel(m.yoffset);
    // The axis was moved to the margin although 0 lies in the range, so x = 0 gets its own line.
    // The tick marks move to that line; the labels stay at the margin.
    if (!xlog && x0 < 0 && 0 < x1 && m.yaxisleft && zerocol > m.leftmargin) {
        Line(c, zerocol, 0, zerocol, gridbottom);
        d.tickcol = zerocol;
    }
    if (!ylog && y0 < 0 && 0 < y1 && m.xaxisbottom && zerorow < gridbottom) {
        Line(c, m.leftmargin, zerorow, width, zerorow);
        d.tickrow = zerorow;
    }

    // Horizontal ticks.
    for (tstreep& t : axes.xticks) {
        t.position = d.XPosition(t.value);
        t.pixel = Pixel(t.position);
        // On a linear axis the empty label belongs to zero. It is shown when the horizontal axis
        // is at the bottom and the vertical one stands inside the picture.
        if (m.xaxisbottom && !m.yaxisleft && !xlog && t.label.empty())
            t.label = "0";
        const int w = c.TextWidth(t.label);
        t.labelwidth = w;
        t.labelfirst = EdgeLabelStart(t.pixel - w / 2, w, width);
        t.labellast = t.labelfirst + 2 * (w / 2);
        t.labelrow = row + 5;
        t.visible = true;
    }
    // Vertical ticks.
    for (tstreep& t : axes.yticks) {
        t.position = d.YPosition(t.value);
        t.pixel = Pixel(t.position);
        t.labelwidth = c.TextWidth(t.label);
        t.labelfirst = t.pixel - d.lh / 2;
        t.labellast = t.pixel + d.lh / 2;
        t.labelrow = t.pixel;
        t.visible = true;
    }
    // Pi ticks.
    if (axes.xpimarks > 0) {
        MakePiTicks(d, axes.xpiticks, axes.xpimarks, xmin, xmax, true);
        for (tstreep& t : axes.xpiticks)
            t.labelrow = row + 5;
        // Sharing comes before thinning, so labels it has hidden no longer take room from their
        // neighbours.
        SharePiTicks(axes.xticks, axes.xpiticks, axes.xpilabels, d.xpireplaced);
    }
    if (axes.ypimarks > 0) {
        MakePiTicks(d, axes.ypiticks, axes.ypimarks, ymin, ymax, false);
        SharePiTicks(axes.yticks, axes.ypiticks, axes.ypilabels, d.ypireplaced);
    }

    // Thinning: crowded labels are hidden; their ticks keep their place.
    ThinA(axes.xticks, true, d.lh);
    ThinB(axes.xticks, true);
    ThinB(axes.xpiticks, true);
    ThinA(axes.ypiticks, false, d.lh);
    ThinB(axes.ypiticks, false);
    ThinB(axes.yticks, false);

    // Done after thinning, which passes over ticks without a label, so this zero is neither hidden
    // nor hides another label.
    if (!xlog && !ylog && axes.grid != 0 && m.yaxisleft && !m.xaxisbottom)
        for (tstreep& t : axes.yticks)
            if (t.label.empty()) {
                t.label = "0";
                t.labelwidth = c.TextWidth(t.label);
            }
    if (axes.grid != 0)
        DrawGrid(d);

    // Axis lines.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = std::max<int>(axes.axespenwidth, 1);
    const int b = d.bottom;
    // A zigzag in the axis shows that it does not reach down to zero. For 50 to 60 with yscale
    // -44, y = 0 would lie at row 2640, far below the graph. A logarithmic axis never has a zero,
    // so a row far outside stands in for it.
    const int zero = ylog ? 16000 : zerorow;
    if (zero > b + 2 * d.lh) {
        const std::array<TPoint, 6> brk = {TPoint{col, 0},           TPoint{col, b - 2 * d.lh},
                                           TPoint{col - 5, b - 2 * d.lh + 3}, TPoint{col + 5, b - d.lh},
                                           TPoint{col, b - d.lh + 3}, TPoint{col, b}};
        c.Polyline(brk);
    } else {
        Line(c, col, 0, col, b);
    }
    Line(c, m.yaxisleft ? m.leftmargin : 0, row, width, row);

    const tfont labelfont = c.Font;
    // A list that was replaced by pi ticks holds text for the symbol font; in the label font its p
    // would stay a plain letter.
    DrawHorizontalTicks(d, axes.xticks, false, d.xpireplaced ? sym : labelfont);
    if (axes.xpimarks > 0)
        DrawHorizontalTicks(d, axes.xpiticks, true, sym);
    DrawVerticalTicks(d, axes.yticks, false, d.ypireplaced ? sym : labelfont);
    if (axes.ypimarks > 0)
        DrawVerticalTicks(d, axes.ypiticks, true, sym);

    DrawNames(d);

    // One shared zero for the corner where both axes start at 0, as neither tick list gives that
    // point a label.
    if (m.yaxisleft && m.xaxisbottom && xmin == 0 && ymin == 0)
        d.Label(m.leftmargin - c.TextWidth("0") - 2, height - m.bottommargin, "0");
    // Handed over after the last label is written. Ownership moves but the set itself stays in
    // place, and the mapping then keeps it alive.
    m.labels = std::move(written);

    // The lines through the origin inside the graph area.
    c.Pen.Color = clBlack;
    if (!xlog && ymin < 0 && 0 < ymax && zerocol > m.leftmargin && zerocol < width)
        Line(c, zerocol, 0, zerocol, gridbottom);
    if (!ylog && xmin < 0 && 0 < xmax && zerorow > 0 && zerorow < gridbottom)
        Line(c, m.leftmargin, zerorow, width, zerorow);

    sym.Size = savedsymbolsize;
    c.Font = savedfont;
    c.Pen = savedpen;
}

namespace {

// The solid white brush fills the background of each text, which clears the curve under it. When a
// rectangle is given, only the labels it touches are written again: one at x = 100 with width 20
// is skipped if Left is 120, but written if Right is 100. A mapping without labels leaves the
// canvas alone.
void RewriteAxisLabels(tcanvas& c, const tpixelmapping& m, const TRect* drawn)
{
    if (!m.labels)
        return;
    const tfont savedfont = c.Font;
    const tbrush savedbrush = c.Brush;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    for (const taxislabelset::tlabel& l : m.labels->labels) {
        if (drawn && (drawn->Right < l.x || l.x + l.width <= drawn->Left || drawn->Bottom < l.y ||
                      l.y + l.height <= drawn->Top))
            continue;
        c.Font = l.font;
        c.TextOut(l.x, l.y, l.text);
    }
    c.Font = savedfont;
    c.Brush = savedbrush;
}

}  // namespace

void DrawAxisLabels(tcanvas& c, const tpixelmapping& m) { RewriteAxisLabels(c, m, nullptr); }

void DrawAxisLabels(tcanvas& c, const tpixelmapping& m, const TRect& drawn) { RewriteAxisLabels(c, m, &drawn); }

}  // namespace graphing
