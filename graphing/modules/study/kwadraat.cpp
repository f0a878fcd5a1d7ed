/*
 * Computes a parabola from its vertex V and a second lattice point Q as exact fractions, builds
 * its formula texts and zeros, and draws and drags it. tekenf has to run first: it calls bepaal on
 * the stored points, sets mapping and records the pixel positions of the points. During a drag
 * MouseMove only paints a preview over a copy of the finished picture. The stored points and
 * ranges change in MouseUp, after which tekenf must run again to bring k and the pixels into line.
 */
#include "graphing/modules/study/kwadraat.h"

#include "graphing/graph/axisdrawing.h"

#include <cmath>
#include <cstdlib>

#include "graphing/formula/builtcode.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/study/lijn.h"
#include "graphing/modules/study/studydrawing.h"
#include "graphing/modules/study/studyterms.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

// Tries factors from large to small, so the first hit is the largest square in n and what stays in
// m has none left: 72 starts at t = 8, divides by 36 at f = 6 and ends as 6·√2. For 0 it returns
// early with k = 0 and m = 1.
void SplitSquareRoot(int64_t n, int64_t& k, int64_t& m) {
    k = 1;
    m = n;
    const int64_t t = int64_t(std::llround(std::sqrt(double(std::llabs(n)))));
    if (t * t == n) {
        k = t;
        m = 1;
        return;
    }
    for (int64_t f = t - 1; f >= 2; --f) {
        if (m % (f * f) == 0) {
            k *= f;
            m /= f * f;
        }
    }
}

// Expands a·(x − xv)² + yv with a = p / s, so b = −2·xv·p / s and c = (xv²·p + yv·s) / s. V (1,
// −2) and Q (3, 2) give a = 1, b = −2, c = −1, N = 2 and D = 8, hence the zeros 1 ± √2.
tparabool bepaal(int64_t xv, int64_t yv, int64_t xq, int64_t yq) {
    tparabool k;
    k.xv = xv;
    k.yv = yv;
    if (xq == xv) return k;
    k.defined = true;
    k.ap = yq - yv;
    k.as = twide(xq - xv) * (xq - xv);
    ReduceWide(k.ap, k.as);
    const twide p = k.ap, s = k.as;
    k.bp = -2 * k.xv * p;
    k.bs = s;
    ReduceWide(k.bp, k.bs);
    k.cp = k.xv * k.xv * p + k.yv * s;
    k.cs = s;
    ReduceWide(k.cp, k.cs);
    k.a = extended(k.ap) / extended(k.as);
    k.b = extended(k.bp) / extended(k.bs);
    k.c = extended(k.cp) / extended(k.cs);
    // b² − 4ac is −4a·yv = 4N / s²: taken from the exact N, so that a vertex on the axis is one
    // zero however the three reals round.
    twide N;
    const bool fits = !__builtin_mul_overflow(-k.yv * p, s, &N);
    k.N = fits ? N : 0;
    const int sign = fits ? (N > 0) - (N < 0) : (-k.yv > 0) == (s > 0) ? 1 : -1;
    k.D = fits ? 4 * extended(N) / (extended(s) * extended(s)) : -4 * k.a * extended(k.yv);
    if (p == 0) return k;  // a horizontal line: no zeros shown
    k.zerocount = sign < 0 ? 0 : sign == 0 ? 1 : 2;
    // The bound also makes the narrowing of N to 64 bits below lossless. A negative N passes too:
    // exact is then true while zeros keeps its defaults.
    k.exact = fits && N <= MaxExactRadicand;
    if (!k.exact) return k;
    if (N == 0) {
        k.zeros[0] = {k.xv, 1, 0, 1, 0};
    } else if (N > 0) {
        int64_t root, m;
        SplitSquareRoot(int64_t(N), root, m);
        // The zeros solve (x − xv)² = N / p². A whole root joins xv in one fraction: V (1, −4) and
        // Q (3, 0) give N = 4, root 2 and the zeros −1 and 3.
        if (m == 1) {
            k.zeros[0] = {k.xv * p - root, p, 0, 1, 0};
            k.zeros[1] = {k.xv * p + root, p, 0, 1, 0};
        } else {
            k.zeros[0] = {k.xv, 1, -root, p, m};
            k.zeros[1] = {k.xv, 1, root, p, m};
        }
    }
    // Terms beyond 32 bits clear exact but stay in zeros, so exact has to be tested before they
    // are shown. An unused entry holds 0 / 1 and passes.
    for (texactzero& z : k.zeros) {
        ReduceWide(z.r1, z.r2);
        ReduceWide(z.s1, z.s2);
        for (twide v : {z.r1, z.r2, z.s1, z.s2, z.m})
            if (!FitsInt32(v)) k.exact = false;
    }
    return k;
}

namespace {

void Start(teditnode& root, const std::string& Y, bool yis) { CreateChildNode(EditText, &root, yis ? " " : Y + " = "); }
void End(teditnode& root, const std::string& Y, bool yis) {
    if (yis) CreateChildNode(EditText, &root, "= " + Y);
}
// The power node holds only the exponent, so its base has to be added to root just before it.
void Square(teditnode& root) { CreateChildNode(EditText, CreateChildNode(EditPower, &root, ""), FormulaInteger(2)); }

}  // namespace

// In these calls AddTerm's first flag is set for a term that follows another, its second for a
// number with no X or root behind it.
std::unique_ptr<tfunctie> maakfunctiestring1(const tparabool& k, const std::string& X, const std::string& Y, bool yis) {
    auto f = NewTermFormula();
    teditnode& root = *f->edittree;
    Start(root, Y, yis);
    AddTerm(k.ap, k.as, root, false, false);
    CreateChildNode(EditText, &root, X);
    Square(root);
    if (k.bp != 0) {
        AddTerm(k.bp, k.bs, root, true, false);
        CreateChildNode(EditText, &root, " " + X + " ");
    }
    if (k.cp != 0) AddTerm(k.cp, k.cs, root, true, true);
    End(root, Y, yis);
    return f;
}

// Takes the vertex straight from xv and yv, with the sign of xv turned: V (2, −3) puts −2 inside
// the brackets and −3 behind the square.
std::unique_ptr<tfunctie> maakfunctiestring2(const tparabool& k, const std::string& X, const std::string& Y, bool yis) {
    auto f = NewTermFormula();
    teditnode& root = *f->edittree;
    Start(root, Y, yis);
    AddTerm(k.ap, k.as, root, false, false);
    CreateChildNode(EditText, &root, "( " + X + " ");
    AddTerm(-k.xv, 1, root, true, true);
    CreateChildNode(EditText, &root, ")");
    Square(root);
    if (k.yv != 0) AddTerm(k.yv, 1, root, true, true);
    End(root, Y, yis);
    return f;
}

// Expects an entry that bepaal filled in; an untouched one would read as X = 0.
std::unique_ptr<tfunctie> ZeroFormula(const texactzero& z, const std::string& X) {
    auto f = NewTermFormula();
    teditnode& root = *f->edittree;
    CreateChildNode(EditText, &root, X + " = ");
    if (z.r1 != 0 || z.s1 != 0) AddTerm(z.r1, z.r2, root, false, true);
    else CreateChildNode(EditText, &root, "0");
    if (z.s1 != 0) AddTerm(z.s1, z.s2, root, z.r1 != 0, false);
    if (z.m != 0) CreateChildNode(EditText, CreateChildNode(EditSquareRoot, &root, ""), FormulaInteger(z.m));
    return f;
}

std::string ZeroHeader(const tparabool& k) {
    return k.zerocount == 2 ? "Two zeroes" : k.zerocount == 1 ? "One zero" : "No zeroes";
}

// The test !(D > 0) also turns away NaN. For a < 0 the quotient with −root is the larger zero,
// hence the swap: a = −1, b = 0, D = 16 gives 2 and −2 before it.
std::string maakfunctiestring3(const tparabool& k, const std::string& X) {
    if (!k.defined || k.a == 0 || !(k.D > 0)) return "";
    const extended root = std::sqrt(k.D);
    extended z1 = (-k.b - root) / (2 * k.a), z2 = (-k.b + root) / (2 * k.a);
    if (k.a < 0) std::swap(z1, z2);
    auto text = [](extended z) {
        std::string t = rtl::Format("%.2f", {z});
        if (!t.empty() && t[0] == '-') t = "- " + t.substr(1);
        return t;
    };
    return rtl::Format("%s = %s  and  %s = %s", {X, text(z1), X, text(z2)});
}

// The code of both functions is built once, and later only the three constants are replaced. The
// preview has its own, so a drag leaves Drawing() as it was.
tkwadraatmodel::tkwadraatmodel() : drawing_(std::make_unique<tfunctie>()), preview_(std::make_unique<tfunctie>()) {
    BuildQuadraticCode(*drawing_);
    BuildQuadraticCode(*preview_);
}

tkwadraatmodel::~tkwadraatmodel() = default;

TPoint tkwadraatmodel::ToPixel(extended x, extended y) const { return WorldToPixel(mapping, x, y); }

void tkwadraatmodel::zoekpunt(int x, int y, int32_t& gx, int32_t& gy) const {
    LatticePointAt(mapping, x, y, xmin, xmax, ymin, ymax, gx, gy);
}

namespace {

void Circle(tcanvas& c, TPoint p, int radius) {
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    c.Ellipse(p.X - radius, p.Y - radius, p.X + radius + 1, p.Y + radius + 1);
    c.Brush.Style = bsSolid;
}

}  // namespace

void tkwadraatmodel::tekenf(tbitmap& picture, t_assen& axes) {
    k = bepaal(xv, yv, xq, yq);
    const int w = picture.Width(), h = picture.Height();
    tcanvas& c = picture.Canvas();
    BlankPicture(picture, font);
    mapping = DrawStudyAxes(picture, axes, xmin, xmax, ymin, ymax);
    c.Pen.Width = std::max(graphwidth, 1);
    if (k.defined) {
        SetQuadraticConstants(*drawing_, k.a, k.b, k.c);
        PlotFunctie(*drawing_, PlotAreaOf(mapping, w, h, xmin, xmax, ymin, ymax, false, false), c, clBlack, xmin, xmax);
    } else if (yq != yv) {
        c.Pen.Color = clBlack;
        const int px = ToPixel(xq, 0).X;
        c.MoveTo(px, 0);
        c.LineTo(px, h);
    }
    // The labels over the graph; the points the user drags stay on top.
    DrawAxisLabels(c, mapping);
    pixelV = ToPixel(xv, yv);
    pixelQ = ToPixel(xq, yq);
    pixelO = ToPixel(0, 0);
    if (!axesmode) {
        // V is painted after Q and tested first in MouseDown, so where the discs overlap the
        // visible one is grabbed.
        FilledDisc(c, pixelQ, r, clRed);
        FilledDisc(c, pixelV, r, clGreen);
    } else {
        FilledDisc(c, pixelO, r, clGreen);
    }
}

void tkwadraatmodel::tekenparabool(const tbitmap& picture, tbitmap& screen, int32_t pvx, int32_t pvy, int32_t pqx,
                                   int32_t pqy) {
    tcanvas& c = screen.Canvas();
    c.CopyMode = cmSrcCopy;
    // Copying the whole picture back wipes the previous preview.
    c.Draw(0, 0, picture.Image());
    c.Pen = tpen{};
    c.Pen.Width = std::max(graphwidth, 1);
    if (pqx != pvx) {
        const extended a = extended(pqy - pvy) / (extended(pqx - pvx) * (pqx - pvx));
        SetQuadraticConstants(*preview_, a, -2 * pvx * a, a * pvx * extended(pvx) + pvy);
        const int w = screen.Width(), h = screen.Height();
        PlotFunctie(*preview_, PlotAreaOf(mapping, w, h, xmin, xmax, ymin, ymax, false, false), c, clBlack, xmin, xmax);
    } else if (pqy != pvy) {
        c.Pen.Color = clYellow;
        const int px = ToPixel(pqx, 0).X;
        c.MoveTo(px, 0);
        c.LineTo(px, screen.Height());
    }
}

void tkwadraatmodel::tekenassen(const tbitmap& picture, tbitmap& screen, int32_t gx, int32_t gy) {
    tcanvas& c = screen.Canvas();
    c.CopyMode = cmSrcCopy;
    c.Draw(0, 0, picture.Image());
    c.Pen = tpen{};
    c.Pen.Color = clYellow;
    const TPoint g = ToPixel(gx, gy);
    c.MoveTo(0, g.Y);
    c.LineTo(screen.Width(), g.Y);
    c.MoveTo(g.X, 0);
    c.LineTo(g.X, screen.Height());
    Circle(c, g, r);
}

bool tkwadraatmodel::MouseDown(int x, int y) {
    // INT32_MAX stands for no point yet, so the first move of a drag counts as a change and draws.
    lastgx = lastgy = INT32_MAX;
    grabV = grabQ = grabO = false;
    if (!axesmode) {
        auto near = [&](TPoint q) { return std::abs(x - q.X) < 4 * r && std::abs(y - q.Y) < 4 * r; };
        if (near(pixelV)) grabV = true;
        else if (near(pixelQ)) grabQ = true;
    } else {
        const extended wx = (x - mapping.xoffset) / mapping.xscale, wy = (y - mapping.yoffset) / mapping.yscale;
        grabO = std::fabs(wx) < 2 * r && std::fabs(wy) < 2 * r;
    }
    return grabV || grabQ || grabO;
}

int tkwadraatmodel::MouseMove(int x, int y, const tbitmap& picture, tbitmap& screen) {
    int32_t gx, gy;
    zoekpunt(x, y, gx, gy);
    const bool changed = gx != lastgx || gy != lastgy;
    lastgx = gx, lastgy = gy;
    if (grabV || grabQ) {
        if (changed) {
            // Dragging V carries Q along by the same step, which keeps the shape: V (0, 0) and Q
            // (1, 1) with the pointer at (2, 3) preview as (2, 3) and (3, 4).
            if (grabV) tekenparabool(picture, screen, gx, gy, xq + (gx - xv), yq + (gy - yv));
            else tekenparabool(picture, screen, xv, yv, gx, gy);
            Circle(screen.Canvas(), ToPixel(gx, gy), r);
        }
        return 2;
    }
    if (grabO) {
        if (changed) tekenassen(picture, screen, gx, gy);
        return 2;
    }
    return (gx == xv && gy == yv) || (gx == xq && gy == yq) ? 1 : 0;
}

bool tkwadraatmodel::MouseUp(int x, int y) {
    int32_t gx, gy;
    zoekpunt(x, y, gx, gy);
    bool changed = false;
    if (grabV) {
        // Q must move before xv and yv are overwritten, since the step is taken from their old
        // values.
        xq += gx - xv;
        yq += gy - yv;
        xv = gx;
        yv = gy;
        changed = true;
    } else if (grabQ) {
        xq = gx;
        yq = gy;
        changed = true;
    } else if (grabO) {
        // The chosen point becomes (0, 0), so ranges and points shift together and the graph keeps
        // its place on screen: with (2, 1), x from −5 to 5 becomes −7 to 3 and V (0, 0) becomes
        // (−2, −1).
        xmin -= gx;
        xmax -= gx;
        ymin -= gy;
        ymax -= gy;
        xv -= gx;
        xq -= gx;
        yv -= gy;
        yq -= gy;
        changed = true;
    }
    grabV = grabQ = grabO = false;
    return changed;
}

}  // namespace graphing
