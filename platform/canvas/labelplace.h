// Where the labels along a horizontal axis stand so that each one is whole inside its room and
// clear of its neighbours, however long their texts (numbers of twenty digits, category names of
// sixty letters). Shared by every axis that writes its labels centred under its ticks:
//
//   std::vector<canvas::tlabeltick> ticks;          // each tick's pixel and its label's width
//   ticks.push_back({p, c.TextWidth(text)});       // (a width below 0: the tick has no label)
//   auto left = canvas::EveryKthLabel(ticks, {0, c.Width()});
//   if (left[i]) c.TextOut(*left[i], y, text);      // nullopt: the tick stays unlabelled
#pragma once

#include <optional>
#include <vector>

namespace canvas {

struct tlabeltick {
    int p;  // the pixel of the tick
    int w;  // the width of its label; below 0 when the tick carries none
};

// The pixels a row of labels may take: from .. to - 1.
struct tlabelroom {
    int from, to;
};

// Labels keep this many pixels from each other, and 2 from the room's edges.
inline constexpr int LabelGap = 4;
inline constexpr int LabelMargin = 2;

// The left edge of a label of width w centred on pixel p, moved inside the room rather than cut
// at its edge.
int LabelInside(int p, int w, const tlabelroom& room);

// The left edges of the labels of every k-th tick from the first (nullopt for the others), each
// centred on its tick and moved inside the room; the labels written take turns over `rows` rows
// (a staggered axis writes every second one a line lower). Nothing when two labels of one row
// would come within `gap` pixels of each other.
std::optional<std::vector<std::optional<int>>> EveryKth(const std::vector<tlabeltick>& ticks, const tlabelroom& room,
                                                        int k, int rows = 1, int gap = LabelGap);

// The same for the least k that keeps the labels apart; where not even two fit, the first label
// alone.
std::vector<std::optional<int>> EveryKthLabel(const std::vector<tlabeltick>& ticks, const tlabelroom& room,
                                              int rows = 1, int gap = LabelGap);

}  // namespace canvas
