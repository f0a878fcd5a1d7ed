/*
 * Keeps the tallies of a bootstrap run in step with the stored pairs of statistics. Reset comes
 * first: it sizes the slot records and sets the observed value that each new statistic is compared
 * with. NewResample then extends the sums, counts and range by one resample, while Rekind rebuilds
 * them from the stored pairs, so a change of statistic draws nothing again. Landing is tracked
 * apart from this, by a flag per slot in the set-up.
 */
#include "stats/modules/resampling/bootrun.h"

#include <algorithm>

#include "stats/numerics/axisscale.h"

namespace stats {

void tbootrun::Reset(tBoot& boot) {
    resamplecount = 0;
    showncount = 0;
    resamplestats.clear();
    statsum = statsumsq = 0;
    countle = countge = 0;
    anim.ballindex = -1;
    fallingslot = -1;
    boot.observed = boot.Observed();
    const int n = boot.Slots(boot.kind);
    boot.resampled.assign(size_t(n), tposition{});
    boot.values.resize(size_t(n));
}

extended tbootrun::NewResample(tBoot& boot) {
    boot.DrawBootstrapResample(boot.kind);
    resamplestats.push_back({boot.ResampleStatistic(boot.kind, 0), boot.ResampleStatistic(boot.kind, 1)});
    // Reads the pair just pushed, since resamplecount is still the old count here; it may only
    // grow after the dot is stored.
    const extended s = Statistic(boot, resamplecount);
    // A tie counts on both sides: statistics 1, 2, 2, 3 against an observed 2 give countge 3 and
    // countle 3.
    if (s >= boot.observed) ++countge;
    if (s <= boot.observed) ++countle;
    boot.rangelo = std::min(boot.rangelo, s);
    boot.rangehi = std::max(boot.rangehi, s);
    if (resamplecount < DotLimit) statdots[size_t(resamplecount)].value = s;
    ++resamplecount;
    statsum += s;
    statsumsq += s * s;
    return s;
}

void tbootrun::Rekind(tBoot& boot) {
    boot.TrialRange(boot.StatKind(), boot.rangelo, boot.rangehi);
    boot.observed = boot.Observed();
    countle = countge = 0;
    statsum = statsumsq = 0;
    for (int k = 0; k < resamplecount; ++k) {
        const extended s = Statistic(boot, k);
        boot.rangelo = std::min(boot.rangelo, s);
        boot.rangehi = std::max(boot.rangehi, s);
        if (k < DotLimit) statdots[size_t(k)].value = s;
        if (s >= boot.observed) ++countge;
        if (s <= boot.observed) ++countle;
        statsum += s;
        statsumsq += s * s;
    }
}

void tbootrun::CountSeparator(const tBoot& boot) {
    slider.countleft = slider.countright = 0;
    for (int k = 0; k < resamplecount; ++k) {
        const extended s = Statistic(boot, k);
        if (s <= slider.value) ++slider.countleft;
        if (s >= slider.value) ++slider.countright;
    }
}

extended tbootrun::SD() const { return SampleSD(resamplecount, statsumsq, statsum); }

void tbootrun::Land(tBoot& boot, int slot) const {
    tposition& r = boot.resampled[size_t(slot)];
    // A second landing changes nothing, so LandAll can finish a resample of which some balls are
    // already down.
    if (r.landed) return;
    r.landed = 1;
    ++boot.drawcounts[size_t(boot.drawn[size_t(slot)])];
}

void tbootrun::LandAll(tBoot& boot) const {
    for (int i = 0; i < int(boot.resampled.size()); ++i) Land(boot, i);
}

bool tbootrun::AllLanded(const tBoot& boot) const {
    return std::all_of(boot.resampled.begin(), boot.resampled.end(), [](const tposition& p) { return p.landed != 0; });
}

}  // namespace stats
