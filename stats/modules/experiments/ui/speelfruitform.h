// The fruit machine's play window (module 5009): the machine with its reels and lever, the clock
// of the time spent playing, the prize table with how often each prize fell, the result of every
// hour of play and the running statistics. The model is tfruitplay; "Rollers and prices" opens
// the design window Tfruitform on its lists. The run is the shared run bar in the step pattern,
// one step a pull of the lever (animated on Timer2 except in Fast mode), a win blinking on Timer3.
#pragma once

#include <QTimer>
#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/fruitdraw.h"
#include "stats/modules/experiments/fruitmachine.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;
class Tfruitform;

inline constexpr int FruitModuleCode = 5009;

class Tspeelfruitform : public texperimentform {
    Q_OBJECT

public:
    explicit Tspeelfruitform(QWidget* parent = nullptr);
    ~Tspeelfruitform() override;

    void prepareform();
    void startbuttonClick();
    void stopsimuleren();
    void volgendestap();
    void gooien();
    void Timer2Timer();
    void toonshow();
    void schrijflabels();
    void docalculations();
    void BitBtn1Click();
    void inforbuttonClick();
    // The design window while "Rollers and prices" shows it (tests fill it in), else null.
    Tfruitform* DesignWindow() const { return design_; }

    const tfruitplay& Model() const { return model_; }
    tfruitplay& Model() { return model_; }
    double LeverAngle() const { return angle_; }
    int BlinkCounter() const { return blink_; }
    const canvas::tbitmap& MachinePicture() const { return machine_; }
    const canvas::tbitmap& ClockPicture() const { return clock_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *infobutton, *okbutton;
    tbitmapbox *PaintBox1, *PaintBox4;  // the machine, the clock
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;  // "Settings", "Data analysis", "Cost of each hour of play"
    QSpinBox* LMDSpinEdit1;
    QPushButton* BitBtn1;
    QLabel *LabelTotal, *LabelProfitCaption, *LabelProfit, *LabelObserved, *LabelCost;
    QLabel *LabelExpected, *LabelExpected2;  // in the settings and in the statistics
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;  // hours, prizes
    QTimer Timer2, Timer3;

    void FormShow() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    tfruitplay model_;
    canvas::tbitmap machine_, clock_;
    tfruitlayout layout_;
    double angle_ = 10;
    int blink_ = 0;
    Tfruitform* design_ = nullptr;

    void tekenfruit();
    void tekenklok();
    void HourRows();
    void SetSettingsEnabled(bool on);
    std::array<const tschijf*, 3> Shown() const;

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenfruit();

}  // namespace stats
