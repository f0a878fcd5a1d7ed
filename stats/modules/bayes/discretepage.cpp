/*
 * Keeps a prior and a likelihood over classes half a unit wide, combines them into a posterior and
 * draws the three as bars. vulgmat and vulgmat2 fill the inputs from a list shape, Shift and
 * Spread alter them, and Shape sets a bar from the mouse; a change ends in berekeningen, which
 * renews the posterior. The prior is edited as raw weights in priorgewichten, the likelihood in
 * m.likelihood. tekenen must run before Shape, because it stores the margins, column width and
 * scales that Shape inverts.
 */
#include "stats/modules/bayes/discretepage.h"

#include <algorithm>
#include <cmath>

#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

// Relative bar heights for classes 0 to 79; the sum does not matter, because berekeningen
// normalises. FillShape reads this table forwards for the left-skewed shape and backwards for the
// right-skewed one, so one table serves both.
const int BayesTableA[80] = {3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,
                             8,   9,   9,   10,  10,  11,  11,  12,  12,  13,  13,  14,  14,  15,  16,  17,
                             19,  21,  23,  25,  27,  29,  31,  33,  35,  38,  41,  44,  46,  52,  58,  64,
                             70,  84,  92,  100, 108, 116, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193,
                             196, 196, 195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40};
const int BayesTableB[80] = {17,  20,  24,  30,  40,  60,  82,  101, 115, 129, 143, 152, 162, 172, 182, 187,
                             191, 193, 191, 187, 182, 172, 162, 152, 143, 129, 120, 110, 108, 106, 103, 102,
                             101, 101, 100, 100, 101, 101, 102, 103, 104, 106, 112, 118, 125, 134, 143, 152,
                             162, 172, 182, 187, 191, 193, 195, 196, 196, 195, 193, 191, 187, 182, 172, 162,
                             152, 143, 129, 115, 101, 82,  60,  40,  30,  24,  20,  17,  13,  11,  9,   7};
const int BayesTableC[80] = {400, 390, 380, 370, 360, 350, 340, 330, 320, 310, 300, 290, 280, 270, 260, 250,
                             240, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 90,
                             80,  70,  60,  50,  40,  30,  20,  10,  10,  20,  30,  40,  50,  60,  70,  80,
                             90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
                             250, 260, 270, 280, 290, 300, 310, 320, 320, 330, 340, 350, 360, 370, 380, 390};

// An item outside the list gives an empty text. The result points to static storage and must not
// be freed.
const char* BayesShapeName(int item) {
    static const char* const names[BayesShapeCount] = {"Uniform",     "'Normal'",  "'Exponential'", "Left skewed",
                                                       "Right skewed", "Two peaks", "V-shape",       "Own distribution"};
    return item >= 0 && item < BayesShapeCount ? names[item] : "";
}

// Class k covers k / 2 to (k + 1) / 2, and its weight is the difference of the upper tails at
// those ends. With mean 20 and sd 5, class 40 gets 0.5 - 0.460 = 0.040. Mass beyond the first and
// last class is dropped, so the sum can stay below 1. The sd must not be 0.
void NormalClassProbabilities(tbayesclasses& weights, extended sd, extended mean) {
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k)
        weights[k] = NormalUpperTail((k / 2.0L - mean) / sd) - NormalUpperTail(((k + 1) / 2.0L - mean) / sd);
}

extended MassBetween(const tbayesclasses& weights, extended a, extended b) {
    if (a < BayesFirstClass || b > BayesLastClass) return 0;
    b = std::max<extended>(b, BayesFirstClass);
    a = std::min<extended>(a, BayesLastClass + 1);
    const int lo = int(std::floor(b));
    int hi = int(std::floor(a));
    // Both bounds in one class need their own case, because the sum below would add a part from
    // either end of it.
    if (lo == hi) return (a - b) * weights[std::min(lo, BayesLastClass)];
    hi = std::min(hi, BayesLastClass);
    extended r = (lo + 1 - b) * weights[lo];
    for (int j = lo + 1; j <= hi - 1; ++j) r += weights[j];
    return r + (a - hi) * weights[hi];
}

namespace {

// The largest weight, starting from the scale's start value.
extended Largest(const tbayesclasses& w, extended start) {
    // Starting from a small positive value keeps the scale top above 0 when the weights are all 0,
    // and tekenen divides by that top.
    extended m = start;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) m = std::max(m, w[k]);
    return m;
}

// The shape of a list item into `w` (cleared before); the scale top it gives. `normalmean` and
// `normalsd` are reset for the normal shape; `own` and `ownmax` are the pupil's remembered shape.
extended FillShape(int item, bool prior, tbayesclasses& w, extended& normalmean, extended& normalsd,
                   const tbayesclasses& own, extended ownmax, extended start) {
    switch (item) {
        case ShapeUniform:
            // For the prior, 80 classes of 0.0125 add up to 1. The likelihood leaves classes 0 to
            // 19 at the 0 from the caller's Clear.
            for (int k = prior ? 0 : 20; k <= 79; ++k) w[k] = prior ? 0.0125L : 30;
            return prior ? 0.075L : 50;
        case ShapeNormal:
            normalmean = prior ? 20 : 15;
            normalsd = 5;
            NormalClassProbabilities(w, normalsd, normalmean);
            return (prior ? 2 : 1.4L) * Largest(w, start);
        case ShapeExponential: {
            const extended d = prior ? 10 : 15;
            // The exponential's mass in class k, with d counted in classes. The first class is the
            // largest, so it sets the scale: for the prior w[0] = 1 - exp(-0.1) = 0.095 and the
            // top becomes 0.171.
            for (int k = 0; k <= BayesLastClass; ++k) w[k] = std::exp(-k / d) - std::exp(-(k + 1) / d);
            return 1.8L * w[0];
        }
        case ShapeLeftSkewed:
        case ShapeRightSkewed:
        case ShapeTwoPeaks:
        case ShapeVShape:
            for (int k = 0; k <= 79; ++k) {
                const int* table = item == ShapeTwoPeaks ? BayesTableB : item == ShapeVShape ? BayesTableC : BayesTableA;
                w[k] = table[item == ShapeRightSkewed ? 79 - k : k];
            }
            return 1.8L * Largest(w, start);
        case ShapeOwn:
            for (int k = 0; k <= 80; ++k) w[k] = own[k];
            return prior ? 1.3L * ownmax : ownmax;
        default:
            return start;
    }
}

int DiscretepageRound(extended v) { return ClampToPixel(v); }

void DiscretepageLine(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

void tdiscretepage::vulgmat(tbayesdist& m) {
    // A small start value for the scale, replaced by the top that belongs to the shape. The
    // weights are cleared first because FillShape writes just the classes its shape uses.
    m.priormax = 0.0001L;
    priorgewichten.Clear();
    m.priormax = FillShape(priorshape, true, priorgewichten, priorgemiddelde, priorsd, m.eigenprior, m.eigenpriormax,
                           m.priormax);
    berekeningen(m);
}

void tdiscretepage::vulgmat2(tbayesdist& m) {
    m.likmax = 0.01L;
    likgewichten.Clear();
    m.likmax = FillShape(likshape, false, likgewichten, likgemiddelde, liksd, m.eigenlikelihood, m.eigenlikmax,
                         m.likmax);
    // The calculation and the drawing read m.likelihood, so the new shape has to be copied there
    // before berekeningen runs.
    m.likelihood = likgewichten;
    berekeningen(m);
}

// Turns the raw weights into densities and applies Bayes' rule. The factor 2 comes from the class
// width of one half: densities that add up to 2 have area 1. The raw total is kept in priortotaal
// so that tekenen can bring the posterior back to the scale of the weights.
void tdiscretepage::berekeningen(tbayesdist& m) {
    extended run = 0;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) cumgewichten[k] = run += priorgewichten[k];
    m.priortotaal = run;
    // An empty prior is divided by 1, which leaves zeros instead of undefined values.
    const extended total = run == 0 ? 1 : run;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
        m.prior[k] = 2 * priorgewichten[k] / total;
        cumgewichten[k] /= total;
    }
    extended s = 0;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) s += m.prior[k] * m.likelihood[k];
    // Where prior and likelihood have no class in common there is nothing to normalise by. The
    // posterior and both cumulative arrays then keep their previous contents, while m.prior has
    // already been renewed.
    if (!(s > 0)) return;
    extended cp = 0, cq = 0;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
        m.posterior[k] = 2 * m.prior[k] * m.likelihood[k] / s;
        m.cumprior[k] = cp += m.prior[k];
        m.cumposterior[k] = cq += m.posterior[k];
    }
}

void tdiscretepage::Shift(tbayesdist& m, bool prior, bool right) {
    const int shape = prior ? priorshape : likshape;
    if (shape == ShapeNormal) {
        extended& mean = prior ? priorgemiddelde : likgemiddelde;
        // The mean is in axis units, so a normal shape moves two classes at a time; the other
        // shapes below move one.
        mean += right ? 1 : -1;
        if (prior) {
            NormalClassProbabilities(priorgewichten, priorsd, priorgemiddelde);
        } else {
            NormalClassProbabilities(likgewichten, liksd, likgemiddelde);
            m.likelihood = likgewichten;
        }
    } else {
        tbayesclasses& a = prior ? priorgewichten : m.likelihood;
        if (right) {
            // Copying from the top down reads a class before it is overwritten; going up would
            // spread the first value over the whole array. The left shift runs the other way for
            // the same reason. Weight pushed off the end is lost, and a shift back brings in 0.
            for (int k = BayesLastClass; k >= BayesFirstClass + 1; --k) a[k] = a[k - 1];
            a[BayesFirstClass] = 0;
        } else {
            for (int k = BayesFirstClass; k <= BayesLastClass - 1; ++k) a[k] = a[k + 1];
            a[BayesLastClass] = 0;
        }
    }
    berekeningen(m);
}

void tdiscretepage::Spread(tbayesdist& m, bool prior, bool up) {
    // Up makes the shape narrower: the sd is divided by 1.2, and the down factor 5/6 is its
    // inverse, so one step each way restores the sd.
    const extended f = up ? 1.2L : 5.0L / 6;
    const int shape = prior ? priorshape : likshape;
    if (shape == ShapeNormal) {
        if (prior) {
            priorsd /= f;
            NormalClassProbabilities(priorgewichten, priorsd, priorgemiddelde);
        } else {
            liksd /= f;
            NormalClassProbabilities(likgewichten, liksd, likgemiddelde);
            m.likelihood = likgewichten;
        }
    } else {
        tbayesclasses& a = prior ? priorgewichten : m.likelihood;
        extended S = 0, moment = 0;
        for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
            S += a[k];
            moment += k * a[k];
        }
        // A shape without weight has no mean to spread around.
        if (S != 0) {
            const extended mean = moment / S;
            // The loop reads old classes on both sides of k, so it needs an untouched copy. Class
            // k receives the old mass of an interval f classes wide: with mean 40 and f = 1.2,
            // class 45 takes 46 to 47.2, which is class 46 and a fifth of class 47.
            kopie = a;
            for (int k = BayesFirstClass; k <= BayesLastClass - 1; ++k)
                a[k] = MassBetween(kopie, mean + f * (k + 1 - mean), mean + f * (k - mean));
        }
    }
    berekeningen(m);
}

void tdiscretepage::tekenen(const tbayesdist& m, tbitmap& bitmap, t_assen& assen, tbayesschuiven& sliders) {
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    const int h = StartBayesPicture(c, assen, W, H, true), hw = c.TextWidth("h");

    // There are 81 columns, 0 to 80, of whole pixels. The minimum of 1 keeps the width usable as a
    // divisor in Shape on a very narrow bitmap.
    w = std::max(1, (W - 6 * hw) / 81);
    links = (W - 80 * w) / 2;
    rechts = links + 81 * w;
    onder = H - 3 * h;
    boven = 2 * h;
    c.Pen = tpen{};
    DiscretepageLine(c, links, boven, links, onder);
    DiscretepageLine(c, links, onder, rechts, onder);
    for (int k = 0; k <= 80; k += 2) {
        const int x = Column(k);
        if (k % 20 == 0) {
            DiscretepageLine(c, x, onder, x, onder + h / 2);
            const std::string label = rtl::IntToStr(k / 2);
            c.TextOut(x - c.TextWidth(label) / 2, onder + h, label);
        } else {
            DiscretepageLine(c, x, onder, x, onder + h / 4);
        }
    }

    // boven - onder is negative, so positive weights give rows above the axis. The cumulative
    // total is 1, or 0 for an empty prior, which makes the scale 0. A weight equal to priormax
    // reaches half the height.
    priorschaal = (boven - onder) * cumgewichten[BayesLastClass] / (2 * m.priormax);
    likschaal = m.likmax != 0 ? (boven - onder) / m.likmax : 0;
    auto bars = [&](TColor colour, int dx, bool thick, auto height) {
        c.Pen.Color = colour;
        c.Pen.Width = thick ? 3 : 2;
        for (int k = 0; k <= 80; ++k) {
            const int x = Column(k) + dx;
            DiscretepageLine(c, x, onder, x, DiscretepageRound(height(k) + onder));
        }
    };
    bars(clRed, -3, adapt == MousePrior, [&](int k) { return priorgewichten[k] * priorschaal; });
    bars(clLime, 0, adapt == MouseLikelihood, [&](int k) { return m.likelihood[k] * likschaal; });
    // The posterior adds up to 2, so multiplying by priortotaal / 2 gives it the same total as the
    // raw prior weights, and the two sets of bars can be compared by eye.
    bars(clBlue, 3, false, [&](int k) { return m.posterior[k] * m.priortotaal * priorschaal / 2; });
    c.Pen = tpen{};

    if (separators) {
        t_as& ha = assen.horizontalaxis;
        t_as& va = assen.verticalaxis;
        ha.horizontal = true;
        ha.minimum = 0;
        ha.maximum = 40;
        ha.x1 = Column(0);
        ha.x2 = rechts;
        ha.y1 = ha.y2 = onder;
        va.horizontal = false;
        va.x1 = va.x2 = links;
        va.y1 = boven;
        va.y2 = onder;
        sliders.SetTransform(Column(0), rechts, 0, 40);
        tekenschuiven(c, assen, sliders, sliders.schuif4, sliders.schuif3, (boven + onder) / 2, DiscreteSliderMass(m));
    }
    c.Pen = tpen{};
    c.Brush = tbrush{};
}

// Returns true when a bar changed, so false means that there is nothing new to draw. The strict
// test against rechts keeps the class number at 80 or below, since rechts is links plus 81
// columns.
bool tdiscretepage::Shape(tbayesdist& m, int x, int y) {
    if (!slepen || w <= 0 || !(links < x && x < rechts)) return false;
    const int k = (x - links) / w;
    y = std::clamp(y, boven, onder);
    if (adapt == MousePrior) {
        if (priorschaal == 0) return false;
        // Inverts the bar drawing; numerator and scale are both negative above the axis. With
        // onder = 400 and a scale of -9000, row 220 gives 0.02.
        const extended v = std::max<extended>(0, (y - onder) / priorschaal);
        if (v == priorgewichten[k]) return false;
        if (priorshape == ShapeOwn) {
            priorgewichten[k] = m.eigenprior[k] = v;
        } else {
            // The first stroke on a list shape turns it into the own shape. The whole current
            // prior is remembered with the new bar in it, together with the scale top, so choosing
            // the own shape later starts from this drawing.
            priorshape = ShapeOwn;
            m.eigenpriormax = m.priormax;
            m.eigenprior.Clear();
            priorgewichten[k] = v;
            for (int j = 0; j <= 80; ++j) m.eigenprior[j] = priorgewichten[j];
        }
    } else if (adapt == MouseLikelihood) {
        if (likschaal == 0) return false;
        const extended v = std::max<extended>(0, (y - onder) / likschaal);
        if (v == m.likelihood[k]) return false;
        if (likshape != ShapeOwn) {
            likshape = ShapeOwn;
            m.eigenlikmax = m.likmax;
            for (int j = 0; j <= 80; ++j) m.eigenlikelihood[j] = m.likelihood[j];
        }
        // The bar drawn belongs to the remembered shape too, so that recalling it brings it back.
        m.likelihood[k] = m.eigenlikelihood[k] = v;
    } else {
        return false;
    }
    berekeningen(m);
    return true;
}

}  // namespace stats
