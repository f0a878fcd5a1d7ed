// Module 2011 opened the user's way and driven through its controls' object names, on a clock of
// the test's own: the run ball by ball, set by set and fast, the refusals, the set-up's files and
// the comments editor.
#include "stats/modules/resampling/ui/randomtestform.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/resampling/ui/rolltoelichtingsform.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/modules/resampling/tests/largesetups.h"
#include "stats/output/outputforms.h"
#include "stats/output/printbmpform.h"
#include "stats/output/printselform.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"

namespace fs = std::filesystem;

namespace stats {
namespace randomtestform_test {

std::string Text(const QLabel* l) { return l->text().toStdString(); }

class RandomTestWindow : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        CurrentRoll.reset();
        RandomisationTestName.clear();
        rtl::SetRandSeed(2011);
        dir = fs::temp_directory_path() / ("randomtestform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentRoll.reset();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Opens module 2011 through the launcher and runs `drive` on its window.
    void Open(const std::function<void(TrandomTestform&)>& drive) {
        SetRandomTestClock([this] { return now; });
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TrandomTestform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->close();
        });
        int code = RandomTestModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    // The animation's clock moves on and Timer2 ticks.
    static void Tick(TrandomTestform& w, int64_t& now, int64_t ms) {
        now += ms;
        if (w.Control().timer2().enabled) w.Timer2Timer();
    }
    static int Taken(TrandomTestform& w) {
        int n = 0;
        for (const tposition& p : w.Roll().positions) n += p.taken;
        return n;
    }

    int64_t now = 1000000;
    common::trecordingsink sink;
    tinstelobject profile;
    toutputforms outputs;
    fs::path dir;
};

TEST_F(RandomTestWindow, OpensFromItsTileWithTheDefaults) {
    EXPECT_TRUE(HasModule(RandomTestModuleCode));  // the "Randomisation test" tile is live
    Open([](TrandomTestform& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Randomisation test (Without replacement)");
        EXPECT_TRUE(w.Label23->isHidden());
        EXPECT_TRUE(w.Label18->isHidden());
        EXPECT_EQ(Text(w.Label15), "5");
        EXPECT_EQ(Text(w.Label16), "6");
        EXPECT_EQ(Text(w.Label20), "5.000");
        EXPECT_EQ(Text(w.Label21), "5.333");
        EXPECT_EQ(Text(w.Label81), "-0.333");
        EXPECT_EQ(w.Memo1->toPlainText().toStdString(), "1  3   5   7   9 ");
        EXPECT_EQ(w.LMDSpinEdit2->value(), 500);
        EXPECT_TRUE(w.RadioButton1->isChecked());
        // The dotplots are drawn: lime and yellow dots on white.
        const QImage p = w.Picture(1);
        bool lime = false, yellow = false;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                lime |= p.pixel(x, y) == qRgb(0, 255, 0);
                yellow |= p.pixel(x, y) == qRgb(255, 255, 0);
            }
        EXPECT_TRUE(lime && yellow);
        // Median: the captions and the values follow.
        w.RadioButton2->click();
        EXPECT_EQ(w.Roll().statkind, 1);
        EXPECT_EQ(Text(w.Label19), "Median");
        EXPECT_EQ(Text(w.Label58), "Difference of medians");
        EXPECT_EQ(Text(w.Label81), "0.0");
    });
    // The set-up outlives the window, its median choice too.
    ASSERT_TRUE(CurrentRoll);
    Open([](TrandomTestform& w) { EXPECT_TRUE(w.RadioButton2->isChecked()); });
}

TEST_F(RandomTestWindow, TheTTestRowFollowsTheProfile) {
    profile.selbol_randomttest = true;
    Open([](TrandomTestform& w) {
        EXPECT_FALSE(w.Label23->isHidden());
        EXPECT_NE(Text(w.Label23), "...");
        w.Memo2->setPlainText("4");
        EXPECT_EQ(Text(w.Label23), "...");  // one value in a group
    });
}

TEST_F(RandomTestWindow, BallByBall) {
    Open([this](TrandomTestform& w) {
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        EXPECT_EQ(Text(w.Label42), "0");
        EXPECT_EQ(w.Run().shufflecount, 0);
        EXPECT_EQ(w.doorgaanbutton->toolTip().toStdString(), "Next");
        EXPECT_FALSE(w.SpeedButton5->isEnabled());  // no Open during a run
        EXPECT_TRUE(w.Memo1->isReadOnly());
        // Nexts 1 to 5 drop the balls of group I one after another.
        for (int k = 1; k <= 5; ++k) {
            w.doorgaanbutton->click();
            EXPECT_EQ(w.Run().shufflecount, 1);
            EXPECT_EQ(w.Run().anim.ballindex, k - 1);
            EXPECT_EQ(Taken(w), k);
            EXPECT_TRUE(w.Control().timer2().enabled);
            Tick(w, now, 500);  // on its way: a quarter of the fall
            EXPECT_EQ(w.Run().anim.ballindex, k - 1);
            const tposition& ball = w.Roll().Shuffled(k - 1);
            const QRgb colour = w.Picture(2).pixel(ball.x, int(rtl::Round(ball.y / 4.0L)));
            EXPECT_EQ(colour, ball.group ? qRgb(255, 255, 0) : qRgb(0, 255, 0)) << k;
        }
        EXPECT_EQ(Text(w.Label42), "1");
        EXPECT_EQ(Text(w.Label66), "....");
        Tick(w, now, 2000);  // the fifth has landed
        EXPECT_EQ(w.Run().anim.ballindex, 5);
        EXPECT_FALSE(w.Control().timer2().enabled);
        // The sixth shows group II and drops the difference.
        w.doorgaanbutton->click();
        EXPECT_EQ(Taken(w), 11);
        EXPECT_EQ(w.Run().showncount, 0);
        Tick(w, now, 1500);
        EXPECT_EQ(Text(w.Label66), "....");
        Tick(w, now, 600);
        EXPECT_EQ(Text(w.Label66), "1");
        EXPECT_EQ(w.Run().showncount, 1);
        EXPECT_EQ(w.Run().anim.ballindex, -1);
        EXPECT_FALSE(w.Control().timer2().enabled);
        // The last permitted reallocation made, the next Next ends the run at once.
        w.LMDSpinEdit2->setValue(2);
        w.doorgaanbutton->click();
        EXPECT_EQ(w.Run().shufflecount, 2);
        EXPECT_TRUE(w.Control().running());
        w.doorgaanbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Run().shufflecount, 2);
        EXPECT_EQ(w.Run().showncount, 2);
        EXPECT_EQ(Taken(w), 0);  // the shuffle dotplot is empty after a stop
        EXPECT_TRUE(w.SpeedButton5->isEnabled());
        EXPECT_FALSE(w.Memo1->isReadOnly());
    });
}

TEST_F(RandomTestWindow, SetBySetAndFast) {
    Open([this](TrandomTestform& w) {
        w.Memo1->setPlainText("1 2 3 4 5 6 7 8 9");
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run().shufflecount, 1);  // a timed start steps at once
        EXPECT_EQ(w.Run().anim.throwtime, 8000);
        EXPECT_FALSE(w.Control().timer1().enabled);
        Tick(w, now, 4100);
        EXPECT_GT(Taken(w), 0);
        EXPECT_LT(Taken(w), 9);
        w.stopbutton->click();
        w.Memo1->setPlainText("1 2 3 4 5 6 7 8 9 10");
        w.Startbutton->click();
        EXPECT_EQ(w.Run().anim.throwtime, 10000);
        // A whole reallocation set by set: 10 s of throwing, the difference lands 3 s later, the
        // clock comes back after 4 s.
        for (int t = 0; t < 141; ++t) Tick(w, now, 100);
        EXPECT_EQ(Text(w.Label66), "1");
        EXPECT_TRUE(w.Control().timer1().enabled);
        EXPECT_FALSE(w.Control().timer2().enabled);
        EXPECT_EQ(w.Control().timer1().interval, 500);
        w.RunBar().control().Timer1Timer();
        EXPECT_EQ(w.Run().shufflecount, 2);
        // Fast in the middle of a reallocation completes it; the next ones come at 5 ms.
        Tick(w, now, 3000);
        w.SpeedButton6->click();
        EXPECT_EQ(w.Run().showncount, 2);
        EXPECT_EQ(Text(w.Label66), "2");
        EXPECT_FALSE(w.Control().timer2().enabled);
        EXPECT_TRUE(w.Control().timer1().enabled);
        EXPECT_EQ(w.Control().timer1().interval, 5);
        EXPECT_EQ(Taken(w), 16);
        for (int k = 0; k < 298; ++k) w.RunBar().control().Timer1Timer();
        EXPECT_EQ(w.Run().shufflecount, 300);
        EXPECT_EQ(w.Run().showncount, 300);
        EXPECT_EQ(Text(w.Label66), "300");
        // From 250 on a histogram; Median rebuilds the range from all stored differences.
        w.RadioButton2->click();
        extended lo = MissingReal, hi = -MissingReal;
        for (const tdifference& d : w.Run().differences) {
            lo = std::min(lo, d.medians);
            hi = std::max(hi, d.medians);
        }
        EXPECT_EQ(w.Roll().rangelo, lo);
        EXPECT_EQ(w.Roll().rangehi, hi);
        EXPECT_EQ(Text(w.Label5), "Difference of medians");
        w.stopbutton->click();
        EXPECT_EQ(w.Run().shufflecount, 300);  // the results stay until the next Start
    });
}

TEST_F(RandomTestWindow, KeysAndOutput) {
    Open([](TrandomTestform& w) {
        QTest::keyClick(&w, Qt::Key_3);  // keys do nothing while idle
        EXPECT_EQ(w.Control().speedmode(), 0);
        w.Startbutton->click();
        QTest::keyClick(&w, Qt::Key_Space);  // Next
        EXPECT_EQ(w.Run().shufflecount, 1);
        QTest::keyClick(&w, Qt::Key_3);  // Fast finishes the reallocation under way
        EXPECT_EQ(w.Control().speedmode(), 2);
        EXPECT_EQ(w.Run().showncount, 1);
        EXPECT_TRUE(w.SpeedButton0->isChecked());  // a key leaves the pressed look
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.Control().running());
        // Output hands the whole window to the picture window.
        bool shown = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* form = qobject_cast<Tprintbmpform*>(m);
            ASSERT_NE(form, nullptr);
            shown = true;
            form->reject();
        });
        w.BitBtn1->click();
        EXPECT_TRUE(shown);
    });
}

TEST_F(RandomTestWindow, StartRefusesWhatCannotRun) {
    Open([this](TrandomTestform& w) {
        w.Memo2->setPlainText("x y");
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Both lists should contain numbers");
        sink.messages.clear();
        w.Memo2->setPlainText("4 . 6");
        EXPECT_EQ(w.Roll().countB, 3);
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Wrong number in list");
        EXPECT_EQ(w.Run().shufflecount, 0);
    });
}

TEST_F(RandomTestWindow, FilesOpenIntoANewSetUp) {
    tRoll saved;
    saved.linesA = {"10 20  30"};
    saved.linesB = {"15 25"};
    saved.commentlines = {"two classes"};
    saved.repetitions = 2000;
    saved.SaveRandomisationTest(Path("good.roll"));
    stream::MemoryStream m;
    saved.WriteRandomisationTestStream(m);
    std::vector<uint8_t> newer = m.Bytes();
    newer[0] = 3;
    std::ofstream(Path("newer.roll"), std::ios::binary).write(reinterpret_cast<const char*>(newer.data()), long(newer.size()));
    std::ofstream(Path("short.roll"), std::ios::binary).write(reinterpret_cast<const char*>(m.Bytes().data()), 9);
    // A start-up file that cannot be read: its message, then the defaults.
    RandomisationTestName = Path("short.roll");
    Open([&](TrandomTestform& w) {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + Path("short.roll") + " cannot be read");
        EXPECT_EQ(w.Roll().countA, 5);
        sink.messages.clear();
        EXPECT_FALSE(w.OpenFile(Path("newer.roll")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
        EXPECT_EQ(w.Roll().countA, 5);  // the current set-up stays
        EXPECT_TRUE(w.OpenFile(Path("good.roll")));
        EXPECT_EQ(w.Memo1->toPlainText().toStdString(), "10 20  30");
        EXPECT_EQ(w.LMDSpinEdit2->value(), 2000);
        EXPECT_EQ(Text(w.Label15), "3");
        EXPECT_EQ(Text(w.Label20), "20.000");
        // Save takes the spin edit's value; a failed save says so and keeps the old file.
        w.LMDSpinEdit2->setValue(7000);
        EXPECT_TRUE(w.SaveFile(Path("again.roll")));
        auto back = tRoll::LoadRandomisationTestFile(Path("again.roll"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->repetitions, 7000);
        EXPECT_EQ(back->commentlines, saved.commentlines);
        sink.messages.clear();
        EXPECT_FALSE(w.SaveFile(Path("no folder/x.roll")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Saving failed ");
    });
    // A start-up file that reads is the set-up of the first window.
    CurrentRoll.reset();
    RandomisationTestName = Path("good.roll");
    Open([](TrandomTestform& w) { EXPECT_EQ(w.Roll().linesB, std::vector<std::string>{"15 25"}); });
    EXPECT_TRUE(RandomisationTestName.empty());
}

// The two lists and the number of shuffles are the window's document: typing marks it, Open asks
// before an edited one goes (Cancel keeps it and opens no file dialog, No goes on), and a save or
// an opened file leaves it unchanged.
TEST_F(RandomTestWindow, EditedListsAreNotDroppedWithoutTheQuestion) {
    Open([&](TrandomTestform& w) {
        EXPECT_FALSE(w.DocumentChanged());
        w.LMDSpinEdit2->setValue(w.LMDSpinEdit2->value() + 1);
        EXPECT_TRUE(w.DocumentChanged());
        ASSERT_TRUE(w.SaveFile(Path("lists.roll")));
        EXPECT_FALSE(w.DocumentChanged());
        w.Memo1->setFocus();
        QTest::keyClicks(w.Memo1, " 7");
        EXPECT_TRUE(w.DocumentChanged());
        const std::vector<std::string> typed = w.Roll().linesA;
        int dialogs = 0;
        testsupport::OnNextModal([&](QWidget* m) {
            ++dialogs;
            static_cast<QDialog*>(m)->reject();
        }, &w);
        sink.answers = {common::mrCancel};
        w.SpeedButton5->click();
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(w.Roll().linesA, typed);
        sink.answers = {common::mrNo};
        w.SpeedButton5->click();
        EXPECT_EQ(dialogs, 1);
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, "Save changes?");
        EXPECT_TRUE(w.DocumentChanged());
        EXPECT_TRUE(w.OpenFile(Path("lists.roll")));
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_NE(w.Roll().linesA, typed);
    });
}

TEST_F(RandomTestWindow, CommentsEditor) {
    Open([this](TrandomTestform& w) {
        w.Roll().commentlines = {"one", "two"};
        // The close box discards the edits.
        testsupport::OnNextModal([](QWidget* m) {
            auto* e = qobject_cast<Trolltoelichtingsform*>(m);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->windowTitle().toStdString(), "Randomisation test");
            EXPECT_EQ(e->titellabel->text().toStdString(), "Info on data");
            EXPECT_EQ(e->Memo1->toPlainText().toStdString(), "one\ntwo");
            e->Memo1->setPlainText("changed");
            e->close();
        });
        w.Button1->click();
        EXPECT_EQ(w.Roll().commentlines, (std::vector<std::string>{"one", "two"}));
        EXPECT_FALSE(w.DocumentChanged());
        // Print while the profile forbids printing; then Clear and Close store an empty list.
        profile.selbol_printen = false;
        testsupport::OnNextModal([this](QWidget* m) {
            auto* e = qobject_cast<Trolltoelichtingsform*>(m);
            ASSERT_NE(e, nullptr);
            testsupport::OnNextModal([](QWidget*) {
                printselform->RadioItem(0)->click();
                printselform->OKBtn->click();
            }, e);
            e->BitBtn1->click();
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
            e->wisbutton->click();
            e->OKBtn->click();
        });
        w.Button1->click();
        EXPECT_TRUE(w.Roll().commentlines.empty());
        EXPECT_TRUE(w.DocumentChanged());
        EXPECT_TRUE(w.SaveFile(Path("empty.roll")));
        EXPECT_FALSE(w.DocumentChanged());
        auto back = tRoll::LoadRandomisationTestFile(Path("empty.roll"));
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->commentlines.empty());
    });
}

TEST_F(RandomTestWindow, InfoBalloonsAndSeparator) {
    Open([](TrandomTestform& w) {
        w.inforbutton->click();
        const auto hints = w.findChildren<QWidget*>("shintstap");
        ASSERT_EQ(hints.size(), 1);
        EXPECT_TRUE(w.findChild<QWidget*>("shintalgemeen")->isVisible());
        QTest::mouseClick(hints[0], Qt::LeftButton);
        EXPECT_FALSE(w.findChild<QWidget*>("shintalgemeen")->isVisible());
        // The separator shows at two thirds of the axis and follows a drag.
        w.CheckBox6->click();
        const t_as& axis = w.Run().distaxes.horizontalaxis;
        EXPECT_EQ(w.Run().slider.x, (axis.x1 + 2 * axis.x2) / 3);
        w.PaintBox3MouseDown();
        w.PaintBox3MouseMove(axis.x1 + 3);
        w.PaintBox3MouseUp();
        EXPECT_EQ(w.Run().slider.x, axis.x1 + 3);
        EXPECT_NEAR(double(w.Run().slider.value), double((axis.x1 + 3) * w.Run().pixeltovalue + w.Run().pixeloffset), 1e-12);
        w.CheckBox6->click();
        EXPECT_EQ(w.Run().slider.x, -100);
    });
}

// A start-up file of two groups of 60 000 values: the window comes up at once and within ten
// times the file in memory (64 MB at the least), and so do a few reallocations; both dot plots
// stand over their whole axis and the pool of a run is full. They once stacked and drew a dot a
// value (a minute for the file).
TEST_F(RandomTestWindow, TwoGroupsOfSixtyThousandOpenAndDrawAtOnce) {
    LargeRollSetUp().SaveRandomisationTest(Path("large.roll"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.roll")));
    RandomisationTestName = Path("large.roll");
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    Open([&](TrandomTestform& w) {
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_EQ(w.Roll().countA, 60000);
        EXPECT_EQ(w.Roll().countB, 60000);
        const auto x = [&](extended v) { return int(rtl::Round(v * w.Run().datascale + w.Run().dataoffset)); };
        const int from = x(w.Roll().valuemin), to = x(w.Roll().valuemax);
        ASSERT_LT(from + 100, to);
        const QImage p = w.Picture(1);
        // Group A over the upper axis, group B over the lower one, each over (nearly) every
        // column of its values.
        const tcolourspread a = Spread(p, qRgb(0, 255, 0), from, to), b = Spread(p, qRgb(255, 255, 0), from, to);
        EXPECT_GE(a.columns, (to - from) * 95 / 100);
        EXPECT_GE(b.columns, (to - from) * 95 / 100);
        EXPECT_LT(a.top, b.top);
        EXPECT_LT(a.bottom, b.bottom);
        EXPECT_GT(b.bottom - b.top, 3 * w.Run().lineheight);
        EXPECT_GT(a.bottom - a.top, 3 * w.Run().lineheight);

        cpu = testsupport::tthreadclock();
        w.SpeedButton6->click();
        w.Startbutton->click();
        for (int k = 0; k < 3 && w.Control().running(); ++k) w.volgendestap();
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_GE(w.Run().shufflecount, 3);
        // The pool of the run, its balls of both groups.
        const QImage pool = w.Picture(1);
        EXPECT_GT(Count(pool, qRgb(0, 255, 0)), 1000);
        EXPECT_GT(Count(pool, qRgb(255, 255, 0)), 1000);
        w.stopbutton->click();
    });
    if (testsupport::theappeak::Available()) {
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace randomtestform_test
}  // namespace stats
