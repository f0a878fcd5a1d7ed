// The "Discrete" page of the Bayes window as plain code: Bayes' rule class by class on half-unit
// classes (k = -80 .. 160 stands for k/2 .. (k + 1)/2). The prior lives here as unnormalised
// class weights; the likelihood, the posterior, their running sums and the pupil's own shapes
// live in the run's model (tbayesdist). Shapes come from a list of eight, move and widen with
// arrow buttons, or are drawn bar by bar with the mouse.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/proportionpage.h"

namespace stats {

// The shape lists' items.
enum tbayesshape {
    ShapeNone = -1,
    ShapeUniform = 0,
    ShapeNormal = 1,
    ShapeExponential = 2,
    ShapeLeftSkewed = 3,
    ShapeRightSkewed = 4,
    ShapeTwoPeaks = 5,
    ShapeVShape = 6,
    ShapeOwn = 7,
};
inline constexpr int BayesShapeCount = 8;
const char* BayesShapeName(int item);

// The fixed shapes' 80 class weights: left skewed (A), two peaks (B), V-shape (C).
extern const int BayesTableA[80], BayesTableB[80], BayesTableC[80];

// weight[k] := Q((k/2 - mean)/sd) - Q(((k + 1)/2 - mean)/sd) on every class, Q the normal upper tail.
void NormalClassProbabilities(tbayesclasses& weights, extended sd, extended mean);
// The weight a shape puts between the class positions lower and upper, class j spreading its
// weight evenly over [j, j + 1).
extended MassBetween(const tbayesclasses& weights, extended upper, extended lower);

// "Adapt with mouse".
enum tbayesmouse { MouseNot = 0, MousePrior = 1, MouseLikelihood = 2 };

class tdiscretepage {
public:
    tbayesclasses priorgewichten, kopie, likgewichten, cumgewichten;
    extended priorgemiddelde = 20, priorsd = 5, likgemiddelde = 15, liksd = 5;
    int priorshape = ShapeNone, likshape = ShapeNone;  // ComboBox1, ComboBox2
    int adapt = MouseNot;                               // RadioGroup1
    bool separators = true;                             // CheckBox4
    bool slepen = false;

    // The chart of the last drawing.
    int w = 0, links = 0, rechts = 0, onder = 0, boven = 0;
    extended priorschaal = 0, likschaal = 0;

    // vulgmat and vulgmat2: the prior or the likelihood from its list's shape, then berekeningen.
    void vulgmat(tbayesdist& m);
    void vulgmat2(tbayesdist& m);
    // Prior normalised, posterior and the running sums; the posterior stays when the product is 0.
    void berekeningen(tbayesdist& m);
    // The arrows: shift one class (or the normal shape's mean one unit) right or left; spread by
    // 1.2 (up: narrower) or 5/6 (down: wider). Both end with berekeningen.
    void Shift(tbayesdist& m, bool prior, bool right);
    void Spread(tbayesdist& m, bool prior, bool up);
    // tekenen: the chart, the bars and (with "Separators") both sliders, on the bitmap.
    void tekenen(const tbayesdist& m, canvas::tbitmap& bitmap, t_assen& assen, tbayesschuiven& sliders);
    // A mouse move while shaping: the bar under (x, y) of the shape being adapted; true when the
    // picture changed (the list may then have switched to "Own distribution").
    bool Shape(tbayesdist& m, int x, int y);
    // Column of class k (0 .. 80).
    int Column(int k) const { return links + (k + 1) * w; }
};

}  // namespace stats
