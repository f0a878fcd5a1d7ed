// The dot plot's stacking written out plainly, round by round, as a reference for the fast
// StackDotPlot (tests and the benchmark): the pass on the axis, then rounds with a limit rising
// by r, every waiting dot walking every placed dot of its group in list order.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/charts/dotplot.h"

namespace stats::dotrounds {

inline int32_t PlainStack(std::vector<tstackdot>& dots, int32_t r)
{
    const size_t n = dots.size();
    for (tstackdot& d : dots) d = {d.x, d.group, 0, false};
    for (size_t i = 0; i < n; ++i) {
        bool free = true;
        for (size_t j = 0; j < i; ++j)
            if (dots[j].placed && dots[j].group == dots[i].group && std::abs(dots[i].x - dots[j].x) < 2 * r) free = false;
        if (free) dots[i] = {dots[i].x, dots[i].group, r, true};
    }
    int32_t maxheight = r, limit = r;
    for (;;) {
        limit += r;
        bool left = false;
        for (size_t i = 0; i < n; ++i) {
            if (dots[i].placed) continue;
            int32_t h = r;
            bool over = false;
            for (size_t q = 0; q < n && !over; ++q) {
                const tstackdot& o = dots[q];
                const int32_t dx = dots[i].x - o.x;
                if (!o.placed || o.group != dots[i].group || std::abs(dx) >= 2 * r || o.height <= h - r) continue;
                h = o.height + int32_t(rtl::Round(std::sqrt(rtl::extended(4 * r * r - dx * dx))));
                over = h > limit;
            }
            if (over) {
                left = true;
                continue;
            }
            dots[i].height = h;
            dots[i].placed = true;
            if (h > maxheight) maxheight = h;
        }
        if (!left) return maxheight;
    }
}

}  // namespace stats::dotrounds
