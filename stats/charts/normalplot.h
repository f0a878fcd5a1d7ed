// The two small pictures of one variable's values against a reference, on the general chart axes
// (t_assen): the normal probability plot (the sorted values against the standard normal
// quantiles of their plotting positions, with the line of the best fitting normal distribution
// on request) and the series view (the values in case order as sticks from the mean line, a
// page of cases from a first position). Plain code on platform/canvas.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/dataset.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/descriptives.h"

namespace stats {

class tindeling;

// What the normal plot shows; its own copy of the opener's values, so it never points into a
// description the opener rebuilds.
struct tnormalplotdata {
    std::string variablename;
    int decimals = 2;
    int valuecount = 0;            // the variable's number of values (its summary)
    extended lower = 0, upper = 0; // the grouping's lower and upper bound
    extended mean = 0, sd = 0;     // the statistics record (the profile's divisor)
    std::vector<extended> values;  // ascending
};

// What the plot shows of a grouping and a description: the grouping's variable (name, decimals,
// number of values) and bounds, the description's mean and SD, and its sorted values (its own
// list, or its part first..last of `shared` when it describes a group). Either may be null.
tnormalplotdata NormalPlotData(const tindeling* grouping, const tbesstat* statistics, const tvaluelist& shared);

// The plot on the canvas (w by h pixels) with the axes given; the reference line when
// withline. The position of value k (1 .. m) is z(k / (m + 1)).
void DrawNormalPlot(t_assen& axes, canvas::tcanvas& c, int w, int h, const tnormalplotdata& data, bool withline);
// "Normal probability plot for variable  " and the name.
std::string NormalPlotCaption(const std::string& variablename);

// Cases per page of a series view w pixels wide.
inline int SeriesPageSize(int w) { return (w / 50) * 5; }
// The series view of the variable's values over the cases from position `first` (the scroll
// position) on, the mean line at `mean`; the bitmap keeps its size.
void DrawSeriesView(t_assen& axes, canvas::tbitmap& bitmap, const tsetup& dataset, const tvariabele& variable,
                    extended mean, int first);
// The value of a numeric variable in a case; false for a missing value.
bool CaseNumber(const tvariabele& variable, const tpersoon& c, extended& value);

}  // namespace stats
