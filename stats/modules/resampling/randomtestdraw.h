// The pictures of the randomisation-test window, drawn from the set-up and the run on a canvas:
// the dotplots of A and B (or the ball pool during a run), the dotplot of the latest
// reallocation (rows I and II), the distribution of the differences (dots below 250, an 80-class
// histogram from then on) with the observed difference and the separator, the falling balls and
// the falling difference, and the horizontal boxplot. The bootstrap draws with the same pieces.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "stats/modules/resampling/randomtestrun.h"
#include "stats/modules/resampling/roll.h"

namespace stats {

inline constexpr canvas::TColor GroupAColour = canvas::clLime;
inline constexpr canvas::TColor GroupBColour = canvas::clYellow;
inline constexpr int HistogramClasses = 80;

// The dotplots of A and B when no run goes, else the ball pool (scattered anew): into the canvas
// of the first panel's size. Sets the data axis, the scale and every value's x.
void tekendotplot(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c);
// Scatters the balls over the pool rectangle the last drawing laid out.
void randomposities(tRoll& roll, const trandomtestrun& run);
// The pool's frame and its balls (a taken ball is missing while its set is being shown).
void tekenposities(const tRoll& roll, const trandomtestrun& run, canvas::tcanvas& c);
// The dotplot of the latest reallocation; stacks each slot's record at its place in row I or II.
void tekenshuffle(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c);
// The distribution panel: axes, dots or histogram, the observed difference and the separator.
void tekensample(tRoll& roll, trandomtestrun& run, canvas::tcanvas& c);
void tekenassen(const tRoll& roll, trandomtestrun& run, canvas::tcanvas& c);
void tekendots(trandomtestrun& run, canvas::tcanvas& c);
void tekenhist(const tRoll& roll, trandomtestrun& run, canvas::tcanvas& c);

// Class counts of the statistics s(0) .. s(count - 1) strictly inside (lo, hi) in 80 classes;
// the largest in M.
template <class Statistic>
std::array<int, HistogramClasses + 1> CountClasses(int count, extended lo, extended hi, int& M, Statistic&& s) {
    std::array<int, HistogramClasses + 1> counts{};
    const extended width = (hi - lo) / HistogramClasses;
    for (int k = 0; k < count; ++k) {
        const extended d = s(k);
        if (lo < d && d < hi) ++counts[size_t(std::min<extended>(HistogramClasses - 1, std::trunc((d - lo) / width)))];
    }
    M = *std::max_element(counts.begin(), counts.end());
    return counts;
}
// The histogram's count scale (five ticks to top) on the vertical axis at x0 and its 80 class
// bars over the statistic axis hx.
void DrawHistogram(canvas::tcanvas& c, const std::array<int, HistogramClasses + 1>& counts, int M, const t_as& hx,
                   int x0, int top, int bottom);
// Class counts of the first `count` statistics strictly inside (lo, hi); the largest in M.
std::array<int, HistogramClasses + 1> CountHistogramClasses(const tRoll& roll, const trandomtestrun& run, int count,
                                                             extended lo, extended hi, int& M);
// The top of the histogram's count scale for a largest class count M.
int HistogramTop(int M);

// Pieces the bootstrap's pictures share: the normal 8-point black font; a row letter ("A", "B",
// "I", "II") in bold 4 points larger beside the axis end; the canvas filled; a group statistic's
// triangle with its tip on the base line; the data axis drawn with ticks and labels on line y.
void ResetDrawFont(canvas::tcanvas& c);
void DrawRowLetter(canvas::tcanvas& c, int x, int baseline, const char* letter);
void FillCanvas(canvas::tcanvas& c, canvas::TColor colour);
void DrawStatisticMarker(canvas::tcanvas& c, int x, int base, int h, canvas::TColor colour);
void DrawDataAxisAt(canvas::tcanvas& c, t_as& axis, int y);

// The separator's fuchsia line from the axis up to top; one lying off the axis first comes back
// at one third of the axis from its right end, with the value of that place.
void DrawSeparator(canvas::tcanvas& c, tseparator& slider, const t_as& hx, extended pixeltovalue,
                   extended pixeloffset, int axisy, int top);

// A horizontal boxplot centred on y with half-height b; x(v) = round(offset + scale v).
void DrawBoxPlot(canvas::tcanvas& c, int y, int b, extended offset, extended scale, extended max, extended q3,
                 extended median, extended q1, extended min);
// A dot or ball of radius r centred on (x, y) in the colour, black outline.
void DrawBall(canvas::tcanvas& c, int x, int y, int r, canvas::TColor colour);
// The falling new difference: a blue dot at the top, falling to the landing place.
void DrawFallingDifference(canvas::tcanvas& c, const trandomtestrun& run, double elapsed);
// Where the newest difference lands (dropx, dropy); call after tekensample.
void SetLandingPlace(const tRoll& roll, trandomtestrun& run);

}  // namespace stats
