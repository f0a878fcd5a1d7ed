/*
 * Computes and draws both pictures of a function z = f(x, y), with XyValue as the shared way to a
 * function value. The surface part projects the model's box onto the picture, paints the cells
 * from far to near and can turn a pixel back into a point of the plane z = 0, for which the last
 * projection is kept. The level part samples the function on a grid over its own view range, keeps
 * that grid until gridvalid is cleared, and traces each level cell by cell. The free functions at
 * the end lay out the trace label, change the view range and draw a small picture of the axes.
 */
#include "graphing/modules/calculus/xydraw.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/numberformat.h"
#include "platform/rtl/rtl.h"

namespace graphing {

namespace {

// Marks a grid point or level without a value; comparisons elsewhere test against this same size.
constexpr extended Missing = 1e100;
constexpr int MissingPixel = -1000;
constexpr canvas::TColor UpperSide = canvas::RGB(0, 0, 255);
constexpr canvas::TColor LowerSide = canvas::RGB(0, 128, 0);
constexpr canvas::TColor Lime = canvas::RGB(0, 255, 0);

extended Radians(extended degrees) { return degrees * extended(M_PI) / 180; }

// Both coordinates must lie beyond the marker, so a real point projected to column -1000 or
// further left is treated as missing too.
bool Present(const canvas::TPoint& p) { return p.X > MissingPixel && p.Y > MissingPixel; }

void Frame(canvas::tcanvas& c, int w, int h)
{
    // The lines run along pixel w - 1 and h - 1, the last ones inside the picture.
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;
    c.MoveTo(0, 0);
    c.LineTo(w - 1, 0);
    c.LineTo(w - 1, h - 1);
    c.LineTo(0, h - 1);
    c.LineTo(0, 0);
}

// L strictly between p and q.
bool strikttussen(extended L, extended p, extended q)
{
    // The ends do not count: L = 2 lies between 1 and 5 but not between 2 and 5. A corner exactly
    // on the level is therefore not a crossed edge, and tekenniveaucel handles it separately.
    return p != q && ((p < L && L < q) || (q < L && L < p));
}

}  // namespace

// The second variable travels through the global Variable102, which has to be set before each
// evaluation and keeps the last y afterwards. z may be used only when the result is true; without
// compiled code it is not touched.
bool XyValue(const txyobject& m, extended x, extended y, extended& z)
{
    if (!m.formula || m.formula->code.empty())
        return false;
    Variable102 = y;
    bool ok = true;
    z = FunctieValue(*m.formula, x, ok);
    return ok;
}

// ---------------------------------------------------------------- the surface

void txysurface::Project(const txyobject& m, int width, int height)
{
    // The sines and cosines are kept for schermpunt, tekendriehoek and PlanePoint, which therefore
    // follow the angles of the last call here and not later changes in the model.
    sinphi = std::sin(Radians(m.phi));
    cosphi = std::cos(Radians(m.phi));
    sintheta = std::sin(Radians(m.theta));
    costheta = std::cos(Radians(m.theta));
    // The projection is linear, so its extremes over the box lie at the eight corners and no other
    // points need testing.
    umin = vmin = 1e100;
    umax = vmax = -1e100;
    for (extended x : {m.xmin, m.xmax})
        for (extended y : {m.ymin, m.ymax})
            for (extended z : {m.zmin, m.zmax}) {
                const extended u = -x * sinphi + y * cosphi;
                const extended v = -x * cosphi * costheta - y * sinphi * costheta + z * sintheta;
                umin = std::min(umin, u);
                umax = std::max(umax, u);
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
            }
    // A box seen edge on has no extent that way: its scale is left infinite, which puts every
    // point outside the picture (clamped), so that only the frame is drawn.
    surfacescalex = width / (umax - umin);
    // The two directions are scaled separately, so the box fills the picture both ways. At phi 0
    // and theta 90, u is y and v is z: with y from -5 to 5 and a width of 400 a unit of y takes 40
    // pixels.
    surfacescaley = height / (vmax - vmin);
}

canvas::TPoint txysurface::schermpunt(extended x, extended y, extended z) const
{
    // These formulas must stay the same as in Project, whose limits and scales they are used with.
    // Subtracting from vmax turns the picture upright, as pixel rows count downwards.
    const extended u = -x * sinphi + y * cosphi;
    const extended v = -x * cosphi * costheta - y * sinphi * costheta + z * sintheta;
    return {ClampToScreen((u - umin) * surfacescalex), ClampToScreen((vmax - v) * surfacescaley)};
}

txysurface::tpoint txysurface::oppervlaktepunt(const txyobject& m, extended x, extended y) const
{
    tpoint p;
    p.x = x;
    p.y = y;
    extended z = 0;
    if (!XyValue(m, x, y, z)) {
        // The pixel position carries the failure too: it is refused by both fillable and Present,
        // which leaves a gap around the point.
        p.z = Missing;
        p.p = {-1000, -1000};
        return p;
    }
    p.z = z;
    p.p = schermpunt(x, y, z);
    return p;
}

void txysurface::tekendriehoek(const txyobject& m, canvas::tcanvas& c, const tpoint& a, const tpoint& b,
                               const tpoint& d) const
{
    if (!m.filled)
        return;
    const extended ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const extended wx = d.x - a.x, wy = d.y - a.y, wz = d.z - a.z;
    const extended nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
    // The normal's component towards the viewer is multiplied by nz, so exchanging two corners,
    // which flips the whole normal, leaves the sign as it was. For a horizontal triangle s is nz *
    // nz * costheta: positive at theta 30, giving UpperSide, and negative at theta 150, giving
    // LowerSide.
    const extended s = (nx * cosphi * sintheta + ny * sinphi * sintheta + nz * costheta) * nz;
    const canvas::TColor colour = s > 0 ? UpperSide : LowerSide;
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    const canvas::TPoint points[3] = {a.p, b.p, d.p};
    c.Polygon(points);
}

void txysurface::tekenaslijn(canvas::tcanvas& c, extended x1, extended y1, extended z1, extended x2, extended y2,
                             extended z2) const
{
    const canvas::TPoint p = schermpunt(x1, y1, z1), q = schermpunt(x2, y2, z2);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
}

void txysurface::tekenassen3d(const txyobject& m, canvas::tcanvas& c) const
{
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.Pen.Color = canvas::clBlack;
    // The halves towards the maxima are drawn thick and those towards the minima thin, which tells
    // the directions apart.
    c.Pen.Width = 3;
    tekenaslijn(c, 0, 0, 0, m.xmax, 0, 0);
    tekenaslijn(c, 0, 0, 0, 0, m.ymax, 0);
    tekenaslijn(c, 0, 0, 0, 0, 0, m.zmax);
    c.Pen.Width = 1;
    tekenaslijn(c, 0, 0, 0, m.xmin, 0, 0);
    tekenaslijn(c, 0, 0, 0, 0, m.ymin, 0);
    tekenaslijn(c, 0, 0, 0, 0, 0, m.zmin);
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 3;
    // This direction is the viewing direction itself. Put into the projection, u and v both come
    // out as 0, so apart from rounding the line ends on the pixel of the origin.
    tekenaslijn(c, 0, 0, 0, 4 * cosphi * sintheta, 4 * sinphi * sintheta, 4 * costheta);
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
}

bool txysurface::tekenxy(const txyobject& m, canvas::tcanvas& c, int width, int height)
{
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, width, height));
    // The projection is set even for a model that is not defined; in that case the canvas has been
    // cleared before false is returned.
    Project(m, width, height);
    if (!m.defined)
        return false;
    // A step count of zero or less becomes 1, which keeps the divisions valid.
    const int xsteps = std::max(1, m.spinx), ysteps = std::max(1, m.spiny);
    const extended dx = (m.xmax - m.xmin) / xsteps;
    extended y0 = 0, dy = 0;
    // Nothing is sorted by depth: later cells simply paint over earlier ones. RowOrder makes the
    // rows come from far to near, and for phi between -90 and 90 the columns from xmin to xmax do
    // so as well.
    RowOrder(m, y0, dy);
    // Two rows of xsteps + 1 points, whatever the number of steps.
    previous_.assign(size_t(xsteps) + 1, tpoint{});
    current_.assign(size_t(xsteps) + 1, tpoint{});
    for (int i = 0; i <= xsteps; ++i)
        previous_[size_t(i)] = oppervlaktepunt(m, m.xmin + i * dx, y0);
    const int limit = 2 * height;
    auto fillable = [limit](const canvas::TPoint& p) { return p.X > MissingPixel && p.X < limit; };
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;
    for (int j = 1; j <= ysteps; ++j) {
        const extended y = y0 + j * dy;
        current_[0] = oppervlaktepunt(m, m.xmin, y);
        for (int i = 1; i <= xsteps; ++i) {
            current_[size_t(i)] = oppervlaktepunt(m, m.xmin + i * dx, y);
            // The corners go round the cell: c1 and c2 on the previous row, c3 and c4 on the
            // current one, with c3 opposite c1.
            const tpoint &c1 = previous_[size_t(i - 1)], &c2 = previous_[size_t(i)], &c3 = current_[size_t(i)],
                         &c4 = current_[size_t(i - 1)];
            if (fillable(c1.p) && fillable(c2.p) && fillable(c3.p) && fillable(c4.p)) {
                // The products of pixel differences are formed in long long, since clamped points
                // can still lie far outside the picture.
                const long long ax = c2.p.X - c1.p.X, ay = c2.p.Y - c1.p.Y;
                const long long bx = c3.p.X - c1.p.X, by = c3.p.Y - c1.p.Y;
                const long long ex = c4.p.X - c1.p.X, ey = c4.p.Y - c1.p.Y;
                const long long A = ax * by - ay * bx, B = ex * by - ey * bx;
                // A and B tell on which side of the line c1-c3 the corners c2 and c4 lie on
                // screen. With opposite signs the cell is split along c2-c4, otherwise along
                // c1-c3. For (0, 0), (10, 0), (10, 10), (0, 10) they are 100 and -100, so the
                // split is c2-c4.
                if ((A >= 0) == (B >= 0) || A == 0 || B == 0) {
                    tekendriehoek(m, c, c1, c2, c3);
                    tekendriehoek(m, c, c4, c3, c1);
                } else {
                    tekendriehoek(m, c, c1, c2, c4);
                    tekendriehoek(m, c, c3, c4, c2);
                }
            }
            // The triangles leave the pen in their own colour, so black has to be set again for
            // every cell.
            c.Pen.Color = canvas::clBlack;
            auto segment = [&c](const tpoint& p, const tpoint& q) {
                if (Present(p.p) && Present(q.p)) {
                    c.MoveTo(p.p.X, p.p.Y);
                    c.LineTo(q.p.X, q.p.Y);
                }
            };
            // Lines shared with an earlier cell are drawn once more, because filling this cell has
            // just painted over them.
            if (m.yconstant) {
                segment(c1, c2);
                segment(c4, c3);
            }
            if (m.xconstant) {
                segment(c1, c4);
                segment(c2, c3);
            }
        }
        // The finished row serves as the previous one of the next round, so its function values
        // are not computed again.
        std::swap(previous_, current_);
    }
    if (m.showaxes)
        tekenassen3d(m, c);
    Frame(c, width, height);
    return true;
}

void txysurface::RowOrder(const txyobject& m, extended& y0, extended& dy)
{
    dy = (m.ymax - m.ymin) / std::max(1, m.spiny);
    y0 = m.ymin;
    // For a positive phi the viewer stands on the side of ymax, so the rows start at ymin. With y
    // from -5 to 5 in 10 steps, phi 30 gives y0 = -5 and dy = 1, phi -30 gives 5 and -1; phi 0
    // goes with the latter.
    if (!(m.phi > 0)) {
        y0 = m.ymax;
        dy = -dy;
    }
}

bool txysurface::PlanePoint(int X, int Y, extended& x, extended& y) const
{
    const extended u = X / surfacescalex + umin;
    const extended v = vmax - Y / surfacescaley;
    // This is the determinant of the two projection equations with z = 0 and works out to
    // costheta. The view from above, phi 0 and theta 0, gives d = 1, x = -v and y = u.
    const extended d = (-sinphi) * (-costheta) * sinphi - (-cosphi) * cosphi * costheta;
    if (d == 0 || !std::isfinite(double(u)) || !std::isfinite(double(v)))
        return false;
    x = (-u * sinphi * costheta - v * cosphi) / d;
    y = (u * cosphi * costheta - v * sinphi) / d;
    return true;
}

bool txysurface::InTraceRange(const txyobject& m, extended x, extended y)
{
    // The range of x is open at xmin while the other three bounds belong to it: with -5 to 5 both
    // ways, x = -5 is refused and y = -5 accepted.
    return m.xmin < x && x <= m.xmax && m.ymin <= y && y <= m.ymax;
}

void txysurface::tekenpositiexy(const txyobject& m, canvas::tcanvas& c, extended x, extended y) const
{
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 1;
    auto line = [&](extended x1, extended y1, extended z1, extended x2, extended y2, extended z2) {
        const canvas::TPoint p = schermpunt(x1, y1, z1), q = schermpunt(x2, y2, z2);
        c.MoveTo(p.X, p.Y);
        c.LineTo(q.X, q.Y);
    };
    line(x, 0, 0, x, y, 0);
    line(0, y, 0, x, y, 0);
    extended z = 0;
    // The two lines in the plane z = 0 are drawn in any case; the upright to the surface is left
    // out where the function has no value.
    if (XyValue(m, x, y, z))
        line(x, y, 0, x, y, z);
    c.Pen.Color = canvas::clBlack;
}

// ---------------------------------------------------------------- the level curves

canvas::TColor LevelColour(int k, int n)
{
    // The levels are divided into thirds by whole-number products, without rounding. With n = 10,
    // k from 0 to 3 gets the first colour, 4 to 6 the second and 7 to 9 the third.
    if (3 * k < n)
        return UpperSide;
    if (3 * k < 2 * n)
        return LowerSide;
    return Lime;
}

txylevels::txylevels()
{
    contouraxes.xname = "x";
    contouraxes.yname = "y";
}

void txylevels::SetView(const txyobject& m)
{
    viewxmin = m.xmin;
    viewxmax = m.xmax;
    viewymin = m.ymin;
    viewymax = m.ymax;
    gridvalid = false;
}

void txylevels::vulrooster(const txyobject& m)
{
    // Whoever changes the formula, the range or the grid size has to clear gridvalid, or the
    // curves keep coming from the old values.
    if (gridvalid)
        return;
    // The table has room for 50 x 50 values; a file may hold any number.
    gridsize = std::clamp(m.spare50, 2, MaxGridSize);
    // At least two points a side are needed, as the steps divide by N - 1. With 50 points there
    // are 49 cells, so a range of 10 gives steps of about 0.204.
    const int N = gridsize;
    gridvalues.assign(size_t(N) * size_t(N), Missing);
    const extended hx = (viewxmax - viewxmin) / (N - 1), hy = (viewymax - viewymin) / (N - 1);
    gridmin = 1e100;
    gridmax = -1e100;
    for (int i = 1; i <= N; ++i) {
        const extended x = viewxmin + (i - 1) * hx;
        for (int j = 1; j <= N; ++j) {
            const extended y = viewymin + (j - 1) * hy;
            extended z = 0;
            if (XyValue(m, x, y, z)) {
                // Points are stored column by column, x first. A point without a value keeps
                // Missing and does not take part in the minimum and maximum.
                gridvalues[size_t((i - 1) * N + (j - 1))] = z;
                gridmin = std::min(gridmin, z);
                gridmax = std::max(gridmax, z);
            }
        }
    }
    // Near a pole the values can grow without bound. The limits keep the levels derived from them
    // from being spread beyond 1e10 either way; the grid values themselves are not changed.
    if (gridmax > 1e10)
        gridmax = 1e10;
    if (gridmin < -1e10)
        gridmin = -1e10;
    gridvalid = true;
}

std::vector<extended> txylevels::LevelValues(const txyobject& m) const
{
    const int n = m.spinz;
    std::vector<extended> out;
    if (n <= 0)
        return out;
    // The minimum and maximum come from vulrooster, which has to run first. An entered start or
    // step takes the place of the computed one. From -4 to 6 with n = 5 the step is 2 and the
    // levels are -4, -2, 0, 2 and 4; the maximum itself is not among them.
    const extended L0 = !m.pointxtext.empty() ? m.pointx : gridmin;
    const extended dL = !m.pointytext.empty() ? m.pointy : (gridmax - L0) / n;
    for (int k = 0; k < n; ++k) {
        const extended L = L0 + k * dL;
        // A level out of bounds keeps its place in the list as Missing, so the levels after it
        // keep their index and with it their colour.
        if (std::fabs(L) < 1e100)
            out.push_back(L);
        else
            out.push_back(Missing);
    }
    return out;
}

void txylevels::levels(const txyobject& m, canvas::tcanvas& c, int width, int h)
{
    // niveaupunt needs the height and the trace text needs the decimals, so both are kept from the
    // last drawing.
    height = h;
    decimals = DecimalsForStep(viewxmax - viewxmin);
    vulrooster(m);
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, width, h));
    c.Pen.Color = canvas::clBlack;
    bool xdec = false, ydec = false;
    DrawAxes(contouraxes, width, h, viewxmin, viewxmax, viewymin, viewymax, false, false, xdec, ydec);
    // This has to come before the curves, which reach their pixels through frame.
    DrawAxesFull(contouraxes, width, h, c, viewxmin, viewxmax, viewymin, viewymax, false, false, frame);
    const std::vector<extended> values = LevelValues(m);
    const int n = int(values.size());
    for (int k = 0; k < n; ++k) {
        // Written as a negated comparison, the test skips a level that is not a number as well as
        // Missing.
        if (!(std::fabs(values[size_t(k)]) < 1e100))
            continue;
        c.Pen.Color = LevelColour(k, n);
        c.Pen.Width = 1;
        tekenniveau(c, values[size_t(k)]);
    }
    // The border first: a label at the picture's edge stays whole over it, as in the other views.
    Frame(c, width, h);
    DrawAxisLabels(c, frame);
}

canvas::TPoint txylevels::niveaupunt(extended s, extended t) const
{
    // s and t are fractions of the view range, from 0 to 1 across the picture; t = 0 lies on the
    // bottom margin.
    return {ClampToScreen(s * (viewxmax - viewxmin) * frame.xscale + frame.leftmargin),
            ClampToScreen(t * (viewymax - viewymin) * frame.yscale + height - frame.bottommargin)};
}

void txylevels::niveaulijn(canvas::tcanvas& c, extended s1, extended t1, extended s2, extended t2) const
{
    const canvas::TPoint p = niveaupunt(s1, t1), q = niveaupunt(s2, t2);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
}

void txylevels::tekenniveau(canvas::tcanvas& c, extended L) const
{
    const int N = gridsize;
    // Without a filled grid there is nothing to trace, and Grid must not be read.
    if (int(gridvalues.size()) < N * N || N < 2)
        return;
    // The side of a cell as a fraction of the whole view, 1/49 for 50 points.
    const extended h = extended(1) / (N - 1);
    // A cell whose four corners all carry the level (the centre of x^2 - y^2) is drawn as its
    // two diagonals; its edges are then no level line of the cells beside it either.
    auto flat = [&](int i, int j) {
        return i >= 1 && j >= 1 && i < N && j < N && Grid(i, j) == L && Grid(i + 1, j) == L &&
               Grid(i, j + 1) == L && Grid(i + 1, j + 1) == L;
    };
    for (int i = 1; i < N; ++i)
        for (int j = 1; j < N; ++j) {
            const extended a = Grid(i, j), b = Grid(i + 1, j), cc = Grid(i, j + 1), d = Grid(i + 1, j + 1);
            // The comparisons are strict, so a cell that touches the level with a single corner is
            // still passed on.
            const bool above = a > L && b > L && cc > L && d > L;
            const bool below = a < L && b < L && cc < L && d < L;
            if (above || below)
                continue;
            // flat checks its own bounds, so asking for neighbours beyond the grid is allowed and
            // gives false.
            const unsigned skip = (flat(i, j - 1) ? EdgeBottom : 0u) | (flat(i + 1, j) ? EdgeRight : 0u) |
                                  (flat(i, j + 1) ? EdgeTop : 0u) | (flat(i - 1, j) ? EdgeLeft : 0u);
            tekenniveaucel(c, L, a, b, cc, d, (i - 1) * h, (j - 1) * h, h, skip);
        }
}

// Inside a cell the function is taken as a + (b-a)s + (c-a)t + e s t. This solves it for s at
// eight equal steps of t and joins the points. With a = 0, b = 1, c = 1, d = 2 and L = 0.5, e is 0
// and s = 0.5 - t, a straight line. tau1 may be smaller than tau0; the curve then runs downwards.
void txylevels::krommelangsy(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d,
                             extended X0, extended Y0, extended h, extended sigma0, extended tau0,
                             extended tau1) const
{
    extended sigma = sigma0, tau = tau0;
    const extended e = a - b - c + d;
    for (int k = 1; k <= 8; ++k) {
        const extended t = tau0 + k * (tau1 - tau0) / 8;
        const extended denominator = (b - a) + e * t;
        if (denominator == 0)
            return;  // the piece ends where the level runs along the step
        const extended s = (L - a - (c - a) * t) / denominator;
        niveaulijn(cv, X0 + sigma * h, Y0 + tau * h, X0 + s * h, Y0 + t * h);
        sigma = s;
        tau = t;
    }
}

// The counterpart of krommelangsy with the roles exchanged: s advances in eight steps and t is
// solved from the same formula.
void txylevels::krommelangsx(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d,
                             extended X0, extended Y0, extended h, extended sigma0, extended tau0,
                             extended sigma1) const
{
    extended sigma = sigma0, tau = tau0;
    const extended e = a - b - c + d;
    for (int k = 1; k <= 8; ++k) {
        const extended s = sigma0 + k * (sigma1 - sigma0) / 8;
        const extended denominator = (c - a) + e * s;
        if (denominator == 0)
            return;
        const extended t = (L - a - (b - a) * s) / denominator;
        niveaulijn(cv, X0 + sigma * h, Y0 + tau * h, X0 + s * h, Y0 + t * h);
        sigma = s;
        tau = t;
    }
}

void txylevels::tekenniveaucel(canvas::tcanvas& cv, extended L, extended a, extended b, extended c, extended d,
                               extended X0, extended Y0, extended h, unsigned skip) const
{
    // A corner that is Missing or lies close to a pole makes the sum exceed the limit, so no curve
    // is drawn through such a cell.
    if (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d) > 1e9)
        return;
    const bool bottom = strikttussen(L, a, b), left = strikttussen(L, a, c), right = strikttussen(L, b, d),
               top = strikttussen(L, c, d);
    // The corners are a bottom left, b bottom right, c top left and d top right. Two crossed edges
    // mean one curve through the cell or around a corner, four mean two branches that must be
    // paired rightly.
    const int count = int(bottom) + int(left) + int(right) + int(top);
    auto only = [&](bool p, bool q) { return count == 2 && p && q; };
    const bool bottomtop = only(bottom, top), leftright = only(left, right);
    bool cuta = only(left, bottom), cutb = only(right, bottom), cutc = only(left, top), cutd = only(top, right);
    bool markbc = false, markad = false;
    // Where the level crosses each edge, as a fraction along it.
    auto along = [L](extended p, extended q) { return p == q ? extended(0) : (L - p) / (q - p); };
    // With a = 1, b = 5 and L = 2 the bottom edge is crossed at a quarter of its length.
    const extended sb = along(a, b), st = along(c, d), tl = along(a, c), tr = along(b, d);
    auto K = [&](extended sigma0, extended tau0, extended tau1) {
        krommelangsy(cv, L, a, b, c, d, X0, Y0, h, sigma0, tau0, tau1);
    };
    auto S = [&](extended sigma0, extended tau0, extended sigma1) {
        krommelangsx(cv, L, a, b, c, d, X0, Y0, h, sigma0, tau0, sigma1);
    };
    if (count == 4) {
        const extended mx = ((L - a) / (b - a) + (L - c) / (d - c)) / 2;
        const extended my = ((L - a) / (c - a) + (L - b) / (d - b)) / 2;
        // V is the value near the saddle, at the mean crossing point. With a = d = 1, b = c = -1
        // and L = 0, mx and my are 0.5 and V is 0, equal to L, so the two branches meet and are
        // drawn as a cross.
        const extended V = a - mx * my * (a - b - c + d);
        if (std::fabs(V - L) < (std::fabs(L) + 1) * 1e-9) {
            niveaulijn(cv, X0, Y0 + my * h, X0 + h, Y0 + my * h);
            niveaulijn(cv, X0 + mx * h, Y0, X0 + mx * h, Y0 + h);
        } else {
            // L lies between the saddle value and one pair of opposite corners, and the curve cuts
            // off that pair. In the same cell with L = 0.2, V is still 0, so markad is set and the
            // corners a and d are cut off.
            markbc = strikttussen(L, c, V);
            markad = strikttussen(L, a, V);
        }
    } else if (count % 2 == 1) {
        // The level passes through a corner: a piece from each crossed edge over the whole cell.
        if (bottom)
            K(sb, 0, 1);
        if (top)
            K(st, 1, 0);
        if (left)
            S(0, tl, 1);
        if (right)
            S(1, tr, 0);
    }
    if (a == L && b == L && c == L && d == L) {
        // The whole cell on the level, as at the centre of x^2 - y^2: the two diagonals, which
        // join the corner-to-corner pieces of the cells around it, rather than its four edges.
        niveaulijn(cv, X0, Y0, X0 + h, Y0 + h);
        niveaulijn(cv, X0 + h, Y0, X0, Y0 + h);
        return;
    }
    if (a == L && b == L && !(skip & EdgeBottom))
        niveaulijn(cv, X0, Y0, X0 + h, Y0);
    if (b == L && d == L && !(skip & EdgeRight))
        niveaulijn(cv, X0 + h, Y0, X0 + h, Y0 + h);
    if (d == L && c == L && !(skip & EdgeTop))
        niveaulijn(cv, X0, Y0 + h, X0 + h, Y0 + h);
    if (a == L && c == L && !(skip & EdgeLeft))
        niveaulijn(cv, X0, Y0, X0, Y0 + h);
    // Here the curve runs from corner to corner without crossing an edge strictly. The fractions
    // do the rest: with a = d = L, tl is 0 and st is 1, so the piece for corner c goes from a to
    // d. In the other case sb and tl are both 1 and it joins c and b.
    if (a == L && d == L && strikttussen(L, c, b))
        cutc = true;
    if (b == L && c == L && strikttussen(L, a, d))
        cuta = true;

    if (bottomtop) {
        // The piece starts from the edge with the larger difference, which is the larger starting
        // denominator in krommelangsy.
        if (std::fabs(a - b) > std::fabs(c - d))
            K(sb, 0, 1);
        else
            K(st, 1, 0);
    }
    if (cuta || markad) {
        if (std::fabs(c - a) > std::fabs(b - a))
            K(sb, 0, tl);
        else
            S(0, tl, sb);
    }
    if (cutb || markbc) {
        if (std::fabs(d - b) > std::fabs(a - b))
            K(sb, 0, tr);
        else
            S(1, tr, sb);
    }
    if (cutd || markad) {
        if (std::fabs(b - d) > std::fabs(c - d))
            K(st, 1, tr);
        else
            S(1, tr, st);
    }
    if (cutc || markbc) {
        if (std::fabs(a - c) > std::fabs(d - c))
            K(st, 1, tl);
        else
            S(0, tl, st);
    }
    if (leftright) {
        if (std::fabs(a - c) > std::fabs(b - d))
            S(0, tl, 1);
        else
            S(1, tr, 0);
    }
}

// ---------------------------------------------------------------- tracing and zooming

std::string TraceText(extended x, extended y, extended z, int decimals)
{
    auto number = [decimals](extended v) {
        std::string s = rtl::Format("%.*f", {decimals, v});
        // A space is set after the minus sign: -2.5 with two decimals becomes "- 2.50".
        if (!s.empty() && s[0] == '-')
            s.insert(1, " ");
        return s;
    };
    return "(" + number(x) + "; " + number(y) + "; " + number(z) + ")";
}

ttracelayout TraceLayout(const txylevels& v, extended x, extended y, int width, int height, int lineheight,
                         int markoffset, int textwidth)
{
    ttracelayout t;
    const int Lh = lineheight;
    // The width holds the text, 2 pixels on either side and one line height for the connecting
    // line. A text of 80 with a line height of 15 gives 99.
    t.w = textwidth + 4 + Lh;
    const int h3 = 3 * Lh;
    const int bottom = height - v.frame.bottommargin;
    t.px = ClampToScreen(v.frame.xscale * x + v.frame.xoffset);
    const extended p = v.frame.yscale * y + v.frame.yoffset;
    // A traced point may lie outside the level view; its dot is then held at the edge. The inner
    // maximum keeps the bounds of clamp in order when the picture is lower than its margin.
    t.ry = std::clamp(ClampToScreen(p), 0, std::max(0, bottom));
    // The label goes to the right of the point if it fits there and otherwise to the left.
    t.onright = t.px + t.w <= width;
    t.left = t.onright ? t.px - markoffset : t.px - t.w + markoffset;
    t.top = ClampToScreen(p - h3 + markoffset);
    if (t.top < 0)
        t.top = 0;
    // This check comes last, so in a very low picture the bottom limit wins over the top one.
    if (t.top + 2 * Lh - markoffset > bottom)
        t.top = bottom - 2 * Lh + markoffset;
    if (t.onright) {
        t.box = canvas::Rect(t.left + Lh, t.top, t.left + t.w, t.top + 2 * Lh - 4);
        t.lineend = {t.left + Lh, t.top + h3 / 4 + 2};
        t.text = {t.left + Lh + 2, t.top + 2};
    } else {
        t.box = canvas::Rect(t.left, t.top, t.left + t.w - Lh, t.top + 2 * Lh - 4);
        t.lineend = {t.left + t.w - Lh, t.top + h3 / 4 + 2};
        t.text = {t.left + 2, t.top + 2};
    }
    return t;
}

tzoomresult ZoomView(txylevels& v, const canvas::TRect& r, bool out)
{
    // The corners may come in any order. ya is the lower of the two rows in the picture, so y1
    // becomes the bottom of the new range.
    const int xa = std::min(r.Left, r.Right), xb = std::max(r.Left, r.Right);
    const int ya = std::max(r.Top, r.Bottom), yb = std::min(r.Top, r.Bottom);
    extended x1 = xa * v.frame.xunitsperpixel + v.frame.xatcolumn0;
    extended x2 = xb * v.frame.xunitsperpixel + v.frame.xatcolumn0;
    extended y1 = ya * v.frame.yunitsperpixel + v.frame.yatrow0;
    extended y2 = yb * v.frame.yunitsperpixel + v.frame.yatrow0;
    // Zooming out shrinks the present view into the rectangle. With a view from 0 to 10 and a
    // rectangle from 2.5 to 7.5, fx is 2 and the new range runs from -5 to 15. An empty rectangle
    // skips this division and is refused below as too small.
    if (out && x2 != x1 && y2 != y1) {
        const extended fx = (v.viewxmax - v.viewxmin) / (x2 - x1), fy = (v.viewymax - v.viewymin) / (y2 - y1);
        const extended nx1 = v.viewxmin + fx * (v.viewxmin - x1), nx2 = v.viewxmin + fx * (v.viewxmax - x1);
        const extended ny1 = v.viewymin + fy * (v.viewymin - y1), ny2 = v.viewymin + fy * (v.viewymax - y1);
        x1 = nx1;
        x2 = nx2;
        y1 = ny1;
        y2 = ny2;
    }
    // Both refusals come before anything is stored, so the view and its grid stay usable.
    if (std::fabs(x1 - x2) < 1e-10 || std::fabs(y1 - y2) < 1e-10)
        return tzoomresult::TooSmall;
    if (std::fabs(x1) + std::fabs(x2) > 5e9 || std::fabs(y1) + std::fabs(y2) > 5e9)
        return tzoomresult::TooLarge;
    v.viewxmin = x1;
    v.viewxmax = x2;
    v.viewymin = y1;
    v.viewymax = y2;
    v.gridvalid = false;
    return tzoomresult::Done;
}

void SquareView(txylevels& v, extended dpiratio, int width, int height)
{
    if (width <= 0 || v.viewxmax == v.viewxmin)
        return;
    // The x range is kept and the y range is fitted around its centre. At 400 by 200 pixels with x
    // from -5 to 5 and a ratio of 1, a unit takes 40 pixels, so half is 2.5.
    const extended half = dpiratio / 2 * height / (width / (v.viewxmax - v.viewxmin));
    const extended c = (v.viewymin + v.viewymax) / 2;
    v.viewymin = c - half;
    v.viewymax = c + half;
    v.gridvalid = false;
}

void DrawOrientationPreview(canvas::tcanvas& c, int width, int height, extended phi, extended theta,
                            extended screenratio, canvas::TColor background)
{
    c.Brush.Color = background;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, width, height));
    const extended sp = std::sin(Radians(phi)), cp = std::cos(Radians(phi));
    const extended st = std::sin(Radians(theta)), ct = std::cos(Radians(theta));
    const int cx = width / 2, cy = height / 2;
    const extended S = screenratio / 1.7L * cy;
    auto at = [&](extended x, extended y, extended z) {
        // The same projection as in schermpunt, but centred and with unit axes: at theta 90 the z
        // axis reaches from the middle to the top row.
        return canvas::TPoint{cx + int(rtl::Round(S * (-x * sp + y * cp))),
                              cy + int(rtl::Round(-cy * (-x * cp * ct - y * sp * ct + z * st)))};
    };
    auto line = [&](extended x, extended y, extended z) {
        const canvas::TPoint p = at(x, y, z);
        c.MoveTo(cx, cy);
        c.LineTo(p.X, p.Y);
        return p;
    };
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = 3;
    c.Brush.Style = canvas::bsClear;
    const int W = c.TextWidth("W"), h2 = c.TextHeight("h") / 2;
    const char* names[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        const canvas::TPoint p = line(k == 0, k == 1, k == 2);
        // An axis that ends near the middle height gets its name below the line, where the line
        // does not run through it; the others get it to the right of the end.
        if (std::abs(p.Y - cy) < h2)
            c.TextOut(p.X - W, p.Y + 4, names[k]);
        else
            c.TextOut(p.X + W / 2, p.Y, names[k]);
    }
    c.Pen.Width = 1;
    for (int k = 0; k < 3; ++k)
        line(-(k == 0), -(k == 1), -(k == 2));
    c.Pen.Style = canvas::psDash;
    // The first corner is repeated at the end to close the dashed square in the plane z = 0.
    const canvas::TPoint square[5] = {at(1, 1, 0), at(1, -1, 0), at(-1, -1, 0), at(-1, 1, 0), at(1, 1, 0)};
    c.Polyline(square);
    c.Pen.Style = canvas::psSolid;
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 3;
    // As in tekenassen3d this is the viewing direction, so both red lines end at the centre
    // whatever the angles are.
    line(cp * st, sp * st, ct);
    line(4 * cp * st, 4 * sp * st, 4 * ct);
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
}

}  // namespace graphing
