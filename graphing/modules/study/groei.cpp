/*
 * Turns a growth factor into a colour, a caption and a percentage text, builds the exponential
 * formula from typed texts, and draws that formula with its staircase. The drawing takes its
 * formula and axes from the document. The axes come first, because the mapping they yield places
 * both the curve and the steps, and the axis labels come last so that they lie over the graph.
 */
#include "graphing/modules/study/groei.h"

#include "graphing/graph/axisdrawing.h"

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/studydrawing.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

tgroeishape zetshape(extended g) {
    if (g > 1) return {clLime, "Increase in %"};
    if (g < 1) return {clRed, "Decrease in %"};
    return {clWhite, "Constant"};
}

// Multiplying by 100 moves the separator two places, so two of the typed decimals disappear:
// "1.234" has three and gives 1, for 23.4 %, while "1.2" would give -1 and is held at 0.
int PercentDecimals(const std::string& factortext, bool plainnumber) {
    if (!plainnumber) return 0;
    const size_t at = factortext.find(rtl::DecimalSeparator());
    if (at == std::string::npos) return 0;
    // The separator's place counted from 1, as the length is.
    return std::max(int(factortext.size()) - int(at + 1) - 2, 0);
}

// The sign is dropped, since zetshape's caption tells the direction: 0.85 reads as 15, and 1 gives
// 0.
std::string PercentText(extended g, int decimals) {
    const extended percent = g > 1 ? (g - 1) * 100 : (1 - g) * 100;
    return rtl::Format(" %.*f", {decimals, percent}) + " %";
}

std::unique_ptr<tfunctie> GrowthFormula(const std::string& btext, const std::string& gtext, const std::string& X,
                                        const std::string& Y) {
    auto pi = [](std::string t) {
        for (char& ch : t)
            if (ch == 'p') ch = char(30);
        return t;
    };
    // The parentheses keep a factor such as 1/2 together as the base. The power node is then
    // appended at the end of the root, right behind them, with X as its text.
    auto f = CreateFunctieFromText(Y + " = " + pi(btext) + "*(" + pi(gtext) + ")", nullptr);
    CreateChildNode(EditText, CreateChildNode(EditPower, f->edittree.get(), ""), X);
    return f;
}

int64_t DrawGrowthSteps(tcanvas& c, const tfunctie& f, const tpixelmapping& m, extended start, extended xmax,
                        extended ymax, TColor colour, int penwidth) {
    const int radius = c.TextHeight("H") / 4;
    auto px = [&](extended x, extended y) { return WorldToPixel(m, x, y); };
    // With 0.3 pixels to a unit the stride is ceil(3.33) = 4 whole units.
    const extended stride = m.xscale >= 1 ? 1 : std::ceil(1 / m.xscale);
    int64_t drawn = 0;
    for (extended n = start; n < xmax; n += stride) {
        bool ok;
        const extended E = EvaluateFunctie(f, ok, n);
        const extended F = EvaluateFunctie(f, ok, n + stride);
        // Written as a negation so that a step whose two values are both NaN is skipped as well.
        if (!(E < ymax || F < ymax)) continue;
        ++drawn;
        const TPoint p0 = px(n, E), p1 = px(n + stride, E), p2 = px(n + stride, F);
        c.Pen.Width = std::max(penwidth, 1);
        c.Pen.Color = clAqua;
        c.MoveTo(p0.X, p0.Y);
        c.LineTo(p1.X, p1.Y);
        FilledDisc(c, p0, radius, colour);
        // FilledDisc comes between, so the width is set again. The colour is not, so the rise
        // takes the pen colour that stands after the disc.
        c.Pen.Width = std::max(penwidth, 1);
        c.MoveTo(p1.X, p1.Y);
        c.LineTo(p2.X, p2.Y);
    }
    c.Brush.Color = clWhite;
    return drawn;
}

tpixelmapping tekenf(tbitmap& picture, tfunctielijst& document, const tgroeidrawing& d) {
    const int w = picture.Width(), h = picture.Height();
    tcanvas& c = picture.Canvas();
    BlankPicture(picture, d.font);
    t_assen& a = *document.axes;
    const tpixelmapping m = DrawStudyAxes(picture, a, a.xmin, a.xmax, a.ymin, a.ymax);
    if (!d.curve || document.Count() == 0 || !document.Formula(0)) return m;
    tfunctie& f = *document.Formula(0);
    // The bound is written into the document's own formula and stays there after the drawing.
    f.domainfrom = d.onlypositive ? 0 : -1e100L;
    c.Pen.Width = std::max(d.graphwidth, 1);
    PlotFunctie(f, PlotAreaOf(m, w, h, a.xmin, a.xmax, a.ymin, a.ymax, false, false), c, clBlack, a.xmin, a.xmax);
    if (d.staircase)
        DrawGrowthSteps(c, f, m, d.onlypositive ? 0 : std::trunc(a.xmin), a.xmax, a.ymax, d.g > 1 ? clGreen : clRed,
                        d.graphwidth);
    DrawAxisLabels(c, m);
    return m;
}

}  // namespace graphing
