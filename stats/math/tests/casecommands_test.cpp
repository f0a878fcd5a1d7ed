// The record and selection commands on the data set.
#include "stats/math/casecommands.h"

#include <gtest/gtest.h>

#include "stats/data/grouping.h"
#include "stats/math/variableops.h"

namespace stats {
namespace {

// Cases numbered 1 .. n in an integer variable; the ones listed are unselected.
std::unique_ptr<tsetup> Numbered(int n, std::vector<int> unselected) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    // One holder serves every case: AddCase appends, so number i ends up at index i - 1, which is
    // why the loop below looks up case u at u - 1.
    tgegrecord h;
    for (int i = 1; i <= n; ++i) {
        h.intvalue = i;
        SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), h);
    }
    for (int u : unselected) {
        (*ds->cases)[u - 1].setselected(false);
        // setselected marks only the case; the data set's count is separate and has to be raised
        // along with it, or the expected counts below would start out wrong.
        ++ds->deselectedcount;
    }
    // Start from a state in which a command that marks the data set changed or drops the summary
    // can be seen to do so.
    ds->changed = false;
    (*ds->variables)[0].summaryvalid = true;
    return ds;
}

std::vector<int> Numbers(const tsetup& ds) {
    std::vector<int> out;
    for (const tpersoon& c : *ds.cases) out.push_back(CaseInteger((*ds.variables)[0], c));
    return out;
}

TEST(CaseCommands, DeleteRangeRemovesTheRecordsAndTheirUnselectedCount) {
    struct Case {
        int first, last;
        std::vector<int> left;
        int deselected;
    };
    // The bounds are record numbers counted from 1, both included. In 6..99 only 6 and 7 exist; 7
    // was unselected, so the count drops from 2 to 1. With first beyond last nothing goes.
    const Case cases[] = {
        {3, 5, {1, 2, 6, 7}, 1},  // 4 of the unselected 4 and 7 went
        {5, 3, {1, 2, 3, 4, 5, 6, 7}, 2},
        {0, 2, {3, 4, 5, 6, 7}, 2},  // numbers outside the cases are skipped
        {6, 99, {1, 2, 3, 4, 5}, 1},
        {8, 9, {1, 2, 3, 4, 5, 6, 7}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        auto ds = Numbered(7, {4, 7});
        const int removed = DeleteCaseRange(*ds, c.first, c.last);
        EXPECT_EQ(removed, 7 - int(c.left.size()));
        EXPECT_EQ(Numbers(*ds), c.left);
        EXPECT_EQ(ds->deselectedcount, c.deselected);
        EXPECT_EQ(ds->changed, removed > 0);  // the save prompt guards a deletion
        if (removed > 0) {
            EXPECT_FALSE((*ds->variables)[0].summaryvalid);
        }
    }
}

TEST(CaseCommands, DeleteUnselectedKeepsTheOrderOfTheRest) {
    auto ds = Numbered(6, {1, 3, 6});
    EXPECT_EQ(DeleteUnselectedCases(*ds), 3);
    EXPECT_EQ(Numbers(*ds), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ds->deselectedcount, 0);
    EXPECT_TRUE(ds->changed);
}

TEST(CaseCommands, UnselectedCasesGoAsideAndComeBackInTheirPlaces) {
    for (const std::vector<int>& unselected : {std::vector<int>{}, {1}, {1, 2, 5, 8}, {8}, {3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}}) {
        auto ds = Numbered(8, unselected);
        {
            // The constructor takes the unselected cases out and the end of this block puts them
            // back, so the checks after the block depend on its scope. With {1, 2, 5, 8} four
            // cases stay inside, all selected.
            tunselectedaside aside(*ds);
            EXPECT_EQ(aside.Count(), int(unselected.size()));
            EXPECT_EQ(ds->cases->Count(), 8 - int(unselected.size()));
            EXPECT_EQ(ds->deselectedcount, 0);
            for (const tpersoon& c : *ds->cases) EXPECT_TRUE(c.selected());
            for (int u : unselected)
                for (int n : Numbers(*ds)) EXPECT_NE(n, u);
        }
        EXPECT_EQ(Numbers(*ds), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(ds->deselectedcount, int(unselected.size()));
        for (int u : unselected) EXPECT_FALSE((*ds->cases)[u - 1].selected());
    }
}

TEST(CaseCommands, SingleRecordCommandsKeepTheCount) {
    auto ds = Numbered(3, {2});
    // This command takes an index from 0, unlike the range deletion: index 1 is the case numbered
    // 2.
    ToggleCaseSelection(*ds, 1);
    EXPECT_TRUE((*ds->cases)[1].selected());
    EXPECT_EQ(ds->deselectedcount, 0);
    ToggleCaseSelection(*ds, 0);
    EXPECT_EQ(ds->deselectedcount, 1);
    EXPECT_FALSE((*ds->variables)[0].summaryvalid);
    ToggleCaseSelection(*ds, 5);  // no such case
    EXPECT_EQ(ds->deselectedcount, 1);
    EXPECT_FALSE(ds->changed);  // selecting does not change the data set

    InsertBlankCase(*ds, 0);
    InsertBlankCase(*ds, 99);  // past the end appends
    EXPECT_EQ(Numbers(*ds), (std::vector<int>{MissingInteger, 1, 2, 3, MissingInteger}));
    EXPECT_FALSE(ds->changed);

    // The blank case put in front moved number 1 from index 0 to index 1. It was the one
    // unselected case left, so the count goes from 1 to 0.
    EXPECT_TRUE(DeleteCase(*ds, 1));  // the unselected case 1
    EXPECT_EQ(ds->deselectedcount, 0);
    EXPECT_TRUE(ds->changed);
    // Four cases remain, at indexes 0 to 3, so 4 is the first index without one.
    EXPECT_FALSE(DeleteCase(*ds, 4));
    EXPECT_EQ(Numbers(*ds), (std::vector<int>{MissingInteger, 2, 3, MissingInteger}));
}

TEST(CaseCommands, UndoSelectionAndTheTwoWaysOfUndoingADivision) {
    auto divided = [] {
        auto ds = Numbered(3, {2});
        ds->grouped = true;
        ds->firstgrouping = tindeling::Create();
        ds->secondgrouping = tindeling::Create();
        // 4 differs from both values the two commands leave behind: MissingInteger after
        // UndoDivision, 0 after CancelDivision.
        for (tpersoon& c : *ds->cases) c.setgroupindex(4);
        return ds;
    };
    auto ds = divided();
    UndoDivision(*ds);
    EXPECT_FALSE(ds->grouped);
    EXPECT_FALSE(ds->firstgrouping);
    EXPECT_FALSE(ds->secondgrouping);
    EXPECT_EQ((*ds->cases)[0].groupindex(), MissingInteger);
    EXPECT_EQ(ds->deselectedcount, 1);
    EXPECT_EQ(DataSetTitle(*ds), "File : <New>");

    ds = divided();
    CancelDivision(*ds);
    EXPECT_FALSE(ds->grouped);
    EXPECT_FALSE(ds->firstgrouping);
    EXPECT_EQ((*ds->cases)[2].groupindex(), 0);
    EXPECT_EQ(ds->deselectedcount, 1);  // the selection stays
    EXPECT_FALSE((*ds->cases)[1].selected());
    (*ds->cases)[2].setgroupindex(7);
    // A second pass over the cases would have written 0 again; the 7 stored just before shows that
    // the call returns without touching them.
    CancelDivision(*ds);  // not divided: nothing happens
    EXPECT_EQ((*ds->cases)[2].groupindex(), 7);

    UndoSelection(*ds);
    EXPECT_TRUE((*ds->cases)[1].selected());
    EXPECT_EQ(ds->deselectedcount, 0);
    EXPECT_FALSE(ds->changed);
}

}  // namespace
}  // namespace stats
