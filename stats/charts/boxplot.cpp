/*
 * Turns the records of a variable or its groups into a common value range, a bitmap layout and one
 * box per record. maakuitvoer must come first, since it fills Statistics and the range;
 * drawboxplot then runs prepareform, which sets Band and Axis, and prepareboxplot, which passes
 * each record to tekenboxplot. Horizontal and vertical plots share the box code, with coordinates
 * swapped at the last moment. Position and CentreLine read the same Axis and Band, so they answer
 * for the latest layout.
 */
#include "stats/charts/boxplot.h"

#include <algorithm>
#include <cmath>

#include "stats/charts/freqtable.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using canvas::tcanvas;

namespace {

void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The pixel of a value on the axis: from low (left) to the right when horizontal, from low (top)
// downwards when vertical; the low end (the bottom) for an empty range.
int ValuePixel(bool horizontal, extended v, extended maximum, extended minimum, int low, int high)
{
    // With the range 0 to 10 on pixels 100 to 300, the value 2.5 lands on 150 horizontally and on
    // 250 vertically. Values outside the range are not clamped and fall beyond the ends.
    const extended range = maximum - minimum;
    if (!(range > 0)) return horizontal ? low : high;
    const extended along = horizontal ? v - minimum : maximum - v;
    return low + int(rtl::Round(along * (high - low) / range));
}

// A record spans positions first to last inclusive, so a negative first or a last before first
// means that it has no values.
bool HasValues(const tbesstat& record) { return record.first >= 0 && record.last >= record.first; }

}  // namespace

// Walks inwards from both extremes to the first value inside each fence, so a whisker ends on a
// real value and not on the fence itself. For 1, 10, 11, 12, 13, 30 with quartiles 10 and 13 the
// fences are 5.5 and 17.5, and the ends are the positions of 10 and 13. Needs a record with values
// and a sorted list.
void WhiskerEnds(const tvaluelist& values, const tbesstat& record, bool outliers, int& lowerend, int& upperend)
{
    const int f = record.first, l = record.last;
    const extended iqr = record.upperquartile - record.lowerquartile;
    // Without outliers the fence equals the extreme itself, so neither loop moves and the whiskers
    // span all the values.
    const extended lowerfence = outliers ? record.lowerquartile - 1.5L * iqr : values[size_t(f)].value;
    const extended upperfence = outliers ? record.upperquartile + 1.5L * iqr : values[size_t(l)].value;
    lowerend = f;
    while (lowerend < l && values[size_t(lowerend)].value < lowerfence) ++lowerend;
    upperend = l;
    while (upperend > f && values[size_t(upperend)].value > upperfence) --upperend;
}

void tboxplot::maakuitvoer(tsetup& dataset)
{
    Divided = DivisionGroupings(dataset) > 0;
    // The extremes start reversed, so if no value is collected they stay out of order and the test
    // below catches it.
    extended smallest = MissingReal, largest = -MissingReal;
    CollectStatistics(dataset, Statistics, ChosenVariables, Variable, smallest, largest, StatValues);
    AnyValues = std::any_of(Statistics.begin(), Statistics.end(),
                            [](const tstatisticsitem& s) { return s.object && HasValues(*s.object); });
    if (!AnyValues || !(smallest <= largest) || smallest >= MissingReal || largest <= -MissingReal) {
        // Nothing to show: a unit range, so that the scale is not chosen over 1e100.
        RangeMin = 0;
        RangeMax = 1;
        return;
    }
    // Extremes 20 and 70 give a width of 50 and so a range of 15 to 75. A single value 50 also
    // gets width 50, hence 45 to 55, while 0.3 gets width 1, hence 0.2 to 0.4.
    extended width = largest - smallest;
    // Equal extremes would put the one value on the frame: a tenth of a unit round it instead.
    if (!(width > 0)) width = std::max<extended>(1, std::fabs(largest));
    RangeMin = smallest - 0.1L * width;
    RangeMax = largest + 0.1L * width;
}

void tboxplot::prepareform(canvas::tbitmap& bitmap, int boxwidth, int boxheight)
{
    tcanvas& c = bitmap.Canvas();
    c.Font = ChartFont();
    const canvas::TTextMetric m = c.GetTextMetrics();
    // Two line heights per box; every distance across the boxes is counted in this unit, so the
    // font has to be set before it is measured.
    Band = 2 * (m.tmHeight + m.tmExternalLeading);
    Axis.horizontal = Horizontal;
    LineHeight = c.TextHeight("h");
    Axis.textheight = LineHeight;
    DrawTextOnBitmap(bitmap, Title, TitleHeight);
    // Room for the variable caption that drawboxplot writes for a divided data set; both places
    // must add the same amount.
    if (Divided) TitleHeight += (3 * Band) / 2;

    NameWidth = 0;
    // Starts high and only goes down: the variable with the fewest decimals decides, and one
    // integer variable brings it to 0 for good.
    Decimals = 10;
    for (const tstatisticsitem& s : Statistics) {
        NameWidth = std::max(NameWidth, c.TextWidth(s.text));
        const tvariabele* v = s.object ? s.object->variable : nullptr;
        if (!v) continue;
        if (IsIntegerKind(v->kind)) Decimals = 0;
        else if (v->kind == KindReal) Decimals = std::min(Decimals, VariableDecimals(*v));
    }

    const int n = Count(), B = Band, W = NameWidth, lh = LineHeight;
    if (Horizontal) {
        const int width = std::max(1, boxwidth - 2);
        // With two boxes, a band of 32, a line height of 16 and a title of 20 the height is 164
        // and the axis lies at 132. The frame then starts at 36, one line below the title, and two
        // lines stay free under the axis for its text.
        const int height = (n + 1) * B + 3 * lh + TitleHeight;
        bitmap.SetSize(width, std::max(1, height));
        Axis.x1 = W + 10;
        Axis.x2 = width - 50;
        Axis.y1 = Axis.y2 = height - 2 * lh;
    } else {
        const int height = std::max(1, boxheight - 2);
        const int width = (n + 2) * B + W + 15;
        bitmap.SetSize(std::max(1, width), height);
        Axis.x1 = Axis.x2 = W + 15;
        Axis.y2 = height - W - TitleHeight - 20;
        Axis.y1 = TitleHeight + 15;
    }
    extended start = 0, second = 1;
    int count = 1;
    // Gives the first tick, the second tick and the number of steps. Ticks 0 and 5 with 4 steps
    // make an axis from 0 to 20, which replaces the raw range for all pixel calculations.
    ChooseAxisScale(Decimals, RangeMin, RangeMax, start, second, count);
    Axis.fixedticks = true;
    Axis.minimum = start;
    Axis.tickcount = count;
    Axis.maximum = start + count * (second - start);
}

bool tboxplot::drawboxplot(canvas::tbitmap& bitmap, canvas::TColor colour, int boxwidth, int boxheight)
{
    try {
        prepareform(bitmap, boxwidth, boxheight);
        tcanvas& c = bitmap.Canvas();
        c.Font = ChartFont();
        c.Brush = canvas::tbrush{colour, canvas::bsSolid};
        c.Pen = canvas::tpen{colour};
        // Wipes the title that prepareform drew in order to measure it, which is why the title is
        // drawn a second time below.
        c.FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
        c.Pen.Color = canvas::clBlack;
        DrawTextOnBitmap(bitmap, Title, TitleHeight);
        if (Divided) {
            TitleHeight += (3 * Band) / 2;
            if (Variable) {
                c.Font.SetBold(true);
                // Starts half a band below the title and leaves a full band above the end of the
                // reserved space.
                c.TextOut(Axis.x1, TitleHeight - Band, "Variable: " + Variable->name);
                c.Font.SetBold(false);
            }
        }
        prepareboxplot(c);
        return true;
    } catch (...) {
        return false;
    }
}

void tboxplot::prepareboxplot(tcanvas& c)
{
    const int n = Count(), B = Band;
    // Without a value there is no scale worth showing: the frame alone.
    if (AnyValues) DrawAxisText(Axis, c, false, true, "");
    // Font, pen and brush are set again so that the frame and boxes do not depend on what the axis
    // drawing left behind.
    c.Font = ChartFont();
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{canvas::clWhite, canvas::bsSolid};
    // One band more than there are boxes: centres lie at whole bands from the axis, which leaves
    // half a band free at either end.
    const canvas::TRect frame = Horizontal ? canvas::Rect(Axis.x1, Axis.y2 - (n + 1) * B, Axis.x2, Axis.y2)
                                           : canvas::Rect(Axis.x1, Axis.y1, Axis.x1 + (n + 1) * B, Axis.y2);
    c.FillRect(frame);
    DrawPanelRect(frame, c);
    for (int i = 0; i < n; ++i) {
        const tbesstat& record = *Statistics[size_t(i)].object;
        // Groups of a divided data set share one list and each record marks its own stretch of it;
        // otherwise every record brings its own list.
        const tvaluelist* values = Divided ? &StatValues : record.values.get();
        if (!values) continue;
        if (Horizontal) {
            // Counts upwards from the axis, so the first box is the lowest one.
            const int centre = Axis.y2 - (i + 1) * B;
            tekenboxplot(c, *values, record, Statistics[size_t(i)].text, Axis.maximum, Axis.minimum, Axis.x1,
                         centre - B / 2, Axis.x2, centre + B / 2);
        } else {
            const int centre = Axis.x1 + (i + 1) * B;
            tekenboxplot(c, *values, record, Statistics[size_t(i)].text, Axis.maximum, Axis.minimum,
                         centre - B / 2, Axis.y1, centre + B / 2, Axis.y2);
        }
    }
}

int tboxplot::Position(extended v) const
{
    return Horizontal ? ValuePixel(true, v, Axis.maximum, Axis.minimum, Axis.x1, Axis.x2)
                      : ValuePixel(false, v, Axis.maximum, Axis.minimum, Axis.y1, Axis.y2);
}

int tboxplot::CentreLine(int i) const
{
    const int centre = Horizontal ? Axis.y2 - (i + 1) * Band : Axis.x1 + (i + 1) * Band;
    // Repeats the start and half height that tekenboxplot uses, so the two must change together.
    // With a band of 32 the line lies at centre - 16 + 11, five pixels before the band's middle.
    return centre - Band / 2 + (Band - 10) / 2;
}

void tboxplot::tekenboxplot(tcanvas& c, const tvaluelist& values, const tbesstat& record, const std::string& name,
                            extended maximum, extended minimum, int left, int top, int right, int bottom) const
{
    if (!HasValues(record) || size_t(record.last) >= values.size()) return;
    const int f = record.first, l = record.last;
    // The box is ten pixels narrower than its band, which keeps neighbouring boxes apart.
    const int g = Band - 10, h = g / 2;
    // One routine for both layouts: "along" runs with the axis, "across" through the box.
    const int start = Horizontal ? top : left;
    const int centre = start + h;
    auto line = [&](int a1, int b1, int a2, int b2) {
        if (Horizontal) Line(c, a1, b1, a2, b2);
        else Line(c, b1, a1, b2, a2);
    };
    // The pixel of a value along the band: from the left (horizontal) or down from the top.
    auto Position = [&](extended v) {
        return Horizontal ? ValuePixel(true, v, maximum, minimum, left, right)
                          : ValuePixel(false, v, maximum, minimum, top, bottom);
    };
    auto cross = [&](extended v) {
        const int p = Position(v);
        line(p - 5, centre - 5, p + 5, centre + 5);
        line(p - 5, centre + 5, p + 5, centre - 5);
    };

    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{canvas::clWhite, canvas::bsClear};
    if (Horizontal) {
        c.TextOut(left - 5 - c.TextWidth(name), centre - c.TextHeight(name) / 2, name);
    } else {
        canvas::DrawRotatedText(c, centre - c.TextHeight("h") / 2, bottom + c.TextWidth("  " + name), 90, name);
    }

    // With four values or fewer, quartiles say little, so each value is shown as a cross and no
    // box is drawn.
    if (l - f < 4) {
        for (int j = f; j <= l; ++j) cross(values[size_t(j)].value);
        return;
    }
    int lo = f, hi = l;
    WhiskerEnds(values, record, Outliers, lo, hi);
    const int q1 = Position(record.lowerquartile), q3 = Position(record.upperquartile);
    const int med = Position(record.median);
    const int wlo = Position(values[size_t(lo)].value), whi = Position(values[size_t(hi)].value);

    c.Brush = canvas::tbrush{canvas::clYellow, canvas::bsSolid};
    // In a vertical plot the upper quartile has the smaller pixel, so the corners are put in order
    // first.
    if (Horizontal) c.Rectangle(std::min(q1, q3), start + 1, std::max(q1, q3) + 1, start + g);
    else c.Rectangle(start + 1, std::min(q1, q3), start + g, std::max(q1, q3) + 1);
    line(med, start + 1, med, start + g);
    line(wlo, start + 1, wlo, start + g);
    line(whi, start + 1, whi, start + g);
    line(wlo, centre, q1, centre);
    line(q3, centre, whi, centre);
    for (int j = f; j < lo; ++j) cross(values[size_t(j)].value);
    if (MedianInterval) {
        // An interquartile range of 8 over 16 values gives 1.5 * 8 / 4 = 3, so the green line runs
        // from median - 3 to median + 3. At least five values are present here, so the root is
        // never zero.
        const extended d = 1.5L * (record.upperquartile - record.lowerquartile) / std::sqrt(extended(l - f + 1));
        c.Pen = canvas::tpen{canvas::clGreen, 5};
        line(Position(record.median - d), centre, Position(record.median + d), centre);
        c.Pen = canvas::tpen{};
    }
    // The median dot is filled and drawn after the green line, so that it stays visible on top of
    // it.
    c.Brush = canvas::tbrush{canvas::clWhite, canvas::bsSolid};
    if (Horizontal) c.Ellipse(med - 3, centre - 3, med + 3, centre + 3);
    else c.Ellipse(centre - 3, med - 3, centre + 3, med + 3);
    for (int j = hi + 1; j <= l; ++j) cross(values[size_t(j)].value);
}

}  // namespace stats
