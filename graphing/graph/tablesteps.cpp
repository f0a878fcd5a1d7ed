/*
 * Table ranges are edited in place, with row r showing start + (r - 1) * step. Whatever picks a
 * new start or step ends with ChooseRangeDecimals, so the decimals follow the values;
 * RoundTableRange goes the other way and fits the values to decimals already chosen. Remembered
 * starting values sit in arrays that formula and curve tables share.
 */
#include "graphing/graph/tablesteps.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "graphing/graph/axes.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "platform/codec/codec.h"

namespace graphing {

ttextwidth TableTextWidth(const QFont& font)
{
    // Shared pointers let copies of the returned function use one width table, which outlives this
    // call.
    auto metrics = std::make_shared<QFontMetrics>(font);
    auto advances = std::make_shared<std::array<int, 128>>();
    for (int c = 32; c < 127; ++c) (*advances)[size_t(c)] = metrics->horizontalAdvance(QChar(c));
    return [metrics, advances](const std::string& s) {
        int w = 0;
        for (unsigned char c : s) {
            // One character outside the table discards the sum so far and has the whole text
            // measured.
            if (c < 32 || c >= 127) return metrics->horizontalAdvance(QString::fromStdString(codec::ToUtf8(s)));
            w += (*advances)[c];
        }
        return w;
    };
}

extended TableStepForTickDistance(extended d)
{
    if (d >= 1 && d < 6) return 1;
    if (d > 0.1L && d < 1) return 0.1L;
    return d;
}

void ChooseTableStart(ttablerange& range, const t_assen& axes, int width, int height,
                      extended (*steprule)(extended))
{
    // The layout rebuilds the tick lists it is given; the document's own stay as drawn.
    std::unique_ptr<t_assen> copy = CopyAxes(axes);
    bool xdecades = false, ydecades = false;
    DrawAxes(*copy, std::max(width, 1), std::max(height, 1), axes.xmin, axes.xmax, axes.ymin, axes.ymax, axes.xlog,
             axes.ylog, xdecades, ydecades);
    const tticklist& ticks = copy->xticks;
    if (ticks.size() >= 2) {
        range.start = ticks[0].value;
        range.step = steprule(ticks[1].value - ticks[0].value);
    } else {
        // Without two ticks there is no distance to take a step from, so the step falls back to 1.
        range.start = ticks.empty() ? axes.xmin : ticks[0].value;
        range.step = 1;
    }
    ChooseRangeDecimals(range);
}

namespace {

void RoundTo(extended& v, int decimals)
{
    extended back;
    std::string error;
    if (TextToNumber(rtl::FloatToStrFixed(v, std::clamp(decimals, 0, 18)), back, error)) v = back;
}

}  // namespace

void RoundTableRange(ttablerange& range)
{
    RoundTo(range.start, range.decimals);
    RoundTo(range.step, range.stepdecimals);
}

bool RefineTableAt(ttablerange& range, int r)
{
    if (!(std::fabs(range.step) > 1e-10L)) return false;
    // Must come before the step shrinks: with start 0, step 1 and r = 5, start becomes 3.6 and
    // step 0.1, so row 5 still shows 4.
    range.start += 0.9L * extended(r - 1) * range.step;
    range.step /= 10;
    ChooseRangeDecimals(range);
    return true;
}

bool CoarsenTableAt(ttablerange& range, int r, int rowsafter)
{
    if (!(std::fabs(range.step) < 1e10L)) return false;
    // Lifts a tiny or zero step, keeping a minus sign, because a zero step would become a divisor
    // below.
    if (std::fabs(range.step) < 1e-10L) range.step = range.step < 0 ? -1e-10L : 1e-10L;
    range.step = RoundToOneDigit(10 * range.step);
    range.start = std::nearbyint(range.start / range.step) * range.step - extended(r - rowsafter) * range.step;
    ChooseRangeDecimals(range);
    return true;
}

void MoveTable(ttablerange& range, int steps)
{
    range.start += extended(steps) * range.step;
    ChooseRangeDecimals(range);
}

tstartmemory RememberedStartValues(bool curve)
{
    // Slots 0 and 1 hold start and step for formula tables, 2 and 3 for curve tables;
    // RememberStartValues uses the same layout.
    const size_t i = curve ? 2 : 0;
    return {startValueTexts[i], startValueTexts[i + 1], startValues[i], startValues[i + 1]};
}

void RememberStartValues(bool curve, const tstartmemory& m)
{
    const size_t i = curve ? 2 : 0;
    startValueTexts[i] = m.starttext;
    startValueTexts[i + 1] = m.steptext;
    startValues[i] = m.start;
    startValues[i + 1] = m.step;
}

}  // namespace graphing
