// Trecurform: the window of the sequences module (module 2014). The graph area shows the terms
// of the current sequence model as markers (with up to three slider frames for its sliding
// parameters at its bottom edge); the right-hand panel lists the sequences with their formulas
// and check boxes above the table of the terms. Zoom, drag, the extra function and parametric
// curve, the ".disc" file commands, the definition dialog and the phase diagram of two of the
// sequences.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/diffeq/ui/steppingform.h"
#include "platform/canvas/canvas.h"

class QAction;
class QActionGroup;
class QMenu;
class QSplitter;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class TFrame1;
class Tformule;
class TrecurfaseForm;

inline constexpr int SequenceModuleCode = 2014;

class Trecurform : public Tsteppingform {
    Q_OBJECT
public:
    explicit Trecurform(QWidget* parent = nullptr);
    ~Trecurform() override;
    // A cell of the table of terms as it shows, drawn and copied alike: "n" and the sequences'
    // names over their terms.
    std::string TableCell(int col, int row);

    void prepareform();
    void geefcaption() override;
    void origineel();
    void vulschuiven();
    void TekenenMetSchuif();
    void faseafsluiten();
    void preparedrawgrids();
    // Rebuilds the graph area (extending the terms the view needs) and shows it.
    void tekenenscherm();
    void rebuildscherm() override { tekenenscherm(); }
    QImage Screen() const override;

    void EditFormulas();
    void FunctionClick();
    void CurveClick();
    void DeleteFunctionClick();
    void DeleteCurveClick();
    void AxesClick();
    // With the band when one larger than 10 pixels each way exists, else the middle half.
    void Zoom(bool out);
    // Tells the pupil once that the graph stops at the last computed term, when the view now
    // reaches past it and its right end, before, did not.
    void SayWhereTermsEnd(extended before);
    void OpenClick() override;
    void PlotGraphClick();
    // A press in the sequence list at (x, y) with the button, as the mouse gives it.
    void ListPress(Qt::MouseButton button, int x, int y);
    void SetViewForStart();  // the starter's view behind the dialog: -5 .. 30 by -10 .. 10

    // ---- state
    std::string chosenParameter;
    bool bandDrawn = false;
    bool bandActive = false;
    std::vector<int> columnMap;
    QPoint dragStart;
    bool dragging = false;
    int band[4] = {0, 0, 0, 0};
    bool sliderRedraw = false;
    bool prepared = false;
    canvas::tbitmap picture;
    tpixelmapping mapping;
    bool selecting = false;
    int lastListPressX = 1000;
    QElapsedTimer lastListPressTime;
    int popupRow = 0;
    bool needsRedraw = true;
    tgraphview view;
    QPointer<TrecurfaseForm> phaseWindow;
    std::string frameParameter[3];  // the parameter each frame drives (list mode: chosenParameter)

    // ---- controls
    tdvbox* PaintBox1;
    TFrame1* Frames[3];  // the last one is the bottom frame
    QSplitter* Splitter1;
    QWidget* RightPanel;
    widgets::TDrawGrid* List;
    widgets::TDrawGrid* Table;
    Tformule* Renderer;
    QToolButton *AxesButton, *SpeedButton4, *Speedzoomuit2, *sleepbutton, *OrigineelButton, *ClipboardButton,
        *PrinterButton, *EquationsButton, *functionbutton, *curvebutton, *HelpButton, *MainMenuButton;
    QMenu *EditMenu, *PhaseMenu, *ListMenu, *DrawingModeMenu;
    QAction *Formulas1, *Function1, *DeleteFunction1, *Curves1, *DeleteCurve1, *PlotGraph1;
    QAction *connectPointsItem = nullptr;
    std::vector<QAction*> horizontalItems, verticalItems;
    QAction *Color1, *Connect1, *Disconnect1, *EditFormulas1;

    bool startoplossen() override { return false; }
    void volgendestap() override {}
    void sluitenoplossen() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowPicture();
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void DrawListCell(QPainter& p, int row, const QRect& r, unsigned state);
    void DrawTableCell(QPainter& p, int col, int row, const QRect& r);
    void FillPhaseMenu();
    void FrameChanged(TFrame1* frame);
    void ChooseListParameter(int index);
    int CheckBoxWidth() const { return 16; }
    std::vector<std::string> sliderNames_;
};

// The starter of module 2014.
void startrijen();

}  // namespace graphing
