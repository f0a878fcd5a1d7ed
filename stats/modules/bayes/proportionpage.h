// The "Proportion" page of the Bayes window as plain code: a beta prior with shapes a and b, data
// of X successes and n - X failures, the likelihood as a beta density and the beta posterior,
// drawn on 0 <= p <= 1; and the two interval sliders ("Separators") that this page and the
// discrete page share, each showing how much prior and posterior probability lies beyond it.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/numerics/distribution.h"

namespace stats {

// The sliders of both pages and the transform of the page being drawn.
struct tbayesschuiven {
    t_schuif schuif1, schuif2;  // proportion page
    t_schuif schuif3, schuif4;  // discrete page
    t_schuif* gepaktschuif = nullptr;  // the slider the mouse holds
    extended schuifschaal = 1;   // pixels per unit
    extended schuifoffset = 0;   // pixel of value 0
    extended schuifnul = 0;      // value at pixel 0

    // The start values: 0.05 and 0.95 on the proportion page, 5 and 35 on the discrete page.
    void schuivenbepalen();
    // The transform of an axis from pixel `left` (value lo) to `right` (value hi).
    void SetTransform(int left, int right, extended lo, extended hi);
    extended ValueAt(int x) const { return x / schuifschaal + schuifnul; }
    // Mouse down: the first slider within 4 pixels of x, else the second, else none.
    t_schuif* Grab(int x, t_schuif& first, t_schuif& second);
};

// The probability beyond a slider: prior (false) or posterior (true), left slider (P(p <= v)) or
// right one (P(p >= v)), as a percentage.
using tslidermass = std::function<extended(bool posterior, bool left, extended value)>;

// Both sliders of the page on the chart of `assen`: ordered so that `first` holds the smaller
// value (the held slider stays held), clamped into the horizontal range, each with its yellow
// knob, dashed line and three texts ("<=" or ">=" and the value, the prior mass in red, the
// posterior mass in blue). `middle` is the row of the last text.
void tekenschuiven(canvas::tcanvas& c, const t_assen& assen, tbayesschuiven& s, t_schuif& first,
                   t_schuif& second, int middle, const tslidermass& mass);

// The legend at the top right of every Bayes chart: red "Prior", lime "Likelihood" (when shown),
// blue "Posterior".
void DrawBayesLegend(canvas::tcanvas& c, int W, bool likelihood);
// A Bayes chart begun: the axes drawing on `c`, font, pen and brush as new, the picture white and
// the legend drawn. The text height of "h", the unit of the pages' layouts.
int StartBayesPicture(canvas::tcanvas& c, t_assen& assen, int W, int H, bool likelihood);

// The proportion page's masses beyond a slider.
tslidermass BetaSliderMass(const tverdeling& prior, const tverdeling& posterior);
// The discrete page's: from its cumulative tables (k = trunc(2 x value)).
class tbayesdist;
tslidermass DiscreteSliderMass(const tbayesdist& model);

// The percentage text of the sliders: "%.2f" and "%".
std::string MassText(extended percent);

struct tproportioninput {
    extended a = 3, b = 5;          // prior beta
    extended X = 4, nminX = 2;      // successes and failures
    bool likelihood = false;        // "Show likelihood"
    bool separators = true;         // "Separators"
};

// The three beta distributions of the page.
struct tproportionbetas {
    tverdeling betaprior, betalikelihood, betaposterior;
    void Set(const tproportioninput& in);
};

// What the page shows beside its picture, and where the picture put its marks.
struct tproportionpicture {
    std::string posteriora, posteriorb;  // Label29, Label30
    std::string n;                       // Label34
    bool chart = false;                  // false: only the legend
    int axisy = 0, left = 0, right = 0, top = 0;
    int priormean = 0, posteriormean = 0, datamarker = 0;  // pixel columns
};

// tekenproportie: the whole picture on the bitmap (its size is the paint box's).
tproportionpicture DrawProportionPage(const tproportioninput& in, tproportionbetas& betas, t_assen& assen,
                                      tbayesschuiven& sliders, canvas::tbitmap& bitmap);

}  // namespace stats
