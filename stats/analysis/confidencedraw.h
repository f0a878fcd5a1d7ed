// The pictures of the confidence-interval simulation: the population with the selected sample,
// its mean and its interval (the top picture), and one grid row's bar. Drawn on a canvas from
// the model alone, so a test renders them into an image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/analysis/confidencesim.h"
#include "stats/math/samplestats.h"

namespace stats {

// Samples up to this many values are stacked in passes; the rest of a larger one is laid on
// the stack dot by dot (PlaceDotsOnAxis).
inline constexpr int LargeSampleDots = 2000;

// Value v lies at pixel column round(scale * v + offset).
struct tvaluescale {
    extended scale = 1;
    extended offset = 0;
    int32_t Pixel(extended v) const;
};

// The top picture on the whole bitmap. selected is the interval shown (null: none); its sample
// is sim.values. dots receives one position per sample value (normal population). Returns the
// value-to-pixel mapping the grid uses too.
tvaluescale DrawConfidenceTop(const ttrouwsim& sim, const twaarde* selected, canvas::tbitmap& bitmap,
                              std::vector<tposition>& dots);

// One bar cell: the interval over the middle third of rect's height (green when correct, red when
// not, outlined black), a tick at the estimate and a line at the true value. Stores the pixel
// columns in w.
void DrawIntervalBar(canvas::tcanvas& c, const canvas::TRect& rect, const tvaluescale& scale, extended truevalue,
                     twaarde& w);

}  // namespace stats
