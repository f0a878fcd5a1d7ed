// The correlation matrix and the reliability of a scale held against values worked out here in
// plain arithmetic: Pearson's r pair by pair, and the textbook alphas (item variances against the
// total's, the mean inter-item correlation for the standardized alpha).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/messages/messages.h"
#include "stats/analysis/correlation.h"
#include "stats/analysis/tests/numericset.h"

namespace {

using namespace analysistest;
// Recomputes r and alpha in plain double arithmetic and holds tcorrelation's numbers and cell
// texts against them. A test builds a data set, runs it through Correlation, and reads the matrix
// only once computed is true; the alphas follow only after a call of reliability. The recording
// sink is set up before the run, so that a refusal's message can be read afterwards. NaN marks a
// missing value in a column.
const double NaN = std::numeric_limits<double>::quiet_NaN();

double Mean(const std::vector<double>& x)
{
    double s = 0;
    for (double v : x) s += v;
    return s / double(x.size());
}

// Divisor n, as the reliability takes it.
double Variance(const std::vector<double>& x)
{
    const double m = Mean(x);
    double s = 0;
    for (double v : x) s += (v - m) * (v - m);
    // The divisor cancels in alpha but not in the stddevs check, which holds only with n, not n -
    // 1.
    return s / double(x.size());
}

// Works without divisors, as they cancel between sxy and the root. A column without spread would
// give 0 / 0.
double Pearson(const std::vector<double>& x, const std::vector<double>& y)
{
    const double mx = Mean(x), my = Mean(y);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

// Sums the items case by case and sets their variances against that of the total. Needs at least
// two items of equal length: p = 1 would divide by zero.
double CronbachAlpha(const std::vector<std::vector<double>>& items)
{
    const double p = double(items.size());
    std::vector<double> total(items[0].size(), 0);
    double itemvariances = 0;
    for (const auto& item : items) {
        itemvariances += Variance(item);
        for (size_t c = 0; c < item.size(); ++c) total[c] += item[c];
    }
    return p / (p - 1) * (1 - itemvariances / Variance(total));
}

// The result keeps pointers to the variables of ds, so the data set must outlive it. Callers judge
// success by computed.
tcorrelation Correlation(tsetup& ds, std::vector<const char*> names)
{
    tcorrelation c;
    for (const char* n : names) c.variables.push_back(Var(ds, n));
    c.maakuitvoer(ds);
    return c;
}

TEST(CorrelationMatrix, MatchesPearsonAndTheTextbookAlphas)
{
    const std::vector<double> a{4, 5, 3, 4, 2, 5, 4, 3}, b{3, 5, 4, 4, 2, 4, 5, 2}, c{4, 4, 2, 5, 1, 5, 3, 3};
    auto ds = NumericSet({{"a", a}, {"b", b}, {"c", c}});
    common::trecordingsink sink;
    tcorrelation r = Correlation(*ds, {"a", "b", "c"});
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.ncases, 8);
    const std::vector<std::vector<double>> items{a, b, c};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // The matrix counts from 1, the items from 0.
            EXPECT_NEAR(double((*r.crossproducts)[i][j]), i == j ? 1 : Pearson(items[size_t(i) - 1], items[size_t(j) - 1]),
                        1e-12);
        }
    EXPECT_EQ(r.geefcel(1, 1), "1");
    EXPECT_EQ(r.geefcel(0, 2), "b");
    EXPECT_EQ(r.geefcel(3, 0), "c");
    EXPECT_EQ(r.geefcel(0, 0), "");
    EXPECT_NEAR(double((*r.stddevs)[1]), std::sqrt(Variance(a)), 1e-12);

    ASSERT_TRUE(r.reliability(*ds));
    // The item variances 0.9375, 1.234375 and 1.734375 add up to 3.90625, and the case totals 11,
    // 14, 9, 13, 5, 14, 12, 8 have variance 8.9375. Alpha is 1.5 * (1 - 3.90625 / 8.9375), about
    // 0.8444.
    EXPECT_NEAR(double((*r.alphas)[0]), CronbachAlpha(items), 1e-12);
    const double rbar = (Pearson(a, b) + Pearson(a, c) + Pearson(b, c)) / 3;
    EXPECT_NEAR(double((*r.stdalphas)[0]), 3 * rbar / (1 + 2 * rbar), 1e-12);
    // Entry 0 is the whole scale and entry i the scale without variable i, so entry 1 rests on b
    // and c.
    EXPECT_NEAR(double((*r.alphas)[1]), CronbachAlpha({b, c}), 1e-12);
    EXPECT_NEAR(double((*r.alphas)[3]), CronbachAlpha({a, b}), 1e-12);
    EXPECT_EQ(r.AlphaLine(), rtl::Format("ALPHA %.4f", {CronbachAlpha(items)}));
    EXPECT_EQ(r.StandardizedLine().substr(0, 25), "Standardized item alpha  ");
    const std::vector<std::string> lines = r.ReliabilityLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Confidence analysis");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Alpha if variable is removed");
    EXPECT_EQ(lines[5], "a\t" + rtl::Format("%.4f", {CronbachAlpha({b, c})}));
    EXPECT_EQ(r.MatrixLines()[0], "\ta\tb\tc");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(CorrelationMatrix, UsesOnlyCompleteSelectedCases)
{
    // The case missing c and the deselected one are left out of every correlation, a-b included.
    const std::vector<double> a{1, 2, 3, 4, 5, 7, 8, 6, 9}, b{2, 1, 4, 3, 6, 8, 7, 5, 0}, c{5, 3, 4, 1, 2, 6, 2, NaN, 7};
    auto ds = NumericSet({{"a", a}, {"b", b}, {"c", c}});
    (*ds->cases)[8].setselected(false);
    common::trecordingsink sink;
    tcorrelation r = Correlation(*ds, {"a", "b", "c"});
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.ncases, 7);
    const std::vector<double> a7{1, 2, 3, 4, 5, 7, 8}, b7{2, 1, 4, 3, 6, 8, 7}, c7{5, 3, 4, 1, 2, 6, 2};
    // The eighth case has both a and b, so leaving cases out pair by pair would take it in and
    // give another r.
    EXPECT_NEAR(double((*r.crossproducts)[1][2]), Pearson(a7, b7), 1e-12);
    ASSERT_TRUE(r.reliability(*ds));
    EXPECT_NEAR(double((*r.alphas)[0]), CronbachAlpha({a7, b7, c7}), 1e-12);
}

TEST(CorrelationMatrix, TooFewCasesTwoItemsAndNoSpread)
{
    common::trecordingsink sink;
    // p + 2 complete cases are refused, p + 3 accepted.
    auto few = NumericSet({{"a", {1, 2, 4, 3}}, {"b", {2, 1, 3, NaN}}});
    // The NaN leaves three complete cases for p = 2.
    tcorrelation r = Correlation(*few, {"a", "b"});
    EXPECT_FALSE(r.computed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not enough observations");
    auto enough = NumericSet({{"a", {1, 2, 4, 3, 5}}, {"b", {2, 1, 3, 5, 4}}});
    r = Correlation(*enough, {"a", "b"});
    ASSERT_TRUE(r.computed);
    // Two items: alpha and the standardized alpha, no alpha with an item removed.
    ASSERT_TRUE(r.reliability(*enough));
    EXPECT_NE(r.AlphaLine(), "ALPHA ...");
    EXPECT_NE(r.StandardizedLine(), "Standardized item alpha  ...");
    // Removing one of two items leaves a single one, for which p / (p - 1) has no value.
    EXPECT_EQ(r.RemovedAlphaText(1), "...");
    EXPECT_EQ(r.RemovedAlphaText(2), "...");
    // A variable without spread has no correlation, and its reliability cannot be computed.
    auto flat = NumericSet({{"a", {1, 2, 4, 3, 5}}, {"k", {2, 2, 2, 2, 2}}});
    r = Correlation(*flat, {"a", "k"});
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.geefcel(1, 2), "...");
    // Even the diagonal is "..." for k, while a keeps its 1: one flat variable does not spoil the
    // others' cells.
    EXPECT_EQ(r.geefcel(2, 2), "...");
    EXPECT_EQ(r.geefcel(1, 1), "1");
    EXPECT_FALSE(r.reliability(*flat));
    EXPECT_EQ(r.AlphaLine(), "ALPHA ...");
}

}  // namespace
