// The table and graph commands' model: import lines, fits against hand-computed values and closed
// forms, conversions, sum names and the value dialog's texts.
#include "graphing/graph/tablecommands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "testsupport/desktoplocale.h"

namespace tablecommands_test {

using namespace graphing;
using namespace graphing::testing;

// The text fields stay empty, so the fits and conversions fed from here can draw on nothing but
// the numbers. A pair may carry UnsetValue as its y, which stands for a point without a value.
std::vector<ttablepoint> Points(std::initializer_list<std::pair<extended, extended>> xy)
{
    std::vector<ttablepoint> p;
    for (auto [x, y] : xy) p.push_back(ttablepoint{x, y, "", ""});
    return p;
}

// Ten lines go in and four come out. Blank, semicolon and tab separate the two numbers, while a
// comma is a decimal sign: "3,5 1" gives x = 3.5, and "1,2" is the single number 1.2 with no y, so
// it is dropped. Trailing characters as in "7 8x" and numbers of more than a hundred digits also
// cost the whole line.
TEST(TableImport, ReadsTwoNumbersPerLineSortedByX)
{
    extended lo = 0, hi = 0;
    const auto p = ReadTableLines({"1 4", "  -2;7", "x y", "3,5 1", "1,2", "", "5\t6", "7 8x", std::string(101, '4') + " 1", "1 " + std::string(120, '9')}, lo, hi);
    ASSERT_EQ(p.size(), 4u);
    const extended want[][2] = {{-2, 7}, {1, 4}, {3.5L, 1}, {5, 6}};
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].x, want[i][0]) << i;
        EXPECT_EQ(p[i].y, want[i][1]) << i;
    }
    // The texts keep what was typed, decimal comma included, but lose the leading blanks.
    EXPECT_EQ(p[0].xtext, "-2");
    EXPECT_EQ(p[2].xtext, "3,5");
    // The range covers the accepted lines only; the x = 7 of the rejected "7 8x" would otherwise
    // have made the upper end 7.
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 5);
}

TEST(TableImport, AppendsACompiledTableOrNothing)
{
    auto d = Document();
    extended lo, hi;
    // Without one usable line the call returns false and must leave the document as empty as it
    // was.
    EXPECT_FALSE(vertaalnaartabel(*d, {"x y", "1,2", ""}, lo, hi));
    EXPECT_EQ(d->Count(), 0);
    ASSERT_TRUE(vertaalnaartabel(*d, {"2 5", "1 3"}, lo, hi));
    ASSERT_EQ(d->Count(), 1);
    tfunctie* t = d->Formula(0);
    EXPECT_TRUE(t->IsTable());
    EXPECT_TRUE(t->compiledok);
    // The points lie flat in constants after slot 0, sorted by x: "2 5", "1 3" becomes 1, 3, 2, 5
    // and then UnsetValue as the end mark. Code that walks the table relies on this layout, so
    // slot 1 is the smallest x and slot 2 its y.
    ASSERT_EQ(t->constants.size(), 6u);  // slot 0, two pairs, the end mark
    EXPECT_EQ(t->constants[1], 1);
    EXPECT_EQ(t->constants[2], 3);
    EXPECT_EQ(t->constants[5], UnsetValue);
    // Reading the points back restores the texts too, so a table can be shown again the way it was
    // entered.
    const auto back = TablePoints(*t);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].ytext, "5");
}

TEST(TableImport, NamesAndRange)
{
    // The name loses its directory and everything from the first dot on, so "data.v2.txt" gives
    // "data" and not "data.v2". The second case is cut to 20 characters.
    EXPECT_EQ(ImportedTableName("/tmp/some dir/data.v2.txt"), "data");
    EXPECT_EQ(ImportedTableName("averyveryverylongfilename123.txt"), "averyveryverylongfil");
    auto d = Document();
    // A range without width would leave the axis nothing to show, so lo = hi = 3 is opened by one
    // to each side, to 2 .. 4.
    TakeTableRange(*d->axes, 1, 3, 3);
    EXPECT_EQ(d->axes->xmin, 2);
    EXPECT_EQ(d->axes->xmax, 4);
    EXPECT_EQ(d->axes->xmintext, "2");
    TakeTableRange(*d->axes, 2, 3, 10);  // only widens
    EXPECT_EQ(d->axes->xmin, 2);
    EXPECT_EQ(d->axes->xmax, 10);
    TakeTableRange(*d->axes, 1, 3, 5);  // the only graph sets it
    EXPECT_EQ(d->axes->xmin, 3);
    EXPECT_EQ(d->axes->xmax, 5);
}

// Kind 1 is the line y = a x + b. Two points must come out exactly: a = (5 - 3) / (2 - 1) = 2 and
// b = 3 - 2 * 1 = 1, hence the comparison without a tolerance.
TEST(TableFit, LineThroughTwoPointsAndLeastSquares)
{
    tfitresult r = FitTable(Points({{1, 3}, {2, 5}}), 1);
    ASSERT_TRUE(r.possible);
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, 1);
    EXPECT_EQ(LineFitText("y", "x", r.a, r.b), "y = 2 x + 1");
    // A negative constant is joined to the x with its minus sign and followed by a blank, unlike
    // the plus, which has a blank on both sides. A zero constant is left out.
    EXPECT_EQ(LineFitText("y", "x", 2, -3), "y = 2 x- 3");
    EXPECT_EQ(LineFitText("y", "x", 2, 0), "y = 2 x");
    // No line is given for points above one another, for points that all share one y, or for a
    // single point. Callers have to look at possible before they use the coefficients.
    EXPECT_FALSE(FitTable(Points({{1, 3}, {1, 5}}), 1).possible);
    EXPECT_FALSE(FitTable(Points({{1, 3}, {2, 3}, {3, 3}}), 1).possible);
    EXPECT_FALSE(FitTable(Points({{1, 3}}), 1).possible);
    // Least squares of (0,1) (1,3) (2,4): Sxx = 2, Sxy = 3, a = 1.5, b = (8 - 4.5) / 3.
    r = FitTable(Points({{0, 1}, {1, 3}, {2, 4}, {7, UnsetValue}}), 1);
    // The fourth point has no y and must not count. With it, the mean of x would move from 1 to
    // 2.5 and both coefficients would change.
    ASSERT_TRUE(r.possible);
    EXPECT_NEAR(double(r.a), 1.5, 1e-12);
    EXPECT_NEAR(double(r.b), 3.5 / 3, 1e-12);
}

TEST(TableFit, ParabolaExponentialAndHyperbola)
{
    // Exactly on y = 2x^2 - 3x + 1.
    tfitresult r = FitTable(Points({{-1, 6}, {0, 1}, {1, 0}, {2, 3}, {3, 10}}), 2);
    ASSERT_TRUE(r.possible);
    EXPECT_TRUE(r.accurate);
    EXPECT_NEAR(double(r.a), 2, 1e-9);
    EXPECT_NEAR(double(r.b), -3, 1e-9);
    EXPECT_NEAR(double(r.c), 1, 1e-9);
    EXPECT_FALSE(FitTable(Points({{1, 1}, {1, 2}, {1, 3}}), 2).possible);  // singular
    // A parabola has three coefficients, so two points are too few.
    EXPECT_FALSE(FitTable(Points({{1, 1}, {2, 2}}), 2).possible);

    r = FitTable(Points({{1, 2}, {2, 4}, {3, 8}, {4, -1}, {5, 0}}), 3);  // y <= 0 takes no part
    // Kind 3 is y = a * b^x, fitted here to 2, 4, 8, which gives a = 1 and b = 2. The logarithm it
    // needs exists for positive y only, which is why the points at x = 4 and x = 5 drop out.
    ASSERT_TRUE(r.possible);
    EXPECT_NEAR(double(r.a), 1, 1e-12);
    EXPECT_NEAR(double(r.b), 2, 1e-12);
    // Dropping the negative y leaves one point, too few for two coefficients.
    EXPECT_FALSE(FitTable(Points({{1, 2}, {2, -4}}), 3).possible);

    // Kind 4 is y = c / x, with c computed as the sum of x over the sum of 1/y: (1 + 2) / (1/2 +
    // 1/1) = 2.
    r = FitTable(Points({{1, 2}, {2, 1}}), 4);
    ASSERT_TRUE(r.possible);
    EXPECT_EQ(r.c, 2);  // 3 / 1.5, not the least-squares value
    r = FitTable(Points({{1, 1}, {2, 1}, {4, 2}}), 4);
    // This set tells the formula apart from its mirror image: (1 + 2 + 4) / (1 + 1 + 1/2) = 7 /
    // 2.5 = 2.8, whereas the sum of y over the sum of 1/x would give 4 / 1.75. The first set gives
    // 2 either way.
    EXPECT_NEAR(double(r.c), 7 / 2.5, 1e-12);
    // 1/y does not exist for y = 0, so this pair gives no fit.
    EXPECT_FALSE(FitTable(Points({{1, 2}, {2, 0}}), 4).possible);
}

TEST(TableFit, FormulasCompileToTheFit)
{
    auto d = Document();
    struct Case {
        int kind;
        tfitresult fit;
        extended x, y;
    } cases[] = {
        {1, {true, true, 2, -3, 0}, 4, 5},
        {2, {true, true, 2, -3, 1}, 3, 10},
        {2, {true, true, -1, 0, 0}, 3, -9},
        {3, {true, true, 1.5L, 2, 0}, 3, 12},
        {4, {true, true, 0, 0, 6}, 3, 2},
    };
    // Each fit is turned into a formula, compiled and evaluated at one x: 2 * 4 - 3 = 5, 2 * 9 - 3
    // * 3 + 1 = 10, -(3^2) = -9, 1.5 * 2^3 = 12 and 6 / 3 = 2. The third case checks a leading
    // minus together with two zero coefficients.
    for (const Case& c : cases) {
        auto f = FitFormula(c.fit, c.kind, *d->axes);
        // The formula has to be compiled before FunctieValue can evaluate it, so a failure ends
        // the test here and prints the text that did not compile.
        ASSERT_TRUE(CompileForAxes(*f, *d->axes, false)) << c.kind << " " << FormulaText(*f->edittree).value_or("");
        bool ok = false;
        EXPECT_NEAR(double(FunctieValue(*f, c.x, ok)), double(c.y), 1e-9) << c.kind;
        EXPECT_TRUE(ok);
    }
}

TEST(TableConvert, KindsAndTrimming)
{
    // Kind 1 takes 1/y. The y = 0 in the middle has no reciprocal, but its row stays with
    // UnsetValue and the text "*", because removing it would hide the gap.
    auto p = ConvertTable(Points({{1, 2}, {2, 0}, {3, 4}}), 1);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].y, 0.5L);
    EXPECT_EQ(p[1].y, UnsetValue);
    EXPECT_EQ(p[1].ytext, "*");
    EXPECT_EQ(p[2].ytext, "0.25");
    // Trimmed at both ends.
    p = ConvertTable(Points({{1, -1}, {2, 1}, {3, std::exp(1.0L)}, {4, 0}}), 4);
    // Kind 4 is the natural logarithm, which -1 and 0 do not have. Rows without a value disappear
    // at the ends, so the table now starts at x = 2 with ln 1 = 0, followed by ln e = 1.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].x, 2);
    EXPECT_NEAR(double(p[1].y), 1, 1e-15);
    EXPECT_EQ(ConvertTable(Points({{1, 0}, {2, 0}, {3, 4}}), 2).size(), 0u);
    EXPECT_NEAR(double(ConvertTable(Points({{1, 0}, {2, 1}}), 3)[1].y), std::exp(1.0), 1e-15);
    EXPECT_EQ(ConvertTable(Points({{1, 1e6L}, {2, 1e6L}}), 3).size(), 0u);  // infinite: no value

    p = ConvertTable(Points({{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}}), 5);
    // Kind 5 takes the increase from one point to the next and places it at the later x: 4 - 1 = 3
    // at x = 2, up to 25 - 16 = 9 at x = 5. Five points thus give four rows.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].x, 2);
    EXPECT_EQ(p[0].y, 3);
    EXPECT_EQ(p[3].x, 5);
    EXPECT_EQ(p[3].y, 9);
    // Two points would leave a single increase, and that is not returned as a table.
    EXPECT_TRUE(ConvertTable(Points({{1, 1}, {2, 4}}), 5).empty());
}

TEST(SumGraph, TextNamesAndCandidates)
{
    EXPECT_EQ(SumFormulaText("y", "f", {"g"}, false), "y = [f] - [g]");
    EXPECT_EQ(SumFormulaText("y", "f", {"g"}, true), "y = [f] + [g]");
    auto d = Document();
    d->Add(Formula("y = x", "f"));
    d->Add(Formula("y = a x", "fam", false, 3));
    d->Add(Formula("y = b x", "slide", true));
    // A free name is found without regard to case: "DIFFERENCE" blocks "Difference", so the next
    // name gets an A. The sum has its own word and is not affected.
    EXPECT_EQ(SumGraphName(*d, false), "Difference");
    d->Add(Formula("y = 1", "DIFFERENCE"));
    EXPECT_EQ(SumGraphName(*d, false), "DifferenceA");
    EXPECT_EQ(SumGraphName(*d, true), "Sum");
    auto c = SumCandidates(*d);
    // Of the four formulas the family "fam" is left out, since it has three members and not one
    // graph to add or subtract. The candidates are separate objects: they are hidden while the
    // document's own formulas stay visible.
    ASSERT_EQ(c->Count(), 3);
    EXPECT_EQ(c->Formula(0)->name, "f");
    EXPECT_EQ(c->Formula(1)->name, "slide");
    EXPECT_FALSE(c->Formula(0)->visible);
    EXPECT_TRUE(d->Formula(0)->visible);
    EXPECT_TRUE(FormulaNameInUse(*d, "Fam"));
    EXPECT_EQ(NameInUseMessage("f"), "Name f name is in use. Choose another name");
}

// The same texts on a Dutch desktop (a decimal comma in the C library): the dialog's value and
// slope keep the separator of the x it was given and of the program's other numbers.
TEST(ValueDialog, ValueAndSlopeTexts)
{
    // Everything is put in one lambda so that exactly the same expectations run before and after
    // the locale changes.
    auto check = [] {
        auto sq = Formula("y = x^2", "f");
        tvaluetexts t = FormulaValueTexts(*sq, true, 3, 2);
        EXPECT_EQ(t.value, "9.00");
        EXPECT_EQ(t.slope, "6.0000");
        t = FormulaValueTexts(*sq, true, -1.5L, 3);
        EXPECT_EQ(t.value, "2.250");
        // The slope keeps four decimals whatever is asked for the value: 2 and 3 decimals give
        // "9.00" and "2.250", but both slopes have four. A minus sign is followed by a blank.
        EXPECT_EQ(t.slope, "- 3.0000");
        t = FormulaValueTexts(*sq, false, 3, 2);
        EXPECT_EQ(t.value, "....");
        EXPECT_EQ(t.slope, "....");
        auto ln = Formula("y = ln(x)", "g");
        // ln(0) has no value, so both texts become dots, the same as when the flag passed is
        // false.
        t = FormulaValueTexts(*ln, true, 0, 2);
        EXPECT_EQ(t.value, "....");
        EXPECT_EQ(t.slope, "....");
        auto neg = Formula("y = -x", "h");
        t = FormulaValueTexts(*neg, true, 1, 2);
        EXPECT_EQ(t.value, "- 1.00");
        EXPECT_EQ(t.slope, "- 1.0000");

        tkromme k;
        k.xformula = Formula("cos(x)", "kx");
        k.yformula = Formula("sin(x)", "ky");
        // For a curve the two texts are x(t) and y(t), not a value and a slope, and both follow
        // the requested decimals: cos 1 = 0.540 and sin 1 = 0.841.
        t = CurveValueTexts(k, 0, 2);
        EXPECT_EQ(t.value, "1.00");
        EXPECT_EQ(t.slope, "0.00");
        t = CurveValueTexts(k, 1, 3);
        EXPECT_EQ(t.value, "0.540");
        EXPECT_EQ(t.slope, "0.841");
    };
    // This run must come before the Dutch locale is set up; it also means the texts have been
    // checked once even where that locale is not installed and the rest is skipped.
    check();
    testsupport::DutchLocale dutch;
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    SCOPED_TRACE("nl_NL.UTF-8");
    check();
}

}  // namespace tablecommands_test

namespace tablecommands_test {

TEST(AdoptEditedDocument, RebindsTheWindowsGraphsByIndexOrClearsThem)
{
    std::unique_ptr<tfunctielijst> slot = Document();
    slot->Add(Formula("y = x", "f"));
    slot->Add(Formula("y = 2 x", "g"));
    auto k = std::make_unique<tkromme>();
    k->xformula = Formula("t", "");
    k->yformula = Formula("t", "");
    slot->Add(std::move(k));
    activeFunction = slot->Formula(1);
    tracedFunction = slot->Formula(0);
    incrementsFunction = slot->Formula(1);
    // The index counts formulas and curves together, so the curve added after two formulas is
    // number 2.
    lastActiveCurve = slot->Curve(2);
    auto copy = tfunctielijst::CreateCopy(*slot);
    copy->items.pop_back();  // the curve was deleted in the dialog
    // The address is noted before the move, because copy is empty afterwards.
    const tfunctielijst* fresh = copy.get();
    AdoptEditedDocument(slot, std::move(copy));
    EXPECT_EQ(slot.get(), fresh);
    // The window's pointers aimed at graphs of the previous document and would dangle once the
    // slot holds the new one. They are therefore set again by position: 1 stays 1 and 0 stays 0.
    // Position 2 no longer exists, so the curve pointer becomes null.
    EXPECT_EQ(activeFunction, slot->Formula(1));
    EXPECT_EQ(tracedFunction, slot->Formula(0));
    EXPECT_EQ(incrementsFunction, slot->Formula(1));
    EXPECT_EQ(lastActiveCurve, nullptr);
    EXPECT_EQ(activeCurve, nullptr);
    // These are globals, while the document ends with this test; left set, they would point at
    // destroyed formulas in the tests that follow.
    activeFunction = tracedFunction = incrementsFunction = nullptr;
}

}  // namespace tablecommands_test
