// A test window with the run bar, offscreen: buttons by object name, the precise Timer1, the keys
// through the event filter, idle stepping, a window closed in the middle of a fast run and keys on
// a focused button of the window during a run.
#include "common/runcontrol/ui/runbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/runcontrol/profiles.h"
#include "testsupport/qtapp.h"

namespace common {
namespace {

class ttestwindow : public QDialog {
public:
    explicit ttestwindow(trunprofile profile, int* counter = nullptr) : counter_(counter) {
        auto* row = new QHBoxLayout(this);
        auto tool = [&](const char* name) {
            auto* b = new QToolButton(this);
            b->setObjectName(QString::fromLatin1(name));
            row->addWidget(b);
            return b;
        };
        auto* start = tool("Startbutton");
        auto* interrupt = tool("onderbrbutton");
        auto* next = tool("doorgaanbutton");
        auto* s0 = tool("SpeedButton0");
        auto* s1 = tool("SpeedButton1");
        auto* s2 = tool("SpeedButton2");
        auto* stop = new QPushButton(QStringLiteral("Stop"), this);
        stop->setObjectName(QStringLiteral("stopbutton"));
        row->addWidget(stop);
        edit = new QLineEdit(this);
        row->addWidget(edit);
        // The window's own Close button, not the bar's.
        okbtn = new QPushButton(QStringLiteral("Close"), this);
        okbtn->setObjectName(QStringLiteral("OKBtn"));
        row->addWidget(okbtn);
        connect(okbtn, &QPushButton::clicked, this, &QDialog::reject);
        trunactions a;
        a.step = [this](bool) {
            ++steps;
            if (counter_) ++*counter_;
        };
        run = std::make_unique<SimulationRunBar>(this, std::move(profile), std::move(a),
                                                 trunbuttons{start, stop, interrupt, next, {s0, s1, s2}});
    }
    QAbstractButton* B(const char* name) { return findChild<QAbstractButton*>(QString::fromLatin1(name)); }

    int steps = 0;
    QLineEdit* edit;
    QPushButton* okbtn;
    int* counter_;
    std::unique_ptr<SimulationRunBar> run;  // last: it goes before the buttons
};

TEST(RunBar, ButtonsFollowTheControl) {
    ttestwindow w(OverbookingRunProfile());
    w.show();
    EXPECT_TRUE(w.B("Startbutton")->isEnabled());
    for (const char* n : {"stopbutton", "onderbrbutton", "doorgaanbutton"}) EXPECT_FALSE(w.B(n)->isEnabled()) << n;
    EXPECT_TRUE(w.B("SpeedButton0")->isChecked());
    EXPECT_EQ(w.B("SpeedButton1")->toolTip(), "Normal");
    EXPECT_FALSE(w.B("Startbutton")->icon().isNull());
    w.B("Startbutton")->click();
    EXPECT_EQ(w.steps, 1);
    EXPECT_FALSE(w.B("Startbutton")->isEnabled());
    EXPECT_TRUE(w.B("doorgaanbutton")->isEnabled());
    EXPECT_EQ(w.B("doorgaanbutton")->toolTip(), "Next");
    w.B("doorgaanbutton")->click();
    EXPECT_EQ(w.steps, 2);
    w.B("SpeedButton2")->click();
    EXPECT_TRUE(w.B("SpeedButton2")->isChecked());
    EXPECT_FALSE(w.B("SpeedButton0")->isChecked());
    EXPECT_EQ(w.run->Timer1().timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(w.run->Timer1().isActive());
    EXPECT_EQ(w.run->Timer1().interval(), 50);
    QTest::qWait(300);
    EXPECT_GT(w.steps, 3);
    w.B("SpeedButton2")->click();  // the pressed button pauses and stays down
    EXPECT_TRUE(w.B("SpeedButton2")->isChecked());
    EXPECT_EQ(w.B("doorgaanbutton")->toolTip(), "Continue");
    w.B("stopbutton")->click();
    for (const char* n : {"stopbutton", "onderbrbutton", "doorgaanbutton"}) EXPECT_FALSE(w.B(n)->isEnabled()) << n;
}

// The two-population window's Dutch hints until the run sets "Next" or "Continue"; the Markov
// window shows no speed button down until one is picked.
TEST(RunBar, HintsAndTheButtonDown) {
    ttestwindow w(Sampling2RunProfile());
    EXPECT_EQ(w.B("Startbutton")->toolTip(), "Start");
    EXPECT_EQ(w.B("onderbrbutton")->toolTip(), "Onderbreken");
    EXPECT_EQ(w.B("doorgaanbutton")->toolTip(), "Doorgaan");
    EXPECT_EQ(w.B("SpeedButton0")->toolTip(), "Stap");
    EXPECT_EQ(w.B("SpeedButton2")->toolTip(), "Snel");
    w.B("Startbutton")->click();
    EXPECT_EQ(w.B("doorgaanbutton")->toolTip(), "Next");
    ttestwindow m(MarkovRunProfile());
    for (const char* n : {"SpeedButton0", "SpeedButton1", "SpeedButton2"}) EXPECT_FALSE(m.B(n)->isChecked()) << n;
    m.B("SpeedButton1")->click();
    EXPECT_TRUE(m.B("SpeedButton1")->isChecked());
}

TEST(RunBar, KeysThroughTheFilter) {
    ttestwindow w(OverbookingRunProfile());
    w.show();
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_3);
    EXPECT_EQ(w.edit->text(), "3");  // no run: the key goes to the edit
    w.B("Startbutton")->click();
    QTest::keyClick(w.edit, Qt::Key_3);
    EXPECT_EQ(w.edit->text(), "3");  // previewed and consumed
    EXPECT_TRUE(w.B("SpeedButton2")->isChecked());
    EXPECT_EQ(w.run->control().speedmode(), ModeFast);
    QTest::keyClick(w.edit, Qt::Key_Period);
    EXPECT_EQ(w.edit->text(), "3");
    QTest::keyClick(w.edit, Qt::Key_Escape);  // stops the run, and the window stays
    EXPECT_FALSE(w.run->control().running());
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.edit, Qt::Key_Escape);  // no run: Esc closes the window as usual
    EXPECT_FALSE(w.isVisible());

    // Without key preview only the keys that reach the window count; the pressed look stays.
    ttestwindow r(RandomTestRunProfile());
    r.show();
    r.B("Startbutton")->click();
    QTest::keyClick(r.edit, Qt::Key_3);
    EXPECT_EQ(r.edit->text(), "3");
    EXPECT_EQ(r.run->control().speedmode(), ModeStep);
    QTest::keyClick(&r, Qt::Key_3);
    EXPECT_EQ(r.run->control().speedmode(), ModeFast);
    EXPECT_TRUE(r.B("SpeedButton0")->isChecked());
}

TEST(RunBar, IdleSteppingAndAWindowClosedInAFastRun) {
    int counter = 0;
    auto* w = new ttestwindow(FirstOrderRunProfile(), &counter);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ttestwindow> alive(w);
    w->show();
    w->run->control().SetIdleInstalled(true);
    EXPECT_FALSE(w->run->IdleActive());  // installed, but no run
    w->B("Startbutton")->click();
    EXPECT_FALSE(w->run->IdleActive());  // Normal
    w->B("SpeedButton2")->click();
    EXPECT_TRUE(w->run->IdleActive());
    QTest::qWait(50);
    EXPECT_GT(counter, 10);  // idle calls come far more often than the 10 ms clock
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive);
    const int after = counter;
    QTest::qWait(50);
    EXPECT_EQ(counter, after);  // no tick and no idle call after the window went
}

// A window that is closed but kept (its launcher shows it again next time) stops its run there, as
// Stop does: the steps made stay, no clock ticks on in the hidden window, and Start runs again.
TEST(RunBar, AWindowClosedInARunStopsItAndKeepsItsSteps) {
    for (trunprofile profile : {FirstOrderRunProfile(), OverbookingRunProfile()}) {
        ttestwindow w(profile);
        w.show();
        w.B("SpeedButton2")->click();
        w.B("Startbutton")->click();
        QTest::qWait(60);
        ASSERT_TRUE(w.run->control().running());
        w.okbtn->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.run->control().running());
        EXPECT_FALSE(w.run->Timer1().isActive());
        EXPECT_FALSE(w.run->Timer2().isActive());
        const int steps = w.steps;
        EXPECT_GT(steps, 0);
        EXPECT_EQ(w.run->control().stepcount, steps);
        QTest::qWait(60);
        EXPECT_EQ(w.steps, steps);
        w.show();
        EXPECT_TRUE(w.B("Startbutton")->isEnabled());
        w.B("Startbutton")->click();
        EXPECT_TRUE(w.run->control().running());
    }
}

// A window minimised during a run is not closed: its run goes on.
TEST(RunBar, AMinimisedWindowKeepsItsRun) {
    ttestwindow w(FirstOrderRunProfile());
    w.show();
    w.B("SpeedButton2")->click();
    w.B("Startbutton")->click();
    w.showMinimized();
    QTest::qWait(20);
    w.showNormal();
    EXPECT_TRUE(w.run->control().running());
}

// During a run Space, Return and Enter on a focused button of the window that is not the bar's
// do not press it; out of a run they do, and the bar's own Stop answers them in a run.
TEST(RunBar, KeysOnAFocusedButtonOfTheWindowLeaveTheRun) {
    struct tcase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const tcase& k : {tcase{Qt::Key_Space, Qt::NoModifier}, tcase{Qt::Key_Return, Qt::NoModifier},
                           tcase{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(int(k.key));
        // The sampling windows have no run keys at all: the space bar would press the button.
        trunprofile nokeys = OverbookingRunProfile();
        nokeys.keys = false;
        ttestwindow w(nokeys);
        w.show();
        w.B("Startbutton")->click();
        ASSERT_TRUE(w.run->control().running());
        w.okbtn->setFocus();
        QTest::keyClick(w.okbtn, k.key, k.modifiers);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.run->control().running());

        w.B("stopbutton")->setFocus();
        QTest::keyClick(w.B("stopbutton"), k.key, k.modifiers);
        EXPECT_FALSE(w.run->control().running());

        w.okbtn->setFocus();
        QTest::keyClick(w.okbtn, k.key, k.modifiers);
        EXPECT_FALSE(w.isVisible()) << "out of a run the key presses the button";
    }
}

// A check box is a setting: the space bar turns it during a run as at any time.
TEST(RunBar, SpaceOnAFocusedCheckBoxTurnsItDuringARun) {
    trunprofile nokeys = OverbookingRunProfile();
    nokeys.keys = false;
    ttestwindow w(nokeys);
    auto* box = new QCheckBox(QStringLiteral("Bar chart"), &w);
    w.layout()->addWidget(box);
    w.show();
    w.B("Startbutton")->click();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(w.run->control().running());
}

// With the bar's keys the space bar on a focused button of the window pauses the run and goes on.
TEST(RunBar, SpaceOnAFocusedButtonPausesTheRunOfAWindowWithKeys) {
    ttestwindow w(FirstOrderRunProfile());
    w.show();
    w.B("SpeedButton1")->click();
    w.B("Startbutton")->click();
    ASSERT_EQ(w.run->control().runstate(), StateRunning);
    w.okbtn->setFocus();
    QTest::keyClick(w.okbtn, Qt::Key_Space);
    EXPECT_EQ(w.run->control().runstate(), StatePaused);
    QTest::keyClick(w.okbtn, Qt::Key_Space);
    EXPECT_EQ(w.run->control().runstate(), StateRunning);
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace common
