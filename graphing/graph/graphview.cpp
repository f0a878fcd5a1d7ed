/*
 * Keeps the view rectangle of the graph window and the operations that change it, together with
 * the program-wide pointers to the active graph. Each view command works on a copied or freshly
 * computed rectangle; scroll positions are offsets from a separate base, so a command that calls
 * Rebase makes its result the new zero of both bars. Pixel positions enter through a
 * tpixelmapping, whose values are logarithms on a logarithmic axis. The functions at the end
 * choose the active formula or curve and clear the global pointers, which must happen while the
 * graphs still exist.
 */
#include "graphing/graph/graphview.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/messages.h"
#include "platform/rtl/rtl.h"

namespace graphing {

// MakeActiveGraph sets at most one of activeCurve and activeFunction and clears the other; these
// pointers do not own the graph.
tkromme* activeCurve = nullptr;
int activeIndex = -1;
// Survives a switch to a formula or to no graph at all, so it can differ from activeCurve.
tkromme* lastActiveCurve = nullptr;
tfunctie* incrementsFunction = nullptr;
tfunctie* tracedFunction = nullptr;
int lastAddedIndex = -1;
bool animationRunning = false;
bool highPrecision = false;
int printScaleX = 0, printScaleY = 0;

// The exact equality test catches an empty y range, which would make every later division by the
// height impossible.
void tgraphview::origineel(const t_assen& axes)
{
    view.xmin = axes.xmin;
    view.xmax = axes.xmax;
    if (axes.ymin == axes.ymax) {
        view.ymin = axes.xmin;
        view.ymax = axes.xmax;
    } else {
        view.ymin = axes.ymin;
        view.ymax = axes.ymax;
    }
    Rebase();
}

void tgraphview::Rebase()
{
    base = view;
    scrollx = scrolly = 0;
}

void tgraphview::ScrollHorizontal(int p)
{
    scrollx = p;
    // Computed from the base, not from the current view, so repeated calls do not add up. With
    // base -5 .. 5 and p = 10 the shift is 10 * 3 * 10 / 200 = 1.5, giving -3.5 .. 6.5.
    const extended shift = p * 3 * (base.xmax - base.xmin) / 200;
    view.xmin = base.xmin + shift;
    view.xmax = base.xmax + shift;
}

void tgraphview::ScrollVertical(int p)
{
    scrolly = p;
    const extended shift = p * 3 * (base.ymax - base.ymin) / 200;
    view.ymin = base.ymin - shift;
    view.ymax = base.ymax - shift;
}

namespace {

// Each axis becomes m - k w .. m + k w around its centre m, w its width.
void ScaleAroundCentre(tviewrect& v, extended k)
{
    auto scale = [k](extended& lo, extended& hi) {
        // With lo = -5 and hi = 5, k = 0.25 gives half = 2.5 and so -2.5 .. 2.5, while k = 1 gives
        // -10 .. 10. Both values are taken before lo is overwritten.
        const extended m = (lo + hi) / 2, half = (hi - lo) * k;
        lo = m - half;
        hi = m + half;
    };
    scale(v.xmin, v.xmax);
    scale(v.ymin, v.ymax);
}

}  // namespace

bool tgraphview::ZoomIn()
{
    // The limit is tested on the view before halving, so an accepted zoom may still end slightly
    // below 1e-10.
    if (std::fabs(view.xmax - view.xmin) < 1e-10L || std::fabs(view.ymax - view.ymin) < 1e-10L) {
        ShowMessageKind(AreaTooSmallMessage, common::mtWarning, common::mbOK);
        return false;
    }
    ScaleAroundCentre(view, 0.25L);
    Rebase();
    return true;
}

bool tgraphview::ZoomOut()
{
    // The sum of the end magnitudes is tested, not the width: a narrow view near 6e9 is refused
    // too, because its ends add up to about 1.2e10.
    if (std::fabs(view.xmin) + std::fabs(view.xmax) > 1e10L || std::fabs(view.ymin) + std::fabs(view.ymax) > 1e10L) {
        ShowMessageKind(AreaTooLargeMessage, common::mtWarning, common::mbOK);
        return false;
    }
    ScaleAroundCentre(view, 1);
    Rebase();
    return true;
}

extended ValueAtColumn(const tpixelmapping& m, int column) { return column * m.xunitsperpixel + m.xatcolumn0; }
extended ValueAtRow(const tpixelmapping& m, int row) { return row * m.yunitsperpixel + m.yatrow0; }

bool tgraphview::ZoomToRect(const tpixelmapping& m, int x1, int y1, int x2, int y2)
{
    extended xlo = ValueAtColumn(m, std::min(x1, x2)), xhi = ValueAtColumn(m, std::max(x1, x2));
    // The larger row gives the lower value, since rows count downwards while y grows upwards. The
    // corners may therefore come in any order.
    extended ylo = ValueAtRow(m, std::max(y1, y2)), yhi = ValueAtRow(m, std::min(y1, y2));
    // Tested before the exponentials, so on a logarithmic axis the limit applies to the difference
    // of the logarithms.
    if (std::fabs(xhi - xlo) < 1e-10L || std::fabs(yhi - ylo) < 1e-10L) {
        ShowMessageKind(ChooseLargerMessage, common::mtWarning, common::mbOK);
        return false;
    }
    if (m.xlog) {
        xlo = std::exp(xlo);
        xhi = std::exp(xhi);
    }
    if (m.ylog) {
        ylo = std::exp(ylo);
        yhi = std::exp(yhi);
    }
    view = {xlo, xhi, ylo, yhi};
    Rebase();
    return true;
}

bool tgraphview::ZoomToBand(const tpixelmapping& m, int w, int h, int x1, int y1, int x2, int y2, bool out)
{
    // One short side is enough to replace both sides of the band. For w = 400 the columns become
    // 100 and 300.
    if (std::abs(x2 - x1) <= 10 || std::abs(y2 - y1) <= 10) {
        x1 = w / 4;
        y1 = h / 4;
        x2 = 3 * w / 4;
        y2 = 3 * h / 4;
    }
    extended a = ValueAtColumn(m, std::min(x1, x2)), b = ValueAtColumn(m, std::max(x1, x2));
    extended c = ValueAtRow(m, std::max(y1, y2)), d = ValueAtRow(m, std::min(y1, y2));
    if (out) {
        // The old view is mapped linearly so that it fills the band. With view -5 .. 5 and band
        // -2.5 .. 2.5, fx = 10 / 5 = 2, a = -5 + 2 * (-5 + 2.5) = -10 and b = -5 + 2 * (5 + 2.5) =
        // 10.
        const tviewrect o = view;
        const extended fx = (o.xmax - o.xmin) / (b - a), fy = (o.ymax - o.ymin) / (d - c);
        // a and c are overwritten before b and d are computed, which still need the band's old
        // lower ends.
        const extended a0 = a, c0 = c;
        a = o.xmin + fx * (o.xmin - a0);
        b = o.xmin + fx * (o.xmax - a0);
        c = o.ymin + fy * (o.ymin - c0);
        d = o.ymin + fy * (o.ymax - c0);
    }
    if (std::fabs(a - b) < 1e-10L || std::fabs(c - d) < 1e-10L) {
        ShowMessageKind(AreaTooSmallMessage, common::mtWarning, common::mbOK);
        return false;
    }
    if (std::fabs(a) + std::fabs(b) > 1e10L || std::fabs(c) + std::fabs(d) > 1e10L) {
        ShowMessageKind(AreaTooLargeMessage, common::mtWarning, common::mbOK);
        return false;
    }
    view = {a, b, c, d};
    return true;
}

// Leaves x and the base alone, unlike Square. For 400 x 200 pixels, equal dx and dy and x -5 .. 5,
// d = 0.5 * 200 * 10 / 400 = 2.5.
void tgraphview::SquareVertical(int w, int h, double dx, double dy)
{
    const extended c = (view.ymin + view.ymax) / 2;
    const extended d = extended(dx / dy) / 2 * h * (view.xmax - view.xmin) / w;
    view.ymin = c - d;
    view.ymax = c + d;
}

void tgraphview::Square(int w, int h, double dx, double dy)
{
    const extended W = w, Hp = h;
    // Pixels per x unit; lo and hi are the y range that would match this scale. A lower end of
    // exactly 0 is kept at 0 instead of centring the range.
    const extended f = W / (view.xmax - view.xmin);
    extended lo, hi;
    if (view.ymin != 0) {
        const extended mid = (view.ymin + view.ymax) / 2, half = extended(dx / dy) / 2 * Hp / f;
        lo = mid - half;
        hi = mid + half;
    } else {
        lo = 0;
        hi = extended(dx / dy) * Hp / f;
    }
    // The matching y range would cut off the top. For 400 x 200 pixels, equal dx and dy and -5 ..
    // 5 on both axes, hi is 2.5, so g = 200 / 10 = 20 and x becomes -10 .. 10.
    if (view.ymax > hi) {
        // The y range stays; x widens instead.
        const extended g = Hp / (view.ymax - view.ymin);
        if (view.xmin != 0) {
            const extended mid = (view.xmin + view.xmax) / 2, half = extended(dy / dx) / 2 * W / g;
            view.xmin = mid - half;
            view.xmax = mid + half;
        } else {
            view.xmax = extended(dy / dx) * W / g;
        }
    } else {
        view.ymin = lo;
        view.ymax = hi;
    }
    Rebase();
}

namespace {

// A value moved by a number of units, in logarithms on a logarithmic axis (a value that is not
// positive there stays).
extended Moved(extended v, extended units, bool logarithmic)
{
    if (!logarithmic)
        return v + units;
    if (v <= 0)
        return v;
    // Adding to the logarithm multiplies the value: v = 10 moved by ln 10 becomes 100.
    return std::exp(std::log(v) + units);
}

}  // namespace

void tgraphview::Drag(const tpixelmapping& m, int dx, int dy)
{
    // Negated because the view moves against the mouse, so that the picture follows it. The base
    // is untouched, so the next scroll call starts from the base and drops the drag.
    const extended ux = -(dx * m.xunitsperpixel), uy = -(dy * m.yunitsperpixel);
    view.xmin = Moved(view.xmin, ux, m.xlog);
    view.xmax = Moved(view.xmax, ux, m.xlog);
    view.ymin = Moved(view.ymin, uy, m.ylog);
    view.ymax = Moved(view.ymax, uy, m.ylog);
}

// With high = 100 and low = -3, low becomes 2; a positive low is kept.
void tgraphview::CheckLogarithmic(bool& on, extended& low, extended high)
{
    if (!on)
        return;
    if (high <= 0)
        on = false;
    else if (low <= 0)
        low = high / 50;
}

namespace {

void StoreScreenFractions(ttextbox& box, int width, int height)
{
    // At least 1, so that a picture without size does not divide by zero.
    const extended w = std::max(width, 1), h = std::max(height, 1);
    // Ten-thousandths of the picture size, with the sign of x reversed: pixelx 100 of 400 gives
    // -2500, pixely 50 of 200 gives 2500. AddTextBox stores plain pixels in the same fields.
    box.screenx = -int32_t(rtl::Round(extended(box.pixelx) / w * 10000));
    box.screeny = int32_t(rtl::Round(extended(box.pixely) / h * 10000));
}

}  // namespace

void DragTextBox(ttextbox& box, const tpixelmapping& m, int dx, int dy, int width, int height)
{
    box.pixelx += dx;
    box.pixely += dy;
    // Must follow the pixel update, from which the fractions are computed. The axis position moves
    // as well, with the mouse and so without the minus sign of Drag.
    StoreScreenFractions(box, width, height);
    box.x = Moved(box.x, dx * m.xunitsperpixel, m.xlog);
    box.y = Moved(box.y, dy * m.yunitsperpixel, m.ylog);
}

void SwitchTextBoxPlace(ttextbox& box, const tpixelmapping& m, int width, int height)
{
    if (!box.onscreen) {
        box.onscreen = true;
        return;
    }
    box.onscreen = false;
    // The axis position is taken from the current pixel position; going the other way only sets
    // the flag.
    box.x = ValueAtColumn(m, box.pixelx);
    box.y = ValueAtRow(m, box.pixely);
    if (m.xlog)
        box.x = std::exp(box.x);
    if (m.ylog)
        box.y = std::exp(box.y);
    StoreScreenFractions(box, width, height);
}

ttextbox& AddTextBox(tfunctielijst& d, std::vector<std::string> lines, int x, int y, const tboxfont& font)
{
    auto box = std::make_unique<ttextbox>();
    box->lines = std::move(lines);
    box->font = font;
    box->transparent = false;
    box->backcolour = 0xFFFFFF;
    box->onscreen = true;
    box->alignment = 1;
    box->framecolour = 0;
    box->framewidth = 1;
    box->screenx = x;
    box->screeny = y;
    box->pixelx = x;
    box->pixely = y;
    if (!d.textboxes)
        d.textboxes.emplace();
    d.textboxes->push_back(std::move(box));
    // The list holds pointers, so the reference survives later additions, until the box is
    // deleted.
    return *d.textboxes->back();
}

bool DeleteTextBox(tfunctielijst& d, const ttextbox* box)
{
    if (!d.textboxes || !box)
        return false;
    auto& list = *d.textboxes;
    // Matched by address, not by contents; after a successful delete the caller's pointer is no
    // longer valid.
    auto it = std::find_if(list.begin(), list.end(), [box](const auto& b) { return b.get() == box; });
    if (it == list.end())
        return false;
    list.erase(it);
    if (list.empty())
        d.textboxes.reset();
    return true;
}

bool ReadBorderWidth(const std::string& text, int32_t& width)
{
    int32_t v = 0;
    if (!rtl::TryStrToInt(text, v) || v < 0)
        return false;
    width = v;
    return true;
}

}  // namespace graphing

#include "graphing/graph/calculusdocument.h"

namespace graphing {

tcommandstates CommandStates(tfunctielijst& d)
{
    tcommandstates s;
    s.curves = CountFormulaCurves(d);
    s.edit = d.Count() > 0;
    s.tables = s.curves > 0;
    s.sumdifference = s.curves > 1;
    s.convertfit = CountTables(d) >= 1;
    s.trace = HasShownFormula(d);
    return s;
}

// Call this before the item releases its formula or curve, because the comparison needs their
// addresses. activeIndex is left as it is.
void ForgetGraph(const tgraphitem& item)
{
    for (tfunctie** p : {&activeFunction, &incrementsFunction, &tracedFunction})
        if (*p && *p == item.formula.get()) *p = nullptr;
    for (tkromme** p : {&activeCurve, &lastActiveCurve})
        if (*p && *p == item.curve.get()) *p = nullptr;
}

void ForgetGraphsOf(const tfunctielijst& d)
{
    for (const tgraphitem& item : d.items) ForgetGraph(item);
    if (!activeFunction && !activeCurve) activeIndex = -1;
}

void MakeActiveGraph(const tfunctielijst* d, int index)
{
    // On an empty document -2 stays negative and ends in the branch that clears the active graph.
    if (index == -2 && d && d->Count() > 0) {
        index = 0;
        for (int i = 0; i < d->Count(); ++i) {
            const bool shown = d->Formula(i) ? d->Formula(i)->visible : d->Curve(i) && d->Curve(i)->shown;
            if (shown) {
                index = i;
                break;
            }
        }
    }
    if (!d || index < 0 || index >= d->Count()) {
        activeFunction = nullptr;
        activeCurve = nullptr;
        activeIndex = -1;
        return;
    }
    activeIndex = index;
    if (tfunctie* f = d->Formula(index)) {
        activeFunction = f;
        activeCurve = nullptr;
    } else {
        // Null for an item that has neither formula nor curve; activeIndex still points at that
        // item, and lastActiveCurve becomes null too.
        activeCurve = d->Curve(index);
        lastActiveCurve = activeCurve;
        activeFunction = nullptr;
    }
}

}  // namespace graphing
