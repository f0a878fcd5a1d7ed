// Copying grids as they show: the texts a draw grid's cells draw, the block of a selection or the
// whole grid, and the tables whose selection is a block or none.
#include "common/widgets/cellcopy.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <string>

#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"

namespace {

using widgets::TDrawGrid;

QString CopiedByKeys(QWidget& w, Qt::Key key = Qt::Key_C) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    w.setFocus();
    QTest::keyClick(&w, key, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// A results grid of the kind the module windows draw: a head of two lines, a symbol drawn in a
// font of its own beside its text, a word broken over two lines, a number in a decimal comma,
// an empty cell and a picture.
void DrawResultCell(QPainter& p, int col, int row, const QRect& rect) {
    if (row == 0) {
        if (col == 0) p.drawText(rect, Qt::AlignCenter, QStringLiteral("Number of\nempty chairs"));
        if (col == 1) {
            p.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft, QStringLiteral("Mean "));
            QFont symbol = p.font();
            symbol.setItalic(true);
            p.setFont(symbol);
            p.drawText(rect.adjusted(40, 0, 0, 0), Qt::AlignLeft, QString(QChar(0x3BC)));
        }
        if (col == 2) p.fillRect(rect, Qt::red);  // a picture, no text
        if (col == 3) p.drawText(rect, Qt::AlignCenter, QStringLiteral("combi-\nnation"));
        return;
    }
    if (row > 2) return;  // the spare rows of experiments to come
    if (col == 0) p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, QString::number(row * 16));
    if (col == 1) p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, row == 1 ? QStringLiteral("3,5") : QStringLiteral("-0,25"));
}

TEST(GridAsDrawn, CopiesTheTextsTheCellsDrawWholeOrTheSelectedBlock) {
    TDrawGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(20);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.OnDrawCell = [](QPainter& p, int col, int row, const QRect& rect, unsigned) { DrawResultCell(p, col, row, rect); };
    common::CopyGridAsDrawn(grid);
    grid.show();
    const QString whole = QStringLiteral("Number of empty chairs\tMean \u03BC\t\tcombination\r\n16\t3,5\t\t\r\n32\t-0,25\t\t\r\n");
    struct Case {
        const char* what;
        unsigned options;
        widgets::TGridRect selection;  // {0,0,0,0}: the current cell alone
        QString copied;
    };
    const Case cases[] = {
        {"one current cell is no block", widgets::DefaultGridOptions, {}, whole},
        {"a block of two cells", widgets::DefaultGridOptions, {0, 1, 1, 1}, QStringLiteral("16\t3,5\r\n")},
        {"rows that are selected whole", widgets::DefaultGridOptions | widgets::goRowSelect, {}, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.SetOptions(c.options);
        grid.FocusCell(c.selection.Left, std::max(1, c.selection.Top));
        if (c.selection.Right > c.selection.Left) {
            QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
        }
        EXPECT_EQ(CopiedByKeys(grid).toStdString(), c.copied.toStdString());
        EXPECT_EQ(CopiedByKeys(grid, Qt::Key_Insert).toStdString(), c.copied.toStdString());
    }
}

TEST(GridAsDrawn, AStringGridGivesItsCellsAnEmptyOneBeepsAndAnEditorKeepsItsCopy) {
    widgets::TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    common::CopyGridAsDrawn(grid);
    grid.show();
    const int beeps = grid.BeepCount();
    EXPECT_EQ(CopiedByKeys(grid).toStdString(), "before");
    EXPECT_EQ(grid.BeepCount(), beeps + 1);
    grid.SetCells(0, 0, QStringLiteral("p"));
    grid.SetCells(1, 0, QStringLiteral("q"));
    grid.SetCells(0, 1, QStringLiteral("0,8"));
    grid.SetCells(1, 1, QStringLiteral("0,2"));
    EXPECT_EQ(CopiedByKeys(grid).toStdString(), "p\tq\r\n0,8\t0,2\r\n");
    // A text selected in the open editor of an input grid is the editor's to copy.
    grid.SetOption(widgets::goEditing, true);
    grid.FocusCell(1, 1);  // the cell "0,2"
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    grid.InplaceEditor()->setSelection(0, 1);
    EXPECT_EQ(CopiedByKeys(*grid.InplaceEditor()).toStdString(), "0");
}

// A table of item views copies its selected block, whole where no more than one cell is selected
// or can be.
// A table shown with its Copy, each cell holding "row.column".
struct tcopiedtable {
    QStandardItemModel model;
    QTableView table;
    tcopiedtable(int rows, int cols) : model(rows, cols) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        table.setModel(&model);
        common::CopySelectedCells(table);
        table.show();
    }
};

TEST(TableCopy, ABlockWhereBlocksAreSelectedElseTheWholeTable) {
    tcopiedtable t(3, 2);
    QStandardItemModel& model = t.model;
    QTableView& table = t.table;
    const std::string whole = "0.0\t0.1\r\n1.0\t1.1\r\n2.0\t2.1\r\n";
    for (auto mode : {QAbstractItemView::NoSelection, QAbstractItemView::SingleSelection}) {
        table.setSelectionMode(mode);
        table.setCurrentIndex(model.index(1, 1));
        EXPECT_EQ(CopiedByKeys(table).toStdString(), whole) << mode;
    }
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.selectionModel()->select(model.index(2, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(CopiedByKeys(table).toStdString(), whole) << "one selected cell is no block";
    table.clearSelection();
    EXPECT_EQ(CopiedByKeys(table).toStdString(), whole) << "nothing selected is no block";
    table.selectionModel()->select(QItemSelection(model.index(1, 0), model.index(2, 1)), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(CopiedByKeys(table, Qt::Key_Insert).toStdString(), "1.0\t1.1\r\n2.0\t2.1\r\n");
}

// A whole table copies the heads it shows that name something, a line above and a column before
// its cells; a block copies its cells alone, and a widget standing in a cell copies the text
// the model gives for it.
TEST(TableCopy, AWholeTableCopiesTheHeadsItShows) {
    tcopiedtable t(2, 2);
    QStandardItemModel& model = t.model;
    QTableView& table = t.table;
    // Heads that only number the columns and rows name nothing.
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "0.0\t0.1\r\n1.0\t1.1\r\n");
    model.setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "x\ty\r\n0.0\t0.1\r\n1.0\t1.1\r\n");
    model.setVerticalHeaderLabels({QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "\tx\ty\r\nfirst\t0.0\t0.1\r\nsecond\t1.0\t1.1\r\n");
    table.verticalHeader()->hide();
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "x\ty\r\n0.0\t0.1\r\n1.0\t1.1\r\n") << "a hidden head is not copied";
    table.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 0)), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "0.0\r\n1.0\r\n");
    table.clearSelection();
    auto* standin = new QStandardItem;
    standin->setData(QStringLiteral("f: y = x"), common::CopiedTextRole);
    model.setItem(1, 1, standin);
    table.setIndexWidget(model.index(1, 1), new QLabel(QStringLiteral("picture")));
    EXPECT_EQ(CopiedByKeys(table).toStdString(), "x\ty\r\n0.0\t0.1\r\n1.0\tf: y = x\r\n");
}

}  // namespace
