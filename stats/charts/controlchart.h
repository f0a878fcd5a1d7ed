// Statistical process control charts of the current data set: the X-bar and R chart of a set of
// variables that hold one subgroup per case, and the p- and c-chart of one count variable. The
// model builds the subgroups or counts, keeps the computed and the specified centre values and
// the confidence level, and gives the limits and the vertical value range at every redraw; the
// drawing on platform/canvas is shared by both windows (stats/charts/ui/controlchartforms).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/dataset.h"
#include "stats/draw/chartaxes.h"

namespace stats {

// One plotted subgroup of the X-bar and R chart.
struct tscpobject {
    extended order = MissingReal;  // position on the horizontal axis
    int32_t count = 0;
    extended sum = 0;
    extended sumsquares = 0;
    extended minimum = MissingReal;
    extended maximum = -MissingReal;
    extended mean = 0;
};

// The d2 and d3 of the published Shewhart tables for subgroup sizes 2 .. 25, three decimals.
inline constexpr int SmallestSubgroup = 2;
inline constexpr int LargestSubgroup = 25;
extern const std::array<extended, LargestSubgroup - SmallestSubgroup + 1> RangeD2;
extern const std::array<extended, LargestSubgroup - SmallestSubgroup + 1> RangeD3;
// d2 and d3 for n; false (both untouched) outside 2 .. 25.
bool RangeConstants(int n, extended& d2, extended& d3);

// What a redraw draws: the centre line, both limits and the vertical value range.
struct tcontrollimits {
    extended centre = 0;
    extended lower = 0;
    extended upper = 0;
    extended bottom = 0;
    extended top = 1;
};

// The horizontal axis's confidence levels the windows offer, and the one they start at.
extern const std::array<extended, 5> ConfidenceLevels;
inline constexpr extended StartConfidence = 0.999L;

// A value range of no height (or not finite) opened up so that an axis can be drawn over it.
void WidenEmptyRange(extended& bottom, extended& top);

class txbarchart {
public:
    enum tresult { Ready, NotEnoughObservations, VarianceTooSmall };

    // The subgroups of the selected cases (order variable null: the case's place + 1), sorted
    // by order value; the computed values and, from them, the specified ones; alpha 0.001.
    tresult Build(const tsetup& dataset, const tvariabele* order, const std::vector<const tvariabele*>& variables);

    // The observations of one subgroup (the first's count: a dropped case drops whole).
    int SubgroupSize() const { return subgroups.empty() ? 0 : subgroups.front().count; }
    // The R chart needs the range constants: only for subgroups of 2 .. 25.
    bool RChartPossible() const;
    // Limits and vertical range of the chart kind in use.
    tcontrollimits Limits() const;
    // "Original": the specified values back to the computed ones.
    void Restore();

    std::vector<tscpobject> subgroups;  // the used ones, sorted by order value
    int decimals = 0;                   // the most decimals among the chosen variables
    extended grandmean = 0;
    extended sd = 0;         // of the subgroup means, as computed
    extended meanrange = 0;  // as computed
    extended specifiedmean = 0;
    extended specifiedsd = 0;
    extended rangeinuse = 0;
    extended alpha = 0.001L;
    bool rchart = false;
    extended horizontalmin = 0, horizontalmax = 1;
};

class tpcchart {
public:
    // The rounded counts of the selected cases with a value; false when there are none.
    bool Build(const tsetup& dataset, const tvariabele& variable, int inspected, bool cchart);
    tcontrollimits Limits() const;
    void Restore();

    std::vector<int32_t> counts;
    int inspected = 100;
    extended sum = 0;
    int32_t smallest = 0, largest = 0;
    extended meancount = 0, meanproportion = 0;
    extended specifiedcount = 0, specifiedproportion = 0;
    extended alpha = 0.001L;
    bool cchart = false;
    extended horizontalmin = 1, horizontalmax = 1;
};

// Whether the p/c dialog accepts the variable (its summary brought up to date first): a largest
// value of at least 1 and, for the p-chart, below the number inspected.
bool PcChartVariablePossible(tsetup& dataset, tvariabele& variable, int inspected, bool cchart);

// The scale of one axis over lo .. hi with the decimals: ChooseAxisScale's start, end and steps.
void ScaleControlAxis(t_as& axis, int decimals, extended lo, extended hi);

// Draws a control chart into the bitmap (sized by the caller): the axes over the ranges, the
// framed plot, the points joined in order and the three red lines with their labels ("lcl = ",
// "ucl = ", "cl = " and the value in the format given).
struct tcontrolchartpicture {
    std::vector<std::pair<extended, extended>> points;  // (horizontal, vertical) in order
    tcontrollimits limits;
    extended horizontalmin = 0, horizontalmax = 1;
    int horizontaldecimals = 0;
    int verticaldecimals = 0;
    std::string horizontaltitle;
    std::string labelformat = "%f";
    extended largestorder = 0;  // its text's width keeps the right margin
};
void DrawControlChart(canvas::tbitmap& bitmap, const tcontrolchartpicture& picture, t_as& horizontal, t_as& vertical);

// The circle of radius 3 round each point (an ellipse from p - 3 to p + 4) in the pen's colour
// with a clear brush: the pixels of one circle are drawn once by the canvas and then set at every
// point, the same picture as an ellipse per point in a fraction of the time.
void DrawPointCircles(canvas::tcanvas& c, const std::vector<canvas::TPoint>& points);

// The pictures of the two charts as the windows draw them.
tcontrolchartpicture XbarPicture(const txbarchart& chart, const tvariabele* order, const tvariabele* first);
tcontrolchartpicture PcPicture(const tpcchart& chart, const tvariabele& variable);

}  // namespace stats
