// The record filter by one variable: which cases keep their selection, that excluded cases stay
// excluded and are counted again, and that a missing value passes every comparison but "**".
#include "stats/math/recordfilter.h"

#include <gtest/gtest.h>

#include "stats/app/numbertext.h"

namespace stats {
namespace {

// One variable of the kind; each value a case (MissingInteger or MissingReal for none).
std::unique_ptr<tsetup> OneColumn(int16_t kind, const std::vector<extended>& values) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("v", kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (extended v : values) {
        h.realvalue = v;
        h.intvalue = int32_t(v);
        SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), h);
    }
    return ds;
}

std::vector<bool> Marks(const tsetup& ds) {
    std::vector<bool> out;
    for (const tpersoon& c : *ds.cases) out.push_back(c.selected());
    return out;
}

constexpr extended NoReal = MissingReal;
constexpr extended NoInt = MissingInteger;

TEST(RecordFilter, ComparisonsKeepTheCasesWithoutAValue) {
    struct Case {
        int16_t kind;
        tcomparison comparison;
        extended bound;
        std::vector<bool> kept;
    };
    // Values 5, none, 10, 15, none.
    const Case cases[] = {
        {KindReal, tcomparison::Greater, 10, {false, true, false, true, true}},
        {KindReal, tcomparison::GreaterEqual, 10, {false, true, true, true, true}},
        {KindReal, tcomparison::Less, 10, {true, true, false, false, true}},
        {KindReal, tcomparison::LessEqual, 10, {true, true, true, false, true}},
        {KindReal, tcomparison::Equal, 10, {false, true, true, false, true}},
        {KindReal, tcomparison::Missing, 0, {false, true, false, false, true}},
        {KindInteger, tcomparison::Greater, 10, {false, true, false, true, true}},
        {KindInteger, tcomparison::Missing, 0, {false, true, false, false, true}},
        {KindLabels, tcomparison::Equal, 15, {false, true, false, true, true}},
    };
    for (const Case& c : cases) {
        const extended none = c.kind == KindReal ? NoReal : NoInt;
        auto ds = OneColumn(c.kind, {5, none, 10, 15, none});
        const int excluded = FilterByValue(*ds, (*ds->variables)[0], c.comparison, c.bound);
        EXPECT_EQ(Marks(*ds), c.kept) << c.kind << " " << ComparisonTexts[int(c.comparison)];
        EXPECT_EQ(excluded, std::count(c.kept.begin(), c.kept.end(), false));
        EXPECT_EQ(ds->deselectedcount, excluded);
    }
}

TEST(RecordFilter, ExcludedCasesStayExcludedAndAreCountedAgain) {
    std::vector<extended> values;
    for (int i = 1; i <= 20; ++i) values.push_back(i);
    auto ds = OneColumn(KindInteger, values);
    // Five excluded cases, and a count that does not match them (a filter counts afresh).
    for (int i : {0, 3, 11, 12, 19}) (*ds->cases)[i].setselected(false);
    ds->deselectedcount = 2;
    (*ds->variables)[0].summaryvalid = true;
    // Everything passes "> 0": only the five stay out.
    EXPECT_EQ(FilterByValue(*ds, (*ds->variables)[0], tcomparison::Greater, 0), 5);
    EXPECT_FALSE((*ds->cases)[11].selected());
    EXPECT_FALSE((*ds->variables)[0].summaryvalid);
    // "<= 10" adds cases 11 .. 20 less the three already out.
    EXPECT_EQ(FilterByValue(*ds, (*ds->variables)[0], tcomparison::LessEqual, 10), 5 + 7);
    EXPECT_EQ(RecountUnselected(*ds), 12);
}

TEST(RecordFilter, LabelsAndAnswerOptions) {
    auto ds = OneColumn(KindLabels, {1, 2, 3, NoInt, 2});
    const tvariabele& v = (*ds->variables)[0];
    FilterByLabelValues(*ds, v, {3, 2});
    EXPECT_EQ(Marks(*ds), (std::vector<bool>{false, true, true, false, true}));
    // No label chosen: no case matches.
    FilterByLabelValues(*ds, v, {});
    EXPECT_EQ(ds->deselectedcount, 5);

    auto sets = NewDataSet();
    sets->variables->Add(tvariabele::Create("m", KindAnswerSet));
    LayoutCaseRecord(*sets->variables);
    ResetBlankCase(*sets);
    tgegrecord h;
    for (const char* letters : {"A", "B", "AC", "C", "", "BD"}) {
        ASSERT_TRUE(TextToAnswerSet(letters, h.answers));
        SetCaseValue(*sets, (*sets->variables)[0], AddCase(*sets), h);
    }
    uint64_t ac = 0;
    ASSERT_TRUE(TextToAnswerSet("AC", ac));
    EXPECT_EQ(FilterByAnswers(*sets, (*sets->variables)[0], ac), 3);
    EXPECT_EQ(Marks(*sets), (std::vector<bool>{true, false, true, true, false, false}));
}

}  // namespace
}  // namespace stats
