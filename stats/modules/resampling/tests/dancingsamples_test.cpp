// The dancing samples' model: the default classes, the dot timer, the bar scale and gaps, the
// population per group, samples of n from groups of any size, the refusals, and the stacking
// of equal values into a column that is squeezed into its band.
#include "stats/modules/resampling/dancingsamples.h"
#include "stats/modules/resampling/dancingsamplesdraw.h"

#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/resampling/tests/populations.h"

namespace stats {
namespace {

// Checks the dancing samples from their number rules, through the model, to the dots on the
// canvas. The model tests let tgroups build a grouped population, make it current and count it
// with berekenpopulatie; StartRefusal then judges a planned run, and StartRun and volgendestap
// fill samplecounts. The dot tests leave the model out: StackSampleDots sets heights for cases
// that already have an offset, and DrawDancingDots is compared pixel by pixel with plain ellipses.
TEST(DancingSamplesNumbers, ClassesIntervalsScaleAndGaps) {
    EXPECT_EQ(DancingClassCount(12), 4);
    EXPECT_EQ(DancingClassCount(5), 2);
    EXPECT_EQ(DancingClassCount(21), 10);
    // The interval does not fall steadily with n: 99 gives 4 but 100 gives 6, so these neighbours
    // pin the change of rule. It stays 1 from 1000 to 1200 and never reaches zero here.
    const std::pair<int, int> intervals[] = {{5, 40}, {10, 40}, {99, 4}, {100, 6}, {1000, 1}, {1200, 1}};
    for (auto [n, ms] : intervals) EXPECT_EQ(DancingDotInterval(n), ms) << n;
    // With p = 1 the root term is zero, which leaves 30 + 0 + 3 = 33.
    EXPECT_EQ(DancingSampleYmax(30, 1), 33);
    EXPECT_EQ(DancingSampleYmax(100, 0.25L), 25 + 17 + 3);  // 4 * sqrt(18.75) = 17.3
    // The first two gaps are a fifth of a bar's share of the width: 600 / 4 = 150 gives 30 and 600
    // / 10 = 60 gives 12. Shares of 10 get no gap at all.
    EXPECT_EQ(DancingBarGap(600, 4), 30);
    EXPECT_EQ(DancingBarGap(600, 10), 12);
    EXPECT_EQ(DancingBarGap(600, 60), 0);
}

// Two groups of 40 and 100 cases of an integer variable 1 .. 10.
struct tgroups {
    // Members go in reverse order, so the model is destroyed first, then current, and ds last.
    std::unique_ptr<tsetup> ds;
    std::unique_ptr<tcurrentdataset> current;
    tdancingsamples model{50};
    explicit tgroups(int first = 40, int second = 100) {
        Values v;
        for (int i = 0; i < first + second; ++i) v.push_back(1 + i % 10);
        ds = Population({{"v", v}}, KindInteger);
        ds->grouped = true;
        ds->groupcount = 2;
        int i = 0;
        // The first cases fill group 0: with the defaults cases 0 .. 39 go there and 40 .. 139 to
        // group 1. With second = 0 group 1 stays empty while groupcount is still 2.
        for (tpersoon& c : *ds->cases) c.setgroupindex(i++ < first ? 0 : 1);
        current = std::make_unique<tcurrentdataset>(ds);
        model.SetDataSet(CurrentDataSet.get());
        model.SetVariable(&(*CurrentDataSet->variables)[0]);
        model.berekenpopulatie();
    }
};

TEST(DancingSamplesModel, EveryGroupGivesNCasesWhateverItsSize) {
    rtl::SetRandSeed(5);
    tgroups g;
    ASSERT_EQ(g.model.populationcounts.size(), 2u);
    EXPECT_EQ(g.model.populationcounts[0].count, 40);
    EXPECT_EQ(g.model.populationcounts[1].count, 100);
    EXPECT_EQ(g.model.grouping->titles.size(), 10u);  // 140 values: 10 classes, one a value
    EXPECT_EQ(g.model.M, 10);                         // each value ten times in the second group
    EXPECT_NEAR(double(g.model.p), 0.1, 1e-12);
    EXPECT_TRUE(g.model.StartRefusal(30, true).empty());
    g.model.StartRun();
    for (int k = 0; k < 10; ++k) {
        g.model.volgendestap(30, true);
        for (int group = 0; group < 2; ++group) {
            const ttelgeg& s = g.model.samplecounts[size_t(group)];
            ASSERT_EQ(s.cases.size(), 30u);
            int counted = 0;
            // The class counts must add up to the sample size, so no drawn value may fall outside
            // the classes or be counted twice.
            for (int c : s.counts) counted += c;
            EXPECT_EQ(counted, 30);
            for (tpersoon* c : s.cases) EXPECT_EQ(c->groupindex(), group);
        }
    }
    EXPECT_TRUE(g.model.memory[1].has_value());
    EXPECT_TRUE(g.model.memory[1]->front().cases.empty());  // copies keep no case lists
    g.model.ClearMemory();
    EXPECT_FALSE(g.model.memory[1].has_value());
}

TEST(DancingSamplesModel, RefusalsForSmallGroupsAndTooManyDots) {
    tgroups g(20, 3000);
    EXPECT_EQ(g.model.StartRefusal(30, false), "Not enough observations in group");
    tgroups big(2000, 2000);
    // The limit on dots depends on the second argument: the same 1600 cases are refused with true
    // and accepted with false.
    EXPECT_EQ(big.model.StartRefusal(1600, true), "Too many dots at most 1500");
    EXPECT_TRUE(big.model.StartRefusal(1600, false).empty());
    // Four groups have no bands to be shown in.
    tgroups four(50, 50);
    // The cases keep group indexes 0 and 1, so groups 2 and 3 are empty. The message expected
    // below therefore also shows that the number of groups is judged before their sizes.
    CurrentDataSet->groupcount = 4;
    four.model.berekenpopulatie();
    EXPECT_EQ(four.model.StartRefusal(5, false), "The maximum number of groups is three");
    // A group without cases refuses every start.
    tgroups empty(50, 0);
    EXPECT_EQ(empty.model.populationcounts[1].count, 0);
    EXPECT_EQ(empty.model.StartRefusal(5, false), "Not enough observations in group");
}

TEST(DancingSamplesDots, EqualValuesStandInAColumnSqueezedIntoTheBand) {
    auto ds = Population({{"v", Values(30, 1.0)}});
    tcaselist cases;
    for (tpersoon& c : *ds->cases) {
        c.setdotoffset(100);
        cases.push_back(&c);
    }
    StackSampleDots(cases, 500, 0);  // room enough
    std::vector<int> ys;
    for (tpersoon* c : cases) ys.push_back(c->dotheight());
    // Sorted because the test does not fix which case gets which place in the column. The lowest
    // centre is 496 and the thirtieth 496 - 29 * 8 = 264.
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys.back(), 500 - 4);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], 8);
    StackSampleDots(cases, 100, 40);  // a band of 60 for a column of 4 + 29 * 8 = 236
    for (tpersoon* c : cases) {
        EXPECT_LE(c->dotheight(), 100);
        EXPECT_GT(c->dotheight(), 40) << "the top dot stays inside the band";
    }
}

TEST(DancingSamplesDots, StampedDotsAreTheCanvasCircles) {
    auto ds = Population({{"v", Range(1, 6)}});
    tcaselist cases;
    int i = 0;
    for (tpersoon& c : *ds->cases) {
        c.setdotoffset(10 + 7 * i);  // overlapping neighbours, one on another
        c.setdotheight(i == 5 ? 14 : 20);
        cases.push_back(&c);
        ++i;
    }
    canvas::tbitmap stamped(60, 40), drawn(60, 40);
    // Both bitmaps get the same background first, since the comparison covers all 60 by 40 pixels
    // and not just the dots.
    for (canvas::tbitmap* b : {&stamped, &drawn}) b->Canvas().FillRect(canvas::TRect{0, 0, 60, 40});
    DrawDancingDots(stamped.Canvas(), cases, 0, cases.size(), DarkColour(1));
    canvas::tcanvas& c = drawn.Canvas();
    c.Brush.Color = DarkColour(1);
    for (tpersoon* p : cases) c.Ellipse(p->dotoffset() - 4, p->dotheight() - 4, p->dotoffset() + 4, p->dotheight() + 4);
    const QImage& a = stamped.Image();
    const QImage& b = drawn.Image();
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differ;
                // The count is raised before this check, so the first five differing pixels are
                // reported and the rest only counted.
                if (differ < 6) ADD_FAILURE() << x << "," << y << " " << std::hex << a.pixel(x, y) << " " << b.pixel(x, y);
            }
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace stats
