// The many-samples run on small populations made here: the draws, the statistics of either path,
// the groups' variables, the record limit, and the data set chain around the data table.
#include "stats/modules/resampling/manysamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/math/division.h"
#include "stats/modules/resampling/tests/populations.h"

namespace stats {
namespace {

// Checks the many-samples run from single draws up to the data table. Settings describes a run,
// with pointers to variables inside the data set, so that set must outlive it. Draw makes an empty
// result with NewSampleStatisticsDataSet and has DrawManySamples add a case per sample, which At
// reads back by variable name. The last two tests call RunManySamples instead, which works on
// CurrentDataSet and hands the result to the data table viewer. Random draws, the current data set
// and the viewer are global, so the fixture sets the seed before each test and clears the others
// after it.
tmanysamples Settings(tsetup& ds, std::vector<int> variables, int n, int k, std::vector<tsamplestatistic> s) {
    tmanysamples run;
    for (int i : variables) run.variables.push_back(&(*ds.variables)[i]);
    run.samplesize = n;
    run.samples = k;
    for (tsamplestatistic x : s) run.statistics[x] = true;
    return run;
}

// The population is not const because drawing marks its cases as selected or not; the tests check
// with AllSelected that the marks are restored. The caller owns the result.
std::unique_ptr<tsetup> Draw(tsetup& ds, const tmanysamples& run) {
    auto result = NewSampleStatisticsDataSet(ds, run);
    DrawManySamples(ds, run, *result);
    return result;
}

// The value of the result's variable in case k (MissingReal when missing).
extended At(const tsetup& result, const std::string& name, int k) {
    // An unknown name throws instead of giving MissingReal, so a misspelt variable cannot pass for
    // a missing value.
    const int i = FindVariableIndex(*result.variables, name);
    if (i < 0) throw std::logic_error("no variable " + name);
    const tvariabele& v = (*result.variables)[i];
    const tpersoon& c = (*result.cases)[k];
    if (IsIntegerKind(v.kind)) {
        // Integer variables have a missing value of their own. It is turned into MissingReal here,
        // so the tests can compare either kind with one constant.
        const int32_t x = CaseInteger(v, c);
        return x == MissingInteger ? MissingReal : x;
    }
    return CaseReal(v, c);
}

std::vector<std::string> Names(const tsetup& ds) {
    std::vector<std::string> names;
    for (const tvariabele& v : *ds.variables) names.push_back(v.name);
    return names;
}

// Looks at the mark of each case and not at deselectedcount, which has to be checked separately.
bool AllSelected(const tsetup& ds) {
    for (const tpersoon& c : *ds.cases)
        if (!c.selected()) return false;
    return true;
}

class ManySamples : public ::testing::Test {
protected:
    void SetUp() override {
        // The global points into this fixture object, so TearDown must clear it before the object
        // is gone.
        CurrentProfile = &profile;
        rtl::SetRandSeed(5053);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
        // The viewers set by the tests capture locals of the test body by reference, so none may
        // stay installed once that body has ended.
        SetDataTableViewer(nullptr);
    }
    tinstelobject profile;
    // Collects the messages of one test. Each test gets a new fixture object, so the count starts
    // at zero.
    common::trecordingsink sink;
};

TEST_F(ManySamples, ResultVariablesFollowTheTableOfStatistics) {
    auto ds = Population({{"length", {1, 2, 3}}, {"n", {1, 2, 3}}});
    (*ds->variables)[1].kind = KindInteger;
    // The kind of n was changed after Population had built the set, so the case record and the
    // blank case are made again. No case is read after this.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tmanysamples run;
    run.variables = {&(*ds->variables)[0], &(*ds->variables)[1]};
    run.statistics.fill(true);
    auto result = NewSampleStatisticsDataSet(*ds, run);
    // 12 statistics for each of two variables. A variable's statistics stand together, so those of
    // length are 0 .. 11 and those of n 12 .. 23.
    ASSERT_EQ(result->variables->Count(), 24);
    EXPECT_EQ((*result->variables)[0].name, "Mean_length");
    EXPECT_EQ((*result->variables)[7].name, "SD sample_length");
    EXPECT_EQ((*result->variables)[12].name, "Mean_n");
    EXPECT_EQ(result->cases->Count(), 0);
    // One expected variable by its index in the result. Index 12 + s is statistic s of n: 2 and 14
    // are the same statistic, real for length but integer for n, while 4 and 16 are real for both.
    struct tshape {
        int at;
        int16_t kind, decimals;
    };
    // length is real with 1 decimal, n integer with 1.
    for (tshape s : {tshape{0, KindReal, 4}, {1, KindReal, 2}, {2, KindReal, 1}, {3, KindReal, 1}, {4, KindReal, 2},
                     {5, KindReal, 2}, {6, KindReal, 2}, {7, KindReal, 4}, {8, KindReal, 4}, {9, KindReal, 4},
                     {10, KindInteger, 0}, {11, KindReal, 1}, {14, KindInteger, 1}, {15, KindInteger, 1},
                     {16, KindReal, 2}, {22, KindInteger, 0}, {23, KindInteger, 1}}) {
        EXPECT_EQ((*result->variables)[s.at].kind, s.kind) << s.at;
        EXPECT_EQ((*result->variables)[s.at].decimals, s.decimals) << s.at;
    }
}

TEST_F(ManySamples, TheDrawsTakeExactlyNCasesAndEverySetCanComeUp) {
    auto ds = Population({{"x", Range(1, 9)}});
    // The sizes are both ends, their neighbours and the two sizes around half of 9, where a rule
    // that marks the smaller part would change sides.
    for (int n : {0, 1, 4, 5, 8, 9}) {
        std::set<std::vector<bool>> seen;
        for (int k = 0; k < 400; ++k) {
            MarkSample(*ds, n);
            std::vector<bool> marks;
            for (const tpersoon& c : *ds->cases) marks.push_back(c.selected());
            EXPECT_EQ(std::count(marks.begin(), marks.end(), true), n) << n;
            seen.insert(marks);
        }
        // 9 choose n sets: all of them show up in 400 draws for the small counts.
        if (n == 1 || n == 8) {
            // One given set stays away from 400 draws with chance (8/9)^400, about 3e-21. Sizes 4
            // and 5 have 126 sets each, and some of those would usually be missing, so they are
            // not checked.
            EXPECT_EQ(seen.size(), 9u);
        }
    }
}

TEST_F(ManySamples, EdgeSizesOfThePlainPath) {
    auto ds = Population({{"x", {4, 8, 15, 16, 23, 42, 7}}});
    // n = N: every sample is the population; SD with divisor n - 1.
    auto all = Draw(*ds, Settings(*ds, {0}, 7, 20, {ssMean, ssSD, ssVariance, ssMinimum, ssMaximum, ssCount, ssSum}));
    ASSERT_EQ(all->cases->Count(), 20);
    extended sum = 0, squares = 0;
    for (extended x : Values{4, 8, 15, 16, 23, 42, 7}) sum += x, squares += x * x;
    // The sum is 115 and the sum of squares 2903, so the variance is (2903 - 115 * 115 / 7) / 6 =
    // 168.95 and the SD about 13.0.
    const extended sd = std::sqrt((squares - sum * sum / 7) / 6);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(At(*all, "Mean_x", k), sum / 7);
        EXPECT_NEAR(double(At(*all, "SD sample_x", k)), double(sd), 1e-12);
        EXPECT_NEAR(double(At(*all, "Variance sample_x", k)), double(sd * sd), 1e-10);
        EXPECT_EQ(At(*all, "Minimum_x", k), 4);
        EXPECT_EQ(At(*all, "Maximum_x", k), 42);
        EXPECT_EQ(At(*all, "Count_x", k), 7);
        EXPECT_EQ(At(*all, "Sum_x", k), sum);
    }
    // Just above half: n cases in every sample.
    auto half = Draw(*ds, Settings(*ds, {0}, 7 / 2 + 1, 50, {ssCount}));
    for (int k = 0; k < 50; ++k) EXPECT_EQ(At(*half, "Count_x", k), 4);
    // n = 1: no spread, the mean is the drawn value.
    auto one = Draw(*ds, Settings(*ds, {0}, 1, 50, {ssMean, ssSD, ssVariance}));
    const std::set<extended> values{4, 8, 15, 16, 23, 42, 7};
    for (int k = 0; k < 50; ++k) {
        EXPECT_TRUE(values.count(At(*one, "Mean_x", k))) << k;
        // One value leaves the divisor n - 1 at zero, so the spread must be missing and not 0.
        EXPECT_EQ(At(*one, "SD sample_x", k), MissingReal);
        EXPECT_EQ(At(*one, "Variance sample_x", k), MissingReal);
    }
    EXPECT_TRUE(AllSelected(*ds));
}

TEST_F(ManySamples, MissingValuesLowerTheCountAndAnEmptySampleLeavesEverythingMissing) {
    const extended M = MissingReal;
    // Four of the eight values of x are present. A sample of 4 has none of them in 1 of the 70
    // possible sets, so some of the 400 samples should come out empty.
    auto ds = Population({{"x", {1, M, 3, M, 5, M, 7, M}}, {"none", {M, M, M, M, M, M, M, M}}});
    std::set<extended> counts;
    for (bool grouppath : {false, true}) {
        // Asking for the median is what brings in the group path; the other statistics are the
        // same, so one set of checks serves both.
        auto s = grouppath ? std::vector<tsamplestatistic>{ssCount, ssSum, ssMedian}
                           : std::vector<tsamplestatistic>{ssCount, ssSum};
        auto result = Draw(*ds, Settings(*ds, {0, 1}, 4, 200, s));
        for (int k = 0; k < 200; ++k) {
            const extended c = At(*result, "Count_x", k);
            counts.insert(c);
            // Count zero: nothing was written, Count included.
            if (c == MissingReal) {
                EXPECT_EQ(At(*result, "Sum_x", k), MissingReal);
            } else {
                EXPECT_LE(c, 4);
                EXPECT_GE(c, 1);
            }
            EXPECT_EQ(At(*result, "Count_none", k), MissingReal);
            EXPECT_EQ(At(*result, "Sum_none", k), MissingReal);
        }
    }
    EXPECT_GE(counts.size(), 4u);  // from none (missing) up to 4 values
}

TEST_F(ManySamples, BothVariablesOfACaseDescribeTheSameDrawnCases) {
    Values x = Range(1, 40), y;
    // y is a linear function of x, so any statistic of y can be foretold from that of x only if
    // both come from the same drawn cases.
    for (extended v : x) y.push_back(3 * v + 1);
    auto ds = Population({{"x", x}, {"y", y}});
    for (bool grouppath : {false, true}) {
        auto s = grouppath ? std::vector<tsamplestatistic>{ssMean, ssDifference, ssCount, ssMedian}
                           : std::vector<tsamplestatistic>{ssMean, ssDifference, ssCount};
        auto result = Draw(*ds, Settings(*ds, {0, 1}, 12, 100, s));
        for (int k = 0; k < 100; ++k) {
            EXPECT_EQ(At(*result, "Count_x", k), At(*result, "Count_y", k));
            EXPECT_NEAR(double(At(*result, "Mean_y", k)), double(3 * At(*result, "Mean_x", k) + 1), 1e-9);
            // The rest's mean is that of the 28 cases left out: the difference follows from the mean.
            const extended restx = (820 - 12 * At(*result, "Mean_x", k)) / 28;
            EXPECT_NEAR(double(At(*result, "Difference_x", k)), double(At(*result, "Mean_x", k) - restx), 1e-9);
            // The + 1 in y drops out of a difference, so only the factor 3 remains.
            EXPECT_NEAR(double(At(*result, "Difference_y", k)), double(3 * At(*result, "Difference_x", k)), 1e-9);
            if (grouppath) {
                EXPECT_NEAR(double(At(*result, "Median_y", k)), double(3 * At(*result, "Median_x", k) + 1), 1e-9);
            }
        }
    }
}

TEST_F(ManySamples, TheGroupPathGivesTheSameExtremesAsThePlainPath) {
    Values x;
    for (int i = 0; i < 30; ++i) x.push_back(std::sin(i) * 100);
    auto ds = Population({{"x", x}});
    rtl::SetRandSeed(7);
    auto plain = Draw(*ds, Settings(*ds, {0}, 9, 60, {ssMinimum, ssMaximum, ssMean, ssSD}));
    // Setting the seed again just before the second run makes sample k hold the same cases in both
    // results; without it the comparison case by case would mean nothing.
    rtl::SetRandSeed(7);  // the same draws
    auto grouped = Draw(*ds, Settings(*ds, {0}, 9, 60, {ssMedian, ssMinimum, ssMaximum, ssMean, ssSD}));
    for (int k = 0; k < 60; ++k) {
        EXPECT_EQ(At(*grouped, "Maximum_x", k), At(*plain, "Maximum_x", k)) << k;
        EXPECT_EQ(At(*grouped, "Minimum_x", k), At(*plain, "Minimum_x", k)) << k;
        // The nine drawn values all differ and the median is the fifth of them, so the maximum
        // must be strictly larger.
        EXPECT_GT(At(*grouped, "Maximum_x", k), At(*grouped, "Median_x", k));
        EXPECT_NEAR(double(At(*grouped, "Mean_x", k)), double(At(*plain, "Mean_x", k)), 1e-12);
        EXPECT_NEAR(double(At(*grouped, "SD sample_x", k)), double(At(*plain, "SD sample_x", k)), 1e-9);
    }
}

// x split by a (labels 1 "a1", 2 "a2") and b (1 "b1", 2 "b2", 3 "b3").
std::unique_ptr<tindeling> Classes(tvariabele& v, const std::string& prefix, int count) {
    // Labels and titles are filled together, in the same order and with the same text. Class i
    // belongs to the value i that the cases hold. The division keeps a pointer to v, which must
    // outlive it.
    auto g = tindeling::Create();
    g->variable = &v;
    for (int i = 1; i <= count; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = prefix + std::to_string(i);
        g->labels.Add(std::move(l));
        g->titles.push_back(prefix + std::to_string(i));
    }
    return g;
}

TEST_F(ManySamples, TwoGroupingsNameEachGroupsVariablesAfterThatGroup) {
    // Case i: a = 1 + i mod 2, b = 1 + i mod 3, x = 10 a + b, so a group's values say its name.
    Values a, b, x;
    // The pair (a, b) repeats every six cases, so each of the six groups gets exactly 10 of the
    // 60.
    for (int i = 0; i < 60; ++i) {
        a.push_back(1 + i % 2);
        b.push_back(1 + i % 3);
        x.push_back(10 * a.back() + b.back());
    }
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindReal));
    ds->variables->Add(tvariabele::Create("a", KindLabels));
    ds->variables->Add(tvariabele::Create("b", KindLabels));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < 60; ++i) {
        tpersoon& c = AddCase(*ds);
        // The value holder is shared by the three variables: the real field serves x, the integer
        // field the labels. Each value must be stored with SetCaseValue before the next one
        // overwrites it.
        ds->valueholder.realvalue = x[size_t(i)];
        SetCaseValue(*ds, (*ds->variables)[0], c, ds->valueholder);
        ds->valueholder.intvalue = int32_t(a[size_t(i)]);
        SetCaseValue(*ds, (*ds->variables)[1], c, ds->valueholder);
        ds->valueholder.intvalue = int32_t(b[size_t(i)]);
        SetCaseValue(*ds, (*ds->variables)[2], c, ds->valueholder);
    }
    ApplyDivision(*ds, Classes((*ds->variables)[1], "a", 2), Classes((*ds->variables)[2], "b", 3));
    ASSERT_EQ(ds->groupcount, 6);

    // The whole population each time: every group's sum is known.
    auto result = Draw(*ds, Settings(*ds, {0}, 60, 3, {ssMean, ssSum}));
    // The second grouping runs fastest, and a group's statistics stay together before the next
    // group begins.
    EXPECT_EQ(Names(*result),
              (std::vector<std::string>{"a1_b1_Mean_x", "a1_b1_Sum_x", "a1_b2_Mean_x", "a1_b2_Sum_x", "a1_b3_Mean_x",
                                        "a1_b3_Sum_x", "a2_b1_Mean_x", "a2_b1_Sum_x", "a2_b2_Mean_x", "a2_b2_Sum_x",
                                        "a2_b3_Mean_x", "a2_b3_Sum_x"}));
    for (int k = 0; k < 3; ++k)
        for (int ia = 1; ia <= 2; ++ia)
            for (int ib = 1; ib <= 3; ++ib) {
                const std::string group = "a" + std::to_string(ia) + "_b" + std::to_string(ib);
                EXPECT_EQ(At(*result, group + "_Mean_x", k), 10 * ia + ib) << group;
                // Ten equal values a group: a2_b3 has mean 23 and sum 230.
                EXPECT_EQ(At(*result, group + "_Sum_x", k), 10 * (10 * ia + ib)) << group;
            }

    // Small samples: a group without values counts 0 and sums 0, its mean is missing.
    auto small = Draw(*ds, Settings(*ds, {0}, 2, 200, {ssMean, ssCount, ssSum}));
    int empty = 0;
    for (int k = 0; k < 200; ++k) {
        extended counted = 0;
        // A sample of two cases reaches at most two of the six groups, so at least four are empty
        // each time. Unlike in the ungrouped test, an empty group has Count 0 and not a missing
        // one.
        for (const std::string g : {"a1_b1", "a1_b2", "a1_b3", "a2_b1", "a2_b2", "a2_b3"}) {
            const extended c = At(*small, g + "_Count_x", k);
            counted += c;
            if (c == 0) {
                ++empty;
                EXPECT_EQ(At(*small, g + "_Sum_x", k), 0);
                EXPECT_EQ(At(*small, g + "_Mean_x", k), MissingReal);
            } else {
                // All x values within a group are equal, so this product is exact and needs no
                // tolerance.
                EXPECT_EQ(At(*small, g + "_Sum_x", k), c * At(*small, g + "_Mean_x", k));
            }
        }
        // The group counts must add up to the sample size, so no drawn case is lost or put in two
        // groups.
        EXPECT_EQ(counted, 2);
    }
    EXPECT_GT(empty, 0);
}

TEST_F(ManySamples, WithoutStatisticsTheSamplesStillGiveTheirCases) {
    auto ds = Population({{"x", Range(1, 10)}});
    auto result = Draw(*ds, Settings(*ds, {0}, 3, 25, {}));
    // No statistics means no variables, yet each sample still adds its case: 25 empty ones.
    EXPECT_EQ(result->variables->Count(), 0);
    EXPECT_EQ(result->cases->Count(), 25);
}

TEST_F(ManySamples, SampleMeansVaryAsTheoryForSamplingWithoutReplacementSays) {
    Values x;
    for (int i = 0; i < 200; ++i) x.push_back(std::fmod(i * 37.0, 101.0) + (i % 7) * 3);
    auto ds = Population({{"x", x}});
    extended mu = 0, sigma2 = 0;
    for (extended v : x) mu += v;
    mu /= 200;
    for (extended v : x) sigma2 += (v - mu) * (v - mu);
    // Divided by N and not by N - 1, as the formula with (N - n) / (N - 1) below asks for.
    sigma2 /= 200;
    const int K = 5000, n = 20, N = 200;
    auto result = Draw(*ds, Settings(*ds, {0}, n, K, {ssMean}));
    extended m = 0, s2 = 0;
    for (int k = 0; k < K; ++k) m += At(*result, "Mean_x", k);
    m /= K;
    for (int k = 0; k < K; ++k) s2 += (At(*result, "Mean_x", k) - m) * (At(*result, "Mean_x", k) - m);
    const double sd = std::sqrt(double(s2 / (K - 1)));
    // The factor for drawing without replacement is 180 / 199. Leaving it out would make the
    // theoretical SD about 5% larger, just beyond the tolerance used below.
    const double theory = std::sqrt(double(sigma2) / n * double(N - n) / (N - 1));
    // Allows four standard errors of a mean taken over K samples.
    EXPECT_LT(std::fabs(double(m - mu)), 4 * theory / std::sqrt(double(K)));
    EXPECT_NEAR(sd, theory, 0.05 * theory);
}

TEST_F(ManySamples, TheDataTableShowsTheResultAndThePopulationComesBackAllSelected) {
    CurrentDataSet = Population({{"x", Range(1, 30)}});
    tsetup* population = CurrentDataSet.get();
    (*population->cases)[3].setselected(false);
    population->deselectedcount = 1;
    // The second pass makes the viewer throw; the checks after the run are the same, so the data
    // set chain and the marks must be restored on that way out too.
    for (bool fails : {false, true}) {
        std::string shown;
        int cases = 0;
        SetDataTableViewer([&](const std::string& information) {
            shown = information;
            ASSERT_TRUE(CurrentDataSet);
            // While the table is open the result is the current data set and the population hangs
            // behind it as previous.
            EXPECT_EQ(CurrentDataSet->previous, population);
            EXPECT_FALSE(CurrentDataSet->changed);
            cases = CurrentDataSet->cases->Count();
            (*population->cases)[5].setselected(false);  // whatever happens meanwhile
            if (fails) throw std::runtime_error("table");
        });
        // Cleared in each pass, so the choice checked below must come from this run, also when the
        // viewer threw.
        SampleStatisticChoice = {};
        const tmanysamples run = Settings(*population, {0}, 5, 40, {ssMean, ssMedian});
        if (fails) EXPECT_THROW(RunManySamples(run), std::runtime_error);
        else EXPECT_TRUE(RunManySamples(run));
        EXPECT_EQ(shown, "These are descriptives of the samples");
        EXPECT_EQ(cases, 40);
        // Compares addresses: the same population object must be current again, not a copy.
        EXPECT_EQ(CurrentDataSet.get(), population);
        EXPECT_TRUE(AllSelected(*population));
        EXPECT_EQ(population->deselectedcount, 0);
        EXPECT_TRUE(SampleStatisticChoice[ssMean] && SampleStatisticChoice[ssMedian]);
        EXPECT_FALSE(SampleStatisticChoice[ssSum]);
    }
}

TEST_F(ManySamples, AResultRecordBeyondTheLimitGivesTheMessageAndNoRun) {
    // 12 statistics of 450 real variables: 5400 variables, more than 50000 bytes.
    std::vector<std::pair<std::string, Values>> columns;
    for (int i = 0; i < 450; ++i) columns.push_back({"v" + std::to_string(i), {1, 2, 3}});
    CurrentDataSet = Population(columns);
    tmanysamples run;
    for (tvariabele& v : *CurrentDataSet->variables) run.variables.push_back(&v);
    run.statistics.fill(true);
    run.samplesize = 2;
    run.samples = 10;
    bool shown = false;
    // The flag shows whether the table was opened at all; a refused run must not get that far.
    SetDataTableViewer([&](const std::string&) { shown = true; });
    EXPECT_FALSE(RunManySamples(run));
    EXPECT_FALSE(shown);
    // Exactly one message is allowed, and its text must name the limit.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
    EXPECT_NE(sink.messages[0].text.find("50000"), std::string::npos);
    // Two statistics of the same variables fit.
    run.statistics = {};
    // 2 * 450 = 900 variables instead of 5400. The same run is used again, so its variable
    // pointers must still be good after the refusal.
    run.statistics[ssMean] = run.statistics[ssCount] = true;
    EXPECT_TRUE(RunManySamples(run));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace stats
