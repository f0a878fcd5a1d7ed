// Tdvform: the window of module 2008, first-order differential equations. It shows the
// equation, the picture (axes, direction field, solution curves, an extra function and a
// parametric curve), takes a start point from the mouse or the start edits and runs the solver
// under the run bar; the model is the program's current first-order model.
#pragma once

#include <QDateTime>
#include <memory>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/modules/diffeq/dvpicture.h"
#include "graphing/modules/diffeq/ui/steppingform.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace common {
class SimulationRunBar;
class ttitlepanel;
}  // namespace common

namespace graphing {

class TFrame1;
class Tformule;
class tnumberedit;

inline constexpr int FirstOrderModuleCode = 2008;
inline constexpr int FirstOrderHelpContext = 225;

class Tdvform : public Tsteppingform {
    Q_OBJECT
public:
    explicit Tdvform(QWidget* parent = nullptr);
    ~Tdvform() override;

    void prepareform();
    void geefcaption() override;
    void rebuildscherm() override;
    void updatescherm();
    void definedv();
    bool startoplossen() override;
    void volgendestap() override;
    void sluitenoplossen() override;
    void verzameldata();
    void BeforeSave() override { verzameldata(); }
    void OpenClick() override;
    void StepClick();
    void EraseClick();
    void DeleteAllClick();
    void FunctionClick();
    void CurveClick();
    void AxesClick();
    void Zoom(bool out);
    void SquareClick();
    void OriginalClick();
    void updateformules();
    // The slider frame from the sliding parameters of the extra function and the curve.
    void vulschuiven();
    void schuifaanpassen(const std::string& name);
    void TekenenMetSchuif();
    int geefmethode() const;
    QImage Screen() const override;  // what the paint box shows

    // ---- state
    firstorder::tdvpicture pic;
    tgraphview view;
    firstorder::trun run;
    std::vector<firstorder::tsolve> stored;
    std::vector<firstorder::tmypoint> hand;
    extended rekenstap = 0.1L;
    extended schuifmin = 0, schuifmax = 0;
    std::string schuifnaam;
    std::vector<std::string> schuifnamen;
    extended beginx = 0, beginy = 0;
    bool omgekeerd = false;
    bool pijl = true;
    bool zelfingevuld = false;
    extended helling = firstorder::Undefined;
    QDateTime negeertot;
    bool muisneer = false;
    bool bandwanted = false;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QPoint dragorigin;

    // ---- controls
    tdvbox* PaintBox1;
    TFrame1* Frame1;
    QToolButton *ClipboardButton, *PrinterButton, *AxesButton, *SpeedButton4, *Speedzoomuit2, *sleepbutton,
        *Vierkantbutton, *OrigineelButton, *debutton, *functionbutton, *curvebutton, *Erasebutton, *Richtingbutton,
        *HelpButton, *MainMenuButton;
    QMenu *EditMenu, *ProfileMenu, *AxesMenu, *MethodMenu, *ViewMenu;
    QAction *DiffEq1, *Function1, *DeleteFunction1, *Curve1,
        *DeleteCurve1, *DeleteAll1, *Arrow1, *Segment1, *Hand1, *DeleteSegments1, *HighPrecision1, *AxesDialog1,
        *Square1, *Step1, *Euler1, *Predictor1, *RungeKutta1, *BestX1, *BestXY1, *ShowDe1, *ShowFunction1,
        *ShowCurve1, *Random1;
    QGroupBox *MethodGroup, *FieldGroup;
    QLabel *MethodLabel, *StepLabel, *StepsLabel, *StepCounter, *StartLabel, *YLabel, *SlopeLabel;
    QCheckBox* DirectionField;
    QBoxLayout* StepsRow;
    QRadioButton *ArrowRadio, *SegmentRadio;
    tnumberedit *Edit1, *Edit2;
    QLineEdit* SlopeEdit;
    Tformule *EquationDisplay, *FunctionDisplay, *CurveXDisplay, *CurveYDisplay;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetRunning(bool on);
    void SetStepLabels(bool idle);
    void ShowStepCount(const QString& text);
    void ShowStartPoint();
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void StartEdited(bool horizontal);
    void SetArrowMode(bool arrow);
    void SetDecimals();
    std::string Variable() const;
    void ResetSteps();
};

// The starter of module 2008.
void startdv();

}  // namespace graphing
