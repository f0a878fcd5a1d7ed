// The run of the randomisation-test window as plain C++: the reallocations made, their
// differences and dots, the sums of the chosen statistic, the separator, the timing of the
// animation of one reallocation (its balls falling one by one or set by set, then its difference
// falling into the distribution) and the layout the drawings leave behind. The window owns one
// and drives it from its run bar; the drawings (randomtestdraw.h) read it.
//
// Times are milliseconds of the run bar's clock, so a test moves the animation by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "stats/draw/chartaxes.h"
#include "stats/math/samplestats.h"
#include "stats/modules/resampling/roll.h"

namespace stats {

// The two statistics of one reallocation.
struct tdifference {
    extended means = 0;
    extended medians = 0;
};

// The separator on the distribution axis; x -100 while hidden.
struct tseparator {
    extended value = 0;
    int32_t x = -100;
    bool shown = false;
    int32_t countleft = 0;
    int32_t countright = 0;
};

// The animation of one reallocation (Ball by ball and Set by set) and of its statistic; shared
// by the resampling windows, which draw what it says.
struct tballanimation {
    static constexpr int TickInterval = 100;  // Timer2
    static constexpr int64_t FallTime = 2000;  // one ball in Ball by ball
    int32_t ballindex = -1;   // slot of the ball falling or next to fall; -1: no set shown
    int32_t ballsplaced = 0;  // Set by set: slots landed so far
    bool newset = false;      // the set has not been shown complete yet
    int64_t startmark = 0;
    double throwtime = 0, perballtime = 0, dropstart = 0, dropend = 0;  // ms from startmark

    // A new set of n balls: 8 s of throwing below 10 balls, else 10 s; the statistic waits
    // `wait` ms and falls for 2 s.
    void startgooien(int64_t now, int n, int64_t wait = 1000);
    // Ball by ball, after the last ball: the statistic waits 1 s and falls for 2 s from now.
    void StartDrop(int64_t now);
    double Elapsed(int64_t now) const { return double(now - startmark); }
};

class trandomtestrun {
public:
    static constexpr int DotLimit = 250;  // from this many differences on, the histogram

    trandomtestrun() : diffdots(size_t(DotLimit)) {}

    // The statistic of the kind the set-up chooses for reallocation k.
    extended Statistic(const tRoll& roll, int k) const {
        return roll.statkind == 1 ? differences[size_t(k)].medians : differences[size_t(k)].means;
    }
    // Start: no reallocation, the sums cleared, every ball taken (the pool shows them all).
    void Reset(tRoll& roll);
    // One reallocation: drawn, its statistic widening the range, stored with its dot and summed.
    extended NewReallocation(tRoll& roll);
    // After a change of mean or median: the range rebuilt from the stored differences when more
    // than 50 exist, the sums and the dots anew.
    void Rekind(tRoll& roll);
    // The separator's counts over all stored differences (<= and >= its value).
    void CountSeparator(const tRoll& roll);
    void SetTaken(tRoll& roll, bool taken) const;
    // The sample SD of the statistics so far (missing below 2).
    extended SD() const;

    int32_t shufflecount = 0;
    int32_t showncount = 0;
    int32_t maxshuffles = 5000;
    std::vector<tdifference> differences;  // grows with the run
    std::vector<tposition> diffdots;       // the first DotLimit statistics as dots
    extended diffsum = 0, diffsumsq = 0;
    tseparator slider;
    bool dragging = false;
    extended pixeltovalue = 0, pixeloffset = 0;
    bool running = false;  // the pool is shown instead of the dotplots
    bool fast = false;     // the run's speed is Fast
    bool boxplot = false;  // "Boxplot"
    tballanimation anim;
    int32_t fallingslot = -1;  // the ball on its way into the shuffle dotplot; -1 none
    int32_t dropx = 0, dropy = 0;

    // Left by the drawings.
    int32_t lineheight = 0;
    t_as dataaxis;
    t_assen distaxes;
    extended datascale = 1, dataoffset = 0;
    extended distscale = 1, distoffset = 0;
    int32_t poolr = 10, poolleft = 0, poolright = 0, pooltop = 0, poolbottom = 0;
    int32_t distbottom = 0, disttop = 0;  // the vertical axis of the distribution
    // Where the observed value's text and the picture's title stood when last drawn.
    canvas::TRect observedtext{}, titlebox{};
};

}  // namespace stats
