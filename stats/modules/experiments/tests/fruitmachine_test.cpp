// The fruit machine: the machine as built and its 82.06 %, the calculation held against a brute
// force over every combination, prize precedence, design changes, 64-bit totals, empty reels,
// the play's clock, hour table and statistics, a long seeded run, and the pictures.
#include "stats/modules/experiments/fruitmachine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/modules/experiments/fruitdraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

enum { Pineapple, Bar, Orange, Cherry, Bell, Prune, Melon };

std::array<const tschijf*, 3> Combination(const tsymbollist& s, int a, int b, int c) {
    return {s[size_t(a)].get(), s[size_t(b)].get(), s[size_t(c)].get()};
}

// The sum of payouts over every combination of stops, and how often each prize wins first.
extended BruteForce(const tsymbollist& s, const tprizelist& p, std::vector<int64_t>& wins) {
    wins.assign(p.size(), 0);
    int64_t paid = 0, all = 0;
    for (size_t a = 0; a < s.size(); ++a)
        for (size_t b = 0; b < s.size(); ++b)
            for (size_t c = 0; c < s.size(); ++c) {
                const int64_t n = int64_t(s[a]->counts[0]) * s[b]->counts[1] * s[c]->counts[2];
                all += n;
                const int k = PrizeOf(p, {s[a].get(), s[b].get(), s[c].get()});
                if (k < 0) continue;
                wins[size_t(k)] += n;
                paid += n * p[size_t(k)]->payout;
            }
    return extended(paid) / extended(all);
}

TEST(FruitMachine, TheMachineAsBuiltPaysOutItsExpectedShareByEveryCount) {
    tsymbollist s;
    tprizelist p;
    BuildFruitMachine(s, p);
    ASSERT_EQ(s.size(), 7u);
    ASSERT_EQ(p.size(), 19u);
    EXPECT_EQ(ReelTotals(s), (std::array<int64_t, 3>{22, 22, 22}));
    const auto e = docalculations(s, p);
    ASSERT_TRUE(e);
    EXPECT_EQ(ExpectedPercentage(e), "82.06");
    std::vector<int64_t> wins;
    EXPECT_NEAR(double(BruteForce(s, p, wins)), double(*e), 1e-15);
    for (size_t k = 0; k < p.size(); ++k) EXPECT_EQ(p[k]->combinations, wins[k]) << "prize " << k + 1;
    EXPECT_EQ(s[Melon]->cumulative, (std::array<int64_t, 3>{22, 22, 22}));
    EXPECT_EQ(s[Bar]->cumulative, (std::array<int64_t, 3>{2, 9, 2}));
    EXPECT_EQ(s[Cherry]->name, "cherry");
    EXPECT_EQ(PrizeSymbolName(*p[8], 0), "---");
}

TEST(FruitMachine, TheFirstMatchingPrizePays) {
    tsymbollist s;
    tprizelist p;
    BuildFruitMachine(s, p);
    struct tcase {
        int a, b, c, prize;  // prize index, -1 none
    };
    const tcase cases[] = {
        {Cherry, Cherry, Cherry, 4}, {Cherry, Bar, Orange, 10}, {Bell, Cherry, Cherry, 8}, {Cherry, Bell, Cherry, 9},
        {Melon, Melon, Melon, 2},    {Bar, Bell, Bell, 14},     {Pineapple, Bar, Bar, -1}, {Bell, Bell, Bell, 5},
    };
    for (const tcase& c : cases) EXPECT_EQ(PrizeOf(p, Combination(s, c.a, c.b, c.c)), c.prize) << c.a << c.b << c.c;
    EXPECT_EQ(p[4]->payout, 20);
    EXPECT_EQ(p[10]->payout, 2);
}

TEST(FruitMachine, DesignChangesReachTheTotalsAndThePercentageAtOnce) {
    tsymbollist s;
    tprizelist p;
    BuildFruitMachine(s, p);
    s[Bar]->counts[1] = 0;
    auto e = docalculations(s, p);
    EXPECT_EQ(ReelTotals(s)[1], 14);
    ASSERT_TRUE(e);
    EXPECT_NE(ExpectedPercentage(e), "82.06");
    std::vector<int64_t> wins;
    EXPECT_NEAR(double(BruteForce(s, p, wins)), double(*e), 1e-15);
    // A negative payout counts as it stands.
    s[Bar]->counts[1] = 8;
    p[0]->payout = -200;
    e = docalculations(s, p);
    EXPECT_NEAR(double(*e), 0.8206 - 400.0 / 10648, 1e-4);
    // A reel without stops: no percentage and no play.
    for (auto& sym : s) sym->counts[2] = 0;
    EXPECT_FALSE(docalculations(s, p));
    EXPECT_EQ(ExpectedPercentage(std::nullopt), "");
}

// Above about 1290 stops a reel the product of the three totals leaves 32 bits; the share stays.
TEST(FruitMachine, LargeReelsKeepTheirShare) {
    tsymbollist s;
    tprizelist p;
    BuildFruitMachine(s, p);
    for (auto& sym : s)
        for (auto& c : sym->counts) c *= 100000;
    const auto e = docalculations(s, p);
    ASSERT_TRUE(e);
    EXPECT_EQ(ExpectedPercentage(e), "82.06");
    EXPECT_EQ(p[0]->combinations, int64_t(100000) * 100000 * 100000);
    rtl::SetRandSeed(5);
    for (int i = 0; i < 1000; ++i) {
        const int64_t stop = RandomStop(ReelTotals(s)[0]);
        ASSERT_TRUE(stop >= 0 && stop < 2200000);
        ASSERT_GE(SymbolAtPosition(s, 0, stop), 0);
    }
    const int64_t big = int64_t(1) << 40;
    for (int i = 0; i < 100; ++i) ASSERT_LT(RandomStop(big), big);
}

// Reel positions that show pineapple, bar, bar (no prize) and cherry, bar, bar (2 coins).
constexpr std::array<int64_t, 3> Lose{0, 1, 1}, CherryOnOne{3, 1, 1};

TEST(FruitMachine, TheClockTheHourTableAndTheStatisticsFollowThePlays) {
    tfruitplay m;
    m.Start();
    EXPECT_EQ(m.hours.size(), 6u);
    EXPECT_EQ(m.ObservedText(), "");
    for (int i = 0; i < 60; ++i) m.gooien(Lose);
    EXPECT_EQ(m.Minutes(), 6);
    EXPECT_EQ(m.lastprize, -1);
    const tfruitresult win = m.gooien(CherryOnOne);
    EXPECT_EQ(win.prize, 10);
    EXPECT_TRUE(m.won);
    m.gooien(Lose);
    EXPECT_EQ(m.lastprize, 10);  // a play without a prize keeps the row
    EXPECT_FALSE(m.won);
    for (int i = 62; i < 599; ++i) m.gooien(Lose);
    const tfruitresult hour = m.gooien(Lose);
    EXPECT_TRUE(hour.hourdone);
    EXPECT_EQ(hour.hour, 1);
    EXPECT_EQ(m.HourText(1), "-598.00");
    EXPECT_EQ(m.StatisticsCaption(), "Statistics of  600 games.");
    EXPECT_EQ(m.ProfitCaption(), "Total losses ");
    EXPECT_EQ(m.ProfitAmount(), " 598");
    EXPECT_EQ(m.ObservedText(), " 0.33 %");
    EXPECT_EQ(m.CostPerHourText(), "  -598.00");
    EXPECT_EQ(m.PrizeCell(0, 11), "1");
    EXPECT_EQ(m.PrizeCell(1, 11), "cherry");
    EXPECT_EQ(m.PrizeCell(2, 11), "---");
    EXPECT_EQ(m.PrizeCell(4, 0), "Price");
    // Hours 2 to 5 fit the table; hour 6 grows it by five before it is written.
    tfruitresult r;
    for (int i = 600; i < 3600; ++i) {
        r = m.gooien(Lose);
        if (i < 3599) {
            ASSERT_FALSE(r.grew) << i;
        }
    }
    EXPECT_TRUE(r.grew);
    EXPECT_EQ(m.hours.size(), 11u);
    EXPECT_EQ(m.HourText(6), "-600.00");
    m.Start();
    EXPECT_EQ(m.hours.size(), 6u);
    EXPECT_EQ(m.prizes[10]->hits, 0);
}

TEST(FruitMachine, QuitsAndAnHourThatCannotPass) {
    tfruitplay m;
    m.Start();
    m.gooien(CherryOnOne);
    m.gooien(Lose);
    EXPECT_EQ(m.ProfitCaption(), "Quits");
    EXPECT_EQ(m.ProfitAmount(), "");
    EXPECT_EQ(m.TotalPayoutText(), " 2");
    m.gooien(CherryOnOne);
    EXPECT_EQ(m.ProfitCaption(), "Total profit ");
    EXPECT_EQ(m.ProfitAmount(), " 1");
    // No hour passes at 0 plays an hour; a far hour grows the table in steps of five until it fits.
    m.playsperhour = 0;
    m.Start();
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(m.gooien(Lose).hourdone);
    EXPECT_EQ(m.Minutes(), 0);
    EXPECT_EQ(m.CostPerHourText(), "");
    m.playsperhour = 1;
    m.counter = 13;
    const tfruitresult r = m.gooien(Lose);
    EXPECT_EQ(r.hour, 14);
    EXPECT_EQ(m.hours.size(), 16u);
}

TEST(FruitMachine, AMillionPlaysComeWithinThreeStandardErrorsOfTheExpectedShare) {
    tfruitplay m;
    rtl::SetRandSeed(141);
    m.Start();
    const int n = 1000000;
    for (int i = 0; i < n; ++i) ASSERT_TRUE(m.gooien().played);
    // The spread of one play's payout from the combinations.
    double mean = 0, square = 0;
    for (const auto& p : m.prizes) {
        mean += double(p->payout) * double(p->combinations) / 10648;
        square += double(p->payout) * p->payout * double(p->combinations) / 10648;
    }
    const double se = std::sqrt((square - mean * mean) / n);
    EXPECT_NEAR(double(m.totalpayout) / n, 0.8206, 3 * se + 1e-4);
    EXPECT_NEAR(double(m.totalpayout) / n, double(*m.expected), 3 * se);
}

TEST(FruitMachine, ThePicturesDrawTheReelsAndTheClock) {
    const QImage cherry = ReelSymbolPicture(Cherry);
    EXPECT_EQ(cherry.size(), QSize(ReelSymbolWidth, ReelSymbolHeight));
    tfruitplay m;
    m.gooien(CherryOnOne);
    canvas::tbitmap b(490, 600);
    const tfruitlayout l = tekenfruit(b.Canvas(), 490, 600, 10, {m.Reel(0), m.Reel(1), m.Reel(2)});
    EXPECT_DOUBLE_EQ(l.scale, 2.0);
    // The reel windows of the logical frame: the first from 41.3 to 75.3, y 151.4 to 202.9.
    EXPECT_EQ(l.reels[0].Left, 83);
    EXPECT_EQ(l.reels[0].Right, 151);
    EXPECT_EQ(l.reels[0].Top, 303);
    EXPECT_EQ(l.reels[2].Right, 377);
    // Inside the cherry on the left of the first reel.
    const canvas::TRect r = l.reels[0];
    EXPECT_EQ(b.Canvas().Pixel(r.Left + 16 * (r.Right - r.Left) / 55, r.Top + 47 * (r.Bottom - r.Top) / 64),
              canvas::clRed);
    DrawFruitReels(b.Canvas(), l, {m.Reel(0), m.Reel(1), m.Reel(2)}, true);
    EXPECT_EQ(b.Canvas().Pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), canvas::clLime);
    // The lever turned towards the viewer reaches less high.
    canvas::tbitmap up(245, 300), turned(245, 300);
    const auto a = tekenfruit(up.Canvas(), 245, 300, 0, {});
    const auto c = tekenfruit(turned.Canvas(), 245, 300, 30, {});
    EXPECT_LT(a.lever.Top, c.lever.Top);

    // The clock: red hand pixels right of the centre at three o'clock, below it at half past.
    canvas::tbitmap clock(110, 110);
    auto red = [&](int x1, int x2, int y1, int y2) {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) n += clock.Canvas().Pixel(x, y) == canvas::clRed;
        return n;
    };
    tekenklok(clock.Canvas(), 110, 110, 0);
    EXPECT_EQ(red(62, 80, 53, 57), 0);
    EXPECT_EQ(red(53, 57, 66, 90), 0);
    tekenklok(clock.Canvas(), 110, 110, 180 + 720);  // taken modulo 720
    EXPECT_GT(red(62, 80, 53, 57), 0);
    tekenklok(clock.Canvas(), 110, 110, 30);
    EXPECT_GT(red(53, 57, 66, 90), 0);
    EXPECT_EQ(ClockPoint(55, 55, 90, 10).X, 65);
}

}  // namespace
}  // namespace stats
