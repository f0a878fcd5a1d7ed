// What Tabulon's tile menu and Folioforge's start screen draw alike: the frame, a closed
// outline through axis-parallel corners with each corner rounded, and the glyphs of the round
// buttons ("INFO", "VRAG", "STARTEN"), 22 x 22 pixels each.
#pragma once

#include <string>
#include <vector>

#include <QImage>

#include "platform/canvas/canvas.h"

namespace common {

// The closed path through the corners, each corner rounded by a quarter arc of the radius (less
// where an edge is shorter than two radii), in pixels.
std::vector<canvas::TPoint> RoundedPath(const std::vector<canvas::TPoint>& corners, int radius);

// The button glyph of the name; a null image for a name that has none.
QImage MenuButtonGlyph(const std::string& name);

}  // namespace common
