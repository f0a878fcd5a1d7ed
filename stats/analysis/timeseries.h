// The time-series analysis: the observations of a time variable and a vertical variable in time
// order, the check of the time values, and for a period P the moving average and the seasonal
// pattern of an additive and of a multiplicative model; then the chart, the table cells and the
// output lines built from them. The window (stats/analysis/ui/tijdform.h) holds one ttimeseries
// and the three check boxes, and hands both to the routines below.
//
//     ttimeseries s;
//     s.lees(dataset, time, vertical);
//     if (!s.tijdencontroleren() && s.equalobservations) ...;   // no computation
//     s.calculate(4);                                           // s.notenoughdata tells
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"
#include "stats/draw/chartaxes.h"

namespace stats {

class tsetup;
class tvariabele;

// One observation: time t, vertical value y, moving average m (MissingReal where it is none).
struct tpunt3 {
    extended t = 0;
    extended y = 0;
    extended m = MissingReal;
};

// The period spin edit's bounds: the per-season arrays are sized by it.
inline constexpr int MinimumPeriod = 1;
inline constexpr int MaximumPeriod = 10000;

class ttimeseries {
public:
    std::vector<tpunt3> points;   // ascending by t
    extended firsttime = 0, lasttime = 0;
    extended smallesty = MissingReal, largesty = -MissingReal;
    int period = 0;               // P of the last calculate
    int halfperiod = 0;           // P div 2
    std::vector<int32_t> counts;  // per season: centred averages that fell in it
    std::vector<extended> additive;        // A, sums to 0
    std::vector<extended> multiplicative;  // M, averages 1
    // The centred moving average of each point (MissingReal outside h .. N - 1 - h).
    std::vector<extended> centred;
    bool equalobservations = false;
    bool equallyspaced = false;
    bool notenoughdata = false;

    // Every selected case with both values, sorted by time; the extremes of y.
    void lees(const tsetup& dataset, const tvariabele& time, const tvariabele& vertical);
    // True when the times are equally spaced; sets equalobservations (and returns false) when
    // two neighbours are equal, the first pair included. Fewer than three points: true, unless
    // the two are equal.
    bool tijdencontroleren();
    // The centred averages, both patterns and the trailing averages for period P (1 ..
    // MaximumPeriod). Sets notenoughdata when N <= P, fewer than two points, or a season without
    // a centred value (for the multiplicative index: without a centred value other than 0).
    void calculate(int p);

    int Count() const { return int(points.size()); }
    // The derived values of point i; false where the value does not exist.
    bool MovingAverage(int i, extended& v) const;
    bool AdditiveAdjusted(int i, extended& v) const;
    bool MultiplicativeAdjusted(int i, extended& v) const;
};

// What the window's boxes ask for.
struct ttimeseriesoptions {
    bool additive = false;        // CheckBox1
    bool multiplicative = false;  // CheckBox2
    bool movingaverage = false;   // CheckBox3
};

// The names and decimals the chart, table and output show.
struct ttimeserieslabels {
    std::string timename;
    std::string verticalname;
    int timedecimals = 0;
    int verticaldecimals = 0;
};

// The chart's two axes and their scales (maakuitvoer) on the bitmap's size (prepareform), then
// the chart (tekentijd). False when there is nothing to draw on.
struct ttimeseriesaxes {
    t_as horizontal;
    t_as vertical;
};
bool DrawTimeSeries(canvas::tbitmap& bitmap, ttimeseriesaxes& axes, const ttimeseries& series,
                    const ttimeseriesoptions& options, const ttimeserieslabels& labels);

// The data table (DrawGrid1): its columns (time, value, then the checked derived values in the
// order moving average, additive, multiplicative) and the text of a cell; the header row (row 0)
// holds the names, a derived caption split at its first blank into two lines.
enum class ttimecolumn { Time, Value, MovingAverage, Additive, Multiplicative };
std::vector<ttimecolumn> TimeSeriesColumns(const ttimeseriesoptions& options);
std::string TimeSeriesCell(const ttimeseries& series, const ttimeseriesoptions& options,
                           const ttimeserieslabels& labels, int col, int row);
// The header caption of a column, lines split by '\n'.
std::string TimeSeriesHeader(ttimecolumn column, const ttimeserieslabels& labels);

// The pattern grids: row 0 the captions, row k the season k and its value.
std::string AdditiveGridCell(const ttimeseries& series, int col, int row);
std::string MultiplicativeGridCell(const ttimeseries& series, int col, int row);

// The output lines of the "Variables" page and of the "Table" page.
std::vector<std::string> TimeSeriesOutput0(const ttimeseries& series, const ttimeseriesoptions& options,
                                           const ttimeserieslabels& labels);
std::vector<std::string> TimeSeriesOutput2(const ttimeseries& series, const ttimeseriesoptions& options,
                                           const ttimeserieslabels& labels);

}  // namespace stats
