// The five pictures of the two-population sampling window, drawn from its model: the two
// populations on one shared scale, the current pair of samples (dots or a bar chart), the
// collected statistic beside its null distribution (dots, from 501 pairs a histogram) with two
// separators, and the 2 x 2 table of a proportions pair; and the frames of the falling animation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/sampling/samplingdraw.h"
#include "stats/modules/sampling/twopopulation.h"

namespace stats {

// What the pictures show besides the model.
struct tpairview {
    bool barchart = false;
    bool inpopulation = true, insample = true, indistribution = true, mean = false, median = false;
    bool separators = false;
    bool sample1landed = true;  // sample 1 has fallen (its markers may show)
};

inline constexpr int PairsAsDots = 500;  // beyond this the statistic chart is a histogram

// The populations' shared scale: the normal range of both populations, 0 .. 40 otherwise.
void PopulationRange(const tsampling2run& run, extended& lo, extended& hi);
// The ticks of the normal kind's shared scale lo .. hi: whole multiples of a round step (1, 2 or 5
// times a power of ten, at least 0.1), at most ten steps apart over the range, so that each one's
// label with one decimal is its value.
std::vector<extended> PopulationAxisTicks(extended lo, extended hi);
// Population 1 or 2; the frame carries the shared scale.
tchartframe DrawTwoPopulation(const tsampling2run& run, int population, canvas::tbitmap& bitmap, const tpairview& view);
// The current pair as dots (placed here) or as a bar chart; only landed values.
tchartframe DrawPairSample(tsampling2run& run, canvas::tbitmap& bitmap, const tpairview& view);
// The places of a pair's dots on the frame: both samples in one stack without overlap, sample 1
// first; proportions in two columns (0 and 1), sample 1 below sample 2.
void PlacePairDots(const tsampling2run& run, tsamplepair& pair, const tchartframe& f);
// A value of the current pair in flight at animation counter `counter` (10 units a value).
void DrawFallingPairValue(canvas::tcanvas& c, const tchartframe& f, const tsampling2run& run, int sample,
                          const tposition& value, int counter);

// One bar of the statistic histogram, in axis units.
struct tstatbar {
    extended left = 0, right = 0, height = 0;
};
// The axis range of the statistic chart and the histogram of the shown pairs over it.
void StatisticRange(const tsampling2run& run, extended& lo, extended& hi);
// The class width is the range of the statistics over `divisions`, 1 when that lies within 0.5 of 1.
std::vector<tstatbar> StatisticHistogram(const tsampling2run& run, extended lo, extended hi, int divisions = 100);

// The separators as the chart last placed them, with the null distribution's tails.
struct tseparators2 {
    std::array<int, 2> pixel{0, 0};
    std::array<extended, 3> theoretical{0, 0, 0};  // below, between, above
    std::array<int, 3> observed{0, 0, 0};
};
// The dots of the shown pairs on the statistic chart's frame: every pair with a value stacked in
// the order drawn, the shown ones given back.
std::vector<tposition> ShownStatisticDots(const tsampling2run& run, const tchartframe& f);
tchartframe DrawStatisticChart(tsampling2run& run, canvas::tbitmap& bitmap, const tpairview& view,
                               tseparators2& separators);
// The separators of the statistic chart on its frame: placed within the range, their tails under
// the null distribution and among the shown pairs, and (when the view shows them) drawn.
void DrawPairSeparators(canvas::tcanvas& c, const tchartframe& f, tsampling2run& run, const tpairview& view,
                        tseparators2& separators);
// The mean's triangle and the median's stroke at the baseline, each as the view asks.
void DrawPairMarks(canvas::tcanvas& c, const tchartframe& f, const tpairview& view, extended mean, extended median,
                   canvas::TColor colour);
// The pair's statistic dropping into the chart at tick 1 .. 9.
void DrawFallingPairStatistic(canvas::tcanvas& c, const tchartframe& f, int x, int tick,
                              canvas::TColor colour = canvas::clRed);
// The texts of the 2 x 2 table by column (red, expected red, green, expected green, size) and row
// (population 1, population 2, total); the expected counts have no total.
struct tpairtable {
    bool filled = false;
    std::array<std::array<std::string, 3>, 5> columns;
};
tpairtable PairTableCells(const tsampling2run& run);
// A cell of the table as it reads, columns 0 to 5 and rows 0 to 3: the populations' names
// before their rows, each colour's name over its observed count (its expected count beside),
// the totals last; nothing without a pair. What the table copies.
std::string PairTableText(const tpairtable& table, int col, int row);
// The 2 x 2 table of the current pair (empty grid without one).
void DrawPairTable(const tsampling2run& run, canvas::tbitmap& bitmap);

}  // namespace stats
