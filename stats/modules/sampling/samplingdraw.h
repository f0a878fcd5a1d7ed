// The pictures of the sampling-distribution window, drawn from its model on canvases: the
// population, the current sample and the sampling distribution (or the distribution of a test
// statistic), stacked so that they share one 80-class frame and, where the statistic estimates a
// population value, one horizontal axis; markers, bar charts, separators with their tail shares
// and the frames of the falling-value and falling-statistic animations.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/dotwriter.h"
#include "stats/modules/sampling/samplingrun.h"

namespace stats {

// The frame every chart of the window uses: 80 classes of w pixels centred in the bitmap, the
// vertical axis from 2 text heights below the top to 3 above the bottom at the frame's left end,
// and the map of values to pixel columns.
struct tchartframe {
    int width = 0, height = 0;
    int textheight = 10, hwidth = 6;
    int w = 1;  // class width in pixels
    int axisstart = 0, axisend = 80, baseline = 0, top = 0;
    extended lo = 0, hi = 1;
    extended scale = 1, offset = 0;  // x = round(v scale + offset)

    int X(extended v) const;
    extended Value(int x) const { return scale != 0 ? (x - offset) / scale : lo; }
    // Values lo .. hi over the pixels from..to.
    void Map(extended lo_, extended hi_, int from, int to);
    void MapAxis(extended lo_, extended hi_) { Map(lo_, hi_, axisstart, axisend); }
};

// The 80-class frame of a bitmap, measured in the chart font (8 points).
tchartframe ChartFrame(canvas::tcanvas& c, int width, int height);
// The chart's name in capitals, bold blue 11 points, 10 pixels from the top and the right edge.
void DrawChartTitle(canvas::tcanvas& c, const tchartframe& f, const std::string& title);
// The row below the title's text.
int ChartTitleBottom(canvas::tcanvas& c, const std::string& title);

// A pair of separators on one page's chart: values, columns and whether they are placed.
struct tseparatorpair {
    std::array<extended, 2> value{5, 35};
    std::array<int, 2> pixel{0, 0};
    bool placed = false;
    std::array<int, 2> count{0, 0};
    std::array<extended, 2> reference{MissingReal, MissingReal};  // P(X <= lower), P(X >= upper)
    void Place(extended lower, extended upper) {
        value = {lower, upper};
        placed = true;
    }
};

// What the charts show, from the set-up and the window.
struct tsamplingview {
    bool ballpool = true;
    bool boxplot = false;
    int dragging = -1;  // the separator being dragged, swapped along when the pair is put in order
    // The statistics the last chart drew as dots, at their places (none when it drew bars).
    std::vector<tposition> statisticdots;
};

// The population chart; the frame carries the population's value range (the common axis).
tchartframe DrawPopulationChart(const tsamplingrun& run, canvas::tbitmap& bitmap, const tsamplingview& view);
// The current sample's landed values (dots or bars), markers and box plot, on the population's
// axis (proportions: their own); the values get their pixel places.
tchartframe DrawSampleChart(tsamplingrun& run, canvas::tbitmap& bitmap, const tchartframe& population,
                            const tsamplingview& view);
// The frame of the falling value: the sample chart as it stands plus the value at animation
// counter `counter` (10 units a value).
void DrawFallingValue(canvas::tcanvas& c, const tchartframe& f, const tposition& value, bool green, int counter);

// True when the sampling distribution is drawn as bars (the box, or above 1000 statistics or
// 1500 samples).
bool DistributionAsBars(const tsamplingrun& run);
// The axis the sampling-distribution chart uses (common, fitted or the proportions' own).
tchartframe DistributionFrame(const tsamplingrun& run, canvas::tcanvas& c, int width, int height,
                              const tchartframe& population);
// The sampling distribution on the distribution page, or the test statistic's on the test page.
tchartframe DrawDistributionChart(tsamplingrun& run, canvas::tbitmap& bitmap, const tchartframe& population,
                                  tseparatorpair& separators, tsamplingview& view);
tchartframe DrawTestChart(tsamplingrun& run, canvas::tbitmap& bitmap, tseparatorpair& separators, tsamplingview& view);
// The falling statistic over the chart as it stands: tick 1 .. 19 of the 200 ms animation.
void DrawFallingStatistic(canvas::tcanvas& c, const tchartframe& f, int x, int finaly, int tick, bool testpage);

// The formula and hypothesis of a test page on its text picture (filled white first): page 0 the
// z-test, 1 the t-test, 2 chi-square, 3 the proportion's z-test, for samples of `size`.
void DrawTestText(canvas::tbitmap& b, int page, const tdistsampling& s, int size, extended p0);

// The markers of mean, median and spread at the axis baseline of a chart.
void DrawMarkers(canvas::tcanvas& c, const tchartframe& f, const tdistsampling& setup, extended mean,
                 extended median, extended sd, extended q1, extended q3);

// The pieces the family's pictures are drawn with.
namespace samplingpaint {
void ChartFont(canvas::tcanvas& c);
// White, the default pen and the chart font.
void Clear(canvas::tcanvas& c, int width, int height);
void Line(canvas::tcanvas& c, int x1, int y1, int x2, int y2);
void Dot(canvas::tcanvas& c, int x, int y, canvas::TColor colour, int r);
// Many dots, each as Dot draws it, copied into the canvas's image.
using stats::tdotwriter;
void Bar(canvas::tcanvas& c, int x1, int y1, int x2, int y2, canvas::TColor colour);
// The horizontal axis with about five labelled ticks; the shaped populations' 0 .. 40 axis.
void ValueAxis(canvas::tcanvas& c, const tchartframe& f);
void ShapeAxis(canvas::tcanvas& c, const tchartframe& f);
// An interval slider at column x: a dashed line over the axis height and a yellow handle below.
void SliderHandle(canvas::tcanvas& c, const tchartframe& f, int x);
// The bar charts' count axis: its top above the largest count, and the axis with five ticks.
int CountAxisTop(int largest);
// The tick step of a count axis from 0 to n.
int CountTickStep(int n);
void CountAxis(canvas::tcanvas& c, const tchartframe& f, int top);
// A density over the frame's range scaled to vtop at the top of the axis, as a line or filled.
void DrawDensity(canvas::tcanvas& c, const tchartframe& f, extended vtop, const std::function<extended(extended)>& density,
                 canvas::TColor colour, bool fill);
}  // namespace samplingpaint

}  // namespace stats
