// The many-samples run: K simple random samples of size n from the cases of a data set, the
// chosen statistics of the chosen variables in every sample (per group when the data set is
// divided), one case per sample in a new data set, which the data table shows and which is
// discarded when the table closes. Both many-samples windows start it from their OK button.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"

namespace stats {

// The statistics, in the order in which their variables are made and filled.
enum tsamplestatistic {
    ssMean,
    ssMedian,
    ssMinimum,
    ssMaximum,
    ssLowerQuartile,
    ssUpperQuartile,
    ssInterquartileRange,
    ssSD,
    ssVariance,
    ssDifference,
    ssCount,
    ssSum,
};
inline constexpr int SampleStatisticCount = 12;
using tstatisticchoice = std::array<bool, SampleStatisticCount>;

// A statistic's check-mark text and the prefix of its variables' names.
struct tsamplestatisticrow {
    const char* text;
    const char* prefix;
};
const std::array<tsamplestatisticrow, SampleStatisticCount>& SampleStatisticRows();

// The check marks of the last run, shared by both windows for as long as the program runs; all
// off at start.
extern tstatisticchoice SampleStatisticChoice;

// What OK hands the run.
struct tmanysamples {
    std::vector<tvariabele*> variables;  // numeric variables of the population, in list order
    int samplesize = 1;                  // n, 1 .. N
    int samples = 100;                   // K, 1 .. 100000
    tstatisticchoice statistics{};
};

// The result's variables without cases: for each sample variable, each group (the order of
// MakeGroupStatisticsList) and each ticked statistic one variable named [group_]prefix+name.
// Laid out with its blank case; throws range_error (the data model's message) when the record
// would pass 50000 bytes.
std::unique_ptr<tsetup> NewSampleStatisticsDataSet(const tsetup& population, const tmanysamples& run);

// Marks a sample of n distinct cases selected and the others not, each set of n cases equally
// likely (the smaller of the sample and the rest is drawn, redrawing a case already taken).
void MarkSample(tsetup& population, int n);

// The group path's work lists, kept from sample to sample.
struct tsampleworkspace {
    tstatisticslist inside;   // per group, over the cases in the sample
    tstatisticslist outside;  // per group, over the cases left out ("Difference")
    tvaluelist values;
};

// The statistics of the sample now marked in `population` into the result's case `sample`.
void StoreSampleStatistics(tsetup& population, const tmanysamples& run, tsetup& result, tpersoon& sample,
                           tsampleworkspace& work);

// The K samples into `result` (from NewSampleStatisticsDataSet), one case each in the order
// drawn; afterwards every population case is selected again, also when something throws.
void DrawManySamples(tsetup& population, const tmanysamples& run, tsetup& result);

// OK of either window, on CurrentDataSet: stores the check marks into SampleStatisticChoice,
// builds the result (a record that does not fit gives the data model's message and no run),
// draws the samples under the hourglass and shows the result in the data table with "These are
// descriptives of the samples". Returns when the table has closed: the result is freed, the
// population is current again and all its cases are selected, whatever happened meanwhile.
// False when nothing was drawn.
bool RunManySamples(const tmanysamples& run);

inline constexpr const char* ManySamplesInformation = "These are descriptives of the samples";

}  // namespace stats
