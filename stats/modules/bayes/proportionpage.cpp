/*
 * Draws the beta-binomial picture and the pair of interval sliders. DrawProportionPage begins the
 * picture, derives the three beta distributions from the input, fills the result texts, and goes
 * on to axes, curves, marks and sliders only when the input allows a chart. The axes object is
 * shared state: the curves are scaled by its current vertical maximum, so that must be set before
 * a curve is drawn. The slider object likewise needs its transform set before tekenschuiven, which
 * turns values into pixels and stores both for later mouse handling.
 */
#include "stats/modules/bayes/proportionpage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stats/modules/bayes/bayesmodel.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

namespace {

int ProportionpageRound(extended v) { return int(rtl::Round(v)); }

void ProportionpageLine(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A filled triangle pointing up at (x, y), below the axis.
void Triangle(tcanvas& c, int x, int y, int h, TColor colour) {
    // Leaves the pen colour and a solid brush behind, so the caller must set its own before
    // drawing on.
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    // Integer arithmetic: h = 15 gives a base from x - 5 to x + 5, lying 10 pixels below the tip.
    const TPoint p[3] = {{x, y}, {x - h / 3, y + 2 * h / 3}, {x + h / 3, y + 2 * h / 3}};
    c.Polygon(p);
}

// Linear and unrounded; the axis needs maximum different from minimum. With x1 = 60, x2 = 460 and
// a range of 0 to 1, the value 0.375 falls on pixel 210.
extended PixelOf(const t_as& axis, extended v) {
    return axis.x1 + (v - axis.minimum) / (axis.maximum - axis.minimum) * (axis.x2 - axis.x1);
}

}  // namespace

// ------------------------------------------------------------------------------ sliders
void tbayesschuiven::schuivenbepalen() {
    schuif1.value = 0.05L;
    schuif2.value = 0.95L;
    schuif3.value = 5;
    schuif4.value = 35;
}

// Needs lo and hi to differ, and left and right too, since both differences end up as divisors.
// Pixels 60 to 460 for 0 to 1 give scale 400, offset 60 and schuifnul -0.15, so ValueAt(260)
// returns 0.65 - 0.15 = 0.5.
void tbayesschuiven::SetTransform(int left, int right, extended lo, extended hi) {
    schuifschaal = (right - left) / (hi - lo);
    schuifoffset = left - lo * schuifschaal;
    schuifnul = -schuifoffset / schuifschaal;
}

// Compares with the pixels stored by the last tekenschuiven, so a slider must have been drawn
// before it can be found. Where both are in reach the first wins. The caller has to store the
// result in gepaktschuif itself.
t_schuif* tbayesschuiven::Grab(int x, t_schuif& first, t_schuif& second) {
    if (std::abs(x - first.pixel) <= 4) return &first;
    if (std::abs(x - second.pixel) <= 4) return &second;
    return nullptr;
}

std::string MassText(extended percent) { return rtl::Format("%.2f", {percent}) + "%"; }

// The returned function holds references, so both distributions must outlive it, and it sees later
// changes to them.
tslidermass BetaSliderMass(const tverdeling& prior, const tverdeling& posterior) {
    return [&prior, &posterior](bool post, bool left, extended value) {
        const extended p = (post ? posterior : prior).Cumulative(value);
        return left ? 100 * p : 100 * (1 - p);
    };
}

tslidermass DiscreteSliderMass(const tbayesdist& model) {
    return [&model](bool post, bool left, extended value) {
        // Classes are half a unit wide: value 5 reads class 10. The clamp keeps the index inside
        // the tables at either end of the axis.
        const int k = std::clamp(int(rtl::Trunc(2 * value)), BayesFirstClass, BayesLastClass);
        const extended cum = post ? model.cumposterior[k] : model.cumprior[k];
        // The factor 50 takes a cumulative value of 2 as the full 100%: 0.5 gives 25% on the left
        // and 75% on the right.
        return left ? 50 * cum : 50 * (2 - cum);
    };
}

void tekenschuiven(tcanvas& c, const t_assen& assen, tbayesschuiven& s, t_schuif& first, t_schuif& second,
                   int middle, const tslidermass& mass) {
    // Left and right are told apart by which slider is `first`, so values are exchanged, not
    // sliders. The grabbed pointer must move along with them, or the hand would suddenly drag the
    // other value.
    if (first.value > second.value) {
        // The values change places; the hand keeps the one it dragged.
        std::swap(first.value, second.value);
        if (s.gepaktschuif == &first)
            s.gepaktschuif = &second;
        else if (s.gepaktschuif == &second)
            s.gepaktschuif = &first;
    }
    const t_as& h = assen.horizontalaxis;
    const t_as& v = assen.verticalaxis;
    const tfont font = c.Font;
    const tpen pen = c.Pen;
    const tbrush brush = c.Brush;
    c.Font.SetBold(true);
    const int th = c.TextHeight("h");
    for (t_schuif* sl : {&first, &second}) {
        // The clamped value is written back, so dragging past the axis end stores the end itself.
        // Clamping both values to one range cannot undo their order.
        sl->value = std::clamp(sl->value, h.minimum, h.maximum);
        sl->pixel = ProportionpageRound(sl->value * s.schuifschaal + s.schuifoffset);
        const int x = sl->pixel;
        c.Pen = tpen{};
        c.Brush.Color = clYellow;
        c.Brush.Style = bsSolid;
        c.Ellipse(x - 4, h.y1, x + 4, h.y1 + 8);
        c.Pen.Style = psDash;
        c.Brush.Style = bsClear;  // the dashes' gaps show the picture
        ProportionpageLine(c, x, h.y1, x, v.y1);
        c.Pen.Style = psSolid;
        const bool left = sl == &first;
        const std::string texts[3] = {(left ? "<=" : ">=") + rtl::Format("%.2f", {sl->value}),
                                      MassText(mass(false, left, sl->value)),
                                      MassText(mass(true, left, sl->value))};
        const TColor colours[3] = {clBlack, clRed, clBlue};
        c.Brush.Style = bsClear;
        for (int i = 0; i < 3; ++i) {
            c.Font.Color = colours[i];
            // Centred on the slider, but kept 10 pixels clear of the vertical axis: with the axis
            // at 60, a text 40 wide at x = 80 starts at 70 instead of 60.
            const int x0 = std::max(x - c.TextWidth(texts[i]) / 2, v.x1 + 10);
            c.TextOut(x0, middle - (2 - i) * th, texts[i]);
        }
    }
    c.Font = font;
    c.Pen = pen;
    c.Brush = brush;
}

// ------------------------------------------------------------------------------ the page
void DrawBayesLegend(tcanvas& c, int W, bool likelihood) {
    const int h = c.TextHeight("h");
    // Measured on the texts as written, so that "Likelihood" fits the picture.
    const int L = std::max(c.TextWidth("Posterior"), c.TextWidth("Likelihood"));
    const int x0 = W - L - 5 * h;
    const tpen pen = c.Pen;
    c.Pen.Width = 2;
    c.Brush.Style = bsClear;
    auto legend = [&](TColor colour, int row, const char* text) {
        c.Pen.Color = colour;
        ProportionpageLine(c, x0, row * h + h / 2, x0 + 4 * h, row * h + h / 2);
        c.Font.Color = clBlack;
        c.TextOut(x0 + 5 * h, row * h, text);
    };
    legend(clRed, 0, "Prior");
    // Row 1 stays blank without the likelihood; "Posterior" keeps its place in row 2.
    if (likelihood) legend(clLime, 1, "Likelihood");
    legend(clBlue, 2, "Posterior");
    c.Pen = pen;
}

int StartBayesPicture(tcanvas& c, t_assen& assen, int W, int H, bool likelihood) {
    assen.canvas = &c;
    // The font is reset before the legend, which measures its texts and row height with it.
    c.Font = tfont{};
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, W, H});
    DrawBayesLegend(c, W, likelihood);
    // The legend leaves a clear brush behind and restores only the pen.
    c.Brush = tbrush{};
    return c.TextHeight("h");
}

// Conjugate updating: successes add to the first shape, failures to the second. The likelihood p^X
// (1 - p)^(n - X) has the form of a beta density with shapes X + 1 and n - X + 1. With a = 3, b =
// 5, X = 4 and 2 failures, the likelihood is beta(5, 3) and the posterior beta(7, 7).
void tproportionbetas::Set(const tproportioninput& in) {
    for (tverdeling* d : {&betaprior, &betalikelihood, &betaposterior}) d->kind = distkind::Beta;
    betaprior.real1 = in.a;
    betaprior.real2 = in.b;
    betalikelihood.real1 = in.X + 1;
    betalikelihood.real2 = in.nminX + 1;
    betaposterior.real1 = in.a + in.X;
    betaposterior.real2 = in.b + in.nminX;
}

tproportionpicture DrawProportionPage(const tproportioninput& in, tproportionbetas& betas, t_assen& assen,
                                      tbayesschuiven& sliders, tbitmap& bitmap) {
    tproportionpicture pic;
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    const int h = StartBayesPicture(c, assen, W, H, in.likelihood);

    betas.Set(in);
    pic.posteriora = rtl::FloatToStrFixed(betas.betaposterior.real1, 2);
    pic.posteriorb = rtl::FloatToStrFixed(betas.betaposterior.real2, 2);
    pic.n = rtl::IntToStr(rtl::Round(in.X + in.nminX));
    // Zero successes or zero failures are allowed, a zero shape is not. The negated form also
    // stops on NaN. The texts above are already filled by then, while the axis ranges and slider
    // transform keep their earlier values.
    if (!(in.X * in.nminX >= 0 && in.a * in.b > 0)) return pic;
    pic.chart = true;

    t_as& ha = assen.horizontalaxis;
    t_as& va = assen.verticalaxis;
    ha.horizontal = true;
    ha.fixedticks = true;
    ha.tickcount = 5;
    ha.minimum = 0;
    ha.maximum = 1;
    ha.x1 = 4 * h;
    ha.x2 = W - 3 * h;
    ha.y1 = ha.y2 = H - 3 * h;
    c.Pen = tpen{};
    DrawAxisText(ha, c, true, true, "");
    c.Font = tfont{};

    // The density at the mean, which exists for all positive shapes, stands in for the top of the
    // curve. For beta(3, 5) that is about 2.25 against 2.30 at the mode; the factor 1.2 below
    // gives headroom for the difference.
    auto peak = [](const tverdeling& d) {
        const extended m = d.real1 / (d.real1 + d.real2);
        return BetaDensity(m, d.real1, d.real2);
    };
    va.horizontal = false;
    va.minimum = 0;
    va.maximum = 1.2L * std::max(peak(betas.betaprior), peak(betas.betaposterior));
    va.x1 = va.x2 = ha.x1;
    va.y1 = 2 * h;
    va.y2 = ha.y1;
    ProportionpageLine(c, va.x1, va.y2, va.x1, va.y1);
    // A tick at density 1 shows the scale, if 1 is on the axis at all. With maximum 3.52 and 352
    // pixels of height it sits 100 pixels above the base.
    if (va.maximum >= 1) {
        const int y = ProportionpageRound(va.y2 - (va.y2 - va.y1) / va.maximum);
        ProportionpageLine(c, va.x1 - 5, y, va.x1, y);
        c.Brush.Style = bsClear;
        c.TextOut(va.x1 - 6 - c.TextWidth("1"), y - h / 2, "1");
    }
    pic.axisy = ha.y1;
    pic.left = ha.x1;
    pic.right = ha.x2;
    pic.top = va.y1;

    c.Pen.Width = 2;
    auto curve = [&](const tverdeling& d, TColor colour) -> int {
        assen.DrawDensityCurve(d, colour);
        const int x = ProportionpageRound(PixelOf(ha, d.real1 / (d.real1 + d.real2)));
        Triangle(c, x, ha.y1, h, colour);
        return x;
    };
    pic.priormean = curve(betas.betaprior, clRed);
    pic.posteriormean = curve(betas.betaposterior, clBlue);
    if (in.likelihood) {
        // The likelihood gets a vertical scale of its own, so its height can't be compared with
        // the other curves. The old maximum is put back for whoever uses the axes next.
        const extended kept = va.maximum;
        va.maximum = 1.2L * peak(betas.betalikelihood);
        assen.DrawDensityCurve(betas.betalikelihood, clLime);
        va.maximum = kept;
    }
    // The data: a lime ball standing on the axis above the sample proportion.
    const extended n = in.X + in.nminX;
    // Without data the marker goes to 0, avoiding a division by zero. X / n is also the mode of
    // the likelihood curve: 4 / 6 for beta(5, 3), whose mean is 5 / 8.
    const int xd = ProportionpageRound(PixelOf(ha, n > 0 ? in.X / n : 0));
    c.Pen.Width = 1;
    c.Pen.Color = clLime;
    c.Brush.Color = clLime;
    c.Brush.Style = bsSolid;
    c.Ellipse(xd - 10, ha.y1 - 20, xd + 10, ha.y1);
    Triangle(c, xd, ha.y1, h, clLime);
    pic.datamarker = xd;

    if (in.separators) {
        sliders.SetTransform(ha.x1, ha.x2, 0, 1);
        // schuif2 is passed as the first slider, so the start values 0.95 and 0.05 change places
        // on the first drawing: schuif2 then holds 0.05 and is the left one.
        tekenschuiven(c, assen, sliders, sliders.schuif2, sliders.schuif1, (va.y1 + va.y2) / 2,
                      BetaSliderMass(betas.betaprior, betas.betaposterior));
    }
    c.Pen = tpen{};
    c.Brush = tbrush{};
    return pic;
}

}  // namespace stats
