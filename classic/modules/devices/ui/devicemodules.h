// The launchers of Tabulon Classic's random-device windows, apart from the windows' headers so
// that the start-up does not see the module families' own types.
#pragma once

namespace classic {

// 5015, the random-numbers window (toevalform.h).
void RegisterRandomNumbersModule();
// 5025, the ball pool (ballenform.h), with the Classic pool's rules.
void RegisterBallPoolModule();

}  // namespace classic
