// The Galton board window opened from the launcher and driven through its controls on a fake
// clock: the refused model, the probability to the right, a run in step, normal and fast mode
// with its keys, the count table, help and hints.
#include "stats/modules/galton/ui/galtonform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "common/widgets/spinrange.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/galton/ui/tests/galtonwindowtest.h"
#include "testsupport/pixels.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using testsupport::CountColour;

struct GaltonWindow : GaltonWindowTest {
    void SetUp() override
    {
        GaltonWindowTest::SetUp();
        rtl::SetRandSeed(11);
    }
    void Run(const std::function<void(Tgaltonform&)>& act) { GaltonWindowTest::Run<Tgaltonform>(GaltonModuleCode, act); }
};

void Key(QWidget& w, char k)
{
    if (k == 27)
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        QTest::keyClick(&w, k);
}

TEST_F(GaltonWindow, OpensOnFourRowsAndRefusesThirteen)
{
    ASSERT_TRUE(HasModule(GaltonModuleCode));
    Run([&](Tgaltonform& f) {
        EXPECT_EQ(f.windowTitle(), "Probability");
        EXPECT_EQ(f.titel->Title(), "Galton board");
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(f.Edit4->text(), "0.5");
        EXPECT_EQ(f.LMDSpinEdit2->value(), 4);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 100);
        EXPECT_EQ(f.Label1->text(), "Probability of\nfalling to the right");
        EXPECT_EQ(f.RunBar().control().speedmode(), common::ModeNormal);
        EXPECT_TRUE(f.SpeedButton1->isChecked());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_EQ(f.Model().pins.size(), 15u);

        f.LMDSpinEdit2->setValue(13);  // the spin edit stops at 12
        EXPECT_EQ(f.Model().rows, 12);
        f.Model().rows = 13;
        f.Model().Build();
        f.tekengalton();
        EXPECT_TRUE(f.faltbutton->isVisible());
        EXPECT_EQ(f.faltbutton->Message(), "Too many branches");
        EXPECT_FALSE(f.Startbutton->isEnabled());
        f.LMDSpinEdit2->setValue(5);
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

TEST_F(GaltonWindow, ProbabilityToTheRightAndFastRun)
{
    Run([&](Tgaltonform& f) {
        f.Edit4->setText("1");
        EXPECT_EQ(double(f.Model().p), 0.0);
        for (const char* bad : {"1.5", "word", "-0.1"}) {
            f.Edit4->setText(bad);
            EXPECT_EQ(double(f.Model().p), 0.0) << bad;
        }
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_FALSE(f.Edit4->isEnabled());
        t += 1000;  // two hundred balls owed: the run ends after its hundred
        f.RunBar().control().Timer1Timer();
        EXPECT_EQ(f.Model().done, 100);
        EXPECT_FALSE(f.RunBar().control().running());
        EXPECT_EQ(f.Model().End(4).count, 100);
        EXPECT_TRUE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.RunBar().Timer1().isActive());
    });
}

TEST_F(GaltonWindow, StepModeCountTableAndKeys)
{
    Run([&](Tgaltonform& f) {
        f.SpeedButton0->click();
        f.Startbutton->click();
        EXPECT_EQ(f.Model().done, 1);
        EXPECT_FALSE(f.RunBar().Timer1().isActive());
        EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
        EXPECT_FALSE(f.LMDSpinEdit2->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        for (int i = 0; i < 23; ++i)
            f.doorgaanbutton->click();
        Key(f, ' ');
        tgalton& m = f.Model();
        EXPECT_EQ(m.done, 25);
        EXPECT_EQ(m.CountColumn(m.rows + 1), (std::vector<std::string>{"25", "25%"}));
        extended shares = 0;
        for (int b = 0; b <= m.rows; ++b)
            shares += std::stold(m.CountColumn(b)[1]);
        EXPECT_NEAR(double(shares), 25, 1e-9);
        EXPECT_EQ(CountColour(f.Picture().Image(), canvas::clYellow), 0);
        f.CheckBox1->click();
        EXPECT_GT(CountColour(f.Picture().Image(), canvas::clYellow), 0);
        EXPECT_EQ(m.CountColumn(m.rows + 1).back(), "100 %");
        f.RadioButton2->click();
        EXPECT_TRUE(m.barchart);
        EXPECT_GT(CountColour(f.Picture().Image(), canvas::clRed), 0);

        // "3" in step mode: fast, shown pressed; the spin edits stay locked during the run.
        Key(f, '3');
        EXPECT_EQ(f.RunBar().control().speedmode(), common::ModeFast);
        EXPECT_TRUE(f.SpeedButton2->isChecked());
        EXPECT_TRUE(f.RunBar().Timer1().isActive());
        // A tick 12 ms after the mark with one ball dropped since: two without drawing, one drawn.
        f.RunBar().control().volgendestap();
        const int done = m.done, redraws = f.RedrawCount();
        t += 12;
        f.RunBar().control().Timer1Timer();
        EXPECT_EQ(m.done, done + 3);
        EXPECT_EQ(f.RedrawCount(), redraws + 1);
        // A pause: the count starts at the new mark.
        Key(f, ' ');
        EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
        t += 5000;
        Key(f, ' ');
        const int before = m.done;
        f.RunBar().control().Timer1Timer();
        EXPECT_EQ(m.done, before + 2);
        Key(f, ',');
        EXPECT_EQ(f.RunBar().control().speedmode(), common::ModeNormal);
        EXPECT_TRUE(f.SpeedButton1->isChecked());
        Key(f, 27);
        EXPECT_FALSE(f.RunBar().control().running());
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
        EXPECT_TRUE(f.LMDSpinEdit2->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
    });
}

// The number of balls typed past its largest value: the key that passes it is refused with the
// range, where the field dropped it without a word; the board keeps the count the field showed
// before that key. A count within the range is typed as before.
TEST_F(GaltonWindow, ACountTypedPastItsRangeIsToldTheRange)
{
    common::TellSpinRanges();  // as every program's start installs it
    Run([&](Tgaltonform& f) {
        auto* balls = f.findChild<QSpinBox*>(QStringLiteral("LMDSpinEdit1"));
        ASSERT_NE(balls, nullptr);
        balls->setFocus();
        balls->selectAll();
        QTest::keyClicks(balls, QStringLiteral("1000000"));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "1000000 is not allowed here: type a whole number from 1 to 100000.");
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        EXPECT_EQ(balls->text(), QStringLiteral("100000"));
        EXPECT_EQ(balls->value(), 100000);
        EXPECT_EQ(f.Model().balls, 100000);

        sink.messages.clear();
        balls->selectAll();
        QTest::keyClicks(balls, QStringLiteral("250"));
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(balls->value(), 250);
        EXPECT_EQ(f.Model().balls, 250);

        // No balls at all: the field keeps 250, and Return says why.
        balls->selectAll();
        QTest::keyClicks(balls, QStringLiteral("0"));
        QTest::keyClick(balls, Qt::Key_Return);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "0 is not allowed here: type a whole number from 1 to 100000.");
        EXPECT_EQ(f.Model().balls, 250);
    });
}

TEST_F(GaltonWindow, HelpAndHints)
{
    Run([&](Tgaltonform& f) {
        int shown = 0;
        common::SetLocalHelp([&](int32_t context) {
            shown = context;
            return true;
        });
        f.infobutton->click();
        common::SetLocalHelp({});
        EXPECT_EQ(shown, 175);

        f.inforbutton->click();
        widgets::TBalloonHint* general = f.hints->Hint(QStringLiteral("shintalgemeen"));
        widgets::TBalloonHint* chance = f.hints->Hint(QStringLiteral("shintkans"));
        widgets::TBalloonHint* view = f.hints->Hint(QStringLiteral("shintbeeld"));
        ASSERT_TRUE(general && chance && view);
        EXPECT_TRUE(general->isVisible());
        EXPECT_TRUE(chance->isVisible());
        QTest::mouseClick(view, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(general->isVisible());
        EXPECT_FALSE(chance->isVisible());
    });
}

}  // namespace
}  // namespace stats
