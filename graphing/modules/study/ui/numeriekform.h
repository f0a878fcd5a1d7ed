// Module 2003, "Cobweb methods": the iteration x -> f(x) of the calculus formula from a starting
// point, shown as a cobweb on the graph of f with the line y = x, in a table and optionally as a
// time graph; it steps under the run control, and the formula's sliding parameter moves the whole
// cobweb. The window has its own zoom (a rubber rectangle, in and out, back to the saved ranges,
// equal scales) and leaves the calculus document's axes to the axes dialog.
#pragma once

#include <memory>

#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "graphing/modules/study/cobweb.h"

class QRadioButton;
class QSplitter;
class QToolButton;
class QWidget;

namespace common {
class SimulationRunBar;
}
namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class TFrame1;
class tcalculusbox;
class tnumberedit;

class Tnumeriekform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tnumeriekform(QWidget* parent = nullptr);
    ~Tnumeriekform() override;

    void prepform();
    void prepareform();
    void zetstartwaarde();
    void vulschuiven();
    void RecomputeIterations();
    void tekenf();
    void tekentijd();
    void tekentijdgrown();  // after a step of a run
    void formulebuttonClick();
    void VeegbuttonClick();
    void RadioButton1Click();
    void TFrame11ComboBox1Change();
    void TFrame11Edit1Change();
    void inzoomButtonClick(bool out);
    void maakvierkant();
    void origineelbuttonClick();
    void SpeedButton8Click();
    void extravensterbuttonClick();
    // The paint box's mouse: the rubber rectangle.
    void PaintBoxMouseDown(int x, int y);
    void PaintBoxMouseMove(int x, int y);
    void PaintBoxMouseUp(int x, int y);
    common::SimulationRunBar& run() { return *run_; }

    tcobweb web;
    tranges ranges, saved;
    tpixelmapping mapping;
    std::unique_ptr<t_assen> timeaxes;
    canvas::tbitmap picture, timepicture;
    tcobweblayers layers;  // the picture's, so that a step of a run draws only its own lines
    ttimegraphlayers timelayers;  // the time graph's, the same way
    std::string parametername;
    int beeps = 0;  // the beeps of "formula" during a run
    // The rubber rectangle.
    canvas::TPoint pressat, corner;
    bool pressed = false, drawn = false, pending = false;

    tcalculusbox* PaintBox1;
    tcalculusbox* PaintBox2;  // the time graph
    QWidget* TimePanel;
    QSplitter* Splitter1;
    TFrame1* TFrame11;
    Tformule *Formule1, *Formule2;
    QRadioButton *RadioButton1, *RadioButton2;
    tnumberedit* numberedit1;
    widgets::TDrawGrid* DrawGrid1;
    QToolButton *ClipboardButton, *PrinterButton, *formulebutton, *SpeedButton8, *inzoombutton, *uitzoombutton,
        *vierkantbutton, *origineelbutton, *extravensterbutton, *Startbutton, *onderbrbutton, *doorgaanbutton,
        *SpeedButton0, *SpeedButton1, *SpeedButton2, *Stopbutton, *Veegbutton, *HelpButton, *MainMenuButton,
        *editorbutton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool startenoplossing();
    void volgendestap();
    void afsluitenoplossen();
    void SetEditing(bool on);
    void ShowPicture();
    void EraseRubber();
    QImage DrawingArea() const;
    bool hasfunction() const;
    common::tredrawguard guard_;
    // Last: it goes first, so that no tick reaches a half-destroyed window.
    std::unique_ptr<common::SimulationRunBar> run_;
};

}  // namespace graphing
