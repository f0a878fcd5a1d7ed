/*
 * Checks the model's numbers without looking at any picture: pin probabilities, the order and
 * counts of lattice routes, simulated balls and the placing of pins. Expected values are written
 * out, computed from factorials or taken from Boost's binomial distribution. Each test makes its
 * own board, changes the settings and calls Build, since rows and p reach the pins only through
 * it. Then it runs balls with StartBalls and DropBall, or routes with StartRoutes and the calls
 * for the next route. Simulations set the random seed first, so their results repeat.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <numeric>
#include <set>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/galton/galton.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// The picture is declared before the model because the model keeps a pointer to it: members are
// built in this order and destroyed in reverse.
struct tboard {
    canvas::tbitmap picture{400, 300};
    tgalton model{&picture};
};

// StartRoutes already makes the first route, so it is recorded before the loop. The loop asks
// `moreroutes` because NextRoute returns false for the last route too, although it did make one.
std::vector<std::string> AllRoutes(tgalton& m)
{
    m.StartRoutes();
    std::vector<std::string> routes{m.routetext};
    while (m.moreroutes) {
        m.CountNextRoute();
        routes.push_back(m.routetext);
    }
    return routes;
}

TEST(GaltonModel, FourRowsHoldTheBinomialProbabilities)
{
    tboard b;
    ASSERT_TRUE(b.model.valid);
    EXPECT_EQ(b.model.pins.size(), 15u);
    // Each route has probability 0.5^4 = 0.0625, and 1, 4, 6, 4 and 1 routes lead to the five
    // ends.
    const double expected[] = {0.0625, 0.25, 0.375, 0.25, 0.0625};
    for (int j = 0; j <= 4; ++j) {
        EXPECT_DOUBLE_EQ(double(b.model.End(j).prob), expected[j]);
        EXPECT_DOUBLE_EQ(double(b.model.End(j).routeprob), 0.0625);
    }
    // Skewed: pin j of row i holds C(i, j) p^(i-j) (1-p)^j.
    b.model.rows = 7;
    b.model.p = 0.3L;
    b.model.Build();
    // p is the chance of a step to the left, while End counts steps to the right, so the reference
    // distribution uses 0.7.
    boost::math::binomial_distribution<long double> dist(7, 0.7L);
    for (int j = 0; j <= 7; ++j)
        EXPECT_NEAR(double(b.model.End(j).prob), double(boost::math::pdf(dist, j)), 1e-15);
}

TEST(GaltonModel, MoreThanTwelveRowsAreRefusedKeepingTheOldPins)
{
    tboard b;
    b.model.rows = 12;
    b.model.Build();
    ASSERT_TRUE(b.model.valid);
    // 12 rows need 13 * 14 / 2 = 91 pins, within the limit of 100; 13 rows would need 105.
    EXPECT_EQ(b.model.pins.size(), 91u);
    b.model.rows = 13;
    b.model.Build();
    EXPECT_FALSE(b.model.valid);
    EXPECT_EQ(b.model.errortext, "Too many branches");
    EXPECT_EQ(b.model.pins.size(), 91u);
    b.model.rows = 3;
    b.model.Build();
    EXPECT_TRUE(b.model.valid);
    EXPECT_EQ(b.model.errortext, "");
}

TEST(GaltonModel, CertainLeftPutsEverythingOnTheFirstBin)
{
    tboard b;
    b.model.p = 1;
    b.model.Build();
    EXPECT_EQ(double(b.model.End(0).prob), 1.0);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(double(b.model.End(j).prob), 0.0);
    rtl::SetRandSeed(5);
    b.model.StartBalls();
    // The body is empty because DropBall does all the work and returns false once `done` has
    // reached `balls`.
    while (b.model.DropBall()) {
    }
    EXPECT_EQ(b.model.done, 100);
    EXPECT_EQ(b.model.End(0).count, 100);
    EXPECT_DOUBLE_EQ(double(b.model.LargestBinomial()), 1.0);
}

TEST(GaltonModel, RoutesComeByTheirUpStepsThenInLetterOrder)
{
    tboard b;
    b.model.lattice = true;
    b.model.rows = 3;
    b.model.Build();
    // Grouped by 0, 1, 2 and 3 steps up, and with R before U inside each group.
    const std::vector<std::string> want{"RRR", "RRU", "RUR", "URR", "RUU", "URU", "UUR", "UUU"};
    EXPECT_EQ(AllRoutes(b.model), want);
    EXPECT_EQ(b.model.done, 8);
    const int counts[] = {1, 3, 3, 1};
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(b.model.End(k).count, counts[k]) << k;
    EXPECT_EQ(b.model.Root().count, 8);
    // Exhausted: nothing changes.
    EXPECT_FALSE(b.model.NextRoute());
    EXPECT_EQ(b.model.routetext, "UUU");

    b.model.rows = 1;
    b.model.Build();
    b.model.StartRoutes();
    EXPECT_EQ(b.model.routetext, "R");
    // With one step there are two routes. The call makes the second and returns false at once,
    // because it is also the last.
    EXPECT_FALSE(b.model.NextRoute());
    EXPECT_EQ(b.model.routetext, "U");
    EXPECT_EQ(b.model.upcount, 1);
}

TEST(GaltonModel, TwelveStepsCountEveryRouteOnce)
{
    tboard b;
    b.model.lattice = true;
    b.model.rows = 12;
    b.model.Build();
    const std::vector<std::string> routes = AllRoutes(b.model);
    ASSERT_EQ(routes.size(), 4096u);
    // A set drops duplicates, so the equal size proves that no route came twice among the 2^12.
    EXPECT_EQ(std::set<std::string>(routes.begin(), routes.end()).size(), 4096u);
    for (int k = 0; k <= 12; ++k) {
        // End k is reached by k steps up.
        const int choose = int(std::lround(std::tgamma(13.0) / std::tgamma(k + 1.0) / std::tgamma(13.0 - k)));
        // Gamma(n + 1) is n!, so the expected count is 12! / (k! (12 - k)!), for example 66 for k
        // = 2. Rounding removes the floating-point error before the comparison.
        EXPECT_EQ(b.model.End(k).count, choose) << k;
    }
}

TEST(GaltonModel, ClearRouteAndCountRouteFollowTaken)
{
    tboard b;
    b.model.lattice = true;
    b.model.Build();
    b.model.StartRoutes();
    b.model.NextRoute();  // RRRU
    int marked = 0;
    // Stops at the end pin, which has no `taken`, so the number of links equals the 4 default
    // rows.
    for (tgat* pin = &b.model.Root(); pin->taken; pin = pin->taken)
        ++marked;
    EXPECT_EQ(marked, 4);
    b.model.Root().ClearRoute();
    // Looks at every pin, not just those of the route, so a mark left elsewhere would be noticed.
    for (const auto& pin : b.model.pins)
        EXPECT_EQ(pin->taken, nullptr);
}

// The board's bins follow Bin(rows, right probability): chi-square per run and the mean bin.
TEST(GaltonModel, BallsFollowTheBinomialDistribution)
{
    tboard b;
    b.model.rows = 6;
    b.model.p = 1 - 0.3L;  // right 0.3
    b.model.balls = 2000;
    b.model.Build();
    boost::math::binomial_distribution<double> dist(6, 0.3);
    double binsum = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        rtl::SetRandSeed(uint64_t(seed));
        b.model.StartBalls();
        while (b.model.DropBall()) {
        }
        double chi = 0;
        for (int k = 0; k <= 6; ++k) {
            const double e = 2000 * boost::math::pdf(dist, k);
            const double o = b.model.End(k).count;
            chi += (o - e) * (o - e) / e;
            binsum += k * o;
        }
        // Seven bins leave six degrees of freedom, for which a correct simulation exceeds 22.46
        // about once in a thousand runs.
        EXPECT_LT(chi, 22.46) << "seed " << seed;
    }
    // The mean is 6 * 0.3 = 1.8. Over 40000 balls its standard error is about 0.0056, so 0.02
    // leaves more than three of them.
    EXPECT_NEAR(binsum / (20 * 2000), 1.8, 0.02);
}

TEST(GaltonModel, LargestBinomialIsTheModeProbability)
{
    tboard b;
    for (const auto& [rows, p] : std::vector<std::pair<int, double>>{{4, 0.5}, {12, 0.3}, {7, 0.9}, {1, 0.2}, {12, 0.0}}) {
        b.model.rows = rows;
        b.model.p = p;
        b.model.Build();
        // This distribution counts steps to the left. Counting right steps would only mirror it,
        // so the largest value is the same.
        boost::math::binomial_distribution<double> dist(rows, p);
        double best = 0;
        for (int k = 0; k <= rows; ++k)
            best = std::max(best, boost::math::pdf(dist, k));
        EXPECT_NEAR(double(b.model.LargestBinomial()), best, 1e-12) << rows << " " << p;
    }
}

TEST(GaltonModel, LayoutPlacesTheTriangle)
{
    tboard b;
    b.model.availablewidth = 1200;
    b.model.availableheight = 900;
    b.model.Layout();
    EXPECT_EQ(b.model.bitmap->Width(), 1200);
    EXPECT_EQ(b.model.bitmap->Height(), 900);
    const tgat& root = b.model.Root();
    EXPECT_EQ(root.x, 1200 / 2 - b.model.cellw / 2);
    // Pin j of row i stands j cells right of the row's left end (two half cells, in whole
    // pixels), one cell height per row.
    for (int j = 0; j <= 4; ++j) {
        EXPECT_EQ(b.model.End(j).y, root.y + 4 * b.model.cellh);
        // Half a cell is rounded down before doubling: a cell width of 41 gives steps of 40.
        EXPECT_EQ(b.model.End(j).x, b.model.End(0).x + j * 2 * (b.model.cellw / 2));
    }
    // Too small: the bitmap takes what the picture needs.
    b.model.availablewidth = 50;
    b.model.availableheight = 50;
    b.model.Layout();
    EXPECT_EQ(b.model.bitmap->Width(), b.model.NeededWidth());

    // Only Layout is called after the switch: the same pins are placed anew as a lattice, with no
    // Build needed.
    b.model.lattice = true;
    b.model.availablewidth = 1200;
    b.model.availableheight = 900;
    b.model.Layout();
    // Point j of row i: i - j steps right and j up.
    const tgat& start = b.model.Root();
    EXPECT_EQ(b.model.Pin(4, 1).x, start.x + 3 * b.model.cellw);
    // One step up lowers y, as picture rows are counted downwards.
    EXPECT_EQ(b.model.Pin(4, 1).y, start.y - b.model.cellh);
}

}  // namespace
}  // namespace stats
