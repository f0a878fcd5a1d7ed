// The descriptive-statistics table without a window: rows as chosen, cell texts with their
// decimals and "-", and the columns and headers of a data set divided once or twice.
#include "stats/charts/descstats.h"

#include <gtest/gtest.h>

#include <map>

#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"

namespace stats {
namespace {

using namespace chartdata;

// Each test fills a data set, has CollectStatistics gather the statistics into list and values,
// binds them to table with a chosen set of rows, and reads the cells back as text. Column does
// these steps in one call for tests that look at a single data column; the test with two groupings
// does them itself, since it binds one collected list in two orders. CurrentProfile points at the
// fixture's own profile during a test, so a test changes settings there before it collects.
class DescriptiveTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global pointer is put back in TearDown; otherwise it would still point into this
        // fixture after its destruction.
        saved_ = CurrentProfile;
        CurrentProfile = &profile;
    }
    void TearDown() override { CurrentProfile = saved_; }

    // The texts of one data column (column 1 by default) by row label.
    std::map<std::string, std::string> Column(tsetup& ds, const std::vector<const tvariabele*>& variables,
                                              const tvariabele* current, tdescchoice choice = AllRows(), int col = 1,
                                              int extra = 0)
    {
        extended lo = 0, hi = 0;
        CollectStatistics(ds, list, variables, current, lo, hi, values);
        // The second header row is asked for when the data set is divided twice, so the rows match
        // the number of groupings.
        table.Bind(ds, list, DescriptiveRows(choice, ds.grouped && ds.secondgrouping), 0, extra);
        std::map<std::string, std::string> texts;
        for (int r = 0; r < table.RowCount(); ++r) {
            std::string label, text;
            bool islabel = false;
            table.Cell(0, r, label, islabel);
            EXPECT_TRUE(islabel);
            table.Cell(col, r, text, islabel);
            EXPECT_FALSE(islabel);
            // Keyed by label: two rows with the same label would leave the later text. A test that
            // looks up an absent row gets an empty string, which fails its comparison.
            texts[label] = text;
        }
        return texts;
    }
    static tdescchoice AllRows()
    {
        tdescchoice c;
        c.quartiles = c.skewness = c.kurtosis = true;
        return c;
    }

    tinstelobject profile;
    tstatisticslist list;
    tvaluelist values;
    tdesctable table;

private:
    tinstelobject* saved_ = nullptr;
};

TEST_F(DescriptiveTable, OneValueAndThreeValues)
{
    auto ds = DataSet();
    AddCase(*ds, 4.25);
    auto one = Column(*ds, {&Var(*ds, X)}, nullptr);
    // With n = 1 the sample spreads have no n - 1 to divide by and show "-", while the population
    // spreads are 0. Mean and quartiles have one decimal more than x (4.250), the median of an odd
    // n keeps those of x (4.25).
    const std::map<std::string, std::string> expected = {
        {"Variable", "x"},           {"Number", "1"},          {"Mean", "4.250"},
        {"Median", "4.25"},          {"Mode", "4.25"},         {"Minimum", "4.25"},
        {"Maximum", "4.25"},         {"SD sample", "-"},       {"SD population", "0.0000"},
        {"Variance sample", "-"},    {"Variance population", "0.0000"},
        {"Lower quartile", "4.250"}, {"Upper quartile", "4.250"}, {"Distance quartiles", "0.000"},
        {"Skewness", "-"},           {"Kurtosis", "-"},
    };
    EXPECT_EQ(one, expected);

    // 1, 2, 3: median 2 (odd n: the variable's decimals), quartiles by "selbol_kwartned".
    auto three = DataSet();
    for (int v : {3, 1, 2}) AddCase(*three, MissingReal, v);
    for (bool middle : {true, false}) {
        // Read during the Column call below, so it must be set first. With true the median 2
        // counts in both halves: (1 + 2) / 2 = 1.5 and (2 + 3) / 2 = 2.5. With false the halves
        // are just 1 and 3.
        profile.selbol_kwartned = middle;
        auto texts = Column(*three, {&Var(*three, N)}, nullptr);
        EXPECT_EQ(texts["Median"], "2");
        EXPECT_EQ(texts["Lower quartile"], middle ? "1.5" : "1.0");
        EXPECT_EQ(texts["Upper quartile"], middle ? "2.5" : "3.0");
        // Three different values, each occurring once, have no mode, although a single value is
        // its own mode above.
        EXPECT_EQ(texts["Mode"], "-");
        EXPECT_EQ(texts["Skewness"], "0.0000");
    }
}

TEST_F(DescriptiveTable, DecimalsOfAnIntegerMean)
{
    auto ds = DataSet();
    for (int v : {1, 2, 3, 4}) AddCase(*ds, MissingReal, v);
    EXPECT_EQ(Column(*ds, {&Var(*ds, N)}, nullptr)["Mean"], "2.5");
    // "selbol_veeldecimalen" adds three decimals to the mean and the spreads.
    auto many = Column(*ds, {&Var(*ds, N)}, nullptr, AllRows(), 1, 3);
    EXPECT_EQ(many["Mean"], "2.5000");
    // The median is untouched by the extra decimals: (2 + 3) / 2 with the one decimal of an even
    // n.
    EXPECT_EQ(many["Median"], "2.5");
    // The squared deviations add up to 5, and the root of 5 / 3 is 1.29099: two decimals plus the
    // three extra.
    EXPECT_EQ(many["SD sample"], "1.29099");
}

TEST_F(DescriptiveTable, RowsFollowTheChoice)
{
    tdescchoice modules;
    modules.populationrows = false;
    const std::vector<tdescrow> rows = DescriptiveRows(modules, false);
    std::vector<std::string> labels;
    for (tdescrow r : rows) labels.push_back(DescriptiveRowLabel(r));
    EXPECT_EQ(labels, (std::vector<std::string>{"Variable", "Number", "Mean", "Median", "Mode", "Minimum", "Maximum",
                                                "SD sample", "Variance sample"}));
    // Switching off sd and variance also drops their population rows, though populationrows keeps
    // its default. Number, mean, minimum and maximum remain.
    tdescchoice none;
    none.median = none.mode = none.sd = none.variance = false;
    EXPECT_EQ(DescriptiveRows(none, true),
              (std::vector<tdescrow>{tdescrow::Header, tdescrow::SecondHeader, tdescrow::Count, tdescrow::Mean,
                                     tdescrow::Minimum, tdescrow::Maximum}));
}

TEST_F(DescriptiveTable, OneGroupingAClassWithoutValues)
{
    auto ds = DataSet();
    // Both cases go to class 2 of g, so class a has no values but must still get its column.
    AddCase(*ds, 1.5, 0, 2);
    AddCase(*ds, 2.5, 0, 2);
    Divide(*ds, false);
    auto empty = Column(*ds, {}, &Var(*ds, X), AllRows(), 1);
    EXPECT_EQ(empty["g"], "a");  // the header row is labelled with the grouping variable
    EXPECT_EQ(empty["Number"], "0");
    for (const char* row : {"Mean", "Median", "Mode", "Minimum", "SD population", "Lower quartile", "Kurtosis"})
        EXPECT_EQ(empty[row], "-") << row;
    auto b = Column(*ds, {}, &Var(*ds, X), AllRows(), 2);
    EXPECT_EQ(b["g"], "b");
    EXPECT_EQ(b["Median"], "2.000");  // even n: one decimal more
    // The label column plus one for each of the two classes, the empty one included.
    EXPECT_EQ(table.ColCount(), 3);
}

TEST_F(DescriptiveTable, TwoGroupingsInBothOrders)
{
    auto ds = DataSet();
    // The value encodes its group, so a mean tells which group a column shows: 21 is g = 2 (b)
    // with h = 1 (p).
    for (int g = 1; g <= 2; ++g)
        for (int h = 1; h <= 3; ++h) AddCase(*ds, g * 10 + h, 0, g, h);
    Divide(*ds, true);
    extended lo = 0, hi = 0;
    CollectStatistics(*ds, list, {}, &Var(*ds, X), lo, hi, values);
    ASSERT_EQ(list.size(), 6u);
    struct {
        int order;
        std::vector<std::string> outer, inner, means;
        std::string outerlabel, innerlabel;
        // Number of columns under one outer header, which is the number of inner classes: 3 for h
        // inside g, 2 for g inside h.
        int block;
    } cases[] = {
        {0, {"a", "a", "a", "b", "b", "b"}, {"p", "q", "r", "p", "q", "r"},
         {"11.000", "12.000", "13.000", "21.000", "22.000", "23.000"}, "g", "h", 3},
        {1, {"p", "p", "q", "q", "r", "r"}, {"a", "b", "a", "b", "a", "b"},
         {"11.000", "21.000", "12.000", "22.000", "13.000", "23.000"}, "h", "g", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The list is collected once; the order given here decides which grouping is outer and how
        // the columns run.
        table.Bind(*ds, list, DescriptiveRows(tdescchoice(), true), c.order, 0);
        ASSERT_EQ(table.ColCount(), 7);
        EXPECT_EQ(table.FixedRows(), 2);
        std::string text;
        bool label = false;
        table.Cell(0, 0, text, label);
        EXPECT_EQ(text, c.outerlabel);
        table.Cell(0, 1, text, label);
        EXPECT_EQ(text, c.innerlabel);
        for (int col = 1; col <= 6; ++col) {
            table.Cell(col, 0, text, label);
            EXPECT_EQ(text, c.outer[size_t(col - 1)]) << col;
            table.Cell(col, 1, text, label);
            EXPECT_EQ(text, c.inner[size_t(col - 1)]) << col;
            // Row 3 is the mean, after the two header rows and the number.
            table.Cell(col, 3, text, label);
            EXPECT_EQ(text, c.means[size_t(col - 1)]) << col;
            int first = 0, span = 0;
            table.HeaderBlock(col, first, span);
            // Integer division finds the block's first column: for col 5, blocks of 3 give 1 + 4 /
            // 3 * 3 = 4, blocks of 2 give 1 + 4 / 2 * 2 = 5.
            EXPECT_EQ(first, 1 + (col - 1) / c.block * c.block);
            EXPECT_EQ(span, c.block);
        }
    }
}

}  // namespace
}  // namespace stats
