/*
 * Evaluates prior, likelihood and posterior of a normal mean mu and standard deviation sigma on
 * square grids, and draws them as contour lines with two marginal panels below. The contour code
 * works cell by cell in grid coordinates and hands short polylines to a sink, which the drawing
 * code uses to turn them into pixels. tekennormaal does the full drawing: it sets the axes, fills
 * the grids, then sums the posterior into running totals. The pixel conversions and
 * tekennormaalextra read those axes and totals, so they need a tekennormaal call first. With a log
 * axis, the vertical coordinate is ln sigma throughout, not sigma.
 */
#include "stats/modules/bayes/normalpage.h"

#include <algorithm>
#include <cmath>

#include "stats/draw/drawing.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/distribution.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using namespace canvas;

// ------------------------------------------------------------------------------ contours
namespace {

// One grid cell as a unit square: u runs along i, v along j, and v10 is the corner at u = 1, v =
// 0. Between the corners the surface is bilinear, and L is the level sought.
struct tcell {
    double v00, v10, v01, v11, L;
    // The coefficient of u * v; when it is 0 the surface is a plane and the level curve a straight
    // line.
    double e() const { return v11 - v10 - v01 + v00; }
    double f(double u, double v) const { return v00 + (v10 - v00) * u + (v01 - v00) * v + e() * u * v; }
    // The curve's v at u (the surface is linear in v there), or nan where it does not cross.
    double VAt(double u) const {
        // For fixed u the surface is a + b * v, so v = (L - a) / b. The result may lie outside 0
        // .. 1; callers clamp it.
        const double a = v00 + (v10 - v00) * u, b = (v01 - v00) + e() * u;
        return b != 0 ? (L - a) / b : NAN;
    }
    double UAt(double v) const {
        const double a = v00 + (v01 - v00) * v, b = (v10 - v00) + e() * v;
        return b != 0 ? (L - a) / b : NAN;
    }
};

// Strict on both sides: an end exactly on the level is no crossing, so 1 and 3 cross 2, but 2 and
// 3 do not. The callers that divide by b - a rely on this, since it rules out equal ends.
bool Crosses(double a, double b, double L) { return (a < L && L < b) || (b < L && L < a); }

// Rounding can put a solved coordinate just outside the cell, hence the clamp; the fallback serves
// where the equation has no single solution.
double Clamp01(double x, double fallback) { return std::isnan(x) ? fallback : std::clamp(x, 0.0, 1.0); }

// The level curve from p to q in 8 pieces, stepped along the direction in which it advances
// further (where the curve is a function of that coordinate).
void Curve(const tcell& c, tgridpoint p, tgridpoint q, int i, int j, const tcontoursink& sink) {
    tgridpoint pts[9];
    // p and q are in cell coordinates; only the points stored in pts are shifted to grid
    // coordinates.
    const double du = q.i - p.i, dv = q.j - p.j;
    for (int s = 0; s <= 8; ++s) {
        const double t = s / 8.0;
        tgridpoint r;
        if (s == 0) {
            // Both end points are copied, not solved again, so that they stay exactly on the
            // crossings found for the cell's edges.
            r = p;
        } else if (s == 8) {
            r = q;
        } else if (std::abs(du) >= std::abs(dv)) {
            // The chord's own position at t is the fallback, so a piece that cannot be solved
            // becomes a straight one.
            r.i = p.i + du * t;
            r.j = Clamp01(c.VAt(r.i), p.j + dv * t);
        } else {
            r.j = p.j + dv * t;
            r.i = Clamp01(c.UAt(r.j), p.i + du * t);
        }
        // From cell to grid coordinates: in cell i = 3, r.i = 0.25 becomes 3.25.
        pts[s] = {i + r.i, j + r.j};
    }
    sink(pts, 9);
}

void Straight(tgridpoint p, tgridpoint q, int i, int j, const tcontoursink& sink) {
    const tgridpoint pts[2] = {{i + p.i, j + p.j}, {i + q.i, j + q.j}};
    sink(pts, 2);
}

// The crossings of the four edges: bottom (v = 0), right (u = 1), top (v = 1), left (u = 0).
int Crossings(const tcell& c, bool crossed[4], tgridpoint at[4]) {
    // Each edge's ends are listed in the direction of growing u or v, so t below is directly the
    // coordinate along that edge.
    const double ends[4][2] = {{c.v00, c.v10}, {c.v10, c.v11}, {c.v01, c.v11}, {c.v00, c.v01}};
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        crossed[k] = Crosses(ends[k][0], ends[k][1], c.L);
        if (!crossed[k]) continue;
        ++n;
        // Linear interpolation along the edge: ends 1 and 5 with level 2 give t = 0.25. at[k] is
        // set only for crossed edges, so check crossed[k] before reading it.
        const double t = (c.L - ends[k][0]) / (ends[k][1] - ends[k][0]);
        at[k] = k == 0 ? tgridpoint{t, 0} : k == 1 ? tgridpoint{1, t} : k == 2 ? tgridpoint{t, 1} : tgridpoint{0, t};
    }
    return n;
}

// The corners that the level cuts off in a cell crossed on all four edges: per corner its two
// edges; `cut` says which corners lie on the other side from the middle of the cell.
constexpr int CornerEdges[4][2] = {{0, 3}, {0, 1}, {3, 2}, {1, 2}};  // 00, 10, 01, 11

// Reads the neighbours at i + 1 and j + 1, so i and j may go no further than one before the last
// grid index; the callers' loops stop at n - 1 for this reason.
tcell CellAt(const tnormalgrid& g, int i, int j, double L) {
    return {double(g(i, j)), double(g(i + 1, j)), double(g(i, j + 1)), double(g(i + 1, j + 1)), L};
}

// The two crossed edges of a cell crossed twice.
void Crossed(const bool crossed[4], int& k1, int& k2) {
    // k1 and k2 must come in as -1: the first crossed edge fills k1 and a later one k2. A third
    // would overwrite k2, so call this only when the count is 2.
    for (int k = 0; k < 4; ++k)
        if (crossed[k]) (k1 < 0 ? k1 : k2) = k;
}

// True for cells that need no line. A corner equal to the level counts as neither above nor below,
// which keeps cells whose edge or corner merely touches the level. Cells with very large or
// infinite corner values are left out too.
bool Skip(const tcell& c) {
    const bool above = c.v00 > c.L && c.v10 > c.L && c.v01 > c.L && c.v11 > c.L;
    const bool below = c.v00 < c.L && c.v10 < c.L && c.v01 < c.L && c.v11 < c.L;
    return above || below ||
           std::abs(c.v00) + std::abs(c.v10) + std::abs(c.v01) + std::abs(c.v11) > 1e9;
}

}  // namespace

// Sends the contour of one level to the sink, a separate polyline per piece, in no connected
// order. Edges lying on the level are handled first, because the strict crossing test does not see
// them; the number of crossed edges then decides the rest.
void tekenniveaulijn(const tnormalgrid& grid, extended level, const tcontoursink& sink, int n) {
    const double L = double(level);
    for (int i = 1; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            const tcell c = CellAt(grid, i, j, L);
            if (Skip(c)) continue;
            // Edges lying on the level.
            const bool on[4] = {c.v00 == L, c.v10 == L, c.v01 == L, c.v11 == L};
            // On a cell that is flat at the level there is no curve, only an area, so not even its
            // edges are drawn.
            if (on[0] && on[1] && on[2] && on[3]) continue;
            if (on[0] && on[1]) Straight({0, 0}, {1, 0}, i, j, sink);
            if (on[1] && on[3]) Straight({1, 0}, {1, 1}, i, j, sink);
            if (on[2] && on[3]) Straight({0, 1}, {1, 1}, i, j, sink);
            if (on[0] && on[2]) Straight({0, 0}, {0, 1}, i, j, sink);
            bool crossed[4];
            tgridpoint at[4];
            const int count = Crossings(c, crossed, at);
            if (count == 2) {
                int k1 = -1, k2 = -1;
                Crossed(crossed, k1, k2);
                Curve(c, at[k1], at[k2], i, j, sink);
            } else if (count == 4) {
                // A saddle: the value at its point decides which crossings belong together.
                const double us = (at[0].i + at[2].i) / 2, vs = (at[3].j + at[1].j) / 2;
                // The test point has u halfway between the bottom and top crossings and v halfway
                // between the left and right ones.
                const double fs = c.f(us, vs);
                // With the test point on the level, the two branches meet there as a cross. The
                // tolerance grows with the level, because an exact comparison would fail on
                // rounding.
                if (std::abs(fs - L) <= 1e-9 * (1 + std::abs(L))) {
                    Straight({us, 0}, {us, 1}, i, j, sink);
                    Straight({0, vs}, {1, vs}, i, j, sink);
                } else {
                    // Corners on the other side of the level from the test point are each cut off
                    // by their own curve. Corners 3, 1, 1, 3 (00, 10, 01, 11) with level 2.5 give
                    // fs = 2 at (0.5, 0.5), so 00 and 11 are cut off, 00 by a curve from (0.25, 0)
                    // to (0, 0.25).
                    const double corners[4] = {c.v00, c.v10, c.v01, c.v11};
                    for (int k = 0; k < 4; ++k)
                        if ((corners[k] > L) != (fs > L))
                            Curve(c, at[CornerEdges[k][0]], at[CornerEdges[k][1]], i, j, sink);
                }
            } else if (count == 1 || count == 3) {
                // A corner on the level: from the crossed edge right across the cell.
                for (int k = 0; k < 4; ++k) {
                    if (!crossed[k]) continue;
                    const tgridpoint p = at[k];
                    tgridpoint q;
                    // A crossing on the left or right edge is joined to the opposite side, where
                    // solving for v finds the corner. With corners 2, 1, 3, 4 and level 2, the
                    // right edge is crossed at v = 1/3 and VAt(0) = 0, which is corner 00.
                    if (k == 1 || k == 3) {
                        q.i = 1 - p.i;
                        q.j = Clamp01(c.VAt(q.i), p.j);
                    } else {
                        q.j = 1 - p.j;
                        // If the opposite edge itself lies on the level, UAt has no answer there
                        // and the line goes straight across at p.i.
                        q.i = Clamp01(c.UAt(q.j), p.i);
                    }
                    Curve(c, p, q, i, j, sink);
                }
            }
        }
    }
}

// The plainer variant: one straight segment per pair of crossings, without the special treatment
// of edges and corners on the level.
void MarchingSquares(const tnormalgrid& grid, extended level, const tcontoursink& sink, int n) {
    const double L = double(level);
    for (int i = 1; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            const tcell c = CellAt(grid, i, j, L);
            bool crossed[4];
            tgridpoint at[4];
            const int count = Crossings(c, crossed, at);
            if (count == 2) {
                int k1 = -1, k2 = -1;
                Crossed(crossed, k1, k2);
                Straight(at[k1], at[k2], i, j, sink);
            } else if (count == 4) {
                // The mean of the corners equals the bilinear surface at the middle of the cell,
                // and it settles which corners are cut off.
                const double centre = (c.v00 + c.v10 + c.v01 + c.v11) / 4;
                const double corners[4] = {c.v00, c.v10, c.v01, c.v11};
                for (int k = 0; k < 4; ++k)
                    if ((corners[k] > L) != (centre > L))
                        Straight(at[CornerEdges[k][0]], at[CornerEdges[k][1]], i, j, sink);
            }
        }
    }
}

// ------------------------------------------------------------------------------ densities
extended MuDensity(extended mu, extended xbar, extended S, extended n) {
    // Student's t density with n - 1 degrees of freedom, rescaled to mu. It needs n of at least 2,
    // as nu = 0 would divide by zero; tekennormaal only calls it then.
    const extended nu = n - 1;
    const extended t = (mu - xbar) / (S / std::sqrt(n));
    // The gamma functions are divided as logarithms, since for large n each of them would overflow
    // although their ratio is moderate.
    const extended c = std::exp(LogGamma((nu + 1) / 2) - LogGamma(nu / 2)) / std::sqrt(nu * 3.14159265358979323846264L);
    // The factor sqrt(n) / S is dt/dmu, which turns a density per unit of t into one per unit of
    // mu.
    return c * RealPower(1 + t * t / nu, -(nu + 1) / 2) * std::sqrt(n) / S;
}

// Density of sigma when (n - 1) S^2 / sigma^2 follows a chi-square distribution with n - 1 degrees
// of freedom. With logaxis it is the density per unit of ln sigma, though the argument is still
// sigma itself.
extended SigmaDensity(extended sigma, extended S, extended n, bool logaxis) {
    if (!(sigma > 0)) return 0;
    const extended nu = n - 1;
    const extended N = nu * S * S / (sigma * sigma);
    const extended logf = (nu / 2 - 1) * std::log(N) - N / 2 - (nu / 2) * std::log(2.0L) - LogGamma(nu / 2);
    // Change of variable from N to sigma: |dN/dsigma| = 2 nu S^2 / sigma^3.
    extended d = std::exp(logf) * 2 * nu * S * S / (sigma * sigma * sigma);
    return logaxis ? d * sigma : d;
}

// ------------------------------------------------------------------------------ the page
extended tbayesnormalpage::Y(const tbayesnormalinput& in, int j) const {
    // Row 1 is the bottom of the axis and row 150 the top: -1 .. 4 for ln sigma, 0 .. 10 for
    // sigma.
    return in.logaxis ? -1 + (j - 1) * 5.0L / 149 : (j - 1) * 10.0L / 149;
}

// Fills one surface up to a constant factor and records its extremes, from which the contour
// levels are taken. The work is done in logarithms, so that products become sums and the powers of
// sigma do not overflow on the way.
void tbayesnormalpage::vulrooster(const tbayesnormalinput& in, tnormalsurface surface) {
    tnormalgrid& g = surface == SurfacePrior ? prior : surface == SurfaceLikelihood ? likelihood : posterior;
    // log Q(m, s, k; mu, sigma) = -k ln sigma - ((k - 1) s^2 + k (mu - m)^2) / (2 sigma^2)
    auto logQ = [](extended m, extended s, extended k, extended mu, extended lnsigma, extended sigma2) {
        return -k * lnsigma - ((k - 1) * s * s + k * (mu - m) * (mu - m)) / (2 * sigma2);
    };
    // Sample sizes may come in as fractions; they are rounded here just as in Marginals and
    // tekennormaal, so grid and exact curves use the same n.
    const extended n = std::round(in.n), n0 = std::round(in.n0);
    extended smallest = 1e100L, largest = -1e100L;
    for (int j = 1; j <= NormalGridSize; ++j) {
        const extended y = Y(in, j);
        const extended sigma = in.logaxis ? std::exp(y) : y;
        // On the linear axis the first row has sigma = 0, where the logarithm and the division
        // have no value; the density is set to 0 there.
        const bool zero = !(sigma > 0);
        const extended lns = zero ? 0 : std::log(sigma), s2 = sigma * sigma;
        // Per unit of log sigma the density takes a factor sigma.
        const extended jac = in.logaxis ? lns : 0;
        for (int i = 1; i <= NormalGridSize; ++i) {
            extended v = 0;
            if (!zero) {
                const extended mu = Mu(i);
                extended l = 0;
                switch (surface) {
                    case SurfacePrior: l = logQ(in.mu0, in.sigma0, n0, mu, lns, s2) + jac; break;
                    case SurfaceLikelihood: l = logQ(in.xbar, in.S, n, mu, lns, s2) + jac; break;
                    case SurfacePosterior:
                        // With an informative prior the posterior is likelihood times prior.
                        // Otherwise the prior is 1 / sigma, hence minus ln sigma; on the log axis
                        // the factor sigma cancels it, so nothing is added.
                        l = in.informative ? logQ(in.xbar, in.S, n, mu, lns, s2) + logQ(in.mu0, in.sigma0, n0, mu, lns, s2) + jac
                                           : logQ(in.xbar, in.S, n, mu, lns, s2) - (in.logaxis ? 0 : lns);
                        break;
                }
                // Within double's range the faster exponential does; the 80-bit one beyond it.
                v = l > -700 && l < 700 ? extended(std::exp(double(l))) : std::exp(l);
            }
            g(i, j) = v;
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
    }
    // Only the recorded extremes are capped, which bounds the contour levels; the grid keeps its
    // full values.
    g.largest = std::min<extended>(largest, 1e10L);
    g.smallest = std::max<extended>(smallest, -1e10L);
}

// Builds running sums of the posterior: A(i, k) adds rows 1 .. k for one mu, B(i, k) adds columns
// 1 .. i for one sigma. The posterior grid must be filled first, and A(i, 0) and B(0, k), which
// are read but not set here, must be 0.
void tbayesnormalpage::Marginals(const tbayesnormalinput& in) {
    T = 0;
    for (int i = 1; i <= NormalGridSize; ++i)
        for (int k = 1; k <= NormalGridSize; ++k) {
            const extended p = posterior(i, k);
            T += p;
            A(i, k) = A(i, k - 1) + p;
            B(i, k) = B(i - 1, k) + p;
        }
    // Without any mass there is nothing to divide by; A and B then keep their raw sums.
    if (!(T > 0)) return;
    extended Z = T;
    const extended n = std::round(in.n);
    // The t normalisation needs at least one degree of freedom.
    if (!in.informative && n >= 2) {
        tverdeling t;
        t.kind = distkind::StudentT;
        t.int1 = int32_t(n - 1);
        const extended se = in.S / std::sqrt(n);
        // The grid sees only 32 .. 42, while the exact t curve may have tails outside it. This is
        // the share of the curve inside the window.
        const extended mass = t.Cumulative((42 - in.xbar) / se) - t.Cumulative((32 - in.xbar) / se);
        // Dividing by T / mass makes the full sums in A add up to mass instead of 1, so the bars
        // fit the exact curve. With T = 50 and mass = 0.9, Z is about 55.6 and 50 / 55.6 = 0.9.
        if (mass > 0) Z = T / mass;
    }
    for (int i = 1; i <= NormalGridSize; ++i)
        for (int k = 1; k <= NormalGridSize; ++k) {
            A(i, k) /= Z;
            B(i, k) /= T;
        }
}

TPoint tbayesnormalpage::PlanePixel(extended mu, extended y) const {
    const t_as& ha = plane.horizontalaxis;
    const t_as& va = plane.verticalaxis;
    // Pixel rows grow downwards, so y is measured up from y2, the lower end of the vertical axis.
    return {ClampToPixel(ha.x1 + (mu - ha.minimum) / (ha.maximum - ha.minimum) * (ha.x2 - ha.x1)),
            ClampToPixel(va.y2 - (y - va.minimum) / (va.maximum - va.minimum) * (va.y2 - va.y1))};
}

// Points on the border do not count as inside.
bool tbayesnormalpage::InsidePlane(int x, int y) const {
    const t_as& ha = plane.horizontalaxis;
    const t_as& va = plane.verticalaxis;
    return ha.x1 < x && x < ha.x2 && va.y1 < y && y < va.y2;
}

extended tbayesnormalpage::MuAt(int x) const {
    const t_as& ha = plane.horizontalaxis;
    // The inverse of PlanePixel for mu; the cast keeps the division from being done in integers.
    return ha.minimum + extended(x - ha.x1) / (ha.x2 - ha.x1) * (ha.maximum - ha.minimum);
}

// Gives ln sigma when the plane was last drawn with the log axis; the caller has to take the
// exponential itself.
extended tbayesnormalpage::YAt(int y) const {
    const t_as& va = plane.verticalaxis;
    return va.minimum + extended(va.y2 - y) / (va.y2 - va.y1) * (va.maximum - va.minimum);
}

namespace {

void SetAxis(t_as& a, bool horizontal, extended lo, extended hi, int ticks, int x1, int y1, int x2, int y2) {
    a.horizontal = horizontal;
    a.fixedticks = true;
    a.tickcount = ticks;
    a.minimum = lo;
    a.maximum = hi;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
}

void Symbol(tcanvas& c, int x, int y, const std::string& text) {
    int out = 0;
    // A clear brush keeps the text from painting over what lies behind it. It stays clear
    // afterwards, so code that fills shapes must set its own style.
    c.Brush.Style = bsClear;
    DrawSymbolText(x, y, c, out, text);
}

}  // namespace

void tbayesnormalpage::tekennormaal(const tbayesnormalinput& in, tbitmap& bitmap) {
    tcanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    c.Font = tfont{};
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, W, H));
    const int h = c.TextHeight("h");
    const extended n = std::round(in.n);
    const bool exact = !in.informative && n >= 2;  // the t and chi-square curves
    const extended ylo = in.logaxis ? -1 : 0, yhi = in.logaxis ? 4 : 10;

    // The charts keep this pointer after the call, so the bitmap must outlive any later use of it.
    for (t_assen* a : {&plane, &mupanel, &sigmapanel}) a->canvas = &c;
    // The layout hangs on the text height h and the bitmap height. With H = 600 and h = 16 the
    // plane ends at 252, the mu panel runs from 332 to 434 and the sigma panel from 498 to 552.
    const int left = 5 * h, right = W - 5 * h, planebottom = H / 2 - 3 * h;
    SetAxis(plane.horizontalaxis, true, 32, 42, 5, left, planebottom, right, planebottom);
    SetAxis(plane.verticalaxis, false, ylo, yhi, 5, left, 2 * h, left, planebottom);
    const int mutop = planebottom + 5 * h, mubottom = mutop + H / 4 - 3 * h;
    extended mumax = 1;
    if (exact) {
        extended start = 0, second = 0;
        int count = 0;
        // 0.4 * sqrt(n - 1) / S approximates the peak of the t curve: n = 26 and S = 4 give 0.5.
        // The axis top becomes a whole number of the chosen steps, and stays 1 if no usable scale
        // comes back.
        ChooseAxisScale(4, 0, 0.4L * std::sqrt(n - 1) / in.S, start, second, count);
        if (second > start && count > 0) mumax = count * (second - start);
    }
    SetAxis(mupanel.horizontalaxis, true, 32, 42, 5, left, mubottom, right, mubottom);
    SetAxis(mupanel.verticalaxis, false, 0, mumax, 5, left, mutop, left, mubottom);
    const int sigmatop = mubottom + 4 * h, sigmabottom = H - 3 * h;
    SetAxis(sigmapanel.horizontalaxis, true, ylo, yhi, 5, left, sigmabottom, right, sigmabottom);
    SetAxis(sigmapanel.verticalaxis, false, 0, 1, 5, left, sigmatop, left, sigmabottom);

    c.Pen = tpen{};
    DrawAxisText(plane.horizontalaxis, c, true, true, "");
    DrawAxisText(plane.verticalaxis, c, true, true, "");
    c.Font = tfont{};
    Symbol(c, right, planebottom + 2 * h, "{\\mu }");
    Symbol(c, h, 2 * h, in.logaxis ? "log({\\sigma })" : " {\\sigma }");

    const t_as& ha = plane.horizontalaxis;
    auto contours = [&](tnormalgrid& g, TColor colour, std::vector<extended>& levels) {
        levels.clear();
        c.Pen = tpen{};
        c.Pen.Color = colour;
        std::vector<TPoint> pts;
        const auto sink = [&](const tgridpoint* p, int count) {
            pts.resize(size_t(count));
            for (int k = 0; k < count; ++k) {
                // Undoes the grid spacing: index 1 is mu = 32 and index 150 is mu = 42; fractional
                // indices fall in between.
                const TPoint q = PlanePixel(32 + (p[k].i - 1) * 10 / 149, ylo + (p[k].j - 1) * (yhi - ylo) / 149);
                pts[size_t(k)] = q;
            }
            c.Polyline(pts);
        };
        for (int k = 1; k <= 4; ++k) {
            // Four levels at equal distances strictly between the extremes: 0 and 10 give 2, 4, 6
            // and 8. The grid must have been filled in this drawing, or the extremes are stale.
            const extended level = g.smallest + k * (g.largest - g.smallest) / 5;
            if (std::abs(level) >= 1e100L) continue;
            levels.push_back(level);
            tekenniveaulijn(g, level, sink);
        }
    };
    auto marker = [&](extended mu, extended s, TColor colour) {
        const TPoint p = PlanePixel(mu, in.logaxis ? std::log(s) : s);
        c.Pen = tpen{};
        c.Pen.Color = colour;
        c.Brush.Style = bsClear;
        c.Ellipse(p.X - 5, p.Y - 5, p.X + 6, p.Y + 6);
        return p;
    };

    // 1. The prior.
    priormarker = {-10, -10};
    // Cleared before the check on in.prior, so that hiding the prior leaves no lines, levels or
    // marker from an earlier drawing behind.
    priorlines = 0;
    levels[SurfacePrior].clear();
    if (in.prior) {
        if (!in.informative) {
            // The prior 1 / sigma has horizontal contours on the linear axis. Per unit of ln sigma
            // it is constant, so the log axis has no contours to show.
            if (!in.logaxis) {
                c.Pen = tpen{};
                c.Pen.Color = clRed;
                // At these values 1 / sigma is 0.5, 1, 1.5, 2 and 2.5, so the lines are equal
                // steps of the prior density.
                for (extended s : {2.0L, 1.0L, 2.0L / 3, 0.5L, 0.4L}) {
                    const int y = PlanePixel(32, s).Y;
                    c.MoveTo(left + 1, y);
                    c.LineTo(right, y);
                    ++priorlines;
                }
            }
        } else {
            vulrooster(in, SurfacePrior);
            contours(prior, clRed, levels[SurfacePrior]);
            priormarker = marker(in.mu0, in.sigma0, clRed);
        }
    }
    // 2. The likelihood.
    datamarker = {-10, -10};
    levels[SurfaceLikelihood].clear();
    if (in.likelihood) {
        vulrooster(in, SurfaceLikelihood);
        contours(likelihood, clLime, levels[SurfaceLikelihood]);
        datamarker = marker(in.xbar, in.S, clLime);
    }
    // 3. and 4. The posterior, always computed for the marginals.
    vulrooster(in, SurfacePosterior);
    // Has to follow the filling of the posterior directly and does not depend on in.posterior,
    // because tekennormaalextra reads A and B even when the contours are hidden.
    Marginals(in);
    levels[SurfacePosterior].clear();
    if (in.posterior) contours(posterior, clBlue, levels[SurfacePosterior]);

    // 5. The panels and the exact curves.
    c.Pen = tpen{};
    DrawAxisText(mupanel.horizontalaxis, c, true, true, "");
    DrawAxisText(mupanel.verticalaxis, c, true, true, "");
    c.Font = tfont{};
    Symbol(c, right, mubottom + 2 * h, "{\\mu }");
    tcurve = sigmacurve = exact;
    auto curve = [&](const t_assen& a, auto density) {
        const t_as& x = a.horizontalaxis;
        const t_as& y = a.verticalaxis;
        std::vector<TPoint> pts;
        for (int i = 0; i <= 200; ++i) {
            // 201 points from end to end of the axis; the density is scaled by the panel's axis
            // maximum, so it lines up with the bars drawn later.
            const extended v = x.minimum + i * (x.maximum - x.minimum) / 200;
            pts.push_back({ClampToPixel(x.x1 + i * extended(x.x2 - x.x1) / 200),
                           ClampToPixel(y.y2 - density(v) * (y.y2 - y.y1) / y.maximum)});
        }
        c.Pen = tpen{};
        c.Pen.Color = clBlue;
        c.Polyline(pts);
        c.Pen = tpen{};
    };
    if (exact) curve(mupanel, [&](extended mu) { return MuDensity(mu, in.xbar, in.S, n); });
    DrawAxisText(sigmapanel.horizontalaxis, c, true, true, "");
    DrawAxisText(sigmapanel.verticalaxis, c, true, true, "");
    c.Font = tfont{};
    Symbol(c, right, sigmabottom + 2 * h, in.logaxis ? "log({\\sigma })" : "{\\sigma }");
    if (exact)
        curve(sigmapanel, [&](extended y) {
            // On the log axis y is ln sigma, while SigmaDensity wants sigma, hence the
            // exponential.
            return SigmaDensity(in.logaxis ? std::exp(y) : y, in.S, n, in.logaxis);
        });
    (void)ha;
    c.Pen = tpen{};
    c.Brush = tbrush{};
}

// Lays a strip over the plane at position a and draws in a panel the posterior mass summed up to
// a, as bars. The argument a must be a valid index of A and B; at 0 nothing has been summed yet.
// It sets no axes of its own.
void tbayesnormalpage::tekennormaalextra(const tbayesnormalinput& in, int a, tcanvas& c) const {
    c.Pen = tpen{};
    c.Pen.Color = clBlue;
    c.Brush.Color = clBlue;
    c.Brush.Style = bsSolid;
    const t_as& ha = plane.horizontalaxis;
    const t_as& va = plane.verticalaxis;
    const int width = ha.x2 - ha.x1;
    const int top = va.y1, bottom = va.y2;
    auto bars = [&](const t_assen& panel, extended range, auto value) {
        const t_as& x = panel.horizontalaxis;
        const t_as& y = panel.verticalaxis;
        for (int k = 1; k <= NormalGridSize; ++k) {
            const int x1 = ClampToPixel(x.x1 + (k - 1) * extended(width) / 150);
            const int x2 = ClampToPixel(x.x1 + k * extended(width) / 150);
            // Turns the mass of one of 150 classes into a density: 0.02 over a range of 10 becomes
            // 0.02 * 150 / 10 = 0.3. This puts the bars on the same scale as the exact curve.
            const extended d = value(k) * 150 / range;
            const int y1 = ClampToPixel(y.y2 - d * (y.y2 - y.y1) / y.maximum);
            // Bars less than a pixel high are skipped, as Rectangle would still leave an outline
            // on the axis.
            if (y1 < y.y2) c.Rectangle(x1, y1, x2, y.y2);
        }
    };
    if (!in.sigmamarginal) {
        // top - bottom is negative, so the strip climbs as a grows.
        const int y1 = ClampToPixel(bottom + a * extended(top - bottom) / 150);
        const int y2 = ClampToPixel(bottom + (a + 1) * extended(top - bottom) / 150);
        c.Rectangle(ha.x1, y2, ha.x2, y1);
        bars(mupanel, 10, [&](int k) { return A(k, a); });
    } else {
        const int x1 = ClampToPixel(ha.x1 + a * extended(width) / 150);
        const int x2 = ClampToPixel(ha.x1 + (a + 1) * extended(width) / 150);
        c.Rectangle(x1, top, x2, bottom);
        // The range is 10 for sigma and 5 for ln sigma, so the bar heights follow the axis in use.
        bars(sigmapanel, va.maximum - va.minimum, [&](int k) { return B(a, k); });
    }
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
}

}  // namespace stats
