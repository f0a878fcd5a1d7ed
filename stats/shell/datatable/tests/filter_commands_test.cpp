// The data table's filter and formula entries: the column popup's "Selection filter" submenu and
// the Data menu open the two filter dialogs, and the status bar and "Undo selection" follow the
// new selection; "Calculate", "Calculate %s" and "List of formulas" open the formula windows and
// the table follows the variables and cases they change.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "stats/shell/filters/sellabelform.h"
#include "stats/shell/filters/selsplitsform.h"
#include "stats/formula/formulascript.h"
#include "stats/shell/formulas/formuleform.h"
#include "stats/shell/formulas/lijstformulesform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

// Builds a data set of twenty cases and a shown table window for each test, then drives the window
// by triggering its actions by object name. The dialogs are modal, so a test registers its handler
// for the next dialog before the trigger; the trigger returns once the dialog is closed, and the
// checks after it see the result. The tests compare the values and counters in CurrentDataSet with
// what the window shows: its status bar, its list of shown variables and the state of the undo
// entry.
struct FilterCommands : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    tformulaforms formulas;
    tfilterforms filters;
    std::unique_ptr<Tppnform> w;

    void SetUp() override {
        // a: 1 .. 20, b: 100 + a.
        CurrentDataSet = NewDataSet();
        tsetup& ds = *CurrentDataSet;
        ds.variables->Add(tvariabele::Create("a", KindInteger));
        ds.variables->Add(tvariabele::Create("b", KindInteger));
        // The record layout is derived from the variable list, so both variables are added first;
        // the blank case and the twenty cases then follow that layout.
        LayoutCaseRecord(*ds.variables);
        ResetBlankCase(ds);
        tgegrecord h;
        for (int i = 1; i <= 20; ++i) {
            tpersoon& c = AddCase(ds);
            h.intvalue = i;
            SetCaseValue(ds, (*ds.variables)[0], c, h);
            h.intvalue = 100 + i;
            SetCaseValue(ds, (*ds.variables)[1], c, h);
        }
        // Starting from an unchanged data set lets the later check of this flag speak for the
        // filter alone.
        ds.changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->resize(1000, 600);
        w->prepareform();
        w->prepareformulier();
        w->show();
        // Handles the pending show and layout events, so that the cell positions PopupOn clicks on
        // are those of the window as shown.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first because its shown variables are pointers into the data set
        // released next.
        w.reset();
        CurrentDataSet.reset();
    }
    // Finds an action anywhere below the window. An unknown name is reported as a failure and
    // still yields null, so callers pass names of actions that exist.
    QAction* Entry(const char* name) {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Right-clicks the header cell of a column. Variables start at column 1, so 1 is a and 2 is b.
    void PopupOn(int col) {
        widgets::TDrawGrid* grid = w->DrawGrid1;
        const QPoint at = grid->CellRect(col, 0).center();
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        // Closes the popup without choosing from it. The column it was opened on still counts for
        // the entry triggered next, which is how the tests reach "b" as the preselected variable.
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
    }
};

TEST_F(FilterCommands, ThePopupsFilterStartsOnItsVariableAndTheCountsFollow) {
    PopupOn(2);
    QAction* submenu = Entry("Selectionfilter2");
    ASSERT_NE(submenu->menu(), nullptr);
    QStringList items;
    for (QAction* a : submenu->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Filter", "Filter with formula"}));
    QString chosen;
    OnNext<Tsellabelform>([&](Tsellabelform& d) {
        // Without a current row this gives an empty text, so a missing preselection shows as a
        // mismatch with "b" and not as a null access.
        chosen = d.ListBox1->currentItem() ? d.ListBox1->currentItem()->text() : QString();
        d.ComboBox1->setCurrentIndex(4);  // ">"
        d.Edit1->setText("115");
        d.OKBtn->click();
    });
    Entry("Filter2")->trigger();
    EXPECT_EQ(chosen, "b");
    // b > 115 keeps b = 116 to 120, the cases with a = 16 to 20: 5 stay selected and 15 of the 20
    // are deselected.
    EXPECT_EQ(CurrentDataSet->deselectedcount, 15);
    EXPECT_FALSE(CurrentDataSet->changed);  // filtering is no change to save
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 5");
    EXPECT_TRUE(Entry("Undoselection1")->isEnabled());

    // From the menu no variable is chosen; the remove button acts though the dialog is cancelled.
    bool preselected = true;
    OnNext<Tsellabelform>([&](Tsellabelform& d) {
        // The list may make a row current when it takes the focus; none is selected.
        preselected = !d.ListBox1->selectedItems().isEmpty();
        EXPECT_FALSE(d.Edit1->isEnabled());
        // The button is enabled here because the first filter has left 15 cases deselected.
        ASSERT_TRUE(d.RemoveButton->isEnabled());
        d.RemoveButton->click();
        d.CancelBtn->click();
    });
    Entry("Filter1")->trigger();
    EXPECT_FALSE(preselected);
    EXPECT_EQ(CurrentDataSet->deselectedcount, 0);
    // With no case deselected the status text drops its "Selected" part altogether.
    EXPECT_EQ(w->StatusText(0), "Records: 20");
    EXPECT_FALSE(Entry("Undoselection1")->isEnabled());
}

TEST_F(FilterCommands, TheFormulaFilterIsTheSharedInstanceAndKeepsItsCondition) {
    // The shared dialog must exist before any entry is triggered; the handler then compares the
    // address of the window that opens with it.
    ASSERT_NE(selsplitsform, nullptr);
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        EXPECT_EQ(&d, selsplitsform);
        d.Edit1->setText("[Record number] <= 10");
        d.OKBtn->click();
    });
    Entry("Filterwithformula1")->trigger();
    EXPECT_EQ(CurrentDataSet->deselectedcount, 10);
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 10");
    EXPECT_TRUE(Entry("Undoselection1")->isEnabled());
    // A second filter from the popup narrows further; the condition was kept.
    PopupOn(1);
    QString kept;
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        kept = d.Edit1->text();
        d.Edit1->setText("[a] > 4");
        d.OKBtn->click();
    });
    Entry("Filterwithformula2")->trigger();
    EXPECT_EQ(kept, "[Record number] <= 10");
    // Records 5 to 10 pass both conditions, which makes 6. The second condition alone would leave
    // 16, so this number shows that the filters add up.
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 6");
    // Cancel changes nothing.
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        d.Edit1->setText("[a] > 8");
        d.CancelBtn->click();
    });
    Entry("Filterwithformula1")->trigger();
    // Still 20 - 6 = 14. Had the cancelled condition been applied, only records 9 and 10 would be
    // left and the count would be 18.
    EXPECT_EQ(CurrentDataSet->deselectedcount, 14);
}

TEST_F(FilterCommands, CalculateFillsTheVariableAndANewOneJoinsTheTable) {
    // From the popup of b: b is the variable to fill.
    PopupOn(2);
    QString target;
    OnNext<Tformuleform>([&](Tformuleform& d) {
        EXPECT_EQ(&d, formuleform);
        EXPECT_EQ(d.windowTitle(), "Calculate");
        target = d.ComboBox1->currentText();
        d.Edit1->setText("[a] * 3");
        d.OKBtn->click();
    });
    Entry("Calculate2")->trigger();
    EXPECT_EQ(target, "b");
    // The last case has a = 20, so b becomes 20 * 3 = 60 in place of its old 120.
    EXPECT_EQ(CaseInteger((*CurrentDataSet->variables)[1], (*CurrentDataSet->cases)[19]), 60);
    // From the menu: no variable to fill; a new one made in the dialog joins the table.
    OnNext<Tformuleform>([&](Tformuleform& d) {
        target = d.ComboBox1->currentText();
        // Registered from inside the outer handler, because the variable dialog opens on top of
        // the formula dialog while that one is still running.
        OnNext<Tontwerpvarform>([](Tontwerpvarform& v) {
            v.Edit1->setText("c");
            // In Qt setText does not emit textEdited, so the signal a typing user would cause is
            // emitted by hand.
            emit v.Edit1->textEdited(v.Edit1->text());
            v.OKBtn->click();
        });
        d.ComboBox1->setCurrentIndex(0);
        // Likewise setCurrentIndex does not emit activated. Picking entry 0 this way is what opens
        // the variable dialog, so its handler has to be registered by now.
        emit d.ComboBox1->activated(0);
        d.Edit1->setText("[a] + 0.5");
        d.OKBtn->click();
    });
    Entry("Calculate1")->trigger();
    EXPECT_EQ(target, "");
    ASSERT_EQ(CurrentDataSet->variables->Count(), 3);
    ASSERT_EQ(w->shownVariables().size(), 3u);
    // Compares addresses: the table must show the data set's own variable and not merely one with
    // the same name.
    EXPECT_EQ(w->shownVariables()[2], &(*CurrentDataSet->variables)[2]);
    // The first case gives 1 + 0.5. That is exact in binary, so comparing for equality holds, and
    // the fraction shows that the new variable stores reals.
    EXPECT_EQ(CaseReal((*CurrentDataSet->variables)[2], (*CurrentDataSet->cases)[0]), 1.5L);
}

TEST_F(FilterCommands, TheListOfFormulasIsKeptAndItsChangesShow) {
    // The script makes d, fills it with a + b and deletes a = 16 to 20, leaving 15 cases. The line
    // appended in the dialog also deletes a = 1 and 2, leaving 13.
    formula::FormulaListLines = {"[d] = CREATEVAR(1,0,'new')", "d = [a] + [b]", "DELETE [a] > 15"};
    OnNext<Tlijstformulesform>([&](Tlijstformulesform& d) {
        EXPECT_EQ(d.Lines(), formula::FormulaListLines);
        ASSERT_TRUE(d.ApplyButton->isEnabled()) << d.Script().Fault();
        d.Memo1->appendPlainText("DELETE [a] < 3");
        d.CheckButton->click();
        d.ApplyButton->click();
    });
    Entry("Listofformulas1")->trigger();
    // Three lines plus the appended one: the edited text has been written back to the shared list.
    EXPECT_EQ(formula::FormulaListLines.size(), 4u);
    ASSERT_EQ(CurrentDataSet->variables->Count(), 3);
    EXPECT_EQ(CurrentDataSet->cases->Count(), 13);
    EXPECT_EQ(w->shownVariables().size(), 3u);
    EXPECT_EQ(w->StatusText(0), "Records: 13");
    // The first case left has a = 3 and b = 103.
    EXPECT_EQ(CaseInteger((*CurrentDataSet->variables)[2], (*CurrentDataSet->cases)[0]), 3 + 103);
    // The list is global and outlives the fixture, so it is emptied for the tests that run after
    // this one.
    formula::FormulaListLines.clear();
}

}  // namespace
