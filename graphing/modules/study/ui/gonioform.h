// Module 1007, "Trigonometrical graphs": an angle turns round the unit circle in steps of 5
// degrees, on the run control or by dragging; the sine, cosine or tangent is shown on the circle
// and drawn as a graph beside it, with a table of angle and value.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/modules/study/gonio.h"

class QRadioButton;
class QToolButton;

namespace common {
class SimulationRunBar;
}

namespace graphing {

class tstudybox;

inline constexpr int GonioModuleCode = 1007;
inline constexpr int GonioHelpContext = 12;

class Tgonioform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tgonioform(QWidget* parent = nullptr);
    ~Tgonioform() override;

    void prepareform();
    void teken();
    void volgendestap();
    void stopsimuleren();
    void FormResize();
    void checkpoint(int X, int Y);
    common::SimulationRunBar& run() { return *run_; }

    tgoniomodel model;
    canvas::tbitmap picture;
    bool dragging = false;

    QWidget* UpperPanel;
    tstudybox* PaintBox1;
    QWidget *DrawGrid1, *IntervalBox1, *IntervalBox2;
    QToolButton *PrinterButton, *ClipboardButton, *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0,
        *SpeedButton2, *SpeedButton3, *Stopbutton, *HelpButton, *MainMenuButton, *editorbutton;
    QRadioButton *SineButton, *CosineButton, *TangentButton, *RadiansButton, *DegreesButton, *Interval1Button,
        *Interval2Button;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<common::SimulationRunBar> run_;
    void RadioGroup1Click();
    void RadioGroup2Click();
};

void startgonio();

}  // namespace graphing
