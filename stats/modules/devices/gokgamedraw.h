// The sample picture of a game of "What distribution is it?" (drawsample): the drawn numbers of
// the pool game as stacked dots (below 51 draws) or bars, the proportions game's White and Black
// as two stacks of dots (up to 50 shown) or two bars, the normal game's values as dots (below 501
// draws) or an 81-class histogram with the means of both distributions and of the sample marked.
// The picture sets where the game's draws land (its scale, fall scale and axis); the falling
// draw of an animation is painted over a copy.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/devices/gokgame.h"

namespace stats {

// What the last drawing showed, for tests.
struct tgoksampleview {
    bool bars = false;            // bars or a histogram rather than dots
    int32_t countmaximum = 0;     // the top of the count axis of bars and histogram
    std::vector<int32_t> classes; // the histogram's class counts
};

// The whole picture for the first n draws on a w x h bitmap; percentages: count labels as
// percentages of n.
void drawsample(canvas::tbitmap& b, int w, int h, tgokgame& game, const tgok& g, int n, bool percentages,
                tgoksampleview* view = nullptr);
// The picture with the game's falling draw over it (a silver dot of radius 4).
QImage WithFallingDraw(const canvas::tbitmap& b, const tgokgame& game);

}  // namespace stats
