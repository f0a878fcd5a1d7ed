// The plain rules of the discrete and two-sided pages: the mass a shape puts between two class
// positions, and the critical boundaries and the verdict read from an expected-loss table.
#include <gtest/gtest.h>

#include <vector>

#include "stats/app/globals.h"
#include "stats/modules/bayes/decisionpage.h"
#include "stats/modules/bayes/discretepage.h"
#include "stats/numerics/gammanormal.h"

namespace stats {
namespace {

TEST(DiscreteShapes, MassBetweenClassPositions) {
    tbayesclasses w;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) w[k] = 1;
    w[160] = 4;
    struct tcase {
        double upper, lower, mass;
    } cases[] = {
        {10.75, 10.25, 0.5},   // within one class
        {12.5, 10.5, 2},       // half, one whole, half
        {-79, -200, 1},        // below the first class: cut at -80
        {-81, -90, 0},         // wholly below
        {170, 159.5, 0.5 + 4}, // above the last class: cut at 161
        {170, 161, 0},         // wholly above
    };
    for (const tcase& c : cases) EXPECT_NEAR(double(MassBetween(w, c.upper, c.lower)), c.mass, 1e-15) << c.upper;
}

// An expected-loss table falling from the middle towards both ends: -loss(j) = (j - 100)^2 / k.
std::vector<extended> Table(double left, double right) {
    std::vector<extended> vv(204, 0);
    for (int j = 0; j <= 200; ++j) vv[size_t(j)] = -(j - 100) * (j - 100) / (j < 100 ? left : right) - 1;
    return vv;
}

TEST(TwoSidedDecision, BoundariesAndVerdict) {
    const extended se = 0.1L / 2.449489742783178L;
    // Crossing -C = -5 at j = 100 -/+ 20 (left) and 100 + 40 (right).
    const tboundaries b = CriticalBoundaries(Table(100, 400), 5, se);
    ASSERT_FALSE(b.closingcheaper);
    EXPECT_NEAR(double(b.grenslinks), -0.3 + 0.003 * 80, 1e-12);
    EXPECT_NEAR(double(b.grensrechts), -0.3 + 0.003 * 140, 1e-12);
    EXPECT_NEAR(double(b.alfalinks), double(1 - NormalUpperTail(b.grenslinks / se)), 1e-15);
    EXPECT_NEAR(double(b.alfarechts), double(NormalUpperTail(b.grensrechts / se)), 1e-15);
    struct tverdict {
        double x;
        const char* text;
    } verdicts[] = {{-0.07, "The null hypothesis is rejected."},
                    {0.0, "The null hypothesis is not rejected."},
                    {0.13, "The null hypothesis is rejected."}};
    for (const tverdict& v : verdicts) EXPECT_EQ(Verdict(b, v.x), v.text) << v.x;
    // The right side never reaches -C: only the left boundary; that side keeps "not rejected".
    const tboundaries one = CriticalBoundaries(Table(100, 1e6), 5, se);
    EXPECT_NE(one.grenslinks, MissingReal);
    EXPECT_EQ(one.grensrechts, MissingReal);
    EXPECT_EQ(one.alfarechts, MissingReal);
    EXPECT_EQ(Verdict(one, 0.29), "The null hypothesis is not rejected.");
    EXPECT_EQ(Verdict(one, -0.1), "The null hypothesis is rejected.");
    // Closing cheaper already at x = 0: nothing defined, every mean rejects.
    const tboundaries closing = CriticalBoundaries(Table(100, 400), 0.5, se);
    EXPECT_TRUE(closing.closingcheaper);
    EXPECT_EQ(closing.grenslinks, MissingReal);
    EXPECT_EQ(closing.grensrechts, MissingReal);
    EXPECT_EQ(Verdict(closing, 0), "The null hypothesis is rejected.");
}

}  // namespace
}  // namespace stats
