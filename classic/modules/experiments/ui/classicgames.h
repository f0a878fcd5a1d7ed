// Tabulon Classic's wording and settings of Tabulon's experiment windows that it opens unchanged
// otherwise: "Tails" under the one-coin chart, "Color" in the roulette lists, "Color cells" and
// no analysis hints in the rain window, the metronome starting on "On without sound", "color" in
// the combinatorics texts, the black reaction-speed window with its yellow instructions, and the
// smaller fonts of the squares game's board.
#pragma once

namespace classic {

void UseClassicGameTexts();

}  // namespace classic
