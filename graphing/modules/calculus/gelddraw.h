// The pictures of the financial-mathematics window drawn from its model: the interest graph
// (growth C = K * g^t in black, the discrete yearly steps, the present value in blue) and its
// trace labels. The period, annuity, bond and survival pictures join here.
#pragma once

#include <string>
#include <vector>

#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctielijst;

struct trentetekening {
    bool alleenpositief = false;  // "Only positive": the graphs and steps start at t = 0
    bool groeifactor = false;     // "Growth factor": the discrete yearly steps
    bool contant = false;         // "Graph" of the present value
    extended percentage = 0;      // the steps rise green above 1 %, red otherwise
    int graphwidth = 1;
    canvas::tfont font;
};

// The interest graph of the document (item 0 growth, item 1 present value) on its axes, the
// whole picture; an empty bottom range text becomes -0.5. Returns the pixel mapping.
tpixelmapping TekenRente(canvas::tbitmap& picture, tfunctielijst& document, const trentetekening& d);

// The text line height of the canvas's font, the unit of the charts' spacing.
int Regelhoogte(canvas::tcanvas& c);

// The trace labels at pointer column X over a picture drawn by TekenRente: t from the column
// rounded to two decimals, "( %.2f ; %.2f )" with the growth at t (and, with contant, a second
// label with the present value), each point marked with a circle and joined to its yellow box
// beside the pointer, kept inside the picture and above the bottom strip. Returns the label texts
// (none where the formula has no value).
std::vector<std::string> TekenRenteTrace(canvas::tbitmap& picture, const tfunctielijst& document,
                                         const tpixelmapping& m, int X, bool contant);

}  // namespace graphing
