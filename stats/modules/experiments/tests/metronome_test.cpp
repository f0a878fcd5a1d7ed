// The metronome tapping game without a window: the timer's interval, taps from the presses'
// times, their numbering per player and tempo, the data set, dragging the weight, and the
// pictures (the weight's place, the upright pendulum, the prompt at the right edge, the tap plot).
#include "stats/modules/experiments/metronome.h"

#include <gtest/gtest.h>

#include <QImage>

#include "stats/data/variable.h"
#include "stats/modules/experiments/metronomedraw.h"

namespace stats::metronome {
namespace {

// Presses at the times (ms); returns whether the last one ended the game.
bool Presses(tmetronoom& m, std::initializer_list<extended> times, int tempoindex, const std::string& player, int taps) {
    bool over = false;
    // Each call begins a new game, so afterwards gametaps holds only the taps of this call,
    // counted from index 0.
    m.StartGame();
    for (extended t : times) m.Press(t, tempoindex, player, taps, over);
    return over;
}

TEST(Metronome, TimerIntervalRoundsHalvesToEven) {
    // The interval is 60000 / tempo in whole milliseconds: 60000 / 52 = 1153.85 goes up to 1154,
    // and 60000 / 208 = 288.46 goes down to 288.
    EXPECT_EQ(TickInterval(52), 1154);
    EXPECT_EQ(TickInterval(40), 1500);
    EXPECT_EQ(TickInterval(208), 288);
    EXPECT_EQ(TickInterval(96), 625);
    tmetronoom m;
    EXPECT_EQ(m.interval, 1154);
    // Refused text, below 40 or not a number, leaves the tempo as it was. An accepted one also
    // renews the interval, as the check for 208 shows.
    EXPECT_FALSE(m.TypedTempo("39"));
    EXPECT_FALSE(m.TypedTempo("12a"));
    EXPECT_EQ(m.tempo, 52);
    EXPECT_TRUE(m.TypedTempo("208"));
    EXPECT_EQ(m.interval, 288);
}

TEST(Metronome, NTapsTakeNPlusOnePressesAt60000OverTheGap) {
    tmetronoom m;
    bool over = false;
    m.StartGame();
    EXPECT_FALSE(m.Press(0, 1, "Ann", 3, over));  // the first press records nothing, even at 0 ms
    EXPECT_TRUE(m.Press(500, 1, "Ann", 3, over));
    EXPECT_FALSE(over);
    EXPECT_TRUE(m.Press(1000, 1, "Ann", 3, over));
    // The fourth press closes the third gap (500, 500 and 470 ms), and with that the three taps
    // asked for are complete.
    EXPECT_TRUE(m.Press(1470, 1, "Ann", 3, over));
    EXPECT_TRUE(over);
    ASSERT_EQ(m.gametaps.size(), 3u);
    EXPECT_DOUBLE_EQ(double(m.gametaps[0]->tempo), 120.0);
    // The target is the metronome's tempo, still 52, and is kept apart from the tapped 60000 / 500
    // = 120.
    EXPECT_EQ(m.gametaps[0]->target, 52);
    // bpm in the data set is the rounded tempo: 60000 / 470 = 127.66.
    auto ds = m.vertaalexperiment();
    EXPECT_EQ(CaseInteger((*ds->variables)[2], *ds->cases->Items()[2]), 128);
    EXPECT_EQ((*ds->variables)[2].description, "Beats per minute");
}

TEST(Metronome, NumberingGoesOnPerPlayerAndTempoAndRestartsAfterDeleting) {
    tmetronoom m;
    // Three presses give two taps, numbered 1 and 2, so the second game of the same player at the
    // same tempo starts at 3.
    Presses(m, {10, 510, 1010}, 1, "Ann", 2);
    m.EndGame();
    Presses(m, {10, 510, 1010}, 1, "Ann", 2);
    EXPECT_EQ(m.gametaps[0]->number, 3);
    EXPECT_EQ(m.gametaps[1]->number, 4);
    // Bob has a count of his own, and so has Ann at another tempo further on.
    Presses(m, {10, 510}, 1, "Bob", 2);
    EXPECT_EQ(m.gametaps[0]->number, 1);
    m.SetTempo(120);
    Presses(m, {10, 510}, 4, "Ann", 2);
    EXPECT_EQ(m.gametaps[0]->number, 1);
    // The three pairs are Ann at 52, Bob at 52 and Ann at 120. Ann's second game at 52 added none.
    EXPECT_EQ(m.pairs.size(), 3u);
    m.DeleteResults();
    EXPECT_TRUE(m.alltaps.empty());
    // Ann already had a tap at 120, so this one would get number 2 if deleting left the counts in
    // place.
    Presses(m, {10, 510}, 4, "Ann", 2);
    EXPECT_EQ(m.gametaps[0]->number, 1);
}

TEST(Metronome, DataSetLabelsTempoCodesInOrderOwnSpeedZeroMusic290) {
    tmetronoom m;
    Presses(m, {10, 510}, OwnSpeed, "Ann", 5);
    m.music = true;
    // The music switch outweighs the tempo index: this game gets code 290 although index 1 is
    // passed.
    Presses(m, {10, 510}, 1, "Bob", 5);
    m.music = false;
    // The tempo set is still 52, yet the game is coded 40, so the code follows the index passed
    // with the presses.
    Presses(m, {10, 510}, 0, "Ann", 5);
    auto ds = m.vertaalexperiment();
    ASSERT_EQ(ds->variables->Count(), 4);
    const char* names[4] = {"Number", "Tempo", "bpm", "Player"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*ds->variables)[i].name, names[i]);
    tvariabele& tempo = (*ds->variables)[1];
    // The labels run from the fixed tempo to own speed and then music, which is neither the order
    // of play nor that of the codes.
    ASSERT_EQ(tempo.labels().Count(), 3);
    EXPECT_EQ(tempo.labels()[0].text, "Largo (40 bpm)");
    EXPECT_EQ(tempo.labels()[0].value, 40);
    EXPECT_EQ(tempo.labels()[1].text, "Own speed");
    EXPECT_EQ(tempo.labels()[1].value, 0);
    EXPECT_EQ(tempo.labels()[2].text, "Music");
    EXPECT_EQ(tempo.labels()[2].value, 290);
    // The cases do keep the order of play: own speed, music, Largo.
    const int32_t expected[3] = {0, 290, 40};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CaseInteger(tempo, *ds->cases->Items()[size_t(i)]), expected[i]);
    tvariabele& player = (*ds->variables)[3];
    ASSERT_EQ(player.labels().Count(), 2);
    EXPECT_EQ(player.labels()[1].text, "Bob");
    // Player codes run one ahead of the label's index here, so Bob at index 1 has code 2.
    EXPECT_EQ(player.labels()[1].value, 2);
}

TEST(Metronome, DraggingMovesTheWholeScaleBy210HeldTo40Through208) {
    // H = 600, q = 66: the scale is 336 pixels.
    EXPECT_EQ(tmetronoom::DraggedTempo(100, 300, 300 + 168, 600, 66), 205);
    // Moving up lowers the tempo: 16 pixels of 336 are 16 / 336 * 210 = 10 beats, so 100 becomes
    // 90. In the same way, 168 pixels down add 105.
    EXPECT_EQ(tmetronoom::DraggedTempo(100, 300, 300 - 16, 600, 66), 90);
    // 700 pixels down would add 437.5 beats, so the result is held at the end of the scale. The
    // next check does the same at the other end.
    EXPECT_EQ(tmetronoom::DraggedTempo(100, 300, 1000, 600, 66), 208);
    EXPECT_EQ(tmetronoom::DraggedTempo(100, 300, -1000, 600, 66), 40);
}

// Body draws the metronome that the pendulum is then drawn with, so the pendulum tests call it
// before tekenslinger. The prompt and tap plot tests do without it.
struct MetronomePicture : ::testing::Test {
    canvas::tbitmap picture{800, 600}, background{1, 1};
    tmetronoom m;
    void Body() {
        QImage backdrop(64, 48, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        backdrop.fill(Qt::lightGray);
        tekenmetronoom(picture, background, backdrop, {1000, 700}, {60, 28});
    }
};

TEST_F(MetronomePicture, WeightTopAt3qFor40AndLowerBy168Over210OfTheScaleFor208) {
    Body();
    const tunits u = tunits::Of(800, 600);
    ASSERT_EQ(u.q, 66);
    m.SetTempo(40);
    // Drawing also stores the weight's corners in m.weight, so it must come before the checks on
    // them and before InWeight.
    tekenslinger(picture, background, m, false, 0);
    EXPECT_EQ(m.weight[0].Y, 3 * u.q);
    m.SetTempo(208);
    tekenslinger(picture, background, m, false, 0);
    // With q = 66 this is 198 + 0.8 * 336 = 466.8, rounded to 467. At tempo 40 the top is at 198,
    // and as y grows downward the faster tempo hangs lower.
    EXPECT_EQ(m.weight[0].Y, int(std::lround(3 * u.q + 168.0 / 210 * (600 - 4 * u.q))));
    // Off: upright, so the weight is drawn where the drag test looks for it.
    const int x = u.p, y = m.weight[0].Y + u.q / 4;
    EXPECT_TRUE(m.InWeight(x, y));
    EXPECT_EQ(picture.Canvas().Pixel(x, y), canvas::clGray);
    EXPECT_FALSE(m.InWeight(m.weight[0].X, y));  // strictly inside
}

TEST_F(MetronomePicture, PendulumSwingsWithinAFifthOfARadianEachWay) {
    Body();
    m.SetTempo(60);
    EXPECT_DOUBLE_EQ(tekenslinger(picture, background, m, true, 0), -0.2);
    // At 60 beats per minute a beat lasts 1000 ms, so at 500 ms the pendulum is halfway and
    // upright.
    EXPECT_NEAR(tekenslinger(picture, background, m, true, 500), 0.0, 1e-12);
    EXPECT_NEAR(tekenslinger(picture, background, m, true, 1750), 0.1, 1e-12);
    // When switched off the angle is exactly 0 whatever the time, so no tolerance is needed.
    EXPECT_EQ(tekenslinger(picture, background, m, false, 1750), 0.0);
}

TEST_F(MetronomePicture, PromptEndsFivePixelsFromTheRightOrIsCentredWhenNarrow) {
    canvas::tbitmap narrow(300, 400);
    canvas::tcanvas& c = narrow.Canvas();
    const canvas::TRect right = DrawPrompt(c, 300, "Press space bar to start", true);
    EXPECT_EQ(right.Right, 295);
    const canvas::TRect centred = DrawPrompt(c, 300, "Press the spacebar to the beat", false);
    // The left and right margins may differ by one pixel when the space left over is odd.
    EXPECT_NEAR(centred.Left, 300 - centred.Right, 1);
    const canvas::TRect wide = DrawPrompt(picture.Canvas(), 800, "Press space bar to start", true);
    // In a wide picture the same text starts at the middle, 800 / 2, instead of being pushed
    // against the right edge.
    EXPECT_EQ(wide.Left, 400);
    int yellow = 0;
    for (int x = right.Left; x < right.Right; ++x)
        for (int y = right.Top; y < right.Bottom; ++y) yellow += c.Pixel(x, y) == canvas::clYellow;
    // The letters cover part of the box, so the yellow background only has to fill more than half
    // of it.
    EXPECT_GT(yellow, (right.Right - right.Left) * (right.Bottom - right.Top) / 2);
}

TEST_F(MetronomePicture, TapPlotCentresOnTheTempoButNotInAMusicGame) {
    Presses(m, {10, 510, 1010, 1490}, 1, "Ann", 10);
    // The taps were made with the metronome at 52. The plot centres on the tempo set when it is
    // drawn, so it is set to 120 here, in the middle of the tapped 120, 120 and 125.
    m.SetTempo(120);
    t_as axis;
    DrawTapView(picture, axis, m, true);
    EXPECT_NEAR(double(axis.minimum + axis.maximum) / 2, 60000.0 / 500, 1e-9);
    EXPECT_FALSE(m.firstprompt);  // the first prompt has been shown
    m.musicgame = true;
    // A second axis keeps the limits of the first drawing out of the comparison.
    t_as free;
    DrawTapView(picture, free, m, true);
    EXPECT_GT(free.minimum, 60);  // no reference: the axis need not reach 0.9 x 120 = 108 .. nor symmetric
    EXPECT_NE(double(free.minimum + free.maximum) / 2, 120.0);
}

}  // namespace
}  // namespace stats::metronome
