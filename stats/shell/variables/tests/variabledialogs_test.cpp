// The definition, value-label and new-variables dialogs, driven offscreen through their
// controls' object names and checked on the variable they edit.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/shell/variables/nieuwvarsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

// A profile of the defaults with changes, current while it lives.
struct tprofile {
    std::unique_ptr<tinstelobject> profile = tinstelobject::CreateDefault();
    // Members are initialised before the constructor body runs, so this still reads the previous
    // profile. Nested objects must end in reverse order for the right one to come back.
    tinstelobject* old = CurrentProfile;
    tprofile() { CurrentProfile = profile.get(); }
    ~tprofile() { CurrentProfile = old; }
};

// Gives the offered kinds in the order of the list, so comparing the result checks the order as
// well as the contents.
QStringList Kinds(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Each case sets a kind, its decimals and one profile setting, then checks what prepareform shows.
// An integer or labels variable with 0 decimals shows 3, while a real one keeps its 0. Without
// selbol_integer the Integer kind disappears, except for a variable that already is one, as in the
// first case. A variable without a kind leaves the box without a choice.
TEST(DefinitionDialog, KindListDecimalsAndTheirButtonsFollowTheVariableAndProfile) {
    struct Case {
        int16_t kind;
        int16_t decimals;
        bool integers;  // selbol_integer
        QStringList kinds;
        int shown;      // decimals shown
        QString chosen;
    };
    const Case cases[] = {
        {KindInteger, 0, false, {"Number", "Integer", "Text", "Labels", "Multiple-response"}, 3, "Integer"},
        {KindLabels, 0, true, {"Number", "Integer", "Text", "Labels", "Multiple-response"}, 3, "Labels"},
        {KindReal, 0, false, {"Number", "Text", "Labels", "Multiple-response"}, 0, "Number"},
        {KindReal, 4, true, {"Number", "Integer", "Text", "Labels", "Multiple-response"}, 4, "Number"},
        {KindNone, 2, true, {"Number", "Integer", "Text", "Labels", "Multiple-response"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new profile per case, so that a changed setting does not carry over into the next one.
        tprofile p;
        p.profile->selbol_integer = c.integers;
        auto v = tvariabele::Create("x", c.kind);
        v->decimals = c.decimals;
        Tontwerpvarform d;
        d.SetVariable(v.get());
        d.prepareform();
        EXPECT_EQ(Kinds(d.ComboBox1), c.kinds);
        EXPECT_EQ(d.ComboBox1->currentText(), c.chosen);
        EXPECT_EQ(d.SpinEdit1->value(), c.shown);
        // The decimals can be edited for a real variable only; the other kinds show a number but
        // keep the spin disabled.
        EXPECT_EQ(d.SpinEdit1->isEnabled(), c.kind == KindReal);
        EXPECT_EQ(d.Edit1->text(), "x");
    }
    // Without selbol_multipunt the answer-set kind is offered to an answer-set variable only.
    tprofile p;
    p.profile->selbol_multipunt = false;
    auto v = tvariabele::Create("m", KindReal);
    Tontwerpvarform d;
    d.SetVariable(v.get());
    d.prepareform();
    EXPECT_FALSE(Kinds(d.ComboBox1).contains("Multiple-response"));
    v->kind = KindAnswerSet;
    // prepareform builds the kind list again on each call, so the same dialog picks up the new
    // kind of its variable.
    d.prepareform();
    EXPECT_TRUE(Kinds(d.ComboBox1).contains("Multiple-response"));
}

// The variable changes while the user types and chooses, so the checks on v come before OK is
// clicked. OK then reports through kindchanged that integer became real.
TEST(DefinitionDialog, TypingAndChoosingChangeTheVariableAndOkReportsAKindChange) {
    tprofile p;  // algdecimaal 12: the spin still stops at 10
    auto v = tvariabele::Create("old", KindInteger);
    Tontwerpvarform d;
    d.SetVariable(v.get());
    d.prepareform();
    EXPECT_EQ(d.SpinEdit1->maximum(), 10);
    d.show();
    // The old name is selected so that the keys replace it; without this they would be added to
    // the text.
    d.Edit1->selectAll();
    QTest::keyClicks(d.Edit1, "age");
    QTest::keyClicks(d.Edit2, "in years");
    EXPECT_EQ(v->name, "age");
    EXPECT_EQ(v->description, "in years");
    d.ComboBox1->setCurrentIndex(0);
    // Sent by hand because setCurrentIndex does not send activated. Index 0 is Number, the first
    // entry of the list.
    emit d.ComboBox1->activated(0);  // "Number"
    EXPECT_EQ(v->kind, KindReal);
    EXPECT_TRUE(d.SpinEdit1->isEnabled());
    EXPECT_TRUE(d.ClassesBtn->isEnabled());
    EXPECT_FALSE(d.LabelsBtn->isEnabled());
    d.SpinEdit1->setValue(7);
    EXPECT_EQ(v->decimals, 7);
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.kindchanged);
}

// The first OK passes with namecheck off, although AGE matches Age in the list when case is
// ignored. Only the flag differs in the second pass, where OK warns and leaves the dialog open.
TEST(DefinitionDialog, NameCheckRefusesANameTheListHas) {
    common::trecordingsink sink;
    tvarlist list;
    list.Add(tvariabele::Create("Age", KindInteger));
    auto v = tvariabele::Create("AGE", KindInteger);
    Tontwerpvarform d;
    d.SetVariable(v.get());
    d.namelist = &list;
    d.prepareform();
    d.show();
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);  // the check is off
    EXPECT_TRUE(sink.messages.empty());
    d.namecheck = true;
    // Clears the Accepted left by the first pass; the dialog also has to be shown again, because
    // that OK hid it.
    d.setResult(0);
    d.show();
    d.OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Variable with this name already exists");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_TRUE(d.isVisible());
}

// The labels dialog works on its own copy of the labels: after Cancel the variable still has
// "one", and after OK it has "uno".
TEST(DefinitionDialog, LabelsButtonTakesTheEditedCopyOnlyOnOk) {
    auto v = tvariabele::Create("g", KindLabels);
    auto l = tlabelrec::Create();
    l->value = 1;
    l->text = "one";
    v->labels().Add(std::move(l));
    Tontwerplabelsform labels;
    Tontwerpvarform d;
    d.SetDialogs(nullptr, &labels);
    // The dialog is not shown yet, so isVisible is false for every button. isVisibleTo tells
    // whether the button would appear along with its parent, which it must not, as no classes
    // dialog was given.
    EXPECT_FALSE(d.ClassesBtn->isVisible() || d.ClassesBtn->isVisibleTo(&d));
    d.SetVariable(v.get());
    d.prepareform();
    for (bool ok : {false, true}) {
        testsupport::OnNextModal([ok](QWidget* w) {
            auto* f = qobject_cast<Tontwerplabelsform*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "Labels for variable  g");
            // Changes the labels held by the open dialog; v must not see this until its OK.
            f->Grouping()->labels[0].text = "uno";
            (ok ? f->OKBtn : f->CancelBtn)->click();
        });
        d.LabelsBtn->click();
        EXPECT_EQ(v->labels()[0].text, ok ? "uno" : "one");
    }
}

// OK stays disabled until a kind is chosen. An integer then gets both the Labels and the Classes
// button, and kindchanged reports the step from no kind to integer.
TEST(NewVariablesDialog, OkWaitsForAKindAndLabelsAlsoServeIntegers) {
    auto v = tvariabele::Create("", KindNone);
    Tnieuwvarsform d;
    d.SetVariable(v.get());
    d.prepareform();
    EXPECT_FALSE(d.OKBtn->isEnabled());
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    // findText gives -1 for a missing entry, so this test needs a current profile that offers
    // Integer.
    const int integer = d.ComboBox1->findText("Integer");
    d.ComboBox1->setCurrentIndex(integer);
    emit d.ComboBox1->activated(integer);
    EXPECT_TRUE(d.OKBtn->isEnabled());
    EXPECT_EQ(v->kind, KindInteger);
    EXPECT_TRUE(d.LabelsBtn->isEnabled());
    EXPECT_TRUE(d.ClassesBtn->isEnabled());
    // The definition dialog's prepareform shows 3 for an integer without decimals; here the choice
    // of Integer shows 0.
    EXPECT_EQ(d.SpinEdit1->value(), 0);  // VariableDecimals of an integer
    d.show();
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.kindchanged);
}

// ---------------------------------------------------------------- the value-label dialog

struct LabelsDialog : ::testing::Test {
    common::trecordingsink sink;
    // Declared before the dialog, as is v, because the dialog is given plain pointers to both and
    // is destroyed first in this order.
    std::unique_ptr<tsetup> ds = NewDataSet();
    std::unique_ptr<tvariabele> v;
    Tontwerplabelsform d;

    // Fills a grouping and hands it to the dialog, which takes over its ownership. The data set,
    // grouping and variable are all set before prepareform. A test that opens a second time calls
    // TakeGrouping first, to remove the earlier grouping from the dialog.
    void Open(int16_t kind, std::vector<std::pair<int32_t, std::string>> labels) {
        v = tvariabele::Create("g", kind);
        auto g = tindeling::Create();
        for (auto& [value, text] : labels) {
            if (kind == KindAnswerSet) {
                auto o = tmultipunt::Create();
                // Answer options are identified by a letter, passed in through the same integer
                // field: 'B' arrives as a number and is turned back into a character here.
                o->code = char(value);
                o->text = text;
                g->options.Add(std::move(o));
            } else {
                auto l = tlabelrec::Create();
                l->value = value;
                l->text = text;
                g->labels.Add(std::move(l));
            }
        }
        d.SetDataSet(ds.get());
        d.SetGrouping(std::move(g));
        d.SetVariable(v.get());
        d.prepareform();
        d.show();
        QApplication::processEvents();
    }
    // Reads the grouping held by the dialog, not the labels of v, so edits are visible before OK.
    // Answer options are in a separate list and do not appear here.
    std::vector<int32_t> Values() {
        std::vector<int32_t> out;
        for (const tlabelrec& l : d.Grouping()->labels) out.push_back(l.value);
        return out;
    }
};

// Row 0 is the heading, so rows 2 and 5 are entries 1 and 4, with values 20 and 50. The two trade
// places and the rest stay put; moving the entry instead would give 10, 30, 40, 50, 20.
TEST_F(LabelsDialog, DraggingRowTwoOntoRowFiveSwapsEntriesOneAndFour) {
    Open(KindLabels, {{10, "a"}, {20, "b"}, {30, "c"}, {40, "d"}, {50, "e"}});
    common::TListGrid* grid = d.ListGrid1;
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 5).center());
    EXPECT_EQ(Values(), (std::vector<int32_t>{10, 50, 30, 40, 20}));
}

// The copied labels are kept in the data set, so they outlast the grouping they came from and can
// be pasted after the dialog is opened for another variable.
TEST_F(LabelsDialog, CopyAndPasteGoThroughTheDataSetAndPasteDropsBlankEntries) {
    Open(KindLabels, {});
    EXPECT_FALSE(d.Pastelabels1->isEnabled());
    d.Copylabels1->trigger();  // the empty list (the grid's one new entry) copies nothing
    EXPECT_FALSE(ds->copiedlabels);
    EXPECT_FALSE(d.Pastelabels1->isEnabled());
    // Takes the old grouping out of the dialog and drops it before Open hands over a new one.
    d.TakeGrouping();
    Open(KindLabels, {{1, "yes"}, {2, "no"}});
    d.Copylabels1->trigger();
    ASSERT_TRUE(ds->copiedlabels);
    EXPECT_TRUE(d.Pastelabels1->isEnabled());
    d.TakeGrouping();
    Open(KindLabels, {{7, ""}, {8, "kept"}, {MissingInteger, "no value"}});
    EXPECT_TRUE(d.Pastelabels1->isEnabled());
    d.Pastelabels1->trigger();
    // Pasting removes 7, which has no text, and the entry with a missing value, keeps 8, and adds
    // the copied 1 and 2 behind it.
    EXPECT_EQ(Values(), (std::vector<int32_t>{8, 1, 2}));
}

TEST_F(LabelsDialog, ValuesThatAreNoWholeNumberKeepTheDialogOpenOnOkOnly) {
    Open(KindLabels, {{1, "one"}});
    common::TListGrid* grid = d.ListGrid1;
    grid->setFocus();
    ASSERT_TRUE(grid->FocusCell(0, 1));
    grid->ShowEditor();
    ASSERT_TRUE(grid->InplaceEditor());
    grid->InplaceEditor()->setText("1.5");
    // These fields put the grid in the state of an edit that is not yet accepted, in the value
    // column of row 1, so that OK is what has to deal with the text.
    grid->pendingtext = "1.5";
    grid->accepted = false;
    grid->editrow = 1;
    grid->editcol = 0;
    d.OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "1.5 is not a valid number");
    EXPECT_TRUE(d.isVisible());
    // The refused text leaves the entry at its old value, 1.
    EXPECT_EQ(Values(), (std::vector<int32_t>{1}));
    d.CancelBtn->click();  // Cancel always leaves
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// A pupil clicks a cell and types at once, as the current cell waits for a slow second click
// (the dialog opens on the first cell; Down leaves the cursor on the new entry's first cell).
TEST_F(LabelsDialog, KeysTypedRightAfterClickingTheCurrentCellGoIntoIt) {
    Open(KindLabels, {});
    common::TListGrid* grid = d.ListGrid1;
    grid->setFocus();
    auto click = [&](int col, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, row).center());
    };
    // Each key to where the focus is then, as the keyboard sends it.
    auto type = [&](const char* keys) {
        // The focus is looked up for every key, because the first key can open an editor that then
        // receives the rest.
        for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    };
    click(0, 1);
    type("1");
    click(1, 1);
    type("havo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down on the last entry made a new one and put the cursor in its value column, so the next
    // click lands on the cell that is already current.
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_EQ(grid->Col(), 0);
    click(0, 2);
    type("-3");
    click(1, 2);
    type("vwo");
    QTest::qWait(QApplication::doubleClickInterval() + 100);  // the view's delayed edit changes nothing
    // The last text has been followed by neither Enter nor a move to another cell, so OK itself
    // must see that "vwo" is in the entry.
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Values(), (std::vector<int32_t>{1, -3}));
    // Exactly two entries: closing with OK leaves no blank extra entry behind.
    ASSERT_EQ(d.Grouping()->labels.Count(), 2);
    EXPECT_EQ(d.Grouping()->labels[0].text, "havo");
    EXPECT_EQ(d.Grouping()->labels[1].text, "vwo");
}

// A code is one letter. Of the keys 7, x and y the digit is refused with a single beep, the editor
// keeps "xy", and applying it stores 'x' in place of 'B'.
TEST_F(LabelsDialog, AnswerOptionCodesTakeOnlyLettersAndTheFirstOfThem) {
    Open(KindAnswerSet, {{'B', "two"}, {'A', "one"}});
    common::TListGrid* grid = d.ListGrid1;
    grid->setFocus();
    ASSERT_TRUE(grid->FocusCell(0, 1));
    grid->ShowEditor();
    // Lets the editor finish opening before it is fetched and given the focus.
    QApplication::processEvents();
    QLineEdit* editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QApplication::processEvents();
    editor->clear();
    QTest::keyClicks(editor, "7xy");
    EXPECT_EQ(d.beeps, 1);
    EXPECT_EQ(editor->text(), "xy");
    grid->ApplyEdit();
    grid->HideEditor();
    EXPECT_EQ(d.Grouping()->options[0].code, 'x');
    // Sorting orders the entries by code: after the edit they are x, A, and they become A, x.
    d.Sortlabel1->trigger();
    EXPECT_EQ(d.Grouping()->options[0].code, 'A');
    EXPECT_EQ(d.Grouping()->options[1].code, 'x');
}

}  // namespace

