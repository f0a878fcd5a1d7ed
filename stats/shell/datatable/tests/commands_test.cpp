// The data table's variable, record and selection commands, driven offscreen through the
// header presses, the popups and the menu entries, and checked on the data set and the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/deleterecform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "stats/shell/variables/nieuwvarsform.h"
#include "stats/shell/variables/ontwerpform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"

using namespace stats;
using widgets::TDrawGrid;

namespace {

// Exercises the table's commands against small data sets built by hand. A test calls Make for the
// data and Open for the window, then presses header cells or triggers entries, with handlers armed
// beforehand for the dialogs these open. Afterwards it compares the data set, the cursor, the
// caption and the changed flag, and looks for pointers to variables that have left the list. Make
// must come before Open, and Press and Popup need the grid that Open sets.
void ChooseKind(tvariabledialog& d, const char* kind) {
    const int i = d.ComboBox1->findText(QString::fromUtf8(kind));
    ASSERT_GE(i, 0) << kind;
    d.ComboBox1->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand for the dialog to react.
    emit d.ComboBox1->activated(i);
}

struct Commands : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;
    TDrawGrid* grid = nullptr;

    void TearDown() override {
        // The window remembers variables by pointer, so it is destroyed while the data set still
        // exists.
        w.reset();
        CurrentDataSet.reset();
    }
    tsetup& ds() { return *CurrentDataSet; }
    // Looks the variable up afresh on each call. A reference kept across a command may dangle,
    // since commands can replace or remove variables.
    tvariabele& Var(int i) { return (*ds().variables)[i]; }
    // Integer variables, and cases whose first variable holds 1 .. cases.
    void Make(std::vector<std::string> names, int cases) {
        CurrentDataSet = NewDataSet();
        for (const std::string& n : names) ds().variables->Add(tvariabele::Create(n, KindInteger));
        // The record layout depends on the variables, and new cases start from the blank case, so
        // both steps come after the last Add and before the first AddCase.
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        tgegrecord h;
        for (int i = 1; i <= cases; ++i) {
            // Only the first variable is filled; the others keep the blank case's content.
            // Make({"a", "b"}, 3) gives a = 1, 2, 3. With cases above 0 at least one name is
            // needed.
            h.intvalue = i;
            SetCaseValue(ds(), Var(0), AddCase(ds()), h);
        }
        ds().changed = false;
    }
    void Open() {
        w = std::make_unique<Tppnform>();
        w->closing = false;
        // A fixed, generous size keeps the cells that the tests press within the visible part of
        // the grid.
        w->resize(1200, 700);
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
        grid = w->DrawGrid1;
        grid->setFocus();
    }
    // Column 0 is the record header and row 0 the variable header, so variable i stands in column
    // i + 1 and case i in row i + 1. The cell must be in view for its rectangle to be a place that
    // can be clicked.
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(grid->viewport(), button, {}, grid->CellRect(col, row).center());
        QTest::mouseRelease(grid->viewport(), button, {}, grid->CellRect(col, row).center());
        QApplication::processEvents();
    }
    // The popup entry of the column or record popup just opened.
    void Popup(const char* name) {
        auto* a = w->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        // The popup is still open after the right press; it is hidden before its entry is
        // triggered, so that it does not stay in the way of the dialog or the next press.
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        a->trigger();
        QApplication::processEvents();
    }
    // Reads through CaseInteger, so it suits integer variables only.
    std::vector<int32_t> Column(int var) {
        std::vector<int32_t> out;
        for (const tpersoon& c : *ds().cases) out.push_back(CaseInteger(Var(var), c));
        return out;
    }
    // Every variable the window remembers is one of the data set's own.
    void ExpectNoStalePointers() {
        // The pointers are only searched for in the list, not dereferenced, so a stale one gives a
        // failed check instead of a crash.
        for (const tvariabele* v : w->shownVariables()) EXPECT_GE(ds().variables->IndexOf(v), 0) << v;
        // These two may be null, which means that no variable is remembered.
        for (const tvariabele* v : {w->menuVariable(), w->cellVariable()})
            if (v) {
                EXPECT_GE(ds().variables->IndexOf(v), 0);
            }
    }
};

TEST_F(Commands, TheFourthEmptyColumnDefinesFourNewVariablesWithTheFirstFreeNames) {
    Make({"V2", "x"}, 2);
    Open();
    QString title, names;
    bool okAtStart = true;
    OnNext<Tnieuwvarsform>([&](Tnieuwvarsform& d) {
        title = d.windowTitle();
        names = d.Label5->text();
        okAtStart = d.OKBtn->isEnabled();
        ChooseKind(d, "Number");
        d.OKBtn->click();
    });
    // Two variables fill columns 1 and 2, so column 6 is the fourth empty one and asks for 4
    // variables. V2 is taken, which makes the free names V1, V3, V4 and V5.
    Press(2 + 4, 0);
    EXPECT_EQ(title, "Definition of 4 new variables");
    EXPECT_EQ(names, "V1 V3 V4 V5 ");
    EXPECT_FALSE(okAtStart);
    ASSERT_EQ(ds().variables->Count(), 6);
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(Var(i).kind, KindReal);
        EXPECT_EQ(Var(i).numberwidth, 10);
        // Cases that existed before get the missing value in the new columns, while their old
        // values survive the new layout, as the check on column 0 shows.
        EXPECT_EQ(CaseReal(Var(i), (*ds().cases)[1]), MissingReal);
    }
    EXPECT_EQ(Var(2).name, "V1");
    EXPECT_EQ(Var(5).name, "V5");
    EXPECT_TRUE(ds().changed);  // the save prompt guards the new variables
    EXPECT_EQ(Column(0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(w->shownVariables().size(), 6u);
    ExpectNoStalePointers();
}

TEST_F(Commands, TheFirstEmptyColumnAddsAVariableAtTheEndOnceItHasAKind) {
    Make({"a"}, 1);
    Open();
    bool okAtStart = true, okAfter = false;
    OnNext<Tontwerpvarform>([&](Tontwerpvarform& d) {
        okAtStart = d.OKBtn->isEnabled();
        // No kind is chosen at the start, which is why OK is still off.
        EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
        d.Edit1->setText("b");
        // setText does not emit textEdited, so the signal is sent by hand as if the name had been
        // typed.
        emit d.Edit1->textEdited("b");
        ChooseKind(d, "Text");
        okAfter = d.OKBtn->isEnabled();
        d.OKBtn->click();
    });
    Press(2, 0);
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okAfter);
    ASSERT_EQ(ds().variables->Count(), 2);
    EXPECT_EQ(Var(1).name, "b");
    EXPECT_EQ(Var(1).kind, KindText);
    EXPECT_EQ(grid->Col(), 3);  // the column after the last shown variable
    EXPECT_TRUE(ds().changed);
    ExpectNoStalePointers();
}

TEST_F(Commands, InsertBeforeTheFirstVariablePutsTheNewOneFirstWithItsKind) {
    Make({"a", "b"}, 3);
    Open();
    // Both passes press column 1. The list grows from a, b to before, a, b; the second pass then
    // finds the new variable in that column and inserts behind it.
    for (const char* entry : {"Insertvariablebefore1", "Insertvariableafter1"}) {
        SCOPED_TRACE(entry);
        Press(1, 0, Qt::RightButton);
        ASSERT_EQ(w->menuVariable(), &Var(0));
        OnNext<Tontwerpvarform>([&](Tontwerpvarform& d) {
            EXPECT_TRUE(d.OKBtn->isEnabled());  // a current variable gives its kind
            EXPECT_EQ(d.ComboBox1->currentText(), "Integer");
            d.Edit1->setText(entry);
            emit d.Edit1->textEdited(entry);
            d.OKBtn->click();
        });
        Popup(entry);
        ExpectNoStalePointers();
        // The remembered variable is the one that was pressed, even though an insertion in front
        // of it has moved it along: after the first pass "a" stands at index 1.
        EXPECT_EQ(w->menuVariable()->name, std::string(entry) == "Insertvariablebefore1" ? "a" : "Insertvariablebefore1");
    }
    ASSERT_EQ(ds().variables->Count(), 4);
    // Before "a", then after the new first one.
    EXPECT_EQ(Var(0).name, "Insertvariablebefore1");
    EXPECT_EQ(Var(1).name, "Insertvariableafter1");
    EXPECT_EQ(Var(2).name, "a");
    EXPECT_EQ(Var(0).kind, KindInteger);
    EXPECT_EQ(w->shownVariables()[0]->name, "Insertvariablebefore1");
    // "a" has moved to index 2 and taken its values along; the inserted variable is missing in all
    // three cases.
    EXPECT_EQ(Column(2), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Column(0), (std::vector<int32_t>{MissingInteger, MissingInteger, MissingInteger}));
    EXPECT_TRUE(ds().changed);
}

TEST_F(Commands, EditKeepsTheCasesUnlessTheKindChangesAndCancelChangesNothing) {
    Make({"a"}, 2);
    Open();
    struct Case {
        const char* name;
        const char* kind;  // nullptr: unchanged
        bool ok;
    };
    // The passes are a cancelled rename, an accepted rename, and a rename together with a change
    // of kind, each starting from what the one before left.
    for (Case c : {Case{"renamed", nullptr, false}, Case{"renamed", nullptr, true}, Case{"real", "Number", true}}) {
        SCOPED_TRACE(c.name);
        QString title;
        OnNext<Tontwerpvarform>([&](Tontwerpvarform& d) {
            title = d.windowTitle();
            d.Edit1->setText(c.name);
            emit d.Edit1->textEdited(c.name);
            if (c.kind) ChooseKind(d, c.kind);
            (c.ok ? d.OKBtn : d.CancelBtn)->click();
        });
        // A copy of the name, because the edit changes or replaces the variable before the caption
        // is checked.
        const std::string before = Var(0).name;
        // Cleared in each pass, so the flag shows what this edit alone did.
        ds().changed = false;
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
        QApplication::processEvents();
        EXPECT_EQ(title.toStdString(), "Edit variable " + before);
        EXPECT_EQ(Var(0).name, c.ok ? c.name : before);
        EXPECT_EQ(ds().changed, c.ok);
        ExpectNoStalePointers();
    }
    EXPECT_EQ(Var(0).kind, KindReal);
    EXPECT_EQ(CaseReal(Var(0), (*ds().cases)[1]), 2);  // converted
    EXPECT_EQ(w->shownVariables()[0], &Var(0));
}

TEST_F(Commands, DeleteVariableGoesOnOnlyAfterYes) {
    Make({"a", "b"}, 2);
    Open();
    for (int answer : {common::mrNo, common::mrYes}) {
        // The answer has to be queued before the entry is triggered, since the question is asked
        // during the trigger.
        sink.answers.push_back(answer);
        Press(2, 0, Qt::RightButton);
        Popup("Delete1");
        // The column's values are work the save prompt must guard once they are deleted.
        EXPECT_EQ(ds().changed, answer == common::mrYes);
    }
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Delete variable  b");
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
    ASSERT_EQ(ds().variables->Count(), 1);
    EXPECT_EQ(Var(0).name, "a");
    EXPECT_EQ(w->shownVariables().size(), 1u);
    // The deleted variable stood in column 2, so the cursor falls back to the one variable left.
    EXPECT_EQ(grid->Col(), 1);
    ExpectNoStalePointers();
}

TEST_F(Commands, DeleteRecordsRemovesTheRangeAndItsUnselectedCount) {
    Make({"n"}, 7);
    for (int i : {3, 6}) (*ds().cases)[i].setselected(false);  // records 4 and 7
    // The count of unselected records is kept apart from the flags of the cases, so a test that
    // sets the flags directly must set the count as well.
    ds().deselectedcount = 2;
    Open();
    grid->FocusCell(1, 2);
    // The first pass gives the range backwards, 5 to 3, and deletes nothing. The second deletes
    // records 3 to 5 and leaves 1, 2, 6 and 7; had the first one deleted them too, 6 and 7 would
    // not have survived.
    for (auto [first, last] : {std::pair{5, 3}, std::pair{3, 5}}) {
        int start1 = 0, start2 = 0;
        OnNext<TDeleterecform>([&](TDeleterecform& d) {
            start1 = d.RVSpinEdit1->value();
            start2 = d.RVSpinEdit2->value();
            EXPECT_EQ(d.RVSpinEdit1->maximum(), ds().cases->Count());
            d.RVSpinEdit1->setValue(first);
            d.RVSpinEdit2->setValue(last);
            d.OKBtn->click();
        });
        w->findChild<QAction*>(QStringLiteral("Deleterecords1"))->trigger();
        EXPECT_EQ(start1, 2);  // the current row
        EXPECT_EQ(start2, 2);
    }
    EXPECT_EQ(Column(0), (std::vector<int32_t>{1, 2, 6, 7}));
    // Record 4 was unselected and has gone with the range; record 7 is still there, so the count
    // drops from 2 to 1 and the status line gives 4 - 1 = 3 selected.
    EXPECT_EQ(ds().deselectedcount, 1);
    EXPECT_TRUE(ds().changed);
    EXPECT_EQ(grid->RowCount(), 4 + 15);
    EXPECT_EQ(w->StatusText(0), "Records: 4  Selected : 3");
}

TEST_F(Commands, DeleteNonSelectedAsksWithTheCountAndUndoSelectionSelectsAll) {
    Make({"n"}, 5);
    for (int i : {0, 2}) (*ds().cases)[i].setselected(false);
    ds().deselectedcount = 2;
    Open();
    // The first answer is No, so all five cases must remain.
    sink.answers.push_back(common::mrNo);
    w->findChild<QAction*>(QStringLiteral("Deletenonselectedrecords1"))->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "2 records are to be deleted. Continue?");
    EXPECT_EQ(sink.messages[0].caption, "Delete non selected records");
    EXPECT_EQ(sink.messages[0].kind, common::mtConfirmation);
    EXPECT_EQ(ds().cases->Count(), 5);
    w->findChild<QAction*>(QStringLiteral("Undoselection1"))->trigger();
    EXPECT_EQ(ds().deselectedcount, 0);
    EXPECT_TRUE((*ds().cases)[0].selected());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Undoselection1"))->isEnabled());
    (*ds().cases)[4].setselected(false);
    ds().deselectedcount = 1;
    // The flag and the count were changed behind the window's back, so it is told to take them in
    // before the next entry is used.
    w->geeftelling();
    sink.answers.push_back(common::mrYes);
    w->findChild<QAction*>(QStringLiteral("Deletenonselectedrecords1"))->trigger();
    // Only the last case was unselected this time; the two from the start were selected again by
    // the undo and stay.
    EXPECT_EQ(Column(0), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(ds().deselectedcount, 0);
    EXPECT_TRUE(ds().changed);
    EXPECT_EQ(grid->RowCount(), 4 + 10);
}

TEST_F(Commands, RecordPopupInsertsSelectsAndDeletesTheRowsCase) {
    Make({"n"}, 3);
    Open();
    Press(0, 2, Qt::RightButton);
    Popup("Insertrecordbefore1");
    EXPECT_EQ(Column(0), (std::vector<int32_t>{1, MissingInteger, 2, 3}));
    EXPECT_EQ(grid->RowCount(), 4 + 15);
    EXPECT_TRUE(ds().changed);  // the save prompt guards the inserted record
    // Cleared between the steps, so that the next check proves the next command sets the flag by
    // itself.
    ds().changed = false;
    // After the first insertion the rows hold 1, missing, 2 and 3, so row 4 is the last record and
    // the new one lands at the end.
    Press(0, 4, Qt::RightButton);
    Popup("Insertrecordafter1");
    EXPECT_EQ(Column(0), (std::vector<int32_t>{1, MissingInteger, 2, 3, MissingInteger}));
    EXPECT_EQ(grid->RowCount(), 5 + 10);
    EXPECT_TRUE(ds().changed);
    ds().changed = false;
    Press(0, 1, Qt::RightButton);
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("Selectrecord1"))->text(), "Deselect record  1");
    Popup("Selectrecord1");
    EXPECT_FALSE((*ds().cases)[0].selected());
    EXPECT_EQ(ds().deselectedcount, 1);
    // Selecting or deselecting a record does not count as a change to the data, unlike inserting
    // or deleting one.
    EXPECT_FALSE(ds().changed);
    Press(0, 1, Qt::RightButton);
    Popup("Deleterecord1");
    EXPECT_EQ(Column(0), (std::vector<int32_t>{MissingInteger, 2, 3, MissingInteger}));
    // The deleted record was the only unselected one, so the count has to go down with it.
    EXPECT_EQ(ds().deselectedcount, 0);
    EXPECT_TRUE(ds().changed);  // the save prompt guards the deletion
    EXPECT_EQ(grid->RowCount(), 4 + 15);
}

TEST_F(Commands, UndoDivisionLeavesACaptionWithoutTheDivision) {
    Make({"n", "g"}, 2);
    // The division is set up by hand before Open, so the window starts out with it in the caption
    // and with the undo entry enabled.
    ds().grouped = true;
    ds().firstgrouping = tindeling::Create();
    ds().firstgrouping->variable = &Var(1);
    (*ds().cases)[1].setselected(false);
    ds().deselectedcount = 1;
    Open();
    EXPECT_NE(w->windowTitle().indexOf("Divided with variable g"), -1);
    w->findChild<QAction*>(QStringLiteral("Undodivision1"))->trigger();
    EXPECT_EQ(w->windowTitle(), "Data analysis | File : <New>");
    EXPECT_FALSE(ds().grouped);
    // Undoing the division also takes the group index away from the cases.
    EXPECT_EQ((*ds().cases)[0].groupindex(), MissingInteger);
    EXPECT_EQ(ds().deselectedcount, 1);  // the selection stays
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Undodivision1"))->isEnabled());
}

TEST_F(Commands, TheDesignGridsListIsTakenOverWithTheCasesConvertedWhenItsShapeChanged) {
    Make({"a", "b"}, 3);
    tgegrecord h;
    for (int i = 0; i < 3; ++i) {
        h.intvalue = 10 * (i + 1);
        SetCaseValue(ds(), Var(1), (*ds().cases)[i], h);
    }
    ds().grouped = true;
    ds().firstgrouping = tindeling::Create();
    ds().firstgrouping->variable = &Var(0);
    ds().changed = false;
    Open();
    // Makes the window remember "a", so that the end of the test can check where that pointer
    // leads after the list has been replaced.
    Press(1, 0, Qt::RightButton);  // a remembered variable
    for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
    // Kept for its address only; the variable may be gone by the time it is compared.
    const tvariabele* oldA = &Var(0);
    struct Case {
        bool ok;
        bool move;
    };
    // First a move that is cancelled, then a rename without a move, then a rename with one. The
    // cancelled "ax" is dropped, so the name goes from a to ax to axx.
    for (Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.ok) + std::to_string(c.move));
        OnNext<TontwerpForm>([&](TontwerpForm& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Set-up of file   " + DataSetTitle(ds()));
            tvarlist& list = *d.List();
            // The list belongs to the dialog: the data set sees the new name only after OK, as the
            // cancelled pass shows.
            list[0].name += "x";
            if (c.move) {
                // Row 1 holds the first variable; moving it down puts it behind "b".
                d.StringGrid1->FocusCell(1, 1);
                d.DownBtn->click();
            }
            (c.ok ? d.OKBtn : d.CancelBtn)->click();
        });
        w->findChild<QAction*>(QStringLiteral("Variables1"))->trigger();
        ExpectNoStalePointers();
    }
    // Renamed once without a move (cases kept), then renamed and moved (cases converted).
    ASSERT_EQ(ds().variables->Count(), 2);
    EXPECT_EQ(Var(0).name, "b");
    EXPECT_EQ(Var(1).name, "axx");
    // The values follow their variables to the new places: "b" brings 10, 20, 30 to the front and
    // the renamed "a" keeps 1, 2, 3.
    EXPECT_EQ(Column(0), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(Column(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(ds().changed);
    EXPECT_FALSE(ds().grouped);
    EXPECT_EQ(w->windowTitle().toStdString().rfind("Data analysis | ", 0), 0u);
    // Taking over the list puts other variable objects in place, so pointers kept from before must
    // be looked up again.
    EXPECT_NE(&Var(1), oldA);
    EXPECT_EQ(w->menuVariable(), &Var(1));  // found again through its identity
    EXPECT_EQ(w->shownVariables()[0], &Var(0));
}

}  // namespace
