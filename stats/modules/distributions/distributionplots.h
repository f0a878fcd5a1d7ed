// The plots page and the central-limit page of the distributions window, without a window: the
// colour a new distribution gets, the axes and picture of several distributions over one range,
// the exact distribution of the sum of n dice and its picture over the sum and mean scales, the
// table of the mean and the sum, the check of the six face probabilities, and the companion's
// graphs of the expectation, SD and variance against the number of dice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/numerics/distributionlist.h"

namespace stats {

// ----------------------------------------------------------------------------- plots page
// The colour the chooser offers after an addition: from 13 distributions on the colour at
// count mod 13; below, the first of the first twelve colours no distribution has; current when
// all twelve are taken.
uint32_t NextPlotColour(const std::vector<tverdeling>& list, uint32_t current);

// What a drawing of the plots page leaves: the pixel transform (pixel = value * scale + offset),
// the chart area and, per distribution, the discrete values it drew.
struct tplotpicture {
    bool drawn = false;
    extended xs = 1, xo = 0, ys = -1, yo = 0;
    int left = 0, right = 0, top = 0, y = 0;
    extended xfrom = -3, xto = 3, ytop = 1;
    std::vector<std::vector<int32_t>> values;
};

// Draws the whole picture of the list on the bitmap (sized by the caller) with the window's
// axes, which keep their range between pictures; bars false draws sticks with a dot.
tplotpicture tekenverdelingen(const tfunctielijst& list, t_assen& axes, canvas::tbitmap& bitmap, bool bars,
                              canvas::TColor background);

// ------------------------------------------------------------------- central-limit page
inline constexpr int MostDice = 200;
inline constexpr int SumEntries = 1001;

// The probabilities of the sums n .. 6n of n throws (entry j for the sum n + j), in doubles, and
// the largest of them, with the mean and standard deviation of the sum.
struct tsumdistribution {
    std::vector<double> p = std::vector<double>(SumEntries, 0.0);
    double peak = 0;
    double mean = 0, sd = 0;
};
tsumdistribution calculatekansen(int n, const std::array<extended, 6>& faces);

// The six edits of the die as the page judges them.
struct tdicecheck {
    enum tstate { accepted, unparsed, sumoff, negative } state = accepted;
    std::string error;                 // the text that does not parse, with " is not a valid number"
    extended sum = 0;
    std::array<extended, 6> faces{};   // accepted: each value over the sum
};
tdicecheck CheckDice(const std::array<std::string, 6>& texts);
// "Make sum of the probabilities = 1": the six values over their sum; false (and nothing
// changed) when one does not parse or the sum is 0.
bool RescaleDice(const std::array<std::string, 6>& texts, std::array<extended, 6>& faces, std::string& error);

extended DiceMean(const std::array<extended, 6>& faces);
extended DiceSD(const std::array<extended, 6>& faces);  // 0 where rounding makes the variance negative

// A value of the table for r dice: column 0 r; 1 .. 3 the expectation, variance and SD of the
// mean; 4 .. 6 those of the sum.
std::string DiceTableCell(int r, int column, extended mu, extended sigma);

struct tsumpage {
    int n = 1;
    std::array<extended, 6> faces{};
    extended mu = 3.5L, sigma = 1.708L;
    bool normal = false, sdmarks = false;
    canvas::TColor background = canvas::clWhite;
};
// What the picture of the sums shows: the bars' pixels and the scales' label places.
struct tsumpicture {
    bool drawn = false;
    int left = 0, right = 0, top = 0, y = 0, g = 0;
    int mux = 0;
    std::vector<int> labelx;           // the pixels of the means 1 .. 6
    double peak = 0;
    bool hatched = false;
};
tsumpicture tekenrestsom(const tsumpage& page, t_assen& axes, canvas::tbitmap& bitmap);

// ------------------------------------------------------------------- dice graphs window
inline constexpr const char* DiceGraphItems[6] = {"Expectation Mean", "SD Mean",     "Variance Mean",
                                                  "Expectation Sum",  "SD Sum",      "Variance Sum"};
// The chosen item's value at x dice.
extended DiceGraphValue(int item, extended x, extended mu, extended sigma);
// The dice that carry a number below the axis.
bool DiceGraphNumbered(int j, int n);

struct tdicegraph {
    bool drawn = false;
    int N = 5;
    extended top = 1;
    std::vector<canvas::TPoint> dots;  // the dot of 1 .. n
    std::vector<int> numbered;
    canvas::TPoint curveend{};         // where the theoretical curve ends
    extended xs = 1, xo = 0, ys = -1, yo = 0;  // pixel = value * scale + offset
};
tdicegraph tekengrafiek(canvas::tbitmap& bitmap, t_assen& axes, int item, extended mu, extended sigma, int n);

}  // namespace stats
