// The Squares game window opened the user's way (module 5007, its tile enabled) and driven
// through its controls: no throw at Start, Next unguarded, the dice, the walk's beeps and the
// path in Step mode, Normal's first tick taking them away, the empty percentage strips, the
// counters kept across an activation, the text output and the tool bar.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/modules/experiments/ui/squaresform.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using canvas::TColor;

// The fixed seed makes the throws repeatable from run to run. CurrentProfile points at a member of
// the fixture, so TearDown clears it before that member is destroyed, and it hands the random
// generator back without a seed for the tests that follow.
struct SquaresWindow : ::testing::Test {
    tinstelobject profile;
    void SetUp() override {
        rtl::SetRandomizeSeedForTests(134);
        CurrentProfile = &profile;
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        rtl::SetRandomizeSeedForTests(std::nullopt);
    }
};

// Reads what the paint box shows as a whole, not the board picture alone, and converts it to
// TColor so that it compares directly with the canvas colour constants.
TColor At(const Tsquaresform& w, int x, int y) {
    const QColor c = w.PaintBox1->Composed().pixelColor(x, y);
    return canvas::FromQColor(c);
}

// The colour of the frame round square k, on its left edge.
TColor FrameOf(const Tsquaresform& w, int k) {
    // Sampling halfway down the edge keeps clear of the corners: a frame from 40 to 80 is read at
    // height 60.
    const canvas::TRect f = w.Geometry().Frame(k);
    return At(w, f.Left, (f.Top + f.Bottom) / 2);
}

TEST_F(SquaresWindow, StepShowsTheThrowAndNormalsFirstTickTakesItAway) {
    OpenExperimentWindow<Tsquaresform>(
        SquaresModuleCode,
        [&](Tsquaresform& w) {
            EXPECT_EQ(w.windowTitle(), "Simulations");
            EXPECT_EQ(w.titel->Title(), "Squares game");
            EXPECT_EQ(w.Run().control().speedmode(), common::ModeNormal);
            EXPECT_TRUE(w.SpeedButton1->isChecked());
            ActivateWindow(w);
            EXPECT_EQ(w.BoardPicture().Width(), w.PaintBox1->width());
            EXPECT_EQ(FrameOf(w, 0), canvas::clBlack) << "the token's square framed at activation";

            w.Startbutton->click();
            // In Normal mode a throw comes with a timer tick, so Start alone leaves the count at
            // 0.
            EXPECT_EQ(w.Model().throws, 0) << "no throw at Start";
            EXPECT_FALSE(w.Startbutton->isEnabled());
            EXPECT_TRUE(w.Stopbutton->isEnabled());
            w.Stopbutton->click();

            // Next is not guarded by the running flag.
            w.SpeedButton0->click();
            EXPECT_EQ(w.Run().control().speedmode(), common::ModeStep);
            // The same button selects Step mode and, once that is selected, asks for the next
            // throw. Two clicks therefore give one throw, although the run was stopped above.
            w.SpeedButton0->click();
            EXPECT_EQ(w.Model().throws, 1);
            EXPECT_TRUE(w.DiceShown());
            // The walk beeps once for each square: dice of 3 and 4 give seven beeps.
            EXPECT_EQ(w.beeps, w.Model().d1 + w.Model().d2);
            // The landing square is framed in black and the first square of the path in white, so
            // the colours tell the end of the walk from its way.
            EXPECT_EQ(FrameOf(w, w.Model().position), canvas::clBlack);
            EXPECT_EQ(FrameOf(w, w.Model().path.front()), canvas::clWhite);
            EXPECT_TRUE(w.PaintBox1->HasMarks());
            const int32_t v = w.Model().visits[size_t(w.Model().position)];
            EXPECT_GE(v, 1);

            // A run in Step mode, then Normal: the first tick throws and redraws the whole board.
            w.Startbutton->click();
            w.doorgaanbutton->click();
            w.doorgaanbutton->click();
            // Start has put the count back to 0; otherwise the throw made before it would bring
            // these two clicks to 3.
            EXPECT_EQ(w.Model().throws, 2);
            w.SpeedButton1->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 3000);
            // The tick is called directly, which spares the test the three seconds of the Normal
            // interval.
            w.Timer1Timer();
            EXPECT_EQ(w.Model().throws, 3);
            EXPECT_FALSE(w.DiceShown());
            EXPECT_FALSE(w.PaintBox1->HasMarks()) << "no dice and no frames after a Normal tick";

            // Fast: a tick catches up and redraws; the counters agree with the visits.
            w.SpeedButton2->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 3);
            w.Timer1Timer();
            // One Fast tick may make several throws to catch up, so only a lower bound is certain.
            EXPECT_GE(w.Model().throws, 4);
            EXPECT_FALSE(w.PaintBox1->HasMarks());
            // Each counted position belongs to exactly one square, so the visits over the board
            // must add up to positions.
            int32_t total = 0;
            for (int32_t x : w.Model().visits) total += x;
            EXPECT_EQ(total, w.Model().positions);
            // The run has to end before the counters are noted, or a further tick could change
            // them during the comparison.
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.Run().control().running());

            // Coming back keeps the counters with the visits and restarts the decks.
            const int32_t throws = w.Model().throws, passes = w.Model().passes;
            // A value that is surely not 0, so that the 0 found after the activation proves the
            // deck was restarted.
            w.Model().chance.counter = 5;
            ActivateWindow(w);
            EXPECT_EQ(w.Model().throws, throws);
            EXPECT_EQ(w.Model().passes, passes);
            EXPECT_EQ(w.Model().positions, total);
            EXPECT_EQ(w.Model().chance.counter, 0);
        },
        [](Tsquaresform& w) { return w.okbutton; });
}

TEST_F(SquaresWindow, PercentagesOutputAndTheToolBar) {
    // Declared before the window is opened and so outlives it; the output step below works through
    // printselform.
    toutputforms forms;
    OpenExperimentWindow<Tsquaresform>(
        SquaresModuleCode,
        [&](Tsquaresform& w) {
            ActivateWindow(w);
            w.Startbutton->click();
            w.SpeedButton3->click();
            ASSERT_TRUE(w.Percentages());
            const tsquaresboard& b = w.Geometry();
            const QImage shown = w.PaintBox1->Composed();
            for (int k = 0; k < SquaresCount; ++k) {
                const canvas::TRect r = b.Strip(k);
                // The strip's top left pixel serves as background: when every other pixel equals
                // it, nothing has been written there. Right and Bottom lie just outside the strip,
                // hence the strict comparisons.
                const QColor ground = shown.pixelColor(r.Left, r.Top);
                for (int x = r.Left; x < r.Right; ++x)
                    for (int y = r.Top; y < r.Bottom; ++y)
                        ASSERT_EQ(shown.pixelColor(x, y), ground) << "square " << k << " has no percentage yet";
            }
            w.SpeedButton2->click();
            // One tick gives the squares their visits, so that the output has percentages to show.
            w.Timer1Timer();
            w.Stopbutton->click();
            ASSERT_GT(w.Model().positions, 0);

            // Registered ahead of the click on BitBtn4, because the click opens the print
            // selection and the handler has to answer it. The third choice puts the text on the
            // clipboard, where it is read back.
            testsupport::OnNextModal(
                [](QWidget*) {
                    printselform->RadioItem(2)->click();
                    printselform->OKBtn->click();
                },
                &w);
            w.BitBtn4->click();
            const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            ASSERT_GE(lines.size(), 45);
            EXPECT_EQ(lines[0], "Squares game ");
            // The number is padded to seven characters: 12 turns are written with five blanks
            // before the 12.
            EXPECT_EQ(lines[1], QString::fromStdString(rtl::Format("Number of turns %7d", {w.Model().turns})));
            // Five lines come before the squares, so the first square is at index 5.
            EXPECT_TRUE(lines[5].startsWith("Go \t")) << lines[5].toStdString();
            EXPECT_TRUE(lines[5].contains('.')) << "percentages";

            // The hook stays until it is replaced, so it is taken away right after the click; a
            // later help request would otherwise meet this expectation.
            SetLocalHelp([&](int32_t context) {
                EXPECT_EQ(context, SquaresHelpContext);
                return true;
            });
            w.infobutton->click();
            SetLocalHelp(nullptr);
            w.inforbutton->click();
            // Fatal, because the next line indexes the list.
            ASSERT_EQ(w.hints->Hints().size(), 1u);
            EXPECT_TRUE(w.hints->Hints()[0]->isVisible());
        },
        [](Tsquaresform& w) { return w.okbutton; });
}

}  // namespace
}  // namespace stats
