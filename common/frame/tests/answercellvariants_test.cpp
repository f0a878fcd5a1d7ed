// What holds for the answer cells in every program's variant: the statistics program's (which
// the graphing program and the reader share) and that of the authoring and question programs.
#include <gtest/gtest.h>

#include <QTextCursor>

#include "common/assignment/programtable.h"
#include "common/frame/answercells.h"
#include "common/frame/frmrvitemprop.h"
#include "testsupport/qtapp.h"

namespace {

using namespace common;

std::vector<std::pair<const char*, tassignmentprogram>> Variants()
{
    tassignmentprogram questions;
    UseQuestionAnswerCells(questions, "Name item");
    return {{"statistics", tassignmentprogram()}, {"questions", questions}};
}

class AnswerCellVariants : public ::testing::Test {
protected:
    void SetUp() override { RegisterAnswerCells(); }
    void TearDown() override { SetAssignmentProgram({}); }
};

TEST_F(AnswerCellVariants, KindCommandsPressesAndBordersInEveryProgram)
{
    for (const auto& [name, program] : Variants()) {
        SCOPED_TRACE(name);
        SetAssignmentProgram(program);
        richtext::ui::Editor editor;
        QTextTable* t = editor.InsertTable(2, 3);
        tanswercellactions actions(&editor);
        // Radio cells where none is chosen: the first is keyed.
        QTextCursor cur = t->cellAt(0, 0).firstCursorPosition();
        cur.setPosition(t->cellAt(0, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        editor.setTextCursor(cur);
        actions.TableCellRadio->trigger();
        EXPECT_TRUE(CellChecked(t->cellAt(0, 0)));
        EXPECT_TRUE(CellSelected(t->cellAt(0, 0)));
        EXPECT_FALSE(CellChecked(t->cellAt(0, 1)));
        editor.setTextCursor(t->cellAt(0, 2).firstCursorPosition());
        actions.TableCellCheck->trigger();
        ASSERT_EQ(CellKind(t->cellAt(0, 2)), rvcCheck);
        SetCellChecked(t, 0, 2, true);

        // A press 25 pixels or more into the cell is the text's.
        EXPECT_FALSE(AnswerCellClick(t, 0, 1, AnswerMarkMargin, true));
        EXPECT_FALSE(CellChecked(t->cellAt(0, 1)));
        // A design click keys another radio cell and leaves the check cell's key.
        EXPECT_TRUE(AnswerCellClick(t, 0, 1, 5, true));
        EXPECT_TRUE(CellChecked(t->cellAt(0, 1)));
        EXPECT_FALSE(CellChecked(t->cellAt(0, 0)));
        EXPECT_TRUE(CellChecked(t->cellAt(0, 2)));
        // In the answer view a second press keeps the choice.
        ResetAnswerMarks(t);
        EXPECT_TRUE(AnswerCellClick(t, 0, 0, 5, false));
        EXPECT_TRUE(AnswerCellClick(t, 0, 0, 5, false));
        EXPECT_TRUE(CellSelected(t->cellAt(0, 0)));
        // Checked cells refuse presses, a ranked one included.
        SetCellKind(t, 1, 0, rvcmulti);
        MarkAnswerCellsControlled(t);
        for (int c : {1, 2}) {
            const bool before = CellSelected(t->cellAt(0, c));
            AnswerCellClick(t, 0, c, 5, false);
            EXPECT_EQ(CellSelected(t->cellAt(0, c)), before) << c;
        }
        AnswerCellClick(t, 1, 0, 60, false);
        EXPECT_FALSE(CellSelected(t->cellAt(1, 0)));

        // No grids: border 0 becomes 1 with every side shown, and back.
        richtext::TableLook look = richtext::GetTableLook(t);
        look.border = 0;
        richtext::SetTableLook(t, look);
        actions.TableNoGrids->trigger();
        EXPECT_EQ(richtext::GetTableLook(t).border, 1);
        EXPECT_EQ(richtext::CellSides(t->cellAt(1, 2)), richtext::AllSides);
        actions.TableNoGrids->trigger();
        EXPECT_EQ(richtext::GetTableLook(t).border, 0);
        EXPECT_EQ(richtext::CellSides(t->cellAt(1, 2)), 0);
    }
}

}  // namespace
