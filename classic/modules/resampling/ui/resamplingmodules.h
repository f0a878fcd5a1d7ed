// The launchers of Tabulon Classic's sampling windows (samplebelgform.h), apart from the windows'
// headers so that the start-up does not see the module families' own types.
#pragma once

namespace classic {

// 5016 and the data table's "Draw many samples".
void RegisterResamplingModules();

}  // namespace classic
