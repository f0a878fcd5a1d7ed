/*
 * Turns two lattice points into the formula texts of the line through them, and draws and drags
 * that line. createformula works on the points alone, in wide integers. In the model tekenfunctie
 * has to run first, since it sets mapping and the pixel positions that MouseDown tests, and it may
 * swap the two points. MouseMove then previews over a copy of the finished picture without
 * touching p. MouseUp stores the result and reports whether the points changed.
 */
#include "graphing/modules/study/lijn.h"

#include "graphing/graph/axisdrawing.h"

#include <cmath>
#include <cstdlib>

#include "graphing/graph/modelroutines.h"
#include "graphing/graph/numberformat.h"
#include "graphing/modules/study/studydrawing.h"
#include "graphing/modules/study/studyterms.h"

namespace graphing {

using namespace canvas;

int32_t ClampIntoRange(int32_t v, extended min, extended max) {
    if (v < min) return int32_t(rtl::Round(min + 1));
    if (v > max) return int32_t(rtl::Round(max - 1));
    return v;
}

// A value less than half a unit from a whole bound would round onto it, so it goes one unit inside
// instead: with max 5, 4.6 becomes 4. The negated first test also sends NaN to the lower side.
int32_t GridCoordinate(extended v, extended min, extended max) {
    if (!(v >= min + 0.5L)) return int32_t(rtl::Round(min + 1));
    if (v > max - 0.5L) return int32_t(rtl::Round(max - 1));
    return int32_t(rtl::Round(v));
}

std::string FormulaInteger(twide v) { return ReadingText(WideText(v)); }

namespace {

// A display of p / q: the integer p·q when q is ±1 or p is 0, else the fraction or its decimal.
std::unique_ptr<tfunctie> QuotientFormula(twide p, twide q, bool decimal, const std::string& prefix) {
    ReduceWide(p, q);
    // With q = ±1 the product equals the quotient, whichever part carries the sign: 2 / −1 and −2
    // / 1 both give −2. Callers must not pass q = 0.
    if (WideAbs(q) == 1 || p == 0) return TextFormula(prefix + FormulaInteger(p * q));
    if (decimal) return TextFormula(prefix + DecimalText(p, q));
    auto f = NewTermFormula();
    if (!prefix.empty()) CreateChildNode(EditText, f->edittree.get(), prefix);
    AddTerm(p, q, *f->edittree, false, true);
    return f;
}

}  // namespace

tlijnformules createformula(const tlijnpoints& pt, const std::string& X, const std::string& Y, bool decimal) {
    tlijnformules out;
    const twide x1 = pt.x1, y1 = pt.y1, x2 = pt.x2, y2 = pt.y2;
    // Past this return x2 − x1 is not 0, so it can serve as a denominator for the slope and the
    // intercept. Coinciding points also end here and read as a vertical line.
    if (x1 == x2) {
        out.formula = TextFormula(X + " = " + FormulaInteger(x1) + " ");
        out.slope = TextFormula(NoValueText);
        out.intercept = TextFormula(NoValueText);
        out.zero = TextFormula(NoValueText);
        return out;
    }
    const twide d = x2 - x1;
    // c / d is the y-intercept: (1, 3) and (3, 7) give d = 2 and c = −4 + 6 = 2, so 1, beside a
    // slope of 4 / 2.
    const twide c = -x1 * (y2 - y1) + d * y1;
    if (!decimal) {
        out.formula = NewTermFormula();
        teditnode& root = *out.formula->edittree;
        CreateChildNode(EditText, &root, Y + " = ");
        if (y1 == y2) {
            CreateChildNode(EditText, &root, FormulaInteger(y1));
        } else {
            AddTerm(y1 - y2, x1 - x2, root, false, false);
            CreateChildNode(EditText, &root, X + " ");
            AddTerm(c, d, root, true, true);
        }
    } else {
        std::string s = Y + " = ";
        twide p = y2 - y1, q = x2 - x1;
        ReduceWide(p, q);
        if (p != 0) {
            // After the reduction a slope of −1 or 1 shows as p equal to −q or q, and is written
            // without its number.
            if (p == -q) s += "- " + X;
            else if (p == q) s += X;
            else s += DecimalText(p, q) + " " + X;
            // A negative intercept brings its own "- ".
            if (c != 0) s += ((c > 0) == (d > 0) ? " + " : "") + DecimalText(c, d);
        } else {
            s += c == 0 ? std::string("0") : DecimalText(c, d);
        }
        out.formula = TextFormula(s);
    }
    out.slope = QuotientFormula(y2 - y1, x2 - x1, decimal, "");
    out.intercept = QuotientFormula((y2 - y1) * -x1 + (x2 - x1) * y1, x2 - x1, decimal, "");
    // A level line would divide by 0 below. Otherwise the zero is x1 − y1 / slope over one
    // denominator: (1, 3) and (3, 7) give (−6 + 4) / 4 = −1/2.
    if (y1 == y2) out.zero = TextFormula(y1 != 0 ? "No zero" : "All numbers");
    else out.zero = QuotientFormula(y1 * (x1 - x2) + (y2 - y1) * x1, y2 - y1, decimal, X + " = ");
    return out;
}

TPoint tlijnmodel::ToPixel(extended x, extended y) const { return WorldToPixel(mapping, x, y); }

void tlijnmodel::GridPointAt(int x, int y, int32_t& gx, int32_t& gy) const {
    LatticePointAt(mapping, x, y, xmin, xmax, ymin, ymax, gx, gy);
}

namespace {

// The line through two lattice points across the drawing area (vertical when both have the same
// x; nothing when they coincide).
void LineThrough(tcanvas& c, const tlijnmodel& m, int width, int height, int32_t x1, int32_t y1, int32_t x2,
                 int32_t y2) {
    if (x1 != x2) {
        const extended a = extended(y2 - y1) / (x2 - x1);
        const extended b = y1 - a * x1;
        // The ends are taken at xmin and xmax, so the line runs on past both points: (2, 2) and
        // (3, 3) over −5 to 5 give the heights −5 and 5.
        const TPoint from = m.ToPixel(m.xmin, a * m.xmin + b);
        const TPoint to = m.ToPixel(m.xmax, a * m.xmax + b);
        c.MoveTo(m.mapping.leftmargin, from.Y);
        c.LineTo(width, to.Y);
    } else if (y1 != y2) {
        const int px = m.ToPixel(x1, 0).X;
        c.MoveTo(px, 0);
        c.LineTo(px, height);
    }
}

std::string SpacedMinus(std::string t) {
    if (!t.empty() && t[0] == '-') t = "- " + t.substr(1);
    return t;
}

}  // namespace

void tlijnmodel::tekenfunctie(tbitmap& picture, t_assen& axes, const QImage& slopepicture) {
    const int w = picture.Width(), h = picture.Height();
    tcanvas& c = picture.Canvas();
    BlankPicture(picture, font);
    mapping = DrawStudyAxes(picture, axes, xmin, xmax, ymin, ymax);

    c.Pen.Color = clBlack;
    c.Pen.Width = std::max(graphwidth, 1);
    LineThrough(c, *this, w, h, p.x1, p.y1, p.x2, p.y2);
    // The labels over the line; the points the user drags stay on top.
    DrawAxisLabels(c, mapping);
    // The triangles count on point 1 being the left one, as their legs start there and run right.
    // The swap changes p itself, so it must come before the pixel positions are taken.
    if (p.x2 < p.x1) {
        std::swap(p.x1, p.x2);
        std::swap(p.y1, p.y2);
    }
    pixel1 = ToPixel(p.x1, p.y1);
    pixel2 = ToPixel(p.x2, p.y2);
    FilledDisc(c, pixel1, r, clRed);
    FilledDisc(c, pixel2, r, clRed);

    if (p.x1 == p.x2 || p.y1 == p.y2 || !(riserun || unitstep)) return;
    // Pixel rows grow downwards, so the higher point has the smaller Y.
    const bool rising = pixel2.Y < pixel1.Y;
    const TColor legcolour = rising ? clGreen : clRed;
    const int th = c.TextHeight("H");
    auto horizontallabel = [&](int xa, int xb, int yleg, const std::string& text) {
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        const int tw = c.TextWidth(text);
        // The label goes on the side of the leg away from the triangle: under it for a rising
        // line, above it for a falling one.
        const int y = rising ? yleg + 1 : yleg - th - 1;
        c.TextOut((xa + xb) / 2 - tw / 2, y, text);
    };
    auto legs = [&](TPoint corner, TPoint end) {
        c.Pen.Width = 2;
        c.Pen.Color = clBlue;
        c.MoveTo(pixel1.X, pixel1.Y);
        c.LineTo(corner.X, corner.Y);
        c.Pen.Color = legcolour;
        c.LineTo(end.X, end.Y);
        c.Pen.Width = 1;
    };
    if (riserun) {
        // Points (1, 1) and (4, −1) put the corner at (4, 1), with 3 at the level leg and - 2 at
        // the upright one.
        const TPoint corner = ToPixel(p.x2, p.y1);
        legs(corner, pixel2);
        horizontallabel(pixel1.X, corner.X, corner.Y, rtl::IntToStr(std::llabs(int64_t(p.x2) - p.x1)));
        const std::string rise = SpacedMinus(rtl::IntToStr(int64_t(p.y2) - p.y1));
        c.TextOut(corner.X + 3, (corner.Y + pixel2.Y) / 2 - c.TextHeight(rise) / 2, rise);
    }
    if (unitstep) {
        // The real slope only places the end of the leg; the decimal text is made from the exact
        // differences.
        const extended a = extended(p.y2 - p.y1) / (p.x2 - p.x1);
        const TPoint corner = ToPixel(p.x1 + 1, p.y1);
        const TPoint end = ToPixel(p.x1 + 1, p.y1 + a);
        legs(corner, end);
        horizontallabel(pixel1.X, corner.X, corner.Y, "1");
        const int mid = (corner.Y + end.Y) / 2;
        if (decimal || slopepicture.isNull()) {
            const std::string text = DecimalText(twide(p.y2) - p.y1, twide(p.x2) - p.x1);
            c.TextOut(corner.X + 3, mid - c.TextHeight(text) / 2, text);
        } else {
            const int pw = std::max(slopepicture.width() - 2, 1), ph = std::max(slopepicture.height() - 2, 1);
            c.StretchDraw(TRect{corner.X + 1, mid - ph / 2, corner.X + 1 + pw, mid - ph / 2 + ph}, slopepicture);
        }
    }
    c.Brush.Color = clWhite;
}

bool tlijnmodel::MouseDown(int x, int y, bool translating) {
    lastgx = lastgy = INT32_MAX;
    // Without this a drag whose first rubber line equals the last one drawn would show nothing
    // new.
    ResetRubberCache();
    grab1 = grab2 = translate = false;
    // With r = 3 a press up to 8 pixels off in both directions grabs. Point 1 wins when both are
    // in reach.
    auto near = [&](TPoint q) { return std::abs(x - q.X) < 3 * r && std::abs(y - q.Y) < 3 * r; };
    if (near(pixel1)) grab1 = true;
    else if (near(pixel2)) grab2 = true;
    translate = translating && (grab1 || grab2);
    return grab1 || grab2;
}

void tlijnmodel::DrawRubberLine(const tbitmap& picture, tbitmap& screen, int32_t fx, int32_t fy, int32_t gx,
                                int32_t gy) {
    if (cachevalid_ && cache_[0] == fx && cache_[1] == fy && cache_[2] == gx && cache_[3] == gy) return;
    cachevalid_ = true;
    cache_[0] = fx, cache_[1] = fy, cache_[2] = gx, cache_[3] = gy;
    tcanvas& c = screen.Canvas();
    c.CopyMode = cmSrcCopy;
    c.Draw(0, 0, picture.Image());
    c.Pen = tpen{};
    c.Pen.Color = clGreen;
    c.Pen.Width = std::max(graphwidth, 1);
    LineThrough(c, *this, screen.Width(), screen.Height(), fx, fy, gx, gy);
}

int tlijnmodel::MouseMove(int x, int y, const tbitmap& picture, tbitmap& screen) {
    int32_t gx, gy;
    GridPointAt(x, y, gx, gy);
    if (!grab1 && !grab2) return (gx == p.x1 && gy == p.y1) || (gx == p.x2 && gy == p.y2) ? 1 : 0;
    if (gx == lastgx && gy == lastgy) return 2;
    lastgx = gx, lastgy = gy;
    const int32_t ax = grab1 ? p.x1 : p.x2, ay = grab1 ? p.y1 : p.y2;
    const int32_t ox = grab1 ? p.x2 : p.x1, oy = grab1 ? p.y2 : p.y1;
    tcanvas& c = screen.Canvas();
    auto circle = [&](int32_t wx, int32_t wy) {
        const TPoint q = ToPixel(wx, wy);
        c.Pen.Width = 1;
        c.Brush.Style = bsClear;
        const int rr = std::max(r / 2, 1);
        c.Ellipse(q.X - rr, q.Y - rr, q.X + rr + 1, q.Y + rr + 1);
        c.Brush.Style = bsSolid;
    };
    if (!translate) {
        DrawRubberLine(picture, screen, ox, oy, gx, gy);
        circle(gx, gy);
    } else {
        const int32_t sx = ox + (gx - ax), sy = oy + (gy - ay);
        // When the other point would leave the range, nothing is drawn and the last preview stays.
        // Moving back to that position then hits the cache in DrawRubberLine, whose line is still
        // on screen.
        if (Inside(sx, sy)) {
            DrawRubberLine(picture, screen, sx, sy, gx, gy);
            circle(gx, gy);
            circle(sx, sy);
        }
    }
    return 2;
}

bool tlijnmodel::MouseUp(int x, int y) {
    bool changed = false;
    if (grab1 || grab2) {
        int32_t gx, gy;
        GridPointAt(x, y, gx, gy);
        int32_t& ax = grab1 ? p.x1 : p.x2;
        int32_t& ay = grab1 ? p.y1 : p.y2;
        int32_t& ox = grab1 ? p.x2 : p.x1;
        int32_t& oy = grab1 ? p.y2 : p.y1;
        if (!translate) {
            changed = gx != ax || gy != ay;
            // The point may land on the other one; LineThrough then draws nothing.
            ax = gx, ay = gy;
        } else {
            // The step is measured from the old ax and ay, so this comes before they are assigned:
            // grabbed (2, 2), other (3, 3) and a release at (0, 1) put the other at (1, 2). If
            // that lies out of range the whole move is dropped.
            const int32_t sx = ox + (gx - ax), sy = oy + (gy - ay);
            if (Inside(sx, sy) && (gx != ax || gy != ay)) {
                ox = sx, oy = sy, ax = gx, ay = gy;
                changed = true;
            }
        }
    }
    grab1 = grab2 = translate = false;
    return changed;
}

}  // namespace graphing
