// Tsecdvform: the window of module 2010, second-order differential equations. It shows the
// equation y'' = f(x, y, y'), a start point with a start slope (the lime marker), placed with the
// mouse or typed, and draws solution curves through it step by step under the run bar; beside
// them a comparison function and a parametric curve. The model is the program's current
// second-order model.
#pragma once

#include <QDateTime>
#include <memory>
#include <vector>

#include "common/frame/redrawguard.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/textbox.h"
#include "graphing/modules/diffeq/secdvpicture.h"
#include "graphing/modules/diffeq/ui/steppingform.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace common {
class SimulationRunBar;
class ttitlepanel;
}  // namespace common

namespace graphing {

class TFrame1;
class Tformule;
class tnumberedit;

inline constexpr int SecondOrderModuleCode = 2010;
inline constexpr int SecondOrderHelpContext = 810;
// The bevel round the comparison displays reaches this far beyond them on every side.
inline constexpr int FormulaBevelMargin = 4;
inline constexpr int FormulaDisplayGap = 10;

class Tsecdvform : public Tsteppingform {
    Q_OBJECT
public:
    explicit Tsecdvform(QWidget* parent = nullptr);
    ~Tsecdvform() override;

    void prepareform();
    void geefcaption() override;
    void rebuildscherm() override;
    void updatescherm();
    void updateformules();
    void definedv();
    void origineel();
    void schoon();
    void zetstartwaarden();
    void zetbuttons();
    bool startoplossen() override;
    void volgendestap() override;
    void sluitenoplossen() override;
    void OpenClick() override;
    void Rekenstap1Click();
    void DeleteAllClick();
    void FunctionClick();
    void CurveClick();
    void AxesClick();
    void Zoom(bool out);
    void SquareClick();
    void vulschuiven();
    void schuifaanpassen(const std::string& name);
    void tekenenmetschuif();
    int geefmethode() const;
    QImage Screen() const override;

    // ---- state
    secondorder::tsecdvpicture pic;
    tgraphview view;
    secondorder::trun run;
    std::vector<secondorder::tsolve> oplossingen;
    ttriangle markering;
    std::string schuifnaam;
    std::vector<std::string> schuifnamen;
    common::tredrawguard schuifbezig;  // the slider's redraw, repeated for a move made during it
    QDateTime negeertot;
    bool muisneer = false;
    bool kadergetoond = false;
    int kaderx1 = 0, kadery1 = 0, kaderx2 = 0, kadery2 = 0;
    QPoint sleep;

    // ---- controls
    tdvbox* PaintBox1;
    TFrame1* Frame1;
    QToolButton *BitBtn7, *BitBtn6, *asbutton, *SpeedButton4, *Speedzoomuit21, *sleepbutton, *Vierkantbutton,
        *SpeedButton3, *BitBtn11, *BitBtn9, *BitBtn10, *Veegbutton, *SpeedButton22, *BitBtn5, *BitBtn8;
    QMenu *EditMenu, *AxesMenu, *MethodMenu, *ViewMenu;
    QAction *DiffEq1, *Function1, *DeleteFunction1, *Curve1,
        *DeleteCurve1, *DeleteAll1, *AxesDialog1, *Square1, *Rekenstap1, *Euler1, *Eulermetvoorspeller1,
        *RungaKutta1, *BestX1, *BestXY1, *ShowDe1, *ShowFunction1, *ShowCurve1;
    QGroupBox *MethodGroup, *FieldGroup;
    QLabel *MethodLabel, *StepLabel, *XLabel;
    tnumberedit *Edit1, *Edit2, *Edit3;
    QLineEdit* Edit4;  // y'' at the start
    Tformule *EquationDisplay, *FunctionDisplay, *CurveXDisplay, *CurveYDisplay;
    QFrame *FunctionBevel, *CurveBevel;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetRunning(bool on);
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void StartEdited(int which);
};

// The starter of module 2010.
void startsecdv();

}  // namespace graphing
