// TListGrid: the editable grid over any tmylist, one item per row below a fixed header row. It
// keeps at least one item in the list, appends a new empty item when the user moves on past the
// last valid one, inserts (Insert) and deletes (Ctrl+Delete) items from the keyboard, and lets the
// owning dialog accept or refuse each edited cell (onendedit) before the cursor may leave it.
// The dialog supplies the cell texts and the drawing through the callbacks below, as it would
// through a draw grid's events; texts are Windows-1252 like the model's. Set horizontal, the
// items are columns instead: column 0 is the header, there is no header row, and Right on the
// last item appends as Down does on the last row.
#pragma once

#include <QTableView>
#include <functional>
#include <string>

#include "common/records/mylist.h"

class QLineEdit;
class QPainter;

namespace common {

class ListGridModel;
class ListGridDelegate;

class TListGrid : public QTableView {
    Q_OBJECT

public:
    explicit TListGrid(QWidget* parent = nullptr);
    ~TListGrid() override;

    // Attaches the list (not owned), brings the grid in line with it and forgets any edit.
    void SetList(tmylist* list);
    tmylist* list() const { return list_; }
    // An empty list gets a new item; the grid gets one row per item plus the header row.
    void UpdateRows();
    // A new empty item before the row's item, when that item is valid; else a beep.
    void InsertRow(int row);
    // Deletes the row's item; the only item is replaced by a new empty one.
    void DeleteRow(int row);
    // Asks the dialog about a pending edit; a refused edit keeps the editor open on its cell.
    void ApplyEdit();
    // Pastes the clipboard's text (Ctrl+V or Shift+Insert on the grid or in its editor, the
    // editor's pop-up menu). One value goes into the current cell as typed. Cells copied from a
    // spreadsheet are typed in turn from the current cell on, each line into the next item (a new
    // one past the last, as Down makes it), each field into the item's next cell, and every cell
    // checked by the dialog as a typed one is; the paste stops at a cell the dialog refuses or an
    // item left incomplete, and says so. Lines wider than the cells right of the current one are
    // refused whole with a message: no value is dropped.
    void Paste();
    // Copies the current cell's text (Ctrl+C or Ctrl+Insert on the grid, or in its editor while
    // no text is selected there): the open editor's text as it stands, else the cell's as an
    // editor would show it. An empty cell copies nothing and beeps.
    void Copy();

    // The edit state. accepted: no edit is pending (the dialog sets it from onendedit).
    bool accepted = true;
    int editrow = -1;
    int editcol = -1;
    std::string pendingtext;  // the text in the editor
    std::string fetchedtext;  // the cell's text as last fetched

    // Items as columns (one per column after the header column) instead of rows.
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on);
    // The position of the current item (its row, or its column when horizontal; 1 is the first).
    int ItemPos() const { return horizontal_ ? Col() : Row(); }
    // Items + the header row (column).
    int PosCount() const { return horizontal_ ? ColCount() : RowCount(); }
    // The header row (none when horizontal).
    int FixedRows() const { return horizontal_ ? 0 : 1; }

    // Grid rows (items + the header row) and columns; the first FixedCols columns are fixed.
    // Horizontal, the rows are the cells of each item (SetRowCount) and the columns follow the list.
    int RowCount() const;
    int ColCount() const;
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return fixedcols_; }
    void SetFixedCols(int n);
    void SetColWidth(int col, int width);
    // The current cell.
    int Row() const;
    int Col() const;
    // Moves the current cell; false when the move is refused (a pending edit or OnSelectCell).
    bool FocusCell(int col, int row);
    QRect CellRect(int col, int row) const;

    // The editor stays open on the current cell while this is on.
    bool AlwaysShowEditor() const { return alwaysshoweditor_; }
    void SetAlwaysShowEditor(bool on);
    bool EditorMode() const { return editor_ != nullptr; }
    void ShowEditor();
    void HideEditor();
    QLineEdit* InplaceEditor() const { return editor_; }
    // Rows can be dragged by their fixed cells; the list items move with them.
    bool RowMoving() const { return rowmoving_; }
    void SetRowMoving(bool on) { rowmoving_ = on; }

    int BeepCount() const { return beeps_; }

    // The dialog's side of the grid. GetEditText: the text an editor offers for a cell;
    // SetEditText: the editor's text after every change, to be stored in the item; DrawCell:
    // paints a cell after the grid has filled its background (fixed: a header or fixed cell);
    // SelectCell: whether the cell may become current.
    std::function<std::string(int col, int row)> OnGetEditText;
    std::function<void(int col, int row, const std::string& text)> OnSetEditText;
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, bool fixed, bool selected)> OnDrawCell;
    std::function<bool(int col, int row)> OnSelectCell;
    // A typed character (Windows-1252) reaches the cell only when this lets it; none lets all.
    std::function<bool(char key)> OnKeyPress;

signals:
    // An edited cell is to be checked; the handler sets accepted to let it pass.
    void onendedit(common::TListGrid* sender, int col, int row, const std::string& text);
    // The number of grid rows is about to change.
    void onrowschanged(common::TListGrid* sender);
    // An item is about to be inserted, or has been appended from the keyboard.
    void oninsertregel(common::TListGrid* sender);
    // An item is about to be deleted.
    void onverwijderregel(common::TListGrid* sender);
    // The grid has been brought in line with the list.
    void onupdategrid(common::TListGrid* sender);
    // A row was dragged onto another: its item moved there (rows from 1).
    void onrowmoved(common::TListGrid* sender, int from, int to);

protected:
    virtual std::string GetEditText(int col, int row);
    virtual void SetEditText(int col, int row, const std::string& text);
    virtual bool SelectCell(int col, int row);
    virtual void Beep();

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    friend class ListGridDelegate;

    // The grid's own key steps; true when the key is consumed. Keys typed in the editor come here
    // first, as they would reach a draw grid from its in-place editor.
    bool KeyDownStep(QKeyEvent* e);
    bool KeyPressStep(QKeyEvent* e);
    bool EditorKey(QKeyEvent* e);
    void DoEnter();
    void EndEdit(int col, int row, const std::string& text);
    void SetCurrentDirect(int col, int row);
    // The text an editor opening on the cell shows.
    std::string EditorText(int col, int row);
    void EditorTextEdited(int col, int row, const std::string& text);
    void EditorCreated(QLineEdit* editor);
    void EditorDestroyed(QLineEdit* editor);
    void SetEditTriggersFor(bool always);

    tmylist* list_ = nullptr;
    ListGridModel* model_ = nullptr;
    ListGridDelegate* delegate_ = nullptr;
    QLineEdit* editor_ = nullptr;
    // A character the dialog refuses; true when it was dropped.
    bool DropKey(QKeyEvent* e) const;
    // Any key the steps do not handle: Tab and Backtab go on to the dialog, a refused character
    // is dropped, and a typed one leaves an edit pending.
    bool OtherKey(QKeyEvent* e);

    int fixedcols_ = 1;
    bool horizontal_ = false;
    bool alwaysshoweditor_ = false;
    bool rowmoving_ = false;
    int dragrow_ = -1;
    int beeps_ = 0;
};

}  // namespace common
