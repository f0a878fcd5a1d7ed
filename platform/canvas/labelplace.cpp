/*
 * Tries ever wider tick steps, k = 1, 2 and so on, and takes the first whose labels don't collide.
 * Left edges pass through LabelInside before the gap test, so labels pushed inward at the room's
 * edges are compared where they will really stand.
 */
#include "platform/canvas/labelplace.h"

#include <algorithm>
#include <limits>

namespace canvas {

int LabelInside(int p, int w, const tlabelroom& room)
{
    // The outer max wins when the label is wider than the room: it starts at the left margin and
    // overruns the right.
    return std::max(room.from + LabelMargin, std::min(p - w / 2, room.to - LabelMargin - w));
}

std::optional<std::vector<std::optional<int>>> EveryKth(const std::vector<tlabeltick>& ticks, const tlabelroom& room,
                                                        int k, int rows, int gap)
{
    constexpr int none = std::numeric_limits<int>::min();
    std::vector<std::optional<int>> left(ticks.size());
    std::vector<int> lastRight(size_t(std::max(rows, 1)), none);
    size_t written = 0;
    for (size_t i = 0; i < ticks.size(); i += size_t(std::max(k, 1))) {
        const tlabeltick& t = ticks[i];
        if (t.w < 0) continue;
        // Ticks without a label use up no row turn.
        int& last = lastRight[written++ % lastRight.size()];
        const int l = LabelInside(t.p, t.w, room);
        if (last != none && l < last + gap) return std::nullopt;
        left[i] = l;
        last = l + t.w;
    }
    return left;
}

std::vector<std::optional<int>> EveryKthLabel(const std::vector<tlabeltick>& ticks, const tlabelroom& room, int rows,
                                              int gap)
{
    for (size_t k = 1; k <= ticks.size(); ++k)
        if (auto left = EveryKth(ticks, room, int(k), rows, gap)) return *std::move(left);
    std::vector<std::optional<int>> left(ticks.size());
    if (!ticks.empty() && ticks[0].w >= 0) left[0] = LabelInside(ticks[0].p, ticks[0].w, room);
    return left;
}

}  // namespace canvas
