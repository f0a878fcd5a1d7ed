// The coin experiments' model: the sorted column, its quartiles and whiskers, the label texts in
// numbers and percentages, the probability's spin steps and reading, seeded runs against the
// binomial distribution, the batches of the path store and the results as a data set.
#include "stats/modules/experiments/coins.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include "platform/canvas/canvas.h"
#include "stats/data/variable.h"

namespace stats {
namespace {

// Experiments with the given head counts, as if thrown.
tcoinexperiments WithHeads(std::initializer_list<int> heads, int n = 100) {
    // Writes each head count straight into the model between BeginExperiment and FinishExperiment,
    // so no random throw is made and the statistics are known beforehand. BeginExperiment has to
    // come first, because records.back() must be the record of this experiment; d = n marks all
    // its throws as made.
    tcoinexperiments m;
    m.n = n;
    m.Start();
    for (int h : heads) {
        m.BeginExperiment();
        m.h = h;
        m.d = n;
        m.records.back().c[0] = h;
        m.records.back().c[1] = n - h;
        m.FinishExperiment();
    }
    return m;
}

TEST(CoinExperiments, TheSortedColumnGivesQuartilesFromTheFourthExperiment) {
    tcoinexperiments m = WithHeads({40, 50, 60});
    EXPECT_EQ(m.Labels(false).lower, "....");
    EXPECT_EQ(m.Labels(false).median, "50.0");
    // The fourth experiment sets h and d but not the record's counts, so the sorted column and
    // quartiles expected below have to follow from h.
    m.BeginExperiment();
    m.h = 50;
    m.d = 100;
    m.FinishExperiment();
    std::vector<int> sorted;
    for (int i = 0; i < 4; ++i) sorted.push_back(m.Sorted(i));
    EXPECT_EQ(sorted, (std::vector<int>{40, 50, 50, 60}));
    // Each quartile is the median of one half of the sorted column: 40, 50 gives 45 and 50, 60
    // gives 55. A rule that interpolates over the whole column would give 47.5 and 52.5 instead.
    EXPECT_EQ(m.quartiles.lower, 45);
    EXPECT_EQ(m.quartiles.median, 50);
    EXPECT_EQ(m.quartiles.upper, 55);
    const tcoinlabels t = m.Labels(false);
    EXPECT_EQ(t.minimum, "40");
    EXPECT_EQ(t.maximum, "60");
    EXPECT_EQ(t.lower, "45.0");
    EXPECT_EQ(t.upper, "55.0");
    EXPECT_EQ(t.mean, "50.00");
    // The standard deviation divides by the number of experiments less one: the squared deviations
    // 100 + 0 + 0 + 100 over 3 give 66.67, whose root is 8.16. Dividing by 4 would show 7.07.
    EXPECT_EQ(t.sd, "8.16");
}

TEST(CoinExperiments, OneExperimentShowsItsCountAsMinimumMedianAndMaximum) {
    tcoinexperiments m = WithHeads({47});
    const tcoinlabels t = m.Labels(false);
    EXPECT_EQ(t.minimum, "47");
    EXPECT_EQ(t.maximum, "47");
    EXPECT_EQ(t.median, "47.0");
    // With a divisor of one less than the count, a single result has no spread, so dots stand in
    // for the number. The quartiles stay dotted longer, up to the fourth experiment.
    EXPECT_EQ(t.sd, ".....");
    EXPECT_EQ(t.lower, "....");
}

TEST(CoinExperiments, PercentagesScaleByTheThrowCount) {
    tcoinexperiments m = WithHeads({20, 25, 30, 25}, 50);
    const tcoinlabels t = m.Labels(true);
    EXPECT_EQ(t.minimum, "40.0 %");
    EXPECT_EQ(t.maximum, "60.0 %");
    // The lower quartile of 20, 25, 25, 30 is 22.5 heads, and 100 * 22.5 / 50 = 45 %.
    EXPECT_EQ(t.lower, "45.0 %");
    EXPECT_EQ(t.median, "50.0 %");
    EXPECT_EQ(t.mean, "50.0  %");
    tcoinexperiments hundred = WithHeads({40, 50, 60, 50});
    // With 100 throws a count equals its percentage, so the two texts may differ by the sign
    // alone.
    EXPECT_EQ(hundred.Labels(true).upper, hundred.Labels(false).upper + " %");
}

TEST(CoinExperiments, ValuesBeyondTheFencesLieOutsideTheWhiskers) {
    // Sorted: 10, 48, 49, 50, 50, 51, 52, 95. The halves give quartiles 48.5 and 51.5, a distance
    // of 3, so the usual fences at 1.5 times that distance lie at 44 and 56. 10 and 95 fall
    // outside, and the whiskers end at the neighbours 48 and 52, indexes 1 and 6 counted from 0.
    tcoinexperiments m = WithHeads({50, 10, 49, 51, 50, 52, 48, 95});
    EXPECT_EQ(m.quartiles.lowindex, 1);
    EXPECT_EQ(m.quartiles.lowwhisker, 48);
    EXPECT_EQ(m.quartiles.highindex, 6);
    EXPECT_EQ(m.quartiles.highwhisker, 52);
}

TEST(CoinExperiments, TheSpinButtonStepsFinerNearOne) {
    struct tcase {
        extended from, up;
    };
    // The step shrinks from 0.1 to 0.01 at 0.9 and to 0.001 at 0.99; from 0.995 the value no
    // longer moves, so it cannot reach 1. The way down mirrors this near 0.
    for (tcase c : {tcase{0.5L, 0.6L}, {0.9L, 0.91L}, {0.99L, 0.991L}, {0.995L, 0.995L}})
        EXPECT_NEAR(double(CoinProbabilityUp(c.from)), double(c.up), 1e-12) << double(c.from);
    EXPECT_NEAR(double(CoinProbabilityDown(0.1L)), 0.09, 1e-12);
    EXPECT_NEAR(double(CoinProbabilityDown(0.01L)), 0.009, 1e-12);
    EXPECT_EQ(CoinProbabilityDown(0.0015L), 0.0015L);
    extended p = 0.5L;
    // A leading blank and a decimal comma are accepted. The refused texts after it must leave p at
    // this 0.3, which is why p is checked again after each of them.
    EXPECT_TRUE(ReadCoinProbability(" 0,3", p));
    EXPECT_NEAR(double(p), 0.3, 1e-15);
    for (const char* bad : {"abc", "", "1.5", "-0.1"}) {
        EXPECT_FALSE(ReadCoinProbability(bad, p)) << bad;
        EXPECT_NEAR(double(p), 0.3, 1e-15);
    }
}

// Runs `experiments` whole experiments as the Fast mode does.
void RunExperiments(tcoinexperiments& m, int experiments) {
    for (int e = 0; e < experiments; ++e) {
        m.BeginExperiment();
        while (m.d < m.n) m.Throw(true);
        m.FinishExperiment();
    }
}

TEST(CoinExperiments, HeadCountsFollowTheBinomialDistribution) {
    rtl::SetRandSeed(126);
    tcoinexperiments m;
    m.n = 20;
    m.p = 0.3L;
    m.Start();
    RunExperiments(m, 2000);
    std::vector<int> observed(21, 0);
    for (const tcoinrecord& r : m.records) {
        EXPECT_EQ(r.c[0] + r.c[1], 20);
        ++observed[size_t(r.c[0])];
    }
    // Classes 0..2, 3 .. 9 one by one, 10..20, so that each expects at least 5.
    boost::math::binomial_distribution<double> b(20, 0.3);
    // Expected number of experiments, out of 2000, with lo to hi heads, both ends included.
    auto expected = [&](int lo, int hi) {
        double e = 0;
        for (int k = lo; k <= hi; ++k) e += boost::math::pdf(b, k);
        return 2000 * e;
    };
    std::vector<std::pair<int, int>> classes{{0, 2}};
    for (int k = 3; k <= 9; ++k) classes.push_back({k, k});
    classes.push_back({10, 20});
    double chi = 0;
    for (auto [lo, hi] : classes) {
        int o = 0;
        for (int k = lo; k <= hi; ++k) o += observed[size_t(k)];
        const double e = expected(lo, hi);
        chi += (o - e) * (o - e) / e;
    }
    // The classes cover 0 to 20 without gaps, so their counts add up to 2000 and one degree of
    // freedom is lost: 9 classes leave 8. The probability is given, not estimated, so no further
    // one goes.
    const boost::math::chi_squared_distribution<double> chi2(double(classes.size() - 1));
    EXPECT_LT(chi, boost::math::quantile(chi2, 0.999));
    EXPECT_NEAR(double(m.sum / 2000), 6.0, 0.1);
}

TEST(CoinExperiments, TwoCoinsShareTheirThrowsAsTheSquareOfTheHeadProbability) {
    rtl::SetRandSeed(7);
    tcoinexperiments m;
    m.n = 50;
    m.p = 0.4L;
    m.coins = 2;
    m.Start();
    RunExperiments(m, 2000);
    // Shares of 0, 1 and 2 heads: 0.36, 0.48 and 0.16. Of the 2000 * 50 = 100000 throws that makes
    // 36000, 48000 and 16000 expected.
    const double p = 0.4, shares[3] = {(1 - p) * (1 - p), 2 * p * (1 - p), p * p};
    double chi = 0;
    for (size_t k = 0; k < 3; ++k) {
        const double o = double(m.outcomes[k].sum), e = 2000.0 * 50 * shares[k];
        chi += (o - e) * (o - e) / e;
    }
    EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared_distribution<double>(2), 0.999));
    for (const tcoinrecord& r : m.records) EXPECT_EQ(r.c[0] + r.c[1] + r.c[2], 50);
    EXPECT_EQ(m.OutcomeLabels(2).mean, rtl::Format("%.2f", {m.outcomes[2].sum / 2000}));
    EXPECT_EQ(tcoinexperiments::EmptyOutcomeLabels(0).mean, ".....");
}

TEST(CoinExperiments, EveryTenthExperimentBeginsANewBatchOfPaths) {
    rtl::SetRandSeed(3);
    tcoinexperiments m;
    m.n = 10;
    m.Start();
    std::vector<bool> batches;
    for (int e = 0; e < 11; ++e) {
        batches.push_back(m.BeginExperiment());
        while (m.d < m.n) m.Throw(false);
        m.FinishExperiment();
    }
    // Experiments 0 to 9 form the first batch, so BeginExperiment reports a new one at 0 and again
    // at 10, and the eleventh experiment takes path 0 once more, in the second batch's colour.
    EXPECT_TRUE(batches[0]);
    EXPECT_FALSE(batches[9]);
    EXPECT_TRUE(batches[10]);
    EXPECT_EQ(m.pathindex, 0);
    EXPECT_EQ(CoinPathColours[size_t(m.PathColour(0))], canvas::clAqua);
    // The path holds the running head count of the experiment thrown.
    EXPECT_EQ(m.paths[0][10], m.records.back().c[0]);
    m.ClearPaths();
    // The twelfth experiment lies inside the second batch: clearing the paths does not by itself
    // begin a new one.
    EXPECT_FALSE(m.BeginExperiment());
}

TEST(CoinExperiments, TheDataSetHoldsCountsAndPercentagesWithAPartialLastCase) {
    rtl::SetRandSeed(11);
    tcoinexperiments m;
    m.n = 40;
    m.coins = 2;
    m.Start();
    RunExperiments(m, 2);
    m.BeginExperiment();
    // The third experiment stops after 5 of its 40 throws and is never finished, yet the data set
    // must give it a case of its own.
    for (int i = 0; i < 5; ++i) m.Throw(true);
    auto ds = m.BuildResultDataSet(3);
    ASSERT_EQ(ds->variables->Count(), 6);
    const char* names[] = {"0 Head", "1 Head", "2 Heads", "% 0 Head", "% 1 Head", "% 2 Heads"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ((*ds->variables)[j].name, names[j]);
        EXPECT_EQ((*ds->variables)[j].kind, j < 3 ? KindInteger : KindReal);
    }
    ASSERT_EQ(ds->cases->Count(), 3);
    int partial = 0;
    for (int k = 0; k < 3; ++k) partial += m.records[2].c[size_t(k)];
    EXPECT_EQ(partial, 5);

    // With one coin the tails follow from the heads, so the data set holds just the heads and
    // their percentage, not a pair of columns for each outcome.
    tcoinexperiments one = WithHeads({20, 30});
    auto single = one.BuildResultDataSet(1);
    ASSERT_EQ(single->variables->Count(), 2);
    EXPECT_EQ((*single->variables)[0].name, "Heads");
    EXPECT_EQ((*single->variables)[1].name, "% Heads");
}

}  // namespace
}  // namespace stats
