// The faces of a die, drawn in code at any size: pips on a rounded square, in three sets (white
// with black pips, black with white pips, green with white pips), so that every dice window of
// the program draws the same die and a board game can tell its two dice apart.
#pragma once

#include <QImage>

#include "platform/canvas/canvas.h"

namespace stats {

enum class tdieset { White, Black, Green };

// The face showing value (1 to 6) filled into the rectangle (right and bottom exclusive): a
// rounded square with a dark edge and its pips. A value outside 1..6 draws the blank face.
// Pen and brush of the canvas are restored.
void DrawDieFace(canvas::tcanvas& c, const canvas::TRect& r, int value, tdieset set);

// The face as a square picture of that many pixels, the corners outside the die in the button
// face colour, as the boards the dice lie on are painted.
QImage DieFacePicture(int value, tdieset set, int size = 32);

// Where the pips of a value stand, each as (column, row) in 0..2 of a 3 x 3 lattice.
int DiePips(int value, int (&pips)[6][2]);

}  // namespace stats
