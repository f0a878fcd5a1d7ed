// The fast-food shop: who serves whom (the lowest free assistant for a newcomer, the one free
// longest for the queue), the expected wait and the walk-on rule at its edges, the totals of a
// step, and long seeded runs against the M/D/1 queue's mean wait and the staff's utilisation.
#include "stats/modules/experiments/snackshop.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

tsnackshop Shop(int perfive, int service, int staff) {
    tsnackshop s;
    s.perfive = perfive;
    s.service = service;
    s.staff = staff;
    s.Start();
    return s;
}

// Arrivals at the given times, then none.
void Arrive(tsnackshop& s, rtl::extended a) {
    s.nextarrival = a;
    s.lambda = 1e-30L;  // the next gap is far beyond any test
}

TEST(SnackShop, ANewcomerTakesTheLowestFreeAssistantAndTheQueueTheOneFreeLongest) {
    tsnackshop s = Shop(3, 5, 3);
    s.assistants[1].free = false;
    s.assistants[1].second = 100;
    s.assistants[2].second = 4;  // free since 4
    s.assistants[3].second = 2;  // free since 2, the longest
    Arrive(s, 5);
    s.speelsimulatie(6);
    EXPECT_FALSE(s.assistants[2].free) << "the lowest-numbered free assistant serves a newcomer";
    EXPECT_TRUE(s.assistants[3].free);
    EXPECT_DOUBLE_EQ(double(s.idle), 1.0);  // 5 - 4

    tsnackshop q = Shop(3, 5, 3);
    q.assistants[1] = {false, 0, 10};
    q.assistants[2] = {false, 0, 8};
    q.assistants[3] = {false, 0, 9};
    q.queue = {{1}, {2}};
    q.verwerktot(11);
    // Both free at 8 and 9 take the queue (2 at 8, 3 at 9); 1 ends at 10 and stays free.
    EXPECT_TRUE(q.queue.empty());
    EXPECT_DOUBLE_EQ(double(q.assistants[2].start), 8.0);
    EXPECT_DOUBLE_EQ(double(q.assistants[3].start), 9.0);
    EXPECT_TRUE(q.assistants[1].free);
    EXPECT_EQ(q.served, 3);
    EXPECT_DOUBLE_EQ(double(q.waited), (8 - 1) + (9 - 2));
    EXPECT_DOUBLE_EQ(double(q.work), 10 + 8 + 9);
}

TEST(SnackShop, AQueuedCustomerNotYetArrivedWaitsForHisTime) {
    tsnackshop s = Shop(3, 2, 1);
    s.assistants[1].second = 1;  // free since 1
    s.queue = {{3}};
    s.verwerktot(2);
    EXPECT_EQ(s.queue.size(), 1u);
    s.verwerktot(4);
    EXPECT_TRUE(s.queue.empty());
    EXPECT_DOUBLE_EQ(double(s.assistants[1].start), 3.0);
    EXPECT_DOUBLE_EQ(double(s.idle), 2.0);
    EXPECT_DOUBLE_EQ(double(s.waited), 0.0);
}

TEST(SnackShop, TheExpectedWaitDecidesWhoWalksOn) {
    // Service 1, empty queue, every assistant busy: round(0.5) = 0 and pct[0] = 0, so he joins.
    tsnackshop s = Shop(3, 1, 2);
    s.assistants[1] = {false, 0, 50};
    s.assistants[2] = {false, 0, 50};
    EXPECT_EQ(s.ExpectedWait(), 0);
    Arrive(s, 0.5L);
    s.speelsimulatie(1);
    EXPECT_EQ(s.queue.size(), 1u);
    EXPECT_EQ(s.walked, 0);

    // Above 20 minutes nobody walks on, whatever the table says.
    tsnackshop l = Shop(3, 10, 1);
    l.pct.fill(1000);
    l.pct[0] = 0;
    l.assistants[1] = {false, 0, 1e9L};
    l.queue.assign(5, twachtrec{0});
    EXPECT_EQ(l.ExpectedWait(), 55);
    for (int i = 0; i < 50; ++i) {
        Arrive(l, 1 + i * 0.01L);
        l.speelsimulatie(1 + i * 0.01L);
    }
    EXPECT_EQ(l.walked, 0);
    EXPECT_EQ(l.queue.size(), 55u);

    // At 20 minutes with 100 % everyone walks on.
    tsnackshop w = Shop(3, 8, 1);
    w.pct[20] = 100;
    w.assistants[1] = {false, 0, 1e9L};
    w.queue.assign(2, twachtrec{0});  // 2 * 8 + 4 = 20
    Arrive(w, 1);
    w.speelsimulatie(1);
    EXPECT_EQ(w.walked, 1);
    EXPECT_EQ(w.queue.size(), 2u);
}

TEST(SnackShop, TheFirstStepShowsMinuteOneAndTheTotals) {
    rtl::SetRandSeed(160);
    tsnackshop s = Shop(3, 5, 2);
    EXPECT_GT(s.nextarrival, 0);
    EXPECT_EQ(s.AverageText(), "");
    s.lambda = 1e-30L;
    s.nextarrival = 1e30L;
    s.volgendestap();
    EXPECT_EQ(s.m, 1);
    EXPECT_EQ(s.LengthText(), "1 minutes");
    EXPECT_EQ(s.AverageText(), "") << "no service has begun";
    EXPECT_DOUBLE_EQ(double(s.notworked), 2.0);
    EXPECT_EQ(tsnackshop::MinutesText(2), "2 minutes");
    s.nextarrival = 1.5L;
    s.volgendestap();
    EXPECT_EQ(s.busy, 1);
    EXPECT_EQ(s.AverageText(), "0.00 minutes");
    EXPECT_DOUBLE_EQ(double(s.worked), 0.5);
    EXPECT_DOUBLE_EQ(double(s.notworked), 1.5 + 2);
}

TEST(SnackShop, StaffIsKeptToTheTwentyTheShopHolds) {
    tsnackshop s = Shop(3, 5, 99);
    EXPECT_EQ(s.staff, SnackMostStaff);
    tsnackshop z = Shop(3, 5, 0);
    EXPECT_EQ(z.staff, 1);
}

TEST(SnackShop, ALongRunWaitsAsTheMD1QueueAndWorksAtLambdaS) {
    struct {
        int perfive, service, staff;
    } cases[] = {{1, 3, 1}, {2, 4, 2}};
    for (const auto& c : cases) {
        rtl::SetRandSeed(5006);
        tsnackshop s;
        s.perfive = c.perfive;
        s.service = c.service;
        s.staff = c.staff;
        s.pct.fill(0);
        s.Start();
        constexpr int Minutes = 1000000;
        for (int i = 0; i < Minutes; ++i) s.volgendestap();
        const double lambda = c.perfive / 5.0, S = c.service, rho = lambda * S;
        EXPECT_EQ(s.walked, 0);
        EXPECT_NEAR(double(s.worked) / (double(Minutes) * c.staff), rho / c.staff, 0.01);
        EXPECT_NEAR(double(s.worked + s.notworked), double(Minutes) * c.staff, 1e-6 * Minutes);
        if (c.staff == 1) {
            const double mean = double(s.waited) / (s.served + s.busy);
            const double md1 = rho * S / (2 * (1 - rho));
            EXPECT_NEAR(mean, md1, 0.05 * md1);
        }
    }
}

TEST(SnackShop, TheClockShowsItsMarksAndHands) {
    canvas::tbitmap p(200, 200);
    DrawSnackClock(p.Canvas(), 200, 200, 0);
    EXPECT_EQ(p.Canvas().Pixel(2, 2), canvas::ColorToRGB(canvas::clBtnFace));
    const canvas::TColor teal = 0x808000;
    EXPECT_EQ(p.Canvas().Pixel(99, 100 - 81), teal) << "the mark at twelve";
    EXPECT_EQ(p.Canvas().Pixel(100, 100 - 40), teal) << "both hands up at minute 0";
    DrawSnackClock(p.Canvas(), 200, 200, 15);  // the minute hand at three, the hour hand nearly up
    EXPECT_EQ(p.Canvas().Pixel(100 + 20, 100), teal);
    EXPECT_NE(p.Canvas().Pixel(100, 100 - 60), teal) << "the minute hand has gone from twelve";
}

}  // namespace
}  // namespace stats
