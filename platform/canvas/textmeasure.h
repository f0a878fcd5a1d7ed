// Texts measured many at once in a canvas's font: the font is made once for all of them, where
// tcanvas::TextWidth makes it again for each text.
#pragma once

#include <span>
#include <string>

#include "platform/canvas/canvas.h"

namespace canvas {

// The width of the widest of the texts (Windows-1252 bytes) in the canvas's font; 0 for none.
int WidestTextWidth(const tcanvas& c, std::span<const std::string> texts);

}  // namespace canvas
