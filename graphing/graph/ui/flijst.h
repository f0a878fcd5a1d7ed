// The list window beside the graph: every graph of the current graph document in a row, a formula
// drawn in two-dimensional form after its name, a curve as its x(t) and y(t); the box before a
// row shows and hides its graph, selecting a row makes its graph active, the popup menu edits,
// colours, sets the pen width of and deletes it. Below the list the value table of the active
// graph can be shown; its start and step move with buttons, keys and clicks on the x column.
//
// The graphing window creates it (updatelijst, zetlijst) and docks it into its Panel1; dragged
// out by its header it floats as a stay-on-top tool window, dropped back onto Panel1 it docks.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "graphing/graph/valuetable.h"

class QColorDialog;
class QLabel;
class QMenu;
class QAction;
class QPainter;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class Ttekengrafiekform;

// The starting-values dialog on the table's record (told whether it is a curve's table): true
// on OK with the record changed. The value tables' code that owns the dialog sets it; while none
// is set the list's "Starting values table" button stays disabled.
using tstartingvaluesdialog = std::function<bool(ttablerange& range, bool curve, QWidget* owner)>;
void SetStartingValuesDialog(tstartingvaluesdialog dialog);

class Tlijstform : public QWidget {
    Q_OBJECT
public:
    explicit Tlijstform(Ttekengrafiekform* graphwindow);
    ~Tlijstform() override;

    void opversen();
    void preparetabel();
    void maakactievefunctie(int row);
    void bepaalstartwaarden();
    void toonpuntopgrafiek(int row, int col);
    void waardentabel();
    // After Open: the table button and the table follow the document's `tableshown`, the list is
    // rebuilt with `listrow` selected, and the current table takes the start and step remembered
    // at open (unset values keep the automatic start).
    void RestoreTable(extended start, extended step);

    // ---- list
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
    void DrawGrid1SelectCell(int col, int row, bool& can);
    void DrawGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void DrawGrid1DblClick();
    void DrawGrid1KeyDown(QKeyEvent* e, bool& handled);
    void SpeedButton4Click();
    void SpeedButton8Click();
    void SpeedButton5Click();
    void Bewerken1Click();
    void Kleur1Click();
    void Lijndiktegrafiek1Click();
    void Verwijderen1Click();
    // ---- table
    void DrawGrid2DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
    void DrawGrid2KeyDown(QKeyEvent* e, bool& handled);
    void DrawGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void DrawGrid2MouseMove(Qt::KeyboardModifiers mods, int x, int y);
    void SpeedButton7Click();
    void SpeedButton11Click();
    void SpeedButton7MouseDown(bool forward);
    void SpeedButton7MouseUp();
    void Timer1Timer();
    void SpeedButton9Click();
    void SpeedButton10Click();

    // ---- docking: out of the graphing window's Panel1 into a floating window at the rectangle
    // (screen pixels), and back.
    void Undock(const QRect& rect);
    void DockBack();
    bool Floating() const { return isWindow(); }
    // Drops the list where it floats now: onto Panel1 it docks.
    void DropAt(const QPoint& globalpos);

    Ttekengrafiekform* graphwindow;
    QImage boxpicture;
    bool rowclicked = false;
    ttablerange formulatable, curvetable, currenttable;
    bool repeatforward = false;
    // Set by the graphing window when the list left its dock site: the next resize rebuilds.
    bool pendingrebuild = false;
    // The height the window takes when it is undocked.
    int undockheight = 0;
    tvaluetable table;

    // ---- controls (object names as the window design gives them)
    QWidget* Panel4 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton *SpeedButton4 = nullptr, *SpeedButton8 = nullptr, *SpeedButton5 = nullptr;
    Tformule *formule1 = nullptr, *formule2 = nullptr;
    widgets::TDrawGrid* DrawGrid1 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton7 = nullptr, *SpeedButton11 = nullptr;
    widgets::TDrawGrid* DrawGrid2 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *Bewerken1 = nullptr, *Kleur1 = nullptr, *Lijndiktegrafiek1 = nullptr, *Verwijderen1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    // The row's graph laid out by the formula controls (a curve in both); the height of its row.
    int LayOutRow(int row);
    // A row of the list as it reads on a line: a graph's name and formula, a curve's two
    // formulas side by side; what the list copies.
    std::string RowText(int row);
    int BoxWidth() const { return boxpicture.width(); }
    // The record of the active kind: formulas or curves.
    ttablerange& ActiveRecord();
    // The current record changed: store it, recompute and repaint.
    void TableChanged();
    void StepTable(int steps);
    // Shows or hides the value table below the list (the table button follows).
    void ShowTable(bool on);
    int ScreenHeight() const;

    QVBoxLayout* layout_ = nullptr;
    QPoint dragstart_;
    bool dragging_ = false;
};

}  // namespace graphing
