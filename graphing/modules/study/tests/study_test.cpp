// The study modules' models: the line's formulas, the parabola's coefficients and zeros, the
// growth factor's percentage, the trigonometric angle and its hit tests, and their pictures.
#include <gtest/gtest.h>

#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/modules/study/gonio.h"
#include "graphing/modules/study/groei.h"
#include "graphing/modules/study/kwadraat.h"
#include "graphing/modules/study/lijn.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/studyterms.h"
#include "graphing/graph/compiling.h"
#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace {

// The texts of a formula's nodes in order, depth first, with the kind of each non-text node.
std::string Nodes(const teditnode& n) {
    // Turns the tree into one string, so an expectation fixes both the texts and the nesting: the
    // fraction 2/3 becomes "{[2]/[3]}" and the square of x becomes "[x]^([2])". A kind without a
    // branch of its own gives "?", which makes a comparison fail instead of dropping the node
    // unnoticed.
    std::string s;
    for (const auto& c : n.children) {
        if (c->kind == EditText) s += "[" + c->text + "]";
        else if (c->kind == EditFraction) s += "{" + Nodes(*c->Child(0)) + "/" + Nodes(*c->Child(1)) + "}";
        else if (c->kind == EditPower) s += "^(" + Nodes(*c) + ")";
        else if (c->kind == EditSquareRoot) s += "sqrt(" + Nodes(*c) + ")";
        else s += "?";
    }
    // A text node passed in itself has no children for the loop to print, so its own text is added
    // here; another childless node gives an empty string.
    if (n.children.empty() && n.kind == EditText) s += "[" + n.text + "]";
    return s;
}

// Each test gets a fresh default profile, published through the global currentProfile. TearDown
// clears that pointer while profile_ is still alive, because the fixture's members are destroyed
// only afterwards; no later test can then reach a profile that is gone.
class Study : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    void SetUp() override {
        // The expected texts read from left to right, so the direction is fixed here; a test that
        // turns it off affects only its own profile.
        profile_->left_to_right = true;
        currentProfile = profile_.get();
    }
    void TearDown() override { currentProfile = nullptr; }
};

// The four numbers are x1, y1, x2, y2. For {2, 2, 5, 4} the slope is (4 - 2) / (5 - 2) = 2/3, the
// intercept 2 - 2 * 2/3 = 2/3 and the zero -1. Equal x values, coinciding points included, give "x
// = 3" with dots for the slope, intercept and zero, since none of these has a single value there.
TEST_F(Study, LineFormulasAsFractionsAndDecimals) {
    struct tcase {
        tlijnpoints p;
        bool decimal;
        std::string formula, slope, intercept, zero;
    } cases[] = {
        {{2, 2, 3, 3}, false, "[y = ][x ]", "[1]", "[0]", "[x = 0]"},
        {{0, 2, 3, 2}, false, "[y = ][2]", "[0]", "[2]", "[No zero]"},
        {{0, 0, 3, 0}, false, "[y = ][0]", "[0]", "[0]", "[All numbers]"},
        {{3, 1, 3, 4}, false, "[x = 3 ]", "[....]", "[....]", "[....]"},
        {{3, 3, 3, 3}, false, "[x = 3 ]", "[....]", "[....]", "[....]"},
        {{2, 2, 5, 4}, false, "[y = ]{[2]/[3]}[x ][+ ]{[2]/[3]}", "{[2]/[3]}", "{[2]/[3]}", "[x = -1]"},
        {{2, 2, 5, 4}, true, "[y = 0.66... x + 0.66...]", "[0.66...]", "[0.66...]", "[x = -1]"},
        {{0, 1, 1, -1}, false, "[y = ][- ][2][x ][+ ][1]", "[-2]", "[1]", "[x = ]{[1]/[2]}"},
        {{0, -1, 1, 0}, true, "[y = x- 1]", "[1]", "[-1]", "[x = 1]"},
    };
    for (const auto& c : cases) {
        const tlijnformules f = createformula(c.p, "x", "y", c.decimal);
        EXPECT_EQ(Nodes(*f.formula->edittree), c.formula) << c.formula;
        EXPECT_EQ(Nodes(*f.slope->edittree), c.slope) << c.formula;
        EXPECT_EQ(Nodes(*f.intercept->edittree), c.intercept) << c.formula;
        EXPECT_EQ(Nodes(*f.zero->edittree), c.zero) << c.formula;
    }
    // The coordinates fit in 32 bits but their differences, 4000000000, do not; the line is still
    // y = x, with its zero at 0.
    EXPECT_EQ(Nodes(*createformula({-2000000000, -2000000000, 2000000000, 2000000000}, "x", "y", false).zero->edittree),
              "[x = 0]");
    // Right to left the integers are written reversed.
    profile_->left_to_right = false;
    EXPECT_EQ(Nodes(*createformula({12, 0, 12, 5}, "x", "y", false).formula->edittree), "[x = 21 ]");
}

// The ends of the range themselves are excluded: on -5..5 a 9 becomes 4 and a -9 becomes -4, so a
// point always stays one unit inside. GridCoordinate keeps the same limits for fractional
// positions.
TEST_F(Study, LinePointsStayInsideTheirRanges) {
    EXPECT_EQ(ClampIntoRange(9, -5, 5), 4);
    EXPECT_EQ(ClampIntoRange(-9, -5, 5), -4);
    EXPECT_EQ(ClampIntoRange(3, -5, 5), 3);
    EXPECT_EQ(GridCoordinate(4.7L, -5, 5), 4);
    EXPECT_EQ(GridCoordinate(-4.6L, -5, 5), -4);
    EXPECT_EQ(GridCoordinate(2.4L, -5, 5), 2);
}

// The input is the vertex (xv, yv) and one more point (xq, yq), which fix the leading coefficient
// as (yq - yv) / (xq - xv)^2. For vertex (1, 2) and point (3, 0) that is -2/4 = -1/2, so the
// general form is -1/2 x^2 + x + 3/2 with zeros -1 and 3.
TEST_F(Study, ParabolaCoefficientsAndZeros) {
    struct tcase {
        int64_t xv, yv, xq, yq;
        std::string general, vertex, header, zero1, zero2, approximation;
    } cases[] = {
        {0, 0, 1, 1, "[y = ][x]^([2])", "", "One zero", "[x = ][0]", "", ""},
        {1, -2, 2, 0, "[y = ][2][x]^([2])[- ][4][ x ]", "[y = ][2][( x ][- ][1][)]^([2])[- ][2]", "Two zeroes",
         "[x = ][0]", "[x = ][2]", "x = 0.00  and  x = 2.00"},
        {0, -2, 1, -1, "[y = ][x]^([2])[- ][2]", "", "Two zeroes", "[x = ][- ]sqrt([2])", "[x = ]sqrt([2])",
         "x = - 1.41  and  x = 1.41"},
        {0, 1, 1, 2, "[y = ][x]^([2])[+ ][1]", "", "No zeroes", "", "", ""},
        {1, 2, 3, 0, "[y = ][- ]{[1]/[2]}[x]^([2])[+ ][ x ][+ ]{[3]/[2]}",
         "[y = ][- ]{[1]/[2]}[( x ][- ][1][)]^([2])[+ ][2]", "Two zeroes", "[x = ][- ][1]", "[x = ][3]",
         "x = - 1.00  and  x = 3.00"},
        // Wide axes: −yv·p·s is far beyond 32 bits; the exact zeros and the approximation agree.
        {0, -1000, 1000, 999, "[y = ]{[1999]/[1000000]}[x]^([2])[- ][1000]", "", "Two zeroes",
         "[x = ][- ]{[10000]/[1999]}sqrt([19990])", "[x = ]{[10000]/[1999]}sqrt([19990])",
         "x = - 707.28  and  x = 707.28"},
    };
    for (const auto& c : cases) {
        const tparabool k = bepaal(c.xv, c.yv, c.xq, c.yq);
        ASSERT_TRUE(k.defined);
        EXPECT_EQ(Nodes(*maakfunctiestring1(k, "x", "y", false)->edittree), c.general) << c.general;
        // The vertex form is asked for only when bp is not 0. In the cases with the vertex at x =
        // 0 it would repeat the general form, so their expected text is empty.
        EXPECT_EQ(k.bp != 0 ? Nodes(*maakfunctiestring2(k, "x", "y", false)->edittree) : "", c.vertex) << c.general;
        EXPECT_EQ(ZeroHeader(k), c.header) << c.general;
        // Entries of zeros are read only up to zerocount; for a missing zero the empty string
        // stands in.
        EXPECT_EQ(k.zerocount >= 1 ? Nodes(*ZeroFormula(k.zeros[0], "x")->edittree) : "", c.zero1) << c.general;
        EXPECT_EQ(k.zerocount == 2 ? Nodes(*ZeroFormula(k.zeros[1], "x")->edittree) : "", c.zero2) << c.general;
        EXPECT_EQ(maakfunctiestring3(k, "x"), c.approximation) << c.general;
        EXPECT_TRUE(k.exact || k.zerocount == 0);
    }
    // A second point straight above the vertex makes xq - xv zero, so no parabola fits and defined
    // is false.
    EXPECT_FALSE(bepaal(2, 1, 2, 5).defined);
    // A root beyond 32 bits: no exact zeros, the approximation stays.
    const tparabool wide = bepaal(0, -99991, 1, -2);
    // The leading coefficient is -2 + 99991 = 99989 and the zeros are plus and minus
    // sqrt(99991/99989), about 1.00001, which the approximation writes as 1.00.
    EXPECT_FALSE(wide.exact);
    EXPECT_EQ(wide.zerocount, 2);
    EXPECT_EQ(maakfunctiestring3(wide, "x"), "x = - 1.00  and  x = 1.00");
    // Points at the ends of 32 bits overflow nothing.
    const tparabool far = bepaal(0, -2000000000, 2000000000, 2000000000);
    // The leading coefficient is 4e9 / 4e18 = 1e-9, so the zeros lie at plus and minus sqrt(2e18),
    // about 1414213562.37.
    EXPECT_EQ(far.zerocount, 2);
    EXPECT_FALSE(far.exact);
    EXPECT_EQ(maakfunctiestring3(far, "x"), "x = - 1414213562.37  and  x = 1414213562.37");
    // The formula with the "yis" layout ends with "= y".
    EXPECT_EQ(Nodes(*maakfunctiestring1(bepaal(0, 0, 1, 1), "x", "y", true)->edittree), "[ ][x]^([2])[= y]");
    int64_t r, m;
    // The root is split into a whole factor r and a remainder m under the root sign: 72 = 6^2 * 2
    // gives r = 6 and m = 2, packed as 602 for one comparison. A perfect square leaves m = 1, so
    // 49 gives 701.
    SplitSquareRoot(72, r, m);
    EXPECT_EQ(r * 100 + m, 602);
    SplitSquareRoot(49, r, m);
    EXPECT_EQ(r * 100 + m, 701);
}

// Dragging the origin changes coordinates, not the curve. With the origin dropped on the old point
// (2, 1), the vertex is found at (-2, -1), while pixelQ has to come back on the pixel it had
// before the drag.
TEST_F(Study, ParabolaAxesMoveLeavesTheCurveOnTheScreen) {
    tkwadraatmodel m;
    canvas::tbitmap picture(400, 400), screen(400, 400);
    auto axes = StudyAxesFromProfile();
    m.tekenf(picture, *axes);
    const canvas::TPoint before = m.pixelQ;
    m.axesmode = true;
    m.tekenf(picture, *axes);
    ASSERT_TRUE(m.MouseDown(m.pixelO.X, m.pixelO.Y));
    const canvas::TPoint to = m.ToPixel(2, 1);
    m.MouseMove(to.X, to.Y, picture, screen);
    ASSERT_TRUE(m.MouseUp(to.X, to.Y));
    EXPECT_EQ(m.xv, -2);
    EXPECT_EQ(m.yv, -1);
    m.axesmode = false;
    m.tekenf(picture, *axes);
    EXPECT_EQ(m.pixelQ, before);
}

// The percentage is the distance of g from 1 times 100: 1.2 gives 20 and 0.85 gives 15, with the
// caption telling the direction. Exactly 1 is a case of its own, with its own caption and colour.
TEST_F(Study, GrowthPercentages) {
    struct tcase {
        const char* text;
        extended g;
        std::string caption, box;
    } cases[] = {
        {"1.2", 1.2L, "Increase in %", " 20 %"},
        {"1.025", 1.025L, "Increase in %", " 2.5 %"},
        {"0.85", 0.85L, "Decrease in %", " 15 %"},
        {"1", 1, "Constant", " 0 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zetshape(c.g).caption, c.caption);
        // The decimals come from the text, not from the number: "1.025" has three, of which the
        // factor 100 uses up two, so one is left for "2.5". With false as second argument the
        // count is 0.
        EXPECT_EQ(PercentText(c.g, PercentDecimals(c.text, true)), c.box) << c.text;
    }
    EXPECT_EQ(zetshape(1.2L).colour, canvas::clLime);
    EXPECT_EQ(zetshape(1).colour, canvas::clWhite);
    EXPECT_EQ(PercentDecimals("1.025", false), 0);
}

// A document with the growth formula y = 2 (g)^x on the axes (vertical range first), and the
// drawing of its staircase from 0 on.
std::unique_ptr<tfunctielijst> GrowthDocument(const char* ymin, const char* ymax, const char* xmin, const char* xmax,
                                              const char* g) {
    auto doc = NewGraphDocument();
    doc->axes = t_assen::CreateWithRanges(ymin, ymax, xmin, xmax);
    doc->axes->xname = "x";
    doc->axes->yname = "y";
    // The formula is compiled while f still owns it and after the axes have their ranges and
    // names; Add then takes over the ownership.
    auto f = GrowthFormula("2", g, "x", "y");
    EXPECT_TRUE(CompileForAxes(*f, *doc->axes, false));
    doc->Add(std::move(f));
    return doc;
}

tgroeidrawing Staircase(extended g) {
    tgroeidrawing d;
    d.staircase = true;
    d.onlypositive = true;
    d.g = g;
    return d;
}

TEST_F(Study, GrowthStaircaseStartsAtZeroWhenOnlyPositive) {
    auto doc = GrowthDocument("-2", "10", "-5", "5", "1.2");
    canvas::tbitmap picture(500, 400);
    const tgroeidrawing d = Staircase(1.2L);
    const tpixelmapping m = tekenf(picture, *doc, d);
    auto px = [&](extended x, extended y) {
        // Converts with the scale and offset tekenf returned, so the probed pixels follow the same
        // mapping as the picture.
        return canvas::TPoint{ClampToScreen(x * m.xscale + m.xoffset), ClampToScreen(y * m.yscale + m.yoffset)};
    };
    // The green dot of the first step at (0, 2) and no stair left of x = 0.
    const canvas::TPoint first = px(0, 2);
    EXPECT_EQ(picture.Canvas().Pixel(first.X, first.Y), canvas::clGreen);
    // At x = -1 the function is 2 / 1.2, which is where a dot would stand if the staircase also
    // ran to the left.
    const canvas::TPoint left = px(-1, 2 / 1.2L);
    EXPECT_NE(picture.Canvas().Pixel(left.X, left.Y), canvas::clGreen);
    bool ok;
    EXPECT_NEAR(double(EvaluateFunctie(*doc->Formula(0), ok, 1)), 2.4, 1e-12);
}

// Years narrower than a pixel go by as many whole years as make one: an axis to a billion draws
// about as many steps as the picture is wide, and one of a few years a step per year.
TEST_F(Study, GrowthStaircaseTakesAPixelAtLeastPerStep) {
    struct Case {
        const char* xmax;
        int64_t fewest, most;
    } cases[] = {{"10", 10, 10}, {"400", 400, 400}, {"1000", 200, 500}, {"1e9", 200, 500}};
    // A picture of 500 pixels leaves a thousand years at most half a pixel each, so a step must
    // cover two years or more and no more than 500 steps remain. The 400 case still has room for a
    // step per year.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xmax);
        // A growth factor of 1 keeps the value at 2 for every year, so the dots stay within 0..5
        // even on the longest axis.
        auto doc = GrowthDocument("0", "5", "0", k.xmax, "1");
        canvas::tbitmap picture(500, 400);
        const tpixelmapping m = tekenf(picture, *doc, Staircase(1));
        // The steps are drawn a second time over the same picture, because this call returns their
        // count.
        const int64_t steps =
            DrawGrowthSteps(picture.Canvas(), *doc->Formula(0), m, 0, doc->axes->xmax, 5, canvas::clGreen, 1);
        EXPECT_GE(steps, k.fewest);
        EXPECT_LE(steps, k.most);
        EXPECT_EQ(picture.Canvas().Pixel(ClampToScreen(m.xoffset), ClampToScreen(2 * m.yscale + m.yoffset)),
                  canvas::clGreen);
    }
}

// One step of k is 5 degrees and a full turn has 72 steps, so 71 is followed by 0. In the
// symmetric range 35 is followed by -36, which is -180 degrees and is written "-p", with p
// standing for pi in the Symbol font.
TEST_F(Study, GonioStepsHitsAndTable) {
    tgoniomodel g;
    g.FormResize(1100, 600, 10, 500);
    g.k = 71;
    g.volgendestap();
    EXPECT_EQ(g.k, 0);
    g.symmetric = true;
    g.k = 35;
    g.volgendestap();
    EXPECT_EQ(g.k, -36);
    bool symbol = false;
    EXPECT_EQ(g.CellText(1, 1, symbol), "-p");
    EXPECT_TRUE(symbol);
    g.symmetric = false;
    int32_t index = -1;
    // Screen y grows downwards, so cy + R is the bottom of the circle: 270 degrees, or index 270 /
    // 5 = 54.
    ASSERT_TRUE(g.cirkelpunt(g.cx, g.cy + g.R, index));
    EXPECT_EQ(index, 54);
    // Along the graph's axis a quarter of its length is 90 degrees.
    ASSERT_TRUE(g.aspunt(g.gx0 + g.GraphLength() / 4, g.cy, index));
    EXPECT_EQ(index, 18);
    EXPECT_FALSE(g.aspunt(g.gx0 + 50, g.cy + g.R, index));
    g.k = 0;
    EXPECT_EQ(g.CellText(1, 1, symbol), "0.0000");
    EXPECT_EQ(g.CellText(1, 0, symbol), "0\xB0");
    g.f = 2;
    g.k = 18;
    // With f = 2 the function is the tangent, which has no value at 18 * 5 = 90 degrees, so the
    // cell stays empty.
    EXPECT_EQ(g.CellText(1, 2, symbol), "");
    g.k = -9;
    g.f = 0;
    // k = -9 is -45 degrees, where the sine is -0.7071; the minus sign is set apart by a space.
    EXPECT_EQ(g.CellText(1, 2, symbol), "- 0.7071");
    EXPECT_EQ(g.Caption(), "Trig: SINE");
    // Right to left a pi fraction is drawn in mirrored parts, pi in the Symbol font.
    g.lefttoright = false;
    const auto parts = g.LabelParts("3p/2", true);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, "p");
    EXPECT_TRUE(parts[0].symbol);
    EXPECT_EQ(parts[1].text, "2/3");
    EXPECT_FALSE(parts[1].symbol);
    EXPECT_EQ(g.LabelParts("-p", true)[0].text, "p-");
    EXPECT_EQ(g.LabelParts("90", false)[0].text, "90");
}

TEST_F(Study, GonioTangentHasNoStrokeWhereItIsUndefined) {
    tgoniomodel g;
    g.FormResize(1100, 600, 10, 500);
    g.ready = true;
    g.f = 2;
    g.k = 71;
    canvas::tbitmap picture(1100, 500);
    g.teken(picture);
    const canvas::tcanvas& c = picture.Canvas();
    // The graph starts at gx0 and p is the number of pixels per degree.
    auto x = [&](int degrees) { return g.gx0 + int(rtl::Round(g.p * degrees)); };
    // The tangent is positive just before 90 degrees and negative just after, so its strokes are
    // looked for above the axis at 85 and below it at 95.
    EXPECT_EQ(c.Pixel(x(85), g.cy - 3), canvas::clBlue);
    EXPECT_EQ(c.Pixel(x(95), g.cy + 3), canvas::clBlue);
    // A stroke at an undefined angle could run either way, so both sides of the axis are probed.
    for (int degrees : {90, 270})
        for (int dy : {-40, 40}) EXPECT_NE(c.Pixel(x(degrees), g.cy + dy), canvas::clBlue) << degrees;
}

// The getters build their axes from the profile and keep them in globals. A changed profile
// therefore shows only after ResetKeptAxes: "-3" is expected as xmin because the line's axes are
// built anew.
TEST_F(Study, KeptAxesAreClearedByNewSettings) {
    TheLineAxes();
    TheParabolaAxes();
    TheGrowthAxes();
    ResetKeptAxes();
    EXPECT_FALSE(LineAxes);
    EXPECT_FALSE(ParabolaAxes);
    EXPECT_FALSE(GrowthAxes);
    profile_->from = "-3";
    EXPECT_EQ(TheLineAxes().xmin, -3);
    EXPECT_EQ(TheParabolaAxes().ymax, 5);
    EXPECT_TRUE(ParabolaAxes->userticks);
    EXPECT_EQ(TheGrowthAxes().xmin, -0.5L);
    EXPECT_EQ(GrowthAxes->xname, "t");
    // The globals outlive this test, and axes built with "-3" would otherwise reach later ones.
    ResetKeptAxes();
}

// The x axis sets the scale: 400 pixels for 10 units is 40 per unit, so 200 pixels hold 5 units. A
// range around 0 shrinks evenly to -2.5..2.5, while one starting at 0 keeps that start and ends at
// 5.
TEST_F(Study, EqualScales) {
    extended ymin = -5, ymax = 5;
    maakvierkant(1, 400, 200, -5, 5, ymin, ymax);
    EXPECT_EQ(ymin, -2.5L);
    EXPECT_EQ(ymax, 2.5L);
    ymin = 0, ymax = 7;
    maakvierkant(1, 400, 200, 0, 10, ymin, ymax);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(ymax, 5);
}

}  // namespace
}  // namespace graphing
