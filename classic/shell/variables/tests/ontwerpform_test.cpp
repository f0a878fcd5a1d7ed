// The Classic variables dialog: no move buttons, names stored as they are typed (also after a
// row was dragged), and the Change button placed over the current row after every scroll.
#include "classic/shell/variables/ontwerpform.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "common/widgets/listgrid.h"
#include "stats/data/dataset.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

struct ClassicDesignGrid : ::testing::Test {
    common::trecordingsink sink;
    tvarlist list;
    Tontwerpvarform definition;
    Tontwerplabelsform labels;
    std::unique_ptr<classic::TontwerpForm> w = std::make_unique<classic::TontwerpForm>();

    void Open(int count) {
        for (int i = 0; i < count; ++i) list.Add(tvariabele::Create("v" + std::to_string(i + 1), KindInteger));
        w->SetList(&list);
        w->SetDialogs(&definition, &labels, nullptr);
        w->prepareform("File : <New>");
        w->show();
        QApplication::processEvents();
    }
};

TEST_F(ClassicDesignGrid, NoMoveButtonsAndARenameTakesAtOnceAlsoAfterADrag) {
    Open(3);
    EXPECT_EQ(w->UpBtn, nullptr);
    EXPECT_EQ(w->DownBtn, nullptr);
    EXPECT_TRUE(w->findChildren<QToolButton*>(QStringLiteral("UpBtn")).isEmpty());
    EXPECT_TRUE(w->findChildren<QToolButton*>(QStringLiteral("DownBtn")).isEmpty());
    common::TListGrid* grid = w->StringGrid1;
    grid->setFocus();
    ASSERT_TRUE(grid->FocusCell(1, 2));
    QTest::keyClicks(grid, "x");
    QApplication::processEvents();
    EXPECT_EQ(list[1].name, "x");
    grid->HideEditor();
    // Row 1 dragged onto row 3: the variable moves, the structure changed, and a name typed
    // at once is stored on the variable now in that row.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 1).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 3).center());
    ASSERT_EQ(list[2].name, "v1");
    EXPECT_TRUE(w->structurechanged);
    ASSERT_TRUE(grid->FocusCell(1, 3));
    QTest::keyClicks(grid, "y");
    QApplication::processEvents();
    EXPECT_EQ(list[2].name, "y");
    EXPECT_EQ(list[0].name, "x");
}

TEST_F(ClassicDesignGrid, ScrollingMovesChangeWithTheCurrentRow) {
    Open(40);
    w->resize(700, 420);
    QApplication::processEvents();
    common::TListGrid* grid = w->StringGrid1;
    ASSERT_TRUE(grid->FocusCell(1, 8));
    QApplication::processEvents();
    ASSERT_TRUE(w->ChangeBtn->isVisible());
    const int before = w->ChangeBtn->y();
    const int pitch = grid->CellRect(2, 9).top() - grid->CellRect(2, 8).top();
    ASSERT_GT(pitch, 0);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 3);
    QApplication::processEvents();
    EXPECT_EQ(w->ChangeBtn->y(), before - 3 * pitch);
    EXPECT_EQ(w->ChangeBtn->y(), grid->CellRect(2, 8).top() + 3);
    EXPECT_EQ(w->selected, &list[7]);
}

}  // namespace
