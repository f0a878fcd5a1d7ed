// The record filter by a condition: compiling (an empty condition is valid, an invalid one is
// refused), the cases it keeps, the column aggregates over every case, excluded ones included,
// and that a second filter narrows the first.
#include "stats/formula/recordcondition.h"

#include <gtest/gtest.h>

#include "stats/data/dataset.h"

namespace stats::formula {
namespace {

// Variables age (integer) and x (real); case i (from 0) has age 10 + i and x = i, or none where
// i is a multiple of 7.
std::unique_ptr<tsetup> People(int n) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("age", KindInteger));
    ds->variables->Add(tvariabele::Create("x", KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = 10 + i;
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.realvalue = i % 7 == 0 ? MissingReal : extended(i);
        SetCaseValue(*ds, (*ds->variables)[1], c, h);
    }
    return ds;
}

std::vector<int> Kept(const tsetup& ds) {
    std::vector<int> out;
    for (int i = 0; i < ds.cases->Count(); ++i)
        if ((*ds.cases)[i].selected()) out.push_back(i);
    return out;
}

int Filter(tsetup& ds, const std::string& condition) {
    tcondition c;
    TFormulaError error;
    EXPECT_TRUE(CompileCondition(condition, &ds, c, error)) << condition << ": " << error.message;
    return FilterByCondition(ds, c);
}

TEST(RecordCondition, KeepsTheCasesForWhichTheConditionHolds) {
    struct Case {
        const char* condition;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"[age] >= 18", {8, 9, 10, 11}},
        {"[Record number] <= 3", {0, 1, 2}},
        // A case whose x is missing cannot be compared: it is excluded.
        {"[x] < 3", {1, 2}},
        {"[age] = 12 OR [age] = 20", {2, 10}},
    };
    for (const Case& c : cases) {
        auto ds = People(12);
        const int excluded = Filter(*ds, c.condition);
        EXPECT_EQ(Kept(*ds), c.kept) << c.condition;
        EXPECT_EQ(excluded, 12 - int(c.kept.size()));
        EXPECT_EQ(ds->deselectedcount, excluded);
    }
}

TEST(RecordCondition, AggregatesCountEveryCaseAndFiltersNarrow) {
    auto ds = People(12);
    // x over all present values 1..6, 8..11: mean 59 / 10 = 5.9. With the three highest cases
    // excluded first, a mean over the selected cases would be 29 / 7 = 4.14 and keep case 5 too.
    for (int i : {9, 10, 11}) (*ds->cases)[i].setselected(false);
    ds->deselectedcount = 3;
    EXPECT_EQ(Filter(*ds, "[x] > @mean([x])"), 10);
    EXPECT_EQ(Kept(*ds), (std::vector<int>{6, 8}));

    // A second filter narrows: no excluded case comes back.
    auto again = People(12);
    Filter(*again, "[age] >= 15");
    Filter(*again, "[age] <= 17 OR [age] >= 20");
    EXPECT_EQ(Kept(*again), (std::vector<int>{5, 6, 7, 10, 11}));
    EXPECT_EQ(again->deselectedcount, 7);
}

TEST(RecordCondition, EmptyAndInvalidConditions) {
    auto ds = People(6);
    (*ds->cases)[2].setselected(false);
    (*ds->cases)[4].setselected(false);
    ds->deselectedcount = 0;  // out of step: an empty condition counts again
    (*ds->variables)[0].summaryvalid = true;
    tcondition c;
    TFormulaError error;
    EXPECT_TRUE(CompileCondition("   ", ds.get(), c, error));
    EXPECT_TRUE(c.Empty());
    EXPECT_EQ(FilterByCondition(*ds, c), 2);
    EXPECT_EQ(Kept(*ds), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_FALSE((*ds->variables)[0].summaryvalid);

    for (const char* bad : {"[age] >", "[nosuch] > 1", "(( [age]", "[age] >= 18 ;"}) {
        EXPECT_FALSE(CompileCondition(bad, ds.get(), c, error)) << bad;
        EXPECT_TRUE(c.Empty()) << bad;
        EXPECT_FALSE(error.message.empty()) << bad;
    }
    // A compiled condition is dropped once it has been applied.
    ASSERT_TRUE(CompileCondition("[age] > 11", ds.get(), c, error));
    FilterByCondition(*ds, c);
    EXPECT_TRUE(c.Empty());
}

}  // namespace
}  // namespace stats::formula
