// One game of "What distribution is it?" (tgokgame): the program picks distribution 1 or 2 of
// the page in secret; every Play draws a batch of 1, 10, 100 or 1000 values from it and extends
// the 100 comparison samples of both distributions in the pair; the batch's draws fall into the
// sample picture one after another (15 frames a draw, the batch spread over 2 s up to 10 draws,
// else 4 s, paced by the clock the window hands in); once they have landed the odds of the two
// distributions are known; an answer ends the game and scores it.
//
// Plain code: the window drives it with its Play and answer buttons and its frame timer, and
// draws it through gokdraw.h. Draws come from rtl::Random, so a seeded game repeats exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stats/math/samplestats.h"
#include "stats/modules/devices/gok.h"
#include "stats/modules/devices/gokdraw.h"

namespace stats {

inline constexpr int GokFramesPerDraw = 15;
inline constexpr int GokWaitFrames = 5;

class tgokgame {
public:
    // Play is possible: both pools of the pool page hold numbers, both SDs of the normal page
    // are above 0.001 (and the parameters finite). Reads the pools.
    static bool CanPlay(tgok& g, tgokpage page);

    // A new game on the page: the secret choice, the draws and counts emptied, the comparison
    // store cleared, the pools counted.
    void startsimuleren(tgok& g, tgokpage page);
    // n draws of the picked distribution, each costing a point, and n more draws for every
    // comparison sample of both distributions.
    void opvoorraad(tgok& g, int n);
    // The animation of the batch just drawn begins at `now` (ms).
    void StartBatch(int n, int64_t now);
    // One frame at `now`: the draws whose 15 frames have passed land; true when the batch ended
    // (every draw then counts as shown).
    bool Tick(int64_t now);
    // The draw falling now (at shown + settled) and its height in the sample picture.
    int FallingIndex() const { return shown + settled; }
    int FallingY() const;
    // The shown draws as the picture counts them; the draws of the whole game.
    int Count() const { return int(draws.size()); }
    // ln of P(1 | sample) / P(2 | sample) for the shown sample, both equally likely beforehand;
    // false when it cannot be formed (a proportion of 0 or 1).
    bool LogOdds(const tgok& g, extended& lnL) const;
    // The odds as the window shows them: 4 decimals, trailing zeros dropped; "..." when they
    // cannot be formed or pass what a real holds.
    std::string OddsText(const tgok& g) const;
    // The answer (1 or 2) checked and scored; the game goes on until stopsimuleren. True: right.
    bool Answer(const tgok& g, int answer);
    void stopsimuleren();
    // "Start game again": the game ended, the scores zero.
    void StartAgain();

    tgokpage page = tgokpage::pool;
    bool playing = false;
    bool showcomparison = false;
    bool chosen1 = false;
    extended chosenmean = 0, chosensd = 1;
    // One record a draw: value (the index in distinct, 1 Black / 0 White, or the real drawn),
    // x and y of its dot.
    std::vector<tposition> draws;
    int32_t lastbatch = 0, shown = 0, settled = 0, frame = 0, lastframe = 0;
    int64_t batchstart = 0;
    bool falling = false;
    extended sumx = 0, sumxx = 0;
    int32_t blacktotal = 0, blackshown = 0;
    std::vector<int32_t> valuecounts, shownvaluecounts;
    int32_t barmax = 0;
    int32_t compbound = 0;  // kept from game to game
    int32_t games = 0, correct = 0, score = 0;
    int32_t answerstate = -1;
    // Where the sample picture puts the draws (set by the pictures): x = xscale value + xoffset;
    // a pool draw lands at count fallscale + fallbase; top and bottom of the vertical axis.
    tgokscale scale;
    extended fallscale = -8, fallbase = 0;
    int32_t top = 0, bottom = 0;

private:
    int32_t Target(int index) const;
};

}  // namespace stats
