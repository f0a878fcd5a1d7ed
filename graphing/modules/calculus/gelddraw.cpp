/*
 * Draws the interest graph into a bitmap and later puts trace labels over it. TekenRente lays the
 * axes, plots the formulas over them and returns the pixel mapping; TekenRenteTrace uses that
 * mapping to turn a pointer column into t and the computed point back into pixels, so it needs the
 * mapping of the picture it draws on. Placing a label box and painting it are separate steps.
 */
#include "graphing/modules/calculus/gelddraw.h"

#include "graphing/graph/axisdrawing.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/groei.h"
#include "graphing/modules/study/studydrawing.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

tpixelmapping TekenRente(tbitmap& picture, tfunctielijst& document, const trentetekening& d) {
    const int w = picture.Width(), h = picture.Height();
    tcanvas& c = picture.Canvas();
    BlankPicture(picture, d.font);
    t_assen& a = *document.axes;
    // The limit is written into the formulas on each call, so a drawing with alleenpositief off
    // lifts the 0 that an earlier one left behind.
    const extended from = d.alleenpositief ? 0 : -1e100L;
    for (int i = 0; i < document.Count(); ++i)
        if (tfunctie* f = document.Formula(i)) f->domainfrom = from;
    if (a.ymintext.empty()) {
        a.ymin = -0.5L;
        a.ymintext = "-0.5";
    }
    const tpixelmapping m = DrawStudyAxes(picture, a, a.xmin, a.xmax, a.ymin, a.ymax);
    // Without a first formula the picture keeps its axes, and the caller still gets a usable
    // mapping.
    if (document.Count() == 0 || !document.Formula(0)) return m;
    const tplotarea area = PlotAreaOf(m, w, h, a.xmin, a.xmax, a.ymin, a.ymax, false, false);
    tfunctie& groei = *document.Formula(0);
    c.Pen.Width = std::max(d.graphwidth, 1);
    PlotFunctie(groei, area, c, clBlack, a.xmin, a.xmax);
    // Truncation starts the steps on a whole year: an xmin of -2.5 gives -2.
    if (d.groeifactor)
        DrawGrowthSteps(c, groei, m, d.alleenpositief ? 0 : std::trunc(a.xmin), a.xmax, a.ymax,
                        d.percentage > 1 ? clGreen : clRed, d.graphwidth);
    if (d.contant && document.Count() > 1 && document.Formula(1)) {
        c.Pen.Width = std::max(d.graphwidth, 1);
        PlotFunctie(*document.Formula(1), area, c, clBlue, a.xmin, a.xmax);
    }
    c.Pen.Width = 1;
    DrawAxisLabels(c, m);
    return m;
}

int Regelhoogte(tcanvas& c) { return std::max(c.TextHeight("Hg"), 1); }

TPoint TraceLabelPlace(int w, int h, int bottommargin, int X, TPoint p, int bw, int bh, int afstand) {
    int left = X + afstand;
    // With w = 400, X = 380, afstand = 5 and bw = 60 the right side would end at 445, so the box
    // moves to 380 - 5 - 60 = 315.
    if (left + bw > w - 1) left = X - afstand - bw;
    int top = std::min(p.Y - bh / 2, h - bottommargin - bh - 1);
    // This comes after the bottom limit, so a box too tall for the picture still starts at row 1.
    top = std::max(top, 1);
    return TPoint{left, top};
}

void DrawTraceLabel(tcanvas& c, int X, TPoint p, TPoint box, int bw, int bh, int straal, bool filled,
                    const std::string& text, int textx) {
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = filled ? bsSolid : bsClear;
    c.Brush.Color = clBlack;
    c.Ellipse(p.X - straal, p.Y - straal, p.X + straal + 1, p.Y + straal + 1);
    c.MoveTo(p.X, p.Y);
    // The line ends halfway up the box edge that faces the pointer: the right edge when the box
    // was moved to the left.
    c.LineTo(box.X < X ? box.X + bw : box.X, box.Y + bh / 2);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.Rectangle(box.X, box.Y, box.X + bw, box.Y + bh);
    c.TextOut(box.X + textx, box.Y + (bh - c.TextHeight(text)) / 2, text);
    c.Brush.Color = clWhite;
}

namespace {

// One label: the point marked, the box beside the pointer column, a line between them.
void Label(tcanvas& c, int w, int h, const tpixelmapping& m, int X, TPoint p, const std::string& text) {
    const int regel = Regelhoogte(c);
    // The 8 extra pixels are 4 on each side, matching the textx of 4 passed below.
    const int bw = c.TextWidth(text) + 8, bh = 2 * regel;
    const TPoint box = TraceLabelPlace(w, h, m.bottommargin, X, p, bw, bh, regel / 3);
    DrawTraceLabel(c, X, p, box, bw, bh, std::max(regel / 4, 1), false, text, 4);
}

}  // namespace

std::vector<std::string> TekenRenteTrace(tbitmap& picture, const tfunctielijst& document, const tpixelmapping& m,
                                         int X, bool contant) {
    std::vector<std::string> labels;
    tcanvas& c = picture.Canvas();
    // The formula is evaluated at the rounded t, so text and marked point agree: X = 151, xoffset
    // = 50 and xscale = 30 give 3.3667, hence 3.37.
    const extended t = extended(rtl::Round((X - m.xoffset) / m.xscale * 100)) / 100;
    for (int i = 0; i < std::min(document.Count(), contant ? 2 : 1); ++i) {
        const tfunctie* f = document.Formula(i);
        if (!f) continue;
        bool ok = true;
        const extended y = FunctieValue(*f, t, ok);
        // The conversion to double also drops a finite value too large for a double.
        if (!ok || !std::isfinite(double(y))) continue;
        labels.push_back(rtl::Format("( %.2f ; %.2f )", {t, y}));
        Label(c, picture.Width(), picture.Height(), m, X, WorldToPixel(m, t, y), labels.back());
    }
    return labels;
}

}  // namespace graphing
