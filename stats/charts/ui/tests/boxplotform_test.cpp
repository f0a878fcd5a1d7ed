// The box plot window driven through its controls: the profile's switches, the orientation, the
// choice of variables hiding Divide, a division undone, the title, and a docked window's closing.
#include "stats/charts/ui/boxplotform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/tests/dockrecorder.h"
#include "stats/charts/ui/tests/windowfixture.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/veelvarform.h"
#include "stats/draw/drawing.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

// Drives the box plot window through its buttons, menu items and dialogs, then reads the outcome
// from the window's plot, the state of its controls and the shared chart bitmap. Each test goes
// through Open, which fills the list of chosen variables, calculates, prepares the form and shows
// it, in that order. The tests steer the window from outside through the profile, the current data
// set and the message sink.
class BoxplotWindow : public chartstest::ChartWindowTest<Tboxplotform> {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so the base must be called by hand before the cases
        // are added.
        ChartWindowTest::SetUp();
        AddCases(12);
    }
    Tboxplotform& Open(std::vector<int> variables)
    {
        w = new Tboxplotform;
        for (int i : variables) w->ChosenVariables().push_back(&Var(*CurrentDataSet, i));
        // The last index given becomes the single variable, so Open({X, N}) leaves N there. The
        // list must not be empty, as back() would then have no element to return.
        w->Variable() = w->ChosenVariables().back();
        w->maakuitvoer();
        w->prepareform();
        w->show();
        return *w;
    }
};

TEST_F(BoxplotWindow, ProfileSwitchesShowAndForceTheOptions)
{
    struct tcase { bool vertical, outliers; };
    for (const tcase t : {tcase{true, true}, {false, true}, {true, false}, {false, false}}) {
        profile.selbol_verticaal = t.vertical;
        profile.selbol_boxplot_uitschieters = t.outliers;
        Open({X});
        // Vertical and outliers are both switched on before activation, so a switch that is off
        // must overrule a choice already made: with vertical off the plot has to come back
        // horizontal.
        w->RadioButton2->setChecked(true);
        w->CheckBox1->setChecked(true);
        w->FormActivate();
        // isHidden reports a widget's own flag and not its parent's, so a hidden GroupBox1 cannot
        // blur the checks on the controls.
        EXPECT_EQ(!w->RadioButton1->isHidden(), t.vertical);
        EXPECT_EQ(!w->RadioButton2->isHidden(), t.vertical);
        EXPECT_EQ(w->Horizontaal1->isVisible(), t.vertical);
        EXPECT_EQ(!w->CheckBox1->isHidden(), t.outliers);
        EXPECT_EQ(w->Uitschieters1->isVisible(), t.outliers);
        EXPECT_EQ(!w->GroupBox1->isHidden(), t.vertical || t.outliers);
        EXPECT_EQ(w->plot.Horizontal, !t.vertical);
        EXPECT_EQ(w->plot.Outliers, t.outliers);
        // Open overwrites w with a new window, so each round has to delete its own first.
        delete w;
        w = nullptr;
    }
}

TEST_F(BoxplotWindow, OrientationFromTheMenuAndThePicture)
{
    Open({X, N});
    EXPECT_EQ(w->windowTitle().toStdString(), "Boxplot " + DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(w->Button1->text(), "Variables");
    EXPECT_EQ(w->Variabele1->text(), "Variables...");
    EXPECT_TRUE(w->Horizontaal1->isChecked());
    w->Horizontaal1->trigger();
    EXPECT_TRUE(w->RadioButton2->isChecked());
    EXPECT_FALSE(w->Horizontaal1->isChecked());
    const QImage picture = w->PaintBox1->Picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 4 * w->plot.Band + w->plot.NameWidth + 15);
    w->Uitschieters1->trigger();
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->plot.Outliers);
}

TEST_F(BoxplotWindow, TwoVariablesHideDivideAndUndoingADivisionKeepsTheOne)
{
    Open({X});
    EXPECT_FALSE(w->Button5->isHidden());
    // Set up before the click, because the dialog runs inside click(), which returns once the form
    // has closed. A failed ASSERT in the lambda leaves the lambda, not the test.
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tveelvarform*>(modal);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->DstList->count(), 1);
        const auto items = form->SrcList->findItems("n", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // Any row already selected would be moved along with "n" by the include button.
        form->SrcList->clearSelection();
        items[0]->setSelected(true);
        form->IncludeBtn->click();
        form->OKBtn->click();
    });
    w->Button1->click();
    ASSERT_EQ(w->plot.Count(), 2);
    EXPECT_TRUE(w->Button5->isHidden());
    EXPECT_TRUE(w->Splitsen1->isVisible());

    // Divided by g: one box per group of the last variable chosen; undone: that variable alone.
    Divide(*CurrentDataSet, false);
    // Divide changes the data set outside the window, which takes the change over through these
    // two calls.
    w->FormActivate();
    w->refreshcalculations();
    EXPECT_EQ(w->plot.Count(), 2);
    // The count was 2 before the division as well, so this name is what proves that the boxes now
    // stand for groups.
    EXPECT_EQ(w->plot.Statistics[0].text, "a");
    EXPECT_EQ(w->Button1->text(), "Variable");
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tsplitsenform*>(modal);
        ASSERT_NE(form, nullptr);
        form->UndoBtn1->click();
        form->OKBtn->click();
    });
    w->Splitsen1->trigger();  // the menu item stays when the button is hidden
    ASSERT_FALSE(CurrentDataSet->grouped);
    ASSERT_EQ(w->ChosenVariables().size(), 1u);
    EXPECT_EQ(w->ChosenVariables()[0], &Var(*CurrentDataSet, N));
    ASSERT_EQ(w->plot.Count(), 1);
    EXPECT_EQ(w->plot.Statistics[0].text, "n");
    EXPECT_FALSE(w->Button5->isHidden());
}

TEST_F(BoxplotWindow, TitleAndDockedClosing)
{
    Open({X});
    // Measured before a title exists, as the base for the comparison after it.
    const int plain = ChartBitmap().Height();
    sink.typed.push_back("Lengths");
    w->Button4->click();
    ASSERT_EQ(sink.prompts, std::vector<std::string>{"Title"});
    EXPECT_EQ(w->Title(), "Lengths");
    EXPECT_GT(ChartBitmap().Height(), plain);

    chartstest::trecordinghost host;
    // The panel's parent is the one link between the window and the host. As a child, the panel is
    // also deleted with the host.
    auto* panel = new QWidget(&host);
    w->DockPanel = panel;
    w->close();
    EXPECT_EQ(host.panes, std::vector<int>{4});
    EXPECT_TRUE(w->Closing);
    // After closing, a request to draw must be turned down and report false.
    EXPECT_FALSE(w->drawboxplot(canvas::clWhite));
}

}  // namespace
}  // namespace stats
