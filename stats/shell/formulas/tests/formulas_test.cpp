// The formula dialog and the formula list, offscreen, driven through their controls' object
// names and checked on the data set, the messages and what the controls show.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulascript.h"
#include "stats/shell/filters/selsplitsform.h"
#include "stats/shell/formulas/formuleform.h"
#include "stats/shell/formulas/lijstformulesform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

// Registers what to do with the next modal dialog and fails the test if that dialog has another
// type. It must be called before the click that opens the dialog, because exec does not return
// until the dialog is closed.
template <class Dialog>
void OnNextDialog(std::function<void(Dialog&)> act) {
    testsupport::OnNextModal([act](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        act(*d);
    });
}

// Age (integer) 1 .. 6, x (real) 0.5, 1.5, 2.5, 3.5, 4.5, 5.5, n (integer, empty), t (text).
struct Formulas : ::testing::Test {
    // Collects the messages, so that a test can compare their number and text.
    common::trecordingsink sink;
    std::unique_ptr<tsetup> ds = NewDataSet();
    int changes = 0;

    // The record is laid out and the blank case reset once all four variables are in the list and
    // before the first case is added. Only Age and x get values; n and t keep what a new case
    // holds.
    void SetUp() override {
        ds->variables->Add(tvariabele::Create("Age", KindInteger));
        ds->variables->Add(tvariabele::Create("x", KindReal));
        ds->variables->Add(tvariabele::Create("n", KindInteger));
        ds->variables->Add(tvariabele::Create("t", KindText));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        tgegrecord h;
        for (int i = 1; i <= 6; ++i) {
            tpersoon& c = AddCase(*ds);
            h.intvalue = i;
            SetCaseValue(*ds, Var(0), c, h);
            // Case 1 gets 0.5 and case 6 gets 5.5, so every value of x lies exactly on a half.
            h.realvalue = i - 0.5L;
            SetCaseValue(*ds, Var(1), c, h);
        }
        // The remembered lines are global and would otherwise carry over from one test to the
        // next.
        formula::FormulaListLines.clear();
    }
    tvariabele& Var(int i) { return (*ds->variables)[i]; }
    // Reads one integer variable over all cases in order; a case without a value shows up as None.
    std::vector<int32_t> Ints(int v) {
        std::vector<int32_t> out;
        for (const tpersoon& c : *ds->cases) out.push_back(CaseInteger(Var(v), c));
        return out;
    }
    // Showing the dialog activates it, so the data set and the target are set first, and a formula
    // has to be entered after this call because activation empties the field. It uses show instead
    // of exec, so the test goes on while the dialog is open.
    void Open(Tformuleform& d, tvariabele* target) {
        d.SetDataSet(ds.get());
        ds->formulavariable = target;
        d.changevariables = [this](const std::function<void()>& change) {
            // Counts how often the dialog goes through the opener's callback.
            ++changes;
            change();
        };
        d.show();
        QApplication::processEvents();
    }
    static void Choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // Setting the index from code does not send activated, so the user's choice is completed
        // by hand.
        emit box->activated(i);
    }
};

constexpr int32_t None = MissingInteger;

// ---------------------------------------------------------------- the formula dialog

TEST_F(Formulas, ComputesEveryCaseOrTheSelectedOnesWithTheirPositions) {
    Tformuleform d;
    Open(d, &Var(2));
    EXPECT_TRUE(d.CheckBox1->isHidden());  // every case selected
    EXPECT_EQ(d.ComboBox1->currentText(), "n");
    EXPECT_EQ(d.ComboBox1->itemText(0), "<New variable>");
    // The four entries are the new-variable entry, Age, x and n.
    EXPECT_EQ(d.ComboBox1->count(), 4);  // the text variable is no target
    d.Edit1->setText("[Age] * 10");
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Ints(2), (std::vector<int32_t>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(Var(2).formula, "[Age] * 10");
    EXPECT_EQ(Var(2).valuecount, 6);

    // Some cases excluded: the check box shows; unchecked, only the selected ones are computed.
    (*ds->cases)[1].setselected(false);
    (*ds->cases)[4].setselected(false);
    // The dialog shows its check box by this count, not by the flags of the cases, so the test
    // sets both.
    ds->deselectedcount = 2;
    Open(d, &Var(2));
    ASSERT_FALSE(d.CheckBox1->isHidden());
    EXPECT_TRUE(d.Edit1->text().isEmpty());  // the field starts empty on activation
    d.CheckBox1->setChecked(false);
    // The record number takes the fourth button, behind the three numeric variables.
    ASSERT_EQ(d.VariableButtons[3]->text(), "[Record number]");
    d.VariableButtons[3]->click();
    EXPECT_EQ(d.Edit1->text(), "[Record number]");
    d.OKBtn->click();
    // Cases 2 and 5 are excluded and keep 20 and 50. Case 3 gets 3, not 2: the record number is
    // the position among all cases, not among the selected ones.
    EXPECT_EQ(Ints(2), (std::vector<int32_t>{1, 20, 3, 4, 50, 6}));
    d.CheckBox1->setChecked(true);
}

TEST_F(Formulas, IntegerTargetsRoundHalvesToEven) {
    Tformuleform d;
    Open(d, &Var(2));
    d.Edit1->setText("[x]");
    d.OKBtn->click();
    // 0.5 1.5 2.5 3.5 4.5 5.5
    EXPECT_EQ(Ints(2), (std::vector<int32_t>{0, 2, 2, 4, 4, 6}));
}

TEST_F(Formulas, ChoosingATargetShowsItsFormulaUnlessTyped) {
    Var(0).formula = "[Record number]";
    Tformuleform d;
    Open(d, nullptr);
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    Choose(d.ComboBox1, "Age");
    EXPECT_EQ(d.Edit1->text(), "[Record number]");
    EXPECT_EQ(ds->formulavariable, &Var(0));
    d.reject();
    Open(d, nullptr);
    // Setting the text from outside the dialog counts as typing, so the choice of Age below must
    // leave it alone.
    d.Edit1->setText("2*[x]");
    Choose(d.ComboBox1, "Age");
    EXPECT_EQ(d.Edit1->text(), "2*[x]");
    d.reject();
}

TEST_F(Formulas, RefusalsKeepTheDialogOpen) {
    Tformuleform d;
    // One row per attempt: the target, the text entered and the message expected.
    struct Case {
        tvariabele* target;
        std::string formula;
        const char* message;  // null: closes without change
    };
    const Case cases[] = {
        {nullptr, "1", "No variable to fill"},
        {&Var(2), "1 +", "not a formula"},
        {&Var(2), std::string(300, '1'), "not a formula"},  // longer than the engine takes
        {nullptr, "   ", nullptr},
    };
    // One dialog serves all rows, so this also shows that a refusal leaves nothing behind for the
    // next activation.
    for (const Case& c : cases) {
        sink.messages.clear();
        Open(d, c.target);
        d.Edit1->setText(QString::fromStdString(c.formula));
        d.OKBtn->click();
        if (c.message) {
            ASSERT_EQ(sink.messages.size(), 1u) << c.formula;
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.Edit1->text().toStdString(), c.formula);
            // The refused dialog is still open; it has to be hidden so that the next Open shows
            // it, and thereby activates it, again.
            d.reject();
        } else {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_FALSE(d.isVisible());
        }
        // Whether refused or closed with a blank formula, no row may write a value into n.
        EXPECT_EQ(Ints(2), std::vector<int32_t>(6, None));
    }
}

TEST_F(Formulas, NewVariableIsAppendedAndBecomesTheTarget) {
    Tformuleform d;
    Open(d, &Var(0));
    OnNextDialog<Tontwerpvarform>([](Tontwerpvarform& v) {
        v.Edit1->setText("total");
        // Setting a line edit's text does not send textEdited, which typing would, so the signal
        // is sent by hand.
        emit v.Edit1->textEdited(v.Edit1->text());
        v.OKBtn->click();
    });
    Choose(d.ComboBox1, "<New variable>");
    ASSERT_EQ(ds->variables->Count(), 5);
    // The reference is taken after the insertion, which replaces the variables, and the list does
    // not change again in this test.
    tvariabele& added = Var(4);
    EXPECT_EQ(added.name, "total");
    EXPECT_EQ(added.kind, KindReal);
    EXPECT_EQ(added.column, 5);
    EXPECT_FALSE(added.showlabels);
    EXPECT_TRUE(d.newvariable);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ds->formulavariable, &added);
    EXPECT_EQ(d.ComboBox1->currentText(), "total");
    // The new numeric variable takes the fourth button, where the record number stood before.
    EXPECT_EQ(d.VariableButtons[3]->text(), "[total]");
    d.Edit1->setText("2*[x]+1");
    d.OKBtn->click();
    // The sixth case has x = 5.5, so 2*5.5+1 gives 12.
    EXPECT_EQ(CaseReal(added, (*ds->cases)[5]), 12);
    // Cancelled, nothing is chosen.
    Open(d, &Var(0));
    // The dialog was opened with Age as its target; cancelling the design has to clear that choice
    // as well as add nothing.
    OnNextDialog<Tontwerpvarform>([](Tontwerpvarform& v) { v.reject(); });
    Choose(d.ComboBox1, "<New variable>");
    EXPECT_EQ(ds->variables->Count(), 5);
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(ds->formulavariable, nullptr);
    d.reject();
}

TEST_F(Formulas, MenusDropCaseDuplicatesAndTheOverviewClosesWithTheDialog) {
    Tformuleform d;
    Open(d, nullptr);
    QStringList groups, mathematical;
    for (QAction* g : d.FunctionMenu->actions()) groups << g->text();
    EXPECT_EQ(groups, (QStringList{"Statistical functions", "Generate random numbers", "Mathematical functions",
                                   "Logical functions"}));
    for (QAction* a : d.FunctionMenu->actions()[2]->menu()->actions()) mathematical << a->text();
    EXPECT_TRUE(mathematical.contains("NOT(  )"));
    // The lower-case spelling must not appear beside NOT, while the lower-case if item stays in
    // the menu.
    EXPECT_FALSE(mathematical.contains("not(  )"));
    EXPECT_TRUE(mathematical.contains("if(   ;   ;  )"));
    d.OverviewButton->click();
    QPointer<TtoonallForm> overview = d.Overview();
    ASSERT_NE(overview, nullptr);
    // The button list also holds a null entry for the record number, which the overview leaves
    // out, so three variables remain.
    EXPECT_EQ(overview->TreeView1->topLevelItemCount(), 3);
    d.reject();
    // A window deleted on close is freed by a deferred event; no event loop is running here, so
    // the event is delivered by hand before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(overview, nullptr);
}

// ---------------------------------------------------------------- the formula list

struct FormulaList : Formulas {
    std::unique_ptr<Tlijstformulesform> w;
    // Replaces the window of an earlier call. The data set, callback and lines are set before
    // show, because showing runs the first check.
    void Show(const std::vector<std::string>& lines) {
        w = std::make_unique<Tlijstformulesform>();
        w->SetDataSet(ds.get());
        w->changedata = [this](const std::function<void()>& change) {
            ++changes;
            change();
        };
        w->SetLines(lines);
        w->prepareform();
        w->show();
        QApplication::processEvents();
    }
};

TEST_F(FormulaList, ActivationChecksAndTypingAsksForANewCheck) {
    Show({});
    EXPECT_FALSE(w->ApplyButton->isEnabled());  // an empty memo
    w->close();
    Show({"[Age] = [Age] + 1", "", "DELETE [Age] > 5"});
    EXPECT_TRUE(w->ApplyButton->isEnabled());
    EXPECT_TRUE(sink.messages.empty());
    w->Memo1->moveCursor(QTextCursor::End);
    // Even a blank, which leaves the formulas valid, has to disable Apply until the next check.
    QTest::keyClicks(w->Memo1, " ");
    EXPECT_FALSE(w->ApplyButton->isEnabled());
    w->CheckButton->click();
    EXPECT_TRUE(w->ApplyButton->isEnabled());
    // Lines counted with the empty ones.
    w->SetLines({"[Age] = 1", "", "Age 2"});
    w->CheckButton->click();
    EXPECT_FALSE(w->ApplyButton->isEnabled());
    // Exactly one message also proves that the successful check before it reported nothing.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "No = in line 3");
}

TEST_F(FormulaList, ApplyCreatesFillsAndDeletes) {
    Show({"[total] = CREATEVAR(2,1,'sum')", "total = 2*[x]+1", "[Age] = [Age] * 2", "DELETE [Age] > 8"});
    ASSERT_TRUE(w->ApplyButton->isEnabled()) << w->Script().Fault();
    w->ApplyButton->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // All four lines run within one call of the opener's callback, not one call per line.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(ds->variables->Count(), 5);
    EXPECT_EQ(Var(4).name, "total");
    // Age is doubled to 2, 4, 6, 8, 10, 12 before the DELETE line runs, so the last two cases go
    // and four remain.
    EXPECT_EQ(Ints(0), (std::vector<int32_t>{2, 4, 6, 8}));
    // The fourth case has x = 3.5, so 2*3.5+1 gives 8.
    EXPECT_EQ(CaseReal(Var(4), (*ds->cases)[3]), 8);
    EXPECT_EQ(w->Lines().size(), 4u);
}

TEST_F(FormulaList, ButtonsPutTheirLinesAtTheCaret) {
    // Creates the shared filter dialog, so the delete step borrows that one and its restored
    // caption and button can be read afterwards through selsplitsform.
    tfilterforms filters;
    Show({});
    OnNextDialog<Tontwerpvarform>([](Tontwerpvarform& v) {
        v.Edit1->setText("score");
        emit v.Edit1->textEdited(v.Edit1->text());
        v.Edit2->setText("points");
        emit v.Edit2->textEdited(v.Edit2->text());
        Choose(v.ComboBox1, "Number");
        v.OKBtn->click();
    });
    w->NewVariableButton->click();
    EXPECT_EQ(w->Memo1->toPlainText(), "score = CREATEVAR(2,2,'points')");
    EXPECT_EQ(ds->variables->Count(), 4);  // nothing added here
    // The next text goes in at the caret, so the caret is moved to the end and a line break added
    // to give the DELETE text its own line.
    w->Memo1->moveCursor(QTextCursor::End);
    w->Memo1->insertPlainText("\n");
    QString caption;
    bool hidden = false;
    OnNextDialog<Tselsplitsform>([&](Tselsplitsform& f) {
        caption = f.windowTitle();
        hidden = f.RemoveButton->isHidden();
        f.Edit1->setText("[Age] > 3");
        f.OKBtn->click();
    });
    w->DeleteButton->click();
    EXPECT_EQ(caption, "Delete records");
    EXPECT_TRUE(hidden);
    // The caption and the remove button must be back as they were, as the shared dialog lives on.
    EXPECT_EQ(selsplitsform->windowTitle(), "Filter with formula");
    EXPECT_FALSE(selsplitsform->RemoveButton->isHidden());
    EXPECT_EQ(ds->cases->Count(), 6);
    EXPECT_EQ(w->Lines(), (std::vector<std::string>{"score = CREATEVAR(2,2,'points')", "DELETE([Age] > 3)"}));
    // Twelve variable buttons; the variable and function items insert at the caret.
    EXPECT_EQ(w->VariableButtons.size(), 12u);
    EXPECT_TRUE(w->ScrollBar1->isHidden());
    w->VariableButtons[1]->click();
    EXPECT_TRUE(w->Memo1->toPlainText().endsWith("[x]"));
}

TEST_F(FormulaList, SavedListsOpenWithTheSameLines) {
    const std::string path = (std::filesystem::temp_directory_path() / "formulalist_window.txt").string();
    std::filesystem::remove(path);
    // With a name already remembered, Save writes at once and no file dialog has to be answered.
    formula::FormulaListFileName = path;
    // The empty middle line shows that blank lines survive being written and read.
    const std::vector<std::string> lines = {"[Age] = 1", "", "DELETE [Age] > 3"};
    Show(lines);
    w->Save1->trigger();
    // New empties both the memo and the remembered name, so what is found after Open can only come
    // from the file.
    w->New1->trigger();
    EXPECT_TRUE(w->Lines().empty());
    EXPECT_TRUE(formula::FormulaListFileName.empty());
    testsupport::OnNextModal([path](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(path));
        // QFileDialog makes accept protected, while it is public in QDialog, hence the cast.
        static_cast<QDialog*>(d)->accept();
    });
    w->Open1->trigger();
    EXPECT_EQ(w->Lines(), lines);
    EXPECT_EQ(formula::FormulaListFileName, path);
    // An opened list has not been checked yet, so Apply stays disabled even though its lines are
    // the ones saved before.
    EXPECT_FALSE(w->ApplyButton->isEnabled());
    std::filesystem::remove(path);
}

}  // namespace
