// The contingency table's output tables without a window: cell texts, titles, merged headings and
// rules of the three layouts, and when the chi-square lines come.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "stats/analysis/tests/contingencydata.h"
#include "stats/analysis/ui/contingencytables.h"
#include "stats/app/settings.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;
using namespace stats::contingencydata;

// Data sets with known counts go through one chain: the test fills ds, Divide splits it into
// subgroups where wanted, and Build counts it into k and turns k into tables and lines. Build
// reads the groupings from ds, so the data and any division must be in place before it runs. A
// later Build in the same test refills tables and lines, so references into the earlier tables are
// not used after it. Expected texts stand as whole grids, with rows and columns numbered from 0.
// The profile in force is the fixture's own, which lets a test switch its settings.
struct ContingencyTables : ::testing::Test {
    std::unique_ptr<tsetup> ds;
    tkruistabel k;
    std::vector<ttabel> tables;
    std::vector<std::string> lines;
    tinstelobject profile;

    // CurrentProfile only points at the fixture's member, so TearDown has to clear it before that
    // member goes.
    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override { CurrentProfile = nullptr; }

    void Build(int32_t content, int32_t layout, bool subtotals, bool chisquare = true)
    {
        // k works on copies of the groupings, each pointed at its variable in the present ds. A
        // test that replaces ds gets fresh pointers from its next Build.
        k.rowgrouping = tindeling::CreateCopy(*Var(*ds, A).grouping);
        k.rowgrouping->variable = &Var(*ds, A);
        k.colgrouping = tindeling::CreateCopy(*Var(*ds, B).grouping);
        k.colgrouping->variable = &Var(*ds, B);
        k.cellcontent = content;
        k.tablelayout = layout;
        k.subtotals = subtotals;
        // Tables can only be made from a finished count. A failed assertion here leaves Build
        // before tables and lines are touched.
        ASSERT_TRUE(k.Count(*ds));
        tabellenmaken(k, *ds, chisquare, tables, lines);
        for (const ttabel& t : tables) {
            // The layout grid states how many rules and merged headings a table has, and each
            // table made must carry exactly that many.
            EXPECT_EQ(t.rules.size(), size_t(k.grid.rulecount));
            EXPECT_EQ(t.merges.size(), size_t(k.grid.mergecount));
        }
    }
    static std::string Cell(const ttabel& t, int row, int col) { return t.cells.at(size_t(row)).at(size_t(col)).text; }
    // Gives the first row of each rule with this side and style, in the order the table holds
    // them, so a comparison also fixes that order.
    static std::vector<int> RowsOfRules(const ttabel& t, uint8_t side, uint8_t style)
    {
        std::vector<int> rows;
        for (const tlijn& l : t.rules)
            if (l.side == side && l.style == style) rows.push_back(l.row1);
        return rows;
    }
};

TEST_F(ContingencyTables, UndividedCountsAndRowPercentagesWithAnEmptyRowClass) {
    ds = DataSet(3, 2);
    // The middle row is empty on purpose: it shows how zeros print and it makes the chi-square
    // test impossible.
    AddTable(*ds, {{10, 20}, {0, 0}, {30, 0}});
    Build(ccCounts, tlSeparately, false);
    ASSERT_EQ(tables.size(), 1u);
    const ttabel& t = tables[0];
    // Two heading rows, three classes and the totals make 6 rows; the labels, two classes and the
    // total make 4 columns.
    ASSERT_EQ(t.rowcount, 6u);
    ASSERT_EQ(t.colcount, 4);
    EXPECT_EQ(t.title, "");
    // A zero count prints as a point inside the table, but the total of an empty row prints as 0.
    const std::vector<std::vector<std::string>> counts = {
        {"", "B", "", ""},
        {"A", "b1", "b2", "Total"},
        {"a1", "10", "20", "30"},
        {"a2", ".", ".", "0"},
        {"a3", "30", ".", "30"},
        {"Total", "40", "20", "60"},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Cell(t, r, c), counts[size_t(r)][size_t(c)]) << r << "," << c;
    // The column variable's name stands centred over the data columns, which share one width.
    EXPECT_EQ(t.merges[0].row1, 0);
    EXPECT_EQ(t.merges[0].col1, 1);
    EXPECT_EQ(t.merges[0].col2, 2);
    EXPECT_EQ(t.eqfirst, 1);
    EXPECT_EQ(t.eqlast, 2);
    EXPECT_EQ(t.cells[2][0].align, 0);
    EXPECT_EQ(t.cells[2][1].align, 1);
    EXPECT_EQ(t.cells[2][3].align, 1);
    // The frame: thick rules beside the labels, above the totals, before the total column and
    // under the headings; thin ones under the column variable's name, beside the row variable's
    // name and between the column classes.
    ASSERT_EQ(t.rules.size(), 7u);
    // Each entry reads col1, row1, col2, row2, side, style. Side 1 is the left edge, 2 the bottom
    // and 3 the top; style 0 is thick and 3 thin. So {0, 5, 3, 5, 3, 0} is a thick rule on top of
    // row 5, across columns 0 to 3.
    const std::vector<std::array<int, 6>> frame = {
        {1, 0, 1, 5, 1, 0}, {0, 5, 3, 5, 3, 0}, {3, 0, 3, 5, 1, 0}, {1, 2, 3, 2, 3, 0},
        {1, 0, 2, 0, 2, 3}, {0, 2, 0, 2, 3, 3}, {2, 1, 2, 5, 1, 3},
    };
    for (size_t i = 0; i < frame.size(); ++i) {
        const tlijn& l = t.rules[i];
        EXPECT_EQ((std::array<int, 6>{l.col1, l.row1, l.col2, l.row2, l.side, l.style}), frame[i]) << "rule " << i + 1;
    }
    // An empty row class refuses the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"", ChiSquareRefusedText}));

    Build(ccRowPercentages, tlSeparately, false);
    const ttabel& p = tables[0];
    // 10 of the 30 in row a1 is 33.33 %. Row a2 has a total of 0 to divide by and shows dashes,
    // while a zero count in a filled row stays a point. The totals row has no row percentages and
    // stays blank.
    EXPECT_EQ(Cell(p, 2, 1), "33.33 %");
    EXPECT_EQ(Cell(p, 2, 3), "100 %");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell(p, 3, c), "-");
    EXPECT_EQ(Cell(p, 4, 2), ".");
    EXPECT_EQ(Cell(p, 5, 1), "");
    EXPECT_EQ(Cell(p, 5, 3), "");
}

TEST_F(ContingencyTables, ChiSquareLinesOnlyWhenWantedAllowedAndUndivided) {
    ds = DataSet(2, 2);
    AddTable(*ds, {{10, 20}, {30, 40}});
    Build(ccCounts, tlSeparately, false, true);
    // By hand: 100 * (10*40 - 20*30)^2 / (30*70*40*60) = 0.7937, and V is the root of 0.7937 /
    // 100. The e with its accent is one byte, \xE9, and the escape ends there because r is no
    // hexadecimal digit.
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Chi-square = 0.7937", "Degrees of freedom = 1",
                                               "The p-value is  0.3730 ", "Cram\xE9r's V = 0.0891"}));
    Build(ccCounts, tlSeparately, false, false);
    EXPECT_TRUE(lines.empty());
    profile.selbol_sim_chikwadraat = false;
    Build(ccCounts, tlSeparately, false, true);
    EXPECT_TRUE(lines.empty());
    // The setting goes back on, so that the division alone accounts for the missing lines below.
    profile.selbol_sim_chikwadraat = true;
    Divide(*ds, false);
    Build(ccCounts, tlSeparately, false, true);
    EXPECT_EQ(tables.size(), 2u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContingencyTables, RowsDividedWithSubtotals) {
    ds = DataSet(2, 3);
    AddTable(*ds, {{1, 0, 3}, {4, 5, 6}}, 1);
    AddTable(*ds, {{7, 8, 9}, {0, 11, 12}}, 2);
    Divide(*ds, false);
    Build(ccCounts, tlRowsDivided, true);
    ASSERT_EQ(tables.size(), 1u);
    const ttabel& t = tables[0];
    ASSERT_EQ(t.rowcount, 9u);
    ASSERT_EQ(t.colcount, 6);
    // Counts of the subgroups end in three spaces, which sets them in from the subtotals although
    // both are aligned right. For a1 and b1, 1 and 7 give the subtotal 8.
    const std::vector<std::vector<std::string>> want = {
        {"", "", "B", "", "", ""},
        {"A", "S", "b1", "b2", "b3", "Total"},
        {"a1", "s1", "1   ", ".   ", "3   ", "4   "},
        {"", "s2", "7   ", "8   ", "9   ", "24   "},
        {"", "Subtotal", "8", "8", "12", "28"},
        {"a2", "s1", "4   ", "5   ", "6   ", "15   "},
        {"", "s2", ".   ", "11   ", "12   ", "23   "},
        {"", "Subtotal", "4", "16", "18", "38"},
        {"Total", "", "12", "24", "30", "66"},
    };
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(t, r, c), want[size_t(r)][size_t(c)]) << r << "," << c;
    EXPECT_EQ(RowsOfRules(t, 3, 1), (std::vector<int>{4, 7}));      // dotted, above the subtotals
    EXPECT_EQ(RowsOfRules(t, 3, 3), (std::vector<int>{2, 5}));      // thin: under the headings, between row classes
    EXPECT_EQ(t.cells[3][1].align, 0);                              // the subgroup column keeps left
    EXPECT_EQ(t.cells[3][2].align, 1);
    EXPECT_EQ(t.merges[0].col1, 2);

    // With a second subgroup variable its titles take column 2.
    ds = DataSet(2, 3, 2, 2);
    AddTable(*ds, {{1, 0, 3}, {4, 5, 6}}, 1, 2);
    Divide(*ds, true);
    Build(ccCounts, tlRowsDivided, false);
    const ttabel& two = tables[0];
    // Two row classes times four subgroup pairs, plus two heading rows and the totals, make 11.
    EXPECT_EQ(two.rowcount, 2u * 4 + 3);
    EXPECT_EQ(Cell(two, 1, 2), "T");
    // The second subgroup variable runs fastest: row 2 is s1 with t1, row 3 is s1 with t2, and row
    // 4 begins s2.
    EXPECT_EQ(Cell(two, 3, 2), "t2");
    EXPECT_EQ(Cell(two, 3, 3), "1");
    EXPECT_EQ(Cell(two, 4, 1), "s2");
}

TEST_F(ContingencyTables, ColumnsDividedWithSubtotals) {
    ds = DataSet(2, 3);
    AddTable(*ds, {{1, 0, 3}, {4, 5, 6}}, 1);
    AddTable(*ds, {{7, 8, 9}, {0, 11, 12}}, 2);
    Divide(*ds, false);
    Build(ccCounts, tlColumnsDivided, true);
    const ttabel& t = tables[0];
    ASSERT_EQ(t.rowcount, 6u);
    // One label column, three column classes of two subgroups and a total each, and the grand
    // total make 11.
    ASSERT_EQ(t.colcount, 11);
    const std::vector<std::vector<std::string>> want = {
        {"", "B", "", "", "", "", "", "", "", "", ""},
        {"", "b1", "", "", "b2", "", "", "b3", "", "", ""},
        {"A", "s1", "s2", "Total", "s1", "s2", "Total", "s1", "s2", "Total", "Total"},
        {"a1", "1", "7", "8", ".", "8", "8", "3", "9", "12", "28"},
        {"a2", "4", ".", "4", "5", "11", "16", "6", "12", "18", "38"},
        {"Total", "5", "7", "12", "5", "19", "24", "9", "21", "30", "66"},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 11; ++c) EXPECT_EQ(Cell(t, r, c), want[size_t(r)][size_t(c)]) << r << "," << c;
    ASSERT_EQ(t.merges.size(), 4u);
    // Merge 0 is the heading with the variable's name. Each class then spans its three columns: 1
    // to 3, 4 to 6 and 7 to 9.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(t.merges[size_t(j + 1)].row1, 1);
        EXPECT_EQ(t.merges[size_t(j + 1)].col1, 1 + 3 * j);
        EXPECT_EQ(t.merges[size_t(j + 1)].col2, 3 + 3 * j);
    }
    std::vector<int> dotted;
    for (const tlijn& l : t.rules)
        if (l.side == 1 && l.style == 1) dotted.push_back(l.col1);
    // The dotted rules stand at the left of each class's own total column.
    EXPECT_EQ(dotted, (std::vector<int>{3, 6, 9}));

    // Two subgroup variables: the first's titles merged over the second's.
    ds = DataSet(2, 3, 2, 2);
    AddTable(*ds, {{1, 0, 3}, {4, 5, 6}}, 2, 1);
    Divide(*ds, true);
    Build(ccCounts, tlColumnsDivided, false);
    const ttabel& two = tables[0];
    EXPECT_EQ(two.rowcount, 7u);
    // Without subtotals each class has four columns, one per subgroup pair, so 1 + 3 * 4 + 1 = 14.
    // The last merge, over columns 11 and 12, is s2 under b3.
    EXPECT_EQ(two.colcount, 14);
    EXPECT_EQ(Cell(two, 2, 3), "s2");
    EXPECT_EQ(Cell(two, 3, 3), "t1");
    EXPECT_EQ(Cell(two, 3, 4), "t2");
    EXPECT_EQ(Cell(two, 3, 0), "A");
    EXPECT_EQ(Cell(two, 4, 3), "1");
    EXPECT_EQ(two.merges.back().col1, 11);
    EXPECT_EQ(two.merges.back().col2, 12);
}

TEST_F(ContingencyTables, SeparateTablesOfADividedSetAreTitledBySubgroup) {
    ds = DataSet(2, 2, 2, 2);
    AddTable(*ds, {{1, 2}, {3, 4}}, 1, 1);
    AddTable(*ds, {{5, 6}, {7, 8}}, 2, 2);
    Divide(*ds, true);
    Build(ccCounts, tlSeparately, true);
    // Each of the 2 by 2 subgroup pairs gets a table, also the two pairs without cases; their
    // grand total prints as 0.
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0].title, "Contingency table for S:s1 and T:t1");
    EXPECT_EQ(tables[1].title, "Contingency table for S:s1 and T:t2");
    EXPECT_EQ(tables[3].title, "Contingency table for S:s2 and T:t2");
    EXPECT_EQ(Cell(tables[0], 2, 1), "1");
    EXPECT_EQ(Cell(tables[1], 4, 3), "0");
    EXPECT_EQ(Cell(tables[3], 3, 2), "8");
    // Subtotals were asked for, yet separate tables get no row for them: two headings, two classes
    // and the totals.
    EXPECT_EQ(tables[0].rowcount, 5u);
}

}  // namespace
