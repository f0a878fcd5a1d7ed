// The dice experiments without a window: the axis tops, the grids' texts, the totals and
// squares, seeded throws against the distribution of the sum of d dice, and the result data set.
#include "stats/modules/devices/dice.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <vector>

#include "stats/app/settings.h"
#include "stats/data/variable.h"

namespace stats {
namespace {

// The number of ways d dice give index i (total i + d).
std::vector<double> Ways(int d) {
    std::vector<double> w{1};
    for (int k = 0; k < d; ++k) {
        std::vector<double> next(w.size() + 5, 0);
        for (size_t i = 0; i < w.size(); ++i)
            for (int f = 0; f < 6; ++f) next[i + size_t(f)] += w[i];
        w = next;
    }
    return w;
}

void Experiments(tdiceexperiments& m, int experiments) {
    for (int e = 0; e < experiments; ++e) {
        m.throwcounter = 0;
        while (!m.ExperimentComplete()) m.ThrowDice();
        m.FinishExperiment();
    }
}

TEST(Dice, AxisTops) {
    struct tcase {
        int n, d, top;
    } cases[] = {{30, 1, 25}, {29, 1, 30}, {0, 1, 5}, {4, 2, 5}, {1000, 2, 300}, {100, 3, 25},
                 {4000, 3, 500}, {200, 1, 50}};
    for (const tcase& c : cases) EXPECT_EQ(ExperimentAxisMaximum(c.n, c.d), c.top) << c.n << " " << c.d;
    EXPECT_EQ(SumAxisMaximum(1, 500, 25), 25);
    EXPECT_EQ(SumAxisMaximum(0, 0, 30), 30);
    EXPECT_EQ(SumAxisMaximum(2, 80, 25), 100);
    EXPECT_EQ(SumAxisMaximum(2, 79, 25), 100);
    EXPECT_EQ(SumAxisMaximum(2, 29, 25), 30);
    EXPECT_EQ(SumAxisMaximum(3, 30, 25), 50);
}

TEST(Dice, GridsTotalsAndSquares) {
    tinstelobject profile;
    CurrentProfile = &profile;
    rtl::SetRandomizeSeedForTests(115);
    rtl::Randomize();
    tdiceexperiments m;
    m.d = 2;
    m.n = 60;
    m.Clear();
    EXPECT_EQ(m.SummaryCell(0, 0), "Total score");
    EXPECT_EQ(m.SummaryCell(11, 0), "12");
    EXPECT_EQ(m.SummaryCell(1, 1), "...");
    EXPECT_EQ(m.ExperimentCell(0, 0), "exp.");
    EXPECT_EQ(m.ExperimentCell(1, 0), "2");
    EXPECT_EQ(m.ExperimentCell(1, 1), "");
    Experiments(m, 1);
    EXPECT_EQ(m.SummaryCell(3, 1), rtl::Format("%.2f", {rtl::extended(m.experiments[0].c[2])}));
    EXPECT_EQ(m.SummaryCell(3, 2), "...");  // one experiment has no spread
    EXPECT_EQ(m.ExperimentCell(3, 1), std::to_string(m.experiments[0].c[2]));
    Experiments(m, 2);
    ASSERT_EQ(m.finished, 3);
    for (int i = 0; i < 11; ++i) {
        double sum = 0, squares = 0;
        for (const tdicecounts& e : m.experiments) {
            sum += e.c[size_t(i)];
            squares += double(e.c[size_t(i)]) * e.c[size_t(i)];
        }
        EXPECT_EQ(m.totals[size_t(i)], sum);
        EXPECT_DOUBLE_EQ(double(m.squares[size_t(i)]), squares);
        const double sd = std::sqrt((squares - sum * sum / 3) / 2);
        EXPECT_EQ(m.SummaryCell(i + 1, 2), rtl::Format("%.2f", {rtl::extended(sd)}));
    }
    // Another number of dice than the run's: the table shows no counts.
    m.d = 1;
    EXPECT_EQ(m.ExperimentCell(1, 1), "");
    EXPECT_EQ(m.SummaryCell(0, 0), "Eyes");
    rtl::SetRandomizeSeedForTests(std::nullopt);
    CurrentProfile = nullptr;
}

TEST(Dice, SeededThrowsFollowTheSumOfTheDice) {
    rtl::SetRandomizeSeedForTests(7);
    rtl::Randomize();
    // Two dice, 2000 experiments of 60: each total's mean count within 4 standard errors.
    tdiceexperiments m;
    m.d = 2;
    m.n = 60;
    m.Clear();
    Experiments(m, 2000);
    for (int s = 2; s <= 12; ++s) {
        const double p = (6 - std::abs(s - 7)) / 36.0;
        const double mean = double(m.totals[size_t(s - 2)]) / 2000;
        const double se = std::sqrt(60 * p * (1 - p) / 2000);
        EXPECT_NEAR(mean, 60 * p, 4 * se) << s;
    }
    // Every throw of d dice: chi-square at 1 % against the sum of d dice.
    for (int d = 1; d <= 3; ++d) {
        tdiceexperiments t;
        t.d = d;
        t.n = 3000;
        t.Clear();
        Experiments(t, 1);
        const std::vector<double> ways = Ways(d);
        const double all = std::pow(6.0, d);
        double chi = 0;
        for (size_t i = 0; i < ways.size(); ++i) {
            const double expected = 3000 * ways[i] / all;
            const double o = t.totals[i];
            chi += (o - expected) * (o - expected) / expected;
        }
        boost::math::chi_squared dist(double(ways.size() - 1));
        EXPECT_LT(chi, boost::math::quantile(dist, 0.99)) << d;
    }
    rtl::SetRandomizeSeedForTests(std::nullopt);
}

TEST(Dice, ResultDataSetHoldsARunningLastExperiment) {
    tdiceexperiments m;
    m.d = 3;
    m.n = 10;
    m.Clear();
    Experiments(m, 4);
    m.throwcounter = 0;
    for (int k = 0; k < 3; ++k) m.ThrowDice();  // a fifth experiment under way
    auto ds = m.BuildResultDataSet();
    ASSERT_EQ(ds->variables->Count(), 16);
    EXPECT_EQ((*ds->variables)[0].name, "V3");
    EXPECT_EQ((*ds->variables)[15].name, "V18");
    EXPECT_EQ((*ds->variables)[0].kind, KindInteger);
    ASSERT_EQ(ds->cases->Count(), 5);
}

// The longest experiments the window allows, of one die (the largest counts) and of three (every
// total): each row's counts add up to the throws in the grid, the totals and the data set.
TEST(Dice, TheLongestExperimentsKeepEveryCount) {
    for (int d : {1, 3}) {
        rtl::SetRandSeed(uint32_t(40 + d));
        tdiceexperiments m;
        m.d = d;
        m.n = MaxDiceThrows;
        m.Clear();
        Experiments(m, 3);
        auto ds = m.BuildResultDataSet();
        ASSERT_EQ(ds->cases->Count(), 3);
        int64_t all = 0;
        for (int row = 1; row <= 3; ++row) {
            int64_t sum = 0;
            for (int col = 1; col <= DiceTotals(d); ++col) {
                const int count = std::stoi(m.ExperimentCell(col, row));
                EXPECT_EQ(CaseInteger((*ds->variables)[col - 1], (*ds->cases)[row - 1]), count);
                sum += count;
            }
            EXPECT_EQ(sum, MaxDiceThrows) << d << " dice, row " << row;
        }
        for (int i = 0; i < DiceTotals(d); ++i) all += m.totals[size_t(i)];
        EXPECT_EQ(all, 3 * MaxDiceThrows);
    }
}

}  // namespace
}  // namespace stats
