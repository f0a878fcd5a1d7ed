// The data table window driven offscreen through its grids: typed values are checked per kind and
// stored on every change, new variables and cases appear where the user types past the data, Esc
// restores the value a cell had, view-only shows but never changes, and the card tray lays out,
// moves and deletes as its layout rule says.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

#include "platform/widgets/drawgrid.h"
#include "stats/data/dataset.h"
#include "common/messages/messages.h"
#include "stats/app/numbertext.h"
#include "stats/math/variableops.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/selmultiform.h"
#include "stats/choice/veelvarform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/tablewindow.h"
#include "testsupport/decimalcomma.h"
#include "testsupport/qtapp.h"
#include "testsupport/testmain.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using widgets::TDrawGrid;

namespace {

tgegrecord Int(int32_t v) {
    tgegrecord h;
    h.intvalue = v;
    return h;
}

struct Fixture : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;  // the shared choice dialogs, as the start-up makes them
    std::unique_ptr<Tppnform> w;
    TDrawGrid* grid = nullptr;
    TDrawGrid* cards = nullptr;

    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
    }
    tsetup& ds() { return *CurrentDataSet; }

    tvariabele& AddVariable(const std::string& name, int16_t kind) {
        auto v = tvariabele::Create(name, kind);
        return InsertVariable(ds(), nullptr, std::move(v), -2);
    }
    void AddCases(int n) {
        for (int i = 0; i < n; ++i) AddCase(ds());
    }
    void Open(bool viewOnly = false) {
        w = OpenDataTable(viewOnly);
        grid = w->findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        cards = w->findChild<TDrawGrid*>(QStringLiteral("DrawGrid2"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
    }
    void Type(int col, int row, const char* keys) {
        ASSERT_TRUE(grid->FocusCell(col, row));
        QTest::keyClicks(grid, keys);
    }
    tvariabele& Var(int i) { return (*ds().variables)[i]; }
    int32_t IntAt(int var, int c) { return CaseInteger(Var(var), (*ds().cases)[c]); }
    extended RealAt(int var, int c) { return CaseReal(Var(var), (*ds().cases)[c]); }
};

TEST_F(Fixture, TypingPastTheVariablesOfAnEmptyDataSetMakesNewOnes) {
    // Every keystroke is stored, so the first one makes the column: a number that begins with a
    // sign or a separator still makes real variables.
    struct Case {
        const char* keys;
        int16_t kind;
        extended value;
    };
    for (Case c : {Case{"12", KindReal, 12}, Case{"-3", KindReal, -3}, Case{",5", KindReal, 0.5L},
                   Case{"-.25", KindReal, -0.25L}, Case{"ab", KindText, 0}}) {
        SCOPED_TRACE(c.keys);
        CurrentDataSet = NewDataSet();
        Open();
        EXPECT_EQ(grid->ColCount(), 10);  // no variables: the number column and empty ones
        Type(3, 1, c.keys);
        ASSERT_EQ(ds().variables->Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Var(i).name, "V" + std::to_string(i + 1));
            EXPECT_EQ(Var(i).kind, c.kind);
        }
        ASSERT_EQ(ds().cases->Count(), 1);
        if (c.kind == KindReal) {
            EXPECT_EQ(RealAt(2, 0), c.value);
            EXPECT_EQ(RealAt(0, 0), MissingReal);
        } else {
            EXPECT_EQ(*(*ds().cases)[0].Text(Var(2).offset), c.keys);
        }
        EXPECT_EQ(w->shownVariables().size(), 3u);
        EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("Formulier1"))->isEnabled());
        EXPECT_TRUE(ds().changed);
        w.reset();
    }
}

TEST_F(Fixture, TypingBelowTheLastCaseAppendsBlankCasesUpToTheRow) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(1);
    Open();
    Type(1, 4, "8");
    ASSERT_EQ(ds().cases->Count(), 4);
    EXPECT_EQ(IntAt(0, 3), 8);
    EXPECT_EQ(IntAt(0, 1), MissingInteger);
    EXPECT_EQ(grid->RowCount(), 4 + 10);
    EXPECT_EQ(w->StatusText(0), "Records: 4");
}

// The bounds a typed value is held against are the declared ones; what the variable happens to hold
// so far (its observed summary) refuses nothing.
TEST_F(Fixture, BoundsRefuseValuesWithTheVariablesMessages) {
    CurrentDataSet = NewDataSet();
    tvariabele& x = AddVariable("x", KindInteger);
    x.designminint = 1;
    x.designmaxint = 5;
    tvariabele& y = AddVariable("y", KindReal);
    y.designminreal = 0;
    y.designmaxreal = 1;
    AddVariable("z", KindInteger);
    AddCases(3);
    for (int i = 0; i < 3; ++i) SetCaseValue(ds(), Var(2), (*ds().cases)[i], Int(2 + i));
    Var(2).designminint = 1;
    Var(2).designmaxint = 10;
    UpdateVariableSummary(ds(), Var(2));
    ASSERT_TRUE(Var(2).summaryvalid);
    ASSERT_EQ(Var(2).minint, 2);
    ASSERT_EQ(Var(2).maxint, 4);
    Open();
    struct Case {
        int col;
        const char* keys;
        std::string message;
        bool stored;
    };
    const Case cases[] = {
        {1, "7", "x <= 5", false},  {1, "0", "1<=x", false}, {1, "3", "", true},
        {1, "-", "- is not a valid number", false},
        {2, "-1", "y<=0", false},   {2, "2", "1 >= y", false}, {2, "0,5", "", true},
        {3, "7", "", true},         {3, "1", "", true},      {3, "11", "z <= 10", false},
        {3, "0", "1<=z", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.keys);
        grid->HideEditor();
        const int32_t intBefore = IntAt(0, 0), zBefore = IntAt(2, 0);
        const extended realBefore = RealAt(1, 0);
        Type(c.col, 1, c.keys);
        EXPECT_EQ(w->StatusText(1), c.message);
        if (c.col == 1 && !c.stored) {
            EXPECT_EQ(IntAt(0, 0), intBefore);
        }
        if (c.col == 2 && !c.stored) {
            EXPECT_EQ(RealAt(1, 0), realBefore);
        }
        if (c.col == 3) {
            EXPECT_EQ(IntAt(2, 0), c.stored ? std::stoi(c.keys) : zBefore);
        }
    }
    EXPECT_EQ(IntAt(0, 0), 3);
    EXPECT_EQ(RealAt(1, 0), 0.5L);
}

TEST_F(Fixture, EscapeRestoresTheValueTheCellHadWhenEditingBegan) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(2);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], Int(3));
    Open();
    Type(1, 1, "45");
    EXPECT_EQ(IntAt(0, 0), 45);  // every keystroke is stored at once
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(IntAt(0, 0), 3);
    // Typing "*" or clearing a cell stores the missing value.
    Type(1, 2, "*");
    EXPECT_EQ(IntAt(0, 1), MissingInteger);
}

TEST_F(Fixture, KeysOutsideTheKindsCharactersAreDroppedWithABeep) {
    CurrentDataSet = NewDataSet();
    AddVariable("n", KindInteger);
    tvariabele& a = AddVariable("a", KindAnswerSet);
    (void)a;
    AddCases(1);
    Open();
    const int beeps = grid->BeepCount();
    Type(1, 1, "4x2");
    EXPECT_EQ(IntAt(0, 0), 42);
    EXPECT_EQ(grid->BeepCount(), beeps + 1);
    grid->HideEditor();
    Type(2, 1, "AC");
    uint64_t ac = 0;
    ASSERT_TRUE(TextToAnswerSet("AC", ac));
    EXPECT_EQ(CaseAnswers(Var(1), (*ds().cases)[0]), ac);
    EXPECT_EQ(w->StatusText(1), "Choose characters from A to Z or a to z");
    Type(2, 1, "7");  // not an answer letter
    EXPECT_EQ(grid->BeepCount(), beeps + 2);
}

TEST_F(Fixture, ALabelCellOpensItsValueListAndTheLastLineStoresMissing) {
    CurrentDataSet = NewDataSet();
    tvariabele& g = AddVariable("g", KindLabels);
    for (int i = 1; i <= 25; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "label " + std::to_string(i);
        g.labels().Add(std::move(l));
    }
    AddCases(1);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], Int(4));
    Open();
    Type(1, 1, "9");
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 26);
    EXPECT_EQ(list->item(0)->text(), "     1  label 1");
    EXPECT_EQ(list->currentRow(), 3);  // the line of the value 4
    EXPECT_EQ(list->item(25)->text(), "   *");
    EXPECT_EQ(IntAt(0, 0), 4);  // the key itself stored nothing
    list->setCurrentRow(25);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(IntAt(0, 0), MissingInteger);
}

TEST_F(Fixture, ViewOnlyShowsTheDataButNoInputChangesIt) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    tvariabele& g = AddVariable("g", KindLabels);
    for (int i = 1; i <= 2; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "L" + std::to_string(i);
        g.labels().Add(std::move(l));
    }
    AddCases(2);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], Int(3));
    ds().changed = false;
    Open(true);
    Type(1, 1, "9");
    QTest::keyClick(grid, Qt::Key_Return);
    Type(4, 1, "12");   // past the variables
    Type(1, 5, "1");    // below the cases
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    // Presses on the header and on a record number open nothing.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(1, 0).center());
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(0, 1).center());
    auto* column = w->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    auto* record = w->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    EXPECT_FALSE(column->isVisible());
    EXPECT_FALSE(record->isVisible());
    // A label cell's list is shown, but disabled.
    grid->FocusCell(2, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 1).center());
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    // The card tray has no insert or delete.
    EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("InsertButton"))->isVisibleTo(w.get()));
    EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("DeleteButton"))->isVisibleTo(w.get()));
    EXPECT_EQ(ds().variables->Count(), 2);
    EXPECT_EQ(ds().cases->Count(), 2);
    EXPECT_EQ(IntAt(0, 0), 3);
    EXPECT_EQ(IntAt(1, 0), MissingInteger);
    EXPECT_FALSE(ds().changed);
}

TEST_F(Fixture, TheTableDrawsUnselectedCasesGreyAndWidensNarrowColumns) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(3);
    (*ds().cases)[1].setselected(false);
    ds().deselectedcount = 1;
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], Int(123456789));
    Open();
    EXPECT_EQ(w->StatusText(0), "Records: 3  Selected : 2");
    grid->SetColWidth(1, 30);
    QImage img(grid->viewport()->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        grid->PaintCells(p, img.rect());
    }
    EXPECT_GT(grid->ColWidth(1), 30);  // the long number did not fit
    QRect r = grid->CellRect(1, 2);
    EXPECT_EQ(QColor(img.pixel(r.left() + 2, r.top() + 2)), QColor(128, 128, 128));
    r = grid->CellRect(1, 3);
    EXPECT_EQ(QColor(img.pixel(r.left() + 2, r.top() + 2)), QColor(Qt::white));
}

// Every row of the table shows its number, the ten empty ones below the cases too; the number column
// holds the largest of them whole and is never narrower than six characters.
TEST_F(Fixture, TheNumberColumnHoldsTheLargestCaseNumber) {
    for (int n : {0, 9989, 199967}) {
        SCOPED_TRACE(n);
        CurrentDataSet = NewDataSet();
        AddVariable("x", KindInteger);
        AddCases(n);
        Open();
        const QFontMetrics fm(grid->font());
        const int six = 6 * w->charWidth();
        const int largest = fm.horizontalAdvance(QString::number(n + 9)) + 10;
        EXPECT_EQ(grid->ColWidth(0), std::max(six, largest));
        if (n == 199967) {
            EXPECT_GT(largest, six);  // the case the six characters cut short
        }
        w.reset();
    }
    // Typing below the last case appends cases, and the column grows with their numbers.
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(99990);
    Open();
    const int before = grid->ColWidth(0);
    Type(1, 99995, "1");
    ASSERT_EQ(ds().cases->Count(), 99995);
    EXPECT_EQ(grid->ColWidth(0), QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("100004")) + 10);
    EXPECT_GT(grid->ColWidth(0), before);
}

TEST_F(Fixture, CardTrayLaysSevenVariablesOutInTwoPairsOfFourRows) {
    CurrentDataSet = NewDataSet();
    for (int i = 1; i <= 7; ++i) AddVariable("v" + std::to_string(i), KindInteger);
    AddCases(2);
    Open();
    w->ToggleView();
    cards->resize(cards->width(), 130);
    w->prepareformulier();
    EXPECT_EQ(w->cardRows(), 4);
    EXPECT_EQ(w->cardColumns(), 2);
    EXPECT_EQ(cards->ColCount(), 4);
    EXPECT_EQ(cards->RowCount(), 4);
    // Left from the first pair's fourth row stays; Right lands on the second pair's last variable.
    cards->setFocus();
    cards->FocusCell(1, 3);
    QTest::keyClick(cards, Qt::Key_Left);
    EXPECT_EQ(cards->Col(), 1);
    EXPECT_EQ(cards->Row(), 3);
    QTest::keyClick(cards, Qt::Key_Right);
    EXPECT_EQ(cards->Col(), 3);
    EXPECT_EQ(cards->Row(), 2);
    // Down past the last row of a pair goes on at the top of the next.
    cards->FocusCell(1, 3);
    QTest::keyClick(cards, Qt::Key_Down);
    EXPECT_EQ(cards->Col(), 3);
    EXPECT_EQ(cards->Row(), 0);
    // A value typed on the card goes into the shown case.
    QTest::keyClicks(cards, "17");
    EXPECT_EQ(IntAt(4, w->cardIndex()), 17);
    // Name cells can not be selected.
    EXPECT_FALSE(cards->FocusCell(0, 0));
}

TEST_F(Fixture, CardTrayNavigatesAndShowsRecordZeroOfZeroWhenEmptied) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddVariable("y", KindInteger);
    AddCases(3);
    Open();
    w->ToggleView();
    EXPECT_EQ(w->RecordText(), "  Record 1 of 3");
    // A single pair keeps its own width and one row per variable.
    EXPECT_EQ(cards->RowCount(), 2);
    EXPECT_EQ(cards->width(), 2 * cards->ColWidth(0) + cards->ColWidth(1) + 100);
    auto button = [&](const char* name) { return w->findChild<QToolButton*>(QString::fromUtf8(name)); };
    EXPECT_FALSE(button("PriorButton")->isEnabled());
    QTest::mouseClick(button("LastButton"), Qt::LeftButton);
    EXPECT_EQ(w->RecordText(), "  Record 3 of 3");
    EXPECT_FALSE(button("NextButton")->isEnabled());
    ds().changed = false;
    QTest::mouseClick(button("InsertButton"), Qt::LeftButton);
    EXPECT_EQ(w->RecordText(), "  Record 4 of 4");
    EXPECT_TRUE(ds().changed);  // the save prompt guards the new record
    ds().changed = false;
    for (int i = 0; i < 4; ++i) QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
    EXPECT_EQ(ds().cases->Count(), 0);
    EXPECT_TRUE(ds().changed);  // and the deleted ones
    EXPECT_EQ(w->RecordText(), "  Record 0 of 0");
    EXPECT_EQ(w->cardCase(), nullptr);
    // Back on the table and into the card tray again: a blank case is made to show.
    w->ToggleView();
    w->ToggleView();
    EXPECT_EQ(ds().cases->Count(), 1);
    EXPECT_EQ(w->RecordText(), "  Record 1 of 1");
}

TEST_F(Fixture, AutofitNeverMakesACardValueColumnWiderThanThirtyCharacters) {
    CurrentDataSet = NewDataSet();
    AddVariable("t", KindText);
    AddCases(1);
    tgegrecord h;
    h.textvalue = std::string(80, 'W');
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], h);
    Open();
    w->ToggleView();
    w->autofit();
    EXPECT_EQ(cards->ColWidth(1), 30 * w->charWidth() + 10);
}

TEST_F(Fixture, PopupsCarryTheVariableAndRecordInTheirCaptions) {
    CurrentDataSet = NewDataSet();
    AddVariable("age", KindInteger);
    AddVariable("set", KindAnswerSet);
    AddCases(2);
    Open();
    auto* column = w->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    auto captions = [](QMenu* m) {
        std::vector<std::pair<std::string, bool>> out;
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->isVisible()) out.emplace_back(a->text().toStdString(), a->isEnabled());
        return out;
    };
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(1, 1).center());
    ASSERT_TRUE(column->isVisible());
    EXPECT_EQ(w->menuVariable(), &Var(0));
    auto items = captions(column);
    ASSERT_GE(items.size(), 6u);
    EXPECT_EQ(items[0].first, "Insert variable after age ");
    EXPECT_EQ(items[1].first, "Insert variable before age ");
    EXPECT_EQ(items[2].first, "Edit age ");
    EXPECT_EQ(items[3].first, "Calculate age");
    EXPECT_EQ(items[4].first, "Delete age");
    EXPECT_EQ(items[5], std::make_pair(std::string("Sort age"), true));
    EXPECT_EQ(grid->Selection().Left, 1);
    EXPECT_EQ(grid->Selection().Bottom, grid->RowCount() - 1);  // the whole column
    column->hide();
    // An answer set has no Calculate, and its Sort is disabled.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(2, 1).center());
    items = captions(column);
    EXPECT_EQ(items[3].first, "Delete set");
    EXPECT_EQ(items[4], std::make_pair(std::string("Sort set"), false));
    column->hide();
    auto* record = w->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    (*ds().cases)[1].setselected(false);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(0, 2).center());
    ASSERT_TRUE(record->isVisible());
    items = captions(record);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].first, "Insert record before record  2");
    EXPECT_EQ(items[1].first, "Insert record after record  2");
    EXPECT_EQ(items[2].first, "Select record  2");
    EXPECT_EQ(items[3].first, "Delete record 2");
    record->hide();
    // A press on a header border sizes the column and opens no popup.
    const QRect h = grid->CellRect(1, 0);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(h.right() + 1, h.center().y()));
    EXPECT_FALSE(column->isVisible());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(h.right() + 1, h.center().y()));
}

TEST_F(Fixture, ColumnPopupSortsByItsVariable) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(3);
    for (int i = 0; i < 3; ++i) SetCaseValue(ds(), Var(0), (*ds().cases)[i], Int(10 - i));
    ds().changed = false;
    Open();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(1, 0).center());
    auto* up = w->findChild<QAction*>(QStringLiteral("Increasing3"));
    ASSERT_NE(up, nullptr);
    up->trigger();
    EXPECT_EQ(IntAt(0, 0), 8);
    EXPECT_EQ(IntAt(0, 2), 10);
    EXPECT_TRUE(ds().changed);
}

TEST_F(Fixture, MemoCellsOpenTheMemoWindowFromTheirButton) {
    CurrentDataSet = NewDataSet();
    AddVariable("note", KindMemo);
    AddCases(1);
    Open();
    grid->FocusCell(1, 1);
    QApplication::processEvents();
    auto* button = w->findChild<QToolButton*>(QStringLiteral("MemoButton"));
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->x(), grid->CellRect(1, 1).right() + 1 - 23);
    // No in-place editor on a memo cell.
    QTest::keyClicks(grid, "a");
    EXPECT_FALSE(grid->EditorMode());
    testsupport::OnNextModal([](QWidget* w) {
        auto* memo = qobject_cast<Tmaakmemoform*>(w);
        ASSERT_NE(memo, nullptr);
        memo->Memo1->setPlainText(QString(600, QChar('m')));
        memo->OKBtn->click();
    });
    button->click();
    const ttext* text = (*ds().cases)[0].Text(Var(0).offset);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->size(), 600u);  // the memo window has no length limit
}

TEST_F(Fixture, SearchListsEveryCaseAndShowsTheChosenOne) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(12);
    for (int i = 0; i < 12; ++i) SetCaseValue(ds(), Var(0), (*ds().cases)[i], Int(i * 3));
    Open();
    w->ToggleView();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SearchButton")), Qt::LeftButton);
    auto* list = w->findChild<QListView*>(QStringLiteral("ListBox2"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->model()->rowCount(), 12);
    EXPECT_EQ(list->model()->index(10, 0).data().toString(), "  11   30");
    list->setCurrentIndex(list->model()->index(10, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->cardIndex(), 10);
    EXPECT_EQ(w->RecordText(), "  Record 11 of 12");
}

TEST_F(Fixture, CardColumnBorderDragRefusesWidthsBelowTwentyFive) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddCases(1);
    Open();
    w->ToggleView();
    QWidget* vp = cards->viewport();
    const QRect r = cards->CellRect(1, 0);
    auto drag = [&](int from, int to) {
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(from, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(to, 5), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        const std::string status = w->StatusText(0);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(to, 5));
        return status;
    };
    // The value column's right border, dragged to 20 pixels wide: refused.
    EXPECT_EQ(drag(r.right() - 1, r.left() + 20), "Niet accepteer");
    EXPECT_EQ(cards->ColWidth(1), r.width());
    EXPECT_EQ(drag(r.right() - 1, r.left() + 90), "Accept");
    EXPECT_EQ(cards->ColWidth(1), 90);
}

// Runs the action on the modal dialog that the next call opens.
template <class Dialog>
void OnNextDialog(std::function<void(Dialog&)> act) {
    testsupport::OnNextModal([act](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

TEST_F(Fixture, AnswerCellsChooseTheirOptionsInTheTwoListDialog) {
    CurrentDataSet = NewDataSet();
    tvariabele& a = AddVariable("sport", KindAnswerSet);
    for (char code : {'A', 'B', 'C'}) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = std::string("option ") + code;
        a.options().Add(std::move(o));
    }
    AddCases(1);
    tgegrecord h;
    TextToAnswerSet("B", h.answers);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], h);
    Open();
    QString title;
    QStringList left, right;
    OnNextDialog<Tselmultiform>([&](Tselmultiform& d) {
        title = d.windowTitle();
        for (int i = 0; i < d.SrcList->count(); ++i) left << d.SrcList->item(i)->text();
        for (int i = 0; i < d.DstList->count(); ++i) right << d.DstList->item(i)->text();
        d.SrcList->clearSelection();
        d.SrcList->item(1)->setSelected(true);  // "C option C"
        d.IncludeBtn->click();
        d.BitBtn1->click();
    });
    grid->FocusCell(1, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
    EXPECT_EQ(title, "Multiple-response for record 1  Variable sport");
    EXPECT_EQ(left, (QStringList{"A option A", "C option C"}));
    EXPECT_EQ(right, (QStringList{"B option B"}));
    uint64_t bc = 0;
    TextToAnswerSet("BC", bc);
    EXPECT_EQ(CaseAnswers(Var(0), (*ds().cases)[0]), bc);
}

TEST_F(Fixture, SelectVariablesWithEveryVariableShownStartsEmptyAndHidesAllOnOk) {
    CurrentDataSet = NewDataSet();
    for (const char* n : {"a", "b", "c"}) AddVariable(n, KindInteger);
    AddCases(1);
    Open();
    int rightCount = -1;
    OnNextDialog<Tveelvarform>([&](Tveelvarform& d) {
        rightCount = d.DstList->count();
        EXPECT_EQ(d.windowTitle(), "Selected variables");
        EXPECT_EQ(d.SrcList->count(), 3);
        d.OKBtn->click();
    });
    w->findChild<QAction*>(QStringLiteral("Selectvariables1"))->trigger();
    EXPECT_EQ(rightCount, 0);
    EXPECT_TRUE(w->shownVariables().empty());
    // Choosing c then a shows them in that order.
    OnNextDialog<Tveelvarform>([&](Tveelvarform& d) {
        ASSERT_EQ(d.SrcList->count(), 3);
        d.SrcList->clearSelection();
        d.SrcList->item(2)->setSelected(true);
        d.IncludeBtn->click();
        d.SrcList->clearSelection();
        d.SrcList->item(0)->setSelected(true);
        d.IncludeBtn->click();
        d.OKBtn->click();
    });
    w->findChild<QAction*>(QStringLiteral("Selectvariables1"))->trigger();
    ASSERT_EQ(w->shownVariables().size(), 2u);
    EXPECT_EQ(w->shownVariables()[0]->name, "c");
    EXPECT_EQ(w->shownVariables()[1]->name, "a");
    EXPECT_EQ(Var(1).column, -2);
}

TEST_F(Fixture, SortMenuSortsByTheChosenVariable) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddVariable("set", KindAnswerSet);
    AddVariable("y", KindInteger);
    AddCases(3);
    for (int i = 0; i < 3; ++i) SetCaseValue(ds(), Var(2), (*ds().cases)[i], Int(i));
    Open();
    QStringList offered;
    OnNextDialog<Teenvarform>([&](Teenvarform& d) {
        EXPECT_EQ(d.windowTitle(), "Sort (decreasing)");
        for (int i = 0; i < d.ListBox1->count(); ++i) offered << d.ListBox1->item(i)->text();
        d.ListBox1->setCurrentRow(1);
        d.OKBtn->click();
    });
    w->findChild<QAction*>(QStringLiteral("Decreasing1"))->trigger();
    EXPECT_EQ(offered, (QStringList{"x", "y"}));  // no answer sets
    EXPECT_EQ(IntAt(2, 0), 2);
    EXPECT_EQ(IntAt(2, 2), 0);
}

TEST_F(Fixture, LabelsToggleSwitchesLabelVariablesBetweenTextsAndCodes) {
    CurrentDataSet = NewDataSet();
    tvariabele& g = AddVariable("g", KindLabels);
    for (int i = 1; i <= 2; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = i == 1 ? "yes" : "no";
        g.labels().Add(std::move(l));
    }
    AddVariable("n", KindInteger);
    AddCases(1);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], Int(2));
    Open();
    bool nottext = false, asnumber = false;
    auto shown = [&] { return CaseValueText(&ds(), &Var(0), &(*ds().cases)[0], nottext, asnumber); };
    EXPECT_TRUE(Var(0).showlabels);
    EXPECT_EQ(shown(), "no");
    EXPECT_FALSE(Var(1).showlabels);
    // While labels are shown the cell has no editor; without them the code is typed.
    grid->FocusCell(2, 1);
    grid->FocusCell(1, 1);
    EXPECT_FALSE(grid->HasOption(widgets::goEditing));
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    EXPECT_FALSE(w->Labels1->isChecked());
    EXPECT_FALSE(w->SpeedButton2->isChecked());
    EXPECT_FALSE(Var(0).showlabels);
    EXPECT_EQ(shown(), "2");
    grid->FocusCell(2, 1);
    Type(1, 1, "1");
    EXPECT_EQ(IntAt(0, 0), 1);
    w->Labels1->trigger();
    EXPECT_TRUE(w->Labels1->isChecked());
    EXPECT_TRUE(w->SpeedButton2->isChecked());
    EXPECT_EQ(shown(), "yes");
}

TEST_F(Fixture, KeepFirstColumnNeedsMoreThanOneShownVariable) {
    CurrentDataSet = NewDataSet();
    AddVariable("a", KindText);
    AddCases(1);
    Open();
    auto* keep = w->findChild<QAction*>(QStringLiteral("Keepfirstcolumn1"));
    EXPECT_FALSE(keep->isEnabled());
    EXPECT_FALSE(keep->isChecked());
    w.reset();
    AddVariable("b", KindText);
    Open();
    ASSERT_TRUE(keep = w->findChild<QAction*>(QStringLiteral("Keepfirstcolumn1")));
    EXPECT_TRUE(keep->isEnabled());
    keep->trigger();
    EXPECT_TRUE(keep->isChecked());
    EXPECT_EQ(grid->FixedCols(), 2);
    keep->trigger();
    EXPECT_EQ(grid->FixedCols(), 1);
}

TEST_F(Fixture, ANewColumnThatNoLongerFitsTheCaseRecordIsRefused) {
    CurrentDataSet = NewDataSet();
    // 4999 reals fill 49 991 of the record's 50 000 bytes: one more real does not fit.
    for (int i = 1; i <= 4999; ++i) ds().variables->Add(tvariabele::Create("r" + std::to_string(i), KindReal));
    LayoutCaseRecord(*ds().variables);
    ResetBlankCase(ds());
    AddCases(1);
    Open();
    Type(4999, 1, "5");
    EXPECT_EQ(RealAt(4998, 0), 5);
    grid->HideEditor();
    Type(5000, 1, "6");
    EXPECT_EQ(ds().variables->Count(), 4999);
    EXPECT_EQ(w->StatusText(1), "a case record holds at most 50000 bytes");
    EXPECT_EQ(RealAt(4998, 0), 5);
}

TEST_F(Fixture, WithoutADataSetTheWindowShowsNoTable) {
    CurrentDataSet.reset();
    Open();
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("PageControl1"))->isVisible());
    EXPECT_EQ(w->windowTitle(), "Data analysis");
    w->invalidategrids();
}

TEST(Memo, WindowHasItsDesignControls) {
    Tmaakmemoform m;
    EXPECT_EQ(m.windowTitle(), "maakmemoform");
    EXPECT_EQ(m.CancelBtn->text(), "Annuleren");
    EXPECT_EQ(m.OKBtn->text(), "OK");
    EXPECT_EQ(m.Panel1->height(), 41);
}

// The data table and the data plot open maximised. Where nothing maximises them (no window
// manager; Qt's minimal platform has none either) they take the screen themselves, in both modes:
// at its top-left corner, as large as the screen, or their smallest size where that is larger.
class TableWithoutWindowManager : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::RemakeProgramObject({"-platform", "minimal:enable_fonts"}); }
    static void TearDownTestSuite() { testsupport::RemakeProgramObject(); }
    void TearDown() override { CurrentDataSet.reset(); }
};

TEST_F(TableWithoutWindowManager, BothModesTakeTheScreen) {
    for (bool plot : {false, true}) {
        SCOPED_TRACE(plot ? "plot" : "table");
        CurrentDataSet = NewDataSet();
        Tppnform w;
        w.closing = false;
        if (plot) w.UsePlotMode();
        w.prepareform();
        w.show();
        QApplication::processEvents();
        const QRect area = w.screen()->availableGeometry();
        EXPECT_EQ(w.frameGeometry().topLeft(), area.topLeft());
        EXPECT_EQ(w.size(), area.size().expandedTo(w.minimumSize()));
        w.hide();
    }
}

// ---------------------------------------------------------------- paste

struct PasteFixture : Fixture {
    // Ctrl+V on the table's cell, its editor closed, with the text on the clipboard.
    void Paste(int col, int row, const QString& text) {
        grid->HideEditor();
        ASSERT_TRUE(grid->FocusCell(col, row));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    }
    std::string TextAt(int var, int c) {
        const ttext* t = (*ds().cases)[c].Text(Var(var).offset);
        return t ? *t : std::string();
    }
};

// Columns copied from a spreadsheet fill the table from the current cell: decimal commas and
// points, quoted and empty cells, web minus signs and spaces; new cases below the last and new
// variables right of the last, reals where the values are numbers under a heading. What does not
// fit a cell is refused, counted and named, and those cells keep what they held.
TEST_F(PasteFixture, SpreadsheetColumnsFillTheTableFromTheCurrentCell) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindReal);
    AddCases(2);
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], [] { tgegrecord h; h.realvalue = 1; return h; }());
    Open();
    ds().changed = false;
    Paste(1, 1, QString::fromUtf8("x\ty\tz\r\n"
                                  "1,5\tA\t10\r\n"
                                  "\tB\t\r\n"
                                  "\"2.5\"\t\"C\tD\r\nE\"\t1\u00a0000,5\r\n"
                                  "\u22123\t\t7\r\n"));
    ASSERT_EQ(ds().variables->Count(), 3);
    EXPECT_EQ(Var(1).kind, KindText);
    EXPECT_EQ(Var(2).kind, KindReal);
    ASSERT_EQ(ds().cases->Count(), 5);
    EXPECT_EQ(RealAt(0, 0), 1);  // the heading is no number: the value stays
    EXPECT_EQ(TextAt(1, 0), "y");
    EXPECT_EQ(RealAt(2, 0), MissingReal);
    const extended x[] = {1, 1.5, MissingReal, 2.5, -3};
    const extended z[] = {MissingReal, 10, MissingReal, 1000.5, 7};
    const char* y[] = {"y", "A", "B", "C D E", ""};  // a cell shows one line
    for (int c = 1; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(RealAt(0, c), x[c]);
        EXPECT_EQ(TextAt(1, c), y[c]);
        EXPECT_EQ(RealAt(2, c), z[c]);
    }
    EXPECT_TRUE(ds().changed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
                    "2 of 15 values not pasted (their cells are unchanged); first record 1: x is not a valid number");
    EXPECT_EQ(w->StatusText(1), sink.messages[0].text);
}

// One value goes into the cell as typed, read by the cell's kind: a number is never cut or read
// with a thousands separator; a refused one leaves the cell as it was and says why.
TEST_F(PasteFixture, OneValueIsReadByTheCellsKind) {
    CurrentDataSet = NewDataSet();
    AddVariable("r", KindReal);
    AddVariable("n", KindInteger);
    AddVariable("t", KindText);
    AddCases(1);
    Open();
    struct Case {
        int col;
        std::string clip;
        const char* after;   // the cell's value as text afterwards
        const char* status;  // the second status panel
    } cases[] = {
        {1, "3,5\r\n", "3.5", "1 value pasted"},
        {1, "\xe2\x88\x92" "2", "-2", "1 value pasted"},
        {1, "1\xc2\xa0" "234,5", "1234.5", "1 value pasted"},
        {1, "1.234,5", "1234.5", "1 of 1 values not pasted (their cells are unchanged); first record 1: 1.234.5 is not a valid number"},
        {2, "7\r\n", "7", "1 value pasted"},
        {2, "3,5", "7", nullptr},  // refused, not cut to 3
        {3, "\xe2\x80\x9cqu\xc3\xa9\xe2\x80\x9d", "\x93qu\xe9\x94", "1 value pasted"},
        {3, "a\x01" "b", "\x93qu\xe9\x94", "1 of 1 values not pasted (their cells are unchanged); first record 1: t: the text holds control characters"},
        {3, std::string(256, 'a'), "\x93qu\xe9\x94", "1 of 1 values not pasted (their cells are unchanged); first record 1: t: a cell holds at most 255 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const size_t messages = sink.messages.size();
        Paste(c.col, 1, QString::fromStdString(c.clip));
        const tpersoon& p = (*ds().cases)[0];
        std::string now;
        if (c.col == 1) now = rtl::FloatToStr(RealAt(0, 0));
        else if (c.col == 2) now = std::to_string(IntAt(1, 0));
        else now = *p.Text(Var(2).offset);
        EXPECT_EQ(now, c.after);
        if (c.status) {
            EXPECT_EQ(w->StatusText(1), c.status);
            EXPECT_EQ(sink.messages.size(), messages + (std::string(c.status).find("not pasted") != std::string::npos));
        } else {
            EXPECT_NE(w->StatusText(1).find("not pasted"), std::string::npos);
        }
    }
    EXPECT_EQ(ds().cases->Count(), 1);
}

TEST_F(PasteFixture, OneValueFillsASelectionAndGoesIntoAnOpenEditor) {
    CurrentDataSet = NewDataSet();
    AddVariable("n", KindInteger);
    AddVariable("m", KindInteger);
    AddCases(4);
    Open();
    grid->SetSelection({1, 1, 2, 3});
    QGuiApplication::clipboard()->setText(QStringLiteral("5\r\n"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 2; ++v) EXPECT_EQ(IntAt(v, c), c < 3 ? 5 : MissingInteger) << c << " " << v;
    // A cell showing the missing marker takes the value in its place; another one at the cursor.
    ASSERT_TRUE(grid->FocusCell(1, 4));
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(IntAt(0, 3), 8);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(IntAt(0, 3), 88);
}

TEST_F(PasteFixture, ViewOnlyTakesNoPaste) {
    CurrentDataSet = NewDataSet();
    AddVariable("n", KindInteger);
    AddCases(1);
    Open(true);
    Paste(1, 1, QStringLiteral("4\t5\r\n6\r\n"));
    Paste(1, 1, QStringLiteral("4"));
    EXPECT_EQ(ds().variables->Count(), 1);
    EXPECT_EQ(ds().cases->Count(), 1);
    EXPECT_EQ(IntAt(0, 0), MissingInteger);
    EXPECT_TRUE(sink.messages.empty());
}

// The card tray shows one case: a single value goes into its cell, several are refused with a
// word, and nothing changes.
TEST_F(PasteFixture, TheCardTrayTakesOneValueAndRefusesABlock) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddVariable("y", KindInteger);
    AddCases(2);
    Open();
    w->ToggleView();
    ASSERT_TRUE(cards->FocusCell(1, 0));
    cards->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n"));
    QTest::keyClick(cards, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(IntAt(0, 0), MissingInteger);
    EXPECT_EQ(IntAt(0, 1), MissingInteger);
    EXPECT_EQ(w->StatusText(1), "The clipboard holds more than one value; paste it into the table");
    QGuiApplication::clipboard()->setText(QStringLiteral("6\r\n"));
    QTest::keyClick(cards, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(IntAt(0, 0), 6);
}

// Ctrl+C in the card tray copies the current value as it shows.
TEST_F(PasteFixture, TheCardTrayCopiesItsCurrentValue) {
    CurrentDataSet = NewDataSet();
    AddVariable("x", KindInteger);
    AddVariable("y", KindInteger);
    AddCases(1);
    SetCaseValue(ds(), Var(1), (*ds().cases)[0], Int(-17));
    Open();
    w->ToggleView();
    ASSERT_TRUE(cards->FocusCell(1, 1));
    cards->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(cards, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-17"));
}

// A column of label texts pastes as their codes into a variable with value labels; a code pastes
// as itself, and a text that is no label of the variable is refused.
TEST_F(PasteFixture, LabelTextsPasteAsTheirCodes) {
    CurrentDataSet = NewDataSet();
    tvariabele& g = AddVariable("g", KindLabels);
    for (auto [value, text] : {std::pair{1, "yes"}, std::pair{2, "no"}}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        g.labels().Add(std::move(l));
    }
    AddCases(1);
    Open();
    Paste(1, 1, QStringLiteral("No\r\nyes\r\n2\r\nmaybe\r\n"));
    ASSERT_EQ(ds().cases->Count(), 4);
    const int32_t codes[] = {2, 1, 2, MissingInteger};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(IntAt(0, c), codes[c]) << c;
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("1 of 4 values not pasted", 0), 0u) << sink.messages[0].text;
}

// Ctrl+C and Ctrl+Insert put the selected cells on the clipboard as they show, a line per row
// and a tab between cells, with the program's decimal point; the copy pastes back as the same
// values. A selection of blank rows copies nothing, and a text selected in the open editor is the
// editor's to copy.
TEST_F(PasteFixture, CopyPutsTheSelectedCellsOnTheClipboardAsTheyShow) {
    CurrentDataSet = NewDataSet();
    tvariabele& r = AddVariable("r", KindReal);
    r.decimals = 3;
    tvariabele& g = AddVariable("g", KindLabels);
    auto l = tlabelrec::Create();
    l->value = 1;
    l->text = "yes";
    g.labels().Add(std::move(l));
    AddVariable("t", KindText);
    AddCases(3);
    auto real = [](extended x) { tgegrecord h; h.realvalue = x; return h; };
    auto text = [](const char* t) { tgegrecord h; h.textvalue = std::string(t); return h; };
    SetCaseValue(ds(), Var(0), (*ds().cases)[0], real(-1234.5L));
    SetCaseValue(ds(), Var(0), (*ds().cases)[1], real(0.125L));
    SetCaseValue(ds(), Var(1), (*ds().cases)[0], Int(1));
    SetCaseValue(ds(), Var(2), (*ds().cases)[0], text("caf\xe9"));
    SetCaseValue(ds(), Var(2), (*ds().cases)[1], text("a\tb"));
    testsupport::DecimalComma comma;
    Open();
    QClipboard* clip = QGuiApplication::clipboard();
    grid->SetSelection({1, 1, 3, 3});
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QString::fromUtf8("-1234,500\tyes\tcaf\u00e9\r\n"
                                              "0,125\t*\t\"a\tb\"\r\n"
                                              "**\t*\t\r\n"));
    // Ctrl+Insert the same; past the last case the rows are left out.
    clip->clear();
    grid->SetSelection({1, 2, 1, 6});
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("0,125\r\n**\r\n"));
    const int beeps = grid->BeepCount();
    clip->setText(QStringLiteral("kept"));
    grid->SetSelection({1, 5, 2, 6});
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("kept"));
    EXPECT_EQ(grid->BeepCount(), beeps + 1);
    // The copy of two rows pastes back below the data as the same values.
    grid->SetSelection({1, 1, 3, 2});
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    grid->SetSelection({1, 4, 1, 4});
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(ds().cases->Count(), 5);
    EXPECT_EQ(RealAt(0, 3), extended(-1234.5L));
    EXPECT_EQ(IntAt(1, 3), 1);
    EXPECT_EQ(TextAt(2, 3), "caf\xe9");
    EXPECT_EQ(RealAt(0, 4), extended(0.125L));
    EXPECT_EQ(TextAt(2, 4), "a b");  // a cell shows one line
    // In the open editor a selected text is copied as the editor copies it.
    ASSERT_TRUE(grid->FocusCell(3, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    grid->InplaceEditor()->setSelection(1, 2);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("af"));
    grid->InplaceEditor()->deselect();
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QString::fromUtf8("caf\u00e9\r\n"));
}

// Headings name the new variables only where a row below holds a number; a heading a variable
// already has leaves the new one the next free name.
TEST_F(PasteFixture, HeadingsNameNewVariablesRightOfTheLast) {
    struct Case {
        const char* clip;
        std::vector<std::string> names;
        int cases;
    } cases[] = {
        {"Length\tName\r\n1,5\tAnn\r\n2\tBob\r\n", {"x", "Length", "Name"}, 2},
        {"x\ty\r\n1\t2\r\n", {"x", "V1", "y"}, 1},
        {"Name\r\nAnn\r\nBob\r\n", {"x", "V1"}, 3},  // no number: the first row is data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        CurrentDataSet = NewDataSet();
        AddVariable("x", KindInteger);
        Open();
        Paste(2, 1, QString::fromUtf8(c.clip));
        ASSERT_EQ(ds().variables->Count(), int(c.names.size()));
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(Var(int(i)).name, c.names[i]);
        EXPECT_EQ(ds().cases->Count(), c.cases);
        EXPECT_TRUE(sink.messages.empty());
        w.reset();
    }
}

// A column of fifty thousand rows under its heading comes in whole, each value in its row, into
// a variable of the heading's name.
TEST_F(PasteFixture, AFiftyThousandRowColumnComesInWhole) {
    CurrentDataSet = NewDataSet();
    Open();
    QString text = QStringLiteral("Length\r\n");
    for (int i = 1; i <= 50000; ++i) text += QString::number(i) + QStringLiteral(",25\r\n");
    Paste(1, 1, text);
    ASSERT_EQ(ds().variables->Count(), 1);
    EXPECT_EQ(Var(0).name, "Length");
    EXPECT_EQ(Var(0).kind, KindReal);
    ASSERT_EQ(ds().cases->Count(), 50000);
    EXPECT_EQ(RealAt(0, 0), extended(1.25L));
    EXPECT_EQ(RealAt(0, 49999), extended(50000.25L));
    EXPECT_EQ(w->StatusText(1), "50000 values pasted");
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
