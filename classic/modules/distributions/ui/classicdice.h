// The Classic dice pictures: the sum or the mean of n throws of a chosen die, and the root-n law
// of the fair die with its two scales (sum above mean).
#pragma once

#include <array>
#include <vector>

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"

namespace classic {

using extended = long double;

inline constexpr int MostRootDice = 200;

struct tdicechart {
    int n = 1;
    std::array<extended, 6> faces{};
    bool normal = false;   // room for the normal curve
    bool mean = false;     // the mean of the throws in place of their sum
};
// What the chart drew: the scales, the bars and the labels, for the page's statistics.
struct tdicechartresult {
    bool drawn = false;
    double peak = 0, mean = 0, sd = 0;  // the sum's largest probability, mean and SD
    extended axismaximum = 0;
    extended xs = 0;
    int bars = 0;
    bool hatched = false;
    std::vector<int> labels;            // the numbers written under the axis
};
// Draws the bars and both axes of the dice page on the bitmap (already sized and filled).
tdicechartresult DrawDiceChart(const tdicechart& page, stats::t_assen& axes, canvas::tbitmap& bitmap);

// The label step of the sums under the axis for n throws.
int DiceLabelStep(int n);

struct trootresult {
    bool drawn = false;
    extended axismaximum = 0;
    int bars = 0;
    std::vector<int> sumlabels;
    std::vector<int> meanlabels;
};
// The root-n page's picture: the fair die's sums of n throws over the sum and mean axes; tablewidth
// keeps the table's place on the right free. With normal the curve of the sum is drawn.
trootresult DrawRootN(int n, bool normal, int tablewidth, stats::t_assen& sumaxes, stats::t_assen& axes,
                      canvas::tbitmap& bitmap);

// A cell of the root-n table (row 0 the two header lines joined by a newline).
std::string RootCellText(int col, int row);

}  // namespace classic
