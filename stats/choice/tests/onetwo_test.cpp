// The one-variable and the two-variable dialog driven through their controls, and their openers.
#include <gtest/gtest.h>

#include <QLayout>
#include <QPushButton>
#include <QToolButton>

#include "common/messages/messages.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/tests/choicedata.h"
#include "stats/choice/tweevarform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace choicetest;
using testsupport::OnNextModal;

// Exercises the one-variable and two-variable dialogs both directly and through ChooseOneVariable
// and ChooseTwoVariables. The openers take a tvariablechoice with the captions and conditions, use
// the shared forms that tchoiceforms provides, and leave the chosen pointers in choice.result.
// They return only when the dialog has closed, so the answer is registered with OnNextModal before
// the call. Results are compared by address with variables of the current sample, which therefore
// has to stay in place while they are checked.
class OneVariable : public ::testing::Test {
protected:
    // Removes the local help handler even when a test stops early, so none is left for the next
    // test.
    void TearDown() override { SetLocalHelp(nullptr); }
    tsampleset sample;
    tchoiceforms shared;
};

TEST_F(OneVariable, OKOnlyWithAHighlightAndTheChosenSummaryUpToDate)
{
    tvariablechoice choice;
    choice.caption = "Dotplot";
    choice.helpcontext = 370;
    // Filled inside the handler and checked afterwards, when the dialog has already closed.
    std::string before, described;
    bool okBefore = true, okAfter = false;
    // Capturing by reference is fine here, because the handler runs before ChooseOneVariable
    // returns.
    OnNextModal([&](QWidget* w) {
        ASSERT_EQ(w, eenvarform);
        before = Text(eenvarform->Label2) + "|" + Items(eenvarform->ListBox1) + "|" + codec::FromQString(w->windowTitle());
        okBefore = eenvarform->OKBtn->isEnabled();
        eenvarform->ListBox1->setCurrentRow(1);
        okAfter = eenvarform->OKBtn->isEnabled();
        described = Text(eenvarform->Label1);
        // Double-clicking an item also accepts the dialog, so it comes last, after everything has
        // been read.
        DoubleClickRow(eenvarform->ListBox1, 1);
    });
    // Made stale so that the check below proves that the opener refreshes the summary of the
    // variable it returns.
    Var("Charlie").summaryvalid = false;
    ASSERT_TRUE(ChooseOneVariable(choice));
    // Alpha (text) and foxtrot (answer set) are not offered; the others keep their data-set order.
    EXPECT_EQ(before, "Choose a variable|delta Charlie beta echo|Dotplot");
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(described, "About Charlie");
    ASSERT_EQ(choice.result.size(), 1u);
    EXPECT_EQ(choice.result[0], &Var("Charlie"));
    EXPECT_TRUE(Var("Charlie").summaryvalid);
    // All four cases have a value for Charlie.
    EXPECT_EQ(Var("Charlie").valuecount, 4);

    // Cancel chooses nothing.
    OnNextModal([](QWidget*) { eenvarform->CancelBtn->click(); });
    EXPECT_FALSE(ChooseOneVariable(choice));
    // The same choice object is used again: the Charlie of the first call must not stay in the
    // result.
    EXPECT_TRUE(choice.result.empty());
}

TEST_F(OneVariable, TheOnlyCandidateIsTakenAndNoneIsRefused)
{
    common::trecordingsink sink;
    tvariablechoice choice;
    choice.caption = "Lorenz curve";
    // delta has four values and passes; echo, further down, has only one.
    choice.minimumvalues = 2;
    // The opener's own test leaves one: taken without a dialog (nothing here would close one).
    choice.accept = [](const tvariabele& v) { return v.name == "delta"; };
    ASSERT_TRUE(ChooseOneVariable(choice));
    ASSERT_EQ(choice.result.size(), 1u);
    EXPECT_EQ(choice.result[0], &Var("delta"));
    // Together with the empty sink this shows that the single candidate was taken without asking
    // or telling the user.
    EXPECT_FALSE(eenvarform->isVisible());
    EXPECT_TRUE(sink.messages.empty());
    // echo has one value, fewer than two: nothing qualifies.
    choice.accept = [](const tvariabele& v) { return v.name == "echo"; };
    EXPECT_FALSE(ChooseOneVariable(choice));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "variables not suitable");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOKOnly);
}

// Works on a form of its own, filled by hand, so most tests need neither an opener nor the shared
// forms. The rows are 0 delta, 1 Charlie, 2 beta, 3 echo.
class TwoVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Ttweevarform>();
        for (const char* name : {"delta", "Charlie", "beta", "echo"}) form->AddVariable(name, &Var(name));
    }
    tsampleset sample;
    std::unique_ptr<Ttweevarform> form;
};

TEST_F(TwoVariables, TheModesCaptionsRolesAndHelp)
{
    struct Case {
        int mode;
        const char *caption, *first, *second;
        int help;
    } cases[] = {
        {1, "Contingency table", "Row variable", "Column variable", 930},
        {2, "Scatter plot", "Horizontal variable", "Vertical variable", 1360},
        {3, "Time series", "Time-variable", "Vertical variable", 1620},
        {4, "Paired comparison (t-test+)", "Variable 1", "Variable 2", 1300},
        {5, "Kendall's tau and Spearman's rho", "Variable 1", "Variable 2", 900},
        // Another mode keeps what the last one set.
        {7, "Kendall's tau and Spearman's rho", "Variable 1", "Variable 2", 900},
    };
    // Read before the first show: these are the role names the form has before a mode is applied.
    EXPECT_EQ(Text(form->Label6), "Horizontal variable");
    EXPECT_EQ(Text(form->Label7), "Vertical variable");
    std::vector<int32_t> opened;
    // Records each context asked for, so that the Help button can be checked against the number of
    // the current mode.
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    for (const Case& c : cases) {
        // Set while the form is hidden, because showing it is what applies the mode.
        form->mode = c.mode;
        form->show();
        EXPECT_EQ(codec::FromQString(form->windowTitle()), c.caption) << c.mode;
        EXPECT_EQ(Text(form->Label6), c.first) << c.mode;
        EXPECT_EQ(Text(form->Label7), c.second) << c.mode;
        EXPECT_EQ(form->helpcontext, c.help) << c.mode;
        form->HelpBtn->click();
        EXPECT_EQ(opened.back(), c.help) << c.mode;
        form->hide();
    }
    // The handler refers to the local vector, so it must be removed before the vector goes out of
    // scope; this fixture has no TearDown to do it.
    SetLocalHelp(nullptr);
}

TEST_F(TwoVariables, DoubleClicksFillTheRolesInTurn)
{
    form->mode = 3;
    form->show();
    EXPECT_EQ(Text(form->Label1), "<unknown>");
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_FALSE(form->OKBtn->isEnabled());
    DoubleClickRow(form->ListBox1, 1);
    // The same row again: a variable that already has the first role does not get the second as
    // well, and there is no beep.
    DoubleClickRow(form->ListBox1, 1);
    EXPECT_EQ(form->FirstVariable(), &Var("Charlie"));
    EXPECT_EQ(form->SecondVariable(), nullptr);
    EXPECT_EQ(Text(form->Label1), "Charlie");
    EXPECT_EQ(Text(form->Label2), "About Charlie");
    EXPECT_TRUE(form->Label2->isVisible());
    EXPECT_EQ(Text(form->Label3), "<unknown>");
    EXPECT_EQ(Text(form->Label8), "About Charlie");
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_EQ(form->BeepCount(), 0);
    DoubleClickRow(form->ListBox1, 3);
    EXPECT_EQ(form->SecondVariable(), &Var("echo"));
    EXPECT_TRUE(form->OKBtn->isEnabled());
    // Both set: only a beep.
    DoubleClickRow(form->ListBox1, 0);
    EXPECT_EQ(form->BeepCount(), 1);
    EXPECT_EQ(form->FirstVariable(), &Var("Charlie"));
    EXPECT_EQ(form->SecondVariable(), &Var("echo"));
    // The arrows set their own role from the highlighted item.
    form->ListBox1->setCurrentRow(2);
    // This arrow replaces the second role: echo gives way to beta although both roles were filled.
    form->SpeedButton2->click();
    EXPECT_EQ(Text(form->Label3), "beta");
    form->ListBox1->setCurrentRow(0);
    form->IncludeBtn->click();
    EXPECT_EQ(Text(form->Label1), "delta");
}

// Filling a role shows its description; the controls below it stay where the user saw them.
TEST_F(TwoVariables, FillingARoleMovesNoControl)
{
    form->mode = 2;
    form->show();
    // Qt postpones layout work until events are handled; activating the layout settles the
    // positions before they are recorded.
    form->layout()->activate();
    const QRect second = form->SpeedButton2->geometry();
    const QRect ok = form->OKBtn->geometry();
    const QSize size = form->size();
    form->ListBox1->setCurrentRow(1);
    form->IncludeBtn->click();
    form->layout()->activate();
    // Without this the unchanged positions would prove nothing, as the description might simply
    // not have appeared.
    ASSERT_TRUE(form->Label2->isVisible());
    EXPECT_EQ(form->SpeedButton2->geometry(), second);
    EXPECT_EQ(form->OKBtn->geometry(), ok);
    EXPECT_EQ(form->size(), size);
    form->ListBox1->setCurrentRow(3);
    form->SpeedButton2->click();
    form->layout()->activate();
    ASSERT_TRUE(form->Label4->isVisible());
    EXPECT_EQ(form->OKBtn->geometry(), ok);
    EXPECT_EQ(form->size(), size);
}

// The pair is kept by handle: it follows rebuilt variable lists and never reaches a variable of
// a data set that was replaced, even one at the same address.
TEST_F(TwoVariables, ThePairSurvivesListChangesButNotANewDataSet)
{
    form->SetFirstVariable(&Var("Charlie"));
    form->SetSecondVariable(&Var("echo"));
    // One variable is added and another removed, neither of them in the pair, so both roles have
    // to survive.
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("golf", KindReal), -1);
    DeleteVariable(*CurrentDataSet, &Var("delta"));
    form->show();
    EXPECT_EQ(Text(form->Label1), "Charlie");
    EXPECT_EQ(Text(form->Label3), "echo");
    EXPECT_EQ(Text(form->Label4), "About echo");
    EXPECT_TRUE(form->OKBtn->isEnabled());
    form->hide();

    // Open replaces the data set; the new one has the same names.
    CurrentDataSet = SampleDataSet();
    form->show();
    EXPECT_EQ(Text(form->Label1), "<unknown>");
    EXPECT_EQ(Text(form->Label3), "<unknown>");
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_FALSE(form->Label4->isVisible());
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_EQ(form->FirstVariable(), nullptr);
    // Dropped: a later variable does not bring it back.
    EXPECT_EQ(form->SecondVariable(), nullptr);
}

TEST_F(TwoVariables, TheOpenerDropsAnswerSetsAndReadsThePair)
{
    // Creates the shared form that tweevarform refers to; it has to exist before the roles are
    // set.
    tchoiceforms shared;
    // An answer set in the first role, which noanswersets must clear, while delta in the second
    // stays.
    tweevarform->SetFirstVariable(&Var("foxtrot"));
    tweevarform->SetSecondVariable(&Var("delta"));
    tvariablechoice choice;
    choice.mode = 1;
    choice.mask = 23;
    choice.noanswersets = true;
    std::string shown;
    OnNextModal([&](QWidget*) {
        shown = Text(tweevarform->Label1) + "|" + Text(tweevarform->Label3) + "|" + Items(tweevarform->ListBox1);
        // Only the first role is free, so the double-click puts Charlie there.
        DoubleClickRow(tweevarform->ListBox1, 1);
        tweevarform->OKBtn->click();
    });
    Var("Charlie").summaryvalid = false;
    ASSERT_TRUE(ChooseTwoVariables(choice));
    EXPECT_EQ(shown, "<unknown>|delta|delta Charlie beta echo");
    ASSERT_EQ(choice.result.size(), 2u);
    // The result follows the roles, first and then second, not the order in the list: Charlie
    // comes before delta.
    EXPECT_EQ(choice.result[0], &Var("Charlie"));
    EXPECT_EQ(choice.result[1], &Var("delta"));
    EXPECT_TRUE(Var("Charlie").summaryvalid);

    // Fewer candidates than the opener needs: the warning instead of the dialog.
    common::trecordingsink sink;
    choice.minimumvalues = 2;
    choice.accept = [](const tvariabele& v) { return v.name != "delta"; };
    // delta is refused by accept and echo has one value where two are needed. Charlie and beta are
    // left, two candidates where three are required.
    choice.leastcandidates = 3;
    EXPECT_FALSE(ChooseTwoVariables(choice));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "variables not suitable");
}

}  // namespace
