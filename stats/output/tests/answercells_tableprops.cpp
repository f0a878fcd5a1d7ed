// The table-properties dialog's question page and the answer-cell table actions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "stats/model/messages.h"
#include "stats/output/tablepropsform.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

// A hint packs three values into one string: a two-character flag, the name, then "%1%1" and the
// explanation. "1_age%1%1how old are you" gives required from the "1_", name "age" and the text
// behind the separator. Only the first separator after the flag divides, so "2_x%1%1y%1%1z" keeps
// "y%1%1z" as its explanation. The flag is cut off by length, whatever its characters are.
TEST(TableHint, SplitAndJoin)
{
    struct Case {
        const char* hint;
        const char* name;
        const char* explanation;
        bool required;
    } cases[] = {
        {"", "", "", false},
        {"1_age%1%1how old are you", "age", "how old are you", true},
        {"2_age%1%1", "age", "", false},
        {"xyname", "name", "", false},        // no separator: the first two are the flag
        {"1_", "", "", true},
        {"a", "a", "", false},                // one character: shown whole
        {"a%1%1lost", "a", "", false},        // too short before the separator
        {"2_x%1%1y%1%1z", "x", "y%1%1z", false},
    };
    for (const Case& k : cases) {
        ttablename n = SplitTableHint(k.hint);
        EXPECT_EQ(n.name, k.name) << k.hint;
        EXPECT_EQ(n.explanation, k.explanation) << k.hint;
        EXPECT_EQ(n.required, k.required) << k.hint;
    }
    // The name is cut at 255 characters: 300 letters after the flag come back as 255.
    EXPECT_EQ(SplitTableHint("2_" + QString(300, 'n')).name.size(), 255);
    // Joining writes the flag and the separator even when both texts are empty, so an unfilled
    // table still gets a hint of this fixed shape.
    EXPECT_EQ(JoinTableHint({"", "", false}), "2_%1%1");
    EXPECT_EQ(JoinTableHint({"age", "years", true}), "1_age%1%1years");
}

// Each test starts with a new editor holding a table of two rows and three columns, with the caret
// in the first cell. The actions work on whatever the editor's cursor covers, so a test moves the
// caret or selects cells before it triggers one.
class TableActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAnswerCells();
        editor = std::make_unique<richtext::ui::Editor>();
        table = editor->InsertTable(2, 3);
        PutCaret(0, 0);
        actions = new tanswercellactions(editor.get());
    }
    void PutCaret(int r, int c) { editor->setTextCursor(table->cellAt(r, c).firstCursorPosition()); }
    // Qt treats a cursor whose two ends lie in different cells as a selection of whole cells, so
    // this selects the block of cells from the first corner to the second.
    void SelectCells(int r0, int c0, int r1, int c1)
    {
        QTextCursor cur = table->cellAt(r0, c0).firstCursorPosition();
        cur.setPosition(table->cellAt(r1, c1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        editor->setTextCursor(cur);
    }
    std::unique_ptr<richtext::ui::Editor> editor;
    QTextTable* table = nullptr;
    tanswercellactions* actions = nullptr;
};

// The dialog reads the hint when it is constructed and writes it only on OK, so every step builds
// a new dialog to see the current hint. Pressing OK on the empty fields still stores "2_%1%1".
TEST_F(TableActions, DialogOpensOnTheHintAndOkWritesIt)
{
    TfrmRVItemProp empty(table);
    EXPECT_EQ(empty.windowTitle(), "Properties");
    EXPECT_TRUE(empty.Edit2->text().isEmpty());
    EXPECT_TRUE(empty.Edit1->text().isEmpty());
    EXPECT_FALSE(empty.CheckBox1->isChecked());
    empty.btnOk->click();
    EXPECT_EQ(richtext::TableHint(table), "2_%1%1");

    richtext::SetTableHint(table, "1_q1%1%1first");
    TfrmRVItemProp d(table);
    EXPECT_EQ(d.Edit2->text(), "q1");
    EXPECT_EQ(d.Edit1->text(), "first");
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.Edit2->setText("income");
    d.Edit1->setText("per month");
    d.CheckBox1->setChecked(false);
    d.btnOk->click();
    EXPECT_EQ(richtext::TableHint(table), "2_income%1%1per month");

    TfrmRVItemProp c(table);
    c.Edit2->setText("other");
    c.btnCancel->click();
    EXPECT_EQ(richtext::TableHint(table), "2_income%1%1per month");
}

TEST_F(TableActions, CaptionsAndStates)
{
    EXPECT_EQ(actions->TableCellRadio->text(), "Multiple Choice question");
    EXPECT_EQ(actions->TableCellCheck->text(), "Yes-no question");
    EXPECT_EQ(actions->TableCellDefault->text(), "Normal celL");
    EXPECT_EQ(actions->TableNoGrids->text(), "Geen randen tabel en geen randen cellen");
    EXPECT_EQ(actions->TableSelectCell->text(), "Select C&ell");
    EXPECT_TRUE(actions->TableCellRadio->isEnabled());
    EXPECT_FALSE(actions->TableCellMultimc->isEnabled());
    // A Qt document has a paragraph after its last table, so the end of the text lies outside the
    // table and the actions must switch off.
    editor->moveCursor(QTextCursor::End);
    EXPECT_FALSE(actions->TableCellRadio->isEnabled());
    EXPECT_FALSE(actions->TableNoGrids->isEnabled());
}

TEST_F(TableActions, MultipleChoiceCellsKeyTheFirstWhenNoneIsChosen)
{
    SelectCells(0, 1, 0, 2);
    actions->TableCellRadio->trigger();
    EXPECT_EQ(CellKind(table->cellAt(0, 0)), rvcCDefault);
    EXPECT_EQ(CellKind(table->cellAt(0, 1)), rvcRadio);
    EXPECT_EQ(CellKind(table->cellAt(0, 2)), rvcRadio);
    // No cell of the new group was chosen before, so the first one becomes both the selected and
    // the checked answer, and the second stays unchecked.
    EXPECT_TRUE(CellSelected(table->cellAt(0, 1)));
    EXPECT_TRUE(CellChecked(table->cellAt(0, 1)));
    EXPECT_FALSE(CellChecked(table->cellAt(0, 2)));
    // One undo step takes the whole change back.
    editor->undo();
    EXPECT_EQ(CellKind(table->cellAt(0, 1)), rvcCDefault);
    EXPECT_EQ(CellKind(table->cellAt(0, 2)), rvcCDefault);
    // The caret's cell when nothing is selected.
    PutCaret(1, 2);
    actions->TableCellCheck->trigger();
    EXPECT_EQ(CellKind(table->cellAt(1, 2)), rvcCheck);
    actions->TableCellDefault->trigger();
    EXPECT_EQ(CellKind(table->cellAt(1, 2)), rvcCDefault);
}

// The limit is 60 yes-no cells in a table. A row of 61 cells lets the test fill it exactly with
// columns 0 to 59 and then try one more.
TEST_F(TableActions, NoMoreThanSixtyCheckBoxes)
{
    editor->clear();
    // Clearing the editor removes the table made in SetUp, so the member has to point to the new
    // one before SelectCells uses it.
    table = editor->InsertTable(1, 61);
    SelectCells(0, 0, 0, 59);
    actions->TableCellCheck->trigger();
    EXPECT_EQ(CheckCellCount(table), 60);
    trecordingsink sink;
    PutCaret(0, 60);
    // The refused call returns false, reports one message and leaves the cell as it was.
    EXPECT_FALSE(actions->SetKind(rvcCheck));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, TooManyCheckCellsMessage);
    EXPECT_EQ(CellKind(table->cellAt(0, 60)), rvcCDefault);
    // A cell that already is a box may be made one again.
    PutCaret(0, 3);
    // This cell is already among the 60, so setting it again does not raise the count.
    EXPECT_TRUE(actions->SetKind(rvcCheck));
}

// The action is a toggle over the table's border and the sides of its cells: the first trigger
// sets both to 0, the second brings back a border of 1 and all four sides.
TEST_F(TableActions, NoBordersTwiceRestoresThem)
{
    actions->TableNoGrids->trigger();
    EXPECT_EQ(richtext::GetTableLook(table).border, 0);
    for (const QTextTableCell& c : richtext::CellsInReadingOrder(table))
        EXPECT_EQ(richtext::CellSides(c), 0);
    actions->TableNoGrids->trigger();
    EXPECT_EQ(richtext::GetTableLook(table).border, 1);
    for (const QTextTableCell& c : richtext::CellsInReadingOrder(table))
        EXPECT_EQ(richtext::CellSides(c), richtext::AllSides);
}

TEST_F(TableActions, NameItemAsksForTheHint)
{
    richtext::SetTableHint(table, "2_old");
    trecordingsink sink;
    // The prompt takes its answer from this list. The typed text is stored as the whole raw hint,
    // flag and separator included, and is not treated as a name alone.
    sink.typed.push_back("1_new%1%1why");
    actions->TableHintTable->trigger();
    EXPECT_EQ(richtext::TableHint(table), "1_new%1%1why");
    ASSERT_EQ(sink.prompts.size(), 1u);
    EXPECT_EQ(sink.prompts[0], "Name in tabulon");
    actions->TableHintTable->trigger();  // nothing typed: Cancel
    EXPECT_EQ(richtext::TableHint(table), "1_new%1%1why");
}

TEST_F(TableActions, SelectCellSelectsTheEditedCell)
{
    richtext::SetCellText(table, 1, 1, "abc");
    PutCaret(1, 1);
    actions->TableSelectCell->trigger();
    // The selection holds the text of this one cell, with nothing from its neighbours.
    EXPECT_EQ(editor->textCursor().selectedText(), "abc");
}

}  // namespace
