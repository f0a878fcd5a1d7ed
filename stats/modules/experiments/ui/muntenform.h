// The coin-throwing experiments window (module 5001): experiments of n throws of one or two
// coins, the current experiment's bars, the funnel graph of the running percentage of heads with
// its box plot, a grid line per experiment and the statistics of all experiments; the results go
// to the bar chart, the frequency table or a data set. The model is tcoinexperiments, drawn by
// coinsdraw.h; the run is the shared run bar in the experiment pattern.
#pragma once

#include <array>
#include <memory>

#include "stats/modules/experiments/ui/experimentframe.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/coins.h"
#include "stats/modules/experiments/coinsdraw.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int CoinsModuleCode = 5001;
inline constexpr int CoinsHelpContext = 1070;

class Tmuntenform : public texperimentform {
    Q_OBJECT

public:
    explicit Tmuntenform(QWidget* parent = nullptr);
    ~Tmuntenform() override;

    void prepareform();
    void tekenworpen();
    void vullabels();
    void StartExperiments();
    void SetIdleControls();
    void DoPendingSteps();
    // "Save results experiment": true only when the file was written.
    bool SpeedButton6Click();
    void SpeedButton3Click(int tag);
    QString CellText(int grid, int col, int row) const;

    const tcoinexperiments& Model() const { return model_; }
    common::SimulationRunBar& Run() { return *run_; }
    const canvas::tbitmap& FunnelPicture() const { return funnel_; }
    const canvas::tbitmap& ChartPicture() const { return chart_; }
    const canvas::tbitmap& TwoCoinPicture() const { return two_; }
    const tcoinviews& Views() const { return views_; }

    // ---- controls (design names)
    QToolButton *SpeedButton6, *infobutton, *BitBtn1;  // save, help and close as the design names them
    QGroupBox* GroupBox1;  // "Settings"
    QSpinBox* SpinEdit1;
    QLineEdit* Edit1;
    QToolButton *SpinButton3Up, *SpinButton3Down;
    QRadioButton *RadioButton1, *RadioButton2;
    QGroupBox* LMDRadioGroup1;  // "Funnel"
    std::array<QRadioButton*, 4> FunnelButtons{};
    QCheckBox* CheckBox1;       // "Grid"
    QGroupBox* GroupBox2;       // the experiment group
    QLabel *LabelExperiment, *LabelThrow;
    QStackedWidget *Notebook1, *Notebook2, *GridPages;
    tbitmapbox *PaintBox1, *PaintBox2, *PaintBox3;
    QToolButton* boxplotbutton;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;
    QRadioButton *RadioButton3, *RadioButton4;
    QToolButton *SpeedButton3, *SpeedButton5, *SpeedButton7, *SpeedButton8;
    // One coin: mean, SD, minimum, maximum, lower quartile, median, upper quartile.
    std::array<QLabel*, 7> ValueLabels{};
    std::array<QLabel*, 7> CaptionLabels{};
    // Two coins, per outcome: mean, SD, minimum, maximum.
    std::array<std::array<QLabel*, 4>, 3> OutcomeLabels{};
    std::array<QLabel*, 3> OutcomeSDCaptions{};

private:
    tcoinexperiments model_;
    tcoinviews views_;
    canvas::tbitmap chart_, funnel_, two_;

    tcoinoptions Options() const;
    int SpeedMode() const;
    void BeginExperiment();
    void ThrowCoins();
    void FinishExperiment();
    void Edit1Change();
    void SpinButton3Click(bool up);
    void SpinEdit1Change();
    void RadioButton1Click();
    void boxplotbuttonClick();
    void SizePictures();
    void ShowPictures();
    void DrawCell(int grid, QPainter& p, int col, int row, const QRect& rect);
    void inforbuttonClick();
    void SetSettingsEnabled(bool on);
    void ShowOutcomeLabels();

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenmunten();

}  // namespace stats
