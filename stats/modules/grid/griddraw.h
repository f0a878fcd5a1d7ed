// The picture of a frequency grid: the cell sizes the window's scroll box gives, and the cells
// drawn with their colour, cross and circle (excluded cells silver, without marks).
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/grid/frektabel.h"

namespace stats {

struct tgridlayout {
    int cellwidth = 20, cellheight = 20;
    int width = 0, height = 0;  // the drawing; larger than the box when the cells would be too small
    int left = 0, top = 0;      // the grid's offset in the drawing
    bool hscroll = false, vscroll = false;
};

// Cells at most 50 and at least 20 pixels a side; below 20 the drawing grows past the box.
tgridlayout GridLayout(const tfrektabel& g, int boxwidth, int boxheight);
// The cell index of a pixel along one axis: -1 before the grid, else (pixel - offset) div size.
int GridCellAt(int pixel, int offset, int cellsize);
// Fills the canvas (layout.width by layout.height) with the button face and draws every cell.
void DrawFrequencyGrid(const tfrektabel& g, const tgridlayout& layout, canvas::tcanvas& c);

}  // namespace stats
