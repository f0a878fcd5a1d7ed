/*
 * Shows the items of a tmylist as an editable table, one item per row or, when horizontal, one per
 * column, with drawing, fetching, storing and checking of cell texts left to callbacks and
 * signals. The model holds nothing but the number of rows and columns, and the delegate turns its
 * indexes into grid coordinates before calling back. Typing stores the text at once but leaves it
 * pending, with accepted false, in editrow, editcol and pendingtext. Cursor keys, Enter, clicks,
 * row moves and block pastes settle a pending edit through ApplyEdit before they go on, and a
 * refusal keeps the cursor where it is. Code that changes the list must call UpdateRows
 * afterwards, which brings the model, the current cell and an open editor back in step with it.
 */
#include "common/widgets/listgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "common/messages/messages.h"
#include "common/records/pastedcells.h"
#include "platform/codec/codec.h"
#include "platform/widgets/editorpaste.h"

namespace common {

// The cells below the header row. Model row m is grid row m + 1: the header row is the
// horizontal header, so that it stays in place when the items scroll. Horizontal, there is no
// header row and model row m is grid row m.
class ListGridModel : public QAbstractTableModel {
public:
    explicit ListGridModel(TListGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }
    // Nothing comes from the model: cells are painted through OnDrawCell and editors are filled
    // through EditorText, so a changed text needs a repaint of the viewport, not a dataChanged.
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Fixed cells can be neither current nor edited; the view's cursor passes them by.
        if (!index.isValid() || index.column() < grid_->FixedCols()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    void SetRows(int n) { Resize(rows_, std::max(n, 0), true); }
    int Cols() const { return cols_; }
    // At least one column stays, so that the upper bound ColCount() - 1 in SetFixedCols is not
    // below its lower bound 0, which std::clamp requires.
    void SetCols(int n) { Resize(cols_, std::max(n, 1), false); }

private:
    // Rows or columns added or taken at the end, so that the view keeps its current cell.
    void Resize(int& current, int n, bool rows)
    {
        // The first and last index passed on are inclusive: going from 3 to 5 inserts 3 to 4,
        // going from 5 to 3 removes 3 to 4, and an equal count tells the view nothing.
        if (n > current) {
            rows ? beginInsertRows({}, current, n - 1) : beginInsertColumns({}, current, n - 1);
            // current is rows_ or cols_ itself, and it must change between the begin and end
            // calls, because the view reads the counts again when the end call reports to it.
            current = n;
            rows ? endInsertRows() : endInsertColumns();
        } else if (n < current) {
            rows ? beginRemoveRows({}, n, current - 1) : beginRemoveColumns({}, n, current - 1);
            current = n;
            rows ? endRemoveRows() : endRemoveColumns();
        }
    }

    TListGrid* grid_;
    int rows_ = 0;
    int cols_ = 2;
};

namespace {

// Draws a raised cell and leaves the pen in the button text colour, which OnDrawCell then finds
// set when it writes the text.
void FillFixedCell(QPainter& p, const QRect& r, const QPalette& pal)
{
    p.fillRect(r, pal.button());
    p.setPen(pal.light().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.dark().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(pal.buttonText().color());
}

// The header row: painted by the dialog like any fixed cell.
class ListGridHeader : public QHeaderView {
public:
    explicit ListGridHeader(TListGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid()) return;
        painter->save();
        FillFixedCell(*painter, rect, palette());
        painter->setFont(grid_->font());
        // The header stands for grid row 0, so the callback gets the same arguments as for a fixed
        // cell and needs no case of its own for it.
        if (grid_->OnDrawCell) grid_->OnDrawCell(*painter, logicalIndex, 0, rect, true, false);
        painter->restore();
    }

private:
    TListGrid* grid_;
};

}  // namespace

// Joins the view to the grid's callbacks: it paints the cells and makes the line edit for the
// current one. Since each change of the text is stored as it is typed, closing an editor has
// nothing left to write back.
class ListGridDelegate : public QStyledItemDelegate {
public:
    explicit ListGridDelegate(TListGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Model rows do not count the header row: with one header row, model row 0 is grid row 1,
        // the number the callbacks know.
        const int col = index.column(), row = index.row() + grid_->FixedRows();
        const bool fixed = col < grid_->FixedCols();
        const bool selected = !fixed && (option.state & QStyle::State_Selected);
        const QPalette& pal = option.palette;
        painter->save();
        if (fixed) {
            // Fixed cells cannot be current; they still read as clearly as the header.
            FillFixedCell(*painter, option.rect, grid_->palette());
        } else if (selected) {
            painter->fillRect(option.rect, pal.highlight());
            painter->setPen(pal.highlightedText().color());
        } else {
            painter->fillRect(option.rect, pal.base());
            painter->setPen(pal.text().color());
        }
        // Background and pen are set before the call, and the save and restore around it keep what
        // the callback changes on the painter from reaching the next cell.
        if (grid_->OnDrawCell) grid_->OnDrawCell(*painter, col, row, option.rect, fixed, selected);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("InplaceEdit"));
        e->setFrame(false);
        const int col = index.column(), row = index.row() + grid_->FixedRows();
        TListGrid* grid = grid_;
        // The cell is captured by value, so a change is stored in the cell the editor was opened
        // on. textEdited does not fire for setText, which is why filling an editor does not count
        // as an edit.
        connect(e, &QLineEdit::textEdited, grid,
                [grid, col, row](const QString& t) { grid->EditorTextEdited(col, row, codec::FromQString(t)); });
        grid_->EditorCreated(e);
        return e;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class deletes the editor later, from the event loop, so the grid has to let go
        // of its pointer now; otherwise ShowEditor would take the closed editor for an open one.
        grid_->EditorDestroyed(static_cast<QLineEdit*>(editor));
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = static_cast<QLineEdit*>(editor);
        // EditorText rather than GetEditText, because the latter would end a pending edit merely
        // by reading the cell.
        e->setText(codec::ToQString(grid_->EditorText(index.column(), index.row() + grid_->FixedRows())));
        e->selectAll();
    }

    // Every change of the editor's text has been stored already.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The editor stays open when the focus leaves it, as a grid's in-place editor does.
        if (event->type() == QEvent::FocusOut) return false;
        // True eats the key, false lets the line edit have it. Key presses do not reach the base
        // class, whose own handling of Enter, Tab and Escape would commit and close the editor.
        if (event->type() == QEvent::KeyPress) return grid_->EditorKey(static_cast<QKeyEvent*>(event));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TListGrid* grid_;
};

TListGrid::TListGrid(QWidget* parent) : QTableView(parent)
{
    model_ = new ListGridModel(this);
    delegate_ = new ListGridDelegate(this);
    setHorizontalHeader(new ListGridHeader(this));
    setModel(model_);
    setItemDelegate(delegate_);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->hide();
    // Room for a line of text with 8 pixels around it, but no less than 20: a font 10 pixels high
    // gives 20, one of 16 gives 24.
    const int rowheight = std::max(fontMetrics().height() + 8, 20);
    verticalHeader()->setDefaultSectionSize(rowheight);
    verticalHeader()->setMinimumSectionSize(rowheight);
    horizontalHeader()->setFixedHeight(rowheight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    SetEditTriggersFor(false);
    // The grid is entered when the focus comes to it or its editor from elsewhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(now) && !inside(old)) DoEnter();
    });
}

TListGrid::~TListGrid() = default;

int TListGrid::RowCount() const { return model_->rowCount({}) + FixedRows(); }
int TListGrid::ColCount() const { return model_->columnCount({}); }
void TListGrid::SetColCount(int n) { model_->SetCols(n); }

void TListGrid::SetRowCount(int n)
{
    // Upright, the rows are the items of the list and UpdateRows sets them, so a count from
    // outside is ignored.
    if (horizontal_) model_->SetRows(n);
}

void TListGrid::SetHorizontal(bool on)
{
    if (on == horizontal_) return;
    // The editor and the current cell go before the flag changes, since the same index means
    // another grid cell once FixedRows() and the direction of the items differ. UpdateRows then
    // picks a new current cell.
    HideEditor();
    setCurrentIndex({});
    horizontal_ = on;
    // The header column holds the labels of the cells; the items follow it.
    horizontalHeader()->setVisible(!on);
    if (on) {
        fixedcols_ = 1;
        model_->SetRows(2);
    }
    UpdateRows();
}

void TListGrid::SetFixedCols(int n)
{
    // Horizontal, column 0 is the header and the only fixed column.
    fixedcols_ = horizontal_ ? 1 : std::clamp(n, 0, ColCount() - 1);
    viewport()->update();
}

void TListGrid::SetColWidth(int col, int width) { setColumnWidth(col, width); }

int TListGrid::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + FixedRows() : -1;
}

int TListGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

QRect TListGrid::CellRect(int col, int row) const
{
    // The rectangle of a header cell is in the coordinates of the header, that of the other cells
    // in those of the viewport below it.
    if (row == 0 && !horizontal_) {
        const QHeaderView* h = horizontalHeader();
        return QRect(h->sectionViewportPosition(col), 0, h->sectionSize(col), h->height());
    }
    return visualRect(model_->index(row - FixedRows(), col));
}

// Moves the cursor without settling a pending edit or asking OnSelectCell; UpdateRows uses it when
// the list has changed and the old cell may be gone. A cell outside the model is ignored.
void TListGrid::SetCurrentDirect(int col, int row)
{
    const QModelIndex i = model_->index(row - FixedRows(), col);
    if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

// Moves the cursor only if SelectCell agrees, and tells whether the cell is current afterwards.
// For the cell that is current already it returns true at once, leaving a pending edit pending and
// calling nothing.
bool TListGrid::FocusCell(int col, int row)
{
    if (col < fixedcols_ || col >= ColCount() || row < FixedRows() || row >= RowCount()) return false;
    if (col == Col() && row == Row()) return true;
    if (!SelectCell(col, row)) return false;
    SetCurrentDirect(col, row);
    return true;
}

void TListGrid::SetEditTriggersFor(bool always)
{
    EditTriggers t = AnyKeyPressed | EditKeyPressed | DoubleClicked | SelectedClicked;
    // With CurrentChanged the view opens an editor on whichever editable cell the cursor reaches.
    if (always) t |= CurrentChanged;
    setEditTriggers(t);
}

void TListGrid::SetAlwaysShowEditor(bool on)
{
    // Switching it off changes the triggers alone; an editor that is open stays open until
    // HideEditor.
    alwaysshoweditor_ = on;
    SetEditTriggersFor(on);
    if (on) ShowEditor();
}

void TListGrid::ShowEditor()
{
    const QModelIndex i = currentIndex();
    // The view may still open nothing, so callers that need the editor test editor_ afterwards.
    if (!editor_ && i.isValid() && (model_->flags(i) & Qt::ItemIsEditable)) edit(i);
}

void TListGrid::HideEditor()
{
    // Closing ends in the delegate's destroyEditor, which clears editor_. It does not touch
    // accepted, so a pending edit outlives its editor, and NoHint keeps the cursor in its cell.
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::NoHint);
}

void TListGrid::EditorCreated(QLineEdit* editor)
{
    editor_ = editor;
    connect(editor, &QObject::destroyed, this, [this, editor] {
        // An old editor may be deleted after a new one has opened; the comparison keeps its late
        // signal from clearing the pointer to the new one.
        if (editor_ == editor) editor_ = nullptr;
    });
}

void TListGrid::EditorDestroyed(QLineEdit* editor)
{
    if (editor_ == editor) editor_ = nullptr;
}

// ------------------------------------------------------------------ the list

void TListGrid::SetList(tmylist* list)
{
    list_ = list;
    UpdateRows();
    // What was pending belonged to the former list, so it is dropped without going through
    // EndEdit.
    accepted = true;
    editrow = -1;
    editcol = -1;
}

void TListGrid::UpdateRows()
{
    int items = 0;
    if (list_) {
        // An empty list gets a new item, so that there is a row to type in.
        if (list_->Count() == 0) list_->AddNewItem();
        items = list_->Count();
    }
    // Positions count the header as well, so 3 items make 4. The signal goes out before the model
    // is resized: a handler still sees the old counts in the grid.
    if (items + 1 != PosCount()) emit onrowschanged(this);
    if (horizontal_) {
        model_->SetCols(items + 1);
        if (items > 0 && RowCount() > 0) {
            if (!currentIndex().isValid())
                SetCurrentDirect(1, 0);
            else if (Col() > items)
                SetCurrentDirect(items, Row());
        }
    } else {
        model_->SetRows(items);
        if (items > 0) {
            // The cursor follows a shrinking list: on row 5 with 3 items left it goes to row 3 and
            // keeps its column.
            if (!currentIndex().isValid())
                SetCurrentDirect(std::min(fixedcols_, ColCount() - 1), 1);
            else if (Row() > items)
                SetCurrentDirect(Col(), items);
        }
    }
    // An open editor shows the item that is now in its row.
    if (editor_ && accepted && currentIndex().isValid()) {
        // A pending text is left alone by the test on accepted, as it still has to be checked.
        editor_->setText(codec::ToQString(GetEditText(Col(), Row())));
        editor_->selectAll();
    }
    emit onupdategrid(this);
    viewport()->update();
}

void TListGrid::InsertRow(int row)
{
    // Rows count from 1, so row 3 is item 2 of the list. A pending edit blocks the insertion
    // without a beep.
    if (!accepted || !list_ || row < 1 || row > list_->Count()) return;
    if (list_->IsValidItem(row - 1)) {
        // Sent before the item is inserted, whereas KeyDownStep and Paste send it after they have
        // appended one.
        emit oninsertregel(this);
        list_->InsertNewItem(row - 1);
        UpdateRows();
    } else {
        Beep();
    }
}

void TListGrid::DeleteRow(int row)
{
    if (!list_ || row < 1 || row > list_->Count()) return;
    // The pending edit is given up first, so that the FocusCell at the end does not have it
    // checked against a row that no longer exists.
    accepted = true;
    HideEditor();
    emit onverwijderregel(this);
    if (list_->Count() == 1) {
        list_->Delete(0);
        list_->AddNewItem();
    } else {
        list_->Delete(row - 1);
        // PosCount() still has the old count here, as UpdateRows has not run yet. With 4 items it
        // is 5, so deleting row 4 puts the cursor on row 3, while deleting row 2 leaves it on row
        // 2, now the next item.
        if (row == PosCount() - 1) --row;
    }
    UpdateRows();
    if (horizontal_)
        FocusCell(row, std::max(Row(), 0));
    else
        FocusCell(std::max(Col(), fixedcols_), row);
}

// ------------------------------------------------------------------ editing

void TListGrid::EndEdit(int col, int row, const std::string& text) { emit onendedit(this, col, row, text); }

// Settles a pending edit by handing it to EndEdit. Callers must look at accepted afterwards,
// because a refused edit leaves it false.
void TListGrid::ApplyEdit()
{
    if (accepted) return;
    // An edit that never reached a cell has nothing for the dialog to check.
    const int pos = horizontal_ ? editcol : editrow;
    if (!list_ || pos < 1 || pos > list_->Count() || editcol < 0 || editcol >= ColCount() || editrow < FixedRows() ||
        editrow >= RowCount()) {
        accepted = true;
        return;
    }
    // accepted is still false during this call, so the edit counts as refused unless it is set to
    // true in the course of it.
    EndEdit(editcol, editrow, pendingtext);
    if (accepted) {
        SetAlwaysShowEditor(false);
    } else {
        // After a refusal the user is brought back into the editor. If it has to be opened again
        // on the same cell, EditorText gives it the refused text rather than the stored one.
        setFocus();
        SetAlwaysShowEditor(true);
        if (editor_) editor_->setFocus();
    }
}

// Reading has a side effect: it makes this cell the edit cell and sets accepted to true, whichever
// text it returns. Settle or rule out a pending edit before calling it; EditorText and Copy take
// care not to call it for a cell whose edit is pending.
std::string TListGrid::GetEditText(int col, int row)
{
    std::string text;
    if (accepted) {
        text = OnGetEditText ? OnGetEditText(col, row) : std::string();
        fetchedtext = text;
    } else {
        text = pendingtext;
    }
    editrow = row;
    editcol = col;
    accepted = true;
    return text;
}

void TListGrid::SetEditText(int col, int row, const std::string& text)
{
    // The callback gets the text at every change, not yet checked; the check waits for EndEdit.
    if (OnSetEditText) OnSetEditText(col, row, text);
    pendingtext = text;
}

std::string TListGrid::EditorText(int col, int row)
{
    // An editor opening again on the cell of a pending edit keeps that edit pending.
    if (!accepted && row == editrow && col == editcol) return pendingtext;
    return GetEditText(col, row);
}

void TListGrid::EditorTextEdited(int col, int row, const std::string& text)
{
    accepted = false;
    editrow = row;
    editcol = col;
    SetEditText(col, row, text);
}

// Asks whether the cursor may go to a cell and prepares that cell's text, but leaves the move
// itself to the caller. A pending edit is settled first, then OnSelectCell may refuse.
bool TListGrid::SelectCell(int col, int row)
{
    if (!accepted) {
        ApplyEdit();
        if (!accepted) return false;
    }
    if (OnSelectCell && !OnSelectCell(col, row)) return false;
    pendingtext = GetEditText(col, row);
    return true;
}

void TListGrid::DoEnter()
{
    // A pending edit stays pending when the focus comes back; only a settled cell is fetched anew.
    if (accepted && currentIndex().isValid()) pendingtext = GetEditText(Col(), Row());
}

void TListGrid::Beep()
{
    ++beeps_;
    QApplication::beep();
}

// ------------------------------------------------------------------ keys and mouse

bool TListGrid::DropKey(QKeyEvent* e) const
{
    const QString t = e->text();
    // The filter sees printable characters alone, so that Backspace, Enter and the like get
    // through whatever it answers.
    if (!OnKeyPress || t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127) return false;
    const std::string c = codec::FromQString(t);
    // A character that does not become a single byte in the grid's encoding is not put to the
    // filter.
    return c.size() == 1 && !OnKeyPress(c[0]);
}

bool TListGrid::OtherKey(QKeyEvent* e)
{
    // Tab carries a text, the tab character, and would otherwise mark the cell as edited while it
    // merely moves the focus.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    if (DropKey(e)) return true;
    // A key with a text, Backspace included, makes the edit pending before the text has changed;
    // ApplyEdit then hands on what pendingtext holds at that time.
    if (!e->text().isEmpty()) accepted = false;
    return false;
}

// The first of two steps for a key: true means it is used up, false passes it to KeyPressStep and
// from there to the view.
bool TListGrid::KeyDownStep(QKeyEvent* e)
{
    const int r = ItemPos();
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (e->key()) {
    case Qt::Key_Insert:
        if (mods == Qt::NoModifier) {
            InsertRow(r);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        if (mods == Qt::ControlModifier) {
            DeleteRow(r);
            return true;
        }
        return false;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Past the last item in the direction of the items: a new one, once this one is valid.
        if ((e->key() == Qt::Key_Right) != horizontal_) return false;
        // A refusal does not end the key here: the view still asks moveCursor, which goes through
        // SelectCell and holds the cursor while the edit is refused.
        ApplyEdit();
        // The last item is at PosCount() - 1: with 3 items there are 4 positions and r is 3.
        if (accepted && r == PosCount() - 1 && list_) {
            if (!list_->IsValidItem(r - 1)) return true;  // the cursor stays on the unfinished item
            list_->AddNewItem();
            UpdateRows();
            // The view's own step then moves from here to the new item's first cell.
            if (horizontal_)
                FocusCell(r, 0);
            else
                FocusCell(fixedcols_, r);
            emit oninsertregel(this);
        }
        return false;
    default:
        return false;
    }
}

bool TListGrid::KeyPressStep(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter settles the edit and goes to the next cell, and from the last cell of an item to
        // the first free cell of the next. With 2 items, 3 columns and 1 fixed column, Enter on
        // column 2 of row 2 appends an item and goes to column 1 of row 3, provided item 2 is
        // valid.
        ApplyEdit();
        if (accepted) {
            if (!alwaysshoweditor_) HideEditor();
            const int r = ItemPos();
            const bool lastcell = horizontal_ ? Row() >= RowCount() - 1 : Col() >= ColCount() - 1;
            if (!lastcell) {
                horizontal_ ? FocusCell(r, Row() + 1) : FocusCell(Col() + 1, r);
            } else if (list_ && r >= 1 && list_->IsValidItem(r - 1)) {
                if (r == PosCount() - 1) {
                    list_->AddNewItem();
                    UpdateRows();
                }
                horizontal_ ? FocusCell(r + 1, 0) : FocusCell(fixedcols_, r + 1);
            }
        }
        return true;
    case Qt::Key_Escape: {
        // Asked before HideEditor, after which there would be no editor to find.
        const bool editing = EditorMode();
        HideEditor();
        accepted = true;
        editrow = -1;
        editcol = -1;
        return editing;  // without an editor the dialog may take it
    }
    default:
        return OtherKey(e);
    }
}

bool TListGrid::EditorKey(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    // With a selection in the editor the line edit copies that part itself; without one the whole
    // cell is copied.
    if (e->matches(QKeySequence::Copy) && !(editor_ && editor_->hasSelectedText())) {
        Copy();
        return true;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // These keys leave the cell or the item, so the grid handles them as if it had the focus
        // itself.
        keyPressEvent(e);
        return true;
    case Qt::Key_Insert:
        if (e->modifiers() & Qt::ShiftModifier) return false;  // paste
        keyPressEvent(e);
        return true;
    case Qt::Key_Delete:
        if (!ctrl) return false;
        keyPressEvent(e);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Horizontal, the arrows leave the editor at the ends of its text, as Up and Down do.
        if (!horizontal_ || !editor_) return false;
        const bool right = e->key() == Qt::Key_Right;
        const int len = int(editor_->text().size());
        const bool all = editor_->hasSelectedText() && editor_->selectedText().size() == len;
        // In "12.5" Right leaves at cursor position 4 and Left at 0. A fully selected text, as
        // after opening, counts as both ends, and in an empty one both arrows leave.
        if (!all && editor_->cursorPosition() != (right ? len : 0)) return false;
        keyPressEvent(e);
        return true;
    }
    default:
        return OtherKey(e);
    }
}

// Takes the text from the open editor, else from a pending edit on this cell, else from the
// callback directly, so that copying does not change the state of an edit. With no current cell
// the text stays empty and it beeps.
void TListGrid::Copy()
{
    const int col = Col(), row = Row();
    std::string text;
    if (editor_)
        text = codec::FromQString(editor_->text());
    else if (!accepted && editrow == row && editcol == col)
        text = pendingtext;
    else if (OnGetEditText && col >= FixedCols() && row >= FixedRows())
        text = OnGetEditText(col, row);
    if (text.empty()) {
        Beep();
        return;
    }
    QGuiApplication::clipboard()->setText(codec::ToQString(text));
}

void TListGrid::Paste()
{
    const QClipboard* clip = QGuiApplication::clipboard();
    const QMimeData* data = clip ? clip->mimeData() : nullptr;
    if (!list_ || !data || !data->hasText() || data->text().isEmpty()) {
        Beep();  // a picture or nothing: no cell takes it
        return;
    }
    const tpastedcells cells = ReadPastedCells(PastedText(data->text().toStdString()));
    if (cells.Single()) {
        // Into an open editor the value goes at the cursor, replacing a selection; in one opened
        // for the paste it replaces the whole text. Either way it stays pending, like a typed one.
        const bool wasOpen = editor_ != nullptr;
        ShowEditor();
        if (!editor_) {
            Beep();
            return;
        }
        const QString value = codec::ToQString(std::string(cells.Field(0, 0)));
        if (wasOpen) editor_->insert(value);
        else editor_->setText(value);
        EditorTextEdited(Col(), Row(), codec::FromQString(editor_->text()));
        return;
    }
    // A line of the clipboard fills one item, along its row or, horizontal, down its column,
    // starting at the current cell.
    const int firstCell = horizontal_ ? Row() : Col();
    const int cellCount = horizontal_ ? RowCount() : ColCount();
    // Checked before a cell is changed: with 5 columns and the cursor on column 2, lines of up to
    // 3 values fit.
    if (firstCell + int(cells.Width()) > cellCount) {
        Beep();
        ShowMessageBox("The clipboard holds " + std::to_string(cells.Width()) + " values a line; from this cell on the table takes " +
                           std::to_string(cellCount - firstCell),
                       "", mtWarning, mbOK);
        return;
    }
    const int firstPos = ItemPos();
    for (size_t line = 0; line < cells.RowCount(); ++line) {
        const int pos = firstPos + int(line);
        if (pos > list_->Count()) {
            // The next item, as Down makes it on the last one; only once this one is complete.
            if (!list_->IsValidItem(pos - 2)) {
                Beep();
                ShowMessageBox("Line " + std::to_string(line) + " of the clipboard does not complete its row: the paste stops there",
                               "", mtWarning, mbOK);
                return;
            }
            list_->AddNewItem();
            // Needed before FocusCell, which refuses a position the model does not have yet.
            UpdateRows();
            emit oninsertregel(this);
        }
        for (size_t k = 0; k < cells.RowWidth(line); ++k) {
            const int cell = firstCell + int(k);
            const int col = horizontal_ ? pos : cell, row = horizontal_ ? cell : pos;
            if (!FocusCell(col, row)) return;  // the dialog keeps a refused edit, and has said why
            ShowEditor();
            if (!editor_) return;
            const std::string value(cells.Field(k, line));
            editor_->setText(codec::ToQString(value));
            EditorTextEdited(col, row, value);
            // Values are checked one by one as if typed, so a refusal stops the paste with the
            // earlier values in place and this one open in its editor.
            ApplyEdit();
            if (!accepted) return;
        }
    }
}

void TListGrid::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        Paste();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        Copy();
        e->accept();
        return;
    }
    if (KeyDownStep(e) || KeyPressStep(e)) {
        e->accept();
        return;
    }
    // A typed character opens the cell's editor and goes into it. The view opens no editor while a
    // click on the current cell waits to become a slow second click: the key was lost, and the
    // editor that opened a moment later took the cell's old text as the edit.
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QModelIndex current = currentIndex();
    // OtherKey has by now made the edit pending, so an editor opening on the edit cell shows
    // pendingtext, all of it selected, and the character sent to it replaces that text.
    if (!editor_ && plain && e->text().size() == 1 && e->text()[0].isPrint() && current.isValid() &&
        (model_->flags(current) & Qt::ItemIsEditable)) {
        // As a double click does, this ends the wait for the second click.
        edit(current, DoubleClicked, nullptr);
        if (editor_) {
            editor_->setFocus();
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
            QApplication::sendEvent(editor_, &copy);
            e->accept();
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

QModelIndex TListGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid() || next == current) return next;
    // Returning the current index tells the view not to move, so keyboard steps obey the same
    // refusals as FocusCell.
    if (!SelectCell(next.column(), next.row() + FixedRows())) return current;
    return next;
}

void TListGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && i.column() < fixedcols_) {
        // A fixed cell never becomes current; with row moving it starts a drag of its row.
        setFocus(Qt::MouseFocusReason);
        // The dragged row is kept counted from 1, as the list methods here take it; -1 means no
        // drag.
        if (rowmoving_ && !horizontal_ && e->button() == Qt::LeftButton) dragrow_ = i.row() + 1;
        e->accept();
        return;
    }
    // The click is swallowed when the cell is refused, since the view would otherwise make it
    // current by itself.
    if (i.isValid() && i != currentIndex() && !SelectCell(i.column(), i.row() + FixedRows())) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void TListGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragrow_ >= 1) {
        const int from = dragrow_;
        // Cleared before anything else, so that the drag is over whether or not the drop counts. A
        // drop outside the rows gives -1 and moves nothing.
        dragrow_ = -1;
        const QModelIndex i = indexAt(e->position().toPoint());
        const int to = i.isValid() ? i.row() + 1 : -1;
        if (list_ && to >= 1 && to != from && from <= list_->Count() && to <= list_->Count()) {
            // The edit is tied to a row number, so it has to be settled before the items change
            // places; a refused one cancels the move.
            ApplyEdit();
            if (accepted) {
                HideEditor();
                list_->Move(from - 1, to - 1);
                UpdateRows();
                emit onrowmoved(this, from, to);
            }
        }
        e->accept();
        return;
    }
    QTableView::mouseReleaseEvent(e);
}

}  // namespace common
