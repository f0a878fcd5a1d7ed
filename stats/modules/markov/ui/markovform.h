// The window "Markov processes" (module 6004): Markov and Leslie matrices, one tab each, shown as
// the matrix, the state vectors step by step, the first 100 powers, the transition graph and a
// chart of the state values. A run advances the step and moves 100 random walkers through the
// graph; the window opens, saves and deletes matrices, makes new ones and edits names and
// comments. The matrix set outlives the window (MatrixSet), so reopening shows the tabs the last
// window left; a ".mrk" named on the command line (MarkovName) is read when the window starts.
#pragma once

#include <QPoint>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/lptoelichtingsform.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/markov/varsmarkov.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace common {
class SimulationRunBar;
class thintset;
class tpicturebox;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
class TPictureLineEdit;
}  // namespace widgets

namespace stats {

class Tmarkovtoelichtingsform;

inline constexpr int MarkovModuleCode = 6004;

// The matrix set handed from one opening of the window to the next (null before the first).
std::unique_ptr<varsmarkov::tmatricen>& MatrixSet();

class Tmarkovnieuwform;

class Tmarkovform : public common::TshoweditForm, private common::texplanationowner {
    Q_OBJECT

public:
    explicit Tmarkovform(QWidget* parent = nullptr);
    ~Tmarkovform() override;

    // Full set-up from the matrix set (a command-line document first); again from the launcher.
    void starten();
    // Rebuilds every view for the current matrix.
    void start();
    void creeermachten(int count);
    void berekenmachten();
    void creeertoestanden();
    void berekentoestanden();
    void tekeningmaken(int selectedFrom, int selectedTo, int step, bool running);
    void afsluitenedit();
    void grafiekmaken();
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void zetwachttellen();
    int onderbreken(int state);
    void haalinhoud();

    // ---- the handlers of the buttons and grids
    void BitBtn3Click();   // "Delete matrix"
    void BitBtn9Click();   // "Load matrices"
    void BitBtn10Click();  // "Save matrices"
    void SpeedButton5Click();  // "Insert matrix"
    void SpeedButton4Click();  // "Names"
    void SpeedButton3Click();  // "Comments"
    void inforbuttonClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void PaintBox1MouseDown(int x, int y, Qt::MouseButton button);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void ViewClick();
    void TabChanged(int index);
    // Opens a ".mrk" from a path or an http(s) address; true when it replaced the tabs.
    bool OpenMatrices(const std::string& source);
    // Writes the tabs' matrices; false after a message when it cannot.
    bool SaveMatrices(const std::string& path);

    // ---- state, for the window's tests
    varsmarkov::tmatrix* CurrentMatrix() const { return currentMatrix; }
    int MatrixCount() const { return int(matrices_.size()); }
    varsmarkov::tmatrix& Matrix(int i) const { return *matrices_.at(size_t(i)); }
    int Step() const { return step; }
    bool Running() const;
    common::SimulationRunBar& RunBar() { return *run_; }
    const varsmarkov::tmarkovrun& Run() const { return run; }
    const varsmarkov::twalkers& Walkers() const { return walkers; }
    const t_assen& Axes() const { return axes; }
    Tmarkovtoelichtingsform* CommentsWindow() const { return commentsWindow.data(); }
    canvas::TColor StateColour(int block) const { return stateColours[size_t(block % 13)]; }
    int MenuNode() const { return menuNode; }
    int MenuFrom() const { return menuFrom; }

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* doorgaanbutton;
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* Stopbutton;
    QToolButton* BitBtn3;   // "Delete matrix"
    QToolButton* BitBtn9;   // "Load matrices"
    QToolButton* BitBtn10;  // "Save matrices"
    QToolButton* BitBtn4;   // "Output"
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;  // "Help"
    QToolButton* OKBtn;       // "Close"
    QGroupBox* GroupBox1;     // "Matrix"
    QLabel* Label1;           // "4 x 4"
    QGroupBox* GroupBox2;     // "View"
    QRadioButton* RadioButton1;  // "Diagram"
    QRadioButton* RadioButton2;  // "Powers"
    QRadioButton* RadioButton3;  // "Graph"
    QCheckBox* CheckBox1;     // "Sum"
    QCheckBox* CheckBox2;     // "Random 100"
    QToolButton* SpeedButton5;  // "Insert matrix"
    QToolButton* SpeedButton4;  // "Names"
    QToolButton* SpeedButton3;  // "Comments"
    QWidget* TabControl1;       // the tabs with everything shown for the current matrix
    QTabBar* TabBar1;
    QSplitter* Splitter1;
    widgets::TDrawGrid* DrawGrid1;  // the matrix
    widgets::TDrawGrid* DrawGrid3;  // the vectors
    QStackedWidget* Notebook1;
    widgets::TDrawGrid* DrawGrid6;  // the powers
    common::tpicturebox* PaintBox1;  // the diagram
    widgets::TPictureLineEdit* Edit1;
    common::tpicturebox* PaintBox2;  // the chart
    QListWidget* CheckListBox1;
    QMenu* PopupMenu1;  // on a node
    QAction* Name1;
    QAction* Width1;
    QAction* Height1;
    QMenu* Positionsimulation1;
    QAction* Top1;
    QAction* Left1;
    QAction* Right1;
    QAction* Under1;
    QMenu* PopupMenu2;  // on an arrow
    QAction* Flip1;
    QAction* Width2;
    QAction* Height2;
    QAction* Corner1;
    common::thintset* hints = nullptr;

protected:
    // The new-matrix dialog, made and opened, before it shows: where an edition words it differently.
    virtual void PrepareNewMatrixDialog(Tmarkovnieuwform&) {}
    void FormClose() override;
    bool SaveDocument() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ExplanationHidden() override;
    void ExplanationFreed(const std::vector<std::string>& lines) override;
    void BuildControls();
    void BuildGrids(QWidget* page);
    void BuildMenus();
    void ShowTabs(bool on);
    void SetTabs();
    void Redraw();       // the diagram (page 1) or the chart (page 2), whichever is shown
    void DrawDiagram();  // layout when needed, the graph, the copy
    void CellChanged(int col, int row, const QString& text);
    void StartValueChanged(int row, const QString& text);
    void DrawMatrixCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawVectorCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawPowersCell(QPainter& p, int col, int row, const QRect& rect);
    void PrepareVectorGrid(int columns);
    void FitNameColumns();
    void FillCheckList();
    void ShowNameEditor(int node);
    void NodeMenu(int command);
    void ArrowMenu(int command);
    void FreeComments(bool keeptext);
    void TakeBackMatrices();
    std::vector<std::string> Captions() const;

    std::vector<std::unique_ptr<varsmarkov::tmatrix>> matrices_;  // one a tab, in tab order
    varsmarkov::tmatrix* currentMatrix = nullptr;
    varsmarkov::tmarkovrun run;
    varsmarkov::twalkers walkers;
    int dimension = 0;
    int step = 0;
    bool gridsReady = false;
    bool settingTabs_ = false;
    canvas::tbitmap drawing;  // the diagram's and the chart's picture
    t_assen axes;
    std::array<canvas::TColor, 13> stateColours{};
    int menuNode = 0, menuFrom = 0, dragNode = 0;
    QPoint dragOrigin;
    QPointer<Tmarkovtoelichtingsform> commentsWindow;
    varsmarkov::tmatrix* commentsMatrix_ = nullptr;
    // Last, so that it goes first: no tick reaches a half-destroyed window.
    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenmarkov();

}  // namespace stats
