// The metronome (5020), memory (5012) and typing prediction (5011) windows opened the user's way
// and driven through their controls: ticking and tapping on a stopwatch of the test's own, the
// numbering of taps, dragging the weight, music refused, the analysis menu and the data table;
// the memory game's experiments, tables and analyses with the t-test; the typing game's learning,
// its predictions and cursor, and a whole game of 9999 digits.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/overlaypaintbox.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/sound/music.h"
#include "platform/sound/tone.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/app/numbertext.h"
#include "stats/data/currentdataset.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/metronomedraw.h"
#include "stats/modules/experiments/ui/anareactform.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/geheugenform.h"
#include "stats/modules/experiments/ui/lerenform.h"
#include "stats/modules/experiments/ui/metronoomform.h"
#include "stats/modules/experiments/ui/radiolist.h"
#include "stats/modules/tests/ui/hypotheseform1.h"
#include "stats/numerics/axisscale.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Starts the module as the menus do, runs the checks on its window, and closes it unless it
// closed itself.
template <class W>
bool OpenModule(int code, const std::function<void(W&)>& checks) {
    // Turns true only after the checks have come back, so the result tells an opened and checked
    // window from one that never appeared. startenmodule returns when the modal window has closed.
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<W*>(m);
        ASSERT_NE(w, nullptr);
        // A window may close and be deleted during its own checks, as the typing game does at its
        // end. The guarded pointer then turns null and the close below is skipped.
        QPointer<W> alive(w);
        // Lets the waiting events, such as the first layout and paint, be handled before the
        // checks look at the window.
        QTest::qWait(1);
        checks(*w);
        ran = true;
        if (alive) w->close();
    });
    EXPECT_TRUE(HasModule(code)) << "no window for " << code;
    int c = code;
    startenmodule(c);
    return ran;
}

// What the three games' fixtures have in common: the collected messages, a fixed random seed and a
// clock that moves only when a test moves it. The timers' handlers are mostly called by hand, so
// no test has to wait for real time.
struct GameWindows : ::testing::Test {
    common::trecordingsink sink;
    int64_t now = 0;  // the stopwatch's counter, in milliseconds
    void SetUp() override { rtl::SetRandomizeSeedForTests(5012); }
    void TearDown() override {
        // The viewers that tests install refer to local variables of those tests, so none may
        // outlive its test.
        SetDataTableViewer(nullptr);
        rtl::SetRandomizeSeedForTests(std::nullopt);
    }
    // Compares the whole text, so a message with anything added does not count.
    bool Said(const std::string& text) const {
        for (const auto& m : sink.messages)
            if (m.text == text) return true;
        return false;
    }
};

// ---------------------------------------------------------------- the metronome

struct Metronome : GameWindows {
    bool Open(const std::function<void(Tmetronoomform&)>& checks) {
        return OpenModule<Tmetronoomform>(metronome::MetronomeModuleCode, [&](Tmetronoomform& w) {
            // The window's stopwatch is replaced before the checks run. It reads the fixture's
            // counter at 1000 counts a second, so adding 500 to now is exactly half a second.
            w.StopWatch() = TStopWatch([this] { return now; }, 1000);
            checks(w);
        });
    }
    // A game: presses `gap` ms apart through the space bar.
    void Tap(Tmetronoomform& w, int presses, int gap = 500) {
        // The clock moves before the key goes down, so a press falls at the end of its gap. The
        // first press of a game starts it and records no tap; n presses therefore give n - 1 taps.
        for (int i = 0; i < presses; ++i) {
            now += gap;
            QTest::keyClick(w.PaintBox1, Qt::Key_Space);
        }
    }
};

TEST_F(Metronome, OpensTickingAudiblyAt52AndTheTilesAreThere) {
    EXPECT_TRUE(Open([&](Tmetronoomform& w) {
        EXPECT_EQ(w.windowTitle(), "Metronome");
        EXPECT_TRUE(w.Timer1.isActive());
        // A minute divided by the tempo: 60000 / 52 = 1153.8, rounded to 1154 ms.
        EXPECT_EQ(w.Timer1.interval(), 1154);
        EXPECT_TRUE(w.Timer2.isActive());
        EXPECT_EQ(w.Timer2.interval(), 51);
        EXPECT_EQ(w.LMDRadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(w.Edit1->text(), "52");
        EXPECT_FALSE(w.Edit1->isEnabled());
        const int64_t before = sound::BeepCount();
        const bool side = w.Model().pendulumside;
        // The tick is called directly. No event loop runs between the two readings of the beep
        // count, so the real timer cannot add a beep of its own.
        w.Timer1Timer();
        EXPECT_EQ(sound::BeepCount(), before + 1);
        EXPECT_NE(w.Model().pendulumside, side);
        // This setting keeps the pendulum going without sound, so the next tick must leave the
        // beep count as it was.
        w.LMDRadioGroup2->Item(1)->click();  // on without sound
        w.Timer1Timer();
        EXPECT_EQ(sound::BeepCount(), before + 1);
        w.LMDRadioGroup1->Item(6)->click();
        // 60000 / 208 = 288.46, rounded down to 288 ms.
        EXPECT_EQ(w.Timer1.interval(), 288);
        EXPECT_EQ(w.Edit1->text(), "208");
    }));
    EXPECT_TRUE(HasModule(typing::TypingModuleCode));
}

TEST_F(Metronome, PressesHalfASecondApartRecord120AndNTapsTakeNPlusOnePresses) {
    Open([&](Tmetronoomform& w) {
        w.SpinEdit1->setValue(3);
        w.ComboBox1->setEditText("Ann");
        const int64_t before = sound::BeepCount();
        // The first press only starts the game: the ticking stops, the stop button comes alive,
        // and there is no tap yet because a tap needs a time to measure from.
        Tap(w, 1);
        EXPECT_TRUE(w.Model().playing);
        EXPECT_FALSE(w.Timer1.isActive());
        EXPECT_FALSE(w.Edit1->isVisible());
        EXPECT_TRUE(w.Stopbutton->isEnabled());
        EXPECT_TRUE(w.Model().alltaps.empty());
        Tap(w, 3);
        EXPECT_EQ(sound::BeepCount(), before + 3);  // a tone for every tap, none for the first press
        ASSERT_EQ(w.Model().alltaps.size(), 3u);
        // Three gaps of 500 ms: 60000 / 500 = 120 beats a minute. The gap from before the starting
        // press is not measured.
        for (const auto& t : w.Model().alltaps) EXPECT_DOUBLE_EQ(double(t->tempo), 120.0);
        EXPECT_TRUE(w.Model().finished);
        EXPECT_EQ(w.LMDRadioGroup2->ItemIndex(), 2);  // "Off" after a game
        EXPECT_TRUE(w.volgend->isEnabled());
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        EXPECT_TRUE(w.Button3->isEnabled());
        EXPECT_FALSE(w.Model().showmetronome);
        // A finished game ignores the space bar until "Next game".
        Tap(w, 2);
        // Still 3: the two extra presses neither added taps nor began a new game.
        EXPECT_EQ(w.Model().alltaps.size(), 3u);
        w.volgend->click();
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        Tap(w, 4);
        // Four presses are a start and three taps. Numbering runs on over games of the same player
        // and tempo, so after 1 to 3 these are 4 to 6.
        EXPECT_EQ(w.Model().gametaps.back()->number, 6);  // the same player and tempo go on
        w.volgend->click();
        w.ComboBox1->setEditText("Bob");
        Tap(w, 2);
        // Bob has made one of his three taps, so the game has not ended by itself and has to be
        // stopped.
        w.Stopbutton->click();
        // A new player starts at 1, even though Ann's numbers had reached 6.
        EXPECT_EQ(w.Model().gametaps.back()->number, 1);
        EXPECT_EQ(w.ComboBox1->count(), 2);
        w.Button3->click();
        EXPECT_TRUE(w.Model().alltaps.empty());
        EXPECT_FALSE(w.Button3->isEnabled());
        EXPECT_FALSE(w.SpeedButton1->isEnabled());
        EXPECT_EQ(w.ComboBox1->count(), 2);  // the player list stays
        w.volgend->click();
        w.ComboBox1->setEditText("Ann");
        Tap(w, 2);
        // Ann's six earlier taps went with the reset, so she begins at 1 again although her name
        // is still in the list.
        EXPECT_EQ(w.Model().gametaps.back()->number, 1);
        // The tap view: dots on the picture.
        const QImage& p = w.Picture().Image();
        // Looks at every second pixel both ways and counts those that are not white, which proves
        // that something was drawn without tying the test to exact positions.
        int ink = 0;
        for (int y = 0; y < p.height(); y += 2)
            for (int x = 0; x < p.width(); x += 2) ink += p.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 100);
    });
}

TEST_F(Metronome, OwnSpeedTapsCarryZeroAndTapsDuringMusic290) {
    Open([&](Tmetronoomform& w) {
        // One tap a game, so two presses finish it and each game below leaves a single row in the
        // data.
        w.SpinEdit1->setValue(1);
        w.LMDRadioGroup1->Item(7)->click();
        EXPECT_TRUE(w.Edit1->isEnabled());
        w.Edit1->setFocus();
        w.Edit1->selectAll();
        // The keys arrive one at a time, so the field passes through 3, 30 and 300. The tempo
        // stays 52, so none of the three was taken on the way.
        QTest::keyClicks(w.Edit1, "300");  // not a tempo: ignored
        EXPECT_EQ(w.Model().tempo, 52);
        w.Edit1->selectAll();
        // On the way to 60 the field holds 6, and what counts is the tempo once the typing is
        // done. Selecting the old text first makes the keys replace it.
        QTest::keyClicks(w.Edit1, "60");
        EXPECT_EQ(w.Model().tempo, 60);
        // 60000 / 60 = 1000 ms: a typed tempo reaches the running timer at once.
        EXPECT_EQ(w.Timer1.interval(), 1000);
        Tap(w, 2);
        w.volgend->click();
        // The second game is tapped between Play and Stop, so its tap is marked as made during
        // music and not with a tempo.
        w.MediaPlayer2Click(0);  // Play
        Tap(w, 2);
        w.MediaPlayer2Click(2);  // Stop
        EXPECT_FALSE(w.Model().music);
        std::vector<int32_t> tempi;
        // Stands in for the table window. The tap data is current only while the viewer runs, so
        // the numbers are copied out here and compared afterwards.
        SetDataTableViewer([&](const std::string&) {
            tvariabele& v = (*CurrentDataSet->variables)[1];
            for (const auto& c : CurrentDataSet->cases->Items()) tempi.push_back(CaseInteger(v, *c));
            return true;
        });
        tsetup* before = CurrentDataSet.get();
        w.BitBtn1->click();
        // In order of play: the own-speed tap carries 0 and the tap during music 290, although the
        // tempo was 60 in both games.
        EXPECT_EQ(tempi, (std::vector<int32_t>{0, 290}));
        EXPECT_EQ(CurrentDataSet.get(), before);
        EXPECT_TRUE(w.Timer1.isActive());
    });
}

TEST_F(Metronome, TheWeightDragsOnlyWithOffAndOwnSpeed) {
    Open([&](Tmetronoomform& w) {
        // A fixed size and a fresh drawing come first, because the weight's corners used below are
        // set by the drawing and depend on the size of the picture.
        w.resize(1000, 700);
        QTest::qWait(1);
        w.tekenpaint();
        // The middle of the weight, halfway between opposite corners. It is worked out anew for
        // each drag, since the weight moves with the tempo.
        auto centre = [&] {
            const auto& c = w.Model().weight;
            return QPoint((c[0].X + c[1].X) / 2, (c[0].Y + c[2].Y) / 2);
        };
        auto drag = [&](int dy) {
            const QPoint at = centre();
            QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, at);
            // The move event is built by hand so that it carries the left button as still held,
            // which is what makes it a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, dy)), QPointF(w.PaintBox1->mapToGlobal(at + QPoint(0, dy))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.PaintBox1, &move);
            QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, at + QPoint(0, dy));
        };
        // Own speed is chosen but the metronome still runs, so one of the two conditions is
        // missing. The next attempt has it the other way round: off, but with a fixed tempo.
        w.LMDRadioGroup1->Item(7)->click();
        drag(40);
        EXPECT_EQ(w.Model().tempo, 52);  // the metronome is on
        w.LMDRadioGroup2->Item(2)->click();
        w.LMDRadioGroup1->Item(1)->click();
        drag(40);
        EXPECT_EQ(w.Model().tempo, 52);  // not own speed
        w.LMDRadioGroup1->Item(7)->click();
        const metronome::tunits u = metronome::tunits::Of(w.Picture().Width(), w.Picture().Height());
        drag(40);
        // Dragging down raises the tempo. The scale spreads 210 beats over a height of H - 4q
        // pixels; if that height were 420, a drag of 40 would add 40 * 210 / 420 = 20 and give 72.
        EXPECT_EQ(w.Model().tempo, 52 + int(rtl::Round(extended(40) * 210 / (u.H - 4 * u.q))));
        EXPECT_EQ(w.Edit1->text(), QString::number(w.Model().tempo));
        EXPECT_EQ(w.Timer1.interval(), 1154);  // a drag leaves the timer as it was
    });
}

TEST_F(Metronome, AnalysisMenuOnTempoAndPlayerAndMusicThatCannotBePlayed) {
    Open([&](Tmetronoomform& w) {
        w.SpinEdit1->setValue(2);
        w.ComboBox1->setEditText("Ann");
        // Three presses are a start and two taps, which completes a game of two and gives the
        // analysis menu something to work on.
        Tap(w, 3);
        tsetup* before = CurrentDataSet.get();
        bool seen = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* menu = qobject_cast<Tanareactform*>(m);
            ASSERT_NE(menu, nullptr);
            seen = true;
            EXPECT_EQ(menu->windowTitle(), "Analysis data");
            EXPECT_EQ(menu->RadioButton2->text(), "Tempo");
            EXPECT_EQ(menu->RadioButton3->text(), "Player");
            // The menu measures the tapped speed and offers tempo and player as the ways to group
            // it. This can be checked only while the menu is open, because the data set is put
            // back when it closes.
            EXPECT_EQ(menu->measured->name, "bpm");
            menu->close();
        });
        w.BitBtn2->click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(CurrentDataSet.get(), before);

        QTemporaryDir dir;
        const std::string mid = (dir.path() + "/song.mid").toStdString();
        FILE* f = std::fopen(mid.c_str(), "wb");
        const unsigned char song[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
        std::fwrite(song, 1, sizeof song, f);
        // Closing writes out what is still buffered, so the window finds the whole file when it
        // opens it.
        std::fclose(f);
        // A refused file gives a message and leaves the player disabled with nothing loaded, so
        // Play cannot be pressed on it.
        EXPECT_FALSE(w.OpenMusicFile(mid));
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_NE(sink.messages.back().text.find("cannot be read"), std::string::npos);
        EXPECT_FALSE(w.MediaPlayer2->isEnabled());
        EXPECT_FALSE(w.Music().Loaded());
        // The space bar on "Open file" is a tap, never the dialog.
        w.openbymouse = false;
        // No dialog handler is queued, so a file dialog opened here would stay open and hold up
        // the test.
        w.Button2Click();
    });
}

// ---------------------------------------------------------------- the memory game

struct Memory : GameWindows {
    // Starts one experiment and calls the word timer by hand until stage 3, where the results can
    // be filled in. The limit of 2000 ticks makes a game that never gets there fail instead of
    // looping forever.
    void Experiment(Tgeheugenform& w) {
        w.BitBtn1->click();
        for (int i = 0; i < 2000 && w.Stage() != 3; ++i) w.Timer1Timer();
        ASSERT_EQ(w.Stage(), 3);
    }
    // Types the text into the results table's cell.
    void Type(Tgeheugenform& w, int col, int row, const char* text) {
        // The cell is selected first, because the grid decides from the selected column and row
        // whether it may be edited. In a locked cell the editor does not open and nothing is
        // typed, and the tests use that to show that older results stay as they are.
        w.DrawGrid1->SetCol(col);
        w.DrawGrid1->SetRow(row);
        w.DrawGrid1->ShowEditor();
        if (w.DrawGrid1->EditorMode()) {
            // Selecting the old content makes the keys replace it; otherwise a second score would
            // be added to the first.
            w.DrawGrid1->InplaceEditor()->selectAll();
            QTest::keyClicks(w.DrawGrid1->InplaceEditor(), QString::fromLatin1(text));
        }
        w.DrawGrid1->HideEditor();
    }
};

TEST_F(Memory, ShowTimeSetsTheWordTimerAndTheWordsAreShownOneByOne) {
    EXPECT_TRUE(OpenModule<Tgeheugenform>(memory::MemoryModuleCode, [&](Tgeheugenform& w) {
        EXPECT_EQ(w.windowTitle(), "Memory");
        EXPECT_DOUBLE_EQ(w.RVSpinEdit2->value(), 1.0);
        EXPECT_FALSE(w.GroupBox1->isVisible());
        w.RVSpinEdit2->setValue(0.04);
        w.BitBtn1->click();
        // The show time is in seconds and the timer in milliseconds: 0.04 s becomes 40 ms.
        EXPECT_EQ(w.Timer1.interval(), 40);
        EXPECT_EQ(w.Stage(), 1);
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        EXPECT_FALSE(w.RadioGroup1->isEnabled());
        EXPECT_EQ(w.Model().shown, 0);
        EXPECT_EQ(w.Model().words.size(), 15u);
        // The first word is already up when the experiment starts, at index 0. Fourteen ticks
        // bring the other words and the fifteenth clears the last one, after which shown is -1.
        for (int i = 0; i < 15; ++i) w.Timer1Timer();
        EXPECT_EQ(w.Stage(), 3);
        EXPECT_TRUE(Said("Please write down on paper all the words you remember"));
        EXPECT_EQ(w.Model().shown, -1);
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        // A new show time takes effect when the next experiment starts: 3 s gives 3000 ms. This is
        // the second experiment, so its score belongs in row 2 and in good[1].
        w.RVSpinEdit2->setValue(3);
        Experiment(w);
        EXPECT_EQ(w.Timer1.interval(), 3000);
        // 20 of 15 changes nothing; 12 is taken, in the last row only.
        Type(w, 1, 2, "20");
        EXPECT_EQ(w.Model().individualresults.good[1], 0);
        Type(w, 1, 2, "12");
        EXPECT_EQ(w.Model().individualresults.good[1], 12);
        Type(w, 1, 1, "5");
        // Row 1 is the first experiment, no longer the last, so its score stays 0.
        EXPECT_EQ(w.Model().individualresults.good[0], 0);
    }));
}

TEST_F(Memory, ClassOfThreeAfterTwoExperimentsAndItsDataSet) {
    OpenModule<Tgeheugenform>(memory::MemoryModuleCode, [&](Tgeheugenform& w) {
        w.RadioGroup1->Item(1)->click();
        EXPECT_TRUE(w.GroupBox1->isVisible());
        // The empty line is no player and the blanks around Bob are dropped, which leaves three
        // names.
        w.Memo1->setPlainText("Ann\n\n  Bob \nCy");
        EXPECT_EQ(w.Label4->text(), "Number of players 3");
        Experiment(w);
        Experiment(w);
        // Once there are results the names are locked, because the scores are kept by player.
        EXPECT_FALSE(w.Memo1->isEnabled());
        // A column of names and one for each of the two experiments make 3; a heading and three
        // players make 4 rows.
        EXPECT_EQ(w.DrawGrid1->ColCount(), 3);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 4);
        // The newest experiment stands first, next to the names, so column 1 is experiment 2 and
        // column 2 is experiment 1.
        EXPECT_EQ(w.Model().ResultText(1, 0), "Good 2");
        EXPECT_EQ(w.Model().ResultText(2, 0), "Good 1");
        EXPECT_EQ(w.Model().ResultText(0, 2), "Bob");
        bool can = false;
        w.DrawGrid1->SetCol(2);
        w.DrawGrid1->SetRow(1);
        // Whether the grid can be edited is set again at each move of the selection: the older
        // experiment in column 2 is closed, the newest in column 1 is open.
        EXPECT_FALSE(w.DrawGrid1->Options() & widgets::goEditing);
        w.DrawGrid1->SetCol(1);
        EXPECT_TRUE(w.DrawGrid1->Options() & widgets::goEditing);
        (void)can;
        Type(w, 1, 3, "-2");
        // Row 3 is the third player and column 1 the second experiment, hence players[2].good[1].
        // The entry is refused as a whole; dropping just the minus sign would have left 2.
        EXPECT_EQ(w.Model().players[2].good[1], 0);
        Type(w, 1, 3, "8");
        EXPECT_EQ(w.Model().players[2].good[1], 8);
        int cases = 0;
        SetDataTableViewer([&](const std::string&) {
            cases = CurrentDataSet->cases->Count();
            return true;
        });
        tsetup* before = CurrentDataSet.get();
        w.BitBtn5->click();
        // One case for each player in each experiment: 3 * 2 = 6.
        EXPECT_EQ(cases, 6);
        EXPECT_EQ(CurrentDataSet.get(), before);
        // Restart: the experiments go, the names stay.
        w.BitBtn6->click();
        EXPECT_TRUE(w.Model().classexps.empty());
        EXPECT_EQ(w.Model().players.size(), 3u);
        EXPECT_TRUE(w.Memo1->isEnabled());
    });
}

TEST_F(Memory, AnalysesNeedThreeExperimentsAndTheTTestFiveWithTheSampleSD) {
    OpenModule<Tgeheugenform>(memory::MemoryModuleCode, [&](Tgeheugenform& w) {
        const char* const good[5] = {"5", "9", "6", "8", "7"};
        for (int e = 0; e < 5; ++e) {
            Experiment(w);
            // Alone, the newest experiment is the bottom row, so after experiment e + 1 the score
            // goes into row e + 1.
            Type(w, 1, e + 1, good[e]);
            sink.messages.clear();
            // After one and two experiments each of the five buttons must refuse with a message of
            // its own. No dialog handler is waiting, so none of them may open a window.
            if (e < 2) {
                // The buttons are of different classes, and the list needs one common pointer type
                // to loop over.
                for (QAbstractButton* b : {(QAbstractButton*)w.SpeedButton7, (QAbstractButton*)w.SpeedButton3,
                                           (QAbstractButton*)w.BitBtn15, (QAbstractButton*)w.BitBtn7, (QAbstractButton*)w.BitBtn5})
                    b->click();
                EXPECT_EQ(sink.messages.size(), 5u) << e;
                EXPECT_TRUE(Said("Not enough observations"));
            }
            if (e == 2) {
                bool table = false;
                testsupport::OnNextModal([&](QWidget* m) {
                    table = qobject_cast<Tshowfrekform*>(m) != nullptr;
                    m->close();
                });
                // The third experiment is the first that is enough for the table, so now a window
                // opens and no message comes.
                w.SpeedButton7->click();
                EXPECT_TRUE(table);
                EXPECT_TRUE(sink.messages.empty());
            }
            // The t-test asks for more than the other analyses: it still refuses after three and
            // four experiments and opens only after the fifth.
            if (e < 4) {
                sink.messages.clear();
                w.BitBtn2->click();
                EXPECT_TRUE(Said("Not enough observations")) << e;
            }
        }
        bool shown = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* t = qobject_cast<Thypotheseform1*>(m);
            ASSERT_NE(t, nullptr);
            shown = true;
            EXPECT_EQ(t->Page(), 2);
            // The mean of the scores: 5 + 9 + 6 + 8 + 7 = 35, and 35 / 5 = 7.
            EXPECT_EQ(t->Edit6->text(), "7");
            EXPECT_EQ(t->LMDSpinEdit3->value(), 5);
            EXPECT_EQ(t->Edit8->text(), "7");
            // 5 .. 9: squares about the mean 10, divided by n - 1 = 4.
            EXPECT_EQ(t->Edit7->text().toStdString(), FormatReal(-1, SampleSD(5, 255, 35)));
            // The squares add up to 255, so 255 - 35 * 35 / 5 = 10, and 10 / 4 = 2.5. The field
            // holds rounded text, hence the tolerance.
            EXPECT_NEAR(t->Edit7->text().toDouble(), std::sqrt(2.5), 1e-5);
            m->close();
        });
        w.BitBtn2->click();
        EXPECT_TRUE(shown);
    });
}

TEST_F(Memory, TheNameListIsSavedAndReadBackAndADamagedFileChangesNothing) {
    OpenModule<Tgeheugenform>(memory::MemoryModuleCode, [&](Tgeheugenform& w) {
        w.RadioGroup1->Item(1)->click();
        w.Memo1->setPlainText(QString::fromUtf8("Ann\nRen\u00e9\nCy"));
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/class.txt").toStdString();
        // The choice of file must be waiting before the click, because the click returns only
        // after the dialog has closed.
        testsupport::ChooseFileOnNextModal(path);
        w.BitBtn10->click();
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // On disk each name takes one line ending in CR LF, the last one too, and the accented
        // letter is a single byte, not the two of UTF-8.
        EXPECT_EQ(f.readAll(), QByteArray("Ann\r\nRen\xe9\r\nCy\r\n"));
        f.close();
        // Other names go in first, so that the three names seen afterwards can only have come from
        // the file.
        w.Memo1->setPlainText("Bob");
        EXPECT_EQ(w.Model().players.size(), 1u);
        testsupport::ChooseFileOnNextModal(path);
        w.BitBtn9->click();
        EXPECT_EQ(w.Memo1->toPlainText(), QString::fromUtf8("Ann\nRen\u00e9\nCy"));
        ASSERT_EQ(w.Model().players.size(), 3u);
        // The model keeps names in the single-byte form, while the text box holds Unicode, so the
        // letter is converted both ways.
        EXPECT_EQ(w.Model().players[1].name, "Ren\xe9");
        // Not text: refused with the program's message, the names as they were.
        const std::string binary = (dir.path() + "/names.txt").toStdString();
        QFile b(QString::fromStdString(binary));
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        // The length is given because the text has a zero byte in the middle, where a plain C
        // string would end after the x.
        b.write(QByteArray("x\0y", 3));
        b.close();
        sink.messages.clear();
        testsupport::ChooseFileOnNextModal(binary);
        w.BitBtn9->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("cannot be read"), std::string::npos);
        // The old three players are still there, so the refused file was turned down before it
        // touched the list.
        EXPECT_EQ(w.Model().players.size(), 3u);
    });
}

// ---------------------------------------------------------------- the typing game

struct Typing : GameWindows {
    // Forty digits fill the field, and it takes one more key to end the learning. That last key is
    // not counted as a prediction: after it the game starts from 0 typed digits.
    void Learn(Tlerenform& w, const QString& digits) {
        w.Edit1->setFocus();
        QTest::keyClicks(w.Edit1, digits);
        QTest::keyClick(w.Edit1, Qt::Key_0);  // the key after the fortieth
    }
};

TEST_F(Typing, LearnsFromFortyDigitsThenPredictsAndTheCursorBlinksAway) {
    EXPECT_TRUE(OpenModule<Tlerenform>(typing::TypingModuleCode, [&](Tlerenform& w) {
        EXPECT_EQ(w.windowTitle(), "Simulations");
        EXPECT_FALSE(w.Timer1.isActive());
        QTest::keyClicks(w.Edit1, "01a2 10");
        // The letter, the 2 and the blank are dropped, leaving 0, 1, 1, 0. Backspace does nothing
        // either, so a typed digit cannot be taken back.
        EXPECT_EQ(w.Edit1->text(), "0110");
        QTest::keyClick(w.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(w.Edit1->text(), "0110");
        // Clears the four trial digits, so that the learning below gets exactly its forty.
        w.Edit1->clear();
        QString digits;
        // Even places get 0 and odd places 1, so the series ends in 1 and the next digit in the
        // pattern is 0, the one the game below begins with.
        for (int i = 0; i < 40; ++i) digits += QLatin1Char(i % 2 ? '1' : '0');
        Learn(w, digits);
        EXPECT_TRUE(Said("The program knows enough to start"));
        EXPECT_FALSE(w.Edit1->isEnabled());
        EXPECT_TRUE(w.Model().predicting);
        EXPECT_TRUE(w.Timer1.isActive());
        EXPECT_EQ(w.Timer1.interval(), 300);
        // The alternation is predicted from the first digit on.
        for (int i = 0; i < 30; ++i) QTest::keyClick(&w, i % 2 ? Qt::Key_1 : Qt::Key_0);
        // Thirty keys, thirty counted: the key that ended the learning is not among them. All are
        // right, which gives 100.0 %.
        EXPECT_EQ(w.Model().typed, 30);
        EXPECT_EQ(w.Model().correct, 30);
        EXPECT_EQ(w.Label3->text(), "100.0 %");
        EXPECT_EQ(double(w.axes().horizontalaxis.maximum), 50);
        // The cursor: shown after a redraw, gone after the next blink, back after the one after.
        EXPECT_TRUE(w.CursorShown());
        // The composed picture is the drawing with the cursor laid over it, so the two differ
        // exactly while the cursor shows. The drawing underneath is not changed by blinking.
        EXPECT_NE(w.PaintBox1->Composed(), w.PaintBox1->Picture());
        // The blink is called by hand, and each call turns the cursor over: gone after this one,
        // back after the next.
        w.Timer1Timer();
        EXPECT_EQ(w.PaintBox1->Composed(), w.PaintBox1->Picture());
        w.Timer1Timer();
        EXPECT_NE(w.PaintBox1->Composed(), w.PaintBox1->Picture());
    }));
}

TEST_F(Typing, AWholeGameOf9999DigitsEndsAndClosesTheWindow) {
    bool closed = false;
    OpenModule<Tlerenform>(typing::TypingModuleCode, [&](Tlerenform& w) {
        // The last digit closes the window and may delete it, so the reference w must not be used
        // after that without asking this pointer.
        QPointer<Tlerenform> alive(&w);
        QString digits(40, QLatin1Char('1'));
        Learn(w, digits);
        // The first 9900 digits straight into the model (the window's drawing of every one of
        // them takes minutes under the sanitizers); the last 99 through the window's keys.
        uint32_t x = 130;
        // A simple number generator written out here, so the digits are the same on every system.
        // Unsigned arithmetic wraps at 32 bits by definition, and bit 16 is used because the
        // lowest bit of such a generator merely alternates. The loop makes 9999 - 99 = 9900
        // digits.
        for (int i = 0; i < typing::MostDigits - 99; ++i) {
            x = x * 1103515245u + 12345u;
            w.Model().Key((x >> 16) & 1 ? '1' : '0');
        }
        // The series goes on from the same x, now through the window, so that reaching the last
        // digit runs the window's own ending. The loop stops as soon as the window is gone.
        for (int i = 0; i < 99 && alive; ++i) {
            x = x * 1103515245u + 12345u;
            w.FormKeyPress((x >> 16) & 1 ? '1' : '0');
        }
        // Checked before OpenModule would close the window itself, so a true value means that the
        // game did it. The pointer is tested first; w is asked only if it still exists.
        closed = !alive || !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Said("The computer has finished the predictions"));
}

}  // namespace
}  // namespace stats
