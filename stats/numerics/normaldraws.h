// Normal draws in bulk: the same values, in the same order, as as many RandomNormal calls, with the
// costly logarithms and cosines of a long run worked out on several threads. The uniforms are
// still taken from the program's generator one after another on the calling thread.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// Box-Muller's cosine branch for uniforms u1 > 0 and u2: sqrt(-2 ln u1) and cos(2 pi u2). A draw
// is mean + sd * radius * cosine.
struct tnormalfactors {
    extended radius = 0;
    extended cosine = 0;
};
tnormalfactors NormalFactors(extended u1, extended u2);
// cos(2 pi u) for a turn u in [0, 1), worked out as exactly as the cosine of a small angle.
extended CosineOfTurn(extended u);
inline extended NormalFromFactors(extended mean, extended sd, const tnormalfactors& f) {
    return mean + sd * f.radius * f.cosine;
}

// The uniforms of out.size() RandomNormal calls in turn (sd > 0), drawn as those calls draw them:
// u1 in radius, u2 in cosine.
void DrawNormalUniforms(std::span<tnormalfactors> out);
// Each pair of uniforms DrawNormalUniforms left becomes its factors.
void NormalFactorsInPlace(std::span<tnormalfactors> part);

// The processors this process may run on (its affinity, not the machine's count): helper
// threads beyond them only take turns with the thread they help.
size_t UsableProcessors();
// How many parts (threads) `draws` normal draws are worth: 1 for short runs.
size_t NormalDrawParts(size_t draws);
// fn(from, to) over 0 .. count in at most `parts` even parts, each called once: this thread and
// helper threads take the parts in turn, whoever comes first; back when all are done (a helper
// still starting may outlive the call, but no longer calls fn). As many threads as `threads`
// (0: as parts), one a core at most.
void RunInParts(size_t count, size_t parts, const std::function<void(size_t, size_t)>& fn, size_t threads = 0);

}  // namespace stats
