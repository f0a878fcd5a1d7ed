// The random-rain window (module 5017): the field with the drops of the repetition on show left
// of a splitter; right of it the settings, the cell colouring, the analyses and the table of a
// row per repetition with its means row. The model is trainsimulation, drawn by raindraw.h; the
// run is the shared run bar in the step pattern, a repetition a step.
#pragma once

#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/rain.h"
#include "stats/modules/experiments/raindraw.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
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

// Edition texts of the rain window: the cell-colour box's caption and whether the analysis
// buttons carry hints (Tabulon Classic: "Color cells", none).
extern const char* RainColourCellsCaption;
extern bool RainAnalysisHints;

class tbitmapbox;

inline constexpr int RainModuleCode = 5017;
inline constexpr int RainHelpContext = 1640;

class Tregenform : public texperimentform {
    Q_OBJECT

public:
    explicit Tregenform(QWidget* parent = nullptr);
    ~Tregenform() override;

    void prepareform();
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void tekenregen();
    void tekenstap();
    // The analyses: 0 bar chart, 1 frequency table, 2 descriptive statistics.
    void SpeedButton7Click(int tag);
    // The table one column wider (true) or narrower.
    void ChangeTableWidth(bool wider);

    const trainsimulation& Model() const { return model_; }
    const trainfield& Field() const { return field_; }
    const canvas::tbitmap& Picture() const { return shown_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *BitBtn1, *helpbutton1, *closebutton1;  // Output, Help, Close
    QSplitter* Splitter1;
    tbitmapbox* PaintBox1;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4;  // rows, columns, points, times
    QLabel* Label5;                                           // the number of cells
    QGroupBox *GroupBox2, *GroupBox3;                         // "Colour cells", "Analysis"
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QToolButton *SpeedButton7, *SpeedButton8, *SpeedButton9;  // bar chart, frequency table, statistics
    QToolButton *SpeedButton5, *SpeedButton6;                 // one column fewer, one more
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;                // the table and its means row

private:
    trainsimulation model_;
    trainfield field_;
    canvas::tbitmap fieldpicture_, shown_;

    traincolouring Colouring() const;
    void SettingsChanged();
    void SetSettingsEnabled(bool on);
    void OneRepetition();
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawMeanCell(QPainter& p, int col, const QRect& rect);

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenregen();

}  // namespace stats
