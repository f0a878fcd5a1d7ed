#include "classic/modules/experiments/ui/classicgames.h"

#include "stats/modules/experiments/coinsdraw.h"
#include "stats/modules/experiments/combinatorics.h"
#include "stats/modules/experiments/roulette.h"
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
}

}  // namespace classic
