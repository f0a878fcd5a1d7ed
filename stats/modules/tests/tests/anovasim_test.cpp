/*
 * Checks the one-way and two-way analysis-of-variance simulations against sums of squares worked
 * out again from their definitions, and against the F distribution of Boost. A constructor draws
 * the data and computes the statistics at once; a test then sets effects and calls Compute again,
 * after which the shifted results must move and the raw means must not. The random generator is
 * shared state, so a test that depends on particular draws seeds it before it constructs its
 * object. Exact comparisons are kept for copied or untouched values, and recomputed ones go
 * through a tolerance.
 */
#include "stats/modules/tests/anovasim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"

namespace stats {
namespace {

// The tolerance is relative above 1 and absolute below it: at the default, a wanted 5000 allows
// 5e-9, while a wanted 0.001 still allows 1e-12, so results near zero don't fail on rounding.
void ExpectClose(extended got, long double want, long double relative = 1e-12L) {
    EXPECT_NEAR(double(got), double(want), double(relative * std::max(1.0L, std::fabs(want))));
}

// The one-way sums of squares from their definitions: deviations from the group means and of
// the group means from the grand mean.
struct toneway {
    // sst is summed on its own, not as ssb + ssw, so it checks the simulation's total
    // independently.
    long double ssb = 0, ssw = 0, sst = 0, grand = 0;
};
// Averaging the group means gives the grand mean only because every group holds the same number of
// values, x.b.
toneway OneWay(const t_anova& x) {
    toneway r;
    std::vector<long double> means(size_t(x.a), 0);
    for (int g = 0; g < x.a; ++g) {
        for (int k = 0; k < x.b; ++k) means[size_t(g)] += x.ShiftedValue(g, k);
        means[size_t(g)] /= x.b;
        r.grand += means[size_t(g)] / x.a;
    }
    // A second pass is needed because the deviations use r.grand, which is complete only after the
    // last group.
    for (int g = 0; g < x.a; ++g) {
        r.ssb += x.b * (means[size_t(g)] - r.grand) * (means[size_t(g)] - r.grand);
        for (int k = 0; k < x.b; ++k) {
            long double d = x.ShiftedValue(g, k) - means[size_t(g)];
            r.ssw += d * d;
            r.sst += (x.ShiftedValue(g, k) - r.grand) * (x.ShiftedValue(g, k) - r.grand);
        }
    }
    return r;
}

TEST(OneWay, FEqualsTheTextbookSumsOfSquares) {
    rtl::SetRandSeed(1234);
    t_anova x(4, 6, 50, 10);
    x.groupeffects[1] = 6;
    x.groupeffects[3] = -2.5L;
    x.Compute();
    const toneway want = OneWay(x);
    ExpectClose(x.SSB, want.ssb);
    ExpectClose(x.SSW, want.ssw);
    ExpectClose(x.SST, want.sst);
    ExpectClose(x.grandmean, want.grand);
    // Degrees of freedom for 4 groups of 6: 4 - 1 = 3 between, 24 - 4 = 20 within and 24 - 1 = 23
    // in total.
    ExpectClose(x.MSB, want.ssb / 3);
    ExpectClose(x.MSW, want.ssw / 20);
    ExpectClose(x.F, (want.ssb / 3) / (want.ssw / 20));
    ExpectClose(x.totalsd, std::sqrt(want.sst / 23));
    for (int g = 0; g < 4; ++g) {
        long double s = 0, q = 0;
        for (int k = 0; k < 6; ++k) {
            s += x.ShiftedValue(g, k);
            q += x.ShiftedValue(g, k) * x.ShiftedValue(g, k);
        }
        ExpectClose(x.groupsums[size_t(g)], s);
        ExpectClose(x.groupmeans[size_t(g)], s / 6);
        // The shortcut formula subtracts two large, nearly equal numbers (values lie around 50),
        // which costs digits; hence the wider tolerance.
        ExpectClose(x.groupvariances[size_t(g)], (q - s * s / 6) / 5, 1e-10L);
        ExpectClose(x.groupsds[size_t(g)] * x.groupsds[size_t(g)], x.groupvariances[size_t(g)], 1e-10L);
    }
    EXPECT_EQ(x.N, 24);
    EXPECT_EQ(x.data.size(), 24u);
    EXPECT_EQ(x.dots.size(), 24u);
    EXPECT_EQ(x.groupeffects.size(), 14u);
}

TEST(OneWay, EffectsShiftTheGroupsButNotTheRawMeans) {
    rtl::SetRandSeed(77);
    t_anova x(3, 5, 20, 4);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(x.rawgroupmeans[size_t(g)], x.groupmeans[size_t(g)]);
    // Copied now, because Compute overwrites these members.
    const extended ssb = x.SSB, ssw = x.SSW, f = x.F, grand = x.grandmean;
    const std::vector<extended> raw = x.rawgroupmeans;

    // A shift common to all groups cancels in every deviation, so only the grand mean moves, by 7.
    for (int g = 0; g < 3; ++g) x.groupeffects[size_t(g)] = 7;  // the same effect everywhere
    x.Compute();
    ExpectClose(x.SSB, ssb, 1e-9L);
    ExpectClose(x.SSW, ssw, 1e-12L);
    ExpectClose(x.F, f, 1e-9L);
    ExpectClose(x.grandmean, grand + 7);
    EXPECT_EQ(x.rawgroupmeans, raw);

    // Effects replace each other and do not add up: group 0 ends at raw + 30, not raw + 37, while
    // the other groups keep their 7. Deviations within a group don't notice its shift, so SSW
    // stays.
    x.groupeffects[0] = 30;  // one group far off: the between-groups part grows
    x.Compute();
    EXPECT_GT(x.F, f);
    ExpectClose(x.SSW, ssw, 1e-12L);
    ExpectClose(x.groupmeans[0], raw[0] + 30);
}

TEST(OneWay, GeneratedDataFollowTheNormalParameters) {
    rtl::SetRandSeed(5);
    t_anova x(10, 1000, 50, 10);
    long double s = 0, q = 0;
    for (extended v : x.data) {
        s += v;
        q += v * v;
    }
    const long double n = x.N, mean = s / n, sd = std::sqrt((q - s * s / n) / (n - 1));
    // Four standard errors of the mean: 4 * 10 / 100 = 0.4 for 10000 values.
    EXPECT_NEAR(double(mean), 50, 4 * 10 / std::sqrt(10000.0));
    EXPECT_NEAR(double(sd), 10, 0.5);

    rtl::SetRandSeed(5);
    t_anova again(10, 1000, 50, 10);
    EXPECT_EQ(again.data, x.data);  // the seed decides the data
}

TEST(OneWay, DegenerateLayoutsGiveMissingStatistics) {
    // Needs no seed, since with zero spread the draws don't matter. SSW is exactly 0, and F is
    // reported as missing, not as a division by zero.
    t_anova flat(3, 4, 8, 0);  // no spread: every value the mean
    for (extended v : flat.data) EXPECT_EQ(v, 8);
    EXPECT_EQ(flat.SSW, 0);
    EXPECT_EQ(flat.MSW, 0);
    EXPECT_EQ(flat.F, MissingReal);

    rtl::SetRandSeed(9);
    t_anova one(1, 5, 0, 1);  // one group: no between-groups degrees of freedom
    EXPECT_EQ(one.MSB, MissingReal);
    EXPECT_EQ(one.F, MissingReal);
    t_anova single(4, 1, 0, 1);  // one value per group: no within-groups degrees of freedom
    EXPECT_EQ(single.MSW, MissingReal);
    EXPECT_EQ(single.F, MissingReal);
    EXPECT_EQ(single.groupsds[0], MissingReal);

    // 65536 * 65536 is 2^32 and 2000 * 2000 * 1000 is 4e9, both beyond a signed 32-bit count.
    EXPECT_THROW(t_anova(65536, 65536, 0, 1), std::overflow_error);
    EXPECT_THROW(t_anova(-1, 3, 0, 1), range_error);
    EXPECT_THROW(t_twoanova(2000, 2000, 1000, 0, 1), std::overflow_error);
}

TEST(TwoWay, SumsOfSquaresAddUpAndFollowTheirDefinitions) {
    rtl::SetRandSeed(2024);
    // The arguments are rows, values per cell, columns, mean and spread: the cell size stands
    // between the two factors, so this is 3 by 2 cells of 4 values.
    t_twoanova x(3, 4, 2, 10, 2);
    x.roweffects[2] = 1.5L;
    x.columneffects[0] = -0.75L;
    x.interactioneffects[x.Cell(1, 1)] = 2;
    x.Compute();

    const int a = 3, c = 2, b = 4;
    EXPECT_EQ(x.N, 24);
    EXPECT_EQ(x.dfrows, 2);
    EXPECT_EQ(x.dfcolumns, 1);
    EXPECT_EQ(x.dfinteraction, 2);
    EXPECT_EQ(x.dferror, 18);
    // The four parts add up to the total only because all cells are equally filled.
    ExpectClose(x.SST, x.SSrows + x.SScolumns + x.SSinteraction + x.SSE, 1e-12L);

    std::vector<long double> cell(size_t(a * c), 0), row(size_t(a), 0), col(size_t(c), 0);
    long double grand = 0;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < c; ++j) {
            for (int k = 0; k < b; ++k) cell[x.Cell(i, j)] += x.ShiftedValue(i, j, k);
            cell[x.Cell(i, j)] /= b;
            row[size_t(i)] += cell[x.Cell(i, j)] / c;
            col[size_t(j)] += cell[x.Cell(i, j)] / a;
            grand += cell[x.Cell(i, j)] / (a * c);
        }
    long double sse = 0, ssr = 0, ssc = 0, ssi = 0, sst = 0;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < c; ++j) {
            long double m = cell[x.Cell(i, j)];
            // What is left of a cell mean after its row and column are accounted for: with cell 5,
            // row 4, column 3 and grand mean 3 it is 5 - 4 - 3 + 3 = 1. Purely additive effects
            // leave 0.
            ssi += b * (m - row[size_t(i)] - col[size_t(j)] + grand) * (m - row[size_t(i)] - col[size_t(j)] + grand);
            for (int k = 0; k < b; ++k) {
                long double v = x.ShiftedValue(i, j, k);
                sse += (v - m) * (v - m);
                sst += (v - grand) * (v - grand);
            }
        }
    // Each squared deviation is weighted by the values behind the mean: 2 * 4 = 8 per row, 3 * 4 =
    // 12 per column.
    for (int i = 0; i < a; ++i) ssr += c * b * (row[size_t(i)] - grand) * (row[size_t(i)] - grand);
    for (int j = 0; j < c; ++j) ssc += a * b * (col[size_t(j)] - grand) * (col[size_t(j)] - grand);
    ExpectClose(x.SSE, sse, 1e-11L);
    ExpectClose(x.SSrows, ssr, 1e-11L);
    ExpectClose(x.SScolumns, ssc, 1e-11L);
    ExpectClose(x.SSinteraction, ssi, 1e-11L);
    ExpectClose(x.SST, sst, 1e-11L);
    ExpectClose(x.grandmean, grand);
    ExpectClose(x.Frows, (ssr / 2) / (sse / 18), 1e-10L);
    ExpectClose(x.Finteraction, (ssi / 2) / (sse / 18), 1e-10L);

    // The p-values are the upper tails of F.
    const struct {
        extended p, f;
        int df;
    } tails[] = {{x.prows, x.Frows, 2}, {x.pcolumns, x.Fcolumns, 1}, {x.pinteraction, x.Finteraction, 2}};
    for (const auto& t : tails) {
        // All three effects are tested against the same 18 error degrees of freedom. The
        // complement yields the upper tail directly, so a small p keeps digits that 1 - cdf would
        // lose.
        boost::math::fisher_f dist(t.df, 18);
        ExpectClose(t.p, boost::math::cdf(boost::math::complement(dist, static_cast<long double>(t.f))), 1e-9L);
    }

    EXPECT_EQ(x.lowestcellmean, *std::min_element(x.cellmeans.begin(), x.cellmeans.end()));
    EXPECT_EQ(x.highestcellmean, *std::max_element(x.cellmeans.begin(), x.cellmeans.end()));
    ExpectClose(x.cellmeans[x.Cell(1, 1)], cell[x.Cell(1, 1)]);
    EXPECT_EQ(x.interactionshown, 1);
}

TEST(TwoWay, RawMeansStayWithTheDataAsGenerated) {
    rtl::SetRandSeed(8);
    t_twoanova x(2, 3, 3, 0, 1);
    EXPECT_EQ(x.rawcellmeans, x.cellmeans);
    EXPECT_EQ(x.rawrowmeans, x.rowmeans);
    EXPECT_EQ(x.rawcolumnmeans, x.columnmeans);
    ExpectClose(x.rawgrandmean, x.grandmean);
    // A copy, so that it can show whether the Compute below touches the raw means.
    const std::vector<extended> raw = x.rawcellmeans;
    x.roweffects[0] = 5;
    x.Compute();
    EXPECT_EQ(x.rawcellmeans, raw);
    ExpectClose(x.rowmeans[0], x.rawrowmeans[0] + 5);
    ExpectClose(x.SST, x.SSrows + x.SScolumns + x.SSinteraction + x.SSE, 1e-12L);
}

TEST(Outcomes, CopiedFromEitherLayout) {
    rtl::SetRandSeed(3);
    t_anova one(3, 4, 0, 1);
    auto u = tuitkomstF::CreateFromAnova(one);
    EXPECT_EQ(u->value, one.F);
    EXPECT_EQ(u->F, one.F);
    EXPECT_EQ(u->SSW, one.SSW);
    EXPECT_EQ(u->SST, one.SST);
    EXPECT_EQ(u->rawgroupmeans, one.rawgroupmeans);
    EXPECT_EQ(u->valid, 1);

    t_twoanova two(2, 3, 2, 0, 1);
    // The index picks the effect whose F becomes the outcome's value; 3 selects none of them and
    // gives 0.
    const extended f[] = {two.Frows, two.Fcolumns, two.Finteraction, 0};
    for (int effect = 0; effect < 4; ++effect) {
        auto w = tuitkomstF::CreateFromTwoAnova(two, effect);
        EXPECT_EQ(w->value, f[effect]) << effect;
        // The two-way error sum of squares travels in the field that holds the within-groups one
        // for a one-way outcome.
        EXPECT_EQ(w->SSW, two.SSE);
        EXPECT_EQ(w->Fcolumns, two.Fcolumns);
        EXPECT_EQ(w->rawcellmeans, two.rawcellmeans);
        EXPECT_EQ(w->rawgrandmean, two.rawgrandmean);
    }
}

}  // namespace
}  // namespace stats
