// Module 2002, "Area": strips under the graph of f over [a, b], one a step. On the tab "Area" the
// sum of one method grows beside its radio button while its strips are drawn; on the tab "Area
// function" each checked method draws the dot of its running sum at every strip's right end,
// beside the pupil's primitive in red. The run goes through the run-speed control (Step, Slow,
// Fast; Fast also steps at every idle moment while the window is active). Leaving the window
// ends the run; coming back sets the interval to the horizontal range again.
#pragma once

#include <array>
#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/modules/study/oppervlaktedraw.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
}

namespace graphing {

class Tformule;
class tcalculusbox;
class tnumberedit;

class Toppervlakteform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Toppervlakteform(QWidget* parent = nullptr);
    ~Toppervlakteform() override;

    void prepform();
    void prepareform();
    // The run.
    void startenoplossen();
    void volgendestap(int count);
    void afsluitenoplossen();
    // The interval edits, the tab pages and the window's activation.
    void LMDSpinEdit1Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void PageControl1Change();
    void FormActivate();
    void FormDeactivate();
    void FormResize();
    // The pictures.
    void tekenf();
    void tekenprimitieve(extended a);
    void ShowPicture();
    // The tool bar.
    void formulebuttonClick();
    void primitievebuttonClick();
    void SpeedButton5Click();
    void veegbuttonClick();

    common::SimulationRunBar& run() { return *run_; }
    bool running() const;
    int ShownTab() const { return interval.shown; }
    // The method checked on the tab "Area".
    tareamethod CheckedMethod() const;

    tareainterval interval;
    tareasum sum;
    tkoordendrawing drawing;
    canvas::tbitmap picture;
    int beeps = 0;

    tcalculusbox* PaintBox1;
    Tformule *Formule1, *Formule2;  // f, the primitive
    QLabel* Label4;                 // in front of the primitive
    QGroupBox* GroupBox1;           // "Interval"
    tnumberedit *Edit2, *Edit3, *Edit1;  // a, b, the width
    QSpinBox* LMDSpinEdit1;
    QCheckBox* CheckBox7;  // "Random step"
    QTabWidget* PageControl1;
    // Tab "Area": the position, the headings, the total beside the checked method.
    QLabel *Label5, *Label6, *Label7, *Label8;
    // Tab "Area function": the position and the headings.
    QLabel *Label9, *Label10, *Label11;
    // By method in the model's order (tareamethod); on the pages they stand Middle first.
    std::array<QRadioButton*, AreaMethodCount> RadioButtons{};
    std::array<QCheckBox*, AreaMethodCount> CheckBoxes{};
    std::array<QLabel*, AreaMethodCount> ValueLabels{};
    QToolButton *BitBtn7, *BitBtn6, *formulebutton, *primitievebutton, *SpeedButton5, *Startbutton, *onderbrbutton,
        *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2, *stopbutton, *veegbutton, *editorbutton,
        *BitBtn9, *BitBtn10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void MakeControls();
    void SetEditing(bool on);
    void ShowStep(extended width);
    void SyncSpin();
    void WriteInterval();
    void MoveTotalLabel();
    void ShowFormula();
    void ShowPrimitive(int margin);
    void PictureChanged();
    bool settingup_ = true;
    bool writingstep_ = false;
    bool showpending_ = false;
    // Last: it goes first, so that no tick reaches a half-destroyed window.
    std::unique_ptr<common::SimulationRunBar> run_;
};

}  // namespace graphing
