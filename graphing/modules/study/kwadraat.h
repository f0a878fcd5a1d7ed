// The parabola module's model: a parabola given by its vertex V and one more lattice point Q,
// its coefficients as exact fractions (computed in 64 bits, so that wide axes do not overflow),
// its exact and approximate zeros, the formula displays of its general and vertex form, the
// picture, and the dragging of V, Q or the origin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// √n = k·√m with m free of square factors as far as the search goes (n >= 0). The search
// takes √n steps.
void SplitSquareRoot(int64_t n, int64_t& k, int64_t& m);
// The largest −yv·p·s whose root is searched for exact zeros: a few million steps at most.
inline constexpr int64_t MaxExactRadicand = int64_t(1) << 46;

// One exact zero r1/r2 + (s1/s2)·√m; m = 0: no root term.
struct texactzero {
    __int128 r1 = 0, r2 = 1, s1 = 0, s2 = 1, m = 0;
};

// The coefficients and zeros of the parabola with vertex (xv, yv) through (xq, yq).
struct tparabool {
    bool defined = false;  // false when xq = xv
    __int128 ap = 0, as = 1, bp = 0, bs = 1, cp = 0, cs = 1;
    extended a = 1e100L, b = 0, c = 0;
    __int128 xv = 0, yv = 0;
    __int128 N = 0;
    int zerocount = 0;    // 0, 1 or 2, from the sign of the discriminant
    bool exact = false;   // the exact zeros were found and fit the displays (32-bit terms)
    texactzero zeros[2];  // the smaller first
    extended D = 0;       // b² − 4ac
};
tparabool bepaal(int64_t xv, int64_t yv, int64_t xq, int64_t yq);

// The formula displays. X and Y are the axis names; yis: the profile's key "yis" is 1.
std::unique_ptr<tfunctie> maakfunctiestring1(const tparabool& k, const std::string& X, const std::string& Y, bool yis);
std::unique_ptr<tfunctie> maakfunctiestring2(const tparabool& k, const std::string& X, const std::string& Y, bool yis);
// One exact zero as formula nodes after X " = ".
std::unique_ptr<tfunctie> ZeroFormula(const texactzero& z, const std::string& X);
// "Two zeroes", "One zero" or "No zeroes".
std::string ZeroHeader(const tparabool& k);
// The approximation "x = - 1.41  and  x = 1.41"; empty without two zeros.
std::string maakfunctiestring3(const tparabool& k, const std::string& X);

class tkwadraatmodel {
public:
    tkwadraatmodel();
    ~tkwadraatmodel();

    int32_t xv = 0, yv = 0, xq = 1, yq = 1;
    extended xmin = -5, xmax = 5, ymin = -5, ymax = 5;
    bool axesmode = false;  // "Axes" under "Move"
    int r = 3;
    int graphwidth = 1;
    canvas::tfont font;
    tpixelmapping mapping;
    canvas::TPoint pixelV, pixelQ, pixelO;
    tparabool k;

    bool grabV = false, grabQ = false, grabO = false;
    int32_t lastgx = INT32_MAX, lastgy = INT32_MAX;

    tfunctie& Drawing() { return *drawing_; }

    // bepaal and the picture.
    void tekenf(canvas::tbitmap& picture, t_assen& axes);
    void zoekpunt(int x, int y, int32_t& gx, int32_t& gy) const;
    canvas::TPoint ToPixel(extended x, extended y) const;

    bool MouseDown(int x, int y);
    // Draws the preview on the screen picture; the cursor wanted (0 default, 1 hand, 2 drag).
    int MouseMove(int x, int y, const canvas::tbitmap& picture, canvas::tbitmap& screen);
    // True when something changed; the caller draws again.
    bool MouseUp(int x, int y);

    // The preview of the parabola with vertex (pv) through (pq), over the plane restored.
    void tekenparabool(const canvas::tbitmap& picture, canvas::tbitmap& screen, int32_t pvx, int32_t pvy, int32_t pqx,
                       int32_t pqy);
    void tekenassen(const canvas::tbitmap& picture, canvas::tbitmap& screen, int32_t gx, int32_t gy);

private:
    std::unique_ptr<tfunctie> drawing_, preview_;
};

}  // namespace graphing
