// The fast-food shop window opened the user's way (module 5006, its tile enabled): minute 1 and no
// average right after Start, the settings locked during a run, Stop then Start afresh, a pause
// left for another window resumed in Fast mode, the percentage grids' keys and entries, the clock
// on the window's picture and the tool bar.
#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/titlepanel.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/showsnackform.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

struct SnackWindow : ::testing::Test {
    tinstelobject profile;
    void SetUp() override {
        rtl::SetRandomizeSeedForTests(160);
        CurrentProfile = &profile;
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        rtl::SetRandomizeSeedForTests(std::nullopt);
    }
};

// The longest service time with the most customers: the queue grows far longer than its row, its
// bar ends at the clock and the window keeps its width.
TEST_F(SnackWindow, AQueueLongerThanItsRowKeepsTheWindowsWidth) {
    OpenExperimentWindow<Tshowsnackform>(
        SnackModuleCode,
        [&](Tshowsnackform& w) {
            const int width = w.width();
            const int W = w.fontMetrics().horizontalAdvance('W');
            w.SpinEdit1->setValue(w.SpinEdit1->maximum());
            w.SpinEdit2->setValue(w.SpinEdit2->maximum());
            w.SpeedButton0->click();  // Step
            w.Startbutton->click();
            for (int i = 0; i < 200 && W * int(w.Model().queue.size()) <= w.width(); ++i) w.doorgaanbutton->click();
            QApplication::processEvents();
            ASSERT_GT(W * int(w.Model().queue.size()), width);
            EXPECT_EQ(w.width(), width);
            EXPECT_LT(w.queuebar->geometry().right(), w.PaintBox1->x());
            EXPECT_GT(w.queuebar->width(), w.PaintBox1->x() - w.queuebar->x() - 20);
            w.Stopbutton->click();
        },
        [](Tshowsnackform& w) { return w.OKBtn; });
}

TEST_F(SnackWindow, ARunStartsAtMinuteOneAndResumesFastAfterAnotherWindow) {
    OpenExperimentWindow<Tshowsnackform>(
        SnackModuleCode,
        [&](Tshowsnackform& w) {
            EXPECT_EQ(w.windowTitle(), "Simulations");
            EXPECT_EQ(w.titel->Title(), "Simulation of a fast food shop");
            EXPECT_EQ(w.SpinEdit1->value(), 3);
            EXPECT_EQ(w.SpinEdit2->value(), 5);
            EXPECT_EQ(w.SpinEdit3->value(), 2);
            EXPECT_EQ(w.SpinEdit3->maximum(), SnackMostStaff);
            ActivateWindow(w);
            EXPECT_EQ(w.Run().control().speedmode(), common::ModeFast);

            w.SpinEdit1->setValue(1);
            w.SpeedButton0->click();  // Step, so that nothing runs on by itself
            w.Startbutton->click();
            EXPECT_EQ(w.Model().m, 1);
            EXPECT_EQ(w.lengthlabel->text(), "1 minutes");
            EXPECT_EQ(w.averagelabel->text(), QString::fromStdString(w.Model().AverageText()));
            if (w.Model().served + w.Model().busy == 0) {
                EXPECT_EQ(w.averagelabel->text(), "");
            }
            EXPECT_FALSE(w.SpinEdit1->isEnabled());
            EXPECT_FALSE(w.StringGrid1->isEnabled());
            EXPECT_FALSE(w.Startbutton->isEnabled());
            for (int i = 0; i < 30; ++i) w.doorgaanbutton->click();
            EXPECT_EQ(w.Model().m, 31);
            EXPECT_EQ(w.lengthlabel->text(), "31 minutes");
            EXPECT_EQ(w.servedlabel->text(), QString::number(w.Model().served));
            EXPECT_EQ(w.queuebar->width(), w.fontMetrics().horizontalAdvance('W') * int(w.Model().queue.size()));
            EXPECT_EQ(w.workedlabel->text(), QString::fromStdString(tsnackshop::MinutesText(w.Model().worked)));

            // Stop, then Start afresh.
            w.Stopbutton->click();
            EXPECT_TRUE(w.SpinEdit1->isEnabled());
            EXPECT_EQ(w.lengthlabel->text(), "31 minutes") << "the labels keep the last state";
            w.Startbutton->click();
            EXPECT_EQ(w.Model().m, 1);
            EXPECT_LE(w.Model().served, 1);

            // Fast, paused, another window, back: the run goes on in Fast mode.
            w.SpeedButton2->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 10);
            w.onderbrbutton->click();
            EXPECT_EQ(w.Run().control().runstate(), common::StatePaused);
            QEvent out(QEvent::WindowDeactivate);
            QApplication::sendEvent(&w, &out);
            EXPECT_FALSE(w.Run().Timer1().isActive());
            QEvent in(QEvent::WindowActivate);
            QApplication::sendEvent(&w, &in);
            EXPECT_EQ(w.Run().control().runstate(), common::StateRunning);
            EXPECT_EQ(w.Run().control().speedmode(), common::ModeFast);
            EXPECT_TRUE(w.Run().Timer1().isActive());
            const int m = w.Model().m;
            w.Timer1Timer();
            EXPECT_EQ(w.Model().m, m + 1);
            w.Stopbutton->click();
        },
        [](Tshowsnackform& w) { return w.OKBtn; });
}

TEST_F(SnackWindow, TheGridsTakeDigitsOnlyAndTheToolBarWorks) {
    OpenExperimentWindow<Tshowsnackform>(
        SnackModuleCode,
        [&](Tshowsnackform& w) {
            EXPECT_EQ(w.StringGrid1->RowCount(), 11);
            EXPECT_EQ(w.Model().pct[7], 35);
            QChar minus('-'), seven('7');
            w.StringGrid1->OnKeyPress(minus);
            w.StringGrid1->OnKeyPress(seven);
            EXPECT_TRUE(minus.isNull());
            EXPECT_EQ(seven, QChar('7'));
            w.StringGrid1->OnSetEditText(1, 7, "12");
            EXPECT_EQ(w.Model().pct[7], 12);
            w.StringGrid1->OnSetEditText(1, 7, "");
            EXPECT_EQ(w.Model().pct[7], 12) << "an empty cell keeps the entry";
            w.StringGrid2->OnSetEditText(1, 10, "250");
            EXPECT_EQ(w.Model().pct[20], 250);
            EXPECT_EQ(w.StringGrid2->OnGetEditText(1, 1), "55");

            // The clock at minute 0 is drawn on the window's own picture.
            EXPECT_EQ(w.ClockPicture().Width(), w.PaintBox1->width());
            EXPECT_EQ(w.ClockPicture().Canvas().Pixel(1, 1), canvas::ColorToRGB(canvas::clBtnFace));
            ExpectExperimentToolBar(w, SnackHelpContext, 1, w.BitBtn1);
        },
        [](Tshowsnackform& w) { return w.OKBtn; });
}

}  // namespace
}  // namespace stats
