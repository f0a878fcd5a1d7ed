// The "Normal distribution" page of the Bayes window as plain code: inference on the mean mu and
// the standard deviation sigma of a normal population. The data (x, S, n) and a prior
// (non-informative, p(mu, sigma) ~ 1/sigma, or informative with mu0, sigma0 and weight n0) give
// three surfaces over the (mu, sigma) plane on 150 x 150 grids, drawn as contour lines: prior
// (red), likelihood (lime) and posterior (blue). Below the plane the marginal posteriors of mu and
// sigma, with the exact Student t and chi-square curves under the non-informative prior, and the
// running sums from which an animation builds a marginal strip by strip.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"

namespace stats {

inline constexpr int NormalGridSize = 150;

// A 151 x 151 grid of which (1 .. 150, 1 .. 150) is used; index 0 holds 0.
class tnormalgrid {
public:
    tnormalgrid() : v_(size_t(NormalGridSize + 1) * (NormalGridSize + 1), 0) {}
    extended& operator()(int i, int j) { return v_[size_t(i) * (NormalGridSize + 1) + size_t(j)]; }
    extended operator()(int i, int j) const { return v_[size_t(i) * (NormalGridSize + 1) + size_t(j)]; }
    extended smallest = 0, largest = 0;

private:
    std::vector<extended> v_;
};

// ---- contour tracing
// A point of a level curve in grid units: (i, j) is grid point (i, j), fractions between.
struct tgridpoint {
    double i, j;
};
// One piece of a curve within a cell (2 points for a straight line, 9 for the 8 pieces of a
// bilinear curve).
using tcontoursink = std::function<void(const tgridpoint* points, int count)>;
// tekenniveaulijn: the level curve of the bilinear interpolation in every cell of grid points
// 1 .. n (n = 150 by default) that the level crosses.
void tekenniveaulijn(const tnormalgrid& grid, extended level, const tcontoursink& sink, int n = NormalGridSize);
// The straight-segment marching-squares curve of the same grid (a yardstick for tests and
// benchmarks): per crossed cell the segment(s) between its edge crossings.
void MarchingSquares(const tnormalgrid& grid, extended level, const tcontoursink& sink, int n = NormalGridSize);

// ---- the page
struct tbayesnormalinput {
    extended xbar = 38, S = 4, n = 6;         // RVSpinEdit8, RVSpinEdit4, RVSpinEdit7
    extended mu0 = 40, sigma0 = 6, n0 = 6;    // RVSpinEdit9, RVSpinEdit3, RVSpinEdit11
    bool informative = false;                 // RadioButton6
    bool logaxis = false;                     // RadioButton4
    bool prior = true, likelihood = true, posterior = true;  // LMDCheckGroup1
    bool sigmamarginal = false;               // RadioButton2 (else mu)
};

enum tnormalsurface { SurfacePrior = 0, SurfaceLikelihood = 1, SurfacePosterior = 2 };

class tbayesnormalpage {
public:
    tnormalgrid prior, likelihood, posterior;
    tnormalgrid A, B;  // A(i, k) = sum of posterior(i, 1..k); B(i, k) = sum of posterior(1..i, k)
    extended T = 0;    // the posterior's total in the plane

    // The plane, the mu panel and the sigma panel.
    t_assen plane, mupanel, sigmapanel;
    canvas::TPoint datamarker{-10, -10}, priormarker{-10, -10};
    // Which curves and levels the last drawing showed.
    bool tcurve = false, sigmacurve = false;
    int priorlines = 0;                      // horizontal lines of the non-informative prior
    std::vector<extended> levels[3];         // per surface shown

    // Axis value of grid row j and grid column i.
    extended Mu(int i) const { return 32 + (i - 1) * 10.0L / 149; }
    extended Y(const tbayesnormalinput& in, int j) const;
    // vulrooster.
    void vulrooster(const tbayesnormalinput& in, tnormalsurface surface);
    // The marginal sums and their normalisation.
    void Marginals(const tbayesnormalinput& in);
    // tekennormaal: every grid, contour and panel on the bitmap (its size is the paint box's).
    void tekennormaal(const tbayesnormalinput& in, canvas::tbitmap& bitmap);
    // tekennormaalextra: step a (1 .. 148) of the animation, on a canvas over the picture.
    void tekennormaalextra(const tbayesnormalinput& in, int a, canvas::tcanvas& c) const;

    // The plane's pixels of a point (mu, axis value) and back.
    canvas::TPoint PlanePixel(extended mu, extended y) const;
    bool InsidePlane(int x, int y) const;
    extended MuAt(int x) const;
    extended YAt(int y) const;
};

// The t density of mu (scale S / sqrt(n), nu = n - 1) and the posterior density of sigma (on the
// log axis per unit of log sigma), as the panels draw them.
extended MuDensity(extended mu, extended xbar, extended S, extended n);
extended SigmaDensity(extended sigma, extended S, extended n, bool logaxis);

}  // namespace stats
