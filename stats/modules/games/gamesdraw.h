// Layout, drawing and hit testing of a game tree, left to right: the root at the left, a column a
// level, end nodes stacked top to bottom in bands of 6 node diameters. The model computes every
// position and rectangle itself (into the nodes and the tree), draws the whole tree on one canvas
// and answers what lies under a point; the window copies the visible part to the screen.
#pragma once

#include <cstdint>

#include "platform/canvas/canvas.h"
#include "stats/modules/games/gametree.h"

namespace stats {

// What the window shows besides the tree: the step of the step-wise induction, and whether the
// shown equilibrium is checked for subgame perfection ("SPNE").
struct tgamedisplay {
    int32_t stepcounter = 0;
    bool spne = false;
    // The chosen branch of a node takes its player's colour already at the node's own step.
    bool chosenatstep = false;
    int32_t scrollx = 0, scrolly = 0;  // for the choosers placed beside their nodes
};

// The font of every game-tree picture, Arial 11 bold until the user chooses another; SetGameTreeFont
// gives a canvas its name, size and style.
canvas::tfont& GameTreeFont();
void SetGameTreeFont(canvas::tcanvas& c);

void MeasureGameFont(tgamesboom& t, canvas::tcanvas& c);
void MeasureGameColumns(tgamesboom& t);
// Positions of the whole tree from the root's own x and y, and the spreading of information
// sets that share a column.
void LayoutGameTree(tgamesboom& t, canvas::tcanvas& c);
// Positions and rectangles from the root (its x and y kept), and the drawing extents.
void ComputeGameExtents(tgamesboom& t, canvas::tcanvas& c);
void ShiftGameTree(tgamesboom& t, canvas::tcanvas& c, int32_t dx, int32_t dy);
// Margins mx, my and the visible width and height of the window; the paint box's size.
void FitGameScroll(tgamesboom& t, canvas::tcanvas& c, int32_t mx, int32_t my, int32_t vw, int32_t boxwidth,
                   int32_t boxheight);
void SetGameZoom(tgamesboom& t);
void PaintGameTree(tgamesboom& t, canvas::tcanvas& c, int32_t ox, int32_t oy, const tgamedisplay& d);

// Hit tests: the first match, depth first, strictly inside its rectangle; stored in the tree's
// hitnode, hitkind and hitpayoff.
bool HitTestGameTree(tgamesboom& t, int32_t x, int32_t y);
bool HitGameNode(tgamesboom& t, int32_t x, int32_t y);
// The player at row y div 50 of the player list becomes the current player when there is one.
void HitGamePlayer(tgamesboom& t, int32_t y);
// The picture's bounds: nodes and the payoff boxes of the end nodes.
rtl::TRect GamePictureBounds(const tgamestak& root);

}  // namespace stats
