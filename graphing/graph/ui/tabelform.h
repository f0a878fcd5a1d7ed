// The value-table windows of the graphing window: a table of the values of every shown formula,
// the vertical one (TtabelForm, one column per curve, docked at the left of the graph) and the
// horizontal one (Thorztabelform, one row per curve, docked below the tool bar). Both move
// through x by their step buttons (held down they repeat), the keys and clicks on the x values,
// and the starting-values dialog; "Original" goes back to the start the axes' ticks give.
//
//   auto* t = new TtabelForm(graphwindow);   // no parent: the graphing window docks it
//   t->preparetabel(true);                    // fill, and take the width the table needs
//
// A window frees itself when it is closed and tells its graphing window, which hides the dock.
#pragma once

#include <QWidget>

#include "graphing/graph/valuetable.h"

class QFrame;
class QPainter;
class QTimer;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Ttekengrafiekform;
class tfunctielijst;

// What both table windows share: the range, the table contents, the grid with its frame, the
// tool bar and the repeat of the step buttons.
class tvaluetablewindow : public QWidget {
    Q_OBJECT
public:
    ~tvaluetablewindow() override;

    Ttekengrafiekform* graphwindow() const { return graph_; }
    tfunctielijst* document() const;

    // The start and step from the ticks the axes would get on this window's size.
    void startwaarden();
    // Recomputes the table; the vertical table with relayout also takes the width it needs.
    virtual void preparetabel(bool relayout = false) = 0;
    // The starting-values dialog on the table's range; on OK the table is recomputed.
    void waardentabel();
    // "Original": the automatic start is chosen again.
    void Original();
    // One step back (-1) or forward (1), table recomputed.
    void StepBy(int direction);
    // The table recomputed (see preparetabel) and repainted.
    void Recompute(bool relayout = false);

    ttablerange range;
    tvaluetable table;

    widgets::TDrawGrid* DrawGrid1 = nullptr;
    QFrame* ToolBar1 = nullptr;
    QToolButton *StartValuesButton = nullptr, *OriginalButton = nullptr, *BackButton = nullptr, *ForwardButton = nullptr,
                *CloseButton = nullptr;
    QTimer* RepeatTimer = nullptr;
    // The direction the held step button repeats in (back has tag 1).
    int repeatdirection = 0;

protected:
    tvaluetablewindow(Ttekengrafiekform* graph, const char* name);
    // The grid and its frame below the tool bar; the grid's own settings are the subclass's.
    void CreateControls();
    // The rows' x values are in this cell: r is the row (vertical) or column (horizontal).
    virtual bool XValueCell(int col, int row, int& r) const = 0;
    // The steps an arrow key moves the table at the grid's edge (0: none); handled consumes it.
    virtual int EdgeStep(int key, bool& handled) const = 0;
    // A cell as Ctrl+C copies it: the header's lines on one line, a value as the table shows it.
    virtual std::string CopiedCell(int col, int row) const = 0;
    // The text width in the grid's font.
    int TextWidth(const std::string& s) const;
    // A cell text, right-aligned 5 pixels from the cell's right edge.
    void DrawRightAligned(QPainter& p, const QRect& cell, const std::string& text, int top = -1) const;
    void closeEvent(QCloseEvent* e) override;

private:
    // Page Up and Page Down move ten steps, the arrows at the edge one.
    void KeyDown(QKeyEvent* e, bool& handled);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void MouseMove(int x, int y);
    void RepeatTick();

    Ttekengrafiekform* graph_;
    mutable ttextwidth width_;  // made on first use, in the grid's font
};

class TtabelForm : public tvaluetablewindow {
    Q_OBJECT
public:
    explicit TtabelForm(Ttekengrafiekform* graph);
    void preparetabel(bool relayout = false) override;
    // The width the table needs (columns, buttons), at most half the screen.
    int preferredwidth = 220;
    // The header lines of a curve's column (from 1): its name, the vertical axis' name cut to
    // the column, one line per parameter.
    std::vector<std::string> HeaderLines(int col) const;

protected:
    bool XValueCell(int col, int row, int& r) const override;
    int EdgeStep(int key, bool& handled) const override;
    std::string CopiedCell(int col, int row) const override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
};

class Thorztabelform : public tvaluetablewindow {
    Q_OBJECT
public:
    explicit Thorztabelform(Ttekengrafiekform* graph);
    void preparetabel(bool relayout = false) override;
    // Places and sizes the window below the graphing window's tool bar and fills it.
    void prepareform();
    // The name part and the parameter part of a curve's header (curves from 0).
    void CurveHeader(int curve, std::string& name, std::string& parameters) const;

protected:
    bool XValueCell(int col, int row, int& r) const override;
    int EdgeStep(int key, bool& handled) const override;
    std::string CopiedCell(int col, int row) const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
    bool preparing_ = false;
};

// The header line of a formula's parameter: name, " = " and the value; when that is wider than
// the column, the first 4 letters of the name, "..= " and the value.
std::string ParameterHeaderText(const std::string& name, extended value, int columnwidth,
                                const std::function<int(const std::string&)>& width);

}  // namespace graphing
