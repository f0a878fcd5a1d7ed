// The pictures of the financial-mathematics window drawn from its model: the interest graph
// (growth C = K * g^t in black, the discrete yearly steps, the present value in blue) and its
// trace labels; the period staircases; the annuity, debt and bond bar charts on the hand-drawn
// value axis t_as; the survival graphs with their trace.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class t_assen;
class tfunctielijst;
class tgeldmodel;
class ttermijn;

struct trentetekening {
    bool alleenpositief = false;  // "Only positive": the graphs and steps start at t = 0
    bool groeifactor = false;     // "Growth factor": the discrete yearly steps
    bool contant = false;         // "Graph" of the present value
    extended percentage = 0;      // the steps rise green above 1 %, red otherwise
    int graphwidth = 1;
    canvas::tfont font;
};

// The interest graph of the document (item 0 growth, item 1 present value) on its axes, the
// whole picture; an empty bottom range text becomes -0.5. Returns the pixel mapping.
tpixelmapping TekenRente(canvas::tbitmap& picture, tfunctielijst& document, const trentetekening& d);

// The text line height of the canvas's font, the unit of the charts' spacing.
int Regelhoogte(canvas::tcanvas& c);

// The trace labels at pointer column X over a picture drawn by TekenRente: t from the column
// rounded to two decimals, "( %.2f ; %.2f )" with the growth at t (and, with contant, a second
// label with the present value), each point marked with a circle and joined to its yellow box
// beside the pointer, kept inside the picture and above the bottom strip. Returns the label texts
// (none where the formula has no value).
std::vector<std::string> TekenRenteTrace(canvas::tbitmap& picture, const tfunctielijst& document,
                                         const tpixelmapping& m, int X, bool contant);

// The place of a trace label's box of bw x bh beside the pointer column X: afstand to its right,
// or to its left when it would leave the picture of width w; at the point's height, kept inside
// the picture of height h and above its bottom strip.
canvas::TPoint TraceLabelPlace(int w, int h, int bottommargin, int X, canvas::TPoint p, int bw, int bh, int afstand);
// A trace label: the point's circle (filled black or not), a black line to the box, the yellow
// box with a black border and the text textx pixels inside it.
void DrawTraceLabel(canvas::tcanvas& c, int X, canvas::TPoint p, canvas::TPoint box, int bw, int bh, int straal,
                    bool filled, const std::string& text, int textx);

// ---- period page

// The period graph's horizontal minimum for a number of years: -0.5 below 8, -0.9 to 15, -1.9 to
// 25, -2.9 from 26 on.
extended PeriodeMinimum(int32_t jaren);
// The period graph's vertical range for capital K (0 when not above 0) and percentage p over a
// horizontal maximum: the top K * exp(xmax * p/100) (K * 1.05 + 0.02 below 0.1 %), at least 1,
// with a tenth of top - K as margin on both sides.
void PeriodeBereik(extended K, extended p, extended xmax, extended& ymin, extended& ymax);

// The period graph: the axes (an empty bottom text becomes -0.5) and, with K > 0 and p >= 0, the
// staircase of every shown term from the last to the first, each ending in a dot. Steps that fall
// in one pixel column are drawn as one segment. Returns the pixel mapping; steps counts the
// steps walked.
tpixelmapping TekenPeriode(canvas::tbitmap& picture, t_assen& axes, const std::vector<std::unique_ptr<ttermijn>>& termijnen,
                           extended K, extended p, int32_t jaren, const canvas::tfont& font, int64_t* steps = nullptr);

// ---- annuity and bond charts

struct tannuiteitbeeld {
    bool renteaflossing = false;  // "Interest/Pay-off"
    bool contant = false;         // "Present value"
    bool getallen = false;        // "With numbers"
};
struct tobligatiebeeld {
    bool getallen = false;  // "With numbers"
    bool contant = false;   // "Present value"
    bool duration = false;  // "Term": the line at the duration
};
// What a chart drew, for the tests and the window.
struct tstaafgrafiek {
    extended asmaximum = 0;  // the top of the value axis
    int decimalen = 2;       // of every number written
    int left = 0, top = 0, bottom = 0, right = 0;  // the axes' pixel ends
    int kolombreedte = 0;
    int Kolom(int k, int n) const;  // centre of year k's column of n + 1
    int Hoogte(extended v) const;   // the row of value v
};
// The pay-offs chart of the annuity of K at p % over n years (the picture keeps its size).
tstaafgrafiek TekenAnnuiteit(canvas::tbitmap& picture, extended K, extended p, int32_t n, const tannuiteitbeeld& o,
                             const canvas::tfont& font);
// The debt chart of the same annuity.
tstaafgrafiek TekenSchuld(canvas::tbitmap& picture, extended K, extended p, int32_t n, const tannuiteitbeeld& o,
                          const canvas::tfont& font);
// The bond chart: payments, present values, the duration line.
tstaafgrafiek TekenObligatie(canvas::tbitmap& picture, extended F, extended nominaal, extended effectief, int32_t n,
                             const tobligatiebeeld& o, const canvas::tfont& font);

// ---- survival page

struct toverlevingbeeld {
    std::array<bool, 2> sekse{true, true};                 // men, women
    std::array<bool, 4> krommen{true, false, false, false};  // survival, deaths, dying rate, from m
    int32_t marginaal = 65;
};
// The value of curve kind k (0 .. 3) for sex s (1, 2) at age x; m the marginal age.
extended KrommeWaarde(const tgeldmodel& model, int k, int s, int32_t x, int32_t m);
// The survival graph with its own conversions, returned: pixels per year and per percent.
tpixelmapping TekenOverleving(canvas::tbitmap& picture, const tgeldmodel& model, const toverlevingbeeld& o,
                              const canvas::tfont& font);
// The curve nearest to a click at the age (rounded) and percentage: -1 when nothing is checked
// or the age lies outside 0 .. 117. An age without survivors compares the dying rate as 0.
int KiesKromme(const tgeldmodel& model, const toverlevingbeeld& o, int32_t age, extended percentage);
// The trace labels of curve kind k at pointer column X ("Man (%d ; %.2f%)", "Woman (...)") over a
// picture drawn by TekenOverleving; the texts drawn are returned.
std::vector<std::string> TekenOverlevingTrace(canvas::tbitmap& picture, const tgeldmodel& model,
                                              const toverlevingbeeld& o, const tpixelmapping& m, int X, int k);
// The age under a pixel column of the survival graph.
int32_t OverlevingLeeftijd(const tpixelmapping& m, int X);

}  // namespace graphing
