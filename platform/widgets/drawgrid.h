// The draw grid and the string grid: a grid of cells whose owner draws every cell itself and
// edits it in place through events, the way the programs' tables expect. The grid keeps no widget
// or item per cell: it knows column widths, row heights, the current cell, the selection and
// the first visible row and column, and on every paint asks its owner to draw only the cells that
// are visible. A grid of a million rows therefore costs nothing until it is drawn.
//
// Cells are addressed (col, row) from 0; the first FixedCols columns and FixedRows rows stay in
// place while the rest scrolls. The in-place editor is one line edit that opens over the current
// cell; every change of its text goes to OnSetEditText at once.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;

namespace widgets {

// Grid options (bits).
enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goColSizing = 1u << 6,
    goEditing = 1u << 7,
    goTabs = 1u << 8,
    goAlwaysShowEditor = 1u << 9,
    goRowSelect = 1u << 10,
    goThumbTracking = 1u << 11,
};
inline constexpr unsigned DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// State bits handed to OnDrawCell.
enum TGridDrawState : unsigned {
    gdSelected = 1u << 0,
    gdFocused = 1u << 1,
    gdFixed = 1u << 2,
};

// A block of cells, inclusive on all four sides.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    bool operator==(const TGridRect&) const = default;
};

class TDrawGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TDrawGrid(QWidget* parent = nullptr);
    ~TDrawGrid() override;

    // ---- shape
    int ColCount() const { return int(colWidths_.size()); }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    // Sets every column to this width, as new columns get it.
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return rowHeight_; }
    // Every row gets this height (rows set one by one lose theirs).
    void SetDefaultRowHeight(int h);
    // One row's own height (a taller header row, say); rows not set have the default. Only the
    // rows that differ are kept, so a grid of a million rows stays as cheap as before.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int h);
    int ColWidth(int col) const;
    void SetColWidth(int col, int w);
    int GridLineWidth() const { return lineWidth_; }
    void SetGridLineWidth(int w);

    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    bool HasOption(unsigned option) const { return (options_ & option) != 0; }
    void SetOption(unsigned option, bool on);

    // ---- current cell, selection and scrolling
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the current cell when OnSelectCell allows it; the selection becomes that cell.
    // False when the move was refused or the cell lies outside the grid.
    bool FocusCell(int col, int row);
    void SetCol(int col) { FocusCell(col, row_); }
    void SetRow(int row) { FocusCell(col_, row); }
    const TGridRect& Selection() const { return selection_; }
    void SetSelection(const TGridRect& r);
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    void SetLeftCol(int col);
    void SetTopRow(int row);
    // Scrollable columns and rows fully visible now.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // Scrolls so that the cell is visible.
    void MakeVisible(int col, int row);

    // The cell's rectangle in viewport pixels; empty when it is not visible.
    QRect CellRect(int col, int row) const;
    // The cell at the viewport point; -1 for a coordinate past the last column or row.
    void MouseToCell(int x, int y, int& col, int& row) const;

    // ---- in-place editor
    bool EditorMode() const;
    void ShowEditor();
    void HideEditor();
    QLineEdit* InplaceEditor() const { return editor_; }
    // Longest text the editor takes (0: no limit).
    int MaxEditLength() const { return maxEditLength_; }
    void SetMaxEditLength(int n);
    // Pastes the clipboard's text: Ctrl+V or Shift+Insert on the grid or its editor, the editor's
    // pop-up menu and a text dropped on the editor all come here. OnPaste sees the text first;
    // otherwise one value (a single line end after it dropped) replaces the text of a closed
    // editor, as a typed character does, or goes in at the open editor's cursor. A text of
    // several cells or lines, or one longer than the editor takes, is refused with a beep rather
    // than squeezed into one cell.
    void Paste();
    void PasteText(const QString& text);
    // Copies the selected cells: Ctrl+C or Ctrl+Insert on the grid, or on its editor while no text
    // is selected in it (a selected text is the editor's to copy). OnCopy gives the text; a grid
    // without one, or a selection with nothing in it, copies nothing and beeps.
    void Copy();

    // ---- painting
    void Invalidate();
    void InvalidateCell(int col, int row);
    // Paints the cells that meet the area (viewport pixels) with the painter: what a paint event
    // does, usable on any paint device.
    void PaintCells(QPainter& painter, const QRect& area);
    // Draws what the owner's drawing puts in one cell (the grid's own fill and lines left out)
    // into rect on the painter's device, in the grid's font, whether the cell shows or not.
    void DrawCellInto(QPainter& painter, int col, int row, const QRect& rect);
    // The owner's OnDrawCell draws on a cell the grid has already filled (fixed cells button
    // face, selected cells highlight, others the base colour) when this is on.
    bool DefaultDrawing = true;

    // A column border is being dragged (goColSizing).
    bool Sizing() const { return sizingCol_ >= 0; }

    int BeepCount() const { return beeps_; }
    void Beep();

    // ---- events
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, unsigned state)> OnDrawCell;
    // Asked before a cell becomes current; set can to false to keep the current cell.
    std::function<void(int col, int row, bool& can)> OnSelectCell;
    // The text an editor opening on the cell starts with.
    std::function<QString(int col, int row)> OnGetEditText;
    // The editor's text after every change.
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    // Every key pressed in the grid or its editor, before the grid acts on it; set handled to
    // consume it.
    std::function<void(QKeyEvent* e, bool& handled)> OnKeyDown;
    // Every typed character (Backspace '\b', Enter '\r', Esc '\x1b' included) before the grid or
    // the editor takes it; set key to QChar() to drop it.
    std::function<void(QChar& key)> OnKeyPress;
    // Every paste, with its text; set handled when the owner has taken it, or change the text the
    // grid goes on to paste.
    std::function<void(QString& text, bool& handled)> OnPaste;
    // The text of the selected cells, as Copy puts it on the clipboard; empty for nothing to copy.
    std::function<QString()> OnCopy;
    std::function<void()> OnDblClick;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)> OnMouseUp;
    std::function<void(Qt::KeyboardModifiers mods, int x, int y)> OnMouseMove;
    std::function<void()> OnTopLeftChanged;
    std::function<void(int col)> OnColumnResized;

protected:
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect, unsigned state);
    virtual QString GetEditText(int col, int row);
    virtual void SetEditText(int col, int row, const QString& text);

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The grid's own handling of a key (from the grid or the editor); true when consumed.
    bool HandleKey(QKeyEvent* e, bool fromEditor);
    // The typed character through OnKeyPress; false when it was dropped.
    bool FilterChar(QChar& c);
    void MoveBy(int dcol, int drow, bool extend);
    void UpdateScrollBars();
    int MaxLeftCol() const;
    int MaxTopRow() const;
    int FixedWidth() const;
    int FixedHeight() const;
    int ColumnX(int col) const;  // left edge of a visible column, -1 when not visible
    int RowPitch(int row) const { return RowHeight(row) + lineWidth_; }
    // Top edge of a visible row, -1 when it is not visible.
    int RowY(int row) const;
    void PlaceEditor();
    void EditorTextChanged(const QString& text);
    void TopLeftMoved();
    int SizingColumnAt(int x, int y) const;

    std::vector<int> colWidths_;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int rowHeight_ = 24;
    std::map<int, int> rowHeights_;  // rows whose height is not the default
    int lineWidth_ = 1;
    unsigned options_ = DefaultGridOptions;
    int col_ = 1;
    int row_ = 1;
    TGridRect selection_{1, 1, 1, 1};
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int leftCol_ = 1;
    int topRow_ = 1;
    QLineEdit* editor_ = nullptr;
    bool editorShown_ = false;
    bool settingEditorText_ = false;
    bool forwardingKey_ = false;  // a key on its way from the grid to its editor
    int maxEditLength_ = 0;
    int beeps_ = 0;
    bool selecting_ = false;
    int sizingCol_ = -1;
    int sizingStartX_ = 0;
    int sizingStartWidth_ = 0;
    bool pressedOnCurrent_ = false;
    bool syncingBars_ = false;
};

// Widens each column, never below its width in `least` (the default width past its end), so
// that the widest of its cells' texts, as `text` gives them in the grid's font, stands whole with
// `margin` pixels beside it: a long number would otherwise lose digits at the cell's edge.
// Returns the width of all columns with their grid lines.
int WidenColumnsToTexts(TDrawGrid& grid, const std::vector<int>& least, int margin,
                        const std::function<QString(int col, int row)>& text);
// Widens one column, never narrowing it, so that `text` in the grid's font stands whole with
// `margin` pixels beside it: the widest number a growing list of results will show, say.
void WidenColumnToText(TDrawGrid& grid, int col, const QString& text, int margin);

// A draw grid that keeps a text per cell and draws it; for the small grids of dialogs.
class TStringGrid : public TDrawGrid {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    void ClearCells() { cells_.clear(); Invalidate(); }

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, unsigned state) override;
    QString GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const QString& text) override;

private:
    std::map<std::pair<int, int>, QString> cells_;
};

}  // namespace widgets
