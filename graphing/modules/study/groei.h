// The exponential-functions module's model: the formula y = b·(g)^x from the two number texts,
// the percentage box that the growth factor means, and the picture with the staircase that shows
// the factor step by step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctielijst;

struct tgroeishape {
    canvas::TColor colour = canvas::clWhite;
    std::string caption;
};
// The box's colour and caption for a factor: lime "Increase in %", red "Decrease in %" or
// white "Constant".
tgroeishape zetshape(extended g);
// The decimals of the percentage: for a plain number with a decimal separator, the digits after
// the separator less one, at least 0; otherwise 0.
int PercentDecimals(const std::string& factortext, bool plainnumber);
// The box text: " 20 %" for 1.2.
std::string PercentText(extended g, int decimals);

// y = b·(g)^x as a formula: Y " = " b "*(" g ")" with a power node holding X. The number texts are
// taken as typed, with the Symbol font's "p" read as pi.
std::unique_ptr<tfunctie> GrowthFormula(const std::string& btext, const std::string& gtext, const std::string& X,
                                        const std::string& Y);

// The discrete growth of f step by step, for each whole t from start while t < xmax where C(t) or
// C(t + 1) lies below ymax: an aqua segment from (t, C(t)) to (t + 1, C(t)), a dot at (t, C(t))
// filled in the colour (radius a quarter of the height of "H") and the rise from (t + 1, C(t))
// to (t + 1, C(t + 1)) in the colour. Where a year is narrower than a pixel the steps go by as
// many whole years as make a pixel, the same staircase to the pixel, so that an axis to a billion
// draws as many steps as the picture has columns. Returns the number of steps drawn.
int64_t DrawGrowthSteps(canvas::tcanvas& c, const tfunctie& f, const tpixelmapping& m, extended start,
                        extended xmax, extended ymax, canvas::TColor colour, int penwidth);

struct tgroeidrawing {
    bool onlypositive = false;
    bool staircase = false;
    extended g = 1;
    int graphwidth = 1;
    canvas::tfont font;
    // False while an edit holds no value: the axes alone, so that no stale curve stands there.
    bool curve = true;
};
// The picture of the document's formula (item 0) on its axes; the formula's lower domain bound
// becomes 0 with onlypositive. Returns the pixel mapping.
tpixelmapping tekenf(canvas::tbitmap& picture, tfunctielijst& document, const tgroeidrawing& d);

}  // namespace graphing
