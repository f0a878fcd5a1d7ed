/*
 * Paints the two graphs of the duopoly and turns pointer positions back into model values. Each
 * drawing lays out its axes, derives the scales from them, paints, and leaves scales, handles and
 * arrow rectangles in the shared tcournotviews. The hit tests and the Dragged functions read that
 * record instead of computing the layout again, so they describe the picture as last drawn. The
 * model is only read here: a drag yields a proposed value, and the caller has to store it and draw
 * again.
 */
#include "stats/modules/experiments/cournotdraw.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"

namespace stats {

using canvas::TPoint;
using canvas::TRect;
using canvas::tcanvas;

namespace {

// Far beyond any screen, so that a pixel always fits an int and a dragged end of the demand line
// keeps the model's integer steps small.
constexpr extended PixelLimit = 1e6L;
constexpr int32_t DragLimit = 1000000;

void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The brush is cleared so that the letters leave the lines behind them visible, and set back to
// solid for the shapes that follow. The font keeps the new colour.
void Text(tcanvas& c, int x, int y, const std::string& text, canvas::TColor colour) {
    c.Brush.Style = canvas::bsClear;
    c.Font.Color = colour;
    c.TextOut(x, y, text);
    c.Brush.Style = canvas::bsSolid;
}

void Square(tcanvas& c, TPoint p) {
    c.Pen.Color = canvas::clBlack;
    c.Brush.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;
    c.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
}

void Dot(tcanvas& c, int x, int y, canvas::TColor colour) {
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Ellipse(x - 5, y - 5, x + 5, y + 5);
}

// The canvas keeps its pen between drawings, so the default pen is restored along with the white
// ground.
void Blank(tcanvas& c) {
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    c.Pen = canvas::tpen{};
}

void FixedAxis(t_as& axis, bool horizontal, extended maximum, int32_t steps) {
    axis.minimum = 0;
    axis.maximum = maximum;
    axis.tickcount = steps;
    axis.fixedticks = true;
    axis.horizontal = horizontal;
}

// Firm 1's arrow points up at the horizontal axis, the signs for less and more production on
// its left and right.
void DrawArrow1(const tcournot& m, tcournotviews& v, tcanvas& c, const tcournotdrawtexts& t) {
    // Reads xscale and the horizontal axis, so DrawProduction must have set both for this picture
    // first.
    const int px = v.xscale.Pixel(m.x), ay = v.productionaxes.horizontalaxis.y1;
    const std::array<TPoint, 7> arrow{TPoint{px - 5, ay + 30}, TPoint{px + 5, ay + 30}, TPoint{px + 5, ay + 15},
                                      TPoint{px + 10, ay + 15}, TPoint{px, ay + 5},      TPoint{px - 10, ay + 15},
                                      TPoint{px - 5, ay + 15}};
    c.Pen.Color = canvas::clBlue;
    c.Brush.Color = canvas::clBlue;
    c.Brush.Style = canvas::bsSolid;
    c.Polygon(arrow);
    // Enlarged before the sign is measured, since its width decides where it must start to end 6
    // pixels left of the arrow's centre. The same amount is taken off again below, which gives the
    // caller its font back.
    c.Font.Size += t.enlarge;
    const std::string less = TendencySign(m.xminus), more = TendencySign(m.xplus);
    Text(c, px - 6 - c.TextWidth(less), ay + 20, less, canvas::clBlue);
    Text(c, px + 8, ay + 20, more, canvas::clBlue);
    c.Font.Size -= t.enlarge;
    // Reaches 5 pixels further to each side than the arrowhead, which makes the arrow easier to
    // grab.
    v.arrow1 = TRect{px - 15, ay + 5, px + 15, ay + 30};
}

// Firm 2's arrow points right at the vertical axis, the sign for less production below it and
// for more above it.
void DrawArrow2(const tcournot& m, tcournotviews& v, tcanvas& c, const tcournotdrawtexts& t) {
    const int ax = v.productionaxes.verticalaxis.x1, py = v.yscale.Pixel(m.y);
    const std::array<TPoint, 7> arrow{TPoint{ax - 30, py - 5}, TPoint{ax - 30, py + 5}, TPoint{ax - 15, py + 5},
                                      TPoint{ax - 15, py + 10}, TPoint{ax - 5, py},      TPoint{ax - 15, py - 10},
                                      TPoint{ax - 15, py - 5}};
    c.Pen.Color = canvas::clRed;
    c.Brush.Color = canvas::clRed;
    c.Brush.Style = canvas::bsSolid;
    c.Polygon(arrow);
    c.Font.Size += t.enlarge;
    Text(c, ax - 30, py + 6, TendencySign(m.yminus), canvas::clRed);
    Text(c, ax - 30, py - c.TextHeight("h") - 6, TendencySign(m.yplus), canvas::clRed);
    c.Font.Size -= t.enlarge;
    v.arrow2 = TRect{ax - 30, py - 15, ax - 5, py + 15};
}

// Left and top edges count as inside, right and bottom edges do not: with Left 185 and Right 215,
// x may be 185 to 214.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

}  // namespace

// Clamped before rounding, because a steep or distant line end could otherwise exceed an int.
// Values outside the axis are not refused; they land beyond its ends.
int tcournotscale::Pixel(extended v) const {
    return int(rtl::Round(std::clamp(v * factor + offset, -PixelLimit, PixelLimit)));
}

// Solves pixel = value * factor + offset for both ends, then inverts it. For 0 to 60 over pixels
// 100 to 700 the factor is 10 and the offset 100, so 15 lies at pixel 250; back, 250 * 0.1 - 10 =
// 15. Both ranges must have a length, or a division by zero follows.
tcournotscale HorizontalScale(extended minimum, extended maximum, int left, int right) {
    tcournotscale s;
    s.factor = extended(right - left) / (maximum - minimum);
    s.offset = left - s.factor * minimum;
    s.inversefactor = 1 / s.factor;
    s.inverseoffset = minimum - left * s.inversefactor;
    return s;
}

// The factor is negative because pixels count downwards. For 0 to 30 over pixels 20 to 320 it is
// -10 with offset 320, so 15 lies at 170; back, 170 * -0.1 + 32 = 15.
tcournotscale VerticalScale(extended minimum, extended maximum, int top, int bottom) {
    tcournotscale s;
    s.factor = -extended(bottom - top) / (maximum - minimum);
    s.offset = bottom - s.factor * minimum;
    s.inversefactor = 1 / s.factor;
    s.inverseoffset = minimum - bottom * s.inversefactor;
    return s;
}

canvas::tfont CournotFont() {
    canvas::tfont f = ChartFont();
    f.SetBold(true);
    return f;
}

void DrawSupplyAndPrice(const tcournot& m, tcournotviews& v, tcanvas& c, const tcournotdrawtexts& t) {
    Blank(c);
    c.Font = CournotFont();
    const int h = c.TextHeight("h");
    const int width = c.Width(), height = c.Height();
    // Keeps a strip as wide as 23 capitals free for the formulas. It is measured here, while the
    // bold font they are written in is still selected.
    const int right = width - c.TextWidth(std::string(23, 'H'));

    t_as& price = v.supplyaxes.verticalaxis;
    FixedAxis(price, false, 30, 6);
    price.y1 = h;
    // At least one pixel long, however small the window, so that VerticalScale never gets an empty
    // range.
    price.y2 = std::max(price.y1 + 1, height - 3 * h);
    // The axis labels use the plain font, and their measured width decides how far right the axis
    // starts; font and axis range must therefore be set before measuring.
    c.Font = ChartFont();
    price.x1 = price.x2 = MeasureAxisText(price, c) + 20;
    t_as& quantity = v.supplyaxes.horizontalaxis;
    FixedAxis(quantity, true, 60, 6);
    quantity.x1 = price.x1;
    quantity.x2 = std::max(quantity.x1 + 1, right);
    quantity.y1 = quantity.y2 = price.y2;
    DrawAxisText(price, c, true, true, t.priceaxis);
    DrawAxisText(quantity, c, true, true, t.quantityaxis);
    v.price = VerticalScale(price.minimum, price.maximum, price.y1, price.y2);
    v.quantity = HorizontalScale(quantity.minimum, quantity.maximum, quantity.x1, quantity.x2);

    // The axes stay at 30 and 60 whatever the model holds, so an A of 40 puts its handle above the
    // top of the axis.
    v.pricehandle = TPoint{price.x1, v.price.Pixel(m.A)};
    v.quantityhandle = TPoint{v.quantity.Pixel(m.Q0), quantity.y1};
    c.Pen = canvas::tpen{};
    Line(c, v.pricehandle.X, v.pricehandle.Y, v.quantityhandle.X, v.quantityhandle.Y);
    Square(c, v.pricehandle);
    Square(c, v.quantityhandle);

    c.Font = CournotFont();
    Text(c, quantity.x2 + 10, h, m.PriceFormula(), canvas::clBlack);
    const std::string decimal = m.PriceFormulaDecimal();
    if (!decimal.empty()) Text(c, quantity.x2 + 10, 4 * h, decimal, canvas::clBlack);
    v.supplydrawn = true;
}

void DrawProduction(const tcournot& m, tcournotviews& v, bool equilibriumpoints, tcanvas& c,
                    const tcournotdrawtexts& t) {
    // Stored first: both scales below depend on it, and DraggedX and DraggedY use it as their
    // upper bound.
    v.M = m.ProductionAxisMaximum();
    Blank(c);
    c.Font = CournotFont();
    const int h = c.TextHeight("h");
    const int width = c.Width(), height = c.Height();

    t_as& vertical = v.productionaxes.verticalaxis;
    FixedAxis(vertical, false, v.M, 5);
    vertical.y1 = 3 * h;
    vertical.y2 = std::max(vertical.y1 + 1, height - 3 * h);
    vertical.x1 = vertical.x2 = 60;
    t_as& horizontal = v.productionaxes.horizontalaxis;
    FixedAxis(horizontal, true, v.M, 5);
    horizontal.x1 = 60;
    horizontal.x2 = std::max(61, width - 60);
    horizontal.y1 = horizontal.y2 = vertical.y2;
    v.xscale = HorizontalScale(0, v.M, horizontal.x1, horizontal.x2);
    v.yscale = VerticalScale(0, v.M, vertical.y1, vertical.y2);

    c.Pen = canvas::tpen{};
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(horizontal.x1, vertical.y1, horizontal.x2, vertical.y2 + 1);
    c.Brush.Style = canvas::bsSolid;
    DrawAxisText(vertical, c, true, true, t.yaxis);
    DrawAxisText(horizontal, c, true, true, t.xaxis);
    c.Font = CournotFont();

    DrawArrow1(m, v, c, t);
    DrawArrow2(m, v, c, t);

    const int px = v.xscale.Pixel(m.x), py = v.yscale.Pixel(m.y);
    const int ax = vertical.x1, ay = horizontal.y1;
    // The arrows left a coloured pen. The corner line goes up from x on the horizontal axis, then
    // left to y on the vertical one.
    c.Pen = canvas::tpen{};
    c.MoveTo(px, ay);
    c.LineTo(px, py);
    c.LineTo(ax, py);

    // The block of text is placed around the middle of the axis: price and firm 1 above it, firm 2
    // below.
    const int tx = 60 + 7 * h, middle = (vertical.y1 + vertical.y2) / 2, ty = middle - 5 * h;
    // Tested before the signs, so x = -1 with y = 20 and Q0 = 15 gets this warning and not the one
    // about negative production. A sum of exactly Q0 passes and shows a price of 0.
    if (m.TooLarge()) {
        c.Font.Size += t.enlarge;
        Text(c, tx, ty, rtl::Format(t.toolarge, {m.x + m.y}), canvas::clRed);
        c.Font.Size -= t.enlarge;
    } else if (m.x >= 0 && m.y >= 0) {
        Text(c, tx, ty, t.price + rtl::Format("%.3f", {m.P}), canvas::clBlack);
        Text(c, tx, ty + 2 * h, t.xis + rtl::Format("%.3f", {m.x}), canvas::clBlue);
        Text(c, tx, ty + 3 * h, rtl::Format(t.profit1, {m.profit1}), canvas::clBlue);
        Text(c, tx, middle + h, t.yis + rtl::Format("%.3f", {m.y}), canvas::clRed);
        Text(c, tx, middle + 2 * h, rtl::Format(t.profit2, {m.profit2}), canvas::clRed);
        c.Pen = canvas::tpen{};
        Line(c, ax, v.yscale.Pixel(m.firm2y), v.xscale.Pixel(m.firm2x), ay);
        Line(c, ax, v.yscale.Pixel(m.firm1y), v.xscale.Pixel(m.firm1x), ay);
    } else {
        Text(c, tx, ty, t.negative, canvas::clRed);
    }

    // The equilibrium is marked by one dot on each axis, not at the crossing of the lines. The
    // dots also appear when a warning has replaced the profits.
    if (equilibriumpoints) {
        Dot(c, ax, v.yscale.Pixel(m.ystar), canvas::clRed);
        Dot(c, v.xscale.Pixel(m.xstar), ay, canvas::clBlue);
    }
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{};
    v.productiondrawn = true;
}

// Until the first drawing the handle has no real position, hence the test of the flag. Both
// handles take a square of 19 by 19 pixels.
bool OnQuantityHandle(const tcournotviews& v, int x, int y) {
    return v.supplydrawn && std::abs(x - v.quantityhandle.X) < 10 && std::abs(y - v.quantityhandle.Y) < 10;
}

bool OnPriceHandle(const tcournotviews& v, int x, int y) {
    return v.supplydrawn && std::abs(y - v.pricehandle.Y) <= 9 && std::abs(x - v.pricehandle.X) < 10;
}

bool OnArrow1(const tcournotviews& v, int x, int y) { return v.productiondrawn && Inside(v.arrow1, x, y); }
bool OnArrow2(const tcournotviews& v, int x, int y) { return v.productiondrawn && Inside(v.arrow2, x, y); }

// Leaves value untouched when it returns false. With 0 to 60 over pixels 100 to 700 and Q0 = 15, x
// = 253 means 15.3, rounds to 15 and is no change; x = 256 means 15.6 and gives 16.
bool DraggedQ0(const tcournot& m, const tcournotviews& v, int x, int32_t& value) {
    const int64_t q = rtl::Round(std::clamp(v.quantity.Value(x), extended(-DragLimit), extended(DragLimit)));
    // Zero must be refused because the model divides by Q0.
    if (q == m.Q0 || q <= 0) return false;
    value = int32_t(q);
    return true;
}

// The end of the axis is no limit: with 0 to 30 over pixels 20 to 320, a pointer at y = -80 gives
// a price of 40.
bool DraggedA(const tcournot& m, const tcournotviews& v, int y, int32_t& value) {
    const int64_t a = rtl::Round(std::clamp(v.price.Value(y), extended(-DragLimit), extended(DragLimit)));
    if (a == m.A || a <= 0) return false;
    value = int32_t(a);
    return true;
}

// Not rounded, so x takes whatever fraction the pixel stands for. A pointer beyond either end is
// refused, not moved to the end, so the production stays at the last value taken.
bool DraggedX(const tcournot& m, const tcournotviews& v, int x, extended& value) {
    const extended nx = v.xscale.Value(x);
    if (nx == m.x || nx < 0 || nx >= v.M) return false;
    value = nx;
    return true;
}

// The scale's inverse factor is negative, so moving up raises y, and a pointer below the axis
// gives a negative value and is refused.
bool DraggedY(const tcournot& m, const tcournotviews& v, int y, extended& value) {
    const extended ny = v.yscale.Value(y);
    if (ny == m.y || ny < 0 || ny >= v.M) return false;
    value = ny;
    return true;
}

}  // namespace stats
