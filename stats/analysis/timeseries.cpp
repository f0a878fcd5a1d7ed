/*
 * Turns the selected cases of a dataset into a time-ordered series, derives a moving average and
 * two seasonal patterns from it, and presents them as a chart, table cells and text lines.
 * ttimeseries holds the state: lees fills points and the extremes of y, tijdencontroleren sets
 * firsttime and lasttime, and calculate fills the per-season vectors and the averages. They run in
 * that order, since the chart takes its scales from the first two and its coloured lines from the
 * third. The free functions leave the series unchanged and read it through its accessors and
 * public fields.
 */
#include "stats/analysis/timeseries.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/draw/drawing.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using canvas::tcanvas;

void ttimeseries::lees(const tsetup& dataset, const tvariabele& time, const tvariabele& vertical)
{
    points.clear();
    centred.clear();
    // The extremes start crossed over, so the first value read replaces both. With no usable case
    // they stay crossed, and DrawTimeSeries stops on Count() before it would use them.
    smallesty = MissingReal;
    largesty = -MissingReal;
    for (const tpersoon& c : *dataset.cases) {
        if (!c.selected()) continue;
        tpunt3 p;
        // A case that lacks either value is dropped whole. The points on both sides of it become
        // neighbours, which the seasons in calculate see as consecutive.
        if (!GetCaseValue(dataset, time, c, p.t) || !GetCaseValue(dataset, vertical, c, p.y)) continue;
        smallesty = std::min(smallesty, p.y);
        largesty = std::max(largesty, p.y);
        points.push_back(p);
    }
    // The sort is stable, so cases with equal times keep their dataset order and the result is the
    // same on each run.
    std::stable_sort(points.begin(), points.end(), [](const tpunt3& a, const tpunt3& b) { return a.t < b.t; });
}

bool ttimeseries::tijdencontroleren()
{
    equalobservations = false;
    equallyspaced = true;
    const int n = Count();
    if (n == 0) return true;
    // DrawTimeSeries scales the horizontal axis from these two, so this check has to run before
    // drawing. They rely on points being sorted by lees.
    firsttime = points.front().t;
    lasttime = points.back().t;
    if (n < 2) return true;
    // The first step is the yardstick for the others. Times 1, 2, 3.5 give d = 1 and then a step
    // of 1.5, which is 0.5 off and makes the spacing unequal.
    const extended d = points[1].t - points[0].t;
    // The first pair is checked for equality too: times 1, 1, 2, 3 hold equal observations just
    // as 1, 2, 2, 3 do.
    for (int i = 1; i < n; ++i) {
        const extended step = points[size_t(i)].t - points[size_t(i) - 1].t;
        if (std::fabs(step) < 1e-11L) {
            equalobservations = true;
            equallyspaced = false;
            return false;
        }
        // Unequal spacing does not end the loop, because a later pair may still hold equal times
        // and equalobservations has to report that.
        if (i >= 2 && std::fabs(step - d) > 1e-5L) equallyspaced = false;
    }
    return equallyspaced;
}

void ttimeseries::calculate(int p)
{
    // The clamp keeps p at 1 or more, so the divisions and the i % p below are valid, and bounds
    // the size of the per-season vectors.
    p = std::clamp(p, MinimumPeriod, MaximumPeriod);
    period = p;
    halfperiod = p / 2;
    const int n = Count();
    const int h = halfperiod;
    notenoughdata = false;
    centred.assign(size_t(n), MissingReal);
    for (tpunt3& pt : points) pt.m = MissingReal;
    counts.assign(size_t(p), 0);
    additive.assign(size_t(p), 0);
    multiplicative.assign(size_t(p), 0);
    auto y = [this](int i) { return points[size_t(i)].y; };

    // The trailing averages are what the chart, the table and the output show as the moving
    // average; they need only N >= P.
    auto trailing = [&] {
        // A running sum over the last P values: the newest is added and the one P places back
        // leaves. With P = 3 and y = 1, 2, 3, 4 the sums are 6 and 9, so points 2 and 3 get 2 and
        // 3, and points 0 and 1 keep MissingReal.
        extended sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += y(i);
            if (i >= p) sum -= y(i - p);
            if (i >= p - 1) points[size_t(i)].m = sum / p;
        }
    };
    // Too few points for a season each (or for the time check): nothing is computed per season.
    if (n < 2 || n <= p) {
        notenoughdata = true;
        trailing();
        return;
    }

    // Centred averages at h .. n - 1 - h; an even period takes the 2 x P average whose ends weigh
    // half.
    if (p % 2 == 1) {
        extended sum = 0;
        for (int i = 0; i < p; ++i) sum += y(i);
        // The exit test stands in the middle because the last valid average has to be stored
        // before the window would step past the end. N > P makes the first pass valid.
        for (int i = h;; ++i) {
            centred[size_t(i)] = sum / p;
            if (i + h + 1 >= n) break;
            sum += y(i + h + 1) - y(i - h);
        }
    } else {
        extended previous = 0;
        for (int i = 0; i < p; ++i) previous += y(i);  // S(h - 1): y0 .. y(P-1)
        for (int i = h; i <= n - 1 - h; ++i) {
            // With P = 4 and h = 2 the first value, at i = 2, joins y0..y3 and y1..y4 into (y0 +
            // 2y1 + 2y2 + 2y3 + y4) / 8, which is centred on y2.
            const extended current = previous - y(i - h) + y(i + h);  // S(i): y(i-h+1) .. y(i+h)
            centred[size_t(i)] = (previous + current) / (2 * p);
            previous = current;
        }
    }

    std::vector<int32_t> multcounts(size_t(p), 0);
    for (int i = h; i <= n - 1 - h; ++i) {
        // The season follows from the position in the sorted series, not from the time value:
        // point 0 is in season 0, point P again in season 0. The two adjusted accessors use the
        // same rule.
        const size_t k = size_t(i % p);
        const extended c = centred[size_t(i)];
        additive[k] += y(i) - c;
        ++counts[k];
        // A centred average of 0 gives no ratio: the point stays out of its season's sum and
        // count alike, so that the index is not pulled down.
        if (c != 0) {
            multiplicative[k] += y(i) / c;
            ++multcounts[k];
        }
    }
    extended mean = 0;
    for (int k = 0; k < p; ++k) {
        // A season can stay empty although N > P, because h points at both ends have no centred
        // average. P = 4 needs 8 points to reach the four seasons, P = 3 needs 5.
        if (counts[size_t(k)] > 0) additive[size_t(k)] /= counts[size_t(k)];
        else notenoughdata = true;
        mean += additive[size_t(k)];
    }
    mean /= p;
    // Moves the pattern so that it sums to 0: raw means 3, 1, -1 have mean 1 and become 2, 0, -2.
    for (extended& a : additive) a -= mean;
    extended total = 0;
    for (int k = 0; k < p; ++k) {
        if (multcounts[size_t(k)] > 0) multiplicative[size_t(k)] /= multcounts[size_t(k)];
        else notenoughdata = true;
        total += multiplicative[size_t(k)];
    }
    trailing();
    // With a season missing, the total would cover fewer than P ratios and the scaling would be
    // wrong, so the ratios stay unscaled.
    if (notenoughdata) return;
    // Scales the ratios to an average of 1: for P = 2, ratios 1.2 and 0.6 total 1.8 and become
    // 1.333 and 0.667. A total of 0 or less gives no usable factor.
    if (total > 0)
        for (extended& m : multiplicative) m *= p / total;
}

bool ttimeseries::MovingAverage(int i, extended& v) const
{
    // Before the first calculate the period is 0 and this test lets each valid index pass; the
    // MissingReal in m then makes the result false.
    if (i < 0 || i >= Count() || i < period - 1) return false;
    v = points[size_t(i)].m;
    return v != MissingReal;
}

bool ttimeseries::AdditiveAdjusted(int i, extended& v) const
{
    // An empty vector means calculate has not run, and the modulo below would divide by zero.
    // After a run with too few points the pattern is 0, so the adjusted value equals y.
    if (i < 0 || i >= Count() || additive.empty()) return false;
    v = points[size_t(i)].y - additive[size_t(i) % additive.size()];
    return true;
}

bool ttimeseries::MultiplicativeAdjusted(int i, extended& v) const
{
    if (i < 0 || i >= Count() || multiplicative.empty()) return false;
    const extended m = multiplicative[size_t(i) % multiplicative.size()];
    // A factor of 0 stands for a season without a pattern, among others after too few points.
    // There is then no adjusted value, and the table cell stays blank.
    if (m == 0) return false;
    v = points[size_t(i)].y / m;
    return true;
}

// ------------------------------------------------------------------------------------ the chart

namespace {

// The scale of one axis: from the returned start over the chosen count of steps.
void ScaleAxis(t_as& axis, int decimals, extended low, extended high)
{
    extended start = 0, second = 0;
    int count = 0;
    ChooseAxisScale(decimals, low, high, start, second, count);
    // The axis end is rebuilt from the step, so it falls on a tick: start 0, second 5 and count 4
    // give an axis from 0 to 20.
    const extended step = second - start;
    axis.fixedticks = true;
    axis.minimum = start;
    axis.maximum = start + count * step;
    axis.tickcount = count;
    axis.firsttick = start;
    axis.tickstep = step;
}

int Pixel(extended v, const t_as& axis, int from, int to)
{
    // The caller makes sure that maximum exceeds minimum, so r is not 0. On an axis from 0 to 20
    // over pixels 50 to 450, the value 5 lands on 150. Passing from > to turns the direction
    // round.
    const extended r = axis.maximum - axis.minimum;
    return int(rtl::Round(from + (v - axis.minimum) * (to - from) / r));
}

}  // namespace

bool DrawTimeSeries(canvas::tbitmap& bitmap, ttimeseriesaxes& axes, const ttimeseries& series,
                    const ttimeseriesoptions& options, const ttimeserieslabels& labels)
{
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return false;
    tcanvas& c = bitmap.Canvas();
    c.Font = ChartFont();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    // The background is painted before the test for points, so an empty series leaves a white
    // bitmap instead of the previous chart.
    c.FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
    const int n = series.Count();
    if (n == 0) return false;

    // maakuitvoer: the scales.
    t_as& hx = axes.horizontal;
    t_as& vy = axes.vertical;
    hx.horizontal = true;
    vy.horizontal = false;
    ScaleAxis(hx, labels.timedecimals, series.firsttime, series.lasttime);
    ScaleAxis(vy, labels.verticaldecimals, series.smallesty, series.largesty);
    // Guards the division in Pixel. It also catches scales that are not a number, because the
    // comparison is written to fail on them.
    if (!(hx.maximum > hx.minimum) || !(vy.maximum > vy.minimum)) return false;

    // prepareform: the layout.
    const int L = c.GetTextMetrics().tmHeight;
    const int H = c.TextHeight("h");
    const int left = MeasureAxisText(vy, c) + 2 * L;
    const int top = H;
    const int bottom = bitmap.Height() - 3 * H;
    // Half the width of the last time label is kept free, since a label centred under the right
    // end of the axis sticks out that far.
    const int right = bitmap.Width() - c.TextWidth(FormatReal(labels.timedecimals, series.lasttime)) / 2 - 5;
    if (right <= left || bottom <= top) return false;
    vy.x1 = vy.x2 = left;
    vy.y1 = top;
    vy.y2 = bottom;
    hx.x1 = left;
    hx.x2 = right;
    hx.y1 = hx.y2 = bottom;

    // tekentijd.
    DrawAxisText(vy, c, false, true, labels.verticalname);
    DrawAxisText(hx, c, false, true, labels.timename);
    // Set again so that the frame and curves do not depend on what the axis routines left on the
    // canvas.
    c.Font = ChartFont();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    c.Rectangle(left, top, right + 1, bottom + 1);

    auto X = [&](extended t) { return Pixel(t, hx, left, right); };
    // Bottom comes first, because pixel rows count downwards and larger values have to appear
    // higher.
    auto Y = [&](extended v) { return Pixel(v, vy, bottom, top); };
    auto segment = [&](canvas::TColor colour, extended t0, extended v0, extended t1, extended v1) {
        c.Pen.Color = colour;
        c.MoveTo(X(t0), Y(v0));
        c.LineTo(X(t1), Y(v1));
    };
    c.Pen.Width = 2;
    const bool models = !series.notenoughdata;
    for (int i = 1; i < n; ++i) {
        const tpunt3& a = series.points[size_t(i) - 1];
        const tpunt3& b = series.points[size_t(i)];
        segment(canvas::clBlack, a.t, a.y, b.t, b.y);
        if (!models) continue;
        extended va = 0, vb = 0;
        // A segment needs an average at both ends, so the red line starts with the piece from
        // point P - 1 to point P.
        if (options.movingaverage && i >= series.period && series.MovingAverage(i - 1, va) && series.MovingAverage(i, vb))
            segment(canvas::clRed, a.t, va, b.t, vb);
        if (options.additive && series.AdditiveAdjusted(i - 1, va) && series.AdditiveAdjusted(i, vb))
            segment(canvas::clBlue, a.t, va, b.t, vb);
        if (options.multiplicative && series.MultiplicativeAdjusted(i - 1, va) && series.MultiplicativeAdjusted(i, vb))
            segment(canvas::clLime, a.t, va, b.t, vb);
    }

    if (models) {
        const int h = hx.textheight;
        // The text starts 1.5 h below the frame and is about h high, so a line at 2 h runs through
        // its middle.
        const int liney = bottom + 2 * h;
        const int texty = bottom + h * 3 / 2;
        c.Brush.Style = canvas::bsClear;
        // x is the left edge of the next legend entry. Each branch that is followed by another
        // moves it on, so unchecked entries leave no gap.
        int x = 10;
        auto line = [&](canvas::TColor colour, int x1, int x2) {
            c.Pen.Color = colour;
            c.MoveTo(x1, liney);
            c.LineTo(x2, liney);
        };
        if (options.movingaverage) {
            line(canvas::clRed, 10, left);
            c.TextOut(left, texty, "Moving average");
            x = left + c.TextWidth("Moving average") + 10;
        }
        if (options.additive) {
            line(canvas::clBlue, x, x + 2 * h);
            x += 3 * h;
            c.TextOut(x, texty, "Additive");
            x += c.TextWidth("Additive") + 20;
        }
        if (options.multiplicative) {
            line(canvas::clLime, x, x + 2 * h);
            x += 3 * h;
            c.TextOut(x, texty, "Multiplicative");
        }
        c.Brush.Style = canvas::bsSolid;
    }
    c.Pen = canvas::tpen{};
    return true;
}

// ------------------------------------------------------------------------------- table, output

std::vector<ttimecolumn> TimeSeriesColumns(const ttimeseriesoptions& options)
{
    // The position in this list is the column number of the table. With just the additive box
    // checked, column 2 is Additive, so numbers must not be tied to a fixed meaning.
    std::vector<ttimecolumn> columns = {ttimecolumn::Time, ttimecolumn::Value};
    if (options.movingaverage) columns.push_back(ttimecolumn::MovingAverage);
    if (options.additive) columns.push_back(ttimecolumn::Additive);
    if (options.multiplicative) columns.push_back(ttimecolumn::Multiplicative);
    return columns;
}

std::string TimeSeriesHeader(ttimecolumn column, const ttimeserieslabels& labels)
{
    // A caption goes over two lines at its first blank; the second line keeps the blank.
    auto split = [](std::string s) {
        const size_t b = s.find(' ');
        if (b != std::string::npos) s.insert(b, "\n");
        return s;
    };
    switch (column) {
        case ttimecolumn::Time: return labels.timename;
        case ttimecolumn::Value: return labels.verticalname;
        case ttimecolumn::MovingAverage: return split("Moving average");
        case ttimecolumn::Additive: return split("Additive");
        case ttimecolumn::Multiplicative: return split("Multiplicative");
    }
    return {};
}

std::string TimeSeriesCell(const ttimeseries& series, const ttimeseriesoptions& options,
                           const ttimeserieslabels& labels, int col, int row)
{
    const std::vector<ttimecolumn> columns = TimeSeriesColumns(options);
    // Row 0 is the header and row r shows point r - 1, hence row may equal Count().
    if (col < 0 || col >= int(columns.size()) || row < 0 || row > series.Count()) return {};
    const ttimecolumn column = columns[size_t(col)];
    if (row == 0) return TimeSeriesHeader(column, labels);
    const int i = row - 1;
    extended v = 0;
    switch (column) {
        case ttimecolumn::Time: return FormatReal(labels.timedecimals, series.points[size_t(i)].t);
        case ttimecolumn::Value: return FormatReal(labels.verticaldecimals, series.points[size_t(i)].y);
        case ttimecolumn::MovingAverage: return series.MovingAverage(i, v) ? FormatReal(-1, v) : std::string();
        case ttimecolumn::Additive: return series.AdditiveAdjusted(i, v) ? FormatReal(-1, v) : std::string();
        case ttimecolumn::Multiplicative: return series.MultiplicativeAdjusted(i, v) ? FormatReal(-1, v) : std::string();
    }
    return {};
}

std::string AdditiveGridCell(const ttimeseries& series, int col, int row)
{
    if (row == 0) return col == 0 ? "Period" : col == 1 ? "Additive" : "";
    // Row k shows element k - 1; rows past the period come back empty.
    if (row < 1 || row > int(series.additive.size())) return {};
    return col == 0 ? std::to_string(row) : col == 1 ? FormatReal(-1, series.additive[size_t(row) - 1]) : "";
}

std::string MultiplicativeGridCell(const ttimeseries& series, int col, int row)
{
    if (row == 0) return col == 0 ? "Period" : col == 1 ? "Multiplicative" : "";
    if (row < 1 || row > int(series.multiplicative.size())) return {};
    return col == 0 ? std::to_string(row) : col == 1 ? FormatReal(4, series.multiplicative[size_t(row) - 1]) : "";
}

std::vector<std::string> TimeSeriesOutput0(const ttimeseries& series, const ttimeseriesoptions& options,
                                           const ttimeserieslabels& labels)
{
    std::vector<std::string> lines = {"Time series analysis", ""};
    if (options.additive) {
        lines.push_back("The additive seasonal model");
        lines.push_back("season \t" + labels.verticalname);
        for (size_t k = 0; k < series.additive.size(); ++k)
            lines.push_back(std::to_string(k + 1) + "\t" + FormatReal(-1, series.additive[k]));
        lines.push_back("");
    }
    if (options.multiplicative) {
        lines.push_back("The multiplicative seasonal model");
        lines.push_back("");
        for (size_t k = 0; k < series.multiplicative.size(); ++k)
            lines.push_back(std::to_string(k + 1) + "\t" + FormatReal(-1, series.multiplicative[k]));
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> TimeSeriesOutput2(const ttimeseries& series, const ttimeseriesoptions& options,
                                           const ttimeserieslabels& labels)
{
    std::vector<std::string> lines = TimeSeriesOutput0(series, options, labels);
    lines.push_back("");
    std::string header = labels.timename + "\t" + labels.verticalname;
    if (options.movingaverage) header += "\tMoving average";
    lines.push_back(header);
    lines.push_back("\tMean\t");
    for (int i = 0; i < series.Count(); ++i) {
        const tpunt3& p = series.points[size_t(i)];
        std::string line = FormatReal(labels.timedecimals, p.t) + "\t" + FormatReal(labels.verticaldecimals, p.y) + "\t";
        extended m = 0;
        // The points before the first full window get a tab in place of the number.
        if (options.movingaverage) line += series.MovingAverage(i, m) ? FormatReal(-1, m) : std::string("\t");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace stats
