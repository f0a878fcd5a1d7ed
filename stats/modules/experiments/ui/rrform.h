// The randomized-response window (module 5014): experiments of N interviews, each respondent sent
// by chance to the real or to the alternative question; the answers of the current experiment as
// stacked bars, a grid line per experiment with its estimate, the statistics of the estimates,
// the table of expected values and, from it, the table-and-tree window. The model is
// trrsimulation, drawn by rrdraw.h; the run is the shared run bar in the experiment pattern.
#pragma once

#include <array>
#include <memory>

#include "stats/modules/experiments/ui/experimentframe.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/randomizedresponse.h"
#include "stats/modules/experiments/rrdraw.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace common {
class SimulationRunBar;
class thintset;
class ttitlepanel;
class tnumberedit;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int RandomizedResponseModuleCode = 5014;
inline constexpr int RandomizedResponseHelpContext = 1410;

class Trrform : public texperimentform {
    Q_OBJECT

public:
    explicit Trrform(QWidget* parent = nullptr);
    ~Trrform() override;

    void prepareform();
    // Reads and checks the settings; the table of expected values follows.
    bool goedeparameters();
    void StartExperiments();
    void SetIdleControls();
    void DoPendingSteps();
    void maaklabels();
    void tekenworpen();
    // "Save results experiment": true only when the file was written.
    bool SpeedButton6Click();
    void Button1Click();
    QString CellText(int col, int row) const;

    const trrsimulation& Model() const { return model_; }
    const canvas::tbitmap& ChartPicture() const { return chart_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *SpeedButton4, *infobutton, *BitBtn1;  // save, help and close as the design names them
    QGroupBox* GroupBox1;  // "Settings"
    QSpinBox* SpinEdit1;
    QLineEdit* Edit1;
    common::tnumberedit *tnumberedit1, *tnumberedit2;
    QGroupBox* GroupBox2;  // "Expected value"
    widgets::TDrawGrid* DrawGrid2;
    QPushButton* Button1;  // "Table and tree"
    QGroupBox* GroupBox3;  // "Statistics of all experiments"
    // Maximum, minimum, mean, SD.
    std::array<QLabel*, 4> ValueLabels{};
    tbitmapbox* PaintBox1;
    widgets::TDrawGrid* DrawGrid1;

    void FormShow() override;

private:
    trrsimulation model_;
    trrchart chartview_;
    canvas::tbitmap chart_;

    int Experiment() const;
    void AskOne();
    void SetSettingsEnabled(bool on);
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawExpectedCell(QPainter& p, int col, int row, const QRect& rect);
    void inforbuttonClick();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenrr();

}  // namespace stats
