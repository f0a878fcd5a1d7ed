// The two pictures of the Cournot duopoly window, drawn from the model on a canvas of the paint
// box's size: the supply-and-price graph (the demand line from price A to quantity Q0 with a
// handle at each end, and its formula) and the production graph (firm 1's production x across,
// firm 2's y upright, an arrow on each axis with the profit tendencies beside it, the corner line
// between them, prices and profits or a warning, both best-response lines and the equilibrium
// dots). Each drawing keeps, in the views, the scales and the places the mouse can grab, which the
// hit tests below read.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/cournot.h"

namespace stats {

// One axis as a value-to-pixel factor and offset, and back. A vertical axis runs from its bottom
// (the minimum) up to its top.
struct tcournotscale {
    extended factor = 1, offset = 0;
    extended inversefactor = 1, inverseoffset = 0;

    int Pixel(extended v) const;
    extended Value(int pixel) const { return pixel * inversefactor + inverseoffset; }
};
tcournotscale HorizontalScale(extended minimum, extended maximum, int left, int right);
tcournotscale VerticalScale(extended minimum, extended maximum, int top, int bottom);

// The texts the pictures write, for an edition that words them differently.
struct tcournotdrawtexts {
    std::string priceaxis = "Price: p";
    std::string quantityaxis = "Supply: q=x+y";
    std::string yaxis = "y";
    std::string xaxis = "x";
    std::string toolarge = "Joined production is %.3f. This is too large";
    std::string price = "Price : ";
    std::string xis = "x = ";
    std::string profit1 = "Profit 1: %.3f";
    std::string yis = "y = ";
    std::string profit2 = "Profit 2 : %.3f";
    std::string negative = "Production must be >=0";
    // Points by which the warning and the signs beside the arrows exceed the chart font.
    int32_t enlarge = 2;
};

struct tcournotviews {
    t_assen supplyaxes;      // horizontal: quantity 0 .. 60; vertical: price 0 .. 30
    t_assen productionaxes;  // horizontal: x 0 .. M; vertical: y 0 .. M
    tcournotscale quantity, price, xscale, yscale;
    canvas::TPoint quantityhandle, pricehandle;
    canvas::TRect arrow1, arrow2;  // hit rectangles of firm 1's and firm 2's arrows
    int32_t M = 25;                // the production axes' end
    bool supplydrawn = false, productiondrawn = false;
};

// The picture font: the chart font in bold.
canvas::tfont CournotFont();

// Both draw the whole picture on the canvas (which has the paint box's size).
void DrawSupplyAndPrice(const tcournot& m, tcournotviews& v, canvas::tcanvas& c, const tcournotdrawtexts& t = {});
void DrawProduction(const tcournot& m, tcournotviews& v, bool equilibriumpoints, canvas::tcanvas& c,
                    const tcournotdrawtexts& t = {});

// Where a press grabs: the quantity handle (less than 10 pixels off in both directions), the
// price handle (at most 9 pixels above or below it, less than 10 from the price axis), the
// arrows by their hit rectangles.
bool OnQuantityHandle(const tcournotviews& v, int x, int y);
bool OnPriceHandle(const tcournotviews& v, int x, int y);
bool OnArrow1(const tcournotviews& v, int x, int y);
bool OnArrow2(const tcournotviews& v, int x, int y);

// A drag's new value, or false when it is not taken: Q0 or A rounded from the pointer, taken
// when it differs and is above 0; x or y from the pointer, taken when it differs, is >= 0 and
// lies below M.
bool DraggedQ0(const tcournot& m, const tcournotviews& v, int x, int32_t& value);
bool DraggedA(const tcournot& m, const tcournotviews& v, int y, int32_t& value);
bool DraggedX(const tcournot& m, const tcournotviews& v, int x, extended& value);
bool DraggedY(const tcournot& m, const tcournotviews& v, int y, extended& value);

}  // namespace stats
