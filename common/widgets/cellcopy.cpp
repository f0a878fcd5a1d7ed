#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QHeaderView>
#include <QShortcut>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextItem>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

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

// A paint device that draws nothing and notes the texts it is given, with where each starts
// and ends on its line.
class ttextrecorder : public QPaintDevice {
public:
    ttextrecorder() = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

    // The texts drawn since the last call, as one.
    std::string Take() {
        std::string text;
        for (const tpiece& piece : engine_.pieces) {
            if (!text.empty() && !piece.joined) {
                // A word broken over two lines of a head ("combi-", "nation") is one word again.
                const bool broken = text.back() == '-' && std::islower(static_cast<unsigned char>(piece.text[0]));
                if (broken)
                    text.pop_back();
                else
                    text += ' ';
            }
            text += piece.text;
        }
        engine_.pieces.clear();
        return text;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 1 << 15;
        case PdmWidthMM:
        case PdmHeightMM: return int((1 << 15) * 25.4 / 96);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct tpiece {
        std::string text;
        bool joined;  // goes on from the piece before it without a gap
    };
    class tengine : public QPaintEngine {
    public:
        tengine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawEllipse(const QRect&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QString text = item.text();
            if (text.trimmed().isEmpty()) return;
            // A text the painter split into runs (a character from a fallback font, say) is
            // one piece again.
            const bool joined = !pieces.empty() && std::abs(at.y() - lastY_) < 0.5 && std::abs(at.x() - lastEnd_) < 1.0;
            pieces.push_back({text.trimmed().toStdString(), joined});
            lastY_ = at.y();
            lastEnd_ = at.x() + item.width();
        }
        Type type() const override { return User; }

        std::vector<tpiece> pieces;

    private:
        qreal lastY_ = 0, lastEnd_ = 0;
    };
    mutable tengine engine_;
};

}  // namespace

std::vector<std::vector<std::string>> DrawnGridTexts(widgets::TDrawGrid& grid, int left, int top, int right, int bottom) {
    std::vector<std::vector<std::string>> texts;
    ttextrecorder device;
    QPainter painter(&device);
    for (int row = top; row <= bottom; ++row) {
        std::vector<std::string>& line = texts.emplace_back();
        for (int col = left; col <= right; ++col) {
            grid.DrawCellInto(painter, col, row, QRect(0, 0, grid.ColWidth(col), grid.RowHeight(row)));
            line.push_back(device.Take());
        }
    }
    return texts;
}

void CopyGridAsDrawn(widgets::TDrawGrid& grid) {
    widgets::TDrawGrid* g = &grid;
    grid.OnCopy = [g] {
        const widgets::TGridRect s = g->Selection();
        const bool block = g->HasOption(widgets::goRangeSelect) && !g->HasOption(widgets::goRowSelect) &&
                           (s.Left != s.Right || s.Top != s.Bottom);
        const widgets::TGridRect r = block ? s : widgets::TGridRect{0, 0, g->ColCount() - 1, g->RowCount() - 1};
        const auto texts = DrawnGridTexts(*g, r.Left, r.Top, r.Right, r.Bottom);
        // UTF-8 throughout: a cell may draw a character that Windows-1252 lacks (a Greek letter).
        return QString::fromStdString(CopiedGridCells(r.Left, r.Top, r.Right, r.Bottom, [&](int col, int row) {
            return texts[size_t(row - r.Top)][size_t(col - r.Left)];
        }));
    };
}

void CopyFromWindow(widgets::TDrawGrid& grid, QWidget& window) { CopyFromWindow({&grid}, window); }

void CopyFromWindow(std::initializer_list<widgets::TDrawGrid*> grids, QWidget& window) {
    // One shortcut for them all: two of one key in a window would each block the other.
    auto* shortcut = new QShortcut(QKeySequence::Copy, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [w = &window, list = std::vector<widgets::TDrawGrid*>(grids)] {
        if (auto* focused = qobject_cast<widgets::TDrawGrid*>(QApplication::focusWidget()); focused && focused->OnCopy) {
            focused->Copy();
            return;
        }
        for (widgets::TDrawGrid* g : list)
            if (g->isVisibleTo(w)) {
                g->Copy();
                return;
            }
        QApplication::beep();
    });
}

void CopyDrawnTable(QWidget& picture, int cols, int rows, std::function<std::string(int col, int row)> text) {
    // A shortcut of the picture's own: it answers only while the picture shows.
    auto* shortcut = new QShortcut(QKeySequence::Copy, &picture);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &picture, [cols, rows, text = std::move(text)] {
        const std::string copied = CopiedGridCells(0, 0, cols - 1, rows - 1, text);
        if (copied.empty())
            QApplication::beep();
        else
            QGuiApplication::clipboard()->setText(codec::ToQString(copied));
    });
}

namespace {

class tcellcopier : public QObject {
public:
    explicit tcellcopier(QTableView* table) : QObject(table), table_(table) {}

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
        const QAbstractItemModel* model = table_->model();
        if (!model) {
            QApplication::beep();
            return;
        }
        const int rows = model->rowCount(), cols = model->columnCount();
        const QItemSelectionModel* chosen = table_->selectionModel();
        const QItemSelection ranges = chosen ? chosen->selection() : QItemSelection();
        const auto mode = table_->selectionMode();
        // No selection, or one cell (the current cell of a table that is read), is no block.
        const bool whole = mode == QAbstractItemView::NoSelection || mode == QAbstractItemView::SingleSelection ||
                           !chosen || chosen->selectedIndexes().size() <= 1;
        int left = 0, top = 0, right = cols - 1, bottom = rows - 1;
        if (!whole) {
            left = ranges[0].left(), right = ranges[0].right();
            top = ranges[0].top(), bottom = ranges[0].bottom();
            for (const QItemSelectionRange& r : ranges) {
                left = std::min(left, r.left());
                right = std::max(right, r.right());
                top = std::min(top, r.top());
                bottom = std::max(bottom, r.bottom());
            }
        }
        // A cell without a text of its own shows what its delegate draws (a table of pictures
        // and numbers drawn by the window).
        ttextrecorder device;
        QPainter painter(&device);
        auto shown = [&](const QModelIndex& index) {
            const QString own = index.data(Qt::DisplayRole).toString();
            if (!own.isEmpty()) return own.toStdString();
            const QString standin = index.data(CopiedTextRole).toString();
            if (!standin.isEmpty()) return standin.toStdString();
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, table_->columnWidth(index.column()), table_->rowHeight(index.row()));
            option.font = table_->font();
            option.fontMetrics = table_->fontMetrics();
            option.palette = table_->palette();
            option.widget = table_;
            table_->itemDelegateForIndex(index)->paint(&painter, option, index);
            return device.Take();
        };
        // Cells left out of a ragged selection are empty, so that each keeps its column. UTF-8
        // throughout, as the cells show.
        // A whole table shows its heads too: the column heads a line above its rows, the row
        // heads a column before them, where the table shows them.
        // A head that only numbers its section, as a model without heads of its own numbers
        // them, names nothing and is left out; so are heads with nothing to say at all.
        auto head = [&](int section, Qt::Orientation o) {
            const QString text = model->headerData(section, o, Qt::DisplayRole).toString().trimmed();
            return text == QString::number(section + 1) ? std::string() : text.toStdString();
        };
        auto named = [&](QHeaderView* header, int count) {
            if (!whole || header->isHidden()) return false;
            for (int section = 0; section < count; ++section)
                if (!head(section, header->orientation()).empty()) return true;
            return false;
        };
        const bool colheads = named(table_->horizontalHeader(), cols);
        const bool rowheads = named(table_->verticalHeader(), rows);
        const std::string text = CopiedGridCells(left - rowheads, top - colheads, right, bottom, [&](int col, int row) {
            if (row < top) return col < left ? std::string() : head(col, Qt::Horizontal);
            if (col < left) return head(row, Qt::Vertical);
            const QModelIndex index = model->index(row, col);
            return whole || ranges.contains(index) ? shown(index) : std::string();
        });
        if (text.empty()) {
            QApplication::beep();
            return;
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    QTableView* table_;
};

}  // namespace

void CopySelectedCells(QTableView& table) { table.installEventFilter(new tcellcopier(&table)); }

}  // namespace common
