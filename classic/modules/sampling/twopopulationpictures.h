// The pictures of the Classic two-population window, drawn from Tabulon's two-population model on
// bitmaps: the populations in red and teal (proportions as silver-framed ball pools), the pair of
// samples as dots or stacked bars, and the statistic's distribution in blue over its null
// distribution. All four share the class width that the sample picture's width sets and the
// Classic frame, whose baseline lies 2 text heights above the foot.
#pragma once

#include <string>

#include "classic/modules/sampling/samplingpictures.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/sampling/twopopulationdraw.h"

namespace classic {

inline constexpr canvas::TColor DarkRed = canvas::RGB(193, 0, 0);

// The axes of a population or sample picture: the title, the axis lines and the ticks of the
// classes (0, 10, .., 40 labelled) or, for proportions, "Red (0)" and "Green (1)"; the frame maps
// the values to their pixels.
stats::tchartframe DrawPairAxes(const stats::tsampling2run& run, canvas::tbitmap& b, int samplewidth,
                                const std::string& title);
// Population 1 or 2.
stats::tchartframe DrawClassicPopulation(const stats::tsampling2run& run, int population, canvas::tbitmap& b,
                                         const stats::tpairview& view, int samplewidth);
// The current pair's landed values as dots (placed here) or as stacked bars.
stats::tchartframe DrawClassicPairSample(stats::tsampling2run& run, canvas::tbitmap& b, const stats::tpairview& view,
                                         int samplewidth);
// A value of sample 1 or 2 in flight at animation counter `counter` (10 units a value).
void DrawClassicFallingValue(canvas::tcanvas& c, const stats::tchartframe& f, const stats::tsampling2run& run,
                             int sample, const stats::tposition& value, int counter);
// The statistic's axis from 10 pixels right of the first class's centre to the end of the 80th
// class: the default bounds without ticks before the first pair, else the running extremes
// widened by a tenth with six ticks at most; the null distribution over it; the statistics as
// blue dots or, beyond 500 pairs, a blue histogram; the marks and separators.
stats::tchartframe DrawClassicStatisticChart(stats::tsampling2run& run, canvas::tbitmap& b,
                                             const stats::tpairview& view, stats::tseparators2& separators,
                                             int samplewidth);

}  // namespace classic
