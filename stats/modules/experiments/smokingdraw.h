// The pictures of the smoking window: the results panel (a stem-and-leaf plot of the ages at
// death per group, leaves of smoking-related deaths on red), the survival graph (up to four
// curves under a legend of check boxes) and the statistics table of the last and of all experiments.
#pragma once

#include <array>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/smoking.h"

namespace stats {

// The panel's geometry and the row cursors (the x of the next leaf per group and decade).
struct tresultspanel {
    int L = 0;   // line height
    int x0 = 0;  // the stem column's width
    int H = 0;   // half the panel's width
    int y0 = 0;  // the first leaf row
    std::array<std::array<int, SmokingDecades + 1>, 2> cursor{};
};

// The geometry for a panel of width x height in the canvas's font.
void PrepareResultsPanel(tresultspanel& p, canvas::tcanvas& c, int width, int height);
// The whole panel: white, and while the run goes the groups' texts, the stems, every stored leaf
// and, with 100 persons done, the means and the smoking deaths. Decade 11 (an age of 110) has a
// row only when someone died in it.
void tekenresultaten(canvas::tcanvas& c, int width, int height, tresultspanel& p, const tsmokingexperiments& s,
                     int done, bool running);
// One leaf of group g (0, 1) in decade d at its row's cursor: the digit, or "." once the row
// reaches the last place before the middle, nothing past the middle; the cursor moves on.
void DrawLeaf(canvas::tcanvas& c, tresultspanel& p, int g, int d, const tleaf& leaf);

// The legend: box b (0 .. 3) shows the curve Y of group 1, X of group 1, Y of group 2, X of group 2.
inline constexpr std::array<canvas::TColor, 4> LegendColours{canvas::clGreen, canvas::clLime, canvas::clFuchsia,
                                                             canvas::clYellow};
bool LegendVisible(const tsmokingexperiments& s, int box);
std::string LegendText(const tsmokingexperiments& s, int box);
// The legend row of box b: box 4 takes box 3's place when box 3 is hidden.
int LegendPlace(const tsmokingexperiments& s, int box);

// The axis rectangle of the last survival graph drawn.
struct tsurvivalgraph {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The survival graph over the ages 15 .. 105 (the axis's own scale) for the boxes visible and checked.
tsurvivalgraph DrawSurvivalGraph(canvas::tcanvas& c, int width, int height, const tsmokingexperiments& s,
                                 const std::array<bool, 4>& checked);
// The pixel of a curve's value (out of 1000) at an age, on the graph's rectangle.
int SurvivalX(const tsurvivalgraph& g, int age);
int SurvivalY(const tsurvivalgraph& g, double value);

// The statistics table on a button-face picture of width x height: captions and grid, and once
// an experiment is complete the current experiment's and the totals' means and smoking deaths.
void tekenstatistiek(canvas::tcanvas& c, int width, int height, const tsmokingexperiments& s);

}  // namespace stats
