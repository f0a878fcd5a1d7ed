// The sums of the data plot's commands on a typed frequency table, without a window: the
// statistics of a frequency distribution, the normal approximation, and the frequency columns.
#include "stats/charts/typedtable.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <optional>

#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"

namespace stats {
namespace {

// A typed table: "v" (integer values), "f" (real frequencies), "r" (a real column).
struct ttable {
    // The table owns its data set, so every test works on fresh cases and references from Var last
    // no longer than the table.
    std::unique_ptr<tsetup> ds = NewDataSet();
    ttable() {
        ds->variables->Add(tvariabele::Create("v", KindInteger));
        ds->variables->Add(tvariabele::Create("f", KindReal));
        ds->variables->Add(tvariabele::Create("r", KindReal));
        (*ds->variables)[1].decimals = 1;
        (*ds->variables)[2].decimals = 3;
        (*ds->variables)[0].decimals = 0;
        // The layout is taken from the variable list, so all three variables go in first, and both
        // calls come before the first case is added.
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
    }
    // The index is used as it comes back, and an absent name gives a negative one, so callers pass
    // names that exist.
    tvariabele& Var(const char* name) { return (*ds->variables)[FindVariableIndex(*ds->variables, name)]; }
    // Appends one case. An empty optional is stored as the missing marker of that variable's kind,
    // which is how a cell left blank reaches the code under test.
    void Add(std::optional<int32_t> v, std::optional<extended> f, std::optional<extended> r = std::nullopt) {
        tpersoon& c = AddCase(*ds);
        // One holder serves all three writes: "v" is an integer variable and takes intvalue, while
        // "f" and "r" are real and take realvalue.
        tgegrecord h;
        h.intvalue = v.value_or(MissingInteger);
        SetCaseValue(*ds, Var("v"), c, h);
        h.realvalue = f.value_or(MissingReal);
        SetCaseValue(*ds, Var("f"), c, h);
        h.realvalue = r.value_or(MissingReal);
        SetCaseValue(*ds, Var("r"), c, h);
    }
    // Reads a variable back in the present case order, with missing markers turned into empty
    // optionals. A test can therefore compare whole columns and also see whether the cases were
    // reordered.
    std::vector<std::optional<extended>> Column(const tvariabele& v) {
        std::vector<std::optional<extended>> out;
        for (int i = 0; i < ds->cases->Count(); ++i) {
            const tpersoon& c = (*ds->cases)[i];
            if (v.kind == KindReal) {
                const extended x = CaseReal(v, c);
                // A real is missing from MissingReal upward, while an integer is missing only when
                // it equals its marker exactly.
                out.push_back(x < MissingReal ? std::optional<extended>(x) : std::nullopt);
            } else {
                const int32_t x = CaseInteger(v, c);
                out.push_back(x != MissingInteger ? std::optional<extended>(x) : std::nullopt);
            }
        }
        return out;
    }
};

TEST(FrequencyStatistics, WeightedSumsMedianAndOutput) {
    ttable t;
    // Typed out of order: the pairs are sorted, the cases stay where they are.
    t.Add(30, 3);
    t.Add(10, 1);
    t.Add(40, 4);
    t.Add(20, 2);
    // Sorted, the weights are 1, 2, 3, 4 for 10, 20, 30, 40. The weighted sum is 10 + 40 + 90 +
    // 160 = 300 over N = 10, so the mean is 30. The middle ranks 5 and 6 both fall at 30, where
    // the running count goes from 3 to 6.
    const tfreqstatistics s = ComputeFrequencyStatistics(*t.ds, &t.Var("v"), &t.Var("f"));
    EXPECT_TRUE(s.GridVisible());
    EXPECT_EQ(s.totalWeight, 10);
    EXPECT_EQ(s.Mean(), 30);
    EXPECT_EQ(s.median, 30);
    EXPECT_EQ(s.message, "");
    // The first case typed still holds 30, so only the pairs were sorted.
    EXPECT_EQ(CaseInteger(t.Var("v"), (*t.ds->cases)[0]), 30);
    const auto rows = FrequencyStatisticsRows(s, t.Var("v"), &t.Var("f"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Number", "10"}));
    // "v" has 0 decimals and the rows add 2, hence 30.00.
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Median{class}", "30.00"}));
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"Mean", "30.00"}));
    EXPECT_EQ(rows[3].first, "Spread (SD)");
    const auto lines = FrequencyStatisticsOutput(s, t.Var("v"), &t.Var("f"));
    // Squared distances from the mean 30, each times its weight, add up to 1000. The divisor is N
    // - 1 = 9, so this expectation depends on the standard deviation setting choosing that
    // divisor.
    const extended sd = std::sqrt((1 * 400 + 2 * 100 + 0 + 4 * 100) / 9.0L);
    EXPECT_EQ(lines, (std::vector<std::string>{"Variable v", "Frequency f", "Number 10", "Mean 30.00",
                                               "Median{class} 30.00", "Spread  " + rtl::Format("%.*f", {2, sd})}));
    // Without weights every case counts once, and the median is the plain one.
    const tfreqstatistics plain = ComputeFrequencyStatistics(*t.ds, &t.Var("v"), nullptr);
    // With four cases of weight 1 the middle ranks are 2 and 3, so the median is halfway between
    // 20 and 30.
    EXPECT_EQ(plain.totalWeight, 4);
    EXPECT_EQ(plain.median, 25);
    EXPECT_EQ(FrequencyStatisticsRows(plain, t.Var("v"), nullptr)[1].first, "Median");
    EXPECT_EQ(FrequencyStatisticsOutput(plain, t.Var("v"), nullptr)[1], "Frequency no weights");
}

TEST(FrequencyStatistics, BadWeightsAndValuesAreLeftOut) {
    struct tcase {
        std::optional<int32_t> value;
        std::optional<extended> weight;
        const char* message;
    } cases[] = {
        {20, 2.5, "Only integers are allowed at Frequency"},
        {20, std::nullopt, "Missing values at variable f"},
        {std::nullopt, 2, "Missing values at variable v"},
    };
    // The faulty case stands between two good ones. This shows that summing goes on after a fault
    // and that the later good case does not clear the message.
    for (const tcase& c : cases) {
        ttable t;
        t.Add(10, 1);
        t.Add(c.value, c.weight);
        t.Add(30, 3);
        const tfreqstatistics s = ComputeFrequencyStatistics(*t.ds, &t.Var("v"), &t.Var("f"));
        EXPECT_EQ(s.message, c.message);
        // Only weights 1 and 3 remain, giving N = 4 and a weighted sum of 10 + 90 = 100.
        EXPECT_EQ(s.totalWeight, 4) << c.message;
        EXPECT_EQ(s.weightedSum, 100) << c.message;
        EXPECT_TRUE(s.GridVisible());
    }
    // N = 0 and the same variable twice: no grid and no output.
    ttable t;
    // A weight of 0 is a valid count, so the result is computed, but N stays 0 and that alone
    // hides the grid.
    t.Add(10, 0);
    const tfreqstatistics none = ComputeFrequencyStatistics(*t.ds, &t.Var("v"), &t.Var("f"));
    EXPECT_FALSE(none.GridVisible());
    EXPECT_TRUE(FrequencyStatisticsOutput(none, t.Var("v"), &t.Var("f")).empty());
    // Choosing one variable for both roles returns before any case is read, so computed stays
    // false.
    EXPECT_FALSE(ComputeFrequencyStatistics(*t.ds, &t.Var("v"), &t.Var("v")).computed);
}

TEST(NormalApproximation, BoundsAndExpectedFrequenciesAgainstBoost) {
    ttable t;
    t.Add(25, 3);
    t.Add(10, 2);
    t.Add(40, 1);
    t.Add(20, 5);
    const tnormalfit fit = ComputeNormalApproximation(*t.ds, &t.Var("v"), &t.Var("f"));
    ASSERT_TRUE(fit.valid) << fit.message;
    EXPECT_EQ(fit.N, 11);
    // The expected mean and spread are worked out here directly from deviations, while the code
    // under test uses running sums of x and x squared.
    const long double mean = (25 * 3 + 10 * 2 + 40 + 20 * 5) / 11.0L;
    long double ss = 0;
    for (auto [x, f] : {std::pair{25, 3}, {10, 2}, {40, 1}, {20, 5}}) ss += f * (x - mean) * (x - mean);
    const long double sd = std::sqrt(ss / 10);
    EXPECT_NEAR(double(fit.mean), double(mean), 1e-12);
    EXPECT_NEAR(double(fit.spread), double(sd), 1e-12);
    // The sorted values are 10, 20, 25, 40. The inner bounds are the midpoints 15, 22.5 and 32.5;
    // the outer ones go half the neighbouring distance further, to 10 - 5 and 40 + 7.5.
    const std::vector<std::pair<double, double>> classes = {{5, 15}, {15, 22.5}, {22.5, 32.5}, {32.5, 47.5}};
    const auto bounds = NormalClassBounds(fit.pairs);
    ASSERT_EQ(bounds.size(), classes.size());
    const boost::math::normal z;
    const auto expected = ExpectedFrequencies(fit);
    for (size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(bounds[i].low, classes[i].first);
        EXPECT_EQ(bounds[i].high, classes[i].second);
        const double lo = (classes[i].first - double(mean)) / double(sd), hi = (classes[i].second - double(mean)) / double(sd);
        // The complement is the upper tail, so the tail at the low bound less the tail at the high
        // bound is the area of the class.
        EXPECT_NEAR(double(expected[i]), 11 * (cdf(complement(z, lo)) - cdf(complement(z, hi))), 1e-9);
    }
    const auto memo = NormalApproximationMemo(fit, 0, false);
    EXPECT_EQ(memo, (std::vector<std::string>{"Intervals", "5.0 - 15.0 - 22.5 - 32.5 - 47.5"}));
    // Six lines: the heading, the line of bounds and one line for each of the four classes.
    EXPECT_EQ(NormalApproximationMemo(fit, 0, true).size(), 6u);

    // OK: the cases sorted by value, the column holds the expected frequencies; a second one is
    // numbered.
    tvariabele& column = StoreNormalApproximation(*t.ds, t.Var("v"), t.Var("f"));
    EXPECT_EQ(column.name, "Normal approximation");
    EXPECT_EQ(column.kind, KindReal);
    EXPECT_EQ(column.decimals, 2);
    EXPECT_EQ(column.description, "Mean" + rtl::Format(" %.*f Standard deviation %.*f", {2, mean, 2, sd}));
    // Unlike the statistics, storing the approximation reorders the cases themselves, from 25, 10,
    // 40, 20 to ascending order.
    EXPECT_EQ(t.Column(t.Var("v")), (std::vector<std::optional<extended>>{10, 20, 25, 40}));
    const auto stored = t.Column(column);
    // The expected frequencies follow the sorted pairs and the cases are now sorted too, so equal
    // indexes belong together.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(double(*stored[i]), double(expected[i]), 1e-12);
    EXPECT_EQ(StoreNormalApproximation(*t.ds, t.Var("v"), t.Var("f")).name, "Normal approximation2");
    EXPECT_EQ(t.ds->variables->Count(), 5);
}

TEST(NormalApproximation, InvalidFits) {
    struct tcase {
        std::vector<std::pair<std::optional<int32_t>, std::optional<extended>>> rows;
        const char* message;
    } cases[] = {
        {{{10, 4}, {20, 6}}, "Not enough intervals"},
        {{{10, 4}, {20, 1.5}, {30, 1}}, "Only integers are allowed at Frequency"},
        {{{10, 4}, {20, std::nullopt}, {30, 1}}, "Missing values at variable f"},
        {{{10, 4}, {std::nullopt, 2}, {30, 1}}, "Missing values at variable v"},
        {{{10, 1}, {20, 0}, {30, 0}}, ""},  // N = 1
    };
    // The last row set has N = 1 and no faulty case, so its fit is invalid with an empty message.
    // The others each leave a text.
    for (const tcase& c : cases) {
        ttable t;
        for (auto [v, f] : c.rows) t.Add(v, f);
        const tnormalfit fit = ComputeNormalApproximation(*t.ds, &t.Var("v"), &t.Var("f"));
        EXPECT_FALSE(fit.valid) << c.message;
        EXPECT_EQ(fit.message, c.message);
        EXPECT_TRUE(ExpectedFrequencies(fit).empty());
    }
    // A missing value between two classes leaves a gap in the bounds line.
    ttable t;
    t.Add(10, 1);
    t.Add(std::nullopt, 1);
    t.Add(30, 1);
    // The missing value sorts last, giving 10, 30, missing. The bounds are 10 - 10 = 0 and 20,
    // then two gaps: the upper end of the class at 30 and that of the missing value. The fit is
    // invalid, yet the bounds are still listed.
    const auto memo = NormalApproximationMemo(ComputeNormalApproximation(*t.ds, &t.Var("v"), nullptr), 1, false);
    EXPECT_EQ(memo[1], "0.00 - 20.00 *   *  ");
}

TEST(FrequencyColumns, PercentagesAndCumulatives) {
    ttable t;
    t.Add(1, 0.5, 1);
    t.Add(1, std::nullopt, 1);
    t.Add(2, 1.25, 2);
    t.Add(std::nullopt, 1, std::nullopt);
    using V = std::vector<std::optional<extended>>;
    // The present values 1, 1, 2 sum to 4, so the shares are 25, 25 and 50; the case without a
    // value gets none.
    tvariabele& pct = AddFrequencyColumn(*t.ds, t.Var("r"), tfreqcolumn::Percentage, false);
    EXPECT_EQ(pct.name, "% r");
    EXPECT_EQ(t.Column(pct), (V{25, 25, 50, std::nullopt}));
    tvariabele& cp = AddFrequencyColumn(*t.ds, t.Var("v"), tfreqcolumn::CumulativePercentage, false);
    EXPECT_EQ(cp.name, "Cumul.% v");
    EXPECT_EQ(t.Column(cp), (V{25, 50, 100, std::nullopt}));
    struct tkind {
        const char* source;
        bool popup;
        int16_t kind;
        int16_t decimals;
        V values;
    } kinds[] = {
        {"v", false, KindInteger, 0, {1, 2, 4, std::nullopt}},
        {"v", true, KindInteger, 0, {1, 2, 4, std::nullopt}},
        {"f", false, KindReal, 2, {0.5, std::nullopt, 1.75, 2.75}},
        {"f", true, KindReal, 1, {0.5, std::nullopt, 1.75, 2.75}},
    };
    // The missing "f" in the second case stays missing, and the running total carries on past it:
    // 0.5, then 1.75, then 2.75. The popup flag changes only the decimals, and only for the real
    // source.
    for (const tkind& k : kinds) {
        tvariabele& c = AddFrequencyColumn(*t.ds, t.Var(k.source), tfreqcolumn::Cumulative, k.popup);
        EXPECT_EQ(c.name, std::string("Cumul. ") + k.source);
        EXPECT_EQ(c.kind, k.kind);
        EXPECT_EQ(c.decimals, k.decimals) << k.source << k.popup;
        EXPECT_EQ(t.Column(c), k.values);
    }
    // The data set's value holder is left alone.
    EXPECT_FALSE(t.ds->valueholder.textvalue.has_value());
    EXPECT_EQ(t.ds->valueholder.realvalue, 0);
}

TEST(FrequencyColumns, ZeroSumAndSources) {
    ttable t;
    t.Add(0, -1, 0);
    t.Add(0, 2, 2);
    for (tfreqcolumn kind : {tfreqcolumn::Percentage, tfreqcolumn::CumulativePercentage}) {
        tvariabele& c = AddFrequencyColumn(*t.ds, t.Var("v"), kind, true);
        EXPECT_EQ(t.Column(c), (std::vector<std::optional<extended>>{std::nullopt, std::nullopt}));
    }
    // "f" has a negative value; "v", "r" and the two new columns qualify.
    std::vector<std::string> names;
    for (tvariabele* v : FrequencyColumnSources(*t.ds)) names.push_back(v->name);
    // Both "v" and "r" have minimum 0. "f" goes down to -1, and the two new columns hold no value
    // at all, so they are not listed.
    EXPECT_EQ(names, (std::vector<std::string>{"v", "r"}));
}

}  // namespace
}  // namespace stats
