/*
 * Keeps the record of a randomisation test and the clock marks of its animation. Each draw is made
 * by the tRoll, and both its mean and its median difference are stored, so a change of statistic
 * can rebuild the sums, dots and range without drawing again. The entries of differences and
 * shufflecount grow together, and the loops here rely on that.
 */
#include "stats/modules/resampling/randomtestrun.h"

#include <algorithm>

#include "stats/numerics/axisscale.h"

namespace stats {

void tballanimation::startgooien(int64_t now, int n, int64_t wait) {
    newset = true;
    ballindex = 0;
    ballsplaced = 0;
    startmark = now;
    throwtime = n < 10 ? 8000 : 10000;
    // With 8 balls this gives 8000 / 8 = 1000 ms a ball; the floor of 1 keeps an empty set from
    // dividing by zero.
    perballtime = throwtime / std::max(1, n);
    dropstart = throwtime + double(wait);
    dropend = dropstart + 2000;
}

void tballanimation::StartDrop(int64_t now) {
    startmark = now;
    throwtime = 0;
    dropstart = 1000;
    dropend = 2000;
}

void trandomtestrun::Reset(tRoll& roll) {
    shufflecount = 0;
    showncount = 0;
    differences.clear();
    diffsum = diffsumsq = 0;
    anim.ballindex = -1;
    SetTaken(roll, true);
}

void trandomtestrun::SetTaken(tRoll& roll, bool taken) const {
    for (tposition& p : roll.positions) p.taken = taken ? 1 : 0;
}

extended trandomtestrun::NewReallocation(tRoll& roll) {
    roll.DrawRandomAllocation();
    const extended s = roll.Reallocated();
    roll.rangelo = std::min(roll.rangelo, s);
    roll.rangehi = std::max(roll.rangehi, s);
    differences.push_back({roll.diffmeansI, roll.diffmediansI});
    // shufflecount is still the index of the new reallocation here, so this must come before the
    // increment; the test keeps the index inside the fixed dot array.
    if (shufflecount < DotLimit) diffdots[size_t(shufflecount)].value = s;
    ++shufflecount;
    diffsum += s;
    diffsumsq += s * s;
    return s;
}

void trandomtestrun::Rekind(tRoll& roll) {
    if (shufflecount > 50) {
        roll.rangelo = MissingReal;
        roll.rangehi = -MissingReal;
        for (int k = 0; k < shufflecount; ++k) {
            roll.rangelo = std::min(roll.rangelo, Statistic(roll, k));
            roll.rangehi = std::max(roll.rangehi, Statistic(roll, k));
        }
    }
    diffsum = diffsumsq = 0;
    for (int k = 0; k < shufflecount; ++k) {
        const extended s = Statistic(roll, k);
        diffsum += s;
        diffsumsq += s * s;
        if (k < DotLimit) diffdots[size_t(k)].value = s;
    }
}

void trandomtestrun::CountSeparator(const tRoll& roll) {
    slider.countleft = slider.countright = 0;
    for (int k = 0; k < shufflecount; ++k) {
        const extended s = Statistic(roll, k);
        // A statistic equal to the separator counts on both sides: -1, 0 and 2 with the separator
        // at 0 give 2 left and 2 right.
        if (s <= slider.value) ++slider.countleft;
        if (s >= slider.value) ++slider.countright;
    }
}

extended trandomtestrun::SD() const { return SampleSD(shufflecount, diffsumsq, diffsum); }

}  // namespace stats
