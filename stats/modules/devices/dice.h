// The dice experiments of the "Throw dice" window: a run of experiments of N throws of one, two
// or three dice, one counter per total score, and the totals and squares of the finished
// experiments behind the summary grid. The window draws from this model (dicedraw.h) and the
// shared run bar decides when a throw is made.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"

namespace stats {

using rtl::extended;

inline constexpr int MaxDiceThrows = 4000;
inline constexpr int DiceGridRows = 200;

// The number of totals of d dice (5d + 1) and the total score of index i.
inline int DiceTotals(int d) { return 5 * d + 1; }
inline int DiceScore(int d, int i) { return i + d; }

// The top of the experiment chart's axis for N throws of d dice.
int32_t ExperimentAxisMaximum(int32_t n, int d);
// The top of the sum chart's axis: the experiment axis's top while the run holds at most one
// experiment, else from the largest total.
int32_t SumAxisMaximum(int experiments, int32_t largest, int32_t experimentmaximum);

// One experiment's count per total score. A count never exceeds the throws of an experiment
// (at most MaxDiceThrows), so 16 bits hold it; a long run keeps one of these per experiment.
inline constexpr int MaxDice = 3;
struct tdicecounts {
    std::array<uint16_t, 5 * MaxDice + 1> c{};
};
static_assert(MaxDiceThrows <= UINT16_MAX);

struct tdiceexperiments {
    int d = 1;        // dice chosen
    int32_t n = 30;   // throws per experiment
    int diceatstart = 1;
    // The last one may still be running. A deque grows by blocks, not by doubling its size.
    std::deque<tdicecounts> experiments;
    int32_t throwcounter = 0;
    int32_t finished = 0;
    std::array<int32_t, 19> totals{};
    std::array<extended, 19> squares{};

    // Start: everything of the last run goes.
    void Clear();
    // One throw: a new experiment when the throw counter is 0; the index thrown.
    int ThrowDice();
    bool ExperimentComplete() const { return n > 0 && throwcounter >= n; }
    // The experiment just completed into totals and squares.
    void FinishExperiment();
    int Count() const { return int(experiments.size()); }
    const tdicecounts* Current() const { return experiments.empty() ? nullptr : &experiments.back(); }
    int32_t LargestTotal() const;

    // The grids' texts: the experiments table (row 0 the scores) and the summary grid.
    std::string ExperimentCell(int col, int row) const;
    std::string SummaryCell(int col, int row) const;

    // One integer variable V<score> per total of d dice, one case per experiment (a running last
    // one with the counts it has).
    std::unique_ptr<tsetup> BuildResultDataSet() const;
};

}  // namespace stats
