/*
 * Reads values off the graph at a pixel column and shows them in boxes beside the curves. A column
 * becomes an x, the parameter constants of a formula are set, the formula is evaluated, and the
 * result is laid out as text with a dot on the curve. The constants live in the formula itself, so
 * they must be set before both evaluation and the parameter lines. Boxes are drawn on a copy of a
 * strip of the graph picture, and the untouched strip is kept for putting the picture back. The
 * end of the code computes points and derivatives for parametric curves.
 */
#include "graphing/graph/trace.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

// Changed together with tracedFunction by TakeTracePick; a pick without a formula leaves both as
// they were.
int tracedMember = 0;

namespace {

// On a logarithmic axis the mapping yields the logarithm of x, so it is raised back to x itself.
extended ColumnValue(const tpixelmapping& m, int column)
{
    const extended v = ValueAtColumn(m, column);
    return m.xlog ? std::exp(v) : v;
}

// The pixel column of an x; false where a logarithmic axis has no place for it.
bool ColumnOf(const tpixelmapping& m, extended x, int& column)
{
    if (m.xlog) {
        // Written as a negated comparison so that NaN is refused as well; column then keeps its
        // old value.
        if (!(x > 0)) return false;
        x = std::log(x);
    }
    column = int(rtl::Round(x * m.xscale + m.xoffset));
    return true;
}

bool HasFamily(const tfunctie& f) { return f.params && !f.params->empty() && !f.slidermode; }

// The constants the one-graph read-out evaluates with: slider values, or the traced member's.
void SetTraceSlots(tfunctie& f)
{
    if (!f.params) return;
    for (size_t k = 0; k < f.params->size(); ++k) {
        const tparam& p = (*f.params)[k].param;
        // Parameter k has its value in slot k + 1, and slot 0 is left alone. Two parameters
        // therefore need at least three slots.
        if (f.constants.size() < k + 2) f.constants.resize(k + 2, 0);
        f.constants[k + 1] = f.slidermode ? p.slidervalue : p.tracevalue;
    }
}

// Finds the formula by address to get a pointer that may be written through. A formula that is not
// in the document, or no document at all, gives null, and DrawOne then draws nothing.
tfunctie* Mutable(tfunctielijst* d, const tfunctie& f)
{
    if (d)
        for (auto& item : d->items)
            if (item.formula.get() == &f) return item.formula.get();
    return nullptr;
}

// The first minus sign of the text followed by a blank ("f:(-2.50; " gives "f:(- 2.50; ").
std::string BlankAfterFirstMinus(std::string text)
{
    const size_t at = text.find('-');
    if (at != std::string::npos) text.insert(at + 1, " ");
    return text;
}

}  // namespace

ttracepick PickNearestFormula(const tfunctielijst& d, const tpixelmapping& m, int column, int row)
{
    const extended x = ColumnValue(m, column);
    const extended y = ValueAtRow(m, row);  // a logarithm on a logarithmic y axis
    ttracepick best;
    // Also a limit: a value this far away or farther is not picked.
    extended bestdistance = 1e100L;
    for (const auto& item : d.items) {
        tfunctie* f = item.formula.get();
        if (!f || !f->visible) continue;
        for (int c = 0; c < f->CurveCount(); ++c) {
            // This overwrites the formula's constants, and they stay at the last member tried, so
            // later code has to set them again before evaluating.
            SetParameterSlots(*f, f->slidermode, c);
            bool ok = false;
            const extended v = EvaluateFunctie(*f, ok, x);
            if (!ok) continue;
            // On a logarithmic axis y is a logarithm already, so v is compared by its logarithm:
            // 100 against a row at 10 differs by 2.303, not 90.
            const extended distance = m.ylog && v > 0 ? std::fabs(std::log(v) - y) : std::fabs(v - y);
            // Strictly smaller, so on a tie the earlier formula or the lower member stays picked.
            if (distance < bestdistance) {
                bestdistance = distance;
                best.formula = f;
                best.member = c;
            }
        }
    }
    return best;
}

void TakeTracePick(const ttracepick& pick)
{
    if (!pick.formula) return;
    tfunctie& f = *pick.formula;
    // All parameters move together with the member: a start of 2 and a step of 0.5 give member 3
    // the value 3.5. SetTraceSlots reads these values later, except in slider mode.
    if (HasFamily(f))
        for (auto& e : *f.params) e.param.tracevalue = e.param.startvalue + pick.member * e.param.step;
    tracedMember = pick.member;
    tracedFunction = pick.formula;
}

// ------------------------------------------------------------------------------- read-outs

tgraphtrace::tgraphtrace(tgraphpicture& picture) : p_(picture) {}

int tgraphtrace::Decimals() const { return p_.tracedecimals + (highPrecision ? 3 : 0); }

int tgraphtrace::TextWidth(const std::string& text) const
{
    // Measuring happens on a bitmap of the trace's own, so the paint box's font is not touched.
    // The font is assigned only when it differs.
    tcanvas& c = const_cast<tbitmap&>(measure_).Canvas();
    if (!(c.Font == p_.font)) c.Font = p_.font;
    return c.TextWidth(text);
}

std::vector<std::string> tgraphtrace::ParameterLines(const tfunctie& f) const
{
    std::vector<std::string> lines;
    if (!f.params) return lines;
    for (size_t k = 0; k < f.params->size(); ++k) {
        // The values come from the constants, so the text shows what the last evaluation used. A
        // parameter without a slot is shown as 0.
        const extended v = k + 1 < f.constants.size() ? f.constants[k + 1] : 0;
        std::string text = rtl::FloatToStr(v);
        if (!text.empty() && text[0] == '-') text.insert(1, " ");
        lines.push_back(" " + (*f.params)[k].name + " = " + text);
    }
    return lines;
}

extended tgraphtrace::TraceX(int& column) const
{
    const tpixelmapping& m = p_.mapping;
    extended x = ColumnValue(m, column);
    if (steps && p_.tracestep > 0) {
        // With a step of 0.5 an x of 1.3 becomes 1.5, and column moves to it so that the dot lies
        // on the curve. If a logarithmic axis has no place for the result, column stays put.
        x = rtl::Round(x / p_.tracestep) * p_.tracestep;
        ColumnOf(m, x, column);
    } else {
        // Rounded as the read-out writes it, so that the value shown is the value computed.
        rtl::TryStrToFloat(rtl::Format("%.*f", {p_.tracedecimals, x}), x);
    }
    return x;
}

void tgraphtrace::Compose(tpaintbox& box, const TRect& wanted)
{
    // The wanted area may stick out of the paint box; only the part inside is saved. If nothing is
    // left, hassaved_ is false and the callers stop drawing.
    const TRect r = Rect(std::max(wanted.Left, 0), std::max(wanted.Top, 0), std::min(wanted.Right, box.Width()),
                         std::min(wanted.Bottom, box.Height()));
    saved_ = r;
    hassaved_ = r.Right > r.Left && r.Bottom > r.Top;
    if (!hassaved_) return;
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    p_.readoutstrip.SetSize(w, h);
    // Copied from the stored graph picture and not from the paint box, so boxes already on screen
    // do not end up in the strip.
    p_.readoutstrip.Canvas().CopyRect(Rect(0, 0, w, h), p_.graph.Canvas(), r);
}

void tgraphtrace::Restore(tpaintbox& box)
{
    // Puts the strip back once; a second call finds hassaved_ false and only clears the list.
    if (hassaved_) box.DrawPicture(saved_.Left, saved_.Top, p_.readoutstrip.Image());
    hassaved_ = false;
    shown.clear();
}

namespace {

// Draws the boxes onto a copy of what lies under them and shows it in the paint box.
struct tboxpainter {
    // A separate bitmap, so the strip it was made from stays without boxes for Restore. Callers
    // pass paint box coordinates, and ox and oy shift them to this bitmap.
    tbitmap picture;
    int ox = 0, oy = 0;

    tboxpainter(const tbitmap& under, const TRect& region, const tfont& font)
        : picture(under.Image()), ox(region.Left), oy(region.Top)
    {
        picture.Canvas().Font = font;
    }
    void Dot(int x, int y, int r)
    {
        tcanvas& c = picture.Canvas();
        c.Pen.Color = clBlack;
        c.Brush.Color = clBlack;
        c.Brush.Style = bsSolid;
        c.Ellipse(x - r - ox, y - r - oy, x + r - ox, y + r - oy);
    }
    // A yellow box with the line from the point to it and its texts.
    void Box(const TRect& r, TPoint from, TPoint to, int textleft, int labelrow, const std::string& label,
             const std::vector<std::string>& lines, int firstline, int lineheight)
    {
        tcanvas& c = picture.Canvas();
        c.Pen.Color = clBlack;
        c.Brush.Color = clYellow;
        c.Brush.Style = bsSolid;
        c.Rectangle(r.Left - ox, r.Top - oy, r.Right - ox, r.Bottom - oy);
        c.MoveTo(from.X - ox, from.Y - oy);
        c.LineTo(to.X - ox, to.Y - oy);
        c.TextOut(textleft - ox, labelrow - oy, label);
        // The first parameter line comes one line height below firstline, because the label takes
        // the row above it.
        for (size_t k = 0; k < lines.size(); ++k)
            c.TextOut(textleft - ox, firstline + int(k + 1) * lineheight - oy, lines[k]);
    }
};

// The smallest rectangle around both. An empty rectangle is not skipped: its corners still widen
// the result.
TRect Union(const TRect& a, const TRect& b)
{
    return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom));
}

}  // namespace

void tgraphtrace::DrawOne(tpaintbox& box, int column, const tfunctie& formula)
{
    // Cleared before any early return, so a failed read-out leaves nothing listed. This also
    // forgets an earlier strip, so an old box has to be restored before this call.
    shown.clear();
    hassaved_ = false;
    tfunctie* f = Mutable(document, formula);
    if (!f) return;
    const tpixelmapping& m = p_.mapping;
    const int U = p_.readoutheight, G = p_.gap, R = p_.margin, l = p_.lineheight;

    // Comes first because it may move column, on which the dot and the box both depend.
    const extended x = TraceX(column);
    SetTraceSlots(*f);
    bool ok = false;
    extended y = EvaluateFunctie(*f, ok, x);
    if (!ok) return;

    const int d = Decimals();
    std::string label;
    if (lefttoright)
        label = BlankAfterFirstMinus(f->name + ":(" + rtl::Format("%.*f; ", {d, x})) +
                BlankAfterFirstMinus(rtl::Format("%.*f)", {d, y}));
    else
        label = BlankAfterFirstMinus(f->name + ":" + ")" + rtl::Format("%.*f; ", {d, x})) +
                BlankAfterFirstMinus(rtl::Format("%.*f", {d, y}) + "(");
    const std::vector<std::string> lines = ParameterLines(*f);

    int widest = TextWidth(label);
    for (const auto& s : lines) widest = std::max(widest, TextWidth(s));
    // Besides the text, the width has room for the connecting line, l pixels long, and for the
    // gap.
    const int w = widest + 4 + l + G;
    const int strip = lines.empty() ? U + 1 : int(lines.size()) * l + U + 1;
    const int h = strip - 1;
    // With w = 122 and a paint box 400 wide, column 278 still has its box on the right, and column
    // 279 gets it on the left.
    const bool right = box.Width() >= column + w;
    const int L = right ? column - G : column - w + G;

    if (m.ylog) {
        if (!(y > 0)) return;
        y = std::log(y);
    }
    const int bottom = box.Height() - m.bottommargin;
    int T = ClampToScreen(y * m.yscale + m.yoffset - U + G);
    // The dot is held between the top and the bottom of the graph area, so a value outside the
    // picture shows at its edge.
    const int P = std::clamp(ClampToScreen(y * m.yscale + m.yoffset), 0, std::max(bottom, 0));
    if (T >= 0 && bottom < T + h - G) T = bottom - h + G;
    // Last, so a box taller than the graph area starts at the top and runs over at the bottom.
    if (T < 0) T = 0;

    readoutrect = Rect(L, T, L + w, T + h);
    // The dot may lie outside the box (the box is kept inside the graph area); it is saved too.
    const TRect region = Union(readoutrect, Rect(column - R - 1, P - R - 1, column + R + 2, P + R + 2));
    Compose(box, region);
    if (!hassaved_) return;
    tboxpainter paint(p_.readoutstrip, saved_, p_.font);
    paint.Dot(column, P, R);
    const int linerow = T + U / 4 + 2;
    if (right)
        paint.Box(Rect(L + l, T, L + w, T + h - 4), Point(column, P), Point(L + l, linerow), L + l + 2, T + 2, label,
                  lines, T + 4, l);
    else
        paint.Box(Rect(L, T, L + w - l, T + h - 4), Point(column, P), Point(L + w - l, linerow), L + 2, T + 2, label,
                  lines, T + 4, l);
    box.DrawPicture(saved_.Left, saved_.Top, paint.picture.Image());
    shown.push_back({label, lines, right ? Rect(L + l, T, L + w, T + h - 4) : Rect(L, T, L + w - l, T + h - 4),
                     Point(column, P)});
}

std::vector<tpositierec> tgraphtrace::LayoutAll(int column, int width, int height, int& left, int& boxwidth)
{
    std::vector<tpositierec> recs;
    tfunctielijst* d = document;
    if (!d) return recs;
    const tpixelmapping& m = p_.mapping;
    const int U = p_.readoutheight, G = p_.gap, l = p_.lineheight;
    const extended x = TraceX(column);
    // Formulas on whole numbers are evaluated at the nearest integer: at x = 2.6 they show the
    // value at 3, and their dot moves to that column further down.
    const extended xi = rtl::Round(x);
    const int dec = Decimals();
    const char* open = lefttoright ? "(" : ")";
    const char* close = lefttoright ? ")" : "(";
    const int bottom = height - m.bottommargin;

    const int n = CountFormulaCurves(*d);
    recs.resize(size_t(std::max(n, 0)));
    int W = 0;
    for (int k = 0; k < n; ++k) {
        tpositierec& r = recs[size_t(k)];
        r.column = column;
        tfunctie* f = FormulaCurveAt(*d, k, r.item, r.member);
        r.formula = f;
        if (!f) continue;
        // Set anew for each member, because the evaluation and ParameterLines below both read
        // these slots.
        SetParameterSlots(*f, f->slidermode, r.member);
        bool ok = false;
        extended y = EvaluateFunctie(*f, ok, f->integerdomain ? xi : x);
        if (ok && m.ylog && !(y > 0)) ok = false;  // no place for it on the axis
        r.defined = ok;
        r.value = ok ? y : 0;
        if (!ok) continue;
        std::string xtext = f->integerdomain ? rtl::IntToStr(int64_t(xi)) + "; " : rtl::Format("%.*f; ", {dec, x});
        if (!xtext.empty() && xtext[0] == '-') xtext.insert(1, " ");
        std::string ytext = rtl::Format("%.*f", {dec, y});
        if (!ytext.empty() && ytext[0] == '-') ytext.insert(1, " ");
        r.label = " " + f->name + ":" + open + xtext + ytext + close;
        r.lines = ParameterLines(*f);
        int widest = TextWidth(r.label);
        for (const auto& s : r.lines) widest = std::max(widest, TextWidth(s));
        r.width = widest + l + G + 4;
        W = std::max(W, r.width);
        r.height = r.lines.empty() ? U + 1 : int(r.lines.size()) * l + U + 1;
        const extended yp = m.ylog ? std::log(y) : y;
        r.row = ClampToScreen(yp * m.yscale + m.yoffset);
        r.top = ClampToScreen(yp * m.yscale + m.yoffset - r.height);
        // The bottom limit is applied last, so a box taller than the area gets a negative top
        // here.
        r.top = std::min(std::max(r.top, 0), bottom - r.height);
        if (f->integerdomain) ColumnOf(m, xi, r.column);
    }
    boxwidth = W;
    left = width < column + W ? column + G - W : column - G;

    // Highest value first, the order of the boxes on the screen. The undefined ones must come last
    // because the erase below cuts everything from the first of them on.
    std::sort(recs.begin(), recs.end(), [](const tpositierec& a, const tpositierec& b) {
        if (a.defined != b.defined) return a.defined;  // those without a value take no room
        return a.value > b.value;
    });
    recs.erase(std::find_if(recs.begin(), recs.end(), [](const tpositierec& r) { return !r.defined; }), recs.end());

    // Downward pass: no box may start above the total height of those before it. Three boxes of 20
    // get lowest tops 0, 20 and 40.
    int B = 0;
    for (auto& r : recs) {
        r.lowesttop = B;
        r.top = std::max(r.top, B);
        B += r.height;
    }
    // Upward pass from the bottom: with bottom at 100 the same boxes get highest tops 40, 60 and
    // 80. What remains in B, here 40, is the free room. If none remains, every box ends on its
    // highest top and the stack is already tight.
    B = bottom;
    for (size_t k = recs.size(); k-- > 0;) {
        tpositierec& r = recs[k];
        r.highesttop = B - r.height;
        r.top = std::min(r.top, r.highesttop);
        B -= r.height;
    }
    if (B > 0) {
        // Neighbours that overlap each give way by half. Tops 30 and 40 with height 20 overlap by
        // 10 and become 25 and 45. If the upper box can rise only 3, the lower one takes the other
        // 7, giving 27 and 47. Moving one pair can disturb the next, hence the repeats; after
        // three passes some overlap may remain.
        for (int pass = 0; pass < 3; ++pass) {
            bool overlap = false;
            for (size_t k = 0; k + 1 < recs.size(); ++k) {
                int o = (recs[k].top + recs[k].height - recs[k + 1].top) / 2;
                if (o <= 0) continue;
                overlap = true;
                const int room = recs[k].top - recs[k].lowesttop;
                if (room < o) {
                    recs[k].top -= room;
                    o = 2 * o - room;
                } else {
                    recs[k].top -= o;
                }
                recs[k + 1].top += o;
            }
            if (!overlap) break;
        }
    }
    return recs;
}

void tgraphtrace::DrawAll(tpaintbox& box, int column)
{
    shown.clear();
    int L = 0, W = 0;
    const std::vector<tpositierec> recs = LayoutAll(column, box.Width(), box.Height(), L, W);
    if (recs.empty()) return;
    const int G = p_.gap, R = p_.margin, l = p_.lineheight;
    const bool right = L == column - G;
    TRect region = Rect(L, recs.front().top, L + W, recs.front().top + recs.front().height);
    // The dots are included because they can lie outside the boxes, and in different columns for
    // formulas on whole numbers.
    for (const auto& r : recs) {
        region = Union(region, Rect(L, r.top, L + W, r.top + r.height));
        region = Union(region, Rect(r.column - R - 1, r.row - R - 1, r.column + R + 2, r.row + R + 2));
    }
    Compose(box, region);
    if (!hassaved_) return;
    tboxpainter paint(p_.readoutstrip, saved_, p_.font);
    for (const auto& r : recs) {
        paint.Dot(r.column, r.row, R);
        const int linerow = r.top + r.height / 4 + 2;
        const TRect b = right ? Rect(L + l, r.top, L + W, r.top + r.height)
                              : Rect(L, r.top, L + W - l, r.top + r.height - 4);
        paint.Box(b, Point(r.column, r.row), Point(right ? L + l : L + W - l, linerow), right ? L + l + 2 : L + 2,
                  r.top + 2, r.label, r.lines, r.top + 4, l);
        shown.push_back({r.label, r.lines, b, Point(r.column, r.row)});
    }
    box.DrawPicture(saved_.Left, saved_.Top, paint.picture.Image());
    // These boxes go when the graph picture is painted again, not from the strip.
    hassaved_ = false;
}

// ------------------------------------------------------------------------------- curve trace

tcurvepoint CurvePointAt(const tkromme& k, extended t)
{
    tcurvepoint p;
    p.t = t;
    // Everything starts as unset, so a missing formula or a failed evaluation shows up as such and
    // not as zero.
    p.x = p.y = p.dxdt = p.dydt = p.dydx = UnsetValue;
    if (!k.xformula || !k.yformula) return p;
    constexpr extended h = 1e-5L;
    auto derivative = [&](const tfunctie& f, extended& value) {
        bool ok = false, ok1 = false, ok2 = false;
        const extended v = EvaluateFunctie(f, ok, t);
        value = ok ? v : UnsetValue;
        const extended a = EvaluateFunctie(f, ok1, t + h);
        const extended b = EvaluateFunctie(f, ok2, t - h);
        // A central difference: for t*t at t = 3 it gives 0.00012 / 0.00002 = 6. Both neighbours
        // must be defined, so sqrt(t) at 0 has a value but no derivative.
        return ok && ok1 && ok2 ? (a - b) / (2 * h) : UnsetValue;
    };
    p.dxdt = derivative(*k.xformula, p.x);
    p.dydt = derivative(*k.yformula, p.y);
    // Where x hardly changes with t the tangent is vertical or undetermined, so dydx stays unset
    // instead of becoming a huge quotient.
    if (p.dxdt != UnsetValue && p.dydt != UnsetValue && std::fabs(p.dxdt) > 1e-10L) p.dydx = p.dydt / p.dxdt;
    return p;
}

std::string CurveTableText(extended value)
{
    // Tested before formatting, since UnsetValue is an ordinary number to the formatter and would
    // be written out as one.
    if (value == UnsetValue) return "****";
    std::string text;
    FormatNumber(-1, text, value);
    return text;
}

}  // namespace graphing
