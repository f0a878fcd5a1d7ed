// The simulation page's model: observations around the line Y = b0 + b1 X + e, e ~ N(0, sigma),
// at x positions the user places; each step draws one sample and fits its least-squares line.
// The lines of a run become a data set of seven variables (one case a line) for the program's
// charts and data table.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/math/packedreal.h"

namespace stats {

// One simulated line; a new one is all zeros. The y values drawn for it are the run's, kept for
// the newest line only.
struct tlijn {
    tpackedreal b0, b1, r, s, sb0, sb1;
};
// The lines of a run; a deque grows by blocks, not by doubling its size.
using tlijnen = std::deque<tlijn>;

// The least squares of the y values over the x positions. Fewer than two positions, or no spread
// in x or in y, keep the zeros; two positions leave s, sb0 and sb1 at 0.
void FitSimulatedLine(tlijn& line, const std::vector<extended>& x, const std::vector<extended>& y);

class tregressionsimulation {
public:
    extended beta0 = 0.6L, beta1 = 0.6L, sigma = 0.2L;
    std::vector<extended> xwaarden;
    tlijnen lijnen;
    std::vector<extended> ywaarden;  // the newest line's y values, one per x position

    // The page's scale: x from -2.5 to 3.5; y centred on 0.5 with a unit as long as on x
    // (ratio: the screen's horizontal over vertical pixels per inch).
    extended xmin = -2.5L, xmax = 3.5L, xs = 1, ymin = -1, ymax = 1, ys = -1;
    int W = 1, H = 1;

    tregressionsimulation();
    void ResetPositions();  // -2, -1, 0, 1, 2, 3
    void SetScale(int width, int height, extended ratio = 1);
    int Px(extended x) const;
    int Py(extended y) const;
    extended XOfPixel(int px) const { return px / xs + xmin; }

    // One step: a new line with one draw per x position, fitted.
    tlijn& Step();
    void Clear() {
        lijnen.clear();
        ywaarden.clear();
    }

    // The first x position whose pixel column lies within 5 pixels of X, or -1.
    int zoekpunt2(int X) const;
};

// The lines' table grows in steps of 300 rows once fewer than 10 rows stay free (200 at first).
int LinesGridRows(int lines);
// A cell's text of the lines' table; row 0 is the header.
std::string LinesCellText(const tlijnen& lines, int column, int row);
extern const char* const LinesHeaders[8];
extern const char* const LinesHeaderSuffixes[8];

inline constexpr int LeastLinesForDataSet = 10;
inline constexpr int LinesDataSetClasses = 25;
// The lines as a data set: "b0" "b1" "sb0" "sb1" "r" "r^2" "s", real, 25 classes each, one case
// a line in order.
std::unique_ptr<tsetup> BuildLinesDataSet(const tlijnen& lines);
// Tabulon Classic's: "b" (the constant) and "a" (the slope), real, 15 classes each.
inline constexpr int ConstantSlopeDataSetClasses = 15;
std::unique_ptr<tsetup> BuildConstantSlopeDataSet(const tlijnen& lines);

}  // namespace stats
