// Reading values off the graphs without a window: the pick of the nearest graph, the one-graph
// and all-graphs read-outs (texts, decimals, stacking, sides) and the curve trace's values.
#include "graphing/graph/trace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "testsupport/guiapp.h"

namespace trace_test {

using namespace graphing;
using namespace graphing::testing;
using namespace canvas;

// The trace works on the base's picture, which exists by then because bases are built before
// members. The picture in turn points at the trace inside this object, so a scene must stay where
// it was built.
struct tscene : tpicturescene {
    tgraphtrace trace{picture};

    tscene()
    {
        picture.readout = &trace;
        trace.lefttoright = true;
    }
    // Draw has to run before a test uses Column, Row or the trace, because they go by the mapping
    // of the drawn picture. A failed ASSERT in here leaves only this method; the test itself goes
    // on.
    void Draw()
    {
        trace.document = doc.get();
        ASSERT_TRUE(picture.tekenfuncties(doc.get(), view, switches, box));
    }
};

// Returns a reference, so tests can change a parameter in place.
tparam& Param(tfunctielijst& d, int item, size_t k = 0) { return (*d.Formula(item)->params)[k].param; }

TEST(TraceReadOut, DecimalsFollowTheViewAndHighPrecisionAddsThree)
{
    tscene s;
    s.doc->Add(Formula("x^2", "f"));
    s.Draw();
    ASSERT_EQ(s.picture.tracedecimals, 2) << "a view of width 10";
    const int column = s.Column(1.237);
    // TraceX takes the column by reference and may move it, so the original is kept for the calls
    // to DrawOne.
    int moved = column;
    const extended x = s.trace.TraceX(moved);
    EXPECT_NEAR(x * 100, std::round(x * 100), 1e-9) << "x is rounded to 2 decimals in Continue";

    // The expected y is computed from the rounded x, not from the mouse's exact place: the two
    // numbers in the box must belong together.
    auto label = [&](int decimals) {
        return "f:(" + rtl::Format("%.*f; ", {decimals, x}) + rtl::Format("%.*f)", {decimals, x * x});
    };
    s.trace.DrawOne(s.box, column, *s.doc->Formula(0));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    EXPECT_EQ(s.trace.shown[0].label, label(2));

    highPrecision = true;
    s.trace.DrawOne(s.box, column, *s.doc->Formula(0));
    // The switch is global. It is turned off before the checks, so a failed ASSERT cannot leave it
    // on for other tests.
    highPrecision = false;
    ASSERT_EQ(s.trace.shown.size(), 1u);
    EXPECT_EQ(s.trace.shown[0].label, label(5)) << "5 decimals shown, x still rounded to 2";

    // In Steps, x is a whole number of trace steps and the column moves onto it.
    s.trace.steps = true;
    moved = column;
    const extended stepped = s.trace.TraceX(moved);
    EXPECT_NEAR(stepped / s.picture.tracestep, std::round(stepped / s.picture.tracestep), 1e-9);
    EXPECT_EQ(moved, s.Column(stepped));
}

TEST(TraceReadOut, RightToLeftBracketsAndBlankAfterMinus)
{
    tscene s;
    s.doc->Add(Formula("x-3", "f"));
    s.Draw();
    s.trace.lefttoright = false;
    int column = s.Column(-1.5);
    // The read-out rounds x, so the expectation starts from the same rounded x and not from -1.5
    // itself.
    const extended x = s.trace.TraceX(column);
    s.trace.DrawOne(s.box, column, *s.doc->Formula(0));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    // The brackets trade places for right-to-left reading. For x = -1.50 the label is "f:)- 1.50;
    // - 4.50(": each minus stands before its number with a blank after it, and 3 - x is the size
    // of the negative x - 3.
    EXPECT_EQ(s.trace.shown[0].label, "f:)- " + rtl::Format("%.2f; ", {-x}) + "- " + rtl::Format("%.2f(", {3 - x}));
}

TEST(TraceReadOut, SliderAndFamilyParametersAreListed)
{
    tscene s;
    s.doc->Add(Formula("a*x", "g", true));
    s.doc->Add(Formula("x+b", "h", false, 3));
    Param(*s.doc, 0).slidervalue = -1.5;
    // With start -2, step 1 and three members, b runs through -2, -1 and 0.
    Param(*s.doc, 1).startvalue = -2;
    Param(*s.doc, 1).step = 1;
    s.Draw();

    // All graphs: g with its slider value, h's members with theirs.
    s.doc->traceall = 1;
    s.trace.DrawAll(s.box, s.Column(1));
    std::vector<std::string> lines;
    for (const auto& b : s.trace.shown)
        for (const auto& l : b.lines) lines.push_back(l);
    // The boxes are ordered by their place on the screen, which is not the point here, so the
    // lines are sorted before comparing.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{" a = - 1.5", " b = - 1", " b = - 2", " b = 0"}));

    // One graph: the picked member's value stays as the family's trace value.
    const ttracepick pick = PickNearestFormula(*s.doc, s.picture.mapping, s.Column(1), s.Row(-1));
    // At x = 1 the members of h have the values -1, 0 and 1 and g has -1.5. The mouse at y = -1 is
    // thus exactly on member 0 and half a unit from g.
    ASSERT_EQ(pick.formula, s.doc->Formula(1));
    EXPECT_EQ(pick.member, 0);
    // Taking the pick sets the global tracedFunction and stores the member's b in the parameter's
    // tracevalue. DrawOne gets only the formula, and this is how it knows which member to read.
    TakeTracePick(pick);
    EXPECT_EQ(tracedFunction, s.doc->Formula(1));
    EXPECT_EQ(Param(*s.doc, 1).tracevalue, -2);
    s.trace.DrawOne(s.box, s.Column(1), *s.doc->Formula(1));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    EXPECT_EQ(s.trace.shown[0].lines, (std::vector<std::string>{" b = - 2"}));
    // The formula is destroyed with the scene, so the global must not keep pointing at it.
    tracedFunction = nullptr;
}

TEST(TraceReadOut, ASequenceIsReadAtTheNearestWholeNumber)
{
    tscene s;
    auto f = Formula("x/2", "u");
    // The formula now has values at whole numbers only.
    f->integerdomain = true;
    s.doc->Add(std::move(f));
    s.doc->traceall = 1;
    s.Draw();
    s.trace.DrawAll(s.box, s.Column(2.4));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    // 2.4 is read at 2, where the value is 2 / 2 = 1. The whole number is written without
    // decimals, and the dot goes to the column of 2 and not to that of the mouse.
    EXPECT_EQ(s.trace.shown[0].label, " u:(2; 1.00)");
    EXPECT_EQ(s.trace.shown[0].dot.X, s.Column(2));
    EXPECT_EQ(s.trace.shown[0].dot.Y, s.Row(1));
}

TEST(TraceReadOut, CloseValuesStackHighestOnTopAndTheBoxesChooseTheirSide)
{
    tscene s;
    for (const char* text : {"x", "x+0.1", "x+0.05"}) s.doc->Add(Formula(text, std::string("f") + text[1]));
    s.doc->traceall = 1;
    s.Draw();
    s.trace.DrawAll(s.box, s.Column(0));
    // This is a reference to the trace's own list, which a later DrawAll or DrawOne fills anew.
    const auto& b = s.trace.shown;
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].label.substr(0, 4), " f+:") << "x+0.1 is highest";
    // Two graphs carry the name "f+", so the order can only be told from the values: 0.10 above
    // 0.05.
    EXPECT_NE(b[0].label.find("0.10)"), std::string::npos);
    EXPECT_NE(b[1].label.find("0.05)"), std::string::npos);
    for (size_t k = 0; k + 1 < b.size(); ++k) {
        // The values differ by 0.05 in a view 10 wide, far less than the height of a box, so the
        // boxes have to be pushed apart. The 1 allows neighbours to share an edge row.
        EXPECT_LE(b[k].box.Bottom, b[k + 1].box.Top + 1) << "boxes " << k << " and " << k + 1 << " overlap";
        EXPECT_GT(b[k].box.Left, s.Column(0)) << "a box to the right of the point";
    }

    // Near the right edge the boxes open to the left of the point; one graph likewise.
    const int edge = s.box.Width() - 5;
    s.trace.DrawAll(s.box, edge);
    for (const auto& r : s.trace.shown) EXPECT_LT(r.box.Right, edge);
    s.trace.DrawOne(s.box, edge, *s.doc->Formula(0));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    EXPECT_LT(s.trace.shown[0].box.Right, edge);
    // Away from the edge the box opens to the right again, so the side is chosen anew for each
    // read-out.
    s.trace.DrawOne(s.box, s.Column(0), *s.doc->Formula(0));
    EXPECT_GT(s.trace.shown[0].box.Left, s.Column(0));

    // Near the top the one-graph box is pushed down to row 0, near the bottom lifted above the
    // bottom margin.
    s.doc->Add(Formula("30", "hi"));
    s.doc->Add(Formula("-30", "lo"));
    // Formulas 3 and 4 were added after the picture was drawn. DrawOne evaluates the formula it is
    // given, and values of 30 and -30 lie far outside the view, so the box would be off the screen
    // without these limits.
    s.trace.DrawOne(s.box, s.Column(0), *s.doc->Formula(3));
    EXPECT_EQ(s.trace.readoutrect.Top, 0);
    s.trace.DrawOne(s.box, s.Column(0), *s.doc->Formula(4));
    EXPECT_LE(s.trace.readoutrect.Bottom, s.box.Height() - s.picture.mapping.bottommargin + s.picture.gap);
}

TEST(TraceReadOut, UndefinedAndNonPositiveOnALogAxisShowNothing)
{
    tscene s;
    s.doc->Add(Formula("sqrt(x)", "r"));
    s.Draw();
    s.trace.DrawOne(s.box, s.Column(-2), *s.doc->Formula(0));
    // The square root of -2 has no value; both read-outs then leave shown empty instead of keeping
    // boxes from before.
    EXPECT_TRUE(s.trace.shown.empty());
    s.doc->traceall = 1;
    s.trace.DrawAll(s.box, s.Column(-2));
    EXPECT_TRUE(s.trace.shown.empty());
    // The saved strip puts back what lay under a box: the paint box shows the graph again.
    s.box.DrawPicture(0, 0, s.picture.graph.Image());
    s.trace.DrawOne(s.box, s.Column(2), *s.doc->Formula(0));
    ASSERT_EQ(s.trace.shown.size(), 1u);
    // Makes sure that the box really changed the paint box; otherwise the comparison after Restore
    // would prove nothing.
    EXPECT_NE(s.box.Image(), s.picture.graph.Image());
    s.trace.Restore(s.box);
    EXPECT_EQ(s.box.Image(), s.picture.graph.Image());

    // On a logarithmic y axis a value that is not positive has no place: no box.
    tscene log;
    log.doc->axes = t_assen::CreateWithRanges("-5", "5", "0.1", "10");
    // The axes, the view and the logarithmic switch are set together so that they describe the
    // same picture, with y from 0.1 to 10.
    log.view.view = {-5, 5, 0.1L, 10};
    log.switches.ylog = true;
    log.doc->Add(Formula("x", "f"));
    log.Draw();
    log.trace.DrawOne(log.box, log.Column(-1), *log.doc->Formula(0));
    EXPECT_TRUE(log.trace.shown.empty());
    log.doc->traceall = 1;
    log.trace.DrawAll(log.box, log.Column(-1));
    EXPECT_TRUE(log.trace.shown.empty());
    // The same graph does get a box at x = 2, where y = 2 is positive, so the empty results above
    // come from the sign alone.
    log.trace.DrawAll(log.box, log.Column(2));
    ASSERT_EQ(log.trace.shown.size(), 1u);
    int column = log.Column(2);
    const extended x = log.trace.TraceX(column);
    const tpixelmapping& m = log.picture.mapping;
    EXPECT_EQ(log.trace.shown[0].dot.Y, ClampToScreen(std::log(x) * m.yscale + m.yoffset)) << "the row of ln y";
}

TEST(TracePick, TheNearestGraphByVerticalDistanceEvenFarAboveAll)
{
    tscene s;
    s.doc->Add(Formula("x-4", "f"));
    s.doc->Add(Formula("x+b", "g", false, 3));
    (*s.doc->Formula(1)->params)[0].param.startvalue = -5;
    s.doc->Add(Formula("sqrt(x-100)", "never"));
    s.Draw();
    // Row 0 is the top edge, above every graph. At x = 0 the values are -4 for f and up to -3 for
    // g, so the highest one is nearest. The square root has no value there and cannot take part.
    const ttracepick pick = PickNearestFormula(*s.doc, s.picture.mapping, s.Column(0), 0);
    EXPECT_EQ(pick.formula, s.doc->Formula(1));
    EXPECT_EQ(pick.member, 2) << "b = -3 lies nearest";
    // Nothing defined there: no pick.
    auto lone = Document();
    lone->Add(Formula("sqrt(x-100)", "never"));
    // The mapping comes from the drawn scene, as the pick needs only the formulas and a scale. A
    // null formula is how it reports that nothing was found.
    EXPECT_EQ(PickNearestFormula(*lone, s.picture.mapping, s.Column(0), 0).formula, nullptr);
}

TEST(CurveTrace, PointDerivativesAndTheirTexts)
{
    auto k = Curve("cos(t)", "sin(t)", 0, 6.2832L);
    tcurvepoint p = CurvePointAt(*k, 0);
    // At t = 0 the circle is at (1, 0) and moves straight up: dx/dt = -sin 0 = 0 and dy/dt = cos 0
    // = 1. The slope dy/dx would divide by zero, so it is UnsetValue, which the table shows as
    // stars.
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_NEAR(p.dxdt, 0, 1e-8);
    EXPECT_NEAR(p.dydt, 1, 1e-8);
    EXPECT_EQ(p.dydx, UnsetValue) << "dx/dt is 0";
    EXPECT_EQ(CurveTableText(p.dydx), "****");
    p = CurvePointAt(*k, 0.5L);
    // Away from the vertical tangent the slope is dy/dt over dx/dt, here cos t / -sin t.
    EXPECT_NEAR(p.dydx, -std::cos(0.5L) / std::sin(0.5L), 1e-6);
    EXPECT_EQ(CurveTableText(1.5L), "1.5");
    // A point where x(t) has no value: x, its derivative and dy/dx are missing.
    auto root = Curve("sqrt(t)", "t", -1, 1);
    p = CurvePointAt(*root, -0.5L);
    // Each coordinate is handled by itself: y(t) = t still has its derivative of 1, while dy/dx
    // needs both and is missing.
    EXPECT_EQ(p.x, UnsetValue);
    EXPECT_EQ(p.dxdt, UnsetValue);
    EXPECT_EQ(p.dydx, UnsetValue);
    EXPECT_NEAR(p.dydt, 1, 1e-8);
}

}  // namespace trace_test
