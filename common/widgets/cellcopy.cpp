#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>

#include "common/records/pastedcells.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace common {

std::string CopiedGridCells(int left, int top, int right, int bottom,
                            const std::function<std::string(int col, int row)>& text) {
    // Rows past the last one with a text are often the grid's spare rows.
    int last = top - 1;
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            if (!text(col, row).empty()) {
                last = row;
                break;
            }
    if (last < top) return {};
    tcopiedcells copied;
    for (int row = top; row <= last; ++row) {
        for (int col = left; col <= right; ++col) copied.AddField(text(col, row));
        copied.EndRow();
    }
    return copied.Text();
}

void CopyWholeGrid(widgets::TDrawGrid& grid, std::function<std::string(int col, int row)> text) {
    widgets::TDrawGrid* g = &grid;
    grid.OnCopy = [g, text = std::move(text)] {
        return codec::ToQString(CopiedGridCells(0, 0, g->ColCount() - 1, g->RowCount() - 1, text));
    };
}

void CopySelectedCells(widgets::TDrawGrid& grid, std::function<std::string(int col, int row)> text) {
    widgets::TDrawGrid* g = &grid;
    grid.OnCopy = [g, text = std::move(text)] {
        const widgets::TGridRect s = g->Selection();
        return codec::ToQString(CopiedGridCells(s.Left, s.Top, s.Right, s.Bottom, text));
    };
}

namespace {

class tcellcopier : public QObject {
public:
    explicit tcellcopier(QTableWidget* table) : QObject(table), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != table_) return false;
        // The shortcut pass first: no window action takes the keys from the table.
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
            e->accept();
            return true;
        }
        if (e->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) return false;
        Copy();
        return true;
    }

private:
    void Copy() const {
        QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
        const bool whole = table_->selectionMode() == QAbstractItemView::NoSelection;
        if (whole && table_->rowCount() > 0 && table_->columnCount() > 0)
            ranges = {QTableWidgetSelectionRange(0, 0, table_->rowCount() - 1, table_->columnCount() - 1)};
        if (ranges.isEmpty()) {
            QApplication::beep();
            return;
        }
        int left = ranges[0].leftColumn(), right = ranges[0].rightColumn();
        int top = ranges[0].topRow(), bottom = ranges[0].bottomRow();
        for (const QTableWidgetSelectionRange& r : ranges) {
            left = std::min(left, r.leftColumn());
            right = std::max(right, r.rightColumn());
            top = std::min(top, r.topRow());
            bottom = std::max(bottom, r.bottomRow());
        }
        // Cells left out of a ragged selection are empty, so that each keeps its column.
        const std::string text = CopiedGridCells(left, top, right, bottom, [this, whole](int col, int row) {
            const QTableWidgetItem* item = table_->item(row, col);
            return item && (whole || item->isSelected()) ? codec::FromQString(item->text()) : std::string();
        });
        if (text.empty()) {
            QApplication::beep();
            return;
        }
        QGuiApplication::clipboard()->setText(codec::ToQString(text));
    }

    QTableWidget* table_;
};

}  // namespace

void CopySelectedCells(QTableWidget& table) { table.installEventFilter(new tcellcopier(&table)); }

}  // namespace common
