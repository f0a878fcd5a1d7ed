// The law of small numbers without a window: the built-in table, the quicksort by every column,
// the groups at 0 % and at the defaults, the user's order kept over a simulation, and the texts.
#include <gtest/gtest.h>

#include <set>

#include "platform/rtl/rtl.h"
#include "stats/modules/experiments/counties.h"

namespace stats {
namespace {

// Runs the county simulation on a fixed random seed, set again before each test so that the drawn
// cases repeat. Tests call vul to fill the table with simulated cases and then bepaalmat to form
// the lowest, middle and highest groups, whose figures SummaryText turns into text. Sorting is
// checked directly through sorteer and also through Click, whose column and direction must outlast
// a new simulation.
struct Counties : ::testing::Test {
    void SetUp() override { rtl::SetRandSeed(5021); }
};

TEST_F(Counties, TheBuiltInTable) {
    std::set<std::string> states;
    for (int i = 0; i < CountyCount; ++i) {
        states.insert(BuiltInCounties[i].state);
        EXPECT_LE(std::string(BuiltInCounties[i].county).size(), 33u);
        if (i > 0) {
            ASSERT_LE(BuiltInCounties[i - 1].population, BuiltInCounties[i].population) << i;
        }
    }
    // Fifty states and the District of Columbia.
    EXPECT_EQ(states.size(), 51u);
    EXPECT_TRUE(states.count("District of Columbia"));
    struct Row {
        int index;
        const char *state, *county;
        int population;
    };
    // Index 3142 is the last row, so these rows pin both ends of the ascending table.
    for (const Row& r : {Row{0, "Texas", "Loving County", 45}, Row{1, "Hawaii", "Kalawao County", 83},
                         Row{2, "Texas", "King County", 286}, Row{3139, "Arizona", "Maricopa County", 4023132},
                         Row{3140, "Texas", "Harris County", 4070989}, Row{3141, "Illinois", "Cook County", 5287037},
                         Row{3142, "California", "Los Angeles County", 9848011}}) {
        EXPECT_STREQ(BuiltInCounties[r.index].state, r.state);
        EXPECT_STREQ(BuiltInCounties[r.index].county, r.county);
        EXPECT_EQ(BuiltInCounties[r.index].population, r.population);
    }
}

TEST_F(Counties, SortsByEveryColumn) {
    tcounties m;
    m.vul();
    for (int col : {ColState, ColCounty, ColPopulation, ColCases, ColRate}) {
        // Both bounds are inclusive, and each pass starts from the order the previous column left.
        sorteer(m.table, col, 0, LastCounty);
        for (int i = 1; i < CountyCount; ++i) {
            const tstaat &a = m.table[size_t(i - 1)], &b = m.table[size_t(i)];
            switch (col) {
                case ColState: ASSERT_LE(a.state, b.state); break;
                case ColCounty: ASSERT_LE(a.county, b.county); break;
                case ColPopulation: ASSERT_LE(a.population, b.population); break;
                case ColCases: ASSERT_LE(a.cases, b.cases); break;
                default: ASSERT_LE(a.rate, b.rate); break;
            }
        }
    }
    // Byte by byte: upper case before lower case.
    std::vector<tstaat> t = {{"b", "", 1, 0, 0}, {"B", "", 1, 0, 0}, {"a", "", 1, 0, 0}};
    // The byte values are 66 for B, 97 for a and 98 for b, so the order becomes B, a, b.
    sorteer(t, ColState, 0, 2);
    EXPECT_EQ(t[0].state, "B");
    EXPECT_EQ(t[2].state, "b");
}

TEST_F(Counties, AtNoRiskEveryRangeIsZero) {
    tcounties m;
    m.percentage = 0;
    m.vul();
    m.bepaalmat();
    for (const tstaat& c : m.table) ASSERT_EQ(c.cases, 0);
    // Without cases each rate is 0, so all three groups span 0 to 0. Row 0 holds the headings,
    // hence the start at 1.
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(m.SummaryText(1, row), "0.0000 -  0.0000");
}

TEST_F(Counties, BothExtremesAreSmallCounties) {
    tcounties m;
    m.vul();
    m.bepaalmat();
    // A few cases move the rate of a small county far more than that of a large one, so small
    // counties should fill both ends of the ranking.
    EXPECT_LT(m.groups[0].population * 5, m.groups[1].population);
    EXPECT_LT(m.groups[2].population * 5, m.groups[1].population);
    // Equal rates may fall on both sides of a border, so neighbouring groups can share a limit.
    EXPECT_LE(m.groups[0].highest, m.groups[1].lowest);
    EXPECT_LE(m.groups[1].highest, m.groups[2].lowest);
    EXPECT_EQ(m.SummaryText(0, 1), "100 counties with lowest percentage");
    // 3143 counties less two groups of 100.
    EXPECT_EQ(m.SummaryText(0, 2), "middle 2943");
    EXPECT_EQ(m.SummaryText(0, 3), "100 counties with highest percentage");
    EXPECT_EQ(m.SummaryText(1, 0), "lowest-highest\rpercentage");
    EXPECT_EQ(m.SummaryText(2, 3), rtl::Format("%.0f", {m.groups[2].population}));
}

TEST_F(Counties, GroupSizesAtTheEdges) {
    for (int n : {1, MaxCountyGroup}) {
        tcounties m;
        m.n = n;
        m.vul();
        m.bepaalmat();
        EXPECT_EQ(m.SummaryText(0, 2), "middle " + std::to_string(CountyCount - 2 * n));
    }
    tcounties m;
    m.n = 5000;
    m.vul();
    m.bepaalmat();
    // The limit is written back to n, not just applied while grouping.
    EXPECT_EQ(m.n, MaxCountyGroup) << "a group size past the middle is held to it";
}

TEST_F(Counties, ClicksSortAndTheOrderStays) {
    tcounties m;
    m.vul();
    m.bepaalmat();
    EXPECT_EQ(m.CellText(0, 1), "Alabama");
    m.Click(ColPopulation);
    EXPECT_EQ(m.CellText(1, 1), "Loving County");
    // A second click on the column already chosen turns the order round.
    m.Click(ColPopulation);
    EXPECT_TRUE(m.descending);
    EXPECT_EQ(m.CellText(1, 1), "Los Angeles County");
    EXPECT_EQ(m.CellText(2, 1), "9 848 011");
    // The cases are drawn anew here, yet the largest county must still come first and the
    // smallest, with 45 people, last.
    m.vul();
    m.bepaalmat();
    EXPECT_EQ(m.CellText(1, 1), "Los Angeles County") << "the chosen order stays after Simulate";
    EXPECT_EQ(m.CellText(2, CountyCount), "45");
    EXPECT_EQ(tcounties::HeaderText(4), "Cancer perc");
    const tstaat& c = m.table[0];
    // Row 1 of the view is table[0], so a click reorders the table itself. The cast to extended
    // comes before the division and keeps the fraction: 1 case among 45 people gives 2.222.
    EXPECT_EQ(m.CellText(4, 1), rtl::Format("%.3f", {rtl::extended(c.cases) * 100 / c.population}));
    EXPECT_EQ(m.CellText(3, 1), std::to_string(c.cases));
}

}  // namespace
}  // namespace stats
