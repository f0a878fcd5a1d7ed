// The coin-throwing experiments of module 5001: experiments of n throws of one coin (or of two
// coins thrown together) with head probability p, one result record per experiment begun, the
// sorted column of the head counts with its quartiles and whiskers, the running statistics of
// both kinds, the store of the running head counts that the funnel graph draws, and the results
// as a data set. Plain C++: the window (ui/muntenform.h) owns one and draws it with coinsdraw.h.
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

// The quartiles of the sorted head counts, the whiskers inside the 1.5 IQR fences and where the
// whiskers stand in the sorted column (the values before lowindex and after highindex lie out).
struct tcoinquartiles {
    extended lower = 0, upper = 0, median = 0, lowwhisker = 0, highwhisker = 0;
    int32_t lowindex = 0, highindex = 0;
};

// Running statistics of one outcome of two coins (throws with 0, 1 or 2 heads).
struct tcoinoutcome {
    extended sum = 0, sumsquares = 0;
    int32_t minimum = 0, maximum = 0;
};

// The texts of the one-coin statistics labels.
struct tcoinlabels {
    std::string minimum, maximum, median, lower, upper, mean, sd;
};
// The texts of one outcome's labels with two coins.
struct toutcomelabels {
    std::string mean, sd, minimum, maximum;
};

// The probability's spin steps: finer near 0 and 1, never past 0.0015 below or 0.995 above.
extended CoinProbabilityUp(extended p);
extended CoinProbabilityDown(extended p);
// The probability text read as the window reads it (blanks removed, a comma for the point);
// false for a text that is no number or a value outside 0 .. 1, which leaves p as it was.
bool ReadCoinProbability(const std::string& text, extended& p);

// One experiment's record: one coin heads, tails and the sorted column's value at this row; two
// coins the throws with 0, 1 and 2 heads. A long run keeps one per experiment.
struct tcoinrecord {
    std::array<int32_t, 3> c{};
};

class tcoinexperiments {
public:
    static constexpr int PathCount = 11;
    static constexpr int BatchSize = 10;

    // ---- settings
    int32_t n = 100;     // throws per experiment, 1 .. 100000
    extended p = 0.5;    // probability of a head
    int coins = 1;       // 1 or 2

    // ---- the run
    int runcoins = 1;    // the coins of the run (copied at Start)
    int32_t runn = 100;  // the throws of the run: the percentages keep to it when n changes after a run
    int32_t d = 0;       // throws made in the current experiment
    int32_t h = 0;       // heads so far (one coin)
    std::array<int32_t, 3> outcome{};  // throws with 0, 1, 2 heads so far (two coins)
    std::deque<tcoinrecord> records;   // one per experiment begun; grows by blocks
    int32_t finished = 0;              // experiments finished
    extended sum = 0, sumsquares = 0;  // of the head counts of finished experiments
    tcoinquartiles quartiles;
    std::array<tcoinoutcome, 3> outcomes;
    int markerhalfsize = 1;

    // The running head counts of the experiments of the current batch (path i, throw j), the
    // path being thrown and the number of records when the batch began.
    std::vector<std::vector<int32_t>> paths;
    int pathindex = -1;
    int colourbase = 0;

    // The settings copied, the results cleared and the path store ready.
    void Start();
    // Changing the throw count or the probability empties the path store.
    void ClearPaths();
    // A new record; true when a new batch began, so that the funnel is drawn afresh.
    bool BeginExperiment();
    // One throw (two coins: one throw of both). fast: the one-coin record is written only at the
    // end. Returns the outcome: one coin 1 head / 0 tail; two coins the number of heads.
    int Throw(bool fast);
    // At d = n: the statistics of all finished experiments.
    void FinishExperiment();

    // Results for the grid and the labels.
    int RecordCount() const { return int(records.size()); }
    tcoinrecord* Current() { return records.empty() ? nullptr : &records.back(); }
    // v(i): the i-th smallest head count of the finished experiments.
    int32_t Sorted(int i) const { return records.at(size_t(i)).c[2]; }
    tcoinlabels Labels(bool percentages) const;
    toutcomelabels OutcomeLabels(int k) const;
    // The labels' texts before the first experiment of a run.
    static tcoinlabels EmptyLabels();
    static toutcomelabels EmptyOutcomeLabels(int k);

    // The colour index (0 .. 12) of path i of the batch.
    int PathColour(int i) const { return (colourbase + i) % 13; }

    // The results as a data set: k = 1 ("Heads", "% Heads") for one coin, 3 for two coins.
    std::unique_ptr<tsetup> BuildResultDataSet(int k) const;

private:
    void Quartiles();
};

// The colours of the paths, by PathColour.
extern const std::array<uint32_t, 13> CoinPathColours;

}  // namespace stats
