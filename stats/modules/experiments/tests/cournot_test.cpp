// The duopoly model: defaults, exact fractions, tendencies, equilibrium and best responses, the
// demand line's guards; the derivation's lines and its markup as runs; and both pictures drawn
// into images (scales, handles, arrows, dots, the warning).
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/cournot.h"
#include "stats/modules/experiments/cournotdraw.h"

namespace stats {
namespace {

// Checks a two-firm market from its numbers up to its pictures. Changes to the inputs go through
// the setters or are followed by calculaties, which brings prices, profits, tendencies and the
// equilibrium up to date. The derivation turns that state into lines, and AddFormattedText splits
// a line with markup into styled runs. The picture tests draw first, because drawing fills the
// views with the scales and handle places that the hit and drag functions read. Signs joins the
// four tendencies as less x, more x, less y, more y.
std::string Signs(const tcournot& m) {
    return std::string(TendencySign(m.xminus)) + TendencySign(m.xplus) + TendencySign(m.yminus) +
           TendencySign(m.yplus);
}

TEST(CournotModel, DefaultsGiveTheKnownMarket) {
    tcournot m;
    EXPECT_EQ(PlainFractionText(m.b), "1");
    EXPECT_EQ(m.bvalue, 1);
    EXPECT_EQ(PlainFractionText(m.minus2b), "-2");
    // A slope of 1 is left out of the text, which is why the price formula reads "15 -  q" with
    // two blanks.
    EXPECT_EQ(m.SlopeText(), "");
    EXPECT_DOUBLE_EQ(double(m.K), -1);
    EXPECT_DOUBLE_EQ(double(m.Q), 10);
    // Both firms start at 5, so the price is 15 - 10 = 5 and each profit is 5 * 5 - 3 * 5 = 10.
    EXPECT_DOUBLE_EQ(double(m.P), 5);
    EXPECT_DOUBLE_EQ(double(m.TC1), 15);
    EXPECT_DOUBLE_EQ(double(m.profit1), 10);
    EXPECT_DOUBLE_EQ(double(m.profit2), 10);
    // Setting 12 - 2x - y and 12 - 2y - x to zero together gives x = y = 4.
    EXPECT_DOUBLE_EQ(double(m.xstar), 4);
    EXPECT_DOUBLE_EQ(double(m.ystar), 4);
    EXPECT_EQ(PlainFractionText(m.xfraction), "4");
    EXPECT_EQ(PlainFractionText(m.yfraction), "4");
    // These are the ends of the best-response lines: 12 - 2x - y = 0 meets the axes at x = 6 and y
    // = 12, and firm 2's line mirrors it.
    EXPECT_DOUBLE_EQ(double(m.firm1x), 6);
    EXPECT_DOUBLE_EQ(double(m.firm1y), 12);
    EXPECT_DOUBLE_EQ(double(m.firm2y), 6);
    EXPECT_DOUBLE_EQ(double(m.firm2x), 12);
    // Both firms produce too much: less raises the profit, more lowers it.
    EXPECT_EQ(Signs(m), "+-+-");
    EXPECT_TRUE(m.EquilibriumArrowsEnabled());
    EXPECT_EQ(m.CostLabel1(), "TC1 = 3x ");
    EXPECT_EQ(m.CostLabel2(), "TC2 = 3y ");
    EXPECT_EQ(m.ProductionAxisMaximum(), 25);
}

TEST(CournotModel, AtTheEquilibriumEveryMoveLowersTheProfit) {
    // The last pair puts the equilibrium at 20/3 and 2/3, so the signs must also hold where the
    // productions are not whole numbers.
    for (auto [c1, c2] : {std::pair{3, 3}, std::pair{3, 6}, std::pair{1, 7}}) {
        tcournot m;
        m.SetCosts(c1, c2);
        m.EquilibriumArrows();
        EXPECT_EQ(Signs(m), "----") << c1 << " " << c2;
        // Exact equality is meant: the arrows take over the computed equilibrium without rounding
        // it to a pixel or a whole number.
        EXPECT_EQ(m.x, m.xstar);
    }
    // A nearly flat demand makes the profit flat within 1e-9 at the equilibrium: "=".
    tcournot m;
    // The slope is 1/10000 here, and a firm that moves d away from its best response loses d * d /
    // 10000, which is too little to count for the step behind the signs.
    m.A = 1;
    m.Q0 = 10000;
    m.SetCosts(0, 0);
    m.EquilibriumArrows();
    EXPECT_EQ(Signs(m), "====");
}

// One market with the texts expected for it. The decimal formula is empty where the slope is a
// whole number, since the exact formula already shows it in full.
struct FractionCase {
    int A, Q0, c1, c2;
    const char *b, *minus2b, *x, *y, *formula, *decimal;
};

TEST(CournotModel, FractionsAndFormulas) {
    // In the second row the slope is 20/15 = 4/3, and the equilibrium is (20 - 3) / (3 * 4/3) =
    // 17/4. In the fifth, cost 20 exceeds the top price 15 and gives (15 - 40 + 3) / 3 = -22/3 for
    // firm 1.
    const FractionCase cases[] = {
        {15, 15, 3, 3, "1", "-2", "4", "4", "p = 15 -  q ", ""},
        {20, 15, 3, 3, "4/3", "-8/3", "17/4", "17/4", "p = 20 - 4/3 q ", "p = 20 - 1.333 q"},
        {30, 15, 3, 3, "2", "-4", "9/2", "9/2", "p = 30 - 2 q ", ""},
        {15, 15, 3, 6, "1", "-2", "5", "2", "p = 15 -  q ", ""},
        {15, 15, 20, 3, "1", "-2", "-22/3", "29/3", "p = 15 -  q ", ""},
        {15, 30, 3, 3, "1/2", "-1", "8", "8", "p = 15 - 1/2 q ", "p = 15 - 0.5 q"},
    };
    for (const FractionCase& k : cases) {
        tcournot m;
        m.A = k.A;
        m.Q0 = k.Q0;
        // SetCosts comes last because it recalculates; the two direct assignments before it do
        // not, so results read between them would be stale.
        m.SetCosts(k.c1, k.c2);
        SCOPED_TRACE(k.b);
        EXPECT_EQ(PlainFractionText(m.b), k.b);
        EXPECT_EQ(PlainFractionText(m.minus2b), k.minus2b);
        EXPECT_EQ(PlainFractionText(m.xfraction), k.x);
        EXPECT_EQ(PlainFractionText(m.yfraction), k.y);
        // The exact fraction and the floating-point equilibrium must agree, as the texts show the
        // one and the graph uses the other.
        EXPECT_NEAR(double(m.xfraction.value), double(m.xstar), 1e-12);
        EXPECT_NEAR(double(m.yfraction.value), double(m.ystar), 1e-12);
        EXPECT_EQ(m.PriceFormula(), k.formula);
        EXPECT_EQ(m.PriceFormulaDecimal(), k.decimal);
    }
    tcournot m;
    m.SetCosts(20, 3);
    EXPECT_LT(m.xstar, 0);
    // An equilibrium with a negative production cannot be shown as a position for the arrows.
    EXPECT_FALSE(m.EquilibriumArrowsEnabled());
}

TEST(CournotModel, DemandEndsStayAboveZeroAndCostsInTheirRange) {
    tcournot m;
    // The setters return true only when the value changes. Zero and negative ends are refused, as
    // the slope divides one end by the other, and setting 15 again reports no change.
    EXPECT_FALSE(m.SetA(0));
    EXPECT_FALSE(m.SetA(-3));
    EXPECT_FALSE(m.SetQ0(0));
    EXPECT_FALSE(m.SetA(15));
    EXPECT_EQ(m.A, 15);
    EXPECT_EQ(m.Q0, 15);
    // The axis has to reach beyond the demand end: 24 still fits an axis of 25, but 25 itself
    // moves it to 50.
    EXPECT_TRUE(m.SetQ0(25));
    EXPECT_EQ(m.ProductionAxisMaximum(), 50);
    EXPECT_TRUE(m.SetQ0(24));
    EXPECT_EQ(m.ProductionAxisMaximum(), 25);
    // The extreme costs keep every integer step exact.
    m.SetCosts(INT32_MAX, INT32_MIN);
    EXPECT_EQ(m.c1, CournotCostLimit);
    EXPECT_EQ(m.c2, -CournotCostLimit);
    EXPECT_TRUE(m.xfraction.exact);
    EXPECT_NEAR(double(m.xfraction.value), double(m.xstar), 1e-9);
    // Together the firms make 24.5, just past the demand end of 24, where the price would fall
    // below zero.
    m.x = 20;
    m.y = 4.5L;
    m.calculaties();
    EXPECT_TRUE(m.TooLarge());
}

// Joins the runs and drops their styles, for checks that care about the wording alone.
std::string LineText(const std::vector<ttextrun>& runs) {
    std::string s;
    for (const auto& r : runs) s += r.text;
    return s;
}

TEST(CournotDerivation, LinesAtTheDefaultsAndAfterChanges) {
    tcournot m;
    auto lines = DerivationLines(m);
    // Blank lines count too, so the indices below are fixed places in the text.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0].text, "The production of firma 1 is x");
    EXPECT_EQ(lines[2].text, "With this production the price is   p = 15 - (x + y)");
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[4].text, "The profit of firm 1 is\t (15 - (x + y)) * x- 3x");
    // The byte B2 is the raised 2 in Latin-1, a single byte here and not UTF-8. The blank after it
    // also ends the hex escape in the literal.
    EXPECT_EQ(lines[5].text, "Equals to\t 15 x - x\xB2 - xy - 3x");
    // The cost is taken into the linear term: 15x - 3x = 12x.
    EXPECT_EQ(lines[6].text, "Equals to\t -x\xB2 - xy + 12x");
    EXPECT_EQ(lines[8].text, "The profit of firm 2 is\t (15 - (x+y)) * y - 3y");
    EXPECT_EQ(lines[12].text, "Differentiation of profit of firm 1 with respect to x is   -2x - y + 12");
    EXPECT_EQ(lines[13].text, "Differentiation of profit of firm 2 with respect to y is   -2y - x + 12");
    EXPECT_EQ(lines[16].text, "   -2x - y + 12 =0");
    EXPECT_FALSE(lines[19].markup);
    EXPECT_EQ(lines[20].text, "   x{\\sub nash}= 4");
    const auto x = AddFormattedText(lines[20].text);
    EXPECT_EQ(x, (std::vector<ttextrun>{{"   x", 0}, {"nash", DerivationSubscriptStyle}, {"= 4", 0}}));

    // Dragging the productions leaves the text alone.
    m.x = 1;
    m.y = 2;
    m.calculaties();
    // The lines depend on demand and costs only, so new productions must not change them.
    EXPECT_EQ(DerivationLines(m)[21].text, lines[21].text);

    m.A = 20;
    m.calculaties();
    lines = DerivationLines(m);
    // The slope is now 20/15 = 4/3, its double 8/3, and the constant 20 - 3 = 17.
    EXPECT_EQ(lines[16].text, "   -8/3x - 4/3y + 17 =0");
    EXPECT_EQ(lines[2].text, "With this production the price is   p = 20 - 4/3(x + y)");

    m.A = 15;
    m.SetCosts(3, 6);
    lines = DerivationLines(m);
    EXPECT_EQ(LineText(AddFormattedText(lines[20].text)), "   xnash= 5");
    EXPECT_EQ(LineText(AddFormattedText(lines[21].text)), "   ynash= 2");

    m.SetCosts(20, 3);
    lines = DerivationLines(m);
    EXPECT_EQ(lines[6].text, "Equals to\t -x\xB2 - xy + -5x");
}

TEST(CournotDerivation, MarkupBecomesRuns) {
    using R = std::vector<ttextrun>;
    // Style 0 is ordinary text, 2 lowered and 3 raised. Text before a mark becomes a run even when
    // it is empty, but nothing is added after a mark that ends the line. An empty line still gives
    // one empty run.
    const std::pair<std::string, R> cases[] = {
        {"", R{{"", 0}}},
        {"plain", R{{"plain", 0}}},
        {"{\\sub a}b", R{{"", 0}, {"a", 2}, {"b", 0}}},
        {"x{\\sup 2} + y{\\sup 2}", R{{"x", 0}, {"2", 3}, {" + y", 0}, {"2", 3}}},
        // an unknown mark is dropped, its text stays ordinary
        {"a{\\bold b}c", R{{"abold b}c", 0}}},
        // no closing brace: to the end
        {"a{\\sub bc", R{{"a", 0}, {"bc", 2}}},
        // "sup" without its blank loses one more character, as the markup is read
        {"a{\\supxy}z", R{{"a", 0}, {"y", 3}, {"z", 0}}},
        {"a{\\sup}z", R{{"az", 0}}},
        {"{\\", R{{"", 0}}},
    };
    for (const auto& [line, runs] : cases) EXPECT_EQ(AddFormattedText(line), runs) << line;
}

TEST(CournotScale, ForwardAndBack) {
    // 60 units over 600 pixels make 10 pixels a unit from pixel 40, so pixel 340 goes back to 30.
    const tcournotscale h = HorizontalScale(0, 60, 40, 640);
    EXPECT_EQ(h.Pixel(0), 40);
    EXPECT_EQ(h.Pixel(60), 640);
    EXPECT_DOUBLE_EQ(double(h.Value(340)), 30);
    // The vertical scale runs upwards: 0 lies at the bottom pixel 310, and pixel 160 is (310 -
    // 160) / 10 = 15.
    const tcournotscale v = VerticalScale(0, 30, 10, 310);
    EXPECT_EQ(v.Pixel(0), 310);
    EXPECT_EQ(v.Pixel(30), 10);
    EXPECT_DOUBLE_EQ(double(v.Value(160)), 15);
    // A value far outside the int range is held to a fixed limit, since converting it directly
    // would be undefined.
    EXPECT_EQ(v.Pixel(1e30L), -1000000);
}

// Shares one model, one set of views and two bitmaps within a test, so a later Draw paints over
// the earlier picture.
struct CournotPictures : ::testing::Test {
    tcournot m;
    tcournotviews v;
    canvas::tbitmap supply{900, 400}, production{900, 600};

    // Recalculates between the two pictures, so a test may assign m.x directly and just call Draw.
    // Before the first Draw the views have no places to test against.
    void Draw(bool dots = true) {
        DrawSupplyAndPrice(m, v, supply.Canvas());
        m.calculaties();
        DrawProduction(m, v, dots, production.Canvas());
    }
    // Clips the rectangle to the bitmap first, so squares near an edge are fine. Right and Bottom
    // are exclusive.
    int Count(const canvas::tbitmap& b, canvas::TColor colour, canvas::TRect r) const {
        int n = 0;
        for (int y = std::max(0, r.Top); y < std::min(b.Height(), r.Bottom); ++y)
            for (int x = std::max(0, r.Left); x < std::min(b.Width(), r.Right); ++x)
                n += b.Canvas().Pixel(x, y) == colour;
        return n;
    }
    // The added 1 makes up for the exclusive right and bottom edges: r = 2 gives a 5 by 5 square
    // centred on the point.
    canvas::TRect Around(int x, int y, int r) const { return {x - r, y - r, x + r + 1, y + r + 1}; }
};

TEST_F(CournotPictures, HandlesAndDragsOnTheSupplyGraph) {
    Draw();
    const auto q = v.quantityhandle, p = v.pricehandle;
    EXPECT_EQ(q.X, v.quantity.Pixel(15));
    EXPECT_EQ(p.Y, v.price.Pixel(15));
    EXPECT_EQ(supply.Canvas().Pixel(q.X, q.Y), canvas::clBlack);
    EXPECT_GT(Count(supply, canvas::clBlack, Around(q.X, q.Y, 2)), 12);
    // The handle's reach is a square: 9 pixels off in both directions still hits, 10 in one
    // direction misses.
    EXPECT_TRUE(OnQuantityHandle(v, q.X + 9, q.Y - 9));
    EXPECT_FALSE(OnQuantityHandle(v, q.X + 10, q.Y));
    EXPECT_TRUE(OnPriceHandle(v, p.X - 9, p.Y + 9));
    EXPECT_FALSE(OnPriceHandle(v, p.X, p.Y + 10));

    int32_t value = 0;
    // True means that there is a new whole value to apply. Positions at or below zero and the
    // present value are refused, so a drag cannot flatten the demand line or cause needless
    // redrawing.
    EXPECT_TRUE(DraggedQ0(m, v, v.quantity.Pixel(25), value));
    EXPECT_EQ(value, 25);
    EXPECT_FALSE(DraggedQ0(m, v, v.quantity.Pixel(0), value));
    EXPECT_FALSE(DraggedQ0(m, v, v.quantity.Pixel(-4), value));
    EXPECT_FALSE(DraggedQ0(m, v, q.X, value));  // the same value
    EXPECT_TRUE(DraggedA(m, v, v.price.Pixel(20), value));
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(DraggedA(m, v, v.price.Pixel(0), value));
}

TEST_F(CournotPictures, ProductionGraphArrowsDotsAndWarning) {
    Draw();
    EXPECT_EQ(v.M, 25);
    const int ax = v.productionaxes.verticalaxis.x1, ay = v.productionaxes.horizontalaxis.y1;
    const int px = v.xscale.Pixel(5), py = v.yscale.Pixel(5);
    EXPECT_EQ(production.Canvas().Pixel(px, ay + 20), canvas::clBlue);  // firm 1's arrow
    EXPECT_EQ(production.Canvas().Pixel(ax - 20, py), canvas::clRed);   // firm 2's arrow
    // The reach of firm 1's arrow ends 14 pixels to the side, while firm 2's still answers at 15.
    // Close to the axis, 5 pixels off, firm 2's arrow is not hit.
    EXPECT_TRUE(OnArrow1(v, px + 14, ay + 29));
    EXPECT_FALSE(OnArrow1(v, px + 15, ay + 20));
    EXPECT_TRUE(OnArrow2(v, ax - 30, py - 15));
    EXPECT_FALSE(OnArrow2(v, ax - 5, py));
    // The equilibrium dots lie on the axes at 4.
    const int dx = v.xscale.Pixel(4), dy = v.yscale.Pixel(4);
    EXPECT_GT(Count(production, canvas::clBlue, Around(dx, ay, 5)), 40);
    EXPECT_GT(Count(production, canvas::clRed, Around(ax, dy, 5)), 40);
    // Best-response lines: firm 1's from y = 12 down to x = 6 passes (3, 6), firm 2's (6, 3).
    const canvas::TRect on1 = Around(v.xscale.Pixel(3), v.yscale.Pixel(6), 1);
    // The 3 by 3 squares leave room for a line that rounds to a neighbouring pixel.
    const canvas::TRect on2 = Around(v.xscale.Pixel(6), v.yscale.Pixel(3), 1);
    EXPECT_GT(Count(production, canvas::clBlack, on1), 0);
    EXPECT_GT(Count(production, canvas::clBlack, on2), 0);

    extended nx = 0;
    EXPECT_TRUE(DraggedX(m, v, v.xscale.Pixel(12), nx));
    // The tolerance covers the rounding of 12 to a whole pixel and back.
    EXPECT_NEAR(double(nx), 12, 0.1);
    EXPECT_FALSE(DraggedX(m, v, v.xscale.Pixel(-1), nx));
    // The far end of the axis is refused as well as values below zero.
    EXPECT_FALSE(DraggedX(m, v, v.xscale.Pixel(25), nx));

    // Points up: the dots go, the rest stays.
    Draw(false);
    EXPECT_EQ(Count(production, canvas::clBlue, Around(dx, ay, 3)), 0);
    EXPECT_EQ(production.Canvas().Pixel(px, ay + 20), canvas::clBlue);

    // Too much joined production: the red warning instead of texts and lines.
    const int texts = Count(production, canvas::clRed, canvas::TRect{ax + 10, 0, 900, ay - 10});
    // 12 + 5 = 17 exceeds the demand end of 15. The axis stays at 25, so the squares worked out
    // earlier still mark the same points.
    m.x = 12;
    Draw();
    EXPECT_EQ(Count(production, canvas::clBlack, on1), 0);
    EXPECT_EQ(Count(production, canvas::clBlack, on2), 0);
    EXPECT_GT(Count(production, canvas::clRed, canvas::TRect{ax + 10, 0, 900, ay - 10}), texts);

    // The next Draw must carry the longer axis over into the views.
    m.SetQ0(25);
    Draw();
    EXPECT_EQ(v.M, 50);
}

}  // namespace
}  // namespace stats
