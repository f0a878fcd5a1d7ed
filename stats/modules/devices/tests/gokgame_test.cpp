// A game of "What distribution is it?" without a window: batches and their frames on a hand-moved
// clock, the odds of each kind against independently computed likelihoods, the answer and the
// score, the sample pictures, and seeded draws against what probability says.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/modules/devices/gokgame.h"
#include "stats/modules/devices/gokgamedraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

class GuessingGameRun : public ::testing::Test {
protected:
    void SetUp() override {
        profile.selbol_goedbak = 2000;
        profile.selbol_foutbak = 10000;
        CurrentProfile = &profile;
        g = std::make_unique<tgok>();
        rtl::SetRandSeed(125);
    }
    void TearDown() override { CurrentProfile = nullptr; }
    // A game on the page with its sample picture drawn, as the window starts one.
    void Start(tgokpage page) {
        game.startsimuleren(*g, page);
        drawsample(picture, 800, 300, game, *g, game.shown, false, &view);
    }
    // Play: a batch drawn and its animation begun at `now`.
    void Play(int n) {
        game.opvoorraad(*g, n);
        drawsample(picture, 800, 300, game, *g, game.shown, false, &view);
        game.StartBatch(n, now);
    }
    // Ticks of 30 ms until the batch ends; the number of ticks.
    int Land() {
        int ticks = 0;
        while (!game.Tick(now += 30)) ++ticks;
        drawsample(picture, 800, 300, game, *g, game.shown, false, &view);
        return ticks;
    }

    tinstelobject profile;
    std::unique_ptr<tgok> g;
    tgokgame game;
    canvas::tbitmap picture;
    tgoksampleview view;
    int64_t now = 1000;
};

TEST_F(GuessingGameRun, OneDrawWaitsFiveFramesAndFallsTen) {
    Start(tgokpage::pool);
    ASSERT_TRUE(game.playing);
    Play(1);
    EXPECT_EQ(game.score, -1);
    EXPECT_EQ(game.lastframe, 14);
    // 15 frames over 2 s: frame k at k x 133 ms. It waits at the top for frames 0 .. 4.
    const int top = game.top;
    game.Tick(now + 4 * 2000 / 15);
    EXPECT_EQ(game.frame, 4);
    EXPECT_EQ(game.FallingY(), top);
    game.Tick(now + 9 * 2000 / 15 + 1);
    EXPECT_EQ(game.frame, 9);
    EXPECT_GT(game.FallingY(), top);
    EXPECT_EQ(game.shown, 0);
    EXPECT_FALSE(game.Tick(now + 1700));
    EXPECT_TRUE(game.Tick(now + 2000));
    EXPECT_EQ(game.shown, 1);
    EXPECT_FALSE(game.falling);
    // The odds of one drawn number: the ratio of its relative frequencies, 2 gives (1/6) / (2/16).
    game.shownvaluecounts.assign(6, 0);
    game.shownvaluecounts[1] = 1;
    EXPECT_EQ(game.OddsText(*g), "1.3333");
}

TEST_F(GuessingGameRun, BatchesTakeTheirTime) {
    Start(tgokpage::pool);
    Play(1000);
    EXPECT_EQ(game.Count(), 1000);
    EXPECT_FALSE(game.Tick(now + 3900));
    EXPECT_GT(game.settled, 900);
    EXPECT_TRUE(game.Tick(now + 4000));
    EXPECT_EQ(game.shown, 1000);
    int sum = 0;
    for (int c : game.shownvaluecounts) sum += c;
    EXPECT_EQ(sum, 1000);
    // Play during a falling batch of 100 with 10: the new batch restarts the animation.
    game.StartAgain();
    Start(tgokpage::pool);
    Play(100);
    game.Tick(now += 1000);
    ASSERT_GT(game.settled, 0);
    Play(10);
    EXPECT_EQ(game.settled, 0);
    EXPECT_EQ(game.lastbatch, 10);
    Land();
    EXPECT_EQ(game.shown, 110);
    EXPECT_EQ(game.score, -110);
}

TEST_F(GuessingGameRun, AnswersAndScore) {
    Start(tgokpage::pool);
    Play(10);
    Land();
    const bool right = game.Answer(*g, game.chosen1 ? 1 : 2);
    EXPECT_TRUE(right);
    EXPECT_EQ(game.score, 2000 - 10);
    EXPECT_EQ(game.answerstate, game.chosen1 ? 1 : 3);
    game.stopsimuleren();
    EXPECT_FALSE(game.playing);
    EXPECT_TRUE(game.draws.empty());
    Start(tgokpage::pool);
    Play(3);
    Land();
    EXPECT_FALSE(game.Answer(*g, game.chosen1 ? 2 : 1));
    EXPECT_EQ(game.answerstate, game.chosen1 ? 4 : 2);
    EXPECT_EQ(game.score, 2000 - 10 - 10000 - 3);
    EXPECT_EQ(game.games, 2);
    EXPECT_EQ(game.correct, 1);
    game.StartAgain();
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.games, 0);
}

TEST_F(GuessingGameRun, OddsOfEachKind) {
    // Proportions 0.5 and 0.6, 6 Black in 10.
    game.page = tgokpage::proportions;
    game.shown = 10;
    game.blackshown = 6;
    EXPECT_EQ(game.OddsText(*g), "0.8176");
    g->prop2 = 1;
    EXPECT_EQ(game.OddsText(*g), "...");
    g->prop2 = 0.6L;
    // Normal: the likelihood ratio of the values themselves.
    Start(tgokpage::normal);
    Play(20);
    Land();
    boost::math::normal d1(20, 5), d2(25, 5);
    double ln = 0;
    for (const tposition& d : game.draws) ln += std::log(boost::math::pdf(d1, double(d.value))) - std::log(boost::math::pdf(d2, double(d.value)));
    extended mine = 0;
    ASSERT_TRUE(game.LogOdds(*g, mine));
    EXPECT_NEAR(double(mine), ln, 1e-9);
    g->sd2 = 7;
    boost::math::normal d3(25, 7);
    ln = 0;
    for (const tposition& d : game.draws) ln += std::log(boost::math::pdf(d1, double(d.value))) - std::log(boost::math::pdf(d3, double(d.value)));
    ASSERT_TRUE(game.LogOdds(*g, mine));
    EXPECT_NEAR(double(mine), ln, 1e-9);
    g->sd2 = 5;
    // A number only in pool 1 never changes the odds.
    g->lines1 = {"1 2 3 4 5 6 7"};
    Start(tgokpage::pool);
    game.shownvaluecounts.assign(g->distinct.size(), 0);
    game.shownvaluecounts[6] = 40;
    game.shown = 40;
    EXPECT_EQ(game.OddsText(*g), "1");
}

TEST_F(GuessingGameRun, CountAxisOfTheProportionsBars) {
    Start(tgokpage::proportions);
    Play(200);
    Land();
    EXPECT_GE(game.compbound, 80);
    EXPECT_EQ(game.compbound % 25, 0);
    EXPECT_TRUE(view.bars);
    game.stopsimuleren();
    // A later game keeps steps of 50.
    Start(tgokpage::proportions);
    Play(10);
    EXPECT_EQ(game.compbound, 50);
    // No bar above the axis: a proportion well below one half.
    game.stopsimuleren();
    g->prop1 = g->prop2 = 0.05L;
    Start(tgokpage::proportions);
    Play(100);
    EXPECT_GE(game.compbound, 100 - game.blacktotal);
}

TEST_F(GuessingGameRun, SamplePictures) {
    Start(tgokpage::pool);
    // Three draws of 2: three touching dots over 2, labelled 3.
    for (int i = 0; i < 3; ++i) {
        tposition d;
        d.value = 1;
        game.draws.push_back(d);
    }
    game.valuecounts[1] = game.shownvaluecounts[1] = 3;
    game.shown = 3;
    drawsample(picture, 800, 300, game, *g, 3, false, &view);
    EXPECT_FALSE(view.bars);
    const QImage& img = picture.Image();
    const int x = game.scale.Pixel(2);
    const int y0 = int(game.fallbase);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(img.pixel(x, y0 - 8 * k), qRgb(192, 192, 192)) << k;
    EXPECT_NE(img.pixel(x, y0 - 24), qRgb(192, 192, 192));
    // 51 draws: bars on a count axis of 25.
    for (int i = 3; i < 51; ++i) game.draws.push_back(game.draws[0]);
    game.valuecounts[1] = game.shownvaluecounts[1] = 51;
    drawsample(picture, 800, 300, game, *g, 51, false, &view);
    EXPECT_TRUE(view.bars);
    EXPECT_EQ(view.countmaximum, 75);
    game.valuecounts[1] = 80;
    drawsample(picture, 800, 300, game, *g, 51, true, &view);
    EXPECT_EQ(view.countmaximum, 100);

    // Normal: 500 dots, 501 an 81-class histogram; a value outside the axis is not counted.
    game.StartAgain();
    Start(tgokpage::normal);
    Play(500);
    Land();
    drawsample(picture, 800, 300, game, *g, game.shown, false, &view);
    EXPECT_FALSE(view.bars);
    Play(1);
    game.draws.back().value = 1000;
    Land();
    drawsample(picture, 800, 300, game, *g, game.shown, false, &view);
    ASSERT_TRUE(view.bars);
    ASSERT_EQ(view.classes.size(), 81u);
    int counted = 0;
    for (int c : view.classes) counted += c;
    EXPECT_LE(counted, 500);
}

TEST_F(GuessingGameRun, SeededDrawsFollowTheirDistributions) {
    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        game.startsimuleren(*g, tgokpage::proportions);
        ones += game.chosen1;
    }
    EXPECT_GE(ones, 4870);
    EXPECT_LE(ones, 5130);
    // 16 000 draws from the loaded die.
    game.startsimuleren(*g, tgokpage::pool);
    game.chosen1 = false;
    game.opvoorraad(*g, 16000);
    double chi = 0;
    for (size_t i = 0; i < 6; ++i) {
        const double e = 16000.0 * g->freq2[i] / 16;
        chi += (game.valuecounts[i] - e) * (game.valuecounts[i] - e) / e;
    }
    EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared(5), 0.99));
    // Black at 0.6.
    game.startsimuleren(*g, tgokpage::proportions);
    game.chosen1 = false;
    game.opvoorraad(*g, 10000);
    boost::math::binomial b(10000, 0.6);
    EXPECT_GE(game.blacktotal, boost::math::quantile(b, 0.005));
    EXPECT_LE(game.blacktotal, boost::math::quantile(b, 0.995));
    // The mean of normal draws at (25, 5).
    game.startsimuleren(*g, tgokpage::normal);
    game.chosen1 = false;
    game.chosenmean = 25;
    game.chosensd = 5;
    game.opvoorraad(*g, 10000);
    EXPECT_NEAR(double(game.sumx / 10000), 25, 0.13);
}

TEST_F(GuessingGameRun, PlayNeedsNumbersAndUsableSDs) {
    EXPECT_TRUE(tgokgame::CanPlay(*g, tgokpage::pool));
    g->lines2 = {"Nothing"};
    EXPECT_FALSE(tgokgame::CanPlay(*g, tgokpage::pool));
    EXPECT_TRUE(tgokgame::CanPlay(*g, tgokpage::normal));
    g->sd1 = 0;
    EXPECT_FALSE(tgokgame::CanPlay(*g, tgokpage::normal));
}

}  // namespace
}  // namespace stats
