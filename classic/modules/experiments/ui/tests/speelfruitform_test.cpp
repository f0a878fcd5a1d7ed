// The Classic fruit machine opened the user's way (module 5009 under the Classic edition), driven
// through its run buttons and checked on its pictures, prize table, labels and hold after a win.
#include "classic/modules/experiments/ui/speelfruitform.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "classic/app/edition.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "common/frame/titlepanel.h"
#include "stats/modules/experiments/fruitdraw.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/fruitform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

using canvas::TRect;

// CurrentProfile points at a member of this fixture, so TearDown clears it before the object goes.
// The edition is global too and goes back to a default one, or later tests in the same process
// would run under Classic.
struct ClassicFruitMachine : ::testing::Test {
    stats::tinstelobject profile;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        stats::CurrentProfile = &profile;
        // A fixed seed makes the plays repeatable. The loops below wait a bounded number of plays
        // for a win, and the pay-out check has a statistical limit; an unlucky seed could fail
        // either.
        rtl::SetRandSeed(161);
        RegisterFruitModule();
    }
    void TearDown() override {
        stats::CurrentProfile = nullptr;
        stats::SetEdition(stats::tedition());
    }

    // The callback is queued before startenmodule, because that call returns after the modal
    // window has closed. An ASSERT that fails inside checks leaves just that function, so the
    // window is still closed by the click on okbutton. The flag ran catches the case where no
    // window appeared at all.
    void Open(const std::function<void(Tspeelfruitform&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tspeelfruitform*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's machine opened for 5009";
            // A known size keeps the geometry checks repeatable, and the short wait lets the
            // resize events be handled before any check reads positions.
            w->resize(1100, 720);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->okbutton->click();
        });
        int code = stats::FruitModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

// The machine as the window should show it: the picture stretched over the box, then each reel's
// symbol stretched into its window.
QImage Expected(const Tspeelfruitform& w) {
    // The size comes from the window's own picture, so this comparison can't show that the picture
    // has the wrong size; the tests compare width and reel windows with PaintBox1 separately.
    // Before the first play Reel gives null and the bare machine is the expected result.
    const int W = w.MachinePicture().Width(), H = w.MachinePicture().Height();
    canvas::tbitmap b(W, H);
    b.Canvas().StretchDraw(canvas::Rect(0, 0, W, H), FruitMachinePicture().Image());
    const auto reels = FruitReelWindows(W, H);
    for (int i = 0; i < 3; ++i)
        if (const stats::tschijf* s = w.Model().Reel(i)) b.Canvas().StretchDraw(reels[size_t(i)], s->picture.Image());
    return b.Image();
}

// Pixels of the prize table in the highlight colour, as the grid paints itself.
int Highlighted(widgets::TDrawGrid& grid) {
    // grab paints the grid into a pixmap, so the count covers what is really drawn, not what
    // Selection reports. Pixels must match the highlight colour exactly; blended edges of text
    // don't count, which is why the callers test for zero or more than zero.
    const QImage shot = grid.grab().toImage();
    const QRgb mark = grid.palette().color(QPalette::Highlight).rgb();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == mark;
    return n;
}

// Calls the handler directly instead of clicking a widget, so a refused play is refused by the
// code behind it and not by a disabled button.
void Next(Tspeelfruitform& w) { w.Run().control().onderbrbuttonClick(); }

TEST(ClassicFruitReels, WindowsScaleFromTheDesignedBoxAndRound) {
    // Horizontal edges scale by W / 654 and vertical ones by H / 641, each edge rounded by itself.
    // Windows of equal designed width can therefore differ: at 100 x 100 the three 60 wide windows
    // become 9, 9 and 10 wide (20 to 29, 43 to 52, 65 to 75).
    struct {
        int W, H;
        std::array<TRect, 3> reels;
    } const cases[] = {
        {654, 641, {TRect{128, 350, 188, 412}, TRect{278, 350, 338, 412}, TRect{428, 350, 488, 412}}},
        {327, 641, {TRect{64, 350, 94, 412}, TRect{139, 350, 169, 412}, TRect{214, 350, 244, 412}}},
        // 128 * 100 / 654 = 19.57, 350 * 100 / 641 = 54.60, 412 * 100 / 641 = 64.27.
        {100, 100, {TRect{20, 55, 29, 64}, TRect{43, 55, 52, 64}, TRect{65, 55, 75, 64}}},
    };
    for (const auto& c : cases) EXPECT_EQ(FruitReelWindows(c.W, c.H), c.reels) << c.W << " x " << c.H;
}

TEST_F(ClassicFruitMachine, OpensAsTheSimplerMachineWithoutHoursOrPercentSigns) {
    Open([](Tspeelfruitform& w) {
        EXPECT_EQ(w.windowTitle(), "Simulations");
        EXPECT_EQ(w.titel->Title(), "Play with the one armed bandit BIG WINNER");
        // The lookup goes by object name, so a null result means that the widget doesn't exist in
        // this window, not merely that it is hidden.
        for (const char* gone : {"GroupBox3", "DrawGrid1", "LabelCost"})
            EXPECT_EQ(w.findChild<QWidget*>(QString::fromLatin1(gone)), nullptr) << gone;
        // The percentage is padded to six characters, hence the leading space. It is the same
        // 0.8206 that the last test derives from the prize list.
        EXPECT_EQ(w.LabelExpected->text(), " 82.06");
        EXPECT_EQ(w.LabelExpected2->text(), " 82.06");
        EXPECT_EQ(w.DrawGrid2->DefaultRowHeight(), 18);
        EXPECT_EQ(w.DrawGrid2->RowCount(), 20);
        EXPECT_GE(w.DrawGrid2->geometry().right(), w.width() - 20) << "the prize table stands on the right";
        EXPECT_GT(w.DrawGrid2->x(), w.PaintBox1->geometry().right()) << "the machine fills the area left of the prizes";
        // Only the picture until the first play, with the reel windows where the box puts them.
        EXPECT_EQ(w.MachinePicture().Width(), w.PaintBox1->width());
        EXPECT_EQ(w.ReelWindows(), FruitReelWindows(w.PaintBox1->width(), w.PaintBox1->height()));
        EXPECT_EQ(w.MachinePicture().Image(), Expected(w));
        // Normal plays once a second, Fast every 10 ms.
        w.SpeedButton1->click();
        EXPECT_EQ(w.Run().Timer1().interval(), 1000);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run().Timer1().interval(), 10);
        // The run has to stop before the dialog below can be opened: BitBtn1 is disabled during a
        // run and a click on it would do nothing.
        w.Stopbutton->click();
        EXPECT_FALSE(w.Run().Timer1().isActive());

        // "Rollers and prices" at its designed place, its percentage without the sign.
        bool designed = false;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* d = qobject_cast<stats::Tfruitform*>(m);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->pos(), QPoint(47, 112));
                EXPECT_EQ(d->PercentageText(), "82.06");
                designed = true;
                d->closebtn->click();
            },
            &w);
        // The click returns after the nested dialog has been closed by the queued callback, so
        // designed is settled on the next line.
        w.BitBtn1->click();
        EXPECT_TRUE(designed);
    });
}

TEST_F(ClassicFruitMachine, EachPlayShowsItsSymbolsAndOnlyAWinHighlightsItsPrize) {
    Open([](Tspeelfruitform& w) {
        w.SpeedButton0->click();
        w.Startbutton->click();  // Start plays once at once
        EXPECT_FALSE(w.LMDSpinEdit1->isEnabled());
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        bool sawwin = false, sawloss = false;
        // Start has made play 1, and each round ends with one Next, so play and the model's
        // counter stay equal. The loop stops once it has seen both a win and a loss.
        for (int play = 1; play <= 200 && !(sawwin && sawloss); ++play) {
            ASSERT_EQ(w.Model().counter, play);
            EXPECT_EQ(w.MachinePicture().Image(), Expected(w)) << play;
            // lastprize counts only together with won; -1 marks a loss here.
            const int k = w.Model().won ? w.Model().lastprize : -1;
            if (k >= 0) {
                sawwin = true;
                // Row 0 holds no prize, so prize k is in row k + 1 over columns 0 to 4: prize 0
                // selects row 1. After a loss the selection goes back to the single cell 0, 0.
                EXPECT_EQ(w.DrawGrid2->Selection(), (widgets::TGridRect{0, k + 1, 4, k + 1}));
                EXPECT_GT(Highlighted(*w.DrawGrid2), 0);
                // The win holds for two seconds: Next plays nothing until the hold ends.
                ASSERT_TRUE(w.Hold.isActive());
                EXPECT_EQ(w.Hold.interval(), FruitHoldMs);
                Next(w);
                EXPECT_EQ(w.Model().counter, play);
                // Ends the hold at once instead of waiting two seconds. Without it the Next below
                // would be ignored and the counter check of the following round would fail.
                w.EndHold();
            } else {
                sawloss = true;
                EXPECT_FALSE(w.Hold.isActive());
                EXPECT_EQ(w.DrawGrid2->Selection(), (widgets::TGridRect{0, 0, 0, 0}));
                EXPECT_EQ(Highlighted(*w.DrawGrid2), 0) << "a prize row stayed highlighted";
            }
            Next(w);
        }
        EXPECT_TRUE(sawwin);
        EXPECT_TRUE(sawloss);
        // Covering and uncovering: the picture and the symbols, each in its own window.
        w.PaintBox1->resize(w.PaintBox1->width() - 10, w.PaintBox1->height());
        // The box is now 10 pixels narrower, so both the reel windows and the stretched picture
        // must have been rebuilt for the new width.
        EXPECT_EQ(w.ReelWindows(), FruitReelWindows(w.PaintBox1->width(), w.PaintBox1->height()));
        EXPECT_EQ(w.MachinePicture().Image(), Expected(w));
    });
}

TEST_F(ClassicFruitMachine, NormalSpeedHoldsAWinAndStopEndsTheHold) {
    Open([](Tspeelfruitform& w) {
        w.SpeedButton1->click();
        w.Startbutton->click();
        // Ticks are called by hand, so the test needn't wait a second for each play. The limit of
        // 500 ends the loop if no win comes, and the ASSERT then reports it.
        for (int i = 0; i < 500 && !w.Hold.isActive(); ++i) w.Run().control().Timer1Timer();
        ASSERT_TRUE(w.Hold.isActive());
        // Five ticks during the hold must leave this count alone, and the first tick after EndHold
        // must add exactly one.
        const int64_t plays = w.Model().counter;
        for (int i = 0; i < 5; ++i) w.Run().control().Timer1Timer();
        EXPECT_EQ(w.Model().counter, plays) << "a tick played during the hold";
        w.EndHold();
        w.Run().control().Timer1Timer();
        EXPECT_EQ(w.Model().counter, plays + 1);
        // Stop during a hold ends the run and the hold.
        for (int i = 0; i < 500 && !w.Hold.isActive(); ++i) w.Run().control().Timer1Timer();
        ASSERT_TRUE(w.Hold.isActive());
        // No EndHold here: Stop itself has to clear the hold and enable the controls again.
        w.Stopbutton->click();
        EXPECT_FALSE(w.Hold.isActive());
        EXPECT_FALSE(w.Run().control().running());
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        EXPECT_TRUE(w.LMDSpinEdit1->isEnabled());
    });
}

TEST_F(ClassicFruitMachine, FastPlaysNeverHoldAndTheClockAndPercentagesFollow) {
    Open([](Tspeelfruitform& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        while (w.Model().counter < 300) {
            w.Run().control().Timer1Timer();
            ASSERT_FALSE(w.Hold.isActive());
        }
        w.Stopbutton->click();
        // 300 plays give 30 minutes on the clock, ten plays to the minute.
        EXPECT_EQ(w.Model().Minutes(), 30);
        canvas::tbitmap clock(w.ClockPicture().Width(), w.ClockPicture().Height());
        stats::tekenklok(clock.Canvas(), clock.Width(), clock.Height(), 30);
        EXPECT_EQ(w.ClockPicture().Image(), clock.Image());
        // An observed pay-out of 19 after 20 plays.
        w.Model().counter = 20;
        // 19 / 20 is 95.00 percent. The fields are set directly, so schrijflabels must be called
        // to refresh the text.
        w.Model().totalpayout = 19;
        w.schrijflabels();
        EXPECT_EQ(w.LabelObserved->text(), " 95.00");
    });
}

TEST_F(ClassicFruitMachine, TheObservedPayOutOfManyFastPlaysMeetsTheExpected) {
    Open([](Tspeelfruitform& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        // Calling gooien in a loop makes this many plays without the timer. The play made by Start
        // is included in the counter.
        constexpr int Plays = 200000;
        while (w.Model().counter < Plays) w.gooien();
        w.Stopbutton->click();
        const auto totals = stats::ReelTotals(w.Model().symbols);
        // The number of equally likely reel positions is the product of the three reel totals. A
        // prize has the chance combinations / all, which gives the mean pay-out and the mean of
        // its square.
        const double all = double(totals[0]) * double(totals[1]) * double(totals[2]);
        double mean = 0, square = 0;
        for (const auto& p : w.Model().prizes) {
            mean += double(p->payout) * double(p->combinations) / all;
            square += double(p->payout) * double(p->payout) * double(p->combinations) / all;
        }
        ASSERT_NEAR(mean, 0.8206, 0.0001);
        // Standard error of the average: the root of variance / Plays. Four of these leave a
        // correct machine a chance of roughly 6 in 100000 to fall outside.
        const double se = std::sqrt((square - mean * mean) / Plays);
        EXPECT_NEAR(double(w.Model().totalpayout) / Plays, mean, 4 * se);
    });
}

}  // namespace
}  // namespace classic
