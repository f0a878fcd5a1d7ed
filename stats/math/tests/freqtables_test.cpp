/*
 * Checks the way from a single value to finished frequency and cross tables. The helpers build
 * small data sets and groupings by hand, and each grouping points at a variable inside its data
 * set, so the data set has to outlive it. The first tests hold the prepared class rule against
 * ClassOfValue, the plain form it must agree with. Later ones count values into columns, where
 * cumulative counts and the total are filled by a separate step after counting. The last group
 * counts whole data sets, one column or table per group, with the classes of the cases set
 * directly instead of through a division.
 */
#include "stats/math/freqtables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "stats/app/numbertext.h"

namespace stats {
namespace freqtables_test {

// A data set of the given variables, laid out, with a blank case.
std::unique_ptr<tsetup> DataSet(std::vector<std::pair<std::string, int16_t>> vars) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

// The index is the position of the variable in the list given to DataSet.
tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

tgegrecord Int(int32_t v) {
    tgegrecord h;
    h.intvalue = v;
    return h;
}
tgegrecord Real(extended v) {
    tgegrecord h;
    h.realvalue = v;
    return h;
}
tgegrecord Answers(const std::string& letters) {
    tgegrecord h;
    // Text that can't be read as an answer set marks the test as failed, but the helper still
    // returns its record and the test goes on.
    EXPECT_TRUE(TextToAnswerSet(letters, h.answers));
    return h;
}

// A grouping of the variable by the given bounds.
std::unique_ptr<tindeling> Bounds(tvariabele& v, std::vector<extended> bounds) {
    auto g = tindeling::Create();
    g->variable = &v;
    g->bounds = std::move(bounds);
    // The count is read from g->bounds, because the parameter has just been moved from. There is
    // one class fewer than there are bounds: {0, 10, 20} makes two classes.
    g->boundcount = int32_t(g->bounds.size());
    g->classcount = g->boundcount - 1;
    return g;
}

// The class of a value is the position of its label in this list, not the value itself, so the
// order of the values matters and duplicates are allowed.
std::unique_ptr<tindeling> Labels(tvariabele& v, std::vector<int32_t> values) {
    auto g = tindeling::Create();
    g->variable = &v;
    for (int32_t x : values) {
        auto l = tlabelrec::Create();
        l->value = x;
        l->text = "L" + std::to_string(x);
        g->labels.Add(std::move(l));
        // The titles run parallel to the labels. The text is built anew here because l was moved
        // into the list on the line before.
        g->titles.push_back("L" + std::to_string(x));
    }
    return g;
}

std::unique_ptr<tindeling> Options(tvariabele& v, const std::string& codes) {
    auto g = tindeling::Create();
    g->variable = &v;
    for (char code : codes) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = std::string(1, code);
        // The title is copied before the option is moved into the list, after which o is empty.
        g->titles.push_back(o->text);
        g->options.Add(std::move(o));
    }
    return g;
}

void Set(tsetup& ds, tvariabele& v, tpersoon& c, const tgegrecord& h) { SetCaseValue(ds, v, c, h); }

TEST(ClassRule, BoundsIncludeTheLowerAndExcludeTheUpperEnd) {
    auto ds = DataSet({{"r", KindReal}, {"i", KindInteger}});
    auto real = Bounds(Var(*ds, 0), {0, 10, 20});
    auto integer = Bounds(Var(*ds, 1), {0, 10, 20});
    struct {
        extended x;
        int32_t cls;
    } cases[] = {
        {0, 0}, {9.99L, 0}, {10, 1}, {19.999L, 1}, {20, MissingInteger}, {-0.001L, MissingInteger},
        {10 - 1e-16L, 1},  // within 1e-15 below a bound: the class above
        {10 - 1e-14L, 0},  {MissingReal, MissingInteger}, {25, MissingInteger},
    };
    // The rule is built once per grouping and then asked for many values, whereas ClassOfValue
    // gets the grouping with each call. Both must give the same class.
    const tclassrule rule(*real);
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.x));
        EXPECT_EQ(ClassOfValue(Real(c.x), *real), c.cls);
        EXPECT_EQ(rule.ClassOf(Real(c.x)), c.cls);
    }
    const tclassrule irule(*integer);
    for (int32_t v : {0, 9, 10, 19, 20, -1, MissingInteger}) {
        int32_t expect = v >= 0 && v < 10 ? 0 : v >= 10 && v < 20 ? 1 : MissingInteger;
        EXPECT_EQ(ClassOfValue(Int(v), *integer), expect) << v;
        EXPECT_EQ(irule.ClassOf(Int(v)), expect) << v;
    }
}

TEST(ClassRule, BoundsOutOfOrderTakeTheFirstBoundAboveTheValue) {
    // Free bounds keep the order the user typed; the first bound above the value decides.
    auto ds = DataSet({{"r", KindReal}});
    // The class is the index of the first bound above the value, less one. For 15 that bound is 20
    // at index 1, so class 0; for 25 it is 30 at index 3, so class 2. Class 1, from 20 to 10, can
    // never be reached, and 30 has no bound above it.
    auto g = Bounds(Var(*ds, 0), {0, 20, 10, 30});
    const tclassrule rule(*g);
    for (auto [x, cls] : std::vector<std::pair<extended, int32_t>>{{5, 0}, {15, 0}, {25, 2}, {29, 2}, {30, MissingInteger}}) {
        EXPECT_EQ(ClassOfValue(Real(x), *g), cls) << double(x);
        EXPECT_EQ(rule.ClassOf(Real(x)), cls) << double(x);
    }
    // A thousand ascending classes: the binary search agrees with the plain rule everywhere.
    std::vector<extended> many;
    for (int i = 0; i <= 1000; ++i) many.push_back(i * 0.1L);
    auto wide = Bounds(Var(*ds, 0), many);
    const tclassrule widerule(*wide);
    // The range starts below the first bound and runs past the last one at 100. Each x is computed
    // like the bounds, so it falls exactly on one where there is one, and x + 0.05 falls in the
    // middle of a class.
    for (int k = -5; k < 1010; ++k) {
        extended x = k * 0.1L;
        ASSERT_EQ(widerule.ClassOf(Real(x)), ClassOfValue(Real(x), *wide)) << k;
        ASSERT_EQ(widerule.ClassOf(Real(x + 0.05L)), ClassOfValue(Real(x + 0.05L), *wide)) << k;
    }
}

TEST(ClassRule, RealSearchesAgreeWithThePlainRule) {
    auto ds = DataSet({{"r", KindReal}});
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    // The smallest positive value tests bounds so close to zero that the tolerance of 1e-15 is far
    // wider than the class between them.
    const extended tiny = std::numeric_limits<extended>::denorm_min();
    const std::vector<std::vector<extended>> divisions = {
        {0, 10, 20},
        {-5, -1e-3L, -0.0L, 1e-4000L, 1e-3L, 5},
        {-inf, 0, inf},
        {tiny, 2 * tiny, 1},
        {-1e30L, -1, 1, 1e30L},
    };
    // The fixed seed gives the same probes in every run, so a failure can be repeated.
    std::mt19937_64 gen(11);
    std::normal_distribution<double> normal(0, 8);
    for (const auto& bounds : divisions) {
        SCOPED_TRACE(double(bounds[1]));
        auto g = Bounds(Var(*ds, 0), bounds);
        const tclassrule rule(*g);
        std::vector<extended> probes{0.0L, -0.0L, tiny, -tiny, inf, -inf, nan, 1e-4000L, -1e-4000L, 5e99L};
        for (extended b : bounds)
            for (extended d : {0.0L, 1e-15L, 2e-15L, 5e-16L, 1e-17L}) {
                // The distances lie on, inside and just outside the tolerance of 1e-15, and
                // nextafter adds the closest representable neighbours of the lower point. Around
                // 1e30 such small distances vanish in rounding, so there the bound itself and its
                // neighbours are probed.
                probes.push_back(b - d);
                probes.push_back(b + d);
                probes.push_back(std::nextafter(b - d, -inf));
                probes.push_back(std::nextafter(b - d, inf));
            }
        for (int i = 0; i < 2000; ++i) probes.push_back(extended(normal(gen)));
        for (extended x : probes) ASSERT_EQ(rule.ClassOf(Real(x)), ClassOfValue(Real(x), *g)) << double(x);
    }
}

TEST(ClassRule, IntegerTablesAndSearchesAgreeWithThePlainRule) {
    auto ds = DataSet({{"i", KindInteger}});
    const std::vector<std::vector<extended>> divisions = {
        {0.5L, 2.5L, 7.25L, 10},            // bounds between the integers: a table
        {-3, 10 + 1e-16L, 20},              // within 1e-15 above an integer
        {0, 1e6L, 2e6L, 5e6L},              // too wide a range for a table: the search
        {-2147483647.0L, 0, 2147483647.0L}, // the whole integer range
        {4, 4, 8},                          // an empty class
        {5, 3, 9},                          // out of order: the plain rule
    };
    for (const auto& bounds : divisions) {
        SCOPED_TRACE(double(bounds[1]));
        auto g = Bounds(Var(*ds, 0), bounds);
        const tclassrule rule(*g);
        // The large probes sit on either side of the bounds of the wide division: 1999999 belongs
        // to class 1 and 2000000 to class 2, while 4999999 is the last value with a class.
        std::vector<int32_t> probes{MissingInteger - 1, -2147483647, -1000000, 0, 1999999, 2000000, 4999999, 5000000};
        for (int32_t v = -5; v <= 25; ++v) probes.push_back(v);
        for (int32_t v : probes) ASSERT_EQ(rule.ClassOf(Int(v)), ClassOfValue(Int(v), *g)) << v;
    }
    auto g = Bounds(Var(*ds, 0), {0.5L, 2.5L, 7.25L, 10});
    const tclassrule rule(*g);
    // An integer needs no bound of its own: 0 lies below 0.5 and has no class, 7 is still under
    // 7.25 and stays in class 1, and 10 equals the last bound, which is excluded.
    EXPECT_EQ(rule.ClassOf(Int(0)), MissingInteger);
    EXPECT_EQ(rule.ClassOf(Int(1)), 0);
    EXPECT_EQ(rule.ClassOf(Int(3)), 1);
    EXPECT_EQ(rule.ClassOf(Int(7)), 1);
    EXPECT_EQ(rule.ClassOf(Int(8)), 2);
    EXPECT_EQ(rule.ClassOf(Int(10)), MissingInteger);
}

TEST(ClassRule, LabelsGiveThePositionOfTheFirstLabelWithTheValue) {
    auto ds = DataSet({{"l", KindLabels}});
    auto few = Labels(Var(*ds, 0), {3, 1, 3, 7});
    EXPECT_EQ(ClassOfValue(Int(3), *few), 0);
    EXPECT_EQ(ClassOfValue(Int(1), *few), 1);
    // The second label for 3 is never chosen, but it still takes up position 2, so 7 has class 3.
    EXPECT_EQ(ClassOfValue(Int(7), *few), 3);
    EXPECT_EQ(ClassOfValue(Int(2), *few), MissingInteger);  // a value without a label
    EXPECT_EQ(ClassOfValue(Int(MissingInteger), *few), MissingInteger);

    // Enough labels for the rule's sorted table; duplicates still give the first position.
    std::vector<int32_t> values{50, 40, 30, 20, 10, 40, 5, 60, 70, 80, 10, 90};
    auto many = Labels(Var(*ds, 0), values);
    const tclassrule rule(*many);
    // The range also covers values without a label, such as 0 and 15, where both forms must report
    // a missing class.
    for (int32_t v = 0; v <= 100; ++v) EXPECT_EQ(rule.ClassOf(Int(v)), ClassOfValue(Int(v), *many)) << v;
    EXPECT_EQ(rule.ClassOf(Int(40)), 1);
    EXPECT_EQ(rule.ClassOf(Int(10)), 4);
}

TEST(ClassRule, AnswerSetsAndTextsHaveNoClass) {
    auto ds = DataSet({{"a", KindAnswerSet}, {"t", KindText}});
    auto a = Options(Var(*ds, 0), "AB");
    auto t = Bounds(Var(*ds, 1), {0, 10});
    // An answer set can hold several options at once, so it has no single class. CountValue deals
    // with it option by option instead.
    EXPECT_EQ(ClassOfValue(Answers("A"), *a), MissingInteger);
    EXPECT_EQ(ClassOfValue(Real(5), *t), MissingInteger);
    // Bounds alone are not enough: without a variable the result is a missing class, not a
    // failure.
    tindeling orphan;  // no variable
    orphan.bounds = {0, 10};
    EXPECT_EQ(ClassOfValue(Real(5), orphan), MissingInteger);
}

TEST(Counting, ValuesAnswerSetsAndTexts) {
    auto ds = DataSet({{"a", KindAnswerSet}, {"r", KindReal}, {"t", KindText}});
    auto a = Options(Var(*ds, 0), "ABC");
    tfrekcolumn column(3);
    // One value adds one to each chosen option, so "AC" gives a total of 2. The total of an answer
    // set column therefore counts answers, not cases.
    CountValue(Answers("AC"), *a, column);
    column.MakeCumulative();
    EXPECT_EQ(column.counts, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(column.cumulative, (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(column.total, 2);

    auto r = Bounds(Var(*ds, 1), {0, 10, 20});
    tfrekcolumn two(2);
    // The first two values fall in class 0 and 10 falls in class 1. The value 20 is on the
    // excluded upper end and -0.001 lies below the first bound, so neither is counted.
    for (extended x : {0.0L, 9.99L, 10.0L, 20.0L, -0.001L}) CountValue(Real(x), *r, two);
    EXPECT_EQ(two.counts, (std::vector<int32_t>{2, 1}));

    auto t = Bounds(Var(*ds, 2), {0, 10});
    tfrekcolumn none(1);
    tgegrecord text;
    text.textvalue = "5";
    CountValue(text, *t, none);
    EXPECT_EQ(none.counts[0], 0);

    // A class beyond the column's classes is not counted (and writes nothing).
    tfrekcolumn small(1);
    // The value 15 belongs to class 1, but this column only has class 0.
    CountValue(Real(15), *r, small);
    EXPECT_EQ(small.counts, (std::vector<int32_t>{0}));
}

TEST(Columns, SizesCumulativeAndSums) {
    EXPECT_NO_THROW(tfrekcolumn{0});
    // The maximum itself is still allowed; one class more throws, as does a negative count.
    EXPECT_NO_THROW(tfrekcolumn{MaxFrequencyClasses});
    EXPECT_THROW(tfrekcolumn{MaxFrequencyClasses + 1}, range_error);
    EXPECT_THROW(tfrekcolumn{-1}, range_error);

    tfreklist table(3, 4);
    ASSERT_EQ(table.Count(), 3);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 4; ++i) table[c].counts[size_t(i)] = (c + 1) * (i + 1);
    tfrekcolumn target(2);  // fewer classes than the columns: only its own classes are summed
    // Class 0 sums to 1 + 2 + 3 = 6 and class 1 to 2 + 4 + 6 = 12. The cumulative counts and the
    // total are filled as well, without a call to MakeCumulative.
    table.SumColumns(target);
    EXPECT_EQ(target.counts, (std::vector<int32_t>{6, 12}));
    EXPECT_EQ(target.cumulative, (std::vector<int32_t>{6, 18}));
    EXPECT_EQ(target.total, 18);
    tfrekcolumn wide(6);
    wide.counts[5] = 99;  // cleared first
    table.SumColumns(wide);
    // The stale 99 is gone, and classes the source columns don't have stay at zero.
    EXPECT_EQ(wide.counts, (std::vector<int32_t>{6, 12, 18, 24, 0, 0}));
    EXPECT_EQ(wide.total, 60);
    EXPECT_THROW(table[3], common::list_error);
}

// Cases of a grouped data set: variable 0 groups the data set, variable 1 is counted.
class GroupedCounts : public ::testing::Test {
protected:
    void SetUp() override {
        ds = DataSet({{"g", KindLabels}, {"h", KindLabels}, {"x", KindInteger}, {"a", KindAnswerSet}, {"b", KindAnswerSet}});
        xgroups = Bounds(Var(*ds, 2), {0, 5, 10});
    }
    // Adds a case with its classes set by hand, so they need not agree with the values of the
    // grouping variables, which are left unset here. Only x gets a value; a test that needs other
    // variables sets them on the returned case.
    tpersoon& Case(int32_t c1, int32_t c2, int32_t x, bool selected = true) {
        tpersoon& c = AddCase(*ds);
        Set(*ds, Var(*ds, 2), c, Int(x));
        c.setfirstclass(c1);
        c.setsecondclass(c2);
        c.setselected(selected);
        return c;
    }
    std::unique_ptr<tsetup> ds;
    // Declared after ds and so destroyed before it, because the grouping points at a variable of
    // the data set.
    std::unique_ptr<tindeling> xgroups;
};

TEST_F(GroupedCounts, OneColumnPerGroupSkippingUnselectedAndUnclassedCases) {
    Case(0, 0, 1);
    Case(0, 0, 7);
    Case(1, 0, 7);
    Case(1, 0, 12);                 // no class of x
    Case(MissingInteger, 0, 1);     // no group
    Case(1, 0, 2, false);           // not selected

    // Not grouped: one column of everything selected, groups ignored.
    tfreklist all(1, 2);
    BuildFrequencyTable(*ds, all, *xgroups);
    // The case with a missing first class counts here, since groups play no part: x = 1 occurs
    // twice and x = 7 twice. With grouping switched on below, that case drops out.
    EXPECT_EQ(all[0].counts, (std::vector<int32_t>{2, 2}));

    ds->firstgrouping = Labels(Var(*ds, 0), {1, 2});
    ds->grouped = true;
    tfreklist groups(2, 2);
    BuildFrequencyTable(*ds, groups, *xgroups);
    EXPECT_EQ(groups[0].counts, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(groups[1].counts, (std::vector<int32_t>{0, 1}));
}

TEST_F(GroupedCounts, TwoGroupingsUseTheColumnOfTheClassPair) {
    ds->firstgrouping = Labels(Var(*ds, 0), {1, 2});
    ds->secondgrouping = Labels(Var(*ds, 1), {1, 2, 3});
    ds->grouped = true;
    Case(0, 2, 1);
    Case(1, 0, 6);
    Case(1, 2, 6);
    Case(1, MissingInteger, 6);  // a missing second class: passed over
    // One column per pair of classes, 2 * 3 = 6. The column is first * 3 + second, so the pairs
    // (0, 2), (1, 0) and (1, 2) land in columns 2, 3 and 5.
    tfreklist table(6, 2);
    BuildFrequencyTable(*ds, table, *xgroups);
    std::vector<int32_t> totals;
    for (int c = 0; c < 6; ++c) {
        table[c].MakeCumulative();
        totals.push_back(table[c].total);
    }
    EXPECT_EQ(totals, (std::vector<int32_t>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(table[2].counts[0], 1);
    EXPECT_EQ(table[5].counts[1], 1);
}

TEST_F(GroupedCounts, AnswerSetFrequencies) {
    auto a = Options(Var(*ds, 3), "ABC");
    tpersoon& c1 = Case(0, 0, 1);
    Set(*ds, Var(*ds, 3), c1, Answers("AC"));
    tpersoon& c2 = Case(0, 0, 1);
    Set(*ds, Var(*ds, 3), c2, Answers("BC"));
    Case(0, 0, 1);  // nothing chosen
    tfreklist table(1, 3);
    BuildFrequencyTable(*ds, table, *a);
    table[0].MakeCumulative();
    EXPECT_EQ(table[0].counts, (std::vector<int32_t>{1, 1, 2}));
    // Three cases give a total of 4, because two of them chose two options each and the third adds
    // nothing.
    EXPECT_EQ(table[0].total, 4);
}

TEST_F(GroupedCounts, CrossTablesPerGroupAndOverall) {
    auto rows = Bounds(Var(*ds, 2), {0, 5, 10});
    auto columns = Labels(Var(*ds, 1), {1, 2});
    // Adds a case with its first class, its row value x and its column value h. The second class
    // stays 0, as only one grouping is used.
    auto Add = [&](int32_t c1, int32_t x, int32_t h, bool selected = true) {
        tpersoon& c = Case(c1, 0, x, selected);
        Set(*ds, Var(*ds, 1), c, Int(h));
    };
    Add(0, 1, 1);
    Add(0, 6, 1);
    Add(0, 6, 2);
    Add(1, 2, 2);
    Add(1, 3, 2);
    Add(1, 3, 3);   // no column class
    Add(1, 30, 1);  // no row class
    Add(1, 3, 1, false);
    ds->firstgrouping = Labels(Var(*ds, 0), {1, 2});
    ds->grouped = true;
    // No division is applied in this test, so the number of groups is set by hand to match the two
    // tables added below.
    ds->firstclasscount = 2;

    tcrosslist tables;
    tables.AddTable(2, 2);
    tables.AddTable(2, 2);
    tables.totaltable = tcross::Create(2, 2);
    BuildCrossTables(*ds, tables, *rows, *columns);

    // Group 0: column 1 has rows (1, 1), column 2 has (0, 1).
    EXPECT_EQ(tables[0][0].counts, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(tables[0][1].counts, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(tables[0].totalcolumn.counts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(tables[0].totalcolumn.total, 3);
    // Only two of the five cases of group 1 count: the others lack a column class, lack a row
    // class or are not selected.
    EXPECT_EQ(tables[1][1].counts, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(tables[1][1].cumulative, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(tables[1].totalcolumn.total, 2);
    // Overall: the sum of both groups.
    const tcross& all = *tables.totaltable;
    EXPECT_EQ(all[0].counts, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(all[1].counts, (std::vector<int32_t>{2, 1}));
    // The row totals add up over the groups: 1 + 2 = 3 for the first row and 2 + 0 = 2 for the
    // second.
    EXPECT_EQ(all.totalcolumn.counts, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(all.totalcolumn.total, 5);
}

TEST_F(GroupedCounts, CrossTableOfTwoAnswerSetsCountsEveryPairOfChosenOptions) {
    // The character 0 is an ordinary option code here and takes the third row.
    auto rows = Options(Var(*ds, 3), "AB0");
    auto columns = Options(Var(*ds, 4), "ABC");
    tpersoon& c = Case(0, 0, 1);
    Set(*ds, Var(*ds, 3), c, Answers("A0"));
    Set(*ds, Var(*ds, 4), c, Answers("BC"));
    tcrosslist tables;
    tables.AddTable(3, 3);
    tables.totaltable = tcross::Create(3, 3);
    BuildCrossTables(*ds, tables, *rows, *columns);
    EXPECT_EQ(tables[0][0].counts, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(tables[0][1].counts, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(tables[0][2].counts, (std::vector<int32_t>{1, 0, 1}));
    // A single case with two row options and two column options fills 2 * 2 = 4 cells, so this
    // total counts pairs and can exceed the number of cases.
    EXPECT_EQ(tables[0].totalcolumn.total, 4);
    EXPECT_EQ(tables.totaltable->totalcolumn.total, 4);
}

TEST_F(GroupedCounts, NothingCountedLeavesTheOverallTableAtZero) {
    auto rows = Bounds(Var(*ds, 2), {0, 5, 10});
    auto columns = Labels(Var(*ds, 1), {1, 2});
    Case(0, 0, 50);  // no row class
    // Case leaves variable 1 unset, which is what makes the column class missing.
    Case(0, 0, 1);   // column value missing: no column class
    tcrosslist tables;
    tables.AddTable(2, 2);
    tables.totaltable = tcross::Create(2, 2);
    BuildCrossTables(*ds, tables, *rows, *columns);
    EXPECT_EQ(tables[0].totalcolumn.total, 0);
    for (int j = 0; j < 2; ++j) EXPECT_EQ(tables.totaltable->operator[](j).counts, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(tables.totaltable->totalcolumn.total, 0);

    // Without an overall table the per-group tables are still complete.
    tcrosslist bare;
    bare.AddTable(2, 2);
    // The overall table was never created for this list, so the build has to manage without one.
    EXPECT_NO_THROW(BuildCrossTables(*ds, bare, *rows, *columns));
}

}  // namespace freqtables_test
}  // namespace stats
