// The regression-lines window's model of its points and its best-line search: points with their
// pixels and residual squares, the least squares of a list of points, the equation texts (four
// decimals, a blank after the minus sign), the points page's scale, and the search for the best
// line by hand with its hidden scroll-bar offsets. Plain C++ over the program's random generator,
// so a seeded test repeats a search exactly.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"

namespace stats {

// One point of the points page or of the search page.
struct tpunt {
    int px = 0, py = 0;        // pixel in its picture
    extended x = 0, y = 0;     // its values
    int sqx = 0, sqy = 0;      // pixel corner of its residual square, opposite to the point
};

// The least squares of a list of points. `valid` says the other values belong to the points;
// a list without lines leaves them as they were.
struct tkleinstekwadraten {
    extended sumx = 0, sumy = 0;
    extended r = 0;
    extended byx = 0, ayx = 0;  // y on x
    extended bxy = 0, axy = 0;  // x on y, written y = bxy x + axy
    extended bc = 0, ac = 0;    // the centre line
    // x on y stands upright (x = sumx / n): the covariance is 0 while both spreads are not.
    bool verticalxy = false;
    bool valid = false;
    int n = 0;
    extended MeanX() const { return n > 0 ? sumx / n : 0; }
    extended MeanY() const { return n > 0 ? sumy / n : 0; }
};

void calculatelijn(const std::vector<tpunt>& points, tkleinstekwadraten& result);

// "%.4f" of v with one blank after its first minus sign; " %.4f" with leading.
std::string MinusRule(const std::string& text);
std::string Fixed4(extended v, bool leading = false);
// "<left> = <slope> <right> + <c>" or "... - <|c|>": the slope under the minus rule, the constant
// with "%.4f" (y = - 0.5000 x + 1.2500).
std::string LineEquation(const char* left, const char* right, extended slope, extended intercept);

// The points page's scale: x from -3 to 3 over the width, y over R units of the height; the
// origin in the middle.
struct tpointsscale {
    int W = 1, H = 1;
    extended R = 1;
    extended xs() const { return W / 6.0L; }
    extended ys() const { return -H / R; }
    int Px(extended x) const;
    int Py(extended y) const;
    extended X(int px) const { return px * 6.0L / W - 3; }
    extended Y(int py) const { return py * (-R / H) + R / 2; }
};

// The y range of the points page for a screen of w by h pixels.
extended PointsRange(int screenwidth, int screenheight);

// The texts of the points page from its least squares.
struct tpointstexts {
    std::string label5;   // r
    std::string label2;   // y on x
    std::string label3;   // x on y
    std::string label41;  // r squared
    std::string label10;  // sum of squares
};

// berekenlijn without the labels: the least squares, and with valid lines every point's square
// against the y-on-x line and the texts. Returns false (texts untouched, label2 cleared) without
// lines.
bool berekenlijn(std::vector<tpunt>& points, const tpointsscale& scale, tkleinstekwadraten& result,
                 tpointstexts& texts);

// Six points at random inside 0.8 of the range of each axis, their pixels from the scale.
std::vector<tpunt> RandomPoints(const tpointsscale& scale, int count = 6);

// The first point within `radius` pixels of (X, Y) both ways, or -1.
int zoekpunt(const std::vector<tpunt>& points, int X, int Y, int radius);

// ---- the best-line search

struct tsearchmodel {
    extended slope, intercept, sd;
};
extern const tsearchmodel SearchModels[5];

class tbestlinesearch {
public:
    std::vector<tpunt> zoekpunten;
    tkleinstekwadraten best;
    int offset1 = 50, offset2 = 50;      // hidden: slope and intercept
    int position1 = 50, position2 = 50;  // ScrollBar1 (slope), ScrollBar2 (intercept), 0 .. 100
    extended bh = 0, ah = 0;             // the hand line
    extended sumsquares = 0;
    int model = 0;
    tpointsscale scale;  // R is H / (W / 6): a unit as long on both axes
    bool prepared = false;

    // A new search on a picture of W by H: model, 16 points, offsets and start positions, drawn
    // again until the slopes at positions 0 and 100 differ in sign (with `retry`; without, the
    // first draw stays whatever it gives).
    void preparezoek(int W, int H, bool retry = true);
    void InitSearchScales(int W, int H);
    // The hand line from the positions; the points' squares and the sum of squares.
    void bepaalzoeklijn();
    extended SlopeAt(int position) const { return best.byx + (position - offset1) / 100.0L; }
    extended InterceptAt(int position) const { return best.ayx + (position - offset2) / 100.0L; }
    std::string SumText() const;       // Label14
    std::string EquationText() const;  // Label16
};

}  // namespace stats
