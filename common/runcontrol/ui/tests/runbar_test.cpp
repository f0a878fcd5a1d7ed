// A test window with the run bar, offscreen: buttons by object name, the precise Timer1, the keys
// through the event filter, idle stepping and a window closed in the middle of a fast run.
#include "common/runcontrol/ui/runbar.h"

#include <QApplication>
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

}  // namespace
}  // namespace common
