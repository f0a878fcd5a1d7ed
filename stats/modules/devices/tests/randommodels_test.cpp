// The random-number models without a window: the refusals and their reasons, display ranges and
// decimals, and seeded draws of every model against its closed form.
#include "stats/modules/devices/randommodels.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <functional>
#include <set>

#include "stats/app/numberlist.h"
#include "stats/formula/formulatable.h"

namespace stats {
namespace {

// Runs startparameters on a fresh model, so nothing from an earlier check can help or spoil this
// one. The model is copied out whether the input was accepted or refused; a caller that goes on to
// use it must look at the result first.
bool Check(const trandominput& in, std::string& reason, trandommodel* out = nullptr)
{
    trandommodel m;
    const bool ok = m.startparameters(in, reason);
    if (out) *out = m;
    return ok;
}

// Every row starts from a default trandominput and changes just the fields it is about, so a
// refusal can be traced to that change. Limits are tested in pairs where both sides matter: 100000
// at a time passes and 100001 does not, 10 of 1..10 without replacement passes and 11 does not.
TEST(RandomModels, RefusalsAndTheirReasons)
{
    struct tcase {
        const char* what;
        std::function<void(trandominput&)> set;
        // An empty text is not the same as nullptr: it stands for a refusal that gives no reason.
        // Both leave the reason empty, which is why the loop below tests the result and the text
        // separately.
        const char* reason;  // nullptr: accepted
    };
    const tcase cases[] = {
        {"100 001 at a time", [](trandominput& i) { i.atatime = 100001; }, "Too many draws"},
        {"100 000 at a time", [](trandominput& i) { i.atatime = 100000; }, nullptr},
        {"11 of 1..10 without replacement", [](trandominput& i) { i.model = ModelIntegersWithout; i.atatime = 11; },
         "Too few numbers in list"},
        {"10 of 1..10 without replacement", [](trandominput& i) { i.model = ModelIntegersWithout; i.atatime = 10; },
         nullptr},
        {"5 of a list of 4 without redrawal", [](trandominput& i) { i.model = ModelListWithout; i.atatime = 5; },
         "Too few numbers in list"},
        {"4 of a list of 4 without redrawal", [](trandominput& i) { i.model = ModelListWithout; i.atatime = 4; },
         nullptr},
        {"a letter in the list", [](trandominput& i) { i.model = ModelListWith; i.listlines = {"87;84;x"}; },
         "Wrong number in list"},
        {"an empty list", [](trandominput& i) { i.model = ModelListWith; i.listlines = {"", "  "}; },
         "Wrong number in list"},
        {"7 different of 1..6", [](trandominput& i) { i.model = ModelStopUntilDifferent; i.differentcount = 7; },
         "Not enough numbers"},
        {"mu abc", [](trandominput& i) { i.model = ModelNormal; i.normalmean = "abc"; }, "abc is not a valid number"},
        {"mu empty", [](trandominput& i) { i.model = ModelNormal; i.normalmean = ""; }, ""},
        {"normal s 0", [](trandominput& i) { i.model = ModelNormal; i.normalsd = "0"; }, ""},
        {"Bernoulli p 1", [](trandominput& i) { i.model = ModelBernoulli; i.bernoullip = "1"; }, ""},
        {"Bernoulli p 0", [](trandominput& i) { i.model = ModelBernoulli; i.bernoullip = "0"; }, ""},
        {"Bernoulli p 0,3", [](trandominput& i) { i.model = ModelBernoulli; i.bernoullip = "0,3"; }, nullptr},
        {"binomial p x", [](trandominput& i) { i.model = ModelBinomial; i.binomialp = "x"; }, "x is not a valid number"},
        {"triangular most likely 1", [](trandominput& i) { i.model = ModelTriangular; i.trimode = 1; }, ""},
        {"triangular most likely 4", [](trandominput& i) { i.model = ModelTriangular; i.trimode = 4; }, ""},
        {"hypergeometric n 31 of 30", [](trandominput& i) { i.model = ModelHypergeometric; i.samplesize = 31; }, ""},
        {"hypergeometric D 31 of 30", [](trandominput& i) { i.model = ModelHypergeometric; i.subgroupsize = 31; }, ""},
        {"throw until 7 of 1..6", [](trandominput& i) { i.model = ModelThrowUntil; i.throwtarget = 7; }, ""},
        {"throw until, To below From", [](trandominput& i) { i.model = ModelThrowUntil; i.throwfrom = 6; i.throwto = 1; },
         ""},
        {"uniform To = From", [](trandominput& i) { i.model = ModelUniform; i.uniformto = 0; }, ""},
        {"integers To = From", [](trandominput& i) { i.intto = 1; }, ""},
        {"Poisson lambda 0", [](trandominput& i) { i.model = ModelPoisson; i.poissonlambda = 0; }, ""},
        {"wild shot p 1.5", [](trandominput& i) { i.model = ModelWildShot; i.shotprob = "1.5"; }, ""},
        {"wild shot s2 q", [](trandominput& i) { i.model = ModelWildShot; i.shotsd2 = "q"; }, "q is not a valid number"},
    };
    for (const tcase& c : cases) {
        trandominput in;
        c.set(in);
        // The text is filled beforehand to prove that startparameters overwrites it. An accepted
        // input and a silent refusal must both clear it, or a caller would show the message of an
        // earlier check.
        std::string reason = "left over";
        const bool ok = Check(in, reason);
        EXPECT_EQ(ok, c.reason == nullptr) << c.what;
        EXPECT_EQ(reason, c.reason ? c.reason : "") << c.what;
    }
    // Each model's defaults are accepted.
    for (int32_t model = 0; model < RandomModelCount; ++model) {
        trandominput in;
        in.model = model;
        std::string reason;
        EXPECT_TRUE(Check(in, reason)) << RandomModelNames[model] << ": " << reason;
    }
}

// The same input and model pass through several steps, each building on the fields set before it,
// so the order of the blocks matters until the input is reset to its defaults.
TEST(RandomModels, RangesDecimalsAndTheList)
{
    std::string reason;
    trandominput in;
    trandommodel m;
    ASSERT_TRUE(Check(in, reason, &m));  // integers 1 .. 6
    // Whole numbers get half a unit of room on both sides: 1 - 0.5 = 0.5 and 6 + 0.5 = 6.5. Each
    // value then lies in the middle of a stretch one wide.
    EXPECT_EQ(m.lowbound, 0.5L);
    EXPECT_EQ(m.highbound, 6.5L);
    EXPECT_EQ(m.valuedecimals, 0);
    EXPECT_TRUE(m.IntegerValues());
    // SampleSize is a global of the formula code that startparameters sets along with the model.
    // It follows the number drawn at a time: 1 here, 10 after the next check.
    EXPECT_EQ(formula::SampleSize, 1);

    in.model = ModelNormal;
    in.atatime = 10;
    ASSERT_TRUE(Check(in, reason, &m));
    // With mean 0 and standard deviation 1 the range is three standard deviations to each side,
    // with no half unit added as for whole numbers.
    EXPECT_EQ(m.lowbound, -3);
    EXPECT_EQ(m.highbound, 3);
    EXPECT_EQ(m.valuedecimals, 3);
    EXPECT_FALSE(m.IntegerValues());
    EXPECT_EQ(formula::SampleSize, 10);
    in.atatimeshown = false;  // the two models that hide the spin edit draw one number
    ASSERT_TRUE(Check(in, reason, &m));
    // atatime is still 10 in the input; the hidden spin edit alone brings the model down to one
    // number.
    EXPECT_EQ(m.numbersperexperiment, 1);

    in = trandominput{};
    in.model = ModelListWith;
    ASSERT_TRUE(Check(in, reason, &m));
    ASSERT_EQ(m.listcount, 4);
    // The comparison is exact. Where long double is wider than double, reading the text by way of
    // a double would give a slightly different value and fail here.
    EXPECT_EQ(m.listvalues[2], 85.2L);
    EXPECT_EQ(m.valuedecimals, 1);
    EXPECT_FALSE(m.IntegerValues());
    EXPECT_EQ(m.lowbound, 76);
    EXPECT_EQ(m.highbound, 87);
    // Tabs, quotes, semicolons and runs of blanks separate like one blank.
    in.listlines = {" 1\t2 ;'3'  \"4\"  ", "", "5"};
    ASSERT_TRUE(Check(in, reason, &m));
    // The first line gives four numbers, the empty line none and the last line one, so 4 + 0 + 1 =
    // 5. An empty line between filled ones is no error; a list without any number is, as the
    // refusals above show.
    EXPECT_EQ(m.listcount, 5);
    EXPECT_TRUE(m.IntegerValues());
    // The model keeps the cleaned lines, not the typed ones: one blank between numbers, none at
    // the ends, and no empty lines.
    EXPECT_EQ(m.listlines, (std::vector<std::string>{"1 2 3 4", "5"}));
    // Cleaning does not judge the contents: letters come through unchanged. They are refused
    // later, when startparameters reads the words as numbers.
    EXPECT_EQ(CleanListLine(" a;\tb''c "), "a b c");
}

// Mean and variance of 10^5 seeded draws within four standard errors of the closed forms.
TEST(RandomModels, DrawsFollowTheirDistributions)
{
    struct tcase {
        const char* what;
        std::function<void(trandominput&)> set;
        double mean, variance;
    };
    // A mixture has variance p*s1^2 + (1-p)*s2^2 + p*(1-p)*(m1-m2)^2. With p = 0.5, means 0 and 2
    // and both deviations 1 that is 0.5 + 0.5 + 0.25*4 = 2, around a mean of 1.
    const double shotmean = 1, shotvar = 0.5 * 1 + 0.5 * 1 + 0.25 * 4;  // mixture of N(0,1), N(2,1)
    // Throwing until a face with chance 1/6 shows takes 6 throws on average with variance
    // (5/6)/(1/36) = 30, and waiting for it twice doubles both. Six different faces take 6/6 + 6/5
    // + 6/4 + 6/3 + 6/2 + 6/1 = 14.7 throws; the variances of the stages add up to 0 + 0.24 + 0.75
    // + 2 + 6 + 30 = 38.99. The hypergeometric variance is n*p*(1-p) times (N-n)/(N-1), for
    // 30/10/15 the factor 15/29.
    const tcase cases[] = {
        {"uniform 0..1", [](trandominput& i) { i.model = ModelUniform; }, 0.5, 1.0 / 12},
        {"integers 1..6", [](trandominput&) {}, 3.5, 35.0 / 12},
        {"Bernoulli 0.3", [](trandominput& i) { i.model = ModelBernoulli; i.bernoullip = "0.3"; }, 0.3, 0.21},
        {"binomial n 1", [](trandominput& i) { i.model = ModelBinomial; i.binomialn = 1; i.binomialp = "0.3"; }, 0.3, 0.21},
        {"binomial n 10", [](trandominput& i) { i.model = ModelBinomial; }, 5, 2.5},
        {"normal 0, 1", [](trandominput& i) { i.model = ModelNormal; }, 0, 1},
        {"Poisson 3", [](trandominput& i) { i.model = ModelPoisson; i.poissonlambda = 3; }, 3, 3},
        {"exponential mean 2", [](trandominput& i) { i.model = ModelExponential; i.exponentialmean = 2; }, 2, 4},
        {"hypergeometric 30/10/15", [](trandominput& i) { i.model = ModelHypergeometric; }, 5,
         15.0 * 10 / 30 * 20 / 30 * 15 / 29},
        // Samples above a thousand by inversion.
        {"hypergeometric 10000/3000/2000", [](trandominput& i) { i.model = ModelHypergeometric; i.popsize = 10000; i.subgroupsize = 3000; i.samplesize = 2000; },
         600, 2000 * 0.3 * 0.7 * 8000 / 9999.0},
        {"hypergeometric 5000/4990/1001", [](trandominput& i) { i.model = ModelHypergeometric; i.popsize = 5000; i.subgroupsize = 4990; i.samplesize = 1001; },
         1001 * 0.998, 1001 * 0.998 * 0.002 * 3999 / 4999.0},
        {"triangular 1/3/4", [](trandominput& i) { i.model = ModelTriangular; }, 8.0 / 3, (1 + 9 + 16 - 3 - 4 - 12) / 18.0},
        {"wild shot p 1", [](trandominput& i) { i.model = ModelWildShot; i.shotprob = "1"; }, 0, 1},
        {"wild shot p 0", [](trandominput& i) { i.model = ModelWildShot; i.shotprob = "0"; }, 2, 1},
        {"wild shot p 0.5", [](trandominput& i) { i.model = ModelWildShot; }, shotmean, shotvar},
        {"throw until 4 once", [](trandominput& i) { i.model = ModelThrowUntil; }, 6, 30},
        {"throw until 4 twice", [](trandominput& i) { i.model = ModelThrowUntil; i.throwtimes = 2; }, 12, 60},
        {"all six different", [](trandominput& i) { i.model = ModelStopUntilDifferent; i.differentcount = 6; }, 14.7,
         38.99},
    };
    constexpr int N = 100000;
    for (const tcase& c : cases) {
        // Seeding inside the loop gives each case the same stream from its start, so adding,
        // removing or moving a row does not change the outcome of the others.
        rtl::SetRandSeed(20261218);
        trandominput in;
        c.set(in);
        trandommodel m;
        std::string reason;
        ASSERT_TRUE(m.startparameters(in, reason)) << c.what;
        double sum = 0, squares = 0;
        for (int i = 0; i < N; ++i) {
            const double x = double(m.geefrandom());
            sum += x;
            squares += x * x;
        }
        // The variance is the mean of the squares less the square of the mean, with divisor N; at
        // 100000 draws the difference from N - 1 is far below the tolerance.
        const double mean = sum / N, variance = squares / N - mean * mean;
        // For the die one standard error is sqrt(35/12/100000), about 0.0054, so the mean may be
        // off by about 0.022.
        EXPECT_NEAR(mean, c.mean, 4 * std::sqrt(c.variance / N)) << c.what;
        // The variance gets a relative band of 4 percent. The exponential, with its long tail,
        // needs the room: its kurtosis of 9 makes one standard error sqrt(8/100000), about 0.9
        // percent.
        EXPECT_NEAR(variance, c.variance, 0.04 * c.variance + 1e-9) << c.what;
    }
}

TEST(RandomModels, IntegersAndTheHypergeometricPassAChiSquare)
{
    // Pearson's sum of (observed - expected)^2 / expected, turned into an upper tail probability.
    // No parameter is estimated from the draws, so one degree of freedom is lost, for the fixed
    // total. No expected count may be zero.
    auto pvalue = [](const std::vector<double>& expected, std::vector<int> observed) {
        double chi = 0;
        for (size_t k = 0; k < expected.size(); ++k) chi += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
        return 1 - boost::math::cdf(boost::math::chi_squared(double(expected.size() - 1)), chi);
    };
    constexpr int N = 100000;
    // A correct generator falls below a p-value of 0.01 about once in a hundred streams. The fixed
    // seed makes the outcome the same in each run.
    rtl::SetRandSeed(7);
    trandominput in;
    trandommodel m;
    std::string reason;
    ASSERT_TRUE(m.startparameters(in, reason));
    std::vector<int> dice(6);
    // The throws 1..6 become the places 0..5. The index is not checked, so the count relies on the
    // model staying within its range.
    for (int i = 0; i < N; ++i) ++dice[size_t(m.geefrandom() - 1)];
    EXPECT_GT(pvalue(std::vector<double>(6, N / 6.0), dice), 0.01);

    in.model = ModelHypergeometric;
    ASSERT_TRUE(m.startparameters(in, reason));
    // With 10 marked among 30 and a sample of 15, at least max(0, 15 - 20) = 0 and at most min(10,
    // 15) = 10 marked ones can be drawn.
    EXPECT_EQ(m.lowbound, 0);
    EXPECT_EQ(m.highbound, 10);
    // Binomial coefficients by way of logarithms of the gamma function, because 30! does not fit a
    // 64-bit integer. Here k stays between 0 and n, so the arguments stay positive.
    auto choose = [](int n, int k) { return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0)); };
    std::vector<int> counts(11);
    for (int i = 0; i < N; ++i) ++counts[size_t(m.geefrandom())];
    // Classes 0..1 and 9..10 are pooled with their neighbours so that every class expects enough.
    std::vector<double> expected;
    std::vector<int> observed;
    double e = 0;
    int o = 0;
    for (int k = 0; k <= 10; ++k) {
        // Expected and observed counts are gathered until a class is large enough. k = 0 expects
        // about 10 draws and is carried into k = 1, which brings the class to about 260.
        e += N * choose(10, k) * choose(20, 15 - k) / choose(30, 15);
        o += counts[size_t(k)];
        // From k = 8 on the class stays open until k = 10, so 8, 9 and 10 form one class of about
        // 2509 expected draws. That leaves eight classes: 0-1, 2, 3, 4, 5, 6, 7 and 8-10.
        if (e >= 20 && (k < 8 || k == 10)) {
            expected.push_back(e);
            observed.push_back(o);
            e = 0;
            o = 0;
        }
    }
    // A tail expecting fewer than 20 would be added to the last class, so both totals still reach
    // N. With these numbers k = 10 closes its class and nothing is left over.
    if (o || e > 0) {
        expected.back() += e;
        observed.back() += o;
    }
    EXPECT_GT(pvalue(expected, observed), 0.01);
}

TEST(RandomModels, WithoutReplacementAndTheThrowsText)
{
    rtl::SetRandSeed(3);
    trandominput in;
    in.model = ModelIntegersWithout;
    in.atatime = 10;
    trandommodel m;
    std::string reason;
    ASSERT_TRUE(m.startparameters(in, reason));
    for (int e = 0; e < 50; ++e) {
        // PrepareExperiment opens each experiment and geefvolgende(k) then gives draw k. Ten draws
        // out of ten numbers must use each number once; a repeat would leave the set short.
        m.PrepareExperiment();
        std::set<int> seen;
        for (int k = 0; k < 10; ++k) seen.insert(int(m.geefvolgende(k)));
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    in.model = ModelListWithout;
    // The 5 stands in the list twice and must come out twice. A multiset shows that drawing goes
    // by position in the list and not by value.
    in.listlines = {"5 5 6 7 8 9"};
    in.atatime = 6;
    ASSERT_TRUE(m.startparameters(in, reason));
    for (int e = 0; e < 50; ++e) {
        m.PrepareExperiment();
        std::multiset<int> seen;
        for (int k = 0; k < 6; ++k) seen.insert(int(m.geefvolgende(k)));
        EXPECT_EQ(seen, (std::multiset<int>{5, 5, 6, 7, 8, 9}));  // every list position once
    }
    // A long run of throws is kept to 200 characters and ends in "....".
    in = trandominput{};
    in.model = ModelThrowUntil;
    in.throwtimes = 200;
    ASSERT_TRUE(m.startparameters(in, reason));
    const extended throws = m.geefrandom();
    // geefrandom returns the number of throws. Waiting for the target 200 times takes at least one
    // throw for each time.
    EXPECT_GE(throws, 200);
    // The cut text is 200 characters or slightly more, followed by the four dots, so its length
    // lies between 204 and 207.
    ASSERT_GE(m.throwstext.size(), 204u);
    EXPECT_EQ(m.throwstext.substr(m.throwstext.size() - 4), "....");
    EXPECT_LT(m.throwstext.size(), 200u + 8u);
    in.throwtimes = 1;
    ASSERT_TRUE(m.startparameters(in, reason));
    m.geefrandom();
    EXPECT_EQ(m.throwstext.back(), ' ');
    // Each throw is written with a blank after it. The run stops on its target, so a text short
    // enough to stay whole ends in that 4 and its blank.
    EXPECT_EQ(m.throwstext.substr(m.throwstext.size() - 2), "4 ");
}

}  // namespace
}  // namespace stats
