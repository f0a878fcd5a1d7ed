// The contingency table's counting, its chi-square test against closed forms and Boost.Math,
// the grid geometry of the three layouts and the cell texts.
#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>

#include "common/messages/messages.h"
#include "stats/analysis/contingency.h"
#include "stats/analysis/tests/contingencydata.h"
#include "stats/numerics/gammanormal.h"

namespace {

using namespace stats;
using namespace stats::contingencydata;

// The cross tables of A by B over the data set.
tkruistabel Counted(tsetup& ds, int row = A, int column = B)
{
    // The table gets its own copies of the groupings, and each copy is pointed at its variable
    // before counting. A failed count is reported but the table is still returned, since a gtest
    // ASSERT cannot be used in a function that returns a value.
    tkruistabel k;
    k.rowgrouping = tindeling::CreateCopy(*Var(ds, row).grouping);
    k.rowgrouping->variable = &Var(ds, row);
    k.colgrouping = tindeling::CreateCopy(*Var(ds, column).grouping);
    k.colgrouping->variable = &Var(ds, column);
    EXPECT_TRUE(k.Count(ds));
    return k;
}

// Chi-square by the textbook sum of O^2/E less N, in doubles, and Boost's upper tail.
struct tclosedform {
    double chisquare, v, p;
};
// Needs at least two rows and two columns without an empty one: otherwise an expectation is 0, the
// divisor m - 1 is 0, or Boost refuses zero degrees of freedom.
tclosedform ClosedForm(const std::vector<std::vector<int>>& o)
{
    const size_t r = o.size(), c = o[0].size();
    std::vector<double> rows(r, 0), cols(c, 0);
    double n = 0;
    for (size_t i = 0; i < r; ++i)
        for (size_t j = 0; j < c; ++j) {
            rows[i] += o[i][j];
            cols[j] += o[i][j];
            n += o[i][j];
        }
    double sum = 0;
    // The expectation is row total times column total over n. For {{10, 20}, {30, 40}} these are
    // 12, 18, 28 and 42, the sum is 100.7937, and less n = 100 that leaves chi-square 0.7937.
    for (size_t i = 0; i < r; ++i)
        for (size_t j = 0; j < c; ++j) sum += o[i][j] * o[i][j] / (rows[i] * cols[j] / n);
    const double x2 = sum - n;
    const double m = double(std::min(r, c));
    const double df = double((r - 1) * (c - 1));
    const double p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), x2));
    // Cramer's V divides by the smaller dimension less one, times n; for the 2 by 2 example it is
    // the root of 0.7937 / 100, or 0.0891.
    return {x2, std::sqrt(x2 / ((m - 1) * n)), p};
}

TEST(ContingencyChiSquare, AgreesWithTheClosedFormAndBoost) {
    const std::vector<std::vector<std::vector<int>>> tables = {
        {{10, 20}, {30, 40}},
        {{20, 10}, {15, 25}, {30, 30}},
        {{12, 7, 9, 30}, {6, 18, 11, 5}, {25, 9, 8, 14}},
    };
    for (const auto& o : tables) {
        auto ds = DataSet(int(o.size()), int(o[0].size()));
        AddTable(*ds, o);
        const tkruistabel k = Counted(*ds);
        const tclosedform want = ClosedForm(o);
        // The tolerance scales with the value here, as chi-square has no upper limit of its own; V
        // lies between 0 and 1, so a fixed one does.
        EXPECT_NEAR(double(k.chisquare), want.chisquare, 1e-12 * want.chisquare);
        EXPECT_NEAR(double(k.cramersv), want.v, 1e-12);
        const int32_t df = int32_t((o.size() - 1) * (o[0].size() - 1));
        EXPECT_NEAR(double(ChiSquareUpperTail(df, k.chisquare)), want.p, 1e-10);
    }
    // The 2 by 2 table's lines, as the window shows them.
    auto ds = DataSet(2, 2);
    AddTable(*ds, {{10, 20}, {30, 40}});
    const tkruistabel k = Counted(*ds);
    // The accented letter is a single byte, E9, so the lines are compared in a one-byte encoding
    // and not in UTF-8.
    EXPECT_EQ(ChiSquareLines(k.chisquare, k.cramersv, 2, 2),
              (std::vector<std::string>{"", "Chi-square = 0.7937", "Degrees of freedom = 1", "The p-value is  0.3730 ",
                                        "Cram\xE9r's V = 0.0891"}));
}

TEST(ContingencyChiSquare, RefusedForEmptyClassesAndSmallExpectations) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> counts;
        bool refused;
        double chisquare;
    };
    // The test is refused when an expectation is below 5, not when a count is. In {{2, 8}, {8,
    // 30}} the first cell expects 10 * 10 / 48 = 2.08; in the table of fives each expects 10 * 10
    // / 20 = 5, which just passes. An empty class makes expectations of 0, while a single class
    // makes each count equal its expectation, so chi-square is 0.
    const std::vector<Case> cases = {
        {"an empty row class", {{10, 20}, {0, 0}, {30, 40}}, true, 0},
        {"an empty column class", {{10, 0, 20}, {30, 0, 40}}, true, 0},
        {"an expectation of 2.08", {{2, 8}, {8, 30}}, true, 0},
        {"expectations of exactly 5", {{5, 5}, {5, 5}}, false, 0},
        {"one row class", {{10, 20, 30}}, false, 0},
        {"one column class", {{10}, {20}, {30}}, false, 0},
        {"no cases", {{0, 0}, {0, 0}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ds = DataSet(int(c.counts.size()), int(c.counts[0].size()));
        AddTable(*ds, c.counts);
        const tkruistabel k = Counted(*ds);
        const int32_t r = int32_t(c.counts.size()), cols = int32_t(c.counts[0].size());
        if (c.refused) {
            // A negative chi-square marks a refused test, because 0 is a valid outcome.
            EXPECT_LT(k.chisquare, 0);
            EXPECT_EQ(ChiSquareLines(k.chisquare, k.cramersv, r, cols),
                      (std::vector<std::string>{"", "No chi-square. There are cells with too small expectation (<5)"}));
        } else {
            EXPECT_EQ(double(k.chisquare), c.chisquare);
            EXPECT_EQ(double(k.cramersv), 0);
        }
    }
    // One row class: no degrees of freedom, and the p-value of none.
    auto ds = DataSet(1, 3);
    AddTable(*ds, {{10, 20, 30}});
    const tkruistabel k = Counted(*ds);
    EXPECT_EQ(ChiSquareLines(k.chisquare, k.cramersv, 1, 3),
              (std::vector<std::string>{"", "Chi-square = 0.0000", "Degrees of freedom = 0", "The p-value is  0.0000 ",
                                        "Cram\xE9r's V = 0.0000"}));
}

TEST(ContingencyGrid, SizesRulesAndMergesOfTheThreeLayouts) {
    struct Case {
        int32_t layout, r, c, g1, g2;
        bool second, subtotals;
        tkruisgrid want;  // firstcol, firstrow, colblock, rowblock, rows, cols, rules, merges
    };
    // In the rows-divided layout each row class takes a block of g1 subgroup rows, times g2 when
    // there is a second variable, plus one for the subtotal. For r = 3, g1 = 2, g2 = 3 that is 2 *
    // 3 + 1 = 7, and the grid has 2 + 3 * 7 + 1 = 24 rows. The columns-divided layout does the
    // same sideways: 1 + 3 * 6 + 1 = 20 columns in the last case. The separate layout ignores the
    // subgroups, so its two cases expect the same grid.
    const std::vector<Case> cases = {
        {tlSeparately, 2, 3, 1, 1, false, false, {1, 2, 1, 1, 5, 5, 8, 1}},
        {tlSeparately, 2, 3, 2, 3, true, true, {1, 2, 1, 1, 5, 5, 8, 1}},
        {tlRowsDivided, 2, 3, 2, 1, false, true, {2, 2, 1, 3, 9, 6, 11, 1}},
        {tlRowsDivided, 2, 3, 2, 1, false, false, {2, 2, 1, 2, 7, 6, 9, 1}},
        {tlRowsDivided, 3, 2, 2, 3, true, true, {3, 2, 1, 7, 24, 6, 12, 1}},
        {tlColumnsDivided, 2, 3, 2, 1, false, true, {1, 3, 3, 1, 6, 11, 12, 4}},
        {tlColumnsDivided, 2, 3, 2, 1, false, false, {1, 3, 2, 1, 6, 8, 9, 4}},
        {tlColumnsDivided, 2, 3, 2, 3, true, false, {1, 4, 6, 1, 7, 20, 9, 10}},
    };
    for (const Case& c : cases) {
        const tkruisgrid g = KruisGrid(c.layout, c.r, c.c, c.g1, c.g2, c.second, c.subtotals);
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " r " << c.r << " c " << c.c << " G " << c.g1 << "x"
                                        << c.g2 << " S " << c.subtotals);
        EXPECT_EQ(g.firstcol, c.want.firstcol);
        EXPECT_EQ(g.firstrow, c.want.firstrow);
        EXPECT_EQ(g.colblock, c.want.colblock);
        EXPECT_EQ(g.rowblock, c.want.rowblock);
        EXPECT_EQ(g.gridrows, c.want.gridrows);
        EXPECT_EQ(g.gridcols, c.want.gridcols);
        EXPECT_EQ(g.rulecount, c.want.rulecount);
        EXPECT_EQ(g.mergecount, c.want.mergecount);
    }
}

TEST(ContingencyCells, TextsOfTheFourContents) {
    struct Case {
        int32_t content, o, rowtotal, coltotal, n;
        const char *cell, *row, *column, *grand;
    };
    // A dash means the base of the percentage is 0 and takes precedence over the dot, which marks
    // a zero count. The totals need not agree with each other: 30 on a grand total of 3 gives
    // 1000.00 %, as each text uses just the numbers passed to it.
    const std::vector<Case> cases = {
        {ccCounts, 0, 0, 7, 7, ".", "0", "7", "7"},
        {ccCounts, 12, 30, 40, 100, "12", "30", "40", "100"},
        {ccRowPercentages, 5, 40, 7, 100, "12.50 %", "100 %", "", ""},
        {ccRowPercentages, 0, 40, 7, 100, ".", "100 %", "", ""},
        {ccRowPercentages, 0, 0, 7, 100, "-", "-", "", ""},
        {ccColumnPercentages, 1, 40, 3, 100, "33.33 %", "", "100 %", ""},
        {ccColumnPercentages, 0, 40, 0, 100, "-", "", "-", ""},
        {ccTotalPercentages, 2, 30, 40, 3, "66.67 %", "1000.00 %", "1333.33 %", "100 %"},
        {ccTotalPercentages, 0, 0, 0, 0, "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "content " << c.content << " o " << c.o);
        EXPECT_EQ(DataCellText(c.content, c.o, c.rowtotal, c.coltotal, c.n), c.cell);
        EXPECT_EQ(RowTotalText(c.content, c.rowtotal, c.n), c.row);
        EXPECT_EQ(ColumnTotalText(c.content, c.coltotal, c.n), c.column);
        EXPECT_EQ(GrandTotalText(c.content, c.n), c.grand);
    }
}

TEST(ContingencyCount, SubgroupsAnswerSetsAndTheClassLimit) {
    // Divided by S: one table per subgroup, the overall table their sum; no chi-square.
    auto ds = DataSet(2, 3);
    AddTable(*ds, {{1, 2, 3}, {4, 5, 6}}, 1);
    AddTable(*ds, {{10, 0, 0}, {0, 0, 20}}, 2);
    AddCases(*ds, 5, 1, 1, 1);
    // Deselects the five cases just added, counting back from the end. If they were counted, the
    // first subgroup would total 26 instead of 21.
    for (int i = 0; i < 5; ++i) (*ds->cases)[ds->cases->Count() - 1 - i].setselected(false);
    Divide(*ds, false);
    tkruistabel k = Counted(*ds);
    ASSERT_EQ(k.crosstables.Count(), 2);
    // The indexes run table, column, row: subgroup s1, class b1, class a1.
    EXPECT_EQ(k.crosstables[0][0].counts[0], 1);
    EXPECT_EQ(k.crosstables[0].totalcolumn.total, 21);
    EXPECT_EQ(k.crosstables[1].totalcolumn.total, 30);
    EXPECT_EQ(k.crosstables.totaltable->totalcolumn.total, 51);
    // Column b3 and row a2 of the overall table: 6 from the first subgroup and 20 from the second.
    EXPECT_EQ((*k.crosstables.totaltable)[2].counts[1], 26);
    EXPECT_EQ(double(k.chisquare), 0);

    // An answer-set row variable: a case counts once for every chosen option.
    auto as = DataSet(1, 2);
    AddCases(*as, 2, 1, 1, 1, 1, "xyz");
    AddCases(*as, 1, 1, 2, 1, 1, "y");
    tkruistabel m = Counted(*as, M, B);
    EXPECT_EQ(m.RowClasses(), 3);
    // Two cases with three options each and one case with a single option make 2 * 3 + 1 = 7, so
    // the total counts answers and not cases.
    EXPECT_EQ(m.crosstables[0].totalcolumn.total, 7);
    EXPECT_EQ(m.crosstables[0][0].counts[1], 2);
    EXPECT_EQ(m.crosstables[0][1].counts[1], 1);

    // More row classes than a frequency column holds: a warning and no tables.
    common::trecordingsink sink;
    auto big = DataSet(1001, 2);
    AddCases(*big, 1, 1, 1);
    tkruistabel b;
    // The groupings are set up by hand here because Counted expects the count to succeed.
    b.rowgrouping = tindeling::CreateCopy(*Var(*big, A).grouping);
    b.rowgrouping->variable = &Var(*big, A);
    b.colgrouping = tindeling::CreateCopy(*Var(*big, B).grouping);
    b.colgrouping->variable = &Var(*big, B);
    EXPECT_FALSE(b.Count(*big));
    EXPECT_FALSE(b.HasTables());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, TooManyClassesText);
    // 1000 classes are still counted.
    auto most = DataSet(1000, 2);
    // The single case sits in the last row class, so its count must turn up at index 999, the end
    // of the column.
    AddCases(*most, 1, 1000, 2);
    tkruistabel ok = Counted(*most);
    EXPECT_EQ(ok.crosstables[0][1].counts[999], 1);

    // (rows, columns, counted): at most 10000 cells, of all tables of a divided data set together.
    const struct {
        // The pairs lie on either side of the limit: 100 * 100 = 10000 is counted and 101 * 100 =
        // 10100 is not; with two subgroups 50 * 100 * 2 = 10000 is counted and 51 * 100 * 2 =
        // 10200 is not. No case has more than 1000 row classes, so the class limit plays no part.
        int rows, cols, groups;
        bool counted;
    } cells[] = {{100, 100, 1, true}, {101, 100, 1, false}, {1000, 10, 1, true}, {1000, 11, 1, false},
                 {50, 100, 2, true}, {51, 100, 2, false}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols) + " in " + std::to_string(c.groups));
        // The sink is shared by all cases and still holds earlier messages, so it is emptied
        // before each count.
        sink.messages.clear();
        auto wide = DataSet(c.rows, c.cols, c.groups);
        // One case is enough, since the limit concerns the number of classes and not of cases; it
        // lies in the last class of each variable.
        AddCases(*wide, 1, c.rows, c.cols, c.groups);
        if (c.groups > 1) Divide(*wide, false);
        tkruistabel t;
        t.rowgrouping = tindeling::CreateCopy(*Var(*wide, A).grouping);
        t.rowgrouping->variable = &Var(*wide, A);
        t.colgrouping = tindeling::CreateCopy(*Var(*wide, B).grouping);
        t.colgrouping->variable = &Var(*wide, B);
        // A refused count must also leave no tables behind, so the return value and HasTables have
        // to agree.
        EXPECT_EQ(t.Count(*wide), c.counted);
        EXPECT_EQ(t.HasTables(), c.counted);
        if (c.counted) {
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, TooManyCellsText);
        }
    }
}

}  // namespace
