// What the pie-chart window draws and lays out itself, as plain code: the grid of pies (one per
// group of a divided data set), the caption bar with the variable's name and description, and
// the class legend of a divided data set. The pies themselves are chart controls of the window
// (stats/charts/ui/showtaartform.h); their counts come from tfrequencytable.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"

namespace stats {

// Columns of the grid for n pies: 1 for one, 2 up to 4, 3 up to 9, 4 up to 16, else 5.
int PieGridColumns(int n);

struct tpiegrid {
    int columns = 1;
    int rows = 1;
    int width = 0;   // of one place
    int height = 0;
};
// The places of n pies in the client area: the button panel's width (0 while hidden) is left
// at the right, the title strip at the top and the caption bar at the bottom.
tpiegrid PieGrid(int n, int clientwidth, int clientheight, int panelwidth, int titleheight, int captionheight);

// The caption bar's height for the variable: "H" at double size + 15, and "h" + 10 more when
// the variable has a description. The canvas's font is the bar's; it is restored.
int PieCaptionHeight(canvas::tcanvas& c, const tvariabele& variable);
// The caption bar: white, the name at double size centred at y = 5, the description centred
// below it.
void DrawPieCaption(canvas::tcanvas& c, int width, int height, const tvariabele& variable);

// The class legend in a panel of the width: a white framed box with a black shadow, the
// variable's name, then per class a swatch in SeriesPalette(i) and its title. R is the row
// height, H the line height (R = H + 3).
void DrawPieLegend(canvas::tcanvas& c, const tindeling& grouping, int panelwidth, int R, int H);

}  // namespace stats
