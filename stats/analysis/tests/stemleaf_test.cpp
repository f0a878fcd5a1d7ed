// The stem-and-leaf plots: stems from the observed extremes, leaves dealt out per subgroup met,
// the side-by-side offer and the reversed left lines of a pair.
#include <gtest/gtest.h>

#include "stats/analysis/stemleaf.h"
#include "stats/charts/tests/chartdata.h"

namespace {

using namespace stats;
using namespace stats::chartdata;

// Updates the summary before the extremes are read, since VariableMinimum and VariableMaximum get
// only v and not the data set. v is a reference into ds, so the update changes the caller's data
// set.
tstemleaf Plots(tsetup& ds, int variable)
{
    tvariabele& v = Var(ds, variable);
    UpdateVariableSummary(ds, v);
    tvaluelist values;
    CollectVariableValues(ds, values, v);
    return BuildStemLeaf(values, v, ds, VariableMinimum(v), VariableMaximum(v));
}

TEST(StemLeaf, StemsAndLeavesOfOneVariable)
{
    struct tcase {
        int variable;
        std::vector<extended> values;
        std::vector<std::string> stems, lines;
    };
    // Leaves are the last digits in ascending order, one per case, so the two 15s of the first row
    // give 5 twice: "255". In the real row 14.5 becomes 14, 24.5 becomes 24 and 25.5 becomes 26,
    // hence "4" and "46". The last row shows that stems without values between the extremes keep
    // their empty line.
    const std::vector<tcase> cases = {
        {N, {27, 15, 3, 15, 12}, {"0", "1", "2"}, {"3", "255", "7"}},
        {N, {23, 20, 22, 21}, {"2"}, {"0123"}},
        // A real variable: the extremes and the values are rounded half to even first.
        {X, {14.5, 37, 24.5, 25.5, 30}, {"1", "2", "3"}, {"4", "46", "07"}},
        {N, {0, 9, 10, 200}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                              "16", "17", "18", "19", "20"},
         {"09", "0", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "0"}},
    };
    for (const tcase& c : cases) {
        auto ds = DataSet();
        // AddCase takes the real value first and the integer second; the variable not under test
        // stays missing.
        for (extended x : c.values)
            if (c.variable == N) AddCase(*ds, MissingReal, int32_t(x));
            else AddCase(*ds, x);
        AddCase(*ds, MissingReal, MissingInteger);  // no value: no leaf
        const tstemleaf s = Plots(*ds, c.variable);
        SCOPED_TRACE(c.lines.front());
        EXPECT_EQ(s.stems, c.stems);
        ASSERT_EQ(s.plots.size(), 1u);
        EXPECT_EQ(s.plots[0].leaves, c.lines);
        EXPECT_EQ(s.plots[0].name, Var(*ds, c.variable).name);
        EXPECT_EQ(s.plots[0].caption, "");
        EXPECT_FALSE(SideBySideOffered(s, *ds));
    }
}

TEST(StemLeaf, OnePlotPerSubgroupMetAndTheSideBySideOffer)
{
    // Divided by g (a, b): the first subgroup without values still has its plot.
    {
        auto ds = DataSet();
        // Every case falls in g's second class. The extremes 12 and 31 fix stems 1 to 3 for both
        // plots, so the empty plot of class a still has three lines, each empty.
        for (int n : {31, 12, 15, 20}) AddCase(*ds, MissingReal, n, 2);
        Divide(*ds, false);
        const tstemleaf s = Plots(*ds, N);
        ASSERT_EQ(s.plots.size(), 2u);
        EXPECT_EQ(s.plots[0].leaves, (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(s.plots[1].leaves, (std::vector<std::string>{"25", "0", "1"}));
        EXPECT_EQ(s.plots[0].name, "n");
        EXPECT_EQ(s.plots[0].caption, "g: a");
        EXPECT_EQ(s.plots[1].caption, "g: b");
        EXPECT_EQ(s.plots[1].name, "g: b");
        EXPECT_EQ(s.plots[1].title1, "b");
        EXPECT_TRUE(SideBySideOffered(s, *ds));
    }
    // Divided by h (p, q, r): an empty middle subgroup gives no plot; three with values give three.
    for (bool middle : {false, true}) {
        auto ds = DataSet();
        AddCase(*ds, MissingReal, 10, 1, 1);
        AddCase(*ds, MissingReal, 25, 1, 3);
        AddCase(*ds, MissingReal, 27, 1, 3);
        // 13 lies between the extremes 10 and 27, so the extra case adds a plot but leaves stems 1
        // and 2 as they were.
        if (middle) AddCase(*ds, MissingReal, 13, 1, 2);
        ApplyDivision(*ds, LabelGrouping(Var(*ds, H)), nullptr);
        const tstemleaf s = Plots(*ds, N);
        ASSERT_EQ(s.plots.size(), middle ? 3u : 2u);
        EXPECT_EQ(s.plots.back().caption, "h: r");
        EXPECT_EQ(s.plots.back().leaves, (std::vector<std::string>{"", "57"}));
        // Under one grouping two plots are offered side by side and three are not.
        EXPECT_EQ(SideBySideOffered(s, *ds), !middle);
    }
}

TEST(StemLeaf, TwoGroupingsOrderPlotsByFirstThenSecondClass)
{
    auto ds = DataSet();
    // The cases are entered out of class order, so the captions expected below can't come from the
    // order of entry. Class q of h has no case and gets no plot.
    AddCase(*ds, MissingReal, 11, 2, 1);
    AddCase(*ds, MissingReal, 14, 1, 3);
    AddCase(*ds, MissingReal, 12, 1, 1);
    AddCase(*ds, MissingReal, 29, 2, 3);
    Divide(*ds, true);
    const tstemleaf s = Plots(*ds, N);
    std::vector<std::string> captions;
    for (const tsteelblad& p : s.plots) captions.push_back(p.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"g: a  h: p", "g: a  h: r", "g: b  h: p", "g: b  h: r"}));
    EXPECT_EQ(s.plots[0].name, "n");
    EXPECT_EQ(s.plots[1].name, "");
    EXPECT_EQ(s.plots[2].title1, "b");
    EXPECT_EQ(s.plots[2].title2, "p");
    EXPECT_EQ(s.plots[3].leaves, (std::vector<std::string>{"", "9"}));
    // The number of plots alone does not decide the offer: these four get it, while three plots of
    // a single grouping do not.
    EXPECT_TRUE(SideBySideOffered(s, *ds));
}

TEST(StemLeaf, PairingReversesTheLeftPlotsLines)
{
    auto ds = DataSet();
    for (int n : {20, 22, 25, 27, 3}) AddCase(*ds, MissingReal, n, 1);
    for (int n : {21, 24, 8}) AddCase(*ds, MissingReal, n, 2);
    Divide(*ds, false);
    tstemleaf s = Plots(*ds, N);
    PairPlots(s);
    EXPECT_TRUE(s.sidebyside);
    // Only the last line can show the reversal: 20, 22, 25 and 27 give "0257", which turns into
    // "7520". The right plot keeps ascending order, so "14" stays.
    EXPECT_EQ(s.plots[0].leaves, (std::vector<std::string>{"3", "", "7520"}));
    EXPECT_EQ(s.plots[1].leaves, (std::vector<std::string>{"8", "", "14"}));
}

TEST(StemLeaf, EmptyRangeGivesNoStems)
{
    // A first stem above the last is an empty range and makes no lines.
    const tsteelblad none(3, 2);
    EXPECT_TRUE(none.leaves.empty());
    int32_t low = 0, high = 0;
    // low and high start equal, so the check below passes only if StemRange itself sets them to an
    // empty range when both extremes are missing.
    StemRange({}, MissingReal, MissingReal, low, high);
    EXPECT_LT(high, low);
    // The pair pins half to even: rounding half up would turn 2.5 into 3, and cutting off would
    // turn 3.5 into 3.
    EXPECT_EQ(RoundWhole(2.5L), 2);
    EXPECT_EQ(RoundWhole(3.5L), 4);
}

}  // namespace
