/*
 * Turns a parameter's range and value into text, a drawn scale, and movement by mouse or timer.
 * Values set by the owner, a thumb drag, a reset or the timer go through WriteValue, which writes
 * the text, calls the owner's event and reads the rounded value back; typed text comes in through
 * TakeEditText. Draw leaves behind the baseline, thumb area and picture width that the mouse
 * methods measure against, so a drawing must come before mouse input.
 */
#include "graphing/graph/sliderframe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"

namespace graphing {

namespace {

constexpr int TickLevel = 4;
constexpr int TickIntegerLimit = 7;
// Far below the table's rows every attempt gives the same ticks; the last is then taken.
constexpr int MaxTickAttempts = 40;
constexpr int MaxSliderTicks = 2000;

std::string SliderTickLabel(extended v, extended step)
{
    // A tick computed as first + i * step can miss 0 by a rounding error. With step 0.5, a value
    // closer to 0 than 0.005 is labelled "0".
    if (std::fabs(v) < 0.01L * step)
        return "0";
    std::string text = rtl::FloatToStr(v).substr(0, 15);
    if (!text.empty() && text[0] == '-')
        text.insert(1, "  ");
    return text;
}

}  // namespace

tsliderspeed SliderSpeed(int level)
{
    // Interval times steps is the time for one crossing: level 0 takes 200 * 200 ms = 40 s, level
    // 3 takes 5 s and level 7 takes 0.4 s.
    static constexpr std::array<tsliderspeed, 8> table = {
        {{200, 200}, {100, 200}, {50, 200}, {50, 100}, {40, 80}, {20, 80}, {15, 60}, {10, 40}}};
    return table[size_t(std::clamp(level, 0, 7))];
}

std::vector<tslidertick> SliderTicks(extended minimum, extended maximum, int width)
{
    std::vector<tslidertick> ticks;
    const extended R = maximum - minimum;
    if (!(R > 0) || !std::isfinite(R))
        return ticks;
    int level = TickLevel, integerlimit = TickIntegerLimit;
    // Each retry lowers the level and the limit for unit steps. After four retries the limit is 3
    // and the unit step can no longer be chosen, since it needs R >= 4 and R < 4.
    for (int attempt = 0;; ++attempt, --level, --integerlimit) {
        extended first = 0, step = 1;
        if (R >= 4 && R < integerlimit + 1 && std::fabs(maximum) < 99) {
            step = 1;
            // Trunc cuts toward 0: -2.5 gives -2, already inside the range, while 0.5 gives 0 and
            // needs the 1 added. So 0 .. 5 gets the ticks 1, 2, 3 and 4.
            first = minimum >= 0 ? extended(rtl::Trunc(minimum) + 1) : extended(rtl::Trunc(minimum));
        } else if (minimum <= 0 && 0 <= maximum) {
            // The scale has no special case for a side that gets a tiny level.
            ZeroAlignedTicks(level, minimum, maximum, first, step);
        } else {
            TickStepForRange(level, minimum, maximum, first, step);
        }
        ticks.clear();
        size_t longest = 0;
        for (int i = 0; i < MaxSliderTicks; ++i) {
            const extended v = first + i * step;
            if (!(v < maximum - 0.001L * R))
                break;
            tslidertick t;
            t.value = v;
            t.label = SliderTickLabel(v, step);
            longest = std::max(longest, t.label.size());
            ticks.push_back(std::move(t));
        }
        const int count = int(ticks.size());
        if (count * int(longest + 2) <= width || count <= 3 || attempt >= MaxTickAttempts)
            return ticks;
    }
}

tsliderframe::tsliderframe()
{
    font.Name = "Arial";
    font.Size = 10;  // 13 pixels at 96 dots per inch
    picture.Canvas().Font = font;
    SetParameter(true, 5, 10, 0);
    SetSpeedLevel(3);
}

void tsliderframe::WriteValue(const char* format)
{
    // The owner's event runs while value still holds the unrounded number. A text that does not
    // read as a number leaves value as it was.
    edittext = rtl::Format(format, {decimals, value});
    if (edittextchanged)
        edittextchanged(edittext);
    // The value is what the text shows, rounded to the decimals.
    extended v = 0;
    std::string error;
    if (TextToNumber(edittext, v, error))
        value = v;
}

void tsliderframe::ClampValue()
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
}

void tsliderframe::SetParameter(bool store, extended newvalue, extended newmaximum, extended newminimum)
{
    minimum = newminimum;
    maximum = newmaximum;
    decimals = DecimalsForStep(maximum - minimum);
    value = newvalue;
    // The text needs decimals, so they are set first. The clamp follows because reading the text
    // back assigns value again, and the originals come last so that they hold the clamped value.
    WriteValue(" %.*f");
    ClampValue();
    if (store) {
        originalminimum = minimum;
        originalmaximum = maximum;
        originalvalue = value;
    }
}

bool tsliderframe::TakeEditText(const std::string& text)
{
    // The text is kept even when it is refused; only value stays. No event is raised, so a change
    // handler can call this without recursion.
    edittext = text;
    extended v = 0;
    std::string error;
    if (!TextToNumber(text, v, error) || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

void tsliderframe::teken(canvas::tpaintbox& box)
{
    Draw(box.Width(), box.Height());
    box.DrawPicture(0, 0, picture.Image());
}

void tsliderframe::Draw(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (picture.Width() != width || picture.Height() != height)
        picture.SetSize(width, height);
    canvas::tcanvas& c = picture.Canvas();
    c.Font = font;
    const int b = height / 3;
    baseline = b;

    // A range without width has no ticks and its thumb in the middle.
    ticks = SliderTicks(minimum, maximum, width);
    const extended range = maximum - minimum;
    for (tslidertick& t : ticks) {
        // An empty range gives no ticks, so range is not 0 here. On 0 .. 5 at width 300, tick 2
        // lands on column 120.
        t.position = int(rtl::Round(width * (t.value - minimum) / range));
        t.labelwidth = c.TextWidth(t.label);
        t.labelleft = t.position - t.labelwidth / 2;
        if (t.labelleft < 0)
            t.labelleft = 0;
        if (t.labelleft + t.labelwidth > width)
            t.labelleft = width - t.labelwidth;
    }

    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clAqua;
    c.FillRect(canvas::TRect{0, 0, width, height});
    c.MoveTo(0, b);
    c.LineTo(width, b);
    c.MoveTo(0, b - 5);
    c.LineTo(0, b + 5);
    c.MoveTo(width - 1, b - 5);
    c.LineTo(width - 1, b + 5);

    const int x = HasRange() ? int(rtl::Round((value - minimum) / range * width)) : width / 2;
    c.Brush.Color = canvas::clYellow;
    const canvas::TPoint triangle[3] = {canvas::Point(x - 10, b - 10), canvas::Point(x + 10, b - 10),
                                        canvas::Point(x, b)};
    c.Polygon(triangle);
    c.Rectangle(x - 10, b - 10, x + 10, b - 5);
    thumbrect = canvas::TRect{x - 15, b - 15, x + 15, b};

    c.Brush.Color = canvas::clAqua;
    for (const tslidertick& t : ticks) {
        c.TextOut(t.labelleft, b + 5, t.label);
        c.MoveTo(t.position, b);
        c.LineTo(t.position, b + 5);
    }
    c.Flush();
}

void tsliderframe::MouseDown(int x, int y)
{
    running = false;
    const int b = baseline;
    // At height 60 the baseline is 20: y from 5 to 40 near the thumb takes the thumb, y above 40
    // drags the scale, and a press elsewhere starts no drag.
    if (x >= thumbrect.Left && x <= thumbrect.Right && y >= thumbrect.Top && y <= 2 * b) {
        thumbdrag = true;
    } else if (y > 2 * b) {
        scaledrag = true;
        lastx = x;
    }
}

void tsliderframe::MouseMove(int x, int y, bool leftbutton)
{
    const int width = picture.Width();
    if (!leftbutton) {
        // At width 300 the left end is chosen below column 100, the shift below 200 and the right
        // end from there on. A scale drag obeys the cursor chosen here, so a move without the
        // button must come before the press.
        if (y > 2 * baseline)
            cursor = 3 * x < width ? scLeft : 3 * x < 2 * width ? scGrab : scRight;
        else
            cursor = x > thumbrect.Left && x <= thumbrect.Right ? scHand : scDefault;
        return;
    }
    // Columns 0 and width are shut out because scRight divides by x and scLeft by width - x.
    if (!(x > 0 && x < width) || !(thumbdrag || scaledrag))
        return;
    if (thumbdrag) {
        // Without a range the thumb has nowhere to go: the value stays.
        if (HasRange()) {
            value = minimum + extended(x) / width * (maximum - minimum);
            WriteValue("%.*f");
        }
        Draw(width, picture.Height());
        return;
    }
    const extended before = value;
    const extended range = maximum - minimum;
    switch (cursor) {
    case scGrab: {
        const extended delta = extended(x - lastx) / width * range;
        lastx = x;
        minimum -= delta;
        maximum -= delta;
        ClampValue();
        break;
    }
    case scLeft:
        // The maximum stays and the number under the pointer goes with it. With 0 .. 10 over 300
        // pixels, a drag from 60 to 100 gives 10 - 240 / 200 * 10 = -2, and column 100 then stands
        // for 2, as column 60 did.
        minimum = maximum + extended(width - lastx) / (width - x) * (minimum - maximum);
        lastx = x;
        if (value < minimum)
            value = minimum;
        break;
    case scRight:
        maximum = minimum + extended(lastx) / x * range;
        lastx = x;
        if (value > maximum)
            value = maximum;
        break;
    default:
        break;
    }
    if (value != before)
        WriteValue("%.*f");
    Draw(width, picture.Height());
}

void tsliderframe::MouseUp()
{
    thumbdrag = false;
    scaledrag = false;
    cursor = scDefault;
}

void tsliderframe::Reset()
{
    minimum = originalminimum;
    maximum = originalmaximum;
    value = originalvalue;
    // SetParameter without store may have left decimals that belong to another range.
    decimals = DecimalsForStep(maximum - minimum);
    WriteValue(" %.*f");
    Draw(picture.Width(), picture.Height());
}

void tsliderframe::SetRunning(bool on) { running = on; }

void tsliderframe::Timer1Timer(int steps)
{
    // A range without width keeps its value.
    if (!HasRange())
        return;
    for (int i = 0; i < std::max(steps, 1); ++i) {
        // On 0 .. 10 with 100 steps a step is 0.1. From 9.95 it would pass 10, so value stops at
        // 10 and the next step goes down.
        value += direction * (maximum - minimum) / stepsperrange;
        if (value > maximum) {
            direction = -direction;
            value = maximum;
        } else if (value < minimum) {
            direction = -direction;
            value = minimum;
        }
    }
    WriteValue(" %.*f");
    Draw(picture.Width(), picture.Height());
}

void tsliderframe::SetSpeedLevel(int level)
{
    speedlevel = std::clamp(level, 0, 7);
    const tsliderspeed s = SliderSpeed(speedlevel);
    interval = s.interval;
    stepsperrange = s.stepsperrange;
}

void ApplySliderValue(tfunctie& f, const std::string& name, extended value)
{
    if (!f.params) return;
    // The loop goes on after a match, so parameters sharing the name all take the value.
    for (size_t i = 0; i < f.params->size(); ++i) {
        if ((*f.params)[i].name != name) continue;
        (*f.params)[i].param.slidervalue = value;
        if (i + 1 < f.constants.size()) f.constants[i + 1] = value;
    }
}

}  // namespace graphing
