// The bar chart of one variable over the classes of a grouping, as the bar chart window draws
// it: the counts per group (a tfrequencytable counts them), the descriptions of the groups, the
// axis tops, one chart or a grid of panels, bars, histograms (densities for unequal classes),
// frequency polygons, groups side by side or stacked, the fitted normal curve, the mean and
// median markers, the group legend and the variable caption; all on platform/canvas, so a test
// draws it into an image.
//
//   tbarchart chart;
//   chart.Grouping() = tindeling::CreateCopy(*v.grouping);
//   chart.Grouping()->variable = &v;
//   chart.maakuitvoer(dataset);       // counts
//   chart.CollectStatistics(dataset); // mean, SD, median per group
//   chart.tekenhist(dataset, bitmap, width, height, ChartFont(), clWhite);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/charts/freqtable.h"
#include "stats/draw/barchartaxes.h"
#include "stats/math/descriptives.h"

namespace stats {

class tbarchart {
public:
    bool IsBarChart = true;  // bar chart or histogram; false: frequency polygon
    // 0 one chart of all cases; 1 one panel per group; 2 groups side by side; 3 stacked.
    uint8_t GroupMode = 0;
    std::string Title;
    int TitleHeight = 0;

    // The options as the window's check boxes give them (checked and shown).
    bool Percent = false;
    bool Cumulative = false;
    bool Normal = false;
    bool Mean = false;
    bool Median = false;
    // The left edge of the window's button panel while it is shown; -1: the bitmap's width.
    int ButtonPanelLeft = -1;

    // The grouping counted over (owned; its variable is the variable shown), the columns (one per
    // group, or one) and the total column of a divided data set.
    tfrequencytable frequency;
    std::unique_ptr<tindeling>& Grouping() { return frequency.frequencyGrouping; }
    const tindeling* ShownGrouping() const { return frequency.frequencyGrouping.get(); }
    tfreklist& Columns() { return frequency.frequencyTable; }
    const tfreklist& Columns() const { return frequency.frequencyTable; }
    const tfrekcolumn* TotalColumn() const { return frequency.totalColumn.get(); }

    // One description per group, or one of the variable; StatValues the values they index.
    tstatisticslist Statistics;
    tvaluelist StatValues;

    t_xas XAxis;
    t_yas YAxis;
    int CountTop = 0;
    int MaxCount = 0;
    extended MaxPercent = 0;

    // Recounts the columns over the data set (does not draw).
    void maakuitvoer(tsetup& dataset);
    // Rebuilds the descriptions of the shown variable.
    void CollectStatistics(tsetup& dataset);

    // Sizes the bitmap, gives its canvas the font, a solid brush of the background colour, a
    // black pen and black text, fills it, writes the title at the top and draws the chart. A
    // failure while drawing gives false.
    bool tekenhist(const tsetup& dataset, canvas::tbitmap& bitmap, int width, int height, const canvas::tfont& font,
                   canvas::TColor background);
    // The chart on a prepared bitmap (brush, pen, font and TitleHeight set).
    void Draw(const tsetup& dataset, canvas::tbitmap& bitmap, canvas::TColor background);

    // The tops of the axes for the current counts and options (steps of Draw, public for tests).
    void ComputeAxisTops();
    // Columns and rows of the panel grid for a number of groups.
    static int PanelColumns(int groups);
    // Whether the grouping has class bounds (a numeric variable over fixed or free classes).
    bool HasClassBounds() const;
    // The group title as the legends show it.
    static std::string GroupName(const tsetup& dataset, int group);

private:
    int Classes() const;
    int Groups() const { return Columns().Count(); }
    extended Bound(int i) const;
    bool Divided(const tsetup& dataset) const;
    void tekenstaven(canvas::tcanvas& c, int x, int y, const tfrekcolumn& column, canvas::TColor bar,
                     canvas::TColor background);
    void tekennaastelkaar(canvas::tcanvas& c, int t);
    void tekenstackedhistogram(canvas::tcanvas& c, int t);
    void tekenstackedlijn(canvas::tcanvas& c, int t);
    void titelsgroepen(const tsetup& dataset, canvas::tcanvas& c, canvas::TColor background, int y);
    void DrawVariableCaption(canvas::tbitmap& bitmap);
    void DrawNormalCurve(canvas::tcanvas& c, int t);
    void DrawMarkers(canvas::tcanvas& c, const tbesstat& s, int px, int py, int m, canvas::TColor background);
    // The height of group g's part of the stack in class i (pixels, upwards), or -1 when the
    // class has no cases in any group with percentages.
    int StackHeight(int g, int i) const;
    void FrequencyLabel(canvas::tcanvas& c, int32_t value, int32_t total, int left, int right, int top,
                        canvas::TColor background);
};

}  // namespace stats
