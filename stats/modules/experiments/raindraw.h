// The pictures of random rain: the empty field with its grid (drawn once into the window's own
// bitmap), and a repetition over it: the coloured cells and the drops.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/rain.h"

namespace stats {

// The geometry of the last field drawn: margin, field size and the unit square's mapping.
struct trainfield {
    int m = 0, w = 0, h = 0;
    rtl::extended xscale = 0, xoffset = 0, yscale = 0, yoffset = 0;
};

// Which kinds of cells are coloured: empty (yellow), one drop (aqua), more (lime).
struct traincolouring {
    bool empty = true, one = false, more = false;
};

inline constexpr canvas::TColor RainBorderColour = 6935040;  // red 0, green 210, blue 105

// The empty field of rows x columns on the whole bitmap.
trainfield tekenregen(canvas::tbitmap& field, int rows, int columns);
// The field copied onto `target`, then the repetition on show: its coloured cells and its drops
// (6-pixel squares up to 20 rows and below 20 columns, else 4-pixel ones).
void tekenstap(const canvas::tbitmap& field, const trainfield& g, const trainsimulation& s,
               const traincolouring& colouring, canvas::tcanvas& target);
// The side of a drop's square for the grid.
int RainDropSize(int rows, int columns);

}  // namespace stats
