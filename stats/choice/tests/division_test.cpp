// The group-division dialogs and the record range, driven through their controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/deleterecform.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/groupform.h"
#include "stats/choice/splitsform.h"
#include "stats/choice/tests/choicedata.h"
#include "stats/data/grouping.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace choicetest;
using testsupport::OnNextModal;

// Drives three kinds of dialog through their own controls: four boundary fields, a grid naming the
// classes of a pending grouping, and a range of record numbers. Tests that need variables install
// the sample as CurrentDataSet for their own duration, so a change made by one does not reach the
// next. The grouping tests put a copy of a variable's grouping into CurrentDataSet->firstgrouping
// before showing the form, which displays and edits that pending object. A handler for a nested
// dialog is registered before the click that opens it, because the click returns only once that
// dialog has closed.
TEST(Boundaries, TextsAndTheVariablesRange)
{
    tsampleset sample;
    Tsplitsform form;
    EXPECT_EQ(codec::FromQString(form.windowTitle()), "Choose boundaries");
    EXPECT_EQ(form.helpcontext, 1210);
    const char* labels[] = {"Lower bound first group", "Upper bound (EXCLUSIVE) first group",
                            "Lower bound (INCLUSIVE) second group", "Upper bound second group"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(form.Labels[i]), labels[i]);
    // Charlie holds 1.5, 3, 4.5 and 6. The outer fields are expected to show its lowest and
    // highest value, and both middle fields (1.5 + 6) / 2 = 3.75. The summary is brought up to
    // date before the form reads the variable.
    UpdateVariableSummary(*CurrentDataSet, Var("Charlie"));
    form.FillFromVariable(Var("Charlie"));
    const std::string fields = codec::FromQString(form.Edit1->text() + " " + form.Edit2->text() + " " + form.Edit3->text() +
                                                  " " + form.Edit4->text());
    EXPECT_EQ(fields, "1.5 3.75 3.75 6");
}

TEST(Boundaries, ADecimalCommaReadsAndABadFieldKeepsTheDialogOpen)
{
    common::trecordingsink sink;
    struct Case {
        const char* texts[4];
        const char* message;  // empty: accepted
        // Compared with bounds[0] only when the row is accepted; the refused rows just fill it
        // with 0.
        rtl::extended first;
    } cases[] = {
        {{"1,5", "2.5", " 2 5 ", "-3"}, "", 1.5L},
        {{"1", "", "2", "3"}, "No number given: Upper bound (EXCLUSIVE) first group", 0},
        {{"1", "2", "two", "x"}, "two is not a valid number", 0},
        {{"1", "2", "3", "1e99999"}, "1e99999 is not a valid number", 0},
    };
    for (const Case& c : cases) {
        Tsplitsform form;
        // The fields stand in the same order as bounds[0] to bounds[3] and as the texts of a row.
        QLineEdit* edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
        for (int i = 0; i < 4; ++i) edits[i]->setText(QString::fromLatin1(c.texts[i]));
        form.show();
        // Emptied before the click, so that the count of one below belongs to this row alone.
        sink.messages.clear();
        form.OKBtn->click();
        if (*c.message) {
            // The third row has two bad fields, "two" and "x", yet one message is expected:
            // checking stops at the first bad field.
            ASSERT_EQ(sink.messages.size(), 1u) << c.texts[0];
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
            EXPECT_EQ(sink.messages[0].buttons, common::mbOKOnly);
            EXPECT_TRUE(form.isVisible()) << c.message;
            // QDialog::Rejected is 0 as well, so it takes the visibility check above to show that
            // the dialog was not closed.
            EXPECT_EQ(form.result(), 0);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(codec::FromQString(edits[i]->text()), c.texts[i]);
        } else {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(form.result(), QDialog::Accepted);
            // "1,5" gives 1.5: the comma counts as a decimal point.
            EXPECT_EQ(form.bounds[0], c.first);
            EXPECT_EQ(form.bounds[1], 2.5L);
            // Blanks are dropped inside the number too, so " 2 5 " reads as 25.
            EXPECT_EQ(form.bounds[2], 25);
            EXPECT_EQ(form.bounds[3], -3);
        }
    }
}

// Gives each test a fresh sample, the shared forms and a division form that is not shown yet. A
// test with a pending grouping calls Pend before form->show(); one that skips Pend sees the empty
// state.
class DivideIntoGroups : public ::testing::Test {
protected:
    // The pending grouping: a copy of the variable's own, bound to it.
    void Pend(const std::string& name)
    {
        tvariabele& v = Var(name);
        // Comes before the copy, which dereferences v.grouping: that pointer has to be set by
        // then.
        UpdateVariableSummary(*CurrentDataSet, v);
        auto g = tindeling::CreateCopy(*v.grouping);
        g->variable = &v;
        // The data set owns the copy and the variable keeps its own grouping, so an edit of the
        // pending classes need not touch the variable.
        CurrentDataSet->firstgrouping = std::move(g);
    }
    std::string Cell(int col, int row) const { return codec::FromQString(form->StringGrid1->Cells(col, row)); }

    // Declared first, hence destroyed last: the form and the shared forms are gone before the
    // previous data set comes back.
    tsampleset sample;
    tchoiceforms shared;
    std::unique_ptr<Tgroupform> form = std::make_unique<Tgroupform>();
};

TEST_F(DivideIntoGroups, RenamedClassesBecomeTheGroupNames)
{
    // The values 1 and 2 are those the sample's cases hold for beta. The labels have to be there
    // before Pend, whose copy supplies the class names.
    Var("beta").labels().Add(std::make_unique<tlabelrec>(tlabelrec{1, "boy"}));
    Var("beta").labels().Add(std::make_unique<tlabelrec>(tlabelrec{2, "girl"}));
    Pend("beta");
    form->show();
    EXPECT_EQ(codec::FromQString(form->windowTitle()), "Divide into groups");
    EXPECT_EQ(form->helpcontext, 1240);
    EXPECT_EQ(Text(form->Label1), "The variable on which the division is made: beta");
    EXPECT_EQ(Text(form->Label2), "Classes");
    // One heading row and a row for each of the two labels.
    ASSERT_EQ(form->StringGrid1->RowCount(), 3);
    EXPECT_EQ(Cell(0, 0), "Number");
    EXPECT_EQ(Cell(1, 0), "Name class");
    EXPECT_EQ(Cell(0, 1), "   1");
    EXPECT_EQ(Cell(1, 1), "boy");
    EXPECT_EQ(Cell(0, 2), "   2");
    // A value-labels variable has no classes to design.
    EXPECT_FALSE(form->ClassesBtn->isVisible());
    EXPECT_TRUE(form->VariableBtn->isVisible());
    // The user renames a class in the grid; only the name column comes back.
    form->StringGrid1->setFocus();
    // The arguments are column and row; row 0 is the heading, so this is the cell with "girl".
    form->StringGrid1->FocusCell(1, 2);
    form->StringGrid1->ShowEditor();
    QLineEdit* editor = form->StringGrid1->InplaceEditor();
    editor->selectAll();
    // No Enter follows the typing, yet "woman" is expected among the titles, so text still in the
    // editor must not be lost when OK is clicked.
    QTest::keyClicks(editor, QStringLiteral("woman"));
    form->StringGrid1->SetCells(0, 1, QStringLiteral("ignored"));
    // Set by hand, so that finding it false after OK proves that the division cleared it.
    CurrentDataSet->firststatsvalid = true;
    form->OKBtn->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(CurrentDataSet->grouped);
    EXPECT_FALSE(CurrentDataSet->firststatsvalid);
    EXPECT_EQ(CurrentDataSet->firstgrouping->titles, (std::vector<std::string>{"boy", "woman"}));
    EXPECT_EQ(CurrentDataSet->firstgrouping->variable, &Var("beta"));
}

TEST_F(DivideIntoGroups, ClassesTakenAlongAlsoBecomeTheVariablesOwn)
{
    Pend("delta");
    form->show();
    ASSERT_TRUE(form->ClassesBtn->isVisible());
    // Prepares the answer to one design dialog, so it is called before each click on the button.
    // The handler copies count and takealong, because it runs after this function has returned and
    // its parameters are gone.
    auto design = [](int count, bool takealong) {
        OnNextModal([=](QWidget* w) {
            auto* d = dynamic_cast<Tontwerpindelingsform*>(w);
            ASSERT_NE(d, nullptr);
            d->SpinEdit1->setValue(count);
            d->CheckBox1->setChecked(takealong);
            d->OKBtn->click();
        });
    };
    // Remembered because the first round, not taken along, must leave the variable's own class
    // count as it was.
    const int own = Var("delta").grouping->fixed.count;
    design(4, false);
    form->ClassesBtn->click();
    EXPECT_EQ(CurrentDataSet->firstgrouping->fixed.count, 4);
    EXPECT_EQ(CurrentDataSet->firstgrouping->variable, &Var("delta"));
    EXPECT_EQ(Var("delta").grouping->fixed.count, own);
    // Four classes and the heading row.
    EXPECT_EQ(form->StringGrid1->RowCount(), 5);
    design(3, true);
    form->ClassesBtn->click();
    EXPECT_EQ(CurrentDataSet->firstgrouping->fixed.count, 3);
    EXPECT_EQ(Var("delta").grouping->fixed.count, 3);
    // Equal counts are not enough: the variable must get an object of its own, or later edits of
    // the pending grouping would change it too.
    EXPECT_NE(Var("delta").grouping.get(), CurrentDataSet->firstgrouping.get());
    EXPECT_EQ(form->StringGrid1->RowCount(), 4);
    // Cancel keeps what "Classes" did, and divides nothing.
    form->CancelBtn->click();
    EXPECT_FALSE(CurrentDataSet->grouped);
    EXPECT_EQ(CurrentDataSet->firstgrouping->fixed.count, 3);
}

TEST_F(DivideIntoGroups, AnotherVariableBringsItsOwnGrouping)
{
    Pend("delta");
    // Made stale on purpose, so that the check after the click shows that choosing the variable
    // refreshed its summary.
    Var("Charlie").summaryvalid = false;
    form->show();
    OnNextModal([](QWidget* w) {
        // The nested dialog is the shared one-variable form, which the fixture's tchoiceforms has
        // to keep alive. It takes over the help context of the division dialog.
        ASSERT_EQ(w, eenvarform);
        EXPECT_EQ(eenvarform->helpcontext, 1240);
        // Row 1 is Charlie, as the list follows the data-set order and not the alphabet.
        eenvarform->ListBox1->setCurrentRow(1);
        eenvarform->OKBtn->click();
    });
    form->VariableBtn->click();
    ASSERT_EQ(CurrentDataSet->firstgrouping->variable, &Var("Charlie"));
    EXPECT_NE(CurrentDataSet->firstgrouping.get(), Var("Charlie").grouping.get());
    EXPECT_TRUE(Var("Charlie").summaryvalid);
    EXPECT_EQ(Text(form->Label1), "The variable on which the division is made: Charlie");
    // Bound only after the click, since choosing a variable replaces the pending grouping and its
    // titles.
    const auto& titles = CurrentDataSet->firstgrouping->titles;
    EXPECT_GT(titles.size(), 1u);
    EXPECT_EQ(form->StringGrid1->RowCount(), int(titles.size()) + 1);
    EXPECT_EQ(Cell(1, 1), titles[0]);
}

TEST_F(DivideIntoGroups, NothingToDivideWithoutAPendingGrouping)
{
    // Pend was not called, so there is no grouping to show and the grid keeps just its heading
    // row.
    form->show();
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_FALSE(form->ClassesBtn->isVisible());
    EXPECT_EQ(form->StringGrid1->RowCount(), 1);
    // Qt ignores click() on a disabled button, so this must leave the data set undivided.
    form->OKBtn->click();
    EXPECT_FALSE(CurrentDataSet->grouped);
}

TEST(DeleteRecords, TheRangeKeepsToOneAndTheMaximum)
{
    TDeleterecform form;
    EXPECT_EQ(codec::FromQString(form.windowTitle()), "Delete records");
    EXPECT_EQ(Text(form.Label1), "From record number");
    EXPECT_EQ(Text(form.Label2), "up to and including");
    // The first argument is the highest record number, the second the current row, at which both
    // fields start.
    form.SetRange(12, 5);
    form.show();
    EXPECT_EQ(form.FirstRecord(), 5);
    EXPECT_EQ(form.LastRecord(), 5);
    const std::pair<const char*, int> typed[] = {{"0", 1}, {"13", 12}, {"7", 7}};
    for (const auto& [text, value] : typed) {
        for (QSpinBox* s : {form.RVSpinEdit1, form.RVSpinEdit2}) {
            s->setFocus();
            s->selectAll();
            QTest::keyClicks(s, QString::fromLatin1(text));
            // Turns the typed text into the value at once, without waiting for the field to lose
            // the focus.
            s->interpretText();
            QTest::keyClick(s, Qt::Key_Tab);
        }
        // What does not fit is kept inside the range.
        EXPECT_GE(form.FirstRecord(), 1) << text;
        // Only the limits are checked, not the exact number: a spin box may refuse a key rather
        // than correct the value, so typing "13" can end as 1.
        EXPECT_LE(form.LastRecord(), 12) << text;
    }
    form.RVSpinEdit1->setValue(3);
    // Setting 40 in code is cut down to the maximum of 12.
    form.RVSpinEdit2->setValue(40);
    EXPECT_EQ(form.FirstRecord(), 3);
    EXPECT_EQ(form.LastRecord(), 12);
    // Five steps down from 3 would give -2; the field stops at 1.
    form.RVSpinEdit1->stepBy(-5);
    EXPECT_EQ(form.FirstRecord(), 1);
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // A current row past the cases starts at the last one.
    form.SetRange(4, 9);
    EXPECT_EQ(form.FirstRecord(), 4);
}

}  // namespace
