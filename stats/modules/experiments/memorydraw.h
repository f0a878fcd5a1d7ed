// The memory game's picture: one word large and centred while the words are shown one by one,
// all the experiment's words in columns when they are checked, or nothing.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/memory.h"

namespace stats::memory {

// The largest width of the experiment's words at font size 15.
int WidestWord(canvas::tcanvas& c, const std::vector<int32_t>& words);
// The picture for `shown`: a word (>= 0), all words (-1) or blank (-2), on a solid fill.
void DrawWords(canvas::tcanvas& c, const std::vector<int32_t>& words, int32_t shown);

}  // namespace stats::memory
