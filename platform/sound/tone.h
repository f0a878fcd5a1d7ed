// The window system's beep, made here: a sine tone built in code as a WAV image and played
// without waiting, so a metronome tick or a tap never holds up the window. Quiet without a device.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

// A sine of hz for ms milliseconds as a WAV image: 22 050 frames a second, mono, 16 bits, with
// 5 ms ramps at both ends so that the tone starts and stops without a click.
std::vector<uint8_t> SineWave(int hz, int ms);

// Plays SineWave(hz, ms) once and returns at once; a tone still sounding is cut off.
void Beep(int hz, int ms);
// How often Beep was called since the program started (tests count the ticks and taps).
int64_t BeepCount();

}  // namespace sound
