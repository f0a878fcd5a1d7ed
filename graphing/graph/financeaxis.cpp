/*
 * Works out the ticks of a value axis and draws them with their labels. Values map linearly onto
 * the pixel line, from x1 rightwards or from y2 upwards. With equaldivision on, LabelWidth and
 * Draw derive step and firsttick from count themselves; with it off they use what the fields hold,
 * so ChooseTickStep or the caller must fill these first.
 */
#include "graphing/graph/financeaxis.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

using namespace canvas;

namespace {

// No axis shows more ticks than this, whatever range and step it is given.
constexpr int MaxTicks = 1000;

}  // namespace

t_as t_as::CreateAxis()
{
    t_as a;
    a.equaldivision = true;
    return a;
}

std::string t_as::TickText(extended value)
{
    // Adding up steps can leave a tiny remainder where the tick should be zero; it is labelled as
    // plain zero.
    if (std::fabs(value) < 1e-11L)
        return "0";
    std::string text;
    FormatNumber(-1, text, value);
    return text;
}

void t_as::TakeEqualDivision()
{
    // A range of 0 to 1000 with count 4 gives a step of 250. Intervals() counts at least 1, so a
    // count of 0 does not divide by zero.
    step = (maximum - minimum) / Intervals();
    firsttick = minimum;
}

void t_as::ChooseTickStep(const tcanvas& c, bool repeat)
{
    const extended D = maximum - minimum;
    // Both fall by one per pass, and the loop stops at an integerlimit of 2, so there are at most
    // nine passes.
    int level = 5, integerlimit = 10;
    for (;;) {
        // Short ranges get whole-number ticks: 0.5 to 6.5 has D = 6, so step is 1 and firsttick 1.
        // A D of 10 passes only at the first limit, and on a retry falls through to the step
        // rules.
        if (D >= 4 && D < integerlimit + 1 && std::fabs(maximum) < 99) {
            step = 1;
            firsttick = extended(rtl::Trunc(minimum) + 1);
        } else if (minimum <= 0 && 0 <= maximum) {
            ZeroAlignedTicks(level, minimum, maximum, firsttick, step);
        } else {
            TickStepForRange(level, minimum, maximum, firsttick, step);
        }
        const extended n = step > 0 ? std::trunc((maximum - firsttick) / step) : 0;
        // Clamped while still a floating value, so a huge quotient cannot overflow the conversion
        // to int32_t.
        count = int32_t(std::clamp<extended>(n, 0, MaxTicks));
        bool fits;
        if (horizontal) {
            // Each label gets an equal share of the width: from 40 to 560 with count 4 that is 520
            // / 5 = 104 pixels.
            const int room = int(rtl::Round(extended(x2 - x1) / (count + 1)));
            fits = true;
            for (int k = 0; k < MaxTicks; ++k) {
                const extended v = firsttick + k * step;
                // Ticks in the last thousandth of the range are not measured. Written as a
                // negation, the test also ends the loop when v is not a number.
                if (!(v < maximum - 0.001L * D))
                    break;
                if (c.TextWidth(TickText(v)) > room) {
                    fits = false;
                    break;
                }
            }
        } else {
            fits = count == 0 || c.TextHeight("h") < extended(y2 - y1) / count;
        }
        // The last attempt is kept even if its labels do not fit.
        if (fits || integerlimit == 2 || !repeat)
            return;
        --level;
        --integerlimit;
    }
}

int t_as::LabelWidth(const tcanvas& c)
{
    if (equaldivision)
        TakeEqualDivision();
    int widest = 0;
    // A count of 4 has five labels, one at each end of the range, hence the inclusive bound.
    for (int k = 0; k <= std::min(Intervals(), MaxTicks); ++k)
        widest = std::max(widest, c.TextWidth(TickText(firsttick + k * step)));
    return widest + c.TextWidth("hh");
}

void t_as::Draw(tcanvas& c, bool drawline, const std::string& name, bool showlabels)
{
    const tfont saved = c.Font;
    c.Font.Size += TextSizeDelta;
    // Measured after the size change, so the height belongs to the font the labels are drawn in.
    textheight = c.TextHeight("h");
    if (drawline) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
    if (equaldivision)
        TakeEqualDivision();
    const extended range = maximum - minimum;
    const int ticks = std::min(Intervals(), MaxTicks);
    int lastwidth = 0;
    if (horizontal) {
        // Starting at -x1 puts the imaginary previous label far to the left: with x1 and pos both
        // 40, the first label is drawn if half its width is below 76.
        int previouswidth = 0, lastdrawn = -x1;
        // The range test keeps the division below from meeting zero; an empty or reversed range
        // draws no ticks.
        for (int k = 0; k <= ticks && range > 0; ++k) {
            const extended v = firsttick + k * step;
            const int pos = ClampToScreen(x1 + (v - minimum) / range * (x2 - x1));
            if (pos > x2)
                break;
            c.MoveTo(pos, y1);
            c.LineTo(pos, y1 + 2);
            if (!showlabels)
                continue;
            const std::string text = TickText(v);
            // Labels are centred on their marks, so half of each width counts: widths of 30 and 40
            // need marks more than 39 pixels apart.
            const int w = c.TextWidth(text);
            // A label that would touch the last one drawn is skipped; its mark stays.
            if ((previouswidth + w) / 2 < pos - lastdrawn - 4) {
                c.TextOut(pos - w / 2, y1 + 4, text);
                lastdrawn = pos;
                previouswidth = w;
                lastwidth = w;
            }
        }
        if (!name.empty() && showlabels)
            c.TextOut(x2 - c.TextWidth(name), y1 + textheight + 5, name);
    } else {
        for (int k = 0; k <= ticks && range > 0; ++k) {
            const extended v = firsttick + k * step;
            // Pixel rows grow downwards, so the minimum lies at y2 and larger values move towards
            // y1.
            const int pos = ClampToScreen(y2 - (v - minimum) / range * (y2 - y1));
            if (pos < y1)
                break;
            c.MoveTo(x1, pos);
            c.LineTo(x1 - 2, pos);
            if (!showlabels)
                continue;
            const std::string text = TickText(v);
            const int w = c.TextWidth(text);
            c.TextOut(x1 - 7 - w, pos - textheight / 2, text);
            lastwidth = w;
        }
        // Turned by 90 degrees the name runs upwards, so starting its own width below y1 makes it
        // end at y1. lastwidth, from the topmost label drawn, keeps it left of that label.
        if (!name.empty() && showlabels)
            TextOutRotated(c, x2 - lastwidth - c.TextWidth("hh") - 10, y1 + c.TextWidth(name), 90, name);
    }
    c.Font = saved;
}

}  // namespace graphing
