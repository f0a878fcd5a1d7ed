// A run of the random-numbers window without its widgets: the results data set a check builds,
// experiments, the table's columns and cells, the mean line, and the set-up transfer through a
// ".SIM" file.
#include "stats/modules/devices/randomrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "stats/app/simulationsetup.h"
#include "stats/data/variable.h"
#include "stats/formula/formulatable.h"

namespace stats {
namespace {

using formula::FormulaNameTable;

// Each test goes through the window's own order: startcheck tests the input and builds newdataset,
// Begin turns that into the results, and volgendestap adds one experiment as a case. The fixture
// holds an input at its defaults, which the tests adjust before the check.
class RandomRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The formula table is global. The functions added here must be there before startcheck
        // reads a formula such as count(v=6), and TearDown takes them out again so that later
        // tests find the table as it was.
        FormulaNameTable.toevoegensimulaties();
        rtl::SetRandSeed(120);
    }
    void TearDown() override { FormulaNameTable.verwijdersimulaties(); }

    // Row 0 of CellText is the heading row. The column count must come from CountOutputColumns,
    // called after the run has begun, since the same call settles which summaries are shown.
    std::vector<std::string> Header(int32_t columns)
    {
        std::vector<std::string> h;
        bool left;
        for (int c = 0; c < columns; ++c) h.push_back(run.CellText(0, c, columns, left));
        return h;
    }
    trandominput in;
    trandomrun run;
    std::string reason;
};

TEST_F(RandomRun, ColumnsOfOneAndOfThreeAtATime)
{
    ASSERT_TRUE(run.startcheck(in, {}, reason)) << reason;
    run.Begin();
    run.volgendestap();
    int32_t cols = run.CountOutputColumns(true, true, true);
    // All three summaries are asked for, yet none gets a column: with one number at a time the
    // sum, mean and spread would add nothing to V1.
    EXPECT_EQ(Header(cols), (std::vector<std::string>{"No.", "V1"}));
    in.atatime = 3;
    ASSERT_TRUE(run.startcheck(in, {}, reason));
    // The list of variables can be had from the checked data set before the run begins. It names
    // all summaries; which of them get a column is decided by the three flags, in the order sum,
    // mean, spread.
    EXPECT_EQ(run.ShownVariables(run.newdataset.get()),
              (std::vector<std::string>{"Sum", "Mean", "Spread", "V1", "V2", "V3"}));
    run.Begin();
    run.volgendestap();
    cols = run.CountOutputColumns(false, true, false);
    EXPECT_EQ(Header(cols), (std::vector<std::string>{"No.", "Mean", "V1", "V2", "V3"}));
    cols = run.CountOutputColumns(true, true, true);
    EXPECT_EQ(Header(cols), (std::vector<std::string>{"No.", "Sum", "Mean", "Spread", "V1", "V2", "V3"}));
    cols = run.CountOutputColumns(false, false, false);
    EXPECT_EQ(Header(cols), (std::vector<std::string>{"No.", "V1", "V2", "V3"}));
}

// Without a check there is no data set to take names from, so the headings are made from the
// column number and the first cell of a row from the row number. The other cells stay empty.
TEST_F(RandomRun, WithoutResultsTheTableNumbersItsColumns)
{
    bool left;
    EXPECT_EQ(run.CellText(0, 0, 4, left), "No.");
    EXPECT_EQ(run.CellText(0, 3, 4, left), "V3");
    EXPECT_EQ(run.CellText(7, 0, 4, left), "7");
    EXPECT_EQ(run.CellText(7, 2, 4, left), "");
}

TEST_F(RandomRun, SumMeanSpreadAndFormulasOfAnExperiment)
{
    in.atatime = 4;
    ASSERT_TRUE(run.startcheck(in, {"sixes = count(v=6)"}, reason)) << reason;
    // This reference is used after Begin as well, so Begin has to hand on the same data set, not
    // rebuild it.
    const tvarlist& vars = *run.newdataset->variables;
    // Four at a time give eight variables: the sum, mean and spread, then the one formula, then V1
    // to V4. The places used below, 3 for the formula and 4 + k for the draws, follow from this.
    ASSERT_EQ(vars.Count(), 8);
    EXPECT_EQ(vars[0].kind, KindInteger);
    EXPECT_EQ(vars[1].decimals, 3);
    EXPECT_EQ(vars[3].name, "sixes");
    EXPECT_EQ(vars[4].name, "V1");
    run.Begin();
    for (int e = 0; e < 200; ++e) run.volgendestap();
    tsetup& ds = *run.results;
    ASSERT_EQ(ds.cases->Count(), 200);
    // The summaries are worked out again from the stored draws, so the test does not depend on
    // what the seed gives.
    for (int e = 0; e < 200; ++e) {
        const tpersoon& c = (*ds.cases)[e];
        extended sum = 0, sq = 0;
        int sixes = 0;
        for (int k = 0; k < 4; ++k) {
            const int32_t v = CaseInteger(vars[4 + k], c);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 6);
            sum += v;
            sq += extended(v) * v;
            sixes += v == 6;
        }
        EXPECT_EQ(CaseInteger(vars[0], c), int32_t(sum));
        EXPECT_NEAR(double(CaseReal(vars[1], c)), double(sum / 4), 1e-12);
        // The spread is the standard deviation with divisor n - 1 = 3. Throws 1, 2, 3 and 6 have
        // sum 12 and squares 50, giving (50 - 144/4) / 3 = 4.667 and a spread of 2.16.
        EXPECT_NEAR(double(CaseReal(vars[2], c)), std::sqrt(double((sq - sum * sum / 4) / 3)), 1e-9);
        EXPECT_EQ(CaseReal(vars[3], c), sixes);
    }
    extended mean, sd;
    // Variable 4 is V1, a single die, so its mean over the experiments lies near 3.5 and its
    // deviation near sqrt(35/12) = 1.71. Over 200 experiments the mean has a standard error of
    // about 0.12.
    EXPECT_TRUE(run.MeanLine(4, mean, sd));
    EXPECT_NEAR(double(mean), 3.5, 0.3);
    EXPECT_NEAR(double(sd), 1.71, 0.2);
}

TEST_F(RandomRun, TheMeanLineNeedsTwoExperiments)
{
    ASSERT_TRUE(run.startcheck(in, {}, reason));
    run.Begin();
    extended mean, sd;
    run.volgendestap();
    // One experiment gives no deviation to show, so the line is withheld until there are two.
    EXPECT_FALSE(run.MeanLine(0, mean, sd));
    run.volgendestap();
    EXPECT_TRUE(run.MeanLine(0, mean, sd));
}

TEST_F(RandomRun, RefusedChecksLeaveNoNewDataSet)
{
    trandominput bad = in;
    bad.model = ModelBernoulli;
    bad.bernoullip = "2";
    EXPECT_FALSE(run.startcheck(bad, {}, reason));
    EXPECT_EQ(run.newdataset, nullptr);
    // Here the model itself is fine and it is the formula that fails. A data set must not be left
    // behind in that case either, or Begin could start a run that was refused.
    EXPECT_FALSE(run.startcheck(in, {"no equals sign"}, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(run.newdataset, nullptr);
}

TEST_F(RandomRun, ThrowsAreTextOfTheThrowModelsAndLeftAligned)
{
    in.model = ModelThrowUntil;
    in.atatimeshown = false;
    ASSERT_TRUE(run.startcheck(in, {}, reason)) << reason;
    run.Begin();
    run.volgendestap();
    const int32_t cols = run.CountOutputColumns(false, false, false);
    // The Throws column comes last and does not depend on the summary flags. It is text to read,
    // not a variable to analyse, so ShownVariables below leaves it out.
    EXPECT_EQ(Header(cols), (std::vector<std::string>{"No.", "V1", "Throws"}));
    // Set to false first, so that the check below proves CellText set it.
    bool left = false;
    EXPECT_FALSE(run.CellText(1, 2, cols, left).empty());
    EXPECT_TRUE(left);
    EXPECT_EQ(run.ShownVariables(run.results.get()), (std::vector<std::string>{"V1"}));
}

TEST_F(RandomRun, NegativeValueTextsGetABlank)
{
    EXPECT_EQ(SpacedValueText("-1.234"), "- 1.234");
    EXPECT_EQ(SpacedValueText("1.5"), "1.5");
    EXPECT_EQ(SpacedValueText(""), "");
}

// The way out is getform, then the file; the way back is the file, then setform. A field forgotten
// on either way comes back as its default and fails its own line below.
TEST_F(RandomRun, EveryControlSurvivesASimFile)
{
    trandomform f;
    f.input.model = ModelWildShot;
    f.input.bernoullip = "0.25";
    f.input.intfrom = 2;
    f.input.intto = 9;
    f.input.uniformfrom = -1;
    // The real numbers are halves, which binary holds exactly, so comparing for equality after a
    // trip through a file is sound.
    f.input.uniformto = 3.5;
    f.input.normalmean = "10";
    f.input.normalsd = "2.5";
    f.input.binomialp = "0.3";
    f.input.binomialn = 17;
    f.input.exponentialmean = 2.5;
    f.input.poissonlambda = 4.5;
    f.input.atatime = 5;
    f.input.throwfrom = 2;
    f.input.throwto = 8;
    f.input.throwtarget = 5;
    f.input.throwtimes = 3;
    f.input.withoutfrom = 3;
    f.input.withoutto = 30;
    f.input.listlines = {"1;2;3", "4"};
    f.input.differentfrom = 2;
    f.input.differentto = 7;
    f.input.differentcount = 4;
    f.input.shotmean1 = "1";
    f.input.shotsd1 = "0.5";
    f.input.shotmean2 = "6";
    f.input.shotsd2 = "2";
    f.input.shotprob = "0.75";
    f.input.trimin = 1;
    f.input.trimode = 3;
    f.input.trimax = 4;
    f.input.popsize = 40;
    f.input.subgroupsize = 12;
    f.input.samplesize = 8;
    f.formulas = {"a = count(v=6)", "b = sum(v)"};
    f.targetcount = 777;
    f.table = false;
    f.graph = true;
    f.sum = true;
    f.mean = false;
    f.spread = true;
    f.normalapproximation = true;
    f.classcount = "7";
    f.statistic = 2;

    const auto path = std::filesystem::temp_directory_path() / "randomrun_test.SIM";
    SaveSimulationSetup(*getform(f), path.string());
    auto loaded = LoadSimulationSetupFile(path.string());
    // The file goes before the load is judged, so a failed load does not leave it in the temporary
    // folder.
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    trandomform g;
    // The last argument says that the normal approximation is on view. With false it would not be
    // taken over, as the last test shows.
    setform(*loaded, g, true);
    const trandominput &a = f.input, &b = g.input;
    EXPECT_EQ(b.model, a.model);
    EXPECT_EQ(g.formulas, f.formulas);
    EXPECT_EQ(b.bernoullip, a.bernoullip);
    EXPECT_EQ(b.intfrom, a.intfrom);
    EXPECT_EQ(b.intto, a.intto);
    EXPECT_EQ(b.uniformfrom, a.uniformfrom);
    EXPECT_EQ(b.uniformto, a.uniformto);
    EXPECT_EQ(b.normalmean, a.normalmean);
    EXPECT_EQ(b.normalsd, a.normalsd);
    EXPECT_EQ(b.binomialp, a.binomialp);
    EXPECT_EQ(b.binomialn, a.binomialn);
    EXPECT_EQ(b.exponentialmean, a.exponentialmean);
    EXPECT_EQ(b.poissonlambda, a.poissonlambda);
    EXPECT_EQ(b.atatime, a.atatime);
    EXPECT_EQ(b.throwfrom, a.throwfrom);
    EXPECT_EQ(b.throwto, a.throwto);
    EXPECT_EQ(b.throwtarget, a.throwtarget);
    EXPECT_EQ(b.throwtimes, a.throwtimes);
    EXPECT_EQ(b.withoutfrom, a.withoutfrom);
    EXPECT_EQ(b.withoutto, a.withoutto);
    EXPECT_EQ(b.listlines, a.listlines);
    EXPECT_EQ(b.differentfrom, a.differentfrom);
    EXPECT_EQ(b.differentto, a.differentto);
    EXPECT_EQ(b.differentcount, a.differentcount);
    EXPECT_EQ(b.shotmean1, a.shotmean1);
    EXPECT_EQ(b.shotsd1, a.shotsd1);
    EXPECT_EQ(b.shotmean2, a.shotmean2);
    EXPECT_EQ(b.shotsd2, a.shotsd2);
    EXPECT_EQ(b.shotprob, a.shotprob);
    EXPECT_EQ(b.trimin, a.trimin);
    EXPECT_EQ(b.trimode, a.trimode);
    EXPECT_EQ(b.trimax, a.trimax);
    EXPECT_EQ(b.popsize, a.popsize);
    EXPECT_EQ(b.subgroupsize, a.subgroupsize);
    EXPECT_EQ(b.samplesize, a.samplesize);
    EXPECT_EQ(g.targetcount, 777);
    EXPECT_EQ(g.table, false);
    EXPECT_EQ(g.graph, true);
    EXPECT_EQ(g.sum, true);
    EXPECT_EQ(g.mean, false);
    EXPECT_EQ(g.spread, true);
    EXPECT_TRUE(g.normalapproximation);
    EXPECT_EQ(g.classcount, "7");
    EXPECT_EQ(g.statistic, 2);
}

TEST_F(RandomRun, ViewAndClassCountCodes)
{
    struct tcase {
        bool table, graph;
        int32_t display;
    };
    // The stored code is 0 for the table alone, 1 for the graph alone and 2 for both, and setform
    // must turn it back into the same two ticks.
    for (const tcase c : {tcase{true, true, 2}, tcase{true, false, 0}, tcase{false, true, 1}}) {
        trandomform f;
        f.table = c.table;
        f.graph = c.graph;
        EXPECT_EQ(getform(f)->display, c.display);
        trandomform g;
        setform(*getform(f), g, false);
        EXPECT_EQ(g.table, c.table);
        EXPECT_EQ(g.graph, c.graph);
    }
    trandomform f;
    EXPECT_EQ(getform(f)->classcount, 1);  // "Auto"
    // A number of classes may be typed with decimals and is rounded to the nearest whole number:
    // 6.6 becomes 7.
    f.classcount = "6.6";
    EXPECT_EQ(getform(f)->classcount, 7);
    // A text that does not read keeps the set-up's default.
    f.input.normalsd = "abc";
    EXPECT_EQ(getform(f)->normalsd, tsimulatie{}.normalsd);
    // A hidden "Normal approximation" is not loaded.
    auto s = getform(f);
    s->normalapproximation = 1;
    trandomform g;
    setform(*s, g, false);
    EXPECT_FALSE(g.normalapproximation);
}

}  // namespace
}  // namespace stats
