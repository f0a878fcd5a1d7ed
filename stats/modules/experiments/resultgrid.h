// What the result grids of the experiment windows share: a header row and the 199 most recent
// results below it, each row labelled with its own result number, the newest selected; and the
// least number of results that may be saved or charted.
#pragma once

#include <algorithm>

namespace stats {

inline constexpr int ResultGridRows = 200;
inline constexpr int LeastResultsToSave = 10;

// The number (from 1) of the result that row `row` (1 .. 199) shows among `count` results, 0
// when the row shows none.
inline int ResultOfGridRow(int count, int row) {
    if (row < 1 || row >= ResultGridRows) return 0;
    const int number = std::max(0, count - (ResultGridRows - 1)) + row;
    return number <= count ? number : 0;
}

// The row of the newest of `count` results.
inline int NewestGridRow(int count) { return std::min(count, ResultGridRows - 1); }

}  // namespace stats
