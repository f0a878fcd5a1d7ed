// The dancing samples' model: one variable of the population divided into classes, per group
// (at most three) the population's counts, and sample after sample of n cases from every group
// without replacement, counted the same way, with a ring of earlier samples' counts; and the
// numbers its pictures and its falling dots are laid out by.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/variableops.h"

namespace stats {

inline constexpr int DancingMaxGroups = 3;
inline constexpr int DancingMaxDots = 1500;

// The classes of a variable that has none yet: 10 above 20 values, else the larger of 2 and
// values div 3.
int DancingClassCount(int values);

// Timer2's interval for falling dots of a sample of n.
int DancingDotInterval(int n);
// The count at the top of the sample's bars: the most likely class plus four binomial
// standard deviations and 3.
int DancingSampleYmax(int n, extended p);
// The gap on each side of a bar of a labels variable on an axis `width` pixels wide.
int DancingBarGap(int width, int labels);

class tdancingsamples {
public:
    explicit tdancingsamples(int memorylength);

    void SetDataSet(tsetup* dataset);
    // The variable and a copy of its own grouping, with the default classes when it has none.
    void SetVariable(tvariabele* variable);
    tsetup* dataset = nullptr;
    tvariabele* variable = nullptr;
    std::unique_ptr<tindeling> grouping;
    std::vector<bool> savedselection;  // per case of the data set
    int Groups() const { return dataset ? std::max(dataset->groupcount, 1) : 1; }
    // The most groups a run accepts, and whether every tally has the classes of the equal-width
    // division (false: one class per class title).
    int maxgroups = DancingMaxGroups;
    bool equalclasses = false;
    bool Numeric() const;  // integer or real: boxplots can be drawn

    // The population's counts per group; M and p.
    void berekenpopulatie();
    bool computed = false;
    tcaselist population;
    ttelgegmat populationcounts;
    ttelgegmat samplecounts;
    int32_t M = 0;
    extended p = 0;

    // Empty when a run can start with samples of n, else the message (texts the edition may set).
    std::string StartRefusal(int n, bool dotplot) const;
    std::string notenoughmessage = "Not enough observations in group";
    std::string toomanymessage = "Too many dots at most 1500";
    std::string toomanygroupsmessage = "The maximum number of groups is three";

    void StartRun();
    // One sample of n from every group, counted and shuffled; into the memory when remember.
    void volgendestap(int n, bool remember);
    void ClearMemory();
    int samplesize = 0;
    std::vector<std::optional<ttelgegmat>> memory;
    int memoryindex = 0;
};

// The dots of one group's sample stacked between baseline and top (radius 4): each case's
// dotheight() is its screen y afterwards; dotoffset() must hold its x. Squeezed into the band
// when the stack is taller.
void StackSampleDots(tcaselist& cases, int baseline, int top);

}  // namespace stats
