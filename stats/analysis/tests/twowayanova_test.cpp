#include "stats/analysis/twowayanova.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "common/messages/messages.h"

namespace stats {
namespace {

// table[r][c] holds the dependent values of cell (r, c).
using tdesign = std::vector<std::vector<std::vector<extended>>>;

// A data set with a real "y" and label variables "r" and "c", divided by both: row class i is
// label i + 1 titled R1, R2, ...; column class j likewise C1, C2, ...
struct tdesignset {
    explicit tdesignset(const tdesign& table) {
        a = int(table.size());
        b = int(table[0].size());
        ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("y", KindReal));
        ds->variables->Add(tvariabele::Create("r", KindLabels));
        ds->variables->Add(tvariabele::Create("c", KindLabels));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        ds->firstgrouping = Grouping(1, a, "R");
        ds->secondgrouping = Grouping(2, b, "C");
        for (int r = 0; r < a; ++r)
            for (int c = 0; c < b; ++c)
                for (extended y : table[size_t(r)][size_t(c)]) Add(y, r + 1, c + 1);
        ds->grouped = true;
    }
    std::unique_ptr<tindeling> Grouping(int variable, int count, const std::string& prefix) {
        auto g = tindeling::Create();
        g->variable = &(*ds->variables)[variable];
        for (int i = 0; i < count; ++i) {
            auto l = tlabelrec::Create();
            l->value = i + 1;
            l->text = prefix + std::to_string(i + 1);
            g->titles.push_back(l->text);
            g->labels.Add(std::move(l));
        }
        return g;
    }
    tpersoon& Add(extended y, int32_t r, int32_t c) {
        tpersoon& p = AddCase(*ds);
        tgegrecord v;
        v.realvalue = y;
        SetCaseValue(*ds, (*ds->variables)[0], p, v);
        v.intvalue = r;
        SetCaseValue(*ds, (*ds->variables)[1], p, v);
        v.intvalue = c;
        SetCaseValue(*ds, (*ds->variables)[2], p, v);
        return p;
    }
    bool Run(bool median = false) {
        ds->firststatsvalid = ds->secondstatsvalid = false;
        return anova.Calculate(*ds, &(*ds->variables)[0], median);
    }
    int a = 0, b = 0;
    std::unique_ptr<tsetup> ds;
    ttwowayanova anova;
};

// Sums computed straight from the table.
struct tdirect {
    explicit tdirect(const tdesign& t) {
        extended total = 0;
        for (const auto& row : t)
            for (const auto& cell : row)
                for (extended y : cell) {
                    total += y;
                    ++n;
                }
        grand = total / n;
        for (const auto& row : t) {
            for (const auto& cell : row) {
                if (cell.empty()) continue;
                ++filled;
                extended m = Mean(cell);
                means.push_back(m);
                for (extended y : cell) {
                    within += (y - m) * (y - m);
                    sst += (y - grand) * (y - grand);
                }
            }
        }
    }
    static extended Mean(const std::vector<extended>& v) {
        extended s = 0;
        for (extended x : v) s += x;
        return s / extended(v.size());
    }
    int n = 0, filled = 0;
    extended grand = 0, within = 0, sst = 0;
    std::vector<extended> means;
};

double BoostUpperF(int df1, int df2, double f) {
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double>(df1, df2), f));
}

// The one-way F over the non-empty cells of |y - centre|, the centre being the cell mean or
// median: Levene's statistic computed without any model.
extended OneWayLevene(const tdesign& t, bool median) {
    tdesign z = t;
    for (auto& row : z)
        for (auto& cell : row) {
            if (cell.empty()) continue;
            std::vector<extended> s = cell;
            std::sort(s.begin(), s.end());
            extended centre = median ? (s[(s.size() - 1) / 2] + s[s.size() / 2]) / 2 : tdirect::Mean(cell);
            for (extended& y : cell) y = std::fabs(y - centre);
        }
    tdirect d(z);
    extended between = d.sst - d.within;
    return (between / (d.filled - 1)) / (d.within / (d.n - d.filled));
}

// 2 × 3, two cases per cell.
const tdesign Balanced = {{{4, 6}, {8, 10}, {5, 9}}, {{7, 9}, {3, 4}, {12, 15}}};

TEST(TwoWayAnova, BalancedDesignGivesTheTextbookSumsOfSquares) {
    tdesignset f(Balanced);
    ASSERT_TRUE(f.Run());
    const ttwowayanova& a = f.anova;
    ASSERT_EQ(a.status, ttwowayanova::ready);
    EXPECT_EQ(a.n, 12);
    EXPECT_EQ(a.E, 0);
    // The closed forms: SSA = b m Σ (row mean - grand)², SSB = a m Σ (column mean - grand)²,
    // SSAB = m Σ (cell - row - column + grand)², SSE = Σ (y - cell mean)².
    const int m = 2, ra = 2, cb = 3;
    tdirect d(Balanced);
    extended rowmean[2] = {}, colmean[3] = {}, cellmean[2][3] = {};
    for (int r = 0; r < ra; ++r)
        for (int c = 0; c < cb; ++c) {
            cellmean[r][c] = tdirect::Mean(Balanced[size_t(r)][size_t(c)]);
            rowmean[r] += cellmean[r][c] / cb;
            colmean[c] += cellmean[r][c] / ra;
        }
    extended ssa = 0, ssb = 0, ssab = 0;
    for (int r = 0; r < ra; ++r) ssa += cb * m * (rowmean[r] - d.grand) * (rowmean[r] - d.grand);
    for (int c = 0; c < cb; ++c) ssb += ra * m * (colmean[c] - d.grand) * (colmean[c] - d.grand);
    for (int r = 0; r < ra; ++r)
        for (int c = 0; c < cb; ++c) {
            extended g = cellmean[r][c] - rowmean[r] - colmean[c] + d.grand;
            ssab += m * g * g;
        }
    const tanova2table& t = a.interaction;
    ASSERT_TRUE(t.ready);
    EXPECT_NEAR(double(t.ssrows), double(ssa), 1e-12);
    EXPECT_NEAR(double(t.sscolumns), double(ssb), 1e-12);
    EXPECT_NEAR(double(t.ssinteraction), double(ssab), 1e-12);
    EXPECT_NEAR(double(t.sserror), double(d.within), 1e-12);
    EXPECT_NEAR(double(a.SST), double(d.sst), 1e-12);
    EXPECT_NEAR(double(t.ssrows + t.sscolumns + t.ssinteraction), double(a.SST - a.SSE[ttwowayanova::Full]), 1e-12);
    EXPECT_EQ(t.rowdf, 1);
    EXPECT_EQ(t.columndf, 2);
    EXPECT_EQ(t.interactiondf, 2);
    EXPECT_EQ(t.errordf, 6);
    const extended mse = d.within / 6;
    EXPECT_NEAR(double(t.frows), double(ssa / mse), 1e-12);
    EXPECT_NEAR(double(t.prows), BoostUpperF(1, 6, double(ssa / mse)), 1e-10);
    EXPECT_NEAR(double(t.pcolumns), BoostUpperF(2, 6, double(ssb / 2 / mse)), 1e-10);
    EXPECT_NEAR(double(t.pinteraction), BoostUpperF(2, 6, double(ssab / 2 / mse)), 1e-10);
    // Balanced: the additive table gives the same source sums; its error takes the interaction.
    const tanova2table& s = a.additive;
    ASSERT_TRUE(s.ready);
    EXPECT_NEAR(double(s.ssrows), double(ssa), 1e-12);
    EXPECT_NEAR(double(s.sscolumns), double(ssb), 1e-12);
    EXPECT_NEAR(double(s.sserror), double(d.within + ssab), 1e-12);
    EXPECT_EQ(s.errordf, 8);
    EXPECT_NEAR(double(s.pcolumns), BoostUpperF(2, 8, double((ssb / 2) / ((d.within + ssab) / 8))), 1e-10);
    // Margins and the additive fits (balanced: row mean + column mean - grand mean).
    EXPECT_NEAR(double(a.Cell(1, 3).mean), double(rowmean[1]), 1e-15);
    EXPECT_NEAR(double(a.Cell(2, 2).mean), double(colmean[2]), 1e-15);
    EXPECT_NEAR(double(a.Cell(2, 3).mean), double(d.grand), 1e-15);
    EXPECT_EQ(a.Cell(2, 3).count, 12);
    EXPECT_NEAR(double(a.Cell(0, 1).additivefit), double(rowmean[0] + colmean[1] - d.grand), 1e-12);
    EXPECT_EQ(a.smallestmean, 3.5L);
    EXPECT_EQ(a.largestmean, 13.5L);
}

// Designs that must satisfy the model identities whatever their balance: the full fit is every
// non-empty cell's mean, SSE4 is the within-cell sum of squares, the one-factor models give the
// one-way within sums, the effects of each factor sum to 0, and the dfs follow the empty cells.
TEST(TwoWayAnova, UnequalAndEmptyCellsKeepTheModelIdentities) {
    struct tcase {
        const char* name;
        tdesign table;
        int empty;
    };
    const tcase cases[] = {
        {"unbalanced", {{{4, 6, 5}, {8}, {5, 9}}, {{7, 9}, {3, 4, 6, 2}, {12}}, {{1, 2}, {6, 6.5L}, {10, 11, 13}}}, 0},
        {"inner cell empty", {{{4, 6, 3}, {8, 7}, {5, 9}}, {{7, 9, 14}, {}, {12, 14}}, {{1, 2}, {6, 6.5L, 9}, {10, 13}}}, 1},
        {"first cell empty", {{{}, {8, 7, 2}, {5, 9}}, {{7, 9}, {3, 5, 6}, {12, 14}}, {{1, 2, 8}, {6, 6.5L}, {10, 13}}}, 1},
    };
    for (const tcase& k : cases) {
        SCOPED_TRACE(k.name);
        tdesignset f(k.table);
        ASSERT_TRUE(f.Run());
        const ttwowayanova& a = f.anova;
        tdirect d(k.table);
        EXPECT_EQ(a.E, k.empty);
        for (int m = ttwowayanova::Rows; m < ttwowayanova::ModelCount; ++m) EXPECT_TRUE(a.fitted[size_t(m)]) << m;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const auto& cell = k.table[size_t(r)][size_t(c)];
                if (cell.empty()) {
                    EXPECT_EQ(a.Cell(r, c).count, 0);
                    EXPECT_EQ(a.Cell(r, c).mean, MissingReal);
                } else {
                    EXPECT_NEAR(double(a.Cell(r, c).fullfit), double(tdirect::Mean(cell)), 1e-12) << r << c;
                }
            }
        EXPECT_NEAR(double(a.SSE[ttwowayanova::Full]), double(d.within), 1e-12);
        // Model 1 (rows only) leaves the within-row sum; model 2 the within-column sum.
        tdesign byrow(3, std::vector<std::vector<extended>>(1)), bycolumn(1, std::vector<std::vector<extended>>(3));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                for (extended y : k.table[size_t(r)][size_t(c)]) {
                    byrow[size_t(r)][0].push_back(y);
                    bycolumn[0][size_t(c)].push_back(y);
                }
        EXPECT_NEAR(double(a.SSE[ttwowayanova::Rows]), double(tdirect(byrow).within), 1e-12);
        EXPECT_NEAR(double(a.SSE[ttwowayanova::Columns]), double(tdirect(bycolumn).within), 1e-12);
        extended sum[4] = {};
        for (int i = 0; i < 3; ++i) {
            sum[0] += a.alpha[size_t(i)];
            sum[1] += a.beta[size_t(i)];
            sum[2] += a.alpha2[size_t(i)];
            sum[3] += a.beta2[size_t(i)];
        }
        for (extended s : sum) EXPECT_NEAR(double(s), 0, 1e-12);
        const tanova2table& t = a.interaction;
        EXPECT_EQ(t.interactiondf, 4 - k.empty);
        EXPECT_EQ(t.errordf, d.n - 9 + k.empty);
        EXPECT_EQ(a.additive.errordf, d.n - 5);
        // Levene with the full fits: the one-way F of |y - cell mean| over the cells with cases.
        EXPECT_EQ(a.levenefull.df1, 8 - k.empty);
        EXPECT_EQ(a.levenefull.df2, d.n - 9 + k.empty);
        extended w = OneWayLevene(k.table, false);
        EXPECT_NEAR(double(a.levenefull.statistic), double(w), 1e-10);
        EXPECT_NEAR(double(a.levenefull.probability), BoostUpperF(8 - k.empty, d.n - 9 + k.empty, double(w)), 1e-9);
        EXPECT_NE(a.leveneadditive.statistic, MissingReal);
    }
    // Unbalanced: rows after columns differs from rows after columns and interaction.
    tdesignset f(cases[0].table);
    ASSERT_TRUE(f.Run());
    const ttwowayanova& a = f.anova;
    EXPECT_NEAR(double(a.additive.ssrows), double(a.SSE[ttwowayanova::Columns] - a.SSE[ttwowayanova::Additive]), 1e-12);
    EXPECT_NEAR(double(a.interaction.ssrows),
                double(a.SSE[ttwowayanova::ColumnsInteraction] - a.SSE[ttwowayanova::Full]), 1e-12);
    EXPECT_GT(std::fabs(double(a.additive.ssrows - a.interaction.ssrows)), 1e-3);
}

// Values of 15 significant digits and of 1e15: the tables, the fits and Levene's tests are those
// of the same design moved to 0 (the normal equations of the raw values lost the spread, and
// Levene's statistic came out near 1e12).
TEST(TwoWayAnova, FifteenSignificantDigitsGiveTheTablesOfTheSmallDifferences) {
    const tdesign small = {{{0, 2, 6}, {15, 32}}, {{40, 41, 44}, {3, 9, 27}}};
    for (bool median : {false, true}) {
        tdesignset base(small);
        ASSERT_TRUE(base.Run(median));
        for (extended offset : {123456789012345.0L, -9.87654321098765e14L}) {
            SCOPED_TRACE(std::to_string(double(offset)) + (median ? " median" : " mean"));
            tdesign moved = small;
            for (auto& row : moved)
                for (auto& cell : row)
                    for (extended& y : cell) y += offset;
            tdesignset f(moved);
            ASSERT_TRUE(f.Run(median));
            const ttwowayanova &x = f.anova, &y = base.anova;
            // The sums to 6 digits; the deviations from the fits (Levene) and the fits and means
            // themselves keep what the values' last place leaves them.
            auto near = [](extended got, extended want, double relative = 1e-6) {
                ASSERT_NE(got, MissingReal);
                EXPECT_NEAR(double(got), double(want), relative * (1 + std::fabs(double(want))));
            };
            const double lastplace = double(64 * LDBL_EPSILON * std::fabs(offset));
            near(x.SST, y.SST);
            for (const auto* t : {&x.additive, &x.interaction}) {
                const auto& u = t == &x.additive ? y.additive : y.interaction;
                near(t->sserror, u.sserror);
                near(t->ssrows, u.ssrows);
                near(t->sscolumns, u.sscolumns);
                near(t->frows, u.frows);
            }
            near(x.interaction.ssinteraction, y.interaction.ssinteraction);
            near(x.levenefull.statistic, y.levenefull.statistic, 1e-4);
            near(x.leveneadditive.statistic, y.leveneadditive.statistic, 1e-4);
            near(x.Cell(1, 1).fullfit - offset, y.Cell(1, 1).fullfit, lastplace);
            near(x.Cell(0, 1).additivefit - offset, y.Cell(0, 1).additivefit, lastplace);
            near(x.Cell(0, 0).mean - offset, y.Cell(0, 0).mean, lastplace);
        }
    }
}

TEST(TwoWayAnova, MediansMakeBothLeveneTestsEqual) {
    // Cell (0, 0) has an even count: its median is the mean of 4 and 6.
    const tdesign t = {{{4, 6, 1, 9}, {8, 10, 11}, {5, 9, 2}}, {{7, 9, 8}, {3, 4, 9, 10}, {12, 15, 13}}};
    tdesignset f(t);
    ASSERT_TRUE(f.Run(true));
    const ttwowayanova& a = f.anova;
    EXPECT_EQ(a.Cell(0, 0).median, 5.0L);
    EXPECT_EQ(a.Cell(1, 1).median, 6.5L);
    EXPECT_EQ(a.Cell(1, 2).median, 13.0L);
    extended w = OneWayLevene(t, true);
    EXPECT_NEAR(double(a.levenefull.statistic), double(w), 1e-10);
    EXPECT_EQ(a.levenefull.statistic, a.leveneadditive.statistic);
    EXPECT_EQ(a.levenefull.probability, a.leveneadditive.probability);
    EXPECT_NEAR(double(a.levenefull.probability), BoostUpperF(5, 14, double(w)), 1e-9);
}

TEST(TwoWayAnova, OneCasePerCellLeavesNothingToDivideBy) {
    tdesignset f({{{4}, {8}, {5}}, {{7}, {3}, {12}}});
    ASSERT_TRUE(f.Run());
    const ttwowayanova& a = f.anova;
    const tanova2table& t = a.interaction;
    EXPECT_EQ(t.errordf, 0);
    EXPECT_EQ(t.sserror, 0);
    EXPECT_EQ(t.mserror, MissingReal);
    EXPECT_EQ(t.frows, MissingReal);
    EXPECT_EQ(t.pinteraction, MissingReal);
    EXPECT_NE(t.ssinteraction, MissingReal);
    EXPECT_NE(t.msinteraction, MissingReal);
    // The additive table still has an error term: 6 - 2 - 3 + 1 = 2.
    EXPECT_EQ(a.additive.errordf, 2);
    EXPECT_NE(a.additive.pcolumns, MissingReal);
    EXPECT_EQ(a.levenefull.df2, 0);
    EXPECT_EQ(a.levenefull.statistic, MissingReal);
    EXPECT_EQ(a.levenefull.probability, MissingReal);
}

TEST(TwoWayAnova, EmptyClassesAndOversizedDesignsGiveNoTables) {
    common::trecordingsink sink;
    {
        // Row class 2 has cases, but none with a value of y.
        tdesignset f({{{4, 5}, {8, 9}}, {{}, {}}});
        f.Add(MissingReal, 2, 1);
        EXPECT_FALSE(f.Run());
        EXPECT_EQ(f.anova.status, ttwowayanova::emptyrows);
        EXPECT_FALSE(f.anova.interaction.ready);
        EXPECT_FALSE(f.anova.additive.ready);
    }
    {
        tdesignset f({{{4, 5}, {}}, {{8, 9}, {}}});
        EXPECT_FALSE(f.Run());
        EXPECT_EQ(f.anova.status, ttwowayanova::emptycolumns);
    }
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Empty rows");
    EXPECT_EQ(sink.messages[1].text, "Empty columns");
    {
        // 34 × 30 cells with a case each: the full model would need 1020 coefficients.
        tdesign t(34, std::vector<std::vector<extended>>(30));
        for (int r = 0; r < 34; ++r)
            for (int c = 0; c < 30; ++c) t[size_t(r)][size_t(c)] = {extended(r + c)};
        tdesignset f(t);
        EXPECT_TRUE(f.Run());
        EXPECT_EQ(f.anova.status, ttwowayanova::toolarge);
        EXPECT_FALSE(f.anova.interaction.ready);
        EXPECT_FALSE(f.anova.additive.ready);
        ASSERT_EQ(sink.messages.size(), 3u);
        EXPECT_EQ(sink.messages[2].kind, common::mtWarning);
        EXPECT_NE(sink.messages[2].text.find("1000"), std::string::npos);
    }
}

TEST(TwoWayAnova, OnlySelectedCasesWithAValueAndBothClassesCount) {
    tdesignset f(Balanced);
    f.Add(MissingReal, 1, 1);
    f.Add(100, 1, 1).setselected(false);
    f.Add(100, 3, 1);  // no row class 3
    ASSERT_TRUE(f.Run());
    EXPECT_EQ(f.anova.n, 12);
    EXPECT_EQ(f.anova.Cell(0, 0).count, 2);
    EXPECT_EQ(f.anova.Cell(0, 0).mean, 5.0L);
}

}  // namespace
}  // namespace stats
