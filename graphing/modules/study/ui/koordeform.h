// Modules 2001 and 1008, "Gradient": on the tab "Gradient" ten chords from P = (x0, f(x0)) to
// points ever nearer, with the table of their widths, rises and quotients and an optional zoom
// window; on the tab "Gradient function" the slope graph of forward difference quotients swept
// across the plane, with its table at the ticks and the pupil's derivative formula beside it.
// Both runs go through the run-speed control, each tab with its own speed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <QString>
#include <QWidget>
#include <utility>

#include "common/frame/showeditform.h"
#include "graphing/modules/study/koordendraw.h"

class QLabel;
class QTabWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
}
namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class TdifinzoomForm;
class tcalculusbox;
class tnumberedit;

// A fraction of two texts, drawn with a bar between (the difference quotient's display).
class tpaintedfraction : public QWidget {
    Q_OBJECT
public:
    tpaintedfraction(QWidget* parent, std::function<std::pair<QString, QString>()> texts);
    std::pair<QString, QString> Texts() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<std::pair<QString, QString>()> texts_;
};

class Tkoordeform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tkoordeform(QWidget* parent = nullptr);
    ~Tkoordeform() override;

    void prepform();
    void prepareform();
    void preparebuttons();
    void zetstartpunten();
    // The runs; the start checks show their own messages and say whether the run may begin.
    bool startoplossen1();
    void volgendestap1();
    void afsluitenoplossen1();
    bool startoplossen2();
    void volgendestap2();
    void afsluitenoplossen2();
    void volgendestap();
    void tempotool();
    void tekenf();
    void tekenrest();
    void ShowOverlay();
    // Handlers of the controls.
    void Edit1Change();
    void numberedit2Change();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SpeedButton4Click();
    void tnumberedit1Change();
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    void SpeedButton9Click();
    bool PageControl1Changing();
    void PageControl1Change();
    void formulebuttonClick();
    void SpeedButton14Click();
    void afgeleidebuttonClick();
    void SpeedButton8Click();
    void inzoombuttonClick();
    void inzoomafsluiten();
    void veegbuttonClick();
    void FormResize();
    void PaintBox1MouseDown(int x, int y);

    common::SimulationRunBar& run() { return *run_; }
    bool running() const;
    int ShownTab() const;
    // The zoom window while it is open.
    TdifinzoomForm* zoom() const { return zoom_; }

    tkoorden chords;
    thellingfunctie sweep;
    tkoordendrawing drawing;
    canvas::tbitmap background, overlay;
    // Each tab's speed mode.
    std::array<int, 2> speedmode{1, 1};
    bool firstpreparation = true;
    int beeps = 0;

    tcalculusbox* PaintBox1;
    Tformule *Formule1, *Formule2;  // f, the derivative
    tpaintedfraction* Formule3;     // the difference quotient
    QLabel* Label4;                            // in front of the derivative
    QTabWidget* PageControl1;
    QLabel *Label1, *Label2, *Label3, *PaintBox2, *PaintBox4;
    tnumberedit *Edit1, *numberedit2, *tnumberedit1;
    QToolButton *SpinButton1Up, *SpinButton1Down, *SpeedButton4, *SpinButton2Up, *SpinButton2Down, *SpeedButton9;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;
    QToolButton *BitBtn7, *BitBtn6, *SpeedButton8, *formulebutton, *SpeedButton14, *afgeleidebutton, *inzoombutton,
        *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2, *stopbutton,
        *veegbutton, *editorbutton, *BitBtn5, *BitBtn3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void MakeRunBar();
    void SetEditing1(bool on);
    void SetEditing2(bool on);
    void SweepMarks();
    void CloseZoom();
    void FillSlopeColumns();
    extended Aspect() const;
    bool settingup_ = true;
    int tab_ = 0;
    TdifinzoomForm* zoom_ = nullptr;  // a top-level companion; freed here
    // Last: it goes first, so that no tick reaches a half-destroyed window.
    std::unique_ptr<common::SimulationRunBar> run_;
};

}  // namespace graphing
