// The randomized-response model: the settings' check, the expected values, the estimate and its
// grid texts, incomplete records, and the estimates of seeded runs against their theory.
#include "stats/modules/experiments/randomizedresponse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {
namespace {

TEST(RandomizedResponse, TheDefaultsExpectThirtyFiveRealAnswersEach) {
    trrsimulation m;
    // The table is written rows first, while ExpectedText takes the column first, hence want[r][c]
    // against (c, r). The figures follow from 100 answers: 70 x 0.5 = 35.0 and 30 x 0.6 = 18.0 yes
    // answers, together 53.0.
    const char* want[4][4] = {{"", "Yes", "No", "Total"},
                              {"Real question", "35.0", "35.0", "70.0"},
                              {"Altern. question", "18.0", "12.0", "30.0"},
                              {"Total", "53.0", "47.0", "100"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m.ExpectedText(c, r), want[r][c]) << r << " " << c;
    // Clearing the flag alone blanks a cell that has just shown 35.0.
    m.valid = false;
    EXPECT_EQ(m.ExpectedText(1, 1), "");
}

TEST(RandomizedResponse, SettingsOutsideTheirRangesOrUnreadableAreInvalid) {
    trrsettings s;
    // The share is read as a text in percent and kept as a fraction: "30" becomes 0.3.
    EXPECT_TRUE(ReadRRSettings(100, 0.5L, "30", 0.6L, s));
    EXPECT_NEAR(double(s.a), 0.3, 1e-15);
    // Both ends are excluded: "0" and "100" are readable numbers and are still refused.
    for (const char* bad : {"0", "100", "abc", ""}) {
        trrsettings t;
        t.a = 0.25L;
        EXPECT_FALSE(ReadRRSettings(100, 0.5L, bad, 0.6L, t)) << bad;
    }
    trrsettings t;
    EXPECT_FALSE(ReadRRSettings(100, 0.5L, "abc", 0.6L, t));
    EXPECT_EQ(t.a, 0.3L) << "an unreadable text leaves the share as it was";
    // One argument at a time leaves its range, so each refusal has a single cause.
    EXPECT_FALSE(ReadRRSettings(1, 0.5L, "30", 0.6L, t));
    EXPECT_FALSE(ReadRRSettings(100, 0, "30", 0.6L, t));
    EXPECT_FALSE(ReadRRSettings(100, 0.5L, "30", 1, t));
}

trranswers Answers(int realyes, int realno, int altyes, int altno) {
    trranswers r;
    r.c[RealYes] = realyes;
    r.c[RealNo] = realno;
    r.c[AltYes] = altyes;
    r.c[AltNo] = altno;
    return r;
}

TEST(RandomizedResponse, TheEstimateAndItsDeviationInTheGrid) {
    trrsimulation m;
    // The second record has 2 + 8 = 10 yes answers in 100, so its estimate is (0.10 - 0.3 x 0.6) /
    // 0.7 = -0.114. A negative estimate is shown as it is, not raised to 0. The third record has 8
    // answers and is incomplete.
    m.records = {Answers(35, 35, 18, 12), Answers(2, 60, 8, 30), Answers(3, 4, 1, 0)};
    EXPECT_NEAR(double(m.Estimate(m.records[0])), 0.5, 1e-15);
    EXPECT_EQ(m.CellText(7, 1), "0.50");
    EXPECT_EQ(m.CellText(7, 2), "-0.11");
    EXPECT_EQ(m.CellText(8, 2), "- 0.61");
    EXPECT_EQ(m.CellText(5, 2), "10");
    EXPECT_EQ(m.CellText(6, 2), "90");
    // Stopped half-way: the counts, no estimate.
    EXPECT_EQ(m.CellText(1, 3), "3");
    EXPECT_EQ(m.CellText(7, 3), "");
    EXPECT_EQ(m.CellText(8, 3), "");
    EXPECT_EQ(m.HeaderLine(2, 1), "altern.");
    auto ds = m.BuildResultDataSet();
    ASSERT_EQ(ds->variables->Count(), 8);
    EXPECT_EQ((*ds->variables)[0].name, "Yes real");
    EXPECT_EQ((*ds->variables)[7].name, "Deviation");
    EXPECT_EQ((*ds->variables)[7].decimals, 3);
    ASSERT_EQ(ds->cases->Count(), 3);
    // Variables count from 0 and grid columns of figures from 1: variable 6 is column 7.
    EXPECT_EQ(CaseReal((*ds->variables)[6], (*ds->cases)[2]), MissingReal);
    EXPECT_EQ(CaseReal((*ds->variables)[7], (*ds->cases)[2]), MissingReal);
    EXPECT_NEAR(double(CaseReal((*ds->variables)[6], (*ds->cases)[1])), -0.08 / 0.7, 1e-12);
    EXPECT_EQ(CaseInteger((*ds->variables)[4], (*ds->cases)[1]), 10);
}

TEST(RandomizedResponse, EstimatesAverageTheRealRateWithTheirTheoreticalVariance) {
    rtl::SetRandSeed(2026);
    trrsimulation m;
    m.Start();
    // AskOne returns true on the answer that completes an experiment, so the empty inner loop
    // plays exactly one.
    for (int e = 0; e < 2000; ++e)
        while (!m.AskOne()) {
        }
    ASSERT_EQ(m.RecordCount(), 2000);
    const trrsettings& s = m.settings;
    const extended lambda = (1 - s.a) * s.p + s.a * s.q;
    // With the defaults lambda is 0.53 and the variance 0.53 x 0.47 / (100 x 0.49), about 0.0051;
    // the mean of 2000 estimates may then be off by about 0.005.
    const extended variance = lambda * (1 - lambda) / (s.N * (1 - s.a) * (1 - s.a));
    const extended mean = m.sum / 2000;
    EXPECT_NEAR(double(mean), double(s.p), 3 * std::sqrt(double(variance) / 2000));
    const extended sample = (m.sumsquares - m.sum * m.sum / 2000) / 1999;
    // The variance of a sample variance of 2000 near-normal values: about 2 sigma^4 / 1999.
    EXPECT_NEAR(double(sample), double(variance), 3 * std::sqrt(2.0 / 1999) * double(variance));
    for (const trranswers& r : m.records) EXPECT_TRUE(m.Complete(r));
    EXPECT_EQ(m.MeanText(), rtl::Format("%.4f", {mean}));
}

}  // namespace
}  // namespace stats
