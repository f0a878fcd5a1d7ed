/*
 * Collects the values of a variable per panel, turns them into cumulative shares and draws these
 * as curves on a bitmap. CollectLorenz fills the panels, and DrawLorenz calls LorenzPoints for
 * each of them, so the shares are computed afresh at every drawing. The values have to arrive in
 * ascending order, since nothing here sorts them. A panel without points still gets its frame and
 * name.
 */
#include "stats/analysis/lorenz.h"

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/draw/drawing.h"
#include "stats/math/descriptives.h"

namespace stats {

tlorenzdata CollectLorenz(tsetup& dataset, const tvariabele& variable)
{
    tlorenzdata data;
    data.divided = dataset.grouped;
    tstatisticslist descriptions;
    tvaluelist values;
    const std::vector<const tvariabele*> variables = {&variable};
    CollectStatistics(dataset, descriptions, variables, &variable, data.minimum, data.maximum, values);
    for (const tstatisticsitem& item : descriptions) {
        tlorenzpanel panel;
        panel.name = item.text;
        // A description without statistics still gives a panel, with a name and no values, so the
        // panels keep the order and number of the descriptions.
        if (item.object) {
            const tbesstat& s = *item.object;
            // Grouped, every description indexes the shared list; otherwise each has its own.
            const tvaluelist& list = data.divided || !s.values ? values : *s.values;
            // first and last are inclusive positions in the list. A negative first ends the loop
            // at once, and the size test keeps last from running past the end.
            for (int i = s.first; i >= 0 && i <= s.last && i < int(list.size()); ++i) {
                panel.values.push_back(list[size_t(i)].value);
                panel.sum += list[size_t(i)].value;
            }
        }
        data.panels.push_back(std::move(panel));
    }
    return data;
}

// The values 1, 1, 2 add up to 4 and give (0, 0), (1/3, 0.25), (2/3, 0.5) and (1, 1). Unsorted
// input would give a curve that is not a Lorenz curve.
std::vector<std::pair<extended, extended>> LorenzPoints(const std::vector<extended>& sortedvalues)
{
    std::vector<std::pair<extended, extended>> points;
    extended total = 0;
    for (extended v : sortedvalues) total += v;
    if (sortedvalues.empty() || total == 0) return points;
    const size_t n = sortedvalues.size();
    points.reserve(n + 1);
    points.emplace_back(0, 0);
    extended cumulative = 0;
    for (size_t i = 0; i < n; ++i) {
        cumulative += sortedvalues[i];
        points.emplace_back(extended(i + 1) / extended(n), cumulative / total);
    }
    return points;
}

int DrawLorenz(canvas::tbitmap& bitmap, t_assen& axes, const tlorenzdata& data, const std::string& title)
{
    canvas::tcanvas& c = bitmap.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    c.Font = ChartFont();
    c.FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
    int titleheight = 0;
    // The title comes before the layout because its height goes into the top margin of the panels.
    DrawTextOnBitmap(bitmap, title, titleheight);

    // The layout: one panel, or a grid of them.
    axes.canvas = &c;
    for (t_as* a : {&axes.horizontalaxis, &axes.verticalaxis}) {
        a->minimum = 0;
        a->maximum = 100;
        a->fixedticks = true;
        a->tickcount = 5;
    }
    axes.totalwidth = bitmap.Width();
    axes.totalheight = bitmap.Height();
    // The font has to be measured before lineheight is read, as the margins below are multiples of
    // it.
    axes.MeasureFont();
    const int h = axes.lineheight;
    axes.panelpadx = MeasureAxisText(axes.verticalaxis, c);
    const int count = int(data.panels.size());
    // No panels at all takes this branch too: the layout is made for one, and the drawing loop
    // then does nothing.
    if (count < 2) {
        axes.panelcount = 1;
        axes.leftmargin = 2 * h;
        axes.topmargin = titleheight;
        axes.panelpady = h;
        axes.bottommargin = data.divided ? 3 * h : 2 * h;
    } else {
        axes.panelcount = count;
        axes.leftmargin = 2 * h;
        axes.topmargin = h + titleheight;
        axes.panelpady = 2 * h;
        axes.bottommargin = 2 * h;
    }
    axes.LayoutPanels();

    std::vector<std::string> names;
    for (const tlorenzpanel& p : data.panels) names.push_back(p.name);
    for (int k = 0; k < count; ++k) {
        axes.DrawPanelAxes(k, false, false, true, true, "%", "%", names);
        // Read after the panel's axes are drawn, once per panel, so that the curve uses the area
        // of panel k.
        const canvas::TRect area = axes.ChartArea();
        const auto points = LorenzPoints(data.panels[size_t(k)].values);
        if (points.empty()) continue;  // adds up to 0: frame, axes and name only
        const extended width = area.Right - area.Left, height = area.Bottom - area.Top;
        c.Pen = canvas::tpen{};
        c.MoveTo(area.Left, area.Bottom);
        // Starts at 1 because MoveTo already stands at the point (0, 0). Bitmap rows count
        // downwards, so heights are subtracted from the bottom: in an area 200 wide and 100 high
        // with left 50 and bottom 120, the point (0.5, 0.25) lands at 150, 95.
        for (size_t i = 1; i < points.size(); ++i)
            c.LineTo(area.Left + int(rtl::Round(points[i].first * width)),
                     area.Bottom - int(rtl::Round(points[i].second * height)));
    }
    return titleheight;
}

}  // namespace stats
