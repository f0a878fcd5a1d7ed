// The range, scale, critical region and power of the power window, and the decision rule and
// table of the alternative-hypothesis window.
#include "stats/modules/tests/power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stats {
namespace {

TEST(PowerTest, StartValues) {
    tpowertest t;
    t.maakallegrenzen();
    EXPECT_EQ(t.R, 61);
    EXPECT_EQ(t.L, 39);
    EXPECT_NEAR(double(tbinomialtest::UpperTail(100, 61, 0.5)), 0.0176, 1e-4);
    EXPECT_EQ(t.regiontext, "k<=39 or k>=61");
    EXPECT_EQ(t.PowerLabel(), "Power 0.4621");
    EXPECT_EQ(t.range.lo, 20);
    EXPECT_EQ(t.range.hi, 79);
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
    EXPECT_EQ(t.regiontext, "k<=39 or k>=61");
    EXPECT_TRUE(t.SetAlphaText("0.1"));
    EXPECT_EQ(t.R, 59);
    t.SetSide(LeftSide);
    EXPECT_EQ(t.regiontext, "k<=43");
    // A drag keeps range and scale; the next typed p1 recomputes them.
    t.recompute = false;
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
    EXPECT_TRUE(a.DecidesP1(58));
    EXPECT_FALSE(a.DecidesP1(59));
    // The type I cell is the sum of the p0 bars that decide for p1.
    extended red = 0;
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

}  // namespace
}  // namespace stats
