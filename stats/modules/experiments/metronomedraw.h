// The metronome window's picture: the metronome (an orange body on the background picture, a
// pendulum swinging with the beat, a sliding weight at the tempo) while no game is played, and
// during and after a game the dot plot of the game's taps around the metronome's tempo.
#pragma once

#include <QImage>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/metronome.h"

namespace stats::metronome {

// The picture's units: c = W div 2, p = W div 4 (the metronome's axis), q = p div 3, r = H div 12.
struct tunits {
    int W = 0, H = 0, c = 0, p = 0, q = 0, r = 0;
    static tunits Of(int width, int height);
};

// The body of the metronome on the picture, with the backdrop stretched over the window's
// client size behind it, and "bpm" beside the tempo edit of the given size; the finished body is
// copied into the background bitmap (half the picture's width). Returns the edit's place.
canvas::TRect tekenmetronoom(canvas::tbitmap& picture, canvas::tbitmap& background, const QImage& backdrop,
                             canvas::TSize client, canvas::TSize edit);

// The pendulum at `elapsed` ms after the last tick (upright when the metronome is off) over the
// background bitmap, the weight at the tempo (its corners kept in the model), and the start
// prompt. Returns the angle in radians.
double tekenslinger(canvas::tbitmap& picture, const canvas::tbitmap& background, tmetronoom& m, bool on,
                    int64_t elapsed);

// The yellow prompt box with the text. rightedge: moved to end 5 pixels from the right when it
// would pass it (else centred). Returns its rectangle.
canvas::TRect DrawPrompt(canvas::tcanvas& c, int width, const std::string& text, bool rightedge);

// The game's taps as a dot plot (dots of radius 10) about the metronome's tempo (none in a music
// game), "Number " and the count, and the prompts. off: the metronome list stands at "Off".
void DrawTapView(canvas::tbitmap& picture, t_as& axis, tmetronoom& m, bool off);

}  // namespace stats::metronome
