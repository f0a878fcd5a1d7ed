// The smoking window (module 5003): two groups of 100 people aged 15 followed until death, one
// person of each group a draw, 100 draws an experiment. The results panel holds a stem-and-leaf
// plot per group, the graph the survival curves under a legend of check boxes, the table the last
// and all experiments. The model is tsmokingexperiments, drawn by smokingdraw.h; the run is the
// shared run bar in the experiment pattern, whose Step mode offers Continue after an experiment.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/smoking.h"
#include "stats/modules/experiments/smokingdraw.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QSplitter;

namespace common {
class SimulationRunBar;
}

namespace stats {

class tbitmapbox;

inline constexpr int SmokingModuleCode = 5003;
inline constexpr int SmokingHelpContext = 1430;

class Tsigaretform : public texperimentform {
    Q_OBJECT

public:
    explicit Tsigaretform(QWidget* parent = nullptr);
    ~Tsigaretform() override;

    void prepareform();
    void startexperiment();
    void stopexperiment();
    void DoPendingSteps();
    // The results panel for `done` persons (the means at 100).
    void tekenresultaten(int done);
    void tekenstatistiek();
    // The legend and the survival graph from the current settings.
    void prepareformgrafiek();
    // "Save results experiment": true only when the file was written.
    bool SpeedButton4Click();

    const tsmokingexperiments& Model() const { return model_; }
    const canvas::tbitmap& PanelPicture() const { return panel_; }
    const canvas::tbitmap& GraphPicture() const { return graph_; }
    const canvas::tbitmap& StatisticsPicture() const { return statistics_; }
    const tsurvivalgraph& Graph() const { return graphrect_; }
    const tresultspanel& Panel() const { return panelgeometry_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *SpeedButton4, *infobutton, *BitBtn1;  // save, help, close
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;  // settings, statistics, results, graph
    QSpinBox *SpinEdit1, *SpinEdit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;  // group 1 male, female; group 2
    QSplitter* Splitter1;
    tbitmapbox *PaintBox1, *PaintBox2, *PaintBox3;  // results panel, graph, statistics
    QWidget* Legend;
    std::array<QCheckBox*, 4> CheckBoxes{};
    std::array<QFrame*, 4> Shapes{};

protected:
    bool event(QEvent* e) override;

private:
    tsmokingexperiments model_;
    tresultspanel panelgeometry_;
    tsurvivalgraph graphrect_;
    canvas::tbitmap panel_, graph_, statistics_;

    void SettingsChanged();
    void SetSettingsEnabled(bool on);
    void BeginExperiment();
    void Draw();
    void FinishExperiment();
    void PlaceLegend();
    void inforbuttonClick();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startensigaret();

}  // namespace stats
