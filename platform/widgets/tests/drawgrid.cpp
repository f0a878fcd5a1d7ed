// The draw grid: only visible cells are drawn, cells map to pixels and back, the in-place editor
// follows its options, limits and events, and columns are sized by their header border.
#include "platform/widgets/drawgrid.h"

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "testsupport/qtapp.h"
#include "testsupport/ui/gridkeys.h"

using namespace widgets;

namespace {

struct GridFixture : ::testing::Test {
    TDrawGrid grid;
    std::vector<std::pair<int, QString>> stored;  // (row, text) of every OnSetEditText
    void SetUp() override {
        grid.resize(400, 300);
        grid.SetColCount(6);
        grid.SetRowCount(1000000);
        grid.SetDefaultColWidth(60);
        grid.SetDefaultRowHeight(20);
        grid.SetOption(goEditing, true);
        grid.OnGetEditText = [](int col, int row) { return QStringLiteral("c%1r%2").arg(col).arg(row); };
        grid.OnSetEditText = [this](int, int row, const QString& t) { stored.emplace_back(row, t); };
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        QApplication::processEvents();
    }
};

TEST_F(GridFixture, PaintsOnlyTheVisibleCellsOfAMillionRows) {
    std::set<std::pair<int, int>> drawn;
    int calls = 0;
    grid.OnDrawCell = [&](QPainter&, int c, int r, const QRect&, unsigned) {
        drawn.insert({c, r});
        ++calls;
    };
    grid.SetTopRow(500000);
    QImage img(grid.viewport()->size(), QImage::Format_ARGB32);
    QPainter p(&img);
    grid.PaintCells(p, img.rect());
    p.end();
    // 300 pixels at 21 per row: the header and about 14 rows; 400 pixels: about 7 columns.
    EXPECT_LE(calls, 16 * 7);
    EXPECT_TRUE(drawn.count({0, 0}));        // fixed corner
    EXPECT_TRUE(drawn.count({1, 500000}));   // first scrolled row
    EXPECT_FALSE(drawn.count({1, 1}));       // scrolled away
    EXPECT_FALSE(drawn.count({1, 600000}));
}

TEST_F(GridFixture, CellRectAndMouseToCellAgree) {
    grid.SetColWidth(2, 100);
    grid.SetTopRow(10);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {2, 12}, {3, 11}, {0, 13}}) {
        QRect rect = grid.CellRect(c, r);
        ASSERT_FALSE(rect.isEmpty()) << c << "," << r;
        int col, row;
        grid.MouseToCell(rect.center().x(), rect.center().y(), col, row);
        EXPECT_EQ(col, c);
        EXPECT_EQ(row, r);
    }
    EXPECT_EQ(grid.CellRect(2, 12).width(), 100);
    EXPECT_TRUE(grid.CellRect(1, 5).isEmpty());  // above the top row
    grid.SetTopRow(2000000);
    EXPECT_EQ(grid.TopRow(), grid.RowCount() - grid.VisibleRowCount());
}

// A taller header row and one taller scrolled row: every pixel mapping, the last top row, the
// drawn rectangles and the editor all take the row's own height.
TEST_F(GridFixture, RowsOfTheirOwnHeight) {
    grid.SetRowHeight(0, 41);
    grid.SetRowHeight(3, 30);
    EXPECT_EQ(grid.RowHeight(0), 41);
    EXPECT_EQ(grid.RowHeight(2), 20);
    EXPECT_EQ(grid.CellRect(1, 1).top(), 42);
    EXPECT_EQ(grid.CellRect(1, 3).top(), 42 + 2 * 21);
    EXPECT_EQ(grid.CellRect(1, 3).height(), 30);
    EXPECT_EQ(grid.CellRect(1, 4).top(), 42 + 2 * 21 + 31);
    for (auto [y, row] : std::vector<std::pair<int, int>>{{0, 0}, {41, 0}, {42, 1}, {83, 2}, {84, 3}, {114, 3}, {115, 4}}) {
        int col, r;
        grid.MouseToCell(10, y, col, r);
        EXPECT_EQ(r, row) << y;
    }
    std::map<int, QRect> drawn;
    grid.OnDrawCell = [&](QPainter&, int c, int r, const QRect& rect, unsigned) {
        if (c == 1) drawn[r] = rect;
    };
    QImage img(grid.viewport()->size(), QImage::Format_ARGB32);
    QPainter p(&img);
    grid.PaintCells(p, img.rect());
    p.end();
    ASSERT_TRUE(drawn.count(3));
    EXPECT_EQ(drawn[0], grid.CellRect(1, 0));
    EXPECT_EQ(drawn[3], grid.CellRect(1, 3));
    EXPECT_EQ(drawn[4], grid.CellRect(1, 4));
    // The editor covers the tall cell.
    grid.FocusCell(2, 3);
    grid.ShowEditor();
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->geometry().height(), 30);
    // Scrolled to the end, the last row shows whole below the tall header.
    grid.SetTopRow(2000000);
    const int fit = grid.VisibleRowCount();
    EXPECT_EQ(grid.TopRow(), grid.RowCount() - fit);
    EXPECT_LE(42 + fit * 21, grid.viewport()->height());
    EXPECT_GT(42 + (fit + 1) * 21, grid.viewport()->height());
    EXPECT_FALSE(grid.CellRect(1, grid.RowCount() - 1).isEmpty());
    // Fewer rows drop the heights past the end; a new default height replaces every row's own.
    grid.SetRowCount(3);
    grid.SetRowCount(10);
    EXPECT_EQ(grid.RowHeight(3), 20);
    grid.SetDefaultRowHeight(18);
    EXPECT_EQ(grid.RowHeight(0), 18);
}

TEST_F(GridFixture, TypingOpensTheEditorAndStoresEveryChange) {
    grid.FocusCell(2, 3);
    QTest::keyClicks(&grid, "45");
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->text(), "45");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], std::make_pair(3, QStringLiteral("4")));
    EXPECT_EQ(stored[1], std::make_pair(3, QStringLiteral("45")));
    // Esc closes the editor and stores nothing more.
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(stored.size(), 2u);
    // F2 opens it with the cell's own text.
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->text(), "c2r3");
    // Moving away closes it.
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Down);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(GridFixture, EditorRespectsTheLengthLimitAndTheKeyFilter) {
    grid.SetMaxEditLength(3);
    grid.OnKeyPress = [](QChar& k) {
        if (k == QChar('x')) k = QChar();
    };
    grid.FocusCell(1, 1);
    QTest::keyClicks(&grid, "1x2345");
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->text(), "123");
    EXPECT_EQ(stored.back().second, "123");
}

TEST_F(GridFixture, NoEditorWithoutEditingOrWhenTheCellIsRefused) {
    grid.SetOption(goEditing, false);
    grid.FocusCell(1, 1);
    QTest::keyClicks(&grid, "7");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_TRUE(stored.empty());
    grid.OnSelectCell = [](int col, int, bool& can) { can = col != 3; };
    EXPECT_FALSE(grid.FocusCell(3, 1));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(grid.FocusCell(4, 1));
}

TEST_F(GridFixture, OnKeyDownConsumesKeysOfTheGridAndTheEditor) {
    int seen = 0;
    grid.OnKeyDown = [&](QKeyEvent* e, bool& handled) {
        if (e->key() == Qt::Key_Down) {
            ++seen;
            handled = true;
        }
    };
    grid.FocusCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClicks(&grid, "9");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Down);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.EditorMode());
}

TEST_F(GridFixture, HeaderBorderDragSizesTheColumn) {
    grid.SetOption(goColSizing, true);
    int resized = -1;
    grid.OnColumnResized = [&](int c) { resized = c; };
    QRect r = grid.CellRect(1, 0);
    QPoint border(r.right() + 1, r.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, border);
    EXPECT_TRUE(grid.Sizing());
    QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(40, 0)), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, border + QPoint(40, 0));
    EXPECT_EQ(resized, 1);
    EXPECT_FALSE(grid.Sizing());
    EXPECT_EQ(grid.ColWidth(1), 100);
}

TEST_F(GridFixture, RangeSelectionFromTheKeyboard) {
    grid.FocusCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(grid.Col(), 1);
}

// Changing the fixed columns and rows of a grid that shows its first scrollable cell keeps it
// showing the first one: without fixed cells the grid starts at column and row 0. A scrolled
// grid keeps its place unless the fixed cells reach past it.
TEST(DrawGridFixedCells, TheFirstScrollableCellStaysInView) {
    struct Case {
        int fixed;     // fixed columns and rows set on a fresh grid (one of each)
        int scrolled;  // left column and top row before, or -1 for none
        int first;     // left column and top row after
    };
    for (const Case& c : {Case{0, -1, 0}, Case{1, -1, 1}, Case{2, -1, 2}, Case{0, 3, 3}, Case{4, 3, 4}}) {
        TDrawGrid grid;
        grid.resize(400, 300);
        grid.SetColCount(20);
        grid.SetRowCount(100);
        if (c.scrolled >= 0) {
            grid.SetLeftCol(c.scrolled);
            grid.SetTopRow(c.scrolled);
        }
        grid.SetFixedCols(c.fixed);
        grid.SetFixedRows(c.fixed);
        EXPECT_EQ(grid.LeftCol(), c.first) << c.fixed << " " << c.scrolled;
        EXPECT_EQ(grid.TopRow(), c.first) << c.fixed << " " << c.scrolled;
    }

    // Without fixed cells the cell (0, 0) is drawn at the top left corner.
    TDrawGrid grid;
    grid.resize(200, 150);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    std::set<std::pair<int, int>> drawn;
    grid.OnDrawCell = [&](QPainter&, int col, int row, const QRect&, unsigned) { drawn.insert({col, row}); };
    QImage img(grid.viewport()->size(), QImage::Format_ARGB32);
    QPainter p(&img);
    grid.PaintCells(p, img.rect());
    p.end();
    EXPECT_TRUE(drawn.count({0, 0}));
    EXPECT_EQ(grid.CellRect(0, 0).topLeft(), QPoint(0, 0));
    int col = -1, row = -1;
    grid.MouseToCell(2, 2, col, row);
    EXPECT_EQ(std::pair(col, row), std::pair(0, 0));
    // Fixed again, the grid shows its new first scrollable column.
    grid.SetFixedCols(1);
    EXPECT_EQ(grid.LeftCol(), 1);
}

TEST(StringGrid, EditsAndDrawsItsOwnTexts) {
    TStringGrid grid;
    grid.resize(300, 200);
    grid.SetOption(goEditing, true);
    grid.SetCells(1, 1, QStringLiteral("old"));
    grid.show();
    grid.setFocus();
    grid.FocusCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->text(), "old");
    QTest::keyClicks(grid.InplaceEditor(), "er");
    EXPECT_EQ(grid.Cells(1, 1), "older");
    // Drawn: the cell is no longer plain base colour.
    grid.SetCells(2, 2, QStringLiteral("WWWW"));
    QImage img(grid.viewport()->size(), QImage::Format_ARGB32);
    QPainter p(&img);
    grid.PaintCells(p, img.rect());
    p.end();
    QRect r = grid.CellRect(2, 2);
    bool dark = false;
    for (int x = r.left(); x < r.right(); ++x)
        for (int y = r.top(); y < r.bottom(); ++y) dark |= qGray(img.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
}

}  // namespace

// Shortcut keys while a cell is being typed in went round between the grid and its editor until
// the stack ran out: every one of them, to the editor and to the grid, with and without an
// editor that always shows, and in a string grid.
TEST_F(GridFixture, ShortcutKeysInAnOpenCellEditorLeaveTheGridWorking) {
    for (bool always : {false, true}) {
        grid.SetOption(goAlwaysShowEditor, always);
        grid.FocusCell(1, 3);
        EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(grid, [&] {
            grid.ShowEditor();
            grid.InplaceEditor()->setFocus();
        })) << always;
        grid.ShowEditor();
        grid.InplaceEditor()->clear();
        QTest::keyClicks(grid.InplaceEditor(), "7");
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_F, Qt::AltModifier);  // not typed
        EXPECT_TRUE(grid.EditorMode());
        EXPECT_EQ(grid.InplaceEditor()->text(), "7") << always;
    }
    TStringGrid strings;
    strings.resize(300, 200);
    strings.SetColCount(3);
    strings.SetRowCount(4);
    strings.SetOption(goEditing, true);
    strings.show();
    QApplication::processEvents();
    strings.FocusCell(1, 1);
    EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(strings, [&] { strings.ShowEditor(); }));
}

// Without an owner that takes it, a paste puts one value into the current cell as typing would,
// and refuses, with a beep, what one cell cannot hold whole: several cells or lines, a text past
// the limit, a picture or an empty clipboard.
TEST_F(GridFixture, PasteTakesOneValueAndRefusesWhatACellCannotHoldWhole) {
    struct Case {
        const char* clip;
        bool editorOpen;
        const char* text;  // what the editor holds afterwards; null: refused
    } cases[] = {
        {"3,5\r\n", false, "3,5"},  // a single spreadsheet cell
        {"42", true, "c1r1x42"},    // at the open editor's cursor
        {"1\r\n2", false, nullptr},
        {"a\tb", false, nullptr},
        {"123456", false, nullptr},  // cut to five it would be another value
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        grid.HideEditor();
        stored.clear();
        ASSERT_TRUE(grid.FocusCell(1, 1));
        grid.SetMaxEditLength(c.editorOpen ? 10 : 5);
        if (c.editorOpen) {
            QTest::keyClick(&grid, Qt::Key_F2);
            QTest::keyClick(grid.InplaceEditor(), Qt::Key_X);
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        const int beeps = grid.BeepCount();
        QTest::keyClick(c.editorOpen ? static_cast<QWidget*>(grid.InplaceEditor()) : &grid, Qt::Key_V,
                        Qt::ControlModifier);
        if (c.text) {
            ASSERT_TRUE(grid.EditorMode());
            EXPECT_EQ(grid.InplaceEditor()->text(), QString::fromUtf8(c.text));
            ASSERT_FALSE(stored.empty());
            EXPECT_EQ(stored.back().second, QString::fromUtf8(c.text));
            EXPECT_EQ(grid.BeepCount(), beeps);
        } else {
            EXPECT_TRUE(stored.empty());
            EXPECT_EQ(grid.BeepCount(), beeps + 1);
        }
    }
    // A picture is no value.
    grid.HideEditor();
    stored.clear();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    const int beeps = grid.BeepCount();
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(grid.BeepCount(), beeps + 1);
}

// The owner sees every paste first and may take it whole or hand on another text.
TEST_F(GridFixture, OnPasteTakesThePasteOrChangesItsText) {
    std::vector<QString> seen;
    grid.OnPaste = [&](QString& t, bool& handled) {
        seen.push_back(t);
        if (t.contains(QLatin1Char('\t'))) handled = true;
        else t = t.toUpper();
    };
    ASSERT_TRUE(grid.FocusCell(2, 3));
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(stored.empty());
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], QStringLiteral("a\tb\r\nc\td\r\n"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], std::make_pair(3, QStringLiteral("AB")));
}
