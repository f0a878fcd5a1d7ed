// The run of the bootstrap window as plain C++: the resamples made and their pairs of
// statistics, the dots of the first 250, the sums and counts of the chosen statistic against the
// observed one, the separator, the animation of one resample, and the layout the drawings leave
// behind (bootdraw.h). The window owns one and drives it from its run bar.
#pragma once

#include <cstdint>
#include <vector>

#include "stats/draw/chartaxes.h"
#include "stats/math/samplestats.h"
#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/randomtestrun.h"

namespace stats {

// The first and the second statistic of one resample (mean and median; difference of means and
// of medians; constant and slope).
struct tresamplepair {
    extended first = 0;
    extended second = 0;
};

class tbootrun {
public:
    static constexpr int DotLimit = 250;  // from this many resamples on, the histogram

    tbootrun() : statdots(size_t(DotLimit)) {}

    // The statistic of the set-up's active kind and choice for resample k.
    extended Statistic(const tBoot& boot, int k) const {
        return boot.StatKind() == 1 ? resamplestats[size_t(k)].second : resamplestats[size_t(k)].first;
    }
    // Start: no resample, the sums and counts cleared, observed set, new records for the slots.
    void Reset(tBoot& boot);
    // One resample of the active kind: drawn, stored, counted against observed, widening the
    // range, with its dot and sums. Needs boot.HasValues(boot.kind).
    extended NewResample(tBoot& boot);
    // After a change of statistic: range from the trial range widened by every stored statistic,
    // observed, counts, dots and sums anew.
    void Rekind(tBoot& boot);
    // The separator's counts over all stored statistics (<= and >= its value).
    void CountSeparator(const tBoot& boot);
    // The sample SD of the statistics so far (missing below 2).
    extended SD() const;
    extended Mean() const { return resamplecount > 0 ? statsum / resamplecount : MissingReal; }
    // The maximum is reached (0: no maximum).
    bool AtMaximum() const { return maxresamples > 0 && resamplecount >= maxresamples; }
    // A ball of slot i lands: its value's count grows once per resample.
    void Land(tBoot& boot, int slot) const;
    void LandAll(tBoot& boot) const;
    bool AllLanded(const tBoot& boot) const;

    int32_t resamplecount = 0;
    int32_t showncount = 0;
    int32_t maxresamples = 5000;
    std::vector<tresamplepair> resamplestats;  // grows with the run
    std::vector<tposition> statdots;           // the first DotLimit statistics as dots
    extended statsum = 0, statsumsq = 0;
    int32_t countle = 0, countge = 0;
    tseparator slider;
    bool dragging = false;
    extended pixeltovalue = 0, pixeloffset = 0;
    bool running = false;
    tballanimation anim;
    int32_t fallingslot = -1;  // the ball on its way into the resample view; -1 none
    int32_t dropx = 0, dropy = 0;
    // The check boxes the pictures follow.
    bool boxplotOne = false, boxplotTwo = false, regressionline = false;

    // Left by the drawings.
    int32_t lineheight = 0;
    t_as dataaxis;
    t_assen scatteraxes;
    t_assen distaxes;
    extended datascale = 1, dataoffset = 0;
    extended xscale = 1, xoffset = 0, yscale = 1, yoffset = 0;  // the scatter plot
    extended distscale = 1, distoffset = 0;
    int32_t distbottom = 0, disttop = 0;
    int32_t dataaxisy = 0;  // the bottom axis line of the data and resample views
};

}  // namespace stats
