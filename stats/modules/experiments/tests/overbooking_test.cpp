// The overbooking model: the normal distribution function against Boost.Math, the expected loss
// in its degenerate and its default case, seeded flights and the grid read from the settings.
#include "stats/modules/experiments/overbooking.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/overbookingdraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

TEST(Overbooking, P1FollowsTheNormalDistribution) {
    const boost::math::normal_distribution<double> normal;
    // The tolerance is absolute, so it says little about the far tails: at z = -8 the true value
    // is about 6e-16, and a plain 0 would pass.
    for (double z = -8; z <= 8; z += 0.01)
        EXPECT_NEAR(double(P1(z)), boost::math::cdf(normal, z), 7.5e-8) << z;
    // Far negative arguments give exactly 0, where the true power is about 1.6e-18.
    EXPECT_EQ(expo(-41), 0);
    EXPECT_NEAR(double(expo(1)), 2.718281828459045, 1e-15);
}

TEST(Overbooking, WithEveryoneShowingUpTheLossIsTheOverbookingsCompensated) {
    // With a no-show chance of 0 nobody stays away, so each of the x extra bookings is refused at
    // 800 and no seat is left empty.
    for (int x : {0, 3, 10}) EXPECT_NEAR(double(cost(800, 500, 100, 0, x)), 800.0 * x, 1e-9) << x;
    rtl::SetRandSeed(1);
    tnoshowsimulation s;
    s.settings.d = 0;
    s.settings.x = 7;
    s.Start();
    for (int i = 0; i < 20; ++i) s.volgendestap();
    // 100 seats and 7 overbookings make 107 passengers on every flight. Over 20 flights that is
    // 140 refused, at 7 * 800 = 5600 a flight.
    for (int32_t shows : s.shows) EXPECT_EQ(shows, 107);
    EXPECT_EQ(s.totalrefused, 140);
    EXPECT_EQ(s.totalempty, 0);
    EXPECT_EQ(s.CellText(3, 1), "7");
    EXPECT_EQ(s.CellText(4, 1), "5600");
}

TEST(Overbooking, TheDefaultsLoseLeastNearTwentyThreeOverbookings) {
    const tnoshowsettings s;
    int best = 0;
    for (int x = 1; x <= 50; ++x)
        if (cost(s.a, s.b, s.S, s.d, x) < cost(s.a, s.b, s.S, s.d, best)) best = x;
    EXPECT_NEAR(best, 23, 2);
    // Without overbooking about 20 seats stay empty at 500 each, so the loss is near 10000.
    EXPECT_NEAR(double(cost(s.a, s.b, s.S, s.d, 0)), 20 * 500, 200);

    canvas::tbitmap b(600, 400);
    const tlossgraph g = tekengrafiek(s, b.Canvas(), 600, 400);
    EXPECT_GE(g.xmaximum, 50);
    EXPECT_GT(g.ymaximum, cost(s.a, s.b, s.S, s.d, 0));
    // The curve is drawn in the plot area: its lowest point is near the right third.
    const QImage img = b.Image();
    // Image rows count downward, so the curve's lowest point, the smallest loss, has the largest
    // y.
    int lowest = -1, lowx = 0;
    for (int x = g.left + 2; x < g.right - 2; ++x)
        for (int y = g.bottom - 2; y > g.top + 40; --y)
            if (img.pixelColor(x, y) == Qt::black) {
                // The strict comparison keeps the leftmost column when the flat bottom of the
                // curve covers several at the same height.
                if (y > lowest) {
                    lowest = y;
                    lowx = x;
                }
                break;
            }
    // The pixel column is turned back into a number of overbookings, on a scale from 0 at the left
    // edge to xmaximum at the right.
    const double xat = double(lowx - g.left) / (g.right - g.left) * double(g.xmaximum);
    EXPECT_NEAR(xat, 23, 4);
}

TEST(Overbooking, DefaultFlightsAreNeverOverbookedAndTheGridShowsTheLatest) {
    rtl::SetRandSeed(5);
    tnoshowsimulation s;
    s.Start();
    for (int i = 0; i < 250; ++i) s.volgendestap();
    EXPECT_EQ(s.totalrefused, 0);
    EXPECT_EQ(s.ResultCaption(), "Result of 250 simulations");
    EXPECT_NEAR(std::stod(s.AverageLoss()), 20 * 500, 600);
    // The grid has 199 rows of flights and shows the latest ones, so after 250 flights row 1 holds
    // number 250 - 198 = 52.
    EXPECT_EQ(s.CellText(0, 1), "52");
    EXPECT_EQ(s.CellText(0, 199), "250");
    // The loss column follows the revenue set now.
    const std::string before = s.CellText(4, 199);
    s.settings.b = 1000;
    const int empty = std::stoi(s.CellText(2, 199));
    EXPECT_EQ(s.CellText(4, 199), std::to_string(empty * 1000));
    // With no empty seat the loss is 0 at either revenue, so the texts differ only when there is
    // one.
    if (empty > 0) {
        EXPECT_NE(s.CellText(4, 199), before);
    }
    tnoshowsimulation fresh;
    EXPECT_EQ(fresh.ResultCaption(), "Result");
    // Before the first flight there is nothing to divide by, so the average is an empty text.
    EXPECT_EQ(fresh.AverageLoss(), "");
}

}  // namespace
}  // namespace stats
