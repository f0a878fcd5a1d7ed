// The fruit machine's play window (module 5009): the machine with its reels and lever, the clock
// of the time spent playing, the prize table with how often each prize fell, the result of every
// hour of play and the running statistics. The model is tfruitplay; "Rollers and prices" opens
// the design window Tfruitform on its lists. The run is the shared run bar in the step pattern,
// one step a pull of the lever (animated on Timer2 except in Fast mode), a win blinking on Timer3.
#pragma once

#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>

#include "common/runcontrol/profiles.h"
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
    // One pull of the lever's play: the reels, the prize, the hour, the labels, a win's blinking.
    virtual void gooien();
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
    QGroupBox *GroupBox1, *GroupBox2;  // "Settings", "Data analysis"
    QGroupBox* GroupBox3 = nullptr;    // "Cost of each hour of play"
    QSpinBox* LMDSpinEdit1;
    QPushButton* BitBtn1;
    QLabel *LabelTotal, *LabelProfitCaption, *LabelProfit, *LabelObserved;
    QLabel* LabelCost = nullptr;
    QLabel *LabelExpected, *LabelExpected2;  // in the settings and in the statistics
    widgets::TDrawGrid* DrawGrid1 = nullptr;  // hours
    widgets::TDrawGrid* DrawGrid2;            // prizes
    QTimer Timer2, Timer3;

    void FormShow() override;

protected:
    // What a variant of the window sets at its making; Tabulon's window by default.
    struct tfruitlook {
        common::trunprofile profile = common::FruitRunProfile();
        bool hourtable = true;     // the cost of each hour and the cost per hour of play
        bool percentsigns = true;  // " %" behind the percentages
        bool keepprizerow = true;  // the last prize's row stays highlighted over plays without one
        int prizerowheight = 20;
        bool arrange = true;              // false: the variant lays out the controls itself
        std::optional<QPoint> designat;  // where "Rollers and prices" opens (centred when none)
    };
    Tspeelfruitform(QWidget* parent, tfruitlook look);

    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

    // The machine picture anew, at the paint box's size.
    virtual void tekenfruit();
    // A step of the run: the lever's animation, or in Fast mode the play at once.
    virtual void PullLever();
    // The run ended: the animations stop and the machine is drawn at rest.
    virtual void RunStopped();
    void tekenklok();
    // The clock after a play: drawn again only when its minute changed.
    void ShowClock();

    canvas::tbitmap machine_;

private:
    const tfruitlook look_;
    tfruitplay model_;
    canvas::tbitmap clock_;
    tfruitlayout layout_;
    int64_t clockminutes_ = -1;  // the minutes the clock picture shows
    double angle_ = 10;
    int blink_ = 0;
    Tfruitform* design_ = nullptr;

    void HourRows();
    void SetSettingsEnabled(bool on);
    std::array<const tschijf*, 3> Shown() const;

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenfruit();

}  // namespace stats
