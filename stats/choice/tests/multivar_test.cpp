// The dependent-and-independents dialog driven through its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "stats/choice/multivarform.h"
#include "stats/choice/tests/choicedata.h"
#include "testsupport/qtapp.h"

namespace {

using namespace choicetest;

// Exercises a dialog in which a drop-down supplies one variable and a pair of lists the others.
// The fixture fills the drop-down and the source list with the same sample variables and shows the
// form; the tests then find the controls by object name and operate them. The OK button reflects
// both parts together: the single choice, unless it is optional, and the number of variables moved
// to dstList. Changing minimum or dependentnotrequired in code is followed by SetButtons(), or by
// a control's change, before the button is checked.
class MultiVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TmultivarForm>();
        // Row and index agree in both controls: 0 delta, 1 Charlie, 2 beta, 3 echo.
        for (const char* name : {"delta", "Charlie", "beta", "echo"}) {
            form->AddItem(form->SrcList, name, &Var(name));
            form->AddSingleItem(name, &Var(name));
        }
        form->show();
    }
    // The lookup needs both the type and the object name to match and gives null otherwise; the
    // tests use the result unchecked, so the names must stay as they are.
    QComboBox* Combo() const { return form->findChild<QComboBox*>("ComboBox1"); }
    QPushButton* Ok() const { return form->findChild<QPushButton*>("OKBtn"); }
    QListWidget* List(const char* name) const { return form->findChild<QListWidget*>(name); }

    // Declared before the form, so the variables it points to outlive it.
    tsampleset sample;
    std::unique_ptr<TmultivarForm> form;
};

TEST_F(MultiVariables, OkWaitsForADependentAndTheMinimum)
{
    EXPECT_EQ(Text(form->findChild<QLabel*>("Label6")), "Independent variable");
    EXPECT_EQ(Text(form->findChild<QLabel*>("Label4")), "Variables");
    // Filling the drop-down chooses nothing.
    EXPECT_EQ(form->Dependent(), nullptr);
    EXPECT_FALSE(Ok()->isEnabled());
    List("SrcList")->setCurrentRow(1);
    form->findChild<QToolButton*>("IncludeBtn")->click();
    EXPECT_EQ(Items(List("dstList")), "Charlie");
    EXPECT_FALSE(Ok()->isEnabled());
    // Index 3 is echo. With Charlie already moved, both conditions are now met.
    Combo()->setCurrentIndex(3);
    EXPECT_EQ(form->Dependent(), &Var("echo"));
    EXPECT_EQ(Text(form->findChild<QLabel*>("Label3")), "About echo");
    EXPECT_TRUE(Ok()->isEnabled());
    // A minimum of two waits for a second variable.
    form->minimum = 2;
    form->SetButtons();
    EXPECT_FALSE(Ok()->isEnabled());
    // Clearing the choice of the drop-down takes the dependent away.
    form->minimum = 1;
    Combo()->setCurrentIndex(-1);
    EXPECT_EQ(form->Dependent(), nullptr);
    EXPECT_FALSE(Ok()->isEnabled());
    // With the single choice optional, the minimum is enough.
    form->dependentnotrequired = true;
    form->SetButtons();
    EXPECT_TRUE(Ok()->isEnabled());
}

TEST_F(MultiVariables, MovesKeepTheSelectionInPlace)
{
    QListWidget* src = List("SrcList");
    // Moving the last item highlights the new last one.
    src->setCurrentRow(3);
    // Moves echo out of row 3. Three items remain, so the highlight falls back to row 2, beta, and
    // the description follows it.
    form->findChild<QToolButton*>("IncludeBtn")->click();
    EXPECT_EQ(Items(src), "delta Charlie beta");
    EXPECT_EQ(Highlighted(src), "2");
    EXPECT_EQ(Text(form->findChild<QLabel*>("Label8")), "About beta");
    // A double-click in either list moves its item.
    DoubleClickRow(src, 0);
    // The destination lists items in the order they were moved, echo before delta.
    EXPECT_EQ(Items(List("dstList")), "echo delta");
    DoubleClickRow(List("dstList"), 0);
    // An item that returns to the source takes its old place: echo comes after beta again.
    EXPECT_EQ(Items(src), "Charlie beta echo");
    form->findChild<QToolButton*>("IncAllBtn")->click();
    EXPECT_EQ(Items(List("dstList")), "delta Charlie beta echo");
    EXPECT_FALSE(form->findChild<QToolButton*>("IncludeBtn")->isEnabled());
    EXPECT_TRUE(form->findChild<QToolButton*>("ExAllBtn")->isEnabled());
    std::vector<tvariabele*> chosen = form->ChosenVariables();
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_EQ(chosen[0], &Var("delta"));
    form->findChild<QToolButton*>("ExAllBtn")->click();
    EXPECT_EQ(List("dstList")->count(), 0);
    EXPECT_FALSE(Ok()->isEnabled());
}

TEST_F(MultiVariables, AnEntryWithoutVariableChoosesNone)
{
    form->ClearSingleItems();
    form->AddSingleItem("Record number");
    form->AddSingleItem("delta", &Var("delta"));
    // A real variable is chosen first, so that the null after index 0 shows a change and not just
    // the starting state.
    Combo()->setCurrentIndex(1);
    EXPECT_EQ(form->Dependent(), &Var("delta"));
    Combo()->setCurrentIndex(0);
    EXPECT_EQ(form->Dependent(), nullptr);
    EXPECT_EQ(Text(form->findChild<QLabel*>("Label3")), "");
}

}  // namespace
