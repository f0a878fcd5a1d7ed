// The launchers of the urn (6006) and the Galton board (6002) in the Classic wording: "Color 1"
// and "Color 2" beside the urn's colour edits, "Aantal Successen" on the second axis of the
// board's frequency chart. RegisterClassicModules calls this; it replaces Tabulon's launchers.
#pragma once

namespace classic {

void RegisterProbabilityModules();

}  // namespace classic
