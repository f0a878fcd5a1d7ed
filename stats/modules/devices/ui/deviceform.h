// The ball-pool window (module 5025, Tballenform) and the spinner window (module 5029,
// Tspinnerform): one window part, the pool or the disc differing. The user fills four colours
// with balls or types a list of numbered balls (the spinner adds four distributions), chooses the
// balls (spins) of an experiment and the experiments of a run, and what to look at. A run records
// each experiment as one case of a results data set, which is CurrentDataSet while the window is
// open (the one before comes back on close); the results grid and the sample view show it, and
// the analysis buttons open the frequency table, the descriptive statistics and the data table
// on it.
//
// The spinner records an experiment whole and then animates its spins on a frame timer paced by
// the run bar's millisecond clock; Next and keys during the animation are served after it, Stop and Close act at
// once.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <QTimer>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/devices/pooldraw.h"
#include "stats/modules/devices/poolrun.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class QButtonGroup;

namespace common {
class SimulationRunBar;
class thintset;
}  // namespace common

namespace stats {

inline constexpr int BallPoolModuleCode = 5025;
inline constexpr int SpinnerModuleCode = 5029;
inline constexpr int DevicesHelpContext = 108;

class tdevicebox;

class tdevicegridmodel;

class tdeviceform : public common::TshoweditForm {
    friend class tdevicegridmodel;
    Q_OBJECT

public:
    tdeviceform(bool spinner, common::tmsclock clock);
    ~tdeviceform() override;

    void prepareform();
    void setform();
    void getform();

    // The run (the published names of the run control).
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void setupafsluiten();
    common::SimulationRunControl& Control();
    int Mode() const;
    int RunBarInterval() const;  // Timer1's interval as the run goes

    // File commands with the file chosen; false when nothing changed or was written (the user has
    // been told why).
    bool OpenFile(const std::string& nameOrAddress);
    bool SaveFile(const std::string& name);
    void SpeedButton4Click();  // New
    void SpeedButton7Click();  // Frequency-table
    void BitBtn15Click();      // Descriptive statistics
    void BitBtn5Click();       // Data analysis
    void inforbuttonClick();

    tball& Pool() const;
    tspinner* Spinner() const;
    bool IsSpinner() const { return spinner_; }
    bool ColourPage() const;
    int Page() const;
    const tpoolrun& Run() const { return run_; }
    int StepInExperiment() const { return step_; }
    int Revealed() const { return revealed_; }
    bool Animating() const { return animating_; }
    const tpoolslots& Places() const { return places_; }
    // The pictures as the paint boxes show them (a step asks for them; they are drawn when painted).
    const QImage& DevicePicture() {
        ShowDeviceNow();
        return devicepicture_;
    }
    const QImage& SamplePicture() {
        ShowSampleNow();
        return samplepicture_;
    }
    const std::vector<std::string>& DiscLabels() const { return disclabels_; }
    const tsampleview& SampleView() {
        ShowSampleNow();
        return view_;
    }
    // One frame of the spinner's animation (the frame timer's tick; tests call it).
    void AnimationFrame();

    // ---- controls (object names as named here)
    QTabWidget* PageControl1;
    QTableWidget* DrawGrid1;  // the colours
    QComboBox* ComboBox1;     // colour editor
    QSpinBox* LMDSpinEdit3;   // count editor
    QPlainTextEdit* Memo1;
    QComboBox* ComboBox2 = nullptr;  // the spinner's distribution
    QStackedWidget* distributionpages = nullptr;
    QDoubleSpinBox *RVSpinEditvan = nullptr, *RVSpinEdittot = nullptr;
    QSpinBox *SpinEditvan = nullptr, *SpinEdittot = nullptr;
    QLineEdit *Editp = nullptr, *Editmu = nullptr, *Edits = nullptr;
    QGroupBox* LMDGroupBox1;  // experiment
    QSpinBox* LMDSpinEdit1;   // balls at a time
    QSpinBox* LMDSpinEdit2;   // series
    QRadioButton* RadioButton1 = nullptr;  // with replacement
    QRadioButton* RadioButton2 = nullptr;  // without replacement
    QGroupBox* LMDGroupBox2;               // the question
    QStackedWidget* questionpages;
    QButtonGroup* LMDRadioGroup2;  // colour questions
    QButtonGroup* LMDRadioGroup3;  // number questions
    QToolButton *SpeedButton7, *BitBtn15, *BitBtn5;
    QToolButton *Startbutton, *stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton2,
        *SpeedButton6;
    QToolButton *SpeedButton4, *SpeedButton5, *SpeedButton1, *BitBtn1, *inforbutton, *infobutton, *editorbutton,
        *OKBtn;
    tdevicebox* PaintBox1;  // pool or disc
    QTableView* DrawGrid4;  // results, read from the run's data set as shown
    tdevicebox* PaintBox2;  // sample view
    QSpinBox* UpDown1;
    QCheckBox* CheckBox1;

protected:
    void FormClose() override;
    bool SaveDocument() override;
    // After a run has stopped and after the set-up was closed (page, balls at a time, New, Open,
    // closing): what an edition's further buttons do then.
    virtual void RunEnded() {}
    virtual void SetUpClosed() {}

private:
    bool spinner_;
    tpoolrun run_;
    tpoolslots places_;
    tsampleview view_;
    QImage devicepicture_, discpicture_, samplepicture_;
    // A step asks for the sample view and the spinner's pointer; they are drawn when their paint
    // box paints, so that steps coming faster than the screen shows them cost no drawing.
    bool samplestale_ = false, pointerstale_ = false;
    double pointerat_ = 0;
    std::string pointertext_;
    void ShowSampleNow();
    void ShowDeviceNow();
    void DrawSampleView();
    int SampleCases(int sel) const;  // the experiments the view shows of the variable
    std::vector<std::string> disclabels_;
    std::unique_ptr<tsetup> none_;  // the window's own (no) data set, lent while the window lives
    std::unique_ptr<tcurrentdataset> guard_;
    tsetup* saveddataset_ = nullptr;  // kept by the guard; the results' previous
    bool prepared_ = false;
    bool running_ = false;
    int step_ = 0;
    int selectedcolour_ = -1;
    bool editguard_ = false;
    common::thintset* hints_ = nullptr;
    // The spinner's animation.
    QTimer frames_;
    bool animating_ = false;
    int revealed_ = 0;
    int64_t spinstart_ = 0;  // ms of clock_ when the spin under way began turning
    int64_t spinlength_ = 0;
    bool pausing_ = false;   // a spin shown, waiting one second
    int pendingnext_ = 0;
    std::vector<extended> spinvalues_;
    std::vector<std::string> spinlabels_;
    // The results grid.
    tdevicegridmodel* gridmodel_ = nullptr;
    QStringList gridheads_;
    int gridrows_ = 5;
    int newestrow_ = -1;  // the experiment under way, -1 when none is shown as such
    int newestshown_ = 0;
    QStringList newestsummaries_;
    std::vector<QPixmap> discs_;  // one per pool colour of the run

    bool CanStart();
    bool InputsAllowStart();
    void OnStart();
    void Step();
    void BallStep();
    void SpinnerStep();
    void FinishSpinnerExperiment();
    void StopAnimation();
    void RedrawDevice();
    void DrawDisc();
    void ShowPointer(double f, const std::string& text);
    void RedrawSample();
    void RefreshGrid();
    void RefreshGridRow(int row);
    void TakeNewestRow(int row);
    QVariant GridCell(int row, int col, int role) const;
    void SetGridColumns();
    void FillColourGrid();
    void DrawGrid1SelectCell(int row);
    void PageChanged();
    void QuestionChanged();
    void LockInputs(bool running);
    void ReadDistributionInputs();
    bool ChooseFile(bool save, std::string& name);
    void SpeedButton5Click();
    void SpeedButton1Click();
    void AnalysisEnabled(bool on);

    std::unique_ptr<common::SimulationRunBar> bar_;
};

class Tballenform : public tdeviceform {
    Q_OBJECT
public:
    explicit Tballenform(common::tmsclock clock = {}) : tdeviceform(false, std::move(clock)) {}
};

class Tspinnerform : public tdeviceform {
    Q_OBJECT
public:
    explicit Tspinnerform(common::tmsclock clock = {}) : tdeviceform(true, std::move(clock)) {}
};

// A paint box that shows a picture the window draws off screen, and asks for it anew when its
// size changes.
class tdevicebox : public QWidget {
    Q_OBJECT
public:
    tdevicebox(QWidget* parent, const char* name, const QImage& picture);
    std::function<void()> OnResize;
    std::function<void()> OnPaint;  // before the picture is shown: bring it up to date

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    const QImage& picture_;
};

// The clock of the next window the launcher opens (tests); empty: the steady clock.
void SetDeviceClock(common::tmsclock clock);

class Tdotplotform;
class tvariabele;
// The dot plot of a results variable of CurrentDataSet (its summary up to date), prepared on
// white under the hourglass, untitled, per group when the data set is grouped; the caller shows
// it.
Tdotplotform* PrepareResultsDotplot(tvariabele& variable);

}  // namespace stats
