// The dancing windows' shared part: their population data set (ManySamplesDataSet, swapped in
// for CurrentDataSet while a window is open), the least-squares line of a set of pairs, the
// equation text, and the dancing scatterplots' model: the population of cases with both values,
// sample after sample of n pairs without replacement, each sample's line and statistics, and the
// ring of earlier lines that "Show memory" keeps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"

namespace stats {

// The least-squares line of the pairs added to its sums.
class tregres {
public:
    void Add(extended x, extended y) {
        ++n;
        Sx += x, Sxx += x * x, Sxy += x * y, Sy += y, Syy += y * y;
    }
    // The line from the sums; when it is not defined (fewer than 3 pairs or no spread in x or
    // y) only SSxx, SSyy and valid are set and every other field keeps its value.
    void Calculate();

    int32_t n = 0;
    extended Sx = 0, Sxx = 0, Sxy = 0, Sy = 0, Syy = 0;
    extended meanx = 0, meany = 0;
    extended SSxx = 0, SSyy = 0;
    extended covariance = 0;
    extended r = 0, r2 = 0;
    extended slope = 0, intercept = 0;
    extended residualsd = 0;
    extended residualss = 0;
    extended seintercept = 0, seslope = 0;
    bool valid = false;
};

// "a + b x", "a - b x", "b x", " - b x", "a" or "0" in `decimals` (-1: the profile's default).
std::string EquationText(const std::string& xname, extended intercept, extended slope, int decimals);
// The decimals the windows show: the profile's default with many decimals on, else 2.
int DancingDecimals();

// While it lives the dancing windows' population is CurrentDataSet; the program's own data set
// waits aside and is current again afterwards, the population back in ManySamplesDataSet. A data
// set the program read at start that the data table has not taken over becomes the population
// first, once.
class tdancingdataset {
public:
    tdancingdataset();
    ~tdancingdataset();
    tdancingdataset(const tdancingdataset&) = delete;
    tdancingdataset& operator=(const tdancingdataset&) = delete;

private:
    std::unique_ptr<tcurrentdataset> current_;
};

// Selects n of the `count` cases of `list` from position `first` on (their selection flags),
// each set of n equally likely: with `direct` the n are drawn one by one, redrawing a case
// already taken; else all are selected and count - n of them unselected the same way.
void MarkWithoutReplacement(tcaselist& list, int first, int count, int n, bool direct);

// The dancing scatterplots' model over one data set.
class tdancingplots {
public:
    explicit tdancingplots(int memorylength);

    // The data set the population comes from (null: none); the variables are cleared and every
    // case takes part (its saved selection is set).
    void SetDataSet(tsetup* dataset);
    tsetup* dataset = nullptr;
    std::vector<bool> savedselection;  // per case of the data set
    tvariabele* x = nullptr;
    tvariabele* y = nullptr;

    // The population of the cases with both values: its list, its line, the axis ranges; no
    // case is selected afterwards. Nothing unless both variables are chosen.
    void berekenpopulatie();
    int N() const { return int(population.size()); }
    tcaselist population;
    tregres populationline;
    extended xmin = 0, xmax = 1, ymin = 0, ymax = 1;

    // Start: an empty memory, a new statistics data set.
    void StartRun();
    // One sample of n pairs: its line, its statistics case, into the memory when remember.
    void volgendestap(int n, bool remember);
    // The memory emptied (the current line stays).
    void ClearMemory();

    std::shared_ptr<tregres> current;
    std::vector<std::shared_ptr<tregres>> memory;
    int memoryindex = 0;
    int samplesize = 0;
    std::unique_ptr<tsetup> statistics;
    // The lines drawn in grey: every held slot but the current one's.
    std::vector<const tregres*> MemoryLines() const;
};

// The nine variables, one case per sample.
std::unique_ptr<tsetup> NewScatterStatisticsDataSet();

inline constexpr const char* NotEnoughInGroupDutch = "Niet genoeg waarnemingen in groep ";

}  // namespace stats
