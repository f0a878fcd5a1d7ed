// The several-variables dialog and the items dialog driven through their controls.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "common/messages/messages.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/selmultiform.h"
#include "stats/choice/tests/choicedata.h"
#include "stats/choice/veelvarform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace choicetest;
using testsupport::OnNextModal;

// Tests start with the six sample variables in the available list in data set order: delta,
// Charlie, beta, Alpha, echo, foxtrot. The row numbers used below refer to that order until
// something moves or sorts. form is declared after sample, so the dialog is destroyed first.
class SeveralVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Tveelvarform>();
        // The variables go in directly, without the opener's mask, so all six are listed here
        // while the opener's own test sees four.
        for (const tvariabele& v : *CurrentDataSet->variables) form->AddItem(form->SrcList, v.name, &v);
        form->show();
    }
    // The help hooks set by tests capture a local vector by reference, so the hook is removed
    // before later code could call it with the vector gone.
    void TearDown() override { SetLocalHelp(nullptr); }
    // Highlights exactly these rows of the list.
    static void Highlight(QListWidget* list, std::initializer_list<int> rows)
    {
        list->clearSelection();
        // Selecting adds to the selection, hence the clearing first. The rows must exist: item()
        // returns null past the end.
        for (int row : rows) list->item(row)->setSelected(true);
    }

    tsampleset sample;
    std::unique_ptr<Tveelvarform> form;
};

TEST_F(SeveralVariables, IncludeMovesTheHighlightedBlockLastFirst)
{
    Highlight(form->SrcList, {1, 2, 3});
    // Rows 1 to 3 hold Charlie, beta and Alpha. Moved last first, Alpha arrives before beta and
    // Charlie.
    form->IncludeBtn->click();
    EXPECT_EQ(Items(form->DstList), "Alpha beta Charlie");
    EXPECT_EQ(Items(form->SrcList), "delta echo foxtrot");
    // The item that took the first highlighted one's place.
    EXPECT_EQ(Highlighted(form->SrcList), "1");
    EXPECT_EQ(Text(form->Label1), "About echo");
    // And back: a double-click in the selection list moves its highlighted item.
    DoubleClickRow(form->DstList, 2);
    EXPECT_EQ(Items(form->DstList), "Alpha beta");
    EXPECT_EQ(Items(form->SrcList), "delta echo foxtrot Charlie");
    // Charlie was row 2 of three. With two rows left that index is past the end, so the last row,
    // 1, is highlighted instead.
    EXPECT_EQ(Highlighted(form->DstList), "1");
    // On a sorted target the block sorts in.
    form->Button4->click();
    // Sorted, rows 0 and 1 are Charlie and delta. At the end of an unsorted list the last-first
    // move would leave them as delta, Charlie.
    Highlight(form->SrcList, {0, 1});
    form->IncludeBtn->click();
    EXPECT_EQ(Items(form->DstList), "Alpha beta Charlie delta");
}

TEST_F(SeveralVariables, AllAndNothing)
{
    form->IncAllBtn->click();
    // Moving everything keeps the order, unlike the last-first move of a highlighted block.
    EXPECT_EQ(Items(form->DstList), "delta Charlie beta Alpha echo foxtrot");
    EXPECT_EQ(form->SrcList->count(), 0);
    EXPECT_FALSE(form->IncludeBtn->isEnabled());
    EXPECT_FALSE(form->IncAllBtn->isEnabled());
    EXPECT_TRUE(form->ExcludeBtn->isEnabled());
    EXPECT_TRUE(form->ExAllBtn->isEnabled());
    // ">>" on an empty list: nothing moves, only the buttons are set again.
    form->DstList->item(4)->setSelected(true);
    // click() does nothing on a disabled button, so it is enabled by hand to reach the move with
    // an empty source.
    form->IncAllBtn->setEnabled(true);
    form->IncAllBtn->click();
    EXPECT_EQ(Items(form->DstList), "delta Charlie beta Alpha echo foxtrot");
    // The highlight set on row 4 survives, which shows that the target was not rebuilt or
    // highlighted anew.
    EXPECT_EQ(Highlighted(form->DstList), "4");
    EXPECT_FALSE(form->IncAllBtn->isEnabled());
    form->ExAllBtn->click();
    EXPECT_EQ(Items(form->SrcList), "delta Charlie beta Alpha echo foxtrot");
    EXPECT_EQ(Highlighted(form->SrcList), "");
    EXPECT_FALSE(form->ExcludeBtn->isEnabled());
    EXPECT_FALSE(form->ExAllBtn->isEnabled());
}

TEST_F(SeveralVariables, OriginalOrderAfterAlphabetic)
{
    // Rows 0 and 4 are delta and echo; the move puts echo first, and the sort then turns them
    // round.
    Highlight(form->SrcList, {0, 4});
    form->IncludeBtn->click();
    form->Button4->click();
    // Alphabetic ignores case.
    EXPECT_EQ(Items(form->SrcList), "Alpha beta Charlie foxtrot");
    EXPECT_EQ(Items(form->DstList), "delta echo");
    form->button3->click();
    EXPECT_EQ(Items(form->SrcList), "Charlie beta Alpha foxtrot");
    // Each list returns to data set order on its own. The moved pair stays in the selection and
    // does not go back to the order echo, delta in which it arrived.
    EXPECT_EQ(Items(form->DstList), "delta echo");
    // Sorting is off again: a moved item goes to the end.
    Highlight(form->SrcList, {0});
    form->IncludeBtn->click();
    EXPECT_EQ(Items(form->DstList), "delta echo Charlie");
    // "Alphabetic" twice sorts once and is off again.
    form->Button4->click();
    form->Button4->click();
    // Charlie comes first, so the first of the two clicks did sort. The move below then puts it
    // behind foxtrot, which a list still sorting would not do.
    EXPECT_EQ(Items(form->DstList), "Charlie delta echo");
    Highlight(form->DstList, {0});
    form->ExcludeBtn->click();
    EXPECT_EQ(Items(form->SrcList), "Alpha beta foxtrot Charlie");
}

TEST_F(SeveralVariables, OKWaitsForTheMinimumAndGivesTheSelectionInOrder)
{
    form->minimum = 2;
    // minimum is a plain field that notifies nobody, so the buttons have to be set again after
    // changing it.
    form->SetButtons();
    EXPECT_FALSE(form->OKBtn->isEnabled());
    DoubleClickRow(form->SrcList, 4);
    EXPECT_EQ(Items(form->DstList), "echo");
    EXPECT_FALSE(form->OKBtn->isEnabled());
    // echo stood below row 0, so its removal leaves delta there. The result follows the order of
    // picking, echo then delta, not that of the data set.
    DoubleClickRow(form->SrcList, 0);
    EXPECT_TRUE(form->OKBtn->isEnabled());
    const std::vector<tvariabele*> chosen = form->ChosenVariables();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], &Var("echo"));
    EXPECT_EQ(chosen[1], &Var("delta"));
    // A variable that left the data set is not handed out.
    DeleteVariable(*CurrentDataSet, &Var("echo"));
    ASSERT_EQ(form->ChosenVariables().size(), 1u);
    EXPECT_EQ(form->ChosenVariables()[0]->name, "delta");
}

// The openers' road: the candidates of the mask, a refusal when none qualify, the result.
TEST_F(SeveralVariables, TheOpenerFillsShowsAndReads)
{
    // ChooseVariables works on the shared veelvarform, not on the fixture's form, which plays no
    // part in this test.
    tchoiceforms shared;
    tvariablechoice choice;
    choice.caption = "Correlation matrix";
    choice.helpcontext = 230;
    choice.minimum = 2;
    std::vector<std::string> seen;
    // The steps are handed over before the call because ChooseVariables does not return until the
    // dialog is closed.
    OnNextModal([&](QWidget* w) {
        ASSERT_EQ(w, veelvarform);
        seen = {codec::FromQString(w->windowTitle()), Items(veelvarform->SrcList), Items(veelvarform->DstList)};
        EXPECT_FALSE(veelvarform->OKBtn->isEnabled());
        veelvarform->IncAllBtn->click();
        veelvarform->OKBtn->click();
    });
    // This item from an earlier use must be gone when the dialog opens; the empty third string in
    // seen proves it.
    veelvarform->AddItem(veelvarform->DstList, "left over");
    ASSERT_TRUE(ChooseVariables(choice));
    // Mask 19 with at least one value: the integer, real and labels variables (echo has one).
    EXPECT_EQ(seen, (std::vector<std::string>{"Correlation matrix", "delta Charlie beta echo", ""}));
    ASSERT_EQ(choice.result.size(), 4u);
    EXPECT_EQ(choice.result[3], &Var("echo"));

    // The sink has to exist before the refused call, whose warning it records.
    common::trecordingsink sink;
    choice.mask = KindText;
    EXPECT_FALSE(ChooseVariables(choice));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "variables not suitable");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
}

TEST_F(SeveralVariables, HelpOpensTheOpenersTopic)
{
    std::vector<int32_t> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    // The Help button is set when the dialog is shown, and SetUp has already shown it without a
    // context. Hiding and showing again makes the new context count.
    form->hide();
    form->helpcontext = 210;
    form->show();
    ASSERT_TRUE(form->HelpBtn->isEnabled());
    form->HelpBtn->click();
    EXPECT_EQ(opened, std::vector<int32_t>{210});
}

// These tests need no data set: the items are plain texts with no variable behind them.
class ItemsDialog : public ::testing::Test {
protected:
    void TearDown() override { SetLocalHelp(nullptr); }
};

TEST_F(ItemsDialog, LockedNothingMoves)
{
    Tselmultiform form;
    EXPECT_FALSE(form.lock);
    EXPECT_EQ(Text(form.SrcLabel), "Items");
    EXPECT_EQ(Text(form.DstLabel), "Selection");
    for (const char* t : {"a  apples", "b  pears"}) form.AddItem(form.SrcList, t);
    form.AddItem(form.DstList, "c  plums");
    form.show();
    // The lock is set after showing, with both lists filled, so double-clicks and buttons alike
    // have to be stopped by it.
    form.lock = true;
    DoubleClickRow(form.SrcList, 0);
    DoubleClickRow(form.DstList, 0);
    for (QToolButton* b : {form.IncludeBtn, form.IncAllBtn, form.ExcludeBtn, form.ExAllBtn}) b->click();
    EXPECT_EQ(Items(form.SrcList), "a  apples b  pears");
    EXPECT_EQ(Items(form.DstList), "c  plums");
    form.lock = false;
    DoubleClickRow(form.SrcList, 1);
    // Unlocked, the same double-click works again, and pears is appended behind plums.
    EXPECT_EQ(form.ChosenTexts(), (std::vector<std::string>{"c  plums", "b  pears"}));
}

TEST_F(ItemsDialog, TheOpenerHidesTheMovesWhenReadOnlyAndHelpOpensTheTopic)
{
    tchoiceforms shared;
    std::vector<int32_t> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    titemchoice choice;
    choice.caption = "Select variables in order to recode a multiple-response variable ";
    choice.helpcontext = 1065;
    choice.available = {"x", "y"};
    choice.chosen = {"z"};
    // Both start at the opposite of the value expected later, so a check passes only if the steps
    // in the dialog really ran.
    bool helpEnabled = false, movesShown = true;
    OnNextModal([&](QWidget*) {
        helpEnabled = selmultiform->BitBtn2->isEnabled();
        selmultiform->BitBtn2->click();
        DoubleClickRow(selmultiform->SrcList, 1);
        selmultiform->BitBtn1->click();
    });
    ASSERT_TRUE(ChooseItems(choice));
    EXPECT_TRUE(helpEnabled);
    EXPECT_EQ(opened, std::vector<int32_t>{1065});
    // chosen serves both ways: z goes in as the starting selection, and y, row 1 of the available
    // items, comes back behind it.
    EXPECT_EQ(choice.chosen, (std::vector<std::string>{"z", "y"}));

    // Read-only, without a help context: nothing moves, no move button shows, Help is off.
    titemchoice view;
    view.caption = "Multiple-response for record 3  Variable foxtrot";
    view.available = {"a"};
    view.chosen = {"b"};
    view.locked = true;
    OnNextModal([&](QWidget*) {
        helpEnabled = selmultiform->BitBtn2->isEnabled();
        // Visibility has to be read while the dialog is open, since the buttons of a closed dialog
        // are not visible in any case.
        movesShown = selmultiform->IncludeBtn->isVisible() || selmultiform->ExAllBtn->isVisible();
        DoubleClickRow(selmultiform->SrcList, 0);
        selmultiform->BitBtn1->click();
    });
    ASSERT_TRUE(ChooseItems(view));
    EXPECT_FALSE(helpEnabled);
    EXPECT_FALSE(movesShown);
    EXPECT_EQ(view.chosen, std::vector<std::string>{"b"});
}

}  // namespace
