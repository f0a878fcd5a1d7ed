// The lattice window opened from the launcher: a run of 4 steps route by route, its end counts
// and probability total, 12 steps, the ignored step counts, when the probability can be edited,
// the keys, help and hints.
#include "stats/modules/galton/ui/roosterform.h"
#include "stats/modules/galton/ui/galtonform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/output/printbmpform.h"
#include "stats/modules/galton/ui/tests/galtonwindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// This Run hides the fixture's template of the same name, so a test passes just its actions and
// the module code is filled in here. The actions run while the window is modal; the fixture clicks
// OK after them.
struct LatticeWindow : GaltonWindowTest {
    void Run(const std::function<void(TroosterForm&)>& act) { GaltonWindowTest::Run<TroosterForm>(RoosterModuleCode, act); }
};

TEST_F(LatticeWindow, WalksEveryRouteOfFourStepsAndStops)
{
    ASSERT_TRUE(HasModule(RoosterModuleCode));
    Run([&](TroosterForm& f) {
        EXPECT_EQ(f.windowTitle(), "Grid");
        EXPECT_EQ(f.titel->Title(), "Grid");
        EXPECT_EQ(f.LMDSpinEdit2->value(), 4);
        EXPECT_EQ(f.RunBar().control().speedmode(), common::ModeStep);
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        EXPECT_FALSE(f.Edit4->isEnabled());
        EXPECT_FALSE(f.Label1->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
        tgalton& m = f.Model();

        // The probability is editable only in the probability table and the bar chart.
        f.LMDRadioGroup1Items[2]->click();
        // Setting the text reaches the model at once, without Enter or a start. The 0.3 stays in
        // force after the switch back to another view, so the run below uses unequal chances.
        EXPECT_TRUE(f.Edit4->isEnabled());
        f.Edit4->setText("0.3");
        EXPECT_DOUBLE_EQ(double(m.p), 0.3);
        f.LMDRadioGroup1Items[1]->click();
        EXPECT_FALSE(f.Edit4->isEnabled());

        // The start itself shows the first route. In step mode the timer stays idle, so each later
        // route needs a click or the space bar.
        f.Startbutton->click();
        EXPECT_EQ(m.routetext, "RRRR");
        EXPECT_FALSE(f.RunBar().Timer1().isActive());
        EXPECT_FALSE(f.LMDSpinEdit2->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        // Routes come grouped by their number of U: first the four with one U, which moves from
        // the last place to the first, then those with two.
        const std::vector<std::string> want{"RRRU", "RRUR", "RURR", "URRR", "RRUU"};
        for (const std::string& route : want) {
            f.doorgaanbutton->click();
            EXPECT_EQ(m.routetext, route);
            // The routes table shows it in the row of its steps right.
            EXPECT_EQ(m.rows - m.upcount, int(std::count(route.begin(), route.end(), 'R')));
        }
        // Only the space bar is a key here.
        QTest::keyClick(&f, '3');
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.RunBar().control().running());
        EXPECT_EQ(f.RunBar().control().speedmode(), common::ModeStep);
        QTest::keyClick(&f, ' ');
        EXPECT_EQ(m.routetext, "RURU");
        // The same view that unlocks the probability when idle must leave it locked now, because a
        // change halfway would mix two chances in one run. Once the run has ended, the field opens
        // without another click.
        f.LMDRadioGroup1Items[3]->click();
        EXPECT_FALSE(f.Edit4->isEnabled());  // not during a run
        // The last route ends the run by itself, which is what ends this loop: 2^4 = 16 routes,
        // from RRRR to UUUU.
        while (f.RunBar().control().running())
            f.doorgaanbutton->click();
        EXPECT_EQ(m.routetext, "UUUU");
        EXPECT_EQ(m.done, 16);
        const int counts[] = {1, 4, 6, 4, 1};
        extended total = 0;
        // The counts are the binomial ones, and each is weighted with the chance of a single route
        // to that end. With 0.3 this gives 0.2401 + 0.4116 + 0.2646 + 0.0756 + 0.0081 = 1. Five
        // decimals absorb the rounding of the sum.
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(m.End(4 - k).count, counts[k]);
            total += m.End(4 - k).count * m.End(4 - k).routeprob;
        }
        EXPECT_EQ(rtl::Format("%.5f", {total}), "1.00000");
        EXPECT_TRUE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.LMDSpinEdit2->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

TEST_F(LatticeWindow, TwelveStepsAndIgnoredCounts)
{
    Run([&](TroosterForm& f) {
        tgalton& m = f.Model();
        f.LMDSpinEdit2->setValue(0);
        EXPECT_EQ(m.rows, 4);
        // The handler is called directly, so 13 reaches it whatever range the spin box itself
        // allows. A refused count must leave the old one and a usable model.
        f.LMDSpinEdit2Change(13);
        EXPECT_EQ(m.rows, 4);
        EXPECT_TRUE(m.valid);
        f.LMDSpinEdit2->setValue(12);
        EXPECT_EQ(m.rows, 12);
        // Fast: every tick catches up the routes owed since the mark.
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_EQ(f.RunBar().Timer1().interval(), 15);
        // The ticks are made by hand with the fake clock, 15000 units for each interval of 15, so
        // real time plays no part. The limit of ten makes a run that never ends fail below instead
        // of hanging.
        for (int i = 0; i < 10 && f.RunBar().control().running(); ++i) {
            t += 15 * 1000;
            f.RunBar().control().Timer1Timer();
        }
        EXPECT_FALSE(f.RunBar().control().running());
        EXPECT_EQ(m.done, 4096);
        // Each binomial number follows from the one before: 1, then 1 * 12 / 1 = 12, then 12 * 11
        // / 2 = 66. Multiplying before dividing keeps every division exact.
        int choose = 1;
        for (int k = 0; k <= 12; ++k) {
            EXPECT_EQ(m.End(12 - k).count, choose) << k;
            choose = choose * (12 - k) / (k + 1);
        }
    });
}

TEST_F(LatticeWindow, OutputHelpAndHints)
{
    Run([&](TroosterForm& f) {
        // The model's bitmap, not the window's picture, goes to the output.
        QApplication::processEvents();
        const int drawn = f.Picture().Width();
        int width = 0;
        // The handler must be in place before the click, since the click does not return until the
        // output form closes. If the form never came, width would stay 0 and the comparison would
        // fail.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* form = qobject_cast<Tprintbmpform*>(m);
            ASSERT_NE(form, nullptr);
            width = form->sourcerect.Right - form->sourcerect.Left;
            form->reject();
        });
        f.BitBtn4->click();
        EXPECT_NEAR(width, drawn, 1);

        int shown = 0;
        common::SetLocalHelp([&](int32_t context) {
            shown = context;
            return true;
        });
        f.infobutton->click();
        // The handler refers to the local variable shown, so it is taken away before that variable
        // goes out of scope.
        common::SetLocalHelp({});
        EXPECT_EQ(shown, 1450);

        f.inforbutton->click();
        widgets::TBalloonHint* general = f.hints->Hint(QStringLiteral("shintalgemeen"));
        widgets::TBalloonHint* view = f.hints->Hint(QStringLiteral("shintbeeld"));
        // A failed ASSERT leaves just this function object; the fixture still closes the window
        // afterwards.
        ASSERT_TRUE(general && view);
        EXPECT_TRUE(general->isVisible());
        // A click on one balloon has to put away the other one too.
        QTest::mouseClick(view, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(general->isVisible());
    });
}

}  // namespace
}  // namespace stats

namespace stats {
namespace {

// An edition words the frequency chart's second axis itself; both windows hand it to the model.
TEST_F(LatticeWindow, AnEditionGivesItsOwnAxisTitle)
{
    std::string galton, lattice;
    // Run is not used here: it opens the window through the module code, which has no place for a
    // design. Each handler therefore closes its own window with OK.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tgaltonform*>(m);
        ASSERT_NE(f, nullptr);
        galton = f->Model().secondaxistitle;
        f->OKBtn->click();
    });
    startengalton(tgaltondesign{"Aantal Successen"});
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<TroosterForm*>(m);
        ASSERT_NE(f, nullptr);
        lattice = f->Model().secondaxistitle;
        f->OKBtn->click();
    });
    startenrooster(tgaltondesign{"Aantal Successen"});
    EXPECT_EQ(galton, "Aantal Successen");
    EXPECT_EQ(lattice, "Aantal Successen");
    // Opened the ordinary way afterwards, the window has the standard title again, so a design
    // lasts for its own window only.
    Run([&](TroosterForm& f) { EXPECT_EQ(f.Model().secondaxistitle, "Number of successes"); });
}

}  // namespace
}  // namespace stats
