// The range, scale, critical region and power of the power window, and the decision rule and
// table of the alternative-hypothesis window.
#include "stats/modules/tests/power.h"

#include "stats/modules/tests/powerdraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stats {
namespace {

// Starts from n = 100, p0 = 0.5, p1 = 0.6 and a two-sided alpha of 0.05. Each tail may hold 0.025:
// P(X >= 61) = 0.0176 fits and P(X >= 60) = 0.0284 does not, so R is 61 and L its mirror image 39.
TEST(PowerTest, StartValues) {
    tpowertest t;
    t.maakallegrenzen();
    EXPECT_EQ(t.R, 61);
    EXPECT_EQ(t.L, 39);
    EXPECT_NEAR(double(tbinomialtest::UpperTail(100, 61, 0.5)), 0.0176, 1e-4);
    EXPECT_EQ(t.regiontext, "k<=39 or k>=61");
    EXPECT_EQ(t.PowerLabel(), "Power 0.4621");
    // The range also covers the alternative mirrored in p0, which is 0.4 here; that brings the low
    // end to 20, where a right-sided test begins at 30.
    EXPECT_EQ(t.range.lo, 20);
    EXPECT_EQ(t.range.hi, 79);
    // The highest bar belongs to p1, at its mean 60, and stands a little above the p0 peak of
    // 0.0796. The scale leaves at least a fifth of that height free above it.
    EXPECT_NEAR(double(t.range.top), double(PowerPoint(100, 60, 0.6L)), 1e-15);
    EXPECT_NEAR(double(t.range.top), 0.0812, 1e-4);
    EXPECT_GE(t.range.scale.maximum, 1.2L * t.range.top);
}

TEST(PowerTest, MirroredAlternativeOnlyTwoSided) {
    int32_t lo = 0, hi = 0;
    bepaalgrenzen(RightSide, 100, 0.6L, 0.5L, lo, hi);
    EXPECT_EQ(lo, 30);
    EXPECT_EQ(hi, 79);
    bepaalgrenzen(NoTestSide, 100, 0.6L, 0.5L, lo, hi);
    EXPECT_EQ(lo, 30);
    // Mirrored beyond the ends: 0 .. 1 and n - 1 .. n.
    bepaalgrenzen(BothSides, 100, 0.9L, 0.4L, lo, hi);
    EXPECT_EQ(lo, 0);
    bepaalgrenzen(BothSides, 100, 0.1L, 0.6L, lo, hi);
    EXPECT_EQ(hi, 100);
    // A mirror image beyond the ends must not raise the highest bar, so both sides give the same
    // maximum as one.
    EXPECT_EQ(maximumbepalen(BothSides, 100, 0.9L, 0.4L), maximumbepalen(RightSide, 100, 0.9L, 0.4L));
}

TEST(PowerTest, SmallNShowsEverything) {
    for (auto [p0, p1] : {std::pair{0.5L, 0.6L}, {0.01L, 0.99L}, {0.9L, 0.1L}}) {
        tpowertest t;
        t.n = 20;
        t.p0 = p0;
        t.p1 = p1;
        t.maakallegrenzen();
        EXPECT_EQ(t.range.lo, 0);
        EXPECT_EQ(t.range.hi, 20);
    }
}

// Even the most extreme outcome, 5 out of 5, has probability 1/32 = 0.03125, far above alpha. R
// becomes n + 1 = 6 and L -1, counts that cannot occur, so the power is exactly 0 for any p1.
TEST(PowerTest, NoRegionGivesNoPower) {
    tpowertest t;
    t.side = RightSide;
    t.alpha = 0.0005L;
    t.n = 5;
    t.maakallegrenzen();
    EXPECT_EQ(t.R, 6);
    EXPECT_EQ(t.L, -1);
    EXPECT_EQ(t.regiontext, "");
    for (extended p : {0.01L, 0.5L, 0.99L}) EXPECT_EQ(t.Power(p), 0);
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(t.Critical(k));
}

TEST(PowerTest, InputsAcceptRules) {
    tpowertest t;
    t.maakallegrenzen();
    EXPECT_FALSE(t.SetP0Text("1"));
    EXPECT_FALSE(t.SetP0Text("abc"));
    EXPECT_FALSE(t.SetAlphaText("0.9"));
    EXPECT_FALSE(t.SetAlphaText("0"));
    EXPECT_FALSE(t.SetN("1", 1));
    EXPECT_FALSE(t.SetP1Text("1.2"));
    // A refused input leaves the model as it was: the region is still that of the last accepted
    // values.
    EXPECT_EQ(t.regiontext, "k<=39 or k>=61");
    EXPECT_TRUE(t.SetAlphaText("0.1"));
    // Half of 0.1 goes to each tail: P(X >= 59) = 0.044 fits, P(X >= 58) = 0.067 does not. On the
    // left side alone the full 0.1 counts, and P(X <= 43) = 0.097 is the last to fit.
    EXPECT_EQ(t.R, 59);
    t.SetSide(LeftSide);
    EXPECT_EQ(t.regiontext, "k<=43");
    // A drag keeps range and scale; the next typed p1 recomputes them.
    t.recompute = false;
    // The first call is accepted without touching the range and sets recompute again; the second,
    // with the same text, then moves the upper end to 100.
    EXPECT_TRUE(t.SetP1Text("0.9"));
    EXPECT_EQ(t.range.hi, 79);
    EXPECT_TRUE(t.recompute);
    EXPECT_TRUE(t.SetP1Text("0.9"));
    EXPECT_EQ(t.range.hi, 100);
}

TEST(AlternativeTest, StartTable) {
    talternative a;
    const tdecisiontable d = a.Table();
    EXPECT_EQ(rtl::Format("%.5f", {d.ok0}), "0.93339");
    EXPECT_EQ(rtl::Format("%.5f", {d.type1}), "0.06661");
    EXPECT_EQ(rtl::Format("%.5f", {d.type2}), "0.30326");
    EXPECT_EQ(rtl::Format("%.5f", {d.ok1}), "0.69674");
    EXPECT_FALSE(a.LeftRejects());
}

TEST(AlternativeTest, LowerP1CountsTheLineToP1) {
    talternative a;
    a.p0 = 0.6L;
    a.p1 = 0.5L;
    EXPECT_TRUE(a.LeftRejects());
    // With p1 below p0 the decision for p1 lies on the left, and a count on the line itself still
    // belongs to it: 58 decides for p1, 59 for p0.
    EXPECT_TRUE(a.DecidesP1(58));
    EXPECT_FALSE(a.DecidesP1(59));
    // The type I cell is the sum of the p0 bars that decide for p1.
    extended red = 0;
    // Adds the single bars by the decision rule, so the tails in Table() and DecidesP1 cannot
    // disagree by one count unnoticed.
    for (int j = 0; j <= a.n; ++j)
        if (a.DecidesP1(j)) red += PowerPoint(a.n, j, a.p0);
    const tdecisiontable d = a.Table();
    EXPECT_NEAR(double(d.type1), double(red), 1e-12);
    EXPECT_NEAR(double(d.ok0 + d.type1), 1, 1e-15);
    EXPECT_NEAR(double(d.ok1 + d.type2), 1, 1e-15);
    extended olive = 0;
    for (int j = 0; j <= a.n; ++j)
        if (!a.DecidesP1(j)) olive += PowerPoint(a.n, j, a.p1);
    EXPECT_NEAR(double(d.type2), double(olive), 1e-12);
}

int Count(const canvas::tbitmap& b, canvas::TColor colour) {
    // A TColor keeps red in the lowest byte and blue in the third, the reverse of the usual hex
    // notation: 0x0080FF is red 255, green 128, blue 0, an orange.
    const QColor q(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    const QImage& img = b.Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == q) ++n;
    return n;
}

// maakallegrenzen has to run before Draw, which takes range and scale from the model.
TEST(PowerDrawing, BarsCurveAndLine) {
    tpowertest t;
    t.maakallegrenzen();
    canvas::tbitmap up, low;
    up.SetSize(900, 300);
    low.SetSize(900, 300);
    tpowerdrawing d;
    const tpowerpictures p = d.Draw(t, up, low, false);
    ASSERT_TRUE(p.drawn);
    for (auto colour : {canvas::clRed, canvas::clBlue, canvas::clGreen, canvas::clLime}) EXPECT_GT(Count(up, colour), 0);
    // Both pictures share the k axis: parameter k/n lies under bar k.
    EXPECT_EQ(p.upper.left, p.lower.left);
    EXPECT_EQ(p.upper.right, p.lower.right);
    // Parameter 0.6 and count 60 are converted to pixels by two different scales, so rounding may
    // put them one pixel apart.
    EXPECT_NEAR(double(p.lower.PixelOf(60.0L / 100)), double(p.upper.PixelOf(60)), 1);
    EXPECT_EQ(p.lower.linepixel, p.lower.PixelOf(t.p1));
    EXPECT_NEAR(double(p.lower.ValueAt(p.lower.linepixel)), 0.6, 0.005);
    EXPECT_EQ(p.upper.labels.front().text, "20");
    EXPECT_EQ(p.upper.labels.back().text, "79");

    // No region: every p0 bar blue, every p1 bar lime.
    t.side = RightSide;
    t.alpha = 0.0005L;
    t.n = 5;
    t.maakallegrenzen();
    const tpowerpictures q = d.Draw(t, up, low, true);
    EXPECT_EQ(Count(up, canvas::clRed), 0);
    EXPECT_EQ(Count(up, canvas::clGreen), 0);
    EXPECT_GT(Count(up, canvas::clBlue), 0);
    // n = 5 has the six counts 0 to 5, each with its own label.
    EXPECT_EQ(q.upper.labels.size(), 6u);

    tpowertest empty;
    EXPECT_FALSE(d.Draw(empty, up, low, false).drawn);  // top 0: nothing yet
}

TEST(AlternativeDrawing, ViewsAndRegions) {
    talternative a;
    a.maakallegrenzen();
    canvas::tbitmap b;
    b.SetSize(900, 400);
    talternativedrawing d;
    talternativeview v;
    const tbarpicture p = d.Draw(a, v, b);
    ASSERT_TRUE(p.drawn);
    EXPECT_EQ(p.linepixel, p.PixelOf(58));
    // Going from count to pixel and back must return the same count, or a dragged line would land
    // on a neighbour.
    EXPECT_EQ(rtl::Round(p.ValueAt(p.linepixel)), 58);
    EXPECT_GT(Count(b, canvas::clRed), 0);
    EXPECT_GT(Count(b, canvas::TColor(0x0080FF)), 0);
    EXPECT_EQ(a.RegionName(true), "Accept region");
    EXPECT_EQ(a.RegionName(false), "Reject region");
    // Without these views the red and orange disappear and the p1 bars show in plain olive.
    v.errors = v.region = false;
    d.Draw(a, v, b);
    EXPECT_EQ(Count(b, canvas::clRed), 0);
    EXPECT_EQ(Count(b, canvas::TColor(0x0080FF)), 0);
    EXPECT_GT(Count(b, canvas::clOlive), 0);
    // A k outside the range moves to its middle.
    a.k = 5;
    EXPECT_TRUE(a.maakallegrenzen());
    EXPECT_EQ(a.k, (a.range.lo + a.range.hi) / 2);
    // Cells of the table.
    canvas::tbitmap cell;
    cell.SetSize(122, 37);
    d.DrawTableCell(a, cell.Canvas(), 2, 1, canvas::Rect(0, 0, 122, 37));
    // More than half of the 122 * 37 = 4514 pixels must be red: the cell is filled with the
    // colour, not just lettered in it.
    EXPECT_GT(Count(cell, canvas::clRed), 122 * 37 / 2);
}

}  // namespace
}  // namespace stats
