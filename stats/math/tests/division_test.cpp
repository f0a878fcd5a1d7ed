// The division of a data set into classes by one or two groupings.
#include "stats/math/division.h"

#include <gtest/gtest.h>

#include "stats/app/tests/editionswitch.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"

namespace stats {
namespace {

// Two integer variables a and b, one case per pair of values.
std::unique_ptr<tsetup> Pairs(const std::vector<std::pair<int, int>>& values) {
    // The layout call takes the variable list, so both variables go in before it. Cases are added
    // only once the record layout and the blank case are in place.
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("a", KindInteger));
    ds->variables->Add(tvariabele::Create("b", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    // One record serves both variables, because its intvalue is overwritten before each store.
    tgegrecord h;
    for (auto [a, b] : values) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = a;
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.intvalue = b;
        SetCaseValue(*ds, (*ds->variables)[1], c, h);
    }
    return ds;
}

// Classes of equal width on the variable: count classes from 0.
std::unique_ptr<tindeling> Classes(tsetup& ds, tvariabele& v, int count, int width) {
    UpdateVariableSummary(ds, v);
    // Only the copy gets the fixed classes, so the variable's own grouping keeps its settings. The
    // caller owns the copy and can hand it on to ApplyDivision.
    auto g = tindeling::CreateCopy(*v.grouping);
    g->variable = &v;
    g->division = 0;
    g->fixed.count = int16_t(count);
    // Class k runs from k * width up to, but not including, (k + 1) * width. With 3 classes of
    // width 10, the value 25 falls in class 2, while 99 lies past the end at 30 and gets no class.
    g->fixed.start = 0;
    g->fixed.width = width;
    PrepareGrouping(*g);
    return g;
}

TEST(Division, TwoGroupingsGiveCombinedClassesAndAMissingValueNoClass) {
    // a: 3 classes of width 10 (0-9, 10-19, 20-29); b: 4 classes of width 1 (0 .. 3).
    auto ds = Pairs({{25, 1}, {3, 0}, {99, 2}, {12, 3}});
    (*ds->cases)[3].setselected(false);
    tvariabele& a = (*ds->variables)[0];
    tvariabele& b = (*ds->variables)[1];
    ApplyDivision(*ds, Classes(*ds, a, 3, 10), Classes(*ds, b, 4, 1));
    EXPECT_TRUE(ds->grouped);
    EXPECT_EQ(ds->firstclasscount, 3);
    EXPECT_EQ(ds->secondclasscount, 4);
    EXPECT_EQ(ds->groupcount, 12);
    struct Expect {
        // The combined class is first * 4 + second, 4 being the number of second classes: 25 and 1
        // give 2 * 4 + 1 = 9. The value 99 has no first class, so its combined class is missing
        // although its second class is 2. The last case is deselected but still gets its classes.
        int32_t first, second, combined;
    } expected[] = {{2, 1, 9}, {0, 0, 0}, {MissingInteger, 2, MissingInteger}, {1, 3, 7}};
    for (int i = 0; i < 4; ++i) {
        const tpersoon& c = (*ds->cases)[i];
        EXPECT_EQ(c.firstclass(), expected[i].first) << i;
        EXPECT_EQ(c.secondclass(), expected[i].second) << i;
        EXPECT_EQ(c.groupindex(), expected[i].combined) << i;
    }
    // The statistics count the selected cases of each class only.
    ASSERT_EQ(ds->firststats.size(), 3u);
    EXPECT_EQ(ds->firststats[0]->count, 1);
    // The only case in class 1 is 12, which was deselected, so the class exists with a count of
    // zero.
    EXPECT_EQ(ds->firststats[1]->count, 0);
    EXPECT_EQ(ds->firststats[2]->count, 1);
    EXPECT_TRUE(ds->firststatsvalid);
    EXPECT_TRUE(ds->secondstatsvalid);
    ASSERT_EQ(ds->secondstats.size(), 4u);
    // This is the case with 99 in a: lacking a first class does not keep it out of the statistics
    // of the second grouping.
    EXPECT_EQ(ds->secondstats[2]->count, 1);
}

TEST(Division, UndoingBothAndALoneSecondDivision) {
    auto ds = Pairs({{25, 1}, {3, 0}, {14, 2}});
    tvariabele& a = (*ds->variables)[0];
    tvariabele& b = (*ds->variables)[1];
    ApplyDivision(*ds, Classes(*ds, a, 3, 10), Classes(*ds, b, 4, 1));

    ApplyDivision(*ds, nullptr, nullptr);
    EXPECT_FALSE(ds->grouped);
    EXPECT_EQ(ds->firstgrouping, nullptr);
    EXPECT_EQ(ds->secondgrouping, nullptr);
    // An ungrouped data set counts as one class by one class, not zero, so the product in
    // groupcount stays 1 and every case belongs to group 0.
    EXPECT_EQ(ds->firstclasscount, 1);
    EXPECT_EQ(ds->secondclasscount, 1);
    EXPECT_EQ(ds->groupcount, 1);
    for (const tpersoon& c : *ds->cases) {
        EXPECT_EQ(c.firstclass(), 0);
        EXPECT_EQ(c.secondclass(), 0);
        EXPECT_EQ(c.groupindex(), 0);
    }

    // Only a second division: it becomes the first.
    ApplyDivision(*ds, nullptr, Classes(*ds, b, 4, 1));
    ASSERT_NE(ds->firstgrouping, nullptr);
    EXPECT_EQ(ds->firstgrouping->variable, &b);
    EXPECT_EQ(ds->secondgrouping, nullptr);
    EXPECT_TRUE(ds->grouped);
    EXPECT_EQ(ds->firstclasscount, 4);
    EXPECT_EQ(ds->secondclasscount, 1);
    EXPECT_EQ(ds->groupcount, 4);
    EXPECT_EQ((*ds->cases)[2].firstclass(), 2);
    EXPECT_EQ((*ds->cases)[2].secondclass(), 0);
    // With a single second class the combined class equals the first: b = 2 gives 2 * 1 + 0 = 2.
    EXPECT_EQ((*ds->cases)[2].groupindex(), 2);
}

TEST(Division, TheOlderEditionStoresOnlyTheCasesClasses) {
    // The switch is a local of the test body, so it is in scope for all three divisions below.
    editiontest::teditionswitch older(editiontest::Older().edition);
    auto ds = Pairs({{25, 1}, {3, 0}, {99, 2}, {12, 3}});
    tvariabele& a = (*ds->variables)[0];
    tvariabele& b = (*ds->variables)[1];
    ApplyDivision(*ds, Classes(*ds, a, 3, 10), Classes(*ds, b, 4, 1));
    EXPECT_EQ(ds->groupcount, 12);
    // The classes are still stored and marked valid, but no statistics are built, so code running
    // under this edition can't index firststats.
    EXPECT_TRUE(ds->firststats.empty());
    EXPECT_FALSE(ds->firststatsvalid);
    EXPECT_TRUE(ds->firstclassesvalid);
    EXPECT_TRUE(ds->secondclassesvalid);
    const int32_t combined[] = {9, 0, MissingInteger, 7};
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*ds->cases)[i].groupindex(), combined[i]) << i;

    // Only a second division: it becomes the first.
    ApplyDivision(*ds, nullptr, Classes(*ds, b, 4, 1));
    ASSERT_NE(ds->firstgrouping, nullptr);
    EXPECT_EQ(ds->firstgrouping->variable, &b);
    EXPECT_EQ(ds->groupcount, 4);
    EXPECT_EQ((*ds->cases)[3].groupindex(), 3);

    // No grouping: 1 x 1 classes; the first classes stay as they were, the second become 0.
    ApplyDivision(*ds, nullptr, nullptr);
    EXPECT_FALSE(ds->grouped);
    EXPECT_EQ(ds->firstclasscount, 1);
    EXPECT_EQ(ds->secondclasscount, 1);
    EXPECT_EQ(ds->groupcount, 1);
    const int32_t kept[] = {1, 0, 2, 3};  // b's classes from the division before
    for (int i = 0; i < 4; ++i) {
        const tpersoon& c = (*ds->cases)[i];
        EXPECT_EQ(c.firstclass(), kept[i]) << i;
        EXPECT_EQ(c.secondclass(), 0) << i;
        // The second class is 0, so the group index follows the kept first class, up to 3 for the
        // last case, even though groupcount is 1.
        EXPECT_EQ(c.groupindex(), c.firstclass()) << i;
    }
}

TEST(Division, CombinedClassRule) {
    // The third argument is the number of second classes, which multiplies the first class: 2 * 4
    // + 1 = 9. With one second class, 2 * 1 + 0 leaves the first class unchanged. If either class
    // is missing, the result is missing too.
    EXPECT_EQ(CombinedClass(2, 1, 4, true), 9);
    EXPECT_EQ(CombinedClass(2, 0, 1, false), 2);
    EXPECT_EQ(CombinedClass(MissingInteger, 0, 4, true), MissingInteger);
    EXPECT_EQ(CombinedClass(1, MissingInteger, 4, true), MissingInteger);
    EXPECT_EQ(CombinedClass(MissingInteger, 0, 1, false), MissingInteger);
}

}  // namespace
}  // namespace stats
