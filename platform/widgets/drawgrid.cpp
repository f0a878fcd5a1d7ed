/*
 * Draws and runs a scrolling grid of cells with fixed rows and columns, a current cell, a
 * selection and one line edit that serves as the editor of the current cell. Keys and mouse
 * presses lead to FocusCell, which asks OnSelectCell, moves col_ and row_ and scrolls through
 * MakeVisible. Scrolling is by whole cells: leftCol_ and topRow_ name the first scrolled cell, and
 * the scroll bars only mirror them. Contents come through virtual methods and callbacks;
 * TStringGrid overrides those to keep texts of its own.
 */
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/editorpaste.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace widgets {

namespace {
// Within this many pixels of a column's right border in a fixed row the mouse sizes the column.
constexpr int SizingMargin = 3;
// The floor for dragging with the mouse only; SetColWidth accepts 0, which leaves a column without
// room.
constexpr int MinimumSizedWidth = 4;
}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent), colWidths_(5, 64) {
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button held too, since mouseMoveEvent then switches the cursor
    // over a column border.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setFrameShape(QFrame::StyledPanel);
    // Value 0 of a bar means the first row or column that scrolls, so the fixed count is added
    // here and taken off in UpdateScrollBars. With 2 fixed rows, value 3 is top row 5.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (syncingBars_) return;
        SetTopRow(fixedRows_ + v);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (syncingBars_) return;
        SetLeftCol(fixedCols_ + v);
    });
    UpdateScrollBars();
}

TDrawGrid::~TDrawGrid() = default;

// ---------------------------------------------------------------- shape

void TDrawGrid::SetColCount(int n) {
    // One column always remains, as MaxLeftCol reads the width of the last one without asking
    // whether it exists.
    n = std::max(n, 1);
    if (n == ColCount()) return;
    colWidths_.resize(size_t(n), defaultColWidth_);
    // At least one column stays outside the fixed ones, so there is a cell that can be current.
    if (fixedCols_ >= n) fixedCols_ = n - 1;
    if (col_ >= n) FocusCell(n - 1, row_);
    if (leftCol_ >= n) leftCol_ = std::max(fixedCols_, n - 1);
    selection_.Right = std::min(selection_.Right, n - 1);
    selection_.Left = std::min(selection_.Left, selection_.Right);
    UpdateScrollBars();
    Invalidate();
}

void TDrawGrid::SetRowCount(int n) {
    n = std::max(n, 1);
    if (n == rowCount_) return;
    rowCount_ = n;
    // Heights of the dropped rows are forgotten; rows added again later start at the default
    // height.
    rowHeights_.erase(rowHeights_.lower_bound(n), rowHeights_.end());
    if (fixedRows_ >= n) fixedRows_ = n - 1;
    if (row_ >= n) {
        // Hidden while row_ still names the old row, since HideEditor repaints the cell that col_
        // and row_ point at. The move below is made directly, without asking OnSelectCell.
        HideEditor();
        row_ = std::max(fixedRows_, n - 1);
        selection_ = {col_, row_, col_, row_};
    }
    selection_.Bottom = std::min(selection_.Bottom, n - 1);
    selection_.Top = std::min(selection_.Top, selection_.Bottom);
    if (topRow_ > MaxTopRow()) topRow_ = MaxTopRow();
    UpdateScrollBars();
    Invalidate();
}

void TDrawGrid::SetFixedCols(int n) {
    // Clamped so that one column is left to scroll, as elsewhere the current cell is looked for
    // between fixedCols_ and the last column.
    n = std::clamp(n, 0, ColCount() - 1);
    // A grid showing its first scrollable column keeps showing it: fewer fixed columns bring
    // the freed ones into view, so a grid without any starts at column 0.
    leftCol_ = leftCol_ == fixedCols_ ? n : std::max(leftCol_, n);
    fixedCols_ = n;
    if (col_ < n) FocusCell(n, row_);
    UpdateScrollBars();
    Invalidate();
}

void TDrawGrid::SetFixedRows(int n) {
    n = std::clamp(n, 0, rowCount_ - 1);
    // As with the columns, a grid standing at its first scrollable row stays there. With 1 fixed
    // row and topRow_ 1, setting 0 gives topRow_ 0; a grid scrolled to row 7 stays at 7.
    topRow_ = topRow_ == fixedRows_ ? n : std::max(topRow_, n);
    fixedRows_ = n;
    if (row_ < n) FocusCell(col_, n);
    UpdateScrollBars();
    Invalidate();
}

void TDrawGrid::SetDefaultColWidth(int w) {
    defaultColWidth_ = std::max(w, 0);
    // Overwrites widths that were set or dragged for single columns.
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

void TDrawGrid::SetDefaultRowHeight(int h) {
    rowHeight_ = std::max(h, 1);
    // Likewise drops the heights of single rows, so every row follows the new default.
    rowHeights_.clear();
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

int TDrawGrid::RowHeight(int row) const {
    // Most grids have no odd rows, and painting asks for heights often, so the lookup is skipped
    // while the map is empty.
    if (rowHeights_.empty()) return rowHeight_;
    auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? rowHeight_ : it->second;
}

void TDrawGrid::SetRowHeight(int row, int h) {
    if (row < 0 || row >= rowCount_) return;
    h = std::max(h, 1);
    // The map holds only rows that differ from the default, so a row set back to the default
    // leaves it.
    if (h == rowHeight_)
        rowHeights_.erase(row);
    else
        rowHeights_[row] = h;
    // A taller or shorter row changes how many rows fit below the top, and with that the last
    // allowed top row.
    if (topRow_ > MaxTopRow()) topRow_ = MaxTopRow();
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

int TDrawGrid::ColWidth(int col) const {
    if (col < 0 || col >= ColCount()) return 0;
    return colWidths_[size_t(col)];
}

void TDrawGrid::SetColWidth(int col, int w) {
    if (col < 0 || col >= ColCount()) return;
    w = std::max(w, 0);
    if (colWidths_[size_t(col)] == w) return;
    colWidths_[size_t(col)] = w;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

void TDrawGrid::SetGridLineWidth(int w) {
    lineWidth_ = std::max(w, 0);
    UpdateScrollBars();
    Invalidate();
}

void TDrawGrid::SetOptions(unsigned options) {
    bool editingWas = HasOption(goEditing);
    options_ = options;
    // An editor left open would go on writing to cells that may no longer be edited.
    if (editingWas && !HasOption(goEditing)) HideEditor();
    if (HasOption(goEditing) && HasOption(goAlwaysShowEditor) && hasFocus()) ShowEditor();
    Invalidate();
}

void TDrawGrid::SetOption(unsigned option, bool on) { SetOptions(on ? (options_ | option) : (options_ & ~option)); }

// ---------------------------------------------------------------- current cell and scrolling

bool TDrawGrid::FocusCell(int col, int row) {
    // Fixed cells and cells out of range are refused with no change at all; callers such as
    // mousePressEvent rely on the result.
    if (col < fixedCols_ || row < fixedRows_ || col >= ColCount() || row >= rowCount_) return false;
    if (col != col_ || row != row_) {
        bool can = true;
        // OnSelectCell is asked only when the cell really changes, and before anything has been
        // touched, so a refusal leaves editor, selection and scroll position alone.
        if (OnSelectCell) OnSelectCell(col, row, can);
        if (!can) return false;
        bool wasEditing = EditorMode();
        // Comes before col_ and row_ change, because HideEditor and the repaint after it are about
        // the old cell.
        HideEditor();
        InvalidateCell(col_, row_);
        col_ = col;
        row_ = row;
        if (wasEditing && HasOption(goAlwaysShowEditor) && HasOption(goEditing)) ShowEditor();
    }
    // The anchor is the corner that stays put when Shift with a key or the mouse stretches the
    // selection afterwards.
    anchorCol_ = col;
    anchorRow_ = row;
    // Runs for the current cell too, so a plain click on it shrinks a larger selection back to one
    // cell.
    SetSelection({col, row, col, row});
    MakeVisible(col, row);
    if (HasOption(goAlwaysShowEditor) && HasOption(goEditing) && hasFocus()) ShowEditor();
    PlaceEditor();
    return true;
}

void TDrawGrid::SetSelection(const TGridRect& r) {
    // Callers pass the anchor and the moving corner in any order: from column 3, row 5 to column
    // 1, row 2 becomes Left 1, Top 2, Right 3, Bottom 5.
    TGridRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                std::max(r.Top, r.Bottom)};
    if (n == selection_) return;
    selection_ = n;
    Invalidate();
}

int TDrawGrid::FixedWidth() const {
    int w = 0;
    // Each column counts with the grid line to its right, here and in all sums of widths below.
    for (int c = 0; c < fixedCols_; ++c) w += colWidths_[size_t(c)] + lineWidth_;
    return w;
}

int TDrawGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r) h += RowPitch(r);
    return h;
}

int TDrawGrid::MaxLeftCol() const {
    int space = viewport()->width() - FixedWidth();
    // Walks back from the last column while whole columns still fit. With five columns of 64,
    // lines of 1, nothing fixed and 200 pixels of room, the sums are 65, 130 and 195, so the
    // answer is column 2. The last column is taken even if it is wider than the room.
    int c = ColCount() - 1;
    int used = colWidths_[size_t(c)] + lineWidth_;
    while (c > fixedCols_ && used + colWidths_[size_t(c - 1)] + lineWidth_ <= space) {
        --c;
        used += colWidths_[size_t(c)] + lineWidth_;
    }
    return std::max(c, fixedCols_);
}

int TDrawGrid::MaxTopRow() const {
    // The lowest top row that still shows the last row (at least the last row itself).
    const int space = viewport()->height() - FixedHeight();
    int r = rowCount_ - 1;
    int used = RowPitch(r);
    while (r > fixedRows_ && used + RowPitch(r - 1) <= space) used += RowPitch(--r);
    return std::max(fixedRows_, r);
}

int TDrawGrid::VisibleColCount() const {
    int space = viewport()->width() - FixedWidth();
    int n = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        space -= colWidths_[size_t(c)] + lineWidth_;
        // A column that shows only in part is not counted, so the result can be 0; callers that
        // page or scroll by it raise it to 1.
        if (space < 0) break;
        ++n;
    }
    return n;
}

int TDrawGrid::VisibleRowCount() const {
    int space = viewport()->height() - FixedHeight();
    int n = 0;
    for (int r = topRow_; r < rowCount_; ++r) {
        space -= RowPitch(r);
        if (space < 0) break;
        ++n;
    }
    return n;
}

void TDrawGrid::SetLeftCol(int col) {
    // The bounds cannot cross, since MaxLeftCol never returns less than fixedCols_.
    col = std::clamp(col, fixedCols_, MaxLeftCol());
    if (col == leftCol_) return;
    leftCol_ = col;
    TopLeftMoved();
}

void TDrawGrid::SetTopRow(int row) {
    row = std::clamp(row, fixedRows_, MaxTopRow());
    if (row == topRow_) return;
    topRow_ = row;
    TopLeftMoved();
}

// Shared end of SetLeftCol and SetTopRow. The callback comes last, when the bars and the editor
// already match the new position.
void TDrawGrid::TopLeftMoved() {
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged();
}

// Scrolls no further than needed: a cell before the view becomes the first one shown, a cell past
// it the last one. A fixed row or column always shows, so that direction is left alone.
void TDrawGrid::MakeVisible(int col, int row) {
    if (row >= fixedRows_) {
        if (row < topRow_) {
            SetTopRow(row);
        } else {
            int fit = std::max(VisibleRowCount(), 1);
            if (row >= topRow_ + fit) {
                // The top row from which the row is the last one that shows.
                const int space = viewport()->height() - FixedHeight();
                int r = row;
                int used = RowPitch(r);
                while (r > fixedRows_ && used + RowPitch(r - 1) <= space) used += RowPitch(--r);
                SetTopRow(r);
            }
        }
    }
    if (col >= fixedCols_) {
        if (col < leftCol_) {
            SetLeftCol(col);
        } else {
            int space = viewport()->width() - FixedWidth();
            int c = col;
            int used = colWidths_[size_t(c)] + lineWidth_;
            int x = 0;
            // The distance from the first scrolled column to the right edge of col; more than the
            // room means col is cut off or out of view.
            for (int k = leftCol_; k <= col && k < ColCount(); ++k) x += colWidths_[size_t(k)] + lineWidth_;
            if (x > space) {
                // Finds the leftmost start that still shows col whole. With room 200, columns of
                // 65 with their line, and col 4, three columns fit and the view starts at column
                // 2.
                while (c > fixedCols_ && used + colWidths_[size_t(c - 1)] + lineWidth_ <= space) {
                    --c;
                    used += colWidths_[size_t(c)] + lineWidth_;
                }
                SetLeftCol(c);
            }
        }
    }
}

void TDrawGrid::UpdateScrollBars() {
    // setRange and setValue send valueChanged. Without this flag the handlers from the constructor
    // would take a half-updated bar for the user's scrolling and move the grid.
    syncingBars_ = true;
    QScrollBar* v = verticalScrollBar();
    int maxTop = MaxTopRow();
    v->setRange(0, maxTop - fixedRows_);
    v->setPageStep(std::max(VisibleRowCount(), 1));
    v->setValue(topRow_ - fixedRows_);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, MaxLeftCol() - fixedCols_);
    h->setPageStep(std::max(VisibleColCount(), 1));
    h->setValue(leftCol_ - fixedCols_);
    syncingBars_ = false;
}

// Gives the left edge in viewport pixels, or -1 for a column that is scrolled away, past the right
// edge or not there. Fixed columns are summed from 0; the others start after them, at leftCol_.
int TDrawGrid::ColumnX(int col) const {
    if (col < 0 || col >= ColCount()) return -1;
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) x += colWidths_[size_t(c)] + lineWidth_;
        return x;
    }
    if (col < leftCol_) return -1;
    x = FixedWidth();
    for (int c = leftCol_; c < col; ++c) {
        x += colWidths_[size_t(c)] + lineWidth_;
        // Stops early, so a far column does not cost a walk over every width before it.
        if (x > viewport()->width()) return -1;
    }
    return x > viewport()->width() ? -1 : x;
}

// The counterpart of ColumnX for rows, with the same -1 for a row out of view.
int TDrawGrid::RowY(int row) const {
    if (row < 0 || row >= rowCount_) return -1;
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) y += RowPitch(r);
        return y;
    }
    if (row < topRow_) return -1;
    y = FixedHeight();
    const int vh = viewport()->height();
    for (int r = topRow_; r < row; ++r) {
        y += RowPitch(r);
        if (y > vh) return -1;
    }
    return y;
}

QRect TDrawGrid::CellRect(int col, int row) const {
    const int x = ColumnX(col);
    const int y = RowY(row);
    // An empty rectangle tells callers that the cell is not on view; PlaceEditor and
    // InvalidateCell test for it. Otherwise the rectangle leaves out the grid lines.
    if (x < 0 || y < 0) return {};
    return QRect(x, y, colWidths_[size_t(col)], RowHeight(row));
}

// A grid line belongs to the cell on its left or above it. Past the last column or row, or at a
// negative coordinate, that index stays -1, and the two are found independently.
void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = -1;
    row = -1;
    int cx = 0;
    for (int c = 0; c < fixedCols_; ++c) {
        int w = colWidths_[size_t(c)] + lineWidth_;
        if (x >= cx && x < cx + w) col = c;
        cx += w;
    }
    // Only points right of the fixed columns are looked up among the scrolled ones, which start
    // there with leftCol_ rather than with the next column number.
    if (col < 0 && x >= cx) {
        for (int c = leftCol_; c < ColCount(); ++c) {
            int w = colWidths_[size_t(c)] + lineWidth_;
            if (x < cx + w) {
                col = c;
                break;
            }
            cx += w;
        }
    }
    if (y < 0) return;
    int ry = 0;
    for (int r = 0; r < fixedRows_; ++r) {
        ry += RowPitch(r);
        if (y < ry) {
            row = r;
            return;
        }
    }
    for (int r = topRow_; r < rowCount_; ++r) {
        ry += RowPitch(r);
        if (y < ry) {
            row = r;
            return;
        }
    }
}

// ---------------------------------------------------------------- editor

bool TDrawGrid::EditorMode() const { return editor_ && editorShown_; }

void TDrawGrid::SetMaxEditLength(int n) {
    // 0 stands for no limit of the grid's own; the editor then gets 32767, the usual limit of a
    // QLineEdit.
    maxEditLength_ = std::max(n, 0);
    if (editor_) editor_->setMaxLength(maxEditLength_ > 0 ? maxEditLength_ : 32767);
}

// Opens the editor on the current cell, or brings an open one back into place. Without goEditing,
// or on a fixed cell, it does nothing, so callers check EditorMode afterwards.
void TDrawGrid::ShowEditor() {
    if (!HasOption(goEditing) || col_ < fixedCols_ || row_ < fixedRows_) return;
    // One line edit is made at first need and used for every cell from then on. It is a child of
    // the viewport, so CellRect can be used for it unchanged, and the grid filters its events.
    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setObjectName(QStringLiteral("InplaceEdit"));
        editor_->setFrame(false);
        editor_->setMaxLength(maxEditLength_ > 0 ? maxEditLength_ : 32767);
        editor_->installEventFilter(this);
        connect(editor_, &QLineEdit::textEdited, this, &TDrawGrid::EditorTextChanged);
        RoutePasteOfMenu(editor_, [this] { Paste(); });
    }
    // The text is fetched only on opening; a call with the editor already open must not overwrite
    // what was typed.
    if (!editorShown_) {
        // While the flag is up EditorTextChanged passes nothing on, so loading a value never
        // counts as an edit.
        settingEditorText_ = true;
        editor_->setText(GetEditText(col_, row_));
        settingEditorText_ = false;
        editorShown_ = true;
        editor_->selectAll();
    }
    PlaceEditor();
    editor_->show();
    // The editor does not pull the focus over from another window.
    if (hasFocus() || isActiveWindow()) editor_->setFocus();
}

void TDrawGrid::HideEditor() {
    if (!editor_ || !editorShown_) return;
    // Cleared first, so that events sent while the line edit hides already find the editor closed.
    // There is no text to save here, as each edit was handed on when it was made.
    editorShown_ = false;
    // Read before hiding, because a hidden widget loses the focus; the grid takes it over only if
    // the editor had it.
    bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus) setFocus();
    InvalidateCell(col_, row_);
}

void TDrawGrid::PlaceEditor() {
    if (!EditorMode()) return;
    QRect r = CellRect(col_, row_);
    if (r.isEmpty()) {
        // A cell scrolled out of view moves the editor out of sight but does not hide it, so the
        // focus, the text and the cursor survive until the cell comes back.
        editor_->setGeometry(-1000, -1000, 10, 10);
    } else {
        editor_->setGeometry(r);
    }
}

void TDrawGrid::EditorTextChanged(const QString& text) {
    // Passes on only what is typed or pasted into an open editor, at every change and not just on
    // closing.
    if (settingEditorText_ || !editorShown_) return;
    SetEditText(col_, row_, text);
}

QString TDrawGrid::GetEditText(int col, int row) { return OnGetEditText ? OnGetEditText(col, row) : QString(); }

void TDrawGrid::SetEditText(int col, int row, const QString& text) {
    if (OnSetEditText) OnSetEditText(col, row, text);
}

// ---------------------------------------------------------------- painting

void TDrawGrid::Invalidate() { viewport()->update(); }

void TDrawGrid::InvalidateCell(int col, int row) {
    QRect r = CellRect(col, row);
    // One pixel more on each side takes in the edges next to the cell.
    if (!r.isEmpty()) viewport()->update(r.adjusted(-1, -1, 1, 1));
}

void TDrawGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, unsigned state) {
    if (OnDrawCell) OnDrawCell(painter, col, row, rect, state);
}

// Gathers the rows and columns to paint with their positions, fills the space beyond them, then
// goes cell by cell: grid lines, background, content through DrawCell, and the focus frame on top.
void TDrawGrid::PaintCells(QPainter& p, const QRect& area) {
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor base = pal.color(QPalette::Base);
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor lineColour(192, 192, 192);
    const QColor fixedLine(128, 128, 128);
    const int vw = viewport()->width();
    const int vh = viewport()->height();

    // Rows that meet the area: the fixed ones, then the scrolled ones from topRow_.
    std::vector<std::pair<int, int>> rows;  // (row, y)
    int y0 = 0;
    for (int r = 0; r < fixedRows_; ++r) {
        rows.emplace_back(r, y0);
        y0 += RowPitch(r);
    }
    for (int r = topRow_; r < rowCount_; ++r) {
        if (y0 > area.bottom() || y0 > vh) break;
        // Rows above the area are left out, yet y0 still grows by their height, so the ones after
        // them land in the right place.
        if (y0 + RowPitch(r) > area.top()) rows.emplace_back(r, y0);
        y0 += RowPitch(r);
    }
    std::vector<std::pair<int, int>> cols;  // (col, x)
    {
        int x = 0;
        for (int c = 0; c < fixedCols_; ++c) {
            cols.emplace_back(c, x);
            x += colWidths_[size_t(c)] + lineWidth_;
        }
        for (int c = leftCol_; c < ColCount() && x <= std::min(area.right(), vw); ++c) {
            cols.emplace_back(c, x);
            x += colWidths_[size_t(c)] + lineWidth_;
        }
        // The lower edge of the last gathered row; if none was gathered, filling starts at the
        // top.
        int y = rows.empty() ? 0 : rows.back().second + RowPitch(rows.back().first);
        // Space right of the last column and below the last row keeps the base colour.
        if (x < area.right() + 1) p.fillRect(QRect(x, area.top(), area.right() + 1 - x, area.height()), base);
        if (y < area.bottom() + 1) p.fillRect(QRect(area.left(), y, area.width(), area.bottom() + 1 - y), base);
    }
    // While the editor has the focus the grid itself has not, but to the user it is still the
    // focused control.
    const bool focused = hasFocus() || (editor_ && editor_->hasFocus());
    for (auto [r, y] : rows) {
        for (auto [c, x] : cols) {
            const int pitch = RowPitch(r);
            QRect cell(x, y, colWidths_[size_t(c)], pitch - lineWidth_);
            // Tested with its lines included, since an area may touch only a line of the cell.
            QRect full(x, y, cell.width() + lineWidth_, pitch);
            if (!full.intersects(area)) continue;
            bool fixed = c < fixedCols_ || r < fixedRows_;
            unsigned state = 0;
            if (fixed) state |= gdFixed;
            bool current = c == col_ && r == row_;
            // With goRowSelect only the row decides, so the whole row lights up whatever columns
            // selection_ spans.
            bool inSelection = !fixed && (HasOption(goRowSelect) ? (r >= selection_.Top && r <= selection_.Bottom)
                                                                  : selection_.Contains(c, r));
            // In a focused grid the current cell is left out of the highlight unless
            // goDrawFocusSelected is set; it gets the dotted frame further down instead.
            if (inSelection && (!current || HasOption(goDrawFocusSelected) || !focused)) state |= gdSelected;
            if (current && focused) state |= gdFocused;
            if (lineWidth_ > 0) {
                bool vert = fixed ? HasOption(goFixedVertLine) : HasOption(goVertLine);
                bool horz = fixed ? HasOption(goFixedHorzLine) : HasOption(goHorzLine);
                const QColor& lc = fixed ? fixedLine : lineColour;
                // A line that is switched off still has its width, so the strip is painted in the
                // base colour. The vertical strip runs the full pitch and so covers the corner as
                // well.
                p.fillRect(QRect(cell.right() + 1, y, lineWidth_, pitch), vert ? lc : base);
                p.fillRect(QRect(x, cell.bottom() + 1, cell.width(), lineWidth_), horz ? lc : base);
            }
            // The editor covers this cell. The lines around it lie outside the editor and have
            // been drawn by now.
            if (current && EditorMode()) continue;
            // With DefaultDrawing off the background is left to DrawCell.
            if (DefaultDrawing) p.fillRect(cell, fixed ? face : ((state & gdSelected) ? highlight : base));
            p.save();
            // Long text cannot run into the next cell; restore also undoes any pen, brush or font
            // that DrawCell sets.
            p.setClipRect(cell);
            p.setPen(Qt::black);
            DrawCell(p, c, r, cell, state);
            p.restore();
            if ((state & gdFocused) && !(state & gdSelected)) {
                p.save();
                QPen pen(Qt::black, 1, Qt::DotLine);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                // One less each way, because drawRect with a pen one pixel wide reaches one pixel
                // past its rectangle.
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.restore();
            }
        }
    }
}

// Draws one cell's content at any place and on any painter. It fills no background and shows
// neither selection nor focus; only gdFixed is passed on.
void TDrawGrid::DrawCellInto(QPainter& p, int col, int row, const QRect& rect) {
    p.save();
    p.setFont(font());
    p.setClipRect(rect);
    p.setPen(Qt::black);
    DrawCell(p, col, row, rect, col < fixedCols_ || row < fixedRows_ ? unsigned(gdFixed) : 0u);
    p.restore();
}

void TDrawGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.setFont(font());
    PaintCells(p, e->rect());
}

void TDrawGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A larger viewport fits more rows, which lowers the last allowed top row; pulling topRow_
    // back fills the room instead of leaving it blank. OnTopLeftChanged is not called for this.
    if (topRow_ > MaxTopRow()) topRow_ = MaxTopRow();
    if (leftCol_ > MaxLeftCol()) leftCol_ = MaxLeftCol();
    UpdateScrollBars();
    PlaceEditor();
}

void TDrawGrid::scrollContentsBy(int, int) {
    // The scroll bars move the top row and left column (their valueChanged handlers); the grid
    // repaints whole rather than shifting pixels.
}

void TDrawGrid::Beep() {
    ++beeps_;
    QApplication::beep();
}

// ---------------------------------------------------------------- keys

bool TDrawGrid::FilterChar(QChar& c) {
    // The callback may swap the character for another or set it to null, which swallows the key.
    if (OnKeyPress) OnKeyPress(c);
    return !c.isNull();
}

void TDrawGrid::MoveBy(int dcol, int drow, bool extend) {
    // Clamping lets a page step near the end land on the last row instead of being refused by
    // FocusCell.
    int col = std::clamp(col_ + dcol, fixedCols_, ColCount() - 1);
    int row = std::clamp(row_ + drow, fixedRows_, rowCount_ - 1);
    if (extend && HasOption(goRangeSelect)) {
        // The current cell stays; the selection stretches from the anchor.
        int ac = anchorCol_, ar = anchorRow_;
        // The edge that moves is the one opposite the anchor. With anchor 3 and columns 3 to 5
        // selected, a step of -1 gives 4; with columns 1 to 3 it starts from 1 and gives 0, if
        // that column is not fixed.
        int ec = (selection_.Left == ac ? selection_.Right : selection_.Left) + dcol;
        int er = (selection_.Top == ar ? selection_.Bottom : selection_.Top) + drow;
        ec = std::clamp(ec, fixedCols_, ColCount() - 1);
        er = std::clamp(er, fixedRows_, rowCount_ - 1);
        SetSelection({ac, ar, ec, er});
        // Follows the moving corner, since the current cell may be far out of view by then.
        MakeVisible(ec, er);
        return;
    }
    FocusCell(col, row);
}

// Gives the character a key stands for, or null for keys that type nothing. The named keys come
// before the test of modifiers, so Ctrl with Return still gives '\r' while Ctrl with a letter
// gives null.
static QChar KeyChar(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar('\r');
        case Qt::Key_Escape: return QChar('\x1b');
        case Qt::Key_Backspace: return QChar('\b');
        case Qt::Key_Tab: return QChar('\t');
        default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    QString t = e->text();
    if (t.size() == 1 && t[0].isPrint()) return t[0];
    return {};
}

void TDrawGrid::Paste() {
    const QClipboard* clip = QGuiApplication::clipboard();
    const QMimeData* data = clip ? clip->mimeData() : nullptr;
    if (!data || !data->hasText() || data->text().isEmpty()) {
        // A picture or nothing: no cell takes it.
        Beep();
        return;
    }
    PasteText(data->text());
}

// The common way in for the clipboard and for text dropped on the editor. OnPaste comes first and
// may change the text or take the paste over; only what is left goes through the checks and into
// the current cell.
void TDrawGrid::PasteText(const QString& pasted) {
    bool handled = false;
    QString text = pasted;
    if (OnPaste) OnPaste(text, handled);
    if (handled) return;
    if (!OneValuePaste(text) || !HasOption(goEditing)) {
        Beep();
        return;
    }
    // Decides what the paste replaces: in an editor already open the text goes in at the cursor
    // over any selection, otherwise it replaces the whole value.
    const bool wasOpen = EditorMode();
    if (!wasOpen) ShowEditor();
    if (!EditorMode()) {
        Beep();
        return;
    }
    // Characters that remain beside the pasted ones: of 10 with 4 selected, 6 stay, so with a
    // limit of 10 a paste of 5 is refused.
    const int kept = wasOpen ? int(editor_->text().size() - editor_->selectedText().size()) : 0;
    if (kept + text.size() > editor_->maxLength()) {
        // Cut to fit, the value would change without a word.
        Beep();
        return;
    }
    if (wasOpen) editor_->insert(text);
    else editor_->setText(text);
    // setText does not send textEdited, so the new value is handed on here.
    EditorTextChanged(editor_->text());
}

void TDrawGrid::Copy() {
    const QString text = OnCopy ? OnCopy() : QString();
    QClipboard* clip = QGuiApplication::clipboard();
    // Nothing to copy leaves the clipboard as it was.
    if (text.isEmpty() || !clip) {
        Beep();
        return;
    }
    clip->setText(text);
}

// Handles a key for both the grid and its editor; true means it is used up. On false the line edit
// treats it as ordinary typing when fromEditor is set, otherwise the base class gets it. OnKeyDown
// sees every key first, ahead of paste, copy and movement.
bool TDrawGrid::HandleKey(QKeyEvent* e, bool fromEditor) {
    bool handled = false;
    if (OnKeyDown) OnKeyDown(e, handled);
    if (handled) return true;
    if (e->matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    // With text selected in the editor, copying is left to the line edit, which copies that
    // selection.
    if (e->matches(QKeySequence::Copy) && OnCopy && !(fromEditor && editor_->hasSelectedText())) {
        Copy();
        return true;
    }
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    QChar c = KeyChar(e);
    switch (e->key()) {
        case Qt::Key_Up: MoveBy(0, -1, shift); return true;
        case Qt::Key_Down: MoveBy(0, 1, shift); return true;
        case Qt::Key_PageUp: MoveBy(0, -std::max(VisibleRowCount(), 1), shift); return true;
        case Qt::Key_PageDown: MoveBy(0, std::max(VisibleRowCount(), 1), shift); return true;
        case Qt::Key_Left:
            // Inside the text the arrow moves the cursor; only at its start, or with Ctrl, does it
            // go to the next cell. The right arrow does the same at the end of the text.
            if (fromEditor && editor_->cursorPosition() > 0 && !ctrl) return false;
            MoveBy(-1, 0, shift);
            return true;
        case Qt::Key_Right:
            if (fromEditor && editor_->cursorPosition() < editor_->text().size() && !ctrl) return false;
            MoveBy(1, 0, shift);
            return true;
        case Qt::Key_Home:
            if (fromEditor && !ctrl) return false;
            // Home goes to the first scrollable column of the row, with Ctrl to the first
            // scrollable row as well; End mirrors this at the other end.
            FocusCell(fixedCols_, ctrl ? fixedRows_ : row_);
            return true;
        case Qt::Key_End:
            if (fromEditor && !ctrl) return false;
            FocusCell(ColCount() - 1, ctrl ? rowCount_ - 1 : row_);
            return true;
        case Qt::Key_F2:
            ShowEditor();
            // ShowEditor selects the whole text; without the selection the next character adds to
            // the value and does not replace it.
            if (editor_) editor_->deselect();
            return true;
        default: break;
    }
    if (c.isNull()) return false;
    // A character that OnKeyPress swallowed counts as used, so it reaches neither the editor nor
    // the window.
    if (!FilterChar(c)) return true;
    // Without goTabs the key is passed back. With it, Tab goes on from the last column to the
    // first scrollable one of the next row, and in the very last cell it is used up without a
    // move.
    if (c == QChar('\t')) {
        if (!HasOption(goTabs)) return false;
        if (shift) {
            if (col_ > fixedCols_) FocusCell(col_ - 1, row_);
            else if (row_ > fixedRows_) FocusCell(ColCount() - 1, row_ - 1);
        } else if (col_ < ColCount() - 1) {
            FocusCell(col_ + 1, row_);
        } else if (row_ < rowCount_ - 1) {
            FocusCell(fixedCols_, row_ + 1);
        }
        return true;
    }
    if (c == QChar('\x1b')) {
        if (EditorMode() && !HasOption(goAlwaysShowEditor)) HideEditor();
        return true;
    }
    if (c == QChar('\r')) {
        if (HasOption(goEditing)) {
            // Return closes an open editor and opens a closed one; with goAlwaysShowEditor it
            // never closes it.
            if (EditorMode() && !HasOption(goAlwaysShowEditor)) HideEditor();
            else if (!EditorMode()) ShowEditor();
        }
        return true;
    }
    if (fromEditor) {
        // The editor takes the character; a key whose text was changed by OnKeyPress is typed
        // as changed.
        if (c != KeyChar(e) && c != QChar('\b')) {
            editor_->insert(QString(c));
            EditorTextChanged(editor_->text());
            return true;
        }
        return false;
    }
    // On the grid itself Backspace opens the editor and takes off the last character only.
    // end(false) has to come first, as it drops the selection that ShowEditor made, which
    // backspace would delete whole.
    if (c == QChar('\b')) {
        if (HasOption(goEditing)) {
            ShowEditor();
            if (editor_ && EditorMode()) {
                editor_->end(false);
                editor_->backspace();
                EditorTextChanged(editor_->text());
            }
        }
        return true;
    }
    // A character typed on the grid opens the editor with that character in place of the text.
    if (HasOption(goEditing)) {
        ShowEditor();
        if (EditorMode()) {
            if (editor_->maxLength() > 0) {
                editor_->setText(QString(c));
                // Stored by hand, as setText sends no textEdited.
                EditorTextChanged(editor_->text());
            }
        }
    }
    return true;
}

void TDrawGrid::keyPressEvent(QKeyEvent* e) {
    // While the editor is open the keys are its own, even when the grid still has the focus. A key
    // the editor leaves comes back here through its parents: it goes on to the window (menus,
    // shortcuts, the dialog's keys), never back into the editor.
    if (EditorMode()) {
        // The forwarded key has come back up from the editor. Ignoring it lets it travel on to the
        // grid's parents instead of round in a circle.
        if (forwardingKey_) {
            e->ignore();
            return;
        }
        // The editor is where the user types now: the next keys go to it straight away.
        if (hasFocus()) editor_->setFocus();
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
        forwardingKey_ = true;
        QApplication::sendEvent(editor_, &copy);
        forwardingKey_ = false;
        // The original event takes over the editor's answer, so a key it left alone is still
        // offered to the window.
        e->setAccepted(copy.isAccepted());
        return;
    }
    if (!HandleKey(e, false)) QAbstractScrollArea::keyPressEvent(e);
}

bool TDrawGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == editor_) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (HandleKey(k, true)) return true;
            // Alt with a letter is meant for the window (its menus and buttons take it as a
            // shortcut first); it is never typed into the cell.
            const Qt::KeyboardModifiers m = k->modifiers();
            // Alt together with Ctrl is let through, because AltGr can arrive as that pair and
            // types characters on many keyboards.
            if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() && k->text()[0].isPrint())
                return true;
            return false;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData() && d->mimeData()->hasText()) {
                // A drop passes the same checks as a paste, so OnPaste and the length limit apply
                // to it too.
                PasteText(d->mimeData()->text());
                d->acceptProposedAction();
                return true;
            }
        }
        // The highlight and the focus frame depend on the editor's focus as well, as PaintCells
        // shows.
        if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn) Invalidate();
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

// ---------------------------------------------------------------- mouse

int TDrawGrid::SizingColumnAt(int x, int y) const {
    // Borders can be dragged only in the fixed rows at the top, so a grid without fixed rows has
    // none to drag.
    if (!HasOption(goColSizing) || y >= FixedHeight() || fixedRows_ == 0) return -1;
    int col, row;
    MouseToCell(x, y, col, row);
    // A point just right of a border already lies in the next column, so the one before is tried
    // first. With column 0 ending at 64, x = 66 is in column 1 but sizes column 0.
    for (int c : {col - 1, col}) {
        if (c < 0 || c >= ColCount()) continue;
        int left = ColumnX(c);
        if (left < 0) continue;
        int right = left + colWidths_[size_t(c)];
        if (std::abs(x - right) <= SizingMargin) return c;
    }
    return -1;
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
    setFocus();
    int x = int(e->position().x()), y = int(e->position().y());
    pressedOnCurrent_ = false;
    if (e->button() == Qt::LeftButton) {
        int sc = SizingColumnAt(x, y);
        if (sc >= 0) {
            sizingCol_ = sc;
            // Start position and width are kept, so each later move works from them and rounding
            // or clamping does not add up.
            sizingStartX_ = x;
            sizingStartWidth_ = colWidths_[size_t(sc)];
        } else {
            int col, row;
            MouseToCell(x, y, col, row);
            if (col >= fixedCols_ && row >= fixedRows_) {
                // Noted before FocusCell moves the current cell. A first click therefore only
                // selects the cell, and a click on a cell already current can open the editor on
                // release.
                pressedOnCurrent_ = col == col_ && row == row_;
                if ((e->modifiers() & Qt::ShiftModifier) && HasOption(goRangeSelect)) {
                    SetSelection({anchorCol_, anchorRow_, col, row});
                } else if (FocusCell(col, row)) {
                    selecting_ = HasOption(goRangeSelect);
                }
            }
        }
    }
    if (OnMouseDown) OnMouseDown(e->button(), e->modifiers(), x, y);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    int x = int(e->position().x()), y = int(e->position().y());
    if (sizingCol_ >= 0) {
        // With a start width of 64 and a press at x = 64, moving to 80 gives 80; moving far left
        // stops at 4.
        SetColWidth(sizingCol_, std::max(MinimumSizedWidth, sizingStartWidth_ + x - sizingStartX_));
    } else if (selecting_ && (e->buttons() & Qt::LeftButton)) {
        int col, row;
        MouseToCell(x, y, col, row);
        // Over fixed cells or outside the grid the selection keeps its last extent.
        if (col >= fixedCols_ && row >= fixedRows_) {
            SetSelection({anchorCol_, anchorRow_, col, row});
            MakeVisible(col, row);
        }
    } else if (!e->buttons()) {
        viewport()->setCursor(SizingColumnAt(x, y) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
    if (OnMouseMove) OnMouseMove(e->modifiers(), x, y);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e) {
    int x = int(e->position().x()), y = int(e->position().y());
    if (sizingCol_ >= 0) {
        int c = sizingCol_;
        // Reset before the callback, so the grid is no longer sizing when OnColumnResized runs.
        sizingCol_ = -1;
        if (OnColumnResized) OnColumnResized(c);
    }
    selecting_ = false;
    if (e->button() == Qt::LeftButton && pressedOnCurrent_ && HasOption(goEditing) && !EditorMode()) {
        int col, row;
        MouseToCell(x, y, col, row);
        // The release must be in the same cell as the press; dragging away opens no editor.
        if (col == col_ && row == row_) {
            ShowEditor();
            if (editor_) editor_->deselect();
        }
    }
    pressedOnCurrent_ = false;
    if (OnMouseUp) OnMouseUp(e->button(), e->modifiers(), x, y);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends a double click in place of the second press, so the press handling is run here by
    // hand.
    mousePressEvent(e);
    if (OnDblClick) OnDblClick();
}

void TDrawGrid::wheelEvent(QWheelEvent* e) {
    // A usual wheel notch is 120, which gives three rows; turns of less than 40 come to 0 and do
    // not scroll. Turning up is positive and lowers the top row.
    int steps = e->angleDelta().y() / 40;
    if (steps != 0) SetTopRow(topRow_ - steps);
    e->accept();
}

void TDrawGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    if (HasOption(goAlwaysShowEditor) && HasOption(goEditing)) ShowEditor();
    InvalidateCell(col_, row_);
}

void TDrawGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    InvalidateCell(col_, row_);
}

// ---------------------------------------------------------------- string grid

TStringGrid::TStringGrid(QWidget* parent) : TDrawGrid(parent) {}

QString TStringGrid::Cells(int col, int row) const {
    // Only cells with text are stored; an absent one reads as empty, so the grid's size costs no
    // memory here.
    auto it = cells_.find({col, row});
    return it == cells_.end() ? QString() : it->second;
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    // Setting an empty text removes the entry, which keeps the map to cells that hold something.
    if (text.isEmpty()) cells_.erase({col, row});
    else cells_[{col, row}] = text;
    InvalidateCell(col, row);
}

void TStringGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, unsigned state) {
    // A callback for drawing replaces the text output completely; the cell's own text is then
    // drawn only if the callback does it.
    if (!OnDrawCell) {
        painter.setPen((state & gdSelected) ? palette().color(QPalette::HighlightedText) : Qt::black);
        painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, Cells(col, row));
    } else {
        TDrawGrid::DrawCell(painter, col, row, rect, state);
    }
}

QString TStringGrid::GetEditText(int col, int row) {
    return OnGetEditText ? OnGetEditText(col, row) : Cells(col, row);
}

void TStringGrid::SetEditText(int col, int row, const QString& text) {
    // Stored before the callback runs, so OnSetEditText already finds the new text in Cells.
    SetCells(col, row, text);
    TDrawGrid::SetEditText(col, row, text);
}

int WidenColumnsToTexts(TDrawGrid& grid, const std::vector<int>& least, int margin,
                        const std::function<QString(int col, int row)>& text) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        // Columns beyond the end of least start from the grid's default width.
        int width = col < int(least.size()) ? least[size_t(col)] : grid.DefaultColWidth();
        for (int row = 0; row < grid.RowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(text(col, row)) + margin);
        // The width is set exactly, so a column wider than its texts and its least width becomes
        // narrower. A least of 64 with a longest text of 80 and margin 6 gives 86.
        if (grid.ColWidth(col) != width) grid.SetColWidth(col, width);
        // Grid lines are included, so the total is the room the columns take side by side.
        total += width + grid.GridLineWidth();
    }
    return total;
}

void WidenColumnToText(TDrawGrid& grid, int col, const QString& text, int margin) {
    const int width = QFontMetrics(grid.font()).horizontalAdvance(text) + margin;
    // Only ever widens the column, so calls for one text after another end at the widest.
    if (grid.ColWidth(col) < width) grid.SetColWidth(col, width);
}

}  // namespace widgets
