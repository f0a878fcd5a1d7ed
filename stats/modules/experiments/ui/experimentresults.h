// What the experiment windows do alike with their results: save them as a numbered data set
// ("Save results experiment") and show them in the bar chart or the frequency table while they
// are the current data set. The reaction-time, smoking and dice windows use the same two.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stats/data/dataset.h"
#include "stats/modules/experiments/resultgrid.h"

namespace common {
class TshoweditForm;
}

namespace stats {

using tresultbuilder = std::function<std::unique_ptr<tsetup>()>;

struct tsaveresults {
    std::string prefix;     // of the numbered name: "Coin" gives Coin0001.tbn
    bool warnfew = true;    // fewer than 10 results: a warning (else nothing happens)
    std::string question;   // asked (Yes / No) before anything else when not empty
    int least = LeastResultsToSave;  // fewer results are not saved
};

// Saves `count` results built by `build` through the data-set save dialog in the data folder.
// A write that fails shows "Saving failed " and nothing else. True only when the file was written.
bool SaveExperimentResults(common::TshoweditForm& window, int count, const tsaveresults& how,
                           const tresultbuilder& build);

// The results in the bar chart (tag 0) or the frequency table (tag 1) of their first variable,
// the window's caption ending in "%d experiments" for `count`; the data set is current only
// while the chart shows. Fewer than 10 results: "Too few observations, at least 10".
void ShowExperimentChart(common::TshoweditForm& window, int count, int tag, const tresultbuilder& build);

// The same with the window's own choices: tag 2 opens the descriptive statistics of every
// variable (its variable button captioned "Variable"); `classes` above 0 gives the first
// variable a fixed division of that many classes, which the chart and the table copy; and the
// frequency table's data-plot button may go too.
struct texperimentchart {
    int classes = 0;
    bool hidedataplot = false;
};
void ShowExperimentChart(common::TshoweditForm& window, int count, int tag, const tresultbuilder& build,
                         const texperimentchart& how);

inline constexpr int ExperimentBarChartHelp = 1550;

}  // namespace stats
