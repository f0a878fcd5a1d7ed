// The reaction-time experiment without a window: the stopwatch on a counter of the test's own,
// the seeded draws of kind, centre and delay against what probability says, the growing circle,
// runs and their scores, the scores' data set, and the cells of the experiment data grid.
#include "stats/modules/experiments/reaction.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include <limits>

#include "stats/data/variable.h"
#include "stats/modules/experiments/datagrid.h"
#include "stats/modules/experiments/stopwatch.h"

namespace stats {
namespace {

// Randomize would otherwise start from a seed that differs per run; with it fixed, the statistical
// bounds below give the same verdict each time.
struct Seeded : ::testing::Test {
    void SetUp() override {
        rtl::SetRandomizeSeedForTests(128);
        rtl::Randomize();
    }
    // The fixed seed outlives the test object, so it is withdrawn here to keep it from reaching
    // later tests.
    void TearDown() override { rtl::SetRandomizeSeedForTests(std::nullopt); }
};

TEST(StopWatch, IntervalsFromTheCounterAndMinusOneWhenStopped) {
    int64_t now = 1000;
    // The counter is read through a reference to now, so assigning now is the passing of time. At
    // 1000 counts a second one count is one millisecond.
    TStopWatch w([&] { return now; }, 1000);
    EXPECT_FALSE(w.running);
    EXPECT_EQ(w.StopWatchElapsed(), -1);
    w.StopWatchStart();
    now += 125;
    // Reading the elapsed time does not stop the watch: the interval after the second step still
    // counts from the start, 125 + 125 = 250.
    EXPECT_EQ(w.StopWatchElapsed(), 125);
    now += 125;
    w.StopWatchStop();
    EXPECT_EQ(w.StopWatchInterval(), 250);
    EXPECT_EQ(w.StopWatchElapsed(), -1);

    // A fine counter (10 MHz) truncates to whole milliseconds; readings far apart do not overflow.
    TStopWatch fine([&] { return now; }, 10000000);
    // The two readings lie 2^64 - 11 counts apart, more than a signed 64-bit difference can hold,
    // which is why the expected value is worked out in 128 bits. Divided down to milliseconds it
    // fits in 64 bits again.
    now = std::numeric_limits<int64_t>::min() + 5;
    fine.StopWatchStart();
    now = std::numeric_limits<int64_t>::max() - 5;
    fine.StopWatchStop();
    EXPECT_EQ(fine.StopWatchInterval(), int64_t((__int128(fine.stopmark) - fine.startmark) * 1000 / 10000000));
    now = 0;
    fine.StopWatchStart();
    // 2509999 counts at 10 MHz are 250.9999 ms; rounding would give 251.
    now = 2509999;
    fine.StopWatchStop();
    EXPECT_EQ(fine.StopWatchInterval(), 250);

    // The steady clock runs forward.
    TStopWatch steady(true);
    // Built with true, the watch runs without a call to StopWatchStart.
    EXPECT_TRUE(steady.running);
    EXPECT_GE(steady.StopWatchElapsed(), 0);
}

TEST_F(Seeded, DelaysAreUniformOnTenToTwentyNineTicksAndCentresKeepThirtyPixels) {
    treactie m;
    std::array<int, 20> counts{};
    int mouse = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        // Both ways of answering are allowed, so the kind is drawn too. The field is 400 by 300,
        // and the upper bounds on the centre are exclusive: x runs from 30 to 369.
        m.NextAttempt(true, true, 400, 300);
        ASSERT_GE(m.targetticks, 10);
        ASSERT_LE(m.targetticks, 29);
        ++counts[size_t(m.targetticks - 10)];
        mouse += m.mouseattempt;
        ASSERT_GE(m.x, 30);
        ASSERT_LT(m.x, 400 - 30);
        ASSERT_GE(m.y, 30);
        ASSERT_LT(m.y, 300 - 30);
    }
    // Each of the 20 delays is expected 500 times. The counts must add up to n, which leaves 19
    // degrees of freedom; a sound generator exceeds the 0.999 quantile once in a thousand seeds.
    double chi = 0;
    for (int c : counts) chi += (c - n / 20.0) * (c - n / 20.0) / (n / 20.0);
    EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared(19), 0.999));
    // The two quantiles together leave out 0.1 percent: the mouse count may stray about 165 from
    // 5000.
    const boost::math::binomial b(n, 0.5);
    EXPECT_GE(mouse, boost::math::quantile(b, 0.0005));
    EXPECT_LE(mouse, boost::math::quantile(b, 0.9995));

    // One way ticked decides the kind.
    m.NextAttempt(true, false, 400, 300);
    EXPECT_FALSE(m.mouseattempt);
    m.NextAttempt(false, true, 400, 300);
    EXPECT_TRUE(m.mouseattempt);
}

TEST_F(Seeded, TheStimulusComesOnTheLastDelayTick) {
    treactie m;
    m.StartRun();
    m.NextAttempt(true, false, 400, 300);
    // The loop makes one tick fewer than the delay, and each must report nothing; with a delay of
    // 10 it ticks nine times and the tenth brings the stimulus.
    for (int i = 1; i < m.targetticks; ++i) ASSERT_FALSE(m.Tick());
    EXPECT_TRUE(m.Tick());
    EXPECT_TRUE(m.stimulus);
    EXPECT_FALSE(m.waiting);
    EXPECT_EQ(m.radius, 8);
    // Once the stimulus is there, a further tick must not announce it again.
    EXPECT_FALSE(m.Tick());
}

TEST(Reaction, TheCircleGrowsFivePixelsASecondAndStaysInside) {
    treactie m;
    m.x = 390;
    m.y = 20;
    // The time is given as minutes, seconds and milliseconds. The radius starts at 8, so two
    // seconds give 8 + 2 x 5 = 18, and the centre moves from 390 to 382 to keep the circle inside;
    // y = 20 already has room.
    m.Grow(0, 2, 0, 400, 300);
    EXPECT_EQ(m.radius, 18);
    EXPECT_EQ(m.x, 400 - 18);
    EXPECT_EQ(m.y, 20);
    m.Grow(0, 2, 500, 400, 300);  // 12.5 rounds to even
    EXPECT_EQ(m.radius, 20);
    EXPECT_EQ(m.y, 20);
    // A slow answer: at most half the smaller side, and inside.
    m.Grow(1, 0, 0, 400, 300);
    EXPECT_EQ(m.radius, 150);
    EXPECT_EQ(m.y, 150);
    EXPECT_EQ(m.x, 250);
    // Now the width is the smaller side, so the limit is 100 and x is forced to the middle.
    m.Grow(5, 0, 0, 200, 300);
    EXPECT_EQ(m.radius, 100);
    EXPECT_EQ(m.x, 100);
}

TEST(Reaction, ClockTextInMinutesSecondsAndHundredths) {
    EXPECT_EQ(ReactionClockText(0), "00:00.00");
    // Hundredths are cut, not rounded: 459 ms shows as 45.
    EXPECT_EQ(ReactionClockText(rtl::EncodeTime(0, 1, 7, 459)), "01:07.45");
    // There is no hours field, so an hour is carried into the minutes: 60 + 2 = 62.
    EXPECT_EQ(ReactionClockText(rtl::EncodeTime(1, 2, 3, 40)), "62:03.04");
}

// An answer of `ms` in an attempt of the given kind.
void Answer(treactie& m, bool mouse, int64_t ms, bool mixed, const std::string& player, int per) {
    // The kind is set by hand in place of the draw in NextAttempt, so the tests decide which
    // column an answer falls in.
    m.mouseattempt = mouse;
    m.Answer(ms, mixed, player, per);
}

TEST(Reaction, RunsKeepTheirScoresAndTheGridShowsTheLastRun) {
    treactie m;
    // Rows 1 to 3 have a heading in column 0 only; the loop stops there because the other entries
    // are null pointers.
    const char* const headings[][3] = {{"ms", "Space bar", "Mouse"}, {"Fastest"}, {"Slowest"}, {"Count"}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < (row == 0 ? 3 : 1); ++col) EXPECT_EQ(m.GridText(col, row), headings[row][col]);
    for (int col = 1; col <= 2; ++col)
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(m.GridText(col, row), "...");
    m.StartRun();
    Answer(m, false, 300, false, "Ann", 3);
    Answer(m, false, 250, false, "Ann", 3);
    // The third of three answers is given without the helper, which drops the return value: true
    // says that the run is over.
    m.mouseattempt = false;
    EXPECT_TRUE(m.Answer(410, false, "Ann", 3));
    EXPECT_FALSE(m.running);
    EXPECT_EQ(m.GridText(1, 1), "250.00");
    EXPECT_EQ(m.GridText(1, 2), "410.00");
    EXPECT_EQ(m.GridText(1, 3), "3");
    EXPECT_EQ(m.GridText(2, 1), "...");
    // After a run the unused kind has a count of 0 but still dots for its times, as there is no
    // fastest or slowest of nothing.
    EXPECT_EQ(m.GridText(2, 3), "0");

    // A new run clears the grid but not the scores: the space bar column is empty again, while the
    // list grows from 3 to 4.
    m.StartRun();
    Answer(m, true, 500, false, "Bob", 3);
    EXPECT_EQ(m.GridText(1, 1), "...");
    EXPECT_EQ(m.GridText(1, 3), "0");
    EXPECT_EQ(m.GridText(2, 1), "500.00");
    ASSERT_EQ(m.scores.size(), 4u);
    // Answers arrive in milliseconds and are stored in seconds, yet the grid shows milliseconds.
    EXPECT_EQ(m.scores[0].time, rtl::extended(300) / 1000);

    auto ds = m.vertaalexperiment();
    ASSERT_EQ(ds->cases->Count(), 4);
    // The numbering goes on across runs: the first answer of the second run is number 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CaseInteger((*ds->variables)[3], (*ds->cases)[i]), i + 1);

    m.DeleteScores();
    EXPECT_TRUE(m.scores.empty());
    // Deleting the scores brings back the dots even for the count, unlike an unused kind within a
    // run.
    EXPECT_EQ(m.GridText(1, 3), "...");
    EXPECT_EQ(m.vertaalexperiment()->cases->Count(), 0);
}

TEST(Reaction, TheDataSetOfTheScores) {
    treactie m;
    m.StartRun();
    // At 100 answers per run, ten do not end it.
    for (int i = 0; i < 10; ++i) Answer(m, false, 200 + i, false, "Ann", 100);
    auto ds = m.vertaalexperiment();
    const tvarlist& v = *ds->variables;
    ASSERT_EQ(v.Count(), 4);
    EXPECT_EQ(v[0].name, "Type");
    EXPECT_EQ(v[0].kind, KindLabels);
    EXPECT_EQ(v[1].name, "Time");
    EXPECT_EQ(v[1].kind, KindReal);
    EXPECT_EQ(v[1].decimals, 2);
    // The trailing space is part of the variable's name.
    EXPECT_EQ(v[2].name, "Player ");
    EXPECT_EQ(v[3].name, "Number");
    EXPECT_EQ(v[3].kind, KindInteger);
    // Labels are made for the types that occur, so a run with the space bar alone gives one.
    ASSERT_EQ(v[0].labels().Count(), 1);
    EXPECT_EQ(v[0].labels()[0].text, "Space bar");
    EXPECT_EQ(v[0].labels()[0].value, 0);
    EXPECT_EQ(CaseReal(v[1], (*ds->cases)[9]), rtl::extended(209) / 1000);

    // Mixed runs give Types 1 and 3; players by exact text in order of first use.
    treactie mixed;
    Answer(mixed, true, 300, true, "Ann", 100);
    Answer(mixed, false, 300, true, "Bob", 100);
    Answer(mixed, true, 300, true, "ann", 100);
    Answer(mixed, false, 300, true, "Ann", 100);
    Answer(mixed, false, 300, true, "", 100);
    ds = mixed.vertaalexperiment();
    const tvarlist& w = *ds->variables;
    ASSERT_EQ(w[0].labels().Count(), 2);
    EXPECT_EQ(w[0].labels()[0].text, "Spacebar mixed");
    EXPECT_EQ(w[0].labels()[1].text, "mouse mixed");
    // Ann, Bob, ann, Ann and the empty name: the fourth answer finds Ann's number 1 again, "ann"
    // differs by case, and the empty name is a player of its own with number 4.
    const int types[5] = {3, 1, 3, 1, 1}, players[5] = {1, 2, 3, 1, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CaseInteger(w[0], (*ds->cases)[i]), types[i]);
        EXPECT_EQ(CaseInteger(w[2], (*ds->cases)[i]), players[i]);
    }
    ASSERT_EQ(w[2].labels().Count(), 4);
    EXPECT_EQ(LabelText(w[2].labels(), 3), "ann");
    EXPECT_EQ(LabelText(w[2].labels(), 4), "");
}

TEST(ExperimentDataGrid, HeaderNumbersArrowsAndCutTexts) {
    // A fixed 7 pixels per character makes the fit of a text computable, whatever fonts the
    // machine has.
    auto width = [](const std::string& s) { return int(s.size()) * 7; };
    // No data set, or one without variables: only the header and the number column.
    EXPECT_EQ(ExperimentDataCell(nullptr, 0, 0, 64, width).text, "No.");
    EXPECT_EQ(ExperimentDataCell(nullptr, 1, 0, 64, width).text, "");

    auto ds = NewDataSet();
    auto real = tvariabele::Create("Time", KindReal);
    real->decimals = 2;
    auto text = tvariabele::Create("Remark", KindText);
    auto labels = tvariabele::Create("Type", KindLabels);
    auto label = tlabelrec::Create();
    label->value = 1;
    label->text = "A very long label text";
    labels->labels().Add(std::move(label));
    tvariabele& r = ds->variables->Add(std::move(real));
    tvariabele& t = ds->variables->Add(std::move(text));
    tvariabele& l = ds->variables->Add(std::move(labels));
    // The record layout depends on the variables, so it follows the last of them and precedes the
    // cases that use it.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tpersoon& c = AddCase(*ds);
    // One value record serves all three kinds; the variable passed along decides which member
    // counts.
    tgegrecord h;
    h.realvalue = 123456.75;
    SetCaseValue(*ds, r, c, h);
    h.textvalue = "a remark much longer than its column";
    SetCaseValue(*ds, t, c, h);
    h.intvalue = 1;
    SetCaseValue(*ds, l, c, h);
    // The second case is left blank to show how missing values look: "**" for a real, nothing for
    // a text or a label.
    AddCase(*ds);

    // Row 0 is the header and column 0 the case number, so variables and cases count from 1 here.
    // Numbers that do not fit give way to an arrow, since a cut number would read as another
    // value; texts and labels are handed over whole and marked neither way.
    struct tcase {
        int col, row, width;
        std::string text;
        bool arrow, right;
    } cases[] = {
        {0, 0, 64, "No.", false, false},
        {0, 2, 64, "2", false, false},
        {1, 0, 64, "Time", false, true},
        {1, 1, 64, "", true, false},             // "123456.75" is 63 pixels, more than 64 - 10
        {1, 1, 80, "123456.75", false, true},    // a wider column shows it
        {1, 2, 64, "**", false, true},           // missing real
        {2, 1, 64, "a remark much longer than its column", false, false},  // cut, no arrow
        {2, 2, 64, "", false, false},
        {3, 1, 64, "A very long label text", false, false},  // a label is cut too
        {4, 1, 64, "", false, false},            // past the variables
        {1, 3, 64, "", false, false},            // past the cases
    };
    for (const tcase& k : cases) {
        const tdatacell cell = ExperimentDataCell(ds.get(), k.col, k.row, k.width, width);
        EXPECT_EQ(cell.text, k.text) << k.col << "," << k.row;
        EXPECT_EQ(cell.arrow, k.arrow) << k.col << "," << k.row;
        EXPECT_EQ(cell.rightalign, k.right) << k.col << "," << k.row;
    }
}

}  // namespace
}  // namespace stats
