// The pictures of the fruit machine: the seven reel symbols (55 x 64, our own drawings), the
// cabinet with its reels and lever in a 245 x 300 logical frame scaled to the paint box, the
// lime flash of a win, and the clock of the time spent playing.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "platform/canvas/canvas.h"

namespace stats {

class tschijf;

inline constexpr int ReelSymbolCount = 7;
inline constexpr int ReelSymbolWidth = 55, ReelSymbolHeight = 64;
inline constexpr int FruitFrameWidth = 245, FruitFrameHeight = 300;

// Symbol 0 .. 6 of the machine as built: pineapple, bar, orange, cherry, bell, prune, melon.
QImage ReelSymbolPicture(int symbol);

// Where the machine picture put its parts, in pixels.
struct tfruitlayout {
    double scale = 1;
    int left = 0, top = 0;  // the logical frame's origin
    std::array<canvas::TRect, 3> reels{};
    canvas::TRect lever{};   // the lever's bar and ball as drawn
    int X(double x) const;
    int Y(double y) const;
};

tfruitlayout LayoutFruitMachine(int width, int height);

// The whole machine, white background, the lever turned towards the viewer by angle degrees,
// the symbols of the last play (null: an empty reel window) stretched into the reel windows.
tfruitlayout tekenfruit(canvas::tcanvas& c, int width, int height, double angle,
                        const std::array<const tschijf*, 3>& reels);
// The reels alone: the symbols, or (flash) lime rectangles with a black border.
void DrawFruitReels(canvas::tcanvas& c, const tfruitlayout& l, const std::array<const tschijf*, 3>& reels, bool flash);

// The clock at that many minutes of play (taken modulo 720) in a box of width x height.
void tekenklok(canvas::tcanvas& c, int width, int height, int64_t minutes);
// The point at a direction of degrees clockwise from twelve o'clock, length pixels from the centre.
canvas::TPoint ClockPoint(int cx, int cy, double degrees, double length);

}  // namespace stats
