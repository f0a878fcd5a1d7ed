// Tabulon Classic's wording and settings of Tabulon's experiment windows that it opens unchanged
// otherwise: "Tails" under the one-coin chart, "Color" in the roulette lists, "Color cells" and
// no analysis hints in the rain window, and the metronome starting on "On without sound".
#pragma once

namespace classic {

void UseClassicGameTexts();

}  // namespace classic
