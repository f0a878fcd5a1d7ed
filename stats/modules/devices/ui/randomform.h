// The random-numbers window (module 5015, Ttoevalform): a model of random numbers with its
// parameters, how many numbers an experiment draws and how many experiments a run makes, extra
// formulas over each experiment's numbers, the results table and graph, the analysis windows over
// the results, the distribution preview, the ".SIM" set-up and the formula examples box.
// While the window is open its results are the current data set; the one before comes back when
// it closes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/devices/randomdraw.h"
#include "stats/modules/devices/randomrun.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolButton;
class QPushButton;

namespace common {
class SimulationRunBar;
class thintset;
class ttitlepanel;
}  // namespace common

namespace stats {

inline constexpr int RandomNumbersModuleCode = 5015;
inline constexpr int RandomNumbersHelpTopic = 1415;

class trandomtablemodel;
class tdevicebox;

// The formula examples box: a read-only memo over the whole window.
class Ttoonrandomform : public QWidget {
    Q_OBJECT
public:
    explicit Ttoonrandomform(QWidget* owner);
    QPlainTextEdit* Memo1;
};

// The lines of the examples box.
extern const char* const FormulaExamples[21];

class Ttoevalform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Ttoevalform(common::tmsclock clock = {});
    ~Ttoevalform() override;

    void prepareform();
    void setform();
    void getform();
    // The settings check before a run and behind "Check formulas"; false with the reason (or
    // none).
    virtual bool startcheck(std::string& reason);
    void vulcombobox();
    void volgendestap(bool draw);
    common::SimulationRunControl& Control();

    // Commands.
    void Button3Click();      // "1000 X"
    void CheckFormulasClick();
    void BitBtn1Click();      // "Examples"
    void inforbuttonClick();  // "Info"
    bool LoadSimulation(const std::string& path);
    bool SaveSimulation(const std::string& path);
    void SortBy(int column);
    void ShowPreview(bool on);

    const trandomrun& Run() const { return run_; }
    const trandomgraph& Graph() const { return graph_; }
    const tpreviewshape& Preview() const { return preview_; }
    const QImage& GraphPicture() const { return graphpicture_; }
    const QImage& PreviewPicture() const { return previewpicture_; }
    int TableColumns() const { return columns_; }
    int TableRows() const { return rows_; }
    std::string CellText(int row, int column) const;
    Ttoonrandomform* ExamplesBox() const { return examples_; }
    common::thintset* Hints() const { return hints_; }
    int TargetCount() const { return targetcount_; }

    // ---- controls (object names as named here)
    QComboBox* ComboBox1;  // the model list
    QStackedWidget* PageControl1;
    QDoubleSpinBox *RVSpinEditvan, *RVSpinEdittot;
    QSpinBox *vangeheel, *totgeheel, *minirandom, *maxirandom;
    QLineEdit *Edit1, *Editkansp;
    QSpinBox* SpinEditn;
    QLineEdit *Edit4, *Edit6;
    QDoubleSpinBox *RVSpinEditpoisson, *RVSpinEditexp;
    QSpinBox *LMDSpinEdit3, *LMDSpinEdit5, *keereen, *totdespinedit;
    QPlainTextEdit* Memo2;  // the list models
    QSpinBox *LMDSpinEdit2, *LMDSpinEdit6, *LMDSpinEdit7;
    QLineEdit *Edit2, *Edit3, *Edit8, *Edit7, *Edit9, *Edit10;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit5, *RVSpinEdit6, *RVSpinEdit7, *RVSpinEdit8;
    QGroupBox *modelgroup, *simulategroup;
    QLabel* Label1;  // "Number at a time"
    QSpinBox* Aantalkeertrekken;
    QSpinBox* LMDSpinEdit4;  // "Number of times"
    QToolButton *Startbutton, *stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2;
    QPushButton* Button3;  // "1000 X"
    QCheckBox *CheckBoxTable, *CheckBoxGraph, *CheckBoxSum, *CheckBoxMean, *CheckBoxSpread, *CheckBox3;
    QComboBox* ComboBox3;
    QLabel *LabelClassCount, *LabelAuto;
    QSpinBox* SpinEdit1;
    QPushButton *BarChartButton, *FrequencyButton, *DescriptiveButton, *DotplotButton, *AnalyzeButton,
        *NormalityButton;
    QToolButton *EmptyFormulasButton, *PrintButton, *BitBtn1, *CheckFormulasButton;
    QPlainTextEdit* Memo1;  // the formulas
    QToolButton *ExcelButton, *LoadButton, *SaveButton, *OutputButton, *inforbutton, *editorbutton, *HelpButton,
        *CloseButton;
    common::ttitlepanel* titelpanel = nullptr;  // "Random numbers" beside the tool buttons
    QTableView* DrawGrid1;
    tdevicebox* PaintBox1;
    QSpinBox* UpDown1;
    QWidget* previewpanel;
    QLabel* previewcaption;
    tdevicebox* PaintBox2;

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The controls into a window state and back; the inputs a run locks.
    virtual trandomform ReadControls() const;
    virtual void WriteControls(const trandomform& f);
    virtual void LockInputs(bool running);
    // The variable an analysis button opens its window on (none: the button does nothing): the
    // shown-variable list's selection, the first entry when none is selected.
    enum tanalysis { AnalysisBarChart, AnalysisFrequency, AnalysisDescriptive, AnalysisDotplot, AnalysisNormality };
    virtual tvariabele* AnalysedVariable(tanalysis button);

    trandomrun run_;
    trandomgraph graph_;
    // What an edition of the window may leave out or word otherwise: the preview of the model's
    // distribution while the pointer is over the settings, "Number of times" set to 10000 on
    // opening, and the line between the refusal's title and its reason.
    bool distributionpreview_ = true;
    bool targetonopen_ = true;
    std::string reasonbreak_ = "\n";
    // Whether placing the graph's up-down control at a run's start leaves its position as it
    // was, instead of setting it to the shown variable.
    bool updownkeepsposition_ = false;

private:
    tpreviewshape preview_;
    QImage graphpicture_, previewpicture_;
    std::unique_ptr<common::SimulationRunBar> bar_;
    trandomtablemodel* model_;
    std::unique_ptr<tsetup> none_;
    std::unique_ptr<tcurrentdataset> guard_;
    common::thintset* hints_ = nullptr;
    QPointer<Ttoonrandomform> examples_;
    int columns_ = 2, rows_ = 200;
    int targetcount_ = 10000;
    int sortcolumn_ = -1;
    bool tablehidden_ = false;  // the data table of "> Analyze results" is open
    bool loading_ = false;
    bool running_ = false;
    std::vector<QObject*> previewshowers_;

    void ModelChanged();
    void OptionVisibility();
    void ShowPanes();
    void OnStart();
    void OnStop();
    void RefreshTable();
    void DrawResults();
    void tekenuniform();
    void BarChartClick();
    void FrequencyClick();
    void DescriptiveClick();
    void DotplotClick();
    void AnalyzeClick();
    void NormalityClick();
    void ExcelClick();
    void PrintClick();
    void PlaceUpDown();
    void AnalysisEnabled(bool results);
};

// The clock of the next window the launcher opens (tests); empty: the steady clock.
void SetRandomNumbersClock(common::tmsclock clock);

}  // namespace stats
