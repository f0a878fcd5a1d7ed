/*
 * Overwrites global texts and settings of the stats experiment modules in one call, so windows
 * that read them afterwards show the Classic wording.
 */
#include "classic/modules/experiments/ui/classicgames.h"

#include "stats/modules/experiments/coinsdraw.h"
#include "stats/modules/experiments/combinatorics.h"
#include "stats/modules/experiments/reactiondraw.h"
#include "stats/modules/experiments/roulette.h"
#include "stats/modules/experiments/squaresdraw.h"
#include "stats/modules/experiments/ui/metronoomform.h"
#include "stats/modules/experiments/ui/regenform.h"

namespace classic {

void UseClassicGameTexts() {
    stats::CoinTailsCaption = "Tails";
    stats::RouletteBetTexts[stats::RouletteBetKinds - 1] = "Color";
    stats::RainColourCellsCaption = "Color cells";
    stats::RainAnalysisHints = false;
    stats::MetronomeInitialChoice = 1;
    stats::CombinatoricsColorSpelling = true;
    // The whole struct is replaced: a field not named here takes its default, not its earlier
    // value.
    stats::ReactionLook = {.area = canvas::clBlack,
                           .text = canvas::clYellow,
                           .clock = canvas::clBlack,
                           .clockheight = 65,
                           .title = "Reaction speed",
                           .start = "Begin"};
    // With title 0 the board's title starts from the default font's size.
    stats::SquaresFontSizes = {.names = 6, .counters = 9, .title = 0};
}

}  // namespace classic
