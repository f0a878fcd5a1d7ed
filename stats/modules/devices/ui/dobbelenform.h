// The "Throw dice" window (module 5002): experiments of N throws of one, two or three dice, the
// current experiment's bar chart growing throw by throw, a line per experiment, the mean and
// spread of every total over the finished experiments, and the chart of all totals. The model is
// tdiceexperiments, drawn by dicedraw.h; the run is the shared run bar in the experiment pattern.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/devices/dice.h"
#include "stats/modules/devices/dicedraw.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace common {
class SimulationRunBar;
}

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int DiceModuleCode = 5002;
inline constexpr int DiceHelpContext = 360;

class Tdobbelenform : public texperimentform {
    Q_OBJECT

public:
    explicit Tdobbelenform(QWidget* parent = nullptr);
    ~Tdobbelenform() override;

    void prepareform();
    void prep2();
    // "Save results experiment": true only when the file was written.
    bool SpeedButton6Click();
    void inforbuttonClick();
    QString CellText(int grid, int col, int row) const;

    const tdiceexperiments& Model() const { return model_; }
    const tdiceview& View() const { return view_; }
    common::SimulationRunBar& Run() { return *run_; }
    const canvas::tbitmap& ExperimentPicture() const { return chart_; }
    const canvas::tbitmap& SumPicture() const { return sum_; }

    // ---- controls (design names)
    QToolButton *SpeedButton6, *infobutton, *BitBtn1;
    QGroupBox *GroupBox1, *RadioGroup1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5;
    std::array<QRadioButton*, 3> DiceButtons{};
    QSpinBox* LMDSpinEdit1;
    QCheckBox* CheckBox1;
    QLabel *Label10, *Label11;
    QSplitter* Splitter1;
    tbitmapbox *PaintBox1, *PaintBox2;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;

private:
    tdiceexperiments model_;
    tdiceview view_;
    canvas::tbitmap chart_, sum_;

    int SpeedMode() const;
    void StartRun();
    void SetIdleControls();
    void BeginExperiment();
    void ThrowDice();
    void FinishExperiment();
    void RadioGroup1Click();
    void CheckBox1Click();
    void SetSettingsEnabled(bool on);
    void SetGridColumns();
    void FitGridColumns();
    void DrawCell(int grid, QPainter& p, int col, int row, const QRect& rect);

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

void startendobbelen();

}  // namespace stats
