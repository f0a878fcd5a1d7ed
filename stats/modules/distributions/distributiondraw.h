// The pictures of the distributions window's pages, drawn on a bitmap the caller has sized to the
// page's paint box: the count pages (binomial, hypergeometric, Poisson) share one scheme of axes,
// slots, labels, bars or sticks, normal curve and boxplot; the normal page draws its density with
// coloured regions, markers, z axis and boxplot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/distributions/distributionpages.h"

namespace stats {

// What a count page draws.
struct tcountpage {
    int32_t lo = 0, hi = 0;          // the shown k
    bool cumulative = false, boxplot = false, normal = false;
    bool bars = true;                // bars, else sticks with a dot
    tverticalscale scale;
    std::function<extended(int32_t)> prob;   // P(X = k)
    std::function<extended(int32_t)> above;  // P(X > k)
    std::function<bool(int32_t)> labelled;
    int selcolumn = 0, selk = -1;    // the table's cell: column 1 <=, 2 =, 3 >=
    extended mean = 0, sd = 0;       // of the normal approximation
    std::string righttext;           // the right margin leaves room for it
    int lijnhoogte = 0;
    canvas::TColor background = canvas::clWhite;
};

// What the window keeps of a count picture.
struct tcountpicture {
    bool drawn = false;
    int left = 0, right = 0, baseline = 0, top = 0;
    std::vector<canvas::TColor> colours;   // the fill of each bar lo .. hi
    tkwartielen q{};
    std::vector<std::pair<int, std::string>> labels;
};

// Fills the bitmap with the background, black pen, the chart font.
void FillPicture(canvas::tbitmap& bitmap, canvas::TColor background);
// A vertical axis over 0 .. maximum with the ticks of ChooseAxisScale (precision decimals) over
// 0 .. range.
void ScaleVertical(t_as& v, int precision, extended range, extended maximum);

// The line height of the program's chart font on a canvas.
int LineHeight(canvas::tcanvas& c);

// The binomial page's P(X = k) and P(X > k) of B(n, p), both from one tbinomialtails, so that
// each incomplete beta value is worked out once for the page.
void SetBinomialProbabilities(tcountpage& page, int32_t n, extended p);

// Fills the bitmap with the background and draws the page.
tcountpicture DrawCountPage(const tcountpage& page, canvas::tbitmap& bitmap);
// Draws the bars again with another selected cell over a picture drawn by DrawCountPage.
void RedrawCountBars(const tcountpage& page, tcountpicture& picture, canvas::tbitmap& bitmap);

// The normal page's axes, kept between drawings so that they stay while "Adapt graph" is off.
struct tnormalaxes {
    bool fitted = false;
    extended vmax = 1, vstart = 0, vstep = 0.1L;
    extended hmin = -4, hmax = 4, hstep = 2;
};

struct tnormalpage {
    extended mu = 0, sigma = 1;
    bool twobounds = false;
    extended L = 0, R = 0;
    bool zaxis = false, boxplot = false;
    bool fit = true;           // fit the axes now
    int lijnhoogte = 0;
    canvas::TColor background = canvas::clWhite;
};

struct tnormalpicture {
    bool drawn = false;
    int left = 0, right = 0, baseline = 0, top = 0;
    int gemx = 0, gemy = 0, sdx1 = 0, sdx2 = 0, sdy = 0, grensx1 = -1, grensx2 = -1;
    bool meanvisible = false;
    extended hmin = 0, hmax = 1;
    // The axis value at a pixel column.
    extended ValueAt(int x) const { return right == left ? hmin : hmin + (x - left) * (hmax - hmin) / (right - left); }
};

tnormalpicture DrawNormalPage(const tnormalpage& page, tnormalaxes& axes, canvas::tbitmap& bitmap);

}  // namespace stats
