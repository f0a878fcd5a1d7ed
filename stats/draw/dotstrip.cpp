/*
 * Turns the values of one variable into column counts and paints them as stacked dots above a
 * scaled axis. ComputeDotStrip does all the reading of cases and leaves its result in a tdotstrip;
 * DrawDotStrip needs only that and a canvas, so a repaint does not count again. The strip stays
 * marked empty until the last step of the computation, and drawing relies on that flag.
 */
#include "stats/draw/dotstrip.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

constexpr int Pitch = 7;  // pixels between columns and between dots
constexpr int Dot = 6;

}  // namespace

tdotstrip ComputeDotStrip(tsetup& ds, tvariabele& v, int width, int height, int textheight) {
    tdotstrip s;
    s.axisright = width - 30;
    s.baseline = height - 2 * textheight;
    // Must come first: the value count tested next and the minimum and maximum used for the scale
    // belong to the summary.
    UpdateVariableSummary(ds, v);
    if (!IsNumericKind(v.kind) || v.valuecount <= 0) return s;
    // A box lower than one dot or narrower than the margins has no room for the strip (and its
    // dots-per-case rule would divide by zero).
    if (s.baseline < Pitch || s.axisright <= s.axisleft) return s;
    s.decimals = VariableDecimals(v);
    extended second = 0;
    ChooseAxisScale(s.decimals, VariableMinimum(v), VariableMaximum(v), s.start, second, s.steps);
    // The scale comes back as its first two ticks, and their difference is the step.
    s.step = second - s.start;
    s.end = s.start + s.steps * s.step;
    if (!(s.end > s.start)) return s;
    s.columns = (s.axisright - s.axisleft) / Pitch + 1;
    // The end of the scale rounds to index columns, one past the last regular column, so the spare
    // entries are needed. With 31 columns over 0 to 10, the value 10 gives 31.
    s.counts.assign(size_t(s.columns) + 2, 0);
    const extended scale = s.columns / (s.end - s.start);
    extended value = 0;
    for (const tpersoon& c : *ds.cases) {
        if (!c.selected() || !GetCaseValue(ds, v, c, value)) continue;
        const extended at = rtl::Round((value - s.start) * scale);
        // The range is tested before the conversion to an index, so a negative result never
        // becomes a huge size_t.
        if (at >= 0 && at < extended(s.counts.size())) ++s.counts[size_t(at)];
    }
    s.highest = *std::max_element(s.counts.begin(), s.counts.end());
    // With a baseline of 140 there is room for 20 dots, so a highest count of 100 gives 5 cases a
    // dot.
    s.perdot = std::max<int32_t>(int32_t(rtl::Round(extended(s.highest) / (s.baseline / Pitch))), 1);
    s.empty = false;
    return s;
}

void DrawDotStrip(const tdotstrip& s, canvas::tcanvas& c) {
    if (s.empty) return;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = 1;
    c.MoveTo(s.axisleft, s.baseline);
    c.LineTo(s.axisright + 1, s.baseline);
    // The scale values under their ticks, where the axis has the room.
    c.Brush.Style = canvas::bsClear;
    const extended pixels = extended(s.axisright - s.axisleft) / s.steps;
    for (int k = 0; k <= s.steps; ++k) {
        const int x = s.axisleft + int(rtl::Round(k * pixels));
        c.MoveTo(x, s.baseline);
        c.LineTo(x, s.baseline + 4);
        const std::string text = rtl::Format("%.*f", {s.decimals, s.start + k * s.step});
        c.TextOut(x - c.TextWidth(text) / 2, s.baseline + 5, text);
    }
    c.Pen.Color = canvas::clRed;
    c.Brush.Color = canvas::clRed;
    c.Brush.Style = canvas::bsSolid;
    for (size_t i = 0; i < s.counts.size(); ++i) {
        const int32_t n = s.counts[i];
        if (n == 0) continue;
        const int x = s.axisleft + Pitch * int(i);
        // At 5 cases a dot, 12 cases give 2 dots and 3 cases still give 1, so no filled column
        // vanishes.
        const int dots = std::max(n / s.perdot, 1);
        for (int k = 0; k < dots; ++k) {
            const int bottom = s.baseline - 1 - Pitch * k;
            c.Ellipse(x - Dot / 2, bottom - Dot, x + Dot / 2, bottom);
        }
    }
}

}  // namespace stats
