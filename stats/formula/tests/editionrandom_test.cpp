// The edition's random counts and function table: Tabulon's fast draws and the Classic's counted
// ones, each from one table of cases, and the names a formula finds under either.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/tests/editionswitch.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"
#include "stats/formula/formulatable.h"

namespace stats::formula {
namespace {

using editiontest::tnamededition;

// The edition for one test, with the formula table built for it; both put back at the end.
class EditionFormula : public ::testing::Test {
protected:
    // The switch is made first, so that the table reset after it belongs to the new edition. A
    // test may call this many times: emplace destroys the switch it holds before it makes the
    // next, so switches do not pile up.
    void Use(const tnamededition& e) {
        edition_.emplace(e.edition);
        ResetFormulaNameTable();
    }
    // The switch goes first here too, then the table is reset under the edition that was put back.
    // This also runs after a failed ASSERT, so the next test does not inherit the edition.
    void TearDown() override {
        edition_.reset();
        ResetFormulaNameTable();
    }

private:
    std::optional<editiontest::teditionswitch> edition_;
};

// How many uniform numbers the draw takes from the generator: the generator's next number after
// it is the k-th number of the same seed.
int DrawsTaken(const std::function<void()>& draw, int most) {
    // Takes most + 1 numbers, so that a draw using exactly most of them is still recognised: with
    // most = 5, the number after five draws is sequence[5].
    rtl::SetRandSeed(99);
    std::vector<extended> sequence;
    for (int i = 0; i <= most; ++i) sequence.push_back(rtl::Random());
    rtl::SetRandSeed(99);
    draw();
    const extended next = rtl::Random();
    // Exact comparison works because the same seed replays the same numbers. A draw that takes
    // none leaves the first number, index 0.
    for (int i = 0; i <= most; ++i)
        if (sequence[size_t(i)] == next) return i;
    // The draw took more than most numbers; -1 equals no count a test expects.
    return -1;
}

TEST_F(EditionFormula, PoissonAndBinomialCountsAtTheirLimits) {
    const struct {
        const tnamededition& edition;
        const char* what;
        // A function and not a value, so that the draw is made after Use has switched the edition.
        std::function<extended()> draw;
        // Both bounds belong to the range; equal bounds ask for that one value in all 20 draws.
        extended lowest, highest;
    } cases[] = {
        {editiontest::Tabulon(), "Poisson(0)", [] { return RandomPoisson(0); }, 0, 0},
        {editiontest::Older(), "Poisson(0)", [] { return RandomPoisson(0); }, 0, 0},
        {editiontest::Older(), "Poisson(-2)", [] { return RandomPoisson(-2); }, 0, 0},
        {editiontest::Older(), "Poisson(100000)", [] { return RandomPoisson(100000); }, 32767, 32767},
        {editiontest::Tabulon(), "Poisson(100000)", [] { return RandomPoisson(100000); }, 98000, 102000},
        // One trial is drawn too; below one trial and above 32768 nothing is.
        {editiontest::Older(), "Binomial(1, 0.5)", [] { return RandomBinomial(1, 0.5L); }, 0, 1},
        {editiontest::Older(), "Binomial(1.4, 1)", [] { return RandomBinomial(1.4L, 1); }, 1, 1},
        {editiontest::Older(), "Binomial(0.9, 1)", [] { return RandomBinomial(0.9L, 1); }, 0, 0},
        {editiontest::Older(), "Binomial(2.5, 1)", [] { return RandomBinomial(2.5L, 1); }, 2, 2},
        {editiontest::Tabulon(), "Binomial(2.5, 1)", [] { return RandomBinomial(2.5L, 1); }, 2, 2},
        {editiontest::Older(), "Binomial(32768, 1)", [] { return RandomBinomial(32768, 1); }, 32768, 32768},
        {editiontest::Older(), "Binomial(32769, 1)", [] { return RandomBinomial(32769, 1); }, 0, 0},
        {editiontest::Tabulon(), "Binomial(32769, 1)", [] { return RandomBinomial(32769, 1); }, 32769, 32769},
        {editiontest::Older(), "Binomial(50, 0)", [] { return RandomBinomial(50, 0); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition.name << " " << c.what);
        Use(c.edition);
        for (int k = 0; k < 20; ++k) {
            const extended v = c.draw();
            EXPECT_GE(v, c.lowest);
            EXPECT_LE(v, c.highest);
        }
    }
    // A single trial gives both outcomes.
    Use(editiontest::Older());
    // The fixed seed makes the count repeatable. Of 1000 even trials 500 ones are expected with a
    // deviation of about 16, so the bounds lie over six deviations away.
    rtl::SetRandSeed(5);
    int ones = 0;
    for (int k = 0; k < 1000; ++k) ones += int(RandomBinomial(1, 0.5L));
    EXPECT_GT(ones, 400);
    EXPECT_LT(ones, 600);
}

TEST_F(EditionFormula, TheCountedDrawsTakeOneNumberPerTrialOrWaitingTime) {
    Use(editiontest::Older());
    // The limit of 1100 must lie above the 1000 numbers expected, or DrawsTaken would answer -1.
    EXPECT_EQ(DrawsTaken([] { RandomBinomial(1000, 0.01L); }, 1100), 1000);
    EXPECT_EQ(DrawsTaken([] { RandomBinomial(1, 0.3L); }, 5), 1);
    EXPECT_EQ(DrawsTaken([] { RandomBinomial(32769, 0.3L); }, 5), 0);
    EXPECT_EQ(DrawsTaken([] { RandomPoisson(0); }, 5), 0);
    extended count = -1;
    const int taken = DrawsTaken([&] { count = RandomPoisson(3); }, 100);
    // A count of k costs k + 1 numbers, the last being the waiting time that passes the end: a
    // result of 2 takes 3.
    EXPECT_EQ(taken, int(count) + 1);
    // The count stops at 32767, which makes 32768 numbers; the limit of 33000 leaves room to see a
    // draw that goes on.
    EXPECT_EQ(DrawsTaken([] { RandomPoisson(100000); }, 33000), 32768);
    // Tabulon's large binomial goes another way.
    Use(editiontest::Tabulon());
    EXPECT_NE(DrawsTaken([] { RandomBinomial(1000, 0.01L); }, 1100), 1000);
}

// Pearson's statistic of the observed counts against the expected ones, classes of fewer than
// five expected merged into their neighbour below; true when below the 1 % critical value.
bool Fits(const std::vector<double>& observed, const std::vector<double>& expected) {
    std::vector<double> o, e;
    for (size_t k = 0; k < observed.size(); ++k) {
        // A class also joins the one below while that one is still under five. Expected counts 2,
        // 4, 10, 3 become 6 and 13: 4 joins 2, 10 starts a class, and 3 joins 10.
        if (!e.empty() && (expected[k] < 5 || e.back() < 5)) {
            o.back() += observed[k];
            e.back() += expected[k];
        } else {
            o.push_back(observed[k]);
            e.push_back(expected[k]);
        }
    }
    double x2 = 0;
    for (size_t k = 0; k < o.size(); ++k) x2 += (o[k] - e[k]) * (o[k] - e[k]) / e[k];
    // No parameter was estimated from the counts, so the degrees of freedom are the merged classes
    // less one.
    const double critical = boost::math::quantile(boost::math::chi_squared(double(o.size() - 1)), 0.99);
    EXPECT_LT(x2, critical);
    return x2 < critical;
}

TEST_F(EditionFormula, CountedDrawsFollowTheirDistributions) {
    Use(editiontest::Older());
    rtl::SetRandSeed(2024);
    const int n = 100000;
    // The last Poisson class holds 39 and more, so a draw of 45 is counted there. Ten trials have
    // eleven outcomes, 0 to 10.
    std::vector<double> poisson(40, 0), binomial(11, 0);
    for (int i = 0; i < n; ++i) {
        const int k = int(RandomPoisson(3));
        ASSERT_GE(k, 0);
        ++poisson[size_t(std::min(k, 39))];
        ++binomial[size_t(RandomBinomial(10, 0.3L))];
    }
    std::vector<double> ep, eb;
    const boost::math::poisson_distribution<double> p(3);
    // The last class gets the chance of more than 38, to match the counts gathered there; the
    // expected counts then add up to n.
    for (int k = 0; k < 40; ++k) ep.push_back(n * (k < 39 ? boost::math::pdf(p, k) : boost::math::cdf(boost::math::complement(p, 38))));
    const boost::math::binomial_distribution<double> b(10, 0.3);
    for (int k = 0; k <= 10; ++k) eb.push_back(n * boost::math::pdf(b, k));
    EXPECT_TRUE(Fits(poisson, ep));
    EXPECT_TRUE(Fits(binomial, eb));
}

TEST_F(EditionFormula, TheFunctionTableOfEachEdition) {
    const struct {
        const tnamededition& edition;
        bool binomial;
        const char* randomname;
    } cases[] = {{editiontest::Tabulon(), true, "Random"}, {editiontest::Older(), false, "random"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition.name);
        Use(c.edition);
        const TFunDesc* d = nullptr;
        EXPECT_EQ(FormulaNameTable.Vind("Binomial", d), c.binomial);
        // d is read after a hit only.
        if (c.binomial) {
            EXPECT_EQ(d->Code, op::Binomial);
        }
        // The search ignores case and takes a name that begins the text, so RANDOM(6) finds the
        // entry too, while its Name keeps the edition's own spelling.
        for (const char* name : {"Random", "random", "RANDOM(6)"}) {
            ASSERT_TRUE(FormulaNameTable.Vind(name, d)) << name;
            EXPECT_EQ(d->Code, op::Random);
            EXPECT_EQ(d->Name, c.randomname);
        }
        EXPECT_EQ(FormulaNameTable.Count(), int(BaseFunctionRows().size()) - (c.binomial ? 0 : 1));
    }
}

TEST_F(EditionFormula, ABinomialInACodeStringStillRunsUnderTheClassic) {
    Use(editiontest::Tabulon());
    TCodeString code;
    TConstantTable constants{};
    int32_t count = 0;
    TFormulaError error;
    ASSERT_TRUE(CompileFormula("Binomial(2.5; 1) + Poisson(0)", code, count, nullptr, error, constants));
    // The name is looked up while compiling; the code string then holds the operation itself, so
    // it runs under an edition whose table lacks the name.
    Use(editiontest::Older());
    bool ok = false;
    // The trials 2.5 are cut to 2 and both succeed, and Poisson(0) adds 0.
    EXPECT_EQ(EvaluateCode(code, constants, ok, nullptr, nullptr, 1), 2);
    EXPECT_TRUE(ok);
    ASSERT_TRUE(CompileFormula("random(0)", code, count, nullptr, error, constants)) << error.message;
    const extended u = EvaluateCode(code, constants, ok, nullptr, nullptr, 1);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(u >= 0 && u < 1);
}

}  // namespace
}  // namespace stats::formula
