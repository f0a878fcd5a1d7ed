// The confidence-interval simulation window (module 3003): a population and a sample size are
// chosen, samples are drawn one by one (by click or by timer), each sample and its interval show
// in the top picture and every interval as a coloured bar in the grid below, with the count and
// share of intervals that contain the true value. The model is ttrouwsim (stats/analysis); the
// window owns it and keeps no copy of its state in the controls.
#pragma once

#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/confidencedraw.h"
#include "stats/analysis/confidencesim.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace common {
class thintset;
}

namespace widgets {
class TBalloonHint;
class TDrawGrid;
}  // namespace widgets

namespace common {
class SimulationRunBar;
}

namespace stats {

inline constexpr int ConfidenceModuleCode = 3003;
inline constexpr int ConfidenceHelpContext = 140;

class TtrouwForm : public common::TshoweditForm {
    Q_OBJECT

public:
    enum { ModeStep = 0, ModeNormal = 1, ModeFast = 2 };
    enum { StateRunning = 0, StateWaiting = 1, StateInterrupted = 2 };

    explicit TtrouwForm(QWidget* parent = nullptr);
    ~TtrouwForm() override;

    void prepareform();

    void startsimuleren();
    void stopsimuleren();
    void recalculate();
    void tekentop();
    void AddSimulationResult();
    void SetRunMode(int mode);
    void SetRunState(int state);
    void ClearIntervals();
    // "Save results experiment": true only when the file was written.
    bool SaveResults();

    const ttrouwsim& Simulation() const { return sim_; }
    int RunMode() const;
    int RunState() const;
    bool Running() const;
    const QTimer& Timer() const;
    const canvas::tbitmap& TopPicture() const { return top_; }
    // The text of a grid cell as drawn (number cells and headers).
    QString CellText(int col, int row) const;
    // The interval number row r shows, 0 for an empty row.
    int IntervalNumberOfRow(int row) const;
    const std::array<widgets::TBalloonHint*, 3>& Balloons() const { return balloons_; }

    // ---- controls (object names as named here)
    QLabel* LabelTitle;
    QGroupBox* GroupPopulation;       // "Choose distribution"
    QRadioButton* RadioNormal;        // "Normal distribution"
    QRadioButton* RadioProportion;    // "Proportion"
    QStackedWidget* PagesPopulation;
    QLineEdit* EditMu;
    QLineEdit* EditSigma;
    QCheckBox* CheckSigmaKnown;
    QDoubleSpinBox* SpinP;
    QLabel* LabelViolet;
    QLabel* LabelYellow;
    QWidget* PopulationPicture;
    QSpinBox* SpinSampleSize;
    QComboBox* ComboLevel;
    QToolButton* BeginButton;
    QToolButton* InterruptButton;
    QToolButton* ContinueButton;
    QToolButton* StepButton;
    QToolButton* NormalButton;
    QToolButton* FastButton;
    QToolButton* StopButton;
    QToolButton* SaveButton;
    QToolButton* ExcelButton;
    QToolButton* OutputButton;
    QToolButton* InfoButton;
    QToolButton* HelpButton;
    QToolButton* CloseButton;
    QToolButton* editorbutton;
    QLabel* LabelResult;
    QLabel* LabelCorrect;
    QLabel* LabelPercentage;
    QWidget* PaintBoxTop;
    widgets::TDrawGrid* DrawGrid1;
    QWidget* PanelTop;  // title, settings and grid: what "Output" pictures

    void FormShow() override;

protected:
    // A confidence level chosen in the list: the intervals drawn so far get the new level.
    virtual void LevelChanged();
    // The inputs a run locks, back on when it stops.
    virtual void SetInputsEnabled(bool on);
    // The heading of the standard-deviation column of the normal distribution.
    virtual QString SDHeading() const;
    // The population picture of the proportion page for the share p.
    virtual void DrawPopulation(canvas::tbitmap& bitmap, const canvas::tpaintbox& box, extended p) const;
    // Whether the intervals use the population's sigma (the "σ known" option, where the window has it).
    bool SigmaKnownChosen() const;

private:
    ttrouwsim sim_;
    bool shown_ = false;
    extended mu_ = 0;     // the last mu and sigma read from the edits
    extended sigma_ = 1;
    QString mutext_ = QStringLiteral("0");  // the last mu text accepted, put back over a refused one
    QString leveltext_;                      // the same for the confidence level
    bool refusing_ = false;
    int selected_ = -1;  // index of the selected interval in the list
    canvas::tbitmap top_;
    canvas::tbitmap populationpicture_;
    tvaluescale scale_;
    std::vector<tposition> dots_;
    common::thintset* hints_ = nullptr;
    std::array<widgets::TBalloonHint*, 3> balloons_{};

    void LayoutGridColumns();
    void UpdateResultLabels();
    void ReadLevel();
    void ReadPopulation();
    void MuEntered();
    void LevelEntered();
    void ResetResultLabels();
    void PopulationChanged();
    void ParametersChanged();
    void DrawPopulationPicture();
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void InfoClick();
    void ExcelClick();
    void OutputClick();
    void StartRun();
    void StopRun();

    // The run bar on Begin ... Stop and Timer1; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

void startentrouw();

}  // namespace stats
