// The series of compiled formulas held against their closed-form coefficients, the rules of the
// series operations at their edges, and the formulas and codes that have no series.
#include "graphing/modules/calculus/taylor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"

namespace graphing {
namespace taylor_test {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double E = 2.71828182845904523536028747135266250L;

std::unique_ptr<tfunctie> Formula(const std::string& text) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    CompileForAxes(*f, *axes, false);
    EXPECT_FALSE(f->code.empty()) << text;
    return f;
}

taylorpolynoom Series(const std::string& text, long double x0) { return TaylorEvaluate(Formula(text).get(), x0); }

// A formula of hand-made code over the constants 1 .. n.
std::unique_ptr<tfunctie> Code(std::vector<int> bytes, std::vector<long double> constants = {}) {
    auto f = std::make_unique<tfunctie>();
    for (int b : bytes) f->code.push_back(char(b));
    f->constants.assign(1, 0);
    for (long double c : constants) f->constants.push_back(c);
    f->constcount = int(constants.size());
    return f;
}

void ExpectNear(long double got, long double want, const std::string& what, double tolerance = 1e-12) {
    EXPECT_NEAR(double(got), double(want), tolerance * std::max(1.0, std::fabs(double(want)))) << what;
}

long double Binomial(long double r, int k) {
    long double c = 1;
    for (int j = 0; j < k; ++j) c *= (r - j) / (j + 1);
    return c;
}

TEST(TaylorSeries, MatchesClosedFormCoefficients) {
    const std::vector<long double> euler = {1, 1, 5, 61, 1385, 50521, 2702765, 199360981};  // |E_2m|
    const std::vector<long double> bernoulli = {1.0L / 6, -1.0L / 30, 1.0L / 42, -1.0L / 30, 5.0L / 66,
                                                -691.0L / 2730, 7.0L / 6};  // B_2 .. B_14
    struct tcase {
        const char* text;
        long double x0;
        int n;         // the coefficients known
        int checked;   // those held against the closed form
        std::function<long double(int)> a;
        double tolerance = 1e-12;
    };
    const auto f = [](int k) { return factorialTable[size_t(k)]; };
    const tcase cases[] = {
        {"sin(x)", 0, 33, 33, [&](int k) { return k % 2 ? (k % 4 == 1 ? 1 : -1) / f(k) : 0; }},
        {"cos(x)", 0.7L, 33, 33,
         [&](int k) {
             const long double d[4] = {std::cos(0.7L), -std::sin(0.7L), -std::cos(0.7L), std::sin(0.7L)};
             return d[k % 4] / f(k);
         }},
        {"exp(x)", 1, 33, 33, [&](int k) { return E / f(k); }},
        // e^x is compiled as exp(x ln e): every derivative is e as well.
        {"e^x", 1, 32, 32, [&](int k) { return E / f(k); }},
        {"ln(x)", 1, 32, 32, [](int k) { return k == 0 ? 0.0L : (k % 2 ? 1.0L : -1.0L) / k; }},
        {"sqrt(x)", 4, 33, 33, [](int k) { return Binomial(0.5L, k) * std::pow(4.0L, 0.5L - k); }},
        {"x^(1/2)", 4, 32, 32, [](int k) { return Binomial(0.5L, k) * std::pow(4.0L, 0.5L - k); }},
        {"x^(1/3)", -8, 32, 20, [](int k) { return -Binomial(1.0L / 3, k) * std::pow(8.0L, 1.0L / 3 - k) * (k % 2 ? -1 : 1); }},
        {"arcsin(x)", 0, 32, 32,
         [&](int k) {
             if (k % 2 == 0) return 0.0L;
             const int m = (k - 1) / 2;
             return f(2 * m) / (std::pow(4.0L, m) * f(m) * f(m) * (2 * m + 1));
         }},
        {"arctan(x)", 0, 32, 32, [](int k) { return k % 2 ? ((k / 2) % 2 ? -1.0L : 1.0L) / k : 0.0L; }},
        {"sinh(x)", 0, 33, 33, [&](int k) { return k % 2 ? 1 / f(k) : 0; }},
        {"cosh(x)", 0, 33, 33, [&](int k) { return k % 2 ? 0 : 1 / f(k); }},
        {"sec(x)", 0, 33, 15, [&](int k) { return k % 2 ? 0 : euler[size_t(k / 2)] / f(k); }},
        {"tan(x)", 0, 33, 14,
         [&](int k) {
             if (k % 2 == 0) return 0.0L;
             const int m = (k + 1) / 2;
             const long double p = std::pow(4.0L, m);
             return ((m - 1) % 2 ? -1 : 1) * p * (p - 1) * bernoulli[size_t(m - 1)] / f(2 * m);
         }},
        // The common factor x cancels.
        {"sin(x)/x", 0, 32, 32, [&](int k) { return k % 2 ? 0 : (k % 4 == 0 ? 1 : -1) / f(k + 1); }},
        {"x^x", 1, 32, 4, [](int k) { return std::vector<long double>{1, 1, 1, 0.5L}[size_t(k)]; }},
        {"x^2", 3, 33, 6, [](int k) { return std::vector<long double>{9, 6, 1, 0, 0, 0}[size_t(k)]; }},
        {"x^(-1)", 2, 33, 33, [](int k) { return (k % 2 ? -1 : 1) / std::pow(2.0L, k + 1); }},
        {"x^0", 5, 33, 33, [](int k) { return k == 0 ? 1.0L : 0.0L; }},
        {"abs(x)", -2, 33, 33, [](int k) { return k == 0 ? 2.0L : k == 1 ? -1.0L : 0.0L; }},
        {"exp(x)", -25, 33, 33, [](int) { return 0.0L; }},
        {"int(x)", 2.5L, 33, 33, [](int k) { return k == 0 ? 2.0L : 0.0L; }},
        // Through the engine's logarithm of the gamma function.
        {"fac(x)", 3, 33, 33, [](int k) { return k == 0 ? 6.0L : 0.0L; }, 1e-9},
        {"min(x;1-x)", 0.2L, 33, 33, [](int k) { return k == 0 ? 0.2L : k == 1 ? 1.0L : 0.0L; }},
        // A tie gives the first argument.
        {"min(x;1-x)", 0.5L, 33, 33, [](int k) { return k == 0 ? 0.5L : k == 1 ? 1.0L : 0.0L; }},
        {"max(x;1-x)", 0.2L, 33, 33, [](int k) { return k == 0 ? 0.8L : k == 1 ? -1.0L : 0.0L; }},
        // The outer series is as long as the inner one: no unknown order is shown as 0.
        {"exp(sin(x)/x)", 0, 32, 3, [](int k) { return std::vector<long double>{E, 0, -E / 6}[size_t(k)]; }},
    };
    for (const tcase& c : cases) {
        const std::string what = std::string(c.text) + " about " + std::to_string(double(c.x0));
        const taylorpolynoom s = Series(c.text, c.x0);
        ASSERT_EQ(s.size(), c.n) << what;
        for (int k = 0; k < c.checked; ++k) ExpectNear(s[k], c.a(k), what + ", order " + std::to_string(k), c.tolerance);
    }
}

TEST(TaylorSeries, DerivativesAreFactorialTimesCoefficient) {
    const taylorpolynoom s = Series("exp(x)", 1);
    for (int k = 0; k < s.size(); ++k) ExpectNear(s[k] * factorialTable[size_t(k)], E, "order " + std::to_string(k));
    EXPECT_EQ(factorialTable[5], 120);
    EXPECT_EQ(inverseFactorialTable[3] * 6, 1);
}

TEST(TaylorSeries, UndefinedWhereTheFormulaHasNoSeries) {
    const std::pair<const char*, long double> cases[] = {
        {"1/x", 0},      {"ln(x)", 0},         {"ln(x)", -1},   {"sqrt(x)", 0},   {"exp(x)", 25},
        {"arcsin(x)", 0.999L}, {"arccos(x)", 1}, {"abs(x)", 0}, {"int(x)", 3},    {"x^(1/2)", 0},
        {"x^(1/2)", -4}, {"sgn(x)", 0},        {"cot(x)", 0},   {"log(x)", -2},
    };
    for (auto [text, x0] : cases) EXPECT_FALSE(Series(text, x0).defined()) << text << " about " << double(x0);
    EXPECT_FALSE(TaylorEvaluate(nullptr, 0).defined());
    EXPECT_FALSE(TaylorEvaluate(std::make_unique<tfunctie>().get(), 0).defined()) << "no code";
}

TEST(TaylorSeries, CodesWithoutARuleAndAFullStackAreUndefined) {
    // Another graph (32), a table look-up (64), a condition's jump (170, whose operand byte 131
    // must not be read as a division), the logarithm with a base and the n-th root.
    const std::vector<std::vector<int>> codes = {
        {100, 32}, {100, 64}, {100, 1, 170, 131, 100, 171, 2, 1}, {1, 100, 190}, {1, 100, 201}, {100, 153}, {103},
    };
    for (const auto& c : codes) EXPECT_FALSE(TaylorEvaluate(Code(c, {2}).get(), 1.5L).defined()) << c.size();
    // 25 places hold; the 26th does not.
    for (int places : {25, 26}) {
        std::vector<int> c(size_t(places), 100);
        c.insert(c.end(), size_t(places - 1), 129);
        const taylorpolynoom s = TaylorEvaluate(Code(c).get(), 2);
        EXPECT_EQ(s.defined(), places == 25);
        if (s.defined()) {
            EXPECT_EQ(s[0], 50);
        }
    }
    EXPECT_FALSE(TaylorEvaluate(Code({129}).get(), 1).defined()) << "an operand missing";
}

TEST(TaylorSeries, AnyByteCodeGivesASeriesOrNoneWithoutReadingOutside) {
    // Codes of every kind, operands missing or too many, constants beyond the table.
    std::mt19937 random(146);
    std::uniform_int_distribution<int> length(1, 40), byte(1, 210);
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> c(size_t(length(random)));
        for (int& b : c) b = random() % 3 == 0 ? 100 : byte(random);
        const taylorpolynoom s = TaylorEvaluate(Code(c, {0.5L, -2, 3}).get(), 0.25L);
        for (int k = 0; k < s.size(); ++k) ASSERT_TRUE(std::isfinite(s[k]));
    }
}

TEST(TaylorSeries, PowersByTheRoundedExponentAndWithoutHanging) {
    // Code 132: only the constant term of the exponent counts, rounded half to even.
    const taylorpolynoom cube = TaylorEvaluate(Code({100, 1, 132}, {2.5L}).get(), 2);
    ASSERT_TRUE(cube.defined());
    EXPECT_EQ(cube[0], 4);
    const taylorpolynoom inverse = TaylorEvaluate(Code({100, 1, 132}, {-2}).get(), 1);
    ASSERT_TRUE(inverse.defined());
    ExpectNear(inverse[1], -2, "1/x^2");
    ExpectNear(inverse[2], 3, "1/x^2");
    // A huge exponent takes a few dozen products: overflow about 1, zeros about 0.5.
    EXPECT_FALSE(TaylorEvaluate(Code({100, 1, 132}, {2147483647}).get(), 1).defined());
    const taylorpolynoom tiny = TaylorEvaluate(Code({100, 1, 132}, {2147483647}).get(), 0.5L);
    ASSERT_TRUE(tiny.defined());
    EXPECT_EQ(tiny[0], 0);
    EXPECT_FALSE(TaylorEvaluate(Code({100, 1, 132}, {4294967296.0L}).get(), 1).defined()) << "beyond 32 bits";
    // Binary powers give the coefficients of repeated products.
    taylorpolynoom x = taylorpolynoom::Constant(1.5L);
    x[1] = 1;
    taylorpolynoom repeated = x;
    for (int i = 1; i < 13; ++i) repeated = TaylorMultiply(repeated, x);
    const taylorpolynoom fast = TaylorIntPower(x, 13);
    for (int k = 0; k < 33; ++k) ExpectNear(fast[k], repeated[k], "order " + std::to_string(k));
}

TEST(TaylorSeries, OperationsKeepTheirLengthsAndBounds) {
    taylorpolynoom a = taylorpolynoom::Constant(2);
    a[1] = 3;
    EXPECT_EQ(TaylorDerivative(a).size(), 32);
    EXPECT_EQ(TaylorDerivative(a)[0], 3);
    EXPECT_EQ(TaylorIntegral(a).size(), 33);
    EXPECT_EQ(TaylorIntegral(a)[2], 1.5L);
    EXPECT_EQ(TaylorAdd(a, TaylorZero(5)).size(), 5);
    EXPECT_EQ(TaylorNegate(a)[1], -3);
    // A product reaching 1e100 is undefined; a reciprocal is cut before its first huge coefficient.
    taylorpolynoom big = taylorpolynoom::Constant(1e60L);
    EXPECT_FALSE(TaylorMultiply(big, big).defined());
    taylorpolynoom steep = taylorpolynoom::Constant(1e-20L);
    steep[1] = 1;
    const taylorpolynoom r = TaylorReciprocal(steep);
    ASSERT_TRUE(r.defined());
    EXPECT_LT(r.size(), 33);
    EXPECT_GT(r.size(), 1);
    EXPECT_FALSE(TaylorReciprocal(TaylorZero(33)).defined());
    // Both zero to order 2: the quotient loses two orders.
    taylorpolynoom p = TaylorZero(33), q = TaylorZero(33);
    p[2] = 4;
    q[2] = 2;
    q[3] = 1;
    const taylorpolynoom d = TaylorDivide(p, q);
    ASSERT_EQ(d.size(), 31);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], -1);
    EXPECT_FALSE(TaylorDivide(TaylorZero(33), TaylorZero(33)).defined());
}

}  // namespace taylor_test
}  // namespace graphing
